/*
 * Runs the session menu commands and the file dialog's accept step against scripted message boxes
 * and a real temporary folder, then checks both the shared state in g and the files on disk. A
 * test seeds g, queues answers in fp.messages.answers and names in menu.typed, and calls a
 * command. The command's prompts use up the answers in order, and a request for a file dialog
 * lands in the fake menu, which passes the next typed name to FileDialogAccept. The outcome comes
 * back through g.core.MsgResult and the paths in g.files, so the fixture has to install the fake
 * port before a command runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "commands/GameFile.h"
#include "commands/GameMenu.h"
#include "files/ProbabilityFile.h"
#include "core/Records.h"
#include "support/FakePorts.h"

namespace fs = std::filesystem;

namespace {

// The file dialog as a user would answer it: the typed name (or Cancel
// when empty) goes through the dialog's OK.
struct FakeMenu final : GameMenuPort {
    // Used from the front, one name per dialog; once it is empty, a further dialog counts as
    // cancelled.
    std::deque<std::string> typed;
    // Requests stay in the order they came, so a test can tell which dialog opened and that no
    // extra one did.
    std::vector<FileDialogRequest> asked;
    std::string folder;
    int newSession = 1;
    void ShowFileDialog(const FileDialogRequest& r) override {
        asked.push_back(r);
        const std::string name = typed.empty() ? "" : typed.front();
        if (!typed.empty()) typed.pop_front();
        // Cancel is set before the name is tried, so an empty name leaves the command with a
        // Cancel and no path.
        g.core.MsgResult = kAnswerCancel;
        // The default extension comes from the first filter, so a request must carry at least one.
        if (!name.empty()) FileDialogAccept(r.purpose, name, folder, FilterExtension(r.filters[0]));
    }
    void ShowNewSessionDialog() override { g.core.MsgResult = newSession; }
};

struct GameMenuTest : testing::Test {
    FakePorts fp;
    FakeMenu menu;
    fs::path dir;
    std::string app;
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's folder;
        // removing the folder first clears leftovers of an earlier run that had the same id.
        dir = fs::temp_directory_path() / ("rollwise-gamemenu-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The closing slash matters because file names are appended straight to this string.
        app = dir.string() + "/";
        g.core.AppFolder = app;
        SetDefaultSettings();
        menu.folder = app;
        SetGameMenuPort(&menu);
    }
    void TearDown() override {
        // The port points at a member of this fixture, so it is taken out before the fixture is
        // destroyed.
        SetGameMenuPort(nullptr);
        fs::remove_all(dir);
    }
    // Lists the titles in the order shown, so one comparison checks which messages came, their
    // order and that there were no others.
    std::vector<std::string> Titles() const {
        std::vector<std::string> t;
        for (const auto& m : fp.messages.shown) t.push_back(m.title);
        return t;
    }
};

// Blanks around a name are trimmed and an extension already there is kept, so "  Night.Game  "
// gives Night.Game. The folder is put in front of a bare name but not of one that contains a
// slash, be it absolute or relative.
TEST_F(GameMenuTest, TypedNamesBecomeFullPaths) {
    struct Case { std::string typed, path; } cases[] = {
        {"night", app + "night.crp"},
        {"  Night.Game  ", app + "Night.Game"},
        {"/tmp/elsewhere/late", "/tmp/elsewhere/late.crp"},
        {"sub/late", "sub/late.crp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_TRUE(FileDialogAccept(FileDialogPurpose::SaveSessionAs, c.typed, app, ".crp"));
        EXPECT_EQ(g.files.FileDialogPath, c.path);
        EXPECT_EQ(g.files.GameFilePath, c.path);
    }
    // A name of blanks trims to nothing and is refused with a message. Messages pile up through
    // the test, so a single title also shows that the four names above raised none.
    EXPECT_FALSE(FileDialogAccept(FileDialogPurpose::SaveSessionAs, "   ", app, ".crp"));
    EXPECT_EQ(Titles(), std::vector<std::string>{"Missing Filename"});
    // The extension keeps its dot and loses the star, while the pattern is the whole text between
    // the parentheses.
    EXPECT_EQ(FilterExtension("Session files (*.crp)"), ".crp");
    EXPECT_EQ(FilterPattern("Bet & Text files (*.bet;*.txt)"), "*.bet;*.txt");
}

TEST_F(GameMenuTest, TheOkButtonTestsTheFileForItsOperation) {
    // Each temporary stream closes at the end of its statement, so the contents are on disk before
    // a case opens the file. The same there.crp passes as a session but fails as probabilities or
    // as a sessions log: for a session this step asks only that the file exists.
    std::ofstream(app + "there.crp") << "x";
    std::ofstream(app + "bytes.rol") << "\x01";
    std::ofstream(app + "rolls.rol") << "\x34\x48";
    struct Case {
        FileDialogPurpose purpose;
        std::string name;
        bool accepted;
        std::string title;
        std::deque<ScriptedAnswer> answers;
    } cases[] = {
        {FileDialogPurpose::OpenSession, "there.crp", true, "", {}},
        {FileDialogPurpose::OpenSession, "gone.crp", false, "Error", {}},
        {FileDialogPurpose::SaveSessionAs, "there.crp", false, "Save Session File As", {{kAnswerNo}}},
        {FileDialogPurpose::SaveSessionAs, "there.crp", true, "Save Session File As", {{kAnswerYes}}},
        {FileDialogPurpose::OpenDiceRollFile, "bytes.rol", false, "Unable to Open Dice Roll File", {}},
        {FileDialogPurpose::OpenDiceRollFile, "rolls.rol", true, "", {}},
        {FileDialogPurpose::OpenProbabilities, "there.crp", false, "Unable to Open Probability File", {}},
        {FileDialogPurpose::OpenSessionsLog, "there.crp", false, "Unable to Open Rollwise Sessions Log", {}},
        {FileDialogPurpose::None, "there.crp", true, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(FileDialogCaption(c.purpose)) + " " + c.name);
        fp.messages.shown.clear();
        // Assigning replaces the whole queue, so an answer one case left unused cannot reach the
        // next.
        fp.messages.answers = c.answers;
        g.core.MsgResult = 0;
        EXPECT_EQ(FileDialogAccept(c.purpose, c.name, app, ".crp"), c.accepted);
        if (c.title.empty()) {
            EXPECT_TRUE(fp.messages.shown.empty());
        } else {
            // Stops here when nothing was shown, since the next line reads the first message.
            ASSERT_FALSE(fp.messages.shown.empty());
            EXPECT_EQ(fp.messages.shown[0].title, c.title);
        }
    }
    // The roll file accepted in the table stays open with its first roll next, although later
    // cases were refused for other purposes.
    EXPECT_EQ(g.rollfiles.DiceRollFilePath, app + "rolls.rol");
    EXPECT_EQ(g.rollfiles.NextRollNumber, 1);
    fp.messages.shown.clear();
    // The last case left no scripted answers, so this call is only about the wording and style of
    // the overwrite question.
    FileDialogAccept(FileDialogPurpose::SaveSessionAs, "there.crp", app, ".crp");
    EXPECT_EQ(fp.messages.shown[0].text, app + "there.crp\ris already on file.\r\rDo you want to overwrite it?");
    EXPECT_EQ(fp.messages.shown[0].style, 9222);
}

TEST_F(GameMenuTest, ACancelInAnyPromptEndsTheCommand) {
    g.players.PlayerNames[3] = "Cy";
    g.autobet.ScriptModified[3] = kOn;
    g.files.ProbModified = kOn;
    g.files.GameModified = kOn;
    // One Cancel at the first question is enough: the probabilities and the session are modified
    // too, yet their questions do not appear.
    fp.messages.answers = {{kAnswerCancel}};
    mnuNew_Click();
    EXPECT_EQ(Titles(), std::vector<std::string>{"Save Auto-Bets?"});
    EXPECT_EQ(fp.messages.shown[0].text, "Cy's Auto-Bet script has not been saved.\r\rDo you want to save it now?");
    // The seat keeps its name, so the new session was not started.
    EXPECT_EQ(g.players.PlayerNames[3], "Cy");

    fp.messages.shown.clear();
    // Two No answers carry the command on to the third question, which fixes the order: scripts,
    // probabilities, session.
    fp.messages.answers = {{kAnswerNo}, {kAnswerNo}, {kAnswerCancel}};
    mnuNew_Click();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Save Auto-Bets?", "Save Probabilities?", "Save Session"}));
    EXPECT_TRUE(g.autobet.ScriptModified[3]);  // No leaves the mark for next time
    EXPECT_TRUE(g.files.GameModified);
}

TEST_F(GameMenuTest, PromptsSaveWhatTheUserAgreesTo) {
    g.players.PlayerNames[2] = "Bo";
    g.autobet.ScriptModified[2] = kOn;
    g.autobet.ScriptLines[2] = {"bet 5 on pass", ""};
    g.files.ProbModified = kOn;
    g.files.GameModified = kOn;
    fp.messages.answers = {{kAnswerYes}, {kAnswerYes}, {kAnswerYes}};
    // Each Yes takes the next name, and each dialog adds its own extension: bo.bet, skew.prb,
    // evening.crp.
    menu.typed = {"bo", "skew", "evening"};
    EXPECT_TRUE(RunSavePrompts(true));
    EXPECT_EQ(g.autobet.AutoBetFilePaths[2], app + "bo.bet");
    // Binary mode keeps the line ends as written. The two script lines, the second one empty, each
    // end in a carriage return and line feed.
    std::ifstream script(app + "bo.bet", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(script), {}), "bet 5 on pass\r\n\r\n");
    EXPECT_FALSE(g.autobet.ScriptModified[2]);
    EXPECT_TRUE(fs::exists(app + "skew.prb"));
    EXPECT_EQ(g.files.ProbFilePath, app + "skew.prb");
    EXPECT_TRUE(fs::exists(app + "evening.crp"));
    EXPECT_EQ(g.files.GameFilePath, app + "evening.crp");
    EXPECT_FALSE(g.files.GameModified);
    ASSERT_EQ(menu.asked.size(), 3u);
    EXPECT_STREQ(FileDialogCaption(menu.asked[0].purpose), "Save Auto-Bet File As");
    EXPECT_STREQ(FileDialogCaption(menu.asked[1].purpose), "Save Probability File As");
    EXPECT_STREQ(FileDialogCaption(menu.asked[2].purpose), "Save Session File As");

    // Probabilities of "default.prb" always ask for a new name.
    g.files.ProbFilePath = app + "mydefault.prb";
    g.files.ProbModified = kOn;
    fp.messages.answers = {{kAnswerYes}};
    // The path ends in mydefault.prb, so a name that merely ends in default.prb is enough to ask.
    // The typed names are used up, so this fourth dialog is cancelled.
    PromptToSaveProbabilities();
    EXPECT_EQ(menu.asked.size(), 4u);
    EXPECT_EQ(g.core.MsgResult, kAnswerCancel);
}

// A save that fails is told, stops what depended on it, and leaves the game
// with the file it had: New does not go on, closing stays open, and Save As
// does not take the name nothing was written to.
TEST_F(GameMenuTest, AFailedSaveIsToldAndStopsWhatDependedOnIt) {
    // The folder "missing" is not there, so the dialog accepts the name as new and the failure
    // comes only when the file is written.
    const std::string nowhere = app + "missing/evening";
    g.files.GameModified = kOn;
    fp.messages.answers = {{kAnswerYes}};
    menu.typed = {nowhere};
    mnuNew_Click();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Save Session", "Unable to Save Game File"}));
    EXPECT_TRUE(g.files.GameModified);  // New stopped before the new session
    EXPECT_EQ(g.files.GameFilePath, "");

    fp.messages.shown.clear();
    fp.messages.answers = {{kAnswerYes}};
    menu.typed = {nowhere};
    EXPECT_FALSE(RunSavePrompts(true));  // closing the program stays open
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Save Session", "Unable to Save Game File"}));
    EXPECT_EQ(g.files.GameFilePath, "");

    // A save that works first gives the session a real path to fall back on.
    menu.typed = {"first"};
    mnuSaveAs_Click();
    ASSERT_EQ(g.files.GameFilePath, app + "first.crp");
    fp.messages.shown.clear();
    g.files.GameModified = kOn;
    menu.typed = {nowhere};
    // Accepting the dialog already stores the new path, as the first test shows, so Save As has to
    // put the old one back when writing fails.
    mnuSaveAs_Click();
    EXPECT_EQ(Titles(), std::vector<std::string>{"Unable to Save Game File"});
    EXPECT_EQ(g.files.GameFilePath, app + "first.crp");  // the next Save goes where the game is
    EXPECT_TRUE(g.files.GameModified);
}

// A script whose file cannot be written is told with the file and why, stays
// modified with the file it had, and the exit, New or Open waits.
TEST_F(GameMenuTest, AFailedScriptSaveIsToldAndStopsWhatDependedOnIt) {
    const std::string nowhere = app + "missing/cy.bet";
    g.players.PlayerNames[3] = "Cy";
    g.autobet.ScriptLines[3] = {"bet 5 on pass"};
    // Covers both ways to a path: a script that has a file is written without a dialog, and one
    // without a file gets the same path from the dialog. The name already ends in .bet, so both
    // passes give the same message.
    for (const std::string& given : {nowhere, std::string()}) {
        g.autobet.AutoBetFilePaths[3] = given;
        g.autobet.ScriptModified[3] = kOn;
        g.files.GameModified = kOn;
        fp.messages.shown.clear();
        fp.messages.answers = {{kAnswerYes}};
        menu.typed = {nowhere};  // the dialog's answer when the script has no file
        mnuNew_Click();
        ASSERT_EQ(Titles(), (std::vector<std::string>{"Save Auto-Bets?", "Unable to Save Auto-Bets"}));
        EXPECT_EQ(fp.messages.shown[1].text, nowhere + "\r\rcould not be saved: No such file or directory.");
        EXPECT_TRUE(g.autobet.ScriptModified[3]);
        EXPECT_EQ(g.autobet.AutoBetFilePaths[3], given);
        EXPECT_TRUE(g.files.GameModified) << "New stopped before the new session";
    }
    // The script is still modified and has no file after the second pass, and the typed names are
    // used up, so this Yes ends in a cancelled dialog.
    fp.messages.answers = {{kAnswerYes}};
    EXPECT_FALSE(RunSavePrompts(true));  // closing the program stays open
}

TEST_F(GameMenuTest, SaveOpenAndNew) {
    g.players.PlayerNames[1] = "Al";
    g.players.SessionsLogPaths[1] = app + "Al.slg";
    g.players.PlayerCount = 1;
    menu.typed = {"first"};
    mnuSave_Click();  // untitled: Save runs Save As
    EXPECT_STREQ(FileDialogCaption(menu.asked.back().purpose), "Save Session File As");
    EXPECT_EQ(g.files.GameFilePath, app + "first.crp");
    // Changes the name after the first save, so the reload further down can tell whether the
    // second save was written.
    g.players.PlayerNames[1] = "Changed";
    mnuSave_Click();
    // Still one request: a session that has a path is saved without a dialog.
    EXPECT_EQ(menu.asked.size(), 1u);

    // Changed in memory only; Open has to bring back the name that was saved last.
    g.players.PlayerNames[1] = "Other";
    menu.typed = {"first"};
    mnuOpen_Click();
    EXPECT_STREQ(FileDialogCaption(menu.asked.back().purpose), "Open Session File");
    EXPECT_EQ(menu.asked.back().initialName, "first.crp");
    EXPECT_EQ(g.players.PlayerNames[1], "Changed");

    menu.newSession = kAnswerCancel;
    mnuNew_Click();
    EXPECT_EQ(g.files.GameFilePath, app + "first.crp");  // a cancelled New leaves the game alone
    menu.newSession = kAnswerOK;
    mnuNew_Click();
    EXPECT_EQ(g.files.GameFilePath, "");
    EXPECT_FALSE(g.files.GameModified);
}

}  // namespace
