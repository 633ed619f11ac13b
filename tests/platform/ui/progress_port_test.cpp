/*
 * Checks a progress port through the dialog it puts up. Work is bracketed by Begin and End, with
 * Step reporting the amount done and returning false once the user cancels. The tests cover nested
 * work, timers held back during work, and boxes left over after it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>

#include "platform/QtPorts.h"
#include "support/ProgressBoxes.h"
#include "support/WaitFor.h"

namespace {

TEST(QtProgressPort, LongWorkShowsACancellableDialogThatClosesAtTheEnd) {
    QtProgressPort progress;
    progress.Begin("Find", "Searching the events log ...", 1000000);
    QProgressDialog* dialog = OpenProgressDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Find");
    EXPECT_EQ(dialog->minimumDuration(), 500);
    EXPECT_TRUE(progress.Step(1000));
    // Work begun inside the work shares its dialog.
    progress.Begin("Events Log", "Building the index ...", 10);
    EXPECT_TRUE(progress.Step(5));
    progress.End();
    dialog->cancel();
    EXPECT_FALSE(progress.Step(2000)) << "the user cancelled";
    // The second End matches the outer Begin; the first closed just the nested work.
    progress.End();
    // Deferred deletions wait for an event loop, which this test does not run, so they are
    // delivered here before looking for the dialog.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(OpenProgressDialog(), nullptr);
}

TEST(QtProgressPort, TheProgramsTimersWaitWhileTheWorkRuns) {
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    // A zero interval makes the timer due on every pass, so 20 passes without a tick show it is
    // held.
    timer.start(0);
    QtProgressPort progress;
    progress.Begin("Sessions Log", "Working out the figures ...", 10);
    for (int k = 0; k < 20; ++k) QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 0) << "no roll or refresh runs inside the work";
    progress.End();
    for (int k = 0; k < 20 && ticks == 0; ++k) QCoreApplication::processEvents();
    EXPECT_GT(ticks, 0);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(QtProgressPort, NoBoxIsUpOnceTheWorkHasEnded) {
    QtProgressPort progress;
    const struct { const char* work; int64_t total; bool showsBox; } cases[] = {
        {"no work at all (an empty log)", 0, false},
        {"work that ends before the box is due", 100, false},
        {"work long enough to show the box", 100, true},
    };
    for (const auto& c : cases) {
        bool shownWhileRunning = false;
        EXPECT_FALSE(ProgressBoxUpAfterwards([&] {
            progress.Begin("Sessions Log", "Working out the figures of the sessions log ...", c.total);
            // With a total of 0, Begin is followed directly by End.
            if (c.total > 0) {
                if (c.showsBox) WaitFor(ProgressBoxShown);
                else QTest::qWait(20);
                EXPECT_TRUE(progress.Step(c.total / 2));
                shownWhileRunning = ProgressBoxShown();
            }
            progress.End();
        })) << c.work;
        EXPECT_EQ(shownWhileRunning, c.showsBox) << c.work;
        EXPECT_EQ(OpenProgressDialog(), nullptr) << c.work;
    }
}

}  // namespace
