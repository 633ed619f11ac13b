#include <gtest/gtest.h>

#include <algorithm>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/RollStats.h"
#include "stats/BankrollGraph.h"
#include "stats/BankrollHistory.h"
#include "stats/BankrollScale.h"
#include "support/FakePorts.h"

namespace {

class BankrollScaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetDefaultSettings();
        g.players.PlayerNames[1] = "Ann";
        g.stats.BankrollGraphPlayer = 1;
    }
    // Sets the high and low along with the bankroll, so that the range to be fitted is this single
    // value.
    static void Bankroll(Money b) {
        g.players.Bankroll[1] = b;
        g.stats.GraphHighBankroll[1] = g.stats.GraphLowBankroll[1] = b;
    }
    FakePorts fp;
};

// Seven labels 50 units apart, from the default top of 150 down to -150 at a scale of 1.
TEST_F(BankrollScaleTest, ScaleLabelsFromTopToBottom) {
    std::vector<std::string> labels;
    for (int i = 0; i <= 6; ++i) labels.push_back(ScaleLabel(i));
    EXPECT_EQ(labels, (std::vector<std::string>{"150", "100", "50", "0", "-50", "-100", "-150"}));
}

// The series runs 1, 2, 4, 10 in each decade, from 0.02 to 100,000. Past either end there is no
// value, and a scale outside the series has no neighbour in either direction. Ratios keep the
// fractions exact, so they can be compared for equality.
TEST_F(BankrollScaleTest, ScaleSeriesSteps) {
    struct Case {
        Money from;
        std::optional<Money> up, down;
    } cases[] = {
        {Money(40000), Money(100000), Money(20000)},
        {Money(100000), std::nullopt, Money(40000)},
        {Money::Ratio(4, 100), Money::Ratio(1, 10), Money::Ratio(2, 100)},
        {Money::Ratio(2, 100), Money::Ratio(4, 100), std::nullopt},
        {Money::Ratio(1, 10), Money::Ratio(2, 10), Money::Ratio(4, 100)},
        {Money(1), Money(2), Money::Ratio(4, 10)},
        {Money(3), std::nullopt, std::nullopt},  // outside the series
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LargerScale(c.from), c.up) << c.from.ToDouble();
        EXPECT_EQ(SmallerScale(c.from), c.down) << c.from.ToDouble();
    }
    // A step made by hand changes the base scale too; otherwise the next reset would return to the
    // old one.
    g.stats.GraphScale = 4;
    StepScaleUp();
    EXPECT_EQ(g.stats.GraphScale, Money(10));
    EXPECT_EQ(g.stats.GraphBaseScale, Money(10));
}

TEST_F(BankrollScaleTest, ResetFollowsTheBankrollByAdjustmentType) {
    // The top moves in bands of 50 units, and high and low must lie strictly inside. A range of 0
    // to 260 is narrower than 300 but fails at scale 1: the first band above 260 is 300, which
    // puts the bottom exactly on 0. For 0 to 600, scale 2 covers exactly 600 and leaves no room at
    // the edges, so scale 4 is taken.
    struct Case {
        int adjust, recentre;
        Money bankroll, high, low;
        Money top, scale;
    } cases[] = {
        {0, -1, 1000, 1000, 1000, 1150, 1},   // recentred: the band above the middle line
        {0, 0, 1000, 1000, 1000, 150, 1},     // manual leaves it alone
        {1, 0, 150, 150, 150, 200, 1},        // exactly at the top: one band up
        {1, 0, -150, -150, -150, 100, 1},     // exactly at the bottom: one band down
        {1, 0, 1000, 1000, 1000, 1050, 1},
        {2, 0, 100, 260, 0, 400, 2},          // a range of 260 needs scale 2
        {2, 0, 100, 600, 0, 800, 4},          // 600: 1 -> 2 -> 4
        {2, 0, -60, -60, -60, 150, 1},       // inside already
    };
    for (const Case& c : cases) {
        // Resetting moves top and scale, so every case starts again from the defaults of 150 and
        // 1.
        SetDefaultSettings();
        g.stats.BankrollGraphPlayer = 1;
        g.stats.GraphAdjustType = c.adjust;
        g.players.Bankroll[1] = c.bankroll;
        g.stats.GraphHighBankroll[1] = c.high;
        g.stats.GraphLowBankroll[1] = c.low;
        ResetBankrollGraph(c.recentre);
        EXPECT_EQ(g.stats.GraphTop, c.top) << "adjust " << c.adjust << " bankroll " << c.bankroll.ToDouble();
        EXPECT_EQ(g.stats.GraphScale, c.scale);
        // An adjusted graph keeps both ends strictly inside its edges; the manual type gives no
        // such promise, so it is left out.
        if (c.adjust) { EXPECT_GT(g.stats.GraphTop, c.high); }
        if (c.adjust) { EXPECT_LT(g.stats.GraphTop - g.stats.GraphScale * 300, c.low); }
    }
}

TEST_F(BankrollScaleTest, SnapBackAndTheLargestScale) {
    auto& st = g.stats;
    st.GraphScale = 40;
    st.GraphBaseScale = 1;
    Bankroll(100);
    ResetBankrollGraph(0);  // a new page starts from the base scale
    EXPECT_EQ(st.GraphScale, Money(1));
    st.GraphScale = 100000;
    st.GraphBaseScale = 100000;
    // At the largest scale the graph covers 300 * 100,000 = 30,000,000, far less than this range
    // of 200,000,000. The search must end there instead of looping for a fit.
    st.GraphLowBankroll[1] = -100000000;
    st.GraphHighBankroll[1] = 100000000;
    ResetBankrollGraph(0);  // nothing larger: the expansion stops
    EXPECT_EQ(st.GraphScale, Money(100000));
}

TEST_F(BankrollScaleTest, ZeroScaleIsTrappedAndMended) {
    auto& st = g.stats;
    st.GraphScale = 0;
    // The base scale is 0 as well, because a reset returns to it and would otherwise replace the
    // bad scale before it could fail.
    st.GraphBaseScale = 0;
    st.GraphAdjustType = 1;
    ResetBankrollGraph(-1);
    EXPECT_EQ(st.GraphScale, Money(1));
    EXPECT_NE(g.core.LastErrorText.find(" occurred at: Reset Bankroll Graph"), std::string::npos);
}

TEST_F(BankrollScaleTest, OpenWindowIsShownTheResetGraph) {
    // Counts the requests to show the graph in place of a real window.
    struct Window final : BankrollGraphModel {
        int shown = 0;
        void ShowGraph() override { ++shown; }
    } window;
    BankrollGraphPort* before = SetBankrollGraphPort(&window);
    ResetBankrollGraph(0);
    EXPECT_EQ(window.shown, 0);
    // Having a port installed is not enough: the graph is passed on once the window is marked
    // open.
    g.stats.BankrollWindowOpen = kOn;
    ResetBankrollGraph(0);
    EXPECT_EQ(window.shown, 1);
    // The window is a local object, so the earlier port must be back before it goes out of scope.
    SetBankrollGraphPort(before);
}

struct StrokeCounts {
    int bars = 0, dots = 0, lineSegments = 0;
};

// Sorts strokes by the first test that fits: dots, then anything in the line colour, then vertical
// segments as bars. Horizontal segments in other colours, such as grid lines, are not counted.
StrokeCounts Count(const GraphStrokes& strokes) {
    StrokeCounts c;
    for (const GraphStroke& s : strokes) {
        if (s.kind == GraphStroke::Dot) ++c.dots;
        else if (s.color == g.stats.GraphLineColor) ++c.lineSegments;
        else if (s.x1 == s.x2) ++c.bars;
    }
    return c;
}

TEST_F(BankrollScaleTest, StylesOfTheFullGraph) {
    auto& st = g.stats;
    SetBankrollGraphColors(0);
    st.DisplayGridLines = kOff;
    st.DisplayAverage = kOff;
    g.players.InvestedBankroll[1] = 100;
    st.GraphPoints = 5;
    // At two pixels a point and one a unit, the full 525 points by 300 units come to the 1050 by
    // 300 passed below.
    st.GraphPointWidth = 2;
    st.GraphUnitHeight = 1;
    for (int p = 1; p <= 5; ++p) HistoryPoint(p, 1) = 100 + p * 10;
    st.GraphStyle = 1;  // striped: bars on even points only
    GraphStrokes strokes = BuildBankrollGraph(1050, 300);
    EXPECT_EQ(Count(strokes).bars, 2);
    EXPECT_EQ(Count(strokes).lineSegments, 5);
    for (const GraphStroke& s : strokes)
        if (s.kind == GraphStroke::Segment && s.color != st.GraphLineColor) {
            EXPECT_EQ(s.color, st.GraphUpColor);  // above the money put in
            EXPECT_TRUE(s.x1 == PointX(2) || s.x1 == PointX(4));
        }
    // Five points two pixels apart span 4 * 2 + 1 = 9 columns, hence nine bars here and nine
    // comparison pixels in the plain style.
    st.GraphStyle = 2;  // solid: one column per pixel between points
    EXPECT_EQ(Count(BuildBankrollGraph(1050, 300)).bars, 9);
    st.GraphStyle = 0;  // plain: the comparison line as pixels
    strokes = BuildBankrollGraph(1050, 300);
    EXPECT_EQ(Count(strokes).bars, 0);
    EXPECT_EQ(Count(strokes).dots, 9 + 1);
}

TEST_F(BankrollScaleTest, GridAndEmptyGraph) {
    auto& st = g.stats;
    SetBankrollGraphColors(7);  // gray
    GraphStrokes strokes = BuildBankrollGraph(525, 300);
    // Five grid lines between the top and bottom edges, then one dot. The first line is 50 units
    // down, which is row 49 counted from 0.
    ASSERT_EQ(strokes.size(), 6u);
    EXPECT_EQ(strokes[0].color, PaletteColor(7));
    EXPECT_EQ(strokes[0].y1, 49);
    EXPECT_EQ(strokes[5].kind, GraphStroke::Dot);  // no points: the bankroll alone
    SetBankrollGraphColors(12);                     // out of range: black
    EXPECT_EQ(st.GraphColor, 0);
    // Black graphs have their grid in palette colour 8, while the gray one above uses its own
    // colour.
    EXPECT_EQ(BuildBankrollGraph(525, 300)[0].color, PaletteColor(8));
}

// A new roll can often be added without drawing the whole graph again. The step is Nothing before
// the first roll, Reset when an adjusting graph no longer holds the bankroll, Redraw when a shown
// reference line stands on the newest point, and Draw otherwise. With manual adjustment even a
// bankroll above the top is simply drawn.
TEST_F(BankrollScaleTest, NewestPoint) {
    auto& st = g.stats;
    SetBankrollGraphColors(0);
    st.GraphUnitHeight = 1;
    st.GraphPointWidth = 1;
    EXPECT_EQ(NewestPointStep(300), NewestPoint::Nothing);  // no roll yet
    g.dice.RollEventCounts[size_t(EventIndex(18, 0))] = 1;
    st.GraphPoints = 1;
    HistoryPoint(1, 1) = 0;
    st.GraphStyle = 1;
    const GraphStrokes one = NewestPointStrokes();
    ASSERT_EQ(one.size(), 1u);  // the first point: a dot and no segment
    EXPECT_EQ(one[0].kind, GraphStroke::Dot);
    EXPECT_EQ(NewestPointStep(300), NewestPoint::Draw);
    g.players.Bankroll[1] = 152;  // above the top edge
    EXPECT_EQ(NewestPointStep(300), NewestPoint::Reset);
    st.GraphAdjustType = 0;
    EXPECT_EQ(NewestPointStep(300), NewestPoint::Draw);
    st.DisplayRefLines = kOn;
    st.RefLine2Point = 1;
    EXPECT_EQ(NewestPointStep(300), NewestPoint::Redraw);
}

TEST_F(BankrollScaleTest, ReferenceLineReadings) {
    auto& st = g.stats;
    st.GraphPoints = 10;
    // Point 0 holds the roll number of point 1, so point 4 is roll 51 + 3 = 54.
    HistoryPoint(0, 1) = 51;
    HistoryPoint(4, 1) = 1234;
    RefLineView v = ReadRefLine(1, 4);
    EXPECT_TRUE(v.filled);
    EXPECT_EQ(v.valueText, "1,234");
    EXPECT_EQ(v.rollText, "54");
    EXPECT_EQ(st.RefLine1Value, Money(1234));
    st.RefLine2OnAverage = kOn;
    st.DisplayAverage = kOff;
    g.players.InvestedBankroll[1] = 500;
    // Position 600 is pulled back to 525, still past the 10 points in use, so the reading is
    // unfilled and its text empty. The stored value is set all the same, from the invested
    // bankroll, because the average is hidden.
    v = ReadRefLine(2, 600);  // kept on the graph's points
    EXPECT_EQ(v.point, 525);
    EXPECT_FALSE(v.filled);
    EXPECT_EQ(v.valueText, "");
    EXPECT_EQ(st.RefLine2Value, Money(500));
}

}  // namespace
