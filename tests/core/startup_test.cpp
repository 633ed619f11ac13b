/*
 * Runs the program's start-up against fake windows, messages and clock, in a temporary folder
 * tree. Main settles on a folder that can take the program's files, locks it, then loads the font,
 * reads the screen metrics, sets the defaults and shows the table window and the About box. The
 * tests cover the normal run, the fallback to the data folder, faults that put a question to the
 * user, and a second copy kept out by the lock. Results are read from the global g, which SetUp
 * resets before each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/FolderLock.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "program/Startup.h"
#include "game/Rng.h"
#include "support/FakePorts.h"

namespace fs = std::filesystem;

namespace {

// Records what start-up asked of the windows, and in which order.
struct RecordingWindows final : StartupWindows {
    std::vector<std::string> calls;
    bool fontLoads = false;
    FakeMessages* messages = nullptr;
    size_t messagesAtAbout = 0;
    // Keeps the bare file name, because the folder part changes with the process id.
    bool LoadPrivateFont(const std::string& path) override {
        calls.push_back("font " + fs::path(path).filename().string());
        return fontLoads;
    }
    void ReadScreenMetrics() override { calls.push_back("metrics"); }
    void ShowTableWindow() override { calls.push_back("table"); }
    // Calls and messages are recorded in separate lists, so the number of messages at this moment
    // is what shows which came first.
    void ShowAboutBox() override {
        calls.push_back("about");
        if (messages) messagesAtAbout = messages->shown.size();
    }
};

struct StartupTest : testing::Test {
    FakePorts fp;
    RecordingWindows windows;
    fs::path dir;
    StartupOptions options;
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folders,
        // and the removal clears what a killed run with the same id left.
        dir = fs::temp_directory_path() / ("rollwise-startup-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "Prog Folder");
        options.programFolder = (dir / "Prog Folder").string();
        // Not created here, so a test can tell whether start-up made it.
        options.dataFolder = (dir / "data" / "Rollwise").string();
        windows.messages = &fp.messages;
        g = Globals{};
    }
    void TearDown() override {
        // A test may have taken away write permission, without which files inside the folder could
        // not be deleted.
        fs::permissions(dir / "Prog Folder", fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
        SetDefaultSettings();
    }
};

TEST_F(StartupTest, CleanStartInOrder) {
    ASSERT_EQ(Main(options, windows), StartupResult::Running);
    const std::string app = options.programFolder + "/";
    EXPECT_EQ(g.core.AppFolder, app);
    EXPECT_EQ(g.core.HelpFilePath, app + "rollwise.chm");
    EXPECT_EQ(g.players.EventsLogPath, app + "Events Log.txt");
    EXPECT_EQ(g.core.SessionFileFolder, app);
    EXPECT_EQ(g.core.EventsLogFolder, app);
    EXPECT_EQ(g.core.TableFontName, "Arial");
    EXPECT_EQ(g.core.LoopsPer10ms, 10);   // 100 sleeps of 1 ms on the fake clock
    EXPECT_EQ(g.dice.RngChoice, 0);       // RNG #1
    EXPECT_EQ(g.dice.MissingRngLibraries, 0);
    EXPECT_EQ(g.players.PlayerNames[0], "House");
    // Comparing the whole list checks the order and also that no call is missing, extra or
    // repeated.
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"font CPF Serif Pro-Bold.otf", "metrics", "table", "about"}));
    EXPECT_TRUE(fp.messages.shown.empty());
    EXPECT_FALSE(fs::exists(app + "default.crp"));
}

TEST_F(StartupTest, ProgramFolderThatCannotBeWrittenFallsBackToTheDataFolder) {
    // A folder that does not exist (or is a file) cannot take the program's files.
    std::ofstream(dir / "not-a-folder") << "x";
    for (const auto& folder : {dir / "missing", dir / "not-a-folder"}) {
        EXPECT_EQ(ResolveAppFolder(folder.string(), options.dataFolder), options.dataFolder + "/");
        EXPECT_TRUE(fs::is_directory(options.dataFolder));
    }
    // A folder given with its slash comes back with one slash, not two.
    EXPECT_EQ(ResolveAppFolder(options.programFolder + "/", options.dataFolder), options.programFolder + "/");
}

TEST_F(StartupTest, FontThatLoadsNamesItsFamily) {
    windows.fontLoads = true;
    Main(options, windows);
    EXPECT_EQ(g.core.TableFontName, "CheapProFonts Serif Pro");
}

TEST_F(StartupTest, ReadOnlyProgramFolderFallsBackToTheDataFolder) {
    // The folder can still be listed and entered, but no file can be created in it. Permission
    // bits do not hold root back, hence the skip below.
    fs::permissions(dir / "Prog Folder", fs::perms::owner_read | fs::perms::owner_exec);
    if (::geteuid() == 0) GTEST_SKIP() << "root can write anywhere";
    Main(options, windows);
    EXPECT_EQ(g.core.AppFolder, options.dataFolder + "/");
    EXPECT_TRUE(fs::is_directory(options.dataFolder));
    // ProgramFolder stays where the program lies even when AppFolder moves away.
    EXPECT_EQ(g.core.ProgramFolder, options.programFolder + "/");
}

TEST_F(StartupTest, MissingLibraries) {
    const std::string cokus = "Unable to locate a support file called COKUS.DLL\r"
                              "This file is needed to operate random number generators #2 and #7.";
    const std::string mt = "Unable to locate a support file called MT19937AR.DLL\r"
                           "This file is needed to operate random number generators #1, #6, and #8.";
    // The missing libraries are a bit mask: 1 is MT19937AR.DLL, 2 is COKUS.DLL, 3 is both. The
    // generator choice counts from 0, so with mask 1 generator #1 is out and choice 1, generator
    // #2, is taken; with mask 3 it is choice 3, generator #4, which neither message names.
    struct { int missing; int rng; std::string begins; } cases[] = {
        {2, 0, cokus + "\r\rThis problem"},
        {1, 1, mt + "\r\rThis problem"},
        {3, 3, mt + "\r\r" + cokus + "\r\rThis problem"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        g = Globals{};
        fp.messages.shown.clear();
        windows.calls.clear();
        SetSimulatedMissingRngLibraries(c.missing);
        Main(options, windows);
        // The simulated mask lives outside g, so resetting g does not clear it. It goes back to 0
        // before the checks, since a failing ASSERT leaves the test at once.
        SetSimulatedMissingRngLibraries(0);
        EXPECT_EQ(g.dice.RngChoice, c.rng);
        EXPECT_EQ(g.dice.MissingRngLibraries, c.missing);
        ASSERT_EQ(fp.messages.shown.size(), 1u);
        EXPECT_EQ(fp.messages.shown[0].title, "Missing Support File");
        EXPECT_EQ(fp.messages.shown[0].style, 1);
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(fp.messages.shown[0].text.rfind(c.begins, 0), 0u);
        EXPECT_NE(fp.messages.shown[0].text.find("rollwise.exe again ("), std::string::npos);
        EXPECT_EQ(windows.messagesAtAbout, 0u);  // shown after the About box
    }
}

TEST_F(StartupTest, FaultAsksWhetherToGoOn) {
    options.failAtStep = "metrics";
    fp.messages.answers = {{6}};
    ASSERT_EQ(Main(options, windows), StartupResult::Running);
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    const auto& q = fp.messages.shown[0];
    EXPECT_EQ(q.title, "Warning");
    EXPECT_EQ(q.style, 0x206);
    EXPECT_EQ(q.text,
              "The following error occurred while initilizing Rollwise.\r\r"
              "Invalid procedure call or argument, Error #5 occurred at: Sub Main\r\r"
              "Would you like to continue initialization?\r");
    // The same error line is kept without the question around it.
    EXPECT_EQ(g.core.LastErrorText, "Invalid procedure call or argument, Error #5 occurred at: Sub Main");
    // Yes: the failed step is skipped and the others run.
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"font CPF Serif Pro-Bold.otf", "table", "about"}));
}

// A hot-key count that no whole number holds reaches the question as the
// overflow error it is.
TEST_F(StartupTest, AnOverflowIsAskedAboutByItsNumber) {
    std::string header(256, ' ');
    // Seven characters replace seven, so the header stays 256 bytes long. The count 4.4e19 is a
    // valid number but lies above the 64-bit limit of about 9.2e18.
    header.replace(101, 7, " 4.4e19");
    std::ofstream(dir / "Prog Folder" / "HotKeys.dta", std::ios::binary) << header;
    fp.messages.answers = {{6}};
    ASSERT_EQ(Main(options, windows), StartupResult::Running);
    EXPECT_EQ(g.core.LastErrorText, "Overflow, Error #6 occurred at: Sub Main");
    EXPECT_EQ(g.autobet.HotKeyCount, 0);
}

TEST_F(StartupTest, NoEndsAtOnceWritingNothing) {
    options.failAtStep = "defaults";
    fp.messages.answers = {{7}};
    EXPECT_EQ(Main(options, windows), StartupResult::Exit);
    EXPECT_EQ(windows.calls.size(), 2u);  // font and metrics only: no window shown
    // Any entry at all is a failure, reported with its path.
    for (const auto& entry : fs::directory_iterator(dir / "Prog Folder")) ADD_FAILURE() << entry.path();
}

// Another process that takes the lock on `folder` (`holds` says whether
// it got it) and runs until it is killed.
struct OtherCopy {
    pid_t pid = -1;
    bool holds = false;
    // The child tries for the lock and sends one byte with the outcome through the pipe. The
    // parent's read waits for that byte, so the lock is settled by the time the constructor
    // returns. If the pipe or the fork fails, holds stays false and the test's ASSERT stops it.
    explicit OtherCopy(const std::string& folder) {
        int ready[2];
        if (::pipe(ready) != 0) return;
        pid = ::fork();
        if (pid == 0) {
            const char taken = LockFolder(folder) ? 'y' : 'n';
            // _exit leaves without running the exit handlers and static destructors copied from
            // the test process.
            if (::write(ready[1], &taken, 1) != 1) ::_exit(1);
            for (;;) ::pause();
        }
        char taken = 'n';
        holds = pid > 0 && ::read(ready[0], &taken, 1) == 1 && taken == 'y';
        ::close(ready[0]);
        ::close(ready[1]);
    }
    // Ends it as a crash does: no handler of its own runs.
    void Crash() {
        // Needed because kill with pid -1 would signal every process this user may signal, and 0
        // the whole process group. Waiting for the child makes sure it is gone before the test
        // goes on.
        if (pid <= 0) return;
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        pid = -1;
    }
    ~OtherCopy() { Crash(); }
};

// A second start on a program folder that a running copy uses says so,
// naming the folder, and ends before it writes anything there; once that
// copy is gone, even by a crash, the folder starts again.
TEST_F(StartupTest, ASecondCopyOnAFolderInUseEndsWritingNothingThere) {
    const std::string app = options.programFolder + "/";
    OtherCopy other(options.programFolder);
    ASSERT_TRUE(other.holds);
    // A folder's modification time changes when an entry is created or removed, so even a file
    // that was deleted again would show.
    const auto before = fs::last_write_time(dir / "Prog Folder");
    EXPECT_EQ(Main(options, windows), StartupResult::Exit);
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].title, "Rollwise Is Already Running");
    EXPECT_EQ(fp.messages.shown[0].text, FolderInUseText(app));
    EXPECT_NE(fp.messages.shown[0].text.find(app), std::string::npos);
    EXPECT_TRUE(windows.calls.empty()) << "nothing was shown";
    // Read before SetDefaultSettings below overwrites them; SetUp left g blank, so Main must have
    // put these colours there.
    const Color ground = g.table.TableColors[44], text = g.table.FormsBg2TextColor;
    for (const auto& entry : fs::directory_iterator(dir / "Prog Folder")) ADD_FAILURE() << entry.path();
    EXPECT_EQ(fs::last_write_time(dir / "Prog Folder"), before) << "not even a probe came and went";
    EXPECT_FALSE(fs::exists(options.dataFolder)) << "nor did it move to the data folder";
    SetDefaultSettings();
    EXPECT_EQ(ground, g.table.TableColors[44]) << "the box stands on the ground every box has";
    EXPECT_EQ(text, g.table.FormsBg2TextColor);

    other.Crash();
    fp.messages.shown.clear();
    EXPECT_EQ(Main(options, windows), StartupResult::Running);
    EXPECT_EQ(g.core.AppFolder, app);
    // Now this process holds it: another start is the one kept out.
    OtherCopy third(options.programFolder);
    EXPECT_FALSE(third.holds);
    third.Crash();
    // Main leaves the lock held when it returns, so the test gives it up itself.
    UnlockFolder();
}

// Where the program folder cannot take the program's files, the data
// folder is the one a running copy holds, and the one the box names.
TEST_F(StartupTest, ASecondCopyOnADataFolderInUseNamesThatFolder) {
    options.programFolder = (dir / "missing").string();
    // Made in advance because the other copy needs an existing folder to lock.
    fs::create_directories(options.dataFolder);
    OtherCopy other(options.dataFolder);
    ASSERT_TRUE(other.holds);
    EXPECT_EQ(Main(options, windows), StartupResult::Exit);
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].text, FolderInUseText(options.dataFolder + "/"));
    for (const auto& entry : fs::directory_iterator(options.dataFolder)) ADD_FAILURE() << entry.path();
    other.Crash();
    EXPECT_EQ(Main(options, windows), StartupResult::Running);
    EXPECT_EQ(g.core.AppFolder, options.dataFolder + "/");
    UnlockFolder();
}

}  // namespace
