// The commission on Buy bets (a share of the bet) and Lay bets (a share of
// what the lay would win), in whole smallest checks and never less than one.
#pragma once
#include <cstddef>

#include "core/Types.h"
#include "core/BetIds.h"

inline constexpr bool IsLayBet(int bet) { return bets::kLayBets.Has(bet); }
inline constexpr bool IsBuyBet(int bet) { return bets::kBuyBets.Has(bet); }

// Elements of LayVigUpFront (Lay bets 1..6) and BuyVigUpFront (Buy bets 37..42).
inline size_t LayVigIndex(int bet, int seat) { return size_t((bet - 1) * kSeats + seat); }
inline size_t BuyVigIndex(int bet, int seat) { return size_t((bet - 37) * kSeats + seat); }

void ComputeBuyVig(int bet, Money amount);  // sets LastBuyVig
void ComputeLayVig(int bet, Money amount);  // sets LastLayVig
