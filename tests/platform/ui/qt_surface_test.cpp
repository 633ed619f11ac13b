#include <gtest/gtest.h>

#include <QFontDatabase>

#include "platform/QtSurface.h"

namespace {
// Columns of row y that hold colour c.
// Whether any pixel within one of (x, y) holds colour c.
bool NearPixel(const Surface& s, int x, int y, Color c) {
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i)
            if (s.GetPixel(x + i, y + j) == c) return true;
    return false;
}
std::vector<int> ColumnsOf(const Surface& s, int y, Color c) {
    std::vector<int> out;
    for (int x = 0; x < s.Width(); ++x)
        if (s.GetPixel(x, y) == c) out.push_back(x);
    return out;
}
}  // namespace

TEST(QtSurface, ExactPicturesKeepAreaCodesAndTheBoxEdgeConvention) {
    QtSurface s(12, 12, 0, true);
    s.SetPen(996, 1);
    s.SetBrush(43);
    s.Rectangle(2, 2, 8, 8);  // covers columns and rows 2..7
    EXPECT_EQ(ColumnsOf(s, 2, 996), (std::vector<int>{2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(s.GetPixel(4, 4), 43u);
    EXPECT_EQ(s.GetPixel(8, 4), 0u);
    EXPECT_EQ(s.GetPixel(4, 8), 0u);
}

TEST(QtSurface, FilledPathAndStrokeInExactColours) {
    QtSurface s(20, 20, 0, true);
    s.SetPen(999, 1);
    s.SetBrush(0x123456);
    s.BeginPath();
    s.MoveTo(2, 2);
    s.LineTo(15, 2);
    s.LineTo(15, 15);
    s.LineTo(2, 15);
    s.CloseFigure();
    s.EndPath();
    s.StrokeAndFillPath();
    EXPECT_EQ(s.GetPixel(8, 8), 0x123456u);
    EXPECT_EQ(s.GetPixel(8, 2), 999u);
    EXPECT_EQ(s.GetPixel(2, 8), 999u);
    EXPECT_EQ(s.GetPixel(17, 8), 0u);
}

TEST(QtSurface, ArcRunsBetweenTheRaysInTheChosenDirection) {
    // Circle of radius 10 round (20, 20): box 10..31. From the ray to the
    // right to the ray downwards: clockwise on the screen takes the lower
    // right quarter, counter-clockwise the other three quarters.
    struct Case { ArcDirection dir; bool lowerRight, upperLeft; };
    for (const Case c : {Case{ArcDirection::Clockwise, true, false}, Case{ArcDirection::CounterClockwise, false, true}}) {
        QtSurface s(41, 41, 0, true);
        s.SetPen(0xFFFFFF, 1);
        s.SetArcDirection(c.dir);
        s.MoveTo(30, 20);
        s.ArcTo(10, 10, 31, 31, 40, 20, 20, 40);
        EXPECT_EQ(NearPixel(s, 27, 27, 0xFFFFFF), c.lowerRight) << int(c.dir);
        EXPECT_EQ(NearPixel(s, 13, 13, 0xFFFFFF), c.upperLeft) << int(c.dir);
    }
}

TEST(QtSurface, RasterCopiesCombineEveryPixel) {
    QtSurface src(2, 1, 0), dst(2, 1, 0x00FF00);
    src.SetPixel(0, 0, 0xFFFFFF);
    dst.Blit(0, 0, 2, 1, src, 0, 0, RasterOp::And);
    EXPECT_EQ(dst.GetPixel(0, 0), 0x00FF00u);
    EXPECT_EQ(dst.GetPixel(1, 0), 0u);
    dst.Blit(0, 0, 2, 1, src, 0, 0, RasterOp::Xor);
    EXPECT_EQ(dst.GetPixel(0, 0), 0xFF00FFu);
    dst.Blit(0, 0, 2, 1, src, 0, 0, RasterOp::Invert);
    EXPECT_EQ(dst.GetPixel(0, 0), 0x00FF00u);
    dst.StretchBlit(0, 0, 2, 1, src, 0, 0, 1, 1, RasterOp::Copy);
    EXPECT_EQ(dst.GetPixel(1, 0), 0xFFFFFFu);
}

// A block that lies within its picture is combined straight from the
// picture's rows; one that reaches past it goes through a copy whose outside
// reads black. Where the extra column lands outside the target, both give
// the same picture, under every raster operation and with clipping.
TEST(QtSurface, ABlockWithinItsPictureCombinesAsOneReachingPastIt) {
    QtSurface src(5, 4, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) src.SetPixel(x, y, RGB(40 * x + 7, 60 * y + 3, 25 * (x + y)));
    for (RasterOp op : {RasterOp::Copy, RasterOp::And, RasterOp::Or, RasterOp::Xor, RasterOp::Invert}) {
        QtSurface within(5, 4, 0), past(5, 4, 0);
        for (QtSurface* s : {&within, &past})
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 5; ++x) s->SetPixel(x, y, RGB(200 - 30 * y, 50 * x, 90));
        within.Blit(1, -1, 4, 4, src, 1, 0, op);
        past.Blit(1, -1, 5, 4, src, 1, 0, op);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5; ++x) EXPECT_EQ(within.GetPixel(x, y), past.GetPixel(x, y)) << int(op) << " " << x << "," << y;
    }
}

// A picture made again at its own size is cleared to its back colour with
// its stored picture drawn in, as a fresh one is.
TEST(QtSurface, ResizingToTheSameSizeGivesAFreshPicture) {
    QtSurface s(4, 3, 0x102030);
    s.SetPixel(1, 1, 0xFFFFFF);
    s.Resize(4, 3);
    EXPECT_EQ(s.GetPixel(1, 1), 0x102030u);
    s.SetPixel(2, 2, 0x00FF00);
    s.StorePicture();
    s.SetPixel(0, 0, 0xFFFFFF);
    s.Resize(4, 3);
    EXPECT_EQ(s.GetPixel(2, 2), 0x00FF00u);
    EXPECT_EQ(s.GetPixel(0, 0), 0x102030u);
    s.Resize(6, 3);
    EXPECT_EQ(s.Width(), 6);
    EXPECT_EQ(s.GetPixel(2, 2), 0x00FF00u);
}

TEST(QtSurface, TextHeightIsTheCellHeight) {
    QtSurface s(200, 100, 0);
    for (double h : {12.0, 26.0, 48.0}) {
        FontSpec f;
        f.cellHeight = h;
        EXPECT_NEAR(s.MeasureText("PASS LINE", f).height, h, 1.0) << h;
    }
}

TEST(QtSurface, TurnedTextRisesFromItsReferencePoint) {
    // Escapement 900: the line runs upwards from (50, 90), glyphs to the
    // right of x 50 within one cell; nothing below the point.
    QtSurface s(100, 100, 0);
    FontSpec f;
    f.cellHeight = 20;
    f.escapement = 900;
    s.TextOut(50, 90, "LINE", f, 0xFFFFFF);
    int lit = 0, below = 0, leftOf = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            if (s.GetPixel(x, y) == 0) continue;
            ++lit;
            if (y > 91) ++below;
            if (x < 49) ++leftOf;
        }
    EXPECT_GT(lit, 0);
    EXPECT_EQ(below, 0);
    EXPECT_EQ(leftOf, 0);
}

TEST(QtSurface, ArialFallsBackToLiberationSans) {
    if (QFontDatabase::hasFamily("Arial")) GTEST_SKIP() << "Arial is installed";
    EXPECT_EQ(QtSurface::FaceFor("Arial"), QString("Liberation Sans"));
    EXPECT_EQ(QtSurface::FaceFor("arial"), QString("Liberation Sans"));
}

TEST(QtSurface, BoxShorthandsIncludeBothCorners) {
    QtSurface s(10, 10, 0, true);
    s.FillBox(2, 2, 4, 4, 5);
    s.FrameBox(6, 1, 8, 3, 7);
    EXPECT_EQ(ColumnsOf(s, 4, 5), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(ColumnsOf(s, 1, 7), (std::vector<int>{6, 7, 8}));
    EXPECT_EQ(s.GetPixel(7, 2), 0u);
    EXPECT_EQ(s.GetPixel(8, 3), 7u);
}
