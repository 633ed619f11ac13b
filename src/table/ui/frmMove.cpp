/*
 * Builds the small pad of nine picture buttons that moves, zooms, centres and turns the table
 * view. Each click goes through Click with the button's object name and a mode taken from the held
 * modifier keys, and one chain of name tests there picks the view function. The pad keeps its
 * position and open state in the shared g.table settings, and reports to its owner through
 * callbacks, each of which may be empty. Keys pressed on the pad are translated and handed to the
 * owner.
 */
#include "table/ui/frmMove.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include "state/Globals.h"
#include "platform/ToolWindows.h"
#include "platform/KeyCodes.h"
#include "platform/WindowHelpers.h"
#include "table/StatusBoxes.h"
#include "table/TableRender.h"
#include "table/TableView.h"

namespace {

constexpr int kButtonTwips = 372;
const QColor kPadColour(233, 230, 237);

// The nine buttons, row by row.
const char* const kButtons[9] = {"cmdZoomIn",    "cmdMoveUp",   "cmdZoomOut",  "cmdMoveLeft", "cmdCenter",
                                 "cmdMoveRight", "cmdRotateCCW", "cmdMoveDown", "cmdRotateCW"};

// The button pictures: arrows, magnifiers, turning arrows and a centre mark.
QPixmap ButtonPicture(const QString& name, int side) {
    QPixmap pm(side, side);
    pm.fill(kPadColour);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 30, 90), 2));
    p.setBrush(QColor(30, 30, 90));
    const double c = side / 2.0, r = side * 0.32;
    // The path is an arrow pointing right, centred on the origin. Qt turns clockwise for positive
    // angles because y grows downwards, so -90 points it up and 90 down.
    auto arrow = [&](double angleDeg) {
        p.save();
        p.translate(c, c);
        p.rotate(angleDeg);
        QPainterPath path;
        path.moveTo(r, 0);
        path.lineTo(-r * 0.2, -r * 0.75);
        path.lineTo(-r * 0.2, -r * 0.3);
        path.lineTo(-r, -r * 0.3);
        path.lineTo(-r, r * 0.3);
        path.lineTo(-r * 0.2, r * 0.3);
        path.lineTo(-r * 0.2, r * 0.75);
        path.closeSubpath();
        p.drawPath(path);
        p.restore();
    };
    auto magnifier = [&](bool plus) {
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(c - r * 0.2, c - r * 0.2), r * 0.6, r * 0.6);
        p.drawLine(QPointF(c + r * 0.25, c + r * 0.25), QPointF(c + r, c + r));
        p.drawLine(QPointF(c - r * 0.5, c - r * 0.2), QPointF(c + r * 0.1, c - r * 0.2));
        if (plus) p.drawLine(QPointF(c - r * 0.2, c - r * 0.5), QPointF(c - r * 0.2, c + r * 0.1));
    };
    auto turning = [&](bool counterClockwise) {
        p.setBrush(Qt::NoBrush);
        QRectF box(c - r, c - r, 2 * r, 2 * r);
        // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock, so this arc
        // runs from 30 to 300 degrees. The arrowhead sits on one of those two ends.
        p.drawArc(box, 30 * 16, 270 * 16);
        const double tipAngle = counterClockwise ? 300 : 30;
        const double a = tipAngle * M_PI / 180;
        // The sine is subtracted because screen y grows downwards while the arc's angles grow
        // anticlockwise.
        QPointF tip(c + r * std::cos(a), c - r * std::sin(a));
        p.setBrush(QColor(30, 30, 90));
        const double d = counterClockwise ? -1 : 1;
        // With d = 1 the head points down, and with d = -1 it points up. Its size is fixed in
        // pixels and does not follow side.
        QPolygonF head({tip + QPointF(-4, -4 * d), tip + QPointF(4, -4 * d), tip + QPointF(0, 4 * d)});
        p.drawPolygon(head);
    };
    if (name == "cmdZoomIn") magnifier(true);
    else if (name == "cmdZoomOut") magnifier(false);
    else if (name == "cmdMoveUp") arrow(-90);
    else if (name == "cmdMoveDown") arrow(90);
    else if (name == "cmdMoveLeft") arrow(180);
    else if (name == "cmdMoveRight") arrow(0);
    else if (name == "cmdRotateCCW") turning(true);
    else if (name == "cmdRotateCW") turning(false);
    else {
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(c, c), r * 0.6, r * 0.6);
        p.drawLine(QPointF(c - r, c), QPointF(c + r, c));
        p.drawLine(QPointF(c, c - r), QPointF(c, c + r));
    }
    return pm;
}

// Gives 0 for a plain click, 1 for Shift, 2 for Ctrl and 3 for both. Click relies on this range
// when it picks a rotation step.
int ModeFromKeyboard() {
    const Qt::KeyboardModifiers m = QApplication::keyboardModifiers();
    return (m & Qt::ShiftModifier ? 1 : 0) + (m & Qt::ControlModifier ? 2 : 0);
}

}  // namespace

frmMove::frmMove(QWidget* owner, std::function<void(int&, int)> keyDown, std::function<void(bool)> tableMoveChecked,
                 std::function<void()> uncheckAutoSize)
    : ToolWindow({{&g.table.MoveWindowLeft, &g.table.MoveWindowTop}, &g.table.MoveWindowOpen}, owner,
                 Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      keyDown_(std::move(keyDown)),
      tableMoveChecked_(std::move(tableMoveChecked)),
      uncheckAutoSize_(std::move(uncheckAutoSize)) {
    setObjectName("frmMove");
    setWindowTitle("Table");
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kPadColour);
    setPalette(pal);
    setAutoFillBackground(true);

    // At 15 twips per pixel, 372 / 15 = 24.8 rounds to 25 pixels, giving a pad 75 pixels square.
    // The floor of 16 keeps the icons, 4 pixels smaller, at 12 or more.
    const int side = std::max(16, int(std::lround(kButtonTwips / g.core.TwipsPerPixelX)));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    for (int i = 0; i < 9; ++i) {
        auto* b = new QToolButton(this);
        const QString name = kButtons[i];
        b->setObjectName(name);
        b->setFixedSize(side, side);
        b->setIcon(QIcon(ButtonPicture(name, side)));
        b->setIconSize(QSize(side - 4, side - 4));
        b->setAutoRaise(false);
        // Without focus on the buttons, a click leaves the keyboard with the pad, so keys still
        // reach keyPressEvent.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, [this, name] { Click(name, ModeFromKeyboard()); });
        // Index 5, cmdMoveRight, lands in row 1, column 2, so the order of kButtons is the layout.
        grid->addWidget(b, i / 3, i % 3);
    }
    setFixedSize(3 * side, 3 * side);
    Form_Load();
}

frmMove::~frmMove() = default;

void frmMove::Form_Load() {
    FitFormToWorkArea(this, 0, nullptr, g.table.MoveWindowLeft, g.table.MoveWindowTop);
    g.table.MoveWindowOpen = kOn;
    if (tableMoveChecked_) tableMoveChecked_(true);
}

void frmMove::Click(const QString& button, int mode) {
    // Auto-size goes off for every button, even when a zoom at its limit returns early below
    // without redrawing or marking the game modified.
    if (uncheckAutoSize_) uncheckAutoSize_();
    g.table.AutoSizeChecked = kOff;
    const ViewFrame f = TableViewFrame();
    if (button == "cmdCenter") CenterTable(mode, f);
    else if (button == "cmdMoveLeft") MoveTableLeft(mode, f);
    else if (button == "cmdMoveRight") MoveTableRight(mode, f);
    else if (button == "cmdMoveUp") MoveTableUp(mode, f);
    else if (button == "cmdMoveDown") MoveTableDown(mode, f);
    else if (button == "cmdZoomIn" || button == "cmdZoomOut") {
        const bool in = button == "cmdZoomIn";
        // A plain click at the limit does nothing more.
        if (mode == 0 && g.table.ViewWidth == (in ? kMaxViewWidth : kMinViewWidth)) return;
        if (in) ZoomTableIn(mode, f);
        else ZoomTableOut(mode, f);
    } else if (button == "cmdRotateCCW" || button == "cmdRotateCW") {
        // Indexed by mode: plain 30 degrees, Shift 90, Ctrl 45, both 180. Anticlockwise turns are
        // passed as positive, so Ctrl on cmdRotateCW passes -45.
        static constexpr int kSteps[4] = {30, 90, 45, 180};
        RotateTable(button == "cmdRotateCCW" ? kSteps[mode & 3] : -kSteps[mode & 3], f);
    }
    DrawTable();
    g.files.GameModified = kOn;
}

void frmMove::keyPressEvent(QKeyEvent* e) {
    // Translated as the table translates its own keys, so that Shift+digit
    // (which arrives as the shifted character) still names the digit.
    int key = 0, shift = 0;
    TranslateKeyEvent(*e, key, shift);
    // A key code still 0 after translation is dropped. The callback takes the code by reference,
    // but changes it makes end with this local.
    if (keyDown_ && key != 0) keyDown_(key, shift);
}

void frmMove::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    // Moves that arrive while the pad is hidden, as during construction, stop here.
    if (!isVisible()) return;
    Form_Deactivate();
}

void frmMove::Form_Unload() {
    if (tableMoveChecked_) tableMoveChecked_(false);
    if (parentWidget()) parentWidget()->activateWindow();
}
