/*
 * Checks the numbers the table art is drawn from, without drawing: check labels, the shrinking
 * circles that shade lammers and checks, and the sizes of dice and image strips. Only the label
 * test goes through the global settings; the others pass their inputs as arguments and compare
 * what is returned. The last test does the same for the printed dice, whose measures follow from
 * the view width.
 */
#include <gtest/gtest.h>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "table/CheckArt.h"

namespace {

TEST(CheckArt, Labels) {
    SetDefaultSettings();
    struct Case { Money value; bool cents; const char* text; };
    // Raw money holds 10000 to the unit, so 25000 is 2.50 and 1250 is 12.5 cents. Whole values
    // print without a thousands comma, larger values with a fraction take two decimals, and below
    // one unit the flag picks the cent sign or a bare decimal.
    const Case cases[] = {
        {1, true, "1"}, {25, true, "25"}, {1000, true, "1000"},
        {Money::FromRaw(25000), true, "2.50"},
        {Money::FromRaw(12345000), true, "1,234.50"},
        {Money::FromRaw(5000), true, "50\xA2"}, {Money::FromRaw(5000), false, ".50"},
        {Money::FromRaw(2500), true, "25\xA2"}, {Money::FromRaw(1250), true, "12.5\xA2"},
    };
    for (const auto& c : cases) {
        g.bets.Denominations[3] = c.value;
        g.table.UseCentsSymbol = ToFlag(c.cents);
        EXPECT_EQ(CheckLabelText(3), c.text);
    }
    g.bets.Denominations[5] = Money::FromRaw(5000);
    EXPECT_EQ(CheckLabelText(6), "$");
}

TEST(CheckArt, ShadingOfTheLammers) {
    // ON at r = 10: thirteen circles from (0, 100, 0) to (150, 255, 150).
    const auto on = ShadeSteps(10, 295, 100, 200);
    // The expected values rise by 25 a circle: main goes from 100 to 250 in six steps and stops at
    // 255 on the seventh, and from there side grows instead, from 25 to 150.
    ASSERT_EQ(on.size(), 13u);
    EXPECT_EQ(on.front().radius, 15);
    EXPECT_EQ(on.front().main, 100);
    EXPECT_EQ(on.front().side, 0);
    EXPECT_EQ(on[7].radius, 8);
    EXPECT_EQ(on[7].main, 255);
    EXPECT_EQ(on[7].side, 25);
    EXPECT_EQ(on.back().radius, 3);
    EXPECT_EQ(on.back().side, 150);
    // OFF at r = 10 reaches its whitening limit: 147 at radius 5, then 160.
    const auto off = ShadeSteps(10, 255, 180, 160);
    EXPECT_EQ(off[10].radius, 5);
    EXPECT_EQ(off[10].side, 147);
    EXPECT_EQ(off[11].side, 160);
    EXPECT_EQ(off.back().side, 160);
    // Halves round to even: r = 5 starts at 8, r = 7 at 10.
    EXPECT_EQ(ShadeSteps(5, 295, 100, 200).front().radius, 8);
    // 1.5 * 7 is 10.5, which goes to the even 10, as 7.5 goes to 8 above.
    EXPECT_EQ(ShadeSteps(7, 295, 100, 200).front().radius, 10);
}

TEST(CheckArt, ShadingOfTheSphereChecks) {
    struct Case { int r, total, start, limit; bool sideOnly; size_t circles; ShadeStep first, last; };
    const Case cases[] = {
        {11, 180, 150, 130, false, 14, {16, 150, 0}, {3, 255, 84}},
        {11, 255, 180, 160, false, 14, {16, 180, 0}, {3, 255, 160}},
        {11, 295, 100, 200, false, 14, {16, 100, 0}, {3, 255, 161}},
        {11, 75, 0, 100, true, 14, {16, 0, 6}, {3, 0, 84}},
        {14, 180, 150, 130, false, 18, {21, 150, 0}, {4, 255, 88}},
    };
    for (const auto& c : cases) {
        const auto steps = ShadeSteps(c.r, c.total, c.start, c.limit, c.sideOnly);
        ASSERT_EQ(steps.size(), c.circles);
        EXPECT_EQ(steps.front().radius, c.first.radius);
        EXPECT_EQ(steps.back().radius, c.last.radius);
        EXPECT_EQ(steps.back().side, c.last.side) << c.total;
        // In a side-only row side grows from the start, 6 on the first circle and 6 * 14 = 84 on
        // the last, so main is not compared.
        if (!c.sideOnly) {
            EXPECT_EQ(steps.front().main, c.first.main);
            EXPECT_EQ(steps.back().main, c.last.main);
        } else {
            EXPECT_EQ(steps.front().side, c.first.side);
        }
    }
}

TEST(CheckArt, GreyCheck) {
    const auto steps = GreyCheckSteps(11);
    // Each grey is 19 lighter than the one before, until 238 + 19 = 257 is held at 255.
    const int greys[] = {105, 124, 143, 162, 181, 200, 219, 238, 255};
    ASSERT_EQ(steps.size(), std::size(greys));
    EXPECT_EQ(steps.front().radius, 12);
    EXPECT_EQ(steps.back().radius, 4);
    for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i].main, greys[i]) << i;
    for (int r = 1; r <= 50; ++r) EXPECT_FALSE(GreyCheckSteps(r).empty()) << r;
}

TEST(CheckArt, DiceSizes) {
    struct Case { int r, style, size; };
    // Style 1 grows in proportion, 32 at radius 11 and 128 at 44, but radius 4 gives 16 rather
    // than about 12.
    const Case cases[] = {
        {11, 1, 32}, {11, 2, 27}, {4, 1, 16}, {4, 2, 17}, {14, 3, 40}, {14, 2, 39},
        {1, 5, 16}, {7, 4, 16}, {6, 2, 17}, {7, 2, 21}, {44, 1, 128}, {44, 2, 121},
        {11, 0, 32}, {11, 9, 32},  // a style outside 1..5 is style 1
    };
    for (const auto& c : cases) EXPECT_EQ(DiceSizeFor(c.r, c.style), c.size) << c.r << "/" << c.style;
    for (int r = 1; r <= 50; ++r) EXPECT_EQ(DiceSizeFor(r, 2) % 2, 1) << r;
}

TEST(CheckArt, StripsHoldEveryImage) {
    for (int r = 1; r <= 50; ++r) {
        const StripSize s = CheckStripSize(r);
        EXPECT_GT(s.width, 16 * r) << r;          // seven checks after the mask
        EXPECT_GT(s.width, 10 * (r + 2)) << r;    // ring mask and four frames
        EXPECT_GT(s.height, 4 * r + 4) << r;
    }
}

}  // namespace

#include "table/LayoutDice.h"

namespace {

TEST(LayoutDice, SizesAndPipCellsFollowTheViewWidth) {
    struct Case { PrintedDie family; int width, scale, side; int start[3], end[3]; };
    // For White, 4499 / 500 gives scale 8 and 4500 / 500 gives 9. A pip cell spans scale units, so
    // at width 1000 the cells run 2 to 4, 5 to 7 and 8 to 10; at scale 0 a cell still spans 1.
    const Case cases[] = {
        {PrintedDie::White, 999, 1, 9, {2, 4, 6}, {3, 5, 7}},
        {PrintedDie::White, 1000, 2, 12, {2, 5, 8}, {4, 7, 10}},
        {PrintedDie::White, 2000, 4, 18, {2, 7, 12}, {6, 11, 16}},
        {PrintedDie::White, 4499, 8, 30, {2, 11, 20}, {10, 19, 28}},
        {PrintedDie::White, 4500, 9, 37, {3, 14, 25}, {12, 23, 34}},
        {PrintedDie::SmallWhite, 799, 0, 6, {2, 4, 6}, {3, 5, 7}},
        {PrintedDie::Prop, 559, 1, 7, {1, 3, 5}, {2, 4, 6}},
        {PrintedDie::Prop, 560, 2, 10, {1, 4, 7}, {3, 6, 9}},
        {PrintedDie::Prop, 5000, 17, 59, {2, 21, 40}, {19, 38, 57}},
    };
    for (const auto& c : cases) {
        const PrintedDieMetrics m = PrintedDieMetricsFor(c.family, c.width);
        EXPECT_EQ(m.scale, c.scale) << c.width;
        EXPECT_EQ(m.side, c.side) << c.width;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(m.spanStart[i], c.start[i]) << c.width << " span " << i;
            EXPECT_EQ(m.spanEnd[i], c.end[i]) << c.width << " span " << i;
        }
    }
}

}  // namespace
