// A Hyper-Drive run of RollDice on a full table: eight seats with bets on
// every kind of spot, each bet kept after its decision, the events log off.
// Besides the time per roll it reports the heap allocations per roll, which
// the steady state of a run should not make.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/BetGate.h"
#include "game/RollDice.h"

namespace {
std::atomic<int64_t> gAllocations{0};
}  // namespace

void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The replaced operator new takes its memory from malloc, so free is the
// matching release; GCC cannot see that and warns.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

static void SeatAFullTable() {
    SetDefaultSettings();
    g.core.NoticeFlags = 0;
    g.bets.BetNeededToShoot = 0;
    for (int seat = 1; seat <= 8; ++seat) {
        g.players.PlayerNames[size_t(seat)] = "Seat " + std::to_string(seat);
        g.players.Bankroll[size_t(seat)] = 5000000;
        g.autoplay.HandleWinningBets[size_t(seat)] = g.autoplay.HandleLosingBets[size_t(seat)] = 2;  // same bet
        ++g.players.PlayerCount;
        for (int bet : {43, 45, 46, 48, 49, 31, 32, 33, 34, 35, 36, 50, 51, 52, 53, 54, 55, 56, 58, 62, 64, 67, 76, 84, 85, 87}) {
            g.core.MsgInputValue = 5;
            PlaceBet(seat, bet);
        }
    }
    g.players.Shooter = g.players.HandStarter = 1;
    g.autoplay.Throttle = 0;
}

static void BM_HyperDriveRun(benchmark::State& state) {
    SeatAFullTable();
    const int64_t rollsPerRun = 1000;
    g.autoplay.AutoStopRolls = Money(rollsPerRun);
    // One run first, so the measured runs start from the steady state.
    g.autoplay.AutoRollActive = g.autoplay.HyperDriveActive = kOn;
    RollDice();
    const int64_t before = gAllocations;
    for (auto _ : state) {
        g.autoplay.AutoRollActive = g.autoplay.HyperDriveActive = kOn;
        RollDice();
    }
    state.SetItemsProcessed(state.iterations() * rollsPerRun);
    state.counters["allocs_per_roll"] =
        benchmark::Counter(double(gAllocations - before) / double(state.iterations() * rollsPerRun));
}
BENCHMARK(BM_HyperDriveRun)->Unit(benchmark::kMillisecond);
