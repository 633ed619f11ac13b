// Shared state of the statistics screens, the bankroll graph and the
// sessions screen (their options and colours).
#pragma once
#include <vector>

#include "core/Types.h"

struct StatsState {
    int32_t SummarySpan = 2, HandsSpan = 2, RollTotalsSpan = 2, BetResultsSpan = 2;

    float RollTotalsSplit = 0.36f;
    Color RollTotalsBackColor = 0;
    std::array<Color, 6> RollTotalsBarColors{RGB(255, 0, 255), RGB(0, 255, 0), RGB(255, 255, 0),
                                             RGB(85, 255, 255), RGB(0, 121, 221), RGB(255, 0, 0)};
    int32_t RollTotalsAreaWidth = 805, RollTotalsAreaHeight = 538;

    // Bankroll graph.
    Money GraphScale = 1, GraphBaseScale = 1, GraphTop = 150;
    int32_t GraphAdjustType = 3;
    int32_t GraphsPerPage = 0;
    int32_t GraphStyle = 1;
    Flag DisplayGridLines = kOn;
    int32_t RefLine1Point = 174, RefLine2Point = 349;
    int32_t BankrollAverageRolls = 120;
    Flag DisplayAverage = kOn;
    // BankrollHistory[point * 9 + seat]; point 0 is 1 for seats 1..8.
    std::vector<Money> BankrollHistory;

    int32_t SessionsDisplayFlags = 7;
};
