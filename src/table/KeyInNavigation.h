// Moving the bet entry box between bet spots with the arrow keys, as the
// betting seat sees the layout.
#pragma once

// Virtual-key codes of the arrows.
inline constexpr int kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40;

// Turns an arrow key with the view: at a view angle of 46..134 Left becomes
// Up and so on. Other keys are returned unchanged.
int TurnArrowWithView(int key, int viewAngle);

// The bet the box moves to from `bet` on `key` (already turned by the
// view), for the betting seat g.players.Bettor. A Buy bet moves as its
// Place bet. Keys other than the arrows return `bet` unchanged (a Buy bet
// stays a Buy bet). Updates the remembered row, slot and come-area bet
// (g.table.KeyBetChoices[1], [0] and g.table.KeyPlaceBet).
int KeyInTarget(int bet, int key);
