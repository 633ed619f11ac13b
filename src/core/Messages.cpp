#include "core/Messages.h"

#include <chrono>
#include <ctime>

#include "autoplay/AutoRoll.h"
#include "state/Globals.h"
#include "core/MessageStyle.h"
#include "core/Ports.h"
#include "core/TextHelpers.h"

int ShowMessage(int mode) {
    if (mode == 0) {
        Messages().ShowModeless(g.core);
        return g.core.MsgResult;
    }
    Messages().Show(g.core);
    return g.core.MsgResult;
}

int ShowMessage(const std::string& text, const std::string& title, int64_t style, int32_t helpContext) {
    g.core.MsgText = text;
    g.core.MsgTitle = title;
    g.core.MsgStyle = style;
    g.core.MsgHelpContext = helpContext;
    return ShowMessage(1);
}

void HideMessage() { Messages().HideModeless(); }

void ReportStoppingFailure(const std::string& text, const std::string& title, int32_t helpContext) {
    auto& a = g.autoplay;
    if (!a.HyperDriveActive) {
        ShowMessage(text, title, 513, helpContext);
        return;
    }
    if (a.HyperDriveStopReason.empty()) a.HyperDriveStopReason = text;
    if (a.AutoRollActive) ToggleAutoRoll();
}

bool ConfirmPrint() {
    return ShowMessage("Confirm ready to print?", "Print", 0x2406, 130) != kAnswerNo;
}

double SecondsSinceMidnight() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const double frac = double(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000) / 1000.0;
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + frac;
}

void MessageButtonClicked(int button, bool hideTicked) {
    auto& c = g.core;
    c.MsgResult = (button >= 0 && button < kMsgButtons) ? kMsgButtonAnswers[button] : kAnswerOK;
    if (button == kBtnHelp) Help().ShowTopic(c.MsgHelpContext);

    // "Yes" to the question about a running script stops the script.
    if (c.MsgResult == kAnswerYes && c.MsgTitle == "Auto-Bet Active" && g.autobet.AutoBetRunning) {
        g.autobet.AutoBetRunning = kOff;
        if (g.autoplay.HyperDriveActive) g.autoplay.HyperDriveStopReason = "Auto-betting interrupted.";
        if (g.autoplay.AutoRollActive) ToggleAutoRoll();
    }
    if (hideTicked) {
        c.NoticeFlags = NoticeFlagsAfterHide(c.NoticeFlags, c.MsgStyle, g.autoplay.HyperDriveActive);
        Screens().RefreshAllScreens();
    }
    g.autobet.ScriptPauseStart = SecondsSinceMidnight() - 0.6;
}

void MessageUnloaded(const std::string& input0, const std::string& input1) {
    auto& c = g.core;
    c.MsgInputText = input0;
    c.MsgInputValue = CurrencyConversionFunction(input0);
    c.MsgInputValue2 = CurrencyConversionFunction(input1);
    // The next message opens a fresh box: empty fields of the designed size.
    c.MsgInputPreset = {};
    c.MsgInputWidth = 81;
    c.MsgInputMaxLength = 19;
    g.autobet.ScriptPauseStart = SecondsSinceMidnight() - 0.6;
}

bool MessageInterrupt(const std::string& caption) {
    auto& c = g.core;
    const bool scriptBox = caption.rfind("Auto-Bet (", 0) == 0;
    if (g.autoplay.HyperDriveActive || g.autoplay.AutoRollActive) {
        const bool hyper = g.autoplay.HyperDriveActive;
        const std::string title = hyper ? "Hyper-Drive Active" : "Auto-Roll Active";
        if (caption == title) return false;
        const bool yes = Messages().AskYesNo(title, hyper ? "Do you want to stop Hyper-Drive?"
                                                          : "Do you want to stop Auto-Rolling?");
        c.MsgResult = yes ? kAnswerYes : kAnswerNo;
        if (yes) ToggleAutoRoll();
        return scriptBox;
    }
    if (g.autobet.AutoBetRunning && caption != "Auto-Bet Active") {
        const int seat = g.autobet.ScriptPlayer;
        const std::string name = (seat >= 0 && seat < kSeats) ? g.players.PlayerNames[size_t(seat)] : "";
        const bool yes = Messages().AskYesNo(
            "Auto-Bet Active", name + "'s script processing.\r\rDo you want to interrupt auto-betting?");
        c.MsgResult = yes ? kAnswerYes : kAnswerNo;
        if (!yes) return false;
        g.autobet.AutoBetRunning = kOff;
        return scriptBox;
    }
    return false;
}
