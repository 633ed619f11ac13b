// Ports of the engine served by Qt: yielding to pending window events, and
// the progress of long work on big files.
#pragma once
#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>

#include "core/Ports.h"

class QtEventPort final : public EventPort {
public:
    void DoEvents() override;
    void DoEventsExceptInput() override;
};

// A cancellable QProgressDialog over the active window, shown once the
// work has run for about half a second (work that ends sooner shows
// nothing). The work's units are scaled into the dialog's range. While the
// work runs, the program's other timers wait: the dialog lets window
// events through, and a timer's roll or refresh must not run inside the
// work on the very files it reads.
class QtProgressPort final : public QObject, public ProgressPort {
public:
    void Begin(const std::string& title, const std::string& label, int64_t total) override;
    bool Step(int64_t done) override;
    void End() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QProgressDialog> dialog_;
    QElapsedTimer sinceEvents_;   // events are let through a few times a second only
    int64_t total_ = 1;
    int depth_ = 0;   // work begun inside other work shares its dialog
};
