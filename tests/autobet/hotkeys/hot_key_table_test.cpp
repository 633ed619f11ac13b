/*
 * Drives the hot-key table the way its window does: presses, keys, copying, pasting, dragging and
 * deleting. The rows and the focus row live in g.autobet, while the HotKeyGrid holds what belongs
 * to the window, such as its clipboard. A press sets selection and focus, and the later calls work
 * from these: copying takes the selected rows and pasting inserts at the focus row. The focus may
 * stand one place after the last row, which is how rows get added at the end.
 */
#include <gtest/gtest.h>

#include "autobet/hotkeys/HotKeyTable.h"
#include "state/Globals.h"
#include "program/Defaults.h"

namespace {

// Bits of one mask, so that both keys held together are 3.
constexpr int kShift = 1, kCtrl = 2;

class HotKeyTableTest : public ::testing::Test {
protected:
    HotKeyGrid grid;
    void SetUp() override {
        SetDefaultSettings();
        // Six rows whose paths name their original place.
        for (int r = 1; r <= 6; ++r) InsertHKRow(r, std::string(1, char('A' + r - 1)), std::to_string(r), "");
    }
    // Joins the paths in row order. As each path is the row's first place, "142356" shows at a
    // glance that row 4 moved ahead of rows 2 and 3.
    std::string Order() const {
        std::string s;
        for (int r = 1; r <= g.autobet.HotKeyCount; ++r) s += g.autobet.HotKeys[size_t(r)].path;
        return s;
    }
    std::string Selected() const {
        std::string s;
        for (int r = 1; r <= g.autobet.HotKeyCount; ++r)
            if (HotKeyRowSelected(r)) s += g.autobet.HotKeys[size_t(r)].path;
        return s;
    }
    // The first press is a plain one and drops any earlier selection; the others hold Ctrl and add
    // their rows. A row listed twice would be switched off again.
    void Select(std::initializer_list<int> rows) {
        bool first = true;
        for (int r : rows) {
            PressHotKeyRow(grid, r, first ? 0 : kCtrl);
            first = false;
        }
    }
};

TEST_F(HotKeyTableTest, PressesSelectRangesAndToggleRows) {
    PressHotKeyRow(grid, 3, kShift);  // the first press: the anchor is the row itself
    EXPECT_EQ(Selected(), "");
    PressHotKeyRow(grid, 3, 0);
    // The range runs from the plain press on row 3, which became the anchor, to row 6.
    PressHotKeyRow(grid, 6, kShift);
    EXPECT_EQ(Selected(), "3456");
    PressHotKeyRow(grid, 4, kCtrl);
    EXPECT_EQ(Selected(), "356");
    EXPECT_EQ(g.autobet.HotKeyFocusRow, 4);
    PressHotKeyRow(grid, 9, kCtrl);  // past the last row: only the focus moves
    EXPECT_EQ(Selected(), "356");
    // Row 9 is pulled back to 7, the place after the six rows.
    EXPECT_EQ(g.autobet.HotKeyFocusRow, 7);
    PressHotKeyRow(grid, 9, 0);
    EXPECT_EQ(Selected(), "");
    PressHotKeyRow(grid, 2, kShift | kCtrl);  // any other combination selects the row alone
    EXPECT_EQ(Selected(), "2");
}

TEST_F(HotKeyTableTest, KeysMoveTheFocusWithinTheRowsAndThePlaceAfterThem) {
    // The target stays between 1 and 7 with six rows: a page of 3 up from row 3 would reach 0 and
    // stops at 1, while from row 5 it reaches 2.
    const struct { GridKey key; int from, page, to; } cases[] = {
        {GridKey::Up, 1, 3, 1},       {GridKey::Up, 4, 3, 3},         {GridKey::Down, 6, 3, 7},
        {GridKey::Down, 7, 3, 7},     {GridKey::PageUp, 3, 3, 1},     {GridKey::PageUp, 5, 3, 2},
        {GridKey::PageDown, 4, 3, 7}, {GridKey::PageDown, 2, 3, 5},
    };
    for (const auto& c : cases) EXPECT_EQ(FocusRowAfterKey(c.key, c.from, c.page), c.to) << c.from;
    // A row above the view becomes its top row. A row below it moves the top just far enough, 9 -
    // 3 = 6, and row 6 is already in view from 4, so nothing scrolls.
    EXPECT_EQ(ScrollValueShowing(2, 4, 3), 2);
    EXPECT_EQ(ScrollValueShowing(9, 4, 3), 6);
    EXPECT_EQ(ScrollValueShowing(6, 4, 3), 4);
}

TEST_F(HotKeyTableTest, CopyPutsOneLineARowOnTheClipboard) {
    g.autobet.HotKeys[2] = {"B", "c:\\bets\\press.bet", "Press it", ""};
    g.autobet.HotKeys[4] = {"D", "/x.bet", "X" + std::string(3, ' '), ""};
    // Pressed in the order 4, 2, but the text lists row 2 first: copying follows the table, not
    // the presses.
    Select({4, 2});
    EXPECT_EQ(CopyHotKeyRows(grid), "Ctrl B   c:\\bets\\press.bet   Press it\r\nCtrl D   /x.bet   X   \r\n");
    EXPECT_EQ(grid.ClipboardCount, 2);

    PressHotKeyRow(grid, 9, 0);  // nothing selected: the window's clipboard empties
    EXPECT_EQ(CopyHotKeyRows(grid), "");
    PasteHotKeyRows(grid);
    EXPECT_EQ(g.autobet.HotKeyCount, 6);
}

TEST_F(HotKeyTableTest, PastingTwiceStacksTheSecondCopyAboveTheFirst) {
    Select({2, 3});
    CopyHotKeyRows(grid);
    PressHotKeyRow(grid, 5, 0);
    PasteHotKeyRows(grid);
    PasteHotKeyRows(grid);
    // Both pastes go in at row 5, because the focus stays there. The paths cannot tell the two
    // copies apart, so the row numbers are checked as well.
    EXPECT_EQ(Order(), "1234232356");
    EXPECT_EQ(Selected(), "23");
    EXPECT_TRUE(HotKeyRowSelected(5) && HotKeyRowSelected(6));
}

TEST_F(HotKeyTableTest, DraggingMovesTheSelectedRowsAboveTheDropRow) {
    // The drop row is counted before the move. Dropping rows 2 and 3 on row 5 puts them after row
    // 4, 7 is the place after the last row, and a drop inside the selection changes nothing.
    const struct { int drop; const char* order; } cases[] = {{5, "142356"}, {7, "145623"}, {3, "123456"}};
    for (const auto& c : cases) {
        // Each case needs the six rows in their first order and a fresh grid, since the drop
        // before it has changed both.
        SetUp();
        grid = {};
        Select({2, 3});
        EXPECT_EQ(DropHotKeyRows(grid, c.drop), "Ctrl B   2   \r\nCtrl C   3   \r\n");
        EXPECT_EQ(Order(), c.order) << c.drop;
        EXPECT_EQ(Selected(), "23") << c.drop;
    }
}

TEST_F(HotKeyTableTest, CutAndDeleteRemoveTheSelectedRows) {
    Select({2, 5});
    DeleteHotKeyRows();
    EXPECT_EQ(Order(), "1346");
    EXPECT_EQ(grid.ClipboardCount, 0);  // delete leaves the window's clipboard alone

    SelectAllHotKeyRows();
    // Set away from 1 so that the check below shows the focus being pulled back once no rows are
    // left.
    g.autobet.HotKeyFocusRow = 4;
    CutHotKeyRows(grid);
    EXPECT_EQ(g.autobet.HotKeyCount, 0);
    EXPECT_EQ(g.autobet.HotKeys.size(), 1u);
    EXPECT_EQ(g.autobet.HotKeyFocusRow, 1);
    EXPECT_EQ(grid.ClipboardCount, 4);
    PasteHotKeyRows(grid);
    EXPECT_EQ(Order(), "1346");
}

TEST_F(HotKeyTableTest, InsertingClampsToThePlaceAfterTheLastRowAndAllowsTheSameKey) {
    // Place 20 does not exist and becomes 7, the place after the sixth row, so no gap arises. The
    // second call pushes all the rows down by one.
    InsertHKRow(20, "A", "7", "");
    InsertHKRow(1, "A", "0", "");
    EXPECT_EQ(Order(), "01234567");
    EXPECT_EQ(g.autobet.HotKeys[1].key, g.autobet.HotKeys[2].key);
    // A new row carries the mark "0", which counts as not selected.
    EXPECT_EQ(g.autobet.HotKeys[1].mark, "0");
}

}  // namespace
