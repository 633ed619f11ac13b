/*
 * Checks the row of player status boxes: where they stand, their colours, what mouse presses and
 * drags do to them, and how a long name is shortened. A fixture seats two players in the global
 * state and shows their boxes in a 1000 by 700 window. The tests then act on the box set and read
 * results from the widgets, the global state and two counters raised by the host's callbacks.
 */
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "table/StatusBoxContent.h"
#include "table/ui/StatusBoxSet.h"

namespace {

struct StatusBoxWindows : ::testing::Test {
    QWidget window;
    int cleared = 0, menus = 0;
    // Declared after the window so that it is destroyed before the window it was given.
    std::unique_ptr<StatusBoxSet> set;
    void SetUp() override {
        SetDefaultSettings();
        window.resize(1000, 700);
        StatusBoxHost host;
        host.placementCleared = [this] { ++cleared; };
        host.playersMenu = [this](QPoint) { ++menus; };
        set = std::make_unique<StatusBoxSet>(&window, host);
        window.show();
        for (int s : {2, 6}) {
            g.players.PlayerNames[size_t(s)] = s == 2 ? "Ann" : "Bo";
            g.players.Bankroll[size_t(s)] = 500;
            g.players.InvestedBankroll[size_t(s)] = 500;
        }
        g.players.PlayerCount = 2;
        g.players.Bettor = 2;
        g.players.Shooter = 6;
        set->ShowStatusBox(2);
        set->ShowStatusBox(6);
    }
    QColor PixelOf(int seat, int x, int y) { return set->Box(seat)->grab().toImage().pixelColor(x, y); }
};

}  // namespace

TEST_F(StatusBoxWindows, BoxesStandAlongTheBottomInTheirColours) {
    EXPECT_TRUE(set->Box(2)->isVisible());
    EXPECT_FALSE(set->Box(3)->isVisible());
    EXPECT_EQ(set->Box(2)->y(), 700 - 62);
    // Seats 3 to 5 are empty and take no room: seat 6 stands one 134-pixel step right of seat 2.
    EXPECT_EQ(set->Box(6)->x(), set->Box(2)->x() + 134);
    EXPECT_EQ(PixelOf(2, 128, 55), QColor(255, 255, 32));  // the bettor's box
    EXPECT_EQ(PixelOf(6, 128, 55), QColor(96, 255, 255));
    EXPECT_EQ(PixelOf(2, 5, 5), QColor(204, 204, 0));     // its name bar
}

TEST_F(StatusBoxWindows, PressSelectsAndDragPlacesFreely) {
    QTest::mouseClick(set->Box(6), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(g.players.Bettor, 6);
    EXPECT_EQ(g.table.StatusBoxPlacement, 95);   // a press without a move keeps the placement
    EXPECT_EQ(cleared, 0);
    const QPoint from = set->Box(6)->mapToGlobal(QPoint(10, 10));
    // The press takes a point within the box and a global one, while drag and release take global
    // points only.
    set->Press(6, Qt::LeftButton, QPoint(10, 10), from);
    set->Drag(6, from + QPoint(30, 0));
    set->Release(6, from + QPoint(30, 0));
    EXPECT_EQ(g.table.StatusBoxPlacement, 0);
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(int(g.table.StatusBoxLeft[6]), set->Box(6)->x());
    // Seat 6 is still the bettor here, so this shows that a right press selects its box as well as
    // asking for the menu.
    set->Press(2, Qt::RightButton, QPoint(5, 5), set->Box(2)->mapToGlobal(QPoint(5, 5)));
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(g.players.Bettor, 2);
}

// A name too long for its bar shows its start, ended by an ellipsis, inside
// the box's frame; a name that fits shows whole.
TEST_F(StatusBoxWindows, ALongNameShowsItsStartWithinTheBar) {
    // Eight copies of 21 characters make 168, cut to exactly 150.
    std::string name;
    while (name.size() < 150) name += "Bartholomew Longname ";
    name.resize(150);
    g.players.PlayerNames[2] = name;
    for (int size = 1; size <= 3; ++size) {
        g.table.StatusBoxSize = size;
        set->ArrangeStatusBoxes();
        const StatusBox* box = set->Box(2);
        const QString shown = box->NameShown();
        SCOPED_TRACE(shown.toStdString());
        EXPECT_TRUE(shown.startsWith("Bartholomew"));
        EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
        EXPECT_LT(shown.size(), 60) << "a part the box can hold";
        EXPECT_EQ(set->Box(6)->NameShown(), "Bo");
    }
}
