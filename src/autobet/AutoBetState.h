// Shared state of the auto-bet scripts and their editor.
#pragma once
#include <string>
#include <vector>

#include "core/Types.h"

struct AutoBetState {
    std::vector<std::string> EditorLines{"", ""};
    std::vector<int32_t> EditorLineIndent{0, 0};
    std::vector<int32_t> EditorLineBlock{0, 0};
    Flag AutoIndent = kOn, EditorHighlight = kOn, ShowSyntaxLists = kOn;
    Flag AutoBetRunning = kOff;   // a script is running
};
