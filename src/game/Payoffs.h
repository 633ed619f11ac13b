// Payoff tables, whole-payoff units, check denominations and the small
// exact money steps every bet rule shares.
#pragma once
#include <cstdint>

#include "state/Globals.h"
#include "core/Types.h"

// The defaults of every payoff table; the line-odds entries follow the
// point when one is on. Units are left as they are.
void RestoreDefaultPayoffs();
// Copies the Come Odds and Don't Come Odds of the point to the Pass Line
// Odds (44) and Don't Pass Odds (47) entries, with their units.
void SetLineOddsPayoffs();
// Fills the unit of Payoffs 1..91: the smallest bet paying a whole number
// of smallest checks.
void ComputePayoffUnits();
// What the payoff tables of `b` let one bet reach: `win`, the largest win
// (or loss) per unit bet over every entry; `stake`, the largest bet per
// unit of win among the entries that pay (Base over Amount, at least 1),
// how far past a limit on its win a lay or a proposition may go.
struct PayoffReach {
    Money win, stake;
};
PayoffReach PayoffReachOf(const BetState& b);
// Checks of 1, 5, 25, 100 and 500.
void RestoreDefaultDenominations();
// PressUnit for the seat's bet: the largest check-multiple of the bet's
// unit that is smaller than the bet and divides it.
void ComputePressUnit(int seat, int bet);
// The amount rounded up to a whole number of units; half a unit or less is 0.
Money RoundUpToUnit(Money amount, Money unit);

// Entries of the six-bet families for a point number (4, 5, 6, 8, 9, 10);
// 0 for any other number.
// The place of a dice total among the point numbers 4, 5, 6, 8, 9, 10
// (0..5), -1 for any other; a table, as the limits and adjustments ask for
// it on every re-check.
inline constexpr int8_t kPointPlaces[13] = {-1, -1, -1, -1, 0, 1, 2, -1, 3, 4, 5, -1, -1};
inline constexpr int PointIndex(int point) { return point >= 0 && point <= 12 ? kPointPlaces[point] : -1; }
namespace payoffs_detail {
inline int FamilyEntry(int first, int point) { const int i = PointIndex(point); return i < 0 ? 0 : first + i; }
}  // namespace payoffs_detail
inline int DontComeEntry(int point) { return payoffs_detail::FamilyEntry(7, point); }       // 7..12
inline int DontComeOddsEntry(int point) { return payoffs_detail::FamilyEntry(13, point); }  // 13..18
inline int ComeEntry(int point) { return payoffs_detail::FamilyEntry(19, point); }          // 19..24
inline int ComeOddsEntry(int point) { return payoffs_detail::FamilyEntry(25, point); }      // 25..30

// Exact money steps (no intermediate rounding).
inline Money SmallestCheck() { return g.bets.Denominations[1]; }
// Whole smallest checks in num * mul / den, rounded toward minus infinity,
// as money; den must be positive.
Money ChecksIn(Money num, Money mul, Money den);
inline Money RoundDownToChecks(Money x) { return ChecksIn(x, 1, 1); }
// x is a whole multiple of step (step != 0).
inline bool IsWholeMultiple(Money x, Money step) {
    // A step of -1 divides everything (and the remainder of the lowest amount by it would overflow).
    return step.Raw() != 0 && (step.Raw() == -1 || x.Raw() % step.Raw() == 0);
}
// num * mul / den is a whole multiple of step (den, step != 0).
bool IsWholeMultipleWide(Money num, Money mul, Money den, Money step);
inline bool IsWholeMultiple(Money num, Money mul, Money den, Money step) {
    int64_t n, d;
    // Products that fit 64 bits (nearly all) take the machine's own remainder.
    if (__builtin_mul_overflow(num.Raw(), mul.Raw(), &n) || __builtin_mul_overflow(den.Raw(), step.Raw(), &d) ||
        d == 0 || d == -1)
        return IsWholeMultipleWide(num, mul, den, step);
    return n % d == 0;
}

namespace payoffs_detail {
// Int(n / d) toward minus infinity, d > 0.
inline int64_t FloorDiv(int64_t n, int64_t d) {
    const int64_t q = n / d;
    return n % d != 0 && n < 0 ? q - 1 : q;
}
// Int(a * b / (c * e)) toward minus infinity through 128 bits, c * e != 0.
int64_t WideFloorOfRatio(int64_t a, int64_t b, int64_t c, int64_t e);

// Int(a * b / (c * e)) toward minus infinity, c * e != 0. Products that fit
// 64 bits with room to change sign (nearly all) take the machine's own
// division; the rest go through 128 bits, to the same result.
inline int64_t FloorOfRatio(int64_t a, int64_t b, int64_t c, int64_t e) {
    constexpr int64_t kLeast = INT64_MIN;
    int64_t n, d;
    if (__builtin_mul_overflow(a, b, &n) || __builtin_mul_overflow(c, e, &d) || n == kLeast || d == kLeast)
        return WideFloorOfRatio(a, b, c, e);
    if (d < 0) { n = -n; d = -d; }
    return FloorDiv(n, d);
}
}  // namespace payoffs_detail

// Int(x / step) toward minus infinity (step > 0).
inline int64_t WholeTimes(Money x, Money step) {
    // A positive step divides any amount in 64 bits.
    if (step.Raw() > 0) return payoffs_detail::FloorDiv(x.Raw(), step.Raw());
    return step.Raw() == 0 ? 0 : payoffs_detail::FloorOfRatio(x.Raw(), 1, step.Raw(), 1);
}
