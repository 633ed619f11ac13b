/*
 * Writes the table's lettering: fixed captions from constant tables, payoff legends built from the
 * current payoffs, and the Field numbers set along a curve. Text drawn here goes through
 * LayoutText, which maps a layout point to pixels and passes it on to PrintRotatedText. Colour
 * travels separately, as the ForeColor of the table picture: SetTextColour must run before the
 * text it is meant for, and the value stays until something changes it. For the Field,
 * ComputeFieldSpacing counts the totals to show and fixes their spacing, then FieldEnd walks each
 * end with the same result.
 */
#include "table/LayoutText.h"

#include <optional>

#include "state/Globals.h"
#include "core/Numeric.h"
#include "core/TextHelpers.h"
#include "table/LayoutShapes.h"
#include "table/Pictures.h"
#include "table/TableView.h"

namespace {

int Round(double v) { return int(CLng(v)); }

// When a row of a text table is drawn.
enum class When { Always, Corner, NoCorner, Big68, MidwayInCorner, MidwayInCentre, FireBet };

// One caption as data. Rows that omit `when` take the default and are drawn on every layout.
struct TextRow {
    const char* text;
    double x, y;
    int height;  // layout units
    int weight;
    bool italic;
    int angle;   // relative to the table
    int colour;  // TableColors entry
    When when = When::Always;
};

// The corner can hold one of two bets, and Big 6/8 takes precedence: with both in use, Big68 and
// MidwayInCentre hold while MidwayInCorner does not, so Midway moves to the centre panel. Corner
// is true in either case, because captions beside the corner must make room whichever bet is
// there.
bool Holds(When w) {
    const bool big = g.bets.UseBig68 != 0, midway = g.bets.UseMidwayBet != 0;
    switch (w) {
    case When::Always: return true;
    case When::Corner: return big || midway;
    case When::NoCorner: return !big && !midway;
    case When::Big68: return big;
    case When::MidwayInCorner: return midway && !big;
    case When::MidwayInCentre: return midway && big;
    case When::FireBet: return g.bets.UseFireBet != 0;
    }
    return false;
}

// One text of picTable at a layout point, by the layout's text convention.
void LayoutText(const std::string& text, double x, double y, double height, int weight, bool italic, int angle,
                const std::string& face) {
    // The point is turned by the view, and TextEscapement adds the same view angle to the letters,
    // so text and position rotate together. Height is scaled by the horizontal factor alone.
    const PixelPoint p = LayoutToPixel(x, y);
    DrawLayoutText(0, text, float(p.x), float(p.y), face, Round(height * g.table.ViewScaleX), weight,
                   TextEscapement(angle), italic ? -1 : 0, 0, 0);
}

// Changes state on the picture, not just for one text; the ring in DoubleOrTriple picks up this
// colour as well.
void SetTextColour(int entry) { Picture(Pic::Table).ForeColor = g.table.TableColors[size_t(entry)]; }

// Skipped rows do not touch the colour, so afterwards ForeColor is that of the last row actually
// drawn.
template <size_t N>
void DrawRows(const TextRow (&rows)[N]) {
    for (const auto& r : rows) {
        if (!Holds(r.when)) continue;
        SetTextColour(r.colour);
        LayoutText(r.text, r.x, r.y, r.height, r.weight, r.italic, r.angle, g.core.TableFontName);
    }
}

// Positions are the top-left of the first letter, not centres, so a changed caption or height
// usually needs a new x. Corner and NoCorner rows come in pairs of which exactly one is drawn; a
// new caption that depends on the corner needs both.
constexpr TextRow kLeftEnd[] = {
    {"PASS LINE", 267, 397, 26, 400, false, 0, 13},
    {"PASS LINE", 140, 187, 26, 400, false, 270, 13},
    {"COME", 270, 238, 47, 400, false, 0, 14},
    {"C", 507, 239, 24, 400, false, 0, 27},
    {"C", 505, 292, 24, 400, false, 0, 27},
    {"C", 505, 347, 24, 400, false, 0, 27},
    {"C", 507, 402, 24, 400, false, 0, 27},
    {"E", 531, 254, 22, 400, false, 0, 28},
    {"E", 532, 300, 22, 400, false, 0, 28},
    {"E", 532, 343, 22, 400, false, 0, 28},
    {"E", 531, 389, 22, 400, false, 0, 28},
    {"4", 243, 162, 36, 400, false, 0, 17},
    {"5", 297, 162, 36, 400, false, 0, 18},
    {"8", 405, 162, 36, 400, false, 0, 20},
    {"10", 502, 162, 36, 400, false, 0, 22},
    {"SIX", 339, 174, 21, 400, true, 13, 19},
    {"NINE", 440, 174, 20, 400, true, 13, 21},
    {"Don't", 175, 125, 18, 400, true, 0, 16},
    {"Come", 174, 143, 18, 400, true, 0, 16},
    {"Bar", 182, 168, 18, 400, true, 0, 16},
    {"6", 173, 311, 48, 400, false, 315, 31, When::Big68},
    {"8", 206, 344, 48, 400, false, 315, 32, When::Big68},
    {"Midway", 169, 313, 22, 400, false, 315, 24, When::MidwayInCorner},
    {"6 7 8", 162, 339, 22, 400, false, 315, 24, When::MidwayInCorner},
    {"FIELD", 311, 335, 26, 400, false, 0, 23, When::Corner},
    {"Don't Pass  Bar", 270, 368, 22, 400, true, 0, 15, When::Corner},
    {"Don't Pass Bar", 169, 124, 21, 400, true, 270, 15, When::Corner},
    {"FIELD", 293, 335, 26, 400, false, 0, 23, When::NoCorner},
    {"Don't Pass  Bar", 236, 368, 22, 400, true, 0, 15, When::NoCorner},
    {"Don't Pass Bar", 170, 152, 22, 400, true, 270, 15, When::NoCorner},
};

// Counterpart of kLeftEnd with the same colour entries, but turned captions use 90 and 45 degrees
// instead of 270 and 315. Text starts at its left edge, so the x values are not simple reflections
// of the left end.
constexpr TextRow kRightEnd[] = {
    {"PASS LINE", 848, 397, 26, 400, false, 0, 13},
    {"PASS LINE", 1108, 320, 26, 400, false, 90, 13},
    {"COME", 850, 238, 47, 400, false, 0, 14},
    {"C", 724, 239, 24, 400, false, 0, 27},
    {"C", 726, 292, 24, 400, false, 0, 27},
    {"C", 726, 347, 24, 400, false, 0, 27},
    {"C", 724, 402, 24, 400, false, 0, 27},
    {"E", 702, 254, 22, 400, false, 0, 28},
    {"E", 701, 300, 22, 400, false, 0, 28},
    {"E", 701, 343, 22, 400, false, 0, 28},
    {"E", 702, 389, 22, 400, false, 0, 28},
    {"4", 715, 162, 36, 400, false, 0, 17},
    {"5", 769, 162, 36, 400, false, 0, 18},
    {"8", 877, 162, 36, 400, false, 0, 20},
    {"10", 974, 162, 36, 400, false, 0, 22},
    {"SIX", 811, 174, 21, 400, false, 13, 19},
    {"NINE", 912, 174, 20, 400, false, 13, 21},
    {"Don't", 1025, 125, 18, 400, false, 0, 16},
    {"Come", 1024, 143, 18, 400, false, 0, 16},
    {"Bar", 1032, 168, 18, 400, false, 0, 16},
    {"6", 1022, 364, 48, 400, false, 45, 31, When::Big68},
    {"8", 1056, 330, 48, 400, false, 45, 32, When::Big68},
    {"Midway", 1023, 368, 22, 400, false, 45, 24, When::MidwayInCorner},
    {"6 7 8", 1050, 375, 22, 400, false, 45, 24, When::MidwayInCorner},
    {"FIELD", 857, 335, 26, 400, false, 0, 23, When::Corner},
    {"Don't Pass  Bar", 790, 368, 22, 400, false, 0, 15, When::Corner},
    {"Don't Pass Bar", 1079, 304, 21, 400, false, 90, 15, When::Corner},
    {"FIELD", 875, 335, 26, 400, false, 0, 23, When::NoCorner},
    {"Don't Pass  Bar", 815, 368, 22, 400, false, 0, 15, When::NoCorner},
    {"Don't Pass Bar", 1078, 336, 22, 400, false, 90, 15, When::NoCorner},
};

// The Fire rows depend on UseFireBet; the other captions of this panel stay in place without them.
constexpr TextRow kPanel1[] = {
    {"4", 567, 135, 15, 300, false, 0, 41, When::FireBet},
    {"5", 588, 135, 15, 300, false, 0, 41, When::FireBet},
    {"6", 609, 135, 15, 300, false, 0, 41, When::FireBet},
    {"8", 630, 135, 15, 300, false, 0, 41, When::FireBet},
    {"9", 651, 135, 15, 300, false, 0, 41, When::FireBet},
    {"10", 667, 135, 15, 300, false, 0, 41, When::FireBet},
    {"Fire", 599, 151, 26, 400, false, 0, 41, When::FireBet},
    {"Seven", 587, 182, 26, 400, false, 0, 25},
    {"Any Craps", 566, 219, 24, 100, false, 0, 26},
    {"Horn", 593, 420, 24, 400, false, 0, 30},
};

constexpr TextRow kPanel2Top[] = {
    {"Midway", 583, 135, 22, 400, false, 0, 24, When::MidwayInCentre},
    {"6 7 8", 597, 155, 22, 400, false, 0, 24, When::MidwayInCentre},
    {"Over 7", 570, 180, 14, 400, false, 0, 33},
    {"Under 7", 629, 180, 14, 400, false, 0, 34},
};
// Separate from kPanel2Top because DrawCentrePanelTexts writes the hop names between the two.
constexpr TextRow kPanel2World[] = {
    {"World", 568, 417, 18, 400, false, 0, 29},
};

constexpr TextRow kPanel3[] = {
    {"2", 569, 137, 15, 300, false, 0, 35},
    {"3", 594, 137, 15, 300, false, 0, 35},
    {"4", 619, 137, 15, 300, false, 0, 35},
    {"5", 644, 137, 15, 300, false, 0, 35},
    {"6", 669, 137, 15, 300, false, 0, 35},
    {"All Small", 581, 160, 20, 400, false, 0, 35},
    {"8", 569, 207, 15, 300, false, 0, 36},
    {"9", 594, 207, 15, 300, false, 0, 36},
    {"10", 614, 207, 15, 300, false, 0, 36},
    {"11", 640, 207, 15, 300, false, 0, 36},
    {"12", 665, 207, 15, 300, false, 0, 36},
    {"All Tall", 589, 230, 20, 400, false, 0, 36},
    {"Make All", 581, 280, 20, 400, false, 0, 37},
    {"4 Rolls No 7", 566, 325, 20, 400, false, 0, 38},
    {"7 Point 7", 581, 370, 20, 400, false, 0, 39},
    {"Point 7", 591, 415, 20, 400, false, 0, 40},
};

// --- Payoff legends ----------------------------------------------------------

constexpr double kLegendWidthLimit = 57;

// Width of a legend as bold 8-point Arial measures on the screen, used as
// layout units whatever the zoom.
double LegendWidth(const std::string& text) {
    // The font is fixed at 8 points and does not follow the zoom, so whether a legend fits the
    // limit is the same at any view scale.
    FontSpec f;
    f.face = "Arial";
    f.pointSize = 8;
    f.weight = 700;
    return Picture(Pic::DiceRotate).MeasureText(text, f).width;
}

// Legends hang on the chip spots of a given bet and seat, so moving a spot moves its legend too.
int SpotX(int bet, int seat) { return g.table.ChipSpotX[size_t(BS(bet, seat))]; }
int SpotY(int bet, int seat) { return g.table.ChipSpotY[size_t(BS(bet, seat))]; }

// One legend centred on `centre`, blank when wider than the limit.
void Legend(std::string text, double centre, double y, int height, bool limited) {
    // Measured before the text may be cleared, so the start position comes from the full width. A
    // legend 40 wide centred on 656 starts at 636. One of 60 exceeds the limit and is printed as
    // an empty text.
    const double w = LegendWidth(text);
    if (limited && w > kLegendWidthLimit) text.clear();
    LayoutText(text, Round(centre - w / 2), y, height, 400, false, 0, "Arial");
}

void PropLegends() {  // panel 1, bets 52..61
    SetTextColour(42);
    for (int bet = 52; bet <= 61; ++bet) {
        // Three columns: bets 52, 55, 57 and 59 on the left at 593, 58 and 61 in the middle at
        // 624, the remaining four on the right at 656. Only y follows the chip spots.
        double centre = 656;
        if (bet == 58 || bet == 61) centre = 624;
        else if (bet == 52 || bet == 55 || bet == 57 || bet == 59) centre = 593;
        Legend(PayoffLegend(g.bets.Payoffs[size_t(bet)]), centre, SpotY(bet, 1) + 13, 14, true);
    }
}

void HopLegends() {  // panel 2: the hop names, then bets 65..83
    SetTextColour(1);
    // Names are centred on the same x as the payoffs in HopPayoffLegends but 12 units higher, so
    // each sits directly above its figure. Bets 65 and 66 get a payoff there but no name here.
    // Names are exempt from the width limit.
    for (int bet = 67; bet <= 83; ++bet)
        Legend(g.bets.BetName[size_t(bet)], SpotX(bet, 1) + 22, SpotY(bet, 1) - 12, 12, false);
}

void HopPayoffLegends() {
    SetTextColour(42);
    for (int bet = 65; bet <= 83; ++bet)
        Legend(PayoffLegend(g.bets.Payoffs[size_t(bet)]), SpotX(bet, 1) + 22, SpotY(bet, 1), 12, true);
}

void SpecialLegends() {  // panel 3: bets 84..88, then the two cases of 7 Point 7
    SetTextColour(42);
    // Five single payoffs share the centre line at 625. Bet 89 has two, so they stand side by side
    // at 593 and 656 and are held to the width limit so as not to run into each other.
    for (int bet = 84; bet <= 88; ++bet)
        Legend(PayoffLegend(g.bets.Payoffs[size_t(bet)]), 625, SpotY(bet, 4) - 3, 14, false);
    Legend(PayoffLegend(g.bets.SevenPoint7Payoffs[1]), 593, SpotY(89, 4) - 3, 14, true);
    Legend(PayoffLegend(g.bets.SevenPoint7Payoffs[2]), 656, SpotY(89, 4) - 3, 14, true);
}

// --- Field -------------------------------------------------------------------

// Rows of FieldPayoffs for each total 2..12.
struct TotalRows { int first, count; };
// Indexed by total, with empty entries for 0 and 1. Total 6 has {7, 3}: rows 7, 8 and 9, which
// kRowLabels names 15, 24 and 33. Both tables and FieldPayoffs must keep the same row order.
constexpr TotalRows kFieldRows[13] = {{0, 0}, {0, 0}, {1, 1}, {2, 1}, {3, 2}, {5, 2}, {7, 3},
                                      {10, 3}, {13, 3}, {16, 2}, {18, 2}, {20, 1}, {21, 1}};
// Labels of the rows of a total with more than one combination.
constexpr const char* kRowLabels[22] = {"", "", "", "13", "22", "14", "23", "15", "24", "33", "16",
                                        "25", "34", "26", "35", "44", "36", "45", "46", "55", "", ""};

// A row's ratio; none when its base is 0, so every test on it counts as passed.
std::optional<double> Ratio(int row) {
    const auto& e = g.bets.FieldPayoffs[size_t(row)];
    if (e.Base.Raw() == 0) return std::nullopt;
    return e.Amount.ToDouble() / e.Base.ToDouble();
}
// A ratio of zero or less counts as losing; a row without a ratio counts as winning, so its total
// stays visible.
bool RowWins(int row) {
    auto r = Ratio(row);
    return !r || *r > 0;
}
// One winning row is enough to show a total. A total whose rows all lose is left out and takes up
// no space in the Field.
bool TotalShown(int total) {
    const auto [first, n] = kFieldRows[total];
    for (int row = first; row < first + n; ++row)
        if (RowWins(row)) return true;
    return false;
}
bool RatiosAlike(int total) {
    // A ratio that cannot be formed fails the test, which draws the number.
    const auto [first, n] = kFieldRows[total];
    // This pass has to finish first: the comparison below dereferences every ratio and relies on
    // none being empty.
    for (int row = first; row < first + n; ++row)
        if (!Ratio(row)) return true;
    // Totals with a single row skip this loop and are therefore alike. The comparison is exact, so
    // even a tiny difference splits the total into its combinations.
    for (int row = first + 1; row < first + n; ++row)
        if (*Ratio(row) != *Ratio(first)) return false;
    return true;
}

// Tests the same two settings as RailCurveY. The two must agree, or the numbers would start at one
// position and follow an arc centred for the other.
bool CornerOnLayout() { return g.bets.UseBig68 != 0 || g.bets.UseMidwayBet != 0; }

void FieldText(const std::string& text, double x, double y, int height) {
    LayoutText(text, x, y, height, 400, false, 0, g.core.TableFontName);
}

// "Double" or "Triple" with a ring over 2 or 12 in a seven-number Field.
void DoubleOrTriple(int total, int x, int y, int count) {
    // Totals 2 and 12 have one row each, so the first row is the whole total. Without a ratio the
    // caption is "Double" whatever the count; otherwise it takes seven shown totals and a ratio of
    // exactly 2 or 3. Any other case draws neither caption nor ring.
    const auto r = Ratio(kFieldRows[total].first);
    const bool twelve = total == 12;
    const char* caption = nullptr;
    if (!r || (count == 7 && *r == 2)) caption = "Double";
    else if (count == 7 && *r == 3) caption = "Triple";
    if (!caption) return;
    const bool dbl = caption[0] == 'D';
    FieldText(caption, x - (twelve ? (dbl ? 15 : 11) : (dbl ? 20 : 16)), y - 30, 16);
    Surface& s = Picture(Pic::Table);
    // The text position is a left edge, so the ring's centre is moved right to the middle of the
    // number: 7 units for the single digit 2, 12 for the two digits of 12.
    const PixelPoint c = LayoutToPixel(x + (twelve ? 12 : 7), y + 8);
    s.Circle(c.x, c.y, 20 * g.table.ViewScaleX, s.ForeColor);
}

// One end's Field from its first x.
void FieldEnd(int x, const FieldSpacing& f) {
    for (int total = 2; total <= 12; ++total) {
        if (!TotalShown(total)) continue;
        // Height is looked up anew for each total, before the small sideways corrections, so the
        // row follows the curve. With no corner bet, x = 218 gives y = 327 and the number is
        // placed at 322.
        const int y = RailCurveY(x);
        const bool number = RatiosAlike(total);
        if (number) {
            // Two-digit numbers are wider and are pulled left to sit centred in their step.
            const int dx = total == 10 ? -6 : (total >= 11 ? -4 : 0);
            FieldText(std::to_string(total), x + dx, y - 5, 27);
        } else {
            const auto [first, n] = kFieldRows[total];
            // Each combination keeps its own slot 10 units below the previous one, so a losing row
            // leaves a gap instead of moving the others up.
            for (int slot = 0; slot < n; ++slot)
                if (RowWins(first + slot)) FieldText(kRowLabels[first + slot], x, y - 3 + 10 * slot, 15);
        }
        if (total == 2 || total == 12) DoubleOrTriple(total, x, y, f.count);
        x += f.step;
        // Allows a little extra room after a two-digit number; the 10 needs it only when printed
        // as a number rather than as combinations.
        if ((total == 10 && number) || total == 11) x += 2;
    }
}

}  // namespace

void PrintRotatedText(int picture, const std::string& text, float x, float y, const std::string& face, int height,
                      int weight, int escapement, int italic, int underline, int strikeOut) {
    Surface& s = Picture(picture != 0 ? Pic::Layout : Pic::Table);
    FontSpec f;
    f.face = face;
    f.cellHeight = height;
    f.weight = weight;
    f.escapement = escapement;
    // The style flags are integers where any non-zero value means on; LayoutText passes -1 for
    // italic.
    f.italic = italic != 0;
    f.underline = underline != 0;
    f.strikeOut = strikeOut != 0;
    s.TextOut(x, y, text, f, s.ForeColor);
}

// A table turned by 90 with a caption at 315 gives 405, brought back to 45 and returned as 450. A
// sum of exactly 360 stays and returns 3600. One subtraction is enough while both angles lie
// within 0 to 360.
int TextEscapement(int angle) {
    int sum = g.table.ViewAngle + angle;
    if (sum > 360) sum -= 360;
    return 10 * sum;
}

// The "for" wording counts the returned stake, so Base is added to Amount: 30 on a base of 1 is
// worded as 30 to 1 or as 31 for 1.
std::string PayoffLegend(const PayoffEntry& e) {
    if (e.Form.Raw() != 0) return PlainMoney(e.Amount) + " to " + PlainMoney(e.Base);
    return PlainMoney(e.Amount + e.Base) + " for " + PlainMoney(e.Base);
}

void DrawLeftEndTexts() { DrawRows(kLeftEnd); }
void DrawRightEndTexts() { DrawRows(kRightEnd); }

// Each of the three panels ends on colour entry 42, which "Prop Bets" then takes over. With any
// other PropPanel the caption uses whatever ForeColor the previous drawing left, so reordering the
// steps inside a panel can change its colour.
void DrawCentrePanelTexts() {
    switch (g.table.PropPanel) {
    case 1:
        DrawRows(kPanel1);
        PropLegends();
        break;
    case 2:
        DrawRows(kPanel2Top);
        HopLegends();
        DrawRows(kPanel2World);
        HopPayoffLegends();
        break;
    case 3:
        DrawRows(kPanel3);
        SpecialLegends();
        break;
    default: break;
    }
    // In the colour the panel left.
    LayoutText("Prop Bets", 602, 454, 12, 400, false, 0, "Arial");
}

// Shares 248 units among the shown totals and starts half a step in. Seven totals give 35.4, so a
// step of 35, and a first x of 17.5 + 200 = 217.5, which rounds to the even 218. With no totals
// the division is skipped and the step stays 0; FieldEnd then draws nothing.
FieldSpacing ComputeFieldSpacing() {
    FieldSpacing f;
    for (int total = 2; total <= 12; ++total)
        if (TotalShown(total)) ++f.count;
    if (f.count > 0) f.step = Round(248.0 / f.count);
    f.firstX = Round(f.step / 2.0 + (CornerOnLayout() ? 219 : 200));
    return f;
}

void DrawFieldNumbers() {
    const FieldSpacing f = ComputeFieldSpacing();
    SetTextColour(23);
    FieldEnd(f.firstX, f);
    // Both ends share count and step; the right one differs only in its origin, which moves the
    // opposite way when a corner bet is on the layout.
    FieldEnd(Round(f.step / 2.0 + (CornerOnLayout() ? 765 : 780)), f);
    // Puts the colour back to black so that later drawing does not inherit the Field's.
    Picture(Pic::Table).ForeColor = 0;
}
