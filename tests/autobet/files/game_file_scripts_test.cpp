#include <gtest/gtest.h>

#include <fstream>

#include "core/Globals.h"
#include "files/GameFile.h"
#include "support/FakePorts.h"
#include "support/TempAppFolder.h"

namespace {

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
    std::ofstream(app + "bob.bet", std::ios::binary) << old;
    a.AutoBetFilePaths[2] = app + "ann.bet";
    a.AutoBetFilePaths[7] = app + "bob.bet";
    a.ScriptOutputFiles[2] = "ann-out.txt";
    ASSERT_TRUE(SaveGameFile(app + "g.crp"));

    a.ScriptLines[7] = {"stale"};
    ASSERT_EQ(OpenGame(app + "g.crp"), -1);
    EXPECT_EQ(a.ScriptLines[2], (std::vector<std::string>{"bet 5 on field", "  ' note"}));
    EXPECT_EQ(a.AutoBetFilePaths[2], app + "ann.bet");
    EXPECT_EQ(a.ScriptOutputFiles[2], "ann-out.txt");
    EXPECT_TRUE(a.ScriptLines[7].empty());
    EXPECT_EQ(a.AutoBetFilePaths[7], "");
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].title, "Auto-Bet File Not Opened");
    EXPECT_NE(fp.messages.shown[0].text.find("Bob's auto-bet file could not be opened:\r\r" + app + "bob.bet"),
              std::string::npos);
}

struct HotKeysWindowPort final : GameFilePort {
    std::vector<bool> shown;
    void ShowHotKeysWindow(bool open) override { shown.push_back(open); }
};

TEST(GameFileScripts, TheDefaultGameKeepsTheHotKeyWindowsPlaceAndOpenState) {
    FakePorts fp;
    SetDefaultSettings();
    TempAppFolder folder("game-hot-keys");
    HotKeysWindowPort port;
    SetGameFilePort(&port);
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
    g.core.AppFolder = app;
    ASSERT_EQ(OpenGame(app + "default.crp"), -1);
    EXPECT_FLOAT_EQ(a.HotKeysWindowLeft, 300);
    EXPECT_FLOAT_EQ(a.HotKeysWindowTop, 450);
    EXPECT_FLOAT_EQ(a.HotKeysWindowWidth, 8000);
    EXPECT_FLOAT_EQ(a.HotKeysWindowHeight, 5000);
    // Another game leaves the windows as they stand.
    a.HotKeysWindowOpen = kOff;
    a.HotKeysWindowLeft = 10;
    ASSERT_EQ(OpenGame(app + "other.crp"), -1);
    EXPECT_FLOAT_EQ(a.HotKeysWindowLeft, 10);
    EXPECT_EQ(port.shown, (std::vector<bool>{true, false}));
    SetGameFilePort(nullptr);
}
}  // namespace
