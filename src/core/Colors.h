// Colour helpers shared by the windows and the start-up defaults.
#pragma once
#include "core/Types.h"

// 0.55 G + 0.33 R + 0.12 B, rounded half to even: 0 (black) to 255 (white).
int ColorBrightness(Color c);
// White on dark colours (brightness below 139), black on light ones.
Color ContrastTextColor(Color c);
