/*
 * Turns a script file's bytes into lines, split as plain text or converted from the old records,
 * then pastes them into the editor on show or makes them the slot's script. Reading and conversion
 * come before the step that stores, and the size checks come before the stores, so a file refused
 * there leaves the slot as it was. A fault thrown on the way is caught at the entry point, which
 * records it as the last error and returns 0.
 */
#include "autobet/files/OpenAutoBets.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "autobet/editor/EditorBuffer.h"
#include "autobet/editor/EditorPort.h"
#include "autobet/files/OldScriptFormat.h"
#include "state/Globals.h"
#include "core/TextHelpers.h"
#include "core/Records.h"

namespace {

constexpr size_t kEditorMostLines = 32767;  // the editor's scroll range

// The script lines the file holds, converted when it is of the old format.
std::vector<std::string> ScriptLinesOf(const std::string& bytes) {
    if (!IsOldScriptHeader(std::string_view(bytes).substr(0, 128))) return SplitScriptText(bytes);
    std::vector<std::string> lines = ConvertOldRecords(OldScriptRecords(bytes));
    RewriteConvertedLines(lines);
    return lines;
}

// The slot holds `lines` with zero depths and bands; a seat's slot starts
// again at the top with no output file and nothing changed.
void StoreInSlot(int slot, std::vector<std::string> lines) {
    auto& a = g.autobet;
    const size_t s = size_t(slot);
    // Both lists are sized before the lines are moved into the slot, since the moved-from list no
    // longer has a dependable size.
    a.ScriptLineIndent[s].assign(lines.size(), 0);
    a.ScriptLineBlock[s].assign(lines.size(), 0);
    a.ScriptLines[s] = std::move(lines);
    if (slot < 1) return;
    a.ScriptVScroll[s] = 1;
    a.ScriptHScroll[s] = 0;
    a.ScriptSelStartX[s] = a.ScriptSelEndX[s] = 0;
    a.ScriptSelStartY[s] = a.ScriptSelEndY[s] = 1;
    a.ScriptOutputFiles[s].clear();
    a.ScriptModified[s] = kOff;
}

void Paste(int slot, const std::vector<std::string>& lines) {
    auto& a = g.autobet;
    if (slot < 1 || slot > 8 || slot != a.AutoBetEditorPlayer)
        throw std::runtime_error("Invalid procedure call or argument");
    if (lines.empty()) throw FileFault("Subscript out of range", 9);
    // Pasting n lines counts as n - 1 more: 32,760 lines in the editor and 8 pasted make 32,767
    // and pass, 9 pasted overflow. This is tested before the editor's text changes.
    if (size_t(std::max(a.EditorLineCount, 0)) + lines.size() - 1 > kEditorMostLines)
        throw FileFault("Overflow", 6);
    EditorInsertLines(lines);
    const auto first = a.EditorLines.begin() + 1;
    StoreInSlot(slot, std::vector<std::string>(first, first + std::max(a.EditorLineCount, 0)));
    if (a.AutoBetWindowOpen != kOn) return;
    a.EditorVScrollMax = std::max(1, a.EditorLineCount);
    a.EditorHScroll = 0;
    SetHScroll1Max();
    EditorWindow().Redraw(true);
}

void Replace(int slot, const std::string& path, std::vector<std::string> lines) {
    auto& a = g.autobet;
    const bool shown = slot >= 1 && slot == a.AutoBetEditorPlayer;
    if (shown && lines.size() > kEditorMostLines) throw FileFault("Overflow", 6);
    StoreInSlot(slot, std::move(lines));
    if (g.table.HotKeyRunning != kOn) a.AutoBetFilePaths[size_t(slot)] = path;
    if (shown) EditorScriptReplaced();
}

}  // namespace

std::vector<std::string> SplitScriptText(std::string_view bytes) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r') {
            line += bytes[i];
            continue;
        }
        lines.push_back(std::move(line));
        line.clear();
        if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    }
    // A line end at the very end of the file adds no empty line: "a" CR gives one line, "a" CR CR
    // gives two.
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

int32_t OpenAutoBets(int slot, const std::string& path) {
    if (slot < 0 || slot >= kSeats) return 0;
    const std::string name = TrimTrailingSpaces(path);
    std::error_code ec;
    if (name.empty() || !std::filesystem::is_regular_file(name, ec)) return 0;
    try {
        std::vector<std::string> lines = ScriptLinesOf(ReadFileBytes(name));
        if (g.autobet.PasteMode != kOff) Paste(slot, lines);
        else Replace(slot, path, std::move(lines));
        return -1;
    } catch (const FileFault& e) {
        // The file fault is caught first because it carries its own number; other exceptions are
        // recorded as 5.
        SetLastError(e.what(), e.number, "OpenAutoBets");
    } catch (const std::exception& e) {
        SetLastError(e.what(), 5, "OpenAutoBets");
    }
    return 0;
}
