/*
 * Checks how a run of automatic rolls is paced and how it ends. Start sets the flags of a run; Run
 * then counts a roll, asks PacingDispatch whether another may follow, and closes with
 * CommonEndOfCall. Time comes from a fake clock and clicks from a callback at each event turn, so
 * waits can be compared to the millisecond. The last test plays the same runs through
 * PacingDispatch and PacingDispatchInFull and demands equal states after each roll.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "autoplay/AutoRoll.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/Pacing.h"
#include "game/RollStats.h"
#include "game/Stickman.h"
#include "support/FakePorts.h"
#include "support/FakeRunDisplay.h"

namespace {

class PacingTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetDefaultSettings();
        g.players.PlayerCount = 1;
        g.core.AppFolder = "/sounds/";
        g.dice.StickPersonVoices = {"1", "Vegas"};
        g.dice.StickPersonVoice = 1;
        SetStickPersonSounds();
    }
    // Throttle 12 is the visible auto-roll and each lower value is Hyper-Drive. AutoRollActive is
    // on for both, so HyperDriveActive tells the two apart.
    void Start(int throttle) {
        g.autoplay.Throttle = throttle;
        g.autoplay.AutoRollActive = kOn;
        g.autoplay.HyperDriveActive = ToFlag(throttle != 12);
        g.dice.RollInProgress = kOn;
    }
    // The tail of RollDice: one counted roll, then the pacing, until the
    // call ends. Returns the rolls made.
    int Run() {
        int rolls = 0;
        // The roll is counted before the question is asked, so a run has at least one roll and
        // Auto-Stop already sees it. The cap of 100,000 lets a run that would not stop fail its
        // test instead of hanging.
        do {
            // Entry (18, 0) counts the rolls of the session, which Auto-Stop reads; (0, 0) counts
            // those of the hand, which decides whether the new-hand call is played.
            ++g.dice.RollEventCounts[size_t(EventIndex(18, 0))];
            ++g.dice.RollEventCounts[size_t(EventIndex(0, 0))];
            ++rolls;
        } while (PacingDispatch() && rolls < 100000);
        CommonEndOfCall();
        return rolls;
    }
    void SessionRollsSoFar(int64_t n) { g.dice.RollEventCounts[size_t(EventIndex(18, 0))] = n; }
    FakePorts fp;
    FakeRunDisplay display;
    ScriptedEvents events;
};

TEST_F(PacingTest, AutoStopCountsTheSessionNotTheRun) {
    const struct { int throttle; const char* text; const char* title; } cases[] = {
        {0, "Stopped by Auto-Stop.", "Hyper-Drive Stopped"},
        {12, "Stopped by Auto-Stop", "Auto-Roll Stopped"},
    };
    for (const auto& c : cases) {
        fp.messages.shown.clear();
        g.autoplay.AutoStopRolls = 100;
        g.autoplay.AutoRollDelay = 0;
        // With 95 rolls already in the session the stop at 100 comes after 5 more; a count that
        // began with the run would give 100.
        SessionRollsSoFar(95);
        Start(c.throttle);
        EXPECT_EQ(Run(), 5) << c.throttle;
        ASSERT_EQ(fp.messages.shown.size(), 1u);
        EXPECT_EQ(fp.messages.shown[0].text, c.text);
        EXPECT_EQ(fp.messages.shown[0].title, c.title);
        EXPECT_EQ(fp.messages.shown[0].style, 513);
        EXPECT_EQ(fp.messages.shown[0].help, 540);
        EXPECT_FALSE(g.autoplay.AutoRollActive);
        EXPECT_FALSE(g.autoplay.HyperDriveActive);
        EXPECT_FALSE(g.dice.RollInProgress);
        EXPECT_TRUE(g.autoplay.HyperDriveStopReason.empty());
    }
}

TEST_F(PacingTest, AutoStopTest) {
    // The run stops when the session count is a multiple of the setting, which 250 is not for 100.
    // A setting of 0 turns the stop off, and a count of 0 does not stop either. The last two rows
    // need 64-bit arithmetic: 4294967294 does not fit a signed 32-bit integer, and 6000000000 not
    // even an unsigned one.
    const struct { Money every; int64_t count; bool stops; } cases[] = {
        {0, 100, false}, {100, 0, false}, {100, 100, true}, {100, 250, false}, {1, 7, true},
        {Money(2147483647LL), 4294967294LL, true}, {Money(3), 6000000000LL, true},
    };
    for (const auto& c : cases) {
        g.autoplay.AutoStopRolls = c.every;
        SessionRollsSoFar(c.count);
        EXPECT_EQ(AutoStopTest(), c.stops) << c.count;
    }
}

TEST_F(PacingTest, HyperDriveWaitsThrottleSquaredTimesTenMilliseconds) {
    // Throttle 5 gives 5 * 5 * 10 = 250 ms. Four rolls have three waits between them, so 750 ms
    // are slept.
    const struct { int throttle; int64_t perRoll; } cases[] = {{0, 0}, {1, 10}, {5, 250}, {11, 1210}};
    for (const auto& c : cases) {
        g.autoplay.AutoStopRolls = 4;
        SessionRollsSoFar(0);
        Start(c.throttle);
        fp.clock.slept = 0;
        EXPECT_EQ(Run(), 4);
        EXPECT_EQ(fp.clock.slept, 3 * c.perRoll) << c.throttle;  // no wait after the stopping roll
    }
}

TEST_F(PacingTest, AStopClickDuringTheWaitEndsTheRun) {
    // Hyper-Drive at throttle 11: the click lands inside the 1.21 s wait.
    for (int throttle : {11, 12}) {
        // A delay of 300 is five minutes, so less than 100 ms slept shows that the wait is cut
        // into short sleeps with event turns between them. The click on turn 3 ends the wait and
        // no second roll is made.
        g.autoplay.AutoRollDelay = 300;
        Start(throttle);
        events.turns = 0;
        events.onTurn = [](int turn) {
            if (turn == 3) ToggleAutoRoll();
        };
        fp.clock.slept = 0;
        EXPECT_EQ(Run(), 1) << throttle;
        EXPECT_LT(fp.clock.slept, 100) << throttle;
        EXPECT_FALSE(g.dice.RollInProgress);
    }
}

TEST_F(PacingTest, VisibleWaitAndItsRestart) {
    g.autoplay.AutoRollDelay = Money::FromDouble(0.25);
    g.autoplay.AutoStopRolls = 3;
    Start(12);
    EXPECT_EQ(Run(), 3);
    EXPECT_EQ(fp.clock.slept, 2 * 250);

    // Activity half-way through restarts the wait.
    SessionRollsSoFar(0);
    Start(12);
    fp.clock.slept = 0;
    events.turns = 0;
    events.onTurn = [this](int turn) {
        // The restart needs a turn at which exactly 120 ms have been slept, so it depends on the
        // size of the wait's single sleeps. The full 250 ms then begin again, 370 in all. The
        // limit on turns bounds the restarts should the time stand still.
        if (fp.clock.slept == 120 && turn < 100) RestartAutoRollWait();
    };
    g.autoplay.AutoStopRolls = 2;
    EXPECT_EQ(Run(), 2);
    EXPECT_EQ(fp.clock.slept, 120 + 250);
}

TEST_F(PacingTest, DelayZeroRollsAfterOneTurn) {
    g.autoplay.AutoRollDelay = 0;
    g.autoplay.AutoStopRolls = 2;
    Start(12);
    EXPECT_EQ(Run(), 2);
    EXPECT_EQ(fp.clock.slept, 0);
    EXPECT_EQ(events.turns, 2) << "one turn before the second roll, one that finds the run stopped";
}

TEST_F(PacingTest, ThrottleMovedDuringTheRun) {
    // Hyper-Drive turned into visible auto-roll from a click in its wait.
    g.autoplay.AutoRollDelay = 0;
    g.autoplay.AutoStopRolls = 6;
    Start(3);
    events.onTurn = [](int turn) {
        // The switch comes from inside a wait, so the mode has to be read afresh during the run.
        // The count goes on across it: 6 rolls in all, and the closing message bears the title of
        // the new mode.
        if (turn == 2) SetThrottle(12);
    };
    const int layouts = fp.screens.layouts;
    EXPECT_EQ(Run(), 6);
    EXPECT_GT(fp.screens.layouts, layouts + 3) << "visible rolls redraw the table";
    EXPECT_EQ(fp.messages.shown.back().title, "Auto-Roll Stopped");
}

TEST_F(PacingTest, ComeOutCalls) {
    // Visible: the come-out call before each further roll on the come-out
    // and once at the end; the new-hand call first while the hand has no roll.
    g.autoplay.AutoRollDelay = 0;
    g.autoplay.AutoStopRolls = 2;
    Start(12);
    Run();
    // One call comes before the second roll and one at the end. Run has counted a roll in the hand
    // by then, so the new-hand call 18 is not played.
    ASSERT_EQ(fp.sound.played.size(), 2u);
    EXPECT_EQ(fp.sound.played[0].path, "/sounds/Vegas17.stk");
    EXPECT_FALSE(fp.sound.played[0].synchronous);

    // Hyper-Drive: none between rolls, one at the end.
    fp.sound.played.clear();
    SessionRollsSoFar(0);
    Start(0);
    Run();
    EXPECT_EQ(fp.sound.played.size(), 1u);

    // A point on: no come-out call.
    fp.sound.played.clear();
    g.dice.Point = 6;
    SessionRollsSoFar(0);
    Start(12);
    Run();
    EXPECT_TRUE(fp.sound.played.empty());
}

TEST_F(PacingTest, CommonEndOfCall) {
    // A bankroll exit plays no call, and both it and a minimized window keep the stop reason. With
    // no players there is no call either, and the timers do not end up on.
    const struct { bool minimized; bool bankrollExit; int players; bool reasonKept; size_t calls; bool timers; } cases[] = {
        {false, false, 1, false, 1, true},
        {true, false, 1, true, 1, true},
        {false, true, 1, true, 0, true},
        {false, false, 0, false, 0, false},
    };
    g.dice.RollEventCounts[size_t(EventIndex(0, 0))] = 1;  // the hand has a roll: the come-out call alone
    for (const auto& c : cases) {
        fp.sound.played.clear();
        display.timers.clear();
        display.minimized = c.minimized;
        g.players.PlayerCount = c.players;
        g.dice.RollInProgress = kOn;
        g.autoplay.HyperDriveStopReason = "Shooter has no bet.";
        CommonEndOfCall(c.bankrollExit);
        EXPECT_FALSE(g.dice.RollInProgress);
        EXPECT_EQ(g.autoplay.HyperDriveStopReason.empty(), !c.reasonKept);
        EXPECT_EQ(fp.sound.played.size(), c.calls);
        EXPECT_EQ(!display.timers.empty() && display.timers.back(), c.timers);
    }
}

TEST_F(PacingTest, StickPersonSounds) {
    EXPECT_EQ(g.dice.StickmanCalls[1], "/sounds/Vegas01.stk");
    EXPECT_EQ(g.dice.StickmanCalls[18], "/sounds/Vegas18.stk");
    EXPECT_EQ(g.dice.StickmanCalls[0], "");
    // A voice the list does not hold (a game file from another machine).
    g.dice.StickPersonVoice = 4;
    SetStickPersonSounds();
    EXPECT_EQ(g.dice.StickmanCalls[2], "");

    // The new hand's call plays before the come-out call, synchronously.
    g.dice.StickPersonVoice = 1;
    SetStickPersonSounds();
    g.dice.RollEventCounts[size_t(EventIndex(0, 0))] = 0;
    PlayComeOutCall();
    ASSERT_EQ(fp.sound.played.size(), 2u);
    EXPECT_EQ(fp.sound.played[0].path, "/sounds/Vegas18.stk");
    EXPECT_TRUE(fp.sound.played[0].synchronous);
    EXPECT_EQ(fp.sound.played[1].path, "/sounds/Vegas17.stk");
    EXPECT_FALSE(fp.sound.played[1].synchronous);

    // Nothing with sound off, no voice, or nobody to bet when a bet is needed.
    const struct { Flag disabled; int voice; int players; int needed; size_t played; } cases[] = {
        {kOn, 1, 1, 1, 0}, {kOff, 0, 1, 1, 0}, {kOff, 1, 0, 1, 0}, {kOff, 1, 0, 0, 2},
    };
    for (const auto& c : cases) {
        fp.sound.played.clear();
        g.dice.DisableAllSound = c.disabled;
        g.dice.StickPersonVoice = c.voice;
        g.players.PlayerCount = c.players;
        // Having no players silences the calls only while a bet is needed to shoot; with that
        // setting at 0 both calls play, since the hand still has no roll.
        g.bets.BetNeededToShoot = c.needed;
        PlayComeOutCall();
        EXPECT_EQ(fp.sound.played.size(), c.played);
    }
}

}  // namespace

TEST_F(PacingTest, AHyperDriveFlagLeftOnAfterTheRunStoppedEndsTheCall) {
    Start(0);
    // AutoRollActive decides whether another roll follows; the Hyper-Drive flag alone must not
    // keep the loop turning.
    g.autoplay.AutoRollActive = kOff;  // stopped by hand, Hyper-Drive flag left behind
    EXPECT_FALSE(PacingDispatch());
}

TEST_F(PacingTest, HyperDriveGivesTheEventsATurnEveryTenMillisecondsOr256Rolls) {
    // Milliseconds each roll takes: the first 600 rolls, then the rest.
    const struct { int64_t quick, slow; } cases[] = {{0, 0}, {1, 1}, {0, 3}, {2, 0}, {0, 40}};
    for (const auto& c : cases) {
        g.autoplay.AutoStopRolls = 0;
        Start(0);
        events.turns = 0;
        int lastTurns = 0, rollsSinceTurn = 0;
        int64_t lastTurnMs = fp.clock.now, longestMs = 0;
        int mostRolls = 0;
        for (int roll = 1; roll <= 2000; ++roll) {
            // Throttle 0 does not sleep, so the clock moves only here. The change after roll 600
            // matters once quick rolls have made clock reads rare: in the 0/3 case a turn may come
            // at most 10 + 16 * 3 = 58 ms after the one before.
            fp.clock.now += roll <= 600 ? c.quick : c.slow;
            ++rollsSinceTurn;
            ASSERT_TRUE(PacingDispatch());
            if (events.turns != lastTurns) {
                lastTurns = events.turns;
                mostRolls = std::max(mostRolls, rollsSinceTurn);
                if (roll > 1) longestMs = std::max(longestMs, fp.clock.now - lastTurnMs);
                lastTurnMs = fp.clock.now;
                rollsSinceTurn = 0;
            }
        }
        EXPECT_LE(mostRolls, 256) << c.quick << "/" << c.slow;
        // Quick rolls read the clock seldom; a turn is late by at most the
        // few rolls between two reads.
        EXPECT_LE(longestMs, 10 + 16 * std::max(c.quick, c.slow)) << c.quick << "/" << c.slow;
        // While the clock stands still, the cap of 256 rolls is what brings a turn: 2000 / 256
        // asks for at least 7. At 1 ms a roll a turn is due within about 11 rolls, which asks for
        // at least 181.
        EXPECT_GE(events.turns, 2000 / 256);
        if (c.quick == 1) {
            EXPECT_GE(events.turns, 2000 / 11);
        }
        CommonEndOfCall();
    }
}

namespace {

// A clock that counts its reads.
struct CountingClock final : ClockPort {
    int64_t now = 5000;
    int reads = 0;
    int64_t NowMs() override {
        ++reads;
        return now;
    }
    void SleepMs(int64_t ms) override { now += ms; }
};

}  // namespace

TEST_F(PacingTest, PlainHyperDriveRollsLeaveEveryStateAsTheFullWay) {
    CountingClock clock;
    ClockPort* const savedClock = ports().clock;
    ports().clock = &clock;
    // Auto-Stop settings, whole and in parts of a roll; milliseconds each
    // roll takes; how often (1 in n) something between rolls or in a turn
    // moves what the plain rolls were counted with.
    const struct { Money every; int64_t startCount; int64_t msPerRoll; uint32_t changeEvery; } cases[] = {
        {0, 0, 0, 0},      {300, 0, 0, 0},     {7, 3, 0, 50},     {Money::FromDouble(2.5), 1, 0, 0},
        {Money::FromDouble(0.5), 0, 1, 0}, {Money::FromDouble(3.3333), 9, 0, 30}, {1000, 995, 3, 0},
        {0, 40, 1, 7},     {64, 0, 0, 3},      {13, 12, 2, 11},
    };
    for (const auto& c : cases) {
        struct Roll { bool more; int turns, reads; Flag autoRoll, hyper; int throttle; int64_t count; std::string reason; };
        std::vector<Roll> ways[2];
        for (int way = 0; way < 2; ++way) {
            uint32_t seed = 99;
            auto next = [&](uint32_t n) {
                // The fixed seed lets both ways meet the same changes on the same rolls. Event
                // turns draw from it too, so one turn too many or too few shifts the later changes
                // and shows up as a difference. The low 8 bits are dropped because they repeat in
                // short cycles.
                seed = seed * 1664525u + 1013904223u;
                return (seed >> 8) % n;
            };
            auto change = [&] {
                if (c.changeEvery == 0 || next(c.changeEvery) != 0) return;
                switch (next(4)) {
                    case 0: SessionRollsSoFar(int64_t(next(50))); break;
                    case 1: g.autoplay.AutoStopRolls = Money(int(next(20))); break;
                    case 2: g.autoplay.Throttle = int(next(3)); break;
                    default: g.autoplay.AutoRollActive = ToFlag(next(8) != 0); break;
                }
            };
            CommonEndOfCall();
            clock.now += 1000;  // the first roll reads the clock and gives the events a turn
            clock.reads = 0;
            events.turns = 0;
            events.onTurn = [&](int) { change(); };
            // The way before may have changed the setting, the count, the throttle and the flags,
            // so they are set again to give both ways the same start.
            g.autoplay.AutoStopRolls = c.every;
            g.autoplay.HyperDriveStopReason.clear();
            SessionRollsSoFar(c.startCount);
            Start(0);
            for (int roll = 0; roll < 3000; ++roll) {
                ++g.dice.RollEventCounts[size_t(EventIndex(18, 0))];
                clock.now += c.msPerRoll;
                change();
                const auto& a = g.autoplay;
                // In the 1000/995 case both ways stop on the 5th roll; a case with setting 0 and
                // no changes runs all 3000. The record holds clock reads and event turns, so both
                // ways must ask for the time on the very same rolls.
                const bool more = way == 0 ? PacingDispatch() : PacingDispatchInFull();
                ways[way].push_back({more, events.turns, clock.reads, a.AutoRollActive, a.HyperDriveActive, a.Throttle,
                                     SessionRollCount(), a.HyperDriveStopReason});
                if (!more) break;
            }
        }
        // Equal lengths come first, because the loop below indexes both lists with one counter.
        ASSERT_EQ(ways[0].size(), ways[1].size()) << c.every.Raw() << "/" << c.startCount;
        for (size_t i = 0; i < ways[0].size(); ++i) {
            const Roll &x = ways[0][i], &y = ways[1][i];
            ASSERT_TRUE(x.more == y.more && x.turns == y.turns && x.reads == y.reads && x.autoRoll == y.autoRoll &&
                        x.hyper == y.hyper && x.throttle == y.throttle && x.count == y.count && x.reason == y.reason)
                << "case " << c.every.Raw() << "/" << c.startCount << " roll " << i;
        }
    }
    // The callback refers to locals of the loop and the port to a local clock, so neither may stay
    // in place after the test.
    events.onTurn = nullptr;
    ports().clock = savedClock;
}
