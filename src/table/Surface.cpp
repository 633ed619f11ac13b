/*
 * Builds the shorthand drawing calls, printing and the flood fill from the virtual primitives, so
 * that a concrete surface gets them by supplying those primitives. The line and figure helpers
 * select their own pen or brush and leave it selected for later calls. Print takes its settings
 * from the picture properties and advances CurrentX. CombinePixel stands apart and works on two
 * colour values alone.
 */
#include "table/Surface.h"

#include <utility>
#include <vector>

FontSpec Surface::PictureFont() const {
    FontSpec f;
    f.face = FontName;
    f.pointSize = FontSize;
    f.weight = FontBold ? 700 : 400;
    f.italic = FontItalic;
    return f;
}

void Surface::Print(const std::string& text) {
    const FontSpec f = PictureFont();
    TextOut(CurrentX, CurrentY, text, f, ForeColor);
    CurrentX += MeasureText(text, f).width;
}

void Surface::FillBox(int x1, int y1, int x2, int y2, Color c) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    // Both corners belong to the box, hence the + 1: columns 10 to 12 are 3 wide.
    FillRect(x1, y1, x2 - x1 + 1, y2 - y1 + 1, c);
}

void Surface::FrameBox(int x1, int y1, int x2, int y2, Color c) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    SetPen(c, 1);
    SetNoBrush();
    // Rectangle leaves out its right and bottom edges, so each is passed one further.
    Rectangle(x1, y1, x2 + 1, y2 + 1);
}

void Surface::Line(double x1, double y1, double x2, double y2, Color c) {
    SetPen(c, 1);
    MoveTo(x1, y1);
    LineTo(x2, y2);
}

void Surface::FillEllipse(double left, double top, double right, double bottom, Color pen, Color brush) {
    SetPen(pen, 1);
    SetBrush(brush);
    // The casts cut toward zero: 10.9 becomes 10 and -0.5 becomes 0.
    Ellipse(int(left), int(top), int(right), int(bottom));
}

void Surface::FillFigure(const PointF* points, int count, Color c) {
    // With fewer than two points the pen and brush are left unchanged too.
    if (count < 2) return;
    SetPen(c, 1);
    SetBrush(c);
    BeginPath();
    MoveTo(points[0].x, points[0].y);
    for (int i = 1; i < count; ++i) LineTo(points[i].x, points[i].y);
    CloseFigure();
    EndPath();
    StrokeAndFillPath();
}

void Surface::SetFont(const std::string& face, double points, bool bold, bool italic) {
    FontName = face;
    FontSize = points;
    FontBold = bold;
    FontItalic = italic;
}

// Scanline fill: each popped seed fills its whole run, then pushes one seed
// per run of matching pixels in the rows above and below.
void Surface::FloodFill(int x, int y, Color c) {
    const Color target = GetPixel(x, y);
    // Filling with the target colour itself would never end, since painted pixels would still
    // match and be seeded again.
    if (target == kNoPixel || target == c) return;
    const int w = Width(), h = Height();
    std::vector<std::pair<int, int>> seeds{{x, y}};
    while (!seeds.empty()) {
        auto [sx, sy] = seeds.back();
        seeds.pop_back();
        // A pixel can be seeded from the row above and from the row below, so it may already be
        // painted when its seed is popped.
        if (GetPixel(sx, sy) != target) continue;
        int left = sx, right = sx;
        while (left > 0 && GetPixel(left - 1, sy) == target) --left;
        while (right + 1 < w && GetPixel(right + 1, sy) == target) ++right;
        for (int i = left; i <= right; ++i) SetPixel(i, sy, c);
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= h) continue;
            bool inRun = false;
            for (int i = left; i <= right; ++i) {
                // Only the first pixel of a run is pushed: below a run 2..8, matches at 3, 4 and 7
                // give seeds 3 and 7.
                const bool match = GetPixel(i, ny) == target;
                if (match && !inRun) seeds.emplace_back(i, ny);
                inRun = match;
            }
        }
    }
}

Color CombinePixel(Color src, Color dst, RasterOp op) {
    // Only the three colour bytes take part, so kNoPixel as an input counts as white.
    src &= 0xFFFFFF;
    dst &= 0xFFFFFF;
    switch (op) {
    case RasterOp::Copy: return src;
    case RasterOp::And: return src & dst;
    case RasterOp::Or: return src | dst;
    case RasterOp::Xor: return src ^ dst;
    // The mask clears the top byte that NOT sets: 0x0000FF becomes 0xFFFF00.
    case RasterOp::Invert: return ~dst & 0xFFFFFF;
    }
    return src;
}
