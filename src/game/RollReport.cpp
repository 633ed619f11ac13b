#include "game/RollReport.h"

#include "core/Globals.h"
#include "core/TextHelpers.h"
#include "game/EventsLog.h"
#include "game/RollStats.h"

namespace {

constexpr int kCome = 45, kDontCome = 48;

// The Come and Don't Come bets on a point number, 0 for other totals.
int ComeBetOn(int total) {
    static constexpr int8_t kOn[13] = {0, 0, 0, 0, 19, 20, 21, 0, 22, 23, 24, 0, 0};
    return total >= 0 && total <= 12 ? kOn[total] : 0;
}
int DontComeBetOn(int total) {
    const int come = ComeBetOn(total);
    return come ? come - 12 : 0;
}

std::string SeatLine(int seat, const char* text) { return "      " + g.players.PlayerNames[size_t(seat)] + text; }

Money Amount(const PerSeatBet<Money>& a, int bet, int seat) { return a[size_t(BS(bet, seat))]; }

// Whether the bet lost on the roll before this one.
bool LostOnLastRoll(int seat, int bet) {
    const int64_t rolls = SessionRollCount();
    if (rolls <= 0) return false;
    return g.stats.BetsLostStats[size_t(seat + 9 * 2 + 45 * bet + 4545 * 5)] == Money(rolls);
}

void ReportScripts() {
    const auto& a = g.autobet;
    for (int seat = 1; seat <= 8; ++seat) {
        const size_t s = size_t(seat);
        if (a.ScriptActive[s] == a.LoggedScriptActive[s]) continue;
        std::string line = SeatLine(seat, "");
        if (!a.ScriptActive[s]) line += " deactivated auto-bets";
        else if (a.AutoBetFilePaths[s].empty()) line += " activated untitled auto-bets";
        else line += " activated (" + a.AutoBetFilePaths[s] + ")";
        AppendSectionLine("    AutoBets:", std::move(line));
    }
}

void ReportBankrolls() {
    const auto& p = g.players;
    for (int seat = 1; seat <= 8; ++seat) {
        const Money now = p.Bankroll[size_t(seat)], logged = p.BankrollLastLogged[size_t(seat)];
        if (now == logged) continue;
        const bool down = now < logged;
        AppendSectionLine("    Bankroll:", SeatLine(seat, down ? " decreased to $" : " increased to $") + PlainMoney(now) +
                                             " ($" + PlainMoney((now - logged).Abs()) +
                                             (down ? " ATM deposit)" : " ATM withdrawal)"));
    }
}

// The line of a bet's amount, "" when there is nothing to say.
std::string AmountLine(int seat, int bet) {
    const auto& b = g.bets;
    const Money c = Amount(b.BetAmount, bet, seat), p = Amount(b.PrevBetAmount, bet, seat);
    const Money prevCome = Amount(b.PrevBetAmount, kCome, seat), prevDontCome = Amount(b.PrevBetAmount, kDontCome, seat);
    const int lastTotal = g.dice.DiceTotal;
    const bool comeMoved = bet == ComeBetOn(lastTotal) && prevCome > Money();
    const bool dontComeMoved = bet == DontComeBetOn(lastTotal) && prevDontCome > Money();
    const bool hadBoxBet = (bet == kCome && prevCome > Money()) || (bet == kDontCome && prevDontCome > Money());
    const std::string& name = b.BetName[size_t(bet)];
    auto made = [&] { return SeatLine(seat, " bet $") + PlainMoney(c) + " on " + name; };
    auto changed = [&](const char* how) { return SeatLine(seat, how) + name + " to $" + PlainMoney(c); };
    auto removed = [&](Money was) { return SeatLine(seat, " removed $") + PlainMoney(was) + " bet on " + name; };

    if (c != Money()) {
        if (hadBoxBet) return made();
        if (dontComeMoved) return c < prevDontCome ? changed(" decreased ") : std::string();
        if (comeMoved) return c > prevCome ? changed(" increased ") : std::string();
        if (p == Money() || LostOnLastRoll(seat, bet)) return made();
        if (c < p) return changed(" decreased ");
        if (c > p) return changed(" increased ");
        return {};
    }
    if (LostOnLastRoll(seat, bet) || hadBoxBet) return {};
    if (p > Money()) return removed(p);
    if (p == Money() && dontComeMoved) return removed(prevDontCome);
    return {};
}

std::string WorkingLine(int seat, int bet) {
    const auto& b = g.bets;
    const size_t i = size_t(BS(bet, seat));
    const int32_t state = b.BetWorkingState[i];
    const bool hadIt = b.PrevBetAmount[i] != Money();
    const std::string& name = b.BetName[size_t(bet)];
    if (hadIt && state == b.LoggedWorkingState[i]) return {};
    if (state == -1) return SeatLine(seat, " called OFF ") + name + " bet";
    if (state == 2) return SeatLine(seat, " called ON ") + name + " bet";
    if (hadIt) return SeatLine(seat, " called ") + name + " bet working normally again";
    return {};
}

void ReportBets() {
    const int movedDontCome = DontComeBetOn(g.dice.DiceTotal);
    const auto& b = g.bets;
    for (int seat = 1; seat <= 8; ++seat)
        for (int bet = 1; bet <= kLastBet; ++bet) {
            // A bet neither standing now nor before has nothing to report,
            // unless it is the Don't Come bet the last roll moved.
            const size_t at = size_t(BS(bet, seat));
            if (b.BetAmount[at] == Money() && b.PrevBetAmount[at] == Money() && bet != movedDontCome) continue;
            std::string line = AmountLine(seat, bet);
            if (!line.empty()) AppendSectionLine("    Bets:", std::move(line));
            if (g.bets.BetAmount[size_t(BS(bet, seat))] <= Money()) continue;
            line = WorkingLine(seat, bet);
            if (!line.empty()) AppendSectionLine("    Bets:", std::move(line));
        }
}

void ReportCheckStacks() {
    const auto& b = g.bets;
    for (int seat = 1; seat <= 8; ++seat)
        for (int value = 100; value <= 199; ++value) {
            const Money c = Amount(b.BetAmount, value, seat), p = Amount(b.PrevBetAmount, value, seat);
            if (c == p) continue;
            AppendSectionLine("    CheckStacks:", SeatLine(seat, c > p ? " increased CheckStack #" : " decreased CheckStack #") +
                                                   std::to_string(value - 100) + " to $" + PlainMoney(c));
        }
}

}  // namespace

void AppendSectionLine(const char* header, const std::string& line) {
    auto& p = g.players;
    if (p.EventsLogSection != header) {
        p.EventsLogSection = header;
        AppendEventsLog(p.EventsLogSection);
    }
    if (&line != &p.EventsLogLine) p.EventsLogLine = line;
    AppendEventsLog(p.EventsLogLine);
}

void WriteChangesBeforeRoll() {
    auto& p = g.players;
    struct Section { const Flag* on; void (*report)(); };
    const Section sections[] = {
        {&p.RecordEvents, ReportScripts},
        {&p.RecordBankrollChanges, ReportBankrolls},
        {&p.RecordBetChanges, ReportBets},
        {&p.RecordCheckStackChanges, ReportCheckStacks},
    };
    for (const Section& s : sections) {
        p.EventsLogSection.clear();
        if (*s.on) s.report();
    }
    p.EventsLogSection.clear();
}
