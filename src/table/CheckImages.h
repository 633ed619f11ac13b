// The images the table is composed from: checks in their styles, lammers,
// the selected-check ring and the dice faces, rebuilt together for the
// current radius, styles, denominations and colours.
#pragma once
#include <string>

#include "core/Types.h"

class Surface;

// Rebuilds the check strip, the lammer strip and the dice strips. A step
// that fails is recorded in LastErrorText and the run goes on.
void DrawChecksNDice();

// Sets every pixel whose centre lies within `radius` of (x, y).
void DrawFilledDisc(Surface& picture, double x, double y, double radius, Color colour);
// Prints the label of check `kind` fitted into maxWidth x size pixels,
// centred on pixel (cx + 1, cy + 1) of the scratch picture.
void DrawCheckLabel(int kind, int maxWidth, int size, Color colour, int cx, int cy);

// Pastes check image `kind` centred on pixel (x, y) of `dc`.
void DrawCheck(Surface& dc, int x, int y, int kind);
// Pastes check image `kind` centred on layout point (x, y); `style` is not used.
void DrawCheckOnLayout(Surface& dc, double x, double y, int kind, int style);

// The check phase alone, and its seven styles (used by the run above).
void BuildCheckStrip();
void DrawCheckFace(int style, int kind, int& maxWidth, int& size, Color& labelColour);
// Radially shaded circles round (0.7 r, 0.7 r) of the scratch picture:
// `mainChannels` names the channels that carry the main value (bit 0 red,
// 1 green, 2 blue; none: every channel rises as the side value).
void DrawShadedDisc(Surface& tools, int r, int total, int start, int limit, int mainChannels);
// The ring of sixteen coloured wedges, mask and four frames, in row 2 of
// `strip` for radius r, round the 2r x 2r disc mask at (1, 1).
void BuildRing(Surface& strip, int r);
