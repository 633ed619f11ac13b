/*
 * Works out the texts and colour flags of the status boxes from the players' bankrolls, invested
 * amounts and bets. One pass over the seats fills an array indexed by seat number, and the choice
 * between whole and two-decimal amounts is carried along that pass.
 */
#include "table/StatusBoxContent.h"

#include "state/Globals.h"
#include "core/Numeric.h"
#include "core/TextHelpers.h"

namespace {

std::string Amount(Money v, bool twoDecimals) {
    // The amount goes through the common money format first, then the
    // box's own pattern: whole "#,#" or "#,0.00".
    Money shown = CurrencyConversionFunction(FormatNumberWithCommas(v));
    return twoDecimals ? FormatDecimal(shown, 2, 2, true, true) : FormatDecimal(shown, 0, 0, true, true);
}

}  // namespace

std::array<StatusBoxContent, 9> StatusBoxContents() {
    std::array<StatusBoxContent, 9> boxes{};
    bool two = !g.bets.Denominations[1].IsWhole();
    for (int s = 1; s <= 8; ++s) {
        const std::string& name = g.players.PlayerNames[size_t(s)];
        if (name.empty()) continue;
        const Money bankroll = g.players.Bankroll[size_t(s)];
        const Money bets = g.bets.TotalBetsUp[size_t(s)];
        const Money invested = g.players.InvestedBankroll[size_t(s)];
        // The switch acts from this seat on: if seat 2 has 50.25, a whole 200 at seat 3 gets two
        // decimals, while seat 1 keeps the whole pattern.
        if (!bankroll.IsWhole() || !bets.IsWhole() || !invested.IsWhole()) two = true;

        StatusBoxContent& b = boxes[size_t(s)];
        b.seated = true;
        b.name = name;
        // The bankroll includes the bets that are up: 500 with 120 up leaves 380 on the rail.
        const Money rail = bankroll - bets;
        b.rail = {"Rail:  ", Amount(rail, two), rail < Money()};
        int count = 0;
        for (int bet = 1; bet <= kLastBet; ++bet)
            if (g.bets.BetAmount[size_t(BS(bet, s))] > Money()) ++count;
        b.bets = {count == 1 ? "1 Bet:  " : std::to_string(count) + " Bets:  ", Amount(bets, two), false};
        b.bankroll = {"Bankroll:  ", Amount(bankroll, two), bankroll < Money()};
        const Money d = bankroll - invested;
        // The label and the colour carry the sign, so the amount is absolute: 450 left of 500
        // invested reads "Lost:" with 50 in red.
        b.result = {d > Money() ? "Won:  " : d < Money() ? "Lost:  " : "Even:  ", Amount(d.Abs(), two), d < Money()};
    }
    return boxes;
}
