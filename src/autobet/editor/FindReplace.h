// Find and replace in the shown script, one line at a time: a match never
// spans two lines. Each command starts from the editor's selection.
#pragma once
#include <string>
#include <vector>

struct FindReplaceState {
    std::string findWhat, replaceWith;
    std::vector<std::string> findHistory, replaceHistory;  // newest first, each text once
    bool matchCase = false;
    bool down = true;  // the direction "Down"; "Up" searches backward
};
FindReplaceState& FindReplace();

// Find What as opening the window proposes it from the selection.
std::string ProposedFindText();
// Puts a text at the top of a history unless it holds it already.
void RememberText(std::vector<std::string>& history, const std::string& text);

// Searches forward or backward and selects the match (true), or shows
// "All text has been searched." (false). Nothing happens for an empty Find What.
bool FindNext();
bool FindPrevious();
// The window's Find Next: remembers Find What, then searches its direction.
void FindNextInDirection();
// Replaces the selected occurrence, then finds the next one.
void ReplaceSelected();
// Replaces every occurrence; returns how many (after its message).
int ReplaceAll();
