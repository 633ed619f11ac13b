/*
 * Checks the arithmetic that maps log lines onto a scroll bar's shorter range and back, and that
 * steps a font size.
 */
#include <gtest/gtest.h>

#include "game/EventsLogView.h"

namespace {

TEST(EventsLogView, BarOverShortAndLongLogs) {
    EXPECT_EQ(EventsLogBarMaximum(5), 5);
    EXPECT_EQ(EventsLogBarMaximum(60000), 30000);
    // Tops 2 and 59999 must stay one step off the ends, while 30000 halves to 15000.
    const struct { int64_t top, lines; int value; } values[] = {
        {1, 60000, 1}, {2, 60000, 2}, {59999, 60000, 29999}, {60000, 60000, 30000}, {30000, 60000, 15000}, {4, 5, 4},
    };
    for (const auto& c : values) EXPECT_EQ(EventsLogBarValue(c.top, c.lines), c.value) << c.top;

    // One arrow click down moves exactly one line, whatever the scale.
    EXPECT_EQ(EventsLogTopAfterClick(1, 2, 1, 60000), 2);
    EXPECT_EQ(EventsLogTopAfterClick(60000, 30001, 30000, 60000), 60000);
    EXPECT_EQ(EventsLogTopAfterClick(3, 4, 3, 5), 4);
    EXPECT_EQ(EventsLogTopAfterDrag(15000, 60000), 30000);
    EXPECT_EQ(EventsLogTopAfterDrag(1, 60000), 1);
}

TEST(EventsLogView, FontSizes) {
    // Item 0 subtracts one but leaves 2 and 1.5 unchanged; item 1 returns 9.
    const struct { double size; int item; double result; } cases[] = {
        {9, 2, 10}, {12, 1, 9}, {9, 0, 8}, {2, 0, 2}, {1.5, 0, 1.5}, {30, 2, 31},
    };
    for (const auto& c : cases) EXPECT_EQ(EventsLogFontSizeStep(c.size, c.item), c.result);
}

}  // namespace
