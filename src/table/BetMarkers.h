// Markers on the players' bets: BUY, LAY, and ON or OFF on a bet called
// working or not, pasted from the lammer strip onto picLayout.
#pragma once

// Whether `seat`'s bet carries an ON/OFF marker: called on or off, or, on
// the come-out, working otherwise than the table's default.
bool ShowsOnOffMarker(int seat, int bet);
void DrawBuyMarker(int seat, int bet);
void DrawLayMarker(int seat, int bet);
void DrawOnOffMarker(int seat, int bet);
// Pastes lammer image `image` (LammerImage) centred on layout point (x, y) of picLayout.
void PasteLammer(double x, double y, int image);
// The same onto any picture.
class Surface;
void PasteLammer(Surface& dc, double x, double y, int image);
// Every seat's markers, as the layout is composed.
void DrawBetMarkers();
