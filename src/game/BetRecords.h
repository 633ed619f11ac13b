// The bets' share of the game file: the selected check, the table's rules,
// limits, payoffs and denominations, the working defaults, and in each
// seat's block its bets, vig paid up front, streaks and working states.
#pragma once
#include "state/GameRecords.h"

extern const GameFileSubsystem kBetsGameFile;
