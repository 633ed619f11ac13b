#include "commands/GameFileTable.h"

#include "autobet/AutoBetRecords.h"
#include "autoplay/AutoPlayRecords.h"
#include "commands/GameWindows.h"
#include "config/ConfigRecords.h"
#include "files/FileRecords.h"
#include "game/BetRecords.h"
#include "game/DiceRecords.h"
#include "game/PlayerRecords.h"
#include "rollfiles/RollFileRecords.h"
#include "stats/StatsRecords.h"
#include "table/TableRecords.h"

namespace {

// Within a seat, the script file comes before the sessions log and the
// handling modifiers.
constexpr const GameFileSubsystem* kSubsystems[] = {
    &kWindowsGameFile,    // records 2, 3
    &kRollFilesGameFile,  // the dice roll file and the roll list
    &kFilesGameFile,      // the file dialog's folders and the probability file
    &kAutoBetGameFile,    // the scripts, the editor and the permissions
    &kPlayersGameFile,    // the seats, the events log and the sessions logs
    &kAutoPlayGameFile,   // the handling choices and the auto-roll
    &kDiceGameFile,       // the game position, the sounds and the roll statistics
    &kBetsGameFile,       // the rules, limits, payoffs, bets and working states
    &kTableGameFile,      // the view, checks and colours, the table window's menus, the loose checks
    &kStatsGameFile,      // the statistics screens, the bankroll graph and the bet statistics
    &kConfigGameFile,     // the configuration window and its options
};

}  // namespace

std::span<const GameFileSubsystem* const> GameFileSubsystems() { return kSubsystems; }
