// Counting a roll: the table's and the hand starter's roll, hand and
// trend-event counters, the passes and misses, and the move of the current
// hand's figures to the last hand at a seven-out.
#pragma once
#include <cstdint>

#include "state/Globals.h"

inline constexpr int kRollEvents = 91;   // roll events 0..90
inline constexpr int kStatColumns = 45;  // seat + 9 * span

// Index of RollEventCounts for a column and an event.
constexpr int EventIndex(int column, int event) { return column + kStatColumns * event; }
// Index of ComeOutResults: kind 1 come-out rolls, 2 passes, 3 misses.
constexpr int ComeOutIndex(int column, int total, int kind) {
    return column + kStatColumns * (total - 2) + 495 * (kind - 1);
}
// The table's count of rolls in the current session (event 0 is never owed:
// read in place).
inline int64_t SessionRollCount() { return g.dice.RollEventCounts[size_t(EventIndex(18, 0))]; }

// One occurrence of roll event e (0..90): its counts and its gap.
void CountTrendEvent(int event);
// Counts the roll of Die1 and Die2 for the table, the hand starter and
// every seat, with all the events the dice show.
void CountRollStatistics();
// Settles the point on DiceTotal: established, made or lost, with the
// pass, miss and come-out counts, stickman calls and events-log lines.
void SettlePoint();
// The current hand's statistics become the last hand's.
void SaveLastShooterStats();
// Marks every row of the hand's event and come-out tables as possibly
// holding figures, after they were filled from elsewhere (a game file).
void MarkAllHandRowsHeld();
// Two seats' columns of the hand's tables were exchanged (a seat moved).
void ExchangeHandColumns(int seatA, int seatB);
// The high and low bankroll marks (of the spans or of the bankroll graph)
// were written from elsewhere than the roll: the next roll compares every
// seat's bankroll with them again.
void BankrollMarksChanged();

// Plays one of the stickman's calls of a roll (synchronously, after
// stopping any sound), only outside Hyper-Drive with a voice chosen and
// sound on.
void PlayRollCall(int slot);
