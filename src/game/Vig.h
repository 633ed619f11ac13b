// The commission on Buy bets (a share of the bet) and Lay bets (a share of
// what the lay would win), in whole smallest checks and never less than one.
#pragma once
#include <cstddef>

#include "core/Types.h"
#include "core/BetIds.h"

inline constexpr bool IsLayBet(int bet) { return bets::kLayBets.Has(bet); }
inline constexpr bool IsBuyBet(int bet) { return bets::kBuyBets.Has(bet); }

// Elements of LayVigUpFront (the Lay bets) and BuyVigUpFront (the Buy bets).
inline size_t LayVigIndex(int bet, int seat) { return size_t((bet - bets::kLayBets.first) * kSeats + seat); }
inline size_t BuyVigIndex(int bet, int seat) { return size_t((bet - bets::kBuyBets.first) * kSeats + seat); }

void ComputeBuyVig(int bet, Money amount);  // sets LastBuyVig
void ComputeLayVig(int bet, Money amount);  // sets LastLayVig
