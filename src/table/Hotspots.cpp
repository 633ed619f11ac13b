/*
 * Paints a hidden picture in which colours are area codes, then answers position queries by
 * reading one pixel. Painting works like a colouring book: shapes and outlines go down first, then
 * floods start from seed points in layout coordinates that are mapped to the current view. Most
 * floods take only pixels still at 0, so the first code to reach an area keeps it and the order of
 * the steps matters. Rail spots, rack and tools are painted last, directly over what is there.
 * Bets use their own numbers as codes, and seat k's rail uses codes from 1000 * k upwards.
 */
#include "table/Hotspots.h"

#include <vector>

#include "state/Globals.h"
#include "core/TextHelpers.h"
#include "table/LayoutShapes.h"
#include "table/Pictures.h"
#include "table/TableView.h"

namespace {

// These lie above the bet codes painted here, which end at 91, and below 1000, where the rail
// codes of seat 1 begin. The codes 990 to 992 are also taken, by the discs in RackAndTools.
constexpr Color kFelt = 996, kPropBets = 999, kRack = 998, kRecorder = 997;

struct P { double x, y; };

Surface& Map() { return Picture(Pic::LayoutHotspots); }

// Fills the region of `over` holding the mapped seed with `code`; a seed
// on anything else (an outline, an area already coded) changes nothing.
void Fill(Color code, double x, double y, Color over = 0) {
    const PixelXY p = MapPoint(x, y);
    Surface& s = Map();
    // This test makes spare seeds harmless: once one seed has coded an area, the others in it find
    // a code instead of 0 and stop. It also keeps a seed that lands on an outline from flooding
    // the line itself.
    if (s.GetPixel(p.x, p.y) != over) return;
    s.FloodFill(p.x, p.y, code);
}

// Uses the bet's chip spot as the seed, so the chip spots must already be set for the table being
// drawn.
void FillAtChipSpot(Color code, int bet, int seat) {
    const size_t i = size_t(BS(bet, seat));
    Fill(code, g.table.ChipSpotX[i], g.table.ChipSpotY[i]);
}

// Gives `code` to the seed and every pixel reached from it through pixels
// that do not hold `border`.
void BorderFill(Color code, double x, double y, Color border) {
    const PixelXY p = MapPoint(x, y);
    Surface& s = Map();
    const int w = s.Width(), h = s.Height();
    // Pixels already holding `code` count as closed, which is what makes the fill end. Positions
    // off the picture read as kNoPixel and are closed too.
    auto open = [&](int px, int py) {
        const Color c = s.GetPixel(px, py);
        return c != kNoPixel && c != border && c != code;
    };
    if (!open(p.x, p.y)) return;
    std::vector<std::pair<int, int>> seeds{{p.x, p.y}};
    while (!seeds.empty()) {
        auto [sx, sy] = seeds.back();
        seeds.pop_back();
        // A waiting seed may have been covered by a span filled since it was pushed.
        if (!open(sx, sy)) continue;
        int left = sx, right = sx;
        while (left > 0 && open(left - 1, sy)) --left;
        while (right + 1 < w && open(right + 1, sy)) ++right;
        for (int i = left; i <= right; ++i) s.SetPixel(i, sy, code);
        // Pushes one seed for each run of open pixels in the rows above and below, not one per
        // pixel. For a span 10..20 with a border pixel at 15 in the next row, the seeds are 10 and
        // 16.
        for (int ny : {sy - 1, sy + 1})
            if (ny >= 0 && ny < h)
                for (int i = left; i <= right; ++i)
                    if (open(i, ny) && (i == left || !open(i - 1, ny))) seeds.emplace_back(i, ny);
    }
}

// Maps only the centre; `r` is in pixels, so callers must scale it to the view themselves. The
// disc overwrites whatever code was there.
void Disc(Color code, double x, double y, double r) {
    const PixelPoint c = LayoutToPixel(x, y);
    Map().FillDisc(c.x, c.y, r, code);
}

void Line(Color code, P a, P b) {
    const PixelPoint pa = LayoutToPixel(a.x, a.y), pb = LayoutToPixel(b.x, b.y);
    Map().Line(pa.x, pa.y, pb.x, pb.y, code);
}

// Runs one step; a failure is recorded and painting goes on.
template <class F>
void Step(F&& f) { TrapStep("DrawTableHotspots", 5, f); }

// Centre panel 1: the one-roll propositions.
struct Seeds { int code; std::vector<P> at; };
// Full-width boxes have seeds near the four corners and in the middle, half-width ones near two
// opposite corners and in the middle. If a box is split into separate regions, each region needs a
// seed of its own to get the code.
const std::vector<Seeds> kPanel1 = {
    {58, {{563, 182}, {684, 182}, {563, 217}, {684, 217}, {623, 200}}},
    {61, {{563, 221}, {684, 221}, {563, 256}, {684, 256}, {623, 238}}},
    {52, {{563, 260}, {621, 295}, {590, 277}}},
    {53, {{626, 260}, {684, 295}, {655, 277}}},
    {55, {{563, 299}, {621, 334}, {590, 316}}},
    {54, {{626, 299}, {684, 334}, {655, 316}}},
    {57, {{563, 338}, {621, 373}, {590, 355}}},
    {56, {{626, 338}, {684, 373}, {655, 355}}},
    {59, {{563, 377}, {621, 412}, {590, 394}}},
    {60, {{626, 377}, {684, 412}, {655, 394}}},
    {63, {{564, 416}, {683, 416}, {564, 449}, {683, 449}, {623, 433}}},
};
const std::vector<P> kFireSeeds = {{563, 134}, {684, 134}, {563, 178}, {684, 178}, {623, 156}};
// Centre panel 2: one seed per box, rows from the top; left box, right box.
constexpr int kHopRowY[10] = {182, 207, 232, 257, 282, 307, 332, 357, 382, 407};
// Row 2, for example, puts 71 at (563, 232) and 76 at (626, 232).
constexpr int kHopRows[10][2] = {{65, 66}, {67, 69}, {71, 76}, {68, 73}, {72, 70},
                                 {79, 74}, {81, 77}, {83, 80}, {82, 75}, {64, 78}};
// Centre panel 3: the multi-roll propositions, five seeds each.
const std::vector<Seeds> kPanel3 = {
    {84, {{563, 134}, {563, 200}, {684, 134}, {684, 200}, {623, 166}}},
    {85, {{563, 204}, {563, 270}, {684, 204}, {684, 270}, {623, 238}}},
    {86, {{563, 274}, {563, 315}, {684, 274}, {684, 315}, {623, 294}}},
    {87, {{563, 319}, {563, 360}, {684, 319}, {684, 360}, {623, 339}}},
    {89, {{563, 364}, {563, 405}, {684, 364}, {684, 405}, {623, 385}}},
    {88, {{563, 409}, {563, 450}, {684, 409}, {684, 450}, {623, 431}}},
};
// Two groups, left and right of the centre panel, which all receive the same code 62.
const std::vector<P> kCAndE = {{515, 251}, {513, 304}, {513, 359}, {515, 414}, {538, 265}, {539, 311},
                               {539, 354}, {538, 400}, {731, 251}, {733, 304}, {733, 359}, {731, 414},
                               {708, 265}, {707, 311}, {707, 354}, {708, 400}};

// Each seat's rail: the seeds of its rail area, its nine check spots
// (m = 1..5, 7..10) and its four checkstack boxes (two dividers and a seed;
// the fourth box has one divider).
struct Box { P a1, b1, a2, b2, seed; bool twoDividers; };
struct RailSeat {
    std::vector<P> seeds;
    P spots[9];
    Box boxes[4];
};
// Entry 0 is empty so that the seat number is the index.
const RailSeat kRail[9] = {
    {},
    {{{160, 44}, {63, 103}, {52, 222}, {165, 24}, {37, 93}, {24, 223}},
     {{98, 66}, {79, 83}, {63, 103}, {52, 126}, {45, 151}, {157, 17}, {88, 40}, {37, 93}, {16, 164}},
     {{{142, 4}, {145, 31}, {94, 20}, {107, 44}, {120, 22}, true},
      {{68, 35}, {85, 59}, {32, 72}, {56, 88}, {58, 62}, true},
      {{17, 98}, {42, 111}, {3, 148}, {31, 149}, {22, 124}, true},
      {{3, 177}, {29, 177}, {}, {}, {16, 204}, false}}},
    {{{52, 232}, {44, 340}, {89, 439}, {24, 232}, {17, 366}, {69, 459}},
     {{44, 290}, {44, 315}, {44, 340}, {45, 365}, {51, 390}, {16, 242}, {16, 303}, {17, 366}, {36, 426}},
     {{{3, 255}, {29, 255}, {3, 287}, {29, 287}, {17, 270}, true},
      {{3, 316}, {29, 316}, {3, 352}, {29, 350}, {18, 333}, true},
      {{7, 383}, {33, 375}, {17, 419}, {42, 407}, {25, 395}, true},
      {{31, 445}, {55, 429}, {}, {}, {54, 452}, false}}},
    {{{97, 448}, {194, 493}, {304, 484}, {78, 467}, {195, 521}, {304, 511}},
     {{144, 485}, {169, 491}, {194, 493}, {219, 493}, {243, 493}, {78, 479}, {128, 509}, {195, 521}, {256, 521}},
     {{{79, 499}, {97, 475}, {109, 516}, {122, 490}, {102, 494}, true},
      {{136, 527}, {145, 499}, {181, 533}, {182, 506}, {161, 517}, true},
      {{208, 533}, {208, 507}, {242, 533}, {242, 507}, {227, 520}, true},
      {{269, 533}, {269, 507}, {}, {}, {291, 520}, false}}},
    {{{315, 484}, {424, 493}, {528, 491}, {315, 511}, {436, 521}, {534, 511}},
     {{374, 493}, {399, 493}, {424, 493}, {449, 493}, {474, 493}, {324, 521}, {380, 521}, {436, 521}, {492, 521}},
     {{{337, 533}, {337, 507}, {365, 533}, {365, 507}, {354, 520}, true},
      {{393, 533}, {393, 507}, {423, 533}, {423, 507}, {409, 520}, true},
      {{449, 533}, {449, 507}, {478, 533}, {478, 507}, {464, 520}, true},
      {{505, 533}, {505, 507}, {}, {}, {522, 520}, false}}},
    {{{719, 490}, {823, 493}, {932, 484}, {713, 511}, {834, 521}, {932, 511}},
     {{773, 493}, {798, 493}, {823, 493}, {848, 493}, {873, 493}, {722, 521}, {778, 521}, {834, 521}, {890, 521}},
     {{{735, 533}, {735, 507}, {764, 533}, {764, 507}, {750, 520}, true},
      {{791, 533}, {791, 507}, {820, 533}, {820, 507}, {806, 520}, true},
      {{847, 533}, {847, 507}, {876, 533}, {876, 507}, {861, 520}, true},
      {{903, 533}, {903, 507}, {}, {}, {926, 520}, false}}},
    {{{943, 484}, {1051, 493}, {1150, 446}, {943, 511}, {1076, 520}, {1169, 466}},
     {{1003, 493}, {1028, 493}, {1051, 493}, {1078, 491}, {1103, 485}, {952, 521}, {1014, 521}, {1076, 520}, {1135, 502}},
     {{{965, 533}, {965, 507}, {1000, 533}, {1000, 507}, {984, 520}, true},
      {{1027, 533}, {1027, 507}, {1062, 533}, {1062, 506}, {1045, 520}, true},
      {{1092, 530}, {1085, 502}, {1127, 518}, {1116, 493}, {1106, 512}, true},
      {{1154, 505}, {1139, 481}, {}, {}, {1163, 483}, false}}},
    {{{1157, 439}, {1204, 340}, {1193, 232}, {1177, 459}, {1232, 345}, {1222, 232}},
     {{1197, 390}, {1202, 365}, {1204, 340}, {1204, 315}, {1204, 290}, {1189, 459}, {1221, 407}, {1232, 345}, {1232, 282}},
     {{{1208, 456}, {1186, 439}, {1227, 425}, {1202, 412}, {1206, 434}, true},
      {{1237, 397}, {1211, 388}, {1244, 359}, {1217, 358}, {1228, 375}, true},
      {{1219, 331}, {1245, 331}, {1219, 296}, {1245, 296}, {1232, 312}, true},
      {{1219, 269}, {1245, 269}, {}, {}, {1232, 248}, false}}},
    {{{1193, 223}, {1185, 103}, {1149, 66}, {1222, 223}, {1229, 141}, {1200, 75}, {1082, 13}},
     {{1203, 151}, {1196, 126}, {1185, 103}, {1169, 83}, {1149, 66}, {1232, 213}, {1229, 141}, {1200, 75}, {1141, 29}},
     {{{1219, 200}, {1245, 200}, {1218, 156}, {1244, 152}, {1232, 175}, true},
      {{1213, 130}, {1239, 124}, {1196, 94}, {1219, 78}, {1218, 106}, true},
      {{1180, 74}, {1201, 55}, {1146, 47}, {1161, 22}, {1172, 47}, true},
      {{1124, 36}, {1134, 10}, {}, {}, {1103, 16}, false}}},
};
// Number 6 is skipped, so the sixth spot of seat 3 has code 3007.
constexpr int kSpotNumbers[9] = {1, 2, 3, 4, 5, 7, 8, 9, 10};

// Where the spots of two bets fall in one region, the bet filled first keeps it, so changing the
// order of these loops can change codes.
void BetAreas() {
    const bool big68 = g.bets.UseBig68 != 0, midway = g.bets.UseMidwayBet != 0;
    for (int s = 1; s <= 8; ++s) {
        for (int bet : {43, 44, 46, 48, 45, 49}) FillAtChipSpot(Color(bet), bet, s);
        if (big68) {
            FillAtChipSpot(50, 50, s);
            // Reached only without Big 6/8. When both options are on, code 90 goes into centre
            // panel 2 instead.
            FillAtChipSpot(51, 51, s);
        } else if (midway) {
            Fill(90, 144, 314);
            Fill(90, 1086, 380);
        }
    }
    for (int s = 1; s <= 8; ++s)
        for (int bet = 1; bet <= 6; ++bet) FillAtChipSpot(Color(bet), bet, s);
    // Bets 7 to 12 get no area from these loops.
    for (int s = 1; s <= 8; ++s)
        for (int bet = 13; bet <= 36; ++bet) FillAtChipSpot(Color(bet), bet, s);
    for (const P& p : kCAndE) Fill(62, p.x, p.y);
}

void CentrePanel() {
    auto fillAll = [](const std::vector<Seeds>& rows) {
        for (const auto& r : rows)
            for (const P& p : r.at) Fill(Color(r.code), p.x, p.y);
    };
    // A panel number outside 1..3 codes no boxes.
    switch (g.table.PropPanel) {
    case 1:
        if (g.bets.UseFireBet)
            for (const P& p : kFireSeeds) Fill(91, p.x, p.y);
        fillAll(kPanel1);
        break;
    case 2:
        // The chip spots of seat 4 serve as first seeds; the fixed seeds below then code any box
        // still at 0.
        for (int bet = 64; bet <= 83; ++bet) FillAtChipSpot(Color(bet), bet, 4);
        if (g.bets.UseMidwayBet && g.bets.UseBig68)
            for (const P& p : {P{563, 134}, P{684, 179}, P{623, 156}}) Fill(90, p.x, p.y);
        for (int r = 0; r < 10; ++r) {
            Fill(Color(kHopRows[r][0]), 563, kHopRowY[r]);
            Fill(Color(kHopRows[r][1]), 626, kHopRowY[r]);
        }
        break;
    case 3: fillAll(kPanel3); break;
    default: break;
    }
}

// Each rail is flooded with its base code first, because the boxes are later cut out of that code.
// For seat 3 the rail is 3000, the spots 3001 to 3010 without 3006, and the boxes 3011 to 3014.
void Rails() {
    const double spotRadius = 10.5 * g.table.ViewScaleX;
    for (int k = 1; k <= 8; ++k) {
        const RailSeat& seat = kRail[k];
        const Color rail = Color(1000 * k);
        for (const P& p : seat.seeds) Fill(rail, p.x, p.y);
        // A seat without a player keeps the plain rail code, with no spots or boxes.
        if (g.players.PlayerNames[size_t(k)].empty()) continue;
        for (int i = 0; i < 9; ++i) Disc(rail + Color(kSpotNumbers[i]), seat.spots[i].x, seat.spots[i].y, spotRadius);
        for (int n = 0; n < 4; ++n) {
            const Box& b = seat.boxes[n];
            const Color code = rail + Color(11 + n);
            // The dividers carry the box's own code and act as walls for the flood that follows,
            // so they must be drawn before it. That flood replaces the rail code rather than 0,
            // and does nothing if the seed no longer holds the rail code.
            Line(code, b.a1, b.b1);
            if (b.twoDividers) Line(code, b.a2, b.b2);
            Fill(code, b.seed.x, b.seed.y, rail);
        }
    }
}

void RackAndTools() {
    const double spotRadius = 10.5 * g.table.ViewScaleX;
    // Two rows of 15 discs, with centres from x 456 to 792 at y -3 and 21.
    for (int i = 1; i <= 2; ++i)
        for (int j = 0; j <= 14; ++j) Disc(kRack, 456 + 24 * j, 24 * i - 27, spotRadius);
    const P box[5] = {{599, 53}, {648, 53}, {648, 63}, {599, 63}, {599, 53}};
    for (int i = 0; i < 4; ++i) Line(kRack, box[i], box[i + 1]);
    // The outline just drawn is the border of this fill. Unlike Fill, it replaces any code found
    // inside the box, so the interior need not be 0.
    BorderFill(kRack, 620, 58, kRack);
    const double r = g.table.LammerRadius;
    for (int n = 0; n < 3; ++n) {
        // The two groups are filled from their outer ends inwards with opposite counts, so both
        // read 992, 991, 990 from left to right: x 368, 388, 408 and x 839, 859, 879.
        Disc(Color(992 - n), 368 + 20 * n, 16, r);
        Disc(Color(990 + n), 879 - 20 * n, 16, r);
    }
    if (g.rollfiles.RecorderState >= 1) {
        // Only the centre follows the view; the box keeps its pixel size at every scale.
        const PixelXY c = MapPoint(624, 492);
        Map().FillBox(c.x - 26, c.y - 13, c.x + 26, c.y + 13, kRecorder);
    }
}

}  // namespace

// Each stage runs in its own Step, so a failed one leaves its areas uncoded or partly coded while
// later ones still paint.
void DrawTableHotspots() {
    Surface& s = Map();
    Step([&] { s.Clear(0); });
    Step([] { DrawFeltShape(2, kFelt); });
    Step([] { DrawRailShape(2, kFelt); });
    Step([] { DrawLayoutBands(2); });
    // Outlines must be in place before any seed is used, since they are what stops a flood from
    // spreading into the next area.
    Step([] { DrawLayoutLines(2, kAreaOutline); });
    // Extra walls in two mirrored pairs: 496 and 751, like 140 and 1107, add up to 1247.
    Step([] {
        Line(kAreaOutline, {496, 423}, {496, 478});
        Line(kAreaOutline, {140, 127}, {140, 62});
        Line(kAreaOutline, {751, 423}, {751, 478});
        Line(kAreaOutline, {1107, 127}, {1107, 62});
    });
    Step([] { BetAreas(); });
    Step([] { CentrePanel(); });
    // Runs after the panel's boxes, so it takes only the region around its seed that they left at
    // 0.
    Step([] { Fill(kPropBets, 623, 460); });
    Step([] { Rails(); });
    Step([] { RackAndTools(); });
}

// For a rail code, dividing by 1000 gives the seat and the remainder the spot or box: 3012 is the
// second box of seat 3.
int HotspotAt(int x, int y) {
    const Color c = Map().GetPixel(x, y);
    return c == kNoPixel ? -1 : int(c);
}
