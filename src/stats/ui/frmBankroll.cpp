/*
 * Runs the window that graphs one player's bankroll over up to 525 points, with two movable
 * reference lines, session figures and auto-roll controls. Settings live in the shared `g.stats`:
 * menu handlers and controls change them there, then ask for a redraw or a reset of the graph.
 * LayOut sizes the picture and the point width, DrawBankrollGraph paints strokes into an
 * off-screen image, and the picture widget copies that image to the screen. A newly made roll can
 * be added to the image alone through PlotBankrollGraphPoint. The constructor makes the controls
 * before Form_Load fills them from the settings.
 */
#include "stats/ui/frmBankroll.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "autoplay/AutoRoll.h"
#include "autoplay/ui/RunDisplayHub.h"
#include "state/Globals.h"
#include "core/Ports.h"
#include "game/RollStats.h"
#include "platform/ToolWindows.h"
#include "platform/QtSurface.h"
#include "platform/Text.h"
#include "platform/WindowHelpers.h"
#include "stats/BankrollHistory.h"
#include "stats/BankrollPrint.h"

namespace {

// These sizes are in pixels. The box height is also used by the event filter that paints the box
// captions, so the captions and the figures beside them share the same rows.
constexpr int kMargin = 8;
constexpr int kBoxWidth = 176, kBoxHeight = 58;
constexpr int kLeftColumn = 84;

QColor Q(Color c) { return ToQColor(c); }

void SetColors(QWidget* w, Color back, Color fore, bool fill = true) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Q(back));
    p.setColor(QPalette::WindowText, Q(fore));
    w->setPalette(p);
    w->setAutoFillBackground(fill);
}

void SetFore(QWidget* w, Color fore) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, Q(fore));
    w->setPalette(p);
}

// Keeps the accent text readable on the form: a background brighter than 160 gets blue, one at 160
// or darker gets cyan.
Color AccentColor() { return g.table.FormsBg1Brightness > 160 ? RGB(0, 0, 255) : RGB(0, 255, 255); }

}  // namespace

// The picture the graph is copied into; its clicks move the reference lines.
class BankrollPicture : public QWidget {
public:
    explicit BankrollPicture(frmBankroll* form) : QWidget(form), form_(form) { setObjectName("picBankrollGraph"); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Copies the finished image and draws nothing itself, so a change to the graph has to go
        // into the form's image first and be followed by update() on this widget.
        p.drawImage(0, 0, form_->GraphImage());
    }
    void mousePressEvent(QMouseEvent* e) override { Move(e->buttons(), e->position().x(), e->modifiers()); }
    void mouseMoveEvent(QMouseEvent* e) override { Move(e->buttons(), e->position().x(), e->modifiers()); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (!g.stats.DisplayRefLines) return;
        if (e->button() == Qt::LeftButton) form_->HScroll1->setFocus();
        if (e->button() == Qt::RightButton) form_->HScroll2->setFocus();
    }

private:
    // Turns a horizontal mouse position into a graph point and moves the line of the button held.
    // Pressing and dragging both come here, so a line follows the pointer while its button stays
    // down.
    void Move(Qt::MouseButtons buttons, double x, Qt::KeyboardModifiers mods) {
        if (!g.stats.DisplayRefLines) return;
        const bool left = buttons & Qt::LeftButton, right = buttons & Qt::RightButton;
        if (left == right) return;  // none, or both held
        // The point width stays at its stored value until LayOut has run; a zero or negative one
        // is replaced by 1 to keep the division below valid.
        const double width = g.stats.GraphPointWidth > 0 ? g.stats.GraphPointWidth : 1;
        // Rounds to the nearest point and holds a drag beyond the picture at its edge. With a
        // point width of 1.2, x = 120 gives 100, passed on as point 101; the clamp to 0..524
        // matches the scroll bars' range of 1..525.
        const int point = std::clamp(int(std::floor(x / width + 0.5)), 0, 524);
        form_->MoveRefLine(left ? 1 : 2, point + 1, mods);
    }
    frmBankroll* form_;
};

// A move button: pressed while held, moves the graph by one band when
// released over it; Space and Enter work the same from the keyboard.
class MoveButton : public QWidget {
public:
    MoveButton(frmBankroll* form, int direction, const char* name)
        : QWidget(form), form_(form), direction_(direction) {
        setObjectName(name);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Leaves a margin round the button face for the focus rectangle drawn at the end.
        const QRect r = rect().adjusted(2, 2, -3, -3);
        p.fillRect(r, QColor(212, 208, 200));
        p.setPen(pressed_ ? QColor(128, 128, 128) : Qt::white);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(pressed_ ? Qt::white : QColor(64, 64, 64));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        // A pressed button swaps its light and dark edges and shifts its arrow one pixel right and
        // down, which makes it look pushed in.
        const int cx = r.center().x() + (pressed_ ? 1 : 0), cy = r.center().y() + (pressed_ ? 1 : 0);
        // Direction 1 draws an arrow pointing up and -1 one pointing down, the same sign that
        // MoveGraph takes.
        const QPolygon arrow = direction_ > 0 ? QPolygon({QPoint(cx - 5, cy + 3), QPoint(cx + 5, cy + 3), QPoint(cx, cy - 3)})
                                              : QPolygon({QPoint(cx - 5, cy - 3), QPoint(cx + 5, cy - 3), QPoint(cx, cy + 3)});
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawPolygon(arrow);
        if (hasFocus()) {
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
    void mousePressEvent(QMouseEvent*) override { Press(true); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        Press(false);
        // Releasing away from the button cancels the move; the test area reaches one pixel beyond
        // the right and bottom edges.
        if (rect().adjusted(0, 0, 1, 1).contains(e->position().toPoint())) form_->MoveGraph(direction_);
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (IsPressKey(e)) Press(true);
        else QWidget::keyPressEvent(e);
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        // A held key sends repeated release events. Skipping those keeps the button drawn as
        // pressed and moves the graph once, at the real release.
        if (!IsPressKey(e) || e->isAutoRepeat()) return;
        Press(false);
        form_->MoveGraph(direction_);
    }
    // The focus rectangle is part of paintEvent, so gaining or losing focus needs a repaint.
    void focusInEvent(QFocusEvent*) override { update(); }
    void focusOutEvent(QFocusEvent*) override { update(); }

private:
    static bool IsPressKey(QKeyEvent* e) {
        return e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    }
    void Press(bool on) {
        pressed_ = on;
        update();
    }
    frmBankroll* form_;
    int direction_;
    bool pressed_ = false;
};

// The box on a reference line's bar that shows the line's session roll.
class RollBox : public QWidget {
public:
    RollBox(frmBankroll* form, int line) : QWidget(form), form_(form), line_(line) {
        setObjectName(line == 1 ? "picRolls1" : "picRolls2");
        setFocusPolicy(Qt::StrongFocus);
    }
    // Filled by ShowRefLineLabels, which calls update() afterwards; assigning the text does not
    // repaint the box by itself.
    QString text;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const auto& st = g.stats;
        p.fillRect(rect(), Q(st.GraphBackColor));
        p.setPen(Q(line_ == 1 ? st.RefLine1Color : st.RefLine2Color));
        p.drawText(rect(), Qt::AlignCenter, text);
    }
    // Steps the line by one point within 1..525: Left stops at 1, and Right is still accepted at
    // 524, which leads to 525. The modifiers go along, so Ctrl and Shift act as they do for a
    // mouse move.
    void keyPressEvent(QKeyEvent* e) override {
        const int point = line_ == 1 ? g.stats.RefLine1Point : g.stats.RefLine2Point;
        if (e->key() == Qt::Key_Left && point > 1) form_->MoveRefLine(line_, point - 1, e->modifiers());
        else if (e->key() == Qt::Key_Right && point <= 524) form_->MoveRefLine(line_, point + 1, e->modifiers());
        else QWidget::keyPressEvent(e);
    }
    void mousePressEvent(QMouseEvent* e) override {
        const double q = (e->position().x() + 1) * 525 / std::max(1, width());
        QScrollBar* bar = line_ == 1 ? form_->HScroll1 : form_->HScroll2;
        bar->setValue(line_ == 1 ? int(std::floor(q)) : int(std::lround(q)));
    }

private:
    frmBankroll* form_;
    int line_;
};

frmBankroll::frmBankroll(QWidget* owner)
    : ToolWindow({{&g.stats.BankrollWindowLeft, &g.stats.BankrollWindowTop, &g.stats.BankrollWindowWidth,
                  &g.stats.BankrollWindowHeight},
                 &g.stats.BankrollWindowOpen},
                 owner) {
    setObjectName("frmBankroll");
    setWindowTitle("Bankroll");
    setAttribute(Qt::WA_DeleteOnClose, true);
    setFont(QFont("Arial", 9, QFont::Bold));
    setCentralWidget(new QWidget(this));
    // The controls are children of the window itself and LayOut places them by hand. The central
    // widget stays empty, and mouse events pass through it to the window.
    centralWidget()->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto label = [this](const QString& text, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
        auto* l = new QLabel(text, this);
        l->setAlignment(align);
        return l;
    };
    cmdScale = new QPushButton("-  Scale  +", this);
    // The button's clicked signal carries no position, and the position decides between scaling
    // down and up, so the event filter watches the mouse release instead.
    cmdScale->installEventFilter(this);
    lblAutoPrint = label("Auto-Print");
    SetFore(lblAutoPrint, RGB(0, 160, 0));
    lblMovingAverage = label("");
    picRolls = new QWidget(this);
    picBankroll = new QWidget(this);
    // The two boxes are plain widgets; the event filter paints the captions inside them, while the
    // figures are child labels.
    picRolls->installEventFilter(this);
    picBankroll->installEventFilter(this);
    auto value = [](QWidget* box) {
        auto* l = new QLabel(box);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    lblNumRolls = value(picRolls);
    lblRollsPerHr = value(picRolls);
    lblSimHrs = value(picRolls);
    lblHighBankroll = value(picBankroll);
    lblCurrentBankroll = value(picBankroll);
    lblLowBankroll = value(picBankroll);
    cmbPlayer = new QComboBox(this);
    cmdHyperDriveActive = new QPushButton(ToQt(RunButtonCaption()), this);
    hsbThrottle = new QScrollBar(Qt::Horizontal, this);
    SetUpThrottleBar(hsbThrottle);
    lblSlow = label("slow");
    lblFast = label("fast", Qt::AlignRight | Qt::AlignVCenter);
    for (auto& l : lblScale) l = label("", Qt::AlignRight | Qt::AlignVCenter);
    lblVertAxis = label("B\nA\nN\nK\nR\nO\nL\nL", Qt::AlignCenter);
    picUpScaleUp = new MoveButton(this, 1, "picUpScaleUp");
    picDownScaleUp = new MoveButton(this, -1, "picDownScaleUp");
    lblRefline1H = label("", Qt::AlignCenter);
    lblRefline2H = label("", Qt::AlignCenter);
    for (QLabel* l : {lblRefline1H, lblRefline2H}) l->setFrameStyle(QFrame::Box | QFrame::Plain);
    picBankrollGraph = new BankrollPicture(this);
    lblRollsLeft = label("");
    lblRollsRight = label("", Qt::AlignRight | Qt::AlignVCenter);
    lblHAxis = label("ROLLS", Qt::AlignCenter);
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll2 = new QScrollBar(Qt::Horizontal, this);
    for (QScrollBar* b : {HScroll1, HScroll2}) {
        // One scroll position for each graph point, counted from 1.
        b->setRange(1, 525);
        b->setPageStep(25);
    }
    // The starting places are a third and two thirds of the way across. They are set before the
    // signals are connected, so no redraw is started from here.
    HScroll1->setValue(175);
    HScroll2->setValue(350);
    picRolls1 = new RollBox(this, 1);
    picRolls2 = new RollBox(this, 2);
    lblRollsDif = label("Rolls:");
    lblBankrollDif = label("Bankroll:");
    BuildMenus();

    connect(cmbPlayer, &QComboBox::activated, this, &frmBankroll::PlayerChosen);
    connect(cmdHyperDriveActive, &QPushButton::clicked, this, [] { ToggleAutoRoll(); });
    connect(hsbThrottle, &QScrollBar::valueChanged, this, [this] {
        // Stays quiet while Form_Load sets things up, except round ShowThrottle, where Form_Load
        // raises the flag on purpose.
        if (!loaded_) return;
        SetThrottle(ThrottleOf(hsbThrottle));
        g.files.GameModified = kOn;
    });
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { RefLineChanged(1, QApplication::keyboardModifiers()); });
    connect(HScroll2, &QScrollBar::valueChanged, this, [this] { RefLineChanged(2, QApplication::keyboardModifiers()); });
    RunDisplayHub::Instance().AddRunButton(cmdHyperDriveActive);
    RunDisplayHub::Instance().AddThrottleBar(hsbThrottle);

    const auto& st = g.stats;
    resize(640, 449);  // 9600 x 6732 twips
    FitFormToWorkArea(this, 0, owner, st.BankrollWindowLeft, st.BankrollWindowTop, st.BankrollWindowWidth,
                      st.BankrollWindowHeight);
    // The earlier port is kept so that the destructor can put it back. This window takes its place
    // before Form_Load runs, because Form_Load ends by resetting the graph.
    previousPort_ = SetBankrollGraphPort(this);
    RegisterScreen(ScreenId::Bankroll, this);
    Form_Load();
}

// Undoes the registrations of the constructor. The window deletes itself on closing, so without
// this the screen registry and the graph port would go on pointing at a destroyed object.
frmBankroll::~frmBankroll() {
    RegisterScreen(ScreenId::Bankroll, nullptr);
    SetBankrollGraphPort(previousPort_);
}

bool frmBankroll::IsOpen() const { return g.stats.BankrollWindowOpen != kOff; }

// Builds the menus and ties each choice to its setting. The handlers hang on triggered, which a
// user's click sends and setChecked does not, so Form_Load and ApplyColors can set the ticks
// without running them.
void frmBankroll::BuildMenus() {
    auto checkable = [this](QMenu* menu, const char* text, auto&& onClick) {
        QAction* a = menu->addAction(text);
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, onClick);
        return a;
    };
    QMenu* print = menuBar()->addMenu("&Print");
    connect(print, &QMenu::aboutToShow, this, [] { PrintMenuOpened(); });
    mnuAutoPrint = checkable(print, "&Auto-print", [this](bool on) {
        lblAutoPrint->setVisible(on);
        SetAutoPrint(on);
    });
    mnuPrintNow = print->addAction("Print &now", this, [] { PrintNow(); });

    auto& st = g.stats;
    QMenu* options = menuBar()->addMenu("&Options");
    QMenu* plot = options->addMenu("Graph &plot");
    const char* plots[] = {"Page", "Scroll"};
    for (int i = 0; i < 2; ++i)
        mnuPlot[size_t(i)] = checkable(plot, plots[i], [this, i] {
            g.stats.GraphPlotType = i;
            // A click on a checkable entry flips its tick, so choosing the current entry again
            // would clear it. Setting every tick of the group anew leaves just the chosen one on.
            for (int k = 0; k < 2; ++k) mnuPlot[size_t(k)]->setChecked(k == i);
        });
    QMenu* adjust = options->addMenu("Graph &adjustments");
    const char* adjusts[] = {"&Manual", "Auto-&shift ", "Auto-shift with &expanding scale",
                             "Auto-shift with s&nap-back scale"};
    for (int i = 0; i < 4; ++i)
        mnuAdjust[size_t(i)] = checkable(adjust, adjusts[i], [this, i] {
            g.stats.GraphAdjustType = i;
            for (int k = 0; k < 4; ++k) mnuAdjust[size_t(k)]->setChecked(k == i);
            // Manual, entry 0, leaves the graph where it stands; the three automatic modes reset
            // it at once.
            if (i > 0) ResetBankrollGraph(0);
        });
    QMenu* style = options->addMenu("Graph &style");
    const char* styles[] = {"&Plain", "&Striped", "S&olid"};
    for (int i = 0; i < 3; ++i)
        mnuStyle[size_t(i)] = checkable(style, styles[i], [this, i] {
            g.stats.GraphStyle = i;
            for (int k = 0; k < 3; ++k) mnuStyle[size_t(k)]->setChecked(k == i);
            DrawBankrollGraph();
        });
    QMenu* color = options->addMenu("Graph &color");
    for (int i = 0; i < 10; ++i)
        mnuColor[size_t(i)] = checkable(color, kGraphColorNames[size_t(i)], [this, i] {
            // The colour set has to be chosen first, since ApplyColors reads the reference line
            // colours and the background from the settings, and also moves the tick in this menu.
            SetBankrollGraphColors(i);
            ApplyColors();
            DrawBankrollGraph();
        });
    mnuGridLines = checkable(options, "Display &grid lines", [this](bool on) {
        g.stats.DisplayGridLines = ToFlag(on);
        DrawBankrollGraph();
    });
    mnuRefLines = checkable(options, "Display &reference lines", [this](bool on) {
        g.stats.DisplayRefLines = ToFlag(on);
        SetRefLineControlsVisible(on);
        LayOut();
        DrawBankrollGraph();
        ShowFigures();
    });
    mnuAverage = checkable(options, "Display &moving average", [this](bool on) {
        g.stats.DisplayAverage = ToFlag(on);
        lblMovingAverage->setVisible(on);
        // With the average on, SetAverageSeries runs and its text goes into the label; with it
        // off, HighLowBankroll runs for the shown player instead. Form_Load makes the same choice.
        if (on) lblMovingAverage->setText(ToQt(SetAverageSeries()));
        else HighLowBankroll(g.stats.BankrollGraphPlayer);
        ResetBankrollGraph(0);
    });
    options->addAction("Set m&oving average ...", this, [this] { SetMovingAverage(); });
    options->addAction("Set auto-roll time delay ...", this, [] { SetAutoRollDelay(); });
    options->addAction("Set auto-stop ...", this, [] { SetAutoStop(); });
    mnuAutoBetMessages = checkable(options, "Show a&uto-bet messages", [](bool on) {
        // Bit 16 holds this choice. Switching on keeps the other bits, so 5 becomes 21; switching
        // off keeps the low four bits, so 21 becomes 5.
        g.core.NoticeFlags = on ? (g.core.NoticeFlags | 16) : (g.core.NoticeFlags & 15);
    });
    (void)st;
    menuBar()->addAction("&Help", this, [] { Help().ShowTopic(310); });
}

// Brings the controls into line with the settings and can run again on an open window. `loaded_`
// is down for most of it, which stops the change handlers from taking these settings for the
// user's own; it goes up for good as the last step.
void frmBankroll::Form_Load() {
    auto& st = g.stats;
    const bool reload = loaded_;
    loaded_ = false;
    // Player list.
    cmbPlayer->clear();
    // List positions differ from seat numbers because unnamed seats are left out, so each entry
    // carries its seat as item data. With seats 1, 3 and 4 named and seat 4 on the graph, the
    // count before adding seat 4 is 2, and that is its position.
    int chosen = -1;
    for (int seat = 1; seat <= 8; ++seat) {
        if (g.players.PlayerNames[size_t(seat)].empty()) continue;
        if (seat == st.BankrollGraphPlayer) chosen = cmbPlayer->count();
        cmbPlayer->addItem(ToQt(g.players.PlayerNames[size_t(seat)]), seat);
    }
    // Stays 0 when no seat has a name. A former player who is no longer listed gives way to the
    // first entry.
    st.BankrollGraphPlayer = 0;
    if (cmbPlayer->count() > 0) {
        // Setting the index from code does not send activated, so PlayerChosen is not run here.
        cmbPlayer->setCurrentIndex(chosen < 0 ? 0 : chosen);
        st.BankrollGraphPlayer = cmbPlayer->currentData().toInt();
    }
    // Menu checks.
    mnuAutoBetMessages->setChecked(g.core.NoticeFlags & 16);
    mnuAutoPrint->setChecked(st.BankrollAutoPrint != kOff);
    lblAutoPrint->setVisible(st.BankrollAutoPrint != kOff);
    for (int k = 0; k < 2; ++k) mnuPlot[size_t(k)]->setChecked(st.GraphPlotType == k);
    for (int k = 0; k < 4; ++k) mnuAdjust[size_t(k)]->setChecked(st.GraphAdjustType == k);
    for (int k = 0; k < 3; ++k) mnuStyle[size_t(k)]->setChecked(st.GraphStyle == k);
    mnuGridLines->setChecked(st.DisplayGridLines != kOff);
    mnuAverage->setChecked(st.DisplayAverage != kOff);
    // Has to follow the player list, which settles whose bankroll is worked on.
    if (st.DisplayAverage) lblMovingAverage->setText(ToQt(SetAverageSeries()));
    else HighLowBankroll(st.BankrollGraphPlayer);
    lblMovingAverage->setVisible(st.DisplayAverage != kOff);
    mnuRefLines->setChecked(st.DisplayRefLines != kOff);
    SetRefLineControlsVisible(st.DisplayRefLines != kOff);
    // Run button and speed bar.
    cmdHyperDriveActive->setText(ToQt(RunButtonCaption()));
    auto& throttle = g.autoplay.Throttle;
    // The stored speed has to lie in 0..12; a value outside falls back to 0 before the bar shows
    // it.
    if (throttle < 0 || throttle > 12) throttle = 0;
    loaded_ = true;  // a bar that moves now runs its change as the user's
    ShowThrottle(hsbThrottle, throttle);
    loaded_ = false;
    SetBankrollGraphColors(st.GraphColor);
    ApplyColors();
    // A first load gets its layout from the resize event that comes with showing the window. A
    // reload may bring no such event, so the controls are placed here.
    if (reload) LayOut();
    MarkWindowOpen(st.BankrollWindowOpen);
    // Comes after MarkWindowOpen because ShowFigures does nothing while the window's open flag is
    // off.
    ResetBankrollGraph(-1);
    loaded_ = true;
}

// Recolours the window from the table's and the graph's settings. SetBankrollGraphColors has to
// run before it, as it does in Form_Load and in the colour menu, or the line labels would take the
// former colours.
void frmBankroll::ApplyColors() {
    const auto& t = g.table;
    const auto& st = g.stats;
    SetColors(this, t.TableColors[43], t.FormsBg1TextColor);
    for (QWidget* box : {picRolls, picBankroll}) SetColors(box, t.TableColors[44], t.FormsBg2TextColor);
    for (QLabel* l : {lblSlow, lblFast, lblVertAxis, lblRollsLeft, lblHAxis, lblRollsRight}) SetFore(l, t.FormsBg1TextColor);
    for (QLabel* l : lblScale) SetFore(l, t.FormsBg1TextColor);
    for (QLabel* l : {lblMovingAverage, lblRollsDif, lblBankrollDif}) SetFore(l, AccentColor());
    SetColors(lblRefline1H, st.GraphBackColor, st.RefLine1Color);
    SetColors(lblRefline2H, st.GraphBackColor, st.RefLine2Color);
    for (int i = 0; i < 10; ++i) mnuColor[size_t(i)]->setChecked(i == st.GraphColor);
    picRolls1->update();
    picRolls2->update();
    update();
}

void frmBankroll::SetRefLineControlsVisible(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{lblRefline1H, lblRefline2H, HScroll1, HScroll2, picRolls1, picRolls2,
                                                      lblRollsDif, lblBankrollDif})
        w->setVisible(on);
}

// Places every control by hand from the window's size and works out the graph's point width and
// unit height. It has to run before the graph is drawn at a new size, and again when the reference
// line controls are switched on or off.
void frmBankroll::LayOut() {
    const int m = kMargin;
    // The least width is 8 * 2 + 176 * 2 + 180 + 84 = 632. A narrower window is laid out as if it
    // were that wide, so the columns do not overlap and the right edge is cut off.
    const int W = std::max(width(), m * 2 + kBoxWidth * 2 + 180 + kLeftColumn);
    // The menu bar's height as it will be shown: before the first showing the
    // bar is not visible yet and has not been laid out.
    const int top = menuBar()->isVisibleTo(this) ? menuBar()->sizeHint().height() : 0;
    const int H = height() - top;
    const int labelH = fontMetrics().height();
    // Top row.
    cmdScale->setGeometry(m, top + m, 96, 24);
    lblAutoPrint->setGeometry(m, top + m + 26, 96, labelH);
    lblMovingAverage->setGeometry(m, top + m + 26 + labelH, 110, labelH);
    picRolls->setGeometry(m + 120, top + m, kBoxWidth, kBoxHeight);
    picBankroll->setGeometry(W - m - kBoxWidth, top + m, kBoxWidth, kBoxHeight);
    // Three rows of (58 - 4) / 3 = 18 pixels. The event filter works out the same height for the
    // captions, so the two have to change together.
    const int rowH = (kBoxHeight - 4) / 3;
    for (int i = 0; i < 3; ++i) {
        QLabel* left[] = {lblNumRolls, lblRollsPerHr, lblSimHrs};
        QLabel* right[] = {lblHighBankroll, lblCurrentBankroll, lblLowBankroll};
        left[i]->setGeometry(80, 2 + rowH * i, kBoxWidth - 86, rowH);
        right[i]->setGeometry(70, 2 + rowH * i, kBoxWidth - 76, rowH);
    }
    const int midLeft = picRolls->geometry().right(), midRight = picBankroll->x();
    // The player list, run button and speed bar share the gap between the boxes, up to 200 wide.
    // In a window 640 wide the gap runs from 303 to 456, which leaves 153 - 16 = 137 for the list,
    // starting at 311.
    const int listW = std::min(200, midRight - midLeft - 2 * m);
    const int listX = midLeft + (midRight - midLeft - listW) / 2;
    cmbPlayer->setGeometry(listX, top + m, listW, 22);
    cmdHyperDriveActive->setGeometry(listX, top + m + 24, listW, 22);
    hsbThrottle->setGeometry(listX, top + m + 48, listW, 14);
    // "slow" and "fast" stand under the bar's two ends, inside the middle
    // column: beside it they would run over the two figure boxes.
    const int barBottom = hsbThrottle->geometry().bottom() + 1;
    const int slowW = lblSlow->fontMetrics().horizontalAdvance(lblSlow->text()) + 2;
    const int fastW = lblFast->fontMetrics().horizontalAdvance(lblFast->text()) + 2;
    lblSlow->setGeometry(listX, barBottom, slowW, labelH);
    lblFast->setGeometry(listX + listW - fastW, barBottom, fastW, labelH);
    // The graph and its bottom row, below the figure boxes and the labels.
    const int graphTop = std::max(top + m + kBoxHeight + 14, barBottom + labelH + 4);
    const int graphLeft = m + kLeftColumn;
    const int barH = 17;
    // Keeps at least fifteen text lines between the graph's top and the bottom row; in a lower
    // window the bottom part runs out of view.
    const int bottom = std::max(H + top, graphTop + 15 * labelH) - m;
    const int rowTop = bottom - barH;
    const int graphW = W - m - graphLeft;
    const int graphH = std::max(60, rowTop - graphTop - 10);
    picBankrollGraph->setGeometry(graphLeft, graphTop, graphW, graphH);
    // Seven labels mark the edges of six equal bands, each centred on its line. In a graph 300
    // high they stand 50 pixels apart.
    for (int i = 0; i <= 6; ++i)
        lblScale[size_t(i)]->setGeometry(m + 14, graphTop + graphH * i / 6 - labelH / 2, kLeftColumn - 20, labelH);
    lblVertAxis->setGeometry(m, graphTop + graphH / 2 - 4 * labelH, 12, 8 * labelH);
    // A twelfth of the height is half a band, so the buttons sit in the middle of the top and
    // bottom bands, clear of the scale labels at the band edges.
    picUpScaleUp->setGeometry(graphLeft - 30, graphTop + graphH / 12 - 10, 26, 20);
    picDownScaleUp->setGeometry(graphLeft - 30, graphTop + graphH - graphH / 12 - 10, 26, 20);
    lblRefline1H->setGeometry(m + 14, graphTop + graphH / 4 - 9, kLeftColumn - 22, labelH + 2);
    lblRefline2H->setGeometry(m + 14, graphTop + 3 * graphH / 4 - 9, kLeftColumn - 22, labelH + 2);
    lblBankrollDif->setGeometry(m, bottom - labelH, kLeftColumn + 40, labelH);
    lblRollsDif->setGeometry(m, bottom - 2 * labelH, kLeftColumn + 40, labelH);
    const int rollsW = 56;
    lblRollsLeft->setGeometry(graphLeft, rowTop, rollsW, barH);
    lblRollsRight->setGeometry(W - m - rollsW, rowTop, rollsW, barH);
    const int axisW = 60, centre = graphLeft + graphW / 2;
    lblHAxis->setGeometry(centre - axisW / 2, rowTop, axisW, barH);
    HScroll1->setGeometry(graphLeft + rollsW + 10, rowTop, centre - axisW / 2 - (graphLeft + rollsW + 10) - 6, barH);
    const int s2 = centre + axisW / 2 + 6;
    HScroll2->setGeometry(s2, rowTop, W - m - rollsW - 10 - s2, barH);
    for (auto [box, bar] : {std::pair{picRolls1, HScroll1}, std::pair{picRolls2, HScroll2}}) {
        // Lies over the middle of its scroll bar and leaves the bar's ends free. It is raised
        // because the two overlap and the box has to stay on top.
        box->setGeometry(bar->x() + bar->width() / 2 - 30, rowTop, 60, barH);
        box->raise();
    }
    auto& st = g.stats;
    // The graph is 525 points wide and 300 units high whatever its size in pixels: 630 by 300
    // pixels gives a point width of 1.2 and a unit height of 1. The picture uses the width to turn
    // a click back into a point.
    st.GraphPointWidth = graphW / 525.0;
    st.GraphUnitHeight = graphH / 300.0;
    update();
}

void frmBankroll::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    // A minimized window keeps its last layout and image instead of shrinking them to a size
    // nobody sees.
    if (isMinimized()) return;
    LayOut();
    DrawBankrollGraph();
    ShowFigures();
}

void frmBankroll::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Q(g.table.TableColors[43]));
    // The frames are drawn on the form round the places of the child widgets, so LayOut asks for a
    // repaint of the form after moving them.
    auto frame = [&](QWidget* w) { Draw3DFrameOnForm(p, false, 2, w->x(), w->width(), w->y(), w->height()); };
    frame(picBankrollGraph);
    frame(picRolls);
    frame(picBankroll);
    if (g.stats.DisplayRefLines) {
        frame(HScroll1);
        frame(HScroll2);
    }
    DrawFormBorder(p, width(), height());
}

// Handles the clicks on the scale button and paints the captions of the two figure boxes.
bool frmBankroll::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cmdScale && event->type() == QEvent::MouseButtonRelease) {
        const auto* e = static_cast<QMouseEvent*>(event);
        if (cmdScale->rect().contains(e->position().toPoint())) {
            // The left half of the button, its middle included, steps the scale down and the right
            // half steps it up. The event still goes on to the button, which needs the release to
            // spring back.
            if (e->position().x() <= cmdScale->width() / 2.0) StepScaleDown();
            else StepScaleUp();
            g.files.GameModified = kOn;
        }
    }
    if ((watched == picRolls || watched == picBankroll) && event->type() == QEvent::Paint) {
        auto* box = static_cast<QWidget*>(watched);
        QPainter p(box);
        p.setPen(Q(g.table.FormsBg2TextColor));
        p.setFont(font());
        const int rowH = (kBoxHeight - 4) / 3;
        const char* rolls[] = {"Total rolls:", "Rolls / hr:", "Sim hrs:"};
        const char* bank[] = {"High:", "Current:", "Low:"};
        for (int i = 0; i < 3; ++i)
            p.drawText(QRect(6, 2 + rowH * i, 80, rowH), Qt::AlignLeft | Qt::AlignVCenter,
                       box == picRolls ? rolls[i] : bank[i]);
        // Ends the box's own paint handling here. The figures are separate child labels with paint
        // events of their own, so they still appear.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmBankroll::ShowFigures() {
    if (!g.stats.BankrollWindowOpen) return;
    const BankrollFigures f = ShowBankrollFigures(g.stats.BankrollGraphPlayer);
    auto set = [](QLabel* l, const std::string& text, Color c) {
        l->setText(ToQt(text));
        SetFore(l, c);
    };
    set(lblNumRolls, f.rolls, f.rollsColor);
    set(lblRollsPerHr, f.rollsPerHour, f.rollsColor);
    set(lblSimHrs, f.simHours, f.rollsColor);
    set(lblCurrentBankroll, f.current, f.currentColor);
    set(lblHighBankroll, f.high, f.highColor);
    set(lblLowBankroll, f.low, f.lowColor);
}

void frmBankroll::ShowGraph() {
    for (int i = 0; i <= 6; ++i) lblScale[size_t(i)]->setText(ToQt(ScaleLabel(i)));
    lblRollsLeft->setText(ToQt(FirstRollLabel()));
    lblRollsRight->setText(ToQt(LastRollLabel()));
    ShowFigures();
    DrawBankrollGraph();
}

// Adds strokes to the off-screen image without clearing it, which lets a single new point go on
// top of the drawn graph. The caller has to update the picture to show them.
void frmBankroll::DrawStrokes(const GraphStrokes& strokes) {
    QPainter p(&build_);
    for (const GraphStroke& s : strokes) {
        QPen pen(Q(s.color), 1, s.dotted ? Qt::DotLine : Qt::SolidLine);
        p.setPen(pen);
        if (s.kind == GraphStroke::Dot) p.drawPoint(s.x1, s.y1);
        else p.drawLine(s.x1, s.y1, s.x2, s.y2);
    }
}

// Rebuilds the whole image from the settings and the stored points. A picture without an area is
// left alone, and the image is made anew when the picture's size has changed.
void frmBankroll::DrawBankrollGraph() {
    auto& st = g.stats;
    const QSize size = picBankrollGraph->size();
    if (size.isEmpty()) return;
    if (build_.size() != size) build_ = QImage(size, QImage::Format_RGB32);
    build_.fill(Q(st.GraphBackColor));
    // The scroll bars hold the true line positions; they are copied into the settings before the
    // strokes are built and the labels read, so both use the same points.
    st.RefLine1Point = HScroll1->value();
    st.RefLine2Point = HScroll2->value();
    DrawStrokes(BuildBankrollGraph(size.width(), size.height()));
    // Remembers how many points the image now holds, so that PlotBankrollGraphPoint can tell
    // whether just one is missing.
    drawnPoints_ = st.GraphPoints;
    if (st.DisplayRefLines) ShowRefLineLabels();
    picBankrollGraph->update();
}

void frmBankroll::ShowRefLineLabels() {
    const auto& st = g.stats;
    const RefLineView one = ReadRefLine(1, st.RefLine1Point), two = ReadRefLine(2, st.RefLine2Point);
    lblRefline1H->setText(ToQt(one.valueText));
    lblRefline2H->setText(ToQt(two.valueText));
    picRolls1->text = ToQt(one.rollText);
    picRolls2->text = ToQt(two.rollText);
    picRolls1->update();
    picRolls2->update();
    lblRollsDif->setText(ToQt(RollsDifferenceText()));
    lblBankrollDif->setText(ToQt(BankrollDifferenceText()));
}

void frmBankroll::PlotBankrollGraphPoint() {
    // No image exists before the first full drawing, so there is nothing to add a point to.
    if (build_.isNull()) return;
    switch (NewestPointStep(picBankrollGraph->height())) {
    case NewestPoint::Nothing: return;
    case NewestPoint::Reset:
        ShowFigures();
        ResetBankrollGraph(0);
        return;
    case NewestPoint::Redraw:
        ShowFigures();
        DrawBankrollGraph();
        return;
    case NewestPoint::Draw:
        ShowFigures();
        // Only the roll just made can be added on its own: after several (a
        // Hyper-Drive run updates the screens a few times a second) the whole
        // graph is drawn again.
        if (g.stats.GraphPoints != drawnPoints_ + 1) return DrawBankrollGraph();
        DrawStrokes(NewestPointStrokes());
        // With 120 points drawn and 121 stored, only the new strokes are added and the count moves
        // to 121; with 124 stored, the full drawing above has already taken over.
        drawnPoints_ = g.stats.GraphPoints;
        picBankrollGraph->update();
        return;
    }
}

void frmBankroll::MoveRefLine(int line, int point, Qt::KeyboardModifiers mods) {
    QScrollBar* bar = line == 1 ? HScroll1 : HScroll2;
    // A scroll bar sends no signal when it is given the value it already has. Calling the handler
    // directly lets a click at the same point still change what Ctrl and Shift control.
    if (bar->value() == point) RefLineChanged(line, mods);
    else bar->setValue(point);
}

// Stores whether the line reads the average, which holding Ctrl selects, and redraws the graph.
// Moving without Ctrl puts the line back on the bankroll.
void frmBankroll::RefLineChanged(int line, Qt::KeyboardModifiers mods) {
    if (!loaded_ || syncingRefLines_) return;
    auto& st = g.stats;
    Flag& mine = line == 1 ? st.RefLine1OnAverage : st.RefLine2OnAverage;
    Flag& other = line == 1 ? st.RefLine2OnAverage : st.RefLine1OnAverage;
    mine = ToFlag(mods & Qt::ControlModifier);
    if (mods & Qt::ShiftModifier) {
        syncingRefLines_ = true;
        // Shift brings the other line to the same point and gives it the opposite choice, so the
        // bankroll and its average can be read at one roll. The guard stops the other bar's signal
        // from coming back here, where it would overwrite that choice and start a second redraw.
        other = ToFlag(!mine);
        (line == 1 ? HScroll2 : HScroll1)->setValue((line == 1 ? HScroll1 : HScroll2)->value());
        syncingRefLines_ = false;
    }
    DrawBankrollGraph();
}

void frmBankroll::MoveGraph(int bands) {
    auto& st = g.stats;
    // A band is 50 of the graph's 300 units, a sixth of its height. With a scale of 10, the up
    // button raises the top by 500 and the down button lowers it by 500.
    st.GraphTop += st.GraphScale * (50 * bands);
    ResetBankrollGraph(0);
}

void frmBankroll::SetMovingAverage() {
    // A false answer leaves the label and graph as they are. If the average is hidden, they also
    // stay unchanged, and the series is set when the average is switched on.
    if (!AskMovingAverageRolls()) return;
    if (!g.stats.DisplayAverage) return;
    lblMovingAverage->setText(ToQt(SetAverageSeries()));
    ResetBankrollGraph(0);
}

void frmBankroll::PlayerChosen(int index) {
    auto& st = g.stats;
    if (!loaded_ || cmbPlayer->count() == 0 || index < 0) return;
    const int seat = cmbPlayer->itemData(index).toInt();
    // The list reports a choice even if the same player is picked again, so the game is marked as
    // changed just when the seat differs.
    if (seat != st.BankrollGraphPlayer) g.files.GameModified = kOn;
    st.BankrollGraphPlayer = seat;
    lblMovingAverage->setText(ToQt(SetAverageSeries()));
    // In the snap-back mode a scale widened for the former player is not carried over; the new
    // graph starts from the base scale.
    if (st.GraphAdjustType == 3) st.GraphScale = st.GraphBaseScale;
    ResetBankrollGraph(-1);
}

// Coming to the front puts the pointer on the auto-roll button.
void frmBankroll::Form_Activate() {
    // The pointer is left alone while a mouse button is down, so a press or drag in progress is
    // not pulled away.
    if (g.core.SnapMouse && QApplication::mouseButtons() == Qt::NoButton)
        QCursor::setPos(cmdHyperDriveActive->mapToGlobal(cmdHyperDriveActive->rect().center()));
}
