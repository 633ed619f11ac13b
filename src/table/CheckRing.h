// The spinning ring round the check, CheckStack place or lammer the
// betting seat has selected, one frame per tick of the ring timer.
#pragma once

// Rail spot of `selected` (1..5 a denomination, 7..10 a CheckStack place,
// anything else the lammer spot) for `seat` 1..8, in layout units.
struct RailSpot { int x, y; };
RailSpot RailSpotOf(int selected, int seat);
// Draws frame CheckRingTick of the ring and shows picLayout.
void AnimateCheckRing();
// One tick of the ring timer: the next frame, and every fourth tick the
// flash phase flips (while bets flash) and the layout is recomposed.
// Nothing happens while no player is seated or Hyper-Drive runs.
void CheckRingTimerTick();
