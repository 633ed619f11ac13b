/*
 * Carries out the Edit and File commands on the editor state in `g.autobet`, whose lines count
 * from 1. Delete and the two pastes first ask to stop a running script, then change the lines, and
 * only then refresh the scroll ranges and bring the caret into view, because the view is clamped
 * to those ranges. The File commands work through the shown seat's path and its modified flag.
 * `g.core.MsgResult` carries the outcome of a save back to New and Open, which go no further once
 * it holds Cancel.
 */
#include "autobet/editor/EditCommands.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "autobet/ScriptSlots.h"
#include "autobet/compiler/Compile.h"
#include "autobet/files/OpenAutoBets.h"
#include "autobet/editor/EditorBuffer.h"
#include "autobet/editor/EditorPort.h"
#include "state/FileDialog.h"
#include "state/Globals.h"
#include "core/Numeric.h"
#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "core/Ports.h"

const std::vector<std::string> kAutoBetFileTypes{"Auto-bet files (*.bet)", "Auto-bet & text files (*.bet;*.txt)",
                                                 "Text files (*.txt)", "All files (*.*)"};

namespace {

constexpr char kCR = '\r';
constexpr int64_t kYesNoQuestionNo = 9222;  // Yes, No, the question mark, No the default

auto& A() { return g.autobet; }

int Shown() { return A().AutoBetEditorPlayer; }
bool SeatShown() { return Shown() >= 1 && Shown() <= 8; }

// Stops a running script (and a run of rolls) after a Yes.
bool AskToInterrupt(const std::string& text) {
    // An edit arriving through a compile's yield waits for no compile: the
    // program it links would no longer be the script shown.
    if (CompilerBusy()) return false;
    // With no script running the command goes on without a question.
    if (!A().AutoBetRunning) return true;
    if (ShowMessage(text, "Auto-Bet Active", kYesNoQuestionNo, 640) != kAnswerYes) return false;
    A().AutoBetRunning = kOff;
    // The call is a toggle, so it is made only while a run of rolls is active.
    if (g.autoplay.AutoRollActive) Runs().ToggleAutoRoll();
    return true;
}

std::string& Line(int n) { return A().EditorLines[size_t(n)]; }

// Lines, indents and blocks are parallel arrays, so all three lose the same range and the count
// follows. The caller sees to it that `from` to `from + count - 1` exist.
void RemoveLines(int from, int count) {
    auto& a = A();
    if (count <= 0) return;
    for (auto* v : {&a.EditorLineIndent, &a.EditorLineBlock}) v->erase(v->begin() + from, v->begin() + from + count);
    a.EditorLines.erase(a.EditorLines.begin() + from, a.EditorLines.begin() + from + count);
    a.EditorLineCount -= count;
}

void InsertEmptyLines(int after, int count) {
    auto& a = A();
    for (auto* v : {&a.EditorLineIndent, &a.EditorLineBlock}) v->insert(v->begin() + after + 1, size_t(count), 0);
    a.EditorLines.insert(a.EditorLines.begin() + after + 1, size_t(count), std::string());
    a.EditorLineCount += count;
}

// Both ends of the selection move together, which leaves it empty.
void SetCaret(int line, int column) {
    auto& a = A();
    a.SelStartY = a.SelEndY = line;
    a.SelStartX = a.SelEndX = column;
}

// The text removed by Delete, in place; the caret where the command leaves it.
void DeleteSelection() {
    auto& a = A();
    const TextPos top = SelectionTop(), bottom = SelectionBottom();
    // Delete with nothing selected: an empty line goes as a whole, a caret at or past the end of
    // its line pulls the next line up, and elsewhere one character goes. At the end of the last
    // line nothing happens.
    auto deleteAtCaret = [&](int y, int x) {
        if (EditorLineLength(y) == 0 && y != a.EditorLineCount) {
            RemoveLines(y, 1);
            SetCaret(y, 0);
        } else if (x >= EditorLineLength(y) && y != a.EditorLineCount) {
            Line(y) += Line(y + 1);
            RemoveLines(y + 1, 1);
        } else if (x < EditorLineLength(y)) {
            Line(y).erase(size_t(x), 1);
        }
    };
    if (SelectionEmpty()) {
        deleteAtCaret(a.SelEndY, a.SelEndX);
    } else if (top.line == bottom.line) {
        const int y = top.line, length = EditorLineLength(y);
        // A selection can span columns past the end of an empty line; there is no text to cut
        // then, so it acts like Delete at the caret.
        if (length == 0) {
            deleteAtCaret(y, a.SelEndX);
        } else {
            // Columns may lie beyond the text, so both are cut back to the line's length before
            // they serve as string positions.
            const int from = std::min(top.column, length), to = std::min(bottom.column, length);
            Line(y).erase(size_t(from), size_t(to - from));
            SetCaret(y, from);
        }
    } else {
        const int from = std::min(top.column, EditorLineLength(top.line));
        const int to = std::min(bottom.column, EditorLineLength(bottom.line));
        Line(top.line) = Line(top.line).substr(0, size_t(from)) + Line(bottom.line).substr(size_t(to));
        RemoveLines(top.line + 1, bottom.line - top.line);
        SetCaret(top.line, from);
    }
}

void FitVerticalRange() {
    auto& a = A();
    a.EditorVScrollMax = std::max(1, a.EditorLineCount);
    // After a deletion the first row shown may lie past the last line; it is drawn back to that
    // line, but not below 1.
    if (a.EditorVScroll > a.EditorLineCount && a.EditorVScroll != 1) a.EditorVScroll = std::max(1, a.EditorLineCount);
}

// A file that could not be written is named; the old one, if any, stays.
void ReportUnwrittenFile(const std::string& path, const std::string& title) {
    // The answer is held over this message, so that the report does not take the place of the
    // user's last answer.
    const int answer = g.core.MsgResult;
    ShowMessage(EscapeAmpersands(path) + kCR + kCR + "could not be written.", title, 513, 600);
    g.core.MsgResult = answer;
}

// A script file that could not be read is named; the script stays as it was.
void ReportUnreadFile(const std::string& path, const std::string& title) {
    ShowMessage(EscapeAmpersands(path) + kCR + kCR + "could not be read as an auto-bet script.", title, 513, 600);
}

bool ScriptIsBlank() {
    const auto& a = A();
    // Two empty lines already count as a script; only no line at all, or a single line of blanks,
    // is blank.
    return a.EditorLineCount < 1 || (a.EditorLineCount == 1 && Trim(a.EditorLines[1]).empty());
}

}  // namespace

bool AskToStopScriptForEdit() {
    return AskToInterrupt(std::string("You can't edit a script while auto-betting is active.") + kCR + kCR +
                          "Do you want to interrupt auto-betting?");
}

bool AskToInterruptAutoBetting() { return AskToInterrupt("Do you want to interrupt auto-betting?"); }

// Gives one piece for each line the selection touches, without line breaks. An empty selection
// gives a single empty piece, and one that ends at column 0 gives an empty last piece, which
// SelectionText turns into a closing CR LF.
std::vector<std::string> SelectionPieces() {
    KeepSelectionInBuffer();
    const TextPos top = SelectionTop(), bottom = SelectionBottom();
    auto part = [](int line, int from, int to) {
        const int length = EditorLineLength(line);
        // A start past the end of the line moves to the end, and the piece comes out empty.
        from = std::min(from, length);
        to = std::min(to, length);
        return to > from ? Line(line).substr(size_t(from), size_t(to - from)) : std::string();
    };
    if (top.line == bottom.line) return {part(top.line, top.column, bottom.column)};
    std::vector<std::string> pieces{part(top.line, top.column, EditorLineLength(top.line))};
    for (int n = top.line + 1; n < bottom.line; ++n) pieces.push_back(Line(n));
    pieces.push_back(part(bottom.line, 0, bottom.column));
    return pieces;
}

std::string SelectionText() {
    std::string text;
    const std::vector<std::string> pieces = SelectionPieces();
    // The break goes between pieces, not after them: "ab" and "cd" give "ab", CR LF, "cd".
    for (size_t i = 0; i < pieces.size(); ++i) text += (i ? "\r\n" : "") + pieces[i];
    return text;
}

bool mnuCopy_Click() {
    const std::string text = SelectionText();
    // Nothing to copy leaves the clipboard alone and still counts as success.
    if (text.empty()) return true;
    if (!EditorWindow().SetClipboardText(text)) {
        SetLastError("Can't open clipboard", 521, "Form Auto-Bet Menu Copy");
        // False here keeps mnuCut_Click from deleting text that never reached the clipboard.
        return false;
    }
    return true;
}

void mnuCut_Click() {
    // Without this test Cut would go on to Delete, which with no selection removes the character
    // at the caret.
    if (SelectionEmpty()) return;
    if (mnuCopy_Click()) mnuDelete_Click();
}

void mnuDelete_Click() {
    if (!AskToStopScriptForEdit()) return;
    auto& a = A();
    try {
        // The selection is brought inside the buffer first, because DeleteSelection uses its lines
        // as indexes without a check.
        KeepSelectionInBuffer();
        DeleteSelection();
        // Indents and blocks belong to the text before the deletion, so they are cleared. The two
        // scroll ranges are then renewed ahead of ScrollinView, which clamps to them.
        ResetEditorLayout();
        FitVerticalRange();
        SetHScroll1Max();
        ScrollinView();
        a.ScriptsCompiled = kOff;
        // A script with no file that has been emptied has nothing left to save and counts as
        // unmodified; in other cases a deletion marks the seat.
        if (SeatShown())
            a.ScriptModified[size_t(Shown())] = ToFlag(!(a.AutoBetFilePaths[size_t(Shown())].empty() && ScriptIsBlank()));
    } catch (const std::exception& e) {
        SetLastError(e.what(), 9, "MnuDelete");
        // The caret may point at a line that is gone, so it returns to the start.
        SetCaret(1, 0);
    }
}

// Works in two passes. For example, "{\rtf1{\fonttbl x}\f0 ab}" gives "ab": the inner group lies
// at depth 2 and is skipped, and the control words run up to the blank before "ab".
std::string RichTextToPlain(const std::string& rtf) {
    std::string text;
    // Line breaks are turned into CRs first, since the second pass would drop "\line" like any
    // other control word.
    for (size_t i = 0; i < rtf.size();) {
        if (rtf.compare(i, 5, "\\line") == 0) {
            text += kCR;
            i += 5;
        } else {
            text += rtf[i++];
        }
    }
    std::string plain;
    int depth = 0;
    bool control = false;
    for (char c : text) {
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            --depth;
        } else if (depth >= 2) {
        } else if (c == '\\') {
            control = true;
        } else if (control) {
            // The blank that ends a control word belongs to it and is not copied.
            if (c == ' ') control = false;
        } else {
            plain += c;
        }
    }
    return plain;
}

void mnuPaste_Click() {
    if (!AskToStopScriptForEdit()) return;
    auto& a = A();
    try {
        KeepSelectionInBuffer();
        // The script is already stopped at this point, so the question inside mnuDelete_Click does
        // not come up a second time.
        if (!SelectionEmpty()) mnuDelete_Click();
        // Rich text is used only when it holds "\line"; otherwise the plain clipboard text serves.
        const std::string rich = EditorWindow().ClipboardRichText();
        const std::string text =
            rich.find("\\line") == std::string::npos ? EditorWindow().ClipboardText() : RichTextToPlain(rich);
        if (text.empty()) return;
        if (a.EditorLineCount < 1) ResizeEditorBuffer(1);
        const int y = std::clamp(a.SelEndY, 1, a.EditorLineCount);
        const int x = std::min(std::max(a.SelEndX, 0), EditorLineLength(y));
        // Each CR makes one new line, so this count must match the number of times the loop below
        // stores a piece.
        const int breaks = int(std::count(text.begin(), text.end(), kCR));
        TextPos end{y, x};
        if (breaks >= 1) {
            // Room is made first: the text after the caret moves to the last new line. With
            // "abcd", the caret at 2 and "X", "Y", "Z" pasted as three lines, "ab" stays, two
            // lines are added and the second holds "cd"; the result is "abX", "Y", "Zcd" with the
            // caret after Z.
            InsertEmptyLines(y, breaks);
            Line(y + breaks) = Line(y).substr(size_t(x));
            Line(y).erase(size_t(x));
            end = {y + breaks, 0};
            ResetEditorLayout();
        }
        std::string piece;
        int stored = 0;
        // Only CR breaks a line. The LF of a CR LF pair falls outside 32 to 126 and is dropped
        // along with tabs, so a pair makes one break and not two.
        for (char c : text) {
            if (c == kCR) {
                // The first piece joins the text left before the caret; later ones fill the empty
                // lines. The last line, which holds the old tail, is not overwritten, because the
                // text after the last CR stays in `piece`.
                if (stored == 0) Line(y) += piece;
                else Line(y + stored) = piece;
                ++stored;
                piece.clear();
            } else if (c >= 32 && c <= 126) {
                piece += c;
            }
        }
        // What follows the last CR, or the whole text when there is none, goes in at `end`, and
        // the caret moves behind it.
        if (!piece.empty()) {
            end.column = std::min(end.column, EditorLineLength(end.line));
            Line(end.line).insert(size_t(end.column), piece);
            end.column += int(piece.size());
        }
        SetCaret(end.line, end.column);
        a.EditorVScrollMax = std::max(1, a.EditorLineCount);
        SetHScroll1Max();
        MarkEditorChanged();
        ScrollinView();
    } catch (const std::exception& e) {
        SetLastError(e.what(), 9, "Form Auto-Bet Menu Paste");
    }
}

void mnuSelectAll_Click() {
    auto& a = A();
    if (a.EditorLineCount < 1) {
        SetCaret(1, 0);
    } else {
        a.SelStartY = 1;
        a.SelStartX = 0;
        a.SelEndY = a.EditorLineCount;
        const std::string& last = Line(a.EditorLineCount);
        // The selection ends after the last character that is not a blank: "Do  " gives column 2.
        // For a line of blanks the search gives npos, and adding 1 wraps it to 0.
        a.SelEndX = int(last.find_last_not_of(' ') + 1);
    }
    EditorWindow().Redraw(false);
}

bool CopySelectionToFile(const std::string& path) {
    std::vector<std::string> lines = SelectionPieces();
    return WriteScriptTextFile(path, lines);
}

void mnuCopyTo_Click() {
    if (ShowFileDialog({"Auto-bet file", "", FileDialogPurpose::CopyAutoBetsTo, kAutoBetFileTypes, 0}) == kAnswerCancel) return;
    const std::string path = g.files.FileDialogPath;
    EditorWindow().SetBusyPointer(true);
    const bool written = CopySelectionToFile(path);
    EditorWindow().SetBusyPointer(false);
    if (!written) ReportUnwrittenFile(path, "Copy to Auto-Bet File");
}

void mnuPasteFrom_Click() {
    if (!AskToStopScriptForEdit()) return;
    auto& a = A();
    if (ShowFileDialog({"Auto-bet file", "", FileDialogPurpose::PasteFromAutoBets, kAutoBetFileTypes, 600}) == kAnswerCancel)
        return;
    // The path is copied because the dialog leaves it in shared state.
    const std::string path = g.files.FileDialogPath;
    // The selection gives way to the file's lines; a file that cannot be
    // read leaves the script, the selection included, as it was.
    const AutoBetState kept = a;
    // The whole editor state was copied after the stop question, so putting it back later does not
    // set a stopped script running again.
    if (!SelectionEmpty()) mnuDelete_Click();
    int32_t read = 0;
    try {
        // OpenAutoBets is given a seat, not the buffer, so the edited text has to be in that
        // seat's slot before the file is read.
        StoreEditorScript();
        a.PasteMode = kOn;
        read = OpenAutoBets(Shown(), path);
    } catch (const std::exception& e) {
        SetLastError(e.what(), 9, "Form Auto-Bet Menu Paste");
    }
    // Paste mode ends here on both ways, whether the read returned or threw; after an exception
    // `read` is still 0 and the old state comes back.
    a.PasteMode = kOff;
    if (read != kOn) {
        a = kept;
        EditorWindow().Redraw(true);
        ReportUnreadFile(path, "Paste From Auto-Bet File");
        return;
    }
    a.EditorVScrollMax = std::max(1, a.EditorLineCount);
    MarkEditorChanged();
    ScrollinView();
    EditorWindow().FocusCanvas();
}

EditMenuState EditMenuEnabled() {
    EditMenuState m;
    // With no seat from 1 to 8 shown every item stays disabled.
    if (!SeatShown()) return m;
    if (A().EditorLineCount >= 1) m.del = m.find = m.findNext = m.findPrevious = m.selectAll = true;
    if (!SelectionEmpty()) m.cut = m.copy = m.copyTo = true;
    m.paste = !EditorWindow().ClipboardText().empty();
    m.pasteFrom = true;
    return m;
}

FileMenuState FileMenuEnabled() {
    FileMenuState m;
    if (A().AutoBetRunning) {
        // The answer is not looked at: even after a Yes the caller gets `asked` with the items
        // left at false.
        AskToInterruptAutoBetting();
        m.asked = true;
        return m;
    }
    EditorWindow().PanelReset();
    m.newScript = m.open = SeatShown();
    m.print = m.save = m.saveAs = SeatShown() && A().EditorLineCount >= 1;
    return m;
}

namespace {

// The save question of New and Open; false when the command must stop.
bool SaveQuestion() {
    // The flag is looked up by the shown seat, so the callers test SeatShown first.
    if (!A().ScriptModified[size_t(Shown())]) return true;
    const int answer = ShowMessage(std::string("Your current logged bets have not been saved.") + kCR + kCR +
                                       "Do you want to save them now?",
                                   "Save Auto-Bets?", 5134, 600);
    if (answer == kAnswerYes) EditorSave_Click();
    // The shared result is read instead of `answer`, because a save that failed after a Yes has
    // set it to Cancel by now. A No passes and the changes are given up.
    return g.core.MsgResult != kAnswerCancel;
}

}  // namespace

void EditorNew_Click() {
    if (!SeatShown() || !SaveQuestion()) return;
    auto& a = A();
    // Read before ClearAutoBets empties the script. Clearing a blank one changes nothing, so the
    // flags are then left alone.
    const bool held = !ScriptIsBlank();
    SetCaret(1, 0);
    if (held) {
        g.files.GameModified = kOn;
        a.ScriptsCompiled = kOff;
    }
    ClearAutoBets(Shown());
}

void EditorOpen_Click() {
    if (!SeatShown() || !SaveQuestion()) return;
    auto& a = A();
    const std::string initial = FileNameOf(a.AutoBetFilePaths[size_t(Shown())]);
    if (ShowFileDialog({"Auto-bet file", initial, FileDialogPurpose::OpenAutoBets, kAutoBetFileTypes, 600}) == kAnswerCancel) return;
    const std::string path = g.files.FileDialogPath;
    // The flags change only after a successful read; a file that fails is reported instead.
    if (OpenAutoBets(Shown(), path) == kOn) {
        a.ScriptsCompiled = kOff;
        g.files.GameModified = kOn;
    } else {
        ReportUnreadFile(path, "Open Auto-Bet File");
    }
    EditorWindow().FocusCanvas();
}

void EditorSave_Click() {
    if (!SeatShown()) return;
    auto& a = A();
    // A script without a path has nowhere to be saved yet, so Save becomes Save as.
    if (a.AutoBetFilePaths[size_t(Shown())].empty()) {
        EditorSaveAs_Click();
        return;
    }
    if (SaveAutoBets(Shown())) {
        a.ScriptModified[size_t(Shown())] = kOff;
    } else {
        ReportUnwrittenFile(a.AutoBetFilePaths[size_t(Shown())], "Save Auto-Bets");
        g.core.MsgResult = kAnswerCancel;  // a failed save keeps a New or Open from going on
    }
}

void EditorSaveAs_Click() {
    if (!SeatShown()) return;
    auto& a = A();
    const size_t s = size_t(Shown());
    if (ShowFileDialog({"Auto-bet file", FileNameOf(a.AutoBetFilePaths[s]), FileDialogPurpose::SaveAutoBetsAs, kAutoBetFileTypes,
                        0}) == kAnswerCancel)
        return;
    // SaveAutoBets is told only the seat, so the chosen path must be in the seat's slot before the
    // call.
    a.AutoBetFilePaths[s] = g.files.FileDialogPath;
    if (!SaveAutoBets(Shown())) {
        ReportUnwrittenFile(a.AutoBetFilePaths[s], "Save Auto-Bet File As");
        // When Save as was reached through the save question, this stops New or Open from
        // discarding the unsaved script.
        g.core.MsgResult = kAnswerCancel;
        return;
    }
    a.ScriptModified[s] = kOff;
    EditorWindow().SetCaption(EditorCaption(Shown()));
}
