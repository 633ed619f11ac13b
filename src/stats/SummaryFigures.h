// The figures of the Summary window for one span: the table's and the
// chosen players' rolls, hours and hands, the players' bankroll marks and
// comps, and the totals of their decided bets.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "stats/StatFormat.h"

struct SummaryFigures {
    Figure totalRollsTable, totalRollsPlayer;
    Figure percent;                 // players' share of the table's rolls
    bool percentWritten = false;    // false: no table roll, the label keeps its text
    Figure rollsPerHourTable, rollsPerHourPlayer, simHoursTable, simHoursPlayer, totalHandsTable, totalHandsPlayer;
    std::string currentCaption;     // "Current bankroll" or "Ending bankroll"
    Figure bankrollBeginning, bankrollHigh, bankrollLow, bankrollAverage, bankrollCurrent;
    std::array<Figure, 7> compdata;  // action, # bets, average, action x time, vig, rate, value
    Figure numBetsDecided, amountBetsMade, numBetsWon, amountBetsWon, numBetsLost, amountBetsLost;
    Figure numBetsNet, amountBetsNet, numBetsNetPercentage, amountBetsNetPercentage;
};

// The figures for `span`: rolls, hands, bankrolls and comps of the seats of
// SummaryPlayerMask; bet totals of `listSeats` (the chosen entries of the
// player list, in list order).
SummaryFigures FigureSummary(int span, const std::vector<int>& listSeats);

// Totals one seat's bet statistics of `span`, bets first..last, into the
// scratch entry bet 0 of the seat's current-hand column (cleared first when
// `clear`). All six statistics are added; only the number and the amount
// mean anything summed.
void SumBetStats(int seat, int span, int firstBet, int lastBet, bool clear);
