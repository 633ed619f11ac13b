/*
 * Pastes round markers from the lammer strip beside the players' bets. DrawBetMarkers walks the
 * seats, skips the bettor while the bets flash off, and draws BUY and LAY first and ON or OFF
 * after them. ShowsOnOffMarker serves both passes: it decides whether an ON/OFF marker is due and
 * also whether BUY or LAY must move aside for it.
 */
#include "table/BetMarkers.h"

#include "state/Globals.h"
#include "table/CheckArt.h"
#include "table/LammerImages.h"
#include "table/Pictures.h"
#include "table/Surface.h"

namespace {

int WorkingState(int seat, int bet) { return std::as_const(g.bets.BetWorkingState)[size_t(BS(bet, seat))]; }

}  // namespace

void PasteLammer(double x, double y, int image) { PasteLammer(Picture(Pic::Layout), x, y, image); }

void PasteLammer(Surface& layout, double x, double y, int image) {
    const Surface& strip = Picture(Pic::Lammers);
    const int r = g.table.LammerRadius;
    const PixelCorner c = SquareCorner(x, y, r);
    // The strip's first cell is the mask: And clears the pixels where it is black, then Xor lays
    // the image into the cleared place. The order cannot be swapped. Image n starts at 2 * r * n +
    // 1, so with r = 10 image 3 starts at 61.
    layout.Blit(c.x, c.y, 2 * r, 2 * r, strip, 1, 1, RasterOp::And);
    layout.Blit(c.x, c.y, 2 * r, 2 * r, strip, 2 * r * image + 1, 1, RasterOp::Xor);
}

namespace {

void DrawBuyOrLay(int seat, int bet, int image) {
    if (g.autobet.AutoBetRunning != 0) return;
    const int i = BS(bet, seat);
    // Moves 7 units right when an ON/OFF marker shares the spot. DrawOnOffMarker goes 7 left on
    // the same bets, 1 to 6 and 37 to 42, so the two stand 14 apart.
    const int x = g.table.ChipSpotX[size_t(i)] + (ShowsOnOffMarker(seat, bet) ? 7 : 0);
    PasteLammer(x, g.table.ChipSpotY[size_t(i)] + 2, image);
}

bool Hidden(int seat) {
    return g.table.FlashBets != 0 && g.table.FlashPhase != 0 && seat == g.players.Bettor;
}

bool HasAmount(int seat, int bet) { return g.bets.BetAmount[size_t(BS(bet, seat))] > Money(); }

}  // namespace

bool ShowsOnOffMarker(int seat, int bet) {
    if (bet < 0 || bet > 100) return false;
    const int s = WorkingState(seat, bet);
    // States 2 and -1 show at any time. Another state shows only with no point set and when it
    // differs from the default kept under seat 0: with default 1 and state 0 the marker appears
    // while Point is 0 and disappears once Point is 6.
    return s == 2 || s == -1 || (s != std::as_const(g.bets.WorkOnComeOut)[size_t(BS(bet, 0))] && g.dice.Point == 0);
}

void DrawBuyMarker(int seat, int bet) { DrawBuyOrLay(seat, bet, kLammerBuy); }
void DrawLayMarker(int seat, int bet) { DrawBuyOrLay(seat, bet, kLammerLay); }

void DrawOnOffMarker(int seat, int bet) {
    if (g.autobet.AutoBetRunning != 0) return;
    const int i = BS(bet, seat);
    const bool sideways = (bet >= 1 && bet <= 6) || (bet >= 37 && bet <= 42);
    const int x = g.table.ChipSpotX[size_t(i)] - (sideways ? 7 : 0);
    // States 1 and 2 give ON, 0 and -1 give OFF.
    PasteLammer(x, g.table.ChipSpotY[size_t(i)] + 2, WorkingState(seat, bet) >= 1 ? kLammerOn : kLammerOff);
}

void DrawBetMarkers() {
    const int panel = g.table.PropPanel;
    for (int seat = 1; seat <= 8; ++seat) {
        if (Hidden(seat)) continue;
        for (int bet = 37; bet <= 42; ++bet)
            if (HasAmount(seat, bet)) DrawBuyMarker(seat, bet);
        for (int bet = 1; bet <= 6; ++bet)
            if (HasAmount(seat, bet)) DrawLayMarker(seat, bet);
        for (int bet = 1; bet <= 91; ++bet) {
            if (!HasAmount(seat, bet) || !ShowsOnOffMarker(seat, bet)) continue;
            // Bets up to 51 are always in view; the others need their prop panel, and bet 90 needs
            // it only while UseBig68 is on. Bets 84 to 89 and 91 get no marker in this pass.
            const bool shown = bet <= 51 || (bet == 90 && (g.bets.UseBig68 == 0 || panel == 2)) ||
                               (bet >= 52 && bet <= 63 && panel == 1) || (bet >= 64 && bet <= 83 && panel == 2);
            if (shown) DrawOnOffMarker(seat, bet);
        }
    }
}
