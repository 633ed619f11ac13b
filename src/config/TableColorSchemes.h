// The table colours as data: the eight whole colour schemes of the Colors
// tab, the palette picture the colours are picked from, the linked move of
// the red, green and blue bars, and textures on the two rails.
#pragma once
#include <array>

#include "core/Types.h"

inline constexpr int kTableColorSchemes = 8;
// The scheme's menu caption ("Set traditional &green table" ..) in menu order.
const char* TableColorSchemeCaption(int scheme);
// Colours 0..42, the five textures and the spotlight of the scheme; the
// two form backgrounds (43, 44) stay. Scheme 6, blue jeans, is the
// start-up scheme.
void SetTableColorScheme(int scheme);

// The palette picture: 13 columns of 13 pixels (twelve hues and a grey)
// by 31 rows from white through the hue to black.
inline constexpr int kPaletteWidth = 169, kPaletteHeight = 190;
Color PalettePictureColor(int column, int row);
// The colour of pixel (x, y) of the palette picture.
Color PalettePictureColorAt(int x, int y);

// The bars 0 red, 1 green, 2 blue after bar `moved` went from `previous`
// to its value in `bars`: the other two move by the same amount, each
// limited to 0..255.
void MoveLinkedBars(std::array<int, 3>& bars, int moved, int previous);

// Applies texture n to element 0..4; a rail's texture goes to both rails.
void ApplyTableTexture(int element, int texture);
