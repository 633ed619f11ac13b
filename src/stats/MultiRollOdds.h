// Exact chances of the bets that are decided over a run of rolls: how many
// different points a shooter makes before the seven-out (the Fire bet), and
// whether every number of a set rolls before a seven (All Small, All Tall,
// Make All). All of them read the dice in force at the time of the call:
// true dice, or the combinations of the probability matrix when skewed dice
// are on.
#pragma once

// Fills g.stats.FireBetPointsProbability (0..6 points made) and
// g.stats.FireBetRollsPerHand. Everything is 0 when skewed dice leave no
// point number or no seven.
void ComputeFireBetProbabilities();

// Chance that every number of the set rolls before a seven (rounded to ten
// decimals), chance that a seven comes first, and the expected rolls until
// the bet is decided. All three are 0 when the bet can never be decided.
void CalcAllSmallOdds(double& winProbability, double& loseProbability, double& rollsPerDecision);
void CalcAllTallOdds(double& winProbability, double& loseProbability, double& rollsPerDecision);
void CalcMakeAllOdds(double& winProbability, double& loseProbability, double& rollsPerDecision);

// The chance of each total 2..12 on one roll (index 0 and 1 unused): true
// dice, or the sum of the matrix's combination cells of the total.
struct TotalOdds {
    double t[13]{};
};
TotalOdds CombinationTotals();

// Rounds to `decimals` places through the decimal text of the value, the
// way figures are shown and read back; a result of nothing is 0.
double RoundDecimals(double value, int decimals);
