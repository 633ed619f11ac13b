// The money rules a roll runs for every bet of every seat: the payoff of a
// decided bet, and a bet change through the gate (as scripts make them).
#include <benchmark/benchmark.h>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/BetGate.h"
#include "game/Payout.h"

static void BM_ComputePayoff(benchmark::State& state) {
    SetDefaultSettings();
    g.dice.Die1 = 2;
    g.dice.Die2 = 4;
    g.dice.DiceTotal = 6;
    g.dice.PointBeforeRoll = 6;
    int bet = 1;
    for (auto _ : state) {
        ComputePayoff(3, bet, 1, 25);
        benchmark::DoNotOptimize(g.bets.NetPayoff);
        bet = bet == 91 ? 1 : bet + 1;
    }
}
BENCHMARK(BM_ComputePayoff);

static void BM_PlaceBetInHyperDrive(benchmark::State& state) {
    SetDefaultSettings();
    g.autoplay.HyperDriveActive = kOn;
    g.players.PlayerNames[3] = "Cy";
    g.players.Bankroll[3] = 100000;
    g.dice.Point = 6;
    int bet = 31;
    for (auto _ : state) {
        g.core.MsgInputValue = 10;
        PlaceBet(3, bet);
        g.core.MsgInputValue = -10;
        PlaceBet(3, bet);
        bet = bet == 42 ? 31 : bet + 1;
    }
}
BENCHMARK(BM_PlaceBetInHyperDrive);
