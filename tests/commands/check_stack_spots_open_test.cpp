// The CheckStacks a game's rail slots show are placed by the slots the
// game file brings: a game opened from the Game menu places and draws its
// rail checks as the same game opened at start-up does, and as the game
// did before it was saved, whatever game was on the table before.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>
#include <sstream>

#include "state/Globals.h"
#include "core/TextHelpers.h"
#include "program/Defaults.h"
#include "program/Startup.h"
#include "commands/GameFile.h"
#include "commands/GameMenu.h"
#include "table/BetAmounts.h"
#include "table/ChipStacks.h"
#include "table/ChipSpots.h"
#include "table/TableView.h"
#include "state/PathPolicy.h"
#include "support/FakePorts.h"
#include "support/RecordingPictures.h"
#include "support/TempAppFolder.h"

namespace {

struct QuietWindows final : StartupWindows {
    bool LoadPrivateFont(const std::string&) override { return false; }
    void ReadScreenMetrics() override {}
    void ShowTableWindow() override {}
    void ShowAboutBox() override {}
};

// The Open dialog answered with one typed name.
struct TypedOpen final : GameMenuPort {
    std::string folder, name;
    void ShowFileDialog(const FileDialogRequest& r) override {
        g.core.MsgResult = kAnswerCancel;
        FileDialogAccept(r.purpose, name, folder, FilterExtension(r.filters[0]));
    }
    void ShowNewSessionDialog() override { g.core.MsgResult = kAnswerOK; }
};

void Seat(int seat) {
    auto& p = g.players;
    p.PlayerNames[size_t(seat)] = "Player " + std::to_string(seat);
    p.SessionsLogPaths[size_t(seat)] = PlayerSessionsLogPath(p.PlayerNames[size_t(seat)]);
    ++p.PlayerCount;
}

// Four different CheckStacks on a seat's rail slots, at least one of them
// not a default one, each with an amount of its own.
void ShowStacks(std::mt19937& rng, int seat) {
    std::set<int> taken;
    for (int slot = 1; slot <= 4; ++slot) {
        int bet;
        do bet = 100 + int(rng() % 100); while (!taken.insert(bet).second || (slot == 1 && bet <= 104));
        g.players.CheckStackSlots[size_t(slot)][size_t(seat)] = bet;
        g.bets.BetAmount[size_t(BS(bet, seat))] = Money(int64_t(1 + rng() % 3000));
    }
    if (rng() % 2) std::swap(g.players.CheckStackSlots[1][size_t(seat)], g.players.CheckStackSlots[4][size_t(seat)]);
    SetCheckStackSpots(seat);
}

// A game of generated seats and rail slots, its checks arranged as the
// table shows them.
void MakeGame(uint32_t seed) {
    std::mt19937 rng(seed);
    g.players.RecordEvents = kOff;
    g.table.ViewWidth = 1248;
    for (int k = 1 + int(rng() % 4); k > 0; --k) {
        const int seat = 1 + int(rng() % 8);
        if (!g.players.PlayerNames[size_t(seat)].empty()) continue;
        Seat(seat);
        ShowStacks(rng, seat);
        g.bets.BetAmount[size_t(BS(43, seat))] = g.bets.TotalBetsUp[size_t(seat)] = 10;
    }
    ArrangeEverySeatsChecks();
}

// Where the table puts the rail checks: each shown CheckStack's spot, the
// checks arranged anew on every bet, and the amounts printed on the spots.
std::string Placement() {
    std::ostringstream out;
    for (int seat = 1; seat <= 8; ++seat) {
        if (g.players.PlayerNames[size_t(seat)].empty()) continue;
        for (int slot = 1; slot <= 4; ++slot) {
            const int bet = g.players.CheckStackSlots[size_t(slot)][size_t(seat)];
            out << "seat " << seat << " slot " << slot << " stack " << bet << " at "
                << g.table.ChipSpotX[size_t(BS(bet, seat))] << "," << g.table.ChipSpotY[size_t(BS(bet, seat))] << "\n";
        }
    }
    for (int seat = 1; seat <= 8; ++seat)
        for (int bet = 100; bet <= 199; ++bet) ArrangeBetChecks(seat, bet);
    for (const LooseChip& c : g.table.LooseChips)
        out << "check " << c.seat << " " << c.bet << " " << c.kind << " " << c.x << "," << c.y << "\n";
    UpdateViewScales();
    RecordingPictures pics;
    ShowBetAmounts();
    for (const std::string& line : pics.Get(Pic::Layout).Lines()) out << line << "\n";
    return out.str();
}

struct CheckStackSpotsOpen : testing::Test {
    FakePorts fp;
    TempAppFolder app{"stack-spots"};
    TypedOpen open;
    void SetUp() override {
        SetDefaultSettings();
        g.core.AppFolder = app.dir.string() + "/";
        g.players.EventsLogPath = g.core.AppFolder + "Events Log.txt";
        open.folder = g.core.AppFolder;
        SetGameMenuPort(&open);
    }
    void TearDown() override {
        SetGameMenuPort(nullptr);
        SetDefaultSettings();
    }
    std::string File(uint32_t seed) const { return app.dir.string() + "/game" + std::to_string(seed) + ".crp"; }
};

TEST_F(CheckStackSpotsOpen, GameMenuOpenPlacesAsStartUpAndAsBeforeSaving) {
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        SetDefaultSettings();
        g.core.AppFolder = app.dir.string() + "/";
        MakeGame(seed);
        ASSERT_TRUE(SaveGameFile(File(seed))) << fp.messages.shown.back().text;
        const std::string notSaved = Placement();

        // The game opened at start-up, from a program that has just started.
        const std::string folder = app.dir.string();
        g = Globals{};
        StartupOptions options;
        options.programFolder = folder;
        options.commandLine = File(seed);
        QuietWindows windows;
        ASSERT_EQ(Main(options, windows), StartupResult::Running);
        ASSERT_EQ(g.files.GameFilePath, File(seed));
        const std::string atStartUp = Placement();
        EXPECT_EQ(atStartUp, notSaved);

        // The game opened from the Game menu over a game of the defaults, and
        // over one whose seats show other CheckStacks, or the same ones in
        // other slots.
        for (int before = 0; before < 2; ++before) {
            SCOPED_TRACE(before ? "over another game" : "over a new game");
            SetDefaultSettings();
            g.core.AppFolder = folder + "/";
            if (before) MakeGame(seed + 100);
            open.name = FileNameOf(File(seed));
            mnuOpen_Click();
            ASSERT_EQ(g.files.GameFilePath, File(seed));
            EXPECT_EQ(Placement(), atStartUp);
        }
        EXPECT_TRUE(fp.messages.shown.empty()) << fp.messages.shown.front().title;
    }
}

// A seat whose CheckStack 50 stands in each slot in turn: its checks and
// its amount lie at that slot's place on the rail.
TEST_F(CheckStackSpotsOpen, EachRailSlotOfAnOpenedGameHasItsPlace) {
    struct Case { int seat, slot, x, y; };
    const Case cases[] = {{3, 1, 99, 494}, {3, 2, 152, 516}, {3, 3, 220, 521}, {3, 4, 281, 521},
                          {1, 4, 16, 189}, {6, 3, 1101, 515}, {8, 1, 1232, 188}};
    for (const Case& c : cases) {
        SCOPED_TRACE("seat " + std::to_string(c.seat) + " slot " + std::to_string(c.slot));
        SetDefaultSettings();
        g.core.AppFolder = app.dir.string() + "/";
        Seat(c.seat);
        g.players.CheckStackSlots[size_t(c.slot)][size_t(c.seat)] = 150;
        g.bets.BetAmount[size_t(BS(150, c.seat))] = 1;
        ASSERT_TRUE(SaveGameFile(File(1)));
        SetDefaultSettings();
        g.core.AppFolder = app.dir.string() + "/";
        open.name = FileNameOf(File(1));
        mnuOpen_Click();
        ASSERT_EQ(g.players.CheckStackSlots[size_t(c.slot)][size_t(c.seat)], 150);
        ArrangeBetChecks(c.seat, 150);
        ASSERT_EQ(g.table.LooseChips.size(), 1u);
        EXPECT_EQ(g.table.LooseChips[0].x, c.x);
        EXPECT_EQ(g.table.LooseChips[0].y, c.y);
    }
}

// With no game file to open, start-up keeps the spots the defaults set for
// the default slots.
TEST_F(CheckStackSpotsOpen, ANewGameAtStartUpHasTheDefaultSlotsPlaces) {
    const std::string folder = app.dir.string() + "/new";
    std::filesystem::create_directories(folder);
    g = Globals{};
    StartupOptions options;
    options.programFolder = folder;
    QuietWindows windows;
    ASSERT_EQ(Main(options, windows), StartupResult::Running);
    struct Case { int stack, seat, x, y; };
    for (const Case c : {Case{101, 1, 132, 21}, Case{102, 3, 152, 516}, Case{103, 6, 1101, 515}, Case{104, 8, 1117, 21}}) {
        EXPECT_EQ(g.table.ChipSpotX[size_t(BS(c.stack, c.seat))], c.x) << c.stack << " seat " << c.seat;
        EXPECT_EQ(g.table.ChipSpotY[size_t(BS(c.stack, c.seat))], c.y) << c.stack << " seat " << c.seat;
    }
}

}  // namespace
