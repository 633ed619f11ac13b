#include "game/RollReport.h"

#include <bit>
#include <cstring>
#include <string_view>
#include <utility>

#include "state/Globals.h"
#include "core/TextHelpers.h"
#include "game/BetStats.h"
#include "game/EventsLog.h"
#include "game/RollStats.h"
#include "core/BetIds.h"

namespace {

using bets::kCome, bets::kDontCome;

// The Come and Don't Come bets on a point number, 0 for other totals.
int ComeBetOn(int total) {
    static constexpr int8_t kOn[13] = {0, 0, 0, 0, 19, 20, 21, 0, 22, 23, 24, 0, 0};
    return total >= 0 && total <= 12 ? kOn[total] : 0;
}
int DontComeBetOn(int total) {
    const int come = ComeBetOn(total);
    return come ? come - (bets::kComePoints.first - bets::kDontComePoints.first) : 0;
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
    const Money* lostOn;  // the roll each bet last lost on, this session: at BetStatIndex(seat, 0, bet, 0)
    const int32_t* logged;   // the working states last logged (g.bets.LoggedWorkingState, brought in once)
    LastRoll()
        : rolls(SessionRollCount()), comeMoved(ComeBetOn(g.dice.DiceTotal)),
          dontComeMoved(DontComeBetOn(g.dice.DiceTotal)), rolled(rolls),
          lostOn(&std::as_const(g.stats.BetsLostStats)[BetStatIndex(0, 2, 0, kStatLastRoll)]),
          logged(std::as_const(g.bets.LoggedWorkingState).data()) {}
    // Whether the bet lost on the roll before this one.
    bool Lost(int seat, int bet) const { return rolls > 0 && lostOn[BetStatIndex(seat, 0, bet, 0)] == rolled; }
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
    // Seats 1..8 side by side: most reports find them all as last logged.
    if (std::memcmp(&a.ScriptActive[1], &a.LoggedScriptActive[1], 8 * sizeof(a.ScriptActive[1])) == 0) return;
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
    if (std::memcmp(&p.Bankroll[1], &p.BankrollLastLogged[1], 8 * sizeof(Money)) == 0) return;
    for (int seat = 1; seat <= 8; ++seat) {
        const Money now = p.Bankroll[size_t(seat)], logged = p.BankrollLastLogged[size_t(seat)];
        if (now == logged) continue;
        const bool down = now < logged;
        SeatLine(lines, "    Bankroll:", seat, down ? " decreased to $" : " increased to $", PlainAmount{now}, " ($",
                 PlainAmount{(now - logged).Abs()}, down ? " ATM deposit)" : " ATM withdrawal)");
    }
}

constexpr std::string_view kBets = "    Bets:";

// What a bet's amount line says, and the amount it names.
enum class Change { kNothing, kMade, kDecreased, kIncreased, kRemoved };
struct AmountChange {
    Change what = Change::kNothing;
    Money amount;
};

// The change of any bet's amount but those below: `c` now, `p` at the last
// roll.
[[gnu::always_inline]] inline AmountChange PlainAmountChange(Money c, Money p, int seat, int bet,
                                                             const LastRoll& last) {
    if (c != Money()) {
        if (p == Money() || last.Lost(seat, bet)) return {Change::kMade, c};
        return {c < p ? Change::kDecreased : c > p ? Change::kIncreased : Change::kNothing, c};
    }
    if (p > Money() && !last.Lost(seat, bet)) return {Change::kRemoved, p};
    return {};
}

// The change of the amount of a bet the last roll moved a Come or Don't
// Come bet to: where it moved the seat's bet, it counts from that bet.
AmountChange MovedToAmountChange(int seat, int bet, const LastRoll& last) {
    const auto& b = g.bets;
    const size_t at = size_t(BS(bet, seat));
    const Money c = b.BetAmount[at], p = b.PrevBetAmount[at];
    if (bet == last.comeMoved) {
        const Money come = Amount(b.PrevBetAmount, kCome, seat);
        if (come > Money() && c != Money()) return {c > come ? Change::kIncreased : Change::kNothing, c};
    } else if (const Money dontCome = Amount(b.PrevBetAmount, kDontCome, seat); dontCome > Money()) {
        if (c != Money()) return {c < dontCome ? Change::kDecreased : Change::kNothing, c};
        if (last.Lost(seat, bet)) return {};
        if (p > Money()) return {Change::kRemoved, p};
        if (p == Money()) return {Change::kRemoved, dontCome};
        return {};
    }
    return PlainAmountChange(c, p, seat, bet, last);
}

// Writes the line of a change of a bet's amount.
[[gnu::always_inline]] inline void AmountLine(EventsLogLines& lines, int seat, int bet, AmountChange change) {
    const std::string& name = g.bets.BetName[size_t(bet)];
    const PlainAmount amount{change.amount};
    switch (change.what) {
    case Change::kMade: return SeatLine(lines, kBets, seat, " bet $", amount, " on ", name);
    case Change::kDecreased: return SeatLine(lines, kBets, seat, " decreased ", name, " to $", amount);
    case Change::kIncreased: return SeatLine(lines, kBets, seat, " increased ", name, " to $", amount);
    case Change::kRemoved: return SeatLine(lines, kBets, seat, " removed $", amount, " bet on ", name);
    case Change::kNothing: break;
    }
}

// Writes the line of a standing bet's working state when there is something
// to say: it is new, or its state is not the one last logged.
[[gnu::noinline]] void WorkingLine(EventsLogLines& lines, int seat, int bet) {
    const auto& b = g.bets;
    const size_t i = size_t(BS(bet, seat));
    const int32_t state = b.BetWorkingState[i];
    const bool hadIt = b.PrevBetAmount[i] != Money();
    const std::string& name = b.BetName[size_t(bet)];
    if (state == -1) SeatLine(lines, kBets, seat, " called OFF ", name, " bet");
    else if (state == 2) SeatLine(lines, kBets, seat, " called ON ", name, " bet");
    else if (hadIt) SeatLine(lines, kBets, seat, " called ", name, " bet working normally again");
}

// How the report looks at a bet's row. The Come and Don't Come boxes: a
// bet there now is always a new one (the last roll moved or decided any
// bet standing there before), and a bet gone from there always went with
// the roll. The rows the last roll moved such a bet to: their changes
// count from the moved bet. A row whose amounts and working states stand
// as at the last roll for every seat (kQuiet): only a bet lost on that
// roll and standing again has a line. Every other row: from the bet
// standing there.
enum class RowKind : uint8_t { kPlain, kQuiet, kBox, kMovedTo };

// Whether some seat lost the bet on the last roll.
bool RowLost(int bet, const LastRoll& last) {
    if (last.rolls <= 0) return false;
    const Money* lost = last.lostOn + BetStatIndex(1, 0, bet, 0);
    // Seat by seat: most rows lost nothing.
#pragma GCC unroll 8
    for (int k = 0; k < 8; ++k)
        if (lost[k] == last.rolled) return true;
    return false;
}

// How a plain row is looked at, false when no seat has a line: `written`
// whether its amounts or working states may differ from the last roll's
// (a row neither table wrote since holds what it held then).
bool PlainRowTold(int bet, bool written, const LastRoll& last, RowKind& kind) {
    const auto& b = g.bets;
    const size_t first = size_t(BS(bet, 1));
    if (written &&
        (std::memcmp(&b.BetAmount[first], &b.PrevBetAmount[first], 8 * sizeof(Money)) != 0 ||
         std::memcmp(&b.BetWorkingState[first], last.logged + first, 8 * sizeof(int32_t)) != 0)) {
        kind = RowKind::kPlain;
        return true;
    }
    kind = RowKind::kQuiet;
    return RowLost(bet, last);
}

// `rows` holds every row with a bet standing now or at the last roll.
void ReportBets(EventsLogLines& lines, const BetRows& rows) {
    const LastRoll last;
    const auto& b = g.bets;
    BetRows boxes, moved, walked = rows;
    boxes.Set(kCome);
    boxes.Set(kDontCome);
    // A row the last roll may have moved a bet to counts from the moved bet
    // only where some seat had one in the box: with the box empty it is a
    // plain row.
    if (last.comeMoved && b.PrevBetAmount.RowHolds(kCome)) moved.Set(last.comeMoved);
    if (last.dontComeMoved && b.PrevBetAmount.RowHolds(kDontCome)) {
        moved.Set(last.dontComeMoved);
        // The Don't Come bet the last roll moved may have been taken down
        // since: its row is looked at even when no table holds it.
        walked.Set(last.dontComeMoved);
    }
    // The rows whose amounts may differ from the copy made before the last
    // roll (either table wrote them since), and those whose working states
    // may differ from the ones last logged (written since they were taken).
    const BetRows written = b.BetAmount.Marked(kWrittenSinceBeforeRoll) |
                            b.PrevBetAmount.Marked(kWrittenSinceBeforeRoll) | b.BetWorkingState.Marked(0);
    // The rows with a line for some seat, in order, with their kinds.
    int told[::kBets];
    RowKind kinds[::kBets];
    int count = 0;
    // Rows 1..kLastBet lie in the first two words of a set; walked here
    // in place, so the row's tests keep their values in registers.
    static_assert(kLastBet < 128);
    constexpr BetRows kDecided = BetRows::Through(kLastBet);
    for (size_t w = 0; w < 2; ++w)
        for (uint64_t bits = walked.words[w] & kDecided.words[w]; bits; bits &= bits - 1) {
            const int bet = int(w * 64) + std::countr_zero(bits);
            const uint64_t bit = bits & -bits;
            RowKind kind = RowKind::kPlain;
            if (moved.words[w] & bit) kind = RowKind::kMovedTo;
            else if (boxes.words[w] & bit) {
                if (!b.BetAmount.RowHolds(bet)) continue;
                kind = RowKind::kBox;
            } else if (!PlainRowTold(bet, (written.words[w] & bit) != 0, last, kind)) {
                continue;
            }
            told[count] = bet;
            kinds[count++] = kind;
        }
    for (int seat = 1; seat <= 8; ++seat)
        for (int k = 0; k < count; ++k) {
            const int bet = told[k];
            const size_t at = size_t(BS(bet, seat));
            const Money c = b.BetAmount[at];
            const RowKind kind = kinds[k];
            AmountChange change;
            Money p;
            if (kind == RowKind::kQuiet) {
                // Amount and working state as at the last roll.
                if (c != Money() && last.Lost(seat, bet)) change = {Change::kMade, c};
            } else {
                p = b.PrevBetAmount[at];
                switch (kind) {
                case RowKind::kPlain: change = PlainAmountChange(c, p, seat, bet, last); break;
                case RowKind::kBox:
                    if (c == Money()) break;
                    change = p >= Money() ? AmountChange{Change::kMade, c} : PlainAmountChange(c, p, seat, bet, last);
                    break;
                case RowKind::kMovedTo: change = MovedToAmountChange(seat, bet, last); break;
                case RowKind::kQuiet: break;
                }
            }
            if (change.what != Change::kNothing) AmountLine(lines, seat, bet, change);
            if (kind != RowKind::kQuiet && c > Money() && (p == Money() || b.BetWorkingState[at] != last.logged[at]))
                WorkingLine(lines, seat, bet);
        }
}

void ReportCheckStacks(EventsLogLines& lines, const BetRows& rows) {
    const RowList list(rows, 100, 199);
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
        // The rows (bets and checkstacks) that may hold anything now or may
        // have at the last roll: each table marks every row it holds. The
        // rows found empty in both have nothing to report.
        const auto& b = g.bets;
        const BetRows rows = (b.BetAmount.Marked() | b.PrevBetAmount.Marked()) & BetRows::Through(::kBets - 1);
        if (p.RecordBetChanges) ReportBets(lines, rows);
        lines.CloseSection();
        if (p.RecordCheckStackChanges) ReportCheckStacks(lines, rows);
    }
    lines.CloseSection();
}
