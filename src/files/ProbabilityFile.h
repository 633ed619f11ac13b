// The probability file: the dice probability grid in five 256-byte
// records after a header record.
#pragma once
#include <cstdint>
#include <string>

inline constexpr char kProbabilityFileHeader[] = "Rollwise Probability File, Data Format 4.6";

// Reads the grid from `path` (a bare file name is taken from the program
// folder). -1 when read: the grid, ProbFilePath and ProbModified (false)
// change; 0 when the file is refused (wrong header, wrong length, a cell
// out of range): nothing changes, and with `showRefusal` the user is told
// why. A missing or unreadable file throws FileFault (53, 75).
int32_t OpenProbabilityFile(const std::string& path, bool showRefusal);

// Writes the grid to `path` through a temporary file; ProbFilePath becomes
// `path` and ProbModified false. Throws FileFault when it cannot be written
// (the old file then stays as it was).
void SaveProbabilityFile(const std::string& path);
