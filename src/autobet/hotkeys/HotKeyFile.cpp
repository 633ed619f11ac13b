/*
 * Moves the hot-key rows between memory and a file of fixed-size records. Row 0 of the table is a
 * placeholder, so row i lies in record i + 1, behind the header that holds the count. Saving
 * starts from the old file's records and lays the header and rows over them, which is why it reads
 * the file before writing it.
 */
#include "autobet/hotkeys/HotKeyFile.h"

#include <fstream>

#include "state/Globals.h"
#include "core/Numeric.h"
#include "core/Records.h"
#include "core/SafeOpen.h"

namespace {

constexpr int kKeyAt = 0, kPathAt = 1, kDescriptionAt = 101, kFieldWidth = 100;
constexpr int32_t kMostRows = 32767;

// Record r (from 1) of the file's bytes; what lies past the end reads as blanks.
Record RecordAt(const std::string& bytes, size_t r) {
    Record rec;
    rec.fill(' ');
    // Records count from 1: with 256 bytes each, record 2 starts at byte 256.
    const size_t at = (r - 1) * kRecordBytes;
    for (size_t i = 0; i < kRecordBytes && at + i < bytes.size(); ++i) rec[i] = uint8_t(bytes[at + i]);
    return rec;
}

}  // namespace

std::string HotKeyFilePath() { return g.core.AppFolder + "HotKeys.dta"; }

void LoadHotKeys() {
    auto& a = g.autobet;
    const std::string path = HotKeyFilePath();
    if (!FileExists(path)) {
        // Made new, never through a link left at its name.
        std::FILE* made = OpenToWrite(path, "ab");
        if (!made) throw FileFault("Path/File access error", 75);
        std::fclose(made);
    }
    const std::string bytes = ReadFileBytes(path);
    // Rounds up, so a last record cut short still counts: 300 bytes make 2 records.
    const size_t records = (bytes.size() + kRecordBytes - 1) / kRecordBytes;
    a.HotKeys.assign(1, HotKeyRow{});
    a.HotKeyCount = 0;
    // A count no whole number holds (such as 4.4e19) raises the overflow
    // error with the table left empty.
    int64_t count = 0;
    if (records >= 1) count = CLng(Val(GetText(RecordAt(bytes, 1), kDescriptionAt, kFieldWidth)));
    if (count < 0) count = 0;
    if (count > kMostRows) throw FileFault("Subscript out of range", 9);
    // The table gets its full size before any row is read, so rows beyond the file's end stay
    // empty instead of being absent.
    a.HotKeys.resize(size_t(count) + 1);
    a.HotKeyCount = int32_t(count);
    for (size_t i = 1; i <= size_t(count) && i + 1 <= records; ++i) {
        const Record rec = RecordAt(bytes, i + 1);
        HotKeyRow& row = a.HotKeys[i];
        row.key = GetText(rec, kKeyAt, 1);
        row.path = GetText(rec, kPathAt, kFieldWidth);
        row.description = GetText(rec, kDescriptionAt, kFieldWidth);
    }
}

void SaveHotKeys() {
    const auto& a = g.autobet;
    const std::string path = HotKeyFilePath();
    const std::string old = FileExists(path) ? ReadFileBytes(path) : std::string();
    const size_t count = size_t(std::max(a.HotKeyCount, 0));
    const size_t kept = (old.size() + kRecordBytes - 1) / kRecordBytes;
    // Whichever is longer decides: an old file of 10 records and a table of 3 rows give 10, of
    // which the first 4 are rewritten and 6 stay.
    std::vector<Record> records(std::max(kept, count + 1));
    for (size_t r = 1; r <= records.size(); ++r) records[r - 1] = RecordAt(old, r);

    Record& head = records[0];
    head.fill(' ');
    PutText(head, kPathAt, kFieldWidth, "Rollwise Hot-Key File");
    PutText(head, kDescriptionAt, kFieldWidth, " " + std::to_string(count));
    for (size_t i = 1; i <= count; ++i) {
        const HotKeyRow& row = i < a.HotKeys.size() ? a.HotKeys[i] : HotKeyRow{};
        Record& rec = records[i];
        rec.fill(' ');
        // Only the key's first byte is stored; with no key the byte stays blank.
        if (!row.key.empty()) rec[kKeyAt] = uint8_t(row.key[0]);
        PutText(rec, kPathAt, kFieldWidth, row.path);
        PutText(rec, kDescriptionAt, kFieldWidth, row.description);
    }
    WriteRecordFile(path, records);
}
