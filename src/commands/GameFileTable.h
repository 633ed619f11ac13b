// The game file's table: every subsystem whose fields the game file keeps,
// with its shares of the records and its steps. The order of the rows is
// the order of the steps after opening: the files in use first, so that
// their notices come in the order of the records that name them.
#pragma once
#include <span>

#include "state/GameRecords.h"

std::span<const GameFileSubsystem* const> GameFileSubsystems();
