#include <gtest/gtest.h>

#include <bitset>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/Atm.h"
#include "game/BetGate.h"
#include "game/BetStats.h"
#include "game/CheckStacks.h"
#include "game/Decisions.h"
#include "game/Rng.h"
#include "game/RollDice.h"
#include "game/RollStats.h"
#include "game/Settle.h"
#include "support/FakePorts.h"

namespace {

// Settles through the table's resolver and notes which bets were decided.
struct NotingDecisions final : BetDecisionPort {
    std::bitset<kLastBet + 1> decided;
    void Resolve(int position, int outcome, int bet) override {
        if (g.bets.BetAmount[size_t(BS(bet, SettlingSeat(position)))] != Money()) decided.set(size_t(bet));
        ResolveBet(position, outcome, bet);
    }
    void Move(int seat, int fromBet, int toBet) override { MoveBet(seat, fromBet, toBet); }
};

Money TableBankroll() {
    Money sum;
    for (int seat = 1; seat <= 8; ++seat) sum += g.players.Bankroll[size_t(seat)];
    return sum;
}

// What every decided bet of the session paid, less what it took.
Money SessionNetPayoffs() {
    Money net;
    for (int seat = 1; seat <= 8; ++seat)
        for (int bet = 1; bet <= kLastBet; ++bet)
            net += g.stats.BetsWonStats[BetStatIndex(seat, 2, bet, kStatTotal)] -
                   g.stats.BetsLostStats[BetStatIndex(seat, 2, bet, kStatTotal)];
    return net;
}

// A player at the rail for a long unattended run: no notices, no bet needed to shoot.
void SeatForARun(int seat, Money bankroll) {
    g.core.NoticeFlags = 0;
    g.bets.BetNeededToShoot = 0;
    g.players.PlayerNames[size_t(seat)] = "Player " + std::to_string(seat);
    g.players.Bankroll[size_t(seat)] = g.players.BankrollLastLogged[size_t(seat)] = bankroll;
    ++g.players.PlayerCount;
}

void SeedDice(int32_t seed) {
    g.core.MsgInputValue = seed;
    int32_t flag = -1;
    SeedRNG(flag);
}

TEST(MoneyConservation, AWholeSessionOfEveryBet) {
    FakePorts fp;
    SetDefaultSettings();
    NotingDecisions decisions;
    BetDecisionPort* saved = SetDecisionPort(&decisions);

    const int seats[] = {1, 3, 6, 8};
    const int winning[] = {1, 2, 3, 5};  // a spread of the automatic choices
    const int losing[] = {1, 2, 1, 2};
    for (int i = 0; i < 4; ++i) {
        SeatForARun(seats[i], 2000000);
        g.autoplay.HandleWinningBets[size_t(seats[i])] = winning[i];
        g.autoplay.HandleLosingBets[size_t(seats[i])] = losing[i];
    }
    g.autoplay.AutoTakeFullOdds[1] = g.autoplay.AutoLayFullOdds[3] = g.autoplay.AutoDownPlaceBets[6] = kOn;
    g.players.Shooter = g.players.HandStarter = 1;
    SeedDice(20261218);

    const Money start = TableBankroll();
    Money atm;
    for (int roll = 1; roll <= 100000; ++roll) {
        // Between rolls every seat puts a bet back on every spot that is bare.
        for (int seat : seats)
            for (int bet = 1; bet <= kLastBet; ++bet) {
                if (g.bets.BetAmount[size_t(BS(bet, seat))] != Money()) continue;
                g.core.MsgInputValue = 5;
                PlaceBet(seat, bet);
            }
        if (roll % 25000 == 0) {
            const Money before = TableBankroll();
            AtmTransaction(seats[roll / 25000 % 4], roll % 50000 ? 0 : -1, 500);
            atm += TableBankroll() - before;
        }
        RollDice();
        ASSERT_EQ(g.dice.RollInProgress, kOff);
    }
    SetDecisionPort(saved);

    EXPECT_EQ(SessionRollCount(), 100000);
    for (int bet = 1; bet <= kLastBet; ++bet) EXPECT_TRUE(decisions.decided[size_t(bet)]) << g.bets.BetName[size_t(bet)];
    EXPECT_EQ(atm, Money(0));  // two withdrawals of 500 and two deposits of 500
    EXPECT_EQ(TableBankroll() - start - atm, SessionNetPayoffs());
}

// The copies the roll keeps of the bet amounts (before the roll, after it),
// of the streaks before the roll and of the working states for the events
// log must match the tables row for row while bets, checkstack values and
// calls on or off come and go between rolls.
TEST(MoneyConservation, KeptCopiesFollowBetsComingAndGoing) {
    FakePorts fp;
    SetDefaultSettings();
    NotingDecisions decisions;
    BetDecisionPort* saved = SetDecisionPort(&decisions);
    for (int seat : {2, 7}) SeatForARun(seat, 1000000);
    g.players.Shooter = g.players.HandStarter = 2;
    SeedDice(7);

    uint32_t lcg = 12345;
    auto next = [&](uint32_t n) {
        lcg = lcg * 1664525u + 1013904223u;
        return (lcg >> 8) % n;
    };
    for (int roll = 1; roll <= 3000; ++roll) {
        for (int k = 0; k < 3; ++k) {
            const int seat = next(2) ? 2 : 7, bet = 1 + int(next(kLastBet));
            g.core.MsgInputValue = 5;
            PlaceBet(seat, bet);
        }
        if (roll % 7 == 0) SetCheckStackValue(next(2) ? 2 : 7, int(next(3)), Money(int(next(3))));
        if (roll % 5 == 0) {  // a bet called off or on between rolls
            const int bet = 31 + int(next(12)), seat = next(2) ? 2 : 7;
            g.bets.BetWorkingState[size_t(BS(bet, seat))] = next(2) ? 2 : -1;
        }
        const PerSeatBet<Money> before = g.bets.BetAmount;
        const auto streaksBefore = g.bets.BetStreaks;
        RollDice();
        ASSERT_EQ(g.dice.RollInProgress, kOff);
        for (int bet = 1; bet < kBets; ++bet)
            for (int seat = 1; seat <= 8; ++seat) {
                const size_t e = size_t(BS(bet, seat));
                ASSERT_EQ(g.bets.PrevBetAmount[e], before[e]) << "roll " << roll << " bet " << bet;
                ASSERT_EQ(g.bets.BetAmountAfterRoll[e], g.bets.BetAmount[e]) << "roll " << roll << " bet " << bet;
                if (bet > kLastBet) continue;
                ASSERT_EQ(g.bets.BetStreaks[e], streaksBefore[e + 909]) << "roll " << roll << " bet " << bet;
                ASSERT_EQ(g.bets.LoggedWorkingState[e], g.bets.BetWorkingState[e]) << "roll " << roll << " bet " << bet;
            }
    }
    SetDecisionPort(saved);
}

}  // namespace
