/*
 * Runs a modal colour editor over a local copy of one client's six group colours. The constructor
 * loads that copy and renders the palette picture once into an image. A press on the picture or on
 * a swatch, or a moved bar, then goes through TakeColor, which changes the copy, and ApplyColor,
 * which hands it to ApplyColorPaletteColors and repaints. ShowGroupColor makes the bars mirror the
 * selected group and raises linkingColorBars_ meanwhile, so that BarChanged does not take its own
 * update for a user's. Client 4 is a single colour held in sample_, without groups or swatches.
 */
#include "config/ui/frmColorPal.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "config/ColorPalette.h"
#include "config/TableColorSchemes.h"
#include "config/ui/ConfigTabWidgets.h"
#include "state/Globals.h"
#include "core/Numeric.h"
#include "platform/QtSurface.h"
#include "platform/WindowHelpers.h"

frmColorPal::frmColorPal(int client, QWidget* owner) : QDialog(owner), client_(client) {
    setObjectName("frmColorPal");
    setWindowTitle("Color Pallette");
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(206, 384);
    // ShowColorPalette creates the window on the stack, so closing it must not delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);

    picColorpal = new QWidget(this);
    picColorpal->setObjectName("picColorpal");
    picColorpal->setGeometry(16, 16, 173, 187);
    // Presses fall through to the dialog, whose mousePressEvent tests this widget's rectangle and
    // whose paintEvent draws the picture there.
    picColorpal->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblRGB = MakeLabel(this, "lblRGB", "", 16, 212, 173);
    lblRGB->setAlignment(Qt::AlignCenter);
    for (int i = 0; i < 3; ++i) {
        hsbColor[i] = new QScrollBar(Qt::Horizontal, this);
        hsbColor[i]->setObjectName(QString("hsbColor%1").arg(i));
        hsbColor[i]->setGeometry(16, 232 + 12 * i, 173, 12);
        hsbColor[i]->setRange(0, 255);
        hsbColor[i]->setPageStep(10);
        connect(hsbColor[i], &QScrollBar::valueChanged, this, [this, i] { BarChanged(i); });
    }
    const bool groups = client_ >= 1 && client_ <= 3;
    const char* totals[6] = {" 2, 12", " 3, 11", " 4, 10", " 5, 9", " 6, 8", " 7"};
    for (int i = 0; i < 6; ++i)
        optColor[i] = MakeOption(this, QString("optColor%1").arg(i),
                                 groups ? QString(totals[i]) : QString(" Color %1").arg(i + 1), 38, 280 + 16 * i, 70);
    optColor[6] = MakeOption(this, "optColor6", " Set all", 120, 280, 70);
    for (int i = 0; i < 7; ++i) {
        optColor[i]->resize(optColor[i]->width(), 16);
        connect(optColor[i], &QRadioButton::clicked, this, [this, i] { optColor_Click(i); });
    }
    picColorSelect = new QWidget(this);
    picColorSelect->setObjectName("picColorSelect");
    picColorSelect->setGeometry(16, 280, 77, 33);
    picColorSelect->setAutoFillBackground(true);
    cmdLoadDefaults = MakeButton(this, "cmdLoadDefaults", "&Default", 120, 312, 69, 25);
    cmdOK = MakeButton(this, "cmdOK", "&OK", 120, 352, 69, 25);
    connect(cmdLoadDefaults, &QPushButton::clicked, this, [this] { cmdLoadDefaults_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    // Form_Load: the forms background, the client's colours, the palette.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(g.table.TableColors[43]));
    setPalette(pal);
    for (QWidget* w : std::initializer_list<QWidget*>{lblRGB, optColor[0], optColor[1], optColor[2], optColor[3],
                                                      optColor[4], optColor[5], optColor[6]})
        SetTextColor(w, ToQColor(g.table.FormsBg1TextColor));
    groupColors_ = ColorPaletteClientColors(client_);
    picColorSelect->setVisible(client_ == 4);
    for (QRadioButton* o : optColor) o->setVisible(groups);
    // setChecked does not emit clicked, so optColor_Click does not run here; selectedGroup_
    // already starts at 0.
    optColor[0]->setChecked(true);
    SetSample(groupColors_[0]);
    palette_ = QImage(kPaletteWidth, kPaletteHeight, QImage::Format_RGB32);
    for (int y = 0; y < kPaletteHeight; ++y)
        for (int x = 0; x < kPaletteWidth; ++x) palette_.setPixel(x, y, ToQColor(PalettePictureColorAt(x, y)).rgb());
    if (owner) FitFormToWorkArea(this, 2, owner);
    ShowGroupColor();
}

void frmColorPal::SetSample(Color c) {
    sample_ = c;
    QPalette pal = picColorSelect->palette();
    pal.setColor(QPalette::Window, ToQColor(c));
    picColorSelect->setPalette(pal);
}

void frmColorPal::ShowGroupColor() {
    linkingColorBars_ = true;
    const Color c = groupColors_[size_t(selectedGroup_ == kPaletteAllGroups ? 0 : selectedGroup_)];
    hsbColor[0]->setValue(RedOf(c));
    hsbColor[1]->setValue(GreenOf(c));
    hsbColor[2]->setValue(BlueOf(c));
    lblRGB->setText(QString("Red %1   Green %2   Blue %3").arg(RedOf(c)).arg(GreenOf(c)).arg(BlueOf(c)));
    linkingColorBars_ = false;
    // The tags remember where each bar stood, which is the starting point MoveLinkedBars needs for
    // the next linked move.
    for (int i = 0; i < 3; ++i) barTags_[size_t(i)] = hsbColor[i]->value();
}

void frmColorPal::optColor_Click(int index) {
    selectedGroup_ = index;
    ShowGroupColor();
}

void frmColorPal::ApplyColor() {
    ApplyColorPaletteColors(client_, selectedGroup_, client_ == 4 ? std::array<Color, 6>{sample_} : groupColors_);
    update();
}

// The colour goes to the chosen group, or to all six.
void frmColorPal::TakeColor(Color c) {
    if (selectedGroup_ == kPaletteAllGroups) groupColors_.fill(c);
    else groupColors_[size_t(selectedGroup_)] = c;
    SetSample(c);
}

void frmColorPal::BarChanged(int index) {
    // The flag stops two kinds of re-entry: setValue calls from ShowGroupColor, and those made
    // below when the bars move together.
    if (linkingColorBars_) return;
    linkingColorBars_ = true;
    if (QGuiApplication::keyboardModifiers() & Qt::ControlModifier) {
        std::array<int, 3> bars{hsbColor[0]->value(), hsbColor[1]->value(), hsbColor[2]->value()};
        MoveLinkedBars(bars, index, barTags_[size_t(index)]);
        for (int i = 0; i < 3; ++i) hsbColor[i]->setValue(bars[size_t(i)]);
    }
    for (int i = 0; i < 3; ++i) barTags_[size_t(i)] = hsbColor[i]->value();
    const int r = hsbColor[0]->value(), gr = hsbColor[1]->value(), b = hsbColor[2]->value();
    TakeColor(RGB(r, gr, b));
    lblRGB->setText(QString("Red %1   Green %2   Blue %3").arg(r).arg(gr).arg(b));
    ApplyColor();
    linkingColorBars_ = false;
}

void frmColorPal::picColorpal_MouseDown(int x, int y) {
    // Multiplying before dividing keeps the integer scaling exact: with the widget 173 wide, x
    // runs from 0 to 172, so the column stays below kPaletteWidth.
    TakeColor(PalettePictureColorAt(x * kPaletteWidth / picColorpal->width(), y * kPaletteHeight / picColorpal->height()));
    ShowGroupColor();
    ApplyColor();
}

QRect frmColorPal::Swatch(int group) const {
    const QRadioButton* o = optColor[group];
    // Both corners are inclusive, so the swatch is 20 wide and, for a button 16 high, 11 tall (y +
    // 2 to y + 12).
    return QRect(QPoint(o->x() - 25, o->y() + 2), QPoint(o->x() - 6, o->y() + o->height() - 4));
}

void frmColorPal::Form_MouseDown(int x, int y) {
    if (client_ == 4) return;
    for (int i = 0; i < 6; ++i)
        if (Swatch(i).contains(x, y)) {
            // A press on a swatch copies its colour into the selected group; it does not select
            // the swatch's group.
            TakeColor(groupColors_[size_t(i)]);
            ShowGroupColor();
            ApplyColor();
            return;
        }
}

void frmColorPal::mousePressEvent(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    if (picColorpal->geometry().contains(at)) picColorpal_MouseDown(at.x() - picColorpal->x(), at.y() - picColorpal->y());
    else Form_MouseDown(at.x(), at.y());
}

void frmColorPal::cmdLoadDefaults_Click() {
    RestoreColorPaletteDefaults(client_, selectedGroup_);
    if (client_ == 4) {
        SetSample(0);
        update();
        return;
    }
    // The local copy must be read again before ApplyColor, which would otherwise write the old
    // colours back over the restored defaults.
    groupColors_ = ColorPaletteClientColors(client_);
    ShowGroupColor();
    ApplyColor();
}

void frmColorPal::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    DrawFormBorder(p, width(), height());
    p.drawImage(picColorpal->geometry(), palette_);
    if (client_ == 4) return;
    for (int i = 0; i < 6; ++i) {
        const QRadioButton* o = optColor[i];
        Draw3DFrameOnForm(p, false, 2, o->x() - 25, 20, o->y() + 2, int(CLng(o->height() - 5.0)));
        p.fillRect(Swatch(i), ToQColor(groupColors_[size_t(i)]));
    }
}

void ShowColorPalette(int client, QWidget* owner) {
    g.config.ColorPaletteClient = client;
    frmColorPal window(client, owner);
    window.exec();
}
