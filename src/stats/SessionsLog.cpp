/*
 * Keeps finished sessions in log files of equal-sized records, a header with the count first and
 * session n at record n. At a session's end its figures are gathered into one record and put in a
 * queue in memory; the queue is then written out, and what fails stays there for the next attempt.
 * Deleting rewrites the whole file through SaveFileSafely, while appending updates it in place.
 * SessionsLogFile reports trouble by throwing FileFault, which the functions around it turn into a
 * return value, in most cases with the last error set.
 */
#include "stats/SessionsLog.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <sys/stat.h>

#include "state/Globals.h"
#include "core/Messages.h"
#include "core/Ports.h"
#include "core/SafeSave.h"
#include "core/TextHelpers.h"
#include "core/SafeOpen.h"
#include "state/KnownFiles.h"
#include "state/PathPolicy.h"
#include "game/BetStats.h"
#include "game/RollStats.h"
#include "stats/SummaryFigures.h"
#include "core/SystemReason.h"

namespace fs = std::filesystem;

// The order is that of the record's fields as CurrentSessionRecord fills them: index 9 is the
// percentage, and index 12 + k is CheckStack #k. Moving a name without its field would mislabel
// the figures of logs already written.
const std::array<const char*, kSessionFields> kSessionStatNames{
    "# Rolls",          "# Bets Decided",   "# Bets Won",       "# Bets Lost",      "# Bets Won/Lost (Net)",
    "$ Bets Decided (Handle)", "$ Bets Won", "$ Bets Lost",     "$ Bets Won/Lost (Net)", "% Won or Lost (HA)",
    "Invested bankroll", "Ending bankroll", "CheckStack #0",    "CheckStack #1",    "CheckStack #2",
    "CheckStack #3",    "CheckStack #4",    "CheckStack #5",    "CheckStack #6",    "CheckStack #7",
    "CheckStack #8",    "CheckStack #9",    "CheckStack #10",   "CheckStack #11",   "CheckStack #12",
    "CheckStack #13",   "CheckStack #14",   "CheckStack #15",   "CheckStack #16",   "CheckStack #17",
    "CheckStack #18",   "CheckStack #19"};

namespace {

// The text fills bytes 0..91 and the count follows at once: slot 23 of 4 bytes starts at 23 * 4 =
// 92. The two constants have to change together.
constexpr int kHeaderTextWidth = 92;
constexpr int kCountSlot = 23;  // bytes 92..95 as the 24th long

int64_t FileSize(const std::string& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    return ec ? -1 : int64_t(size);
}

// The system's reason for a failed write, when it gave one.
std::string WriteFailure() { return errno ? SystemReason(errno) : "Path/File access error"; }

}  // namespace

// Both break points count as broken even. With low -5 and high 5, a net of exactly -5 or 5 broke
// even, and only amounts beyond them are lost or won.
SessionClass ClassOfSession(Money net, Money low, Money high) {
    if (net < low) return kSessionLost;
    if (net > high) return kSessionWon;
    return kSessionBrokeEven;
}

namespace {

// The size of the open file, or -1 when it is not a regular file.
int64_t OpenFileSize(std::FILE* f) {
    struct stat st{};
    if (::fstat(::fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return int64_t(st.st_size);
}

// Reads `n` bytes at byte `at` of the open file; false when they are not all there.
bool ReadAt(std::FILE* f, int64_t at, void* into, size_t n) {
    return std::fseek(f, long(at), SEEK_SET) == 0 && std::fread(into, 1, n, f) == n;
}

}  // namespace

// Opens the log and works out how many sessions can be read. For reading, a missing file is simply
// a log with no sessions; for writing, it is created. Other open failures throw, so a constructed
// object opened for writing has a file that passed the checks.
SessionsLogFile::SessionsLogFile(const std::string& path, bool forWriting) : writable_(forWriting) {
    if (forWriting) {
        // Opened without following a link, and never through a second name
        // of another file: what is checked below is what is written, even
        // when a link takes the name between the checks and the writes. A
        // missing log is made first (an append that moves no byte of a file
        // there), then opened for update the same way.
        std::FILE* f = OpenToWrite(path, "r+b");
        if (!f && errno == ENOENT) {
            if (std::FILE* made = OpenToWrite(path, "ab")) {
                std::fclose(made);
                f = OpenToWrite(path, "r+b");
            }
        }
        if (!f) throw FileFault(LastOpenFailure(), 75);
        file_.reset(f);
        // Whole records go straight to the file: a write that failed
        // leaves nothing behind for the close to write later.
        std::setvbuf(f, nullptr, _IONBF, 0);
        RemoveSaveLeftover(path);
    } else {
        std::FILE* f = std::fopen(path.c_str(), "rb");
        if (!f) {
            if (errno == ENOENT) return;   // no file: no session
            throw FileFault(SystemReason(errno), 75);
        }
        file_.reset(f);
    }
    const int64_t size = OpenFileSize(file_.get());
    if (size < 0) {
        if (forWriting) throw FileFault(SystemReason(EINVAL), 75);
        file_.reset();   // a folder or a device holds no session
        return;
    }
    // A file shorter than a record is no log either: the header would be
    // written over its first bytes. The text is read from the file opened.
    if (forWriting && size > 0) {
        std::string start(200, '\0');
        // Cut to the bytes really read, so a short file is searched only as far as it goes.
        start.resize(std::fread(start.data(), 1, start.size(), file_.get()));
        if (size < int64_t(kRecordBytes) || start.find("Data Format 5.0") == std::string::npos)
            throw FileFault("the file is not a sessions log", 75);
    }
    // Comes after the checks, so a refused file is never noted as being written. AppendRecord
    // makes the matching NoteWritten call once both writes are through.
    if (forWriting) NoteWriting(StoredFile::SessionsLog, path);
    // Whole records only: a partial one at the end is dropped by the division. The header is
    // included, so 3 records hold at most 2 sessions.
    records_ = size / int64_t(kRecordBytes);
    if (records_ < 1) return;
    if (!ReadAt(file_.get(), 0, header_.data(), kRecordBytes)) throw FileFault("Input past end of file", 62);
    storedCount_ = GetLong(header_, kCountSlot);
    // The stored count is not taken beyond what the file holds: a header saying 10 in a file of 5
    // records gives 4 sessions. It may well be lower than the file allows, since a deletion leaves
    // old records behind the last session.
    count_ = std::clamp<int64_t>(storedCount_, 0, records_ - 1);
}

// Sessions count from 1. The header takes record 0, so session n starts at n * kRecordBytes
// without subtracting 1.
SessionRecord SessionsLogFile::Read(int64_t n) {
    if (n < 1 || n > count_) throw FileFault("Subscript out of range", 9);
    Record raw;
    if (!ReadAt(file_.get(), n * int64_t(kRecordBytes), raw.data(), kRecordBytes))
        throw FileFault("Input past end of file", 62);
    SessionRecord r;
    for (int i = 0; i < kSessionFields; ++i) r[size_t(i)] = Money::FromRaw(GetCurrency(raw, i));
    return r;
}

// Reads k sessions from n on as raw bytes in one go. The last one is n + k - 1, so with a count of
// 10, n = 8 allows k up to 3. A k of 0 gives an empty buffer.
void SessionsLogFile::ReadBlock(int64_t n, int64_t k, std::vector<uint8_t>& raw) {
    if (n < 1 || k < 0 || n + k - 1 > count_) throw FileFault("Subscript out of range", 9);
    raw.resize(size_t(k) * kRecordBytes);
    if (!ReadAt(file_.get(), n * int64_t(kRecordBytes), raw.data(), raw.size()))
        throw FileFault("Input past end of file", 62);
}

void SessionsLogFile::WriteAt(int64_t at, const Record& raw) {
    if (!writable_) throw FileFault(SystemReason(EBADF), 75);
    // Cleared so that WriteFailure cannot report the reason of some earlier call when this write
    // fails without setting one.
    errno = 0;
    if (std::fseek(file_.get(), long(at), SEEK_SET) != 0 || !PutBytes(file_.get(), raw.data(), kRecordBytes) ||
        std::fflush(file_.get()) != 0)
        throw FileFault(WriteFailure(), 75);
}

// Stores the record but leaves the count alone, so a new session cannot be read until WriteHeader
// has raised it.
void SessionsLogFile::Write(int64_t n, const SessionRecord& r) {
    Record raw{};
    for (int i = 0; i < kSessionFields; ++i) PutCurrency(raw, i, r[size_t(i)].Raw());
    WriteAt(n * int64_t(kRecordBytes), raw);
    records_ = std::max(records_, n + 1);
}

void SessionsLogFile::WriteHeader(int64_t count) {
    // The header holds the count as a 32-bit number, so a larger one is refused before anything is
    // written.
    if (count > INT32_MAX) throw FileFault("Overflow", 6);
    PutText(header_, 0, kHeaderTextWidth, kSessionsLogText);
    PutLong(header_, kCountSlot, int32_t(count));
    WriteAt(0, header_);
    records_ = std::max<int64_t>(records_, 1);
    storedCount_ = count_ = count;
}

// A log that cannot be opened or read counts as 0, the same as an empty one, so callers cannot
// tell the two apart.
int64_t SessionsLogCountAt(const std::string& path) {
    try {
        return SessionsLogFile(path).Count();
    } catch (const FileFault&) {
        return 0;
    }
}

SessionRecord CurrentSessionRecord(int seat) {
    // Has to run first: the totals read below come from the tables in g.stats that this call sums
    // for the seat.
    SumBetStats(seat, 2, 1, 91, true);
    const auto& st = g.stats;
    auto total = [&](const BetResultTable& a, int stat) { return a[BetStatIndex(seat, 0, 0, stat)]; };
    SessionRecord r{};
    r[0] = Money(int64_t(g.dice.RollCount[size_t(SpanSeat(seat, 2))]));
    r[1] = total(st.BetsDecidedStats, kStatCount);
    r[2] = total(st.BetsWonStats, kStatCount);
    r[3] = total(st.BetsLostStats, kStatCount);
    r[4] = r[2] - r[3];
    r[5] = total(st.BetsDecidedStats, kStatTotal);
    r[6] = total(st.BetsWonStats, kStatTotal);
    r[7] = total(st.BetsLostStats, kStatTotal);
    r[8] = r[6] - r[7];
    // The net result as a percentage of the amount decided: a net of -10 on 200 gives -5. With
    // nothing decided it is 0, which avoids dividing by zero.
    r[9] = r[5] == Money() ? Money() : Money::FromDouble(100.0 * r[8].ToDouble() / r[5].ToDouble());
    r[10] = g.players.InvestedBankroll[size_t(seat)];
    r[11] = g.players.Bankroll[size_t(seat)];
    for (int k = 0; k < 20; ++k) r[size_t(12 + k)] = g.bets.BetAmount[size_t(BS(100 + k, seat))];
    return r;
}

namespace {

// Finished sessions not yet in a file. They live only in memory, so they are lost if the program
// ends before a write succeeds.
std::vector<UnloggedSession> unlogged;
bool untold = false;   // appends failed since the last message

// Appends one session to the log at `path`; false, with the reason in
// `failure`, when it could not.
bool AppendRecord(const std::string& path, const SessionRecord& record, std::string& failure) {
    try {
        SessionsLogFile log(path, true);
        // The place after the last counted session, which may be a record left over from a
        // deletion. With 7 sessions left of 10, the new one overwrites record 8.
        const int64_t n = log.Count() + 1;
        // The record goes before the header. If it fails, the header still has the old count and
        // the log reads as it did before.
        log.Write(n, record);
        log.WriteHeader(n);
        NoteWritten(StoredFile::SessionsLog, path);
        g.stats.SessionsLogCount = Money(n);
        return true;
    } catch (const FileFault& e) {
        SetLastError(e.what(), e.number, "AppendSessionToLog");
        failure = e.what();
        return false;
    }
}

std::string UnloggedList() {
    std::string list;
    for (const UnloggedSession& u : unlogged) list += u.player + ": " + u.path + " (" + u.failure + ")\r";
    return list;
}

}  // namespace

std::vector<UnloggedSession>& UnloggedSessions() { return unlogged; }

// Tries every waiting session, so one bad path does not hold up the others. Those that fail are
// kept in their order with the newest reason, and the result is true when none is left.
bool WriteUnloggedSessions() {
    std::vector<UnloggedSession> left;
    for (UnloggedSession& u : unlogged)
        if (!AppendRecord(u.path, u.record, u.failure)) left.push_back(std::move(u));
    unlogged = std::move(left);
    return unlogged.empty();
}

void TellUnloggedSessions() {
    if (!untold || unlogged.empty()) return;
    // Cleared before the message, so the same failure is told once and not again until another
    // append fails.
    untold = false;
    ReportStoppingFailure("A finished session could not be added to its sessions log:\r\r" + UnloggedList() +
                              "\rIt is kept, and offered again when the next session ends and when the program closes.",
                          "Sessions Log", 302);
}

void AppendSessionToLog(int seat, bool tell) {
    if (seat < 1 || seat > 8 || SessionRollCount() == 0) return;
    std::string& path = g.players.SessionsLogPaths[size_t(seat)];
    const std::string& name = g.players.PlayerNames[size_t(seat)];
    if (path.empty()) path = PlayerSessionsLogPath(name);
    // Queued before the first attempt, so the session is kept if writing fails. The figures are
    // taken now, and the call below also retries sessions left from earlier failures.
    unlogged.push_back({name, path, CurrentSessionRecord(seat), {}});
    if (WriteUnloggedSessions()) return;
    untold = true;
    // Without `tell` the message stays pending in `untold` until TellUnloggedSessions is called.
    if (tell) TellUnloggedSessions();
}

// Returns true when the program may close: all are written, or the user answered No and the queue
// was dropped. Another answer than Yes or No returns false and keeps the sessions waiting.
bool OfferUnloggedSessions() {
    while (!WriteUnloggedSessions()) {
        const int answer = ShowMessage("These finished sessions could not be added to their sessions logs:\r\r" +
                                           UnloggedList() + "\rDo you want to try again?\r\r"
                                           "No closes the program without them.",
                                       "Sessions Log", 5134, 302);
        if (answer == kAnswerNo) {
            unlogged.clear();
            return true;
        }
        if (answer != kAnswerYes) return false;
    }
    return true;
}

// Makes the log a single header record with a count of 0, so sessions that were in the file are
// gone.
bool WriteEmptySessionsLog(const std::string& path) {
    try {
        Record header{};
        PutText(header, 0, kHeaderTextWidth, kSessionsLogText);
        PutLong(header, kCountSlot, 0);
        WriteRecordFile(path, {header});
        NoteWritten(StoredFile::SessionsLog, path);
        return true;
    } catch (const FileFault& e) {
        SetLastError(e.what(), e.number, "Write sessions log");
        return false;
    }
}

// Removes sessions first..last by writing a new file. It returns false both on failure and on
// Cancel; only a Cancel sets *cancelledOut, which may be null, and it leaves the last error alone.
bool DeleteSessionRange(const std::string& path, int64_t first, int64_t last, bool* cancelledOut) {
    try {
        const int64_t size = FileSize(path);
        if (size < 0) throw FileFault("File not found", 53);
        if (size % int64_t(kRecordBytes) != 0) throw FileFault("Input past end of file", 62);
        const int64_t records = size / int64_t(kRecordBytes);
        std::FILE* in = std::fopen(path.c_str(), "rb");
        if (!in) throw FileFault(SystemReason(errno), 75);
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> closer(in, std::fclose);
        // An empty file has no header: it holds no session to delete.
        Record header{};
        if (records > 0 && std::fread(header.data(), 1, kRecordBytes, in) != kRecordBytes)
            throw FileFault("Input past end of file", 62);
        // The same limit as in SessionsLogFile, so both agree on which sessions exist.
        const int64_t n = records == 0 ? 0 : std::clamp<int64_t>(GetLong(header, kCountSlot), 0, records - 1);
        if (first < 1 || last > n || first > last) throw FileFault("Subscript out of range", 9);
        const int64_t gone = last - first + 1;
        PutLong(header, kCountSlot, int32_t(n - gone));
        // Session s is record s + 1, at byte 256 * s: the sessions before
        // the range, those after it moved down, then the old records from
        // the new end on, as left-overs.
        const int64_t r = int64_t(kRecordBytes);
        // Deleting 4..6 of 10 copies 768 bytes from 256 (sessions 1..3), 1024 from 1792 (7..10)
        // and 768 from 2048. With the 256 of the header that is 2816, the old size, so the file
        // does not shrink and the progress ends at its full value.
        const struct { int64_t from, count; } pieces[] = {
            {r, (first - 1) * r}, {(last + 1) * r, (n - last) * r}, {(n - gone + 1) * r, size - (n - gone + 1) * r}};
        ProgressScope progress("Delete Sessions", "Deleting sessions ...", size);
        bool cancelled = false;
        const bool saved = SaveFileSafely(path, [&](std::FILE* out) {
            if (!PutBytes(out, header.data(), kRecordBytes)) return false;
            int64_t done = r;
            constexpr int64_t kStep = int64_t(1) << 20;
            for (const auto& piece : pieces)
                for (int64_t at = 0; at < piece.count; at += kStep) {
                    const int64_t k = std::min(kStep, piece.count - at);
                    if (!CopyBytes(in, piece.from + at, k, out)) return false;
                    // The assignment inside the return sets `cancelled` and makes the result
                    // false, so the save is given up. That is why `cancelled` is tested before
                    // `saved` below.
                    if (!progress.Step(done += k)) return !(cancelled = true);
                }
            return true;
        });
        if (cancelled) {
            if (cancelledOut) *cancelledOut = true;
            return false;
        }
        if (!saved) throw FileFault("Path/File access error", 75);
        NoteWritten(StoredFile::SessionsLog, path);
        return true;
    } catch (const FileFault& e) {
        SetLastError(e.what(), e.number, "Delete sessions");
        return false;
    }
}

SessionsLogPort& TheSessionsLog() {
    struct Log final : SessionsLogPort {
        void AppendSession(int seat, bool tell) override { AppendSessionToLog(seat, tell); }
        // The leading :: calls the function of this file; without it the method would call itself.
        void TellUnloggedSessions() override { ::TellUnloggedSessions(); }
    };
    static Log log;
    return log;
}
