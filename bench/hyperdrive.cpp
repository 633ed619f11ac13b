// Hyper-Drive runs timed whole: rolls per second and peak memory of long
// runs through the table's own roll, from a fixed seed, beside a bare roll
// loop written only to be their yardstick; and the compiling of long scripts.
//
//   rollwise_hyperdrive [--scale X] [scenario ...]
//
// Each roll scenario runs twice, with its rolls and with twice as many (the
// second half in a new session, as the table allows no more than 100,000,000
// rolls a session), each run in a child process of its own so that its peak
// memory is its own. The line printed is that of the first run:
//   <scenario> <rolls> rolls <seconds> s <rolls per second> rolls/s <peak memory MiB> MiB
// A compile scenario compiles and links one seat's script of its lines:
//   <scenario> <lines> lines <seconds> s <microseconds> µs/line
// After each run the money must balance to the last ten-thousandth (what
// the decided bets paid is what the bankrolls gained, less the ATM), and
// the peaks of the two runs' own memory must lie within 5 % of each other:
// the peak less the program's file pages. (The peak printed counts those
// too, and how many of them a process holds follows what the machine's
// other processes keep cached, so it moves from run to run on a busy
// machine whatever the run does.) A failure
// is reported on stderr and makes the exit status 1. The lines end with the
// ratios of the scenarios run together, which is how speed is judged here:
// this machine's absolute speed moves too much from one minute to the next.
// A ratio of two roll scenarios is measured again in alternating rounds of
// a fifth of each (the median of five), so that both sides of it see the
// machine alike.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "autobet/AutoBetScripts.h"
#include "autobet/compiler/Compile.h"
#include "autobet/interpreter/Interpreter.h"
#include "autoplay/AutoRoll.h"
#include "core/CoreState.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "core/Ports.h"
#include "core/TextHelpers.h"
#include "game/Atm.h"
#include "game/Decisions.h"
#include "game/EventsLogFile.h"
#include "game/NewSession.h"
#include "game/Rng.h"
#include "game/RollDice.h"
#include "game/RollStats.h"
#include "game/Seats.h"
#include "game/Settle.h"
#include "game/TableBets.h"
#include "platform/QtPorts.h"
#include "table/ui/frmCrapTable.h"

namespace {

enum class Kind { Table, Reference, Compile };
enum class Bets { OneLine, Mixed, Scripts, Lists };  // Lists: compiled only, a script of list functions

struct Scenario {
    const char* name;
    int64_t count;  // rolls; lines for a compile scenario
    Kind kind = Kind::Table;
    Bets bets = Bets::Mixed;
    bool logged = false;  // the events log records every kind of event
    bool window = false;  // the run goes in the table window
};
const Scenario kScenarios[] = {
    {"reference", 20'000'000, Kind::Reference},
    {"one-seat-line", 10'000'000, Kind::Table, Bets::OneLine},
    {"eight-seats-mixed", 2'000'000},
    {"eight-seats-scripts", 500'000, Kind::Table, Bets::Scripts},
    {"eight-seats-logged", 500'000, Kind::Table, Bets::Mixed, true},
    {"window-hyperdrive", 200'000, Kind::Table, Bets::Mixed, false, true},
    {"compile-1k", 1'000, Kind::Compile},
    {"compile-30k", 30'000, Kind::Compile},
    {"compile-1k-lists", 1'000, Kind::Compile, Bets::Lists},
    {"compile-30k-lists", 30'000, Kind::Compile, Bets::Lists},
};

constexpr int32_t kSeed = 20261218;
constexpr int kSameBet = 2;  // the handling choice "Same Bet", won and lost
constexpr int64_t kBankroll = 8'000'000, kTopUpBelow = 1'000'000, kTopUp = 5'000'000;

// What a child hands back through its pipe.
struct RunResult {
    int64_t rolls = 0;      // rolls made; lines compiled for a compile scenario
    double seconds = 0;
    int64_t paidRaw = 0;    // sum of NetPayoff over every decided bet
    int64_t gainedRaw = 0;  // what the bankrolls gained, less ATM withdrawals
    char note[240] = {};    // why the run ended early, when it did
    int64_t ownPeakKiB = 0;  // the peak resident memory less the file pages held at the end
};

// The process's peak resident memory less the file pages it holds now, in
// KiB: the peak of what its own allocations kept resident.
int64_t OwnPeakKiB() {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    long long peak = 0, file = 0, v = 0;
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
        if (std::sscanf(line, "VmHWM: %lld", &v) == 1) peak = v;
        if (std::sscanf(line, "RssFile: %lld", &v) == 1) file = v;
    }
    std::fclose(f);
    return peak - file;
}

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

// A player low on money takes more from the ATM, so a run can go on for as
// long as the table allows.
void TopUp(int seat) {
    if (g.players.Bankroll[size_t(seat)] < Money(kTopUpBelow)) AtmTransaction(seat, 0, Money(kTopUp));
}

// The mixed bets of the eight players, made again before every roll where
// the last one took them down, as a player's script would.
struct MixedBets final : AutoBetScripts {
    void RunAutoBet() override {
        const bool comeOut = g.dice.Point == 0;
        for (int seat = 1; seat <= 8; ++seat) {
            TopUp(seat);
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

// The one player's pass line keeps itself up through "Same Bet"; only the
// ATM needs a player's hand.
struct OneLineBets final : AutoBetScripts {
    void RunAutoBet() override { TopUp(1); }
};

// The script a player writes for the mixed bets: the same bets, made in the
// same order as MixedBets makes them.
std::vector<std::string> MixedBetsScript(int seat) {
    std::vector<std::string> lines = {
        "' keep enough money at the table",
        "if bankroll < " + std::to_string(kTopUpBelow) + " then",
        "   atm withdraw " + std::to_string(kTopUp),
        "endif",
        "if point = 0 and passline < 10 then",
        "   add 10 - passline to passline",
        "endif",
    };
    if (seat <= 2) lines.insert(lines.end(), {"if point = 0 and dontpass < 10 then", "   add 10 - dontpass to dontpass", "endif"});
    lines.insert(lines.end(), {
        "if point > 0 and come < 10 and count(come, come4, come5, come6, come8, come9, come10) < 2 then",
        "   add 10 - come to come",
        "endif",
    });
    const auto upTo = [&](const char* bet, int amount) {
        const std::string b = bet, a = std::to_string(amount);
        lines.insert(lines.end(), {"if " + b + " < " + a + " then", "   add " + a + " - " + b + " to " + b, "endif"});
    };
    upTo("place6", 12);
    upTo("place8", 12);
    upTo("field", 5);
    for (const char* hard : {"hard4", "hard6", "hard8", "hard10"}) upTo(hard, 5);
    return lines;
}

// A player sits down with a bankroll, as the Players menu seats one; a new
// session starts the player with the same bankroll.
void SeatPlayer(int seat, const std::string& name, Money bankroll) {
    auto& p = g.players;
    ++p.PlayerCount;
    p.PlayerNames[size_t(seat)] = name;
    ResetPlayerSeat(seat);
    SetBeginningBankroll(seat, bankroll);
    p.BankrollInitAmount[size_t(seat - 1)] = bankroll;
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

// The first bets of a session, as the players make them before its first roll.
void FirstBets(const Scenario& sc) {
    switch (sc.bets) {
        case Bets::OneLine: BetUpTo(1, kPassLine, 10); break;
        case Bets::Mixed: MixedBets().RunAutoBet(); break;
        case Bets::Scripts:
            CompileALLAutobets();
            RunAutoBet();
            break;
        case Bets::Lists: break;  // compiled, never rolled
    }
}

// The table as the scenario starts it: players, settings, seed, scripts.
void SetTable(const Scenario& sc, int64_t rolls, const std::string& folder) {
    SetDefaultSettings();
    g.core.AppFolder = folder + "/";
    g.autoplay.Throttle = 0;
    g.autoplay.AutoStopRolls = Money(rolls);
    g.bets.AllowPutBets = kOn;
    const int seats = sc.bets == Bets::OneLine ? 1 : 8;
    static const char* const kNames[] = {"", "Ann", "Bob", "Cy", "Di", "Ed", "Flo", "Gus", "Hal"};
    for (int seat = 1; seat <= seats; ++seat) SeatPlayer(seat, kNames[seat], Money(kBankroll));
    if (sc.logged) {
        auto& p = g.players;
        p.EventsLogPath = folder + "/Events Log.txt";
        p.RecordEvents = p.RecordRolls = p.RecordBetChanges = p.RecordBetsWon = p.RecordBetsLost = kOn;
        p.RecordCheckStackChanges = p.RecordPassesMisses = p.RecordShooterChanges = p.RecordBankrollChanges = kOn;
    }
    if (sc.bets == Bets::Scripts)
        for (int seat = 1; seat <= seats; ++seat) {
            g.autobet.ScriptLines[size_t(seat)] = MixedBetsScript(seat);
            g.autobet.ScriptActive[size_t(seat)] = kOn;
        }
    g.autobet.ScriptActive[0] = kOn;
    int32_t fromValue = -1;
    g.core.MsgInputValue = Money(kSeed);
    SeedRNG(fromValue);
}

// Lets the table window draw itself again where its size changed, which it
// does once the size has held for a moment (after it was shown, after a new
// session redrew the table). Every session then starts from the same
// pictures, and that redraw lands in no session, however slowly a loaded
// machine runs a short one.
void Settle(frmCrapTable& table) {
    const auto start = std::chrono::steady_clock::now();
    QApplication::processEvents();
    while (table.tmrResize.isActive() && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        QApplication::processEvents();
    }
}

// One timed run through the table; the child process calls it.
RunResult RunTable(const Scenario& sc, int64_t rolls, int sessions, int argc, char** argv) {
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
    OneLineBets oneLineBets;
    SetScriptPort(sc.bets == Bets::Mixed ? static_cast<ScriptPort*>(&mixedBets)
                  : sc.bets == Bets::OneLine ? static_cast<ScriptPort*>(&oneLineBets)
                                             : nullptr);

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
        Settle(*table);
        Screens().RefreshAllScreens();
    }

    for (int session = 0; session < sessions; ++session) {
        FirstBets(sc);
        // The money is counted over the rolls alone: a new session settles
        // the bets left standing by rules of its own.
        decisions.paid = Money();
        const Money bankrolls = Sum(g.players.Bankroll), invested = Sum(g.players.InvestedBankroll);
        const auto start = std::chrono::steady_clock::now();
        ToggleAutoRoll();
        eventsLog.Flush();
        r.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const int64_t made = SessionRollCount();
        r.rolls += made;
        r.paidRaw += decisions.paid.Raw();
        r.gainedRaw += ((Sum(g.players.Bankroll) - bankrolls) - (Sum(g.players.InvestedBankroll) - invested)).Raw();
        if (made != rolls) {
            std::snprintf(r.note, sizeof r.note, "%s", messages.last.c_str());
            break;
        }
        // Every session is followed by a new one, the last too, so that the
        // memory a new session touches once is in every run's peak.
        NewSession(-1, -1, -1, 0);
        if (table) Settle(*table);
    }

    table.reset();
    app.reset();
    SetScriptPort(nullptr);
    std::error_code ec;
    if (folder != "/tmp") std::filesystem::remove_all(folder, ec);
    return r;
}

// The yardstick: the eight players' mixed bets of eight-seats-mixed on a
// table written for nothing else. Dice from a Mersenne Twister, every
// standing bet decided by one lookup of the point and the total, money in
// whole ten-thousandths, full odds as three, four and five times, and none
// of the table's statistics, handling choices, limits or log.
class ReferenceTable {
public:
    explicit ReferenceTable(int64_t rolls) : rolls_(rolls), dice_(uint32_t(kSeed)) {
        for (Seat& s : seats_) s.bankroll = kBankroll * kUnit;
        for (int point = 0; point <= 12; ++point)
            for (int d1 = 1; d1 <= 6; ++d1)
                for (int d2 = 1; d2 <= 6; ++d2) FillOutcomes(point, d1, d2);
    }

    RunResult Run() {
        RunResult r;
        const auto start = std::chrono::steady_clock::now();
        for (int64_t n = 0; n < rolls_; ++n) {
            MakeBets();
            Roll();
        }
        r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        r.rolls = rolls_;
        r.paidRaw = paid_;
        for (const Seat& s : seats_) r.gainedRaw += s.bankroll - kBankroll * kUnit - s.withdrawn;
        return r;
    }

private:
    static constexpr int64_t kUnit = 10'000;  // money in ten-thousandths
    // The bets a seat can have standing, one slot each.
    enum Slot { kPass, kPassOdds, kDont, kDontOdds, kComeBet, kPlace6, kPlace8, kFieldBet, kHard4Bet, kHard6Bet,
                kHard8Bet, kHard10Bet, kComeFlat /* six points */, kComeOdds = kComeFlat + 6, kSlots = kComeOdds + 6 };
    static constexpr int kPoints[] = {4, 5, 6, 8, 9, 10};
    // What a roll does to a slot: the net in sixtieths of the bet, and
    // whether the bet is decided (taken off the table).
    struct Outcome {
        int64_t sixtieths = 0;
        bool decided = false;
    };
    // The outcomes of one roll as two rows the seats' slots run through
    // without a branch: the nets, and a mask that keeps the bets standing.
    struct Row {
        std::array<int64_t, kSlots> sixtieths{}, kept{};
    };

    struct Seat {
        int64_t bankroll = 0, withdrawn = 0;
        std::array<int64_t, kSlots> bets{};
    };

    static constexpr int PointSlot(int total) { return total - 4 - (total > 7); }
    static constexpr int64_t OddsTimes(int p) { return p == 6 || p == 8 ? 5 : p == 5 || p == 9 ? 4 : 3; }
    // True odds of the point in sixtieths: what a winning odds bet pays.
    static constexpr int64_t TrueOdds(int p) { return p == 4 || p == 10 ? 120 : p == 5 || p == 9 ? 90 : 72; }
    static constexpr bool IsPoint(int t) { return t >= 4 && t <= 10 && t != 7; }

    void FillOutcomes(int point, int d1, int d2) {
        const int total = d1 + d2;
        std::array<Outcome, kSlots> o{};
        const auto lose = [](Outcome& x) { x = {-60, true}; };
        const bool craps = total == 2 || total == 3 || total == 12, natural = total == 7 || total == 11;
        if (point == 0) {
            if (natural) o[kPass] = {60, true}, o[kDont] = {-60, true};
            if (craps) o[kPass] = {-60, true}, o[kDont] = {total == 12 ? 0 : 60, true};
        } else if (total == point) {
            o[kPass] = {60, true}, o[kPassOdds] = {TrueOdds(point), true};
            lose(o[kDont]), lose(o[kDontOdds]);
        } else if (total == 7) {
            lose(o[kPass]), lose(o[kPassOdds]);
            o[kDont] = {60, true}, o[kDontOdds] = {3600 / TrueOdds(point), true};
        }
        if (natural) o[kComeBet] = {60, true};
        if (craps) o[kComeBet] = {-60, true};
        if (IsPoint(total)) o[kComeBet] = {0, true};  // travels to its point
        for (int i = 0; i < 6; ++i) {
            const int p = kPoints[i];
            if (total == 7) lose(o[size_t(kComeFlat + i)]), lose(o[size_t(kComeOdds + i)]);
            if (total == p) o[size_t(kComeFlat + i)] = {60, true}, o[size_t(kComeOdds + i)] = {TrueOdds(p), true};
        }
        if (total == 7) lose(o[kPlace6]), lose(o[kPlace8]);
        if (total == 6) o[kPlace6] = {70, false};
        if (total == 8) o[kPlace8] = {70, false};
        o[kFieldBet] = total == 2 || total == 12 ? Outcome{120, true}
                     : total == 3 || total == 4 || total == 9 || total == 10 || total == 11 ? Outcome{60, true}
                                                                                              : Outcome{-60, true};
        const int hards[] = {4, 6, 8, 10};
        for (int i = 0; i < 4; ++i) {
            const int h = hards[i];
            if (total == h && d1 == d2) o[size_t(kHard4Bet + i)] = {h == 4 || h == 10 ? 420 : 540, false};
            else if (total == 7 || total == h) lose(o[size_t(kHard4Bet + i)]);
        }
        Row& row = rows_[size_t(point)][size_t(6 * (d1 - 1) + d2 - 1)];
        for (size_t k = 0; k < kSlots; ++k) {
            row.sixtieths[k] = o[k].sixtieths;
            row.kept[k] = o[k].decided ? 0 : -1;
        }
    }

    void Pay(Seat& s, int64_t net) {
        s.bankroll += net;
        paid_ += net;
    }
    static void UpTo(int64_t& bet, int64_t dollars) { bet = std::max(bet, dollars * kUnit); }

    void MakeBets() {
        for (size_t i = 0; i < seats_.size(); ++i) {
            Seat& s = seats_[i];
            auto& b = s.bets;
            if (s.bankroll < kTopUpBelow * kUnit) {
                s.bankroll += kTopUp * kUnit;
                s.withdrawn += kTopUp * kUnit;
            }
            if (point_ == 0) {
                UpTo(b[kPass], 10);
                if (i < 2) UpTo(b[kDont], 10);
            } else {
                int comeBets = b[kComeBet] > 0;
                for (int k = 0; k < 6; ++k) comeBets += b[size_t(kComeFlat + k)] > 0;
                if (comeBets < 2) UpTo(b[kComeBet], 10);
            }
            UpTo(b[kPlace6], 12);
            UpTo(b[kPlace8], 12);
            UpTo(b[kFieldBet], 5);
            for (int k = kHard4Bet; k <= kHard10Bet; ++k) UpTo(b[size_t(k)], 5);
        }
    }

    void Roll() {
        const int d1 = Die(), d2 = Die(), total = d1 + d2;
        const Row& row = rows_[size_t(point_)][size_t(6 * (d1 - 1) + d2 - 1)];
        const int newPoint = point_ == 0 ? (IsPoint(total) ? total : 0) : total == point_ || total == 7 ? 0 : point_;
        for (Seat& s : seats_) {
            auto& b = s.bets;
            const int64_t come = b[kComeBet];
            // Every amount is a whole number of sixtieths of a ten-thousandth.
            int64_t sixtieths = 0;
            for (size_t k = 0; k < kSlots; ++k) {
                sixtieths += b[k] * row.sixtieths[k];
                b[k] &= row.kept[k];
            }
            Pay(s, sixtieths / 60);
            if (come > 0 && IsPoint(total)) {
                const size_t k = size_t(PointSlot(total));
                b[kComeFlat + k] = come;
                b[kComeOdds + k] = come * OddsTimes(total);
            }
            if (point_ == 0 && newPoint != 0) {
                b[kPassOdds] = b[kPass] * OddsTimes(newPoint);
                b[kDontOdds] = b[kDont] * 6;
            }
        }
        point_ = newPoint;
    }

    int Die() { return 1 + int((uint64_t(dice_()) * 6) >> 32); }

    int64_t rolls_;
    std::mt19937 dice_;
    std::array<std::array<Row, 36>, 13> rows_{};  // [point][dice]
    std::array<Seat, 8> seats_{};
    int point_ = 0;
    int64_t paid_ = 0;
};

// A player's script that weighs the layout through lists: the list
// functions over bets, bet groups and checkstacks, with filters, and Any
// and All lists compared and standing alone.
std::vector<std::string> ListsScript() {
    return {
        "' spread the place bets while few come bets travel",
        "if highest(place4, place5, place6, place8, place9, place10) < 30 and count(> 0, come bets) < 3 then",
        "   add 6 to place6 :",
        "   cs1 = sum(place bets) + average(> 0, come bets, dontcome bets)",
        "elseif any(inside place bets) > 0 and all(hardway bets) = 0 then",
        "   add 1 to hard6",
        "endif",
        "if lowest(> 0, place bets, buy bets) < 12 or stddev(cs1, cs2, cs3, cs4) > 100 then",
        "   cs2 = highest(< 50, outside place bets) + lowest(come4, come10, > 5, come5, come9)",
        "endif",
        "if any(place6, place8, field) = 0 and all(passline, dontpass) >= 0 then",
        "   cs3 = count(big bets, hop bets) + sum(> 0, checkstacks)",
        "endif",
        "if any[4, 5, 6, 8, 9, 10] = point and all(> 0, place bets, come bets) then",
        "   csn4 = highest$(\"a\", \"b\", csn1) & lowest$(<> \"\", csn2, csn3)",
        "endif",
    };
}

// A script of `lines` lines: a player's script over and over, as a long
// script of many bets reads.
std::vector<std::string> LongScript(int64_t lines, const std::vector<std::string>& block) {
    std::vector<std::string> script;
    while (int64_t(script.size()) + int64_t(block.size()) <= lines) script.insert(script.end(), block.begin(), block.end());
    while (int64_t(script.size()) < lines) script.push_back(block[0]);  // comment lines fill up
    return script;
}

// Compiles and links the seat's script of `lines` lines, as a roll does
// after a change; the fastest of a few runs, so a moment's load on the
// machine does not count.
RunResult RunCompile(const Scenario& sc, int64_t lines) {
    RunResult r;
    SetDefaultSettings();
    NotingMessages messages;
    ports().messages = &messages;
    g.players.PlayerNames[1] = "Ann";
    g.autobet.ScriptLines[1] = LongScript(lines, sc.bets == Bets::Lists ? ListsScript() : MixedBetsScript(1));
    g.autobet.ScriptActive[1] = g.autobet.ScriptActive[0] = kOn;
    double fastest = 0, spent = 0;
    for (int i = 0; i < 3 || (spent < 1.0 && i < 50); ++i) {
        const auto start = std::chrono::steady_clock::now();
        CompileALLAutobets();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (g.autobet.ScriptsCompiled != kOn) {
            std::snprintf(r.note, sizeof r.note, "%s", messages.last.c_str());
            return r;
        }
        fastest = i == 0 ? s : std::min(fastest, s);
        spent += s;
    }
    r.rolls = lines;
    r.seconds = fastest;
    return r;
}

RunResult Run(const Scenario& sc, int64_t count, int sessions, int argc, char** argv) {
    switch (sc.kind) {
        case Kind::Reference: return ReferenceTable(count * sessions).Run();
        case Kind::Compile: return RunCompile(sc, count);
        case Kind::Table: break;
    }
    return RunTable(sc, count, sessions, argc, argv);
}

struct Measured {
    RunResult result;
    double peakMiB = 0;
    bool ok = false;
};

// Runs the scenario in a child process; its peak resident memory comes
// from the kernel's accounting of that child alone.
Measured RunInChild(const Scenario& sc, int64_t count, int sessions, int argc, char** argv) {
    Measured m;
    int fds[2];
    if (pipe(fds) != 0) return m;
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return m;
    if (pid == 0) {
        close(fds[0]);
        RunResult r = Run(sc, count, sessions, argc, argv);
        r.ownPeakKiB = OwnPeakKiB();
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

bool Check(const char* name, const Measured& m, int64_t count) {
    if (!m.ok) {
        std::fprintf(stderr, "%s: the run did not finish\n", name);
        return false;
    }
    bool ok = true;
    if (m.result.rolls != count) {
        std::fprintf(stderr, "%s: %lld of %lld made: %s\n", name, (long long)m.result.rolls, (long long)count,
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

// The figure each scenario's ratio uses: rolls per second, or for a
// compile scenario microseconds per line.
struct Figure {
    const char* name;
    double value;
};

double FigureOf(const std::vector<Figure>& figures, const char* name) {
    for (const Figure& f : figures)
        if (std::strcmp(f.name, name) == 0) return f.value;
    return 0;
}

const Scenario* ScenarioNamed(const char* name) {
    for (const Scenario& sc : kScenarios)
        if (std::strcmp(sc.name, name) == 0) return &sc;
    return nullptr;
}

double RateOf(const Measured& m) { return m.ok && m.result.seconds > 0 ? double(m.result.rolls) / m.result.seconds : 0; }

// The ratio of two roll scenarios' rates, measured in rounds that run a
// fifth of each back to back, the order turned about every round; the
// median of the rounds' ratios. The machine's speed moves over seconds to
// minutes: runs that close together are slowed alike, so their ratio holds
// where the rates themselves do not.
double AlternatedRatio(const Scenario& top, const Scenario& bottom, double scale, int argc, char** argv) {
    constexpr int kRounds = 5;
    const auto slice = [&](const Scenario& sc) {
        return std::max<int64_t>(1, int64_t(double(sc.count) * scale / kRounds));
    };
    std::vector<double> ratios;
    for (int round = 0; round < kRounds; ++round) {
        double topRate = 0, bottomRate = 0;
        for (int turn = 0; turn < 2; ++turn) {
            const bool topTurn = (turn == 0) == (round % 2 == 0);
            const Scenario& sc = topTurn ? top : bottom;
            (topTurn ? topRate : bottomRate) = RateOf(RunInChild(sc, slice(sc), 1, argc, argv));
        }
        if (topRate > 0 && bottomRate > 0) ratios.push_back(topRate / bottomRate);
    }
    if (ratios.empty()) return 0;
    std::sort(ratios.begin(), ratios.end());
    return ratios[ratios.size() / 2];
}

void PrintRatios(const std::vector<Figure>& figures, double scale, int argc, char** argv) {
    struct Ratio {
        const char *top, *bottom, *bar;
    };
    static const Ratio kRatios[] = {
        {"eight-seats-scripts", "eight-seats-mixed", ">= 0.20"},
        {"eight-seats-mixed", "reference", ">= 0.16"},
        {"compile-30k", "compile-1k", "<= 1.3"},
        {"compile-30k-lists", "compile-1k-lists", "<= 1.3"},
    };
    for (const Ratio& q : kRatios) {
        const double top = FigureOf(figures, q.top), bottom = FigureOf(figures, q.bottom);
        if (top <= 0 || bottom <= 0) continue;
        const Scenario *topScenario = ScenarioNamed(q.top), *bottomScenario = ScenarioNamed(q.bottom);
        const bool rolls = topScenario->kind != Kind::Compile && bottomScenario->kind != Kind::Compile;
        // A compile figure is already the fastest of several runs.
        const double ratio = rolls ? AlternatedRatio(*topScenario, *bottomScenario, scale, argc, argv) : top / bottom;
        std::printf("ratio %s / %s %.3f (bar %s)\n", q.top, q.bottom, ratio, q.bar);
    }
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
    std::vector<Figure> figures;
    for (const Scenario* sc : chosen) {
        if (sc->kind == Kind::Compile) {
            const Measured m = RunInChild(*sc, sc->count, 1, argc, argv);
            const double perLine = m.result.rolls > 0 ? m.result.seconds * 1e6 / double(m.result.rolls) : 0;
            std::printf("%s %lld lines %.3f s %.1f µs/line\n", sc->name, (long long)m.result.rolls, m.result.seconds,
                        perLine);
            std::fflush(stdout);
            allOk = Check(sc->name, m, sc->count) && allOk;
            figures.push_back({sc->name, perLine});
            continue;
        }
        const int64_t rolls = std::max<int64_t>(1, int64_t(double(sc->count) * scale));
        const Measured once = RunInChild(*sc, rolls, 1, argc, argv);
        const Measured twice = RunInChild(*sc, rolls, 2, argc, argv);
        const double rate = once.result.seconds > 0 ? double(once.result.rolls) / once.result.seconds : 0;
        std::printf("%s %lld rolls %.3f s %.0f rolls/s %.1f MiB\n", sc->name, (long long)once.result.rolls,
                    once.result.seconds, rate, once.peakMiB);
        std::fflush(stdout);
        figures.push_back({sc->name, rate});
        bool ok = Check(sc->name, once, rolls) && Check(sc->name, twice, 2 * rolls);
        const double onceOwn = double(once.result.ownPeakKiB), twiceOwn = double(twice.result.ownPeakKiB);
        const double growth = onceOwn > 0 ? (twiceOwn - onceOwn) / onceOwn : 1;
        if (growth >= 0.05 || growth <= -0.05) {
            std::fprintf(stderr, "%s: peak memory of its own %.1f MiB over %lld rolls, %.1f MiB over %lld\n", sc->name,
                         onceOwn / 1024, (long long)rolls, twiceOwn / 1024, (long long)(2 * rolls));
            ok = false;
        }
        allOk = allOk && ok;
    }
    PrintRatios(figures, scale, argc, argv);
    return allOk ? 0 : 1;
}
