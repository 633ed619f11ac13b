// The players' share of the game file: who bets, shoots and started the
// hand, the events log with its options, and in each seat's block the
// player's name, sessions log, bankroll settings, checkstacks and the
// table's bankrolls.
#pragma once
#include "state/GameRecords.h"

extern const GameFileSubsystem kPlayersGameFile;

// Whether `seat` has a player, and so a block of its own in the file.
bool SeatHeld(const Globals& G, int seat);
