// What a decided bet pays or takes: picks the payoff entry that applies
// (the bet's own, the line bet's point, a part of a split proposition, or
// the entry the dice select), takes the vig of buys and lays, and rounds
// down to whole smallest checks.
#pragma once
#include <array>
#include <cstdint>

#include "core/Globals.h"
#include "core/Types.h"
#include "game/Payoffs.h"

// Field dice combination 1..21 (by total, then the smaller die); 0 for dice
// that are not 1..6.
int FieldCombination(int die1, int die2);

namespace payout_detail {

// Pays `amount` through entry `e`: the entry becomes the working entry.
// Even money (amount equal to base) pays the bet itself, as the division
// would.
inline Money PayThrough(const PayoffEntry& e, Money amount) {
    PayoffEntry& work = g.bets.Payoffs[0];
    work.Amount = e.Amount;
    work.Form = e.Form;
    work.Base = e.Base;
    if (e.Amount == e.Base && e.Base.Raw() != 0) return amount;
    return Money::MulDiv(amount, e.Amount, e.Base);
}

// How a bet's payoff is found beyond its own entry, by bet number.
enum class PayRule : uint8_t { Own, Lay, Buy, Field, OnWin };
inline constexpr auto kPayRules = [] {
    std::array<PayRule, kBets> t{};
    for (int bet = 1; bet <= 6; ++bet) t[size_t(bet)] = PayRule::Lay;
    for (int bet = 37; bet <= 42; ++bet) t[size_t(bet)] = PayRule::Buy;
    t[49] = PayRule::Field;
    for (int bet : {43, 44, 46, 47, 62, 63, 64, 89, 90, 91}) t[size_t(bet)] = PayRule::OnWin;
    return t;
}();

// The payoff of a bet whose rule looks beyond its own entry: the vig of
// buys and lays, the dice combination of the Field, the entries a win of
// the line bets and the propositions is paid through. `exact` is the
// payoff through the bet's own entry.
Money PayByRule(int seat, int bet, int outcome, Money amount, Money exact);

}  // namespace payout_detail

// Outcome above 0 wins, 0 or below loses; for 7 Point 7 a win of 1 is a
// come-out seven and 2 a seven right after the point. Sets Payoffs entry 0,
// ExactPayoff and NetPayoff. Inline: every decided bet of every roll comes
// here.
[[gnu::always_inline]] inline void ComputePayoff(int seat, int bet, int outcome, Money amount) {
    auto& b = g.bets;
    const PayoffEntry& own = b.Payoffs[size_t(bet)];
    Money exact;
    if (outcome > 0) {
        exact = payout_detail::PayThrough(own, amount);
    } else {
        // A loss takes the bet: -1 for 1, which needs no division.
        PayoffEntry& work = b.Payoffs[0];
        work.Amount = -1;
        work.Form = own.Form;
        work.Base = 1;
        exact = -amount;
    }
    if (payout_detail::kPayRules[size_t(bet)] != payout_detail::PayRule::Own)
        exact = payout_detail::PayByRule(seat, bet, outcome, amount, exact);

    b.ExactPayoff = exact;
    const Money check = SmallestCheck();
    b.NetPayoff = check * WholeTimes(exact, check);
}
