// The roll: RollDice makes one roll, or keeps rolling while auto-roll or
// Hyper-Drive runs, from the checks before the dice to the refresh after
// every bet has been decided.
#pragma once
#include "game/SubsystemPorts.h"

// What the roll needs of the windows besides the refresh: the roll pad
// shows the counts of the roll just made.
struct RollWindowPort {
    virtual ~RollWindowPort() = default;
    virtual void RepaintPad() {}
};
RollWindowPort& RollWindow();
RollWindowPort* SetRollWindowPort(RollWindowPort* port);  // nullptr puts the default back

// Makes a roll; the callers test RollInProgress first.
void RollDice();
