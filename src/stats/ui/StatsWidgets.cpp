/*
 * Builds and colours the labels of the statistics windows and draws the frames and grooves around
 * them. A label's colours live in its palette, where LabelFore can read them back, so one colour
 * can be changed without losing the other. The frames are not part of the widgets: FormSurface
 * calls onPaint from its paint event, and the helpers draw beside its children using their
 * geometry. The painter passed to them must therefore belong to the widgets' parent.
 */
#include "stats/ui/StatsWidgets.h"

#include <QPainter>
#include <cmath>

#include "platform/QtSurface.h"
#include "platform/Text.h"
#include "platform/WindowHelpers.h"

namespace {
// A single border is a black line whatever the text colour.
class BorderLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // The border is drawn after the text and follows the property at each repaint. drawRect
    // reaches one pixel beyond the given width and height, so without the adjustment the right and
    // bottom lines would fall outside the label.
    void paintEvent(QPaintEvent* e) override {
        QLabel::paintEvent(e);
        if (!property("singleBorder").toBool()) return;
        QPainter p(this);
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};
}  // namespace

// There are 15 twips to a pixel, rounded to the nearest: 2175 gives 145, and 1968 gives 131.
int Px(double twips) { return int(std::lround(twips / 15.0)); }

void SetLabelColors(QLabel* label, Color back, Color fore) {
    QPalette p = label->palette();
    p.setColor(QPalette::Window, ToQColor(back));
    p.setColor(QPalette::WindowText, ToQColor(fore));
    label->setPalette(p);
    // Without this a label leaves its background to the parent, and the Window colour would not
    // show.
    label->setAutoFillBackground(true);
}

void SetLabelBack(QLabel* label, Color back) { SetLabelColors(label, back, LabelFore(label)); }

void SetLabelFore(QLabel* label, Color fore) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, ToQColor(fore));
    label->setPalette(p);
}

Color LabelFore(const QLabel* label) {
    const QColor c = label->palette().color(QPalette::WindowText);
    return RGB(c.red(), c.green(), c.blue());
}

// Place and size are in twips, and the parent owns the label.
QLabel* MakeLabel(QWidget* parent, const QString& text, double left, double top, double width, double height,
                  Color back, Color fore, bool border, double points, bool bold) {
    auto* l = new BorderLabel(text, parent);
    l->setGeometry(Px(left), Px(top), Px(width), Px(height));
    l->setAlignment(Qt::AlignCenter);
    QFont f = ArialFont(points, bold);
    l->setFont(f);
    if (border) l->setProperty("singleBorder", true);
    SetLabelColors(l, back, fore);
    return l;
}

void SetFigure(QLabel* label, const Figure& figure) {
    label->setText(ToQt(figure.text));
    SetLabelFore(label, figure.color);
}

void FormSurface::paintEvent(QPaintEvent*) {
    QPainter p(this);
    DrawFormBorder(p, width(), height());
    // The callback comes after the form's border, so it can draw over it; child widgets are
    // painted later, on top of both.
    if (onPaint) onPaint(p);
}

void FrameAround(QPainter& p, const QWidget* w) {
    const QRect r = w->geometry();
    Draw3DFrameOnForm(p, false, 2, r.left(), r.width(), r.top(), r.height());
}

void FrameBlock(QPainter& p, const QWidget* topLeft, const QWidget* right, const QWidget* bottom) {
    const QRect a = topLeft->geometry();
    // QRect's right and bottom are the last pixels inside, so 1 is added to get the edge: a widget
    // at 100 and 50 wide has right 149 and its edge at 150.
    const int r = right->geometry().right() + 1, b = bottom->geometry().bottom() + 1;
    Draw3DFrameOnForm(p, false, 2, a.left(), r - a.left(), a.top(), b - a.top());
}

void DrawGroove(QPainter& p, const QWidget* at, int x1, int x2) {
    const QRect r = at->geometry();
    // The middle line of three: with top 16 and height 19, 9.5 rounds to 10, so y is 26 and the
    // lines lie at 25, 26 and 27, from dark grey to white.
    const int y = r.top() + int(std::lround(r.height() / 2.0));
    const QColor shades[3] = {QColor(128, 128, 128), QColor(192, 192, 192), Qt::white};
    for (int i = 0; i < 3; ++i) {
        p.setPen(shades[i]);
        p.drawLine(x1, y - 1 + i, x2, y - 1 + i);
    }
}
