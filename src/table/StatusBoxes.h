// Where the eight players' status boxes stand: in a row or column along a
// side of the table window, next to each player at the rail, stacked under
// the bettor's box, or where the user left them. Positions are kept in
// g.table.StatusBoxLeft/Top; the window moves its boxes there.
#pragma once

#include "table/TableView.h"

struct StatusBoxDims { int w, h; };
// Width and height of every box for StatusBoxSize 0..3.
StatusBoxDims StatusBoxDimensions(int size);

// The table picture's size and the status boxes' size, as the view
// commands need them.
ViewFrame TableViewFrame();

// Applies StatusBoxPlacement (frame.W and frame.H are the box size).
void ArrangeStatusBoxes(const ViewFrame& frame);
// Puts every box next to its seat for the current view.
void PlaceStatusBoxes(const ViewFrame& frame);
