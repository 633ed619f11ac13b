// A surface that writes down what is drawn on it, call by call, for tests of
// the drawing routines without a window. Pixel calls (Clear, SetPixel,
// FillRect, FillDisc, copies, flood fills) also act on a plain pixel buffer,
// so masks and raster operations can be checked; shapes and texts are only
// recorded. Texts are measured by a fixed rule: the cell height (or 1.15
// em for a point size) and half of it per character.
#pragma once
#include <string>
#include <vector>

#include "table/Surface.h"

struct DrawOp {
    std::string op;          // the call's name: "LineTo", "ArcTo", "TextOut", "Pen"...
    std::vector<double> v;   // its numbers in the order of the call's arguments
    std::string text;        // TextOut: the text
    FontSpec font;           // TextOut: the font
    Color color = 0;         // the colour the call names or draws in
};

class RecordingSurface final : public Surface {
public:
    RecordingSurface(int width = 1248, int height = 560);

    std::vector<DrawOp> ops;
    // The calls of one name, in order.
    std::vector<DrawOp> Ops(const std::string& name) const;
    // Every TextOut's text, in drawing order.
    std::vector<std::string> Texts() const;
    // One line per call: its name and numbers ("LineTo 10 20").
    std::vector<std::string> Lines() const;
    void ClearOps() { ops.clear(); }
    int refreshes = 0;

    int Width() const override { return w_; }
    int Height() const override { return h_; }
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
    void SetArcDirection(ArcDirection d) override;
    void CloseFigure() override;
    void EndPath() override;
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
    void Blit(int dx, int dy, int w, int h, const Surface& src, int sx, int sy, RasterOp op) override;
    void StretchBlit(int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy, int sw, int sh,
                     RasterOp op) override;
    void TextOut(double x, double y, const std::string& text, const FontSpec& font, Color c) override;
    TextExtent MeasureText(const std::string& text, const FontSpec& font) const override;
    void Refresh() override { ++refreshes; }

private:
    void Record(const char* name, std::vector<double> v, Color c = 0);
    int w_ = 0, h_ = 0;
    std::vector<Color> pixels_, stored_;
};
