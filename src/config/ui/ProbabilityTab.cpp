/*
 * Shows the dice probabilities as a grid of totals, combinations and single-die faces, and lets
 * the user edit and lock them. The grid is drawn into an image that paintEvent copies to the page,
 * while one edit box, txtPercent, moves from cell to cell. Typed text goes through StoreTypedValue
 * into the shared probability state, after which the grid and the editor are loaded afresh from
 * it. The editor's "tag" property keeps the text as loaded, and a difference from it marks an edit
 * still to be stored. LoadSettings must run first, since it works out the cell geometry that
 * drawing and clicking rely on.
 */
#include "config/ui/ProbabilityTab.h"

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "commands/ProbabilityCommands.h"
#include "config/ui/ConfigTabWidgets.h"
#include "config/ui/ProbabilityPrint.h"
#include "state/Globals.h"
#include "core/Numeric.h"
#include "core/TextHelpers.h"
#include "platform/AmountBoxes.h"
#include "platform/QtSurface.h"
#include "platform/Text.h"
#include "platform/WindowHelpers.h"
#include "stats/BankrollScale.h"

namespace {

constexpr int kPageWidth = 577, kPageHeight = 361;
const QColor kBlue(0, 0, 255), kCyan(0, 255, 255);

QFont GridFont(double points) {
    QFont f(QtSurface::FaceFor("Arial"));
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

// Frames and boxes by their corners, both included.
QRect Corners(int x1, int y1, int x2, int y2) { return QRect(QPoint(x1, y1), QPoint(x2, y2)); }
// drawRect with a one-pixel pen reaches one pixel beyond the given width and height, so passing
// the plain differences puts the far edges exactly on x2 and y2.
void Frame(QPainter& p, int x1, int y1, int x2, int y2) {
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(x1, y1, x2 - x1, y2 - y1);
}
void Strip(QPainter& p, int x1, int y1, int x2, int y2, const QColor& fill) {
    p.fillRect(Corners(x1, y1, x2, y2), fill);
    Frame(p, x1, y1, x2, y2);
}
// drawText places the baseline at the given point; adding the ascent lets callers give the top of
// the text instead.
void TextAt(QPainter& p, double x, double y, const QString& text, const QColor& c) {
    p.setPen(c);
    p.drawText(QPointF(x, y + p.fontMetrics().ascent()), text);
}

}  // namespace

ProbabilityTab::ProbabilityTab(QWidget* page, QObject* boxFilter) : QWidget(page) {
    setObjectName("picProbability");
    setGeometry(0, 0, kPageWidth, kPageHeight);
    setFont(GridFont(8.25));

    lblPrbFileName = MakeLabel(this, "lblPrbFileName", "untitled", 8, 4, 250);
    lblPercentageDice = MakeLabel(this, "lblPercentageDice", "Percentage Dice", 320, 4, 248);
    lblPercentageDice->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    chkUseSkewedProbability = MakeCheck(this, "chkUseSkewedProbability", " Use the probabilities depicted here.", 344, 30, 226);
    notes_[0] = MakeLabel(this, "lblProbNote1", "Note:  If this box is UNchecked the", 362, 50, 208);
    notes_[1] = MakeLabel(this, "lblProbNote2", "true probabilities will be used.", 362, 66, 208);
    cmdUnLock = MakeButton(this, "cmdUnLock", "Unlock All Cells", 8, 270, 120);
    const char* modes[4] = {" Show as percentage", " Show as +/- from true %", " Show as # rolls out of:",
                            " Show as +/- from true rolls out of:"};
    for (int i = 0; i < 4; ++i) {
        optProbability[i] = MakeOption(this, QString("optProbability%1").arg(i), modes[i], 344, 219 + 20 * i, 232);
        // clicked comes from the user and not from setChecked, so LoadSettings can tick the stored
        // mode without running the handler.
        connect(optProbability[i], &QRadioButton::clicked, this, [this, i] { optProbability_Click(i); });
    }
    optProbability[3]->resize(224, 20);
    txtRollsOutOf = MakeNumberBox(this, "txtRollsOutOf", 504, 256, 64, 4, false, boxFilter);
    txtRollsOutOf->setMaxLength(7);
    txtRollsOutOf->installEventFilter(this);

    txtPercent = new QLineEdit(this);
    txtPercent->setObjectName("txtPercent");
    txtPercent->setFrame(false);
    QFont ef(QtSurface::FaceFor("Arial"));
    ef.setPointSizeF(8.4);
    ef.setBold(true);
    txtPercent->setFont(ef);
    // These are the same properties MakeNumberBox sets; this box is built by hand because it has
    // no frame and its own font.
    txtPercent->setProperty("decimals", 3);
    txtPercent->setProperty("minus", true);
    txtPercent->installEventFilter(boxFilter);
    // Qt calls the filter installed last first, so this page sees a key before boxFilter does.
    // Returning true from eventFilter keeps the key from both boxFilter and the box.
    txtPercent->installEventFilter(this);
    connect(txtPercent, &QLineEdit::textChanged, this, [this] { ColorBoxByValue(txtPercent); });

    connect(chkUseSkewedProbability, &QCheckBox::clicked, this,
            [this] { g.dice.UseSkewedProbability = chkUseSkewedProbability->isChecked() ? kOn : kOff; });
    connect(cmdUnLock, &QPushButton::clicked, this, [this] { cmdUnLock_Click(); });
    BuildAxisPanels(boxFilter);

    fileMenu_ = new QMenu("&File", this);
    fileMenu_->setObjectName("mnuFile");
    mnuNew = fileMenu_->addAction("&New", this, [this] { mnuNew_Click(); });
    mnuOpen = fileMenu_->addAction("&Open ...", this, [this] { mnuOpen_Click(); });
    mnuSave = fileMenu_->addAction("&Save", this, [this] { mnuSave_Click(); });
    mnuSaveAs = fileMenu_->addAction("Save &As ...", this, [this] { mnuSaveAs_Click(); });
    mnuPrint = fileMenu_->addAction("&Print", this, [this] { PrintProbabilityGrid(FromQt(txtRollsOutOf->text())); });
    optionsMenu_ = new QMenu("&Options", this);
    optionsMenu_->setObjectName("mnuOptionsProbability");
    mnuAxes = optionsMenu_->addAction("Compute percentage dice about an a&xis", this, [this] { mnuAxes_Click(); });
    const char* names[6] = {"mnuNew", "mnuOpen", "mnuSave", "mnuSaveAs", "mnuPrint", "mnuAxes"};
    QAction* actions[6] = {mnuNew, mnuOpen, mnuSave, mnuSaveAs, mnuPrint, mnuAxes};
    for (int i = 0; i < 6; ++i) actions[i]->setObjectName(names[i]);
}

// Builds the panel of one die and hands its box and options back through the reference parameters.
// Child names come from the panel's own: "picAxisDie1" yields "txtDie1SE" and "optDie1Axis0". The
// options are children of the panel, so choosing an axis for one die leaves the other die's choice
// alone.
QWidget* ProbabilityTab::AxisDiePanel(const char* name, const char* caption, int x, QLineEdit*& box,
                                      QRadioButton* (&axes)[3], QObject* boxFilter) {
    QWidget* panel = MakeSolidPanel(this, name, x, 32, 239, 270, QColor(0, 255, 255));
    QLabel* title = MakeLabel(panel, "", caption, 0, 16, 239, 26);
    QFont tf(QtSurface::FaceFor("Arial"));
    tf.setPointSizeF(13.8);
    tf.setBold(true);
    title->setFont(tf);
    title->setAlignment(Qt::AlignCenter);
    MakeLabel(panel, "", "Shooter's effectiveness:", 16, 72, 160);
    box = MakeNumberBox(panel, QString(name).replace("picAxis", "txt").append("SE"), 176, 70, 40, 2, false, boxFilter);
    box->setMaxLength(6);
    box->setText("0");
    MakeLabel(panel, "", "%", 220, 72, 16);
    const char* captions[3] = {" About the 1-6 axis", " About the 2-5 axis", " About the 3-4 axis"};
    for (int i = 0; i < 3; ++i)
        axes[i] = MakeOption(panel, QString(name).replace("picAxis", "opt").append("Axis%1").arg(i), captions[i], 40,
                             130 + 28 * i, 180);
    axes[0]->setChecked(true);
    panel->hide();
    return panel;
}

void ProbabilityTab::BuildAxisPanels(QObject* boxFilter) {
    picAxisDie1 = AxisDiePanel("picAxisDie1", "1st Die", 9, txtDie1SE, optDie1Axis, boxFilter);
    picAxisDie2 = AxisDiePanel("picAxisDie2", "2nd Die", 329, txtDie2SE, optDie2Axis, boxFilter);
    picAxis = MakeSolidPanel(this, "picAxis", 247, 32, 83, 270, QColor(0, 255, 255));
    cmdAxisCancel = MakeButton(picAxis, "cmdAxisCancel", "Cancel", 7, 100, 69);
    cmdAxisOK = MakeButton(picAxis, "cmdAxisOK", "Accept", 7, 140, 69);
    picAxis->hide();
    // Cancel only hides the three panels; what was typed or chosen in them stays for the next time
    // they are opened.
    connect(cmdAxisCancel, &QPushButton::clicked, this, [this] {
        picAxisDie1->hide();
        picAxis->hide();
        picAxisDie2->hide();
    });
    connect(cmdAxisOK, &QPushButton::clicked, this, [this] { cmdAxisOK_Click(); });
}

void ProbabilityTab::LoadSettings() {
    // The geometry is read from controls already placed: the grid starts level with the check box,
    // and the two die rows start 12 pixels below the unlock button. It has to be complete before
    // the first drawing call below.
    geo_.left = cmdUnLock->x();
    geo_.gridTop = chkUseSkewedProbability->y();
    geo_.dieRowsTop = cmdUnLock->y() + cmdUnLock->height() + 12;
    geo_.cellHeight = QFontMetrics(GridFont(12)).height();
    // Seven columns share the width left after the two side margins and six gaps of 2 pixels: (577
    // - 2 * 8 - 12) / 7 is 78.4, which gives cells 78 pixels wide.
    geo_.cellWidth = int(CLng((width() - 2.0 * lblPrbFileName->x() - 12) / 7));
    txtPercent->resize(44, geo_.cellHeight - 3);
    DrawProbabilityHeaders();
    // Drawing also loads the editor with the current cell, so its text matches its tag and the
    // placement further down stores nothing.
    DrawProbabilityGrid();
    // A remembered position that is no cell falls back to column 1, row 6, the cell for a total of
    // 7.
    if (!IsProbabilityCell(ProbEditorColumn(), ProbEditorRow())) ProbEditorColumn() = 1, ProbEditorRow() = 6;
    PlaceEditorOnCell(ProbEditorColumn(), ProbEditorRow());
    ShowKind();
    SetFileLabel(g.files.ProbFilePath);
    txtRollsOutOf->setText(ToQt(FormatDecimal(g.dice.RollsOutOfN, 0, 4, false, true)));
    chkUseSkewedProbability->setChecked(g.dice.UseSkewedProbability != kOff);
    const int mode = g.config.ProbabilityDisplay;
    // An out-of-range mode ticks no option here instead of indexing past the array.
    if (mode >= 0 && mode < 4) optProbability[mode]->setChecked(true);
}

void ProbabilityTab::Recolor() {
    // The axis panels keep their fixed cyan background whatever the window's colours, so their
    // captions and options are set back to black. Edit boxes are left out because their text
    // colour follows their value, and push buttons keep their own.
    for (QWidget* panel : {picAxisDie1, picAxis, picAxisDie2})
        for (QWidget* w : panel->findChildren<QWidget*>())
            if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QPushButton*>(w)) SetTextColor(w, Qt::black);
    DrawProbabilityHeaders();
    DrawProbabilityGrid();
}

void ProbabilityTab::ShowKind() { lblPercentageDice->setText(PercentageDiceCaption()); }

void ProbabilityTab::SetFileLabel(const std::string& path) {
    const QString name = path.empty() ? QString("untitled") : ToQt(ToLower(FileNameOf(path)));
    lblPrbFileName->setText(name);
    QFont f = lblPrbFileName->font();
    f.setPointSize(FitFontSize(name, lblPrbFileName->width(), f));
    lblPrbFileName->setFont(f);
}

void ProbabilityTab::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    // Parts of the image nobody has drawn on are transparent, so the background filled in above
    // shows between the cells.
    p.drawImage(0, 0, grid_);
}

// Draws the fixed parts: totals, combinations, die captions and faces. The image is made anew, and
// transparent, only when the page size has changed; otherwise the new drawing goes over the old.
// DrawProbabilityCell does nothing while the image is null, so this has to run before the first
// values are drawn.
void ProbabilityTab::DrawProbabilityHeaders() {
    if (grid_.size() != size()) {
        grid_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        grid_.fill(Qt::transparent);
    }
    QPainter p(&grid_);
    const int L = geo_.left, W = geo_.cellWidth, H = geo_.cellHeight;
    p.setFont(GridFont(12));
    for (int t = 2; t <= 12; ++t) {
        const int y = geo_.CellTop(t - 1);
        Strip(p, L, y, L + 30, y + H, kBlue);
        Frame(p, L + 30, y, L + W, y + H);
        const QString s = QString::number(t);
        TextAt(p, L + 15 - p.fontMetrics().horizontalAdvance(s) / 2.0, y + 1, s, Qt::white);
    }
    p.setFont(GridFont(8.25));
    for (int j = 0; j <= 5; ++j) {
        const int x = L + W + 2 + j * (W + 2);
        // The combinations narrow to the right: j = 0 covers rows 1 to 11 and j = 5 only row 6.
        // That makes 36 cells, one for each ordered throw of two dice.
        for (int row = j + 1; row <= 11 - j; ++row) {
            const int y = geo_.CellTop(row), t = row + 1;
            // Up to a total of 7 the first die is j + 1; above it the first die starts at t - 6,
            // so that the second never exceeds 6. With j = 1, a total of 5 gives 2.3 and a total
            // of 10 gives 5.5.
            const int d1 = t <= 7 ? j + 1 : t - 6 + j, d2 = t - d1;
            Strip(p, x, y, x + 30, y + H, kCyan);
            Frame(p, x, y, x + W, y + H);
            const QString s = QString("%1.%2").arg(d1).arg(d2);
            TextAt(p, x + 15 - p.fontMetrics().horizontalAdvance(s) / 2.0, y + 3, s, Qt::black);
        }
    }
    for (int d = 0; d <= 1; ++d) {
        // d = 0 and 1 are rows 12 and 13 of the probability cells; face 1 stands in column 2, as
        // column 1 holds the caption.
        const int y = geo_.dieRowsTop + d * (H + 2);
        Strip(p, L, y, L + W, y + H, kBlue);
        p.setFont(GridFont(12));
        const QString caption = d == 0 ? "1st Die" : "2nd Die";
        TextAt(p, L + (W - p.fontMetrics().horizontalAdvance(caption)) / 2.0, y + 1, caption, Qt::white);
        p.setFont(GridFont(8.25));
        for (int face = 1; face <= 6; ++face) {
            const int x = L + W + 2 + (face - 1) * (W + 2);
            Strip(p, x, y, x + 30, y + H, kCyan);
            Frame(p, x, y, x + W, y + H);
            const QString s = QString::number(face);
            TextAt(p, x + 15 - p.fontMetrics().horizontalAdvance(s) / 2.0, y + 3, s, Qt::black);
        }
    }
    update();
}

void ProbabilityTab::DrawProbabilityGrid() {
    // cmdAxisOK_Click sets this tag while it stores both dice, so that a redraw asked for in
    // between neither paints nor reloads the editor.
    if (cmdAxisOK->property("tag").toString() == "Don't draw") return;
    for (int row = 1; row <= 11; ++row)
        for (int c = 1; c <= LastColumnOfRow(row); ++c) DrawProbabilityCell(c, row);
    for (int c = 2; c <= 7; ++c)
        for (int row = 12; row <= 13; ++row) DrawProbabilityCell(c, row);
    // Reloading the editor replaces whatever it holds, so typed text has to be stored before a
    // redraw or it is lost.
    LoadProbabilityEditor(ProbEditorColumn(), ProbEditorRow());
}

// Repaints only the value part of one cell. The fill starts 31 pixels in and stops one short of
// the right edge, which leaves the label strip and the frame from DrawProbabilityHeaders intact.
// Text too wide for the space is cut from the right: a 78-pixel cell takes less than 48 pixels of
// it.
void ProbabilityTab::DrawProbabilityCell(int column, int row) {
    if (grid_.isNull()) return;
    int text = 0, back = 15;
    const QString s = ToQt(FormatProbabilityCell(column, row, text, back));
    const int x0 = geo_.CellLeft(column), y0 = geo_.CellTop(row), W = geo_.cellWidth, H = geo_.cellHeight;
    QPainter p(&grid_);
    p.fillRect(Corners(x0 + 31, y0 + 1, x0 + W - 1, y0 + H - 1), ToQColor(PaletteColor(back)));
    p.setFont(GridFont(8.25));
    QString shown = s;
    while (!shown.isEmpty() && p.fontMetrics().horizontalAdvance(shown) >= W - 30) shown.chop(1);
    if (!shown.isEmpty()) TextAt(p, x0 + 34, y0 + 3, shown, ToQColor(PaletteColor(text)));
    update();
}

// The order of steps matters: setText fires textChanged, whose handler colours the text by its
// value, and the palette set afterwards puts the cell's own colours in its place. The tag is
// written last with the same text, marking the editor as unedited. Unlike the drawn cell, the
// editor gets the text uncut.
void ProbabilityTab::LoadProbabilityEditor(int column, int row) {
    if (!IsProbabilityCell(column, row)) return;
    int text = 0, back = 15;
    const QString s = ToQt(FormatProbabilityCell(column, row, text, back));
    txtPercent->setText(s);
    QPalette pal = txtPercent->palette();
    pal.setColor(QPalette::Text, ToQColor(PaletteColor(text)));
    pal.setColor(QPalette::Base, ToQColor(PaletteColor(back)));
    txtPercent->setPalette(pal);
    txtPercent->setProperty("tag", s);
}

bool ProbabilityTab::EditorLocked() const { return ProbFlag(ProbEditorColumn(), ProbEditorRow()) > 0; }

// Moves the editor to the cell at a point; a point outside the cells changes nothing. Button 2
// also toggles the lock of the cell arrived at, while 0 and 1 only move.
void ProbabilityTab::PlaceProbabilityEditor(int button, double x, double y) {
    int column = 0, row = 0;
    if (!ProbCellAt(geo_, x, y, column, row)) return;
    // This must come before the position changes, because StoreTypedValue writes to the current
    // editor cell. If the text is refused, the old cell keeps its value and the move still goes
    // on.
    if (txtPercent->text() != txtPercent->property("tag").toString()) StoreTypedValue();
    ProbEditorColumn() = column;
    ProbEditorRow() = row;
    LoadProbabilityEditor(column, row);
    txtPercent->move(int(x) + 4, int(y) + 3);
    if (button == 2) ToggleLock();
    // While control events are suppressed, the editor is placed without taking the keyboard focus.
    if (g.config.SuppressControlEvents != kOn) {
        txtPercent->setFocus();
        txtPercent->selectAll();
    }
}

void ProbabilityTab::PlaceEditorOnCell(int column, int row) {
    // One pixel inside the value part of the cell, past the label strip and the frame, so the
    // point falls within the cell meant.
    PlaceProbabilityEditor(0, geo_.CellLeft(column) + 31, geo_.CellTop(row) + 1);
}

void ProbabilityTab::mousePressEvent(QMouseEvent* e) {
    PlaceProbabilityEditor(e->button() == Qt::RightButton ? 2 : 1, e->position().x(), e->position().y());
}

void ProbabilityTab::StoreTypedValue() {
    // "2,5" is no percentage: it is typed again, the cell keeps its value.
    if (!AmountBoxAccepted(txtPercent) || !AmountBoxAccepted(txtRollsOutOf)) return;
    // The typed number is passed on in thousandths, matching the editor's three decimals: "2.778"
    // becomes 2778. The N box goes along as text, which is why it too has to be acceptable before
    // anything is stored.
    StoreProbabilityCell(ProbEditorColumn(), ProbEditorRow(), ValOfShown(FromQt(txtPercent->text())) * 1000, 0,
                         FromQt(txtRollsOutOf->text()));
    ShowKind();
    DrawProbabilityGrid();
}

// Flips the lock of the editor's cell; a flag of zero or below counts as unlocked. Only the
// background is changed in the editor, yellow for locked and white for unlocked, and only this
// cell is redrawn, so text being typed survives the toggle.
void ProbabilityTab::ToggleLock() {
    int32_t& flag = ProbFlag(ProbEditorColumn(), ProbEditorRow());
    flag = flag <= 0 ? kCellLocked : 0;
    QPalette pal = txtPercent->palette();
    pal.setColor(QPalette::Base, flag ? QColor(255, 255, 0) : QColor(Qt::white));
    txtPercent->setPalette(pal);
    DrawProbabilityCell(ProbEditorColumn(), ProbEditorRow());
}

void ProbabilityTab::TakeRollsOutOf() {
    if (!AmountBoxAccepted(txtRollsOutOf)) return;
    g.dice.RollsOutOfN = ValOfShown(FromQt(txtRollsOutOf->text()));  // "1,000" is a thousand
    // The counting modes show values out of N, so a new N means redrawing all the cells.
    DrawProbabilityGrid();
}

// Handles keys and focus for both edit boxes. True means the event ends here; false lets it go on
// to boxFilter and the box. FocusOut always returns false, because the box still has to handle
// losing the focus itself.
bool ProbabilityTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtRollsOutOf) {
        if (event->type() == QEvent::FocusOut) TakeRollsOutOf();
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                TakeRollsOutOf();
                return true;
            }
        }
        return false;
    }
    if (watched != txtPercent) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut) {
        if (!EditorLocked() && txtPercent->text() != txtPercent->property("tag").toString()) StoreTypedValue();
        return false;
    }
    // The editor covers part of its cell, so a right click there does not reach the page's
    // mousePressEvent; the lock is toggled here instead.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        ToggleLock();
        return true;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* ke = static_cast<QKeyEvent*>(event);
    if (ke->modifiers() & Qt::ControlModifier) return false;
    const int key = ke->key();
    // L is a command in this box and never reaches the text.
    if (key == Qt::Key_L) {
        ToggleLock();
        return true;
    }
    // Pairs Qt's arrow keys with the key codes NextEditorCell is called with. The arrows are
    // tested before the lock, so the user can still leave a locked cell. Moving goes through
    // PlaceEditorOnCell, which stores an edit first.
    const int arrows[4][2] = {{Qt::Key_Left, 37}, {Qt::Key_Up, 38}, {Qt::Key_Right, 39}, {Qt::Key_Down, 40}};
    for (const auto& a : arrows)
        if (key == a[0]) {
            int column = ProbEditorColumn(), row = ProbEditorRow();
            NextEditorCell(a[1], column, row);
            PlaceEditorOnCell(column, row);
            txtPercent->selectAll();
            return true;
        }
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // Swallows Enter, Backspace, Delete and any key that yields text; keys without text, such as
    // Home, still reach the box.
    if (EditorLocked() && (enter || key == Qt::Key_Backspace || key == Qt::Key_Delete || !ke->text().isEmpty()))
        return true;  // a locked cell changes only once unlocked
    if (enter) {
        StoreTypedValue();
        return true;
    }
    return false;
}

void ProbabilityTab::cmdUnLock_Click() {
    UnlockAllCells();
    DrawProbabilityGrid();
}

void ProbabilityTab::optProbability_Click(int index) {
    if (g.config.SuppressControlEvents == kOn) return;
    g.config.ProbabilityDisplay = index;
    // Only the way of showing changes; the editor is reloaded along with the grid, so its text is
    // in the new mode as well.
    DrawProbabilityGrid();
}

void ProbabilityTab::mnuNew_Click() {
    // A command that returns false leaves the page, its label and its editor as they were.
    if (!ProbNewCommand()) return;
    ShowKind();
    SetFileLabel("");
    DrawProbabilityGrid();
}

void ProbabilityTab::mnuOpen_Click() {
    if (!ProbOpenCommand()) return;
    SetFileLabel(g.files.ProbFilePath);
    // The redraw has to come before the editor is placed: it loads the new value and tag, so that
    // PlaceProbabilityEditor does not take leftover text for an edit and store it into the opened
    // data.
    DrawProbabilityGrid();
    if (IsProbabilityCell(ProbEditorColumn(), ProbEditorRow())) PlaceEditorOnCell(ProbEditorColumn(), ProbEditorRow());
    ShowKind();
}

void ProbabilityTab::mnuSave_Click() {
    if (ProbSaveCommand()) SetFileLabel(g.files.ProbFilePath);
}

void ProbabilityTab::mnuSaveAs_Click() {
    if (ProbSaveAsCommand()) SetFileLabel(g.files.ProbFilePath);
}

void ProbabilityTab::mnuAxes_Click() {
    for (QWidget* w : {picAxisDie1, picAxis, picAxisDie2}) {
        // Raised so that the panels lie over the grid's own controls, the moving editor among
        // them.
        w->show();
        w->raise();
    }
    txtDie1SE->setFocus();
}

// Turns the accepted axis settings into values for both dice. Percentages outside 0 to 100 are
// first brought to the nearer limit, so "150" becomes "100" and the box shows what is used. All
// locks are then removed, including those the user set, before the dice are stored.
void ProbabilityTab::cmdAxisOK_Click() {
    cmdAxisOK->setProperty("tag", "Don't draw");
    for (QLineEdit* box : {txtDie1SE, txtDie2SE}) {
        const double e = Val(FromQt(box->text()));
        if (e > 100) box->setText("100");
        if (e < 0) box->setText("0");
    }
    UnlockAllCells();
    // Gives the index of the ticked axis, 0 to 2, in the order of the captions; with none ticked
    // it falls back to 0, the 1-6 axis.
    auto axis = [](QRadioButton* const (&options)[3]) {
        for (int i = 0; i < 3; ++i)
            if (options[i]->isChecked()) return i;
        return 0;
    };
    // Rows 12 and 13 are the single-die rows of the first and second die.
    StoreAxisDie(12, Val(FromQt(txtDie1SE->text())), axis(optDie1Axis));
    StoreAxisDie(13, Val(FromQt(txtDie2SE->text())), axis(optDie2Axis));
    for (QWidget* w : {picAxisDie1, picAxis, picAxisDie2}) w->hide();
    // Cleared before the last call, or DrawProbabilityGrid would return at once and the new values
    // would stay unseen.
    cmdAxisOK->setProperty("tag", "");
    ShowKind();
    DrawProbabilityGrid();
}
