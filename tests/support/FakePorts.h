// Scripted stand-ins for the ports, so a whole roll with its messages,
// sounds and log lines runs headless in a test.
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "core/CoreState.h"
#include "core/Ports.h"

// One message as the engine asked for it.
struct ShownMessage {
    std::string text, title;
    int64_t style = 0;
    int32_t help = 0;
};

// A scripted answer: the result and the inputs the user typed.
struct ScriptedAnswer {
    int result = 1;
    Money value{};
    Money value2{};
    std::string text{};
};

struct FakeMessages final : MessagePort {
    std::vector<ShownMessage> shown;
    std::deque<ScriptedAnswer> answers;  // used in order; OK when empty
    std::vector<std::string> yesNoAsked;
    std::deque<bool> yesNoAnswers;       // Yes when empty
    void Show(CoreState& msg) override;
    int modelessOpen = 0;                // modeless notices shown and not yet hidden
    void ShowModeless(CoreState& msg) override {
        shown.push_back({msg.MsgText, msg.MsgTitle, msg.MsgStyle, msg.MsgHelpContext});
        ++modelessOpen;
    }
    void HideModeless() override { if (modelessOpen) --modelessOpen; }
    bool AskYesNo(const std::string& title, const std::string& text) override;
};

struct FakeSound final : SoundPort {
    struct Played { std::string path; bool synchronous; bool looping = false; };
    std::vector<Played> played;
    int stops = 0;
    void Play(const std::string& path, bool synchronous) override { played.push_back({path, synchronous}); }
    void PlayLooping(const std::string& path) override { played.push_back({path, false, true}); }
    void Stop() override { ++stops; }
};

// A clock that only moves when slept on or advanced.
struct FakeClock final : ClockPort {
    int64_t now = 1000;
    int64_t slept = 0;
    int64_t NowMs() override { return now; }
    void SleepMs(int64_t ms) override { now += ms; slept += ms; }
};

struct FakeEventsLog final : EventsLogPort {
    std::vector<std::string> lines;
    int flushes = 0;
    void Append(const std::string& line) override { lines.push_back(line); }
    void Flush() override { ++flushes; }
};

struct FakeScreens final : ScreenPort {
    int updates = 0, refreshAll = 0, layouts = 0, tables = 0;
    void UpdateOpenScreens() override { ++updates; }
    void RefreshAllScreens() override { ++refreshAll; }
    void RefreshLayout() override { ++layouts; }
    void DrawTable() override { ++tables; }
};

struct FakeHelp final : HelpPort {
    std::vector<int32_t> topics;
    void ShowTopic(int32_t context) override { topics.push_back(context); }
};

// Installs a full set of fakes for the lifetime of the object and puts the
// previous ports back afterwards.
struct FakePorts {
    FakeMessages messages;
    FakeSound sound;
    FakeClock clock;
    FakeEventsLog eventsLog;
    FakeScreens screens;
    FakeHelp help;
    Ports saved;
    FakePorts();
    ~FakePorts();
};
