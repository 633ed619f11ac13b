/*
 * Checks what the table renderer draws by running it against RecordingPictures and reading back
 * the recorded operations. A typical test loads the default settings, creates the recording
 * pictures, sets the view and the game state in the global g, calls a drawing function and
 * compares the operations on the picture concerned. DrawTable works out the scales and radii
 * itself, whereas tests that call DrawPuck or RefreshLayout directly call UpdateViewScales first.
 * Recorded operations accumulate, so a test that counts them after a second pass clears them in
 * between.
 */
#include <gtest/gtest.h>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "support/RecordingPictures.h"
#include "table/LayoutText.h"
#include "table/TableRender.h"
#include "table/TableView.h"

namespace {

// Sets the view but not its scales: ViewScaleX matches the new width only after DrawTable or
// UpdateViewScales has run. The angle goes through SetViewAngle because that also sets ViewCos and
// ViewSin.
void SetView(int width, int angle = 0, int ox = 0, int oy = 0) {
    g.table.ViewWidth = width;
    SetViewAngle(angle);
    g.table.ViewOriginX = ox;
    g.table.ViewOriginY = oy;
}

bool Has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

}  // namespace

TEST(DrawTable, DrawsNothingWithoutAViewOrDuringARender) {
    SetDefaultSettings();
    RecordingPictures pics;
    SetView(0);
    DrawTable();
    EXPECT_TRUE(pics.Get(Pic::Table).ops.empty());
    EXPECT_TRUE(pics.Get(Pic::Layout).ops.empty());
    // A usable width leaves the busy flag as the one reason for drawing nothing.
    SetView(1248);
    g.table.DrawTableBusy = kOn;
    DrawTable();
    EXPECT_TRUE(pics.Get(Pic::Table).ops.empty());
    // The refused call must not clear the flag, which belongs to the render already under way.
    EXPECT_EQ(g.table.DrawTableBusy, kOn);
}

TEST(DrawTable, ScaleAndRadiiFollowTheViewWidth) {
    SetDefaultSettings();
    RecordingPictures pics;
    struct Case { int width, check, lammer; };
    // The check radius follows 11 pixels per 1248 of width: 500 gives 4.4, so 4, and 5000 gives
    // 44.07, so 44. At 6000 the sum is 52.9, but the radius stops at 50. The lammer radii fit 0.78
    // of the check radius, rounded: 8.58 gives 9 and 0.78 * 50 gives 39.
    for (const Case c : {Case{1248, 11, 9}, Case{500, 4, 3}, Case{5000, 44, 34}, Case{6000, 50, 39}}) {
        SetView(c.width);
        DrawTable();
        EXPECT_DOUBLE_EQ(g.table.ViewScaleX, c.width / 1248.0);
        EXPECT_EQ(g.table.CheckRadius, c.check) << c.width;
        EXPECT_EQ(g.table.LammerRadius, c.lammer) << c.width;
        // A flag left on would make the next DrawTable draw nothing.
        EXPECT_EQ(g.table.DrawTableBusy, kOff);
    }
}

TEST(DrawTable, RendersInTheOrderOfItsSteps) {
    SetDefaultSettings();
    RecordingPictures pics;
    SetView(1248, 0, 0, 23);
    DrawTable();
    const auto lines = pics.Get(Pic::Table).Lines();
    // Floor, the black hole, the felt by XOR, the rail by OR, then the texts.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(pics.Get(Pic::Table).ops[0].op, "Clear");
    EXPECT_EQ(pics.Get(Pic::Table).ops[0].color, g.table.TableColors[4]);
    std::vector<std::string> blits;
    // A blit's values are x, y, width, height, source x, source y and raster operation. A width of
    // 1300 picks out the two full-width pastes, and v[6] tells how each was combined.
    for (const auto& o : pics.Get(Pic::Table).Ops("Blit"))
        if (o.v[2] == 1300) blits.push_back(std::to_string(int(o.v[6])));
    EXPECT_EQ(blits, (std::vector<std::string>{std::to_string(int(RasterOp::Xor)), std::to_string(int(RasterOp::Or))}));
    const auto texts = pics.Get(Pic::Table).Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "PASS LINE");
    EXPECT_TRUE(Has(texts, "Prop Bets"));
    // The composition follows: picLayout gets the table and is shown.
    EXPECT_EQ(pics.Get(Pic::Layout).ops[0].op, "Blit");
    EXPECT_EQ(pics.Get(Pic::Layout).refreshes, 1);
    EXPECT_EQ(g.core.LastErrorText, "");
}

TEST(DrawTable, TexturesAndSpotlightOnlyWhenSet) {
    SetDefaultSettings();
    RecordingPictures pics;
    SetView(1248);
    // Counts the texture tiles on one picture, told from other blits by their width of 56 and
    // their AND operation.
    auto tiles = [&](Pic p) {
        int n = 0;
        for (const auto& o : pics.Get(p).Ops("Blit"))
            if (o.v[2] == 56 && o.v[6] == int(RasterOp::And)) ++n;
        return n;
    };
    g.table.TableTextures = {0, 0, 0, 0, 0};
    g.table.SpotlightLevel = 0;
    DrawTable();
    EXPECT_EQ(tiles(Pic::Table) + tiles(Pic::LayoutHotspots), 0);
    EXPECT_TRUE(pics.Get(Pic::LayoutHotspots).Ops("Circle").empty());
    pics.ClearOps();
    g.table.TableTextures = {3, 0, 6, 6, 2};
    g.table.SpotlightLevel = 3;
    DrawTable();
    // Columns start at 0, 56, ... 1288, which makes 24, and rows at 0, 56, ... 616, which makes
    // 12, so one textured area takes 288 tiles.
    EXPECT_EQ(tiles(Pic::Table), 24 * 12);                 // floor: 0..1300 by 0..620 in 56-pixel steps
    EXPECT_EQ(tiles(Pic::LayoutHotspots), 2 * 24 * 12);    // felt and rail
    const auto circles = pics.Get(Pic::LayoutHotspots).Ops("Circle");
    ASSERT_EQ(circles.size(), 141u * 9u);
    const Color brightest = circles.back().color;
    // 71 steps of 3 add 213 to each channel: 0 becomes 213, while 56 + 213 = 269 and 128 + 213 =
    // 341 both stop at 255.
    EXPECT_EQ(brightest, RGB(213, 255, 255));  // (0, 56, 128) brightened 71 steps of 3, held at 255
    EXPECT_EQ(circles.back().v[2], 50);
}

TEST(DrawTable, RailsShowOnlyForSeatedPlayers) {
    SetDefaultSettings();
    RecordingPictures pics;
    SetView(1248);
    DrawTable();
    auto& t = pics.Get(Pic::Table);
    // Nobody seated: the rack's thirty checks and the six tools, no slot numbers.
    const auto nobody = t.Ops("Blit").size();
    EXPECT_FALSE(Has(t.Texts(), "1"));
    g.players.PlayerNames[3] = "Cy";
    // The second index is the seat. The values 109 and 110 come back below as the labels 9 and 10,
    // which gives both a one-digit and a two-digit label.
    g.players.CheckStackSlots[2][3] = 109;
    g.players.CheckStackSlots[3][3] = 110;
    pics.ClearOps();
    DrawTable();
    EXPECT_EQ(t.Ops("Blit").size(), nobody + 9 * 2);  // five checks and four grey ones, mask and image each
    std::vector<std::pair<std::string, double>> labels;
    for (const auto& o : t.Ops("TextOut"))
        if (o.font.pointSize > 0) labels.push_back({o.text, o.font.pointSize});
    // One digit is printed at 1.2 times the check radius and two digits at the radius itself: with
    // radius 11 that is 13.2 and 11 points.
    const double r = g.table.CheckRadius;
    EXPECT_EQ(labels, (std::vector<std::pair<std::string, double>>{{"1", 1.2 * r}, {"9", 1.2 * r}, {"10", r}, {"4", 1.2 * r}}));
}

TEST(DrawTable, RecorderMarkSitsUnturnedAtTheBottomCentre) {
    SetDefaultSettings();
    RecordingPictures pics;
    SetView(1248, 0, 0, 23);
    for (int state : {1, 2}) {
        g.rollfiles.RecorderState = state;
        pics.ClearOps();
        DrawTable();
        const auto blits = pics.Get(Pic::Table).Ops("Blit");
        // The mark is the last blit, so no later paste covers it. Its x centres 51 pixels in the
        // view: (1248 - 51) / 2 = 598.5, cut to 598. The state changes just the source row, 428
        // for state 1 and 403 for state 2.
        EXPECT_EQ(blits.back().v, (std::vector<double>{598, 502, 51, 26, 403, state == 1 ? 428.0 : 403.0, 0}));
    }
}

TEST(DefaultTableColors, BlueJeansScheme) {
    SetDefaultSettings();
    // Odd values go in first to show what the colour defaults touch: entry 20 must be overwritten,
    // while 43 and 44 must survive. The full SetDefaultSettings at the end resets 43 as well.
    g.table.TableColors[43] = 7;
    g.table.TableColors[44] = 8;
    g.table.TableColors[20] = 1;
    SetDefaultTableColors();
    const auto& c = g.table.TableColors;
    struct Case { int entry; Color colour; };
    const Case cases[] = {{0, RGB(0, 56, 128)}, {1, RGB(255, 255, 255)}, {2, RGB(255, 187, 119)}, {3, 0},
                          {4, RGB(72, 156, 225)}, {5, RGB(255, 0, 0)}, {10, 0}, {11, RGB(255, 255, 0)},
                          {13, RGB(255, 187, 119)}, {14, RGB(255, 187, 119)}, {15, 0}, {16, 0},
                          {17, RGB(255, 255, 255)}, {20, RGB(255, 255, 255)}, {42, RGB(255, 255, 255)},
                          {43, 7}, {44, 8}};
    for (const auto& k : cases) EXPECT_EQ(c[size_t(k.entry)], k.colour) << k.entry;
    EXPECT_EQ(g.table.TableTextures, (std::array<int32_t, 5>{0, 0, 6, 6, 0}));
    EXPECT_EQ(g.table.SpotlightLevel, 1);
    SetDefaultSettings();
    EXPECT_EQ(g.table.TableColors[0], RGB(0, 56, 128));
    EXPECT_EQ(g.table.TableColors[43], RGB(110, 180, 255));
}

TEST(Pucks, PlacesTextsAndCentres) {
    SetDefaultSettings();
    RecordingPictures pics;
    auto& layout = pics.Get(Pic::Layout);
    struct Case { int point, width; std::vector<double> discs; std::string text; std::vector<double> t1, t2; Color face; };
    // The disc values are x and y of the left puck, then of the right one. With a point on, the
    // two are 471 apart and neighbouring point boxes 54 apart: 8 is the fourth box, 253 + 3 * 54 =
    // 415, and 10 the sixth, 253 + 5 * 54 = 523.
    const Case cases[] = {
        {0, 1248, {199, 165, 1048, 165}, "Off", {184, 155}, {1033, 155}, 0},
        {8, 1248, {415, 179, 886, 179}, "On", {402, 169}, {873, 169}, RGB(255, 255, 255)},
        {4, 1248, {253, 179, 724, 179}, "On", {240, 169}, {711, 169}, RGB(255, 255, 255)},
        {10, 1248, {523, 179, 994, 179}, "On", {510, 169}, {981, 169}, RGB(255, 255, 255)},
    };
    for (const auto& c : cases) {
        SetView(c.width);
        UpdateViewScales();
        g.dice.Point = c.point;
        layout.ClearOps();
        DrawPuck();
        EXPECT_EQ(std::vector<double>(g.table.PuckCentres.begin(), g.table.PuckCentres.end()), c.discs);
        // Two pucks make four discs. Disc 0 is a red rim of radius 21 and discs 2 and 3 are faces
        // of radius 17, so the faces come last and are not painted over.
        const auto discs = layout.Ops("FillDisc");
        ASSERT_EQ(discs.size(), 4u);
        EXPECT_EQ(discs[0].color, RGB(255, 0, 0));
        EXPECT_EQ(discs[0].v[2], 21);
        EXPECT_EQ(discs[3].color, c.face);
        EXPECT_EQ(discs[3].v[2], 17);
        const auto texts = layout.Ops("TextOut");
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].text, c.text);
        // The text starts left of and above the disc's centre: 13 and 10 pixels for On (415 - 13 =
        // 402, 179 - 10 = 169), 15 and 10 for the wider Off (199 - 15 = 184).
        EXPECT_EQ(texts[0].v, c.t1);
        EXPECT_EQ(texts[1].v, c.t2);
        EXPECT_EQ(texts[0].color, c.point ? 0u : RGB(255, 255, 255));
        // Off is printed in white, yet ForeColor must be black again afterwards for whatever
        // prints next.
        EXPECT_EQ(layout.ForeColor, 0u);
    }
    // Twice the width doubles the radii, 21 to 42 and 17 to 34. The point is still 10 from the
    // last case.
    SetView(2496);
    UpdateViewScales();
    layout.ClearOps();
    DrawPuck();
    EXPECT_EQ(layout.Ops("FillDisc")[0].v[2], 42);
    EXPECT_EQ(layout.Ops("FillDisc")[2].v[2], 34);
    EXPECT_EQ(layout.Ops("TextOut")[0].font.cellHeight, 38);
}

TEST(RefreshLayout, HyperDriveLeavesThePictureAlone) {
    SetDefaultSettings();
    RecordingPictures pics;
    SetView(1248);
    UpdateViewScales();
    g.autoplay.HyperDriveActive = kOn;
    RefreshLayout();
    EXPECT_TRUE(pics.Get(Pic::Layout).ops.empty());
}

TEST(RefreshLayout, BannersByClickModeAndScript) {
    SetDefaultSettings();
    RecordingPictures pics;
    SetView(1248);
    UpdateViewScales();
    g.players.PlayerNames[3] = "Cy";
    g.players.Bettor = 3;
    struct Case { int mode; Flag script, hotKey; std::vector<std::string> banners; };
    // Modes 0 and 7 show no banner, and mode 12 names the bettor. A running script puts its own
    // banner before the mode's, and a running hot key silences the script's banner.
    const Case cases[] = {
        {0, kOff, kOff, {}},
        {1, kOff, kOff, {"Click the bet to call ON"}},
        {4, kOff, kOff, {"Click the bet to remove"}},
        {7, kOff, kOff, {}},
        {12, kOff, kOff, {"Click the rail where you want Cy"}},
        {2, kOn, kOff, {"Auto-Betting", "Click the bet to call OFF"}},
        {0, kOn, kOn, {}},
    };
    for (const auto& c : cases) {
        g.table.LayoutClickMode = c.mode;
        g.autobet.AutoBetRunning = c.script;
        g.table.HotKeyRunning = c.hotKey;
        pics.ClearOps();
        RefreshLayout();
        std::vector<std::string> banners;
        for (const auto& o : pics.Get(Pic::Layout).Ops("TextOut"))
            if (o.font.pointSize == 30 && o.color == 0) banners.push_back(o.text);
        EXPECT_EQ(banners, c.banners) << c.mode;
    }
}

TEST(RefreshLayout, DontComeGridsAndMultiRollMarks) {
    SetDefaultSettings();
    RecordingPictures pics;
    SetView(1248);
    UpdateViewScales();
    auto& layout = pics.Get(Pic::Layout);
    g.bets.BetAmount[size_t(BS(9, 6))] = 5;  // Don't Come 6 at the right end
    g.table.PropPanel = 3;
    // Bits 2 and 12 each show as one ring of radius 10, and the four rolls as four dots of radius
    // 2.
    g.dice.AllSmallTallMask = (1 << 2) | (1 << 12);
    g.dice.RollsWithoutSeven = 4;
    RefreshLayout();
    const auto lines = layout.Lines();
    EXPECT_TRUE(Has(lines, "Pen 1 1"));
    // The seat decides which end gets the grid. 226 is the matching place at the left end, 471
    // pixels away, and must stay empty.
    EXPECT_TRUE(Has(lines, "MoveTo 697 32"));
    EXPECT_FALSE(Has(lines, "MoveTo 226 32"));
    std::vector<std::vector<double>> rings;
    for (const auto& o : layout.Ops("Circle")) rings.push_back({o.v[0], o.v[1], o.v[2]});
    EXPECT_EQ(rings, (std::vector<std::vector<double>>{{573, 144, 10}, {673.5, 214, 10}, {590, 322, 2},
                                                         {623, 322, 2}, {656, 322, 2}, {689, 322, 2}}));
}

TEST(PrintRotatedText, OnlyPictureFlagZeroPrintsOnTheTable) {
    SetDefaultSettings();
    RecordingPictures pics;
    pics.Get(Pic::Layout).ForeColor = 0x00FF00;
    // Flags 1 and -1 both print on the layout. The coordinates 10.5 and 20.25 are exact as floats,
    // so the recorded positions can be compared for equality.
    for (int flag : {1, -1, 0}) PrintRotatedText(flag, "On", 10.5f, 20.25f, "Arial", 19, 400, 900, -1, 0, 0);
    const auto layout = pics.Get(Pic::Layout).Ops("TextOut");
    const auto table = pics.Get(Pic::Table).Ops("TextOut");
    ASSERT_EQ(layout.size(), 2u);
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(layout[0].v, (std::vector<double>{10.5, 20.25}));
    // The colour is no argument of the call: it comes from the ForeColor of the picture printed
    // on.
    EXPECT_EQ(layout[0].color, 0x00FF00u);
    EXPECT_EQ(layout[0].font.escapement, 900);
    EXPECT_TRUE(layout[0].font.italic);
    EXPECT_DOUBLE_EQ(layout[0].font.cellHeight, 19);
}
