/*
 * Replays queued answers to messages, oldest first, and swaps the fakes into the shared ports
 * until the destructor restores the copy.
 */
#include "support/FakePorts.h"

void FakeMessages::Show(CoreState& msg) {
    shown.push_back({msg.MsgText, msg.MsgTitle, msg.MsgStyle, msg.MsgHelpContext});
    ScriptedAnswer a;
    // With no answer queued, `a` keeps its defaults: result 1 and empty text.
    if (!answers.empty()) { a = answers.front(); answers.pop_front(); }
    msg.MsgResult = a.result;
    msg.MsgInputValue = a.value;
    msg.MsgInputValue2 = a.value2;
    msg.MsgInputText = a.text;
}

bool FakeMessages::AskYesNo(const std::string& title, const std::string& text) {
    yesNoAsked.push_back(title + "|" + text);
    if (yesNoAnswers.empty()) return true;
    bool a = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return a;
}

FakePorts::FakePorts() : saved(ports()) {
    ports().messages = &messages;
    ports().sound = &sound;
    ports().clock = &clock;
    ports().eventsLog = &eventsLog;
    ports().screens = &screens;
    ports().help = &help;
    // Displaces any event port set earlier, so a ScriptedEvents must be created after this object.
    ports().events = nullptr;
}

FakePorts::~FakePorts() { ports() = saved; }
