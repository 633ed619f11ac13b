// The events log on disk: the text file (EventsLogPath) of CR LF lines,
// only ever appended to, and its index "Events Log.ref" in the program
// folder, one signed 32-bit little-endian record per line holding the
// byte position, counted from 1, at which the line starts.
//
// EventsLogFile is the writer behind the events-log port. Outside
// Hyper-Drive it opens both files for each line and closes them again, so
// other programs can read them between events; in Hyper-Drive it keeps
// them open and gathers the lines and records in memory, writing them out
// in large blocks and at Flush (end of the run, the viewer shown or
// closed, a new session).
#pragma once
#include "state/EventsLogIndex.h"
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "state/Globals.h"
#include "core/Ports.h"

class EventsLogFile final : public EventsLogPort {
public:
    ~EventsLogFile() override;
    void Append(const std::string& line) override;
    void Flush() override;   // writes what is buffered and closes both files

    // `port` when it is a writer gathering Hyper-Drive's lines in memory
    // with the files of the log and folder now chosen open; else nullptr.
    // Lines can then be put straight into its block (LineRoom, EndLine)
    // until something else runs that may choose another log.
    static EventsLogFile* Gathering(EventsLogPort* port) {
        EventsLogFile* file = gathering_;
        return file && port == file && g.autoplay.HyperDriveActive && file->IsOpenAsChosen() ? file : nullptr;
    }
    // Gathering's answer for the lines one routine writes at several moments
    // of one roll (`roll`, its number), with nothing run between them that
    // may choose another log: the files are checked against the log and
    // folder chosen at the first of them; for the rest, only that they are
    // still open in Hyper-Drive. Closing the files ends the roll's check.
    static EventsLogFile* GatheringInRoll(int64_t roll) {
        if (EventsLogFile* file = CheckedInRoll(roll)) return file;
        return CheckedForRoll(roll);
    }
    // GatheringInRoll's answer once the roll's first line found the files
    // open as chosen; nullptr before, or when the answer may have changed.
    static EventsLogFile* CheckedInRoll(int64_t roll) {
        EventsLogFile* file = gathering_;
        return file && *port_ == file && file->checkedRoll_ == roll && g.autoplay.HyperDriveActive ? file : nullptr;
    }
    // Whether a line of at most `room` characters fits at the end of the
    // block as it stands (it then fits within the largest size), and where
    // it goes.
    bool HasRoom(size_t room) const { return uintptr_t(textNext_) + room + 2 <= textLimit_; }
    char* NextLine() const { return textNext_; }
    // Where a line of at most `room` characters goes at the end of the
    // block, the block written out first when it is short of room; nullptr
    // when the line must go through Append (the files were closed, the line
    // may be longer than the whole block, or it may take the log past its
    // largest size: Append then decides on the exact line). A line that
    // finds room always fits within the largest size.
    char* LineRoom(size_t room) { return HasRoom(room) ? NextLine() : RoomAfterWriting(room); }
    // Adds the line put at `at`, LineRoom's answer, `end` just past its
    // text, as Append adds a line: its CR LF and its index record.
    void EndLine(char* at, const char* end) {
        EndLineNotScrolled(at, end);
        if (g.players.ScrollNewRollsToTop) ScrollToRoll(std::string_view(at, size_t(end - at)));
    }
    // EndLine while ScrollNewRollsToTop is off: no line scrolls the viewer.
    void EndLineNotScrolled(char* at, const char* end) {
        PutRecord(indexNext_, lineBase_ + intptr_t(at));
        std::memcpy(at + (end - at), "\r\n", 2);
        textNext_ = at + (end - at) + 2;
        indexNext_ += 4;
    }

    // `file`, or when it is nullptr a writer that never has files open: no
    // line finds room in it.
    static EventsLogFile& OrNone(EventsLogFile* file) { return file ? *file : none_; }

    // One index record at `at`: the position as signed 32 bits, little-endian.
    static void PutRecord(char* at, int64_t position) {
        const uint32_t v = uint32_t(int32_t(position));
        if constexpr (std::endian::native == std::endian::little) std::memcpy(at, &v, 4);
        else for (int k = 0; k < 4; ++k) at[k] = char(v >> (8 * k));
    }

private:
    // Room for the lines and records gathered before they are written. Each
    // line in the block takes at least its CR LF, so the records of a full
    // block fit, with one more for a line too long for the block that went
    // out by itself: only the room for the lines is ever looked at.
    static constexpr size_t kTextRoom = size_t(1) << 16, kIndexRoom = 4 * (kTextRoom / 2 + 1);
    [[gnu::cold]] char* RoomAfterWriting(size_t room);   // LineRoom when the block is short of room
    // The room for lines while the files are open: the block, or less where
    // the log nears its largest size.
    void SetTextRoom();
    // Makes a roll's line, the last one added, the viewer's top line.
    [[gnu::noinline]] void ScrollToRoll(std::string_view line);
    // The files are open and are those of the log and folder now chosen
    // (checked for every line: either may change between lines).
    bool IsOpenAsChosen() const {
        return text_ && index_ && g.players.EventsLogPath == textPath_ && g.core.AppFolder == folder_;
    }
    static inline EventsLogFile* gathering_ = nullptr;   // the writer whose files are open, if any
    static EventsLogFile none_;
    static EventsLogFile* CheckedForRoll(int64_t roll);
    // Where the events-log port in use is kept (ports().eventsLog), found
    // when files are opened, before any writer gathers lines: a line of a
    // roll looks at the port without a call.
    static inline EventsLogPort* const* port_ = nullptr;
    static constexpr int64_t kNoRoll = INT64_MIN;
    int64_t checkedRoll_ = kNoRoll;   // the roll whose lines found these files open as chosen
    bool Open();
    void Close();
    // The gathered lines and then their records to their files, each
    // flushed: the text is in its file before any record points into it.
    // A failed write is kept in failedErrno_ for Close to report.
    void WriteGathered();
    // Ends a last line left without its line end (cut by a kill, or written
    // by another program), so that the next line does not join it.
    void EndOpenLine();
    // A write failed (failedErrno_): logging to this log stops, with the
    // message; what was gathered and not written is dropped.
    [[gnu::cold]] void Failed();
    int failedErrno_ = 0;
    // False, with the files closed and the message shown, when a line of
    // `length` characters would take the log past its largest size.
    bool Admits(size_t length);
    [[gnu::cold]] bool Refuse();   // Admits' refusal
    std::FILE* text_ = nullptr;
    std::FILE* index_ = nullptr;
    std::string textPath_, folder_, indexPath_;   // as the files were opened
    // The text and records in the files, the gathered block not counted:
    // the log's length and lines are these plus the block's.
    int64_t writtenLength_ = 0;
    int64_t writtenLines_ = 0;
    // Lines with their CR LF and their index records, not yet written.
    std::unique_ptr<char[]> textOut_, indexOut_;
    char* textNext_ = nullptr;    // where the next line goes in textOut_
    char* indexNext_ = nullptr;   // and its record in indexOut_
    // The end of SetTextRoom's room in textOut_ while the files are open,
    // else 0: no line finds room.
    uintptr_t textLimit_ = 0;
    // A line put at `at` in the block starts at byte position lineBase_ + at.
    intptr_t lineBase_ = 0;
    size_t TextUsed() const { return size_t(textNext_ - textOut_.get()); }
    size_t IndexUsed() const { return size_t(indexNext_ - indexOut_.get()); }
    // The block emptied, after the text and records in the files changed.
    void Rebase();
    friend void SetEventsLogPositionLimit(int64_t limit);
};

inline EventsLogFile EventsLogFile::none_;

// Largest byte position a 4-byte index record can hold.
inline constexpr int64_t kMaxEventsLogPosition = 2147483647;
// Test switch: a smaller largest position, so the full-log path runs on a
// small file; 0 puts the real limit back. It holds for the writer gathering
// lines at once, for the others from their next opening.
void SetEventsLogPositionLimit(int64_t limit);

// Rebuilds the index from the current text file in one buffered pass, with
// the window's progress while it takes long; afterwards the index counts
// as current. An empty text file gives an empty index and is left
// untouched. False when the text could not be read or the index written,
// or the user cancelled: the index then holds the lines up to there.
bool BuildEventsLogRef();
// The index describes the current text file as it is now: as this run left
// them, or, for a log this run knows nothing of, with both files' times
// equal to the second and the index proved against the text (below).
bool EventsLogIndexCurrent();
// Number of lines of the log by its index (0 when there is none).
int64_t EventsLogLineCount();
// Up to maxLines lines from line `first` (1-based) on, through the index.
std::vector<std::string> ReadEventsLogLines(int64_t first, int64_t maxLines);
// Every line of the text file from its start.
std::vector<std::string> ReadAllEventsLogLines();
// The first line after `from` (stepping by direction +1 or -1, wrapping,
// `from` itself tested last) whose lower-cased text holds `lowerText`;
// 0 when none does or the log is missing, -1 when the user cancelled the
// search. The text is read in large blocks through the index, with the
// window's progress while it takes long.
int64_t FindInEventsLog(const std::string& lowerText, int direction, int64_t from);

// Makes `path`, which the user chose, the events log (the viewer's Open):
// the program then knows the file as its own; a log that logging stopped
// for is tried again.
void ChooseEventsLog(const std::string& path);
// Deletes the index and the text file at `path` when they exist (the
// program forgets the file); a log that logging stopped for starts again.
void DeleteEventsLogFiles(const std::string& path);
// Gives the current log the new path (a move: content and time stay) and
// makes it EventsLogPath; onto its own path nothing moves. False, with
// LastErrorText, when the move failed (the log then stays where it was).
bool MoveEventsLog(const std::string& newPath);

// The roll and session-start lines are shown in blue; a roll's total is
// marked. Leading blanks are ignored.
bool IsHighlightedLogLine(const std::string& line);
bool IsRollLogLine(const std::string& line);
// The marked word of a roll line: [begin, end) character positions; false
// when the line has no ":".
bool RollTotalSpan(const std::string& line, size_t& begin, size_t& end);
