#include <gtest/gtest.h>

#include <QMainWindow>
#include <QTest>
#include <string>

#include "platform/ToolWindows.h"
#include "platform/WindowHelpers.h"
#include "program/Defaults.h"
#include "state/Globals.h"

namespace {

// A tool window that records which of the life-cycle hooks ran, in order.
struct Probe : ToolWindow<QMainWindow> {
    float left = 0, top = 0, width = 0, height = 0;
    Flag open = kOff;
    std::string steps;
    bool refuseClose = false;

    Probe() : ToolWindow({{&left, &top, &width, &height}, &open}) {}

    void Form_Deactivate() override {
        steps += "deactivate(" + std::string(open == kOn ? "open" : "closed") + ") ";
        ToolWindow::Form_Deactivate();
    }
    void PlaceStored() override { steps += "place "; }
    bool Form_QueryUnload() override { return !refuseClose; }
    void Form_Unload() override { steps += "unload(" + std::string(open == kOn ? "open" : "closed") + ") "; }
    void Reopened() override {
        steps += "reload ";
        ToolWindow::Reopened();
    }
};

struct ToolWindowLifeCycle : testing::Test {
    Probe w;
    QMainWindow other;
    void SetUp() override {
        SetDefaultSettings();
        w.resize(300, 200);
        w.move(120, 90);
        MarkWindowOpen(w.open);
        w.show();
        other.move(600, 400);
        other.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
        Activate(w);
        w.steps.clear();
        g.files.GameModified = kOff;
    }
    static void Activate(QWidget& window) {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    bool PlaceIsStored() const {
        const TwipsRect now = WindowPlaceTwips(&w);
        return w.left == float(now.left) && w.top == float(now.top) && w.width == float(now.width) &&
               w.height == float(now.height);
    }
};

// Losing activation runs the deactivate step, which stores a place that was
// lost and marks the game modified for it; gaining it back does not.
TEST_F(ToolWindowLifeCycle, LosingActivationStoresThePlace) {
    w.left = w.top = -1;
    Activate(other);
    EXPECT_EQ(w.steps, "deactivate(open) place ");
    EXPECT_TRUE(PlaceIsStored());
    EXPECT_EQ(g.files.GameModified, kOn);

    w.steps.clear();
    g.files.GameModified = kOff;
    Activate(w);
    Activate(other);
    EXPECT_EQ(w.steps, "deactivate(open) place ");
    EXPECT_EQ(g.files.GameModified, kOff) << "an unchanged place marks nothing";
}

// A move is kept at once; while minimised the deactivate step stores nothing.
TEST_F(ToolWindowLifeCycle, MovesAreKeptAndMinimisedLeavesThePlace) {
    w.move(150, 110);
    QTest::qWait(10);
    EXPECT_TRUE(PlaceIsStored());
    w.showMinimized();
    QTest::qWait(10);
    w.left = -1;
    Activate(other);
    EXPECT_EQ(w.left, -1);
    EXPECT_EQ(w.steps.find("place"), std::string::npos);
}

// Closing runs the deactivate step once, then the window's own unload steps
// with its open flag still set, then clears the flag and marks the game
// modified; the hiding that follows runs nothing more.
TEST_F(ToolWindowLifeCycle, ClosingDeactivatesOnceThenUnloads) {
    w.left = -1;
    ASSERT_TRUE(w.close());
    QTest::qWait(10);
    EXPECT_EQ(w.steps, "deactivate(open) place unload(open) ");
    EXPECT_TRUE(PlaceIsStored());
    EXPECT_EQ(w.open, kOff);
    EXPECT_EQ(g.files.GameModified, kOn);
    Activate(other);
    EXPECT_EQ(w.steps, "deactivate(open) place unload(open) ");
}

// A window kept after closing and shown again loads again, once, and is
// open; showing it again from minimised or shown is no new load.
TEST_F(ToolWindowLifeCycle, ShowingAClosedWindowAgainLoadsItAgain) {
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(w.close());
        w.steps.clear();
        g.files.GameModified = kOff;
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        EXPECT_EQ(w.steps, "reload ");
        EXPECT_EQ(w.open, kOn);
        EXPECT_EQ(g.files.GameModified, kOn);
    }
    w.steps.clear();
    w.showMinimized();
    QTest::qWait(10);
    w.showNormal();
    w.show();
    QTest::qWait(10);
    EXPECT_EQ(w.steps.find("reload"), std::string::npos);
}

// A refused close keeps the window open and runs none of the closing steps.
TEST_F(ToolWindowLifeCycle, RefusedCloseKeepsTheWindow) {
    w.refuseClose = true;
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.open, kOn);
    EXPECT_EQ(w.steps, "");
    EXPECT_EQ(g.files.GameModified, kOff);
}

// Released while shown, a window is no longer open; released after it was
// closed, it leaves the flag to the window of its kind opened since.
TEST(ToolWindowRelease, ClearsTheOpenFlagOnlyOfAWindowStillShown) {
    SetDefaultSettings();
    struct Kind : ToolWindow<QMainWindow> {
        float place[4] = {};
        explicit Kind(Flag* open) : ToolWindow({{&place[0], &place[1], &place[2], &place[3]}, open}) {}
    };
    Flag open = kOff;
    auto* first = new Kind(&open);
    MarkWindowOpen(open);
    first->show();
    first->close();
    EXPECT_EQ(open, kOff);
    auto* second = new Kind(&open);
    MarkWindowOpen(open);
    second->show();
    delete first;
    EXPECT_EQ(open, kOn) << "the closed window's release leaves the newer window open";
    delete second;
    EXPECT_EQ(open, kOff) << "the shown window's release clears it";
}

}  // namespace
