// The texts of the advantage table, shared by the Advantage tab and its
// printout: each bet's row label and the figures of its five columns, as
// percentages or as the bet's pace (rolls, decisions and time).
#pragma once
#include <array>
#include <string>

#include "stats/AdvantageEngine.h"

// The row label of bet 1..91 ("DP/DC 4 Odds", "Passline/Come (c.o.)", ...).
std::string AdvantageRowLabel(int bet);

// A figure as the table shows it: two decimals, "0.00" for nothing.
std::string AdvantageNumber(double value);

// The time a decision takes at `rollsPerHour`: "h:mm:ss.s"; with
// `printed`, "h:mm:ss.s#" (one or two decimals of the seconds).
std::string TimePerDecisionText(double rollsPerDecision, double rollsPerHour, bool printed = false);

// The five value cells of a row. Percent columns: EV/Roll, StDev/Roll,
// EV/Dec, StDev/Dec, EV/Hour. Pace columns: Rolls/Dec, Decs/Roll,
// Decs/Hour, Decs/Min, Time/Dec.
std::array<std::string, 5> AdvantagePercentCells(const AdvantageFigures& f, double rollsPerHour);
std::array<std::string, 5> AdvantagePaceCells(const AdvantageFigures& f, double rollsPerHour);

// Column titles 1..5 of the tab for the percent or the pace columns.
std::array<const char*, 5> AdvantageTitles(bool pace);
