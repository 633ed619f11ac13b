/*
 * Drives the sessions log commands, from listing, searching and scrolling to deleting, renaming
 * and opening, against real log files. A typical test writes a log, queues answers for the message
 * boxes and names for the file dialog, runs a command, then reads back the file, the messages and
 * the globals in g. The queues are used up in the order the command asks, so they must be filled
 * in that order beforehand.
 */
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

#include "state/Globals.h"
#include "commands/GameMenu.h"
#include "commands/SessionsCommands.h"
#include "core/TextHelpers.h"
#include "stats/SessionsFixture.h"
#include "support/FakeProgress.h"

namespace fs = std::filesystem;

namespace {

// The flags stand for won, even and lost sessions in that order: {true, false, true} drops only
// the session with a net of 0.
constexpr IncludeBoxes kAll{true, true, true};

// The file dialog with a name typed into it ("" cancels).
struct TypedDialog final : GameMenuPort {
    std::deque<std::string> typed;
    // Whole requests are kept, so a test can check the purpose and the filters after the dialog
    // has gone.
    std::vector<FileDialogRequest> asked;
    // The player whose log was current while each dialog was up; the value may have changed back
    // by the time the command returns.
    std::vector<int> shownSeat;
    void ShowFileDialog(const FileDialogRequest& r) override {
        asked.push_back(r);
        shownSeat.push_back(g.stats.SessionsLogPlayer);
        // This is a copy, so the name survives the pop on the next line.
        const std::string name = typed.empty() ? "" : typed.front();
        if (!typed.empty()) typed.pop_front();
        // Cancel is the result unless a name was typed and accepted.
        g.core.MsgResult = kAnswerCancel;
        if (!name.empty() && FileDialogAccept(r.purpose, name, g.core.AppFolder, ".slg")) g.core.MsgResult = kAnswerOK;
    }
};

struct SessionsCommandsTest : SessionsFixture {
    TypedDialog dialog;
    void SetUp() override {
        // This override hides the base fixture's set-up, so it has to be called here.
        SessionsFixture::SetUp();
        SetGameMenuPort(&dialog);
    }
    void TearDown() override { SetGameMenuPort(nullptr); }
    // Reads the nets back through the log file class, whose records are numbered from 1. An empty
    // log gives an empty list.
    std::vector<int64_t> Nets(const std::string& path) {
        std::vector<int64_t> nets;
        SessionsLogFile file(path);
        for (int64_t n = 1; n <= file.Count(); ++n) nets.push_back(file.Read(n)[kNetField].Fix());
        return nets;
    }
    // Queues one answer; a and b are the two numbers entered in the delete question and stay 0 for
    // plain questions.
    void Answer(int result, Money a = 0, Money b = 0) { fp.messages.answers.push_back({result, a, b}); }
};

TEST_F(SessionsCommandsTest, RawRowsSkipExcludedSessions) {
    ShowLog({Session(5, 1), Session(0, 2), Session(-3, 3), Session(7, 4)});
    g.stats.SessionsIncludedCount = 3;
    const auto rows = SessionsRawRows(1, 15, {true, false, true});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].session, 3);
    EXPECT_EQ(rows[1].value, Money(3));
    // Starting at the last of four sessions leaves one row, however many are asked for; the next
    // call stops at its limit of 2.
    EXPECT_EQ(SessionsRawRows(4, 15, kAll).size(), 1u);
    EXPECT_EQ(SessionsRawRows(2, 2, kAll).size(), 2u);
    // With no included sessions the list is empty, even though the log still holds four.
    g.stats.SessionsIncludedCount = 0;
    EXPECT_TRUE(SessionsRawRows(1, 15, kAll).empty());
}

TEST_F(SessionsCommandsTest, FindWrapsRoundAndMatchesTheLeadingNumber) {
    ShowLog({Session(0, 1), Session(0, 1000), Session(0, 7), Session(0, 7)});
    g.stats.SessionsFirstShown = 3;
    // Each search starts beside the session found by the one before. From 3, the first 7 going
    // forward is at 4; the next wraps past the end to 3; going back from 3 passes 2 and 1 and
    // wraps to 4. "1,000" is read only up to the comma, so it finds the value 1 in session 1,
    // while "1000" finds session 2. Empty text finds nothing and leaves the position alone.
    const struct { std::string text; int direction; int32_t found; } cases[] = {
        {"7", 1, 4}, {"7", 1, 3}, {"7", -1, 4}, {"1,000", 1, 1}, {"1000", -1, 2}, {"", 1, 0},
    };
    for (const auto& c : cases) {
        const int32_t before = g.stats.SessionsFirstShown;
        fp.messages.shown.clear();
        const bool found = FindSession(c.direction, c.text, kAll);
        EXPECT_EQ(found, c.found != 0) << c.text;
        EXPECT_EQ(g.stats.SessionsFirstShown, found ? c.found : before) << c.text;
        if (!found) {
            ASSERT_EQ(fp.messages.shown.size(), 1u);
            EXPECT_EQ(fp.messages.shown[0].text, "Value not found.");
            EXPECT_EQ(fp.messages.shown[0].title, "Search Results");
        }
    }
}

TEST_F(SessionsCommandsTest, ALongLogIsSearchedAndListedAcrossItsBlocks) {
    // Far more sessions than a block holds: session k has the value k % 97,
    // and every third one is lost.
    constexpr int kCount = 10000;
    std::vector<SessionRecord> sessions;
    for (int k = 1; k <= kCount; ++k) sessions.push_back(Session(k % 3 == 0 ? -1 : 1, k % 97));
    // The raw value 2^60 + 1 needs 61 bits and a double keeps 53, so a search that went through a
    // double would lose the final 1.
    const Money huge = Money::FromRaw((int64_t(1) << 60) + 1);   // more digits than a double holds
    // Index 6000 is session 6001, since sessions count from 1. Neither changed session had the
    // value 5, so the matches worked out below still hold.
    sessions[6000][0] = huge;
    // Money keeps four decimals, so this raw value is the -1234.5678 searched for further down.
    sessions[7000][0] = Money::FromRaw(-12345678);
    ShowLog(sessions);
    const IncludeBoxes wonOnly{true, false, false};
    std::vector<int32_t> matches;   // the won sessions of value 5, in order
    for (int k = 1; k <= kCount; ++k)
        if (k % 97 == 5 && k % 3 != 0) matches.push_back(k);
    const size_t m = matches.size();

    // The raw data from session 60 on: the won sessions only, in order.
    g.stats.SessionsIncludedCount = Money(kCount);
    // Session 60 is a multiple of 3 and therefore lost, so the first row is 61.
    const auto rows = SessionsRawRows(60, 200, wonOnly);
    ASSERT_EQ(rows.size(), 200u);
    for (size_t i = 1; i < rows.size(); ++i) {
        // Each third session is skipped: 61 is followed by 62, but 62 leaves a remainder of 2, so
        // the next row is 64.
        EXPECT_EQ(rows[i].session, rows[i - 1].session + (rows[i - 1].session % 3 == 2 ? 2 : 1)) << i;
        EXPECT_EQ(rows[i].value, Money(rows[i].session % 97)) << i;
    }
    EXPECT_EQ(rows[0].session, 61);

    // Find next from the first session meets every match in order, then
    // wraps round; Find previous meets them in the reverse order.
    g.stats.SessionsFirstShown = 1;
    // Session 1 has the value 1, so the first hit is session 5. The extra round, i = m, must come
    // back to that first match.
    for (size_t i = 0; i <= m; ++i) {
        ASSERT_TRUE(FindSession(1, "5", wonOnly)) << i;
        EXPECT_EQ(g.stats.SessionsFirstShown, matches[i % m]) << i;
    }
    // The search stands on the first match again. With i = 1 the index is m - 1, the last match,
    // reached by wrapping backwards; with i = m it is 0. The text "5.0" shows that numbers are
    // compared, not spelling.
    for (size_t i = 1; i <= m; ++i) {
        ASSERT_TRUE(FindSession(-1, "5.0", wonOnly)) << i;
        EXPECT_EQ(g.stats.SessionsFirstShown, matches[(2 * m - i) % m]) << i;
    }
    // The text made from the value must lead back to exactly the same value, final digit included.
    ASSERT_TRUE(FindSession(1, PlainMoney(huge), kAll));
    EXPECT_EQ(g.stats.SessionsFirstShown, 6001);
    ASSERT_TRUE(FindSession(1, "-1234.5678", kAll));
    EXPECT_EQ(g.stats.SessionsFirstShown, 7001);
    ASSERT_TRUE(FindSession(-1, PlainMoney(huge), kAll));
    EXPECT_EQ(g.stats.SessionsFirstShown, 6001);

    fp.messages.shown.clear();
    // No session holds 5.5, so the search has to go through the whole log, across the block
    // borders, before it gives up.
    EXPECT_FALSE(FindSession(-1, "5.5", kAll));
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].text, "Value not found.");
    EXPECT_EQ(g.stats.SessionsFirstShown, 6001);

    // A search the user cancels ends without a word and moves nothing.
    FakeProgress progress;
    // Stops the search at its first step. The work must still be closed, which the last check of
    // this test looks at.
    progress.cancelAtStep = 1;
    fp.messages.shown.clear();
    EXPECT_FALSE(FindSession(1, "5.5", kAll));
    EXPECT_TRUE(fp.messages.shown.empty());
    EXPECT_EQ(g.stats.SessionsFirstShown, 6001);
    ASSERT_EQ(progress.work.size(), 1u);
    EXPECT_TRUE(progress.work[0].ended);
}

TEST_F(SessionsCommandsTest, TheScrollBarScalesTheSessionsOntoItsRange) {
    // The thumb runs from 1 to 30000 whatever the length of the log. Session 2 of 3 is half way,
    // at 15000, and the last of 30001 is at 30000. A log of one session has no span to divide and
    // stays at 1.
    const struct { int64_t first, count; int thumb; } cases[] = {{1, 1, 1}, {2, 3, 15000}, {30001, 30001, 30000}, {1, 5, 1}};
    for (const auto& c : cases) EXPECT_EQ(RawScrollThumb(c.first, c.count), c.thumb) << c.first << "/" << c.count;
    g.stats.SessionsFirstShown = 9;
    // Even with nothing to show, the first shown session is brought back from 9 to 1.
    EXPECT_EQ(ClampFirstShown(0), -1) << "an empty log leaves the bar";
    EXPECT_EQ(g.stats.SessionsFirstShown, 1);

    g.stats.SessionsLogCount = 40;
    g.stats.SessionsFirstShown = 10;
    // Only the difference between the old and new bar positions counts: 100 to 101 moves from
    // session 10 to 11.
    RawScrollChanged(100, 101);
    EXPECT_EQ(g.stats.SessionsFirstShown, 11);
    // Fifteen back from session 11 would be -4, so the position stops at 1.
    RawScrollChanged(100, 85);
    EXPECT_EQ(g.stats.SessionsFirstShown, 1) << "clamped";
    // Three moves of 15 from session 1 would reach 46, so the position stops at 40, the length of
    // the log.
    RawScrollChanged(0, 15);
    RawScrollChanged(15, 30);
    RawScrollChanged(30, 45);
    EXPECT_EQ(g.stats.SessionsFirstShown, 40);
    // Dragging uses the position itself: 15000 of 30000 in a log of 40 sessions is session 20.
    RawScrollDragged(15000);
    EXPECT_EQ(g.stats.SessionsFirstShown, 20);
    RawScrollDragged(1);
    EXPECT_EQ(g.stats.SessionsFirstShown, 1);
}

TEST_F(SessionsCommandsTest, DeleteSelectedTakesOneNumberOrARange) {
    // One number may stand in either field, with 0 meaning left blank. A range may be given in
    // either order, so 9 and 4 delete 4 to 9. A negative number, two blanks or an end past the log
    // refuse the whole request: 3 to 10 deletes nothing, not even the sessions that exist.
    const struct { Money a, b; std::vector<int64_t> left; bool refused; } cases[] = {
        {7, 0, {1, 2, 3, 4, 5, 6, 8, 9}, false},
        {0, 7, {1, 2, 3, 4, 5, 6, 8, 9}, false},
        {9, 4, {1, 2, 3}, false},
        {-2, 5, {1, 2, 3, 4, 5, 6, 7, 8, 9}, true},
        {0, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9}, true},
        {3, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9}, true},
    };
    for (const auto& c : cases) {
        std::vector<SessionRecord> nine;
        // The net equals the session's number, so the nets left over show which sessions were
        // deleted.
        for (int i = 1; i <= 9; ++i) nine.push_back(Session(i));
        ShowLog(nine);
        fp.messages.shown.clear();
        Answer(kAnswerOK, c.a, c.b);
        EXPECT_EQ(SessionsLogDeleteSelected(), !c.refused);
        EXPECT_EQ(Nets(log), c.left) << c.a.ToDouble() << " " << c.b.ToDouble();
        EXPECT_EQ(fp.messages.shown[0].title, "Delete Sessions");
        EXPECT_EQ(fp.messages.shown[0].style, 233);
        // The refusal follows the question as a second message, hence the last one shown is
        // compared.
        if (c.refused) { EXPECT_EQ(fp.messages.shown.back().text, "No sessions deleted.  Entry out of range."); }
    }
    // The numbers 1 and 1 would be valid, but Cancel overrides them. All nine sessions are there
    // because the last case was refused.
    Answer(kAnswerCancel, 1, 1);
    EXPECT_FALSE(SessionsLogDeleteSelected());
    EXPECT_EQ(Nets(log).size(), 9u);
}

TEST_F(SessionsCommandsTest, DeleteAllAsksOnlyWhenTheLogHoldsSessions) {
    ShowLog({Session(1), Session(2)});
    Answer(kAnswerNo);
    EXPECT_FALSE(SessionsLogDeleteAll());
    EXPECT_EQ(fp.messages.shown[0].text,
              "Are you sure you want to delete all of\rAnn's recorded sessions?\r\rThis includes all 2 sessions in "
              "the file\r\"ann.slg\"\rwhich is currently displayed.");
    EXPECT_EQ(Nets(log).size(), 2u);
    Answer(kAnswerYes);
    EXPECT_TRUE(SessionsLogDeleteAll());
    // A log without sessions is its header alone, 256 bytes.
    EXPECT_EQ(fs::file_size(log), 256u);
    fp.messages.shown.clear();
    // An empty log has nothing to lose, so the command succeeds without asking.
    EXPECT_TRUE(SessionsLogDeleteAll());
    EXPECT_TRUE(fp.messages.shown.empty());
    EXPECT_EQ(fs::file_size(log), 256u) << "a fresh header";
}

TEST_F(SessionsCommandsTest, NewOffersToRenameALogAtTheDefaultPath) {
    ShowLog({Session(1)});
    // Yes to the re-naming, then Cancel in the dialog: nothing changes.
    Answer(kAnswerYes);
    // No name is queued, so the dialog opened by the Yes is cancelled.
    EXPECT_FALSE(SessionsLogNew(1));
    EXPECT_EQ(fp.messages.shown[0].text,
              "Ann's log needs to be re-named \rif you want to save it.\r\rDo you want to re-name it now?");
    EXPECT_EQ(fp.messages.shown[0].style, 5134);
    EXPECT_TRUE(fs::exists(log));
    // Yes and a name: the log is kept there and the player starts afresh.
    Answer(kAnswerYes);
    dialog.typed = {"kept"};
    EXPECT_TRUE(SessionsLogNew(1));
    EXPECT_EQ(Nets(g.core.AppFolder + "kept.slg"), std::vector<int64_t>{1});
    // The player keeps the default path, not the new name, even though no file exists there for
    // the moment.
    EXPECT_EQ(g.players.SessionsLogPaths[2], log);
    EXPECT_FALSE(fs::exists(log));
    EXPECT_EQ(SessionsWindowCaption(), "Sessions Log (ann.slg)");

    // A log elsewhere: no question, the file at the default path goes.
    WriteLog(log, {Session(3)});
    g.players.SessionsLogPaths[2] = g.core.AppFolder + "kept.slg";
    fp.messages.shown.clear();
    EXPECT_TRUE(SessionsLogNew(1));
    EXPECT_TRUE(fp.messages.shown.empty());
    EXPECT_FALSE(fs::exists(log));
    EXPECT_TRUE(fs::exists(g.core.AppFolder + "kept.slg"));
}

TEST_F(SessionsCommandsTest, ASessionInProgressIsMentionedFirst) {
    ShowLog({});
    // The log itself is empty, so the question can only be due to the session in progress.
    Rolls(2, 3);
    Answer(kAnswerNo);
    EXPECT_FALSE(SessionsLogNewAll({2}));
    EXPECT_EQ(fp.messages.shown[0].title, "Session in progress will be added to new Sessions Logs");
    // Compares the first 85 characters, the length of this sentence, and leaves the rest of the
    // message open.
    EXPECT_EQ(fp.messages.shown[0].text.substr(0, 85),
              "There's currently a session in progress which will be added to your new Sessions Logs");
    Answer(kAnswerNo);
    EXPECT_FALSE(SessionsLogNew(0));
    EXPECT_EQ(fp.messages.shown[1].title, "Session in progress will be added to new Sessions Log");
}

TEST_F(SessionsCommandsTest, NewAllAsksForEachListedLogWithSessionsInOrder) {
    g.players.PlayerNames[5] = "Bo";
    g.players.PlayerNames[7] = "Cy";
    const std::string bo = g.core.AppFolder + "bo.slg", cy = g.core.AppFolder + "cy.slg";
    WriteLog(bo, {Session(4)});
    WriteLog(cy, {});
    g.players.SessionsLogPaths[5] = bo;
    g.players.SessionsLogPaths[7] = cy;
    // Ann in seat 2 becomes the shown player, which decides whose log gets a header at the end.
    ShowLog({Session(1)});
    Answer(kAnswerNo);           // Ann: not re-named
    Answer(kAnswerYes);          // Bo: saved as bo2.slg
    dialog.typed = {"bo2"};
    EXPECT_TRUE(SessionsLogNewAll({2, 5, 7}));
    ASSERT_EQ(fp.messages.shown.size(), 2u) << "Cy's log is empty";
    EXPECT_EQ(fp.messages.shown[1].text,
              "Bo's log needs to be re-named if you want to save it.\r\rDo you want to re-name it now?");
    // While Bo's dialog is up the current player is 5; afterwards it must be Ann's 2 again, or the
    // window would go on with the wrong log.
    EXPECT_EQ(dialog.shownSeat, std::vector<int>{5}) << "the dialog copies Bo's log";
    EXPECT_EQ(g.stats.SessionsLogPlayer, 2);
    EXPECT_EQ(Nets(g.core.AppFolder + "bo2.slg"), std::vector<int64_t>{4});
    // Bo's old file is simply gone: an empty log is written for the shown player alone.
    EXPECT_FALSE(fs::exists(bo));
    EXPECT_EQ(fs::file_size(log), 256u) << "the shown player's log gets an empty header";

    // Cancel stops, the players before stay done.
    WriteLog(log, {Session(1)});
    WriteLog(bo, {Session(4)});
    Answer(kAnswerNo);
    Answer(kAnswerCancel);
    EXPECT_FALSE(SessionsLogNewAll({2, 5}));
    // Ann's file was removed before Bo's question came up, and the stopped run does not write the
    // empty header that a finished one leaves.
    EXPECT_FALSE(fs::exists(log));
    EXPECT_TRUE(fs::exists(bo));
}

TEST_F(SessionsCommandsTest, TheOpenDialogTakesOnlyASessionsLog) {
    ShowLog({});
    const std::string other = g.core.AppFolder + "other.slg";
    WriteLog(other, {Session(2)});
    dialog.typed = {"other"};
    // The typed name has no extension, yet the path stored for the player ends in .slg.
    EXPECT_TRUE(SessionsLogOpen());
    EXPECT_STREQ(FileDialogCaption(dialog.asked[0].purpose), "Open Sessions Log");
    EXPECT_EQ(dialog.asked[0].filters, (std::vector<std::string>{"Sessions logs (*.slg)", "All files (*.*)"}));
    EXPECT_EQ(g.players.SessionsLogPaths[2], other);
    EXPECT_FALSE(SessionsLogOpen()) << "cancelled";
}

TEST_F(SessionsCommandsTest, NoPlayerActsOnNoFile) {
    // Seat 0 means that no player is chosen. The commands must return false before they ask
    // anything.
    g.stats.SessionsLogPlayer = 0;
    EXPECT_FALSE(SessionsLogNew(0));
    EXPECT_FALSE(SessionsLogNewAll({}));
    EXPECT_FALSE(SessionsLogOpen());
    EXPECT_FALSE(SessionsLogDeleteAll());
    EXPECT_FALSE(SessionsLogDeleteSelected());
    EXPECT_TRUE(fp.messages.shown.empty());
    EXPECT_EQ(SessionsWindowCaption(), "Sessions Log");
}

}  // namespace
