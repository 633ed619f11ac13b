// The recorder keys, the roll entry pad, the next-roll box and rolls as text.
#include <set>
#include <utility>

#include "autoplay/AutoRoll.h"
#include "commands/RollFileCommands.h"
#include "rollfiles/RollFileFixture.h"
#include "rollfiles/RollText.h"

namespace {

using Bytes = std::vector<uint8_t>;

class RollEntryTest : public RollFileFixture {};

TEST_F(RollEntryTest, APadButtonWritesItsRollAtTheMarkByTheEntryMode) {
    // Button 15 is 3.4, code 140.
    struct Case { int mode; int64_t next; int64_t total; int64_t at; } cases[] = {
        {1, 5, 10, 5},    // type over: replaces roll 5
        {0, 5, 11, 5},    // insert: rolls 5..10 move up
        {0, 11, 11, 11},  // at the end both append
        {1, 11, 11, 11},
    };
    for (const auto& c : cases) {
        // Each round starts from a new file of ten rolls, so no case depends on the one before.
        const Bytes ten = Rolls(10);
        Open(ten, c.next);
        g.rollfiles.RollEntryMode = c.mode;
        ASSERT_TRUE(EnterRoll(3, 4));
        Bytes expected = ten;
        // An unchanged total of 10 means the roll at the mark was replaced; otherwise the file
        // grew by one. At position 11 the insert point is the end of the vector, which is the
        // append case in both modes.
        if (c.total == 10) expected[size_t(c.at - 1)] = 140;
        else expected.insert(expected.begin() + long(c.at - 1), 140);
        EXPECT_EQ(Contents(), expected) << c.mode << " " << c.next;
        EXPECT_EQ(DiceRollFileRolls(), c.total);
        EXPECT_EQ(g.rollfiles.NextRollNumber, c.next + 1);
        // Both ends move on together, so the next button writes behind this roll and no selection
        // is left open.
        EXPECT_EQ(g.rollfiles.RollSelectionEnd, c.next + 1);
        CloseDiceRollFile();
    }
}

// Clicks within one clock tick draw on from one generator: they do not
// all give the same roll, and every die is 1 to 6.
TEST_F(RollEntryTest, RandomRollsWithinOneClockTickDiffer) {
    std::set<std::pair<int, int>> rolls;
    for (int i = 0; i < 40; ++i) {
        int d1 = 0, d2 = 0;
        RandomRollDice(d1, d2);
        ASSERT_TRUE(d1 >= 1 && d1 <= 6 && d2 >= 1 && d2 <= 6) << d1 << "-" << d2;
        rolls.insert({d1, d2});
    }
    // Repeats are normal among 40 rolls of 36 combinations, so the test asks only that they are
    // not all the same.
    EXPECT_GT(rolls.size(), 1u);
}

TEST_F(RollEntryTest, WithoutAFileThePadAndTheRecorderRefuse) {
    EXPECT_FALSE(EnterRoll(1, 2));
    // The recorder is set to recording first, to show that a refused playback key stops it and
    // doesn't leave the old state standing.
    g.rollfiles.RecorderState = 1;
    PressRecorderKey(2);
    EXPECT_EQ(g.rollfiles.RecorderState, 0);
    ASSERT_EQ(fp.messages.shown.size(), 2u);
    EXPECT_EQ(fp.messages.shown[0].text, "You need to open a file first.");
    // The text is the same for both refusals, but the title names what was tried: the pad records,
    // key 2 plays back.
    EXPECT_EQ(fp.messages.shown[0].title, "Record Dice Rolls");
    EXPECT_EQ(fp.messages.shown[1].title, "Playback Dice Rolls During Game Play");
    EXPECT_EQ(fp.messages.shown[1].style, 513);
}

TEST_F(RollEntryTest, PlayLogsOnceAndRedrawsTheTable) {
    Open(Rolls(3));
    g.players.RecordEvents = kOn;
    // The second 2 finds playback already on and logs nothing; recording and stop add no line
    // either. The table is redrawn for each of the four keys.
    for (int key : {2, 2, 1, 0}) ASSERT_TRUE(PressRecorderKey(key));
    EXPECT_EQ(fp.eventsLog.lines, std::vector<std::string>{"    Dice roll file playback activated (" + Path("in.rol") + ")"});
    EXPECT_EQ(g.rollfiles.RecorderState, 0);
    EXPECT_EQ(fp.screens.tables, 4);
}

TEST_F(RollEntryTest, WhileARunGoesOnTheCommandsOnlyAskToStopIt) {
    Open(Rolls(3), 2);
    g.rollfiles.RecorderState = 2;
    // With both flags on, the question names the Hyper-Drive; with auto-roll alone, as further
    // down, its title is Auto-Roll Active.
    g.autoplay.AutoRollActive = g.autoplay.HyperDriveActive = kOn;
    fp.messages.answers.push_back({kAnswerYes, {}, {}, {}});
    EXPECT_FALSE(PressRecorderKey(0));
    EXPECT_EQ(g.autoplay.AutoRollActive, kOff);
    // Yes stops the run but does not carry out the key: the recorder is still in playback, and the
    // user has to press stop again.
    EXPECT_EQ(g.rollfiles.RecorderState, 2);

    g.autoplay.AutoRollActive = kOn;
    g.autoplay.HyperDriveActive = kOff;
    fp.messages.answers.push_back({kAnswerNo, {}, {}, {}});
    EXPECT_FALSE(EnterRoll(1, 1));
    // After No the roll is not written, so the run goes on with an unchanged file.
    EXPECT_EQ(Contents(), Rolls(3));
    ASSERT_EQ(fp.messages.shown.size(), 2u);
    EXPECT_EQ(fp.messages.shown[0].text, "Do you want to stop the Hyper-Drive?");
    EXPECT_EQ(fp.messages.shown[1].title, "Auto-Roll Active");
}

TEST_F(RollEntryTest, TheTypedNextRollIsKeptWithinTheFile) {
    Open(Rolls(10), 4, 7);
    // 999 is brought down to 11, the append position, where nothing is selected. 0 and an empty
    // box both give roll 1. A number within the file is taken as it is, and the earlier selection
    // from 4 to 7 collapses onto it.
    struct Case { const char* typed; int64_t mark; int64_t selected; } cases[] = {
        {"999", 11, 0}, {"0", 1, 1}, {"", 1, 1}, {"6", 6, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EnterNextRollNumber(c.typed, 9), c.mark) << c.typed;
        EXPECT_EQ(g.rollfiles.RollSelectionEnd, c.mark);
        EXPECT_EQ(CountSelectedDiceRolls(), c.selected) << c.typed;
    }
}

TEST_F(RollEntryTest, LoadingKeepsTheMarksWithinAFileThatGotShorter) {
    Open(Rolls(5), 40, 0);
    // Open takes 0 as "same as the mark", so the bad other end has to be written here.
    g.rollfiles.RollSelectionEnd = 0;
    LoadRollFileMarks();
    // Five rolls make 6 the append position. The mark of 40 is brought back to it, and the other
    // end, which was 0, lands there too.
    EXPECT_EQ(g.rollfiles.NextRollNumber, 6);
    EXPECT_EQ(g.rollfiles.RollSelectionEnd, 6);
    CloseRollFileCommand();
    EXPECT_EQ(g.rollfiles.DiceRollFilePath, "");
    // Roll numbers start at 1, so 0 can only mean that no file is open.
    EXPECT_EQ(g.rollfiles.NextRollNumber, 0);
    EXPECT_EQ(g.rollfiles.RecorderState, 0);
}

TEST_F(RollEntryTest, TheOutputFormatReplacesItsTokensWhateverTheirCase) {
    // Blanks around the format are dropped and four are added behind each line. Text that is no
    // token comes out in lower case, as "points" shows, and the dice follow the order of the
    // format: Die2Die1 turns 3.4 into 43.
    struct Case { const char* format; const char* line; } cases[] = {
        {kDefaultRollOutputFormat, "17 (3.4) 7    "},
        {"  ROLL# - TOTAL ", "17 - 7    "},
        {"Die2Die1 Points", "43 points    "},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatRollLine(PrepareOutputFormat(c.format), 17, 3, 4), c.line);
    const auto pieces = FormatRollPieces(PrepareOutputFormat("roll#:total"), 5, 1, 1);
    ASSERT_EQ(pieces.size(), 2u);
    // The roll number is a piece of its own, flagged as such, and the text after it carries the
    // closing blanks.
    EXPECT_TRUE(pieces[0].rollNumber);
    EXPECT_EQ(pieces[1].text, ":2    ");
    EXPECT_FALSE(FormatHasDiceInfo("Roll# only"));
    EXPECT_TRUE(FormatHasDiceInfo("TOTAL"));
    // A format of blanks alone falls back to the default. Any other is stored as typed, with its
    // leading blank; the trimming is left to PrepareOutputFormat.
    EXPECT_EQ(SetRollOutputFormat("   "), kDefaultRollOutputFormat);
    EXPECT_EQ(SetRollOutputFormat(" x total"), " x total");
}

TEST_F(RollEntryTest, CopyingToTextNumbersTheRollsOrRenumbersThemFromOne) {
    Bytes rolls = Rolls(10);
    // Roll 5, the first one selected, is set to 3.4 so that the expected line has known dice.
    rolls[4] = RollCode(3, 4);
    for (int answer : {kAnswerYes, kAnswerNo}) {
        Open(rolls, 5, 7);
        fp.messages.answers.push_back({answer, {}, {}, {}});
        ASSERT_TRUE(CopyRollsToTextFile(Path("out.txt")));
        std::ifstream in(Path("out.txt"));
        std::string first;
        std::getline(in, first);
        // Yes renumbers from 1 and No keeps the file's own number 5. The lines end in a carriage
        // return and line feed, and getline takes off only the line feed.
        EXPECT_EQ(first, std::string(answer == kAnswerYes ? "1" : "5") + " (3.4) 7    \r");
        int lines = 1;
        for (std::string l; std::getline(in, l);) ++lines;
        EXPECT_EQ(lines, 3);
        CloseDiceRollFile();
    }
}

TEST_F(RollEntryTest, ThePageEstimateRoundsUp) {
    // 4 times 30 makes 120 rolls a page: 250 need a third page, 240 fill two exactly, and 0 need
    // none.
    EXPECT_EQ(RollPrintPages(250, 4, 30), 3);
    EXPECT_EQ(RollPrintPages(240, 4, 30), 2);
    EXPECT_EQ(RollPrintPages(0, 4, 30), 0);
}

}  // namespace
