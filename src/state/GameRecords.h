// A subsystem's share of the game file. The file is positional: its head
// (records 1 to 423) and each seat's block of 466 records lie in a fixed
// order, and one record may hold slots of several subsystems. Each
// subsystem lists where its fields lie, checks what a file read brought
// before the game takes it, and does its own step after a game was opened;
// the game file (commands/GameFile) walks the table of subsystems
// (commands/GameFileTable) record by record and names no subsystem's
// fields. Adding a setting to the file touches its subsystem's shares alone.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include <algorithm>
#include <initializer_list>

#include "core/Messages.h"
#include "core/RecordStream.h"
#include "state/Globals.h"

inline constexpr int kLooseChipsPerRecord = 25;  // the loose checks after the seat blocks, to a record

// A file in use as the game file names it: its path and its stamp.
struct FileInUse {
    std::string path, stamp;
};

// The table window's state (0 normal, 1 minimised, 2 maximised) and place
// in twips.
struct TableWindowPlace {
    int32_t state = 0;
    float top = 0, left = 0, height = 0, width = 0;
};

// What a game file holds beside the shared state. Saving fills it from the
// game (each subsystem's `saving` step) before the records are written;
// reading fills it from the records, and the steps after opening compare
// it with the files that are there now.
struct GameFileRefs {
    bool defaultFile = false;                  // the file's name is "default.crp"
    FileInUse rollFile, probabilityFile, eventsLog;  // records 12 to 14
    std::array<std::string, kSeats> scriptStamps{};  // each seat's auto-bet file's stamp
    TableWindowPlace table;                    // record 2
    std::array<int32_t, 16> windowOpen{};      // the secondary windows' open flags, by GameWindow
    int32_t seats = 0;                         // record 11: the seat blocks that follow the head
    int32_t looseChecks = 0;                   // record 11: the loose checks after the seat blocks
};

// Where a share lies: record `record` of the head (from 1), or the place
// r + `record` in a seat's block. A share that fills `whole` records from
// there alone (a packed array, a text, a run of one subsystem's records)
// reads or writes them itself; with `whole` 0 it keeps slots of the one
// record that the game file begins and ends around every share kept there.
// `seat` is the block's seat, 0 in the head.
struct GameRecordShare {
    int record, whole;
    void (*transfer)(RecordStream& s, Globals& G, GameFileRefs& f, int seat);
};

// One row of the game file's table: a subsystem, its shares of the head
// and of each seat's block, and its steps. Any of them may be left out.
struct GameFileSubsystem {
    const char* name = "";
    std::span<const GameRecordShare> head = {}, seat = {};
    // The records after the last seat block, when the subsystem keeps any.
    void (*tail)(RecordStream& s, Globals& G, GameFileRefs& f) = nullptr;
    // Before writing: the refs of the files in use, from the game as it is.
    void (*saving)(GameFileRefs& f) = nullptr;
    // A file read, before the game takes it: a value that indexes an array
    // or that the game cannot hold throws FileFault (the file is refused
    // whole); a setting with a safe default comes back into range.
    void (*check)(Globals& read) = nullptr;
    // After the game was taken, in table order: the files in use, then what
    // the file does not hold.
    void (*opened)(const GameFileRefs& f) = nullptr;
    // Then for each seat with a player, every subsystem's step in table
    // order, so that one seat's notices come together.
    void (*seatOpened)(const GameFileRefs& f, int seat) = nullptr;
};

// A value a file brought that the game cannot take: the file is refused.
[[noreturn]] inline void GameFileOutOfRange(const std::string& what) {
    throw FileFault("Subscript out of range (" + what + ")", 9);
}
[[noreturn]] inline void GameFileAmountOutOfRange(const std::string& what) {
    throw FileFault("Overflow (" + what + ")", 6);
}
// Whether `seat` has a player, and so a block of its own in the file.
inline bool SeatHeld(const Globals& G, int seat) { return !G.players.PlayerNames[size_t(seat)].empty(); }

// A seat number: 0 (the house, or none) to 8.
inline void CheckGameFileSeat(int v, const char* what) {
    if (v < 0 || v > 8) GameFileOutOfRange(what);
}
inline void CheckGameFileAmount(Money v, Money least, Money most, const char* what) {
    if (v < least || v > most) GameFileAmountOutOfRange(what);
}
inline bool InList(int v, std::initializer_list<int> list) { return std::find(list.begin(), list.end(), v) != list.end(); }

// The configuration's amount boxes hold seven characters.
inline constexpr Money kMostTyped = 9999999;

// The notices of opening a game: one OK button, the game file's help topic.
inline void GameFileNotice(const std::string& text, const std::string& title) { ShowMessage(text, title, 1, 105); }
// "The following <what> (that was <verb> when this game was saved) <change>", then the path.
inline std::string FileInUseText(const char* what, const char* verb, const char* change, const std::string& path) {
    return std::string("The following ") + what + " (that was " + verb + " when this game " + "was saved) " + change +
           "\r\r" + path;
}
