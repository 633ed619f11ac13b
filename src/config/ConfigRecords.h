// The configuration's share of the game file: the tab and player it last
// showed, the comps, the probability display, the notices and mouse
// options, the abandoned bets rule and the tables' scroll positions.
#pragma once
#include "state/GameRecords.h"

extern const GameFileSubsystem kConfigGameFile;
