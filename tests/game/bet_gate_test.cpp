#include <gtest/gtest.h>

#include <vector>

#include "core/Globals.h"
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
const std::string kAnn = "Ann,\r\r";

using Setup = void (*)();

struct GateCase {
    const char* name;
    int bet;
    int point;
    int amount;       // on the bet before
    int established;  // EstablishedBets
    int request;      // MsgInputValue
    Setup setup;      // extra table state, or nullptr
    int expected;     // amount afterwards
    std::string text; // last message shown, "" for none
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
        g.autoplay.AutoAdjustBetAmounts[kSeat] = 0;
    }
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
    if (c.setup) c.setup();
    Put(c.bet, c.amount, c.established);
    const Money totalBefore = g.bets.TotalBetsUp[kSeat];
    Ask(c.bet, c.request);
    EXPECT_EQ(On(c.bet), c.expected);
    EXPECT_EQ(g.bets.BetChange, Money(c.expected - c.amount));
    EXPECT_EQ(g.bets.TotalBetsUp[kSeat], totalBefore + g.bets.BetChange);
    EXPECT_EQ(g.core.MsgInputValue, c.request);
    if (c.text.empty()) {
        EXPECT_TRUE(fp.messages.shown.empty()) << fp.messages.shown.front().text;
    } else {
        ASSERT_FALSE(fp.messages.shown.empty());
        EXPECT_EQ(fp.messages.shown.back().text, c.text);
        EXPECT_EQ(fp.messages.shown.back().help, c.help);
        EXPECT_EQ(fp.messages.shown.back().title, g.bets.BetName[size_t(c.bet)] + " Bet");
    }
}

const std::string kPutHint = "\r\r(Unless you check \"Allow Put Bets\" on the\rConfiguration screen.)";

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

TEST_F(GateTest, HyperDriveDecidesAlikeInSilence) {
    g.autoplay.HyperDriveActive = kOn;
    g.core.MsgText = "kept";
    g.bets.MinPlacardBet = 5;
    Ask(49, 2);
    EXPECT_EQ(On(49), 5);
    Ask(45, 5);
    EXPECT_EQ(g.bets.BetChange, 0);
    g.players.Bankroll[kSeat] = 3;
    Ask(33, 10);
    EXPECT_EQ(On(33), 0);  // cut to nothing affordable above the minimum
    EXPECT_TRUE(fp.messages.shown.empty());
    EXPECT_EQ(g.core.MsgText, "kept");
}

TEST_F(GateTest, VigUpFrontOnBuyAndLay) {
    Ask(37, 20);
    EXPECT_EQ(On(37), 20);
    EXPECT_EQ(g.bets.TotalBetsUp[kSeat], 21);
    EXPECT_EQ(g.bets.BuyVigUpFront[BuyVigIndex(37, kSeat)], 1);
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].text, "Total vig charge $1");
    EXPECT_EQ(fp.messages.shown[0].title, "Buy 4 Bet");
    EXPECT_EQ(fp.messages.shown[0].help, 225);
    EXPECT_EQ(fp.messages.shown[0].style, 0x40001);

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

    g.bets.BuyVigAllBets = kOff;
    Ask(40, 30);  // Buy 8: 1.50, taken only from a win
    EXPECT_EQ(g.bets.TotalBetsUp[kSeat], 107);
    EXPECT_EQ(g.bets.BuyVigUpFront[BuyVigIndex(40, kSeat)], 1);
    EXPECT_EQ(fp.messages.shown.back().text, "If you win, the vig charge will be $1");
}

TEST_F(GateTest, VigCountsInTheBankrollCheck) {
    g.players.Bankroll[kSeat] = 20;
    Ask(37, 20);  // 20 and its vig of 1 do not fit: 19 and a vig of 1 do
    EXPECT_EQ(On(37), 19);
    EXPECT_EQ(g.bets.TotalBetsUp[kSeat], 20);
}

TEST_F(GateTest, RefusalChangesNothing) {
    Put(37, 20);
    g.bets.BuyVigUpFront[BuyVigIndex(37, kSeat)] = 1;
    g.bets.TotalBetsUp[kSeat] += 1;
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
    g.players.Bankroll[kSeat] = 20;
    Ask(33, 10);  // 22 does not fit; 20 is cut and adjusted to 18
    EXPECT_EQ(On(33), 18);
}

TEST_F(GateTest, CheckStackValues) {
    const Money limit = Money::FromRaw(999999999999999999);
    Ask(101, 500);
    EXPECT_EQ(On(101), 500);
    EXPECT_EQ(g.bets.TotalBetsUp[kSeat], 0);
    EXPECT_TRUE(fp.messages.shown.empty());
    g.core.MsgInputValue = limit;
    PlaceBet(kSeat, 101);
    EXPECT_EQ(On(101), limit);
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].text,
              kAnn + "The maximum CheckStack value is: $99,999,999,999,999.9999\rwhich is being stacked.");
    EXPECT_EQ(fp.messages.shown[0].title, "CheckStack #1");
    g.core.MsgInputValue = -limit;
    PlaceBet(kSeat, 101);
    g.core.MsgInputValue = -limit;
    PlaceBet(kSeat, 101);
    EXPECT_EQ(On(101), -limit);
    Ask(101, -1);
    EXPECT_EQ(On(101), -limit);
    EXPECT_EQ(fp.messages.shown.back().text,
              kAnn + "The minimum CheckStack value is: $-99,999,999,999,999.9999\rwhich is already stacked.");
}

struct CountingScreen final : SecondaryScreen {
    int updates = 0;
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
    RegisterScreen(ScreenId::CheckStacks, nullptr);
    RegisterScreen(ScreenId::BetResults, nullptr);
    EXPECT_EQ(stacks.updates, 1);
    EXPECT_EQ(results.updates, 2);
}

TEST_F(GateTest, OpenBetScreensFollowTheFullOddsAsTheFullGateHasThem) {
    // The full odds raised, taken down and raised again: the first raise is
    // worked out, the later ones may be found kept; in Hyper-Drive nothing
    // is updated.
    const auto updates = [this](bool quiet) {
        SetUp();
        CountingScreen results;
        RegisterScreen(ScreenId::BetResults, &results);
        SetQuietRechecks(quiet);
        g.dice.Point = 6;
        SetLineOddsPayoffs();
        Put(43, 10);
        std::vector<int> counts;
        for (const Flag hyper : {kOff, kOff, kOff, kOn, kOn, kOff}) {
            g.autoplay.HyperDriveActive = hyper;
            const int before = results.updates;
            SetBetToMax(kSeat, 44);
            counts.push_back(results.updates - before);
            counts.push_back(int(On(44).Raw() / 10000));
            Ask(44, -On(44));
        }
        RegisterScreen(ScreenId::BetResults, nullptr);
        SetQuietRechecks(true);
        return counts;
    };
    const std::vector<int> full = updates(false);
    EXPECT_EQ(updates(true), full);
    EXPECT_GT(full[0], 0);
    EXPECT_EQ(full[6], 0);
}

}  // namespace

TEST_F(GateTest, SeatsAndBetsOutsideTheTableChangeNothing) {
    const auto before = g.bets.BetAmount;
    for (auto [seat, bet] : {std::pair{0, 43}, std::pair{9, 43}, std::pair{1, 0}, std::pair{1, 201}}) {
        g.core.MsgInputValue = 5;
        PlaceBet(seat, bet);
        EXPECT_EQ(g.bets.BetChange, Money()) << seat << " " << bet;
    }
    EXPECT_EQ(g.bets.BetAmount, before);
    g.players.Bettor = 0;          // a typed amount with nobody betting
    g.table.EnterBetTag = 43;
    g.table.EnterBetText = "10";
    CommitTypedBet();
    EXPECT_EQ(g.bets.BetAmount, before);
}

namespace {

// Numbers drawn from a fixed seed: pick(n) is one of 0..n-1.
struct Draws {
    uint32_t x;
    uint32_t operator()(uint32_t n) {
        x = x * 1664525u + 1013904223u;
        return (x >> 8) % n;
    }
};

// What a re-check leaves behind, as far as the gate writes it.
struct RecheckResult {
    Money change, minimum, maximum, oddsMultiple, adjustUp, adjustDown, lastBuyVig, lastLayVig;
    Money amount, totalUp, buyVig, layVig, input;
    int32_t working;
    std::string text;
    std::vector<std::string> shown;
    bool operator==(const RecheckResult&) const = default;
};

// A varied table: the bet, its amount against the limits, the flat bet under
// it, a point, established amounts, vig, auto-adjust, bankroll and
// Hyper-Drive all drawn from a fixed seed; the request re-checks the bet,
// takes it all down or raises it (up to "as much as allowed"), or the bet is
// set to its maximum (half of those on an empty bet); or the bet stands at,
// near or away from a maximum asked for once already and is re-checked; or
// the "same bet" choice re-checks it in the decisions of three rolls, before
// the last of which one of its inputs may change, and once more outside them.
enum class Way { Recheck, Removal, Raise, ToMax, KeptRecheck, SameBetTwice };
RecheckResult RecheckFrom(uint32_t seed, bool quiet, Way way = Way::Recheck) {
    FakePorts fp;
    SetDefaultSettings();
    Draws pick{seed * 2654435761u + 12345u};
    static constexpr int kBetsTried[] = {1, 4, 7, 13, 16, 19, 22, 25, 28, 31, 33, 37, 40, 43, 44,
                                         45, 46, 47, 49, 52, 58, 62, 64, 70, 84, 87, 89, 91};
    static constexpr int kAmounts[] = {0, 0, 1, 3, 5, 6, 7, 10, 12, 25, 30, 101, 500, 1000, 20000};
    static constexpr int kPoints[] = {0, 4, 6, 9};
    const int bet = kBetsTried[pick(std::size(kBetsTried))];
    const Money drawn = kAmounts[pick(std::size(kAmounts))];
    const Money amount = way == Way::ToMax && seed % 2 ? Money() : drawn;
    g.players.PlayerNames[kSeat] = "Ann";
    g.dice.Point = kPoints[pick(std::size(kPoints))];
    static constexpr int kMinimums[] = {0, 10, 500};  // 0 keeps the default
    if (const int minimum = kMinimums[pick(std::size(kMinimums))]) g.bets.MinPlacardBet = minimum;
    if (pick(3) == 0) g.bets.MaxPlacardBet = 500;
    if (pick(3) == 0) g.bets.Denominations[1] = 5;
    g.bets.BuyVigAllBets = ToFlag(pick(2));
    g.bets.LayVigAllBets = ToFlag(pick(2));
    g.autoplay.AutoAdjustBetAmounts[kSeat] = int32_t(pick(3));
    g.players.AllowNegBankroll[kSeat - 1] = ToFlag(pick(2));
    g.players.Bankroll[kSeat] = pick(3) == 0 ? 40 : 100000;
    g.autoplay.HyperDriveActive = ToFlag(pick(2));
    g.core.MsgText = pick(2) ? "left over" : "";
    // What an earlier request left in the gate's own states.
    g.bets.LastBuyVig = g.bets.LastLayVig = g.bets.AdjustUp = g.bets.AdjustDown = 3;
    const auto put = [](int on, Money value, Money established) {
        g.bets.BetAmount[size_t(BS(on, kSeat))] = value;
        g.bets.EstablishedBets[size_t(BS(on, kSeat))] = established;
        g.bets.TotalBetsUp[kSeat] += value;
    };
    const int flatBet = bet == 44 || bet == 47 ? bet - 1 : (bet >= 13 && bet <= 18) || (bet >= 25 && bet <= 30) ? bet - 6 : 0;
    if (flatBet && pick(4) != 0) put(flatBet, kAmounts[pick(std::size(kAmounts))], 0);
    const int establishedBy = int(pick(3));  // none, as much, more
    put(bet, amount, establishedBy == 0 ? Money() : establishedBy == 1 ? amount : amount + 5);
    if (IsBuyBet(bet)) g.bets.BuyVigUpFront[BuyVigIndex(bet, kSeat)] = int(pick(2));
    if (IsLayBet(bet)) g.bets.LayVigUpFront[LayVigIndex(bet, kSeat)] = int(pick(2));
    g.bets.BetWorkingState[size_t(BS(bet, kSeat))] = int32_t(pick(4)) - 1;
    if (way == Way::KeptRecheck) {
        const Money maximum = MaxBetAllowed(kSeat, bet);
        const Money check = g.bets.Denominations[1];
        const Money standing[] = {maximum, maximum - check, maximum + check, amount};
        const Money now = std::max(standing[pick(std::size(standing))], Money());
        g.bets.BetAmount[size_t(BS(bet, kSeat))] = now;
        g.bets.TotalBetsUp[kSeat] += now - amount;
    }

    SetQuietRechecks(quiet);
    static constexpr int kRaises[] = {9999999, 5, 7, 20, 495, 1000};
    g.core.MsgInputValue = way == Way::Removal ? -amount
                           : way == Way::Raise ? Money(kRaises[seed % std::size(kRaises)])
                                               : Money();
    if (way == Way::ToMax) {
        SetBetToMax(kSeat, bet);
    } else if (way == Way::SameBetTwice) {
        g.bets.BetInSettlement = bet;
        for (int roll = 0; roll < 2; ++roll) {  // the second finds its limits kept
            const SettlementPass pass;
            ReportBetChange(kSeat);
        }
        const size_t at = size_t(BS(bet, kSeat));
        const Money check = g.bets.Denominations[1];
        const auto change = [&](unsigned which) {
            switch (which) {
                case 0: g.bets.BetAmount[at] += check, g.bets.TotalBetsUp[kSeat] += check; break;
                case 1: if (flatBet) g.bets.BetAmount[size_t(BS(flatBet, kSeat))] += 5; break;
                case 2: g.bets.MaxPlacardBet = 20; break;
                case 3: g.bets.Payoffs[size_t(UnitEntry(bet))].Unit = 7; break;
                case 4: g.dice.Point = g.dice.Point == 6 ? 4 : 6; break;
                case 5: g.players.Bankroll[kSeat] = 0; break;
                case 6: g.autoplay.AutoAdjustBetAmounts[kSeat] = 2 - g.autoplay.AutoAdjustBetAmounts[kSeat]; break;
                case 7: g.bets.MinPlacardBet = g.bets.MinPlacardPropBet = 500; break;
                case 8: g.bets.Payoffs[size_t(bet)].Amount += 1; break;
                case 9: g.bets.EstablishedBets[at] = g.bets.BetAmount[at] + 5; break;
                case 10: g.bets.OddsAllowed68 = 1, g.bets.OddsAllowed410 = 1; break;
                default: break;  // nothing changes
            }
        };
        // The line bets follow the point: half of them see it move.
        change(bet >= 43 && bet <= 47 && pick(2) ? 4u : pick(12));
        {
            const SettlementPass pass;
            ReportBetChange(kSeat);
        }
        // A few see a setting change once the decisions are over.
        if (pick(4) == 0) change(pick(2) ? 2u : 10u);
        ReportBetChange(kSeat);  // as the settle dialog makes it, outside the decisions
    } else {
        PlaceBet(kSeat, bet);
    }
    SetQuietRechecks(true);

    const auto& b = g.bets;
    RecheckResult r{b.BetChange, b.BetMinimum, b.BetMaximum, b.OddsMultiple, b.AdjustUp, b.AdjustDown,
                    b.LastBuyVig, b.LastLayVig, b.BetAmount[size_t(BS(bet, kSeat))], b.TotalBetsUp[kSeat],
                    IsBuyBet(bet) ? b.BuyVigUpFront[BuyVigIndex(bet, kSeat)] : Money(),
                    IsLayBet(bet) ? b.LayVigUpFront[LayVigIndex(bet, kSeat)] : Money(), g.core.MsgInputValue,
                    b.BetWorkingState[size_t(BS(bet, kSeat))], g.core.MsgText, {}};
    for (const auto& m : fp.messages.shown) r.shown.push_back(m.title + "|" + m.text);
    return r;
}

// Runs the 1,500 varied tables both ways and checks that the quiet way
// leaves what the full gate leaves; returns the full gate's results, for the
// callers to check that the cases reach every kind of outcome.
std::vector<RecheckResult> BothWaysAgree(Way way) {
    std::vector<RecheckResult> results;
    for (uint32_t seed = 0; seed < 1500; ++seed) {
        const RecheckResult quick = RecheckFrom(seed, true, way);
        const RecheckResult full = RecheckFrom(seed, false, way);
        EXPECT_TRUE(quick == full) << "seed " << seed << ": change " << quick.change.Raw() << " vs "
                                   << full.change.Raw() << ", amount " << quick.amount.Raw() << " vs "
                                   << full.amount.Raw() << ", maximum " << quick.maximum.Raw() << " vs "
                                   << full.maximum.Raw() << ", text '" << quick.text << "' vs '" << full.text << "'";
        if (!(quick == full)) break;
        results.push_back(full);
    }
    return results;
}

}  // namespace

TEST(QuietRecheck, LeavesEveryStateAsTheFullGateDoes) {
    int changed = 0;
    for (const RecheckResult& full : BothWaysAgree(Way::Recheck))
        if (full.change.Raw() != 0 || !full.shown.empty()) ++changed;
    // The cases reach the full gate's changes and notices as well.
    EXPECT_GT(changed, 100);
}

TEST(QuietRemoval, LeavesEveryStateAsTheFullGateDoes) {
    int refusedOrShown = 0, quiet = 0;
    for (const RecheckResult& full : BothWaysAgree(Way::Removal)) {
        if (full.amount.Raw() != 0 || !full.shown.empty()) ++refusedOrShown;
        else if (full.change.Raw() != 0) ++quiet;
    }
    // The cases reach both the bets taken down quietly and those the full
    // gate keeps up or speaks about.
    EXPECT_GT(refusedOrShown, 50);
    EXPECT_GT(quiet, 300);
}

TEST(QuietRaise, LeavesEveryStateAsTheFullGateDoes) {
    int heldOrShown = 0, raised = 0;
    for (const RecheckResult& full : BothWaysAgree(Way::Raise)) {
        if (full.change.Raw() == 0 || !full.shown.empty()) ++heldOrShown;
        else ++raised;
    }
    // The cases reach both the raises made quietly and those the full gate
    // holds back or speaks about.
    EXPECT_GT(heldOrShown, 100);
    EXPECT_GT(raised, 300);
}

TEST(QuietRecheckAndRaise, SetBetToMaxLeavesEveryStateAsTheFullGateDoes) {
    int held = 0, raised = 0;
    for (const RecheckResult& full : BothWaysAgree(Way::ToMax)) (full.amount.Raw() == 0 ? held : raised)++;
    // The cases reach both the bets raised to their maximum and those the
    // full gate leaves empty.
    EXPECT_GT(held, 100);
    EXPECT_GT(raised, 300);
}

namespace {

// Runs `way` against the full gate; the cases reach bets that stand as
// they were as well as bets the gate changes or gives a notice for.
void ExpectStandingAndChangedCases(Way way) {
    int stood = 0, changedOrShown = 0;
    for (const RecheckResult& full : BothWaysAgree(way))
        (full.change.Raw() == 0 && full.shown.empty() ? stood : changedOrShown)++;
    EXPECT_GT(stood, 500);
    EXPECT_GT(changedOrShown, 100);
}

}  // namespace

TEST(QuietRecheck, FindingItsLimitsKeptLeavesEveryStateAsTheFullGateDoes) {
    ExpectStandingAndChangedCases(Way::KeptRecheck);
}

TEST(KeptRecheck, SameBetOnLaterRollsLeavesEveryStateAsTheFullGateDoes) {
    ExpectStandingAndChangedCases(Way::SameBetTwice);
}

TEST(KeptRecheck, AnEmptyBetOutsideTheDecisionsIsWorkedOutAsTheFullGateDoes) {
    // Every seat and bet, whether or not an earlier re-check of it was kept;
    // the full gate's own re-check of the bet is the reference.
    const auto sameBet = [](int seat, int bet, bool quiet) {
        FakePorts fp;
        SetDefaultSettings();
        g.bets.BetWorkingState[size_t(BS(bet, seat))] = kOn;
        g.bets.BetInSettlement = bet;
        SetQuietRechecks(quiet);
        if (quiet) ReportBetChange(seat);
        else RecheckBet(seat, bet);
        SetQuietRechecks(true);
        const auto& b = g.bets;
        return std::tuple(b.BetChange, b.BetMinimum, b.BetMaximum, b.BetWorkingState[size_t(BS(bet, seat))]);
    };
    for (int seat = 1; seat <= 8; ++seat)
        for (int bet = 1; bet <= kLastBet; ++bet) {
            ASSERT_EQ(sameBet(seat, bet, true), sameBet(seat, bet, false)) << seat << " " << bet;
        }
}

namespace {

// What the gate leaves for its callers to read, with every bet of the table.
struct GateStates {
    Money change, minimum, maximum, oddsMultiple, adjustUp, adjustDown, lastBuyVig, lastLayVig, input;
    PerSeat<Money> totalUp;
    std::string text;
    std::vector<std::string> shown;
    bool operator==(const GateStates&) const = default;
};
GateStates StatesNow(const FakePorts& fp) {
    const auto& b = g.bets;
    GateStates s{b.BetChange, b.BetMinimum, b.BetMaximum, b.OddsMultiple, b.AdjustUp, b.AdjustDown,
                 b.LastBuyVig, b.LastLayVig, g.core.MsgInputValue, b.TotalBetsUp, g.core.MsgText, {}};
    for (const auto& m : fp.messages.shown) s.shown.push_back(m.title + "|" + m.text);
    return s;
}

// Three rolls' decisions of a table of bets of every kind the "same bet"
// keeps (flat, odds, line, come, propositions, buys) on three seats that
// differ in auto-adjust and negative bankroll: in each, a drawn run of "same
// bet" choices on drawn bets, between which the gate is asked for a change
// it refuses (its states then stand as they were), a raise or a re-check of
// another bet, or a bet is found moved since the last roll; Hyper-Drive may
// start or stop between rolls. Every state the
// gate leaves is taken where its callers read them: after each of those
// requests and at the end of each roll.
std::vector<GateStates> SameBetsAmongRequests(uint32_t seed, bool quiet) {
    FakePorts fp;
    SetDefaultSettings();
    Draws pick{seed * 2654435761u + 7u};
    g.autoplay.HyperDriveActive = ToFlag(pick(2));
    g.dice.Point = 6;
    g.autoplay.AutoAdjustBetAmounts[1] = 1;
    g.autoplay.AutoAdjustBetAmounts[2] = 0;
    g.autoplay.AutoAdjustBetAmounts[3] = int32_t(pick(2));
    g.players.AllowNegBankroll[1] = kOn;  // seat 2
    struct Held { int seat, bet, amount; };
    static constexpr Held kTable[] = {
        {1, 33, 12}, {1, 52, 5},  {1, 19, 10}, {1, 25, 20}, {1, 49, 5},  {2, 34, 12}, {2, 43, 10},
        {2, 44, 20}, {2, 55, 5},  {2, 37, 20}, {3, 46, 10}, {3, 47, 24}, {3, 22, 10}, {3, 28, 20},
    };
    for (int seat = 1; seat <= 3; ++seat) {
        g.players.PlayerNames[size_t(seat)] = "P" + std::to_string(seat);
        g.players.Bankroll[size_t(seat)] = 100000;
    }
    for (const Held& h : kTable) {
        const size_t at = size_t(BS(h.bet, h.seat));
        g.bets.BetAmount[at] = g.bets.PrevBetAmount[at] = g.bets.EstablishedBets[at] = h.amount;
        g.bets.TotalBetsUp[size_t(h.seat)] += h.amount;
        g.bets.BetWorkingState[at] = kOn;
    }
    SetQuietRechecks(quiet);
    std::vector<GateStates> states;
    const auto ask = [](int seat, int bet, Money change) {
        g.core.MsgInputValue = change;
        PlaceBet(seat, bet);
    };
    for (int roll = 0; roll < 3; ++roll) {
        // Between rolls Hyper-Drive may start or stop, and a note be left.
        if (roll > 0 && pick(3) == 0) g.autoplay.HyperDriveActive = ToFlag(!g.autoplay.HyperDriveActive);
        if (pick(2)) g.core.MsgText = "left over";
        {
            const SettlementPass pass;
            for (int step = 0; step < 10; ++step) {
                const Held& h = kTable[pick(std::size(kTable))];
                switch (pick(8)) {
                    case 0: ask(3, 44, 10), states.push_back(StatesNow(fp)); break;  // no flat bet: refused
                    case 1: ask(3, 46, 5), states.push_back(StatesNow(fp)); break;   // on a point: held
                    case 2: ask(1, 34, 12), states.push_back(StatesNow(fp)); break;  // raised, adjusted
                    case 3: RecheckBet(2, 53), states.push_back(StatesNow(fp)); break;  // empty, re-checked
                    case 4: g.bets.PrevBetAmount[size_t(BS(h.bet, h.seat))] += 1; break;  // moved: reported
                    default: break;
                }
                g.bets.BetInSettlement = h.bet;
                ReportBetChange(h.seat);
            }
        }
        states.push_back(StatesNow(fp));
    }
    SetQuietRechecks(true);
    return states;
}

// Both ways' states, one by one.
void StatesAlike(uint32_t seed, const std::vector<GateStates>& quick, const std::vector<GateStates>& full) {
    ASSERT_EQ(quick.size(), full.size());
    for (size_t i = 0; i < quick.size(); ++i)
        ASSERT_TRUE(quick[i] == full[i]) << "seed " << seed << ", state " << i << ": maximum "
                                         << quick[i].maximum.Raw() << " vs " << full[i].maximum.Raw()
                                         << ", multiple " << quick[i].oddsMultiple.Raw() << " vs "
                                         << full[i].oddsMultiple.Raw();
}

}  // namespace

TEST(KeptRecheck, SameBetsOfManyBetsInOnePassLeaveWhatTheFullGateLeaves) {
    int reported = 0;
    for (uint32_t seed = 0; seed < 300; ++seed) {
        const std::vector<GateStates> quick = SameBetsAmongRequests(seed, true);
        const std::vector<GateStates> full = SameBetsAmongRequests(seed, false);
        StatesAlike(seed, quick, full);
        if (::testing::Test::HasFatalFailure()) return;
        reported += !full.back().shown.empty();
    }
    EXPECT_GT(reported, 50);  // the cases reach the reports of moved bets
}

namespace {

// The decisions of a roll on a table of flat bets with odds of every kind on
// three seats (one allowed a negative bankroll, one short of bankroll at
// times, auto-adjust drawn), under drawn odds settings, checks and payoffs, mostly in
// Hyper-Drive, over three rolls: on each seat's pair of bets in turn, the
// odds taken down, the flat bet lost (its amount taken straight, as the
// settlement takes it), the point moved, "same bet" choices (found kept on
// later rolls), a gate request. The states the gate leaves are taken
// after each request and at the end of each roll, whether a bet is left
// unable to stay after each take-down, and every amount and working state at
// the end.
std::vector<GateStates> TakeDownsAmongRequests(uint32_t seed, bool quiet, std::vector<Money>& amounts) {
    FakePorts fp;
    SetDefaultSettings();
    Draws pick{seed * 2246822519u + 11u};
    auto& b = g.bets;
    g.autoplay.HyperDriveActive = ToFlag(pick(6) != 0);
    static constexpr int kPoints[] = {0, 0, 4, 5, 6, 8, 9, 10};
    g.dice.Point = kPoints[pick(std::size(kPoints))];
    if (pick(3) == 0) b.Denominations[1] = 5;
    b.OddsCalcMethod = int32_t(pick(6));
    if (pick(3) == 0) b.MaxOddsBet = 25;
    if (pick(2)) b.OddsAllowed410 = 2, b.OddsAllowed59 = Money::FromRaw(25000), b.OddsAllowed68 = 5;
    if (pick(6) == 0) b.Payoffs[44].Base = 0;  // no payoff: the table maximum stands
    // What earlier requests left in the gate's own states.
    b.OddsMultiple = int(pick(4));
    b.LastBuyVig = b.LastLayVig = b.AdjustUp = b.AdjustDown = 3;
    b.BuyVigAllBets = kOn;
    g.players.AllowNegBankroll[1] = kOn;  // seat 2
    for (int seat = 1; seat <= 3; ++seat) g.autoplay.AutoAdjustBetAmounts[size_t(seat)] = int32_t(pick(2));
    struct Pair { int flat, odds; };
    static constexpr Pair kPairs[] = {{43, 44}, {46, 47}, {20, 26}, {23, 29}, {8, 14}, {11, 17}};
    static constexpr int kOdds[] = {0, 5, 10, 12, 20, 25, 30, 50};
    for (int seat = 1; seat <= 3; ++seat) {
        g.players.PlayerNames[size_t(seat)] = "P" + std::to_string(seat);
        g.players.Bankroll[size_t(seat)] = seat == 3 && pick(2) ? 30 : 100000;
        for (const Pair& p : kPairs) {
            const Money flat = pick(5) ? 10 : 0, odds = kOdds[pick(std::size(kOdds))];
            for (const auto& [bet, amount] : {std::pair{p.flat, flat}, std::pair{p.odds, odds}}) {
                const size_t at = size_t(BS(bet, seat));
                b.BetAmount[at] = b.PrevBetAmount[at] = b.EstablishedBets[at] = amount;
                b.TotalBetsUp[size_t(seat)] += amount;
                b.BetWorkingState[at] = int32_t(pick(3));
            }
        }
    }
    SetQuietRechecks(quiet);
    std::vector<GateStates> states;
    // One seat's pair of bets in the decisions, as the settlement reaches them.
    const auto step = [&](int seat, const Pair& p) {
        const auto sameBet = [&](int bet) {
            b.BetInSettlement = bet;
            ReportBetChange(seat);
        };
        const auto loseFlat = [&] {  // its amount taken as the settlement takes a lost bet's
            const size_t flatAt = size_t(BS(p.flat, seat));
            b.TotalBetsUp[size_t(seat)] -= b.BetAmount[flatAt];
            b.BetAmount[flatAt] = Money();
        };
        switch (pick(8)) {
            case 0: case 1:  // after the flat bet's choice, or another odds bet's
                if (pick(2)) sameBet(pick(2) ? p.flat : kPairs[pick(std::size(kPairs))].odds);
                b.BetInSettlement = p.odds;
                b.BetCannotStay = kOn;
                TakeBetDown(seat);
                amounts.push_back(Money::FromRaw(b.BetCannotStay));
                if (pick(2)) loseFlat();
                break;
            case 2: loseFlat(); break;
            case 3: g.dice.Point = kPoints[pick(std::size(kPoints))]; break;
            case 4: case 5: sameBet(p.flat), sameBet(p.odds); break;
            case 6: sameBet(p.odds); break;
            default:  // the odds raised or re-checked, or a Buy bet made (its vig worked out)
                g.core.MsgInputValue = pick(2) ? Money(20) : Money();
                PlaceBet(seat, pick(2) ? p.odds : 37);
                states.push_back(StatesNow(fp));
                break;
        }
    };
    for (int roll = 0; roll < 3; ++roll) {
        {
            const SettlementPass pass;
            for (const Pair& p : kPairs)
                for (int seat = 1; seat <= 3; ++seat) step(seat, p);
        }
        states.push_back(StatesNow(fp));
    }
    SetQuietRechecks(true);
    for (int seat = 1; seat <= 3; ++seat)
        for (const Pair& p : kPairs)
            for (const int bet : {p.flat, p.odds}) {
                amounts.push_back(b.BetAmount[size_t(BS(bet, seat))]);
                amounts.push_back(Money::FromRaw(b.BetWorkingState[size_t(BS(bet, seat))]));
            }
    return states;
}

}  // namespace

TEST(QuietRemoval, OddsTakenDownInTheDecisionsLeaveWhatTheFullGateLeaves) {
    for (uint32_t seed = 0; seed < 1000; ++seed) {
        std::vector<Money> quickAmounts, fullAmounts;
        const std::vector<GateStates> quick = TakeDownsAmongRequests(seed, true, quickAmounts);
        const std::vector<GateStates> full = TakeDownsAmongRequests(seed, false, fullAmounts);
        StatesAlike(seed, quick, full);
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_EQ(quickAmounts, fullAmounts) << "seed " << seed;
    }
}
