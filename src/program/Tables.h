// Shared tables built once at start-up: bet names, the draw order of the
// stacks of checks, and the sound sets found in the program folder.
#pragma once
#include <string>
#include <vector>

// Fills BetName 1..91 and 101..104; 0 and 92..100 stay empty.
void BuildBetNames();
// Numbers 1528 (bet, seat) pairs 1..1528 in drawing order; the rest stay 0.
void BuildChipDrawOrder();
// Lists the sound sets of `folders` ("*.stk", "*.dce", "*.win", "*.chp"),
// a name found in more than one once, sorted by name ignoring case, and
// picks the default selections. The program's own sets lie in the program
// folder, the user's may lie in AppFolder.
void BuildSoundLists(const std::vector<std::string>& folders);
// The names in `folder` ending in `extension` (case ignored), sorted by
// name ignoring case.
std::vector<std::string> ListFolder(const std::string& folder, const std::string& extension);
