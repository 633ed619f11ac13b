// The colour sets the colour palette window edits, one at a time: the six
// number-group colours of the roll pad's buttons (client 1), of the dice
// roll files window's roll buttons with their text colours (2), of the
// Roll Totals graph bars (3), and the Roll Totals background (4). Group g
// holds the totals with 5 - |7 - total| = g.
#pragma once
#include <array>
#include <functional>

#include "core/Types.h"

inline constexpr int kPaletteAllGroups = 6;  // "Set all"

// The client's six group colours (client 4: the background in element 0).
std::array<Color, 6> ColorPaletteClientColors(int client);
// Writes the working colour of `group` (or all six for "Set all") into the
// client's set, redraws the client and marks the game modified.
void ApplyColorPaletteColors(int client, int group, const std::array<Color, 6>& working);
// Puts the group (or all six) back to its start-up colour; the background
// of client 4 back to black. Redraws the client.
void RestoreColorPaletteDefaults(int client, int group);

// How a client's screen redraws; without a hook the screen (the roll pad,
// the dice roll files window or the Roll Totals window) is reloaded.
void SetColorPaletteRedraw(int client, std::function<void()> redraw);
void RedrawColorPaletteClient(int client);
