// One roll's dice from each generator choice, plain and through the
// probability matrix.
#include <benchmark/benchmark.h>

#include <string>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/Rng.h"

namespace {

// Arguments: the generator choice 0..7, and 1 to draw through the matrix.
void BM_DrawDiceFromGenerator(benchmark::State& state) {
    const int choice = int(state.range(0));
    SetDefaultSettings();
    g.dice.RngChoice = choice;
    g.dice.UseSkewedProbability = state.range(1) ? kOn : kOff;
    g.core.MsgInputValue = 12345;
    int32_t flag = -1;
    SeedRNG(flag);
    int64_t roll = 0;
    for (auto _ : state) {
        DrawDiceFromGenerator(roll++);
        benchmark::DoNotOptimize(g.dice.Die1);
        benchmark::DoNotOptimize(g.dice.Die2);
    }
    state.SetLabel(std::string(RngName(choice)) + (state.range(1) ? " through the matrix" : ""));
}
BENCHMARK(BM_DrawDiceFromGenerator)->ArgsProduct({benchmark::CreateDenseRange(0, 7, 1), {0, 1}});

}  // namespace
