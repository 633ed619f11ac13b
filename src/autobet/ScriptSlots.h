// The per-seat script slots (slot 0 is the hot-key slot).
#pragma once

// Empties the slot's script lines, its file, output file and modified flag.
void ClearAutoBets(int slot);
// Writes the slot's script lines to its file (AutoBetFilePaths) as text
// lines, through a temporary file; false when it cannot be written (the
// old file then stays and the script stays marked modified).
bool SaveAutoBets(int slot);
