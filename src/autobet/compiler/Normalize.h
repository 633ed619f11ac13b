// The standard spacing of a script line: one blank around operators and
// punctuation, numbers in their plain form, a minus joined to the number
// it negates, doubled relations joined, "go to" and "end if" joined.
// Quoted text and the comment are left as they are.
#pragma once
#include <string>

void NormalizeScriptLine(std::string& line);
