// Rolls as text: the output format that shapes each line of the dice roll
// printout and of a text file of rolls, and the copy to a text file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

inline constexpr const char* kDefaultRollOutputFormat = "Roll# (Die1.Die2) Total";

// The format trimmed and lower-cased, with four blanks after it.
std::string PrepareOutputFormat(const std::string& format);
// True when the format shows a die or the total ("die1", "die2", "total").
bool FormatHasDiceInfo(const std::string& format);
// True when the format shows the roll number ("roll#").
bool FormatHasRollNumber(const std::string& format);

// One piece of a formatted roll; the roll number is printed in its own colour.
struct RollTextPiece {
    std::string text;
    bool rollNumber = false;
};
// The prepared format with "roll#", "die1", "die2" and "total" replaced by
// the roll number, the dice and their sum; every other character as it is.
std::vector<RollTextPiece> FormatRollPieces(const std::string& prepared, int64_t rollNumber, int die1, int die2);
std::string FormatRollLine(const std::string& prepared, int64_t rollNumber, int die1, int die2);

// Where the output format box's text goes: the text as typed, or the
// default when it holds nothing but blanks. Returns what the box must show.
std::string SetRollOutputFormat(const std::string& typed);

// Writes the selected rolls, one formatted line each, to a text file at
// `path` (through a temporary file). Asks whether to renumber from 1 when
// the format shows roll numbers and the selection starts past roll 1.
// False when the file could not be written.
bool CopyRollsToTextFile(const std::string& path);

// The dice roll printout's page estimate: rolls per page from the columns
// and lines that fit, and the pages for `count` rolls.
int64_t RollPrintPages(int64_t count, int64_t columns, int64_t rows);
