/*
 * Checks the tables and settings the program starts with, and how its sound lists are built from
 * files on disk. The DefaultsTest cases call SetDefaultSettings first and then read the results
 * from the global g. The sound tests fill temporary folders, call BuildSoundLists and look at the
 * lists and the selected entries; entry 0 of a list holds its count as text, so the names begin at
 * 1. The colour test needs no setup.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "core/Colors.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "core/Resources.h"
#include "program/Tables.h"

class DefaultsTest : public ::testing::Test {
protected:
    void SetUp() override { SetDefaultSettings(); }
};

TEST_F(DefaultsTest, BetNames) {
    const struct { int bet; const char* name; } cases[] = {
        {1, "Lay 4"}, {13, "Don't Come 4 Odds"}, {43, "Pass Line"}, {62, "C and E"},
        {87, "4 Rolls No 7"}, {91, "Fire"}, {101, "CheckStack #1"}, {104, "CheckStack #4"},
        {0, ""}, {92, ""}, {100, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(g.bets.BetName[size_t(c.bet)], c.name) << c.bet;
    int filled = 0;
    for (const auto& n : g.bets.BetName) filled += !n.empty();
    // Bets 1 to 91 and the four CheckStacks from 101 to 104 make 95, which leaves no room for a
    // stray name in the gaps.
    EXPECT_EQ(filled, 95);
}

TEST_F(DefaultsTest, ChipDrawOrderNumbersEveryStackOnce) {
    const auto& o = g.bets.ChipDrawOrder;
    std::set<int> seen;
    for (int v : o)
        if (v != 0) { EXPECT_TRUE(seen.insert(v).second) << v; }
    // With duplicates ruled out above, 1528 different values between 1 and 1528 mean that no
    // number is skipped. Zero marks a slot that has no stack to draw, as for bet 62 and seat 0.
    EXPECT_EQ(seen.size(), 1528u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 1528);
    for (int s = 0; s <= 8; ++s) EXPECT_EQ(o[BS(62, s)], 0);
    for (int b = 0; b < kBets; ++b) EXPECT_EQ(o[BS(b, 0)], 0);
    EXPECT_EQ(o[BS(100, 1)], 1);
    // Bets 100 to 200 at eight seats each take 101 * 8 = 808 numbers, so bet 44 goes on at 809.
    EXPECT_EQ(o[BS(200, 8)], 808);
    EXPECT_EQ(o[BS(44, 1)], 809);
    // Here the order goes seat by seat, not bet by bet: a seat's Don't Come 4 is followed by its
    // odds, bet 13, and seat 2 comes before seat 1.
    EXPECT_EQ(o[BS(7, 2)], 1193);   // Don't Come 4, seat 2
    EXPECT_EQ(o[BS(13, 2)], 1194);
    EXPECT_EQ(o[BS(7, 1)], 1195);
    EXPECT_EQ(o[BS(31, 4)], 1219);
    EXPECT_EQ(o[BS(37, 4)], 1220);
    EXPECT_EQ(o[BS(37, 5)], 1528);  // Buy 4, seat 5
    EXPECT_EQ(o[BS(49, 1)], 1177);
    EXPECT_EQ(o[BS(45, 8)], 1192);
}

TEST_F(DefaultsTest, ScalarDefaults) {
    EXPECT_EQ(g.bets.MinPlacardBet, Money(1));
    EXPECT_EQ(g.bets.MaxPlacardBet, Money(1000));
    EXPECT_EQ(g.bets.MaxPropBetPayoff, Money(3000));
    EXPECT_EQ(g.bets.MaxOddsBet, Money(3000));
    EXPECT_EQ(g.bets.BarDont, 12);
    EXPECT_EQ(g.core.NoticeFlags, 15);
    EXPECT_EQ(g.dice.Die1, 3);
    EXPECT_EQ(g.dice.Die2, 4);
    EXPECT_EQ(g.dice.DiceTotal, 7);
    EXPECT_EQ(g.bets.OddsAllowed68, Money::FromRaw(25000));
    // The slots hold bet numbers, 101 to 104 being the CheckStack bets.
    EXPECT_EQ(g.players.CheckStackSlots[1][1], 101);
    EXPECT_EQ(g.players.CheckStackSlots[4][8], 104);
    EXPECT_EQ(g.stats.BankrollHistory[5], Money(1));
    EXPECT_EQ(g.table.KeyBetChoices[1], 1);
    EXPECT_EQ(g.table.TableColors[43], RGB(110, 180, 255));
}

TEST_F(DefaultsTest, CompListCountsEveryBetButTheFreeOdds) {
    // Each word holds 31 bets starting at bit 0, and its top bit is not used. Bet 44, for example,
    // is bit 44 - 32 = 12 of word 2, and bet 63 is bit 0 of word 3.
    auto counted = [](int b) {
        const auto& w = g.config.CompBets;
        if (b <= 31) return (w[1] >> (b - 1)) & 1u;
        if (b <= 62) return (w[2] >> (b - 32)) & 1u;
        return (w[3] >> (b - 63)) & 1u;
    };
    for (int b = 1; b <= 91; ++b) {
        bool freeOdds = (b >= 13 && b <= 18) || (b >= 25 && b <= 30) || b == 44 || b == 47;
        EXPECT_EQ(counted(b) != 0, !freeOdds) << b;
    }
}

TEST_F(DefaultsTest, GraphsPerPageAndRollButtonColours) {
    // The page height has to be set before the defaults, which work out the graphs per page from
    // it; the call in SetUp ran too early for that. 15840 twips are 11 inches.
    g.core.PrinterPageHeightTwips = 15840;
    SetDefaultSettings();
    EXPECT_EQ(g.stats.GraphsPerPage, 3);
    const Color white = RGB(255, 255, 255), black = 0;
    const Color expected[6] = {white, black, black, black, white, white};
    for (int i = 0; i < 6; ++i) {
        // Looks at the odd entries 1, 3 and so on up to 11.
        EXPECT_EQ(g.rollfiles.RollButtonColors[size_t(2 * i + 1)], expected[i]) << i;
        EXPECT_EQ(g.rollfiles.RyonButtonColors[size_t(i)], g.stats.RollTotalsBarColors[size_t(i)]);
    }
}

TEST(Colors, BrightnessAndContrast) {
    EXPECT_EQ(ColorBrightness(RGB(255, 255, 255)), 255);
    EXPECT_EQ(ColorBrightness(0), 0);
    // Green alone gives 140 and red with blue 115, which add up to the 255 of white. The text
    // colour switches between these two: black on 140, white on 115.
    EXPECT_EQ(ColorBrightness(RGB(255, 0, 255)), 115);
    EXPECT_EQ(ColorBrightness(RGB(0, 255, 0)), 140);
    EXPECT_EQ(ContrastTextColor(RGB(0, 255, 0)), RGB(0, 0, 0));
    EXPECT_EQ(ContrastTextColor(RGB(255, 0, 255)), RGB(255, 255, 255));
}

TEST(SoundLists, FolderListing) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("rollwise_sounds_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    BuildSoundLists({dir.string()});
    // An empty folder still gives a list with its count entry, and the selections stay at 0,
    // meaning none.
    EXPECT_EQ(g.dice.StickPersonVoices[0], "0");
    EXPECT_EQ(g.dice.DiceSound + g.dice.WinSound + g.dice.CheckSound + g.dice.StickPersonVoice, 0);

    auto touch = [&](const std::string& n) { std::ofstream(dir / n) << "x"; };
    for (int i = 1; i <= 18; ++i) {
        char buf[16];
        snprintf(buf, sizeof buf, "%02d.stk", i);
        touch(std::string("Loud") + buf);
        touch(std::string("Calm") + buf);
    }
    for (const char* n : {"a.dce", "Soft.DCE", "z.dce", "one.win", "1.chp", "2.chp", "3.chp", "x.stk"}) touch(n);
    BuildSoundLists({dir.string()});
    // The count entry plus two voices: the numbered files of a voice fold into one name, and
    // x.stk, which has no number, adds none. Calm comes first although Loud was written first, so
    // the names are sorted.
    ASSERT_EQ(g.dice.StickPersonVoices.size(), 3u);
    EXPECT_EQ(g.dice.StickPersonVoices[1], "Calm");
    EXPECT_EQ(g.dice.StickPersonVoices[2], "Loud");
    EXPECT_EQ(g.dice.StickPersonVoice, 1);
    // Preferred by name over a.dce, which sorts before it, and the upper-case extension is
    // accepted.
    EXPECT_EQ(g.dice.DiceSounds[size_t(g.dice.DiceSound)], "Soft.DCE");
    EXPECT_EQ(g.dice.WinSound, 1);
    EXPECT_EQ(g.dice.CheckSound, 1);
    touch("4.chp");
    touch("two.win");
    BuildSoundLists({dir.string()});
    // The second win sound and the fourth check sound are selected once they exist; with one and
    // three files above, the selection was the first.
    EXPECT_EQ(g.dice.WinSound, 2);
    EXPECT_EQ(g.dice.CheckSound, 4);
    fs::remove_all(dir);
}

// The program's own sets lie beside it, the user's may lie in AppFolder: both
// are listed, a name in both once, and a sound is played from the program
// folder when it is there.
TEST(SoundLists, TheProgramFolderAndAppFolderBothCount) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("rollwise_sound_folders_test_" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path program = root / "program", app = root / "app";
    fs::create_directories(program);
    fs::create_directories(app);
    const auto touch = [](const fs::path& p) { std::ofstream(p) << "x"; };
    for (const char* n : {"soft.dce", "Chips.win", "Stickman01.stk"}) touch(program / n);
    for (const char* n : {"mine.dce", "soft.dce"}) touch(app / n);
    auto& c = g.core;
    // g outlives this test, so its folders are kept here and put back at the end.
    const std::string keptProgram = c.ProgramFolder, keptApp = c.AppFolder;
    c.ProgramFolder = program.string() + "/";
    c.AppFolder = app.string() + "/";
    // AppFolder is passed twice to show that a repeated folder does not list its sounds again.
    BuildSoundLists({c.ProgramFolder, c.AppFolder, c.AppFolder});
    EXPECT_EQ(g.dice.DiceSounds, (std::vector<std::string>{"2", "mine.dce", "soft.dce"}));
    EXPECT_EQ(g.dice.DiceSounds[size_t(g.dice.DiceSound)], "soft.dce");
    ASSERT_EQ(g.dice.StickPersonVoices.size(), 2u);
    EXPECT_EQ(g.dice.StickPersonVoices[1], "Stickman");
    EXPECT_EQ(ResourcePath("soft.dce"), c.ProgramFolder + "soft.dce");
    EXPECT_EQ(ResourcePath("mine.dce"), c.AppFolder + "mine.dce");
    c.ProgramFolder = keptProgram;
    c.AppFolder = keptApp;
    fs::remove_all(root);
}
