#include "autobet/compiler/Compile.h"

#include <string>

#include "autobet/compiler/Build.h"
#include "autobet/compiler/Check.h"
#include "autobet/compiler/ConvertToAction.h"
#include "autobet/compiler/Distribute.h"
#include "autobet/compiler/Logic.h"
#include "autobet/compiler/Misc.h"
#include "autobet/compiler/Organize.h"
#include "autobet/compiler/StageSupport.h"
#include "autobet/editor/EditorBuffer.h"
#include "autobet/interpreter/Interpreter.h"
#include "state/Globals.h"
#include "core/Messages.h"

namespace {

void Tokenize(int seat, CompileSpan& span) {
    std::string noName;
    CompileBuild(seat, span, noName);
}

using Stage = void (*)(int seat, CompileSpan& span);

// The stages in the order each relies on the ones before it.
const Stage kStages[] = {
    Tokenize,
    CompileMisc,
    CompileVariablesOrganize,
    CompileVariablesDistribute,
    CompileConvertToAction,
    CompileLogic,
    CompileCheck,
};

// Marks a compile or link under way for as long as it lasts.
struct CompileUnderWay {
    CompileUnderWay() { g.autobet.CompileInProgress = kOn; }
    ~CompileUnderWay() { g.autobet.CompileInProgress = kOff; }
};

// The seven stages over one slot. The interpreter's work array and GOSUB
// stack are not touched: a run interrupted but not yet returned still
// works in them, and a run sets them up itself.
void CompileSlot(int seat, CompileSpan& span) {
    auto& a = g.autobet;
    a.ScriptTokens.assign(1, AutoBetToken{});
    a.ScriptStrings.assign(1, AutoBetStringEntry{});
    try {
        for (Stage stage : kStages) {
            stage(seat, span);
            if (span.startLine > 0) return;
        }
    } catch (const std::exception& e) {
        TrapCompileError("CompileAutobets", e, span);
    }
}

// A compiled script that holds nothing but its seat header and statement
// ends (blank lines and comments only): it has nothing to run.
bool HoldsNoStatement(const TokenArray& script) {
    for (size_t j = 2; j < script.size(); ++j)
        if (!tk::IsEnd(script[j].kind)) return false;
    return true;
}

// Compiles every active seat's script and appends it to the program in
// `tokens` and `strings`, its jumps, labels and strings moved behind the
// seats before it. False at the first seat that does not compile, which
// the user is told of.
bool LinkSeats(TokenArray& tokens, StringTable& strings) {
    auto& a = g.autobet;
    for (int seat = 1; seat <= 8; ++seat) {
        if (!a.ScriptActive[size_t(seat)]) continue;
        CompileSpan span;
        CompileSlot(seat, span);
        if (span.startLine > 0) {
            const std::string& name = g.players.PlayerNames[size_t(seat)];
            ShowMessage(name + "'s auto-bet script contains an error which must be corrected before you can run it."
                               "\r\rSelect " + name + " on the auto-bet screen and click the \"Check Script\" button "
                               "to see the error.",
                        "Auto-bet script error", 513, 0);
            return false;
        }
        const TokenArray& script = a.ScriptTokens;
        const int n = int(script.size()) - 1, m = int(a.ScriptStrings.size()) - 1;
        // An empty script would only show the run's banner and pause.
        if (n <= 0 || HoldsNoStatement(script)) continue;
        const double tokenBase = double(tokens.size() - 1);
        const double stringBase = double(strings.size() - 1);
        for (int j = 1; j <= m; ++j) {
            AutoBetStringEntry e = a.ScriptStrings[size_t(j)];
            if (e.labelIndex > 0) e.labelIndex += tokenBase;
            strings.push_back(std::move(e));
        }
        for (int j = 1; j <= n; ++j) {
            AutoBetToken t = script[size_t(j)];
            if (tokenBase > 0) {
                if (t.kind == tk::Goto || t.kind == tk::Gosub) {
                    tokens.push_back(t);
                    if (j < n) {
                        AutoBetToken ref = script[size_t(++j)];
                        ref.value += tokenBase;
                        t = ref;
                    } else {
                        continue;
                    }
                } else if (tk::IsKeyword(t.kind)) {
                    if (t.value > 0) t.value += tokenBase;
                } else if (t.kind == tk::String || t.kind == tk::Label) {
                    if (t.value > 0) t.value += stringBase;
                }
            }
            tokens.push_back(t);
        }
    }
    return true;
}

}  // namespace

bool CompilerBusy() { return g.autobet.CompileInProgress == kOn; }
bool ProgramBusy() { return CompilerBusy() || g.autobet.ProgramInUse == kOn; }

void CompileAutobets(int seat, CompileSpan& span) {
    if (CompilerBusy()) {
        g.core.MsgText = "Another auto-bet script is being compiled. Please try again when it has finished.";
        g.core.MsgHelpContext = 0;
        span.startLine = 1;
        return;
    }
    const CompileUnderWay underWay;
    CompileSlot(seat, span);
}

void CompileALLAutobets() {
    auto& a = g.autobet;
    if (ProgramBusy()) return;
    const CompileUnderWay underWay;
    try {
        a.ScriptsCompiled = kOff;
        StoreEditorScript();  // what the open editor shows is what is compiled
        LinkProgram(TokenArray(1), StringTable(1));
        TokenArray tokens(1);
        StringTable strings(1);
        const bool whole = LinkSeats(tokens, strings);
        // The program stands as far as it was linked: every seat, or the
        // seats before the one that did not compile.
        LinkProgram(std::move(tokens), std::move(strings));
        if (whole) a.ScriptsCompiled = kOn;
    } catch (const std::exception& e) {
        g.core.LastErrorText = TrappedErrorText("CompileALLAutobets", e);
    }
}
