#include <gtest/gtest.h>

#include "table/Pictures.h"
#include "table/RecordingSurface.h"

TEST(Surface, CombinePixelFollowsTheRasterOperation) {
    struct Case { RasterOp op; Color src, dst, want; };
    const Case cases[] = {
        {RasterOp::Copy, 0x123456, 0xABCDEF, 0x123456},
        {RasterOp::And, 0x00FF00, 0x123456, 0x003400},  // a mask keeps what is under white
        {RasterOp::Or, 0x000080, 0x120000, 0x120080},
        {RasterOp::Xor, 0xFFFFFF, 0x0F0F0F, 0xF0F0F0},
        {RasterOp::Invert, 0x000000, 0x0000FF, 0xFFFF00},
    };
    for (const auto& c : cases) EXPECT_EQ(CombinePixel(c.src, c.dst, c.op), c.want) << int(c.op);
}

TEST(Surface, MaskThenImagePastesOnlyTheShape) {
    // A 3x1 strip: the mask black on the shape (middle pixel), the image the
    // shape's colour on black.
    RecordingSurface strip(6, 1), dst(3, 1);
    strip.SetPixel(0, 0, 0xFFFFFF); strip.SetPixel(1, 0, 0); strip.SetPixel(2, 0, 0xFFFFFF);
    strip.SetPixel(3, 0, 0); strip.SetPixel(4, 0, 0x0000FF); strip.SetPixel(5, 0, 0);
    dst.Clear(0x00FF00);
    dst.Blit(0, 0, 3, 1, strip, 0, 0, RasterOp::And);
    dst.Blit(0, 0, 3, 1, strip, 3, 0, RasterOp::Xor);
    EXPECT_EQ(dst.GetPixel(0, 0), 0x00FF00u);
    EXPECT_EQ(dst.GetPixel(1, 0), 0x0000FFu);
    EXPECT_EQ(dst.GetPixel(2, 0), 0x00FF00u);
}

TEST(Surface, FloodFillStaysInsideItsFence) {
    // A 7x5 picture with a box of 996 round a 3x1 hole; the fill from inside
    // the hole leaves the outside black.
    RecordingSurface s(7, 5);
    s.Clear(0);
    for (int x = 1; x <= 5; ++x) { s.SetPixel(x, 1, 996); s.SetPixel(x, 3, 996); }
    s.SetPixel(1, 2, 996); s.SetPixel(5, 2, 996);
    s.FloodFill(3, 2, 43);
    for (int x = 2; x <= 4; ++x) EXPECT_EQ(s.GetPixel(x, 2), 43u) << x;
    EXPECT_EQ(s.GetPixel(0, 0), 0u);
    EXPECT_EQ(s.GetPixel(6, 2), 0u);
    s.FloodFill(0, 0, 7);  // the outside is one region round the box
    EXPECT_EQ(s.GetPixel(6, 4), 7u);
    EXPECT_EQ(s.GetPixel(3, 2), 43u);
}

TEST(Surface, ClsBringsBackTheStoredPicture) {
    RecordingSurface s(2, 1);
    s.SetBackColor(0xFFFFFF);
    s.SetPixel(0, 0, 5);
    s.Cls();
    EXPECT_EQ(s.GetPixel(0, 0), 0xFFFFFFu);
    s.SetPixel(1, 0, 9);
    s.StorePicture();
    s.Clear(0);
    s.Cls();
    EXPECT_EQ(s.GetPixel(1, 0), 9u);
    EXPECT_EQ(s.GetPixel(5, 0), kNoPixel);
}

TEST(Surface, PrintWritesAtTheTextPositionInThePictureFont) {
    RecordingSurface s;
    s.ForeColor = 0x0000FF;
    s.FontName = "Arial";
    s.FontSize = 12;
    s.CurrentX = 10;
    s.CurrentY = 20;
    s.Print("10");
    const auto texts = s.Ops("TextOut");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].v, (std::vector<double>{10, 20}));
    EXPECT_EQ(texts[0].color, 0x0000FFu);
    EXPECT_DOUBLE_EQ(texts[0].font.pointSize, 12);
    EXPECT_DOUBLE_EQ(s.CurrentX, 10 + s.TextWidth("10"));
}

TEST(Surface, WithoutAWindowEveryPictureDrawsNothing) {
    SetPicturePort(nullptr);
    Surface& s = Picture(Pic::Table);
    s.SetPixel(0, 0, 1);
    EXPECT_EQ(s.Width(), 0);
    EXPECT_EQ(s.GetPixel(0, 0), kNoPixel);
}
