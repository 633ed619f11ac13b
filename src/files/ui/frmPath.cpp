/*
 * Shows the paths in use as one drawn image rather than as widgets. DrawPicPath reads the paths
 * from the global state, paints them at the scroll bars' positions into image_, then decides which
 * bars to show. It runs on each resize and each move of a bar, and eventFilter copies the finished
 * image onto picpath when that widget must repaint. The dialog itself paints just the background
 * and the frame.
 */
#include "files/ui/frmPath.h"

#include <algorithm>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <cmath>

#include "state/Globals.h"
#include "platform/QtSurface.h"
#include "platform/Text.h"
#include "platform/WindowHelpers.h"

frmPath::frmPath(QWidget* table) : QDialog(table) {
    setObjectName("frmPath");
    setWindowTitle("Path");
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    picpath = new QWidget(this);
    picpath->setObjectName("picpath");
    // picpath is a plain QWidget with no paint code of its own, so the dialog catches its paint
    // events in eventFilter.
    picpath->installEventFilter(this);
    picpath->setGeometry(240 / 15, 240 / 15, 8895 / 15, 5895 / 15);
    vsbPath = new QScrollBar(Qt::Vertical, picpath);
    vsbPath->setObjectName("vsbPath");
    vsbPath->setRange(0, 50);
    vsbPath->setPageStep(17);
    hsbPath = new QScrollBar(Qt::Horizontal, picpath);
    hsbPath->setObjectName("hsbPath");
    hsbPath->setRange(0, 50);
    hsbPath->setPageStep(10);
    for (QScrollBar* b : {vsbPath, hsbPath}) connect(b, &QScrollBar::valueChanged, this, [this] { DrawPicPath(); });
    resize(9408 / 15, 6732 / 15);
    if (table) FitFormToWorkArea(this, 2, table);
}

void frmPath::resizeEvent(QResizeEvent*) {
    const int left = picpath->x(), top = picpath->y();
    // Keeps the right and bottom margins equal to the left and top ones, but never shrinks the box
    // below four margins. With a left margin of 16, a width of 627 gives 595, while a width of 90
    // gives 64 instead of 58.
    picpath->resize(6 * left >= width() ? 4 * left : width() - 2 * left, 6 * top >= height() ? 4 * top : height() - 2 * top);
    const int bar = vsbPath->sizeHint().width(), barH = hsbPath->sizeHint().height();
    vsbPath->setGeometry(picpath->width() - bar, 0, bar, picpath->height() - barH);
    hsbPath->setGeometry(0, picpath->height() - barH, picpath->width() - bar, barH);
    // The image takes its size from picpath, so it must be redrawn after the box has its new size.
    DrawPicPath();
    update();
}

void frmPath::DrawPicPath() {
    QImage img(picpath->size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setFont(ArialFont(9, false));
    const int valueX = int(std::lround(30 - hsbPath->value() * p.fontMetrics().horizontalAdvance("W")));
    p.setFont(ArialFont(10, false));
    const int lineH = p.fontMetrics().height();
    int y = 4 - lineH * vsbPath->value();
    int right = 0;  // the right end of the widest text, unscrolled
    auto heading = [&](const std::string& text) {
        p.setFont(ArialFont(10, true));
        p.fillRect(QRect(QPoint(4, y), QPoint(7 + p.fontMetrics().horizontalAdvance(ToQt(text)), y + lineH)), QColor(0, 0, 255));
        p.setPen(Qt::white);
        p.drawText(6, y + p.fontMetrics().ascent(), ToQt(text));
        y += lineH;
    };
    auto value = [&](const std::string& text, int x, bool bold) {
        p.setFont(ArialFont(9, bold));
        p.setPen(Qt::black);
        p.drawText(x, y + p.fontMetrics().ascent(), ToQt(text));
        // Takes the horizontal scroll back out, so that the width found does not depend on the
        // bar. If valueX is 18, a path drawn there counts from 18 - (18 - 30) = 30.
        right = std::max(right, x - (x == 6 ? 0 : valueX - 30) + p.fontMetrics().horizontalAdvance(ToQt(text)));
        y += p.fontMetrics().height();
    };
    auto rule = [&](bool gap) {
        p.setPen(Qt::black);
        p.drawLine(0, y + 4, img.width(), y + 4);
        if (gap) y += 5;
    };
    const std::pair<const char*, std::string> fixed[] = {
        {"Rollwise location:", g.core.AppFolder},         {"Game File:", g.files.GameFilePath},
        {"Events Log File:", g.players.EventsLogPath},    {"Dice Roll File:", g.rollfiles.DiceRollFilePath},
        {"Probability File:", g.files.ProbFilePath},
    };
    for (const auto& [h, v] : fixed) {
        heading(h);
        value(v, valueX, false);
        rule(true);
    }
    if (g.players.PlayerCount >= 1) {
        auto perSeat = [&](const char* h, const PerSeat<std::string>& paths, bool gap) {
            heading(h);
            for (int seat = 1; seat <= 8; ++seat) {
                const std::string& name = g.players.PlayerNames[size_t(seat)];
                // A seat without a name or without a path gets no lines; the heading and the rule
                // are drawn even when no seat has any.
                if (name.empty() || paths[size_t(seat)].empty()) continue;
                value(name + ":", 6, true);
                value(paths[size_t(seat)], valueX, false);
            }
            rule(gap);
        };
        perSeat("Auto-Bet Files:", g.autobet.AutoBetFilePaths, true);
        perSeat("Sessions Log Files:", g.players.SessionsLogPaths, false);
    }
    p.end();
    image_ = img;
    // A bar shows only where the paths do not fit (or the view is scrolled).
    const int bottom = y + lineH * vsbPath->value();
    // The vertical bar's width is reserved whether or not that bar shows, so this test needs no
    // answer from the next one, which does depend on it: a horizontal bar takes height from the
    // list.
    const bool wide = right + 8 > picpath->width() - vsbPath->sizeHint().width();
    const bool tall = bottom > picpath->height() - (wide ? hsbPath->sizeHint().height() : 0);
    vsbPath->setVisible(tall || vsbPath->value() > 0);
    hsbPath->setVisible(wide || hsbPath->value() > 0);
    picpath->update();
}

bool frmPath::eventFilter(QObject* watched, QEvent* e) {
    if (watched == picpath && e->type() == QEvent::Paint) {
        QPainter p(picpath);
        p.drawImage(0, 0, image_);
        // Ends the event here, so that picpath's default painting does not follow.
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

void frmPath::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), ToQColor(g.table.TableColors[43]));
    const QRect r = picpath->geometry();
    Draw3DFrameOnForm(p, false, 2, r.left(), r.width(), r.top(), r.height());
}
