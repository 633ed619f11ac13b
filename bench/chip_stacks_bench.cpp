// Re-arranging one bet's checks on a busy table: the work every bet change
// of a visible roll does.
#include <benchmark/benchmark.h>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "table/ChipStacks.h"

static void BM_ArrangeBetChecksOnAFullTable(benchmark::State& state) {
    SetDefaultSettings();
    for (int seat = 1; seat <= 8; ++seat)
        for (int bet = 1; bet <= 91; ++bet) {
            g.bets.BetAmount[size_t(BS(bet, seat))] = 137;
            ArrangeBetChecks(seat, bet);
        }
    int flip = 0;
    for (auto _ : state) {
        g.bets.BetAmount[size_t(BS(33, 4))] = (++flip & 1) ? 496 : 25;
        ArrangeBetChecks(4, 33);
        benchmark::DoNotOptimize(g.table.LooseChips.data());
    }
}
BENCHMARK(BM_ArrangeBetChecksOnAFullTable);
