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
// left under "slow", 0 (fastest Hyper-Drive) at the right under "fast",
// large step 4. The bar itself runs left to right as every scroll bar does,
// so its arrows, track, wheel, keys and thumb all move the same way; its
// position is the throttle counted from the right.
void SetUpThrottleBar(QScrollBar* bar);
// The throttle a bar shows, and a bar set to show a throttle.
int ThrottleOf(const QScrollBar* bar);
void ShowThrottle(QScrollBar* bar, int throttle);
