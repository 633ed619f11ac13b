#include "state/Globals.h"

Globals g;

// Given right after g is made (a unit initialises its variables in order);
// no routine asks core for its state before main.
[[maybe_unused]] static const bool coreGiven = (SetCore(g.core), true);
