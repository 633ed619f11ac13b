#include "game/HandlingChoices.h"

#include <array>
#include <string>
#include <utility>

#include "state/Globals.h"
#include "core/Messages.h"
#include "core/Numeric.h"
#include "core/TextHelpers.h"
#include "game/BetGate.h"
#include "game/Payoffs.h"
#include "table/ChipStacks.h"

namespace {

constexpr int64_t kChangeReportStyle = 0x40001;  // OK, hide "Charges and/or change"
constexpr int kChangeReportHelp = 500;

// Read through the const tables, so that the rows are not marked as written.
Money AmountOf(int seat) { return std::as_const(g.bets.BetAmount)[size_t(BS(g.bets.BetInSettlement, seat))]; }
Money PrevOf(int seat) { return std::as_const(g.bets.PrevBetAmount)[size_t(BS(g.bets.BetInSettlement, seat))]; }

void Request(int seat, Money change) {
    g.core.MsgInputValue = change;
    PlaceBet(seat, g.bets.BetInSettlement);
}

void Rearrange(int seat) {
    if (!g.autoplay.HyperDriveActive) ArrangeBetChecks(seat, g.bets.BetInSettlement);
}

// Change reports show outside Hyper-Drive while "Charges and/or change"
// notices are on.
bool Reporting() { return !g.autoplay.HyperDriveActive && (g.core.NoticeFlags & 4); }

// Tells the player how the bet changed against the amount rolled.
void Report(int seat, const std::string& title) {
    if (!Reporting()) return;
    const Money now = AmountOf(seat), prev = PrevOf(seat);
    std::string text = g.players.PlayerNames[size_t(seat)] + ",\r\r" +
                       g.bets.BetName[size_t(g.bets.BetInSettlement)] + " bet ";
    if (now > prev)
        text += "increased by: $" + FormatNumberWithCommas(now - prev);
    else if (now < prev)
        text += "decreased by: $" + FormatNumberWithCommas(prev - now);
    else
        text += "remains the same.";
    ShowMessage(text, title, kChangeReportStyle, kChangeReportHelp);
}

// A product of typed amounts held within the largest amount the table
// knows (99,999,999,999,999.9999), so a huge modifier asks for the most
// rather than wrapping round to a small or negative request.
Money Times(Money a, Money b) {
    constexpr __int128 kMost = __int128(999999999999999999LL);
    __int128 p = __int128(a.Raw()) * b.Raw();
    const __int128 limit = kMost * Money::kScale;
    if (p > limit) p = limit;
    if (p < -limit) p = -limit;
    return Money::FromRaw(int64_t(DivRoundHalfEven(p, Money::kScale)));
}

constexpr std::array<const char*, 4> kSameBetTitles{"Same bet plus ", "Same bet minus ", "Same bet times ",
                                                    "Same bet divided by "};

}  // namespace

Money SameBetRequest(int32_t op, Money amount, int32_t units, Money prev, Money checkUnit) {
    Money u = units == 1 ? prev / 100 : units >= 2 && units <= 6 ? checkUnit : Money(1);
    if ((op == 2 || op == 3) && units == 1) u = Money::FromRaw(100);  // 0.01
    switch (op) {
    case 0: return Times(amount, u);
    case 1: return -Times(amount, u);
    case 2: return Times(Times(prev, amount), u) - prev;
    case 3:
        if (amount <= 0) return 0;
        return prev / Times(amount, u) - prev;
    default: return 0;
    }
}

Money CheckUnitValue(int32_t units, int bet) {
    if (units < 2 || units > 6 || bet < 0 || bet > 100) return 0;
    return Money::MulDiv(g.bets.Payoffs[size_t(bet)].Unit, g.bets.Denominations[size_t(units - 1)],
                         g.bets.Denominations[1]);
}

void TakeBetDown(int seat) {
    Request(seat, -AmountOf(seat));
    Rearrange(seat);
    g.bets.BetCannotStay = kOff;
}

namespace {
// "Same Bet" found the bet changed against the amount rolled: its checks and
// the report, out of line, as most bets stand as they were.
[[gnu::noinline]] void ReportSameBetChanged(int seat) {
    Rearrange(seat);
    Report(seat, "Same Bet");
}
}  // namespace

void ReportBetChange(int seat) {
    Request(seat, Money());
    if (AmountOf(seat) != PrevOf(seat)) ReportSameBetChanged(seat);
}

void BetRemainder(int seat) {
    Request(seat, -AmountOf(seat));
    Request(seat, PrevOf(seat) + g.bets.NetPayoff);
    Rearrange(seat);
    if (AmountOf(seat) > 0) Report(seat, "Bet remainder");
}

void PressOneUnit(int seat) {
    Request(seat, g.bets.PressUnit);
    Rearrange(seat);
    Report(seat, "Press 1 Unit");
}

void PressDouble(int seat) {
    Request(seat, AmountOf(seat));
    Rearrange(seat);
    Report(seat, "Press Double");
}

void ParlayBet(int seat) {
    // The winnings go up only as far as they buy whole payoffs: every bias
    // rounds down for this one request.
    auto& a = g.autoplay;
    const size_t s = size_t(seat);
    const std::array<int32_t, 4> kept{a.LayBias[s], a.PlaceBias[s], a.DoBias[s], a.DontBias[s]};
    a.LayBias[s] = a.PlaceBias[s] = a.DoBias[s] = a.DontBias[s] = 2;
    Request(seat, g.bets.NetPayoff);
    a.LayBias[s] = kept[0], a.PlaceBias[s] = kept[1], a.DoBias[s] = kept[2], a.DontBias[s] = kept[3];
    Rearrange(seat);
    Report(seat, "Parlay");
}

void ModifySameBet(int seat, int row) {
    const int bet = g.bets.BetInSettlement;
    const size_t m = ModifierIndex(seat, row);
    const int32_t op = g.autoplay.HandleModifierOperator[m];
    const Money amount = g.autoplay.HandleModifierAmount[m];
    const int32_t units = int32_t(g.autoplay.HandleModifierUnits[m].Fix());
    g.table.ArrangeChipsOnce = kOn;
    Money checkUnit;
    if (units >= 2 && units <= 6) checkUnit = g.bets.Denominations[size_t(units - 1)] * g.bets.Payoffs[size_t(bet)].Base;
    Request(seat, SameBetRequest(op, amount, units, PrevOf(seat), checkUnit));
    Rearrange(seat);
    if (!Reporting()) return;
    const std::string opText = kSameBetTitles[size_t(op >= 0 && op <= 3 ? op : 0)];
    std::string title;
    if (units == 0) {
        title = op <= 1 ? opText + "$" + PlainMoney(amount) : opText + PlainMoney(amount);
    } else if (units == 1) {
        title = opText + PlainMoney(amount) + "%";
    } else {
        title = opText + PlainMoney(amount) + " $" + PlainMoney(checkUnit) + " units";
    }
    Report(seat, title);
}

void SetBetToAmount(int seat, int row) {
    const int bet = g.bets.BetInSettlement;
    const size_t m = ModifierIndex(seat, row);
    const Money amount = g.autoplay.HandleModifierAmount[m];
    const int32_t units = int32_t(g.autoplay.HandleModifierUnits[m].Fix());
    Request(seat, -AmountOf(seat));
    const Money factor = units >= 2 && units <= 6 ? CheckUnitValue(units, bet) : Money(1);
    Request(seat, Times(amount, factor));
    Rearrange(seat);
    if (!Reporting()) return;
    Report(seat, units >= 2 && units <= 6 ? "Bet " + PlainMoney(amount) + " $" + PlainMoney(factor) + " units"
                                          : "Bet $" + PlainMoney(amount));
}
