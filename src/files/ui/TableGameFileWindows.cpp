/*
 * Ties the table window to the commands that open, save and restore a game. The constructor
 * registers the object as port for both the game file and the Game menu and hooks the menu items
 * to their commands; the destructor withdraws it. In between, calls through the ports read or set
 * the window's place, open and close the other windows, bring menu checks in line with g.table, or
 * run a modal dialog.
 */
#include "files/ui/TableGameFileWindows.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include "state/Globals.h"
#include "files/ui/frmFile.h"
#include "files/ui/frmPath.h"
#include "game/ui/frmNew.h"
#include "platform/Text.h"
#include "platform/ToolWindows.h"
#include "platform/WindowHelpers.h"
#include "commands/TableCommands.h"
#include "table/ui/frmCrapTable.h"

TableGameFileWindows::TableGameFileWindows(frmCrapTable* table) : table_(table) {
    SetGameFilePort(this);
    SetGameMenuPort(this);
    const std::pair<const char*, void (*)()> commands[] = {
        {"mnuNew", mnuNew_Click}, {"mnuOpen", mnuOpen_Click}, {"mnuSave", mnuSave_Click}, {"mnuSaveAs", mnuSaveAs_Click},
        {"mnuShowPath", [] {
             frmPath path(QApplication::activeWindow());
             path.exec();
         }}};
    for (const auto& [name, run] : commands)
        if (QAction* a = table_->Item(name)) {
            a->setEnabled(true);
            // With the table as context object, the connection ends when the table is destroyed.
            QObject::connect(a, &QAction::triggered, table_, run);
        }
    if (!g.files.ReservedHead.empty()) {  // a game file was read before the window opened
        GameChanged();
        // Once the table window is up, so that the windows open over it.
        QTimer::singleShot(0, table_, [] { RestoreGameWindows(); });
    }
}

// Clears both ports so that neither keeps a pointer to a destroyed object.
TableGameFileWindows::~TableGameFileWindows() {
    SetGameFilePort(nullptr);
    SetGameMenuPort(nullptr);
}

TableWindowPlace TableGameFileWindows::CurrentTablePlace() {
    const Qt::WindowStates s = table_->windowState();
    const TwipsRect r = WindowPlaceTwips(table_);
    TableWindowPlace p;
    // Minimized is tested first, so a window that is both minimized and maximized gives 1.
    p.state = s & Qt::WindowMinimized ? 1 : s & Qt::WindowMaximized ? 2 : 0;
    p.top = float(r.top);
    p.left = float(r.left);
    p.height = float(r.height);
    p.width = float(r.width);
    return p;
}

void TableGameFileWindows::PlaceTableWindow(const TableWindowPlace& p) {
    // Only state 2 is put back as such; a place stored with state 1 returns as a normal window. A
    // width or height of zero leaves the present size and position alone.
    if (p.state == 2) {
        table_->setWindowState(table_->windowState() | Qt::WindowMaximized);
        return;
    }
    table_->setWindowState(table_->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    if (p.width > 0 && p.height > 0) FitFormToWorkArea(table_, 0, nullptr, p.left, p.top, p.width, p.height);
}

void TableGameFileWindows::RestoreWindow(GameWindow window, bool open) {
    // Each window opens through its menu item, as the user opens it; the
    // items of the two pads open and close them.
    static constexpr const char* items[kGameWindows] = {
        "mnuDiceRollFiles", "mnuAutoPlay", "mnuAutoBet", "mnuRollYourOwnNumbers", "mnuSessionsLog", "mnuEventsLog",
        "mnuSummary", "mnuBankroll", "mnuRollTotals", "mnuRollFreqs", "mnuBetResults", "mnuBetTrends",
        "mnuCheckStacks", "mnuHands", "mnuHotKeys", "mnuTableMove"};
    // The items above are indexed by the value of `window`, so their order must follow GameWindow.
    // An open window is not triggered again, because a pad's item would then close it.
    const bool isOpen = WindowOpenFlag(window) != 0;
    if (open) {
        if (QAction* item = table_->Item(items[size_t(window)]); item && !isOpen) item->trigger();
        // Opened over the active table, a window comes up behind it; once
        // all are open they are raised in front of it (not over a modal box).
        QTimer::singleShot(0, table_, [] { BringToolWindowsToFront(); });
        return;
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == GameWindowName(window) && w->isVisible()) w->close();
}

void TableGameFileWindows::GameChanged() {
    const auto& t = g.table;
    table_->setWindowTitle(ToQt(TableCaption(false)));
    auto check = [this](const char* name, bool on) {
        // setChecked does not emit triggered, so commands connected to that signal do not run
        // here. The status box size below uses trigger() because its command has to run.
        if (QAction* a = table_->Item(name)) a->setChecked(on);
    };
    check("mnuAutoSize", t.AutoSizeChecked != 0);
    check("mnuKeyInBetAmounts", t.EnterBetVisible != 0);
    check("mnuDisplayBetAmounts", t.DisplayBetAmounts != 0);
    // Placements 94 to 98 stand for items 0 to 4: a placement of 96 checks mnuStatusView2 and
    // unchecks the others.
    for (int i = 0; i <= 4; ++i)
        if (QAction* a = table_->Item(QString("mnuStatusView%1").arg(i))) a->setChecked(t.StatusBoxPlacement == i + 94);
    if (QAction* size = table_->Item(QString("mnuStatusboxSize%1").arg(t.StatusBoxSize))) size->trigger();
    table_->txtEnterBet->setVisible(t.EnterBetVisible != 0);
    if (t.EnterBetVisible) table_->PositionBetEntryBox();
}

void TableGameFileWindows::FitNewGame() { FitFormToWorkArea(table_, 3); }

void TableGameFileWindows::ShowFileDialog(const FileDialogRequest& request) {
    frmFile dialog(request, table_);
    dialog.exec();
}

void TableGameFileWindows::ShowNewSessionDialog() {
    // OK stands as the result unless something changes it while the dialog runs.
    g.core.MsgResult = kAnswerOK;
    frmNew dialog(table_);
    dialog.exec();
}

void TableGameFileWindows::NoteTablePlace() {
    const TwipsRect r = WindowPlaceTwips(table_);
    NoteTableWindowPlace(r.left, r.top, r.width, r.height);
}

void TableGameFileWindows::FocusEntryBox() {
    // A hidden entry box is passed over, and the focus stays where it is.
    if (table_->txtEnterBet->isVisible()) table_->txtEnterBet->setFocus();
}
