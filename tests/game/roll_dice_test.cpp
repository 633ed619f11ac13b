/*
 * Drives RollDice end to end: the checks that may refuse a roll, the source of the dice (roll pad,
 * roll file or generator), the decisions on bets, and then the shooter, log, graph and bankroll
 * marks. The program state sits in the global g, which SetUp resets; tests write bets, names and
 * counters straight into it, roll, and compare g and what FakePorts captured. A stub decision port
 * records outcomes instead of settling bets, and a test that needs real payouts or table rules
 * takes it out with SetDecisionPort(nullptr). Tests that loop over cases call SetDefaultSettings
 * again where state from one case would spoil the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "autobet/AutoBetScripts.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/Atm.h"
#include "game/BetGate.h"
#include "game/Decisions.h"
#include "core/RollCode.h"
#include "game/RollDice.h"
#include "game/RollStats.h"
#include "game/Seats.h"
#include "rollfiles/DiceRollFile.h"
#include "stats/BankrollHistory.h"
#include "support/FakePorts.h"
#include "support/FileSizeLimit.h"
#include "support/ReadOnlyFile.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Stands in for the bet resolver: it notes the decisions for position 1 and leaves the bets on the
// table, so one bet can be decided again on a later roll without being placed anew.
struct RecordingDecisions final : BetDecisionPort {
    std::vector<std::pair<int, int>> calls;  // (bet, outcome) for position 1
    // Makes Resolve throw for whichever position comes first, because the test on this flag
    // precedes the filter on position 1.
    bool fail = false;
    Money bankrollChange;                    // added to seat 1 on each of its decisions
    void Resolve(int position, int outcome, int bet) override {
        if (fail) throw std::runtime_error("Overflow");
        if (position != 1) return;
        calls.emplace_back(bet, outcome);
        g.players.Bankroll[1] += bankrollChange;
    }
    void Move(int, int, int) override {}
    // Gives the first outcome noted for the bet since calls was last cleared. 0 stands for a bet
    // that was not decided, so a test should look for a nonzero outcome.
    int OutcomeOf(int bet) const {
        for (auto [b, o] : calls)
            if (b == bet) return o;
        return 0;
    }
};

// Each test gets a folder of its own name for roll files and the recording decision port in place
// of the usual one. The previous port is kept and put back, since rec dies with the fixture while
// the port setting outlives it.
class RollDiceTest : public ::testing::Test {
protected:
    FakePorts fp;
    RecordingDecisions rec;
    BetDecisionPort* saved = nullptr;
    fs::path dir;
    void SetUp() override {
        SetDefaultSettings();
        saved = SetDecisionPort(&rec);
        dir = fs::temp_directory_path() / ("rollwise_roll_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override {
        // Closing comes before remove_all, because Windows does not delete a file that is still
        // open.
        CloseDiceRollFile();
        SetDecisionPort(saved);
        fs::remove_all(dir);
    }
    // Seats a player without going through the program's own entry steps. BankrollLastLogged
    // starts equal to Bankroll, so the starting money is not logged as a gain on the first roll.
    // The first player seated takes the dice and starts the hand; later ones find Shooter set and
    // leave it. PlayerCount rises on every call, so seating again in a loop needs
    // SetDefaultSettings first.
    void Seat(int seat, const char* name, Money bankroll = 500) {
        g.players.PlayerNames[size_t(seat)] = name;
        g.players.Bankroll[size_t(seat)] = g.players.BankrollLastLogged[size_t(seat)] = bankroll;
        ++g.players.PlayerCount;
        if (!g.players.Shooter) g.players.Shooter = g.players.HandStarter = seat;
    }
    // A reference into the bet table: assigning through it puts a bet up with no limit checks, and
    // neither the bankroll nor TotalBetsUp follows.
    Money& Bet(int bet, int seat = 1) { return g.bets.BetAmount[size_t(BS(bet, seat))]; }
    // Rolls chosen dice the way the roll pad does. The pick is left pending for RollDice to use
    // up, and a refused roll leaves it pending. Earlier decisions are cleared first, so rec.calls
    // holds this roll's alone.
    void RollPad(int die1, int die2) {
        g.dice.PadRollPending = kOn;
        g.dice.PadDie1 = die1;
        g.dice.PadDie2 = die2;
        rec.calls.clear();
        RollDice();
    }
    // Binary mode keeps a roll code that equals a line-feed byte from being expanded on Windows.
    // The stream closes on return, so the bytes are on file before a test opens it for playback.
    void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
        std::ofstream out(path, std::ios::binary);
        for (uint8_t b : bytes) out.put(char(b));
    }
    std::vector<uint8_t> ReadFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

// The needed column is the table's rule: 0 asks for nothing, 1 for a line bet by the shooter, 2
// for a bet of any kind. Bet 103 does not count even under rule 2, while the hop bet 83 does. The
// wording offers passing the dice only where the rule lets the shooter do so: under rule 1 that
// takes a second player, and with a point on, Don't Pass is no longer offered.
TEST_F(RollDiceTest, RefusalsBeforeTheRoll) {
    const std::string note = "Note: This requirement can be changed on the 'Bets tab' of the configuration screen.";
    const struct {
        const char* what;
        int needed;
        int players;      // seats 1.. filled with Ann, Bob
        int point;
        int bet;          // seat 1's only bet, 0 none
        const char* title;
        std::string text;  // "" when the roll goes ahead
        const char* hyperReason;
    } cases[] = {
        {"no players", 1, 0, 0, 0, "Bet Required",
         "No players are available to bet.\r\rPlease enter a player or change the requirement to make a bet on the 'Bets tab' of the configuration screen.",
         "No players are available to bet."},
        {"place bet alone", 1, 1, 0, 31, "Line Bet Required",
         "A line bet is required to shoot.\r\rAnn must make a Pass Line bet or a Don't Pass bet.\r\r" + note, "Shooter has no line bet."},
        {"two players, point on", 1, 2, 6, 0, "Line Bet Required",
         "A line bet is required to shoot.\r\rAnn must make a Pass Line bet or pass the dice.\r\r" + note, "Shooter has no line bet."},
        {"two players, come-out", 1, 2, 0, 0, "Line Bet Required",
         "A line bet is required to shoot.\r\rAnn must make a Pass Line bet, a Don't Pass bet, or pass the dice.\r\r" + note,
         "Shooter has no line bet."},
        {"checkstack only", 2, 1, 0, 103, "Any Bet Required",
         "A bet is required to shoot.\r\rAnn must make any bet or pass the dice.\r\r" + note, "Shooter has no bet."},
        {"don't pass alone", 1, 1, 0, 46, "", "", ""},
        {"any bet: a hop", 2, 1, 0, 83, "", "", ""},
        {"nothing needed, nobody seated", 0, 0, 0, 0, "", "", ""},
    };
    for (bool hyper : {false, true})
        for (const auto& c : cases) {
            if (hyper && c.text.empty()) continue;  // a Hyper-Drive run that may roll would not stop
            // State and messages start afresh for each case; otherwise Seat would go on counting
            // players and the single-message check would see earlier refusals.
            SetDefaultSettings();
            fp.messages.shown.clear();
            g.bets.BetNeededToShoot = c.needed;
            if (c.players >= 1) Seat(1, "Ann");
            if (c.players >= 2) Seat(2, "Bob");
            g.dice.Point = c.point;
            if (c.bet) Bet(c.bet) = 5;
            g.autoplay.AutoRollActive = g.autoplay.HyperDriveActive = ToFlag(hyper);
            RollDice();
            const std::string what = std::string(c.what) + (hyper ? " (Hyper-Drive)" : "");
            EXPECT_EQ(g.dice.RollInProgress, kOff) << what;
            if (c.text.empty()) {
                EXPECT_EQ(SessionRollCount(), 1) << what;
                continue;
            }
            // A refused roll must not be counted, must end automatic rolling and must show exactly
            // one message. In Hyper-Drive that message is the short stop reason; outside it, the
            // full text with its help topic.
            EXPECT_EQ(SessionRollCount(), 0) << what;
            EXPECT_EQ(g.autoplay.AutoRollActive, kOff) << what;
            ASSERT_EQ(fp.messages.shown.size(), 1u) << what;
            const ShownMessage& m = fp.messages.shown[0];
            if (hyper) {
                EXPECT_EQ(m.title, "Hyper-Drive Stopped") << what;
                EXPECT_EQ(m.text, c.hyperReason) << what;
            } else {
                EXPECT_EQ(m.title, c.title) << what;
                EXPECT_EQ(m.text, c.text) << what;
                EXPECT_EQ(m.help, 130) << what;
                EXPECT_EQ(m.style, 513) << what;
            }
        }
}

// The counter starts one below the limit: 99,999,999 lets one more roll through and makes
// 100,000,000, and the next request is refused with the count unchanged.
TEST_F(RollDiceTest, SessionRollLimit) {
    g.bets.BetNeededToShoot = 0;
    g.dice.RollEventCounts[size_t(EventIndex(18, 0))] = 99999999;
    RollPad(2, 3);
    EXPECT_EQ(SessionRollCount(), 100000000);  // the last roll allowed is made
    EXPECT_TRUE(fp.messages.shown.empty());
    RollPad(2, 3);
    EXPECT_EQ(SessionRollCount(), 100000000);
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].title, "Reached Maximum Roll Limit");
    EXPECT_EQ(fp.messages.shown[0].text,
              "Sorry ... the maximum limit of 100,000,000 rolls has been reached.\r\r"
              "Select \"New\" from the \"Game\" menu to reset the table.");
    EXPECT_EQ(g.dice.PadRollPending, kOn);  // the picked roll is kept for the next roll
}

// Money holds ten-thousandths, so raw 99999990100 is 9,999,999.01, just one hundredth past the
// bound of 9,999,999, which itself still rolls. The bound holds on both sides of zero. Seat 3 has
// no player here, so the check covers seats without a name as well. GameModified stays off when
// the roll is stopped, which shows that the call ends before it changes the game.
TEST_F(RollDiceTest, BankrollBeyondTheBoundEndsTheCallAtOnce) {
    const struct { Money bankroll; bool rolls; } cases[] = {
        {9999999, true}, {-9999999, true}, {Money::FromRaw(99999990100), false}, {Money::FromRaw(-99999990100), false},
        {10000000, false},
    };
    for (const auto& c : cases) {
        SetDefaultSettings();
        g.bets.BetNeededToShoot = 0;
        g.players.Bankroll[3] = c.bankroll;
        RollPad(1, 2);
        EXPECT_EQ(SessionRollCount(), c.rolls ? 1 : 0) << c.bankroll.ToDouble();
        EXPECT_EQ(g.files.GameModified, ToFlag(c.rolls)) << c.bankroll.ToDouble();
    }
}

TEST_F(RollDiceTest, RollLinesBySource) {
    auto& p = g.players;
    p.RecordEvents = p.RecordRolls = kOn;
    g.bets.BetNeededToShoot = 0;
    // Eleven rolls already counted make the next one Roll #12: the log line carries the number
    // after counting.
    g.dice.RollEventCounts[size_t(EventIndex(18, 0))] = 11;
    RollPad(3, 4);
    EXPECT_EQ(fp.eventsLog.lines, Lines{" Roll #12:  7 (3.4) from manual roll pad"});

    fp.eventsLog.lines.clear();
    g.dice.RngChoice = 0;
    // With no pad roll pending and no file playing, the dice come from the generator. Their values
    // are not fixed here, so the expected line is built from the dice just rolled.
    RollDice();
    const std::string dice = std::to_string(g.dice.DiceTotal) + " (" + std::to_string(g.dice.Die1) + "." + std::to_string(g.dice.Die2) + ")";
    ASSERT_FALSE(fp.eventsLog.lines.empty());
    EXPECT_EQ(fp.eventsLog.lines[0], " Roll #13:  " + dice + " from RNG #1");

    // RecordEvents stays on, so this shows that RecordRolls alone drops the roll lines while other
    // lines may still appear.
    p.RecordRolls = kOff;
    fp.eventsLog.lines.clear();
    RollPad(2, 2);
    for (const auto& line : fp.eventsLog.lines) EXPECT_EQ(line.find("Roll #"), std::string::npos) << line;
}

TEST_F(RollDiceTest, PlaybackOfADiceRollFile) {
    g.bets.BetNeededToShoot = 0;
    g.players.RecordEvents = g.players.RecordRolls = kOn;
    const fs::path file = dir / "three.rol";
    WriteFile(file, {RollCode(1, 2), RollCode(6, 6), RollCode(3, 5)});
    // Mode 2 opens a file for playback; mode 1, used further down, opens it for recording.
    ASSERT_TRUE(OpenDiceRollFile(file.string(), 2));
    RollDice();
    EXPECT_EQ(g.dice.DiceTotal, 3);
    RollPad(4, 4);  // a pad roll does not move the file on
    EXPECT_EQ(g.dice.DiceTotal, 8);
    RollDice();
    // Two dice in one number: 66 is a six and a six, 35 a three and a five, so swapped dice would
    // show up where a total would not.
    EXPECT_EQ(g.dice.Die1 * 10 + g.dice.Die2, 66);
    RollDice();
    EXPECT_EQ(g.dice.Die1 * 10 + g.dice.Die2, 35);
    // The file's position and the session count differ by the pad roll in between: the file is at
    // its third roll while the log calls it Roll #4.
    EXPECT_EQ(g.rollfiles.LastRollNumber, 3);
    EXPECT_EQ(fp.eventsLog.lines.back(), " Roll #4:  8 (3.5) from roll file");

    // The fourth request finds the end: no roll, and rewinding is offered.
    fp.messages.answers.push_back({kAnswerNo, {}, {}, {}});
    // The dice still show 3.5 and the count stays at 4, so running out of rolls leaves the last
    // result in place. The stop reason stays empty because no Hyper-Drive run was going.
    RollDice();
    EXPECT_EQ(SessionRollCount(), 4);
    EXPECT_EQ(g.dice.Die1 * 10 + g.dice.Die2, 35);
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].title, "Dice Roll File");
    EXPECT_EQ(fp.messages.shown[0].text, "Playback stopped.\rRewind for playback?");
    EXPECT_EQ(g.rollfiles.RecorderState, 0);
    EXPECT_EQ(g.autoplay.HyperDriveStopReason, "");
    EXPECT_EQ(g.dice.RollInProgress, kOff);
}

// Each byte is a one-roll file whose code does not stand for two dice of 1 to 6: zero, a first die
// of 7, a second die of 7. Playback must stop without counting a roll, and the bad value must not
// end up in Die1.
TEST_F(RollDiceTest, ValuesOutOfLimitsStopPlayback) {
    g.bets.BetNeededToShoot = 0;
    for (uint8_t bad : {uint8_t(0), uint8_t(RollCode(7, 1)), uint8_t(RollCode(2, 7) & 0xFF)}) {
        SetDefaultSettings();
        g.bets.BetNeededToShoot = 0;
        fp.messages.shown.clear();
        const fs::path file = dir / "bad.rol";
        WriteFile(file, {bad});
        ASSERT_TRUE(OpenDiceRollFile(file.string(), 2));
        RollDice();
        EXPECT_EQ(SessionRollCount(), 0) << int(bad);
        EXPECT_EQ(g.rollfiles.RecorderState, 0) << int(bad);
        ASSERT_EQ(fp.messages.shown.size(), 1u) << int(bad);
        EXPECT_EQ(fp.messages.shown[0].title, "Dice Roll File Error");
        EXPECT_EQ(fp.messages.shown[0].text,
                  "A dice roll value has been found to be out of limits. \r\rPlayback of this Dice Roll File has ceased "
                  "so that you can check the file or continue without it.");
        EXPECT_GE(g.dice.Die1, 1);
        EXPECT_LE(g.dice.Die1, 6);
        // The next pass writes the same file name again, so this one has to be let go first.
        CloseDiceRollFile();
    }
}

TEST_F(RollDiceTest, RecordingWritesEveryRoll) {
    g.bets.BetNeededToShoot = 0;
    const fs::path file = dir / "new.rol";
    ASSERT_TRUE(OpenDiceRollFile(file.string(), 1));
    RollPad(3, 5);
    RollDice();
    const int die1 = g.dice.Die1, die2 = g.dice.Die2;
    // The file is read while the recorder still has it open, so each record must reach the file at
    // once rather than wait in a buffer. 172 is the code of 3.5; the second roll came from the
    // generator and is encoded from the dice it left.
    EXPECT_EQ(ReadFile(file), (std::vector<uint8_t>{172, RollCode(die1, die2)}));
    // Roll numbers count from 1, so after two records the next to be written is number 3.
    EXPECT_EQ(g.rollfiles.NextRollNumber, 3);
}

TEST_F(RollDiceTest, ARollThatCannotBeRecordedStopsTheRecorderWithOneMessage) {
    // A full disk outside and inside Hyper-Drive: the message names the
    // file and the reason, in Hyper-Drive as the run's stop reason; the
    // file keeps the rolls it took.
    g.bets.BetNeededToShoot = 0;
    for (const bool hyper : {false, true}) {
        // A fresh set of ports per pass gives each its own message list, so the count of one
        // message below covers this pass only.
        FakePorts ports;
        const fs::path file = dir / (hyper ? "hyper.rol" : "full.rol");
        WriteFile(file, {172, 172});
        ASSERT_TRUE(OpenDiceRollFile(file.string(), 1));
        // Two one-byte records are on file, so recording goes on at number 3, which is the first
        // byte the size limit of 2 turns down.
        g.rollfiles.NextRollNumber = 3;
        if (hyper) g.autoplay.AutoRollActive = g.autoplay.HyperDriveActive = kOn;
        {
            // The inner block ends the limit before the checks, so that it covers just the rolls
            // and not the reading or the next pass's files.
            FileSizeLimit full(2);
            RollPad(3, 5);
            if (hyper) RollDice();
        }
        EXPECT_EQ(g.rollfiles.RecorderState, 0);
        // The number does not move on after a failed write, which keeps it in step with the two
        // records on file.
        EXPECT_EQ(g.rollfiles.NextRollNumber, 3);
        EXPECT_EQ(ReadFile(file), (std::vector<uint8_t>{172, 172}));
        ASSERT_EQ(ports.messages.shown.size(), 1u) << hyper;
        const ShownMessage& m = ports.messages.shown[0];
        EXPECT_EQ(m.title, hyper ? "Hyper-Drive Stopped" : "Dice Roll File Error");
        EXPECT_NE(m.text.find(file.string() + ": " + std::strerror(EFBIG)), std::string::npos) << m.text;
        EXPECT_EQ(g.autoplay.AutoRollActive, kOff);
        CloseDiceRollFile();
    }
}

TEST_F(RollDiceTest, AFileThatMayOnlyBeReadPlaysBack) {
    g.bets.BetNeededToShoot = 0;
    const fs::path file = dir / "kept.rol";
    WriteFile(file, {RollCode(2, 5), RollCode(6, 6)});
    ReadOnlyFile readOnly(file.string());
    // Without a real write barrier the refusals below would not happen, so the test steps aside
    // instead of failing.
    if (!readOnly.ok) GTEST_SKIP() << "this file system cannot make a file read-only for this user";
    ASSERT_TRUE(OpenDiceRollFile(file.string(), 2));
    RollDice();
    EXPECT_EQ(g.dice.Die1 * 10 + g.dice.Die2, 25);
    RollDice();
    EXPECT_EQ(g.dice.Die1 * 10 + g.dice.Die2, 66);
    // Record 3 would extend the two-roll file and the delete would empty it; both must report
    // failure and leave the bytes as they were.
    EXPECT_FALSE(WriteRollRecord(3, RollCode(1, 1)));   // what changes it is refused, and says why
    EXPECT_FALSE(DeleteRollRange(1, 2));
    EXPECT_FALSE(RollFileFailure().empty());
    EXPECT_FALSE(OpenDiceRollFile(file.string(), 1)) << "recording needs write access";
    CloseDiceRollFile();
    EXPECT_EQ(ReadFile(file), (std::vector<uint8_t>{RollCode(2, 5), RollCode(6, 6)}));
}

// Bets 88 and 89 are decided by a seven on the roll right after the point is set. The come-out
// makes point 6, then playback finds an empty file and no dice are thrown. That request must not
// use up the one roll these bets wait for, so the 3.4 that follows still decides both.
TEST_F(RollDiceTest, AStoppedRollLeavesThePointSevenBetsForTheNextRoll) {
    Seat(1, "Ann");
    Bet(43) = 5;
    Bet(88) = 5;
    Bet(89) = 5;
    const fs::path file = dir / "empty.rol";
    WriteFile(file, {});
    RollPad(2, 4);  // come-out 6
    ASSERT_TRUE(OpenDiceRollFile(file.string(), 2));
    fp.messages.answers.push_back({kAnswerNo, {}, {}, {}});
    rec.calls.clear();
    RollDice();  // stops at the end of the file
    EXPECT_TRUE(rec.calls.empty());
    RollPad(3, 4);
    EXPECT_EQ(rec.OutcomeOf(88), +1);
    EXPECT_EQ(rec.OutcomeOf(89), +2);
}

// The exception thrown in Resolve must not leave RollDice: it is caught, its text goes to
// LastErrorText and RollInProgress is turned off, without which the table would stay locked in a
// roll. The failed roll remains counted, so the 5.6 that follows, a come-out eleven that wins the
// Pass Line, makes the count 2.
TEST_F(RollDiceTest, AFailureInsideARollEndsItCleanly) {
    Seat(1, "Ann");
    Bet(43) = 5;
    rec.fail = true;
    RollPad(3, 4);
    EXPECT_EQ(g.dice.RollInProgress, kOff);
    EXPECT_NE(g.core.LastErrorText.find("Overflow"), std::string::npos);
    rec.fail = false;
    RollPad(5, 6);
    EXPECT_EQ(rec.OutcomeOf(43), +1);
    EXPECT_EQ(SessionRollCount(), 2);
}

// The change is measured from the bankroll last logged, not from the start: 100 to 112.5 is a gain
// of 12.5, and 112.5 to 102.5 a loss of 10. Ann's Pass Line bet is decided once on each roll, by
// the come-out 11 and then the 2. Bob has no bet and no change, so he gets no line.
TEST_F(RollDiceTest, BankrollLinesAfterTheRoll) {
    auto& p = g.players;
    Seat(1, "Ann", 100);
    Seat(2, "Bob", 100);
    Bet(43) = 10;
    p.RecordEvents = p.RecordBankrollChanges = kOn;
    rec.bankrollChange = Money::FromRaw(125000);  // Ann wins 12.5
    RollPad(5, 6);
    EXPECT_EQ(fp.eventsLog.lines, (Lines{"    Bankroll:", "      Ann increased to $112.5 ($12.5 gain)"}));
    rec.bankrollChange = -10;
    fp.eventsLog.lines.clear();
    RollPad(1, 1);
    EXPECT_EQ(fp.eventsLog.lines, (Lines{"    Bankroll:", "      Ann decreased to $102.5 ($10 loss)"}));
}

// Ann started the hand, so she is the last shooter when it ends, though Bob holds the dice at the
// seven. Bob has already taken over and starts the next hand himself; the dice must not pass on a
// second time and go back to Ann.
TEST_F(RollDiceTest, SevenOutWhileTheDiceChangedHands) {
    auto& p = g.players;
    Seat(1, "Ann");
    Seat(2, "Bob");
    Bet(43, 1) = 5;
    Bet(43, 2) = 5;
    p.RecordEvents = p.RecordShooterChanges = kOn;
    RollPad(2, 2);  // point 4
    p.Shooter = 2;  // the dice changed hands during the hand
    Bet(43, 2) = 5;
    fp.eventsLog.lines.clear();
    RollPad(3, 4);
    EXPECT_EQ(p.LastShooter, 1);
    EXPECT_EQ(p.HandStarter, 2);
    EXPECT_EQ(p.Shooter, 2);
    EXPECT_EQ(fp.eventsLog.lines, Lines{"----New shooter (Bob) coming out----------"});
    // The hand had two rolls, the 4 and the 7. Both move to the last hand's counter, and the
    // current hand's counter starts again from 0.
    EXPECT_EQ(g.dice.RollEventCounts[size_t(EventIndex(9, 0))], 2);  // the hand moved to the last hand
    EXPECT_EQ(g.dice.RollEventCounts[0], 0);
}

// After the seven the dice go to the next player willing to shoot. When Bob always passes, the
// search comes round to Ann, who shoots again and is logged as the same shooter.
TEST_F(RollDiceTest, SevenOutPassesTheDice) {
    auto& p = g.players;
    const struct { bool bobPasses; int shooter; const char* line; } cases[] = {
        {false, 2, "----New shooter (Bob) coming out----------"},
        {true, 1, "----Same shooter (Ann) coming out----------"},
    };
    for (const auto& c : cases) {
        SetDefaultSettings();
        Seat(1, "Ann");
        Seat(2, "Bob");
        Bet(43, 1) = Bet(43, 2) = 5;
        g.autoplay.AutoPassDice[2] = ToFlag(c.bobPasses);
        p.RecordEvents = p.RecordShooterChanges = kOn;
        RollPad(5, 5);  // point 10
        fp.eventsLog.lines.clear();
        RollPad(6, 1);
        EXPECT_EQ(p.LastShooter, 1);
        EXPECT_EQ(p.Shooter, c.shooter);
        EXPECT_EQ(p.HandStarter, c.shooter);
        EXPECT_EQ(fp.eventsLog.lines, Lines{c.line});
        EXPECT_EQ(g.dice.HandCount[1 + 9], 1);  // Ann's hand is now the last hand
    }
}

TEST_F(RollDiceTest, FirePaysByThePointsMade) {
    SetDecisionPort(nullptr);  // the table's own resolver
    Seat(1, "Ann", 1000);
    g.bets.BetNeededToShoot = 0;
    g.autoplay.HandleWinningBets[1] = g.autoplay.HandleLosingBets[1] = 1;
    Bet(91) = 5;
    // In pairs, these set and make the points 4, 5, 6, 4 and 8, then set 9 and seven out. The
    // second 4 is a repeat and adds nothing, which leaves four different points: 5 at 24 to 1 is
    // 120 on top of 1000.
    g.bets.BetWorkingState[size_t(BS(91, 1))] = 1;
    // Bet() writes only the amount, so the working state and the total of bets up are set by hand
    // for the real resolver.
    g.bets.TotalBetsUp[1] = 5;
    const int rolls[][2] = {{2, 2}, {1, 3}, {2, 3}, {4, 1}, {3, 3}, {2, 4}, {2, 2}, {3, 1}, {4, 4}, {5, 3}, {5, 4}, {3, 4}};
    for (const auto& r : rolls) RollPad(r[0], r[1]);
    EXPECT_EQ(g.players.Bankroll[1], Money(1120));  // four different points: 24 to 1
}

// The stub port ends compiling with ScriptsCompiled off, as a script with an error would. RollDice
// must look at that before throwing: nothing is counted, automatic rolling ends and no roll stays
// in progress.
TEST_F(RollDiceTest, AScriptThatDoesNotCompileStopsTheRun) {
    struct FailingScripts final : AutoBetScripts {
        void CompileALLAutobets() override { g.autobet.ScriptsCompiled = kOff; }
    } failing;
    ScriptPort* savedScripts = SetScriptPort(&failing);
    Seat(1, "Ann");
    Bet(43) = 5;
    g.autobet.ScriptActive[0] = g.autobet.ScriptActive[1] = -1;
    g.autoplay.AutoRollActive = kOn;
    RollPad(2, 3);
    // Put back before failing goes out of scope, since the port setting would otherwise point at a
    // dead object.
    SetScriptPort(savedScripts);
    EXPECT_EQ(SessionRollCount(), 0);
    EXPECT_EQ(g.autoplay.AutoRollActive, kOff);
    EXPECT_EQ(g.dice.RollInProgress, kOff);
}

// Both seats have the same two options on and the same bets on the 6; only the Pass Line bet
// differs. The options act for a seat that has that bet, so Ann gets odds and loses her Place 6
// and Buy 6 when the point becomes 6, while Bob's stay up.
TEST_F(RollDiceTest, ANewPointTakesFullOddsAndPlaceBetsDown) {
    SetDecisionPort(nullptr);
    Seat(1, "Ann", 1000);
    Seat(2, "Bob", 1000);
    g.bets.BetNeededToShoot = 0;
    for (int seat : {1, 2}) {
        g.autoplay.AutoTakeFullOdds[size_t(seat)] = g.autoplay.AutoDownPlaceBets[size_t(seat)] = kOn;
        for (int bet : {33, 39}) {
            // PlaceBet takes the amount from MsgInputValue, as if typed into its box, so it is set
            // ahead of each call.
            g.core.MsgInputValue = 12;
            PlaceBet(seat, bet);
        }
    }
    g.core.MsgInputValue = 10;
    PlaceBet(1, 43);  // only Ann has a Pass Line bet
    // Stops here if the bet was refused, as the checks below mean nothing without it.
    ASSERT_EQ(Bet(43), 10);
    RollPad(2, 4);
    EXPECT_EQ(g.dice.Point, 6);
    EXPECT_GT(Bet(44), 0);   // her odds at the maximum
    EXPECT_EQ(Bet(33), 0);   // her Place 6 and Buy 6 down
    EXPECT_EQ(Bet(39), 0);
    EXPECT_EQ(Bet(33, 2), 12);  // Bob keeps his
    EXPECT_GT(Bet(39, 2), 0);
}

TEST_F(RollDiceTest, HyperDriveRecordsAndLogsButNeitherAnimatesNorCalls) {
    auto& p = g.players;
    g.bets.BetNeededToShoot = 0;
    p.RecordEvents = p.RecordRolls = kOn;
    g.dice.StickPersonVoice = 1;
    for (int slot = 0; slot <= 20; ++slot) g.dice.StickmanCalls[size_t(slot)] = "call" + std::to_string(slot);
    const fs::path file = dir / "run.rol";
    ASSERT_TRUE(OpenDiceRollFile(file.string(), 1));
    // One RollDice call makes the whole Hyper-Drive run, and this limit is what ends it after
    // three rolls. Each roll still leaves one byte in the file and one line in the log.
    g.autoplay.AutoStopRolls = 3;
    g.autoplay.AutoRollActive = g.autoplay.HyperDriveActive = kOn;
    RollDice();
    EXPECT_EQ(SessionRollCount(), 3);
    EXPECT_EQ(ReadFile(file).size(), 3u);
    int rollLines = 0;
    for (const auto& line : fp.eventsLog.lines) rollLines += line.rfind(" Roll #", 0) == 0;
    EXPECT_EQ(rollLines, 3);
    // Each slot's path is its own name, so a played path tells which call was made. Slots 2 to 16
    // must stay silent; a sound from another slot is let through.
    for (const auto& played : fp.sound.played)
        for (int slot = 2; slot <= 16; ++slot) EXPECT_NE(played.path, "call" + std::to_string(slot));
    EXPECT_EQ(g.autoplay.AutoRollActive, kOff);
}

// A page holds 525 points, and the 526th roll goes past it. Plot type 0 starts a new page with
// that roll as point 1 and keeps the full page 525 points further on. Plot type 1 scrolls by one:
// rolls 2 to 526 stay on the graph and roll 1 moves to point 1050. The bankroll equals the roll
// number, so a stored value names the roll it came from.
TEST_F(RollDiceTest, BankrollGraphPages) {
    g.bets.BetNeededToShoot = 0;
    for (int plot : {0, 1}) {
        SetDefaultSettings();
        g.bets.BetNeededToShoot = 0;
        g.stats.GraphPlotType = plot;
        for (int roll = 1; roll <= 526; ++roll) {
            g.players.Bankroll[1] = roll;
            RollPad(1, 2);
        }
        // Nine entries per point, indexed by seat. Point 0 holds no bankroll but the session roll
        // number of the page's first point.
        auto history = [](int point, int seat) { return g.stats.BankrollHistory[size_t(point * 9 + seat)]; };
        if (plot == 0) {
            EXPECT_EQ(g.stats.GraphPoints, 1);
            EXPECT_EQ(history(1, 1), Money(526));
            EXPECT_EQ(history(525 + 525, 1), Money(525));  // the full page stays behind it
            EXPECT_EQ(history(0, 1), Money(526));  // the session roll of the new page's first point
        } else {
            EXPECT_EQ(g.stats.GraphPoints, 525);
            EXPECT_EQ(history(1, 1), Money(2));
            EXPECT_EQ(history(525, 1), Money(526));
            EXPECT_EQ(history(1050, 1), Money(1));  // the point that left the graph
            EXPECT_EQ(history(0, 1), Money(2));
        }
    }
}

// Bankrolls that move within the roll, as the decisions would move them.
struct ShiftingBankrolls final : RollWindowPort {
    unsigned seed = 11;
    // Gives a number from 0 to n - 1, and n must be above 0. The fixed seed lets a failure be
    // repeated. The upper bits are used because the low bits of such a generator repeat after a
    // short cycle.
    int Next(int n) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % unsigned(n));
    }
    // Moves each seat with a chance of one in three by -50 to +50, empty seats included, so the
    // bankroll changes while the roll is under way.
    void RepaintPad() override {
        for (int seat = 1; seat <= 8; ++seat)
            if (Next(3) == 0) g.players.Bankroll[size_t(seat)] += Money(Next(101) - 50);
    }
};

// After every roll the high and low bankroll of the spans and of the graph's
// page take in the bankroll the roll ended on, whatever moved the bankrolls
// or wrote the marks before the roll: a bankroll that comes back to where
// the marks last were must still be compared after they were written.
TEST_F(RollDiceTest, BankrollMarksTakeInEveryBankroll) {
    g.bets.BetNeededToShoot = 0;
    g.core.NoticeFlags = 0;
    g.table.DiceRollsWindowOpen = kOn;
    ShiftingBankrolls shifts;
    RollWindowPort* const savedWindow = SetRollWindowPort(&shifts);
    for (int seat : {1, 2, 3, 5}) Seat(seat, "P", 300);
    for (int seat : {2, 3, 5}) g.players.PlayerNames[size_t(seat)] += std::to_string(seat);
    auto& p = g.players;
    auto& st = g.stats;
    // One of these runs before each roll. The two empty entries make a roll with nothing in
    // between more likely, which is where a skipped comparison would go unnoticed.
    const std::function<void(int, Money)> changes[] = {
        [](int, Money) {},
        [](int, Money) {},
        [](int seat, Money amount) { AtmTransaction(seat, 0, amount); },
        [](int seat, Money amount) { AtmTransaction(seat, 1, amount); },
        [](int seat, Money amount) { SetBeginningBankroll(seat, amount); },
        // A new beginning bankroll that the ATM takes back to where it was.
        [](int seat, Money amount) {
            // With 300 in hand and an amount of 40, the beginning bankroll is set to 340 and the
            // ATM takes it back to 300: the bankroll looks untouched although the marks were
            // written anew.
            SetBeginningBankroll(seat, g.players.Bankroll[size_t(seat)] + amount);
            AtmTransaction(seat, 1, amount);
        },
        [](int seat, Money) { MovePlayerToStick(seat, seat % 8 + 1); },
        // A seat takes the bankroll of the one it then changes places with.
        [](int seat, Money) {
            const int other = seat % 8 + 1;
            g.players.Bankroll[size_t(seat)] = g.players.Bankroll[size_t(other)];
            MovePlayerToStick(seat, other);
        },
        [](int seat, Money) { HighLowBankroll(seat); },
        [](int seat, Money amount) { g.players.Bankroll[size_t(seat)] = amount; },  // as a script would
    };
    for (int roll = 0; roll < 700; ++roll) {
        changes[size_t(shifts.Next(int(std::size(changes))))](1 + shifts.Next(8), Money(shifts.Next(400)));
        // These are copies taken after the change and before the roll, so the expected mark is the
        // old one widened by the bankroll the roll ends on.
        const auto high = p.BankrollHigh, low = p.BankrollLow;
        const auto graphHigh = st.GraphHighBankroll, graphLow = st.GraphLowBankroll;
        // Read before the roll: a full page means this roll opens a new one, whose marks start
        // from the closing bankroll alone.
        const bool newPage = st.GraphPoints >= 525;
        const bool pointOn = g.dice.Point != 0;
        PerSeat<bool> seated{};
        for (int seat = 1; seat <= 8; ++seat) seated[size_t(seat)] = !p.PlayerNames[size_t(seat)].empty();
        RollPad(1 + shifts.Next(6), 1 + shifts.Next(6));
        // A seven with a point on ends the hand, so the marks of span 0 start again for the
        // players seated. Empty seats and spans 2 and 4 keep widening their old marks.
        const bool handEnded = pointOn && g.dice.DiceTotal == 7;
        for (int seat = 1; seat <= 8; ++seat) {
            const Money b = p.Bankroll[size_t(seat)];
            for (int span : {0, 2, 4}) {
                const size_t e = size_t(SpanSeat(seat, span));
                const bool fresh = span == 0 && handEnded && seated[size_t(seat)];
                ASSERT_EQ(p.BankrollHigh[e], fresh ? b : std::max(high[e], b)) << roll << " " << seat << " " << span;
                ASSERT_EQ(p.BankrollLow[e], fresh ? b : std::min(low[e], b)) << roll << " " << seat << " " << span;
            }
            const size_t s = size_t(seat);
            ASSERT_EQ(st.GraphHighBankroll[s], newPage ? b : std::max(graphHigh[s], b)) << roll << " " << seat;
            ASSERT_EQ(st.GraphLowBankroll[s], newPage ? b : std::min(graphLow[s], b)) << roll << " " << seat;
        }
    }
    SetRollWindowPort(savedWindow);
}

}  // namespace

namespace {

// No script port is put in here, so the line is compiled and run by the program itself. Ann has no
// bet before the roll, hence no bet is required to shoot. The field bet is up when RollDice
// returns, and the running flag must be off again by then.
TEST_F(RollDiceTest, ActiveScriptsMakeTheirBetsAfterTheRoll) {
    Seat(1, "Ann");
    g.bets.BetNeededToShoot = 0;
    g.autobet.ScriptLines[1] = {"bet 5 on field"};
    g.autobet.ScriptActive[0] = g.autobet.ScriptActive[1] = -1;
    RollPad(2, 3);
    EXPECT_EQ(Bet(49), 5);
    EXPECT_EQ(g.autobet.AutoBetRunning, kOff);
}

}  // namespace
