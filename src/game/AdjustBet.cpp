/*
 * Replaces the requested BetChange with one that brings the bet to a whole multiple of its payoff
 * unit. SetSteps finds the changes to the multiples just below and above the requested total,
 * ChooseUp picks one by the seat's bias and the contract rules, and AdjustToWholePayoffs then
 * holds the pick to BetMinimum and BetMaximum, which the caller must have set. Explanations gather
 * in MsgText, except in Hyper-Drive.
 */
#include "game/AdjustBet.h"

#include <algorithm>
#include <utility>

#include "state/Globals.h"
#include "core/TextHelpers.h"
#include "core/BetIds.h"
#include "game/Payoffs.h"

namespace {

enum Bias { kNearest = 0, kIncrease = 1, kDecrease = 2 };

void AddNote(const std::string& note) {
    if (g.autoplay.HyperDriveActive) return;
    std::string& text = g.core.MsgText;
    if (!text.empty()) text += "\r\r";
    text += note;
}

void ClearNotes() {
    if (!g.autoplay.HyperDriveActive) g.core.MsgText.clear();
}

bool IsOddsBet(int bet) {
    return bets::kDontComeOdds.Has(bet) || bets::kComeOdds.Has(bet) || bet == bets::kPassLineOdds ||
           bet == bets::kDontPassOdds;
}

int BiasOf(int seat, int bet) {
    const auto& a = g.autoplay;
    const size_t s = size_t(seat);
    if (bets::kLayBets.Has(bet)) return a.LayBias[s];
    if (bets::kPlaceBets.Has(bet)) return a.PlaceBias[s];
    if (bets::kComeOdds.Has(bet) || bet == bets::kPassLineOdds) return a.DoBias[s];
    if (bets::kDontComeOdds.Has(bet) || bet == bets::kDontPassOdds) return a.DontBias[s];
    return kNearest;
}

// Sets AdjustUp and AdjustDown for the amount B + c on unit u.
void SetSteps(Money amount, Money change, Money unit) {
    // Both steps are changes from the present amount, not from the requested total. For 10 plus 3
    // on a unit of 5, the total 13 holds two units, so AdjustUp is 5 and AdjustDown is 0.
    const int64_t whole = WholeTimes(amount + change, unit);
    g.bets.AdjustUp = unit * (whole + 1) - amount;
    g.bets.AdjustDown = unit * whole - amount;
}

// True to go up, false to go down.
bool ChooseUp(int seat, int bet, Money amount, Money c) {
    const Money up = g.bets.AdjustUp, down = g.bets.AdjustDown;
    switch (BiasOf(seat, bet)) {
        case kIncrease: return c.Raw() >= 0;
        case kDecrease:
            // A raise takes the lower step unless that adds nothing, as with 10 plus 3 on a unit
            // of 5, where it goes up to 15.
            if (c.Raw() > 0) return down.Raw() <= 0;
            if (c.Raw() < 0) return up.Raw() != 0;
            return false;
        default: break;
    }
    // A contract bet keeps at least (Pass, Come) or at most (Don't) what is established.
    const Money established = std::as_const(g.bets.EstablishedBets)[size_t(BS(bet, seat))];
    if ((bet == bets::kPassLine || bets::kComePoints.Has(bet)) && amount + down < established) return true;
    if ((bet == bets::kDontPass || bets::kDontComePoints.Has(bet)) && established.Raw() != 0 &&
        amount + up > established)
        return false;
    // Next preferred is a total that is itself a multiple of the change, the upper one first: 10
    // plus 3 on a unit of 5 goes to 15.
    if (c.Raw() != 0) {
        if (up.Raw() != 0 && IsWholeMultiple(amount + up, c)) return true;
        if (down.Raw() != 0 && IsWholeMultiple(amount + down, c)) return false;
    }
    if (c.Raw() > 0 && down.Raw() <= 0) return true;
    if (c.Raw() < 0 && up.Raw() >= 0) return false;
    // The step nearer the request wins, a tie going up. For 10 plus 7 on a unit of 5 the steps are
    // 10 and 5, so the bet goes to 15.
    return (up - c).Abs() <= (down - c).Abs();
}

}  // namespace

void AdjustToWholePayoffs(int seat, int bet, Money amount) {
    auto& b = g.bets;
    const Money c = b.BetChange;
    const auto& den = b.Denominations;
    int mode = g.autoplay.AutoAdjustBetAmounts[size_t(seat)];

    // Runs at most twice: only mode 2 repeats, and it drops to mode 1 first. The unit is read
    // afresh, which discards the larger one.
    for (;;) {
        Money unit = b.Payoffs[size_t(UnitEntry(bet))].Unit;
        if (IsOddsBet(bet) && amount + c == b.BetMaximum) mode = 1;
        b.AdjustUp = b.AdjustDown = c;
        if (unit.Raw() <= 0 || IsWholeMultiple(amount + c, unit)) return;
        SetSteps(amount, c, unit);

        if (mode == 2) {
            for (int i = 5; i >= 2; --i) {
                // Scales the unit to a larger check: if den[1] were 1 and this one 25, a unit of 6
                // would become 150. A change of 150 would then fit, but 100 would not, and the
                // next smaller check is tried.
                const Money bigger = Money::MulDiv(unit, den[size_t(i)], den[1]);
                if (bigger.Raw() <= 0) continue;
                const bool fits = c.Raw() != 0 ? IsWholeMultiple(c, den[size_t(i)]) && c.Abs() >= bigger
                                               : amount >= bigger;
                if (fits) {
                    unit = bigger;
                    SetSteps(amount, c, unit);
                    break;
                }
            }
        }

        const bool up = ChooseUp(seat, bet, amount, c);
        Money change = up ? b.AdjustUp.get() : b.AdjustDown.get();
        const bool tooHigh = amount + b.AdjustUp > b.BetMaximum;
        const bool tooLow = amount + b.AdjustDown < b.BetMinimum;

        // No multiple next to the request lies within the limits: a cut takes the bet down, and a
        // raise or re-check ends at the maximum once the larger unit has been given up.
        if (tooHigh && tooLow) {
            if (c.Raw() < 0) {
                change = -amount;
                ClearNotes();
            } else if (mode == 2) {
                mode = 1;
                continue;
            } else {
                change = std::max(b.BetMaximum - amount, Money());
                AddNote("Unable to auto-adjust bet for proper odds payoff.");
            }
        } else {
            if (tooLow && !up) change = c.Raw() > 0 && !tooHigh ? b.AdjustUp.get() : -amount;
            if (amount + change > b.BetMaximum) change = b.AdjustDown;
            if (amount + change < b.BetMinimum && change != -amount) change = b.AdjustUp;
            // A table minimum above the bet's maximum must not lift the bet over it.
            if (amount + change > b.BetMaximum) change = std::max(b.BetMaximum - amount, std::min(c, Money()));
            // The wording matters here: a limit note already in MsgText is recognised by this
            // word, so changing that text changes which notes are added.
            if (g.core.MsgText.find("Maximum") != std::string::npos || tooHigh)
                AddNote("Maximum bet for proper odds payoff is: $" + FormatNumberWithCommas(amount + change));
            if (g.core.MsgText.find("Minimum") != std::string::npos || (c.Raw() < 0 && change.Raw() == 0)) {
                if (change == -amount) ClearNotes();
                else AddNote("Minimum bet for proper odds payoff is: $" + FormatNumberWithCommas(amount + change));
            }
        }
        b.BetChange = change;
        return;
    }
}

