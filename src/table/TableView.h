// The table view: zoom, rotation and origin of the layout in the table
// picture, the one mapping from layout units to pixels, and the view
// commands of the "Table" pad. The commands only compute new view values;
// the caller redraws.
#pragma once

// What the view commands need to know of the window: its inner size and
// the size of one status box (the band the boxes take along a side).
struct ViewFrame {
    double SW = 0, SH = 0;   // table window's inner width and height, pixels
    double W = 0, H = 0;     // width and height of status box 1
};

inline constexpr double kLayoutWidth = 1248;
inline constexpr double kLayoutAspect = 0.4487;
inline constexpr int kMinViewWidth = 500, kMaxViewWidth = 5000;

// ViewAngle = degrees (0..359) and its cosine and sine, exact at multiples of 90.
void SetViewAngle(int degrees);
// ViewScaleX/Y and the four scaled cosines and sines from ViewWidth and the angle.
void UpdateViewScales();
// Pixel of a layout point with the coefficients of the last UpdateViewScales.
struct PixelPoint { double x, y; };
PixelPoint LayoutToPixel(double x, double y);
// A view width read from outside: 0 stays 0 (no view yet), anything else is
// clamped to 500..5000.
int CheckedViewWidth(long long width);

void CenterTable(int mode, const ViewFrame& f);
void MoveTableLeft(int mode, const ViewFrame& f);
void MoveTableRight(int mode, const ViewFrame& f);
void MoveTableUp(int mode, const ViewFrame& f);
void MoveTableDown(int mode, const ViewFrame& f);
void RotateTable(int degrees, const ViewFrame& f);
void ZoomTableIn(int mode, const ViewFrame& f);
void ZoomTableOut(int mode, const ViewFrame& f);
void AutoSizeTable(const ViewFrame& f);
