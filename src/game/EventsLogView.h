// The events-log viewer's arithmetic: the vertical bar over logs of any
// length (capped at 30000 positions, its ends standing for the first and
// the last line) and the font size steps.
#pragma once
#include <cstdint>

inline constexpr int64_t kEventsLogBarPositions = 30000;

// The bar's maximum for a log of `lines` lines.
int EventsLogBarMaximum(int64_t lines);
// The bar's value that shows `top` at the top.
int EventsLogBarValue(int64_t top, int64_t lines);
// The top line after an arrow or page click moved the bar from `last` to `value`.
int64_t EventsLogTopAfterClick(int64_t top, int value, int last, int64_t lines);
// The top line while the thumb is dragged to `value`.
int64_t EventsLogTopAfterDrag(int value, int64_t lines);
// Font size items: 0 smaller (not below 2 points), 1 normal (9), 2 larger.
double EventsLogFontSizeStep(double size, int item);
