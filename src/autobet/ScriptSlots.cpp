#include "autobet/ScriptSlots.h"

#include "core/Globals.h"

void ClearAutoBets(int slot) {
    if (slot < 0 || slot >= kSeats) return;
    auto& a = g.autobet;
    const size_t s = size_t(slot);
    a.ScriptLines[s].clear();
    a.ScriptLineIndent[s].clear();
    a.ScriptLineBlock[s].clear();
    a.AutoBetFilePaths[s].clear();
    a.ScriptOutputFiles[s].clear();
    a.ScriptModified[s] = kOff;
}
