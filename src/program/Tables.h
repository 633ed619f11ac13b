// Shared tables built once at start-up: bet names, the draw order of the
// stacks of checks, and the sound sets found in the program folder.
#pragma once
#include <string>
#include <vector>

// Fills BetName 1..91 and 101..104; 0 and 92..100 stay empty.
void BuildBetNames();
// Numbers 1528 (bet, seat) pairs 1..1528 in drawing order; the rest stay 0.
void BuildChipDrawOrder();
// Lists the sound sets of `folder` ("*.stk", "*.dce", "*.win", "*.chp"),
// sorted by name ignoring case, and picks the default selections.
void BuildSoundLists(const std::string& folder);
// The names in `folder` ending in `extension` (case ignored), sorted by
// name ignoring case.
std::vector<std::string> ListFolder(const std::string& folder, const std::string& extension);
