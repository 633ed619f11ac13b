// The block operations on the open dice roll file and the roll clipboard.
#include "rollfiles/RollFileFixture.h"
#include "commands/GameMenu.h"
#include "commands/RollFileCommands.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Roll numbers count from 1 and `to` is exclusive, so rolls 3 to 5 are Slice(v, 2, 5).
Bytes Slice(const Bytes& v, size_t from, size_t to) { return Bytes(v.begin() + long(from), v.begin() + long(to)); }
Bytes Join(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class DiceRollFileTest : public RollFileFixture {};

TEST_F(DiceRollFileTest, SelectionCountsTheRollsBetweenItsEndsButNotTheAppendPosition) {
    Open(Rolls(10));
    // Both ends count and may stand in either order: 3 and 5 give 3 rolls, 7 and 2 give 6.
    // Position 11 is the append position of a ten-roll file and holds no roll, so 3 and 11 give 8
    // (rolls 3 to 10), and 11 alone gives 0.
    struct Case { int64_t next, other, count; } cases[] = {
        {5, 5, 1}, {11, 11, 0}, {3, 11, 8}, {11, 3, 8}, {3, 5, 3}, {7, 2, 6},
    };
    for (const auto& c : cases) {
        g.rollfiles.NextRollNumber = c.next;
        g.rollfiles.RollSelectionEnd = c.other;
        EXPECT_EQ(CountSelectedDiceRolls(), c.count) << c.next << ".." << c.other;
    }
}

TEST_F(DiceRollFileTest, CutThreeRollsThenPasteThemElsewhere) {
    const Bytes ten = Rolls(10);
    Open(ten, 3, 5);
    // A cut is a copy followed by a delete. The copy has to come first, since the delete collapses
    // the selection.
    ASSERT_TRUE(CopyRollsToClipboard());
    ASSERT_TRUE(DeleteSelectedRolls());
    EXPECT_EQ(Read(RollClipboardPath()), Slice(ten, 2, 5));
    EXPECT_EQ(Contents(), Join(Slice(ten, 0, 2), Slice(ten, 5, 10)));
    EXPECT_EQ(DiceRollFileRolls(), 7);
    // The mark keeps its number, but the old roll 6 has moved down under it. The selection shrinks
    // to that one roll.
    EXPECT_EQ(g.rollfiles.NextRollNumber, 3);
    EXPECT_EQ(CountSelectedDiceRolls(), 1);

    // Pasted back at the mark the file is whole again and the three are selected.
    ASSERT_TRUE(PasteRollClipboard());
    EXPECT_EQ(Contents(), ten);
    EXPECT_EQ(DiceRollFileRolls(), 10);
    // The paste goes in before the mark, which stays at 3. The other end goes to the last pasted
    // roll, 3 + 3 - 1 = 5, so a second cut would take the same rolls again.
    EXPECT_EQ(g.rollfiles.RollSelectionEnd, 5);
    EXPECT_EQ(CountSelectedDiceRolls(), 3);
    // The clipboard is not used up.
    EXPECT_EQ(Read(RollClipboardPath()), Slice(ten, 2, 5));
}

TEST_F(DiceRollFileTest, CopyStopsAtTheLastRollAndDeleteAllEmptiesTheFile) {
    const Bytes ten = Rolls(10);
    // The selection runs from roll 8 to the append position, so rolls 8, 9 and 10 are copied.
    Open(ten, 8, 11);
    ASSERT_TRUE(CopyRollsToFile(Path("out.rol")));
    EXPECT_EQ(Read(Path("out.rol")), Slice(ten, 7, 10));
    EXPECT_EQ(Contents(), ten);

    SelectAllRolls();
    EXPECT_EQ(CountSelectedDiceRolls(), 10);
    ASSERT_TRUE(DeleteSelectedRolls());
    EXPECT_TRUE(Contents().empty());
    // In an empty file roll 1 is itself the append position, which is why nothing counts as
    // selected.
    EXPECT_EQ(g.rollfiles.NextRollNumber, 1);
    EXPECT_EQ(CountSelectedDiceRolls(), 0);
}

TEST_F(DiceRollFileTest, DeletingTheLastRollsCutsTheFile) {
    const Bytes ten = Rolls(10);
    // The mark stands behind the other end here. The delete takes rolls 8 to 10 all the same and
    // brings the mark back to the lower end, 8, now the append position of the seven rolls left.
    Open(ten, 11, 8);
    ASSERT_TRUE(DeleteSelectedRolls());
    EXPECT_EQ(Contents(), Slice(ten, 0, 7));
    EXPECT_EQ(g.rollfiles.NextRollNumber, 8);
}

TEST_F(DiceRollFileTest, LongFilesMoveInChunksAndKeepEveryRollInOrder) {
    // The size is meant to take more than one chunk. Comparing the whole contents shows a chunk
    // that was lost, doubled or moved out of turn.
    const Bytes many = Rolls(70000), five = Rolls(5);
    Open(many, 2);
    Write(Path("five.rol"), five);
    ASSERT_TRUE(PasteRollFile(Path("five.rol")));
    EXPECT_EQ(Contents(), Join(Join(Slice(many, 0, 1), five), Slice(many, 1, many.size())));
    EXPECT_EQ(DiceRollFileRolls(), 70005);
    // The five pasted rolls stand at 2 to 6 and roll 7 is the first one behind them. Taking out
    // the five gives back the file as it was before the paste.
    ASSERT_TRUE(DeleteRollRange(5, 7));
    EXPECT_EQ(Contents(), many);
}

TEST_F(DiceRollFileTest, PastingTheOpenFileIntoItselfInsertsItAsItStood) {
    const Bytes many = Rolls(40000);
    Open(many, 30001);
    // Source and target are the same file, so the paste must not read rolls it has just written.
    // The mark at 30001 leaves 30000 rolls in front, then come all 40000 original rolls, then the
    // last 10000.
    ASSERT_TRUE(PasteRollFile(g.rollfiles.DiceRollFilePath));
    EXPECT_EQ(Contents(), Join(Join(Slice(many, 0, 30000), many), Slice(many, 30000, many.size())));
}

TEST_F(DiceRollFileTest, AnEmptySourceChangesNothing) {
    const Bytes ten = Rolls(10);
    Open(ten, 4);
    Write(Path("empty.rol"), {});
    // Nothing to paste still counts as success. The other end stays at 4; the usual sum of mark +
    // count - 1 would put it at 3, in front of the mark.
    ASSERT_TRUE(PasteFromRollFile(Path("empty.rol")));
    EXPECT_EQ(Contents(), ten);
    EXPECT_EQ(g.rollfiles.RollSelectionEnd, 4);
}

TEST_F(DiceRollFileTest, CopyingWhenTheOpenFileIsTheClipboardKeepsItsRolls) {
    const Bytes ten = Rolls(10);
    // The open file carries the clipboard's own name in the program folder, so a copy would write
    // over the rolls it is reading. It is refused with a message and the file keeps its ten rolls.
    Open(ten, 2, 3, "rollcopyfile.rll");
    EXPECT_FALSE(CopyRollsToClipboard());
    EXPECT_EQ(Contents(), ten);
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].title, "Copy");
}

TEST_F(DiceRollFileTest, AFailedRewriteLeavesTheFileAndReportsIt) {
    const Bytes ten = Rolls(10);
    Open(ten, 4);
    // The source does not exist. The failure must show up as a false result and one message, with
    // the open file unchanged.
    EXPECT_FALSE(PasteFromRollFile(Path("missing.rol")));
    EXPECT_EQ(Contents(), ten);
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].title, "Dice Roll File Error");
}

TEST_F(DiceRollFileTest, TextImportTakesDigitPairsAcrossAnyOtherCharacters) {
    // Only the digits 1 to 6 count and they are paired in order. In the first text 3 4 and 5 6
    // make two rolls and the last 1 has no partner, so it is dropped. 7890 has no usable digit and
    // gives no rolls, yet the import succeeds. In the third text the pair runs across a line
    // break.
    struct Case { const char* text; Bytes rolls; } cases[] = {
        {"3 4, 5 6 1", {RollCode(3, 4), RollCode(5, 6)}},
        {"7890", {}},
        {"x1\r\n2y", {RollCode(1, 2)}},
    };
    for (const auto& c : cases) {
        Open({RollCode(6, 6)}, 1);
        std::ofstream(Path("in.txt"), std::ios::binary) << c.text;
        ASSERT_TRUE(PasteFromTextFile(Path("in.txt"))) << c.text;
        // The mark is at 1, so the imported rolls go in front of the 6.6 already there.
        EXPECT_EQ(Contents(), Join(c.rolls, {RollCode(6, 6)})) << c.text;
        // The intermediate file must be gone afterwards, also when the text held no rolls.
        EXPECT_FALSE(std::filesystem::exists(RollConversionPath()));
        CloseDiceRollFile();
    }
}

TEST_F(DiceRollFileTest, TheEndOfFileQuestionRewindsStopsOrKeepsTheRecorder) {
    // Yes goes back to roll 1 and leaves the recorder in playback, No stops it with the mark still
    // at the end, and Cancel changes neither. The first sentence of the question follows the
    // recorder state: 2 is playback, 1 is recording.
    struct Case { int recorder, answer, state; int64_t next; const char* text; } cases[] = {
        {2, kAnswerYes, 2, 1, "Playback stopped.\rRewind for playback?"},
        {1, kAnswerNo, 0, 11, "Recording stopped.\rRewind for playback?"},
        {2, kAnswerCancel, 2, 11, "Playback stopped.\rRewind for playback?"},
    };
    Open(Rolls(10), 11);
    for (const auto& c : cases) {
        fp.messages.shown.clear();
        g.rollfiles.RecorderState = c.recorder;
        g.rollfiles.NextRollNumber = 11;
        // The answer has to be queued before the call, because the question is asked inside it.
        fp.messages.answers.push_back({c.answer, {}, {}, {}});
        StopRollFile();
        EXPECT_EQ(g.rollfiles.RecorderState, c.state) << c.answer;
        EXPECT_EQ(g.rollfiles.NextRollNumber, c.next) << c.answer;
        ASSERT_EQ(fp.messages.shown.size(), 1u);
        EXPECT_EQ(fp.messages.shown[0].text, c.text);
        EXPECT_EQ(fp.messages.shown[0].style, 5134);
    }
}

TEST_F(DiceRollFileTest, TheFileDialogRefusesTheOpenFileAndFilesOfAnotherKind) {
    const Bytes ten = Rolls(10);
    Open(ten, 2, 3);
    const std::string folder = dir.string();
    EXPECT_FALSE(FileDialogAccept(FileDialogPurpose::CopyToDiceRollFile, "in.rol", folder, ".rol"));
    // The open file is refused as a text target too, under the title of that command.
    EXPECT_FALSE(FileDialogAccept(FileDialogPurpose::CopyRollsToText, "in.rol", folder, ".txt"));
    // The second byte, 1, is not a roll code, and one such byte is enough to have the file
    // refused.
    Write(Path("bad.rol"), {RollCode(1, 1), 1});
    EXPECT_FALSE(FileDialogAccept(FileDialogPurpose::PasteFromDiceRollFile, "bad.rol", folder, ".rol"));
    ASSERT_EQ(fp.messages.shown.size(), 3u);
    EXPECT_EQ(fp.messages.shown[0].text,
              "Can't use the \"Copy To Dice Roll File\" command to copy rolls to a file that's open and in use.\r\r"
              "Please select another file name or use the \"Copy\" and \"Paste\" commands to modify the open file.");
    EXPECT_EQ(fp.messages.shown[1].title, "Copy Dice Rolls To Text File");
    EXPECT_EQ(fp.messages.shown[2].title, "Unable to Open Dice Roll File");
    EXPECT_EQ(Contents(), ten);

    // An existing file is copied over only on Yes; then the selection goes into it.
    Write(Path("old.rol"), {RollCode(6, 6)});
    fp.messages.answers.push_back({kAnswerNo, {}, {}, {}});
    // The name is given without its ending; the dialog adds .rol, as the path in the question
    // below shows.
    EXPECT_FALSE(FileDialogAccept(FileDialogPurpose::CopyToDiceRollFile, "old", folder, ".rol"));
    fp.messages.answers.push_back({kAnswerYes, {}, {}, {}});
    EXPECT_TRUE(FileDialogAccept(FileDialogPurpose::CopyToDiceRollFile, "old", folder, ".rol"));
    EXPECT_EQ(Read(Path("old.rol")), Slice(ten, 1, 3));
    EXPECT_EQ(fp.messages.shown.back().text, Path("old.rol") + "\ris already on file.\r\rDo you want to copy over it?");

    // old.rol now holds rolls 2 and 3. They go in at the mark, in front of the present roll 2, so
    // the file reads 1, 2, 3, 2, 3 and on to 10.
    EXPECT_TRUE(FileDialogAccept(FileDialogPurpose::PasteFromDiceRollFile, "old.rol", folder, ".rol"));
    EXPECT_EQ(Contents(), Join(Join(Slice(ten, 0, 1), Slice(ten, 1, 3)), Slice(ten, 1, 10)));
}

}  // namespace
