// The figures of the Bet Results window: the chosen players' chosen bets
// over one span, as a grid of twelve rows by Wagers, Wins, Losses, Net and
// Net %, and the bets tendered now and on the latest roll.
#pragma once
#include <array>
#include <vector>

#include "stats/StatFormat.h"

// Rows of the grid (row 0 holds the headings).
enum BetResultsRow {
    kRowCount = 1, kRowTotal, kRowHigh, kRowLow, kRowAverage, kRowLast, kRowRollsSince, kRowLastRollCount,
    kRowLastRollAmount, kRowCountPerHour, kRowAmountPerHour, kRowExpected, kBetResultsRows
};

struct BetResultsFigures {
    Figure currentNum, currentDollar, lastRollNum, lastRollDollar;  // "Tendered"
    std::array<Figure, kBetResultsRows> wagers, wins, losses, net, netPct;
};

// `seats` are the chosen players in list order, `bets` the chosen bets 1..91.
BetResultsFigures FigureBetResults(int span, const std::vector<int>& seats, const std::vector<int>& bets);
