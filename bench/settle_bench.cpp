// Settling one decided bet for all eight seats, as a Hyper-Drive roll does:
// payoff, statistics, bankroll, streak and the automatic "same bet" choice.
#include <string>

#include <benchmark/benchmark.h>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/Settle.h"

static void BM_ResolvePlaceBetAllSeats(benchmark::State& state) {
    SetDefaultSettings();
    g.autoplay.AutoRollActive = g.autoplay.HyperDriveActive = kOn;
    g.dice.Die1 = 2, g.dice.Die2 = 4, g.dice.DiceTotal = 6;
    g.dice.Point = g.dice.PointBeforeRoll = 4;
    const int bet = 33;  // Place 6
    for (int seat = 1; seat <= 8; ++seat) {
        g.players.PlayerNames[size_t(seat)] = std::string(1, 'P');
        g.players.Bankroll[size_t(seat)] = 1000000;
        g.autoplay.HandleWinningBets[size_t(seat)] = 2;
        const size_t i = size_t(BS(bet, seat));
        g.bets.BetAmount[i] = g.bets.PrevBetAmount[i] = 30;
        g.bets.BetWorkingState[i] = 1;
        g.bets.TotalBetsUp[size_t(seat)] = 30;
    }
    for (auto _ : state) {
        for (int position = 1; position <= 8; ++position) ResolveBet(position, 1, bet);
        benchmark::DoNotOptimize(g.players.Bankroll[1]);
    }
}
BENCHMARK(BM_ResolvePlaceBetAllSeats);
