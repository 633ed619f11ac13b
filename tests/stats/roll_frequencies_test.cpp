/*
 * Checks the figures and drawing for one roll event: how often it came, how long the gaps between
 * its appearances were, and how likely it is. The tests write counts straight into the global
 * g.dice, call the figure functions, and compare the texts they return. The drawing test works out
 * a GapGrid from the form's size and line height, passes it to both drawing calls, and reads back
 * the operations the RecordingSurface kept.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/Colors.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/ProbabilityMatrix.h"
#include "stats/RollFrequencies.h"
#include "table/RecordingSurface.h"

namespace {

struct RollFrequenciesTest : ::testing::Test {
    void SetUp() override { SetDefaultSettings(); }
    // One flat array holds 91 events for each gap length, so event 7 at gap 3 is slot 7 + 91 * 3 =
    // 280.
    static int64_t& Gap(int event, int gap) { return g.dice.EventGapCounts[size_t(event + 91 * gap)]; }
};

}  // namespace

TEST_F(RollFrequenciesTest, FiguresOfTheSessionAndOfTheWholeGapRecord) {
    auto& d = g.dice;
    // No rolls this session; the gaps recorded before stay.
    Gap(7, 3) = 2;
    // Slot 200 counts the gaps of 200 rolls or more, and slot 0 holds their summed length, so the
    // average can use real lengths.
    Gap(7, 200) = 1;
    Gap(7, 0) = 250;   // one gap of 250 rolls
    d.RollsSinceEvent.Set(7, 12);
    RollFreqsFigures f = FigureRollFrequencies(7);
    EXPECT_EQ(f.totalRollsAll, "0");
    EXPECT_EQ(f.totalRolls, "0");
    EXPECT_EQ(f.actualPercent, "0");
    EXPECT_EQ(f.lastRolled, "12");
    EXPECT_EQ(f.average, "85.33");   // (3 + 3 + 250) / 3

    // Slot 18 is event 0, the count of all rolls, and adding 45 * 7 moves to event 7. 20000 of
    // 123456 is 16.2001 percent.
    d.RollEventCounts[18] = 123456;
    d.RollEventCounts[18 + 45 * 7] = 20000;
    f = FigureRollFrequencies(7);
    EXPECT_EQ(f.totalRollsAll, "123456");
    EXPECT_EQ(f.totalRolls, "20000");
    EXPECT_EQ(f.actualPercent, "16.20");
    d.RollEventCounts[18 + 45 * 7] = 123456;
    EXPECT_EQ(FigureRollFrequencies(7).actualPercent, "100.00");
    // An event that never came.
    EXPECT_EQ(FigureRollFrequencies(12).average, "0");
    EXPECT_EQ(FigureRollFrequencies(12).totalRolls, "0");
}

TEST_F(RollFrequenciesTest, ProbablePercentInItsShortestForm) {
    // Trailing zeros are dropped here, so 18 of 36 rolls gives "50", while 16 of 36 gives "44.44".
    const struct { int event; bool skewed; const char* text; } cases[] = {
        {7, false, "16.67"}, {18, false, "50"}, {21, false, "44.44"}, {2, false, "2.78"}, {84, false, "16.67"},
    };
    for (const auto& c : cases) EXPECT_EQ(ProbablePercentText(c.event, c.skewed), c.text) << c.event;
    // Skewed chances are in parts of 100000, so 20000 makes 20 percent.
    g.dice.ProbabilityMatrix[size_t(ProbCell(1, 1, 6))] = 20000;
    EXPECT_EQ(ProbablePercentText(7, true), "20");
    // A position outside 0 to 87 falls back to 0.
    EXPECT_EQ(RollFreqsPosition(-1), 0);
    EXPECT_EQ(RollFreqsPosition(88), 0);
    EXPECT_EQ(RollFreqsPosition(87), 87);
}

TEST_F(RollFrequenciesTest, CountsStandBesideTheirGapNumbers) {
    RecordingSurface form(640, 440);
    form.FontSize = 9;
    const double h = form.TextHeight("A");
    const GapGrid grid = GapGridFor(640, 440, h);
    EXPECT_EQ(grid.top, int(std::lround(440 - 25 * h - 2)));
    EXPECT_EQ(grid.columnStep, 79);   // (640 - 7) / 8
    DrawGapNumbers(form, grid, RGB(0, 0, 0));
    std::vector<std::string> numbers = form.Texts();
    ASSERT_EQ(numbers.size(), 201u);
    EXPECT_EQ(numbers.front(), " 1 ");
    EXPECT_EQ(numbers[199], " 200 ");
    EXPECT_EQ(numbers[200], "+");

    // These gaps sit at the corners and column breaks of the grid, and each count equals its gap
    // number, so a text shows which cell it came from.
    for (int gap : {1, 25, 26, 199, 200}) Gap(7, gap) = gap;
    // The colour changes between brightness 160 and 161.
    const struct { double brightness; Color color; } lights[] = {{161, RGB(0, 0, 255)}, {160, RGB(0, 255, 255)}};
    for (const auto& light : lights) {
        g.table.FormsBg1Brightness = light.brightness;
        form.ClearOps();
        DrawGapCounts(form, grid, 7);
        const auto texts = form.Ops("TextOut");
        ASSERT_EQ(texts.size(), 5u) << "empty gaps write nothing";
        // The indent past the gap number grows with it: three digits' width for 1 to 26, four for
        // 199, five for 200.
        const double three = form.TextWidth("000"), four = form.TextWidth("0000"), five = form.TextWidth("00000");
        // Gap 26 is the first line of the second column; 199 and 200 the last two of the eighth.
        const struct { const char* text; double x, y; } cells[] = {
            {" 1 ", 3 + three, double(grid.top)},
            {" 25 ", 3 + three, grid.top + 24 * h},
            {" 26 ", 3 + 79 + three, double(grid.top)},
            {" 199 ", 3 + 7 * 79 + four, grid.top + 23 * h},
            {" 200 ", 3 + 7 * 79 + five, grid.top + 24 * h},
        };
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(texts[i].text, cells[i].text);
            EXPECT_DOUBLE_EQ(texts[i].v[0], cells[i].x) << cells[i].text;
            EXPECT_DOUBLE_EQ(texts[i].v[1], cells[i].y) << cells[i].text;
            EXPECT_EQ(texts[i].color, light.color);
        }
    }
    // An event that never came leaves every cell empty.
    form.ClearOps();
    DrawGapCounts(form, grid, 12);
    EXPECT_TRUE(form.Texts().empty());
}
