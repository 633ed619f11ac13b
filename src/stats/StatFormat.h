// Number patterns of the statistics screens and the colour rules of their
// figures. A pattern has up to three sections, for positive, negative and
// zero values: "0" is a digit or a zero, "#" a digit or nothing, "," groups
// thousands, "." starts the decimals and "%" multiplies by 100; any other
// character is printed as it stands. A value that rounds to nothing at the
// section's decimals takes the zero section.
#pragma once
#include <string>
#include <string_view>

#include "core/Types.h"

std::string FormatPattern(double v, std::string_view pattern);
std::string FormatPattern(Money v, std::string_view pattern);

inline constexpr std::string_view kCountPattern = "#,#;-#,#;0";

inline bool IsWhole(double v) { return v == double(int64_t(v)); }
// The count pattern for a whole value, else `fraction`.
std::string FormatFigure(double v, std::string_view fraction);
std::string FormatFigure(Money v, std::string_view fraction);

// One value label: its text and its text colour.
struct Figure {
    std::string text;
    Color color = 0;
};

// Blues of the figures on a light value background.
inline constexpr Color kFigureBlue = RGB(0, 0, 255);
inline constexpr Color kFigureDarkBlue = RGB(0, 0, 192);

// Colour rules over the second forms colour: on a light background
// (brightness 170 or more) figures are `blue` and, when `negative`, the
// negative-amount colour; on a dark one they take the contrasting text colour.
bool LightValueBackground();
Color FigureColor(Color blue, bool negative = false);

// The print colour of a figure by the number its text begins with: the
// positive or negative print colour, black at 0.
Color PrintSignColor(std::string_view text);
// The colour a figure shown in `onScreen` prints in, dark on white paper:
// black with colour printing off; with it on, the window's colour while the
// window shows its figures on a light background, and otherwise, where the
// window's colour is a dark scheme's light text, the print colour of its sign.
Color PrintedFigureColor(Color onScreen, std::string_view text);
