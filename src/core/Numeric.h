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
int64_t CLng(double v);
// Whole part toward minus infinity.
double VbInt(double v);
// Reads the leading number of a text: blanks skipped, optional sign, digits,
// one ".", an optional exponent; stops at the first other character.
// Empty or non-numeric text gives 0.
double Val(std::string_view text);

// Formats v with grouping "," every three digits when `grouping`, between
// minDecimals and maxDecimals decimals (rounded half to even), and a leading
// "0" before the point only when `leadingZero`.
std::string FormatDecimal(Money v, int minDecimals, int maxDecimals, bool grouping, bool leadingZero);
std::string FormatDecimal(double v, int minDecimals, int maxDecimals, bool grouping, bool leadingZero);

// Trims blanks (spaces and tabs) from both ends.
std::string Trim(std::string_view s);
std::string ToLower(std::string_view s);
bool EqualsNoCase(std::string_view a, std::string_view b);
