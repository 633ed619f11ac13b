#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "files/GameFile.h"
#include "support/FakePorts.h"
#include "support/TempAppFolder.h"
#include "table/ui/frmCrapTable.h"

namespace {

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
    g.players.PlayerNames[2] = "Ann";
    g.players.PlayerCount = 1;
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
