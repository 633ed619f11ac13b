/*
 * Builds the dice roll window, lays it out and turns keys, clicks and menu choices into calls on
 * the roll list, recorder and file functions. The values live in g.rollfiles, and Form_Load copies
 * them into the controls before it ends in Form_Resize, which measures rows and columns. List
 * changes go through vsbDiceRolls_change, which aligns the first roll, sets the bar and has
 * picDiceRolls_Paint draw into an image that the paint event copies to the screen. One eventFilter
 * serves the child widgets, so the order of its tests decides who gets a key.
 */
#include "rollfiles/ui/frmDiceRollFiles.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "config/ColorPalette.h"
#include "config/ui/frmColorPal.h"
#include "state/Globals.h"
#include "core/Messages.h"
#include "core/Numeric.h"
#include "core/Ports.h"
#include "core/TextHelpers.h"
#include "core/RollCode.h"
#include "game/ui/FontMenu.h"
#include "platform/ToolWindows.h"
#include "platform/Text.h"
#include "platform/WindowHelpers.h"
#include "rollfiles/DiceRollFile.h"
#include "commands/RollFileCommands.h"
#include "rollfiles/RollText.h"

namespace {

constexpr int kMargin = 16;         // left edge of the list and its titles
constexpr int kListTop = 32;
constexpr int kTitleTop = 13;
constexpr int kBarWidth = 17;
constexpr int kArrowWidth = 13, kArrowHeight = 65;
constexpr int kPanelWidth = 337;
constexpr int kKeyWidth = 100, kKeyHeight = 30;
constexpr int32_t kHelp = 210;

const QColor kBlue(0, 0, 255), kListBack(0, 230, 255), kDiceBack(128, 255, 255);

QColor Q(Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
// Groups totals by their distance from 7: 7 gives 5, 6 and 8 give 4, 2 and 12 give 0. Group n uses
// button colours 2n for the face and 2n + 1 for the text, which takes up the twelve colours.
int Group(int total) { return 5 - std::abs(7 - total); }
int Whole(double v) { return int(CLng(v)); }
int64_t Total() { return DiceRollFileRolls(); }
// An empty path is the sign that no file is open.
bool FileOpen() { return !g.rollfiles.DiceRollFilePath.empty(); }
QString Num(int64_t v) { return QString::number(v); }

// Text whose top lies at y.
void TextAt(QPainter& p, int x, int y, const QString& text) { p.drawText(x, y + p.fontMetrics().ascent(), text); }

// The side arrow: a black triangle on white, pointing right or left.
QImage ArrowImage(bool right) {
    QImage img(kArrowWidth, kArrowHeight, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    const int mid = kArrowHeight / 2, l = 2, r = kArrowWidth - 3;
    const QPolygon poly = right ? QPolygon({QPoint(l, mid - 10), QPoint(l, mid + 10), QPoint(r, mid)})
                                : QPolygon({QPoint(r, mid - 10), QPoint(r, mid + 10), QPoint(l, mid)});
    p.drawPolygon(poly);
    return img;
}

}  // namespace

// The order of the steps counts: the controls and menus are built first, then the filter goes onto
// them, and Form_Load comes last because it fills nearly all of them.
frmDiceRollFiles::frmDiceRollFiles(QWidget* owner)
    : ToolWindow({{&g.rollfiles.RollFilesWindowLeft, &g.rollfiles.RollFilesWindowTop,
                  &g.rollfiles.RollFilesWindowWidth, &g.rollfiles.RollFilesWindowHeight},
                 &g.rollfiles.RollFilesWindowOpen},
                 owner) {
    setObjectName("frmDiceRollFiles");
    // Closing leaves the object and its controls in place, so the window can be loaded again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle("Dice Roll Files");
    QFont f = ArialFont(9);
    setFont(f);
    auto* central = new QWidget(this);
    setCentralWidget(central);

    const char* titles[4] = {"  Roll #", "Die 1", "Die 2", "Total"};
    QFont titleFont("Arial");
    titleFont.setPointSizeF(8.4);
    titleFont.setBold(true);
    for (int i = 0; i < 4; ++i) {
        lblTitle[size_t(i)] = new QLabel(titles[i], central);
        lblTitle[size_t(i)]->setObjectName(QString("lblTitle%1").arg(i));
        lblTitle[size_t(i)]->setFont(titleFont);
        lblTitle[size_t(i)]->setAutoFillBackground(true);
        lblTitle[size_t(i)]->move(kMargin, kTitleTop);
    }
    picDiceRolls = new QWidget(central);
    picDiceRolls->setObjectName("picDiceRolls");
    picDiceRolls->setGeometry(kMargin, kListTop, 249, 401);
    picDiceRolls->setFocusPolicy(Qt::StrongFocus);
    QFont listFont("Arial");
    listFont.setPointSizeF(9);
    picDiceRolls->setFont(listFont);
    picDiceRolls->installEventFilter(this);
    vsbDiceRolls = new QScrollBar(Qt::Vertical, picDiceRolls);
    vsbDiceRolls->setObjectName("vsbDiceRolls");
    // The same range as kBarRange in RollList.cpp, which computes the bar's values; the two must
    // change together.
    vsbDiceRolls->setRange(0, 30000);
    // Set before the signals are connected, so it does not run the change handler.
    vsbDiceRolls->setValue(1);
    vsbDiceRolls->setFocusPolicy(Qt::NoFocus);
    // While the thumb is held, sliderMoved does the work. Handled here as well, the same movement
    // would also count as a row or page step.
    connect(vsbDiceRolls, &QScrollBar::valueChanged, this, [this] {
        if (!vsbDiceRolls->isSliderDown()) vsbDiceRolls_change();
    });
    connect(vsbDiceRolls, &QScrollBar::sliderMoved, this, [this](int v) {
        if (barBusy_) return;
        RollListBarDrag(v);
        // Remembering the dragged value makes the change handler see no movement on release, so it
        // just aligns the list to a row.
        barRemembered_ = v;
        picDiceRolls_Paint();
    });
    connect(vsbDiceRolls, &QScrollBar::sliderReleased, this, [this] { vsbDiceRolls_change(); });
    ScrollWithWheel(picDiceRolls, vsbDiceRolls);

    for (int i = 0; i < 3; ++i) {
        auto* arrow = new QLabel(central);
        arrow->setObjectName(QString("picSideArrow%1").arg(i));
        arrow->resize(kArrowWidth, kArrowHeight);
        arrow->setVisible(i != 0 && false);
        arrow->installEventFilter(this);
        picSideArrow[size_t(i)] = arrow;
    }
    picSideArrow[0]->hide();
    BuildPanels(central);
    BuildMenus();
    // findChildren goes down through all levels, so the panels and menus must exist by now.
    // Installing the filter a second time on a widget does not make Qt call it twice.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    RegisterScreen(ScreenId::RollFiles, this);
    Form_Load();
}

frmDiceRollFiles::~frmDiceRollFiles() {
    // Released while shown, the window closes in the base destructor, and the
    // font size box losing the focus then would run this window's settle step
    // after its own members are gone.
    disconnect(txtFontSize, nullptr, this, nullptr);
    RegisterScreen(ScreenId::RollFiles, nullptr);
}

// Answers from the stored flag, not from whether the widget is visible at the moment.
bool frmDiceRollFiles::IsOpen() const { return g.rollfiles.RollFilesWindowOpen != kOff; }

void frmDiceRollFiles::BuildPanels(QWidget* central) {
    // The left edge of 288 is provisional; Form_Resize moves the panels sideways and keeps their
    // top.
    auto panel = [central](const char* name, const char* caption, int top, int height) {
        auto* box = new QGroupBox(caption, central);
        box->setObjectName(name);
        box->setGeometry(288, top, kPanelWidth, height);
        return box;
    };
    auto label = [](QWidget* parent, const char* text, int x, int y, int w, const char* name = "") {
        auto* l = new QLabel(text, parent);
        l->setObjectName(name);
        l->setGeometry(x, y, w, 20);
        return l;
    };
    frameRolls = panel("frameRolls", "Rolls", 24, 73);
    label(frameRolls, "Total #", 8, 20, 52);
    lblTotalNumRolls = label(frameRolls, "0", 62, 20, 100, "lblTotalNumRolls");
    label(frameRolls, "Selected", 8, 46, 62);
    lblNumRollsSelected = label(frameRolls, "0", 72, 46, 90, "lblNumRollsSelected");
    label(frameRolls, "Last roll was roll #", 164, 20, 120);
    lblLastRollNum = label(frameRolls, "0", 286, 20, 48, "lblLastRollNum");
    label(frameRolls, "Next roll is roll #", 164, 46, 116);
    txtNextRollNum = new QLineEdit("0", frameRolls);
    txtNextRollNum->setObjectName("txtNextRollNum");
    txtNextRollNum->setGeometry(280, 44, 52, 22);
    txtNextRollNum->setMaxLength(14);

    frameRecorder = panel("frameRecorder", "Recorder status during game play", 112, 65);
    const char* alt[3] = {"&O", "&R", "&P"};
    for (int i = 0; i < 3; ++i) {
        // These buttons supply the Alt letters and lie hidden under the painted keys, which get
        // the same place and are raised above them. A click that reaches a button is passed on to
        // its key along with the focus.
        auto* b = new QPushButton(alt[i], frameRecorder);
        b->setObjectName(QString("cmdAltKeys%1").arg(i));
        b->setGeometry(10 + 108 * i, 24, kKeyWidth, kKeyHeight);
        connect(b, &QPushButton::clicked, this, [this, i] {
            picRecorder_MouseDown(i);
            picRecorder[size_t(i)]->setFocus();
        });
        cmdAltKeys[size_t(i)] = b;
        auto* key = new QWidget(frameRecorder);
        key->setObjectName(QString("picRecorder%1").arg(i));
        key->setGeometry(b->geometry());
        key->setFocusPolicy(Qt::StrongFocus);
        QFont kf("Arial");
        kf.setPointSizeF(9.6);
        kf.setBold(true);
        key->setFont(kf);
        key->raise();
        picRecorder[size_t(i)] = key;
    }

    frameRecordRolls = panel("frameRecordRolls", "Record Rolls", 192, 137);
    // Six rows of six: the row is the first die and the column the second. Button 20 lies in row
    // 20 / 6 = 3 and column 20 % 6 = 2, counted from 0, so it enters 4 and 3.
    for (int i = 0; i < 36; ++i) {
        auto* b = new QPushButton(frameRecordRolls);
        b->setObjectName(QString("cmdRollNumbers%1").arg(i));
        b->setGeometry(8 + 36 * (i % 6), 20 + 19 * (i / 6), 34, 18);
        // Without focus of its own, a button leaves the keyboard with the control that had it.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, [this, i] { cmdRollNumbers_Click(i); });
        cmdRollNumbers[size_t(i)] = b;
    }
    cmdRandomNum = new QPushButton("Ran&dom", frameRecordRolls);
    cmdRandomNum->setObjectName("cmdRandomNum");
    cmdRandomNum->setGeometry(238, 22, 90, 26);
    connect(cmdRandomNum, &QPushButton::clicked, this, &frmDiceRollFiles::cmdRandomNum_Click);
    const char* modes[2] = {" Insert", " Type over"};
    for (int i = 0; i < 2; ++i) {
        auto* o = new QRadioButton(modes[i], frameRecordRolls);
        o->setObjectName(QString("optInsertRolls%1").arg(i));
        o->setGeometry(238, 66 + 26 * i, 95, 22);
        // Switching from one to the other sends this signal from both buttons, so just the one
        // turned on stores its index, which is the entry mode itself.
        connect(o, &QRadioButton::toggled, this, [i](bool on) {
            if (on) g.rollfiles.RollEntryMode = i;
        });
        optInsertRolls[size_t(i)] = o;
    }

    frameOutput = panel("frameOutput", "Output Options", 344, 89);
    label(frameOutput, "Format", 8, 22, 50);
    txtDiceRollOutputFormat = new QLineEdit(frameOutput);
    txtDiceRollOutputFormat->setObjectName("txtDiceRollOutputFormat");
    txtDiceRollOutputFormat->setGeometry(62, 20, 266, 22);
    txtDiceRollOutputFormat->setMaxLength(60);
    // textEdited comes from typing and not from setText, so putting the default back for a blank
    // box does not run this again.
    connect(txtDiceRollOutputFormat, &QLineEdit::textEdited, this, [this](const QString& t) {
        const QString shown = ToQt(SetRollOutputFormat(FromQt(t)));
        if (shown != t) txtDiceRollOutputFormat->setText(shown);
    });
    label(frameOutput, " Font size", 8, 56, 70);
    txtFontSize = new QLineEdit("6", frameOutput);
    txtFontSize->setObjectName("txtFontSize");
    txtFontSize->setGeometry(80, 54, 30, 22);
    txtFontSize->setMaxLength(2);
    txtFontSize->setAlignment(Qt::AlignCenter);
    // Half-typed sizes are not stored: on the way to 12 the box holds 1, which is outside 6 to 20.
    // When editing ends, txtFontSize_Settle brings the box itself into that range.
    connect(txtFontSize, &QLineEdit::textChanged, this, [](const QString& t) {
        const int v = t.toInt();
        if (v >= 6 && v <= 20) g.rollfiles.RollPrintFontSize = v;
    });
    connect(txtFontSize, &QLineEdit::editingFinished, this, [this] { txtFontSize_Settle(); });
    cmdPrint = new QPushButton("Pri&nt", frameOutput);
    cmdPrint->setObjectName("cmdPrint");
    cmdPrint->setGeometry(240, 52, 88, 26);
    connect(cmdPrint, &QPushButton::clicked, this, &frmDiceRollFiles::cmdPrint_Click);
}

void frmDiceRollFiles::BuildMenus() {
    QMenu* file = menuBar()->addMenu("&File");
    file->setObjectName("mnuFile");
    mnuNewOpen = file->addAction("&New / Open ...", this, &frmDiceRollFiles::mnuNewOpen_Click);
    mnuClose = file->addAction("&Close", this, &frmDiceRollFiles::mnuClose_Click);
    connect(file, &QMenu::aboutToShow, this, &frmDiceRollFiles::mnuFile_Click);

    mnuEdit = menuBar()->addMenu("&Edit");
    mnuEdit->setObjectName("mnuEdit");
    // The numbers passed to EditCommand are 0 cut, 1 copy, 2 paste, 3 delete and 4 select all.
    mnuCut = mnuEdit->addAction("C&ut", this, [this] { EditCommand(0); });
    mnuCut->setShortcut(QKeySequence("Ctrl+X"));
    mnuCopy = mnuEdit->addAction("&Copy", this, [this] { EditCommand(1); });
    mnuCopy->setShortcut(QKeySequence("Ctrl+C"));
    mnuPaste = mnuEdit->addAction("&Paste", this, [this] { EditCommand(2); });
    mnuPaste->setShortcut(QKeySequence("Ctrl+V"));
    mnuDelete = mnuEdit->addAction("&Delete", this, [this] { EditCommand(3); });
    mnuDelete->setShortcut(QKeySequence(Qt::Key_Delete));
    mnuSelectAll = mnuEdit->addAction("&Select All", this, [this] { EditCommand(4); });
    QMenu* copyTo = mnuEdit->addMenu("C&opy to");
    mnuCopyTo = copyTo->menuAction();
    // The last argument says that rolls are copied out, which leaves the list as it is, so
    // FileCommand skips the redraw.
    mnuCopyToRollFile = copyTo->addAction("&Roll File ...", this, [this] {
        FileCommand(FileDialogPurpose::CopyToDiceRollFile, "Roll files (*.rol)", 0, true);
    });
    mnuCopyToTextFile = copyTo->addAction("&Text File ...", this, [this] {
        // Asked before the dialog, so nobody picks a file name for a format that shows no dice.
        if (!FormatHasDiceInfo(g.rollfiles.RollOutputFormat)) {
            ShowMessage("You must include one or more pieces of dice roll information in your output format, such as "
                        "Die1, Die2, or Total.",
                        "Copy Dice Rolls To Text File", 513, 45);
            return;
        }
        FileCommand(FileDialogPurpose::CopyRollsToText, "Text files (*.txt)", 0, true);
    });
    QMenu* pasteFrom = mnuEdit->addMenu("P&aste From");
    mnuPasteFrom = pasteFrom->menuAction();
    mnuPasteFromRollFile = pasteFrom->addAction("&Roll File ...", this, [this] {
        FileCommand(FileDialogPurpose::PasteFromDiceRollFile, "Roll files (*.rol)", 0, false);
    });
    mnuPasteFromTextFile = pasteFrom->addAction("&Text File ...", this, [this] {
        FileCommand(FileDialogPurpose::PasteFromText, "Text files (*.txt)", 0, false);
    });
    connect(mnuEdit, &QMenu::aboutToShow, this, &frmDiceRollFiles::mnuEdit_Click);

    mnuDisplay = menuBar()->addMenu("&Display");
    mnuDisplay->setObjectName("mnuDisplay");
    mnuBasic = mnuDisplay->addAction("&Basic", this, [this] { mnuBasicOrMulti(true); });
    mnuMultiColumn = mnuDisplay->addAction("&Multi-column", this, [this] { mnuBasicOrMulti(false); });
    mnuDisplayRollNums = mnuDisplay->addAction("&Roll numbers", this, [this] { DisplayFlagItem(1); });
    mnuDisplayIndividualDice = mnuDisplay->addAction("&Individual  dice", this, [this] { DisplayFlagItem(2); });
    mnuDisplayDiceTotal = mnuDisplay->addAction("Dice &Total", this, [this] { DisplayFlagItem(4); });
    for (QAction* a : {mnuBasic, mnuMultiColumn, mnuDisplayRollNums, mnuDisplayIndividualDice, mnuDisplayDiceTotal})
        a->setCheckable(true);
    mnuDisplay->addSeparator();
    QMenu* font = mnuDisplay->addMenu("&Font");
    const char* sizes[3] = {"&Smaller", "&Normal", "&Larger"};
    for (int i = 0; i < 3; ++i) {
        mnuFontSize[size_t(i)] = font->addAction(sizes[i], this, [this, i] { mnuFontSize_Click(i); });
        mnuFontSize[size_t(i)]->setCheckable(true);
    }
    QMenu* autoScroll = mnuDisplay->addMenu("Auto-&scroll");
    const char* modes[4] = {"&Off", "&Top", "&Mid", "&Bottom"};
    for (int i = 0; i < 4; ++i) {
        mnuAutoScroll[size_t(i)] = autoScroll->addAction(modes[i], this, [this, i] {
            // The four items are not in an exclusive group, so the ticks are set by hand. A click
            // on the item already ticked would otherwise clear it.
            for (QAction* a : mnuAutoScroll) a->setChecked(false);
            mnuAutoScroll[size_t(i)]->setChecked(true);
            // The item's index is the mode that is stored. The bar's handler afterwards aligns the
            // first roll set here and redraws.
            SetRollAutoScroll(i, View().largeChange);
            vsbDiceRolls_change();
        });
        mnuAutoScroll[size_t(i)]->setCheckable(true);
    }
    connect(mnuDisplay, &QMenu::aboutToShow, this, &frmDiceRollFiles::mnuDisplay_Click);

    mnuHighlight = menuBar()->addMenu("H&ighlight");
    mnuHighlight->setObjectName("mnuHighlight");
    mnuColors = mnuHighlight->addAction("&Colors ...", this, [this] {
        // The callback lets the palette recolour this window during ShowColorPalette. It is taken
        // out again afterwards, because it holds a pointer to this window.
        SetColorPaletteRedraw(2, [this] {
            SetRollButtonColors();
            picDiceRolls_Paint();
        });
        ShowColorPalette(2, this);
        SetColorPaletteRedraw(2, nullptr);
    });
    mnuClearAll = mnuHighlight->addAction("Clear &All", this, [this] {
        // The same three steps follow each highlight command: change the combinations, bring the
        // "any set" flag up to date, then redraw, since the list reads that flag.
        SetAllHighlights(false);
        SetHiLite();
        picDiceRolls_Paint();
    });
    mnuHighliteAll = mnuHighlight->addAction("&All", this, [this] {
        SetAllHighlights(true);
        SetHiLite();
        picDiceRolls_Paint();
    });
    QMenu* totals = mnuHighlight->addMenu("&Dice total");
    const char* totalCaptions[11] = {"&2", "&3", "&4", "&5", "&6", "&7", "&8", "&9", "1&0", "1&1", "1&2"};
    for (int k = 0; k < 11; ++k) {
        QAction* a = totals->addAction(totalCaptions[k]);
        a->setCheckable(true);
        // triggered comes from the user's choice and not from setChecked, so mnuHighlight_Click
        // can refresh the ticks without changing highlights. Item k stands for total k + 2.
        connect(a, &QAction::triggered, this, [this, k](bool on) {
            SetTotalHighlight(k + 2, on);
            SetHiLite();
            picDiceRolls_Paint();
        });
        mnuAll[size_t(k)] = a;
    }
    for (int d1 = 1; d1 <= 6; ++d1) {
        QMenu* face = mnuHighlight->addMenu(QString("&%1").arg(d1));
        for (int d2 = 1; d2 <= 6; ++d2) {
            QAction* a = face->addAction(QString("&%1").arg(d2));
            a->setCheckable(true);
            connect(a, &QAction::triggered, this, [this, d1, d2](bool on) {
                SetHighlight(d1, d2, on);
                SetHiLite();
                picDiceRolls_Paint();
            });
            // Indexed by the dice themselves, 1 to 6, so index 0 is unused in both directions.
            mnuPip[size_t(d1)][size_t(d2)] = a;
        }
    }
    connect(mnuHighlight, &QMenu::aboutToShow, this, &frmDiceRollFiles::mnuHighlight_Click);
    menuBar()->addAction("&Help", this, [] { Help().ShowTopic(kHelp); });
}

// ---------------------------------------------------------------- loading

void frmDiceRollFiles::Form_Load() {
    auto& r = g.rollfiles;
    // While this is set, ShowCounts leaves the next-roll box alone if it has the focus, so a
    // number being typed there is not overwritten.
    loading_ = true;
    // One missing measure replaces both, so a stored width is not combined with a made-up height.
    if (r.RollFilesWindowWidth <= 0 || r.RollFilesWindowHeight <= 0) {
        r.RollFilesWindowWidth = 9552;  // a game file that never held the window's place
        r.RollFilesWindowHeight = 6696;
    }
    FitFormToWorkArea(this, 0, nullptr, r.RollFilesWindowLeft, r.RollFilesWindowTop, r.RollFilesWindowWidth,
                      r.RollFilesWindowHeight);
    mnuFontSize[0]->setText("&Smaller\tCtrl -");
    mnuFontSize[1]->setText("&Normal\tCtrl 0");
    mnuFontSize[2]->setText("&Larger\tCtrl +");
    LoadRollFileMarks();
    setWindowTitle(FileOpen() ? ToQt("Dice Roll Files (" + FileNameOf(r.DiceRollFilePath) + ")") : "Dice Roll Files");
    DrawRecorderKeys();
    ShowCounts();
    // A mode other than 0 shows as " Type over".
    optInsertRolls[size_t(r.RollEntryMode == 0 ? 0 : 1)]->setChecked(true);
    txtDiceRollOutputFormat->setText(ToQt(r.RollOutputFormat));
    // Zero or less becomes 9 points, and 1 to 5 become 7.
    if (r.RollListFontSize <= 0) r.RollListFontSize = 9;
    else if (r.RollListFontSize <= 5) r.RollListFontSize = 7;

    // Bit 1 shows roll numbers, 2 the dice, 4 the total, 8 is the Basic layout and 16 shows the
    // panels beside the multi-column list. The default of 31 has all five set.
    const int32_t flags = r.RollDisplayFlags;
    mnuDisplayRollNums->setChecked(flags & 1);
    mnuDisplayIndividualDice->setChecked(flags & 2);
    mnuDisplayDiceTotal->setChecked(flags & 4);
    mnuBasic->setChecked(flags & 8);
    mnuMultiColumn->setChecked(!(flags & 8));
    // The Basic layout draws all its columns regardless of these three bits, so their items are
    // turned off there.
    for (QAction* a : {mnuDisplayRollNums, mnuDisplayIndividualDice, mnuDisplayDiceTotal}) a->setEnabled(!(flags & 8));
    for (int d1 = 1; d1 <= 6; ++d1)
        for (int d2 = 1; d2 <= 6; ++d2) mnuPip[size_t(d1)][size_t(d2)]->setChecked(IsHighlighted(d1, d2));
    // Element 0 is not in the game file's records, so it is derived from the loaded combinations
    // before the list is drawn.
    SetHiLite();
    // A size outside 6 to 20 is replaced by what the box holds, so the two agree from here on.
    if (r.RollPrintFontSize >= 6 && r.RollPrintFontSize <= 20) txtFontSize->setText(Num(r.RollPrintFontSize));
    else r.RollPrintFontSize = txtFontSize->text().toInt();

    // Colours: the window on "Forms bg1" with its readable text colour.
    const auto& t = g.table;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Q(t.TableColors[43]));
    pal.setColor(QPalette::WindowText, Q(t.FormsBg1TextColor));
    centralWidget()->setAutoFillBackground(true);
    centralWidget()->setPalette(pal);
    for (QWidget* w : std::initializer_list<QWidget*>{lblTitle[0], lblTitle[1], lblTitle[2], lblTitle[3], frameRolls,
                                                       frameRecorder, frameRecordRolls, frameOutput, optInsertRolls[0],
                                                       optInsertRolls[1], picSideArrow[0]})
        w->setPalette(pal);
    TintArrows();
    SetRollButtonColors();
    SetEditItems();  // the Edit shortcuts work by the states the menu last showed
    loading_ = false;
    // Index 3 applies the stored list font size without writing it back, and then runs
    // Form_Resize, which does the layout and the first drawing.
    mnuFontSize_Click(3);
    MarkWindowOpen(r.RollFilesWindowOpen);
    update();
}

void frmDiceRollFiles::TintArrows() {
    const QColor back = Q(g.table.TableColors[43]);
    // Arrow 1 points right and is shown beside visible panels; arrow 2 points left and is shown
    // when they are hidden.
    for (int i = 1; i <= 2; ++i) {
        QImage img = ArrowImage(i == 1);
        const bool light = g.table.FormsBg1Brightness > 128;
        if (!light) img.invertPixels();
        // AND with the background leaves a black arrow on it; OR of the
        // inverted image a white one.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb px = img.pixel(x, y);
                const QRgb b = back.rgb();
                // On a light background, black AND the colour stays black and white AND the colour
                // gives the colour. The added top byte keeps the pixel opaque.
                img.setPixel(x, y, light ? (px & b) | 0xFF000000u : (px | b) | 0xFF000000u);
            }
        static_cast<QLabel*>(picSideArrow[size_t(i)])->setPixmap(QPixmap::fromImage(img));
    }
}

void frmDiceRollFiles::ShowCounts() {
    const auto& r = g.rollfiles;
    lblTotalNumRolls->setText(Num(Total()));
    lblLastRollNum->setText(Num(r.LastRollNumber));
    if (!txtNextRollNum->hasFocus() || !loading_) txtNextRollNum->setText(Num(r.NextRollNumber));
    lblNumRollsSelected->setText(Num(CountSelectedDiceRolls()));
}

// ----------------------------------------------------------------- layout

RollListView frmDiceRollFiles::View() const {
    // These values come from the last Form_Resize, which sets the page step, the row height and
    // the widths, so they hold only after a layout has run.
    RollListView v;
    v.largeChange = vsbDiceRolls->pageStep();
    v.rowHeight = RollRowHeight;
    v.columnWidth = RollColumnWidth;
    v.numberWidth = lblTitle[0]->width();
    return v;
}

void frmDiceRollFiles::Form_Resize() {
    // Keeps a second layout from starting while this one is changing sizes and shared values.
    if (layoutRunning_) return;
    layoutRunning_ = true;
    auto& r = g.rollfiles;
    const QFontMetrics list(picDiceRolls->font()), win(font());
    // The extra pixel holds the line between two rows.
    RollRowHeight = list.height() + 1;
    const int m = kMargin, s = kBarWidth, a = kArrowWidth, P = kPanelWidth;
    // Basic always shows the panels; the multi-column list shows them by bit 16.
    const bool basic = r.RollDisplayFlags & 8, panels = basic || (r.RollDisplayFlags & 16);
    const bool numbers = r.RollDisplayFlags & 1;
    const int base = s + m;
    // The smallest width of the fixed parts: bar, margins, panels and arrow. The widths of the
    // list's columns are added further down, once the fonts have been measured.
    int need = basic ? base + P + 2 * m : panels ? base + P + m + a + 4 : base + a + 4;
    for (QGroupBox* box : {frameRolls, frameRecorder, frameRecordRolls, frameOutput}) box->setVisible(panels);
    picSideArrow[1]->setVisible(!basic && panels);
    picSideArrow[2]->setVisible(!basic && !panels);

    // The wider of a ten-digit number in the list font and the title in the window font, so
    // neither is cut off.
    const int T0 = std::max(list.horizontalAdvance("9999999999"), win.horizontalAdvance("  Roll # "));
    const int T1 = std::max(list.horizontalAdvance("888"), win.horizontalAdvance(" Die 9"));
    if (basic) {
        lblTitle[3]->setText("Total");
        lblTitle[3]->setAlignment(Qt::AlignHCenter);
        const int widths[4] = {T0, T1, T1, T0};
        int x = m;
        for (int i = 0; i < 4; ++i) {
            lblTitle[size_t(i)]->setGeometry(x, kTitleTop, widths[i], lblTitle[size_t(i)]->sizeHint().height());
            lblTitle[size_t(i)]->show();
            x += widths[i];
        }
        need += 2 * T0 + 2 * T1 + 1;
    } else {
        // The multi-column list has no title for each die. Title 3 serves as the heading of all
        // roll columns, and title 0 comes back only when roll numbers are shown.
        for (QLabel* l : lblTitle) l->hide();
        lblTitle[3]->setAlignment(Qt::AlignLeft);
        int x3 = m;
        if (numbers) {
            lblTitle[0]->setGeometry(m, kTitleTop, T0, lblTitle[0]->sizeHint().height());
            lblTitle[0]->show();
            need += T0;
            x3 = m + T0;
        }
        const bool dice = r.RollDisplayFlags & 2, total = r.RollDisplayFlags & 4;
        // The sample texts match what DrawMultiList can put in a cell, with some room to spare, so
        // a change of the cell text there needs a new sample here.
        RollColumnWidth = list.horizontalAdvance(dice && total ? "88(8.8) 8888" : dice ? "88.88" : "888");
        lblTitle[3]->setText(dice && total ? " (Die1.Die2) Total" : dice ? " Die1.Die2" : total ? " Total" : "");
        lblTitle[3]->move(x3, kTitleTop);
        lblTitle[3]->show();
        need += RollColumnWidth;
    }
    const int inner = centralWidget()->width();
    // A multi-column list spreads into a wider window, while Basic keeps to its fixed width.
    // Neither goes below the smallest width.
    const int W = !basic && inner > need ? inner : need;
    const int panelLeft = W - P - m;
    if (panels)
        for (QGroupBox* box : {frameRolls, frameRecorder, frameRecordRolls, frameOutput}) box->move(panelLeft, box->y());
    int listWidth = basic ? panelLeft - 2 * m : panels ? panelLeft - m - a - 4 : W - m - a - 4;
    if (basic) {
        r.RollColumns = 1;
    } else {
        const int room = listWidth - s - (numbers ? T0 : 0);
        // Whole columns only, and the list then shrinks to fit them. Without roll numbers, a room
        // of 400 and columns of 70 give 5 columns and a list of 17 + 350 + 2 = 369 pixels.
        r.RollColumns = std::max(1, room / std::max(1, RollColumnWidth));
        listWidth = s + RollColumnWidth * r.RollColumns + 2 + (numbers ? T0 : 0);
        QString caption = lblTitle[3]->text();
        if (r.RollColumns > 3) caption += QString(" (%1 columns)").arg(r.RollColumns);
        lblTitle[3]->setText(caption);
        lblTitle[3]->resize(win.horizontalAdvance(caption) + 20, lblTitle[3]->sizeHint().height());
    }
    for (int i = 1; i <= 2; ++i) picSideArrow[size_t(i)]->move(m + listWidth + 2, picSideArrow[size_t(i)]->y());
    // Leaves room for at least one row, however low the window is, so the count of visible rows
    // below does not fall to 0.
    const int listHeight = std::max(RollRowHeight + 1, centralWidget()->height() - kListTop - m);
    picDiceRolls->setGeometry(m, kListTop, listWidth, listHeight);
    vsbDiceRolls->setGeometry(listWidth - s, 0, s, listHeight);
    r.RollRowsVisible = listHeight / RollRowHeight;
    // One row less than a full view, so a row of the old page stays in sight. 20 rows of 5 columns
    // give 95; with a single visible row the step is still one row.
    vsbDiceRolls->setPageStep(int((r.RollRowsVisible < 2 ? 1 : r.RollRowsVisible - 1) * r.RollColumns));
    // Must equal the number of columns, because RollListBarChange recognises a row step by exactly
    // that distance.
    vsbDiceRolls->setSingleStep(r.RollColumns);
    for (int i = 1; i <= 2; ++i)
        picSideArrow[size_t(i)]->move(picSideArrow[size_t(i)]->x(), kListTop + (listHeight - kArrowHeight) / 2);
    // The image always has the size of the list, as picDiceRolls_Paint takes its width and height
    // from it. It is made anew only when that size changes.
    if (picDiceRollsBuild.size() != picDiceRolls->size()) {
        picDiceRollsBuild = QImage(picDiceRolls->size(), QImage::Format_RGB32);
        picDiceRollsBuild.fill(kListBack);
    }
    // Cleared before the list is brought up to date. A new number of columns moves the row starts,
    // so the first roll has to be aligned again.
    layoutRunning_ = false;
    vsbDiceRolls_change();
    update();
}

void frmDiceRollFiles::mnuFontSize_Click(int index) {
    auto& r = g.rollfiles;
    QFont f = picDiceRolls->font();
    double size = f.pointSizeF();
    // Smaller stops once the size is 6 or less; Larger has no upper limit here.
    if (index == 0 && size > 6) size -= 1;
    else if (index == 1) size = 9;
    else if (index == 2) size += 1;
    else if (index == 3) size = r.RollListFontSize;
    f.setPointSizeF(size);
    picDiceRolls->setFont(f);
    // Index 3 has just read the stored size, so only a choice by the user is written back.
    if (index <= 2) r.RollListFontSize = Whole(size);
    MarkFontSize(FontMenu{nullptr, nullptr, {mnuFontSize[0], mnuFontSize[1], mnuFontSize[2]}}, size);
    // Row height and column widths are measured from the font, so a new size needs a whole new
    // layout.
    Form_Resize();
}

// -------------------------------------------------------------- the list

void frmDiceRollFiles::UpdateDiceRollFilesScreen() {
    ShowCounts();
    // Auto-scroll may leave the first roll inside a row or below 1; the bar's handler called next
    // corrects that and redraws.
    PlaceRollListAfterRoll(View().largeChange);
    vsbDiceRolls_change();
}

void frmDiceRollFiles::vsbDiceRolls_change() {
    // setValue below sends valueChanged, which leads back here. Without this guard the corrected
    // value could be taken for another step.
    if (barBusy_) return;
    barBusy_ = true;
    // The bar's value only tells the direction and size of the step. FirstRollShown decides where
    // the bar really belongs, so the value returned replaces the one the bar moved to.
    const int32_t w = RollListBarChange(vsbDiceRolls->value(), barRemembered_, View().largeChange);
    vsbDiceRolls->setValue(w);
    barRemembered_ = w;
    picDiceRolls_Paint();
    barBusy_ = false;
}

void frmDiceRollFiles::picDiceRolls_Paint() {
    // There is no image to draw on until the first layout has run.
    if (picDiceRollsBuild.isNull()) return;
    QPainter p(&picDiceRollsBuild);
    p.setFont(picDiceRolls->font());
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const int large = vsbDiceRolls->pageStep();
    p.setPen(Qt::black);
    // Each line lies on the last pixel row of its list row. The cells are filled to one pixel
    // above it, so they do not cover it.
    for (int k = 1; k <= large + 1; ++k)
        p.drawLine(0, RollRowHeight * k - 1, picDiceRollsBuild.width(), RollRowHeight * k - 1);
    if (g.rollfiles.RollDisplayFlags & 8) DrawBasicList(p);
    else DrawMultiList(p);
    p.end();
    // Only asks for a paint event; eventFilter then copies the finished image.
    picDiceRolls->update();
}

void frmDiceRollFiles::DrawBasicList(QPainter& p) {
    const auto& r = g.rollfiles;
    const int64_t total = Total(), large = vsbDiceRolls->pageStep();
    const int lo = int(std::min(r.NextRollNumber, r.RollSelectionEnd)), hi = int(std::max(r.NextRollNumber, r.RollSelectionEnd));
    const int x0 = lblTitle[0]->x() - picDiceRolls->x(), x1 = lblTitle[1]->x() - picDiceRolls->x();
    const int x2 = lblTitle[2]->x() - picDiceRolls->x(), x3 = lblTitle[3]->x() - picDiceRolls->x();
    const int right = picDiceRollsBuild.width() - kBarWidth - 1;
    const int h = RollRowHeight;
    // Goes past the page step so that the rows at the lower edge, even one partly in view, are
    // drawn over as well.
    for (int64_t i = 0; i <= large + 1; ++i) {
        const int64_t n = r.FirstRollShown + i;
        const int y = int(h * i);
        // The selection includes both its ends.
        const bool mark = n == r.NextRollNumber, selected = n >= lo && n <= hi;
        // In the mark's row the dice cells are white between blue outer cells. A selected row is
        // blue throughout, and other rows have the two light backgrounds.
        const QColor fills[4] = {mark || selected ? kBlue : kListBack, mark ? Qt::white : selected ? kBlue : kDiceBack,
                                 mark ? Qt::white : selected ? kBlue : kDiceBack, mark || selected ? kBlue : kListBack};
        const int lefts[4] = {x0, x1, x2, x3};
        const int rights[4] = {x0 + lblTitle[0]->width() - 2, x2 - 2, x3 - 2, right};
        for (int c = 0; c < 4; ++c) p.fillRect(QRect(QPoint(lefts[c], y), QPoint(rights[c], y + h - 2)), fills[c]);
        QColor ink = mark || selected ? Qt::white : Qt::black;
        // Rows past the last roll get their colours but no digits, so the mark can be seen at
        // total + 1.
        if (n <= total && n >= 1 && ReadRollRecord(n)) {
            const uint8_t code = g.rollfiles.RollByte;
            const int d1 = (code & 28) / 4, d2 = (code & 224) / 32;
            p.setPen(ink);
            TextAt(p, 6, y, Num(n));
            // The range is checked before the dice are used as an index. Red for a highlighted
            // pair wins over the mark's black, which is needed because the mark's dice cells are
            // white.
            if (d1 >= 1 && d1 <= 6 && d2 >= 1 && d2 <= 6 && IsHighlighted(d1, d2)) ink = QColor(255, 0, 0);
            else if (mark) ink = Qt::black;
            p.setPen(ink);
            const QFontMetrics fm = p.fontMetrics();
            TextAt(p, x1 + (lblTitle[1]->width() - fm.horizontalAdvance(Num(d1))) / 2, y, Num(d1));
            TextAt(p, x2 + (lblTitle[2]->width() - fm.horizontalAdvance(Num(d2))) / 2, y, Num(d2));
            // The total of the marked roll stands on blue again, so black goes back to white; a
            // highlighted roll keeps its red.
            if (mark && ink == Qt::black) p.setPen(Qt::white);
            const QString sum = Num(d1 + d2);
            // Title 0's width is right here, because Form_Resize gives the first and the last
            // column the same width.
            TextAt(p, x3 + (lblTitle[0]->width() - fm.horizontalAdvance(sum)) / 2, y, sum);
        }
    }
    const int bottom = picDiceRollsBuild.height();
    p.setPen(Qt::black);
    p.drawLine(lblTitle[0]->width() - 1, 0, lblTitle[0]->width() - 1, bottom);
    p.setPen(QColor(64, 64, 64));
    p.drawLine(x2 - 1, 0, x2 - 1, bottom);
    p.drawLine(x3 - 1, 0, x3 - 1, bottom);
}

void frmDiceRollFiles::DrawMultiList(QPainter& p) {
    const auto& r = g.rollfiles;
    // At least one column, since the roll numbers below are worked out from it.
    const int64_t total = Total(), cols = std::max<int64_t>(1, r.RollColumns);
    const int64_t lo = std::min(r.NextRollNumber, r.RollSelectionEnd), hi = std::max(r.NextRollNumber, r.RollSelectionEnd);
    const bool numbers = r.RollDisplayFlags & 1, dice = r.RollDisplayFlags & 2, sums = r.RollDisplayFlags & 4;
    const int base = numbers ? lblTitle[0]->width() : 0;
    const int h = RollRowHeight, cw = RollColumnWidth;
    const int right = picDiceRollsBuild.width() - kBarWidth - 1;
    const int rows = Whole(double(picDiceRollsBuild.height()) / h);
    const QFontMetrics fm = p.fontMetrics();
    // Runs one row beyond the rounded count, so a partly visible row at the bottom is drawn too.
    for (int i = 0; i <= rows; ++i) {
        const int y = h * i;
        if (numbers) p.fillRect(QRect(QPoint(0, y), QPoint(lblTitle[0]->width() - 2, y + h - 2)), QColor(15, 68, 255));
        for (int j = 0; j < cols; ++j) {
            // The rolls run across a row first: with roll 41 on top and 4 columns, row 2 and
            // column 3, both counted from 0, hold roll 52.
            const int64_t n = r.FirstRollShown + cols * i + j;
            const int x = base + cw * j;
            // Past the last roll the rest of the row turns grey. The mark's own cell is left out
            // of this, as the mark may stand one past the end.
            if (n != r.NextRollNumber && n > total) {
                p.fillRect(QRect(QPoint(x, y), QPoint(right, y + h - 2)), QColor(210, 210, 210));
                continue;
            }
            int d1 = 0, d2 = 0;
            // Dice that cannot be read stay 0, and the range check below then keeps them out of
            // the highlights.
            if (n <= total && ReadRollRecord(n)) {
                d1 = (r.RollByte & 28) / 4;
                d2 = (r.RollByte & 224) / 32;
            }
            if (j == 0 && numbers) {
                p.setPen(Qt::white);
                TextAt(p, 6, y, Num(n));
            }
            QColor fill, ink = Qt::black;
            const bool lit = d1 >= 1 && d1 <= 6 && d2 >= 1 && d2 <= 6 && IsHighlighted(d1, d2);
            // The first case that fits wins: the mark, then the selection, then a highlight. When
            // some combination is highlighted, the other cells are plain grey; without highlights
            // the columns alternate between two colours.
            if (n == r.NextRollNumber) fill = Qt::white;
            else if (n >= lo && n <= hi) fill = kBlue, ink = Qt::white;
            else if (lit) {
                // A total of 9 gives group 5 - 2 = 3, so colour 6 fills the cell and colour 7
                // writes the text.
                const int grp = Group(d1 + d2);
                fill = Q(r.RollButtonColors[size_t(2 * grp)]);
                ink = Q(r.RollButtonColors[size_t(2 * grp + 1)]);
            } else if (r.RollHighlight[0]) fill = QColor(180, 180, 180);
            else fill = j % 2 == 0 ? QColor(180, 255, 255) : QColor(190, 190, 190);
            p.fillRect(QRect(QPoint(x, y), QPoint(x + cw, y + h - 2)), fill);
            QString text;
            // The place after the last roll has no dice, so its cell stays without text.
            if (n != total + 1) {
                if (dice && sums) text = QString("(%1.%2) %3").arg(d1).arg(d2).arg(d1 + d2);
                else if (dice) text = QString("%1.%2").arg(d1).arg(d2);
                else if (sums) text = Num(d1 + d2);
                else text = "-";
            }
            p.setPen(ink);
            TextAt(p, x + (cw - fm.horizontalAdvance(text)) / 2, y, text);
        }
    }
    const int bottom = picDiceRollsBuild.height();
    p.setPen(Qt::black);
    if (numbers) p.drawLine(lblTitle[0]->width() - 1, 0, lblTitle[0]->width() - 1, bottom);
    // Drawn after the cells, because each cell's fill reaches onto the pixel column where the line
    // belongs.
    for (int j = 1; j <= cols; ++j) p.drawLine(base + cw * j, 0, base + cw * j, bottom);
}

// ------------------------------------------------------------ the recorder

void frmDiceRollFiles::DrawRecorderKeys() {
    // Only asks for new paint events; the keys are drawn in eventFilter, which picks their colour
    // from RecorderState.
    for (int i = 0; i < 3; ++i) picRecorder[size_t(i)]->update();
}

void frmDiceRollFiles::picRecorder_MouseDown(int index) {
    PressRecorderKey(index);
    // All three keys are redrawn, since pressing one also puts out the light of another.
    DrawRecorderKeys();
}

// --------------------------------------------------------- the entry pad

void frmDiceRollFiles::SetRollButtonColors() {
    const auto& colours = g.rollfiles.RollButtonColors;
    int i = 0;
    for (int d1 = 1; d1 <= 6; ++d1)
        for (int d2 = 1; d2 <= 6; ++d2, ++i) {
            QPushButton* b = cmdRollNumbers[size_t(i)];
            // Four pixels smaller than the button each way, which leaves its border visible around
            // the coloured image.
            QImage img(b->size() - QSize(4, 4), QImage::Format_RGB32);
            const int grp = Group(d1 + d2);
            // The same colour pairs as for highlighted cells in the multi-column list, so the pad
            // and the list match.
            img.fill(Q(colours[size_t(2 * grp)]));
            QPainter p(&img);
            p.setPen(Q(colours[size_t(2 * grp + 1)]));
            p.setFont(font());
            p.drawText(img.rect(), Qt::AlignCenter, QString("%1.%2").arg(d1).arg(d2));
            p.end();
            rollButtonImages_[size_t(i)] = img;
            b->setIcon(QIcon(QPixmap::fromImage(img)));
            b->setIconSize(img.size());
        }
}

void frmDiceRollFiles::cmdRollNumbers_Click(int index) {
    // The reverse of the pad's numbering: index 20 gives dice 4 and 3. When EnterRoll refuses the
    // roll, nothing is refreshed.
    if (!EnterRoll(index / 6 + 1, index % 6 + 1)) return;
    AfterRollsChanged();
}

void frmDiceRollFiles::cmdRandomNum_Click() {
    int d1 = 1, d2 = 1;
    RandomRollDice(d1, d2);
    if (!EnterRoll(d1, d2)) return;
    AfterRollsChanged();
}

// After a roll was entered: the mark moves on and stays in view.
void frmDiceRollFiles::AfterRollsChanged() {
    ShowCounts();
    // Works with the mark as EnterRoll left it, and has to come before the bar's handler, which
    // aligns the first roll and redraws.
    KeepMarkInView(View().largeChange);
    vsbDiceRolls_change();
}

void frmDiceRollFiles::txtNextRollNum_KeyPress(QKeyEvent* e, bool& handled) {
    // A key is swallowed unless something below lets it through. Tab and keys without text, such
    // as the arrows, pass on so that moving about still works.
    handled = true;
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab || e->text().isEmpty()) {
        handled = false;
        return;
    }
    // During a run, or with no file open, the key ends here and the number stays as it was.
    if (RollFilesStopQuestion() || !FileOpen()) return;
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) {
        // FilterKey says whether the key may be typed, so its answer is turned round: an accepted
        // key is not handled here and goes on to the box.
        handled = !FilterKey(txtNextRollNum, e, 0, kOff, false);
        return;
    }
    // The number returned replaces the text in the box, since it may differ from what was typed.
    const int64_t n = EnterNextRollNumber(FromQt(txtNextRollNum->text()), View().largeChange);
    txtNextRollNum->setText(Num(n));
    lblNumRollsSelected->setText(Num(CountSelectedDiceRolls()));
    const int32_t v = TypedNumberBarValue();
    if (v > 0) {
        // The guard lets the bar move without running its change handler, and the remembered value
        // moves along. Otherwise this jump, or the next change of the bar, would scroll the list
        // by a step. A value of 0 or less leaves the bar alone.
        barBusy_ = true;
        vsbDiceRolls->setValue(v);
        barBusy_ = false;
        barRemembered_ = v;
    }
    picDiceRolls_Paint();
    txtNextRollNum->selectAll();
}

void frmDiceRollFiles::txtFontSize_Settle() {
    // An empty box reads as 0 and becomes 6. Setting the text also stores the size through the
    // textChanged handler.
    const int v = txtFontSize->text().toInt();
    if (v < 6) txtFontSize->setText("6");
    else if (v > 20) txtFontSize->setText("20");
    txtFontSize->selectAll();
}

// ----------------------------------------------------------------- menus

void frmDiceRollFiles::mnuFile_Click() {
    // During a run the menu only asks the question and its items keep their last states.
    if (RollFilesStopQuestion()) return;
    mnuClose->setEnabled(FileOpen());
}

void frmDiceRollFiles::mnuEdit_Click() {
    if (RollFilesStopQuestion()) return;
    SetEditItems();
}

void frmDiceRollFiles::SetEditItems() {
    std::error_code ec;
    const auto clip = std::filesystem::file_size(RollClipboardPath(), ec);
    // Pasting needs an open file and a roll clipboard file with something in it. The error code
    // form of file_size turns a missing clipboard file into a disabled item, not an exception.
    mnuPaste->setEnabled(FileOpen() && !ec && clip > 0);
    mnuPasteFrom->setEnabled(FileOpen());
    mnuSelectAll->setEnabled(Total() != 0);
    const bool any = CountSelectedDiceRolls() != 0;
    // These states also decide whether the shortcuts work, because a disabled menu item does not
    // answer its key.
    for (QAction* a : {mnuCut, mnuCopy, mnuDelete, mnuCopyTo}) a->setEnabled(any);
}

void frmDiceRollFiles::EditCommand(int which) {
    // The menu owns Ctrl+X, Ctrl+C, Ctrl+V and Delete, so these arrive here even while a text box
    // is being edited. With a box of this window in focus they act on its text and leave the rolls
    // alone.
    if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget()); box && isAncestorOf(box)) {
        switch (which) {
        case 0: if (box->hasSelectedText()) box->cut(); break;
        case 1: if (box->hasSelectedText()) box->copy(); break;
        case 2: box->paste(); break;
        // Deletes the selected text or, without a selection, the character to the right of the
        // cursor.
        case 3: box->del(); break;
        default: box->selectAll();
        }
        return;
    }
    if (which == 4) {
        SelectAllRolls();
        ShowCounts();
        return picDiceRolls_Paint();
    }
    if (which == 2) {
        // The counts change only when something was pasted, but the list is aligned and redrawn
        // either way.
        if (PasteRollClipboard()) ShowCounts();
        return vsbDiceRolls_change();
    }
    // Cut copies first and stops if that fails, so no rolls are deleted without being on the
    // clipboard. Copy ends after this step, and Delete skips the copying.
    if (which <= 1 && !CopyRollsToClipboard()) return;
    if (which == 1) return;
    if (DeleteSelectedRolls()) {
        ShowCounts();
        vsbDiceRolls_change();
    }
}

void frmDiceRollFiles::FileCommand(FileDialogPurpose purpose, const char* type, int32_t help, bool copy) {
    // Closes and reopens the dice roll file first, so rolls written so far are in it before the
    // dialog's command works with it.
    UpdateDiceRollFile();
    FileDialogRequest req{"Roll file", "", purpose, {type, "All files (*.*)"}, help};
    // A dialog function set on this window takes the place of the program's own dialog.
    if (showFileDialog) showFileDialog(req);
    else ::ShowFileDialog(req);
    // Pasting may have added or replaced rolls, so the counts and the list are refreshed; copying
    // out leaves them as they were.
    if (!copy) {
        ShowCounts();
        vsbDiceRolls_change();
    }
}

void frmDiceRollFiles::mnuNewOpen_Click() {
    FileDialogRequest req{"Roll file", FileNameOf(g.rollfiles.DiceRollFilePath),
                          FileDialogPurpose::OpenDiceRollFile, {"Roll files (*.rol)", "All files (*.*)"},
                          kHelp};
    if (showFileDialog) showFileDialog(req);
    else ::ShowFileDialog(req);
    // Runs after the dialog whatever was chosen there, so title, counts and marks follow the file
    // that is open now.
    Form_Load();
    picDiceRolls_Paint();
}

void frmDiceRollFiles::mnuClose_Click() {
    CloseRollFileCommand();  // reloads this window and redraws the table
    if (IsOpen()) Form_Load();
}

void frmDiceRollFiles::mnuDisplay_Click() {
    for (int i = 0; i < 4; ++i) mnuAutoScroll[size_t(i)]->setChecked(g.rollfiles.RollAutoScroll == i);
}

void frmDiceRollFiles::mnuBasicOrMulti(bool basic) {
    auto& flags = g.rollfiles.RollDisplayFlags;
    // Basic adds bit 8 and keeps the rest. Multi-column clears it and sets 16, so the panels stay
    // in view after the change: 31 becomes 23.
    flags = basic ? flags | 8 : (flags & ~8) | 16;
    mnuBasic->setChecked(basic);
    mnuMultiColumn->setChecked(!basic);
    for (QAction* a : {mnuDisplayRollNums, mnuDisplayIndividualDice, mnuDisplayDiceTotal}) a->setEnabled(!basic);
    Form_Resize();
}

void frmDiceRollFiles::DisplayFlagItem(int bit) {
    auto& flags = g.rollfiles.RollDisplayFlags;
    // Flips just this bit; the tick is then set from the stored flags, not from the item's own
    // state.
    flags ^= bit;
    QAction* item = bit == 1 ? mnuDisplayRollNums : bit == 2 ? mnuDisplayIndividualDice : mnuDisplayDiceTotal;
    item->setChecked(flags & bit);
    // Which parts are shown decides the column width and so the number of columns, hence a new
    // layout and not just a redraw.
    Form_Resize();
}

void frmDiceRollFiles::mnuHighlight_Click() {
    for (QAction* a : mnuAll) a->setChecked(false);
    for (int d1 = 1; d1 <= 6; ++d1)
        for (int d2 = 1; d2 <= 6; ++d2) mnuPip[size_t(d1)][size_t(d2)]->setChecked(IsHighlighted(d1, d2));
    // A total is ticked only when all its combinations are set: for 4 these are 1 and 3, 2 and 2,
    // and 3 and 1.
    for (int k = 0; k < 11; ++k) mnuAll[size_t(k)]->setChecked(TotalHighlighted(k + 2));
}

// ----------------------------------------------------------- the window

bool frmDiceRollFiles::Form_KeyDown(int key, Qt::KeyboardModifiers mods) {
    mods &= ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier) {
        // The equals key counts as Larger too. Where plus shares that key, typing it needs Shift,
        // and Ctrl with Shift does not pass the test above.
        const int item = key == Qt::Key_Minus ? 0 : key == Qt::Key_0 ? 1 : key == Qt::Key_Plus || key == Qt::Key_Equal ? 2 : -1;
        if (item < 0) return false;
        mnuFontSize_Click(item);
        return true;
    }
    if (mods == Qt::AltModifier) {
        // Matches the order of the keys: 0 off, 1 record, 2 play.
        const int index = key == Qt::Key_O ? 0 : key == Qt::Key_R ? 1 : key == Qt::Key_P ? 2 : -1;
        if (index < 0) return false;
        picRecorder_MouseDown(index);
        return true;
    }
    if (key == Qt::Key_F8) {
        close();
        return true;
    }
    return false;
}

// Returning true ends the event here, and the widget never sees it. The window's own keys are
// tried first, then those of the list, the recorder keys and the text boxes, and after them the
// paint, mouse and focus events.
bool frmDiceRollFiles::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // The window sees each key first; the keypad's keys are no font keys.
        if (!(k->modifiers() & Qt::KeypadModifier) && Form_KeyDown(k->key(), k->modifiers())) return true;
        if (watched == picDiceRolls) {
            // Translates Qt's keys into the key codes that RollListKey expects.
            static const std::pair<int, int> keys[] = {{Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34}, {Qt::Key_Left, 37},
                                                        {Qt::Key_Up, 38},     {Qt::Key_Right, 39},    {Qt::Key_Down, 40}};
            // Bit 1 is Shift, 2 Ctrl and 4 Alt, the same coding as for mouse clicks further down.
            int shift = 0;
            if (k->modifiers() & Qt::ShiftModifier) shift |= 1;
            if (k->modifiers() & Qt::ControlModifier) shift |= 2;
            if (k->modifiers() & Qt::AltModifier) shift |= 4;
            for (auto [qt, code] : keys)
                if (k->key() == qt) {
                    // False means the mark did not move, so the redraw is skipped. The key counts
                    // as used either way, so an arrow at the end of the list does not move the
                    // focus elsewhere.
                    if (RollListKey(code, shift, View())) {
                        ShowCounts();
                        vsbDiceRolls_change();
                    }
                    return true;
                }
            // Any other key during a run only asks the stop question.
            RollFilesStopQuestion();
            return true;
        }
        for (int i = 0; i < 3; ++i)
            if (watched == picRecorder[size_t(i)]) {
                // During a run the key only brings up the question and does not press the recorder
                // key.
                if (RollFilesStopQuestion()) return true;
                if (k->key() == Qt::Key_Space || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
                    picRecorder_MouseDown(i);
                // Tab still moves the focus on; other keys stop here.
                return k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab;
            }
        if (watched == txtNextRollNum) {
            bool handled = false;
            txtNextRollNum_KeyPress(k, handled);
            return handled;
        }
        if (watched == txtFontSize && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            // Enter settles the size at once, without waiting for the box to lose the focus.
            txtFontSize_Settle();
            return true;
        }
        if (watched == txtFontSize && !k->text().isEmpty() && k->key() != Qt::Key_Tab) {
            return !FilterKey(txtFontSize, k, 0, kOff, false);
        }
        return false;
    }
    if (watched == picDiceRolls && e->type() == QEvent::Paint) {
        QPainter p(picDiceRolls);
        // The list was drawn beforehand in picDiceRolls_Paint, so covering and uncovering the
        // window costs one copy and reads no rolls.
        p.drawImage(0, 0, picDiceRollsBuild);
        return true;
    }
    if (watched == picDiceRolls && e->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(e);
        // A button other than the right or the middle one counts as the left.
        const int button = m->button() == Qt::RightButton ? 2 : m->button() == Qt::MiddleButton ? 4 : 1;
        int shift = 0;
        if (m->modifiers() & Qt::ShiftModifier) shift |= 1;
        if (m->modifiers() & Qt::ControlModifier) shift |= 2;
        if (m->modifiers() & Qt::AltModifier) shift |= 4;
        picDiceRolls->setFocus();
        // A click moves the mark within the rolls in view and leaves the first roll alone, so
        // redrawing is enough and the bar needs no change.
        RollListClick(button, shift, m->position().x(), m->position().y(), View());
        ShowCounts();
        picDiceRolls_Paint();
        return true;
    }
    for (int i = 0; i < 3; ++i) {
        QWidget* key = picRecorder[size_t(i)];
        if (watched != key) continue;
        if (e->type() == QEvent::MouseButtonPress) {
            key->setFocus();
            picRecorder_MouseDown(i);
            return true;
        }
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
            // Remembers which key gets the dotted frame. The event is not ended here, so Qt's own
            // focus handling still runs.
            focusedKey_ = e->type() == QEvent::FocusIn ? i : -1;
            DrawRecorderKeys();
        }
        if (e->type() == QEvent::Paint) {
            QPainter p(key);
            const QRect face = key->rect().adjusted(0, 0, -2, -2);
            QLinearGradient grad(face.topLeft(), face.bottomLeft());
            grad.setColorAt(0, QColor(90, 90, 90));
            grad.setColorAt(1, QColor(20, 20, 20));
            p.fillRect(key->rect(), QColor(128, 128, 128));
            p.fillRect(face, grad);
            // RecorderState has the same numbers as the keys, so the key of the current state is
            // lettered in green.
            const QColor ink = i == g.rollfiles.RecorderState ? QColor(0, 255, 0) : Qt::white;
            const char* captions[3] = {"OFF", "RECORD", "PLAY"};
            p.setFont(key->font());
            const QFontMetrics fm(key->font());
            const double left = (key->width() - fm.horizontalAdvance(captions[i])) / 2.0;
            const double top = (key->height() - fm.height()) / 2.0 - 1;
            p.setPen(ink);
            p.drawText(QPointF(left, top + fm.ascent()), captions[i]);
            // Underlines the first letter by hand, because the key is a painted widget without a
            // mnemonic; O, R and P are the letters that work with Alt.
            const int l = Whole(left), y = Whole(top + fm.height() - 1);
            p.drawLine(l, y, l + fm.horizontalAdvance(QString(captions[i][0])), y);
            if (focusedKey_ == i) {
                p.setPen(QPen(ink, 1, Qt::DotLine));
                p.drawRect(QRect(QPoint(2, 2), QPoint(key->width() - 3, key->height() - 3)));
            }
            return true;
        }
    }
    if (e->type() == QEvent::MouseButtonPress && (watched == picSideArrow[1] || watched == picSideArrow[2])) {
        // Either arrow flips bit 16, which hides or shows the panels. The new layout then swaps
        // the arrows and gives the list the changed width.
        g.rollfiles.RollDisplayFlags ^= 16;
        Form_Resize();
        return true;
    }
    if (e->type() == QEvent::MouseButtonPress && (watched == optInsertRolls[0] || watched == optInsertRolls[1]))
        RollFilesStopQuestion();
    if (watched == txtNextRollNum && e->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtNextRollNum, &QLineEdit::selectAll);
    // A number typed but not confirmed with Enter is dropped, and the box shows the real next roll
    // again.
    if (watched == txtNextRollNum && e->type() == QEvent::FocusOut) txtNextRollNum->setText(Num(g.rollfiles.NextRollNumber));
    if (watched == txtFontSize && e->type() == QEvent::FocusIn) QTimer::singleShot(0, txtFontSize, &QLineEdit::selectAll);
    return QMainWindow::eventFilter(watched, e);
}

void frmDiceRollFiles::keyPressEvent(QKeyEvent* e) {
    // The filter sits on the child widgets, so keys that go to the window itself get the same
    // treatment here. Keypad keys are left out in both places.
    if (!(e->modifiers() & Qt::KeypadModifier) && Form_KeyDown(e->key(), e->modifiers())) return;
    QMainWindow::keyPressEvent(e);
}

void frmDiceRollFiles::paintEvent(QPaintEvent* e) {
    QMainWindow::paintEvent(e);
    QPainter p(this);
    DrawFormBorder(p, width(), height());
    // The list's place is relative to the central widget, which starts below the menu bar, so it
    // is moved into the window's own coordinates before the frame is drawn.
    const QRect list = picDiceRolls->geometry().translated(centralWidget()->pos());
    Draw3DFrameOnForm(p, false, 2, list.left(), list.width(), list.top(), list.height());
}

void frmDiceRollFiles::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    Form_Resize();
}

// Closing closes and reopens the dice roll file, so what was written reaches it.
void frmDiceRollFiles::Form_Unload() { UpdateDiceRollFile(); }
