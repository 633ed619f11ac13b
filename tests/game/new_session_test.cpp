/*
 * Drives NewSession through its four arguments: whether statistics, check stacks and sessions log
 * paths are preserved (-1 for yes, 0 for no), and a mode for the dice roll file. The tests seat
 * players, set the global state g directly, make the call and then read g, the fake ports or files
 * on disk. A temporary app folder is used because the call writes and deletes real files.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/EventsLogFile.h"
#include "game/NewSession.h"
#include "game/PlayerFixture.h"
#include "support/TempAppFolder.h"

namespace {

namespace fs = std::filesystem;

class NewSessionTest : public PlayerTest {
protected:
    std::unique_ptr<TempAppFolder> folder;
    fs::path dir;
    void SetUp() override {
        PlayerTest::SetUp();
        folder = std::make_unique<TempAppFolder>("newsession");
        dir = folder->dir;
    }
    void TearDown() override {
        folder.reset();
        PlayerTest::TearDown();
    }
    static void Touch(const std::string& path) { std::ofstream(path) << "x"; }
};

Money& Bet(int bet, int seat) { return g.bets.BetAmount[size_t(BS(bet, seat))]; }

TEST_F(NewSessionTest, PreservedStatisticsMoveToTheLastSession) {
    Seat(1, "Ann", 100);
    auto& d = g.dice;
    // The index is seat + 9 * span + 45 * event, with seat 0 for the whole table and five spans
    // per event. Span 2 is the current session (18) and span 3 the last one (27), so this 6 must
    // turn up at 1 + 27 + 315 = 343.
    d.RollEventCounts[size_t(1 + 18 + 45 * 7)] = 6;   // seat 1, current session, event 7
    // Entry 18 is the table's own roll count of the session. Without it the session would count as
    // one without rolls and nothing would move.
    d.RollEventCounts[18] = 10;
    d.HandCount[size_t(SpanSeat(1, 2))] = 3;
    g.stats.BetsWonStats[BetResultTable::Index(1, 2, 43, kStatTotal)] = 40;
    g.players.Bankroll[size_t(SpanSeat(1, 2))] = 250;
    NewSession(-1, 0, -1, 0);
    EXPECT_EQ(d.RollEventCounts[size_t(1 + 27 + 45 * 7)], 6);
    EXPECT_EQ(d.RollEventCounts[size_t(1 + 18 + 45 * 7)], 0);
    EXPECT_EQ(d.HandCount[size_t(SpanSeat(1, 3))], 3);
    EXPECT_EQ(g.stats.BetsWonStats[BetResultTable::Index(1, 3, 43, kStatTotal)], Money(40));
    EXPECT_EQ(g.stats.BetsWonStats[BetResultTable::Index(1, 2, 43, kStatTotal)], Money());
    EXPECT_EQ(g.players.Bankroll[size_t(SpanSeat(1, 3))], Money(250));

    // A session without a roll leaves the last session as it was.
    d.HandCount[size_t(SpanSeat(1, 2))] = 9;
    // The first call cleared entry 18 and only the hand count was set since, so the 9 is not moved
    // and the 3 stays.
    NewSession(-1, 0, -1, 0);
    EXPECT_EQ(d.HandCount[size_t(SpanSeat(1, 3))], 3);

    NewSession(0, 0, -1, 0);
    EXPECT_EQ(d.HandCount[size_t(SpanSeat(1, 3))], 0) << "not preserved: every span is wiped";
    EXPECT_EQ(d.RollEventCounts[size_t(1 + 27 + 45 * 7)], 0);
}

TEST_F(NewSessionTest, BetsClearedCheckstacksKeptOrCleared) {
    for (bool keep : {true, false}) {
        SetDefaultSettings();
        // Loading the defaults on each pass resets the settings, so the folder is set once more to
        // keep the call's files in the temporary one.
        g.core.AppFolder = dir.string() + "/";
        Seat(2, "Ann");
        Bet(43, 2) = 10;
        Bet(20, 2) = 5;
        g.bets.TotalBetsUp[2] = 15;
        // Slot 105 is a check stack held in the same array as the bets. It is not part of the
        // total of 15 above, and it follows the second argument, while bets 43 and 20 are cleared
        // either way.
        Bet(105, 2) = 30;
        g.players.CheckStackNames[size_t(2 + 9 * 5)] = "Savings";
        g.dice.Point = 9;
        g.config.ReturnAbandonedBets = kOn;
        NewSession(-1, keep ? -1 : 0, -1, 0);
        EXPECT_EQ(Bet(43, 2), Money());
        EXPECT_EQ(Bet(20, 2), Money());
        EXPECT_EQ(g.bets.TotalBetsUp[2], Money());
        EXPECT_EQ(Bet(105, 2), keep ? Money(30) : Money());
        EXPECT_EQ(g.players.CheckStackNames[size_t(2 + 9 * 5)], keep ? "Savings" : "");
        EXPECT_EQ(g.dice.Point, 0);
        EXPECT_EQ(g.players.HandStarter, g.players.Shooter);
    }
}

TEST_F(NewSessionTest, BeginningBankrolls) {
    Seat(1, "Ann", 100);
    Seat(2, "Bob", 200);
    Seat(3, "Cy", 300);
    auto& p = g.players;
    p.Bankroll[2] = 450;                  // Bob carries his bankroll forward
    // These settings are indexed by seat - 1, while Bankroll is indexed by seat, so entry 1 is
    // Bob's and entry 2 is Cy's. Type 2 keeps the current 450 and type 1 asks. Ann, whose type is
    // not set here, gets the amount stored for her, 1000.
    p.BankrollInitType[1] = 2;
    p.BankrollInitType[2] = 1;            // Cy is asked
    p.BankrollInitAmount[0] = 1000;
    fp.messages.shown.clear();
    fp.messages.answers = {{kAnswerOK, Money(750)}};
    NewSession(0, 0, -1, 0);
    EXPECT_EQ(p.Bankroll[1], Money(1000));
    EXPECT_EQ(p.Bankroll[2], Money(450)) << "carried forward also when the statistics are wiped";
    EXPECT_EQ(p.Bankroll[3], Money(750));
    EXPECT_EQ(p.BankrollInitAmount[2], Money(750)) << "the answer becomes the seat's default";
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].text, "Enter Cy's beginning bankroll:");
    EXPECT_EQ(fp.messages.shown[0].title, "Beginning Bankroll");
    EXPECT_EQ(fp.messages.shown[0].style, 0x61);
    EXPECT_EQ(g.stats.BankrollHistory[1], Money(1));
    EXPECT_EQ(g.stats.GraphPoints, 0);
}

// A typed beginning bankroll beyond the limits either way is asked for
// again with the note of the limit it broke, as a buy-in is.
TEST_F(NewSessionTest, ATypedBeginningBankrollBeyondTheLimitsIsAskedAgain) {
    Seat(3, "Cy", 300);
    g.players.BankrollInitType[2] = 1;
    fp.messages.shown.clear();
    // Both refused amounts are one dollar past the limit and use up one prompt each; the third,
    // exactly 9,999,999, is accepted. Three prompts therefore appear, and only the repeated ones
    // carry a note.
    fp.messages.answers = {{kAnswerOK, Money(10000000)}, {kAnswerOK, Money(-10000000)}, {kAnswerOK, Money(9999999)}};
    NewSession(0, 0, -1, 0);
    ASSERT_EQ(fp.messages.shown.size(), 3u);
    EXPECT_EQ(fp.messages.shown[1].text, "The maximum player bankroll is $9,999,999\r\rEnter Cy's beginning bankroll:");
    EXPECT_EQ(fp.messages.shown[2].text, "The minimum player bankroll is -$9,999,999\r\rEnter Cy's beginning bankroll:");
    EXPECT_EQ(g.players.Bankroll[3], Money(9999999));
    EXPECT_EQ(g.players.BankrollInitAmount[2], Money(9999999));
}

TEST_F(NewSessionTest, SessionsLogsBackToTheDefault) {
    Seat(4, "Ann");
    const std::string defaultLog = g.core.AppFolder + "ann.slg";
    const std::string otherLog = g.core.AppFolder + "mine.slg";
    Touch(defaultLog);
    Touch(otherLog);
    g.players.SessionsLogPaths[4] = otherLog;
    NewSession(-1, 0, -1, 0);
    EXPECT_EQ(g.players.SessionsLogPaths[4], otherLog) << "preserved";
    // A 0 as third argument sends seat 4 back to the default path, the name in lower case with
    // .slg, and deletes the file there. No roll was counted, so no session record creates it
    // again.
    NewSession(-1, 0, 0, 0);
    EXPECT_EQ(g.players.SessionsLogPaths[4], defaultLog);
    EXPECT_FALSE(fs::exists(defaultLog));
    EXPECT_TRUE(fs::exists(otherLog)) << "only the file at the default path is deleted";
}

TEST_F(NewSessionTest, DiceRollFileModes) {
    auto& rf = g.rollfiles;
    // Mode 1 moves the recorder from state 1 to 2, keeps the path and restarts the numbering, so
    // 40 becomes 1. Mode 2 leaves state and path alone. Modes 0 and 3 end in state 0 with an empty
    // path.
    const struct { int mode; int recorderBefore; int recorderAfter; bool pathKept; } cases[] = {
        {1, 1, 2, true}, {2, 1, 1, true}, {0, 2, 0, false}, {3, 2, 0, false},
    };
    for (const auto& c : cases) {
        rf.DiceRollFilePath = "rolls.rol";
        rf.RecorderState = c.recorderBefore;
        rf.NextRollNumber = 40;
        NewSession(-1, 0, -1, c.mode);
        EXPECT_EQ(rf.RecorderState, c.recorderAfter) << c.mode;
        EXPECT_EQ(rf.DiceRollFilePath.empty(), !c.pathKept) << c.mode;
        if (c.mode == 1) { EXPECT_EQ(rf.NextRollNumber, 1); }
    }
}

TEST_F(NewSessionTest, EventsLogHeader) {
    Seat(2, "Ann", 500);
    Seat(6, "Bob", 20);
    g.autobet.ScriptActive[6] = kOn;
    auto& p = g.players;
    p.RecordEvents = kOn;
    const struct { bool logExists; bool shooterChanges; } cases[] = {{false, true}, {true, false}};
    for (const auto& c : cases) {
        fs::remove(p.EventsLogPath);
        if (c.logExists) Touch(p.EventsLogPath);
        p.RecordShooterChanges = ToFlag(c.shooterChanges);
        fp.eventsLog.lines.clear();
        NewSession(-1, -1, -1, 0);
        auto& lines = fp.eventsLog.lines;
        size_t i = 0;
        // The separator appears only when a log was there already, and i moves past it only then,
        // so the next check reads the start line in both cases. Of that line only the beginning is
        // compared.
        if (c.logExists) { EXPECT_EQ(lines[i++], "============================================"); }
        EXPECT_EQ(lines[i++].rfind(" New session started ", 0), 0u);
        std::vector<std::string> rest(lines.begin() + long(i), lines.end());
        std::vector<std::string> expected = {"    Players:", "      Ann at stick 3-left with $500",
                                             "      Bob at stick 2-right with $20", "    AutoBets:",
                                             "      Bob activated untitled auto-bets"};
        if (c.shooterChanges) expected.push_back("----New shooter (Ann) coming out----------");
        EXPECT_EQ(rest, expected);
    }
}

TEST_F(NewSessionTest, DialogWithoutScriptsClearsThem) {
    Seat(1, "Ann");
    g.autobet.ScriptLines[1] = {"bet 5 on passline"};
    g.autobet.ScriptActive = {-1, -1};
    NewSessionChoices c;
    c.preserveAutoBets = false;
    StartNewSessionFromDialog(c);
    EXPECT_TRUE(g.autobet.ScriptLines[1].empty());
    EXPECT_EQ(g.autobet.ScriptActive[0], 0);
    EXPECT_EQ(g.autobet.ScriptActive[1], 0);
}

}  // namespace

namespace {

TEST_F(NewSessionTest, ContractBetsLoseUnlessReturned) {
    for (bool returned : {false, true}) {
        SetDefaultSettings();
        g.core.AppFolder = dir.string() + "/";
        Seat(1, "Ann", 500);
        // Without carrying forward, the bankroll would be set to its beginning amount and hide the
        // result. The bets are written straight into the arrays and not deducted, so returned bets
        // leave 500 and lost ones give 500 - 20 = 480.
        g.players.BankrollInitType[0] = 2;   // carry the bankroll forward
        g.dice.Point = 6;
        for (int bet : {43, 20}) {
            g.bets.BetAmount[size_t(BS(bet, 1))] = 10;
            g.bets.EstablishedBets[size_t(BS(bet, 1))] = 10;
            g.bets.BetWorkingState[size_t(BS(bet, 1))] = 1;
        }
        g.bets.TotalBetsUp[1] = 20;
        g.config.ReturnAbandonedBets = ToFlag(returned);
        NewSession(-1, 0, -1, 0);
        EXPECT_EQ(g.players.Bankroll[1], returned ? Money(500) : Money(480)) << returned;
        EXPECT_EQ(g.bets.BetAmount[size_t(BS(43, 1))], Money());
    }
}

}  // namespace

namespace {

// The log goes when the program knows it as its own: the default log, or
// one the user chose, as the program last left it; a chosen log that
// another program changed since stays.
TEST_F(NewSessionTest, ClearingTheLogDeletesOnlyALogTheProgramKnows) {
    g.players.ClearLogOnNewSession = kOn;
    const std::string chosen = g.core.AppFolder + "my log.txt";
    const struct { const char* what; std::function<void()> make; bool deleted; } cases[] = {
        {"the default log", [] { std::ofstream(g.players.EventsLogPath, std::ios::binary) << "    line\r\n"; }, true},
        {"a text chosen as the log", [&] {
             std::ofstream(chosen, std::ios::binary) << "my own text";
             ChooseEventsLog(chosen);
         }, true},
        {"a chosen log another program rewrote since", [&] {
             std::ofstream(chosen, std::ios::binary) << "my own text";
             ChooseEventsLog(chosen);
             // Renaming a second file over the chosen one keeps the path but puts other content
             // there, which NewSession has to notice.
             std::ofstream(chosen + ".new", std::ios::binary) << "rewritten";
             fs::rename(chosen + ".new", chosen);
         }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g.players.EventsLogPath = g.core.AppFolder + "Events Log.txt";
        c.make();
        Touch(g.core.AppFolder + "Events Log.ref");
        g.players.EventsLogTopLine = 40;
        NewSession(-1, 0, -1, 0);
        EXPECT_EQ(!fs::exists(g.players.EventsLogPath), c.deleted);
        EXPECT_FALSE(fs::exists(g.core.AppFolder + "Events Log.ref"));
        EXPECT_EQ(g.players.EventsLogTopLine, 1);
    }
}

}  // namespace

namespace {

// A seated player's finished session reaches the log before the statistics
// are reset, at a new session and when the player cashes out.
TEST_F(NewSessionTest, FinishedSessionsGoToThePlayersLogs) {
    Seat(1, "Ann", 100);
    Seat(3, "Bo", 100);
    g.dice.RollEventCounts[18] = 4;
    g.dice.RollCount[size_t(SpanSeat(1, 2))] = 4;
    NewSession(-1, 0, -1, 0);
    // Copies, because both paths are still used after Bo has cashed out. The files are 512 bytes
    // after the first finished session and grow by 256 with the next, so the first record starts
    // at byte 256.
    const std::string ann = g.players.SessionsLogPaths[1], bo = g.players.SessionsLogPaths[3];
    EXPECT_EQ(fs::file_size(ann), 512u);
    EXPECT_EQ(fs::file_size(bo), 512u);
    std::ifstream in(ann, std::ios::binary);
    char record[512];
    in.read(record, sizeof record);
    int64_t rolls;
    // The roll count is the first field of the record, a 64-bit integer scaled by 10,000, so 4
    // rolls read as 40000. memcpy takes it out of the char buffer whatever its alignment.
    std::memcpy(&rolls, record + 256, 8);
    EXPECT_EQ(rolls, 4 * 10000);

    g.dice.RollEventCounts[18] = 2;
    g.players.Bettor = 3;
    fp.messages.answers.push_back({kAnswerYes});
    // Bo's cash-out writes his record at once, while Ann's waits for the next NewSession. The last
    // call adds nothing for her because no roll followed.
    CashOutBettor();
    EXPECT_EQ(fs::file_size(bo), 768u);
    NewSession(-1, 0, -1, 0);
    EXPECT_EQ(fs::file_size(ann), 768u);
    NewSession(-1, 0, -1, 0);
    EXPECT_EQ(fs::file_size(ann), 768u) << "no roll in the session";
}

}  // namespace
