// The probability matrix: the chance of every dice combination, total and
// face in parts of 100000 (kind 1 of ProbabilityMatrix), the draw that turns
// one number 1..100000 into two dice, and the probability of every roll
// event, true or as the matrix implies.
//
// Layout: rows 1..11 are the totals 2..12, column 1 the total's own cell,
// columns 2..7 its ordered combinations (for a total t up to 7, column c
// holds (c-1).(t-c+1); from 8 up, (t-8+c).(8-c)); rows 12 and 13 the faces
// of the first and second die at column face + 1.
#pragma once
#include <cstdint>

// The matrix cell (column, row) of the combination die1.die2.
int CombinationColumn(int die1, int die2);
inline int CombinationRow(int die1, int die2) { return die1 + die2 - 1; }

// Writes the true odds into every value cell; the editor's marks stay.
void SetTrueOddsMatrix();

// Turns a draw 1..100000 into g.dice.Die1 and Die2 by walking the 36
// combination cells column by column. A draw above their sum is replaced
// by a fresh one from Rnd. When no cell can ever match (every combination
// 0 or less) the roll is refused: the user is told (or, in Hyper-Drive, the
// stop reason set), the dice stay and the result is false.
bool DiceFromMatrix(int32_t& draw);

// Probability of a roll event in percent: true odds when skewed is 0, the
// matrix's figures otherwise. Event 0 is 100; codes without a probability
// (1, 90 and above, negative) give 0.
float EventProbabilityPercent(int event, int skewed);

// Whether the roll die1.die2 is one the event covers (event 0: every roll).
bool RollEventCovers(int event, int die1, int die2);
// The event's display name, "" for codes without one.
const char* RollEventName(int event);
// The codes 2..89 in the order of the roll-frequency list.
inline constexpr int kRollFrequencyEvents = 88;
int RollFrequencyEvent(int index);  // index 0..87
