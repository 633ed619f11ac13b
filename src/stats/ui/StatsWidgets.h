// Building blocks of the statistics windows: labels placed in twips as the
// windows were laid out, figures written into them, and the drawing surface
// on which a window paints its frames.
#pragma once
#include <QLabel>
#include <QWidget>
#include <functional>

#include "core/Types.h"
#include "stats/StatFormat.h"

class QPainter;

// Twips to the window's pixels.
int Px(double twips);

// A label at a design place (twips), centred, with the given colours; a
// bordered one has a one-pixel line round it.
QLabel* MakeLabel(QWidget* parent, const QString& text, double left, double top, double width, double height,
                  Color back, Color fore, bool border = true, double points = 9, bool bold = true);
void SetFigure(QLabel* label, const Figure& figure);
void SetLabelColors(QLabel* label, Color back, Color fore);
void SetLabelBack(QLabel* label, Color back);
void SetLabelFore(QLabel* label, Color fore);
Color LabelFore(const QLabel* label);

// The client area of a statistics window: its children lie on it and its
// paint handler draws the window's frames under them.
class FormSurface : public QWidget {
public:
    explicit FormSurface(QWidget* parent = nullptr) : QWidget(parent) { setAutoFillBackground(true); }
    std::function<void(QPainter&)> onPaint;

protected:
    void paintEvent(QPaintEvent*) override;
};

// The sunken frame two lines thick round a widget.
void FrameAround(QPainter& p, const QWidget* w);
// The sunken frame round a block of widgets: from the left and top of
// `topLeft` to the right edge of `right` and the bottom edge of `bottom`.
void FrameBlock(QPainter& p, const QWidget* topLeft, const QWidget* right, const QWidget* bottom);
// The three-line groove from x1 to x2 at the middle of `at`.
void DrawGroove(QPainter& p, const QWidget* at, int x1, int x2);
