/*
 * Checks a picture used as a hit-test map, where the value of a pixel is the code of the area
 * under it. The tests set the view and options in the globals, call DrawTableHotspots to paint the
 * map, then look up single points or collect the codes present. After a change of options they
 * paint and collect again, as the earlier set is a plain copy.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "table/Hotspots.h"
#include "table/LayoutShapes.h"
#include "table/Pictures.h"
#include "table/TableView.h"
#include "table/ui/WindowPictures.h"

namespace {

// The window's pictures with the hit-test map painted for a given view.
struct Hotspots : ::testing::Test {
    WindowPictures pics;
    void SetUp() override {
        SetPicturePort(&pics);
        SetDefaultSettings();
        View(1248, 0, 0, 0);
    }
    void TearDown() override { SetPicturePort(nullptr); }
    // The lammer radius comes last because it reads ViewScaleX, which has to fit the new width. A
    // scale of 1 gives 11, times 0.78 is 8.58, rounded to 9; the cap of 50 limits the radius to
    // 39.
    void View(int width, int angle, int ox, int oy, int w = 1248, int h = 600) {
        pics.ResizeTable(w, h);
        g.table.ViewWidth = width;
        SetViewAngle(angle);
        g.table.ViewOriginX = ox;
        g.table.ViewOriginY = oy;
        UpdateViewScales();
        g.table.LammerRadius = int(std::lround(0.78 * std::min(int(std::lround(11 * g.table.ViewScaleX)), 50)));
    }
    // Takes layout coordinates, while HotspotAt itself takes pixels.
    int At(double x, double y) {
        const PixelXY p = MapPoint(x, y);
        return HotspotAt(p.x, p.y);
    }
    std::set<int> Codes() {
        std::set<int> codes;
        const Surface& s = pics.Picture(Pic::LayoutHotspots);
        for (int y = 0; y < s.Height(); ++y)
            for (int x = 0; x < s.Width(); ++x) codes.insert(int(s.GetPixel(x, y)));
        return codes;
    }
};

// These points hold for the default options. Another PropPanel breaks some of them: 52 and 58 are
// gone on panel 2.
const struct { double x, y; int code; } kSeeds[] = {
    {127, 160, 43}, {98, 160, 44}, {158, 170, 46}, {213, 115, 48}, {206, 247, 45}, {239, 308, 49},
    {375, 139, 33}, {267, 92, 1}, {515, 251, 62}, {623, 460, 999}, {623, 200, 58}, {590, 277, 52},
    {623, 433, 63}, {623, 156, 91},
};

}  // namespace

TEST_F(Hotspots, BetAreasAtScaleOne) {
    DrawTableHotspots();
    for (const auto& c : kSeeds) EXPECT_EQ(At(c.x, c.y), c.code) << c.x << "," << c.y;
    EXPECT_EQ(HotspotAt(-1, 5), -1);
    const auto codes = Codes();
    for (int c : codes) {
        EXPECT_FALSE(c >= 64 && c <= 89) << c;
        EXPECT_FALSE((c >= 7 && c <= 12) || (c >= 37 && c <= 42) || c == 47) << c;
        // A seat code is the seat times 1000 plus a spot number, so 4005 is seat 4, spot 5.
        if (c >= 1000 && c < 9000) { EXPECT_EQ(c % 1000, 0) << "no seat is taken: " << c; }
    }
    EXPECT_TRUE(codes.count(996));
    EXPECT_TRUE(codes.count(998));
    EXPECT_TRUE(codes.count(992) && codes.count(991) && codes.count(990));
    EXPECT_FALSE(codes.count(997));
}

TEST_F(Hotspots, OptionsDecideWhichCodesAppear) {
    g.bets.UseFireBet = kOff;
    g.bets.UseBig68 = kOff;
    DrawTableHotspots();
    auto codes = Codes();
    EXPECT_FALSE(codes.count(91));
    EXPECT_FALSE(codes.count(50) || codes.count(51));
    EXPECT_TRUE(codes.count(90));   // Midway in the corners of the ends

    g.bets.UseBig68 = kOn;
    // Settings carry over from block to block, so the fire bet is still off here and in the panel
    // 3 block.
    g.table.PropPanel = 2;
    DrawTableHotspots();
    codes = Codes();
    for (int c = 52; c <= 61; ++c) EXPECT_FALSE(codes.count(c)) << c;
    for (int c = 64; c <= 83; ++c) EXPECT_TRUE(codes.count(c)) << c;
    EXPECT_TRUE(codes.count(90));   // the top box of the hop panel

    g.table.PropPanel = 3;
    g.bets.UseMidwayBet = kOff;
    DrawTableHotspots();
    codes = Codes();
    for (int c = 84; c <= 89; ++c) EXPECT_TRUE(codes.count(c)) << c;
    EXPECT_FALSE(codes.count(90));
    EXPECT_FALSE(codes.count(63));
}

TEST_F(Hotspots, SeatedPlayersGetTheirRailSpots) {
    g.players.PlayerNames[4] = "Ann";
    g.rollfiles.RecorderState = 1;
    DrawTableHotspots();
    // These are pixel positions, not layout units, and rely on the view from SetUp.
    EXPECT_EQ(HotspotAt(374, 493), 4001);
    EXPECT_EQ(HotspotAt(474, 493), 4005);
    EXPECT_EQ(HotspotAt(324, 521), 4007);
    EXPECT_EQ(HotspotAt(354, 520), 4011);
    EXPECT_EQ(HotspotAt(522, 520), 4014);
    EXPECT_EQ(HotspotAt(368, 16), 992);
    EXPECT_EQ(HotspotAt(859, 16), 991);
    EXPECT_EQ(HotspotAt(408, 16), 990);
    EXPECT_EQ(HotspotAt(598, 479), 997);
    EXPECT_EQ(HotspotAt(650, 505), 997);
    for (int c : Codes())
        if (c >= 1000 && c < 9000) {
            EXPECT_NE(c % 1000, 6);
            EXPECT_TRUE(c / 1000 == 4 || c % 1000 == 0) << c;
        }
}

TEST_F(Hotspots, TheMapFollowsTheView) {
    for (int width : {700, 2500}) {
        for (int angle : {0, 45, 90, 180, 271}) {
            View(width, angle, 0, 0, 1400, 1400);
            // Put the pivot in the middle of the picture.
            const PixelPoint pivot = LayoutToPixel(624, 257);
            // The first View call, with origin 0, shows where the pivot falls; this one shifts it
            // to (700, 700). A pivot at (350, 150) would give the origin (350, 550).
            View(width, angle, int(std::lround(700 - pivot.x)), int(std::lround(700 - pivot.y)), 1400, 1400);
            DrawTableHotspots();
            for (const auto& c : kSeeds) {
                const PixelXY p = MapPoint(c.x, c.y);
                // A large view runs off the picture: at width 2500 and angle 0, x 98 lies 526
                // units from the pivot, about 1054 pixels, with 700 to the edge.
                if (p.x < 0 || p.y < 0 || p.x >= 1400 || p.y >= 1400) continue;
                EXPECT_EQ(At(c.x, c.y), c.code) << width << " " << angle << " (" << c.x << "," << c.y << ")";
            }
        }
    }
}
