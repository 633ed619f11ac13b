// Helpers of the compiler tests: a script in a slot, and a token array
// written out as a short readable line.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autobet/compiler/Compile.h"
#include "autobet/compiler/ScriptText.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "support/FakePorts.h"

// One token as text: "|line.col" a statement end, "@s" a seat header, "n"
// a number, "S1" a string, "V43" "F34" "P5" "H3" "X1" "Y34" "A481" "I2"
// their codes, "#1" a label, "v43"/"f800" targets, "_" the empty element,
// keywords and operators by their words or symbols with a block link as
// "then>15".
inline std::string TokenText(const AutoBetToken& t) {
    const auto num = [](double v) { return GeneralNumberText(v); };
    if (t.kind >= 100) return "|" + std::to_string(t.kind - 100) + "." + num(t.value);
    switch (t.kind) {
        case 0: return "_";
        case -3: return "@" + num(t.value);
        case -31: return num(t.value);
        case -51: return "S" + num(t.value);
        case -1: return "F" + num(t.value);
        case -2: return "f" + num(t.value);
        case -11: return "V" + num(t.value);
        case -12: return "v" + num(t.value);
        case -13: return "P" + num(t.value);
        case -14: return "H" + num(t.value);
        case -15: return "X" + num(t.value);
        case -16: return "Y" + num(t.value);
        case -61: return "A" + num(t.value);
        case -71: return "#" + num(t.value);
        case -81: return "I" + num(t.value);
        default: break;
    }
    static const std::pair<int, const char*> kWords[] = {
        {1, "if"}, {9, "then"}, {10, "else"}, {11, "elseif"}, {12, "endif"}, {13, "return"}, {14, "goto"},
        {15, "gosub"}, {16, "do"}, {17, "loop"}, {18, "exitdo"}, {20, "("}, {21, ")"}, {50, "="}, {51, "<>"},
        {52, "<"}, {53, ">"}, {54, "<="}, {55, ">="}, {57, "to"}, {59, "from"}, {60, "^"}, {61, "*"}, {62, "/"},
        {63, "\\"}, {64, "mod"}, {65, "+"}, {66, "-"}, {70, "not"}, {71, "and"}, {72, "or"}, {73, "xor"},
        {74, "&"}, {75, ","}};
    for (const auto& [kind, word] : kWords)
        if (kind == t.kind) return t.value != 0 ? std::string(word) + ">" + num(t.value) : std::string(word);
    return "?" + std::to_string(t.kind);
}

// Tokens 1.. (element 0 left out) joined by blanks.
inline std::string TokensText(const TokenArray& tokens) {
    std::string s;
    for (size_t i = 1; i < tokens.size(); ++i) s += (i > 1 ? " " : "") + TokenText(tokens[i]);
    return s;
}

struct CompilerTest : ::testing::Test {
    FakePorts fp;
    void SetUp() override { SetDefaultSettings(); }
    // Compiles `lines` in slot `seat`; returns the span.
    CompileSpan Compile(const std::vector<std::string>& lines, int seat = 1) {
        g.autobet.ScriptLines[size_t(seat)] = lines;
        CompileSpan span;
        CompileAutobets(seat, span);
        return span;
    }
};
