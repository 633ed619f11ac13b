// What the dice roll files window does with the open dice roll file: the
// recorder keys, the roll entry pad, the next-roll box and Close, each
// after the window's stop question (rollfiles/RollList.h).
#pragma once
#include <cstdint>
#include <string>

// Presses recorder key 0 OFF, 1 RECORD or 2 PLAY. False when the stop
// question was asked and nothing happened.
bool PressRecorderKey(int index);

// The window's load, for the file: reopens it and keeps the marks within
// 1..Total + 1; with no file open, every mark and the recorder are 0.
void LoadRollFileMarks();
// File > Close: the file is closed and the recorder goes off.
void CloseRollFileCommand();

// Writes the roll die1/die2 at the mark (inserting it in " Insert" mode
// when the mark stands on a roll), then moves the mark on by one. False
// when nothing was written (the stop question, no file open, a file fault).
bool EnterRoll(int die1, int die2);
// The "Ran&dom" button's dice: two uniform draws of one generator seeded
// from the clock once, die 1 from the first.
void RandomRollDice(int& die1, int& die2);

// Enter in the next-roll box: the typed number (past the end: Total + 1;
// 0 or empty: 1) becomes the mark and the whole selection. Returns what
// the box shows.
int64_t EnterNextRollNumber(const std::string& typed, int64_t largeChange);
// The scroll bar's value for FirstRollShown, 1 at the top of the file to
// 30000 at its end (the typed next-roll number's rule).
int32_t TypedNumberBarValue();

// Puts the roll clipboard file's rolls, a dice roll file's or a text
// file's at the mark. False after a message when a file failed.
bool PasteRollClipboard();
bool PasteFromRollFile(const std::string& path);
bool PasteFromTextFile(const std::string& path);
// Copy, Cut and Delete of the selected rolls; false when nothing changed.
bool CopyRollsToClipboard();
bool DeleteSelectedRolls();
// Select All: from roll 1 to the last roll, the mark on the last.
void SelectAllRolls();
// The roll clipboard file and the text conversion file, in AppFolder.
std::string RollClipboardPath();
std::string RollConversionPath();
