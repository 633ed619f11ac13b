#include "rollfiles/DiceRollFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "state/Globals.h"
#include "core/Messages.h"
#include "core/Ports.h"
#include "core/SafeOpen.h"
#include "core/SafeSave.h"
#include "core/RollCode.h"
#include "core/Screens.h"
#include "core/SystemReason.h"
#include "state/KnownFiles.h"

namespace {

std::FILE* gFile = nullptr;
int64_t gRolls = 0;       // length of the open file
bool gWritable = false;   // gFile was opened for update, not only for reading
bool gPlaybackOnly = false;   // the open file is never written
// The file written since the program last recorded it as its own, or "".
std::string gWritten;
SaveFailure gFailure;     // why the last operation on the file failed

// Before a write of the open file: the record of the program's own files
// marks it as being written, once until its writes are recorded.
void BeginWrite() {
    if (!gWritten.empty()) return;
    gWritten = g.rollfiles.DiceRollFilePath;
    NoteWriting(StoredFile::DiceRollFile, gWritten);
}

bool Failed() {
    gFailure.number = errno ? errno : EIO;
    gFailure.what = SystemReason(gFailure.number);
    return false;
}

// Opens DiceRollFilePath again as gFile (for update when `writable`) and
// takes its length; false, with the file closed, when it cannot be opened.
bool ReopenRollFile(bool writable) {
    if (gFile) std::fclose(gFile);
    writable = writable && !gPlaybackOnly;
    const std::string& path = g.rollfiles.DiceRollFilePath;
    gFile = writable ? OpenToWrite(path, "r+b") : std::fopen(path.c_str(), "rb");
    gWritable = writable && gFile;
    if (!gFile || std::fseek(gFile, 0, SEEK_END) != 0) {
        Failed();
        if (gFile) std::fclose(gFile);
        gFile = nullptr;
        gRolls = 0;
        return false;
    }
    gRolls = std::max(0L, std::ftell(gFile));
    return true;
}

// Write access to the open file for an operation that changes it. A file
// that may only be read stays open for reading, and false is returned.
bool MayWrite() {
    if (!gFile) return false;
    if (gWritable) return true;
    if (gPlaybackOnly) {
        gFailure = {"it is open for playback only", EPERM};
        return false;
    }
    // Never through a link or a second name of another file.
    std::FILE* update = OpenToWrite(g.rollfiles.DiceRollFilePath, "r+b");
    if (!update) return Failed();
    std::fclose(gFile);
    gFile = update;
    gWritable = true;
    return true;
}

constexpr char kCR[] = "\r";
constexpr int64_t kChunk = 30000;  // rolls moved by one read or write

namespace fs = std::filesystem;

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec) || a == b;
}

int64_t FileLength(const std::string& path) {
    std::error_code ec;
    const auto n = fs::file_size(path, ec);
    return ec ? -1 : int64_t(n);
}

// Copies `count` bytes from `in` at `from` to the end of `out`, a chunk at
// a time; false on a short read or a failed write.
bool CopyBlock(std::FILE* in, int64_t from, int64_t count, std::FILE* out) {
    return CopyBytes(in, from, count, out, size_t(kChunk));
}

// What goes between the kept head and the kept tail of a rewrite.
struct Middle {
    const std::string* path = nullptr;  // a file's first `count` bytes ...
    uint8_t fill = 0;                   // ... or `count` copies of one code
    int64_t count = 0;
};

// Writes into `out` the bytes 0..headCount of the roll file, the middle and
// `tailFrom..` to the end of the roll file.
bool WriteRewrite(std::FILE* out, const std::string& rollPath, int64_t headCount, const Middle& middle,
                  int64_t tailFrom) {
    std::FILE* in = std::fopen(rollPath.c_str(), "rb");
    bool ok = in && CopyBlock(in, 0, headCount, out);
    if (ok && middle.path) {
        std::FILE* src = std::fopen(middle.path->c_str(), "rb");
        ok = src && CopyBlock(src, 0, middle.count, out);
        if (src) std::fclose(src);
    } else if (ok) {
        const std::vector<char> codes(size_t(std::min(middle.count, kChunk)), char(middle.fill));
        for (int64_t left = middle.count; ok && left > 0; left -= kChunk)
            ok = PutBytes(out, codes.data(), size_t(std::min(left, kChunk)));
    }
    if (ok) ok = CopyBlock(in, tailFrom, gRolls - tailFrom, out);
    if (in) std::fclose(in);
    return ok;
}

// The roll file becomes its first `keep` rolls, the middle, and the rolls
// after the next `drop` ones. The open file stays untouched on failure.
bool RewriteRollFile(int64_t keep, const Middle& middle, int64_t drop) {
    const std::string path = g.rollfiles.DiceRollFilePath;
    if (!gFile || path.empty()) return false;
    keep = std::clamp<int64_t>(keep, 0, gRolls);
    drop = std::clamp<int64_t>(drop, 0, gRolls - keep);
    // The rewrite reads the roll file by its own handle while this one is
    // open: what was written through it is on disk first.
    if (!MayWrite()) return false;
    std::fflush(gFile);
    BeginWrite();
    const bool saved = SaveFileSafely(path, [&](std::FILE* out) {
        return WriteRewrite(out, path, keep, middle, keep + drop);
    }, &gFailure);
    if (saved) NoteDiceRollFileWrites();   // a new file has taken the name
    return saved && ReopenRollFile(true);
}

}  // namespace

bool OpenDiceRollFile(const std::string& path, int recorderState, bool playbackOnly) {
    CloseDiceRollFile();
    auto& r = g.rollfiles;
    // Only recording needs write access; the rest reads the file, and the
    // commands that change it ask for write access when they run.
    const bool recording = recorderState == 1 && !playbackOnly;
    std::FILE* file = recording ? OpenToWrite(path, "r+b") : std::fopen(path.c_str(), "rb");
    const bool made = !file && recording && errno == ENOENT;
    if (made) file = OpenToWrite(path, "w+b");
    if (!file) return Failed();
    std::fclose(file);
    if (made) NoteWritten(StoredFile::DiceRollFile, path);
    gPlaybackOnly = playbackOnly;
    if (!playbackOnly) RemoveSaveLeftover(path);   // a copy an interrupted block operation left
    r.DiceRollFilePath = path;
    if (!ReopenRollFile(recording)) {
        r.DiceRollFilePath.clear();
        gPlaybackOnly = false;
        return false;
    }
    r.RecorderState = playbackOnly && recorderState == 1 ? 0 : recorderState;
    r.NextRollNumber = 1;
    r.RollSelectionEnd = 1;
    return true;
}

void NoteDiceRollFileWrites() {
    if (gWritten.empty()) return;
    if (gFile) std::fflush(gFile);
    NoteWritten(StoredFile::DiceRollFile, gWritten);
    gWritten.clear();
}

void CloseDiceRollFile() {
    NoteDiceRollFileWrites();
    if (gFile) std::fclose(gFile);
    gFile = nullptr;
    gRolls = 0;
    gWritable = false;
    gPlaybackOnly = false;
    g.rollfiles.RecorderState = 0;
}

bool DiceRollFilePlaybackOnly() { return gFile && gPlaybackOnly; }

int64_t DiceRollFileRolls() { return gFile ? gRolls : 0; }

bool ReadRollRecord(int64_t n) {
    if (!gFile || n < 1 || n > gRolls) return false;
    if (std::fseek(gFile, long(n - 1), SEEK_SET) != 0) return false;
    const int c = std::fgetc(gFile);
    if (c == EOF) return false;
    g.rollfiles.RollByte = uint8_t(c);
    return true;
}

bool WriteRollRecord(int64_t n, uint8_t code) {
    if (!gFile || n < 1 || n > gRolls + 1 || !MayWrite()) return false;
    BeginWrite();
    errno = 0;
    if (std::fseek(gFile, long(n - 1), SEEK_SET) != 0 || std::fputc(code, gFile) == EOF ||
        std::fflush(gFile) != 0) {
        // What did not reach the file is dropped, so a later write cannot
        // bring the stale byte back.
        ReopenRollFile(true);
        return Failed();
    }
    if (n > gRolls) gRolls = n;
    return true;
}

bool UpdateDiceRollFile() {
    if (g.rollfiles.DiceRollFilePath.empty()) return true;
    return ReopenRollFile(gWritable);
}

int64_t CountSelectedDiceRolls() {
    const auto& r = g.rollfiles;
    const int64_t total = DiceRollFileRolls();
    int64_t count = r.NextRollNumber > r.RollSelectionEnd ? r.NextRollNumber - r.RollSelectionEnd
                                                          : r.RollSelectionEnd - r.NextRollNumber;
    const auto onRoll = [total](int64_t n) { return n >= 1 && n <= total; };
    if (onRoll(r.NextRollNumber) && onRoll(r.RollSelectionEnd)) ++count;
    return count;
}

bool CopyRollsToFile(const std::string& path) {
    const auto& r = g.rollfiles;
    if (!gFile || SameFile(path, r.DiceRollFilePath)) return false;
    const int64_t first = std::max<int64_t>(1, std::min(r.NextRollNumber, r.RollSelectionEnd));
    const int64_t last = std::min(std::max(r.NextRollNumber, r.RollSelectionEnd), gRolls);
    std::fflush(gFile);
    if (!SaveFileSafely(path, [&](std::FILE* out) { return CopyBlock(gFile, first - 1, last - first + 1, out); },
                        &gFailure))
        return false;
    NoteWritten(StoredFile::DiceRollFile, path);   // a roll file of the program's making
    return true;
}

bool OpenGapInRollFile(int64_t count, uint8_t fill) {
    if (count <= 0) return gFile != nullptr;
    const int64_t at = g.rollfiles.NextRollNumber - 1;
    return RewriteRollFile(at, Middle{nullptr, fill, count}, 0);
}

bool PasteRollFile(const std::string& path) {
    auto& r = g.rollfiles;
    const int64_t count = FileLength(path);
    if (count < 0 || !gFile) return false;
    if (count == 0) return true;
    if (!RewriteRollFile(r.NextRollNumber - 1, Middle{&path, 0, count}, 0)) return false;
    r.RollSelectionEnd = r.NextRollNumber + count - 1;
    return true;
}

bool DeleteRollRange(int64_t count, int64_t from) {
    if (count <= 0) return gFile != nullptr;
    return RewriteRollFile(from - count - 1, Middle{}, count);
}

int64_t ConvertTextToRolls(const std::string& textPath, const std::string& rollPath) {
    std::FILE* in = std::fopen(textPath.c_str(), "rb");
    if (!in) return -1;
    std::FILE* out = OpenToWrite(rollPath, "wb");
    if (!out) {
        std::fclose(in);
        return -1;
    }
    int64_t rolls = 0;
    int waiting = 0;  // a first die read and not yet paired
    bool ok = true;
    for (int c; ok && (c = std::fgetc(in)) != EOF;) {
        if (c < '1' || c > '6') continue;
        if (!waiting) {
            waiting = c - '0';
            continue;
        }
        ok = std::fputc(RollCode(waiting, c - '0'), out) != EOF;
        waiting = 0;
        ++rolls;
    }
    ok = !std::ferror(in) && ok;
    std::fclose(in);
    ok = std::fclose(out) == 0 && ok;
    return ok ? rolls : -1;
}

void ReportRollFileFault() {
    ShowMessage(std::string("The dice roll file could not be changed: ") + RollFileFailure() + "." + kCR + kCR +
                    g.rollfiles.DiceRollFilePath + kCR + kCR + "The file has been left as it was.",
                "Dice Roll File Error", 513, 210);
    gFailure = {};
}

std::string RollFileFailure() { return gFailure.what.empty() ? "it could not be read or written" : gFailure.what; }

int CheckRollFileValue() {
    int die1 = 0, die2 = 0;
    if (DecodeRollCode(g.rollfiles.RollByte, die1, die2)) return -1;
    g.rollfiles.RecorderState = 0;
    ShowMessage(std::string("A dice roll value has been found to be out of limits. ") + kCR + kCR +
                    "Playback of this Dice Roll File has ceased so that you can check the file or continue without it.",
                "Dice Roll File Error", 513, 210);
    RefreshScreen(ScreenId::RollFiles);
    return 0;
}

void StopRollFile() {
    auto& r = g.rollfiles;
    if (g.autoplay.AutoRollActive) Runs().ToggleAutoRoll();
    const bool playing = r.RecorderState == 2;
    const int answer = ShowMessage(std::string(playing ? "Playback stopped." : "Recording stopped.") + kCR +
                                       "Rewind for playback?",
                                   "Dice Roll File", 5134, 210);
    if (answer == kAnswerYes) {
        r.RecorderState = 2;
        r.NextRollNumber = 1;
        r.RollSelectionEnd = 1;
    } else if (answer == kAnswerNo) {
        r.RecorderState = 0;
    }
    Screens().DrawTable();
    RefreshScreen(ScreenId::RollFiles);
}
