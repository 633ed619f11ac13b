#include "state/BetResultTable.h"

#include "state/Globals.h"

namespace {

using T = BetResultTable;
// A bet's statistic of seat 0 in spans 2 and 4, from the cell of seat 0,
// span 0 and statistic 0 of the bet.
constexpr size_t kSession = T::Index(0, 2, 0, 0), kAll = T::Index(0, 4, 0, 0);
// The statistics kept as a base joined with the session's: number, total,
// highest, lowest and last amount, each with its place in the base.
constexpr int kJoined[] = {1, 2, 3, 4, 6};
// The base: seat + 9 * place + 45 * bet.
constexpr size_t kBaseBet = std::size(kJoined) * 9, kBaseRows = kBaseBet * T::kBetRows;

// The lowest of two lows, a zero meaning none yet.
Money LowerLow(Money a, Money b) {
    if (a == Money()) return b;
    if (b == Money()) return a;
    return b < a ? b : a;
}

// Calls f(stat, base, row) for each joined statistic of a bet: `base` its
// nine seats' base, `row` the table's cells of the bet and statistic in span 0.
template <class Row, class Base, class F> void ForJoined(Row* cells, Base* base, int bet, F f) {
    for (size_t k = 0; k < std::size(kJoined); ++k) {
        const int stat = kJoined[k];
        f(stat, base + size_t(bet) * kBaseBet + k * 9, cells + T::Index(0, 0, bet, stat));
    }
}

}  // namespace

BetResultTable::Rows BetResultTable::MarkedElsewhere() const {
    const StatsState& s = g.stats;
    if (this != &s.BetsDecidedStats) return Rows();
    return s.BetsWonStats.HandRows | s.BetsLostStats.HandRows;
}

void BetResultTable::SettleRows() const {
    const Rows rows = behind_ | HeldRows();
    for (int bet = 0; bet < kBetRows; ++bet) {
        if (!rows.Has(bet)) continue;
        const Money* count = cells_.data() + Index(0, 2, bet, kStatCount);
        ForJoined(cells_.data(), base_.data(), bet, [count](int stat, const Money* base, Money* row) {
            for (size_t seat = 0; seat < 9; ++seat) {
                const Money session = row[kSession + seat];
                Money& all = row[kAll + seat];
                switch (stat) {
                    case kStatCount:
                    case kStatTotal: all = base[seat] + session; break;
                    case kStatHigh: all = session > base[seat] ? session : base[seat]; break;
                    case kStatLow: all = LowerLow(base[seat], session); break;
                    default: all = count[seat] != Money() ? session : base[seat]; break;
                }
            }
        });
    }
    behind_.Clear();
    settledAt_ = counted_;
}

// The base is what the all-sessions figures were before the session's:
// counting on top of both then gives, joined, what counting on span 4 gives.
// That holds only where span 2 sits within span 4 (its highest no higher,
// its lowest no lower, its last amount the same once it has one, its number
// not below zero) and their difference is a number. The hand's figures of
// every bet but 0 (whose hand cells also hold sums) must sit within the
// session's in the same way for highest and lowest, with the session's
// highest not below zero (the hand's end leaves the hand's at zero).
bool BetResultTable::TakeBase() {
    base_.resize(kBaseRows);
    for (int bet = 0; bet < kBetRows; ++bet) {
        const Money* count = cells_.data() + Index(0, 2, bet, kStatCount);
        bool joins = true;
        for (size_t seat = 0; bet != 0 && seat < 9; ++seat) {
            const Money* highs = cells_.data() + Index(int(seat), 0, bet, kStatHigh);
            const Money* lows = cells_.data() + Index(int(seat), 0, bet, kStatLow);
            const Money high = highs[0], sessionHigh = highs[kSession];
            const Money low = lows[0], sessionLow = lows[kSession];
            joins = joins && !(high > sessionHigh) && !(sessionHigh < Money()) && LowerLow(sessionLow, low) == sessionLow;
        }
        ForJoined(cells_.data(), base_.data(), bet, [&](int stat, Money* base, const Money* row) {
            for (size_t seat = 0; seat < 9; ++seat) {
                const Money session = row[kSession + seat], all = row[kAll + seat];
                base[seat] = all;
                switch (stat) {
                    case kStatCount:
                    case kStatTotal: {
                        int64_t before;
                        if (__builtin_sub_overflow(all.Raw(), session.Raw(), &before)) joins = false;
                        base[seat] = Money::FromRaw(before);
                        if (stat == kStatCount && session < Money()) joins = false;
                        break;
                    }
                    case kStatHigh: joins = joins && !(session > all); break;
                    case kStatLow: joins = joins && LowerLow(all, session) == all; break;
                    default: joins = joins && (count[seat] == Money() || session == all); break;
                }
            }
        });
        if (!joins) return false;
    }
    behind_.Clear();
    settledAt_ = counted_;
    return true;
}
