// What the program keeps for this machine rather than with a game: the
// level of its sound output. A small settings file in AppFolder, written
// whole through a temporary file.
#pragma once
#include <cstdint>

// The volume word kept last (full when none was kept, or when the file or
// its entry is damaged).
uint32_t KeptVolume();
void KeepVolume(uint32_t word);
// At start: the program's sound output takes the level kept last.
void RestoreKeptVolume();
