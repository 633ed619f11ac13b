// Composing the visible layout over the rendered table after every change
// of play, and the pucks and banners drawn on it.
#include "state/Globals.h"
#include "core/Numeric.h"
#include "core/SeatPorts.h"
#include "table/BetAmounts.h"
#include "table/BetMarkers.h"
#include "table/CheckImages.h"
#include "table/DiceOnTable.h"
#include "table/LammerImages.h"
#include "table/LayoutShapes.h"
#include "table/LayoutText.h"
#include "table/Pictures.h"
#include "table/TableRender.h"
#include "table/TableView.h"

namespace {

int Round(double v) { return int(CLng(v)); }

constexpr Color kRed = RGB(255, 0, 0), kWhite = RGB(255, 255, 255), kBlack = 0;

// Both ranges include their ends; a bet counts only when its amount is above zero.
bool AnyBetOn(int firstSeat, int lastSeat, int firstBet, int lastBet) {
    for (int seat = firstSeat; seat <= lastSeat; ++seat)
        for (int bet = firstBet; bet <= lastBet; ++bet)
            if (g.bets.BetAmount[size_t(BS(bet, seat))] > Money()) return true;
    return false;
}

// The dotted grid over one end's Don't Come bar.
void DontComeGrid(Surface& s, double left) {
    int dir = 0;
    auto line = [&](double x1, double y1, double x2, double y2) {
        DrawShapeSteps(s, {{ShapeStep::Move, {x1, y1}}, {ShapeStep::Line, {x2, y2}}}, dir);
    };
    line(left, 32, left + 324, 32);
    line(left, 78, left + 324, 78);
    // Seven uprights 54 apart bound six columns: for left = 226 they stand at 226, 280 and so on
    // to 550.
    for (int m = 0; m <= 6; ++m) line(left + 54 * m, 32, left + 54 * m, 78);
}

// The radius is scaled by the X scale alone, so the mark is a circle, not an ellipse.
void Ring(Surface& s, double x, double y, double r) {
    const PixelPoint p = LayoutToPixel(x, y);
    s.Circle(p.x, p.y, r * g.table.ViewScaleX, g.table.TableColors[1]);
}

// Rings round the Fire points made, the All Small and All Tall totals
// rolled, and one small ring per roll without a seven.
void MultiRollMarks(Surface& s) {
    const auto& d = g.dice;
    if (g.table.PropPanel == 1 && g.bets.UseFireBet != 0) {
        for (int m = 0; m <= 5; ++m)
            if (d.FirePointsMade & (1 << m)) Ring(s, 571 + 21 * m, 142, 10);
    } else if (g.table.PropPanel == 3) {
        // Bit m stands for the total m, so 7 is in neither loop. The two offsets line the rows up:
        // total 2 lands at x 573 and total 8 at 573.5.
        for (int m = 2; m <= 6; ++m)
            if (d.AllSmallTallMask & (1 << m)) Ring(s, 523 + 25 * m, 144, 10);
        for (int m = 8; m <= 12; ++m)
            if (d.AllSmallTallMask & (1 << m)) Ring(s, 373.5 + 25 * m, 214, 10);
        for (int m = 1; m <= d.RollsWithoutSeven; ++m) Ring(s, 557 + 33 * m, 322, 2);
    }
}

void Banners() {
    if (g.autobet.AutoBetRunning != 0 && g.table.HotKeyRunning != kOn) DrawBannerText("Auto-Betting");
    const int mode = g.table.LayoutClickMode;
    static const char* const kModeBanners[] = {"", "Click the bet to call ON", "Click the bet to call OFF",
                                               "Click the bet to buy", "Click the bet to remove"};
    // Modes 5 to 10, like 0, show no banner; only those above 10 ask for a rail spot.
    if (mode >= 1 && mode <= 4) DrawBannerText(kModeBanners[mode]);
    else if (mode > 10) {
        const int b = g.players.Bettor;
        DrawBannerText("Click the rail where you want " +
                       (b >= 0 && b < kSeats ? g.players.PlayerNames[size_t(b)] : std::string()));
    }
}

// Where each seat shows the lammer it holds.
constexpr int kRailSpotX[9] = {0, 134, 44, 110, 338, 739, 966, 1180, 1203};
constexpr int kRailSpotY[9] = {0, 48, 255, 468, 493, 493, 493, 424, 193};

// Seats 1 to 8 index the rail tables directly, which is why their entry 0 is a filler. Tools 990,
// 991 and 992 show BUY, OFF and ON; anything else leaves RailSpotX and RailSpotY as they were.
void HeldTool() {
    const int seat = g.players.Bettor, tool = g.bets.SelectedCheck;
    if (seat < 1 || seat > 8 || tool < 990 || tool > 992) return;
    g.table.RailSpotX = kRailSpotX[seat];
    g.table.RailSpotY = kRailSpotY[seat];
    const int image = tool == 990 ? kLammerBuy : (tool == 991 ? kLammerOff : kLammerOn);
    PasteLammer(g.table.RailSpotX, g.table.RailSpotY, image);
}

}  // namespace

// Copying the whole rendered table first wipes the marks of the previous call, so whatever should
// stay visible must be redrawn here, later steps covering earlier ones. While HyperDriveActive is
// set the layout is left as it was.
void RefreshLayout() {
    if (g.autoplay.HyperDriveActive != 0) return;
    Surface& layout = Picture(Pic::Layout);
    const Surface& table = Picture(Pic::Table);
    layout.Blit(0, 0, table.Width(), table.Height(), table, 0, 0, RasterOp::Copy);

    layout.SetPen(g.table.TableColors[1], 1, PenStyle::Dot);
    if (AnyBetOn(1, 4, 7, 12)) DontComeGrid(layout, 226);
    if (AnyBetOn(5, 8, 7, 12)) DontComeGrid(layout, 697);
    // Back to the solid pen, or the dotted style would stay selected for the drawing below.
    layout.SetPen(g.table.TableColors[1], 1);

    DrawPuck();
    MultiRollMarks(layout);
    if (g.table.DisplayBetAmounts != 0) {
        ShowBetAmounts();
    } else {
        DrawLooseChips(layout);
        DrawBetMarkers();
    }
    // The picture was just composed afresh: the dice are drawn, not erased first.
    DrawDiceAtRest();
    Banners();
    HeldTool();
    layout.Refresh();
    SeatWindows().DrawStatusBoxes();
}

void DrawPuck() {
    Surface& layout = Picture(Pic::Layout);
    const int point = g.dice.Point;
    const double s = g.table.ViewScaleX;
    double cx[2], cy, tx[2], ty;
    if (point != 0) {
        // Integer division closes the gap at 7: 4, 5 and 6 stay, while 8, 9 and 10 become 7, 8 and
        // 9. Point 8 gives k = 7, so the discs centre on x 415 and 886.
        const int k = point - point / 7;
        cx[0] = 54 * k + 37;
        cx[1] = 54 * k + 508;
        cy = 179;
        tx[0] = 54 * k + 24;
        tx[1] = 54 * k + 495;
        ty = 169;
    } else {
        cx[0] = 199;
        cx[1] = 1048;
        cy = 165;
        tx[0] = 184;
        tx[1] = 1033;
        ty = 155;
    }
    const PixelXY p1 = MapPoint(cx[0], cy), p2 = MapPoint(cx[1], cy);
    // The red disc goes down first; the smaller face then leaves a red rim 4 layout units wide.
    DrawFilledDisc(layout, p1.x, p1.y, 21 * s, kRed);
    DrawFilledDisc(layout, p2.x, p2.y, 21 * s, kRed);
    const Color face = point != 0 ? kWhite : kBlack;
    DrawFilledDisc(layout, p1.x, p1.y, 17 * s, face);
    DrawFilledDisc(layout, p2.x, p2.y, 17 * s, face);
    const char* text = point != 0 ? "On" : "Off";
    if (point == 0) layout.ForeColor = kWhite;
    for (double x : tx) {
        const PixelPoint t = LayoutToPixel(x, ty);
        PrintRotatedText(1, text, float(t.x), float(t.y), g.core.TableFontName, Round(19 * s), 400,
                         g.table.ViewAngle * 10, 0, 0, 0);
    }
    // Only the Off label sets a text colour, so black is put back for later text.
    if (point == 0) layout.ForeColor = kBlack;
    g.table.PuckCentres = {p1.x, p1.y, p2.x, p2.y};
}

// The text is printed twice, grey at the centred position and then black 3 left and 1 up, which
// leaves the grey as a shadow. Font size 30 remains set on the layout afterwards, while the text
// colour ends black.
void DrawBannerText(const std::string& text) {
    Surface& layout = Picture(Pic::Layout);
    layout.FontSize = 30;
    const double x = (layout.Width() - layout.TextWidth(text)) / 2;
    const double y = (layout.Height() - layout.TextHeight(text)) / 2;
    layout.ForeColor = RGB(128, 128, 128);
    layout.CurrentX = x;
    layout.CurrentY = y;
    layout.Print(text);
    layout.ForeColor = kBlack;
    layout.CurrentX = x - 3;
    layout.CurrentY = y - 1;
    layout.Print(text);
}
