/*
 * Checks what the settle dialog shows when a bet is won, lost or returned, and what the player's
 * answer stores. A test sets dice and table state in g, places money with Bet() and settles it
 * with ResolveBet(), whose second argument is 1 for a win, -1 for a loss and 2 for a returned bet.
 * The showings collect in dialog.shown in order, and Rows() and ExpectRows() compare one with a
 * literal table. Dice, flags and queued dialog.presses must be in place before ResolveBet(),
 * because the showing and its answer are both complete when it returns.
 */
#include "settle_fixture.h"

using SettleDialogTest = SettleTest;

namespace {
// One dialog line as the tests compare it; red is true only for kSettleRedColor, so other colors
// all count alike.
struct Row { std::string text, amount; bool red; };
std::vector<Row> Rows(const SettleDialogState& d) {
    std::vector<Row> rows;
    int last = 1;
    // Scans downward, so the highest row flagged last wins. Row 0 is not looked at: with no flag
    // set, last stays 1 and rows 0 and 1 are read.
    for (int r = 4; r >= 1; --r)
        if (d.lines[size_t(r)].last) { last = r; break; }
    for (int r = 0; r <= last; ++r) {
        EXPECT_TRUE(d.lines[size_t(r)].visible) << r;
        rows.push_back({d.lines[size_t(r)].text, d.lines[size_t(r)].amount,
                        d.lines[size_t(r)].amountColor == kSettleRedColor});
    }
    return rows;
}
void ExpectRows(const SettleDialogState& d, const std::vector<Row>& want) {
    const auto got = Rows(d);
    // Keeps the loop from indexing past the shorter list. A failure here leaves only this helper,
    // so the calling test carries on.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].text, want[i].text) << i;
        EXPECT_EQ(got[i].amount, want[i].amount) << i;
        EXPECT_EQ(got[i].red, want[i].red) << i;
    }
}
}  // namespace

TEST_F(SettleDialogTest, WonLines) {
    g.dice.DiceTotal = 4;
    Bet(1, kBuy4, 20, 1);
    ResolveBet(1, 1, kBuy4);
    ASSERT_EQ(dialog.shown.size(), 1u);
    // $20 at 2 to 1 pays $40, and the 5% vig on the $20 bet takes $1, leaving $39.
    ExpectRows(dialog.shown[0], {{"Buy 4 bet:", "$20", false},
                                 {"Payoff at 2 to 1:", "$40", false},
                                 {"-5% vig:", "$-1", true},
                                 {"Net payoff: ", "$39", false}});
    EXPECT_EQ(dialog.shown[0].helpContext, 500);

    // A payoff cut to whole checks adds the rounded line.
    g.dice.DiceTotal = 6;
    Bet(2, kPlace6, 10);
    ResolveBet(3, 1, kPlace6);
    // $10 at 7 to 6 is $11.6667, cut down to $11. There is no vig on this bet, so that row is
    // absent.
    ExpectRows(dialog.shown[1], {{"Place 6 bet:", "$10", false},
                                 {"Payoff at 7 to 6:", "$11.6667", false},
                                 {"Net payoff (rounded): ", "$11", false}});
    EXPECT_EQ(dialog.shown[1].buttons[2], "Press &1 Unit - Add $6 to Bet");
}

TEST_F(SettleDialogTest, SplitPropositionLines) {
    // One part of the bet wins at the rolled number's entry, the rest lose.
    struct Case { int bet, die1, die2; std::vector<Row> rows; } cases[] = {
        {62, 5, 6, {{"C and E bet:", "$10", false}, {"1/2 of bet:", "$5", false}, {"Payoff at 15 to 1:", "$75", false},
                    {"Less 1/2 of bet:", "$-5", true}, {"Net payoff: ", "$70", false}}},
        {64, 1, 1, {{"World bet:", "$10", false}, {"1/5 of bet:", "$2", false}, {"Payoff at 30 to 1:", "$60", false},
                    {"Less 4/5 of bet:", "$-8", true}, {"Net payoff: ", "$52", false}}},
    };
    for (const Case& c : cases) {
        // Starts each case from a fresh fixture, so the bet and dice of the case before cannot
        // affect it.
        SetUp();
        g.dice.Die1 = c.die1, g.dice.Die2 = c.die2, g.dice.DiceTotal = c.die1 + c.die2;
        Bet(1, c.bet, 10);
        ResolveBet(1, 1, c.bet);
        ASSERT_EQ(dialog.shown.size(), 1u);
        ExpectRows(dialog.shown[0], c.rows);
        // The size check after the loop expects one showing, so the last case must not leave its
        // own behind.
        dialog.shown.clear();
    }
    // The Fire bet names the points made.
    g.dice.FirePointCount = 4;
    Bet(2, 91, 5);
    ResolveBet(3, 1, 91);
    ASSERT_EQ(dialog.shown.size(), 1u);
    EXPECT_EQ(dialog.shown[0].lines[0].text, "Fire bet (4 points made):");
}

TEST_F(SettleDialogTest, LostLines) {
    g.dice.DiceTotal = 7;
    g.autoplay.HandleLosingBets[1] = 0;
    Bet(1, kPlace6, 12);
    ResolveBet(1, -1, kPlace6);
    ASSERT_EQ(dialog.shown.size(), 1u);
    EXPECT_EQ(dialog.shown[0].caption, "Ann lost");
    EXPECT_EQ(dialog.shown[0].helpContext, 501);
    // The remainder is the bet plus the loss, 12 - 12 = 0, and it is not red although the bet
    // lost.
    ExpectRows(dialog.shown[0], {{"Place 6 bet:", "$12", false},
                                 {"Loss at -1 to 1:", "$-12", true},
                                 {"Remainder: ", "$0", false}});
    EXPECT_EQ(dialog.shown[0].buttons[0], "&No Bet");
    EXPECT_EQ(dialog.shown[0].buttons[2], "Bet &Remainder");
}

TEST_F(SettleDialogTest, LostBuyBetLines) {
    // Vig charged on every bet is part of the loss; vig taken only from
    // winners is not, and the remainder of a lost bet is nothing.
    struct Case { Flag allBets; const char *vig, *net; } cases[] = {{kOn, "$-1", "$-21"}, {kOff, "$0", "$-20"}};
    for (const Case& c : cases) {
        SetUp();
        g.bets.BuyVigAllBets = c.allBets;
        g.dice.DiceTotal = 7;
        g.autoplay.HandleLosingBets[1] = 0;
        Bet(1, kBuy4, 20, 1);
        ResolveBet(1, -1, kBuy4);
        ASSERT_EQ(dialog.shown.size(), 1u);
        ExpectRows(dialog.shown[0], {{"Buy 4 bet:", "$20", false},
                                     {"Loss at -1 to 1:", "$-20", true},
                                     {"-5% vig:", c.vig, true},
                                     {"Net loss: ", c.net, true},
                                     {"Remainder: ", "$0", false}});
        dialog.shown.clear();
    }
}

TEST_F(SettleDialogTest, DontComePointOffersOnlyTakeDown) {
    // A remembered choice of 4 must not become the default here, since this bet cannot stay up.
    // The showing defaults to 0, and that 0 then replaces the stored 4.
    g.bets.LastWinChoice[1] = 4;
    Bet(1, kDontCome6, 10);
    g.dice.DiceTotal = 7;
    ResolveBet(1, 1, kDontCome6);
    ASSERT_EQ(dialog.shown.size(), 1u);
    EXPECT_TRUE(dialog.shown[0].cannotStay);
    EXPECT_EQ(dialog.shown[0].defaultChoice, 0);
    EXPECT_EQ(dialog.shown[0].buttons[0], "&Take Bet and Winnings");
    EXPECT_EQ(Amount(1, kDontCome6), 0);
    EXPECT_EQ(g.bets.LastWinChoice[1], 0);
}

TEST_F(SettleDialogTest, DefaultsAreRememberedPerWinAndLoss) {
    g.autoplay.HandleLosingBets[1] = 0;
    g.bets.LastLoseChoice[1] = 1;
    Bet(1, kPlace6, 12);
    dialog.presses.push_back({4});  // parlay
    ResolveBet(1, 1, kPlace6);
    EXPECT_EQ(g.bets.LastWinChoice[1], 4);
    // $12 at 7 to 6 wins $14, and the parlay adds it to the bet: 12 + 14 = 26.
    EXPECT_EQ(Amount(1, kPlace6), 26);

    ResolveBet(1, 1, kPlace6);
    EXPECT_EQ(dialog.shown.back().defaultChoice, 4);
    g.dice.DiceTotal = 7;
    ResolveBet(1, -1, kPlace6);
    // The loss default comes from LastLoseChoice, still 1, and not from the parlay just remembered
    // for wins.
    EXPECT_EQ(dialog.shown.back().defaultChoice, 1);
}

TEST_F(SettleDialogTest, TypedModifiersAreStoredBeforeTheChoice) {
    // A lost bet shows and stores the losing rows 7 and 8.
    g.autoplay.HandleLosingBets[1] = 0;
    // Raw money counts ten-thousandths, so 25000 is shown as 2.5.
    g.autoplay.HandleModifierAmount[ModifierIndex(1, 7)] = Money::FromRaw(25000);
    g.autoplay.HandleModifierOperator[ModifierIndex(1, 7)] = 2;
    g.autoplay.HandleModifierUnits[ModifierIndex(1, 8)] = 1;  // the "Bet" row has no percent
    g.dice.DiceTotal = 7;
    Bet(1, kPlace6, 12);
    // Presses choice 5 after typing 3 in the first amount box and setting the operator to 0. The
    // result of 15 shows that the new values were used, not the stored 2.5 and operator 2.
    dialog.presses.push_back({5, "3", "", 0});
    ResolveBet(1, -1, kPlace6);
    const auto& shown = dialog.shown[0];
    EXPECT_EQ(shown.amountText[0], "2.5");
    EXPECT_EQ(shown.mathOperator, 2);
    // The stored 1 means percent, which this row lacks, so it is shown as 2, the next unit.
    EXPECT_EQ(shown.units[1], 2);
    EXPECT_EQ(g.autoplay.HandleModifierAmount[ModifierIndex(1, 7)], 3);
    EXPECT_EQ(g.autoplay.HandleModifierOperator[ModifierIndex(1, 7)], 0);
    EXPECT_EQ(Amount(1, kPlace6), 15);  // same bet plus $3
    EXPECT_EQ(g.bets.LastLoseChoice[1], 5);

    // A returned bet shows rows 7 and 8 but stores into 5 and 6.
    Bet(2, kCome6, 10);
    Bet(2, kCome6Odds, 25);
    g.bets.BetWorkingState[size_t(BS(kCome6Odds, 2))] = 0;
    // The streak slot is indexed by kCome6, although the bet being resolved is kCome6Odds.
    g.bets.BetStreaks[size_t(2 + 9 * kCome6 + 909)] = 1;
    dialog.presses.push_back({1, "7", "9"});
    ResolveBet(3, 2, kCome6Odds);
    EXPECT_EQ(g.autoplay.HandleModifierAmount[ModifierIndex(2, 5)], 7);
    EXPECT_EQ(g.autoplay.HandleModifierAmount[ModifierIndex(2, 6)], 9);
    // Guards against storing by the row shown: row 7 must stay untouched.
    EXPECT_EQ(g.autoplay.HandleModifierAmount[ModifierIndex(2, 7)], 0);
}

TEST_F(SettleDialogTest, OperatorAndUnitButtonsStep) {
    EXPECT_EQ(NextMathOperator(0), 1);
    EXPECT_EQ(NextMathOperator(3), 0);
    const int32_t sameBet[] = {1, 2, 3, 4, 5, 6, 0};
    // The second row skips 1, the percent unit, both from the start and after wrapping: 6, 0, 2.
    const int32_t setTo[] = {2, 3, 4, 5, 6, 0, 2};
    int32_t a = 0, b = 0;
    for (int i = 0; i < 7; ++i) {
        a = NextUnits(a, 5), b = NextUnits(b, 6);
        EXPECT_EQ(a, sameBet[i]);
        EXPECT_EQ(b, setTo[i]);
    }
    EXPECT_EQ(UnitsCaption(0, kPlace6), "$");
    EXPECT_EQ(UnitsCaption(1, kPlace6), "%");
    EXPECT_EQ(UnitsCaption(3, kPlace6), "$30 Units");
    EXPECT_EQ(MathOperatorCaption(2), "x");
}

// A showing with fewer lines than the one before shows only its own: the
// rows below its last line are hidden and out of use, and a bet made since
// the dice were rolled has its own lines too.
TEST_F(SettleDialogTest, AShowingWithFewerLinesHidesTheRowsBelowIt) {
    g.dice.DiceTotal = 7;
    g.autoplay.HandleLosingBets[1] = 0;
    g.autoplay.HandleLosingBets[2] = 0;
    Bet(1, kBuy4, 20, 1);
    // This first showing fills five rows, 0 to 4, so the later three-row showings have something
    // to hide.
    ResolveBet(1, -1, kBuy4);
    Bet(2, kPlace6, 12);
    ResolveBet(3, -1, kPlace6);
    // A bet made on this roll, lost: no lines of its own.
    Bet(2, kPlace5, 10);
    // Marks the bet as made since the roll. It comes after Bet() so that nothing written there can
    // replace the zero.
    g.bets.PrevBetAmount[size_t(BS(kPlace5, 2))] = 0;
    ResolveBet(3, -1, kPlace5);
    ASSERT_EQ(dialog.shown.size(), 3u);
    for (size_t k = 1; k < 3; ++k) {
        const SettleDialogState& d = dialog.shown[k];
        // Rows 0 to 2 are in use, so row 3 and up must be hidden and carry no last flag, which
        // Rows() would otherwise pick up.
        for (int r = 3; r < kSettleRows; ++r) {
            EXPECT_FALSE(d.lines[size_t(r)].visible) << k << " row " << r;
            EXPECT_FALSE(d.lines[size_t(r)].last) << k << " row " << r;
        }
    }
    EXPECT_EQ(dialog.shown[2].caption, "Bob lost");
    // The $10 here must be the new bet's own, not the $12 of the showing before.
    ExpectRows(dialog.shown[2], {{"Place 5 bet:", "$10", false},
                                 {"Loss at -1 to 1:", "$-10", true},
                                 {"Remainder: ", "$0", false}});
}
