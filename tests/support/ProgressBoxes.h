// The progress boxes of long work, as a user sees them.
#pragma once
#include <functional>

#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

inline QProgressDialog* OpenProgressDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QProgressDialog*>(w)) return d;
    return nullptr;
}

inline bool ProgressBoxShown() {
    const QProgressDialog* d = OpenProgressDialog();
    return d && d->isVisible();
}

// Runs `work` inside an event handler, as the windows' commands and the
// windows reopened at start run theirs, then a modal box's event loop for
// longer than a progress box waits before it shows (the About box at
// start). Whether a progress box was up when that box closed.
inline bool ProgressBoxUpAfterwards(const std::function<void()>& work) {
    bool shown = true;
    QEventLoop program;
    QTimer::singleShot(0, &program, [&] {
        work();
        QEventLoop modalBox;
        QTimer::singleShot(900, &modalBox, &QEventLoop::quit);
        modalBox.exec();
        shown = ProgressBoxShown();
        program.quit();
    });
    program.exec();
    return shown;
}
