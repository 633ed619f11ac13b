// Shared state of the auto-bet scripts and their editor.
#pragma once
#include <string>
#include <vector>

#include "state/ProgramForm.h"
#include "state/Tokens.h"
#include "core/Types.h"

// One hot-key: Ctrl and the letter `key` run the script file `path`. Rows
// read from "HotKeys.dta" keep the path and description blank-padded to
// their 100-character fields. `mark` is "-1" while the row is selected in
// the hot-key window.
struct HotKeyRow {
    std::string key, path, description, mark;
};

struct AutoBetState {
    std::vector<std::string> EditorLines{"", ""};
    std::vector<int32_t> EditorLineIndent{0, 0};
    std::vector<int32_t> EditorLineBlock{0, 0};
    Flag AutoIndent = kOn, EditorHighlight = kOn, ShowSyntaxLists = kOn;
    Flag AutoBetRunning = kOff;   // a script is running
    int32_t ScriptPlayer = 0;     // seat whose script runs
    Flag ScriptsCompiled = kOff;  // the linked program matches the scripts and players
    Flag CompileInProgress = kOff;  // a compile or link is under way: nothing may start another
    Flag ProgramInUse = kOff;     // a run has not yet returned, interrupted or not: its program stays as it is
    Flag InitializingRun = kOff;  // a one-cycle initialising run of the scripts is under way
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
    Flag AutoBetWindowOpen = kOff;  // the script editor is loaded
    TokenArray ScriptTokens{1};     // the seat being compiled, element 0 unused
    StringTable ScriptStrings{1};   // its string literals and label names, element 0 the empty text
    LinkedProgram Linked;           // every active seat's script linked, its strings, and both prepared for running
    // The texts the statement being run has made, after the linked strings:
    // text n is string ProgramStrings().size() + n. Each statement starts
    // with none in use; the texts keep their buffers for the next.
    std::vector<std::string> RunTexts;
    size_t RunTextsInUse = 0;
    TokenArray WorkElements = TokenArray(201);  // one statement at 1..WorkCount
    int32_t WorkCount = 0;          // elements of the statement in WorkElements
    std::vector<int32_t> GosubStack = std::vector<int32_t>(21);  // element 0 the depth
    int32_t CompileLine = 0;        // script line the compile stage stands at

    // The script editor: the shown script's line count, the selection (anchor
    // SelStart, caret SelEnd; lines from 1, columns from 0), the view as its
    // two scroll bars hold it, and the view each slot keeps while another
    // seat is shown.
    int32_t EditorLineCount = 1;    // lines of EditorLines in use (1..count)
    int32_t SelStartX = 0, SelStartY = 1, SelEndX = 0, SelEndY = 1;
    int32_t EditorVScroll = 1, EditorVScrollMax = 1;  // line in the top row; its range
    int32_t EditorVPage = 1;        // whole rows shown less one, at least 1
    int32_t EditorHScroll = 0, EditorHScrollMax = 0;  // first column shown; its range
    int32_t EditorVisibleColumns = 80;  // columns that fit beside the vertical bar
    PerSeat<int32_t> ScriptVScroll{1, 1, 1, 1, 1, 1, 1, 1, 1}, ScriptHScroll{};
    PerSeat<int32_t> ScriptSelStartX{}, ScriptSelEndX{};
    PerSeat<int32_t> ScriptSelStartY{1, 1, 1, 1, 1, 1, 1, 1, 1}, ScriptSelEndY{1, 1, 1, 1, 1, 1, 1, 1, 1};
    Flag ShowLineNumbers = kOff;    // editor option: numbers left of the script
    Flag ShowSteps = kOff;          // editor option: pause before each script step
    Flag EditorFontItalic = kOff, EditorFontBold = kOff;
    int32_t EditorFontSize = 0;     // points; below 1 means not yet set (9)
    float AutoBetWindowLeft = 0, AutoBetWindowTop = 0, AutoBetWindowWidth = 0, AutoBetWindowHeight = 0;  // twips

    // Script files and hot-keys.
    Flag PasteMode = kOff;              // the editor's paste command is reading a file into the script
    std::vector<HotKeyRow> HotKeys{1};  // rows 1..HotKeyCount in the order the user keeps them; row 0 unused
    int32_t HotKeyCount = 0;
    int32_t HotKeyFocusRow = 1;         // row with the hot-key window's focus box; HotKeyCount + 1 past the last
    std::vector<HotKeyRow> HotKeyClipboard{1};  // rows last cut or copied in the hot-key window, row 0 unused
    Flag HotKeysWindowOpen = kOff;
    float HotKeysWindowLeft = 120, HotKeysWindowTop = 864;  // twips
    float HotKeysWindowWidth = 9600, HotKeysWindowHeight = 6600;

    // The interpreter's run.
    int32_t ProgramCounter = 0;     // token of ProgramTokens the run stands at
    int32_t RunErrorCode = 0;       // run-time error of the statement being executed, 0 none
    Flag StepWait = kOff;           // a single step waits for "&Next"
    Flag InCondition = kOff;        // the statements are the conditions of an IF or ELSEIF
    Flag ConditionMet = kOff;       // some condition of the current block was true
};
