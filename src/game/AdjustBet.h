// Moves a requested bet change to an amount on which the bet pays a whole
// number of checks (minor correction) or of the larger checks the player
// used (colour correction), the way the seat's bias prefers, within the
// bet's minimum and maximum.
#pragma once

// Adjusts BetChange for the seat's bet and adds notes to MsgText (none in
// Hyper-Drive). Reads BetMinimum and BetMaximum as the gate set them.
void AutoAdjustBetForOddsPayoff(int seat, int bet);
