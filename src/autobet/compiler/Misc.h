// Second compile stage: bracket balance, the argument brackets of functions
// and Any/All lists with the empty end-of-list token after each list,
// label statements turned into label tokens, and duplicate labels.
#pragma once
#include "state/Tokens.h"

void CompileMisc(int seat, CompileSpan& span);

// Inserts an empty token right after the group that opens at `index`
// (at `index` itself when no group opens there).
void InsertSlotAfterGroup(int index);
