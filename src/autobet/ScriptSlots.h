// The per-seat script slots (slot 0 is the hot-key slot).
#pragma once

// Empties the slot's script lines, its file, output file and modified flag.
void ClearAutoBets(int slot);
