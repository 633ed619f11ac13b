// The texts of the table layout: the turned-text primitive, the fixed texts
// of both ends and of the centre panels, the payoff legends and the Field
// numbers, all through the view transform.
#pragma once
#include <string>

// Prints one text with a font made for it. `picture` 0: picTable, any other:
// picLayout. (x, y) is the pixel of the first cell's top-left corner; the
// height is the cell height in pixels; escapement in tenths of a degree.
// The text takes the picture's ForeColor.
void PrintRotatedText(int picture, const std::string& text, float x, float y, const std::string& face, int height,
                      int weight, int escapement, int italic, int underline, int strikeOut);
inline void DrawLayoutText(int target, const std::string& text, float x, float y, const std::string& face,
                           int height, int weight, int escapement, int italic, int underline, int strikeOut) {
    PrintRotatedText(target, text, x, y, face, height, weight, escapement, italic, underline, strikeOut);
}

// 10 * (ViewAngle + a), the sum taken back by 360 once when above 360.
int TextEscapement(int angle);

// Steps of the table render, in their order.
void DrawLeftEndTexts();
void DrawCentrePanelTexts();  // the panel of PropPanel with its legends, then "Prop Bets"
void DrawRightEndTexts();
void DrawFieldNumbers();      // count and spacing, then both ends' Field legends

// The legend of a payoff: "A to B", or "A+B for B" when the wording flag is 0.
struct PayoffEntry;
std::string PayoffLegend(const PayoffEntry& e);

// What the Field shows at one render.
struct FieldSpacing {
    int count = 0;  // totals shown, 0..11
    int step = 0;   // layout units between two shown totals
    int firstX = 0; // x of the left end's first total
};
FieldSpacing ComputeFieldSpacing();
