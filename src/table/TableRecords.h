// The table's share of the game file: the saved views and the view, the
// checks' and dice's looks, the colours and textures, the table window's
// menus and status boxes, and after the seat blocks the loose checks.
#pragma once
#include "state/GameRecords.h"

extern const GameFileSubsystem kTableGameFile;
