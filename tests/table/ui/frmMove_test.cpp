/*
 * Drives a small pad window by key events and button clicks, and reads the outcome from the global
 * settings and from what its callbacks record. The fixture sets the picture port, the default
 * settings and the table size before it builds the pad, since the buttons act on that shared
 * state.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QToolButton>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "table/Pictures.h"
#include "table/TableView.h"
#include "table/ui/WindowPictures.h"
#include "table/ui/frmMove.h"

namespace {

struct TablePad : ::testing::Test {
    WindowPictures pics;
    bool moveChecked = false;
    int autoSizeUnchecks = 0;
    std::vector<int> keys;
    // TearDown closes whatever this points to, so a test that closes the pad itself has to store a
    // new one here.
    frmMove* pad = nullptr;
    void SetUp() override {
        SetPicturePort(&pics);
        SetDefaultSettings();
        pics.ResizeTable(1200, 700);
        AutoSizeTable({1200, 700, 135, 62});
        pad = new frmMove(
            nullptr, [this](int& k, int) { keys.push_back(k); }, [this](bool on) { moveChecked = on; },
            [this] { ++autoSizeUnchecks; });
        pad->show();
    }
    void TearDown() override {
        pad->close();
        // The port was given the address of pics, so it is cleared before that member is
        // destroyed.
        SetPicturePort(nullptr);
    }
};

// The pad hands its keys to the table with their modifiers: Shift+digit
// (which the keyboard sends as the shifted character) saves a view as
// Ctrl+digit recalls one.
TEST_F(TablePad, KeysReachTheTableWithTheirModifiers) {
    // In shift, 0 means no modifier, 1 Shift and 2 Ctrl. Shift with "(" must arrive as '9' with 1,
    // not as the code of the bracket.
    struct { Qt::Key key; Qt::KeyboardModifiers mods; QString text; int vk, shift; } cases[] = {
        {Qt::Key_Exclam, Qt::ShiftModifier, "!", '1', 1},
        {Qt::Key_ParenLeft, Qt::ShiftModifier, "(", '9', 1},
        {Qt::Key_3, Qt::ControlModifier, "", '3', 2},
        {Qt::Key_4, Qt::NoModifier, "4", '4', 0},
    };
    std::vector<int> shifts;
    auto* pad2 = new frmMove(
        nullptr, [&](int& k, int shift) { keys.push_back(k), shifts.push_back(shift); }, nullptr, nullptr);
    for (const auto& c : cases) {
        keys.clear(), shifts.clear();
        QKeyEvent e(QEvent::KeyPress, c.key, c.mods, c.text);
        QApplication::sendEvent(pad2, &e);
        // Stops here on an empty list, so that index 0 below is valid.
        ASSERT_EQ(keys.size(), 1u) << c.text.toStdString();
        EXPECT_EQ(keys[0], c.vk);
        EXPECT_EQ(shifts[0], c.shift);
    }
    pad2->close();
}

}  // namespace

TEST_F(TablePad, OpensWithItsNineButtons) {
    EXPECT_EQ(pad->windowTitle(), "Table");
    EXPECT_TRUE(moveChecked);
    EXPECT_EQ(g.table.MoveWindowOpen, kOn);
    for (const char* name : {"cmdZoomIn", "cmdMoveUp", "cmdZoomOut", "cmdMoveLeft", "cmdCenter", "cmdMoveRight",
                             "cmdRotateCCW", "cmdMoveDown", "cmdRotateCW"})
        EXPECT_NE(pad->findChild<QToolButton*>(name), nullptr) << name;
    pad->close();
    EXPECT_FALSE(moveChecked);
    EXPECT_EQ(g.table.MoveWindowOpen, kOff);
    pad = new frmMove(nullptr, nullptr, nullptr, nullptr);  // for TearDown
}

TEST_F(TablePad, ButtonsRunTheViewCommands) {
    const int x0 = g.table.ViewOriginX;
    pad->findChild<QToolButton*>("cmdMoveLeft")->click();
    EXPECT_EQ(g.table.ViewOriginX, x0 + 50);
    EXPECT_EQ(g.table.AutoSizeChecked, kOff);
    EXPECT_EQ(autoSizeUnchecks, 1);
    EXPECT_EQ(g.files.GameModified, kOn);
    // The 3 brings the angle to 180; the 1 then turns it the other way, from 180 to 90.
    pad->Click("cmdRotateCCW", 3);
    EXPECT_EQ(g.table.ViewAngle, 180);
    pad->Click("cmdRotateCW", 1);
    EXPECT_EQ(g.table.ViewAngle, 90);
    pad->Click("cmdZoomIn", 3);
    EXPECT_EQ(g.table.ViewWidth, 5000);
    // The clicks above set this flag, so it is cleared first; if it stays off, the zoom at width
    // 5000 changed nothing.
    g.files.GameModified = kOff;
    pad->Click("cmdZoomIn", 0);             // at the limit a plain click does nothing more
    EXPECT_EQ(g.files.GameModified, kOff);
    pad->Click("cmdCenter", 3);
    EXPECT_EQ(g.table.ViewAngle, 0);
}
