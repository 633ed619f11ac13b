// Dice faces: the 32-pixel dice art of the five styles, tinted with the
// dice colours, and the strip of both dice at the table's die size.
#pragma once

class Surface;

// The dice phase of the image rebuild: DiceSize, picDice, the style
// previews in picDiceStock and the size of the two dice backgrounds.
void BuildDiceImages();
// Pastes the 32 x 32 preview of `face` (1..6) of style `row` (1..5) at
// pixel (x, y) of `dc`.
void DrawDieFace(Surface& dc, int x, int y, int face, int row);
// Draws the untinted dice art (224 x 320: seven columns of 32-pixel cells,
// ten rows) into `art`.
void DrawDiceArt(Surface& art);
