/*
 * Turns line numbers of the log into scroll bar positions and back: up to 30000 lines the two are
 * equal, beyond that they are scaled.
 */
#include "game/EventsLogView.h"

#include <algorithm>

#include "core/Numeric.h"

int EventsLogBarMaximum(int64_t lines) { return int(std::min(std::max<int64_t>(lines, 1), kEventsLogBarPositions)); }

int EventsLogBarValue(int64_t top, int64_t lines) {
    if (lines <= kEventsLogBarPositions) return int(top);
    int64_t v = CLng(double(top) / double(lines) * double(kEventsLogBarPositions));
    if (v < 1) v = 1;
    if (v == 1 && top > 1) v = 2;
    if (v == kEventsLogBarPositions && top < lines) v = kEventsLogBarPositions - 1;
    return int(v);
}

int64_t EventsLogTopAfterClick(int64_t top, int value, int last, int64_t lines) {
    if (lines <= kEventsLogBarPositions) return value;
    // Moves by lines, not scaled positions, so a click skips nothing in a long log.
    return std::clamp<int64_t>(top + value - last, 1, std::max<int64_t>(lines, 1));
}

int64_t EventsLogTopAfterDrag(int value, int64_t lines) {
    if (lines <= kEventsLogBarPositions) return value;
    if (value == 1) return 1;
    return std::max<int64_t>(1, CLng(double(lines) * value / double(kEventsLogBarPositions)));
}

double EventsLogFontSizeStep(double size, int item) {
    if (item == 0) return size > 2 ? size - 1 : size;
    if (item == 1) return 9;
    if (item == 2) return size + 1;
    return size;
}
