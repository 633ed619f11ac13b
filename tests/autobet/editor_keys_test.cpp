/*
 * Checks what key presses, typed characters and mouse presses do to the script text and the
 * selection. Each test loads lines and a selection with Script, sends input through the
 * EditorKeyDown, EditorKeyPress or mouse functions, and compares the result through Text() and
 * Sel(). Some input is turned away or first asked about, depending on the seat, a running script
 * or a picked-up word, and the tests set that state beforehand.
 */
#include <gtest/gtest.h>

#include "autobet/EditorFixture.h"
#include "autobet/editor/EditorKeys.h"

namespace {

class EditorKeys : public EditorTest {};

struct KeyCase {
    const char* name;
    TextLines before;
    TextPos anchor, caret;
    // shift is a sum: 1 for Shift, 2 for Ctrl, 3 for both.
    int key, shift;
    TextLines after;
    const char* sel;  // anchor line.column caret line.column
};

TEST_F(EditorKeys, EditingAndCaretKeys) {
    // Indenting goes to the next multiple of three: at column 4 two blanks reach 6, and lines
    // starting at 0, 2 and 3 move to 3, 3 and 6. Outdenting goes back to the multiple before, so 4
    // becomes 3 and 2 becomes 0, but it removes blanks only and stops at a letter. Over several
    // lines the selection then runs from column 0 of the first line to the end of the last,
    // keeping its direction. Enter puts the old line's three blanks before the rest " y", which
    // makes four.
    const KeyCase cases[] = {
        {"backspace at the very start", {"ab"}, {1, 0}, {1, 0}, 8, 0, {"ab"}, "1.0 1.0"},
        {"backspace joins to the line above", {"ab", "cd"}, {2, 0}, {2, 0}, 8, 0, {"abcd"}, "1.2 1.2"},
        {"backspace removes the character before", {"abc"}, {1, 2}, {1, 2}, 8, 0, {"ac"}, "1.1 1.1"},
        {"backspace removes a selection", {"abcd"}, {1, 1}, {1, 3}, 8, 0, {"ad"}, "1.1 1.1"},
        {"right at the end of the last line", {"ab"}, {1, 2}, {1, 2}, 39, 0, {"ab"}, "1.2 1.2"},
        {"right wraps at a line's end", {"ab", "c"}, {1, 2}, {1, 2}, 39, 0, {"ab", "c"}, "2.0 2.0"},
        {"right beyond the end keeps going", {"ab", "c"}, {1, 5}, {1, 5}, 39, 0, {"ab", "c"}, "1.6 1.6"},
        {"left beyond the end", {"abc"}, {1, 9}, {1, 9}, 37, 0, {"abc"}, "1.2 1.2"},
        {"left collapses to the start", {"abc", "def"}, {2, 1}, {1, 2}, 37, 0, {"abc", "def"}, "1.2 1.2"},
        {"shift+right grows the selection", {"abc"}, {1, 1}, {1, 1}, 39, 1, {"abc"}, "1.1 1.2"},
        {"down on the last line adds one line", {"ab"}, {1, 1}, {1, 1}, 40, 0, {"ab", ""}, "2.0 2.0"},
        {"down on an empty last line stays", {"ab", ""}, {2, 0}, {2, 0}, 40, 0, {"ab", ""}, "2.0 2.0"},
        {"up keeps the column", {"a", "abcdef"}, {2, 5}, {2, 5}, 38, 0, {"a", "abcdef"}, "1.5 1.5"},
        {"ctrl+end", {"a", "xyz"}, {1, 0}, {1, 0}, 35, 2, {"a", "xyz"}, "2.3 2.3"},
        {"ctrl+pgup", {"a", "xyz"}, {2, 2}, {2, 2}, 33, 2, {"a", "xyz"}, "1.0 1.0"},
        {"enter keeps the indentation", {"   x = 1 y"}, {1, 8}, {1, 8}, 13, 0, {"   x = 1", "    y"}, "2.3 2.3"},
        {"enter over a selection", {"abcd"}, {1, 1}, {1, 3}, 13, 0, {"a", "d"}, "2.0 2.0"},
        {"ctrl+tab at column 4", {"abcdef"}, {1, 4}, {1, 4}, 9, 2, {"abcd  ef"}, "1.6 1.6"},
        {"ctrl+shift+tab removes the blank there", {"abc def"}, {1, 4}, {1, 4}, 9, 3, {"abcdef"}, "1.3 1.3"},
        {"tab over lines", {"x", "  y", "   z"}, {1, 0}, {3, 1}, 9, 2, {"   x", "   y", "      z"}, "1.0 3.7"},
        {"outdent over lines", {"x", "  y", "    z"}, {3, 1}, {1, 0}, 9, 3, {"x", "y", "   z"}, "3.4 1.0"},
    };
    for (const KeyCase& c : cases) {
        Script(c.before, c.anchor, c.caret);
        EditorKeyDown(c.key, c.shift);
        EXPECT_EQ(Text(), c.after) << c.name;
        EXPECT_EQ(Sel(), c.sel) << c.name;
    }
}

// The caret stays in view: Shift+Up from the view's top row scrolls up one
// row though the anchor stays below it, and Shift+Down past the bottom row
// scrolls down.
TEST_F(EditorKeys, TheCaretIsKeptInView) {
    const struct { int top, line, key, scrolled; } cases[] = {{11, 11, 38, 10}, {11, 21, 40, 12}, {1, 5, 38, 1}};
    TextLines lines;
    for (int n = 1; n <= 30; ++n) lines.push_back("line " + std::to_string(n));
    for (const auto& c : cases) {
        Script(lines, {c.line, 0});
        g.autobet.EditorVScroll = c.top;
        EditorKeyDown(c.key, 1);
        const int caret = g.autobet.SelEndY;
        EXPECT_EQ(g.autobet.EditorVScroll, c.scrolled) << c.top << " " << c.line << " " << c.key;
        EXPECT_GE(caret, g.autobet.EditorVScroll);
        EXPECT_LE(caret, g.autobet.EditorVScroll + g.autobet.EditorVPage);
    }
}

TEST_F(EditorKeys, TypingInsertsPrintableCharactersOnly) {
    auto& a = g.autobet;
    Script({"ab"}, {1, 1});
    // The band and the compiled flag are set by hand, so that the checks below can show that
    // typing one character clears both.
    a.EditorLineBlock[1] = 2;
    a.ScriptsCompiled = kOn;
    // The signs '{', '|' and '~' are refused just like Tab and the code 200.
    for (int code : {int('{'), int('|'), int('~'), 200, 9}) EditorKeyPress(code);
    EXPECT_EQ(Text(), TextLines{"ab"});
    EditorKeyPress('x');
    EXPECT_EQ(Text(), TextLines{"axb"});
    EXPECT_EQ(Sel(), "1.2 1.2");
    EXPECT_EQ(a.EditorLineBlock[1], 0);  // bands go until the next check
    EXPECT_EQ(a.ScriptsCompiled, kOff);
    EXPECT_EQ(a.ScriptModified[1], kOn);
    Select({1, 0}, {1, 2});
    EditorKeyPress('Z');
    EXPECT_EQ(Text(), TextLines{"Zb"});
}

TEST_F(EditorKeys, NothingChangesWithoutASeat) {
    // Seat 0 means that no player is chosen. Each of the two keys below is refused with its own
    // message, and the picked-up word is dropped as well.
    g.autobet.AutoBetEditorPlayer = 0;
    Script({"ab"}, {1, 1});
    window.placing = true;
    EditorKeyPress('x');
    EditorKeyDown(13, 0);
    EXPECT_EQ(Text(), TextLines{"ab"});
    ASSERT_EQ(fp.messages.shown.size(), 2u);
    EXPECT_EQ(fp.messages.shown[0].title, "No players available");
    EXPECT_FALSE(window.placing);
}

TEST_F(EditorKeys, PressesPlaceTheCaretAndDropAPickedWord) {
    // A character is 7 wide and a row 14 high: x 30 gives column 30 / 7 = 4 and y 15 gives the
    // second row. A press at y 100 falls below both lines, so one empty line is added and takes
    // the caret.
    const CanvasMetrics m{7, 14, 400, 200};
    Script({"abc", "defgh"}, {1, 0});
    EditorMouseDown(1, 0, 30, 15, m);  // column 4 of line 2
    EXPECT_EQ(Sel(), "2.4 2.4");
    EditorMouseDown(1, 1, 7, 0, m);   // with Shift: the anchor stays
    EXPECT_EQ(Sel(), "2.4 1.1");
    EditorMouseDown(1, 0, 3, 100, m);  // below the last line
    EXPECT_EQ(Text(), (TextLines{"abc", "defgh", ""}));
    EXPECT_EQ(Sel(), "3.0 3.0");
    EditorMouseDown(2, 0, 3, 0, m);  // the right button only opens the Edit menu
    EXPECT_EQ(Sel(), "3.0 3.0");
    EXPECT_EQ(window.popUps, 1);

    window.clipboard = "Bet X on Y ";
    window.placing = true;
    // x 7 is column 1, so the word lands between "a" and "bc". The next press comes without Ctrl:
    // it places the word at column 0 and then lets go of it.
    EditorMouseDown(1, 2, 7, 0, m);  // Ctrl held: placed, still picked up
    EXPECT_EQ(Text()[0], "aBet X on Y bc");
    EXPECT_TRUE(window.placing);
    EditorMouseDown(1, 0, 0, 0, m);
    EXPECT_EQ(Text()[0], "Bet X on Y aBet X on Y bc");
    EXPECT_FALSE(window.placing);
}

TEST_F(EditorKeys, ARunningScriptIsAskedAboutBeforeAPress) {
    const CanvasMetrics m{7, 14, 400, 200};
    Script({"abc"}, {1, 0});
    g.autobet.AutoBetRunning = kOn;
    // The answer must be queued before the press, because the question is asked during it. After
    // No the caret stays where it was; after Yes the betting stops and the same press moves the
    // caret to column 14 / 7 = 2.
    fp.messages.answers.push_back({kAnswerNo});
    EditorMouseDown(1, 0, 14, 0, m);
    EXPECT_EQ(Sel(), "1.0 1.0");
    EXPECT_EQ(fp.messages.shown.back().text, "Do you want to interrupt auto-betting?");
    EXPECT_EQ(window.panelResets, 1);
    fp.messages.answers.push_back({kAnswerYes});
    EditorMouseDown(1, 0, 14, 0, m);
    EXPECT_EQ(Sel(), "1.2 1.2");
    EXPECT_EQ(g.autobet.AutoBetRunning, kOff);
}

TEST_F(EditorKeys, DoubleClickSelectsAWordUpToAnUnderscore) {
    // Digits belong to a word, so column 6 selects "on9x" from 4 to 8. On the underscore at column
    // 3 the word to its left is taken. Column 9 is the equals sign with a blank before it, so
    // nothing is selected.
    for (auto [anchor, sel] : {std::pair{6, "1.4 1.8"}, {2, "1.0 1.3"}, {3, "1.0 1.3"}, {9, "1.9 1.9"}}) {
        Script({"bet_on9x = 1"}, {1, anchor});
        EditorDblClick();
        EXPECT_EQ(Sel(), sel) << anchor;
    }
}

}  // namespace

namespace {

TEST_F(EditorKeys, ASelectionLeftBeyondTheScriptIsBroughtBack) {
    Script({"ab", "cd"}, {9, 4}, {7, 1});
    g.autobet.EditorLineIndent.resize(2);  // arrays shorter than the script
    EditorKeyDown(8, 0);
    EXPECT_EQ(Text(), (TextLines{"ab", "c"}));  // the selection 2.4 to 2.1 held "d"
    EXPECT_EQ(Sel(), "2.1 2.1");
}

}  // namespace
