// Shared state of auto-roll and Hyper-Drive.
#pragma once
#include <string>

#include "core/Types.h"

struct AutoPlayState {
    Money AutoRollDelay = 1;         // seconds between visible automatic rolls
    Flag AutoRollActive = kOff;      // a run (visible or Hyper-Drive) is going
    Flag HyperDriveActive = kOff;    // the run is a Hyper-Drive run
    std::string HyperDriveStopReason;  // why the run must stop, "" while it goes on

    // Per-seat automatic handling.
    PerSeat<int32_t> AutoAdjustBetAmounts{2, 2, 2, 2, 2, 2, 2, 2, 2};  // bet rounding
    PerSeat<Flag> AutoTakeFullOdds{}, AutoLayFullOdds{}, AutoDownPlaceBets{}, AutoPassDice{};
    PerSeat<int32_t> HandleWinningBets{};
    PerSeat<int32_t> HandleLosingBets{1, 1, 1, 1, 1, 1, 1, 1, 1};
    PerSeat<int32_t> LayBias{}, DoBias{}, DontBias{};
    PerSeat<int32_t> PlaceBias{1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::array<int32_t, 8 * kSeats> HandleModifierOperator{};  // seat + 9 * (row - 5), rows 5..12
    std::array<Money, 8 * kSeats> HandleModifierAmount{}, HandleModifierUnits{};
    int32_t AutoPlayPlayerMask = 0;      // bit 2^seat for each seat the Auto-Play window edits
};
