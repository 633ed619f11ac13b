/*
 * Builds the small controls of the configuration pages in one call apiece, placed in the parent's
 * pixels. Qt deletes a widget together with the parent passed in, so callers keep plain pointers.
 * Number boxes carry their input limits as dynamic properties and recolour themselves through
 * ColorBoxByValue when their text changes.
 */
#include "config/ui/ConfigTabWidgets.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/TextHelpers.h"
#include "platform/QtSurface.h"
#include "platform/Text.h"
#include "platform/WindowHelpers.h"

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int x, int y, int w, int h) {
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty()) l->setObjectName(name);
    l->setGeometry(x, y, w, h);
    return l;
}

QCheckBox* MakeCheck(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w) {
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    c->setGeometry(x, y, w, 20);
    return c;
}

QRadioButton* MakeOption(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w) {
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(name);
    o->setGeometry(x, y, w, 20);
    // Options exclude one another only among those with the same parent, so two independent groups
    // need two parent widgets.
    o->setAutoExclusive(true);
    return o;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(x, y, w, h);
    return b;
}

void SetTextColor(QWidget* w, const QColor& c) {
    // Labels draw with WindowText, edit boxes with Text and push buttons with ButtonText; setting
    // all three lets one function serve them all.
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::Text, c);
    pal.setColor(QPalette::ButtonText, c);
    w->setPalette(pal);
    KeepTickVisible(w);
}

void ColorBoxByValue(QLineEdit* box) {
    QPalette pal = box->palette();
    pal.setColor(QPalette::Text, ToQColor(ColorByValue(FromQt(box->text()))));
    box->setPalette(pal);
}

QLineEdit* MakeNumberBox(QWidget* parent, const QString& name, int x, int y, int w, int decimals, bool minus,
                         QObject* boxFilter) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(x, y, w, 22);
    box->setProperty("decimals", decimals);
    box->setProperty("minus", minus);
    if (boxFilter) box->installEventFilter(boxFilter);
    // textChanged fires for setText as well as for typing, so a value loaded by code is coloured
    // too. A caller wanting another text colour must set it after the text.
    QObject::connect(box, &QLineEdit::textChanged, box, [box] { ColorBoxByValue(box); });
    return box;
}

QWidget* MakeSolidPanel(QWidget* parent, const QString& name, int x, int y, int w, int h, const QColor& back) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->setGeometry(x, y, w, h);
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, back);
    panel->setPalette(pal);
    return panel;
}
