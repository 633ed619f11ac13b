#include "core/TextHelpers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/CoreState.h"
#include "core/Numeric.h"

void SetLastError(std::string_view description, int number, std::string_view where) {
    Core().LastErrorText = std::string(description) + ", Error #" + std::to_string(number) + "\r" +
                           " occurred at: " + std::string(where);
}

namespace {

// Strict conversion of the whole text to money: blanks around, a sign,
// digits with "," separators, one ".", an optional exponent. Returns false
// when anything else is found or the value is out of range.
bool ParseMoneyStrict(const std::string& text, Money& out, bool& overflow) {
    overflow = false;
    std::string t = Trim(text);
    size_t i = 0;
    bool neg = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) { neg = t[i] == '-'; ++i; }
    std::string digits;   // integer digits
    std::string frac;
    bool any = false, point = false;
    for (; i < t.size(); ++i) {
        char c = t[i];
        if (c >= '0' && c <= '9') { (point ? frac : digits) += c; any = true; }
        else if (c == ',' && !point) continue;
        else if (c == '.' && !point) point = true;
        else break;
    }
    int exp = 0;
    if (any && i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        size_t j = i + 1;
        bool eneg = false;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) { eneg = t[j] == '-'; ++j; }
        size_t start = j;
        while (j < t.size() && t[j] >= '0' && t[j] <= '9' && j - start < 4) exp = exp * 10 + (t[j++] - '0');
        if (j == start) return false;
        if (eneg) exp = -exp;
        i = j;
    }
    if (!any || i != t.size()) return false;
    // Shift the decimal point by the exponent, then round to 4 decimals.
    std::string all = digits + frac;
    int pointPos = int(digits.size()) + exp;   // digits before the point
    while (pointPos < 0) { all.insert(all.begin(), '0'); ++pointPos; }
    while (int(all.size()) < pointPos) all += '0';
    std::string whole = all.substr(0, size_t(pointPos));
    std::string rest = all.substr(size_t(pointPos));
    // Drop leading zeros of the whole part.
    size_t nz = whole.find_first_not_of('0');
    whole = nz == std::string::npos ? "" : whole.substr(nz);
    if (whole.size() > 15) { overflow = true; return false; }
    __int128 raw = 0;
    for (char c : whole) raw = raw * 10 + (c - '0');
    std::string four = rest.substr(0, std::min<size_t>(4, rest.size()));
    while (four.size() < 4) four += '0';
    for (char c : four) raw = raw * 10 + (c - '0');
    // Half to even on the digits beyond the fourth decimal.
    if (rest.size() > 4) {
        std::string beyond = rest.substr(4);
        bool half = beyond[0] == '5' && beyond.find_first_not_of('0', 1) == std::string::npos;
        bool above = beyond[0] > '5' || (beyond[0] == '5' && !half);
        if (above || (half && (raw % 2 != 0))) raw += 1;
    }
    if (raw > __int128(INT64_MAX)) { overflow = true; return false; }
    out = Money::FromRaw(neg ? -int64_t(raw) : int64_t(raw));
    return true;
}

}  // namespace

bool CommasGroupThousands(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const size_t first = i;  // the whole part's first digit
    int run = 0;             // digits since the last "," (or the start)
    bool grouped = false;    // a "," has been seen
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            ++run;
        } else if (c == ',') {
            if (run == 0 || run > 3 || (grouped && run != 3)) return false;
            // The first group of a grouped amount never starts with 0:
            // "0,250" is a quarter typed with a decimal comma, not 250 or 0.
            if (!grouped && text[first] == '0') return false;
            grouped = true;
            run = 0;
        } else {
            break;  // the whole part ends
        }
    }
    if (grouped && run != 3) return false;
    return text.find(',', i) == std::string_view::npos;  // none among the decimals
}

Money CurrencyConversionFunction(const std::string& text) {
    // "2,5" or "1,23" is no amount: a "," only separates thousands, so such
    // a text is refused rather than read as 25 or 123.
    if (text.find(',') != std::string::npos && !CommasGroupThousands(text)) {
        SetLastError("Type mismatch", 13, "Currency conversion function");
        return Money();
    }
    if (Val(text) == 0.0) return Money();
    Money m;
    bool overflow = false;
    if (!ParseMoneyStrict(text, m, overflow)) {
        if (overflow) SetLastError("Overflow", 6, "Currency conversion function");
        else SetLastError("Type mismatch", 13, "Currency conversion function");
        return Money();
    }
    return m;
}

namespace {

// The texts of 0..99 as two characters each.
constexpr auto kPairs = [] {
    std::array<char, 200> pairs{};
    for (int n = 0; n < 100; ++n) pairs[size_t(2 * n)] = char('0' + n / 10), pairs[size_t(2 * n + 1)] = char('0' + n % 10);
    return pairs;
}();

// The decimal digits of n (below 10^4, or 10^8 for EightDigits) as the
// values 0..9 of the bytes of a word, the first digit in the lowest byte,
// leading zeros kept. Each step splits every part of the word in two by a
// multiply and a shift that divide exactly within the parts' range.
uint64_t TwoPairsEach(uint64_t v) {
    // Parts below 10^4 in 32-bit halves: the two-digit pairs in 16-bit quarters.
    const uint64_t hundreds = ((v * 5243) >> 19) & 0x0000007F0000007F;
    v = hundreds | ((v - hundreds * 100) << 16);
    // Pairs in the quarters: one digit a byte.
    const uint64_t tens = ((v * 103) >> 10) & 0x000F000F000F000F;
    return tens | ((v - tens * 10) << 8);
}
uint64_t FourDigits(uint32_t n) { return TwoPairsEach(n); }
uint64_t EightDigits(uint32_t n) { return TwoPairsEach(n / 10000 | uint64_t(n % 10000) << 32); }
constexpr uint64_t kZeros = 0x3030303030303030;   // '0' in every byte

// The eight bytes of `v`, lowest first.
void PutBytes(char* at, uint64_t v) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(at, &v, 8);
    } else {
        for (int k = 0; k < 8; ++k) at[k] = char(v >> (8 * k));
    }
}

}  // namespace

// The same text as FormatDecimal(amount, 0, 4, false, true), written
// straight into place: the events log asks for it on most lines.
char* text_pieces::PutPlainMoney(char* at, Money amount) {
    const int64_t raw = amount.Raw();
    const uint64_t a = raw < 0 ? uint64_t(-(raw + 1)) + 1 : uint64_t(raw);
    uint64_t whole = a / uint64_t(Money::kScale);
    uint64_t frac = a % uint64_t(Money::kScale);
    if (whole < 100000000) {
        // The sign, then the whole part's eight digits (one a byte, the
        // first lowest), copied from its first digit on; then the
        // decimals, trailing zeros cut.
        *at = '-';
        at += raw < 0;
        const uint64_t digits = EightDigits(uint32_t(whole));
        const int leadingZeros = digits ? std::countr_zero(digits) / 8 : 7;
        PutBytes(at, (digits | kZeros) >> (8 * leadingZeros));
        at += 8 - leadingZeros;
        if (frac != 0) {
            const uint64_t decimals = FourDigits(uint32_t(frac));
            at[0] = '.';
            PutBytes(at + 1, decimals | kZeros);
            at += 5 - std::countl_zero(uint32_t(decimals)) / 8;
        }
        return at;
    }
    // Wider amounts two digits at a time from the end. The text ends at the
    // middle of the buffer, so the whole room can be copied in one step of
    // a fixed size wherever the text starts.
    char buf[2 * kMoneyRoom];
    char* end = buf + kMoneyRoom;
    char* p = end;
    if (frac != 0) {
        int digits = 4;
        while (frac % 10 == 0) frac /= 10, --digits;
        for (int k = 0; k < digits; ++k, frac /= 10) *--p = char('0' + frac % 10);
        *--p = '.';
    }
    while (whole >= 100) {
        p -= 2;
        std::memcpy(p, &kPairs[size_t(2 * (whole % 100))], 2);
        whole /= 100;
    }
    if (whole >= 10) {
        p -= 2;
        std::memcpy(p, &kPairs[size_t(2 * whole)], 2);
    } else {
        *--p = char('0' + whole);
    }
    if (raw < 0) *--p = '-';
    std::memcpy(at, p, kMoneyRoom);
    return at + (end - p);
}

char* text_pieces::PutNumber(char* at, int64_t value) { return std::to_chars(at, at + kNumberRoom, value).ptr; }

void AppendPlainMoney(std::string& out, Money amount) { AppendText(out, PlainAmount{amount}); }

std::string PlainMoney(Money amount) {
    std::string text;
    AppendPlainMoney(text, amount);
    return text;
}

void AppendNumber(std::string& out, int64_t value) { AppendText(out, value); }

std::string FormatNumberWithCommas(Money amount) {
    if (amount.IsWhole()) return FormatDecimal(amount, 0, 0, true, true);
    return FormatDecimal(amount, 2, 4, true, false);
}

void FilterNumericKey(const NumericField& box, int& key, int decimals, Flag allowMinus) {
    const int len = int(box.text.size());
    int selStart = std::clamp(box.selStart, 0, len);
    int selLen = std::clamp(box.selLength, 0, len - selStart);
    std::string kept = box.text.substr(0, size_t(selStart)) + box.text.substr(size_t(selStart + selLen));
    const int caret = selStart;
    const int keptLen = int(kept.size());
    const bool hasMinus = kept.find('-') != std::string::npos;
    const size_t pointAt = kept.find('.');
    const bool hasPoint = pointAt != std::string::npos;
    const int pointPos = hasPoint ? int(pointAt) + 1 : 0;  // counted from 1

    if (key == 8) return;                                          // 1. backspace
    if (box.maxLength > 0 && keptLen >= box.maxLength) key = 0;    // 2. full
    if (key == '-') {                                              // 3. minus
        if (!hasMinus && caret == 0 && allowMinus) return;
    }
    if (hasMinus && caret == 0) key = 0;                           // 4. nothing before "-"
    if (key == '.') {                                              // 5. point
        if (!hasPoint && decimals > 0 && caret + 1 > keptLen - decimals) return;
    }
    if (hasPoint && keptLen - pointPos == decimals && caret + 1 > pointPos) key = 0;  // 6.
    // A "," goes in as typed, for a thousands separator: the reading of the
    // amount checks that it separates groups of three; it is
    // never dropped, so "2,5" is not quietly typed as 25.
    if (key == ',' && !(hasMinus && caret == 0)) return;
    if (key < '0' || key > '9') { key = 0; return; }                // 7. digits only
    std::string whole = kept;                                      // 8. 14 digits at most
    if (whole.find('-') != std::string::npos) whole.erase(0, 1);
    size_t p = whole.find('.');
    if (p != std::string::npos) whole.erase(p);
    std::erase(whole, ',');
    if (whole.size() >= 14) {
        size_t textPoint = box.text.find('.');
        bool afterPoint = textPoint != std::string::npos && caret >= int(textPoint) + 1;
        if (!afterPoint) key = 0;
    }
}

Color ColorByValue(const std::string& text) {
    double v = Val(text);
    if (v < 0) return RGB(255, 0, 0);
    if (v > 0) return RGB(0, 0, 255);
    return RGB(0, 0, 0);
}

std::string EscapeAmpersands(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out += c;
        if (c == '&') out += '&';
    }
    return out;
}

std::string FileNameOf(std::string_view path) {
    std::string t = Trim(path);
    size_t cut = t.find_last_of("/\\");
    return cut == std::string::npos ? t : t.substr(cut + 1);
}

std::string ConvertNonPrintingCharactersFunction(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        unsigned char u = (unsigned char)c;
        if (u < 32 || u > 126) c = '\0';
    }
    return out;
}
