// Second compile stage: bracket balance, the argument brackets of functions
// and Any/All lists with the empty end-of-list token after each list,
// label statements turned into label tokens, and duplicate labels.
#pragma once
#include "state/Tokens.h"

class TokenInsertions;

void CompileMisc(int seat, CompileSpan& span);

// An empty token to go right after the group that opens at `index` (at
// `index` itself when no group opens there), put in with the pass's other
// insertions when the pass ends.
void InsertSlotAfterGroup(int index, TokenInsertions& slots);
