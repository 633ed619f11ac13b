/*
 * Carries out the roll file window's commands on the open dice roll file. They share the marks in
 * g.rollfiles: NextRollNumber counts from 1, and one past the last roll means appending;
 * RollSelectionEnd is the selection's other end, equal to it when the selection is collapsed.
 * Commands that change the file bring the marks back into range afterwards, and failures go
 * through ReportRollFileFault.
 */
#include "commands/RollFileCommands.h"

#include <algorithm>
#include <filesystem>
#include <random>

#include "state/Globals.h"
#include "core/Messages.h"
#include "core/Numeric.h"
#include "core/Ports.h"
#include "game/EventsLog.h"
#include "core/RollCode.h"
#include "rollfiles/DiceRollFile.h"
#include "rollfiles/RollList.h"
#include "core/Screens.h"

namespace {

constexpr int64_t kStopBox = 513;
constexpr int32_t kRollFilesHelp = 210;

// True means the user has been told and the command must stop.
bool NoFileOpen(const char* title) {
    if (!g.rollfiles.DiceRollFilePath.empty()) return false;
    ShowMessage("You need to open a file first.", title, kStopBox, kRollFilesHelp);
    return true;
}

// After rolls were inserted at the mark: a failure is reported.
bool Inserted(bool ok) {
    if (!ok) ReportRollFileFault();
    return ok;
}

}  // namespace

// The name is appended as it stands, so AppFolder has to end with its separator.
std::string RollClipboardPath() { return g.core.AppFolder + "rollcopyfile.rll"; }
std::string RollConversionPath() { return g.core.AppFolder + "cnvrtasc.xx~"; }

// Index 0 switches the recorder off, 1 records and 2 plays back. Without an open file the recorder
// falls back to 0 and the result is still true; false comes only from the stop question.
bool PressRecorderKey(int index) {
    auto& r = g.rollfiles;
    if (RollFilesStopQuestion()) return false;
    if (index != 0 && r.DiceRollFilePath.empty()) {
        ShowMessage("You need to open a file first.",
                    index == 1 ? "Record Dice Rolls During Game Play" : "Playback Dice Rolls During Game Play", kStopBox,
                    kRollFilesHelp);
        r.RecorderState = 0;
        return true;
    }
    // Logged only on the change into playback, so pressing the key again adds no second line.
    if (g.players.RecordEvents && index == 2 && r.RecorderState != 2) {
        AppendEventsLog("    Dice roll file playback activated (" + r.DiceRollFilePath + ")");
        UpdateScreen(ScreenId::EventsLog);
    }
    r.RecorderState = index;
    Screens().DrawTable();
    return true;
}

void LoadRollFileMarks() {
    auto& r = g.rollfiles;
    if (!r.DiceRollFilePath.empty()) {
        // A file that can no longer be opened shows as empty; nothing is lost.
        UpdateDiceRollFile();
        const int64_t total = DiceRollFileRolls();
        // A stored mark may lie beyond a file that has since become shorter: 50 in a file of 20
        // rolls becomes 21. The mark is settled before the selection end, which copies it when it
        // is still 0.
        if (r.NextRollNumber < 1) r.NextRollNumber = 1;
        else if (r.NextRollNumber > total + 1) r.NextRollNumber = total + 1;
        if (r.RollSelectionEnd == 0) r.RollSelectionEnd = r.NextRollNumber;
        r.RollSelectionEnd = std::clamp<int64_t>(r.RollSelectionEnd, 1, total + 1);
    } else {
        r.NextRollNumber = r.LastRollNumber = r.RollSelectionEnd = 0;
        r.RecorderState = 0;
    }
}

void CloseRollFileCommand() {
    auto& r = g.rollfiles;
    CloseDiceRollFile();
    r.DiceRollFilePath.clear();
    r.NextRollNumber = r.LastRollNumber = r.RollSelectionEnd = 0;
    r.RecorderState = 0;
    RefreshScreen(ScreenId::RollFiles);
    Screens().DrawTable();
}

bool EnterRoll(int die1, int die2) {
    auto& r = g.rollfiles;
    if (RollFilesStopQuestion()) return false;
    if (NoFileOpen("Record Dice Rolls")) return false;
    const int64_t total = DiceRollFileRolls();
    r.NextRollNumber = std::clamp<int64_t>(r.NextRollNumber, 1, total + 1);
    const uint8_t code = RollCode(die1, die2);
    // Mode 0 inserts when a roll already stands at the mark: with 10 rolls and the mark at 4, the
    // old fourth roll becomes the fifth. In another mode it is overwritten, and a mark at 11
    // appends either way.
    const bool insert = total >= r.NextRollNumber && r.RollEntryMode == 0;
    if (!Inserted(insert ? OpenGapInRollFile(1, code) : WriteRollRecord(r.NextRollNumber, code))) return false;
    // Reached only after a successful write, so a failed entry leaves the mark where it was.
    r.RollSelectionEnd = ++r.NextRollNumber;
    return true;
}

void RandomRollDice(int& die1, int& die2) {
    // One generator for the whole run, seeded from the clock at its first
    // roll: seeding at every click gave clicks within one clock tick the
    // same roll.
    static std::mt19937 gen(uint32_t(Clock().NowMs()));
    // A die from a draw in [0, 1): the draw's 32 bits times 6, in 64 bits,
    // never reach 7.
    const auto die = [] { return int((uint64_t(gen()) * 6) >> 32) + 1; };
    // A draw of 0 gives 1, and 2147483648, half the range, gives 3 + 1 = 4.
    die1 = die();
    die2 = die();
}

int64_t EnterNextRollNumber(const std::string& typed, int64_t largeChange) {
    auto& r = g.rollfiles;
    const int64_t total = DiceRollFileRolls();
    const std::string digits = Trim(typed);
    // More than 15 digits goes straight to the end, so a huge number never reaches the conversion
    // to 64 bits.
    int64_t n = digits.size() > 15 ? total + 1 : int64_t(Val(digits));
    if (n > total) n = total + 1;
    if (n < 1) n = 1;
    r.NextRollNumber = r.RollSelectionEnd = n;
    // The list scrolls only if the roll is out of view, and then puts it about midway: with a page
    // of 20, roll 100 makes 90 the first one shown.
    if (r.FirstRollShown + largeChange < n || n < r.FirstRollShown)
        r.FirstRollShown = std::max<int64_t>(1, n - CLng(double(largeChange) / 2));
    return n;
}

int32_t TypedNumberBarValue() {
    const int64_t total = DiceRollFileRolls();
    // Leaves -1 for a file with nothing to scroll, which also keeps total - 1 from being a zero
    // divisor.
    if (total <= 1) return -1;
    // With 1001 rolls and 501 shown first, 500 / 1000 * 30000 gives 15000. The first roll would
    // give 0 and is raised to 1.
    const int64_t v = CLng(double(g.rollfiles.FirstRollShown - 1) / double(total - 1) * 30000);
    return int32_t(std::clamp<int64_t>(v, 1, 30000));
}

bool PasteRollClipboard() { return Inserted(PasteRollFile(RollClipboardPath())); }

bool PasteFromRollFile(const std::string& path) { return Inserted(PasteRollFile(path)); }

bool PasteFromTextFile(const std::string& path) {
    const std::string conversion = RollConversionPath();
    const int64_t rolls = ConvertTextToRolls(path, conversion);
    // A negative count means the conversion failed and nothing is pasted. The conversion file is
    // removed in both cases, before a failure is reported.
    const bool ok = rolls >= 0 && PasteRollFile(conversion);
    std::error_code ec;
    std::filesystem::remove(conversion, ec);
    return Inserted(ok);
}

bool CopyRollsToClipboard() {
    std::error_code ec;
    // The error code form gives false when the comparison fails, for instance when a file is
    // missing, and the copy then goes ahead.
    if (std::filesystem::equivalent(g.rollfiles.DiceRollFilePath, RollClipboardPath(), ec)) {
        // Copying would empty the open file before reading it: it is kept.
        ShowMessage("The open dice roll file is the roll clipboard itself, so its rolls cannot be copied to it.\r\r"
                    "Please open another dice roll file to copy rolls from.",
                    "Copy", kStopBox, kRollFilesHelp);
        return false;
    }
    if (CopyRollsToFile(RollClipboardPath())) return true;
    ReportRollFileFault();
    return false;
}

bool DeleteSelectedRolls() {
    auto& r = g.rollfiles;
    // The marks may stand in either order, so the larger one ends the range, capped at the file's
    // length. Marks 8 and 5 give 8, and the rolls kept after the gap start at 9.
    const int64_t last = std::min(std::max(r.NextRollNumber, r.RollSelectionEnd), DiceRollFileRolls());
    const int64_t count = CountSelectedDiceRolls();
    if (count <= 0) return false;
    if (!DeleteRollRange(count, last + 1)) {
        ReportRollFileFault();
        return false;
    }
    const int64_t total = DiceRollFileRolls();
    // The total is read again after the deletion and the view pulled back to it; the next line
    // keeps it at 1 when the file is now empty.
    if (total < r.FirstRollShown && r.FirstRollShown != 1) r.FirstRollShown = total;
    r.FirstRollShown = std::max<int64_t>(1, r.FirstRollShown);
    if (total < r.NextRollNumber) r.NextRollNumber = total + 1;
    r.RollSelectionEnd = r.NextRollNumber;
    return true;
}

void SelectAllRolls() {
    auto& r = g.rollfiles;
    // The selection runs backwards, with its end at 1 and the mark on the last roll, which
    // DeleteSelectedRolls allows for.
    r.RollSelectionEnd = 1;
    r.NextRollNumber = DiceRollFileRolls();
}
