// The commands of the table window that are game logic rather than window
// work: the guards against running play, the seat and rail keys, saved
// views, the centre panel switch and the status-box menu settings.
#pragma once
#include <string>

// Asks to stop running play before a command; true when a question was
// asked, in which case the command does nothing else. `anyAutoRoll`: the
// run guard of the menus, which also asks during plain auto-roll; without
// it only Hyper-Drive and a running script are asked about (the guard of
// the bet commands and of every key).
bool RunGuard(bool anyAutoRoll);
// The question asked before closing while a run or a script goes on; true
// when the close may go on.
bool StopPlayBeforeClose();

// Moves Bettor one seat with a player: dir -1 the previous seat (8 after
// 1), +1 the next. An entry box on a rail CheckStack follows to the same
// slot of the new seat.
void ChangeBettor(int dir);
// The rail selection after Left (left = true) or Right.
int NextRailSelection(int selected, bool left);

void SaveView(int n);
// Restores view n; false when the slot was never saved.
bool RestoreView(int n);

// The next centre proposition panel; moves the entry box's bet off a panel
// that is no longer shown.
void NextPropPanel();

// "Align at ..." item index 0..4: toggles it. Returns true when a
// placement is now chosen (the caller arranges the boxes).
bool ToggleStatusPlacement(int index);

// "Rollwise", "Rollwise (name)" or "Rollwise Hyper-Drive Active".
std::string TableCaption(bool minimised);
// Shows a pending Hyper-Drive stop reason and clears it; true when one was
// shown and it asks for the dice roll file to be stopped.
bool ReportHyperDriveStop();
// Marks the game changed when the window left the place loaded with it (twips).
void NoteTableWindowPlace(double left, double top, double width, double height);

// Steps after the stop question of the closing sequence: save offers, the
// default game file, the hot-key table, the roll clipboard file and the
// print job. A default game file that cannot be written is asked about:
// try again, close without it, or (Cancel) keep the program open. False
// when the user cancelled.
bool RunShutdownSequence();

// In key-in mode, commits the typed amount; false when the bet gate
// refused it (its refusal text stands in MsgText).
bool CommitForCommand();
// Calls every bet of the betting seat ON or OFF (not the line, come and
// don't come flat bets); a bet called the other way goes back to its default.
void CallAllBets(bool on);
// Takes every bet 1..91 of the betting seat down without notices.
void RemoveAllBets();
// The bet "Remove bet" takes for the area under the pointer; 0 for none.
int RemoveTargetOf(int area);
// The bet "Buy" takes for the area under the pointer (Don't Pass Odds
// without a bet counts as Don't Pass); 0 for none.
int BuyTargetOf(int area);
