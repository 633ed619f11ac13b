/*
 * Reads script text as a number, with `d` as good as `e` for the exponent, and writes a number
 * back as text without idle zeros after the point.
 */
#include "autobet/compiler/ScriptText.h"

#include <cmath>

#include "core/Numeric.h"

bool ReadsAsScriptNumber(std::string_view text, double& value) {
    size_t b = 0, e = text.size();
    while (b < e && text[b] == ' ') ++b;
    while (e > b && text[e - 1] == ' ') --e;
    std::string t(text.substr(b, e - b));
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    int digits = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9') ++digits;
        else if (t[i] == '.' && !point) point = true;
        else break;
    }
    // A sign or a point alone is no number, while ".5" and "5." both are.
    if (digits == 0) return false;
    if (i < t.size()) {
        if (t[i] != 'e' && t[i] != 'E' && t[i] != 'd' && t[i] != 'D') return false;
        // ReadDecimal gets to see one exponent letter only: " -1.5D+3 " goes on to it as
        // "-1.5e+3".
        t[i] = 'e';
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        int expDigits = 0;
        for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) ++expDigits;
        if (expDigits == 0 || i != t.size()) return false;
    }
    return ReadDecimal(t, value);
}

bool ReadsAsScriptNumber(std::string_view text) {
    double unused = 0;
    return ReadsAsScriptNumber(text, unused);
}

std::string GeneralNumberText(double value) {
    if (value == 0 || !std::isfinite(value)) return "0";
    const std::string s = GeneralText(value, 15);
    const size_t ePos = s.find('E');
    std::string mantissa = s.substr(0, ePos), exponent = ePos == std::string::npos ? "" : s.substr(ePos);
    // Zeros go only after a point: "100" keeps its own, "1.500E+20" becomes "1.5E+20".
    if (mantissa.find('.') != std::string::npos) {
        while (mantissa.back() == '0') mantissa.pop_back();
        if (mantissa.back() == '.') mantissa.pop_back();
    }
    return mantissa + exponent;
}
