#include <gtest/gtest.h>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "table/ChipSpots.h"

namespace {

struct SpotCase { int bet, seat, x, y; };

void ExpectSpot(const SpotCase& c) {
    EXPECT_EQ(g.table.ChipSpotX[size_t(BS(c.bet, c.seat))], c.x) << "bet " << c.bet << " seat " << c.seat;
    EXPECT_EQ(g.table.ChipSpotY[size_t(BS(c.bet, c.seat))], c.y) << "bet " << c.bet << " seat " << c.seat;
}

TEST(ChipSpots, StartUpSpots) {
    SetDefaultSettings();
    const SpotCase cases[] = {
        {1, 1, 267, 92},      // number boxes by rule
        {33, 1, 375, 139},    {33, 3, 347, 221}, {33, 6, 847, 221},
        {42, 8, 981, 139},    // Buy 10 by rule
        {41, 8, 928, 139},    // the two boxes one unit off the rule
        {42, 4, 538, 221},
        {7, 5, 711, 67},      // Don't Come 4, seat 5: X + 444 on the bottom row
        {43, 1, 127, 160},    {47, 7, 1090, 263}, {91, 8, 639, 156},
        {67, 1, 575, 218},    {67, 8, 610, 218},  // hop row: 5 units a seat
        {78, 3, 648, 418},
        {90, 6, 674, 168},    // Midway with Big 6/8 on
        {101, 1, 132, 21},    {104, 8, 1117, 21}, {103, 6, 1101, 515},
    };
    for (const auto& c : cases) ExpectSpot(c);
}

TEST(ChipSpots, MidwayFollowsBig68) {
    SetDefaultSettings();
    g.bets.UseBig68 = kOff;
    SetMidwaySpots();
    ExpectSpot({90, 6, 1066, 377});
    ExpectSpot({90, 1, 158, 324});
    g.bets.UseBig68 = kOn;
    SetMidwaySpots();
    ExpectSpot({90, 6, 674, 168});
}

TEST(ChipSpots, CheckStackSpotsFollowTheSlots) {
    SetDefaultSettings();
    // CheckStack 7 put into slot 2 of seat 3 takes that slot's place.
    g.players.CheckStackSlots[2][3] = 107;
    SetCheckStackSpots(3);
    ExpectSpot({107, 3, 152, 516});
    // The stack no longer shown keeps its old spot; other seats are untouched.
    ExpectSpot({102, 3, 152, 516});
    ExpectSpot({107, 4, 0, 0});
    ExpectSpot({102, 4, 405, 521});
}

TEST(ChipSpots, SlotsOutsideTheCheckStacksAreIgnored) {
    SetDefaultSettings();
    const auto before = g.table.ChipSpotX;
    for (int bad : {0, 43, 99, 201, -5, 100000}) {
        g.players.CheckStackSlots[1][2] = bad;
        SetCheckStackSpots(2);
    }
    SetCheckStackSpots(0);
    SetCheckStackSpots(9);
    EXPECT_EQ(g.table.ChipSpotX, before);
}

}  // namespace
