#include "game/BetLimits.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

#include "core/BetIds.h"
#include "state/Globals.h"
#include "game/Payoffs.h"

using namespace bets;

namespace {


// How each bet's maximum is found.
enum class Limit : uint8_t { Table, Lay, DontOdds, DoOdds, Split, Prop, SevenPoint7, Fire };

constexpr std::array<Limit, kLastBet + 1> LimitKinds() {
    std::array<Limit, kLastBet + 1> kinds{};
    for (int bet = 0; bet <= kLastBet; ++bet) {
        Limit& k = kinds[size_t(bet)];
        if (kLayBets.Has(bet)) k = Limit::Lay;
        else if (kDontComeOdds.Has(bet) || bet == kDontPassOdds) k = Limit::DontOdds;
        else if (kComeOdds.Has(bet) || bet == kPassLineOdds) k = Limit::DoOdds;
        else if (bet >= kCAndE && bet <= kWorld) k = Limit::Split;
        else if ((bet >= kHard4 && bet <= kCraps) || (bet >= kOver7 && bet <= kPoint7)) k = Limit::Prop;
        else if (bet == kSevenPoint7) k = Limit::SevenPoint7;
        else if (bet == kFire) k = Limit::Fire;
        else k = Limit::Table;
    }
    return kinds;
}
constexpr std::array<Limit, kLastBet + 1> kLimitKinds = LimitKinds();

// The table maximum in whole smallest checks, kept with the placard and the
// check it was worked from: most bets ask for it on every re-check.
struct KeptTableMaximum {
    bool known = false;
    Money placard, check, maximum;
};
KeptTableMaximum keptTable;

bool TableMaximumKept() {
    const auto& b = g.bets;
    return keptTable.known && keptTable.placard == b.MaxPlacardBet && keptTable.check == b.Denominations[1];
}

// The limit of a proposition on its own payoff, kept per bet with what it
// was worked from (the payoff, the payoff limit, the table maximum it falls
// back on and the smallest check).
struct KeptPropLimit {
    bool known = false;
    Money amount, base, payoffLimit, table, check, limit;
};
std::array<KeptPropLimit, kLastBet + 1> keptProps;

bool PropLimitKept(int bet) {
    const auto& b = g.bets;
    const PayoffEntry& e = b.Payoffs[size_t(bet)];
    const KeptPropLimit& k = keptProps[size_t(bet)];
    return k.known && k.amount == e.Amount && k.base == e.Base && k.payoffLimit == b.MaxPropBetPayoff &&
           k.table == b.MaxPlacardBet && k.check == b.Denominations[1];
}

// For each odds bet's place among the kept odds maximums (BetLimits.cpp),
// the kept maximum that answered its last call: without a point the line
// odds look there first.
int8_t answeredOdds[14];
constexpr int kPassOddsSlot = 12, kDontPassOddsSlot = 13;

enum OddsMethod : int { kAutoSelect, kNoPush, kMinorPush, kColorPush, kSingleOdds, kFlatSingleOddsX };
using Denominations = std::array<Money, 6>;

// amount / base of an entry; a base of 0 or less counts as no payoff.
Money RatioOf(const PayoffEntry& e) { return e.Base.Raw() > 0 ? e.Amount / e.Base : Money(); }
Money RatioOf(int bet) { return RatioOf(g.bets.Payoffs[size_t(bet)]); }

// The setting that holds the flat multiple of the odds at each point place
// (4, 5, 6, 8, 9, 10).
constexpr Money BetState::* kPlaceMultiples[6] = {&BetState::OddsAllowed410, &BetState::OddsAllowed59,
                                                  &BetState::OddsAllowed68,  &BetState::OddsAllowed68,
                                                  &BetState::OddsAllowed59,  &BetState::OddsAllowed410};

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
    // No padding: equal inputs are equal bytes. Compared in two halves,
    // each of which the compiler compares in place, without a library call.
    friend bool operator==(const OddsInputs& a, const OddsInputs& b) {
        return std::memcmp(&a, &b, kHalf) == 0 && std::memcmp(&a.denominations, &b.denominations, kHalf) == 0;
    }
    static constexpr size_t kHalf = 48;
};
static_assert(std::has_unique_object_representations_v<OddsInputs>);
static_assert(offsetof(OddsInputs, denominations) == OddsInputs::kHalf && sizeof(OddsInputs) == 2 * OddsInputs::kHalf);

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
// an input works it out again. An entry never worked out holds a method no
// setting has, so that no inputs match it. 128 bytes, so that an entry is
// found by shifts.
struct alignas(64) KeptOdds {
    static constexpr int64_t kNoMethod = INT64_MIN;
    OddsInputs inputs{Money(), Money(), Money(), Money(), Money(), kNoMethod, {}};
    Money maximum;
    // A don't-side bet's maximum turned into the lay (worked out from the
    // maximum, the payoff and the smallest check, all among the inputs),
    // once it is asked for.
    bool layKnown = false;
    Money lay;

    // Whether it was worked out from these inputs and the table's odds settings.
    bool Holds(Money multiple, Money flat, Money q, Money r) const {
        const auto& b = g.bets;
        const OddsInputs& in = inputs;
        return in.flat == flat && in.multiple == multiple && in.q == q && in.r == r &&
               in.maxOddsBet == b.MaxOddsBet && in.method == b.OddsCalcMethod &&
               in.denominations == b.Denominations;
    }
};
static_assert(sizeof(Denominations) == sizeof(g.bets.Denominations));

Money TableMaximum() {
    const auto& b = g.bets;
    if (!TableMaximumKept()) keptTable = {true, b.MaxPlacardBet, b.Denominations[1], RoundDownToChecks(b.MaxPlacardBet)};
    return keptTable.maximum;
}

// The most a bet paying `ratio` may hold for its win to stay within the
// proposition payoff limit. A divisor of 0 or less would give no maximum at
// all or a negative one: the table maximum stands instead.
Money PayoffLimit(Money ratio) {
    return ratio.Raw() > 0 ? ChecksIn(g.bets.MaxPropBetPayoff, 1, ratio) : TableMaximum();
}

Money PropLimit(int bet) {
    const auto& b = g.bets;
    const PayoffEntry& e = b.Payoffs[size_t(bet)];
    if (!PropLimitKept(bet))
        keptProps[size_t(bet)] = {true,          e.Amount,           e.Base, b.MaxPropBetPayoff,
                                  b.MaxPlacardBet, b.Denominations[1], PayoffLimit(RatioOf(e))};
    return keptProps[size_t(bet)].limit;
}

// Where each odds bet keeps its maximums (13..18 take 0..5, 25..30 take
// 6..11, 44 takes 12 and 47 13; -1 for the other bets), the point place
// whose multiple it takes (the Come and Don't Come odds their own number's,
// every other bet the point's: -1 here) and that multiple's setting (null
// for the point's), and where its flat bet lies (seat 0's element).
struct OddsBet {
    Money BetState::* multiple;
    int16_t flatAt;
    int8_t slot, place;
};
constexpr std::array<OddsBet, kLastBet + 1> OddsBets() {
    std::array<OddsBet, kLastBet + 1> bets{};
    for (int bet = 0; bet <= kLastBet; ++bet) {
        OddsBet& o = bets[size_t(bet)];
        o = {nullptr, 0, -1, -1};
        if (kDontComeOdds.Has(bet)) {
            const int place = bet - kDontComeOdds.first;
            o = {kPlaceMultiples[place], int16_t(BS(bet - kToDontComeOdds, 0)), int8_t(place), int8_t(place)};
        } else if (kComeOdds.Has(bet)) {
            const int place = bet - kComeOdds.first;
            o = {kPlaceMultiples[place], int16_t(BS(bet - kToComeOdds, 0)), int8_t(6 + place), int8_t(place)};
        } else if (bet == kPassLineOdds) {
            o = {nullptr, int16_t(BS(kPassLine, 0)), 12, -1};
        } else if (bet == kDontPassOdds) {
            o = {nullptr, int16_t(BS(kDontPass, 0)), 13, -1};
        }
    }
    return bets;
}
constexpr std::array<OddsBet, kLastBet + 1> kOddsBets = OddsBets();
static_assert(kOddsBets[44].slot == kPassOddsSlot && kOddsBets[47].slot == kDontPassOddsSlot);

}  // namespace

namespace {

// Each odds bet keeps one maximum per point (places 1..6) and two without
// (0 and 7: without a point the multiple is the last call's, so two sets of
// inputs may take turns); `answered` is the one that answered its last call.
constexpr int kKeptPlaces = 8;
constexpr int kOtherNoPointPlace = 7;
KeptOdds keptOdds[14][kKeptPlaces];
static_assert(sizeof(KeptOdds) == 128);
int8_t lastNoPointWrite[14];  // the place without a point last written

// The bet's slot among the kept maximums (-1 for none) and the point place
// whose multiple it takes (-1 without a point).
struct OddsPlace {
    int slot, pointIndex;
};
[[gnu::always_inline]] inline OddsPlace OddsPlaceOf(int bet) {  // bet 0..kLastBet
    const OddsBet o = kOddsBets[size_t(bet)];
    return {o.slot, o.place >= 0 ? o.place : PointIndex(g.dice.Point)};
}

// The kept entry of an odds bet that keeps its maximums (slot 0 or more)
// holding its maximum over flat at q / r, worked out into it when it does
// not hold it already. OddsMultiple is set already.
[[gnu::noinline]] KeptOdds* WorkedOutOdds(int bet, Money flat, Money q, Money r) {
    const auto& b = g.bets;
    const auto [slot, pointIndex] = OddsPlaceOf(bet);
    const OddsInputs inputs{b.OddsMultiple, flat, q, r, b.MaxOddsBet, b.OddsCalcMethod, b.Denominations};
    KeptOdds* k = &keptOdds[slot][pointIndex + 1];
    // Without a point the line odds keep the last point's multiple and
    // payoff: their maximum is usually kept under that point already, or
    // without a point; new inputs take the place without a point written
    // the longer ago.
    if (pointIndex < 0) {
        k = &keptOdds[slot][lastNoPointWrite[slot] == 0 ? kOtherNoPointPlace : 0];
        for (int place = 0; place < kKeptPlaces; ++place)
            if (keptOdds[slot][place].inputs == inputs) {
                k = &keptOdds[slot][place];
                break;
            }
    }
    if (!(k->inputs == inputs)) {
        if (pointIndex < 0) lastNoPointWrite[slot] = int8_t(k - keptOdds[slot]);
        k->inputs = inputs;
        k->maximum = OddsMaximum(inputs);
        k->layKnown = false;
    }
    answeredOdds[slot] = int8_t(k - keptOdds[slot]);
    return k;
}

// The odds maximum found or worked out, left in BetMaximum: the way of every
// call that does not find its maximum where it looks first. OddsMultiple is
// set already.
Money FindOddsMaximum(int bet, Money flat, Money q, Money r) {
    auto& b = g.bets;
    if (kOddsBets[size_t(bet)].slot < 0)
        return b.BetMaximum = OddsMaximum({b.OddsMultiple, flat, q, r, b.MaxOddsBet, b.OddsCalcMethod, b.Denominations});
    return b.BetMaximum = WorkedOutOdds(bet, flat, q, r)->maximum;
}

// Sets OddsMultiple for the odds bet and returns the kept entry that holds
// its maximum over flat at q / r, null when none does. The kept maximum of
// the bet's point answers most calls; without a point, the one that
// answered last (equal inputs give the same maximum, whichever keeps it).
[[gnu::always_inline]] inline KeptOdds* HoldingOdds(int bet, Money flat, Money q, Money r) {
    auto& b = g.bets;
    const auto [slot, pointIndex] = OddsPlaceOf(bet);
    // Without a point: the previous call's multiple.
    const Money multiple = pointIndex >= 0 ? b.*kPlaceMultiples[pointIndex] : b.OddsMultiple;
    b.OddsMultiple = multiple;
    if (slot < 0) return nullptr;
    const int place = pointIndex >= 0 ? pointIndex + 1 : answeredOdds[slot];
    KeptOdds& k = keptOdds[slot][place];
    if (!k.Holds(multiple, flat, q, r)) return nullptr;
    answeredOdds[slot] = int8_t(place);
    return &k;
}

// The lay kept with a don't-side bet's maximum, turned from it when first
// asked for.
Money LayOf(KeptOdds& k, Money q, Money r) {
    if (!k.layKnown) {
        k.lay = ChecksIn(k.maximum, q, r);
        k.layKnown = true;
    }
    return k.lay;
}

// Whether an odds bet whose payoff ratio is q / r on the side worked on has
// a payoff to take its maximum from.
bool HasOddsPayoff(Money r) { return r.Raw() > 0; }

// MaxBetAllowed of the seat's odds bet on the side that lays or not, over
// the flat bet under it. Without a payoff (a divisor of 0 or less) the
// table maximum stands instead.
template <bool kLays> Money SeatOddsMaximum(int seat, int bet) {
    auto& b = g.bets;
    const PayoffEntry& e = b.Payoffs[size_t(bet)];
    const Money q = kLays ? e.Base : e.Amount, r = kLays ? e.Amount : e.Base;
    if (!HasOddsPayoff(r)) return b.BetMaximum = TableMaximum();
    const Money flat = std::as_const(b.BetAmount)[size_t(kOddsBets[size_t(bet)].flatAt + seat)];
    KeptOdds* k = HoldingOdds(bet, flat, q, r);
    if (!k) k = WorkedOutOdds(bet, flat, q, r);
    return b.BetMaximum = kLays ? LayOf(*k, q, r) : k->maximum;
}

}  // namespace

// A bet outside the table keeps no maximum and follows the point, as bet 0 does.
void MaxOddsAllowed(int bet, Money flat, Money q, Money r) {
    bet = bet >= 0 && bet <= kLastBet ? bet : 0;
    if (const KeptOdds* k = HoldingOdds(bet, flat, q, r)) g.bets.BetMaximum = k->maximum;
    else FindOddsMaximum(bet, flat, q, r);
}

namespace {

// The maximum of the bet, worked out (or found kept) by its kind.
Money LimitOf(Limit kind, int seat, int bet) {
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
        case Limit::Split: {
            // One part wins at its ratio while the others lose: limit the net win.
            static constexpr struct { int parts; int bets[5]; } kSplits[] = {
                {2, {kEleven, kCraps}}, {4, {kTwo, kThree, kEleven, kTwelve}}, {5, {kTwo, kThree, kSeven, kEleven, kTwelve}},
            };
            const auto& split = kSplits[bet - kCAndE];
            Money largest = RatioOf(split.bets[0]);
            for (int i = 1; i < split.parts; ++i) largest = std::max(largest, RatioOf(split.bets[i]));
            const Money losing = Money::Ratio(split.parts - 1, split.parts);
            return PayoffLimit(largest / split.parts - losing);
        }
        case Limit::SevenPoint7:
            return PayoffLimit(std::max(RatioOf(b.SevenPoint7Payoffs[1]), RatioOf(b.SevenPoint7Payoffs[2])));
        case Limit::Fire: return RoundDownToChecks(b.MaxFireBet);
        case Limit::Prop: return PropLimit(bet);
        default: return TableMaximum();  // the table's own (the odds bets find theirs on their own way)
    }
}

}  // namespace

MaxBetReads MaxBetReadsOf(int seat, int bet) {
    MaxBetReads reads;
    if (bet < 0 || bet > kLastBet) return reads;
    const Limit kind = kLimitKinds[size_t(bet)];
    if (kind != Limit::DoOdds && kind != Limit::DontOdds) return reads;
    const PayoffEntry& e = g.bets.Payoffs[size_t(bet)];
    reads.flatAt = kOddsBets[size_t(bet)].flatAt + seat;
    reads.setsMultiple = HasOddsPayoff(kind == Limit::DontOdds ? e.Amount : e.Base);
    if (!reads.setsMultiple) return reads;
    reads.place = OddsPlaceOf(bet).pointIndex;
    reads.readsMultiple = reads.place < 0;
    return reads;
}

Money MaxBetAllowed(int seat, int bet) {
    const Limit kind = bet >= 0 && bet <= kLastBet ? kLimitKinds[size_t(bet)] : Limit::Table;
    switch (kind) {
        case Limit::DoOdds: return SeatOddsMaximum<false>(seat, bet);
        case Limit::DontOdds: return SeatOddsMaximum<true>(seat, bet);
        default: return g.bets.BetMaximum = LimitOf(kind, seat, bet);
    }
}
