/*
 * Runs short scripts that change bets, names, seat settings and table settings, and reads the
 * outcome from the shared state in g. Run gives the lines to seat 1 unless told otherwise,
 * compiles and links them, and executes them once, so each call is a complete script run. State
 * stays between runs within a test, and several tests build one step on the last. A statement that
 * is refused leaves its code in RunErrorCode, and the checks pair that code with proof that the
 * target did not change.
 */
#include "InterpreterFixture.h"

#include "autobet/interpreter/Internal.h"

namespace {

struct ActionsTest : InterpreterTest {
    void SetUp() override {
        InterpreterTest::SetUp();
        // Has to follow the base SetUp, which loads the defaults and would overwrite the limit.
        g.bets.MaxPlacardBet = 1000;
    }
    // Checkstack n of a seat is stored among the bets as bet 100 + n, so the bet commands can work
    // on it like on any other bet.
    Money Cs(int n, int seat = 1) const { return BetOf(seat, 100 + n); }
    void SetCs(int n, Money v, int seat = 1) { g.bets.BetAmount[BS(100 + n, seat)] = v; }
};

TEST_F(ActionsTest, BetCommandsActOnEveryTargetThatPassesTheFilter) {
    SetCs(1, 20), SetCs(2, 5), SetCs(3, 15);
    Run({"bet 7 on cs1, cs2, cs3"});
    EXPECT_EQ(Cs(1), 7);
    EXPECT_EQ(Cs(2), 7);
    EXPECT_EQ(Cs(3), 7);
    // The first run left 7 on all three, so the amounts are put back before the filter is tried.
    SetCs(1, 20), SetCs(2, 5), SetCs(3, 15);
    // The filter looks at each target's present amount: 20 and 15 are above 10 and become 1, while
    // 5 is passed over.
    Run({"bet 1 on > 10, cs1, cs2, cs3"});
    EXPECT_EQ(Cs(1), 1);
    EXPECT_EQ(Cs(2), 5);
    EXPECT_EQ(Cs(3), 1);
}

TEST_F(ActionsTest, ArithmeticAndRoundingOnATarget) {
    // Each pair is the amount before and after. A half rounds up, so 12.5 goes to 15 where 12 goes
    // to 10; an amount already on the step stays; and a step of 0 changes nothing instead of
    // dividing by it.
    const std::pair<const char*, std::pair<double, double>> cases[] = {
        {"multiply by 2 on cs1", {15, 30}},
        {"divide by 4 on cs1", {10, 2.5}},
        {"add 5 to cs1", {10, 15}},
        {"subtract 5 from cs1", {10, 5}},
        {"round to the nearest 5 on cs1", {12, 10}},
        {"round to the nearest 5 on cs1", {13, 15}},
        {"round to the nearest 5 on cs1", {12.5, 15}},
        {"round down to the nearest 5 on cs1", {14, 10}},
        {"round up to the nearest 5 on cs1", {11, 15}},
        {"round up to the nearest 5 on cs1", {10, 10}},
        {"round to the nearest 0 on cs1", {12, 12}},
        {"clear cs1", {12, 0}},
    };
    for (const auto& [line, values] : cases) {
        SetCs(1, Money::FromDouble(values.first));
        Run({line});
        EXPECT_EQ(Cs(1), Money::FromDouble(values.second)) << line;
    }
    SetCs(1, 15);
    Run({"divide by 0 on cs1"});
    // The failed division is reported as an error and the old amount stays in place.
    EXPECT_EQ(g.autobet.RunErrorCode, 9999);
    EXPECT_EQ(Cs(1), 15);
}

TEST_F(ActionsTest, AssignmentsToAListSetEachMember) {
    Run({"all(cs1, cs2) = 4"});
    EXPECT_EQ(Cs(1), 4);
    EXPECT_EQ(Cs(2), 4);
    // The name is set first so that the clearing has something to remove; an empty name from the
    // start would prove nothing.
    Run({"csn1 = \"rail\"", "clear csn1"});
    EXPECT_EQ(g.players.CheckStackNames[1 + 9], "");
}

TEST_F(ActionsTest, PlaceBetCommandsReferToTheScriptsOwnBets) {
    g.dice.Point = 6;
    g.bets.BetAmount[BS(33, 1)] = 12;
    // The seat's total has to agree with the bets placed by hand, as the commands adjust it along
    // with the bet.
    g.bets.TotalBetsUp[1] = 12;
    Run({"buy the place bet on place6"});
    // The place bet on 6 is bet 33 and the buy bet is 39. The amount leaves the one and turns up
    // in the other; how much arrives is left open here.
    EXPECT_EQ(BetOf(1, 33), 0);
    EXPECT_GT(BetOf(1, 39), 0);
    // Works on the buy bet the run before has made, so the two runs cannot change places. A
    // working state of -1 means the bet is off.
    Run({"call off buy6"});
    EXPECT_EQ(g.bets.BetWorkingState[BS(39, 1)], -1);
}

TEST_F(ActionsTest, ReplacingABetStartsItFromNothingAndAddingChangesIt) {
    g.bets.BetAmount[BS(43, 1)] = 5;
    g.bets.TotalBetsUp[1] = 5;
    Run({"passline = 10"});
    EXPECT_EQ(BetOf(1, 43), 10);
    // The 5 already up is given back before the 10 is placed, so the total is 10 and not 15.
    EXPECT_EQ(g.bets.TotalBetsUp[1], 10);
    Run({"add 10 to passline"});
    EXPECT_EQ(BetOf(1, 43), 20);
    g.dice.Point = 6;
    Run({"clear passline"});  // a contract bet, cleared all the same
    EXPECT_EQ(BetOf(1, 43), 0);
}

TEST_F(ActionsTest, ActingForAnotherSeatNeedsItsPlayerAndThePermission) {
    Run({"player5 cs1 = 3"}, 3);
    EXPECT_EQ(g.autobet.RunErrorCode, 852);
    EXPECT_EQ(Cs(1, 5), 0);
    g.players.PlayerNames[5] = "";
    Run({"player5 cs1 = 3"}, 3);
    // Permission is still missing in this run, yet the code is 851 and not 852: whether the seat
    // has a player is checked first.
    EXPECT_EQ(g.autobet.RunErrorCode, 851);
    g.players.PlayerNames[5] = "P5";
    g.autobet.AllowActForOthers[3] = kOn;
    Run({"player5 cs1 = 3"}, 3);
    EXPECT_EQ(Cs(1, 5), 3);
}

TEST_F(ActionsTest, SeatSettings) {
    const auto& ap = g.autoplay;
    Run({"autohandle winning bets = \"Same Bet + 5%\""});
    EXPECT_EQ(ap.HandleWinningBets[1], 6);
    // The modifier arrays hold nine entries for each choice, indexed by seat + 9 * slot. This
    // choice uses slot 4, and the operator is 0 for "+" and 2 for "x".
    EXPECT_EQ(ap.HandleModifierOperator[1 + 9 * 4], 0);
    EXPECT_EQ(ap.HandleModifierUnits[1 + 9 * 4], 1);
    EXPECT_EQ(ap.HandleModifierAmount[1 + 9 * 4], 5);
    Run({"autohandle winning bets = \"same bet x 2\""});
    EXPECT_EQ(ap.HandleModifierOperator[1 + 9 * 4], 2);
    EXPECT_EQ(ap.HandleModifierUnits[1 + 9 * 4], 1);
    EXPECT_EQ(ap.HandleModifierAmount[1 + 9 * 4], 2);
    Run({"autohandle winning bets = \"Bet $25\""});
    EXPECT_EQ(ap.HandleWinningBets[1], 7);
    EXPECT_EQ(ap.HandleModifierAmount[1 + 9 * 6], 25);
    // Scripts number the choices from 1 and the setting counts from 0, so 3 is stored as 2, with
    // or without quotes. A negative entry stands for the error code expected: 9 and 0.5 name no
    // choice, and "same bet 5" has no operator.
    const std::pair<const char*, int> choices[] = {{"3", 2}, {"\"3\"", 2}, {"9", -860}, {"0.5", -860},
                                                   {"\"same bet 5\"", -860}};
    for (const auto& [value, index] : choices) {
        // Put back to 0 each time, so a value left by the case before cannot make the next one
        // pass.
        g.autoplay.HandleWinningBets[1] = 0;
        Run({std::string("autohandle winning bets = ") + value});
        if (index < 0) EXPECT_EQ(g.autobet.RunErrorCode, -index) << value;
        else EXPECT_EQ(ap.HandleWinningBets[1], index) << value;
    }
    Run({"autohandle losing bets = \"no bet\""});
    EXPECT_EQ(ap.HandleLosingBets[1], 1);
    Run({"autohandle losing bets = \"Bet Remainder\""});
    EXPECT_EQ(ap.HandleLosingBets[1], 3);
    Run({"autotake full odds = \"yes\""});
    EXPECT_EQ(ap.AutoTakeFullOdds[1], 0);
    Run({"autotake full odds = 6"});
    // A number other than 0 is stored as the flag -1, not as the number itself.
    EXPECT_EQ(ap.AutoTakeFullOdds[1], -1);
}

TEST_F(ActionsTest, AutoDownPlaceBetsTakesThemDownAtOnce) {
    g.bets.MinPlacardBet = 5;
    for (int bet : {20, 32, 34}) g.bets.BetAmount[BS(bet, 1)] = 10;  // Come 5, Place 5, Place 8
    g.bets.TotalBetsUp[1] = 30;
    Run({"autodown place bets = 1"});
    // The come bet stands on 5, so the place bet on the same number comes down, while the one on 8
    // has nothing beside it and stays.
    EXPECT_EQ(BetOf(1, 32), 0);
    EXPECT_EQ(BetOf(1, 34), 10);
    g.bets.BetAmount[BS(43, 1)] = 10;
    // With the point on 8 the pass line bet now covers that number, and the second run takes the
    // place bet on 8 down as well.
    g.dice.Point = 8;
    Run({"autodown place bets = 1"});
    EXPECT_EQ(BetOf(1, 34), 0);
}

TEST_F(ActionsTest, TableSettingsAndTheirLimits) {
    // The limits, set the way an assignment hands a value on; then the
    // settings as scripts write them.
    const auto set = [](int code, double value, int32_t replace = -1) {
        // The call goes round the interpreter, so the code of the call before has to be cleared by
        // hand.
        g.autobet.RunErrorCode = 0;
        int position = 1;
        TakeActionSetVar(code, tk::Number, value, replace, position);
        return g.autobet.RunErrorCode;
    };
    // The rate must be above 0 and at most 36000000. The smallest fraction passes, 0 does not, and
    // the upper limit itself is still allowed.
    EXPECT_EQ(set(3603, 0.0001), 0);
    EXPECT_EQ(set(3603, 36000000), 0);
    EXPECT_EQ(g.config.RollsPerHour, 36000000);
    EXPECT_EQ(set(3603, 0), 900);
    EXPECT_EQ(set(3603, 36000001), 900);
    EXPECT_EQ(set(3603, 5, 0), 0);  // "add 5 to" sets it to 5
    EXPECT_EQ(g.config.RollsPerHour, 5);
    const std::pair<const char*, int> cases[] = {
        {"rng = 8.4", 0}, {"rng = 8.5", 910}, {"rng = 0.2", 910}, {"comp rate = -0.1", 912}, {"bankroll = 500", 0},
        {"rolls per hour = 250", 0}, {"rolls per hour = 0", 900},
    };
    for (const auto& [line, error] : cases) {
        Run({line});
        EXPECT_EQ(g.autobet.RunErrorCode, error) << line;
    }
    // 8.4 was rounded to 8 and stored as 7, since scripts count the generators from 1. The refused
    // 8.5 and 0.2 after it did not disturb that.
    EXPECT_EQ(g.dice.RngChoice, 7);
    EXPECT_EQ(g.config.RollsPerHour, 250);
    Run({"comp rate = 0.35"});
    // Scripts write the rate as a fraction and the setting holds hundredths, so 0.35 becomes 35.
    EXPECT_EQ(g.config.CompRate, 35);
    EXPECT_EQ(g.players.Bankroll[1], 500);
    EXPECT_EQ(g.players.BankrollLastLogged[1], 1000);  // the next roll logs the change
    // One counted event here is enough to lock the bankroll: the same kind of statement that
    // worked above is now refused with 870.
    g.dice.RollEventCounts[18] = 1;
    Run({"bankroll = 700"});
    EXPECT_EQ(g.autobet.RunErrorCode, 870);
    g.dice.RngChoice = 2;
    const int32_t seed = g.dice.LastSeed;
    Run({"seed = 1000000"});
    EXPECT_EQ(g.autobet.RunErrorCode, 905);
    EXPECT_EQ(g.dice.LastSeed, seed);
}

TEST_F(ActionsTest, ATargetOfAllPlayersIsATrappedFault) {
    Run({"all players cs1 = 3"});
    // Code 10000 marks a fault caught while the script ran, as opposed to a refusal with its own
    // code. The error text is checked too, because it names the procedure that failed.
    EXPECT_EQ(g.autobet.RunErrorCode, 10000);
    EXPECT_NE(g.core.LastErrorText.find("occurred at: Auto-bet TakeActionSetVar"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(ActionsTest, AFailedTargetDoesNotStopTheTargetsAfterIt) {
    Run({"bet 4 on player5 cs1, cs2"});
    // The code of the first target is still there although the second one succeeded, so a script
    // cannot lose an error to a later target.
    EXPECT_EQ(g.autobet.RunErrorCode, 852);
    EXPECT_EQ(Cs(1, 5), 0);
    EXPECT_EQ(Cs(2), 4);
}

}  // namespace
