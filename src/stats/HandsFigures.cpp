/*
 * Builds the come-out table and the hand statistics for the chosen seats, or for the table as a
 * whole, and words the notice about who a hand is credited to. FigureHands first adds the raw
 * counts of every column read, then derives the Total, Naturals and Points rows, and only then
 * formats, because the percentages and the averages both need the finished totals. ForEachColumn
 * decides which seats are read, so the table and the hand statistics cover the same ones.
 */
#include "stats/HandsFigures.h"

#include "state/Globals.h"

namespace {

// The statistics columns read: the chosen seats, or the table's.
template <class F>
void ForEachColumn(int span, F&& f) {
    // Bit n stands for seat n, from 1 to 8; an empty mask reads seat 0, the table's own column.
    const int32_t mask = g.stats.HandsPlayerMask;
    if (mask == 0) return f(SpanSeat(0, span));
    for (int seat = 1; seat <= 8; ++seat)
        if ((mask >> seat) & 1) f(SpanSeat(seat, span));
}

int64_t ComeOut(int column, int total, int kind) {
    // Each total takes 45 columns and each kind 11 totals, hence 495. Column 18, total 7, kind 2
    // is element 18 + 225 + 495 = 738.
    return g.dice.ComeOutResults[size_t(column + (total - 2) * 45 + (kind - 1) * 495)];
}

// Every total that sets no point, so 2, 3 and 12 count here along with 7 and 11.
bool Natural(int t) { return t == 2 || t == 3 || t == 7 || t == 11 || t == 12; }

}  // namespace

bool HandsCellWritten(int column, int row) {
    if (column == kPassesColumn) return row != 2 && row != 3 && row != 12;
    if (column == kMissesColumn) return row != 7 && row != 11;
    return true;
}

HandsFigures FigureHands(int span, bool percent) {
    const auto& d = g.dice;
    std::array<std::array<int64_t, 16>, 3> counts{};
    for (int t = 2; t <= 12; ++t)
        ForEachColumn(span, [&](int c) {
            for (int k = 0; k < 3; ++k) counts[size_t(k)][size_t(t)] += ComeOut(c, t, k + 1);
        });
    for (int k = 0; k < 3; ++k)
        for (int t = 2; t <= 12; ++t) {
            auto& col = counts[size_t(k)];
            col[kHandsTotalRow] += col[size_t(t)];
            // Each total lands in exactly one of the two rows, so Naturals and Points add up to
            // Total.
            col[size_t(Natural(t) ? kHandsNaturalsRow : kHandsPointsRow)] += col[size_t(t)];
        }
    // All three columns are measured against the come-out rolls: 15 passes in 60 come-out rolls
    // show 25.00.
    const int64_t base = counts[0][kHandsTotalRow];

    HandsFigures f;
    const Color color = FigureColor(kFigureBlue);
    for (int k = 0; k < 3; ++k)
        for (int row = 2; row <= 15; ++row) {
            Figure& cell = f.cells[size_t(k)][size_t(row)];
            const int64_t v = counts[size_t(k)][size_t(row)];
            if (row != kHandsTotalRow) cell.color = color;
            if (!HandsCellWritten(k, row)) {
                cell.text = "--";
            } else if (!percent) {
                cell.text = FormatPattern(double(v), kCountPattern);
            } else if (base <= 0) {
                cell.text = "0";
            } else if (k == kComeOutColumn && row == kHandsTotalRow) {
                cell.text = FormatPattern(100.0, "#,#.00");
            } else {
                cell.text = FormatPattern(double(v) / double(base) * 100, "#,#.00;-#,#;0");
            }
        }

    int64_t hands = 0, rolls = 0, mostRolls = 0, mostComeOut = 0, mostPasses = 0, mostMisses = 0;
    // Hand and roll counts add up over the seats, but a record is the largest of any one seat.
    auto raise = [](int64_t& most, int64_t v) { if (v > most) most = v; };
    ForEachColumn(span, [&](int c) {
        hands += d.HandCount[size_t(c)];
        rolls += d.RollEventCounts[size_t(c)];
        raise(mostRolls, d.MostRollsInHand[size_t(c)]);
        raise(mostComeOut, d.MostComeOutRollsInHand[size_t(c)]);
        raise(mostPasses, d.MostPassesInHand[size_t(c)]);
        raise(mostMisses, d.MostMissesInHand[size_t(c)]);
    });
    auto count = [&](int64_t v) { return Figure{FormatPattern(double(v), kCountPattern), color}; };
    auto average = [&](int64_t v) {
        if (hands <= 0) return Figure{"0", color};
        return Figure{FormatFigure(double(v) / double(hands), "#,0.##;-#,0.##;0"), color};
    };
    // Spans 0 and 1 are a single hand, where the hand's rolls are shown in place of a hand count.
    f.handTotal = count(span < 2 ? rolls : hands);
    f.totalRolls = count(rolls);
    f.mostRolls = count(mostRolls);
    f.mostComeOutRolls = count(mostComeOut);
    f.mostPasses = count(mostPasses);
    f.mostMisses = count(mostMisses);
    f.averageRolls = average(rolls);
    f.averageComeOutRolls = average(counts[0][kHandsTotalRow]);
    f.averagePasses = average(counts[1][kHandsTotalRow]);
    f.averageMisses = average(counts[2][kHandsTotalRow]);
    return f;
}

std::string HandCreditText(int span) {
    const auto& p = g.players;
    if (span == 0) {
        if (p.Shooter == p.HandStarter) return "";
        std::string text = "The dice were passed during the current hand.\r\rAlthough " +
                           p.PlayerNames[size_t(p.Shooter)] +
                           " is presently shooting the dice, the current hand is being credited to ";
        // Seats run from 1 to 8; any other starter has no name to look up.
        if (p.HandStarter >= 1 && p.HandStarter <= 8)
            text += p.PlayerNames[size_t(p.HandStarter)] + " who started the hand.";
        else
            text += "another player who started the hand but is no longer at the table.";
        return text;
    }
    // Every span but 0 comes here and is judged by the last hand: it must have rolls and no
    // shooter on record.
    if (g.dice.RollCount[size_t(SpanSeat(0, 1))] > 0 && p.LastShooter == 0)
        return "The last hand was shot by a player who is no longer at the table.";
    return "";
}
