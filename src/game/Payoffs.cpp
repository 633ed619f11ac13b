#include "game/Payoffs.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

#include "core/BetIds.h"
#include "state/Globals.h"

namespace {

struct Ratio { int amount; int base; };
constexpr Ratio kTo(int a, int b) { return {a, b}; }

PayoffEntry To(Money amount, Money base) { return PayoffEntry{Money(), amount, kOn, base}; }

// The six numbers 4, 5, 6, 8, 9, 10 of each family, first bet and payoffs.
struct Family { int first; Ratio pays[6]; };
constexpr Family kFamilies[] = {
    {bets::kLayBets.first, {kTo(1, 2), kTo(2, 3), kTo(5, 6), kTo(5, 6), kTo(2, 3), kTo(1, 2)}},
    {bets::kDontComePoints.first, {kTo(1, 1), kTo(1, 1), kTo(1, 1), kTo(1, 1), kTo(1, 1), kTo(1, 1)}},
    {bets::kDontComeOdds.first, {kTo(1, 2), kTo(2, 3), kTo(5, 6), kTo(5, 6), kTo(2, 3), kTo(1, 2)}},
    {bets::kComePoints.first, {kTo(1, 1), kTo(1, 1), kTo(1, 1), kTo(1, 1), kTo(1, 1), kTo(1, 1)}},
    {bets::kComeOdds.first, {kTo(2, 1), kTo(3, 2), kTo(6, 5), kTo(6, 5), kTo(3, 2), kTo(2, 1)}},
    {bets::kPlaceBets.first, {kTo(9, 5), kTo(7, 5), kTo(7, 6), kTo(7, 6), kTo(7, 5), kTo(9, 5)}},
    {bets::kBuyBets.first, {kTo(2, 1), kTo(3, 2), kTo(6, 5), kTo(6, 5), kTo(3, 2), kTo(2, 1)}},
};

// Single bets whose default is not 1 to 1.
constexpr struct { int bet; Ratio pays; } kSingles[] = {
    {bets::kHard4, kTo(7, 1)},  {bets::kHard10, kTo(7, 1)},
    {bets::kHard6, kTo(9, 1)},  {bets::kHard8, kTo(9, 1)},
    {bets::kTwo, kTo(30, 1)},   {bets::kTwelve, kTo(30, 1)},
    {bets::kThree, kTo(15, 1)}, {bets::kEleven, kTo(15, 1)},
    {bets::kSeven, kTo(4, 1)},  {bets::kCraps, kTo(7, 1)},
    {bets::kCAndE, kTo(1, 2)},  {bets::kHorn, kTo(1, 4)},  {bets::kWorld, kTo(1, 5)},  // paid through their parts
    {bets::kHop13, kTo(15, 1)}, {bets::kHop14, kTo(15, 1)}, {bets::kHop15, kTo(15, 1)}, {bets::kHop16, kTo(15, 1)},
    {bets::kHop22, kTo(30, 1)},
    {bets::kHop23, kTo(15, 1)}, {bets::kHop24, kTo(15, 1)}, {bets::kHop25, kTo(15, 1)}, {bets::kHop26, kTo(15, 1)},
    {bets::kHop33, kTo(30, 1)},
    {bets::kHop34, kTo(15, 1)}, {bets::kHop35, kTo(15, 1)}, {bets::kHop36, kTo(15, 1)},
    {bets::kHop44, kTo(30, 1)},
    {bets::kHop45, kTo(15, 1)}, {bets::kHop46, kTo(15, 1)},
    {bets::kHop55, kTo(30, 1)},
    {bets::kAllSmall, kTo(34, 1)}, {bets::kAllTall, kTo(34, 1)}, {bets::kMakeAll, kTo(175, 1)},
    {bets::kPoint7, kTo(7, 1)},
};

// The magnitude as unsigned, so that the lowest count has one too.
uint64_t Magnitude(int64_t v) { return v < 0 ? 0 - uint64_t(v) : uint64_t(v); }
// Whether a 128-bit value can take the machine's 64-bit division.
bool Fits64(__int128 v) { return v >= -INT64_MAX && v <= INT64_MAX; }
}  // namespace

int64_t payoffs_detail::WideFloorOfRatio(int64_t a, int64_t b, int64_t c, int64_t e) {
    __int128 n = __int128(a) * b, d = __int128(c) * e;
    if (d < 0) { n = -n; d = -d; }
    __int128 q = n / d;
    if (n % d != 0 && n < 0) --q;
    return int64_t(q);
}

Money ChecksIn(Money num, Money mul, Money den) {
    const Money check = SmallestCheck();
    if (den.Raw() == 0 || check.Raw() <= 0) return Money();
    // num*mul/den in raw units is num.raw*mul.raw/(den.raw*scale); divide by check.raw more.
    return check * payoffs_detail::FloorOfRatio(num.Raw(), mul.Raw(), den.Raw(), check.Raw());
}

bool IsWholeMultipleWide(Money num, Money mul, Money den, Money step) {
    if (den.Raw() == 0 || step.Raw() == 0) return false;
    const __int128 n = __int128(num.Raw()) * mul.Raw();
    const __int128 d = __int128(den.Raw()) * step.Raw();
    if (Fits64(n) && Fits64(d)) return int64_t(n) % int64_t(d) == 0;
    return n % d == 0;
}


void RestoreDefaultPayoffs() {
    auto& b = g.bets;
    for (int bet = 1; bet <= kLastBet; ++bet) b.Payoffs[size_t(bet)] = To(1, 1);
    for (const auto& f : kFamilies)
        for (int i = 0; i < 6; ++i) b.Payoffs[size_t(f.first + i)] = To(f.pays[i].amount, f.pays[i].base);
    for (const auto& s : kSingles) b.Payoffs[size_t(s.bet)] = To(s.pays.amount, s.pays.base);

    b.SevenPoint7Payoffs[1] = To(2, 1);
    b.SevenPoint7Payoffs[2] = To(3, 1);
    const int midway[] = {0, 2, 1, 1, 1, 2};  // hard 6, easy 6, seven, easy 8, hard 8
    for (int i = 1; i <= 5; ++i) b.MidwayPayoffs[size_t(i)] = To(midway[i], 1);
    const int fire[] = {-1, -1, -1, -1, 24, 249, 999};
    for (int i = 0; i <= 6; ++i) b.FirePayoffs[size_t(i)] = To(fire[i], 1);
    // 1-1 and 6-6 pay double; totals 5 to 8 (combinations 5..15) lose.
    for (int i = 1; i <= 21; ++i) b.FieldPayoffs[size_t(i)] = To(i >= 5 && i <= 15 ? -1 : 1, 1);
    b.FieldPayoffs[1] = To(2, 1);
    b.FieldPayoffs[21] = To(2, 1);

    if (g.dice.Point != 0) SetLineOddsPayoffs();
}

void SetLineOddsPayoffs() {
    auto& p = g.bets.Payoffs;
    const int dontOdds = DontComeOddsEntry(g.dice.Point);
    const int comeOdds = ComeOddsEntry(g.dice.Point);
    if (dontOdds == 0) return;  // no point number: nothing to copy
    // The unit goes with the payoff: the whole-payoff adjustment of the
    // line odds works from it.
    p[47] = p[size_t(dontOdds)];
    p[44] = p[size_t(comeOdds)];
}

PayoffReach PayoffReachOf(const BetState& b) {
    PayoffReach reach{Money(), Money(1)};
    const auto take = [&](const PayoffEntry& e) {
        const __int128 amount = e.Amount.Raw() < 0 ? -__int128(e.Amount.Raw()) : __int128(e.Amount.Raw());
        const __int128 base = e.Base.Raw();
        if (base <= 0 || amount == 0) return;
        // Ratios held within 64 bits: a ratio past them is past any amount anyway.
        constexpr __int128 kMost = INT64_MAX;
        reach.win = std::max(reach.win, Money::FromRaw(int64_t(std::min(kMost, amount * Money::kScale / base))));
        reach.stake = std::max(reach.stake, Money::FromRaw(int64_t(std::min(kMost, (base * Money::kScale + amount - 1) / amount))));
    };
    for (int i = 1; i <= 100; ++i) take(b.Payoffs[size_t(i)]);
    for (int i = 1; i <= 2; ++i) take(b.SevenPoint7Payoffs[size_t(i)]);
    for (int i = 1; i <= 5; ++i) take(b.MidwayPayoffs[size_t(i)]);
    for (int i = 1; i <= 6; ++i) take(b.FirePayoffs[size_t(i)]);
    for (int i = 1; i <= 21; ++i) take(b.FieldPayoffs[size_t(i)]);
    return reach;
}

void ComputePayoffUnits() {
    const Money check = SmallestCheck();
    for (int bet = 1; bet <= kLastBet; ++bet) {
        const PayoffEntry& e = std::as_const(g.bets).Payoffs[size_t(bet)];
        auto unitOf = g.bets.Payoffs[size_t(bet)].Unit;  // written once the step is known
        const uint64_t d = Magnitude(e.Base.Raw());
        // A base of 0 has no whole-payoff step, nor has a step too large for
        // an amount (only a damaged table holds one); one check keeps every
        // later division by the unit defined.
        const uint64_t step = d == 0 ? 0 : d / std::gcd(Magnitude(e.Amount.Raw()), d);
        int64_t unit;
        if (step == 0 || step > uint64_t(INT64_MAX) || __builtin_mul_overflow(check.Raw(), int64_t(step), &unit)) {
            unitOf = check;
            continue;
        }
        unitOf = Money::FromRaw(unit);
    }
}

void RestoreDefaultDenominations() {
    const int values[] = {0, 1, 5, 25, 100, 500};
    for (int i = 1; i <= 5; ++i) g.bets.Denominations[size_t(i)] = values[i];
}

namespace {

// A unit scaled to each denomination (1..5): the press unit's candidates.
using ScaledUnits = std::array<Money, 6>;
ScaledUnits ScaledToDenominations(Money unit) {
    const auto& d = std::as_const(g.bets).Denominations;
    ScaledUnits scaled{};
    for (size_t i = 1; i <= 5; ++i) scaled[i] = Money::MulDiv(unit, d[i], d[1]);
    return scaled;
}

// The candidates of each payoff entry's unit, a row worked out again when
// it is asked for under a new settings generation.
struct PressUnitRow {
    uint64_t generation = 0;
    ScaledUnits scaled{};
};
std::array<PressUnitRow, decltype(BetState::Payoffs)::size()> pressUnits;

// The candidates of the bet's unit. The entries the play writes (the line
// odds' copies of the point's odds) are no settings: theirs are worked out
// at each ask.
ScaledUnits PressUnitsOf(int bet) {
    const Money unit = std::as_const(g.bets).Payoffs[size_t(bet)].Unit;
    if (PayoffPlayEntries::Has(size_t(bet))) return ScaledToDenominations(unit);
    PressUnitRow& row = pressUnits[size_t(bet)];
    if (row.generation != SettingsGeneration::Now()) {
        row.scaled = ScaledToDenominations(unit);
        row.generation = SettingsGeneration::Now();
    }
    return row.scaled;
}

}  // namespace

void ComputePressUnit(int seat, int bet) {
    auto& b = g.bets;
    if (bet < 0 || size_t(bet) >= b.Payoffs.size()) return;
    const Money amount = b.BetAmount[size_t(BS(bet, seat))];
    const ScaledUnits scaled = PressUnitsOf(bet);
    // The largest that is smaller than the bet and divides it; the
    // smallest denomination's when none does.
    for (int i = 5; i >= 2; --i) {
        const Money candidate = scaled[size_t(i)];
        if (candidate.Raw() > 0 && candidate < amount && amount.Raw() % candidate.Raw() == 0) {
            b.PressUnit = candidate;
            return;
        }
    }
    b.PressUnit = scaled[1];
}

Money RoundUpToUnit(Money amount, Money unit) {
    if (unit.Raw() <= 0) return Money();
    // More than half a unit is needed to count at all.
    if (__int128(amount.Raw()) * 2 <= unit.Raw()) return Money();
    if (IsWholeMultiple(amount, unit)) return amount;
    return unit * (WholeTimes(amount, unit) + 1);
}
