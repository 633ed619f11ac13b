/*
 * Animates the ring by pasting one masked frame per timer tick onto the layout picture. The tick
 * handler decides whether the ring may run, advances the shared frame counter and, once per cycle,
 * has the layout recomposed before the ring is drawn. The drawing step turns the selected check
 * and the betting seat into a spot from the table above, stores that spot in the global table
 * state, and the paste reads it back from there.
 */
#include "table/CheckRing.h"

#include <algorithm>

#include "state/Globals.h"
#include "core/Ports.h"
#include "table/CheckArt.h"
#include "table/Pictures.h"
#include "table/Surface.h"

namespace {

using SeatSpots = RailSpot[8];
// Rows: denominations 1..5, CheckStack places 1..4, the lammer spot.
const SeatSpots kRailSpots[10] = {
    {{98, 66}, {44, 290}, {145, 485}, {375, 493}, {773, 493}, {1003, 493}, {1197, 390}, {1203, 151}},
    {{79, 83}, {44, 315}, {170, 491}, {400, 493}, {798, 493}, {1028, 493}, {1202, 365}, {1196, 126}},
    {{63, 103}, {44, 340}, {195, 493}, {425, 493}, {823, 493}, {1053, 493}, {1204, 340}, {1185, 103}},
    {{52, 126}, {45, 365}, {220, 493}, {450, 493}, {848, 493}, {1078, 491}, {1204, 315}, {1169, 83}},
    {{45, 151}, {51, 390}, {245, 493}, {475, 493}, {873, 493}, {1103, 485}, {1204, 290}, {1149, 66}},
    {{157, 17}, {16, 242}, {78, 479}, {324, 521}, {722, 521}, {952, 521}, {1189, 459}, {1232, 213}},
    {{88, 40}, {16, 303}, {128, 509}, {380, 521}, {778, 521}, {1014, 521}, {1221, 407}, {1229, 141}},
    {{37, 93}, {17, 366}, {195, 521}, {436, 521}, {834, 521}, {1076, 520}, {1232, 345}, {1200, 75}},
    {{16, 164}, {36, 426}, {256, 521}, {492, 521}, {890, 521}, {1135, 502}, {1232, 282}, {1141, 29}},
    {{134, 48}, {44, 255}, {110, 468}, {338, 493}, {739, 493}, {966, 493}, {1180, 424}, {1203, 193}},
};

// Pastes ring frame CheckRingTick of the strip for radius r round (RailSpotX, RailSpotY).
void DrawRing(const Surface& strip, int r) {
    Surface& layout = Picture(Pic::Layout);
    const int side = 2 * r + 4, top = 2 * r + 1;
    // Frames count from 1 because column 0 of the strip row holds the mask; the clamp keeps a tick
    // of 0 from pasting the mask as a frame.
    const int frame = std::clamp(g.table.CheckRingTick, 1, 4);
    const PixelCorner c = SquareCorner(g.table.RailSpotX, g.table.RailSpotY, r + 2);
    // With r = 10 a cell is 24 wide, so the mask starts at x = 1 and frames 1 to 4 at 25, 49, 73
    // and 97. The mask must go first, since the Xor relies on the pixels it has cleared.
    layout.Blit(c.x, c.y, side, side, strip, 1, top, RasterOp::And);
    layout.Blit(c.x, c.y, side, side, strip, 1 + frame * side, top, RasterOp::Xor);
}

void SetRailSpot(int x, int y) { g.table.RailSpotX = x, g.table.RailSpotY = y; }

}  // namespace

RailSpot RailSpotOf(int selected, int seat) {
    seat = std::clamp(seat, 1, 8);
    // Selections 1..5 map to rows 0..4 and 7..10 to rows 5..8, so 7 gives row 5; 0, 6 and the
    // lammers fall to row 9.
    const int row = selected >= 1 && selected <= 5 ? selected - 1 : selected >= 7 && selected <= 10 ? selected - 2 : 9;
    return kRailSpots[row][seat - 1];
}

void AnimateCheckRing() {
    const auto& t = g.table;
    const int selected = g.bets.SelectedCheck, bettor = g.players.Bettor;
    if (t.CheckRingEnabled == 0 || selected == 0) return;
    const bool seated = bettor >= 1 && bettor <= 8;
    if ((selected >= 1 && selected <= 5) || (selected >= 7 && selected <= 10)) {
        if (!seated) return;
        const RailSpot s = RailSpotOf(selected, bettor);
        SetRailSpot(s.x, s.y);
        DrawRing(Picture(Pic::Checks), t.CheckRadius);
    } else {
        // The lammer tools: ON at 368 and 839, OFF 20 units right, BUY 40.
        if (selected >= 990 && selected <= 992) {
            // 992 gives 0, 991 gives 20 and 990 gives 40, so 990 is ringed at 408 and 879. These
            // two rings need no seated bettor.
            const int dx = 20 * (992 - selected);
            for (int x : {368 + dx, 839 + dx}) {
                SetRailSpot(x, 16);
                DrawRing(Picture(Pic::Lammers), t.LammerRadius);
            }
        }
        if (seated) {
            const RailSpot s = RailSpotOf(0, bettor);
            SetRailSpot(s.x, s.y);
            DrawRing(Picture(Pic::Lammers), t.LammerRadius);
        }
    }
    Picture(Pic::Layout).Refresh();
}

void CheckRingTimerTick() {
    auto& t = g.table;
    // The ring runs while players are seated and no Hyper-Drive run is going.
    bool seated = false;
    for (int seat = 1; seat <= 8; ++seat) seated = seated || !g.players.PlayerNames[size_t(seat)].empty();
    t.CheckRingEnabled = ToFlag(seated && g.autoplay.HyperDriveActive == 0);
    if (t.CheckRingEnabled == 0) return;
    // The counter wraps from 4 to 1, and a stopped ring keeps its frame because the return above
    // comes first.
    if (++t.CheckRingTick > 4) {
        t.CheckRingTick = 1;
        if (t.FlashBets != 0) {
            t.FlashPhase = t.FlashPhase != 0 ? kOff : kOn;
            Screens().RefreshLayout();
        }
    }
    AnimateCheckRing();
}
