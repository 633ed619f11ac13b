/*
 * Runs the New, Save and Open commands of the probability grid with scripted answers in place of
 * the message box and the file dialog. The tests put an edit in one cell, call a command, then
 * compare that cell, the modified flag and the files on disk. Everything passes through the global
 * state in g, so answers and typed names must be in place before the command runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "commands/ProbabilityCommands.h"
#include "config/ProbabilityGrid.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "commands/GameMenu.h"
#include "files/ProbabilityFile.h"
#include "support/FakePorts.h"

namespace fs = std::filesystem;

namespace {

// The file dialog answered with a typed name, or cancelled when none is left.
struct TypingDialog final : GameMenuPort {
    // Taken front first, one name for each dialog shown.
    std::deque<std::string> typed;
    std::vector<std::string> captions;
    std::string folder;
    void ShowFileDialog(const FileDialogRequest& r) override {
        captions.push_back(FileDialogCaption(r.purpose));
        // Set before the early return, so that an empty queue leaves Cancel as the answer.
        g.core.MsgResult = kAnswerCancel;
        if (typed.empty()) return;
        const std::string name = typed.front();
        typed.pop_front();
        FileDialogAccept(r.purpose, name, folder, FilterExtension(r.filters[0]));
    }
};

struct ProbabilityCommandsTest : testing::Test {
    FakePorts fp;
    TypingDialog dialog;
    fs::path dir;
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folder.
        dir = fs::temp_directory_path() / ("rollwise-probcmd-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        SetDefaultSettings();
        // The closing slash matters, because Path and the tests append file names directly.
        g.core.AppFolder = dialog.folder = dir.string() + "/";
        SetGameMenuPort(&dialog);
    }
    void TearDown() override {
        // The global port points at a member of this fixture, so it is cleared before that member
        // is destroyed.
        SetGameMenuPort(nullptr);
        fs::remove_all(dir);
    }
    // The cell holds 16667 in a reset grid, so 20000 tells an edited grid from a fresh one.
    void Edit() { ASSERT_TRUE(StoreProbabilityCell(1, 6, 20000, -1, "")); }
    std::string Path(const char* name) { return dialog.folder + name; }
};

TEST_F(ProbabilityCommandsTest, NewAsksOnlyAboutUnsavedEditsAndHonoursTheAnswer) {
    EXPECT_TRUE(ProbNewCommand());
    EXPECT_TRUE(fp.messages.shown.empty());

    struct Case { int answer; bool changed; int32_t total7; };
    // No throws the edit away and resets the cell to 16667; Cancel keeps 20000 and leaves the grid
    // marked as modified.
    const Case cases[] = {{kAnswerNo, true, 16667}, {kAnswerCancel, false, 20000}};
    for (const Case& c : cases) {
        SetDefaultSettings();
        Edit();
        fp.messages.shown.clear();
        fp.messages.answers = {{c.answer}};
        EXPECT_EQ(ProbNewCommand(), c.changed);
        ASSERT_EQ(fp.messages.shown.size(), 1u);
        EXPECT_EQ(fp.messages.shown[0].title, "Save Probabilities?");
        EXPECT_EQ(fp.messages.shown[0].text, "These numbers have not been saved.\r\rDo you want to save them now?");
        EXPECT_EQ(fp.messages.shown[0].style, 5134);
        EXPECT_EQ(ProbValue(1, 6), c.total7);
        EXPECT_EQ(g.files.ProbModified, c.changed ? kOff : kOn);
    }
}

TEST_F(ProbabilityCommandsTest, YesOnAnUntitledGridGoesThroughSaveAs) {
    // Cancelling the Save As dialog cancels the New as well.
    Edit();
    // Yes answers the question, but no name is queued, so the Save As dialog that follows is
    // cancelled.
    fp.messages.answers = {{kAnswerYes}};
    EXPECT_FALSE(ProbNewCommand());
    EXPECT_EQ(dialog.captions, std::vector<std::string>{"Save Probability File As"});
    EXPECT_EQ(ProbValue(1, 6), 20000);
    EXPECT_EQ(g.files.ProbModified, kOn);
    // Completing it saves the grid and then goes on.
    fp.messages.answers = {{kAnswerYes}};
    dialog.typed = {"mine"};
    EXPECT_TRUE(ProbNewCommand());
    EXPECT_TRUE(fs::exists(Path("mine.prb")));
    EXPECT_EQ(ProbValue(1, 6), 16667);
    // The new grid is untitled again, although the old one has just been given a name.
    EXPECT_TRUE(g.files.ProbFilePath.empty());
    // Reading the file back proves that the edited grid was written before the reset, not after
    // it.
    ASSERT_EQ(OpenProbabilityFile(Path("mine.prb"), false), -1);
    EXPECT_EQ(ProbValue(1, 6), 20000);
}

TEST_F(ProbabilityCommandsTest, SaveWritesAtOnceExceptToTheDefaultFile) {
    struct Case { const char* name; bool dialog; };
    // Case does not matter, and a longer name that ends in default.prb also leads to the dialog.
    const Case cases[] = {{"grid.prb", false}, {"DEFAULT.PRB", true}, {"mydefault.prb", true}};
    for (const Case& c : cases) {
        dialog.captions.clear();
        Edit();
        g.files.ProbFilePath = Path(c.name);
        EXPECT_EQ(ProbSaveCommand(), !c.dialog);  // the Save As dialog is cancelled
        EXPECT_EQ(!dialog.captions.empty(), c.dialog) << c.name;
        EXPECT_EQ(fs::exists(Path(c.name)), !c.dialog) << c.name;
        EXPECT_EQ(g.files.ProbModified, c.dialog ? kOn : kOff) << c.name;
    }
}

TEST_F(ProbabilityCommandsTest, AFailedSaveSaysSoAndKeepsTheEditsUnsaved) {
    Edit();
    g.files.ProbFilePath = dialog.folder + "no such folder/grid.prb";
    ProbSaveCommand();
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].title, "Unable to Save Probability File");
    EXPECT_EQ(g.files.ProbModified, kOn);
    // A New whose save failed stops, so nothing is lost.
    fp.messages.answers = {{kAnswerYes}};
    // The path still names the missing folder, so Yes fails to save again and the command gives up
    // before the reset.
    EXPECT_FALSE(ProbNewCommand());
    EXPECT_EQ(ProbValue(1, 6), 20000);
}

TEST_F(ProbabilityCommandsTest, OpenReplacesTheGridWithItsLocksAndEditorCell) {
    Edit();
    ProbEditorColumn() = 4, ProbEditorRow() = 6;
    SaveProbabilityFile(Path("free.prb"));
    ResetProbabilityGrid();
    // Moved away from the saved cell, so the column 4 found after opening can only have come from
    // the file.
    ProbEditorColumn() = 1, ProbEditorRow() = 1;
    // Cancelled: nothing changes.
    EXPECT_FALSE(ProbOpenCommand());
    EXPECT_EQ(ProbValue(1, 6), 16667);
    dialog.typed = {"free.prb"};
    EXPECT_TRUE(ProbOpenCommand());
    EXPECT_EQ(ProbValue(1, 6), 20000);
    EXPECT_EQ(ProbFlag(1, 6), kCellLocked);
    EXPECT_STREQ(PercentageDiceCaption(), "Free Form Dice");
    EXPECT_EQ(ProbEditorColumn(), 4);
    EXPECT_EQ(g.files.ProbFilePath, Path("free.prb"));
    EXPECT_EQ(g.files.ProbModified, kOff);
}

}  // namespace
