#include "game/BetLimits.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

#include "core/Globals.h"
#include "game/Payoffs.h"

namespace {

enum OddsMethod : int { kAutoSelect, kNoPush, kMinorPush, kColorPush, kSingleOdds, kFlatSingleOddsX };
using Denominations = std::array<Money, 6>;

// amount / base of an entry; a base of 0 or less counts as no payoff.
Money RatioOf(const PayoffEntry& e) { return e.Base.Raw() > 0 ? e.Amount / e.Base : Money(); }
Money RatioOf(int bet) { return RatioOf(g.bets.Payoffs[size_t(bet)]); }

// Flat multiple of the odds on a point family (0 4/10, 1 5/9, 2 6/8).
Money MultipleFor(int pointIndex) {
    const auto& b = g.bets;
    switch (pointIndex) {
        case 0: case 5: return b.OddsAllowed410;
        case 1: case 4: return b.OddsAllowed59;
        case 2: case 3: return b.OddsAllowed68;
        default: return b.OddsMultiple;  // no point: the previous call's multiple
    }
}

int OddsPointIndex(int bet) {
    if (bet >= 13 && bet <= 18) return bet - 13;
    if (bet >= 25 && bet <= 30) return bet - 25;
    return PointPlace(g.dice.Point);  // 44 and 47 follow the point
}

OddsMethod ResolveAutoSelect(Money multiple) {
    if (!multiple.IsWhole()) return kNoPush;
    if (multiple == 1) return kSingleOdds;
    if (multiple == 3) return kFlatSingleOddsX;
    return kColorPush;
}

// Smallest amount from `raw` up, in steps of 1, on which the odds pay a
// whole number of `check`s. The steps repeat with a period, so a search
// longer than that period finds nothing and keeps raw.
Money RaiseToWholeChecks(Money raw, Money q, Money r, Money check) {
    if (IsWholeMultiple(raw, q, r, check)) return raw;
    constexpr int kMaxSteps = 1000000;
    Money candidate = raw;
    for (int step = 0; step < kMaxSteps; ++step) {
        candidate += 1;
        if (IsWholeMultiple(candidate, q, r, check)) return candidate;
    }
    return raw;
}

Money ColorPush(const Denominations& den, Money flat, Money q, Money r, Money raw, Money limit) {
    Money candidate[6];
    for (int i = 5; i >= 1; --i) {
        candidate[i] = raw;
        const Money d = den[size_t(i)];
        if (d.Raw() > 0 && WholeTimes(flat, d) > 1) candidate[i] = RaiseToWholeChecks(raw, q, r, d);
    }
    const auto fits = [&](int i) { return candidate[i] > raw && candidate[i] < limit; };
    if (fits(5) && IsWholeMultiple(flat, 100)) return candidate[5];
    if (fits(4) && IsWholeMultiple(flat, 25)) return candidate[4];
    if (fits(3) && IsWholeMultiple(flat, 5)) return candidate[3];
    if (fits(2)) return candidate[2];
    return candidate[1];
}

// Largest check-rounded single-odds amount above raw; raw when none is.
Money SingleOdds(const Denominations& den, Money base, Money raw, Money r, Money times) {
    Money best = raw;
    for (int i = 1; i <= 5; ++i) {
        const Money d = den[size_t(i)];
        if (d.Raw() <= 0) continue;
        const Money checks = WholeTimes(base, d);
        const Money candidate = RoundUpToUnit(checks, r) * d * times;
        if (candidate > best) best = candidate;
    }
    return best;
}

// Everything an odds maximum depends on once the multiple is known.
struct OddsInputs {
    Money multiple, flat, q, r, maxOddsBet;
    int64_t method;
    Denominations denominations;
    // No padding: equal inputs are equal bytes.
    friend bool operator==(const OddsInputs& a, const OddsInputs& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
};
static_assert(std::has_unique_object_representations_v<OddsInputs>);

Money OddsMaximum(const OddsInputs& in) {
    const Money check = in.denominations[1];
    const Money z = check * in.r;
    const Money raw = in.multiple * in.flat;
    const Money limit = (in.multiple + 1) * in.flat;
    Money maximum = raw;

    OddsMethod method = OddsMethod(in.method);
    if (method == kAutoSelect) method = ResolveAutoSelect(in.multiple);
    switch (method) {
        case kNoPush: break;
        case kMinorPush:
            if (z.Raw() > 0) {
                Money m = z * WholeTimes(raw, z);
                if (m < raw && m + z < limit) m += z;
                if (m.Raw() != 0) maximum = m;
            }
            break;
        case kColorPush: maximum = ColorPush(in.denominations, in.flat, in.q, in.r, raw, limit); break;
        case kSingleOdds: maximum = SingleOdds(in.denominations, raw, raw, in.r, 1); break;
        case kFlatSingleOddsX: maximum = SingleOdds(in.denominations, in.flat, raw, in.r, in.multiple); break;
        default: maximum = Money(); break;
    }

    const Money cap = RoundDownToChecks(in.maxOddsBet);
    if (maximum > cap) maximum = cap;
    return RoundDownToChecks(maximum);
}

// The last odds maximum worked out for each bet, with its inputs: the same
// flat bet at the same odds is asked about on every roll, and any change of
// an input works it out again.
struct KeptOdds {
    bool known = false;
    OddsInputs inputs{};
    Money maximum;
};

// The table maximum in whole smallest checks, kept with the placard and the
// check it was worked from: most bets ask for it on every re-check.
[[gnu::always_inline]] inline Money TableMaximum() {
    struct Kept {
        bool known = false;
        Money placard, check, maximum;
    };
    static Kept kept;
    const auto& b = g.bets;
    const Money check = b.Denominations[1];
    if (!kept.known || kept.placard != b.MaxPlacardBet || kept.check != check)
        kept = {true, b.MaxPlacardBet, check, RoundDownToChecks(b.MaxPlacardBet)};
    return kept.maximum;
}

// The most a bet paying `ratio` may hold for its win to stay within the
// proposition payoff limit. A divisor of 0 or less would give no maximum at
// all or a negative one: the table maximum stands instead.
Money PayoffLimit(Money ratio) {
    return ratio.Raw() > 0 ? ChecksIn(g.bets.MaxPropBetPayoff, 1, ratio) : TableMaximum();
}

// The limit of a proposition on its own payoff, kept per bet with what it
// was worked from (the payoff, the payoff limit, the table maximum it falls
// back on and the smallest check).
Money PropLimit(int bet) {
    const auto& b = g.bets;
    const PayoffEntry& e = b.Payoffs[size_t(bet)];
    struct Kept {
        bool known = false;
        Money amount, base, payoffLimit, table, check, limit;
    };
    static std::array<Kept, kLastBet + 1> kept;
    Kept& k = kept[size_t(bet)];
    const Money check = b.Denominations[1];
    if (!k.known || k.amount != e.Amount || k.base != e.Base || k.payoffLimit != b.MaxPropBetPayoff ||
        k.table != b.MaxPlacardBet || k.check != check) {
        k = {true, e.Amount, e.Base, b.MaxPropBetPayoff, b.MaxPlacardBet, check, PayoffLimit(RatioOf(e))};
    }
    return k.limit;
}

// Odds maximum of a don't-side bet: worked on the win, turned into the lay.
Money LayOdds(int bet, int flatBet, int seat) {
    const PayoffEntry& e = g.bets.Payoffs[size_t(bet)];
    MaxOddsAllowed(bet, std::as_const(g.bets.BetAmount)[size_t(BS(flatBet, seat))], e.Base, e.Amount);
    return ChecksIn(g.bets.BetMaximum, e.Base, e.Amount);
}

// The kept odds maximums of each odds bet: 13..18 take 0..5, 25..30 take
// 6..11, 44 takes 12 and 47 13; -1 for the other bets.
constexpr std::array<int8_t, kLastBet + 1> OddsSlots() {
    std::array<int8_t, kLastBet + 1> slots{};
    for (int bet = 0; bet <= kLastBet; ++bet) {
        int8_t& slot = slots[size_t(bet)];
        slot = -1;
        if (bet >= 13 && bet <= 18) slot = int8_t(bet - 13);
        else if (bet >= 25 && bet <= 30) slot = int8_t(bet - 19);
        else if (bet == 44) slot = 12;
        else if (bet == 47) slot = 13;
    }
    return slots;
}
constexpr std::array<int8_t, kLastBet + 1> kOddsSlots = OddsSlots();

}  // namespace

void MaxOddsAllowed(int bet, Money flat, Money q, Money r) {
    auto& b = g.bets;
    const int pointIndex = OddsPointIndex(bet);
    b.OddsMultiple = MultipleFor(pointIndex);
    const OddsInputs inputs{b.OddsMultiple, flat, q, r, b.MaxOddsBet, b.OddsCalcMethod, b.Denominations};
    // One kept maximum per odds bet and point (the line odds follow the
    // point, so each number keeps its own).
    const int slot = bet >= 0 && bet <= kLastBet ? kOddsSlots[size_t(bet)] : -1;
    if (slot < 0) {
        b.BetMaximum = OddsMaximum(inputs);
        return;
    }
    static KeptOdds kept[14][7];
    KeptOdds* last = &kept[slot][pointIndex + 1];
    // Without a point the line odds keep the last point's multiple and
    // payoff: their maximum is usually kept under that point already.
    if (pointIndex < 0)
        for (KeptOdds& k : kept[slot])
            if (k.known && k.inputs == inputs) {
                last = &k;
                break;
            }
    if (!last->known || !(last->inputs == inputs)) {
        last->inputs = inputs;
        last->maximum = OddsMaximum(inputs);
        last->known = true;
    }
    b.BetMaximum = last->maximum;
}

namespace {

// How each bet's maximum is found.
enum class Limit : uint8_t { Table, Lay, DontOdds, DoOdds, Split, Prop, SevenPoint7, Fire };

constexpr std::array<Limit, kLastBet + 1> LimitKinds() {
    std::array<Limit, kLastBet + 1> kinds{};
    for (int bet = 0; bet <= kLastBet; ++bet) {
        Limit& k = kinds[size_t(bet)];
        if (bet >= 1 && bet <= 6) k = Limit::Lay;
        else if ((bet >= 13 && bet <= 18) || bet == 47) k = Limit::DontOdds;
        else if ((bet >= 25 && bet <= 30) || bet == 44) k = Limit::DoOdds;
        else if (bet >= 62 && bet <= 64) k = Limit::Split;
        else if ((bet >= 52 && bet <= 61) || (bet >= 65 && bet <= 88)) k = Limit::Prop;
        else if (bet == 89) k = Limit::SevenPoint7;
        else if (bet == 91) k = Limit::Fire;
        else k = Limit::Table;
    }
    return kinds;
}
constexpr std::array<Limit, kLastBet + 1> kLimitKinds = LimitKinds();

// The maximums that are neither the table's nor a proposition's kept limit.
[[gnu::noinline]] Money WorkedOutMaximum(Limit kind, int seat, int bet) {
    auto& b = g.bets;
    const auto& p = b.Payoffs;
    // A divisor of 0 or less would give no maximum at all or a negative
    // one: the table maximum stands instead. Every limit below is in whole
    // smallest checks already.
    switch (kind) {
        case Limit::Lay:
            return p[size_t(bet)].Amount.Raw() > 0
                       ? ChecksIn(TableMaximum(), p[size_t(bet)].Base, p[size_t(bet)].Amount)
                       : TableMaximum();
        case Limit::DontOdds:
            return p[size_t(bet)].Amount.Raw() > 0 ? LayOdds(bet, bet == 47 ? 46 : bet - 6, seat) : TableMaximum();
        case Limit::DoOdds:
            if (p[size_t(bet)].Base.Raw() > 0) {
                const Money flat = std::as_const(b.BetAmount)[size_t(BS(bet == 44 ? 43 : bet - 6, seat))];
                MaxOddsAllowed(bet, flat, p[size_t(bet)].Amount, p[size_t(bet)].Base);
                return b.BetMaximum;
            }
            return TableMaximum();
        case Limit::Split: {
            // One part wins at its ratio while the others lose: limit the net win.
            static constexpr struct { int parts; int bets[5]; } kSplits[] = {
                {2, {59, 61}}, {4, {56, 57, 59, 60}}, {5, {56, 57, 58, 59, 60}},
            };
            const auto& split = kSplits[bet - 62];
            Money largest = RatioOf(split.bets[0]);
            for (int i = 1; i < split.parts; ++i) largest = std::max(largest, RatioOf(split.bets[i]));
            const Money losing = Money::Ratio(split.parts - 1, split.parts);
            return PayoffLimit(largest / split.parts - losing);
        }
        case Limit::SevenPoint7:
            return PayoffLimit(std::max(RatioOf(b.SevenPoint7Payoffs[1]), RatioOf(b.SevenPoint7Payoffs[2])));
        case Limit::Fire: return RoundDownToChecks(b.MaxFireBet);
        default: return TableMaximum();
    }
}

}  // namespace

Money MaxBetAllowed(int seat, int bet) {
    auto& b = g.bets;
    const Limit kind = bet >= 0 && bet <= kLastBet ? kLimitKinds[size_t(bet)] : Limit::Table;
    // Most bets re-checked on a roll take the kept table or proposition limit.
    const Money max = kind == Limit::Table ? TableMaximum()
                      : kind == Limit::Prop ? PropLimit(bet)
                                            : WorkedOutMaximum(kind, seat, bet);
    b.BetMaximum = max;
    return max;
}
