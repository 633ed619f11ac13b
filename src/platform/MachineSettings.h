// What the program keeps for this machine rather than with a game: the
// level of its sound output. A small settings file in AppFolder, written
// whole through a temporary file.
#pragma once
#include <cstdint>

// The volume word kept last (full when none was kept).
uint32_t KeptVolume();
void KeepVolume(uint32_t word);
