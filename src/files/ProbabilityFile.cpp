#include "files/ProbabilityFile.h"

#include <filesystem>

#include "state/Globals.h"
#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "core/RecordStream.h"

namespace {

constexpr int kValues = 2 * 8 * 14;
constexpr int kRecords = 5;

// The header, then the 224 values of the grid in memory order (kind,
// column, row with the row inner), 64 to a record.
void Transfer(RecordStream& s, std::string& header, std::array<int32_t, kValues>& grid) {
    s.One([&] {
        s.Text(0, 200, header, RecordStream::Strip::Both);
        std::string none;
        s.Text(200, 56, none, RecordStream::Strip::Both);
    });
    s.PackedLong(64, kValues, [&](int v) -> int32_t& { return grid[size_t(v)]; });
}

bool GridInRange(const std::array<int32_t, kValues>& grid) {
    const int32_t column = grid[size_t(ProbCell(0, 0, 1))], row = grid[size_t(ProbCell(0, 0, 2))];
    if (column < 0 || column > 7 || row < 0 || row > 13) return false;
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 14; ++r) {
            // A free-form grid whose every combination is held may carry
            // more than certainty in a cell; only a negative part is foreign.
            if (grid[size_t(ProbCell(1, c, r))] < 0) return false;
        }
    return true;
}

}  // namespace

int32_t OpenProbabilityFile(const std::string& given, bool showRefusal) {
    std::string path = given;
    if (path.find('/') == std::string::npos && path.find('\\') == std::string::npos && path.find(':') == std::string::npos)
        path = g.core.AppFolder + path;
    // Only a file of the grid's length is read: a long file of another kind
    // is refused by its size alone.
    std::vector<Record> records;
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    try {
        if (ec || size == kRecords * kRecordBytes) records = ReadRecordFile(path);
    } catch (const FileFault& e) {
        if (e.number != 62) throw;
    }
    std::string header;
    std::array<int32_t, kValues> grid{};
    bool ok = records.size() == size_t(kRecords);
    if (ok) {
        RecordStream s(false, records);
        Transfer(s, header, grid);
        ok = header == kProbabilityFileHeader && GridInRange(grid);
    }
    if (!ok) {
        if (showRefusal)
            ShowMessage(EscapeAmpersands(path) + "\r" +
                            "is either from an older version, has been corrupted, or is not a true Rollwise Probability File.",
                        "Unable to Open Probability File", 513, 105);
        return 0;
    }
    g.dice.ProbabilityMatrix = grid;
    g.files.ProbFilePath = path;
    g.files.ProbModified = kOff;
    return -1;
}

void SaveProbabilityFile(const std::string& path) {
    std::string header = kProbabilityFileHeader;
    std::array<int32_t, kValues> grid = g.dice.ProbabilityMatrix;
    std::vector<Record> records;
    RecordStream s(true, records);
    Transfer(s, header, grid);
    WriteRecordFile(path, records);
    g.files.ProbFilePath = path;
    g.files.ProbModified = kOff;
}
