// Small builders for the controls of the configuration window's pages of
// dice probabilities, checks and colours, placed in page pixels.
#pragma once
#include <QColor>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QRadioButton;
class QWidget;

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int x, int y, int w, int h = 18);
QCheckBox* MakeCheck(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w);
QRadioButton* MakeOption(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w);
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h = 24);
// A blue-text amount box under the window's numeric key filter: at most
// `decimals` after the point, a minus sign only when allowed; coloured by
// its value as it changes.
QLineEdit* MakeNumberBox(QWidget* parent, const QString& name, int x, int y, int w, int decimals, bool minus,
                         QObject* boxFilter);
// A plain panel of one colour (not recoloured with the window).
QWidget* MakeSolidPanel(QWidget* parent, const QString& name, int x, int y, int w, int h, const QColor& back);
void ColorBoxByValue(QLineEdit* box);
void SetTextColor(QWidget* w, const QColor& c);
