// Chip spots: the layout point where each seat's checks on each bet are
// stacked, and the four rail places of the CheckStacks a seat shows.
#pragma once

// Spots of bets 1..89 and 91 for seats 1..8 (the Midway bet has its own).
void InitBetChipPositions();
// Spots of the Midway bet 90, which moves with the Big 6/8 option.
void SetMidwaySpots();
// Spots of the four CheckStacks that `seat`'s rail slots show.
void SetCheckStackSpots(int seat);
