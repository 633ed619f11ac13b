/*
 * Stores and describes the automatic handling choices of the seats selected in the Auto-Play
 * window. The storing functions take a list of seats and write one value to them in g.autoplay or
 * g.bets, and some act on the table at once, by taking odds, removing place bets or rechecking
 * bets. Enum values serve as indexes into local tables of captions and setting arrays, so the
 * order of an enum and its tables must change together. The comparing functions at the end treat
 * the first seat in the list as the reference for the others.
 */
#include "autoplay/AutoPlaySettings.h"

#include <cmath>
#include <utility>

#include "autoplay/AutoRoll.h"
#include "state/Globals.h"
#include "core/Numeric.h"
#include "game/HandlingChoices.h"
#include "game/TableBets.h"

// The position of a caption is the mode number that is stored per seat and written to the game
// file, so reordering the entries would change the meaning of saved games.
const std::array<const char*, 8> kWinningOptionCaptions = {
    " Manual", " Take Bet and Winnings", " Same Bet/Take Winnings", " Press 1 Unit",
    " Press Double", " Parlay", " Same Bet", " Bet",
};
const std::array<const char*, 8> kLosingOptionCaptions = {
    " Manual", " No Bet/Take Remainder (if any)", " Same Bet", " Bet Remainder (if any)",
    " Same Bet Plus 1 Unit", " Double Bet", " Same Bet", " Bet",
};
const std::array<const char*, 3> kAdjustOptionCaptions = {
    " Manual", " Auto w/ minor correction", " Auto w/ color correction",
};

namespace {

constexpr Color kBrightBlue = RGB(0, 0, 255), kDarkRed = RGB(192, 0, 0), kBlack = RGB(0, 0, 0),
                kWhite = RGB(255, 255, 255);

// The first row of the table: what each box turns on at once.
void ImmediateAction(AutoFlagKind kind, int seat) {
    // Called only when a box is turned on; turning it off undoes no bet.
    switch (kind) {
    case AutoFlagKind::TakeFullOdds: TakeFullOdds(seat); break;
    case AutoFlagKind::LayFullOdds: LayFullOdds(seat); break;
    case AutoFlagKind::DownPlaceBets: DownPlaceBets(seat); break;
    case AutoFlagKind::PassDice: break;  // the next pass of the dice skips the seat
    }
}

Money BetOf(int seat, int bet) { return g.bets.BetAmount[size_t(BS(bet, seat))]; }

}  // namespace

int HandlingOptionCount(HandlingGroup group) { return group == HandlingGroup::Adjust ? 3 : 8; }

const char* HandlingOptionCaption(HandlingGroup group, int index) {
    switch (group) {
    // The index is not checked; callers must keep it from 0 to HandlingOptionCount(group) - 1.
    case HandlingGroup::Winning: return kWinningOptionCaptions[size_t(index)];
    case HandlingGroup::Losing: return kLosingOptionCaptions[size_t(index)];
    case HandlingGroup::Adjust: break;
    }
    return kAdjustOptionCaptions[size_t(index)];
}

std::array<std::string, 3> BiasEntries(BiasKind kind) {
    // In the order of BiasKind, as is the list in BiasList.
    static const char* const kPrefix[] = {"Lay bets bias: ", "Place bets bias: ", "\"Do\" odds bias: ",
                                          "\"Don't\" odds bias: "};
    const std::string prefix = kPrefix[int(kind)];
    return {prefix + "nearest", prefix + "increase", prefix + "decrease"};
}

namespace {

// Calls f with the seat's stored mode of a handling group in `a` (the
// auto-play state, const to read it): the automatic adjustment is a
// setting of the table, the handling choices are not.
template <class A, class F> decltype(auto) WithHandlingMode(A& a, HandlingGroup group, int seat, F f) {
    // Adjust leaves the switch and is served by the last return, so a value is returned on every
    // path.
    switch (group) {
    case HandlingGroup::Winning: return f(a.HandleWinningBets[size_t(seat)]);
    case HandlingGroup::Losing: return f(a.HandleLosingBets[size_t(seat)]);
    case HandlingGroup::Adjust: break;
    }
    return f(a.AutoAdjustBetAmounts[size_t(seat)]);
}

SettingArray<int32_t, kSeats>& BiasList(BiasKind kind) {
    auto& a = g.autoplay;
    SettingArray<int32_t, kSeats>* const lists[] = {&a.LayBias, &a.PlaceBias, &a.DoBias, &a.DontBias};
    return *lists[int(kind)];
}

}  // namespace

int32_t HandlingMode(HandlingGroup group, int seat) {
    // as_const selects the read-only access to the settings. Reading through the mutable state
    // could count as a write to the table setting and spoil work kept under it.
    return WithHandlingMode(std::as_const(g.autoplay), group, seat, [](int32_t mode) { return mode; });
}

int32_t Bias(BiasKind kind, int seat) { return std::as_const(BiasList(kind))[size_t(seat)]; }

// Hands out the stored flag itself. Writing through it does not mark the game modified;
// StoreAutoFlag does that separately.
Flag& AutoFlag(AutoFlagKind kind, int seat) {
    auto& a = g.autoplay;
    PerSeat<Flag>* const lists[] = {&a.AutoTakeFullOdds, &a.AutoLayFullOdds, &a.AutoDownPlaceBets, &a.AutoPassDice};
    return (*lists[int(kind)])[size_t(seat)];
}

AutoPlayHeading HeadingFor(int playerCount, int selectedCount, const std::string& selectedName) {
    if (playerCount <= 0) return {"No players present", "", false};
    // Tested before the selection count, so a lone player gets the settings heading and the
    // request to be selected even when nobody is selected yet.
    if (playerCount == 1) return {"Settings for", selectedName, true};
    if (selectedCount == 0) return {"No players selected", "", false};
    if (selectedCount == 1) return {"Settings for", selectedName, false};
    return {"Settings for these " + std::to_string(selectedCount), "selected players:", false};
}

const std::vector<int>& ComeOutListBets() {
    // Built on the first call and then shared. Four groups of six are left out of 90, which leaves
    // 66 bets.
    static const std::vector<int> bets = [] {
        std::vector<int> v;
        for (int bet = 1; bet <= 90; ++bet) {
            const bool skipped = (bet >= 7 && bet <= 12) || (bet >= 19 && bet <= 24) || (bet >= 43 && bet <= 48) ||
                                 (bet >= 84 && bet <= 89);
            if (!skipped) v.push_back(bet);
        }
        return v;
    }();
    return bets;
}

std::string ComeOutEntryText(int bet, int seat) {
    // Only a stored 1 reads as Yes; any other value shows No.
    const bool works = g.bets.WorkOnComeOut[size_t(BS(bet, seat))] == 1;
    return g.bets.BetName[size_t(bet)] + (works ? " - Yes" : " - No");
}

bool ChooseHandlingMode(HandlingGroup group, int index, const std::vector<int>& seats) {
    // AskToStopPlay returns true whenever Hyper-Drive or a script was running, even if the user
    // answered No, so nothing is stored in either case.
    if (AskToStopPlay()) return false;  // after a stop the user presses the option again
    for (int seat : seats) {
        WithHandlingMode(g.autoplay, group, seat, [index](auto&& mode) { mode = index; });
        // The new mode is stored before the recheck, so that the bets are judged by it. Manual,
        // index 0, leaves the bets as they are.
        if (group == HandlingGroup::Adjust && (index == 1 || index == 2)) RecheckPlayerBets(seat);
    }
    g.files.GameModified = kOn;
    return true;
}

void StoreBias(BiasKind kind, int index, const std::vector<int>& seats) {
    for (int seat : seats) {
        // The comparison has to come before the write below, or no change would ever be seen.
        if (Bias(kind, seat) != index) g.files.GameModified = kOn;
        BiasList(kind)[size_t(seat)] = index;
    }
}

void StoreAutoFlag(AutoFlagKind kind, bool on, const std::vector<int>& seats) {
    for (int seat : seats) {
        AutoFlag(kind, seat) = ToFlag(on);
        if (on) ImmediateAction(kind, seat);
    }
    g.files.GameModified = kOn;
}

void DownPlaceBets(int seat) {
    constexpr int kComeOn[] = {19, 20, 21, 22, 23, 24};   // Come 4, 5, 6, 8, 9, 10
    // Come bets 19 to 24 pair by position with bets 31 to 36: an amount on 21, the Come 6, removes
    // bet 33.
    for (int i = 0; i < 6; ++i)
        if (BetOf(seat, kComeOn[i]) > Money()) RemoveBet(seat, 31 + i);
    const int point = g.dice.Point;
    // A Point of 0 means none is set. With Point 8 the match is at i = 3, so bet 34 is removed.
    if (BetOf(seat, 43) > Money() && point != 0) {
        constexpr int kPoints[] = {4, 5, 6, 8, 9, 10};
        for (int i = 0; i < 6; ++i)
            if (kPoints[i] == point) RemoveBet(seat, 31 + i);
    }
}

void StoreModifierOperator(int row, int32_t op, const std::vector<int>& seats) {
    // The modifier arrays are flat, with nine seats to a row starting at row 5: seat 3 of row 9 is
    // entry 3 + 9 * 4 = 39.
    for (int seat : seats) g.autoplay.HandleModifierOperator[ModifierIndex(seat, row)] = op;
    g.files.GameModified = kOn;
}

void StoreModifierUnits(int row, int32_t units, const std::vector<int>& seats) {
    for (int seat : seats) g.autoplay.HandleModifierUnits[ModifierIndex(seat, row)] = Money(units);
    g.files.GameModified = kOn;
}

void StoreModifierAmount(int row, Money amount, const std::vector<int>& seats) {
    for (int seat : seats) g.autoplay.HandleModifierAmount[ModifierIndex(seat, row)] = amount;
    g.files.GameModified = kOn;
}

Color ModifierAmountColor(bool marked, const std::string& text, int row, const std::string& operatorCaption) {
    // The order of the tests matters: a marked box is white even for 0, and rows from 11 on are
    // blue whatever operator caption is passed. "5" with "-" is dark red in row 9 but bright blue
    // in row 11.
    if (marked) return kWhite;
    if (Val(text) == 0) return kBlack;
    if (row >= 11) return kBrightBlue;
    return operatorCaption == "-" ? kDarkRed : kBrightBlue;
}

// Flips between the two units: 0 gives 1, and 1 gives 0 because 2 is past the end.
int32_t NextUnitsTag(int32_t tag) { return tag + 1 > 1 ? 0 : tag + 1; }

const char* OperatorCaption(int32_t tag) {
    static const char* const kOps[] = {"+", "-", "x", "/"};
    return tag >= 0 && tag <= 3 ? kOps[tag] : nullptr;
}

void StoreComeOut(const std::vector<int>& bets, int value, const std::vector<int>& seats) {
    auto& w = g.bets.WorkOnComeOut;
    // A negative value copies the entry of seat 0, which holds the table's default for that bet,
    // so the default is taken as it stands now and later changes to it do not follow.
    for (int seat : seats)
        for (int bet : bets) w[size_t(BS(bet, seat))] = value < 0 ? w[size_t(BS(bet, 0))] : value;
}

uint32_t DifferingOptions(HandlingGroup group, const std::vector<int>& seats) {
    uint32_t marks = 0;
    if (seats.empty()) return marks;
    const int32_t ref = HandlingMode(group, seats[0]);
    // Shifting by a negative count or by 32 and more is undefined in C++, so such modes give no
    // mark.
    auto bit = [](int32_t v) { return v >= 0 && v < 32 ? 1u << v : 0u; };
    for (size_t i = 1; i < seats.size(); ++i) {
        const int32_t v = HandlingMode(group, seats[i]);
        // The reference is marked only once some seat differs. Modes 1, 1 and 3 give bits 2 and 8,
        // so 10; modes 1, 1 and 1 give 0.
        if (v != ref) marks |= bit(v) | bit(ref);
    }
    return marks;
}

bool ComeOutDiffers(const std::vector<int>& bets, const std::vector<int>& seats) {
    const auto& w = g.bets.WorkOnComeOut;
    // Starts at the second seat, so an empty list or a single seat yields false and seats[0] is
    // not read from an empty list.
    for (size_t i = 1; i < seats.size(); ++i)
        for (int bet : bets)
            if (w[size_t(BS(bet, seats[i]))] != w[size_t(BS(bet, seats[0]))]) return true;
    return false;
}
