// The numeric rules the table's figures follow, kept in one place:
// conversions to whole numbers round half to even, Int floors, Val reads a
// leading number, and text always uses "." for decimals and "," for
// thousands whatever the locale.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Money.h"

// Nearest whole number, a half to the even neighbour (2.5 -> 2, 3.5 -> 4).
// NaN, an infinity or a value beyond the 64-bit range raises NumberOverflow.
int64_t CLng(double v);
// Whether CLng(v) has a result.
bool FitsWhole(double v);
// Whole part toward minus infinity.
double VbInt(double v);
// Reads the leading number of a text: blanks skipped, optional sign, digits,
// one ".", an optional exponent; stops at the first other character.
// Empty or non-numeric text gives 0; a number beyond the double range gives
// an infinity of its sign. "." is the point whatever the process locale.
double Val(std::string_view text);
// The number of a text the program shows, such as "2,778.500": its
// thousands separators "," dropped, then read as Val reads.
double ValOfShown(std::string_view text);

// The double nearest to a decimal number text that is one whole: an optional
// sign, digits with at most one ".", an optional exponent "e"/"E"; false for
// anything else. Beyond the double range: an infinity (or 0) of its sign.
bool ReadDecimal(std::string_view text, double& value);
// The text printf gives for "%.*G" (upper case) or "%.*g" in the "C" locale:
// `significant` digits, trailing zeros dropped, an exponent when the number
// is very large or small.
std::string GeneralText(double v, int significant, bool upperCase = true);
// The text printf gives for "%.*f" in the "C" locale.
std::string FixedText(double v, int decimals);

// Formats v with grouping "," every three digits when `grouping`, between
// minDecimals and maxDecimals decimals (rounded half to even), and a leading
// "0" before the point only when `leadingZero`.
std::string FormatDecimal(Money v, int minDecimals, int maxDecimals, bool grouping, bool leadingZero);
std::string FormatDecimal(double v, int minDecimals, int maxDecimals, bool grouping, bool leadingZero);

// Trims blanks (spaces and tabs) from both ends.
std::string Trim(std::string_view s);
std::string ToLower(std::string_view s);
bool EqualsNoCase(std::string_view a, std::string_view b);
