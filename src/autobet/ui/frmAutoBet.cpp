/*
 * Builds and runs the script editor window: a player list, an activation box, a self-painted text
 * canvas with scroll bars, a panel of syntax lists and the menus. The text, caret, selection and
 * scroll position live in g.autobet; keys, mouse events and menu picks become calls on the
 * editor's free functions, and the window offers itself to them as their port.
 * DisplayAllLoggedLines draws the text into an image, and paint events copy that image, so changed
 * state shows after a redraw and not by update() alone. Form_Resize derives the places of canvas
 * and panel from the font's line height, so the font must be measured before it runs.
 */
#include "autobet/ui/frmAutoBet.h"
#include "autobet/ui/frmPermissions.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

#include "autobet/editor/EditCommands.h"
#include "autobet/editor/EditorBuffer.h"
#include "autobet/editor/EditorSeats.h"
#include "autobet/editor/FindReplace.h"
#include "autobet/ui/frmFindReplace.h"
#include "autoplay/AutoRoll.h"
#include "state/Globals.h"
#include "core/Messages.h"
#include "core/Ports.h"
#include "core/TextHelpers.h"
#include "game/ui/FontMenu.h"
#include "platform/ToolWindows.h"
#include "platform/KeyCodes.h"
#include "platform/Printer.h"
#include "platform/Text.h"
#include "platform/WindowHelpers.h"

namespace {

QColor Qc(Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
// Fifteen twips make a pixel, rounded to the nearest: 450 gives 30, and 312 gives 20.8 and so 21.
int Px(double twips) { return int(std::lround(twips / 15.0)); }

constexpr Color kGrey = RGB(192, 192, 192);

// The five families in panel order: captions and design places in twips
// (button left, width; picker left, width; label width; list left, width).
struct FamilyDesign {
    SyntaxFamily family;
    // The first four are Qt object names; caption is the text shown, with & before its access key.
    const char *button, *picker, *label, *list, *caption;
    int buttonLeft, buttonWidth, pickerLeft, pickerWidth, labelWidth, listLeft, listWidth;
};
// The order must match the enum below, as BuildPanel fills families by index. A picker after the
// first starts 12 twips left of its button, which rounds to one pixel (2172 gives 145, 2160 gives
// 144), so neighbouring boxes share a border.
constexpr FamilyDesign kFamilies[5] = {
    {SyntaxFamily::Logic, "cmdLogic", "picLogic", "lblLogic", "listLogic", "&Logic", 480, 1692, 480, 1692, 1575, 480,
     1695},
    {SyntaxFamily::Variables, "cmdVariables", "picVariables", "lblVariables", "listVariables", "&Variables", 2172, 3600,
     2160, 3612, 3480, 2172, 3600},
    {SyntaxFamily::Modifiers, "cmdModifiers", "picModifiers", "lblModifiers", "listModifiers", "&Modifiers", 5772, 2040,
     5760, 2052, 1932, 5772, 2040},
    {SyntaxFamily::Functions, "cmdFunctions", "picFunctions", "lblFunctions", "listFunctions", "F&unctions", 7812, 1692,
     7800, 1704, 1575, 7800, 1695},
    {SyntaxFamily::Actions, "cmdAction", "picAction", "lblAction", "listAction", "A&ctions", 9492, 3600, 9480, 3612,
     3480, 9480, 3600},
};
// Indexes into kFamilies and the window's families array alike.
enum { kLogic, kVariables, kModifiers, kFunctions, kActions };

// A style sheet replaces the label's earlier one, so both colours are given each time, as the
// #rrggbb text that QColor::name returns.
void SetLabelColors(QLabel* l, QColor back, QColor fore) {
    l->setStyleSheet(QString("QLabel { background-color: %1; color: %2; }").arg(back.name(), fore.name()));
}

int ShiftOf(Qt::KeyboardModifiers m) { return ShiftStateFromQt(m); }

}  // namespace

// Widgets, panel and menus come first, then the registrations, then Form_Load, which ticks menu
// items, fills the lists and picks a seat and so needs all of them to exist.
frmAutoBet::frmAutoBet(QWidget* owner)
    : ToolWindow({{&g.autobet.AutoBetWindowLeft, &g.autobet.AutoBetWindowTop, &g.autobet.AutoBetWindowWidth,
                  &g.autobet.AutoBetWindowHeight},
                 &g.autobet.AutoBetWindowOpen},
                 owner) {
    setObjectName("frmAutoBet");
    // Closing destroys the object, so the destructor has to undo the registrations made here.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Auto-Bet");
    setFont(ArialFont(8.4, false));
    form_ = new QWidget(this);
    form_->setObjectName("frmAutoBetForm");
    // The form has no class of its own; its painting is caught in eventFilter and done by
    // PaintForm.
    form_->installEventFilter(this);
    setCentralWidget(form_);

    cmbPlayer = new QComboBox(form_);
    cmbPlayer->setObjectName("cmbPlayer");
    cmbPlayer->setFont(ArialFont(9, true));
    cmbPlayer->setGeometry(Px(450), Px(240), Px(2415), Px(345));
    chkAutoBetsActive = new QCheckBox("&Active", form_);
    chkAutoBetsActive->setObjectName("chkAutoBetsActive");
    chkAutoBetsActive->setFont(ArialFont(9, true));
    chkAutoBetsActive->setAutoFillBackground(true);
    chkAutoBetsActive->setGeometry(Px(3120), Px(270), Px(1095), Px(315));
    cmdCheckScript = new QPushButton("Check &Script", form_);
    cmdCheckScript->setObjectName("cmdCheckScript");
    cmdCheckScript->setFont(ArialFont(9, true));
    cmdCheckScript->setGeometry(Px(7800), Px(240), Px(1575), Px(375));

    picLoggedBets = new QWidget(form_);
    picLoggedBets->setObjectName("picLoggedBets");
    picLoggedBets->setGeometry(Px(480), Px(840), Px(8655), Px(4335));
    picLoggedBets->setFocusPolicy(Qt::StrongFocus);
    picLoggedBets->setCursor(Qt::IBeamCursor);
    // Without tracking, move events arrive while a button is held, which is all that dragging a
    // selection needs.
    picLoggedBets->setMouseTracking(false);
    picLoggedBets->installEventFilter(this);
    vsbScript = new QScrollBar(Qt::Vertical, picLoggedBets);
    vsbScript->setObjectName("vsbScript");
    // The vertical position is the number of the top line, counted from 1; the horizontal one is a
    // column, counted from 0.
    vsbScript->setRange(1, 1);
    hsbScript = new QScrollBar(Qt::Horizontal, picLoggedBets);
    hsbScript->setObjectName("hsbScript");
    hsbScript->setRange(0, 0);
    hsbScript->setPageStep(10);
    // A bar that took the focus would take it from the canvas, which then stops drawing its caret
    // and selection.
    for (QScrollBar* bar : {vsbScript, hsbScript}) bar->setFocusPolicy(Qt::NoFocus);
    ScrollWithWheel(picLoggedBets, vsbScript);
    connect(vsbScript, &QScrollBar::valueChanged, this, [this](int v) {
        // SyncScrollBars is moving the bar to a position g.autobet already holds; only a move by
        // the user is written back.
        if (ScrollingIntoView) return;
        g.autobet.EditorVScroll = v;
        DisplayAllLoggedLines();
        // The numbers are painted on the form beside the canvas, so redrawing the canvas does not
        // move them. A sideways scroll leaves them as they are.
        if (g.autobet.ShowLineNumbers) DrawLineNumbers();
    });
    connect(hsbScript, &QScrollBar::valueChanged, this, [this](int v) {
        if (ScrollingIntoView) return;
        g.autobet.EditorHScroll = v;
        DisplayAllLoggedLines();
    });

    BuildPanel(form_);
    BuildMenus();

    connect(cmbPlayer, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Index -1 means no entry is chosen, so there is no seat to switch to.
        if (index >= 0) cmbPlayer_Click();
    });
    connect(chkAutoBetsActive, &QCheckBox::clicked, this, [this] { chkAutoBetsActive_Click(); });
    connect(cmdCheckScript, &QPushButton::clicked, this, [] { CheckScript(); });
    // These controls hold the focus themselves at times; the filter lets F4 and the font keys work
    // there too.
    for (QWidget* w : std::initializer_list<QWidget*>{cmbPlayer, chkAutoBetsActive, cmdCheckScript})
        w->installEventFilter(this);

    tmrCursor.setInterval(500);
    connect(&tmrCursor, &QTimer::timeout, this, [this] {
        // "0" shows the caret and "1" hides it, so the tag swaps every half second. "3" means the
        // canvas has no focus; the timer leaves it alone, and the caret stays hidden until FocusIn
        // sets "0".
        if (BlinkTag == "0") BlinkTag = "1";
        else if (BlinkTag != "3") BlinkTag = "0";
        // One pixel column is enough to repaint, since PaintCanvas puts the saved column over the
        // caret or leaves it off.
        picLoggedBets->update(CaretX, CaretY, 1, LineHeight);
    });
    tmrCursor.start();

    resize(Px(13608), Px(6600) - 40);
    RegisterScreen(ScreenId::AutoBet, this);
    SetEditorWindowPort(this);
    Form_Load();
}

// If the open flag is still on, the script in the editor is stored before the flag is cleared. The
// port is given up only if this window still holds it, so a window that has since taken it over is
// not cut off.
frmAutoBet::~frmAutoBet() {
    RegisterScreen(ScreenId::AutoBet, nullptr);
    if (&EditorWindow() == this) SetEditorWindowPort(nullptr);
    if (g.autobet.AutoBetWindowOpen == kOn) {
        StoreEditorScript();
        g.autobet.AutoBetWindowOpen = kOff;
    }
    // Deleting it here ends the find window while this window's own members still exist.
    if (findWindow_) delete findWindow_;
}

bool frmAutoBet::IsOpen() const { return g.autobet.AutoBetWindowOpen == kOn; }

// Makes the five button, picker, label and list groups from the design table. The vertical places
// are provisional: Form_Resize moves the groups below the canvas and SetListHeight sizes the
// lists.
void frmAutoBet::BuildPanel(QWidget* central) {
    for (int i = 0; i < 5; ++i) {
        const FamilyDesign& d = kFamilies[i];
        Family& f = families[size_t(i)];
        f.family = d.family;
        f.button = new QPushButton(d.caption, central);
        f.button->setObjectName(d.button);
        f.button->setFont(ArialFont(9, true));
        f.button->setGeometry(Px(d.buttonLeft), Px(5640), Px(d.buttonWidth), Px(312));
        f.picker = new QFrame(central);
        f.picker->setObjectName(d.picker);
        f.picker->setFrameShape(QFrame::Box);
        f.picker->setFocusPolicy(Qt::StrongFocus);
        f.picker->setAutoFillBackground(true);
        // The button spans 376 to 396, as 5640 twips are 376 pixels and its height is 21; the
        // picker starts at 396 and so overlaps it by one pixel. Form_Resize keeps that overlap
        // with its "- 1".
        f.picker->setGeometry(Px(d.pickerLeft), Px(5940), Px(d.pickerWidth), Px(312));
        f.label = new QLabel(f.picker);
        f.label->setObjectName(d.label);
        f.label->setFont(ArialFont(8.4, true));
        f.label->setGeometry(Px(48), Px(30), Px(d.labelWidth), Px(225));
        f.list = new QListWidget(central);
        f.list->setObjectName(d.list);
        f.list->setFont(ArialFont(8.4, true));
        f.list->setStyleSheet("QListWidget { background-color: rgb(255, 255, 0); color: black; }");
        f.list->setGeometry(Px(d.listLeft), 0, Px(d.listWidth), 100);
        f.list->hide();
        // The label lies on top of the picker and gets the clicks made on it, so both are watched.
        for (QObject* o : std::initializer_list<QObject*>{f.button, f.picker, f.label, f.list}) o->installEventFilter(this);
        // In a Qt scroll area the mouse events go to the viewport while keys and focus go to the
        // list, so both need the filter.
        f.list->viewport()->installEventFilter(this);
        // Comes after a mouse release inside the button and also from the keyboard. By mouse, the
        // press has already run PickUp through the event filter; the second run ends that placing
        // and starts it anew, now with the focus on the picker.
        connect(f.button, &QPushButton::clicked, this, [this, i] {
            Family& fam = families[size_t(i)];
            if (fam.picker->isVisible()) fam.picker->setFocus();
            PickUp(fam);
        });
        SetLabelColors(f.label, Qt::white, Qt::black);
    }
}

// File and Edit items get their enabled state each time their menu is about to open, from
// mnuFile_Click and mnuEdit_Click, so what is set here holds only until then.
void frmAutoBet::BuildMenus() {
    auto& a = g.autobet;
    mnuFile = menuBar()->addMenu("&File");
    mnuNew = mnuFile->addAction("&New", this, [] { EditorNew_Click(); });
    mnuOpen = mnuFile->addAction("&Open ...", this, [] { EditorOpen_Click(); });
    mnuSave = mnuFile->addAction("&Save", this, [] { EditorSave_Click(); });
    mnuSaveAs = mnuFile->addAction("Sa&ve as ...", this, [] { EditorSaveAs_Click(); });
    mnuPrint = mnuFile->addAction("&Print", this, [this] { mnuPrint_Click(); });
    for (QAction* item : {mnuSave, mnuSaveAs, mnuPrint}) item->setEnabled(false);
    connect(mnuFile, &QMenu::aboutToShow, this, [this] { mnuFile_Click(); });

    mnuEdit = menuBar()->addMenu("&Edit");
    mnuCut = mnuEdit->addAction("C&ut", QKeySequence("Ctrl+X"), this, [] { mnuCut_Click(); });
    mnuCopy = mnuEdit->addAction("&Copy", QKeySequence("Ctrl+C"), this, [] { mnuCopy_Click(); });
    mnuPaste = mnuEdit->addAction("&Paste", QKeySequence("Ctrl+V"), this, [] { mnuPaste_Click(); });
    mnuDelete = mnuEdit->addAction("&Delete", QKeySequence(Qt::Key_Delete), this, [] { mnuDelete_Click(); });
    mnuSelectAll = mnuEdit->addAction("&Select all", QKeySequence("Ctrl+A"), this, [] { mnuSelectAll_Click(); });
    mnuEdit->addSeparator();
    mnuCopyTo = mnuEdit->addAction("C&opy to file ...", this, [] { mnuCopyTo_Click(); });
    mnuPasteFrom = mnuEdit->addAction("P&aste from file ...", this, [] { mnuPasteFrom_Click(); });
    mnuEdit->addSeparator();
    mnuFind = mnuEdit->addAction("&Find/Replace ...", QKeySequence("Ctrl+F"), this, [this] {
        // The proposed text is stored before ShowState runs. The window is reused, so show and
        // raise also bring forward one that is already open.
        FindReplace().findWhat = ProposedFindText();
        frmFindReplace* w = FindWindow();
        w->ShowState();
        w->show();
        w->raise();
    });
    mnuFindNext = mnuEdit->addAction("Find &next", QKeySequence(Qt::Key_F3), this, [this] { mnuFindNext_Click(); });
    mnuFindPrevious = mnuEdit->addAction("Find pre&vious", QKeySequence(Qt::SHIFT | Qt::Key_F3), this,
                                         [this] { mnuFindPrevious_Click(); });
    // Ties the editing keys to this window being the active one, so Ctrl+C elsewhere is not taken
    // as an editor command.
    for (QAction* item : mnuEdit->actions()) item->setShortcutContext(Qt::WindowShortcut);
    connect(mnuEdit, &QMenu::aboutToShow, this, [this] { mnuEdit_Click(); });

    mnuOptions = menuBar()->addMenu("&Options");
    auto toggle = [this](const char* caption, std::function<void(bool)> then) {
        QAction* item = mnuOptions->addAction(caption);
        item->setCheckable(true);
        // triggered comes from the user's choice and not from setChecked, so Form_Load can tick
        // the items without running these handlers and marking the game modified.
        connect(item, &QAction::triggered, this, then);
        return item;
    };
    mnuShowSteps = toggle("Show &steps during play", [](bool on) {
        g.autobet.ShowSteps = ToFlag(on);
        g.files.GameModified = kOn;
    });
    mnuShowLoggedMessagesNormal = toggle("Show logged &messages during normal play", [](bool on) {
        int32_t& f = g.core.NoticeFlags;
        // Each kind of notice is one bit of NoticeFlags. Turning this one off clears bit 8 and
        // keeps only the low five bits: 31 becomes 23.
        f = on ? (f | 8) : (f & ~8 & 31);
        g.files.GameModified = kOn;
    });
    mnuShowLoggedMessagesHyper = toggle("Show logged messages during h&yper-drive", [](bool on) {
        int32_t& f = g.core.NoticeFlags;
        // Keeping the low four bits clears 16 and whatever lies above it: 27 becomes 11.
        f = on ? (f | 16) : (f & 15);
        g.files.GameModified = kOn;
    });
    mnuShowLineNumbers = toggle("Show &line numbers", [this](bool on) {
        g.autobet.ShowLineNumbers = ToFlag(on);
        // The numbers belong to the form's painting, so the form is repainted and the canvas is
        // left alone.
        form_->update();
        g.files.GameModified = kOn;
    });
    mnuShowSyntaxLists = toggle("Show synta&x lists", [this](bool on) {
        g.autobet.ShowSyntaxLists = ToFlag(on);
        // Hiding or showing the panel changes the height left for the canvas, so the layout must
        // follow.
        ShowSyntaxListsVisibility();
        Form_Resize();
    });
    mnuOptions->addSeparator();
    QMenu* font = mnuOptions->addMenu("&Font");
    const FontMenu fm = AddFontMenu(
        font, a.EditorFontItalic, a.EditorFontBold,
        [this] {
            // The line height is measured first because Form_Resize computes the page size and the
            // canvas's least height from it.
            MeasureLineHeight();
            Form_Resize();
            DisplayAllLoggedLines();
        },
        [this](int i) { mnuFontSize_Click(i); });
    mnuFontItalic = fm.italic;
    mnuFontBold = fm.bold;
    for (int i = 0; i < 3; ++i) mnuFontSizeItem[i] = fm.size[i];
    mnuAutoIndent = toggle("Auto-&Indent", [this](bool on) {
        g.autobet.AutoIndent = ToFlag(on);
        DisplayAllLoggedLines();
        g.files.GameModified = kOn;
    });
    mnuHighlight = toggle("&Highlight", [this](bool on) {
        g.autobet.EditorHighlight = ToFlag(on);
        DisplayAllLoggedLines();
        g.files.GameModified = kOn;
    });
    mnuPermissions = mnuOptions->addAction("&Permissions ...", this, [this] { ShowPermissionsWindow(this); });
    mnuOptions->addSeparator();
    mnuActivateAllScripts = mnuOptions->addAction("&Activate all players' scripts", this, [this] {
        std::vector<int> seats;
        ListedSeats(seats);
        ActivateAllScripts(seats);
    });
    mnuDeactivateAllScripts = mnuOptions->addAction("&Deactivate all players' scripts", this, [this] {
        std::vector<int> seats;
        ListedSeats(seats);
        DeactivateAllScripts(seats);
    });
    // Opening a menu closes an open syntax list and ends a placing under way, as a click on the
    // bare form does.
    connect(mnuOptions, &QMenu::aboutToShow, this, [this] { PanelReset(); });
    mnuHelp = menuBar()->addAction("&Help", this, [this] {
        PanelReset();
        Help().ShowTopic(220);
    });
}

// ---- Loading ---------------------------------------------------------------

QFont frmAutoBet::EditorFont() const {
    QFont f("Courier New");
    // If the named font is missing, the hint steers Qt to another typewriter face. Columns are
    // placed as column times the width of a space, which holds only when all characters are
    // equally wide.
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSizeF(fontSize_);
    f.setBold(g.autobet.EditorFontBold == kOn);
    f.setItalic(g.autobet.EditorFontItalic == kOn);
    return f;
}

// The width stays a fraction so that long lines do not drift: at 7.2 pixels column 10 lies at 72,
// where a rounded 7 would give 70. The floor of 1 matters because Form_Resize divides by it.
double frmAutoBet::SpaceWidth() const { return std::max(1.0, QFontMetricsF(EditorFont()).horizontalAdvance(' ')); }

// Never below 1, since the row count is found by dividing by it and the line number loop advances
// by it.
void frmAutoBet::MeasureLineHeight() { LineHeight = std::max(1, int(std::lround(QFontMetricsF(EditorFont()).height()))); }

CanvasMetrics frmAutoBet::Metrics() const {
    return {SpaceWidth(), LineHeight, picLoggedBets->width(), picLoggedBets->height()};
}

// Brings the controls in line with the saved settings. The first part runs only when the window
// was not marked open, and resets caret and selection to the start of the text. MarkWindowOpen
// comes last: until the flag is on, mnuFontSize_Click neither marks the game modified nor lays the
// window out.
void frmAutoBet::Form_Load() {
    auto& a = g.autobet;
    auto step = [](auto&& f) { TrapStep("Form Auto-Bet Form_load", 9, f); };
    const bool first = a.AutoBetWindowOpen != kOn;
    if (first) {
        step([&] {
            fontSize_ = 8.4;
            MeasureLineHeight();
        });
        step([&] {
            FitFormToWorkArea(this, 0, this, a.AutoBetWindowLeft, a.AutoBetWindowTop, a.AutoBetWindowWidth,
                              a.AutoBetWindowHeight);
        });
        step([&] {
            for (int i = 0; i < 5; ++i) {
                Family& f = families[size_t(i)];
                f.list->clear();
                for (const std::string& e : SyntaxListEntries(f.family)) f.list->addItem(ToQt(e));
                f.list->setCurrentRow(0);
                // The label starts on the first entry, which is read without a test, so
                // SyntaxListEntries must give at least one entry for every family.
                f.label->setText(ToQt(SyntaxPickerText(f.family, FromQt(f.list->item(0)->text()))));
            }
        });
        // An empty selection before the first character: columns count from 0 and lines from 1.
        a.SelStartX = a.SelEndX = 0;
        a.SelStartY = a.SelEndY = 1;
    }
    step([&] { FillPlayerList(); });
    step([&] {
        mnuShowLoggedMessagesNormal->setChecked(g.core.NoticeFlags & 8);
        mnuShowLoggedMessagesHyper->setChecked(g.core.NoticeFlags & 16);
        mnuShowSteps->setChecked(a.ShowSteps != 0);
        mnuShowLineNumbers->setChecked(a.ShowLineNumbers != 0);
        mnuShowSyntaxLists->setChecked(a.ShowSyntaxLists != 0);
    });
    step([&] { ShowSyntaxListsVisibility(); });
    step([&] {
        mnuAutoIndent->setChecked(a.AutoIndent != 0);
        mnuHighlight->setChecked(a.EditorHighlight != 0);
    });
    step([&] {
        // Whatever is neither on nor off in the saved flags becomes off, so the menu ticks and
        // EditorFont agree.
        if (a.EditorFontItalic != kOn) a.EditorFontItalic = kOff;
        if (a.EditorFontBold != kOn) a.EditorFontBold = kOff;
        mnuFontItalic->setChecked(a.EditorFontItalic == kOn);
        mnuFontBold->setChecked(a.EditorFontBold == kOn);
        // A size below 1, such as an unset 0, falls back to 9.
        if (a.EditorFontSize < 1) a.EditorFontSize = 9;
        fontSize_ = a.EditorFontSize;
    });
    // Index 3 is none of smaller, reset and larger, so the size stays as loaded and only the menu
    // mark, the stored size and the line height are brought up to date.
    step([&] { mnuFontSize_Click(3); });
    step([&] {
        const auto& t = g.table;
        QPalette pal = palette();
        pal.setColor(QPalette::Window, Qc(t.TableColors[43]));
        pal.setColor(QPalette::WindowText, Qc(t.FormsBg1TextColor));
        form_->setPalette(pal);
        form_->setAutoFillBackground(true);
        form_->update();
    });
    MarkWindowOpen(a.AutoBetWindowOpen);
}

void frmAutoBet::FillPlayerList() {
    int chosen = 0;
    const std::vector<PlayerListEntry> list = EditorPlayerList(chosen);
    {
        // A combo box selects its first entry by itself when filled from empty. Blocking the
        // signals keeps that from switching seats, and going back to -1 makes the choice below
        // count as a change.
        const QSignalBlocker block(cmbPlayer);
        cmbPlayer->clear();
        for (const PlayerListEntry& e : list) cmbPlayer->addItem(ToQt(e.name), e.seat);
        cmbPlayer->setCurrentIndex(-1);
    }
    if (!list.empty()) {
        EnableActivation(true);
        cmbPlayer->setCurrentIndex(chosen);  // the list was empty: this always switches
    } else {
        // With no players there is no seat whose script could be shown, and the activation box
        // falls back to its grey.
        EditorShowsNoSeat();
        SetchkActiveColor();
    }
}

void frmAutoBet::cmbPlayer_Click() {
    const int seat = cmbPlayer->currentData().toInt();
    SwitchEditorSeat(seat);
}

// Appends to the vector and does not clear it. Activating all scripts thus covers the seats in the
// player list, not every seat at the table.
void frmAutoBet::ListedSeats(std::vector<int>& seats) const {
    for (int i = 0; i < cmbPlayer->count(); ++i) seats.push_back(cmbPlayer->itemData(i).toInt());
}

// ---- EditorWindowPort --------------------------------------------------------

void frmAutoBet::Redraw(bool numbers) {
    // Scroll position and limits were already changed in g.autobet; the bars only follow them.
    SyncScrollBars();
    DisplayAllLoggedLines();
    if (numbers && g.autobet.ShowLineNumbers) DrawLineNumbers();
}

void frmAutoBet::SetCaption(const std::string& caption) { setWindowTitle(ToQt(caption)); }

std::string frmAutoBet::ClipboardText() { return FromQt(QApplication::clipboard()->text()); }

std::string frmAutoBet::ClipboardRichText() {
    const QMimeData* m = QApplication::clipboard()->mimeData();
    if (!m) return {};
    // The names are tried in this order and the first format present wins; with none of them the
    // result is empty.
    for (const char* type : {"text/rtf", "text/richtext", "application/rtf"})
        if (m->hasFormat(type)) return m->data(type).toStdString();
    return {};
}

bool frmAutoBet::SetClipboardText(const std::string& text) {
    QClipboard* c = QApplication::clipboard();
    if (!c) return false;
    c->clear();
    c->setText(ToQt(text));
    return true;
}

void frmAutoBet::FocusCanvas() { picLoggedBets->setFocus(); }
bool frmAutoBet::CanvasHasFocus() { return picLoggedBets->hasFocus(); }

// Brings the panel to rest. ToggleList and PickUp call it before they colour their own label,
// because EndPlacing turns all labels white again and would undo the colour.
void frmAutoBet::PanelReset() {
    Events().DoEvents();
    HideSyntaxLists();
    if (placing_) EndPlacing();
}

void frmAutoBet::EndPlacing() {
    ResetSyntaxLabelColors();
    placing_ = false;
    // Clears the window's arrow. The canvas has a cursor of its own, which the window's does not
    // override, so it is set back separately.
    unsetCursor();
    picLoggedBets->setCursor(Qt::IBeamCursor);
}

void frmAutoBet::PopUpEditMenu() { mnuEdit->popup(QCursor::pos()); }

void frmAutoBet::ShowActiveBox(bool ticked) {
    // Marks the change as the program's own: chkAutoBetsActive_Click returns at once while this is
    // on, so showing a state does not activate a script.
    g.config.SuppressControlEvents = kOn;
    chkAutoBetsActive->setChecked(ticked);
    g.config.SuppressControlEvents = kOff;
    SetchkActiveColor();
}

void frmAutoBet::ShowSeatInList(int seat) {
    const int index = cmbPlayer->findData(seat);
    // A seat not in the list gives -1, and the entry already shown needs no change.
    if (index < 0 || index == cmbPlayer->currentIndex()) return;
    // The editor's seat is only being shown here; letting the signal through would ask for the
    // switch again through cmbPlayer_Click.
    const QSignalBlocker block(cmbPlayer);
    cmbPlayer->setCurrentIndex(index);
}

void frmAutoBet::EnableActivation(bool enabled) {
    chkAutoBetsActive->setEnabled(enabled);
    mnuActivateAllScripts->setEnabled(enabled);
    mnuDeactivateAllScripts->setEnabled(enabled);
}

void frmAutoBet::SetBusyPointer(bool busy) {
    // Qt stacks override cursors, so each call with true needs one with false, on early exits too,
    // as in mnuPrint_Click.
    if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

void frmAutoBet::SetchkActiveColor() {
    const auto& a = g.autobet;
    const int seat = a.AutoBetEditorPlayer;
    // Green for a seat with an active script, light grey otherwise. Seat 0 stands for no seat, and
    // the test on it comes first so that its entry is not read.
    activeColor_ = seat > 0 && a.ScriptActive[size_t(seat)] != 0 ? RGB(0, 255, 0) : RGB(235, 235, 235);
    QPalette pal = chkAutoBetsActive->palette();
    pal.setColor(QPalette::Window, Qc(activeColor_));
    pal.setColor(QPalette::Button, Qc(activeColor_));
    chkAutoBetsActive->setPalette(pal);
    // PaintForm fills the strip to the left of the box with the same colour, so the form is
    // repainted as well.
    form_->update();
}

void frmAutoBet::SetStepControlsEnabled(bool enabled) {
    for (QWidget* w : std::initializer_list<QWidget*>{cmbPlayer, chkAutoBetsActive, cmdCheckScript}) w->setEnabled(enabled);
    for (Family& f : families) f.button->setEnabled(enabled);
    // With no players listed, activation stays off even after the other controls come back.
    if (enabled && cmbPlayer->count() == 0) EnableActivation(false);
}

void frmAutoBet::chkAutoBetsActive_Click() {
    if (g.config.SuppressControlEvents) return;
    // Activation compiles and runs scripts: not while one is running.
    if (g.autobet.AutoBetRunning && !AskToInterruptAutoBetting()) {
        // The click has already flipped the box, so a refusal flips it back: a box just ticked is
        // shown unticked again.
        ShowActiveBox(!chkAutoBetsActive->isChecked());
        return;
    }
    SetShownScriptActive(chkAutoBetsActive->isChecked());
}

// ---- Drawing ---------------------------------------------------------------

void frmAutoBet::SyncScrollBars() {
    const auto& a = g.autobet;
    // setRange pulls the old value into the new range and reports that as a change. Without this
    // flag the handler would write that value to EditorVScroll before setValue has read the wanted
    // one.
    ScrollingIntoView = true;
    vsbScript->setRange(1, std::max(1, a.EditorVScrollMax));
    vsbScript->setPageStep(std::max(1, a.EditorVPage));
    vsbScript->setValue(a.EditorVScroll);
    hsbScript->setRange(0, std::max(0, a.EditorHScrollMax));
    hsbScript->setValue(a.EditorHScroll);
    ScrollingIntoView = false;
}

// Redraws all visible rows into the image and then places the caret. Work on the text calls this;
// PaintCanvas only copies the outcome.
void frmAutoBet::DisplayAllLoggedLines() {
    auto& a = g.autobet;
    // While the window is still being set up it is neither marked open nor visible, and drawing
    // waits.
    if (a.AutoBetWindowOpen != kOn && !isVisible()) return;
    const QSize size = picLoggedBets->size();
    // The image is kept between redraws and made anew only when the canvas changes size. It is at
    // least 1 by 1, as a painter cannot work on an empty image.
    if (picLoggedBetsBuild.size() != size) picLoggedBetsBuild = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    // Puts the caret off the canvas until its row proves visible; PaintCanvas draws no saved
    // column while this is negative.
    CaretY = -40;
    // Caret and selection are brought within the text before any row reads them.
    KeepSelectionInBuffer();
    // One row more than fits, for the one cut off at the bottom: 300 pixels with lines of 14 give
    // 21 + 1 rows.
    const int rows = picLoggedBetsBuild.height() / LineHeight + 1;
    {
        QPainter p(&picLoggedBetsBuild);
        p.setFont(EditorFont());
        for (int r = 0; r < rows; ++r) {
            // Below the last line a single white fill covers the rest of the canvas, so the loop
            // can stop.
            if (a.EditorVScroll + r > a.EditorLineCount) {
                p.fillRect(0, r * LineHeight, size.width(), size.height(), Qt::white);
                break;
            }
            DrawScriptLine(p, r);
        }
    }
    // The caret's column without and with the caret (the empty selection's mark).
    const int caretRow = a.SelEndY - a.EditorVScroll;
    if (caretRow >= 0 && caretRow < rows && a.SelEndY <= a.EditorLineCount) {
        const double w = SpaceWidth();
        const int h = int(std::lround(w * a.EditorHScroll));
        // Text starts 4 pixels in. With characters 7 wide, column 10 and a scroll of 3 columns
        // this is 70 + 4 - 21 = 53, the same place DrawScriptLine gives that column.
        CaretX = int(std::lround(w * a.SelEndX + 4 - h));
        CaretY = caretRow * LineHeight;
        // The row was drawn without the caret's mark of an empty selection:
        // the column is kept as it is, then with the mark.
        savedColumns_[0] = picLoggedBetsBuild.copy(CaretX, CaretY, 1, LineHeight);
        if (picLoggedBets->hasFocus() && SelectionEmpty()) {
            QPainter p(&picLoggedBetsBuild);
            p.fillRect(CaretX, CaretY, 1, LineHeight, Qc(kSelectionBack));
        }
        savedColumns_[1] = picLoggedBetsBuild.copy(CaretX, CaretY, 1, LineHeight);
    }
    picLoggedBets->update();
}

// Draws from back to front: block shading, colon marks, coloured text, then the selection with its
// text again in white. The order matters, since each layer covers the one before.
void frmAutoBet::DrawScriptLine(QPainter& p, int row) {
    auto& a = g.autobet;
    if (a.AutoBetWindowOpen != kOn && !isVisible()) return;
    const int n = a.EditorVScroll + row;
    const int y = row * LineHeight;
    const double w = SpaceWidth();
    const int h = int(std::lround(w * a.EditorHScroll));
    const int right = picLoggedBets->width() - 3;
    // Rounds the whole distance and not the width of one character, so the pieces of a line meet
    // without gaps.
    auto x = [&](int column) { return int(std::lround(4 + column * w)) - h; };
    // A QRect made from two points includes both, hence the "- 1" in height, and a box from a
    // column to itself is one pixel wide.
    auto box = [&](int x1, int x2, Color c) { p.fillRect(QRect(QPoint(x1, y), QPoint(x2, y + LineHeight - 1)), Qc(c)); };
    // Every box runs to the right edge, so a later one covers an earlier one from its own column
    // on. A box from the left edge stays there however far the text is scrolled sideways.
    for (const ShadeBox& b : RowBackground(n)) box(b.fromLeftEdge ? 0 : int(std::lround(b.column * w)) - h, right, b.color);
    const QFontMetrics fm(p.font());
    // drawText takes the baseline, not the top of the row.
    const int baseline = y + fm.ascent();
    std::string& line = a.EditorLines[size_t(n)];
    const RowLook look = FormatScriptRow(line, n == a.SelEndY);
    for (auto [first, last] : look.marks) box(x(first), x(last), kColonMark);
    for (const RowPiece& piece : look.pieces) {
        p.setPen(piece.ink == RowInk::Keyword ? Qc(kKeywordInk) : piece.ink == RowInk::Comment ? Qc(kCommentInk) : Qt::black);
        p.drawText(x(piece.column), baseline, ToQt(piece.text));
    }
    int first = 0, last = 0;
    if (picLoggedBets->hasFocus() && !SelectionEmpty() && RowSelection(n, first, last)) {
        box(x(first), x(last), kSelectionBack);
        p.setPen(Qt::white);
        // A selected row without selected characters keeps its one-pixel bar and has no text to
        // draw.
        if (last > first) p.drawText(x(first), baseline, ToQt(line.substr(size_t(first), size_t(last - first))));
    }
}

void frmAutoBet::PaintCanvas(QPainter& p) {
    // The strip behind the horizontal bar is left out of the copy.
    const int width = picLoggedBets->width(), height = picLoggedBets->height() - hsbScript->height();
    p.drawImage(QPoint(0, 0), picLoggedBetsBuild, QRect(0, 0, width, std::max(0, height)));
    // The image holds the caret already drawn. To hide it, in the dark half of the blink or
    // without focus, the column saved before it was drawn is laid over it.
    const bool hidden = BlinkTag == "3" || BlinkTag == "1";
    if (hidden && !savedColumns_[0].isNull() && CaretY >= 0) p.drawImage(CaretX, CaretY, savedColumns_[0]);
}

// Only asks for the strip left of the canvas to be repainted; PaintForm does the drawing.
void frmAutoBet::DrawLineNumbers() { form_->update(QRect(0, picLoggedBets->y(), picLoggedBets->x(), picLoggedBets->height())); }

void frmAutoBet::PaintForm(QPainter& p) {
    const QRect c = picLoggedBets->geometry();
    Draw3DFrameOnForm(p, false, 2, c.x(), c.width(), c.y(), c.height());
    if (g.autobet.ShowSyntaxLists) {
        const Family &logic = families[kLogic], &mods = families[kModifiers], &fun = families[kFunctions],
                     &act = families[kActions];
        // One pixel less than both heights together, because picker and button overlap by one.
        const int rowHeight = logic.button->height() + logic.picker->height() - 1;
        // Functions on another height than Logic means Form_Resize has wrapped the panel, and each
        // of the two rows gets its own frame.
        if (fun.button->y() != logic.button->y()) {
            Draw3DFrameOnForm(p, false, 2, logic.button->x(), mods.button->geometry().right() + 1 - logic.button->x(),
                              logic.button->y(), rowHeight);
            Draw3DFrameOnForm(p, false, 2, fun.button->x(), act.button->geometry().right() + 1 - fun.button->x(),
                              fun.button->y(), fun.button->height() + fun.picker->height() - 1);
        } else {
            Draw3DFrameOnForm(p, false, 2, logic.button->x(), act.button->geometry().right() + 1 - logic.button->x(),
                              logic.button->y(), rowHeight);
        }
    }
    const QRect b = chkAutoBetsActive->geometry();
    // A 15 pixel strip in the box's colour serves as its left padding, and the raised frame below
    // goes around both.
    p.fillRect(QRect(QPoint(b.x() - 15, b.y()), QPoint(b.x(), b.y() + b.height() - 1)), Qc(activeColor_));
    Draw3DFrameOnForm(p, true, 2, b.x() - 15, b.width() + 15, b.y(), b.height());
    DrawFormBorder(p, form_->width(), form_->height());
    if (g.autobet.ShowLineNumbers) {
        QFont f("Arial");
        f.setPointSize(7);
        p.setFont(f);
        p.setPen(form_->palette().color(QPalette::WindowText));
        const QFontMetrics fm(f);
        const int visible = c.height() - hsbScript->height();
        // A row gets its number once half of it is visible: with lines of 14 and 105 pixels, row 7
        // needs 7 + 98 = 105 and is numbered, row 8 needs 119 and is not.
        for (int r = 0; visible >= LineHeight / 2 + r * LineHeight; ++r) {
            const int top = c.y() + r * LineHeight;
            p.fillRect(QRect(QPoint(1, top), QPoint(c.x() - 3, top + LineHeight)), form_->palette().color(QPalette::Window));
            const QString number = " " + QString::number(g.autobet.EditorVScroll + r);
            // Right-aligned by subtracting the number's width, so units stand under units 8 pixels
            // from the canvas.
            p.drawText(c.x() - 8 - fm.horizontalAdvance(number), top - 5 + LineHeight / 2 + fm.ascent(), number);
        }
    }
}

// ---- Layout ------------------------------------------------------------------

void frmAutoBet::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    Form_Resize();
}

// Lays out from top to bottom: the upper controls, the canvas with what height is left, the panel,
// then the lists, which hang on the final picker places. It also sets the page size and visible
// columns in g.autobet, which SyncScrollBars and the editor then use.
void frmAutoBet::Form_Resize() {
    if (isMinimized()) return;
    auto& a = g.autobet;
    const int W = form_->width(), H = form_->height();
    // The gap above the player list serves as the vertical gap throughout.
    const int M = cmbPlayer->y(), L = LineHeight;
    const int left = picLoggedBets->x();
    // The canvas keeps its left margin on the right too: a form 907 wide with 32 on each side
    // leaves 843. If the margins alone do not fit, the width of the scroll bar remains.
    const int canvasWidth = 2 * left > W ? vsbScript->sizeHint().width() : W - 2 * left;
    const int barWidth = vsbScript->sizeHint().width(), barHeight = hsbScript->sizeHint().height();
    // R aligns the button with the canvas's right edge, and A is the leftmost place that leaves
    // room for the activation box. The larger wins: at 907 wide R is 32 + 843 - 105 + 2 = 772 and
    // A is 300, so 772.
    const int R = left + canvasWidth - cmdCheckScript->width() + 2;
    const int A = cmbPlayer->x() + cmbPlayer->width() + chkAutoBetsActive->width() + 36;
    cmdCheckScript->move(A < R ? R : A, cmdCheckScript->y());
    const int G = cmdCheckScript->x() - (cmbPlayer->x() + cmbPlayer->width());
    // Centres the box together with its 15 pixel strip in the gap between list and button: a gap
    // of 581 less 88 leaves 493, so 246 go before the strip.
    chkAutoBetsActive->setGeometry(cmbPlayer->x() + cmbPlayer->width() + 15 + (G - (chkAutoBetsActive->width() + 15)) / 2,
                                   cmdCheckScript->y() + 2, chkAutoBetsActive->width(), cmdCheckScript->height() - 4);
    Family &logic = families[kLogic], &mods = families[kModifiers], &fun = families[kFunctions], &act = families[kActions];
    int buttons = 0;
    for (const Family& f : families) buttons += f.button->width();
    const int rowHeight = logic.picker->height() + logic.button->height();
    // The five buttons add up to 842 at their design widths, so a canvas of 843 still holds one
    // row and one of 841 needs two.
    const bool oneRow = buttons <= canvasWidth;
    // Room for the panel: none when hidden, one row, or two rows with a gap between them.
    const int P = a.ShowSyntaxLists == 0 ? 0 : oneRow ? rowHeight : 2 * rowHeight + M;
    const int chrome = 4 * M + cmdCheckScript->height() + P;
    // The canvas takes the height left over but never less than one line and the horizontal bar;
    // on a very low form the panel then slides off the bottom.
    const int canvasHeight = chrome + L + barHeight + 2 > H ? barHeight + L + 2 : H - chrome;
    picLoggedBets->resize(std::max(1, canvasWidth), std::max(1, canvasHeight));
    vsbScript->setGeometry(std::max(0, canvasWidth - barWidth), 0, barWidth, std::max(0, canvasHeight - barHeight));
    hsbScript->setGeometry(0, std::max(0, canvasHeight - barHeight), std::max(0, canvasWidth - barWidth), barHeight);
    const int buttonTop = picLoggedBets->y() + canvasHeight + M;
    // These three always form the first row and keep their horizontal places; only their height
    // changes.
    for (int i : {kLogic, kVariables, kModifiers}) {
        families[size_t(i)].button->move(families[size_t(i)].button->x(), buttonTop);
        families[size_t(i)].picker->move(families[size_t(i)].picker->x(), buttonTop + logic.button->height() - 1);
    }
    const int visibleLines = (canvasHeight - barHeight) / std::max(1, L);
    // Paging moves one line less than is visible, so a line of the old page stays in view: 20
    // visible lines give 19. It is at least 1.
    a.EditorVPage = visibleLines > 1 ? visibleLines - 1 : 1;
    a.EditorVisibleColumns = std::max(0, canvasWidth - barWidth - 10) / std::max(1, int(std::lround(SpaceWidth())));
    if (a.ShowSyntaxLists) {
        if (oneRow) {
            fun.button->move(mods.button->x() + mods.button->width(), mods.button->y());
            // The height given here is provisional; once the button is placed, the move after this
            // branch sets it.
            fun.picker->move(fun.button->x() - 1, 0);
        } else {
            fun.button->move(logic.button->x(), logic.picker->y() + logic.picker->height() + M);
            fun.picker->move(fun.button->x(), 0);
        }
        fun.picker->move(fun.picker->x(), fun.button->y() + fun.button->height() - 1);
        fun.list->move(fun.button->x(), fun.list->y());
        act.button->move(fun.button->x() + fun.button->width(), fun.button->y());
        act.picker->move(act.button->x() - 1, fun.picker->y());
        act.list->move(act.button->x(), act.list->y());
    }
    // Must follow the moves above, since each list's height and top are taken from a picker's
    // final place.
    for (Family& f : families) SetListHeight(f);
    SyncScrollBars();
    DisplayAllLoggedLines();
    form_->update();
}

void frmAutoBet::SetListHeight(Family& f) {
    // The Modifiers list is measured against the Variables picker, whose top and font are its own.
    const QFrame* picker = f.family == SyntaxFamily::Modifiers ? families[kVariables].picker : f.picker;
    const int row = QFontMetrics(f.list->font()).height();
    // The list opens upwards from the picker. Ten rows of 14 give 142, and with the picker at 396
    // the list starts at 396 - 142 + 1 = 255, overlapping it by one pixel. A list too long for the
    // room above is cut to that room and scrolls.
    int height = f.list->count() * row + 2;
    if (height > picker->y()) height = picker->y();
    f.list->resize(f.list->width(), std::max(1, height));
    f.list->move(f.list->x(), picker->y() - f.list->height() + 1);
}

void frmAutoBet::ShowSyntaxListsVisibility() {
    const bool on = g.autobet.ShowSyntaxLists != 0;
    for (Family& f : families) {
        f.button->setVisible(on);
        f.picker->setVisible(on);
    }
}

// ---- Syntax panel --------------------------------------------------------------

void frmAutoBet::ResetSyntaxLabelColors() {
    for (Family& f : families) SetLabelColors(f.label, Qt::white, Qt::black);
}

void frmAutoBet::HideSyntaxLists() {
    for (Family& f : families)
        if (f.list->isVisible()) {
            f.list->hide();
            form_->update();
            Events().DoEvents();
        }
}

void frmAutoBet::ToggleList(Family& f) {
    if (f.list->isVisible()) {
        // The focus moves to the picker before the list disappears, so Qt does not hand it to some
        // other control.
        f.picker->setFocus();
        f.list->hide();
        SetLabelColors(f.label, QColor(0, 0, 128), Qt::white);
        return;
    }
    // Closes any other open list and ends a placing, so one list at most is open after this.
    PanelReset();
    f.list->show();
    f.list->raise();
    f.list->setFocus();
    SetLabelColors(f.label, QColor(0, 0, 128), Qt::white);
}

void frmAutoBet::ChooseEntry(Family& f) {
    const QListWidgetItem* item = f.list->currentItem();
    if (!item) return;
    const std::string entry = FromQt(item->text());
    // An entry that cannot be chosen is passed over, and the list stays open.
    if (!SyntaxEntryChoosable(f.family, entry)) return;
    f.label->setText(ToQt(SyntaxPickerText(f.family, entry)));
    if (f.picker->isVisible()) {
        f.picker->setFocus();
        f.list->hide();
    }
}

// Starts a placing: the picked text goes to the clipboard, the label turns red and the cursors
// become arrows. placing_ stays set until PanelReset ends it, and meanwhile the focus handlers
// leave the label's colour alone.
void frmAutoBet::PickUp(Family& f) {
    PanelReset();
    // Without the text on the clipboard there is nothing to place, so no placing begins.
    if (!SetClipboardText(SyntaxClipboardText(f.family, FromQt(f.label->text())))) return;
    SetLabelColors(f.label, QColor(128, 0, 0), Qt::white);
    placing_ = true;
    setCursor(Qt::UpArrowCursor);
    picLoggedBets->setCursor(Qt::UpArrowCursor);
}

// Ends a drag from a panel button to the canvas. A release on the button itself is a plain click
// and is left to the clicked signal.
void frmAutoBet::DropAt(Family& f, QPoint release) {
    const QRect inButton(0, 0, f.button->width() + 1, f.button->height() + 1);
    if (inButton.contains(release)) return;
    // The button held the mouse, so the point counts from its corner. Both widgets lie on the
    // form, so their places convert it: (10, -100) from a button at (32, 376) with the canvas at
    // (32, 56) gives (10, 220).
    const QPoint at = release + f.button->pos() - picLoggedBets->pos();
    if (at.x() < 0 || at.y() < 0 || at.x() > picLoggedBets->width() || at.y() > picLoggedBets->height()) return;
    picLoggedBets->setFocus();
    // Button 0 marks a drop; real clicks pass 1 or 2.
    EditorMouseDown(0, 0, at.x(), at.y(), Metrics());
}

// ---- Menus -------------------------------------------------------------------

void frmAutoBet::mnuEdit_Click() {
    PanelReset();
    const EditMenuState m = EditMenuEnabled();
    const std::pair<QAction*, bool> items[] = {
        {mnuCut, m.cut},       {mnuCopy, m.copy},         {mnuPaste, m.paste},         {mnuDelete, m.del},
        {mnuSelectAll, m.selectAll}, {mnuCopyTo, m.copyTo}, {mnuPasteFrom, m.pasteFrom}, {mnuFind, m.find},
        {mnuFindNext, m.findNext},   {mnuFindPrevious, m.findPrevious},
    };
    for (auto [item, on] : items) item->setEnabled(on);
}

void frmAutoBet::mnuFile_Click() {
    const FileMenuState m = FileMenuEnabled();
    // When asked is set, the items keep the state they had.
    if (m.asked) return;
    mnuNew->setEnabled(m.newScript);
    mnuOpen->setEnabled(m.open);
    mnuSave->setEnabled(m.save);
    mnuSaveAs->setEnabled(m.saveAs);
    mnuPrint->setEnabled(m.print);
}

void frmAutoBet::mnuPrint_Click() {
    const auto& a = g.autobet;
    if (!ConfirmPrint()) return;
    // Set only after the user has confirmed; both ways out from here set it back.
    SetBusyPointer(true);
    PrintJob job("Rollwise Auto-Bets");
    if (!job.Ok()) {
        SetBusyPointer(false);
        ReportPrintFailure("Printer not available", 482, "Form Auto-Bet Menu Print", 600);
        return;
    }
    job.SetFont("Arial", 15);
    job.PrintCentred("Rollwise Auto-Bets");
    job.SetFont("Arial", 10);
    job.PrintCentred(PrintoutDateTime());
    job.NewLine();
    // The clamp keeps the seat within the nine entries 0 to 8.
    const std::string& path = a.AutoBetFilePaths[size_t(std::clamp(a.AutoBetEditorPlayer, 0, 8))];
    job.PrintLine("Auto-Bet File:  " + ToQt(path.empty() ? "untitled" : path));
    job.NewLine();
    // With line numbers on, the text is indented by four digits' width, enough for the leading
    // space and three digits.
    const double column = a.ShowLineNumbers ? job.TextWidth("6666") : 0;
    int32_t band = 0;
    for (int i = 1; i <= a.EditorLineCount; ++i) {
        if (a.EditorLineBlock[size_t(i)] != band) job.PrintLine(QString(43, '_'), column);
        band = a.EditorLineBlock[size_t(i)];
        // Checked before the number is printed, so that number and text land on the same page.
        job.EnsureRoom(job.LineHeight());
        if (a.ShowLineNumbers) job.TextAt(0, " " + QString::number(i));
        job.PrintLine(ToQt(a.EditorLines[size_t(i)]), column);
    }
    FinishPrintJob(job);
    SetBusyPointer(false);
}

// Index 0 makes the font smaller, but only from a size above 2, 1 resets it to 9 and 2 makes it
// larger; any other index keeps it. While the window is not yet marked open the size is only
// stored and measured, so loading does not mark the game modified.
void frmAutoBet::mnuFontSize_Click(int index) {
    for (QAction* item : mnuFontSizeItem) item->setChecked(false);
    if (index == 0 && fontSize_ > 2) fontSize_ -= 1;
    else if (index == 1) fontSize_ = 9;
    else if (index == 2) fontSize_ += 1;
    MarkFontSize(FontMenu{mnuFontItalic, mnuFontBold, {mnuFontSizeItem[0], mnuFontSizeItem[1], mnuFontSizeItem[2]}},
                 fontSize_);
    g.autobet.EditorFontSize = int32_t(std::lround(fontSize_));
    MeasureLineHeight();
    if (g.autobet.AutoBetWindowOpen == kOn) {
        g.files.GameModified = kOn;
        Form_Resize();
        DisplayAllLoggedLines();
    }
}

frmFindReplace* frmAutoBet::FindWindow() {
    // Made on first use and then kept, so Find next works before the find window has ever been
    // opened.
    if (!findWindow_) findWindow_ = new frmFindReplace(this);
    return findWindow_;
}

void frmAutoBet::mnuFindNext_Click() {
    FindWindow()->TakeBoxes();
    FindNext();
}

void frmAutoBet::mnuFindPrevious_Click() {
    FindWindow()->TakeBoxes();
    FindPrevious();
}

// ---- Events --------------------------------------------------------------------

// Closing while a script runs step by step asks first; any answer but Yes
// keeps the editor open.
bool frmAutoBet::Form_QueryUnload() {
    auto& a = g.autobet;
    if (a.AutoBetRunning && a.ShowSteps) {
        if (ShowMessage("Do you want to interrupt auto-betting?", "Auto-Bet Active", 9222, 640) != kAnswerYes)
            return false;
        // After a Yes the run is ended before the window goes. Auto-roll is toggled only if
        // active, so the toggle can only turn it off.
        a.AutoBetRunning = kOff;
        if (g.autoplay.AutoRollActive) ToggleAutoRoll();
    }
    return true;
}

void frmAutoBet::Form_Unload() {
    StoreEditorScript();
    // Only hidden here; the destructor deletes it.
    if (findWindow_) findWindow_->hide();
    if (&EditorWindow() == this) SetEditorWindowPort(nullptr);
}

void frmAutoBet::keyPressEvent(QKeyEvent* e) {
    const int font = FontSizeKeyItem(e);
    if (e->key() == Qt::Key_F4) {
        close();
        return;
    }
    if (font >= 0) {
        mnuFontSize_Click(font);
        return;
    }
    QMainWindow::keyPressEvent(e);
}

void frmAutoBet::CanvasKey(QKeyEvent* e) {
    int keyCode = 0, shift = 0;
    TranslateKeyEvent(*e, keyCode, shift);
    // Qt reports Shift+Tab as a key of its own; it is turned back into Tab, code 9, with the shift
    // bit set.
    if (e->key() == Qt::Key_Backtab) {
        keyCode = 9;
        shift |= 1;
    }
    // Backspace, Tab, Enter and the block from Page Up to the Down arrow. They are tested before
    // the typed text, because some of them also carry a character.
    const bool editing = keyCode == 8 || keyCode == 9 || keyCode == 13 || (keyCode >= 33 && keyCode <= 40);
    const std::string typed = FromQt(e->text());
    // Text of more than one byte counts as no character and gives 0.
    const int code = typed.size() == 1 ? int(static_cast<unsigned char>(typed[0])) : 0;
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    if (editing) EditorKeyDown(keyCode, shift);
    else if (code >= 32 && !ctrl) EditorKeyPress(code);  // Ctrl with a key types nothing
    else if (!ctrl && !(e->modifiers() & Qt::AltModifier)) EditorKeyDown(keyCode, shift);
}

// Handles events for the form, the canvas, the panel and the upper controls. Returning true ends
// an event here, false lets the control act on it as well.
bool frmAutoBet::eventFilter(QObject* watched, QEvent* e) {
    // Keys the window handles before any control: F4 closes, Ctrl -, 0, + size the font.
    if (e->type() == QEvent::KeyPress && watched != form_) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_F4) {
            close();
            return true;
        }
        if (const int font = FontSizeKeyItem(k); font >= 0) mnuFontSize_Click(font);
    }
    if (watched == form_) {
        if (e->type() == QEvent::Paint) {
            QPainter p(form_);
            PaintForm(p);
            return true;
        }
        // A click on the bare form closes an open list and ends a placing.
        if (e->type() == QEvent::MouseButtonPress) PanelReset();
        return false;
    }
    if (watched == picLoggedBets) {
        switch (e->type()) {
        case QEvent::Paint: {
            QPainter p(picLoggedBets);
            PaintCanvas(p);
            return true;
        }
        case QEvent::KeyPress:
            // Taking the key here keeps it from Qt's own handling, in which Tab would move the
            // focus instead of reaching the script.
            CanvasKey(static_cast<QKeyEvent*>(e));
            return true;
        case QEvent::KeyRelease:
            EditorKeyUp();
            return false;
        case QEvent::MouseButtonPress:
        // Qt sends this in place of the second press, so the press is passed on first and the
        // double click after it.
        case QEvent::MouseButtonDblClick: {
            auto* m = static_cast<QMouseEvent*>(e);
            picLoggedBets->setFocus();
            const int button = m->button() == Qt::RightButton ? 2 : 1;
            EditorMouseDown(button, ShiftOf(m->modifiers()), m->position().x(), m->position().y(), Metrics());
            if (e->type() == QEvent::MouseButtonDblClick && button == 1) EditorDblClick();
            return true;
        }
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(e);
            // Only a drag with the left button alone extends the selection.
            if (m->buttons() == Qt::LeftButton) EditorMouseMove(1, m->position().x(), m->position().y(), Metrics());
            return true;
        }
        case QEvent::FocusIn:
            HideSyntaxLists();
            // The caret starts its blink visible. The redraw is needed because caret and selection
            // are drawn into the image only while the canvas has the focus.
            BlinkTag = "0";
            DisplayAllLoggedLines();
            return false;
        case QEvent::FocusOut:
            BlinkTag = "3";
            DisplayAllLoggedLines();
            return false;
        case QEvent::Resize:
            DisplayAllLoggedLines();
            return false;
        default: return false;
        }
    }
    for (Family& f : families) {
        // True for a key that yields a printable character, space included; Enter and Tab fall
        // below 32.
        const bool character = e->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(e)->text().isEmpty() &&
                               static_cast<QKeyEvent*>(e)->text()[0].unicode() >= 32;
        if (watched == f.button) {
            // The press is not consumed, so the button still goes down and later sends its clicked
            // signal.
            if (e->type() == QEvent::MouseButtonPress) PickUp(f);
            if (e->type() == QEvent::MouseButtonRelease)
                DropAt(f, static_cast<QMouseEvent*>(e)->position().toPoint());
            // On this button a typed character opens the list, and a space does so in place of a
            // click.
            if (f.family == SyntaxFamily::Modifiers && character) {
                ToggleList(f);
                return true;
            }
            if (f.family == SyntaxFamily::Modifiers && e->type() == QEvent::FocusOut && !placing_)
                SetLabelColors(f.label, Qt::white, Qt::black);
            return false;
        }
        if (watched == f.label || watched == f.picker) {
            if (e->type() == QEvent::MouseButtonPress || (watched == f.picker && character)) {
                ToggleList(f);
                return true;
            }
            if (watched == f.picker && e->type() == QEvent::FocusIn) SetLabelColors(f.label, QColor(0, 0, 128), Qt::white);
            // The label stays lit when the focus has only moved to the picker's own list, and
            // keeps its red while a placing is under way.
            if (watched == f.picker && e->type() == QEvent::FocusOut && !f.list->hasFocus() && !placing_)
                SetLabelColors(f.label, Qt::white, Qt::black);
            return false;
        }
        if (watched == f.list || watched == f.list->viewport()) {
            if (e->type() == QEvent::FocusIn) SetLabelColors(f.label, QColor(0, 0, 128), Qt::white);
            if (e->type() == QEvent::FocusOut && watched == f.list) {
                // A list does not outlive its focus, so clicking elsewhere closes it. The label
                // stays lit if the picker took over.
                f.list->hide();
                if (!f.picker->hasFocus()) SetLabelColors(f.label, Qt::white, Qt::black);
                form_->update();
            }
            if (e->type() == QEvent::MouseButtonRelease) {
                // Queued so that the list finishes with the release before ChooseEntry may hide
                // it. The reference stays good because families belongs to the window, and Qt
                // drops the call if the window is gone.
                QMetaObject::invokeMethod(this, [this, &f] { ChooseEntry(f); }, Qt::QueuedConnection);
                return false;
            }
            if (e->type() == QEvent::KeyPress) {
                const int key = static_cast<QKeyEvent*>(e)->key();
                // Choosing by key is caught here; other keys, such as the arrows, go on to the
                // list and move its current row.
                if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
                    ChooseEntry(f);
                    return true;
                }
            }
            return false;
        }
    }
    return QMainWindow::eventFilter(watched, e);
}
