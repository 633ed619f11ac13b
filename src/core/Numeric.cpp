#include "core/Numeric.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

int64_t CLng(double v) { return int64_t(std::nearbyint(v)); }

double VbInt(double v) { return std::floor(v); }

double Val(std::string_view text) {
    std::string buf;
    size_t i = 0;
    auto skipBlanks = [&] { while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i; };
    skipBlanks();
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) buf += text[i++];
    bool point = false, digits = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') { buf += c; digits = true; }
        else if (c == '.' && !point) { buf += c; point = true; }
        else if (c == ' ' || c == '\t') continue;  // Val ignores embedded blanks
        else break;
    }
    if (digits && i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        size_t j = i + 1;
        std::string exp = "e";
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) exp += text[j++];
        size_t start = j;
        while (j < text.size() && std::isdigit((unsigned char)text[j])) exp += text[j++];
        if (j > start) buf += exp;
    }
    if (!digits) return 0.0;
    return std::strtod(buf.c_str(), nullptr);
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
