// What of each seat's bets the composed layout shows, as checks or, on
// request, as printed amounts on the chip spots.
#pragma once
#include "core/Types.h"

class Surface;

// Whether `seat`'s things on `bet` show on the layout now: the centre
// bets only with their panel, a Place bet not under a Buy bet on its
// number, and the betting seat's bets not while they flash off.
bool BetShownOnLayout(int seat, int bet);
// Draws every entry of the check list that shows, in order, onto `layout`.
void DrawLooseChips(Surface& layout);
// Font size of a printed bet amount, and of a CheckStack's value.
int BetAmountFontSize(Money amount);
int CheckStackFontSize(Money amount);
// Prints every seat's bet amounts and CheckStack values on picLayout.
void ShowBetAmounts();
