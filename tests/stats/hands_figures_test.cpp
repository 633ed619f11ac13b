/*
 * Plants come-out results and hand counts for single seats or the whole table and checks the hands
 * table, its percentages and the note on who is credited with a hand. Seat 0 stands for the whole
 * table and is read when no seat is chosen; otherwise the chosen seats are added up. The come-out
 * table and the hand figures come from separate counters, so a test must fill both to get averages
 * that combine them.
 */
#include "StatsFixture.h"
#include "stats/HandsFigures.h"

using HandsFiguresTest = StatsFixture;

namespace {
// Gives a reference into a flat array, so callers can add to it directly. Totals 2 to 12 take 11
// blocks of 45 columns, and 11 * 45 = 495 is the step from one kind to the next. Kind 1 counts
// come-outs, 2 passes and 3 misses.
int64_t& ComeOut(int column, int total, int kind) {
    return g.dice.ComeOutResults[size_t(column + (total - 2) * 45 + (kind - 1) * 495)];
}
// Come-outs 7, 11 and 2; a 6 made; an 8 sevened out; a 5 still on.
void PlayTheExample(int column) {
    // Six come-outs lead to three passes and two misses; the 5 is undecided, so passes and misses
    // do not add up to the come-outs.
    for (int t : {7, 11, 2, 6, 8, 5}) ComeOut(column, t, 1) += 1;
    ComeOut(column, 7, 2) += 1;
    ComeOut(column, 11, 2) += 1;
    ComeOut(column, 2, 3) += 1;
    ComeOut(column, 6, 2) += 1;
    ComeOut(column, 8, 3) += 1;
}
// Text of one cell, with the column first and then the row.
const std::string& Cell(const HandsFigures& f, int column, int row) { return f.cells[size_t(column)][size_t(row)].text; }
}  // namespace

TEST_F(HandsFiguresTest, TheComeOutTableInCountsAndPercentages) {
    PlayTheExample(SpanSeat(0, 2));
    // Percentages are shares of all six come-outs in every column, so one result is 16.67 wherever
    // it stands. Dashes mark outcomes that cannot happen, such as a pass on a come-out 2 or 12 or
    // a miss on a 7, while a possible result that has not occurred shows 0.
    struct Case { int row; const char *counts[3], *percents[3]; } cases[] = {
        {kHandsTotalRow, {"6", "3", "2"}, {"100.00", "50.00", "33.33"}},
        {kHandsNaturalsRow, {"3", "2", "1"}, {"50.00", "33.33", "16.67"}},
        {kHandsPointsRow, {"3", "1", "1"}, {"50.00", "16.67", "16.67"}},
        {7, {"1", "1", "--"}, {"16.67", "16.67", "--"}},
        {2, {"1", "--", "1"}, {"16.67", "--", "16.67"}},
        {5, {"1", "0", "0"}, {"16.67", "0", "0"}},
        {8, {"1", "0", "1"}, {"16.67", "0", "16.67"}},
        {12, {"0", "--", "0"}, {"0", "--", "0"}},
    };
    const HandsFigures counts = FigureHands(2, false), percents = FigureHands(2, true);
    for (const Case& c : cases)
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(Cell(counts, k, c.row), c.counts[k]) << c.row << " " << k;
            EXPECT_EQ(Cell(percents, k, c.row), c.percents[k]) << c.row << " " << k;
        }
    EXPECT_EQ(percents.totalRolls.text, counts.totalRolls.text);   // the hand figures stay in counts
}

TEST_F(HandsFiguresTest, NothingPlayedShowsZeros) {
    // Without any come-outs the percentages have nothing to divide by and show a plain 0, the same
    // as the counts.
    for (bool percent : {false, true}) {
        const HandsFigures f = FigureHands(4, percent);
        for (int k = 0; k < 3; ++k)
            for (int row = 2; row <= 15; ++row)
                EXPECT_EQ(Cell(f, k, row), HandsCellWritten(k, row) ? "0" : "--") << percent << k << row;
        for (const Figure* x : {&f.handTotal, &f.totalRolls, &f.mostRolls, &f.averageRolls, &f.averageMisses})
            EXPECT_EQ(x->text, "0");
    }
}

TEST_F(HandsFiguresTest, ChosenSeatsAreSummedAndTheirMostsCompared) {
    auto& d = g.dice;
    // Hands and rolls add up to 4 and 10, an average of 2.5, but the most rolls in a hand is the
    // larger of 4 and 3, not their sum.
    struct Seat { int seat; int64_t hands, rolls, most; } seats[] = {{2, 2, 5, 4}, {5, 2, 5, 3}};
    for (const Seat& s : seats) {
        d.HandCount[SpanSeat(s.seat, 2)] = s.hands;
        d.RollEventCounts[SpanSeat(s.seat, 2)] = s.rolls;
        d.MostRollsInHand[SpanSeat(s.seat, 2)] = s.most;
        PlayTheExample(SpanSeat(s.seat, 2));
    }
    // The whole-table figures differ from the seats' sums, so reading the wrong source would show
    // up.
    d.HandCount[SpanSeat(0, 2)] = 9;
    d.RollEventCounts[SpanSeat(0, 2)] = 30;
    // Bit n of the mask chooses seat n.
    g.stats.HandsPlayerMask = (1 << 2) | (1 << 5);
    HandsFigures f = FigureHands(2, false);
    EXPECT_EQ(f.handTotal.text, "4");
    EXPECT_EQ(f.totalRolls.text, "10");
    EXPECT_EQ(f.mostRolls.text, "4");
    EXPECT_EQ(f.averageRolls.text, "2.5");
    // Both seats played the six come-outs of the example: 12 come-outs over 4 hands make 3.
    EXPECT_EQ(f.averageComeOutRolls.text, "3");
    EXPECT_EQ(Cell(f, kComeOutColumn, kHandsTotalRow), "12");
    // The hand spans name the rolls; no seat chosen: the whole table.
    g.stats.HandsPlayerMask = 0;
    d.RollEventCounts[SpanSeat(0, 0)] = 7;
    d.HandCount[SpanSeat(0, 0)] = 3;
    f = FigureHands(0, false);
    EXPECT_EQ(f.handTotal.text, "7");
    EXPECT_EQ(f.averageRolls.text, "2.33");
    EXPECT_EQ(FigureHands(2, false).handTotal.text, "9");
}

TEST_F(HandsFiguresTest, FigureColoursFollowTheValueBackground) {
    HandsFigures f = FigureHands(2, false);
    EXPECT_EQ(f.cells[kPassesColumn][2].color, RGB(0, 0, 255));   // the "--" cells too
    EXPECT_EQ(f.totalRolls.color, RGB(0, 0, 255));
    // A dark background replaces the blue with the form's text colour.
    Background(RGB(60, 0, 0));
    f = FigureHands(2, false);
    EXPECT_EQ(f.cells[kComeOutColumn][4].color, g.table.FormsBg2TextColor);
    EXPECT_EQ(f.averagePasses.color, g.table.FormsBg2TextColor);
}

TEST_F(HandsFiguresTest, WhoIsCreditedWithTheHand) {
    auto& p = g.players;
    p.PlayerNames[1] = "Ann";
    p.PlayerNames[2] = "Bo";
    // A seat number of 0 for the starter or the last shooter means that player has left the table.
    // The current hand gets a note when shooter and starter differ; the last hand gets one when
    // its shooter is gone, provided it had any rolls, since without rolls there was no last hand
    // to credit.
    struct Case { int shooter, starter, lastShooter, lastHandRolls, span; const char* text; } cases[] = {
        {1, 1, 0, 0, 0, ""},
        {2, 1, 0, 0, 0,
         "The dice were passed during the current hand.\r\rAlthough Bo is presently shooting the dice, the current "
         "hand is being credited to Ann who started the hand."},
        {2, 0, 0, 0, 0,
         "The dice were passed during the current hand.\r\rAlthough Bo is presently shooting the dice, the current "
         "hand is being credited to another player who started the hand but is no longer at the table."},
        {1, 1, 0, 0, 1, ""},
        {1, 1, 2, 5, 1, ""},
        {1, 1, 0, 5, 1, "The last hand was shot by a player who is no longer at the table."},
    };
    for (const Case& c : cases) {
        p.Shooter = c.shooter;
        p.HandStarter = c.starter;
        p.LastShooter = c.lastShooter;
        g.dice.RollCount[SpanSeat(0, 1)] = c.lastHandRolls;
        EXPECT_EQ(HandCreditText(c.span), c.text);
    }
}
