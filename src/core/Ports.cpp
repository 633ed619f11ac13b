#include "core/Ports.h"

#include <chrono>
#include <thread>

#include "core/CoreState.h"
#include "core/Types.h"

namespace {

// Headless defaults: every message is answered OK (or Yes), nothing sounds,
// nothing is drawn, and the clock is the steady clock.
struct SilentMessages final : MessagePort {
    // Writes all four answer fields, so a caller can't pick up the text or amounts left by an
    // earlier message.
    void Show(CoreState& msg) override {
        msg.MsgResult = kAnswerOK;
        msg.MsgInputText.clear();
        msg.MsgInputValue = Money();
        msg.MsgInputValue2 = Money();
    }
    bool AskYesNo(const std::string&, const std::string&) override { return true; }
};
struct SilentSound final : SoundPort {
    void Play(const std::string&, bool) override {}
    void PlayLooping(const std::string&) override {}
    void Stop() override {}
};
struct SteadyClock final : ClockPort {
    int64_t NowMs() override {
        using namespace std::chrono;
        // The steady clock's epoch is arbitrary, so only the difference between two readings means
        // anything; parts of a millisecond are cut off.
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
    void SleepMs(int64_t ms) override {
        if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
};
struct NoEvents final : EventPort {
    void DoEvents() override {}
};
struct NoScreens final : ScreenPort {
    void UpdateOpenScreens() override {}
    void RefreshAllScreens() override {}
    void RefreshLayout() override {}
    void DrawTable() override {}
};

struct NoEventsLog final : EventsLogPort {
    void Append(const std::string&) override {}
    void Flush() override {}
};

struct NoHelp final : HelpPort {
    void ShowTopic(int32_t) override {}
};

struct NoProgress final : ProgressPort {
    void Begin(const std::string&, const std::string&, int64_t) override {}
    // ProgressScope takes false as a cancel, so true lets headless work run to its end.
    bool Step(int64_t) override { return true; }
    void End() override {}
};

NoProgress noProgress;

struct NoRuns final : RunPort {
    bool HyperDriveActive() override { return false; }
    void ToggleAutoRoll() override {}
    bool AskToStopRun() override { return false; }
    bool AskToStopPlay() override { return false; }
    bool AskToInterruptScript() override { return false; }
    void RestartAutoRollWait() override {}
    void StopHyperDrive(const std::string&) override {}
    // False tells the box to stay open; msg is left as it was.
    bool MessageInterrupt(CoreState&, const std::string&) override { return false; }
    void MessageAnswered(const CoreState&) override {}
    void MessageClosed() override {}
};

SilentMessages silentMessages;
NoRuns noRuns;
NoHelp noHelp;
NoEventsLog noEventsLog;
SilentSound silentSound;
SteadyClock steadyClock;
NoEvents noEvents;
NoScreens noScreens;
struct SilentRunDisplay final : RunDisplayPort {
    void SetRunButtonCaptions(const std::string&) override {}
    void SetTableTimers(bool) override {}
    void ShowBareTableWithBanner(const std::string&) override {}
    void BringStatusBoxToFront(int) override {}
    bool TableMinimized() override { return false; }
    void SetTableCaption(const std::string&) override {}
    void SetThrottleBars(int) override {}
};
SilentRunDisplay silentRunDisplay;
// constinit has the slot ready before any dynamic initialisation runs, so a SetRunDisplay call
// made while the program loads is not overwritten later by the slot's own construction.
constinit PortSlot<RunDisplayPort> runDisplay{silentRunDisplay};
// Holds plain pointers that nothing here deletes: a port must outlive its entry, or be cleared
// from it first.
Ports thePorts;

}  // namespace

Ports& ports() { return thePorts; }
MessagePort& Messages() { return thePorts.messages ? *thePorts.messages : silentMessages; }
SoundPort& Sound() { return thePorts.sound ? *thePorts.sound : silentSound; }
ClockPort& Clock() { return thePorts.clock ? *thePorts.clock : steadyClock; }
EventPort& Events() { return thePorts.events ? *thePorts.events : noEvents; }
ScreenPort& Screens() { return thePorts.screens ? *thePorts.screens : noScreens; }
EventsLogPort& EventsLog() { return thePorts.eventsLog ? *thePorts.eventsLog : noEventsLog; }
HelpPort& Help() { return thePorts.help ? *thePorts.help : noHelp; }
ProgressPort& Progress() { return thePorts.progress ? *thePorts.progress : noProgress; }
RunPort& Runs() { return thePorts.runs ? *thePorts.runs : noRuns; }
RunDisplayPort& RunDisplay() { return *runDisplay; }
// Drops the previous port that Set returns, so a caller who wants to restore it must keep its own
// pointer.
void SetRunDisplay(RunDisplayPort* port) { runDisplay.Set(port); }
