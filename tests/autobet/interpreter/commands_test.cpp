/*
 * Runs short scripts of command statements and checks what each one leaves behind: an error code,
 * a value in the global state g, a call recorded by the fake ports fp, or bytes on disk. A test
 * sets the state it needs, hands lines to Run, with a seat number where the seat matters, and
 * reads the result. State carries over from one Run to the next within a test, so the order of the
 * runs counts. The fixture supplies a real folder for the commands that open files.
 */
#include "InterpreterFixture.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>
#include "rollfiles/DiceRollFile.h"

namespace {

// The folder name carries the process id, so test processes running at once don't share files.
// Tests of one process reuse the name one after another, which works because TearDown removes the
// folder with its contents.
struct CommandsTest : InterpreterTest {
    std::filesystem::path folder;
    void SetUp() override {
        InterpreterTest::SetUp();
        folder = std::filesystem::temp_directory_path() / ("rollwise-commands-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        g.core.AppFolder = folder.string() + "/";  // output files are made only here
    }
    void TearDown() override {
        CloseDiceRollFile();
        std::filesystem::remove_all(folder);
    }
    std::string Path(const char* name) const { return (folder / name).string(); }
    // Bytes come back unaltered in binary mode. A path that can't be opened reads as an empty
    // text, just as an empty file does.
    std::string Read(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The stream is a temporary that closes at the end of the statement, so the bytes are on file
    // before a script opens the path.
    void Write(const std::string& path, const std::string& bytes) const {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    int Error() const { return g.autobet.RunErrorCode; }
};

TEST_F(CommandsTest, PermissionsOfTheRunningSeat) {
    g.autobet.AllowReset[2] = kOff;
    g.autobet.AllowActivateFiles[2] = kOff;
    const std::pair<const char*, int> refused[] = {
        {"start new session", 853}, {"deactivate probability file", 854}, {"activate probability file", 854},
        {"deactivate dice roll file", 856}, {"playback dice roll file", 856}, {"pass the dice", 855},
    };
    // One Run for each line, because a run leaves a single error code. The two switches don't
    // govern passing the dice: it gives 855 until seat 2 is the shooter, and then succeeds with
    // both still off.
    for (const auto& [line, error] : refused) {
        Run({line}, 2);
        EXPECT_EQ(Error(), error) << line;
    }
    g.players.Shooter = 2;
    Run({"pass the dice"}, 2);
    EXPECT_EQ(Error(), 0);
}

TEST_F(CommandsTest, ANewSessionRunsEveryScriptAgainFromItsStart) {
    g.players.CheckStackNames[1 + 9] = "";
    // Each restart adds one letter: csn1 goes "x", "xx", "xxx", and at length 3 the condition
    // fails and the script ends. The preserve option carries the name over the restart, which lets
    // the loop finish.
    Run({"csn1 = csn1 & \"x\"", "if", "len(csn1) < 3", "then", "start new session(preserve checkstacks)", "endif"});
    EXPECT_EQ(g.players.CheckStackNames[1 + 9], "xxx");
}

TEST_F(CommandsTest, MessagesFollowTheNoticeOptions) {
    Run({"show message \"hi\""});
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].text, "hi");
    EXPECT_EQ(fp.messages.shown[0].title, "Auto-Bet (P1)");
    EXPECT_EQ(fp.messages.shown[0].style, 1 + 0x80000);
    g.autoplay.HyperDriveActive = kOn;  // NoticeFlags 15 lacks the Hyper-Drive bit
    Run({"show message \"hi\""});
    EXPECT_EQ(Error(), 990);
    EXPECT_EQ(fp.messages.shown.size(), 1u);
    // The answer is queued before the run that asks for it. The script reads No as 7, so cs1, kept
    // as bet 101, becomes 3.
    fp.messages.answers.push_back({kAnswerNo, {}, {}, {}});
    Run({"yes/no question \"Go?\"", "if", "answer = 7", "then", "cs1 = 3", "endif"});
    EXPECT_EQ(BetOf(1, 101), 3);
    EXPECT_EQ(fp.messages.shown.back().style, 2 + 4 + 0x400);
}

TEST_F(CommandsTest, SoundsFollowTheSoundOptions) {
    // In Hyper-Drive the command does nothing and reports no error, whereas the sound option
    // turned off further down gives 992.
    g.autoplay.HyperDriveActive = kOn;
    Run({"play sound \"a.wav\""});
    EXPECT_EQ(Error(), 0);
    EXPECT_TRUE(fp.sound.played.empty());
    g.autoplay.HyperDriveActive = kOff;
    Run({"play sound \" a.wav \""});
    ASSERT_EQ(fp.sound.played.size(), 1u);
    EXPECT_EQ(fp.sound.played[0].path, g.core.AppFolder + "a.wav");  // a plain name from the program folder
    g.dice.DisableAutoBetSounds = kOn;
    Run({"play sound \"a.wav\""});
    EXPECT_EQ(Error(), 992);
}

TEST_F(CommandsTest, OutputFiles) {
    const std::string file = Path("out.txt");
    Run({"output to file \"x\""});
    EXPECT_EQ(Error(), 1004);
    Write(file, "kept");
    // Items are written end to end with no separator or line break: "kept", then 2.5 as text, then
    // "B".
    Run({"open/append file for output \"" + file + "\"", "output to file 2.5", "output to file \"B\""});
    EXPECT_EQ(Read(file), "kept2.5B");
    Run({"open/clear file for output \"" + file + "\""});
    EXPECT_EQ(Read(file), "");
    Run({"open/append file for output \"" + Path("missing/out.txt") + "\""});
    EXPECT_EQ(Error(), 1006);
    // A failed open also leaves the seat without an output file name.
    EXPECT_EQ(g.autobet.ScriptOutputFiles[1], "");
}

TEST_F(CommandsTest, TheAtmMovesTheRunningSeatsMoney) {
    Run({"atm deposit 100"});
    EXPECT_EQ(g.players.Bankroll[1], 900);
    Run({"atm withdraw 100"});
    EXPECT_EQ(g.players.Bankroll[1], 1000);
}

TEST_F(CommandsTest, DiceRollFilePlayback) {
    const std::string rolls = Path("fifty.rol"), text = Path("notes.txt");
    Write(rolls, std::string(50, char(4 + 8)));
    Write(text, "hello");
    Run({"playback dice roll file"});
    EXPECT_EQ(Error(), 1003);
    Run({"playback dice roll file \"" + rolls + "\" from roll # 0"});
    EXPECT_EQ(Error(), 0);
    EXPECT_EQ(g.rollfiles.RecorderState, 2);
    EXPECT_EQ(g.rollfiles.NextRollNumber, 1);
    // With no name given, the path remembered from the run before is used. A start beyond the end
    // is cut to one past the last roll, 51 for 50 rolls, as 0 was raised to 1 above.
    Run({"playback dice roll file from roll # 500"});
    EXPECT_EQ(g.rollfiles.NextRollNumber, 51);
    Run({"deactivate dice roll file"});
    EXPECT_EQ(g.rollfiles.RecorderState, 0);
    EXPECT_EQ(g.rollfiles.DiceRollFilePath, rolls);
    Run({"playback dice roll file \"" + Path("none.rol") + "\""});
    EXPECT_EQ(Error(), 1005);
    Run({"playback dice roll file \"" + text + "\""});
    EXPECT_EQ(Error(), 1007);
    EXPECT_EQ(g.rollfiles.DiceRollFilePath, "");  // no later roll reads from a closed file
}

TEST_F(CommandsTest, ProbabilityFiles) {
    Run({"activate probability file"});
    EXPECT_EQ(g.dice.UseSkewedProbability, kOn);
    Run({"deactivate probability file"});
    EXPECT_EQ(g.dice.UseSkewedProbability, kOff);
    const std::string text = Path("notes.txt");
    Write(text, "hello");
    Run({"activate probability file \"" + text + "\""});
    EXPECT_EQ(Error(), 1008);
    // A refused file leaves the skewed dice off, so a failed activation changes nothing about how
    // rolls are made.
    EXPECT_EQ(g.dice.UseSkewedProbability, kOff);
    Run({"activate probability file \"" + Path("none.prb") + "\""});
    EXPECT_EQ(Error(), 10000);
}

TEST_F(CommandsTest, SwapExchangesTwoTargets) {
    g.players.CheckStackNames[1 + 9 * 1] = "one";
    g.players.CheckStackNames[1 + 9 * 2] = "two";
    Run({"swap csn1, csn2"});
    EXPECT_EQ(g.players.CheckStackNames[1 + 9 * 1], "two");
    EXPECT_EQ(g.players.CheckStackNames[1 + 9 * 2], "one");
    g.bets.BetAmount[BS(101, 1)] = 4;
    g.bets.BetAmount[BS(101, 5)] = 9;
    // The targets are written one after the other: cs1 takes 9, then the write to player 5 is
    // refused with 852. The first write stays, so both hold 9.
    Run({"swap cs1, player5 cs1"});
    EXPECT_EQ(BetOf(1, 101), 9);
    EXPECT_EQ(BetOf(5, 101), 9);
    EXPECT_EQ(Error(), 852);
}

TEST_F(CommandsTest, StopAndShowSteps) {
    Run({"show steps"});
    EXPECT_EQ(g.autobet.ShowSteps, kOn);
    g.autoplay.HyperDriveActive = kOn;
    Run({"stop autorolling/hyperdrive"});
    EXPECT_EQ(g.autoplay.HyperDriveStopReason, "Stopped by Auto-Bet command.");
}

}  // namespace
