/*
 * Lets one of 45 table elements be picked and gives it a colour or, for the large surfaces, a
 * texture. colorElement_ holds the chosen element; the colour bars, the palette and the swatches
 * write to its entry in g.table.TableColors and then bring the table and the page up to date.
 * Refresh has Render compose the page into page_, and paintEvent copies that image to the screen.
 * Palette, samples and swatches are pictures rather than controls, so mousePressEvent works out
 * from the coordinates what was hit, and its areas have to agree with what Render draws.
 */
#include "config/ui/ColorsTab.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>

#include "config/TableColorSchemes.h"
#include "config/ui/ConfigTabWidgets.h"
#include "state/Globals.h"
#include "core/Numeric.h"
#include "core/Ports.h"
#include "platform/QtSurface.h"
#include "platform/WindowHelpers.h"
#include "table/CheckImages.h"
#include "table/DiceImages.h"
#include "table/Pictures.h"

namespace {

constexpr int kPageWidth = 577, kPageHeight = 369;
// The left edge and width shared by the palette, the RGB line, the colour bars and the texture
// sample.
constexpr int kPaletteLeft = 392, kPalBoxWidth = 173;

struct ElementRow {
    const char* caption;
    int left;
    // Kept as a fraction because some rows are 18.4 pixels apart; rounding each top by itself
    // keeps the error from adding up down the column.
    double top;
};

// The 45 elements: caption, option left edge and top on the page.
const std::array<ElementRow, 45> kElements = [] {
    // The position in this array is also the index into g.table.TableColors, so the order of the
    // captions must not change. Elements 0 to 4 have large swatches and textures, 5 to 12 are the
    // bodies and pips of the dice, and 43 and 44 are the form backgrounds.
    std::array<ElementRow, 45> e{};
    const char* names[45] = {" Felt ",       " Lines",        " Rail (int)",  " Rail (ext)",   " Floor",
                             " Die 1",       " Pips",         " Die 2",       " Pips",         " Hardway dice",
                             " Pips",        " Prop dice",    " Pips",        " Passline",     " Come",
                             " Don't Pass",  " Don't Come",   " Point 4",     " Point 5",      " Point 6",
                             " Point 8",     " Point 9",      " Point 10",    " Field",        " Midway",
                             " Seven",       " Any craps",    " C (craps)",   " E (eleven)",   " World",
                             " Horn",        " Big 6",        " Big 8",       " Over 7",       " Under 7",
                             " All Small",   " All Tall",     " Make All",    " 4 Rolls No 7", " 7 Point 7",
                             " Point 7",     " Fire",         " Prop payoffs", " Forms bg1",   " Forms bg2"};
    const double aTops[5] = {25, 58, 90, 123, 156}, bTops[4] = {183, 202, 220, 238};
    for (int i = 0; i < 45; ++i) {
        e[size_t(i)].caption = names[i];
        if (i < 5) e[size_t(i)].left = 63, e[size_t(i)].top = aTops[i];
        else if (i <= 12) e[size_t(i)].left = 288, e[size_t(i)].top = 19 + 20 * (i - 5);
        else if (i <= 16) e[size_t(i)].left = 32, e[size_t(i)].top = bTops[i - 13];
        else if (i <= 22) e[size_t(i)].left = 32, e[size_t(i)].top = 257 + 18.4 * (i - 17);
        else if (i <= 32) e[size_t(i)].left = 160, e[size_t(i)].top = 183 + 18.4 * (i - 23);
        else if (i <= 42) e[size_t(i)].left = 288, e[size_t(i)].top = 183 + 18.4 * (i - 33);
        else e[size_t(i)].left = 160, e[size_t(i)].top = i == 43 ? 140 : 160;
    }
    return e;
}();

QColor Qc(Color c) { return ToQColor(c); }

// The hidden texture strip of the table window, when it is drawn.
const QImage* TextureStrip() {
    // The cast gives null when the picture is some other kind of surface; that and an empty image
    // both mean no strip, and AndTile then leaves the plain colour.
    auto* s = dynamic_cast<QtSurface*>(&Picture(Pic::Texture));
    return s && !s->Image().isNull() ? &s->Image() : nullptr;
}

// ANDs tile `texture` (56 x h from its top) onto the target at (x, y).
void AndTile(QPainter& p, int x, int y, int w, int h, int texture) {
    const QImage* strip = TextureStrip();
    // Texture 0 stands for no texture.
    if (!strip || texture <= 0) return;
    p.save();
    p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    // The tiles lie one below the other every 56 pixels, so texture 3 is read from y = 168. Source
    // and target have the same size, so nothing is scaled. ANDing keeps the colour under white
    // pixels and darkens it under others.
    p.drawImage(QRect(x, y, w, h), *strip, QRect(0, 56 * texture, w, h));
    p.restore();
}

}  // namespace

ColorsTab::ColorsTab(QWidget* page) : QWidget(page) {
    setObjectName("picColorsPage");
    setGeometry(0, 0, kPageWidth, kPageHeight);
    for (int i = 0; i < 45; ++i) {
        const ElementRow& e = kElements[size_t(i)];
        optTableColors[i] = MakeOption(this, QString("optTableColors%1").arg(i), e.caption, e.left, int(CLng(e.top)),
                                       i < 5 ? 90 : 104);
        optTableColors[i]->resize(optTableColors[i]->width(), 17);
        connect(optTableColors[i], &QRadioButton::clicked, this, [this, i] { optTableColors_Click(i); });
    }
    fraSpotlight_ = new QGroupBox("Spotlight", this);
    fraSpotlight_->setObjectName("fraSpotlight");
    fraSpotlight_->setGeometry(150, 12, 70, 117);
    const char* levels[4] = {" Off", " Low", " Med", " Hi"};
    for (int i = 0; i < 4; ++i) {
        optSpotlight[i] = MakeOption(fraSpotlight_, QString("optSpotlight%1").arg(i), levels[i], 8, 20 + 23 * i, 58);
        connect(optSpotlight[i], &QRadioButton::clicked, this, [i] {
            if (g.config.SuppressControlEvents == kOn) return;
            g.table.SpotlightLevel = i;
            Screens().DrawTable();
        });
    }
    picColorpal = new QWidget(this);
    picColorpal->setObjectName("picColorpal");
    picColorpal->setGeometry(kPaletteLeft, 19, kPalBoxWidth, 187);
    // The widget just marks the place of the palette. Clicks pass through it to the page, whose
    // mousePressEvent compares them with its geometry; the sample box below works the same way.
    picColorpal->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblRGB = MakeLabel(this, "lblRGB", "", kPaletteLeft, 214, kPalBoxWidth);
    lblRGB->setAlignment(Qt::AlignCenter);
    for (int i = 0; i < 3; ++i) {
        hsbColor[i] = new QScrollBar(Qt::Horizontal, this);
        hsbColor[i]->setObjectName(QString("hsbColor%1").arg(i));
        hsbColor[i]->setGeometry(kPaletteLeft, 232 + 12 * i, kPalBoxWidth, 12);
        hsbColor[i]->setRange(0, 255);
        hsbColor[i]->setPageStep(10);
        // Without tracking, valueChanged waits for the end of a drag while sliderMoved reports the
        // steps in between. BarChanged can so tell a drag from a finished change.
        hsbColor[i]->setTracking(false);
        connect(hsbColor[i], &QScrollBar::valueChanged, this, [this, i] { BarChanged(i, false); });
        connect(hsbColor[i], &QScrollBar::sliderMoved, this, [this, i](int v) {
            // Blocked so that setting the position cannot emit sliderMoved and enter this handler
            // again.
            hsbColor[i]->blockSignals(true);
            hsbColor[i]->setSliderPosition(v);
            hsbColor[i]->blockSignals(false);
            BarChanged(i, true);
        });
    }
    picTextures = new QWidget(this);
    picTextures->setObjectName("picTextures");
    picTextures->setGeometry(kPaletteLeft, 299, kPalBoxWidth, 65);
    picTextures->setAttribute(Qt::WA_TransparentForMouseEvents);
    hsbTextures = new QScrollBar(Qt::Horizontal, this);
    hsbTextures->setObjectName("hsbTextures");
    hsbTextures->setGeometry(kPaletteLeft, 299 + 65 - 14, kPalBoxWidth, 14);
    hsbTextures->setRange(0, 15);
    // Scrolling changes just the sample; the texture is applied to the table when the sample is
    // clicked.
    connect(hsbTextures, &QScrollBar::valueChanged, this, [this] { Refresh(); });

    // The palette picture, drawn once.
    palette_ = QImage(::kPaletteWidth, kPaletteHeight, QImage::Format_RGB32);
    for (int y = 0; y < kPaletteHeight; ++y)
        for (int x = 0; x < kPaletteWidth; ++x) palette_.setPixel(x, y, Qc(PalettePictureColorAt(x, y)).rgb());

    optionsMenu_ = new QMenu("&Options", this);
    optionsMenu_->setObjectName("mnuOptionsColors");
    // Listed in scheme order, since entry i names the action that applies scheme i.
    const char* names[8] = {"mnuSetTableTraditionalGreen", "mnuSetTableBurgundy", "mnuSetTableHotChocolate",
                            "mnuSetTableOak",              "mnuSetTableSunrise",  "mnuSetTableBlueVelvet",
                            "mnuSetTableBlueJeans",        "mnuSetTableBlackLight"};
    for (int i = 0; i < kTableColorSchemes; ++i) {
        mnuScheme[i] = optionsMenu_->addAction(TableColorSchemeCaption(i), this, [this, i] { ApplyScheme(i); });
        mnuScheme[i]->setObjectName(names[i]);
    }
    // setChecked emits no clicked, so this marks the button without running optTableColors_Click.
    optTableColors[0]->setChecked(true);
}

void ColorsTab::LoadSettings() {
    const int level = g.table.SpotlightLevel;
    if (level >= 0 && level < 4) optSpotlight[level]->setChecked(true);
    ShowRgbOfElement();
    Refresh();
}

void ColorsTab::Shown() {
    // Textures exist for elements 0 to 4 alone; for the others the bar keeps its value.
    if (colorElement_ < 5) hsbTextures->setValue(g.table.TableTextures[size_t(colorElement_)]);
    Refresh();
}

void ColorsTab::ShowRgbText() {
    lblRGB->setText(QString("Red %1   Green %2   Blue %3")
                        .arg(hsbColor[0]->value())
                        .arg(hsbColor[1]->value())
                        .arg(hsbColor[2]->value()));
}

void ColorsTab::ShowRgbOfElement() {
    // The flag makes BarChanged ignore the setValue calls below. Without it, going from (10, 20,
    // 30) to (200, 100, 50) would store (200, 20, 30) in the element after the first bar and spoil
    // its colour.
    linkingColorBars_ = true;
    const Color c = g.table.TableColors[size_t(colorElement_)];
    const int channel[3] = {RedOf(c), GreenOf(c), BlueOf(c)};
    for (int i = 0; i < 3; ++i) {
        hsbColor[i]->setValue(channel[i]);
        hsbColor[i]->setSliderPosition(channel[i]);
    }
    ShowRgbText();
    linkingColorBars_ = false;
    // Remembers where the bars stand, as the starting point from which a linked move is measured.
    for (int i = 0; i < 3; ++i) barTags_[size_t(i)] = hsbColor[i]->value();
}

void ColorsTab::optTableColors_Click(int index) {
    colorElement_ = index;
    optTableColors[index]->setChecked(true);
    ShowRgbOfElement();
    if (index < 5) hsbTextures->setValue(g.table.TableTextures[size_t(index)]);
    Refresh();
}

// The common ending of a colour change.
void ColorsTab::SetColorOfElement(Color c) {
    g.table.TableColors[size_t(colorElement_)] = c;
    ShowRgbOfElement();
    // Elements 5 to 8 colour the dice, whose images have to be rebuilt before the table is drawn
    // with them.
    if (colorElement_ >= 5 && colorElement_ <= 8) DrawChecksNDice();
    Screens().DrawTable();
    // The form backgrounds show on the other screens too, so those are refreshed as well.
    if (colorElement_ > 42) {
        Screens().RefreshAllScreens();
        if (formResize) formResize();
    }
    Refresh();
}

void ColorsTab::BarChanged(int index, bool dragging) {
    // Setting the other bars during a linked move emits their valueChanged; those nested calls end
    // here.
    if (linkingColorBars_ && !dragging) return;
    // The slider position is read because value() still holds the old number during a drag.
    auto value = [this](int i) { return hsbColor[i]->sliderPosition(); };
    // With Ctrl held the other two bars follow. If red goes from 100 to 120 while green is 150 and
    // blue 250, green becomes 170 and blue stops at 255.
    if (QGuiApplication::keyboardModifiers() & Qt::ControlModifier) {
        linkingColorBars_ = true;
        std::array<int, 3> bars{value(0), value(1), value(2)};
        MoveLinkedBars(bars, index, barTags_[size_t(index)]);
        for (int k = 1; k <= 2; ++k) {
            QScrollBar* other = hsbColor[(index + k) % 3];
            other->setValue(bars[size_t((index + k) % 3)]);
            other->setSliderPosition(bars[size_t((index + k) % 3)]);
        }
        linkingColorBars_ = false;
    }
    g.table.TableColors[size_t(colorElement_)] = RGB(value(0), value(1), value(2));
    // Updated at every step, so the next linked move adds just the new difference. The final call
    // at the end of a drag then finds a difference of 0 and leaves the other bars in place.
    for (int i = 0; i < 3; ++i) barTags_[size_t(i)] = value(i);
    lblRGB->setText(QString("Red %1   Green %2   Blue %3").arg(value(0)).arg(value(1)).arg(value(2)));
    if (colorElement_ >= 5 && colorElement_ <= 8) DrawChecksNDice();
    // During a drag only this page is redrawn; the table and the other screens follow once the bar
    // is released.
    if (!dragging) {
        Screens().DrawTable();
        if (colorElement_ > 42) {
            Screens().RefreshAllScreens();
            if (formResize) formResize();
        }
    }
    Refresh();
}

void ColorsTab::ApplyScheme(int scheme) {
    SetTableColorScheme(scheme);
    g.config.SuppressControlEvents = kOn;
    optSpotlight[g.table.SpotlightLevel]->setChecked(true);
    g.config.SuppressControlEvents = kOff;
    ShowRgbOfElement();
    // A scheme replaces the dice colours as well, so the images are rebuilt whichever element is
    // selected. The form backgrounds stay, so the other screens need no refresh.
    DrawChecksNDice();
    Screens().DrawTable();
    Refresh();
}

void ColorsTab::picColorpal_MouseDown(int x, int y) {
    // Undoes the scaling of Render, which stretches the 169 x 190 picture over the 173 x 187 box.
    // Rounding down stays inside the picture: x = 172 gives column 168 and y = 186 gives row 188.
    const int px = x * ::kPaletteWidth / picColorpal->width(), py = y * kPaletteHeight / picColorpal->height();
    SetColorOfElement(PalettePictureColorAt(px, py));
}

int ColorsTab::Mid(int i, int j) const {
    // The middle between the top of option i and the bottom of option j. For 5 and 6 that is (19 +
    // 39 + 17) / 2 = 37.5, so 37.
    return int(VbInt(double(CLng(optTableColors[i]->y() + optTableColors[j]->y() + optTableColors[j]->height())) / 2));
}

void ColorsTab::picColors_MouseDown(int x, int y) {
    const int left5 = optTableColors[5]->x();
    if (x >= left5 - 35 && x <= left5 + 4) {
        for (auto [i, j] : {std::pair{5, 6}, {7, 8}, {33, 34}, {35, 36}}) {
            const int m = Mid(i, j);
            if (y >= m - 16 && y <= m + 15) {
                // Takes the colour of the very pixel clicked from the composed page, so a die
                // yields its body or its pips depending on the spot.
                SetColorOfElement(FromQRgb(page_.pixel(x, y)));
                return;
            }
        }
    }
    for (int i = 0; i < 45; ++i) {
        // The dice elements have no swatches.
        if (i >= 5 && i <= 12) continue;
        const QRadioButton* o = optTableColors[i];
        // The areas repeat the swatches of Render. With options 17 pixels high, the large ones
        // span 56 x 26 pixels and the small ones 20 x 12.
        const bool hit = i < 5 ? x >= o->x() - 61 && x <= o->x() - 6 && y >= o->y() - 5 && y <= o->y() + o->height() + 3
                               : x >= o->x() - 25 && x <= o->x() - 6 && y >= o->y() + 2 && y <= o->y() + o->height() - 4;
        if (hit) {
            // A click on a swatch copies its colour to the element being edited; it does not
            // select the swatch's own element.
            SetColorOfElement(g.table.TableColors[size_t(i)]);
            return;
        }
    }
}

void ColorsTab::picTextures_MouseDown() {
    // Reached only while the sample is visible, which limits colorElement_ to 0, 2, 3 and 4,
    // elements that have a texture.
    ApplyTableTexture(colorElement_, hsbTextures->value());
    Refresh();
    Screens().DrawTable();
}

void ColorsTab::mousePressEvent(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    if (picColorpal->geometry().contains(at)) {
        picColorpal_MouseDown(at.x() - picColorpal->x(), at.y() - picColorpal->y());
    } else if (picTextures->isVisible() && picTextures->geometry().contains(at)) {
        picTextures_MouseDown();
    } else {
        picColors_MouseDown(at.x(), at.y());
    }
}

void ColorsTab::Refresh() {
    // Style 1 dice carry no colours of their own.
    const bool plainDice = g.table.DiceStyle == 1;
    for (int i = 5; i <= 8; ++i) optTableColors[i]->setEnabled(!plainDice);
    // A dice element cannot stay selected once its option is disabled, so the felt takes over.
    // That call runs Refresh again, but with element 0, so it goes no deeper.
    if (plainDice && colorElement_ >= 5 && colorElement_ <= 8) optTableColors_Click(0);
    Render();
    update();
}

void ColorsTab::PaintTextureSample(QPainter& p, const QRect& area, int texture) {
    p.fillRect(area, Qc(g.table.TableColors[size_t(colorElement_)]));
    // Repeats the 56 pixel tile across the area and cuts the last one short: a width of 173 takes
    // three whole tiles and one of 5 pixels.
    for (int x = 0; x < area.width(); x += 56)
        AndTile(p, area.x() + x, area.y(), std::min(56, area.width() - x), area.height(), texture);
}

void ColorsTab::Render() {
    page_ = QImage(size(), QImage::Format_RGB32);
    page_.fill(palette().color(QPalette::Window));
    QPainter p(&page_);
    const bool sample = colorElement_ == 0 || colorElement_ == 2 || colorElement_ == 3 || colorElement_ == 4;
    picTextures->setVisible(sample);
    hsbTextures->setVisible(sample);
    // The lowest 14 pixels of the box belong to the texture scroll bar and are left out of the
    // sample.
    if (sample) PaintTextureSample(p, picTextures->geometry().adjusted(0, 0, 0, -14), hsbTextures->value());

    // The margin to the right of the palette, 577 - 392 - 173 = 12. The left column is moved to
    // match it here, so the swatches and the hit tests go by the options' positions after this
    // step.
    const int shift = width() - kPaletteLeft - kPalBoxWidth;
    const int cy = int(CLng(optTableColors[0]->height() + 9.0));
    for (int i = 0; i < 5; ++i) {
        QRadioButton* o = optTableColors[i];
        o->move(shift + 61, o->y());
        const int l = o->x() - 61, t = o->y() - 5;
        Draw3DFrame(p, false, 2, l, 56, t, cy);
        p.fillRect(QRect(QPoint(l, t), QPoint(o->x() - 6, o->y() + cy - 6)), Qc(g.table.TableColors[size_t(i)]));
        AndTile(p, l, t, 56, cy, g.table.TableTextures[size_t(i)]);
    }
    const int b = int(CLng(optTableColors[13]->height() - 5.0));
    for (int i = 13; i <= 44; ++i) {
        QRadioButton* o = optTableColors[i];
        if (i <= 22) o->move(shift + 25, o->y());
        Draw3DFrame(p, false, 2, o->x() - 25, 20, o->y() + 2, b);
        p.fillRect(QRect(QPoint(o->x() - 25, o->y() + 2), QPoint(o->x() - 6, o->y() + b + 1)),
                   Qc(g.table.TableColors[size_t(i)]));
    }
    // Both faces go onto one surface, the second at y = 40, and are cut out separately below. Each
    // is centred on its pair of options, which is the area picColors_MouseDown tests.
    QtSurface dice(32, 32 * 2 + 8, RGB(255, 255, 255));
    DrawDieFace(dice, 0, 0, 3, g.table.DiceStyle);
    DrawDieFace(dice, 0, 40, 4, g.table.DiceStyle);
    p.drawImage(QPoint(optTableColors[5]->x() - 35, Mid(5, 6) - 16), dice.Image(), QRect(0, 0, 32, 32));
    p.drawImage(QPoint(optTableColors[7]->x() - 35, Mid(7, 8) - 16), dice.Image(), QRect(0, 40, 32, 32));
    // Draws a die straight from the two element colours. The pips start at 3, 12 or 21 and reach 8
    // further, so the margin is 3 on both sides of the 32 pixel square.
    auto drawnDie = [&](int element, int pipsElement, std::initializer_list<QPoint> pips) {
        const int t = optTableColors[element]->x() - 35, e = Mid(element, pipsElement) - 16;
        p.setPen(Qt::black);
        p.setBrush(Qc(g.table.TableColors[size_t(element)]));
        p.drawRect(t, e, 32, 32);
        p.setPen(Qc(g.table.TableColors[size_t(pipsElement)]));
        p.setBrush(Qc(g.table.TableColors[size_t(pipsElement)]));
        for (QPoint at : pips) p.drawEllipse(t + at.x(), e + at.y(), 8, 8);
    };
    drawnDie(9, 10, {{3, 3}, {3, 21}, {12, 12}, {21, 3}, {21, 21}});
    drawnDie(11, 12, {{3, 3}, {3, 12}, {3, 21}, {21, 3}, {21, 12}, {21, 21}});
    p.drawImage(picColorpal->geometry(), palette_);
}

void ColorsTab::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The page is shown as composed, so a colour read from page_ is the one seen under the cursor.
    p.drawImage(0, 0, page_);
}
