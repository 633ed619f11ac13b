// Fifth compile stage: marks the functions and variables that a statement
// writes to (assignment targets and the bets of an action) and refuses
// targets that cannot be written, and labels inside a condition.
#pragma once
#include "state/Tokens.h"

void CompileConvertToAction(int seat, CompileSpan& span);
