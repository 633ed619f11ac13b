/*
 * Draws small pictures with QPainter into transparent ARGB images, so no image files are read.
 * Dice go through three layers: one places the pips, one a whole die, one a set of animation
 * frames. These sets are kept after the first request, while icons and the logo are drawn afresh
 * at each call. Coordinates are pixels with y pointing down.
 */
#include "platform/Artwork.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace {

// Pips of a face, in a die of side 1 centred on the origin.
void DrawPips(QPainter& p, int face, double side) {
    // Pips sit 0.27 of the side from the centre. A die of side 26 puts them 7.02 pixels out with a
    // radius of 2.34.
    static const double k = 0.27;
    // Index order is top left, top right, middle left, centre, middle right, bottom left, bottom
    // right; the face lists below depend on it.
    const QPointF all[] = {{-k, -k}, {k, -k}, {-k, 0}, {0, 0}, {k, 0}, {-k, k}, {k, k}};
    std::vector<int> idx;
    switch (face) {
    case 1: idx = {3}; break;
    case 2: idx = {0, 6}; break;
    case 3: idx = {0, 3, 6}; break;
    case 4: idx = {0, 1, 5, 6}; break;
    case 5: idx = {0, 1, 3, 5, 6}; break;
    // A face outside 1 to 5 is drawn as a six.
    default: idx = {0, 1, 2, 4, 5, 6}; break;
    }
    const double r = side * 0.09;
    for (int i : idx) p.drawEllipse(all[i] * side, r, r);
}

void DrawDie(QPainter& p, QPointF centre, double side, double degrees, int face, bool blue) {
    // The saved state keeps this die's shift and turn from adding to those of the next one drawn
    // with the same painter.
    p.save();
    p.translate(centre);
    p.rotate(degrees);
    const QColor body = blue ? QColor(40, 80, 220) : QColor(250, 250, 250);
    const QColor pip = blue ? QColor(255, 255, 255) : QColor(200, 0, 0);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(-side / 2, -side / 2, side, side), side * 0.18, side * 0.18);
    p.setPen(Qt::NoPen);
    p.setBrush(pip);
    DrawPips(p, face, side);
    p.restore();
}

std::vector<QImage> MakeFrames(bool blue, bool pair) {
    std::vector<QImage> frames;
    for (int f = 0; f < kDiceFrames; ++f) {
        QImage img(kDiceFrameWidth, kDiceFrameHeight, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // Each frame turns 5.625 degrees further, so the last stands at 84.375, one step short of
        // the quarter turn.
        const double turn = 90.0 * f / kDiceFrames;  // a square repeats every quarter turn
        if (pair) {
            // A turning square of side 17 reaches about 12 pixels from its centre, so both dice
            // stay inside the 47 x 41 frame at every angle.
            DrawDie(p, {14, 15}, 17, turn, 5, blue);
            DrawDie(p, {32, 26}, 17, -turn, 3, blue);
        } else {
            DrawDie(p, {23.5, 20.5}, 26, turn, 5, blue);
        }
        frames.push_back(img);
    }
    return frames;
}

}  // namespace

const std::vector<QImage>& RotatingDiceFrames(bool blue, bool pair) {
    // All four sets are built on the first call and live until the program ends, so callers may
    // hold the reference. The nesting must match the [blue][pair] lookup.
    static const std::vector<QImage> frames[2][2] = {{MakeFrames(false, false), MakeFrames(false, true)},
                                                     {MakeFrames(true, false), MakeFrames(true, true)}};
    return frames[blue][pair];
}

QImage MessageIcon(MsgIcon icon) {
    QImage img(40, 40, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font("Arial", 20, QFont::Bold);
    p.setFont(font);
    switch (icon) {
    case MsgIcon::OK: {
        p.setPen(QPen(QColor(0, 90, 0), 1.5));
        p.setBrush(QColor(40, 170, 60));
        p.drawEllipse(QRectF(2, 2, 36, 36));
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({{11, 21}, {17, 28}, {29, 12}}));
        break;
    }
    case MsgIcon::Stop: {
        QPolygonF oct;
        for (int i = 0; i < 8; ++i) {
            // Starting at 22.5 degrees gives the octagon a flat top; its first corner falls at
            // about (36.6, 26.9).
            const double a = (22.5 + 45 * i) * M_PI / 180;
            oct << QPointF(20 + 18 * std::cos(a), 20 + 18 * std::sin(a));
        }
        p.setPen(QPen(QColor(110, 0, 0), 1.5));
        p.setBrush(QColor(210, 20, 20));
        p.drawPolygon(oct);
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(13, 13), QPointF(27, 27));
        p.drawLine(QPointF(27, 13), QPointF(13, 27));
        break;
    }
    case MsgIcon::Qmark:
        p.setPen(QPen(QColor(0, 40, 120), 1.5));
        p.setBrush(QColor(40, 100, 220));
        p.drawEllipse(QRectF(2, 2, 36, 36));
        p.setPen(Qt::white);
        p.drawText(QRectF(2, 2, 36, 36), Qt::AlignCenter, "?");
        break;
    case MsgIcon::Alert:
        p.setPen(QPen(QColor(120, 90, 0), 1.5));
        p.setBrush(QColor(250, 200, 30));
        p.drawPolygon(QPolygonF({{20, 3}, {38, 36}, {2, 36}}));
        p.setPen(Qt::black);
        p.drawText(QRectF(2, 10, 36, 28), Qt::AlignCenter, "!");
        break;
    case MsgIcon::None:
        break;
    }
    return img;
}

QImage RollwiseLogo(int width, int height) {
    QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font("Times New Roman", 10, QFont::Bold);
    font.setItalic(true);
    font.setPixelSize(height - 2);
    QPainterPath text;
    text.addText(0, 0, font, "Rollwise");
    const QRectF b = text.boundingRect();
    // The smaller ratio makes the text fit both ways with a pixel to spare on each side. A path of
    // 120 x 15 in a 100 x 20 logo gives min(0.817, 1.2), so the width decides.
    const double s = std::min((width - 2) / b.width(), (height - 2) / b.height());
    // The shift comes before the scaling and so is in image pixels. Subtracting the scaled left
    // and top cancels the path's own offset, as its baseline, not its top, lies at 0.
    p.translate((width - b.width() * s) / 2 - b.left() * s, (height - b.height() * s) / 2 - b.top() * s);
    p.scale(s, s);
    p.setPen(QPen(QColor(0, 0, 90), 0.8));
    p.setBrush(QColor(0, 40, 190));
    p.drawPath(text);
    return img;
}
