/*
 * Brings the open secondary screens up to date in a fixed order and thins out these updates while
 * Hyper-Drive runs. An UpdateOpenScreens call that comes too soon after the last one ended only
 * sets the pending flag. Whichever update runs next clears it, and FlushScreenUpdates makes the
 * noted one after Hyper-Drive has gone off.
 */
#include "table/ScreenRefresh.h"

#include "table/FormColors.h"
#include "state/Globals.h"
#include "core/Ports.h"

namespace {

// When the last update during Hyper-Drive ended: the next one waits 50 ms
// from there, so that updates slower than the limit still leave the run
// most of its time.
int64_t lastHyperUpdate = -1000;
bool pending = false;
constexpr int64_t kHyperDriveUpdateMs = 50;

constexpr ScreenId kUpdateOrder[] = {
    ScreenId::Bankroll, ScreenId::BetResults, ScreenId::CheckStacks, ScreenId::RollTotals, ScreenId::RollFreqs,
    ScreenId::Summary, ScreenId::BetTrends, ScreenId::RollFiles, ScreenId::AutoPlay, ScreenId::Hands,
    ScreenId::EventsLog, ScreenId::DiceRolls,
};
// HotKeys, Sessions and AutoBet stand only in this list, so they are reloaded but get no Update
// call afterwards.
constexpr ScreenId kReloadOrder[] = {
    ScreenId::HotKeys, ScreenId::DiceRolls, ScreenId::Bankroll, ScreenId::Sessions, ScreenId::EventsLog,
    ScreenId::RollTotals, ScreenId::RollFreqs, ScreenId::CheckStacks, ScreenId::RollFiles, ScreenId::AutoBet,
    ScreenId::AutoPlay, ScreenId::Hands, ScreenId::Summary, ScreenId::BetResults, ScreenId::BetTrends,
};

void UpdateNow() {
    pending = false;
    for (ScreenId id : kUpdateOrder)
        if (SecondaryScreen* s = OpenScreen(id)) s->Update();
    if (!g.autoplay.HyperDriveActive)
        if (SecondaryScreen* s = OpenScreen(ScreenId::StatusBoxes)) s->Update();
}

}  // namespace

void UpdateOpenScreens() {
    if (g.autoplay.HyperDriveActive) {
        const int64_t now = Clock().NowMs();
        if (now - lastHyperUpdate < kHyperDriveUpdateMs) {
            pending = true;
            return;
        }
        UpdateNow();
        // The clock is read again after the work: an update that starts at 1000 and takes 80 ms
        // lets the next one run from 1130.
        lastHyperUpdate = Clock().NowMs();
        return;
    }
    UpdateNow();
}

void RefreshAllScreens() {
    UpdateFormColors();
    for (ScreenId id : kReloadOrder)
        if (SecondaryScreen* s = OpenScreen(id)) s->Reload();
    if (SecondaryScreen* s = OpenScreen(ScreenId::StatusBoxes)) s->Reload();
    pending = false;
    UpdateNow();
}

void FlushScreenUpdates() {
    // While Hyper-Drive is still active the flag stays set for a later call.
    if (pending && !g.autoplay.HyperDriveActive) UpdateNow();
}

bool ScreenUpdatePending() { return pending; }
