/*
 * Works out the exact, unrounded payoffs that a single entry lookup cannot settle: buys and lays
 * with their vig, and winning propositions whose entry depends on the dice or on a count.
 * PayByRule picks the path from the bet's rule. Paying also overwrites Payoffs entry 0, the
 * working entry, so it is left describing the last payment made.
 */
#include "game/Payout.h"

#include <array>
#include <cstdint>

#include "core/BetIds.h"
#include "state/Globals.h"
#include "game/Payoffs.h"
#include "game/Vig.h"

using payout_detail::PayOwn;
using payout_detail::PayRule;
using payout_detail::PayThrough;
using payout_detail::kPayRules;
using namespace bets;

namespace {

// C and E, Horn and World: one of `parts` equal parts wins at `winner`'s
// entry and the others lose.
Money PaySplit(int parts, int winner, Money amount) {
    const Money part = amount / parts;
    // A Horn of 4 on an 11 at 15 to 1 has parts of 1: one wins 15, the other three cost 3, and the
    // result is 12.
    return PayThrough(g.bets.Payoffs[size_t(winner)], part) - Money::MulDiv(amount, parts - 1, parts);
}

int HornWinner(int total, bool world) {
    switch (total) {
        case 2: return kTwo;
        case 3: return kThree;
        case 7: return world ? kSeven : kTwelve;
        case 11: return kEleven;
        default: return kTwelve;
    }
}

int MidwayEntry() {
    const auto& d = g.dice;
    switch (d.DiceTotal) {
        // A total of 6 with a 3 on one die must be 3-3, so one die tells hard from easy; an 8 with
        // a 4 works alike.
        case 6: return d.Die1 == 3 ? 1 : 2;
        case 7: return 3;
        case 8: return d.Die1 == 4 ? 5 : 4;
        default: return 0;
    }
}

// The win of a proposition paid through an entry the dice select, or
// through a part of a split proposition; through the bet's own entry where
// none of those applies.
Money PayWinOnSituation(int bet, int outcome, Money amount) {
    const auto& b = g.bets;
    const auto& d = g.dice;
    switch (bet) {
        case kCAndE: return PaySplit(2, d.DiceTotal == 11 ? kEleven : kCraps, amount);
        case kHorn: return PaySplit(4, HornWinner(d.DiceTotal, false), amount);
        case kWorld: return PaySplit(5, HornWinner(d.DiceTotal, true), amount);
        case kSevenPoint7:
            // Only wins get here, so the outcome is at least 1 and this bound keeps the index at 1
            // or 2.
            if (outcome <= 2) return PayThrough(b.SevenPoint7Payoffs[size_t(outcome)], amount);
            break;
        case kMidway:
            if (const int m = MidwayEntry(); m != 0) return PayThrough(b.MidwayPayoffs[size_t(m)], amount);
            break;
        case kFire:
            // The default entries for 0 to 3 points are -1 to 1, so such a win still takes the
            // bet; 4 points pay 24 to 1.
            if (d.FirePointCount >= 0 && d.FirePointCount <= 6)
                return PayThrough(b.FirePayoffs[size_t(d.FirePointCount)], amount);
            break;
        default: break;
    }
    return PayThrough(b.Payoffs[size_t(bet)], amount);
}

}  // namespace

Money payout_detail::PayByRule(int seat, int bet, int outcome, Money amount) {
    const auto& b = g.bets;
    switch (kPayRules[size_t(bet)]) {
        case PayRule::Own: break;
        case PayRule::Lay: {
            const Money exact = PayOwn(b.Payoffs[size_t(bet)], outcome, amount);
            // A win always bears the vig, a loss only when it is charged on all bets. A lay of 40
            // at 1 to 2 with a vig of 1 gives 19 on a win, and -41 or -40 on a loss.
            return exact.Raw() > 0 || b.LayVigAllBets ? exact - b.LayVigUpFront[LayVigIndex(bet, seat)] : exact;
        }
        case PayRule::Buy: {
            const Money exact = PayOwn(b.Payoffs[size_t(bet)], outcome, amount);
            return exact.Raw() > 0 || b.BuyVigAllBets ? exact - b.BuyVigUpFront[BuyVigIndex(bet, seat)] : exact;
        }
        case PayRule::Field:
        case PayRule::Line: return payout_detail::PayByEntry(bet, outcome, amount);
        case PayRule::OnWin:
            if (outcome > 0) return PayWinOnSituation(bet, outcome, amount);
            break;
    }
    // Own bets and losing propositions end up here.
    return PayOwn(b.Payoffs[size_t(bet)], outcome, amount);
}
