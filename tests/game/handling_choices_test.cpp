#include "settle_fixture.h"
#include "game/BetGate.h"

using HandlingChoices = SettleTest;

TEST_F(HandlingChoices, SameBetRequests) {
    struct Case { int32_t op; Money amount; int32_t units; Money prev, checkUnit, request; } cases[] = {
        {0, 5, 0, 15, 0, 5},
        {1, 5, 0, 15, 0, -5},
        {2, 2, 0, 15, 0, 15},                      // times 2
        {2, 50, 1, 15, 0, Money::FromRaw(-75000)}, // times 50 %: -7.5
        {3, 0, 0, 15, 0, 0},                       // divided by 0 asks nothing
        {3, -2, 0, 15, 0, 0},
        {3, 3, 0, 15, 0, -10},
        {3, 50, 1, 15, 0, 15},                     // divided by 50 %: doubled
        {0, 10, 1, 20, 0, 2},                      // plus 10 %
        {0, 2, 3, 20, 10, 20},                     // plus two $10 units
        {2, 2, 3, 20, 10, 380},                    // times two $10 units
        // A 14-digit modifier asks for the most, never a wrapped amount.
        {2, Money(99999999999999LL), 0, 1000, 0, Money::FromRaw(999999999999999999LL) - 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.op << " " << c.amount.ToDouble() << " " << c.units);
        EXPECT_EQ(SameBetRequest(c.op, c.amount, c.units, c.prev, c.checkUnit), c.request);
    }
}

TEST_F(HandlingChoices, PressReportsTheIncrease) {
    Bet(1, kPlace5, 10);
    Deciding(kPlace5, 14, 5);
    PressOneUnit(1);
    EXPECT_EQ(Amount(1, kPlace5), 15);
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].title, "Press 1 Unit");
    EXPECT_EQ(fp.messages.shown[0].text, "Ann,\r\rPlace 5 bet increased by: $5");
    EXPECT_EQ(fp.messages.shown[0].style, 0x40001);
    EXPECT_EQ(fp.messages.shown[0].help, 500);
}

TEST_F(HandlingChoices, ReportsAndSilence) {
    // Same bet left alone by the gate: nothing to report.
    Bet(1, kPlace6, 12);
    Deciding(kPlace6, 14);
    ReportBetChange(1);
    EXPECT_TRUE(fp.messages.shown.empty());

    // The remainder of a full loss is nothing: down, no report.
    Deciding(kPlace6, -12);
    BetRemainder(1);
    EXPECT_EQ(Amount(1, kPlace6), 0);
    EXPECT_TRUE(fp.messages.shown.empty());

    // Taking down reports nothing and ends the cannot-stay state.
    Bet(2, kPlace6, 12);
    Deciding(kPlace6, -12);
    g.bets.BetCannotStay = kOn;
    TakeBetDown(2);
    EXPECT_EQ(g.bets.BetCannotStay, kOff);
    EXPECT_TRUE(fp.messages.shown.empty());

    // With the change notices off, or in Hyper-Drive, the gate still acts.
    for (bool hyper : {false, true}) {
        SetUp();
        fp.messages.shown.clear();
        if (hyper) g.autoplay.HyperDriveActive = g.autoplay.AutoRollActive = kOn;
        else g.core.NoticeFlags = 11;
        Bet(1, kPlace6, 12);
        Deciding(kPlace6, 14);
        PressDouble(1);
        EXPECT_EQ(Amount(1, kPlace6), 24);
        EXPECT_TRUE(fp.messages.shown.empty());
    }
}

TEST_F(HandlingChoices, ParlayRestoresTheBiases) {
    g.autoplay.PlaceBias[1] = 1, g.autoplay.DoBias[1] = 0;
    Bet(1, kPlace6, 12);
    Deciding(kPlace6, 14);
    ParlayBet(1);
    EXPECT_EQ(Amount(1, kPlace6), 26);
    EXPECT_EQ(g.autoplay.PlaceBias[1], 1);
    EXPECT_EQ(g.autoplay.DoBias[1], 0);
    EXPECT_EQ(Titles(), std::vector<std::string>{"Parlay"});
}

TEST_F(HandlingChoices, ModifierTitlesAndUnits) {
    struct Case { int32_t op; Money amount; int32_t units; Money after; const char* title; } cases[] = {
        {0, 3, 0, 15, "Same bet plus $3"},
        {1, 2, 0, 10, "Same bet minus $2"},
        {2, 2, 0, 24, "Same bet times 2"},
        {3, 2, 0, 6, "Same bet divided by 2"},
        {0, 50, 1, 18, "Same bet plus 50%"},
        {0, 1, 3, 42, "Same bet plus 1 $30 units"},  // one $5 check unit at base 6
    };
    for (const Case& c : cases) {
        SetUp();
        fp.messages.shown.clear();
        const size_t m = ModifierIndex(1, 9);
        g.autoplay.HandleModifierOperator[m] = c.op;
        g.autoplay.HandleModifierAmount[m] = c.amount;
        g.autoplay.HandleModifierUnits[m] = c.units;
        Bet(1, kPlace6, 12);
        Deciding(kPlace6, 14);
        ModifySameBet(1, 9);
        EXPECT_EQ(Amount(1, kPlace6), c.after) << c.title;
        EXPECT_EQ(Titles(), std::vector<std::string>{c.title});
    }
}

TEST_F(HandlingChoices, SetBetToCheckUnits) {
    const size_t m = ModifierIndex(1, 11);
    g.autoplay.HandleModifierAmount[m] = 3;
    g.autoplay.HandleModifierUnits[m] = 3;  // units of the $5 check
    Bet(1, kPlace6, 12);
    Deciding(kPlace6, 14);
    SetBetToAmount(1, 11);
    EXPECT_EQ(Amount(1, kPlace6), 90);
    EXPECT_EQ(Titles(), std::vector<std::string>{"Bet 3 $30 units"});

    g.autoplay.HandleModifierUnits[m] = 0;
    fp.messages.shown.clear();
    SetBetToAmount(1, 11);
    EXPECT_EQ(Amount(1, kPlace6), 3);
    EXPECT_EQ(Titles(), std::vector<std::string>{"Bet $3"});
}

TEST_F(HandlingChoices, UnitsOfAPayoffNotInLowestTerms) {
    // 10 to 2: the set-to unit is the whole-payoff unit (1), the same-bet
    // unit the entry's base (2).
    SetPayoff(kPlace6, 1, 10, 2);
    EXPECT_EQ(CheckUnitValue(2, kPlace6), 1);
    EXPECT_EQ(SameBetRequest(0, 1, 2, 12, g.bets.Denominations[1] * g.bets.Payoffs[kPlace6].Base), 2);
}

// A Buy or Lay bet that "Same Bet" leaves up pays its vig again at every
// later decision, as one taken down and placed anew would: +39 / -21 on a
// $20 Buy 4 with the vig charged on all bets, -20 when only winners pay it.
TEST_F(HandlingChoices, ABuyOrLayBetLeftUpPaysItsVigAgain) {
    constexpr int kLay4 = 1;
    const struct { int bet; Money amount; bool allBets; int outcome; Money paid; } cases[] = {
        {kBuy4, 20, true, 1, 39},  {kBuy4, 20, true, -1, -21}, {kBuy4, 20, false, 1, 39}, {kBuy4, 20, false, -1, -20},
        {kLay4, 40, true, 1, 19},  {kLay4, 40, true, -1, -41}, {kLay4, 40, false, 1, 19}, {kLay4, 40, false, -1, -40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << g.bets.BetName[size_t(c.bet)] << (c.allBets ? " all" : " won") << " "
                                        << c.outcome);
        SetUp();
        g.bets.BuyVigAllBets = g.bets.LayVigAllBets = c.allBets ? kOn : kOff;
        g.autoplay.HandleWinningBets[1] = g.autoplay.HandleLosingBets[1] = 2;
        g.core.MsgInputValue = c.amount;
        PlaceBet(1, c.bet);
        g.bets.BetWorkingState.Element(c.bet, 1) = 1;
        for (int decision = 1; decision <= 3; ++decision) {
            const Money before = g.players.Bankroll[1];
            ResolveBet(1, c.outcome, c.bet);
            EXPECT_EQ(g.players.Bankroll[1] - before, c.paid) << "decision " << decision;
            EXPECT_EQ(Amount(1, c.bet), c.amount);
            EXPECT_EQ(*VigUpFront(1, c.bet), 1);
            EXPECT_EQ(g.bets.TotalBetsUp[1], c.amount + (c.allBets ? 1 : 0));
        }
    }
}
