#include "table/ChipStacks.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <utility>

#include "state/Globals.h"
#include "core/Numeric.h"
#include "core/BetIds.h"

namespace {

using bets::kDontPass, bets::kDontPassOdds;
// The list reserves room for the usual worst case once; it grows beyond it
// rather than losing checks.
constexpr size_t kListReserve = 2000;

using SeatSteps = StackStep[8];  // seats 1..8
struct StepRow { int bets[3]; SeatSteps steps; };

// Steps of the bets whose stacks lean their own way; bets 1..42 and the
// centre's World, Over/Under and hop bets follow rules below.
constexpr StepRow kStepRows[] = {
    {{43}, {{-2, -0.5}, {-2, 0}, {-2, 1.25}, {-2, 1.25}, {2, 1.25}, {2, 1.25}, {2, 0}, {2, -0.5}}},
    {{44}, {{-2, -0.5}, {-2, 0}, {-2, 1.5}, {-2, 1.5}, {2, 1.5}, {2, 1.5}, {2, 0}, {2, -0.5}}},
    {{45}, {{-2, -0.25}, {-2, 0}, {-2, 0}, {-2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, -0.25}}},
    {{46, 47}, {{-2, -0.5}, {-2, 0}, {-2, 0.75}, {-2, 0.75}, {2, 0.75}, {2, 0.75}, {2, 0}, {2, -0.5}}},
    {{48}, {{-1, -0.75}, {-1, -0.75}, {-1, -0.5}, {-1, -0.5}, {1, -0.5}, {1, -0.5}, {1, -0.75}, {1, -0.75}}},
    {{49}, {{-2, 0.25}, {-2, 0.5}, {-2, 0.5}, {-2, 0.5}, {2, 0.5}, {2, 0.5}, {2, 0.5}, {2, 0.25}}},
    {{50}, {{-2, 0.25}, {-2, 0.25}, {-2, 0.5}, {-2, 0.5}, {2, 0.75}, {2, 0.75}, {2, 0.75}, {2, 0.75}}},
    {{51}, {{-2, 0.75}, {-2, 0.75}, {-2, 0.75}, {-2, 0.75}, {2, 0.5}, {2, 0.5}, {2, 0.5}, {2, 0.25}}},
    {{52}, {{-0.5, 0}, {-0.5, 0}, {-0.5, 0.25}, {-0.5, 0.25}, {-0.25, 0.25}, {-0.25, 0.25}, {-0.25, 0}, {-0.25, 0}}},
    {{53}, {{0.25, 0}, {0.25, 0}, {0.25, 0.25}, {0.25, 0.25}, {0.5, 0.25}, {0.5, 0.25}, {0.5, 0}, {0.5, 0}}},
    {{54}, {{0.25, 0.25}, {0.25, 0.25}, {0.25, 0.5}, {0.25, 0.5}, {0.5, 0.5}, {0.5, 0.5}, {0.5, 0.25}, {0.5, 0.25}}},
    {{55}, {{-0.5, 0.25}, {-0.5, 0.25}, {-0.5, 0.5}, {-0.5, 0.5}, {-0.25, 0.5}, {-0.25, 0.5}, {-0.25, 0.25}, {-0.25, 0.25}}},
    {{56}, {{0.25, 0.5}, {0.25, 0.5}, {0.25, 0.75}, {0.25, 0.75}, {0.5, 0.75}, {0.5, 0.75}, {0.5, 0.5}, {0.5, 0.5}}},
    {{57}, {{-0.5, 0.5}, {-0.5, 0.5}, {-0.5, 0.75}, {-0.5, 0.75}, {-0.25, 0.75}, {-0.25, 0.75}, {-0.25, 0.5}, {-0.25, 0.5}}},
    {{58, 84, 91}, {{-0.25, -0.75}, {-0.5, -0.75}, {-0.5, -0.75}, {-0.25, -0.75}, {0.25, -0.75}, {0.5, -0.75}, {0.5, -0.75}, {0.25, -0.75}}},
    {{59}, {{-0.5, 0.75}, {-0.5, 0.75}, {-0.5, 1}, {-0.5, 1}, {-0.25, 1}, {-0.25, 1}, {-0.25, 0.75}, {-0.25, 0.75}}},
    {{60}, {{0.25, 0.75}, {0.25, 0.75}, {0.25, 1}, {0.25, 1}, {0.5, 1}, {0.5, 1}, {0.5, 0.75}, {0.5, 0.75}}},
    {{61, 85}, {{-0.25, -0.5}, {-0.5, -0.5}, {-0.5, -0.25}, {-0.25, -0.25}, {0.25, -0.25}, {0.5, -0.25}, {0.5, -0.5}, {0.25, -0.5}}},
    {{62}, {{-2, 0}, {-2, 0.25}, {-2, 0.75}, {-1.75, 1.5}, {1.75, 1.5}, {2, 0.75}, {2, 0.25}, {2, 0}}},
    {{63, 88}, {{-0.25, 1.25}, {-0.5, 1.25}, {-0.5, 1.5}, {-0.25, 1.5}, {0.25, 1.5}, {0.5, 1.5}, {0.5, 1.25}, {0.25, 1.25}}},
    {{86}, {{-0.25, 0}, {-0.5, 0}, {-0.5, 0.25}, {-0.25, 0.25}, {0.25, 0.25}, {0.5, 0.25}, {0.5, 0}, {0.25, 0}}},
    {{87}, {{-0.25, 0.5}, {-0.5, 0.5}, {-0.5, 0.75}, {-0.25, 0.75}, {0.25, 0.75}, {0.5, 0.75}, {0.5, 0.5}, {0.25, 0.5}}},
    {{89}, {{-0.25, 0.75}, {-0.5, 0.75}, {-0.5, 1}, {-0.25, 1}, {0.25, 1}, {0.5, 1}, {0.5, 0.75}, {0.25, 0.75}}},
    {{101}, {{-2, -1.25}, {-2, 0}, {-1.75, 2}, {-1, 2}, {1, 2}, {1, 2}, {2, 1}, {2, -0.25}}},
    {{102}, {{-2, -1}, {-2, 0.25}, {-1.25, 2}, {-1, 2}, {1, 2}, {1, 2}, {2, 0.75}, {2, -0.5}}},
    {{103}, {{-2, -0.5}, {-2, 0.75}, {-1, 2}, {-1, 2}, {1, 2}, {1.25, 2}, {2, 0.25}, {2, -1}}},
};
constexpr SeatSteps kMidwayStepsWithBig68 = {{-0.25, -1}, {-0.5, -1}, {-0.5, -1}, {-0.25, -1},
                                         {0.25, -1}, {0.5, -1}, {0.5, -1}, {0.25, -1}};
constexpr SeatSteps kMidwayStepsWithoutBig68 = {{-2, 0.25}, {-2, 0.25}, {-2, 0.75}, {-2, 0.75},
                                            {2, 0.75}, {2, 0.75}, {2, 0.25}, {2, 0.25}};
constexpr SeatSteps kOtherCheckStackSteps = {{-2, -0.25}, {-2, 1}, {-1, 2}, {-1, 2},
                                         {1, 2}, {1.75, 2}, {2, 0}, {2, -1.25}};

// The row of kStepRows that holds each bet's steps, -1 for none: found
// once, when the program is built.
constexpr std::array<int8_t, kBets> StepRowsOfBets() {
    std::array<int8_t, kBets> rows{};
    for (auto& r : rows) r = -1;
    for (size_t i = 0; i < std::size(kStepRows); ++i)
        for (int bet : kStepRows[i].bets)
            if (bet > 0 && bet < kBets && rows[size_t(bet)] < 0) rows[size_t(bet)] = int8_t(i);
    return rows;
}
constexpr std::array<int8_t, kBets> kStepRowOf = StepRowsOfBets();

// The centre's World, Over/Under 7 and hop bets, 64..83: dx by the panel's
// column (the same for a side's four seats), dy by its row.
constexpr bool kLeftColumn[20] = {
    // 64    65    66     67    68    69     70     71    72    73
    true, true, false, true, true, false, false, true, true, false,
    // 74     75     76     77     78     79    80     81    82    83
    false, false, false, false, false, true, false, true, true, true};
constexpr float kPanelRowDy[20] = {
    1, -1, -1, -0.75, -0.25, -0.75, 0, -0.5, 0, -0.25,
    0, 0.75, -0.5, 0.25, 1, 0, 0.5, 0.25, 0.75, 0.5};

int32_t& Rank(int bet, int seat) { return g.bets.ChipDrawOrder[size_t(BS(bet, seat))]; }
// Read through the const table, so that the row is not marked as written.
Money Amount(int bet, int seat) { return std::as_const(g.bets.BetAmount)[size_t(BS(bet, seat))]; }

// What the Don't Pass Odds of `seat` would win at the payoff set for the
// point, compared with the flat Don't Pass bet to decide how the odds are
// stacked. A payoff whose base rounds to 0 has no win to compare.
bool DontPassOddsWin(int seat, int64_t& win) {
    const PayoffEntry& p = g.bets.Payoffs[size_t(kDontPassOdds)];
    const int64_t base = p.Base.RoundToWhole();
    if (base == 0) return false;
    win = (Amount(kDontPassOdds, seat) * p.Amount).RoundToWhole() / base;
    return true;
}

bool OddsWinEqualsFlat(int seat) {
    int64_t win = 0;
    return DontPassOddsWin(seat, win) && Money(win) == Amount(kDontPass, seat);
}

// Shifts of the Don't Pass Odds' second stack, (dx, dy) per seat.
const StackStep kOddsSecondStackShift[8] = {{0, 14}, {0, 13}, {15, 0}, {15, 0}, {-15, 0}, {-15, 0}, {-15, 0}, {-15, 0}};
const StackStep kOddsOffsetShift[8] = {{0, -12}, {0, -12}, {-12, 0}, {-12, 0}, {12, 0}, {12, 0}, {0, -12}, {0, -12}};

bool ShowsCheckStack(int seat, int bet) {
    for (int slot = 1; slot <= 4; ++slot)
        if (g.players.CheckStackSlots[size_t(slot)][size_t(seat)] == bet) return true;
    return false;
}

}  // namespace

StackStep ChipStackStep(int bet, int seat) {
    if (seat < 1 || seat > 8) return {1, 1};
    const int s = seat - 1;
    if (bet >= bets::kLayBets.first && bet <= bets::kBuyBets.last) return {seat <= 4 ? -1.0f : 1.0f, -0.75f};
    if (bet >= bets::kWorld && bet <= bets::kHops.last) {
        const bool left = kLeftColumn[bet - bets::kWorld];
        const float dx = left ? (seat <= 4 ? -0.5f : -0.25f) : (seat <= 4 ? 0.25f : 0.5f);
        return {dx, kPanelRowDy[bet - bets::kWorld]};
    }
    if (bet == bets::kMidway) return (g.bets.UseBig68 != 0 ? kMidwayStepsWithBig68 : kMidwayStepsWithoutBig68)[s];
    if (bet > 0 && bet < kBets && kStepRowOf[size_t(bet)] >= 0) return kStepRows[kStepRowOf[size_t(bet)]].steps[s];
    if (bet >= 100) return kOtherCheckStackSteps[s];
    return {1, 1};
}

void ArrangeBetChecks(int seat, int bet) {
    auto& list = g.table.LooseChips;
    g.table.ArrangeChipsOnce = kOff;
    if (seat < 1 || seat > 8 || bet < 1 || bet >= kBets) return;

    const auto ofTheBet = [seat, bet](const LooseChip& c) { return c.seat == seat && c.bet == bet; };
    // A CheckStack shows its checks only while one of the seat's rail slots
    // shows it: its old ones are only marked removed.
    if (bet >= 100 && !ShowsCheckStack(seat, bet)) {
        for (auto& chip : list)
            if (ofTheBet(chip)) chip.bet = 0;
        return;
    }
    // The old checks go, and with them any entry marked removed, in one pass.
    const auto gone = [&ofTheBet](const LooseChip& c) { return c.bet == 0 || ofTheBet(c); };
    list.erase(std::remove_if(list.begin(), list.end(), gone), list.end());
    const StackStep step = ChipStackStep(bet, seat);

    Money amount = Amount(bet, seat);
    const auto& denom = g.bets.Denominations;
    const int spotX = g.table.ChipSpotX[size_t(BS(bet, seat))];
    const int spotY = g.table.ChipSpotY[size_t(BS(bet, seat))];
    int d = 5;

    // Don't Pass Odds that win exactly the flat bet are stacked in two:
    // first checks worth the flat bet, then the rest beside them, drawn over
    // the Don't Pass checks; other odds lie under them, shifted aside.
    const bool oddsEqualFlat = (bet == kDontPass || bet == kDontPassOdds) && OddsWinEqualsFlat(seat);
    if (bet == kDontPass) {
        int32_t& r46 = Rank(kDontPass, seat);
        int32_t& r47 = Rank(kDontPassOdds, seat);
        if (oddsEqualFlat ? r47 < r46 : r47 > r46) std::swap(r46, r47);
    }
    const Money flat = Amount(kDontPass, seat);
    if (bet == kDontPassOdds && oddsEqualFlat)
        while (d > 1 && denom[size_t(d)] > flat) --d;

    LooseChip built[kMaxStackChecks + 1];
    int count = 0;
    float xOff = 0, yOff = 0;
    Money placed;  // worth of the odds' first stack so far
    while (amount > Money()) {
        const Money value = denom[size_t(d)];
        if (amount >= value) {
            built[count++] = {seat, bet, d, int(std::floor(xOff + float(spotX))), int(std::floor(yOff + float(spotY)))};
            amount -= value;
            if (bet == kDontPassOdds) {
                if (!oddsEqualFlat) {
                    if (xOff == 0) { xOff += kOddsOffsetShift[seat - 1].dx; yOff += kOddsOffsetShift[seat - 1].dy; }
                } else if (placed <= flat) {
                    placed += value;
                    if (placed == flat) {
                        d = 5;
                        xOff += kOddsSecondStackShift[seat - 1].dx;
                        yOff += kOddsSecondStackShift[seat - 1].dy;
                    } else {
                        while (placed < flat && d > 1 && placed + denom[size_t(d)] > flat) --d;
                    }
                }
            }
            xOff += step.dx;
            yOff += step.dy;
            if (count == kMaxStackChecks + 1) break;
        } else if (d == 1) {
            break;
        } else {
            --d;
        }
    }
    if (amount > Money() || count == kMaxStackChecks + 1) {
        built[0] = {seat, bet, kDollarCheck, spotX, spotY};
        count = 1;
    }

    if (count == 0) return;
    if (list.capacity() < kListReserve) list.reserve(kListReserve);
    // New checks go in front of the first entry drawn strictly later.
    const int32_t rank = Rank(bet, seat);
    auto at = std::find_if(list.begin(), list.end(), [rank](const LooseChip& c) {
        return g.bets.ChipDrawOrder[size_t(BS(c.bet, c.seat))] > rank;
    });
    list.insert(at, built, built + count);
}

void ArrangeEverySeatsChecks() {
    const auto& list = g.table.LooseChips;
    g.table.ArrangeChipsOnce = kOff;
    // The seats' bets with checks lying, and whether an entry marked removed
    // waits for the next compaction.
    std::bitset<size_t(kBets) * kSeats> lying;
    bool marked = false;
    for (const auto& c : list) {
        if (c.bet == 0) marked = true;
        else if (c.seat >= 1 && c.seat <= 8 && c.bet >= 1 && c.bet < kBets) lying.set(size_t(BS(c.bet, c.seat)));
    }
    for (int seat = 1; seat <= 8; ++seat) {
        const auto arrange = [&](int bet) {
            const bool lies = lying[size_t(BS(bet, seat))];
            const bool hidden = bet >= 100 && !ShowsCheckStack(seat, bet);
            // Nothing to take away, compact, rank (Don't Pass) or build: the
            // arrangement would leave everything as it is.
            if (!lies && !marked && bet != kDontPass && (hidden || Amount(bet, seat) <= Money())) return;
            ArrangeBetChecks(seat, bet);
            // A hidden CheckStack's checks are only marked removed; any other
            // arrangement compacts the list.
            marked = hidden && (marked || lies);
        };
        for (int bet = 1; bet <= kLastBet; ++bet) arrange(bet);
        for (int bet = 100; bet <= 199; ++bet) arrange(bet);
    }
}

void AddLooseChip(int seat, int bet, int x, int y) {
    auto& list = g.table.LooseChips;
    if (list.capacity() < kListReserve) list.reserve(kListReserve);
    // Only a denomination can lie loose; any other selection (a CheckStack
    // place, a lammer) drops the "$" check, which the strip can draw.
    const int selected = g.bets.SelectedCheck;
    const int kind = selected >= 1 && selected <= 5 ? selected : kDollarCheck;
    list.push_back({seat, bet, kind, x, y});
    if (list.size() > 900) g.table.AutoArrangeChips = kOn;
}

void CompactLooseChips() {
    auto& list = g.table.LooseChips;
    list.erase(std::remove_if(list.begin(), list.end(), [](const LooseChip& c) { return c.bet == 0; }), list.end());
}

bool IsValidLooseChip(int32_t seat, int32_t bet, int32_t kind) {
    return seat >= 1 && seat <= 8 && bet >= 0 && bet < kBets && kind >= 1 && kind <= kDollarCheck;
}
