#include "commands/HotKeyPress.h"

#include <stdexcept>

#include "autobet/compiler/Compile.h"
#include "autobet/editor/EditorBuffer.h"
#include "autobet/editor/EditorSeats.h"
#include "autobet/files/OpenAutoBets.h"
#include "autobet/interpreter/Interpreter.h"
#include "state/Globals.h"
#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "core/Records.h"
#include "game/RollDice.h"

namespace {

constexpr int kHelpHotKeys = 110;
constexpr int64_t kOkStop = 513;
constexpr char kCR[] = "\r";

// The first row whose key is the character, or 0.
int HotKeyRowOf(char key) {
    const auto& a = g.autobet;
    for (int r = 1; r <= a.HotKeyCount && r < int(a.HotKeys.size()); ++r)
        if (a.HotKeys[size_t(r)].key == std::string(1, key)) return r;
    return 0;
}

// Compiles the hot-key slot alone and runs it once as an initialising run;
// the seats' scripts are linked again before the next roll.
void CompileAndRun() {
    auto& a = g.autobet;
    CompileSpan span;
    CompileAutobets(0, span);
    if (span.startLine <= 0) {
        a.ScriptsCompiled = kOn;
        const int shown = a.AutoBetEditorPlayer;
        a.AutoBetEditorPlayer = 0;
        LinkProgram(a.ScriptTokens, a.ScriptStrings);
        a.InitializingRun = kOn;
        Scripts().RunAutoBet();
        a.InitializingRun = kOff;
        a.AutoBetEditorPlayer = shown;
    } else {
        ShowMessage("The Auto-Bet script for this hot-key contains a syntax error which must be corrected before you "
                    "can use it.",
                    "Auto-Bet Script Error", kOkStop, 0);
    }
    if (a.AutoBetWindowOpen == kOn) SwitchEditorSeat(a.AutoBetEditorPlayer);
    a.ScriptsCompiled = kOff;
}

}  // namespace

bool RunHotKey(int keyCode) {
    auto& running = g.table.HotKeyRunning;
    // Its script replaces the program: not inside a compile, a link or a
    // run that has not yet returned.
    if (running == kOn || ProgramBusy() || keyCode < 'A' || keyCode > 255) return false;
    const int row = HotKeyRowOf(char(keyCode));
    if (row == 0) return false;
    running = kOn;
    try {
        const std::string path = TrimTrailingSpaces(g.autobet.HotKeys[size_t(row)].path);
        if (!FileExists(path)) throw FileFault("File not found", 53);
        StoreEditorScript();
        if (OpenAutoBets(0, path) == -1) {
            CompileAndRun();
        } else {
            // A file that is there but cannot be read or converted: the user
            // learns why instead of the key seeming to do nothing.
            ShowMessage("The Auto-Bet file defined for that Hot-Key could not be read:" + std::string(kCR) + kCR + path +
                            kCR + kCR + g.core.LastErrorText,
                        "Hot-Key", kOkStop, kHelpHotKeys);
        }
    } catch (const std::exception& e) {
        const auto* fault = dynamic_cast<const FileFault*>(&e);
        SetLastError(e.what(), fault ? fault->number : 5, "picLayout_KeyDown");
        ShowMessage("The Auto-Bet file defined for that Hot-Key was not found in the specified location." +
                        std::string(kCR) + kCR + "Please check the path and file name on the Hot-Key screen.",
                    "Hot-Key", 1, kHelpHotKeys);
    }
    running = kOff;
    return true;
}
