/*
 * Plays whole Auto-Roll and Hyper-Drive runs, and one single roll, while fakes record the sounds,
 * messages and captions. ToggleAutoRoll returns once the run is over, so the tests set up g, make
 * one call and read the outcome. The runs leave the dice to chance, so what is checked there has
 * to hold whatever falls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autoplay/AutoRoll.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/RollDice.h"
#include "game/RollStats.h"
#include "game/Stickman.h"
#include "support/FakePorts.h"
#include "support/FakeRunDisplay.h"
#include "support/FreshChoices.h"

namespace {

// Whole runs started the way the run buttons start them.
class AutoRollRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetDefaultSettings();
        g.bets.BetNeededToShoot = 0;
        g.players.PlayerNames[1] = "Ann";
        g.players.Bankroll[1] = 500;
        g.players.PlayerCount = 1;
        g.players.Shooter = g.players.HandStarter = 1;
        g.core.AppFolder = "/calls/";
        UseFreshStartChoices();  // only the calls sound here
        g.dice.StickPersonVoices = {"1", "Vegas"};
        g.dice.StickPersonVoice = 1;
        SetStickPersonSounds();
    }
    void SessionRollsSoFar(int64_t n) { g.dice.RollEventCounts[size_t(EventIndex(18, 0))] = n; }
    std::vector<std::string> Played() const {
        std::vector<std::string> calls;
        // Offset 12 is where the two-digit call number starts, so it depends on the lengths of the
        // folder and voice name set in SetUp; substr throws on a path shorter than that.
        for (const auto& p : fp.sound.played) calls.push_back(p.path.substr(12, 2) + (p.synchronous ? " sync" : " async"));
        return calls;
    }
    FakePorts fp;
    FakeRunDisplay display;
};

TEST_F(AutoRollRunTest, AutoStopEndsTheRunAtTheSessionMultiple) {
    const struct { int throttle; const char* text; const char* title; size_t calls; } cases[] = {
        {0, "Stopped by Auto-Stop.", "Hyper-Drive Stopped", 0},
        {12, "Stopped by Auto-Stop", "Auto-Roll Stopped", 1},
    };
    for (const auto& c : cases) {
        fp.messages.shown.clear();
        fp.sound.played.clear();
        g.dice.StickPersonVoice = 0;  // no calls: the count of rolls is all that matters here
        g.autoplay.Throttle = c.throttle;
        g.autoplay.AutoRollDelay = 0;
        g.autoplay.AutoStopRolls = 100;
        // The stop falls on multiples of the session's count, not on the length of this run: from
        // 95 it takes 5 more rolls to reach 100.
        SessionRollsSoFar(95);
        ToggleAutoRoll();
        EXPECT_EQ(SessionRollCount(), 100) << c.throttle;
        ASSERT_FALSE(fp.messages.shown.empty());
        EXPECT_EQ(fp.messages.shown.back().text, c.text);
        EXPECT_EQ(fp.messages.shown.back().title, c.title);
        EXPECT_FALSE(g.autoplay.AutoRollActive);
        EXPECT_FALSE(g.dice.RollInProgress);
        EXPECT_EQ(display.captions.back(), c.throttle == 12 ? "Start &Auto-Roll" : "Start &Hyper-Drive");
    }
}

TEST_F(AutoRollRunTest, HyperDriveSoundsOnlyTheLastComeOutCall) {
    g.autoplay.Throttle = 0;
    g.autoplay.AutoStopRolls = 40;
    ToggleAutoRoll();
    EXPECT_EQ(SessionRollCount(), 40);
    // Whatever the dice did, at most the come-out pair at the very end.
    const auto calls = Played();
    ASSERT_LE(calls.size(), 2u);
    for (const auto& c : calls) EXPECT_TRUE(c == "17 async" || c == "18 sync") << c;
}

TEST_F(AutoRollRunTest, SevenOutCalls) {
    g.dice.Point = 6;
    g.dice.RollEventCounts[size_t(EventIndex(0, 0))] = 3;  // the hand has rolls
    // The pending pad roll fixes the dice at 3 and 4, and a 7 on point 6 ends the hand. The order
    // of the calls matters, and the last one alone is async.
    g.dice.PadRollPending = kOn;
    g.dice.PadDie1 = 3;
    g.dice.PadDie2 = 4;
    RollDice();
    EXPECT_EQ(Played(), (std::vector<std::string>{"07 sync", "14 sync", "18 sync", "17 async"}));
}

}  // namespace
