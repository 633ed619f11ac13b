// The figures of the Hands window: the come-out table (come-out rolls,
// passes and misses by come-out total, with Total, Naturals and Points rows)
// in counts or percentages, and the hand statistics of one span.
#pragma once
#include <array>
#include <string>

#include "stats/StatFormat.h"

// Rows of the come-out table: 2..12 the totals, then these three.
inline constexpr int kHandsTotalRow = 13, kHandsNaturalsRow = 14, kHandsPointsRow = 15;
enum HandsColumn { kComeOutColumn, kPassesColumn, kMissesColumn };

// Cells that cannot occur on the come-out keep their "--".
bool HandsCellWritten(int column, int row);

struct HandsFigures {
    std::array<std::array<Figure, 16>, 3> cells;  // [column][row 2..15]
    Figure handTotal, totalRolls, mostRolls, mostComeOutRolls, mostPasses, mostMisses;
    Figure averageRolls, averageComeOutRolls, averagePasses, averageMisses;
};

// The seats of HandsPlayerMask, or the whole table when none is chosen.
HandsFigures FigureHands(int span, bool percent);

// The explanation of who is credited with the current or the last hand, ""
// when there is none.
std::string HandCreditText(int span);
