#include "platform/WindowHelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QGuiApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QMargins>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QVariant>
#include <QWheelEvent>
#include <QScrollBar>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "core/Colors.h"
#include "state/Globals.h"
#include "core/Numeric.h"
#include "core/TextHelpers.h"
#include "platform/Text.h"

bool FitFormRect(int mode, const TwipsRect& work, const FrameExtra& frame, const TwipsRect& current,
                 const TwipsRect& owner, const TwipsRect& cascade, TwipsRect& r, bool* cascaded) {
    if (mode < 0 || mode > 3) return false;
    const bool sizeUsable = r.width >= 960 && r.height > 0;
    if (!sizeUsable) {
        r.width = std::max(current.width, 960.0);
        r.height = std::max(current.height, 1.0);
    }
    const bool placed = sizeUsable && !(r.left == 0 && r.top == 0);
    if (cascaded) *cascaded = false;
    // No remembered size larger than the work area: the frame fits on it.
    if (mode == 0) {
        r.width = std::min(r.width, std::max(work.width - frame.width, 960.0));
        r.height = std::min(r.height, std::max(work.height - frame.height, 1.0));
    }
    const double W = r.width + frame.width, H = r.height + frame.height;
    const double right = work.left + work.width, bottom = work.top + work.height;
    switch (mode) {
    case 0:
        if (!placed) {
            // Never placed: the next cascade spot, the whole window on the screen
            // where it fits and its top-left corner on it where it does not.
            r.left = std::max(std::min(cascade.left, right - W), work.left);
            r.top = std::max(std::min(cascade.top, bottom - H), work.top);
            if (cascaded) *cascaded = true;
            break;
        }
        if (r.top < work.top) r.top = work.top;
        if (r.top > bottom - frame.top) r.top = bottom - frame.top;  // the title bar stays on the screen
        if (r.left + W - 400 < work.left) r.left = work.left - W + 400;
        if (r.left > right - 400) r.left = right - 400;
        break;
    case 1:
        r.left = (work.width - W) / 2 + work.left;
        r.top = (work.height - H) / 2 + work.top;
        break;
    case 2:
        r.top = (owner.height - H) / 2 + owner.top;
        r.left = (owner.width - W) / 2 + owner.left;
        if (r.left + W > right) r.left = right - W;
        if (r.left < work.left) r.left = work.left;
        if (r.top + H > bottom) r.top = bottom - H;
        if (r.top < work.top) r.top = work.top;
        break;
    case 3:
        r = {work.left, work.top, work.width - frame.width, work.height - frame.height};
        break;
    }
    return true;
}

TwipsRect WorkAreaTwips(const QWidget* near) {
    QScreen* screen = near && near->screen() ? near->screen() : QGuiApplication::primaryScreen();
    const QRect a = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
    const double P = g.core.TwipsPerPixelX, Q = g.core.TwipsPerPixelY;
    return {double(CLng(a.left() * P)), double(CLng(a.top() * Q)), double(CLng(a.width() * P)),
            double(CLng(a.height() * Q))};
}

TwipsRect FrameTwips(const QWidget* w) {
    const QRect f = w->frameGeometry();
    const double P = g.core.TwipsPerPixelX, Q = g.core.TwipsPerPixelY;
    return {f.left() * P, f.top() * Q, f.width() * P, f.height() * Q};
}

TwipsRect WindowPlaceTwips(const QWidget* w) {
    // pos() of a window is its outer corner, the one move() sets; size() is
    // the inner size, the one resize() sets.
    const double P = g.core.TwipsPerPixelX, Q = g.core.TwipsPerPixelY;
    return {w->pos().x() * P, w->pos().y() * Q, w->width() * P, w->height() * Q};
}

bool StoreWindowPlace(const QWidget* window, float& left, float& top, float* width, float* height) {
    const TwipsRect r = WindowPlaceTwips(window);
    bool changed = false;
    auto keep = [&changed](float& field, double value) {
        if (float(value) != field) changed = true;
        field = float(value);
    };
    keep(left, r.left);
    keep(top, r.top);
    if (width) keep(*width, r.width);
    if (height) keep(*height, r.height);
    return changed;
}

namespace {

int cascadeCount = 0;
constexpr int kCascadeSpots = 8;

QMargins MeasuredFrame(const QWidget* w) {
    const QRect f = w->frameGeometry(), i = w->geometry();
    return {i.left() - f.left(), i.top() - f.top(), f.right() - i.right(), f.bottom() - i.bottom()};
}

// The frame the window system draws round `w`: measured once it is shown,
// before that the frame of another shown window, else a usual title bar
// and border. Only the checks against the work area use it, never the
// stored place, so an estimate does not make a window creep.
QMargins FrameOf(const QWidget* w) {
    if (w->isVisible() && !MeasuredFrame(w).isNull()) return MeasuredFrame(w);
    for (const QWidget* t : QApplication::topLevelWidgets())
        if (t != w && t->isVisible() && !t->isMinimized() && !MeasuredFrame(t).isNull()) return MeasuredFrame(t);
    return {4, 28, 4, 4};
}

// The table window, when it is shown and is not `w` itself.
const QWidget* TableWindowFor(const QWidget* w) {
    for (const QWidget* t : QApplication::topLevelWidgets())
        if (t != w && t->objectName() == "frmCrapTable" && t->isVisible() && !t->isMinimized()) return t;
    return nullptr;
}

// The top-left corner of the table's client area (below its menu bar), in
// screen pixels.
QPoint ClientCorner(const QWidget* table) {
    const auto* main = qobject_cast<const QMainWindow*>(table);
    const QWidget* client = main && main->centralWidget() ? main->centralWidget() : table;
    return client->mapToGlobal(QPoint(0, 0));
}

// The outer corner of the next cascaded window: inside the table's client
// area, one title bar further for each window placed so; the work area's
// corner when the table is not shown.
TwipsRect CascadeSpot(const QWidget* w, const QMargins& frame) {
    const double P = g.core.TwipsPerPixelX, Q = g.core.TwipsPerPixelY;
    QPoint base = w->screen() ? w->screen()->availableGeometry().topLeft() : QPoint(0, 0);
    if (const QWidget* table = TableWindowFor(w)) base = ClientCorner(table);
    const int step = std::max(frame.top(), 20);
    const int k = cascadeCount % kCascadeSpots;
    return {(base.x() + 8 + k * step) * P, (base.y() + 8 + k * step) * Q, 0, 0};
}

// Puts a window's outer corner where it was asked for once the window
// system has framed it. A window placed before it is shown may be framed
// round the asked corner instead of at it (the window manager then keeps the
// inside where the frame should be); the first event after the frame is
// known moves it back, once, and the helper goes.
constexpr const char* kPendingCorner = "rollwisePendingCorner";

struct CornerAfterFraming final : QObject {
    CornerAfterFraming(QWidget* w, QPoint c) : QObject(w), corner(c) { w->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* e) override {
        auto* w = static_cast<QWidget*>(watched);
        switch (e->type()) {
        case QEvent::Hide:
            Done(w);
            return false;
        case QEvent::Show: case QEvent::Move: case QEvent::Paint: case QEvent::WindowActivate: break;
        default: return false;
        }
        if (!w->isVisible() || MeasuredFrame(w).isNull()) return false;
        Done(w);
        if (w->pos() != corner && !w->isMinimized() && !w->isMaximized()) w->move(corner);
        return false;
    }
    void Done(QWidget* w) {
        w->removeEventFilter(this);
        w->setProperty(kPendingCorner, QVariant());
        deleteLater();
    }
    QPoint corner;
};

}  // namespace

void ResetCascade() { cascadeCount = 0; }

void FitFormToWorkArea(QWidget* window, int mode, QWidget* owner, double left, double top, double width,
                       double height) {
    if (!window || window->isMinimized() || window->isMaximized()) return;
    const double P = g.core.TwipsPerPixelX, Q = g.core.TwipsPerPixelY;
    const QMargins m = FrameOf(window);
    const FrameExtra frame{double(CLng((m.left() + m.right()) * P)), double(CLng((m.top() + m.bottom()) * Q)),
                           double(CLng(m.top() * Q))};
    const TwipsRect own = WindowPlaceTwips(window);
    if (width == 0 && height == 0) {
        width = own.width;
        height = own.height;
    }
    TwipsRect r{left, top, width, height};
    const TwipsRect work = WorkAreaTwips(owner ? owner : window);
    // A box without an owner (one shown before the table is up) is centred
    // on the work area of the screen the program's windows open on.
    const TwipsRect ownerRect = owner ? FrameTwips(owner) : mode == 2 ? work : TwipsRect{};
    bool cascaded = false;
    if (!FitFormRect(mode, work, frame, own, ownerRect, CascadeSpot(window, m), r, &cascaded)) return;
    if (cascaded) ++cascadeCount;
    // A remembered corner on the table's title or menu bar (the designed
    // places lie just below the bar of a table at the screen's corner, where
    // a window manager's larger frame puts the bar itself) comes down to the
    // table's client area, so the window never covers the table's menus.
    if (mode == 0 && !cascaded)
        if (const QWidget* table = TableWindowFor(window)) {
            const QRect outer = table->frameGeometry();
            const int clientTop = ClientCorner(table).y(), x = int(CLng(r.left / P)), y = int(CLng(r.top / Q));
            if (y >= outer.top() && y < clientTop && x >= outer.left() && x <= outer.right()) r.top = clientTop * Q;
        }
    const QPoint corner(int(CLng(r.left / P)), int(CLng(r.top / Q)));
    // A corner asked for earlier and not yet framed gives way to this one.
    if (auto* pending = qvariant_cast<QObject*>(window->property(kPendingCorner)))
        static_cast<CornerAfterFraming*>(pending)->Done(window);
    window->setProperty(kPendingCorner, QVariant());
    window->move(corner);
    window->resize(std::max(1, int(CLng(r.width / P))), std::max(1, int(CLng(r.height / Q))));
    if (!window->isVisible() || MeasuredFrame(window).isNull())
        window->setProperty(kPendingCorner, QVariant::fromValue<QObject*>(new CornerAfterFraming(window, corner)));
}

namespace {

const QColor kDarkGrey(128, 128, 128);
const QColor kWhite(255, 255, 255);

// A horizontal or vertical line from `a` towards `b`, leaving out `b`.
void LineExcludingEnd(QPainter& p, QPoint a, QPoint b, const QColor& c) {
    if (a == b) return;
    const int dx = (b.x() > a.x()) - (b.x() < a.x()), dy = (b.y() > a.y()) - (b.y() < a.y());
    p.setPen(QPen(c, 1));
    p.drawLine(a, QPoint(b.x() - dx, b.y() - dy));
}

}  // namespace

void Draw3DFrame(QPainter& p, bool raised, int thickness, int left, int width, int top, int height) {
    const QColor& a = raised ? kDarkGrey : kWhite;
    const QColor& b = raised ? kWhite : kDarkGrey;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < thickness; ++i) {
        const QPoint p1(left - i, top + height + i), p2(left + width + i, top + height + i),
            p3(left + width + i, top - i - 1), p4(left - i - 1, top - i - 1), p5(left - i - 1, top + height + i);
        LineExcludingEnd(p, p1, p2, a);
        LineExcludingEnd(p, p2, p3, a);
        LineExcludingEnd(p, p3, p4, b);
        LineExcludingEnd(p, p4, p5, b);
    }
    p.restore();
}

void DrawFormBorder(QPainter& p, int w, int h) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    LineExcludingEnd(p, {0, h - 2}, {0, 0}, kWhite);
    LineExcludingEnd(p, {0, 0}, {w - 1, 0}, kWhite);
    LineExcludingEnd(p, {w - 1, 0}, {w - 1, h - 1}, kDarkGrey);
    LineExcludingEnd(p, {w - 1, h - 1}, {0, h - 1}, kDarkGrey);
    p.restore();
}

QFont ArialFont(double points, bool bold) {
    QFont f("Arial");
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

int FitFontSize(const QString& text, int width, QFont face) {
    int size = 12;
    int measured = 0;
    do {
        face.setPointSize(size);
        --size;
        measured = QFontMetrics(face).horizontalAdvance(text);
    } while (measured > width && size != 6);
    return size;
}

namespace {

struct WheelToBar final : QObject {
    WheelToBar(QWidget* area, QScrollBar* bar, QScrollBar* across) : QObject(area), bar_(bar), across_(across) {}
    static bool Shown(const QScrollBar* b) { return b && b->isVisible() && b->isEnabled(); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::Wheel || busy_) return false;
        // The wheel turned scrolls the up-and-down bar; turned sideways, or
        // when only the across bar is shown, the across bar.
        const auto* we = static_cast<QWheelEvent*>(e);
        const bool sideways = we->angleDelta().y() == 0 && we->angleDelta().x() != 0;
        QScrollBar* target = !sideways && Shown(bar_) ? bar_.data() : Shown(across_) ? across_.data() : nullptr;
        if (!target) return false;
        // The bar's own wheel handling; an event the bar leaves at its end
        // comes back to the area, where it then stops.
        busy_ = true;
        QApplication::sendEvent(target, e);
        busy_ = false;
        return true;
    }
    QPointer<QScrollBar> bar_, across_;
    bool busy_ = false;
};

}  // namespace

void KeepTickVisible(QWidget* w) {
    if (!qobject_cast<QCheckBox*>(w) && !qobject_cast<QRadioButton*>(w)) return;
    QPalette p = w->palette();
    const QColor box = p.color(QPalette::Base);
    const Color tick = ContrastTextColor(RGB(box.red(), box.green(), box.blue()));
    p.setColor(QPalette::Text, QColor(RedOf(tick), GreenOf(tick), BlueOf(tick)));
    w->setPalette(p);
}

namespace {

// The wheel over an upside-down bar: turned up, the value rises.
class UpsideDownWheel final : public QObject {
public:
    explicit UpsideDownWheel(QScrollBar* bar) : QObject(bar), bar_(bar) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::Wheel) return false;
        const auto* we = static_cast<QWheelEvent*>(e);
        rest_ += we->angleDelta().y();
        const int notches = rest_ / 120;
        rest_ -= notches * 120;
        if (notches != 0) bar_->setValue(bar_->value() + notches * bar_->singleStep() * QApplication::wheelScrollLines());
        return true;
    }

private:
    QScrollBar* bar_;
    int rest_ = 0;
};

}  // namespace

void UpsideDownBar(QScrollBar* bar) {
    bar->setInvertedAppearance(true);
    // A scroll bar takes no focus of its own: clicked or tabbed to, this one
    // does, so that the arrow keys reach it.
    bar->setFocusPolicy(Qt::StrongFocus);
    bar->installEventFilter(new UpsideDownWheel(bar));
    // The arrows and the track step towards the drawn minimum; turned round,
    // the upper arrow and the track above the thumb raise the value.
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [bar](int action) {
        const int v = bar->value();
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd: bar->setSliderPosition(v - bar->singleStep()); break;
        case QAbstractSlider::SliderSingleStepSub: bar->setSliderPosition(v + bar->singleStep()); break;
        case QAbstractSlider::SliderPageStepAdd: bar->setSliderPosition(v - bar->pageStep()); break;
        case QAbstractSlider::SliderPageStepSub: bar->setSliderPosition(v + bar->pageStep()); break;
        default: break;
        }
    });
}

void ScrollWithWheel(QWidget* area, QScrollBar* bar, QScrollBar* across) {
    area->installEventFilter(new WheelToBar(area, bar, across));
}

std::vector<int> SelectedItemData(const QListWidget* list) {
    std::vector<int> data;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected()) data.push_back(list->item(i)->data(Qt::UserRole).toInt());
    return data;
}

bool FilterKey(QLineEdit* box, QKeyEvent* e, int decimals, int32_t allowMinus, bool thousands) {
    if (e->text().isEmpty() || e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return true;
    if (!thousands && e->text() == ",") return false;
    NumericField f;
    f.text = FromQt(box->text());
    f.selStart = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    f.selLength = int(box->selectedText().size());
    f.maxLength = box->maxLength();
    int key = e->key() == Qt::Key_Backspace ? 8 : e->text().at(0).unicode();
    FilterNumericKey(f, key, decimals, allowMinus);
    return key != 0;
}

void MarkWindowOpen(int32_t& openFlag) {
    if (openFlag == kOn) return;
    openFlag = kOn;
    g.files.GameModified = kOn;
}
