// Runs the event loop until a condition holds, with a generous bound so a
// loaded machine never fails a test that is only waiting for a timer.
#pragma once
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

template <class Cond>
bool WaitFor(Cond cond, int boundMs = 5000) {
    QDeadlineTimer deadline(boundMs);
    while (!cond()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return true;
}
