// Rendering the table for the current view into picTable, and composing
// the visible picture over it after every change of play.
#pragma once
#include <string>

// Renders the whole table (felt, rail, lines, texts, rail checks, tools) for
// the view; nothing while ViewWidth is 0 or a render is under way. Ends by
// composing picLayout.
void DrawTable();
// Copies the rendered table into picLayout and draws the pucks, the checks
// or amounts, the markers, the dice, the banners and a held tool over it.
void RefreshLayout();
// The "On" puck on the point's box at both ends, or the two "Off" pucks.
void DrawPuck();
// A large text in the middle of picLayout, with a grey shadow.
void DrawBannerText(const std::string& text);
// The default table colours, textures and spotlight (blue jeans).
void SetDefaultTableColors();
