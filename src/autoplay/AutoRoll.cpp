#include "autoplay/AutoRoll.h"

#include <exception>

#include "autobet/compiler/Compile.h"
#include "state/Globals.h"
#include "core/Messages.h"
#include "core/Numeric.h"
#include "core/Ports.h"
#include "core/TextHelpers.h"
#include "game/RollDice.h"
#include "table/ChipStacks.h"

namespace {

constexpr int64_t kAskYesNoNoDefault = 9222;  // Yes, No, question mark, No the default
constexpr int32_t kRunHelp = 540;
constexpr int32_t kScriptHelp = 640;
const char* const kHyperDriveBanner = "Hyper-Drive Active";

// A window that fails to take a caption or a redraw must neither keep a
// run from starting nor from stopping: the failure is recorded and the
// next step goes on.
template <class F>
void Step(F&& f) { TrapStep("sub ToggleAutoRoll", 0, f); }

void EnterHyperDriveDisplay() {
    Step([] { RunDisplay().SetTableTimers(false); });
    Step([] { RunDisplay().ShowBareTableWithBanner(kHyperDriveBanner); });
}

}  // namespace


namespace {

// The runs and scripts as the layers below reach them (core's message box,
// the bet routines, the roll): the routines of this file, and the message
// box's own questions about a run or a script going on.
struct AutoRollRuns final : RunPort {
    bool HyperDriveActive() override { return g.autoplay.HyperDriveActive != 0; }
    void ToggleAutoRoll() override { ::ToggleAutoRoll(); }
    bool AskToStopRun() override { return ::AskToStopRun(); }
    bool AskToStopPlay() override { return ::AskToStopPlay(); }
    bool AskToInterruptScript() override { return ::AskToInterruptScript(); }
    void RestartAutoRollWait() override { ::RestartAutoRollWait(); }
    void StopHyperDrive(const std::string& reason) override {
        auto& a = g.autoplay;
        if (a.HyperDriveStopReason.empty()) a.HyperDriveStopReason = reason;
        if (a.AutoRollActive) ::ToggleAutoRoll();
    }

    bool MessageInterrupt(CoreState& c, const std::string& caption) override {
        const bool scriptBox = caption.rfind("Auto-Bet (", 0) == 0;
        if (g.autoplay.HyperDriveActive || g.autoplay.AutoRollActive) {
            const bool hyper = g.autoplay.HyperDriveActive;
            const std::string title = hyper ? "Hyper-Drive Active" : "Auto-Roll Active";
            if (caption == title) return false;
            const bool yes = Messages().AskYesNo(title, hyper ? "Do you want to stop Hyper-Drive?"
                                                              : "Do you want to stop Auto-Rolling?");
            c.MsgResult = yes ? kAnswerYes : kAnswerNo;
            if (yes) ::ToggleAutoRoll();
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

    void MessageAnswered(const CoreState& c) override {
        // "Yes" to the question about a running script stops the script.
        if (c.MsgResult == kAnswerYes && c.MsgTitle == "Auto-Bet Active" && g.autobet.AutoBetRunning) {
            g.autobet.AutoBetRunning = kOff;
            if (g.autoplay.HyperDriveActive) g.autoplay.HyperDriveStopReason = "Auto-betting interrupted.";
            if (g.autoplay.AutoRollActive) ::ToggleAutoRoll();
        }
    }

    void MessageClosed() override { g.autobet.ScriptPauseStart = SecondsSinceMidnight() - 0.6; }
};

AutoRollRuns autoRollRuns;
// Set while the program loads, before any routine can ask: every program
// and test that links the run code reaches it through Runs().
[[maybe_unused]] const bool runsSet = (ports().runs = &autoRollRuns, true);

}  // namespace

std::string RunButtonCaption() {
    const auto& a = g.autoplay;
    const char* verb = a.AutoRollActive ? "Stop &" : "Start &";
    return std::string(verb) + (a.Throttle == 12 ? "Auto-Roll" : "Hyper-Drive");
}

bool AskToInterruptScript() {
    const std::string name = g.players.PlayerNames[size_t(g.autobet.ScriptPlayer) % kSeats];
    ShowMessage(name + "'s script processing.\r\rDo you want to interrupt auto-betting?", "Auto-Bet Active",
                kAskYesNoNoDefault, kScriptHelp);
    return g.core.MsgResult == kAnswerYes;
}

bool AskToStopRun() {
    if (g.autoplay.HyperDriveActive)
        ShowMessage("Do you want to stop the Hyper-Drive?", "Hyper-Drive Active", kAskYesNoNoDefault, kRunHelp);
    else
        ShowMessage("Do you want to stop Auto-Rolling?", "Auto-Roll Active", kAskYesNoNoDefault, kRunHelp);
    const bool yes = g.core.MsgResult == kAnswerYes;
    if (yes && g.autoplay.AutoRollActive) ToggleAutoRoll();
    return yes;
}

void ToggleAutoRoll() {
    auto& a = g.autoplay;
    if (a.AutoRollActive) {
        a.AutoRollActive = kOff;
        if (!a.HyperDriveActive) {
            Step([] { RunDisplay().SetRunButtonCaptions("Start &Auto-Roll"); });
            return;
        }
        a.HyperDriveActive = kOff;
        EventsLog().Flush();   // the log's buffered lines reach the file when the run ends
        Step([] {
            if (RunDisplay().TableMinimized()) RunDisplay().SetTableCaption("Rollwise Hyper-Drive Stopped");
        });
        if (!a.HyperDriveStopReason.empty())
            Step([&] { ShowMessage(a.HyperDriveStopReason, "Hyper-Drive Stopped", 513, kRunHelp); });
        Step([] { RunDisplay().SetRunButtonCaptions("Start &Hyper-Drive"); });
        const int shooter = g.players.Shooter;
        if (shooter >= 1 && shooter <= 8) Step([&] { RunDisplay().BringStatusBoxToFront(shooter); });
        // Nothing was drawn during the run: every seat's checks are rebuilt
        // once, then the table is drawn once.
        Step([] { ArrangeEverySeatsChecks(); });
        Step([] { Screens().RefreshLayout(); });
        return;
    }

    if (g.autobet.AutoBetRunning) {
        if (AskToInterruptScript()) g.autobet.AutoBetRunning = kOff;
        return;
    }
    // No run starts inside a roll, a compile or a script run not yet returned.
    if (g.dice.RollInProgress || ProgramBusy()) return;

    a.AutoRollActive = kOn;
    if (a.Throttle != 12) {
        a.HyperDriveActive = kOn;
        EnterHyperDriveDisplay();
        Step([] { RunDisplay().SetRunButtonCaptions("Stop &Hyper-Drive"); });
    } else {
        Step([] { RunDisplay().SetRunButtonCaptions("Stop &Auto-Roll"); });
    }
    // The run's rolls: RollDice keeps rolling while AutoRollActive stays set.
    RollDice();
}

bool AskToStopPlay() {
    if (g.autoplay.HyperDriveActive) {
        ShowMessage("Do you want to stop the Hyper-Drive?", "Hyper-Drive Active", kAskYesNoNoDefault, kRunHelp);
        if (g.core.MsgResult == kAnswerYes) ToggleAutoRoll();
        return true;
    }
    if (g.autobet.AutoBetRunning) {
        const bool yes = AskToInterruptScript();
        // The message box may already have stopped the run on this Yes:
        // read the run flag only now, so it is never toggled twice.
        if (yes) {
            const bool running = g.autoplay.AutoRollActive;
            g.autobet.AutoBetRunning = kOff;
            if (running) ToggleAutoRoll();
        }
        return true;
    }
    return false;
}

void SetThrottle(int value) {
    auto& a = g.autoplay;
    a.Throttle = value < 0 || value > 12 ? 0 : value;
    Step([&] { RunDisplay().SetThrottleBars(a.Throttle); });
    if (a.Throttle == 12) {
        if (a.HyperDriveActive) {
            a.HyperDriveActive = kOff;
            Step([] { Screens().RefreshLayout(); });
            Step([] { RunDisplay().SetTableTimers(true); });
        }
    } else if (a.AutoRollActive && !a.HyperDriveActive) {
        a.HyperDriveActive = kOn;
        EnterHyperDriveDisplay();
    }
    Step([] { RunDisplay().SetRunButtonCaptions(RunButtonCaption()); });
    g.files.GameModified = kOn;
}

void SetAutoStop() {
    auto& a = g.autoplay;
    g.core.MsgInputPreset[0] = FormatDecimal(a.AutoStopRolls, 0, 4, false, true);
    ShowMessage("How often (number of rolls) would you like Auto-Roll / Hyper-Drive to automatically stop?  \r\r"
                "(This is in addition to any auto-stops commanded through auto-betting.  "
                "Enter 0 for no automatic stopping.)\r",
                "Set Auto-Roll / Hyper-Drive Auto-Stop", 0x800469, kRunHelp);
    if (g.core.MsgResult == kAnswerCancel) return;
    const Money v = g.core.MsgInputValue;
    a.AutoStopRolls = v < Money(0) ? Money(0) : Money(v.Fix());
    CheckRunSettings();
}

void SetAutoRollDelay() {
    auto& a = g.autoplay;
    g.core.MsgInputPreset[0] = FormatDecimal(a.AutoRollDelay, 0, 4, false, true);
    ShowMessage("How many seconds would you like between rolls?\r\r(min 0, max 300, fractional amounts allowed)\r",
                "Set Auto-Roll Time Delay", 0xC00479, kRunHelp);
    if (g.core.MsgResult == kAnswerCancel) return;
    a.AutoRollDelay = g.core.MsgInputValue;
    CheckRunSettings();
}

void CheckRunSettings() {
    auto& a = g.autoplay;
    if (a.Throttle < 0 || a.Throttle > 12) a.Throttle = 0;
    if (a.AutoRollDelay > Money(300)) a.AutoRollDelay = 300;
    if (a.AutoRollDelay < Money(0)) a.AutoRollDelay = 0;
    constexpr int64_t kMostRolls = 2147483647;
    if (a.AutoStopRolls < Money(0)) a.AutoStopRolls = 0;
    if (a.AutoStopRolls > Money(kMostRolls)) a.AutoStopRolls = Money(kMostRolls);
    a.AutoStopRolls = Money(a.AutoStopRolls.Fix());
}

void RestartAutoRollWait() { g.autoplay.AutoRollWaitStart = Clock().NowMs(); }
