// Hyper-Drive runs timed whole: rolls per second and peak memory of long
// runs through the table's own roll, from a fixed seed.
//
//   rollwise_hyperdrive [--scale X] [scenario ...]
//
// Each scenario runs twice, with its rolls and with twice as many, each
// run in a child process of its own so that its peak memory is its own.
// The line printed is that of the first run:
//   <scenario> <rolls> rolls <seconds> s <rolls per second> rolls/s <peak memory MiB> MiB
// After each run the money must balance to the last ten-thousandth (what
// the decided bets paid is what the bankrolls gained, less the ATM), and
// the peaks of the two runs must lie within 5 % of each other. A failure
// is reported on stderr and makes the exit status 1.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "autoplay/AutoRoll.h"
#include "core/CoreState.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "core/Ports.h"
#include "core/TextHelpers.h"
#include "game/Decisions.h"
#include "game/EventsLogFile.h"
#include "game/Rng.h"
#include "game/RollDice.h"
#include "game/RollStats.h"
#include "game/Seats.h"
#include "game/Settle.h"
#include "game/TableBets.h"
#include "platform/QtPorts.h"
#include "table/ui/frmCrapTable.h"

namespace {

struct Scenario {
    const char* name;
    int64_t rolls;
    bool eightSeats;  // eight players with the mixed bets, re-made before each roll
    bool logged;      // the events log records every kind of event
    bool window;      // the run goes in the table window
};
constexpr Scenario kScenarios[] = {
    {"one-seat-line", 10'000'000, false, false, false},
    {"eight-seats-mixed", 2'000'000, true, false, false},
    {"eight-seats-logged", 500'000, true, true, false},
    {"window-hyperdrive", 200'000, true, false, true},
};

constexpr int32_t kSeed = 20261218;
constexpr int kSameBet = 2;  // the handling choice "Same Bet", won and lost

// What a child hands back through its pipe.
struct RunResult {
    int64_t rolls = 0;
    double seconds = 0;
    int64_t paidRaw = 0;    // sum of NetPayoff over every decided bet
    int64_t gainedRaw = 0;  // what the bankrolls gained, less ATM withdrawals
    char note[240] = {};    // why the run ended early, when it did
};

// Answers every message as the silent default does and keeps the last
// text, so a run that stops early can say why.
struct NotingMessages final : MessagePort {
    std::string last;
    void Show(CoreState& msg) override {
        last = msg.MsgText;
        msg.MsgResult = kAnswerOK;
        msg.MsgInputText.clear();
        msg.MsgInputValue = Money();
        msg.MsgInputValue2 = Money();
    }
    bool AskYesNo(const std::string&, const std::string&) override { return true; }
};

// The table's resolver, adding up what every decided bet paid.
struct CountingDecisions final : BetDecisionPort {
    Money paid;
    void Resolve(int position, int outcome, int bet) override {
        g.bets.NetPayoff = Money();
        ResolveBet(position, outcome, bet);
        paid += g.bets.NetPayoff;
    }
    void Move(int seat, int fromBet, int toBet) override { MoveBet(seat, fromBet, toBet); }
};

constexpr int kPassLine = 43, kCome = 45, kDontPass = 46, kField = 49;
constexpr int kPlace6 = 33, kPlace8 = 34, kHard4 = 52, kHard10 = 55;
constexpr int kFirstComePoint = 19, kLastComePoint = 24;

Money AmountOf(int seat, int bet) { return std::as_const(g.bets.BetAmount)[size_t(BS(bet, seat))]; }

// Raises the seat's bet to `amount` through the table's bet routine.
void BetUpTo(int seat, int bet, Money amount) {
    const Money now = AmountOf(seat, bet);
    if (now >= amount) return;
    g.core.MsgInputValue = amount - now;
    const size_t spot = size_t(BS(bet, seat));
    PlaceBetAt(seat, bet, g.table.ChipSpotX[spot], g.table.ChipSpotY[spot]);
}

// The mixed bets of the eight players, made again before every roll where
// the last one took them down, as a player's script would.
struct MixedBets final : ScriptPort {
    void RunAutoBet() override {
        const bool comeOut = g.dice.Point == 0;
        for (int seat = 1; seat <= 8; ++seat) {
            if (comeOut) {
                BetUpTo(seat, kPassLine, 10);
                if (seat <= 2) BetUpTo(seat, kDontPass, 10);
            } else {
                int comeBets = AmountOf(seat, kCome) > Money() ? 1 : 0;
                for (int bet = kFirstComePoint; bet <= kLastComePoint; ++bet) comeBets += AmountOf(seat, bet) > Money();
                if (comeBets < 2) BetUpTo(seat, kCome, 10);
            }
            BetUpTo(seat, kPlace6, 12);
            BetUpTo(seat, kPlace8, 12);
            BetUpTo(seat, kField, 5);
            for (int bet = kHard4; bet <= kHard10; ++bet) BetUpTo(seat, bet, 5);
        }
    }
};

// A player sits down with a bankroll, as the Players menu seats one.
void SeatPlayer(int seat, const std::string& name, Money bankroll) {
    auto& p = g.players;
    ++p.PlayerCount;
    p.PlayerNames[size_t(seat)] = name;
    ResetPlayerSeat(seat);
    SetBeginningBankroll(seat, bankroll);
    if (p.Shooter == 0) p.Shooter = p.HandStarter = seat;
    auto& a = g.autoplay;
    a.HandleWinningBets[size_t(seat)] = a.HandleLosingBets[size_t(seat)] = kSameBet;
    a.AutoTakeFullOdds[size_t(seat)] = a.AutoLayFullOdds[size_t(seat)] = kOn;
}

template <class Array> Money Sum(const Array& a) {
    Money s;
    for (int seat = 1; seat <= 8; ++seat) s += a[size_t(seat)];
    return s;
}

// The table as the scenario starts it: players, settings, seed, first bets.
void SetTable(const Scenario& sc, int64_t rolls, const std::string& folder) {
    SetDefaultSettings();
    g.core.AppFolder = folder + "/";
    g.autoplay.Throttle = 0;
    g.autoplay.AutoStopRolls = Money(rolls);
    g.bets.AllowPutBets = kOn;
    const int seats = sc.eightSeats ? 8 : 1;
    static const char* const kNames[] = {"", "Ann", "Bob", "Cy", "Di", "Ed", "Flo", "Gus", "Hal"};
    for (int seat = 1; seat <= seats; ++seat) SeatPlayer(seat, kNames[seat], sc.eightSeats ? 8'000'000 : 5'000'000);
    if (sc.logged) {
        auto& p = g.players;
        p.EventsLogPath = folder + "/Events Log.txt";
        p.RecordEvents = p.RecordRolls = p.RecordBetChanges = p.RecordBetsWon = p.RecordBetsLost = kOn;
        p.RecordCheckStackChanges = p.RecordPassesMisses = p.RecordShooterChanges = p.RecordBankrollChanges = kOn;
    }
    int32_t fromValue = -1;
    g.core.MsgInputValue = Money(kSeed);
    SeedRNG(fromValue);
    if (sc.eightSeats) {
        g.autobet.ScriptActive[0] = kOn;
        MixedBets().RunAutoBet();
    } else {
        BetUpTo(1, kPassLine, 10);
    }
}

// One timed run; the child process calls it and reports through `out`.
RunResult Run(const Scenario& sc, int64_t rolls, int argc, char** argv) {
    RunResult r;
    char folderTemplate[] = "/tmp/rollwise-hyperdrive-XXXXXX";
    const std::string folder = mkdtemp(folderTemplate) ? folderTemplate : "/tmp";

    NotingMessages messages;
    ports().messages = &messages;
    EventsLogFile eventsLog;
    ports().eventsLog = &eventsLog;
    CountingDecisions decisions;
    SetDecisionPort(&decisions);
    MixedBets mixedBets;
    SetScriptPort(&mixedBets);

    std::unique_ptr<QApplication> app;
    std::unique_ptr<frmCrapTable> table;
    QtEventPort events;
    if (sc.window) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);  // the run is measured off screen
        app = std::make_unique<QApplication>(argc, argv);
        ports().events = &events;
    }
    SetTable(sc, rolls, folder);
    if (sc.window) {
        table = std::make_unique<frmCrapTable>();
        table->show();
        for (int i = 0; i < 50 && !table->isVisible(); ++i) QApplication::processEvents();
        QApplication::processEvents();
        Screens().RefreshAllScreens();
    }

    const Money bankrolls = Sum(g.players.Bankroll), invested = Sum(g.players.InvestedBankroll);
    const auto start = std::chrono::steady_clock::now();
    ToggleAutoRoll();
    eventsLog.Flush();
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.rolls = SessionRollCount();
    r.paidRaw = decisions.paid.Raw();
    r.gainedRaw = ((Sum(g.players.Bankroll) - bankrolls) - (Sum(g.players.InvestedBankroll) - invested)).Raw();
    if (r.rolls != rolls) std::snprintf(r.note, sizeof r.note, "%s", messages.last.c_str());

    table.reset();
    app.reset();
    std::error_code ec;
    if (folder != "/tmp") std::filesystem::remove_all(folder, ec);
    return r;
}

struct Measured {
    RunResult result;
    double peakMiB = 0;
    bool ok = false;
};

// Runs the scenario in a child process; its peak resident memory comes
// from the kernel's accounting of that child alone.
Measured RunInChild(const Scenario& sc, int64_t rolls, int argc, char** argv) {
    Measured m;
    int fds[2];
    if (pipe(fds) != 0) return m;
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return m;
    if (pid == 0) {
        close(fds[0]);
        const RunResult r = Run(sc, rolls, argc, argv);
        const bool written = write(fds[1], &r, sizeof r) == ssize_t(sizeof r);
        close(fds[1]);
        _exit(written ? 0 : 1);
    }
    close(fds[1]);
    const bool got = read(fds[0], &m.result, sizeof m.result) == ssize_t(sizeof m.result);
    close(fds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    m.peakMiB = double(usage.ru_maxrss) / 1024.0;
    m.ok = got && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return m;
}

bool Check(const char* name, const Measured& m, int64_t rolls) {
    if (!m.ok) {
        std::fprintf(stderr, "%s: the run did not finish\n", name);
        return false;
    }
    bool ok = true;
    if (m.result.rolls != rolls) {
        std::fprintf(stderr, "%s: %lld of %lld rolls made: %s\n", name, (long long)m.result.rolls, (long long)rolls,
                     m.result.note);
        ok = false;
    }
    if (m.result.paidRaw != m.result.gainedRaw) {
        std::fprintf(stderr, "%s: money not conserved: bets paid %s, bankrolls gained %s (net of the ATM)\n", name,
                     PlainMoney(Money::FromRaw(m.result.paidRaw)).c_str(),
                     PlainMoney(Money::FromRaw(m.result.gainedRaw)).c_str());
        ok = false;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    double scale = 1;
    std::vector<const Scenario*> chosen;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--scale" && i + 1 < argc) {
            scale = std::atof(argv[++i]);
            continue;
        }
        const Scenario* found = nullptr;
        for (const Scenario& sc : kScenarios)
            if (arg == sc.name) found = &sc;
        if (!found || scale <= 0) {
            std::fprintf(stderr, "usage: %s [--scale X] [scenario ...]\nscenarios:", argv[0]);
            for (const Scenario& sc : kScenarios) std::fprintf(stderr, " %s", sc.name);
            std::fprintf(stderr, "\n");
            return 2;
        }
        chosen.push_back(found);
    }
    if (chosen.empty())
        for (const Scenario& sc : kScenarios) chosen.push_back(&sc);

    bool allOk = true;
    for (const Scenario* sc : chosen) {
        const int64_t rolls = std::max<int64_t>(1, int64_t(double(sc->rolls) * scale));
        const Measured once = RunInChild(*sc, rolls, argc, argv);
        const Measured twice = RunInChild(*sc, 2 * rolls, argc, argv);
        const double rate = once.result.seconds > 0 ? double(once.result.rolls) / once.result.seconds : 0;
        std::printf("%s %lld rolls %.3f s %.0f rolls/s %.1f MiB\n", sc->name, (long long)once.result.rolls,
                    once.result.seconds, rate, once.peakMiB);
        std::fflush(stdout);
        bool ok = Check(sc->name, once, rolls) && Check(sc->name, twice, 2 * rolls);
        const double growth = once.peakMiB > 0 ? (twice.peakMiB - once.peakMiB) / once.peakMiB : 1;
        if (growth >= 0.05 || growth <= -0.05) {
            std::fprintf(stderr, "%s: peak memory %.1f MiB over %lld rolls, %.1f MiB over %lld\n", sc->name,
                         once.peakMiB, (long long)rolls, twice.peakMiB, (long long)(2 * rolls));
            ok = false;
        }
        allOk = allOk && ok;
    }
    return allOk ? 0 : 1;
}
