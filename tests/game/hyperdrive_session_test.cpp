// The gate's short ways (the quiet re-checks, removals and raises, the kept
// "same bet" choices, the take-downs of decided bets in Hyper-Drive) must
// end a session exactly as the full gate ends it. A long Hyper-Drive
// session from a fixed seed is played both ways and its results compared.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Globals.h"
#include "game/BetGate.h"
#include "game/Rng.h"
#include "game/RollDice.h"
#include "support/FakePorts.h"
#include "support/FreshChoices.h"

namespace {

void BetUpTo(int seat, int bet, Money amount) {
    const Money now = std::as_const(g.bets.BetAmount)[size_t(BS(bet, seat))];
    if (now >= amount) return;
    g.core.MsgInputValue = amount - now;
    PlaceBet(seat, bet);
}

// What a session leaves: bankrolls, bets, working states, streaks, log lines.
struct SessionEnd {
    PerSpanSeat<Money> bankroll;
    PerSeat<Money> totalUp;
    PerSeatBet<Money> amounts;
    PerSeatBet<int32_t> working;
    std::vector<int32_t> streaks;
    std::vector<std::string> log;
    bool operator==(const SessionEnd&) const = default;
};

// Eight seats with line bets and their odds (full odds on some), come bets,
// place bets, the Field and hardways, every automatic choice on a win or a
// loss, the bets made again before every roll.
SessionEnd PlayHyperDriveSession(bool quiet) {
    FakePorts fp;
    SetDefaultSettings();
    g.core.NoticeFlags = 0;
    g.bets.BetNeededToShoot = 0;
    auto& p = g.players;
    auto& a = g.autoplay;
    for (int seat = 1; seat <= 8; ++seat) {
        p.PlayerNames[size_t(seat)] = "Player " + std::to_string(seat);
        p.Bankroll[size_t(seat)] = p.BankrollLastLogged[size_t(seat)] = seat == 8 ? 300 : 100000;
        ++p.PlayerCount;
        a.HandleWinningBets[size_t(seat)] = 1 + (seat - 1) % 7;
        a.HandleLosingBets[size_t(seat)] = 1 + (seat + 2) % 7;
        a.AutoTakeFullOdds[size_t(seat)] = seat % 3 ? kOn : kOff;
        a.AutoLayFullOdds[size_t(seat)] = seat <= 3 ? kOn : kOff;
        p.AllowNegBankroll[size_t(seat - 1)] = seat == 7 ? kOn : kOff;
    }
    p.Shooter = p.HandStarter = 1;
    // The events log records every kind of event, the bet changes the short ways make included.
    p.RecordEvents = p.RecordRolls = p.RecordBetChanges = p.RecordBetsWon = p.RecordBetsLost = kOn;
    p.RecordCheckStackChanges = p.RecordPassesMisses = p.RecordShooterChanges = p.RecordBankrollChanges = kOn;
    UseFreshStartChoices();
    int32_t fromValue = -1;
    SeedRNG(fromValue);
    a.HyperDriveActive = a.AutoRollActive = kOn;
    SetQuietRechecks(quiet);
    for (int roll = 0; roll < 3000; ++roll) {
        const bool comeOut = g.dice.Point == 0;
        for (int seat = 1; seat <= 8; ++seat) {
            if (comeOut) {
                BetUpTo(seat, 43, 10);
                if (seat <= 3) BetUpTo(seat, 46, 10);
            } else {
                BetUpTo(seat, seat % 2 ? 45 : 48, 10);
            }
            BetUpTo(seat, 33, 12);
            BetUpTo(seat, 34, 12);
            BetUpTo(seat, 49, 5);
            for (int bet = 52; bet <= 55; ++bet) BetUpTo(seat, bet, 5);
        }
        RollDice();
    }
    SetQuietRechecks(true);
    const auto& b = g.bets;
    return {p.Bankroll, b.TotalBetsUp, b.BetAmount.Cells(), b.BetWorkingState.Cells(),
            {b.BetStreaks.begin(), b.BetStreaks.end()}, fp.eventsLog.lines};
}

}  // namespace

TEST(HyperDriveSession, TheGatesShortWaysEndItAsTheFullGateDoes) {
    const SessionEnd quick = PlayHyperDriveSession(true);
    const SessionEnd full = PlayHyperDriveSession(false);
    EXPECT_TRUE(quick.bankroll == full.bankroll);
    EXPECT_TRUE(quick.amounts == full.amounts);
    EXPECT_TRUE(quick.working == full.working);
    EXPECT_TRUE(quick.streaks == full.streaks);
    EXPECT_EQ(quick.log, full.log);
    EXPECT_TRUE(quick == full);
    EXPECT_GT(full.log.size(), 1000u);  // the session decides bets of every kind
}
