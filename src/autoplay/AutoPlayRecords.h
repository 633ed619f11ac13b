// The automatic handling's share of the game file: the Auto-Play window's
// players, the throttle and auto-roll settings, and in each seat's block
// its handling choices, biases and bet-handling modifiers.
#pragma once
#include "state/GameRecords.h"

extern const GameFileSubsystem kAutoPlayGameFile;
