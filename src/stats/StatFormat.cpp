/*
 * Turns numbers into label text by small patterns and picks the colours that figures take on
 * screen and on paper. FormatPattern splits a pattern at its semicolons, Parse reads a section
 * into prefix, suffix and digit rules, and Digits writes the magnitude; the FormatFigure overloads
 * only choose the pattern first. The digits carry no sign: a minus comes from the negative
 * section's own prefix or is put in front at the end. The colour functions read g.table at each
 * call, so a figure coloured earlier does not follow a later change of the settings.
 */
#include "stats/StatFormat.h"

#include <cmath>
#include <vector>

#include "state/Globals.h"
#include "core/Numeric.h"
#include "stats/BankrollScale.h"

namespace {

struct Section {
    std::string prefix, suffix;
    bool grouping = false, leadingZero = false, percent = false;
    int minDecimals = 0, maxDecimals = 0;
};

// The digit area runs from the first to the last # or 0 and the rest is literal, so in "#,0.0#%"
// the percent sign is printed as suffix and also sets the multiplication by 100.
Section Parse(std::string_view text) {
    Section s;
    size_t first = text.find_first_of("#0"), last = text.find_last_of("#0");
    if (first == std::string_view::npos) {  // literal only
        s.prefix = std::string(text);
        return s;
    }
    // A point right after the digits belongs to them.
    s.prefix = std::string(text.substr(0, first));
    s.suffix = std::string(text.substr(last + 1));
    bool decimals = false;
    for (size_t i = first; i <= last; ++i) {
        const char c = text[i];
        if (c == '.') decimals = true;
        else if (c == ',') s.grouping = true;
        else if (decimals) {
            // The minimum follows the last 0 seen: "0.0##" gives minDecimals 1 and maxDecimals 3.
            ++s.maxDecimals;
            if (c == '0') s.minDecimals = s.maxDecimals;
        } else if (c == '0') s.leadingZero = true;
    }
    s.percent = text.find('%') != std::string_view::npos;
    return s;
}

// The digits of |v| under a section, "" for a zero without placeholders.
std::string Digits(double v, const Section& s) {
    if (s.percent) v *= 100;
    std::string d = FormatDecimal(std::fabs(v), s.minDecimals, s.maxDecimals, s.grouping, true);
    // With no 0 before the point, 0.5 becomes ".5" and 0 becomes an empty string, which
    // RoundsToZero also counts as zero.
    if (!s.leadingZero && d.rfind("0", 0) == 0) d.erase(0, 1);
    return d;
}

bool RoundsToZero(const std::string& digits) { return digits.find_first_of("123456789") == std::string::npos; }

}  // namespace

std::string FormatPattern(double v, std::string_view pattern) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        size_t semi = pattern.find(';', start);
        parts.push_back(pattern.substr(start, semi == std::string_view::npos ? semi : semi - start));
        if (semi == std::string_view::npos) break;
        start = semi + 1;
    }
    const Section positive = Parse(parts[0]);
    const bool negative = v < 0 && parts.size() > 1;
    const Section chosen = negative ? Parse(parts[1]) : positive;
    std::string digits = Digits(v, chosen);
    // Tests the rounded digits, not v: -0.3 under kCountPattern picks the negative section, is
    // left without digits and prints the zero section's "0" instead of a lone minus.
    if (RoundsToZero(digits) && parts.size() > 2) {
        const Section zero = Parse(parts[2]);
        return zero.prefix + Digits(0, zero) + zero.suffix;
    }
    // With one section a negative value keeps its minus sign.
    const std::string sign = v < 0 && parts.size() == 1 && !RoundsToZero(digits) ? "-" : "";
    return sign + chosen.prefix + digits + chosen.suffix;
}

std::string FormatPattern(Money v, std::string_view pattern) { return FormatPattern(v.ToDouble(), pattern); }

std::string FormatFigure(double v, std::string_view fraction) {
    return FormatPattern(v, IsWhole(v) ? kCountPattern : fraction);
}

std::string FormatFigure(Money v, std::string_view fraction) {
    return FormatPattern(v, v.IsWhole() ? kCountPattern : fraction);
}

bool LightValueBackground() { return g.table.FormsBg2Brightness >= 170; }

Color FigureColor(Color blue, bool negative) {
    // The dark case returns first, so there a negative figure gets no colour of its own.
    if (!LightValueBackground()) return g.table.FormsBg2TextColor;
    return negative ? g.table.NegativeAmountColor : blue;
}

Color PrintSignColor(std::string_view text) {
    const double v = Val(text);
    const auto& t = g.table;
    return v < 0 ? PaletteColor(t.PrintNegativeColor) : v > 0 ? PaletteColor(t.PrintPositiveColor) : RGB(0, 0, 0);
}

Color PrintedFigureColor(Color onScreen, std::string_view text) {
    if (g.table.PrintPositiveColor == 0) return RGB(0, 0, 0);
    return LightValueBackground() ? onScreen : PrintSignColor(text);
}
