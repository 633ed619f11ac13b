// The dice roll files' share of the game file: the dice roll file in use
// with its stamp, the recorder and the roll list's options, the roll
// output format, the highlighted dice and the roll pad's colours.
#pragma once
#include "state/GameRecords.h"

extern const GameFileSubsystem kRollFilesGameFile;
