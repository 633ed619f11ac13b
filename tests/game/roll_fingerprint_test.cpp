// A long session from a fixed seed must end exactly as it always has: the
// bankrolls, the bets on the table, every statistic the roll keeps and every
// line of the events log. Work that makes the roll faster must change none of
// its results; this pins them down.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/BetGate.h"
#include "game/Rng.h"
#include "game/RollDice.h"
#include "game/RollStats.h"
#include "support/FakePorts.h"
#include "support/Fingerprint.h"
#include "support/FreshChoices.h"

namespace {

constexpr int kPassLine = 43, kCome = 45, kDontPass = 46, kField = 49, kPlace6 = 33, kPlace8 = 34;

void BetUpTo(int seat, int bet, Money amount) {
    const Money now = g.bets.BetAmount[size_t(BS(bet, seat))];
    if (now >= amount) return;
    g.core.MsgInputValue = amount - now;
    PlaceBet(seat, bet);
}

// Between rolls each seat puts back the bets the last roll took down.
void RemakeBets() {
    const bool comeOut = g.dice.Point == 0;
    for (int seat = 1; seat <= 8; ++seat) {
        if (comeOut) {
            BetUpTo(seat, kPassLine, 10);
            if (seat <= 2) BetUpTo(seat, kDontPass, 10);
        } else if (seat % 2) {
            BetUpTo(seat, kCome, 10);
        }
        BetUpTo(seat, kPlace6, 12);
        BetUpTo(seat, kPlace8, 12);
        BetUpTo(seat, kField, 5);
        for (int bet = 52; bet <= 55; ++bet) BetUpTo(seat, bet, 5);
        if (seat == 5) BetUpTo(seat, 37 + seat % 6, 25);  // a Buy bet
        if (seat == 6) BetUpTo(seat, 1 + seat % 6, 40);   // a Lay bet
        if (seat >= 7) BetUpTo(seat, 56 + seat, 1);       // one-roll propositions
    }
}

TEST(RollFingerprint, ALongMixedSessionEndsAsItAlwaysHas) {
    FakePorts fp;
    SetDefaultSettings();
    g.core.NoticeFlags = 0;
    g.bets.BetNeededToShoot = 0;
    g.bets.AllowPutBets = kOn;
    auto& p = g.players;
    auto& a = g.autoplay;
    for (int seat = 1; seat <= 8; ++seat) {
        p.PlayerNames[size_t(seat)] = "Player " + std::to_string(seat);
        p.Bankroll[size_t(seat)] = p.BankrollLastLogged[size_t(seat)] = 100000;
        ++p.PlayerCount;
        a.HandleWinningBets[size_t(seat)] = 1 + (seat - 1) % 7;  // every automatic choice
        a.HandleLosingBets[size_t(seat)] = 1 + (seat + 2) % 7;
        a.AutoTakeFullOdds[size_t(seat)] = seat % 2 ? kOn : kOff;
        a.AutoLayFullOdds[size_t(seat)] = seat <= 2 ? kOn : kOff;
        a.AutoDownPlaceBets[size_t(seat)] = seat == 4 ? kOn : kOff;
    }
    p.Shooter = p.HandStarter = 1;
    p.RecordEvents = p.RecordRolls = p.RecordBetChanges = p.RecordBetsWon = p.RecordBetsLost = kOn;
    p.RecordCheckStackChanges = p.RecordPassesMisses = p.RecordShooterChanges = p.RecordBankrollChanges = kOn;
    UseFreshStartChoices();
    g.core.MsgInputValue = 424242;
    int32_t fromValue = -1;
    SeedRNG(fromValue);

    for (int roll = 0; roll < 6000; ++roll) {
        RemakeBets();
        RollDice();
        ASSERT_EQ(g.dice.RollInProgress, kOff);
    }
    ASSERT_EQ(SessionRollCount(), 6000);

    Fingerprint f;
    f.Table(p.Bankroll);
    f.Table(p.BankrollHigh);
    f.Table(p.BankrollLow);
    f.Table(g.bets.BetAmount);
    f.Table(g.bets.TotalBetsUp);
    f.Table(g.bets.BetStreaks);
    f.ResultTable(g.stats.BetsDecidedStats);
    f.ResultTable(g.stats.BetsWonStats);
    f.ResultTable(g.stats.BetsLostStats);
    f.Table(g.stats.ComePointResults);
    f.Table(g.dice.RollEventCounts);
    f.Table(g.dice.ComeOutResults);
    f.Table(g.dice.EventGapCounts);
    for (const std::string& line : fp.eventsLog.lines) f.Text(line);
    EXPECT_EQ(fp.eventsLog.lines.size(), 312868u);
    EXPECT_EQ(f.h, 10456148294589396694u);
}

}  // namespace
