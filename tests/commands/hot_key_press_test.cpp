/*
 * Presses keys through TableKeyDown with hot-key rows that point at real script files, and checks
 * what runs, what is reported and what state is left behind. A press looks up its row, loads and
 * links the file, and calls RunAutoBet on the installed script port, where the recorder copies the
 * flags and script lines of that moment. The flags are cleared again once the key is done, so the
 * tests compare the recorded run with g afterwards. Presses that run no script reach the table
 * target or the message list instead.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "autobet/AutoBetScripts.h"
#include "autobet/editor/EditorBuffer.h"
#include "autobet/hotkeys/HotKeyTable.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/RollDice.h"
#include "support/FakePorts.h"
#include "support/TempAppFolder.h"
#include "commands/KeyMap.h"

namespace {

// Records what each run of the linked program saw.
struct RecordingScripts final : AutoBetScripts {
    // A copy taken during the run, because the flags read differently once the key press is over.
    struct Run {
        Flag hotKey, initializing;
        // The value of the linked program's second token, or -1 when there are fewer than two
        // tokens, so 0 proves that a program was linked.
        int seatHeader;
        std::vector<std::string> lines;
    };
    std::vector<Run> runs;
    void RunAutoBet() override {
        const auto& a = g.autobet;
        // The lines come from slot 0 and not from the bettor's seat, which is where a hot key's
        // script is loaded.
        runs.push_back({g.table.HotKeyRunning, a.InitializingRun,
                        a.Linked.ProgramTokens().size() > 1 ? int(a.Linked.ProgramTokens()[1].value) : -1, a.ScriptLines[0]});
    }
};

// Lets each key through: the table has the focus, the pad does not, and a typed bet is accepted.
// Only the commands are kept.
struct NoTarget final : TableKeyTarget {
    std::vector<TableCommand> commands;
    void Command(TableCommand c, int) override { commands.push_back(c); }
    bool PadIsActive() override { return false; }
    bool TableIsActive() override { return true; }
    void FocusTable() override {}
    void FocusPadIfVisible() override {}
    bool CommitTypedBet() override { return true; }
    void StopRollFile() override {}
    void PositionBetEntryBox() override {}
};

class HotKeyPressTest : public ::testing::Test {
protected:
    FakePorts fp;
    RecordingScripts scripts;
    NoTarget target;
    TempAppFolder folder{"hot-key-press"};
    // The port that was installed before; TearDown puts it back, so nothing keeps a pointer to
    // this fixture's recorder.
    ScriptPort* previous = nullptr;
    void SetUp() override {
        SetDefaultSettings();
        g.core.AppFolder = folder.dir.string() + "/";
        previous = SetScriptPort(&scripts);
        g.players.PlayerNames[3] = "Cy";
        g.players.PlayerCount = 1;
        g.players.Bettor = 3;
    }
    void TearDown() override { SetScriptPort(previous); }
    // Writes in binary so that "\r\n" reaches the file unchanged, and returns the full path for a
    // hot-key row.
    std::string Script(const std::string& name, const std::string& text) {
        const std::string path = g.core.AppFolder + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    void Press(int key, int shift) { TableKeyDown(key, shift, target); }
};

TEST_F(HotKeyPressTest, CtrlAndTheKeyRunTheUpperRowsFileOnceForTheBettor) {
    // A path read from the file keeps its blank padding.
    InsertHKRow(1, "B", Script("upper.bet", "bet 5 on field\r\n") + std::string(30, ' '), "");
    // A second row for the same key; the recorded lines show which of the two files ran.
    InsertHKRow(2, "B", Script("lower.bet", "bet 10 on field\r\n"), "");
    // Starts on, so that finding it off after the press means the hot key cleared it.
    g.autobet.ScriptsCompiled = kOn;
    Press('B', kCtrlMask);
    ASSERT_EQ(scripts.runs.size(), 1u);
    EXPECT_EQ(scripts.runs[0].hotKey, kOn);
    EXPECT_EQ(scripts.runs[0].initializing, kOn);
    EXPECT_EQ(scripts.runs[0].seatHeader, 0);
    EXPECT_EQ(scripts.runs[0].lines, std::vector<std::string>{"bet 5 on field"});
    EXPECT_EQ(g.table.HotKeyRunning, kOff);
    EXPECT_EQ(g.autobet.InitializingRun, kOff);
    EXPECT_EQ(g.autobet.ScriptsCompiled, kOff) << "the seats' scripts are linked again before the next roll";
    // No message means the file was found in spite of the 30 blanks after its path.
    EXPECT_TRUE(fp.messages.shown.empty());
}

TEST_F(HotKeyPressTest, OnlyCtrlAloneWithTheKeyRunsIt) {
    InsertHKRow(1, "B", Script("b.bet", "bet 5 on field\r\n"), "");
    InsertHKRow(2, "c", Script("c.bet", "bet 5 on field\r\n"), "");  // a lower-case key never matches
    for (auto [key, shift] : {std::pair{'B', kCtrlMask | kShiftMask}, {'B', kCtrlMask | kAltMask}, {'B', 0},
                              {'C', kCtrlMask}, {'3', kCtrlMask}})
        Press(key, shift);
    EXPECT_TRUE(scripts.runs.empty());
    // The one command comes from Ctrl+3, which has no hot-key row and so keeps its meaning on the
    // table.
    EXPECT_EQ(target.commands, (std::vector<TableCommand>{TableCommand::RestoreView}));

    g.table.HotKeyRunning = kOn;  // one already running
    Press('B', kCtrlMask);
    EXPECT_TRUE(scripts.runs.empty());
}

TEST_F(HotKeyPressTest, MissingFilesSyntaxErrorsAndUnreadableFilesAreReported) {
    InsertHKRow(1, "M", g.core.AppFolder + "missing.bet", "");
    InsertHKRow(2, "S", Script("syntax.bet", "bet bet bet ((\r\n"), "");
    // Two blocks of 256 characters: the heading is 34 characters plus 222 blanks, and the second
    // text is 12 plus 244.
    InsertHKRow(3, "U", Script("bad.bet", "Rollwise AutoBets, Data Format 5.0" + std::string(222, ' ') +
                                              "highest of a" + std::string(244, ' ')),
                "");
    // Each key fails at a later step than the one before: finding the file, compiling the script,
    // reading the saved format.
    Press('M', kCtrlMask);
    Press('S', kCtrlMask);
    Press('U', kCtrlMask);
    EXPECT_TRUE(scripts.runs.empty());
    // The flag has to go off after a failure as well, because a press made while it is on is
    // ignored.
    EXPECT_EQ(g.table.HotKeyRunning, kOff);
    ASSERT_EQ(fp.messages.shown.size(), 3u);
    EXPECT_EQ(fp.messages.shown[0].text,
              "The Auto-Bet file defined for that Hot-Key was not found in the specified location.\r\r"
              "Please check the path and file name on the Hot-Key screen.");
    EXPECT_EQ(fp.messages.shown[0].title, "Hot-Key");
    EXPECT_EQ(fp.messages.shown[0].help, 110);
    EXPECT_EQ(fp.messages.shown[0].style, 1);
    EXPECT_EQ(fp.messages.shown[1].title, "Auto-Bet Script Error");
    EXPECT_EQ(fp.messages.shown[1].style, 513);
    EXPECT_EQ(fp.messages.shown[2].title, "Hot-Key");
    EXPECT_NE(fp.messages.shown[2].text.find("could not be read"), std::string::npos);
    EXPECT_NE(g.core.LastErrorText.find("occurred at: OpenAutoBets"), std::string::npos);
}

TEST_F(HotKeyPressTest, TheOpenEditorKeepsItsSeatsUnsavedTextAndShowsItAgain) {
    auto& a = g.autobet;
    // The stored text and the editor's text are made to differ, so the checks can tell which of
    // them was kept.
    a.ScriptLines[3] = {"old text"};
    a.AutoBetWindowOpen = kOn;
    a.AutoBetEditorPlayer = 3;
    LoadEditorScript(3);
    a.EditorLines[1] = "typed, not stored";
    a.SelStartY = a.SelEndY = 1;
    a.SelStartX = a.SelEndX = 5;
    InsertHKRow(1, "H", Script("h.bet", "bet 5 on field\r\n"), "");
    Press('H', kCtrlMask);
    ASSERT_EQ(scripts.runs.size(), 1u);
    // The editor's text is stored in its seat before the hot key runs, so the typed line replaces
    // the old one.
    EXPECT_EQ(a.ScriptLines[3], std::vector<std::string>{"typed, not stored"});
    EXPECT_EQ(a.AutoBetEditorPlayer, 3);
    // The editor shows the seat's script again, not the hot key's, and the caret is back in column
    // 5.
    EXPECT_EQ(a.EditorLines, (std::vector<std::string>{"", "typed, not stored"}));
    EXPECT_EQ(a.SelEndX, 5);
}

}  // namespace
