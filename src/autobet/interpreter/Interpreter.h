// The auto-bet interpreter: runs the linked program (every active seat's
// compiled script, or a hot-key's script alone) once from its first token
// to its last, making each seat's bets and commands.
#pragma once
#include <cstdint>
#include <string>

#include "state/ProgramForm.h"

// One run of ProgramTokens / ProgramStrings. AutoBetRunning is -1 for the
// whole run; the caller sets InitializingRun or HotKeyRunning around it.
void RunAutoBet();

// Makes the linked program the runs run from the tokens and strings given,
// and prepares it for running: where each statement ends and the steps of
// each reduction that can be prepared. A fault in the preparation reaches
// the caller; the program then runs by the passes.
void LinkProgram(TokenArray tokens, StringTable strings);

// Whether runs take the prepared steps (as they do unless a test, holding
// the steps against the passes, turns them off).
void SetPreparedStepsTaken(bool taken);

// Offers to run a just-activated script (seat 1..8), or every active script
// (seat 0), once before the next roll; on Yes links and runs them with
// InitializingRun set.
void OfferScriptInitialise(int seat);

// The text of a number or string operand; 998 in RunErrorCode and the
// empty text when the operand has none.
std::string OperandText(int32_t kind, double value);

// The message of a run-time error code; empty for a code without one.
std::string RunTimeErrorText(int32_t code);
