#include "core/Colors.h"

#include "core/Globals.h"
#include "core/Numeric.h"

int ColorBrightness(Color c) {
    double v = 0.55 * GreenOf(c);
    v += 0.33 * RedOf(c);
    v += 0.12 * BlueOf(c);
    return int(CLng(v));
}

Color ContrastTextColor(Color c) {
    return ColorBrightness(c) < 139 ? RGB(255, 255, 255) : RGB(0, 0, 0);
}

void UpdateFormColors() {
    auto& t = g.table;
    t.FormsBgBrightness = ColorBrightness(t.TableColors[43]);
    t.FormsBgTextColor = ContrastTextColor(t.TableColors[43]);
    t.FormsBg2Brightness = ColorBrightness(t.TableColors[44]);
    t.FormsBg2TextColor = ContrastTextColor(t.TableColors[44]);
}
