// Opening the statistics windows from the table window's menu.
#include <QGuiApplication>

#include "stats/ui/StatsFamilyWindow.h"
#include "stats/ui/frmBetResults.h"
#include "stats/ui/frmBetTrends.h"
#include "stats/ui/frmHands.h"
#include "stats/ui/frmRollFreqs.h"
#include "stats/ui/frmRollTotals.h"
#include "stats/ui/frmSessions.h"
#include "stats/ui/frmSummary.h"

#include <QPointer>

namespace {
// One slot per screen id. A QPointer turns null once its window is destroyed, so an empty slot
// means the window has to be built, be it the first time or again.
QPointer<QMainWindow> windows[size_t(ScreenId::Count)];

QMainWindow* Make(ScreenId id, QWidget* owner) {
    switch (id) {
        case ScreenId::Summary: return new frmSummary(owner);
        case ScreenId::BetResults: return new frmBetResults(owner);
        case ScreenId::Hands: return new frmHands(owner);
        case ScreenId::BetTrends: return new frmBetTrends(owner);
        case ScreenId::RollTotals: return new frmRollTotals(owner);
        case ScreenId::RollFreqs: return new frmRollFreqs(owner);
        case ScreenId::Sessions: return new frmSessions(owner);
        // An id without a case gives null, and ShowStatisticsWindow then returns without showing
        // anything.
        default: return nullptr;
    }
}
}  // namespace

QMainWindow* StatisticsWindow(ScreenId id) { return windows[size_t(id)].data(); }

void ShowStatisticsWindow(ScreenId id, QWidget* table, bool owned) {
    QPointer<QMainWindow>& w = windows[size_t(id)];
    // `owned` and `table` count only while the slot is empty; a window that still exists keeps the
    // owner it was built with.
    if (!w) w = Make(id, owned ? table : nullptr);
    if (!w) return;
    if (w->isMinimized()) w->showNormal();
    w->show();
    w->raise();
    w->activateWindow();
}
