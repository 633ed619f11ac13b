// Small text rules the compile stages share: what reads as a number in a
// script and how a number is written back as text.
#pragma once
#include <string>
#include <string_view>

// True when all of `text`, blanks at its ends aside, is an optional sign,
// digits with at most one point (one digit at least) and an optional
// exponent (e or d, an optional sign, digits); `value` receives the number.
bool ReadsAsScriptNumber(std::string_view text, double& value);
bool ReadsAsScriptNumber(std::string_view text);

// The general text form: up to 15 significant digits, no leading or
// trailing zeros, scientific notation only for very large or small values.
std::string GeneralNumberText(double value);

// A carriage return, the line break of every compiler message.
inline constexpr char kCR = '\r';
