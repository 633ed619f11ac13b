// The drawing surface every table picture offers: a persistent pixel image
// with the graphics calls the layout, checks, dice and hit-test drawings use
// (paths of lines, arcs and Béziers, pens and brushes, boxes and ellipses,
// pixels, raster-operation copies and turned text), plus the few picture
// properties the drawing code reads back (fore colour, font, text position).
//
// Coordinates are pixels of the picture, x to the right and y downwards.
// Colours are red + 256 * green + 65536 * blue; on a hit-test map a colour
// is an area code and is written exactly, without smoothing.
#pragma once
#include <string>

#include "core/Types.h"

// A font for one text.
struct FontSpec {
    std::string face = "Arial";
    double cellHeight = 0;  // character cell height in pixels (ascent + descent), used when > 0
    double pointSize = 0;   // otherwise the em size in points, 96 pixels to the inch
    int weight = 400;       // 100 thin, 300 light, 400 normal, 700 bold
    int escapement = 0;     // angle of the line of text, tenths of a degree counter-clockwise
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};

// How a copied pixel combines with the pixel under it.
enum class RasterOp {
    Copy,    // source
    And,     // source AND destination: a mask darkens, white keeps
    Or,      // source OR destination: paints over black
    Xor,     // source XOR destination: an image on black lands on a black hole
    Invert,  // NOT destination (the source is not read)
};

enum class PenStyle { Solid, Dot };
enum class ArcDirection { CounterClockwise, Clockwise };

struct TextExtent {
    double width = 0, height = 0;
};

// GetPixel's answer for a point outside the picture.
inline constexpr Color kNoPixel = 0xFFFFFFFFu;

class Surface {
public:
    virtual ~Surface() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // New size; the whole picture is erased to BackColor.
    virtual void Resize(int width, int height) = 0;

    // --- Whole picture -----------------------------------------------------
    // Fills every pixel with the colour.
    virtual void Clear(Color c) = 0;
    // Makes the present image the stored picture that Cls brings back.
    virtual void StorePicture() = 0;
    // Erases to BackColor, then brings back the stored picture if there is one.
    virtual void Cls() = 0;
    // Setting the background colour erases the whole picture to it.
    void SetBackColor(Color c) { BackColor = c; Clear(c); }

    // --- Pens and brushes (the selected objects of the next figures) ------
    virtual void SetPen(Color c, int width = 1, PenStyle style = PenStyle::Solid) = 0;
    virtual void SetNoPen() = 0;
    virtual void SetBrush(Color c) = 0;
    virtual void SetNoBrush() = 0;

    // --- Paths and lines ---------------------------------------------------
    // Outside BeginPath..EndPath, LineTo, ArcTo and BezierTo draw at once
    // with the pen; inside they add to the path. Each starts at the current
    // position and leaves it at its end.
    virtual void BeginPath() = 0;
    virtual void MoveTo(double x, double y) = 0;
    virtual void LineTo(double x, double y) = 0;
    // An arc of the ellipse inscribed in the box left..right, top..bottom,
    // from where the ray from the centre through (x1, y1) meets it to the ray
    // through (x2, y2), in the current arc direction; a straight line first
    // joins the current position to the arc's start. Equal rays: a whole turn.
    virtual void ArcTo(double left, double top, double right, double bottom, double x1, double y1, double x2,
                       double y2) = 0;
    // A cubic Bézier from the current position through two control points.
    virtual void BezierTo(double c1x, double c1y, double c2x, double c2y, double x, double y) = 0;
    virtual void SetArcDirection(ArcDirection d) = 0;
    virtual void CloseFigure() = 0;
    virtual void EndPath() = 0;
    virtual void StrokePath() = 0;         // outline with the pen; the path is used up
    virtual void FillPath() = 0;           // interior with the brush
    virtual void StrokeAndFillPath() = 0;  // both

    // --- Figures -----------------------------------------------------------
    // Box and ellipse with the pen's outline and the brush's interior. The
    // edge convention is the box's: the figure covers columns left..right-1
    // and rows top..bottom-1.
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    virtual void Ellipse(int left, int top, int right, int bottom) = 0;
    // A circle round a real centre with a real radius: outline one pixel
    // wide in `line`, and when `filled`, interior in `fill`.
    virtual void Circle(double cx, double cy, double r, Color line, bool filled = false, Color fill = 0) = 0;
    // Every pixel whose centre lies within r of (cx, cy), in one colour.
    virtual void FillDisc(double cx, double cy, double r, Color c) = 0;
    // The box x..x+w-1, y..y+h-1 in one colour, no outline.
    virtual void FillRect(int x, int y, int w, int h, Color c) = 0;

    // --- Pixels --------------------------------------------------------------
    virtual Color GetPixel(int x, int y) const = 0;  // kNoPixel outside
    virtual void SetPixel(int x, int y, Color c) = 0;
    // Fills the 4-connected region of pixels of the seed's colour.
    virtual void FloodFill(int x, int y, Color c);

    // --- Copies --------------------------------------------------------------
    // Copies the w x h block of `src` at (sx, sy) onto (dx, dy).
    virtual void Blit(int dx, int dy, int w, int h, const Surface& src, int sx, int sy, RasterOp op) = 0;
    // Copies src's block sw x sh at (sx, sy) scaled onto dw x dh at (dx, dy).
    virtual void StretchBlit(int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy, int sw, int sh,
                             RasterOp op) = 0;

    // --- Text ----------------------------------------------------------------
    // Draws only the glyphs (transparent). (x, y) is the top-left corner of
    // the first character cell; line and glyphs turn by the font's
    // escapement about that point. The text is Windows-1252.
    virtual void TextOut(double x, double y, const std::string& text, const FontSpec& font, Color c) = 0;
    // Advance width and cell height of an unturned line, in pixels.
    virtual TextExtent MeasureText(const std::string& text, const FontSpec& font) const = 0;

    // Shows the persistent image in its window (nothing for hidden pictures).
    virtual void Refresh() {}
    // Shows it at once, before the caller goes on (an animation frame that
    // is followed by a wait): Refresh where the window can do no better.
    virtual void RepaintNow() { Refresh(); }

    // Lines and fills smoothed at their edges (the default) or not, so that
    // every pixel holds exactly one colour drawn; masks are drawn unsmoothed.
    virtual bool Smoothing() const { return false; }
    virtual void SetSmoothing(bool on) {}

    // --- Shorthands over the calls above (the pen and brush they leave set
    // are the colours they name) -------------------------------------------
    // Filled box with both corners included.
    void FillBox(int x1, int y1, int x2, int y2, Color c);
    // Outline of a box with both corners included, one pixel wide.
    void FrameBox(int x1, int y1, int x2, int y2, Color c);
    // A one-pixel line.
    void Line(double x1, double y1, double x2, double y2, Color c);
    // Ellipse in the box (right and bottom excluded), outline and interior.
    void FillEllipse(double left, double top, double right, double bottom, Color pen, Color brush);
    // Closed figure through the points, outlined one pixel wide and filled in c.
    struct PointF { double x, y; };
    void FillFigure(const PointF* points, int count, Color c);
    // NOT of every pixel of the block.
    void Invert(int x, int y, int w, int h) { Blit(x, y, w, h, *this, x, y, RasterOp::Invert); }
    // The picture font in one call, and printing in it at a given point.
    void SetFont(const std::string& face, double points, bool bold, bool italic);
    void PrintText(double x, double y, const std::string& text, Color c) { TextOut(x, y, text, PictureFont(), c); }

    // --- Picture properties ------------------------------------------------
    Color BackColor = 0;
    Color ForeColor = 0;
    std::string FontName = "Arial";
    double FontSize = 8.25;  // points
    bool FontBold = false;
    bool FontItalic = false;
    double CurrentX = 0, CurrentY = 0;

    // The picture's own font as a FontSpec.
    FontSpec PictureFont() const;
    // Prints at (CurrentX, CurrentY) in the picture font and ForeColor,
    // without a background; CurrentX moves past the text.
    void Print(const std::string& text);
    double TextWidth(const std::string& text) const { return MeasureText(text, PictureFont()).width; }
    double TextHeight(const std::string& text) const { return MeasureText(text, PictureFont()).height; }
};

// A picture of no size that draws nothing: what the engine draws on when no
// window is there.
class NullSurface final : public Surface {
public:
    int Width() const override { return 0; }
    int Height() const override { return 0; }
    void Resize(int, int) override {}
    void Clear(Color) override {}
    void StorePicture() override {}
    void Cls() override {}
    void SetPen(Color, int, PenStyle) override {}
    void SetNoPen() override {}
    void SetBrush(Color) override {}
    void SetNoBrush() override {}
    void BeginPath() override {}
    void MoveTo(double, double) override {}
    void LineTo(double, double) override {}
    void ArcTo(double, double, double, double, double, double, double, double) override {}
    void BezierTo(double, double, double, double, double, double) override {}
    void SetArcDirection(ArcDirection) override {}
    void CloseFigure() override {}
    void EndPath() override {}
    void StrokePath() override {}
    void FillPath() override {}
    void StrokeAndFillPath() override {}
    void Rectangle(int, int, int, int) override {}
    void Ellipse(int, int, int, int) override {}
    void Circle(double, double, double, Color, bool, Color) override {}
    void FillDisc(double, double, double, Color) override {}
    void FillRect(int, int, int, int, Color) override {}
    Color GetPixel(int, int) const override { return kNoPixel; }
    void SetPixel(int, int, Color) override {}
    void FloodFill(int, int, Color) override {}
    void Blit(int, int, int, int, const Surface&, int, int, RasterOp) override {}
    void StretchBlit(int, int, int, int, const Surface&, int, int, int, int, RasterOp) override {}
    void TextOut(double, double, const std::string&, const FontSpec&, Color) override {}
    TextExtent MeasureText(const std::string&, const FontSpec&) const override { return {}; }
};

// Combines one source pixel with one destination pixel.
Color CombinePixel(Color src, Color dst, RasterOp op);

// Draws on a surface without smoothing while it lives.
class UnsmoothedDrawing {
public:
    explicit UnsmoothedDrawing(Surface& s) : s_(s), was_(s.Smoothing()) { s_.SetSmoothing(false); }
    ~UnsmoothedDrawing() { s_.SetSmoothing(was_); }
    UnsmoothedDrawing(const UnsmoothedDrawing&) = delete;
    UnsmoothedDrawing& operator=(const UnsmoothedDrawing&) = delete;

private:
    Surface& s_;
    bool was_;
};
