/*
 * Opens auto-bet files into a seat's slot through OpenAutoBets and checks the slot, the editor and
 * the error text afterwards. The file's bytes decide the way: an old-format header leads to
 * conversion, other content is split into lines as it stands. The state in g then decides what
 * happens to the result: it replaces the slot, or with PasteMode on it is joined into the editor
 * at the caret, and while a hot key runs no path is recorded. The return value is -1 for success
 * and 0 for failure, and a failure must leave the slot untouched. The fixture sets the defaults
 * and registers a fake editor window before each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "autobet/editor/EditorBuffer.h"
#include "autobet/editor/EditorPort.h"
#include "autobet/files/OpenAutoBets.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "support/FakePorts.h"
#include "support/TempAppFolder.h"

namespace {

using Lines = std::vector<std::string>;

// Keeps the last caption and counts the redraws, so a test can tell an editor that was refreshed
// from one that was left alone.
struct CaptionWindow final : EditorWindowPort {
    std::string caption;
    int redraws = 0;
    void SetCaption(const std::string& c) override { caption = c; }
    void Redraw(bool) override { ++redraws; }
};

// An old-format file: the header record, then one record a script element.
std::string OldFile(const std::string& header, std::initializer_list<std::pair<int, std::string>> records) {
    // The header must fit in 256 characters, or the subtraction wraps round to a huge length. The
    // same holds for each record's text.
    std::string bytes = header + std::string(256 - header.size(), ' ');
    for (const auto& [kind, text] : records) {
        std::string r = text + std::string(256 - text.size(), ' ');
        // The kind overwrites positions 128 and 129, low byte first, so a text longer than 128
        // characters would lose two of them here.
        r[128] = char(kind & 0xff);
        r[129] = char((kind >> 8) & 0xff);
        bytes += r;
    }
    return bytes;
}

class OpenAutoBetsTest : public ::testing::Test {
protected:
    FakePorts fp;
    TempAppFolder folder{"open-auto-bets"};
    CaptionWindow window;
    void SetUp() override {
        SetDefaultSettings();
        SetEditorWindowPort(&window);
    }
    // The port points at a member of this fixture, so it is taken back before the window is
    // destroyed with it.
    void TearDown() override { SetEditorWindowPort(nullptr); }
    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = g.core.AppFolder + name;
        // Truncating matters because tests write the same name again and again; the rest of a
        // longer earlier file would otherwise stay behind.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        return path;
    }
    // The editor shows `seat`, whose slot holds `lines`, with the caret at (y, x).
    void EditorShows(int seat, Lines lines, int y, int x) {
        auto& a = g.autobet;
        a.ScriptLines[size_t(seat)] = std::move(lines);
        a.AutoBetEditorPlayer = seat;
        a.AutoBetWindowOpen = kOn;
        // The load copies the slot into the editor's lines, so the slot, the seat and the open
        // flag have to be set before it. The caret is placed last, so that nothing the load does
        // to it can remain.
        LoadEditorScript(seat);
        // y counts lines from 1 and x is the number of characters before the caret. Start and end
        // are equal, which means that nothing is selected.
        a.SelStartY = a.SelEndY = y;
        a.SelStartX = a.SelEndX = x;
    }
};

TEST_F(OpenAutoBetsTest, TextFilesAreReadLineForLine) {
    // A carriage return ends a line and a line feed directly after it belongs to the same line
    // end, so a line feed elsewhere stays in the text: "x\ny\n\r\n" is one line. A line end at the
    // close of the file starts no further line.
    const struct { const char* name; std::string bytes; Lines lines; } cases[] = {
        {"blanks, tabs, empty lines, no last line end", "a\r\n\r\n  b\tc  \r\nlast", {"a", "", "  b\tc  ", "last"}},
        {"empty file", "", {}},
        {"line feeds alone stay in the line", "x\ny\n\r\n", {"x\ny\n"}},
        {"carriage returns alone end lines", "a\rb\r", {"a", "b"}},
        {"a header in another letter case is text", "rollwise autobets, data format 5.0\r\nbet 5", {"rollwise autobets, data format 5.0", "bet 5"}},
    };
    for (const auto& c : cases) {
        const std::string path = Write("My & Script.bet", c.bytes);
        // These three start at values a fresh script must not have, so each check below shows a
        // reset and not a default that was there before.
        g.autobet.ScriptModified[3] = kOn;
        g.autobet.ScriptOutputFiles[3] = "out.txt";
        g.autobet.ScriptVScroll[3] = 9;
        ASSERT_EQ(OpenAutoBets(3, path), -1) << c.name;
        const auto& a = g.autobet;
        EXPECT_EQ(a.ScriptLines[3], c.lines) << c.name;
        // The indents run parallel to the lines, one entry for each, so both must always get the
        // same length.
        EXPECT_EQ(a.ScriptLineIndent[3], std::vector<int32_t>(c.lines.size(), 0)) << c.name;
        EXPECT_EQ(a.AutoBetFilePaths[3], path) << "recorded unchanged";
        EXPECT_EQ(a.ScriptModified[3], kOff);
        EXPECT_EQ(a.ScriptOutputFiles[3], "");
        EXPECT_EQ(a.ScriptVScroll[3], 1);
    }
}

TEST_F(OpenAutoBetsTest, OldRecordFilesAreConverted) {
    const std::string path = Write("old.bet", OldFile("Rollwise AutoBets, Data Format 5.0 any text",
                                                      {{1, "pass line"}, {0, "display message \"hi\""}}));
    ASSERT_EQ(OpenAutoBets(2, path), -1);
    // Kind 1 opens a block that no record closes, so the end of the file adds the EndIf. The text
    // after the version in the header does not get in the way.
    EXPECT_EQ(g.autobet.ScriptLines[2], (Lines{"PassLine", "Show Message \"hi\"", " EndIf"}));
}

TEST_F(OpenAutoBetsTest, FailuresLeaveTheSlotAsItWas) {
    g.autobet.ScriptLines[4] = {"bet 5 on field"};
    g.autobet.AutoBetFilePaths[4] = "/bets/kept.bet";
    // Emptied first so that an error text from earlier cannot pass for one recorded here.
    g.core.LastErrorText.clear();
    EXPECT_EQ(OpenAutoBets(4, g.core.AppFolder + "missing.bet"), 0);
    EXPECT_EQ(OpenAutoBets(4, g.core.AppFolder), 0) << "a folder is no file";
    EXPECT_EQ(g.core.LastErrorText, "") << "a missing file records nothing";

    const std::string bad = Write("bad.bet", OldFile("Steadyroll AutoBets, Data Format 5.0", {{0, "highest of a"}}));
    EXPECT_EQ(OpenAutoBets(4, bad), 0);
    // Unlike the missing file, a file that is there but cannot be converted records an error, and
    // the text names the procedure where it happened.
    EXPECT_NE(g.core.LastErrorText.find("occurred at: OpenAutoBets"), std::string::npos);
    EXPECT_EQ(g.autobet.ScriptLines[4], Lines{"bet 5 on field"});
    EXPECT_EQ(g.autobet.AutoBetFilePaths[4], "/bets/kept.bet") << "a save must not go to the file that failed";
}

TEST_F(OpenAutoBetsTest, HotKeyLoadsRecordNoPathAndTrailingBlanksAreNoPartOfTheName) {
    const std::string path = Write("press.bet", "bet 5 on field\r\n");
    g.autobet.AutoBetFilePaths[0] = "before";
    g.table.HotKeyRunning = kOn;
    // The path is filled up with blanks because hot-key rows come back from their file padded to
    // 100 characters, and such a path must still find its file.
    ASSERT_EQ(OpenAutoBets(0, path + std::string(40, ' ')), -1);
    EXPECT_EQ(g.autobet.ScriptLines[0], Lines{"bet 5 on field"});
    EXPECT_EQ(g.autobet.AutoBetFilePaths[0], "before");
}

TEST_F(OpenAutoBetsTest, ReplacingTheShownSeatShowsTheFileFromTheTop) {
    EditorShows(5, {"old", "lines", "here"}, 3, 2);
    const std::string other = Write("other.bet", "x\r\n");
    ASSERT_EQ(OpenAutoBets(3, other), -1);
    EXPECT_EQ(g.autobet.EditorLines, (Lines{"", "old", "lines", "here"})) << "another seat leaves the editor alone";
    EXPECT_EQ(window.redraws, 0);

    const std::string path = Write("Press.bet", "one\r\ntwo\r\n");
    ASSERT_EQ(OpenAutoBets(5, path), -1);
    const auto& a = g.autobet;
    // The editor's lines begin with an unused entry so that line numbers count from 1;
    // EditorLineCount leaves it out.
    EXPECT_EQ(a.EditorLines, (Lines{"", "one", "two"}));
    EXPECT_EQ(a.EditorLineCount, 2);
    EXPECT_EQ(a.SelStartY, 1);
    EXPECT_EQ(a.SelEndX, 0);
    EXPECT_EQ(a.EditorVScroll, 1);
    // The caption shows the file name without its folder, in the case in which it was given.
    EXPECT_EQ(window.caption, "Auto-Bet (Press.bet)");
}

TEST_F(OpenAutoBetsTest, PastingJoinsTheFileWithTheCaretLine) {
    const struct { std::string bytes; Lines lines; int caretY, caretX; } cases[] = {
        {"XY\r\n", {"first", "abcXYdef", "last"}, 2, 5},
        {"1\r\n22\r\n333", {"first", "abc1", "22", "333def", "last"}, 4, 3},
    };
    for (const auto& c : cases) {
        EditorShows(2, {"first", "abcdef", "last"}, 2, 3);
        g.autobet.PasteMode = kOn;
        ASSERT_EQ(OpenAutoBets(2, Write("paste.bet", c.bytes)), -1);
        const auto& a = g.autobet;
        EXPECT_EQ(a.ScriptLines[2], c.lines);
        // The slot and the editor hold the same script, so a paste has to change both alike; only
        // the editor's unused first entry is skipped.
        EXPECT_EQ(Lines(a.EditorLines.begin() + 1, a.EditorLines.end()), c.lines);
        EXPECT_EQ(a.EditorLineCount, int(c.lines.size()));
        EXPECT_EQ(a.SelStartY, c.caretY);
        EXPECT_EQ(a.SelEndY, c.caretY);
        EXPECT_EQ(a.SelStartX, c.caretX);
        EXPECT_EQ(a.SelEndX, c.caretX);
    }
}

TEST_F(OpenAutoBetsTest, PastingAFileWithNoLinesChangesNothing) {
    EditorShows(2, {"abcdef"}, 1, 3);
    g.autobet.PasteMode = kOn;
    // The same empty file opened without PasteMode succeeds and empties the slot. As a paste it
    // has nothing to insert and returns 0.
    EXPECT_EQ(OpenAutoBets(2, Write("empty.bet", "")), 0);
    EXPECT_EQ(g.autobet.ScriptLines[2], Lines{"abcdef"});
    EXPECT_EQ(g.autobet.EditorLineCount, 1);
    EXPECT_EQ(g.autobet.SelStartX, 3);
}

}  // namespace
