#include "platform/QtPorts.h"

#include <algorithm>

#include <QApplication>
#include <QCoreApplication>

#include "platform/Text.h"

void QtEventPort::DoEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }
void QtEventPort::DoEventsExceptInput() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

namespace {
constexpr int kSteps = 1000;   // the dialog's range
}

void QtProgressPort::Begin(const std::string& title, const std::string& label, int64_t total) {
    if (depth_++ > 0) return;
    total_ = total > 0 ? total : 1;
    dialog_ = new QProgressDialog(ToQt(label), QStringLiteral("Cancel"), 0, kSteps, QApplication::activeWindow());
    dialog_->setWindowTitle(ToQt(title));
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->setMinimumDuration(500);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setValue(0);
    sinceEvents_.start();
    QCoreApplication::instance()->installEventFilter(this);
}

bool QtProgressPort::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Timer || !dialog_) return false;
    // The dialog's own timers (the one that shows it) still run.
    for (QObject* o = watched; o; o = o->parent())
        if (o == dialog_) return false;
    return true;
}

bool QtProgressPort::Step(int64_t done) {
    if (!dialog_) return true;
    // setValue shows the dialog once the minimum duration has passed and,
    // the dialog being modal, lets the Cancel click through.
    if (sinceEvents_.elapsed() >= 50) {
        dialog_->setValue(int(std::clamp<int64_t>(done, 0, total_) * kSteps / total_));
        sinceEvents_.restart();
    }
    return !dialog_->wasCanceled();
}

void QtProgressPort::End() {
    if (depth_ == 0 || --depth_ > 0) return;
    QCoreApplication::instance()->removeEventFilter(this);
    // Deleted at once, with the timer that would show it: a deferred delete
    // waits until control is back in the event loop the work ran in, and a
    // dialog left hidden until then comes up at 0% inside any modal box
    // opened meanwhile (the About box at start), with no work behind it.
    delete dialog_.data();
    dialog_ = nullptr;
}
