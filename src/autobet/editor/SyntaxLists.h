// The script language's vocabulary as the editor's five syntax lists show
// it, group by group with separators (and, in Modifiers, headings), and
// what a picked entry puts into a picker and onto the clipboard.
#pragma once
#include <string>
#include <vector>

enum class SyntaxFamily { Logic, Variables, Modifiers, Functions, Actions };

// The entries of one list in the order the user sees them.
std::vector<std::string> SyntaxListEntries(SyntaxFamily family);
// Separators and Modifiers headings cannot be chosen.
bool SyntaxEntryChoosable(SyntaxFamily family, const std::string& entry);
// What the picker shows for an entry: a Modifiers entry up to its "<def>".
std::string SyntaxPickerText(SyntaxFamily family, const std::string& entry);
// What picking a word up puts on the clipboard: the picker's text, or the
// lines of a Logic block template.
std::string SyntaxClipboardText(SyntaxFamily family, const std::string& picker);
