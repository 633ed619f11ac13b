// The engine's only ways to reach the user. The windows implement these
// ports; tests replace them with fakes that answer from a script. With no
// port set, the engine runs silently: messages take their default answer,
// sounds are not played, nothing is drawn.
#pragma once
#include <cstdint>
#include <string>

struct CoreState;

// The slot of one port: the port set (by a window or a test), else a
// fallback that start-up may give (the subsystem above that carries the
// port out without a window), else the stand-in the slot is made with
// (silent, or the engine's own default). Reading it is one load: the slot
// keeps the port in use.
template <class Port>
class PortSlot {
public:
    constexpr explicit PortSlot(Port& standIn) : standIn_(&standIn), fallback_(&standIn), use_(&standIn) {}
    PortSlot(const PortSlot&) = delete;
    PortSlot& operator=(const PortSlot&) = delete;

    Port& operator*() const { return *use_; }
    Port* operator->() const { return use_; }
    // Sets the port; nullptr puts the fallback back. Returns the port set
    // before (nullptr when none was).
    Port* Set(Port* port) {
        Port* const previous = set_;
        set_ = port;
        use_ = port ? port : fallback_;
        return previous;
    }
    // The port used while none is set; nullptr puts the stand-in back.
    void SetFallback(Port* port) {
        fallback_ = port ? port : standIn_;
        if (!set_) use_ = fallback_;
    }
    bool IsSet() const { return set_ != nullptr; }

private:
    Port* standIn_;
    Port* fallback_;
    Port* set_ = nullptr;
    Port* use_;
};

// Shows the message described by CoreState's Msg* fields and writes the
// answer into MsgResult, MsgInputText, MsgInputValue and MsgInputValue2.
struct MessagePort {
    virtual ~MessagePort() = default;
    virtual void Show(CoreState& msg) = 0;
    // A notice without buttons that stays up while its caller works and is
    // closed by HideModeless; it writes no answer.
    virtual void ShowModeless(CoreState& msg) {}
    virtual void HideModeless() {}
    // The platform's plain Yes/No box, for questions asked from inside a
    // modal dialog. Returns true for Yes.
    virtual bool AskYesNo(const std::string& title, const std::string& text) = 0;
};

struct SoundPort {
    virtual ~SoundPort() = default;
    // Stops any sound playing, then plays the wave file (silently nothing
    // when it does not exist). Synchronous plays return when it has ended.
    virtual void Play(const std::string& path, bool synchronous) = 0;
    // Stops any sound playing, then plays the file over and over until the
    // next sound or Stop.
    virtual void PlayLooping(const std::string& path) = 0;
    virtual void Stop() = 0;
    // The level of all the program's own sound output as a volume word:
    // the left channel's level (0 to 65535) in the low 16 bits, the right
    // channel's in the high 16 bits. It lasts for the run; full at start.
    uint32_t Volume() const { return volume_; }
    virtual void SetVolume(uint32_t word) { volume_ = word; }

protected:
    uint32_t volume_ = 0xFFFFFFFFu;
};

struct ClockPort {
    virtual ~ClockPort() = default;
    virtual int64_t NowMs() = 0;         // steady milliseconds, no wrap
    virtual void SleepMs(int64_t ms) = 0;
};

// Yields to pending window events during long work.
struct EventPort {
    virtual ~EventPort() = default;
    virtual void DoEvents() = 0;
    // Yields to the events that cannot start work of their own (painting,
    // timers, the window system's close request); keys and clicks wait for
    // the next full yield.
    virtual void DoEventsExceptInput() { DoEvents(); }
};

// The help topics. The help file is not shipped; the windows say so.
struct HelpPort {
    virtual ~HelpPort() = default;
    virtual void ShowTopic(int32_t context) = 0;
};

// Screen refresh of the windows.
struct ScreenPort {
    virtual ~ScreenPort() = default;
    virtual void UpdateOpenScreens() = 0;
    virtual void RefreshAllScreens() = 0;
    virtual void RefreshLayout() = 0;
    virtual void DrawTable() = 0;
};

// The events log: one call per finished line (without its line end).
struct EventsLogPort {
    virtual ~EventsLogPort() = default;
    virtual void Append(const std::string& line) = 0;
    virtual void Flush() = 0;
};

// Work on big files that may take a while: the windows show a cancellable
// progress dialog once the work has run for about half a second. Begin
// starts a piece of work of `total` units, Step reports `done` of them and
// returns false once the user has cancelled, End closes the dialog.
struct ProgressPort {
    virtual ~ProgressPort() = default;
    virtual void Begin(const std::string& title, const std::string& label, int64_t total) = 0;
    virtual bool Step(int64_t done) = 0;
    virtual void End() = 0;
};

// The runs of automatic rolls and the scripts, as the layers below them reach
// them: the message box's stop question, a routine that stops a run. The run
// code above the subsystems implements it and sets it as the program loads;
// unset, nothing runs, so nothing is asked and nothing stopped.
struct RunPort {
    virtual ~RunPort() = default;
    virtual bool HyperDriveActive() = 0;
    // Stops the run that is on; otherwise starts one.
    virtual void ToggleAutoRoll() = 0;
    // Asks to stop the run that is on, by its kind; Yes stops it. True on Yes.
    virtual bool AskToStopRun() = 0;
    // Asks to stop Hyper-Drive or a running script; true when it asked.
    virtual bool AskToStopPlay() = 0;
    // Asks whether to interrupt the running script; true on Yes (the
    // caller clears the running flag).
    virtual bool AskToInterruptScript() = 0;
    // Restarts the wait between visible rolls (mouse or key activity).
    virtual void RestartAutoRollWait() = 0;
    // Stops Hyper-Drive with `reason` as its stop reason, unless one is set.
    virtual void StopHyperDrive(const std::string& reason) = 0;
    // A click on the message box or F2 in it while a run or a script goes
    // on: asks whether to stop it, with the answer in msg.MsgResult.
    // `caption` is the box's own title. True when the box must close.
    virtual bool MessageInterrupt(CoreState& msg, const std::string& caption) = 0;
    // The message box was answered with msg.MsgResult: a Yes to the
    // question about a running script stops the script and its run.
    virtual void MessageAnswered(const CoreState& msg) = 0;
    // The message box has closed: a running script's pause starts afresh.
    virtual void MessageClosed() = 0;
};

// What a run changes on the windows. The table window and the windows with
// a run button implement it; the default does nothing (headless runs).
struct RunDisplayPort {
    virtual ~RunDisplayPort() = default;
    // The caption of every open run button (roll pad, bankroll graph).
    virtual void SetRunButtonCaptions(const std::string& caption) = 0;
    // The table window's check-ring and amount pop-up timers.
    virtual void SetTableTimers(bool enabled) = 0;
    // The bare rendered table with the banner text over it.
    virtual void ShowBareTableWithBanner(const std::string& banner) = 0;
    virtual void BringStatusBoxToFront(int seat) = 0;
    virtual bool TableMinimized() = 0;
    virtual void SetTableCaption(const std::string& caption) = 0;
    // The throttle bars of the open windows (roll pad, bankroll graph).
    virtual void SetThrottleBars(int value) = 0;
};
RunDisplayPort& RunDisplay();
void SetRunDisplay(RunDisplayPort* port);  // nullptr puts the silent default back

struct Ports {
    MessagePort* messages = nullptr;
    EventsLogPort* eventsLog = nullptr;
    SoundPort* sound = nullptr;
    ClockPort* clock = nullptr;
    EventPort* events = nullptr;
    ScreenPort* screens = nullptr;
    HelpPort* help = nullptr;
    ProgressPort* progress = nullptr;
    RunPort* runs = nullptr;
};

// The ports in use; unset members fall back to the silent defaults.
Ports& ports();
MessagePort& Messages();
SoundPort& Sound();
ClockPort& Clock();
EventPort& Events();
ScreenPort& Screens();
EventsLogPort& EventsLog();
HelpPort& Help();
ProgressPort& Progress();
RunPort& Runs();

// One piece of long work shown through the progress port: begun when made,
// ended when it goes out of scope. Step is cheap enough for every block of
// the work.
class ProgressScope {
public:
    ProgressScope(const std::string& title, const std::string& label, int64_t total) {
        Progress().Begin(title, label, total);
    }
    ~ProgressScope() { Progress().End(); }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;
    // False once the user has cancelled.
    bool Step(int64_t done) { return cancelled_ ? false : !(cancelled_ = !Progress().Step(done)); }
    bool Cancelled() const { return cancelled_; }

private:
    bool cancelled_ = false;
};
