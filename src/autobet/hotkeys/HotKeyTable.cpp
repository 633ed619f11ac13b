/*
 * Edits the hot-key rows held in the global state, where each row carries its own selection mark.
 * The table and the clipboard both keep a placeholder at index 0, so rows count from 1 and a count
 * is the list's size less one; code that changes a list must set its count again. The focus row is
 * where a paste goes in and may lie one past the last row. Moving rows by dragging is a cut
 * followed by a paste, with the focus corrected in between.
 */
#include "autobet/hotkeys/HotKeyTable.h"

#include <algorithm>

#include "state/Globals.h"

namespace {

constexpr int kShift = 1, kCtrl = 2;
const std::string kSelected = "-1", kUnselected = "0";

std::vector<HotKeyRow>& Rows() { return g.autobet.HotKeys; }
int Count() { return g.autobet.HotKeyCount; }

void Mark(int row, bool selected) { Rows()[size_t(row)].mark = selected ? kSelected : kUnselected; }

// Removes the selected rows, the others keeping their order; with `grid`
// the removed rows go into the window's clipboard first.
void RemoveSelected(HotKeyGrid* grid) {
    auto& a = g.autobet;
    std::vector<HotKeyRow> kept{HotKeyRow{}};
    if (grid) {
        a.HotKeyClipboard.assign(1, HotKeyRow{});
        grid->CutAboveDrop = 0;
    }
    for (int r = 1; r <= Count(); ++r) {
        const HotKeyRow& row = Rows()[size_t(r)];
        if (!HotKeyRowSelected(r)) {
            kept.push_back(row);
            continue;
        }
        if (!grid) continue;
        a.HotKeyClipboard.push_back(row);
        // Counts the removed rows that stood above PressRow, so PressRow must be set before the
        // cut for a drop to land correctly.
        if (r < grid->PressRow) ++grid->CutAboveDrop;
    }
    if (grid) grid->ClipboardCount = int(a.HotKeyClipboard.size()) - 1;
    a.HotKeys = std::move(kept);
    a.HotKeyCount = int32_t(a.HotKeys.size()) - 1;
}

}  // namespace

bool HotKeyRowSelected(int row) { return row >= 1 && row <= Count() && Rows()[size_t(row)].mark == kSelected; }

void PressHotKeyRow(HotKeyGrid& grid, int row, int shift) {
    if (grid.AnchorRow == 0) grid.AnchorRow = row;
    if (shift == kShift) {
        // The range leaves out the anchor, whose mark stays as it is, and takes in the pressed
        // row: from anchor 3, a press on 6 marks 4 to 6 and a press on 1 marks 1 and 2.
        for (int i = 1; i <= Count(); ++i)
            if ((grid.AnchorRow < i && i <= row) || (row <= i && i < grid.AnchorRow)) Mark(i, true);
    } else if (row > Count()) {
        if (shift != kCtrl)
            for (int i = 1; i <= Count(); ++i) Mark(i, false);
    } else if (shift == kCtrl) {
        Mark(row, !HotKeyRowSelected(row));
    } else {
        for (int i = 1; i <= Count(); ++i) Mark(i, i == row);
    }
    g.autobet.HotKeyFocusRow = std::min(row, Count() + 1);
    grid.AnchorRow = row;
}

// The focus moves between 1 and one past the last row. With 20 rows and pages of 8, Page Down from
// 10 gives 18 and from 14 gives 21; Page Up from 8 gives 1.
int FocusRowAfterKey(GridKey key, int focus, int page) {
    switch (key) {
        case GridKey::Up: return focus > 1 ? focus - 1 : focus;
        case GridKey::Down: return focus <= Count() ? focus + 1 : focus;
        case GridKey::PageUp: return focus <= page ? 1 : focus - page;
        case GridKey::PageDown: return focus > Count() - page + 1 ? Count() + 1 : focus + page;
    }
    return focus;
}

int ScrollValueShowing(int focus, int top, int page) {
    if (focus < top) return focus;
    // With top 1 and page 8, a focus on 9 leaves the scroll alone, while 12 moves it to 4.
    if (focus > top + page) return focus - page;
    return top;
}

void InsertHKRow(int row, const std::string& key, const std::string& path, const std::string& description) {
    row = std::clamp(row, 1, Count() + 1);
    Rows().insert(Rows().begin() + row, HotKeyRow{key, path, description, kUnselected});
    g.autobet.HotKeyCount = int32_t(Rows().size()) - 1;
}

std::string HotKeyClipboardText(int count) {
    std::string text;
    const auto& clip = g.autobet.HotKeyClipboard;
    for (int i = 1; i <= count && i < int(clip.size()); ++i)
        text += "Ctrl " + clip[size_t(i)].key + "   " + clip[size_t(i)].path + "   " + clip[size_t(i)].description + "\r\n";
    return text;
}

std::string CopyHotKeyRows(HotKeyGrid& grid) {
    auto& a = g.autobet;
    a.HotKeyClipboard.assign(1, HotKeyRow{});
    for (int r = 1; r <= Count(); ++r)
        if (HotKeyRowSelected(r)) a.HotKeyClipboard.push_back(Rows()[size_t(r)]);
    grid.ClipboardCount = int(a.HotKeyClipboard.size()) - 1;
    return HotKeyClipboardText(grid.ClipboardCount);
}

std::string CutHotKeyRows(HotKeyGrid& grid) {
    RemoveSelected(&grid);
    auto& focus = g.autobet.HotKeyFocusRow;
    // The cut may have shortened the table below the focus, which then goes to just past the last
    // row.
    if (focus > Count()) focus = Count() + 1;
    return HotKeyClipboardText(grid.ClipboardCount);
}

void PasteHotKeyRows(const HotKeyGrid& grid) {
    auto& a = g.autobet;
    const int c = std::min(grid.ClipboardCount, int(a.HotKeyClipboard.size()) - 1);
    if (c <= 0) return;
    // The old marks go before the insertion, so that just the pasted rows end up selected.
    for (int r = 1; r <= Count(); ++r) Mark(r, false);
    const int at = std::clamp(a.HotKeyFocusRow, 1, Count() + 1);
    std::vector<HotKeyRow> pasted(a.HotKeyClipboard.begin() + 1, a.HotKeyClipboard.begin() + 1 + c);
    for (HotKeyRow& row : pasted) row.mark = kSelected;
    Rows().insert(Rows().begin() + at, pasted.begin(), pasted.end());
    a.HotKeyCount = int32_t(Rows().size()) - 1;
}

void DeleteHotKeyRows() { RemoveSelected(nullptr); }

void SelectAllHotKeyRows() {
    for (int r = 1; r <= Count(); ++r) Mark(r, true);
}

std::string DropHotKeyRows(HotKeyGrid& grid, int dropRow) {
    grid.PressRow = dropRow;
    const std::string text = CutHotKeyRows(grid);
    // Each row cut above the drop shifts the target up by one. With rows 2 and 3 of 6 dropped on
    // 5, the target is 5 - 2 = 3, and the order becomes 1, 4, 2, 3, 5, 6.
    const int target = grid.PressRow - grid.CutAboveDrop;
    g.autobet.HotKeyFocusRow = std::clamp(target, 1, Count() + 1);
    grid.AnchorRow = target;
    PasteHotKeyRows(grid);
    return text;
}
