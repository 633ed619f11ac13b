#include "autoplay/ui/RunDisplayHub.h"

#include <QSignalBlocker>

#include "core/Globals.h"
#include "game/SeatPorts.h"
#include "platform/Text.h"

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
    const QSignalBlocker quiet(bar);
    bar->setValue(g.autoplay.Throttle);
}

void RunDisplayHub::SetRunButtonCaptions(const std::string& caption) {
    for (const auto& b : buttons_)
        if (b) b->setText(ToQt(caption));
}

void RunDisplayHub::SetThrottleBars(int value) {
    for (const auto& bar : bars_) {
        if (!bar || bar->value() == value) continue;
        const QSignalBlocker quiet(bar.data());
        bar->setValue(value);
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
bool RunDisplayHub::TableMinimized() { return tableMinimized && tableMinimized(); }
void RunDisplayHub::SetTableCaption(const std::string& caption) {
    if (tableCaption) tableCaption(caption);
}

void SetUpThrottleBar(QScrollBar* bar) {
    bar->setOrientation(Qt::Horizontal);
    bar->setRange(0, 12);
    bar->setInvertedAppearance(true);  // 12 at the left
    bar->setInvertedControls(false);
    bar->setPageStep(4);
    bar->setSingleStep(1);
}
