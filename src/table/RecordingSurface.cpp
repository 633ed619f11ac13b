/*
 * Stands in for a real drawing surface by logging calls as DrawOp entries in `ops` while also
 * keeping a pixel buffer. Fills, clears and blits change the pixels; pens, paths, outlines and
 * text are logged only, so they cannot be seen through GetPixel. SetPixel is the common way into
 * the buffer for fills and blits: it clips and leaves no log entry, so a fill appears as one
 * operation. Ops, Texts and Lines read the log back in call order.
 */
#include "table/RecordingSurface.h"

#include <cmath>

#include "core/Numeric.h"

RecordingSurface::RecordingSurface(int width, int height) { Resize(width, height); }

std::vector<DrawOp> RecordingSurface::Ops(const std::string& name) const {
    std::vector<DrawOp> out;
    for (const auto& o : ops)
        if (o.op == name) out.push_back(o);
    return out;
}

std::vector<std::string> RecordingSurface::Texts() const {
    std::vector<std::string> out;
    for (const auto& o : ops)
        if (o.op == "TextOut") out.push_back(o.text);
    return out;
}

// One line per operation: name, numbers, then any text in quotes. MoveTo at (10, 20) becomes
// "MoveTo 10 20". Colours and fonts are left out, so operations that differ only in those give
// equal lines.
std::vector<std::string> RecordingSurface::Lines() const {
    std::vector<std::string> out;
    for (const auto& o : ops) {
        std::string line = o.op;
        for (double d : o.v) line += " " + GeneralText(d, 6, false);
        if (!o.text.empty()) line += " \"" + o.text + "\"";
        out.push_back(line);
    }
    return out;
}

void RecordingSurface::Record(const char* name, std::vector<double> v, Color c) {
    DrawOp o;
    o.op = name;
    o.v = std::move(v);
    o.color = c;
    ops.push_back(std::move(o));
}

void RecordingSurface::Resize(int width, int height) {
    // Negative sizes become 0 for the buffer, while the log below keeps the values as requested.
    w_ = width > 0 ? width : 0;
    h_ = height > 0 ? height : 0;
    pixels_.assign(size_t(w_) * size_t(h_), BackColor);
    // A snapshot of the old size no longer fits, so it is dropped and Cls goes back to the
    // background colour until StorePicture is called again.
    stored_.clear();
    Record("Resize", {double(width), double(height)});
}

void RecordingSurface::Clear(Color c) {
    pixels_.assign(pixels_.size(), c);
    Record("Clear", {}, c);
}

// Takes a snapshot that Cls restores. It adds nothing to the log.
void RecordingSurface::StorePicture() { stored_ = pixels_; }

void RecordingSurface::Cls() {
    // Equal sizes mean a snapshot taken since the last Resize. The log entry carries BackColor in
    // both cases, so it does not tell which one happened.
    if (stored_.size() == pixels_.size()) pixels_ = stored_;
    else pixels_.assign(pixels_.size(), BackColor);
    Record("Cls", {}, BackColor);
}

void RecordingSurface::SetPen(Color c, int width, PenStyle style) {
    // The second number is 1 for a dotted pen and 0 for any other style.
    Record("Pen", {double(width), style == PenStyle::Dot ? 1.0 : 0.0}, c);
}
void RecordingSurface::SetNoPen() { Record("NoPen", {}); }
void RecordingSurface::SetBrush(Color c) { Record("Brush", {}, c); }
void RecordingSurface::SetNoBrush() { Record("NoBrush", {}); }
void RecordingSurface::BeginPath() { Record("BeginPath", {}); }
void RecordingSurface::MoveTo(double x, double y) { Record("MoveTo", {x, y}); }
void RecordingSurface::LineTo(double x, double y) { Record("LineTo", {x, y}); }
void RecordingSurface::ArcTo(double l, double t, double r, double b, double x1, double y1, double x2, double y2) {
    Record("ArcTo", {l, t, r, b, x1, y1, x2, y2});
}
void RecordingSurface::BezierTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    Record("BezierTo", {c1x, c1y, c2x, c2y, x, y});
}
void RecordingSurface::SetArcDirection(ArcDirection d) {
    Record("ArcDirection", {d == ArcDirection::Clockwise ? 1.0 : 0.0});
}
void RecordingSurface::CloseFigure() { Record("CloseFigure", {}); }
void RecordingSurface::EndPath() { Record("EndPath", {}); }
void RecordingSurface::StrokePath() { Record("StrokePath", {}); }
void RecordingSurface::FillPath() { Record("FillPath", {}); }
void RecordingSurface::StrokeAndFillPath() { Record("StrokeAndFillPath", {}); }
void RecordingSurface::Rectangle(int l, int t, int r, int b) { Record("Rectangle", {double(l), double(t), double(r), double(b)}); }
void RecordingSurface::Ellipse(int l, int t, int r, int b) { Record("Ellipse", {double(l), double(t), double(r), double(b)}); }

void RecordingSurface::Circle(double cx, double cy, double r, Color line, bool filled, Color fill) {
    // The outline colour goes into the operation's colour field; the fill colour follows as the
    // fifth number and is recorded even when `filled` is false.
    Record("Circle", {cx, cy, r, filled ? 1.0 : 0.0, double(fill)}, line);
}

void RecordingSurface::FillDisc(double cx, double cy, double r, Color c) {
    Record("FillDisc", {cx, cy, r}, c);
    // Scans the square round the disc and keeps pixels whose distance from the centre is at most
    // r. Radius 1 on a whole-number centre sets five pixels: the centre and its four neighbours.
    for (int y = int(std::floor(cy - r)); y <= int(std::ceil(cy + r)); ++y)
        for (int x = int(std::floor(cx - r)); x <= int(std::ceil(cx + r)); ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) SetPixel(x, y, c);
}

void RecordingSurface::FillRect(int x, int y, int w, int h, Color c) {
    Record("FillRect", {double(x), double(y), double(w), double(h)}, c);
    // The right and bottom edges are exclusive, so a width or height of 0 or less sets nothing.
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) SetPixel(i, j, c);
}

Color RecordingSurface::GetPixel(int x, int y) const {
    // Points outside report kNoPixel instead of failing; both blits use this to recognise areas
    // that do not exist.
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return kNoPixel;
    return pixels_[size_t(y) * size_t(w_) + size_t(x)];
}

void RecordingSurface::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    // Pixels are stored row by row, and only the low 24 bits of the colour are kept.
    pixels_[size_t(y) * size_t(w_) + size_t(x)] = c & 0xFFFFFF;
}

void RecordingSurface::Blit(int dx, int dy, int w, int h, const Surface& src, int sx, int sy, RasterOp op) {
    Record("Blit", {double(dx), double(dy), double(w), double(h), double(sx), double(sy), double(int(op))});
    // Read the whole block first: the source may be this surface.
    std::vector<Color> block(size_t(w > 0 ? w : 0) * size_t(h > 0 ? h : 0));
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) block[size_t(j) * size_t(w) + size_t(i)] = src.GetPixel(sx + i, sy + j);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const Color s = block[size_t(j) * size_t(w) + size_t(i)];
            const Color d = GetPixel(dx + i, dy + j);
            // Positions outside the target are skipped. A missing source pixel is skipped too,
            // except for Invert, which goes ahead without one.
            if (d == kNoPixel || (s == kNoPixel && op != RasterOp::Invert)) continue;
            SetPixel(dx + i, dy + j, CombinePixel(s, d, op));
        }
}

void RecordingSurface::StretchBlit(int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy, int sw,
                                   int sh, RasterOp op) {
    Record("StretchBlit", {double(dx), double(dy), double(dw), double(dh), double(sx), double(sy), double(sw),
                           double(sh), double(int(op))});
    if (dw <= 0 || dh <= 0) return;
    for (int j = 0; j < dh; ++j)
        for (int i = 0; i < dw; ++i) {
            // Picks the nearest source pixel by whole-number division, without blending.
            // Stretching 2 columns to 4 reads columns 0, 0, 1, 1. Multiplying before dividing
            // matters: i / dw alone would be 0 throughout.
            const Color s = src.GetPixel(sx + i * sw / dw, sy + j * sh / dh);
            const Color d = GetPixel(dx + i, dy + j);
            if (d == kNoPixel || (s == kNoPixel && op != RasterOp::Invert)) continue;
            SetPixel(dx + i, dy + j, CombinePixel(s, d, op));
        }
}

void RecordingSurface::TextOut(double x, double y, const std::string& text, const FontSpec& font, Color c) {
    // Built by hand because Record has no parameters for text and font.
    DrawOp o;
    o.op = "TextOut";
    o.v = {x, y};
    o.text = text;
    o.font = font;
    o.color = c;
    ops.push_back(std::move(o));
}

// A fixed estimate in place of real font metrics: each character is half a cell wide, so results
// do not depend on installed fonts. Without a cell height, 8 points become 8 * 96 / 72 * 1.15 =
// 12.27, and seven characters measure about 42.9.
TextExtent RecordingSurface::MeasureText(const std::string& text, const FontSpec& font) const {
    const double cell = font.cellHeight > 0 ? font.cellHeight : font.pointSize * 96.0 / 72.0 * 1.15;
    return {0.5 * cell * double(text.size()), cell};
}
