// The house-advantage engine: for one bet, under the payoffs, vig, barred
// number and dice in force, its expected net result and standard deviation
// per unit staked, per roll and per decision, and the rolls a decision
// takes. Nothing is cached: every call reads the settings afresh.
#pragma once

// The five figures of one bet, fractions of the unit bet (shown ×100 as
// percent; decisions per roll is the reciprocal of rollsPerDecision).
struct AdvantageFigures {
    double evPerRoll = 0;
    double evPerDecision = 0;
    double rollsPerDecision = 0;
    double sdPerRoll = 0;
    double sdPerDecision = 0;
};

// Writes all five figures for bet 1..91 (0 names no outcome). A fault (a
// payoff base of 0, a bet that can never be decided under skewed dice, a
// bet number out of range) gives five zeros and records LastErrorText.
void FigureAdvantage(int bet, double& evPerRoll, double& evPerDecision, double& rollsPerDecision,
                     double& sdPerRoll, double& sdPerDecision);
AdvantageFigures FigureAdvantage(int bet);

// Makes this engine the one the statistics screens and scripts ask
// (the advantage port of stats/Advantage.h).
void UseAdvantageEngine();
