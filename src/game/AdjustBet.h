// Moves a requested bet change to an amount on which the bet pays a whole
// number of checks (minor correction) or of the larger checks the player
// used (colour correction), the way the seat's bias prefers, within the
// bet's minimum and maximum.
#pragma once
#include <utility>

#include "state/Globals.h"
#include "game/Payoffs.h"
#include "core/BetIds.h"

// The entry whose unit the bet pays at under `point`: the line bets take
// that of their point's family (none for a total that is not a point).
constexpr int UnitEntryAt(int bet, int point) {
    if (bet < bets::kPassLine || bet > bets::kDontPassOdds || bet == bets::kCome) return bet;
    if (point == 0) return bet == bets::kPassLine ? bets::kCome : bet == bets::kDontPass ? bets::kDontCome : bet;
    constexpr int kFamilies[5] = {bets::kComePoints.first, bets::kComeOdds.first, 0, bets::kDontComePoints.first,
                                  bets::kDontComeOdds.first};  // Come, Come Odds, -, Don't Come, Don't Come Odds
    const int place = PointIndex(point);
    return place < 0 ? 0 : kFamilies[bet - bets::kPassLine] + place;
}
// The entry whose unit the bet pays at now.
inline int UnitEntry(int bet) { return UnitEntryAt(bet, g.dice.Point); }

// The adjustment itself, for a bet that stays on at an amount not paying
// whole units.
void AdjustToWholePayoffs(int seat, int bet, Money amount);

// The common cases of the adjustment, answered inline: false when the bet
// at total (its amount plus the change) comes off, leaving everything as it
// is, or pays whole units already, with AdjustUp and AdjustDown set to the
// change; true when AdjustToWholePayoffs must work it out.
inline bool NeedsWholePayoffs(int bet, Money total, Money change) {
    auto& b = g.bets;
    if (total.Raw() <= 0) return false;  // the bet is coming off
    const Money unit = b.Payoffs[size_t(UnitEntry(bet))].Unit;
    b.AdjustUp = b.AdjustDown = change;
    return unit.Raw() > 0 && !IsWholeMultiple(total, unit);
}
// NeedsWholePayoffs for a bet at total above nothing, writing nothing.
inline bool PaysWholeUnits(int bet, Money total) {
    const Money unit = g.bets.Payoffs[size_t(UnitEntry(bet))].Unit;
    return unit.Raw() <= 0 || IsWholeMultiple(total, unit);
}

// Adjusts BetChange for the seat's bet and adds notes to MsgText (none in
// Hyper-Drive). Reads BetMinimum and BetMaximum as the gate set them. The
// common cases (a bet coming off, an amount paying whole units already) are
// answered inline, in the gate's own steps. Returns whether AdjustUp and
// AdjustDown were written (not for a bet coming off).
inline bool AutoAdjustBetForOddsPayoff(int seat, int bet) {
    const Money amount = std::as_const(g.bets.BetAmount)[size_t(BS(bet, seat))];
    const Money c = g.bets.BetChange;
    if ((amount + c).Raw() <= 0) return false;
    if (NeedsWholePayoffs(bet, amount + c, c)) AdjustToWholePayoffs(seat, bet, amount);
    return true;
}
