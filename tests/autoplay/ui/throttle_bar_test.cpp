/*
 * Sends real mouse, key and wheel events to a shown throttle bar and checks the throttle value and
 * the thumb's position after each. Part asks the widget's style where an arrow or the thumb lies,
 * so clicks land correctly in whatever style is running. Each action starts from throttle 6, and
 * the thumb's x is read before and after it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>
#include <functional>

#include "autoplay/ui/RunDisplayHub.h"

namespace {

// A throttle bar 12 ("slow") at the left, 0 ("fast") at the right.
struct ThrottleBarTest : testing::Test {
    QScrollBar bar{Qt::Horizontal};
    void SetUp() override {
        SetUpThrottleBar(&bar);
        bar.resize(200, 17);
        bar.show();
        // A failed assertion here ends SetUp and gtest skips the test body, so no events go to a
        // bar that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
        ShowThrottle(&bar, 6);
    }
    // Fills the style option by hand from the bar's present state, because QScrollBar's own
    // initStyleOption is protected. The rectangle is valid only until the bar moves, so ask again
    // after each action.
    QRect Part(QStyle::SubControl sc) {
        QStyleOptionSlider opt;
        opt.initFrom(&bar);
        opt.orientation = bar.orientation();
        opt.minimum = bar.minimum();
        opt.maximum = bar.maximum();
        opt.sliderPosition = bar.sliderPosition();
        opt.sliderValue = bar.value();
        opt.singleStep = bar.singleStep();
        opt.pageStep = bar.pageStep();
        opt.upsideDown = bar.invertedAppearance();
        opt.subControls = QStyle::SC_All;
        return bar.style()->subControlRect(QStyle::CC_ScrollBar, &opt, sc, &bar);
    }
    int ThumbX() { return Part(QStyle::SC_ScrollBarSlider).center().x(); }
    void Wheel(int delta) {
        const QPointF at(100, 8);
        QWheelEvent e(at, bar.mapToGlobal(at), {}, {0, delta}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&bar, &e);
    }
};

// Every way of moving the bar towards "fast" lowers the throttle and moves
// the thumb to the right; towards "slow" the opposite.
TEST_F(ThrottleBarTest, EveryMeansMovesAsLabelled) {
    struct Means {
        const char* name;
        std::function<void(ThrottleBarTest&, bool towardsFast)> act;
    } means[] = {
        {"arrow", [](ThrottleBarTest& t, bool fast) {
             const QRect r = t.Part(fast ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine);
             QTest::mouseClick(&t.bar, Qt::LeftButton, {}, r.center());
         }},
        {"track", [](ThrottleBarTest& t, bool fast) {
             const QRect thumb = t.Part(QStyle::SC_ScrollBarSlider);
             // Four pixels past the thumb's edge is on the groove, so the press pages the bar
             // instead of grabbing the thumb.
             QTest::mouseClick(&t.bar, Qt::LeftButton, {}, QPoint(fast ? thumb.right() + 4 : thumb.left() - 4, 8));
         }},
        {"key", [](ThrottleBarTest& t, bool fast) { QTest::keyClick(&t.bar, fast ? Qt::Key_Right : Qt::Key_Left); }},
        {"wheel", [](ThrottleBarTest& t, bool fast) { t.Wheel(fast ? -120 : 120); }},
        {"drag", [](ThrottleBarTest& t, bool fast) {
             const QPoint from = t.Part(QStyle::SC_ScrollBarSlider).center();
             QTest::mousePress(&t.bar, Qt::LeftButton, {}, from);
             // The move must carry the left button as held, or the bar would not treat it as a
             // drag.
             QMouseEvent move(QEvent::MouseMove, from + QPoint(fast ? 30 : -30, 0),
                              t.bar.mapToGlobal(from + QPoint(fast ? 30 : -30, 0)), Qt::LeftButton, Qt::LeftButton, {});
             QApplication::sendEvent(&t.bar, &move);
             QTest::mouseRelease(&t.bar, Qt::LeftButton, {}, from + QPoint(fast ? 30 : -30, 0));
         }},
    };
    for (const auto& m : means) {
        for (bool fast : {true, false}) {
            SCOPED_TRACE(testing::Message() << m.name << (fast ? " towards fast" : " towards slow"));
            // Starting from the middle leaves room both ways; at 0 or 12 one direction could not
            // change anything.
            ShowThrottle(&bar, 6);
            const int x = ThumbX();
            m.act(*this, fast);
            if (fast) {
                EXPECT_LT(ThrottleOf(&bar), 6);
                EXPECT_GT(ThumbX(), x);
            } else {
                EXPECT_GT(ThrottleOf(&bar), 6);
                EXPECT_LT(ThumbX(), x);
            }
        }
    }
    ShowThrottle(&bar, 12);
    EXPECT_EQ(bar.value(), bar.minimum());  // 12 at the left end
}

}  // namespace
