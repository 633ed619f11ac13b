// The drawing surface over a QImage: what every picture of the table
// window draws into. An exact surface (the hit-test map) paints without
// smoothing, so every pixel holds exactly the colour drawn.
#pragma once
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <cstdint>
#include <functional>

#include "table/Surface.h"

class QPainter;

class QtSurface final : public Surface {
public:
    QtSurface(int width, int height, Color back = 0, bool exact = false);

    const QImage& Image() const { return img_; }
    bool Exact() const { return exact_; }
    // Called by Refresh: the window that shows this picture repaints later;
    // by RepaintNow: it repaints at once.
    std::function<void()> onRefresh, onRepaint;

    int Width() const override { return img_.width(); }
    int Height() const override { return img_.height(); }
    void Resize(int width, int height) override;
    void Clear(Color c) override;
    void StorePicture() override;
    void Cls() override;
    void SetPen(Color c, int width = 1, PenStyle style = PenStyle::Solid) override;
    void SetNoPen() override;
    void SetBrush(Color c) override;
    void SetNoBrush() override;
    void BeginPath() override;
    void MoveTo(double x, double y) override;
    void LineTo(double x, double y) override;
    void ArcTo(double left, double top, double right, double bottom, double x1, double y1, double x2,
               double y2) override;
    void BezierTo(double c1x, double c1y, double c2x, double c2y, double x, double y) override;
    void SetArcDirection(ArcDirection d) override { dir_ = d; }
    void CloseFigure() override;
    void EndPath() override { inPath_ = false; }
    void StrokePath() override;
    void FillPath() override;
    void StrokeAndFillPath() override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void Circle(double cx, double cy, double r, Color line, bool filled = false, Color fill = 0) override;
    void FillDisc(double cx, double cy, double r, Color c) override;
    void FillRect(int x, int y, int w, int h, Color c) override;
    Color GetPixel(int x, int y) const override;
    void SetPixel(int x, int y, Color c) override;
    void FloodFill(int x, int y, Color c) override;
    void Blit(int dx, int dy, int w, int h, const Surface& src, int sx, int sy, RasterOp op) override;
    void StretchBlit(int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy, int sw, int sh,
                     RasterOp op) override;
    void TextOut(double x, double y, const std::string& text, const FontSpec& font, Color c) override;
    TextExtent MeasureText(const std::string& text, const FontSpec& font) const override;
    void Refresh() override;
    void RepaintNow() override;
    bool Smoothing() const override { return !exact_ && smooth_; }
    void SetSmoothing(bool on) override { smooth_ = on; }

    // The Qt font for a FontSpec on this picture ("Arial" falls back to
    // Liberation Sans where Arial is not installed).
    QFont MakeFont(const FontSpec& spec) const;
    static QString FaceFor(const std::string& face);
    // How often a family was looked up in the font database (once each).
    static int64_t FontLookups();

private:
    void Begin(QPainter& p) const;
    void StrokeNow(const QPainterPath& path, bool fill, bool stroke);
    void CombineBlock(int dx, int dy, const QImage& block, RasterOp op);
    void AddArc(QPainterPath& path, double l, double t, double r, double b, double x1, double y1, double x2,
                double y2) const;

    QImage img_, stored_;
    bool exact_ = false;
    bool smooth_ = true;
    QPen pen_;
    QBrush brush_;
    QPainterPath path_;
    bool inPath_ = false;
    QPointF cur_;
    ArcDirection dir_ = ArcDirection::CounterClockwise;
};

QColor ToQColor(Color c);
Color FromQRgb(QRgb rgb);
