// The end of every roll of a RollDice call: the pacing dispatch that waits
// and rolls again while a run is on, and the common end of the call.
//
// RollDice calls, after each roll (and after a refusal, once the run has
// been stopped):
//     if (PacingDispatch()) continue;   // next roll of the run
//     CommonEndOfCall();
// and, from the bankroll-limit exit, CommonEndOfCall(true).
#pragma once

// The session's roll count is a multiple of AutoStopRolls (above 0).
bool AutoStopTest();
// Hyper-Drive: yields to window events, stops at Auto-Stop ("Stopped by
// Auto-Stop."), waits about Throttle squared x 10 ms while yielding.
// Visible: redraws the table, stops at Auto-Stop with its box, waits
// AutoRollDelay seconds while yielding (restarted by activity), plays the
// come-out call when no point is on. True: make the next roll; false: the
// call ends (go on with CommonEndOfCall).
bool PacingDispatch();
// The same dispatch taking the full way on every roll, where PacingDispatch
// takes the plain Hyper-Drive rolls (those that only count towards the
// events' next turn) in a few steps. Each leaves every state as the other.
bool PacingDispatchInFull();
// Clears a stop reason the user has seen, plays the come-out call when no
// point is on, clears RollInProgress and restarts the table's timers when
// players are seated. The bankroll-limit exit skips the first two.
void CommonEndOfCall(bool bankrollLimitExit = false);
