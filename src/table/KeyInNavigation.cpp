#include "table/KeyInNavigation.h"

#include <array>

#include "state/Globals.h"

namespace {

// Targets that depend on the table rather than being a fixed bet.
enum : int {
    kStay = -1,
    kDpOrOdds = -2,      // Don't Pass Odds while a point is on, else Don't Pass
    kSlot = -3,          // the remembered rail slot (slot 2 when none)
    kRow4 = -4,          // column 1 of the remembered box row
    kRow10 = -5,         // column 6 of the remembered box row
    kBig6Mid = -6,       // Big 6 when offered, else Midway when offered, else stay
    kBig8Mid = -7,       // Big 8 ..., else stay
    kBig6MidDp = -8,     // Big 6 ..., else Don't Pass
    kBig8MidDp = -9,     // Big 8 ..., else Don't Pass
    kComeUp = -10,       // back from the Come area to the bet last left into it
    kComeRemember = -11, // Come, remembering this bet as the one left into the Come area
    kPanel = -12,        // from C and E into the centre panel
};

enum Dir { kLeft, kRight, kUp, kDown };

using SeatTargets = std::array<int, 8>;  // seats 1..8

constexpr int S = kStay, DPO = kDpOrOdds, SL = kSlot, R4 = kRow4, R10 = kRow10;
constexpr int any = -1;

struct NamedRow {
    int bet;
    int big68;  // 1: only with Big 6/8 offered, 0: only without, -1: always
    SeatTargets left, right, up, down;
};

const NamedRow kNamed[] = {
    {43, any, {44, 44, S, S, 62, 62, DPO, DPO}, {DPO, DPO, 62, 62, S, S, 44, 44},
              {S, S, DPO, DPO, DPO, DPO, S, S}, {S, S, 44, 44, 44, 44, S, S}},
    {44, any, {SL, SL, S, S, 62, 62, 43, 43}, {43, 43, 62, 62, S, S, SL, SL},
              {S, S, 43, 43, 43, 43, S, S}, {S, S, SL, SL, SL, SL, S, S}},
    {45, any, {46, 46, 46, 46, 62, 62, 62, 62}, {62, 62, 62, 62, S, S, DPO, DPO},
              {kComeUp, kComeUp, kComeUp, kComeUp, kComeUp, kComeUp, kComeUp, kComeUp},
              {49, 49, 49, 49, 49, 49, 49, 49}},
    {46, any, {43, 43, 47, 47, 62, 62, 45, 48}, {48, 45, 62, 62, 47, 47, 43, 43},
              {47, 47, 49, 49, 49, 49, 47, 47}, {kBig8Mid, kBig8Mid, 43, 43, 43, 43, kBig8Mid, kBig8Mid}},
    {47, any, {43, 43, kBig8Mid, kBig8Mid, 46, 46, 45, 48}, {48, 45, 46, 46, kBig6Mid, kBig6Mid, 43, 43},
              {S, S, 49, 49, 49, 49, S, S}, {46, 46, 43, 43, 43, 43, 46, 46}},
    {48, any, {46, 46, 46, 46, R10, R10, R10, R10}, {R4, R4, R4, R4, S, S, DPO, DPO},
              {S, S, S, S, S, S, S, S},
              {kComeRemember, kComeRemember, kComeRemember, kComeRemember, kComeRemember, kComeRemember,
               kComeRemember, kComeRemember}},
    {49, any, {kBig6MidDp, kBig6MidDp, kBig6Mid, kBig6Mid, 62, 62, 62, 62},
              {62, 62, 62, 62, kBig8Mid, kBig8Mid, kBig8MidDp, kBig8MidDp},
              {45, 45, 45, 45, 45, 45, 45, 45}, {S, S, DPO, DPO, DPO, DPO, S, S}},
    {50, any, {43, 43, S, S, DPO, DPO, 49, 49}, {51, 51, 51, 51, 51, 51, 51, 51},
              {DPO, DPO, S, S, 51, 51, 51, 51}, {51, 51, 51, 51, 43, 43, S, S}},
    {51, any, {50, 50, 50, 50, 50, 50, 50, 50}, {49, 49, DPO, DPO, S, S, 43, 43},
              {50, 50, 50, 50, S, S, DPO, DPO}, {S, S, 43, 43, 50, 50, 50, 50}},
    {90, 1, {R10, R10, R10, R10, S, S, S, S}, {S, S, S, S, R4, R4, R4, R4},
              {S, S, S, S, S, S, S, S}, {65, 65, 65, 65, 65, 65, 65, 65}},
    {90, 0, {43, 43, S, S, DPO, DPO, 49, 49}, {49, 49, DPO, DPO, S, S, 43, 43},
              {DPO, DPO, S, S, S, S, DPO, DPO}, {S, S, 43, 43, 43, 43, S, S}},
    {62, any, {45, 49, 49, 43, kPanel, kPanel, kPanel, kPanel}, {kPanel, kPanel, kPanel, kPanel, 43, 49, 49, 45},
              {36, 36, 36, 36, 31, 31, 31, 31}, {S, S, S, S, S, S, S, S}},
};

// From C and E into the centre panel: Left for seats 5..8, Right for seats 1..4.
constexpr int kPanelFromCE[4][2][4] = {
    {{0, 0, 0, 0}, {0, 0, 0, 0}},
    {{60, 56, 54, 53}, {52, 55, 57, 63}},
    {{78, 80, 74, 73}, {68, 79, 83, 64}},
    {{88, 87, 86, 85}, {85, 86, 87, 88}},
};

// The centre panels, top to bottom: {left, right}; right 0 is a full-width spot.
struct PanelRow { int left, right; };
const PanelRow kPanel1[] = {{91, 0}, {58, 0}, {61, 0}, {52, 53}, {55, 54}, {57, 56}, {59, 60}, {63, 0}};
const PanelRow kPanel2[] = {{90, 0},  {65, 66}, {67, 69}, {71, 76}, {68, 73}, {72, 70},
                            {79, 74}, {81, 77}, {83, 80}, {82, 75}, {64, 78}};
const PanelRow kPanel3[] = {{84, 0}, {85, 0}, {86, 0}, {87, 0}, {89, 0}, {88, 0}};

// Leaving a panel sideways from these spots goes to the box rows; from the
// others it goes to C and E.
bool LeavesLeftToBox(int bet) { return bet == 58 || bet == 91 || bet == 65 || bet == 67 || bet == 84; }
bool LeavesRightToBox(int bet) { return bet == 58 || bet == 91 || bet == 66 || bet == 69 || bet == 84; }

bool Big68Offered() { return g.bets.UseBig68 != 0; }
bool MidwayOffered() { return g.bets.UseMidwayBet != 0; }

int RememberedSlotBet() {
    int slot = g.table.KeyBetChoices[0];
    if (slot >= 1) return slot;
    return g.players.CheckStackSlots[2][size_t(g.players.Bettor)];
}

int Resolve(int code, int bet, int seat) {
    switch (code) {
    case kStay: return bet;
    case kDpOrOdds: return g.dice.Point != 0 ? 47 : 46;
    case kSlot: return RememberedSlotBet();
    case kRow4: return g.table.KeyBetChoices[1];
    case kRow10: return g.table.KeyBetChoices[1] + 5;
    case kBig6Mid: return Big68Offered() ? 50 : MidwayOffered() ? 90 : bet;
    case kBig8Mid: return Big68Offered() ? 51 : MidwayOffered() ? 90 : bet;
    case kBig6MidDp: return Big68Offered() ? 50 : MidwayOffered() ? 90 : 46;
    case kBig8MidDp: return Big68Offered() ? 51 : MidwayOffered() ? 90 : 46;
    case kComeUp: {
        int kp = g.table.KeyPlaceBet;
        return (seat >= 3 && seat <= 6) || kp < 31 ? kp : kp - 6;
    }
    case kComeRemember: g.table.KeyPlaceBet = bet; return 45;
    default: return code;
    }
}

// Into the centre panel from the end of a box row.
int PanelEntry(bool fromLeftEnd) {
    switch (g.table.PropPanel) {
    case 2: return fromLeftEnd ? 66 : 65;
    case 3: return 84;
    default: return g.bets.UseFireBet ? 91 : 58;
    }
}

bool BoxRowMove(int bet, Dir dir, int seat, int& target) {
    if (bet < 1 || bet > 36) return false;
    const int row = (bet - 1) / 6, col = (bet - 1) % 6 + 1;
    const bool nearSeats = seat <= 2 || seat >= 7;  // seats 1, 2, 7, 8
    const bool leftSide = seat <= 4;
    switch (dir) {
    case kLeft:
        if (col > 1) { target = bet - 1; return true; }
        if (bet == 7 || bet == 13) { target = bet; return true; }
        g.table.KeyBetChoices[1] = bet;
        target = leftSide ? 48 : PanelEntry(true);
        return true;
    case kRight:
        if (col < 6) { target = bet + 1; return true; }
        if (bet == 12 || bet == 18) { target = bet; return true; }
        g.table.KeyBetChoices[1] = bet - 5;
        target = leftSide ? PanelEntry(false) : 48;
        return true;
    case kUp:
    case kDown: {
        // Offsets per row: up (near seats, seats 3-6), down (near seats, seats 3-6).
        constexpr int kComeArea = 1000;
        static constexpr int kOffsets[6][4] = {
            {+6, +6, +30, +24}, {+6, +6, -6, -6}, {0, 0, -6, -6},
            {+12, +6, +6, +12}, {-6, -24, kComeArea, -6}, {-30, -12, -12, kComeArea},
        };
        int off = kOffsets[row][(dir == kUp ? 0 : 2) + (nearSeats ? 0 : 1)];
        if (off == kComeArea) { g.table.KeyPlaceBet = bet; target = 45; }
        else target = bet + off;
        return true;
    }
    }
    return false;
}

bool NamedSpotMove(int bet, Dir dir, int seat, int& target) {
    for (const auto& r : kNamed) {
        if (r.bet != bet) continue;
        if (r.big68 != any && (r.big68 == 1) != Big68Offered()) continue;
        const SeatTargets& t = dir == kLeft ? r.left : dir == kRight ? r.right : dir == kUp ? r.up : r.down;
        int code = t[size_t(seat - 1)];
        if (code == kPanel) {
            int panel = g.table.PropPanel >= 1 && g.table.PropPanel <= 3 ? g.table.PropPanel : 1;
            target = dir == kLeft ? kPanelFromCE[panel][0][seat - 5] : kPanelFromCE[panel][1][seat - 1];
        } else {
            target = Resolve(code, bet, seat);
        }
        return true;
    }
    return false;
}

template <size_t N>
bool PanelMove(const PanelRow (&rows)[N], int bet, Dir dir, int seat, int& target) {
    // Rows offered now: Fire only with the Fire bet, Midway only with Big 6/8 and Midway.
    auto offered = [](const PanelRow& r) {
        if (r.left == 91) return g.bets.UseFireBet != 0;
        if (r.left == 90) return Big68Offered() && MidwayOffered();
        return true;
    };
    int at = -1, col = 0;
    for (size_t i = 0; i < N; ++i) {
        if (rows[i].left == bet) { at = int(i); col = 0; }
        else if (rows[i].right == bet) { at = int(i); col = 1; }
    }
    if (at < 0) return false;
    const bool full = rows[at].right == 0;
    const bool leftSide = seat <= 4;
    target = bet;
    switch (dir) {
    case kUp:
    case kDown: {
        const int step = dir == kUp ? -1 : 1;
        for (int i = at + step; i >= 0 && i < int(N); i += step) {
            if (!offered(rows[i])) continue;
            const PanelRow& r = rows[i];
            target = (r.right == 0 || full || col == 0) ? r.left : r.right;
            break;
        }
        return true;
    }
    case kLeft:
        if (!full && col == 1) { target = rows[at].left; return true; }
        if (leftSide) target = LeavesLeftToBox(bet) ? g.table.KeyBetChoices[1] + 5 : 62;
        return true;
    case kRight:
        if (!full && col == 0) { target = rows[at].right; return true; }
        if (!leftSide) target = LeavesRightToBox(bet) ? g.table.KeyBetChoices[1] : 62;
        return true;
    }
    return false;
}

bool RailSlotMove(int bet, Dir dir, int seat, int& target) {
    const auto& slots = g.players.CheckStackSlots;
    int k = 0;
    for (int s = 4; s >= 1; --s)
        if (slots[size_t(s)][size_t(seat)] == bet) { k = s; break; }
    if (k == 0) return false;
    g.table.KeyBetChoices[0] = bet;
    const int prev = k == 1 ? 4 : k - 1, next = k == 4 ? 1 : k + 1;
    auto slotBet = [&](int s) { return slots[size_t(s)][size_t(seat)]; };
    // Per seat group: left, right, up, down (0 stay, 44 Pass Line Odds, -1 previous, +1 next).
    static constexpr int kMoves[3][4] = {{0, 44, -1, +1}, {-1, +1, 44, 0}, {44, 0, +1, -1}};
    const int move = kMoves[seat <= 2 ? 0 : seat <= 6 ? 1 : 2][dir];
    target = move == 0 ? bet : move == 44 ? 44 : slotBet(move < 0 ? prev : next);
    return true;
}

}  // namespace

int TurnArrowWithView(int key, int viewAngle) {
    if (key < kKeyLeft || key > kKeyDown) return key;
    // Left, Up, Right, Down are consecutive codes; a quarter turn maps each
    // to the next one round.
    int turns = 0;
    if (viewAngle >= 46 && viewAngle <= 134) turns = 1;
    else if (viewAngle >= 136 && viewAngle <= 224) turns = 2;
    else if (viewAngle >= 226 && viewAngle <= 314) turns = 3;
    return kKeyLeft + (key - kKeyLeft + turns) % 4;
}

int KeyInTarget(int bet, int key) {
    if (key < kKeyLeft || key > kKeyDown) return bet;
    if (bet >= 37 && bet <= 42) bet -= 6;
    const Dir dir = key == kKeyLeft ? kLeft : key == kKeyRight ? kRight : key == kKeyUp ? kUp : kDown;
    const int seat = g.players.Bettor >= 1 && g.players.Bettor <= 8 ? g.players.Bettor : 1;
    int target = bet;
    if (BoxRowMove(bet, dir, seat, target)) return target;
    if (NamedSpotMove(bet, dir, seat, target)) return target;
    if (PanelMove(kPanel1, bet, dir, seat, target)) return target;
    if (PanelMove(kPanel2, bet, dir, seat, target)) return target;
    if (PanelMove(kPanel3, bet, dir, seat, target)) return target;
    if (RailSlotMove(bet, dir, seat, target)) return target;
    if (dir == kLeft && bet > 1) return bet - 1;
    if (dir == kRight && bet <= 91) return bet + 1;
    return bet;
}
