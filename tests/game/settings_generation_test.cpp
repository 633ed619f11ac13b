// The settings generation: every write of a setting moves it, the play's
// own writes and every read leave it, and a Hyper-Drive run under unchanged
// settings writes none (so what is derived from them is worked out once).
#include <gtest/gtest.h>

#include <utility>

#include "autoplay/AutoRoll.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/BetGate.h"
#include "game/BetLimits.h"
#include "game/HandlingChoices.h"
#include "game/Payoffs.h"
#include "game/RollStats.h"
#include "support/FakePorts.h"

namespace {

using Step = void (*)();

// One write of each kind of setting the gate's tables and its guard follow.
constexpr Step kWrites[] = {
    [] { g.bets.MaxPlacardBet = 500; },
    [] { g.bets.MinPlacardPropBet += 1; },
    [] { g.bets.OddsAllowed68 = 3; },
    [] { g.bets.OddsCalcMethod = 2; },
    [] { g.bets.RoundLayVig = 1; },
    [] { g.bets.BuyVigAllBets = kOff; },
    [] { g.bets.Denominations[1] = 5; },
    [] { g.bets.Payoffs[33].Amount = 8; },
    [] { g.bets.Payoffs[52] = PayoffEntry{0, 8, -1, 1}; },
    [] { g.bets.FieldPayoffs[1].Base = 2; },
    [] { g.bets.SevenPoint7Payoffs[2].Amount = 4; },
    [] { g.bets.FirePayoffs[6].Amount -= 1; },
    [] { g.bets.Payoffs[60].Write().Base = 2; },
    [] { g.bets.MaxOddsBet.Write() = 20; },
    [] { g.autoplay.AutoAdjustBetAmounts[3] = 1; },
    [] { g.autoplay.DontBias[2] = 2; },
    [] { g.players.AllowNegBankroll[0] = kOn; },
    [] {
        BetState copy = g.bets;
        g.bets = copy;  // a whole table of settings put back
    },
};

// The play's own writes, and reads through writable paths.
constexpr Step kNoWrites[] = {
    [] { g.bets.Payoffs[0].Amount = 3; },  // the working entry of the bet being paid
    [] {
        g.dice.Point = 6;
        SetLineOddsPayoffs();  // the line odds' copies of the point's odds
    },
    [] { g.bets.Payoffs[47].Write().Unit = 2; },
    [] {
        volatile int64_t sink = g.bets.MaxPlacardBet.Raw() + g.bets.Denominations[1].Raw() +
                                g.bets.Payoffs[33].Amount.Raw() + g.autoplay.PlaceBias[1];
        const PayoffEntry& e = g.bets.FieldPayoffs[4];
        sink = sink + e.Base.Raw();
    },
    [] {
        g.players.PlayerNames[1] = "Ann";
        g.players.Bankroll[1] = 1000;
        MaxBetAllowed(1, 33);
        g.core.MsgInputValue = 12;
        PlaceBet(1, 33);
        RecheckBet(1, 33);
    },
};

TEST(SettingsGeneration, EveryWriteOfASettingMovesItAndNothingElseDoes) {
    FakePorts fp;
    for (size_t i = 0; i < std::size(kWrites); ++i) {
        SetDefaultSettings();
        const uint64_t before = SettingsGeneration::Now();
        kWrites[i]();
        EXPECT_NE(SettingsGeneration::Now(), before) << "write " << i;
    }
    for (size_t i = 0; i < std::size(kNoWrites); ++i) {
        SetDefaultSettings();
        const uint64_t before = SettingsGeneration::Now();
        kNoWrites[i]();
        EXPECT_EQ(SettingsGeneration::Now(), before) << "step " << i;
    }
}

// A limit follows a write of the setting it comes from, through the table
// derived from the settings.
TEST(SettingsGeneration, TheLimitsFollowEachWrite) {
    FakePorts fp;
    SetDefaultSettings();
    EXPECT_EQ(MaxBetAllowed(1, 33), 1000);
    g.bets.MaxPlacardBet = 700;
    EXPECT_EQ(MaxBetAllowed(1, 33), 700);
    EXPECT_EQ(MaxBetAllowed(1, 53), 333);  // Hard 6 at 9 to 1 under a 3000 payoff limit
    g.bets.Payoffs[53].Amount = 29;
    EXPECT_EQ(MaxBetAllowed(1, 53), 103);
    g.bets.Denominations[1] = 5;
    EXPECT_EQ(MaxBetAllowed(1, 53), 100);
    g.bets.MaxFireBet = 12;
    EXPECT_EQ(MaxBetAllowed(1, 91), 10);
}

// Hyper-Drive rolls of a table of Same Bet players with full odds write no
// setting: the tables derived from them stand for the whole run.
TEST(SettingsGeneration, AHyperDriveRunWritesNoSetting) {
    FakePorts fp;
    SetDefaultSettings();
    g.autoplay.Throttle = 0;
    g.autoplay.AutoStopRolls = 300;
    g.core.NoticeFlags = 0;
    for (int seat = 1; seat <= 3; ++seat) {
        g.players.PlayerNames[size_t(seat)] = "P" + std::to_string(seat);
        g.players.Bankroll[size_t(seat)] = 1'000'000;
        g.autoplay.HandleWinningBets[size_t(seat)] = g.autoplay.HandleLosingBets[size_t(seat)] = 2;  // Same Bet
        g.autoplay.AutoTakeFullOdds[size_t(seat)] = g.autoplay.AutoLayFullOdds[size_t(seat)] = kOn;
    }
    g.players.PlayerCount = 3;
    g.players.Shooter = g.players.HandStarter = 1;
    for (int seat = 1; seat <= 3; ++seat)
        for (const auto& [bet, amount] : {std::pair{43, 10}, {46, 10}, {33, 12}, {49, 5}, {52, 5}, {36, 10}}) {
            g.core.MsgInputValue = amount;
            PlaceBet(seat, bet);
        }
    const uint64_t before = SettingsGeneration::Now();
    ToggleAutoRoll();
    EXPECT_EQ(SessionRollCount(), 300);
    EXPECT_EQ(SettingsGeneration::Now(), before);
}

}  // namespace
