/*
 * Shows the game's messages, either modally through Show or as a standing notice through
 * ShowModeless. LayOut reads the message fields of g.core, decodes the style, measures the text
 * and places the controls; it must run before the box is shown, because showEvent and the key
 * handling use the style it stores. Keys, clicks and the close box lead to ButtonClicked, Escape
 * or Interrupt, and a box that is answered ends in Unload, which reports the typed texts once.
 * HideModeless takes a standing box down without that report.
 */
#include "core/ui/frmMsg.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include "state/Globals.h"
#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "platform/AmountBoxes.h"
#include "platform/Artwork.h"
#include "platform/Text.h"
#include "platform/WindowHelpers.h"

namespace {

// The box made last. As QPointers, this and modeless turn null when their box is destroyed.
QPointer<frmMsg> current;
QPointer<frmMsg> modeless;

QColor ToQColor(Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

// A label's text as the label shows it: CR breaks lines, "&&" is one "&"
// and a single "&" marks an access key that is not drawn.
QString LabelText(const std::string& text) {
    // Resolves the marks itself, so "Save &As && go" becomes "Save As & go". Running it twice on
    // one text would lose the "&" that the first pass kept.
    QString in = ToQt(text), out;
    for (int i = 0; i < in.size(); ++i) {
        if (in[i] == '\r') {
            out += '\n';
            // CR LF counts as one line break, not two.
            if (i + 1 < in.size() && in[i + 1] == '\n') ++i;
        } else if (in[i] == '&') {
            if (i + 1 < in.size() && in[i + 1] == '&') { out += '&'; ++i; }
        } else {
            out += in[i];
        }
    }
    return out;
}

// A wrapped text with a word wider than the wrap width (a long path or
// file name) may break inside that word: after a folder separator where
// one falls, anywhere else where none does, so that the whole text shows
// inside the box.
QString BreakLongWords(const QString& text, const QFontMetrics& fm, int width) {
    constexpr QChar kBreak(0x200B);  // a break that shows nothing
    QString out;
    const QStringList lines = text.split('\n');
    for (qsizetype l = 0; l < lines.size(); ++l) {
        if (l) out += '\n';
        const QStringList words = lines[l].split(' ');
        for (qsizetype k = 0; k < words.size(); ++k) {
            if (k) out += ' ';
            const QString& word = words[k];
            if (fm.horizontalAdvance(word) <= width) {
                out += word;
                continue;
            }
            QString piece;
            for (QChar c : word) {
                // A piece gets at least one character before it can be cut, so a width narrower
                // than a single character still moves on. With one unit per character and a width
                // of 10, "/home/abcdefghijkl" is cut into "/", "home/", "abcdefghij" and "kl".
                if (!piece.isEmpty() && fm.horizontalAdvance(piece + c) > width) {
                    out += piece + kBreak;
                    piece.clear();
                }
                piece += c;
                if (c == '/' || c == '\\') {
                    out += piece + kBreak;
                    piece.clear();
                }
            }
            out += piece;
        }
    }
    return out;
}

// The owner of a new box: the active window, except the pads, whose
// messages belong to the table window.
QWidget* MessageOwner() {
    QWidget* active = QApplication::activeWindow();
    if (active && (active->objectName() == "frmRYON" || active->objectName() == "frmMove")) active = nullptr;
    // Another message box is passed over in favour of the table window too. When no visible table
    // window is found, the result is that message box, or null after a pad.
    if (!active || qobject_cast<frmMsg*>(active)) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "frmCrapTable" && w->isVisible()) return w;
    }
    return active;
}

}  // namespace

frmMsg::frmMsg(QWidget* owner) : QDialog(owner) {
    setObjectName("frmMsg");
    setWindowTitle("Message");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Show keeps its box on the stack and HideModeless deletes the standing one, so closing must
    // not delete either.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFont(ArialFont(8.4));

    lblMsg = new QLabel(this);
    lblMsg->setObjectName("lblMsg");
    lblMsg->setFont(ArialFont(9));
    lblMsg->setTextFormat(Qt::PlainText);
    lblMsg->move(64, 16);
    lblMsg->installEventFilter(this);

    for (int k = 0; k < kMsgButtons; ++k) {
        auto* b = new QPushButton(kMsgButtonCaptions[k], this);
        b->setObjectName(QString("cmdButton%1").arg(k));
        b->setFont(ArialFont(9));
        b->setFixedSize(57, 25);
        // With auto-default off, focus on another button does not make it the default: Enter stays
        // with the one showEvent chooses.
        b->setAutoDefault(false);
        b->hide();
        b->installEventFilter(this);
        connect(b, &QPushButton::clicked, this, [this, k] { ButtonClicked(k); });
        cmdButton[size_t(k)] = b;
    }
    for (int k = 0; k < 2; ++k) {
        auto* t = new QLineEdit(this);
        t->setObjectName(QString("txtInput%1").arg(k));
        t->setFont(ArialFont(9));
        t->setFixedSize(81, 24);
        t->setMaxLength(19);
        t->hide();
        t->installEventFilter(this);
        txtInput[size_t(k)] = t;
    }
    picDisplay = new QLabel(this);
    picDisplay->setObjectName("picDisplay");
    picDisplay->setAttribute(Qt::WA_TransparentForMouseEvents);  // a click on it reaches the box
    picDisplay->hide();

    chkHide = new QCheckBox("Hide", this);
    chkHide->setObjectName("chkHide");
    chkHide->setFont(ArialFont(6));
    chkHide->setFixedSize(49, 18);
    chkHide->hide();

    // Colours of the dialog background.
    const Color bg = g.table.TableColors[44];
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(bg));
    setPalette(pal);
    setAutoFillBackground(true);
    for (QWidget* w : {static_cast<QWidget*>(lblMsg), static_cast<QWidget*>(chkHide)}) {
        QPalette lp = w->palette();
        lp.setColor(QPalette::WindowText, ToQColor(g.table.FormsBg2TextColor));
        lp.setColor(QPalette::Window, ToQColor(bg));
        w->setPalette(lp);
    }
    // Looks at red and green alone: a background of (192, 0, 0) sets it, a grey (192, 192, 192)
    // does not.
    blueDice_ = RedOf(bg) - GreenOf(bg) >= 100 && RedOf(bg) >= 100;

    TimerMsg.setInterval(80);
    connect(&TimerMsg, &QTimer::timeout, this, [this] {
        frame_ = (frame_ + 1) % kDiceFrames;
        // Repaints just the strip left of the text, where the die turns.
        update(QRect(0, 0, lblMsg->x(), height()));
    });
    TimerMsg.start();
    current = this;
}

frmMsg::~frmMsg() {
    // A newer box may have taken over current; its entry must survive the end of this one.
    if (current == this) current = nullptr;
}

frmMsg* frmMsg::Current() { return current; }

void frmMsg::LayOut(bool answered) {
    const auto& c = g.core;
    style_ = DecodeMessageStyle(c.MsgStyle);
    // ShowModeless passes false and keeps the style exactly as decoded.
    if (answered) style_ = WithWayOut(style_);
    setWindowTitle(ToQt(c.MsgTitle));

    MessageMeasures m;
    m.twipsPerPixelX = c.TwipsPerPixelX > 0 ? c.TwipsPerPixelX : 15;
    m.twipsPerPixelY = c.TwipsPerPixelY > 0 ? c.TwipsPerPixelY : 15;

    // The text sizes itself; a line wider than the wrap width wraps there.
    lblMsg->setWordWrap(false);
    lblMsg->setText(LabelText(c.MsgText));
    lblMsg->adjustSize();
    // The unwrapped width in pixels is turned into twips to compare it with the limit.
    if (lblMsg->width() * m.twipsPerPixelX > kMsgWrapTwips) {
        const int w = int(kMsgWrapTwips / m.twipsPerPixelX);
        lblMsg->setWordWrap(true);
        // Starts from the label's own text, which LabelText has already converted, and not from
        // MsgText again.
        lblMsg->setText(BreakLongWords(lblMsg->text(), lblMsg->fontMetrics(), w));
        // Wrapping makes the text taller, so the height is asked for at the fixed width; the
        // measures below are taken after this.
        lblMsg->resize(w, lblMsg->heightForWidth(w));
    }
    m.labelWidth = lblMsg->width();
    m.labelHeight = lblMsg->height();

    if (style_.icon != MsgIcon::None) {
        const QImage icon = MessageIcon(style_.icon);
        picDisplay->setPixmap(QPixmap::fromImage(icon));
        picDisplay->resize(icon.size());
        m.iconWidth = icon.width();
    }
    picDisplay->setVisible(style_.icon != MsgIcon::None);

    // Zero or less means the standard 81 pixels and, below, 19 characters. The second field keeps
    // the constructor's sizes.
    const int fieldWidth = c.MsgInputWidth > 0 ? c.MsgInputWidth : 81;
    txtInput[0]->setFixedWidth(fieldWidth);
    txtInput[0]->setMaxLength(c.MsgInputMaxLength > 0 ? c.MsgInputMaxLength : 19);
    m.fieldWidth = fieldWidth;

    layout_ = LayoutMessage(style_, m);
    for (int k = 0; k < kMsgButtons; ++k) {
        cmdButton[size_t(k)]->setVisible(style_.buttons[size_t(k)]);
        cmdButton[size_t(k)]->move(layout_.buttonLeft[size_t(k)], layout_.buttonTop);
    }
    for (int k = 0; k < 2; ++k) {
        QLineEdit* t = txtInput[size_t(k)];
        t->setVisible(k < style_.inputs);
        t->move(layout_.fieldLeft[size_t(k)], layout_.fieldTop);
        // An empty preset leaves the field as it is.
        if (!c.MsgInputPreset[size_t(k)].empty()) t->setText(ToQt(c.MsgInputPreset[size_t(k)]));
    }
    picDisplay->move(layout_.iconLeft, layout_.iconTop);
    chkHide->setVisible(layout_.showHide);
    chkHide->move(layout_.hideLeft, layout_.hideTop);
    setFixedSize(layout_.clientWidth, layout_.clientHeight);

    // The layout is in pixels, so it goes back to twips here: 300 pixels at 15 make 4500.
    FitFormToWorkArea(this, 2, parentWidget(), 0, 0, layout_.clientWidth * m.twipsPerPixelX,
                      layout_.clientHeight * m.twipsPerPixelY);
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void frmMsg::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // This waits for the show event because isVisible is false for the children until the box
    // itself is being shown. A negative number means no default button, and then focus and tab
    // order are left alone, the input field's included.
    const int def = style_.defaultButton;
    if (def < 0) return;
    QPushButton* b = cmdButton[size_t(def)];
    b->setDefault(true);
    setTabOrder(b, b);  // the default button comes first
    QWidget* prev = b;
    for (int k = 0; k < kMsgButtons; ++k)
        if (k != def && cmdButton[size_t(k)]->isVisible()) { setTabOrder(prev, cmdButton[size_t(k)]); prev = cmdButton[size_t(k)]; }
    b->setFocus();
    // The field takes the focus but the button stays the default, so Enter in the field still
    // answers. Selecting the preset lets typing replace it.
    if (txtInput[0]->isVisible()) {
        txtInput[0]->setFocus();
        txtInput[0]->selectAll();
    }
}

void frmMsg::paintEvent(QPaintEvent* e) {
    QDialog::paintEvent(e);
    QPainter p(this);
    DrawFormBorder(p, width(), height());
    // Centres the die between the box's left edge and the text.
    const int x = int((lblMsg->x() - kDiceFrameWidth) / 2);  // 8.5 rounds to the even 8
    const auto& frames = RotatingDiceFrames(blueDice_);
    p.fillRect(QRect(x, 20, kDiceFrameWidth + 1, kDiceFrameHeight + 1), palette().color(QPalette::Window));
    p.drawImage(x, 20, frames[size_t(frame_)]);
}

void frmMsg::SnapTo(QWidget* button) {
    if (!g.core.SnapMouse || !button->isVisible()) return;
    QCursor::setPos(button->mapToGlobal(button->rect().center()));
}

// Sees the events of the label, the buttons and the fields before they do; returning true keeps an
// event from its widget.
bool frmMsg::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
        // Put off until the current event is over: a mouse press that brings the focus goes on to
        // place the caret, which would undo a selection made now.
        if (auto* t = qobject_cast<QLineEdit*>(watched)) QTimer::singleShot(0, t, &QLineEdit::selectAll);
        else if (qobject_cast<QPushButton*>(watched)) SnapTo(w);
        break;
    case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(event);
        const bool onButton = qobject_cast<QPushButton*>(watched) != nullptr;
        // A left press on a button is let through, since it begins the click that answers.
        if ((watched == lblMsg && (me->button() == Qt::LeftButton || me->button() == Qt::RightButton)) ||
            (onButton && me->button() == Qt::RightButton)) {
            Interrupt();
            return true;  // handled: the press does not reach the box a second time
        }
        break;
    }
    case QEvent::KeyPress: {
        auto* ke = static_cast<QKeyEvent*>(event);
        if (ke->key() == Qt::Key_F2) {  // the box sees every key first
            Interrupt();
            return true;
        }
        if (ke->key() == Qt::Key_Escape) {
            Escape();
            return true;
        }
        if (ke->key() == Qt::Key_F1) {  // the box's own help topic
            Help().ShowTopic(g.core.MsgHelpContext);
            return true;
        }
        auto* t = qobject_cast<QLineEdit*>(watched);
        // Keys without text, such as arrows, and control characters below 32, such as backspace,
        // skip the filter.
        if (t && style_.numeric && !ke->text().isEmpty() && ke->text()[0].unicode() >= 32) {
            // With a selection the caret is given as its start, because the typed key will replace
            // the selected text.
            NumericField box{FromQt(t->text()), t->hasSelectedText() ? t->selectionStart() : t->cursorPosition(),
                             int(t->selectedText().size()), t->maxLength()};
            int key = ke->text()[0].unicode();
            FilterNumericKey(box, key, style_.decimals, ToFlag(!style_.refuseMinus));
            // A refused key comes back as 0 and never reaches the field. With two decimals, a "5"
            // typed at the end of "1.25" stops here.
            if (key == 0) return true;
        }
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void frmMsg::keyPressEvent(QKeyEvent* e) {
    // The same keys again for when the focus is not on a filtered widget; chkHide, for one, has no
    // filter.
    if (e->key() == Qt::Key_F2) { Interrupt(); return; }
    if (e->key() == Qt::Key_Escape) return Escape();
    if (e->key() == Qt::Key_F1) return Help().ShowTopic(g.core.MsgHelpContext);
    QDialog::keyPressEvent(e);
}

void frmMsg::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton) Interrupt();
}

void frmMsg::closeEvent(QCloseEvent* e) {
    // The close box answers as Esc does; the box unloads itself on the way.
    if (!unloaded_) {
        // Ignored first, so the box stays up if ButtonClicked refuses the typed amounts. Once
        // unloaded_ is set the event is left accepted and the close goes through.
        e->ignore();
        Escape();
    }
}

void frmMsg::Escape() {
    // A negative result means no button stands for Esc; the box then closes without a button being
    // reported.
    const int k = EscapeButton(style_);
    if (k >= 0) ButtonClicked(k);
    else Unload();
}

void frmMsg::Interrupt() {
    // The call below may run code that destroys this box, so self is checked before a member is
    // touched again.
    QPointer<frmMsg> self(this);
    if (MessageInterrupt(FromQt(windowTitle())) && self) Unload();
}

void frmMsg::ButtonClicked(int k) {
    // An answer that takes the typed amounts (OK, Yes) waits for amounts:
    // a text that is no amount is refused and typed again.
    const int answer = k >= 0 && k < kMsgButtons ? kMsgButtonAnswers[k] : kAnswerOK;
    // A number outside the button range counts as OK here. Other answers, such as Cancel, leave
    // with whatever was typed, and hidden fields are not judged.
    if (style_.numeric && (answer == kAnswerOK || answer == kAnswerYes))
        for (QLineEdit* t : txtInput)
            if (t->isVisible() && !AmountBoxAccepted(t)) return;
    QPointer<frmMsg> self(this);
    // The answer is reported before Unload hands over the typed texts. The Hide tick counts just
    // when its box is showing.
    MessageButtonClicked(k, chkHide->isVisible() && chkHide->isChecked());
    if (self) Unload();
}

void frmMsg::Unload() {
    if (unloaded_) return;
    // Set before anything else runs, so a close event or a nested call on the way out cannot
    // report the texts a second time.
    unloaded_ = true;
    TimerMsg.stop();
    MessageUnloaded(FromQt(txtInput[0]->text()), FromQt(txtInput[1]->text()));
    // done ends the exec loop that Show waits in. A modeless box is merely hidden and stays in
    // modeless until HideModeless deletes it.
    if (isModal()) done(0);
    else hide();
    QApplication::processEvents();
}

void QtMessagePort::Show(CoreState&) {
    // A standing notice goes first, so it is not left beside the new box.
    if (modeless) HideModeless();
    frmMsg box(MessageOwner());
    box.LayOut();
    box.setModal(true);
    box.exec();
}

void QtMessagePort::ShowModeless(CoreState&) {
    if (modeless) HideModeless();
    auto* box = new frmMsg(MessageOwner());
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    box->LayOut(false);
    box->setModal(false);
    box->show();
    modeless = box;
    // Lets the box paint now, since the caller carries on without waiting for an answer.
    QApplication::processEvents();
}

void QtMessagePort::HideModeless() {
    if (!modeless) return;
    frmMsg* box = modeless;
    // Cleared before the box is hidden, so a nested call finds nothing left to do. deleteLater
    // puts the delete off, so a handler of this box that is still running keeps its object.
    modeless = nullptr;
    box->hide();
    box->deleteLater();
}

bool QtMessagePort::AskYesNo(const std::string& title, const std::string& text) {
    // Closing the question without choosing Yes gives false.
    return QMessageBox::question(QApplication::activeWindow(), ToQt(title), LabelText(text),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void QtHelpPort::ShowTopic(int32_t context) {
    // No topic is looked up; context just fills the number in the notice.
    QMessageBox::information(QApplication::activeWindow(), "Help",
                             QString("The help file is not installed with this copy of Rollwise, so help "
                                     "topic %1 cannot be shown.").arg(context));
}
