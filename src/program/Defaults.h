// The default-setting step of start-up, which every test also uses to
// start from a known table.
#pragma once
#include "state/Globals.h"

// Resets every member of `g` to its default and fills the shared tables
// (bet names, chip draw order, default colours, payoffs, working states).
// Keeps AppFolder and the sound lists, which describe the machine.
void SetDefaultSettings();
// The dice choices that describe the machine and survive SetDefaultSettings
// (sound lists and choices, generator choice and seeds), moved from `from`.
void TakeMachineDiceChoices(DiceState& dice, DiceState& from);
