// The two dice on the table: their resting spot before the shooter, and
// the throw of each roll with its five frames and dice sound.
#pragma once

class Surface;

// Pastes die `die` (1 or 2) showing `face` centred on layout point (x, y).
void DrawDieOnTable(Surface& dc, int x, int y, int face, int die);
// Keeps the layout under each die, and puts it back.
void SaveDiceBackground();
void EraseDice();
// Sets both dice to their resting spots for the current shooter.
void PlaceDiceAtRest();
// Erases the dice, places them at rest and draws the faces of the last roll.
void MoveDiceToShooter();
// The same on a picture just composed afresh, where nothing is to be erased.
void DrawDiceAtRest();
// Picks a landing spot for each die of a thrown roll: on the half of the
// table away from the shooter, apart from each other and off the entry box.
void ThrowDice();
// The dice sound and the five frames of one roll; blocks for about half a second.
void AnimateDiceRoll();
