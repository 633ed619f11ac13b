/*
 * Carries out the commands of a sessions log window on the log of the seat in SessionsLogPlayer:
 * listing and finding sessions, scrolling, starting, opening, saving and deleting logs. The seat
 * picks a path, and sessions are read through SessionsLogFile. SessionsFirstShown is shared by the
 * scroll functions and the search, which moves it to the session found. Commands that would
 * discard sessions ask first and check their target before they write, so a Cancel has to come
 * before the change. File faults end up as a recorded last error, a message, or both.
 */
#include "stats/SessionsCommands.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "state/Globals.h"
#include "core/Messages.h"
#include "core/Numeric.h"
#include "core/TextHelpers.h"
#include "files/GameMenu.h"
#include "game/RollStats.h"
#include "game/Seats.h"
#include "stats/SessionsLog.h"

namespace fs = std::filesystem;

namespace {

constexpr char kCR[] = "\r";
constexpr int32_t kHelpSessions = 302, kHelpFiles = 105;
const std::vector<std::string> kLogFilters{"Sessions logs (*.slg)", "All files (*.*)"};

// A seat outside 1..8 becomes 0, which the commands take as no log shown. PathOf and NameOf index
// their arrays unchecked, so test for 0 before calling them.
int Seat() {
    const int seat = g.stats.SessionsLogPlayer;
    return seat >= 1 && seat <= 8 ? seat : 0;
}
std::string& PathOf(int seat) { return g.players.SessionsLogPaths[size_t(seat)]; }
const std::string& NameOf(int seat) { return g.players.PlayerNames[size_t(seat)]; }

// Calls f(n, record) for the sessions from `from` on whose class is ticked, until f returns false.
// Session numbers start at 1, and the class comes from the net field against the two break points,
// so a change of break points changes which sessions pass.
template <class F> void ForEachIncluded(SessionsLogFile& log, int64_t from, const IncludeBoxes& include, F f) {
    const auto& st = g.stats;
    for (int64_t n = from; n <= log.Count(); ++n) {
        const SessionRecord r = log.Read(n);
        if (include[size_t(ClassOfSession(r[kNetField], st.SessionsBreakPointLow, st.SessionsBreakPointHigh))] &&
            !f(n, r))
            return;
    }
}

void CannotWrite(const std::string& path) {
    ShowMessage(EscapeAmpersands(path) + kCR + kCR + "could not be written.", "Sessions Log", 513, kHelpSessions);
}

// A file there that another program wrote is left alone.
bool WritableLog(const std::string& path) {
    // A missing or empty file passes because there is nothing in it to lose.
    std::error_code ec;
    // A file shorter than a record is no log either.
    if (!fs::exists(path, ec) || fs::file_size(path, ec) == 0 || IsSessionsLogAt(path)) return true;
    ShowMessage(EscapeAmpersands(path) + kCR + "is not a Rollwise Sessions Log and was not changed.", "Sessions Log",
                513, kHelpSessions);
    return false;
}

// With no rolls in the current session there is nothing to add to the new log, so no question is
// asked.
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
    // A reference, so the assignment below changes the player's stored path. Removal errors go
    // into ec and are ignored: a missing file is the normal case for a path just set.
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
    // Yes goes on only if the save dialog was not cancelled. No goes on without saving, and the
    // caller then removes the log.
    if (answer == kAnswerYes) return SessionsLogSaveAs(seat) != kAnswerCancel;
    return answer != kAnswerCancel;
}

}  // namespace

std::vector<RawRow> SessionsRawRows(int64_t first, int rows, const IncludeBoxes& include) {
    std::vector<RawRow> out;
    const int seat = Seat();
    if (seat == 0 || g.stats.SessionsIncludedCount <= Money() || rows <= 0) return out;
    const size_t field = size_t(std::clamp(g.stats.SessionsStat, 0, kSessionFields - 1));
    try {
        SessionsLogFile log(PathOf(seat));
        // The row is added before the size test, so the walk stops exactly when `rows` rows are
        // held. With rows = 2, the second call returns false.
        ForEachIncluded(log, std::max<int64_t>(first, 1), include, [&](int64_t n, const SessionRecord& r) {
            out.push_back({n, r[field]});
            return int(out.size()) < rows;
        });
    } catch (const FileFault& e) {
        // Rows read before the fault are still returned.
        SetLastError(e.what(), e.number, "ErrorShowSessionsRawData");
    }
    return out;
}

// Searches from the session after or before the first shown one, wrapping at the ends. With 5
// sessions, the fourth shown first and direction 1, it tries 5, 1, 2, 3, 4: each once, the current
// one last.
bool FindSession(int direction, const std::string& text, const IncludeBoxes& include) {
    auto& st = g.stats;
    const int seat = Seat();
    const double wanted = Val(text);
    const size_t field = size_t(std::clamp(st.SessionsStat, 0, kSessionFields - 1));
    try {
        if (seat != 0) {
            SessionsLogFile log(PathOf(seat));
            const int64_t count = log.Count();
            int64_t b = st.SessionsFirstShown;
            for (int64_t k = 0; k < count; ++k) {
                b += direction;
                if (b > count) b = 1;
                else if (b < 1) b = count;
                const SessionRecord r = log.Read(b);
                if (!include[size_t(ClassOfSession(r[kNetField], st.SessionsBreakPointLow, st.SessionsBreakPointHigh))])
                    continue;
                // The stored amount goes through text and Val just as the typed value did, so both
                // sides are converted alike before the exact comparison.
                if (Val(PlainMoney(r[field])) == wanted) {
                    st.SessionsFirstShown = int32_t(b);
                    return true;
                }
            }
        }
    } catch (const FileFault& e) {
        SetLastError(e.what(), e.number, "Find");
    }
    ShowMessage("Value not found.", "Search Results", 1, kHelpSessions);
    return false;
}

// Maps session 1..count linearly onto the scroll range. Session 51 of 101 gives 50/100, half of
// kRawScrollMax. The result is at least 1, also for a log of one session or none, where the
// division is skipped.
int RawScrollThumb(int64_t first, int64_t count) {
    const int64_t p = count > 1 ? CLng(double(first - 1) / double(count - 1) * kRawScrollMax) : 0;
    return int(std::max<int64_t>(p, 1));
}

// The upper limit is applied before the lower one, so an empty log leaves 1 and not 0. It returns
// -1 instead of a thumb position when there are no sessions.
int ClampFirstShown(int64_t count) {
    auto& first = g.stats.SessionsFirstShown;
    if (first > count) first = int32_t(count);
    if (first < 1) first = 1;
    if (count <= 0) return -1;
    return RawScrollThumb(first, count);
}

// Tells the kind of scroll from how far the thumb moved: a small or large step moves the same
// number of sessions, however long the log is. A move of another size leaves the position alone,
// apart from the limits below.
void RawScrollChanged(int previous, int value) {
    auto& first = g.stats.SessionsFirstShown;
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
    // The thumb's lowest value is pinned to session 1. Otherwise the share of the range is taken
    // of the count: half of kRawScrollMax in a log of 200 gives session 100.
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
    // Only a log at the default path is at risk, since StartAtDefaultPath removes the file there.
    // A log saved under another name stays on disk and needs no offer.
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
        const int64_t n = SessionsLogCountAt(PathOf(seat));
        if (PathOf(seat) == DefaultSessionsLogPath(NameOf(seat)) && n > 0 && !OfferRename(seat, "")) return false;
        StartAtDefaultPath(seat);
    }
    g.stats.SessionsLogCount = Money();
    g.stats.SessionsFirstShown = 1;
    // Only the shown player's log is written at once, to match the count and position just reset.
    // The others are left to be made on their next use.
    if (!WriteEmptySessionsLog(PathOf(shown))) CannotWrite(PathOf(shown));
    return true;
}

bool SessionsLogOpen() {
    const int seat = Seat();
    if (seat == 0) return false;
    return ShowFileDialog({"Sessions log file", FileNameOf(PathOf(seat)), "Open Sessions Log", kLogFilters, 0}) !=
           kAnswerCancel;
}

int SessionsLogSaveAs(int seat) {
    if (seat < 1 || seat > 8) return kAnswerCancel;
    // The dialog copies the log of the shown player: for another player's
    // log it is shown for that player while it is open.
    auto& shown = g.stats.SessionsLogPlayer;
    // The shown seat is put back after the dialog whatever the answer, so saving another player's
    // log does not switch the window to that player.
    const int kept = shown;
    shown = seat;
    const int answer =
        ShowFileDialog({"Sessions log file", FileNameOf(PathOf(seat)), "Save Sessions Log As", kLogFilters, 0});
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
    // The two numbers may come in either order, and a 0 stands for the other one: 9 and 4 give
    // 4..9, 7 and 0 give 7..7. Two zeros, the preset, stay 0 and are refused below as out of
    // range.
    int64_t first = std::min(a, b), last = std::max(a, b);
    if (first == 0) first = last;
    if (last == 0) last = first;
    const int64_t count = SessionsLogCountAt(PathOf(seat));
    if (last > count || first < 1) {
        ShowMessage("No sessions deleted.  Entry out of range.", "Delete Sessions", 513, kHelpSessions);
        return false;
    }
    if (!WritableLog(PathOf(seat))) return false;
    bool cancelled = false;
    // The call returns false for a Cancel as well as for a failure. The flag tells them apart, so
    // that a Cancel brings no error message.
    if (!DeleteSessionRange(PathOf(seat), first, last, &cancelled) && !cancelled) CannotWrite(PathOf(seat));
    return true;
}

bool SessionsLogDeleteAll() {
    const int seat = Seat();
    if (seat == 0) return false;
    const std::string& path = PathOf(seat);
    const int64_t count = SessionsLogCountAt(path);
    // An empty log is cleared without a question.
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
