/*
 * Lays out the strip's cells first, a black disc in cell 0 and white discs on black in the other
 * four, then draws the lammers one at a time on the shared tools picture. Each is combined into
 * its cell with And, which keeps the art inside the white disc and the black around it, so the
 * backgrounds must be ready before the loop runs.
 */
#include "table/LammerImages.h"

#include "state/Globals.h"
#include "table/CheckArt.h"
#include "table/CheckImages.h"
#include "table/Pictures.h"
#include "table/Surface.h"

namespace {

struct LammerLook {
    int total, start, limit;
    int mainChannels;     // bit 0 red, 1 green, 2 blue carry the main channel
    bool setsText;        // the label colour is set before this label
    Color text;
    const char* label;
};
// Order matters: OFF keeps the black text set for ON, LAY the white set for BUY, and row m lands
// in cell m + 1.
const LammerLook kLammers[4] = {
    {295, 100, 200, 2, true, RGB(0, 0, 0), "ON"},
    {255, 180, 160, 1, false, 0, "OFF"},
    {180, 150, 130, 4, true, RGB(255, 255, 255), "BUY"},
    {180, 150, 130, 4, false, 0, "LAY"},
};

}  // namespace

void BuildLammerStrip() {
    Surface& strip = Picture(Pic::Lammers);
    Surface& t = Picture(Pic::Tools);
    const int r = g.table.LammerRadius;
    const Color white = RGB(255, 255, 255), black = RGB(0, 0, 0);

    // One label size for all four: the largest at which "BUY" is narrower than 1.75 r.
    t.FontName = "arial";
    t.FontBold = false;
    t.FontItalic = false;
    for (int size = 2 * r; size >= 1; --size) {
        t.FontSize = size;
        if (float(1.75 * r) > t.TextWidth("BUY")) break;
    }
    DrawFilledDisc(strip, r + 1, r + 1, r, black);
    strip.FillBox(2 * r + 1, 1, 10 * r, 2 * r, black);
    for (int c = 3; c <= 9; c += 2) DrawFilledDisc(strip, c * r + 1, r + 1, r - 1, white);

    for (int m = 0; m < 4; ++m) {
        const LammerLook& l = kLammers[m];
        DrawShadedDisc(t, r, l.total, l.start, l.limit, l.mainChannels);
        if (l.setsText) t.ForeColor = l.text;
        const double w = t.TextWidth(l.label), h = t.TextHeight(l.label);
        t.CurrentX = r - RoundEven(w / 2) + 1;
        t.CurrentY = r - RoundEven(h / 2) + 1;
        t.Print(l.label);
        strip.Blit(2 * r * (m + 1) + 1, 1, 2 * r, 2 * r, t, 1, 1, RasterOp::And);
    }
    BuildRing(strip, r);
}
