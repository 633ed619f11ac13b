#include "game/WorkingStates.h"

#include <cstring>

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

namespace {

// The states of four side-by-side seats of a row as ApplyWorkingDefaults
// leaves them, worked out without branches so that each is one vector step
// where the machine has them. With a point on, a bet off by default works.
inline void WorkWithPoint(int32_t* state) {
    int32_t now[4];
    std::memcpy(now, state, sizeof now);
    for (int k = 0; k < 4; ++k) now[k] |= int32_t(now[k] == 0);
    std::memcpy(state, now, sizeof now);
}

// On the come-out, a bet not called ON or OFF takes its come-out default.
inline void WorkOnComeOut(int32_t* state, const int32_t* comeOutDefault) {
    int32_t now[4], comeOut[4];
    std::memcpy(now, state, sizeof now);
    std::memcpy(comeOut, comeOutDefault, sizeof comeOut);
    for (int k = 0; k < 4; ++k) {
        const int32_t keep = -int32_t(now[k] == kCalledOn || now[k] == kCalledOff);
        now[k] = (now[k] & keep) | (comeOut[k] & ~keep);
    }
    std::memcpy(state, now, sizeof now);
}

}  // namespace

void ApplyWorkingDefaults() {
    auto& b = g.bets;
    // The point is read once: the states written cannot change it. Bet by
    // bet, seats 1..8 lie side by side.
    int32_t* state = b.BetWorkingState.RowsForWriting(1, kLastBet) + 1;
    if (g.dice.Point != 0) {
        for (int bet = 1; bet <= kLastBet; ++bet, state += kSeats) {
            WorkWithPoint(state);
            WorkWithPoint(state + 4);
        }
        return;
    }
    const int32_t* comeOut = &b.WorkOnComeOut[size_t(BS(1, 1))];
    for (int bet = 1; bet <= kLastBet; ++bet, state += kSeats, comeOut += kSeats) {
        WorkOnComeOut(state, comeOut);
        WorkOnComeOut(state + 4, comeOut + 4);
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
