// Money: a signed 64-bit count of 1/10,000 (four decimal places).
// Products and quotients go through a 128-bit intermediate and round half
// to even, the way the table's amounts have always been rounded; one beyond
// the range raises the overflow error. No operation allocates; Money never
// holds a double.
#pragma once
#include <compare>
#include <cstdint>
#include <limits>
#include <stdexcept>

// The overflow error (6): a value that the whole number or amount it is
// turned into cannot hold. Interpreter and file traps report it by number.
struct NumberOverflow : std::overflow_error {
    static constexpr int kNumber = 6;
    NumberOverflow() : std::overflow_error("Overflow") {}
};

// Rounds a 128-bit quotient n/d half to even; d == 0 gives 0. A quotient
// beyond 64 bits raises NumberOverflow.
int64_t DivRoundHalfEven(__int128 n, __int128 d);

namespace money_detail {

// n / d rounded half to even, for d > 0; 2r > d is tested as r > d - r so
// nothing can overflow. A whole quotient (most payoffs) needs no rounding.
constexpr int64_t DivHalfEven64(int64_t n, int64_t d) {
    int64_t q = n / d, r = n % d;
    if (r == 0) return q;
    if (r < 0) r = -r;
    if (r > d - r || (r == d - r && q % 2 != 0)) q += n < 0 ? -1 : 1;
    return q;
}

// a * b / d rounded half to even, d == 0 gives 0. When the product and the
// divisor fit 64 bits with room to change sign (nearly always) the machine's
// own arithmetic gives the result; the rest goes through 128 bits, with the
// same rounding either way.
inline int64_t MulDivHalfEven(int64_t a, int64_t b, int64_t d) {
    constexpr int64_t kLeast = std::numeric_limits<int64_t>::min();
    int64_t n;
    if (!__builtin_mul_overflow(a, b, &n)) {
        // A positive divisor (every payoff base, the scale) comes first; only
        // a negative one turns the signs, which the lowest count cannot take.
        if (d > 0) return DivHalfEven64(n, d);
        if (d < 0 && d != kLeast && n != kLeast) return DivHalfEven64(-n, -d);
    }
    return DivRoundHalfEven(__int128(a) * b, d);
}

}  // namespace money_detail

class Money {
public:
    static constexpr int64_t kScale = 10000;

    constexpr Money() = default;
    // Whole amounts convert implicitly: Money m = 5;
    constexpr Money(int v) : raw_(int64_t(v) * kScale) {}
    constexpr Money(long v) : raw_(int64_t(v) * kScale) {}
    constexpr Money(long long v) : raw_(int64_t(v) * kScale) {}

    static constexpr Money FromRaw(int64_t raw) { Money m; m.raw_ = raw; return m; }
    // Nearest 1/10,000, a half to the even neighbour (for Single/Double values).
    static Money FromDouble(double v);
    // Exact ratio num/den rounded half to even (den != 0).
    static Money Ratio(int64_t num, int64_t den);
    static constexpr Money Max() { return FromRaw(std::numeric_limits<int64_t>::max()); }
    static constexpr Money Min() { return FromRaw(std::numeric_limits<int64_t>::min()); }

    constexpr int64_t Raw() const { return raw_; }
    // A whole amount, as nearly every bet is, is its whole number exactly:
    // the same value the division gives, without waiting on a division.
    double ToDouble() const {
        constexpr int64_t kExact = int64_t(1) << 53;  // every whole number below converts exactly
        if (raw_ % kScale == 0 && raw_ < kExact && raw_ > -kExact) return double(raw_ / kScale);
        return double(raw_) / kScale;
    }
    constexpr bool IsWhole() const { return raw_ % kScale == 0; }
    // Whole part toward zero (Fix) and toward minus infinity (Int).
    constexpr int64_t Fix() const { return raw_ / kScale; }
    constexpr int64_t Int() const { return raw_ >= 0 || raw_ % kScale == 0 ? raw_ / kScale : raw_ / kScale - 1; }
    // Nearest whole number, a half to even (CLng of a Currency).
    int64_t RoundToWhole() const;
    constexpr Money Abs() const { return raw_ < 0 ? FromRaw(-raw_) : *this; }
    constexpr int Sign() const { return raw_ > 0 ? 1 : raw_ < 0 ? -1 : 0; }

    constexpr Money operator-() const { return FromRaw(-raw_); }
    constexpr Money& operator+=(Money o) { raw_ += o.raw_; return *this; }
    constexpr Money& operator-=(Money o) { raw_ -= o.raw_; return *this; }
    friend constexpr Money operator+(Money a, Money b) { return FromRaw(a.raw_ + b.raw_); }
    friend constexpr Money operator-(Money a, Money b) { return FromRaw(a.raw_ - b.raw_); }
    friend Money operator*(Money a, Money b) { return FromRaw(money_detail::MulDivHalfEven(a.raw_, b.raw_, kScale)); }
    // b == 0 gives 0
    friend Money operator/(Money a, Money b) { return FromRaw(money_detail::MulDivHalfEven(a.raw_, kScale, b.raw_)); }
    friend constexpr Money operator*(Money a, int64_t k) { return FromRaw(a.raw_ * k); }
    friend constexpr Money operator*(int64_t k, Money a) { return FromRaw(a.raw_ * k); }
    // k == 0 gives 0
    friend Money operator/(Money a, int64_t k) { return FromRaw(money_detail::MulDivHalfEven(a.raw_, 1, k)); }
    Money& operator*=(Money o) { return *this = *this * o; }
    Money& operator/=(Money o) { return *this = *this / o; }
    // a * num / den with a single rounding, den == 0 gives 0.
    static Money MulDiv(Money a, Money num, Money den) {
        return FromRaw(money_detail::MulDivHalfEven(a.raw_, num.raw_, den.raw_));
    }

    friend constexpr bool operator==(Money a, Money b) = default;
    friend constexpr auto operator<=>(Money a, Money b) = default;
    // The comparisons straight on the counts, so that a test such as
    // `m < 0` is one compare and one branch wherever it is inlined.
    friend constexpr bool operator<(Money a, Money b) { return a.raw_ < b.raw_; }
    friend constexpr bool operator<=(Money a, Money b) { return a.raw_ <= b.raw_; }
    friend constexpr bool operator>(Money a, Money b) { return a.raw_ > b.raw_; }
    friend constexpr bool operator>=(Money a, Money b) { return a.raw_ >= b.raw_; }

private:
    int64_t raw_ = 0;
};

// The largest amount an amount field, a bet or a bankroll holds: 14 digits
// before the point, 99,999,999,999,999.9999. A sum of a few such amounts
// stays far inside the range of Money.
inline constexpr Money kMostAmount = Money::FromRaw(999'999'999'999'999'999);

// a + b, raising the overflow error where the sum leaves the range.
inline Money CheckedSum(Money a, Money b) {
    int64_t r;
    if (__builtin_add_overflow(a.Raw(), b.Raw(), &r)) throw NumberOverflow();
    return Money::FromRaw(r);
}
