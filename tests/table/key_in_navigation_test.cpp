/*
 * Checks how arrow keys carry the key-in position from one bet number to another, and how a turned
 * view changes an arrow's meaning. The fixture loads the default settings before each test; Move
 * then sets the betting seat and asks KeyInTarget for the next bet. Moves also store and read
 * remembered spots in the global state, and options set inside a test stay set. The expectations
 * within one test therefore depend on the order of its moves.
 */
#include <gtest/gtest.h>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "table/KeyInNavigation.h"

namespace {
constexpr int L = kKeyLeft, U = kKeyUp, R = kKeyRight, D = kKeyDown;

class KeyIn : public ::testing::Test {
protected:
    void SetUp() override { SetDefaultSettings(); }
    int Move(int seat, int bet, int key) {
        g.players.Bettor = seat;
        return KeyInTarget(bet, key);
    }
};
}  // namespace

// The turn changes just past each diagonal: Left becomes Up at 46 and at 134 degrees. Exactly on a
// diagonal (45, 135, 225, 315) the key comes back unchanged, as does a key that is no arrow, such
// as 65.
TEST(TurnArrowWithView, QuarterTurnsAndTheDiagonals) {
    const struct { int angle, key, out; } cases[] = {
        {0, L, L}, {45, U, U}, {46, L, U}, {90, U, R}, {90, R, D}, {90, D, L}, {134, L, U},
        {135, L, L}, {136, L, R}, {180, U, D}, {225, L, L}, {226, L, D}, {270, D, R},
        {270, R, U}, {270, U, L}, {314, L, D}, {315, L, L}, {359, R, R}, {90, 65, 65},
    };
    for (const auto& c : cases) EXPECT_EQ(TurnArrowWithView(c.key, c.angle), c.out) << c.angle << " " << c.key;
}

TEST_F(KeyIn, BoxRowsAndTheirEnds) {
    // Place 4, seat 2, Left: Don't Come, remembering the row; Right goes back.
    EXPECT_EQ(Move(2, 31, L), 48);
    EXPECT_EQ(g.table.KeyBetChoices[1], 31);
    EXPECT_EQ(Move(2, 48, R), 31);
    // Buy 10 moves as Place 10: Right for seat 6 goes to Don't Come.
    EXPECT_EQ(Move(6, 42, R), 48);
    EXPECT_EQ(g.table.KeyBetChoices[1], 31);
    // Seats 5-8 leave column 1 into the centre panel.
    EXPECT_EQ(Move(5, 1, L), 91);
    // Fire stays off for the rest of this test, so the way into the centre moves from 91 to 58.
    g.bets.UseFireBet = kOff;
    EXPECT_EQ(Move(5, 1, L), 58);
    g.table.PropPanel = 2;
    EXPECT_EQ(Move(5, 1, L), 66);
    EXPECT_EQ(Move(1, 6, R), 65);
    g.table.PropPanel = 3;
    EXPECT_EQ(Move(1, 36, R), 84);
    EXPECT_EQ(Move(3, 7, L), 7);    // Don't Come 4 stays
    EXPECT_EQ(Move(3, 18, R), 18);
    EXPECT_EQ(Move(3, 33, L), 32);
    EXPECT_EQ(Move(3, 33, R), 34);
}

TEST_F(KeyIn, UpAndDownThroughTheComeArea) {
    EXPECT_EQ(Move(4, 20, D), 32);  // Come 5 -> Place 5
    EXPECT_EQ(Move(4, 32, D), 45);  // -> Come, remembering Place 5
    EXPECT_EQ(g.table.KeyPlaceBet, 32);
    // Up from Come reads what the last Down stored: 32 here, then 48 further on, which seat 1
    // turns into 48 - 6 = 42.
    EXPECT_EQ(Move(4, 45, U), 32);
    EXPECT_EQ(Move(1, 48, D), 45);  // Don't Come -> Come, remembering 48
    EXPECT_EQ(Move(5, 45, U), 48);
    EXPECT_EQ(Move(1, 45, U), 42);  // seat 1: 48 less 6
    // Seats walk the rows in different orders: going up, seat 1 passes 19, 31, 1, 7, while seat 3
    // passes 31, 19, 25, 1.
    const struct { int seat, bet, key, out; } rows[] = {
        {1, 1, U, 7}, {1, 1, D, 31}, {3, 1, D, 25}, {1, 13, U, 13}, {1, 19, U, 31}, {3, 19, U, 25},
        {3, 25, U, 1}, {1, 31, U, 1}, {3, 31, U, 19}, {1, 31, D, 19},
    };
    for (const auto& c : rows) EXPECT_EQ(Move(c.seat, c.bet, c.key), c.out) << c.seat << " " << c.bet;
}

TEST_F(KeyIn, NamedSpots) {
    const struct { int seat, bet, key, point, out; } cases[] = {
        {1, 43, L, 0, 44}, {5, 43, L, 0, 62}, {7, 43, L, 0, 46}, {7, 43, L, 6, 47},
        {3, 43, U, 4, 47}, {3, 43, D, 0, 44}, {1, 44, L, 0, 102}, {8, 44, R, 0, 102},
        {1, 46, D, 0, 51}, {7, 46, L, 0, 45}, {8, 46, L, 0, 48}, {5, 47, R, 0, 50},
        {1, 49, L, 0, 50}, {1, 49, U, 0, 45}, {3, 49, D, 9, 47}, {1, 62, U, 0, 36}, {5, 62, U, 0, 31},
        {5, 62, L, 0, 60}, {8, 62, L, 0, 53}, {1, 62, R, 0, 52}, {4, 62, R, 0, 63}, {5, 62, R, 0, 43},
    };
    for (const auto& c : cases) {
        // Set for each row, so that a point which sends one move to 47 doesn't leak into the next.
        g.dice.Point = c.point;
        EXPECT_EQ(Move(c.seat, c.bet, c.key), c.out) << c.seat << " " << c.bet << " " << c.key;
    }
    // Without Big 6/8 the Field goes to Midway, then to Don't Pass without Midway.
    g.bets.UseBig68 = kOff;
    EXPECT_EQ(Move(1, 49, L), 90);
    g.bets.UseMidwayBet = kOff;
    EXPECT_EQ(Move(1, 49, L), 46);
    EXPECT_EQ(Move(3, 49, L), 49);
}

TEST_F(KeyIn, CentrePanels) {
    EXPECT_EQ(Move(1, 58, U), 91);
    g.bets.UseFireBet = kOff;
    EXPECT_EQ(Move(1, 58, U), 58);
    EXPECT_EQ(Move(1, 65, U), 90);  // Big 6/8 and Midway offered
    g.bets.UseMidwayBet = kOff;
    EXPECT_EQ(Move(1, 65, U), 65);
    // Fire and Midway are both off by now. Seat 1 has the centre to the right of its boxes and
    // seat 5 to the left, so 58 Left reaches 6 for seat 1 but stays put for seat 5.
    const struct { int seat, bet, key, out; } cases[] = {
        {1, 61, D, 52}, {1, 52, U, 61}, {1, 53, U, 61}, {1, 59, D, 63}, {1, 60, D, 63}, {1, 63, U, 59},
        {1, 82, D, 64}, {1, 75, D, 78}, {1, 64, D, 64}, {1, 65, R, 66}, {1, 66, L, 65}, {1, 64, R, 78},
        {1, 58, L, 6}, {5, 58, L, 58}, {1, 61, L, 62}, {5, 66, R, 1}, {5, 53, R, 62}, {1, 53, R, 53},
        {1, 84, D, 85}, {1, 89, D, 88}, {1, 88, D, 88}, {1, 85, L, 62},
    };
    for (const auto& c : cases) EXPECT_EQ(Move(c.seat, c.bet, c.key), c.out) << c.seat << " " << c.bet << " " << c.key;
}

TEST_F(KeyIn, RailSlotsAndOtherBets) {
    EXPECT_EQ(Move(1, 104, U), 103);
    EXPECT_EQ(g.table.KeyBetChoices[0], 104);
    EXPECT_EQ(Move(8, 104, U), 101);
    EXPECT_EQ(Move(1, 101, R), 44);
    // With no rail move before it, the same key gives 102, as in NamedSpots.
    EXPECT_EQ(Move(1, 44, L), 101);  // back to the remembered slot
    EXPECT_EQ(Move(3, 101, L), 104);
    EXPECT_EQ(Move(1, 100, L), 99);  // in no table of its own: plain neighbours
    EXPECT_EQ(Move(1, 92, R), 92);   // nothing to the right of 91
    EXPECT_EQ(Move(1, 92, L), 91);
    EXPECT_EQ(Move(1, 95, U), 95);
    EXPECT_EQ(Move(1, 1, L), 48);
}

// Arrows treat a Buy bet as its Place bet; that swap must not show in the result when the key is
// no arrow.
TEST_F(KeyIn, OtherKeysLeaveABuyBetAlone) {
    EXPECT_EQ(Move(1, 42, 'A'), 42);
    EXPECT_EQ(Move(1, 42, 13), 42);
}
