/*
 * Checks who gets the dice when they are passed. PassTheDice searches the seats from the shooter
 * downwards, and its argument sets the mode: 1 shows messages, while 0 and 2 are quiet and differ
 * in whether an unwilling player may be given the dice. The tests set seats, shooter, point and
 * flags in g, then read the shooter and the fake ports. PassDiceCommand first asks to stop running
 * play, and its question can call the pass off.
 */
#include <gtest/gtest.h>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/PassDice.h"
#include "game/PlayerFixture.h"

namespace {

using PassDiceTest = PlayerTest;

TEST_F(PassDiceTest, CandidateOrderFromTheShooter) {
    // Seats are tried downwards from the shooter, with 8 after 1, skipping free seats and players
    // set to pass automatically. From 5, seat 4 declines and seat 2 gets the dice; from 3, seats
    // 2, 1 and 8 are free, so 7 comes before 6.
    const struct { int shooter; std::vector<int> seated; std::vector<int> autoPass; int expected; } cases[] = {
        {1, {1, 8}, {}, 8},
        {5, {5, 4, 2}, {4}, 2},
        {3, {3, 4}, {}, 4},       // 2, 1, 8, 7, 6, 5 are free: seat 4 comes last
        {3, {3, 7, 6}, {}, 7},
    };
    for (const auto& c : cases) {
        SetDefaultSettings();
        for (int s : c.seated) Seat(s, "P" + std::to_string(s));
        for (int s : c.autoPass) g.autoplay.AutoPassDice[size_t(s)] = kOn;
        g.players.Shooter = c.shooter;
        PassTheDice(1);
        EXPECT_EQ(g.players.Shooter, c.expected) << c.shooter;
        EXPECT_EQ(g.players.HandStarter, c.expected) << "no roll yet: the hand starter follows";
    }
}

TEST_F(PassDiceTest, Refusals) {
    const std::string unable = "Unable to pass the dice at this time.\r\r";
    const std::string lineBet =
        "but can't because a line bet is required and Put bets are not allowed.\r\rPlease wait for a come-out roll or "
        "check the 'Allow Put bets' option on the 'Bets tab' of the configuration screen.";
    // One unwilling player is named, several are summed up. Even with somebody willing, the pass
    // fails if a point is on and Put bets are off, because the new shooter could not make the
    // required line bet; the text then counts the willing players.
    const struct { std::vector<int> seated; std::vector<int> autoPass; bool lineBetNeeded; std::string text; } cases[] = {
        {{}, {}, false, "Unable to pass the dice.\r\rThere are no players at the table."},
        {{3}, {}, false, "Unable to pass the dice.\r\rThere are no other players at the table."},
        {{3, 6}, {6}, false, unable + "P6 doesn't want to shoot."},
        {{3, 6, 7}, {6, 7}, false, unable + "None of the other players want to shoot."},
        {{3, 6}, {}, true, "There's one other player who wants to shoot " + lineBet},
        {{3, 6, 1}, {}, true, "There are 2 other players who want to shoot " + lineBet},
    };
    for (const auto& c : cases) {
        SetDefaultSettings();
        for (int s : c.seated) Seat(s, "P" + std::to_string(s));
        for (int s : c.autoPass) g.autoplay.AutoPassDice[size_t(s)] = kOn;
        if (!c.seated.empty()) g.players.Shooter = g.players.HandStarter = 3;
        if (c.lineBetNeeded) {
            g.dice.Point = 8;
            g.bets.AllowPutBets = kOff;
        }
        fp.messages.shown.clear();
        PassTheDice(1);
        ASSERT_EQ(fp.messages.shown.size(), 1u) << c.text;
        EXPECT_EQ(fp.messages.shown[0].text, c.text);
        EXPECT_EQ(fp.messages.shown[0].title, "Pass the Dice");
        EXPECT_EQ(fp.messages.shown[0].style, 0x201);
        EXPECT_EQ(g.players.Shooter, c.seated.empty() ? 0 : 3);

        // Hyper-Drive keeps quiet and changes nothing more.
        g.autoplay.HyperDriveActive = kOn;
        fp.messages.shown.clear();
        PassTheDice(1);
        EXPECT_TRUE(fp.messages.shown.empty());
    }
}

TEST_F(PassDiceTest, PutBetsOrComeOutLetTheDicePass) {
    for (bool putBets : {true, false}) {
        SetDefaultSettings();
        Seat(3, "Ann");
        Seat(6, "Bob");
        g.players.Shooter = 3;
        // Either condition is enough: a point of 8 with Put bets allowed, or no point with them
        // barred.
        g.dice.Point = putBets ? 8 : 0;
        g.bets.AllowPutBets = ToFlag(putBets);
        PassTheDice(1);
        EXPECT_EQ(g.players.Shooter, 6);
    }
}

TEST_F(PassDiceTest, DuringAHandTheStarterStays) {
    Seat(1, "Ann");
    Seat(2, "Bob");
    Seat(3, "Cy");
    g.players.RecordEvents = g.players.RecordShooterChanges = kOn;
    g.players.Shooter = g.players.HandStarter = 3;
    // A hand with 4 rolls is under way, so the starter stays at 3 while the shooter changes;
    // before the first roll it would follow.
    g.dice.RollEventCounts[0] = 4;
    fp.messages.shown.clear();
    fp.eventsLog.lines.clear();
    PassTheDice(1);
    EXPECT_EQ(g.players.Shooter, 2);
    EXPECT_EQ(g.players.HandStarter, 3);
    EXPECT_EQ(fp.eventsLog.lines, std::vector<std::string>{"    The dice were passed to Bob"});
    EXPECT_EQ(fp.messages.shown.back().text,
              "Cy is passing the dice to Bob who may finish the current hand and then roll his/her own hand.");
    // Seat 1 now declines and seats 8 to 4 are free, so the search from 2 comes round to 3, the
    // starter, which selects the other message.
    g.autoplay.AutoPassDice[1] = kOn;
    PassTheDice(1);
    EXPECT_EQ(g.players.Shooter, 3);
    EXPECT_EQ(fp.messages.shown.back().text, "Bob is passing the dice back to Cy who originally started this hand.");
}

TEST_F(PassDiceTest, CashOutAndSevenOutModes) {
    Seat(1, "Ann");
    Seat(2, "Bob");
    g.autoplay.AutoPassDice[1] = kOn;
    g.players.Shooter = 2;
    fp.messages.shown.clear();
    PassTheDice(0);
    EXPECT_EQ(g.players.Shooter, 2) << "nobody willing: the dice stay";
    // Bob's seat is emptied by hand, name and count together, while Shooter still points to it.
    // Mode 2 then ignores that Ann passes automatically, since an empty seat cannot keep the dice.
    g.players.PlayerNames[2].clear();
    g.players.PlayerCount = 1;
    PassTheDice(2);
    EXPECT_EQ(g.players.Shooter, 1) << "a cash-out gives the dice to the nearest player anyway";
    EXPECT_TRUE(fp.messages.shown.empty());
    EXPECT_TRUE(fp.eventsLog.lines.empty());
}

}  // namespace

namespace {

TEST_F(PassDiceTest, CommandAsksToStopPlayFirst) {
    const struct { bool hyper; bool script; const char* title; } cases[] = {
        {true, false, "Hyper-Drive Active"}, {false, false, "Auto-Roll Active"}, {false, true, "Auto-Bet Active"},
    };
    for (const auto& c : cases) {
        SetDefaultSettings();
        Seat(3, "Ann");
        Seat(6, "Bob");
        // In the first row both run flags are on and the Hyper-Drive title wins. The answer No
        // calls the command off; opening the Players menu is refused in the same way and returns
        // false.
        g.autoplay.AutoRollActive = ToFlag(!c.script);
        g.autoplay.HyperDriveActive = ToFlag(c.hyper);
        g.autobet.AutoBetRunning = ToFlag(c.script);
        g.autobet.ScriptPlayer = 3;
        fp.messages.shown.clear();
        fp.messages.answers = {{kAnswerNo}};
        PassDiceCommand();
        ASSERT_FALSE(fp.messages.shown.empty());
        EXPECT_EQ(fp.messages.shown[0].title, c.title);
        EXPECT_EQ(g.players.Shooter, 3) << "the dice are not passed";
        PlayersMenuEnabling e;
        fp.messages.answers = {{kAnswerNo}};
        EXPECT_FALSE(PlayersMenuOpening(e));
    }
    g.autoplay.AutoRollActive = g.autoplay.HyperDriveActive = g.autobet.AutoBetRunning = kOff;
    PlayersMenuEnabling e;
    EXPECT_TRUE(PlayersMenuOpening(e));
    EXPECT_TRUE(e.add && e.remove && e.move && e.rename);
    PassDiceCommand();
    EXPECT_EQ(g.players.Shooter, 6);
}

}  // namespace
