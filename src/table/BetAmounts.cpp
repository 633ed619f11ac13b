/*
 * Decides which bets can be seen on the layout and puts them there, either as checks or as printed
 * amounts. BetShownOnLayout is the common filter, working from the flash phase, the open prop
 * panel and the bet number. DrawLooseChips applies it to the list of checks, and ShowBetAmounts
 * applies it to bets 1 to 91. The CheckStack values, on numbers from 100 up, are printed without
 * asking it.
 */
#include "table/BetAmounts.h"

#include "state/Globals.h"
#include "core/TextHelpers.h"
#include "core/BetIds.h"
#include "table/CheckArt.h"
#include "table/CheckImages.h"
#include "table/Pictures.h"
#include "table/Surface.h"
#include "table/TableView.h"

namespace {

constexpr Color kBlue = RGB(0, 0, 255), kRed = RGB(255, 0, 0), kWhite = RGB(255, 255, 255);

Money AmountOf(int seat, int bet) { return g.bets.BetAmount[size_t(BS(bet, seat))]; }

// Centres the text on the bet's chip spot and whitens a box there first, so the digits stay
// readable over the artwork. The size is set before measuring, since width and height depend on
// it.
void PrintAmount(Surface& s, int seat, int bet, Money amount, int size, Color colour) {
    s.FontSize = size;
    s.ForeColor = colour;
    const std::string text = FormatNumberWithCommas(amount);
    const int i = BS(bet, seat);
    const double X = g.table.ChipSpotX[size_t(i)], Y = g.table.ChipSpotY[size_t(i)];
    const PixelPoint c = LayoutToPixel(X, Y);
    const double w = s.TextWidth(text), h = s.TextHeight(text);
    const int x = RoundEven(c.x - w / 2), y = RoundEven(c.y - h / 2);
    s.FillBox(x - 1, y, x + int(w), y + int(h) - 2, kWhite);
    s.CurrentX = x;
    s.CurrentY = y;
    s.Print(text);
}

}  // namespace

bool BetShownOnLayout(int seat, int bet) {
    const auto& t = g.table;
    if (bet >= 1 && bet < 100 && t.FlashBets != 0 && t.FlashPhase != 0 && seat == g.players.Bettor) return false;
    const int panel = t.PropPanel;
    // The first test that matches decides, so these single bets are settled before the ranges
    // below are looked at.
    if (bet == bets::kCAndE) return true;
    if (bet == bets::kMidway) return g.bets.UseBig68 == 0 || panel == 2;
    if ((bet >= bets::kHardways.first && bet <= bets::kHorn) || bet == bets::kFire) return panel == 1;
    if (bet >= bets::kWorld && bet <= bets::kHops.last) return panel == 2;
    if (bet >= bets::kAllSmall && bet <= bets::kSevenPoint7) return panel == 3;
    // A Buy bet has the Place bet's number plus kToBuy. While it holds money, the Place bet gives
    // way to it.
    if (bets::kPlaceBets.Has(bet)) return AmountOf(seat, bet + bets::kToBuy) <= Money();
    return bet != 0;
}

void DrawLooseChips(Surface& layout) {
    for (const LooseChip& c : g.table.LooseChips)
        if (c.bet != 0 && BetShownOnLayout(c.seat, c.bet)) DrawCheckOnLayout(layout, c.x, c.y, c.kind, g.table.CheckStyle);
}

int BetAmountFontSize(Money a) {
    // Larger amounts get smaller type to fit the spot: 999 prints at 10, 1,000 at 9, 10,000 at 8
    // and 100,000 at 7.
    return a > Money(99999) ? 7 : a > Money(9999) ? 8 : a > Money(999) ? 9 : 10;
}

// CheckStack values can be negative; by magnitude -1,500 gets size 9, just as 1,500 does.
int CheckStackFontSize(Money a) { return BetAmountFontSize(a.Abs()); }

void ShowBetAmounts() {
    Surface& s = Picture(Pic::Layout);
    s.ForeColor = kBlue;
    s.FontSize = 10;
    for (int seat = 1; seat <= 8; ++seat) {
        for (int bet = 1; bet <= 91; ++bet) {
            const Money a = AmountOf(seat, bet);
            if (a > Money() && BetShownOnLayout(seat, bet)) PrintAmount(s, seat, bet, a, BetAmountFontSize(a), kBlue);
        }
        for (int slot = 1; slot <= 4; ++slot) {
            const int bet = g.players.CheckStackSlots[size_t(slot)][size_t(seat)];
            // An entry counts only if it is a bet number from 100 to kBets - 1, so a slot holding
            // 0 is passed over.
            if (bet < 100 || bet >= kBets) continue;
            const Money a = AmountOf(seat, bet);
            // A value below zero is printed in red and a zero is not printed at all.
            if (a != Money()) PrintAmount(s, seat, bet, a, CheckStackFontSize(a), a < Money() ? kRed : kBlue);
        }
    }
    s.FontSize = 9;
    s.ForeColor = 0;
}
