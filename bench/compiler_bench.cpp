// Compiling and linking the players' scripts, as a roll does after any
// change to a script, a player or the table.
#include <benchmark/benchmark.h>

#include "autobet/compiler/Compile.h"
#include "state/Globals.h"
#include "program/Defaults.h"

namespace {

// A script of `blocks` copies of a typical betting block.
std::vector<std::string> TypicalScript(int blocks) {
    std::vector<std::string> lines;
    // Each pass appends the same seven lines, so 30 blocks make a 210-line script and a count of
    // zero gives an empty one.
    for (int b = 0; b < blocks; ++b) {
        lines.push_back("if point is not established and # rolls since last seven > 3 then");
        lines.push_back("   bet 10 on passline");
        lines.push_back("elseif all(place6, place8) = 0 and bankroll > 100 then");
        lines.push_back("   bet 12 on place6, place8");
        lines.push_back("else");
        lines.push_back("   cs1 = cs1 + highest(place bets) * 2 ' keep a running figure");
        lines.push_back("endif");
    }
    return lines;
}

void BM_CompileScript(benchmark::State& state) {
    SetDefaultSettings();
    // Built before the timed loop, so the cost of making the text stays out of the figure.
    g.autobet.ScriptLines[1] = TypicalScript(int(state.range(0)));
    for (auto _ : state) {
        CompileSpan span;
        CompileAutobets(1, span);
        benchmark::DoNotOptimize(g.autobet.ScriptTokens.data());
    }
    // Counts script lines rather than compilations, so the reported rate is lines per second and
    // the 7-line and 210-line runs compare directly.
    state.SetItemsProcessed(state.iterations() * int64_t(g.autobet.ScriptLines[1].size()));
}
BENCHMARK(BM_CompileScript)->Arg(1)->Arg(30);

void BM_LinkEightSeats(benchmark::State& state) {
    SetDefaultSettings();
    for (int seat = 1; seat <= 8; ++seat) {
        // Gives every seat a different name, "Pb" for seat 1 through "Pi" for seat 8.
        g.players.PlayerNames[size_t(seat)] = "P" + std::string(1, char('a' + seat));
        g.autobet.ScriptLines[size_t(seat)] = TypicalScript(5);
        g.autobet.ScriptActive[size_t(seat)] = kOn;
    }
    // Index 0 is no seat and the loop above starts at 1, so this entry needs setting separately.
    g.autobet.ScriptActive[0] = kOn;
    for (auto _ : state) {
        CompileALLAutobets();
        benchmark::DoNotOptimize(g.autobet.Linked.ProgramTokens().data());
    }
}
BENCHMARK(BM_LinkEightSeats);

}  // namespace
