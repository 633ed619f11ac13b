// The advantage figures are worked out afresh at every paint of the
// advantage table and every comps sum: one evaluation of each bet, and the
// heaviest ones (Make All's 1023 subsets, the Fire bet's point sets).
#include <benchmark/benchmark.h>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "stats/AdvantageEngine.h"

static void BM_FigureAdvantageEveryBet(benchmark::State& state) {
    SetDefaultSettings();
    for (auto _ : state)
        for (int bet = 1; bet <= 91; ++bet) benchmark::DoNotOptimize(FigureAdvantage(bet));
}
BENCHMARK(BM_FigureAdvantageEveryBet);

static void BM_FigureAdvantageHeavy(benchmark::State& state) {
    SetDefaultSettings();
    const int bet = int(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(FigureAdvantage(bet));
}
BENCHMARK(BM_FigureAdvantageHeavy)->Arg(86)->Arg(91);
