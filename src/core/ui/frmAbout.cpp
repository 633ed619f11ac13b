/*
 * Builds the About dialog from designed twip sizes and runs a small animation in it. The event
 * handler starts TimerAbout, each tick moves frame_ one step in direction_ and asks for a repaint
 * of the die's rectangle, and paintEvent draws that frame. Mouse presses go through DieClicked,
 * which may change the timer's interval or the direction. OK stops the timer and closes the box,
 * and Esc and Enter take the same way by clicking OK.
 */
#include "core/ui/frmAbout.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

#include "state/Globals.h"
#include "core/Numeric.h"
#include "platform/Artwork.h"
#include "platform/Text.h"
#include "platform/WindowHelpers.h"

namespace {

// Designed sizes are in twips; the box lays itself out in pixels.
int Px(double twips) { return int(CLng(twips / (g.core.TwipsPerPixelX > 0 ? g.core.TwipsPerPixelX : 15))); }
// A scale of 0 or less falls back to 15 twips a pixel, so there is no division by zero; 360 twips
// then give 24 pixels.
int Py(double twips) { return int(CLng(twips / (g.core.TwipsPerPixelY > 0 ? g.core.TwipsPerPixelY : 15))); }

QFont Font(const char* face, double points, bool bold) {
    QFont f(face);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

void SetBlueText(QLabel* l) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 255));
    l->setPalette(p);
}

}  // namespace

frmAbout::frmAbout(QWidget* owner) : QDialog(owner) {
    setObjectName("frmAbout");
    setWindowTitle("About Rollwise");
    // Customized hints without a close button: the way out is OK, or a key that clicks it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(Font("Arial", 9, true));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);
    setAutoFillBackground(true);
    setFixedSize(Px(4704), Py(5424));

    imgRollwise = new QLabel(this);
    imgRollwise->setObjectName("imgRollwise");
    imgRollwise->setGeometry(Px(1440), Py(360), Px(2136), Py(384));
    imgRollwise->setPixmap(QPixmap::fromImage(RollwiseLogo(Px(2136), Py(384))));

    lblTM = new QLabel("TM", this);
    lblTM->setObjectName("lblTM");
    lblTM->setFont(Font("MS Serif", 5.4, false));
    SetBlueText(lblTM);
    // Hangs on the logo's right edge, so imgRollwise needs its geometry before this line.
    lblTM->setGeometry(imgRollwise->x() + imgRollwise->width(), Py(360), Px(255), Py(255));
    lblTM->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lblVersion = new QLabel("Zyn version 2.0f", this);
    lblVersion->setObjectName("lblVersion");
    lblVersion->setFont(Font("Arial", 12, true));
    SetBlueText(lblVersion);
    lblVersion->setAlignment(Qt::AlignCenter);
    lblVersion->setGeometry(Px(1200), Py(840), Px(2772), Py(372));

    cmdAboutOK = new QPushButton("&OK", this);
    cmdAboutOK->setObjectName("cmdAboutOK");
    cmdAboutOK->setGeometry(Px(360), Py(4800), Px(3975), Py(375));
    cmdAboutOK->setDefault(true);
    connect(cmdAboutOK, &QPushButton::clicked, this, [this] {
        TimerAbout.stop();
        accept();
    });

    connect(&TimerAbout, &QTimer::timeout, this, [this] {
        frame_ += direction_;
        // Keeps frame_ within 0..15 in both directions, since paintEvent uses it as an index: 15 +
        // 1 becomes 0, and 0 - 1 becomes 15.
        if (frame_ > 15) frame_ = 0;
        if (frame_ < 0) frame_ = 15;
        // The same rectangle that paintEvent fills for the die; change both together.
        update(QRect(30, imgRollwise->y(), 48, 42));
    });

    FitFormToWorkArea(this, 2, owner, 0, 0, 4704, 5424);
}

bool frmAbout::event(QEvent* e) {
    // Activation restarts the timer at 80 ms each time, which drops a pace set by clicks but keeps
    // direction_. A plain show starts it just when it is idle, so a box shown without being
    // activated still turns.
    if (e->type() == QEvent::WindowActivate || (e->type() == QEvent::Show && !TimerAbout.isActive())) {
        if (g.core.SnapMouse && e->type() == QEvent::WindowActivate)
            QCursor::setPos(cmdAboutOK->mapToGlobal(cmdAboutOK->rect().center()));
        TimerAbout.start(80);
        cmdAboutOK->show();
    }
    return QDialog::event(e);
}

// Takes y from 20 to 61 and, in whole pixels, x 32..53 as the left half and 54..73 as the right. A
// click on the half that matches the current direction shortens the interval, 80 to 50. On the
// other half the die first slows and then turns: 80 becomes 110, and the next click there changes
// the direction and leaves 110.
void frmAbout::DieClicked(double x, double y, int& interval, int& direction) {
    if (!(y > 19 && y < 62)) return;
    int towardFaster;  // the direction a click on this half speeds up
    if (x > 31 && x < 54) towardFaster = -1;
    else if (x > 53 && x < 74) towardFaster = +1;
    else return;
    if (direction == towardFaster) {
        interval = interval <= 30 ? 30 : interval - 30;
    } else if (interval >= 100) {
        direction = towardFaster;
    } else {
        interval += 30;
    }
}

void frmAbout::mousePressEvent(QMouseEvent* e) {
    int interval = TimerAbout.interval();
    // direction_ is changed in place through the reference; the interval is a copy and has to be
    // handed back to the timer.
    DieClicked(e->position().x(), e->position().y(), interval, direction_);
    TimerAbout.setInterval(interval);
}

void frmAbout::keyPressEvent(QKeyEvent* e) {
    // Other modifier bits, such as the keypad's, are masked off so that the exact comparison below
    // sees Shift, Ctrl and Alt alone.
    const auto mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (e->key() == Qt::Key_E && mods == (Qt::ControlModifier | Qt::AltModifier)) {
        if (!g.core.LastErrorText.empty()) {
            QMessageBox box(QMessageBox::Information, "Last Error", ToQt(g.core.LastErrorText), QMessageBox::Ok, this);
            box.setObjectName("LastErrorBox");
            box.exec();
        }
        return;
    }
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Clicking the button, rather than leaving Esc to QDialog, runs the handler that stops the
        // timer.
        cmdAboutOK->click();
        return;
    }
}

void frmAbout::paintEvent(QPaintEvent* e) {
    QDialog::paintEvent(e);
    QPainter p(this);
    DrawFormBorder(p, width(), height());
    // The engraved rule, halfway between the version and 1320 twips.
    const int y = int(CLng((lblVersion->y() + lblVersion->height() + Py(1320)) / 2.0));
    p.setPen(Qt::black);
    p.drawLine(Px(240), y, Px(4455) - 1, y);
    p.setPen(Qt::white);
    p.drawLine(Px(240), y + 1, Px(4455) - 1, y + 1);
    // The die.
    const int t = imgRollwise->y();
    p.fillRect(QRect(30, t, 48, 42), palette().color(QPalette::Window));
    p.drawImage(30, t, RotatingDiceFrames(false, false)[size_t(frame_)]);
}
