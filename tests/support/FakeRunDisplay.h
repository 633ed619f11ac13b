// A recording stand-in for the windows a run changes, and an event port
// that runs a scripted action on chosen turns of the window events.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "autoplay/AutoRoll.h"
#include "core/Ports.h"

struct FakeRunDisplay final : RunDisplayPort {
    std::vector<std::string> captions;   // run-button captions, in order
    std::vector<std::string> banners;
    std::vector<bool> timers;            // each switch of the table timers
    std::vector<int> statusToFront;
    std::vector<std::string> tableCaptions;
    std::vector<int> throttleBars;
    bool minimized = false;
    void SetRunButtonCaptions(const std::string& c) override { captions.push_back(c); }
    void SetTableTimers(bool on) override { timers.push_back(on); }
    void ShowBareTableWithBanner(const std::string& b) override { banners.push_back(b); }
    void BringStatusBoxToFront(int seat) override { statusToFront.push_back(seat); }
    bool TableMinimized() override { return minimized; }
    void SetTableCaption(const std::string& c) override { tableCaptions.push_back(c); }
    void SetThrottleBars(int v) override { throttleBars.push_back(v); }
    FakeRunDisplay() { SetRunDisplay(this); }
    ~FakeRunDisplay() override { SetRunDisplay(nullptr); }
};

// Counts the turns given to the window events; `onTurn(n)` runs on turn n
// (counted from 1), as a click handled during a wait would.
struct ScriptedEvents final : EventPort {
    int turns = 0;
    std::function<void(int)> onTurn;
    void DoEvents() override {
        ++turns;
        if (onTurn) onTurn(turns);
    }
    ScriptedEvents() : saved(ports().events) { ports().events = this; }
    ~ScriptedEvents() override { ports().events = saved; }
    EventPort* saved;
};
