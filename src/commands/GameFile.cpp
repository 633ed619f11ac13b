#include "commands/GameFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>

#include "commands/GameFileTable.h"
#include "commands/GameWindows.h"
#include "core/Messages.h"
#include "core/Numeric.h"
#include "core/Ports.h"
#include "core/RecordStream.h"
#include "core/SafeOpen.h"
#include "core/Screens.h"
#include "core/TextHelpers.h"
#include "game/Seats.h"
#include "state/Globals.h"
#include "state/KnownFiles.h"

namespace {

using S = RecordStream;
using Strip = RecordStream::Strip;

constexpr char kCR[] = "\r";
constexpr int kHelpGameFile = 105;
constexpr int64_t kStopBox = 513;
constexpr int kSeatBlockHeader = 0;  // the place in a seat block of the record that names its seat

// The shares of every subsystem at `place` of the head (`seatBlock`
// false) or of a seat's block, in table order.
std::vector<const GameRecordShare*> SharesAt(bool seatBlock, int place) {
    std::vector<const GameRecordShare*> at;
    for (const GameFileSubsystem* sub : GameFileSubsystems())
        for (const GameRecordShare& share : seatBlock ? sub->seat : sub->head)
            if (share.record == place) at.push_back(&share);
    return at;
}

// Records `first` to `last` of the head or of a seat's block, share by
// share. A record no share keeps, or one that a share filling whole
// records shares with another, is a fault of the table.
void WalkShares(S& s, Globals& G, GameFileRefs& f, bool seatBlock, int first, int last, int seat) {
    for (int place = first; place <= last;) {
        const std::vector<const GameRecordShare*> at = SharesAt(seatBlock, place);
        const auto fault = [&](const char* what) {
            throw FileFault(std::string("Internal error: the game file's table has ") + what + " at " +
                                (seatBlock ? "place " : "record ") + std::to_string(place) + (seatBlock ? " of a seat block" : ""),
                            51);
        };
        if (at.empty()) fault("no share");
        if (at.front()->whole > 0) {
            if (at.size() > 1) fault("a whole share beside another");
            const size_t before = s.Position();
            at.front()->transfer(s, G, f, seat);
            if (s.Position() != before + size_t(at.front()->whole)) fault("a share of another length than listed");
            place += at.front()->whole;
            continue;
        }
        s.Begin();
        for (const GameRecordShare* share : at) {
            if (share->whole > 0) fault("a whole share beside another");
            share->transfer(s, G, f, seat);
        }
        s.End();
        ++place;
    }
}

// Records 1 to 423.
void HeadRecords(S& s, Globals& G, GameFileRefs& f) {
    s.One([&] {
        std::string header = kGameFileHeader;
        s.Text(0, 200, header, Strip::None);
        std::string none;
        s.Text(200, 56, none, Strip::Both);
    });
    WalkShares(s, G, f, false, 2, kGameHeadRecords, 0);
}

// One seat's block of 466 records: the first names its seat, read before
// the slots the subsystems keep beside it.
void SeatBlock(S& s, Globals& G, int32_t& seat, GameFileRefs& f) {
    s.Begin();
    s.LongCur(0, seat);
    if (seat < 1 || seat > 8) GameFileOutOfRange("seat number");
    for (const GameRecordShare* share : SharesAt(true, kSeatBlockHeader)) share->transfer(s, G, f, seat);
    s.End();
    WalkShares(s, G, f, true, kSeatBlockHeader + 1, kSeatBlockRecords - 1, seat);
}

// The whole file in order: the head, the seat blocks, the records after
// them. `fileRecords` is the length of the file being read (0 when
// writing): it is checked against the counts of record 11 before the
// seat blocks are read.
void AllRecords(S& s, Globals& G, GameFileRefs& f, size_t fileRecords) {
    s.UseReserved(&G.files.ReservedHead);
    HeadRecords(s, G, f);
    if (s.Writing()) {
        for (int32_t seat = 1; seat <= 8; ++seat) {
            if (!SeatHeld(G, seat)) continue;
            s.UseReserved(&G.files.ReservedSeatBlocks[size_t(seat)]);
            int32_t at = seat;
            SeatBlock(s, G, at, f);
        }
    } else {
        if (f.seats < 0 || f.seats > 8) GameFileOutOfRange("number of players");
        if (f.looseChecks < 0) GameFileOutOfRange("number of loose checks");
        const size_t expected = size_t(kGameHeadRecords) + size_t(kSeatBlockRecords) * size_t(f.seats) +
                                (size_t(f.looseChecks) + kLooseChipsPerRecord - 1) / kLooseChipsPerRecord;
        if (fileRecords < expected) throw FileFault("Input past end of file", 62);
        if (fileRecords > expected) throw FileFault("Bad record length", 59);
        // A seat the file holds no block for keeps nothing of an earlier
        // game's: a player seated there later is saved from this game alone.
        for (auto& kept : G.files.ReservedSeatBlocks) kept.clear();
        int32_t last = 0;
        for (int k = 0; k < f.seats; ++k) {
            std::vector<Record> kept;
            s.UseReserved(&kept);
            int32_t seat = 0;
            SeatBlock(s, G, seat, f);
            if (seat <= last) GameFileOutOfRange("seat order");
            if (!SeatHeld(G, seat)) GameFileOutOfRange("player name");
            last = seat;
            G.files.ReservedSeatBlocks[size_t(seat)] = std::move(kept);
        }
    }
    s.UseReserved(nullptr);
    for (const GameFileSubsystem* sub : GameFileSubsystems())
        if (sub->tail) sub->tail(s, G, f);
}

// Every index, enum and count of a file read, before the game takes it:
// values that index arrays refuse the file; settings with a safe default
// come back in range.
void CheckReadGame(Globals& G) {
    for (const GameFileSubsystem* sub : GameFileSubsystems())
        if (sub->check) sub->check(G);
}

std::string Escaped(const std::string& path) { return EscapeAmpersands(path); }

// Steps after the records have been taken: the files in use, the values
// the file does not hold, and the windows.
void AfterOpening(const std::string& path, const GameFileRefs& f) {
    // A seat the file holds no player for keeps nothing of the game before.
    for (int seat = 1; seat <= 8; ++seat) EmptyUnheldSeat(seat);
    for (const GameFileSubsystem* sub : GameFileSubsystems())
        if (sub->opened) sub->opened(f);
    for (int seat = 1; seat <= 8; ++seat) {
        if (!SeatHeld(g, seat)) continue;
        for (const GameFileSubsystem* sub : GameFileSubsystems())
            if (sub->seatOpened) sub->seatOpened(f, seat);
    }
    g.files.GameFilePath = f.defaultFile ? "" : TrimSpaces(path);
    if (f.defaultFile) WindowsOpened(f);
    Screens().DrawTable();
    Screens().RefreshAllScreens();
    g.files.GameModified = kOff;
    GameFileWindows().GameChanged();
}

// The refs of the game as it is now, for writing to `path`.
GameFileRefs CurrentRefs(const std::string& path) {
    GameFileRefs f;
    f.defaultFile = IsDefaultGameFile(path);
    for (const GameFileSubsystem* sub : GameFileSubsystems())
        if (sub->saving) sub->saving(f);
    return f;
}

void RefuseOpen(const std::string& path, const FileFault& e) {
    SetLastError(e.what(), e.number, "Open Game");
    if (e.number == 53)
        ShowMessage(Escaped(path) + kCR + kCR + "File not found." + kCR + kCR + "Check path, filename, or device.",
                    "Game File Not Found", kStopBox, kHelpGameFile);
    else
        ShowMessage(std::string("An error occurred while attempting to open:") + kCR + kCR + Escaped(path) + kCR + kCR +
                        "It may be corrupted or not a true Rollwise game file. " + kCR + kCR +
                        "Check path, filename, or device.",
                    "Unable to Open Rollwise Game File", kStopBox, kHelpGameFile);
}

}  // namespace

bool IsDefaultGameFile(const std::string& path) { return EqualsNoCase(FileNameOf(path), "default.crp"); }

bool SaveGameFile(const std::string& pathGiven, std::string* failure) {
    const std::string path = TrimSpaces(pathGiven);
    // Whether a failure leaves a file of the user's that can be called unchanged.
    std::error_code ec;
    const auto there = std::filesystem::symlink_status(path, ec).type();
    const bool existed = there == std::filesystem::file_type::regular || there == std::filesystem::file_type::symlink;
    try {
        // Changed probabilities of the default game go to "default.prb" first.
        GameFileRefs f = CurrentRefs(path);
        std::vector<Record> records;
        records.reserve(size_t(kGameHeadRecords + 8 * kSeatBlockRecords));
        RecordStream s(true, records);
        AllRecords(s, g, f, 0);
        // What is written opens again: the records are read back as an
        // opening reads them, and a game the opening would refuse is not
        // saved over the file that is there.
        try {
            const auto back = std::make_unique<Globals>(g);
            GameFileRefs refs;
            RecordStream r(false, records);
            AllRecords(r, *back, refs, records.size());
            CheckReadGame(*back);
        } catch (const FileFault& e) {
            throw FileFault(std::string("the game would not open again: ") + e.what(), e.number);
        }
        WriteRecordFile(path, records);
        // The files it names are recorded as the program's writes left them.
        SettleKnownFiles();
    } catch (const FileFault& e) {
        SetLastError(e.what(), e.number, "Save Game File");
        std::string text = Escaped(path) + kCR + kCR + "could not be saved: " + e.what() + ".";
        if (existed) text += "\r\rThe file that was there before is unchanged.";
        if (failure) *failure = text;
        else ShowMessage(text, "Unable to Save Game File", kStopBox, kHelpGameFile);
        return false;
    }
    g.files.GameFilePath = IsDefaultGameFile(path) ? "" : path;
    g.files.GameModified = kOff;
    GameFileWindows().GameChanged();
    return true;
}

int32_t OpenGame(const std::string& pathGiven) {
    const std::string path = TrimSpaces(pathGiven);
    const bool defaultFile = IsDefaultGameFile(path);
    // The header is the test of the file's kind. It is read first, so that
    // a long file of another kind is never read whole.
    std::string text;
    try {
        if (!FileExists(path)) throw FileFault("File not found", 53);
        text = ReadFileStart(path, 200);
        if (text.empty() && !std::ifstream(path, std::ios::binary)) throw FileFault("Path/File access error", 75);
    } catch (const FileFault& e) {
        RefuseOpen(path, e);
        return 0;
    }
    RemoveSaveLeftover(path);   // a copy a save cut short left beside it
    if (text.find("Rollwise") == std::string::npos) {
        ShowMessage(Escaped(path) + kCR + kCR + "This is not a Rollwise game file.", "Unable to Open File", kStopBox,
                    kHelpGameFile);
        return 0;
    }
    if (text.find(kGameFileHeader) == std::string::npos) {
        ShowMessage(Escaped(path) + kCR + kCR +
                        "This file appears to be from an incompatible version or is not a true Rollwise game file.",
                    "Unable to Open Rollwise Game File", kStopBox, kHelpGameFile);
        return 0;
    }
    // A file cut inside a record, or longer than any game the program
    // writes (a few MiB at most), is a damaged game file; a long one is
    // refused by its length alone, before anything is read into memory.
    constexpr uintmax_t kLongestGameFile = uintmax_t(256) << 20;
    GameFileRefs f;
    f.defaultFile = defaultFile;
    std::unique_ptr<Globals> staged;
    try {
        std::error_code ec;
        if (std::filesystem::file_size(path, ec) > kLongestGameFile && !ec) throw FileFault("Out of memory", 7);
        std::vector<Record> records = ReadRecordFile(path);
        staged = std::make_unique<Globals>(g);
        if (records.size() < 4) throw FileFault("Input past end of file", 62);
        if (!defaultFile) {
            // Another game file keeps the windows where they are and the
            // saved views as they are: its records 2 to 4 are read as the
            // current ones.
            std::vector<Record> current, reserved;
            for (size_t i = 1; i < 4 && i < g.files.ReservedHead.size(); ++i) reserved.push_back(g.files.ReservedHead[i]);
            RecordStream w(true, current);
            w.UseReserved(&reserved);
            GameFileRefs now = CurrentRefs(path);
            WalkShares(w, g, now, false, 2, 4, 0);
            std::copy(current.begin(), current.end(), records.begin() + 1);
        }
        RecordStream s(false, records);
        AllRecords(s, *staged, f, records.size());
        CheckReadGame(*staged);
    } catch (const FileFault& e) {
        RefuseOpen(path, e);
        return 0;
    } catch (const std::exception& e) {
        RefuseOpen(path, FileFault(e.what(), 7));
        return 0;
    }
    g = std::move(*staged);
    staged.reset();
    AfterOpening(path, f);
    return -1;
}

void OpenStartupGameFile(const std::string& commandLine) {
    std::string line = TrimSpaces(Trim(commandLine));
    const std::string defaultPath = g.core.AppFolder + "default.crp";
    if (!line.empty()) {
        std::string path = line;
        if (path.size() >= 2 && path.front() == '"' && path.back() == '"') path = Trim(path.substr(1, path.size() - 2));
        const std::string name = ToLower(FileNameOf(path));
        const std::string lower = ToLower(path);
        if (name.find(".crp") != std::string::npos && lower.size() >= 4 && lower.compare(lower.size() - 4, 4, ".crp") == 0 &&
            OpenGame(path) != 0)
            return;
        std::string text = line + kCR + kCR + "This is not a recognized as a Rollwise game filename.";
        if (FileExists(defaultPath)) text += std::string(kCR) + "The last default game file will be opened instead.";
        ShowMessage(text, "Unable to Open Rollwise Game File", kStopBox, kHelpGameFile);
    }
    if (FileExists(defaultPath) && OpenGame(defaultPath) != 0) return;
    GameFileWindows().FitNewGame();
    Screens().DrawTable();
    Screens().RefreshAllScreens();
}
