/*
 * Sums the decided, won and lost statistics of the chosen seats and bets over one span and turns
 * them into coloured cell texts. FigureBetResults makes one pass over seats times bets, filling
 * three columns of raw figures together with the tendered amounts and the expected value, then
 * derives averages and hourly rates, and formats last. Net and net percentage are taken from the
 * raw columns, so the rounding of the shown texts does not reach them. It reads the global state g
 * and writes nothing back.
 */
#include "stats/BetResultsFigures.h"

#include "state/Globals.h"
#include "game/BetStats.h"
#include "stats/Advantage.h"

namespace {

constexpr std::string_view kDecimalPattern = "#,0.####;-#,0.####;0";

struct Column {
    std::array<Money, kBetResultsRows> row{};
};

// Reads seat 0 of the span's block at event 0, which counts every roll of the table.
int64_t TableRolls(int span) { return g.dice.RollEventCounts[size_t(kSeats * span)]; }

// The roll count against which the roll numbers of the latest decisions
// are measured: the last hand and the last session count across the
// session boundary.
int64_t ReferenceCount(int span) {
    const int64_t r0 = TableRolls(0), r9 = TableRolls(1), r18 = TableRolls(2), r27 = TableRolls(3);
    switch (span) {
        // The last hand reaches back into the last session when its rolls and the current hand's
        // together exceed the session's. With 12 and 5 rolls against 10 this session and 100 last
        // session, 17 > 10 gives 110.
        case 1: return r9 + r0 > r18 ? r18 + r27 : r18;
        case 3: return r27 + r18;
        case 4: return TableRolls(4);
        default: return r18;
    }
}

Money Rounded(double v) { return Money::FromDouble(v); }

// What one decided bet is expected to have returned: a come bet is valued
// as a pass line bet, a don't come as a don't pass, and the flat part of a
// come point that came from the come area as a pass line bet too.
Money ExpectedOf(int seat, int span, int bet, Money total) {
    if (bet == 45) return Rounded(total.ToDouble() * ExpectedValuePerDecision(43));
    if (bet == 48 || (bet >= 7 && bet <= 12)) return Rounded(total.ToDouble() * ExpectedValuePerDecision(46));
    if (bet >= 19 && bet <= 24) {
        // Splits the total in two: of 100 decided with 60 moved from the come area, 60 take the
        // rate of bet 43 and 40 the bet's own. Each part is rounded to Money before they are
        // added.
        const Money moved = g.stats.ComePointResults[ComePointResultIndex(seat, span, bet)];
        return Rounded(moved.ToDouble() * ExpectedValuePerDecision(43)) +
               Rounded((total - moved).ToDouble() * ExpectedValuePerDecision(bet));
    }
    return Rounded(total.ToDouble() * ExpectedValuePerDecision(bet));
}

std::string Shown(Money v) { return FormatFigure(v, kDecimalPattern); }
std::string Shown(double v) { return FormatFigure(v, kDecimalPattern); }

}  // namespace

BetResultsFigures FigureBetResults(int span, const std::vector<int>& seats, const std::vector<int>& bets) {
    const int64_t n = ReferenceCount(span);
    const double perHour = g.config.RollsPerHour.ToDouble();
    const double hours = perHour > 0 ? double(TableRolls(span)) / perHour : 0;
    const int64_t r0 = TableRolls(0), r18 = TableRolls(2);

    Money currentNum, currentDollar, priorNum, priorDollar, expected;
    Column cols[3];
    const BetResultTable* arrays[3] = {&g.stats.BetsDecidedStats, &g.stats.BetsWonStats, &g.stats.BetsLostStats};
    // The loop below only lowers this row, so it has to start at the reference count; a last roll
    // number of 0 gives n again and changes nothing.
    for (Column& c : cols) c.row[kRowRollsSince] = n;
    for (int seat : seats)
        for (int bet : bets) {
            const Money now = g.bets.BetAmount[size_t(BS(bet, seat))], prior = g.bets.PrevBetAmount[size_t(BS(bet, seat))];
            if (now > 0) currentNum += 1, currentDollar += now;
            if (prior > 0) priorNum += 1, priorDollar += prior;
            for (int k = 0; k < 3; ++k) {
                auto S = [&](int stat) { return (*arrays[k])[BetStatIndex(seat, span, bet, stat)]; };
                auto& r = cols[k].row;
                r[kRowCount] += S(kStatCount);
                r[kRowTotal] += S(kStatTotal);
                if (S(kStatHigh) > r[kRowHigh]) r[kRowHigh] = S(kStatHigh);
                // A low of 0 means nothing recorded, both in the table and in the running column,
                // so it must not win the comparison.
                if (S(kStatLow) > 0 && (r[kRowLow] == 0 || r[kRowLow] > S(kStatLow))) r[kRowLow] = S(kStatLow);
                r[kRowLast] += S(kStatLast);
                const Money since = Money(n) - S(kStatLastRoll);
                if (since < r[kRowRollsSince]) r[kRowRollsSince] = since;
                // Rolls made after the span ended. With 40 session rolls, 5 of them in the current
                // hand, a last-hand decision at roll 35 has since = 5, equal to the offset, and so
                // fell on that hand's final roll.
                const Money offset = span == 1 ? Money(r0) : span == 3 ? Money(r18) : Money(0);
                if (S(kStatLast) > 0 && since - offset == 0) {
                    r[kRowLastRollCount] += 1;
                    r[kRowLastRollAmount] += S(kStatLast);
                }
            }
            expected += ExpectedOf(seat, span, bet, g.stats.BetsDecidedStats[BetStatIndex(seat, span, bet, kStatTotal)]);
        }
    for (Column& c : cols) {
        auto& r = c.row;
        if (r[kRowCount] > 0) r[kRowAverage] = r[kRowTotal] / r[kRowCount];
        // Without a roll rate or without rolls the hourly rows keep their 0.
        if (hours > 0) {
            r[kRowCountPerHour] = Rounded(r[kRowCount].ToDouble() / hours);
            r[kRowAmountPerHour] = Rounded(r[kRowTotal].ToDouble() / hours);
        }
    }

    BetResultsFigures f;
    const Color blue = FigureColor(kFigureBlue), red = FigureColor(kFigureBlue, true);
    f.currentNum = {FormatPattern(currentNum, kCountPattern), blue};
    f.currentDollar = {Shown(currentDollar), blue};
    f.lastRollNum = {FormatPattern(priorNum, kCountPattern), blue};
    f.lastRollDollar = {Shown(priorDollar), blue};

    std::array<Figure, kBetResultsRows>* out[3] = {&f.wagers, &f.wins, &f.losses};
    const Color colColor[3] = {blue, blue, red};
    for (int k = 0; k < 3; ++k) {
        const auto& r = cols[k].row;
        for (int row = kRowCount; row <= kRowAmountPerHour; ++row) (*out[k])[size_t(row)] = {Shown(r[size_t(row)]), colColor[k]};
        // With no last amount there is no decision to measure from, so the number of rolls is
        // replaced.
        if (r[kRowLast] == 0) (*out[k])[kRowRollsSince].text = "---";
        (*out[k])[kRowExpected] = {"---", colColor[k]};
    }
    const auto& w = cols[0].row;
    const auto& won = cols[1].row;
    const auto& lost = cols[2].row;
    for (int row = kRowCount; row <= kRowAmountPerHour; ++row) {
        const size_t i = size_t(row);
        if (row == kRowRollsSince) {
            f.net[i] = {"---", blue};
            f.netPct[i] = {"---", blue};
            continue;
        }
        // Applied row by row, so the high, low and average rows show differences of those figures
        // too. Won 60 and lost 80 on wagers of 200 give -20 and -10 percent.
        const Money net = won[i] - lost[i];
        const Color c = FigureColor(kFigureBlue, won[i] < lost[i]);
        f.net[i] = {Shown(net), c};
        f.netPct[i] = {w[i] > 0 ? Shown(100.0 * net.ToDouble() / w[i].ToDouble()) : "0", c};
    }
    const Color ev = FigureColor(kFigureBlue, expected < 0);
    f.net[kRowExpected] = {FormatPattern(expected, kDecimalPattern), ev};
    f.netPct[kRowExpected] = {w[kRowTotal] != 0 ? FormatPattern(100.0 * expected.ToDouble() / w[kRowTotal].ToDouble(), kDecimalPattern) : "0", ev};
    return f;
}
