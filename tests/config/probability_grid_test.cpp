/*
 * Tests the dice probability grid, whose cells hold thousandths of a percent, so 100000 is
 * certainty. Column 1 holds the totals 2 to 12 in rows 1 to 11, the columns beside it hold the
 * combinations of each total, and rows 12 and 13 hold the faces of the first and second die. A
 * typed entry locks its cell, shares what is left among the free cells and brings totals and faces
 * into line, so later entries have to respect earlier locks. When no total or combination is
 * locked, face entries instead make each combination the product of its two faces. Further tests
 * cover display, keyboard and mouse positions, axis dice, files and drawing.
 */
#include <gtest/gtest.h>

#include "config/ProbabilityGrid.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "files/ProbabilityFile.h"
#include "game/ProbabilityMatrix.h"
#include "support/FakePorts.h"

namespace {

class ProbabilityGridTest : public ::testing::Test {
protected:
    FakePorts fp;
    void SetUp() override { SetDefaultSettings(); }
    // Stores a typed entry (percent in mode 0) as the cell editor does.
    bool Type(int column, int row, double typed, const char* n = "36") {
        // The text n is the number of rolls, which matters in the display modes that count rolls.
        return StoreProbabilityCell(column, row, typed * 1000, 0, n);
    }
    // Each cell is rounded by itself, so the sum can miss 100000 slightly: 36 * 2778 = 100008.
    // Callers therefore compare with a tolerance.
    int64_t CombinationSum() {
        int64_t s = 0;
        // The row is the total less 1, and the combinations of a row are packed to the left from
        // column 2. So 6-1 is column 7, row 6, while 6-6 is column 2, row 11.
        for (int d1 = 1; d1 <= 6; ++d1)
            for (int d2 = 1; d2 <= 6; ++d2) s += ProbValue(CombinationColumn(d1, d2), CombinationRow(d1, d2));
        return s;
    }
    std::string Text(int c, int r) {
        int text = 0, back = 0;
        return FormatProbabilityCell(c, r, text, back);
    }
};

TEST_F(ProbabilityGridTest, CellTextsInEachDisplayMode) {
    struct Case { int mode; double n; int column, row; const char* text; int color; };
    // Mode 0 shows percent, 1 the difference from true odds, 2 the expected count in N rolls and 3
    // the difference in that count. 16.667 % of 1000000 is 166,670; an N of 0 shows zero.
    const Case cases[] = {
        {0, 36, 2, 1, "2.778", 9},   {0, 36, 1, 6, "16.667", 9},  {0, 36, 4, 12, "16.667", 9},
        {1, 36, 3, 5, "0.000", 0},   {1, 36, 1, 6, "0.000", 0},   {2, 36, 2, 1, "1.000", 9},
        {2, 36, 1, 6, "6.000", 9},   {3, 36, 1, 6, "0.000", 0},   {2, 0, 1, 6, "0.000", 0},
        {2, 1000000, 1, 6, "166,670.000", 9},
    };
    for (const Case& c : cases) {
        g.config.ProbabilityDisplay = c.mode;
        g.dice.RollsOutOfN = c.n;
        // Starts at -1, which is no color, so the call has to set both.
        int text = -1, back = -1;
        EXPECT_EQ(FormatProbabilityCell(c.column, c.row, text, back), c.text) << c.mode << " " << c.row;
        EXPECT_EQ(text, c.color) << c.mode << " " << c.row;
        EXPECT_EQ(back, 15);
    }
    // 2000 - 2778 = -778 shows as -0.778 in color 12, and 3278 gives +0.500 in color 9.
    // Differences carry their sign.
    ProbValue(2, 1) = 2000;
    g.config.ProbabilityDisplay = 1;
    int text = 0, back = 0;
    EXPECT_EQ(FormatProbabilityCell(2, 1, text, back), "-0.778");
    EXPECT_EQ(text, 12);
    ProbValue(2, 1) = 3278;
    EXPECT_EQ(FormatProbabilityCell(2, 1, text, back), "+0.500");
    EXPECT_EQ(text, 9);
}

TEST_F(ProbabilityGridTest, LocksShowYellowAndUnlockKeepsValues) {
    ASSERT_TRUE(Type(1, 6, 20));
    int text = 0, back = 0;
    FormatProbabilityCell(1, 6, text, back);
    EXPECT_EQ(back, 14);
    ProbFlag(3, 12) = kCellLocked;
    const auto before = g.dice.ProbabilityMatrix;
    UnlockAllCells();
    for (int c = 1; c <= 7; ++c)
        for (int r = 1; r <= 13; ++r) {
            EXPECT_EQ(ProbFlag(c, r), 0);
            EXPECT_EQ(ProbValue(c, r), before[size_t(ProbCell(1, c, r))]);
        }
    EXPECT_EQ(ProbFreeForm(), -1);  // the kind is not reset by unlocking
}

TEST_F(ProbabilityGridTest, OnlyTotalsAndCombinationsCountAsLocked) {
    EXPECT_TRUE(NoCellsLocked());
    // Locked faces don't count here, which is what lets a face entry keep treating the dice as
    // percentage dice.
    ProbFlag(2, 12) = ProbFlag(7, 13) = kCellLocked;
    EXPECT_TRUE(NoCellsLocked());
    ProbFlag(3, 4) = kCellLocked;
    EXPECT_FALSE(NoCellsLocked());
}

TEST_F(ProbabilityGridTest, TotalEntryRebalancesTheTable) {
    ASSERT_TRUE(Type(1, 6, 20));
    EXPECT_EQ(ProbValue(1, 6), 20000);
    EXPECT_EQ(ProbFlag(1, 6), kCellLocked);
    // The row shares its total: 20000 / 6 = 3333. The other 30 combinations share the rest: 80000
    // / 30 = 2667. A face then sums to 3333 + 5 * 2667 = 16668.
    for (int c = 2; c <= 7; ++c) EXPECT_EQ(ProbValue(c, 6), 3333);
    EXPECT_EQ(ProbValue(2, 1), 2667);
    EXPECT_EQ(ProbValue(1, 1), 2667);        // the total 2 follows its row
    EXPECT_EQ(ProbValue(1, 5), 5 * 2667);
    for (int f = 2; f <= 7; ++f) {
        EXPECT_EQ(ProbValue(f, 12), 16668);
        EXPECT_EQ(ProbValue(f, 13), 16668);
    }
    EXPECT_EQ(ProbFreeForm(), -1);
    EXPECT_STREQ(PercentageDiceCaption(), "Free Form Dice");
    EXPECT_EQ(g.files.ProbModified, kOn);
    // Flags end as either free or locked, with no other value left behind by the balancing.
    for (int c = 1; c <= 7; ++c)
        for (int r = 1; r <= 13; ++r) EXPECT_TRUE(ProbFlag(c, r) == 0 || ProbFlag(c, r) == kCellLocked);
}

TEST_F(ProbabilityGridTest, EntriesAreLimitedToWhatIsLeft) {
    // 150 percent in a total is cut to what the held cells outside it leave.
    ProbFlag(2, 1) = kCellLocked;  // 1-1 held at 2778
    ASSERT_TRUE(Type(1, 6, 150));
    EXPECT_EQ(ProbValue(1, 6), 100000 - 2778);
    // A negative entry counts as 0; the free cells outside take it all.
    SetDefaultSettings();
    // The 30 combinations outside the row now share everything: 100000 / 30 = 3333.
    ASSERT_TRUE(Type(1, 6, -5));
    EXPECT_EQ(ProbValue(1, 6), 0);
    EXPECT_EQ(ProbValue(2, 1), 3333);
}

TEST_F(ProbabilityGridTest, EntriesThatCannotBeAbsorbedAreRefused) {
    // A total when every combination outside its row is held by locked faces.
    for (int f = 2; f <= 7; ++f) ProbFlag(f, 12) = kCellLocked;
    const auto before = g.dice.ProbabilityMatrix;
    EXPECT_FALSE(Type(1, 6, 30));
    EXPECT_EQ(ProbValue(1, 6), 16667);
    // The refused cell keeps its old value but still ends up locked, so the flag is no sign that
    // an entry was accepted.
    EXPECT_EQ(ProbFlag(1, 6), kCellLocked);
    for (int c = 2; c <= 7; ++c)
        for (int r = 1; r <= 11; ++r) EXPECT_EQ(ProbValue(c, r), before[size_t(ProbCell(1, c, r))]);
    EXPECT_EQ(g.files.ProbModified, kOff);

    // The only unheld combination of a row whose total is locked.
    SetDefaultSettings();
    ASSERT_TRUE(Type(1, 2, 6));  // total 3 locked: 1-2 and 2-1 held by it
    ASSERT_TRUE(Type(2, 2, 3));  // 1-2 locked at 3 percent, 2-1 takes the other 3
    EXPECT_EQ(ProbValue(3, 2), 3000);
    g.files.ProbModified = kOff;
    // With 1-2 locked at 3 and the total locked at 6, this cell can only be 3, so a 1 has nowhere
    // to put the difference.
    EXPECT_FALSE(Type(3, 2, 1));
    EXPECT_EQ(ProbValue(3, 2), 3000);

    // A face when the other five faces of its die are locked.
    SetDefaultSettings();
    // Columns 3 to 7 are faces 2 to 6, so only face 1 is free and no other face can take up a
    // change.
    for (int f = 3; f <= 7; ++f) ProbFlag(f, 13) = kCellLocked;
    EXPECT_FALSE(Type(2, 13, 10));
    EXPECT_EQ(ProbValue(2, 13), 16667);
}

TEST_F(ProbabilityGridTest, FaceEntriesKeepOrLeavePercentageDice) {
    // No total or combination locked: percentage dice, products of faces.
    ASSERT_TRUE(Type(2, 12, 26));
    EXPECT_EQ(ProbFreeForm(), 0);
    EXPECT_EQ(ProbValue(2, 12), 26000);
    // The five free faces share the rest: (100000 - 26000) / 5 = 14800. The second die keeps its
    // true faces, so 6-1 becomes 14800 * 16667 / 100000 = 2467.
    for (int f = 3; f <= 7; ++f) EXPECT_EQ(ProbValue(f, 12), 14800);
    EXPECT_EQ(ProbValue(2, 1), 4333);  // 1-1: 26000 * 16667 / 100000
    EXPECT_EQ(ProbValue(7, 6), 2467);  // 6-1
    EXPECT_EQ(ProbValue(1, 1), 4333);

    // After a combination was locked, a face spreads over its six combinations.
    SetDefaultSettings();
    ASSERT_TRUE(Type(7, 6, 5));  // 6-1 at 5 percent
    ASSERT_TRUE(Type(2, 13, 30));  // second die face 1: 1-1 .. 6-1
    EXPECT_EQ(ProbFreeForm(), -1);
    EXPECT_EQ(ProbValue(7, 6), 5000);
    EXPECT_EQ(ProbValue(2, 1), 5000);  // (30000 - 5000) / 5
    int64_t face = 0;
    for (int d1 = 1; d1 <= 6; ++d1) face += ProbValue(CombinationColumn(d1, 1), CombinationRow(d1, 1));
    EXPECT_EQ(face, 30000);
    EXPECT_EQ(ProbValue(2, 13), 30000);
    EXPECT_NEAR(double(CombinationSum()), 100000, 10);
}

TEST_F(ProbabilityGridTest, CombinationEntryHonoursItsLockedTotalAndFaces) {
    ASSERT_TRUE(Type(1, 6, 24));   // total 7 at 24 percent
    ASSERT_TRUE(Type(4, 6, 10));   // 3-4 at 10: the row's other five share 14
    EXPECT_EQ(ProbValue(4, 6), 10000);
    EXPECT_EQ(ProbValue(2, 6), 2800);
    EXPECT_EQ(ProbValue(1, 6), 24000);
    ASSERT_TRUE(Type(5, 6, 50));   // 4-3 limited by the total less the held 3-4
    EXPECT_EQ(ProbValue(5, 6), 14000);
    // The two locked cells use up the whole total, 10000 + 14000 = 24000, which leaves nothing for
    // the other four.
    for (int c : {2, 3, 6, 7}) EXPECT_EQ(ProbValue(c, 6), 0);
    EXPECT_NEAR(double(CombinationSum()), 100000, 10);
}

TEST_F(ProbabilityGridTest, DisplayModesConvertEntries) {
    struct Case { int mode; int column, row; double typed; int32_t parts; };
    // Each entry is turned back into a share first. Mode 1 adds to true odds: 2778 + 500 = 3278.
    // In mode 3 one extra hit in 36 rolls is worth 2778, giving 5556; in mode 2 one hit in 36 is
    // 2778 itself.
    const Case cases[] = {
        {1, 2, 1, 0.5, 3278}, {1, 2, 1, -0.5, 2278}, {3, 2, 1, 1, 5556}, {2, 2, 1, 1, 2778},
    };
    for (const Case& c : cases) {
        SetDefaultSettings();
        g.config.ProbabilityDisplay = c.mode;
        ASSERT_TRUE(Type(c.column, c.row, c.typed));
        EXPECT_EQ(ProbValue(c.column, c.row), c.parts) << c.mode << " " << c.typed;
    }
    // Without an N the counting modes store nothing at all.
    SetDefaultSettings();
    g.config.ProbabilityDisplay = 2;
    // The whole matrix is kept, so a change to some other cell would show up too.
    const auto before = g.dice.ProbabilityMatrix;
    EXPECT_FALSE(Type(2, 1, 1, "0"));
    EXPECT_FALSE(Type(2, 1, 1, "abc"));
    EXPECT_EQ(g.dice.ProbabilityMatrix, before);
}

TEST_F(ProbabilityGridTest, HugeUnclampedEntryIsRefusedAndLargeOnesSurviveTheFile) {
    // Every combination held: the last step has no upper limit.
    for (int d1 = 1; d1 <= 6; ++d1)
        for (int d2 = 1; d2 <= 6; ++d2) ProbFlag(CombinationColumn(d1, d2), CombinationRow(d1, d2)) = kCellLocked;
    // With nothing free to absorb a change, the entry is not cut to 100 %. The huge one must be
    // refused and leave 2778, while 150000 is stored as typed.
    EXPECT_FALSE(StoreProbabilityCell(2, 1, 5e12, -1, ""));
    EXPECT_EQ(ProbValue(2, 1), 2778);
    ASSERT_TRUE(StoreProbabilityCell(2, 1, 150000, -1, ""));
    EXPECT_EQ(ProbValue(2, 1), 150000);
    // The grid so made reads back from its file.
    const std::string path = testing::TempDir() + "big.prb";
    SaveProbabilityFile(path);
    const auto saved = g.dice.ProbabilityMatrix;
    // Overwrites the grid in memory, so the match below can only come from the file. A return of
    // -1 means it was read.
    SetTrueOddsMatrix();
    ASSERT_EQ(OpenProbabilityFile(path, false), -1);
    EXPECT_EQ(g.dice.ProbabilityMatrix, saved);
}

TEST_F(ProbabilityGridTest, EditorArrowKeysWalkTheGrid) {
    struct Case { int key, c, r, toC, toR; };
    // Keys 37 to 40 are left, up, right and down. Movement wraps and skips places without a cell:
    // column 4 has combinations only in rows 3 to 9, so up from row 12 lands on 9. Column 1 has no
    // face rows, so right from column 7 in row 13 goes to column 2.
    const Case cases[] = {
        {40, 1, 11, 1, 1},  {38, 1, 1, 1, 11},  {40, 2, 11, 2, 12}, {40, 2, 12, 2, 13}, {40, 2, 13, 2, 1},
        {38, 7, 6, 7, 13},  {40, 7, 6, 7, 12},  {38, 4, 12, 4, 9},  {38, 4, 13, 4, 12}, {40, 3, 5, 3, 6},
        {37, 1, 6, 7, 6},   {39, 7, 6, 1, 6},   {39, 2, 1, 1, 1},   {37, 2, 12, 7, 12}, {39, 7, 13, 2, 13},
        {37, 3, 4, 2, 4},
    };
    for (const Case& k : cases) {
        int c = k.c, r = k.r;
        NextEditorCell(k.key, c, r);
        EXPECT_EQ(c, k.toC) << k.key << " from " << k.c << "," << k.r;
        EXPECT_EQ(r, k.toR) << k.key << " from " << k.c << "," << k.r;
    }
}

TEST_F(ProbabilityGridTest, PointsFindOnlyValueAreasOfEditableCells) {
    ProbGridGeometry geo;
    // Columns repeat every 82, the cell width plus a gap of 2, and the first 30 of each is the
    // label strip. Row 1 runs from 5 to 24, which puts 24.5 in the gap.
    geo.left = 10, geo.cellWidth = 80, geo.cellHeight = 19, geo.gridTop = 5, geo.dieRowsTop = 260;
    struct Case { double x, y; bool hit; int c, r; };
    const Case cases[] = {
        {45, 10, true, 1, 1},     // total 2
        {20, 10, false, 0, 0},    // its label strip
        {40, 10, false, 0, 0},    // the edge itself
        {127, 95, true, 2, 5},    // combination 1.5
        {300, 10, false, 0, 0},   // column 4 has no cell in row 1
        {45, 265, false, 0, 0},   // the "1st Die" header
        {127, 286, true, 2, 13},  // first face of the second die
        {45, 24.5, false, 0, 0},  // the gap between rows
    };
    for (const Case& k : cases) {
        double x = k.x, y = k.y;
        int c = 0, r = 0;
        EXPECT_EQ(ProbCellAt(geo, x, y, c, r), k.hit) << k.x << "," << k.y;
        if (k.hit) {
            EXPECT_EQ(c, k.c);
            EXPECT_EQ(r, k.r);
            // A hit also moves x and y to the top left corner of the value area, so column 2 gives
            // 40 + 82 = 122.
            EXPECT_EQ(x, 40 + (c - 1) * 82);
            EXPECT_EQ(y, geo.CellTop(r));
        }
    }
}

TEST_F(ProbabilityGridTest, AxisDiceFromEffectiveness) {
    struct Case { double e; int32_t axisFace, otherFace; };
    // An axis face keeps 100 - e percent of its true share, with e capped at 100, and the other
    // four split the rest. For 50: 16667 / 2 gives 8333, then (100000 - 16666) / 4 = 20833.5 gives
    // 20834. Halves go to the even neighbour, so 22916.5 gives 22916.
    const Case cases[] = {{0, 16667, 16666}, {10, 15000, 17500}, {25, 12500, 18750},
                          {50, 8333, 20834}, {75, 4167, 22916}, {100, 0, 25000}, {150, 0, 25000}};
    for (const Case& k : cases) {
        SetDefaultSettings();
        ASSERT_TRUE(Type(1, 6, 30));  // a lock the axis accept clears first
        UnlockAllCells();
        // The last argument picks the pair of opposite faces: 0 is 1 and 6 (columns 2 and 7), 2 is
        // 3 and 4 (columns 4 and 5). Locking one pair per die makes the four locks counted below.
        StoreAxisDie(12, k.e, 0);
        StoreAxisDie(13, k.e, 2);
        EXPECT_EQ(ProbValue(2, 12), k.axisFace) << k.e;
        EXPECT_EQ(ProbValue(7, 12), k.axisFace) << k.e;
        EXPECT_EQ(ProbValue(4, 13), k.axisFace) << k.e;
        EXPECT_EQ(ProbValue(5, 13), k.axisFace) << k.e;
        for (int f : {3, 4, 5, 6}) EXPECT_EQ(ProbValue(f, 12), k.otherFace) << k.e;
        EXPECT_EQ(ProbFreeForm(), 0);
        int locked = 0;
        for (int c = 1; c <= 7; ++c)
            for (int r = 1; r <= 13; ++r) locked += ProbFlag(c, r) == kCellLocked;
        EXPECT_EQ(locked, 4);
    }
    // Both dice true: every combination is a true one.
    SetDefaultSettings();
    StoreAxisDie(12, 0, 0);
    StoreAxisDie(13, 0, 0);
    // Built as a product of faces: 16667 * 16667 / 100000 rounds to 2778.
    EXPECT_EQ(ProbValue(2, 1), 2778);
    EXPECT_EQ(ProbValue(4, 6), 2778);
}

TEST_F(ProbabilityGridTest, ResetRestoresTrueOddsAndKeepsTheEditorCell) {
    ASSERT_TRUE(Type(1, 6, 20));
    ProbEditorColumn() = 3, ProbEditorRow() = 4;
    // A reset drops the file name and the modified mark along with the values and locks.
    g.files.ProbFilePath = "/tmp/x.prb";
    ResetProbabilityGrid();
    EXPECT_TRUE(NoCellsLocked());
    EXPECT_EQ(ProbValue(1, 6), 16667);
    EXPECT_EQ(ProbValue(2, 6), 2778);
    EXPECT_STREQ(PercentageDiceCaption(), "Percentage Dice");
    EXPECT_EQ(g.files.ProbModified, kOff);
    EXPECT_TRUE(g.files.ProbFilePath.empty());
    EXPECT_EQ(ProbEditorColumn(), 3);
    EXPECT_EQ(ProbEditorRow(), 4);
}

TEST_F(ProbabilityGridTest, OneCombinationAtCertaintyAlwaysDrawsIt) {
    for (int d1 = 1; d1 <= 6; ++d1)
        for (int d2 = 1; d2 <= 6; ++d2) ProbValue(CombinationColumn(d1, d2), CombinationRow(d1, d2)) = 0;
    ProbValue(2, 1) = 100000;
    // Both ends of the range are tried: a cell at 0 must not catch draw 1, and 100000 must still
    // find a cell. Totals and faces keep their true values here, so the dice have to come from the
    // combinations.
    for (int32_t draw : {1, 50000, 100000}) {
        ASSERT_TRUE(DiceFromMatrix(draw));
        EXPECT_EQ(g.dice.Die1, 1);
        EXPECT_EQ(g.dice.Die2, 1);
    }
}

}  // namespace
