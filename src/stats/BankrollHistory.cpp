/*
 * Keeps the arithmetic and texts behind the bankroll graph: moving averages, high and low marks,
 * reference line differences and the session figures. All of it works on per-seat histories in
 * g.stats, where a higher point on the graph is a newer roll and point 1 is the oldest one shown.
 * Points before that are stored above kGraphWidth, and AverageBankroll runs on into them as far as
 * they belong to the session. SetAverageSeries fills the average history for the graph's player
 * and refreshes the marks; RefLineReading then reads from that series, so it must be current.
 */
#include "stats/BankrollHistory.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "state/Globals.h"
#include "core/Messages.h"
#include "core/Numeric.h"
#include "game/RollStats.h"

namespace {

constexpr int kSessionSpan = 2;

int64_t SeatSessionRolls(int seat) { return g.dice.RollCount[size_t(SpanSeat(seat, kSessionSpan))]; }

// How many of the points kept before point 1 (from the oldest point down)
// belong to the seat's session: point 0 holds the session roll of point 1,
// so the session's rolls before it, a graph's worth at most. The rest are
// left from an earlier session (the scroll plot moves them up one a roll)
// or from before the seat was cleared.
int OlderSessionPoints(int seat) {
    // If point 1 is the session's roll 11, 10 older points count; a stored 1 or 0 gives none.
    const int64_t firstRoll = HistoryPoint(0, seat).Fix();
    return int(std::clamp<int64_t>(firstRoll - 1, 0, kGraphWidth));
}

Color FigureColor(Money value) {
    const auto& t = g.table;
    if (t.FormsBg2Brightness < 170) return t.FormsBg2TextColor;
    if (value > Money()) return RGB(0, 0, 255);
    if (value < Money()) return t.NegativeAmountColor;
    return RGB(0, 0, 0);
}

// "#,#.00;-#,#.00;0.00"
std::string CentsText(Money v) {
    // The format writes no leading zero, so an amount of 0 arrives as ".00" and is replaced.
    const std::string text = FormatDecimal(v, 2, 2, true, false);
    return text == ".00" || text == "-.00" ? "0.00" : text;
}

std::string PlainCount(int64_t n) { return std::to_string(n); }

}  // namespace

// The seats of one point lie side by side, so a step of one point is kSeats entries. Point 0 holds
// a roll number, not a bankroll, and must stay out of sums.
Money& HistoryPoint(int point, int seat) { return g.stats.BankrollHistory.at(size_t(point * kSeats + seat)); }
Money& AveragePoint(int point, int seat) { return g.stats.BankrollAverageHistory.at(size_t(point * kSeats + seat)); }

std::string WholeAmountText(Money amount) { return FormatDecimal(amount, 0, 0, true, true); }

Money AverageBankroll(int seat, Flag fromNewest, int position, int count) {
    if (count > kGraphWidth) count = kGraphWidth;
    if (count <= 0) {
        const int64_t n = SeatSessionRolls(seat);
        const Money sum = g.players.BankrollRollSum[size_t(seat)];
        // The sum covers one value more than there are rolls: 330 after 2 rolls is 330 / 3 = 110.
        return n == 0 ? sum : sum / (n + 1);
    }
    if (position > kGraphWidth) position = kGraphWidth;
    // The window ends at the position itself when counting from the newest, else one point before
    // it. A result below 1 moves the start into the older points, or gives 0 if the session has
    // none.
    int point = fromNewest == kOn && position != 0 ? position : position - 1;
    int older = OlderSessionPoints(seat);
    if (point < 1) {
        if (older == 0) return Money();
        point = kOldestPoint;
        --older;
    }
    Money sum;
    int summed = 0;
    // The walk goes down to point 1, then jumps to kOldestPoint and goes down from there. From
    // point 3 with a count of 5 and one older point it adds 3, 2, 1 and kOldestPoint, then stops
    // and divides by 4. At least one value is added, so the divisor is not 0.
    while (summed < count) {
        sum += HistoryPoint(point, seat);
        ++summed;
        if (point == 1 || point > kGraphWidth) {
            // Into, or on among, the older points while they are the session's.
            if (older == 0) break;
            point = point == 1 ? kOldestPoint : point - 1;
            --older;
        } else {
            --point;
        }
    }
    return sum / int64_t(summed);
}

void HighLowBankroll(int seat) {
    auto& st = g.stats;
    // Starting from the current bankroll gives valid marks even when the graph has no points.
    Money high = g.players.Bankroll[size_t(seat)], low = high;
    for (int point = 1; point <= st.GraphPoints; ++point) {
        const Money v = HistoryPoint(point, seat);
        if (v > high) high = v;
        if (v < low) low = v;
    }
    st.GraphHighBankroll[size_t(seat)] = high;
    st.GraphLowBankroll[size_t(seat)] = low;
    BankrollMarksChanged();
}

std::string SetAverageSeries() {
    auto& st = g.stats;
    const int seat = st.BankrollGraphPlayer;
    const int n = st.BankrollAverageRolls;
    std::string caption;
    if (n != 0) {
        caption = PlainCount(n) + " roll avg";
        for (int point = 1; point <= st.GraphPoints; ++point)
            AveragePoint(point, seat) = AverageBankroll(seat, kOn, point, n);
    } else {
        caption = "All rolls avg";
        // Each point gets the average of the session's values up to it. Points
        // older than a seat seated during the session average to themselves.
        Money sum = g.players.BankrollRollSum[size_t(seat)];
        // Going back from the newest point, each step removes that point's value from the sum.
        // Values 100, 110 and 120 give 330 / 3 = 110, then 210 / 2 = 105, then 100.
        int64_t values = SeatSessionRolls(seat) + 1;
        for (int point = st.GraphPoints; point >= 1; --point) {
            AveragePoint(point, seat) = values > 0 ? sum / values : HistoryPoint(point, seat);
            sum -= HistoryPoint(point, seat);
            --values;
        }
    }
    HighLowBankroll(seat);
    return caption;
}

std::string RollsDifferenceText() {
    const auto& st = g.stats;
    return "Rolls:  " + PlainCount(std::abs(int64_t(st.RefLine1Point) - st.RefLine2Point));
}

namespace {
Money RefLineReading(int point, Flag onAverage) {
    const auto& st = g.stats;
    const int seat = st.BankrollGraphPlayer;
    if (!onAverage) return HistoryPoint(point, seat);
    if (st.DisplayAverage) return AveragePoint(point, seat);
    // With no average shown, the line rests on the invested bankroll, which is the same at every
    // point.
    return g.players.InvestedBankroll[size_t(seat)];
}
}  // namespace

std::string BankrollDifferenceText() {
    const auto& st = g.stats;
    if (st.GraphPoints < st.RefLine1Point || st.GraphPoints < st.RefLine2Point) return "Bankroll:";
    // Each reading is rounded before subtracting, so the text matches whole amounts: 10.4 and 12.6
    // give 3, not 2.
    const int64_t a = RefLineReading(st.RefLine1Point, st.RefLine1OnAverage).RoundToWhole();
    const int64_t b = RefLineReading(st.RefLine2Point, st.RefLine2OnAverage).RoundToWhole();
    return "Bankroll:  " + WholeAmountText(Money(std::llabs(a - b)));
}

BankrollFigures ShowBankrollFigures(int seat) {
    const auto& p = g.players;
    const Money perHour = g.config.RollsPerHour;
    const int64_t rolls = SessionRollCount();
    BankrollFigures f;
    const double hours = perHour > Money() ? double(rolls) / perHour.ToDouble() : 0.0;
    f.rollsColor = g.table.FormsBg2Brightness >= 170 ? RGB(0, 0, 255) : g.table.FormsBg2TextColor;
    f.rolls = rolls > 0 ? FormatDecimal(Money(rolls), 0, 0, true, true) : "0";
    f.rollsPerHour = perHour.IsWhole() || perHour < Money() ? WholeAmountText(perHour)
                                                           : FormatDecimal(perHour, 1, 4, true, false);
    if (hours == std::floor(hours)) {
        f.simHours = WholeAmountText(Money::FromDouble(hours));
    } else {
        // The larger the figure, the fewer the decimals: 12.3456 hours keep three, 2.5 hours may
        // show up to four.
        const int decimals = hours > 999 ? 1 : hours > 99 ? 2 : hours > 9 ? 3 : 4;
        const Money shown = Money::FromDouble(hours);
        f.simHours = FormatDecimal(shown, 1, decimals, true, false);
        // Hours are not 0 in this branch, so a text that rounds to "0" is replaced by an upper
        // bound.
        if (FormatDecimal(shown, 0, decimals, false, true) == "0") f.simHours = "< 0.0001";
    }
    const size_t session = size_t(SpanSeat(seat, kSessionSpan));
    const Money current = p.Bankroll[size_t(seat)], high = p.BankrollHigh[session], low = p.BankrollLow[session];
    // One style serves all three amounts: a high of 100.50 makes a current 100 read "100.00".
    const bool whole = g.bets.Denominations[1].IsWhole() && high.IsWhole() && low.IsWhole() && current.IsWhole();
    auto text = [&](Money v) { return whole ? WholeAmountText(v) : CentsText(v); };
    f.current = text(current);
    f.high = text(high);
    f.low = text(low);
    f.currentColor = FigureColor(current);
    f.highColor = FigureColor(high);
    f.lowColor = FigureColor(low);
    return f;
}

bool AskMovingAverageRolls() {
    auto& c = g.core;
    // The preset must be in place before ShowMessage, which offers the present setting for
    // editing.
    c.MsgInputPreset[0] = std::to_string(g.stats.BankrollAverageRolls);
    ShowMessage("Enter the number of rolls (max 525) that you'd like to include "
                "in the bankroll moving average (a value of 0 will display an "
                "average of all rolls since the beginning of the session):",
                "Set Bankroll Moving Average", 73, 310);
    if (c.MsgResult == 2) return false;
    // Out-of-range input is pulled to 0 or kGraphWidth, not refused. The prompt spells its limit
    // out as 525, so the two must change together. Only the count is stored; the series changes
    // when SetAverageSeries next runs.
    const Money typed = std::clamp(c.MsgInputValue, Money(), Money(kGraphWidth));
    g.stats.BankrollAverageRolls = int32_t(typed.RoundToWhole());
    return true;
}
