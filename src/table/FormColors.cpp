/*
 * Derives the text and accent colours for two form backgrounds, entries 43 and 44 of the table
 * colours, and stores them in g.table. Whoever changes either entry must call UpdateFormColors
 * afterwards, as the default setter does.
 */
#include "table/FormColors.h"

#include "core/Colors.h"
#include "state/Globals.h"

namespace {
// Orange on mid-bright reddish grounds, red elsewhere.
Color AccentColor(Color c, double brightness) {
    // All three limits are exclusive. The default blue ground has red 110, so its accent is red at
    // any brightness.
    return brightness > 65 && brightness < 145 && RedOf(c) > 128 ? RGB(255, 158, 0) : RGB(230, 0, 0);
}
}  // namespace

void UpdateFormColors() {
    auto& t = g.table;
    const Color bg1 = t.TableColors[43], bg2 = t.TableColors[44];
    t.FormsBg1Brightness = ColorBrightness(bg1);
    t.FormsBg1TextColor = ContrastTextColor(bg1);
    t.FormsBg1AccentColor = AccentColor(bg1, t.FormsBg1Brightness);
    t.FormsBg2Brightness = ColorBrightness(bg2);
    t.FormsBg2TextColor = ContrastTextColor(bg2);
    t.FormsBg2AccentColor = AccentColor(bg2, t.FormsBg2Brightness);
}

void SetDefaultFormColors() {
    g.table.TableColors[43] = RGB(110, 180, 255);
    g.table.TableColors[44] = RGB(221, 221, 221);
    UpdateFormColors();
}
