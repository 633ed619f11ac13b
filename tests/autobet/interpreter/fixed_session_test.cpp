// A whole session of eight players whose scripts use every operator,
// function, Any/All list, subroutine, text operation and family of
// commands, from a fixed seed: the bankrolls, statistics, events log,
// checkstack names, output file and the run errors it ends with are those
// recorded from a known-good run of the interpreter, so a change to how
// statements are reduced or run that alters any result shows here.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "autobet/compiler/Compile.h"
#include "autobet/interpreter/Interpreter.h"
#include "autobet/interpreter/StepDisplay.h"
#include "autoplay/AutoRoll.h"
#include "program/Defaults.h"
#include "state/Globals.h"
#include "core/TextHelpers.h"
#include "game/Rng.h"
#include "game/RollStats.h"
#include "game/Seats.h"
#include "support/FakePorts.h"
#include "support/Fingerprint.h"
#include "support/TempAppFolder.h"

namespace {

// Every step of a single-stepped run, the errors among them kept apart.
struct RecordingSteps final : StepDisplayPort {
    // Takes in every step's text in order, so a changed wording or sequence shows even when the
    // number of steps is the same.
    Fingerprint all;
    int64_t steps = 0;
    std::vector<std::string> errors;
    // Searching backwards from position 0 matches only at the start of the text, so a step that
    // merely quotes one of these phrases further on isn't taken for an error.
    void ShowStepsWindow(const std::string&, const std::string& text) override {
        ++steps;
        all.Text(text);
        if (text.rfind("No action taken.", 0) == 0 || text.rfind("Unable to evaluate.", 0) == 0) errors.push_back(text);
        // Answers the window at once. While StepWait stays on, the run is held at this step, and
        // nobody is there to press a button.
        g.autobet.StepWait = kOff;
    }
};

// Ends each line with the statement separator, so "cs1 = 0" becomes "cs1 = 0 :". The list is taken
// by value, which leaves the shared constant scripts as they are.
std::vector<std::string> Statements(std::vector<std::string> lines) {
    for (std::string& line : lines) line += " :";
    return lines;
}

// Arithmetic, unary minus, precedence, brackets and the line bets.
const std::vector<std::string> kArithmetic = {
    "cs1 = cs1 + 1",
    "cs2 = 2 ^ 3 * 4 / 8 - -1 + 7 \\ 2 mod 3",
    "cs3 = (cs1 mod 7) * 3 - int(cs1 / 5) + abs(-2.5) + sqr(16) - 10 / 4",
    "if",
    "point = 0 and passline < 10",
    "then",
    "add 10 - passline to passline",
    "endif",
    "if",
    "point > 0 and come < 10 and count(come, come4, come5, come6, come8, come9, come10) < 2",
    "then",
    "add 10 - come to come",
    "endif",
    "if",
    "dice total >= 7 or not cs1 mod 2 = 0 xor cs1 > 10",
    "then",
    "add 1 to cs4",
    "else",
    "subtract 1 from cs4",
    "endif",
    "cs5 = 1 / (cs1 mod 3)",
    "cs6 = 2 ^ 1000",
    "if",
    "cs6 <> 0",
    "then",
    "cs7 = 5 \\ 0",
    "endif",
};

// Any/All lists with filters on both sides, the list functions.
const std::vector<std::string> kLists = {
    "bet 12 on > 11, place6, place8",
    "if",
    "any(place6, place8) < 12",
    "then",
    "add 12 - place6 to place6",
    "add 12 - place8 to place8",
    "endif",
    "cs1 = highest(dice total, 7, cs1) + lowest(> 2, 3, 9, dice total)",
    "cs2 = avg(1, 2, dice total) + sum(place6, place8) + count(0, 5, dice total)",
    "cs3 = stddev(2, 4, 4, 4, 5, 5, 7, 9) + count(> 6, dice total, die(1) + die(2), 12)",
    "if",
    "all(die(1), die(2)) >= any(3, 4) and any(> 2, die(1), die(2)) = all(< 5, 4, 3)",
    "then",
    "add 1 to cs4",
    "endif",
    "if",
    "dice total = any(4, 5, 6, 8, 9, 10)",
    "then",
    "add 5 to cs5",
    "elseif",
    "dice total = any(2, 3, 12)",
    "then",
    "subtract 1 from cs5",
    "else",
    "multiply by 2 on cs5",
    "endif",
    "if",
    "cs5 > 1000",
    "then",
    "divide by 8 on cs5",
    "round down to the nearest 5 on cs5",
    "endif",
    "csn1 = highest$(\"b\", \"abc\", csn1) & lowest$(> \"a\", \"c\", \"bb\")",
};

// Text: every text function, joining, comparison of texts.
const std::vector<std::string> kText = {
    "csn1 = left$(\"abcdef\", dice total mod 7) & right$(\"xyz\", 2)",
    "csn2 = mid$(csn1, 2, 3) & removemid$(\"123456\", 2, 2) & removeleft$(\"hello\", 2) & removeright$(\"world\", 1)",
    "csn3 = insert$(\"ace\", 2, \"b\") & chr$(65 + die(1)) & space$(2) & str$(dice total) & \"|\"",
    "cs1 = len(csn1) + asc(csn3) + val(\"12abc\") + instr(1, csn2, \"3\") + val(csn2)",
    "if",
    "csn1 < csn2 or csn3 = \"aceb\"",
    "then",
    "add 1 to cs2",
    "endif",
    "csn4 = csn4 & str$(die(2))",
    "if",
    "len(csn4) > 20",
    "then",
    "csn4 = removeleft$(csn4, 10)",
    "endif",
    "cs3 = mid$(csn1, 0, 2)",
    "cs4 = chr$(300)",
    "output to file csn1 & \" \" & cs1",
    "bet 5 on field",
};

// Subroutines, jumps and loops.
const std::vector<std::string> kFlow = {
    "cs1 = 0",
    "do",
    "cs1 = cs1 + 1",
    "gosub \"tally\"",
    "if",
    "cs1 >= die(1)",
    "then",
    "exitdo",
    "endif",
    "loop",
    "goto \"bets\"",
    "cs9 = 99",
    ": \"tally\"",
    "cs2 = cs2 + cs1",
    "if",
    "cs2 > 500",
    "then",
    "cs2 = cs2 mod 17",
    "endif",
    "return",
    ": \"bets\"",
    "if",
    "hard6 = 0 and hard8 = 0",
    "then",
    "bet 5 on hard6, hard8",
    "endif",
    "if",
    "point = 0 and dontpass = 0",
    "then",
    "bet 10 on dontpass",
    "endif",
};

// References through functions: bets by number, checkstacks, players.
const std::vector<std::string> kReferences = {
    "bet 6 on place(5)",
    "if",
    "hard(4) = 0",
    "then",
    "bet 5 on hard(4), hard(10)",
    "endif",
    "cs(1 + die(1)) = cs(1 + die(1)) + 1",
    "csn(1) = player name(1) & \"/\" & player name(3)",
    "cs10 = player(2) bankroll - player(3) bankroll",
    "cs11 = avg bankroll(10)",
    "cs12 = lay(7)",
    "cs13 = big(7)",
    "cs14 = hop(7.7)",
    "cs15 = player name(9)",
    "if",
    "point = 0 and passline = 0",
    "then",
    "bet 10 on passline",
    "endif",
};

// The ATM, handling settings, call off and on, buy, swap, round, clear.
const std::vector<std::string> kCommands = {
    "if",
    "bankroll < 900",
    "then",
    "atm withdraw 500",
    "elseif",
    "bankroll > 1500",
    "then",
    "atm deposit 200",
    "endif",
    "if",
    "point = 0 and passline = 0",
    "then",
    "bet 10 on passline",
    "endif",
    "if",
    "place9 = 0",
    "then",
    "bet 5 on place9",
    "endif",
    "if",
    "dice total = 9",
    "then",
    "call off place9",
    "elseif",
    "dice total = 5",
    "then",
    "call on place9",
    "else",
    "remove on/off button from place9",
    "endif",
    "autohandle winning bets = \"same bet\"",
    "autohandle losing bets = \"same bet\"",
    "autotake full odds = 1",
    "cs1 = dice total * 1.37",
    "round to the nearest 0.5 on cs1",
    "cs2 = cs1",
    "round up to the nearest 2 on cs2",
    "swap cs1, cs2",
    "csn1 = \"a\" & dice total",
    "csn2 = \"b\"",
    "swap csn1, csn2",
    "clear cs3",
    "cs3 = 4",
    "bet 1 on player2 cs1",
    "buy the place bet on place6",
};

// Table settings, seeding, sounds, messages and the output file.
const std::vector<std::string> kSettings = {
    "if",
    "point = 0 and passline = 0",
    "then",
    "bet 10 on passline",
    "endif",
    "cs1 = cs1 + 1",
    "if",
    "cs1 mod 25 = 0",
    "then",
    "show message \"Roll \" & cs1 & \" total \" & dice total",
    "play sound \"a.wav\"",
    "seed rng with 1000 + cs1",
    "endif",
    "if",
    "cs1 = 1",
    "then",
    "open/clear file for output \"session.txt\"",
    "endif",
    "output to file \"roll \" & cs1 & \" \" & dice total & \" point \" & point",
    "comp rate = 0.35",
    "cs2 = seed",
    "cs3 = # rolls since last seven",
    "cs4 = shooter",
    "if",
    "cs1 = 40",
    "then",
    "pass the dice",
    "endif",
    "bet 5 on field",
};

// Another player's bets, with a filter on the targets, and a message asked.
const std::vector<std::string> kOthers = {
    "if",
    "point = 0 and passline = 0",
    "then",
    "bet 10 on passline",
    "endif",
    "bet 5 on < 5, field, hard4",
    "all players cs20 = dice total",
    "player3 cs21 = player3 cs21 + 1",
    "if",
    "dice total = 12",
    "then",
    "yes/no question \"Again?\"",
    "endif",
    "cs1 = answer",
    "cs2 = input(\"How much?\")",
    "csn1 = input$(\"Name?\")",
    "if",
    "not (dice total = 2 or dice total = 3)",
    "then",
    "add 1 to cs3",
    "endif",
};

// The position decides the seat: entry 0 is seat 1's script and entry 7 is seat 8's. Reordering
// the list would change the recorded results and give seat 8's permission to another script.
const std::vector<std::string>* const kScripts[] = {&kArithmetic, &kLists, &kText,     &kFlow,
                                                    &kReferences, &kCommands, &kSettings, &kOthers};

// Seats eight players with 1000 each and their scripts in place but not compiled; each test
// compiles them in its own way. The step port points at a member of this fixture, so TearDown must
// detach it before the object goes.
struct FixedSessionTest : ::testing::Test {
    FakePorts fp;
    TempAppFolder folder{"fixed-session"};
    RecordingSteps steps;

    void SetUp() override {
        // Defaults come first, since the lines that follow override some of them.
        SetDefaultSettings();
        // Scripts name their files without a folder, as in "session.txt", and this puts them in
        // the temporary folder, where the test later reads the output back.
        g.core.AppFolder = folder.dir.string() + "/";
        g.players.EventsLogPath = g.core.AppFolder + "Events Log.txt";
        // Every kind of event named here is recorded, so the fingerprint of the events log covers
        // rolls, bets, checkstacks, shooters and bankrolls together.
        g.players.RecordEvents = g.players.RecordRolls = g.players.RecordBetChanges = kOn;
        g.players.RecordBetsWon = g.players.RecordBetsLost = g.players.RecordCheckStackChanges = kOn;
        g.players.RecordPassesMisses = g.players.RecordShooterChanges = g.players.RecordBankrollChanges = kOn;
        // Seat 8 runs kOthers, whose statements set other players' checkstacks. Seat 6 also names
        // another player, in its bet on player2 cs1, but isn't given the permission here.
        g.autobet.AllowActForOthers[8] = kOn;
        g.bets.BetNeededToShoot = 0;  // not every player keeps a line bet
        for (int seat = 1; seat <= 8; ++seat) {
            auto& p = g.players;
            ++p.PlayerCount;
            p.PlayerNames[size_t(seat)] = "P" + std::to_string(seat);
            ResetPlayerSeat(seat);
            SetBeginningBankroll(seat, 1000);
            g.autobet.ScriptLines[size_t(seat)] = Statements(*kScripts[seat - 1]);
            g.autobet.ScriptActive[size_t(seat)] = kOn;
        }
        g.players.Shooter = g.players.HandStarter = 1;
        g.autobet.ScriptActive[0] = kOn;
        g.dice.RngChoice = 0;  // the generator choice outlives the defaults
        int32_t fromValue = -1;
        // The seed is put in place before SeedRNG is called. With it fixed, the dice fall the same
        // way each time, and the recorded figures depend on that.
        g.core.MsgInputValue = Money(20261227);
        SeedRNG(fromValue);
        SetStepDisplayPort(&steps);
    }
    void TearDown() override { SetStepDisplayPort(nullptr); }
};

// Compiles the seats one at a time, so that a refusal is reported with its seat, line and message.
// The session test compiles them all together and would show only that something failed.
TEST_F(FixedSessionTest, EverySeatCompiles) {
    for (int seat = 1; seat <= 8; ++seat) {
        // A new span for each seat keeps one seat's failure from being read as the next one's. A
        // start line of 0 means that the script was accepted.
        CompileSpan span;
        CompileAutobets(seat, span);
        EXPECT_EQ(span.startLine, 0) << "seat " << seat << " line " << span.startLine << ": " << g.core.MsgText;
    }
}

// Goes through four stages: compile, one single-stepped run, 400 rolls, then comparison. Results
// are gathered into fingerprints first and compared after, with checks that don't stop the test,
// so one failure still shows which other results moved.
TEST_F(FixedSessionTest, ASessionEndsAsRecorded) {
    // A first run of every script single-stepped, then 400 rolls in Hyper-Drive.
    CompileALLAutobets();
    // Stops here if the scripts didn't compile, since each figure below assumes that they ran.
    ASSERT_EQ(g.autobet.ScriptsCompiled, kOn) << g.core.MsgText;
    g.autobet.ShowSteps = g.autobet.AutoBetWindowOpen = kOn;
    g.autobet.AutoBetEditorPlayer = 1;
    RunAutoBet();
    // Steps are switched off before the rolls, so the recorder's count, fingerprint and error list
    // describe the first run only.
    g.autobet.ShowSteps = g.autobet.AutoBetWindowOpen = kOff;
    g.autoplay.Throttle = 0;
    // The limit is set before rolling is toggled on. The rolls are finished when the call returns,
    // which is why the count can be checked on the next line.
    g.autoplay.AutoStopRolls = 400;
    ToggleAutoRoll();
    // An early end would make the figures below meaningless. The last message shown is printed as
    // a likely clue to it, and the emptiness test guards the call to back().
    ASSERT_EQ(SessionRollCount(), 400) << (fp.messages.shown.empty() ? "" : fp.messages.shown.back().text);

    std::ostringstream bankrolls;
    Fingerprint bets, stats, log, shown, names;
    for (int seat = 1; seat <= 8; ++seat) {
        // A blank follows each amount, the last one too, so the expected text ends in a blank.
        bankrolls << PlainMoney(g.players.Bankroll[size_t(seat)]) << " ";
        // Checkstacks share this table with the bets, cs0 to cs99 being bets 100 to 199, so this
        // fingerprint covers the scripts' number variables as well. Raw values are used, so no
        // rounding to text can hide a difference.
        for (int bet = 0; bet <= 199; ++bet) bets.Value(g.bets.BetAmount[size_t(BS(bet, seat))].Raw());
        // Names lie nine entries apart for one seat: seat 1 has csn0 at 1 and csn1 at 10, and seat
        // 8 has csn99 at 899.
        for (int n = 0; n < 100; ++n) names.Text(g.players.CheckStackNames[size_t(seat + 9 * n)]);
    }
    // The three tables and then the roll counts go into one fingerprint, so their order is part of
    // the recorded value.
    for (const auto* table : {&g.stats.BetsDecidedStats, &g.stats.BetsWonStats, &g.stats.BetsLostStats})
        stats.ResultTable(*table);
    for (size_t i = 0; i < g.dice.RollEventCounts.size(); ++i) stats.Value(int64_t(g.dice.RollEventCounts[i]));
    for (const std::string& line : fp.eventsLog.lines) log.Text(line);
    for (const ShownMessage& m : fp.messages.shown) shown.Text(m.title + "|" + m.text);
    std::ifstream out(g.core.AppFolder + "session.txt", std::ios::binary);
    // The extra brackets round the first iterator keep the line from being read as the declaration
    // of a function.
    const std::string output((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());

    // Kept as plain text rather than a fingerprint, so a failure shows at once which seat's money
    // differs and by how much.
    EXPECT_EQ(bankrolls.str(), "760 928 790 825 740 1231 670 650 ");
    EXPECT_EQ(bets.Hex(), "4a1309c4aa1588ba");
    EXPECT_EQ(names.Hex(), "149540ebd66a1568");
    EXPECT_EQ(stats.Hex(), "1b63d59f9ea1d16f");
    // The count helps to read a failed fingerprint: with the same number of lines, the wording or
    // order changed; with another number, events were gained or lost.
    EXPECT_EQ(fp.eventsLog.lines.size(), 16687u);
    EXPECT_EQ(log.Hex(), "42af87c9d645b3aa");
    // Seat 8's script asks for input twice and puts one more question after a 12, so this count
    // moves with how often the scripts run and with the dice.
    EXPECT_EQ(fp.messages.shown.size(), 816u);
    EXPECT_EQ(shown.Hex(), "800d900e7e6e8d7a");
    // Seat 7 plays a sound when its cs1 is a multiple of 25. The stepped run leaves cs1 at 1, and
    // the later runs are in Hyper-Drive, where the sound command is passed over without an error.
    EXPECT_EQ(fp.sound.played.size(), 0u);
    Fingerprint file;
    file.Text(output);
    EXPECT_EQ(output.size(), 7197u);
    EXPECT_EQ(file.Hex(), "263eed9af369a925");
    // This is the last fault trapped in the whole session, rolls included, while the list below
    // comes from the stepped run alone.
    EXPECT_EQ(g.core.LastErrorText, "Subscript out of range, Error #9\r occurred at: Auto-bet TakeActionSetVar");
    EXPECT_EQ(steps.steps, 230);
    EXPECT_EQ(steps.all.Hex(), "f1954021f0f44859");
    const std::string none = "No action taken.\r";
    // Compared in order, so the errors must also come in the same sequence. The first is seat 1's
    // cs6 = 2 ^ 1000, too large to store; cs6 stays 0, and the division by 0 that depends on it
    // isn't reached. Seat 3 then gives three: a mid$ start of 0, chr$(300), and output with no
    // file open, as only seat 7 opens one. The four limits after that are seat 5's lay(7), big(7),
    // hop(7.7) and player name(9).
    EXPECT_EQ(steps.errors, (std::vector<std::string>{
                                none + "Overflow, Error #6\r occurred at: Auto-bet TakeActionSetVar",
                                none + "Reference to \"Mid$\" function out of limits.",
                                none + "Invalid procedure call or argument, Error #5\r occurred at: Auto-bet AssignFunction",
                                none + "Output file not open.",
                                none + "Reference to Lay bet out of limits.\rAcceptable values 4,5,6,8,9,10",
                                none + "Reference to Big bet out of limits.\rAcceptable values 6,8",
                                none + "Reference to Hop bet out of limits.\rAcceptable values 11-66 or 1.1-6.6",
                                none + "Reference to player name out of limits.\rAcceptable values 1-8",
                                none + "Player not allowed to perform actions for other players.\rSee Options - Permissions.",
                                none + "No resolved wagers recorded for selected timed period.",
                                none + "Subscript out of range, Error #9\r occurred at: Auto-bet TakeActionSetVar",
                                none + "Player not allowed to perform actions for other players.\rSee Options - Permissions.",
                            }));
}

}  // namespace
