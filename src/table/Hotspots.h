// The hit-test map: a hidden picture the size of the visible table whose
// every pixel holds the area code of what the table shows there (a bet, a
// spot of a seat's rail, a tool, the bare felt, or 0 for nothing), so a
// mouse move costs one pixel read at any zoom or rotation.
#pragma once

#include "core/Types.h"

inline constexpr Color kAreaOutline = 0xFFFFFF;  // lines between areas; readers take it as 0

// Repaints the whole map for the current view, options, centre panel and
// seats. Called by DrawTable once the view coefficients are set.
void DrawTableHotspots();
// The code of the map at picture pixel (x, y): -1 outside the map.
int HotspotAt(int x, int y);
