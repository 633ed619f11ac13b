/*
 * Builds and runs the settings dialog: ten pages under a hand-painted strip of two tab rows, six
 * of them made here and four by separate tab objects. Form_Load fills the controls from g with
 * SuppressControlEvents on; after that most controls write to g as soon as they change, and a few
 * put a refused change back. Leaving a tab or closing the window first passes
 * ValidateConfiguration, which returns -1 to go on and 0 after a refusal. The payoff tables are
 * drawn cell by cell, with the single box txtPayoffs moved over the cell being edited: its left
 * edge tells the column and its "tag" property the entry.
 */
#include "config/ui/frmConfigure.h"
#include "stats/ui/AdvantagePrint.h"
#include "stats/ui/AdvantageTab.h"
#include "config/ui/ChecksDiceTab.h"
#include "config/ui/ConfigTabWidgets.h"
#include "config/ui/ColorsTab.h"
#include "config/ui/ProbabilityTab.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <cmath>
#include <random>

#include "config/ConfigOptions.h"
#include "config/PayoffTables.h"
#include "state/Globals.h"
#include "core/Resources.h"
#include "core/Messages.h"
#include "core/Numeric.h"
#include "core/Ports.h"
#include "core/TextHelpers.h"
#include "game/Atm.h"
#include "game/Payoffs.h"
#include "game/Rng.h"
#include "game/WorkingStates.h"
#include "platform/AmountBoxes.h"
#include "platform/MachineSettings.h"
#include "platform/Text.h"
#include "platform/WindowHelpers.h"

namespace {

constexpr int kClientWidth = 640, kClientHeight = 454;
constexpr int kHelpContext = 130;

QColor Qc(Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
// The colours are read from g on each call and not cached, so a repaint or Form_Resize after a
// colour change picks up the new ones.
QColor Bg1() { return Qc(g.table.TableColors[43]); }
QColor Bg2() { return Qc(g.table.TableColors[44]); }
QColor Text1() { return Qc(g.table.FormsBg1TextColor); }
QColor Text2() { return Qc(g.table.FormsBg2TextColor); }
QString Plain(Money m) { return ToQt(PlainMoney(m)); }

struct TabRow {
    const char* caption;
    int letter;     // position of the access letter, 1-based
    char key;
    bool built;     // the page exists in this window
};
// Indexed by tab number, in the same order as pages; PaintStrip and Form_MouseDown treat 0 to 4
// and 5 to 9 as the two rows of the strip. The underlined letter and the Alt key have to agree:
// position 8 of "Checks/Dice" is the D.
const TabRow kTabs[10] = {
    {"Checks/Dice", 8, 'D', true},  {"Colors", 1, 'C', true}, {"Comps", 3, 'M', true},
    {"Sound", 1, 'S', true},        {"Misc.", 2, 'I', true},   {"Bankroll", 3, 'N', true},
    {"Bets", 1, 'B', true},         {"Payoffs", 2, 'A', true}, {"Probability", 2, 'R', true},
    {"Advantage", 3, 'V', true},
};

void SetForeground(QWidget* w, const QColor& c) { SetTextColor(w, c); }
void ColorBox(QLineEdit* box) { ColorBoxByValue(box); }

// The "tag" property marks the parts of a drop-down panel, so FocusChanged can tell a move inside
// the panel from one that leaves it. A null widget belongs to neither panel.
bool IsVigControl(QWidget* w) { return w && w->property("tag").toString() == "Vigorish"; }
bool IsComeOutControl(QWidget* w) { return w && w->property("tag").toString() == "WorkOnComeOut"; }

}  // namespace

// The window's own surface below the menu bar: the tab strip and the pages.
class ConfigSurface : public QWidget {
public:
    explicit ConfigSurface(frmConfigure* f) : QWidget(f), form_(f) {
        setObjectName("surface");
        setAutoFillBackground(false);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        form_->PaintStrip(p);
    }
    void mousePressEvent(QMouseEvent* e) override {
        form_->Form_MouseDown(int(e->position().x()), int(e->position().y()));
    }

private:
    frmConfigure* form_;
};

// A panel whose drawing, presses and keys come from the callbacks paint, press and key. Each may
// stay empty, and the handlers below then fall back to plain widget behaviour.
ConfigPanel::ConfigPanel(QWidget* parent, const char* name) : QWidget(parent) {
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void ConfigPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The background goes down first, so a paint callback starts from a clean panel and need not
    // erase anything.
    p.fillRect(rect(), palette().color(QPalette::Window));
    if (paint) paint(p);
}

void ConfigPanel::mousePressEvent(QMouseEvent* e) {
    // QWidget ignores the press, which then travels up to the surface and Form_MouseDown. That is
    // how a press on an empty part of a page closes the open come-out panel.
    if (press) press(e);
    else QWidget::mousePressEvent(e);
}

void ConfigPanel::keyPressEvent(QKeyEvent* e) {
    // The callback returns true for a key it has used; other keys go on to the parent.
    if (!key || !key(e)) QWidget::keyPressEvent(e);
}

// Gaining or losing the focus repaints, because a drop-down header shows its dotted rectangle only
// while it has the focus.
void ConfigPanel::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    update();
}

void ConfigPanel::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    update();
}

namespace {

ConfigPanel* Panel(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* p = new ConfigPanel(parent, name);
    p->setGeometry(x, y, w, h);
    p->setAutoFillBackground(true);
    return p;
}

QLabel* Label(QWidget* parent, const QString& text, int x, int y, int w, int h = 18,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(x, y, w, h);
    l->setAlignment(align);
    return l;
}

QCheckBox* Check(QWidget* parent, const char* name, const char* caption, int x, int y, int w) {
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    c->setGeometry(x, y, w, 20);
    return c;
}

QRadioButton* Option(QWidget* parent, const QString& name, const char* caption, int x, int y, int w) {
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(name);
    o->setGeometry(x, y, w, 20);
    // Exclusion works among buttons with the same parent, so two independent groups need two
    // parents; the Lay and Buy charge options sit in separate section panels for that reason.
    o->setAutoExclusive(true);
    return o;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, int x, int y, int w, int h = 24) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(x, y, w, h);
    return b;
}

// A multi-select Yes/No list in bold Arial 8.4.
QListWidget* YesNoList(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* l = new QListWidget(parent);
    l->setObjectName(name);
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QFont f = ArialFont(8.4);
    l->setFont(f);
    l->setGeometry(x, y, w, h);
    return l;
}

// The header of a drop-down panel: Space or Enter, or Alt with Up or Down,
// toggle it; its arrow and, while it has the focus, a dotted rectangle.
void MakeDropDown(ConfigPanel* panel, std::function<void()> toggle) {
    panel->setFocusPolicy(Qt::StrongFocus);
    panel->key = [toggle](QKeyEvent* e) {
        // The modifiers must be exactly Alt for the arrow keys, so Alt with Shift and an arrow is
        // left to others. Space and Enter work whatever modifiers are held.
        const bool alt = e->modifiers() == Qt::AltModifier;
        if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter ||
            (alt && (e->key() == Qt::Key_Down || e->key() == Qt::Key_Up))) {
            toggle();
            return true;
        }
        return false;
    };
    panel->paint = [panel](QPainter& p) {
        const QColor text = panel->palette().color(QPalette::WindowText);
        p.setPen(QPen(text, 1));
        // Row 25 is the last row of the 26-pixel header: the bottom edge while the panel is
        // closed, the divider above its contents while it is open.
        p.drawLine(0, 25, panel->width(), 25);
        p.setBrush(text);
        const int x = panel->width() - 20;
        p.drawPolygon(QPolygon({QPoint(x, 9), QPoint(x + 10, 9), QPoint(x + 5, 15)}));
        if (panel->hasFocus()) {
            p.setPen(QPen(Qt::black, 1, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRect(QPoint(8, 4), QPoint(panel->width() - 28, 21)));
        }
    };
}

QComboBox* Combo(QWidget* parent, const char* name, int x, int y, int w, std::initializer_list<const char*> items) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setGeometry(x, y, w, 22);
    for (const char* i : items) c->addItem(i);
    return c;
}

}  // namespace

frmConfigure::frmConfigure(QWidget* owner) : QDialog(owner) {
    setObjectName("frmConfigure");
    setWindowTitle("Configure");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont f = ArialFont(9);
    setFont(f);

    menuBar = new QMenuBar(this);
    menuBar->setObjectName("menuBar");
    // The menus come first: their height decides where the surface starts, and mnuHelp and
    // mnuPrintAdvPay are the actions before which the pages' own menus are inserted further down.
    BuildMenus();
    const int menuHeight = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, kClientWidth, menuHeight);
    surface = new ConfigSurface(this);
    surface->setGeometry(0, menuHeight, kClientWidth, kClientHeight);
    setFixedSize(kClientWidth, menuHeight + kClientHeight);

    const char* pageNames[10] = {"picLayout", "picColors", "picComps", "picSound", "picMisc",
                                 "picBankroll", "picBets", "picPayoffs", "picProbability", "picAdvantage"};
    for (int t = 0; t < 10; ++t) {
        const int height = (t == kTabPayoffs || t == kTabAdvantage) ? 377 : t == kTabColors ? 369 : 361;
        const int left = t == kTabColors ? 30 : t == kTabProbability ? 27 : 32;
        pages[t] = Panel(surface, pageNames[t], left, 56, 577, height);
        pages[t]->hide();
    }
    picPayoffs = pages[kTabPayoffs];
    BuildBets();
    BuildPayoffs();
    BuildComps();
    BuildBankroll();
    BuildSound();
    BuildMisc();
    // The advantage table fills its page; its options menu shows with it.
    advantage_ = new AdvantageTab(pages[kTabAdvantage]);
    advantage_->setGeometry(pages[kTabAdvantage]->rect());
    advantage_->LoadSettings();
    advantageOptions_ = menuBar->insertMenu(mnuHelp, advantage_->OptionsMenu());  // Help stays last
    checksDice_ = new ChecksDiceTab(pages[kTabChecksDice], this);
    colors_ = new ColorsTab(pages[kTabColors]);
    // Gives the colours page a way to recolour the whole window, since Form_Resize is what spreads
    // the colours over the pages.
    colors_->formResize = [this] { Form_Resize(); };
    probability_ = new ProbabilityTab(pages[kTabProbability], this);
    // insertMenu places a menu before the given action, so the file menu leads the bar and the
    // options menus stand ahead of Help. The returned actions are kept because ShowConfigTab shows
    // and hides the menus through them.
    probabilityFile_ = menuBar->insertMenu(mnuPrintAdvPay, probability_->FileMenu());
    checksOptions_ = menuBar->insertMenu(mnuHelp, checksDice_->OptionsMenu());
    colorsOptions_ = menuBar->insertMenu(mnuHelp, colors_->OptionsMenu());
    probabilityOptions_ = menuBar->insertMenu(mnuHelp, probability_->OptionsMenu());

    // Alt and a tab's letter, through the hidden access-key buttons.
    for (int t = 0; t < 10; ++t) {
        auto* s = new QShortcut(QKeySequence(Qt::ALT | Qt::Key(kTabs[t].key)), this);
        s->setObjectName(QString("cmdAltKeys%1").arg(t));
        connect(s, &QShortcut::activated, this, [this, t] { cmdAltKeys_Click(t); });
    }
    // The signal covers the whole application, so FocusChanged itself sorts out widgets that do
    // not belong to this window.
    connect(qApp, &QApplication::focusChanged, this, &frmConfigure::FocusChanged);
    // Loading comes last because it touches controls of all ten pages and the menu actions stored
    // above.
    Form_Load();
}

// Cut before the child widgets go: their destruction can still move the focus, and FocusChanged
// would then reach for panels that are being torn down.
frmConfigure::~frmConfigure() { disconnect(qApp, &QApplication::focusChanged, this, nullptr); }

bool frmConfigure::TabAvailable(int tab) { return tab >= 0 && tab < 10 && kTabs[tab].built; }

void frmConfigure::BuildMenus() {
    mnuPrintAdvPay = menuBar->addAction("&Print");
    mnuPrintAdvPay->setObjectName("mnuPrintAdvPay");
    connect(mnuPrintAdvPay, &QAction::triggered, this, [] { PrintAdvantageOrPayoffs(); });
    mnuOptionsPayoffs = menuBar->addMenu("&Options");
    mnuOptionsPayoffs->setObjectName("mnuOptionsPayoffs");
    mnuRestoreDefaultPayoffs = mnuOptionsPayoffs->addAction("&Restore default payoffs");
    mnuRestoreDefaultPayoffs->setObjectName("mnuRestoreDefaultPayoffs");
    connect(mnuRestoreDefaultPayoffs, &QAction::triggered, this, [this] {
        const std::string text = std::string("Do you want to restore all payoffs to ") + char(13) +
                                 "their original Rollwise settings?";
        if (ShowMessage(text, "Restore Default Payoffs", 0x2406, 138) == kAnswerNo) return;
        RestoreDefaultPayoffs();
        // The editor holds its own copy of the cell's text and commits it when it loses the focus.
        // Without the reload it would write the old amount back over the restored one.
        ReloadPayoffTables();
        txtPayoffs->selectAll();
        Screens().DrawTable();
    });
    mnuSetSuperField = mnuOptionsPayoffs->addMenu("&Set Field payoffs to");
    mnuSetSuperField->setObjectName("mnuSetSuperField");
    for (int i = 0; i < kFieldPresetCount; ++i) {
        QAction* a = mnuSetSuperField->addAction(FieldPresetCaption(i));
        a->setObjectName(QString("mnuSF%1").arg(i));
        connect(a, &QAction::triggered, this, [this, i] {
            SetFieldPreset(i);
            ReloadPayoffTables();
        });
    }
    mnuHelp = menuBar->addAction("&Help");
    mnuHelp->setObjectName("mnuHelp");
    connect(mnuHelp, &QAction::triggered, this, [] { Help().ShowTopic(kHelpContext); });
}

// ---- Bets ---------------------------------------------------------------

void frmConfigure::BuildBets() {
    QWidget* page = pages[kTabBets];
    auto* title = Label(page, "Limits", 12, 74, 200);
    title->setObjectName("lblLimitsTitle");
    auto* minMax = Panel(page, "picMinMax", 10, 94, 330, 258);
    // Makes a number box tied to one setting. The "decimals" and "minus" properties steer the key
    // filter in eventFilter, and having "decimals" at all makes ValidateConfiguration insist on a
    // number in the box.
    auto amountBox = [this](QWidget* parent, const char* name, int x, int y, int w, int maxLength, Setting<Money>* setting,
                            int decimals, bool minus) {
        auto* box = new QLineEdit(parent);
        box->setObjectName(name);
        box->setGeometry(x, y, w, 22);
        box->setMaxLength(maxLength);
        box->setProperty("decimals", decimals);
        box->setProperty("minus", minus);
        box->installEventFilter(this);
        if (setting)
            connect(box, &QLineEdit::textChanged, this, [box, setting] {
                // The setting follows the text only while the text reads as an amount; a
                // half-typed or empty box leaves the last good value in place until
                // ValidateConfiguration looks at it.
                if (const auto amount = TypedAmount(box)) *setting = *amount;
                ColorBox(box);
            });
        return box;
    };
    auto& b = g.bets;
    // box points at the member variable to fill, so one loop can create each control, store it and
    // tie it to its setting.
    struct Row { QLineEdit** box; const char* name; const char* caption; Setting<Money>* setting; };
    const Row rows[] = {
        {&txtMinPlacardBet, "txtMinPlacardBet", "Minimum bet", &b.MinPlacardBet},
        {&txtMaxPlacardBet, "txtMaxPlacardBet", "Maximum bet", &b.MaxPlacardBet},
        {&txtMinPlacardPropBet, "txtMinPlacardPropBet", "Min prop bet", &b.MinPlacardPropBet},
        {&txtMaxPropBetPayoff, "txtMaxPropBetPayoff", "Max prop bet payoff", &b.MaxPropBetPayoff},
        {&txtMaxOddsBet, "txtMaxOddsBet", "Max odds bet", &b.MaxOddsBet},
    };
    for (int i = 0; i < 5; ++i) {
        Label(minMax, rows[i].caption, 8, 10 + 28 * i, 140, 22, Qt::AlignRight | Qt::AlignVCenter);
        *rows[i].box = amountBox(minMax, rows[i].name, 154, 10 + 28 * i, 70, 7, rows[i].setting, 2, false);
    }
    Label(minMax, "Odds allowed:", 232, 10, 96);
    const Row odds[] = {
        {&txtOddsAllowed410, "txtOddsAllowed410", "4 and 10", &b.OddsAllowed410},
        {&txtOddsAllowed59, "txtOddsAllowed59", "5 and 9", &b.OddsAllowed59},
        {&txtOddsAllowed68, "txtOddsAllowed68", "6 and 8", &b.OddsAllowed68},
    };
    for (int i = 0; i < 3; ++i) {
        Label(minMax, odds[i].caption, 232, 34 + 28 * i, 58, 22);
        *odds[i].box = amountBox(minMax, odds[i].name, 288, 34 + 28 * i, 28, 4, odds[i].setting, 2, false);
        Label(minMax, "X", 318, 34 + 28 * i, 10, 22);
    }
    Label(minMax, "Odds calculation method:", 8, 156, 220);
    cmbOddsCalcMethod = Combo(minMax, "cmbOddsCalcMethod", 8, 178, 220,
                              {"Auto select", "X Flat - No Push", "X Flat w/ Minor Push", "X Flat w/ Color Push",
                               "X Flat - Single Odds", "Flat - Single Odds X"});
    // activated fires for a user's choice only, so the setCurrentIndex in Form_Load does not write
    // the setting back.
    connect(cmbOddsCalcMethod, &QComboBox::activated, this, [this](int i) { g.bets.OddsCalcMethod = i; });

    auto* bar = Label(page, "Don't Pass / Don't Come", 352, 6, 210);
    bar->setObjectName("lblDontBar");
    auto* bar212 = Panel(page, "picBar212", 350, 26, 214, 34);
    optBarDont[0] = Option(bar212, "optBarDont0", " Bar 2", 12, 7, 90);
    optBarDont[1] = Option(bar212, "optBarDont1", " Bar 12", 112, 7, 90);
    for (int i = 0; i < 2; ++i)
        connect(optBarDont[i], &QRadioButton::clicked, this, [i] {
            if (g.config.SuppressControlEvents) return;
            // The first button stands for 2 and the second for 12. Form_Load maps the same two
            // values back and checks neither button for any other stored value.
            g.bets.BarDont = i == 1 ? 12 : 2;
            Screens().DrawTable();
        });
    cmbBetNeededToShoot = Combo(page, "cmbBetNeededToShoot", 350, 72, 214,
                                {"No bets required to shoot", "Line bet required to shoot", "Any bet required to shoot"});
    connect(cmbBetNeededToShoot, &QComboBox::activated, this, [](int i) { g.bets.BetNeededToShoot = i; });

    chkAllowPutBets = Check(page, "chkAllowPutBets", " Allow Put bets", 350, 108, 214);
    chkReturnAbandonedBets = Check(page, "chkReturnAbandonedBets", " Return abandoned contract bets", 350, 134, 226);
    chkUseBig68 = Check(page, "chkUseBig68", " Use Big 6 && 8 bets", 350, 160, 214);
    chkUseMidwayBet = Check(page, "chkUseMidwayBet", " Use Midway bet", 350, 186, 214);
    chkUseSpecialPropBets = Check(page, "chkUseSpecialPropBets", " Use special prop bets", 350, 212, 214);
    chkUseFireBet = Check(page, "chkUseFireBet", " Use Fire bet", 350, 238, 120);
    lblMaxFireBet = Label(page, "Max", 474, 238, 30, 20);
    lblMaxFireBet->setObjectName("lblMaxFireBet");
    txtMaxFireBet = amountBox(page, "txtMaxFireBet", 506, 237, 58, 7, &b.MaxFireBet, 2, false);
    connect(chkAllowPutBets, &QCheckBox::clicked, this, [this] { g.bets.AllowPutBets = ToFlag(chkAllowPutBets->isChecked()); });
    connect(chkReturnAbandonedBets, &QCheckBox::clicked, this,
            [this] { g.config.ReturnAbandonedBets = ToFlag(chkReturnAbandonedBets->isChecked()); });
    // These four do not write their settings directly but go through BetGroupClick, because
    // SetBetGroupInPlay can refuse the change.
    for (QCheckBox* c : {chkUseBig68, chkUseMidwayBet, chkUseSpecialPropBets, chkUseFireBet})
        connect(c, &QCheckBox::clicked, this, [this, c] { BetGroupClick(c); });

    BuildVigorish(page);
    BuildWorkOnComeOut(page);
    pages[kTabBets]->paint = [this, minMax, bar212](QPainter& p) {
        PaintPage(p, pages[kTabBets], {minMax, bar212, picWorkOnComeout, picVigorish});
    };
}

void frmConfigure::BetGroupClick(QCheckBox* box) {
    if (g.config.SuppressControlEvents) return;
    const BetGroup group = box == chkUseBig68 ? BetGroup::Big68
                           : box == chkUseMidwayBet ? BetGroup::Midway
                           : box == chkUseFireBet ? BetGroup::Fire
                                                  : BetGroup::SpecialProps;
    // After a refusal the box goes back to ticked, and the early return leaves the Fire bet limit
    // as visible as it was.
    if (!SetBetGroupInPlay(group, box->isChecked())) {
        g.config.SuppressControlEvents = kOn;
        box->setChecked(true);
        g.config.SuppressControlEvents = kOff;
        return;
    }
    if (group == BetGroup::Fire) {
        txtMaxFireBet->setVisible(box->isChecked());
        lblMaxFireBet->setVisible(box->isChecked());
    }
}

void frmConfigure::BuildWorkOnComeOut(QWidget* page) {
    picWorkOnComeout = Panel(page, "picWorkOnComeout", 10, 8, 330, 26);
    picWorkOnComeout->setProperty("tag", "WorkOnComeOut");
    auto* caption = Label(picWorkOnComeout, "Working on the come-out roll", 0, 3, 300, 20, Qt::AlignCenter);
    caption->setObjectName("lblWorkingOnComeout");
    lstWorkOnComeOut = YesNoList(picWorkOnComeout, "lstWorkOnComeOut", 8, 32, 314, 236);
    cmdWorkingYes = Button(picWorkOnComeout, "cmdWorkingYes", "&Yes", 8, 274, 150);
    cmdWorkingNo = Button(picWorkOnComeout, "cmdWorkingNo", "&No", 172, 274, 150);
    cmdWorkingSelectAll = Button(picWorkOnComeout, "cmdWorkingSelectAll", "S&elect All", 8, 302, 150);
    cmdWorkingDefault = Button(picWorkOnComeout, "cmdWorkingDefault", "De&fault", 172, 302, 150);
    for (QWidget* w : std::initializer_list<QWidget*>{lstWorkOnComeOut, cmdWorkingYes, cmdWorkingNo,
                                                      cmdWorkingSelectAll, cmdWorkingDefault}) {
        // Each part that can take the focus carries the panel's tag; a control added without it
        // would make FocusChanged fold the panel as soon as it is clicked.
        w->setProperty("tag", "WorkOnComeOut");
        w->hide();
    }
    connect(cmdWorkingYes, &QPushButton::clicked, this, [this] { ComeOutEdit(0); });
    connect(cmdWorkingNo, &QPushButton::clicked, this, [this] { ComeOutEdit(1); });
    connect(cmdWorkingDefault, &QPushButton::clicked, this, [this] { ComeOutEdit(2); });
    connect(lstWorkOnComeOut, &QListWidget::itemDoubleClicked, this, [this] { ComeOutEdit(3); });
    connect(cmdWorkingSelectAll, &QPushButton::clicked, this, [this] {
        lstWorkOnComeOut->selectAll();
        lstWorkOnComeOut->setFocus();
    });
    picWorkOnComeout->press = [this](QMouseEvent* e) { ToggleWorkOnComeOut(int(e->position().y())); };
    MakeDropDown(picWorkOnComeout, [this] { ToggleWorkOnComeOut(0); });
    // The caption would otherwise take the press itself, and a click on the words would not open
    // the panel.
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// There is no separate open flag: the height is the state, and 26 pixels means closed.
bool frmConfigure::WorkOnComeOutOpen() const { return picWorkOnComeout->height() > 26; }

void frmConfigure::ToggleWorkOnComeOut(int y) {
    // y is where the press fell in the panel. In the header (below 26) it toggles; further down,
    // say at 300 in the open panel, it leaves the panel open. Callers that are not presses pass 0
    // to toggle.
    const bool open = y >= 26 || !WorkOnComeOutOpen();
    const QList<QWidget*> parts{lstWorkOnComeOut, cmdWorkingYes, cmdWorkingNo, cmdWorkingSelectAll, cmdWorkingDefault};
    if (open) {
        // The last row of buttons ends the panel, with its left margin repeated below it: 302 + 24
        // + 8 + 2 gives 336 pixels.
        picWorkOnComeout->resize(picWorkOnComeout->width(),
                                 cmdWorkingSelectAll->y() + cmdWorkingSelectAll->height() + cmdWorkingSelectAll->x() + 2);
        // The open panel spreads over the Vigorish header and the limits panel, which are its
        // siblings, so it has to be on top of them.
        picWorkOnComeout->raise();
    } else {
        picWorkOnComeout->resize(picWorkOnComeout->width(), 26);
    }
    for (QWidget* w : parts) w->setVisible(open);
    // The page draws the frames around its panels, so a panel that changes height needs the page
    // repainted too.
    pages[kTabBets]->update();
}

// Applies one command to each selected row: 0 sets Yes, 1 sets No, 2 takes the default and 3 flips
// the row, which is what a double-click sends. The setting and the row's text are changed
// together, so the list keeps showing what is stored.
void frmConfigure::ComeOutEdit(int how) {
    for (int r = 0; r < lstWorkOnComeOut->count(); ++r) {
        QListWidgetItem* item = lstWorkOnComeOut->item(r);
        if (!item->isSelected()) continue;
        // The bet number comes from the item's data because rows follow the order of
        // ComeOutListBet and a row number is not a bet number.
        const int bet = item->data(Qt::UserRole).toInt();
        // A reference into the setting, so after SetDefaultWorking the row text below is built
        // from whatever is stored at that moment.
        int32_t& v = g.bets.WorkOnComeOut[size_t(BS(bet, 0))];
        if (how == 0) v = 1;
        else if (how == 1) v = 0;
        else if (how == 2) SetDefaultWorking(bet);
        else v = item->text().endsWith("Yes") ? 0 : 1;
        item->setText(ToQt(YesNoRow(bet, v == 1)));
    }
    ApplyWorkingDefaults();
    // A command button has taken the focus, so it goes back to the list and the selection can be
    // used again; a double-click starts in the list already.
    if (how != 3) lstWorkOnComeOut->setFocus();
}

void frmConfigure::BuildVigorish(QWidget* page) {
    picVigorish = Panel(page, "picVigorish", 10, 40, 330, 26);
    auto* caption = Label(picVigorish, "Vigorish", 0, 3, 300, 20, Qt::AlignCenter);
    caption->setObjectName("lblVigorish");
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Builds the Lay or the Buy half of the panel. The box and the list are passed as references
    // to the members, so the same code fills both sets, and buy travels into the handlers to pick
    // the matching settings.
    auto section = [this](const char* name, const char* title, int top, QLineEdit*& pct, QComboBox*& round,
                          QRadioButton* opt[2], const char* kind, bool buy) {
        ConfigPanel* s = Panel(picVigorish, name, 0, top, 330, 96);
        Label(s, title, 8, 4, 200);
        pct = new QLineEdit(s);
        pct->setObjectName(buy ? "txtBuyVigPct" : "txtLayVigPct");
        pct->setGeometry(8, 26, 40, 22);
        pct->setMaxLength(3);
        pct->setProperty("decimals", 2);
        pct->setProperty("minus", false);
        pct->installEventFilter(this);
        Label(s, "%", 52, 26, 16, 22);
        round = Combo(s, buy ? "cmbRoundBuyVig" : "cmbRoundLayVig", 80, 26, 170,
                      {"Rounded normally", "Rounded down", "Rounded up"});
        opt[0] = Option(s, buy ? "optBuyVig0" : "optLayVig0", "", 8, 52, 300);
        opt[1] = Option(s, buy ? "optBuyVig1" : "optLayVig1", "", 8, 72, 300);
        opt[0]->setText(QString(" Charge all %1 bets").arg(kind));
        opt[1]->setText(QString(" Charge winning %1 bets only").arg(kind));
        for (QWidget* w : std::initializer_list<QWidget*>{s, pct, round, opt[0], opt[1]}) w->setProperty("tag", "Vigorish");
        connect(pct, &QLineEdit::textChanged, this, [this, buy] { VigPercentChange(buy); });
        connect(round, &QComboBox::currentIndexChanged, this, [this, buy] { VigRoundClick(buy); });
        // toggled fires for the button going off as well as the one coming on; acting on the
        // second alone runs VigChargeClick once per change.
        for (int i = 0; i < 2; ++i) connect(opt[i], &QRadioButton::toggled, this, [this, buy](bool on) {
            if (on) VigChargeClick(buy);
        });
        s->hide();
        return s;
    };
    picLayVig = section("picLayVig", "Lay bets", 26, txtLayVigPct, cmbRoundLayVig, optLayVig, "Lay", false);
    picBuyVig = section("picBuyVig", "Buy bets", 120, txtBuyVigPct, cmbRoundBuyVig, optBuyVig, "Buy", true);
    picVigorish->setProperty("tag", "Vigorish");
    picVigorish->press = [this](QMouseEvent*) { ToggleVigorish(); };
    MakeDropDown(picVigorish, [this] { ToggleVigorish(); });
}

bool frmConfigure::VigorishOpen() const { return picVigorish->height() > 26; }

void frmConfigure::ToggleVigorish() {
    const bool open = !VigorishOpen();
    // The sections overlap by 2 pixels: Lay fills rows 26 to 121 and Buy starts at 120. The open
    // height is therefore 96 + 26 + 96 - 2 = 216, exactly where Buy ends.
    picVigorish->resize(picVigorish->width(), open ? picBuyVig->height() + 26 + picLayVig->height() - 2 : 26);
    picLayVig->setVisible(open);
    picBuyVig->setVisible(open);
    if (open) picVigorish->raise();
    pages[kTabBets]->update();
}

// Folds a drop-down panel once the focus leaves its tagged controls. Moves that start outside this
// window are ignored, while a focus that goes nowhere (now is null) counts as leaving.
void frmConfigure::FocusChanged(QWidget* old, QWidget* now) {
    if (!old || !isAncestorOf(old)) return;
    if (WorkOnComeOutOpen() && IsComeOutControl(old) && !IsComeOutControl(now)) ToggleWorkOnComeOut(0);
    if (VigorishOpen() && IsVigControl(old) && !IsVigControl(now)) ToggleVigorish();
    // Catches the case in which the come-out panel was open but the focus was on some other
    // control when the Vigorish header received it.
    if (now == picVigorish && WorkOnComeOutOpen()) ToggleWorkOnComeOut(0);
}

// Sets a control with its handlers kept quiet: what it is set to was
// already tried, or needs no trying.
template <typename F>
static void SetQuietly(F&& set) {
    // The earlier state is put back instead of a plain off, so a call made during Form_Load does
    // not switch the handlers on too soon.
    const bool was = g.config.SuppressControlEvents;
    g.config.SuppressControlEvents = kOn;
    set();
    g.config.SuppressControlEvents = ToFlag(was);
}

// Tries a rate as it is typed: store it, recompute the up-front vig, and keep it only if that
// succeeds. While events are suppressed just the colour of the box is brought up to date.
void frmConfigure::VigPercentChange(bool buy) {
    QLineEdit* box = buy ? txtBuyVigPct : txtLayVigPct;
    ColorBox(box);
    if (g.config.SuppressControlEvents) return;
    Setting<Money>& pct = buy ? g.bets.BuyVigPct : g.bets.LayVigPct;
    const auto typed = TypedAmount(box);
    if (!typed) return;  // refused before the tab is left
    const Money old = pct;
    // The box shows per cent and the setting holds a fraction: typing 5 stores 0.05, and Form_Load
    // multiplies by 100 to show it.
    pct = *typed / 100;
    if (RecomputeUpFrontVig(buy)) return;
    WarnUpFrontVigUnaffordable(buy);
    // The old rate comes back with every seat's vig and total under it. The
    // box is set back without trying it again: a seat already short under
    // the old rate would refuse that too, and the two would go on refusing
    // each other.
    pct = old;
    RecomputeUpFrontVig(buy);
    SetQuietly([&] { box->setText(Plain(old * 100)); });
    box->selectAll();
}

void frmConfigure::VigRoundClick(bool buy) {
    if (g.config.SuppressControlEvents) return;
    QComboBox* list = buy ? cmbRoundBuyVig : cmbRoundLayVig;
    Setting<int32_t>& round = buy ? g.bets.RoundBuyVig : g.bets.RoundLayVig;
    const int before = round;
    // The choice is stored before it is tried, because RecomputeUpFrontVig is told only which side
    // changed and has to take the rounding from g.
    round = list->currentIndex();
    if (RecomputeUpFrontVig(buy)) return;
    WarnUpFrontVigUnaffordable(buy);
    round = before;
    // A second run after the restore, so that the seats' figures again match the rounding that
    // stays in force.
    RecomputeUpFrontVig(buy);
    SetQuietly([&] { list->setCurrentIndex(before); });
}

// Tries a change of who is charged. Button 0 charges all bets; if the seats' totals cannot bear
// that, the setting falls back to winning bets only, the totals are made again and button 1 is
// checked without re-entering this handler.
void frmConfigure::VigChargeClick(bool buy) {
    if (g.config.SuppressControlEvents) return;
    QRadioButton** opt = buy ? optBuyVig : optLayVig;
    Setting<Flag>& allBets = buy ? g.bets.BuyVigAllBets : g.bets.LayVigAllBets;
    allBets = ToFlag(opt[0]->isChecked());
    if (TotalAllSeats()) return;
    WarnUpFrontVigUnaffordable(buy);
    allBets = kOff;
    TotalAllSeats();
    SetQuietly([&] { opt[1]->setChecked(true); });
}

// ---- Payoffs ------------------------------------------------------------

void frmConfigure::BuildPayoffs() {
    // The titles double as the column grid: drawing, hit tests and EditorColumn take their
    // positions from these labels. The two that are not shown mark the narrow "to"/"for" columns,
    // at 186 and 488 and 23 pixels wide, so moving a label moves its column everywhere.
    struct Title { const char* caption; int left, width; bool shown; };
    const Title titles[6] = {{"Bet", 4, 133, true},    {"Payoff", 136, 123, true}, {"Field", 306, 133, true},
                             {"Payoff", 438, 123, true}, {"used for alignment", 186, 23, false},
                             {"used for alignment", 488, 23, false}};
    for (int i = 0; i < 6; ++i) {
        lblPayoffsTitle[i] = Label(picPayoffs, titles[i].caption, titles[i].left, 6, titles[i].width, 17);
        lblPayoffsTitle[i]->setObjectName(QString("lblPayoffsTitle%1").arg(i));
        lblPayoffsTitle[i]->setVisible(titles[i].shown);
    }
    vsbPayoffs = new QScrollBar(Qt::Vertical, picPayoffs);
    vsbPayoffs->setObjectName("vsbPayoffs");
    vsbPayoffs->setGeometry(258, 25, 17, 300);
    // The bar's value is the number of the first row shown, counted from 1 like the rows
    // themselves.
    vsbPayoffs->setRange(1, kPayoffScrollMax);
    // One less than the 21 rows in view, so a page step keeps one row of the earlier view on
    // screen.
    vsbPayoffs->setPageStep(20);
    vsbPayoffs->setSingleStep(1);
    connect(vsbPayoffs, &QScrollBar::valueChanged, this, &frmConfigure::vsbPayoffs_Change);
    txtPayoffs = new QLineEdit(picPayoffs);
    txtPayoffs->setObjectName("txtPayoffs");
    txtPayoffs->setFrame(false);
    txtPayoffs->setMaxLength(5);
    // A tag of 0 or less means the editor is on no entry, and the code that commits, loads or
    // scrolls it then does nothing. Until the first cell is chosen it also waits above the page,
    // at y -20.
    txtPayoffs->setProperty("tag", -1);
    txtPayoffs->setGeometry(142, -20, 34, 16);
    txtPayoffs->installEventFilter(this);
    connect(txtPayoffs, &QLineEdit::textChanged, this, [this] { ColorPayoffEditor(); });
    picPayoffs->setFocusPolicy(Qt::ClickFocus);
    picPayoffs->paint = [this](QPainter& p) {
        DrawBetPayoffs(p);
        DrawFieldPayoffs(p);
    };
    picPayoffs->press = [this](QMouseEvent* e) { picPayoffs_MouseDown(e->position().x(), e->position().y()); };
    // The page takes the arrow and page keys through the same handler as the editor, so the cell
    // can be moved when the focus is on the grid itself.
    picPayoffs->key = [this](QKeyEvent* e) { return txtPayoffs_KeyDown(e->key()); };
}

namespace {

QColor SignColor(Money v) {
    return v < Money(0) ? QColor(255, 0, 0) : v > Money(0) ? QColor(0, 0, 255) : QColor(0, 0, 0);
}

// Paints the three cells of one entry. l1 and l4 are the column lines left of the amount and of
// "to"/"for", w4 is the width of the latter and right is the last pixel of the base cell. Each
// fill stops at top + h - 2, which leaves the row's bottom line standing.
void DrawEntry(QPainter& p, const PayoffEntry& e, int top, int h, int l1, int l4, int w4, int right) {
    const QColor white(255, 255, 255);
    p.fillRect(QRect(QPoint(l1 + 1, top), QPoint(l4 - 1, top + h - 2)), white);
    p.fillRect(QRect(QPoint(l4 + 1, top), QPoint(l4 + w4 - 2, top + h - 2)), white);
    p.fillRect(QRect(QPoint(l4 + w4, top), QPoint(right, top + h - 2)), white);
    QFont f = p.font();
    f.setBold(true);
    p.setFont(f);
    const int base = top + p.fontMetrics().ascent();
    // The amount passes through ShownAmount while the base is printed as stored. LoadPayoffEditor
    // uses the same pair, so the editor opens on the number that was drawn.
    const Money shown = ShownAmount(e);
    p.setPen(SignColor(shown));
    p.drawText(l1 + 6, base, ToQt(FormatNumberWithCommas(shown)));
    p.setPen(IsToForm(e) ? QColor(0, 0, 0) : QColor(255, 0, 255));
    p.drawText(l4 + 4, base, IsToForm(e) ? "to" : "for");
    p.setPen(SignColor(e.Base));
    p.drawText(l4 + w4 + 5, base, ToQt(FormatNumberWithCommas(e.Base)));
}

void DrawLabelCell(QPainter& p, const QString& label, int left, int right, int top, int h) {
    p.fillRect(QRect(QPoint(left + 1, top), QPoint(right - 1, top + h - 2)), QColor(0, 0, 255));
    QFont f = p.font();
    f.setBold(false);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(left + 3, top + p.fontMetrics().ascent(), label);
}

}  // namespace

// Draws the visible part of the bet table from the top down: grey ground and frame, grid lines,
// then the rows over them. Nothing is cached, so a change to an entry or to the scroll value needs
// no more than an update of the page.
void frmConfigure::DrawBetPayoffs(QPainter& p) {
    const int h = payoffRowHeight_;
    const int l0 = lblPayoffsTitle[0]->x(), l1 = lblPayoffsTitle[1]->x(), l4 = lblPayoffsTitle[4]->x();
    const int w4 = lblPayoffsTitle[4]->width(), sl = vsbPayoffs->x(), sw = vsbPayoffs->width(), t = vsbPayoffs->y();
    p.fillRect(QRect(l0, t - 1, sl - l0, 21 * h + 1), QColor(192, 192, 192));
    Draw3DFrame(p, false, 2, l0, sl + sw - l0 + 1, t - 1, 21 * h + 1);
    p.setPen(Qt::black);
    // Twenty lines separate 21 rows. With rows 16 high and the top at 25, row 0 covers 25 to 39
    // and its line is drawn at 40.
    for (int j = 1; j <= 20; ++j) p.drawLine(l0, t + j * h - 1, sl - 1, t + j * h - 1);
    p.setPen(QColor(0, 128, 128));
    p.drawLine(l1, t - 1, l1, t + 21 * h - 2);
    p.drawLine(l4, t - 1, l4, t + 21 * h - 2);
    p.setPen(QColor(100, 100, 100));
    p.drawLine(l4 + w4 - 1, t - 1, l4 + w4 - 1, t + 21 * h - 2);
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(QPoint(l0, t - 1), QPoint(sl + sw, t + 21 * h - 1)));
    const auto& codes = PayoffRowCodes();
    for (int k = 0; k < kPayoffRowsShown; ++k) {
        // Rows count from 1 and start at the scroll value, so near the end of the list the loop
        // can run out of rows before the table is full.
        const int r = vsbPayoffs->value() + k;
        if (r > kPayoffRowCount) break;
        const int code = codes[size_t(r)];
        const int top = t + k * h;
        DrawLabelCell(p, ToQt(PayoffRowLabel(code)), l0, l1, top, h);
        if (IsPayoffHeadRow(code)) {
            // A heading runs across all the columns. Its fill wipes out the two column lines, so
            // they are drawn again on top.
            p.fillRect(QRect(QPoint(l1 + 1, top), QPoint(sl - 1, top + h - 2)), QColor(0, 0, 255));
            p.setPen(QColor(0, 128, 128));
            p.drawLine(l4, top, l4, top + h - 2);
            p.setPen(QColor(100, 100, 100));
            p.drawLine(l4 + w4 - 1, top, l4 + w4 - 1, top + h - 2);
            continue;
        }
        // The result is used without a null check, so each row code that is not a heading must
        // have an entry behind it.
        DrawEntry(p, *PayoffEntryOfCode(code), top, h, l1, l4, w4, sl - 1);
    }
}

void frmConfigure::DrawFieldPayoffs(QPainter& p) {
    const int h = payoffRowHeight_;
    const int l2 = lblPayoffsTitle[2]->x(), l3 = lblPayoffsTitle[3]->x(), w3 = lblPayoffsTitle[3]->width();
    const int l5 = lblPayoffsTitle[5]->x(), w5 = lblPayoffsTitle[5]->width(), t = vsbPayoffs->y();
    p.fillRect(QRect(l2, t - 1, l3 + w3 - l2, 21 * h + 1), QColor(192, 192, 192));
    Draw3DFrame(p, false, 2, l2, l3 + w3 - l2, t - 1, 21 * h + 1);
    p.setPen(Qt::black);
    for (int j = 1; j <= 20; ++j) p.drawLine(l2, t + j * h - 1, l3 + w3 - 1, t + j * h - 1);
    p.setPen(QColor(0, 128, 128));
    p.drawLine(l3, t - 1, l3, t + 21 * h - 2);
    p.drawLine(l5, t - 1, l5, t + 21 * h - 2);
    p.setPen(QColor(100, 100, 100));
    p.drawLine(l5 + w5 - 1, t - 1, l5 + w5 - 1, t + 21 * h - 2);
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(QPoint(l2, t - 1), QPoint(l3 + w3 - 1, t - 1 + 21 * h)));
    // The Field table shows all its rows at once and is not scrolled; its entries and labels count
    // from 1, hence i + 1.
    for (int i = 0; i < kFieldRows; ++i) {
        const int top = t + i * h;
        DrawLabelCell(p, ToQt(FieldRowLabel(i + 1)), l2, l3, top, h);
        DrawEntry(p, g.bets.FieldPayoffs[size_t(i + 1)], top, h, l3, l5, w5, l3 + w3 - 2);
    }
}

// Keeps the editor on its entry while the bet table scrolls beneath it. The Field table stands
// still, so an editor to the right of the bet table stays where it is.
void frmConfigure::vsbPayoffs_Change(int value) {
    const int h = payoffRowHeight_, t = vsbPayoffs->y();
    if (txtPayoffs->x() < lblPayoffsTitle[2]->x() && txtPayoffs->property("tag").toInt() > 0) {
        txtPayoffs->hide();
        // The editor moves against the scroll: from row 5 to row 8 with rows 16 high, it goes up
        // 48 pixels. If that takes it out of the table it stays hidden but keeps its position and
        // tag, so scrolling back brings it out again.
        txtPayoffs->move(txtPayoffs->x(), txtPayoffs->y() - (value - savedScroll_) * h);
        if (txtPayoffs->y() >= t && txtPayoffs->y() <= t + 20 * h) {
            txtPayoffs->show();
            if (!g.config.SuppressControlEvents) txtPayoffs->setFocus();
        }
    }
    // Updated only after the move above, which needs the difference between the old and the new
    // value.
    savedScroll_ = value;
    g.config.PayoffsScroll = value;
    picPayoffs->update();
}

// Turns a press into a cell and puts the editor there. The keyboard, the refusal code and
// Form_Load use it as well, with made-up positions, so committing the old cell and loading the new
// one happen in one place.
void frmConfigure::picPayoffs_MouseDown(double x, double y) {
    const double l0 = lblPayoffsTitle[0]->x(), l1 = lblPayoffsTitle[1]->x(), l4 = lblPayoffsTitle[4]->x();
    const double w4 = lblPayoffsTitle[4]->width(), l2 = lblPayoffsTitle[2]->x(), l3 = lblPayoffsTitle[3]->x();
    const double w3 = lblPayoffsTitle[3]->width(), l5 = lblPayoffsTitle[5]->x(), w5 = lblPayoffsTitle[5]->width();
    const double vl = vsbPayoffs->x(), vt = vsbPayoffs->y(), vh = vsbPayoffs->height();
    const int h = payoffRowHeight_;
    double ax;
    // ax becomes the editor's left edge for the column that was hit. The label column counts as
    // the amount column: presses at x 20 and x 150 both give 142.
    if (l0 < x && x < l4) ax = l1 + 6;
    else if (l4 < x && x < l4 + w4 - 1) ax = l4 + 4;
    else if (l4 + w4 - 1 < x && x < vl) ax = l4 + w4 + 5;
    else if (l2 < x && x < l5) ax = l3 + 6;
    else if (l5 < x && x < l5 + w5 - 1) ax = l5 + 4;
    else if (l5 + w5 - 1 < x && x < l3 + w3) ax = l5 + w5 + 5;
    else return;
    if (!(vt <= y && y < vt + vh)) return;
    // The row comes from whole row heights below the table's top: 40 pixels down with rows 16 high
    // is row 2, counted from 0.
    const int k = int(CLng(y - vt)) / h;
    const int ay = int(vt) + k * h;
    txtPayoffs->show();
    // A second press on the same cell changes nothing, so text that is still being typed there is
    // kept.
    if (txtPayoffs->x() == int(ax) && txtPayoffs->y() == ay) return;
    // The old cell is committed before the tag and position change, because txtPayoffs_KeyPress
    // works out its entry from those two.
    if (txtPayoffs->property("tag").toInt() > 0) {
        int enter = 13;
        txtPayoffs_KeyPress(enter);
    }
    const bool field = ax >= l2;
    const int r = field ? k + 1 : k + vsbPayoffs->value();
    // These rows of the bet table take no editor: it stays on its earlier cell and only gets the
    // focus. txtPayoffs_KeyDown steps over the same three numbers, so the two lists have to stay
    // alike.
    if (!field && (r == 81 || r == 84 || r == 90)) {
        txtPayoffs->setFocus();
        txtPayoffs->selectAll();
        return;
    }
    // The tag means different things on the two sides: a row number in the Field table, an entry
    // code in the bet table. Readers tell them apart by the editor's column.
    txtPayoffs->setProperty("tag", field ? r : PayoffRowCodes()[size_t(r)]);
    const bool toFor = int(ax) == int(l4 + 4) || int(ax) == int(l5 + 4);
    // The widths follow the column: 23 - 5 = 18 pixels for "to"/"for" and 186 - 136 - 7 = 43 for
    // amounts and bases.
    txtPayoffs->resize(toFor ? int(w4) - 5 : int(l4 - l1) - 7, h - 1);
    txtPayoffs->move(int(ax), ay);
    LoadPayoffEditor();
    // While the window is loading, the editor is placed without pulling the focus to the Payoffs
    // page.
    if (!g.config.SuppressControlEvents) {
        txtPayoffs->setFocus();
        txtPayoffs->selectAll();
    }
}

namespace {

// The editor's column by its left edge: 0..2 bet amount, to/for, base; 3..5 the Field's.
int EditorColumn(QLabel* const titles[6], int left) {
    const int l1 = titles[1]->x(), l4 = titles[4]->x(), w4 = titles[4]->width();
    const int l3 = titles[3]->x(), l5 = titles[5]->x(), w5 = titles[5]->width();
    // These must equal the left edges that picPayoffs_MouseDown sets and the anchors in
    // txtPayoffs_KeyDown; here they come to 142, 190, 214, 444, 492 and 516. An editor a single
    // pixel off gives -1 and is then neither loaded nor committed.
    const int anchors[6] = {l1 + 6, l4 + 4, l4 + w4 + 5, l3 + 6, l5 + 4, l5 + w5 + 5};
    for (int i = 0; i < 6; ++i)
        if (left == anchors[i]) return i;
    return -1;
}

}  // namespace

// Fills the editor from the entry under it. The column picks the table and the part of the entry,
// the tag picks the entry; an editor that has not been placed yet is left alone.
void frmConfigure::LoadPayoffEditor() {
    const int column = EditorColumn(lblPayoffsTitle, txtPayoffs->x());
    const int key = txtPayoffs->property("tag").toInt();
    if (column < 0 || key <= 0) return;
    const PayoffEntry* e = column >= 3 ? &std::as_const(g.bets).FieldPayoffs[size_t(key)] : PayoffEntryOfCode(key);
    if (!e) return;
    // The remainder folds the two tables together: 0 is the amount, 1 the word "to" or "for" and 2
    // the base.
    switch (column % 3) {
        case 0: txtPayoffs->setText(Plain(ShownAmount(*e))); break;
        case 1: txtPayoffs->setText(IsToForm(*e) ? "to" : "for"); break;
        default: txtPayoffs->setText(Plain(e->Base)); break;
    }
    ColorPayoffEditor();
}

void frmConfigure::ColorPayoffEditor() {
    QPalette pal = txtPayoffs->palette();
    const QString t = txtPayoffs->text();
    // The word "for" gets the same magenta that DrawEntry uses; other text is coloured by its
    // value.
    pal.setColor(QPalette::Text, t == "for" ? QColor(255, 0, 255) : Qc(ColorByValue(FromQt(t))));
    pal.setColor(QPalette::Base, Qt::white);
    txtPayoffs->setPalette(pal);
}

void frmConfigure::ReloadPayoffTables() {
    LoadPayoffEditor();
    picPayoffs->update();
    Screens().DrawTable();
}

// Handles one key for the cell under the editor and sets key to 0 when the box must not see it.
// Code 13 commits the text and 8 passes through; other keys switch the form or are filtered. It
// also serves callers without a real key: losing the focus, moving to another cell and
// ValidateConfiguration send 13.
void frmConfigure::txtPayoffs_KeyPress(int& key) {
    const int column = EditorColumn(lblPayoffsTitle, txtPayoffs->x());
    const int entryKey = txtPayoffs->property("tag").toInt();
    if (column < 0 || entryKey <= 0) return;
    const std::optional<PayoffEntryRef> e =
        column >= 3 ? std::optional<PayoffEntryRef>(g.bets.FieldPayoffs[size_t(entryKey)]) : PayoffEntryToEdit(entryKey);
    if (!e) return;
    const std::string text = FromQt(txtPayoffs->text());
    if (key == 13) {
        key = 0;
        if (column % 3 != 1 && !TypedPayoffAccepted()) return;  // the entry stays as it was
        // An amount is stored from the text as typed. A base can still be turned down by
        // CommitPayoffBase, and the box then goes back to the base that is stored.
        if (column % 3 == 0) e->Edit([&](PayoffEntry& v) { CommitPayoffAmount(v, text); });
        else if (column % 3 == 2 && !e->Edit([&](PayoffEntry& v) { return CommitPayoffBase(v, text); }))
            txtPayoffs->setText(Plain(e->Base));
        picPayoffs->update();
        return;
    }
    // In this column nothing is typed as text: each key is offered to SwitchPayoffForm and then
    // swallowed, so the box can hold only "to" or "for".
    if (column % 3 == 1) {
        if (e->Edit([&](PayoffEntry& v) { return SwitchPayoffForm(v, key); })) {
            txtPayoffs->setText(IsToForm(*e) ? "to" : "for");
            picPayoffs->update();
        }
        key = 0;
        return;
    }
    if (key == 8) return;
    // The filter gets the selection start and length along with the text, so it can judge the text
    // as it would be after the key replaces the selection.
    NumericField box{text, txtPayoffs->hasSelectedText() ? txtPayoffs->selectionStart() : txtPayoffs->cursorPosition(),
                     int(txtPayoffs->selectedText().size()), txtPayoffs->maxLength()};
    // Amounts may have two decimals and, for some entries, a minus sign; bases are whole numbers
    // without a sign.
    if (column % 3 == 0) FilterNumericKey(box, key, 2, ToFlag(PayoffAmountAllowsMinus(column >= 3, entryKey)));
    else FilterNumericKey(box, key, 0, kOff);
}

// Tells whether the editor's text may stand. It is true where there is no number to judge: an
// editor not on an entry, or one in a "to"/"for" column.
bool frmConfigure::TypedPayoffAccepted() {
    const int column = EditorColumn(lblPayoffsTitle, txtPayoffs->x());
    if (column < 0 || column % 3 == 1 || txtPayoffs->property("tag").toInt() <= 0) return true;  // "to" or "for"
    return AmountBoxAccepted(txtPayoffs);
}

// Moves the editor by cell and returns true when the key belongs to the grid, even if there is
// nowhere to go. That is why Left and Right change the column and do not move the caret in the
// text.
bool frmConfigure::txtPayoffs_KeyDown(int key) {
    if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down &&
        key != Qt::Key_PageUp && key != Qt::Key_PageDown)
        return false;
    const int h = payoffRowHeight_, t = vsbPayoffs->y();
    const int left = txtPayoffs->x(), top = txtPayoffs->y();
    const int column = EditorColumn(lblPayoffsTitle, left);
    if (column < 0) return true;
    const int l1 = lblPayoffsTitle[1]->x(), l4 = lblPayoffsTitle[4]->x(), w4 = lblPayoffsTitle[4]->width();
    const int l3 = lblPayoffsTitle[3]->x(), l5 = lblPayoffsTitle[5]->x(), w5 = lblPayoffsTitle[5]->width();
    const int anchors[6] = {l1 + 6, l4 + 4, l4 + w4 + 5, l3 + 6, l5 + 4, l5 + w5 + 5};
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        // Columns run 0 to 5 across both tables, so Right from the bet table's base (2) goes to
        // the Field's amount (3) at the same height. At either end the editor stays put.
        const int to = column + (key == Qt::Key_Right ? 1 : -1);
        if (to >= 0 && to < 6) picPayoffs_MouseDown(anchors[to], top);
        return true;
    }
    if (column >= 3) {  // the Field table does not scroll
        int y = top;
        if (key == Qt::Key_Up && top > t) y = top - h;
        else if (key == Qt::Key_Down && top < t + 20 * h) y = top + h;
        else if (key == Qt::Key_PageUp) y = t;
        else if (key == Qt::Key_PageDown) y = t + 20 * h;
        picPayoffs_MouseDown(left, y);
        return true;
    }
    // The entry's row is its place in the view plus the scroll value: three rows below the top
    // with the bar at 10 is row 13.
    const int r = int(CLng(double(top - t) / h)) + vsbPayoffs->value();
    int target = key == Qt::Key_Up ? r - 1 : key == Qt::Key_Down ? r + 1 : key == Qt::Key_PageUp ? r - 20 : r + 20;
    // The rows without an editor are stepped over in the direction of travel: Down from 80 goes to
    // 82, and Up from 82 goes to 80.
    if (key == Qt::Key_Up && (target == 81 || target == 84 || target == 90)) --target;
    if (key == Qt::Key_Down && (target == 81 || target == 84 || target == 90)) ++target;
    target = std::clamp(target, 1, kPayoffRowCount);
    // Scrolls just far enough to bring the target to the last visible line: for row 50 the bar
    // goes to 30, which shows rows 30 to 50.
    if (target > vsbPayoffs->value() + 20) vsbPayoffs->setValue(target - 20);
    if (target < vsbPayoffs->value()) vsbPayoffs->setValue(target);
    // The row offset is taken from the bar after scrolling, since setValue may have changed it.
    picPayoffs_MouseDown(txtPayoffs->x(), t + (target - vsbPayoffs->value()) * h);
    return true;
}

void frmConfigure::SelectPayoffRow(int row) {
    const int h = payoffRowHeight_, t = vsbPayoffs->y();
    const double x = lblPayoffsTitle[1]->x() + 6;
    // The last rows cannot be scrolled to the top. The bar then stops at its maximum and the press
    // lands as many rows further down as the row lies beyond it.
    if (row > vsbPayoffs->maximum()) {
        vsbPayoffs->setValue(vsbPayoffs->maximum());
        picPayoffs_MouseDown(x, t + h * (row - vsbPayoffs->value()));
    } else {
        vsbPayoffs->setValue(row);
        picPayoffs_MouseDown(x, t);
    }
}

void frmConfigure::SelectFieldRow(int row) {
    const int h = payoffRowHeight_, t = vsbPayoffs->y();
    // Aims just above the bottom of the row. For row 2 with rows 16 high that is 30 pixels down,
    // which picPayoffs_MouseDown divides back to index 1 and so to row 2.
    picPayoffs_MouseDown(lblPayoffsTitle[3]->x() + 6, row == 1 ? t : t + row * h - 2);
}

// ---- Comps ----------------------------------------------------------------

void frmConfigure::BuildComps() {
    QWidget* page = pages[kTabComps];
    auto* list = Panel(page, "picCompList", 12, 12, 272, 336);
    Label(list, "Bets figured in comps", 8, 4, 270);
    lstCompBets = YesNoList(list, "lstCompBets", 8, 26, 256, 240);
    cmdYes = Button(list, "cmdYes", "Yes", 8, 274, 122);
    cmdNo = Button(list, "cmdNo", "No", 142, 274, 122);
    cmdSelectAll = Button(list, "cmdSelectAll", "Select All", 8, 304, 122);
    cmdDefault = Button(list, "cmdDefault", "Default", 142, 304, 122);
    connect(cmdYes, &QPushButton::clicked, this, [this] { CompEdit(0); });
    connect(cmdNo, &QPushButton::clicked, this, [this] { CompEdit(1); });
    connect(cmdDefault, &QPushButton::clicked, this, [this] { CompEdit(2); });
    connect(lstCompBets, &QListWidget::itemDoubleClicked, this, [this] { CompEdit(3); });
    connect(cmdSelectAll, &QPushButton::clicked, this, [this] {
        lstCompBets->selectAll();
        lstCompBets->setFocus();
    });
    auto* figure = Label(page, "Figure comps based on:", 296, 16, 270, 24);
    figure->setObjectName("lblFigureComps");
    QFont big("Arial");
    big.setPointSize(12);
    big.setBold(true);
    figure->setFont(big);
    const char* bases[3] = {" Theoretical house vig", " Total comp action", " Average comp action and time"};
    for (int i = 0; i < 3; ++i) {
        optBaseComps[i] = Option(page, QString("optBaseComps%1").arg(i), bases[i], 306, 48 + 24 * i, 260);
        connect(optBaseComps[i], &QRadioButton::clicked, this, [i] { g.config.BaseComps = i; });
    }
    chkCompsUseTrueProbs = Check(page, "chkCompsUseTrueProbs", " Always figure with the true dice probabilities", 296,
                                 136, 280);
    connect(chkCompsUseTrueProbs, &QCheckBox::clicked, this,
            [this] { g.config.CompsUseTrueProbs = ToFlag(chkCompsUseTrueProbs->isChecked()); });
    Label(page, "Comp rate:", 296, 176, 80, 22)->setObjectName("lblCompRate");
    txtCompRate = new QLineEdit(page);
    txtCompRate->setObjectName("txtCompRate");
    txtCompRate->setGeometry(380, 176, 60, 22);
    txtCompRate->setMaxLength(5);
    txtCompRate->setProperty("decimals", 2);
    txtCompRate->setProperty("minus", false);
    txtCompRate->installEventFilter(this);
    connect(txtCompRate, &QLineEdit::textChanged, this, [this] {
        if (const auto amount = TypedAmount(txtCompRate)) g.config.CompRate = *amount;
        ColorBox(txtCompRate);
    });
    Label(page, "%", 444, 176, 20, 22)->setObjectName("lblPct");
    pages[kTabComps]->paint = [this, list](QPainter& p) { PaintPage(p, pages[kTabComps], {list}); };
}

void frmConfigure::CompEdit(int how) {
    for (int r = 0; r < lstCompBets->count(); ++r) {
        QListWidgetItem* item = lstCompBets->item(r);
        if (!item->isSelected()) continue;
        const int bet = item->data(Qt::UserRole).toInt();
        // Command 0 is Yes, 2 the default and 3 a flip of the present text; No (1) meets none of
        // the three tests and so comes out false.
        const bool yes = how == 0 || (how == 2 && CompBetCountsByDefault(bet)) || (how == 3 && !item->text().endsWith("Yes"));
        item->setText(ToQt(YesNoRow(bet, yes)));
    }
    // The masks are rebuilt from the rows.
    g.config.CompBets = {0, 0, 0, 0};
    for (int r = 0; r < lstCompBets->count(); ++r)
        if (lstCompBets->item(r)->text().endsWith("Yes")) SetCompBetCounts(lstCompBets->item(r)->data(Qt::UserRole).toInt(), true);
    if (how != 3) lstCompBets->setFocus();
}

// ---- Bankroll -------------------------------------------------------------

void frmConfigure::BuildBankroll() {
    QWidget* page = pages[kTabBankroll];
    cmbPlayer = Combo(page, "cmbPlayer", 12, 12, 220, {});
    connect(cmbPlayer, &QComboBox::activated, this, [this] { cmbPlayer_Click(); });
    auto* status = Panel(page, "picBankrollStatus", 12, 48, 290, 104);
    Label(status, "Amount Invested:", 8, 8, 140, 20, Qt::AlignRight | Qt::AlignVCenter);
    lblWonLost = Label(status, "Won/Lost:", 8, 34, 140, 20, Qt::AlignRight | Qt::AlignVCenter);
    lblWonLost->setObjectName("lblWonLost");
    Label(status, "Current Bankroll:", 8, 72, 140, 20, Qt::AlignRight | Qt::AlignVCenter);
    lblInvestedBankroll = Label(status, "", 150, 8, 128, 20, Qt::AlignRight | Qt::AlignVCenter);
    lblNet = Label(status, "", 150, 34, 128, 20, Qt::AlignRight | Qt::AlignVCenter);
    lblCurrentBankroll = Label(status, "", 150, 72, 128, 20, Qt::AlignRight | Qt::AlignVCenter);
    lblInvestedBankroll->setObjectName("lblInvestedBankroll");
    lblNet->setObjectName("lblNet");
    lblCurrentBankroll->setObjectName("lblCurrentBankroll");
    auto* atm = Panel(page, "picATM", 318, 48, 246, 104);
    lblATM = Label(atm, "ATM", 12, 6, 100, 24);
    lblATM->setObjectName("lblATM");
    QFont big("Arial");
    big.setPointSize(12);
    big.setBold(true);
    lblATM->setFont(big);
    txtAddSub = new QLineEdit(atm);
    txtAddSub->setObjectName("txtAddSub");
    txtAddSub->setGeometry(12, 46, 90, 22);
    txtAddSub->setMaxLength(7);
    txtAddSub->setProperty("decimals", 2);
    txtAddSub->setProperty("minus", false);
    txtAddSub->installEventFilter(this);
    connect(txtAddSub, &QLineEdit::textChanged, this, [this] {
        if (const auto amount = TypedAmount(txtAddSub)) g.players.AtmAmount = *amount;
        ColorBox(txtAddSub);
    });
    cmdAddSub[0] = Button(atm, "cmdAddSub0", "Withdraw", 120, 26, 110, 26);
    cmdAddSub[1] = Button(atm, "cmdAddSub1", "Deposit", 120, 62, 110, 26);
    for (int i = 0; i < 2; ++i) connect(cmdAddSub[i], &QPushButton::clicked, this, [this, i] { cmdAddSub_Click(i); });
    chkAllowNegBankroll = Check(page, "chkAllowNegBankroll", " Allow negative bankroll", 12, 166, 260);
    connect(chkAllowNegBankroll, &QCheckBox::clicked, this, [this] { chkAllowNegBankroll_Click(); });
    Label(page, "For every new session:", 12, 200, 260)->setObjectName("lblForEvery");
    auto* fresh = Panel(page, "picBankrollNew", 12, 222, 552, 110);
    const char* types[3] = {" Start bankroll with:", " Prompt for starting bankroll",
                            " Carry forward bankroll from previous session"};
    for (int i = 0; i < 3; ++i) {
        optBankrollInitType[i] = Option(fresh, QString("optBankrollInitType%1").arg(i), types[i], 12, 12 + 32 * i,
                                        i == 0 ? 190 : 400);
        connect(optBankrollInitType[i], &QRadioButton::clicked, this, [this, i] { optBankrollInitType_Click(i); });
    }
    txtBankrollInitAmount = new QLineEdit(fresh);
    txtBankrollInitAmount->setObjectName("txtBankrollInitAmount");
    txtBankrollInitAmount->setGeometry(206, 11, 90, 22);
    txtBankrollInitAmount->setMaxLength(7);
    txtBankrollInitAmount->setProperty("decimals", 2);
    // This box alone has "minus" set to true, so its key filter can let a sign through.
    txtBankrollInitAmount->setProperty("minus", true);
    txtBankrollInitAmount->installEventFilter(this);
    connect(txtBankrollInitAmount, &QLineEdit::textChanged, this, [this] { txtBankrollInitAmount_Change(); });
    pages[kTabBankroll]->paint = [this, status, atm, fresh](QPainter& p) {
        PaintPage(p, pages[kTabBankroll], {fresh, atm, status});
    };
    status->paint = [status](QPainter& p) {
        p.setPen(Text2());
        p.drawLine(150, 62, 278, 62);
        (void)status;
    };
}

void frmConfigure::cmbPlayer_Click() {
    // The starting bankroll typed for the player shown is an amount before
    // the next player's is shown.
    if (g.config.ConfigurePlayer > 0 && !AmountBoxAccepted(txtBankrollInitAmount)) {
        const int back = cmbPlayer->findData(g.config.ConfigurePlayer);
        // setCurrentIndex does not emit activated, so putting the list back does not run this
        // handler again.
        if (back >= 0) cmbPlayer->setCurrentIndex(back);
        txtBankrollInitAmount->setFocus();
        return;
    }
    const int seat = cmbPlayer->currentData().toInt();
    // The seat is switched before the controls are filled, because setting the amount's text runs
    // txtBankrollInitAmount_Change, which stores into the seat named here. The other way round,
    // the new player's amount would land on the previous player.
    g.config.ConfigurePlayer = seat;
    if (seat < 1) return;
    // The opening type, the opening amount and the negative-bankroll flag are stored by seat - 1,
    // while Bankroll and InvestedBankroll are indexed by the seat itself: for seat 3 that is 2 and
    // 3.
    const size_t i = size_t(seat - 1);
    const int type = g.players.BankrollInitType[i];
    if (type >= 0 && type <= 2) optBankrollInitType[type]->setChecked(true);
    ShowBankrollFigures();
    // Positive means won: 500 invested with a bankroll of 450 gives -50, and the caption becomes
    // "Lost:".
    const Money net = g.players.Bankroll[size_t(seat)] - g.players.InvestedBankroll[size_t(seat)];
    lblWonLost->setText(net > Money(0) ? "Won:" : net < Money(0) ? "Lost:" : "Won/Lost:");
    txtBankrollInitAmount->setText(Plain(g.players.BankrollInitAmount[i]));
    const bool was = g.config.SuppressControlEvents;
    g.config.SuppressControlEvents = kOn;
    chkAllowNegBankroll->setChecked(g.players.AllowNegBankroll[i] == kOn);
    g.config.SuppressControlEvents = ToFlag(was);
}

void frmConfigure::ShowBankrollFigures() {
    const int seat = g.config.ConfigurePlayer;
    if (seat < 1) return;
    const Money invested = g.players.InvestedBankroll[size_t(seat)];
    const Money current = g.players.Bankroll[size_t(seat)];
    // "#,#.00##;-#,#.00##;0.00": no leading zero, except that zero shows as 0.00.
    auto money = [](Money m) { return m == Money(0) ? QString("0.00") : ToQt(FormatDecimal(m, 2, 4, true, false)); };
    lblInvestedBankroll->setText(money(invested));
    lblCurrentBankroll->setText(money(current));
    lblNet->setText(money(current - invested));
    ColorBankrollFigure(lblInvestedBankroll, invested);
    ColorBankrollFigure(lblNet, current - invested);
    ColorBankrollFigure(lblCurrentBankroll, current);
}

void frmConfigure::ColorBankrollFigure(QLabel* label, Money v) {
    QColor c;
    // On a panel darker than 170 the sign colours are given up for the panel's own text colour;
    // from 170 up, a loss, a gain and zero each have a colour.
    if (g.table.FormsBg2Brightness < 170) c = Text2();
    else c = v < Money(0) ? Qc(g.table.NegativeAmountColor) : v > Money(0) ? QColor(0, 0, 255) : QColor(0, 0, 0);
    SetForeground(label, c);
}

void frmConfigure::cmdAddSub_Click(int index) {
    if (g.config.ConfigurePlayer == 0) return WarnNoPlayers();
    // AtmAmount follows the box only while the text is an amount, so the text is checked first;
    // otherwise an older amount would be moved.
    if (!AmountBoxAccepted(txtAddSub)) return;
    AtmTransaction(g.config.ConfigurePlayer, index, g.players.AtmAmount);
    ShowBankrollFigures();
    Screens().DrawTable();
}

// Without a player a new tick is taken back with a warning. With one, removing the tick may be
// disallowed, so the box is corrected first and the setting is then read from it, which keeps the
// two alike.
void frmConfigure::chkAllowNegBankroll_Click() {
    if (g.config.SuppressControlEvents) return;
    const int seat = g.config.ConfigurePlayer;
    if (seat == 0) {
        if (chkAllowNegBankroll->isChecked()) {
            chkAllowNegBankroll->setChecked(false);
            WarnNoPlayers();
        }
        return;
    }
    if (!chkAllowNegBankroll->isChecked() && !MayDisallowNegativeBankroll(seat)) chkAllowNegBankroll->setChecked(true);
    g.players.AllowNegBankroll[size_t(seat - 1)] = ToFlag(chkAllowNegBankroll->isChecked());
}

void frmConfigure::optBankrollInitType_Click(int index) {
    const int seat = g.config.ConfigurePlayer;
    if (seat > 0) {
        g.players.BankrollInitType[size_t(seat - 1)] = index;
        return;
    }
    if (g.config.SuppressControlEvents) return;
    // Qt does not let the checked button of an exclusive group be unchecked, so exclusion is
    // lifted for the moment it takes to clear the choice.
    optBankrollInitType[index]->setAutoExclusive(false);
    optBankrollInitType[index]->setChecked(false);
    optBankrollInitType[index]->setAutoExclusive(true);
    WarnNoPlayers();
}

void frmConfigure::txtBankrollInitAmount_Change() {
    const int seat = g.config.ConfigurePlayer;
    if (seat > 0) {
        if (const auto amount = TypedAmount(txtBankrollInitAmount)) g.players.BankrollInitAmount[size_t(seat - 1)] = *amount;
        ColorBox(txtBankrollInitAmount);
        return;
    }
    if (txtBankrollInitAmount->text() != "0") {
        // setText calls this handler again, but the text is then "0" and the inner call ends at
        // the test above, so the warning comes once.
        txtBankrollInitAmount->setText("0");
        if (!g.config.SuppressControlEvents) WarnNoPlayers();
    }
}

// ---- Sound ----------------------------------------------------------------

void frmConfigure::BuildSound() {
    QWidget* page = pages[kTabSound];
    struct Row { QPushButton** button; const char* name; const char* caption; QComboBox** list; const char* listName; };
    const Row rows[4] = {
        {&cmdTestStickPerson, "cmdTestStickPerson", "StickPerson", &cmbStickPerson, "cmbStickPerson"},
        {&cmdTestDice, "cmdTestDice", "Dice", &cmbDiceSound, "cmbDiceSound"},
        {&cmdTestChecks, "cmdTestChecks", "Checks", &cmbCheckSound, "cmbCheckSound"},
        {&cmdTestWin, "cmdTestWin", "Win", &cmbWinSound, "cmbWinSound"},
    };
    int32_t* settings[4] = {&g.dice.StickPersonVoice, &g.dice.DiceSound, &g.dice.CheckSound, &g.dice.WinSound};
    for (int i = 0; i < 4; ++i) {
        *rows[i].button = Button(page, rows[i].name, rows[i].caption, 80, 44 + 42 * i, 110, 26);
        *rows[i].list = Combo(page, rows[i].listName, 204, 46 + 42 * i, 220, {});
        int32_t* s = settings[i];
        QComboBox* list = *rows[i].list;
        // currentIndexChanged also fires for changes made by code, and the index is stored as it
        // is; a fill of the list therefore has to block the signals.
        connect(list, &QComboBox::currentIndexChanged, this, [s, list] { *s = list->currentIndex(); });
        connect(*rows[i].button, &QPushButton::clicked, this, [this, i] { TestSound(i); });
    }
    chkAutoBetSounds = Check(page, "chkAutoBetSounds", " Disable Auto-Bet sounds", 80, 222, 260);
    chkDisableAllSound = Check(page, "chkDisableAllSound", " Disable all game sounds", 80, 250, 260);
    connect(chkAutoBetSounds, &QCheckBox::toggled, this,
            [this] { g.dice.DisableAutoBetSounds = ToFlag(chkAutoBetSounds->isChecked()); });
    connect(chkDisableAllSound, &QCheckBox::toggled, this, [this] { chkDisableAllSound_Click(); });
    vsbVolume = new QScrollBar(Qt::Vertical, page);
    vsbVolume->setObjectName("vsbVolume");
    vsbVolume->setGeometry(470, 56, 18, 186);
    vsbVolume->setRange(0, 255);
    vsbVolume->setSingleStep(10);
    vsbVolume->setPageStep(50);
    UpsideDownBar(vsbVolume);  // 255 at the top
    // The slider sets the level of the program's own sound output, both
    // channels alike.
    connect(vsbVolume, &QScrollBar::valueChanged, this, [this](int v) {
        // Spreads the bar's 0 to 255 over the full 16 bits: 255 gives 65535, and 128 gives 32896,
        // which Form_Load turns back into 128 by dividing by 256.
        volumeLevel_ = v * 256 + v;
        Sound().SetVolume(uint32_t(volumeLevel_) | uint32_t(volumeLevel_) << 16);
        // The level is kept only when the user moves the bar. While Form_Load positions it,
        // loadingVolume_ holds this back.
        if (!loadingVolume_) KeepVolume(Sound().Volume());  // for the next start
    });
    Label(page, "max", 462, 36, 40, 18, Qt::AlignCenter);
    Label(page, "min", 462, 244, 40, 18, Qt::AlignCenter);
    lblVolume = Label(page, "V\no\nl\nu\nm\ne", 494, 56, 16, 100, Qt::AlignCenter);
    lblVolume->setObjectName("lblVolume");
    lblVolume->move(lblVolume->x(), vsbVolume->y() + (vsbVolume->height() - lblVolume->height()) / 2);
    pages[kTabSound]->paint = [this](QPainter& p) {
        const QRect r(QPoint(cmdTestStickPerson->x() - 30, cmdTestStickPerson->y() - 30),
                      QPoint(vsbVolume->x() + vsbVolume->width() + 30 + 14, chkDisableAllSound->y() +
                                                                                chkDisableAllSound->height() + 30));
        Draw3DFrame(p, false, 2, r.left(), r.width(), r.top(), r.height());
        p.setPen(Qt::black);
        p.setBrush(Bg2());
        p.drawRect(r.adjusted(0, 0, -1, -1));
    };
}

void frmConfigure::chkDisableAllSound_Click() {
    const bool off = chkDisableAllSound->isChecked();
    g.dice.DisableAllSound = ToFlag(off);
    // Form_Load calls this directly as well, because toggled stays silent when the stored state
    // equals the box's initial one. The volume bar is not in the list and stays usable.
    for (QWidget* w : std::initializer_list<QWidget*>{cmbStickPerson, cmbDiceSound, cmbCheckSound, cmbWinSound,
                                                      chkAutoBetSounds, cmdTestStickPerson, cmdTestDice, cmdTestChecks,
                                                      cmdTestWin})
        w->setEnabled(!off);
}

void frmConfigure::TestSound(int which) {
    auto& d = g.dice;
    if (which == 0) {
        // Voice 0 is "< none >", and a stored number beyond the list has no files to play.
        if (d.StickPersonVoice < 1 || d.StickPersonVoice >= int(d.StickPersonVoices.size())) return;
        d.SoundFilePath = ResourcePath(d.StickPersonVoices[size_t(d.StickPersonVoice)] + "13.stk");
        Sound().Stop();
        Sound().Play(d.SoundFilePath, false);
        return;
    }
    // A generator of its own, seeded once per run of the program, so trying out sounds draws no
    // numbers from the dice generator.
    static std::mt19937 general{std::random_device{}()};
    const double r = std::uniform_real_distribution<double>(0.0, 1.0)(general);
    const std::vector<std::string>& list = which == 1 ? d.DiceSounds : which == 2 ? d.CheckSounds : d.WinSounds;
    const int setting = which == 1 ? d.DiceSound : which == 2 ? d.CheckSound : d.WinSound;
    const std::string file = SoundSampleFile(list, setting, r);
    if (file.empty()) return;
    d.SoundFilePath = file;
    // The checks sound (2) starts without stopping what is playing; the dice and win sounds cut it
    // off first.
    if (which != 2) Sound().Stop();
    Sound().Play(file, false);
}

// ---- Misc. ----------------------------------------------------------------

void frmConfigure::BuildMisc() {
    QWidget* page = pages[kTabMisc];
    Label(page, "Notices", 12, 6, 260);
    auto* notices = Panel(page, "picNotices", 12, 26, 290, 140);
    const char* captions[5] = {" Actions not allowed", " Betting limits reached", " Charges and/or change",
                               " Auto-Bet messages normal play", " Auto-Bet messages Hyper-Drive"};
    for (int i = 0; i < 5; ++i) chkNotify[i] = Check(notices, QString("chkNotify%1").arg(i).toLatin1(), captions[i], 12,
                                                      10 + 25 * i, 270);
    chkColorPrint = Check(page, "chkColorPrint", " Color printer", 12, 182, 260);
    chkSnapMouse = Check(page, "chkSnapMouse", " Snap mouse-pointer", 12, 208, 260);
    connect(chkColorPrint, &QCheckBox::toggled, this, [this] { SetColorPrint(chkColorPrint->isChecked()); });
    connect(chkSnapMouse, &QCheckBox::clicked, this, [this] { g.core.SnapMouse = ToFlag(chkSnapMouse->isChecked()); });
    Label(page, "Random Number Generator", 320, 6, 250);
    auto* rng = Panel(page, "picRNG", 320, 26, 244, 236);
    cmbRNG = Combo(rng, "cmbRNG", 12, 12, 220,
                   {"RNG #1", "RNG #2", "RNG #3", "RNG #4", "RNG #5", "RNG #6 (#1 and #5)", "RNG #7 (#2 and #4)",
                    "RNG #8 (#1 single call)"});
    connect(cmbRNG, &QComboBox::currentIndexChanged, this, [this] { cmbRNG_Click(); });
    optSeedRNG[0] = Option(rng, "optSeedRNG0", " Seed normally", 12, 46, 220);
    optSeedRNG[1] = Option(rng, "optSeedRNG1", " User seed", 12, 70, 220);
    for (int i = 0; i < 2; ++i)
        connect(optSeedRNG[i], &QRadioButton::toggled, this, [this] { g.dice.UserSeedMode = ToFlag(optSeedRNG[1]->isChecked()); });
    cmdSeedRNG = Button(rng, "cmdSeedRNG", "Seed RNG now", 12, 100, 150, 26);
    connect(cmdSeedRNG, &QPushButton::clicked, this, [this] {
        int32_t mode = 0;
        SeedRNG(mode);
        lblLastSeed->setText(QString::number(g.dice.LastSeed));
        ShowMessage("The random number generator has now been seeded.", "RNG Seeded", 0, kHelpContext);
    });
    chkReSeed = Check(rng, "chkReSeed", " Re-seed new sessions", 12, 138, 220);
    connect(chkReSeed, &QCheckBox::clicked, this, [this] { g.players.ReseedNewSessions = ToFlag(chkReSeed->isChecked()); });
    Label(rng, "Last entered seed:", 12, 172, 220);
    lblLastSeed = Label(rng, "", 12, 194, 220);
    lblLastSeed->setObjectName("lblLastSeed");
    pages[kTabMisc]->paint = [this, notices, rng](QPainter& p) { PaintPage(p, pages[kTabMisc], {notices, rng}); };
}

void frmConfigure::cmbRNG_Click() {
    const int chosen = ChooseRng(cmbRNG->currentIndex());
    // ChooseRng may settle on another generator than the one picked. Moving the list to it runs
    // this handler again, and that ends when the answer equals the selection.
    if (chosen != cmbRNG->currentIndex()) cmbRNG->setCurrentIndex(chosen);
}

// ---- The frame --------------------------------------------------------------

void frmConfigure::PaintPage(QPainter& p, QWidget* page, std::initializer_list<QWidget*> panels) {
    (void)page;
    // The geometry is read at each paint, so the frame around a drop-down panel follows it as it
    // opens and closes.
    for (QWidget* w : panels) Draw3DFrame(p, false, 2, w->x(), w->width(), w->y(), w->height());
}

// Fills the controls from g. Order matters in places: the tab is settled first, player and payoff
// cell need their lists and row height ready, and SuppressControlEvents stays on to the end so
// that handlers checking it do not warn, recompute or take the focus.
void frmConfigure::Form_Load() {
    auto& c = g.config;
    auto& b = g.bets;
    c.SuppressControlEvents = kOn;
    // A stored tab number without a page falls back to Bets, so some page is shown in any case.
    if (!TabAvailable(c.ConfigTab)) c.ConfigTab = kTabBets;
    ShowConfigTab();
    TrapStep("Form Configure Form_Load", 1, [&] {
        checksDice_->LoadSettings();
        colors_->LoadSettings();
    });
    TrapStep("Form Configure Form_Load", 2, [&] { probability_->LoadSettings(); });
    TrapStep("Form Configure Form_Load", 5, [&] {
        // Sound page.
        volumeLevel_ = int(Sound().Volume() & 0xFFFFu);
        loadingVolume_ = true;
        vsbVolume->setValue(volumeLevel_ / 256);
        loadingVolume_ = false;
        chkAutoBetSounds->setChecked(g.dice.DisableAutoBetSounds == kOn);
        chkDisableAllSound->setChecked(g.dice.DisableAllSound == kOn);
        chkDisableAllSound_Click();
        // Filling a list moves its selection; the setting is the one that
        // stays, so the window's opening changes no sound choice.
        auto fill = [](QComboBox* list, const std::vector<std::string>& names, bool files, int32_t& setting) {
            const int32_t chosen = setting;
            const QSignalBlocker quiet(list);
            list->clear();
            list->addItem("< none >");
            // Element 0 holds the number of names as text and the names start at 1. The loop also
            // stops at the end of the vector, should the number be larger.
            const int n = names.empty() ? 0 : int(Val(names[0]));
            for (int i = 1; i <= n && i < int(names.size()); ++i) {
                std::string name = names[size_t(i)];
                // Cuts at the first dot, so "ding.wav" is listed as "ding"; a name without a dot
                // stays whole.
                if (files) name = name.substr(0, name.find('.'));
                list->addItem(ToQt(name));
            }
            // A random choice is offered only among at least two files. It follows the names, so
            // with 3 of them its index, and the stored setting, is 4.
            if (files && n > 1) list->addItem("< random >");
            // A stored choice that the list no longer has becomes 0, "< none >".
            setting = chosen < 0 || chosen >= list->count() ? 0 : chosen;
            list->setCurrentIndex(setting);
        };
        fill(cmbStickPerson, g.dice.StickPersonVoices, false, g.dice.StickPersonVoice);
        fill(cmbDiceSound, g.dice.DiceSounds, true, g.dice.DiceSound);
        fill(cmbCheckSound, g.dice.CheckSounds, true, g.dice.CheckSound);
        fill(cmbWinSound, g.dice.WinSounds, true, g.dice.WinSound);
    });
    TrapStep("Form Configure Form_Load", 7, [&] {
        cmbPlayer->clear();
        // Empty seats are left out, so a list position is not a seat number; the seat travels as
        // the item's data.
        for (int seat = 1; seat <= 8; ++seat)
            if (!g.players.PlayerNames[size_t(seat)].empty())
                cmbPlayer->addItem(ToQt(g.players.PlayerNames[size_t(seat)]), seat);
        if (cmbPlayer->count() == 0) {
            // Seat 0 means that nobody plays, and the handlers of this page answer it with
            // WarnNoPlayers.
            c.ConfigurePlayer = 0;
        } else {
            const int at = cmbPlayer->findData(c.ConfigurePlayer);
            cmbPlayer->setCurrentIndex(at < 0 ? 0 : at);
            // Called by hand because activated does not fire for a selection made by code.
            cmbPlayer_Click();
        }
        txtAddSub->setText(Plain(g.players.AtmAmount));
    });
    TrapStep("Form Configure Form_Load", 8, [&] {
        // Setting a text runs the box's own textChanged handler, which reads the amount into its
        // setting again and colours the box.
        txtMinPlacardBet->setText(Plain(b.MinPlacardBet));
        txtMinPlacardPropBet->setText(Plain(b.MinPlacardPropBet));
        txtMaxPlacardBet->setText(Plain(b.MaxPlacardBet));
        txtMaxPropBetPayoff->setText(Plain(b.MaxPropBetPayoff));
        txtMaxOddsBet->setText(Plain(b.MaxOddsBet));
        txtOddsAllowed410->setText(Plain(b.OddsAllowed410));
        txtOddsAllowed59->setText(Plain(b.OddsAllowed59));
        txtOddsAllowed68->setText(Plain(b.OddsAllowed68));
        txtMaxFireBet->setText(Plain(b.MaxFireBet));
        // Taken before the user can edit anything; ValidateConfiguration hands it to
        // OfferComeOutStandard as the state to compare with.
        baseline_ = CurrentComeOutStandard();
        lstWorkOnComeOut->clear();
        for (int row = 0; row < kComeOutListBets; ++row) {
            const int bet = ComeOutListBet(row);
            auto* item = new QListWidgetItem(ToQt(YesNoRow(bet, b.WorkOnComeOut[size_t(BS(bet, 0))] == 1)));
            item->setData(Qt::UserRole, bet);
            lstWorkOnComeOut->addItem(item);
        }
        txtLayVigPct->setText(Plain(b.LayVigPct * 100));
        optLayVig[b.LayVigAllBets == kOn ? 0 : 1]->setChecked(true);
        txtBuyVigPct->setText(Plain(b.BuyVigPct * 100));
        optBuyVig[b.BuyVigAllBets == kOn ? 0 : 1]->setChecked(true);
        cmbRoundLayVig->setCurrentIndex(b.RoundLayVig >= 0 && b.RoundLayVig < 3 ? b.RoundLayVig : 0);
        cmbRoundBuyVig->setCurrentIndex(b.RoundBuyVig >= 0 && b.RoundBuyVig < 3 ? b.RoundBuyVig : 0);
        cmbBetNeededToShoot->setCurrentIndex(b.BetNeededToShoot);
        if (b.BarDont == 2) optBarDont[0]->setChecked(true);
        if (b.BarDont == 12) optBarDont[1]->setChecked(true);
        chkAllowPutBets->setChecked(b.AllowPutBets == kOn);
        chkReturnAbandonedBets->setChecked(g.config.ReturnAbandonedBets == kOn);
        chkUseBig68->setChecked(b.UseBig68 == kOn);
        chkUseSpecialPropBets->setChecked(b.UseSpecialPropBets == kOn);
        chkUseMidwayBet->setChecked(b.UseMidwayBet == kOn);
        chkUseFireBet->setChecked(b.UseFireBet == kOn);
        // setChecked does not emit clicked, so BetGroupClick has not run and the Fire bet limit
        // has to be shown or hidden here.
        txtMaxFireBet->setVisible(b.UseFireBet == kOn);
        lblMaxFireBet->setVisible(b.UseFireBet == kOn);
        cmbOddsCalcMethod->setCurrentIndex(b.OddsCalcMethod >= 0 && b.OddsCalcMethod <= 5 ? b.OddsCalcMethod : 0);
    });
    TrapStep("Form Configure Form_Load", 9, [&] {
        cmbRNG->setCurrentIndex(g.dice.RngChoice >= 0 && g.dice.RngChoice < 8 ? g.dice.RngChoice : 0);
        // Run directly because the list stays silent when the stored generator is the one already
        // selected.
        cmbRNG_Click();
        optSeedRNG[g.dice.UserSeedMode != kOff ? 1 : 0]->setChecked(true);
        chkReSeed->setChecked(g.players.ReseedNewSessions == kOn);
        lblLastSeed->setText(QString::number(g.dice.LastSeed));
        // Bit i belongs to box i, so flags of 5 tick boxes 0 and 2. Form_Unload puts the number
        // together the same way.
        for (int i = 0; i < 5; ++i) chkNotify[i]->setChecked((g.core.NoticeFlags >> i) & 1);
        chkColorPrint->setChecked(g.table.PrintPositiveColor > 0);
        chkSnapMouse->setChecked(g.core.SnapMouse == kOn);
    });
    TrapStep("Form Configure Form_Load", 10, [&] {
        txtCompRate->setText(Plain(c.CompRate));
        lstCompBets->clear();
        for (int bet = 1; bet <= 91; ++bet) {
            auto* item = new QListWidgetItem(ToQt(YesNoRow(bet, CompBetCounts(bet))));
            item->setData(Qt::UserRole, bet);
            lstCompBets->addItem(item);
        }
        if (c.BaseComps >= 0 && c.BaseComps <= 2) optBaseComps[c.BaseComps]->setChecked(true);
        chkCompsUseTrueProbs->setChecked(c.CompsUseTrueProbs == kOn);
    });
    TrapStep("Form Configure Form_Load", 12, [&] {
        QFont f("Arial");
        double size = 9;
        // Shrinks the font by 0.2 points at a time until 21 rows fit the page. The table starts at
        // 25 and the page is 377 high, so 25 + 21 * h + 4 must stay below 377: a row height of 16
        // gives 365 and fits, 17 gives 386 and does not. At about 4 points the search ends
        // regardless.
        for (int step = 0; step < 26; ++step) {
            f.setPointSizeF(size);
            payoffRowHeight_ = QFontMetrics(f).height() + 2;
            if (vsbPayoffs->y() + 21 * payoffRowHeight_ + 4 < picPayoffs->height() || size <= 4) break;
            size -= 0.2;
        }
        picPayoffs->setFont(f);
        txtPayoffs->setFont(f);
        txtPayoffs->resize(txtPayoffs->width(), payoffRowHeight_ - 1);
        vsbPayoffs->resize(vsbPayoffs->width(), 21 * payoffRowHeight_ - 1);
        // setValue emits nothing if the value stays the same, so the starting scroll position is
        // recorded here before the stored one is applied.
        savedScroll_ = vsbPayoffs->value();
        if (c.PayoffsScroll > 0) vsbPayoffs->setValue(std::min(c.PayoffsScroll, kPayoffScrollMax));
        // The stored position is the editor's own top left corner, which lies inside its cell, so
        // replaying it as a press picks that cell again. If it lies outside the table, as for an
        // editor scrolled out of view, the first visible row is used.
        if (c.PayoffCellX > 0 && c.PayoffCellY <= 21 * payoffRowHeight_ && vsbPayoffs->y() <= c.PayoffCellY)
            picPayoffs_MouseDown(c.PayoffCellX, c.PayoffCellY);
        else
            picPayoffs_MouseDown(lblPayoffsTitle[1]->x() + 6, vsbPayoffs->y() + 1);
    });
    // From here on the handlers act and PaintStrip draws; while the flag was on, it returned at
    // once.
    c.SuppressControlEvents = kOff;
}

void frmConfigure::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FitFormToWorkArea(this, 2, parentWidget());
    Form_Resize();
}

// Spreads the window colours over all pages. The general pass over the child widgets comes first
// and the special cases follow, since that pass would otherwise overwrite them. It has to run
// again after any change of the colour settings.
void frmConfigure::Form_Resize() {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Bg1());
    surface->setPalette(pal);
    for (int t = 0; t < 10; ++t) {
        QPalette pp = pages[t]->palette();
        pp.setColor(QPalette::Window, Bg1());
        pp.setColor(QPalette::WindowText, Text1());
        // Boxes, lists and buttons are passed over below and inherit from the page, so their text
        // is set to black here and not to the page's text colour.
        pp.setColor(QPalette::Text, Qt::black);
        pp.setColor(QPalette::ButtonText, Qt::black);
        pages[t]->setPalette(pp);
        for (QWidget* w : pages[t]->findChildren<QWidget*>()) {
            if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QListWidget*>(w) ||
                qobject_cast<QPushButton*>(w) || qobject_cast<QScrollBar*>(w))
                continue;
            // A widget on an inner panel stands on the second background and needs its text
            // colour; the page is a ConfigPanel too and has to be excluded.
            const bool onPanel = qobject_cast<ConfigPanel*>(w->parentWidget()) && w->parentWidget() != pages[t];
            if (auto* panel = qobject_cast<ConfigPanel*>(w)) {
                QPalette q = panel->palette();
                q.setColor(QPalette::Window, Bg2());
                q.setColor(QPalette::WindowText, Text2());
                panel->setPalette(q);
                continue;
            }
            SetForeground(w, onPanel ? Text2() : Text1());
        }
    }
    // The loop has just coloured this label and the bankroll figures like ordinary text, so both
    // are set again. Blue is used only on a panel of brightness 170 or more, the same limit as for
    // the figures.
    SetForeground(lblATM, g.table.FormsBg2Brightness >= 170 ? QColor(0, 0, 255) : Text2());
    ShowBankrollFigures();
    // The search above also reached the controls of these tab objects, so each of them restores
    // its own colours afterwards.
    probability_->Recolor();
    checksDice_->Recolor();
    colors_->Shown();
    picPayoffs->setPalette([&] {
        QPalette q = picPayoffs->palette();
        q.setColor(QPalette::Window, Bg1());
        return q;
    }());
    update();
}

// Brings the window in line with g.config.ConfigTab: menus, page, focus and strip. Callers set the
// tab number first and validate before a switch the user asked for; this method does neither.
void frmConfigure::ShowConfigTab() {
    mnuOptionsPayoffs->menuAction()->setVisible(g.config.ConfigTab == kTabPayoffs);
    mnuPrintAdvPay->setVisible(g.config.ConfigTab == kTabPayoffs || g.config.ConfigTab == kTabAdvantage);
    if (advantageOptions_) advantageOptions_->setVisible(g.config.ConfigTab == kTabAdvantage);
    if (checksOptions_) {
        checksOptions_->setVisible(g.config.ConfigTab == kTabChecksDice);
        colorsOptions_->setVisible(g.config.ConfigTab == kTabColors);
        probabilityFile_->setVisible(g.config.ConfigTab == kTabProbability);
        probabilityOptions_->setVisible(g.config.ConfigTab == kTabProbability);
    }
    for (int t = 0; t < 10; ++t) pages[t]->setVisible(t == g.config.ConfigTab && TabAvailable(t));
    // A focus left on a page now hidden would take the keys typed over the
    // page shown: it moves to the first control of that page.
    const int shown = g.config.ConfigTab;
    if (QWidget* fw = QApplication::focusWidget(); fw && isAncestorOf(fw) && !fw->isVisible()) {
        QWidget* first = surface;
        // The pages have been switched by now, and must have been, because isVisible is false for
        // controls of a hidden page. If none can take the focus, it goes to the surface.
        for (QWidget* w : shown >= 0 && shown < 10 ? pages[shown]->findChildren<QWidget*>() : QList<QWidget*>())
            if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                first = w;
                break;
            }
        first->setFocus(Qt::OtherFocusReason);
    }
    if (checksDice_ && g.config.ConfigTab == kTabChecksDice) checksDice_->DrawSelectedDice();
    if (colors_ && g.config.ConfigTab == kTabColors) colors_->Shown();
    surface->update();
}

void frmConfigure::PaintStrip(QPainter& p) {
    if (g.config.SuppressControlEvents) return;
    const int clientWidth = surface->width(), clientHeight = surface->height();
    // With a surface 640 wide a tab is (640 - 30) / 5 = 122 pixels. The height is 300 twips, 20
    // pixels at 15 twips each. Both are kept in members because Form_MouseDown tests presses
    // against them.
    tabWidth_ = std::max(108, (clientWidth - 30) / 5);
    tabHeight_ = int(CLng(300.0 / (g.core.TwipsPerPixelY > 0 ? g.core.TwipsPerPixelY : 15)));
    const int W = tabWidth_, H = tabHeight_, B = clientHeight - 10;
    const QColor K = g.table.TableColors[43] == RGB(0, 0, 0) ? QColor(1, 0, 0) : QColor(0, 0, 0);
    const QColor white(255, 255, 255), shadow(128, 128, 128), back = Bg1(), text = Text1();
    const int tab = g.config.ConfigTab;
    // The row that holds the current tab is drawn in front, so choosing a tab of the back row
    // makes the two rows change places.
    const int frontGroup = tab <= 4 ? 0 : 5;
    // Everything outside the tabs and the page is dark grey; the tabs and
    // the page keep the background.
    p.fillRect(rect(), QColor(102, 102, 102));
    const int L = 11, R = 11 + 5 * W, T = 10 + 2 * H;
    p.fillRect(QRect(QPoint(R + 1, H + 9), QPoint(R + 7, B - H - 1)), back);
    p.fillRect(QRect(QPoint(L, T), QPoint(R, B)), back);
    // The front row is drawn second and covers the lower part of the back one. The back row starts
    // at y 10 and is shifted 8 pixels to the right, a shift Form_MouseDown takes off again.
    for (int row = 0; row < 2; ++row) {  // back row first
        const int e = row == 0 ? 10 : 10 + H, x0 = row == 0 ? 19 : 11;
        // Group 0 holds tabs 0 to 4 and group 5 holds 5 to 9, so 5 - frontGroup is the other row.
        const int group = row == 0 ? 5 - frontGroup : frontGroup;
        for (int j = 0; j < 5; ++j) {
            const int a = x0 + j * W, b = x0 + (j + 1) * W, n = group + j;
            QPainterPath path;
            path.moveTo(a, e + H + (row == 0 ? H : 2));
            path.lineTo(a, e + 5);
            path.lineTo(a + 5, e);
            path.lineTo(b - 5, e);
            path.lineTo(b, e + 5);
            path.lineTo(b, e + H + (row == 0 ? H : 2));
            p.fillPath(path, back);
            p.setPen(K);
            p.drawPolyline(QPolygon({QPoint(a, e + H), QPoint(a, e + 5), QPoint(a + 5, e), QPoint(b - 5, e),
                                     QPoint(b, e + 5), QPoint(b, e + H)}));
            p.setPen(white);
            p.drawPolyline(QPolygon({QPoint(a + 1, e + H + 1), QPoint(a + 1, e + 6), QPoint(a + 6, e + 1), QPoint(b - 5, e + 1)}));
            p.setPen(shadow);
            p.drawPolyline(QPolygon({QPoint(b - 5, e + 1), QPoint(b - 1, e + 5), QPoint(b - 1, e + H + 1)}));
            QFont f = font();
            f.setBold(n == tab);
            f.setWeight(n == tab ? QFont::Bold : QFont::Normal);
            p.setFont(f);
            const QString caption = kTabs[n].caption;
            const QFontMetrics fm(f);
            int x = x0 + W / 2 + j * W - fm.horizontalAdvance(caption) / 2;
            const int baseline = e + 3 + fm.ascent();
            p.setPen(TabAvailable(n) ? text : QColor(150, 150, 150));
            // The caption is drawn in three pieces because only the access letter is underlined;
            // each piece starts where the measured width of the one before ends, plus a pixel.
            const int at = kTabs[n].letter - 1;
            const QString before = caption.left(at), letter = caption.mid(at, 1), after = caption.mid(at + 1);
            p.drawText(x, baseline, before);
            x += fm.horizontalAdvance(before) + 1;
            QFont u = f;
            u.setUnderline(true);
            p.setFont(u);
            p.drawText(x, baseline, letter);
            x += QFontMetrics(u).horizontalAdvance(letter) + 1;
            p.setFont(f);
            p.drawText(x, baseline, after);
            if (n == tab) {
                p.setPen(white);
                p.drawPolyline(QPolygon({QPoint(a + 2, e + H + 1), QPoint(a + 2, e + 6), QPoint(a + 6, e + 2), QPoint(b - 5, e + 2)}));
                p.setPen(shadow);
                p.drawPolyline(QPolygon({QPoint(b - 5, e + 2), QPoint(b - 2, e + 5), QPoint(b - 2, e + H + 2)}));
            }
        }
    }
    // The page frame.
    p.setPen(K);
    p.drawPolyline(QPolygon({QPoint(L, T), QPoint(L, B), QPoint(R, B), QPoint(R, T - 1)}));
    p.setPen(white);
    p.drawLine(L + 1, T + 1, L + 1, B - 1);
    p.drawLine(L + 2, T + 1, L + 2, B - 2);
    p.setPen(shadow);
    p.drawPolyline(QPolygon({QPoint(L + 1, B - 1), QPoint(R - 1, B - 1), QPoint(R - 1, T - 1)}));
    p.drawPolyline(QPolygon({QPoint(L + 2, B - 2), QPoint(R - 2, B - 2), QPoint(R - 2, T - 1)}));
    p.setPen(K);
    p.drawPolyline(QPolygon({QPoint(R + 1, B - H), QPoint(R + 8, B - H), QPoint(R + 8, H + 9)}));
    p.setPen(shadow);
    p.drawPolyline(QPolygon({QPoint(R + 1, B - H - 1), QPoint(R + 7, B - H - 1), QPoint(R + 7, H + 9)}));
    // The page's top edge is left open under the current tab, so that the two look like one sheet.
    // For tab 7 the column is 2, and with tabs 122 wide the black line stops at 256 and starts
    // again at 377.
    const int s = tab % 5;
    p.setPen(K);
    p.drawLine(L, T, L + s * W + 1, T);
    p.drawLine(L + (s + 1) * W, T, R, T);
    p.setPen(white);
    p.drawLine(L + 1, T + 1, L + s * W + 3, T + 1);
    p.drawLine(L + 1, T + 2, L + s * W + 3, T + 2);
    // In the last column the tab reaches the page's right edge and no highlight remains to its
    // right.
    if (s != 4) {
        p.drawLine(L + (s + 1) * W, T + 1, R - 1, T + 1);
        p.drawLine(L + (s + 1) * W - 1, T + 2, R - 2, T + 2);
    }
}

void frmConfigure::Form_MouseDown(int x, int y) {
    TrapStep("FormConfigMouseDown", 0, [&] {
        // Reached also by presses that a page did not use, so the open panel is folded and the
        // entries are checked even when no tab was hit.
        if (WorkOnComeOutOpen()) ToggleWorkOnComeOut(0);
        if (ValidateConfiguration() != -1) return;
        // The sizes are those of the last PaintStrip, so the hit areas are the tabs as they were
        // drawn.
        const int W = tabWidth_, H = tabHeight_;
        if (y < 10 || y > 10 + 2 * H) return;
        const bool back = y < 10 + H;
        if (back) x -= 8;
        if (x < 11 || x > 10 + 5 * W) return;
        // The column within the row: with tabs 122 wide, x 300 gives (300 - 11) / 122 = 2.
        const int k = (x - 11) / W;
        const int frontGroup = g.config.ConfigTab < 5 ? 0 : 5;
        // With tab 7 current, column 2 is tab 2 in the back row and tab 7 in the front one.
        const int chosen = back ? (5 - frontGroup) + k : frontGroup + k;
        if (chosen != g.config.ConfigTab && TabAvailable(chosen)) {
            g.config.ConfigTab = chosen;
            ShowConfigTab();
        }
    });
}

// The keyboard way to a tab, under the same rule as a press: the entries are checked first, and a
// refusal leaves the current tab up.
void frmConfigure::cmdAltKeys_Click(int index) {
    if (ValidateConfiguration() != -1) return;
    if (index != g.config.ConfigTab && TabAvailable(index)) {
        g.config.ConfigTab = index;
        ShowConfigTab();
    }
}

// Leads the user to the entry that was refused, in two steps: first its row or tab is brought into
// view, then its box gets the focus, since a control on a hidden page cannot take it. Payoff and
// Field rows do not switch the tab here; ValidateConfiguration has done that before the call.
void frmConfigure::FocusRefusal(const ConfigRefusal& r) {
    switch (r.focus) {
        case ConfigFocus::PayoffRow:
            SelectPayoffRow(r.index);
            break;
        case ConfigFocus::FieldRow:
            SelectFieldRow(r.index);
            break;
        default:
            if (TabAvailable(r.tab)) {
                g.config.ConfigTab = r.tab;
                ShowConfigTab();
            }
            break;
    }
    QWidget* focus = nullptr;
    switch (r.focus) {
        case ConfigFocus::MinPlacardBet: focus = txtMinPlacardBet; break;
        case ConfigFocus::MinPlacardPropBet: focus = txtMinPlacardPropBet; break;
        case ConfigFocus::MaxPlacardBet: focus = txtMaxPlacardBet; break;
        case ConfigFocus::MaxFireBet: focus = txtMaxFireBet; break;
        case ConfigFocus::PayoffRow:
        case ConfigFocus::FieldRow:
            picPayoffs->update();
            focus = txtPayoffs;
            break;
        case ConfigFocus::Denomination: focus = checksDice_->txtDenomination[r.index]; break;
    }
    if (focus) focus->setFocus();
}

// Decides whether the current tab or the window may be left: -1 means yes, 0 that something was
// refused and the user has been led to it. Checks run from what is being typed, over single boxes,
// to rules between settings, so the later ones can rely on numbers being there.
int frmConfigure::ValidateConfiguration() {
    // Whatever is being typed in the payoff editor counts.
    int enter = 13;
    txtPayoffs_KeyPress(enter);
    // txtPayoffs_KeyPress does not report a refused text, so the editor is asked separately.
    if (!TypedPayoffAccepted()) return 0;
    // Every number box of the window holds a number before a tab is left.
    for (int tab = 0; tab < int(std::size(pages)); ++tab)
        for (QLineEdit* box : pages[size_t(tab)]->findChildren<QLineEdit*>()) {
            // Only boxes with a "decimals" property count. isVisibleTo asks whether a box would
            // show if its page did, so pages in the background are checked too, while a box
            // switched off on its page, such as the Fire bet limit without a Fire bet, is passed
            // over.
            if (!box->property("decimals").isValid() || !box->isVisibleTo(pages[size_t(tab)]) || TypedAmount(box))
                continue;
            if (g.config.ConfigTab != tab && TabAvailable(tab)) {
                g.config.ConfigTab = tab;
                ShowConfigTab();
            }
            // The page has been switched already, so the box is in view when it is refused.
            AmountBoxAccepted(box);
            return 0;
        }
    if (auto r = FindConfigRefusal()) {
        // The Payoffs page has to be up before FocusRefusal, which presses a cell of its grid and
        // gives the editor the focus.
        if (r->tab == kTabPayoffs && g.config.ConfigTab != kTabPayoffs) {
            g.config.ConfigTab = kTabPayoffs;
            ShowConfigTab();
        }
        FocusRefusal(*r);
        ShowConfigRefusal(*r);
        return 0;
    }
    // The roll rate is looked at only after it was edited, which the box records in its tag.
    if (checksDice_->txtRollsPerHour->property("tag").toString() == "changed") {
        if (g.config.ConfigTab != kTabChecksDice) {
            g.config.ConfigTab = kTabChecksDice;
            ShowConfigTab();
        }
        if (checksDice_->ValidateSimRollRate() != -1) return 0;
    }
    // Comes after all the checks, so it is offered only for a configuration that can stand. It is
    // reached on a change of tab as well as on closing.
    OfferComeOutStandard(baseline_);
    return -1;
}

// Runs when the window is about to close and returns false to keep it open. Nothing is committed
// until the checks have passed.
bool frmConfigure::Form_Unload() {
    if (ValidateConfiguration() != -1) return false;
    // The editor's corner is stored as the cell to return to; Form_Load replays it as a press.
    g.config.PayoffCellX = txtPayoffs->x();
    g.config.PayoffCellY = txtPayoffs->y();
    // The notice boxes have no handler of their own and are read only here, so a change to them
    // takes effect when the window closes.
    int notices = 0;
    for (int i = 0; i < 5; ++i)
        if (chkNotify[i]->isChecked()) notices |= 1 << i;
    CommitConfiguration(notices);
    return true;
}

void frmConfigure::closeEvent(QCloseEvent* e) {
    if (!Form_Unload()) {
        // Ignoring the event keeps the window open, with the focus where the refusal has put it.
        e->ignore();
        return;
    }
    e->accept();
    QDialog::closeEvent(e);
}

void frmConfigure::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) return;  // closed with its close box only
    QDialog::keyPressEvent(e);
}

// Watches the number boxes of this window and those of the tab objects that install it. Returning
// true keeps an event from the box; the payoff editor has its own path through most of it, and the
// other boxes are steered by their properties.
bool frmConfigure::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box) return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn && box != txtPayoffs) {
        // Put off until the event queue is reached again, because the press that gives the focus
        // would otherwise set the caret afterwards and drop the selection.
        QTimer::singleShot(0, box, &QLineEdit::selectAll);
        return false;
    }
    if (box == txtPayoffs) {
        if (event->type() == QEvent::FocusOut) {
            // Losing the focus commits the cell as Enter would, so no typed amount is lost when
            // the user clicks elsewhere.
            int enter = 13;
            txtPayoffs_KeyPress(enter);
            return false;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            // A click on the cell is passed on as a space, which offers it to SwitchPayoffForm in
            // a "to"/"for" column. In a number column it only runs through the filter, and the
            // result is not used.
            int space = ' ';
            txtPayoffs_KeyPress(space);
            return false;
        }
    }
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* ke = static_cast<QKeyEvent*>(event);
    // Ctrl+C and Ctrl+V for the text boxes, with no other modifier.
    if (ke->modifiers() == Qt::ControlModifier && (ke->key() == Qt::Key_C || ke->key() == Qt::Key_V)) {
        if (ke->key() == Qt::Key_C) {
            QApplication::clipboard()->clear();
            // The selected text alone is copied; returning true below keeps the box from handling
            // the same keys a second time.
            QApplication::clipboard()->setText(box->selectedText());
        } else {
            box->insert(QApplication::clipboard()->text());
        }
        return true;
    }
    if (box == txtPayoffs) {
        // Tried before the key is turned into a character, since arrow and page keys belong to the
        // grid even while the editor has the focus.
        if (txtPayoffs_KeyDown(ke->key())) return true;
        // Reduces the key to the codes txtPayoffs_KeyPress knows: 13 for either Enter key, 8 for
        // Backspace, -1 for a key without text, such as Shift, and otherwise the character itself.
        int key = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter ? 13
                  : ke->key() == Qt::Key_Backspace                          ? 8
                  : ke->text().isEmpty()                                    ? -1
                                                                            : ke->text()[0].unicode();
        if (key < 0) return false;
        txtPayoffs_KeyPress(key);
        return key == 0;
    }
    // Codes below 32, such as Backspace, are editing keys and not part of a number, so the box
    // handles them without the filter.
    if (ke->text().isEmpty() || ke->text()[0].unicode() < 32) return false;
    NumericField field{FromQt(box->text()), box->hasSelectedText() ? box->selectionStart() : box->cursorPosition(),
                       int(box->selectedText().size()), box->maxLength()};
    int key = ke->text()[0].unicode();
    // The filter works by changing key: a character it turns down becomes 0, and the key press is
    // then swallowed.
    FilterNumericKey(field, key, box->property("decimals").toInt(), ToFlag(box->property("minus").toBool()));
    return key == 0;
}
