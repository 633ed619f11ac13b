// The table render and the composition as the engine runs them, without a
// window: every step's geometry, texts and legends, drawing on no picture.
#include <benchmark/benchmark.h>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "table/Pictures.h"
#include "table/TableRender.h"
#include "table/TableView.h"

namespace {

void SetUpTable() {
    SetDefaultSettings();
    SetPicturePort(nullptr);
    g.table.ViewWidth = 1248;
    SetViewAngle(30);
    for (int seat = 1; seat <= 8; ++seat) g.players.PlayerNames[size_t(seat)] = "P" + std::to_string(seat);
    g.players.PlayerCount = 8;
}

void BM_DrawTable(benchmark::State& state) {
    SetUpTable();
    for (auto _ : state) {
        DrawTable();
        benchmark::DoNotOptimize(g.table.PuckCentres);
    }
}
BENCHMARK(BM_DrawTable);

void BM_RefreshLayout(benchmark::State& state) {
    SetUpTable();
    DrawTable();
    for (auto _ : state) {
        RefreshLayout();
        benchmark::DoNotOptimize(g.table.PuckCentres);
    }
}
BENCHMARK(BM_RefreshLayout);

}  // namespace
