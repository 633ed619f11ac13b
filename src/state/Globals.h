// The whole game's shared state, one struct per subsystem, owned here,
// below the subsystems' routines and above core.
// Every routine reads and writes it through `g`; SetDefaultSettings
// (program/Defaults.h) puts every member back to its start-up default.
#pragma once
#include "state/AutoBetState.h"
#include "state/AutoPlayState.h"
#include "state/ConfigState.h"
#include "core/CoreState.h"
#include "state/FileState.h"
#include "state/BetState.h"
#include "state/DiceState.h"
#include "state/PlayerState.h"
#include "state/RollFileState.h"
#include "state/StatsState.h"
#include "state/TableState.h"

struct Globals {
    CoreState core;
    BetState bets;
    DiceState dice;
    PlayerState players;
    TableState table;
    AutoBetState autobet;
    AutoPlayState autoplay;
    FileState files;
    ConfigState config;
    RollFileState rollfiles;
    StatsState stats;
};

extern Globals g;
