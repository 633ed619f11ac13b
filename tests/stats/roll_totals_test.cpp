/*
 * Checks the roll totals window from its row tables to its drawn bars, columns and labels.
 * FillRollTotalsRows sets the events, labels and colours of a display mode, FigureRollTotals then
 * fills counts, percentages and the graph scale for those rows, and the drawing functions read the
 * results from g.stats. The rows must therefore be filled before figures are made, and the figures
 * made before they are drawn. Sizes and scales are checked as plain calculations, and drawing
 * through recording surfaces.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/ProbabilityMatrix.h"
#include "stats/RollTotals.h"
#include "table/RecordingSurface.h"

namespace {

using Roll = std::pair<int, int>;

struct RollTotalsTest : ::testing::Test {
    void SetUp() override { SetDefaultSettings(); }
    // Event 0 holds the number of all rolls, so a test sets it along with the single events;
    // percentages are taken against it.
    static void Counts(int seat, int span, int event, int64_t n) {
        g.dice.RollEventCounts[size_t(SpanSeat(seat, span) + 45 * event)] = n;
    }
};

// The rolls a row's label names: a total, a face of one die, or the two
// faces (in either order, or in the order given).
std::set<Roll> RollsOfLabel(int display, int row, const std::string& label) {
    // Display 0 names totals, 1 pairs in either order, 2 pairs in the order given, and 3 the faces
    // of the first die in rows 1 to 6 and of the second in rows 7 to 12.
    std::set<Roll> rolls;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) {
            bool in = false;
            if (display == 0) in = a + b == std::stoi(label);
            else if (display == 3) in = (row <= 6 ? a : b) == std::stoi(label);
            else {
                // A pair is written like "1.2", with the faces at characters 0 and 2.
                const int x = label[0] - '0', y = label[2] - '0';
                in = (a == x && b == y) || (display == 1 && a == y && b == x);
            }
            if (in) rolls.insert({a, b});
        }
    return rolls;
}

// Asks RollEventCovers about each of the 36 rolls, so an event can be compared with its label as a
// set.
std::set<Roll> RollsOfEvent(int event) {
    std::set<Roll> rolls;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b)
            if (RollEventCovers(event, a, b)) rolls.insert({a, b});
    return rolls;
}

}  // namespace

TEST_F(RollTotalsTest, EveryRowCountsTheRollsItsLabelNamesInItsGroupsColour) {
    for (int display = 0; display <= 3; ++display) {
        ASSERT_TRUE(FillRollTotalsRows(display));
        const auto& s = g.stats;
        // Element 0 holds the number of rows in use; the rows themselves start at 1.
        const int n = s.RollTotalsRowEvents[0];
        EXPECT_EQ(n, RollTotalsRowCount(display));
        std::set<int> events;
        for (int r = 1; r <= n; ++r) {
            const int event = s.RollTotalsRowEvents[size_t(r)];
            const std::string& label = s.RollTotalsRowLabels[size_t(r)];
            const std::set<Roll> rolls = RollsOfEvent(event);
            EXPECT_EQ(rolls, RollsOfLabel(display, r, label)) << display << " " << label;
            events.insert(event);
            // Combinations go with their total, faces with their face.
            const Roll first = *rolls.begin();
            // Totals equally far from 7 share a group: 2 and 12 give 5 - 5 = 0, 6 and 8 give 4,
            // and 7 gives 5. Any roll of the row would do here, since the rolls of a pair have the
            // same total.
            const int group = display == 3 ? std::stoi(label) - 1 : 5 - std::abs(7 - (first.first + first.second));
            EXPECT_EQ(RollTotalsGroup(event), group) << event;
            EXPECT_EQ(s.RollTotalsRowColor[size_t(r)], s.RollTotalsBarColors[size_t(group)]) << label;
        }
        EXPECT_EQ(int(events.size()), n) << "no event twice";
    }
    // Rows are by total, and within a total in the order shown.
    FillRollTotalsRows(1);
    EXPECT_EQ(g.stats.RollTotalsRowLabels[2], "1.2");
    // Row 20 of the 21 pairs is "5.6", the only pair that makes 11, so it uses the event of the
    // total 11.
    EXPECT_EQ(g.stats.RollTotalsRowEvents[20], 11);
    FillRollTotalsRows(2);
    EXPECT_EQ(g.stats.RollTotalsRowLabels[3], "2.1");
    EXPECT_EQ(g.stats.RollTotalsRowLabels[35], "6.5");
}

TEST_F(RollTotalsTest, ASmallerModeKeepsTheRowsAboveItAndAnUnknownOneChangesNothing) {
    FillRollTotalsRows(2);
    FillRollTotalsRows(0);
    // Only rows 1 to 11 are rewritten and older entries stay behind them, so a reader must stop at
    // the count in element 0.
    EXPECT_EQ(g.stats.RollTotalsRowEvents[0], 11);
    EXPECT_EQ(g.stats.RollTotalsRowEvents[12], 34);   // "5.1", row 12 of the 36 combinations
    EXPECT_FALSE(FillRollTotalsRows(4));
    EXPECT_EQ(g.stats.RollTotalsRowEvents[0], 11);
    EXPECT_EQ(RollTotalsRowCount(-1), 0);
}

TEST_F(RollTotalsTest, ProbabilityGreyAndCaption) {
    // The bar grey switches from light to dark as the background passes from 130 to 131, which
    // keeps the bar apart from it.
    EXPECT_EQ(ProbabilityBarColor(RGB(130, 130, 130)), RGB(210, 210, 210));
    EXPECT_EQ(ProbabilityBarColor(RGB(131, 131, 131)), RGB(88, 88, 88));
    // The caption says which odds are shown only while skewed dice are in use; otherwise the
    // window's own setting makes no difference.
    const struct { Flag skewedDice, showSkew; const char* caption; } cases[] = {
        {kOff, kOff, "% prob"}, {kOff, kOn, "% prob"}, {kOn, kOff, "% prob true"}, {kOn, kOn, "% prob skew"}};
    for (const auto& c : cases) {
        g.dice.UseSkewedProbability = c.skewedDice;
        g.stats.RollTotalsShowSkew = c.showSkew;
        EXPECT_EQ(ProbableCaption(), c.caption);
    }
}

TEST_F(RollTotalsTest, PanelsFollowTheAreaWithinTheirLimits) {
    // m = 16 and a span list 149 wide leave the area less 282 to the panels.
    const struct { int display; float split; int width, height; int graph, data, panels; } cases[] = {
        {0, 0.9f, 1282, 538, 871, 129, 408},   // the data panel keeps 129
        {0, 0.36f, 482, 200, 120, 120, 122},   // both at their least, the least height
        {0, 0.05f, 1282, 538, 150, 850, 408},  // the share is kept at 0.15
        {2, 0.36f, 1282, 580, 360, 640, 469},
        {1, 0.36f, 1282, 538, 360, 640, 400},
        {3, 0.36f, 1282, 538, 360, 640, 421},
    };
    // In the first case 1282 - 282 leaves 1000, and a share of 0.9 would give the graph 900. The
    // data panel needs 129, so the graph gets 871. At a width of 482 the two minimum widths of 120
    // add up to more than the 200 available.
    for (const auto& c : cases) {
        const RollTotalsPanels p = RollTotalsPanelSizes(c.display, c.split, c.width, c.height, 16, 149);
        EXPECT_EQ(p.graphWidth, c.graph) << c.split;
        EXPECT_EQ(p.dataWidth, c.data) << c.split;
        EXPECT_EQ(p.height, c.panels) << c.display;
        // The rows are an odd pitch of at least 11 and fill the panels but one pixel.
        const int n = RollTotalsRowCount(c.display), pitch = 2 * RollTotalsRowUnit(c.display, p.height) + 9;
        EXPECT_GE(pitch, 11);
        // For example, 11 rows of 37 and the closing pixel make 408, and 36 rows of 13 make 469.
        // Height that does not fill a whole step of the pitch is left over.
        EXPECT_EQ(n * pitch + 1, p.height) << c.display;
        EXPECT_EQ(LabelPitch(c.display, p.height), pitch - 1);
    }
    EXPECT_EQ(2 * RollTotalsRowUnit(0, 298) + 9, 27);
    EXPECT_EQ(2 * RollTotalsRowUnit(2, 469) + 9, 13);
}

TEST_F(RollTotalsTest, GraphScaleRoundsUp) {
    // Up to 20 the scale goes to the next multiple of 4, and above that to the next multiple of
    // 20. An exact multiple stays as it is, and 0 gives the full 100.
    const struct { double largest, scale; } cases[] = {
        {0, 100}, {2.78, 4}, {4, 4}, {13.89, 16}, {16.67, 20}, {20, 20}, {20.01, 40}, {40, 40}, {41, 60},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundedGraphScale(Money::FromDouble(c.largest)), Money::FromDouble(c.scale)) << c.largest;
}

TEST_F(RollTotalsTest, FiguresOfTheTableOrOfTheChosenSeats) {
    FillRollTotalsRows(0);
    auto& s = g.stats;
    // No rolls: percentages 0, the scale from the true odds, or 100 without them.
    EXPECT_EQ(FigureRollTotals(2, {}), 0);
    EXPECT_FLOAT_EQ(s.RollTotalsActualPercent[6], 0.0f);
    EXPECT_FLOAT_EQ(s.RollTotalsProbPercent[6], 16.67f);
    // The largest bar is the seven's 16.67, which rounds up to 20.
    EXPECT_EQ(s.RollTotalsGraphScale, Money(20));
    s.HideProbabilityBars = kOn;
    FigureRollTotals(2, {});
    // With the probability bars hidden and nothing rolled there is no bar to measure, so the scale
    // falls back to 100.
    EXPECT_EQ(s.RollTotalsGraphScale, Money(100));
    EXPECT_FLOAT_EQ(s.RollTotalsProbPercent[6], 16.67f) << "probable figures stay for the data panel";

    // Seat 0 holds the figures of the whole table and is kept separately from seats 3 and 5.
    Counts(0, 2, 0, 100);
    Counts(0, 2, 7, 17);
    Counts(0, 2, 2, 1);
    Counts(3, 2, 0, 8);
    Counts(3, 2, 7, 2);
    Counts(5, 2, 0, 2);
    Counts(5, 2, 7, 2);
    // An empty seat list reads seat 0 alone: 100 rolls, not the 110 that adding the other seats
    // would give.
    EXPECT_EQ(FigureRollTotals(2, {}), 100);
    EXPECT_FLOAT_EQ(s.RollTotalsTimesRolled[6], 17.0f);
    EXPECT_FLOAT_EQ(s.RollTotalsActualPercent[1], 1.0f);
    EXPECT_EQ(s.RollTotalsGraphScale, Money(20));
    // Chosen seats are added up: 8 + 2 = 10 rolls with 2 + 2 = 4 sevens, which is 40 percent.
    EXPECT_EQ(FigureRollTotals(2, {3, 5}), 10);
    EXPECT_FLOAT_EQ(s.RollTotalsTimesRolled[6], 4.0f);
    EXPECT_FLOAT_EQ(s.RollTotalsTimesRolled[1], 0.0f) << "cleared before the sums";
    EXPECT_FLOAT_EQ(s.RollTotalsActualPercent[6], 40.0f);
    EXPECT_EQ(s.RollTotalsGraphScale, Money(40));
    EXPECT_EQ(FigureRollTotals(1, {}), 0) << "another span";

    // Skewed figures only with skewed dice and the window set to them.
    s.HideProbabilityBars = kOff;
    g.dice.ProbabilityMatrix[size_t(ProbCell(1, 1, 6))] = 20000;
    s.RollTotalsShowSkew = kOn;
    // The window asks for skewed figures, but the dice are not skewed yet, so the true 16.67
    // remains. Both flags must be on before the 20000 parts count.
    FigureRollTotals(2, {});
    EXPECT_FLOAT_EQ(s.RollTotalsProbPercent[6], 16.67f);
    g.dice.UseSkewedProbability = kOn;
    FigureRollTotals(2, {});
    EXPECT_FLOAT_EQ(s.RollTotalsProbPercent[6], 20.0f);
}

TEST_F(RollTotalsTest, BarsAndColumnsOfARow) {
    auto& s = g.stats;
    FillRollTotalsRows(0);
    s.RollTotalsProbBarColor = ProbabilityBarColor(s.RollTotalsBackColor);
    // Both spans get the same counts, so the cases differ only by the hidden bars: 34 of 200 is 17
    // percent, and 1 of 200 is 0.5.
    for (int span : {2, 4}) {
        Counts(0, span, 0, 200);
        Counts(0, span, 7, 34);
        Counts(0, span, 2, 1);
    }
    g.dice.RollsSinceEvent.Set(7, 5);
    RecordingSurface graph(300, 408), data(300, 408), axis(331, 25), box(92, 24);
    RollTotalsView v{&graph, &data, &axis, &box, 300, 0, 66, 67, 66, 134, 84, 219, 84};
    // The pitch is 2 * 14 + 9 = 37, and five rows stand above the sevens.
    const int u = 14, y0 = 5 * 37;   // row 6, the sevens, with a pitch of 37
    const struct { int span; Flag hide; std::vector<std::string> row; const char* total; } cases[] = {
        {2, kOff, {"16.67", "17.00", "34", "5"}, "200"},
        {4, kOn, {"16.67", "17.00", "34", "5"}, "200"},
        {0, kOn, {"16.67", "0", "0", "---"}, "0"},   // no rolls, and no rolls-since for a hand
    };
    for (const auto& c : cases) {
        s.HideProbabilityBars = c.hide;
        const int64_t total = FigureRollTotals(c.span, {});
        // The surfaces go on recording from case to case, so they are emptied to leave only the
        // operations of this pass.
        for (auto* p : {&graph, &data, &axis, &box}) p->ClearOps();
        EXPECT_EQ(DrawRollTotalsFigures(v, c.span, total), c.total);
        EXPECT_EQ(box.Texts().back(), c.total);
        // Only rectangles that start within row 6 are kept. Each bar is one pixel wider than its
        // computed reach, hence 256 and 251. With both bars shown, the actual one is drawn first
        // in the lower half and the probable one above it; alone, the actual bar takes the height
        // of both.
        std::vector<std::vector<double>> bars;
        for (const DrawOp& op : graph.Ops("FillRect"))
            if (op.v[1] >= y0 && op.v[1] < y0 + 37) bars.push_back(op.v);
        // 17 percent of a scale of 20 reaches 255 of 300 pixels, 16.67 percent 250.
        if (c.span == 0) EXPECT_TRUE(bars.empty());
        else if (c.hide) EXPECT_EQ(bars, (std::vector<std::vector<double>>{{0, double(y0 + 4), 256, 2.0 * u}}));
        else
            EXPECT_EQ(bars, (std::vector<std::vector<double>>{{0, double(y0 + u + 4), 256, double(u)},
                                                              {0, double(y0 + 4), 251, double(u)}}));
        const std::vector<std::string> texts = data.Texts();
        // Eleven rows of four columns, written row by row, so row 6 starts at text 5 * 4 = 20.
        ASSERT_EQ(texts.size(), 44u);
        EXPECT_EQ(std::vector<std::string>(texts.begin() + 20, texts.begin() + 24), c.row) << c.span;
        EXPECT_EQ(texts[1], c.span == 0 ? "0" : ".50") << "a percentage below 1";
    }
    // The axis is that of the last case, where no rolls and hidden bars give a scale of 100.
    EXPECT_EQ(axis.Texts(), (std::vector<std::string>{"0", "25", "50", "75", "100"}));
}

TEST_F(RollTotalsTest, LabelsStandLeftOfTheGraphAndAgainRightOnceScrolled) {
    FillRollTotalsRows(0);
    RecordingSurface form(800, 600);
    RollTotalsLabelPlace at{200, 18, 298, 650, 21, 9};
    DrawRollTotalsLabels(form, at);
    const auto left = form.Ops("TextOut");
    ASSERT_EQ(left.size(), 6u + 11u);   // "NUMBER" and the eleven labels
    const double t = form.MeasureText(" ", form.PictureFont()).height;   // of the labels' size, 9 points
    EXPECT_EQ(left[6].text, "2");
    // The height of 298 is 11 rows of 27 and one pixel, so the first row's middle is 13.5 below
    // the top and the last one's is 10 * 27 + 13.5 = 283.5.
    EXPECT_DOUBLE_EQ(left[6].v[1] + t / 2, 18 + 13.5);
    EXPECT_DOUBLE_EQ(left[16].v[1] + t / 2, 18 + 283.5);
    // Left labels are right-aligned and end 8 pixels before the graph; the repeated ones start 8
    // pixels after its right edge.
    EXPECT_DOUBLE_EQ(left[6].v[0] + form.TextWidth("2"), 200 - 8);
    at.hScroll = 22;
    form.ClearOps();
    DrawRollTotalsLabels(form, at);
    const auto both = form.Ops("TextOut");
    ASSERT_EQ(both.size(), 2 * left.size());
    EXPECT_EQ(both.back().text, "12");
    EXPECT_DOUBLE_EQ(both.back().v[0], 650 + 8);

    // The die faces: a caption beside each half.
    g.stats.RollTotalsDisplay = 3;
    FillRollTotalsRows(3);
    at.hScroll = 0;
    // Twelve rows of 24 and the closing pixel.
    at.graphHeight = 24 * 12 + 1;
    form.ClearOps();
    DrawRollTotalsLabels(form, at);
    std::string captions;
    std::vector<double> tops;
    for (const DrawOp& op : form.Ops("TextOut"))
        if (op.v[0] < 160) {
            // Captions are written one letter at a time from top to bottom, so tops 0 to 3 belong
            // to "DIE1" and 4 to 7 to "DIE2".
            captions += op.text;
            tops.push_back(op.v[1]);
        }
    ASSERT_EQ(captions, "DIE1DIE2");
    const double letter = form.MeasureText("D", FontSpec{"Arial", 0, 12}).height;
    // The average of the first and last letter's middles is the middle of the caption.
    EXPECT_DOUBLE_EQ((tops[0] + tops[3] + letter) / 2, 18 + 3 * 24);   // centred on rows 1 to 6
    EXPECT_DOUBLE_EQ((tops[4] + tops[7] + letter) / 2, 18 + 9 * 24);
}
