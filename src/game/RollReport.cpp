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

// Puts "      <player><pieces>" in the writers' kept line.
template <class... Pieces> std::string& SeatLine(int seat, const Pieces&... pieces) {
    return AssignText(g.players.EventsLogLine, "      ", g.players.PlayerNames[size_t(seat)], pieces...);
}

Money Amount(const BetTable& a, int bet, int seat) { return a[size_t(BS(bet, seat))]; }

// What the report asks of the last roll, found once.
struct LastRoll {
    int64_t rolls;        // rolls made this session
    int comeMoved;        // the Come point bet the roll moved a Come bet to, 0 when none
    int dontComeMoved;    // the same for Don't Come
    LastRoll()
        : rolls(SessionRollCount()), comeMoved(ComeBetOn(g.dice.DiceTotal)),
          dontComeMoved(DontComeBetOn(g.dice.DiceTotal)) {}
    // Whether the bet lost on the roll before this one.
    bool Lost(int seat, int bet) const {
        return rolls > 0 && g.stats.BetsLostStats[size_t(seat + 9 * 2 + 45 * bet + 4545 * 5)] == Money(rolls);
    }
};

// The rows of a set within [first, last], in order.
struct RowList {
    int rows[kBets];
    int count = 0;
    RowList(const BetRows& set, int first, int last) {
        set.ForEach([&](int row) {
            if (row >= first && row <= last) rows[count++] = row;
        });
    }
};

void ReportScripts() {
    const auto& a = g.autobet;
    for (int seat = 1; seat <= 8; ++seat) {
        const size_t s = size_t(seat);
        if (a.ScriptActive[s] == a.LoggedScriptActive[s]) continue;
        if (!a.ScriptActive[s]) SeatLine(seat, " deactivated auto-bets");
        else if (a.AutoBetFilePaths[s].empty()) SeatLine(seat, " activated untitled auto-bets");
        else SeatLine(seat, " activated (", a.AutoBetFilePaths[s], ")");
        AppendSectionLine("    AutoBets:", g.players.EventsLogLine);
    }
}

void ReportBankrolls() {
    const auto& p = g.players;
    for (int seat = 1; seat <= 8; ++seat) {
        const Money now = p.Bankroll[size_t(seat)], logged = p.BankrollLastLogged[size_t(seat)];
        if (now == logged) continue;
        const bool down = now < logged;
        AppendSectionLine("    Bankroll:", SeatLine(seat, down ? " decreased to $" : " increased to $", PlainAmount{now},
                                                    " ($", PlainAmount{(now - logged).Abs()},
                                                    down ? " ATM deposit)" : " ATM withdrawal)"));
    }
}

// Builds the line of a bet's amount in the writers' kept line; false when
// there is nothing to say.
bool AmountLine(int seat, int bet, const LastRoll& last) {
    const auto& b = g.bets;
    const Money c = Amount(b.BetAmount, bet, seat), p = Amount(b.PrevBetAmount, bet, seat);
    const Money prevCome = Amount(b.PrevBetAmount, kCome, seat), prevDontCome = Amount(b.PrevBetAmount, kDontCome, seat);
    const bool comeMoved = bet == last.comeMoved && prevCome > Money();
    const bool dontComeMoved = bet == last.dontComeMoved && prevDontCome > Money();
    const bool hadBoxBet = (bet == kCome && prevCome > Money()) || (bet == kDontCome && prevDontCome > Money());
    enum { kNothing, kMade, kDecreased, kIncreased, kRemoved } what = kNothing;
    Money removed;
    if (c != Money()) {
        if (hadBoxBet) what = kMade;
        else if (dontComeMoved) what = c < prevDontCome ? kDecreased : kNothing;
        else if (comeMoved) what = c > prevCome ? kIncreased : kNothing;
        else if (p == Money() || last.Lost(seat, bet)) what = kMade;
        else what = c < p ? kDecreased : c > p ? kIncreased : kNothing;
    } else if (!last.Lost(seat, bet) && !hadBoxBet) {
        if (p > Money()) what = kRemoved, removed = p;
        else if (p == Money() && dontComeMoved) what = kRemoved, removed = prevDontCome;
    }
    const std::string& name = b.BetName[size_t(bet)];
    switch (what) {
    case kMade: SeatLine(seat, " bet $", PlainAmount{c}, " on ", name); return true;
    case kDecreased: SeatLine(seat, " decreased ", name, " to $", PlainAmount{c}); return true;
    case kIncreased: SeatLine(seat, " increased ", name, " to $", PlainAmount{c}); return true;
    case kRemoved: SeatLine(seat, " removed $", PlainAmount{removed}, " bet on ", name); return true;
    case kNothing: break;
    }
    return false;
}

// Builds the line of a bet's working state in the writers' kept line;
// false when there is nothing to say.
bool WorkingLine(int seat, int bet) {
    const auto& b = g.bets;
    const size_t i = size_t(BS(bet, seat));
    const int32_t state = b.BetWorkingState[i];
    const bool hadIt = b.PrevBetAmount[i] != Money();
    const std::string& name = b.BetName[size_t(bet)];
    if (hadIt && state == b.LoggedWorkingState[i]) return false;
    if (state == -1) return SeatLine(seat, " called OFF ", name, " bet"), true;
    if (state == 2) return SeatLine(seat, " called ON ", name, " bet"), true;
    if (hadIt) return SeatLine(seat, " called ", name, " bet working normally again"), true;
    return false;
}

// The rows held are those of bets standing now or at the last roll; a bet
// in neither has nothing to report, unless it is the Don't Come bet the
// last roll moved.
void ReportBets(const BetRows& held) {
    const LastRoll last;
    BetRows withMoved = held;
    if (last.dontComeMoved) withMoved.Set(last.dontComeMoved);
    const RowList list(withMoved, 1, kLastBet);
    const auto& b = g.bets;
    for (int seat = 1; seat <= 8; ++seat)
        for (int k = 0; k < list.count; ++k) {
            const int bet = list.rows[k];
            const size_t at = size_t(BS(bet, seat));
            const Money now = b.BetAmount[at];
            if (now == Money() && b.PrevBetAmount[at] == Money() && bet != last.dontComeMoved) continue;
            if (AmountLine(seat, bet, last)) AppendSectionLine("    Bets:", g.players.EventsLogLine);
            if (now > Money() && WorkingLine(seat, bet)) AppendSectionLine("    Bets:", g.players.EventsLogLine);
        }
}

void ReportCheckStacks(const BetRows& held) {
    const RowList list(held, 100, 199);
    const auto& b = g.bets;
    for (int seat = 1; seat <= 8; ++seat)
        for (int k = 0; k < list.count; ++k) {
            const int value = list.rows[k];
            const Money c = Amount(b.BetAmount, value, seat), p = Amount(b.PrevBetAmount, value, seat);
            if (c == p) continue;
            AppendSectionLine("    CheckStacks:",
                              SeatLine(seat, c > p ? " increased CheckStack #" : " decreased CheckStack #", value - 100,
                                       " to $", PlainAmount{c}));
        }
}

}  // namespace

void AppendSectionLine(std::string_view header, const std::string& line) {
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
    p.EventsLogSection.clear();
    if (p.RecordEvents) ReportScripts();
    p.EventsLogSection.clear();
    if (p.RecordBankrollChanges) ReportBankrolls();
    p.EventsLogSection.clear();
    if (p.RecordBetChanges || p.RecordCheckStackChanges) {
        // The rows (bets and checkstacks) holding anything now or at the last roll.
        const auto& b = g.bets;
        const BetRows held = b.BetAmount.Held() | b.PrevBetAmount.Held();
        if (p.RecordBetChanges) ReportBets(held);
        p.EventsLogSection.clear();
        if (p.RecordCheckStackChanges) ReportCheckStacks(held);
    }
    p.EventsLogSection.clear();
}
