/*
 * Checks the parts of the table that change during play: where the dice rest and land, what they
 * sound like, when an on/off marker is due, which bets the layout shows and at what font size, and
 * how the check ring moves. Tests that depend on global state call SetDefaultSettings first and
 * then set the few values their case needs, reading results from g or a return value. Fake ports
 * take the sounds and layout recompositions, so these can be counted.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "support/FakePorts.h"
#include "table/BetAmounts.h"
#include "table/BetMarkers.h"
#include "table/CheckRing.h"
#include "table/DiceOnTable.h"

namespace {

TEST(DiceOnTable, RestingSpots) {
    struct Case { int shooter, action, x1, y1, x2, y2; };
    // With shooter 0, or with a DiceAction of 2, the dice lie at the middle spots; with 0 or 1
    // they lie by the shooter.
    const Case cases[] = {
        {0, 0, 601, 97, 647, 97},    {1, 0, 140, 91, 100, 123},  {3, 1, 154, 443, 200, 453},
        {6, 0, 1048, 453, 1094, 443}, {8, 1, 1149, 123, 1109, 91}, {4, 2, 601, 97, 647, 97},
    };
    for (const auto& c : cases) {
        SetDefaultSettings();
        g.players.Shooter = c.shooter;
        g.table.DiceAction = c.action;
        MoveDiceToShooter();
        EXPECT_EQ(g.table.Die1X, c.x1) << c.shooter;
        EXPECT_EQ(g.table.Die1Y, c.y1) << c.shooter;
        EXPECT_EQ(g.table.Die2X, c.x2) << c.shooter;
        EXPECT_EQ(g.table.Die2Y, c.y2) << c.shooter;
    }
}

TEST(DiceOnTable, ThrownDiceLandApartOnTheFarHalf) {
    struct Case { int shooter, xLow, xHigh; };
    // Shooters 0 and 4 throw to the right, 5 and 8 to the left. Landing is random, so each is
    // tried 300 times.
    for (const Case c : {Case{0, 750, 1154}, Case{4, 750, 1154}, Case{5, 100, 504}, Case{8, 100, 504}}) {
        SetDefaultSettings();
        g.players.Shooter = c.shooter;
        for (int i = 0; i < 300; ++i) {
            ThrowDice();
            const auto& t = g.table;
            for (int x : {t.Die1X, t.Die2X}) {
                EXPECT_GE(x, c.xLow);
                EXPECT_LE(x, c.xHigh);
            }
            for (int y : {t.Die1Y, t.Die2Y}) {
                EXPECT_GE(y, 50);
                EXPECT_LE(y, 399);
            }
            // Dice overlap only when they are closer than a die's size on both axes, so being
            // apart on one is enough.
            EXPECT_FALSE(std::abs(t.Die1X - t.Die2X) < t.DiceSize && std::abs(t.Die1Y - t.Die2Y) < t.DiceSize);
        }
    }
}

TEST(DiceOnTable, ThrowWithNoRoomStillEnds) {
    // A die as large as the landing area can never land apart from the other.
    SetDefaultSettings();
    // The landing area is only 404 by 349, so the search for a free place has to give up at some
    // point; without a bound this call would not return.
    g.table.DiceSize = 1000;
    ThrowDice();
    EXPECT_GE(g.table.Die2X, 750);
}

TEST(DiceOnTable, RollAnimationEndsAtRestAndSoundsTheDice) {
    struct Case { int diceSound; bool disabled; std::vector<std::string> files; bool plays; };
    // The first file entry is the count as text, and names start at index 1. An index above the
    // count, 3 or 7 with two files, picks one of them at random, while index 0, disabled sound or
    // a count of 0 plays nothing.
    const Case cases[] = {
        {1, false, {"1", "roll.dce"}, true},
        {2, false, {"2", "a.dce", "b.dce"}, true},
        {3, false, {"2", "a.dce", "b.dce"}, true},  // "< random >"
        {7, false, {"2", "a.dce", "b.dce"}, true},  // an index kept from another folder
        {0, false, {"1", "roll.dce"}, false},
        {1, true, {"1", "roll.dce"}, false},
        {1, false, {"0"}, false},
    };
    for (const auto& c : cases) {
        FakePorts fp;
        SetDefaultSettings();
        g.core.AppFolder = "/app/";
        g.dice.DiceSounds = c.files;
        g.dice.DiceSound = c.diceSound;
        g.dice.DisableAllSound = ToFlag(c.disabled);
        g.players.Shooter = 2;
        g.dice.Die1 = 6;
        g.dice.Die2 = 1;
        AnimateDiceRoll();
        EXPECT_EQ(g.table.Die1X, 84);
        EXPECT_EQ(g.table.Die2Y, 386);
        ASSERT_EQ(fp.sound.played.size(), c.plays ? 1u : 0u) << c.diceSound;
        if (!c.plays) {
            EXPECT_TRUE(g.dice.SoundFilePath.empty());
            continue;
        }
        const std::string& path = fp.sound.played[0].path;
        EXPECT_FALSE(fp.sound.played[0].synchronous);
        EXPECT_EQ(path, g.dice.SoundFilePath);
        if (c.diceSound <= int(c.files.size()) - 1)
            EXPECT_EQ(path, "/app/" + c.files[size_t(c.diceSound)]);
        else
            EXPECT_TRUE(path == "/app/a.dce" || path == "/app/b.dce") << path;
    }
}

TEST(BetMarkers, OnOffMarkerIsDue) {
    struct Case { int state, comeOutDefault, point; bool due; };
    // For states 0 and 1 the marker is due only without a point and when the state differs from
    // the come-out default; states 2 and -1 show it even with a point of 6.
    const Case cases[] = {
        {2, 1, 6, true}, {-1, 1, 6, true}, {1, 0, 0, true}, {0, 1, 0, true},
        {1, 1, 0, false}, {1, 0, 6, false}, {0, 1, 4, false},
    };
    for (const auto& c : cases) {
        SetDefaultSettings();
        g.bets.BetWorkingState[size_t(BS(40, 3))] = c.state;
        // The come-out default is kept under seat 0 and applies to the seat asked about, here 3.
        g.bets.WorkOnComeOut[size_t(BS(40, 0))] = c.comeOutDefault;
        g.dice.Point = c.point;
        EXPECT_EQ(ShowsOnOffMarker(3, 40), c.due) << c.state << "/" << c.comeOutDefault << "/" << c.point;
    }
}

TEST(BetAmounts, WhatTheLayoutShows) {
    struct Case { int panel; bool big68; int bet; bool shown; };
    // Bet 90 follows Big 6/8: with it off the bet shows on panel 1, with it on the bet is missing
    // there and shows on panel 2.
    const Case cases[] = {
        {1, true, 52, true},  {1, true, 91, true},  {1, true, 64, false}, {1, true, 84, false},
        {1, true, 90, false}, {1, false, 90, true}, {2, true, 90, true},  {2, true, 70, true},
        {2, true, 55, false}, {3, true, 62, true},  {3, true, 86, true},  {3, true, 91, false},
        {3, true, 43, true},  {1, true, 101, true},
    };
    for (const auto& c : cases) {
        SetDefaultSettings();
        g.table.PropPanel = c.panel;
        g.bets.UseBig68 = ToFlag(c.big68);
        EXPECT_EQ(BetShownOnLayout(2, c.bet), c.shown) << c.panel << "/" << c.bet;
    }
    // A Place bet under a Buy bet on its number is not shown.
    SetDefaultSettings();
    EXPECT_TRUE(BetShownOnLayout(2, 33));
    g.bets.BetAmount[size_t(BS(39, 2))] = 25;
    EXPECT_FALSE(BetShownOnLayout(2, 33));
    // The betting seat's bets flash off; its CheckStacks stay.
    g.players.Bettor = 2;
    g.table.FlashBets = kOn;
    g.table.FlashPhase = kOn;
    EXPECT_FALSE(BetShownOnLayout(2, 43));
    EXPECT_TRUE(BetShownOnLayout(3, 43));
    EXPECT_TRUE(BetShownOnLayout(2, 101));
}

TEST(BetAmounts, FontSizes) {
    struct Case { Money amount; int bet, stack; };
    // Bets go by the signed amount, so a negative one keeps size 10. CheckStacks are printed below
    // 0 too and go by magnitude, -1000 getting the same 9 as 1000.
    const Case cases[] = {
        {99999, 8, 8}, {100000, 7, 7}, {1000, 9, 9}, {999, 10, 10}, {-5, 10, 10}, {-1000, 10, 9}, {-100000, 10, 7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BetAmountFontSize(c.amount), c.bet) << c.amount.ToDouble();
        EXPECT_EQ(CheckStackFontSize(c.amount), c.stack) << c.amount.ToDouble();
    }
}

TEST(CheckRing, RailSpots) {
    struct Case { int selected, seat, x, y; };
    const Case cases[] = {
        {1, 1, 98, 66}, {5, 8, 1149, 66}, {7, 3, 78, 479}, {10, 6, 1135, 502},
        {990, 4, 338, 493}, {6, 7, 1180, 424}, {989, 2, 44, 255},
    };
    for (const auto& c : cases) {
        const RailSpot s = RailSpotOf(c.selected, c.seat);
        EXPECT_EQ(s.x, c.x) << c.selected << "/" << c.seat;
        EXPECT_EQ(s.y, c.y) << c.selected << "/" << c.seat;
    }
}

TEST(CheckRing, TimerAdvancesTheFrameAndFlashesEveryFourthTick) {
    FakePorts fp;
    SetDefaultSettings();
    g.players.PlayerNames[3] = "Ann";
    g.table.FlashBets = kOn;
    // The tick runs from 1 to 4 and wraps; the phase flips at the wrap, on the fifth call, which
    // is also the one recomposition counted below.
    const int ticks[] = {1, 2, 3, 4, 1, 2};
    const Flag phases[] = {kOff, kOff, kOff, kOff, kOn, kOn};
    for (size_t i = 0; i < std::size(ticks); ++i) {
        CheckRingTimerTick();
        EXPECT_EQ(g.table.CheckRingTick, ticks[i]) << i;
        EXPECT_EQ(g.table.FlashPhase, phases[i]) << i;
    }
    EXPECT_EQ(fp.screens.layouts, 1);
    // Without flashing the wrap recomposes nothing.
    g.table.FlashBets = kOff;
    // From 2 these ticks go 3, 4, 1, 2, crossing the wrap once.
    for (int i = 0; i < 4; ++i) CheckRingTimerTick();
    EXPECT_EQ(fp.screens.layouts, 1);
    EXPECT_EQ(g.table.FlashPhase, kOn);
    // In Hyper-Drive, or with nobody seated, the ring stands still.
    for (int stop : {0, 1}) {
        // Round 0 has a player seated with Hyper-Drive on, round 1 an empty seat with it off, so
        // each reason to stop is tried alone.
        SetDefaultSettings();
        g.players.PlayerNames[3] = stop == 0 ? "Ann" : "";
        g.autoplay.HyperDriveActive = ToFlag(stop == 0);
        CheckRingTimerTick();
        EXPECT_EQ(g.table.CheckRingTick, 0);
        EXPECT_EQ(g.table.CheckRingEnabled, kOff);
    }
}

}  // namespace
