// The statistics' share of the game file: the screens' players, spans and
// options, the bankroll graph, and in each seat's block its bankroll
// history, bet statistics and come point results.
#pragma once
#include "state/GameRecords.h"

extern const GameFileSubsystem kStatsGameFile;
