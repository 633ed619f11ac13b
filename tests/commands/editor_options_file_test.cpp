/*
 * Saves a game with editor options and window geometry set, resets the settings, opens the file
 * again and checks what came back. It also checks that the saved open flag makes the program open
 * the editor window.
 */
#include <gtest/gtest.h>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "commands/GameFile.h"
#include "support/FakeGameWindows.h"
#include "support/FakePorts.h"
#include "support/TempAppFolder.h"

namespace {

TEST(EditorOptionsFile, TheDefaultGameKeepsTheEditorsOptionsPlaceAndOpenWindow) {
    FakePorts fp;
    TempAppFolder folder("editor-options");
    FakeGameWindows windows;
    SetDefaultSettings();
    auto& a = g.autobet;
    a.ShowSteps = a.ShowLineNumbers = a.EditorFontItalic = a.EditorFontBold = kOn;
    a.ShowSyntaxLists = kOff;
    a.EditorFontSize = 12;
    a.AutoBetWindowLeft = 300;
    a.AutoBetWindowTop = 450;
    a.AutoBetWindowWidth = 9000;
    a.AutoBetWindowHeight = 6000;
    a.AutoBetWindowOpen = kOn;
    const std::string path = g.core.AppFolder + "default.crp";
    ASSERT_TRUE(SaveGameFile(path));
    // Without this reset the checks below would pass on values still in memory, since a refers to
    // the live settings.
    SetDefaultSettings();
    a.AutoBetWindowOpen = kOff;  // a new start: no window is open yet
    ASSERT_EQ(OpenGame(path), -1);
    EXPECT_EQ(a.ShowSteps, kOn);
    EXPECT_EQ(a.ShowLineNumbers, kOn);
    EXPECT_EQ(a.ShowSyntaxLists, kOff);
    EXPECT_EQ(a.EditorFontItalic, kOn);
    EXPECT_EQ(a.EditorFontBold, kOn);
    EXPECT_EQ(a.EditorFontSize, 12);
    EXPECT_EQ(a.AutoBetWindowLeft, 300);
    EXPECT_EQ(a.AutoBetWindowHeight, 6000);
    // Comparing the whole list also fails on a second window or a repeated opening.
    EXPECT_EQ(windows.Opened(), std::vector<GameWindow>{GameWindow::AutoBet});
}

}  // namespace
