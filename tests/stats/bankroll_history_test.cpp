/*
 * Checks the bankroll history figures by planting numbers in the global state `g` and comparing
 * what the functions return. The fixture makes seat 1 the graphed player and fills its 1050
 * history points with their own numbers, and `Session` then sets how many rolls and graph points
 * count as the current session. Averages, high and low, reference line differences and the
 * displayed figures are all read back from that planted state. Tests that ask the user something
 * queue the reply in `fp` before the call, because the reply is taken while the function runs.
 */
#include <gtest/gtest.h>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/RollStats.h"
#include "stats/BankrollHistory.h"
#include "support/FakePorts.h"

namespace {

class BankrollHistoryTest : public ::testing::Test {
protected:
    // Defaults come first, since setting them afterwards could overwrite the name, the graph
    // player and the points planted here.
    void SetUp() override {
        SetDefaultSettings();
        g.players.PlayerNames[1] = "Ann";
        g.stats.BankrollGraphPlayer = 1;
        // Every point holds its own number, so sums tell which points were read.
        for (int point = 1; point <= 1050; ++point) HistoryPoint(point, 1) = point;
    }
    // A session of `rolls` whose graph holds `graphPoints`, point 1 the
    // session roll `firstRoll` (by default the page plot's).
    static void Session(int64_t rolls, int graphPoints, int64_t firstRoll = -1) {
        // The roll count is planted twice, once for the whole table and once for seat 1, because
        // the whole-session averages go by the seat's own count, which a later test lowers on its
        // own.
        g.dice.RollEventCounts[size_t(EventIndex(18, 0))] = rolls;
        g.dice.RollCount[size_t(SpanSeat(1, 2))] = rolls;
        g.stats.GraphPoints = graphPoints;
        // The default is the first roll of the current page of 525. With 700 rolls, 699 / 525 is
        // 1, so point 1 holds roll 526 and rolls 526 to 700 fill 175 points.
        if (firstRoll < 0) firstRoll = graphPoints == 0 ? 1 : (rolls - 1) / 525 * 525 + 1;
        // Point 0 holds no bankroll: it carries the roll number of point 1, which tells how many
        // of the session's points lie before it.
        HistoryPoint(0, 1) = firstRoll;
    }
    FakePorts fp;
};

// Sum of the whole numbers from `from` to `to`, both included; since points hold their own
// numbers, this is the total of a run of points. SumOf(1026, 1050) is 2076 * 25 / 2 = 25950.
int64_t SumOf(int from, int to) { return int64_t(from + to) * (to - from + 1) / 2; }

TEST_F(BankrollHistoryTest, AverageWalksBackIntoTheOlderPoints) {
    // Points older than point 1 continue at 1050 and run downwards. With 700 rolls and 175 points,
    // an average over 200 takes points 175 to 1 and then 1050 to 1026. The divisor is the number
    // of points actually found, so a short session is not diluted by the count asked for.
    struct Case {
        int64_t rolls;
        int points;
        // On includes the point at `position`; off starts at the one before it, so position 10
        // with count 3 reads 9, 8 and 7.
        Flag fromNewest;
        int position, count;
        Money expected;
        // A negative value asks `Session` for its default, while the 0 in the last case is stored
        // as it stands and marks that nothing precedes point 1.
        int64_t firstRoll = -1;
    } cases[] = {
        {1000, 525, kOn, 525, 600, Money::Ratio(SumOf(1, 525), 525)},            // count above 525
        {100, 100, kOn, 100, 120, Money::Ratio(SumOf(1, 100), 100)},             // short session: points 100..1
        {700, 175, kOn, 175, 200, Money::Ratio(SumOf(1, 175) + SumOf(1026, 1050), 200)},
        {100, 100, kOn, 0, 5, Money()},                                          // nothing before point 1
        {100, 100, kOff, 1, 5, Money()},
        {100, 100, kOff, 10, 3, Money::Ratio(9 + 8 + 7, 3)},                     // starts one point earlier
        {700, 175, kOn, 0, 2, Money::Ratio(1050 + 1049, 2)},
        // The scroll plot 5 rolls after the graph first filled: 5 points of
        // the session scrolled off; those before them are an older session's.
        {530, 525, kOn, 3, 10, Money::Ratio(SumOf(1, 3) + SumOf(1046, 1050), 8), 6},
        {530, 525, kOff, 1, 10, Money::Ratio(SumOf(1046, 1050), 5), 6},
        // A seat cleared during the session has no points before point 1.
        {700, 175, kOn, 175, 200, Money::Ratio(SumOf(1, 175), 175), 0},
    };
    for (const Case& c : cases) {
        Session(c.rolls, c.points, c.firstRoll);
        EXPECT_EQ(AverageBankroll(1, c.fromNewest, c.position, c.count), c.expected)
            << c.rolls << " rolls, position " << c.position << ", count " << c.count;
    }
}

// A count of 0 averages the whole session from the running sum, without reading the points. The
// sum includes the beginning bankroll, so the divisor is rolls plus one: 4020 over 3 rolls gives
// 4020 / 4 = 1005.
TEST_F(BankrollHistoryTest, WholeSessionAverage) {
    g.players.BankrollRollSum[1] = 1000;
    Session(0, 0);
    EXPECT_EQ(AverageBankroll(1, kOn, 0, 0), Money(1000));  // the beginning bankroll
    Session(3, 3);
    g.players.BankrollRollSum[1] = 1000 + 1010 + 990 + 1020;
    EXPECT_EQ(AverageBankroll(1, kOn, 3, 0), Money(1005));
}

TEST_F(BankrollHistoryTest, AverageSeriesAndCaption) {
    // Four points holding 1 to 4. With a two-roll average, point 4 becomes (4 + 3) / 2, while
    // point 1 has no predecessor and stays 1.
    Session(4, 4);
    g.stats.BankrollAverageRolls = 2;
    EXPECT_EQ(SetAverageSeries(), "2 roll avg");
    EXPECT_EQ(AveragePoint(4, 1), Money::Ratio(7, 2));
    EXPECT_EQ(AveragePoint(1, 1), Money(1));

    // All rolls: each point averages the session's values up to it.
    g.stats.BankrollAverageRolls = 0;
    // The sum is the beginning bankroll of 100 plus the four points. Point 4 gives 110 / 5; for
    // point 1 the later values 2, 3 and 4 come off again, leaving 101 / 2.
    g.players.BankrollRollSum[1] = 100 + 1 + 2 + 3 + 4;
    EXPECT_EQ(SetAverageSeries(), "All rolls avg");
    EXPECT_EQ(AveragePoint(4, 1), Money::Ratio(110, 5));
    EXPECT_EQ(AveragePoint(1, 1), Money::Ratio(101, 2));

    // A seat seated during the session has fewer values than the graph has points.
    g.dice.RollCount[size_t(SpanSeat(1, 2))] = 1;
    // One roll for the seat means two values in the sum, so point 4 is 104 / 2 = 52. Going back to
    // point 2 uses up both of them.
    g.players.BankrollRollSum[1] = 100 + 4;
    SetAverageSeries();
    EXPECT_EQ(AveragePoint(4, 1), Money(52));
    EXPECT_EQ(AveragePoint(2, 1), Money(2));  // no session values left: the point itself
}

TEST_F(BankrollHistoryTest, HighAndLowOfTheGraph) {
    Session(5, 5);
    HistoryPoint(3, 1) = -40;
    // The current bankroll takes part in the range as well as the points: 300 is in no point and
    // still becomes the high, while the low comes from point 3.
    g.players.Bankroll[1] = 300;
    HighLowBankroll(1);
    EXPECT_EQ(g.stats.GraphHighBankroll[1], Money(300));
    EXPECT_EQ(g.stats.GraphLowBankroll[1], Money(-40));
}

TEST_F(BankrollHistoryTest, ReferenceLineDifferences) {
    Session(300, 300);
    auto& st = g.stats;
    st.RefLine1Point = 10;
    st.RefLine2Point = 250;
    EXPECT_EQ(RollsDifferenceText(), "Rolls:  240");
    EXPECT_EQ(BankrollDifferenceText(), "Bankroll:  240");
    // With the average hidden, a line set on it reads the invested bankroll instead. The texts
    // show the size of the gap without a sign: 250 - 1500 appears as 1,250.
    st.RefLine1OnAverage = kOn;
    st.DisplayAverage = kOff;
    g.players.InvestedBankroll[1] = 1500;
    EXPECT_EQ(BankrollDifferenceText(), "Bankroll:  1,250");
    // The roll difference needs just the two positions, 301 - 10, but no bankroll exists past
    // point 300, so that text keeps its label and drops the number.
    st.RefLine2Point = 301;  // beyond the last point
    EXPECT_EQ(RollsDifferenceText(), "Rolls:  291");
    EXPECT_EQ(BankrollDifferenceText(), "Bankroll:");
}

// Simulated hours are rolls divided by rolls per hour, with fewer decimals as the value grows:
// 12345 / 97.5 shows as 126.62, and 1 / 120 as .0083. A positive value too small for four decimals
// is shown as a bound, not as zero.
TEST_F(BankrollHistoryTest, SessionFigures) {
    struct Case {
        int64_t rolls;
        Money perHour;
        const char *rolls_text, *perHour_text, *hours_text;
    } cases[] = {
        {1, 120, "1", "120", ".0083"},
        {240, 120, "240", "120", "2"},
        {0, 120, "0", "120", "0"},
        {1, Money(100000), "1", "100,000", "< 0.0001"},
        {12345, Money::Ratio(975, 10), "12,345", "97.5", "126.62"},
        {2000000, 120, "2,000,000", "120", "16,666.7"},
    };
    for (const Case& c : cases) {
        Session(c.rolls, 0);
        g.config.RollsPerHour = c.perHour;
        const BankrollFigures f = ShowBankrollFigures(1);
        EXPECT_EQ(f.rolls, c.rolls_text);
        EXPECT_EQ(f.rollsPerHour, c.perHour_text);
        EXPECT_EQ(f.simHours, c.hours_text) << c.rolls;
    }
}

TEST_F(BankrollHistoryTest, BankrollFiguresShowCentsOnlyWhenNeeded) {
    auto& p = g.players;
    g.table.FormsBg2Brightness = 200;
    p.Bankroll[1] = 1500;
    p.BankrollHigh[size_t(SpanSeat(1, 2))] = 2000;
    p.BankrollLow[size_t(SpanSeat(1, 2))] = -250;
    // With a whole-number denomination the amounts have no decimals; the quarter set further down
    // switches them all to two, even a bankroll of 0.
    g.bets.Denominations[1] = 1;
    BankrollFigures f = ShowBankrollFigures(1);
    EXPECT_EQ(f.current, "1,500");
    EXPECT_EQ(f.high, "2,000");
    EXPECT_EQ(f.low, "-250");
    EXPECT_EQ(f.currentColor, RGB(0, 0, 255));
    EXPECT_EQ(f.lowColor, g.table.NegativeAmountColor);
    p.Bankroll[1] = 0;
    g.bets.Denominations[1] = Money::Ratio(1, 4);  // a quarter check brings the cents
    f = ShowBankrollFigures(1);
    EXPECT_EQ(f.current, "0.00");
    EXPECT_EQ(f.high, "2,000.00");
    EXPECT_EQ(f.currentColor, RGB(0, 0, 0));
    // On a darker form the blue of positive amounts gives way to the form's own text colour.
    g.table.FormsBg2Brightness = 100;
    EXPECT_EQ(ShowBankrollFigures(1).highColor, g.table.FormsBg2TextColor);
}

}  // namespace

namespace {

// Typed values are held between 0 and 525 and stored whole, so 30.5 becomes 30. Result 2 is
// Cancel: it returns false and keeps the 120 set before each case.
TEST_F(BankrollHistoryTest, TypedMovingAverageIsKeptInRange) {
    struct Case {
        int result;
        Money typed;
        int32_t stored;
    } cases[] = {{1, 600, 525}, {1, -5, 0}, {1, Money::Ratio(305, 10), 30}, {1, 40, 40}, {2, 99, 120}};
    for (const Case& c : cases) {
        g.stats.BankrollAverageRolls = 120;
        fp.messages.answers.push_back({c.result, c.typed});
        EXPECT_EQ(AskMovingAverageRolls(), c.result != 2);
        EXPECT_EQ(g.stats.BankrollAverageRolls, c.stored) << c.typed.ToDouble();
        EXPECT_EQ(fp.messages.shown.back().title, "Set Bankroll Moving Average");
        EXPECT_EQ(fp.messages.shown.back().style, 73);
    }
}

}  // namespace
