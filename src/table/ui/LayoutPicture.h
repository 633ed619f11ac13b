// The visible table: a widget that shows picLayout's persistent image and
// repaints whenever the engine refreshes that picture. It owns the table
// window's pictures and registers them for the engine while it lives.
#pragma once
#include <QWidget>

#include "table/ui/WindowPictures.h"

class LayoutPicture final : public QWidget {
    Q_OBJECT
public:
    explicit LayoutPicture(QWidget* parent = nullptr);
    ~LayoutPicture() override;
    WindowPictures& Pictures() { return pictures_; }
    // Brings the three table pictures to the widget's size.
    void FitPictures();

signals:
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x, double y);
    void mouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, double x, double y);
    void mouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x, double y);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    WindowPictures pictures_;
};
