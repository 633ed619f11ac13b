// The whole game's shared state, one struct per subsystem, owned here.
// Every routine reads and writes it through `g`; SetDefaultSettings puts
// every member back to its start-up default, so each test can start from a
// known table.
#pragma once
#include "autobet/AutoBetState.h"
#include "autoplay/AutoPlayState.h"
#include "config/ConfigState.h"
#include "core/CoreState.h"
#include "files/FileState.h"
#include "game/BetState.h"
#include "game/DiceState.h"
#include "game/PlayerState.h"
#include "rollfiles/RollFileState.h"
#include "stats/StatsState.h"
#include "table/TableState.h"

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

// Resets every member of `g` to its default and fills the shared tables
// (bet names, chip draw order, default colours, payoffs, working states).
// Keeps AppFolder and the sound lists, which describe the machine.
void SetDefaultSettings();
// The dice choices that describe the machine and survive SetDefaultSettings
// (sound lists and choices, generator choice and seeds), moved from `from`.
void TakeMachineDiceChoices(DiceState& dice, DiceState& from);
