// The hot-key table's file, "HotKeys.dta" in the program folder: 256-byte
// records, record 1 the header with the row count, then one record a row
// (key 1 byte, path 100, description 100, the rest unused).
#pragma once
#include <string>

// The file's full path.
std::string HotKeyFilePath();
// Reads the table from the file at start-up; an empty file is made when
// there is none. A count below 0 reads as none; rows the file is too short
// for are empty. Throws FileFault when the file cannot be made or read, or
// its count is beyond the table's 32,767 rows (the table then stays empty).
void LoadHotKeys();
// Writes the table over the file's first records, keeping any records
// after them, through a temporary file. Throws FileFault when it cannot be
// written; the old file then stays as it was.
void SaveHotKeys();
