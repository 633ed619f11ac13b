/*
 * Reads, searches, scrolls and prunes the session log file of one player at a time. Seat picks the
 * player from the shared g.stats and PathOf gives that player's file; both the raw rows and the
 * search walk it through VisitIncluded, which drops sessions of unticked outcomes. The scroll
 * functions work on the g.stats.SessionsFirstShown that the search also starts from and moves.
 * Commands that change a log go through their questions and range checks first, so a Cancel there
 * comes before the file at hand is touched.
 */
#include "commands/SessionsCommands.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "state/Globals.h"
#include "core/Messages.h"
#include "core/Numeric.h"
#include "core/Ports.h"
#include "core/TextHelpers.h"
#include "commands/GameMenu.h"
#include "game/RollStats.h"
#include "game/Seats.h"
#include "stats/SessionsLog.h"

namespace fs = std::filesystem;

namespace {

constexpr char kCR[] = "\r";
constexpr int32_t kHelpSessions = 302, kHelpFiles = 105;
const std::vector<std::string> kLogFilters{"Sessions logs (*.slg)", "All files (*.*)"};

// Gives 0 for any stored player outside 1..8. PathOf and NameOf index without a check, so callers
// test for 0 before using them.
int Seat() {
    const int seat = g.stats.SessionsLogPlayer;
    return seat >= 1 && seat <= 8 ? seat : 0;
}
std::string& PathOf(int seat) { return g.players.SessionsLogPaths[size_t(seat)]; }
const std::string& NameOf(int seat) { return g.players.PlayerNames[size_t(seat)]; }

// The included sessions a..b, in that order (backwards when a > b), read
// in blocks: f(n, fields) for each until it returns false, afterBlock as
// SessionsLogFile::Visit has it. True when the walk was not stopped.
template <class F, class B>
bool VisitIncluded(SessionsLogFile& log, int64_t a, int64_t b, const IncludeBoxes& include, F f, B afterBlock) {
    const auto& st = g.stats;
    return log.Visit(
        a, b,
        [&](int64_t n, const SessionsLogFile::SessionFields& r) {
            const SessionClass c = ClassOfSession(r[kNetField], st.SessionsBreakPointLow, st.SessionsBreakPointHigh);
            // An excluded session answers true, which keeps the walk going; only f can stop it,
            // and f never sees that session.
            return !include[size_t(c)] || f(n, r);
        },
        afterBlock);
}

// The number that the plain text of `v` reads as. An amount that a double
// holds exactly (below 2^53 ten-thousandths either way) reads as its own
// value: its text and its quotient round to the same double.
double ValueOfPlainText(Money v) {
    constexpr int64_t kExact = int64_t(1) << 53;
    if (v.Raw() < kExact && v.Raw() > -kExact) return v.ToDouble();
    return Val(PlainMoney(v));
}

void CannotWrite(const std::string& path) {
    ShowMessage(EscapeAmpersands(path) + kCR + kCR + "could not be written.", "Sessions Log", 513, kHelpSessions);
}

// A file there that another program wrote is left alone.
bool WritableLog(const std::string& path) {
    // The order matters: a missing or empty file may be written without looking for a log in it.
    // The error-code overloads do not throw, and a failed size query gives a huge number rather
    // than 0, so such a file still has to pass IsSessionsLogAt.
    std::error_code ec;
    // A file shorter than a record is no log either.
    if (!fs::exists(path, ec) || fs::file_size(path, ec) == 0 || IsSessionsLogAt(path)) return true;
    ShowMessage(EscapeAmpersands(path) + kCR + "is not a Rollwise Sessions Log and was not changed.", "Sessions Log",
                513, kHelpSessions);
    return false;
}

bool GoOnDespiteSessionInProgress(const std::string& logs) {
    if (SessionRollCount() <= 0) return true;
    return ShowMessage("There's currently a session in progress which will be added to your new " + logs +
                           " when it's finished." + kCR + kCR +
                           "If you don't want this to happen, then you should select \"New\" from the Game menu on "
                           "the game table." + kCR + kCR + "Would you like to continue with this action anyway?",
                       "Session in progress will be added to new " + logs, 6, 302) == kAnswerYes;
}

// The log at the default path goes; the next use creates it afresh.
void StartAtDefaultPath(int seat) {
    // A reference, so the assignment below changes the seat's stored path itself. A log kept under
    // another name stays on disk; only the file at the default path is removed.
    std::string& path = PathOf(seat);
    path = DefaultSessionsLogPath(NameOf(seat));
    std::error_code ec;
    fs::remove(path, ec);
}

// Offers to re-name a log that lies at the default path; false on Cancel.
bool OfferRename(int seat, const std::string& afterRenamed) {
    const int answer = ShowMessage(NameOf(seat) + "'s log needs to be re-named " + afterRenamed +
                                       "if you want to save it." + kCR + kCR + "Do you want to re-name it now?",
                                   "Save Sessions Log", 5134, kHelpFiles);
    // Cancel in the file dialog counts like Cancel here and stops the caller. A No goes on without
    // saving.
    if (answer == kAnswerYes) return SessionsLogSaveAs(seat) != kAnswerCancel;
    return answer != kAnswerCancel;
}

}  // namespace

std::vector<RawRow> SessionsRawRows(int64_t first, int rows, const IncludeBoxes& include) {
    std::vector<RawRow> out;
    const int seat = Seat();
    if (seat == 0 || g.stats.SessionsIncludedCount <= Money() || rows <= 0) return out;
    // The statistic serves as an index into the session's fields, so it is clamped to a valid one
    // first.
    const size_t field = size_t(std::clamp(g.stats.SessionsStat, 0, kSessionFields - 1));
    try {
        SessionsLogFile log(PathOf(seat));
        first = std::max<int64_t>(first, 1);
        if (first <= log.Count())
            VisitIncluded(
                log, first, log.Count(), include,
                [&](int64_t n, const SessionsLogFile::SessionFields& r) {
                    out.push_back({n, r[field]});
                    // Tested after the row is added: with rows = 15 the fifteenth row is kept and
                    // then ends the walk.
                    return int(out.size()) < rows;
                },
                [](int64_t) { return true; });
    } catch (const FileFault& e) {
        // Rows gathered before the fault are still returned; the fault is only recorded.
        SetLastError(e.what(), e.number, "ErrorShowSessionsRawData");
    }
    return out;
}

namespace {

// The session of `log` found after `from` (the first row) in the direction,
// wrapping round, `from` last: 0 when none matches, -1 when the user
// cancelled. Two runs of sessions, each read in blocks in the order they
// are tested.
int64_t FindInLog(SessionsLogFile& log, int64_t from, bool forward, double wanted, size_t field,
                  const IncludeBoxes& include) {
    const int64_t count = log.Count();
    if (count < 1) return 0;
    // The first row may lie outside the log, for instance after it has become shorter: 50 in a log
    // of 10 sessions starts from 10.
    from = std::clamp<int64_t>(from, 1, count);
    struct Run { int64_t a, b; };   // sessions a..b, tested from a toward b
    // With 10 sessions and from = 4, forward tests 5..10 and then 1..4, backward 3..1 and then
    // 10..4. Either way session 4 comes last, so a repeated search finds it again only when no
    // other session matches.
    const Run runs[] = {forward ? Run{from + 1, count} : Run{from - 1, 1}, forward ? Run{1, from} : Run{count, from}};
    ProgressScope progress("Find", "Searching the sessions log ...", count);
    int64_t found = 0, tested = 0;
    for (const Run& run : runs) {
        // The first run is empty when from stands at the end of the log it moves toward: 11..10
        // going forward from 10, 0..1 going backward from 1. A run of one session has a equal to b
        // and is still read.
        if (forward ? run.a > run.b : run.a < run.b) continue;
        const bool wholeRun = VisitIncluded(
            log, run.a, run.b, include,
            [&](int64_t n, const SessionsLogFile::SessionFields& r) {
                if (ValueOfPlainText(r[field]) != wanted) return true;
                found = n;
                return false;
            },
            [&](int64_t visited) { return progress.Step(tested + visited); });
        // The walk also counts as stopped when a match ended it, so found must be looked at before
        // an unfinished run is taken for a cancel.
        if (found > 0) return found;
        if (!wholeRun) return -1;
        // Carries the progress over into the second run: after 5..10 it goes on from 6, not from
        // 0.
        tested += (forward ? run.b - run.a : run.a - run.b) + 1;
    }
    return 0;
}

}  // namespace

bool FindSession(int direction, const std::string& text, const IncludeBoxes& include) {
    auto& st = g.stats;
    const int seat = Seat();
    const size_t field = size_t(std::clamp(st.SessionsStat, 0, kSessionFields - 1));
    try {
        if (seat != 0) {
            SessionsLogFile log(PathOf(seat));
            const int64_t found = FindInLog(log, st.SessionsFirstShown, direction >= 0, Val(text), field, include);
            if (found < 0) return false;   // cancelled: nothing to tell
            if (found > 0) {
                st.SessionsFirstShown = int32_t(found);
                return true;
            }
        }
    } catch (const FileFault& e) {
        // A file fault, like having no player, falls through to the "Value not found." message
        // below.
        SetLastError(e.what(), e.number, "Find");
    }
    ShowMessage("Value not found.", "Search Results", 1, kHelpSessions);
    return false;
}

// Session 1 maps to 0 and the last session to 30000, with the result raised to at least 1. Session
// 6 of 11 gives 5 / 10 * 30000 = 15000. A log of one session or none skips the division, which
// would be by zero.
int RawScrollThumb(int64_t first, int64_t count) {
    const int64_t p = count > 1 ? CLng(double(first - 1) / double(count - 1) * kRawScrollMax) : 0;
    return int(std::max<int64_t>(p, 1));
}

int ClampFirstShown(int64_t count) {
    auto& first = g.stats.SessionsFirstShown;
    // The upper limit goes first so that the lower one wins: with count 0 a first session of 7
    // becomes 0 and then 1, and the stored value is valid even when -1 is returned.
    if (first > count) first = int32_t(count);
    if (first < 1) first = 1;
    if (count <= 0) return -1;
    return RawScrollThumb(first, count);
}

void RawScrollChanged(int previous, int value) {
    auto& first = g.stats.SessionsFirstShown;
    // The kind of click is told from the distance moved, and the sessions move by that same number
    // whatever the bar's scale: 100 to 115 means fifteen sessions on. In a log of 100 sessions one
    // session spans about 303 units of the bar, so the position itself could not express a single
    // step. Any other distance leaves the first session as it is, apart from the clamping.
    if (previous == value - kRawSmallChange) first += kRawSmallChange;
    if (previous == value + kRawSmallChange) first -= kRawSmallChange;
    if (previous == value - kRawLargeChange) first += kRawLargeChange;
    if (previous == value + kRawLargeChange) first -= kRawLargeChange;
    const int64_t count = g.stats.SessionsLogCount.Fix();
    if (first > count) first = int32_t(count);
    if (first < 1) first = 1;
}

void RawScrollDragged(int value) {
    auto& first = g.stats.SessionsFirstShown;
    // Position 15000 in a log of 200 sessions shows session 100, and 30000 shows the last.
    // Position 1 is the top of the bar and needs its own case: in a log of 90000 sessions the
    // formula would give 3 there, and the first two could not be reached by dragging.
    first = value == 1 ? 1 : int32_t(CLng(double(value) * g.stats.SessionsLogCount.ToDouble() / kRawScrollMax));
    if (first < 1) first = 1;
}

std::string SessionsWindowCaption() {
    const int seat = Seat();
    if (seat == 0) return "Sessions Log";
    return "Sessions Log (" + ToLower(FileNameOf(PathOf(seat))) + ")";
}

bool SessionsLogNew(int64_t totalShown) {
    const int seat = Seat();
    if (seat == 0 || !GoOnDespiteSessionInProgress("Sessions Log")) return false;
    // The offer is made only for a log with sessions at the default path, since that file is about
    // to be removed. A Cancel returns before anything has changed.
    if (totalShown > 0 && PathOf(seat) == DefaultSessionsLogPath(NameOf(seat)) && !OfferRename(seat, std::string(kCR)))
        return false;
    StartAtDefaultPath(seat);
    return true;
}

bool SessionsLogNewAll(const std::vector<int>& listedSeats) {
    const int shown = Seat();
    if (shown == 0 || !GoOnDespiteSessionInProgress("Sessions Logs")) return false;
    for (int seat : listedSeats) {
        if (seat < 1 || seat > 8) continue;
        // The count is read from each seat's own file, because the count in g.stats stands for the
        // shown player's log only.
        const int64_t n = SessionsLogCountAt(PathOf(seat));
        if (PathOf(seat) == DefaultSessionsLogPath(NameOf(seat)) && n > 0 && !OfferRename(seat, "")) return false;
        StartAtDefaultPath(seat);
    }
    g.stats.SessionsLogCount = Money();
    g.stats.SessionsFirstShown = 1;
    // Only the shown player's log is written at once, to match the zero count set above.
    if (!WriteEmptySessionsLog(PathOf(shown))) CannotWrite(PathOf(shown));
    return true;
}

bool SessionsLogOpen() {
    const int seat = Seat();
    if (seat == 0) return false;
    return ShowFileDialog({"Sessions log file", FileNameOf(PathOf(seat)), FileDialogPurpose::OpenSessionsLog, kLogFilters, 0}) !=
           kAnswerCancel;
}

int SessionsLogSaveAs(int seat) {
    // Answers Cancel for a seat out of range, which OfferRename passes on as a stop.
    if (seat < 1 || seat > 8) return kAnswerCancel;
    // The dialog copies the log of the shown player: for another player's
    // log it is shown for that player while it is open.
    auto& shown = g.stats.SessionsLogPlayer;
    const int kept = shown;
    shown = seat;
    const int answer =
        ShowFileDialog({"Sessions log file", FileNameOf(PathOf(seat)), FileDialogPurpose::SaveSessionsLogAs, kLogFilters, 0});
    shown = kept;
    return answer;
}

bool SessionsLogDeleteSelected() {
    const int seat = Seat();
    if (seat == 0) return false;
    g.core.MsgInputPreset = {"0", "0"};
    if (ShowMessage(std::string("Enter the session number or range of session numbers that you'd like to delete:") +
                        kCR,
                    "Delete Sessions", 233, kHelpSessions) == kAnswerCancel)
        return false;
    const int64_t a = g.core.MsgInputValue.RoundToWhole(), b = g.core.MsgInputValue2.RoundToWhole();
    int64_t first = std::min(a, b), last = std::max(a, b);
    // A 0 in one box means a single session: 5 and 0 sort to 0..5 and become 5..5. With 0 in both,
    // first stays 0 and the range check below refuses it. The boxes may be filled in either order.
    if (first == 0) first = last;
    if (last == 0) last = first;
    const int64_t count = SessionsLogCountAt(PathOf(seat));
    if (last > count || first < 1) {
        ShowMessage("No sessions deleted.  Entry out of range.", "Delete Sessions", 513, kHelpSessions);
        return false;
    }
    if (!WritableLog(PathOf(seat))) return false;
    bool cancelled = false;
    // A cancelled deletion also comes back as false, so the flag keeps it from being reported as a
    // write failure. The result is true in each of these cases.
    if (!DeleteSessionRange(PathOf(seat), first, last, &cancelled) && !cancelled) CannotWrite(PathOf(seat));
    return true;
}

bool SessionsLogDeleteAll() {
    const int seat = Seat();
    if (seat == 0) return false;
    const std::string& path = PathOf(seat);
    const int64_t count = SessionsLogCountAt(path);
    // An empty or absent log is not asked about, but it still goes through the check and the
    // writing below.
    if (count > 0 &&
        ShowMessage(std::string("Are you sure you want to delete all of") + kCR + NameOf(seat) +
                        "'s recorded sessions?" + kCR + kCR + "This includes all " + std::to_string(count) +
                        " sessions in the file" + kCR + "\"" + ToLower(FileNameOf(path)) + "\"" + kCR +
                        "which is currently displayed.",
                    "Delete All Sessions", 9222, kHelpSessions) != kAnswerYes)
        return false;
    if (!WritableLog(path)) return false;
    if (!WriteEmptySessionsLog(path)) CannotWrite(path);
    g.stats.SessionsLogCount = Money();
    g.stats.SessionsFirstShown = 1;
    return true;
}
