/*
 * Shows one seat's checkstacks as a painted list of numbers, values and names, with a single line
 * edit laid over the cell being edited. The seat, scroll row and font live in g.players, while
 * editing_ and nameColumn_ say which cell the editor covers. Clicks and arrow keys pass through
 * eventFilter to SelectCell, which moves the editor and has DrawCheckStacks load the cell's text;
 * typing goes back to the store through EditorChanged at once. Placing cells needs the row height
 * and columns from LayOut, so Form_Load applies the font size before it selects a cell.
 */
#include "game/ui/frmCheckStacks.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "state/Globals.h"
#include "core/Messages.h"
#include "core/Numeric.h"
#include "core/Ports.h"
#include "core/TextHelpers.h"
#include "game/CheckStacks.h"
#include "game/ui/FontMenu.h"
#include "platform/AmountBoxes.h"
#include "platform/ToolWindows.h"
#include "platform/Printer.h"
#include "platform/Text.h"
#include "platform/WindowHelpers.h"

namespace {

constexpr int kMargin = 8;       // the list's left margin in the window
constexpr int kListTop = 56;     // below the player list and the headings
constexpr int kNumWidth = 34;    // width of the "#" column

QColor ToQColor(Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

QColor AmountColor(Money v) {
    return v < Money() ? QColor(255, 0, 0) : v > Money() ? QColor(0, 0, 255) : QColor(0, 0, 0);
}

}  // namespace

// The base class gets the addresses of the stored position, size and open flag in g.players.
// Widgets and menus are built first because Form_Load, near the end, fills and places them.
frmCheckStacks::frmCheckStacks(QWidget* owner)
    : ToolWindow({{&g.players.CheckStacksWindowLeft, &g.players.CheckStacksWindowTop,
                  &g.players.CheckStacksWindowWidth, &g.players.CheckStacksWindowHeight},
                 &g.players.CheckStacksWindowOpen},
                 owner) {
    setObjectName("frmCheckStacks");
    setWindowTitle("CheckStacks");
    QFont f = ArialFont(9);
    setFont(f);
    auto* central = new QWidget(this);
    setCentralWidget(central);

    cmbPlayer = new QComboBox(central);
    cmbPlayer->setObjectName("cmbPlayer");
    cmbPlayer->setGeometry(kMargin, 4, 200, 24);
    // Clearing and refilling the list in Form_Load changes the index too; without the loading_
    // test the first seat added would replace the stored player. An index below 0 means the list
    // is empty.
    connect(cmbPlayer, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (loading_ || i < 0) return;
        g.players.CheckStacksPlayer = cmbPlayer->itemData(i).toInt();
        picCheckStacks->update();
        DrawCheckStacks();
    });
    lblNum = new QLabel("#", central);
    lblValue = new QLabel("Value", central);
    lblName = new QLabel("Name", central);
    for (QLabel* l : {lblNum, lblValue, lblName}) l->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    lblNum->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);

    picCheckStacks = new QWidget(central);
    picCheckStacks->setObjectName("picCheckStacks");
    // The list is a plain widget without a class of its own: eventFilter paints it and takes its
    // clicks.
    picCheckStacks->installEventFilter(this);
    txtCheckStack = new QLineEdit(picCheckStacks);
    txtCheckStack->setObjectName("txtCheckStack");
    txtCheckStack->setFrame(false);
    txtCheckStack->setMaxLength(256);
    txtCheckStack->installEventFilter(this);
    // textEdited is not sent by setText, so loading a cell's text in DrawCheckStacks does not
    // write it back to the store.
    connect(txtCheckStack, &QLineEdit::textEdited, this, [this](const QString& t) { EditorChanged(t); });
    // Runs on Enter and when the focus leaves. Names may hold any text, so only the value column
    // can be refused here.
    connect(txtCheckStack, &QLineEdit::editingFinished, this, [this] {
        if (!nameColumn_ && !AmountBoxAccepted(txtCheckStack)) PutBackAmount();
    });
    VScroll1 = new QScrollBar(Qt::Vertical, central);
    VScroll1->setObjectName("VScroll1");
    VScroll1->setRange(0, 0);
    // The editor is a child of the list and does not scroll by itself, so it is moved along with
    // the rows.
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) {
        g.players.CheckStacksScroll = v;
        PlaceEditor();
        picCheckStacks->update();
    });
    ScrollWithWheel(picCheckStacks, VScroll1);

    picSetStacks = new QFrame(central);
    picSetStacks->setObjectName("picSetStacks");
    picSetStacks->setFrameShape(QFrame::Box);
    picSetStacks->setAutoFillBackground(true);
    QPalette cyan = picSetStacks->palette();
    cyan.setColor(QPalette::Window, QColor(0, 255, 255));
    picSetStacks->setPalette(cyan);
    picSetStacks->setFixedSize(300, 200);
    auto* intro = new QLabel("The checkstack #'s entered here will appear on the main game table in clockwise order.",
                             picSetStacks);
    intro->setWordWrap(true);
    intro->setGeometry(10, 6, 280, 40);
    const char* rows[4] = {"Set 1st checkstack to #", "Set 2nd checkstack to #", "Set 3rd checkstack to #",
                           "Set 4th checkstack to #"};
    for (int r = 0; r < 4; ++r) {
        auto* label = new QLabel(rows[r], picSetStacks);
        label->setGeometry(10, 50 + r * 28, 200, 24);
        const int slot = 4 - r;   // the rows hold slots 4, 3, 2, 1
        txtStackNum[slot] = new QLineEdit(picSetStacks);
        txtStackNum[slot]->setObjectName(QString("txtStackNum%1").arg(slot));
        txtStackNum[slot]->setMaxLength(2);
        txtStackNum[slot]->setGeometry(220, 50 + r * 28, 40, 24);
        txtStackNum[slot]->installEventFilter(this);
    }
    cmdOK = new QPushButton("&Accept", picSetStacks);
    cmdCancel = new QPushButton("&Cancel", picSetStacks);
    cmdOK->setGeometry(40, 166, 100, 26);
    cmdCancel->setGeometry(160, 166, 100, 26);
    connect(cmdOK, &QPushButton::clicked, this, [this] { AcceptSetStacks(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { picSetStacks->hide(); });
    picSetStacks->hide();

    QMenu* edit = menuBar()->addMenu("&Edit");
    mnuCut = edit->addAction("C&ut", QKeySequence("Ctrl+X"), this, [this] {
        if (!txtCheckStack->hasFocus() || !txtCheckStack->hasSelectedText()) return;
        QApplication::clipboard()->clear();
        QApplication::clipboard()->setText(txtCheckStack->selectedText());
        txtCheckStack->del();
        if (nameColumn_) CheckStackName(Seat(), editing_).clear();
        else SetCheckStackValue(Seat(), editing_, Money());
        DrawCheckStacks();
    });
    mnuCopy = edit->addAction("&Copy", QKeySequence("Ctrl+C"), this, [this] {
        if (txtCheckStack->hasFocus() && txtCheckStack->hasSelectedText()) {
            QApplication::clipboard()->clear();
            QApplication::clipboard()->setText(txtCheckStack->selectedText());
        } else if (cmbPlayer->hasFocus()) {
            QApplication::clipboard()->clear();
            QApplication::clipboard()->setText(cmbPlayer->currentText());
        }
    });
    // Pasted text does not pass the key filter in EditorKey, so EditorChanged decides whether it
    // is stored. The focus is tested here as well as in the menu's aboutToShow, since a shortcut
    // can arrive without the menu being opened.
    mnuPaste = edit->addAction("&Paste", QKeySequence("Ctrl+V"), this, [this] {
        if (!txtCheckStack->hasFocus()) return;
        txtCheckStack->insert(QApplication::clipboard()->text());
        EditorChanged(txtCheckStack->text());
    });
    mnuDelete = edit->addAction("&Delete", QKeySequence(Qt::Key_Delete), this, [this] {
        if (!txtCheckStack->hasFocus()) return;
        txtCheckStack->del();
        EditorChanged(txtCheckStack->text());
    });
    mnuDeleteAll = edit->addAction("Delete &all", QKeySequence(Qt::SHIFT | Qt::Key_Delete), this, [this] { Wipe(0); });
    mnuDeleteAllValues = edit->addAction("Delete all val&ues", QKeySequence("Ctrl+U"), this, [this] { Wipe(1); });
    mnuDeleteAllNames = edit->addAction("Delete all &names", QKeySequence("Ctrl+N"), this, [this] { Wipe(2); });
    connect(edit, &QMenu::aboutToShow, this, [this] {
        const bool editor = txtCheckStack->hasFocus();
        for (QAction* a : {mnuCut, mnuPaste, mnuDelete}) a->setEnabled(editor);
        mnuCopy->setEnabled(editor || cmbPlayer->hasFocus());
    });

    QMenu* options = menuBar()->addMenu("&Options");
    mnuDisplayZero = options->addAction("Display &zero values", QKeySequence("Ctrl+Z"), this, [this](bool on) {
        g.players.CheckStacksDisplayZero = ToFlag(on);
        // Switching the option turns the text of a zero cell from empty to an amount or back.
        // Setting a new text drops the selection, so the value is selected again.
        DrawCheckStacks();
        if (txtCheckStack->hasFocus() && !nameColumn_) txtCheckStack->selectAll();
    });
    mnuDisplayZero->setCheckable(true);
    mnuSetStacks = options->addAction("&Set visible checkstacks", QKeySequence("Ctrl+S"), this, [this] { ShowSetStacks(); });
    QMenu* font = options->addMenu("&Font");
    const FontMenu fm = AddFontMenu(font, g.players.CheckStacksFontItalic, g.players.CheckStacksFontBold,
                                    [this] { LayOut(); }, [this](int i) { mnuFontSize_Click(i); });
    mnuFontItalic = fm.italic;
    mnuFontBold = fm.bold;
    for (int i = 0; i < 3; ++i) mnuFontSizeItem[i] = fm.size[i];
    mnuPrint = menuBar()->addAction("&Print", this, [this] { mnuPrint_Click(); });
    mnuHelp = menuBar()->addAction("&Help", this, [] { Help().ShowTopic(330); });

    auto& p = g.players;
    // A stored width or height of zero or less is no usable size, so the window starts at 460 by
    // 420.
    if (p.CheckStacksWindowWidth <= 0 || p.CheckStacksWindowHeight <= 0) resize(460, 420);
    FitFormToWorkArea(this, 0, owner, p.CheckStacksWindowLeft, p.CheckStacksWindowTop, p.CheckStacksWindowWidth,
                      p.CheckStacksWindowHeight);
    Form_Load();
    RegisterScreen(ScreenId::CheckStacks, this);
}

frmCheckStacks::~frmCheckStacks() {
    // Released while shown, the window closes in the base destructor, and the
    // editor losing the focus then would run this window's commit step after
    // its own members are gone.
    disconnect(txtCheckStack, nullptr, this, nullptr);
    RegisterScreen(ScreenId::CheckStacks, nullptr);
}

bool frmCheckStacks::IsOpen() const { return g.players.CheckStacksWindowOpen != kOff; }

// Form_Load sets this to 0 when no seat has a name, so callers can meet a seat that is no player;
// mnuPrint_Click stops on it.
int frmCheckStacks::Seat() const { return g.players.CheckStacksPlayer; }

// Brings the window in line with g.players, both on construction and when it is reopened. The seat
// is settled first because the later steps read it through Seat(), then the font, then the scroll
// row, and the cell is selected last.
void frmCheckStacks::Form_Load() {
    auto& p = g.players;
    loading_ = true;
    cmbPlayer->clear();
    int chosen = -1;
    for (int seat = 1; seat <= 8; ++seat) {
        if (p.PlayerNames[size_t(seat)].empty()) continue;
        // List positions are not seat numbers, since unnamed seats are skipped. With only seats 2
        // and 5 named and 5 stored, chosen becomes 1 and the item's data is 5.
        if (seat == p.CheckStacksPlayer) chosen = cmbPlayer->count();
        cmbPlayer->addItem(ToQt(p.PlayerNames[size_t(seat)]), seat);
    }
    loading_ = false;
    if (cmbPlayer->count() == 0) p.CheckStacksPlayer = 0;
    else {
        // Adding the first item already made index 0 current, so choosing 0 sends no signal. The
        // seat is therefore stored by the next line and not left to the handler. A stored seat
        // that has lost its name falls back to the first named one.
        cmbPlayer->setCurrentIndex(chosen >= 0 ? chosen : 0);
        p.CheckStacksPlayer = cmbPlayer->currentData().toInt();
    }
    for (Flag* flag : {&p.CheckStacksFontItalic, &p.CheckStacksFontBold})
        if (*flag != kOn) *flag = kOff;
    mnuFontItalic->setChecked(p.CheckStacksFontItalic == kOn);
    mnuFontBold->setChecked(p.CheckStacksFontBold == kOn);
    p.CheckStacksFontSize = CheckStacksFontSizeToShow(p.CheckStacksFontSize);
    mnuDisplayZero->setChecked(p.CheckStacksDisplayZero != kOff);
    // Index 3 takes over the stored size, and its LayOut call also sets the scroll bar's range.
    mnuFontSize_Click(3);
    // The stored row can be tested only now that LayOut has set the maximum. One outside the range
    // leaves the bar where it is.
    if (p.CheckStacksScroll >= 0 && p.CheckStacksScroll <= VScroll1->maximum()) VScroll1->setValue(p.CheckStacksScroll);

    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(g.table.TableColors[43]));
    setPalette(pal);
    setAutoFillBackground(true);
    for (QLabel* l : {lblNum, lblValue, lblName}) {
        QPalette lp = l->palette();
        lp.setColor(QPalette::WindowText, ToQColor(g.table.FormsBg1TextColor));
        l->setPalette(lp);
    }
    MarkWindowOpen(p.CheckStacksWindowOpen);
    SelectCell(editing_, nameColumn_);
    picCheckStacks->update();
}

// Hiding the editor first also makes SelectCell skip its test of the old text, which could
// otherwise refuse the move. The window then starts on the value of row 0.
void frmCheckStacks::Reopened() {
    txtCheckStack->hide();  // what the editor held is no cell's text now
    editing_ = 0;
    nameColumn_ = false;
    Form_Load();
}

// LayOut measures the rows with this font and PaintList draws with it, so both must take it from
// here for text and rows to fit.
QFont frmCheckStacks::ListFont() const {
    QFont f = ArialFont(fontSize_, g.players.CheckStacksFontBold == kOn);
    f.setItalic(g.players.CheckStacksFontItalic == kOn);
    return f;
}

// The headings are placed in the central widget and the list begins kMargin to the right of its
// edge. A Value heading at 42 therefore gives column 34 inside the list.
int frmCheckStacks::ValueColumn() const { return lblValue->x() - kMargin; }
int frmCheckStacks::NameColumn() const { return lblName->x() - kMargin; }

// Indexes 0, 1 and 2 are the menu's smaller, normal and larger; 3 takes the stored size. Stepping
// stops at 6 and at 14, and normal is 9.
void frmCheckStacks::mnuFontSize_Click(int index) {
    auto& p = g.players;
    if (index == 0) {
        if (fontSize_ <= 6) return;
        fontSize_ -= 1;
    } else if (index == 1) fontSize_ = 9;
    else if (index == 2) fontSize_ = fontSize_ < 14 ? fontSize_ + 1 : fontSize_;
    else fontSize_ = p.CheckStacksFontSize;
    p.CheckStacksFontSize = int32_t(CLng(fontSize_));
    // Choosing a checkable item flips its own mark, so choosing Normal at 9 points would clear it.
    // The three marks are set afresh from the size.
    MarkFontSize({mnuFontItalic, mnuFontBold, {mnuFontSizeItem[0], mnuFontSizeItem[1], mnuFontSizeItem[2]}}, fontSize_);
    g.files.GameModified = kOn;
    LayOut();
}

// Derives the row height, columns, scroll range and editor place from the font and window size, so
// it runs after a change of either. A minimized window has no useful size and keeps its old
// layout.
void frmCheckStacks::LayOut() {
    if (isMinimized()) return;
    const QFont font = ListFont();
    const QFontMetrics fm(font);
    // The extra pixel holds the line that PaintList draws at the bottom of a row; the editor is
    // one pixel shorter than the row to leave it visible.
    RowHeight = fm.height() + 1;
    QWidget* c = centralWidget();
    const int barW = VScroll1->sizeHint().width();
    // The sample text sets the width of the value column, which therefore grows with the font.
    const int valueW = fm.horizontalAdvance("99-99999999999999.9999");
    lblNum->setGeometry(kMargin, 32, kNumWidth, 22);
    lblValue->setGeometry(kMargin + kNumWidth, 32, valueW, 22);
    // Keeping the list taller than one row means fit below is at least 1, even in a very low
    // window.
    const int listH = std::max(c->height() - kListTop - kMargin, RowHeight + 1);
    // Least width that still holds the number and value columns and the bar. With a value width of
    // 130 and a bar of 17 it is 42 + 130 + 17 - 8 = 181, and the list without its bar then ends at
    // 172, just where the value column does.
    const int narrowest = lblValue->x() + valueW + barW - kMargin;
    const int listW = std::max(c->width() - 2 * kMargin, narrowest);
    picCheckStacks->setGeometry(kMargin, kListTop, listW - barW, listH);
    VScroll1->setGeometry(kMargin + listW - barW, kListTop, barW, listH);
    const int nameLeft = lblValue->x() + valueW - 1;
    lblName->setGeometry(nameLeft, 32, kMargin + listW - barW - nameLeft, 22);
    lblName->setVisible(lblName->width() > 39);
    const int fit = listH / RowHeight;
    // A page is one row less than what fits, so one row of the old page stays in view: with 20
    // rows fitting, a page moves 19.
    VScroll1->setPageStep(fit > 1 ? fit - 1 : 1);
    // The last position shows a full page ending at the last checkstack. Lowering the maximum can
    // move the bar, and its handler then stores the new row.
    VScroll1->setMaximum(std::max(0, kCheckStacks - fit));
    txtCheckStack->setFont(font);
    picSetStacks->move((c->width() - picSetStacks->width()) / 2, (c->height() - picSetStacks->height()) / 2);
    PlaceEditor();
    picCheckStacks->update();
}

void frmCheckStacks::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    LayOut();
}

// The row is counted from the first one shown: row 5 with the bar at 8 lies three rows above the
// list's top edge. The list clips the editor there, as it clips the 2000 pixel name box, yet the
// editor still counts as visible and keeps its cell.
void frmCheckStacks::PlaceEditor() {
    const int top = (editing_ - VScroll1->value()) * RowHeight;
    if (nameColumn_) txtCheckStack->setGeometry(NameColumn() + 4, top, 2000, RowHeight - 1);
    else txtCheckStack->setGeometry(ValueColumn() + 4, top, lblValue->width() - 7, RowHeight - 1);
}

// Moves the editor to a row and column, clamping the row, since Up can ask for -1 when row 0 has
// been scrolled out of view. The cell does not change if the present amount is refused.
void frmCheckStacks::SelectCell(int n, bool nameColumn) {
    // An amount that is not one is typed again before another cell is edited.
    if (!nameColumn_ && txtCheckStack->isVisible() && !AmountBoxAccepted(txtCheckStack)) return PutBackAmount();
    // Hiding takes the focus away and so can run the editingFinished step, which reads
    // nameColumn_. The old cell must still be the current one at that moment, so the members
    // change afterwards.
    txtCheckStack->hide();
    editing_ = std::clamp(n, 0, kCheckStacks - 1);
    nameColumn_ = nameColumn;
    PlaceEditor();
    DrawCheckStacks();
    // Kept as the text to return to if what is typed next turns out to be no amount; it has to be
    // read after DrawCheckStacks has loaded the cell.
    entered_ = txtCheckStack->text();
    txtCheckStack->show();
    txtCheckStack->setFocus();
    txtCheckStack->selectAll();
}

// setText sends no textEdited signal, so EditorChanged is called by hand. It restores the colour
// and takes back an amount stored halfway through the typing.
void frmCheckStacks::PutBackAmount() {
    txtCheckStack->setText(entered_);
    EditorChanged(entered_);
    txtCheckStack->selectAll();
}

// Schedules a repaint of the list and reloads the editor from the store; the rows themselves are
// drawn in PaintList. A zero value loads as empty text unless zeros are to be displayed.
void frmCheckStacks::DrawCheckStacks() {
    picCheckStacks->update();
    const int seat = Seat();
    QString text;
    QPalette pal = txtCheckStack->palette();
    if (nameColumn_) {
        text = ToQt(CheckStackName(seat, editing_));
        pal.setColor(QPalette::Text, Qt::black);
    } else {
        const Money v = CheckStackValue(seat, editing_);
        if (v != Money() || g.players.CheckStacksDisplayZero) text = ToQt(PlainMoney(v));
        pal.setColor(QPalette::Text, AmountColor(v));
    }
    txtCheckStack->setPalette(pal);
    // Setting the same text again would move the cursor and drop the selection, so an unchanged
    // text is left alone.
    if (txtCheckStack->text() != text) txtCheckStack->setText(text);
}

// Stores on each edit and not on leaving the cell, so the store can hold a half typed amount until
// typing ends or PutBackAmount restores the earlier one.
void frmCheckStacks::EditorChanged(const QString& text) {
    const int seat = Seat();
    if (nameColumn_) {
        CheckStackName(seat, editing_) = FromQt(text);
    } else {
        QPalette pal = txtCheckStack->palette();
        pal.setColor(QPalette::Text, ToQColor(ColorByValue(FromQt(text))));
        txtCheckStack->setPalette(pal);
        // A text that is no amount stores nothing; it is refused on leaving.
        if (const auto amount = TypedAmount(txtCheckStack)) SetCheckStackValue(seat, editing_, *amount);
    }
    picCheckStacks->update();
}

// Draws from the bar's row down until the list's height is used up, so a row cut off at the bottom
// is still drawn. With the bar at 10 and rows 16 high, row 12 starts at y 32.
void frmCheckStacks::PaintList() {
    QPainter p(picCheckStacks);
    const int w = picCheckStacks->width(), h = picCheckStacks->height();
    p.fillRect(0, 0, w, h, Qt::white);
    p.setFont(ListFont());
    const QFontMetrics fm(ListFont());
    const QColor dark(128, 128, 128), light(192, 192, 192);
    const int valueCol = ValueColumn(), nameCol = NameColumn();
    p.setPen(dark);
    p.drawLine(nameCol - 1, 0, nameCol - 1, h);
    const int seat = Seat();
    const auto& rail = g.players.CheckStackSlots;
    const bool zeros = g.players.CheckStacksDisplayZero != kOff;
    int y = 0;
    for (int n = VScroll1->value(); n < kCheckStacks && y < h; ++n, y += RowHeight) {
        p.setPen(light);
        p.drawLine(valueCol, y + RowHeight - 1, w, y + RowHeight - 1);
        p.setPen(dark);
        p.drawLine(valueCol - 1, y, valueCol - 1, y + RowHeight - 1);
        // The raised number cell.
        p.fillRect(QRect(QPoint(1, y + 1), QPoint(valueCol - 3, y + RowHeight - 2)), QColor(128, 255, 255));
        // White on the top and left and dark teal on the right and bottom give the raised look;
        // the fill stops one pixel short of these edges.
        p.setPen(Qt::white);
        p.drawLine(0, y, valueCol - 2, y);
        p.drawLine(0, y, 0, y + RowHeight - 1);
        p.setPen(QColor(0, 128, 128));
        p.drawLine(valueCol - 2, y, valueCol - 2, y + RowHeight - 1);
        p.drawLine(0, y + RowHeight - 1, valueCol - 2, y + RowHeight - 1);
        bool onRail = false;
        // The rail's slots hold the checkstack number plus 100, so row 7 is on the seat's rail
        // when one of its four slots holds 107.
        for (int slot = 1; slot <= 4; ++slot) onRail = onRail || rail[size_t(slot)][size_t(seat)] == 100 + n;
        const QString num = QString::number(n);
        p.setPen(onRail ? QColor(255, 0, 255) : QColor(0, 0, 0));
        // Centres the number under its heading: with a heading 34 wide and a number 12 wide it
        // starts at (34 - 12) / 2 - 1 = 10.
        p.drawText((lblNum->width() - fm.horizontalAdvance(num)) / 2 - 1, y + fm.ascent(), num);
        if (CheckStackValueShown(seat, n, zeros)) {
            const Money v = CheckStackValue(seat, n);
            p.setPen(AmountColor(v));
            p.drawText(valueCol + 4, y + fm.ascent(), ToQt(PlainMoney(v)));
        }
        p.setPen(Qt::black);
        // The list draws a converted copy, while the editor loads the name as stored, so editing
        // does not write the converted form back.
        p.drawText(nameCol + 4, y + fm.ascent(), ToQt(ConvertNonPrintingCharactersFunction(CheckStackName(seat, n))));
    }
}

// Returns true when the key is used up, which keeps it from the line edit. Left and Right
// therefore change the column and do not move the text cursor.
bool frmCheckStacks::EditorKey(QKeyEvent* e) {
    const int top = VScroll1->value(), page = VScroll1->pageStep();
    const int fit = RowHeight > 0 ? picCheckStacks->height() / RowHeight : 1;
    switch (e->key()) {
    case Qt::Key_PageUp: {
        // The bar stops at 0 and so does the row: from row 12 with a page of 19, the subtraction
        // gives -7 and row 0 is selected.
        const int step = std::min(page, top);
        VScroll1->setValue(top - step);
        SelectCell(std::max(0, editing_ - page), nameColumn_);
        return true;
    }
    case Qt::Key_PageDown: {
        VScroll1->setValue(std::min(VScroll1->maximum(), top + page));
        SelectCell(std::min(kCheckStacks - 1, editing_ + page), nameColumn_);
        return true;
    }
    case Qt::Key_Up:
        // On the first row shown, the list must scroll before the editor moves up, or the editor
        // would leave the view. At bar position 0 there is nothing above to show.
        if (editing_ <= top) {
            if (top == 0) return true;
            VScroll1->setValue(top - 1);
        }
        SelectCell(editing_ - 1, nameColumn_);
        return true;
    case Qt::Key_Down:
        if (editing_ >= kCheckStacks - 1) return true;
        // With the bar at 10 and 20 rows fitting, rows 10 to 29 are fully in view, so moving down
        // from row 29 first scrolls by one.
        if (editing_ - top >= fit - 1) {
            if (top >= VScroll1->maximum()) return true;
            VScroll1->setValue(top + 1);
        }
        SelectCell(editing_ + 1, nameColumn_);
        return true;
    case Qt::Key_Left:
        if (nameColumn_) SelectCell(editing_, false);
        return true;
    case Qt::Key_Right:
        if (!nameColumn_) SelectCell(editing_, true);
        return true;
    default:
        break;
    }
    // A key that FilterKey refuses is swallowed here, while names take it unfiltered.
    if (!nameColumn_ && !FilterKey(txtCheckStack, e, 4, kOn)) return true;
    return false;
}

// Serves the list, the cell editor and the four number boxes. Returning true ends the event here,
// as for the list's paint event, which PaintList handles completely.
bool frmCheckStacks::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picCheckStacks) {
        if (event->type() == QEvent::Paint) {
            PaintList();
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(event);
            // With the bar at 10 and rows 16 high, a click at y 50 gives 50 / 16 = 3, hence row
            // 13. The lower bound of 1 prevents a division by zero before a layout has set the
            // height.
            const int n = std::min(int(m->position().y()) / std::max(RowHeight, 1) + VScroll1->value(), 99);
            SelectCell(n, m->position().x() >= NameColumn());
            return true;
        }
        // Qt sends an ordinary press before the double click, so the cell under the mouse has
        // already been selected when the panel opens.
        if (event->type() == QEvent::MouseButtonDblClick) {
            ShowSetStacks();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (watched == txtCheckStack) return EditorKey(k);
        // The sense is turned round because FilterKey returns true for a key to let through, while
        // true from this method stops it.
        for (int slot = 1; slot <= 4; ++slot)
            if (watched == txtStackNum[slot]) return !FilterKey(txtStackNum[slot], k, 0, kOff, false);
    }
    if (event->type() == QEvent::FocusIn) {
        // Queued so that it runs after the event that gave the focus; a mouse press still being
        // handled would otherwise clear the selection.
        if (auto* box = qobject_cast<QLineEdit*>(watched)) QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(watched, event);
}

// Slots hold the checkstack number plus 100, so 107 is shown as 7. The focus goes to slot 4
// because that slot is the panel's top row.
void frmCheckStacks::ShowSetStacks() {
    const int seat = Seat();
    for (int slot = 1; slot <= 4; ++slot)
        txtStackNum[slot]->setText(QString::number(g.players.CheckStackSlots[size_t(slot)][size_t(seat)] - 100));
    picSetStacks->show();
    picSetStacks->raise();
    txtStackNum[4]->setFocus();
}

void frmCheckStacks::AcceptSetStacks() {
    std::array<int, 4> numbers{};
    // Slot 1 goes to index 0, slot 4 to index 3. An empty box reads as 0.
    for (int slot = 1; slot <= 4; ++slot) numbers[size_t(slot - 1)] = txtStackNum[slot]->text().toInt();
    const int focus = SetVisibleCheckStacks(Seat(), numbers);
    // A result other than 0 is the slot whose box gets the focus, and the panel stays open for
    // another entry. The panel closes and the list is redrawn only on 0.
    if (focus) {
        txtStackNum[focus]->setFocus();
        return;
    }
    picSetStacks->hide();
    picCheckStacks->update();
}

// The menu passes 0 to delete everything, 1 for the values and 2 for the names. The editor is
// reloaded only if the deletion reports that it was done.
void frmCheckStacks::Wipe(int what) {
    if (DeleteAllCheckStacks(Seat(), CheckStackWipe(what))) DrawCheckStacks();
}

void frmCheckStacks::keyPressEvent(QKeyEvent* e) {
    if (const int item = FontSizeKeyItem(e); item >= 0) {
        mnuFontSize_Click(item);
        return;
    }
    QMainWindow::keyPressEvent(e);
}

void frmCheckStacks::paintEvent(QPaintEvent* e) {
    QMainWindow::paintEvent(e);
    QPainter painter(this);
    DrawFormBorder(painter, width(), height());
    // The list's place is relative to the central widget, which lies below the menu bar, while
    // this painter draws in window coordinates. The bar's width is added so that the frame
    // encloses both.
    const QRect r = picCheckStacks->geometry().translated(centralWidget()->pos());
    Draw3DFrameOnForm(painter, false, 2, r.left(), r.width() + VScroll1->width(), r.top(), r.height());
}

void frmCheckStacks::mnuPrint_Click() {
    const int seat = Seat();
    if (seat == 0) return;
    g.core.MsgInputPreset = {"0", "99"};
    if (ShowMessage("Enter the beginning and ending checkstacks that you'd like to print\r", "Print Range", 233, 302) ==
        kAnswerCancel)
        return;
    // The entries are limited while still 64 bits wide, so a huge number cannot overflow the int.
    // An entry of -5 becomes 0; a first number above the last prints no rows and no frame.
    const int first = int(std::max<int64_t>(0, g.core.MsgInputValue.RoundToWhole()));
    const int last = int(std::min<int64_t>(kCheckStacks - 1, g.core.MsgInputValue2.RoundToWhole()));
    if (!ConfirmPrint()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PrintJob job("Rollwise CheckStacks");
    if (!job.Ok()) {
        // Override cursors stack, so each way out after the wait cursor is set has to take it off
        // again.
        QApplication::restoreOverrideCursor();
        ShowMessage("An error has occurred which prevents printing.", "Error", 0x201, 210);
        return;
    }
    const std::string& name = g.players.PlayerNames[size_t(seat)];
    job.SetFont("Arial", 15);
    job.NewLine();
    job.PrintCentred("Rollwise CheckStack values and names for " + ToQt(name));
    job.SetFont("Arial", 10);
    job.PrintCentred(PrintoutDateTime());
    job.SetFont("Arial", 9);
    if (g.files.GameFilePath.empty()) job.NewLine();
    else job.PrintCentred("Game File:  " + ToQt(FileNameOf(g.files.GameFilePath)));
    job.NewLine();

    // The palette numbers of the print colours: 9 light blue, 12 light red, 0 black.
    auto paletteColor = [](int32_t n) {
        return n == 9 ? QColor(0, 0, 255) : n == 12 ? QColor(255, 0, 0) : QColor(0, 0, 0);
    };
    job.SetFont("Arial", 6);
    const double right = job.PageWidth() - 50;
    // Values begin after a 50 unit margin, room for five digits and another 50 unit gap, which
    // keeps them in line whatever the number's length.
    const double valueX = 50 + job.TextWidth("99999") + 50;
    const double top = job.Y();
    const bool zeros = g.players.CheckStacksDisplayZero != kOff;
    for (int n = first; n <= last; ++n) {
        job.EnsureRoom(job.LineHeight());
        job.Line(0, job.Y(), right, job.Y());
        job.SetColor(n >= 1 && n <= 4 ? paletteColor(g.table.PrintPositiveColor) : QColor(0, 0, 0));
        job.TextAt(50, QString::number(n));
        const Money v = CheckStackValue(seat, n);
        if (v != Money() || zeros) {
            job.SetColor(paletteColor(v < Money() ? g.table.PrintNegativeColor : g.table.PrintPositiveColor));
            job.TextAt(valueX, ToQt(PlainMoney(v)));
        }
        job.SetColor(Qt::black);
        job.TextAt(1700, ToQt(CheckStackName(seat, n)));
        // The columns of a row share one Y, so it moves on only after the name has been placed.
        job.SetY(job.Y() + job.LineHeight());
    }
    if (last >= first) job.Frame(0, top, right, job.Y());
    FinishPrintJob(job);
    QApplication::restoreOverrideCursor();
}
