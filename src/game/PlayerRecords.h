// The players' share of the game file: who bets, shoots and started the
// hand, the events log with its options, and in each seat's block the
// player's name, sessions log, bankroll settings, checkstacks and the
// table's bankrolls.
#pragma once
#include "state/GameRecords.h"

extern const GameFileSubsystem kPlayersGameFile;
