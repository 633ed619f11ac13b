#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressDialog>
#include <QTimer>

#include "platform/QtPorts.h"

namespace {

QProgressDialog* OpenDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QProgressDialog*>(w)) return d;
    return nullptr;
}

TEST(QtProgressPort, LongWorkShowsACancellableDialogThatClosesAtTheEnd) {
    QtProgressPort progress;
    progress.Begin("Find", "Searching the events log ...", 1000000);
    QProgressDialog* dialog = OpenDialog();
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
    progress.End();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(OpenDialog(), nullptr);
}

TEST(QtProgressPort, TheProgramsTimersWaitWhileTheWorkRuns) {
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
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

}  // namespace
