// A command above the roll.
#pragma once
#include "game/Roll.h"
