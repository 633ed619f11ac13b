// Statistics that reach across to a model on their own line.
#include "stats/Tally.h"
#include "config/Options.h"
