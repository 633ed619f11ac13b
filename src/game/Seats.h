// Seats and players: taking, leaving, renaming and changing seats, and the
// seat record, every per-seat array that belongs to the player in a seat.
#pragma once
#include <string>

#include "core/Types.h"

// The bankroll limit either way, 9,999,999.
inline const Money kBankrollLimit = Money(9999999);

// "3-left" for seat 2, "1-right" for seat 5: how messages and the log
// name a seat.
std::string StickName(int seat);
// The seat k places before `seat` round the rail, 1 wrapping to 8 (seat 0
// counts as the seat after 8, so k = 1..7 gives 7 down to 1).
inline int SeatBefore(int seat, int k) { return (seat - k + 15) % 8 + 1; }
// The sessions log the program names for a player: the program folder,
// the name in lower case made a file name (PlayerSessionsLogPath), and
// ".slg".
std::string DefaultSessionsLogPath(const std::string& playerName);

// Brings the seat's record to the state of a newly seated player; the
// name, PlayerCount, the seat references and the status box stay.
void ResetPlayerSeat(int seat);
// A seat a game file opened without a player: everything a player's own
// records hold (bets, bankroll figures, settings, script slot, checkstacks,
// statistics) is a new seat's, so nothing of the game before stays on it;
// the per-seat values of the table-wide records stay as read.
void EmptyUnheldSeat(int seat);
// "" for a bankroll within the limits either way, else the note that comes
// before the question asked again: "The maximum player bankroll is
// $9,999,999" or "The minimum player bankroll is -$9,999,999" and two
// carriage returns.
std::string BankrollLimitNote(Money bankroll);
// Sets the seat's bankroll figures of the current hand and session (and of
// all sessions as far as they allow) to the amount, held within the
// largest amount the table holds.
void SetBeginningBankroll(int seat, Money amount);
// Seats a new player after asking name and buy-in: -1 when seated, 0 when
// the user gave up.
int AddPlayer(int seat);
// Exchanges the records of two seats (the new seat may be empty or the old
// one itself) and makes the new seat the bettor. Returns -1.
int MovePlayerToStick(int oldSeat, int newSeat);

// The Players menu's commands; they act on the bettor.
void ShowAddPlayerHint();      // "&Add (Buy in)"
void RenameBettor();           // "Re&name"
void CashOutBettor();          // "&Remove (Cash out)"
void StartMovingBettor();      // "&Move": the next rail click moves the player
// Which entries of the Players menu are enabled.
struct PlayersMenuEnabling { bool add = false, remove = false, move = false, rename = false; };
// Opening the Players menu: while a run or a script goes, asks to stop it
// and returns false (the entries keep their enabling); else sets them.
bool PlayersMenuOpening(PlayersMenuEnabling& entries);
// "Pass the dice" from the menu or its key: asks to stop a run or script
// first, else passes the dice and puts them before the new shooter.
void PassDiceCommand();
// While auto-roll or a script runs, asks to stop it and returns true.
bool AskToStopPlayFirst();

// Copies the seat's sessions log to `path`, deletes the old file and keeps
// the new path; choosing the log's own file leaves it untouched. False,
// with LastErrorText, when the copy fails (the old log then stays).
bool RenameSessionsLog(int seat, const std::string& path);
