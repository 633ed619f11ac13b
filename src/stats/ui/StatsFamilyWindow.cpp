/*
 * Keeps the span selector and the player list of a statistics window in step with settings owned
 * elsewhere, which it reaches through the pointers in m_. FillFamily carries the stored span and
 * player mask into the controls; cmbHand_Click and lstPlayer_MouseUp carry the user's choice back.
 * Both store the new value first and then call a virtual hook, SpanChanged or PlayersChanged,
 * which refreshes unless a derived window overrides it. While filling_ is set, cmbHand_Click does
 * nothing, so a half-filled selector can't overwrite the stored span.
 */
#include "stats/ui/StatsFamilyWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>

#include "state/Globals.h"
#include "core/Ports.h"
#include "platform/ToolWindows.h"
#include "platform/QtSurface.h"
#include "platform/Text.h"
#include "platform/WindowHelpers.h"
#include "stats/StatWindowTexts.h"

namespace {
constexpr Color kBlue = RGB(0, 0, 255), kWhite = RGB(255, 255, 255);

// Closed, the selector is white on blue; open, it is black on white. Both the Base/Text and the
// Button/ButtonText pairs are set, because the widget style decides which pair it paints with.
void SelectorColors(QComboBox* c, bool open) {
    QPalette p = c->palette();
    p.setColor(QPalette::Base, open ? Qt::white : QColor(0, 0, 255));
    p.setColor(QPalette::Button, open ? Qt::white : QColor(0, 0, 255));
    p.setColor(QPalette::Text, open ? Qt::black : Qt::white);
    p.setColor(QPalette::ButtonText, open ? Qt::black : Qt::white);
    c->setPalette(p);
}

class SelectorCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    // The colours change before the popup appears, so the list opens in black on white; hidePopup
    // restores them only after the popup is gone.
    void showPopup() override {
        SelectorColors(this, true);
        QComboBox::showPopup();
    }
    void hidePopup() override {
        QComboBox::hidePopup();
        SelectorColors(this, false);
    }
};
}  // namespace

// The member is copied, but its pointers still refer to the caller's variables, which must outlive
// the window. With an owner the window is a separate top-level window that stays over it.
StatsFamilyWindow::StatsFamilyWindow(const FamilyMember& member, QWidget* owner)
    : ToolWindow({{member.left, member.top, member.width, member.height}, member.open}, owner,
                 owner ? Qt::Window : Qt::WindowFlags()),
      m_(member) {
    // Closing destroys the object, so a pointer kept elsewhere is dead after that; the destructor
    // takes the window out of the screen registry.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags((windowFlags() | Qt::WindowMinimizeButtonHint) & ~Qt::WindowMaximizeButtonHint);
    QFont f = ArialFont(9);
    setFont(f);
    surface = new FormSurface(this);
    surface->onPaint = [this](QPainter& p) { PaintFamily(p); };
    setCentralWidget(surface);
    cmbHand = new SelectorCombo(surface);
    cmbHand->setObjectName("cmbHand");
    SelectorColors(cmbHand, false);
    lblPlayer = MakeLabel(surface, "No players selected", 240, 240, 2175, 285, kBlue, kWhite);
    lblPlayer->setObjectName("lblPlayer");
    // QLabel has no double-click signal, so eventFilter picks the event up.
    lblPlayer->installEventFilter(this);
    lstPlayer = new QListWidget(surface);
    lstPlayer->setObjectName("lstPlayer");
    lstPlayer->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstPlayer->setGeometry(Px(240), Px(720), Px(2175), Px(1968));
    // The list keeps the height of its rows, with no bar across: a name
    // longer than the list is wide is elided (FillFamily).
    lstPlayer->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Mouse events of an item view arrive at its viewport, key and focus events at the list
    // itself, so both need the filter.
    lstPlayer->viewport()->installEventFilter(this);
    lstPlayer->installEventFilter(this);
    mnuPrint = menuBar()->addAction("&Print", this, [this] { Print(); });
    mnuHelp = menuBar()->addAction("&Help", this, [this] { Help().ShowTopic(m_.helpTopic); });
    connect(cmbHand, &QComboBox::activated, this, [this] { cmbHand_Click(); });
    RegisterScreen(m_.id, this);
}

StatsFamilyWindow::~StatsFamilyWindow() {
    RegisterScreen(m_.id, nullptr);
}

// An empty selector has index -1, which counts as span 0.
int StatsFamilyWindow::Span() const { return std::max(0, cmbHand->currentIndex()); }

int StatsFamilyWindow::SelectedCount() const {
    int n = 0;
    for (int i = 0; i < lstPlayer->count(); ++i) n += lstPlayer->item(i)->isSelected();
    return n;
}

std::vector<int> StatsFamilyWindow::SelectedSeats() const { return SelectedItemData(lstPlayer); }

void StatsFamilyWindow::SelectStoredSpan() {
    filling_ = true;
    // A stored span outside 0 to 4 is brought into range, 7 becoming 4. The call to cmbHand_Click
    // below then writes the corrected value back and runs SpanChanged.
    cmbHand->setCurrentIndex(std::clamp(*m_.span, 0, 4));
    filling_ = false;
    cmbHand_Click();
}

// With spanAfterList false, SpanChanged runs before the list is rebuilt, so an override can't rely
// on the selected rows then; with true, it runs once the stored players are selected.
void StatsFamilyWindow::FillFamily(bool spanAfterList) {
    FitFormToWorkArea(this, 0, nullptr, *m_.left, *m_.top);
    filling_ = true;
    cmbHand->clear();
    for (const char* name : kSpanNames) cmbHand->addItem(name);
    filling_ = false;
    if (!spanAfterList) SelectStoredSpan();
    lblPlayer->setFixedHeight(cmbHand->height() - 4);
    lstPlayer->clear();
    // Empty seats get no row, so a row number is not a seat number: with names at seats 2 and 5,
    // rows 0 and 1 carry 2 and 5 in UserRole.
    for (int seat = 1; seat <= 8; ++seat) {
        const std::string& name = g.players.PlayerNames[size_t(seat)];
        if (name.empty()) continue;
        // The start of a long name, ended by an ellipsis; the whole name is the row's tip.
        const QString shown = lstPlayer->fontMetrics().elidedText(ToQt(name), Qt::ElideRight,
                                                                  lstPlayer->width() - 2 * lstPlayer->frameWidth() - 8);
        auto* item = new QListWidgetItem(shown, lstPlayer);
        item->setData(Qt::UserRole, seat);
        item->setToolTip(ToQt(name));
    }
    const int line = QFontMetrics(lstPlayer->font()).height();
    // Three rows of 15 pixels and a frame of 1 give 45 + 2 + 2 = 49.
    lstPlayer->setFixedHeight(lstPlayer->count() * line + 2 + 2 * lstPlayer->frameWidth());
    // Bit n of the mask stands for seat n, so a mask of 36 selects seats 2 and 5.
    for (int i = 0; i < lstPlayer->count(); ++i)
        lstPlayer->item(i)->setSelected((*m_.mask >> lstPlayer->item(i)->data(Qt::UserRole).toInt()) & 1);
    SetSelectedPlayersLabel();
    if (spanAfterList) SelectStoredSpan();
}

void StatsFamilyWindow::MarkOpen() { MarkWindowOpen(*m_.open); }

void StatsFamilyWindow::SetSelectedPlayersLabel() {
    const int n = SelectedCount();
    lblPlayer->setText(ToQt(SelectedPlayersText(g.players.PlayerCount, n)));
    lstPlayer->setVisible(g.players.PlayerCount > 0);
    PlayersLabelSet(n);
}

// The mask is rebuilt from nothing, so seats 1 and 3 give 2 + 8 = 10 and no selection gives 0. It
// is stored before the hooks run, since they may read it.
void StatsFamilyWindow::lstPlayer_MouseUp() {
    int32_t mask = 0;
    for (int seat : SelectedSeats()) mask |= 1 << seat;
    *m_.mask = mask;
    SetSelectedPlayersLabel();
    PlayersChanged();
}

// Selecting by code sends no mouse release, so the handler is called directly.
void StatsFamilyWindow::lblPlayer_DblClick() {
    lstPlayer->selectAll();
    lstPlayer_MouseUp();
}

void StatsFamilyWindow::cmbHand_Click() {
    if (filling_) return;
    SelectorColors(cmbHand, false);
    *m_.span = Span();
    SpanChanged();
}

bool StatsFamilyWindow::eventFilter(QObject* watched, QEvent* e) {
    if (watched == lblPlayer && e->type() == QEvent::MouseButtonDblClick) {
        lblPlayer_DblClick();
        return true;
    }
    // The filter sees the event before the list does. Queuing the handler lets the list finish its
    // own selection change first; called at once, it could store the old selection.
    if ((watched == lstPlayer->viewport() && e->type() == QEvent::MouseButtonRelease) ||
        (watched == lstPlayer && e->type() == QEvent::KeyRelease))
        QMetaObject::invokeMethod(this, [this] { lstPlayer_MouseUp(); }, Qt::QueuedConnection);
    if (watched == lstPlayer && e->type() == QEvent::FocusOut) SelectorColors(cmbHand, false);
    return QMainWindow::eventFilter(watched, e);
}

void StatsFamilyWindow::PaintFamily(QPainter& p) {
    FrameAround(p, lblPlayer);
    if (lstPlayer->isVisible()) FrameAround(p, lstPlayer);
    const QRect l = lblPlayer->geometry();
    // The groove starts 2 pixels past the label's right edge, clear of its frame, and ends just
    // before the selector.
    DrawGroove(p, lblPlayer, l.right() + 1 + 2, cmbHand->x() - 1);
}
