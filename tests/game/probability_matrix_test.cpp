/*
 * Checks the matrix of dice weights in g.dice: how a draw number is turned into two dice, and how
 * the chance, name and coverage of roll events are found. A draw is matched against the running
 * sum of the 36 pair cells, while event chances can also come from separate cells for totals and
 * faces. Tests edit single cells and see what changes, so the defaults are set again before each
 * one. Messages go to fake ports, where the tests can count them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/ProbabilityMatrix.h"
#include "game/Rng.h"
#include "support/FakePorts.h"

namespace {

class ProbabilityMatrixTest : public ::testing::Test {
protected:
    void SetUp() override { SetDefaultSettings(); }
    // Returns a reference so that tests can both read and overwrite the weight of one ordered
    // pair; 1.2 and 2.1 are different cells.
    int32_t& Cell(int die1, int die2) {
        return g.dice.ProbabilityMatrix[size_t(ProbCell(1, CombinationColumn(die1, die2), CombinationRow(die1, die2)))];
    }
    // DiceFromMatrix takes the draw by reference and may replace it, so this works on its own copy
    // and reports only the dice.
    std::string Draw(int32_t draw) {
        EXPECT_TRUE(DiceFromMatrix(draw));
        return std::to_string(g.dice.Die1) + "." + std::to_string(g.dice.Die2);
    }
    FakePorts fp;
};

TEST_F(ProbabilityMatrixTest, TrueOddsAndEditorStart) {
    const auto& m = g.dice.ProbabilityMatrix;
    int64_t combos = 0, totals = 0;
    for (int d1 = 1; d1 <= 6; ++d1)
        for (int d2 = 1; d2 <= 6; ++d2) combos += Cell(d1, d2);
    // Column 1 holds the totals 2 to 12 in rows 1 to 11, apart from the pair cells, which start at
    // column 2.
    for (int r = 1; r <= 11; ++r) totals += m[size_t(ProbCell(1, 1, r))];
    // Each weight is rounded by itself, so neither sum is exactly 100000: the pairs give 36 times
    // 2778.
    EXPECT_EQ(combos, 100008);
    EXPECT_EQ(totals, 100001);
    EXPECT_EQ(m[size_t(ProbCell(1, 1, 6))], 16667);
    EXPECT_EQ(m[size_t(ProbCell(1, 4, 12))], 16667);
    EXPECT_EQ(m[size_t(ProbCell(1, 7, 13))], 16667);
    EXPECT_EQ(m[size_t(ProbCell(0, 0, 1))], 1);
    EXPECT_EQ(m[size_t(ProbCell(0, 0, 2))], 6);
    // The cell layout: total 8 lists 2.6, 3.5, 4.4, 5.3, 6.2 from column 2.
    const struct { int d1, d2, column, row; } cells[] = {
        {1, 1, 2, 1}, {1, 6, 2, 6}, {6, 1, 7, 6}, {2, 6, 2, 7}, {6, 2, 6, 7}, {6, 6, 2, 11}, {6, 5, 3, 10},
    };
    for (const auto& c : cells) {
        EXPECT_EQ(CombinationColumn(c.d1, c.d2), c.column) << c.d1 << "." << c.d2;
        EXPECT_EQ(CombinationRow(c.d1, c.d2), c.row) << c.d1 << "." << c.d2;
    }
}

TEST_F(ProbabilityMatrixTest, DrawWalksColumnByColumn) {
    // The walk goes down column 2 through all eleven totals, then down column 3, and so on,
    // skipping places that hold no pair.
    const char* walk[36] = {"1.1", "1.2", "1.3", "1.4", "1.5", "1.6", "2.6", "3.6", "4.6", "5.6", "6.6",
                            "2.1", "2.2", "2.3", "2.4", "2.5", "3.5", "4.5", "5.5", "6.5",
                            "3.1", "3.2", "3.3", "3.4", "4.4", "5.4", "6.4",
                            "4.1", "4.2", "4.3", "5.3", "6.3", "5.1", "5.2", "6.2", "6.1"};
    for (int k = 0; k < 36; ++k) {
        // Pair k takes the draws from 2778 * k + 1 to 2778 * (k + 1), and both edges are tried.
        EXPECT_EQ(Draw(2778 * k + 1), walk[k]) << k;
        // The last pair's upper edge would be 100008, beyond the highest draw of 100000.
        if (k < 35) {
            EXPECT_EQ(Draw(2778 * (k + 1)), walk[k]) << k;
        }
    }
    EXPECT_EQ(Draw(1), "1.1");
    EXPECT_EQ(Draw(2778), "1.1");
    EXPECT_EQ(Draw(2779), "1.2");
    EXPECT_EQ(Draw(100000), "6.1");
}

TEST_F(ProbabilityMatrixTest, ZeroCellIsNeverRolled) {
    Cell(1, 2) = 0;
    EXPECT_EQ(Draw(2778), "1.1");
    // With 1.2 at 0 the running sum stays at 2778 there, so draw 2779 passes on to 1.3.
    EXPECT_EQ(Draw(2779), "1.3");
    // A fixed seed makes the draws repeatable. The cells now sum to 97230, so some draws lie above
    // the sum and the redraw is tested as well.
    Randomize(7);
    for (int i = 0; i < 2000; ++i) EXPECT_NE(Draw(int32_t(Rnd() * 100000) + 1), "1.2");
}

TEST_F(ProbabilityMatrixTest, DrawAboveTheSumIsDrawnAgain) {
    Cell(6, 1) -= 18;  // the 36 cells now sum to 99990
    Randomize(11);
    for (int32_t start : {99991, 100000}) {
        int32_t draw = start;
        ASSERT_TRUE(DiceFromMatrix(draw));
        // The draw comes back as the number finally used, which must lie within the sum.
        EXPECT_GE(draw, 1);
        EXPECT_LE(draw, 99990);
    }
    // A matrix that can only ever reach draw 1 still gives its one roll.
    g.dice.ProbabilityMatrix.fill(0);
    Cell(4, 3) = 1;
    EXPECT_EQ(Draw(50000), "4.3");
}

TEST_F(ProbabilityMatrixTest, EmptyMatrixRefusesTheRoll) {
    // Only the pair cells are cleared; the totals in column 1 keep their weights and still do not
    // make a roll possible.
    for (int d1 = 1; d1 <= 6; ++d1)
        for (int d2 = 1; d2 <= 6; ++d2) Cell(d1, d2) = 0;
    // Known dice are set first to show that a refused roll leaves them as they were.
    g.dice.Die1 = 2;
    g.dice.Die2 = 5;
    int32_t draw = 400;
    EXPECT_FALSE(DiceFromMatrix(draw));
    EXPECT_EQ(g.dice.Die1, 2);
    EXPECT_EQ(g.dice.Die2, 5);
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].title, "Probability Matrix");
    EXPECT_EQ(fp.messages.shown[0].style, 513);

    // In Hyper-Drive it becomes the stop reason instead of a box.
    g.autoplay.HyperDriveActive = kOn;
    g.dice.UseSkewedProbability = kOn;
    EXPECT_FALSE(DrawDiceFromGenerator(0));
    // Still the one message from the first refusal, so no second box was shown.
    EXPECT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(g.autoplay.HyperDriveStopReason, "Stopped because every dice combination of the probability matrix is 0.");
}

TEST_F(ProbabilityMatrixTest, EventProbabilities) {
    // A skewed value of 0 gives fixed percentages with two decimals; 1 and -1 both read the
    // matrix, where 2778 means 2.778 percent. Event 21 adds up the cells of its totals to 44.445;
    // its sixteen pair cells would give 44.448. Codes outside the events give 0, and code 0 gives
    // 100.
    const struct { int event; int skewed; float percent; } cases[] = {
        {0, 0, 100}, {0, -1, 100}, {1, 0, 0}, {90, 0, 0}, {1, -1, 0}, {90, -1, 0}, {-4, 0, 0},
        {7, 0, 16.67f}, {65, 0, 33.33f}, {17, 0, 66.67f}, {2, 0, 2.78f}, {26, 0, 5.56f},
        {13, 0, 2.78f}, {21, 0, 44.44f}, {78, 0, 16.67f}, {89, 0, 16.67f}, {69, 0, 5.56f},
        {22, -1, 2.778f}, {3, -1, 5.556f}, {87, -1, 16.667f}, {7, -1, 16.667f},
        {26, -1, 5.556f}, {21, 1, 44.445f}, {16, -1, 2.778f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(EventProbabilityPercent(c.event, c.skewed), c.percent) << c.event;

    // Skewed figures read the matrix: a total its column-1 cell, a pair its
    // two cells, a face its row.
    g.dice.ProbabilityMatrix[size_t(ProbCell(1, 1, 6))] = 20000;
    // Event 26 is 1.3 or 3.1, so it becomes 1000 plus 2778, or 3.778 percent.
    Cell(1, 3) = 1000;
    g.dice.ProbabilityMatrix[size_t(ProbCell(1, 5, 13))] = 30000;
    EXPECT_FLOAT_EQ(EventProbabilityPercent(7, -1), 20.0f);
    // The fixed figure ignores the edited cell.
    EXPECT_FLOAT_EQ(EventProbabilityPercent(7, 0), 16.67f);
    EXPECT_FLOAT_EQ(EventProbabilityPercent(26, -1), 3.778f);
    EXPECT_FLOAT_EQ(EventProbabilityPercent(87, -1), 30.0f);
}

TEST_F(ProbabilityMatrixTest, EventNamesAndCoverage) {
    // The set drops duplicates, so 88 codes with 2 as the lowest and 89 as the highest prove that
    // each code between them is listed once. The list is not in number order: index 3 holds code
    // 3.
    std::set<int> codes;
    for (int i = 0; i < kRollFrequencyEvents; ++i) codes.insert(RollFrequencyEvent(i));
    EXPECT_EQ(codes.size(), 88u);
    EXPECT_EQ(*codes.begin(), 2);
    EXPECT_EQ(*codes.rbegin(), 89);
    EXPECT_EQ(RollFrequencyEvent(0), 2);
    EXPECT_EQ(RollFrequencyEvent(3), 3);
    EXPECT_EQ(RollFrequencyEvent(87), 89);

    // Codes without an event must give an empty text, not a null pointer.
    const struct { int event; const char* name; } names[] = {
        {2, "Number 2 (1.1)"}, {3, "Number 3 (1.2) or (2.1)"}, {13, "Hard 4 (2.2)"}, {47, "Number 7 (3.4) or (4.3)"},
        {21, "Numbers 2,3,4,9,10,11,12"}, {77, "Numbers 11,12"}, {83, "Die 1, face 6"}, {84, "Die 2, face 1"},
        {0, ""}, {1, ""}, {90, ""},
    };
    for (const auto& n : names) EXPECT_STREQ(RollEventName(n.event), n.name) << n.event;

    // Event 26 takes its pair in either order but not 2.2, which has the same total; event 4 takes
    // the total itself. Events 80 and 86 look at one die each, so swapping 3.6 to 6.3 changes the
    // answer.
    const struct { int event, d1, d2; bool covers; } rolls[] = {
        {0, 3, 4, true}, {26, 1, 3, true}, {26, 3, 1, true}, {26, 2, 2, false}, {4, 2, 2, true},
        {17, 4, 4, true}, {17, 3, 4, false}, {80, 3, 6, true}, {80, 6, 3, false}, {86, 6, 3, true},
        {1, 3, 4, false}, {90, 3, 4, false},
    };
    for (const auto& r : rolls) EXPECT_EQ(RollEventCovers(r.event, r.d1, r.d2), r.covers) << r.event;
}

}  // namespace
