#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/WindowHelpers.h"

namespace {

const TwipsRect kWork{0, 0, 19200, 14400};  // 1280 x 960 pixels at 15 twips per pixel

TEST(FitFormRect, RememberedPlaceStaysReachable) {
    const TwipsRect cur{0, 0, 6000, 4000};
    struct { TwipsRect asked; TwipsRect want; } cases[] = {
        {{30000, 100, 6000, 4000}, {18800, 100, 6000, 4000}},    // off to the right: 400 twips stay
        {{-9000, 100, 6000, 4000}, {-5600, 100, 6000, 4000}},    // off to the left: its right 400 twips stay
        {{100, -500, 6000, 4000}, {100, 0, 6000, 4000}},         // above the top
        {{100, 20000, 6000, 4000}, {100, 14400 - 450, 6000, 4000}},  // title bar stays on the screen
        {{500, 500, 0, 0}, {0, 0, 6000, 4000}},                  // never opened: designed size at 0, 0
    };
    for (const auto& c : cases) {
        TwipsRect r = c.asked;
        ASSERT_TRUE(FitFormRect(0, kWork, 450, cur, {}, r));
        EXPECT_EQ(r.left, c.want.left);
        EXPECT_EQ(r.top, c.want.top);
        EXPECT_EQ(r.width, c.want.width);
        EXPECT_EQ(r.height, c.want.height);
    }
}

TEST(FitFormRect, CentredOverTheOwnerInsideTheWorkArea) {
    const TwipsRect work{1500, 600, 17700, 13800};  // task bars at the left and the top
    TwipsRect r{0, 0, 3000, 2000};
    FitFormRect(2, work, 450, r, {0, 0, 6000, 4000}, r);
    EXPECT_EQ(r.left, 1500);  // would be 1500 anyway
    EXPECT_EQ(r.top, 1000);
    r = {0, 0, 3000, 2000};
    FitFormRect(2, work, 450, r, {-2000, -2000, 3000, 2000}, r);
    EXPECT_EQ(r.left, 1500);
    EXPECT_EQ(r.top, 600);
    r = {0, 0, 30000, 20000};  // larger than the work area: top-left stays on the screen
    FitFormRect(2, work, 450, r, {0, 0, 19200, 14400}, r);
    EXPECT_EQ(r.left, 1500);
    EXPECT_EQ(r.top, 600);
    r = {0, 0, 3000, 2000};
    FitFormRect(1, kWork, 450, r, {}, r);
    EXPECT_EQ(r.left, 8100);
    EXPECT_EQ(r.top, 6200);
    FitFormRect(3, work, 450, r, {}, r);
    EXPECT_EQ(r.left, 1500);
    EXPECT_EQ(r.width, 17700);
    EXPECT_FALSE(FitFormRect(4, work, 450, r, {}, r));
}

TEST(Draw3DFrame, SunkenTwoLineFrame) {
    QImage img(130, 50, QImage::Format_RGB32);
    img.fill(Qt::black);
    {
        QPainter p(&img);
        Draw3DFrame(p, false, 2, 10, 100, 10, 20);
    }
    const QRgb white = qRgb(255, 255, 255), grey = qRgb(128, 128, 128), black = qRgb(0, 0, 0);
    // Outer ring: x 8..111, y 8..31; sunken: white bottom and right, grey top and left.
    EXPECT_EQ(img.pixel(50, 31), white);
    EXPECT_EQ(img.pixel(111, 20), white);
    EXPECT_EQ(img.pixel(50, 8), grey);
    EXPECT_EQ(img.pixel(8, 20), grey);
    EXPECT_EQ(img.pixel(50, 7), black);
    EXPECT_EQ(img.pixel(112, 20), black);
    EXPECT_EQ(img.pixel(50, 32), black);
    // Inner ring and the untouched inside.
    EXPECT_EQ(img.pixel(50, 30), white);
    EXPECT_EQ(img.pixel(9, 20), grey);
    EXPECT_EQ(img.pixel(50, 20), black);
    {
        QPainter p(&img);
        Draw3DFrame(p, true, 0, 10, 100, 40, 5);  // no rings: nothing drawn
    }
    EXPECT_EQ(img.pixel(50, 45), black);
}

TEST(DrawFormBorder, RaisedOnePixelBorder) {
    QImage img(20, 10, QImage::Format_RGB32);
    img.fill(Qt::black);
    {
        QPainter p(&img);
        DrawFormBorder(p, 20, 10);
    }
    EXPECT_EQ(img.pixel(0, 5), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(10, 0), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(19, 5), qRgb(128, 128, 128));
    EXPECT_EQ(img.pixel(10, 9), qRgb(128, 128, 128));
}

TEST(FitFontSize, OneBelowTheLargestThatFits) {
    QFont f("Arial");
    EXPECT_EQ(FitFontSize("ab", 500, f), 11);
    EXPECT_EQ(FitFontSize(QString(400, 'W'), 10, f), 6);
    f.setPointSize(9);
    const int w9 = QFontMetrics(f).horizontalAdvance("default probability file.prb");
    const int got = FitFontSize("default probability file.prb", w9, QFont("Arial"));
    EXPECT_GE(got, 7);
    EXPECT_LE(got, 8);
}

}  // namespace
