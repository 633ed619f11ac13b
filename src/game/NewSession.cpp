/*
 * Closes the running session and sets the table up for the next one. NewSession works in a fixed
 * order: open bets are settled and the sessions logged while the old figures still stand, then the
 * statistics are shifted or wiped, the bets cleared, the bankrolls set and the events log opened
 * with its header. Statistics sit in flat arrays cut into spans, and the helpers at the top copy
 * or clear one span through a layout that finds its elements. The dialog entry point turns its
 * choices into the flags NewSession takes. Everything works on the shared state in g.
 */
#include "game/NewSession.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "state/Globals.h"
#include "core/Messages.h"
#include "core/Ports.h"
#include "core/TextHelpers.h"
#include "state/PathPolicy.h"
#include "core/BetIds.h"
#include "game/EventsLog.h"
#include "game/EventsLogFile.h"
#include "game/RollStats.h"
#include "game/Rng.h"
#include "core/SeatPorts.h"
#include "game/Seats.h"
#include "game/Settle.h"
#include "game/SubsystemPorts.h"
#include "table/ChipStacks.h"

namespace {

template <class C> void Zero(C& c) { std::fill(c.begin(), c.end(), typename C::value_type{}); }

// Where an array's elements of a seat, span and k lie: base + seat +
// span * spanStride + k * kStride.
struct SpanLayout {
    // With the defaults, seat 3 of span 2 at k = 1 is element 3 + 9 * 2 + 45 * 1 = 66. A stride of
    // 45 gives each k five spans of nine seats.
    int kStride = 45, spanStride = kSeats, base = 0;
    size_t At(int seat, int span, int k) const { return size_t(base + seat + spanStride * span + kStride * k); }
};

// Copies span `from` into span `to`, or clears a span, for every seat 0..8
// and k in [firstK, lastK] of an array laid out as `at` says.
template <class C> void CopySpan(C& c, int from, int to, SpanLayout at, int firstK, int lastK) {
    for (int k = firstK; k <= lastK; ++k)
        for (int seat = 0; seat < kSeats; ++seat) {
            const size_t src = at.At(seat, from, k), dst = at.At(seat, to, k);
            // Elements outside the array are skipped, so a layout may reach past the end of a
            // shorter array without harm to its neighbours.
            if (src < c.size() && dst < c.size()) c[dst] = c[src];
        }
}
template <class C> void ClearSpan(C& c, int span, SpanLayout at, int firstK, int lastK) {
    for (int k = firstK; k <= lastK; ++k)
        for (int seat = 0; seat < kSeats; ++seat) {
            const size_t e = at.At(seat, span, k);
            if (e < c.size()) c[e] = typename C::value_type{};
        }
}

// The statistics that a session hands on to the last-session span, each
// with its layout and range of k (bets, events, totals and kinds).
template <class F> void ForEachSessionStatistic(F f) {
    // The arrays differ in type, so f has to be generic. A statistic added here is both copied and
    // cleared when games are preserved, but the wiping branch of NewSession names its arrays
    // itself and needs the addition too.
    auto& d = g.dice;
    auto& st = g.stats;
    f(d.ComeOutResults, SpanLayout{}, 0, 32);   // totals 2..12 of kinds 1..3
    f(d.HandCount, SpanLayout{}, 0, 0);
    f(d.RollCount, SpanLayout{}, 0, 0);
    f(d.MostRollsInHand, SpanLayout{}, 0, 0);
    f(d.MostComeOutRollsInHand, SpanLayout{}, 0, 0);
    f(d.MostPassesInHand, SpanLayout{}, 0, 0);
    f(d.MostMissesInHand, SpanLayout{}, 0, 0);
    for (int stat = 1; stat <= 6; ++stat) {
        // Bets 1..91 of the statistic.
        const SpanLayout bets{int(BetResultTable::kBetStride), int(BetResultTable::kSpanStride),
                              int(BetResultTable::Index(0, 0, 0, stat))};
        // The base already points at the statistic, so k is simply the bet number.
        f(st.BetsDecidedStats, bets, 1, 91);
        f(st.BetsWonStats, bets, 1, 91);
        f(st.BetsLostStats, bets, 1, 91);
    }
    f(d.RollEventCounts, SpanLayout{}, 0, 90);
    f(st.ComePointResults, SpanLayout{}, 0, 5);
}

void LogSessionHeader(bool logExisted) {
    auto& p = g.players;
    // The rule separates this session from the one before it, so a fresh log starts without it.
    if (logExisted) AppendEventsLog("============================================");
    AppendEventsLog(SessionStartedLine());
    if (p.PlayerCount <= 0) return;
    AppendEventsLog("    Players:");
    for (int seat : {1, 2, 3, 4, 5, 6, 7, 8}) {
        if (p.PlayerNames[size_t(seat)].empty()) continue;
        // Reads the beginning bankrolls, so the header may be written only after NewSession has
        // set them.
        AppendEventsLog("      " + p.PlayerNames[size_t(seat)] + " at stick " + StickName(seat) + " with $" +
                        PlainMoney(p.BeginningBankroll[size_t(seat)]));
    }
}

}  // namespace

std::string SessionStartedLine() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's own structure instead of the shared one that localtime
    // returns.
    localtime_r(&now, &local);
    char date[32], time[32];
    std::strftime(date, sizeof date, "%m/%d/%Y", &local);
    std::strftime(time, sizeof time, "%I:%M:%S %p", &local);
    return std::string(" New session started ") + date + " @ " + time;
}

void NewSession(int preserveGames, int preserveCheckstacks, int preserveSessionsLogs, int diceRollFileMode) {
    namespace fs = std::filesystem;
    auto& p = g.players;
    auto& b = g.bets;
    auto& d = g.dice;
    auto& st = g.stats;
    std::error_code ec;

    // Bets that can't be taken down lose, unless the table returns them (the
    // clearing below then leaves their money with the players).
    if (!g.config.ReturnAbandonedBets) {
        // Bets 43 and 89 are settled only while a point is on, the come-point bets whatever the
        // point is. This has to run before the point and the amounts are cleared below.
        if (d.Point != 0)
            for (int position = 1; position <= 8; ++position) {
                ResolveBet(position, -1, 43);
                ResolveBet(position, -1, 89);
            }
        for (int bet = bets::kComePoints.first; bet <= bets::kComePoints.last; ++bet)
            for (int position = 1; position <= 8; ++position) ResolveBet(position, -1, bet);
    }

    // Logged after the settling above and before the statistics are shifted or wiped.
    for (int seat = 1; seat <= 8; ++seat)
        if (!p.PlayerNames[size_t(seat)].empty()) SessionsLogs().AppendSession(seat, false);
    SessionsLogs().TellUnloggedSessions();   // one message for every seat whose session could not be logged

    // Kept aside because the wiping branch below zeroes Bankroll, while players of bankroll type 2
    // start again with what they ended with.
    PerSeat<Money> endingBankroll{};
    for (int seat = 1; seat <= 8; ++seat) endingBankroll[size_t(seat)] = p.Bankroll[size_t(seat)];

    if (preserveSessionsLogs != -1) {
        for (int seat = 1; seat <= 8; ++seat) {
            if (p.PlayerNames[size_t(seat)].empty()) continue;
            std::string& path = p.SessionsLogPaths[size_t(seat)];
            path = DefaultSessionsLogPath(p.PlayerNames[size_t(seat)]);
            // The error code overloads report a failure through ec instead of throwing, so a file
            // that can't be deleted doesn't stop the new session.
            if (fs::exists(path, ec)) fs::remove(path, ec);
        }
    }

    if (preserveGames == -1) {
        // Element 0 is seat 0 of span 0 at k = 0.
        if (d.RollEventCounts[0] > 0) SaveLastShooterStats();
        // Element 18 is seat 0 of span 2 (9 * 2) at k = 0, the count for the session now ending.
        // When it is zero, span 3 keeps the last session that had any.
        if (d.RollEventCounts[18] > 0) {
            ForEachSessionStatistic([](auto& c, SpanLayout at, int first, int last) { CopySpan(c, 2, 3, at, first, last); });
            for (auto* a : {&p.BeginningBankroll, &p.Bankroll, &p.BankrollHigh, &p.BankrollLow}) CopySpan(*a, 2, 3, SpanLayout{}, 0, 0);
        }
        // Clears spans 0 and 2 only after the copy above has read span 2; the other spans keep
        // their figures. The bankroll arrays are not cleared here, as the beginning bankrolls are
        // set further down.
        ForEachSessionStatistic([](auto& c, SpanLayout at, int first, int last) {
            ClearSpan(c, 0, at, first, last);
            ClearSpan(c, 2, at, first, last);
        });
    } else {
        // Wipes whole arrays, so the last-session span goes as well. Each braced list must hold
        // pointers of a single type, hence the separate loops.
        for (auto* c : {&d.RollEventCounts.Settled(), &d.ComeOutResults.Settled()}) Zero(*c);
        for (auto* c : {&st.BetsDecidedStats, &st.BetsWonStats, &st.BetsLostStats}) Zero(*c);
        for (auto* c : {&d.HandCount, &d.RollCount.Settled(), &d.MostRollsInHand, &d.MostComeOutRollsInHand, &d.MostPassesInHand,
                        &d.MostMissesInHand})
            Zero(*c);
        Zero(st.ComePointResults);
        for (auto* a : {&p.BeginningBankroll, &p.Bankroll, &p.BankrollHigh, &p.BankrollLow}) Zero(*a);
    }
    BankrollMarksChanged();

    d.RollsSinceEvent.Clear();
    Zero(d.EventGapCounts);
    Zero(b.BuyVigUpFront);
    Zero(b.LayVigUpFront);
    Zero(b.ComePointFlatAmount);
    Zero(b.BetStreaks);
    Zero(g.autobet.LoggedScriptActive);
    g.table.LooseChips.clear();
    d.ComeOutRollsThisHand = d.PassesThisHand = d.MissesThisHand = 0;
    d.AllSmallTallMask = d.RollsWithoutSeven = d.FirePointsMade = d.FirePointCount = 0;

    for (int seat = 1; seat <= 8; ++seat) {
        for (int bet = 0; bet <= kLastBet; ++bet) {
            const size_t e = size_t(BS(bet, seat));
            b.BetAmount[e] = b.PrevBetAmount[e] = b.BetAmountAfterRoll[e] = b.EstablishedBets[e] = Money();
        }
        if (preserveCheckstacks != -1) {
            for (int n = 0; n < 100; ++n) {
                // Amounts are found through BS, but names through seat + 9 * n: stack 2 of seat 3
                // has its name in element 21.
                const size_t e = size_t(BS(bets::kCheckStackBets.first + n, seat));
                b.BetAmount[e] = b.PrevBetAmount[e] = b.BetAmountAfterRoll[e] = Money();
                p.CheckStackNames[size_t(seat + 9 * n)].clear();
            }
        } else if (!g.autoplay.HyperDriveActive) {
            for (int bet = bets::kCheckStackBets.first; bet < bets::kCheckStackBets.last; ++bet)
                ArrangeBetChecks(seat, bet);
        }
        b.TotalBetsUp[size_t(seat)] = Money();
        for (int bet = 1; bet <= kLastBet; ++bet) {
            const size_t e = size_t(BS(bet, seat));
            // The new session begins on a come-out roll, so each bet takes its come-out setting.
            // The logged copy gets the same value, which leaves no difference between the two.
            b.BetWorkingState[e] = b.WorkOnComeOut[e];
            b.LoggedWorkingState[e] = b.BetWorkingState[e];
        }
    }

    for (int seat = 1; seat <= 8; ++seat) {
        const size_t s = size_t(seat);
        // The two BankrollInit arrays start at element 0 for seat 1, unlike the names and
        // bankrolls, which are indexed by the seat itself. A type outside 0..2 sets no beginning
        // bankroll here.
        switch (p.BankrollInitType[s - 1]) {
        case 0: SetBeginningBankroll(seat, p.BankrollInitAmount[s - 1]); break;
        case 1: {
            // An amount beyond the bankroll limits is asked for again, as a
            // buy-in is: no bankroll starts beyond them.
            std::string text;
            for (;;) {
                g.core.MsgInputPreset[0] = PlainMoney(p.BankrollInitAmount[s - 1]);
                // On a repeat, text still holds the note on the refused amount, so the reason
                // stands ahead of the question. An empty note ends the loop.
                text += "Enter " + p.PlayerNames[s] + "'s beginning bankroll:";
                ShowMessage(text, "Beginning Bankroll", 0x61, 310);
                text = BankrollLimitNote(g.core.MsgInputValue);
                if (text.empty()) break;
            }
            // The accepted amount is stored and so becomes the preset the next time this player is
            // asked.
            p.BankrollInitAmount[s - 1] = g.core.MsgInputValue;
            SetBeginningBankroll(seat, g.core.MsgInputValue);
            break;
        }
        case 2: SetBeginningBankroll(seat, endingBankroll[s]); break;
        default: break;
        }
    }

    Zero(st.BankrollHistory);
    for (int seat = 1; seat <= 8 && size_t(seat) < st.BankrollHistory.size(); ++seat) st.BankrollHistory[size_t(seat)] = 1;
    st.GraphScale = 1;
    st.GraphTop = 150;
    st.GraphPoints = 0;
    g.autoplay.HyperDriveStopReason.clear();

    if (p.ClearLogOnNewSession) {
        // Only a log the program knows as its own goes: one that another
        // program changed since its last write stays (the index goes).
        DeleteEventsLogFiles(IsOwnFile(StoredFile::EventsLog, p.EventsLogPath) ? p.EventsLogPath : std::string());
        // The view returns to the first line even when the log file itself was kept.
        p.EventsLogTopLine = 1;
    }

    p.HandStarter = p.Shooter;
    // Cleared this late because the settling at the top still tests the point.
    d.Point = d.PointBeforeRoll = d.PointBeforeLastRoll = d.LastPoint = 0;

    auto& rf = g.rollfiles;
    // Mode 1 starts playback again from roll 1, mode 2 leaves path and state alone, and other
    // values forget the file.
    if (diceRollFileMode == 1) {
        rf.RecorderState = 2;
        rf.NextRollNumber = rf.RollSelectionEnd = 1;
    } else if (diceRollFileMode != 2) {
        rf.DiceRollFilePath.clear();
        rf.RecorderState = 0;
    }

    if (p.RecordEvents) {
        EventsLog().Flush();
        // The file is looked for before the header's first line is appended, so a log deleted
        // above counts as new.
        LogSessionHeader(fs::exists(p.EventsLogPath, ec));
    }

    if (g.players.ReseedNewSessions) {
        int32_t askOrClock = 0;
        SeedRNG(askOrClock);
    }

    if (p.RecordEvents) {
        if (rf.RecorderState == 2) AppendEventsLog("    Dice roll file playback active (" + rf.DiceRollFilePath + ")");
        // Emptied so that the heading is written again for this session, once, ahead of the first
        // active seat; with no active script it doesn't appear.
        p.EventsLogSection.clear();
        auto& a = g.autobet;
        for (int seat = 1; seat <= 8; ++seat) {
            const size_t s = size_t(seat);
            if (!a.ScriptActive[s]) continue;
            if (p.EventsLogSection != "    AutoBets:") {
                p.EventsLogSection = "    AutoBets:";
                AppendEventsLog(p.EventsLogSection);
            }
            AppendEventsLog("      " + p.PlayerNames[s] +
                            (a.AutoBetFilePaths[s].empty() ? " activated untitled auto-bets"
                                                           : " activated (" + a.AutoBetFilePaths[s] + ")"));
            // The logged flags were zeroed above, so only seats announced here are marked as
            // logged.
            a.LoggedScriptActive[s] = a.ScriptActive[s];
        }
        // With a shooter at the table, the line appears only if shooter changes are recorded.
        if (p.Shooter == 0) AppendEventsLog("----New hand, come-out roll----------");
        else if (p.RecordShooterChanges)
            AppendEventsLog("----New shooter (" + p.PlayerNames[size_t(p.Shooter)] + ") coming out----------");
    }

    Screens().RefreshAllScreens();
    SeatWindows().RefreshWindow(PlayerWindow::DiceRollsPad);
    SeatWindows().RefreshWindow(PlayerWindow::Sessions);
    if (!g.autoplay.HyperDriveActive) Screens().DrawTable();
}

void StartNewSessionFromDialog(const NewSessionChoices& c) {
    // Rewind counts only when the roll file is kept; otherwise mode 0 closes it.
    const int mode = !c.preserveDiceRollFile ? 0 : c.rewind ? 1 : 2;
    if (!c.preserveAutoBets) {
        // Done before NewSession, whose log lines would otherwise list these scripts as active.
        for (int slot = 1; slot <= 8; ++slot) Scripts().ClearSlot(slot);
        for (auto& active : g.autobet.ScriptActive) active = 0;
    }
    NewSession(c.preserveGames ? -1 : 0, c.preserveCheckstacks ? -1 : 0, c.preserveSessionsLogs ? -1 : 0, mode);
}
