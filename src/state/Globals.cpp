#include "state/Globals.h"

Globals g;
