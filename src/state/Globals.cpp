#include "state/Globals.h"

Globals g;

CoreState& Core() { return g.core; }
