/*
 * Pins down the fixed-point arithmetic of Money, which counts ten-thousandths in 64 bits, and the
 * number conversions that go with it. Hand-worked cases come first; then the division helper and
 * the Money operators run on values near the 64-bit limits and are held against a plain 128-bit
 * calculation. A result too large for 64 bits has to arrive as NumberOverflow, while a zero
 * divisor yields zero.
 */
#include <gtest/gtest.h>

#include "core/Money.h"
#include "core/Numeric.h"

TEST(Money, ArithmeticIsExactAndRoundsHalfToEven) {
    EXPECT_EQ(Money::MulDiv(Money(10), Money(7), Money(6)), Money::FromRaw(116667));   // Place 6 for 10 pays 11.6667
    EXPECT_EQ(Money::Ratio(5, 20000), Money::FromRaw(2));                // 0.00025 -> 0.0002
    EXPECT_EQ(Money::Ratio(15, 200000), Money::FromRaw(1));              // 0.000075 -> 0.0001
    EXPECT_EQ(Money(7) / Money(2), Money::FromRaw(35000));
    EXPECT_EQ(Money(1) / Money(0), Money());
    // Ties go to the even neighbour, 2.5 to 2 and 3.5 to 4, whatever the sign. Int floors -2.5 to
    // -3, whereas Fix drops the fraction and gives -2.
    EXPECT_EQ(Money::FromRaw(25000).RoundToWhole(), 2);
    EXPECT_EQ(Money::FromRaw(35000).RoundToWhole(), 4);
    EXPECT_EQ(Money::FromRaw(-25000).RoundToWhole(), -2);
    EXPECT_EQ(Money::FromRaw(-25000).Int(), -3);
    EXPECT_EQ(Money::FromRaw(-25000).Fix(), -2);
    EXPECT_EQ(Money::MulDiv(Money(20), Money(2), Money(1)), Money(40));
    // 128-bit intermediate: a large bankroll times a fraction does not overflow.
    EXPECT_EQ(Money(900000000000LL) * Money::FromRaw(5000), Money(450000000000LL));
}

TEST(Money, DivisionRoundsTheSameEitherSideOfSixtyFourBits) {
    // This is 2^65 - 4, too wide for a 64-bit division. In the cases below, big + 6 is 2^65 + 2,
    // and an eighth of it is 2^62 and a quarter, which rounds to INT64_MAX / 2 + 1.
    const __int128 big = __int128(INT64_MAX) * 4;
    const struct { __int128 n, d; int64_t q; } cases[] = {
        {5, 2, 2}, {7, 2, 4}, {-5, 2, -2}, {-7, 2, -4}, {5, -2, -2}, {-7, -2, 4}, {6, 4, 2}, {-6, 4, -2},
        {INT64_MAX, 2, INT64_MAX / 2 + 1}, {-INT64_MAX, 2, -(INT64_MAX / 2 + 1)},
        {INT64_MAX, INT64_MAX, 1}, {INT64_MAX - 1, INT64_MAX, 1}, {INT64_MAX / 2, INT64_MAX, 0},
        {big + 1, 4, INT64_MAX}, {big + 6, 8, INT64_MAX / 2 + 1}, {-(big + 1), 4, -INT64_MAX},
        {big, big, 1}, {1, big, 0}, {7, 0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(DivRoundHalfEven(c.n, c.d), c.q) << int64_t(c.n) << " / " << int64_t(c.d);
    EXPECT_THROW(DivRoundHalfEven(big * 2, 1), NumberOverflow);  // no count holds it
}

// Products and quotients of raw amounts at the edges of 64 bits, against
// arithmetic done wholly in 128 bits; a result no amount holds raises the
// overflow error.
TEST(Money, ProductsAndQuotientsMatchWideArithmeticAtTheEdges) {
    constexpr int64_t kOverflow = 0x0BADF00D0BADF00D;  // not among the results below
    // The reference result. Moving the divisor's sign to the dividend leaves one sign to look at,
    // and the last step follows n because q may be 0. For -7 / 2, q is -3 and r is 1: a tie with q
    // odd, so q becomes -4.
    const auto wide = [](__int128 n, __int128 d) -> int64_t {
        if (d == 0) return 0;
        if (d < 0) n = -n, d = -d;
        __int128 q = n / d, r = n % d;
        if (r < 0) r = -r;
        if (2 * r > d || (2 * r == d && q % 2 != 0)) q += n < 0 ? -1 : 1;
        return q < INT64_MIN || q > INT64_MAX ? kOverflow : int64_t(q);
    };
    // Takes a callable so that the operation itself runs inside the try; an argument worked out
    // beforehand would throw past it.
    const auto raw = [](auto f) -> int64_t {
        try {
            return f().Raw();
        } catch (const NumberOverflow&) {
            return kOverflow;
        }
    };
    // 3037000499 is the largest integer whose square fits in a signed 64-bit number. Of the last
    // two entries, the first still fits after multiplying by 10000 and the second does not.
    const int64_t values[] = {0, 1, -1, 2, -2, 3, 7, -7, 10000, -10000, 15000, 25000, -35000, 3037000499, 3037000500,
                              -3037000500, INT32_MAX, int64_t(1) << 62, -(int64_t(1) << 62), INT64_MAX, INT64_MAX - 1,
                              INT64_MIN, INT64_MIN + 1, INT64_MAX / 10000, INT64_MIN / 10000 - 1};
    int overflows = 0;
    for (int64_t a : values)
        for (int64_t b : values) {
            const Money x = Money::FromRaw(a), y = Money::FromRaw(b);
            // A raw product carries the scale twice, so it is divided out once; a quotient loses
            // it, so the dividend is scaled up first.
            ASSERT_EQ(raw([&] { return x * y; }), wide(__int128(a) * b, Money::kScale)) << a << " * " << b;
            ASSERT_EQ(raw([&] { return x / y; }), wide(__int128(a) * Money::kScale, b)) << a << " / " << b;
            ASSERT_EQ(raw([&] { return x / b; }), wide(a, b)) << a << " / " << b;
            ASSERT_EQ(raw([&] { return Money::Ratio(a, b); }), wide(__int128(a) * Money::kScale, b)) << a << " : " << b;
            for (int64_t d : values) {
                const int64_t expected = wide(__int128(a) * b, d);
                ASSERT_EQ(raw([&] { return Money::MulDiv(x, y, Money::FromRaw(d)); }), expected)
                    << a << " * " << b << " / " << d;
                overflows += expected == kOverflow;
            }
        }
    // Proves that the loops did reach the overflow path and did not merely agree on ordinary
    // results.
    EXPECT_GT(overflows, 0);
    for (int64_t a : values) ASSERT_EQ(Money::FromRaw(a).RoundToWhole(), wide(a, Money::kScale)) << a;
}

// The ordering operators agree with the three-way comparison, at the edges
// of 64 bits too.
TEST(Money, ComparisonsAgreeWithTheThreeWayOrder) {
    const int64_t values[] = {INT64_MIN, INT64_MIN + 1, -10000, -1, 0, 1, 10000, INT64_MAX - 1, INT64_MAX};
    for (int64_t a : values)
        for (int64_t b : values) {
            const Money x = Money::FromRaw(a), y = Money::FromRaw(b);
            const auto order = x <=> y;
            EXPECT_EQ(x < y, order < 0) << a << " " << b;
            EXPECT_EQ(x <= y, order <= 0) << a << " " << b;
            EXPECT_EQ(x > y, order > 0) << a << " " << b;
            EXPECT_EQ(x >= y, order >= 0) << a << " " << b;
            // Ties the order to the raw integers: the checks above would also pass if the
            // operators and <=> were wrong in the same way.
            EXPECT_EQ(x > y, a > b) << a << " " << b;
        }
}

TEST(Money, FromDoubleRoundsHalfToEven) {
    EXPECT_EQ(Money::FromDouble(0.00005), Money::FromRaw(0));
    EXPECT_EQ(Money::FromDouble(0.00015), Money::FromRaw(2));
    EXPECT_EQ(Money::FromDouble(2.5), Money::FromRaw(25000));
    EXPECT_EQ(Money::FromDouble(-1.23456), Money::FromRaw(-12346));
}

TEST(Numeric, EraRules) {
    EXPECT_EQ(CLng(2.5), 2);
    EXPECT_EQ(CLng(3.5), 4);
    EXPECT_EQ(CLng(-2.5), -2);
    EXPECT_EQ(VbInt(-1.5), -2);
    // Val skips leading blanks, reads the number at the front, exponent included, and ignores what
    // follows; text that does not start with a number gives 0.
    EXPECT_DOUBLE_EQ(Val("  12.5abc"), 12.5);
    EXPECT_DOUBLE_EQ(Val("-3"), -3);
    EXPECT_DOUBLE_EQ(Val("1e3x"), 1000);
    EXPECT_DOUBLE_EQ(Val("abc"), 0);
    EXPECT_DOUBLE_EQ(Val("$5"), 0);
    EXPECT_DOUBLE_EQ(Val(""), 0);
    EXPECT_EQ(FormatDecimal(16.6667, 2, 2, false, true), "16.67");
    EXPECT_EQ(FormatDecimal(Money(1234567), 0, 0, true, true), "1,234,567");
    // More decimals than money holds.
    EXPECT_EQ(FormatDecimal(-1.5, 0, 8, false, true), "-1.5");
    EXPECT_EQ(FormatDecimal(1.0 / 3, 0, 8, false, true), "0.33333333");
    EXPECT_EQ(FormatDecimal(Money(2), 0, 8, false, true), "2");
}
