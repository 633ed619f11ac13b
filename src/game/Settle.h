// Resolving a decided bet: the payoff, the statistics, the events log, the
// bankroll and the streak, then the settlement of its spot by the settle
// dialog or the seat's automatic handling. Also the return of a bet that
// was not working and the move of a come bet to its number.
#pragma once

#include "core/Types.h"

// The seat settled at a table position 1..8: seats 1, 8, 2, 7, 3, 6, 4, 5.
// Any other value is taken as the seat itself.
namespace settle_detail {
inline constexpr int kSettlingOrder[9] = {0, 1, 8, 2, 7, 3, 6, 4, 5};
}
inline int SettlingSeat(int position) {
    return position >= 1 && position <= 8 ? settle_detail::kSettlingOrder[position] : position;
}

// Decides `bet` for the seat at `position`: outcome above 0 wins, 0 or
// below loses; +2 and -2 mark the second part of a bet decided with its
// flat bet (odds, the point stage of 7 Point 7).
void ResolveBet(int position, int outcome, int bet);
// The settlement of BetInSettlement after the money has moved.
void SettleWonBet(int seat);
void SettleLostBet(int seat);
void SettleReturnedBet(int seat);

// Carries a Come (45) or Don't Come (48) bet to the number just rolled.
void MoveBet(int seat, int fromBet, int toBet);

// The vig kept on a seat's Lay (1..6) or Buy (37..42) bet; nullptr for any
// other bet.
Money* VigUpFront(int seat, int bet);
