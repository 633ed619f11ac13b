// Third compile stage: binds the player, period, aspect and qualifier words
// round each variable or function to it, checks that they apply, fills in
// defaults, and writes every term in its one slot order.
#pragma once
#include "state/Tokens.h"

void CompileVariablesOrganize(int seat, CompileSpan& span);

// Modifier slots after a variable of `code` (its binding class).
int VariableBindingClass(int32_t code);
