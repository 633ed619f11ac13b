/*
 * Keeps each seat's checkstack values among the bet amounts and their names in the player records,
 * and puts four of them on the rail. Values and names are reached through references from
 * accessors that check no range, so callers must pass a valid seat and number. A changed value is
 * stored first, then its checks are arranged, then the layout is refreshed.
 */
#include "game/CheckStacks.h"
#include <algorithm>

#include "state/Globals.h"
#include "core/Messages.h"
#include "core/Numeric.h"
#include "core/Ports.h"
#include "table/ChipSpots.h"
#include "table/ChipStacks.h"
#include "core/BetIds.h"

Money& CheckStackValue(int seat, int n) {
    return g.bets.BetAmount[size_t(BS(bets::kCheckStackBets.first + n, seat))];
}
std::string& CheckStackName(int seat, int n) { return g.players.CheckStackNames[size_t(seat + kSeats * n)]; }

bool CheckStackValueShown(int seat, int n, bool displayZero) {
    // Trimming makes a name of blanks alone count as no name.
    return displayZero || CheckStackValue(seat, n) != Money() || !Trim(CheckStackName(seat, n)).empty();
}

void SetCheckStackValue(int seat, int n, Money value) {
    if (seat < 0 || seat > 8 || n < 0 || n >= kCheckStacks) return;
    CheckStackValue(seat, n) = value;
    ArrangeBetChecks(seat, 100 + n);
    Screens().RefreshLayout();
}

int SetVisibleCheckStacks(int seat, const std::array<int, 4>& numbers) {
    // Pairs are compared before anything changes, so a refusal leaves the rail as it was. With 5,
    // 7, 5, 7 the first equal pair is entries 0 and 2, and the result is 3.
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            if (numbers[size_t(a)] == numbers[size_t(b)]) {
                ShowMessage("Each CheckStack entry should be a different number.", "Set Visible CheckStacks", 0x1, 0);
                return b + 1;
            }
    // The slots still hold the outgoing stacks here, as 100 + n, so loose chips must be matched
    // before the later loop overwrites them.
    auto& slots = g.players.CheckStackSlots;
    // The stacks leaving the rail are no longer drawn.
    for (auto& chip : g.table.LooseChips)
        for (int slot = 1; slot <= 4; ++slot)
            if (chip.seat == seat && chip.bet == slots[size_t(slot)][size_t(seat)]) chip.bet = 0;
    CompactLooseChips();
    for (int slot = 1; slot <= 4; ++slot) {
        const int n = numbers[size_t(slot - 1)];
        slots[size_t(slot)][size_t(seat)] = 100 + n;
        g.bets.BetName[size_t(100 + slot)] = "CheckStack # " + std::to_string(n);
    }
    SetCheckStackSpots(seat);
    for (int slot = 1; slot <= 4; ++slot) ArrangeBetChecks(seat, slots[size_t(slot)][size_t(seat)]);
    Screens().DrawTable();
    return 0;
}

bool DeleteAllCheckStacks(int seat, CheckStackWipe what) {
    static const char* const questions[] = {"Are you sure you want to delete all the CheckStack values and names for ",
                                            "Are you sure you want to delete all the CheckStack values for ",
                                            "Are you sure you want to delete all the CheckStack names for "};
    static const char* const titles[] = {"Delete All", "Delete All Values", "Delete All Names"};
    // The kind of wipe indexes both text arrays, so their order must follow the enum: All, Values,
    // Names.
    const int k = int(what);
    if (ShowMessage(questions[k] + g.players.PlayerNames[size_t(seat)] + "?", titles[k], 9222, 105) != kAnswerYes)
        return false;
    for (int n = 0; n < kCheckStacks; ++n) {
        if (what != CheckStackWipe::Names) {
            CheckStackValue(seat, n) = Money();
            ArrangeBetChecks(seat, 100 + n);
        }
        if (what != CheckStackWipe::Values) CheckStackName(seat, n).clear();
    }
    if (what != CheckStackWipe::Names) Screens().RefreshLayout();
    return true;
}

// A stored 0 gives 9, 3 is raised to 6 and 20 is cut to 12.
int32_t CheckStacksFontSizeToShow(int32_t stored) { return stored <= 0 ? 9 : std::clamp(stored, 6, 12); }
