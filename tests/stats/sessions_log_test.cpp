/*
 * Checks the log file that keeps one record for each finished session of a seat. Record 0 is a
 * header with a text and the number of sessions, and the sessions follow from record 1. The count
 * decides which records are valid, so the file may be longer than its contents. The tests set up
 * seats in the global state, append or delete through the log functions, and read the raw file
 * again. A session that cannot be written waits in a list in memory until a later append or the
 * exit offer writes it or drops it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "state/Globals.h"
#include "core/Records.h"
#include "stats/SessionsLog.h"
#include "stats/SessionsFixture.h"
#include "support/FakePorts.h"
#include "support/FakeProgress.h"
#include "support/FileSizeLimit.h"
#include "support/TempAppFolder.h"

namespace fs = std::filesystem;

namespace {

// Reads the file afresh on each call, so the checks see what is on disk and not what the log code
// holds in memory.
std::vector<Record> Records(const std::string& path) { return ReadRecordFile(path); }

struct SessionsLogTest : SessionsFixture {};

// A session without rolls ends before a path is even chosen, so the seat's path stays empty too.
TEST_F(SessionsLogTest, NoRollInTheSessionWritesNothing) {
    AppendSessionToLog(2);
    EXPECT_TRUE(g.players.SessionsLogPaths[2].empty());
    EXPECT_FALSE(fs::exists(g.core.AppFolder + "Ann.slg"));
}

TEST_F(SessionsLogTest, AppendingRecordsTheSeatsSession) {
    Rolls(2, 12);
    g.dice.RollCount[size_t(SpanSeat(2, 2))] = 7;  // joined after five rolls
    Decide(2, 2, 1, 10, 10, 3);                   // won 10 on a 10 bet
    Decide(2, 2, 4, 30, -30, 5);                  // lost 30
    Decide(2, 0, 4, 99, -99, 5);                  // hand span: not counted
    g.players.InvestedBankroll[2] = 500;
    g.players.Bankroll[2] = 480;
    g.bets.BetAmount[size_t(BS(103, 2))] = 25;
    AppendSessionToLog(2);

    const std::string path = g.core.AppFolder + "Ann.slg";
    // A seat without a log path gets one from the application folder and the player's name, and it
    // is remembered for later sessions.
    EXPECT_EQ(g.players.SessionsLogPaths[2], path) << "the name as given";
    auto records = Records(path);
    ASSERT_EQ(records.size(), 2u);
    // The text is padded with blanks to 92 characters: 38 of text and 54 blanks.
    EXPECT_EQ(GetText(records[0], 0, 92), std::string(kSessionsLogText) + std::string(54, ' '));
    EXPECT_EQ(GetLong(records[0], 23), 1);
    // The seat's own 7 rolls count, not the table's 12. Two bets were decided for 40 in all, 10
    // won and 30 lost, so the net is -20, and -20 / 40 gives -50 percent. The last field is the 25
    // still on the table.
    const int64_t expected[kSessionFields] = {7, 2, 1, 1, 0, 40, 10, 30, -20, -50, 500, 480, 0, 0, 0, 25};
    // Currency fields are stored in ten-thousandths, so 7 is kept as 70000.
    for (int f = 0; f < 16; ++f) EXPECT_EQ(GetCurrency(records[1], f), expected[f] * 10000) << "field " << f;
    EXPECT_EQ(g.stats.SessionsLogCount, Money(1));

    AppendSessionToLog(2);
    records = Records(path);
    EXPECT_EQ(records.size(), 3u);
    EXPECT_EQ(GetLong(records[0], 23), 2);
}

TEST_F(SessionsLogTest, NoBetDecidedGivesAZeroPercentage) {
    Rolls(2, 3);
    g.players.SessionsLogPaths[2] = log;
    AppendSessionToLog(2);
    // With nothing wagered the percentage would divide by zero, so 0 is stored.
    EXPECT_EQ(GetCurrency(Records(log)[1], 9), 0);
}

TEST_F(SessionsLogTest, LeftOverRecordsAreIgnoredAndOverwritten) {
    // Three sessions are in the file but the header counts one, so records 2 and 3 are left-overs.
    WriteLog(log, {Session(5), Session(6), Session(7)}, 1);
    EXPECT_EQ(SessionsLogFile(log).Count(), 1);
    Rolls(2, 3);
    g.players.SessionsLogPaths[2] = log;
    AppendSessionToLog(2);
    const auto records = Records(log);
    // The new session goes to record 2, right after the counted one, so the file does not grow.
    EXPECT_EQ(records.size(), 4u);
    EXPECT_EQ(GetLong(records[0], 23), 2);
    EXPECT_EQ(GetCurrency(records[2], kNetField), 0) << "the left-over session 6 is overwritten";
    EXPECT_EQ(GetCurrency(records[3], kNetField), 7 * 10000);
}

TEST_F(SessionsLogTest, ADamagedCountIsHeldToTheRecordsPresent) {
    // A negative count reads as 0 and one beyond the file as the 2 records present, while
    // StoredCount still gives the number as written.
    const struct { int32_t stored; int64_t read; } cases[] = {{-4, 0}, {2, 2}, {9, 2}};
    for (const auto& c : cases) {
        WriteLog(log, {Session(1), Session(2)}, c.stored);
        SessionsLogFile file(log);
        EXPECT_EQ(file.Count(), c.read) << c.stored;
        EXPECT_EQ(file.StoredCount(), c.stored);
    }
    EXPECT_EQ(SessionsLogCountAt(g.core.AppFolder + "none.slg"), 0);
}

TEST_F(SessionsLogTest, AnotherKindOfFileIsNotWrittenAndTheOtherSeatsAreLogged) {
    Rolls(2, 3);
    g.players.PlayerNames[5] = "Bo";
    const std::string foreign = g.core.AppFolder + "game.crp";
    std::vector<Record> other(3);
    PutText(other[0], 0, 40, "Rollwise Game File");
    WriteRecordFile(foreign, other);
    g.players.SessionsLogPaths[2] = foreign;
    g.players.SessionsLogPaths[5] = g.core.AppFolder + "bo.slg";
    AppendSessionToLog(2);
    AppendSessionToLog(5);
    // The refused file keeps its length and its header; the failure is noted in LastErrorText, and
    // seat 5 is still logged.
    EXPECT_EQ(Records(foreign).size(), 3u);
    EXPECT_EQ(GetText(Records(foreign)[0], 0, 18), "Rollwise Game File");
    EXPECT_NE(g.core.LastErrorText.find("AppendSessionToLog"), std::string::npos);
    EXPECT_EQ(GetLong(Records(g.core.AppFolder + "bo.slg")[0], 23), 1);

    // An empty file, or one whose header names the format in other words, is a log.
    std::ofstream(log).close();
    g.players.SessionsLogPaths[2] = log;
    AppendSessionToLog(2);
    EXPECT_EQ(GetLong(Records(log)[0], 23), 1);
    WriteLog(log, {Session(1)}, 1, 0, "My Data Format 5.0 log");
    AppendSessionToLog(2);
    EXPECT_EQ(GetLong(Records(log)[0], 23), 2) << "the count is kept";
    EXPECT_EQ(GetText(Records(log)[0], 0, 38), kSessionsLogText) << "the text is rewritten";
}

TEST_F(SessionsLogTest, ASessionThatCannotBeWrittenIsKeptToldAndWrittenLater) {
    Rolls(2, 3);
    WriteLog(log, {Session(1)});
    g.players.SessionsLogPaths[2] = log;
    {
        // Two records are the header and session 1, so the next session would be the first to go
        // past the limit.
        FileSizeLimit full(2 * kRecordBytes);   // the log cannot grow
        g.players.Bankroll[2] = 111;
        AppendSessionToLog(2);
    }
    // The count must not run ahead of the records, or a reader would take a missing session for a
    // real one.
    EXPECT_EQ(GetLong(Records(log)[0], 23), 1) << "nothing counted that was not written";
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].title, "Sessions Log");
    EXPECT_NE(fp.messages.shown[0].text.find("Ann: " + log + " (" + std::strerror(EFBIG) + ")"), std::string::npos)
        << fp.messages.shown[0].text;
    ASSERT_EQ(UnloggedSessions().size(), 1u);

    // The next session's end writes the kept one first.
    g.players.Bankroll[2] = 222;
    AppendSessionToLog(2);
    const auto records = Records(log);
    ASSERT_EQ(GetLong(records[0], 23), 3);
    // The waiting session keeps the bankroll of its own end, 111, although the seat holds 222 by
    // the time it is written.
    EXPECT_EQ(GetCurrency(records[2], 11), 111 * 10000);
    EXPECT_EQ(GetCurrency(records[3], 11), 222 * 10000);
    EXPECT_TRUE(UnloggedSessions().empty());
    EXPECT_EQ(fp.messages.shown.size(), 1u);

    // The seats of one session end share one message.
    g.players.PlayerNames[5] = "Bo";
    g.players.SessionsLogPaths[5] = g.core.AppFolder + "bo.slg";
    {
        FileSizeLimit full(0);
        // Passing false holds the message back, so the caller must call TellUnloggedSessions once
        // the seats are done.
        AppendSessionToLog(2, false);
        AppendSessionToLog(5, false);
        TellUnloggedSessions();
    }
    ASSERT_EQ(fp.messages.shown.size(), 2u);
    EXPECT_NE(fp.messages.shown[1].text.find("Ann: "), std::string::npos);
    EXPECT_NE(fp.messages.shown[1].text.find("Bo: "), std::string::npos);
    TellUnloggedSessions();
    EXPECT_EQ(fp.messages.shown.size(), 2u) << "told once";
}

TEST_F(SessionsLogTest, AtExitUnloggedSessionsAreOfferedAgain) {
    Rolls(2, 3);
    // The folder does not exist, so the log cannot be created.
    g.players.SessionsLogPaths[2] = g.core.AppFolder + "no folder/ann.slg";
    AppendSessionToLog(2);
    ASSERT_EQ(UnloggedSessions().size(), 1u);
    // The failed append has already shown its own message, which would upset the count below.
    fp.messages.shown.clear();
    // Cancel keeps the program open; Yes tries again (after the folder is
    // made, it works); No would close without them.
    fp.messages.answers = {{kAnswerCancel}};
    EXPECT_FALSE(OfferUnloggedSessions());
    fs::create_directories(g.core.AppFolder + "no folder");
    // The kept session is written without another question, so the only message remains the one
    // answered with Cancel.
    EXPECT_TRUE(OfferUnloggedSessions());
    EXPECT_EQ(GetLong(Records(g.core.AppFolder + "no folder/ann.slg")[0], 23), 1);
    EXPECT_EQ(fp.messages.shown.size(), 1u);

    g.players.SessionsLogPaths[2] = g.core.AppFolder + "gone/ann.slg";
    AppendSessionToLog(2);
    fp.messages.answers = {{kAnswerNo}};
    // True lets the program close, and the waiting sessions are given up.
    EXPECT_TRUE(OfferUnloggedSessions());
    EXPECT_TRUE(UnloggedSessions().empty());
}

TEST_F(SessionsLogTest, DeletingARangeMovesTheLaterSessionsDown) {
    WriteLog(log, {Session(1), Session(2), Session(3), Session(4), Session(5)});
    ASSERT_TRUE(DeleteSessionRange(log, 2, 3));
    auto records = Records(log);
    ASSERT_EQ(records.size(), 6u) << "the file keeps its length";
    EXPECT_EQ(GetLong(records[0], 23), 3);
    // Sessions 4 and 5 move to places 2 and 3. Their old copies stay in places 4 and 5, beyond the
    // new count of 3.
    const int nets[] = {1, 4, 5, 4, 5};
    for (int s = 1; s <= 5; ++s) EXPECT_EQ(GetCurrency(records[size_t(s)], kNetField), nets[s - 1] * 10000) << s;

    ASSERT_TRUE(DeleteSessionRange(log, 3, 3));  // the last one: nothing moves
    EXPECT_EQ(GetLong(Records(log)[0], 23), 2);
    // A range that reaches past the count is refused as a whole; sessions 1 and 2 are not deleted
    // in part.
    EXPECT_FALSE(DeleteSessionRange(log, 1, 3)) << "past the count";
    EXPECT_EQ(GetLong(Records(log)[0], 23), 2);

    std::ofstream(log, std::ios::trunc).close();  // no header at all
    EXPECT_FALSE(DeleteSessionRange(log, 1, 1));
    EXPECT_EQ(fs::file_size(log), 0u);
}

TEST_F(SessionsLogTest, DeletingFromALongLogCopiesTheKeptRecordsAndCanBeCancelled) {
    std::vector<SessionRecord> sessions;
    // Each session's net is its own number, so a record shows where it came from.
    for (int s = 1; s <= 10000; ++s) sessions.push_back(Session(s));
    WriteLog(log, sessions, 10000, 2);   // two left-overs of an earlier deletion
    {
        std::fstream f(log, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(200);
        f.write("kept", 4);   // the header's reserved bytes
    }
    const auto before = Records(log);
    FakeProgress progress;
    progress.cancelAtStep = 3;
    bool cancelled = false;
    // The range 10 to 5009 holds 5000 sessions, half of the log.
    EXPECT_FALSE(DeleteSessionRange(log, 10, 5009, &cancelled));
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(Records(log), before) << "a cancelled deletion leaves the log as it was";
    // The working copy must be gone after a cancel as well.
    EXPECT_FALSE(fs::exists(log + ".tmp~"));

    progress.cancelAtStep = 0;
    ASSERT_TRUE(DeleteSessionRange(log, 10, 5009));
    const auto after = Records(log);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(GetLong(after[0], 23), 5000);
    EXPECT_EQ(GetText(after[0], 200, 4), "kept");
    // Places 1 to 9 keep their sessions, and from 10 on each holds the one 5000 further on: place
    // 10 has session 5010, place 5000 has session 10000.
    for (int s : {1, 9, 10, 11, 4096, 5000})
        EXPECT_EQ(GetCurrency(after[size_t(s)], kNetField), (s < 10 ? s : s + 5000) * 10000) << s;
    // Records past the new count are carried over unchanged, so the file has the same length as
    // before.
    for (size_t r = 5001; r < after.size(); ++r) EXPECT_EQ(after[r], before[r]) << "left-over " << r;
    // Progress is measured in bytes and must end at the full size of the file.
    EXPECT_EQ(progress.work.back().steps.back(), int64_t(fs::file_size(log)));
}

TEST_F(SessionsLogTest, AnEmptyLogHasAHeaderOnly) {
    WriteLog(log, {Session(1)});
    ASSERT_TRUE(WriteEmptySessionsLog(log));
    const auto records = Records(log);
    // The session that was there is cut off, not merely left uncounted.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(GetLong(records[0], 23), 0);
    EXPECT_EQ(GetText(records[0], 0, 38), kSessionsLogText);
}

TEST_F(SessionsLogTest, ClassesByTheBreakPoints) {
    // Both break points belong to the even class: -10 and 10 break even and 11 wins. With both at
    // 0, a single ten-thousandth either way already decides.
    const struct { Money net, low, high; SessionClass c; } cases[] = {
        {0, 0, 0, kSessionBrokeEven},   {Money::FromRaw(1), 0, 0, kSessionWon}, {Money::FromRaw(-1), 0, 0, kSessionLost},
        {-10, -10, 10, kSessionBrokeEven}, {10, -10, 10, kSessionBrokeEven}, {11, -10, 10, kSessionWon},
    };
    for (const auto& c : cases) EXPECT_EQ(ClassOfSession(c.net, c.low, c.high), c.c) << c.net.ToDouble();
}

}  // namespace
