// The game file: a whole table with its settings, players, bets and
// statistics in 256-byte records, written at every exit as "default.crp"
// and read back at the next start. Each subsystem keeps its own slots of
// the records (state/GameRecords.h); the game file walks their table
// (commands/GameFileTable.h) and keeps the file's shape: the header, the
// seat blocks, the counts against the file's length, the staging of a
// file read until the whole of it was checked.
#pragma once
#include <cstdint>
#include <string>

#include "core/Types.h"
#include "state/GameRecords.h"

inline constexpr char kGameFileHeader[] = "Rollwise Zyn Game File, Data Format 2.0b";
inline constexpr int kGameHeadRecords = 423;  // records before the first seat block
inline constexpr int kSeatBlockRecords = 466;


// The secondary windows whose places and open flags the game file keeps,
// in the order a default game file reopens them.
enum class GameWindow {
    RollFiles, AutoPlay, AutoBet, DiceRolls, Sessions, EventsLog, Summary, Bankroll, RollTotals, RollFreqs,
    BetResults, BetTrends, CheckStacks, Hands, HotKeys, Move,
    Count
};
inline constexpr int kGameWindows = int(GameWindow::Count);
// The window's name ("frmDiceRollFiles", ...).
const char* GameWindowName(GameWindow w);

// What the game file needs of the windows. The silent default keeps
// everything in the engine's state.
struct GameFilePort {
    virtual ~GameFilePort() = default;
    // The table window as it stands now (default: the place last loaded).
    virtual TableWindowPlace CurrentTablePlace();
    // Puts the table window where a default game file left it.
    virtual void PlaceTableWindow(const TableWindowPlace&) {}
    // Shows a secondary window without waiting (it takes its place from the
    // window table as it loads), or closes it when it is open.
    virtual void RestoreWindow(GameWindow, bool open) {}
    // The game was opened, saved or begun anew: the caption, the menu
    // checks, the bet entry box and the status boxes follow the state.
    virtual void GameChanged() {}
    // A new game without any game file: the table window fills the work
    // area and the layout fits it.
    virtual void FitNewGame() {}
};
GameFilePort& GameFileWindows();
void SetGameFilePort(GameFilePort* port);  // nullptr restores the silent default

// True when the file name of `path` is "default.crp" in any letter case,
// in any folder.
bool IsDefaultGameFile(const std::string& path);

// Writes the whole game to `path` (trimmed; case kept). On success the
// caption and GameFilePath follow ("" for the default game file) and
// GameModified is cleared. On failure a message names the file and the
// system's reason, and says that the file there before is unchanged when
// there was one; the old file is kept as it was and GameModified stays;
// returns false. With `failure` given, the message's text goes there
// instead of into a box, for a caller that asks its own question.
bool SaveGameFile(const std::string& path, std::string* failure = nullptr);

// Reads a game file into the running game: -1 when read, 0 when refused.
// The whole file is checked before anything of the game changes; a file
// that is not a game file, is cut short or holds values out of range is
// refused with a message naming it, and the game stays as it was.
int32_t OpenGame(const std::string& path);

// Start-up: the game file named on the command line, else "default.crp"
// in the program folder, else a new game on the defaults.
void OpenStartupGameFile(const std::string& commandLine);

// The open flag of a secondary window in the window table: set while the
// window is loaded.
Flag& WindowOpenFlag(GameWindow w);

// Puts the table window where the default game file read last left it and
// reopens the secondary windows that were open when it was saved, in their
// order (closing the others). The start-up game is read before the table
// window exists: the restoring then waits until the windows' port is set,
// which calls this. A window that does not open is closed again and named
// in the last-error text. Does nothing when nothing waits.
void RestoreGameWindows();
