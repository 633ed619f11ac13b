/*
 * Checks the gate that each bet change passes before it reaches the table: table rules, minimum
 * and maximum, payoff adjustment, vig and bankroll. A test puts the table into a state through g,
 * writes the wished change to MsgInputValue and calls PlaceBet. The outcome is read from
 * BetAmount, BetChange and TotalBetsUp, and from the boxes the fake message port recorded. A large
 * table of cases covers the rules one at a time; the tests after it follow sequences in which one
 * request builds on the bets left by the last.
 */
#include <gtest/gtest.h>

#include <vector>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/AdjustBet.h"
#include "game/BetGate.h"
#include "game/BetLimits.h"
#include "game/HandlingChoices.h"
#include "game/Payoffs.h"
#include "game/TableBets.h"
#include "game/Vig.h"
#include "support/FakePorts.h"
#include "table/ScreenRefresh.h"

namespace {

constexpr int kSeat = 1;
// Notices to the player open with the name and two carriage returns, so this prefix has to match
// the name given in SetUp.
const std::string kAnn = "Ann,\r\r";

using Setup = void (*)();

struct GateCase {
    const char* name;
    int bet;
    // The point on the table, where 0 is a come-out roll. Some bets need a point and others are
    // locked by one: a Come bet is refused at 0, while a Pass Line bet can't be taken down at 10.
    int point;
    int amount;       // on the bet before
    // What the bet stood at before changes made since the last roll. It works as a floor for
    // contract bets, so a Pass Line of 15 with 10 established comes down to 10 and no further. For
    // bets closed to increases it is the most that can be restored: a Don't Pass cut from 10 to 4
    // can go back to 10.
    int established;  // EstablishedBets
    // A change and not a new total. 0 asks for a recheck of the standing bet, which can still
    // alter it: a Field bet of 1000 falls to 500 once the maximum has been lowered to 500.
    int request;      // MsgInputValue
    // A plain function pointer, so the lambdas in the table can't capture anything and reach the
    // table state only through the globals.
    Setup setup;      // extra table state, or nullptr
    int expected;     // amount afterwards
    std::string text; // last message shown, "" for none
    // Compared only when a text is expected; in the silent cases the 0 just fills the place.
    int help;
};
void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

// Seat 1 is Ann with 10,000 on a table with manual bet amounts.
class GateTest : public ::testing::Test {
protected:
    FakePorts fp;
    void SetUp() override {
        SetDefaultSettings();
        g.players.PlayerNames[kSeat] = "Ann";
        g.players.Bankroll[kSeat] = 10000;
        // Payoff adjustment is off, so that the amounts expected below come from the rules and
        // limits alone and are not moved to payoff multiples.
        g.autoplay.AutoAdjustBetAmounts[kSeat] = 0;
    }
    // Writes the bet straight into the state without asking the gate, so that a test can start
    // from positions the gate would refuse. The total has to grow with it, because the bankroll
    // check works from what is already staked.
    static void Put(int bet, Money amount, Money established = 0) {
        g.bets.BetAmount[size_t(BS(bet, kSeat))] = amount;
        g.bets.EstablishedBets[size_t(BS(bet, kSeat))] = established;
        g.bets.TotalBetsUp[kSeat] += amount;
    }
    static Money On(int bet) { return g.bets.BetAmount[size_t(BS(bet, kSeat))]; }
    static void Ask(int bet, Money change) {
        g.core.MsgInputValue = change;
        PlaceBet(kSeat, bet);
    }
};

class GateCaseTest : public GateTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(GateCaseTest, Decides) {
    const GateCase& c = GetParam();
    g.dice.Point = c.point;
    // The setup runs before Put because some setups assign TotalBetsUp outright. In the other
    // order the bet added by Put would be lost from the total.
    if (c.setup) c.setup();
    Put(c.bet, c.amount, c.established);
    const Money totalBefore = g.bets.TotalBetsUp[kSeat];
    Ask(c.bet, c.request);
    EXPECT_EQ(On(c.bet), c.expected);
    // BetChange reports what was really done and not what was asked: a request of 20 on a bet of 4
    // that stops at 10 leaves 6.
    EXPECT_EQ(g.bets.BetChange, Money(c.expected - c.amount));
    // The total moves by exactly the change, as the bets in these cases carry no vig.
    EXPECT_EQ(g.bets.TotalBetsUp[kSeat], totalBefore + g.bets.BetChange);
    // The request must survive the call unchanged, even when the bet was cut or refused.
    EXPECT_EQ(g.core.MsgInputValue, c.request);
    if (c.text.empty()) {
        // The streamed text is evaluated only if the assertion fails, and then the list isn't
        // empty, so front() has an element to read.
        EXPECT_TRUE(fp.messages.shown.empty()) << fp.messages.shown.front().text;
    } else {
        ASSERT_FALSE(fp.messages.shown.empty());
        EXPECT_EQ(fp.messages.shown.back().text, c.text);
        EXPECT_EQ(fp.messages.shown.back().help, c.help);
        EXPECT_EQ(fp.messages.shown.back().title, g.bets.BetName[size_t(c.bet)] + " Bet");
    }
}

const std::string kPutHint = "\r\r(Unless you check \"Allow Put Bets\" on the\rConfiguration screen.)";

// Amounts are rounded to the smallest check: with a check of 5, 10 + 3 becomes 15 and 10 - 3
// becomes 5, while 10 - 12 stops at 0. The order of the limits matters. A minimum of 20 over a
// maximum of 10 yields 10, so the maximum wins. With 95 of 100 already staked only 5 are left,
// under the minimum of 10, so nothing is bet. A contract bet outlasts both cuts: a Pass Line of 10
// stays although the bankroll is 5.
INSTANTIATE_TEST_SUITE_P(Rules, GateCaseTest, ::testing::Values(
    GateCase{"RoundsUpToTheCheck", 33, 0, 10, 0, 3, [] { g.bets.Denominations[1] = 5; g.bets.MinPlacardBet = 5; }, 15, "", 0},
    GateCase{"RoundsDownToTheCheck", 33, 0, 10, 0, -3, [] { g.bets.Denominations[1] = 5; g.bets.MinPlacardBet = 5; }, 5, "", 0},
    GateCase{"NeverBelowNothing", 33, 0, 10, 0, -12, [] { g.bets.Denominations[1] = 5; g.bets.MinPlacardBet = 5; }, 0, "", 0},
    GateCase{"ComeOnTheComeOut", 45, 0, 0, 0, 5, nullptr, 0,
             kAnn + "You may not make a Come bet \runtil a point is established.", 45},
    GateCase{"DontComeOnTheComeOut", 48, 0, 0, 0, 5, nullptr, 0,
             kAnn + "You may not make a Don't Come bet \runtil a point is established.", 48},
    GateCase{"ComeWithPoint", 45, 6, 0, 0, 5, nullptr, 5, "", 0},
    GateCase{"PassLineDownAtEstablished", 43, 10, 10, 10, -5, nullptr, 10,
             kAnn + "You may not decrease or remove a Pass Line bet \rwhile a point is established.", 250},
    GateCase{"PassLinePutBetsOff", 43, 10, 10, 10, 5, [] { g.bets.AllowPutBets = kOff; }, 10,
             kAnn + "You may not make or increase a Pass Line bet \rwhile a point is established." + kPutHint, 510},
    GateCase{"PassLinePutBetsOn", 43, 10, 10, 10, 5, nullptr, 15, "", 0},
    GateCase{"PassLineDownStopsAtEstablished", 43, 10, 15, 10, -10, nullptr, 10, "", 0},
    GateCase{"PassLineRemoveStopsAtEstablished", 43, 10, 15, 10, -15, nullptr, 10, "", 0},
    GateCase{"PassLineFreeOnComeOut", 43, 0, 10, 10, -10, nullptr, 0, "", 0},
    GateCase{"PassLineOddsWithoutFlat", 44, 6, 0, 0, 10, nullptr, 0,
             kAnn + "You may not make a Pass Line Odds bet unless \ryou also have a Pass Line bet and a point is established.", 43},
    GateCase{"DontPassOddsOnComeOut", 47, 0, 0, 0, 10, [] { g.bets.BetAmount[size_t(BS(46, kSeat))] = 10; }, 0,
             kAnn + "You may not make a Don't Pass Odds bet unless \ryou also have a Don't Pass bet and a point is established.", 46},
    GateCase{"ComeOddsWithoutCome", 25, 6, 0, 0, 10, nullptr, 0,
             kAnn + "You may not make a Come 4 Odds bet \runtil you've established a Come 4 bet.", 45},
    GateCase{"DontComeOddsWithoutDontCome", 13, 6, 0, 0, 10, nullptr, 0,
             kAnn + "You may not make a Don't Come 4 Odds bet \runtil you've established a Don't Come 4 bet.", 48},
    GateCase{"DontPassRestoredPartially", 46, 6, 4, 10, 20, nullptr, 10,
             kAnn + "You may not make or increase a Don't Pass bet \rwhile a point is established.\r\rHowever, you're "
                    "allowed to restore up to $10 here because it was previously established and the dice have not "
                    "rolled since you partially removed it.", 46},
    GateCase{"DontComeNumberRestoredWhole", 9, 6, 0, 10, 20, nullptr, 10,
             kAnn + "You may not make or increase a Don't Come bet \rdirectly on a point number.\r\rHowever, you're "
                    "allowed to restore up to $10 here because it was previously established and the dice have not "
                    "rolled since you removed it.", 48},
    GateCase{"ComeNumberPutBetsOff", 21, 6, 10, 10, 5, [] { g.bets.AllowPutBets = kOff; }, 10,
             kAnn + "You may not make or increase a Come bet \rdirectly on a point number." + kPutHint, 510},
    GateCase{"ComeNumberMovedThere", 21, 6, 0, 0, 10, [] { g.bets.BetMoveInProgress = kOn; g.bets.AllowPutBets = kOff; }, 10, "", 0},
    GateCase{"ComeNumberDownAtEstablished", 21, 0, 10, 10, -10, nullptr, 10,
             kAnn + "You may not decrease or remove a Come bet \rwhich is established on a point.", 250},
    GateCase{"AllSmallWhileMarked", 84, 0, 0, 0, 5, [] { g.dice.AllSmallTallMask = 1 << 4; }, 0,
             kAnn + "You may not make or increase an All Small bet \rwhile any small numbers are marked.", 510},
    GateCase{"AllTallWhileSmallMarked", 85, 0, 0, 0, 5, [] { g.dice.AllSmallTallMask = 1 << 4; }, 5, "", 0},
    GateCase{"MakeAllWhileMarked", 86, 0, 0, 0, 5, [] { g.dice.AllSmallTallMask = 1 << 11; }, 0,
             kAnn + "You may not make or increase a Make All bet \rwhile any numbers are marked.", 510},
    GateCase{"FourRollsCounting", 87, 0, 0, 0, 5, [] { g.dice.RollsWithoutSeven = 2; }, 0,
             kAnn + "You may not make or increase a 4 Rolls No 7 bet \rif the count is in progress.", 510},
    GateCase{"Point7WithPoint", 88, 5, 0, 0, 5, nullptr, 0,
             kAnn + "You may not make or increase a Point 7 bet \runless the shooter is on a come-out roll.", 510},
    GateCase{"FireBeforeTheHand", 91, 0, 0, 0, 5, nullptr, 5, "", 0},
    GateCase{"FireAfterTheHandStarted", 91, 0, 0, 0, 5, [] { g.dice.RollEventCounts[0] = 1; }, 0,
             kAnn + "You may not make or increase a Fire bet \rafter the shooter has started a hand.", 510},
    GateCase{"FireRestoredAfterTheHandStarted", 91, 0, 2, 5, 5, [] { g.dice.RollEventCounts[0] = 1; }, 5,
             kAnn + "You may not make or increase a Fire bet \rafter the shooter has started a hand.\r\rHowever, "
                    "you're allowed to restore up to $5 here because it was previously established and the dice "
                    "have not rolled since you partially removed it.", 510},
    GateCase{"MinimumRaisesTheBet", 49, 0, 0, 0, 2, [] { g.bets.MinPlacardBet = 5; }, 5,
             kAnn + "The minimum Field bet is $5\rwhich is being bet.", 130},
    GateCase{"BelowMinimumComesDownWhole", 49, 0, 5, 0, -2, [] { g.bets.MinPlacardBet = 5; }, 0, "", 0},
    GateCase{"PropMinimum", 53, 0, 0, 0, 2, [] { g.bets.MinPlacardPropBet = 5; }, 5,
             kAnn + "The minimum Hard 6 bet is $5\rwhich is being bet.", 130},
    GateCase{"MaximumCuts", 33, 0, 0, 0, 1500, nullptr, 1000,
             kAnn + "The maximum Place 6 bet is $1,000\rwhich is being bet.", 130},
    GateCase{"AtTheMaximum", 33, 0, 1000, 0, 6, nullptr, 1000,
             kAnn + "The maximum Place 6 bet is $1,000\rwhich is already bet.", 130},
    GateCase{"RecheckCutsToLoweredMaximum", 49, 0, 1000, 0, 0, [] { g.bets.MaxPlacardBet = 500; }, 500,
             kAnn + "The maximum Field bet is $500\rwhich is being bet.", 130},
    GateCase{"ContractAboveLoweredMaximum", 43, 6, 1000, 1000, 0, [] { g.bets.MaxPlacardBet = 500; }, 1000,
             kAnn + "The maximum Pass Line bet is $500\r\rHowever, because the Pass Line is a contract bet and you "
                    "established it at $1000 before you recently lowered the maximum allowed on the Configuration "
                    "screen, it must remain unchanged until it resolves.", 250},
    GateCase{"MinimumAboveMaximumHoldsTheMaximum", 49, 0, 0, 0, 5,
             [] { g.bets.MinPlacardBet = 20; g.bets.MaxPlacardBet = 10; }, 10,
             kAnn + "The maximum Field bet is $10\rwhich is being bet.", 130},
    GateCase{"BankrollCutBelowMinimum", 49, 0, 0, 0, 20,
             [] { g.players.Bankroll[kSeat] = 100; g.bets.TotalBetsUp[kSeat] = 95; g.bets.MinPlacardBet = 10; }, 0,
             kAnn + "The minimum Field bet is $10\rYou don't have enough bankroll remaining to bet the full amount "
                    "requested.\r\rYour options are: \r      - Bet less on other bets.\r      - Make a withdrawal "
                    "from the ATM.\r      - Allow negative bankroll.", 130},
    GateCase{"BankrollCut", 49, 0, 0, 0, 20, [] { g.players.Bankroll[kSeat] = 8; }, 8,
             kAnn + "You don't have enough bankroll remaining to bet the full amount requested.\r\rYour options "
                    "are: \r      - Make a withdrawal from the ATM.\r      - Allow negative bankroll.", 130},
    GateCase{"NegativeBankrollAllowed", 49, 0, 0, 0, 20,
             [] { g.players.Bankroll[kSeat] = 8; g.players.AllowNegBankroll[kSeat - 1] = kOn; }, 20, "", 0},
    GateCase{"BankrollCutKeepsTheContract", 43, 6, 10, 10, 0,
             [] { g.players.Bankroll[kSeat] = 5; }, 10,
             kAnn + "You don't have enough bankroll remaining to bet the full amount requested.\r\rYour options "
                    "are: \r      - Make a withdrawal from the ATM.\r      - Allow negative bankroll.", 130},
    GateCase{"ComeNumberRestoredOnTheComeOut", 21, 0, 0, 10, 0, nullptr, 10,
             kAnn + "You may not decrease or remove an established Come bet.", 250},
    GateCase{"PassLineRecheckRestores", 43, 6, 0, 10, 0, nullptr, 10,
             kAnn + "You may not decrease or remove your Pass Line bet \rwhile a point is established.", 250},
    GateCase{"NoticesOff", 45, 0, 0, 0, 5, [] { g.core.NoticeFlags = 0; }, 0, "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Hyper-Drive must reach the same decisions as normal play, without showing a box or touching
// MsgText. The three requests are raised to the minimum, refused by a rule and cut by the
// bankroll.
TEST_F(GateTest, HyperDriveDecidesAlikeInSilence) {
    g.autoplay.HyperDriveActive = kOn;
    g.core.MsgText = "kept";
    g.bets.MinPlacardBet = 5;
    Ask(49, 2);
    EXPECT_EQ(On(49), 5);
    Ask(45, 5);
    EXPECT_EQ(g.bets.BetChange, 0);
    // The Field bet of 5 already exceeds this bankroll, so nothing is left for the Place bet.
    g.players.Bankroll[kSeat] = 3;
    Ask(33, 10);
    EXPECT_EQ(On(33), 0);  // cut to nothing affordable above the minimum
    EXPECT_TRUE(fp.messages.shown.empty());
    EXPECT_EQ(g.core.MsgText, "kept");
}

TEST_F(GateTest, VigUpFrontOnBuyAndLay) {
    // The vig is 5 percent and is staked on top of the bet: 20 costs 1, so the total is 21. The
    // steps below build on this bet.
    Ask(37, 20);
    EXPECT_EQ(On(37), 20);
    EXPECT_EQ(g.bets.TotalBetsUp[kSeat], 21);
    EXPECT_EQ(g.bets.BuyVigUpFront[BuyVigIndex(37, kSeat)], 1);
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].text, "Total vig charge $1");
    EXPECT_EQ(fp.messages.shown[0].title, "Buy 4 Bet");
    EXPECT_EQ(fp.messages.shown[0].help, 225);
    EXPECT_EQ(fp.messages.shown[0].style, 0x40001);

    // The vig is worked out on the whole bet and the box shows the difference: 20 + 40 = 60 owes
    // 3, which is 2 more than before, and the total becomes 63.
    Ask(37, 40);
    EXPECT_EQ(fp.messages.shown.back().text, "Vig increased by $2\r\rTotal vig charge $3");
    EXPECT_EQ(g.bets.TotalBetsUp[kSeat], 63);
    Ask(37, -20);
    EXPECT_EQ(fp.messages.shown.back().text, "Vig decreased by $1\r\rTotal vig charge $2");
    Ask(37, -40);
    EXPECT_EQ(fp.messages.shown.back().text, "Vig charge returned $2");
    EXPECT_EQ(g.bets.TotalBetsUp[kSeat], 0);

    Ask(5, 75);  // Lay 9 wins 50: 2.50 rounds to 2
    EXPECT_EQ(g.bets.TotalBetsUp[kSeat], 77);
    EXPECT_EQ(fp.messages.shown.back().help, 1);
    EXPECT_EQ(fp.messages.shown.back().title, "Lay 9 Bet");

    // With this off, the vig on a Buy bet is still recorded in BuyVigUpFront but isn't staked. The
    // total therefore grows from 77 by the bet of 30 alone, to 107.
    g.bets.BuyVigAllBets = kOff;
    Ask(40, 30);  // Buy 8: 1.50, taken only from a win
    EXPECT_EQ(g.bets.TotalBetsUp[kSeat], 107);
    EXPECT_EQ(g.bets.BuyVigUpFront[BuyVigIndex(40, kSeat)], 1);
    EXPECT_EQ(fp.messages.shown.back().text, "If you win, the vig charge will be $1");
}

TEST_F(GateTest, VigCountsInTheBankrollCheck) {
    g.players.Bankroll[kSeat] = 20;
    // The cut has to look for a bet that fits together with its own vig. Cutting to the bankroll
    // alone would leave 20, which needs 21.
    Ask(37, 20);  // 20 and its vig of 1 do not fit: 19 and a vig of 1 do
    EXPECT_EQ(On(37), 19);
    EXPECT_EQ(g.bets.TotalBetsUp[kSeat], 20);
}

// A request of any amount, as a script may make, is cut by the limits and
// the bankroll like any other, with no sum on the way leaving the range.
TEST_F(GateTest, RequestsOfTheLargestAmountsAreCutByTheLimits) {
    // An ordinary oversized request first measures the most that the gate allows for this bet, so
    // the test doesn't depend on the exact limits. The bet is then taken down, so that later
    // requests start from nothing.
    Ask(6, 1000000);
    const Money place = On(6);
    Ask(6, -place);
    // For this bet the bankroll check is switched off, so that the limits alone set the measured
    // amount. The loop below sets the flag the same way before it compares each bet.
    g.players.AllowNegBankroll[kSeat - 1] = kOn;
    Ask(4, 1000000);
    const Money lay = On(4);
    Ask(4, -lay);
    // If either measured amount were zero, the comparisons in the loop would pass without proving
    // anything.
    ASSERT_GT(place, Money());
    ASSERT_GT(lay, Money());
    for (Money request : {Money::Max(), Money::Max() - Money(5), kMostAmount + Money::FromRaw(1)}) {
        g.players.AllowNegBankroll[kSeat - 1] = kOff;
        Ask(6, request);
        EXPECT_EQ(On(6), place) << request.Raw();
        g.players.AllowNegBankroll[kSeat - 1] = kOn;
        Ask(4, request);
        EXPECT_EQ(On(4), lay) << request.Raw();
        // The largest possible decrease must stop at zero. It also clears both bets, so that the
        // next request meets the same table as the measurement did.
        for (int bet : {4, 6}) {
            Ask(bet, Money::Min());
            EXPECT_EQ(On(bet), Money()) << "taken down";
        }
    }
}

TEST_F(GateTest, RefusalChangesNothing) {
    Put(37, 20);
    g.bets.BuyVigUpFront[BuyVigIndex(37, kSeat)] = 1;
    g.bets.TotalBetsUp[kSeat] += 1;
    // A full copy of the bet state, of which four members are compared afterwards. The Buy bet and
    // its vig are there to show that refusing one bet leaves the charges on another alone.
    const BetState before = g.bets;
    g.core.MsgInputValue = 5;
    PlaceBet(kSeat, 45);  // a Come bet on the come-out
    EXPECT_EQ(g.bets.BetAmount, before.BetAmount);
    EXPECT_EQ(g.bets.TotalBetsUp, before.TotalBetsUp);
    EXPECT_EQ(g.bets.BuyVigUpFront, before.BuyVigUpFront);
    EXPECT_EQ(g.bets.BetWorkingState, before.BetWorkingState);
}

TEST_F(GateTest, AdjustsToWholePayoffs) {
    g.autoplay.AutoAdjustBetAmounts[kSeat] = 1;
    g.autoplay.PlaceBias[kSeat] = 0;
    Ask(33, 10);
    EXPECT_EQ(On(33), 12);
    // The 12 already bet count against this bankroll, so only 8 more can be staked. The payoff
    // adjustment has to be repeated after the cut, otherwise 20 would stand, which is no multiple
    // of 6.
    g.players.Bankroll[kSeat] = 20;
    Ask(33, 10);  // 22 does not fit; 20 is cut and adjusted to 18
    EXPECT_EQ(On(33), 18);
}

TEST_F(GateTest, CheckStackValues) {
    // Eighteen nines in raw units, which with four decimals read as 99,999,999,999,999.9999, the
    // amount named in the texts below.
    const Money limit = Money::FromRaw(999999999999999999);
    Ask(101, 500);
    EXPECT_EQ(On(101), 500);
    // A check stack is only a value on display and not a wager, so it adds nothing to the total
    // and needs no bankroll.
    EXPECT_EQ(g.bets.TotalBetsUp[kSeat], 0);
    EXPECT_TRUE(fp.messages.shown.empty());
    g.core.MsgInputValue = limit;
    PlaceBet(kSeat, 101);
    EXPECT_EQ(On(101), limit);
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].text,
              kAnn + "The maximum CheckStack value is: $99,999,999,999,999.9999\rwhich is being stacked.");
    EXPECT_EQ(fp.messages.shown[0].title, "CheckStack #1");
    // The stack stands at the upper limit, so the first change brings it to 0 and the second to
    // the lower limit. Unlike a bet, a stack may go below zero.
    g.core.MsgInputValue = -limit;
    PlaceBet(kSeat, 101);
    g.core.MsgInputValue = -limit;
    PlaceBet(kSeat, 101);
    EXPECT_EQ(On(101), -limit);
    // One more step down changes nothing, and the box says "already stacked" instead of "being
    // stacked".
    Ask(101, -1);
    EXPECT_EQ(On(101), -limit);
    EXPECT_EQ(fp.messages.shown.back().text,
              kAnn + "The minimum CheckStack value is: $-99,999,999,999,999.9999\rwhich is already stacked.");
}

struct CountingScreen final : SecondaryScreen {
    int updates = 0;
    // Reports itself open at all times, so that a missing update can't be blamed on a closed
    // screen.
    bool IsOpen() const override { return true; }
    void Update() override { ++updates; }
};

TEST_F(GateTest, OpenBetScreensFollowTheChange) {
    CountingScreen stacks, results;
    RegisterScreen(ScreenId::CheckStacks, &stacks);
    RegisterScreen(ScreenId::BetResults, &results);
    Ask(101, 50);
    Ask(49, 5);
    Ask(45, 5);  // refused: nothing to show
    g.autoplay.HyperDriveActive = kOn;
    Ask(49, 5);
    // The registry holds pointers to local objects, so both have to be taken out before the test
    // ends, or later tests would reach destroyed screens.
    RegisterScreen(ScreenId::CheckStacks, nullptr);
    RegisterScreen(ScreenId::BetResults, nullptr);
    EXPECT_EQ(stacks.updates, 1);
    // The check stack and the first Field bet both reach this screen. The refused Come bet and the
    // Field bet made in Hyper-Drive add nothing.
    EXPECT_EQ(results.updates, 2);
}

TEST_F(GateTest, OpenBetScreensFollowTheFullOdds) {
    // The full odds raised and taken down again: the open bet screens follow
    // each raise, except in Hyper-Drive.
    CountingScreen results;
    RegisterScreen(ScreenId::BetResults, &results);
    g.dice.Point = 6;
    // Follows the setting of the point, since the payoffs of the line odds depend on it. The Pass
    // Line bet below is needed too, because odds without a flat bet are refused.
    SetLineOddsPayoffs();
    Put(43, 10);
    // Hyper-Drive is switched on and off again, to show that the updates also come back
    // afterwards.
    for (const Flag hyper : {kOff, kOn, kOff}) {
        g.autoplay.HyperDriveActive = hyper;
        const int before = results.updates;
        SetBetToMax(kSeat, 44);
        EXPECT_GT(On(44), 0);
        EXPECT_EQ(results.updates - before, hyper ? 0 : 1);
        // Takes the odds down so that the next round has something to raise. Its own update falls
        // outside the count, because the number before is read afresh in each round.
        Ask(44, -On(44));
    }
    RegisterScreen(ScreenId::BetResults, nullptr);
}

}  // namespace

TEST_F(GateTest, SeatsAndBetsOutsideTheTableChangeNothing) {
    const auto before = g.bets.BetAmount;
    // The seats lie just outside the eight at either end, paired with a valid bet, and the bet
    // numbers 0 and 201 are paired with a valid seat. Each pair thus tests one bad value alone.
    for (auto [seat, bet] : {std::pair{0, 43}, std::pair{9, 43}, std::pair{1, 0}, std::pair{1, 201}}) {
        g.core.MsgInputValue = 5;
        PlaceBet(seat, bet);
        EXPECT_EQ(g.bets.BetChange, Money()) << seat << " " << bet;
    }
    EXPECT_EQ(g.bets.BetAmount, before);
    // The typed amount and the bet are both valid here, so the missing bettor is the only reason
    // for CommitTypedBet to leave the bets alone.
    g.players.Bettor = 0;          // a typed amount with nobody betting
    g.table.EnterBetTag = 43;
    g.table.EnterBetText = "10";
    CommitTypedBet();
    EXPECT_EQ(g.bets.BetAmount, before);
}
