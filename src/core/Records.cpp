/*
 * Moves typed values and text in and out of fixed-size records, and reads, writes and recognises
 * the files made of them. The numeric accessors turn a slot number into a byte offset by the width
 * of their type and share one pair of byte-copying templates. Reading or writing a whole record
 * file reports failure by throwing FileFault, while the checks, the stamp and ReadFileStart answer
 * false or an empty text.
 */
#include "core/Records.h"

#include "core/SafeSave.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

// The caller must keep at + sizeof(T) within the record, since the index is not checked. Copying
// bytes rather than casting a pointer keeps this valid at any alignment.
template <class T> T Get(const Record& r, size_t at) {
    T v;
    uint8_t b[sizeof(T)];
    for (size_t i = 0; i < sizeof(T); ++i) b[i] = r[at + i];  // little-endian on disk and here
    std::memcpy(&v, b, sizeof(T));
    return v;
}

template <class T> void Put(Record& r, size_t at, T v) {
    uint8_t b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));
    for (size_t i = 0; i < sizeof(T); ++i) r[at + i] = b[i];
}

}  // namespace

// Slot 63 is the last: it starts at byte 252 and fills the record's final four bytes.
int32_t GetLong(const Record& r, int slot) { return Get<int32_t>(r, size_t(slot) * 4); }
void PutLong(Record& r, int slot, int32_t v) { Put(r, size_t(slot) * 4, v); }
int64_t GetCurrency(const Record& r, int slot) { return Get<int64_t>(r, size_t(slot) * 8); }
void PutCurrency(Record& r, int slot, int64_t raw) { Put(r, size_t(slot) * 8, raw); }
int16_t GetInteger(const Record& r, int slot) { return Get<int16_t>(r, size_t(slot) * 2); }
void PutInteger(Record& r, int slot, int16_t v) { Put(r, size_t(slot) * 2, v); }
float GetSingle(const Record& r, int slot) { return Get<float>(r, size_t(slot) * 4); }
void PutSingle(Record& r, int slot, float v) { Put(r, size_t(slot) * 4, v); }

// Returns the full width, padding included; callers trim it if they need to.
std::string GetText(const Record& r, int offset, int width) {
    return std::string(reinterpret_cast<const char*>(r.data()) + offset, size_t(width));
}

// Every byte of the field is written, so nothing of a longer earlier value survives: "AB" in a
// width of 4 is stored as A, B and two spaces.
void PutText(Record& r, int offset, int width, std::string_view v) {
    for (int i = 0; i < width; ++i) r[size_t(offset + i)] = size_t(i) < v.size() ? uint8_t(v[size_t(i)]) : uint8_t(' ');
}

// Only the space character counts; tabs and zero bytes stay. For a text of nothing but spaces, a
// reaches b and the result is empty.
std::string TrimSpaces(std::string_view s) {
    size_t a = 0, b = s.size();
    while (a < b && s[a] == ' ') ++a;
    while (b > a && s[b - 1] == ' ') --b;
    return std::string(s.substr(a, b - a));
}

std::string TrimTrailingSpaces(std::string_view s) {
    size_t b = s.size();
    while (b > 0 && s[b - 1] == ' ') --b;
    return std::string(s.substr(0, b));
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    // The error_code form makes a failed lookup come out as false instead of an exception; a
    // directory is false too.
    return !path.empty() && fs::is_regular_file(path, ec);
}

std::string FileStamp(const std::string& path) {
    std::error_code ec;
    if (!FileExists(path)) return "";
    const auto ft = fs::last_write_time(path, ec);
    // The file can vanish after the check above, and that also gives the empty stamp.
    if (ec) return "";
    const auto sys = std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::file_clock::to_sys(ft));
    const std::time_t t = std::chrono::system_clock::to_time_t(sys);
    std::tm tm{};
    // The stamp is in local time, so the same file gives another text under another time zone.
    localtime_r(&t, &tm);
    // Hours 0 and 12 both show as 12, and hour 20 as 8; AM or PM below tells them apart.
    const int hour = tm.tm_hour % 12 == 0 ? 12 : tm.tm_hour % 12;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d/%d/%d %d:%02d:%02d %s", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900, hour,
                  tm.tm_min, tm.tm_sec, tm.tm_hour < 12 ? "AM" : "PM");
    return buf;
}

std::vector<Record> ReadRecordFile(const std::string& path) {
    if (!FileExists(path)) throw FileFault("File not found", 53);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FileFault("Path/File access error", 75);
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0);
    if (size < 0) throw FileFault("Path/File access error", 75);
    // A file of 600 bytes leaves 88 over after two records and is refused; an empty file passes
    // and gives no records.
    if (size % std::streamoff(kRecordBytes) != 0) throw FileFault("Input past end of file", 62);
    std::vector<Record> records(size_t(size) / kRecordBytes);
    // A read that comes up short, as when the file shrinks after it was measured, throws rather
    // than returning partly filled records.
    for (Record& r : records)
        if (!in.read(reinterpret_cast<char*>(r.data()), kRecordBytes)) throw FileFault("Path/File access error", 75);
    return records;
}

std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FileFault("Path/File access error", 75);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw FileFault("Path/File access error", 75);
    return bytes;
}

std::string ReadFileStart(const std::string& path, size_t n) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(n, '\0');
    in.read(bytes.data(), std::streamsize(n));
    // gcount is what was really read, and 0 when the file did not open, so the zero filler never
    // reaches the caller.
    bytes.resize(size_t(in.gcount()));
    return bytes;
}

void WriteRecordFile(const std::string& path, const std::vector<Record>& records) {
    SaveFailure failure;
    const bool saved = SaveFileSafely(path, [&](std::FILE* out) {
        // Returning false at the first failed write makes the save fail, and the reason in failure
        // becomes the text of the fault.
        for (const Record& r : records)
            if (!PutBytes(out, r.data(), kRecordBytes)) return false;
        return true;
    }, &failure);
    if (!saved) throw FileFault(failure.what, 75);
}

bool IsDiceRollFileAt(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    char buf[4096];
    // The last block is usually short, which makes read fail although bytes arrived; testing
    // gcount still gets them checked. With 5000 bytes the passes see 4096 and then 904. An empty
    // file has no byte to object to and gives true.
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        for (std::streamsize i = 0; i < in.gcount(); ++i)
            if (buf[i] & 3) return false;
        if (!in) break;
    }
    return true;
}

bool IsSessionsLogAt(const std::string& path) {
    // Only the header record is read: a log of any length is told at once.
    std::error_code ec;
    if (!FileExists(path)) return false;
    const uintmax_t size = fs::file_size(path, ec);
    if (ec || size == 0 || size % kRecordBytes != 0) return false;
    // The size test above ensures at least one whole record, so all 200 bytes can be there; the
    // marker may stand anywhere among them.
    return ReadFileStart(path, 200).find("Data Format 5.0") != std::string::npos;
}

bool IsOldScriptHeader(std::string_view text) {
    return text.starts_with("Steadyroll AutoBets, Data Format 5.0") ||
           text.starts_with("Rollwise AutoBets, Data Format 3.9") ||
           text.starts_with("Rollwise AutoBets, Data Format 5.0");
}
