// Shared state of auto-roll and Hyper-Drive.
#pragma once
#include <string>

#include "core/Setting.h"
#include "core/Types.h"

struct AutoPlayState {
    Money AutoRollDelay = 1;         // seconds between visible automatic rolls
    Flag AutoRollActive = kOff;      // a run (visible or Hyper-Drive) is going
    Flag HyperDriveActive = kOff;    // the run is a Hyper-Drive run
    std::string HyperDriveStopReason;  // why the run must stop, "" while it goes on
    int32_t Throttle = 0;            // 12 visible auto-roll, 0..11 Hyper-Drive (0 fastest)
    Money AutoStopRolls = 0;         // a run stops at each multiple of this session roll count; 0 never
    int64_t AutoRollWaitStart = 0;   // clock at the start of the wait between visible rolls

    // Per-seat automatic handling.
    // The seats' settings of the bet gate's payoff adjustment (settings, see core/Setting.h).
    SettingArray<int32_t, kSeats> AutoAdjustBetAmounts{2, 2, 2, 2, 2, 2, 2, 2, 2};  // bet rounding
    PerSeat<Flag> AutoTakeFullOdds{}, AutoLayFullOdds{}, AutoDownPlaceBets{}, AutoPassDice{};
    PerSeat<int32_t> HandleWinningBets{};
    PerSeat<int32_t> HandleLosingBets{1, 1, 1, 1, 1, 1, 1, 1, 1};
    SettingArray<int32_t, kSeats> LayBias{}, DoBias{}, DontBias{};
    SettingArray<int32_t, kSeats> PlaceBias{1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::array<int32_t, 8 * kSeats> HandleModifierOperator{};  // seat + 9 * (row - 5), rows 5..12
    std::array<Money, 8 * kSeats> HandleModifierAmount{}, HandleModifierUnits{};
    int32_t AutoPlayPlayerMask = 0;      // bit 2^seat for each seat the Auto-Play window edits

    // The Auto-Play window.
    Flag AutoPlayWindowOpen = kOff;      // the window is loaded
    float AutoPlayWindowLeft = 0, AutoPlayWindowTop = 0;  // its last place, twips
};
