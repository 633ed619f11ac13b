#include "game/EventsLogFile.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "core/Globals.h"
#include "core/Messages.h"
#include "core/Numeric.h"
#include "core/TextHelpers.h"

namespace fs = std::filesystem;

namespace {

// What this run last knew of the log it wrote or indexed: an index made or
// extended here is current only while the text file is still exactly as
// it was left, whatever the clock says.
struct IndexedLog {
    bool known = false;
    std::string textPath, indexPath;
    uintmax_t size = 0;
    fs::file_time_type time{};
};
IndexedLog indexed;
int64_t positionLimit = kMaxEventsLogPosition;

void Remember(const std::string& textPath) {
    std::error_code ec;
    indexed.known = true;
    indexed.textPath = textPath;
    indexed.indexPath = EventsLogIndexPath();
    indexed.size = fs::file_size(textPath, ec);
    indexed.time = fs::last_write_time(textPath, ec);
}

int64_t WholeSeconds(fs::file_time_type t) {
    return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

bool GetRecord(std::FILE* f, int64_t n, int64_t& value) {
    unsigned char b[4];
    if (std::fseek(f, long(4 * (n - 1)), SEEK_SET) != 0 || std::fread(b, 1, 4, f) != 4) return false;
    value = int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
    return true;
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

bool LooksLikeAnEventsLog(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return true;
    char buf[4096];
    const size_t n = std::fread(buf, 1, sizeof buf, f);
    std::fclose(f);
    return std::memchr(buf, 0, n) == nullptr;
}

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

static constexpr std::string_view kIndexName = "Events Log.ref";

std::string EventsLogIndexPath() { return g.core.AppFolder + std::string(kIndexName); }

EventsLogFile::~EventsLogFile() { Close(); }

void EventsLogFile::WriteGathered() {
    const size_t textUsed = TextUsed(), indexUsed = IndexUsed();
    if (text_ && textUsed) std::fwrite(textOut_.get(), 1, textUsed, text_);
    if (index_ && indexUsed) std::fwrite(indexOut_.get(), 1, indexUsed, index_);
    writtenLength_ += int64_t(textUsed);
    writtenLines_ += int64_t(indexUsed / 4);
    Rebase();
    if ((text_ && std::ferror(text_)) || (index_ && std::ferror(index_)))
        SetLastError(std::strerror(errno), errno, "Append events log");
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
    if (text_) std::fclose(text_);
    if (index_) std::fclose(index_);
    text_ = index_ = nullptr;
    textLimit_ = 0;
    if (gathering_ == this) gathering_ = nullptr;
    if (wasOpen) Remember(textPath_);
}

void EventsLogFile::Flush() { Close(); }

bool EventsLogFile::Open() {
    const std::string& path = g.players.EventsLogPath;
    if (IsOpenAsChosen()) return true;
    Close();
    textPath_ = path;
    folder_ = g.core.AppFolder;
    indexPath_ = EventsLogIndexPath();
    std::error_code ec;
    if (path.empty()) return false;
    if (path == refusedPath_) {
        if (fs::exists(path, ec)) return false;
        refusedPath_.clear();   // the log was deleted or cleared: start again
    }
    if (!LooksLikeAnEventsLog(path)) {
        refusedPath_ = path;
        ShowMessage(path + "\r\ris not an events log. No events are written to it.", "Events Log", 0x201, 302);
        return false;
    }
    // An index left by another log, or by this one before someone else
    // changed it, is made to describe the log before a line is added.
    if (fs::exists(path, ec) && !EventsLogIndexCurrent()) BuildEventsLogRef();

    index_ = std::fopen(indexPath_.c_str(), "r+b");
    if (!index_) index_ = std::fopen(indexPath_.c_str(), "w+b");
    text_ = std::fopen(path.c_str(), "ab");
    if (!text_ || !index_) {
        SetLastError(std::strerror(errno), errno, "Append events log");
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
    Rebase();
    port_ = &ports().eventsLog;
    gathering_ = this;
    return true;
}

bool EventsLogFile::Refuse() {
    refusedPath_ = textPath_;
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
    } else if (Admits(n)) {   // a line longer than the block goes out by itself
        WriteGathered();
        char record[4];
        PutRecord(record, writtenLength_ + 1);
        std::fwrite(line.data(), 1, n, text_);
        std::fwrite("\r\n", 1, 2, text_);
        std::fwrite(record, 1, 4, index_);
        writtenLength_ += int64_t(n) + 2;
        ++writtenLines_;
        Rebase();
        if (g.players.ScrollNewRollsToTop) ScrollToRoll(line);
    }
    if (!g.autoplay.HyperDriveActive) Close();
}

void BuildEventsLogRef() {
    EventsLog().Flush();
    const std::string& path = g.players.EventsLogPath;
    const std::string indexPath = EventsLogIndexPath();
    std::error_code ec;
    fs::remove(indexPath, ec);
    std::FILE* index = std::fopen(indexPath.c_str(), "wb");
    std::FILE* text = std::fopen(path.c_str(), "rb");
    if (!index || !text) {
        SetLastError(std::strerror(errno), errno, "Build events log index");
        if (index) std::fclose(index);
        if (text) std::fclose(text);
        return;
    }
    std::string line;
    for (;;) {
        const int64_t position = std::ftell(text) + 1;
        if (!ReadLine(text, line) || position > kMaxEventsLogPosition) break;
        char record[4];
        EventsLogFile::PutRecord(record, position);
        std::fwrite(record, 1, 4, index);
    }
    std::fclose(text);
    std::fclose(index);
    // The text file takes the index's time, so the index counts as current;
    // its content is not touched.
    if (fs::file_size(path, ec) > 0) fs::last_write_time(path, fs::last_write_time(indexPath, ec), ec);
    Remember(path);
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
        return indexed.size == size && indexed.time == time;
    }
    // Nothing known from this run: the times must agree to the second, and
    // the index must fit the text file.
    if (WholeSeconds(fs::last_write_time(indexPath, ec)) != WholeSeconds(time)) return false;
    const uintmax_t indexSize = fs::file_size(indexPath, ec);
    if (indexSize % 4) return false;
    if (indexSize == 0) return size == 0;
    std::FILE* f = std::fopen(indexPath.c_str(), "rb");
    if (!f) return false;
    int64_t first = 0, last = 0;
    const bool ok = GetRecord(f, 1, first) && GetRecord(f, int64_t(indexSize / 4), last);
    std::fclose(f);
    return ok && first == 1 && last >= 1 && uintmax_t(last) <= size;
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
    const bool found = GetRecord(index, first, position);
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

int64_t FindInEventsLog(const std::string& lowerText, int direction, int64_t from) {
    const int64_t count = EventsLogLineCount();
    std::error_code ec;
    if (count == 0 || !fs::exists(g.players.EventsLogPath, ec)) return 0;
    std::FILE* index = std::fopen(EventsLogIndexPath().c_str(), "rb");
    std::FILE* text = std::fopen(g.players.EventsLogPath.c_str(), "rb");
    int64_t hit = 0;
    if (index && text) {
        int64_t n = from < 1 || from > count ? 1 : from;
        std::string line;
        for (int64_t step = 0; step < count && !hit; ++step) {
            n += direction >= 0 ? 1 : -1;
            if (n > count) n = 1;
            if (n < 1) n = count;
            int64_t position = 0;
            if (!GetRecord(index, n, position) || std::fseek(text, long(position - 1), SEEK_SET) != 0) continue;
            if (ReadLine(text, line) && ToLower(line).find(lowerText) != std::string::npos) hit = n;
        }
    }
    if (index) std::fclose(index);
    if (text) std::fclose(text);
    return hit;
}

void DeleteEventsLogFiles(const std::string& path) {
    EventsLog().Flush();
    std::error_code ec;
    fs::remove(EventsLogIndexPath(), ec);
    if (!path.empty()) fs::remove(path, ec);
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
            // Another file system: copy beside the target, rename it into
            // place, then remove the old file.
            const std::string temp = newPath + ".tmp";
            std::error_code copyError;
            fs::copy_file(path, temp, fs::copy_options::overwrite_existing, copyError);
            if (!copyError) fs::rename(temp, newPath, copyError);
            if (copyError) {
                fs::remove(temp, ec);
                SetLastError(copyError.message(), copyError.value(), "Save events log as");
                return false;
            }
            fs::last_write_time(newPath, fs::last_write_time(path, ec), ec);
            fs::remove(path, ec);
        }
    }
    const bool wasIndexed = indexed.known && indexed.textPath == path;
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
