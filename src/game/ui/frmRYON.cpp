/*
 * Draws a pad of dice buttons and turns a click on one into the next roll. Form_Load, the
 * constructor's last step, restores the menu checks from the stored flags; after that the checks
 * decide which parts show. Form_Resize works out the grid, the cell size and gridTop_ from those
 * checks and the window's size. Painting and hit testing both rely on these numbers, so it has to
 * run after a change of layout or options. A click goes through RyonCellAt and DiceForCell into
 * the PadDie fields of g.dice, and then RollDice is called. openPad links the static helpers to
 * the open pad.
 */
#include "game/ui/frmRYON.h"

#include "config/ColorPalette.h"
#include "config/ui/frmColorPal.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include "autoplay/AutoRoll.h"
#include "autoplay/ui/RunDisplayHub.h"
#include "core/Colors.h"
#include "state/Globals.h"
#include "core/Numeric.h"
#include "game/RollDice.h"
#include "game/RollStats.h"
#include "platform/ToolWindows.h"
#include "platform/QtSurface.h"
#include "platform/Text.h"
#include "platform/WindowHelpers.h"
#include "table/ScreenRefresh.h"

// Empty until the table window sets it, so the calls below test it first.
std::function<void(bool)> frmRYON::tableMenuCheck;

namespace {

// Set in Form_Load and cleared in Form_Unload. Null means that no pad is open.
QPointer<frmRYON> openPad;

// The roll repaints the open pad after every roll outside Hyper-Drive.
struct PadRepaint final : RollWindowPort {
    void RepaintPad() override { frmRYON::RepaintOpenPad(); }
};
// Static, like padScreen below, so the pointer handed out in Form_Load stays valid after a pad is
// deleted.
PadRepaint padRepaint;

// As an open screen the pad follows a new session, a refresh, and in
// Hyper-Drive the run at the screens' own pace (and once when it stops).
struct PadScreen final : SecondaryScreen {
    bool IsOpen() const override { return frmRYON::OpenPad() != nullptr; }
    void Update() override { frmRYON::RepaintOpenPad(); }
    void Reload() override { frmRYON::RepaintOpenPad(); }
};
PadScreen padScreen;

// Indexed by the RyonLayout value, because the menu loop casts its counter to RyonLayout. The
// order here must follow the enum.
const char* const kLayoutCaptions[4] = {
    "&11 basic numbers", "&36 combos (triangle)", "&36 combos (box)", "&Individual dice faces",
};

// The widest text a cell of the layout shows.
const char* WidestSample(RyonLayout layout) {
    switch (layout) {
        case RyonLayout::Totals: return "12";
        case RyonLayout::Faces: return "6";
        default: return "6.6";
    }
}

QString CellText(const RyonCell& c) {
    switch (c.kind) {
        case RyonCell::Total: return QString::number(c.total);
        case RyonCell::Combination: return QString("%1.%2").arg(c.die1).arg(c.die2);
        case RyonCell::Face: return QString::number(c.face);
        default: return {};
    }
}

}  // namespace

// The base class gets the addresses of the stored place and open flag, so it works on the fields
// in g.table themselves. The window deletes itself on close.
frmRYON::frmRYON(QWidget* table)
    : ToolWindow({{&g.table.DiceRollsWindowLeft, &g.table.DiceRollsWindowTop, &g.table.DiceRollsWindowWidth,
                  &g.table.DiceRollsWindowHeight},
                 &g.table.DiceRollsWindowOpen},
                 table, Qt::Tool),
      table_(table) {
    setObjectName("frmRYON");
    setWindowTitle("Dice Rolls");
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);

    cmdHyperDrive = new QPushButton("&Start Hyper-Drive", this);
    hsbThrottle = new QScrollBar(Qt::Horizontal, this);
    SetUpThrottleBar(hsbThrottle);
    cmdRandomRoll = new QPushButton("&Random Roll", this);
    for (QWidget* w : {static_cast<QWidget*>(cmdHyperDrive), static_cast<QWidget*>(hsbThrottle),
                       static_cast<QWidget*>(cmdRandomRoll)}) {
        // Hidden until ShowOptionControls reads the menu checks. The filter is needed because
        // these controls receive their own mouse events, which the pad's handlers would otherwise
        // miss.
        w->hide();
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    connect(cmdHyperDrive, &QPushButton::clicked, this, &frmRYON::RunButtonClicked);
    connect(cmdRandomRoll, &QPushButton::clicked, this, &frmRYON::RandomRollClicked);
    connect(hsbThrottle, &QScrollBar::valueChanged, this, &frmRYON::ThrottleChanged);

    mnuDisplay = new QMenu(this);
    mnuHide = mnuDisplay->addAction("Hide", this, [this] { close(); });
    mnuHide->setShortcut(QKeySequence(Qt::Key_F12));
    mnuDisplay->addSeparator();
    for (int i = 0; i < 4; ++i) {
        mnuRYONDisplay[i] = mnuDisplay->addAction(kLayoutCaptions[i], this, [this, i] { ChooseLayout(RyonLayout(i)); });
        mnuRYONDisplay[i]->setCheckable(true);
    }
    mnuDisplay->addSeparator();
    mnuCounter = mnuDisplay->addAction("Roll &counter");
    mnuRunButton = mnuDisplay->addAction("&Auto-roll / hyper-drive button");
    mnuRandomButton = mnuDisplay->addAction("&Random button");
    for (QAction* a : {mnuCounter, mnuRunButton, mnuRandomButton}) {
        a->setCheckable(true);
        // Qt flips a checkable action before it emits triggered, so ToggleOption already reads the
        // new state.
        connect(a, &QAction::triggered, this, [this, a] { ToggleOption(a); });
    }
    mnuDisplay->addSeparator();
    mnuDisplay->addAction("Auto-roll &time delay ...", [] { SetAutoRollDelay(); });
    mnuDisplay->addAction("Auto-&stop ...", [] { SetAutoStop(); });
    mnuDisplay->addAction("&Button color ...", [this] {
        // The redraw hook captures this pad, so it is taken out again as soon as ShowColorPalette
        // returns and cannot outlive the pad.
        SetColorPaletteRedraw(1, [this] { update(); });
        ShowColorPalette(1, parentWidget());
        SetColorPaletteRedraw(1, nullptr);
    });

    Form_Load();
}

// A QPointer clears itself only in the base class destructors, which run after this one. Clearing
// it here keeps the static helpers from reaching a half-destroyed pad.
frmRYON::~frmRYON() {
    if (openPad == this) openPad = nullptr;
}

// The new pad is not stored here: its constructor has already set openPad, and WA_DeleteOnClose
// frees it later.
void frmRYON::ToggleRollPad(QWidget* table) {
    if (openPad) {
        openPad->close();
        return;
    }
    auto* pad = new frmRYON(table);
    pad->show();
}

frmRYON* frmRYON::OpenPad() { return openPad.data(); }

// update() only queues a paint, so several calls in a row can end in a single repaint. Without an
// open pad this does nothing.
void frmRYON::RepaintOpenPad() {
    if (openPad) openPad->update();
}

// Runs inside the constructor once the controls and menu exist. The menu checks must be set before
// ShowOptionControls and Form_Resize, since both read them.
void frmRYON::Form_Load() {
    openPad = this;
    SetRollWindowPort(&padRepaint);
    RegisterScreen(ScreenId::DiceRolls, &padScreen);
    if (tableMenuCheck) tableMenuCheck(true);
    int32_t& flags = g.rollfiles.RyonDisplayFlags;
    // Without a layout bit the whole value is dropped, options included: flags holding only
    // kRyonCounter become 0, and the counter stays hidden too.
    if ((flags & (kRyonTotals | kRyonTriangle | kRyonBox | kRyonFaces)) == 0) flags = 0;
    const RyonLayout layout = RyonLayoutOf(flags);
    for (int i = 0; i < 4; ++i) mnuRYONDisplay[i]->setChecked(i == int(layout));
    mnuCounter->setChecked(flags & kRyonCounter);
    mnuRunButton->setChecked(flags & kRyonRunButton);
    mnuRandomButton->setChecked(flags & kRyonRandomButton);
    grid_.layout = layout;

    const QFontMetrics counter(ArialFont(12));
    stripH_ = counter.height();
    // Brings a stored throttle outside 0 to 12 back to 0 before the scroll bar is handed to the
    // hub.
    if (g.autoplay.Throttle < 0 || g.autoplay.Throttle > 12) g.autoplay.Throttle = 0;
    RunDisplayHub::Instance().AddRunButton(cmdHyperDrive);
    RunDisplayHub::Instance().AddThrottleBar(hsbThrottle);
    ShowOptionControls();

    const auto& t = g.table;
    resize(240, 300);
    FitFormToWorkArea(this, 0, table_, t.DiceRollsWindowLeft, t.DiceRollsWindowTop, t.DiceRollsWindowWidth,
                      t.DiceRollsWindowHeight);
    MarkWindowOpen(g.table.DiceRollsWindowOpen);
    // Called directly so that the grid and cell sizes match the restored place even if no resize
    // event has arrived yet.
    Form_Resize();
}

void frmRYON::ShowOptionControls() {
    cmdHyperDrive->setVisible(mnuRunButton->isChecked());
    hsbThrottle->setVisible(mnuRunButton->isChecked());
    cmdRandomRoll->setVisible(mnuRandomButton->isChecked());
}

// The reverse of what Form_Load does with the flags. The layout bits come from the check marks and
// not from grid_, so ChooseLayout must keep exactly one layout checked.
int32_t frmRYON::DisplayFlagsFromMenu() const {
    int32_t flags = 0;
    for (int i = 0; i < 4; ++i)
        if (mnuRYONDisplay[i]->isChecked()) flags |= RyonLayoutBit(RyonLayout(i));
    if (mnuCounter->isChecked()) flags |= kRyonCounter;
    if (mnuRunButton->isChecked()) flags |= kRyonRunButton;
    if (mnuRandomButton->isChecked()) flags |= kRyonRandomButton;
    return flags;
}

// Leaving the pad also keeps the display options its menu shows.
void frmRYON::PlaceStored() { g.rollfiles.RyonDisplayFlags = DisplayFlagsFromMenu(); }

void frmRYON::Form_Unload() {
    if (tableMenuCheck) tableMenuCheck(false);
    // Both links are released only if they still belong to this pad, so a port that someone else
    // has installed since is left alone.
    if (openPad == this) openPad = nullptr;
    if (&RollWindow() == &padRepaint) SetRollWindowPort(nullptr);
    RegisterScreen(ScreenId::DiceRolls, nullptr);
}

// Fits whole cells into the window, then shrinks or grows the window to match them. From the top
// come the counter strip, the run button, the throttle, the random button and the grid; each
// control takes one cell row over the full width.
void frmRYON::Form_Resize() {
    // The resize() below can deliver a resize event at once, which would enter this method again
    // before the new numbers are complete.
    if (resizing_) return;
    resizing_ = true;
    // The arrangement is chosen from the outer size with the frame, while the cells are cut from
    // the client area.
    const QRect outer = frameGeometry();
    grid_ = RyonGridFor(grid_.layout, outer.width(), outer.height());
    const bool counter = mnuCounter->isChecked(), run = mnuRunButton->isChecked(), random = mnuRandomButton->isChecked();
    int top = counter ? stripH_ : 0;
    rows_ = grid_.rows + (run ? 2 : 0) + (random ? 1 : 0);
    cellW_ = std::max(1, width() / grid_.columns);
    // With a height of 300, no counter and 8 rows this gives 37, and the window ends up 296 high.
    // A result below 16, even a negative one in a very low window, becomes 16, and the window then
    // grows to hold the rows.
    const int h = (height() - top) / rows_;
    cellH_ = h > 16 ? h : 16;
    const int fullWidth = grid_.columns * cellW_;
    if (run) {
        cmdHyperDrive->setGeometry(0, top, fullWidth, cellH_);
        top += cellH_;
        hsbThrottle->setGeometry(0, top, fullWidth, cellH_);
        top += cellH_;
    }
    if (random) {
        cmdRandomRoll->setGeometry(0, top, fullWidth, cellH_);
        top += cellH_;
    }
    // The first pixel row below the strip and controls. ClickAt ignores anything above it.
    gridTop_ = top;
    resize(fullWidth, (counter ? stripH_ : 0) + rows_ * cellH_);
    resizing_ = false;
    // A new layout can leave the size unchanged, in which case resize() causes no paint of its
    // own.
    update();
}

void frmRYON::resizeEvent(QResizeEvent*) { Form_Resize(); }

// Columns and rows count from 1. For the wide 7 the column is ignored, so each column of row 2
// yields the same rectangle.
QRect frmRYON::CellRect(int column, int row) const {
    // The totals' 7 in the square arrangement is one cell five columns wide.
    if (grid_.layout == RyonLayout::Totals && !grid_.byRow && !grid_.byColumn && row == 2)
        return QRect(0, gridTop_ + cellH_, grid_.columns * cellW_, cellH_);
    return QRect((column - 1) * cellW_, gridTop_ + (row - 1) * cellH_, cellW_, cellH_);
}

void frmRYON::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (mnuCounter->isChecked()) {
        p.fillRect(0, 0, 120, stripH_, Qt::black);
        p.setPen(Qt::white);
        p.setFont(ArialFont(12));
        const QString count = ToQt(FormatDecimal(Money(SessionRollCount()), 0, 0, true, true));
        p.drawText(QRect(3, 0, 117, stripH_), Qt::AlignLeft | Qt::AlignVCenter, count);
    }
    // The grid stays drawn during Hyper-Drive, where only the counter moves.
    // The largest size at which the widest text fits 80% of the cell's
    // width and its height less 3 pixels.
    const QString sample = WidestSample(grid_.layout);
    // Starts at one and a half times the cell height and steps down: a 16 pixel cell begins at 24
    // points and needs a font less than 13 pixels high. At 4 points the search ends whether the
    // text fits or not.
    int points = std::max(4, int(1.5 * cellH_));
    for (; points > 4; --points) {
        const QFontMetrics m(ArialFont(points));
        if (m.horizontalAdvance(sample) < 0.8 * cellW_ && m.height() < cellH_ - 3) break;
    }
    p.setFont(ArialFont(points));

    const auto& d = g.dice;
    for (int row = 1; row <= grid_.rows; ++row) {
        for (int column = 1; column <= grid_.columns; ++column) {
            const RyonCell cell = RyonCellAt(grid_, column, row);
            const int colour = RyonColorIndex(cell);
            // A negative colour index means there is no button at this place, and the black
            // background stays.
            if (colour < 0) continue;
            const bool wideSeven = grid_.layout == RyonLayout::Totals && !grid_.byRow && !grid_.byColumn && row == 2;
            // The wide 7 is painted once, at column 1; the other columns would paint the same
            // rectangle over it.
            if (wideSeven && column > 1) continue;
            const QRect r = CellRect(column, row);
            const Color fill = g.rollfiles.RyonButtonColors[size_t(colour)];
            p.fillRect(r, ToQColor(fill));
            Draw3DFrameOnForm(p, true, 1, r.left() + 2, r.width() - 4, r.top() + 2, r.height() - 4);
            p.setPen(ToQColor(ContrastTextColor(fill)));
            p.drawText(r, Qt::AlignCenter, CellText(cell));

            bool marked = false;
            switch (cell.kind) {
                case RyonCell::Total: marked = cell.total == d.Die1 + d.Die2; break;
                case RyonCell::Combination: marked = cell.die1 == d.Die1 && cell.die2 == d.Die2; break;
                case RyonCell::Face: {
                    const int chosen = cell.die == 1 ? faces_.die1 : faces_.die2;
                    // Once a face is picked, the marks show the pick and not the last roll. With
                    // die 1 set to 4 and die 2 still 0, only die 1's 4 is marked.
                    const bool choosing = faces_.die1 || faces_.die2;
                    marked = choosing ? chosen == cell.face : (cell.die == 1 ? d.Die1 : d.Die2) == cell.face;
                    break;
                }
                default: break;
            }
            if (marked) {
                QPen dotted(Qt::black, 1, Qt::DotLine);
                p.setPen(dotted);
                p.setBrush(Qt::NoBrush);
                // drawRect reaches one pixel past its width and height, so taking off 2 at the
                // right and bottom leaves the dots one pixel inside the cell on all sides.
                p.drawRect(r.adjusted(1, 1, -2, -2));
            }
        }
    }
}

// Returns true whatever the answer was, so the click that raised the question never rolls the dice
// as well.
bool frmRYON::AskedToStop() {
    if (g.autoplay.AutoRollActive) {
        AskToStopRun();
        return true;
    }
    if (g.autobet.AutoBetRunning) {
        if (AskToInterruptScript()) {
            g.autobet.AutoBetRunning = kOff;
            // Auto-roll was off at the test above, so this matters only if it came on while the
            // question was open.
            if (g.autoplay.AutoRollActive) ToggleAutoRoll();
        }
        return true;
    }
    return false;
}

void frmRYON::ShowMenu(const QPoint& global) {
    QApplication::processEvents();
    mnuDisplay->exec(global);
}

void frmRYON::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton) {
        ShowMenu(e->globalPosition().toPoint());
        return;
    }
    if (AskedToStop()) return;
    ClickAt(int(e->position().x()), int(e->position().y()));
}

// A roll in progress blocks the click, which keeps the pad dice from changing under it.
void frmRYON::ClickAt(int x, int y) {
    if (g.dice.RollInProgress || y < gridTop_) return;
    // Integer division gives a count from 0, hence the + 1: with cells 34 wide, x = 70 gives 70 /
    // 34 = 2 and so column 3.
    const int column = x / cellW_ + 1, row = (y - gridTop_) / cellH_ + 1;
    const RyonCell cell = RyonCellAt(grid_, column, row);
    int32_t die1 = 0, die2 = 0;
    // False means the click did not complete a pair of dice. faces_ is filled through this call,
    // and the repaint shows a face picked so far.
    if (!DiceForCell(cell, faces_, die1, die2)) {
        update();
        return;
    }
    g.dice.PadDie1 = die1;
    g.dice.PadDie2 = die2;
    // The dice and this mark must be in place before RollDice, which takes no arguments; g.dice is
    // the only way the choice is passed on.
    g.dice.PadRollPending = kOn;
    RollDice();
    update();
}

void frmRYON::RandomRollClicked() {
    if (AskedToStop()) return;
    // PadRollPending is not set here, so no dice of the pad's choosing are handed over.
    if (!g.dice.RollInProgress) RollDice();
    update();
}

void frmRYON::RunButtonClicked() {
    ToggleAutoRoll();
    update();
}

void frmRYON::ThrottleChanged() {
    SetThrottle(ThrottleOf(hsbThrottle));
    update();
}

void frmRYON::mouseMoveEvent(QMouseEvent*) { RestartAutoRollWait(); }

bool frmRYON::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseMove) RestartAutoRollWait();
    // The scroll bar is left out, so a right click there keeps its usual behaviour. Returning true
    // ends the release event here once the menu has closed.
    if (e->type() == QEvent::MouseButtonRelease && (watched == cmdHyperDrive || watched == cmdRandomRoll)) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::RightButton) {
            ShowMenu(m->globalPosition().toPoint());
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void frmRYON::keyPressEvent(QKeyEvent* e) {
    RestartAutoRollWait();
    if (e->key() == Qt::Key_F12) {
        close();
        return;
    }
    // Every other key is the table's.
    if (table_) {
        // sendEvent delivers before it returns and does not take ownership, so a copy on the stack
        // is enough.
        QKeyEvent copy(e->type(), e->key(), e->modifiers(), e->text(), e->isAutoRepeat(), ushort(e->count()));
        QApplication::sendEvent(table_, &copy);
    }
}

void frmRYON::keyReleaseEvent(QKeyEvent* e) {
    if (table_) {
        QKeyEvent copy(e->type(), e->key(), e->modifiers(), e->text(), e->isAutoRepeat(), ushort(e->count()));
        QApplication::sendEvent(table_, &copy);
    }
}

// The layout actions form no exclusive group. Clicking the current layout would uncheck it, so the
// loop sets all four marks again. A half-made face choice is dropped with the old layout.
void frmRYON::ChooseLayout(RyonLayout layout) {
    for (int i = 0; i < 4; ++i) mnuRYONDisplay[i]->setChecked(i == int(layout));
    grid_.layout = layout;
    faces_ = {};
    g.files.GameModified = kOn;
    Form_Resize();
}

// Visibility comes first, then the new row count. Turning on the run button adds two rows, so a
// grid of 6 rows in 300 pixels goes from 50 to 37 pixels a cell.
void frmRYON::ToggleOption(QAction*) {
    ShowOptionControls();
    g.files.GameModified = kOn;
    Form_Resize();
}
