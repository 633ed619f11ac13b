// The dice roll file the recorder keeps open while it records or plays
// back: a file of one-byte roll codes, record n (from 1) at offset n - 1.
#pragma once
#include <cstdint>
#include <string>

// Opens `path` for the recorder (RecorderState 1 records, creating the
// file when it is missing; 2 plays back) and sets DiceRollFilePath,
// RecorderState and NextRollNumber 1. False when it cannot be opened; the
// recorder is then off.
bool OpenDiceRollFile(const std::string& path, int recorderState);
// Closes the file and switches the recorder off.
void CloseDiceRollFile();
// Rolls the open file holds (its length in bytes); 0 when none is open.
int64_t DiceRollFileRolls();
// Reads record n into RollByte; false past the end of the file or when no
// file is open.
bool ReadRollRecord(int64_t n);
// Writes record n (at most one past the last) and flushes it to disk;
// false when that is not possible.
bool WriteRollRecord(int64_t n, uint8_t code);

// Checks RollByte: -1 when both dice fields hold 1 to 6; otherwise stops
// playback with a message and returns 0.
int CheckRollFileValue();
// At the end of a dice roll file: offers to rewind it for playback.
void StopRollFile();
