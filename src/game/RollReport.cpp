#include "game/RollReport.h"

#include <cstring>
#include <string_view>

#include "core/Globals.h"
#include "core/TextHelpers.h"
#include "game/BetStats.h"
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
          lostOn(&g.stats.BetsLostStats[BetStatIndex(0, 2, 0, kStatLastRoll)]) {}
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

// What a bet's amount line says, and the amount it names.
enum class Change { kNothing, kMade, kDecreased, kIncreased, kRemoved };
struct AmountChange {
    Change what = Change::kNothing;
    Money amount;
};

// The change of a bet's amount since the last roll. `special` is whether
// the bet is a Come or Don't Come bet or one the last roll moved such a bet
// to; only those look at the seat's Come and Don't Come bets of that roll.
[[gnu::always_inline]] inline AmountChange AmountChangeOf(int seat, int bet, bool special, const LastRoll& last) {
    const auto& b = g.bets;
    const size_t at = size_t(BS(bet, seat));
    const Money c = b.BetAmount[at], p = b.PrevBetAmount[at];
    Money prevCome, prevDontCome;
    if (special) {
        prevCome = Amount(b.PrevBetAmount, kCome, seat);
        prevDontCome = Amount(b.PrevBetAmount, kDontCome, seat);
    }
    const bool comeMoved = special && bet == last.comeMoved && prevCome > Money();
    const bool dontComeMoved = special && bet == last.dontComeMoved && prevDontCome > Money();
    const bool hadBoxBet =
        special && ((bet == kCome && prevCome > Money()) || (bet == kDontCome && prevDontCome > Money()));
    if (c != Money()) {
        if (hadBoxBet) return {Change::kMade, c};
        if (dontComeMoved) return {c < prevDontCome ? Change::kDecreased : Change::kNothing, c};
        if (comeMoved) return {c > prevCome ? Change::kIncreased : Change::kNothing, c};
        if (p == Money() || last.Lost(seat, bet)) return {Change::kMade, c};
        return {c < p ? Change::kDecreased : c > p ? Change::kIncreased : Change::kNothing, c};
    }
    if (p == Money() && !dontComeMoved) return {};
    if (last.Lost(seat, bet) || hadBoxBet) return {};
    if (p > Money()) return {Change::kRemoved, p};
    if (p == Money()) return {Change::kRemoved, prevDontCome};
    return {};
}

// Writes the line of a change of a bet's amount.
void AmountLine(EventsLogLines& lines, int seat, int bet, AmountChange change) {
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

// Whether the bet is a Come or Don't Come bet or one the last roll moved
// such a bet to.
bool Special(int bet, const LastRoll& last) {
    return bet == kCome || bet == kDontCome || bet == last.comeMoved || bet == last.dontComeMoved;
}

// Whether the report must look at the bet's seats: it is special, or some
// seat changed its amount or working state since the last roll or lost it
// on that roll. (A row no seat holds now or held at the last roll has no
// line but for the Don't Come bet the last roll moved, which is special.)
bool Told(int bet, const LastRoll& last) {
    if (Special(bet, last)) return true;
    const auto& b = g.bets;
    const size_t first = size_t(BS(bet, 1));
    if (std::memcmp(&b.BetAmount[first], &b.PrevBetAmount[first], 8 * sizeof(Money)) != 0 ||
        std::memcmp(&b.BetWorkingState[first], &b.LoggedWorkingState[first], 8 * sizeof(int32_t)) != 0)
        return true;
    if (last.rolls <= 0) return false;
    const Money* lost = last.lostOn + 45 * bet + 1;
    bool any = false;
#pragma GCC unroll 8
    for (int k = 0; k < 8; ++k) any |= lost[k] == last.rolled;
    return any;
}

// `rows` holds every row with a bet standing now or at the last roll.
void ReportBets(EventsLogLines& lines, const BetRows& rows) {
    const LastRoll last;
    BetRows walked = rows, told;
    if (last.dontComeMoved) walked.Set(last.dontComeMoved);
    walked.ForEachThrough<kLastBet>([&](int bet) {
        if (Told(bet, last)) told.Set(bet);
    });
    const RowList list(told, 1, kLastBet);
    bool special[::kBets];
    for (int k = 0; k < list.count; ++k) special[k] = Special(list.rows[k], last);
    const auto& b = g.bets;
    for (int seat = 1; seat <= 8; ++seat)
        for (int k = 0; k < list.count; ++k) {
            const int bet = list.rows[k];
            const AmountChange change = AmountChangeOf(seat, bet, special[k], last);
            if (change.what != Change::kNothing) AmountLine(lines, seat, bet, change);
            const size_t at = size_t(BS(bet, seat));
            if (b.BetAmount[at] > Money() && WorkingMayHaveChanged(at)) WorkingLine(lines, seat, bet);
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
