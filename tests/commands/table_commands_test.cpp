/*
 * Exercises the commands of the table window, the refresh of the secondary screens, the form
 * colours and the calls that act on a player's bets. The tests set up the globals in g, call a
 * command and compare the globals, the messages and the recorded screen calls. Fake ports supply
 * the answers and the clock, so nothing waits for a user or for real time. Screens are registered
 * by pointer and must be taken out again before they go out of scope.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "support/FakePorts.h"
#include "table/ScreenRefresh.h"
#include "commands/TableCommands.h"

namespace {

struct TableCommandsTest : testing::Test {
    FakePorts fp;
    void SetUp() override { SetDefaultSettings(); }
};

TEST_F(TableCommandsTest, SavedViews) {
    // An unused slot is refused, and automatic sizing stays switched on.
    EXPECT_FALSE(RestoreView(3));  // never saved
    EXPECT_EQ(g.table.AutoSizeChecked, kOn);
    g.table.ViewWidth = 900;
    g.table.ViewAngle = 90;
    g.table.ViewOriginX = 12;
    g.table.ViewOriginY = -40;
    SaveView(3);
    // All views share one flat array: view n keeps its width at n, its angle at n + 10 and its
    // origin at n + 20 and n + 30. For view 3 these are 3, 13, 23 and 33.
    EXPECT_EQ(g.table.SavedViews[3], 900);
    EXPECT_EQ(g.table.SavedViews[13], 90);
    EXPECT_EQ(g.table.SavedViews[23], 12);
    EXPECT_EQ(g.table.SavedViews[33], -40);
    EXPECT_EQ(g.files.GameModified, kOff);
    g.table.ViewWidth = 600;
    g.table.ViewAngle = 0;
    ASSERT_TRUE(RestoreView(3));
    EXPECT_EQ(g.table.ViewWidth, 900);
    EXPECT_EQ(g.table.ViewAngle, 90);
    // The sine and cosine are not among the saved values; they have to be brought into line with
    // the restored angle of 90 degrees.
    EXPECT_DOUBLE_EQ(g.table.ViewCos, 0);
    EXPECT_DOUBLE_EQ(g.table.ViewSin, 1);
    // A restored view has a fixed width, so automatic sizing goes off.
    EXPECT_EQ(g.table.AutoSizeChecked, kOff);
    // One redraw so far: the restore refused at the start did not cause any.
    EXPECT_EQ(fp.screens.tables, 1);

    // A view wider than any the table makes, as a game file may hold,
    // comes back at the widest.
    g.table.SavedViews[4] = 90000;
    ASSERT_TRUE(RestoreView(4));
    EXPECT_EQ(g.table.ViewWidth, 5000);
}

TEST_F(TableCommandsTest, PropPanels) {
    // With special props the panels go round 1, 2, 3 and back to 1; without them 2 leads to 1. The
    // chosen bet is kept if the next panel also has it. Otherwise that panel's own starting bet is
    // taken, which is 63, 64 or 88 for panels 1, 2 and 3.
    struct { int panel; bool special; bool big68; int bet; int nextPanel; int nextBet; } cases[] = {
        {2, true, true, 73, 3, 88},   // Hop 24 onto panel 3: Point 7
        {1, true, true, 52, 2, 64},   // Hard 4 onto panel 2: World
        {1, true, true, 62, 2, 62},   // C and E stays
        {1, true, true, 90, 2, 90},   // Midway stays on panel 2
        {3, true, true, 84, 1, 63},   // All Small onto panel 1: Horn
        {3, true, false, 90, 1, 90},  // Midway without Big 6/8 stays
        {2, false, true, 43, 1, 43},  // no special props: 2 back to 1
        {2, true, true, 91, 3, 88},
    };
    for (const auto& c : cases) {
        g.table.PropPanel = c.panel;
        g.bets.UseSpecialPropBets = ToFlag(c.special);
        g.bets.UseBig68 = ToFlag(c.big68);
        g.table.EnterBetTag = c.bet;
        NextPropPanel();
        EXPECT_EQ(g.table.PropPanel, c.nextPanel) << c.bet;
        EXPECT_EQ(g.table.EnterBetTag, c.nextBet) << c.bet;
    }
    EXPECT_EQ(g.files.GameModified, kOn);
}

TEST_F(TableCommandsTest, StatusPlacement) {
    // The result tells whether the choice is now checked. Choosing the same place twice clears it,
    // and choice 7 leaves the placement at 0.
    EXPECT_TRUE(ToggleStatusPlacement(0));
    EXPECT_EQ(g.table.StatusBoxPlacement, 94);
    EXPECT_FALSE(ToggleStatusPlacement(0));  // unchecking: free placement
    EXPECT_EQ(g.table.StatusBoxPlacement, 0);
    EXPECT_FALSE(ToggleStatusPlacement(7));
    EXPECT_EQ(g.table.StatusBoxPlacement, 0);
}

TEST_F(TableCommandsTest, Caption) {
    // The default game file counts as no name, in whatever case it is written. Other names lose
    // their folder and are put in lower case. A minimised window drops the name and shows the
    // Hyper-Drive state instead.
    struct { const char* path; bool minimised; bool hyper; const char* caption; } cases[] = {
        {"", false, false, "Rollwise"},
        {"/home/a/Default.CRP", false, false, "Rollwise"},
        {"/home/a/My Game.crp", false, false, "Rollwise (my game.crp)"},
        {"/home/a/My Game.crp", true, true, "Rollwise Hyper-Drive Active"},
        {"/home/a/My Game.crp", true, false, "Rollwise"},
    };
    for (const auto& c : cases) {
        g.files.GameFilePath = c.path;
        g.autoplay.HyperDriveActive = ToFlag(c.hyper);
        EXPECT_EQ(TableCaption(c.minimised), c.caption);
    }
}

TEST_F(TableCommandsTest, HyperDriveStopReasonShownOnce) {
    EXPECT_FALSE(ReportHyperDriveStop());
    g.autoplay.HyperDriveStopReason = "Stopped due to end of Dice Roll File reached.";
    EXPECT_TRUE(ReportHyperDriveStop());
    // Clearing the reason is what keeps the message from coming up a second time.
    EXPECT_TRUE(g.autoplay.HyperDriveStopReason.empty());
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].title, "Hyper-Drive Stopped");
    EXPECT_EQ(fp.messages.shown[0].style, 1);
    EXPECT_EQ(fp.messages.shown[0].help, 540);
}

TEST_F(TableCommandsTest, CloseWhileRunning) {
    // Only the answer 6 lets the close go on; 7 and 2 both stop it.
    struct { bool hyper; bool script; int answer; bool goesOn; const char* title; } cases[] = {
        {true, false, 7, false, "Hyper-Drive Active"},
        {true, false, 6, true, "Hyper-Drive Active"},
        {false, false, 2, false, "Auto-Roll Active"},
        {false, true, 6, true, "Auto-Bet Active"},
    };
    for (const auto& c : cases) {
        SetDefaultSettings();
        fp.messages.shown.clear();
        // Auto-roll is also on in the Hyper-Drive cases, so their title shows that Hyper-Drive is
        // named first.
        g.autoplay.AutoRollActive = ToFlag(!c.script);
        g.autoplay.HyperDriveActive = ToFlag(c.hyper);
        g.autobet.AutoBetRunning = ToFlag(c.script);
        fp.messages.answers = {{c.answer}};
        EXPECT_EQ(StopPlayBeforeClose(), c.goesOn);
        ASSERT_EQ(fp.messages.shown.size(), 1u);
        EXPECT_EQ(fp.messages.shown[0].title, c.title);
        EXPECT_EQ(fp.messages.shown[0].style, 9222);
    }
    // With nothing running the window may close without a question.
    SetDefaultSettings();
    fp.messages.shown.clear();
    EXPECT_TRUE(StopPlayBeforeClose());
    EXPECT_TRUE(fp.messages.shown.empty());
}

TEST_F(TableCommandsTest, ShutdownRemovesTheRollClipboard) {
    const auto dir = std::filesystem::temp_directory_path() / ("rollwise-shutdown-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    g.core.AppFolder = dir.string() + "/";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // shutdown looks for it.
    std::ofstream(dir / "rollcopyfile.rll") << "x";
    EXPECT_TRUE(RunShutdownSequence());
    EXPECT_FALSE(std::filesystem::exists(dir / "rollcopyfile.rll"));
    EXPECT_TRUE(RunShutdownSequence());  // no clipboard file: nothing to do
    std::filesystem::remove_all(dir);
    // The globals outlive this test and must not go on naming a folder that has been removed.
    g.core.AppFolder.clear();
}

TEST_F(TableCommandsTest, WindowPlaceChangesMarkTheGame) {
    g.table.TableWindowLeft = 100;
    g.table.TableWindowTop = 200;
    g.table.TableWindowWidth = 9000;
    g.table.TableWindowHeight = 7000;
    // The same place reported again is no change, so the game stays unmarked; moving the left edge
    // from 100 to 115 is enough to mark it.
    NoteTableWindowPlace(100, 200, 9000, 7000);
    EXPECT_EQ(g.files.GameModified, kOff);
    NoteTableWindowPlace(115, 200, 9000, 7000);
    EXPECT_EQ(g.files.GameModified, kOn);
}

struct CountingScreen final : SecondaryScreen {
    bool open = true;
    int updates = 0, reloads = 0;
    // Shared by several screens to record the order of calls across them; null means that only the
    // counters are kept.
    std::vector<std::string>* order = nullptr;
    std::string name;
    bool IsOpen() const override { return open; }
    void Update() override { ++updates; if (order) order->push_back("u " + name); }
    void Reload() override { ++reloads; if (order) order->push_back("r " + name); }
};

TEST_F(TableCommandsTest, ScreenRefreshOrderAndHyperDrive) {
    std::vector<std::string> order;
    CountingScreen summary, hotkeys, status, closed;
    summary.name = "summary"; hotkeys.name = "hotkeys"; status.name = "status";
    for (auto* s : {&summary, &hotkeys, &status}) s->order = &order;
    closed.open = false;
    RegisterScreen(ScreenId::Summary, &summary);
    RegisterScreen(ScreenId::HotKeys, &hotkeys);
    RegisterScreen(ScreenId::StatusBoxes, &status);
    RegisterScreen(ScreenId::Hands, &closed);

    UpdateOpenScreens();
    EXPECT_EQ(order, (std::vector<std::string>{"u summary", "u status"}));  // hot-keys only reload
    order.clear();
    g.table.TableColors[44] = RGB(200, 100, 50);
    RefreshAllScreens();
    // Every reload comes before the first update, and the hot-keys are reloaded ahead of the
    // others.
    EXPECT_EQ(order, (std::vector<std::string>{"r hotkeys", "r summary", "r status", "u summary", "u status"}));
    EXPECT_EQ(g.table.FormsBg2AccentColor, RGB(255, 158, 0));
    EXPECT_EQ(g.table.FormsBg2TextColor, RGB(255, 255, 255));
    // A closed screen may stay registered, but it receives no calls.
    EXPECT_EQ(closed.updates + closed.reloads, 0);

    // Hyper-Drive: no status boxes, and at most one update per 50 ms.
    order.clear();
    g.autoplay.AutoRollActive = g.autoplay.HyperDriveActive = kOn;
    fp.clock.now = 100000;
    // The calls fall at 0, 10 and so on up to 90 ms. Those at 0 and 50 go through; the ones from
    // 60 to 90 are held back and leave an update pending.
    for (int i = 0; i < 10; ++i) { UpdateOpenScreens(); fp.clock.now += 10; }
    EXPECT_EQ(summary.updates, 2 + 2);  // 2 before, then at 0 ms and 50 ms
    EXPECT_TRUE(ScreenUpdatePending());
    FlushScreenUpdates();  // still running: held back
    EXPECT_EQ(summary.updates, 4);
    g.autoplay.AutoRollActive = g.autoplay.HyperDriveActive = kOff;
    // However many calls were held back, they are made up for by a single update.
    FlushScreenUpdates();  // the one after the run
    EXPECT_EQ(summary.updates, 5);
    EXPECT_FALSE(ScreenUpdatePending());

    // The screens are locals of this test, so no pointer to them may stay behind in the registry.
    for (auto id : {ScreenId::Summary, ScreenId::HotKeys, ScreenId::StatusBoxes, ScreenId::Hands})
        RegisterScreen(id, nullptr);
}

TEST(FormColors, Accents) {
    SetDefaultSettings();
    // Accent and text are chosen separately: white and dark blue share an accent but differ in
    // text, while the first and last colours share their text but not their accent.
    struct { Color c; Color accent; Color text; } cases[] = {
        {RGB(200, 100, 50), RGB(255, 158, 0), RGB(255, 255, 255)},
        {RGB(255, 255, 255), RGB(230, 0, 0), RGB(0, 0, 0)},
        {RGB(0, 0, 128), RGB(230, 0, 0), RGB(255, 255, 255)},
    };
    for (const auto& c : cases) {
        // Colour 43 feeds the first form background, as colour 44 feeds the second in the refresh
        // test.
        g.table.TableColors[43] = c.c;
        RefreshAllScreens();
        EXPECT_EQ(g.table.FormsBg1AccentColor, c.accent);
        EXPECT_EQ(g.table.FormsBg1TextColor, c.text);
    }
}

}  // namespace

namespace {

struct BetCommandsTest : testing::Test {
    FakePorts fp;
    void SetUp() override {
        SetDefaultSettings();
        g.players.PlayerNames[3] = "Ann";
        g.players.PlayerCount = 1;
        g.players.Bettor = 3;
    }
    // Amounts and states lie in flat arrays indexed by bet and seat. Both helpers return
    // references for seat 3, the bettor chosen in the set-up, so a test can write through them.
    Money& Bet(int bet) { return g.bets.BetAmount[size_t(BS(bet, 3))]; }
    int32_t& State(int bet) { return g.bets.BetWorkingState[size_t(BS(bet, 3))]; }
};

TEST_F(BetCommandsTest, RemoveTargets) {
    // Areas 0, 996 and 998 hold no bet and give 0. Area 15 falls back to 9 as long as 15 has no
    // amount, and 47 leads to 46.
    struct { int area; int target; } cases[] = {
        {0, 0}, {996, 0}, {998, 0}, {15, 9}, {47, 46}, {33, 33}, {91, 91}, {102, 102},
    };
    for (const auto& c : cases) EXPECT_EQ(RemoveTargetOf(c.area), c.target) << c.area;
    Bet(15) = 10;
    EXPECT_EQ(RemoveTargetOf(15), 15);  // odds with an amount stay themselves
    // An entry in the bettor's stack slot redirects area 102 to the bet stored there, here 117.
    g.players.CheckStackSlots[2][3] = 117;
    EXPECT_EQ(RemoveTargetOf(102), 117);
    EXPECT_EQ(BuyTargetOf(47), 46);
    EXPECT_EQ(BuyTargetOf(996), 0);
}

TEST_F(BetCommandsTest, CallAllBetsOffLeavesTheFlatBets) {
    // The first four must keep working when all bets are called off; 33 and 49 are switched off,
    // and 52 starts from a call of its own.
    for (int bet : {43, 46, 21, 9, 33, 49, 52}) Bet(bet) = 5;
    State(52) = 2;  // called ON: back to its default
    CallAllBets(false);
    for (int bet : {43, 46, 21, 9}) EXPECT_NE(State(bet), -1) << bet;
    EXPECT_EQ(State(33), -1);
    EXPECT_EQ(State(49), -1);
    // The default itself may be 0 or 1, so either is accepted; what matters is that the 2 is gone.
    EXPECT_TRUE(State(52) == 0 || State(52) == 1) << State(52);
    EXPECT_EQ(g.files.GameModified, kOn);
    // Calling the bets on again lifts the -1 but does not force them to 2.
    CallAllBets(true);
    EXPECT_NE(State(33), -1);
    EXPECT_NE(State(33), 2);  // back to its default
}

}  // namespace
