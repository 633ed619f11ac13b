// Shared state of auto-roll and Hyper-Drive.
#pragma once
#include <string>

#include "core/Types.h"

struct AutoPlayState {
    Money AutoRollDelay = 1;         // seconds between visible automatic rolls
    Flag AutoRollActive = kOff;      // a run (visible or Hyper-Drive) is going
    Flag HyperDriveActive = kOff;    // the run is a Hyper-Drive run
    std::string HyperDriveStopReason;  // why the run must stop, "" while it goes on
};
