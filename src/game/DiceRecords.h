// The dice's share of the game file: the game position, the sound and
// generator options and the roll statistics.
#pragma once
#include "state/GameRecords.h"

extern const GameFileSubsystem kDiceGameFile;
