#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/WindowHelpers.h"

namespace {

const TwipsRect kWork{0, 0, 19200, 14400};  // 1280 x 960 pixels at 15 twips per pixel
const FrameExtra kFrame{120, 480, 420};     // 8 pixels wide, 32 high, 28 of them above
const TwipsRect kCascade{1200, 900, 0, 0};

TEST(FitFormRect, RememberedPlaceStaysReachable) {
    const TwipsRect cur{0, 0, 6000, 4000};
    struct { TwipsRect asked; TwipsRect want; bool cascaded; } cases[] = {
        {{30000, 100, 6000, 4000}, {18800, 100, 6000, 4000}, false},          // off to the right: 400 twips stay
        {{-9000, 100, 6000, 4000}, {-5720, 100, 6000, 4000}, false},          // off to the left: its right 400 twips stay
        {{100, -500, 6000, 4000}, {100, 0, 6000, 4000}, false},               // above the top
        {{100, 20000, 6000, 4000}, {100, 14400 - 420, 6000, 4000}, false},    // title bar stays on the screen
        {{500, 500, 0, 0}, {1200, 900, 6000, 4000}, true},                    // never opened: own size, cascaded
        {{0, 0, 7000, 5000}, {1200, 900, 7000, 5000}, true},                  // never placed: its size kept
        {{500, 500, 900, 5000}, {1200, 900, 6000, 4000}, true},               // too narrow to be a place
        {{0, 15, 19200, 14400}, {0, 15, 19200 - 120, 14400 - 480}, false},    // as large as the screen: framed on it
    };
    for (const auto& c : cases) {
        TwipsRect r = c.asked;
        bool cascaded = false;
        ASSERT_TRUE(FitFormRect(0, kWork, kFrame, cur, {}, kCascade, r, &cascaded));
        EXPECT_EQ(r.left, c.want.left);
        EXPECT_EQ(r.top, c.want.top);
        EXPECT_EQ(r.width, c.want.width);
        EXPECT_EQ(r.height, c.want.height);
        EXPECT_EQ(cascaded, c.cascaded);
    }
}

TEST(FitFormRect, ACascadedWindowStaysWhollyOnTheScreen) {
    const TwipsRect work{1500, 600, 17700, 13800};
    TwipsRect r{0, 0, 0, 0};
    FitFormRect(0, work, kFrame, {0, 0, 12000, 11000}, {}, {9000, 4000, 0, 0}, r);
    EXPECT_EQ(r.left, 1500 + 17700 - 12000 - 120);  // the outer right edge at the work area's
    EXPECT_EQ(r.top, 600 + 13800 - 11000 - 480);
    r = {0, 0, 0, 0};  // larger than the work area: its top-left corner on the screen
    FitFormRect(0, work, kFrame, {0, 0, 30000, 20000}, {}, {9000, 4000, 0, 0}, r);
    EXPECT_EQ(r.left, 1500);
    EXPECT_EQ(r.top, 600);
}

TEST(FitFormRect, CentredOverTheOwnerInsideTheWorkArea) {
    const TwipsRect work{1500, 600, 17700, 13800};  // task bars at the left and the top
    TwipsRect r{0, 0, 3000, 2000};
    FitFormRect(2, work, {}, r, {0, 0, 6000, 4000}, kCascade, r);
    EXPECT_EQ(r.left, 1500);  // would be 1500 anyway
    EXPECT_EQ(r.top, 1000);
    r = {0, 0, 3000, 2000};
    FitFormRect(2, work, {}, r, {-2000, -2000, 3000, 2000}, kCascade, r);
    EXPECT_EQ(r.left, 1500);
    EXPECT_EQ(r.top, 600);
    r = {0, 0, 30000, 20000};  // larger than the work area: top-left stays on the screen
    FitFormRect(2, work, {}, r, {0, 0, 19200, 14400}, kCascade, r);
    EXPECT_EQ(r.left, 1500);
    EXPECT_EQ(r.top, 600);
    r = {0, 0, 3000, 2000};
    FitFormRect(2, kWork, kFrame, r, {0, 0, 6000, 4000}, kCascade, r);  // the outer size is centred
    EXPECT_EQ(r.left, (6000 - 3120) / 2);
    EXPECT_EQ(r.top, (4000 - 2480) / 2);
    r = {0, 0, 3000, 2000};
    FitFormRect(1, kWork, {}, r, {}, kCascade, r);
    EXPECT_EQ(r.left, 8100);
    EXPECT_EQ(r.top, 6200);
    FitFormRect(3, work, kFrame, r, {}, kCascade, r);  // the frame fills the work area, not the inside
    EXPECT_EQ(r.left, 1500);
    EXPECT_EQ(r.top, 600);
    EXPECT_EQ(r.width, 17700 - 120);
    EXPECT_EQ(r.height, 13800 - 480);
    EXPECT_FALSE(FitFormRect(4, work, {}, r, {}, kCascade, r));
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
