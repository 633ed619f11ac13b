// Money arithmetic on the per-roll path: a payoff product and quotient.
#include <benchmark/benchmark.h>

#include "core/Money.h"

static void BM_MoneyPayoff(benchmark::State& state) {
    Money bet = 10, amount = 7, base = 6, total;
    for (auto _ : state) {
        total += Money::MulDiv(bet, amount, base);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_MoneyPayoff);
