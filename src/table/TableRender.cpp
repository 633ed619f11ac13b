/*
 * Paints the table for the current view in layers. DrawTable sets scales and radii, tints and
 * textures the felt in the LayoutHotspots picture, which serves as scratch, and merges that into
 * the table picture with raster operations; lines, texts, rail checks and tools follow on top. The
 * same scratch picture becomes the hit-test map afterwards, so the order of the steps matters.
 * RefreshLayout comes at the end to compose the visible picture from the finished table.
 */
#include "table/TableRender.h"
#include "table/Hotspots.h"

#include <exception>

#include "state/Globals.h"
#include "core/Numeric.h"
#include "core/TextHelpers.h"
#include "table/BetMarkers.h"
#include "table/CheckImages.h"
#include "table/LammerImages.h"
#include "table/LayoutDice.h"
#include "table/LayoutShapes.h"
#include "table/LayoutText.h"
#include "table/Pictures.h"
#include "table/StatusBoxes.h"
#include "table/TableView.h"

namespace {

int Round(double v) { return int(CLng(v)); }

// Runs one step of the render; a failure is recorded and the render goes on.
template <class F>
void Step(F&& f) { TrapStep("DrawTable", 5, f); }

constexpr int kTextureSide = 56;

// Lays texture t over the whole picture, darkening it by the pattern.
void TilePicture(Surface& s, int texture) {
    // The textures are stacked in one strip, 56 pixels apart, so texture 6 starts at row 336. And
    // keeps just the bits set in both pictures: a white pattern pixel leaves the colour alone, a
    // black one turns it black.
    const Surface& strip = Picture(Pic::Texture);
    for (int y = 0; y <= s.Height(); y += kTextureSide)
        for (int x = 0; x <= s.Width(); x += kTextureSide)
            s.Blit(x, y, kTextureSide, kTextureSide, strip, 0, kTextureSide * texture, RasterOp::And);
}

// The felt brightens in 71 steps towards nine centres along the table.
void Spotlight(Surface& s) {
    const int level = g.table.SpotlightLevel;
    const Color felt = g.table.TableColors[0];
    int r = RedOf(felt), gr = GreenOf(felt), b = BlueOf(felt);
    // The circles shrink from 190 to 50 layout units, so later, brighter ones cover the middle of
    // earlier ones. The colour changes at even radii, 71 times: at level 1 a felt of (0, 56, 128)
    // ends as (71, 127, 199), and higher levels stop at 255 per channel.
    for (int i = 190; i >= 50; --i) {
        if (i % 2 == 0) {
            r = std::min(r + level, 255);
            gr = std::min(gr + level, 255);
            b = std::min(b + level, 255);
        }
        const Color c = RGB(r, gr, b);
        // The nine centres are the inner loop so that one radius is finished along the whole table
        // before the next. Done centre by centre, the wide dark circles of one would cover the
        // bright core of its neighbour.
        for (int k = 0; k <= 8; ++k) {
            const PixelPoint p = LayoutToPixel(271 + 88 * k, 265);
            s.Circle(p.x, p.y, i * g.table.ViewScaleX, c, true, c);
        }
    }
}

// The slot mark at the top of the centre, in the line colour.
void SlotMark(Surface& s) {
    s.SetPen(g.table.TableColors[1], 1);
    // Takes layout points and maps them one by one, so the mark turns and scales with the view.
    auto to = [&](double x, double y, bool move) {
        const PixelPoint p = LayoutToPixel(x, y);
        if (move) s.MoveTo(p.x, p.y);
        else s.LineTo(p.x, p.y);
    };
    to(599, 53, true);
    to(648, 53, false);
    to(648, 63, false);
    to(599, 63, false);
    to(599, 53, false);
    s.SetPen(g.table.TableColors[1], 3);
    to(604, 58, true);
    to(643, 58, false);
    s.SetPen(g.table.TableColors[1], 1);
}

// Points of each seat's five denomination checks and four CheckStack slots.
struct RailPoint { int x, y; };
// Row 0 is empty so that seats 1 to 8 index their rows directly, while the inner index is one less
// than the check or slot number.
constexpr RailPoint kDenominationSpots[9][5] = {
    {},
    {{98, 66}, {79, 83}, {63, 103}, {52, 126}, {45, 151}},
    {{44, 290}, {44, 315}, {44, 340}, {45, 365}, {51, 390}},
    {{145, 485}, {170, 491}, {195, 493}, {220, 493}, {245, 493}},
    {{375, 493}, {400, 493}, {425, 493}, {450, 493}, {475, 493}},
    {{773, 493}, {798, 493}, {823, 493}, {848, 493}, {873, 493}},
    {{1003, 493}, {1028, 493}, {1053, 493}, {1078, 491}, {1103, 485}},
    {{1197, 390}, {1202, 365}, {1204, 340}, {1204, 315}, {1204, 290}},
    {{1203, 151}, {1196, 126}, {1185, 103}, {1169, 83}, {1149, 66}},
};
constexpr RailPoint kSlotSpots[9][4] = {
    {},
    {{157, 17}, {88, 40}, {37, 93}, {16, 164}},
    {{16, 242}, {16, 303}, {17, 366}, {36, 426}},
    {{78, 479}, {128, 509}, {195, 521}, {256, 521}},
    {{324, 521}, {380, 521}, {436, 521}, {492, 521}},
    {{722, 521}, {778, 521}, {834, 521}, {890, 521}},
    {{952, 521}, {1014, 521}, {1076, 520}, {1135, 502}},
    {{1189, 459}, {1221, 407}, {1232, 345}, {1232, 282}},
    {{1232, 213}, {1229, 141}, {1200, 75}, {1141, 29}},
};
constexpr int kRackImages[15] = {1, 1, 2, 2, 3, 3, 4, 5, 4, 3, 3, 2, 2, 1, 1};
constexpr RailPoint kToolSpots[6] = {{368, 16}, {388, 16}, {408, 16}, {839, 16}, {859, 16}, {879, 16}};
constexpr int kToolImages[6] = {kLammerOn, kLammerOff, kLammerBuy, kLammerOn, kLammerOff, kLammerBuy};

// Every seated player's rail checks, the check rack and the six tools.
void RailChecksRackAndTools() {
    Surface& table = Picture(Pic::Table);
    const int style = g.table.CheckStyle;
    for (int seat = 1; seat <= 8; ++seat) {
        // A seat with no player name gets no rail checks.
        if (g.players.PlayerNames[size_t(seat)].empty()) continue;
        for (int k = 1; k <= 5; ++k) {
            const auto p = kDenominationSpots[seat][k - 1];
            Step([&] { DrawCheckOnLayout(table, p.x, p.y, k, style); });
        }
        for (int slot = 1; slot <= 4; ++slot) {
            const auto p = kSlotSpots[seat][slot - 1];
            // The blank check goes down before its number, which is printed over it.
            Step([&] { DrawCheckOnLayout(table, p.x, p.y, 7, style); });
            Step([&] {
                const int value = g.players.CheckStackSlots[size_t(slot)][size_t(seat)];
                // Slot values are kept 100 above the number shown. A value of 105 prints "5" at
                // 1.2 times the radius; 112 prints "12" at the plain radius, so that two digits
                // fit on the check.
                table.FontSize = value > 109 ? g.table.CheckRadius : 1.2 * g.table.CheckRadius;
                const std::string label = std::to_string(value - 100);
                // The text is measured after FontSize is set, since the half sizes that centre it
                // on the check depend on the font.
                const int halfW = Round(table.TextWidth(label) / 2), halfH = Round(table.TextHeight(label) / 2);
                const PixelPoint c = LayoutToPixel(p.x, p.y);
                table.CurrentX = c.x - halfW;
                table.CurrentY = c.y - halfH;
                table.Print(label);
            });
        }
    }
    for (int row = 1; row <= 2; ++row)
        for (int col = 0; col <= 14; ++col)
            Step([&] { DrawCheckOnLayout(table, 456 + 24 * col, 24 * row - 27, kRackImages[col], style); });
    for (int i = 0; i < 6; ++i) Step([&] { PasteLammer(table, kToolSpots[i].x, kToolSpots[i].y, kToolImages[i]); });
}

// The recording or playing mark of the dice roll file, unturned.
void RecorderMark() {
    const int state = g.rollfiles.RecorderState;
    if (state != 1 && state != 2) return;
    const PixelXY p = MapPoint(624, 492);
    Picture(Pic::Tools).Cls();  // the marks are the stored picture under the image work
    // Only the mark's position follows the view; its pixels are copied upright. Subtracting 26 and
    // 13, about half of 51 by 26, puts its middle on the mapped point.
    Picture(Pic::Table).Blit(p.x - 26, p.y - 13, 51, 26, Picture(Pic::Tools), 403, state == 1 ? 428 : 403,
                             RasterOp::Copy);
}

// The layout picture's size stands in for the window's inner size here.
ViewFrame WindowFrame() {
    const Surface& layout = Picture(Pic::Layout);
    const StatusBoxDims box = StatusBoxDimensions(g.table.StatusBoxSize);
    ViewFrame f;
    f.SW = layout.Width();
    f.SH = layout.Height();
    f.W = box.w;
    f.H = box.h;
    return f;
}

}  // namespace

void DrawTable() {
    auto& t = g.table;
    // Width 0 means there is no view yet, and the busy flag turns away a call that arrives while a
    // render is running.
    if (t.ViewWidth == 0 || t.DrawTableBusy != 0) return;
    t.DrawTableBusy = kOn;
    Surface& table = Picture(Pic::Table);
    Surface& scratch = Picture(Pic::LayoutHotspots);
    const Color* colours = t.TableColors.data();

    Step([&] {
        UpdateViewScales();
        // Needs the fresh scale from the line above and must precede the rail checks, whose labels
        // are sized from CheckRadius. At width 1248 the scale is 1, giving radii of 11 for checks
        // and 9 for lammers.
        t.CheckRadius = std::min(Round(11 * t.ViewScaleX), 50);
        t.LammerRadius = Round(0.78 * t.CheckRadius);
    });
    Step([] { DrawChecksNDice(); });
    t.CheckRingEnabled = kOff;
    Step([&] {
        table.SetBackColor(colours[4]);
        if (t.TableTextures[4] > 0) TilePicture(table, t.TableTextures[4]);
    });
    Step([] { DrawFeltShape(1, 0); });
    Step([] { DrawRailShape(1, 0); });
    Step([&] {
        if (t.SpotlightLevel != 0) Spotlight(scratch);
    });
    Step([&] {
        if (t.TableTextures[0] > 0) TilePicture(scratch, t.TableTextures[0]);
    });
    // Xor leaves the table unchanged where the scratch picture is black, and takes over the
    // scratch colour where the table is black.
    Step([&] { table.Blit(0, 0, scratch.Width(), scratch.Height(), scratch, 0, 0, RasterOp::Xor); });
    Step([&] { SlotMark(table); });
    Step([&] { DrawFeltShape(2, colours[3]); });
    Step([&] { DrawRailShape(2, colours[3]); });
    Step([] { DrawLayoutBands(1); });
    Step([&] {
        if (t.TableTextures[2] > 0) TilePicture(scratch, t.TableTextures[2]);
    });
    // Or also treats black scratch pixels as transparent, and elsewhere adds their bits to what is
    // already on the table.
    Step([&] { table.Blit(0, 0, scratch.Width(), scratch.Height(), scratch, 0, 0, RasterOp::Or); });
    Step([] { DrawLayoutDice(); });
    Step([&] { DrawLayoutLines(1, colours[1]); });
    // The hit-test map is painted here, after the scratch picture's last use.
    Step([] { DrawTableHotspots(); });
    Step([] { DrawLeftEndTexts(); });
    Step([] { DrawCentrePanelTexts(); });
    Step([] { DrawRightEndTexts(); });
    Step([] { DrawFieldNumbers(); });
    Step([] { RailChecksRackAndTools(); });
    Step([] { RecorderMark(); });
    Step([&] {
        if (t.StatusBoxPlacement == 98 || t.StatusBoxPlacement == 99) PlaceStatusBoxes(WindowFrame());
    });
    t.Die1X = 0;
    Step([] { RefreshLayout(); });
    // This is reached after a failed step too, because Step traps the failure. If the flag stayed
    // on, later calls would return at once.
    t.DrawTableBusy = kOff;
    if (g.players.PlayerCount > 0) t.CheckRingEnabled = kOn;
}

// Sets values without redrawing, so they show after the next DrawTable. Texture 0 means a plain
// colour, and colours 43 and 44 keep what they had.
void SetDefaultTableColors() {
    auto& c = g.table.TableColors;
    const Color light = RGB(255, 187, 119), white = RGB(255, 255, 255), black = 0;
    c[0] = RGB(0, 56, 128);    // Felt
    c[1] = white;              // Lines
    c[2] = light;              // Rail (int)
    c[3] = black;              // Rail (ext)
    c[4] = RGB(72, 156, 225);  // Floor
    c[5] = RGB(255, 0, 0);     // Die 1
    c[6] = white;              // its pips
    c[7] = RGB(255, 0, 0);     // Die 2
    c[8] = white;              // its pips
    c[9] = RGB(255, 0, 0);     // Hardway dice
    c[10] = black;             // their pips
    c[11] = RGB(255, 255, 0);  // Prop dice
    c[12] = black;             // their pips
    c[13] = light;             // Passline
    c[14] = light;             // Come
    c[15] = black;             // Don't Pass
    c[16] = black;             // Don't Come
    for (int i = 17; i <= 42; ++i) c[size_t(i)] = white;  // box numbers, bets and payoffs
    g.table.TableTextures = {0, 0, 6, 6, 0};
    g.table.SpotlightLevel = 1;
}
