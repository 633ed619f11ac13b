// Work on big files: a Find that finds nothing and an index rebuild over a
// 1,000,000-line events log, and the sessions window's figures, a Find that
// finds nothing and the deletion of one session over a 100,000-session log.
// Each reports, beside its time, "x_read": its time over that of reading
// the same file once in 1 MB blocks in this process, so a linear pass
// shows as a small constant whatever the machine.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "core/Records.h"
#include "game/EventsLogFile.h"
#include "commands/SessionsCommands.h"
#include "stats/SessionsLog.h"
#include "stats/SessionsStats.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kLogLines = 1000000;
constexpr int kSessions = 100000;

struct BigFiles {
    fs::path dir;
    std::string log, sessions;
    double logRead = 0, sessionsRead = 0;   // seconds to read each file once
    BigFiles() {
        dir = fs::temp_directory_path() / ("rollwise-bench-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        SetDefaultSettings();
        g.core.AppFolder = dir.string() + "/";
        log = g.core.AppFolder + "Events Log.txt";
        g.players.EventsLogPath = log;
        WriteLog();
        BuildEventsLogRef();
        sessions = g.core.AppFolder + "ann.slg";
        WriteSessions();
        logRead = BestRead(log);
        sessionsRead = BestRead(sessions);
    }
    ~BigFiles() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void WriteLog() const {
        std::FILE* f = std::fopen(log.c_str(), "wb");
        for (int n = 1; n <= kLogLines; ++n) {
            char line[96];
            const int k = n % 4 == 1 ? std::snprintf(line, sizeof line, " Roll #%d:  %d (%d.%d) from RNG #4\r\n", n / 4 + 1,
                                                     2 + n % 11, 1 + n % 6, 1 + n / 6 % 6)
                                     : std::snprintf(line, sizeof line, "      Player %d won $%d.00 on Place %d\r\n",
                                                     1 + n % 8, 5 * (1 + n % 9), 4 + n % 7);
            std::fwrite(line, 1, size_t(k), f);
        }
        std::fclose(f);
    }
    void WriteSessions() const {
        std::vector<Record> records(1 + kSessions);
        PutText(records[0], 0, 92, kSessionsLogText);
        PutLong(records[0], 23, kSessions);
        for (int s = 1; s <= kSessions; ++s)
            for (int field = 0; field < kSessionFields; ++field)
                PutCurrency(records[size_t(s)], field, int64_t((s * 7919 + field * 104729) % 200001 - 100000) * 10000);
        WriteRecordFile(sessions, records);
    }
    // The reference: the file read once in 1 MB blocks, best of three.
    static double BestRead(const std::string& path) {
        const auto block = std::make_unique<char[]>(size_t(1) << 20);
        double best = 1e9;
        for (int k = 0; k < 3; ++k) {
            const auto start = Clock::now();
            std::FILE* f = std::fopen(path.c_str(), "rb");
            size_t sum = 0;
            for (size_t n; (n = std::fread(block.get(), 1, size_t(1) << 20, f)) > 0;) sum += size_t(block[n - 1]);
            std::fclose(f);
            benchmark::DoNotOptimize(sum);
            best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
        }
        return best;
    }
};

BigFiles& Files() {
    static BigFiles files;
    return files;
}

// Runs `work` for the benchmark's iterations and reports its ratio to `reference`.
template <class F> void Measure(benchmark::State& state, double reference, F work) {
    const auto start = Clock::now();
    for (auto _ : state) work();
    const double each = std::chrono::duration<double>(Clock::now() - start).count() / double(state.iterations());
    state.counters["x_read"] = each / reference;
}

void BM_EventsLogFindNothing(benchmark::State& state) {
    BigFiles& f = Files();
    g.players.EventsLogPath = f.log;
    Measure(state, f.logRead, [] { benchmark::DoNotOptimize(FindInEventsLog("no such text", 1, 1)); });
}
BENCHMARK(BM_EventsLogFindNothing)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_EventsLogRebuildIndex(benchmark::State& state) {
    BigFiles& f = Files();
    g.players.EventsLogPath = f.log;
    Measure(state, f.logRead, [] { benchmark::DoNotOptimize(BuildEventsLogRef()); });
}
BENCHMARK(BM_EventsLogRebuildIndex)->Unit(benchmark::kMillisecond)->Iterations(5);

// Ann's log is the one the sessions window shows, with its net chosen.
BigFiles& ShowSessions() {
    BigFiles& f = Files();
    g.players.PlayerNames[2] = "Ann";
    g.players.SessionsLogPaths[2] = f.sessions;
    g.stats.SessionsLogPlayer = 2;
    g.stats.SessionsStat = 8;
    return f;
}

void BM_SessionsFigures(benchmark::State& state) {
    Measure(state, ShowSessions().sessionsRead, [] {
        SessionsBoxes boxes;
        benchmark::DoNotOptimize(UpdateSessionsLog(true, boxes, {true, true, true}));
    });
}
BENCHMARK(BM_SessionsFigures)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SessionsFindNothing(benchmark::State& state) {
    const double read = ShowSessions().sessionsRead;
    g.stats.SessionsFirstShown = 1;
    Measure(state, read, [] { benchmark::DoNotOptimize(FindSession(1, "0.5", {true, true, true})); });
}
BENCHMARK(BM_SessionsFindNothing)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SessionsDeleteOne(benchmark::State& state) {
    BigFiles& f = Files();
    Measure(state, f.sessionsRead, [&f] { benchmark::DoNotOptimize(DeleteSessionRange(f.sessions, 50, 50)); });
}
BENCHMARK(BM_SessionsDeleteOne)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
