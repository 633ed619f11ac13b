// The 256-byte records of the program's random-access files (game file,
// probability file, sessions log): slot access in each layout, the file
// stamp, and reading and writing whole record files.
#pragma once
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

inline constexpr size_t kRecordBytes = 256;
using Record = std::array<uint8_t, kRecordBytes>;

// A file that cannot be read or written as it must be. `number` is the
// run-time error number the messages and the last-error text carry
// (53 file not found, 6 overflow, 62 input past end of file, 9 subscript
// out of range, 75 path/file access error).
struct FileFault : std::runtime_error {
    int number;
    FileFault(const std::string& what, int n) : std::runtime_error(what), number(n) {}
};

// Slots, little-endian: LongRecord 64 x 32-bit, CurrencyRecord 32 x 64-bit
// (1/10,000), IntegerRecord 128 x 16-bit, MixedRecord 64 x single.
int32_t GetLong(const Record& r, int slot);
void PutLong(Record& r, int slot, int32_t v);
int64_t GetCurrency(const Record& r, int slot);
void PutCurrency(Record& r, int slot, int64_t raw);
int16_t GetInteger(const Record& r, int slot);
void PutInteger(Record& r, int slot, int16_t v);
float GetSingle(const Record& r, int slot);
void PutSingle(Record& r, int slot, float v);
// A text field of `width` bytes at `offset`: padded with spaces, a longer
// value cut to the width.
std::string GetText(const Record& r, int offset, int width);
void PutText(Record& r, int offset, int width, std::string_view v);

std::string TrimSpaces(std::string_view s);       // leading and trailing blanks
std::string TrimTrailingSpaces(std::string_view s);

// The stamp of a file: its last-modified date and time in the general
// date format ("12/18/2026 8:43:24 PM"); "" when there is no file.
std::string FileStamp(const std::string& path);
bool FileExists(const std::string& path);

// Reads a whole file of records. Throws FileFault: 53 when there is no
// file, 75 when it cannot be read, 62 when its size is not whole records.
std::vector<Record> ReadRecordFile(const std::string& path);
// Reads a whole file as bytes, whatever its length. Throws FileFault 75
// when it cannot be read.
std::string ReadFileBytes(const std::string& path);
// The first `n` bytes of a file, fewer when it is shorter; "" when it
// cannot be read.
std::string ReadFileStart(const std::string& path, size_t n);
// Writes the records to a temporary file beside `path` and renames it over
// `path`, so a failure leaves the old file as it was. Throws FileFault 75
// with the system's reason ("No space left on device").
void WriteRecordFile(const std::string& path, const std::vector<Record>& records);

// A dice roll file holds only roll codes: every byte has its two low bits 0.
// False when the file cannot be read.
bool IsDiceRollFileAt(const std::string& path);
// A sessions log's header record names its data format 5.0. False when the
// file cannot be read or is not whole records.
bool IsSessionsLogAt(const std::string& path);
// The first record's text of a script file in the old record format begins
// with one of the three headers (exact, case-sensitive; anything may follow).
bool IsOldScriptHeader(std::string_view firstRecordText);
