/*
 * Builds the index's path, reads single records from it and tests whether an index still matches
 * its text. The test goes from cheap to costly: file sizes first, then the closing records, then
 * the stretch of text they cover. A failed open or read answers false just as a mismatch does.
 */
#include "state/EventsLogIndex.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "state/Globals.h"

namespace fs = std::filesystem;

namespace {
constexpr std::string_view kIndexName = "Events Log.ref";
}  // namespace

std::string EventsLogIndexPath() { return g.core.AppFolder + std::string(kIndexName); }

bool ReadIndexRecord(std::FILE* f, int64_t n, int64_t& value) {
    unsigned char b[4];
    if (std::fseek(f, long(4 * (n - 1)), SEEK_SET) != 0 || std::fread(b, 1, 4, f) != 4) return false;
    // Passing through int32_t keeps the sign: bytes FF FF FF FF give -1, which the range check in
    // EventsLogIndexFitsText rejects.
    value = int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
    return true;
}

bool EventsLogIndexFitsText(const std::string& textPath, const std::string& indexPath) {
    std::error_code ec;
    const uintmax_t indexSize = fs::file_size(indexPath, ec);
    if (ec || indexSize % 4) return false;
    const uintmax_t textSize = fs::file_size(textPath, ec);
    if (ec) return false;
    const int64_t count = int64_t(indexSize / 4);
    if (count == 0) return textSize == 0;
    // The last records, and the first.
    constexpr int64_t kProved = 64;
    // With 100 records this is 37, so records 37 to 100 are tested; with 10 it is 1.
    const int64_t first = std::max<int64_t>(1, count - kProved + 1);
    std::vector<int64_t> at(size_t(count - first + 1));
    std::FILE* f = std::fopen(indexPath.c_str(), "rb");
    if (!f) return false;
    int64_t one = 0;
    bool ok = ReadIndexRecord(f, 1, one) && one == 1 && ReadIndexRecord(f, first, at[0]);
    for (size_t k = 1; ok && k < at.size(); ++k) ok = ReadIndexRecord(f, first + int64_t(k), at[k]);
    std::fclose(f);
    if (!ok) return false;
    // Strictly rising positions within the text keep the offsets computed below inside `bytes`.
    for (size_t k = 0; k < at.size(); ++k)
        if (at[k] < 1 || uintmax_t(at[k]) > textSize || (k && at[k] <= at[k - 1])) return false;
    // The text from the byte before the first of them to its end.
    constexpr int64_t kLargestTail = int64_t(8) << 20;
    // Position 101 is byte 100 counted from 0, so reading starts at 99 and `start` becomes 1.
    const int64_t from = std::max<int64_t>(0, at[0] - 2);
    const int64_t tail = int64_t(textSize) - from;
    if (tail > kLargestTail) return false;   // rebuilt rather than read whole here
    std::string bytes(size_t(tail), '\0');
    f = std::fopen(textPath.c_str(), "rb");
    if (!f) return false;
    ok = std::fseek(f, long(from), SEEK_SET) == 0 && std::fread(bytes.data(), 1, bytes.size(), f) == bytes.size();
    std::fclose(f);
    if (!ok) return false;
    // Offsets into `bytes` of a 1-based text position.
    const auto offset = [from](int64_t position) { return size_t(position - 1 - from); };
    // Where a line from `i` ends, past its CR or CR LF (ReadLine's rule).
    const auto lineEnd = [&bytes](size_t i) {
        const size_t cr = bytes.find('\r', i);
        if (cr == std::string::npos) return bytes.size();
        return cr + 1 < bytes.size() && bytes[cr + 1] == '\n' ? cr + 2 : cr + 1;
    };
    const size_t start = offset(at[0]);
    // A CR before `start` with an LF at it would put the record inside a CR LF pair.
    if (at[0] > 1 && bytes[start - 1] != '\n' && !(bytes[start - 1] == '\r' && bytes[start] != '\n')) return false;
    for (size_t k = 0; k < at.size(); ++k) {
        // The last line need not end in CR: lineEnd then gives bytes.size(), the value expected
        // here.
        const size_t next = k + 1 < at.size() ? offset(at[k + 1]) : bytes.size();
        if (lineEnd(offset(at[k])) != next) return false;
    }
    return true;
}
