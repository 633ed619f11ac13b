// The per-seat script slots (slot 0 is the hot-key slot).
#pragma once

#include <string>
#include <vector>

struct SaveFailure;

// Empties the slot's script lines (a seat's only: the hot-key slot keeps
// its lines), its file, output file, modified flag and stored view; the
// editor shows an empty script when the slot is its seat.
void ClearAutoBets(int slot);
// Writes seat slot 1..8's script lines to its file (AutoBetFilePaths) as text
// lines, through a temporary file; false when it cannot be written (the
// old file then stays and the script stays marked modified), with why in
// `failure` when given. The editor's lines are stored into the slot first
// when it shows the seat.
bool SaveAutoBets(int slot, SaveFailure* failure = nullptr);
// Writes text lines, each ending in CR LF, to a temporary file in the same
// folder and renames it over `path`; false (the old file kept and the last
// error recorded, and why in `failure` when given) when that fails.
bool WriteScriptTextFile(const std::string& path, const std::vector<std::string>& lines,
                         SaveFailure* failure = nullptr);

// True when the slot's script has no line with anything but spaces.
bool ScriptIsEmpty(int slot);
// ScriptActive(0), "any seat's script is active", after seats' flags changed.
void UpdateAnyScriptActive();
