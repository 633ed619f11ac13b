/*
 * Searches and edits the editor's lines in place, driven by one shared state that callers reach
 * through FindReplace(). The search commands take their start from the current selection and leave
 * the match selected, so a repeated call goes on from there. Lines are numbered from 1 to
 * EditorLineCount, columns from 0, and a selection's end column is exclusive. ReplaceSelected
 * changes the selected text and then hands over to the direction search, while ReplaceAll walks
 * the lines itself from first to last.
 */
#include "autobet/editor/FindReplace.h"

#include <algorithm>

#include "autobet/editor/EditCommands.h"
#include "autobet/editor/EditorBuffer.h"
#include "autobet/editor/EditorPort.h"
#include "state/Globals.h"
#include "core/Messages.h"
#include "core/Numeric.h"

namespace {

FindReplaceState gState;

auto& A() { return g.autobet; }

// Columns found in the folded text are used on the original line, so this relies on ToLower
// keeping the length.
std::string Folded(const std::string& s) { return gState.matchCase ? s : ToLower(s); }
std::string LineText(int n) { return Folded(A().EditorLines[size_t(n)]); }

void SelectMatch(int line, int column) {
    auto& a = A();
    a.SelStartY = a.SelEndY = line;
    a.SelStartX = column;
    a.SelEndX = column + int(gState.findWhat.size());
    ScrollinView();
}

void NothingFound() { ShowMessage("All text has been searched.", "Search Results", 1, 620); }

int NextLine(int line) { return line >= A().EditorLineCount ? 1 : line + 1; }

}  // namespace

FindReplaceState& FindReplace() { return gState; }

void RememberText(std::vector<std::string>& history, const std::string& text) {
    // A text already held keeps its old place. The comparison is exact, so "Bet" and "bet" are two
    // entries.
    if (std::find(history.begin(), history.end(), text) == history.end()) history.insert(history.begin(), text);
}

std::string ProposedFindText() {
    const TextPos top = SelectionTop(), bottom = SelectionBottom();
    if (SelectionEmpty()) return "";
    if (top.line == bottom.line) return SelectionText();
    // A match cannot span lines, so a selection over several lines proposes just the rest of its
    // first line, or nothing if it starts at or past that line's end.
    const std::string& line = A().EditorLines[size_t(top.line)];
    return top.column < int(line.size()) ? line.substr(size_t(top.column)) : "";
}

bool FindNext() {
    auto& a = A();
    if (gState.findWhat.empty() || a.EditorLineCount < 1) return false;
    const std::string what = Folded(gState.findWhat);
    const TextPos top = SelectionTop(), bottom = SelectionBottom();
    int line = top.line, from = top.column;  // 0-based start of the search in the line
    // Starting at the right end of a selection steps over the match selected by the last call;
    // starting at its left end would find that match again.
    if (top.line == bottom.line) from = std::max(a.SelStartX, a.SelEndX);
    if (SelectionEmpty()) from = a.SelEndX;
    line = std::clamp(line, 1, a.EditorLineCount);
    for (int pass = 0; pass <= a.EditorLineCount; ++pass) {
        const std::string text = LineText(line);
        const size_t at = from <= int(text.size()) ? text.find(what, size_t(std::max(from, 0))) : std::string::npos;
        if (at != std::string::npos) {
            SelectMatch(line, int(at));
            return true;
        }
        line = NextLine(line);
        from = 0;
    }
    NothingFound();
    return false;
}

bool FindPrevious() {
    auto& a = A();
    if (gState.findWhat.empty() || a.EditorLineCount < 1) return false;
    const std::string what = Folded(gState.findWhat);
    const TextPos top = SelectionTop(), bottom = SelectionBottom();
    // The limit is exclusive: a match must end at or before it. With "abcabc" and columns 3 to 6
    // selected, the limit is 3 and "abc" is found at 0.
    int line = bottom.line, limit = bottom.column;
    if (top.line == bottom.line) {
        line = top.line;
        limit = std::min(a.SelStartX, a.SelEndX);
    }
    line = std::clamp(line, 1, a.EditorLineCount);
    for (int pass = 0; pass <= a.EditorLineCount; ++pass) {
        if (limit <= 0) {
            line = line <= 1 ? a.EditorLineCount : line - 1;
            limit = int(a.EditorLines[size_t(line)].size());
        }
        if (limit > 0) {
            const std::string text = LineText(line);
            const int span = std::min(limit, int(text.size()));
            if (int(what.size()) <= span) {
                const size_t at = text.substr(0, size_t(span)).rfind(what);
                if (at != std::string::npos) {
                    SelectMatch(line, int(at));
                    return true;
                }
            }
            limit = 0;
        }
    }
    NothingFound();
    return false;
}

void FindNextInDirection() {
    if (gState.findWhat.empty()) return;
    RememberText(gState.findHistory, gState.findWhat);
    if (gState.down) FindNext();
    else FindPrevious();
}

void ReplaceSelected() {
    auto& a = A();
    // A refusal ends the whole command, including the search that would follow.
    if (!AskToStopScriptForEdit()) return;
    if (a.EditorLineCount >= 1) {
        const TextPos top = SelectionTop(), bottom = SelectionBottom();
        const int line = std::clamp(top.line, 1, a.EditorLineCount);
        std::string& text = a.EditorLines[size_t(line)];
        const int c = std::min(top.column, int(text.size()));
        const std::string selected = top.line == bottom.line ? SelectionText() : text.substr(size_t(c));
        if (EqualsNoCase(selected, gState.findWhat)) {
            const size_t after = std::min(text.size(), size_t(c) + gState.findWhat.size());
            text = text.substr(0, size_t(c)) + gState.replaceWith + text.substr(after);
            RememberText(gState.findHistory, gState.findWhat);
            RememberText(gState.replaceHistory, gState.replaceWith);
            a.ScriptsCompiled = kOff;
            a.ScriptModified[size_t(std::clamp(a.AutoBetEditorPlayer, 0, 8))] = kOn;
            // Searching down, the caret goes behind the inserted text so that the text is not
            // searched itself; searching up, it stays in front. Replacing "a" by "aa" at column 4
            // gives 6 or 4.
            const int caret = gState.down ? c + int(gState.replaceWith.size()) : c;
            a.SelStartY = a.SelEndY = line;
            a.SelStartX = a.SelEndX = caret;
            EditorWindow().Redraw(false);
        }
    }
    FindNextInDirection();
}

int ReplaceAll() {
    auto& a = A();
    if (!AskToStopScriptForEdit() || gState.findWhat.empty()) return 0;
    const std::string what = Folded(gState.findWhat);
    int count = 0;
    for (int line = 1; line <= a.EditorLineCount; ++line) {
        std::string& text = a.EditorLines[size_t(line)];
        for (size_t from = 0;;) {
            const size_t at = Folded(text).find(what, from);
            if (at == std::string::npos) break;
            text = text.substr(0, at) + gState.replaceWith + text.substr(at + gState.findWhat.size());
            // Going on behind the inserted text keeps the loop finite: replacing "a" by "aa" would
            // otherwise find its own result again and again.
            from = at + gState.replaceWith.size();
            a.SelStartY = a.SelEndY = line;
            a.SelStartX = a.SelEndX = int(from);
            ++count;
        }
    }
    if (count > 0) {
        RememberText(gState.findHistory, gState.findWhat);
        RememberText(gState.replaceHistory, gState.replaceWith);
        a.ScriptsCompiled = kOff;
        a.ScriptModified[size_t(std::clamp(a.AutoBetEditorPlayer, 0, 8))] = kOn;
    }
    ShowMessage("All text has been searched.\r\r" + std::to_string(count) +
                    (count == 1 ? " replacement was made." : " replacements were made."),
                "Search Results", 1, 620);
    EditorWindow().Redraw(false);
    return count;
}
