/*
 * Shows and edits the automatic-play settings of the seats selected in the player list. The
 * constructor builds and connects the controls, then Form_Load fills the lists, restores the
 * selection and colours the window. A user's action runs a handler that stores the new value for
 * the selected seats and calls Fill, which reads the settings back into the controls and marks
 * those on which the seats differ. The selection itself is kept as a bit mask in
 * g.autoplay.AutoPlayPlayerMask. Setting a control during Fill can run its handler and a nested
 * Fill; that ends because the inner pass finds the control already showing the stored value.
 */
#include "autoplay/ui/frmAutoPlay.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <stdexcept>

#include "autoplay/AutoRoll.h"
#include "state/Globals.h"
#include "core/Numeric.h"
#include "core/Ports.h"
#include "core/TextHelpers.h"
#include "game/HandlingChoices.h"
#include "game/SettleDialog.h"
#include "game/WorkingStates.h"
#include "platform/AmountBoxes.h"
#include "platform/ToolWindows.h"
#include "platform/QtSurface.h"
#include "platform/Text.h"
#include "platform/WindowHelpers.h"
#include "stats/ui/StatsWidgets.h"

namespace {

// The window ShowAutoPlayData refreshes; null while there is none.
frmAutoPlay* loaded = nullptr;

constexpr Color kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0), kLightGrey = RGB(192, 192, 192),
                kYellow = RGB(255, 255, 0), kHeadingBlue = RGB(0, 0, 255);
constexpr int kHelpTopic = 215;
constexpr const char* kWhere = "AutoPlayFormLoad";
constexpr const char* kFillWhere = "ShowAutoPlayData";

void SetRole(QWidget* w, QPalette::ColorRole role, Color c) {
    QPalette p = w->palette();
    p.setColor(role, ToQColor(c));
    w->setPalette(p);
}
// Sets both roles because plain widgets paint their background from Window and buttons from
// Button. Without autoFillBackground a child widget would let its parent's colour show through.
void SetBack(QWidget* w, Color c) {
    SetRole(w, QPalette::Window, c);
    SetRole(w, QPalette::Button, c);
    w->setAutoFillBackground(true);
}
// Labels take their text colour from WindowText, push buttons from ButtonText and entry fields
// from Text, so setting all three serves any control.
void SetFore(QWidget* w, Color c) {
    SetRole(w, QPalette::WindowText, c);
    SetRole(w, QPalette::ButtonText, c);
    SetRole(w, QPalette::Text, c);
    KeepTickVisible(w);
}
// Reads a palette colour back in the form the constants above use, so that SetTxtModifyColor can
// compare it with kWhite.
Color RoleColor(const QWidget* w, QPalette::ColorRole role) {
    const QColor c = w->palette().color(role);
    return RGB(c.red(), c.green(), c.blue());
}
// Takes positions in the layout's own units and converts them with Px; the numbers in the
// constructor are not pixels.
void Place(QWidget* w, double left, double top, double width, double height) {
    w->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

// The heading over the player list: blue with white text, drawn from the
// lines the selection handler writes.
class HeadingPicture : public QWidget {
public:
    explicit HeadingPicture(QWidget* parent) : QWidget(parent) {}
    std::array<QString, 2> lines;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), ToQColor(kHeadingBlue));
        p.setPen(Qt::white);
        p.setFont(font());
        const QFontMetrics m(font());
        const bool two = !lines[1].isEmpty();
        // Vertical centres of the lines in pixels: a single line sits at 20, two lines at 13 and
        // 28. The second entry is used only when lines[1] has text.
        const int middles[2] = {two ? 13 : 20, 28};
        for (int i = 0; i < (two ? 2 : 1); ++i) {
            const int left = width() / 2 - m.horizontalAdvance(lines[size_t(i)]) / 2;
            const int top = middles[i] - m.height() / 2;
            // drawText expects the baseline, so the ascent is added to the top computed from the
            // line's centre.
            p.drawText(left, top + m.ascent(), lines[size_t(i)]);
        }
    }
};

// Looks at every key meant for a widget of the window before the widget
// does: F3 closes the window.
class KeyPreview : public QObject {
public:
    // The window is also the parent, so the filter is destroyed with it and window_ cannot outlive
    // its target.
    explicit KeyPreview(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_F3) return false;
        // Installed on the application, the filter also sees keys for other windows and for
        // objects that are not widgets; those must pass untouched.
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || w->window() != window_) return false;
        // Closes from the event loop, once this key event has been dealt with, instead of in the
        // middle of its delivery.
        QTimer::singleShot(0, window_, &QWidget::close);
        return true;
    }

private:
    QWidget* window_;
};

void SetComboBack(QComboBox* c, Color back) {
    SetBack(c, back);
    SetRole(c, QPalette::Base, back);
}

// A bias list: opening it runs the window's drop-down handler first; it
// turns white again when it loses the focus.
class BiasCombo : public QComboBox {
public:
    BiasCombo(QWidget* parent, std::function<void()> dropDown) : QComboBox(parent), dropDown_(std::move(dropDown)) {}
    void showPopup() override {
        // Runs before the list appears, so a question the handler asks is answered first and the
        // yellow background is already set when the list opens.
        dropDown_();
        QComboBox::showPopup();
    }

protected:
    void focusOutEvent(QFocusEvent* e) override {
        // Opening the list itself takes the focus from the box, with PopupFocusReason. Without
        // this test the yellow set by the drop-down handler would vanish at once.
        if (e->reason() != Qt::PopupFocusReason) SetComboBack(this, kWhite);
        QComboBox::focusOutEvent(e);
    }

private:
    std::function<void()> dropDown_;
};

}  // namespace

frmAutoPlay* frmAutoPlay::Loaded() { return loaded; }

// Builds the controls from the panels inward, connects them, and loads last. The base class gets
// the addresses of the stored position and open flag, so those globals are shared with it.
frmAutoPlay::frmAutoPlay(QWidget* owner)
    : ToolWindow({{&g.autoplay.AutoPlayWindowLeft, &g.autoplay.AutoPlayWindowTop}, &g.autoplay.AutoPlayWindowOpen},
                 owner, owner ? Qt::Window : Qt::WindowFlags()) {
    setObjectName("frmAutoPlay");
    setWindowTitle("Auto-Play");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags((windowFlags() | Qt::WindowMinimizeButtonHint) & ~Qt::WindowMaximizeButtonHint);
    QFont f = ArialFont(9);
    setFont(f);
    auto* surface = new FormSurface(this);
    surface->onPaint = [surface](QPainter& p) { DrawFormBorder(p, surface->width(), surface->height()); };
    setCentralWidget(surface);
    // The surface has a fixed size, and the layout constraint set near the end makes the window
    // follow it.
    surface->setFixedSize(Px(9480), Px(6495));

    picPlayer = new HeadingPicture(surface);
    picPlayer->setObjectName("picPlayer");
    Place(picPlayer, 240, 360, 1935, 660);
    picPlayer->installEventFilter(this);
    lstPlayer = new QListWidget(surface);
    lstPlayer->setObjectName("lstPlayer");
    lstPlayer->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Place(lstPlayer, 240, 1275, 1935, 1776);
    // Mouse releases arrive at the list's viewport but key releases at the list itself, so
    // eventFilter has to watch both to notice a changed selection.
    lstPlayer->viewport()->installEventFilter(this);
    lstPlayer->installEventFilter(this);

    const char* checkCaptions[4] = {"Auto-&Take Full Odds", "Auto-&Lay Full Odds", "Auto-&Down Place Bets",
                                    "Auto-&Pass the Dice"};
    const char* checkNames[4] = {"chkAutoTakeFullOdds", "chkAutoLayFullOdds", "chkAutoDownPlaceBets",
                                 "chkAutoPassDice"};
    const double checkTops[4] = {3750, 4230, 4590, 5070};
    // The index doubles as AutoFlagKind in chk_Click and FillCheckBox, so the order of captions,
    // names and positions must stay that of the enumeration.
    for (int i = 0; i < 4; ++i) {
        chk[size_t(i)] = new QCheckBox(checkCaptions[i], surface);
        chk[size_t(i)]->setObjectName(checkNames[i]);
        Place(chk[size_t(i)], 240, checkTops[i], 2265, 285);
        // Lets eventFilter ask about stopping play on the press, before the mark changes.
        chk[size_t(i)]->installEventFilter(this);
        connect(chk[size_t(i)], &QCheckBox::toggled, this, [this, i] { chk_Click(AutoFlagKind(i)); });
    }
    chkAutoTakeFullOdds = chk[0];
    chkAutoLayFullOdds = chk[1];
    chkAutoDownPlaceBets = chk[2];
    chkAutoPassDice = chk[3];

    // Makes a panel and its caption, which sits in the 240 units above the panel. The label comes
    // back through the reference parameter, the panel as the result.
    auto panel = [&](const char* name, const char* label, double left, double top, double width, QLabel*& l) {
        l = new QLabel(label, surface);
        Place(l, left, top - 240, width, 240);
        auto* p = new QWidget(surface);
        p->setObjectName(name);
        Place(p, left, top, width, 2775);
        return p;
    };
    picHandleWinningBets = panel("picHandleWinningBets", "Auto-Handle Winning &Bets", 2520, 360, 3375, Label6);
    picHandleLosingBets = panel("picHandleLosingBets", "Auto-Handle Los&ing Bets", 2520, 3600, 3375, Label7);
    picWorkonComeout = panel("picWorkonComeout", "&Working on the Come-out Roll", 6240, 360, 3135, Label2);
    picAutoAdjust = panel("picAutoAdjust", "Auto-&Adjust Bet Amounts", 6240, 3600, 3135, Label8);
    Label2->setObjectName("Label2");
    Label6->setObjectName("Label6");
    Label7->setObjectName("Label7");
    Label8->setObjectName("Label8");
    Label2->installEventFilter(this);

    // The two handling panels: eight options each, the "Same Bet" line with
    // its operator, amount and units, the "Bet" line with its amount.
    for (HandlingGroup group : {HandlingGroup::Winning, HandlingGroup::Losing}) {
        const bool won = group == HandlingGroup::Winning;
        QWidget* p = won ? picHandleWinningBets : picHandleLosingBets;
        auto& opts = won ? optHandleWinningBets : optHandleLosingBets;
        for (int i = 0; i < 8; ++i) {
            opts[size_t(i)] = new QRadioButton(HandlingOptionCaption(group, i), p);
            opts[size_t(i)]->setObjectName(QString(won ? "optHandleWinningBets%1" : "optHandleLosingBets%1").arg(i));
            // The last two options are narrow to leave room for their controls: 240 + 1185 = 1425,
            // where the operator button begins. Option 6 has its top at 120 + 1800 = 1920, beside
            // the controls at 1890; option 7 at 2220, level with the second amount box.
            Place(opts[size_t(i)], 240, 120 + 300 * i, i >= 6 ? 1185 : 3075, 270);
        }
        // Rows 9 and 10 have an operator, an amount and units; rows 11 and 12 have an amount only.
        // The same numbers index the control arrays and, through ModifierIndex, the stored
        // settings, so they must not be renumbered here alone.
        const int sameRow = won ? 9 : 10, betRow = won ? 11 : 12;
        cmdMathOperator[size_t(sameRow)] = new QPushButton("+", p);
        Place(cmdMathOperator[size_t(sameRow)], 1425, 1890, 315, 315);
        cmdUnits[size_t(sameRow)] = new QPushButton("$", p);
        Place(cmdUnits[size_t(sameRow)], 2955, 1890, 315, 315);
        for (QPushButton* b : {cmdMathOperator[size_t(sameRow)], cmdUnits[size_t(sameRow)]}) {
            // The Tag property holds the current operator or units code as text. The click
            // handlers step on from it and the caption is derived from it.
            b->setProperty("Tag", "0");
            // Focus comes by the Tab key only, so clicking one of these buttons does not take the
            // focus out of an amount box.
            b->setFocusPolicy(Qt::TabFocus);
        }
        cmdMathOperator[size_t(sameRow)]->setObjectName(QString("cmdMathOperator%1").arg(sameRow));
        cmdUnits[size_t(sameRow)]->setObjectName(QString("cmdUnits%1").arg(sameRow));
        connect(cmdMathOperator[size_t(sameRow)], &QPushButton::clicked, this,
                [this, sameRow] { cmdMathOperator_Click(sameRow); });
        connect(cmdUnits[size_t(sameRow)], &QPushButton::clicked, this, [this, sameRow] { cmdUnits_Click(sameRow); });
        for (int row : {sameRow, betRow}) {
            auto* t = new QLineEdit("0", p);
            t->setObjectName(QString("txtModifyAmount%1").arg(row));
            Place(t, 1740, row == sameRow ? 1890 : 2220, 1215, 360);
            t->installEventFilter(this);
            // Connected after the box was given its first "0", so building the window stores
            // nothing. The handler looks the box up in txtModifyAmount, which is filled at the end
            // of this loop body.
            connect(t, &QLineEdit::textChanged, this, [this, row] { txtModifyAmount_Change(row); });
            RefuseAmountOnLeaving(t);  // the amount it had comes back, for the seats chosen
            txtModifyAmount[size_t(row)] = t;
        }
    }

    for (int i = 0; i < 3; ++i) {
        optAutoAdjustBetAmounts[size_t(i)] = new QRadioButton(kAdjustOptionCaptions[size_t(i)], picAutoAdjust);
        optAutoAdjustBetAmounts[size_t(i)]->setObjectName(QString("optAutoAdjustBetAmounts%1").arg(i));
        Place(optAutoAdjustBetAmounts[size_t(i)], 240, i == 0 ? 120 : i == 1 ? 375 : 630, 2835, 270);
    }
    // An exclusive radio group refuses to clear its last mark, but FillOptions must be able to
    // show no mark when the seats differ, and SetEnabledState when nobody is selected.
    for (HandlingGroup group : {HandlingGroup::Winning, HandlingGroup::Losing, HandlingGroup::Adjust})
        for (int i = 0; i < HandlingOptionCount(group); ++i) {
            // Only a mouse press chooses a mode: the window keeps the options'
            // check marks itself.
            Option(group, i)->setAutoExclusive(false);
            Option(group, i)->installEventFilter(this);
        }
    // Names and positions follow the order of BiasKind, because the index is cast to it when
    // entries are loaded, stored and filled.
    const char* comboNames[4] = {"cmbLayBias", "cmbPlaceBias", "cmbDoBias", "cmbDontBias"};
    const double comboTops[4] = {1080, 1455, 1830, 2205};
    for (int i = 0; i < 4; ++i) {
        auto* c = new BiasCombo(picAutoAdjust, [this, i] { cmbBias_DropDown(BiasKind(i)); });
        c->setObjectName(comboNames[i]);
        Place(c, 240, comboTops[i], 2655, 330);
        // The activated signal comes from a choice by the user, not from setCurrentIndex in code,
        // which is why FillBias calls the click handler itself.
        connect(c, &QComboBox::activated, this, [this, i] { cmbBias_Click(BiasKind(i)); });
        cmbBias[size_t(i)] = c;
    }
    cmbLayBias = cmbBias[0];
    cmbPlaceBias = cmbBias[1];
    cmbDoBias = cmbBias[2];
    cmbDontBias = cmbBias[3];

    lstWorkOnComeOut = new QListWidget(picWorkonComeout);
    lstWorkOnComeOut->setObjectName("lstWorkOnComeOut");
    lstWorkOnComeOut->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Place(lstWorkOnComeOut, 240, 180, 2655, 1920);
    connect(lstWorkOnComeOut, &QListWidget::itemDoubleClicked, this, [this] { lstWorkOnComeOut_DblClick(); });
    auto button = [&](const char* caption, const char* name, double left, double top) {
        auto* b = new QPushButton(caption, picWorkonComeout);
        b->setObjectName(name);
        Place(b, left, top, 1275, 240);
        return b;
    };
    cmdYes = button("&Yes", "cmdYes", 240, 2100);
    cmdNo = button("&No", "cmdNo", 1620, 2100);
    cmdSelectAll = button("S&elect All", "cmdSelectAll", 240, 2340);
    cmdDefault = button("De&fault", "cmdDefault", 1620, 2340);
    // Only Yes and Default have their question asked on the press, in eventFilter. The No button
    // and a double-click in the list ask in their own handlers.
    cmdYes->installEventFilter(this);
    cmdDefault->installEventFilter(this);
    connect(cmdYes, &QPushButton::clicked, this, [this] { cmdYes_Click(); });
    connect(cmdNo, &QPushButton::clicked, this, [this] { cmdNo_Click(); });
    connect(cmdDefault, &QPushButton::clicked, this, [this] { cmdDefault_Click(); });
    connect(cmdSelectAll, &QPushButton::clicked, this, [this] { cmdSelectAll_Click(); });
    // A caption's underlined letter moves the focus to its buddy, so Alt+W leads to the come-out
    // list.
    Label2->setBuddy(lstWorkOnComeOut);
    Label6->setBuddy(optHandleWinningBets[0]);
    Label7->setBuddy(optHandleLosingBets[0]);
    Label8->setBuddy(optAutoAdjustBetAmounts[0]);

    mnuHelp = menuBar()->addAction("&Help", this, [] { Help().ShowTopic(kHelpTopic); });
    // The window sees its keys before its controls (F3 closes it).
    qApp->installEventFilter(new KeyPreview(this));

    layout()->setSizeConstraint(QLayout::SetFixedSize);   // a fixed single border

    loaded = this;
    RegisterScreen(ScreenId::AutoPlay, this);
    // Loading has to come last, as it works on the controls made above and needs them all to
    // exist.
    Form_Load();
}

// Clearing the pointer makes ShowAutoPlayData do nothing once the window is gone.
frmAutoPlay::~frmAutoPlay() {
    if (loaded == this) loaded = nullptr;
    RegisterScreen(ScreenId::AutoPlay, nullptr);
}

bool frmAutoPlay::IsOpen() const { return g.autoplay.AutoPlayWindowOpen == kOn; }
void frmAutoPlay::Update() { Fill(); }

// Index is not checked here. Callers keep it below HandlingOptionCount(group), as the arrays
// differ in length: eight options each for Winning and Losing, three for Adjust.
QRadioButton* frmAutoPlay::Option(HandlingGroup group, int index) const {
    switch (group) {
    case HandlingGroup::Winning: return optHandleWinningBets[size_t(index)];
    case HandlingGroup::Losing: return optHandleLosingBets[size_t(index)];
    case HandlingGroup::Adjust: break;
    }
    return optAutoAdjustBetAmounts[size_t(index)];
}

std::vector<int> frmAutoPlay::SelectedSeats() const { return SelectedItemData(lstPlayer); }
std::vector<int> frmAutoPlay::SelectedBets() const { return SelectedItemData(lstWorkOnComeOut); }

// Loading, also the reload of the open window. A failing step is recorded
// and loading goes on with the next.
void frmAutoPlay::Form_Load() {
    auto& a = g.autoplay;
    auto step = [](auto&& f) { TrapStep(kWhere, 0, f); };
    step([&] {
        FitFormToWorkArea(this, 0, nullptr, a.AutoPlayWindowLeft, a.AutoPlayWindowTop);
    });
    // Fitting the sizes and filling the bias lists is skipped while the open flag is on, so a
    // reload keeps the entries and the current choices of the bias lists.
    if (a.AutoPlayWindowOpen != kOn) {
        // Ends the list 10 pixels above the Yes button, whatever Px made of the layout units.
        step([&] { lstWorkOnComeOut->setFixedHeight(cmdYes->y() - lstWorkOnComeOut->y() - 10); });
        step([&] {
            for (int row = 9; row <= 12; ++row) txtModifyAmount[size_t(row)]->setFixedHeight(21);
        });
        step([&] {
            for (int i = 0; i < 4; ++i) {
                QComboBox* c = cmbBias[size_t(i)];
                const QSignalBlocker quiet(c);   // an empty list has nothing to store
                c->clear();
                for (const std::string& entry : BiasEntries(BiasKind(i))) c->addItem(ToQt(entry));
                // With no entry current, the first FillBias for agreeing seats sees a change, so
                // it sets the entry and runs the click handler.
                c->setCurrentIndex(-1);
            }
        });
    }
    step([&] {
        lstWorkOnComeOut->clear();
        for (int bet : ComeOutListBets()) {
            // Starts with the texts of seat 0; FillComeOut rewrites them for the selected seats
            // later in the load.
            auto* item = new QListWidgetItem(ToQt(ComeOutEntryText(bet, 0)), lstWorkOnComeOut);
            item->setData(Qt::UserRole, bet);
        }
    });
    step([&] {
        lstPlayer->clear();
        for (int seat = 1; seat <= 8; ++seat) {
            const std::string& name = g.players.PlayerNames[size_t(seat)];
            // Empty seats get no row, so a row number is not a seat number: with only seats 1 and
            // 3 taken, row 1 is seat 3. The seat therefore travels as the item's UserRole data.
            if (name.empty()) continue;
            auto* item = new QListWidgetItem(ToQt(name), lstPlayer);
            item->setData(Qt::UserRole, seat);
        }
    });
    step([&] {
        // One text line for each player plus 4 pixels: three players at 15 pixels a line give 49.
        const int line = QFontMetrics(lstPlayer->font()).height();
        lstPlayer->setFixedHeight(line * lstPlayer->count() + 4);
    });
    step([&] {
        // Bit n of the mask stands for seat n. A mask of 10 (binary 1010) selects seats 1 and 3; a
        // bit whose seat has no row finds nothing to select.
        for (int i = 0; i < lstPlayer->count(); ++i)
            lstPlayer->item(i)->setSelected((a.AutoPlayPlayerMask >> lstPlayer->item(i)->data(Qt::UserRole).toInt()) & 1);
    });
    // Must follow the step that restores the selection. It rebuilds the mask from the selected
    // rows, so run earlier it would overwrite the stored mask with 0.
    step([&] { lstPlayer_MouseUp(); });
    // Comes before Fill because it gives the check boxes the plain text colour; Fill then puts the
    // accent colour on those where the seats differ.
    step([&] { Colour(); });
    step([&] { Fill(); });
    // Done last, since the flag tested above decides whether the first-time steps run.
    MarkWindowOpen(a.AutoPlayWindowOpen);
}

// Gives the form one background colour and the panels and their options another. Text colours set
// here cover only the check boxes and captions; those of the options and fields depend on the
// seats and are left to Fill.
void frmAutoPlay::Colour() {
    const auto& t = g.table;
    SetBack(centralWidget(), t.TableColors[43]);
    for (QCheckBox* c : chk) SetBack(c, t.TableColors[43]);
    for (QLabel* l : {Label2, Label6, Label7, Label8}) SetBack(l, t.TableColors[43]);
    for (QWidget* p : {picHandleWinningBets, picHandleLosingBets, picWorkonComeout, picAutoAdjust})
        SetBack(p, t.TableColors[44]);
    for (HandlingGroup group : {HandlingGroup::Winning, HandlingGroup::Losing, HandlingGroup::Adjust})
        for (int i = 0; i < HandlingOptionCount(group); ++i) SetBack(Option(group, i), t.TableColors[44]);
    for (QCheckBox* c : chk) SetFore(c, t.FormsBg1TextColor);
    for (QLabel* l : {Label2, Label6, Label7, Label8}) SetFore(l, t.FormsBg1TextColor);
}

void frmAutoPlay::DrawHeading(const std::string& line1, const std::string& line2) {
    heading_ = {line1, line2};
    auto* h = static_cast<HeadingPicture*>(picPlayer);
    // The cast holds because the constructor makes picPlayer a HeadingPicture. The new lines
    // appear at the next repaint, which update() schedules.
    h->lines = {ToQt(line1), ToQt(line2)};
    h->update();
}

// Takes over the player list's selection: stores it as the seat mask, names it in the heading and
// refills the window. Form_Load calls it too, so it must work without a mouse event.
void frmAutoPlay::lstPlayer_MouseUp() {
    auto& a = g.autoplay;
    int selected = 0, last = 0;
    int32_t mask = 0;
    for (int i = 0; i < lstPlayer->count(); ++i) {
        if (!lstPlayer->item(i)->isSelected()) continue;
        ++selected;
        last = i;
        // Selected seats 1 and 3 give 2 + 8 = 10.
        mask |= 1 << lstPlayer->item(i)->data(Qt::UserRole).toInt();
    }
    // Selecting the same seats again, or reloading with an unchanged selection, does not mark the
    // game as modified.
    if (mask != a.AutoPlayPlayerMask) g.files.GameModified = kOn;
    a.AutoPlayPlayerMask = mask;

    const int present = g.players.PlayerCount;
    // With one player at the table the heading names that player's entry.
    const int shown = present == 1 && lstPlayer->count() > 0 ? 0 : last;
    // With nothing selected, last is still 0 and the first row's name is passed; an empty list
    // gives an empty name.
    const std::string name = lstPlayer->count() > shown ? FromQt(lstPlayer->item(shown)->text()) : "";
    const AutoPlayHeading h = HeadingFor(present, selected, name);
    DrawHeading(h.line1, h.line2);
    // A sole player cannot be picked by hand, because the list is hidden below two players. The
    // selection and the mask are therefore set here, before Fill reads them.
    if (h.selectSolePlayer && lstPlayer->count() > 0) {
        lstPlayer->item(0)->setSelected(true);
        a.AutoPlayPlayerMask = 1 << lstPlayer->item(0)->data(Qt::UserRole).toInt();
    }
    lstPlayer->setVisible(present >= 2);
    Fill();
}

void frmAutoPlay::picPlayer_DblClick() {
    // Selecting from code sends no mouse or key release to the list, so the handler has to be
    // called directly.
    lstPlayer->selectAll();
    lstPlayer_MouseUp();
}

void frmAutoPlay::opt_MouseDown(HandlingGroup group, int index) {
    // A refused choice leaves the settings alone, and the marks still show the old mode because
    // eventFilter swallowed the press.
    if (!ChooseHandlingMode(group, index, SelectedSeats())) return;
    Fill();
    if (group == HandlingGroup::Adjust) Screens().RefreshLayout();
}

void frmAutoPlay::cmbBias_DropDown(BiasKind kind) {
    // AskToStopPlay returns true when it asked a question. The box turns yellow only when there
    // was nothing to ask.
    if (!AskToStopPlay()) SetComboBack(cmbBias[size_t(kind)], kYellow);
}

// Runs after a choice by the user and also from FillBias. In the second case it stores the value
// just read, and the nested Fill finds the entry unchanged.
void frmAutoPlay::cmbBias_Click(BiasKind kind) {
    StoreBias(kind, cmbBias[size_t(kind)]->currentIndex(), SelectedSeats());
    Fill();
}

void frmAutoPlay::cmdMathOperator_Click(int index) {
    QPushButton* b = cmdMathOperator[size_t(index)];
    const int32_t tag = NextMathOperator(b->property("Tag").toString().toInt());
    b->setProperty("Tag", QString::number(tag));
    // The caption must be renewed before SetTxtModifyColor below, which reads the operator from
    // the button's caption and not from its tag.
    ShowMathOperatorCaption(index);
    StoreModifierOperator(index, tag, SelectedSeats());
    SetTxtModifyColor(index);
    Fill();
}

void frmAutoPlay::cmdUnits_Click(int index) {
    QPushButton* b = cmdUnits[size_t(index)];
    const int32_t tag = NextUnitsTag(b->property("Tag").toString().toInt());
    b->setProperty("Tag", QString::number(tag));
    ShowUnitsCaption(index);
    // Stores the new code for all selected seats, so seats that differed agree after one click.
    StoreModifierUnits(index, tag, SelectedSeats());
    Fill();
}

void frmAutoPlay::txtModifyAmount_Change(int index) {
    // A text that is no amount stores nothing (it is refused on leaving the box).
    if (TypedAmount(txtModifyAmount[size_t(index)]))
        StoreModifierAmount(index, ModifierAmountOf(FromQt(txtModifyAmount[size_t(index)]->text())), SelectedSeats());
    // Runs for a text that stores nothing as well, so the colour follows what is being typed.
    SetTxtModifyColor(index);
    Fill();
}

void frmAutoPlay::ShowMathOperatorCaption(int index) {
    QPushButton* b = cmdMathOperator[size_t(index)];
    // A code for which OperatorCaption has no text leaves the button's caption as it was.
    if (const char* caption = OperatorCaption(b->property("Tag").toString().toInt())) b->setText(caption);
}

void frmAutoPlay::ShowUnitsCaption(int index) {
    QPushButton* b = cmdUnits[size_t(index)];
    // Any code other than 0 shows as a percentage.
    b->setText(b->property("Tag").toString().toInt() != 0 ? "%" : "$");
}

void frmAutoPlay::SetTxtModifyColor(int index) {
    QLineEdit* t = txtModifyAmount[size_t(index)];
    // A background that is not white means FillAmount found the seats differing, so the background
    // must be set before this method is called.
    const bool marked = RoleColor(t, QPalette::Base) != kWhite;
    // Rows 11 and 12 have no operator button, so the lookup must stop at row 10.
    const std::string op = index <= 10 ? FromQt(cmdMathOperator[size_t(index)]->text()) : "";
    SetRole(t, QPalette::Text, ModifierAmountColor(marked, FromQt(t->text()), index, op));
}

// Runs on a change of the mark, whether by the user or by FillCheckBox when other seats are
// selected.
void frmAutoPlay::chk_Click(AutoFlagKind kind) {
    StoreAutoFlag(kind, chk[size_t(kind)]->isChecked(), SelectedSeats());
    Fill();
    Screens().RefreshLayout();
    g.files.GameModified = kOn;
}

// The ending matters beyond display: lstWorkOnComeOut_DblClick reads "Yes" at the end of the text
// to learn the current choice.
void frmAutoPlay::SetEntryText(int row, int bet, bool yes) {
    lstWorkOnComeOut->item(row)->setText(ToQt(g.bets.BetName[size_t(bet)] + (yes ? " - Yes" : " - No")));
}

// What every change of the come-out choices ends with: the table's bets
// take the new choices at once.
void frmAutoPlay::ComeOutChanged() {
    // Applied before the refill and the layout refresh, so both already work with the new choices.
    ApplyWorkingDefaults();
    Fill();
    Screens().RefreshLayout();
    g.files.GameModified = kOn;
}

// Asks nothing itself, because eventFilter has put the question on the mouse press. The entries
// are rewritten first, then 1 is stored for Yes, where the No button stores 0 and Default -1.
void frmAutoPlay::cmdYes_Click() {
    for (int i = 0; i < lstWorkOnComeOut->count(); ++i)
        if (lstWorkOnComeOut->item(i)->isSelected()) SetEntryText(i, lstWorkOnComeOut->item(i)->data(Qt::UserRole).toInt(), true);
    StoreComeOut(SelectedBets(), 1, SelectedSeats());
    ComeOutChanged();
}

void frmAutoPlay::cmdNo_Click() {
    // Once a question was asked the click is dropped, whatever the answer; the user presses No
    // again to make the change.
    if (AskToStopPlay()) return;
    for (int i = 0; i < lstWorkOnComeOut->count(); ++i)
        if (lstWorkOnComeOut->item(i)->isSelected()) SetEntryText(i, lstWorkOnComeOut->item(i)->data(Qt::UserRole).toInt(), false);
    StoreComeOut(SelectedBets(), 0, SelectedSeats());
    ComeOutChanged();
}

void frmAutoPlay::cmdDefault_Click() {
    for (int i = 0; i < lstWorkOnComeOut->count(); ++i) {
        if (!lstWorkOnComeOut->item(i)->isSelected()) continue;
        const int bet = lstWorkOnComeOut->item(i)->data(Qt::UserRole).toInt();
        // Shows the setting of seat 0, while the value stored below is -1 and not a copy of that
        // Yes or No.
        SetEntryText(i, bet, g.bets.WorkOnComeOut[size_t(BS(bet, 0))] == 1);
    }
    StoreComeOut(SelectedBets(), -1, SelectedSeats());
    ComeOutChanged();
}

void frmAutoPlay::lstWorkOnComeOut_DblClick() {
    if (AskToStopPlay()) return;
    // The seats are read once, as they stay the same for every entry changed in the loop.
    const std::vector<int> seats = SelectedSeats();
    for (int i = 0; i < lstWorkOnComeOut->count(); ++i) {
        QListWidgetItem* item = lstWorkOnComeOut->item(i);
        if (!item->isSelected()) continue;
        const int bet = item->data(Qt::UserRole).toInt();
        // Each selected entry is turned over by itself: of two entries reading Yes and No, the
        // first becomes No and the second Yes.
        const bool yes = !item->text().endsWith("Yes");
        SetEntryText(i, bet, yes);
        StoreComeOut({bet}, yes ? 1 : 0, seats);
    }
    ComeOutChanged();
}

void frmAutoPlay::cmdSelectAll_Click() {
    lstWorkOnComeOut->selectAll();
    lstWorkOnComeOut->setFocus();
}

// ---- The fill ----

void frmAutoPlay::SetEnabledState(bool on) {
    for (QCheckBox* c : chk) c->setEnabled(on);
    for (HandlingGroup group : {HandlingGroup::Winning, HandlingGroup::Losing, HandlingGroup::Adjust})
        for (int i = 0; i < HandlingOptionCount(group); ++i) {
            // Clears the marks so that disabled options do not go on showing the mode of seats no
            // longer selected.
            if (!on) Option(group, i)->setChecked(false);
            Option(group, i)->setEnabled(on);
        }
    for (int row = 9; row <= 12; ++row) txtModifyAmount[size_t(row)]->setEnabled(on);
    for (QComboBox* c : {cmbLayBias, cmbDoBias, cmbDontBias, cmbPlaceBias}) c->setEnabled(on);
    lstWorkOnComeOut->setEnabled(on);
    for (QPushButton* b : {cmdDefault, cmdNo, cmdYes, cmdSelectAll}) b->setEnabled(on);
}

// Seats that agree give the box their common mark in the plain colour. If they differ, the mark
// stays as it was and only the accent colour tells, since changing it would run the handler and
// store one value for all of them.
void frmAutoPlay::FillCheckBox(AutoFlagKind kind, const std::vector<int>& seats) {
    QCheckBox* c = chk[size_t(kind)];
    if (SeatsAgree(seats, [kind](int seat) { return AutoFlag(kind, seat); })) {
        SetFore(c, g.table.FormsBg1TextColor);
        // A change of the mark runs the box's click handler, as the user's would.
        c->setChecked(AutoFlag(kind, seats[0]) != 0);
    } else {
        SetFore(c, g.table.FormsBg1AccentColor);
    }
}

void frmAutoPlay::FillOptions(HandlingGroup group, const std::vector<int>& seats) {
    const int n = HandlingOptionCount(group);
    // Bit i stands for option i: marks of 5 (binary 101) put the accent colour on options 0 and 2.
    const uint32_t marks = DifferingOptions(group, seats);
    for (int i = 0; i < n; ++i)
        SetFore(Option(group, i), (marks >> i) & 1 ? g.table.FormsBg2AccentColor : g.table.FormsBg2TextColor);
    const int ref = HandlingMode(group, seats[0]);
    const bool agree = SeatsAgree(seats, [group](int seat) { return HandlingMode(group, seat); });
    // A stored mode with no option ends this step before any mark changes. TrapStep in Fill takes
    // the exception, so the other controls are still filled.
    if (agree && (ref < 0 || ref >= n)) throw std::out_of_range("Invalid property value");
    // When the seats differ no option is marked, as none would be true for all of them.
    for (int i = 0; i < n; ++i) Option(group, i)->setChecked(agree && i == ref);
}

// An operator or units button: the seats' shared code in its tag and
// caption on light grey, or red with tag and caption as they were.
void frmAutoPlay::FillButton(QPushButton* b, bool agree, const QString& tag, void (frmAutoPlay::*caption)(int), int row) {
    // The old tag remains the starting point of the next click, which steps on from it and stores
    // one code for all selected seats.
    if (!agree) return SetBack(b, g.table.NegativeAmountColor);
    SetBack(b, kLightGrey);
    b->setProperty("Tag", tag);
    (this->*caption)(row);
}

// Reads seats[0] even when the seats differ, so the list must not be empty; Fill sees to that
// before calling the Fill helpers.
void frmAutoPlay::FillOperator(int row, const std::vector<int>& seats) {
    auto op = [row](int seat) { return g.autoplay.HandleModifierOperator[ModifierIndex(seat, row)]; };
    FillButton(cmdMathOperator[size_t(row)], SeatsAgree(seats, op), QString::number(op(seats[0])),
               &frmAutoPlay::ShowMathOperatorCaption, row);
}

void frmAutoPlay::FillUnits(int row, const std::vector<int>& seats) {
    auto units = [row](int seat) { return g.autoplay.HandleModifierUnits[ModifierIndex(seat, row)]; };
    FillButton(cmdUnits[size_t(row)], SeatsAgree(seats, units), ToQt(PlainMoney(units(seats[0]))),
               &frmAutoPlay::ShowUnitsCaption, row);
}

void frmAutoPlay::FillAmount(int row, const std::vector<int>& seats) {
    QLineEdit* t = txtModifyAmount[size_t(row)];
    auto amount = [row](int seat) { return g.autoplay.HandleModifierAmount[ModifierIndex(seat, row)]; };
    if (SeatsAgree(seats, amount)) {
        // Set before SetTxtModifyColor at the end, which takes a white background to mean that the
        // seats agree.
        SetRole(t, QPalette::Base, kWhite);
        // The text is rewritten only when it reads another amount, so that
        // a number being typed ("12.") is left as it stands; a pasted number
        // too large to be an amount shows the 0 it was stored as.
        // A text that is no amount stands until the box is left.
        const Money shown = amount(seats[0]);
        const std::string text = FromQt(t->text());
        // Rewriting the text runs txtModifyAmount_Change and a nested Fill; that one finds text
        // and amount equal and leaves the box alone.
        if (TypedAmount(t) && (ModifierAmountOf(text) != shown || (shown == Money() && Val(text) != 0)))
            t->setText(ToQt(PlainMoney(shown)));
    } else {
        // The text stays as it was; the background alone shows that the seats hold different
        // amounts.
        SetRole(t, QPalette::Base, g.table.NegativeAmountColor);
    }
    SetTxtModifyColor(row);
}

void frmAutoPlay::FillBias(BiasKind kind, const std::vector<int>& seats) {
    QComboBox* c = cmbBias[size_t(kind)];
    if (SeatsAgree(seats, [kind](int seat) { return Bias(kind, seat); })) {
        SetRole(c, QPalette::Text, kBlack);
        SetRole(c, QPalette::ButtonText, kBlack);
        const int index = Bias(kind, seats[0]);
        // An index outside the list is given up before the box changes, and TrapStep in Fill takes
        // the exception.
        if (index < 0 || index >= c->count()) throw std::out_of_range("Invalid property value");
        if (c->currentIndex() != index) {
            c->setCurrentIndex(index);
            cmbBias_Click(kind);   // a change of entry runs the list's click handler
        }
    } else {
        // Only the text colour changes when the seats differ; the entry last shown stays, because
        // selecting another would store it for all the seats.
        SetRole(c, QPalette::Text, g.table.NegativeAmountColor);
        SetRole(c, QPalette::ButtonText, g.table.NegativeAmountColor);
    }
}

void frmAutoPlay::FillComeOut(const std::vector<int>& seats) {
    for (int i = 0; i < lstWorkOnComeOut->count(); ++i) {
        QListWidgetItem* item = lstWorkOnComeOut->item(i);
        // The texts are those of the first selected seat, even if others differ.
        const QString wanted = ToQt(ComeOutEntryText(item->data(Qt::UserRole).toInt(), seats[0]));
        if (item->text() != wanted) item->setText(wanted);
    }
    std::vector<int> bets;
    for (int i = 0; i < lstWorkOnComeOut->count(); ++i) bets.push_back(lstWorkOnComeOut->item(i)->data(Qt::UserRole).toInt());
    // The colour applies to the whole list: one differing bet turns every entry red, without
    // telling which bet it is.
    SetRole(lstWorkOnComeOut, QPalette::Text, ComeOutDiffers(bets, seats) ? g.table.NegativeAmountColor : kBlack);
}

// Brings the controls in line with the stored settings of the selected seats. Each part is a step
// of its own, so a bad value in one setting does not keep the following ones from being shown.
void frmAutoPlay::Fill() {
    auto step = [](auto&& f) { TrapStep(kFillWhere, 380, f); };
    const bool chosen = g.autoplay.AutoPlayPlayerMask != 0;
    step([&] { SetEnabledState(chosen); });
    // With no seat in the mask there is nothing to show, and the controls stay disabled.
    if (!chosen) return;
    std::vector<int> seats = SelectedSeats();
    if (seats.empty()) {
        // A mask without a selected entry: no seat to compare, the house's
        // values are shown.
        SetLastError("No player selected", 0, kFillWhere);
        // Keeps the list from being empty, as the helpers below read seats[0] without a check.
        seats = {0};
    }
    for (int i = 0; i < 4; ++i) step([&] { FillCheckBox(AutoFlagKind(i), seats); });
    step([&] { FillOptions(HandlingGroup::Winning, seats); });
    // The operator goes before the amount of the same row, because FillAmount colours its text by
    // the operator's caption.
    step([&] { FillOperator(9, seats); });
    step([&] { FillAmount(9, seats); });
    step([&] { FillAmount(11, seats); });
    step([&] { FillUnits(9, seats); });
    step([&] { FillOptions(HandlingGroup::Losing, seats); });
    step([&] { FillOperator(10, seats); });
    step([&] { FillAmount(10, seats); });
    step([&] { FillAmount(12, seats); });
    step([&] { FillUnits(10, seats); });
    step([&] { FillOptions(HandlingGroup::Adjust, seats); });
    for (int i = 0; i < 4; ++i) step([&] { FillBias(BiasKind(i), seats); });
    step([&] { FillComeOut(seats); });
}

// Lets code outside the window refresh it without knowing whether it is open.
void ShowAutoPlayData() {
    if (frmAutoPlay* w = frmAutoPlay::Loaded()) w->Fill();
}

// ---- Upkeep ----


bool frmAutoPlay::eventFilter(QObject* watched, QEvent* e) {
    const QEvent::Type type = e->type();
    if (watched == picPlayer && type == QEvent::MouseButtonDblClick) {
        picPlayer_DblClick();
        return true;
    }
    if ((watched == lstPlayer->viewport() && type == QEvent::MouseButtonRelease) ||
        (watched == lstPlayer && type == QEvent::KeyRelease)) {
        // The filter sees the release before the list does. Waiting for the event loop lets the
        // list finish its selection before it is read.
        QTimer::singleShot(0, this, [this] { lstPlayer_MouseUp(); });
        return false;
    }
    if (watched == Label2 && type == QEvent::MouseButtonRelease) {
        lstWorkOnComeOut->setFocus();
        return true;
    }
    if (auto* t = qobject_cast<QLineEdit*>(watched)) {
        // Delayed so that the mouse press that brought the focus has already placed the cursor;
        // selecting at once would be undone by it.
        if (type == QEvent::FocusIn) QTimer::singleShot(0, t, &QLineEdit::selectAll);
        if (type == QEvent::KeyPress) {
            auto* ke = static_cast<QKeyEvent*>(e);
            // Keys without text, such as the arrows, and combinations with Ctrl or Alt pass
            // unfiltered, so moving, copying and pasting work as usual.
            if (!ke->text().isEmpty() && !(ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                const int ch = ke->key() == Qt::Key_Backspace ? 8 : ke->text().at(0).unicode();
                // Control characters such as Tab and Enter are not input for the box and go on to
                // it; Backspace is the one exception, since it changes the number.
                if (ch >= 32 || ch == 8) {
                    // Describes the box as it stands before the key: its text, the start of the
                    // selection or else the cursor, the selected length and the length limit.
                    NumericField box{FromQt(t->text()), t->hasSelectedText() ? t->selectionStart() : t->cursorPosition(),
                                     int(t->selectedText().size()), t->maxLength()};
                    int key = ch;
                    FilterNumericKey(box, key, 2, kOff);
                    // The filter sets the key to 0 to refuse it; swallowing the event then keeps
                    // the character out of the box.
                    if (key == 0) return true;
                }
            }
        }
        return false;
    }
    // The options: a press of any mouse button chooses the mode; the window
    // sets the check marks, so neither the mouse nor the space bar toggles them.
    if (auto* o = qobject_cast<QRadioButton*>(watched)) {
        if (type == QEvent::MouseButtonPress) {
            o->setFocus(Qt::MouseFocusReason);
            // Searches the three groups for the pressed option to recover its group and index,
            // which the widget itself does not carry.
            for (HandlingGroup group : {HandlingGroup::Winning, HandlingGroup::Losing, HandlingGroup::Adjust})
                for (int i = 0; i < HandlingOptionCount(group); ++i)
                    if (Option(group, i) == o) opt_MouseDown(group, i);
            return true;
        }
        // With the press swallowed, the release must not reach the button either. The second press
        // of a double-click arrives as its own event type and is dropped, as the first has already
        // chosen the mode.
        if (type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick) return true;
        if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) &&
            static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space)
            return true;
        return false;
    }
    // Press guards: the question is asked on the press; the click follows
    // whatever the answer.
    if (type == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        auto* b = qobject_cast<QAbstractButton*>(watched);
        const bool guarded = b && (b == cmdYes || b == cmdDefault || std::find(chk.begin(), chk.end(), b) != chk.end());
        // If a question was asked, the press may have lost its release to the dialog, so the click
        // is made here and the press swallowed. Without a question the press goes on and the
        // button clicks in its normal way.
        if (guarded && AskToStopPlay()) {
            b->click();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, e);
}
