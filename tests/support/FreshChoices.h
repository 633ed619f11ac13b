// The sound and generator choices outlive a reset of the defaults, as the
// program keeps what start-up found and seeded. Tests whose results depend
// on them start from the choices of a fresh start instead of whatever an
// earlier test in the same process left.
#pragma once
#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/Rng.h"

inline void UseFreshStartChoices() {
    DiceState fresh;
    TakeMachineDiceChoices(g.dice, fresh);
    ranState = RanState{};
}
