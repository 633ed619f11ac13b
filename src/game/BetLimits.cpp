#include "game/BetLimits.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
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

enum OddsMethod : int { kAutoSelect, kNoPush, kMinorPush, kColorPush, kSingleOdds, kFlatSingleOddsX };
using Denominations = decltype(BetState::Denominations);

// amount / base of an entry; a base of 0 or less counts as no payoff.
Money RatioOf(const PayoffEntry& e) { return e.Base.Raw() > 0 ? e.Amount / e.Base : Money(); }

// The setting that holds the flat multiple of the odds at each point place
// (4, 5, 6, 8, 9, 10).
constexpr Setting<Money> BetState::* kPlaceMultiples[6] = {&BetState::OddsAllowed410, &BetState::OddsAllowed59,
                                                  &BetState::OddsAllowed68,  &BetState::OddsAllowed68,
                                                  &BetState::OddsAllowed59,  &BetState::OddsAllowed410};

OddsMethod ResolveAutoSelect(Money multiple) {
    if (!multiple.IsWhole()) return kNoPush;
    if (multiple == 1) return kSingleOdds;
    if (multiple == 3) return kFlatSingleOddsX;
    return kColorPush;
}

// Smallest amount above `raw`, in steps of 1, on which the odds pay a whole
// number of `check`s. The steps repeat with a period, so a search longer
// than that period finds nothing and keeps raw.
[[gnu::noinline]] Money RaiseAboveToWholeChecks(Money raw, Money q, Money r, Money check) {
    constexpr int kMaxSteps = 1000000;
    Money candidate = raw;
    for (int step = 0; step < kMaxSteps; ++step) {
        candidate += 1;
        if (IsWholeMultiple(candidate, q, r, check)) return candidate;
    }
    return raw;
}

// Smallest amount from `raw` up on which the odds pay a whole number of
// `check`s: most often raw itself.
inline Money RaiseToWholeChecks(Money raw, Money q, Money r, Money check) {
    return IsWholeMultiple(raw, q, r, check) ? raw : RaiseAboveToWholeChecks(raw, q, r, check);
}

// The candidates are worked out in the order they are chosen, each only
// when the flat bet lets it be chosen.
Money ColorPush(const Denominations& den, Money flat, Money q, Money r, Money raw, Money limit) {
    const auto candidate = [&](int i) __attribute__((always_inline)) {
        const Money d = den[size_t(i)];
        // The flat bet holds two or more whole checks of d: half the flat bet
        // against d, with no division by d.
        return d.Raw() > 0 && flat.Raw() / 2 >= d.Raw() ? RaiseToWholeChecks(raw, q, r, d) : raw;
    };
    const auto fits = [&](Money c) { return c > raw && c < limit; };
    if (IsWholeMultiple(flat, 100))
        if (const Money c = candidate(5); fits(c)) return c;
    if (IsWholeMultiple(flat, 25))
        if (const Money c = candidate(4); fits(c)) return c;
    if (IsWholeMultiple(flat, 5))
        if (const Money c = candidate(3); fits(c)) return c;
    if (const Money c = candidate(2); fits(c)) return c;
    return candidate(1);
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

Money OddsCap();

// x rounded down to whole smallest checks; x itself when it is whole already.
Money DownToChecks(Money x, Money check) {
    return check.Raw() > 0 && x.Raw() % check.Raw() == 0 ? x : RoundDownToChecks(x);
}

// The odds maximum over `flat` at the multiple and the payoff ratio q / r of
// the side worked on.
Money OddsMaximum(Money multiple, Money flat, Money q, Money r) {
    const auto& b = std::as_const(g.bets);
    const Denominations& den = b.Denominations;
    const Money check = den[1];
    const Money raw = multiple * flat;
    const Money limit = raw + flat;  // (multiple + 1) * flat, to the same rounding
    Money maximum = raw;

    OddsMethod method = OddsMethod(int(b.OddsCalcMethod));
    if (method == kAutoSelect) method = ResolveAutoSelect(multiple);
    switch (method) {
        case kNoPush: break;
        case kMinorPush:
            if (const Money z = check * r; z.Raw() > 0) {
                Money m = z * WholeTimes(raw, z);
                if (m < raw && m + z < limit) m += z;
                if (m.Raw() != 0) maximum = m;
            }
            break;
        case kColorPush: maximum = ColorPush(den, flat, q, r, raw, limit); break;
        case kSingleOdds: maximum = SingleOdds(den, raw, raw, r, 1); break;
        case kFlatSingleOddsX: maximum = SingleOdds(den, flat, raw, r, multiple); break;
        default: maximum = Money(); break;
    }

    const Money cap = OddsCap();
    if (maximum > cap) maximum = cap;
    return DownToChecks(maximum, check);
}

// Sets OddsMultiple for an odds bet taking the multiple of `place` (the
// last one set without a place) and returns its maximum over flat at q / r.
Money OddsMaximumAt(int place, Money flat, Money q, Money r) {
    auto& b = g.bets;
    if (place >= 0) b.OddsMultiple = std::as_const(b).*kPlaceMultiples[place];
    return OddsMaximum(b.OddsMultiple, flat, q, r);
}

}  // namespace

// A bet outside the table takes the point's multiple, as bet 0 does.
void MaxOddsAllowed(int bet, Money flat, Money q, Money r) {
    bet = bet >= 0 && bet <= kLastBet ? bet : 0;
    g.bets.BetMaximum = OddsMaximumAt(OddsPlaceOf(bet), flat, q, r);
}

namespace {

// amount / base of a bet's own entry.
Money RatioOfBet(int bet) { return RatioOf(std::as_const(g.bets).Payoffs[size_t(bet)]); }

// The table maximum in whole smallest checks.
Money TableMaximum() { return RoundDownToChecks(std::as_const(g.bets).MaxPlacardBet); }

// The most a bet paying `ratio` may hold for its win to stay within the
// proposition payoff limit. A divisor of 0 or less would give no maximum at
// all or a negative one: the table maximum stands instead.
Money PayoffLimit(Money ratio) {
    return ratio.Raw() > 0 ? ChecksIn(std::as_const(g.bets).MaxPropBetPayoff, 1, ratio) : TableMaximum();
}

// The maximum of a bet that is not an odds bet, by its kind: it follows
// from the settings alone.
Money LimitOf(Limit kind, int bet) {
    const auto& b = std::as_const(g.bets);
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
            Money largest = RatioOfBet(split.bets[0]);
            for (int i = 1; i < split.parts; ++i) largest = std::max(largest, RatioOfBet(split.bets[i]));
            const Money losing = Money::Ratio(split.parts - 1, split.parts);
            return PayoffLimit(largest / split.parts - losing);
        }
        case Limit::SevenPoint7:
            return PayoffLimit(std::max(RatioOf(b.SevenPoint7Payoffs[1]), RatioOf(b.SevenPoint7Payoffs[2])));
        case Limit::Fire: return RoundDownToChecks(b.MaxFireBet);
        case Limit::Prop: return PayoffLimit(RatioOfBet(bet));
        default: return TableMaximum();  // the table's own, and an odds bet's without a payoff
    }
}

// What follows from the settings alone, rebuilt under each new settings
// generation: the maximum of every bet that is not an odds bet (entry 0
// the table maximum, which an odds bet without a payoff takes), and the cap
// on what odds may win or be.
struct LimitTable {
    uint64_t generation = 0;
    std::array<Money, kLastBet + 1> maximum{};
    Money oddsCap;
};
LimitTable limits;

const LimitTable& Limits() {
    if (limits.generation != SettingsGeneration::Now()) {
        for (int bet = 0; bet <= kLastBet; ++bet) {
            const Limit kind = kLimitKinds[size_t(bet)];
            const bool odds = kind == Limit::DoOdds || kind == Limit::DontOdds;
            limits.maximum[size_t(bet)] = LimitOf(odds ? Limit::Table : kind, bet);
        }
        limits.oddsCap = RoundDownToChecks(std::as_const(g.bets).MaxOddsBet);
        limits.generation = SettingsGeneration::Now();
    }
    return limits;
}

Money OddsCap() { return Limits().oddsCap; }

}  // namespace

// An odds bet's maximum is worked out from what MaxBetReadsOf says it
// reads: the flat bet under it and the multiple of its place; the other
// bets' maximums are the settings' own.
Money MaxBetAllowed(int seat, int bet) {
    auto& b = g.bets;
    const MaxBetReads reads = MaxBetReadsOf(seat, bet);
    if (!reads.setsMultiple) {
        const Money maximum = bet >= 0 && bet <= kLastBet && reads.flatAt < 0 ? Limits().maximum[size_t(bet)]
                                                                            : Limits().maximum[0];
        return b.BetMaximum = maximum;
    }
    const PayoffEntry& e = std::as_const(b).Payoffs[size_t(bet)];
    const bool lays = bet_limits_detail::Lays(bet);
    const Money q = lays ? e.Base : e.Amount, r = lays ? e.Amount : e.Base;
    const Money flat = std::as_const(b.BetAmount)[size_t(reads.flatAt)];
    const Money odds = OddsMaximumAt(reads.place, flat, q, r);
    // A don't-side bet's maximum is what its odds may win, turned into the lay.
    return b.BetMaximum = lays ? ChecksIn(odds, q, r) : odds;
}
