// The events log's index, "Events Log.ref" in the program folder: one
// 4-byte little-endian record a line, the 1-based position of the line's
// first byte in the text. The log's writer keeps it, and proves it against
// a text this run knows nothing of before taking it as current (whether a
// file is the program's own log is told by state/KnownFiles, not by it).
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

// The index's path: the program folder and "Events Log.ref".
std::string EventsLogIndexPath();
// Reads record n (from 1) of an open index; false past its end.
bool ReadIndexRecord(std::FILE* f, int64_t n, int64_t& value);
// The proof that the index at `indexPath` fits the text at `textPath`:
// whole 4-byte records, the first line at 1, and the last records each at
// the start of a line inside the text that runs exactly to the next record,
// the last one's to the end of the text. An index cut short by a kill,
// one from another log or a text cut or grown behind it fails.
bool EventsLogIndexFitsText(const std::string& textPath, const std::string& indexPath);
