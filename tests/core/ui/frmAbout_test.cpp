/*
 * Tests the About box at two levels: the arithmetic that turns a click on the die into a new timer
 * interval and direction, called directly without a window, and the real dialog with its labels,
 * spinning die and error shortcut. The window tests first restore the default settings in the
 * shared global state g. The shortcut shows g.core.LastErrorText, so its test relies on that text
 * being empty at the start.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "core/ui/frmAbout.h"
#include "support/WaitFor.h"

namespace {

TEST(AboutBox, DieClicks) {
    struct Step { double x, y; int interval, direction; };
    // From the start (80 ms, +1): right half speeds up to 30 ms at most.
    int interval = 80, direction = 1;
    // Each click takes off 30 ms: 80, 50, 20. The limit shows only at the next click, which lifts
    // 20 to 30, where it stays.
    for (const Step& s : {Step{60, 40, 50, 1}, Step{60, 40, 20, 1}, Step{60, 40, 30, 1}, Step{60, 40, 30, 1}}) {
        frmAbout::DieClicked(s.x, s.y, interval, direction);
        EXPECT_EQ(interval, s.interval);
        EXPECT_EQ(direction, s.direction);
    }
    // Left half: slows down, turns round at 100 ms or more, then speeds up.
    interval = 80, direction = 1;
    // 80 grows to 110; the next click finds 100 or more, so it flips the direction and leaves 110
    // alone. With direction -1 the same half then takes off 30 ms a click: 80, 50, 20, and back to
    // 30.
    for (const Step& s : {Step{40, 40, 110, 1}, Step{40, 40, 110, -1}, Step{40, 40, 80, -1}, Step{40, 40, 50, -1},
                          Step{40, 40, 20, -1}, Step{40, 40, 30, -1}, Step{53.5, 40, 30, -1}}) {
        frmAbout::DieClicked(s.x, s.y, interval, direction);
        EXPECT_EQ(interval, s.interval);
        EXPECT_EQ(direction, s.direction);
    }
    // Outside the die: nothing.
    for (const Step& s : {Step{40, 19, 0, 0}, Step{40, 62, 0, 0}, Step{31, 40, 0, 0}, Step{74, 40, 0, 0}}) {
        // The zeros in these steps are not compared: the values must still be the 30 and -1 the
        // loop above ended with.
        frmAbout::DieClicked(s.x, s.y, interval, direction);
        EXPECT_EQ(interval, 30);
        EXPECT_EQ(direction, -1);
    }
}

struct AboutBoxTest : testing::Test {
    void SetUp() override {
        SetDefaultSettings();
        g.core.SnapMouse = kOff;
    }
};

TEST_F(AboutBoxTest, ShowsVersionAndSpins) {
    frmAbout about(nullptr);
    EXPECT_EQ(about.windowTitle(), "About Rollwise");
    EXPECT_EQ(about.lblVersion->text(), "Zyn version 2.0f");
    EXPECT_EQ(about.lblTM->x(), about.imgRollwise->x() + about.imgRollwise->width());
    about.show();
    EXPECT_TRUE(WaitFor([&] { return about.frame() != 0; }));  // spinning
    EXPECT_TRUE(about.TimerAbout.isActive());
    EXPECT_EQ(about.TimerAbout.interval(), 80);
    if (const char* dir = std::getenv("ROLLWISE_SHOTS")) about.grab().save(QString(dir) + "/frmAbout.png");
    QTest::keyClick(&about, Qt::Key_Return);
    EXPECT_FALSE(about.isVisible());
    EXPECT_FALSE(about.TimerAbout.isActive());
}

// Counts the "Last Error" boxes that open, closing each.
int LastErrorBoxesAfter(frmAbout& about, Qt::KeyboardModifiers mods) {
    int seen = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                EXPECT_EQ(box->windowTitle(), "Last Error");
                EXPECT_EQ(box->text(), "Overflow, Error #6 occurred at: Sub Main");
                ++seen;
                // Accepting hides the box, so the next poll does not count it again.
                box->accept();
            }
    });
    poll.start(10);
    QTest::keyClick(&about, Qt::Key_E, mods);  // the box, when one opens, is modal: the poll closes it
    QCoreApplication::processEvents();
    return seen;
}

TEST_F(AboutBoxTest, CtrlAltEShowsTheLastError) {
    frmAbout about(nullptr);
    about.show();
    EXPECT_EQ(LastErrorBoxesAfter(about, Qt::ControlModifier | Qt::AltModifier), 0);  // no error yet
    g.core.LastErrorText = "Overflow, Error #6 occurred at: Sub Main";
    // Shift is added with an error already recorded, so 0 here shows that an extra modifier blocks
    // the shortcut.
    EXPECT_EQ(LastErrorBoxesAfter(about, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier), 0);
    EXPECT_EQ(LastErrorBoxesAfter(about, Qt::ControlModifier | Qt::AltModifier), 1);
}

}  // namespace
