#include "game/Payout.h"

#include <array>
#include <cstdint>

#include "core/Globals.h"
#include "game/Payoffs.h"
#include "game/Vig.h"

using payout_detail::PayRule;
using payout_detail::PayThrough;
using payout_detail::kPayRules;

namespace {

// Combination number of (smaller die, larger die), dice 1..6.
constexpr auto kFieldCombinations = [] {
    std::array<std::array<int, 7>, 7> t{};
    int n = 0;
    for (int total = 2; total <= 12; ++total)
        for (int lo = 1; lo <= 6; ++lo) {
            const int hi = total - lo;
            if (hi >= lo && hi <= 6) t[size_t(lo)][size_t(hi)] = ++n;
        }
    return t;
}();

// C and E, Horn and World: one of `parts` equal parts wins at `winner`'s
// entry and the others lose.
Money PaySplit(int parts, int winner, Money amount) {
    const Money part = amount / parts;
    return PayThrough(g.bets.Payoffs[size_t(winner)], part) - Money::MulDiv(amount, parts - 1, parts);
}

int HornWinner(int total, bool world) {
    switch (total) {
        case 2: return 56;
        case 3: return 57;
        case 7: return world ? 58 : 60;
        case 11: return 59;
        default: return 60;
    }
}

int MidwayEntry() {
    const auto& d = g.dice;
    switch (d.DiceTotal) {
        case 6: return d.Die1 == 3 ? 1 : 2;
        case 7: return 3;
        case 8: return d.Die1 == 4 ? 5 : 4;
        default: return 0;
    }
}

}  // namespace

int FieldCombination(int die1, int die2) {
    if (die1 < 1 || die1 > 6 || die2 < 1 || die2 > 6) return 0;
    return die1 <= die2 ? kFieldCombinations[size_t(die1)][size_t(die2)]
                        : kFieldCombinations[size_t(die2)][size_t(die1)];
}

namespace {

// The win of a bet paid through an entry the point or the dice select, or
// through a part of a split proposition; `exact` is the payoff through the
// bet's own entry.
[[gnu::noinline]] Money PayWinOnSituation(int bet, int outcome, Money amount, Money exact) {
    const auto& b = g.bets;
    const auto& d = g.dice;
    const int point = d.PointBeforeRoll;
    int through = 0;
    switch (bet) {
        case 43: through = point == 0 ? 45 : ComeEntry(point); break;
        case 44: through = ComeOddsEntry(point); break;
        case 46: through = point == 0 ? 48 : DontComeEntry(point); break;
        case 47: through = DontComeOddsEntry(point); break;
        case 62: return PaySplit(2, d.DiceTotal == 11 ? 59 : 61, amount);
        case 63: return PaySplit(4, HornWinner(d.DiceTotal, false), amount);
        case 64: return PaySplit(5, HornWinner(d.DiceTotal, true), amount);
        case 89:
            if (outcome <= 2) return PayThrough(b.SevenPoint7Payoffs[size_t(outcome)], amount);
            break;
        case 90:
            if (const int m = MidwayEntry(); m != 0) return PayThrough(b.MidwayPayoffs[size_t(m)], amount);
            break;
        case 91:
            if (d.FirePointCount >= 0 && d.FirePointCount <= 6)
                return PayThrough(b.FirePayoffs[size_t(d.FirePointCount)], amount);
            break;
        default: break;
    }
    return through != 0 ? PayThrough(b.Payoffs[size_t(through)], amount) : exact;
}

}  // namespace

Money payout_detail::PayByRule(int seat, int bet, int outcome, Money amount, Money exact) {
    const auto& b = g.bets;
    switch (kPayRules[size_t(bet)]) {
        case PayRule::Own: break;
        case PayRule::Lay:
            if (exact.Raw() > 0 || b.LayVigAllBets) exact -= b.LayVigUpFront[LayVigIndex(bet, seat)];
            break;
        case PayRule::Buy:
            if (exact.Raw() > 0 || b.BuyVigAllBets) exact -= b.BuyVigUpFront[BuyVigIndex(bet, seat)];
            break;
        case PayRule::Field:
            if (const int c = FieldCombination(g.dice.Die1, g.dice.Die2); c != 0)
                exact = PayThrough(b.FieldPayoffs[size_t(c)], amount);
            break;
        case PayRule::OnWin:
            if (outcome > 0) exact = PayWinOnSituation(bet, outcome, amount, exact);
            break;
    }
    return exact;
}
