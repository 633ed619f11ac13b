// The bankroll history behind the graph: the points of each seat, the
// moving average beside them, the graph's high and low, and the figures the
// bankroll window shows for a seat.
#pragma once
#include <cstdint>
#include <string>

#include "core/Types.h"

inline constexpr int kGraphWidth = 525;     // points on one graph
inline constexpr int kOldestPoint = 1050;   // the last of the points kept before point 1

// History and average cells: element point * 9 + seat.
Money& HistoryPoint(int point, int seat);
Money& AveragePoint(int point, int seat);

// The average of `count` points of the seat ending at `position` (at the
// point before it unless fromNewest is -1 and position is not 0), walking
// on into the points before point 1 once the session is long enough; with
// count <= 0 the average of every bankroll of the session.
Money AverageBankroll(int seat, Flag fromNewest, int position, int count);
// The graph's high and low of the seat from its bankroll and its points.
void HighLowBankroll(int seat);
// Recomputes the shown seat's moving average for every point, then its high
// and low; returns the caption of the average ("120 roll avg", "All rolls avg").
std::string SetAverageSeries();

// The two differences between the reference lines: "Rolls:  n" and
// "Bankroll:  n" ("Bankroll:" alone when a line lies beyond the last point).
std::string RollsDifferenceText();
std::string BankrollDifferenceText();

// The six figures of the window for a seat, with their text colours.
struct BankrollFigures {
    std::string rolls, rollsPerHour, simHours;
    Color rollsColor = 0;
    std::string current, high, low;
    Color currentColor = 0, highColor = 0, lowColor = 0;
};
BankrollFigures ShowBankrollFigures(int seat);

// Money as the graph's whole-number labels show it ("#,#;-#,#;0").
std::string WholeAmountText(Money amount);

// "Set moving average ...": asks for the number of rolls, 0 to 525; false
// when cancelled.
bool AskMovingAverageRolls();
