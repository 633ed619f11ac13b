// The run of the linked program: statement by statement, the control words
// moving the program counter, every other statement reduced and taken as
// a condition or an action, with the single-step trace.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "autobet/compiler/Compile.h"
#include "autobet/ScriptCodes.h"
#include "autobet/interpreter/Interpreter.h"
#include "autobet/interpreter/Internal.h"
#include "autobet/editor/EditorBuffer.h"
#include "autobet/editor/EditorPort.h"
#include "autobet/editor/EditorSeats.h"
#include "autobet/interpreter/StepDisplay.h"
#include "state/Globals.h"
#include "core/Messages.h"
#include "core/Numeric.h"
#include "core/Ports.h"
#include "table/TableRender.h"

namespace {

StepDisplayPort gSilentSteps;
constinit PortSlot<StepDisplayPort> gSteps{gSilentSteps};
bool gPreparedStepsTaken = true;

// Ends the run at once: an interruption or a fault that reached the loop.
struct RunEnded {};

// Every statement gives the window events a turn, so that a click or F2
// can interrupt the script; in Hyper-Drive at most once in this time, as
// the rolls do, so that a script does not pay for a turn of the events (and
// a repaint of the open windows) on every statement of every roll. The
// clock is read every so many statements only: a reading costs more than
// a statement.
constexpr int64_t kHyperDriveYieldMs = 10;
constexpr int kStatementsPerClockRead = 512;
int64_t lastHyperDriveYieldMs = INT64_MIN / 2;
int statementsSinceClockRead = 0;

void StatementYield() {
    if (g.autoplay.HyperDriveActive) {
        if (++statementsSinceClockRead < kStatementsPerClockRead) return;
        statementsSinceClockRead = 0;
        const int64_t now = Clock().NowMs();
        if (now - lastHyperDriveYieldMs < kHyperDriveYieldMs && now >= lastHyperDriveYieldMs) return;
        lastHyperDriveYieldMs = now;
    }
    Events().DoEvents();
}

constexpr const char* kConditionBlock = "Beginning of condition block.";
constexpr const char* kEndOfIf = "End of If/Then structure.";
constexpr const char* kLabel = "Label.";
constexpr const char* kThenText = "End of condition block and beginning of action block.\r";

bool Tracing() { return !g.autoplay.HyperDriveActive && g.autobet.ShowSteps; }

void ShowStep() {
    auto& a = g.autobet;
    StepDisplayPort& d = StepDisplay();
    if (!a.AutoBetWindowOpen) return;
    d.RestoreEditor();
    if (a.AutoBetEditorPlayer != a.ScriptPlayer) return;
    SelectStatement(a.ProgramCounter);
    ScrollinView();
    EditorWindow().FocusCanvas();
    const std::string caption =
        a.ScriptPlayer >= 1 ? "Auto-Bet Steps (" + g.players.PlayerNames.at(size_t(a.ScriptPlayer)) + ")" : "Auto-Bet Steps";
    a.StepWait = kOn;
    d.ShowStepsWindow(caption, g.core.MsgText);
    Screens().RefreshLayout();
    while (a.StepWait) {
        Events().DoEvents();
        if (a.AutoBetRunning != kOn) throw RunEnded{};
        if (a.StepWait) Clock().SleepMs(5);  // the user's turn: no need to spin
    }
}

void ShowTrace(const char* text, const char* more) {
    g.core.MsgText.assign(text).append(more);
    ShowStep();
}

// The step's text, put together only when the steps are shown: a run
// without them builds no text.
void Trace(const char* text, const char* more = "") {
    if (Tracing()) ShowTrace(text, more);
}

void ReportRunError() {
    auto& a = g.autobet;
    if (!a.RunErrorCode || !Tracing()) return;
    g.core.MsgText = std::string(a.InCondition ? "Unable to evaluate." : "No action taken.") + "\r" +
                     RunTimeErrorText(a.RunErrorCode);
    ShowStep();
}

// The program a run runs: it stays as it is until the run has returned.
struct Program {
    const AutoBetToken* tokens;
    size_t size;
    const StatementForm* forms;  // the prepared statements; none when the program was not prepared
};

// The statement at the program counter: where it starts and ends, and its
// prepared form (none where no statement of the prepared program starts).
struct Statement {
    const AutoBetToken* at = nullptr;  // its first token
    size_t first = 0, end = 0;
    const StatementForm* form = nullptr;
};

// Finds the statement at the program counter and moves the counter to its end.
Statement Locate(const Program& p) {
    auto& a = g.autobet;
    Statement s;
    s.first = s.end = size_t(a.ProgramCounter);
    if (s.first < p.size) {
        s.at = p.tokens + s.first;
        if (p.forms && p.forms[s.first].end > 0) {
            s.form = &p.forms[s.first];
            s.end = size_t(s.form->end);
        } else {
            while (s.end < p.size && p.tokens[s.end].kind < tk::StatementEnd) ++s.end;
            if (s.end == p.size) throw std::out_of_range("a statement without its end");
        }
    }
    a.ProgramCounter = int32_t(s.end);
    return s;
}

// Gathers the statement into the work array, with one element to spare
// after it: the reduction works there.
void Gather(const Statement& s) {
    auto& a = g.autobet;
    const TokenArray& p = a.Linked.ProgramTokens();
    const size_t count = s.end - s.first;
    TokenArray& w = a.WorkElements;
    if (count + 1 >= w.size()) w.resize(count + 100);
    std::copy(p.begin() + ptrdiff_t(s.first), p.begin() + ptrdiff_t(s.end), w.begin() + 1);
    a.WorkCount = int32_t(count);
}

void JumpTo(double target) { g.autobet.ProgramCounter = ToInt32(target); }

void ExpressionStatement(const Statement& s) {
    auto& a = g.autobet;
    if (s.form && s.form->prepared) {
        ReducePrepared(*s.form);
    } else {
        Gather(s);
        ReduceStatement();
    }
    if (a.RunErrorCode) {
        ReportRunError();
        return;
    }
    if (a.InCondition) {
        const AutoBetToken& v = a.WorkElements.at(1);
        const bool truth = v.kind == tk::Number ? v.value != 0 : !Trim(OperandText(v.kind, v.value)).empty();
        if (truth) a.ConditionMet = kOn;
        Trace(truth ? "Condition is true." : "Condition is false.");
        return;
    }
    PerformAction();
    if (a.RunErrorCode) ReportRunError();
    else Trace("Action taken.");
}

void ProcessStatement(const Statement& s) {
    auto& a = g.autobet;
    a.RunErrorCode = 0;
    if (a.AutoBetRunning != kOn) throw RunEnded{};
    const AutoBetToken first = s.at[0];
    const auto second = [&] { return s.at[1]; };
    switch (first.kind) {
        case tk::If:
            a.InCondition = kOn;
            a.ConditionMet = kOff;
            Trace(kConditionBlock);
            return;
        case tk::Then: {
            a.InCondition = kOff;
            if (a.ConditionMet) {
                Trace(kThenText, "Conditions were true, so next action block will be performed.");
                return;
            }
            Trace(kThenText, "Conditions were false, so next action block will be skipped.");
            JumpTo(first.value);
            const int32_t landing = a.Linked.ProgramTokens().at(size_t(a.ProgramCounter)).kind;
            if (landing == tk::Else) Trace("Beginning of last action block.");
            else if (landing == tk::ElseIf) {
                a.InCondition = kOn;
                Trace(kConditionBlock);
            } else if (landing == tk::EndIf) Trace(kEndOfIf);
            return;
        }
        case tk::Else: case tk::ElseIf:
            Trace("End of action block.");
            JumpTo(first.value);
            Trace(kEndOfIf);
            return;
        case tk::EndIf: Trace(kEndOfIf); return;
        case tk::Goto:
            Trace("A jump will be made to the designated label.");
            JumpTo(second().value);
            Trace(kLabel);
            return;
        case tk::Do: Trace("Beginning of DO/LOOP structure."); return;
        case tk::Loop:
            Trace("End of DO/LOOP structure.\rA jump will be made back to the associated DO statement.");
            JumpTo(first.value);
            return;
        case tk::ExitDo:
            Trace("Exit from DO/LOOP structure.");
            JumpTo(first.value);
            return;
        case tk::Gosub: {
            auto& stack = a.GosubStack;
            if (stack.empty()) stack.assign(21, 0);
            if (stack[0] >= kMostOpenGosubs)
                throw RunLimit{"Out of stack space", 28, "More than 10,000 subroutines were entered with GOSUB and "
                                                         "not yet left with RETURN."};
            ++stack[0];
            if (size_t(stack[0]) >= stack.size()) stack.resize(stack.size() + 20, 0);
            stack[size_t(stack[0])] = a.ProgramCounter;
            Trace("A jump will be made to the designated subroutine.");
            JumpTo(second().value);
            Trace(kLabel);
            return;
        }
        case tk::Return: {
            auto& stack = a.GosubStack;
            if (stack.empty() || stack[0] < 1) return;
            Trace("Return to place where subroutine was initiated.");
            a.ProgramCounter = stack[size_t(stack[0])];
            --stack[0];
            return;
        }
        case tk::Label: Trace(kLabel); return;
        case tk::SeatHeader: {
            a.ScriptPlayer = int(CLng(first.value));
            if (a.ScriptPlayer == 0) {
                a.ScriptPlayer = g.players.Bettor;
            } else if (a.ShowSteps && a.AutoBetWindowOpen && a.ScriptPlayer != a.AutoBetEditorPlayer) {
                ShowEditorSeat(a.ScriptPlayer);
            }
            return;
        }
        default: ExpressionStatement(s); return;
    }
}

void EndRun() {
    auto& a = g.autobet;
    a.RunTextsInUse = 0;
    a.GosubStack[0] = 0;
    a.AutoBetRunning = kOff;
    if (g.autoplay.HyperDriveActive) return;
    if (a.ShowSteps) {
        a.SelStartY = a.SelEndY = a.EditorLineCount;
        a.SelStartX = a.SelEndX = EditorLineLength(a.SelEndY);
        StepDisplay().CloseStepsWindow();
    }
    // A visible run lasts at least 0.3 seconds, so that its banner is seen;
    // a message or the steps window closed during the run cancels the wait.
    const double now = SecondsSinceMidnight();
    const double left = 0.3 - (now - a.ScriptPauseStart);
    if (left > 0 && float(now) >= float(a.ScriptPauseStart)) Clock().SleepMs(int64_t(std::ceil(left * 1000)));
    a.AutoBetRunning = kOff;
    Screens().RefreshLayout();
}

// The line at which the statement being run starts: that of the statement
// end before it.
int StatementLine() {
    const TokenArray& p = g.autobet.Linked.ProgramTokens();
    for (int s = std::min(g.autobet.ProgramCounter, int(p.size())) - 1; s >= 1; --s)
        if (tk::IsEnd(p[size_t(s)].kind)) return p[size_t(s)].kind - tk::StatementEnd;
    return 1;
}

// A run stopped at a bound on its memory. The user is told which script
// and line, and auto-roll stops: every roll would stop the run the same way.
void StopAtLimit(const RunLimit& limit) {
    auto& a = g.autobet;
    g.core.LastErrorText = RunFaultText("Run auto-bet", RunFault(limit.description, limit.number));
    a.RunErrorCode = rte::TrappedFault;
    const std::string whose = g.table.HotKeyRunning == kOn || a.ScriptPlayer < 1 || a.ScriptPlayer > 8
                                  ? std::string("The hot-key's auto-bet script")
                                  : g.players.PlayerNames[size_t(a.ScriptPlayer)] + "'s auto-bet script";
    const std::string text =
        whose + " was stopped in line " + std::to_string(StatementLine()) + ".\r\r" + limit.reason;
    if (g.autoplay.HyperDriveActive) g.autoplay.HyperDriveStopReason = text;
    else ShowMessage(text, "Auto-Bet", 513, 0);
    if (g.autoplay.AutoRollActive) Runs().ToggleAutoRoll();
    ReportRunError();
}

// A run of the program, from its start until it has returned.
struct ProgramRun {
    ProgramRun() { g.autobet.ProgramInUse = kOn; }
    ~ProgramRun() { g.autobet.ProgramInUse = kOff; }
};

}  // namespace

StepDisplayPort& StepDisplay() { return *gSteps; }

void SetPreparedStepsTaken(bool taken) { gPreparedStepsTaken = taken; }

StepDisplayPort* SetStepDisplayPort(StepDisplayPort* port) { return gSteps.Set(port); }

void ShowEditorSeat(int seat) {
    int chosen = 0;
    for (const PlayerListEntry& e : EditorPlayerList(chosen))
        if (e.seat == seat) {
            SwitchEditorSeat(seat);
            return;
        }
}

void StepDisplayPort::ShowStepsWindow(const std::string&, const std::string&) { g.autobet.StepWait = kOff; }

void SelectStatement(int end) {
    auto& a = g.autobet;
    const TokenArray& p = a.Linked.ProgramTokens();
    const auto line = [&](int y) -> const std::string& {
        static const std::string kNone;
        return y >= 0 && y <= a.EditorLineCount && size_t(y) < a.EditorLines.size() ? a.EditorLines[size_t(y)] : kNone;
    };
    int e = end;
    while (e < int(p.size()) && p[size_t(e)].kind < tk::StatementEnd) ++e;
    if (e < int(p.size())) {
        a.SelEndY = p[size_t(e)].kind - tk::StatementEnd;
        a.SelEndX = int(p[size_t(e)].value);
    }
    int s = end - 1;
    while (s >= 1 && p[size_t(s)].kind < tk::StatementEnd) --s;
    if (s >= 1) {
        a.SelStartY = p[size_t(s)].kind - tk::StatementEnd;
        a.SelStartX = int(p[size_t(s)].value);
    }
    while (a.SelStartX < int(line(a.SelStartY).size()) && line(a.SelStartY)[size_t(a.SelStartX)] == ' ') ++a.SelStartX;
    if (a.SelEndY == 0) {
        a.SelEndY = a.SelStartY;
    } else if (a.SelEndY > a.EditorLineCount) {
        a.SelEndY = a.EditorLineCount;
        a.SelEndX = int(line(a.SelEndY).size());
    }
    const bool keyword = s >= 1 && size_t(s + 1) < p.size() && tk::IsKeyword(p[size_t(s + 1)].kind);
    for (;;) {
        if (a.SelEndX != 0) {
            const std::string& l = line(a.SelEndY);
            const char c = a.SelEndX <= int(l.size()) ? l[size_t(a.SelEndX - 1)] : 'x';
            if (c != ' ' && c != ':') break;
            --a.SelEndX;
        }
        if (a.SelEndX == 0) {
            if (a.SelStartY >= a.SelEndY) break;
            a.SelEndY = keyword ? a.SelStartY : a.SelEndY - 1;
            a.SelEndX = int(line(a.SelEndY).size());
            if (a.SelEndX == 0 && a.SelStartY >= a.SelEndY) break;
        }
    }
}

void RunAutoBet() {
    auto& a = g.autobet;
    // One run at a time: a second one started from inside a run (through a
    // yield), even one interrupted but not yet returned, would overwrite the
    // statement being worked on; and none inside a compile or link. An empty
    // program (no seat with a statement) is not run at all.
    const LinkedProgram& linked = a.Linked;
    if (a.AutoBetRunning == kOn || ProgramBusy() || linked.ProgramTokens().size() <= 1) return;
    const ProgramRun run;
    if (a.GosubStack.empty()) a.GosubStack.assign(21, 0);
    if (a.WorkElements.empty()) a.WorkElements.assign(201, AutoBetToken{});
    a.GosubStack[0] = 0;
    a.AutoBetRunning = kOn;
    // A visible run shows its banner for a moment; a Hyper-Drive run, none.
    if (!g.autoplay.HyperDriveActive) {
        DrawBannerText(g.table.HotKeyRunning ? "Hot-Key" : "Auto-Betting");
        a.ScriptPauseStart = SecondsSinceMidnight();
    }
    g.core.MsgResult = 1;
    a.InCondition = a.ConditionMet = kOff;
    a.ProgramCounter = 1;
    // The prepared form stands for the program when it was prepared from
    // this making of it; one whose preparation failed runs by the passes.
    const ProgramForm& prepared = linked.Prepared();
    const bool stepsTaken = gPreparedStepsTaken && prepared.generation == linked.Generation();
    const Program program{linked.ProgramTokens().data(), linked.ProgramTokens().size(),
                          stepsTaken ? prepared.statements.data() : nullptr};
    const int last = int(program.size) - 1;
    try {
        while (a.ProgramCounter <= last) {
            // A statement end where a statement would start (two in a row,
            // or the one after a keyword a jump landed on) is an empty
            // statement: nothing to gather or do, only the yield.
            const size_t at = size_t(a.ProgramCounter);
            if (at >= program.size || !tk::IsEnd(program.tokens[at].kind)) {
                try {
                    // The texts the statement before made are referred to by
                    // nothing now: their buffers serve the next.
                    a.RunTextsInUse = 0;
                    const Statement s = Locate(program);
                    if (s.end > s.first) ProcessStatement(s);
                } catch (const RunEnded&) {
                    throw;
                } catch (const RunLimit& limit) {
                    StopAtLimit(limit);
                    throw RunEnded{};
                } catch (const std::exception& e) {
                    g.core.LastErrorText = RunFaultText("Run auto-bet", e);
                    a.RunErrorCode = rte::TrappedFault;
                    ReportRunError();
                    throw RunEnded{};
                }
            }
            StatementYield();
            if (a.ProgramCounter >= last) break;
            ++a.ProgramCounter;
        }
    } catch (const RunEnded&) {
    }
    EndRun();
}
