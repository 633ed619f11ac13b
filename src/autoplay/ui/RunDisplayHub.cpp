/*
 * Keeps the registered run buttons and throttle bars in step with the run state and passes the
 * engine's other display requests to the hooks the table window sets. The first Instance() call
 * creates the hub and installs it as the engine's run display. A bar's position is 12 minus the
 * throttle, so code here converts through ThrottleOf and ShowThrottle.
 */
#include "autoplay/ui/RunDisplayHub.h"

#include <QKeyEvent>
#include <QSignalBlocker>

#include "state/Globals.h"
#include "core/SeatPorts.h"
#include "platform/Text.h"

namespace {

constexpr int kThrottleSlowest = 12;

// The arrow keys of a throttle bar move its thumb the way they point (a
// scroll bar on its own takes Left and Right the other way round).
struct ThrottleKeys final : QObject {
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override {
        auto* bar = qobject_cast<QScrollBar*>(watched);
        // Returning false lets the bar handle the event itself; true below keeps its own Left and
        // Right handling from running as well.
        if (!bar || e->type() != QEvent::KeyPress) return false;
        switch (static_cast<QKeyEvent*>(e)->key()) {
        case Qt::Key_Left: bar->triggerAction(QAbstractSlider::SliderSingleStepSub); return true;
        case Qt::Key_Right: bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); return true;
        default: return false;
        }
    }
};

}  // namespace

RunDisplayHub& RunDisplayHub::Instance() {
    static RunDisplayHub* hub = [] {
        auto* h = new RunDisplayHub;
        SetRunDisplay(h);
        return h;
    }();
    return *hub;
}

void RunDisplayHub::AddRunButton(QPushButton* button) {
    buttons_.emplace_back(button);
    button->setText(ToQt(RunButtonCaption()));
}

void RunDisplayHub::AddThrottleBar(QScrollBar* bar) {
    bars_.emplace_back(bar);
    // Blocks the bar's signals so that showing the current throttle does not look like the user
    // moving the thumb.
    const QSignalBlocker quiet(bar);
    ShowThrottle(bar, g.autoplay.Throttle);
}

void RunDisplayHub::SetRunButtonCaptions(const std::string& caption) {
    for (const auto& b : buttons_)
        if (b) b->setText(ToQt(caption));
}

void RunDisplayHub::SetThrottleBars(int value) {
    for (const auto& bar : bars_) {
        // Entries of closed windows stay in the list as null pointers and are skipped.
        if (!bar || ThrottleOf(bar) == value) continue;
        const QSignalBlocker quiet(bar.data());
        ShowThrottle(bar, value);
    }
}

void RunDisplayHub::SetTableTimers(bool enabled) {
    if (tableTimers) tableTimers(enabled);
}
void RunDisplayHub::ShowBareTableWithBanner(const std::string& banner) {
    if (bareTableWithBanner) bareTableWithBanner(banner);
}
void RunDisplayHub::BringStatusBoxToFront(int seat) {
    if (statusBoxToFront) statusBoxToFront(seat);
    else SeatWindows().BringStatusBoxToFront(seat);
}
// Without a hook the table counts as not minimized.
bool RunDisplayHub::TableMinimized() { return tableMinimized && tableMinimized(); }
void RunDisplayHub::SetTableCaption(const std::string& caption) {
    if (tableCaption) tableCaption(caption);
}

void SetUpThrottleBar(QScrollBar* bar) {
    bar->setOrientation(Qt::Horizontal);
    bar->setRange(0, kThrottleSlowest);
    bar->setPageStep(4);
    bar->setSingleStep(1);
    bar->installEventFilter(new ThrottleKeys(bar));
}

int ThrottleOf(const QScrollBar* bar) { return kThrottleSlowest - bar->value(); }

// Throttle 12 gives position 0 at the left, throttle 3 gives 9.
void ShowThrottle(QScrollBar* bar, int throttle) { bar->setValue(kThrottleSlowest - throttle); }
