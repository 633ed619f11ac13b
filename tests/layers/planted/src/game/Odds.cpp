// Odds that reach up to a model above the game.
#include "autobet/Script.h"
