// What the program keeps for this machine rather than with a game: the
// level of its sound output. A small settings file in AppFolder,
// "Machine.ini" ("[Sound]" with "Volume=" the word), read without following
// a link and written whole through a temporary file renamed over it, so
// that a link at its name is replaced, never written through. Lines of the
// file that are not the volume's stay as they were.
#pragma once
#include <cstdint>

// The volume word kept last (full when none was kept, or when the file or
// its entry is damaged).
uint32_t KeptVolume();
void KeepVolume(uint32_t word);
// At start: the program's sound output takes the level kept last.
void RestoreKeptVolume();
