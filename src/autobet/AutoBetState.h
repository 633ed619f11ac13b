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
    int32_t ScriptPlayer = 0;     // seat whose script runs
    Flag ScriptsCompiled = kOff;  // the linked program matches the scripts and players
    int32_t AutoBetEditorPlayer = 0;  // seat whose script the editor shows
    PerSeat<int32_t> ScriptActive{};  // the seat's script is active; element 0 any seat's
    PerSeat<Flag> ScriptModified{};   // changed since it was saved
    PerSeat<std::string> AutoBetFilePaths{}, ScriptOutputFiles{};
    PerSeat<int32_t> LoggedScriptActive{};  // ScriptActive as last written to the events log
    // Script slots 0..8 (0 the hot-key slot): stored lines and their editor layout.
    std::array<std::vector<std::string>, kSeats> ScriptLines{};
    std::array<std::vector<int32_t>, kSeats> ScriptLineIndent{}, ScriptLineBlock{};
    PerSeat<int32_t> AllowReset{-1, -1, -1, -1, -1, -1, -1, -1, -1};  // permissions of each seat's script
    PerSeat<int32_t> AllowActivateFiles{-1, -1, -1, -1, -1, -1, -1, -1, -1};
    PerSeat<int32_t> AllowActForOthers{};
    double ScriptPauseStart = 0;  // seconds since midnight the step pause is measured from
};
