/*
 * Converts text byte by byte between Windows-1252 and UTF-16. Both directions share one table for
 * 0x80 to 0x9F; outside that range the byte and the code point are equal.
 */
#include "platform/Text.h"

namespace {
// Code points of bytes 0x80..0x9F in Windows-1252 (0 where undefined).
constexpr char16_t kHigh[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
}  // namespace

QString ToQt(const std::string& cp1252) {
    QString out;
    out.reserve(int(cp1252.size()));
    for (unsigned char c : cp1252) {
        // A byte with a zero entry keeps its own value, so 0x81 becomes U+0081.
        if (c >= 0x80 && c < 0xA0 && kHigh[c - 0x80]) out += QChar(kHigh[c - 0x80]);
        else out += QChar(char16_t(c));
    }
    return out;
}

std::string FromQt(const QString& text) {
    std::string out;
    out.reserve(size_t(text.size()));
    for (QChar ch : text) {
        char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u < 0x100)) { out += char(u); continue; }
        // Stays '?' when the table has no match; a character stored as a surrogate pair gives two.
        char mapped = '?';
        for (int i = 0; i < 32; ++i)
            if (kHigh[i] == u) { mapped = char(0x80 + i); break; }
        out += mapped;
    }
    return out;
}
