/*
 * Checks the pad from window size to dice. A layout and a width and height give a grid, a 1-based
 * column and row in that grid give a cell, and the cell gives a label, a colour index or a pair of
 * dice. The tests feed each step's result into the next, so a wrong grid also shows up as wrong
 * cells. Face cells need two picks, which a RyonFaceChoice carries from one call to the next.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/Rng.h"
#include "game/RyonPad.h"

namespace {

std::string Dice(int32_t d1, int32_t d2) { return std::to_string(d1) + "." + std::to_string(d2); }

// Cells of a kind not listed give an empty string, which the tables below use to mean that nothing
// is at that position.
std::string CellText(const RyonCell& c) {
    switch (c.kind) {
        case RyonCell::Total: return std::to_string(c.total);
        case RyonCell::Combination: return Dice(c.die1, c.die2);
        case RyonCell::Face: return "die" + std::to_string(c.die) + ":" + std::to_string(c.face);
        default: return "";
    }
}

TEST(RyonPadTest, LayoutsAndOrientation) {
    // Totals become a single row only while twice the height is below the width: 500x100 gives 200
    // < 500, but 200x100 gives 200 == 200 and stays 5x3. Faces lie flat only when strictly wider
    // than tall, so 300x300 stands upright.
    const struct { RyonLayout layout; int w, h, columns, rows; } cases[] = {
        {RyonLayout::Totals, 500, 100, 11, 1}, {RyonLayout::Totals, 100, 500, 1, 11}, {RyonLayout::Totals, 300, 200, 5, 3},
        {RyonLayout::Totals, 200, 100, 5, 3},  // 2h == w is not below it
        {RyonLayout::Triangle, 500, 200, 11, 6}, {RyonLayout::Triangle, 300, 300, 6, 11},
        {RyonLayout::Box, 900, 100, 6, 6},
        {RyonLayout::Faces, 301, 300, 6, 2}, {RyonLayout::Faces, 300, 300, 2, 6},
    };
    for (const auto& c : cases) {
        const RyonGrid g = RyonGridFor(c.layout, c.w, c.h);
        EXPECT_EQ(g.columns, c.columns) << int(c.layout) << " " << c.w << "x" << c.h;
        EXPECT_EQ(g.rows, c.rows) << int(c.layout) << " " << c.w << "x" << c.h;
    }
    // With several layout bits set, 1 wins over 8; flags without a layout bit, such as 0 or 96,
    // fall back to the triangle.
    const struct { int flags; RyonLayout layout; } bits[] = {
        {4, RyonLayout::Box}, {1 | 8, RyonLayout::Totals}, {8 | 16, RyonLayout::Faces}, {0, RyonLayout::Triangle},
        {2, RyonLayout::Triangle}, {96, RyonLayout::Triangle},
    };
    for (const auto& b : bits) EXPECT_EQ(RyonLayoutOf(b.flags), b.layout) << b.flags;
    EXPECT_EQ(RyonLayoutBit(RyonLayout::Faces), 8);
}

TEST(RyonPadTest, CellContents) {
    const RyonGrid row = RyonGridFor(RyonLayout::Totals, 500, 100);
    const RyonGrid square = RyonGridFor(RyonLayout::Totals, 300, 200);
    const RyonGrid column = RyonGridFor(RyonLayout::Totals, 100, 500);
    const RyonGrid wide = RyonGridFor(RyonLayout::Triangle, 500, 200);
    const RyonGrid tall = RyonGridFor(RyonLayout::Triangle, 300, 300);
    const RyonGrid box = RyonGridFor(RyonLayout::Box, 300, 300);
    const RyonGrid faces = RyonGridFor(RyonLayout::Faces, 300, 100);
    const RyonGrid facesTall = RyonGridFor(RyonLayout::Faces, 100, 300);
    // In the wide triangle a column holds one total, column + 1, and die 1 falls by one per row:
    // column 8 is total 9, running 6.3, 5.4, 4.5, 3.6, so row 5 is empty. The tall one swaps the
    // axes. In the 5x3 totals grid the whole middle row is 7.
    const struct { const RyonGrid* grid; int column, row; const char* text; } cases[] = {
        {&row, 1, 1, "2"}, {&row, 11, 1, "12"}, {&row, 12, 1, ""}, {&column, 1, 6, "7"},
        {&square, 5, 1, "6"}, {&square, 1, 2, "7"}, {&square, 3, 2, "7"}, {&square, 5, 2, "7"}, {&square, 1, 3, "8"},
        {&square, 5, 3, "12"},
        {&wide, 8, 1, "6.3"}, {&wide, 8, 4, "3.6"}, {&wide, 8, 5, ""}, {&wide, 1, 1, "1.1"}, {&wide, 1, 2, ""},
        {&wide, 6, 6, "1.6"},
        {&tall, 1, 7, "6.2"}, {&tall, 5, 7, "2.6"}, {&tall, 6, 7, ""}, {&tall, 2, 2, "1.2"},
        {&box, 3, 5, "5.3"}, {&box, 7, 1, ""},
        {&faces, 4, 1, "die1:4"}, {&faces, 6, 2, "die2:6"}, {&facesTall, 2, 3, "die2:3"},
    };
    for (const auto& c : cases) EXPECT_EQ(CellText(RyonCellAt(*c.grid, c.column, c.row)), c.text) << c.column << "," << c.row;
}

TEST(RyonPadTest, ColourGroups) {
    const RyonGrid row = RyonGridFor(RyonLayout::Totals, 500, 100);
    // The index is the distance from the nearer end, so 4 and 10 share index 2 and 7 stands alone
    // at 5.
    const int expected[11] = {0, 1, 2, 3, 4, 5, 4, 3, 2, 1, 0};
    for (int t = 2; t <= 12; ++t) EXPECT_EQ(RyonColorIndex(RyonCellAt(row, t - 1, 1)), expected[t - 2]) << t;
    EXPECT_EQ(RyonColorIndex(RyonCellAt(RyonGridFor(RyonLayout::Faces, 300, 100), 3, 2)), 2);
    EXPECT_EQ(RyonColorIndex(RyonCellAt(RyonGridFor(RyonLayout::Box, 300, 300), 6, 1)), 5);
    EXPECT_EQ(RyonColorIndex(RyonCell{}), -1);
}

TEST(RyonPadTest, TotalsPickTheirCombinations) {
    Randomize(3);
    const struct { int total; std::set<std::string> allowed; } cases[] = {
        {2, {"1.1"}}, {12, {"6.6"}}, {3, {"1.2", "2.1"}},
        {7, {"1.6", "2.5", "3.4", "4.3", "5.2", "6.1"}}, {10, {"4.6", "5.5", "6.4"}},
    };
    for (const auto& c : cases) {
        std::set<std::string> seen;
        for (int i = 0; i < 600; ++i) {
            int32_t d1 = 0, d2 = 0;
            DiceForTotal(c.total, d1, d2);
            seen.insert(Dice(d1, d2));
        }
        // Equality checks both ways: no pair with another sum appears, and each allowed pair turns
        // up within 600 draws.
        EXPECT_EQ(seen, c.allowed) << c.total;
    }
}

TEST(RyonPadTest, FacesRollOnceBothAreChosen) {
    const RyonGrid faces = RyonGridFor(RyonLayout::Faces, 300, 100);
    RyonFaceChoice choice;
    int32_t d1 = 0, d2 = 0;
    EXPECT_FALSE(DiceForCell(RyonCellAt(faces, 2, 1), choice, d1, d2));  // die 1 face 2
    EXPECT_FALSE(DiceForCell(RyonCellAt(faces, 4, 1), choice, d1, d2));  // replaced by face 4
    EXPECT_EQ(choice.die1, 4);
    EXPECT_TRUE(DiceForCell(RyonCellAt(faces, 6, 2), choice, d1, d2));   // die 2 face 6
    EXPECT_EQ(Dice(d1, d2), "4.6");
    // A completed roll clears both picks, so the next one again needs a face for each die.
    EXPECT_EQ(choice.die1, 0);
    EXPECT_EQ(choice.die2, 0);
    EXPECT_FALSE(DiceForCell(RyonCell{}, choice, d1, d2));
}

}  // namespace
