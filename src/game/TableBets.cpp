#include "game/TableBets.h"

#include <utility>

#include "state/Globals.h"
#include "core/Resources.h"
#include "core/Messages.h"
#include "core/MessageStyle.h"
#include "core/Numeric.h"
#include "core/Ports.h"
#include "game/BetGate.h"
#include "game/BetLimits.h"
#include "core/TextHelpers.h"
#include "core/BetIds.h"
#include "game/Rng.h"
#include "table/ChipStacks.h"

namespace {

constexpr int64_t kRefusalStyle = 0x10201;

// Read through the const table, so that the row is not marked as written.
Money AmountOf(int seat, int bet) { return std::as_const(g.bets.BetAmount)[size_t(BS(bet, seat))]; }
bool HyperDrive() { return g.autoplay.HyperDriveActive != 0; }

// Runs `work` with every notice switched off, then puts the switches back.
template <class F> void Silently(F work) {
    const int32_t saved = g.core.NoticeFlags;
    g.core.NoticeFlags = 0;
    work();
    g.core.NoticeFlags = saved;
}

void PlayChipSound() {
    const auto& d = g.dice;
    const int count = int(Val(d.CheckSounds.empty() ? std::string("0") : d.CheckSounds[0]));
    int pick = d.CheckSound;
    if (count < pick) pick = int(Rnd() * count) + 1;
    if (pick < 1 || size_t(pick) >= d.CheckSounds.size()) return;
    g.dice.SoundFilePath = ResourcePath(d.CheckSounds[size_t(pick)]);
    Sound().Stop();
    Sound().Play(g.dice.SoundFilePath, false);
}

// The stacks a change of this bet moves: a Lay bet shares its spot with the
// paired seat, Don't Pass with its odds.
void ArrangeAfterChange(int seat, int bet) {
    static constexpr int kLayPartner[kSeats] = {0, 4, 3, 2, 1, 8, 7, 6, 5};
    if (bets::kLayBets.Has(bet)) {
        if (seat < 1 || seat > 8) return;
        ArrangeBetChecks(seat, bet);
        ArrangeBetChecks(kLayPartner[seat], bet);
    } else if (bet == bets::kDontPass || bet == bets::kDontPassOdds) {
        ArrangeBetChecks(seat, bets::kDontPass);
        ArrangeBetChecks(seat, bets::kDontPassOdds);
    } else {
        ArrangeBetChecks(seat, bet);
    }
}

// The odds bet that follows a flat bet, and whether the seat keeps it full.
struct OddsFollow { int odds; bool full; };
OddsFollow OddsOf(int seat, int bet) {
    const auto& a = g.autoplay;
    const bool pointOn = g.dice.Point != 0;
    if (bet == bets::kPassLine && pointOn) return {bets::kPassLineOdds, a.AutoTakeFullOdds[size_t(seat)] != 0};
    if (bet == bets::kDontPass && pointOn) return {bets::kDontPassOdds, a.AutoLayFullOdds[size_t(seat)] != 0};
    if (bets::kComePoints.Has(bet)) return {bet + bets::kToComeOdds, a.AutoTakeFullOdds[size_t(seat)] != 0};
    if (bets::kDontComePoints.Has(bet)) return {bet + bets::kToDontComeOdds, a.AutoLayFullOdds[size_t(seat)] != 0};
    return {0, false};
}

void FullOdds(int seat, int lineBet, int lineOdds, int firstOdds) {
    if (AmountOf(seat, lineBet).Raw() > 0 && g.dice.Point != 0) {
        if (lineBet == bets::kDontPass && !HyperDrive()) ArrangeBetChecks(seat, bets::kDontPass);
        SetBetToMax(seat, lineOdds);
    }
    for (int bet = firstOdds; bet < firstOdds + 6; ++bet)
        if (AmountOf(seat, bet - 6).Raw() > 0) SetBetToMax(seat, bet);
}

}  // namespace

void PlaceBetAt(int seat, int bet, int x, int y) {
    auto& b = g.bets;
    auto& t = g.table;
    const Money requested = g.core.MsgInputValue;
    PlaceBet(seat, bet);

    if (!HyperDrive()) {
        const bool script = g.autobet.AutoBetRunning != 0;
        if (b.BetChange.Raw() != 0 && !g.dice.DisableAllSound && g.dice.CheckSound > 0 && !script) PlayChipSound();
        const bool plainDrop = requested.Raw() >= 0 && b.BetChange == requested && bet <= 94 &&
                               b.SelectedCheck <= 5 && t.DraggedBetAmount.Raw() <= 0;
        if (t.EnterBetVisible || script || (bet >= bets::kLayBets.first && bet <= bets::kBuyBets.last) || !plainDrop)
            t.ArrangeChipsOnce = kOn;
        if (t.AutoArrangeChips || t.ArrangeChipsOnce) {
            ArrangeAfterChange(seat, bet);
        } else if (b.BetChange.Raw() > 0) {
            // The checks lie where they were dropped.
            AddLooseChip(seat, bet, x, y);
            // The new check and the markers show with the next composition.
            if (!t.DisplayBetAmounts) Screens().RefreshLayout();
        }
        g.files.GameModified = kOn;
    }

    if (const OddsFollow f = OddsOf(seat, bet); f.odds != 0) {
        MaxBetAllowed(seat, f.odds);
        if (f.full || AmountOf(seat, f.odds) > b.BetMaximum) SetBetToMax(seat, f.odds);
    }
    t.LayoutClickMode = 0;
}

void CommitTypedBet() {
    auto& b = g.bets;
    auto& t = g.table;
    const int seat = g.players.Bettor;
    const int bet = t.EnterBetTag;
    if (bet < 1 || bet >= kBets || seat < 1 || seat >= kSeats) return;
    const size_t at = size_t(BS(bet, seat));
    // A refused text leaves the bet as it stands and, as a refusal of the
    // gate does, its message in MsgText: the command that committed it does
    // nothing more, and the box keeps the text to be typed again.
    if (!AmountTextAccepted(t.EnterBetText)) {
        g.core.MsgText = AmountRefusalText(t.EnterBetText);
        return;
    }
    const Money typed = CurrencyConversionFunction(t.EnterBetText);
    if (typed == b.BetAmount[at]) return;

    // The typed amount is the bet's new total, checked from nothing; a
    // request the gate turns down leaves the old bet standing.
    const Money oldAmount = b.BetAmount[at];
    const Money oldTotal = b.TotalBetsUp[size_t(seat)];
    const int32_t oldState = b.BetWorkingState[at];
    if (bet <= kLastBet) b.TotalBetsUp[size_t(seat)] -= oldAmount;
    b.BetAmount[at] = Money();
    g.core.MsgInputValue = typed;
    PlaceBetAt(seat, bet, t.EnterBetLeft, t.EnterBetTop);
    if (typed.Raw() != 0 && b.BetChange.Raw() == 0 && b.BetAmount[at].Raw() == 0) {
        b.BetAmount[at] = oldAmount;
        b.TotalBetsUp[size_t(seat)] = oldTotal;
        b.BetWorkingState[at] = oldState;
        if (!HyperDrive()) ArrangeAfterChange(seat, bet);
    }
    t.EnterBetText = PlainMoney(b.BetAmount[at]);
    Screens().RefreshLayout();
}

void RemoveBet(int seat, int bet) {
    const Money amount = AmountOf(seat, bet);
    if (amount.Raw() == 0) return;
    g.core.MsgInputValue = -amount;
    const size_t at = size_t(BS(bet, seat));
    PlaceBetAt(seat, bet, g.table.ChipSpotX[at], g.table.ChipSpotY[at]);
}

void SetBetToMax(int seat, int bet) {
    Silently([&] {
        // Taking an empty bet down is its re-check.
        if (const Money amount = AmountOf(seat, bet); amount.Raw() == 0) {
            RecheckAndRaise(seat, bet, 9999999);
        } else {
            g.core.MsgInputValue = -amount;
            PlaceBet(seat, bet);
            g.core.MsgInputValue = 9999999;
            PlaceBet(seat, bet);
        }
        if (!HyperDrive()) ArrangeBetChecks(seat, bet);
    });
}

void LayFullOdds(int seat) { FullOdds(seat, bets::kDontPass, bets::kDontPassOdds, bets::kDontComeOdds.first); }

void TakeFullOdds(int seat) { FullOdds(seat, bets::kPassLine, bets::kPassLineOdds, bets::kComeOdds.first); }

void RecheckPlayerBets(int seat) {
    Silently([&] {
        for (int bet = 1; bet <= kLastBet; ++bet) {
            if (AmountOf(seat, bet).Raw() <= 0) continue;
            g.core.MsgInputValue = 0;
            PlaceBet(seat, bet);
            if (!HyperDrive() && g.bets.BetChange.Raw() != 0) ArrangeBetChecks(seat, bet);
        }
    });
}

void BuyPlaceBet(int seat, int bet) {
    auto& b = g.bets;
    if (!bets::kPlaceBets.Has(bet)) {
        if (NoticeAllowed(kRefusalStyle))
            ShowMessage("You may only buy Place bets.", "Action not allowed", kRefusalStyle, 225);
        return;
    }
    const Money amount = AmountOf(seat, bet);
    if (amount.Raw() == 0) return;
    const int buy = bet + bets::kToBuy;
    const int32_t state = b.BetWorkingState[size_t(BS(bet, seat))];
    if (state == 2 || state == -1) b.BetWorkingState[size_t(BS(buy, seat))] = state;
    RemoveBet(seat, bet);
    if (g.table.EnterBetTag == bet) g.table.EnterBetTag = buy;
    g.core.MsgInputValue = amount;
    const size_t at = size_t(BS(buy, seat));
    PlaceBetAt(seat, buy, g.table.ChipSpotX[at], g.table.ChipSpotY[at]);
    g.files.GameModified = kOn;
}
