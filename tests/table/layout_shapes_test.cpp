/*
 * Checks the shapes and lines of the table layout by drawing them on recording pictures and
 * reading back the operations. Each test loads the defaults, sets a view where one is needed,
 * draws, and compares pens, brushes and path points as numbers or as text lines. A target number
 * decides whether a drawing goes to the visible table or to the hotspot picture used for hit
 * testing. Recorded operations pile up until ClearOps, so loops clear them before each new case.
 */
#include <gtest/gtest.h>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "support/RecordingPictures.h"
#include "table/LayoutShapes.h"
#include "table/TableView.h"

namespace {

// The width fixes the scale: 1248 gives one pixel per layout unit, 2496 two and 624 half a pixel.
// UpdateViewScales comes last so that it works from the values just set.
void SetView(int width, int angle, int ox, int oy) {
    g.table.ViewWidth = width;
    SetViewAngle(angle);
    g.table.ViewOriginX = ox;
    g.table.ViewOriginY = oy;
    UpdateViewScales();
}

// Returns the numbers of the nth operation of that name, counted from 0. If there are too few, the
// result is an empty vector, so a missing operation shows up as a failed comparison and not as a
// read past the end.
std::vector<double> FirstOp(const RecordingSurface& s, const std::string& name, int nth = 0) {
    auto ops = s.Ops(name);
    return int(ops.size()) > nth ? ops[size_t(nth)].v : std::vector<double>{};
}

}  // namespace

TEST(LayoutShapes, PointsLandOnTheNearestPixelHalvesToEven) {
    SetDefaultSettings();
    struct Case { int width, angle, ox, oy; double x, y; int px, py; };
    // At 90 degrees layout x runs up the screen, so x 169 seen from origin (600, 600) lands at y
    // 600 - 169 = 431. In the last row the origin's 23 cancels the layout's -23.
    const Case cases[] = {
        {1248, 0, 0, 0, 169, 0, 169, 0},
        {1248, 90, 600, 600, 169, 0, 600, 431},
        {624, 0, 0, 0, 3, 0, 2, 0},  // 1.5 -> 2
        {624, 0, 0, 0, 5, 0, 2, 0},  // 2.5 -> 2
        {1248, 0, 0, 23, 0, -23, 0, 0},
    };
    for (const auto& c : cases) {
        SetView(c.width, c.angle, c.ox, c.oy);
        const PixelXY p = MapPoint(c.x, c.y);
        EXPECT_EQ(p.x, c.px) << c.width << " " << c.x;
        EXPECT_EQ(p.y, c.py) << c.width << " " << c.x;
    }
}

TEST(LayoutShapes, TableOutlineStartsAtItsFirstPointAndBoxesItsArcs) {
    SetDefaultSettings();
    RecordingPictures pics;
    struct Case { int width; std::vector<double> box; };
    // The second box is the first one times 2496 / 1248 = 2, for example 863 * 2 = 1726, which
    // shows that arcs scale with the view as points do.
    for (const Case& c : {Case{1248, {863, 152, 1248, 537}}, Case{2496, {1726, 304, 2496, 1074}}}) {
        SetView(c.width, 0, 0, 0);
        pics.ClearOps();
        DrawFeltShape(1, 0);
        auto& t = pics.Get(Pic::Table);
        EXPECT_EQ(FirstOp(t, "MoveTo"), (std::vector<double>{169.0 * c.width / 1248, 0}));
        const auto arc = FirstOp(t, "ArcTo", 1);  // the bottom-right corner
        // An arc is recorded as eight numbers, the first four being its bounding box. The size
        // must be checked first because the next line copies those four.
        ASSERT_EQ(arc.size(), 8u);
        EXPECT_EQ(std::vector<double>(arc.begin(), arc.begin() + 4), c.box) << c.width;
        EXPECT_EQ(t.Ops("StrokeAndFillPath").size(), 1u);
        EXPECT_TRUE(pics.Get(Pic::LayoutHotspots).Ops("Clear").empty());  // target 1 erases nothing
    }
}

TEST(LayoutShapes, TargetsChooseThePictureTheErasingAndTheColours) {
    SetDefaultSettings();
    SetView(1248, 0, 0, 0);
    RecordingPictures pics;
    auto& hit = pics.Get(Pic::LayoutHotspots);
    struct Case { void (*draw)(); bool erases; Color pen, brush; };
    // The expected palette colours are read here, after the defaults are loaded and before
    // anything is drawn. The rail and the bands go to the hotspot picture for their target 1 as
    // well; only their colours and the erasing differ, which is why the loop expects the table
    // picture to stay empty in all rows.
    const Case cases[] = {
        {[] { DrawFeltShape(2, 996); }, true, 996, 996},
        {[] { DrawRailShape(1, 0); }, true, 0, g.table.TableColors[0]},
        {[] { DrawRailShape(2, 996); }, false, 996, 0},
        {[] { DrawLayoutBands(1); }, false, g.table.TableColors[3], g.table.TableColors[2]},
        {[] { DrawLayoutBands(0); }, false, 996, 0},
    };
    for (const auto& c : cases) {
        pics.ClearOps();
        c.draw();
        EXPECT_EQ(!hit.Ops("Clear").empty(), c.erases);
        EXPECT_EQ(hit.Ops("Pen")[0].color, c.pen);
        EXPECT_EQ(hit.Ops("Brush")[0].color, c.brush);
        EXPECT_TRUE(pics.Get(Pic::Table).ops.empty());
    }
}

TEST(LayoutShapes, SeparatorsAreFourPixelLinesAcrossTheBands) {
    SetDefaultSettings();
    SetView(1248, 0, 0, 0);
    RecordingPictures pics;
    DrawLayoutBands(0);
    const auto lines = pics.Get(Pic::LayoutHotspots).Lines();
    auto pen = std::find(lines.begin(), lines.end(), "Pen 4 0");
    // The iterator is used with offsets below, so it has to be valid. Two other operations are
    // recorded between the pen and the first separator, hence the + 3.
    ASSERT_NE(pen, lines.end());
    EXPECT_EQ(*(pen + 3), "MoveTo 1 228");
    EXPECT_EQ(*(pen + 4), "LineTo 58 228");
    EXPECT_EQ(lines.back(), "LineTo 938 535");
    EXPECT_EQ(pics.Get(Pic::LayoutHotspots).Ops("CloseFigure").size(), 4u);  // four bands in one path
}

// The curve's height depends on the corner options as well as on x. At 623 either option alone
// lifts it from 572 to 499, and at 624, the middle of the 1248-unit layout, another stretch
// begins: 507 without options and 466 with both.
TEST(LayoutShapes, RailCurve) {
    SetDefaultSettings();
    struct Case { Flag big, midway; int x, y; };
    const Case cases[] = {
        {kOff, kOff, 325, 307}, {kOff, kOff, 623, 572}, {kOn, kOff, 623, 499}, {kOff, kOn, 623, 499},
        {kOff, kOff, 624, 507}, {kOn, kOn, 624, 466}, {kOn, kOn, 236, 327}, {kOff, kOff, 907, 307},
        {kOn, kOn, 1200, 607}, {kOn, kOn, 0, 607},  // outside the arc: held at its ends, no failure
    };
    for (const auto& c : cases) {
        g.bets.UseBig68 = c.big;
        g.bets.UseMidwayBet = c.midway;
        EXPECT_EQ(RailCurveY(c.x), c.y) << c.x;
    }
}

TEST(LayoutLines, DividersShiftOnlyUpsideDown) {
    SetDefaultSettings();
    RecordingPictures pics;
    // The neighbours 179 and 181 show that the one-unit shift belongs to exactly 180 degrees and
    // not to a range around it.
    for (int angle : {0, 179, 180, 181}) {
        SetView(1248, angle, 700, 300);
        pics.ClearOps();
        DrawLayoutLines(1, 0xFFFFFF);
        const auto lines = pics.Get(Pic::Table).Lines();
        // The expected point goes through the same MapPoint as the drawing, so one layout
        // coordinate can be looked for at all four angles. At this scale 225 and 226 land on
        // different pixels and can't be confused.
        auto movesTo = [&](double x) {
            const auto p = MapPoint(x, 101);
            return std::count(lines.begin(), lines.end(),
                              "MoveTo " + std::to_string(p.x) + " " + std::to_string(p.y)) > 0;
        };
        EXPECT_EQ(movesTo(225), angle == 180) << angle;
        EXPECT_EQ(movesTo(226), angle != 180) << angle;
        EXPECT_EQ(movesTo(751), angle == 180) << angle;
        EXPECT_EQ(movesTo(752), angle != 180) << angle;
    }
}

TEST(LayoutLines, PanelBorderAndTabFollowThePanelAndTheTarget) {
    SetDefaultSettings();
    SetView(1248, 0, 0, 0);
    RecordingPictures pics;
    struct Case { int panel; Flag fire, big, midway; int target; bool border; double top; Color tab; };
    // A panel with its top row in use has its border start at 131, otherwise at 179. Panel 1 needs
    // Fire for that row, while panel 2 loses it when Big 6/8 is off even though Midway is on.
    // Panels 0 and 4 get no border, but the tab is drawn for them too.
    const Case cases[] = {
        {1, kOn, kOn, kOn, 1, true, 131, 0xFFFFFF},  {1, kOff, kOn, kOn, 1, true, 179, 0xFFFFFF},
        {2, kOn, kOff, kOn, 1, true, 179, 0xFFFFFF}, {2, kOn, kOn, kOn, 2, true, 131, 999},
        {3, kOn, kOn, kOn, 2, true, 131, 999},       {0, kOn, kOn, kOn, 1, false, 0, 0xFFFFFF},
        {4, kOn, kOn, kOn, 2, false, 0, 999},
    };
    for (const auto& c : cases) {
        g.table.PropPanel = c.panel;
        g.bets.UseFireBet = c.fire;
        g.bets.UseBig68 = c.big;
        g.bets.UseMidwayBet = c.midway;
        pics.ClearOps();
        DrawLayoutLines(c.target, 0xFFFFFF);
        auto& s = pics.Get(c.target == 1 ? Pic::Table : Pic::LayoutHotspots);
        const auto lines = s.Lines();
        const std::string border = "MoveTo 560 " + std::to_string(int(c.top));
        EXPECT_EQ(std::count(lines.begin(), lines.end(), border) > 0, c.border) << c.panel;
        // The tab: its 1-pixel pen comes right before its first point.
        auto tab = std::find(lines.begin(), lines.end(), "MoveTo 589 453");
        ASSERT_NE(tab, lines.end());
        const auto pens = s.Ops("Pen");
        Color tabPen = 0;
        int seenPens = 0;
        // The text lines used here to find the tab carry no colour, while the Pen operations do.
        // Counting the Pen lines before the tab links the two lists: after five of them, the pen
        // in force is operation 4.
        for (auto it = lines.begin(); it != tab; ++it)
            if (it->rfind("Pen", 0) == 0) ++seenPens;
        tabPen = pens[size_t(seenPens - 1)].color;
        EXPECT_EQ(tabPen, c.tab) << c.panel;
        EXPECT_NE(std::find(lines.begin(), lines.end(), "BezierTo 589 465 589 465 597 466"), lines.end());
    }
    // Target 3 belongs to neither picture. The earlier cases must be cleared first or their
    // operations would be counted here.
    pics.ClearOps();
    DrawLayoutLines(3, 0xFFFFFF);
    EXPECT_TRUE(pics.Get(Pic::Table).ops.empty());
    EXPECT_TRUE(pics.Get(Pic::LayoutHotspots).ops.empty());
}

TEST(LayoutLines, HitTestMapGetsTheFencesAndNotTheTopOfTheNumbers) {
    SetDefaultSettings();
    SetView(1248, 0, 0, 0);
    RecordingPictures pics;
    DrawLayoutLines(2, 0xFFFFFF);
    const auto hit = pics.Get(Pic::LayoutHotspots).Lines();
    // No clearing is needed between the two calls, because target 2 records on the hotspot picture
    // and target 1 on the table.
    DrawLayoutLines(1, 0xFFFFFF);
    const auto table = pics.Get(Pic::Table).Lines();
    auto has = [](const std::vector<std::string>& l, const std::string& s) {
        return std::find(l.begin(), l.end(), s) != l.end();
    };
    EXPECT_TRUE(has(hit, "MoveTo 550 78"));
    EXPECT_FALSE(has(table, "MoveTo 550 78"));
    EXPECT_TRUE(has(hit, "LineTo 550 32"));
    EXPECT_TRUE(has(table, "LineTo 550 101"));
    EXPECT_TRUE(has(hit, "MoveTo 225 101"));  // the Don't Come box's top starts a figure of its own
}

TEST(LayoutLines, CornerBoxesHoldBig68OrMidway) {
    SetDefaultSettings();
    SetView(1248, 0, 0, 0);
    RecordingPictures pics;
    struct Case { Flag big, midway; bool corner, divider; };
    // Either option is enough for a corner box, but the divider inside it needs Big 6/8, since
    // Midway alone fills the box as one bet. The Field keeps its plain top edge only when both are
    // off.
    const Case cases[] = {{kOn, kOn, true, true}, {kOn, kOff, true, true}, {kOff, kOn, true, false}, {kOff, kOff, false, false}};
    for (const auto& c : cases) {
        g.bets.UseBig68 = c.big;
        g.bets.UseMidwayBet = c.midway;
        pics.ClearOps();
        DrawLayoutLines(1, 0xFFFFFF);
        const auto lines = pics.Get(Pic::Table).Lines();
        auto has = [&](const std::string& s) { return std::find(lines.begin(), lines.end(), s) != lines.end(); };
        EXPECT_EQ(has("LineTo 226 365"), c.corner) << c.big << c.midway;   // the corner box's diagonal side
        EXPECT_EQ(has("MoveTo 155 381"), c.divider) << c.big << c.midway;  // Big 6 against Big 8
        EXPECT_EQ(has("MoveTo 1048 338"), c.divider) << c.big << c.midway;
        EXPECT_EQ(has("LineTo 496 294"), !c.corner) << c.big << c.midway;  // the Field's plain top edge
    }
}
