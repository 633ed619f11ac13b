/*
 * Checks the table of bet advantages: its scrolling, its column titles, its two menu commands and
 * its painting. The settings live in g and not in the tab. A scroll or a menu command writes them
 * there at once, while a change made directly in g shows only after LoadSettings. SetUp restores
 * the defaults, so each test starts from the same switches.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "stats/ui/AdvantageTab.h"

namespace {

class AdvantageTabTest : public ::testing::Test {
protected:
    void SetUp() override { SetDefaultSettings(); }
};

TEST_F(AdvantageTabTest, ScrollsFromLay4ToFire) {
    AdvantageTab tab;
    tab.resize(640, 420);
    QScrollBar* bar = tab.ScrollBar();
    EXPECT_EQ(tab.TopRow(), 1);
    bar->setValue(bar->maximum());
    // The table has 91 rows, and the bar's maximum must be the position that shows the last of
    // them as the bottom row.
    EXPECT_EQ(tab.BottomRow(), 91);
    EXPECT_EQ(g.config.AdvantageScroll, bar->maximum());
    bar->setValue(bar->minimum());
    EXPECT_EQ(tab.TopRow(), 1);
    EXPECT_GT(tab.VisibleRows(), 10);
}

// On its page of the configuration window (577 x 377 pixels) the table keeps
// its scroll bar on the page, and bar and wheel both reach every row.
TEST_F(AdvantageTabTest, EveryRowIsReachableByBarAndWheelOnItsPage) {
    AdvantageTab tab;
    tab.resize(577, 377);
    tab.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tab));
    QScrollBar* bar = tab.ScrollBar();
    EXPECT_TRUE(tab.rect().contains(bar->geometry())) << bar->geometry().right();
    // One wheel notch is 120 units; a negative delta moves down the table. The event goes straight
    // to the tab, so the mouse pointer's place has no effect.
    auto wheel = [&](int delta) {
        const QPointF at(100, 100);
        QWheelEvent e(at, tab.mapToGlobal(at), {}, {0, delta}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&tab, &e);
    };
    // The limit of 100 notches ends the loop when the wheel cannot reach the last row, so the test
    // fails instead of hanging.
    for (int i = 0; i < 100 && tab.BottomRow() < 91; ++i) wheel(-120);
    EXPECT_EQ(tab.BottomRow(), 91);
    for (int i = 0; i < 100 && tab.TopRow() > 1; ++i) wheel(120);
    EXPECT_EQ(tab.TopRow(), 1);
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 5));  // the down arrow
    EXPECT_EQ(tab.TopRow(), 2);
}

TEST_F(AdvantageTabTest, SavedScrollPositionComesBack) {
    for (int saved : {0, 40}) {
        g.config.AdvantageScroll = saved;
        AdvantageTab tab;
        tab.resize(640, 420);
        tab.LoadSettings();
        // The bar's value is the number of the top row: a saved 40 puts row 40 on top. A saved 0
        // lies before the first row and gives row 1.
        EXPECT_EQ(tab.TopRow(), saved == 0 ? 1 : saved) << saved;
    }
}

TEST_F(AdvantageTabTest, MenuCommandsSwitchTheSettingsAndTitles) {
    AdvantageTab tab;
    tab.resize(640, 420);
    const char* percent[] = {"Bet", "EV/Roll", "StDev/Roll", "EV/Dec", "StDev/Dec", "EV/Hour"};
    const char* pace[] = {"Bet", "Rolls/Dec", "Decs/Roll", "Decs/Hour", "Decs/Min", "Time/Dec"};
    EXPECT_EQ(tab.ShowMiscDataAction()->text(), "Show misc. roll, dec, and time data");
    for (int c = 0; c <= 5; ++c) EXPECT_EQ(tab.Title(c)->text(), percent[c]);
    EXPECT_FALSE(tab.Title(6)->isHidden());

    tab.ShowMiscDataAction()->trigger();
    EXPECT_EQ(g.stats.ShowMiscData, kOn);
    for (int c = 0; c <= 5; ++c) EXPECT_EQ(tab.Title(c)->text(), pace[c]);
    // The pace data fill six columns only, so the seventh title has to go and come back with the
    // percentages.
    EXPECT_TRUE(tab.Title(6)->isHidden());
    tab.ShowMiscDataAction()->trigger();
    EXPECT_EQ(g.stats.ShowMiscData, kOff);
    EXPECT_FALSE(tab.Title(6)->isHidden());

    EXPECT_EQ(tab.IncludeZeroOutcomesAction()->text(), "Count &zero outcomes as decisions");
    tab.IncludeZeroOutcomesAction()->trigger();
    EXPECT_EQ(g.stats.IncludeZeroOutcomes, kOn);
    tab.IncludeZeroOutcomesAction()->trigger();
    EXPECT_EQ(g.stats.IncludeZeroOutcomes, kOff);

    // The settings of a loaded game set the marks.
    g.stats.ShowMiscData = kOn;
    g.stats.IncludeZeroOutcomes = kOn;
    // Loading must set the check marks as well as the titles, otherwise the next trigger would
    // start from the wrong state.
    tab.LoadSettings();
    EXPECT_TRUE(tab.ShowMiscDataAction()->isChecked());
    EXPECT_TRUE(tab.IncludeZeroOutcomesAction()->isChecked());
    EXPECT_EQ(tab.Title(1)->text(), "Rolls/Dec");
}

TEST_F(AdvantageTabTest, PaintsEveryRow) {
    AdvantageTab tab;
    tab.resize(640, 420);
    for (Flag misc : {kOff, kOn}) {
        g.stats.ShowMiscData = misc;
        tab.LoadSettings();
        QImage image(tab.size(), QImage::Format_RGB32);
        // Renders into an image, so no window has to be on the screen; both sets of columns go
        // through the paint code.
        tab.render(&image);
        // The name cell of the top row is pure blue.
        const QPoint nameCell(tab.Title(0)->x() + 2, tab.ScrollBar()->y() + 1);
        EXPECT_EQ(QColor(image.pixel(nameCell)), QColor(0, 0, 255));
    }
}

}  // namespace
