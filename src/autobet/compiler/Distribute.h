// Fourth compile stage: every group word (place bets, hop bets, bets,
// checkstacks...) becomes the list of its members, each carrying the
// group's modifier slots.
#pragma once
#include <vector>

#include "state/Tokens.h"

void CompileVariablesDistribute(int seat, CompileSpan& span);

// The members of group variable `code` in list order; empty for a code
// that names no group.
std::vector<int> GroupMembers(int code);
