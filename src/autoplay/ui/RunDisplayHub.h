// The windows' side of a run: every open run button and throttle bar
// follows the run state, and the table window lends its timers, picture,
// status boxes and caption through the hooks it sets.
#pragma once
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <functional>
#include <string>
#include <vector>

#include "autoplay/AutoRoll.h"

class RunDisplayHub final : public RunDisplayPort {
public:
    // The hub, installed as the engine's run display on first use.
    static RunDisplayHub& Instance();

    // A window's run button and throttle bar, for as long as it lives; the
    // button takes the current caption, the bar the current throttle.
    void AddRunButton(QPushButton* button);
    void AddThrottleBar(QScrollBar* bar);

    // Set by the table window.
    std::function<void(bool)> tableTimers;
    std::function<void(const std::string&)> bareTableWithBanner;
    std::function<void(int)> statusBoxToFront;
    std::function<bool()> tableMinimized;
    std::function<void(const std::string&)> tableCaption;

    void SetRunButtonCaptions(const std::string& caption) override;
    void SetTableTimers(bool enabled) override;
    void ShowBareTableWithBanner(const std::string& banner) override;
    void BringStatusBoxToFront(int seat) override;
    bool TableMinimized() override;
    void SetTableCaption(const std::string& caption) override;
    void SetThrottleBars(int value) override;

private:
    RunDisplayHub() = default;
    std::vector<QPointer<QPushButton>> buttons_;
    std::vector<QPointer<QScrollBar>> bars_;
};

// A throttle bar as the run windows show it: 12 (plain auto-roll) at the
// left, 0 (fastest Hyper-Drive) at the right, large step 4.
void SetUpThrottleBar(QScrollBar* bar);
