// How much a seat may have on a bet: the table maximum, lays limited by
// their win, odds by a multiple of the flat bet, propositions by their
// payoff, and the Fire bet's own maximum.
#pragma once
#include <array>
#include <cstdint>
#include <utility>

#include "core/BetIds.h"
#include "core/Types.h"
#include "game/Payoffs.h"
#include "state/Globals.h"

// The largest amount allowed on the seat's bet, in whole smallest checks;
// also left in BetMaximum.
Money MaxBetAllowed(int seat, int bet);
// The odds maximum over `flat` for the payoff ratio q / r of the side worked
// on; sets OddsMultiple and BetMaximum.
void MaxOddsAllowed(int bet, Money flat, Money q, Money r);

// What MaxBetAllowed of the seat's bet reads and writes besides the table's
// settings, the point and BetMaximum: the element of the flat bet under an
// odds bet (-1 for other bets), whether it sets OddsMultiple (an odds bet
// with a payoff), the point place whose multiple it takes (-1 for none) and
// whether it takes the last one set instead (the line odds without a point).
// MaxBetAllowed reads through it, so the two cannot part.
struct MaxBetReads {
    int flatAt = -1, place = -1;
    bool setsMultiple = false, readsMultiple = false;
};

namespace bet_limits_detail {
// The element of the flat bet under an odds bet (seat 0's; -1 for others).
constexpr std::array<int16_t, kLastBet + 1> FlatElements() {
    using namespace bets;
    std::array<int16_t, kLastBet + 1> at{};
    for (int bet = 0; bet <= kLastBet; ++bet) {
        at[size_t(bet)] = -1;
        if (kDontComeOdds.Has(bet)) at[size_t(bet)] = int16_t(BS(bet - kToDontComeOdds, 0));
        else if (kComeOdds.Has(bet)) at[size_t(bet)] = int16_t(BS(bet - kToComeOdds, 0));
        else if (bet == kPassLineOdds) at[size_t(bet)] = int16_t(BS(kPassLine, 0));
        else if (bet == kDontPassOdds) at[size_t(bet)] = int16_t(BS(kDontPass, 0));
    }
    return at;
}
inline constexpr std::array<int16_t, kLastBet + 1> kFlatElements = FlatElements();
// Whether an odds bet's maximum is worked on what its odds would win (the
// don't side, whose ratio q / r is the entry's base over its amount).
constexpr bool Lays(int bet) { return bets::kDontComeOdds.Has(bet) || bet == bets::kDontPassOdds; }
}  // namespace bet_limits_detail

// The point place (0..5) whose odds multiple the bet takes: the Come and
// Don't Come odds their own number's, every other bet the point's (-1
// without a point).
constexpr int OddsPlaceAt(int bet, int point) {  // bet 0..kLastBet
    using namespace bets;
    if (kDontComeOdds.Has(bet)) return bet - kDontComeOdds.first;
    if (kComeOdds.Has(bet)) return bet - kComeOdds.first;
    return PointIndex(point);
}
inline int OddsPlaceOf(int bet) { return OddsPlaceAt(bet, g.dice.Point); }

inline MaxBetReads MaxBetReadsOf(int seat, int bet) {
    using namespace bet_limits_detail;
    MaxBetReads reads;
    if (bet < 0 || bet > kLastBet || kFlatElements[size_t(bet)] < 0) return reads;
    const PayoffEntry& e = std::as_const(g.bets).Payoffs[size_t(bet)];
    reads.flatAt = kFlatElements[size_t(bet)] + seat;
    // An odds bet without a payoff (a divisor of 0 or less) takes the table maximum instead.
    reads.setsMultiple = (Lays(bet) ? e.Amount : e.Base).Raw() > 0;
    if (!reads.setsMultiple) return reads;
    reads.place = OddsPlaceOf(bet);
    reads.readsMultiple = reads.place < 0;
    return reads;
}
