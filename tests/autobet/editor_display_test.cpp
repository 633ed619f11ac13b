/*
 * Checks how rows of the script editor are split, shaded, selected and scrolled. The
 * FormatScriptRow tests need no editor: they pass a string and compare its pieces as text through
 * Look. The other tests fill the editor with Script, set layout fields in g.autobet by hand, call
 * one display function and read the result back from g.autobet or the return value. Lines count
 * from 1 and columns from 0, so entry 0 of the per-line arrays belongs to no line.
 */
#include <gtest/gtest.h>

#include "autobet/editor/EditorBuffer.h"
#include "autobet/EditorFixture.h"

namespace {

// A row as text: keywords in [], comments in {}, colon marks as <first-last>.
std::string Look(const RowLook& look) {
    std::string s;
    for (const RowPiece& p : look.pieces) {
        const char* open = p.ink == RowInk::Keyword ? "[" : p.ink == RowInk::Comment ? "{" : "";
        const char* close = p.ink == RowInk::Keyword ? "]" : p.ink == RowInk::Comment ? "}" : "";
        // A blank goes between pieces but not before the first one, so an expected string starts
        // directly with a column number.
        s += (s.empty() ? "" : " ") + std::to_string(p.column) + ":" + open + p.text + close;
    }
    for (auto [first, last] : look.marks) s += " <" + std::to_string(first) + "-" + std::to_string(last) + ">";
    return s;
}

TEST(FormatScriptRow, KeywordsCommentsStringsAndColonMarks) {
    // In a mark the second number is one past the last marked column: the 5 between two colons in
    // "x = : 5 :" stands at column 6 and gives <6-7>, and the quoted "ab" gives <6-10> because its
    // quotes count. The bare word ab between colons gets no mark. A keyword inside quotes is
    // neither marked nor changed in case.
    struct Case {
        const char* typed;
        const char* stored;
        const char* look;
    } cases[] = {
        {"if x = 5 then bet 5 on passline   ", "If x = 5 Then bet 5 on passline",
         "0:[If] 3:x 5:= 7:5 9:[Then] 14:bet 18:5 20:on 23:passline"},
        {"x = 1 and y = 2 OR not z", "x = 1 And y = 2 Or not z",
         "0:x 2:= 4:1 6:[And] 10:y 12:= 14:2 16:[Or] 19:not 23:z"},
        {"ifx = 1", "ifx = 1", "0:ifx 4:= 6:1"},
        {"show message \"if then\" 'and or", "show message \"if then\" 'and or",
         "0:show 5:message 13:\"if 17:then\" 23:{'and or}"},
        {"   loop", "   Loop", "3:[Loop]"},
        {"x = : 5 :", "x = : 5 :", "0:x 2:= 4:: 6:5 8:: <6-7>"},
        {"x = : \"ab\" :", "x = : \"ab\" :", "0:x 2:= 4:: 6:\"ab\" 11:: <6-10>"},
        {"x = : ab :", "x = : ab :", "0:x 2:= 4:: 6:ab 9::"},
    };
    for (const Case& c : cases) {
        std::string line = c.typed;
        // FormatScriptRow rewrites the string it is given, so the stored form can be compared only
        // after this call.
        EXPECT_EQ(Look(FormatScriptRow(line, false)), c.look) << c.typed;
        EXPECT_EQ(line, c.stored) << c.typed;
    }
}

// With true as the second argument the row comes back as one piece, trailing blanks included, and
// the string is left alone. Otherwise blanks typed at the end of a line would vanish while the
// user is still typing there.
TEST(FormatScriptRow, TheCaretLineStaysAsTyped) {
    std::string line = "if x=5 then   ";
    EXPECT_EQ(Look(FormatScriptRow(line, true)), "0:if x=5 then   ");
    EXPECT_EQ(line, "if x=5 then   ");
}

class EditorDisplay : public EditorTest {};

TEST_F(EditorDisplay, BandsAlternateBetweenTopLevelBlocksAndStatements) {
    Script({"x = 1", "If x = 1 Then", "   y = 2", "EndIf", "Do While x < 3", "Loop", "If x = 2 Then y = 3",
            "z = 4"});
    auto& a = g.autobet;
    a.EditorLineIndent = {0, 0, 1, 2, 1, 1, 1, 0, 0};
    ColorArrangeLines();
    // The two blocks follow each other directly and still differ; a one-line
    // If at the top level continues the band it stands in.
    EXPECT_EQ(a.EditorLineBlock, (std::vector<int32_t>{0, 1, 2, 2, 2, 1, 1, 2, 2}));
}

TEST_F(EditorDisplay, RowShadesFollowDepthBandAndOptions) {
    Script({"      x = 1"});
    auto& a = g.autobet;
    a.EditorLineBlock[1] = 1;
    // Each box is printed as its start column and the red part of its colour; a bar stands for a
    // box that starts at the left edge.
    auto shades = [&](int depth) {
        a.EditorLineIndent[1] = depth;
        std::string s;
        for (const ShadeBox& b : RowBackground(1))
            s += (b.fromLeftEdge ? std::string("|") : std::to_string(b.column)) + "=" +
                 std::to_string(RedOf(b.color)) + " ";
        return s;
    };
    // Boxes start every three columns from -3 up to 3 * (depth - 1): depth 2 ends at column 3 and
    // depth 5 at column 12, where the shade is back at 255.
    EXPECT_EQ(shades(2), "-3=255 0=255 3=225 ");
    EXPECT_EQ(shades(5), "-3=255 0=255 3=225 6=200 9=180 12=255 ");
    a.EditorLineBlock[1] = 2;
    EXPECT_EQ(shades(1), "-3=128 0=128 ");
    a.AutoIndent = kOff;
    a.EditorLineBlock[1] = 1;
    // Without automatic indentation the steps go, leaving the edge box and one box at 3 * (3 - 1)
    // = 6. With highlighting off, or in band 0, the edge box stands alone.
    EXPECT_EQ(shades(3), "|=255 6=200 ");
    a.EditorHighlight = kOff;
    EXPECT_EQ(shades(3), "|=255 ");
    a.EditorHighlight = kOn;
    a.EditorLineBlock[1] = 0;
    EXPECT_EQ(shades(3), "|=255 ");
}

TEST_F(EditorDisplay, SelectionOfARowIsClampedToTheLine) {
    // The selection ends at column 9 of a line with five characters, so row 3 must report 5. Row 1
    // runs from column 4 to its own end at 6.
    Script({"abcdef", "xy", "12345"}, {1, 4}, {3, 9});
    int first = 0, last = 0;
    ASSERT_TRUE(RowSelection(1, first, last));
    EXPECT_EQ(first, 4);
    EXPECT_EQ(last, 6);
    ASSERT_TRUE(RowSelection(2, first, last));
    EXPECT_EQ(last, 2);
    ASSERT_TRUE(RowSelection(3, first, last));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 5);
    Select({3, 2}, {2, 1});  // made from the bottom up
    EXPECT_FALSE(RowSelection(1, first, last));
    ASSERT_TRUE(RowSelection(2, first, last));
    EXPECT_EQ(first, 1);
}

TEST_F(EditorDisplay, ScrollingBringsTheCaretIntoView) {
    Script(TextLines(50, "x = 1"));
    auto& a = g.autobet;
    // EditorVScroll is the number of the top line. A caret below the view puts the top at its line
    // less the page, 30 - 10 = 20, while a caret above it becomes the top line itself. Sideways,
    // column 35 with 20 visible columns gives 35 - 20 = 15.
    a.EditorVPage = 10;
    a.EditorVisibleColumns = 20;
    a.EditorHScrollMax = 100;
    Select({30, 2}, {30, 2});
    ScrollinView();
    EXPECT_EQ(a.EditorVScroll, 20);  // the caret's line is the last whole row
    Select({5, 0}, {5, 0});
    ScrollinView();
    EXPECT_EQ(a.EditorVScroll, 5);
    Select({5, 0}, {40, 35});  // the caret wins over the anchor
    ScrollinView();
    EXPECT_EQ(a.EditorVScroll, 30);
    EXPECT_EQ(a.EditorHScroll, 15);
    EXPECT_GT(window.redraws, 0);
}

TEST_F(EditorDisplay, HorizontalRangeIsTheLongestLineLessTwo) {
    auto& a = g.autobet;
    // The other line, "x", is shorter, so the listed one sets the range: 10 characters give 8 and
    // 3 give 1. Two characters are expected to give 2, not 0. Naming std::pair once fixes the
    // element type for the braces after it.
    for (auto [line, max] : {std::pair{"ab", 2}, {"abc", 1}, {"abcdefghij", 8}}) {
        Script({"x", line});
        SetHScroll1Max();
        EXPECT_EQ(a.EditorHScrollMax, max) << line;
    }
}

TEST_F(EditorDisplay, SlotsKeepScriptAndViewOnlyWhileTheEditorIsOpen) {
    auto& a = g.autobet;
    Script({"bet 5 on passline", "x = 1"}, {2, 1}, {2, 3});
    a.EditorVScroll = 2;
    StoreEditorScript();
    EXPECT_EQ(a.ScriptLines[1], (TextLines{"bet 5 on passline", "x = 1"}));
    EXPECT_EQ(a.ScriptSelEndX[1], 3);
    EXPECT_EQ(a.ScriptVScroll[1], 2);
    a.ScriptLines[1] = {"y = 2"};
    a.AutoBetWindowOpen = kOff;  // a closed editor's buffer must not overwrite the slot
    StoreEditorScript();
    EXPECT_EQ(a.ScriptLines[1], TextLines{"y = 2"});
    // An empty slot loads as one empty line, so the line count is 1 and not 0.
    a.ScriptLines[2].clear();
    LoadEditorScript(2);
    EXPECT_EQ(a.EditorLineCount, 1);
    EXPECT_EQ(Text(), TextLines{""});
}

}  // namespace
