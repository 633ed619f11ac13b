/*
 * Works out the commission on one bet and leaves it in LastBuyVig or LastLayVig. Each is zeroed
 * first, so a zero percentage or another kind of bet leaves no earlier figure behind.
 */
#include "game/Vig.h"

#include "state/Globals.h"
#include "game/Payoffs.h"

namespace {

// Rounds to smallest checks: 0 normally (an exact half down), 1 down, 2 up;
// then at least one check on a bet that holds money.
Money RoundVig(Money v, int rounding, Money amount) {
    const Money check = SmallestCheck();
    if (check.Raw() <= 0) return v;
    const int64_t whole = WholeTimes(v, check);
    const Money rest = v - check * whole;
    int64_t checks = whole;
    // With a check of 1, 2.5 becomes 3 under rounding 2 but 2 under 0 or 1; 2.6 becomes 3 under 0.
    if (rounding == 2) checks += rest.Raw() != 0 ? 1 : 0;
    else if (rounding != 1) checks += rest.Raw() * 2 > check.Raw() ? 1 : 0;
    Money rounded = check * checks;
    if (rounded < check && amount.Raw() > 0) rounded = check;
    return rounded;
}

}  // namespace

void ComputeBuyVig(int bet, Money amount) {
    auto& b = g.bets;
    b.LastBuyVig = Money();
    if (b.BuyVigPct.Raw() == 0 || !IsBuyBet(bet)) return;
    b.LastBuyVig = RoundVig(amount * b.BuyVigPct, b.RoundBuyVig, amount);
}

void ComputeLayVig(int bet, Money amount) {
    auto& b = g.bets;
    b.LastLayVig = Money();
    if (b.LayVigPct.Raw() == 0 || !IsLayBet(bet)) return;
    const PayoffEntry& e = b.Payoffs[size_t(bet)];
    // The winnings come first: 40 laid at 1 to 2 wins 20, and a rate of 0.05 makes the commission
    // 1.
    const Money v = Money::MulDiv(amount, e.Amount, e.Base) * b.LayVigPct;
    if (v.Raw() < 0) return;
    b.LastLayVig = RoundVig(v, b.RoundLayVig, amount);
}
