// The windows' share of the game file: records 2 and 3 keep the place of
// the table window, of every secondary window (with its open flag) and of
// the status boxes; a default game file puts them back when it opens.
#pragma once
#include "state/GameRecords.h"

extern const GameFileSubsystem kWindowsGameFile;

// After a default game file was taken: the table window's place and the
// open flags it holds wait for the windows (RestoreGameWindows).
void WindowsOpened(const GameFileRefs& f);
