// The mouse on the table picture: what lies under the pointer, what a
// press does there (place or take down checks, lammers, click modes, the
// rail, the tools, rolling on the right button), drags of the table and
// of bets, the amount pop-up's text and the bet entry box's place. The
// window forwards its events here and does the few things only it can.
#pragma once
#include <string>

#include "core/Types.h"

// What a press or a drop needs the table window itself to do.
struct LayoutWindowPort {
    virtual ~LayoutWindowPort() = default;
    virtual void FocusEntryBox() {}
    virtual void BeginTableDrag() {}   // the table follows the pointer until the drop
    virtual void BeginBetDrag() {}     // the dragged bet's amount follows the pointer
    virtual void NextPropPanel() {}    // "Prop Bets": show the next centre panel
    virtual void StartCheckRing() {}   // switch tmrCheckRing on
    virtual void HideAmountPopup() {}
    virtual void UncheckAutoSize() {}  // "&Auto-size/center" loses its check mark
    virtual void DrawTable() {}
    virtual void RefreshLayout() {}
};

// The remapped area under a pointer at a hit-test map pixel holding `code`:
// outline white reads 0; the seat's own bets decide between Don't Come and
// its odds, Don't Pass and its odds, Place and Buy; the current seat's rail
// checkstack slots read 101..104.
int RemapArea(Color code);

// Pointer moved to picture pixel (x, y) over a map pixel holding `code`.
void LayoutMouseMove(Color code, double x, double y, LayoutWindowPort& w);
// Press of `button` (2 right, anything else left) with shift bits (1 Shift,
// 2 Ctrl, 4 Alt) at picture pixel (x, y).
void LayoutMouseDown(int button, int shift, double x, double y, LayoutWindowPort& w);
// End of a table or bet drag at picture pixel (x, y).
void LayoutDragDrop(double x, double y, LayoutWindowPort& w);

// A picture pixel in layout units, rounded half to even.
struct LayoutPoint { int x, y; };
LayoutPoint PixelToLayout(double x, double y);

// The amount pop-up's text for the current seat's bet under the pointer,
// "" when there is nothing to show.
std::string AmountPopupText(int seat, int area);

// One 50 ms tick of the amount pop-up: what it shows and where (the pixel
// of the bet's chip spot), or that it is hidden.
struct AmountPopupView {
    bool shown = false;
    std::string text;
    double px = 0, py = 0;
};
AmountPopupView AmountPopupTick();

// Adjusts the entry box's bet to the one in play, places it over its chip
// spot (box of the given width) and shows the seat's amount.
void PositionBetEntryBox(int boxWidth);
// Decimals and minus sign of what may be typed into the entry box.
int EntryBoxDecimals();
Flag EntryBoxAllowsMinus();

// A press on seat k's status box: makes that player the current seat (the
// entry box following the same rail slot) and keeps a check selected.
void StatusBoxPress(int k);
