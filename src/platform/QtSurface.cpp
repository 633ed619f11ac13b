#include "platform/QtSurface.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Text.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// 96 pixels to the inch, so that points convert as the table expects.
constexpr int kDotsPerMeter = 3780;

double RayAngle(double cx, double cy, double x, double y) {
    if (x == cx && y == cy) return 0;
    return std::atan2(-(y - cy), x - cx) * 180 / kPi;
}

}  // namespace

QColor ToQColor(Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
Color FromQRgb(QRgb rgb) { return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

QtSurface::QtSurface(int width, int height, Color back, bool exact) : exact_(exact) {
    BackColor = back;
    pen_ = QPen(Qt::black, 1);
    brush_ = QBrush(Qt::white);
    Resize(width, height);
}

void QtSurface::Resize(int width, int height) {
    // A picture made again at its own size keeps its memory: the table is
    // drawn again at each new session, and a fresh picture each time would
    // leave the heap holding the ones before.
    if (width > 0 && height > 0 && img_.width() == width && img_.height() == height) {
        Cls();
        return;
    }
    img_ = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    if (width <= 0 || height <= 0) img_ = QImage();
    img_.setDotsPerMeterX(kDotsPerMeter);
    img_.setDotsPerMeterY(kDotsPerMeter);
    Cls();
}

void QtSurface::Clear(Color c) {
    if (!img_.isNull()) img_.fill(ToQColor(c));
}

void QtSurface::StorePicture() { stored_ = img_.copy(); }

void QtSurface::Cls() {
    Clear(BackColor);
    if (stored_.isNull() || img_.isNull()) return;
    QPainter p(&img_);
    p.drawImage(0, 0, stored_);
}

void QtSurface::SetPen(Color c, int width, PenStyle style) {
    pen_ = QPen(ToQColor(c), std::max(width, 1), style == PenStyle::Dot ? Qt::DotLine : Qt::SolidLine,
                width > 1 ? Qt::RoundCap : Qt::SquareCap, Qt::RoundJoin);
}
void QtSurface::SetNoPen() { pen_ = QPen(Qt::NoPen); }
void QtSurface::SetBrush(Color c) { brush_ = QBrush(ToQColor(c)); }
void QtSurface::SetNoBrush() { brush_ = QBrush(Qt::NoBrush); }

void QtSurface::Begin(QPainter& p) const {
    p.setRenderHint(QPainter::Antialiasing, Smoothing());
    p.setRenderHint(QPainter::TextAntialiasing, Smoothing());
}

// Fills land on the pixels whose centres lie inside; a smoothed line is
// moved half a pixel so that a line on whole coordinates covers those pixels.
void QtSurface::StrokeNow(const QPainterPath& path, bool fill, bool stroke) {
    if (img_.isNull()) return;
    QPainter p(&img_);
    Begin(p);
    if (fill && brush_.style() != Qt::NoBrush) p.fillPath(path, brush_);
    if (stroke && pen_.style() != Qt::NoPen) {
        if (Smoothing()) p.translate(0.5, 0.5);
        p.strokePath(path, pen_);
    }
}

void QtSurface::BeginPath() {
    path_ = QPainterPath();
    path_.moveTo(cur_);
    inPath_ = true;
}

void QtSurface::MoveTo(double x, double y) {
    cur_ = QPointF(x, y);
    if (inPath_) path_.moveTo(cur_);
}

void QtSurface::LineTo(double x, double y) {
    const QPointF to(x, y);
    if (inPath_) {
        path_.lineTo(to);
    } else {
        QPainterPath line(cur_);
        line.lineTo(to);
        StrokeNow(line, false, true);
    }
    cur_ = to;
}

// Appends the arc to `path`; arcTo joins the path's current point to the
// arc's start with a straight line, as the arc calls of the table expect.
void QtSurface::AddArc(QPainterPath& path, double l, double t, double r, double b, double x1, double y1, double x2,
                       double y2) const {
    // The ellipse covers columns l..r-1 and rows t..b-1.
    const double cx = (l + r - 1) / 2, cy = (t + b - 1) / 2;
    const QRectF box(l, t, std::max(r - l - 1, 0.0), std::max(b - t - 1, 0.0));
    const double a1 = RayAngle(cx, cy, x1, y1), a2 = RayAngle(cx, cy, x2, y2);
    double sweep;
    if (dir_ == ArcDirection::CounterClockwise) {
        sweep = std::fmod(a2 - a1 + 720, 360);
        if (sweep == 0) sweep = 360;
    } else {
        sweep = std::fmod(a1 - a2 + 720, 360);
        if (sweep == 0) sweep = 360;
        sweep = -sweep;
    }
    path.arcTo(box, a1, sweep);
}

void QtSurface::ArcTo(double l, double t, double r, double b, double x1, double y1, double x2, double y2) {
    if (inPath_) {
        AddArc(path_, l, t, r, b, x1, y1, x2, y2);
        cur_ = path_.currentPosition();
        return;
    }
    QPainterPath arc(cur_);
    AddArc(arc, l, t, r, b, x1, y1, x2, y2);
    StrokeNow(arc, false, true);
    cur_ = arc.currentPosition();
}

void QtSurface::BezierTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    if (inPath_) {
        path_.cubicTo(c1x, c1y, c2x, c2y, x, y);
    } else {
        QPainterPath curve(cur_);
        curve.cubicTo(c1x, c1y, c2x, c2y, x, y);
        StrokeNow(curve, false, true);
    }
    cur_ = QPointF(x, y);
}

void QtSurface::CloseFigure() {
    if (!inPath_) return;
    path_.closeSubpath();
    cur_ = path_.currentPosition();
}

void QtSurface::StrokePath() {
    StrokeNow(path_, false, true);
    path_ = QPainterPath();
}
void QtSurface::FillPath() {
    StrokeNow(path_, true, false);
    path_ = QPainterPath();
}
void QtSurface::StrokeAndFillPath() {
    StrokeNow(path_, true, true);
    path_ = QPainterPath();
}

void QtSurface::Rectangle(int l, int t, int r, int b) {
    QPainterPath fill, edge;
    fill.addRect(QRectF(l, t, r - l, b - t));
    edge.addRect(QRectF(l, t, r - l - 1, b - t - 1));
    StrokeNow(fill, true, false);
    StrokeNow(edge, false, true);
}

void QtSurface::Ellipse(int l, int t, int r, int b) {
    if (inPath_) {
        path_.addEllipse(QRectF(l, t, r - l - 1, b - t - 1));
        return;
    }
    QPainterPath fill, edge;
    fill.addEllipse(QRectF(l, t, r - l, b - t));
    edge.addEllipse(QRectF(l, t, r - l - 1, b - t - 1));
    StrokeNow(fill, true, false);
    StrokeNow(edge, false, true);
}

void QtSurface::Circle(double cx, double cy, double r, Color line, bool filled, Color fill) {
    if (img_.isNull()) return;
    QPainter p(&img_);
    Begin(p);
    QPainterPath circle;
    circle.addEllipse(QPointF(cx, cy), r, r);
    if (filled) {
        // A disc in one colour: its outline lies on its own edge.
        if (fill == line) {
            circle = QPainterPath();
            circle.addEllipse(QPointF(cx, cy), r + 0.5, r + 0.5);
            p.fillPath(circle, ToQColor(fill));
            return;
        }
        p.fillPath(circle, ToQColor(fill));
    }
    if (Smoothing()) p.translate(0.5, 0.5);
    p.strokePath(circle, QPen(ToQColor(line), 1));
}

void QtSurface::FillDisc(double cx, double cy, double r, Color c) {
    const QRgb v = 0xFF000000u | ToQColor(c).rgb();
    const int y0 = std::max(0, int(std::floor(cy - r))), y1 = std::min(Height() - 1, int(std::ceil(cy + r)));
    const int x0 = std::max(0, int(std::floor(cx - r))), x1 = std::min(Width() - 1, int(std::ceil(cx + r)));
    for (int y = y0; y <= y1; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img_.scanLine(y));
        for (int x = x0; x <= x1; ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) line[x] = v;
    }
}

void QtSurface::FillRect(int x, int y, int w, int h, Color c) {
    if (img_.isNull() || w <= 0 || h <= 0) return;
    QPainter p(&img_);
    p.fillRect(QRect(x, y, w, h), ToQColor(c));
}

namespace {
QRgb ToQRgb(Color c) { return 0xFF000000u | (uint32_t(RedOf(c)) << 16) | (uint32_t(GreenOf(c)) << 8) | uint32_t(BlueOf(c)); }
}  // namespace

Color QtSurface::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return kNoPixel;
    return FromQRgb(reinterpret_cast<const QRgb*>(img_.constScanLine(y))[x]);
}

void QtSurface::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    reinterpret_cast<QRgb*>(img_.scanLine(y))[x] = ToQRgb(c);
}

// The scanline fill of the base, on the image's rows directly.
void QtSurface::FloodFill(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    const int w = Width(), h = Height();
    auto row = [&](int j) { return reinterpret_cast<QRgb*>(img_.scanLine(j)); };
    const QRgb target = row(y)[x] | 0xFF000000u, fill = ToQRgb(c);
    if (target == fill) return;
    auto matches = [&](QRgb v) { return (v | 0xFF000000u) == target; };
    std::vector<std::pair<int, int>> seeds{{x, y}};
    while (!seeds.empty()) {
        auto [sx, sy] = seeds.back();
        seeds.pop_back();
        QRgb* line = row(sy);
        if (!matches(line[sx])) continue;
        int left = sx, right = sx;
        while (left > 0 && matches(line[left - 1])) --left;
        while (right + 1 < w && matches(line[right + 1])) ++right;
        for (int i = left; i <= right; ++i) line[i] = fill;
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= h) continue;
            const QRgb* next = row(ny);
            bool inRun = false;
            for (int i = left; i <= right; ++i) {
                const bool m = matches(next[i]);
                if (m && !inRun) seeds.emplace_back(i, ny);
                inRun = m;
            }
        }
    }
}

namespace {

// Combines a w x h block into `dst` at (dx, dy), clipped to `dst`, by the
// raster operation; row(j) gives the block's row j from its column 0.
template <class Row> void CombineRows(QImage& dst, int dx, int dy, int w, int h, Row row, RasterOp op) {
    const int i0 = std::max(0, -dx), i1 = std::min(w, dst.width() - dx);
    if (i1 <= i0) return;
    for (int j = std::max(0, -dy); j < h && dy + j < dst.height(); ++j) {
        const QRgb* src = row(j) + i0;
        auto* out = reinterpret_cast<QRgb*>(dst.scanLine(dy + j)) + dx + i0;
        const int n = i1 - i0;
        switch (op) {
        case RasterOp::Copy: std::copy(src, src + n, out); break;
        case RasterOp::And: for (int i = 0; i < n; ++i) out[i] &= src[i] | 0xFF000000u; break;
        case RasterOp::Or: for (int i = 0; i < n; ++i) out[i] |= src[i]; break;
        case RasterOp::Xor: for (int i = 0; i < n; ++i) out[i] = (out[i] ^ src[i]) | 0xFF000000u; break;
        case RasterOp::Invert: for (int i = 0; i < n; ++i) out[i] = ~out[i] | 0xFF000000u; break;
        }
    }
}

}  // namespace

void QtSurface::CombineBlock(int dx, int dy, const QImage& block, RasterOp op) {
    CombineRows(img_, dx, dy, block.width(), block.height(),
                [&block](int j) { return reinterpret_cast<const QRgb*>(block.constScanLine(j)); }, op);
}

void QtSurface::Blit(int dx, int dy, int w, int h, const Surface& src, int sx, int sy, RasterOp op) {
    if (img_.isNull() || w <= 0 || h <= 0) return;
    const auto* q = dynamic_cast<const QtSurface*>(&src);
    // Another picture's block that lies inside it is combined straight from
    // its rows: the pictures share one pixel format, and a whole table's
    // copy then takes no picture-sized block of memory on every refresh.
    if (q && q != this && !q->img_.isNull() && sx >= 0 && sy >= 0 && sx + w <= q->img_.width() &&
        sy + h <= q->img_.height()) {
        const QImage& from = q->img_;
        CombineRows(img_, dx, dy, w, h,
                    [&from, sx, sy](int j) { return reinterpret_cast<const QRgb*>(from.constScanLine(sy + j)) + sx; },
                    op);
        return;
    }
    QImage block(w, h, QImage::Format_RGB32);
    if (q) {
        // Outside the source reads as black, as the copy of a smaller picture
        // does; a picture's block of itself is copied first, as it may overlap.
        block.fill(Qt::black);
        QPainter p(&block);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, q->img_, sx, sy, w, h);
    } else {
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                const Color c = src.GetPixel(sx + i, sy + j);
                block.setPixel(i, j, ToQColor(c == kNoPixel ? 0 : c).rgb());
            }
    }
    CombineBlock(dx, dy, block, op);
}

void QtSurface::StretchBlit(int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy, int sw, int sh,
                            RasterOp op) {
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    QtSurface part(sw, sh, 0);
    part.Blit(0, 0, sw, sh, src, sx, sy, RasterOp::Copy);
    const QImage scaled = part.img_.scaled(dw, dh, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    CombineBlock(dx, dy, scaled, op);
}

namespace {

// Fonts are resolved once: a family is looked up in the font database the
// first time it is asked for, a FontSpec made into a QFont the first time
// it is drawn or measured. Both lists are forgotten when the installed fonts
// change (the program's own font is added at start-up).
struct FontCache {
    QHash<QString, QString> faces;
    QHash<QString, QFont> fonts;
    bool watching = false;
    int64_t lookups = 0;  // font database look-ups, for the tests
    void Watch() {
        if (watching || !QGuiApplication::instance()) return;
        watching = true;
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp, [this] {
            faces.clear();
            fonts.clear();
        });
    }
};
FontCache& Fonts() {
    static FontCache cache;
    cache.Watch();
    return cache;
}
// Font specs differ mostly by size; a view zoomed through many sizes makes
// many, so the list starts afresh once it is this long.
constexpr qsizetype kMostFonts = 1024;

}  // namespace

QString QtSurface::FaceFor(const std::string& face) {
    FontCache& cache = Fonts();
    const QString asked = ToQt(face);
    const auto known = cache.faces.constFind(asked);
    if (known != cache.faces.constEnd()) return *known;
    ++cache.lookups;
    // "Arial" falls back to Liberation Sans where it is not installed, as
    // does any family the machine does not have.
    const QString resolved = QFontDatabase::hasFamily(asked) ? asked : QString("Liberation Sans");
    cache.faces.insert(asked, resolved);
    return resolved;
}

int64_t QtSurface::FontLookups() { return Fonts().lookups; }

QFont QtSurface::MakeFont(const FontSpec& spec) const {
    FontCache& cache = Fonts();
    const QString key = QString("%1|%2|%3%4%5%6|%7|%8")
                            .arg(ToQt(spec.face))
                            .arg(spec.weight)
                            .arg(int(spec.italic))
                            .arg(int(spec.underline))
                            .arg(int(spec.strikeOut))
                            .arg(int(Smoothing()))
                            .arg(spec.cellHeight, 0, 'g', 17)
                            .arg(spec.pointSize, 0, 'g', 17);
    const auto known = cache.fonts.constFind(key);
    if (known != cache.fonts.constEnd()) return *known;
    QFont f(FaceFor(spec.face));
    f.setWeight(QFont::Weight(std::clamp(spec.weight > 0 ? spec.weight : 400, 1, 1000)));
    f.setItalic(spec.italic);
    f.setUnderline(spec.underline);
    f.setStrikeOut(spec.strikeOut);
    f.setStyleStrategy(Smoothing() ? QFont::PreferAntialias : QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferNoHinting);
    if (spec.cellHeight > 0) {
        // The cell height is ascent + descent: scale from a reference size.
        // Every picture has the same resolution, so one size serves all.
        static QImage reference = [] {
            QImage r(1, 1, QImage::Format_RGB32);
            r.setDotsPerMeterX(kDotsPerMeter);
            r.setDotsPerMeterY(kDotsPerMeter);
            return r;
        }();
        QFont probe = f;
        probe.setPixelSize(100);
        const double cell100 = QFontMetricsF(probe, &reference).height();
        f.setPointSizeF(std::max(0.1, spec.cellHeight * 100 / (cell100 > 0 ? cell100 : 115)) * 72.0 / 96.0);
    } else {
        f.setPointSizeF(spec.pointSize > 0 ? spec.pointSize : 8.25);
    }
    if (cache.fonts.size() >= kMostFonts) cache.fonts.clear();
    cache.fonts.insert(key, f);
    return f;
}

void QtSurface::TextOut(double x, double y, const std::string& text, const FontSpec& font, Color c) {
    if (img_.isNull() || text.empty()) return;
    const QFont f = MakeFont(font);
    QPainter p(&img_);
    Begin(p);
    p.setFont(f);
    p.setPen(ToQColor(c));
    p.translate(x, y);
    if (font.escapement != 0) p.rotate(-font.escapement / 10.0);
    p.drawText(QPointF(0, QFontMetricsF(f, &img_).ascent()), ToQt(text));
}

TextExtent QtSurface::MeasureText(const std::string& text, const FontSpec& font) const {
    const QFontMetricsF m(MakeFont(font), &img_);
    return {m.horizontalAdvance(ToQt(text)), m.height()};
}

void QtSurface::RepaintNow() {
    if (onRepaint) onRepaint();
    else Refresh();
}

void QtSurface::Refresh() {
    if (onRefresh) onRefresh();
}
