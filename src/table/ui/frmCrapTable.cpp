/*
 * Runs the main table window: it builds the menu bar from a table of rows and turns mouse, key,
 * menu and timer events into calls on the game and drawing routines, with g as the shared state.
 * Keys pressed on the layout go to one key handler, and Command triggers the same menu action a
 * click would, with pressedKey_ telling the handlers that a key was used. A command on a single
 * bet acts on the bet in the entry box, on the one under the pointer, or arms LayoutClickMode for
 * the next click. Moves and resizes only restart a timer, whose tick fits the pictures and
 * redraws. A close can be put off until a roll has ended.
 */
#include "table/ui/frmCrapTable.h"

#include "files/ui/TableGameFileWindows.h"
#include "table/ui/TableSeatWindows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QWindowStateChangeEvent>

#include "autobet/ui/frmHotKeys.h"
#include "autoplay/ui/RunDisplayHub.h"
#include "autoplay/ui/frmAutoPlay.h"
#include "state/Globals.h"
#include "core/Messages.h"
#include "core/Numeric.h"
#include "core/TextHelpers.h"
#include "config/ui/frmConfigure.h"
#include "core/ui/frmAbout.h"
#include "platform/ToolWindows.h"
#include "platform/KeyCodes.h"
#include "platform/Text.h"
#include "platform/WindowHelpers.h"
#include "game/Seats.h"
#include "game/TableBets.h"
#include "game/WorkingStates.h"
#include "table/CheckRing.h"
#include "commands/LayoutMouse.h"
#include "table/StatusBoxes.h"
#include "commands/TableCommands.h"
#include "table/TableView.h"
#include "game/RollDice.h"
#include "game/ui/frmCheckStacks.h"
#include "game/ui/frmEventsLog.h"
#include "game/ui/frmRYON.h"
#include "stats/ui/BankrollPrinter.h"
#include "stats/ui/frmBankroll.h"
#include "autobet/ui/frmAutoBet.h"
#include "table/TableRender.h"
#include "rollfiles/DiceRollFile.h"
#include "rollfiles/ui/frmDiceRollFiles.h"
#include "table/ui/LayoutPicture.h"
#include "table/ui/frmMove.h"
#include "stats/ui/StatsFamilyWindow.h"

namespace {

// One row of the menu bar. Items with a command that is not built yet are
// present and disabled.
enum class Kind { Menu, Item, Separator };
// BuildMenus reads the rows from top to bottom, so a row's parent must name a Menu row that stands
// earlier in the table; the lookup throws for any other name. Only a Menu row may have an empty
// parent, which puts it on the menu bar itself.
struct MenuRow {
    Kind kind;
    const char* name;
    const char* caption;
    const char* parent;
    const char* shortcut = "";  // a real shortcut, or the key hint after a tab
    bool hint = false;          // the shortcut column is text only
    bool checkable = false;
    bool checked = false;
    bool built = false;         // its command works
};

// The flags after the shortcut are hint, checkable, checked and built. The row of mnuTableMove,
// for example, has "Z", true, true, false, true: Z is only shown as text, the item can be checked,
// starts unchecked and is enabled. A row that stops after its parent, such as mnuNew, takes the
// defaults and so starts disabled.
const MenuRow kMenu[] = {
    {Kind::Menu, "mnuGame", "&Game", ""},
    {Kind::Item, "mnuNew", "&New", "mnuGame"},
    {Kind::Item, "mnuOpen", "&Open ...", "mnuGame"},
    {Kind::Item, "mnuSave", "&Save", "mnuGame"},
    {Kind::Item, "mnuSaveAs", "Sa&ve As ...", "mnuGame"},
    {Kind::Item, "mnuShowPath", "Show &Path ...", "mnuGame"},
    {Kind::Separator, "", "", "mnuGame"},
    {Kind::Item, "mnuHotKeys", "&Hot-Keys ...", "mnuGame", "", false, false, false, true},
    {Kind::Menu, "mnuTablePosition", "&Table Position", "mnuGame"},
    {Kind::Item, "mnuAutoSize", "&Auto-size/center", "mnuTablePosition", "", false, true, true, true},
    {Kind::Item, "mnuTableMove", "&Zoom/rotate/move table", "mnuTablePosition", "Z", true, true, false, true},
    {Kind::Menu, "mnuSaveTableView", "&Save", "mnuTablePosition"},
    {Kind::Menu, "mnuRestoreTableView", "&Restore", "mnuTablePosition"},
    {Kind::Item, "mnuConfigure", "&Configure ...", "mnuGame", "", false, false, false, true},
    {Kind::Separator, "", "", "mnuGame"},
    {Kind::Item, "mnuExit", "E&xit", "mnuGame", "", false, false, false, true},

    {Kind::Menu, "mnuPlayers", "&Players", ""},
    {Kind::Item, "mnuPlayerAdd", "&Add (Buy in)", "mnuPlayers", "", false, false, false, true},
    {Kind::Item, "mnuPlayerDelete", "&Remove (Cash out)", "mnuPlayers", "", false, false, false, true},
    {Kind::Item, "mnuPlayerMove", "&Move", "mnuPlayers", "", false, false, false, true},
    {Kind::Item, "mnuPlayerRename", "Re&name", "mnuPlayers", "", false, false, false, true},
    {Kind::Separator, "", "", "mnuPlayers"},
    {Kind::Menu, "mnuStatus", "St&atus boxes", "mnuPlayers"},
    {Kind::Item, "mnuStatusView0", "Align at &top of window", "mnuStatus", "", false, true, false, true},
    {Kind::Item, "mnuStatusView1", "Align at &bottom of window", "mnuStatus", "", false, true, true, true},
    {Kind::Item, "mnuStatusView2", "Align at &left-side of window", "mnuStatus", "", false, true, false, true},
    {Kind::Item, "mnuStatusView3", "Align at &right-side of window", "mnuStatus", "", false, true, false, true},
    {Kind::Item, "mnuStatusView4", "Place &near individual players", "mnuStatus", "", false, true, false, true},
    {Kind::Menu, "mnuSizeStatusbox", "&Size", "mnuPlayers"},
    {Kind::Item, "mnuStatusboxSize0", "&Extra small", "mnuSizeStatusbox", "", false, true, false, true},
    {Kind::Item, "mnuStatusboxSize1", "&Small", "mnuSizeStatusbox", "", false, true, true, true},
    {Kind::Item, "mnuStatusboxSize2", "&Medium", "mnuSizeStatusbox", "", false, true, false, true},
    {Kind::Item, "mnuStatusboxSize3", "&Large", "mnuSizeStatusbox", "", false, true, false, true},

    {Kind::Menu, "mnuAction", "&Action", ""},
    {Kind::Item, "mnuRollDice", "&Roll the dice  (Right mouse button)", "mnuAction", "F2", false, false, false, true},
    {Kind::Item, "mnuPassDice", "&Pass the dice", "mnuAction", "P", true, false, false, true},
    {Kind::Item, "mnuDiceRollFiles", "&Dice Roll Files ...", "mnuAction", "F8", false, false, false, true},
    {Kind::Item, "mnuAutoPlay", "Auto-&Play ...", "mnuAction", "F3", false, false, false, true},
    {Kind::Item, "mnuAutoBet", "Auto-&Bet ...", "mnuAction", "F4", false, false, false, true},
    {Kind::Separator, "", "", "mnuAction"},
    {Kind::Item, "mnuBuyPlaceBet", "\"B&uy\" Place bet", "mnuAction", "F5", false, false, false, true},
    {Kind::Separator, "", "", "mnuAction"},
    {Kind::Item, "mnuCallBetOn", "Call bet \"O&N\"", "mnuAction", "F6", false, false, false, true},
    {Kind::Item, "mnuCallAllBetsOn", "Call &all bets \"ON\"", "mnuAction", "Shift+F6", false, false, false, true},
    {Kind::Item, "mnuCallBetOff", "Call bet \"O&FF\"", "mnuAction", "F7", false, false, false, true},
    {Kind::Item, "mnuCallAllBetsOff", "Call a&ll bets \"OFF\"", "mnuAction", "Shift+F7", false, false, false, true},
    {Kind::Separator, "", "", "mnuAction"},
    {Kind::Item, "mnuRemoveBet", "Re&move bet", "mnuAction", "Del", false, false, false, true},
    {Kind::Item, "mnuRemoveAllBets", "Remo&ve all bets", "mnuAction", "Shift+Del", false, false, false, true},
    {Kind::Separator, "", "", "mnuAction"},
    {Kind::Item, "mnuFlashBets", "&Flash bets", "mnuAction", "Space bar", true, true, false, true},
    {Kind::Item, "mnuKeyInBetAmounts", "&Key-in bet amounts", "mnuAction", "F9", false, true, false, true},
    {Kind::Item, "mnuDisplayBetAmounts", "D&isplay bets as numbers", "mnuAction", "F11", false, true, false, true},
    {Kind::Item, "mnuRollYourOwnNumbers", "Roll your o&wn numbers", "mnuAction", "F12", false, true, false, true},
    {Kind::Item, "mnuDisplayPropBets", "Display &center prop bets", "mnuAction", "C", true, false, false, true},

    {Kind::Menu, "mnuStatistics", "&Statistics", ""},
    {Kind::Item, "mnuSessionsLog", "&Sessions Log ...", "mnuStatistics", "", false, false, false, true},
    {Kind::Item, "mnuEventsLog", "E&vents Log ...", "mnuStatistics", "", false, false, false, true},
    {Kind::Separator, "", "", "mnuStatistics"},
    {Kind::Item, "mnuSummary", "&Summary ...", "mnuStatistics", "", false, false, false, true},
    {Kind::Item, "mnuHands", "&Hands ...", "mnuStatistics", "", false, false, false, true},
    {Kind::Item, "mnuBankroll", "&Bankroll ...", "mnuStatistics", "", false, false, false, true},
    {Kind::Separator, "", "", "mnuStatistics"},
    {Kind::Item, "mnuRollTotals", "Roll &Totals ...", "mnuStatistics", "", false, false, false, true},
    {Kind::Item, "mnuRollFreqs", "Roll &Frequencies ...", "mnuStatistics", "", false, false, false, true},
    {Kind::Separator, "", "", "mnuStatistics"},
    {Kind::Item, "mnuBetResults", "Bet R&esults ...", "mnuStatistics", "", false, false, false, true},
    {Kind::Item, "mnuBetTrends", "Bet T&rends ...", "mnuStatistics", "", false, false, false, true},
    {Kind::Separator, "", "", "mnuStatistics"},
    {Kind::Item, "mnuCheckStacks", "&CheckStacks ...", "mnuStatistics", "", false, false, false, true},

    {Kind::Menu, "mnuHelp", "&Help", ""},
    {Kind::Item, "mnuContents", "&Contents ...", "mnuHelp", "", false, false, false, true},
    {Kind::Item, "mnuAboutCraps", "&About Rollwise ...", "mnuHelp", "", false, false, false, true},
};

// Which menu item each key command runs.
struct CommandItem { TableCommand command; const char* item; };
// BuildMenus looks up each item name with at(), so a name that is not in the menu throws when the
// window is made. SaveView and RestoreView have no row here because Command handles them before it
// looks for an item.
constexpr CommandItem kCommandItems[] = {
    {TableCommand::RollDice, "mnuRollDice"},           {TableCommand::AutoPlay, "mnuAutoPlay"},
    {TableCommand::AutoBet, "mnuAutoBet"},             {TableCommand::BuyPlaceBet, "mnuBuyPlaceBet"},
    {TableCommand::CallBetOn, "mnuCallBetOn"},         {TableCommand::CallAllBetsOn, "mnuCallAllBetsOn"},
    {TableCommand::CallBetOff, "mnuCallBetOff"},       {TableCommand::CallAllBetsOff, "mnuCallAllBetsOff"},
    {TableCommand::DiceRollFiles, "mnuDiceRollFiles"}, {TableCommand::KeyInBetAmounts, "mnuKeyInBetAmounts"},
    {TableCommand::DisplayBetAmounts, "mnuDisplayBetAmounts"},
    {TableCommand::RollYourOwnNumbers, "mnuRollYourOwnNumbers"},
    {TableCommand::RemoveBet, "mnuRemoveBet"},         {TableCommand::RemoveAllBets, "mnuRemoveAllBets"},
    {TableCommand::PassDice, "mnuPassDice"},           {TableCommand::TableMove, "mnuTableMove"},
    {TableCommand::FlashBets, "mnuFlashBets"},         {TableCommand::DisplayPropBets, "mnuDisplayPropBets"},
};

// The size of a status box goes to the auto-sizing along with the window's size, so a change of
// StatusBoxSize calls for a new AutoSizeTable while auto-size is on, as mnuStatusboxSize_Click
// does.
ViewFrame FrameOf(const QWidget* w) {
    const StatusBoxDims box = StatusBoxDimensions(g.table.StatusBoxSize);
    return {double(w->width()), double(w->height()), double(box.w), double(box.h)};
}

}  // namespace

// savedPorts_ is copied before anything here replaces a port, so the destructor can put the
// earlier screens port back. The child widgets are made first, then the menus, and only then is
// the window published through ports() and the run display hub, so calls that come in that way
// find the widgets and the menu items in place.
frmCrapTable::frmCrapTable(QWidget* parent) : QMainWindow(parent), savedPorts_(ports()) {
    setObjectName("frmCrapTable");
    setWindowTitle("Rollwise");
    QFont f = ArialFont(9);
    setFont(f);

    InstallBankrollPrinting();
    picLayout_ = new LayoutPicture(this);
    // The filter sees the picture's events before the picture does; that is how Tab and the menu
    // keys get to ForwardKey.
    picLayout_->installEventFilter(this);
    setCentralWidget(picLayout_);
    connect(picLayout_, &LayoutPicture::mousePressed, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers mods, double x, double y) {
                // The layout routines number the buttons 1 for left, 2 for right and 4 for any
                // other.
                const int button = b == Qt::RightButton ? 2 : b == Qt::LeftButton ? 1 : 4;
                // The press acts on the spot under the pointer now: no pointer
                // move may have reached the table since the last one (a box
                // was up, the pointer came back from another window).
                if (BringStepsWindowToFront()) return;
                // Button 2 is the roll, which mnuRollDice_Click sends with (0, 0) as its place, so
                // the spot under the pointer is brought up to date only for the other buttons.
                if (button != 2) LayoutMouseMove(Picture(Pic::LayoutHotspots).GetPixel(int(x), int(y)), x, y, LayoutWindow());
                picLayout_MouseDown(button, ShiftStateFromQt(mods), x, y);
            });
    connect(picLayout_, &LayoutPicture::mouseMoved, this, [this](Qt::MouseButtons, Qt::KeyboardModifiers, double x, double y) {
        LayoutMouseMove(Picture(Pic::LayoutHotspots).GetPixel(int(x), int(y)), x, y, LayoutWindow());
    });
    connect(picLayout_, &LayoutPicture::mouseReleased, this, [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
        // A release counts as a drop only after BeginTableDrag or BeginBetDrag has set the flag; a
        // plain click ends here. The flag is cleared before the call, so the drag is already over
        // while the drop is being handled.
        if (!dragging_) return;
        dragging_ = false;
        LayoutDragDrop(x, y, LayoutWindow());
    });

    // The callbacks look up menu items when they are called, not now, so they can be made before
    // BuildMenus has filled items_. They must not be called before then, since Item returns null
    // for a name it does not know.
    StatusBoxHost boxHost;
    boxHost.commitTypedBet = [this] { return CommitForCommand(); };
    boxHost.refreshLayout = [this] { RefreshLayout(); };
    boxHost.focusLayout = [this] { picLayout_->setFocus(); };
    boxHost.playersMenu = [this](QPoint at) { Item("mnuPlayers")->menu()->popup(at); };
    boxHost.placementCleared = [this] {
        for (int i = 0; i <= 4; ++i) Item(QString("mnuStatusView%1").arg(i))->setChecked(false);
    };
    seatWindows_ = std::make_unique<TableSeatWindows>(this, picLayout_, boxHost);

    txtEnterBet = new QLineEdit(picLayout_);
    txtEnterBet->setObjectName("txtEnterBet");
    txtEnterBet->setFixedWidth(750 / 15);
    txtEnterBet->hide();
    txtEnterBet->installEventFilter(this);
    connect(txtEnterBet, &QLineEdit::textChanged, this, &frmCrapTable::txtEnterBet_Change);

    // The amount pop-up: a yellow label just above the chip spot of the bet
    // under the pointer; it lets presses and moves through to the layout.
    picAmt_ = new QLabel(picLayout_);
    picAmt_->setObjectName("picAmt");
    picAmt_->setAutoFillBackground(true);
    QPalette amtPalette = picAmt_->palette();
    amtPalette.setColor(QPalette::Window, QColor(255, 255, 0));
    picAmt_->setPalette(amtPalette);
    picAmt_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The height is given in twips: at 15 twips to the pixel, 255 / 15 makes the label 17 pixels
    // high. TwipsPerPixelY therefore has to be set before the window is made.
    picAmt_->setFixedHeight(int(std::lround(255 / g.core.TwipsPerPixelY)));
    picAmt_->hide();
    connect(&tmrAmt, &QTimer::timeout, this, &frmCrapTable::tmrAmt_Timer);
    tmrAmt.setInterval(50);
    tmrAmt.start();  // on from the start; Hyper-Drive switches it off while it runs
    tmrCheckRing.setInterval(100);
    connect(&tmrCheckRing, &QTimer::timeout, this, [] { CheckRingTimerTick(); });
    tmrCheckRing.start();  // the tick itself stands still with nobody seated or in Hyper-Drive
    tmrResize.setInterval(200);
    tmrResize.setSingleShot(true);
    connect(&tmrResize, &QTimer::timeout, this, &frmCrapTable::tmrResize_Timer);
    tmrScreens_.setInterval(100);
    connect(&tmrScreens_, &QTimer::timeout, this, [] { FlushScreenUpdates(); });
    tmrScreens_.start();
    // A close asked for during a roll comes once the roll has ended,
    // whichever way the roll was started.
    tmrCloseAfterRoll_.setInterval(50);
    connect(&tmrCloseAfterRoll_, &QTimer::timeout, this, [this] {
        if (g.dice.RollInProgress) return;
        // The timer is stopped before close() so that a refused close is not asked for again every
        // 50 ms. closeAfterRoll_ is still set at this point, which lets closeEvent pass over the
        // question about stopping play that it has already asked.
        tmrCloseAfterRoll_.stop();
        close();
    });

    // Form_Load writes texts and check marks into the items that BuildMenus creates, so the two
    // cannot change places.
    BuildMenus();
    Form_Load();
    ports().screens = this;
    // These hooks capture this window, so each one set here has to be reset in the destructor.
    RunDisplayHub& hub = RunDisplayHub::Instance();
    hub.tableTimers = [this](bool on) { SetTableTimers(on); };
    hub.bareTableWithBanner = [this](const std::string& banner) { ShowBareTableWithBanner(banner); };
    hub.tableMinimized = [this] { return isMinimized(); };
    hub.tableCaption = [this](const std::string& caption) { setWindowTitle(ToQt(caption)); };
    // Integer division makes this 835 by 714 pixels. The pictures are not fitted here: the resize
    // event starts tmrResize, and its tick does the fitting and drawing.
    resize(12528 / 15, 10716 / 15);
    gameFileWindows_ = std::make_unique<TableGameFileWindows>(this);
    picLayout_->setFocus();
}

// What the layout's mouse handling asks of the window.
class frmCrapTable::LayoutWindowAdapter final : public LayoutWindowPort {
public:
    explicit LayoutWindowAdapter(frmCrapTable& w) : w_(w) {}
    void FocusEntryBox() override { w_.txtEnterBet->setFocus(); }
    // Both kinds of drag set the same flag. The window only needs to know that the next release
    // belongs to LayoutDragDrop; which kind of drag it was is not kept here.
    void BeginTableDrag() override { w_.dragging_ = true; }
    void BeginBetDrag() override { w_.dragging_ = true; }
    void NextPropPanel() override { ::NextPropPanel(); }
    void StartCheckRing() override { w_.tmrCheckRing.start(); }
    void HideAmountPopup() override { w_.picAmt_->hide(); }
    void UncheckAutoSize() override {
        // The stored flag and the check mark must agree, because tmrResize_Timer reads the mark
        // while the status box commands read the flag. setChecked does not emit triggered, so
        // mnuAutoSize_Click does not run.
        g.table.AutoSizeChecked = kOff;
        w_.Item("mnuAutoSize")->setChecked(false);
    }
    void DrawTable() override { w_.DrawTable(); }
    void RefreshLayout() override { w_.RefreshLayout(); }

private:
    frmCrapTable& w_;
};

// The adapter is made on the first call and reused afterwards. The window owns it through
// layoutWindow_, so the reference is good for as long as the window exists.
LayoutWindowPort& frmCrapTable::LayoutWindow() {
    if (!layoutWindow_) layoutWindow_ = std::make_unique<LayoutWindowAdapter>(*this);
    return *layoutWindow_;
}

// Takes back what the constructor published. A secondary window opened with Ctrl held is a child
// of the table and is deleted by Qt along with it, so the loop deletes just the parentless ones.
// The slots are QPointers and read as null once their window is gone.
frmCrapTable::~frmCrapTable() {
    // The secondary windows this window opened on their own go with it.
    for (QPointer<QWidget>* w : {&eventsLog_, &checkStacks_, &bankroll_, &autoBet_, &autoPlay_, &hotKeys_, &rollFiles_})
        if (*w && !(*w)->parentWidget()) delete w->data();
    // The earlier port is put back only while this window is still the registered one, so a port
    // installed later by someone else stays in place.
    if (ports().screens == this) ports().screens = savedPorts_.screens;
    RunDisplayHub& hub = RunDisplayHub::Instance();
    hub.tableTimers = nullptr;
    hub.bareTableWithBanner = nullptr;
    hub.tableMinimized = nullptr;
    hub.tableCaption = nullptr;
    frmRYON::tableMenuCheck = nullptr;
}

bool frmCrapTable::eventFilter(QObject* watched, QEvent* e) {
    // The menu shortcuts reach the layout as keys, so every key takes the
    // one key handler (which runs the items' commands).
    if (watched == picLayout_ && e->type() == QEvent::ShortcutOverride) {
        // Accepting the override makes Qt deliver the key as an ordinary KeyPress, caught by the
        // next branch, instead of firing the menu shortcut. Otherwise F5 would trigger
        // mnuBuyPlaceBet with pressedKey_ unset, and the command would wait for a click rather
        // than buy the bet under the pointer.
        e->accept();
        return true;
    }
    if (watched == picLayout_ && e->type() == QEvent::KeyPress) {  // Tab included: a table key here
        ForwardKey(static_cast<QKeyEvent*>(e));
        return true;
    }
    if (watched == txtEnterBet) {
        if (e->type() == QEvent::ShortcutOverride) {
            e->accept();
            return true;
        }
        // The handler's answer is the filter's answer: true keeps the key from the line edit,
        // false lets it act on the key.
        if (e->type() == QEvent::KeyPress) return txtEnterBet_KeyDown(static_cast<QKeyEvent*>(e));
        // The selection waits for the event loop because the line edit handles the focus event,
        // and the mouse press that may have caused it, only after this filter; either could undo a
        // selection made now.
        if (e->type() == QEvent::FocusIn) QTimer::singleShot(0, txtEnterBet, &QLineEdit::selectAll);
    }
    return QMainWindow::eventFilter(watched, e);
}

// Works in three passes: the rows of kMenu become menus and actions, filed in items_ by name; the
// ten pairs of view items are added; then the key commands are resolved and the handlers
// connected. The item handlers hang on triggered, which setChecked does not emit, so code can
// correct a check mark without running the command behind it.
void frmCrapTable::BuildMenus() {
    std::map<QString, QMenu*> menus;
    for (const MenuRow& row : kMenu) {
        const QString parent = row.parent;
        QMenu* into = parent.isEmpty() ? nullptr : menus.at(parent);
        if (row.kind == Kind::Separator) {
            into->addSeparator();
            continue;
        }
        if (row.kind == Kind::Menu) {
            QMenu* m = into ? into->addMenu(row.caption) : menuBar()->addMenu(row.caption);
            m->setObjectName(row.name);
            m->menuAction()->setObjectName(row.name);
            menus[row.name] = m;
            // A menu is filed under its menuAction, from which menu() leads back to the menu
            // itself; the Players pop-up of the status boxes relies on this.
            items_[row.name] = m->menuAction();
            continue;
        }
        QAction* a = into->addAction(row.caption);
        a->setObjectName(row.name);
        if (*row.shortcut && !row.hint) a->setShortcut(QKeySequence(row.shortcut));
        a->setCheckable(row.checkable);
        a->setChecked(row.checked);
        a->setEnabled(row.built);
        items_[row.name] = a;
    }
    // The ten saved and restored views.
    for (int n = 0; n <= 9; ++n) {
        QAction* save = menus.at("mnuSaveTableView")->addAction(QString("View &%1").arg(n));
        save->setObjectName(QString("mnuSaveView%1").arg(n));
        items_[save->objectName()] = save;
        connect(save, &QAction::triggered, this, [n] { SaveView(n); });
        QAction* restore = menus.at("mnuRestoreTableView")->addAction(QString("View &%1").arg(n));
        restore->setObjectName(QString("mnuRestoreView%1").arg(n));
        items_[restore->objectName()] = restore;
        connect(restore, &QAction::triggered, this, [this, n] {
            // The auto-size mark goes only when RestoreView reports success. Left checked, it
            // would make the next tick of tmrResize auto-size the table over the restored view.
            if (RestoreView(n)) Item("mnuAutoSize")->setChecked(false);
        });
    }
    for (const auto& c : kCommandItems) commands_[c.command] = items_.at(c.item);

    connect(Item("mnuExit"), &QAction::triggered, this, &QWidget::close);
    connect(Item("mnuRollDice"), &QAction::triggered, this, &frmCrapTable::mnuRollDice_Click);
    connect(Item("mnuAutoSize"), &QAction::triggered, this, &frmCrapTable::mnuAutoSize_Click);
    for (int i = 0; i <= 4; ++i)
        connect(Item(QString("mnuStatusView%1").arg(i)), &QAction::triggered, this, [this, i] { mnuStatusView_Click(i); });
    for (int i = 0; i <= 3; ++i)
        connect(Item(QString("mnuStatusboxSize%1").arg(i)), &QAction::triggered, this,
                [this, i] { mnuStatusboxSize_Click(i); });
    connect(Item("mnuFlashBets"), &QAction::triggered, this, &frmCrapTable::mnuFlashBets_Click);
    connect(Item("mnuDisplayBetAmounts"), &QAction::triggered, this, &frmCrapTable::mnuDisplayBetAmounts_Click);
    connect(Item("mnuDisplayPropBets"), &QAction::triggered, this, [] { NextPropPanel(); });
    connect(Item("mnuPassDice"), &QAction::triggered, this, [] { PassDiceCommand(); });
    connect(Item("mnuPlayerAdd"), &QAction::triggered, this, [] { ShowAddPlayerHint(); });
    connect(Item("mnuPlayerDelete"), &QAction::triggered, this, [] { CashOutBettor(); });
    connect(Item("mnuPlayerMove"), &QAction::triggered, this, [] { StartMovingBettor(); });
    connect(Item("mnuPlayerRename"), &QAction::triggered, this, [] { RenameBettor(); });
    connect(Item("mnuKeyInBetAmounts"), &QAction::triggered, this, &frmCrapTable::mnuKeyInBetAmounts_Click);
    connect(Item("mnuBuyPlaceBet"), &QAction::triggered, this, &frmCrapTable::mnuBuyPlaceBet_Click);
    connect(Item("mnuCallBetOn"), &QAction::triggered, this, [this] { mnuCallBet_Click(true); });
    connect(Item("mnuCallBetOff"), &QAction::triggered, this, [this] { mnuCallBet_Click(false); });
    connect(Item("mnuCallAllBetsOn"), &QAction::triggered, this, [this] { mnuCallAllBets_Click(true); });
    connect(Item("mnuCallAllBetsOff"), &QAction::triggered, this, [this] { mnuCallAllBets_Click(false); });
    connect(Item("mnuRemoveBet"), &QAction::triggered, this, &frmCrapTable::mnuRemoveBet_Click);
    connect(Item("mnuRemoveAllBets"), &QAction::triggered, this, [this] {
        if (RunGuard(false)) return;
        RemoveAllBets();
        Refocus();
    });
    // The roll-your-own pad checks and unchecks its item as it opens and closes.
    connect(Item("mnuRollYourOwnNumbers"), &QAction::triggered, this, [this] {
        frmRYON::ToggleRollPad(this);
        // The click has already flipped the mark of this checkable item, so it is set again from
        // whether a pad is really open now.
        Item("mnuRollYourOwnNumbers")->setChecked(frmRYON::OpenPad() != nullptr);
    });
    frmRYON::tableMenuCheck = [this](bool open) { Item("mnuRollYourOwnNumbers")->setChecked(open); };
    connect(Item("mnuTableMove"), &QAction::triggered, this, &frmCrapTable::mnuTableMove_Click);
    connect(Item("mnuEventsLog"), &QAction::triggered, this, [this] { ShowSecondaryWindow<frmEventsLog>(eventsLog_); });
    connect(Item("mnuHotKeys"), &QAction::triggered, this, [this] { ShowHotKeysWindow(true); });
    connect(Item("mnuCheckStacks"), &QAction::triggered, this, [this] { ShowSecondaryWindow<frmCheckStacks>(checkStacks_); });
    connect(Item("mnuAutoPlay"), &QAction::triggered, this, [this] { ShowSecondaryWindow<frmAutoPlay>(autoPlay_); });
    // These windows have no slot in this class; ShowStatisticsWindow opens them and is told by its
    // last argument whether Ctrl was held at the click. The id is captured by value because the
    // loop variable is gone when the click comes.
    for (auto [item, id] : {std::pair{"mnuSummary", ScreenId::Summary}, {"mnuHands", ScreenId::Hands},
                            {"mnuBetResults", ScreenId::BetResults}, {"mnuBetTrends", ScreenId::BetTrends},
                            {"mnuRollTotals", ScreenId::RollTotals}, {"mnuRollFreqs", ScreenId::RollFreqs},
                            {"mnuSessionsLog", ScreenId::Sessions}})
        connect(Item(item), &QAction::triggered, this, [this, id] {
            ShowStatisticsWindow(id, this, QGuiApplication::keyboardModifiers() & Qt::ControlModifier);
        });
    connect(Item("mnuBankroll"), &QAction::triggered, this, [this] { ShowSecondaryWindow<frmBankroll>(bankroll_); });
    connect(Item("mnuAutoBet"), &QAction::triggered, this, [this] { ShowSecondaryWindow<frmAutoBet>(autoBet_); });
    connect(Item("mnuDiceRollFiles"), &QAction::triggered, this,
            [this] { ShowSecondaryWindow<frmDiceRollFiles>(rollFiles_); });
    connect(Item("mnuContents"), &QAction::triggered, this, [] { Help().ShowTopic(0); });
    connect(Item("mnuAboutCraps"), &QAction::triggered, this, &frmCrapTable::mnuAboutCraps_Click);
    connect(Item("mnuConfigure"), &QAction::triggered, this, [this] {
        // exec() returns once the dialog has closed. Its result is not looked at, so the screens
        // are refreshed after a cancel as well.
        frmConfigure(this).exec();
        RefreshAllScreens();
    });

    // Opening a menu ends a pending click mode; the Game menu first asks to
    // stop running play.
    QMenu* game = menus.at("mnuGame");
    connect(game, &QMenu::aboutToShow, this, [this, game] {
        // aboutToShow is sent before the menu is on the screen, when there is nothing to close
        // yet, so the close is queued and takes effect after the menu has opened.
        if (RunGuard(true)) return (void)QTimer::singleShot(0, game, &QMenu::close);
        ClearClickMode();
        // The result is not used: a refused amount does not keep the menu from opening. The
        // commands that depend on the amount commit again and stop there.
        CommitForCommand();
    });
    QMenu* players = menus.at("mnuPlayers");
    connect(players, &QMenu::aboutToShow, this, [this, players] {
        // The enabling is worked out afresh at each opening, including when a status box pops the
        // menu up at the pointer, so the items fit the seats as they are at that moment.
        PlayersMenuEnabling e;
        if (!PlayersMenuOpening(e)) return (void)QTimer::singleShot(0, players, &QMenu::close);
        Item("mnuPlayerAdd")->setEnabled(e.add);
        Item("mnuPlayerDelete")->setEnabled(e.remove);
        Item("mnuPlayerMove")->setEnabled(e.move);
        Item("mnuPlayerRename")->setEnabled(e.rename);
    });
    for (const char* name : {"mnuAction", "mnuStatistics", "mnuHelp"})
        connect(menus.at(name), &QMenu::aboutToShow, this, [this] {
            ClearClickMode();
            CommitForCommand();  // an amount being typed counts before any command
        });
}

void frmCrapTable::Form_Load() {
    txtEnterBet->setFixedHeight(22);
    // Key hints stand after a tab: the key itself is handled by Form_KeyDown.
    for (const MenuRow& row : kMenu)
        if (row.hint) items_.at(row.name)->setText(QString(row.caption) + "\t" + row.shortcut);
    for (int n = 0; n <= 9; ++n) {
        // Each arg(n) fills both places marked %1, so n = 3 gives "View &3" with the hint
        // "Shift+3". Text after a tab is shown in the shortcut column but registers no key with
        // Qt.
        Item(QString("mnuSaveView%1").arg(n))->setText(QString("View &%1\tShift+%1").arg(n));
        Item(QString("mnuRestoreView%1").arg(n))->setText(QString("View &%1\tCtrl+%1").arg(n));
    }
    // The size items show the size the boxes have until a game file sets one.
    for (int i = 0; i <= 3; ++i) Item(QString("mnuStatusboxSize%1").arg(i))->setChecked(i == g.table.StatusBoxSize);
}

// Returns null for an unknown name. The handlers in this window use the result without testing it,
// so the names they pass must match a row of kMenu or one of the view names made in BuildMenus.
QAction* frmCrapTable::Item(const QString& name) const {
    auto it = items_.find(name);
    return it == items_.end() ? nullptr : it->second;
}

// The menu commands arm mode 1 to call a bet on, 2 to call it off, 3 to buy and 4 to remove; 0
// means that no click is awaited. The layout is redrawn only if a mode was pending, so calling
// this without one costs nothing.
void frmCrapTable::ClearClickMode() {
    if (g.table.LayoutClickMode > 0) {
        g.table.LayoutClickMode = 0;
        RefreshLayout();
    }
}

// ----- keys -----

void frmCrapTable::Form_KeyDown(int& keyCode, int shift) { TableKeyDown(keyCode, shift, *this); }

void frmCrapTable::ForwardKey(QKeyEvent* e) {
    int key = 0, shift = 0;
    TranslateKeyEvent(*e, key, shift);
    // F1 opens the help topic of what lies under the pointer (or of the bet
    // being keyed in), as the window system's help key does.
    if (key == kKeyF1) Help().ShowTopic(g.table.TableHelpContext);
    // F1 goes on to the key handler too, after its topic has been opened. A key that the
    // translation leaves at 0 is dropped.
    if (key) Form_KeyDown(key, shift);
}

void frmCrapTable::keyPressEvent(QKeyEvent* e) {
    // The roll pad hands its keys on as copies sent to this window; the
    // table's own keys come from the window system.
    keyFromPad_ = !e->spontaneous() && frmRYON::OpenPad() != nullptr;
    ForwardKey(e);
    // The mark holds only while this one key is handled. PadIsActive and TableIsActive read it
    // meanwhile and count the key as the pad's, although the table window received it.
    keyFromPad_ = false;
}

// Triggering the menu item gives a key and a click one common handler, and a disabled item makes
// its key do nothing. On a checkable item trigger() flips the mark first, so with the amounts
// switched off the command DisplayBetAmounts calls mnuDisplayBetAmounts_Click with checked = true.
// The view commands come first because they need the index and have no entry in commands_.
void frmCrapTable::Command(TableCommand c, int index) {
    if (c == TableCommand::SaveView) return SaveView(index);
    if (c == TableCommand::RestoreView) {
        if (RestoreView(index)) Item("mnuAutoSize")->setChecked(false);
        return;
    }
    QAction* a = commands_.at(c);
    if (!a->isEnabled()) return;
    // trigger() runs the connected handler before it returns, so the flag covers just that call.
    // The buy, call and remove handlers read it to tell a key from a menu click, where the pointer
    // is on the menu and not on a bet.
    pressedKey_ = true;  // the command acts on the bet under the pointer
    a->trigger();
    pressedKey_ = false;
}

bool frmCrapTable::PadIsActive() {
    QWidget* w = QApplication::activeWindow();
    return keyFromPad_ || (w && w->objectName() == "frmRYON");
}

// When no window of the program is active, the table still counts as active; it does not when
// another window of the program is.
bool frmCrapTable::TableIsActive() {
    return !keyFromPad_ && (QApplication::activeWindow() == this || !QApplication::activeWindow());
}

void frmCrapTable::FocusTable() {
    activateWindow();
    picLayout_->setFocus();
}

void frmCrapTable::FocusPadIfVisible() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmRYON" && w->isVisible()) {
            w->activateWindow();
            w->setFocus();
        }
}

bool frmCrapTable::CommitTypedBet() { return CommitForCommand(); }

void frmCrapTable::StopRollFile() { ::StopRollFile(); }

// The global routine works out the place and the text from the box's width and leaves them in
// g.table, from where they are copied to the widget. If the text differs, setText fires
// txtEnterBet_Change, which fits the font and the colour. In a visible box the text ends up
// selected, so the next digit replaces it.
void frmCrapTable::PositionBetEntryBox() {
    ::PositionBetEntryBox(txtEnterBet->width());
    txtEnterBet->move(g.table.EnterBetLeft, g.table.EnterBetTop);
    txtEnterBet->setText(ToQt(g.table.EnterBetText));
    if (txtEnterBet->isVisible()) txtEnterBet->selectAll();
}

void frmCrapTable::txtEnterBet_Change() {
    g.table.EnterBetText = FromQt(txtEnterBet->text());
    // The largest of 9 down to 4 points at which the amount fits the box.
    QFont f("Arial");
    // With the 50-pixel box a text fits while its width plus 12 stays below 50, which allows up to
    // 37 pixels. Sizes 9 and 8 are tried in bold and the smaller ones in normal weight; if none
    // fits, the loop ends with 4 points still set.
    for (int n = 9; n >= 4; --n) {
        f.setPointSize(n);
        f.setBold(n >= 8);
        if (QFontMetrics(f).horizontalAdvance(txtEnterBet->text()) + 12 < txtEnterBet->width()) break;
    }
    txtEnterBet->setFont(f);
    const Color c = ColorByValue(g.table.EnterBetText);
    QPalette pal = txtEnterBet->palette();
    pal.setColor(QPalette::Text, c == RGB(0, 0, 255) ? QColor(0, 120, 255) : QColor(RedOf(c), GreenOf(c), BlueOf(c)));
    txtEnterBet->setPalette(pal);
}

// Returns true when the key has been dealt with and must not reach the box, false when the line
// edit should act on it. F1 opens the help, keys that cannot belong to an amount go to the table's
// key handler, and the rest pass through the numeric filter. This way the command keys keep
// working while an amount is being typed.
bool frmCrapTable::txtEnterBet_KeyDown(QKeyEvent* e) {
    int key = 0, shift = 0;
    TranslateKeyEvent(*e, key, shift);
    // The comma stays in the box too, from the main keyboard or from the
    // keypad's decimal key (which types it under a German layout): handed to
    // the key map, it committed what stood before it and selected the text,
    // so the next digit replaced what was typed. The commit reads the amount
    // as every amount box does, refusing a comma that separates no thousands.
    const bool typed = shift == 0 && ((key >= '0' && key <= '9') || (key >= 96 && key <= 105) || key == 190 ||
                                      key == 188 || key == 110 || key == 8 || key == 189 || key == 109);
    if (key == kKeyF1) {  // help: the context is the bet being edited
        Help().ShowTopic(g.table.TableHelpContext);
        return true;
    }
    // A key pressed with a modifier does not count as typed: Shift+3 goes on to the table's key
    // handler, while a plain 3 stays with the box.
    if (!typed) {
        if (key) Form_KeyDown(key, shift);
        return true;
    }
    // A character for the box itself.
    if (RunGuard(false)) return true;
    // Any accepted kind of key, backspace included, starts the wait of a running auto-roll again.
    if (g.autoplay.AutoRollActive) RestartAutoRollWait();
    // Backspace needs no filtering, so the line edit deletes on its own.
    if (key == 8) return false;
    // The filter gets the text together with the selection, since a typed character replaces what
    // is selected. selectionStart() is -1 when nothing is selected, so the cursor position is
    // passed in that case.
    NumericField box{FromQt(txtEnterBet->text()),
                     txtEnterBet->hasSelectedText() ? txtEnterBet->selectionStart() : txtEnterBet->cursorPosition(),
                     int(txtEnterBet->selectedText().size()), txtEnterBet->maxLength()};
    int ch = e->text().isEmpty() ? 0 : e->text()[0].unicode();
    FilterNumericKey(box, ch, EntryBoxDecimals(), EntryBoxAllowsMinus());
    return ch == 0;  // a refused character is dropped
}

// Shows or hides the entry box. The click has already flipped the item's mark, so the mark is
// first put back to the state of the box and the new state is its opposite: with the box hidden,
// the click checks the item, the first step unchecks it, and on becomes true. The early returns
// below therefore leave a mark that matches the box.
void frmCrapTable::mnuKeyInBetAmounts_Click() {
    QAction* item = Item("mnuKeyInBetAmounts");
    item->setChecked(g.table.EnterBetVisible != 0);  // the mark follows the box, not the click
    if (g.players.PlayerCount == 0) {
        ShowMessage("Unable to use this feature at this time because there are no players at the table.",
                    "Key-in Bet Amounts", 513, 540);
        return;
    }
    if (g.table.EnterBetVisible) {
        // The message text is emptied first, so whatever it holds after the commit comes from this
        // commit. Any text there means the amount was not taken, and the box stays open with the
        // focus for a correction.
        g.core.MsgText.clear();
        ::CommitTypedBet();
        txtEnterBet->setFocus();
        if (!g.core.MsgText.empty()) return;
    }
    const bool on = !item->isChecked();
    item->setChecked(on);
    g.table.EnterBetVisible = ToFlag(on);
    txtEnterBet->setVisible(on);
    if (on) {
        PositionBetEntryBox();
        txtEnterBet->setFocus();
        txtEnterBet->selectAll();
    } else {
        picLayout_->setFocus();
    }
    RefreshLayout();
    g.files.GameModified = kOn;
}

// ----- the roll -----

void frmCrapTable::mnuRollDice_Click() {
    // A true answer from RunGuard drops the command. Past it, the menu item takes the same way as
    // a right press on the layout, so both start the roll by the same code.
    if (RunGuard(true)) return;
    picLayout_MouseDown(2, 0, 0, 0);
}

void frmCrapTable::picLayout_MouseDown(int button, int shift, double x, double y) {
    LayoutMouseDown(button, shift, x, y, LayoutWindow());
}

// ----- menu commands -----

void frmCrapTable::Refocus() {
    // While amounts are being keyed in, the box takes the focus back after a command so that
    // typing can go on; otherwise the focus is left where it is.
    if (g.table.EnterBetVisible) txtEnterBet->setFocus();
}

// The bet is found in one of three ways, tried in this order: the bet the entry box stands on, for
// a key the bet under the pointer, and for a menu click the next press on the layout, through
// LayoutClickMode. mnuCallBet_Click and mnuRemoveBet_Click use the same order.
void frmCrapTable::mnuBuyPlaceBet_Click() {
    if (RunGuard(false)) return;
    if (g.table.EnterBetVisible) {
        ClearClickMode();
        // The typed amount has to be on the table before the bet is bought; a refused amount ends
        // the command here.
        if (!CommitForCommand()) return;
        BuyPlaceBet(g.players.Bettor, g.table.EnterBetTag);
    } else if (pressedKey_) {
        ClearClickMode();
        // A result of 0 means there is nothing to buy at that spot, and the key then only causes
        // the redraw.
        if (const int bet = BuyTargetOf(g.table.HoverArea)) BuyPlaceBet(g.players.Bettor, bet);
    } else {
        g.table.LayoutClickMode = 3;  // the next click on a bet buys it
    }
    RefreshLayout();
    Refocus();
}

void frmCrapTable::mnuCallBet_Click(bool on) {
    if (RunGuard(false)) return;
    const int tool = on ? kOnLammer : kOffLammer;
    if (g.table.EnterBetVisible) {
        ClearClickMode();
        if (!CommitForCommand()) return;
        CallBetOnOff(g.players.Bettor, g.table.EnterBetTag, tool);
    } else if (pressedKey_) {
        ClearClickMode();
        // HoverArea can hold areas that are not bets, so only 1 to kLastBet is passed on, and only
        // while there is a bettor.
        if (g.table.HoverArea >= 1 && g.table.HoverArea <= kLastBet && g.players.Bettor >= 1)
            CallBetOnOff(g.players.Bettor, g.table.HoverArea, tool);
    } else {
        g.table.LayoutClickMode = on ? 1 : 2;
    }
    RefreshLayout();
    Refocus();
}

void frmCrapTable::mnuCallAllBets_Click(bool on) {
    // The guard is asked first, so a command it stops does not commit the typed amount either.
    // There is no target to choose here, hence no click mode.
    if (RunGuard(false) || !CommitForCommand()) return;
    CallAllBets(on);
    Refocus();
}

void frmCrapTable::mnuRemoveBet_Click() {
    if (RunGuard(false)) return;
    const int seat = g.players.Bettor;
    if (g.table.EnterBetVisible) {
        ClearClickMode();
        int bet = g.table.EnterBetTag;
        // With the entry box on bet 47 and nothing of the bettor's there, bet 46 is removed
        // instead; with an amount on 47, 47 itself goes.
        if (bet == 47 && g.bets.BetAmount[size_t(BS(47, seat))].Raw() == 0) bet = 46;
        if (seat >= 1 && seat <= 8) RemoveBet(seat, bet);
    } else if (pressedKey_) {
        const int bet = RemoveTargetOf(g.table.HoverArea);
        if (bet == 0) return;  // over nothing: no redraw
        ClearClickMode();
        RemoveBet(seat, bet);
    } else {
        g.table.LayoutClickMode = 4;
    }
    RefreshLayout();
    Refocus();
}

// Opens the window of a slot or brings the one already there to the front, so a slot never has two
// at once. The slot empties itself when its window is deleted, and the next call then makes a new
// one. A window without an owner stays the table's to delete, in the destructor.
template <class Window>
void frmCrapTable::ShowSecondaryWindow(QPointer<QWidget>& slot) {
    // Held Ctrl: the window is owned by the table and stays in front of it.
    QWidget* owner = (QApplication::queryKeyboardModifiers() & Qt::ControlModifier) ? this : nullptr;
    if (!slot) slot = new Window(owner);
    QWidget* w = slot;
    // This happens when a window opened without Ctrl is asked for again with it, or the other way
    // round. setParent replaces the window flags and hides the widget, so the old flags are passed
    // along with Qt::Window, without which it would become a part of the table window; show()
    // below makes it visible again.
    if (w->parentWidget() != owner) w->setParent(owner, w->windowFlags() | Qt::Window);
    if (w->isMinimized()) w->showNormal();
    w->show();
    w->raise();
    w->activateWindow();
}

// Uses the same slot as the menu item, so both ways lead to one window; closing does nothing when
// there is none. ShowScriptEditor and ShowAutoPlayWindow work alike.
void frmCrapTable::ShowHotKeysWindow(bool open) {
    if (open) ShowSecondaryWindow<frmHotKeys>(hotKeys_);
    else if (hotKeys_) hotKeys_->close();
}

void frmCrapTable::ShowScriptEditor(bool open) {
    if (open) ShowSecondaryWindow<frmAutoBet>(autoBet_);
    else if (autoBet_) autoBet_->close();
}

void frmCrapTable::ShowAutoPlayWindow(bool open) {
    if (open) ShowSecondaryWindow<frmAutoPlay>(autoPlay_);
    else if (autoPlay_) autoPlay_->close();
}

void frmCrapTable::mnuTableMove_Click() {
    g.files.GameModified = kOn;
    if (movePad_) {
        movePad_->close();  // the pad clears the check mark as it closes
        return;
    }
    Item("mnuTableMove")->setChecked(false);  // the pad sets it as it loads
    // The pad is given three callbacks: the table's key handler for its keys, the check mark of
    // its menu item, and the end of auto-sizing, which clears the flag and the mark together as
    // UncheckAutoSize does.
    movePad_ = new frmMove(
        this, [this](int& key, int shift) { Form_KeyDown(key, shift); },
        [this](bool open) { Item("mnuTableMove")->setChecked(open); },
        [this] {
            g.table.AutoSizeChecked = kOff;
            Item("mnuAutoSize")->setChecked(false);
        });
    movePad_->show();
}

void frmCrapTable::mnuAutoSize_Click(bool checked) {
    g.table.AutoSizeChecked = ToFlag(checked);
    // Switching auto-size off leaves the table where it is; only switching it on computes a new
    // place and redraws.
    if (checked) {
        AutoSizeTable(FrameOf(picLayout_));
        DrawTable();
    }
}

void frmCrapTable::mnuStatusView_Click(int index) {
    // The placement is kept as the item's index plus 94: item 1, the bottom, is 95 and item 4,
    // near the players, is 98. All five marks are then set from the stored value, because the
    // click has already flipped one of them; a placement outside 94 to 98 leaves none checked.
    const bool placed = ToggleStatusPlacement(index);
    for (int i = 0; i <= 4; ++i)
        Item(QString("mnuStatusView%1").arg(i))->setChecked(g.table.StatusBoxPlacement == i + 94);
    if (!placed) return;
    // The table is settled before the boxes are arranged, so boxes placed near the players go by
    // the table's new position.
    if (g.table.AutoSizeChecked) {
        AutoSizeTable(FrameOf(picLayout_));
        DrawTable();
    }
    seatWindows_->ArrangeStatusBoxes();
}

void frmCrapTable::mnuStatusboxSize_Click(int index) {
    if (index < 0 || index > 3) return;
    g.table.StatusBoxSize = index;
    // The four items are separate check items, not an exclusive group, so the marks are set by
    // hand. This also checks the current size again when it is clicked a second time, which would
    // otherwise uncheck it.
    for (int i = 0; i <= 3; ++i) Item(QString("mnuStatusboxSize%1").arg(i))->setChecked(i == index);
    if (g.table.AutoSizeChecked) {
        AutoSizeTable(FrameOf(picLayout_));
        DrawTable();
    }
    seatWindows_->ArrangeStatusBoxes();
    UpdateOpenScreens();
}

void frmCrapTable::mnuFlashBets_Click(bool checked) {
    g.table.FlashBets = ToFlag(checked);
    // Resetting the phase and redrawing keeps the layout from staying as the last flash left it.
    if (!checked) {
        g.table.FlashPhase = 0;
        RefreshLayout();
    }
}

void frmCrapTable::mnuDisplayBetAmounts_Click(bool checked) {
    g.table.DisplayBetAmounts = ToFlag(checked);
    RefreshLayout();
    g.files.GameModified = kOn;
}

void frmCrapTable::mnuAboutCraps_Click() {
    frmAbout about(this);
    about.exec();
}

void frmCrapTable::tmrAmt_Timer() {
    // Each tick asks afresh whether, where and with what text the label shows, so nothing has to
    // hide it when the pointer leaves a bet. The label is centred on px: a width of 40 at px = 200
    // and py = 100 puts its left edge at 180 and its top at 92.
    const AmountPopupView view = AmountPopupTick();
    if (!view.shown) {
        picAmt_->hide();
        return;
    }
    const QString text = " " + ToQt(view.text) + " ";
    const int width = int(std::lround(picAmt_->fontMetrics().horizontalAdvance(text) + 2));
    picAmt_->setText(text);
    picAmt_->setFixedWidth(width);
    picAmt_->move(int(std::lround(view.px - width / 2.0)), int(std::lround(view.py - 8)));
    picAmt_->show();
    // The status boxes and the entry box lie in the same picture as the label, so it is raised to
    // stay above them.
    picAmt_->raise();
}

// ----- screens -----

void frmCrapTable::UpdateOpenScreens() { ::UpdateOpenScreens(); }
void frmCrapTable::RefreshAllScreens() { ::RefreshAllScreens(); }
// The global routine renders the picture, then the widgets lying over it are brought up to date.
// Code that calls the global routine directly leaves out the boxes and the entry box, so inside
// this window the member is the one to use.
void frmCrapTable::RefreshLayout() {
    ::RefreshLayout();
    // Boxes near the players follow every render of the table.
    if (g.table.StatusBoxPlacement == 98 || g.table.StatusBoxPlacement == 99) seatWindows_->Boxes().MoveBoxes();
    seatWindows_->DrawStatusBoxes();
    if (g.table.EnterBetVisible) PositionBetEntryBox();  // every redraw puts the box back over its bet
}
void frmCrapTable::DrawTable() { ::DrawTable(); }

// ----- what a run changes on the table window -----

void frmCrapTable::SetTableTimers(bool enabled) {
    // Only the amount pop-up and the check ring stop; the timers that flush the screens and handle
    // a resize keep running.
    if (enabled) {
        tmrAmt.start();
        tmrCheckRing.start();
    } else {
        tmrAmt.stop();
        tmrCheckRing.stop();
    }
}
void frmCrapTable::ShowBareTableWithBanner(const std::string& banner) {
    Surface& layout = Picture(Pic::Layout);
    // The rendered table is copied over the whole layout picture, which wipes out the checks drawn
    // there. The banner has to come after the copy, and it lasts until the layout is next redrawn.
    layout.Blit(0, 0, layout.Width(), layout.Height(), Picture(Pic::Table), 0, 0, RasterOp::Copy);
    DrawBannerText(banner);
    layout.Refresh();
}


// ----- life cycle -----

void frmCrapTable::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    Form_Resize();
}

void frmCrapTable::moveEvent(QMoveEvent* e) {
    QMainWindow::moveEvent(e);
    Form_Resize();
}

void frmCrapTable::Form_Resize() {
    // The place is noted on every event, but the drawing waits for the timer, so dragging an edge
    // does not redraw the table at each step.
    const TwipsRect r = WindowPlaceTwips(this);
    NoteTableWindowPlace(r.left, r.top, r.width, r.height);
    tmrResize.start();  // restarted: one tick 200 ms after the last resize
}

void frmCrapTable::tmrResize_Timer() {
    tmrResize.stop();
    // A minimized window only gets its other caption. Restoring it is a state change, which comes
    // back here through changeEvent and then does the full work.
    if (isMinimized()) {
        setWindowTitle(ToQt(TableCaption(true)));
        return;
    }
    // The order counts: the pictures are fitted to the window before the table is auto-sized and
    // drawn, and the boxes are arranged last, over the finished table.
    picLayout_->FitPictures();
    setWindowTitle(ToQt(TableCaption(false)));
    if (ReportHyperDriveStop()) StopRollFile();
    if (Item("mnuAutoSize")->isChecked()) AutoSizeTable(FrameOf(picLayout_));
    DrawTable();
    seatWindows_->ArrangeStatusBoxes();
}

void frmCrapTable::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) Form_Resize();
    // A click mode armed before the user left would otherwise take the first click after the
    // return.
    if (e->type() == QEvent::ActivationChange && !isActiveWindow()) ClearClickMode();  // Form_Deactivate
    // A script waiting on its Steps window keeps that window in front of
    // the table: clicking the table must not bury the Next button.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        QTimer::singleShot(0, this, [this] {
            // The call was queued until the activation had settled. Another window may have become
            // active by now, and then nothing is raised.
            if (isActiveWindow()) BringStepsWindowToFront();
        });
}

// Returns true only if a Steps window was brought forward; the press handler of the layout then
// drops the click, so it places no bet and starts no roll.
bool frmCrapTable::BringStepsWindowToFront() {
    // Only a run held at a step needs the window: while the run goes on
    // between steps, or after it ended with the window left open (the
    // option switched off during the run), a click acts on the table.
    const auto& a = g.autobet;
    if (a.StepWait != kOn || a.AutoBetRunning != kOn) return false;
    // A modal dialog blocks the other windows, so a Steps window raised over it could not be used.
    if (QApplication::activeModalWidget()) return false;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() != "frmSteps" || !w->isVisible()) continue;
        // The window that owns the Steps window is restored and raised first, so that the Steps
        // window ends on top of it.
        if (QWidget* editor = w->parentWidget()) {
            if (editor->isMinimized()) editor->showNormal();
            editor->raise();
        }
        w->raise();
        w->activateWindow();
        return true;
    }
    return false;
}

// One exit can pass through here more than once. The first call asks to stop play and, if a roll
// is under way, refuses and starts the timer; the timer's close() comes back with closeAfterRoll_
// set and goes straight on to the shutdown. Once closing_ is set, any further call is accepted at
// once.
void frmCrapTable::closeEvent(QCloseEvent* e) {
    if (closing_) return e->accept();
    if (!closeAfterRoll_) {
        if (!StopPlayBeforeClose()) return e->ignore();
        // A roll still under way finishes first; the close comes after it.
        if (g.dice.RollInProgress) {
            closeAfterRoll_ = true;
            tmrCloseAfterRoll_.start();
            return e->ignore();
        }
    }
    // Cleared before the shutdown is tried, so that after a refusal there the next close begins
    // with the question about running play again.
    closeAfterRoll_ = false;
    // The places at exit are the ones the game file keeps, whatever moved the windows.
    StoreToolWindowPlaces();
    // A refusal keeps the window open and fully working, since the timers are stopped only after
    // this point.
    if (!RunShutdownSequence()) return e->ignore();
    // Set before the other windows are closed, so a close event reaching the table meanwhile does
    // not run the shutdown a second time.
    closing_ = true;
    tmrAmt.stop();
    tmrCheckRing.stop();
    tmrScreens_.stop();
    e->accept();
    // The program ends with its main window: every other window goes too.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible()) w->close();
}
