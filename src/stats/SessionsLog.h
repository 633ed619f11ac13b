// The sessions log: one file per player of 256-byte records. Record 1 is
// the header (its text and the number of sessions N), records 2 to N + 1
// hold one finished session each as 32 money values. Records after N + 1
// are left-overs of a deletion: readers ignore them and the next append
// overwrites the first of them.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/Types.h"
#include "core/Records.h"
#include "game/SubsystemPorts.h"

inline constexpr char kSessionsLogText[] = "Rollwise Sessions Log, Data Format 5.0";
inline constexpr int kSessionFields = 32;
// The statistic list of the sessions window, field i of a session record.
extern const std::array<const char*, kSessionFields> kSessionStatNames;

using SessionRecord = std::array<Money, kSessionFields>;
inline constexpr int kNetField = 8, kHandleField = 5;

// Won above the high break point, lost below the low one, broke-even from
// the low to the high one inclusive.
enum SessionClass { kSessionWon = 0, kSessionBrokeEven = 1, kSessionLost = 2 };
SessionClass ClassOfSession(Money net, Money low, Money high);

// One log opened for reading (and writing, when asked). A missing file or
// one shorter than a record holds no session. The header's count is
// trusted only as far as the file holds the records it counts: a negative
// count reads as 0 and a count past the file's end as the sessions present.
class SessionsLogFile {
public:
    // Throws FileFault when an existing file cannot be opened. For writing
    // the file is made when missing and opened without following a link;
    // a link, a file with a second name, or a file that is not a sessions
    // log (its first 200 bytes do not name the format) is refused; a log
    // that passes is noted as being written in the record of the program's
    // own files.
    explicit SessionsLogFile(const std::string& path, bool forWriting = false);
    int64_t Count() const { return count_; }
    int64_t StoredCount() const { return storedCount_; }   // as the header says
    const Record& Header() const { return header_; }
    // Session n, 1..Count(). Throws FileFault 62 when it cannot be read.
    SessionRecord Read(int64_t n);
    // Sessions a..b in that order, backwards when a > b (both within
    // 1..Count()), read in blocks that grow to a large size, so that a walk
    // that stops soon reads little: f(n, fields) for each, fields[i] giving
    // field i, until f returns false; then afterBlock(sessions visited so
    // far) after each block, which stops the walk when it returns false.
    // True when the walk was not stopped. Throws FileFault 62 when a block
    // cannot be read.
    template <class F, class B> bool Visit(int64_t a, int64_t b, F&& f, B&& afterBlock) {
        const int64_t step = a <= b ? 1 : -1, total = (b - a) * step + 1;
        std::vector<uint8_t> raw;
        int64_t visited = 0;
        for (int64_t want = kFirstBlock; visited < total; want = std::min(2 * want, kSessionsAtOnce)) {
            // The block holds sessions lo..lo + k - 1 as they lie in the file.
            const int64_t k = std::min(want, total - visited), first = a + step * visited;
            const int64_t lo = step > 0 ? first : first - k + 1;
            ReadBlock(lo, k, raw);
            for (int64_t i = 0; i < k; ++i) {
                const int64_t n = first + step * i;
                if (!f(n, SessionFields{raw.data() + size_t(n - lo) * kRecordBytes})) return false;
            }
            visited += k;
            if (!afterBlock(visited)) return false;
        }
        return true;
    }
    // Every session in order: f(fields) for each, then afterBlock(sessions
    // read so far) after each block.
    template <class F, class B> void ForEach(F&& f, B&& afterBlock) {
        if (count_ < 1) return;
        Visit(
            1, count_, [&](int64_t, const SessionFields& r) { return f(r), true; },
            [&](int64_t read) { return afterBlock(read), true; });
    }
    // One session as it lies in a block: its fields decoded when asked.
    struct SessionFields {
        const uint8_t* raw;
        Money operator[](size_t i) const {
            int64_t v;
            std::memcpy(&v, raw + 8 * i, 8);   // little-endian on disk and here
            return Money::FromRaw(v);
        }
    };
    // Writes session n as record n + 1. An append writes the record before
    // the header that counts it. Both throw FileFault 75 on failure.
    void Write(int64_t n, const SessionRecord& r);
    // The header with the count and the format text; its reserved bytes as read.
    void WriteHeader(int64_t count);

private:
    static constexpr int64_t kFirstBlock = 64, kSessionsAtOnce = 4096;   // 16 KB, growing to 1 MB
    // Reads sessions n..n + k - 1 into `raw`.
    void ReadBlock(int64_t n, int64_t k, std::vector<uint8_t>& raw);
    // Writes one record at byte `at` and flushes it; throws FileFault 75.
    void WriteAt(int64_t at, const Record& raw);
    struct Closer { void operator()(std::FILE* f) const { std::fclose(f); } };
    std::unique_ptr<std::FILE, Closer> file_;
    Record header_{};
    int64_t count_ = 0, storedCount_ = 0, records_ = 0;
    bool writable_ = false;
};

// The header's count of the log at `path` (0 when there is no file or it
// cannot be read).
int64_t SessionsLogCountAt(const std::string& path);

// The seat's finished session as the log stores it.
SessionRecord CurrentSessionRecord(int seat);

// Adds the seat's session to its log, unless the table made no roll in
// this session. A seat without a path gets the program folder, its name
// and ".slg". Sessions that could not be written before are written first.
// A session that cannot be written (a file there that is not a sessions
// log, a full or read-only disk) is kept as unlogged, with one message
// naming the file and the reason (in Hyper-Drive the run's stop reason);
// the program goes on. Without `tell`, the message waits for
// TellUnloggedSessions, so that the seats of one session end share one.
void AppendSessionToLog(int seat, bool tell = true);
// The message of the sessions that appends since the last message could
// not write; nothing when there are none.
void TellUnloggedSessions();

// A finished session not yet in its log, and why.
struct UnloggedSession {
    std::string player, path;
    SessionRecord record;
    std::string failure;
};
// The sessions kept because their append failed, oldest first; they
// outlive a new game, not the program.
std::vector<UnloggedSession>& UnloggedSessions();
// Tries to write every unlogged session to its log, in order; those that
// still fail stay. True when none is left.
bool WriteUnloggedSessions();
// At exit: the unlogged sessions are written, and while some still fail
// the user is asked to try again (Yes), to close without them (No) or to
// keep the program open (Cancel: false).
bool OfferUnloggedSessions();

// Writes an empty log (a header with count 0) at `path`, replacing what
// was there. False (with the last error recorded) when it cannot.
bool WriteEmptySessionsLog(const std::string& path);

// Deletes sessions first..last (1-based, within the log) and moves the
// later ones down. The file keeps its length: the last records stay behind
// as left-overs. The kept records are copied to a temporary file, a block
// at a time with the window's progress, which is renamed over the log.
// False (with the last error recorded) when it cannot or the user
// cancelled (then `cancelled` is set when given): the log is as it was.
bool DeleteSessionRange(const std::string& path, int64_t first, int64_t last, bool* cancelled = nullptr);

// The log as the game writes to it (the game's SessionsLogPort), which
// start-up connects.
SessionsLogPort& TheSessionsLog();
