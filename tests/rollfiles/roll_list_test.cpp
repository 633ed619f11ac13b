// The roll list's scroll bar, auto-scroll, keys, clicks and highlights.
#include "rollfiles/RollFileFixture.h"
#include "rollfiles/RollList.h"

namespace {

class RollListTest : public RollFileFixture {
protected:
    RollListView view;
    void Multi(int columns) {
        // 31 & ~8 is 23. The column count is set by hand because no window is there to work it out
        // from its width.
        g.rollfiles.RollDisplayFlags = 31 & ~8;
        g.rollfiles.RollColumns = columns;
    }
};

TEST_F(RollListTest, TheBarValueStandsForTheProportionOfTheFile) {
    Open(Rolls(100000));
    // The bar runs from 1 to 30000 whatever the length of the file. Roll 2 of 100000 is far less
    // than one bar step down, yet it gives 2, and the last roll gives 29999, so the end values are
    // kept for the very first row and the append position.
    struct Case { int64_t first; int32_t bar; } cases[] = {{1, 1}, {2, 2}, {100000, 29999}, {100001, 30000}, {50001, 15000}};
    for (const auto& c : cases) {
        g.rollfiles.FirstRollShown = c.first;
        EXPECT_EQ(AlignRollList(), c.bar) << c.first;
    }
    CloseDiceRollFile();
    Open(Rolls(1));
    g.rollfiles.FirstRollShown = 2;
    // One roll makes two positions, 1 and 2, and in so short a file the bar value is the position
    // itself.
    EXPECT_EQ(AlignRollList(), 2);
    g.rollfiles.FirstRollShown = 7;  // past the end: back to the append position
    EXPECT_EQ(AlignRollList(), 2);
    EXPECT_EQ(g.rollfiles.FirstRollShown, 2);
}

TEST_F(RollListTest, ArrowsMoveOneRowAndTheTroughOnePageInAnyFile) {
    Open(Rolls(1000000));
    Multi(4);
    g.rollfiles.FirstRollShown = 400001;
    const int32_t at = AlignRollList();
    // In a file of a million rolls one bar step stands for about 33 rolls, so the new position
    // can't be read from the bar. A change of 4, the column count, is taken as one row, and the
    // larger change below as one page of 36, counted from the roll shown now.
    int32_t w = RollListBarChange(at + 4, at, 36);
    EXPECT_EQ(g.rollfiles.FirstRollShown, 400005);
    RollListBarChange(w + 100, w, 36);
    EXPECT_EQ(g.rollfiles.FirstRollShown, 400041);
    // Nothing remembered: no step, only the clamp and alignment.
    g.rollfiles.FirstRollShown = 7;
    RollListBarChange(500, 0, 36);
    // Rows of four begin at 1, 5, 9 and so on, so 7 is brought back to 5.
    EXPECT_EQ(g.rollfiles.FirstRollShown, 5);

    RollListBarDrag(1);
    EXPECT_EQ(g.rollfiles.FirstRollShown, 1);
    RollListBarDrag(30000);
    AlignRollList();
    EXPECT_EQ(g.rollfiles.FirstRollShown, 1000001);  // the row holding the append position
}

TEST_F(RollListTest, AutoScrollPutsTheMarkAtTopMiddleOrBottom) {
    Open(Rolls(200), 50);
    g.rollfiles.RollRowsVisible = 10;
    // The mark is roll 50 and ten rows are visible: top starts at 50, middle at 46 and bottom at
    // 50 - 9 = 41. The last case expects the 41 left by the one before it, so the order matters.
    struct Case { int mode; int64_t first; } cases[] = {{1, 50}, {2, 46}, {3, 41}, {0, 41}};  // Off leaves the view
    for (const auto& c : cases) {
        g.rollfiles.RollAutoScroll = c.mode;
        PlaceRollListAfterRoll(9);
        AlignRollList();
        EXPECT_EQ(g.rollfiles.FirstRollShown, c.first) << c.mode;
        // Choosing a mode from the menu must place the list just as the next roll would.
        SetRollAutoScroll(c.mode, 9);
        AlignRollList();
        EXPECT_EQ(g.rollfiles.FirstRollShown, c.first) << c.mode;
    }
}

TEST_F(RollListTest, KeysKeepTheMarkWithinTheFile) {
    Open(Rolls(10));
    Multi(4);
    view.largeChange = 8;
    // 37 to 40 are left, up, right and down, 33 and 34 page up and down. A row is 4 rolls and a
    // page 8. Down from 9 would reach 13 and stops at 11; page up from 5 would reach -3 and stops
    // at 1. Up from 4 has no row above, so it does nothing rather than go to 1.
    struct Case { int key; int64_t from, to; bool acts; } cases[] = {
        {40, 9, 11, true},  {34, 5, 11, true}, {33, 5, 1, true},  {37, 1, 1, false}, {38, 4, 4, false},
        {39, 11, 11, false}, {40, 11, 11, false}, {38, 9, 5, true}, {39, 4, 5, true},  {33, 10, 2, true},
    };
    for (const auto& c : cases) {
        g.rollfiles.NextRollNumber = g.rollfiles.RollSelectionEnd = c.from;
        g.rollfiles.FirstRollShown = 1;
        EXPECT_EQ(RollListKey(c.key, 0, view), c.acts) << c.key << " " << c.from;
        EXPECT_EQ(g.rollfiles.NextRollNumber, c.to) << c.key << " " << c.from;
        EXPECT_EQ(g.rollfiles.RollSelectionEnd, c.to);
    }
    // A modifier keeps the other end.
    g.rollfiles.NextRollNumber = g.rollfiles.RollSelectionEnd = 3;
    RollListKey(39, 1, view);
    RollListKey(39, 2, view);
    // Shift is 1 and Ctrl is 2, and both extend: the mark goes from 3 to 5 and the other end stays
    // at 3.
    EXPECT_EQ(CountSelectedDiceRolls(), 3);
}

TEST_F(RollListTest, AKeyMovesTheViewWhenTheMarkLeavesIt) {
    Open(Rolls(100), 9);
    g.rollfiles.RollColumns = 1;
    view.largeChange = 8;
    g.rollfiles.FirstRollShown = 1;
    RollListKey(40, 0, view);
    // The mark goes from 9 to 10, one row below the view, and the list moves down by just that
    // row.
    EXPECT_EQ(g.rollfiles.FirstRollShown, 2);
    g.rollfiles.NextRollNumber = 2;
    RollListKey(38, 0, view);
    RollListKey(33, 0, view);
    EXPECT_EQ(g.rollfiles.FirstRollShown, 1);
}

TEST_F(RollListTest, ClicksPickARollAndExtendWithShiftCtrlOrTheRightButton) {
    Open(Rolls(10), 2);
    Multi(4);
    // Rows are 16 high, the number column is 50 wide and each roll column 70. For x = 130, y = 20
    // that gives row 1 and column (130 - 50) / 70 = 1, so roll 1 + 4 + 1 = 6.
    view = {8, 16, 50, 70};
    // The cases run on from each other. Extending makes the previous mark the other end, not the
    // previous other end: after 1 and 11, a Shift click on 5 gives 5 and 1.
    struct Case { int button, shift; double x, y; int64_t next, other; } cases[] = {
        {1, 0, 130, 20, 6, 6},    // row 1, column 1
        {1, 0, 500, 0, 4, 4},     // right of the last column: the last column
        {1, 0, 30, 16, 5, 5},     // the number column: the row's first roll
        {1, 0, 80, 200, 11, 11},  // below the last roll: the append position
        {2, 0, 80, 0, 1, 11},     // the right button extends from the old mark
        {1, 1, 80, 16, 5, 1},     // so does Shift
        {1, 3, 80, 0, 1, 1},      // Shift and Ctrl together collapse
        {1, 4, 80, 16, 5, 5},     // and so does Alt
    };
    for (const auto& c : cases) {
        RollListClick(c.button, c.shift, c.x, c.y, view);
        EXPECT_EQ(g.rollfiles.NextRollNumber, c.next) << c.x << "," << c.y;
        EXPECT_EQ(g.rollfiles.RollSelectionEnd, c.other) << c.x << "," << c.y;
    }
}

TEST_F(RollListTest, WithoutAFileKeysAndClicksChangeNothing) {
    EXPECT_FALSE(RollListKey(40, 0, view));
    RollListClick(1, 0, 10, 40, view);
    EXPECT_EQ(g.rollfiles.NextRollNumber, 1);
}

TEST_F(RollListTest, ATotalIsCheckedOnlyWhileEveryCombinationOfItIsHighlighted) {
    SetTotalHighlight(7, !TotalHighlighted(7));
    SetHiLite();
    // The total was not highlighted at first, so the toggle above turned it on. Element 0 of
    // RollHighlight tells whether anything is highlighted at all, and SetHiLite brings it up to
    // date, so it is called before that element is read.
    EXPECT_TRUE(TotalHighlighted(7));
    EXPECT_TRUE(IsHighlighted(1, 6) && IsHighlighted(6, 1));
    EXPECT_FALSE(IsHighlighted(3, 3));
    EXPECT_EQ(g.rollfiles.RollHighlight[0], kOn);
    SetHighlight(3, 4, false);
    EXPECT_FALSE(TotalHighlighted(7));
    // 3.4 and 4.3 are separate entries; clearing one leaves the other on.
    EXPECT_TRUE(IsHighlighted(4, 3));
    // A partly highlighted total counts as off, so the toggle first fills it up. Only the next
    // toggle clears it.
    SetTotalHighlight(7, !TotalHighlighted(7));
    EXPECT_TRUE(TotalHighlighted(7));
    SetTotalHighlight(7, !TotalHighlighted(7));
    SetHiLite();
    EXPECT_EQ(g.rollfiles.RollHighlight[0], kOff);
    SetAllHighlights(true);
    SetAllHighlights(false);
    SetHiLite();
    EXPECT_EQ(g.rollfiles.RollHighlight[0], kOff);
}

}  // namespace
