// The game file, above the roll.
#pragma once
#include "../game/Roll.h"
