/*
 * Tests starting, stopping and configuring a run, with scripted answers for the messages and a
 * fake display that records captions, banners and timer switches. Throttle 12 means a visible
 * Auto-Roll and a lower value means Hyper-Drive. Where a test needs a run in progress, the fixture
 * sets its flags directly, so no dice are rolled; the start test goes through ToggleAutoRoll
 * itself. The fakes gather their records over a whole test, so loops clear the lists or look at
 * the last entry.
 */
#include <gtest/gtest.h>

#include "autoplay/AutoRoll.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "support/FakePorts.h"
#include "support/FakeRunDisplay.h"

namespace {

ScriptedAnswer Answer(int result, Money value = Money()) {
    ScriptedAnswer a;
    a.result = result;
    a.value = value;
    return a;
}

// Each test gets new fakes, but g is shared, hence the reset in SetUp.
class AutoRollTest : public ::testing::Test {
protected:
    void SetUp() override { SetDefaultSettings(); }
    // A run as ToggleAutoRoll leaves it while its rolls go on.
    void Running(bool hyperDrive) {
        g.autoplay.AutoRollActive = kOn;
        g.autoplay.HyperDriveActive = ToFlag(hyperDrive);
        g.autoplay.Throttle = hyperDrive ? 0 : 12;
    }
    // The setting after `prompt` was answered, starting from `old`.
    Money Prompted(void (*prompt)(), Money& setting, Money old, ScriptedAnswer answer) {
        // The setting passed in must be the one that the prompt writes. Answers are assigned, not
        // appended, so one left over from an earlier call cannot reach this prompt.
        setting = old;
        fp.messages.answers = {answer};
        prompt();
        return setting;
    }
    FakePorts fp;
    FakeRunDisplay display;
};

TEST_F(AutoRollTest, RunButtonCaptions) {
    // HyperDriveActive is not set here, so the wording follows the throttle, with the border
    // between 11 and 12.
    const struct { Flag running; int throttle; const char* caption; } cases[] = {
        {kOff, 12, "Start &Auto-Roll"}, {kOn, 12, "Stop &Auto-Roll"},
        {kOff, 0, "Start &Hyper-Drive"}, {kOn, 11, "Stop &Hyper-Drive"},
    };
    for (const auto& c : cases) {
        g.autoplay.AutoRollActive = c.running;
        g.autoplay.Throttle = c.throttle;
        EXPECT_EQ(RunButtonCaption(), c.caption);
    }
}

TEST_F(AutoRollTest, StartPicksTheKindByThrottle) {
    g.autoplay.Throttle = 12;
    ToggleAutoRoll();
    ASSERT_FALSE(display.captions.empty());
    // The first caption is the one set at the start; the last could already be from the end of the
    // run, since ToggleAutoRoll may return after it has finished.
    EXPECT_EQ(display.captions.front(), "Stop &Auto-Roll");
    EXPECT_TRUE(display.banners.empty());

    // Puts the run flags back, as a run still marked active would make the next ToggleAutoRoll a
    // stop instead of a start.
    SetDefaultSettings();
    display.captions.clear();
    g.autoplay.Throttle = 4;
    ToggleAutoRoll();
    ASSERT_FALSE(display.captions.empty());
    EXPECT_EQ(display.captions.front(), "Stop &Hyper-Drive");
    ASSERT_EQ(display.banners.size(), 1u);
    EXPECT_EQ(display.banners[0], "Hyper-Drive Active");
    ASSERT_FALSE(display.timers.empty());
    EXPECT_FALSE(display.timers.front());
}

TEST_F(AutoRollTest, NoStartWhileRollingOrScripting) {
    g.dice.RollInProgress = kOn;
    ToggleAutoRoll();
    EXPECT_FALSE(g.autoplay.AutoRollActive);
    EXPECT_TRUE(fp.messages.shown.empty());
    EXPECT_TRUE(display.captions.empty());

    g.dice.RollInProgress = kOff;
    g.autobet.AutoBetRunning = kOn;
    g.autobet.ScriptPlayer = 3;
    g.players.PlayerNames[3] = "Ann";
    // No comes first because Yes ends the script and would leave nothing to ask about in a second
    // pass. Even Yes does not start a run: it stops the script, and the button has to be pressed
    // again.
    for (int answer : {kAnswerNo, kAnswerYes}) {
        fp.messages.answers = {Answer(answer)};
        ToggleAutoRoll();
        EXPECT_FALSE(g.autoplay.AutoRollActive);
    }
    EXPECT_FALSE(g.autobet.AutoBetRunning);
    ASSERT_EQ(fp.messages.shown.size(), 2u);
    EXPECT_EQ(fp.messages.shown[0].text, "Ann's script processing.\r\rDo you want to interrupt auto-betting?");
    EXPECT_EQ(fp.messages.shown[0].title, "Auto-Bet Active");
    EXPECT_EQ(fp.messages.shown[0].style, 9222);
    EXPECT_EQ(fp.messages.shown[0].help, 640);
}

TEST_F(AutoRollTest, StoppingHyperDrive) {
    // An empty reason stops the run without a message; a filled one becomes the message's text.
    const struct { const char* reason; bool minimized; } cases[] = {{"", false}, {"Shooter has no bet.", true}};
    for (const auto& c : cases) {
        fp.messages.shown.clear();
        display.tableCaptions.clear();
        Running(true);
        g.players.Shooter = 5;
        g.autoplay.HyperDriveStopReason = c.reason;
        display.minimized = c.minimized;
        // The counter runs on through both passes, so each compares with its own starting value:
        // the Hyper-Drive stop redraws exactly once.
        const int layouts = fp.screens.layouts;
        ToggleAutoRoll();
        EXPECT_FALSE(g.autoplay.AutoRollActive);
        EXPECT_FALSE(g.autoplay.HyperDriveActive);
        EXPECT_EQ(g.autoplay.HyperDriveStopReason, c.reason) << "the reason is left for the roll to clear";
        EXPECT_EQ(display.captions.back(), "Start &Hyper-Drive");
        EXPECT_EQ(display.statusToFront.back(), 5);
        EXPECT_EQ(fp.screens.layouts, layouts + 1);
        if (*c.reason) {
            ASSERT_EQ(fp.messages.shown.size(), 1u);
            EXPECT_EQ(fp.messages.shown[0].text, c.reason);
            EXPECT_EQ(fp.messages.shown[0].title, "Hyper-Drive Stopped");
            EXPECT_EQ(fp.messages.shown[0].style, 513);
            EXPECT_EQ(fp.messages.shown[0].help, 540);
        } else {
            EXPECT_TRUE(fp.messages.shown.empty());
        }
        EXPECT_EQ(display.tableCaptions.size(), c.minimized ? 1u : 0u);
        if (c.minimized) {
            EXPECT_EQ(display.tableCaptions[0], "Rollwise Hyper-Drive Stopped");
        }
    }
}

// This stop brings no redraw and no status window to the front, unlike the Hyper-Drive stop above,
// which does both.
TEST_F(AutoRollTest, StoppingPlainAutoRollOnlyChangesCaptions) {
    Running(false);
    ToggleAutoRoll();
    EXPECT_FALSE(g.autoplay.AutoRollActive);
    ASSERT_EQ(display.captions.size(), 1u);
    EXPECT_EQ(display.captions[0], "Start &Auto-Roll");
    EXPECT_EQ(fp.screens.layouts, 0);
    EXPECT_TRUE(display.statusToFront.empty());
}

TEST_F(AutoRollTest, AskToStopPlay) {
    // Nothing to stop, also during a plain auto-roll run.
    Running(false);
    EXPECT_FALSE(AskToStopPlay());
    EXPECT_TRUE(fp.messages.shown.empty());

    Running(true);
    fp.messages.answers = {Answer(kAnswerNo)};
    // True means that a question was asked, not that play stopped: with No the run is still active
    // afterwards, so a caller has to read AutoRollActive to know.
    EXPECT_TRUE(AskToStopPlay());
    EXPECT_TRUE(g.autoplay.AutoRollActive);
    EXPECT_EQ(fp.messages.shown[0].text, "Do you want to stop the Hyper-Drive?");
    EXPECT_EQ(fp.messages.shown[0].title, "Hyper-Drive Active");
    EXPECT_EQ(fp.messages.shown[0].style, 9222);
    EXPECT_EQ(fp.messages.shown[0].help, 540);
    fp.messages.answers = {Answer(kAnswerYes)};
    EXPECT_TRUE(AskToStopPlay());
    EXPECT_FALSE(g.autoplay.AutoRollActive);

    // Yes to the script question during a plain run ends both, once.
    Running(false);
    g.autobet.AutoBetRunning = kOn;
    fp.messages.answers = {Answer(kAnswerYes)};
    EXPECT_TRUE(AskToStopPlay());
    EXPECT_FALSE(g.autobet.AutoBetRunning);
    EXPECT_FALSE(g.autoplay.AutoRollActive);
}

// A plain run gets a question here, whereas AskToStopPlay above lets it pass unless a script is
// running.
TEST_F(AutoRollTest, AskToStopRunByKind) {
    const struct { bool hyper; const char* text; const char* title; } cases[] = {
        {true, "Do you want to stop the Hyper-Drive?", "Hyper-Drive Active"},
        {false, "Do you want to stop Auto-Rolling?", "Auto-Roll Active"},
    };
    for (const auto& c : cases) {
        Running(c.hyper);
        fp.messages.shown.clear();
        fp.messages.answers = {Answer(kAnswerYes)};
        EXPECT_TRUE(AskToStopRun());
        EXPECT_FALSE(g.autoplay.AutoRollActive);
        EXPECT_EQ(fp.messages.shown[0].text, c.text);
        EXPECT_EQ(fp.messages.shown[0].title, c.title);
    }
}

TEST_F(AutoRollTest, SetAutoStop) {
    // Fractions are cut off, so 12.7 gives 12; negative counts become 0, which means no stop;
    // 3000000000 is held at 2147483647, the largest signed 32-bit value. Cancel leaves the 77 that
    // Prompted put in.
    const struct { int result; Money typed; Money stored; } cases[] = {
        {kAnswerOK, 250, 250},
        {kAnswerOK, Money::FromDouble(12.7), 12},
        {kAnswerOK, -5, 0},
        {kAnswerOK, 0, 0},
        {kAnswerOK, Money(3000000000LL), Money(2147483647LL)},
        {kAnswerCancel, 999, 77},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Prompted(SetAutoStop, g.autoplay.AutoStopRolls, 77, Answer(c.result, c.typed)), c.stored)
            << c.typed.ToDouble();
    const ShownMessage& m = fp.messages.shown[0];
    EXPECT_EQ(m.title, "Set Auto-Roll / Hyper-Drive Auto-Stop");
    EXPECT_EQ(m.text,
              "How often (number of rolls) would you like Auto-Roll / Hyper-Drive to automatically stop?  \r\r"
              "(This is in addition to any auto-stops commanded through auto-betting.  Enter 0 for no automatic "
              "stopping.)\r");
    EXPECT_EQ(m.style, 0x800469);
    EXPECT_EQ(m.help, 540);
    EXPECT_EQ(g.core.MsgInputPreset[0], "77") << "the box opens with the current count";
    // Storing a count through the prompt leaves the game unmarked, in contrast to SetThrottle.
    EXPECT_FALSE(g.files.GameModified);
}

TEST_F(AutoRollTest, SetAutoRollDelay) {
    // Unlike the roll count, a delay keeps its fraction, as 0.25 shows. Values are held between 0
    // and 300, so 450 becomes 300, and Cancel keeps the old 2.
    const struct { int result; Money typed; Money stored; } cases[] = {
        {kAnswerOK, 450, 300},
        {kAnswerOK, Money::FromDouble(0.25), Money::FromDouble(0.25)},
        {kAnswerOK, -1, 0},
        {kAnswerOK, 300, 300},
        {kAnswerCancel, 5, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Prompted(SetAutoRollDelay, g.autoplay.AutoRollDelay, 2, Answer(c.result, c.typed)), c.stored)
            << c.typed.ToDouble();
    const ShownMessage& m = fp.messages.shown[0];
    EXPECT_EQ(m.title, "Set Auto-Roll Time Delay");
    EXPECT_EQ(m.text, "How many seconds would you like between rolls?\r\r(min 0, max 300, fractional amounts allowed)\r");
    EXPECT_EQ(m.style, 0xC00479);
    g.autoplay.AutoRollDelay = Money::FromDouble(0.25);
    SetAutoRollDelay();
    EXPECT_EQ(g.core.MsgInputPreset[0], "0.25") << "the box opens with the current delay";
    EXPECT_EQ(m.help, 540);
}

TEST_F(AutoRollTest, RunSettingsFromAFileAreBroughtIntoRange) {
    // A throttle outside 0 to 12 falls back to 0 and not to the nearer end, so 13 gives 0. Delay
    // and stop count are held at their limits: 301 becomes 300, 2 to the power 40 becomes
    // 2147483647, and 9.9 rolls become 9.
    const struct { int throttle; Money delay, stop; int throttleAfter; Money delayAfter, stopAfter; } cases[] = {
        {13, 1, 10, 0, 1, 10},
        {-1, -3, -4, 0, 0, 0},
        {12, 301, Money(1LL << 40), 12, 300, Money(2147483647LL)},
        {7, Money::FromDouble(0.5), Money::FromDouble(9.9), 7, Money::FromDouble(0.5), 9},
    };
    for (const auto& c : cases) {
        g.autoplay.Throttle = c.throttle;
        g.autoplay.AutoRollDelay = c.delay;
        g.autoplay.AutoStopRolls = c.stop;
        CheckRunSettings();
        EXPECT_EQ(g.autoplay.Throttle, c.throttleAfter);
        EXPECT_EQ(g.autoplay.AutoRollDelay, c.delayAfter);
        EXPECT_EQ(g.autoplay.AutoStopRolls, c.stopAfter);
    }
}

TEST_F(AutoRollTest, ThrottleSwitchesTheRun) {
    // Idle: only the caption follows.
    SetThrottle(5);
    EXPECT_EQ(display.captions.back(), "Start &Hyper-Drive");
    // A throttle of 5 alone does not set the flag, which belongs to a run in progress.
    EXPECT_FALSE(g.autoplay.HyperDriveActive);
    EXPECT_TRUE(g.files.GameModified);

    // A plain run below 12 becomes Hyper-Drive.
    Running(false);
    SetThrottle(3);
    // Crossing below 12 changes the kind of run without ending it: the flag, the caption, the
    // banner and the timers switch while the run goes on.
    EXPECT_TRUE(g.autoplay.HyperDriveActive);
    EXPECT_EQ(display.captions.back(), "Stop &Hyper-Drive");
    EXPECT_EQ(display.banners.back(), "Hyper-Drive Active");
    EXPECT_FALSE(display.timers.back());

    // At 12 it becomes visible again: redrawn, timers back on.
    const int layouts = fp.screens.layouts;
    SetThrottle(12);
    EXPECT_FALSE(g.autoplay.HyperDriveActive);
    EXPECT_TRUE(g.autoplay.AutoRollActive);
    EXPECT_EQ(display.captions.back(), "Stop &Auto-Roll");
    EXPECT_EQ(fp.screens.layouts, layouts + 1);
    EXPECT_TRUE(display.timers.back());
    EXPECT_EQ(display.throttleBars.back(), 12);

    // Past the range the throttle falls to 0, as it does in CheckRunSettings.
    SetThrottle(40);
    EXPECT_EQ(g.autoplay.Throttle, 0);
}

}  // namespace
