#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "commands/GameFile.h"
#include "support/FakePorts.h"
#include "support/TempAppFolder.h"
#include "platform/ToolWindows.h"
#include "platform/WindowHelpers.h"
#include "table/ui/frmCrapTable.h"

namespace {

// A table with one player, so that every window has someone to show.
void SeatOnePlayer() {
    g.players.PlayerNames[2] = "Ann";
    g.players.PlayerCount = 1;
}

QWidget* Shown(GameWindow w) {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == GameWindowName(w) && top->isVisible()) return top;
    return nullptr;
}

// The windows a default game file lists open come back through the table
// window, each one of them, and those it lists closed are closed.
TEST(RestoreWindowsTest, TheDefaultGameReopensEveryWindowAndClosesTheOthers) {
    FakePorts fp;
    SetDefaultSettings();
    TempAppFolder folder("restore-windows");
    SeatOnePlayer();
    frmCrapTable table;
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    for (bool open : {true, false}) {
        SCOPED_TRACE(open ? "open" : "closed");
        g.files.WindowsToRestore = kOn;
        g.files.RestoreWindowOpen.fill(ToFlag(open));
        RestoreGameWindows();
        QApplication::processEvents();
        EXPECT_FALSE(g.files.WindowsToRestore);
        for (int i = 0; i < kGameWindows; ++i) {
            const GameWindow w = GameWindow(i);
            EXPECT_EQ(WindowOpenFlag(w), ToFlag(open)) << GameWindowName(w);
            EXPECT_EQ(Shown(w) != nullptr, open) << GameWindowName(w);
        }
    }
    EXPECT_EQ(g.core.LastErrorText.find("reopened"), std::string::npos) << g.core.LastErrorText;
}

}  // namespace

// Whatever moves or sizes a tool window (the window manager's keyboard move
// or tiling as much as a drag), its place at exit is the one the game keeps.
TEST(RestoreWindowsTest, AWindowsPlaceAtExitIsTheOneKept) {
    FakePorts fp;
    SetDefaultSettings();
    TempAppFolder folder("window-places");
    frmCrapTable table;
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    g.files.WindowsToRestore = kOn;
    g.files.RestoreWindowOpen.fill(kOff);
    g.files.RestoreWindowOpen[size_t(GameWindow::RollTotals)] = kOn;
    g.files.RestoreWindowOpen[size_t(GameWindow::CheckStacks)] = kOn;
    RestoreGameWindows();
    QApplication::processEvents();
    for (GameWindow w : {GameWindow::RollTotals, GameWindow::CheckStacks}) {
        QWidget* shown = Shown(w);
        ASSERT_NE(shown, nullptr) << GameWindowName(w);
        shown->move(shown->pos() + QPoint(37, 23));  // not through the window's own handlers
        shown->resize(shown->size() + QSize(40, 30));
        QApplication::processEvents();
    }
    const TwipsRect totals = WindowPlaceTwips(Shown(GameWindow::RollTotals));
    const TwipsRect stacks = WindowPlaceTwips(Shown(GameWindow::CheckStacks));
    g.stats.RollTotalsWindowLeft = 0;  // as if no move had been seen
    StoreToolWindowPlaces();
    EXPECT_FLOAT_EQ(g.stats.RollTotalsWindowLeft, float(totals.left));
    EXPECT_FLOAT_EQ(g.stats.RollTotalsWindowWidth, float(totals.width));
    EXPECT_FLOAT_EQ(g.players.CheckStacksWindowTop, float(stacks.top));
    EXPECT_FLOAT_EQ(g.players.CheckStacksWindowHeight, float(stacks.height));
    for (GameWindow w : {GameWindow::RollTotals, GameWindow::CheckStacks}) Shown(w)->close();
}

namespace {

// However often a window was closed and opened again during the session,
// the game written at exit lists it open when it was open at exit and
// closed when it was closed, for every window the game file keeps.
TEST(RestoreWindowsTest, AWindowClosedAndOpenedAgainIsKeptAsItStoodAtExit) {
    FakePorts fp;
    SetDefaultSettings();
    TempAppFolder folder("reopened-windows");
    SeatOnePlayer();
    std::array<bool, kGameWindows> openAtExit{};
    {
        frmCrapTable table;
        table.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
        for (int i = 0; i < kGameWindows; ++i) {
            const GameWindow w = GameWindow(i);
            SCOPED_TRACE(GameWindowName(w));
            openAtExit[size_t(i)] = i % 4 != 3;  // a few are closed again at the end
            for (int round = 0; round < 3; ++round) {
                GameFileWindows().RestoreWindow(w, true);  // through the window's menu item
                QApplication::processEvents();
                QWidget* shown = Shown(w);
                ASSERT_NE(shown, nullptr) << "round " << round;
                EXPECT_EQ(WindowOpenFlag(w), kOn) << "round " << round;
                if (round < 2 || !openAtExit[size_t(i)]) {
                    shown->close();
                    QApplication::processEvents();
                    EXPECT_EQ(WindowOpenFlag(w), kOff) << "round " << round;
                }
            }
        }
        QApplication::processEvents();
        table.close();  // writes the default game file
        QApplication::processEvents();
        ASSERT_FALSE(table.isVisible());
    }
    SetDefaultSettings();
    g.core.AppFolder = folder.dir.string() + "/";
    ASSERT_EQ(OpenGame(g.core.AppFolder + "default.crp"), -1);
    for (int i = 0; i < kGameWindows; ++i)
        EXPECT_EQ(g.files.RestoreWindowOpen[size_t(i)], ToFlag(openAtExit[size_t(i)])) << GameWindowName(GameWindow(i));
}

}  // namespace
