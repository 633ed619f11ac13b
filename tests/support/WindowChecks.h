// Checks on a window as a user sees it.
#pragma once
#include <QString>
#include <QStringList>
#include <QWidget>

// The names of the window's shown controls that reach beyond its inside:
// empty when every control shows whole at the window's size.
inline QStringList ClippedControls(const QWidget& window) {
    QStringList clipped;
    for (const QWidget* c : window.findChildren<QWidget*>()) {
        if (!c->isVisibleTo(&window) || c->isWindow()) continue;
        const QRect r(c->mapTo(&window, QPoint(0, 0)), c->size());
        if (!window.rect().contains(r))
            clipped << (c->objectName().isEmpty() ? QString(c->metaObject()->className()) : c->objectName());
    }
    return clipped;
}
