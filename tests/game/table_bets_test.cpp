#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/AdjustBet.h"
#include "game/BetGate.h"
#include "game/Payoffs.h"
#include "game/TableBets.h"
#include "game/Vig.h"
#include "support/FakePorts.h"

namespace {

constexpr int kSeat = 2;

// What the gate leaves of a change of the seat's bet: its states, the
// request, the note and the notices shown.
struct GateState {
    Money change, minimum, maximum, multiple, up, down, buyVig, layVig, amount, total, input;
    int32_t working;
    std::string text;
    size_t shown;
    bool operator==(const GateState&) const = default;
    static GateState Of(int bet, const FakePorts& fp) {
        const auto& b = g.bets;
        const size_t at = size_t(BS(bet, kSeat));
        return GateState{b.BetChange, b.BetMinimum, b.BetMaximum, b.OddsMultiple, b.AdjustUp, b.AdjustDown,
                         b.LastBuyVig, b.LastLayVig, b.BetAmount[at], b.TotalBetsUp[kSeat], g.core.MsgInputValue,
                         b.BetWorkingState[at], g.core.MsgText, fp.messages.shown.size()};
    }
};

class TableBetsTest : public ::testing::Test {
protected:
    FakePorts fp;
    void SetUp() override {
        SetDefaultSettings();
        g.players.PlayerNames[kSeat] = "Bo";
        g.players.Bankroll[kSeat] = 5000;
        g.autoplay.AutoAdjustBetAmounts[kSeat] = 0;
    }
    static Money On(int bet) { return g.bets.BetAmount[size_t(BS(bet, kSeat))]; }
    static void Place(int bet, Money change) {
        g.core.MsgInputValue = change;
        PlaceBetAt(kSeat, bet, 100, 100);
    }
};

TEST_F(TableBetsTest, OddsFollowTheFlatBet) {
    g.dice.Point = 4;
    SetLineOddsPayoffs();
    g.autoplay.AutoTakeFullOdds[kSeat] = kOn;
    Place(43, 10);
    EXPECT_EQ(On(44), 20);
    // Without full odds, odds above the new maximum come down with the flat bet.
    g.autoplay.AutoTakeFullOdds[kSeat] = kOff;
    g.dice.Point = 0;
    Place(43, -5);
    g.dice.Point = 4;
    Place(43, 0);
    EXPECT_EQ(On(43), 5);
    EXPECT_EQ(On(44), 10);
    // A Don't Pass taken down takes its odds down: the gate refuses odds without it.
    g.dice.Point = 0;
    Place(46, 10);
    g.dice.Point = 4;
    g.core.MsgInputValue = 20;
    PlaceBet(kSeat, 47);
    ASSERT_EQ(On(47), 20);
    Place(46, -10);
    EXPECT_EQ(On(47), 0);
    EXPECT_EQ(g.table.LayoutClickMode, 0);
    EXPECT_EQ(g.files.GameModified, kOn);
}

TEST_F(TableBetsTest, ChipSoundOnlyForAChange) {
    g.dice.CheckSounds = {"2", "a.chp", "b.chp"};
    g.dice.CheckSound = 2;
    g.core.AppFolder = "/app/";
    Place(49, 5);
    ASSERT_EQ(fp.sound.played.size(), 1u);
    EXPECT_EQ(fp.sound.played[0].path, "/app/b.chp");
    EXPECT_FALSE(fp.sound.played[0].synchronous);
    Place(45, 5);  // refused on the come-out
    g.autobet.AutoBetRunning = kOn;
    Place(49, 5);
    g.autobet.AutoBetRunning = kOff;
    g.autoplay.HyperDriveActive = kOn;
    Place(49, 5);
    EXPECT_EQ(fp.sound.played.size(), 1u);
}

TEST_F(TableBetsTest, LooseChecksOrArrangedStacks) {
    g.table.AutoArrangeChips = kOff;
    g.bets.SelectedCheck = 2;
    Place(49, 5);  // a plain drop lies where it fell
    ASSERT_EQ(g.table.LooseChips.size(), 1u);
    EXPECT_EQ(g.table.LooseChips[0].x, 100);
    EXPECT_EQ(g.table.ArrangeChipsOnce, kOff);
    g.core.MsgInputValue = 3;
    PlaceBetAt(kSeat, 1, 100, 100);  // a Lay bet is always stacked: three 1-checks
    int lay = 0;
    for (const auto& c : g.table.LooseChips) lay += c.bet == 1 && c.seat == kSeat;
    EXPECT_EQ(lay, 3);
}

TEST_F(TableBetsTest, SetBetToMaxAndFullOdds) {
    g.dice.Point = 6;
    SetLineOddsPayoffs();
    g.bets.OddsCalcMethod = 1;  // no push
    g.core.MsgInputValue = 10;
    g.bets.EstablishedBets[size_t(BS(43, kSeat))] = 10;
    g.bets.BetAmount[size_t(BS(43, kSeat))] = 10;
    g.bets.BetAmount[size_t(BS(21, kSeat))] = 20;   // Come 6
    g.bets.BetAmount[size_t(BS(10, kSeat))] = 30;   // Don't Come 6
    g.bets.TotalBetsUp[kSeat] = 60;
    TakeFullOdds(kSeat);
    EXPECT_EQ(On(44), 25);
    EXPECT_EQ(On(27), 50);
    LayFullOdds(kSeat);
    EXPECT_EQ(On(16), 90);  // 2.5 times 30 wins 75, laid at 6 to 5
    EXPECT_TRUE(fp.messages.shown.empty());
    EXPECT_EQ(g.core.NoticeFlags, 15);
    SetBetToMax(kSeat, 26);  // no Come 5: stays 0 without a word
    EXPECT_EQ(On(26), 0);
    EXPECT_TRUE(fp.messages.shown.empty());
}

TEST_F(TableBetsTest, SetBetToMaxLeavesWhatTakingDownAndRaisingLeave) {
    // The odds raised to their maximum in one call, and the same bet taken
    // down (an empty one re-checked) and raised through the gate in two:
    // the same bet and gate states, over the odds methods, points, flat
    // bets, both sides, the seat's adjustment and a bet up before or not.
    for (int method = 0; method <= 5; ++method)
        for (int point : {4, 5, 6, 8, 9, 10})
            for (int flat : {5, 10, 15, 35})
                for (auto [flatBet, odds] : {std::pair{43, 44}, std::pair{46, 47}})
                    for (int before : {0, 5}) {
                        SetUp();
                        g.autoplay.AutoAdjustBetAmounts[kSeat] = method % 3;
                        g.bets.OddsCalcMethod = method;
                        g.dice.Point = point;
                        SetLineOddsPayoffs();
                        g.bets.BetAmount[size_t(BS(flatBet, kSeat))] = flat;
                        g.bets.BetAmount[size_t(BS(odds, kSeat))] = before;
                        g.bets.TotalBetsUp[kSeat] = flat + before;
                        const Globals start = g;
                        SetBetToMax(kSeat, odds);
                        const GateState once = GateState::Of(odds, fp);
                        g = start;
                        const int32_t notices = g.core.NoticeFlags;
                        g.core.NoticeFlags = 0;
                        g.core.MsgInputValue = -Money(before);
                        PlaceBet(kSeat, odds);
                        g.core.MsgInputValue = 9999999;
                        PlaceBet(kSeat, odds);
                        g.core.NoticeFlags = notices;
                        EXPECT_EQ(once, GateState::Of(odds, fp))
                            << method << " " << point << " " << flat << " " << odds << " " << before;
                    }
}

TEST_F(TableBetsTest, RecheckPlayerBets) {
    g.bets.BetAmount[size_t(BS(49, kSeat))] = 800;
    g.bets.BetAmount[size_t(BS(33, kSeat))] = 10;
    g.bets.TotalBetsUp[kSeat] = 810;
    g.bets.MaxPlacardBet = 500;
    g.autoplay.AutoAdjustBetAmounts[kSeat] = 1;
    g.autoplay.PlaceBias[kSeat] = 0;
    RecheckPlayerBets(kSeat);
    EXPECT_EQ(On(49), 500);
    EXPECT_EQ(On(33), 12);
    EXPECT_EQ(g.bets.TotalBetsUp[kSeat], 512);
    EXPECT_TRUE(fp.messages.shown.empty());
    EXPECT_EQ(g.core.NoticeFlags, 15);
}

TEST_F(TableBetsTest, BuyingAPlaceBet) {
    g.bets.BetAmount[size_t(BS(34, kSeat))] = 30;  // Place 8, called OFF
    g.bets.BetWorkingState[size_t(BS(34, kSeat))] = -1;
    g.bets.TotalBetsUp[kSeat] = 30;
    g.table.EnterBetTag = 34;
    BuyPlaceBet(kSeat, 34);
    EXPECT_EQ(On(34), 0);
    EXPECT_EQ(On(40), 30);
    EXPECT_EQ(g.bets.BetWorkingState[size_t(BS(40, kSeat))], -1);
    EXPECT_EQ(g.bets.TotalBetsUp[kSeat], 31);  // with the vig up front
    EXPECT_EQ(g.table.EnterBetTag, 40);

    fp.messages.shown.clear();
    g.bets.BetAmount[size_t(BS(49, kSeat))] = 5;
    BuyPlaceBet(kSeat, 49);
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].text, "You may only buy Place bets.");
    EXPECT_EQ(fp.messages.shown[0].title, "Action not allowed");
    EXPECT_EQ(fp.messages.shown[0].help, 225);
    BuyPlaceBet(kSeat, 31);  // an empty Place bet: nothing
    EXPECT_EQ(On(37), 0);
}

TEST_F(TableBetsTest, RemoveBetKeepsAContract) {
    g.dice.Point = 5;
    g.bets.BetAmount[size_t(BS(43, kSeat))] = 10;
    g.bets.EstablishedBets[size_t(BS(43, kSeat))] = 10;
    g.bets.TotalBetsUp[kSeat] = 10;
    RemoveBet(kSeat, 43);
    EXPECT_EQ(On(43), 10);
    g.bets.BetAmount[size_t(BS(49, kSeat))] = 5;
    RemoveBet(kSeat, 49);
    EXPECT_EQ(On(49), 0);
}

TEST_F(TableBetsTest, CommitTypedBet) {
    g.players.Bettor = kSeat;
    g.table.EnterBetTag = 49;
    g.table.EnterBetText = "15";
    CommitTypedBet();
    EXPECT_EQ(On(49), 15);
    EXPECT_EQ(g.bets.TotalBetsUp[kSeat], 15);
    const int layouts = fp.screens.layouts;
    CommitTypedBet();  // the amount it already has: nothing at all
    EXPECT_EQ(fp.screens.layouts, layouts);
    g.table.EnterBetText = "7.5";
    CommitTypedBet();
    EXPECT_EQ(On(49), 8);
    EXPECT_EQ(g.table.EnterBetText, "8");

    // Typing 0 on a Pass Line with a point on brings it back.
    g.dice.Point = 9;
    g.bets.BetAmount[size_t(BS(43, kSeat))] = 10;
    g.bets.EstablishedBets[size_t(BS(43, kSeat))] = 10;
    g.bets.TotalBetsUp[kSeat] += 10;
    g.table.EnterBetTag = 43;
    g.table.EnterBetText = "0";
    CommitTypedBet();
    EXPECT_EQ(On(43), 10);
    EXPECT_EQ(g.bets.TotalBetsUp[kSeat], 18);
    ASSERT_FALSE(fp.messages.shown.empty());
    EXPECT_EQ(fp.messages.shown.back().text,
              "Bo,\r\rYou may not decrease or remove your Pass Line bet \rwhile a point is established.");
    EXPECT_EQ(fp.messages.shown.back().title, "Pass Line Bet");
    EXPECT_EQ(g.table.EnterBetText, "10");
}

// A typed text that is no amount is read as no other amount: the bet and
// the typed text stay, and the notice stays in MsgText as the gate's
// refusals do, so the command that committed it stops.
TEST_F(TableBetsTest, TypedTextThatIsNoAmountKeepsTheBetAndTheText) {
    g.players.Bettor = kSeat;
    g.table.EnterBetTag = 49;
    g.table.EnterBetText = "1,000";
    CommitTypedBet();
    ASSERT_EQ(On(49), 1000);
    for (const char* typed : {"2,5", "1,23", ",5", "0,250", "00,006,006"}) {
        fp.messages.shown.clear();
        g.core.MsgText.clear();
        const int layouts = fp.screens.layouts;
        g.table.EnterBetText = typed;
        CommitTypedBet();
        EXPECT_EQ(On(49), 1000) << typed;
        EXPECT_EQ(g.bets.TotalBetsUp[kSeat], 1000) << typed;
        EXPECT_EQ(g.table.EnterBetText, typed);
        ASSERT_EQ(fp.messages.shown.size(), 1u) << typed;
        EXPECT_EQ(fp.messages.shown[0].title, "Amount Not Accepted");
        EXPECT_EQ(g.core.MsgText, fp.messages.shown[0].text) << typed;
        EXPECT_EQ(fp.screens.layouts, layouts) << "nothing to redraw";
    }
}

TEST_F(TableBetsTest, TypedAmountTheGateTurnsDownKeepsTheOldBet) {
    g.players.Bettor = kSeat;
    g.bets.MinPlacardBet = 10;
    g.bets.BetAmount[size_t(BS(49, kSeat))] = 10;
    g.bets.BetWorkingState[size_t(BS(49, kSeat))] = 2;
    g.bets.TotalBetsUp[kSeat] = 100;
    g.players.Bankroll[kSeat] = 95;  // the rail is short after a loss
    g.table.EnterBetTag = 49;
    g.table.EnterBetText = "20";
    CommitTypedBet();
    EXPECT_EQ(On(49), 10);
    EXPECT_EQ(g.bets.TotalBetsUp[kSeat], 100);
    EXPECT_EQ(g.bets.BetWorkingState[size_t(BS(49, kSeat))], 2);
    EXPECT_EQ(g.table.EnterBetText, "10");
}

}  // namespace
