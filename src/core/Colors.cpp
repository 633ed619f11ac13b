/*
 * Reduces a colour to one brightness, which decides its text colour.
 */
#include "core/Colors.h"

#include "core/Numeric.h"

int ColorBrightness(Color c) {
    double v = 0.55 * GreenOf(c);
    v += 0.33 * RedOf(c);
    v += 0.12 * BlueOf(c);
    return int(CLng(v));
}

Color ContrastTextColor(Color c) {
    // Pure green gives 140.25, rounded to 140, so black.
    return ColorBrightness(c) < 139 ? RGB(255, 255, 255) : RGB(0, 0, 0);
}
