#include "platform/WindowHelpers.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "core/Globals.h"
#include "core/Numeric.h"
#include "core/TextHelpers.h"
#include "platform/Text.h"

bool FitFormRect(int mode, const TwipsRect& work, double F, const TwipsRect& current, const TwipsRect& owner,
                 TwipsRect& r) {
    if (mode < 0 || mode > 3) return false;
    if (r.width < 960 || r.height < F) {
        r.width = std::max(current.width, 960.0);
        r.height = std::max(current.height, F);
        r.left = r.top = 0;
    }
    switch (mode) {
    case 0:
        if (r.top < work.top) r.top = work.top;
        if (r.top > work.top + work.height - F) r.top = work.top + work.height - F;
        if (r.left + r.width - 400 < work.left) r.left = work.left - r.width + 400;
        if (r.left > work.left + work.width - 400) r.left = work.left + work.width - 400;
        break;
    case 1:
        r.left = (work.width - r.width) / 2 + work.left;
        r.top = (work.height - r.height) / 2 + work.top;
        break;
    case 2:
        r.top = (owner.height - r.height) / 2 + owner.top;
        r.left = (owner.width - r.width) / 2 + owner.left;
        if (r.left + r.width > work.left + work.width) r.left = work.left + work.width - r.width;
        if (r.left < work.left) r.left = work.left;
        if (r.top + r.height > work.top + work.height) r.top = work.top + work.height - r.height;
        if (r.top < work.top) r.top = work.top;
        break;
    case 3:
        r = work;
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

bool StoreWindowPlace(const QWidget* window, float& left, float& top, float* width, float* height) {
    const TwipsRect r = FrameTwips(window);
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

void FitFormToWorkArea(QWidget* window, int mode, QWidget* owner, double left, double top, double width,
                       double height) {
    if (!window || window->isMinimized() || window->isMaximized()) return;
    const double P = g.core.TwipsPerPixelX, Q = g.core.TwipsPerPixelY;
    const QRect outer = window->frameGeometry();
    const int frameW = outer.width() - window->width(), frameH = outer.height() - window->height();
    const double F = double(CLng(frameH * Q));
    TwipsRect r{left, top, width, height};
    const TwipsRect ownerRect = owner ? FrameTwips(owner) : TwipsRect{};
    if (!FitFormRect(mode, WorkAreaTwips(owner ? owner : window), F, FrameTwips(window), ownerRect, r)) return;
    window->move(int(CLng(r.left / P)), int(CLng(r.top / Q)));
    window->resize(std::max(1, int(CLng(r.width / P)) - frameW), std::max(1, int(CLng(r.height / Q)) - frameH));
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

std::vector<int> SelectedItemData(const QListWidget* list) {
    std::vector<int> data;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected()) data.push_back(list->item(i)->data(Qt::UserRole).toInt());
    return data;
}

bool FilterKey(QLineEdit* box, QKeyEvent* e, int decimals, int32_t allowMinus) {
    if (e->text().isEmpty() || e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return true;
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
