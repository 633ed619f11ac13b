// The colours the windows draw on the two form backgrounds of the table's
// colour set.
#pragma once

// Recomputes the brightness, text and accent colours of the two form backgrounds.
void UpdateFormColors();
// Puts the two form backgrounds back to their defaults, with their colours.
void SetDefaultFormColors();
