/*
 * Checks how seats at the table are taken, renamed, moved, reset and cashed out, and how names,
 * buy-ins and sessions log files are handled along the way. A test queues scripted answers in
 * fp.messages.answers, calls a seat function and then compares the global state g, the messages
 * shown and the events log lines with what is due. The answers are used in the order they were
 * queued, so a script has to follow the order of the questions. Because g and the recorders keep
 * what earlier steps left, the tests that loop over cases reset or clear what the next case would
 * otherwise inherit.
 */
#include <gtest/gtest.h>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/PlayerFixture.h"
#include "game/Seats.h"

namespace {

using SeatsTest = PlayerTest;

// Returns a reference into the bet table, so a test can put a bet up by assignment. That changes
// no bankroll, which is why expected bankrolls ignore such bets.
Money& Bet(int bet, int seat) { return g.bets.BetAmount[size_t(BS(bet, seat))]; }

TEST_F(SeatsTest, AddingSeatsTrimmedNameAndFirstShooter) {
    g.players.RecordEvents = kOn;
    // With no amount given the helper buys in for $500, as the bankroll checks below show. The
    // spaces around the name test the trimming.
    Seat(2, "  Ann  ");
    const auto& p = g.players;
    EXPECT_EQ(p.PlayerNames[2], "Ann");
    EXPECT_EQ(p.PlayerCount, 1);
    EXPECT_EQ(p.Shooter, 2);
    EXPECT_EQ(p.HandStarter, 2);
    EXPECT_EQ(p.Bankroll[2], Money(500));
    EXPECT_EQ(p.Bankroll[size_t(SpanSeat(2, 4))], Money(500));
    EXPECT_EQ(p.BeginningBankroll[size_t(SpanSeat(2, 4))], Money(500));
    // This array counts seats from 0, so seat 2 is at index 1, while PlayerNames and Bankroll are
    // indexed by the seat number itself. AllowNegBankroll below is also counted from 0.
    EXPECT_EQ(p.BankrollInitAmount[1], Money(500));
    EXPECT_EQ(p.SessionsLogPaths[2], "/nonexistent-rollwise/ann.slg");
    EXPECT_EQ(g.files.GameModified, kOn);
    ASSERT_EQ(fp.eventsLog.lines.size(), 1u);
    EXPECT_EQ(fp.eventsLog.lines[0], "    Ann joined the game at stick 3-left with $500");
    EXPECT_EQ(fp.messages.shown[0].text, "Would you like to add a player here?");
    EXPECT_EQ(fp.messages.shown[0].style, 0x2406);
    EXPECT_EQ(fp.messages.shown[1].text, "What's the new player's name?\r");
    EXPECT_EQ(fp.messages.shown[2].text, "How much would Ann like to buy-in for?\r");
    EXPECT_EQ(fp.messages.shown[2].style, 0xA00469);

    // Raw money counts ten-thousandths of a dollar: -25000 is $-2.5, as the log line shows.
    Seat(6, "Bob", Money::FromRaw(-25000));
    EXPECT_EQ(p.Shooter, 2) << "the dice stay with the first player";
    EXPECT_EQ(fp.eventsLog.lines[1], "    Bob joined the game at stick 2-right with $-2.5");
    EXPECT_EQ(p.AllowNegBankroll[5], kOn) << "a negative buy-in allows a negative bankroll";
}

TEST_F(SeatsTest, RefusedNamesAskAgain) {
    Seat(3, "Ann");
    // The double space inside the name survives trimming and comes back in the refusals. Its words
    // are still matched one by one and without regard to case, so "LEE" collides with it.
    Seat(6, "Jo  Lee");
    const struct { const char* typed; const char* refusal; } cases[] = {
        {"ann", "A player named Ann is already at the table.\r\rPlease enter a different name.\r\r"},
        {"   ", "A player named  is already at the table.\r\rPlease enter a different name.\r\r"},
        {"42", "Unfortunately, a player's name can't be all numeric because it would cause confusion in "
               "auto-betting.\r\r"},
        {"Ann Marie", "Unfortunately, \"Ann Marie\" contains the name of Ann, who is already at the table, and "
                      "therefore can't be used as a player's name.\r\r"},
        {"jo", "Unfortunately, \"jo\" is part of the name of Jo  Lee, who is already at the table, and therefore "
               "can't be used as a player's name.\r\r"},
        {"LEE", "Unfortunately, \"LEE\" is part of the name of Jo  Lee, who is already at the table, and therefore "
                "can't be used as a player's name.\r\r"},
        {"The", "Unfortunately, \"The\" is passed over in auto-betting and therefore can't be used as a player's "
                "name.\r\r"},
    };
    for (const auto& c : cases) {
        fp.messages.shown.clear();
        // Yes accepts the offer, the fourth field of the next answer is the typed name, and Cancel
        // ends the repeated question. That makes three messages, with the refusal placed in front
        // of the question in the last one.
        fp.messages.answers = {{kAnswerYes}, {kAnswerOK, {}, {}, c.typed}, {kAnswerCancel}};
        EXPECT_EQ(AddPlayer(5), 0);
        // An assertion rather than an expectation, because shown[2] below would be read out of
        // range if fewer messages had come up.
        ASSERT_EQ(fp.messages.shown.size(), 3u) << c.typed;
        EXPECT_EQ(fp.messages.shown[2].text, std::string(c.refusal) + "What's the new player's name?\r") << c.typed;
        EXPECT_EQ(fp.messages.shown[2].style, 0x249) << c.typed;
        EXPECT_TRUE(g.players.PlayerNames[5].empty());
        EXPECT_EQ(g.players.PlayerCount, 2);
    }
    // Every answer is tested again in full: a duplicate after a reserved word.
    fp.messages.shown.clear();
    // "A" is refused as a reserved word and "ANN" as a duplicate of Ann. The last message must
    // hold only the second refusal, so the text of the first may not be carried along.
    fp.messages.answers = {{kAnswerYes}, {kAnswerOK, {}, {}, "A"}, {kAnswerOK, {}, {}, "ANN"}, {kAnswerCancel}};
    EXPECT_EQ(AddPlayer(5), 0);
    ASSERT_EQ(fp.messages.shown.size(), 4u);
    EXPECT_EQ(fp.messages.shown[3].text, "A player named Ann is already at the table.\r\rPlease enter a different "
                                         "name.\r\rWhat's the new player's name?\r");
    // Names that share letters but not whole words may sit together.
    Seat(5, "Joann");
    EXPECT_EQ(g.players.PlayerNames[5], "Joann");
}

TEST_F(SeatsTest, BuyInLimits) {
    // A null refusal marks an amount that is accepted. Both limits are themselves allowed, and
    // FromRaw(100) is one cent, so the last two cases lie just one cent outside.
    const struct { Money typed; const char* refusal; } cases[] = {
        {Money(9999999), nullptr},
        {Money(-9999999), nullptr},
        {Money(), nullptr},
        {Money(9999999) + Money::FromRaw(100), "The maximum player bankroll is $9,999,999\r\r"},
        {Money(-9999999) - Money::FromRaw(100), "The minimum player bankroll is -$9,999,999\r\r"},
    };
    for (const auto& c : cases) {
        // Empties seat 1 again, since the accepted cases leave Ann sitting there.
        SetDefaultSettings();
        fp.messages.shown.clear();
        // The amount goes in the second field of an answer. The final Cancel is there for a
        // refused amount, which brings the buy-in question back; an accepted one returns -1 before
        // that.
        fp.messages.answers = {{kAnswerYes}, {kAnswerOK, {}, {}, "Ann"}, {kAnswerOK, c.typed}, {kAnswerCancel}};
        const int seated = AddPlayer(1);
        if (!c.refusal) {
            EXPECT_EQ(seated, -1);
            EXPECT_EQ(g.players.Bankroll[1], c.typed);
            continue;
        }
        EXPECT_EQ(seated, 0);
        EXPECT_EQ(fp.messages.shown.back().text, std::string(c.refusal) + "How much would Ann like to buy-in for?\r");
        EXPECT_TRUE(g.players.PlayerNames[1].empty());
    }
}

TEST_F(SeatsTest, GivingUpSeatsNobody) {
    // The scripts stop at successive stages: the offer, the name and the buy-in. Even with a valid
    // name already given, nothing may be written to the seat until the buy-in is accepted.
    const std::vector<std::deque<ScriptedAnswer>> scripts = {
        {{kAnswerNo}},
        {{kAnswerYes}, {kAnswerCancel}},
        {{kAnswerYes}, {kAnswerOK, {}, {}, ""}},
        {{kAnswerYes}, {kAnswerOK, {}, {}, "Ann"}, {kAnswerCancel}},
    };
    for (const auto& s : scripts) {
        fp.messages.answers = s;
        EXPECT_EQ(AddPlayer(4), 0);
        EXPECT_TRUE(g.players.PlayerNames[4].empty());
        EXPECT_EQ(g.players.PlayerCount, 0);
        // Seat 0 means that nobody has the dice. The first player seated would have become the
        // shooter, so a half-finished entry would show here.
        EXPECT_EQ(g.players.Shooter, 0);
    }
}

TEST_F(SeatsTest, CashOutNamesAbandonedBets) {
    // The totals are the sums of the bets set up below: 10 + 15 = 25 for the two Come bets, and 35
    // once the $10 Pass Line bet is added. A single bet is worded "an active", several are
    // counted.
    const struct { bool passLine; const char* tail; } cases[] = {
        {false, "Ann still has 2 active Come bets that can't be removed and will be abandoned.\r\r"
                "Total to be abandoned: $25"},
        {true, "Ann still has an active Pass Line bet and 2 active Come bets that can't be removed and will be "
               "abandoned.\r\rTotal to be abandoned: $35"},
    };
    for (const auto& c : cases) {
        SetDefaultSettings();
        Seat(1, "Ann");
        g.players.Bettor = 1;
        for (auto [bet, amount] : {std::pair{20, 10}, std::pair{23, 15}}) {
            Bet(bet, 1) = amount;
            // The amount is also entered as established, because the question is about bets that
            // can no longer be taken down.
            g.bets.EstablishedBets[size_t(BS(bet, 1))] = amount;
        }
        if (c.passLine) {
            g.dice.Point = 6;
            Bet(43, 1) = 10;
            g.bets.EstablishedBets[size_t(BS(43, 1))] = 10;
        }
        fp.messages.answers = {{kAnswerNo}};
        CashOutBettor();
        EXPECT_EQ(LastShown().text, std::string("Would you like to remove Ann?\r\r") + c.tail);
        EXPECT_EQ(LastShown().title, "Cash out?");
        EXPECT_EQ(g.players.PlayerNames[1], "Ann") << "No keeps the player";
    }
}

TEST_F(SeatsTest, CashOutLogsNetResult) {
    // The bankroll still includes the money on the table, so an abandoned bet is taken off it
    // before the result is worked out. With 975 and 25 abandoned, 950 is cashed out, and against
    // the 1000 buy-in that is a net loss of 50. An even result gets no net text at all.
    const struct { int bankroll; int abandoned; const char* line; } cases[] = {
        {950, 0, "    Ann cashed out with $950(net loss: $50)"},
        {975, 25, "    Ann cashed out with $950(net loss: $50 includes $25 abandoned)"},
        {1200, 0, "    Ann cashed out with $1200(net win: $200)"},
        {1000, 0, "    Ann cashed out with $1000"},
    };
    for (const auto& c : cases) {
        SetDefaultSettings();
        Seat(1, "Ann", 1000);
        g.players.RecordEvents = kOn;
        fp.eventsLog.lines.clear();
        g.players.Bettor = 1;
        g.players.Bankroll[1] = c.bankroll;
        if (c.abandoned) {
            Bet(19, 1) = c.abandoned;
            g.bets.EstablishedBets[size_t(BS(19, 1))] = c.abandoned;
        }
        fp.messages.answers = {{kAnswerYes}};
        CashOutBettor();
        ASSERT_FALSE(fp.eventsLog.lines.empty());
        EXPECT_EQ(fp.eventsLog.lines[0], c.line);
        EXPECT_TRUE(g.players.PlayerNames[1].empty());
        EXPECT_EQ(Bet(19, 1), Money()) << "the abandoned bet leaves with the seat";
        EXPECT_EQ(g.players.Shooter, 0);
        EXPECT_EQ(g.players.HandStarter, 0);
        EXPECT_EQ(g.players.PlayerCount, 0);
    }
}

TEST_F(SeatsTest, CashOutMovesBettorAndDice) {
    Seat(1, "Ann");
    Seat(2, "Bob");
    Seat(7, "Cy");
    g.players.Shooter = 2;
    g.players.Bettor = 2;
    // Bit n of the mask stands for seat n, so the value goes from 6 to 2 when seat 2 leaves.
    g.stats.HandsPlayerMask = (1 << 1) | (1 << 2);
    fp.messages.answers = {{kAnswerYes}};
    CashOutBettor();
    // Seats 1 and 7 are both still taken, and the bettor, like the dice, goes from 2 down to 1
    // rather than up to 7.
    EXPECT_EQ(g.players.Bettor, 1);
    EXPECT_EQ(g.players.Shooter, 1) << "the dice go on to the next seat";
    EXPECT_EQ(g.stats.HandsPlayerMask, 1 << 1);
    fp.messages.answers = {{kAnswerYes}};
    CashOutBettor();
    EXPECT_EQ(g.players.Bettor, 7);
    EXPECT_EQ(g.players.PlayerCount, 1);

    // With no bettor selected there is no one to ask about, so an instruction is shown in place of
    // the question.
    g.players.Bettor = 0;
    fp.messages.shown.clear();
    CashOutBettor();
    EXPECT_EQ(LastShown().text, "Please select a player to remove\rby clicking on the player's rail position.");
}

TEST_F(SeatsTest, MovingExchangesTheWholeRecord) {
    Seat(1, "Ann", 100);
    Seat(5, "Bob", 200);
    g.players.RecordEvents = kOn;
    fp.eventsLog.lines.clear();
    Bet(43, 1) = 10;
    Bet(150, 5) = 7;                                        // a checkstack
    // Names are stored in rows of nine, one column per seat, and the row is the bet number less
    // 100. Checkstack 150 of seat 5 is therefore at 5 + 9 * 50 = 455, and must turn up at 451 once
    // its owner sits in seat 1.
    g.players.CheckStackNames[size_t(5 + 9 * 50)] = "Rent";
    g.players.CheckStackSlots[2][5] = 150;
    g.stats.BetsWonStats[BetResultTable::Index(1, 2, 43, kStatHigh)] = 4;
    // The seat is the fastest-running part of this index too: 5 + 36 + 315 = 356 becomes 352 for
    // seat 1.
    g.dice.RollEventCounts[size_t(5 + 9 * 4 + 45 * 7)] = 12;
    g.autobet.ScriptLines[1] = {"bet 5 on passline"};
    g.autoplay.AutoPassDice[5] = kOn;
    g.stats.SummaryPlayerMask = 1 << 1;
    g.players.Shooter = 1;

    // The target seat is occupied, so the two players change places. The values above are spread
    // over both seats and several tables, so that a table left out of the exchange shows up below.
    EXPECT_EQ(MovePlayerToStick(1, 5), -1);
    // A reference, so the checks after the second move read the new state.
    const auto& p = g.players;
    EXPECT_EQ(p.PlayerNames[5], "Ann");
    EXPECT_EQ(p.PlayerNames[1], "Bob");
    EXPECT_EQ(p.Bankroll[5], Money(100));
    EXPECT_EQ(p.Bankroll[size_t(SpanSeat(1, 4))], Money(200));
    EXPECT_EQ(Bet(43, 5), Money(10));
    EXPECT_EQ(Bet(150, 1), Money(7));
    EXPECT_EQ(p.CheckStackNames[size_t(1 + 9 * 50)], "Rent");
    EXPECT_EQ(p.CheckStackSlots[2][1], 150);
    // Ann's slot was never changed, so her default of 102 (100 plus the slot number) arrives with
    // her.
    EXPECT_EQ(p.CheckStackSlots[2][5], 102);
    EXPECT_EQ(g.stats.BetsWonStats[BetResultTable::Index(5, 2, 43, kStatHigh)], Money(4));
    EXPECT_EQ(g.dice.RollEventCounts[size_t(1 + 9 * 4 + 45 * 7)], 12);
    EXPECT_EQ(g.autobet.ScriptLines[5], std::vector<std::string>{"bet 5 on passline"});
    EXPECT_EQ(g.autoplay.AutoPassDice[1], kOn);
    EXPECT_EQ(g.stats.SummaryPlayerMask, 1 << 5);
    EXPECT_EQ(p.Shooter, 5);
    EXPECT_EQ(p.Bettor, 5);
    // Only the player who was asked to move is logged; Bob's change of seat adds no line.
    EXPECT_EQ(fp.eventsLog.lines, std::vector<std::string>{"    Ann moved to stick 1-right"});

    // Seat 8 is empty, so this time the exchange leaves seat 5 without name or script.
    MovePlayerToStick(5, 8);
    EXPECT_TRUE(p.PlayerNames[5].empty());
    EXPECT_EQ(p.PlayerNames[8], "Ann");
    EXPECT_EQ(p.Bankroll[8], Money(100));
    EXPECT_TRUE(g.autobet.ScriptLines[5].empty());
    EXPECT_EQ(fp.eventsLog.lines.back(), "    Ann moved to stick 4-right");
}

TEST_F(SeatsTest, Renaming) {
    Seat(1, "Ann");
    Seat(2, "Bob");
    g.players.Bettor = 1;
    g.players.RecordEvents = kOn;
    fp.eventsLog.lines.clear();
    fp.messages.shown.clear();
    // " bob " is trimmed and refused as Bob's name in another case. " ANN " passes, because a
    // player's own present name does not count as a duplicate.
    fp.messages.answers = {{kAnswerOK, {}, {}, " bob "}, {kAnswerOK, {}, {}, " ANN "}};
    RenameBettor();
    ASSERT_EQ(fp.messages.shown.size(), 2u) << "a change of case asks nothing about the sessions log";
    EXPECT_EQ(fp.messages.shown[0].text, "Enter a new name for Ann\r");
    EXPECT_EQ(fp.messages.shown[1].text,
              "A player named Bob is already at the table.\r\rPlease enter a different name.\r\r"
              "Enter a new name for Ann\r");
    EXPECT_EQ(g.players.PlayerNames[1], "ANN");
    EXPECT_EQ(fp.eventsLog.lines, std::vector<std::string>{"    Ann's name changed to ANN"});

    fp.messages.shown.clear();
    // A really different name brings up a second question, about the log file. No keeps the old
    // path although the name has changed.
    fp.messages.answers = {{kAnswerOK, {}, {}, "Cy"}, {kAnswerNo}};
    RenameBettor();
    EXPECT_EQ(g.players.PlayerNames[1], "Cy");
    EXPECT_EQ(fp.messages.shown[1].text,
              "Would you also like to change Cy's sessions log filename?\r\rCurrently:\r\r/nonexistent-rollwise/ann.slg");
    EXPECT_EQ(g.players.SessionsLogPaths[1], "/nonexistent-rollwise/ann.slg");
}

// With all eight seats named there is no empty name left for a blank one to match, so blank input
// has to be refused on its own account.
TEST_F(SeatsTest, BlankRenameRefusedWithEverySeatTaken) {
    // The list starts with "J" because "A" is itself refused as a player's name.
    const char* names[] = {"J", "B", "C", "D", "E", "F", "G", "H"};
    for (int s = 1; s <= 8; ++s) Seat(s, names[s - 1]);
    g.players.Bettor = 3;
    fp.messages.answers = {{kAnswerOK, {}, {}, "   "}, {kAnswerCancel}};
    RenameBettor();
    EXPECT_EQ(g.players.PlayerNames[3], "C");
    // This is the style of a question repeated after a refusal, so it tells a refusal from a first
    // asking.
    EXPECT_EQ(fp.messages.shown.back().style, 0x249);
}

TEST_F(SeatsTest, ResetGivesNewPlayerValues) {
    // Column 0 holds the table default. It is set to differ from seat 4's own value, so that the
    // copy made by the reset can be seen.
    g.bets.WorkOnComeOut[size_t(BS(31, 0))] = 0;
    g.bets.WorkOnComeOut[size_t(BS(31, 4))] = 1;
    g.autobet.AllowReset[4] = 0;
    g.autoplay.HandleLosingBets[4] = 3;
    g.players.CheckStackSlots[1][4] = 177;
    Bet(0, 4) = 3;
    Bet(120, 4) = 9;
    g.players.SessionsLogPaths[4] = "x.slg";
    // History is kept in rows of nine as well: point 100 of seat 4 is at 904.
    g.stats.BankrollHistory[size_t(100 * 9 + 4)] = 55;
    ResetPlayerSeat(4);
    EXPECT_EQ(g.bets.WorkOnComeOut[size_t(BS(31, 4))], 0) << "copied from the table default";
    EXPECT_EQ(g.bets.BetWorkingState[size_t(BS(31, 4))], 0) << "on the come-out the default applies";
    EXPECT_EQ(g.bets.LoggedWorkingState[size_t(BS(31, 4))], 0);
    g.dice.Point = 5;
    ResetPlayerSeat(4);
    EXPECT_EQ(g.bets.BetWorkingState[size_t(BS(31, 4))], 1) << "with a point on every bet works";
    EXPECT_EQ(g.bets.LoggedWorkingState[size_t(BS(31, 4))], 1);
    EXPECT_EQ(g.autobet.AllowReset[4], -1);
    EXPECT_EQ(g.autoplay.HandleLosingBets[4], 1);
    EXPECT_EQ(g.autoplay.PlaceBias[4], 1);
    EXPECT_EQ(g.autoplay.AutoAdjustBetAmounts[4], 2);
    EXPECT_EQ(g.players.CheckStackSlots[1][4], 101);
    EXPECT_EQ(Bet(0, 4), Money(3)) << "bet 0 is outside the reset";
    EXPECT_EQ(Bet(120, 4), Money());
    EXPECT_TRUE(g.players.SessionsLogPaths[4].empty());
    EXPECT_EQ(g.stats.BankrollHistory[size_t(100 * 9 + 4)], Money());
}

TEST_F(SeatsTest, BeginningBankrollAfterRolls) {
    auto& p = g.players;
    const size_t all = size_t(SpanSeat(3, 4));
    SetBeginningBankroll(3, 300);
    // Stands for rolls already made. From here on a new amount no longer replaces the span 4
    // beginning of 300, but only widens its high and low: 500 raises the high, -100 lowers the
    // low.
    g.dice.RollEventCounts[36] = 5;
    SetBeginningBankroll(3, 500);
    EXPECT_EQ(p.BeginningBankroll[all], Money(300));
    EXPECT_EQ(p.BankrollHigh[all], Money(500));
    EXPECT_EQ(p.BankrollLow[all], Money(300));
    SetBeginningBankroll(3, -100);
    EXPECT_EQ(p.BankrollLow[all], Money(-100));
    EXPECT_EQ(p.AllowNegBankroll[2], kOn);
    // Span 2 does take the latest amount as its beginning, unlike span 4 above.
    EXPECT_EQ(p.BeginningBankroll[size_t(SpanSeat(3, 2))], Money(-100));
}

TEST(SeatNames, SticksAndLogFileNames) {
    // Seats 1 to 4 count down on the left (5 less the seat) and 5 to 8 count up on the right (the
    // seat less 4).
    const struct { int seat; const char* stick; } sticks[] = {{1, "4-left"}, {4, "1-left"}, {5, "1-right"}, {8, "4-right"}};
    for (const auto& c : sticks) EXPECT_EQ(StickName(c.seat), c.stick);
    SetDefaultSettings();
    g.core.AppFolder = "/games/";
    // The name is put in lower case, and the slash, the backslash and the control character each
    // become an underscore, since the name has to serve as a file name.
    EXPECT_EQ(DefaultSessionsLogPath("Ann/Bo\\b\x01"), "/games/ann_bo_b_.slg");
}

}  // namespace

#include <filesystem>
#include <fstream>

#include "support/TempAppFolder.h"

namespace {

TEST_F(SeatsTest, RenamingTheSessionsLogFile) {
    // Must come before the player is seated, because the log path is built from the application
    // folder at that moment.
    TempAppFolder folder("sessionslog");
    Seat(1, "Ann");
    const std::string old = g.players.SessionsLogPaths[1];
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // file is renamed.
    std::ofstream(old) << "sessions";
    // The same file spelled another way. Comparing the paths as plain text would take it for a
    // different target.
    const std::string same = g.core.AppFolder + "./ann.slg";
    EXPECT_TRUE(RenameSessionsLog(1, same));
    EXPECT_TRUE(std::filesystem::exists(old)) << "choosing its own file leaves the log alone";
    const std::string renamed = g.core.AppFolder + "night.slg";
    EXPECT_TRUE(RenameSessionsLog(1, renamed));
    EXPECT_FALSE(std::filesystem::exists(old));
    EXPECT_EQ(g.players.SessionsLogPaths[1], renamed);
    std::ifstream in(renamed);
    std::string content;
    in >> content;
    EXPECT_EQ(content, "sessions");

    g.players.Bettor = 1;
    // The path the file chooser will hand back once the log question is answered with Yes. The
    // file, now night.slg, must then follow to it.
    windows.chosenLogFile = g.core.AppFolder + "other.slg";
    fp.messages.answers = {{kAnswerOK, {}, {}, "Bea"}, {kAnswerYes}};
    RenameBettor();
    EXPECT_EQ(g.players.SessionsLogPaths[1], windows.chosenLogFile);
    EXPECT_TRUE(std::filesystem::exists(windows.chosenLogFile));
}

}  // namespace
