/*
 * Shows and edits the hot-key table held in g.autobet. Mouse, keyboard, paint and drag events of
 * the grid arrive in eventFilter, which turns a height into a table row and hands presses to
 * GridPress; functions of the hot-key table then change rows and selection. When the number of
 * rows changes, SetScrollRange and a repaint must follow, since PaintGrid draws straight from the
 * table. Table rows count from 1, and the scroll value is the row in the grid's top line. The Add
 * button inserts nothing itself: it arms a mode in which the next press on the grid places the new
 * row.
 */
#include "autobet/ui/frmHotKeys.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDrag>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "state/Globals.h"
#include "core/Messages.h"
#include "core/Numeric.h"
#include "core/Ports.h"
#include "core/TextHelpers.h"
#include "commands/GameMenu.h"
#include "core/Records.h"
#include "platform/ToolWindows.h"
#include "platform/Printer.h"
#include "platform/Text.h"
#include "platform/WindowHelpers.h"

namespace {

constexpr double kTwips = 15;  // twips per pixel of the design values
constexpr int kHelpHotKeys = 110;
// Marks a drag as coming from this grid. The payload is not read on a drop; the format's presence
// is what counts.
const char kRowsMime[] = "application/x-rollwise-hot-key-rows";
const QColor kDarkBlue(0, 0, 128), kDarkRed(128, 0, 0);

// Rounds to the nearest pixel: 312 twips are 20.8 and give 21.
int Px(double twips) { return int(std::lround(twips / kTwips)); }
QColor ToQColor(Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

// Packs the modifiers into one number, Shift 1, Ctrl 2 and Alt 4, so Shift with Ctrl gives 3.
int ShiftOf(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

auto& A() { return g.autobet; }

}  // namespace

// The base class gets the addresses of the stored place and open flag, so it works on the shared
// settings themselves.
frmHotKeys::frmHotKeys(QWidget* owner)
    : ToolWindow({{&g.autobet.HotKeysWindowLeft, &g.autobet.HotKeysWindowTop, &g.autobet.HotKeysWindowWidth,
                  &g.autobet.HotKeysWindowHeight},
                 &g.autobet.HotKeysWindowOpen},
                 owner) {
    setObjectName("frmHotKeys");
    // Closing deletes the object, so the window has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Hot-Keys");
    QFont f = ArialFont(9);
    setFont(f);

    auto* central = new QWidget(this);
    setCentralWidget(central);
    // The filter also sits on the background, the titles and the inputs, so that a press on them
    // ends add mode.
    central->installEventFilter(this);
    const char* titles[3] = {"Hot-Key", "Auto-Bet File", "Short Description"};
    const int titleLeft[3] = {240, 1212, 5280}, titleWidth[3] = {972, 4080, 4080};
    for (int i = 0; i < 3; ++i) {
        lblTitle[i] = new QLabel(titles[i], central);
        lblTitle[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        lblTitle[i]->setGeometry(Px(titleLeft[i]), Px(60), Px(titleWidth[i]), Px(255));
        lblTitle[i]->installEventFilter(this);
    }
    picHotKeys = new QWidget(central);
    picHotKeys->setObjectName("picHotKeys");
    picHotKeys->setGeometry(Px(240), Px(360), Px(9135), Px(4815));
    picHotKeys->setFocusPolicy(Qt::StrongFocus);
    picHotKeys->setAcceptDrops(true);
    // Qt does not clear the background before painting, so PaintGrid has to cover the whole area
    // itself.
    picHotKeys->setAttribute(Qt::WA_OpaquePaintEvent);
    picHotKeys->installEventFilter(this);
    vsbHotKeys = new QScrollBar(Qt::Vertical, picHotKeys);
    vsbHotKeys->setRange(1, 1);
    vsbHotKeys->setPageStep(20);
    vsbHotKeys->setValue(1);
    // A scroll bar that took the focus would end add mode and cut the Edit commands off from the
    // grid, as both depend on the grid's focus.
    vsbHotKeys->setFocusPolicy(Qt::NoFocus);
    connect(vsbHotKeys, &QScrollBar::valueChanged, picHotKeys, [this] { picHotKeys->update(); });
    ScrollWithWheel(picHotKeys, vsbHotKeys);

    cmbKey = new QComboBox(central);
    cmbKey->setGeometry(Px(240), Px(5520), Px(972), Px(312));
    // InsertHKRow and LoadRowIntoInputs rely on the letter being the last character of each item.
    for (char c = 'A'; c <= 'Z'; ++c) cmbKey->addItem(QString(" Ctrl ") + QChar(c));
    cmbKey->setCurrentIndex(0);
    txtAutoBetFile = new QLineEdit(central);
    txtAutoBetFile->setGeometry(Px(1215), Px(5520), Px(4095), cmbKey->height());
    txtDescription = new QLineEdit(central);
    txtDescription->setGeometry(Px(5295), Px(5520), Px(4080), cmbKey->height());
    cmdAddHotKey = new QPushButton("&Add", central);
    cmdAddHotKey->setGeometry(Px(240), Px(6000), Px(972), Px(375));
    cmdSelectAutoBetFile = new QPushButton("&Select Auto-Bet File", central);
    cmdSelectAutoBetFile->setGeometry(Px(2160), Px(6000), Px(2175), Px(375));
    for (QWidget* w : std::initializer_list<QWidget*>{cmbKey, txtAutoBetFile, txtDescription, cmdSelectAutoBetFile}) {
        w->installEventFilter(this);
        w->setAcceptDrops(true);
    }
    connect(cmdAddHotKey, &QPushButton::clicked, this, [this] { cmdAddHotKey_Click(); });
    connect(cmdSelectAutoBetFile, &QPushButton::clicked, this, [this] { cmdSelectAutoBetFile_Click(); });

    mnuEdit = menuBar()->addMenu("&Edit");
    mnuCut = mnuEdit->addAction("C&ut", QKeySequence("Ctrl+X"), this, [this] { mnuCut_Click(); });
    mnuCopy = mnuEdit->addAction("&Copy", QKeySequence("Ctrl+C"), this, [this] { mnuCopy_Click(); });
    mnuPaste = mnuEdit->addAction("&Paste", QKeySequence("Ctrl+V"), this, [this] { mnuPaste_Click(); });
    mnuDelete = mnuEdit->addAction("&Delete", QKeySequence(Qt::Key_Delete), this, [this] { mnuDelete_Click(); });
    mnuSelectAll = mnuEdit->addAction("&Select All", this, [this] { mnuSelectAll_Click(); });
    // The items show what applies while the menu is open; their shortcuts
    // always reach the commands, which do nothing where nothing applies.
    connect(mnuEdit, &QMenu::aboutToShow, this, [this] { mnuEdit_Click(); });
    connect(mnuEdit, &QMenu::aboutToHide, this, [this] {
        // A disabled action ignores its shortcut as well, so what mnuEdit_Click switched off must
        // come back when the menu closes.
        for (QAction* a : mnuEdit->actions()) a->setEnabled(true);
    });
    mnuPrint = menuBar()->addAction("&Print", this, [this] { mnuPrint_Click(); });
    mnuHelp = menuBar()->addAction("&Help", this, [this] {
        SetAddMode(false);
        Help().ShowTopic(kHelpHotKeys);
    });

    dragScroll_ = new QTimer(this);
    // One row per tick makes about ten rows a second. StartDrag runs the timer just for the length
    // of a drag.
    dragScroll_->setInterval(100);
    connect(dragScroll_, &QTimer::timeout, this, [this] {
        // While rows are dragged the grid scrolls when the pointer is above or below it.
        const int y = picHotKeys->mapFromGlobal(QCursor::pos()).y();
        // Setting the value is enough to redraw, because valueChanged is connected to the grid's
        // update.
        if (y < 0 && vsbHotKeys->value() > 1) vsbHotKeys->setValue(vsbHotKeys->value() - 1);
        else if (y > picHotKeys->height() && vsbHotKeys->value() < A().HotKeyCount)
            vsbHotKeys->setValue(vsbHotKeys->value() + 1);
    });

    // Form_Load. A game that never stored the window's place gives it its design size.
    if (A().HotKeysWindowWidth < 1 || A().HotKeysWindowHeight < 1) {
        // In pixels this is 640 by 440.
        A().HotKeysWindowWidth = 9600;
        A().HotKeysWindowHeight = 6600;
    }
    resize(Px(A().HotKeysWindowWidth), Px(A().HotKeysWindowHeight));
    FitFormToWorkArea(this, 0, nullptr, A().HotKeysWindowLeft, A().HotKeysWindowTop, A().HotKeysWindowWidth,
                      A().HotKeysWindowHeight);
    // The range has to follow the row count before the window is used; until here it is 1 to 1.
    SetScrollRange();
    // With an empty table the focus row is 1 as well, which is then the blank line below the last
    // row.
    if (A().HotKeyFocusRow <= 0 || A().HotKeyFocusRow > A().HotKeyCount) A().HotKeyFocusRow = 1;
    MarkWindowOpen(A().HotKeysWindowOpen);
    RegisterScreen(ScreenId::HotKeys, this);
    // RowHeight starts at 0 and RowAt divides by it, so the layout has to run before the grid can
    // take a press.
    LayOut();
}

frmHotKeys::~frmHotKeys() {
    // Clears the registration made in the constructor, so no pointer to the deleted window stays
    // behind in it.
    RegisterScreen(ScreenId::HotKeys, nullptr);
}

bool frmHotKeys::IsOpen() const { return A().HotKeysWindowOpen != kOff; }

int frmHotKeys::Top() const { return vsbHotKeys->value(); }

// This is the number of whole lines less one, as LayOut sets it, so Top() + PageSize() is the last
// row that fits completely.
int frmHotKeys::PageSize() const { return vsbHotKeys->pageStep(); }

// The upper end is the last row itself, so that row can be scrolled to the top line. An empty
// table still gets the range 1 to 1.
void frmHotKeys::SetScrollRange() { vsbHotKeys->setRange(1, std::max(1, A().HotKeyCount)); }

// The layout of Form_Resize: the grid fills the window above the inputs,
// the titles and inputs share its width.
void frmHotKeys::LayOut() {
    if (isMinimized()) return;
    const QWidget* c = centralWidget();
    // The grid's left edge serves as the margin for all gaps: 240 twips, or 16 pixels.
    const int m = picHotKeys->x();
    const QFontMetrics fm(picHotKeys->font());
    const int blank = fm.height();
    RowHeight = std::max(1, blank);
    // The three margins lie below the grid, below the inputs and below the buttons. A content
    // height of 425 leaves 425 - 24 - 21 - 25 - 48 = 307 pixels for the grid.
    int h = c->height() - picHotKeys->y() - cmbKey->height() - cmdAddHotKey->height() - 3 * m;
    // In a very low window the grid keeps room for one line, even if the inputs then slide out of
    // view.
    if (blank + 1 > h) h = blank + 2;
    const int width = std::max(c->width() - 2 * m, cmdSelectAutoBetFile->width() + cmbKey->width());
    picHotKeys->resize(width, h);
    const int inputTop = picHotKeys->y() + h + m;
    cmbKey->move(cmbKey->x(), inputTop);
    txtAutoBetFile->move(txtAutoBetFile->x(), inputTop);
    txtDescription->move(txtDescription->x(), inputTop);
    const int buttonTop = inputTop + cmbKey->height() + m;
    cmdAddHotKey->move(cmdAddHotKey->x(), buttonTop);
    const int barWidth = vsbHotKeys->sizeHint().width();
    vsbHotKeys->setGeometry(width - barWidth, 0, barWidth, h);
    const int q = h / RowHeight;
    // One line less than fits, so paging keeps a row in sight: 307 pixels at a row height of 15
    // hold 20 lines and give a step of 19. The step never falls below 1.
    vsbHotKeys->setPageStep(q < 2 ? 1 : q - 1);
    // The file column takes half of what the key column leaves: for a width of 609 and a key box
    // of 65 that is 272. The description gets the rest, starting one pixel early so the two boxes
    // share an edge.
    lblTitle[1]->setGeometry(m + lblTitle[0]->width(), lblTitle[1]->y(), (width - cmbKey->width()) / 2,
                             lblTitle[1]->height());
    const int left2 = lblTitle[1]->x() + lblTitle[1]->width() - 1;
    lblTitle[2]->setGeometry(left2, lblTitle[2]->y(), m + width - left2, lblTitle[2]->height());
    txtAutoBetFile->setGeometry(lblTitle[1]->x(), inputTop, lblTitle[1]->width(), cmbKey->height());
    txtDescription->setGeometry(lblTitle[2]->x(), inputTop, lblTitle[2]->width(), cmbKey->height());
    // Centres the button under the file box but keeps it right of the key column. With the file
    // box at 81 and 272 wide, a button of 145 lands at 81 + 63 = 144.
    const int selectLeft = std::max(
        txtAutoBetFile->x() + (txtAutoBetFile->width() - cmdSelectAutoBetFile->width()) / 2, cmbKey->x() + cmbKey->width());
    cmdSelectAutoBetFile->move(selectLeft, buttonTop);
    picHotKeys->update();
    update();
}

void frmHotKeys::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    LayOut();
}

void frmHotKeys::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Colours are read from the table settings on each paint, which is why Reload needs no more
    // than update().
    p.fillRect(rect(), ToQColor(g.table.TableColors[43]));
    const QPoint at = centralWidget()->pos();
    for (QLabel* l : lblTitle) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, ToQColor(g.table.FormsBg1TextColor));
        l->setPalette(pal);
    }
    // The children's positions are relative to the central widget, while this painter draws on the
    // window, where the menu bar pushes that widget down.
    const QRect grid = picHotKeys->geometry().translated(at);
    Draw3DFrameOnForm(p, false, 2, grid.x(), grid.width(), grid.y(), grid.height());
    const QRect file = txtAutoBetFile->geometry().translated(at);
    const int inputsWidth = txtDescription->geometry().right() - cmbKey->x();
    Draw3DFrameOnForm(p, false, 2, cmbKey->x() + at.x(), inputsWidth, file.y(), file.height());
    DrawFormBorder(p, width(), height());
}

// One table row on visible line n: white with black text, or dark blue
// with white text when selected.
void frmHotKeys::DrawHKRow(QPainter& p, int n) {
    const int r = Top() + n;
    const HotKeyRow& row = A().HotKeys[size_t(r)];
    const bool selected = HotKeyRowSelected(r);
    const QColor back = selected ? kDarkBlue : QColor(Qt::white);
    const int w0 = lblTitle[0]->width(), w1 = lblTitle[1]->width();
    const int top = n * RowHeight;
    const int right = picHotKeys->width() - vsbHotKeys->width();
    // The fills leave one pixel free for each column line that PaintGrid draws afterwards. With
    // widths of 65 and 272 they cover 0 to 63, 65 to 334 and 336 onward, and the lines stand at 64
    // and 335.
    p.fillRect(0, top, w0 - 1, RowHeight, back);
    p.fillRect(w0, top, w1 - 2, RowHeight, back);
    p.setPen(selected ? Qt::white : Qt::black);
    const QFontMetrics fm(p.font());
    // A fixed sample text sets the left edge, so the keys line up whatever the width of their
    // letter.
    const int keyLeft = (w0 - fm.horizontalAdvance("Ctrl W")) / 2;
    p.drawText(keyLeft, top + fm.ascent(), ToQt("Ctrl " + row.key + "  "));
    // Shortened and lowercased for display; the table keeps the full path, and LoadRowIntoInputs
    // brings that one back.
    p.drawText(w0 + 4, top + fm.ascent(), ToQt(ToLower(FileNameOf(TrimSpaces(row.path)))));
    // The description's area again, so a long file name stops at it.
    p.fillRect(w0 + w1 - 1, top, std::max(0, right - (w0 + w1 - 1)), RowHeight, back);
    p.drawText(w0 + w1 + 3, top + fm.ascent(), ToQt(TrimSpaces(row.description)));
}

// Draws rows from the top line until the table or the grid's height ends, so the last line may be
// cut off. The order matters: the focus box inverts pixels already drawn, and the column lines go
// over everything.
void frmHotKeys::PaintGrid() {
    QPainter p(picHotKeys);
    p.setFont(picHotKeys->font());
    const int h = picHotKeys->height();
    int n = 0;
    for (; Top() + n <= A().HotKeyCount && n * RowHeight < h; ++n) DrawHKRow(p, n);
    // Whitens what lies below the last row; with an empty table that is the whole grid.
    if (n * RowHeight < h) p.fillRect(0, n * RowHeight, picHotKeys->width(), h - n * RowHeight, Qt::white);
    // The focus box, while the grid has the keyboard focus.
    const int focus = A().HotKeyFocusRow;
    // The focus row may be HotKeyCount + 1, so the box can stand on the blank line after the
    // table.
    if (picHotKeys->hasFocus() && focus >= Top() && focus <= Top() + PageSize()) {
        // Dotted and inverting, so it shows on a selected row too.
        QPen pen(Qt::white);
        pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        const int top = (focus - Top()) * RowHeight;
        p.drawRect(0, top, picHotKeys->width() - vsbHotKeys->width() - 2, RowHeight - 1);
    }
    const int w0 = lblTitle[0]->width(), w1 = lblTitle[1]->width();
    // The normal mode has to return first: drawn by XOR, a black line would change nothing.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(Qt::black);
    p.drawLine(w0 - 1, 0, w0 - 1, h);
    p.drawLine(w0 + w1 - 2, 0, w0 + w1 - 2, h);
}

// Moves the focus row without drawing; PaintGrid puts the box there on the next paint. The row is
// capped at one past the last, and without the grid's focus the call does nothing.
void frmHotKeys::DrawHKFocusBox(int row) {
    if (!picHotKeys->hasFocus()) return;
    A().HotKeyFocusRow = std::min(row, A().HotKeyCount + 1);
    picHotKeys->update();
}

// Changes no state: the box disappears in the repaint if the grid has lost the focus by then, and
// is drawn again otherwise.
void frmHotKeys::RemoveHKFocusBox() { picHotKeys->update(); }

// Colours and pointer follow the flag, and setting the same state twice does no harm, so the press
// handlers can call this with false at any time.
void frmHotKeys::SetAddMode(bool on) {
    addMode_ = on;
    for (QWidget* w : std::initializer_list<QWidget*>{cmbKey, txtAutoBetFile, txtDescription}) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Base, on ? kDarkRed : QColor(Qt::white));
        pal.setColor(QPalette::Text, on ? QColor(Qt::white) : QColor(Qt::black));
        pal.setColor(QPalette::Button, on ? kDarkRed : QApplication::palette().color(QPalette::Button));
        pal.setColor(QPalette::ButtonText, on ? QColor(Qt::white) : QColor(Qt::black));
        w->setPalette(pal);
    }
    if (on) setCursor(Qt::UpArrowCursor);
    else unsetCursor();
}

// Checks the file name, where blanks alone count as empty, and arms add mode. The row is inserted
// later, by the next press that GridPress receives.
void frmHotKeys::cmdAddHotKey_Click() {
    if (TrimSpaces(FromQt(txtAutoBetFile->text())).empty()) {
        ShowMessage("Please enter an Auto-Bet filename to define this Hot-Key.", "Hot-Key", 1, kHelpHotKeys);
        txtAutoBetFile->setFocus();
        return;
    }
    SetAddMode(true);
    // The grid needs the focus so that Space or Enter can place the row too, and so that leaving
    // the grid ends the mode.
    picHotKeys->setFocus();
}

// Hands the inputs to the table function of the same name; the leading :: picks that one over this
// method. " Ctrl F" passes on "F". Add mode ends here, so one click on Add yields one row.
void frmHotKeys::InsertHKRow(int row) {
    const QString item = cmbKey->currentText();
    ::InsertHKRow(row, item.isEmpty() ? std::string() : FromQt(item.right(1)), FromQt(txtAutoBetFile->text()),
                  FromQt(txtDescription->text()));
    SetScrollRange();
    SetAddMode(false);
    picHotKeys->update();
}

void frmHotKeys::cmdSelectAutoBetFile_Click() {
    FileDialogRequest request;
    request.kind = "Auto-bet file";
    request.purpose = FileDialogPurpose::HotKeyScript;
    request.filters = {"Auto-bet files (*.bet)", "Auto-bet & text files (*.bet;*.txt)", "Text files (*.txt)",
                       "All files (*.*)"};
    // With any other result the box keeps its text.
    if (ShowFileDialog(request) == 1) txtAutoBetFile->setText(ToQt(g.files.FileDialogPath));
}

void frmHotKeys::LoadRowIntoInputs() {
    const int r = A().HotKeyFocusRow;
    // The focus may rest on the blank line after the table, where there is nothing to load.
    if (r < 1 || r > A().HotKeyCount) return;
    const HotKeyRow& row = A().HotKeys[size_t(r)];
    // Compares the key's last character with the end of each item; if none matches, the box keeps
    // its choice.
    for (int i = 0; i < cmbKey->count(); ++i)
        if (!row.key.empty() && cmbKey->itemText(i).endsWith(ToQt(row.key.substr(row.key.size() - 1)))) {
            cmbKey->setCurrentIndex(i);
            break;
        }
    txtAutoBetFile->setText(ToQt(row.path));
    txtDescription->setText(ToQt(row.description));
    picHotKeys->setFocus();
}

// At a row height of 15 with row 5 on top, a height of 40 gives 2 + 5 = row 7. A negative height
// counts as the top line, but there is no upper limit, so the result can lie past the table's end.
int frmHotKeys::RowAt(double y) const { return int(std::max(0.0, y)) / RowHeight + Top(); }

void frmHotKeys::GridPress(int r, Qt::MouseButton button, int shift) {
    // The right button opens the menu and leaves press row, selection and add mode as they are.
    if (button == Qt::RightButton) {
        mnuEdit->popup(QCursor::pos());
        return;
    }
    // Kept for the mouse moves that follow: a drag begins when the pointer leaves this row.
    Grid.PressRow = r;
    if (addMode_) {
        InsertHKRow(r);
        return;
    }
    PressHotKeyRow(Grid, r, shift);
    picHotKeys->update();
}

// Space and Enter act as a press on the focus row, with no button given so that the menu branch is
// passed by. The arrow and paging keys move the focus row and then scroll to show it; other keys
// change nothing.
void frmHotKeys::picHotKeys_KeyDown(int key, int shift) {
    auto& focus = A().HotKeyFocusRow;
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        GridPress(focus, Qt::NoButton, shift);
        return;
    }
    GridKey move;
    switch (key) {
        case Qt::Key_Up: move = GridKey::Up; break;
        case Qt::Key_Down: move = GridKey::Down; break;
        case Qt::Key_PageUp: move = GridKey::PageUp; break;
        case Qt::Key_PageDown: move = GridKey::PageDown; break;
        default: return;
    }
    // focus refers to the shared setting, so this moves the focus row itself, and the scroll value
    // is then worked out from the new row.
    focus = FocusRowAfterKey(move, focus, PageSize());
    vsbHotKeys->setValue(ScrollValueShowing(focus, Top(), PageSize()));
    picHotKeys->update();
}

// The drag carries just the marker format, as the drop takes its rows through Grid. Qt disposes of
// the drag object and its data, so nothing is deleted here.
void frmHotKeys::StartDrag() {
    auto* drag = new QDrag(picHotKeys);
    auto* data = new QMimeData;
    data->setData(kRowsMime, QByteArray("rows"));
    drag->setMimeData(data);
    QPixmap icon(24, 16);
    icon.fill(kDarkBlue);
    drag->setPixmap(icon);
    dragScroll_->start();
    // exec returns when the drag has ended, so the timer stops whether the rows were dropped or
    // the drag was cancelled.
    drag->exec(Qt::MoveAction);
    dragScroll_->stop();
}

// The key box is left out: with the focus there, the Edit commands find neither a text box nor the
// grid and do nothing.
QLineEdit* frmHotKeys::FocusedBox() const {
    if (txtAutoBetFile->hasFocus()) return txtAutoBetFile;
    if (txtDescription->hasFocus()) return txtDescription;
    return nullptr;
}

void frmHotKeys::mnuEdit_Click() {
    // With the focus elsewhere, all items stay enabled.
    if (!picHotKeys->hasFocus()) return;
    for (QAction* a : mnuEdit->actions()) a->setEnabled(false);
    bool any = false;
    for (int r = 1; r <= A().HotKeyCount; ++r) any = any || HotKeyRowSelected(r);
    mnuCut->setEnabled(any);
    mnuCopy->setEnabled(any);
    mnuDelete->setEnabled(any);
    mnuSelectAll->setEnabled(A().HotKeyCount > 0);
    // Pasting rows depends on what Grid holds, not on the text in the system clipboard.
    mnuPaste->setEnabled(Grid.ClipboardCount > 0);
}

namespace {
void PutOnClipboard(const std::string& text) {
    // Empty text leaves the clipboard's present contents alone instead of wiping them.
    if (text.empty()) return;
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(ToQt(text));
}
}  // namespace

// A text box with the focus comes first, and the grid's rows are copied just when the grid has it.
// The other Edit commands choose in the same way.
void frmHotKeys::mnuCopy_Click() {
    if (QLineEdit* box = FocusedBox()) {
        if (box->hasSelectedText()) {
            QApplication::clipboard()->clear();
            QApplication::clipboard()->setText(box->selectedText());
        }
        return;
    }
    if (!picHotKeys->hasFocus()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PutOnClipboard(CopyHotKeyRows(Grid));
    QApplication::restoreOverrideCursor();
}

void frmHotKeys::mnuCut_Click() {
    if (QLineEdit* box = FocusedBox()) {
        if (box->hasSelectedText()) box->cut();
        return;
    }
    if (!picHotKeys->hasFocus()) return;
    PutOnClipboard(CutHotKeyRows(Grid));
    // After a cut the range shrinks, and the scroll bar pulls its value back inside it, so the top
    // line does not point past the table.
    SetScrollRange();
    if (Top() > A().HotKeyCount && Top() != 1) vsbHotKeys->setValue(std::max(1, A().HotKeyCount));
    picHotKeys->update();
}

void frmHotKeys::mnuPaste_Click() {
    if (QLineEdit* box = FocusedBox()) {
        box->paste();
        return;
    }
    if (!picHotKeys->hasFocus()) return;
    // The result is not looked at, so the range and the grid are refreshed from whatever the table
    // holds afterwards.
    TrapStep("Form Hot-Keys Menu Paste", 5, [this] { PasteHotKeyRows(Grid); });
    SetScrollRange();
    picHotKeys->update();
}

void frmHotKeys::mnuDelete_Click() {
    if (QLineEdit* box = FocusedBox()) {
        // With nothing selected, the character after the cursor is taken, as the Delete key would
        // do; at the end of the text there is none to remove.
        if (!box->hasSelectedText()) box->setSelection(box->cursorPosition(), 1);
        box->del();
        return;
    }
    if (!picHotKeys->hasFocus()) return;
    DeleteHotKeyRows();
    // Keeps the focus on the table or the blank line after it: if 5 rows shrink to 2, a focus on
    // row 5 moves to 3.
    if (A().HotKeyFocusRow > A().HotKeyCount + 1) A().HotKeyFocusRow = A().HotKeyCount + 1;
    SetScrollRange();
    picHotKeys->update();
}

void frmHotKeys::mnuSelectAll_Click() {
    if (QLineEdit* box = FocusedBox()) {
        box->selectAll();
        return;
    }
    if (!picHotKeys->hasFocus()) return;
    SelectAllHotKeyRows();
    // Passes the row it already has; the call is made for its repaint, which shows the new
    // selection.
    DrawHKFocusBox(A().HotKeyFocusRow);
}

void frmHotKeys::mnuPrint_Click() {
    if (!ConfirmPrint()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The result is kept so that a failure is reported after the wait cursor is gone.
    const bool printed = TrapStep("Form Hot-Key Menu Print", 5, [] {
        PrintJob job("Hot-Keys");
        if (!job.Ok()) throw std::runtime_error("Printer error");
        job.SetFont("Arial", 10);
        job.NewLine();
        job.PrintLine("Rollwise Hot-Keys    " + PrintoutDateTime());
        job.NewLine();
        // Paths and descriptions start behind the width of this sample key, so they form one
        // column.
        const double x = job.TextWidth("Ctrl W    ");
        for (int r = 1; r <= A().HotKeyCount; ++r) {
            const HotKeyRow& row = A().HotKeys[size_t(r)];
            // An entry takes two lines, key with path and then description; asking for both at
            // once keeps them on one page.
            job.EnsureRoom(2 * job.LineHeight());
            job.TextAt(0, ToQt("Ctrl " + row.key + "    "));
            job.PrintLine(ToQt(TrimSpaces(row.path)), x);
            job.PrintLine(ToQt(TrimSpaces(row.description)), x);
        }
        FinishPrintJob(job);
    });
    QApplication::restoreOverrideCursor();
    if (!printed) TellPrintFailure(kHelpHotKeys);
}

// Reached by presses that no child widget has taken.
void frmHotKeys::mousePressEvent(QMouseEvent* e) {
    SetAddMode(false);
    QMainWindow::mousePressEvent(e);
}

// The grid is a plain widget, so its painting and input are handled here. Returning true ends an
// event's journey; returning false lets the watched control treat it as usual.
bool frmHotKeys::eventFilter(QObject* watched, QEvent* e) {
    const auto type = e->type();
    if (watched == picHotKeys) {
        switch (type) {
            case QEvent::Paint: PaintGrid(); return true;
            case QEvent::MouseButtonPress: {
                auto* me = static_cast<QMouseEvent*>(e);
                // The Edit commands and DrawHKFocusBox act on the grid just while it has the
                // focus.
                picHotKeys->setFocus();
                pressed_ = me->button() == Qt::LeftButton || me->button() == Qt::RightButton;
                GridPress(RowAt(me->position().y()), me->button(), ShiftOf(me->modifiers()));
                return true;
            }
            case QEvent::MouseButtonRelease: pressed_ = false; return true;
            case QEvent::MouseButtonDblClick: {
                auto* me = static_cast<QMouseEvent*>(e);
                // Qt sends this event in place of the second press, so the row press has to be run
                // here too.
                GridPress(RowAt(me->position().y()), me->button(), ShiftOf(me->modifiers()));
                if (me->button() == Qt::LeftButton) LoadRowIntoInputs();
                return true;
            }
            case QEvent::MouseMove: {
                auto* me = static_cast<QMouseEvent*>(e);
                const auto buttons = me->buttons();
                // The comparison is exact, so moving with two buttons held starts no drag.
                if (!pressed_ || (buttons != Qt::LeftButton && buttons != Qt::RightButton)) return true;
                const QPointF pos = me->position();
                const int over = RowAt(pos.y());
                const bool inside = pos.x() >= 1 && pos.x() <= picHotKeys->width() - vsbHotKeys->width() && pos.y() >= 0;
                // Small movements within the pressed row are still a click; the drag starts once
                // the pointer reaches another row or leaves the row area.
                if (inside && over == Grid.PressRow) return true;
                if (!HotKeyRowSelected(Grid.PressRow)) return true;
                // Cleared before the drag, so that later moves cannot start a second one without a
                // new press.
                pressed_ = false;
                StartDrag();
                return true;
            }
            case QEvent::KeyPress: {
                auto* ke = static_cast<QKeyEvent*>(e);
                picHotKeys_KeyDown(ke->key(), ShiftOf(ke->modifiers()));
                return true;
            }
            case QEvent::FocusIn: picHotKeys->update(); break;
            case QEvent::FocusOut:
                picHotKeys->update();
                // Add mode waits for a press on the grid, so it does not outlive the grid's focus.
                if (addMode_) SetAddMode(false);
                break;
            case QEvent::DragEnter:
            case QEvent::DragMove: {
                auto* de = static_cast<QDropEvent*>(e);
                // Qt delivers the drop only if the drag was accepted on the way; data of other
                // formats is left unaccepted.
                if (de->mimeData()->hasFormat(kRowsMime)) de->acceptProposedAction();
                return true;
            }
            case QEvent::Drop: {
                auto* de = static_cast<QDropEvent*>(e);
                if (!de->mimeData()->hasFormat(kRowsMime)) return true;
                de->acceptProposedAction();
                // The table function moves the rows to the line under the pointer, and the text it
                // returns goes on the clipboard.
                PutOnClipboard(DropHotKeyRows(Grid, RowAt(de->position().y())));
                SetScrollRange();
                picHotKeys->update();
                return true;
            }
            default: break;
        }
        return false;
    }
    // Dragged rows dropped on an input load the focus row into the inputs.
    if (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) {
        auto* de = static_cast<QDropEvent*>(e);
        // Other data, such as dragged text, goes on to the control's own handling.
        if (!de->mimeData()->hasFormat(kRowsMime)) return false;
        de->acceptProposedAction();
        // The Select button accepts the rows as well, but a drop there leaves the inputs
        // unchanged.
        if (type == QEvent::Drop && watched != cmdSelectAutoBetFile) LoadRowIntoInputs();
        return true;
    }
    // A double-click in the file box chooses the file.
    if (watched == txtAutoBetFile && type == QEvent::MouseButtonDblClick) {
        cmdSelectAutoBetFile_Click();
        return true;
    }
    // A press anywhere else ends add mode without inserting.
    if (type == QEvent::MouseButtonPress) SetAddMode(false);
    return false;
}
