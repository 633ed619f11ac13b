/*
 * Moves scripts between the editor's buffer and the per-seat slots, keeps the active flags and
 * runs the syntax check. Seats are 1 to 8; seat 0 means none is shown, while element 0 of
 * ScriptActive tells whether any script is active. Changing the active flags also turns
 * ScriptsCompiled off and marks the game modified. CheckScript stores the buffer, compiles it and,
 * on a fault, has SelectFault turn the reported span into the selection that FaultTitle then
 * reads.
 */
#include "autobet/editor/EditorSeats.h"

#include <algorithm>

#include "autobet/compiler/Compile.h"
#include "autobet/editor/EditCommands.h"
#include "autobet/editor/EditorBuffer.h"
#include "autobet/editor/EditorPort.h"
#include "autobet/ScriptSlots.h"
#include "state/Globals.h"
#include "core/Messages.h"
#include "core/Numeric.h"
#include "core/Ports.h"
#include "core/TextHelpers.h"

namespace {

OfferInitialiseFn gOffer = nullptr;

auto& A() { return g.autobet; }

// Only spaces count as blank, and an empty string is blank too.
bool Blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// True means the caller may go on: nothing was running, or the user agreed to stop it. On any
// other answer nothing has been changed.
bool InterruptToActivate(const char* verb) {
    if (!A().AutoBetRunning) return true;
    if (ShowMessage(std::string("You can't ") + verb + " scripts while auto-betting is active.\r\r" +
                        "Do you want to interrupt auto-betting?",
                    "Auto-Bet Active", 9222, 640) != kAnswerYes)
        return false;
    A().AutoBetRunning = kOff;
    // The call is a toggle, so it is made only while auto-roll is on; otherwise it would start it.
    if (g.autoplay.AutoRollActive) Runs().ToggleAutoRoll();
    return true;
}

}  // namespace

void SetOfferScriptInitialise(OfferInitialiseFn offer) { gOffer = offer; }

std::vector<PlayerListEntry> EditorPlayerList(int& chosen) {
    std::vector<PlayerListEntry> list;
    chosen = 0;
    for (int seat = 1; seat <= 8; ++seat) {
        const std::string& name = g.players.PlayerNames[size_t(seat)];
        if (name.empty()) continue;
        // An index into the list, not a seat number: with seats 2 and 5 named and 5 shown, it is
        // 1.
        if (seat == A().AutoBetEditorPlayer) chosen = int(list.size());
        list.push_back({name, seat});
    }
    return list;
}

void EditorShowsNoSeat() {
    auto& a = A();
    a.AutoBetEditorPlayer = 0;
    EditorShowsEmptyScript();
    EditorWindow().ShowActiveBox(false);
    EditorWindow().EnableActivation(false);
    EditorWindow().SetCaption("Auto-Bet");
    EditorWindow().Redraw(true);
}

void SwitchEditorSeat(int seat) {
    auto& a = A();
    auto step = [](auto&& f) { TrapStep("AutoBet cmbPlayer_click", 9, f); };
    step([&] {
        // Must come before the seat number changes, because storing writes to the shown seat's
        // slot; afterwards the old text would land in the new seat's script.
        if (a.AutoBetEditorPlayer > 0) StoreEditorScript();
    });
    a.AutoBetEditorPlayer = std::clamp(seat, 0, 8);
    const size_t s = size_t(a.AutoBetEditorPlayer);
    step([&] { EditorWindow().ShowSeatInList(int(s)); });
    step([&] { EditorWindow().ShowActiveBox(a.ScriptActive[s] != 0); });
    step([&] { LoadEditorScript(int(s)); });
    step([&] { EditorWindow().SetCaption(EditorCaption(int(s))); });
    step([&] {
        // The stored view, kept within the script as it now stands.
        a.EditorVScrollMax = std::max(1, a.EditorLineCount);
        // The horizontal range depends on the lines just loaded and has to be known before the
        // stored offset is clamped to it. A stored top row of 40 in a script of 12 lines becomes
        // 12, and 0 becomes 1.
        SetHScroll1Max();
        a.EditorVScroll = std::clamp(a.ScriptVScroll[s], 1, a.EditorVScrollMax);
        a.EditorHScroll = std::clamp(a.ScriptHScroll[s], 0, a.EditorHScrollMax);
        // Columns are only kept from going negative; one beyond its line's end is allowed.
        a.SelStartX = std::max(0, a.ScriptSelStartX[s]);
        a.SelEndX = std::max(0, a.ScriptSelEndX[s]);
        a.SelStartY = std::clamp(a.ScriptSelStartY[s], 1, a.EditorLineCount);
        a.SelEndY = std::clamp(a.ScriptSelEndY[s], 1, a.EditorLineCount);
        EditorWindow().Redraw(true);
    });
}

void SetShownScriptActive(bool active) {
    auto& a = A();
    const int seat = a.AutoBetEditorPlayer;
    if (seat < 1 || seat > 8) return;
    EditorWindow().PanelReset();
    a.ScriptActive[size_t(seat)] = ToFlag(active);
    EditorWindow().ShowActiveBox(active);
    UpdateAnyScriptActive();
    g.files.GameModified = kOn;
    // The offer is made only when the script is switched on with the window open, and after the
    // flags are set.
    if (a.AutoBetWindowOpen == kOn && active && gOffer) gOffer(seat);
    a.ScriptsCompiled = kOff;
}

bool ActivateAllScripts(const std::vector<int>& listedSeats) {
    auto& a = A();
    if (!InterruptToActivate("activate")) return false;
    for (int seat : listedSeats) {
        if (seat < 1 || seat > 8) continue;
        // Element 0 goes on with the first valid seat. An empty list leaves it as it was.
        a.ScriptActive[size_t(seat)] = a.ScriptActive[0] = kOn;
        if (seat == a.AutoBetEditorPlayer) EditorWindow().ShowActiveBox(true);
    }
    a.ScriptsCompiled = kOff;
    // One offer for all scripts together, in place of one for each seat.
    if (a.ScriptActive[0] && gOffer) gOffer(0);
    g.files.GameModified = kOn;
    return true;
}

bool DeactivateAllScripts(const std::vector<int>& listedSeats) {
    auto& a = A();
    if (!InterruptToActivate("deactivate")) return false;
    for (int seat : listedSeats) {
        if (seat < 1 || seat > 8) continue;
        a.ScriptActive[size_t(seat)] = kOff;
        if (seat == a.AutoBetEditorPlayer) EditorWindow().ShowActiveBox(false);
    }
    a.ScriptActive[0] = kOff;
    a.ScriptsCompiled = kOff;
    g.files.GameModified = kOn;
    return true;
}

// Columns count from 0 and the end is exclusive, so endX is also the position, counted from 1, of
// the last selected character. The span is first forced into the buffer, then its end is drawn
// back over comments, blank lines and separators, never above the start line.
void SelectFault(const CompileSpan& span) {
    auto& a = A();
    const int count = std::max(1, a.EditorLineCount);
    auto text = [&](int n) -> const std::string& { return a.EditorLines[size_t(n)]; };
    auto length = [&](int n) { return int(text(n).size()); };
    // A character by its position from 1; NUL outside the line.
    auto at = [&](int n, int i) { return i >= 1 && i <= length(n) ? text(n)[size_t(i - 1)] : '\0'; };

    int startY = span.startLine, startX = span.startColumn, endY = span.endLine, endX = span.endColumn;
    if (startY < 1) startY = 1;
    if (startY > count) {
        startY = count;
        // With no usable end column, the scan below selects to the end of the line if the end
        // falls on this line.
        endX = 0;
    }
    if (startX < 0) startX = 0;
    while (at(startY, startX + 1) == ' ') ++startX;
    if (endY < 1) endY = startY;
    if (endY > count) {
        endY = count;
        endX = length(endY);
    }

    // Comments and blank lines come off the end.
    const int reportedY = endY, reportedX = endX;
    // Tells an apostrophe inside a string from one that starts a comment. It needs no reset on a
    // step back, since both steps in the scan happen while it is false.
    bool quoted = false;
    auto backOneLine = [&] {
        --endY;
        endX = length(endY);
    };
    for (int i = 1;;) {
        if (Blank(text(endY)) || endX < 1) {
            if (endY > startY) {
                backOneLine();
                i = 1;
                continue;
            }
            // The start line is the last resort: with nothing to select before its end, it is
            // taken to its full length.
            endX = length(endY);
            break;
        }
        const char c = at(endY, i);
        if (c == '"') {
            quoted = !quoted;
        } else if (c == '\'' && !quoted) {
            // A line holding only a comment is passed over whole, and the scan starts again on the
            // line above.
            if (Blank(text(endY).substr(0, size_t(i - 1)))) {
                if (endY > startY) {
                    backOneLine();
                    i = 1;
                    continue;
                }
            } else {
                // The end moves to just before the character in front of the comment: in "Bet 5 '
                // note" the apostrophe is at position 7, so endX becomes 5 and the blank goes too.
                // An end reported at or before the apostrophe on its own line is kept.
                if (!(endY == reportedY && i >= reportedX)) endX = i > 2 ? i - 2 : i;
                break;
            }
        } else if (i >= endX) {
            break;
        }
        ++i;
    }
    // Then trailing blanks and colons.
    for (;;) {
        // In "Bet 5 : " the end goes from 8 down to 5, leaving out the colon and the blanks around
        // it.
        if (endX >= 1 && (at(endY, endX) == ' ' || at(endY, endX) == ':')) {
            --endX;
        } else if (endX < 1 && endY > startY) {
            backOneLine();
        } else {
            break;
        }
    }
    // The anchor takes the start and the caret the end of the fault.
    a.SelStartY = startY;
    a.SelStartX = startX;
    a.SelEndY = endY;
    a.SelEndX = endX;
}

std::string FaultTitle() {
    const auto& a = A();
    if (a.SelStartY == a.SelEndY) return "Auto-bet script error in line " + std::to_string(a.SelStartY);
    return "Auto-bet script error in lines " + std::to_string(std::min(a.SelStartY, a.SelEndY)) + " thru " +
           std::to_string(std::max(a.SelStartY, a.SelEndY));
}

void CheckScript() {
    auto& a = A();
    if (CompilerBusy()) return;  // pressed during a compile's yield: that compile goes on alone
    EditorWindow().PanelReset();
    const int seat = a.AutoBetEditorPlayer;
    if (seat < 1 || seat > 8) return;
    if (a.EditorLineCount < 2 && (a.EditorLineCount < 1 || Blank(a.EditorLines[1]))) {
        ShowMessage("This feature checks to see that your Auto-Bet script is properly structured, "
                    "but presently your script is empty.",
                    "Auto-Bet", 1, 556);
        return;
    }
    // Not while a script runs; once interrupted, the compile leaves the
    // stopping run's arrays alone.
    if (a.AutoBetRunning && !AskToInterruptAutoBetting()) return;
    CompileSpan span;
    TrapStep("cmdCheckScript", 9, [&] {
        // The compile is given just the seat number, so the edited text has to be in that seat's
        // slot first.
        StoreEditorScript();
        CompileAutobets(seat, span);
    });
    if (span.startLine == 0) {
        TrapStep("cmdCheckScript", 9, [&] {
            SetHScroll1Max();
            ColorArrangeLines();
            EditorWindow().Redraw(true);
        });
        ShowMessage("Your script is properly structured.", "Auto-Bet", 257, 640);
        // A passed check does not count as the scripts being compiled.
        a.ScriptsCompiled = kOff;
        return;
    }
    // Copied right after the compile, because DoEvents below can run other handlers whose messages
    // would overwrite these globals.
    const std::string text = g.core.MsgText;
    const int32_t help = g.core.MsgHelpContext;
    TrapStep("cmdCheckScript", 9, [&] {
        SelectFault(span);
        ScrollinView();
        EditorWindow().FocusCanvas();
        Events().DoEvents();
    });
    // The title is built from the selection, so it is right only after SelectFault has run.
    ShowMessage(text, FaultTitle(), 513, help);
}
