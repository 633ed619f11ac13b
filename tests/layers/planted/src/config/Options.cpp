// Options that reach back into the statistics: a cycle of two models.
#include "config/Options.h"
#include <stats/Tally.h>
