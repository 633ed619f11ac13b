/*
 * Shows the Layout picture in a widget, resizes the table pictures along with it and passes mouse
 * events on as signals in widget pixels.
 */
#include "table/ui/LayoutPicture.h"

#include <QMouseEvent>
#include <QPainter>

LayoutPicture::LayoutPicture(QWidget* parent) : QWidget(parent) {
    setObjectName("picLayout");
    // Tells Qt not to clear the background first, so paintEvent has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // update() queues a paint, while repaint() paints before returning.
    pictures_.Get(Pic::Layout).onRefresh = [this] { update(); };
    pictures_.Get(Pic::Layout).onRepaint = [this] { repaint(); };
    SetPicturePort(&pictures_);
}

// Unregisters the port while pictures_ still exists.
LayoutPicture::~LayoutPicture() { SetPicturePort(nullptr); }

void LayoutPicture::FitPictures() { pictures_.ResizeTable(width(), height()); }

void LayoutPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.drawImage(0, 0, pictures_.Get(Pic::Layout).Image());
}

void LayoutPicture::resizeEvent(QResizeEvent*) { FitPictures(); }

void LayoutPicture::mousePressEvent(QMouseEvent* e) {
    emit mousePressed(e->button(), e->modifiers(), e->position().x(), e->position().y());
}
void LayoutPicture::mouseMoveEvent(QMouseEvent* e) {
    emit mouseMoved(e->buttons(), e->modifiers(), e->position().x(), e->position().y());
}
void LayoutPicture::mouseReleaseEvent(QMouseEvent* e) {
    emit mouseReleased(e->button(), e->modifiers(), e->position().x(), e->position().y());
}
