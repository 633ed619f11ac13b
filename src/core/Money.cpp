#include "core/Money.h"

#include <cmath>
#include <cstdint>

using money_detail::DivHalfEven64;

int64_t DivRoundHalfEven(__int128 n, __int128 d) {
    if (d == 0) return 0;
    if (d < 0) { n = -n; d = -d; }
    // Operands that fit 64 bits (nearly all of them) take the machine's own
    // division, and the scale (every product of two amounts) a division by
    // a constant.
    if (n >= -INT64_MAX && n <= INT64_MAX && d <= INT64_MAX) {
        if (d == Money::kScale) return DivHalfEven64(int64_t(n), Money::kScale);
        return DivHalfEven64(int64_t(n), int64_t(d));
    }
    __int128 q = n / d;
    __int128 r = n % d;
    if (r < 0) { r = -r; }
    __int128 twice = r * 2;
    if (twice > d || (twice == d && (q % 2 != 0))) {
        q += (n < 0) ? -1 : 1;
    }
    if (q < INT64_MIN || q > INT64_MAX) throw NumberOverflow();
    return int64_t(q);
}

Money Money::FromDouble(double v) {
    double scaled = v * double(kScale);
    double r = std::nearbyint(scaled);  // default rounding mode: half to even
    // Guard against binary noise: 2.5 * 10000 is exact, but 0.00015 * 10000
    // is 1.4999999...; look at the shortest decimal form instead.
    double diff = scaled - std::floor(scaled);
    if (std::fabs(diff - 0.5) < 1e-7) {
        double fl = std::floor(scaled);
        r = (std::fmod(fl, 2.0) == 0.0) ? fl : fl + 1.0;
    }
    if (r >= 9.2e18) return Max();
    if (r <= -9.2e18) return Min();
    if (std::isnan(r)) return Money();
    return FromRaw(int64_t(r));
}

Money Money::Ratio(int64_t num, int64_t den) { return FromRaw(money_detail::MulDivHalfEven(num, kScale, den)); }

int64_t Money::RoundToWhole() const { return money_detail::MulDivHalfEven(raw_, 1, kScale); }
