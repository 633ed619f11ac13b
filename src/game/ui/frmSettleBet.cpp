/*
 * Runs the modal window that asks what to do with a won bet. QtSettlePort::Settle passes a
 * SettleDialogState to ShowModal, which fills the controls, places the buttons under the last line
 * in use and waits in exec(). Showing the window triggers Activate for colours and focus, and a
 * button click stores its index in choice_. ShowModal then writes the operator, units and amount
 * texts back into the state and returns the choice. One instance serves one settlement after
 * another, so cmdHandle_Click puts the lines, colours and enabled states back before the next one.
 */
#include "game/ui/frmSettleBet.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "state/Globals.h"
#include "core/Ports.h"
#include "core/TextHelpers.h"
#include "core/SeatPorts.h"
#include "platform/AmountBoxes.h"
#include "platform/QtSurface.h"
#include "platform/Text.h"
#include "platform/WindowHelpers.h"

namespace {

// Labels take their text colour from WindowText and line edits from Text, so both are set. Without
// the auto fill a label would not paint its Window colour.
void SetColors(QWidget* w, Color text, Color back) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, ToQColor(text));
    p.setColor(QPalette::Text, ToQColor(text));
    p.setColor(QPalette::Window, ToQColor(back));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Finds the table by its object name. With no such window the result is null and the dialog is
// created without a parent.
QWidget* TableWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmCrapTable") return w;
    return nullptr;
}

// Design places in twips: left and width of each button, of the row-5 and
// row-6 controls, and of the two label columns.
struct Place { int left, width; };
// The order is that of cmdHandle. The last two entries are narrow because the operator, amount and
// units controls share their rows.
constexpr Place kHandle[kSettleButtons] = {{1320, 2175}, {1080, 2655}, {840, 3135}, {600, 3615},
                                           {360, 4095},  {120, 1215},  {120, 1575}};
constexpr Place kOperator{1320, 375}, kAmount{1680, 1455}, kUnits{3150, 1545};
constexpr Place kDescription{360, 2295}, kAmountLabel{2640, 1815};
// At 15 twips a pixel the lines start 16 pixels apart and are 17 high, so neighbouring labels
// overlap by one pixel.
constexpr int kLineTop[kSettleRows] = {240, 480, 720, 960, 1200};
constexpr int kLineHeight = 255, kButtonHeight = 375;
constexpr int kWidth = 4812, kHeight = 4956;
constexpr Color kBack = RGB(192, 192, 192), kLabelBack = RGB(128, 255, 255);

// The dialog is a child of the table window and is destroyed with it. The QPointer then turns
// null, and Instance() builds a new one.
QPointer<frmSettleBet> instance;

}  // namespace

// Falls back to 15 twips a pixel while no positive scale is set, which also prevents a division by
// zero. Fractions are cut off: 4956 / 15 gives 330.
int frmSettleBet::px(double twips) const { return int(twips / (g.core.TwipsPerPixelX > 0 ? g.core.TwipsPerPixelX : 15)); }
int frmSettleBet::py(double twips) const { return int(twips / (g.core.TwipsPerPixelY > 0 ? g.core.TwipsPerPixelY : 15)); }

frmSettleBet::frmSettleBet(QWidget* owner) : QDialog(owner) {
    setObjectName("frmSettleBet");
    setWindowTitle("* * *  Winner  * * *");
    // Only the title bar is requested, so the window has no close button of its own.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(QFont("Arial", 9, QFont::Bold));
    SetColors(this, RGB(0, 0, 0), kBack);

    for (int r = 0; r < kSettleRows; ++r) {
        for (int k = 0; k < 2; ++k) {
            auto* l = new QLabel(this);
            // Column 0 holds the description and column 1 the amount; the two labels of a line
            // share its top.
            const Place& p = k == 0 ? kDescription : kAmountLabel;
            l->setObjectName(QString(k == 0 ? "lblWonBet%1" : "lblWonBetType%1").arg(r));
            l->setGeometry(px(p.left), py(kLineTop[r]), px(p.width), py(kLineHeight));
            l->setAlignment(Qt::AlignCenter);
            l->setWordWrap(true);
            l->setTextFormat(Qt::PlainText);
            l->installEventFilter(this);
            SetColors(l, k == 0 ? RGB(0, 0, 128) : kSettleLabelColor, kLabelBack);
            l->setVisible(r < 2);
            (k == 0 ? lblWonBet : lblWonBetType)[size_t(r)] = l;
        }
    }
    static const char* kDesign[kSettleButtons] = {
        "&Take Bet and Winnings", "&Same Bet - Take Winnings", "Press 1 &Unit - Add $x to Bet",
        "Press - Add Winnings to &Double Bet", "Parlay - Add &All Winnings to Bet", "Sa&me Bet:", "&Bet:"};
    for (int i = 0; i < kSettleButtons; ++i) {
        auto* b = new QPushButton(kDesign[i], this);
        b->setObjectName(QString("cmdHandle%1").arg(i));
        b->setGeometry(px(kHandle[i].left), 0, px(kHandle[i].width), py(kButtonHeight));
        // With auto-default on, the button that has the focus would take over the Enter key from
        // the default that Activate sets.
        b->setAutoDefault(false);
        b->installEventFilter(this);
        connect(b, &QPushButton::clicked, this, [this, i] { cmdHandle_Click(i); });
        cmdHandle[size_t(i)] = b;
    }
    cmdMathOperator = new QPushButton("+", this);
    cmdMathOperator->setObjectName("cmdMathOperator");
    cmdMathOperator->setFont(QFont("Arial", 12, QFont::Bold));
    cmdMathOperator->setGeometry(px(kOperator.left), 0, px(kOperator.width), py(kButtonHeight));
    cmdMathOperator->setAutoDefault(false);
    connect(cmdMathOperator, &QPushButton::clicked, this, [this] { cmdMathOperator_Click(); });
    for (int k = 0; k < 2; ++k) {
        auto* t = new QLineEdit("9,999,999.9999", this);
        t->setObjectName(QString("txtModifyAmount%1").arg(5 + k));
        t->setGeometry(px(kAmount.left), 0, px(kAmount.width), py(kButtonHeight));
        t->installEventFilter(this);
        // Connected after the box has its design text, so the change handler first runs when Fill
        // sets real values.
        connect(t, &QLineEdit::textChanged, this, [this, k] { txtModifyAmount_Change(k); });
        txtModifyAmount[size_t(k)] = t;
        auto* u = new QPushButton("$", this);
        u->setObjectName(QString("cmdUnits%1").arg(5 + k));
        u->setGeometry(px(kUnits.left), 0, px(kUnits.width), py(kButtonHeight));
        u->setAutoDefault(false);
        connect(u, &QPushButton::clicked, this, [this, k] { cmdUnits_Click(k); });
        cmdUnits[size_t(k)] = u;
    }
    setFixedSize(px(kWidth), py(kHeight));
}

// Created on first use and then kept. The fit to the work area happens only at creation, so later
// showings do not place the window anew.
frmSettleBet& frmSettleBet::Instance() {
    if (!instance) {
        instance = new frmSettleBet(TableWindow());
        FitFormToWorkArea(instance, 2, TableWindow(), 0, 0, kWidth, kHeight);
    }
    return *instance;
}

// Copies the state into the controls without choosing final colours: the line colours are parked
// in the textColor property for Activate, which may override them.
void frmSettleBet::Fill(const SettleDialogState& d) {
    setWindowTitle(ToQt(d.caption));
    helpContext_ = d.helpContext;
    for (int r = 0; r < kSettleRows; ++r) {
        const SettleLine& line = d.lines[size_t(r)];
        lblWonBet[size_t(r)]->setText(ToQt(line.text));
        lblWonBetType[size_t(r)]->setText(ToQt(line.amount));
        // ArrangeButtons looks for this tag to find the last line in use.
        lblWonBet[size_t(r)]->setProperty("tag", line.last ? "1" : "");
        lblWonBet[size_t(r)]->setVisible(line.visible);
        lblWonBetType[size_t(r)]->setVisible(line.visible);
        lblWonBet[size_t(r)]->setProperty("textColor", QVariant::fromValue(uint(line.textColor)));
        lblWonBetType[size_t(r)]->setProperty("textColor", QVariant::fromValue(uint(line.amountColor)));
    }
    for (int i = 0; i < kSettleButtons; ++i)
        if (!d.buttons[size_t(i)].empty()) cmdHandle[size_t(i)]->setText(ToQt(d.buttons[size_t(i)]));
    // Must come before the ShowUnits calls below, which build the caption from bet_.
    bet_ = d.bet;
    mathOperator_ = d.mathOperator;
    cmdMathOperator->setText(ToQt(MathOperatorCaption(mathOperator_)));
    for (int k = 0; k < 2; ++k) {
        units_[size_t(k)] = d.units[size_t(k)];
        ShowUnits(k);
        txtModifyAmount[size_t(k)]->setText(ToQt(d.amountText[size_t(k)]));
        // Called directly because textChanged stays silent when the text is the same as before,
        // while the colour also depends on the operator, which may be new.
        txtModifyAmount_Change(k);
    }
    cannotStay_ = d.cannotStay;
    DefaultSettleChoice = d.defaultChoice;
}

// Needs the tags and cannotStay_ from Fill. When the bet cannot stay, only button 0 remains
// usable.
void frmSettleBet::ArrangeButtons() {
    const bool enabled = !cannotStay_;
    for (int i = 1; i < kSettleButtons; ++i) cmdHandle[size_t(i)]->setEnabled(enabled);
    cmdHandle[0]->setEnabled(true);
    cmdMathOperator->setEnabled(enabled);
    for (int k = 0; k < 2; ++k) {
        cmdUnits[size_t(k)]->setEnabled(enabled);
        txtModifyAmount[size_t(k)]->setEnabled(enabled);
    }
    // The buttons stand under the last line in use.
    int last = 1;
    // Searches upward from the bottom line, so the lowest tagged one wins. Without a tag, row 1
    // counts as last and room for two lines is kept.
    for (int r = 4; r >= 1; --r)
        if (lblWonBet[size_t(r)]->property("tag").toString() == "1") { last = r; break; }
    // QRect::bottom() is the last pixel inside, hence the + 1. At 15 twips a pixel, row 1 starts
    // at 32 and is 17 high, which gives 49.
    lastLineBottom_ = lblWonBet[size_t(last)]->geometry().bottom() + 1;
    const int h = py(kButtonHeight);
    for (int i = 0; i < kSettleButtons; ++i) {
        QPushButton* b = cmdHandle[size_t(i)];
        // Continuing from 49 with buttons 25 high, button 0 stands at 62 and each next one 32
        // lower, so button 6 stands at 254.
        b->move(b->x(), lastLineBottom_ + 13 + (h + 7) * i);
    }
    cmdMathOperator->move(cmdMathOperator->x(), cmdHandle[5]->y());
    txtModifyAmount[0]->move(txtModifyAmount[0]->x(), cmdHandle[5]->y());
    cmdUnits[0]->move(cmdUnits[0]->x(), cmdHandle[5]->y());
    txtModifyAmount[1]->move(txtModifyAmount[1]->x(), cmdHandle[6]->y());
    cmdUnits[1]->move(cmdUnits[1]->x(), cmdHandle[6]->y());
    // The window ends under the last button that can be used.
    int lastEnabled = 0;
    for (int i = kSettleButtons - 1; i >= 0; --i)
        if (cmdHandle[size_t(i)]->isEnabled()) { lastEnabled = i; break; }
    // With all buttons enabled the height is 254 + 25 + 7 = 286. With only button 0 it is 62 + 25
    // + 7 = 94, and the disabled buttons fall outside the window.
    setFixedSize(width(), cmdHandle[size_t(lastEnabled)]->y() + h + 7);
}

int frmSettleBet::ShowModal(SettleDialogState& d) {
    Fill(d);
    ArrangeButtons();
    // Preset, so that a dialog ended without a button, such as by Escape, still returns a choice.
    choice_ = d.defaultChoice;
    exec();
    d.mathOperator = mathOperator_;
    for (int k = 0; k < 2; ++k) {
        d.units[size_t(k)] = units_[size_t(k)];
        d.amountText[size_t(k)] = FromQt(txtModifyAmount[size_t(k)]->text());
    }
    return choice_;
}

void frmSettleBet::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Activate();
}

// Runs at each showing, so changed table colours take effect. A dark background puts the shared
// text colour in place of the lines' own colours.
void frmSettleBet::Activate() {
    const Color back = g.table.TableColors[43], labelBack = g.table.TableColors[44];
    const bool dark = g.table.FormsBg2Brightness < 170;
    SetColors(this, RGB(0, 0, 0), back);
    for (int r = 0; r < kSettleRows; ++r)
        for (QLabel* l : {lblWonBet[size_t(r)], lblWonBetType[size_t(r)]})
            SetColors(l, dark ? g.table.FormsBg2TextColor : Color(l->property("textColor").toUInt()), labelBack);
    SeatWindows().DrawStatusBoxes();

    int def = DefaultSettleChoice;
    // Button 1 is disabled when the bet cannot stay, and button 0 is then the one left to choose.
    // An index out of range also becomes 0, and the corrected value is stored back.
    if (!cmdHandle[1]->isEnabled() || def < 0 || def >= kSettleButtons) def = 0;
    DefaultSettleChoice = def;
    QPushButton* b = cmdHandle[size_t(def)];
    b->setDefault(true);
    b->setFocus();
    if (g.core.SnapMouse) QCursor::setPos(b->mapToGlobal(b->rect().center()));
}

void frmSettleBet::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect first = lblWonBet[0]->geometry();
    const int right = lblWonBetType[0]->geometry().right() + 1;
    p.setPen(palette().color(QPalette::WindowText));
    p.setBrush(Qt::NoBrush);
    // drawRect reaches one pixel past its width and height, so the outline runs just outside the
    // labels. lastLineBottom_ comes from ArrangeButtons, which must have run before the first
    // paint.
    p.drawRect(first.left() - 1, first.top() - 1, right - first.left() + 1, lastLineBottom_ - first.top() + 1);
    Draw3DFrameOnForm(p, true, 4, first.left() - 1, first.width() + lblWonBetType[0]->width() + 1, first.top() - 1,
                      lastLineBottom_ - first.top() + 2);
    DrawFormBorder(p, width(), height());
}

// Runs inside the event loop of exec(), so the reset below is finished before ShowModal reads its
// results. It must therefore leave the operator, the units and the amount texts untouched.
void frmSettleBet::cmdHandle_Click(int index) {
    if (!cmdHandle[size_t(index)]->isEnabled()) return;
    // The modifier amounts are kept with every choice: a text that is no
    // amount is typed again before the bet is settled.
    for (QLineEdit* t : txtModifyAmount)
        if (t->isVisible() && !AmountBoxAccepted(t)) return;
    choice_ = index;
    hide();
    // The + 1 keeps button 0 apart from QDialog::Rejected, which is 0. ShowModal itself reads
    // choice_ and not this code.
    done(index + 1);
    // Lets waiting events, such as repaints of the windows behind, run before the labels are
    // reset.
    QApplication::processEvents();
    // Back to the rest state for the next showing.
    for (int r = 2; r < kSettleRows; ++r) {
        lblWonBet[size_t(r)]->setProperty("tag", "");
        lblWonBet[size_t(r)]->hide();
        lblWonBetType[size_t(r)]->hide();
    }
    for (int r = 0; r < kSettleRows; ++r)
        for (QLabel* l : {lblWonBet[size_t(r)], lblWonBetType[size_t(r)]}) {
            l->setProperty("textColor", QVariant::fromValue(uint(kSettleLabelColor)));
            SetColors(l, kSettleLabelColor, g.table.TableColors[44]);
        }
    // Button 0 is missing from the list because ArrangeButtons never disables it.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdHandle[1], cmdHandle[2], cmdHandle[3], cmdHandle[4],
                                                     cmdHandle[5], cmdHandle[6], cmdMathOperator, cmdUnits[0],
                                                     cmdUnits[1], txtModifyAmount[0], txtModifyAmount[1]})
        w->setEnabled(true);
}

void frmSettleBet::cmdMathOperator_Click() {
    mathOperator_ = NextMathOperator(mathOperator_);
    cmdMathOperator->setText(ToQt(MathOperatorCaption(mathOperator_)));
    // The colour of an amount depends on the operator as well as on the text, so box 0, which
    // shares the operator's row, is judged again.
    txtModifyAmount_Change(0);
}

void frmSettleBet::cmdUnits_Click(int k) {
    // 5 + k is the number of the cmdHandle row the control belongs to: 5 for k = 0 and 6 for k =
    // 1.
    units_[size_t(k)] = NextUnits(units_[size_t(k)], 5 + k);
    ShowUnits(k);
}

void frmSettleBet::ShowUnits(int k) {
    QPushButton* u = cmdUnits[size_t(k)];
    const QString caption = ToQt(UnitsCaption(units_[size_t(k)], bet_));
    u->setText(caption);
    // Starts from 9 points on each call, so a short caption gets its full size back after a long
    // one was cut to 7. The two added blanks leave a margin inside the button.
    QFont f = QFont("Arial", 9, QFont::Bold);
    if (QFontMetrics(f).horizontalAdvance(caption + "  ") > u->width()) f.setPointSize(7);
    u->setFont(f);
}

void frmSettleBet::txtModifyAmount_Change(int k) {
    QLineEdit* t = txtModifyAmount[size_t(k)];
    SetColors(t, ModifyAmountColor(FromQt(t->text()), 5 + k, mathOperator_), RGB(255, 255, 255));
    QPalette p = t->palette();
    // A line edit paints its field with Base, which SetColors does not touch.
    p.setColor(QPalette::Base, Qt::white);
    t->setPalette(p);
}

void frmSettleBet::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F2) { SettleStopQuestion(); return; }
    if (e->key() == Qt::Key_F1) { Help().ShowTopic(helpContext_); return; }
    QDialog::keyPressEvent(e);
}

// Reached by clicks on the bare background; clicks on the labels end in the event filter.
void frmSettleBet::mousePressEvent(QMouseEvent*) { SettleStopQuestion(); }

// Watches the labels, the seven choice buttons and the two amount boxes. Returning true keeps the
// event from the control.
bool frmSettleBet::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        // A right click on a label or a button asks the stop question; a
        // label takes every click, so none reaches the background.
        const bool label = qobject_cast<QLabel*>(watched) != nullptr;
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton &&
            (label || qobject_cast<QPushButton*>(watched))) {
            SettleStopQuestion();
            return true;
        }
        if (label) return true;
        break;
    }
    case QEvent::KeyPress: {
        auto* ke = static_cast<QKeyEvent*>(event);
        if (ke->key() == Qt::Key_F2) {  // the window sees keys first
            SettleStopQuestion();
            return true;
        }
        auto* t = qobject_cast<QLineEdit*>(watched);
        // Control characters such as Backspace, code 8, and keys without text skip the filter and
        // reach the box as usual.
        if (t && !ke->text().isEmpty() && ke->text()[0].unicode() >= 32) {
            // With a selection the typed character will replace it, so the filter is given the
            // selection's start and length in place of the caret.
            NumericField box{FromQt(t->text()), t->hasSelectedText() ? t->selectionStart() : t->cursorPosition(),
                             int(t->selectedText().size()), t->maxLength()};
            int key = ke->text()[0].unicode();
            FilterNumericKey(box, key, 2, kOff);
            // A key set to 0 was refused and is swallowed here. Otherwise the event goes on, and
            // the line edit inserts the character itself.
            if (key == 0) return true;
        }
        break;
    }
    case QEvent::FocusIn:
        // Delayed to the next pass of the event loop, because the mouse press that gives the focus
        // would set the caret afterwards and clear the selection. Using the box as context drops
        // the call if the box is destroyed first.
        if (auto* t = qobject_cast<QLineEdit*>(watched)) QTimer::singleShot(0, t, &QLineEdit::selectAll);
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// Blocks until the dialog has been answered. The caller's state is changed in place, and the
// result is the index of the chosen button.
int QtSettlePort::Settle(SettleDialogState& dialog) { return frmSettleBet::Instance().ShowModal(dialog); }
