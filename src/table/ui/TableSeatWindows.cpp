/*
 * Ties the player routines to the table window's widgets for as long as the object lives: the
 * constructor registers it as the seat window port and as the status boxes' screen, and the
 * destructor withdraws both. Refresh requests are translated from a PlayerWindow to a ScreenId and
 * passed on to the shared screen functions, while a dropped check is drawn straight into the
 * layout picture.
 */
#include "table/ui/TableSeatWindows.h"

#include <QApplication>
#include <QFileDialog>
#include <QWidget>

#include "state/Globals.h"
#include "platform/Text.h"
#include "table/CheckImages.h"
#include "table/Pictures.h"
#include "table/LayoutShapes.h"

namespace {

// The secondary window each player change brings up to date.
ScreenId ScreenOf(PlayerWindow w) {
    switch (w) {
    case PlayerWindow::EventsLog: return ScreenId::EventsLog;
    case PlayerWindow::RollTotals: return ScreenId::RollTotals;
    case PlayerWindow::Hands: return ScreenId::Hands;
    case PlayerWindow::Sessions: return ScreenId::Sessions;
    case PlayerWindow::DiceRollsPad: return ScreenId::DiceRolls;
    case PlayerWindow::BankrollGraph: return ScreenId::Bankroll;
    }
    return ScreenId::Count;
}

}  // namespace

TableSeatWindows::TableSeatWindows(QWidget* table, QWidget* picture, StatusBoxHost host)
    : table_(table), boxes_(picture, std::move(host)) {
    SetSeatWindowPort(this);
    RegisterScreen(ScreenId::StatusBoxes, this);
}

// Both registrations were given this object's address, so they are withdrawn before its members
// are destroyed.
TableSeatWindows::~TableSeatWindows() {
    RegisterScreen(ScreenId::StatusBoxes, nullptr);
    SetSeatWindowPort(nullptr);
}

void TableSeatWindows::RefreshWindow(PlayerWindow w) {
    // The roll screens only show fresh figures; the others reload.
    if (w == PlayerWindow::Hands || w == PlayerWindow::RollTotals) UpdateScreen(ScreenOf(w));
    else RefreshScreen(ScreenOf(w));
}

bool TableSeatWindows::ConfigureWindowActive() {
    const QWidget* active = QApplication::activeWindow();
    return active && active->objectName() == "frmConfigure";
}

bool TableSeatWindows::ChooseSessionsLogFile(std::string& path) {
    const QString chosen = QFileDialog::getSaveFileName(table_, "Rename Sessions Log", ToQt(path),
                                                        "Sessions logs (*.slg)");
    // An empty name means the dialog was cancelled; path then keeps the caller's value.
    if (chosen.isEmpty()) return false;
    path = FromQt(chosen);
    return true;
}

void TableSeatWindows::DrawCheckOnLayout(int x, int y, int image) {
    // (x, y) is a layout point: the drawing maps it to the picture's pixels.
    Surface& layout = Picture(Pic::Layout);
    ::DrawCheckOnLayout(layout, x, y, image, g.table.CheckStyle);
    layout.Refresh();
}
