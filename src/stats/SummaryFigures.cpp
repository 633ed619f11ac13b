/*
 * Computes the texts and colours of the summary for one span and returns them as plain data for
 * labels. Rolls, hands, bankrolls and comps are gathered over the seats set in SummaryPlayerMask,
 * but bet totals over the caller's listSeats, so the two choices must agree for the figures to
 * belong together. The bet totals pass through scratch cells in g.stats: SumBetStats fills them
 * for one seat and FigureSummary reads them before the next. A call therefore changes shared
 * state, although its result is returned by value.
 */
#include "stats/SummaryFigures.h"

#include "state/Globals.h"
#include "core/TextHelpers.h"
#include "game/BetStats.h"
#include "stats/Advantage.h"

namespace {

constexpr std::string_view kAmountPattern = "#,0.##;-#,0.##;0";
constexpr std::string_view kCompPattern = "#,0.00;-#,0.00;0";
constexpr std::string_view kPercentPattern = "#,0.####;-#,0.####;0";

// Bit n stands for seat n, so a mask of 6 chooses seats 1 and 2.
bool Chosen(int seat) { return (g.stats.SummaryPlayerMask >> seat) & 1; }

Figure Count(int64_t v, Color color) { return {FormatPattern(double(v), kCountPattern), color}; }

// Simulated hours in as many decimals as their size leaves room for.
std::string Hours(double h) {
    // A true zero leaves here as "0", so a "0" from the patterns below can only be a positive time
    // too small for four decimals, such as 0.00004, and is shown as "< 0.0001".
    if (IsWhole(h)) return FormatPattern(h, kCountPattern);
    const std::string_view pattern = h > 999  ? "#,0.0;-#,#;0"
                                     : h > 99 ? "#,0.0#;-#,#;0"
                                     : h > 9  ? "#,0.0##;-#,#;0"
                                              : "#,0.0###;-#,#;0";
    const std::string text = FormatPattern(h, pattern);
    return text == "0" ? "< 0.0001" : text;
}

// A bankroll or comp figure coloured by its sign.
Figure Signed(Money v, std::string_view fraction) { return {FormatFigure(v, fraction), FigureColor(kFigureDarkBlue, v < 0)}; }
Figure Signed(double v, std::string_view fraction) { return {FormatFigure(v, fraction), FigureColor(kFigureDarkBlue, v < 0)}; }

}  // namespace

// The target is bet 0 of span 0, so a range over span 0 must start at bet 1 or later; otherwise
// the total would be added to itself. Without `clear` the sums go on from what the previous call
// for this seat left.
void SumBetStats(int seat, int span, int firstBet, int lastBet, bool clear) {
    for (auto* stats : {&g.stats.BetsDecidedStats, &g.stats.BetsWonStats, &g.stats.BetsLostStats}) {
        const BetResultTable& a = *stats;
        // The sums go to bet 0's hand cells, which no other span is joined from.
        Money* sums = stats->CountingCells();
        for (int stat = 1; stat <= 6; ++stat) {
            Money& total = sums[BetStatIndex(seat, 0, 0, stat)];
            if (clear) total = 0;
            for (int bet = firstBet; bet <= lastBet; ++bet) total += a[BetStatIndex(seat, span, bet, stat)];
        }
    }
}

SummaryFigures FigureSummary(int span, const std::vector<int>& listSeats) {
    SummaryFigures f;
    const auto& d = g.dice;
    const auto& p = g.players;
    // This is the column of the table as a whole; the players' columns come from SpanSeat.
    const int tableColumn = kSeats * span;
    const int64_t tableRolls = d.RollCount[size_t(tableColumn)];
    int64_t playerRolls = 0, playerHands = 0;
    for (int seat = 1; seat <= 8; ++seat)
        if (Chosen(seat)) {
            playerHands += d.HandCount[size_t(SpanSeat(seat, span))];
            playerRolls += d.RollEventCounts[size_t(SpanSeat(seat, span))];
        }

    const Color plain = FigureColor(kFigureDarkBlue);
    f.totalRollsTable = Count(tableRolls, plain);
    f.totalRollsPlayer = Count(playerRolls, plain);
    if (tableRolls != 0) {
        const double share = double(playerRolls) / double(tableRolls);
        // Shares below one percent get up to four decimals so that they don't vanish: 1 roll of
        // 3000 shows "0.0333%", while 1234 of 4000 shows "30.85%".
        f.percent.text = FormatPattern(share, share * 100 < 1 ? "#,0.0###%;-#,#%;0%" : "#,0.0#%;-#,#%;0%");
        f.percentWritten = true;
    } else {
        // The error is only recorded; the remaining figures are still worked out, and
        // percentWritten stays false.
        SetLastError("Division by zero", 11, "Show Summary");
    }
    const Money perHour = g.config.RollsPerHour;
    f.rollsPerHourTable = {FormatFigure(perHour, "#,0.0###;-#,#;0"), plain};
    f.rollsPerHourPlayer = f.rollsPerHourTable;
    // 90 rolls at 120 an hour give 0.75 hours.
    f.simHoursTable = {Hours(double(tableRolls) / perHour.ToDouble()), plain};
    f.simHoursPlayer = {Hours(double(playerRolls) / perHour.ToDouble()), plain};
    f.totalHandsTable = Count(d.HandCount[size_t(tableColumn)], plain);
    f.totalHandsPlayer = Count(playerHands, plain);

    // Bankroll marks: sums, single-seat extremes, and the mean of the
    // seats' current-session averages.
    Money beginning, current, high, low, average;
    int count = 0;
    for (int seat = 1; seat <= 8; ++seat) {
        if (!Chosen(seat)) continue;
        const size_t c = size_t(SpanSeat(seat, span));
        ++count;
        // The first chosen seat is taken whatever its value. Compared with the initial value
        // instead, an all-negative high or an all-positive low would never be picked up.
        if (p.BankrollHigh[c] > high || count == 1) high = p.BankrollHigh[c];
        if (p.BankrollLow[c] < low || count == 1) low = p.BankrollLow[c];
        beginning += p.BeginningBankroll[c];
        current += p.Bankroll[c];
        // The divisor uses span 2, the current session, whatever span is shown, because
        // BankrollRollSum has one entry per seat and not per span. Adding one keeps it at 1 before
        // the first roll.
        average += p.BankrollRollSum[size_t(seat)] / (d.RollCount[size_t(SpanSeat(seat, 2))] + 1);
    }
    // Turns the sum of the seats' averages into their mean; with no seat chosen it also avoids a
    // division by zero.
    if (count > 1) average = average / count;
    f.currentCaption = span == 1 || span == 3 ? "Ending bankroll" : "Current bankroll";
    f.bankrollBeginning = Signed(beginning, kAmountPattern);
    f.bankrollHigh = Signed(high, kAmountPattern);
    f.bankrollLow = Signed(low, kAmountPattern);
    // Since the average exists for the current session alone, other spans show dashes.
    if (span == 2) f.bankrollAverage = Signed(average, kAmountPattern);
    else f.bankrollAverage = {"---", LightValueBackground() ? RGB(0, 0, 0) : g.table.FormsBg2TextColor};
    f.bankrollCurrent = Signed(current, kAmountPattern);

    double compValue = 0, expected = 0;
    Money handle, actionTime;
    int64_t compBets = 0, rolls = 0;
    // The totals are declared outside the loop and passed in for each seat, so they build up over
    // all chosen seats.
    for (int seat = 1; seat <= 8; ++seat)
        if (Chosen(seat)) SumExpectedResults(compValue, handle, compBets, rolls, expected, actionTime, SpanSeat(seat, span));
    f.compdata[0] = {FormatFigure(handle, kCompPattern), plain};
    f.compdata[1] = Count(compBets, plain);
    // With no bets the average is a fixed "0", which avoids the division; 250 over 4 bets shows
    // "62.5".
    f.compdata[2] = {compBets > 0 ? FormatFigure(handle.ToDouble() / double(compBets), "#,0.0#;-#,0.0#;0") : "0", plain};
    // The sign is turned round, so an expected result of -12.5 shows as "12.50" in the positive
    // colour.
    f.compdata[4] = Signed(-expected, kCompPattern);
    f.compdata[3] = {FormatFigure(actionTime, kCompPattern), plain};
    f.compdata[5] = {FormatFigure(g.config.CompRate, kCompPattern), plain};
    f.compdata[6] = Signed(compValue, kCompPattern);

    int64_t decided = 0, won = 0, lost = 0;
    Money wagered, amountWon, amountLost;
    for (int seat : listSeats) {
        // Clearing for each seat keeps the scratch cells to that seat alone; the sums over seats
        // are built in the local variables. A seat listed twice would count twice.
        SumBetStats(seat, span, 1, kLastBet, true);
        decided += g.stats.BetsDecidedStats[BetStatIndex(seat, 0, 0, kStatCount)].Fix();
        won += g.stats.BetsWonStats[BetStatIndex(seat, 0, 0, kStatCount)].Fix();
        lost += g.stats.BetsLostStats[BetStatIndex(seat, 0, 0, kStatCount)].Fix();
        wagered += g.stats.BetsDecidedStats[BetStatIndex(seat, 0, 0, kStatTotal)];
        amountWon += g.stats.BetsWonStats[BetStatIndex(seat, 0, 0, kStatTotal)];
        amountLost += g.stats.BetsLostStats[BetStatIndex(seat, 0, 0, kStatTotal)];
    }
    // Losses are printed without a minus, so the negative colour is asked for explicitly.
    const Color lostColor = FigureColor(kFigureDarkBlue, true);
    f.numBetsDecided = Count(decided, plain);
    f.numBetsWon = Count(won, plain);
    f.numBetsLost = Count(lost, lostColor);
    const int64_t net = won - lost;
    const Color netColor = FigureColor(kFigureDarkBlue, net < 0);
    f.numBetsNet = Count(net, netColor);
    // The percentage is of decided bets, not of won plus lost: 15 won and 20 lost of 40 decided
    // give -5 * 100 / 40 = -12.5. It shares the colour of the net count, and no decided bets give
    // 0.
    const Money netPct = decided > 0 ? Money::Ratio(net * 100, decided) : Money(0);
    f.numBetsNetPercentage = {FormatFigure(netPct, kPercentPattern), netColor};

    f.amountBetsMade = {FormatFigure(wagered, kAmountPattern), plain};
    f.amountBetsWon = {FormatFigure(amountWon, kAmountPattern), plain};
    f.amountBetsLost = {FormatFigure(amountLost, kAmountPattern), lostColor};
    const Money netAmount = amountWon - amountLost;
    const Color netAmountColor = FigureColor(kFigureDarkBlue, netAmount < 0);
    f.amountBetsNet = {FormatFigure(netAmount, kAmountPattern), netAmountColor};
    // Net result per 100 wagered: -5 on 200 gives -2.5, and nothing wagered gives 0 without
    // dividing.
    const Money amountPct = wagered > 0 ? Money::MulDiv(netAmount, 100, wagered) : Money(0);
    f.amountBetsNetPercentage = {FormatFigure(amountPct, kPercentPattern), netAmountColor};
    return f;
}
