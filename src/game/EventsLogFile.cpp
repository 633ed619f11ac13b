#include "game/EventsLogFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

#include "state/Globals.h"
#include "core/Messages.h"
#include "core/Numeric.h"
#include "core/SafeOpen.h"
#include "core/SafeSave.h"
#include "core/TextHelpers.h"
#include "core/SystemReason.h"
#include "state/KnownFiles.h"

namespace fs = std::filesystem;

namespace {

// What this run last knew of the log it wrote or indexed: an index made or
// extended here is current only while both files are still exactly as
// they were left, whatever the clock says.
struct IndexedLog {
    bool known = false;
    std::string textPath, indexPath;
    uintmax_t size = 0, indexSize = 0;
    fs::file_time_type time{};
};
IndexedLog indexed;
int64_t positionLimit = kMaxEventsLogPosition;
// The log that logging stopped for (its largest size reached, not a log, a
// failed write), told once; nothing more is tried on it, not even a look
// at the disk, until it is cleared or another log is chosen.
std::string refusedPath;

constexpr char kCR[] = "\r";
constexpr size_t kScanBlock = size_t(1) << 20;   // bytes read at once by the scans of the text

void Remember(const std::string& textPath) {
    std::error_code ec;
    indexed.known = true;
    indexed.textPath = textPath;
    indexed.indexPath = EventsLogIndexPath();
    indexed.size = fs::file_size(textPath, ec);
    indexed.indexSize = fs::file_size(indexed.indexPath, ec);
    indexed.time = fs::last_write_time(textPath, ec);
}

int64_t WholeSeconds(fs::file_time_type t) {
    return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

// Reads one line: it ends at CR, a CR LF pair ending it as one.
bool ReadLine(std::FILE* f, std::string& line) {
    line.clear();
    int c = std::fgetc(f);
    if (c == EOF) return false;
    while (c != EOF && c != '\r') {
        line += char(c);
        c = std::fgetc(f);
    }
    if (c == '\r') {
        const int next = std::fgetc(f);
        if (next != '\n' && next != EOF) std::ungetc(next, f);
    }
    return true;
}

}  // namespace

namespace {

// Whether the line, its leading blanks ignored, starts with `word`.
bool StartsAfterBlanks(std::string_view line, std::string_view word) {
    size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    return line.substr(i).starts_with(word);
}

}  // namespace

void SetEventsLogPositionLimit(int64_t limit) {
    positionLimit = limit > 0 ? limit : kMaxEventsLogPosition;
    if (EventsLogFile* file = EventsLogFile::gathering_) file->SetTextRoom();
}

EventsLogFile::~EventsLogFile() { Close(); }

void EventsLogFile::WriteGathered() {
    const size_t textUsed = TextUsed(), indexUsed = IndexUsed();
    const auto put = [this](std::FILE* f, const char* bytes, size_t n) {
        if (!f || failedErrno_ || !n) return;
        errno = 0;
        if (!PutBytes(f, bytes, n) || std::fflush(f) != 0) failedErrno_ = errno ? errno : EIO;
    };
    put(text_, textOut_.get(), textUsed);
    put(index_, indexOut_.get(), indexUsed);
    writtenLength_ += int64_t(textUsed);
    writtenLines_ += int64_t(indexUsed / 4);
    Rebase();
}

void EventsLogFile::Rebase() {
    textNext_ = textOut_.get();
    indexNext_ = indexOut_.get();
    lineBase_ = intptr_t(writtenLength_ + 1) - intptr_t(textNext_);
    if (text_) SetTextRoom();
}

void EventsLogFile::SetTextRoom() {
    if (!text_) return;
    // Within the room, a line's end and CR LF leave the next line's
    // position at the largest one at most, as Admits asks.
    const int64_t beforeLimit = positionLimit - writtenLength_ - 1;
    const size_t room = beforeLimit <= 0 ? 0 : size_t(std::min<int64_t>(int64_t(kTextRoom), beforeLimit));
    textLimit_ = uintptr_t(textOut_.get()) + room;
}

char* EventsLogFile::RoomAfterWriting(size_t room) {
    if (!text_ || room + 2 > kTextRoom) return nullptr;
    WriteGathered();
    if (failedErrno_) {
        Close();
        return nullptr;
    }
    return HasRoom(room) ? textNext_ : nullptr;
}

EventsLogFile* EventsLogFile::CheckedForRoll(int64_t roll) {
    EventsLogFile* file = Gathering(ports().eventsLog);
    if (file) file->checkedRoll_ = roll;
    return file;
}

void EventsLogFile::Close() {
    checkedRoll_ = kNoRoll;
    const bool wasOpen = text_ || index_;
    WriteGathered();
    for (std::FILE** f : {&text_, &index_}) {
        if (*f && std::fclose(*f) != 0 && !failedErrno_) failedErrno_ = errno ? errno : EIO;
        *f = nullptr;
    }
    textLimit_ = 0;
    if (gathering_ == this) gathering_ = nullptr;
    if (failedErrno_) return Failed();
    if (!wasOpen) return;
    // Both files leave with one time, the index's, so that a later run
    // finds them current (and still proves the index). The time is set on
    // the log itself, never through a link that took its name.
    TakeWriteTime(textPath_, indexPath_);
    Remember(textPath_);
    NoteWritten(StoredFile::EventsLog, textPath_);
}

void EventsLogFile::Failed() {
    const int number = failedErrno_;
    failedErrno_ = 0;
    refusedPath = textPath_;
    indexed.known = false;   // the next opening proves the index against the text
    const std::string why = SystemReason(number);
    SetLastError(why, number, "Append events log");
    ReportStoppingFailure("The events log could not be written: " + why + "." + kCR + kCR + textPath_ + kCR + kCR +
                              "No more events are written to it until another log is opened or a new one started.",
                          "Events Log", 302);
}

void EventsLogFile::Flush() { Close(); }

bool EventsLogFile::Open() {
    const std::string& path = g.players.EventsLogPath;
    if (IsOpenAsChosen()) return true;
    Close();
    if (path.empty() || path == refusedPath) return false;
    textPath_ = path;
    folder_ = g.core.AppFolder;
    indexPath_ = EventsLogIndexPath();
    std::error_code ec;
    RemoveSaveLeftover(path);   // a copy a "Save as" cut short left beside it
    // An index left by another log, or by this one before a kill or
    // someone else changed it, is made to describe the log before a line
    // is added.
    if (fs::exists(path, ec) && !EventsLogIndexCurrent() && !BuildEventsLogRef()) {
        refusedPath = path;
        ReportStoppingFailure("The events log's line index could not be rebuilt." + std::string(kCR) + kCR + path +
                                  kCR + kCR + "No events are written to it until it is opened again.",
                              "Events Log", 302);
        return false;
    }

    // Neither file is written through a link or a second name of another
    // file. A log not begun yet starts an index of its own: records left by
    // another log would otherwise stand before its first line.
    const bool begun = fs::file_size(path, ec) > 0 && !ec;
    NoteWriting(StoredFile::EventsLog, path);
    index_ = begun ? OpenToWrite(indexPath_, "r+b") : nullptr;
    if (!index_ && (!begun || errno == ENOENT)) index_ = OpenToWrite(indexPath_, "w+b");
    if (index_) text_ = OpenToWrite(path, "a+b");
    if (!text_ || !index_) {
        failedErrno_ = errno ? errno : EIO;
        Close();
        return false;
    }
    if (!textOut_) {
        // Only what lines and records have written is ever read or written
        // out, so the blocks are not cleared first.
        textOut_ = std::make_unique_for_overwrite<char[]>(kTextRoom);
        indexOut_ = std::make_unique_for_overwrite<char[]>(kIndexRoom);
    }
    std::fseek(text_, 0, SEEK_END);
    writtenLength_ = std::ftell(text_);
    std::fseek(index_, 0, SEEK_END);
    writtenLines_ = std::ftell(index_) / 4;
    std::fseek(index_, long(4 * writtenLines_), SEEK_SET);
    EndOpenLine();
    if (failedErrno_) {
        Close();
        return false;
    }
    Rebase();
    port_ = &ports().eventsLog;
    gathering_ = this;
    return true;
}

void EventsLogFile::EndOpenLine() {
    if (writtenLength_ <= 0) return;
    char last[2] = {'\r', '\n'};
    const long tail = writtenLength_ >= 2 ? 2 : 1;
    if (std::fseek(text_, -tail, SEEK_END) != 0 || std::fread(last + 2 - tail, 1, size_t(tail), text_) != size_t(tail))
        return;
    // A lone CR already ends the line for every reader; its LF completes it.
    const char* end = last[1] == '\r' ? "\n" : last[0] == '\r' && last[1] == '\n' ? "" : "\r\n";
    const size_t n = std::strlen(end);
    if (!n) return;
    std::fseek(text_, 0, SEEK_END);
    errno = 0;
    if (!PutBytes(text_, end, n) || std::fflush(text_) != 0) failedErrno_ = errno ? errno : EIO;
    else writtenLength_ += int64_t(n);
}

bool EventsLogFile::Refuse() {
    refusedPath = textPath_;
    Close();
    ShowMessage("The events log has reached its largest size of 2 GB.\r\rNo more events are written to it. "
                "Select \"New\" from the events log's \"File\" menu to start a new log.",
                "Events Log", 0x201, 302);
    return false;
}

[[gnu::always_inline]] inline bool EventsLogFile::Admits(size_t length) {
    return writtenLength_ + int64_t(TextUsed()) + 1 + int64_t(length) + 2 <= positionLimit || Refuse();
}

void EventsLogFile::ScrollToRoll(std::string_view line) {
    if (StartsAfterBlanks(line, "Roll")) g.players.EventsLogTopLine = int32_t(writtenLines_ + int64_t(IndexUsed() / 4));
}

void EventsLogFile::Append(const std::string& line) {
    if (!IsOpenAsChosen() && !Open()) return;
    const size_t n = line.size();
    if (char* at = LineRoom(n)) {
        std::memcpy(at, line.data(), n);
        EndLine(at, at + n);
    } else if (text_ && Admits(n)) {   // a line longer than the block goes out by itself
        WriteGathered();
        if (!failedErrno_) {
            errno = 0;
            if (!PutBytes(text_, line.data(), n) || !PutBytes(text_, "\r\n", 2) || std::fflush(text_) != 0)
                failedErrno_ = errno ? errno : EIO;
        }
        if (!failedErrno_) {
            char record[4];
            PutRecord(record, writtenLength_ + 1);
            if (!PutBytes(index_, record, 4) || std::fflush(index_) != 0) failedErrno_ = errno ? errno : EIO;
            writtenLength_ += int64_t(n) + 2;
            ++writtenLines_;
            Rebase();
            if (g.players.ScrollNewRollsToTop) ScrollToRoll(line);
        }
    }
    if (!g.autoplay.HyperDriveActive || failedErrno_) Close();
}

namespace {

// Whether the line at `lastStart` (a 1-based position) of the text of
// `size` bytes is a fragment of a line the program was writing: it follows
// a CR LF and holds no LF and is no longer than a line is.
bool EndsInCutLine(const std::string& path, int64_t lastStart, int64_t size) {
    constexpr int64_t kLongestFragment = int64_t(1) << 20;
    const int64_t from = lastStart - 3;   // the CR LF before it, 0-based
    if (from < 0 || size - from > kLongestFragment) return false;
    std::string bytes(size_t(size - from), '\0');
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    const bool read = std::fseek(f, long(from), SEEK_SET) == 0 && std::fread(bytes.data(), 1, bytes.size(), f) == bytes.size();
    std::fclose(f);
    return read && bytes.starts_with("\r\n") && bytes.find('\n', 2) == std::string::npos;
}

}  // namespace

bool BuildEventsLogRef() {
    // The progress dialog lets window events through: a paint that asks for
    // a rebuild while one runs gets none.
    static bool building = false;
    if (building) return false;
    building = true;
    struct Done { ~Done() { building = false; } } done;
    EventsLog().Flush();
    const std::string& path = g.players.EventsLogPath;
    const std::string indexPath = EventsLogIndexPath();
    std::error_code ec;
    fs::remove(indexPath, ec);
    indexed.known = false;
    std::FILE* index = OpenToWrite(indexPath, "wb");
    std::FILE* text = index ? std::fopen(path.c_str(), "rb") : nullptr;
    if (!index || !text) {
        SetLastError(SystemReason(errno), errno, "Build events log index");
        if (index) std::fclose(index);
        if (text) std::fclose(text);
        return false;
    }
    const int64_t size = int64_t(fs::file_size(path, ec));
    ProgressScope progress("Events Log", "Building the index of the events log ...", size);
    const auto block = std::make_unique_for_overwrite<char[]>(kScanBlock);
    std::vector<char> records;
    records.reserve(kScanBlock);
    bool ok = true, lineStart = true, afterCR = false;
    int64_t base = 0;   // bytes of the text before the block
    int64_t lines = 0, lastStart = 0;   // records made, and the last one's position
    char lastByte = '\n';
    for (size_t n; ok && (n = std::fread(block.get(), 1, kScanBlock, text)) > 0; base += int64_t(n)) {
        lastByte = block[n - 1];
        // A line starts after a CR, or after the LF of a CR LF pair.
        for (size_t i = 0; i < n;) {
            if (afterCR) {
                afterCR = false;
                if (block[i] == '\n' && ++i == n) break;
            }
            if (lineStart) {
                const int64_t position = base + int64_t(i) + 1;
                if (position > kMaxEventsLogPosition) break;
                records.resize(records.size() + 4);
                EventsLogFile::PutRecord(records.data() + records.size() - 4, position);
                lineStart = false;
                ++lines;
                lastStart = position;
            }
            const void* cr = std::memchr(block.get() + i, '\r', n - i);
            if (!cr) break;
            i = size_t(static_cast<const char*>(cr) - block.get()) + 1;
            lineStart = afterCR = true;
        }
        if (records.size() >= kScanBlock - 4) {
            ok = PutBytes(index, records.data(), records.size());
            records.clear();
        }
        ok = ok && progress.Step(base + int64_t(n));
    }
    if (std::ferror(text)) ok = false;
    if (!PutBytes(index, records.data(), records.size())) ok = false;
    std::fclose(text);
    if (std::fclose(index) != 0) ok = false;
    if (!ok) return false;
    // A line the program was writing when a kill or a full disk cut it
    // short goes back to the last full line, so that the fragment does not
    // stay as a short line of its own once the next line ends it: it lies
    // past the size the program recorded before that write, after lines
    // ended by CR LF as the program ends them. A last line of anyone
    // else's (a user's text chosen as the log) is never cut.
    const int64_t finished = KnownFinishedSize(StoredFile::EventsLog, path);
    const bool cut = lastByte != '\r' && lines > 1 && finished >= 0 && lastStart - 1 >= finished &&
                     EndsInCutLine(path, lastStart, base);
    const bool touched = fs::file_size(path, ec) > 0;
    if (cut || touched) NoteWriting(StoredFile::EventsLog, path);
    if (cut && (!CutFileTo(indexPath, 4 * (lines - 1)) || !CutFileTo(path, lastStart - 1))) {
        SetLastError(LastOpenFailure(), errno, "Build events log index");
        return false;
    }
    // The text file takes the index's time, so the index counts as current;
    // its content is not touched.
    if (touched) {
        TakeWriteTime(path, indexPath);
        NoteWritten(StoredFile::EventsLog, path);
    }
    Remember(path);
    return true;
}

bool EventsLogIndexCurrent() {
    const std::string& path = g.players.EventsLogPath;
    const std::string indexPath = EventsLogIndexPath();
    std::error_code ec;
    if (!fs::exists(path, ec) || !fs::exists(indexPath, ec)) return false;
    const uintmax_t size = fs::file_size(path, ec);
    const fs::file_time_type time = fs::last_write_time(path, ec);
    if (indexed.known && indexed.indexPath == indexPath) {
        if (indexed.textPath != path) return false;   // another log was chosen since
        return indexed.size == size && indexed.time == time && indexed.indexSize == fs::file_size(indexPath, ec);
    }
    // Nothing known from this run: the times must agree to the second, and
    // the index must be proved against the text.
    if (WholeSeconds(fs::last_write_time(indexPath, ec)) != WholeSeconds(time)) return false;
    return EventsLogIndexFitsText(path, indexPath);
}

int64_t EventsLogLineCount() {
    std::error_code ec;
    const uintmax_t n = fs::file_size(EventsLogIndexPath(), ec);
    return ec ? 0 : int64_t(n / 4);
}

std::vector<std::string> ReadEventsLogLines(int64_t first, int64_t maxLines) {
    std::vector<std::string> out;
    std::FILE* index = std::fopen(EventsLogIndexPath().c_str(), "rb");
    if (!index) return out;
    int64_t position = 0;
    const bool found = ReadIndexRecord(index, first, position);
    std::fclose(index);
    if (!found || position < 1) return out;
    std::FILE* text = std::fopen(g.players.EventsLogPath.c_str(), "rb");
    if (!text) return out;
    std::string line;
    if (std::fseek(text, long(position - 1), SEEK_SET) == 0)
        while (int64_t(out.size()) < maxLines && ReadLine(text, line)) out.push_back(line);
    std::fclose(text);
    return out;
}

std::vector<std::string> ReadAllEventsLogLines() {
    std::vector<std::string> out;
    std::FILE* text = std::fopen(g.players.EventsLogPath.c_str(), "rb");
    if (!text) return out;
    std::string line;
    while (ReadLine(text, line)) out.push_back(line);
    std::fclose(text);
    return out;
}

namespace {

// Lower-case as ToLower has it, one byte at a time.
const std::array<char, 256>& LowerCaseTable() {
    static const std::array<char, 256> table = [] {
        std::array<char, 256> t{};
        for (int c = 0; c < 256; ++c) t[size_t(c)] = ToLower(std::string(1, char(c)))[0];
        return t;
    }();
    return table;
}

// Lines first..last of the log read in one piece through the index: their
// text lower-cased, and where each starts in it (one more for the end).
struct LineBlock {
    std::string text;
    std::vector<int64_t> starts;
    int64_t first = 0;
    // The line's text without its line end.
    std::string_view Line(int64_t n) const {
        const size_t b = size_t(starts[size_t(n - first)]), e = size_t(starts[size_t(n - first + 1)]);
        std::string_view line(text.data() + b, e - b);
        if (line.ends_with("\r\n")) line.remove_suffix(2);
        else if (line.ends_with('\r')) line.remove_suffix(1);
        return line;
    }
};

bool ReadLineBlock(std::FILE* index, std::FILE* text, int64_t textSize, int64_t count, int64_t first, int64_t last,
                   LineBlock& block) {
    const size_t n = size_t(last - first + 1);
    std::string raw(4 * (n + 1), '\0');
    const size_t records = last < count ? n + 1 : n;
    if (std::fseek(index, long(4 * (first - 1)), SEEK_SET) != 0 ||
        std::fread(raw.data(), 1, 4 * records, index) != 4 * records)
        return false;
    block.first = first;
    block.starts.resize(n + 1);
    const auto record = [&raw](size_t k) {
        const auto* b = reinterpret_cast<const unsigned char*>(raw.data() + 4 * k);
        return int64_t(int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24));
    };
    const int64_t from = record(0);
    const int64_t to = last < count ? record(n) : textSize + 1;
    if (from < 1 || to < from || to > textSize + 1) return false;
    for (size_t k = 0; k <= n; ++k) {
        const int64_t at = k == n ? to : record(k);
        if (at < from || at > to || (k && at < block.starts[k - 1] + from)) return false;
        block.starts[k] = at - from;
    }
    block.text.resize(size_t(to - from));
    if (std::fseek(text, long(from - 1), SEEK_SET) != 0 ||
        std::fread(block.text.data(), 1, block.text.size(), text) != block.text.size())
        return false;
    const auto& lower = LowerCaseTable();
    for (char& c : block.text) c = lower[uint8_t(c)];
    return true;
}

// The first line of the block, in the direction, that holds `needle`.
int64_t FindInBlock(const LineBlock& block, int64_t first, int64_t last, int direction, std::string_view needle) {
    const std::string_view text = block.text;
    const auto lineOf = [&block](size_t at) {
        return block.first + int64_t(std::upper_bound(block.starts.begin(), block.starts.end(), int64_t(at)) -
                                     block.starts.begin()) - 1;
    };
    // A hit counts only inside one line's text, not across its line end.
    const auto inLine = [&](size_t at, int64_t n) {
        const std::string_view line = block.Line(n);
        return at + needle.size() <= size_t(line.data() - text.data()) + line.size();
    };
    if (direction >= 0) {
        for (size_t at = 0; (at = text.find(needle, at)) != std::string_view::npos; ++at) {
            const int64_t n = lineOf(at);
            if (n > last) break;
            if (inLine(at, n)) return n;
        }
    } else {
        for (size_t at = text.size(); (at = text.rfind(needle, at)) != std::string_view::npos; --at) {
            const int64_t n = lineOf(at);
            if (n < first) break;
            if (n <= last && inLine(at, n)) return n;   // an empty needle at the very end lies past the lines
            if (at == 0) break;
        }
    }
    return 0;
}

}  // namespace

int64_t FindInEventsLog(const std::string& lowerText, int direction, int64_t from) {
    const int64_t count = EventsLogLineCount();
    std::error_code ec;
    const std::string& path = g.players.EventsLogPath;
    if (count == 0 || !fs::exists(path, ec)) return 0;
    const int64_t textSize = int64_t(fs::file_size(path, ec));
    std::FILE* index = std::fopen(EventsLogIndexPath().c_str(), "rb");
    std::FILE* text = std::fopen(path.c_str(), "rb");
    int64_t hit = 0;
    if (index && text) {
        // The lines after `from` in the direction, wrapping, `from` last: two
        // runs of lines, each read in blocks in the order they are tested.
        const int64_t start = from < 1 || from > count ? 1 : from;
        const bool forward = direction >= 0;
        struct Run { int64_t a, b; };   // lines a..b, tested from a toward b
        const Run runs[] = {forward ? Run{start + 1, count} : Run{start - 1, 1},
                            forward ? Run{1, start} : Run{count, start}};
        ProgressScope progress("Find", "Searching the events log ...", count);
        constexpr int64_t kLinesAtOnce = 16384;
        LineBlock block;
        int64_t tested = 0;
        for (const Run& run : runs) {
            if (forward ? run.a > run.b : run.a < run.b) continue;
            for (int64_t a = run.a; !hit;) {
                const int64_t b = forward ? std::min(run.b, a + kLinesAtOnce - 1) : std::max(run.b, a - kLinesAtOnce + 1);
                const int64_t lo = std::min(a, b), hi = std::max(a, b);
                if (!ReadLineBlock(index, text, textSize, count, lo, hi, block)) break;
                hit = FindInBlock(block, lo, hi, direction, lowerText);
                tested += hi - lo + 1;
                if (hit || b == run.b) break;
                if (!progress.Step(tested)) hit = -1;
                a = forward ? b + 1 : b - 1;
            }
            if (hit) break;
        }
    }
    if (index) std::fclose(index);
    if (text) std::fclose(text);
    return hit;
}

void ChooseEventsLog(const std::string& path) {
    EventsLog().Flush();
    g.players.EventsLogPath = path;
    refusedPath.clear();
    NoteChosenFile(StoredFile::EventsLog, path);
}

void DeleteEventsLogFiles(const std::string& path) {
    EventsLog().Flush();
    refusedPath.clear();
    std::error_code ec;
    fs::remove(EventsLogIndexPath(), ec);
    if (path.empty()) return;
    fs::remove(path, ec);
    ForgetFile(StoredFile::EventsLog, path);
}

bool MoveEventsLog(const std::string& newPath) {
    EventsLog().Flush();
    std::string& path = g.players.EventsLogPath;
    std::error_code ec;
    if (newPath == path || (fs::exists(path, ec) && fs::equivalent(path, newPath, ec))) {
        path = newPath;
        return true;
    }
    if (fs::exists(path, ec)) {
        fs::rename(path, newPath, ec);
        if (ec) {
            // Another file system: a whole copy saved at the target, then
            // the old file removed.
            SaveFailure failure;
            if (!CopyFileSafely(path, newPath, &failure, true)) {
                SetLastError(failure.what, failure.number, "Save events log as");
                return false;
            }
            fs::remove(path, ec);
        }
    }
    const bool wasIndexed = indexed.known && indexed.textPath == path;
    NoteMovedFile(StoredFile::EventsLog, path, newPath);
    path = newPath;
    if (wasIndexed) Remember(path);
    return true;
}

bool IsRollLogLine(const std::string& line) { return StartsAfterBlanks(line, "Roll #"); }

bool IsHighlightedLogLine(const std::string& line) {
    return IsRollLogLine(line) || StartsAfterBlanks(line, "New session started");
}

bool RollTotalSpan(const std::string& line, size_t& begin, size_t& end) {
    const size_t colon = line.find(':');
    if (colon == std::string::npos) return false;
    begin = colon + 1;
    while (begin < line.size() && line[begin] == ' ') ++begin;
    end = line.find(' ', begin);
    if (end == std::string::npos) end = line.size();
    return true;
}
