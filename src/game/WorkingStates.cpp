#include "game/WorkingStates.h"

#include "core/Globals.h"
#include "core/Messages.h"
#include "core/MessageStyle.h"
#include "core/Ports.h"
#include "game/SeatPorts.h"

namespace {

constexpr int kCalledOn = 2, kCalledOff = -1;
constexpr int64_t kRefusalStyle = 0x10201;

// Off on the come-out by default: Come odds, Place, Buy, Pass Line Odds,
// Come, Don't Pass Odds and Don't Come.
bool OffOnComeOut(int bet) { return (bet >= 25 && bet <= 42) || bet == 44 || bet == 45 || bet == 47 || bet == 48; }

// Contract and multi-roll bets cannot be called ON or OFF.
bool Callable(int bet) {
    if ((bet >= 7 && bet <= 12) || (bet >= 19 && bet <= 24)) return false;
    if (bet == 43 || bet == 45 || bet == 46 || bet == 48) return false;
    if ((bet >= 84 && bet <= 89) || bet == 91) return false;
    return true;
}

}  // namespace

void SetDefaultWorking(int bet) { g.bets.WorkOnComeOut[size_t(BS(bet, 0))] = OffOnComeOut(bet) ? 0 : 1; }

void ResetBetWorking(int seat, int bet) {
    if (bet > kLastBet) return;
    const size_t at = size_t(BS(bet, seat));
    g.bets.BetWorkingState[at] = g.dice.Point != 0 ? 1 : g.bets.WorkOnComeOut[at];
}

void ApplyWorkingDefaults() {
    auto& b = g.bets;
    // The point is read once: the states written cannot change it. Bet by
    // bet, seats 1..8 lie side by side.
    const bool pointOn = g.dice.Point != 0;
    for (int bet = 1; bet <= kLastBet; ++bet) {
        int32_t* state = &b.BetWorkingState[size_t(BS(bet, 1))];
        const int32_t* comeOut = &b.WorkOnComeOut[size_t(BS(bet, 1))];
        if (pointOn) {
            for (int k = 0; k < 8; ++k) state[k] = state[k] == 0 ? 1 : state[k];
        } else {
            for (int k = 0; k < 8; ++k)
                state[k] = state[k] != kCalledOn && state[k] != kCalledOff ? comeOut[k] : state[k];
        }
    }
}

void CallBetOnOff(int seat, int bet, int tool) {
    if (bet < 1 || bet > kLastBet) return;
    const size_t at = size_t(BS(bet, seat));
    if (g.bets.BetAmount[at].Raw() == 0) return;
    if (!Callable(bet)) {
        if (NoticeAllowed(kRefusalStyle))
            ShowMessage("You may not call the " + g.bets.BetName[size_t(bet)] + " bet ON or OFF.", "Action not allowed",
                        kRefusalStyle, 508);
        return;
    }
    const int call = tool == kOnLammer ? kCalledOn : kCalledOff;
    const int opposite = tool == kOnLammer ? kCalledOff : kCalledOn;
    int32_t& state = g.bets.BetWorkingState[at];
    if (g.autobet.AutoBetRunning) {
        state = call;
    } else {
        // The marker (or its absence) shows with the next composition.
        if (state == opposite) ResetBetWorking(seat, bet);
        else state = call;
        if (!g.autoplay.HyperDriveActive) Screens().RefreshLayout();
    }
    if (!g.autoplay.HyperDriveActive) SeatWindows().DrawStatusBoxes();
    g.files.GameModified = kOn;
}
