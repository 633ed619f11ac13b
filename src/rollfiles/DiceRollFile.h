// The dice roll file in use: a file of one-byte roll codes, record n (from
// 1) at offset n - 1, held open while DiceRollFilePath names it. The roll
// driver plays and records through it; the dice roll files window reads,
// enters and edits rolls in it.
#pragma once
#include <cstdint>
#include <string>

// Opens `path` for the recorder (RecorderState 1 records, creating the
// file when it is missing; 2 plays back) and sets DiceRollFilePath,
// RecorderState and NextRollNumber 1. False when it cannot be opened; the
// recorder is then off. Only recording opens it for update: otherwise it is
// opened for reading, and whatever writes to it asks for write access
// first (failing, as below, when the file may only be read). With
// `playbackOnly` the file is never written while it stays open: recording,
// entering and every block operation are refused with a reason (a file of
// another program's making, named by a game file). Write access never goes
// through a symbolic link or to a file with a second name. A temporary copy
// an interrupted block operation left beside a writable file is removed.
bool OpenDiceRollFile(const std::string& path, int recorderState, bool playbackOnly = false);
// The open file was opened for playback only.
bool DiceRollFilePlaybackOnly();
// Records the open file, as its writes so far left it, as the program's
// own (state/KnownFiles), so that a game saved now finds it known; closing
// it does so too.
void NoteDiceRollFileWrites();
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
// Closes and reopens the file DiceRollFilePath names (nothing when none);
// false when it can no longer be opened.
bool UpdateDiceRollFile();

// Checks RollByte: -1 when both dice fields hold 1 to 6; otherwise stops
// playback with a message and returns 0.
int CheckRollFileValue();
// At the end of a dice roll file, or when the user stops the recorder
// from the table: offers to rewind the file for playback.
void StopRollFile();

// The selection runs from the smaller to the larger of NextRollNumber and
// RollSelectionEnd; the append position (Total + 1) is never counted.
int64_t CountSelectedDiceRolls();

// Block operations. Each builds the new content in a temporary file beside
// the roll file, 30000 rolls at a time, and renames it over the old one,
// so a failure (reported by false) leaves the file as it was.
//
// Writes the selected rolls (up to the last roll) into a new file at
// `path`. Refused (false) when `path` is the open file itself.
bool CopyRollsToFile(const std::string& path);
// Inserts `count` rolls of code `fill` at NextRollNumber.
bool OpenGapInRollFile(int64_t count, uint8_t fill);
// Inserts the rolls of the file at `path` at NextRollNumber, as that file
// stood before the paste (it may be the open file itself); they become
// the selection. A source of no rolls changes nothing.
bool PasteRollFile(const std::string& path);
// Removes the `count` rolls before position `from`.
bool DeleteRollRange(int64_t count, int64_t from);

// Converts a text file into a dice roll file at `rollPath`: the digits 1
// to 6 taken in pairs as die 1 and die 2, every other byte skipped, a lone
// last digit dropped. Returns the rolls written, -1 when a file failed.
int64_t ConvertTextToRolls(const std::string& textPath, const std::string& rollPath);

// The message of a block operation or a file that failed, naming the file
// and the reason; nothing changed.
void ReportRollFileFault();
// The reason the last write, rewrite or opening of the file failed, as the
// system gives it.
std::string RollFileFailure();
