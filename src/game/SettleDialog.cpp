/*
 * Drives the settlement of a decided bet as the player sees it. One of the FillXxxBetLines
 * functions writes the money rows, FillSettleModifiers writes the button captions and typed
 * amounts, and ArrangeSettleBetButtons then asks the port for a choice, saves the modifiers and
 * runs the matching handler. They share one dialog state and read the bet from g.bets, so
 * BetInSettlement, NetPayoff, ExactPayoff and Payoffs[0] must be set first. The remaining
 * functions cycle, caption and parse the modifier controls, and offer to stop automatic rolling.
 */
#include "game/SettleDialog.h"

#include <cmath>

#include "state/Globals.h"
#include "core/Numeric.h"
#include "core/Ports.h"
#include "core/TextHelpers.h"
#include "core/BetIds.h"
#include "game/HandlingChoices.h"
#include "game/Settle.h"

namespace {

// Answers without showing anything: the seat repeats its default choice, and the modifiers go back
// as they were filled in.
struct SilentSettle final : SettlePort {
    int Settle(SettleDialogState& dialog) override { return dialog.defaultChoice; }
};
SilentSettle silentSettle;
constinit PortSlot<SettlePort> settlePort{silentSettle};

// The state is built on the first call and every later call returns the same object, so whatever a
// showing leaves in it is still there for the next one.
SettleDialogState& Rest() {
    static SettleDialogState dialog = [] {
        SettleDialogState d;
        d.lines[0].visible = d.lines[1].visible = true;
        d.lines[1].last = true;
        return d;
    }();
    return dialog;
}

// The handling each button runs, after a win (or a returned bet) and after a loss.
using Handler = void (*)(int seat);
// Indexed by the choice the port returns, so the order must follow the Won captions in
// FillSettleModifiers. The numbers 5 and 6 are the modifier rows ArrangeSettleBetButtons stores
// just before the call.
constexpr Handler kWonButtons[kSettleButtons] = {TakeBetDown, ReportBetChange, PressOneUnit, PressDouble, ParlayBet,
                                                 [](int s) { ModifySameBet(s, 5); }, [](int s) { SetBetToAmount(s, 6); }};
// Same idea in the order of the Lost captions: the remainder comes at index 2 and pushes the two
// press choices to 3 and 4. The modifier rows here are 7 and 8.
constexpr Handler kLostButtons[kSettleButtons] = {TakeBetDown, ReportBetChange, BetRemainder, PressOneUnit, PressDouble,
                                                  [](int s) { ModifySameBet(s, 7); }, [](int s) { SetBetToAmount(s, 8); }};

std::string Dollars(Money v) { return "$" + FormatNumberWithCommas(v); }

// A second call for the same row replaces its text, amount and colour. FillWonBetLines and
// FillLostBetLines rely on this when they overwrite the plain rows with the vig version. The last
// flag isn't touched.
void SetLine(int row, const std::string& text, Money amount, bool redAmount = false) {
    SettleLine& line = SettleDialog().lines[size_t(row)];
    line.text = text;
    line.amount = Dollars(amount);
    line.amountColor = redAmount ? kSettleRedColor : kSettleLabelColor;
    line.visible = true;
}
void MarkLast(int row) { SettleDialog().lines[size_t(row)].last = true; }

// "Payoff at 7 to 6:" / "Loss at -1 to 1:" from the entry that applied.
std::string PayoffLine(const char* lead) {
    const PayoffEntry& e = g.bets.Payoffs[0];
    // The "for" form counts the stake as part of what comes back, so 7 to 1 reads as "8 for 1".
    const bool to = e.Form != 0;
    return std::string(lead) + PlainMoney(to ? e.Amount : e.Amount + e.Base) + (to ? " to " : " for ") + PlainMoney(e.Base) + ":";
}

std::string BetLabel(int bet) { return g.bets.BetName[size_t(bet)] + " bet:"; }

bool IsBuyOrLay(int bet) { return bets::kLayBets.Has(bet) || bets::kBuyBets.Has(bet); }

// Only meaningful for a Buy or Lay bet: anything above the last Lay id is taken as a Buy. The rate
// is a fraction shown as a negative percentage, so 0.05 gives -5.
std::string VigLabel(int bet) {
    const Money pct = bet <= bets::kLayBets.last ? g.bets.LayVigPct : g.bets.BuyVigPct;
    return PlainMoney(pct * -100) + "% vig:";
}

// The start of a settle showing: the seat's caption and help topic.
void Begin(int seat, const std::string& suffix, int help) {
    SettleDialogState& d = SettleDialog();
    d.caption = g.players.PlayerNames[size_t(seat)] + suffix;
    d.helpContext = help;
}

void ShowModifierRow(int seat, int row, int slot) {
    SettleDialogState& d = SettleDialog();
    const size_t m = ModifierIndex(seat, row);
    d.amountText[size_t(slot)] = PlainMoney(g.autoplay.HandleModifierAmount[m]);
    // Stepping on from the stored value less one gives that value back, while one past the end
    // wraps to 0. Only the first slot has an operator.
    if (slot == 0) d.mathOperator = NextMathOperator(g.autoplay.HandleModifierOperator[m] - 1);
    d.units[size_t(slot)] = NextUnits(int32_t(g.autoplay.HandleModifierUnits[m].Fix()) - 1, 5 + slot);
}

}  // namespace

SettleDialogState& SettleDialog() { return Rest(); }

// Rows 2 and up are hidden because the fill functions only ever show rows; without this, a short
// settlement would still show the extra rows of a longer one before it. Rows 0 and 1 stay visible,
// as each settlement writes both.
void ResetSettleDialog() {
    SettleDialogState& d = SettleDialog();
    for (int row = 2; row < kSettleRows; ++row) {
        d.lines[size_t(row)].last = false;
        d.lines[size_t(row)].visible = false;
    }
    for (SettleLine& line : d.lines) line.textColor = line.amountColor = kSettleLabelColor;
    d.cannotStay = false;
}

SettlePort& Settle() { return *settlePort; }
void SetSettlePort(SettlePort* port) { settlePort.Set(port); }

void FillWonBetLines(int seat) {
    const auto& b = g.bets;
    const int bet = b.BetInSettlement;
    const Money amount = b.BetAmount[size_t(BS(bet, seat))];
    Begin(seat, b.NetPayoff > 0 ? " wins!" : " pushes", 500);
    if (bet == bets::kFire) {
        const int n = g.dice.FirePointCount;
        SetLine(0,
                b.BetName[bets::kFire] + " bet (" + std::to_string(n) + (n == 1 ? " point made):" : " points made):"),
                amount);
    } else {
        SetLine(0, BetLabel(bet), amount);
    }
    SetLine(1, PayoffLine("Payoff at "), b.ExactPayoff);
    // An ordinary bet gets a net row only when rounding changed the payoff; otherwise the payoff
    // row is already the net.
    const bool rounded = b.NetPayoff != b.ExactPayoff;
    const char* netLabel = rounded ? "Net payoff (rounded): " : "Net payoff: ";
    int last = 1;
    if (rounded) SetLine(2, "Net payoff (rounded): ", b.NetPayoff), last = 2;
    if (IsBuyOrLay(bet)) {
        // The pointer is safe to follow only inside this branch, since VigUpFront gives nullptr
        // for other bets. ExactPayoff is already net of the vig, so it is added back for the
        // payoff row: with 19 exact and a vig of 1, the rows read 20, -1 and 19.
        const Money vig = *VigUpFront(seat, bet);
        SetLine(1, PayoffLine("Payoff at "), b.ExactPayoff + vig);
        SetLine(2, VigLabel(bet), -vig, true);
        SetLine(3, netLabel, b.NetPayoff);
        last = 3;
    } else if (bet >= bets::kCAndE && bet <= bets::kWorld) {
        // C and E, Horn and World: one part of the bet wins, the rest lose.
        static const char* kPart[] = {"1/2 of bet:", "1/4 of bet:", "1/5 of bet:"};
        static const char* kRest[] = {"Less 1/2 of bet:", "Less 3/4 of bet:", "Less 4/5 of bet:"};
        static const int64_t kPartRaw[] = {5000, 2500, 2000}, kRestRaw[] = {5000, 7500, 8000};
        // Relies on the three bet ids being consecutive and in the order of the tables. For a $10
        // C and E bet with an exact payoff of 30, the winning part is 5, the payoff row 35, the
        // losing part -5 and the net 30.
        const size_t k = size_t(bet - bets::kCAndE);
        const Money part = amount * Money::FromRaw(kPartRaw[k]), rest = amount * Money::FromRaw(kRestRaw[k]);
        SetLine(1, kPart[k], part);
        SetLine(2, PayoffLine("Payoff at "), b.ExactPayoff + rest);
        SetLine(3, kRest[k], -rest, true);
        SetLine(4, netLabel, b.NetPayoff);
        last = 4;
    }
    MarkLast(last);
}

void FillLostBetLines(int seat) {
    const auto& b = g.bets;
    const int bet = b.BetInSettlement;
    const Money amount = b.BetAmount[size_t(BS(bet, seat))];
    Begin(seat, " lost", 501);
    SetLine(0, BetLabel(bet), amount);
    const PayoffEntry& e = b.Payoffs[0];
    // A bet settled as lost may still carry positive odds, and is then worded as a payoff and not
    // shown in red. The zero check on Base comes first to avoid dividing by it.
    const bool pays = e.Base != 0 && e.Amount / e.Base > 0;
    SetLine(1, PayoffLine(pays ? "Payoff at " : "Loss at "), b.ExactPayoff, !pays);
    const bool rounded = b.NetPayoff != b.ExactPayoff;
    int next = 2;
    if (rounded) SetLine(2, "Net loss (rounded): ", b.NetPayoff), next = 3;
    if (IsBuyOrLay(bet)) {
        // Only a vig charged on every bet is part of what a loss takes.
        const bool kept = bet <= bets::kLayBets.last ? b.LayVigAllBets : b.BuyVigAllBets;
        const Money vig = kept ? *VigUpFront(seat, bet) : Money();
        SetLine(1, PayoffLine(pays ? "Payoff at " : "Loss at "), b.ExactPayoff + vig, !pays);
        SetLine(2, VigLabel(bet), -vig, true);
        SetLine(3, rounded ? "Net loss (rounded): " : "Net loss: ", b.NetPayoff, true);
        // NetPayoff already includes the vig, which was not part of the bet amount, so it is added
        // back. A bet of 20 with a vig of 1 and a net of -21 leaves 0.
        SetLine(4, "Remainder: ", amount + b.NetPayoff + vig);
        next = 4;
    } else {
        SetLine(next, "Remainder: ", amount + b.NetPayoff);
    }
    MarkLast(next);
}

void FillReturnedBetLines(int seat) {
    const auto& b = g.bets;
    const int bet = b.BetInSettlement;
    Begin(seat, "", 501);
    SetLine(0, BetLabel(bet), b.BetAmount[size_t(BS(bet, seat))]);
    SettleLine& line = SettleDialog().lines[1];
    line.text = "wasn't working!";
    line.amount.clear();
    line.visible = true;
    MarkLast(1);
}

void FillSettleModifiers(int seat, SettleKind kind) {
    SettleDialogState& d = SettleDialog();
    const bool won = kind == SettleKind::Won;
    ShowModifierRow(seat, won ? 5 : 7, 0);
    ShowModifierRow(seat, won ? 6 : 8, 1);
    const std::string press = "Press &1 Unit - Add $" + FormatNumberWithCommas(g.bets.PressUnit) + " to Bet";
    switch (kind) {
    case SettleKind::Won:
        d.buttons = {"&Take Bet and Winnings", "&Same Bet - Take Winnings", press,
                     "Press - Add Winnings to &Double Bet", "Parlay - Add &All Winnings to Bet"};
        break;
    case SettleKind::Lost:
        d.buttons = {"&No Bet", "&Same Bet", "Bet &Remainder", press, "&Double Bet"};
        break;
    case SettleKind::Returned:
        d.buttons = {g.bets.BetCannotStay ? "&Take Returned Bet" : "&No Bet/Take Back", "&Same Bet", press,
                     "Press - &Double Bet", "Take M&ax Odds"};
        break;
    }
    // Set after the switch because each list above has five captions and assigning it blanks the
    // last two.
    d.buttons[5] = "Sa&me Bet:";
    d.buttons[6] = "&Bet:";
}

void ArrangeSettleBetButtons(int seat) {
    SettleDialogState& d = SettleDialog();
    auto& b = g.bets;
    d.cannotStay = b.BetCannotStay != kOff;
    d.seat = seat;
    d.bet = b.BetInSettlement;
    int def = b.NetPayoff < 0 ? b.LastLoseChoice[size_t(seat)] : b.LastWinChoice[size_t(seat)];
    // A remembered choice outside the button range falls back to 0, and a bet that cannot stay
    // always starts there, as button 0 is the one that takes it down.
    if (d.cannotStay || def < 0 || def >= kSettleButtons) def = 0;
    d.defaultChoice = def;

    // However this showing ends, the next one starts from the rest state.
    struct RestAfter {
        ~RestAfter() { ResetSettleDialog(); }
    } rest;
    int choice = Settle().Settle(d);
    // An answer outside the button range counts as the default, which keeps the handler table
    // lookup in bounds. A bet that cannot stay is then forced to 0 whatever the port answered.
    if (choice < 0 || choice >= kSettleButtons) choice = def;
    if (d.cannotStay) choice = 0;

    // What was typed is stored first, so the choice uses it.
    const bool loss = b.NetPayoff < 0;
    const size_t first = ModifierIndex(seat, loss ? 7 : 5), second = ModifierIndex(seat, loss ? 8 : 6);
    auto& ap = g.autoplay;
    ap.HandleModifierAmount[first] = ModifierAmountOf(d.amountText[0]);
    ap.HandleModifierAmount[second] = ModifierAmountOf(d.amountText[1]);
    ap.HandleModifierOperator[first] = d.mathOperator;
    ap.HandleModifierUnits[first] = d.units[0];
    ap.HandleModifierUnits[second] = d.units[1];

    (loss ? kLostButtons : kWonButtons)[choice](seat);
    (b.NetPayoff < 0 ? b.LastLoseChoice : b.LastWinChoice)[size_t(seat)] = choice;
}

int32_t NextMathOperator(int32_t tag) { return tag + 1 > 3 ? 0 : tag + 1; }

// Cycles 0 to 6 and back to 0. Button 6 sets an amount outright and skips 1, the percent unit:
// from 0 it goes to 2, where button 5 goes to 1.
int32_t NextUnits(int32_t tag, int buttonIndex) {
    int32_t t = tag + 1 > 6 ? 0 : tag + 1;
    if (buttonIndex == 6 && t == 1) t = 2;
    return t;
}

std::string MathOperatorCaption(int32_t tag) {
    static const char* kOps[] = {"+", "-", "x", "/"};
    return tag >= 0 && tag <= 3 ? kOps[tag] : "+";
}

// Tags 2 to 6 show a unit value that depends on the bet; 0 and any unknown tag read as plain
// dollars.
std::string UnitsCaption(int32_t tag, int bet) {
    if (tag == 1) return "%";
    if (tag >= 2 && tag <= 6) return "$" + PlainMoney(CheckUnitValue(tag, bet)) + " Units";
    return "$";
}

// Black for zero, red only when the first box is being subtracted (operator 1), blue otherwise.
// The second box has no operator, so it never turns red.
Color ModifyAmountColor(const std::string& text, int boxIndex, int32_t mathOperator) {
    if (Val(text) == 0) return RGB(0, 0, 0);
    return boxIndex == 5 && mathOperator == 1 ? RGB(255, 0, 0) : RGB(0, 0, 255);
}

// Hyper-Drive is asked about first when both are active. With neither active nothing is asked and
// MsgResult keeps its old value.
void SettleStopQuestion() {
    const auto& a = g.autoplay;
    if (!a.HyperDriveActive && !a.AutoRollActive) return;
    const bool yes = a.HyperDriveActive
                         ? Messages().AskYesNo("Hyper-Drive Active", "Do you want to stop the Hyper-Drive?")
                         : Messages().AskYesNo("Auto-Roll Active", "Do you want to stop Auto-Rolling?");
    g.core.MsgResult = yes ? kAnswerYes : kAnswerNo;
    if (yes) Runs().ToggleAutoRoll();
}

Money ModifierAmountOf(const std::string& text) {
    // The key filter allows 14 whole digits; a pasted text may hold more,
    // and a number past that is no amount a bet can be changed by. A ","
    // separates thousands ("1,000"); the boxes refuse any other.
    const double v = ValOfShown(text);
    // Anything not finite, or of 1e14 and beyond in either direction, becomes zero: 99999999999999
    // is accepted, 100000000000000 is not. The finite check also keeps NaN and infinity out of the
    // conversion.
    return std::isfinite(v) && std::fabs(v) < 1e14 ? Money::FromDouble(v) : Money();
}
