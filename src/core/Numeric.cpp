#include "core/Numeric.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

bool FitsWhole(double v) {
    // 2^63 is exact as a double; NaN fails both comparisons.
    const double r = std::nearbyint(v);
    return r >= -9223372036854775808.0 && r < 9223372036854775808.0;
}

int64_t CLng(double v) {
    if (!FitsWhole(v)) throw NumberOverflow();
    return int64_t(std::nearbyint(v));
}

namespace {

// The sign, digits, point and exponent of a decimal number text, as
// std::from_chars reads them: no leading "+", exponent letter "e".
struct DecimalParts {
    std::string text;
    bool negative = false;
    // Decimal position of the first significant digit: 1 for 1..9.99, 0 for
    // .1 to .999; meaningful only when `significant`.
    long magnitude = 0;
    bool significant = false;
};

// Converts a prepared text; a value beyond the range of a double gives an
// infinity or 0 of its sign, as the C library's conversion does, instead of
// failing.
double FromParts(const DecimalParts& p) {
    double v = 0;
    const char* first = p.text.data();
    const auto [end, ec] = std::from_chars(first, first + p.text.size(), v, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) v = p.significant && p.magnitude > 0 ? HUGE_VAL : 0.0;
    else if (ec != std::errc()) v = 0.0;
    return p.negative ? -v : v;
}

// Adds the digits of `mantissa` (digits and at most one ".") and the exponent
// value to `p`.
void SetMagnitude(DecimalParts& p, std::string_view mantissa, long exponent) {
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t first = mantissa.find_first_of("123456789");
    p.significant = first != std::string_view::npos;
    if (!p.significant) return;
    const long position = first < point ? long(point - first) : -long(first - point - 1);
    p.magnitude = position + exponent;
}

}  // namespace

bool ReadDecimal(std::string_view text, double& value) {
    DecimalParts p;
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) p.negative = text[i++] == '-';
    const size_t start = i;
    bool point = false, digits = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') digits = true;
        else if (text[i] == '.' && !point) point = true;
        else break;
    }
    if (!digits) return false;
    const std::string_view mantissa = text.substr(start, i - start);
    long exponent = 0;
    p.text = std::string(mantissa);
    if (i < text.size()) {
        if (text[i] != 'e' && text[i] != 'E') return false;
        size_t j = i + 1;
        const bool negativeExponent = j < text.size() && text[j] == '-';
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        const size_t expStart = j;
        for (; j < text.size() && text[j] >= '0' && text[j] <= '9'; ++j)
            exponent = std::min(exponent * 10 + (text[j] - '0'), 100000L);
        if (j == expStart || j != text.size()) return false;
        if (negativeExponent) exponent = -exponent;
        p.text += 'e';
        p.text += std::to_string(exponent);
    }
    SetMagnitude(p, mantissa, exponent);
    value = FromParts(p);
    return true;
}

std::string GeneralText(double v, int significant, bool upperCase) {
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, significant);
    std::string s(buf, ec == std::errc() ? end : buf);
    if (upperCase)
        for (char& c : s) c = char(std::toupper((unsigned char)c));
    return s;
}

std::string FixedText(double v, int decimals) {
    // A fixed text of the largest doubles runs to 309 digits before the point.
    char buf[400];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, std::clamp(decimals, 0, 60));
    return std::string(buf, ec == std::errc() ? end : buf);
}

double VbInt(double v) { return std::floor(v); }

double Val(std::string_view text) {
    std::string buf;
    size_t i = 0;
    auto skipBlanks = [&] { while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i; };
    skipBlanks();
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    bool point = false, digits = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') { buf += c; digits = true; }
        else if (c == '.' && !point) { buf += c; point = true; }
        else if (c == ' ' || c == '\t') continue;  // Val ignores embedded blanks
        else break;
    }
    if (!digits) return 0.0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        size_t j = i + 1;
        std::string exp = "e";
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) exp += text[j++];
        size_t start = j;
        while (j < text.size() && std::isdigit((unsigned char)text[j])) exp += text[j++];
        if (j > start) buf += exp;
    }
    double v = 0;
    ReadDecimal(buf, v);
    return negative ? -v : v;
}

double ValOfShown(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (char c : text)
        if (c != ',') plain += c;
    return Val(plain);
}

static std::string GroupDigits(const std::string& whole) {
    std::string out;
    int n = int(whole.size());
    for (int k = 0; k < n; ++k) {
        out += whole[k];
        int left = n - 1 - k;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out;
}

namespace {

// The text of q units of 10^-decimals.
std::string FormatUnits(int64_t q, int decimals, int minDecimals, bool grouping, bool leadingZero) {
    bool neg = q < 0;
    uint64_t a = neg ? uint64_t(-(q + 1)) + 1 : uint64_t(q);
    uint64_t pow10 = 1;
    for (int k = 0; k < decimals; ++k) pow10 *= 10;
    uint64_t whole = a / pow10, frac = a % pow10;
    std::string fracStr;
    if (decimals > 0) {
        fracStr = std::to_string(frac);
        fracStr.insert(0, size_t(decimals) - fracStr.size(), '0');
        while (int(fracStr.size()) > minDecimals && fracStr.back() == '0') fracStr.pop_back();
    }
    std::string wholeStr = std::to_string(whole);
    if (grouping) wholeStr = GroupDigits(wholeStr);
    if (whole == 0 && !leadingZero && !fracStr.empty()) wholeStr.clear();
    std::string out = neg ? "-" : "";
    out += wholeStr;
    if (!fracStr.empty()) out += "." + fracStr;
    return out;
}

}  // namespace

std::string FormatDecimal(Money v, int minDecimals, int maxDecimals, bool grouping, bool leadingZero) {
    maxDecimals = std::min(maxDecimals, 4);
    // Round to maxDecimals, half to even.
    int64_t unit = 1;
    for (int k = maxDecimals; k < 4; ++k) unit *= 10;
    return FormatUnits(DivRoundHalfEven(v.Raw(), unit), maxDecimals, minDecimals, grouping, leadingZero);
}

std::string FormatDecimal(double v, int minDecimals, int maxDecimals, bool grouping, bool leadingZero) {
    // More decimals than money holds come from the double itself, rounded
    // to the nearest (an exact half to even), while the units fit.
    if (maxDecimals > 4 && maxDecimals <= 12) {
        double scale = 1;
        for (int k = 0; k < maxDecimals; ++k) scale *= 10;
        const double q = std::nearbyint(v * scale);
        // NaN fails the test too.
        if (std::fabs(q) < 9e18) return FormatUnits(int64_t(q), maxDecimals, minDecimals, grouping, leadingZero);
    }
    return FormatDecimal(Money::FromDouble(v), minDecimals, maxDecimals, grouping, leadingZero);
}

std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return std::string(s.substr(b, e - b));
}

std::string ToLower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::tolower((unsigned char)c));
    return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower((unsigned char)a[i]) != std::tolower((unsigned char)b[i])) return false;
    return true;
}
