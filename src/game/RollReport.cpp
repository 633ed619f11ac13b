#include "game/RollReport.h"

#include <cstring>
#include <string_view>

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

// Adds "      <player><pieces>" under the section's header.
template <class... Pieces>
[[gnu::always_inline]] inline void SeatLine(EventsLogLines& lines, std::string_view header, int seat,
                                            const Pieces&... pieces) {
    lines.AddInSection(header, "      ", g.players.PlayerNames[size_t(seat)], pieces...);
}

Money Amount(const BetTable& a, int bet, int seat) { return a[size_t(BS(bet, seat))]; }

// What the report asks of the last roll, found once.
struct LastRoll {
    int64_t rolls;        // rolls made this session
    int comeMoved;        // the Come point bet the roll moved a Come bet to, 0 when none
    int dontComeMoved;    // the same for Don't Come
    Money rolled;         // the rolls as the statistics count them
    const Money* lostOn;  // the roll each bet last lost on, this session: seat + 45 * bet
    LastRoll()
        : rolls(SessionRollCount()), comeMoved(ComeBetOn(g.dice.DiceTotal)),
          dontComeMoved(DontComeBetOn(g.dice.DiceTotal)), rolled(rolls),
          lostOn(&g.stats.BetsLostStats[size_t(9 * 2 + 4545 * 5)]) {}
    // Whether the bet lost on the roll before this one.
    bool Lost(int seat, int bet) const { return rolls > 0 && lostOn[seat + 45 * bet] == rolled; }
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

void ReportScripts(EventsLogLines& lines) {
    const auto& a = g.autobet;
    constexpr std::string_view kHeader = "    AutoBets:";
    for (int seat = 1; seat <= 8; ++seat) {
        const size_t s = size_t(seat);
        if (a.ScriptActive[s] == a.LoggedScriptActive[s]) continue;
        if (!a.ScriptActive[s]) SeatLine(lines, kHeader, seat, " deactivated auto-bets");
        else if (a.AutoBetFilePaths[s].empty()) SeatLine(lines, kHeader, seat, " activated untitled auto-bets");
        else SeatLine(lines, kHeader, seat, " activated (", a.AutoBetFilePaths[s], ")");
    }
}

void ReportBankrolls(EventsLogLines& lines) {
    const auto& p = g.players;
    for (int seat = 1; seat <= 8; ++seat) {
        const Money now = p.Bankroll[size_t(seat)], logged = p.BankrollLastLogged[size_t(seat)];
        if (now == logged) continue;
        const bool down = now < logged;
        SeatLine(lines, "    Bankroll:", seat, down ? " decreased to $" : " increased to $", PlainAmount{now}, " ($",
                 PlainAmount{(now - logged).Abs()}, down ? " ATM deposit)" : " ATM withdrawal)");
    }
}

constexpr std::string_view kBets = "    Bets:";

// Writes the line of a bet's amount, when there is something to say.
void AmountLine(EventsLogLines& lines, int seat, int bet, const LastRoll& last) {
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
    case kMade: return SeatLine(lines, kBets, seat, " bet $", PlainAmount{c}, " on ", name);
    case kDecreased: return SeatLine(lines, kBets, seat, " decreased ", name, " to $", PlainAmount{c});
    case kIncreased: return SeatLine(lines, kBets, seat, " increased ", name, " to $", PlainAmount{c});
    case kRemoved: return SeatLine(lines, kBets, seat, " removed $", PlainAmount{removed}, " bet on ", name);
    case kNothing: break;
    }
}

// Whether a bet standing may have a working state to report: it is new,
// or its state is not the one last logged.
bool WorkingMayHaveChanged(size_t i) {
    const auto& b = g.bets;
    return b.PrevBetAmount[i] == Money() || b.BetWorkingState[i] != b.LoggedWorkingState[i];
}

// Writes the line of a standing bet's working state when there is something
// to say; WorkingMayHaveChanged has found that there may be.
void WorkingLine(EventsLogLines& lines, int seat, int bet) {
    const auto& b = g.bets;
    const size_t i = size_t(BS(bet, seat));
    const int32_t state = b.BetWorkingState[i];
    const bool hadIt = b.PrevBetAmount[i] != Money();
    const std::string& name = b.BetName[size_t(bet)];
    if (state == -1) SeatLine(lines, kBets, seat, " called OFF ", name, " bet");
    else if (state == 2) SeatLine(lines, kBets, seat, " called ON ", name, " bet");
    else if (hadIt) SeatLine(lines, kBets, seat, " called ", name, " bet working normally again");
}

// Whether no seat has anything to report of the bet: none changed its
// amount or working state since the last roll, none lost it on that roll,
// and the bet is neither a Come or Don't Come bet nor one that roll moved
// such a bet to.
bool Quiet(int bet, const LastRoll& last) {
    if (bet == kCome || bet == kDontCome || bet == last.comeMoved || bet == last.dontComeMoved) return false;
    const auto& b = g.bets;
    const size_t first = size_t(BS(bet, 1));
    if (std::memcmp(&b.BetAmount[first], &b.PrevBetAmount[first], 8 * sizeof(Money)) != 0 ||
        std::memcmp(&b.BetWorkingState[first], &b.LoggedWorkingState[first], 8 * sizeof(int32_t)) != 0)
        return false;
    for (int seat = 1; seat <= 8; ++seat)
        if (last.Lost(seat, bet)) return false;
    return true;
}

// The rows held are those of bets standing now or at the last roll; a bet
// in neither has nothing to report, unless it is the Don't Come bet the
// last roll moved.
void ReportBets(EventsLogLines& lines, const BetRows& held) {
    const LastRoll last;
    BetRows withMoved = held, told;
    if (last.dontComeMoved) withMoved.Set(last.dontComeMoved);
    withMoved.ForEach([&](int bet) {
        if (bet <= kLastBet && !Quiet(bet, last)) told.Set(bet);
    });
    const RowList list(told, 1, kLastBet);
    const auto& b = g.bets;
    for (int seat = 1; seat <= 8; ++seat)
        for (int k = 0; k < list.count; ++k) {
            const int bet = list.rows[k];
            const size_t at = size_t(BS(bet, seat));
            const Money now = b.BetAmount[at];
            if (now == Money() && b.PrevBetAmount[at] == Money() && bet != last.dontComeMoved) continue;
            AmountLine(lines, seat, bet, last);
            if (now > Money() && WorkingMayHaveChanged(at)) WorkingLine(lines, seat, bet);
        }
}

void ReportCheckStacks(EventsLogLines& lines, const BetRows& held) {
    const RowList list(held, 100, 199);
    const auto& b = g.bets;
    for (int seat = 1; seat <= 8; ++seat)
        for (int k = 0; k < list.count; ++k) {
            const int value = list.rows[k];
            const Money c = Amount(b.BetAmount, value, seat), p = Amount(b.PrevBetAmount, value, seat);
            if (c == p) continue;
            SeatLine(lines, "    CheckStacks:", seat, c > p ? " increased CheckStack #" : " decreased CheckStack #",
                     value - 100, " to $", PlainAmount{c});
        }
}

}  // namespace

void WriteChangesBeforeRoll() {
    auto& p = g.players;
    EventsLogLines lines;
    lines.CloseSection();
    if (p.RecordEvents) ReportScripts(lines);
    lines.CloseSection();
    if (p.RecordBankrollChanges) ReportBankrolls(lines);
    lines.CloseSection();
    if (p.RecordBetChanges || p.RecordCheckStackChanges) {
        // The rows (bets and checkstacks) holding anything now or at the last roll.
        const auto& b = g.bets;
        const BetRows held = b.BetAmount.Held() | b.PrevBetAmount.Held();
        if (p.RecordBetChanges) ReportBets(lines, held);
        lines.CloseSection();
        if (p.RecordCheckStackChanges) ReportCheckStacks(lines, held);
    }
    lines.CloseSection();
}
