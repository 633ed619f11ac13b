// The files' share of the game file: the file dialog's folder for each kind
// of file, and the probability file in use with its stamp.
#pragma once
#include "state/GameRecords.h"

extern const GameFileSubsystem kFilesGameFile;
