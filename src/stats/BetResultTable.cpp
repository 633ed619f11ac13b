#include "stats/BetResultTable.h"

namespace {

constexpr size_t kStat = 4545, kSession = 18, kAll = 36;
// The statistics kept as a base joined with the session's: number, total,
// highest, lowest (1..4).
constexpr int kJoined = 4;

// The lowest of two lows, a zero meaning none yet.
Money LowerLow(Money a, Money b) {
    if (a == Money()) return b;
    if (b == Money()) return a;
    return b < a ? b : a;
}

}  // namespace

void BetResultTable::SettleRows() const {
    const BetRows rows = behind_ | HandRows;
    for (int bet = 0; bet < kBetRows; ++bet) {
        if (!rows.Has(bet)) continue;
        for (int stat = 1; stat <= kJoined; ++stat) {
            const Money* base = base_.data() + size_t((stat - 1) * 909 + bet * 9);
            Money* row = cells_.data() + size_t(45 * bet) + kStat * size_t(stat);
            for (size_t seat = 0; seat < 9; ++seat) {
                const Money session = row[kSession + seat];
                Money& all = row[kAll + seat];
                switch (stat) {
                    case 1:
                    case 2: all = base[seat] + session; break;
                    case 3: all = session > base[seat] ? session : base[seat]; break;
                    default: all = LowerLow(base[seat], session); break;
                }
            }
        }
    }
    behind_.Clear();
    settledAt_ = counted_;
}

// The base is what the all-sessions figures were before the session's:
// counting on top of both then gives, joined, what counting on span 4 gives.
// That holds only where span 2 sits within span 4 (its highest no higher,
// its lowest no lower) and their difference is a number.
bool BetResultTable::TakeBase() {
    base_.resize(size_t(kJoined * 909));
    for (int bet = 0; bet < kBetRows; ++bet)
        for (int stat = 1; stat <= kJoined; ++stat) {
            Money* base = base_.data() + size_t((stat - 1) * 909 + bet * 9);
            const Money* row = cells_.data() + size_t(45 * bet) + kStat * size_t(stat);
            for (size_t seat = 0; seat < 9; ++seat) {
                const Money session = row[kSession + seat], all = row[kAll + seat];
                switch (stat) {
                    case 1:
                    case 2: {
                        int64_t before;
                        if (__builtin_sub_overflow(all.Raw(), session.Raw(), &before)) return false;
                        base[seat] = Money::FromRaw(before);
                        break;
                    }
                    case 3:
                        if (session > all) return false;
                        base[seat] = all;
                        break;
                    default:
                        if (LowerLow(all, session) != all) return false;
                        base[seat] = all;
                        break;
                }
            }
        }
    behind_.Clear();
    settledAt_ = counted_;
    return true;
}
