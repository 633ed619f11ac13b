/*
 * Ties the dice roll state to the numbered records of the game file and brings the roll file back
 * after loading. The lambdas in kHead pair fields of g.rollfiles with fixed positions in a record,
 * so a position must keep its meaning once games have been saved. Saving puts the roll file's path
 * and stamp into GameFileRefs, the first record carries them, and Opened compares that stamp with
 * the file found on disk. Check looks at the loaded numbers alone and touches no file.
 */
#include "rollfiles/RollFileRecords.h"

#include <filesystem>

#include "rollfiles/DiceRollFile.h"
#include "state/PathPolicy.h"

namespace {

using S = RecordStream;
using Strip = RecordStream::Strip;
constexpr char kCR[] = "\r";

constexpr GameRecordShare kHead[] = {
    {12, 1, [](S& s, Globals&, GameFileRefs& f, int) {  // the dice roll file in use
         // The stamp starts at 200, right where the path's 200 positions end, and together they
         // fill 256; widening one means moving the other.
         s.One([&] {
             s.Path(0, 200, f.rollFile.path);
             s.Text(200, 56, f.rollFile.stamp, Strip::Both);
         });
     }},
    {419, 0, [](S& s, Globals& G, GameFileRefs&, int) {  // the recorder, the roll list and the roll pad
         auto& rf = G.rollfiles;
         s.Long(13, rf.RyonDisplayFlags);
         s.Long(15, rf.RecorderState);
         s.Long(16, rf.RollEntryMode);
         s.Long(17, rf.RollAutoScroll);
         s.Long(18, rf.RollDisplayFlags);
         s.Long(19, rf.RollColumns);
         s.Long(20, rf.RollListFontSize);
         s.Long(21, rf.RollPrintFontSize);
         s.Long(22, rf.NextRollNumber);
         s.Long(23, rf.LastRollNumber);
         // The six colours take positions 39 to 44.
         for (int i = 0; i < 6; ++i) s.Long(39 + i, rf.RyonButtonColors[size_t(i)]);
     }},
    {420, 1, [](S& s, Globals& G, GameFileRefs&, int) {
         s.One([&] { s.Text(0, 256, G.rollfiles.RollOutputFormat, Strip::Trailing); });
     }},
    {423, 1, [](S& s, Globals& G, GameFileRefs&, int) {  // highlighted dice combinations and roll button colours
         auto& rf = G.rollfiles;
         s.One([&] {
             // The record counts the pairs row by row, while the array index is d1 + 7 * d2. Dice
             // 3 and 5 stand at position 17 and in element 38. Element 0 is not stored here;
             // SetHiLite works it out again.
             for (int d1 = 1; d1 <= 6; ++d1)
                 for (int d2 = 1; d2 <= 6; ++d2) s.Long(6 * (d1 - 1) + d2, rf.RollHighlight[size_t(d1 + 7 * d2)]);
             // Positions 37 to 48, directly behind the 36 highlights.
             for (int i = 0; i < 12; ++i) s.Long(37 + i, rf.RollButtonColors[size_t(i)]);
         });
     }},
};

void Saving(GameFileRefs& f) {
    // The game names the file as the recorder's writes so far left it.
    NoteDiceRollFileWrites();
    f.rollFile.path = g.rollfiles.DiceRollFilePath;
    // This stamp is what Opened compares later, so it has to be taken after the writes above.
    if (!f.rollFile.path.empty()) f.rollFile.stamp = FileStamp(f.rollFile.path);
}

void Check(Globals& G) {
    auto& rf = G.rollfiles;
    // A negative roll number is reported as out of range, while an unknown recorder state is just
    // turned to off.
    if (rf.NextRollNumber < 0 || rf.LastRollNumber < 0) GameFileOutOfRange("roll number");
    if (rf.RecorderState < 0 || rf.RecorderState > 2) rf.RecorderState = 0;
}

bool IsEmptyFile(const std::string& path) {
    // The error code form does not throw for a missing or unreadable file; such a file counts as
    // not empty.
    std::error_code ec;
    return std::filesystem::file_size(path, ec) == 0 && !ec;
}

// The dice roll file the file names, opened again when it is there and of
// its kind; a missing, refused or changed one restarts the rolls at the
// first with the recorder off.
void Opened(const GameFileRefs& f) {
    auto& rf = g.rollfiles;
    const std::string& path = f.rollFile.path;
    bool resetRolls = false;
    // Kept aside across the close and open below and put back afterwards, so the result does not
    // depend on what those calls do to the shared state.
    const int32_t recorder = rf.RecorderState;
    const int64_t next = rf.NextRollNumber, last = rf.LastRollNumber;
    CloseDiceRollFile();
    rf.DiceRollFilePath = path;
    if (!path.empty()) {
        const bool exists = FileExists(path);
        // A missing file is marked Refused too, but the test for existence below sends it to the
        // "was not found" notice.
        const RollFileUse use = exists ? StoredRollFileUse(path) : RollFileUse::Refused;
        if (exists && use == RollFileUse::Refused) {
            // Recording writes into this file: one of another kind, or an
            // empty one the program does not know as its own, is left alone.
            GameFileNotice(IsEmptyFile(path)
                               ? FileInUseText("Dice Roll file", "in use", "holds no rolls yet:", path) + kCR + kCR +
                                     "An empty file that Rollwise did not make may belong to another program, so it " +
                                     "has not been opened. Open it again from the Dice Roll Files window to record into it."
                               : path + kCR + "is either from an earlier version, has been corrupted, or is " +
                                     "not a true Rollwise dice roll file.",
                           "Unable to Open Dice Roll File");
            rf.DiceRollFilePath.clear();
            resetRolls = true;
        } else if (!exists || !OpenDiceRollFile(path, 0, use == RollFileUse::PlaybackOnly)) {
            GameFileNotice(FileInUseText("Dice Roll file", "in use", "was not found:", path), "Missing Dice Roll File");
            rf.DiceRollFilePath.clear();
            resetRolls = true;
        } else {
            // A file opened for playback only cannot stay in recording: state 1 becomes 0, while
            // playing back (2) is kept.
            rf.RecorderState = use == RollFileUse::PlaybackOnly && recorder == 1 ? 0 : recorder;
            if (use == RollFileUse::PlaybackOnly)
                GameFileNotice(path + kCR + "was not made by Rollwise or chosen in its Dice Roll Files window, so " +
                                   "it has been opened for playback only: no rolls will be recorded into it or changed " +
                                   "in it. Open it from the Dice Roll Files window to record into it.",
                               "Dice Roll File Opened for Playback Only");
            // A changed file stays open under its path; just the roll position and the recorder
            // start over.
            if (FileStamp(path) != f.rollFile.stamp) {
                GameFileNotice(FileInUseText("Dice Roll file", "in use", "has been changed:", path), "Altered Dice Roll File");
                resetRolls = true;
            }
        }
    }
    rf.NextRollNumber = next;
    rf.LastRollNumber = last;
    rf.RollSelectionEnd = next;
    if (rf.DiceRollFilePath.empty()) rf.RecorderState = 0;
    if (resetRolls) {
        // Next roll 1 and last roll 0 put the position before the first roll.
        rf.NextRollNumber = 1;
        rf.LastRollNumber = 0;
        rf.RollSelectionEnd = 1;
        rf.RecorderState = 0;
    }
}

}  // namespace

const GameFileSubsystem kRollFilesGameFile = {
    .name = "dice roll files", .head = kHead, .saving = Saving, .check = Check, .opened = Opened};
