/*
 * Saves a game to disk, opens it again and checks what that does to each seat's auto-bet script
 * and to the hot-key window. Script text comes back from the separate .bet files whose paths the
 * game carries, so each test writes those files first, then calls SaveGameFile, changes the state
 * in g, and calls OpenGame. Success is -1 from OpenGame even when one seat's script could not be
 * read. FakePorts catches the messages and FakeGameWindows the window calls, so both can be
 * counted afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "commands/GameFile.h"
#include "support/FakeGameWindows.h"
#include "support/FakePorts.h"
#include "support/TempAppFolder.h"

namespace {

// Seat 2 has a readable text script and seat 7 an old-format one that cannot be converted, so one
// opening shows that a failing seat does not hold back the other.
TEST(GameFileScripts, OpeningAGameReadsEachSeatsScriptFileOrSaysWhyNot) {
    FakePorts fp;
    SetDefaultSettings();
    TempAppFolder folder("game-scripts");
    const std::string app = g.core.AppFolder;
    auto& p = g.players;
    auto& a = g.autobet;
    for (auto [seat, name] : {std::pair{2, "Ann"}, std::pair{7, "Bob"}}) {
        p.PlayerNames[size_t(seat)] = name;
        p.SessionsLogPaths[size_t(seat)] = app + name + ".slg";
        ++p.PlayerCount;
    }
    std::ofstream(app + "ann.bet", std::ios::binary) << "bet 5 on field\r\n  ' note\r\n";
    // An old-format file whose one line cannot be converted.
    std::string old = "Rollwise AutoBets, Data Format 3.9" + std::string(222, ' ') + "highest of a" + std::string(244, ' ');
    // Both records are filled to 256 bytes: 34 characters of header plus 222 blanks, then 12
    // characters of text plus 244 blanks. Without the exact padding the second record would not
    // start where the reader looks for it.
    std::ofstream(app + "bob.bet", std::ios::binary) << old;
    a.AutoBetFilePaths[2] = app + "ann.bet";
    a.AutoBetFilePaths[7] = app + "bob.bet";
    a.ScriptOutputFiles[2] = "ann-out.txt";
    ASSERT_TRUE(SaveGameFile(app + "g.crp"));

    // A leftover line in memory, so that an empty slot after opening proves the failed seat was
    // cleared and not merely left alone.
    a.ScriptLines[7] = {"stale"};
    ASSERT_EQ(OpenGame(app + "g.crp"), -1);
    // The blanks before the note survive, and the line end after the last line adds no empty third
    // line.
    EXPECT_EQ(a.ScriptLines[2], (std::vector<std::string>{"bet 5 on field", "  ' note"}));
    EXPECT_EQ(a.AutoBetFilePaths[2], app + "ann.bet");
    EXPECT_EQ(a.ScriptOutputFiles[2], "ann-out.txt");
    EXPECT_TRUE(a.ScriptLines[7].empty());
    // The path goes as well as the lines, so the seat no longer points at the file that could not
    // be read.
    EXPECT_EQ(a.AutoBetFilePaths[7], "");
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].title, "Auto-Bet File Not Opened");
    // The message takes the player's name from the seat and sets the path off with two bare
    // carriage returns.
    EXPECT_NE(fp.messages.shown[0].text.find("Bob's auto-bet file could not be opened:\r\r" + app + "bob.bet"),
              std::string::npos);
}

// Two files are saved from the same state, so whatever differs after opening them comes from the
// file name alone.
TEST(GameFileScripts, TheDefaultGameKeepsTheHotKeyWindowsPlaceAndOpenState) {
    FakePorts fp;
    SetDefaultSettings();
    TempAppFolder folder("game-hot-keys");
    FakeGameWindows port;
    auto& a = g.autobet;
    a.HotKeysWindowOpen = kOn;
    a.HotKeysWindowLeft = 300;
    a.HotKeysWindowTop = 450;
    a.HotKeysWindowWidth = 8000;
    a.HotKeysWindowHeight = 5000;
    const std::string app = g.core.AppFolder;
    ASSERT_TRUE(SaveGameFile(app + "default.crp"));
    ASSERT_TRUE(SaveGameFile(app + "other.crp"));
    SetDefaultSettings();
    // The path was copied before the reset, so the folder can be put back whatever the reset does
    // to it.
    g.core.AppFolder = app;
    ASSERT_EQ(OpenGame(app + "default.crp"), -1);
    EXPECT_EQ(a.HotKeysWindowOpen, kOn);
    EXPECT_FLOAT_EQ(a.HotKeysWindowLeft, 300);
    EXPECT_FLOAT_EQ(a.HotKeysWindowTop, 450);
    EXPECT_FLOAT_EQ(a.HotKeysWindowWidth, 8000);
    EXPECT_FLOAT_EQ(a.HotKeysWindowHeight, 5000);
    // Another game leaves the windows as they stand.
    a.HotKeysWindowOpen = kOff;
    // other.crp was saved with 300 here, so a 10 that survives shows the saved place was not
    // applied.
    a.HotKeysWindowLeft = 10;
    ASSERT_EQ(OpenGame(app + "other.crp"), -1);
    EXPECT_FLOAT_EQ(a.HotKeysWindowLeft, 10);
    EXPECT_EQ(port.Opened(), std::vector<GameWindow>{GameWindow::HotKeys});
    // The count covers both openings: one call for each window from default.crp and none from
    // other.crp.
    EXPECT_EQ(port.calls.size(), size_t(kGameWindows)) << "only the default game file opens or closes windows";
}
// An active script that is not there after opening (never saved, its file
// gone, or a file of blank lines) runs nothing: its seat is not active, and
// neither is the table when no other seat is.
TEST(GameFileScripts, ASeatWhoseScriptIsEmptyAfterOpeningIsNotActive) {
    FakePorts fp;
    SetDefaultSettings();
    TempAppFolder folder("game-empty-scripts");
    const std::string app = g.core.AppFolder;
    auto& p = g.players;
    auto& a = g.autobet;
    // A null text means that the loop writes no file for the seat, and an empty file name means
    // that the seat gets no path at all.
    const struct { int seat; const char* name; const char* file; const char* text; bool active; } seats[] = {
        {1, "Al", "", nullptr, false},                     // typed in, never saved
        {2, "Bea", "gone.bet", nullptr, false},            // its file deleted since
        {3, "Cy", "blank.bet", "   \r\n\r\n", false},     // only blank lines
        {4, "Di", "di.bet", "bet 5 on field\r\n", true},  // a script
    };
    for (const auto& s : seats) {
        p.PlayerNames[size_t(s.seat)] = s.name;
        p.SessionsLogPaths[size_t(s.seat)] = app + s.name + ".slg";
        ++p.PlayerCount;
        a.ScriptActive[size_t(s.seat)] = kOn;
        // Each seat has a line in memory while the game is saved, so a seat can only end up
        // inactive because of what its file gives on opening.
        a.ScriptLines[size_t(s.seat)] = {"bet 5 on pass"};
        if (*s.file) a.AutoBetFilePaths[size_t(s.seat)] = app + s.file;
        if (s.text) std::ofstream(app + s.file, std::ios::binary) << s.text;
    }
    std::ofstream(app + "gone.bet", std::ios::binary) << "bet 1 on pass\r\n";
    // Slot 0 belongs to no seat: it tells whether a script is active at any seat.
    a.ScriptActive[0] = kOn;
    ASSERT_TRUE(SaveGameFile(app + "g.crp"));
    std::filesystem::remove(app + "gone.bet");
    // The first pass opens the game with seat 4's script in place. The end of that pass blanks
    // di.bet and saves again, so the second pass finds no script at any seat and slot 0 has to go
    // off too.
    for (bool last : {true, false}) {
        SCOPED_TRACE(last ? "one script left" : "none left");
        ASSERT_EQ(OpenGame(app + "g.crp"), -1);
        for (const auto& s : seats)
            EXPECT_EQ(a.ScriptActive[size_t(s.seat)], ToFlag(s.active && last)) << s.name;
        EXPECT_EQ(a.ScriptActive[0], ToFlag(last)) << "any seat's script active";
        std::ofstream(app + "di.bet", std::ios::binary | std::ios::trunc) << " \r\n";
        ASSERT_TRUE(SaveGameFile(app + "g.crp"));
    }
}

}  // namespace
