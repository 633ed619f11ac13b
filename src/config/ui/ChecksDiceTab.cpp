/*
 * Builds the page's controls and keeps them in step with the shared settings in g.table and
 * g.bets. Denominations, styles and options are written to those globals as they change, and
 * changes that alter the picture are followed by a redraw of the table and of the previews here.
 * The two style pickers are generic widgets whose callbacks the page's constructor fills in, so
 * their key and mouse handling knows nothing of checks or dice. The roll rate works differently: a
 * typed value waits, marked by the box's "tag" property, until ValidateSimRollRate reads it in the
 * unit remembered in rollRateUnit_.
 */
#include "config/ui/ChecksDiceTab.h"

#include <QSignalBlocker>

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QRadioButton>

#include "config/SimRollRate.h"
#include "config/ui/ConfigTabWidgets.h"
#include "state/Globals.h"
#include "core/Messages.h"
#include "core/Numeric.h"
#include "core/Ports.h"
#include "core/TextHelpers.h"
#include "game/Payoffs.h"
#include "platform/AmountBoxes.h"
#include "platform/QtSurface.h"
#include "platform/Text.h"
#include "platform/WindowHelpers.h"
#include "table/CheckImages.h"
#include "table/ChipStacks.h"
#include "table/DiceImages.h"

namespace {

// Half of the 28 pixel row height given to the check list, so a check fills its row exactly.
constexpr int kPreviewRadius = 14;

// Draws with the check images rebuilt at the preview radius, then puts
// the table's own images back.
template <class F>
void WithPreviewChecks(F&& draw) {
    // The radius reaches the drawing code through a global, so it is saved here and put back once
    // draw() returns. SelectedCheck is kept along with it, so a preview leaves the selection as it
    // was.
    const int32_t selected = g.bets.SelectedCheck, radius = g.table.CheckRadius;
    g.table.CheckRadius = kPreviewRadius;
    DrawChecksNDice();
    draw();
    g.bets.SelectedCheck = selected;
    g.table.CheckRadius = radius;
}

// The corners are inclusive pixels: with a one pixel pen drawRect covers x1 to x2, so the width is
// x2 - x1 without a + 1. QRect::right() and bottom() name the last pixel inside and fit this
// directly.
void DottedBox(QPainter& p, const QColor& c, int x1, int y1, int x2, int y2) {
    p.setPen(QPen(c, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(x1, y1, x2 - x1, y2 - y1);
}

// The little down arrow beside a selector.
class ArrowImage : public QWidget {
public:
    ArrowImage(QWidget* parent, const QString& name, int x, int y, std::function<void()> press)
        : QWidget(parent), press_(std::move(press)) {
        setObjectName(name);
        setGeometry(x, y, 17, 46);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(212, 208, 200));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygon({QPoint(4, 20), QPoint(13, 20), QPoint(8, 26)}));
    }
    void mousePressEvent(QMouseEvent*) override { press_(); }

private:
    std::function<void()> press_;
};

}  // namespace

StyleSelector::StyleSelector(QWidget* parent, const QString& name, QRect focusBox)
    : QWidget(parent), focusBox_(focusBox) {
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
}

void StyleSelector::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, preview);
    if (hasFocus()) DottedBox(p, Qt::black, focusBox_.left(), focusBox_.top(), focusBox_.right(), focusBox_.bottom());
}

void StyleSelector::mousePressEvent(QMouseEvent*) {
    // Focus is taken before open() runs. A list that is already open gets its focusOutEvent first,
    // stays visible because the cursor is over its selector, and open() then finds it visible and
    // closes it.
    setFocus();
    if (open) open();
}

void StyleSelector::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) {
        if (step) step(e->key() == Qt::Key_Up ? -1 : 1);
    } else if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (open) open();
    } else {
        QWidget::keyPressEvent(e);
    }
}

// The dotted box is painted only while the selector has focus, so both focus changes need a
// repaint.
void StyleSelector::focusInEvent(QFocusEvent*) { update(); }
void StyleSelector::focusOutEvent(QFocusEvent*) { update(); }

StyleList::StyleList(QWidget* parent, const QString& name, int styles, int rowHeight, int boxLeft, int boxRightInset)
    : QWidget(parent), styles_(styles), rowHeight_(rowHeight), boxLeft_(boxLeft), boxRightInset_(boxRightInset) {
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    hide();
}

// The height left over by the rows is shared among the spaces above, between and below them, one
// more than there are rows. For the checks that is (249 - 7 * 28) / 8 = 6.625, so 7 and a pitch of
// 35; for the dice (210 - 5 * 32) / 6 = 8.33, so 8 and a pitch of 40.
int StyleList::Gap() const {
    const int fixed = styles_ * rowHeight_;
    return int(CLng(double(height() - fixed) / (styles_ + 1)));
}

// Each style owns its row and half a gap on either side. In the check list y = 100 gives (100 -
// 3.5) / 35 = 2.76 and so style 3. In the dice list the last pixel, y = 209, would give style 6
// and is held to 5.
int StyleList::StyleAt(double y) const {
    const int s = int(VbInt((y - Gap() / 2.0) / Pitch())) + 1;
    return s < 1 ? 1 : s > styles_ ? styles_ : s;
}

void StyleList::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, rows);
    const int s = current ? current() : 1;
    // Starts half a gap above the row and is one pitch high, the same band StyleAt assigns to the
    // style.
    const int top = int(CLng(Gap() / 2.0 + (s - 1) * Pitch()));
    DottedBox(p, Qt::black, boxLeft_, top, width() - boxRightInset_, top + Pitch());
}

// The press chooses and the list stays open with its box moved; closing waits for the release, so
// the choice is seen first.
void StyleList::mousePressEvent(QMouseEvent* e) {
    if (choose) choose(StyleAt(e->position().y()));
    update();
}

void StyleList::mouseReleaseEvent(QMouseEvent*) {
    if (close) close();
}

void StyleList::keyPressEvent(QKeyEvent* e) {
    const int s = current ? current() : 1;
    // Up and Down wrap round at the ends, as StepStyle does for the closed selector.
    if (e->key() == Qt::Key_Up) choose(s <= 1 ? styles_ : s - 1);
    else if (e->key() == Qt::Key_Down) choose(s >= styles_ ? 1 : s + 1);
    else if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) close();
    else QWidget::keyPressEvent(e);
    update();
}

void StyleList::focusOutEvent(QFocusEvent*) {
    // A press on its own selector closes the list there instead.
    QWidget* under = QApplication::widgetAt(QCursor::pos());
    // The "opens" property holds the object name of the list a selector or arrow belongs to.
    // Hiding here would make the press that follows find the list closed and open it again.
    if (under && under->property("opens").toString() == objectName()) return;
    hide();
}

ChecksDiceTab::ChecksDiceTab(QWidget* page, QObject* boxFilter) : QWidget(page) {
    setObjectName("picLayoutPage");
    setGeometry(page->rect());

    picChecksSelected = new StyleSelector(this, "picChecksSelected", QRect(QPoint(11, 6), QPoint(225 - 12, 46 - 8)));
    picChecksSelected->setGeometry(56, 24, 225, 46);
    picDiceSelected = new StyleSelector(this, "picDiceSelected", QRect(QPoint(17, 3), QPoint(129 - 19, 46 - 4)));
    picDiceSelected->setGeometry(384, 24, 129, 46);
    // Like the selector's own press, the arrow moves the focus first and then calls the open
    // method, so a second press closes the list.
    imgChipsDnArw = new ArrowImage(this, "imgChipsDnArw", 280, 24, [this] {
        picChecksSelected->setFocus();
        OpenCheckList();
    });
    imgDiceDnArw = new ArrowImage(this, "imgDiceDnArw", 512, 24, [this] {
        picDiceSelected->setFocus();
        OpenDiceList();
    });
    const int denomX[5] = {60, 100, 140, 180, 220}, denomY[5] = {136, 168, 136, 168, 136};
    for (int i = 0; i < 5; ++i) {
        txtDenomination[i] = MakeNumberBox(this, QString("txtDenomination%1").arg(i), denomX[i], denomY[i], 57, 2, false,
                                           boxFilter);
        txtDenomination[i]->resize(57, 24);
        txtDenomination[i]->setMaxLength(7);
        // textChanged also fires when setText alters the text, so loading and restoring values
        // pass through Denomination_Change just as typing does.
        connect(txtDenomination[i], &QLineEdit::textChanged, this, [this, i] { Denomination_Change(i); });
    }
    lblDenominations_ = MakeLabel(this, "lblDenominations", "Check Denominations", 56, 208, 225);
    lblDenominations_->setAlignment(Qt::AlignCenter);
    chkUseCentsSymbol = MakeCheck(this, "chkUseCentsSymbol", QString(" Use %1 symbol for checks < 1").arg(QChar(0xA2)),
                                  56, 248, 230);
    chkAutoArrangeChips = MakeCheck(this, "chkAutoArrangeChips", " Auto-arrange checks", 56, 280, 230);
    lblDiceAction = MakeLabel(this, "lblDiceAction", " Dice Action: ", 392, 96, 90);
    const char* actions[3] = {" Normal", " Stationary", " Stationary Ctr"};
    for (int i = 0; i < 3; ++i) {
        optDiceAction[i] = MakeOption(this, QString("optDiceAction%1").arg(i), actions[i], 408, 120 + 24 * i, 120);
        // clicked is not emitted by setChecked, so showing the stored action in LoadSettings does
        // not write it back.
        connect(optDiceAction[i], &QRadioButton::clicked, this, [i] { g.table.DiceAction = i; });
    }
    lblSimRollRate = MakeLabel(this, "lblSimRollRate", " Sim roll rate: ", 392, 224, 100);
    // The group titles stand on their etched frames.
    for (QLabel* title : {lblDiceAction, lblSimRollRate}) {
        // The page paints the frame's top line at half the title's height. The filled background,
        // shrunk to the text, hides the part of the line behind the words.
        title->setAutoFillBackground(true);
        title->adjustSize();
    }
    Recolor();
    cmbRollsPerTime = new RollRateCombo(this);
    cmbRollsPerTime->setObjectName("cmbRollsPerTime");
    cmbRollsPerTime->setGeometry(408, 248, 112, 22);
    txtRollsPerHour = MakeNumberBox(this, "txtRollsPerHour", 408, 280, 112, 4, false, boxFilter);
    txtRollsPerHour->installEventFilter(this);
    cmbRollsPerTime->dropDown = [this] {
        if (txtRollsPerHour->property("tag").toString() == "changed") ValidateSimRollRate();
    };
    connect(cmbRollsPerTime, &QComboBox::currentIndexChanged, this, [this] { cmbRollsPerTime_Click(); });

    // Both lists start at y = 70, right under their selectors (24 + 46), and cover the controls
    // there while open. The style counts 7 and 5 are repeated in the step callbacks and in the two
    // open methods and have to agree.
    picChecks = new StyleList(this, "picChecks", 7, 28, 11, 11);
    picChecks->setGeometry(56, 70, 225, 249);
    picDice = new StyleList(this, "picDice", 5, 32, 17, 19);
    picDice->setGeometry(384, 70, 129, 210);
    // These names have to equal the lists' object names, which StyleList::focusOutEvent compares
    // them with.
    for (QWidget* w : {static_cast<QWidget*>(picChecksSelected), imgChipsDnArw})
        w->setProperty("opens", "picChecks");
    for (QWidget* w : {static_cast<QWidget*>(picDiceSelected), imgDiceDnArw}) w->setProperty("opens", "picDice");

    picChecks->current = [] { return int(g.table.CheckStyle); };
    picChecks->choose = [this](int s) {
        g.table.CheckStyle = s;
        DrawSelectedChecks();
    };
    picChecks->close = [this] {
        picChecks->hide();
        picChecksSelected->setFocus();
    };
    picDice->current = [] { return int(g.table.DiceStyle); };
    picDice->choose = [this](int s) {
        g.table.DiceStyle = s;
        DrawSelectedDice();
    };
    picDice->close = [this] {
        picDice->hide();
        picDiceSelected->setFocus();
    };
    picChecksSelected->open = [this] { OpenCheckList(); };
    picDiceSelected->open = [this] { OpenDiceList(); };
    picChecksSelected->step = [this](int step) {
        StepStyle(g.table.CheckStyle, 7, step);
        DrawSelectedChecks();
    };
    picDiceSelected->step = [this](int step) {
        StepStyle(g.table.DiceStyle, 5, step);
        DrawSelectedDice();
    };

    connect(chkUseCentsSymbol, &QCheckBox::clicked, this, [this] {
        if (g.config.SuppressControlEvents == kOn) return;
        g.table.UseCentsSymbol = chkUseCentsSymbol->isChecked() ? kOn : kOff;
        Screens().DrawTable();
        DrawSelectedChecks();
    });
    connect(chkAutoArrangeChips, &QCheckBox::clicked, this, [this] {
        if (g.config.SuppressControlEvents == kOn) return;
        g.table.AutoArrangeChips = chkAutoArrangeChips->isChecked() ? kOn : kOff;
        // Switching the option on rearranges the checks already lying on every seat and bet;
        // switching it off leaves the stacks as they are.
        if (g.table.AutoArrangeChips == kOn)
            for (int seat = 1; seat <= 8; ++seat)
                for (int bet = 1; bet <= 91; ++bet) ArrangeBetChecks(seat, bet);
        Screens().RefreshLayout();
    });

    optionsMenu_ = new QMenu("&Options", this);
    optionsMenu_->setObjectName("mnuOptionsChecks");
    mnuRestoreDefaultDenoms = optionsMenu_->addAction("&Restore default denominations", this,
                                                      [this] { mnuRestoreDefaultDenoms_Click(); });
    mnuRestoreDefaultDenoms->setObjectName("mnuRestoreDefaultDenoms");
    // Adding the first unit moves the combo box from index -1 to 0 and so runs
    // cmbRollsPerTime_Click, which fills txtRollsPerHour. The box and the connection have to exist
    // by then, which is why the units come last.
    for (int i = 0; i < kRollRateUnits; ++i) cmbRollsPerTime->addItem(RollRateUnitName(i));
}

void ChecksDiceTab::Recolor() {
    for (QLabel* title : {lblDiceAction, lblSimRollRate}) SetTextColor(title, QColor(0, 0, 255));
}

// Wraps at both ends: with 7 styles, 7 + 1 gives 1 and 1 - 1 gives 7. A stored style outside the
// range also lands on one of the ends.
void ChecksDiceTab::StepStyle(int32_t& style, int styles, int step) {
    style = style + step < 1 ? styles : style + step > styles ? 1 : style + step;
}

void ChecksDiceTab::LoadSettings() {
    // Denominations is counted from 1 and the boxes from 0, so box i shows entry i + 1.
    for (int i = 0; i < 5; ++i) txtDenomination[i]->setText(ToQt(PlainMoney(g.bets.Denominations[size_t(i + 1)])));
    chkUseCentsSymbol->setChecked(g.table.UseCentsSymbol != kOff);
    chkAutoArrangeChips->setChecked(g.table.AutoArrangeChips != kOff);
    DrawSelectedChecks();
    const int action = g.table.DiceAction;
    if (action >= 0 && action < 3) optDiceAction[action]->setChecked(true);
    // Setting the index emits nothing when it is 0 already, so the handler is called directly to
    // make sure the box shows the current rate.
    cmbRollsPerTime->setCurrentIndex(0);
    cmbRollsPerTime_Click();
}

// Five checks at the preview radius across a picture `width` wide, centred
// at height y, each above its denomination box.
QImage ChecksDiceTab::ChecksRow(int width, int height, int y) {
    QtSurface s(width, height, RGB(255, 255, 255));
    // The spacing is taken from the boxes: 140 - 100 = 40 puts the centres at 32, 72, 112, 152 and
    // 192. Box 0 has its centre at 60 + 28 = 88 on the page, which is 32 from the selector's left
    // edge at 56.
    const int d = txtDenomination[2]->x() - txtDenomination[1]->x();
    for (int k = 1; k <= 5; ++k) DrawCheck(s, int(CLng(k * d - 8.0)), y, k);
    return s.Image();
}

void ChecksDiceTab::DrawSelectedChecks() {
    const int h = picChecksSelected->height();
    WithPreviewChecks([&] { picChecksSelected->preview = ChecksRow(picChecksSelected->width(), h, int(CLng(h / 2.0 - 1))); });
    picChecksSelected->update();
    // Called after WithPreviewChecks has returned, when CheckRadius holds the table's value again.
    Screens().DrawTable();
}

void ChecksDiceTab::DrawSelectedDice() {
    const int w = picDiceSelected->width(), v = picDiceSelected->height();
    QtSurface s(w, v, RGB(255, 255, 255));
    // In the 129 pixel wide selector the two faces start at 28 and 70, which leaves 10 pixels
    // between the 32 pixel dice and centres the pair.
    DrawDieFace(s, int(CLng(w / 2.0 - 37)), int(CLng(v / 2.0 - 16)), 3, g.table.DiceStyle);
    DrawDieFace(s, int(CLng(w / 2.0 + 5)), int(CLng(v / 2.0 - 16)), 4, g.table.DiceStyle);
    picDiceSelected->preview = s.Image();
    picDiceSelected->update();
    Screens().DrawTable();
}

void ChecksDiceTab::OpenCheckList() {
    // The same call closes an open list, so selector and arrow act as toggles.
    if (picChecks->isVisible()) {
        picChecks->hide();
        return;
    }
    // A stored style outside the list falls back to 1 before it is used, so that the dotted box
    // lands on a row.
    if (g.table.CheckStyle < 1 || g.table.CheckStyle > 7) g.table.CheckStyle = 1;
    const int32_t style = g.table.CheckStyle;
    QImage rows(picChecks->size(), QImage::Format_ARGB32_Premultiplied);
    rows.fill(Qt::white);
    WithPreviewChecks([&] {
        QPainter p(&rows);
        for (int s = 1; s <= 7; ++s) {
            // The check images follow the global style, so each row sets it and rebuilds them
            // before drawing.
            g.table.CheckStyle = s;
            DrawChecksNDice();
            // The centre of row s. With a pitch of 35, style 1 is centred at 21 and drawn from y =
            // 7, one gap down; style 2 is drawn from 42.
            const int y = s * picChecks->Pitch() - 14;
            p.drawImage(0, y - 14, ChecksRow(picChecks->width(), 30, 14));
        }
        // The loop has left style 7 in the global; the chosen style is put back and its images
        // rebuilt before the radius is restored.
        g.table.CheckStyle = style;
        DrawChecksNDice();
    });
    picChecks->rows = rows;
    picChecks->show();
    picChecks->raise();
    // With the focus the list receives the arrow keys, and losing it later is what hides the list.
    picChecks->setFocus();
}

void ChecksDiceTab::OpenDiceList() {
    if (picDice->isVisible()) {
        picDice->hide();
        return;
    }
    if (g.table.DiceStyle < 1 || g.table.DiceStyle > 5) g.table.DiceStyle = 1;
    const int w = picDice->width();
    QtSurface s(w, picDice->height(), RGB(255, 255, 255));
    for (int style = 1; style <= 5; ++style) {
        // The top of the row, one gap below the end of the row before: 8, 48, 88 and so on.
        // DrawDieFace takes the style as an argument, so the global need not change during the
        // loop.
        const int y = style * picDice->Pitch() - 32;
        DrawDieFace(s, int(CLng(w / 2.0 - 37)), y, 3, style);
        DrawDieFace(s, int(CLng(w / 2.0 + 5)), y, 4, style);
    }
    picDice->rows = s.Image();
    picDice->show();
    picDice->raise();
    picDice->setFocus();
}

void ChecksDiceTab::Denomination_Change(int index) {
    QLineEdit* box = txtDenomination[index];
    const QString trimmed = box->text().trimmed();
    // setText emits textChanged and enters this method once more with the trimmed text. That inner
    // call finds nothing left to trim, so it goes no deeper.
    if (trimmed != box->text()) box->setText(trimmed);
    // A text that is no amount changes no check; it is refused before the tab is left.
    const auto amount = TypedAmount(box);
    if (!amount) return;
    g.bets.Denominations[size_t(index + 1)] = *amount;
    Screens().DrawTable();
    DrawSelectedChecks();
}

void ChecksDiceTab::mnuRestoreDefaultDenoms_Click() {
    if (ShowMessage("Do you want to restore all checks to their original Rollwise values?",
                    "Restore Default Denominations", 0x2406, 0) == kAnswerNo)
        return;
    RestoreDefaultDenominations();
    // Refilling the boxes also replaces a text that was no amount and had therefore never reached
    // Denominations.
    for (int i = 0; i < 5; ++i) txtDenomination[i]->setText(ToQt(PlainMoney(g.bets.Denominations[size_t(i + 1)])));
    Screens().DrawTable();
}

void ChecksDiceTab::cmbRollsPerTime_Click() {
    // A value typed in the unit shown until now is stored in that unit
    // before the box shows the rate in the new one, however the unit was
    // changed: the rate stays what was typed. A value that cannot be stored
    // keeps its refusal, and the box keeps its unit.
    if (txtRollsPerHour->property("tag").toString() == "changed" && ValidateSimRollRate() != -1) {
        // Without the blocker, putting the old unit back would emit currentIndexChanged, enter
        // this method again and show the refusal a second time.
        const QSignalBlocker quiet(cmbRollsPerTime);
        cmbRollsPerTime->setCurrentIndex(rollRateUnit_);
        return;
    }
    // Moved on only after the typed value was stored, because ValidateSimRollRate reads the box in
    // this unit.
    rollRateUnit_ = cmbRollsPerTime->currentIndex();
    txtRollsPerHour->setText(ToQt(RollRateText(rollRateUnit_)));
}

int ChecksDiceTab::ValidateSimRollRate() {
    // A comma that separates no thousands ("2,5") is no rate: told as in
    // every amount box, never stored as 2.
    if (!AmountBoxAccepted(txtRollsPerHour)) return 0;
    // The :: selects the free function from SimRollRate.h; the method of the same name would
    // otherwise hide it.
    const RollRateCheck r = ::ValidateSimRollRate(FromQt(txtRollsPerHour->text()), rollRateUnit_);
    if (!r.ok) {
        txtRollsPerHour->setFocus();
        ShowMessage(r.text, "Sim Roll Rate Out Of Limits", 0x211, 130);
        return 0;
    }
    // Clearing the tag marks the value as dealt with. The refusals above leave it set, so the same
    // text is checked again next time.
    txtRollsPerHour->setProperty("tag", "");
    return -1;
}

bool ChecksDiceTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtRollsPerHour && event->type() == QEvent::KeyPress &&
        !static_cast<QKeyEvent*>(event)->text().isEmpty()) {
        // The filter sees the key before the box does, so a text starting with '<' is gone by the
        // time the typed character arrives. Arrow keys carry no text and neither clear the box nor
        // set the tag.
        if (txtRollsPerHour->text().startsWith('<')) txtRollsPerHour->clear();
        txtRollsPerHour->setProperty("tag", "changed");
    }
    return QWidget::eventFilter(watched, event);
}

void ChecksDiceTab::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Selector and arrow share one frame. The arrow overlaps the selector's last pixel column (56
    // + 225 - 1 = 280), hence the - 1 in the width.
    for (auto [selector, arrow] : {std::pair<QWidget*, QWidget*>{picChecksSelected, imgChipsDnArw},
                                   {picDiceSelected, imgDiceDnArw}})
        Draw3DFrame(p, false, 2, selector->x(), selector->width() + arrow->width() - 1, selector->y(),
                    selector->height());
    const int selectorBottom = picChecksSelected->y() + picChecksSelected->height();
    // A grey and a white line on either side of each box's centre lead up to its check. Those of
    // the two lower boxes pass through the spaces between the upper ones: x = 128 lies between 116
    // and 140.
    for (QLineEdit* box : txtDenomination) {
        const int x = box->x() + box->width() / 2;
        p.setPen(QColor(128, 128, 128));
        p.drawLine(x - 1, box->y(), x - 1, selectorBottom + 2);
        p.setPen(Qt::white);
        p.drawLine(x + 1, selectorBottom + 2, x + 1, box->y() + 1);
    }
    // A white rectangle with a black one shifted a pixel up and left gives the etched look. The
    // frame runs from the middle of the title to 15 pixels below the last control.
    auto etched = [&](QWidget* title, QWidget* last) {
        const int left = picDiceSelected->x(), right = imgDiceDnArw->x() + imgDiceDnArw->width();
        const int top = title->y() + title->height() / 2, bottom = last->y() + last->height() + 15;
        p.setBrush(Qt::NoBrush);
        p.setPen(Qt::white);
        p.drawRect(left, top, right - left, bottom - top);
        p.setPen(Qt::black);
        p.drawRect(left - 1, top - 1, right - left - 1, bottom - top - 1);
    };
    etched(lblDiceAction, optDiceAction[2]);
    etched(lblSimRollRate, txtRollsPerHour);
}
