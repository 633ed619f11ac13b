// What the statistics screens need of the house-advantage figures: the
// expected value per decision of a unit bet, and the comps of a seat's play.
// The advantage engine registers itself here; until one is registered every
// bet has an expected value of 0.
#pragma once
#include <cstdint>

#include "core/Types.h"

struct AdvantagePort {
    virtual ~AdvantagePort() = default;
    // Expected value and standard deviation per roll and per decision, and
    // rolls per decision, of one unit wagered on `bet`.
    virtual void FigureAdvantage(int bet, double& evPerRoll, double& evPerDecision, double& rollsPerDecision,
                                 double& sdPerRoll, double& sdPerDecision) = 0;
};

AdvantagePort& Advantage();
void SetAdvantagePort(AdvantagePort* port);  // nullptr restores the silent default

// The expected value per decision of a unit on `bet`.
double ExpectedValuePerDecision(int bet);

// Adds the comp bets of one statistics column (seat + 9 * span) to the
// running totals and recomputes the average action x time and the comp
// value from them; repeated calls accumulate over several seats.
void SumExpectedResults(double& compValue, Money& compHandle, int64_t& compBets, int64_t& rolls,
                        double& expectedResult, Money& actionTime, int column);
