// The auto-bet scripts' share of the game file: the editor's player and
// options, the script permissions, and in each seat's block whether its
// script is active, the script file with its stamp and the output file.
#pragma once
#include "state/GameRecords.h"

extern const GameFileSubsystem kAutoBetGameFile;
