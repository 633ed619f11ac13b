/*
 * Checks where the status boxes are put for rows, columns, a stack under the bettor and places
 * beside the players. The four numbers passed in are the width and height of the area and then of
 * one box. Results are written to the global box positions, and a layout that doesn't apply leaves
 * them as they were. Tests that switch layouts reload the defaults first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "table/StatusBoxes.h"

class StatusBoxes : public ::testing::Test {
protected:
    void SetUp() override { SetDefaultSettings(); }
    void Seat(std::initializer_list<int> seats) {
        for (int s : seats) g.players.PlayerNames[size_t(s)] = "P" + std::to_string(s);
        g.players.PlayerCount = int(seats.size());
    }
    double Left(int s) { return g.table.StatusBoxLeft[size_t(s)]; }
    double Top(int s) { return g.table.StatusBoxTop[size_t(s)]; }
};

TEST_F(StatusBoxes, NoPlayersMovesNothing) {
    g.table.StatusBoxLeft[1] = 17;
    ArrangeStatusBoxes({1000, 700, 135, 62});
    EXPECT_EQ(Left(1), 17);
}

TEST_F(StatusBoxes, RowsAndColumns) {
    Seat({4});
    ArrangeStatusBoxes({1000, 700, 135, 62});
    EXPECT_EQ(Left(4), 432);   // round(865 / 2) half to even
    EXPECT_EQ(Top(4), 638);

    SetDefaultSettings();
    Seat({1, 2, 3, 4, 5, 6, 7, 8});
    g.table.StatusBoxPlacement = 94;
    // Eight boxes of 297 don't fit side by side in 1000, so they overlap: (1000 - 297) / 7 gives a
    // step of about 100.
    ArrangeStatusBoxes({1000, 700, 297, 140});
    EXPECT_EQ(Left(1), 0);
    EXPECT_EQ(Left(2), 100);
    EXPECT_EQ(Left(8), 700);
    EXPECT_EQ(Top(8), 0);

    SetDefaultSettings();
    Seat({2, 5, 7});
    g.table.StatusBoxPlacement = 96;
    ArrangeStatusBoxes({1000, 700, 135, 62});
    const double y0 = 257;   // round((700 - 3 * 62) / 2)
    EXPECT_EQ(Top(2), y0);
    // Seats 2, 5 and 7 fill consecutive places without gaps for the empty seats. The step is one
    // less than the height, so neighbours share an edge.
    EXPECT_EQ(Top(5), y0 + 61);
    EXPECT_EQ(Top(7), y0 + 122);
    EXPECT_EQ(Left(7), 0);
}

TEST_F(StatusBoxes, StackedUnderTheBettor) {
    Seat({1, 8});
    g.table.StatusBoxPlacement = 99;
    // Without a bettor there is no box to stack under, so nothing moves.
    g.players.Bettor = 0;
    g.table.StatusBoxTop[1] = 5;
    ArrangeStatusBoxes({1000, 700, 135, 62});
    EXPECT_EQ(Top(1), 5);
    g.players.Bettor = 8;
    g.table.StatusBoxLeft[8] = 40;
    g.table.StatusBoxTop[8] = 10;
    ArrangeStatusBoxes({1000, 700, 135, 62});
    // The others follow below the bettor's box in seat order, including seats without a player.
    for (int s = 1; s <= 7; ++s) {
        EXPECT_EQ(Top(s), 10 + s * 62) << s;
        EXPECT_EQ(Left(s), 40);
    }
}

TEST_F(StatusBoxes, NearThePlayersFollowsTheView) {
    g.table.ViewWidth = 1248;
    g.table.ViewOriginX = 0;
    g.table.ViewOriginY = 23;
    // The box is 100 by 60, which gives the offsets of 50 and 30 below and makes seat 8's 5 %
    // equal to 5.
    const ViewFrame f{1300, 700, 100, 60};
    PlaceStatusBoxes(f);
    // Seat 4 at angle 0: direction 270, centred under its anchor (425, 550).
    EXPECT_EQ(Left(4), 425 - 50);
    EXPECT_EQ(Top(4), 573);
    // Seat 4 at 90 degrees: direction 360, to the right, centred vertically.
    SetViewAngle(90);
    PlaceStatusBoxes(f);
    PixelPoint p = LayoutToPixel(425, 550);
    EXPECT_EQ(Left(4), std::nearbyint(p.x));
    EXPECT_EQ(Top(4), std::nearbyint(p.y) - 30);
    // Seat 8 at 330: direction 360 too, with its own 5 % to the right.
    SetViewAngle(330);
    PlaceStatusBoxes(f);
    p = LayoutToPixel(1222, 76);
    EXPECT_NEAR(Left(8), std::nearbyint(p.x) + 5, 1e-9);
}
