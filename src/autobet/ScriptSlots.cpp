/*
 * Empties, tests and saves the per-slot scripts held in g.autobet. Slots 1 to 8 are seats and slot
 * 0 is the hot-key slot; a slot number is checked before it indexes an array. Saving first takes
 * the editor's lines into the slot, then hands them to the shared file writer.
 */
#include "autobet/ScriptSlots.h"

#include <filesystem>
#include <fstream>

#include "autobet/editor/EditorBuffer.h"
#include "state/Globals.h"
#include "core/SafeSave.h"
#include "core/TextHelpers.h"

void ClearAutoBets(int slot) {
    if (slot < 0 || slot >= kSeats) return;
    auto& a = g.autobet;
    const size_t s = size_t(slot);
    // The hot-key slot keeps its lines: each hot-key press fills them anew.
    if (slot >= 1) {
        a.ScriptLines[s].clear();
        a.ScriptLineIndent[s].clear();
        a.ScriptLineBlock[s].clear();
    }
    a.AutoBetFilePaths[s].clear();
    a.ScriptOutputFiles[s].clear();
    a.ScriptModified[s] = kOff;
    // Rows of the stored view count from 1 and columns from 0, so this is the top left corner.
    a.ScriptVScroll[s] = 1;
    a.ScriptHScroll[s] = 0;
    a.ScriptSelStartX[s] = a.ScriptSelEndX[s] = 0;
    a.ScriptSelStartY[s] = a.ScriptSelEndY[s] = 1;
    if (slot >= 1 && slot == a.AutoBetEditorPlayer) EditorShowsEmptyScript();
}

bool ScriptIsEmpty(int slot) {
    if (slot < 0 || slot >= kSeats) return true;
    for (const std::string& line : g.autobet.ScriptLines[size_t(slot)])
        if (line.find_first_not_of(' ') != std::string::npos) return false;
    return true;
}

void UpdateAnyScriptActive() {
    auto& a = g.autobet;
    // Starts from off, so the flag drops once the last active seat has stopped.
    a.ScriptActive[0] = kOff;
    for (int seat = 1; seat <= 8; ++seat)
        if (a.ScriptActive[size_t(seat)]) a.ScriptActive[0] = kOn;
}

bool SaveAutoBets(int slot, SaveFailure* failure) {
    if (slot < 1 || slot > 8) return false;  // only a seat's script is saved
    auto& a = g.autobet;
    const std::string& path = a.AutoBetFilePaths[size_t(slot)];
    if (path.empty()) return false;
    // Has to run before ScriptLines is read below, or edits still held only by the editor would be
    // left out of the file.
    if (slot == a.AutoBetEditorPlayer) StoreEditorScript();
    return WriteScriptTextFile(path, a.ScriptLines[size_t(slot)], failure);
}

bool WriteScriptTextFile(const std::string& path, const std::vector<std::string>& lines, SaveFailure* failure) {
    const bool saved = SaveFileSafely(path, [&](std::FILE* out) {
        for (const std::string& line : lines)
            if (!PutBytes(out, line.data(), line.size()) || !PutBytes(out, "\r\n", 2)) return false;
        return true;
    }, failure);
    if (!saved) SetLastError("Path/File access error", 75, "Save AutoBets");
    return saved;
}
