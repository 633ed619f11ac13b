// The sound and generator choices outlive a reset of the defaults, as the
// program keeps what start-up found and seeded. Tests whose results depend
// on them start from the choices of a fresh start instead of whatever an
// earlier test in the same process left.
#pragma once
#include "core/Globals.h"
#include "game/Rng.h"

inline void UseFreshStartChoices() {
    const DiceState fresh;
    auto& d = g.dice;
    d.StickPersonVoices = fresh.StickPersonVoices;
    d.DiceSounds = fresh.DiceSounds;
    d.WinSounds = fresh.WinSounds;
    d.CheckSounds = fresh.CheckSounds;
    d.StickPersonVoice = fresh.StickPersonVoice;
    d.DiceSound = fresh.DiceSound;
    d.WinSound = fresh.WinSound;
    d.CheckSound = fresh.CheckSound;
    d.MissingRngLibraries = fresh.MissingRngLibraries;
    d.RngChoice = fresh.RngChoice;
    d.LcgSeed = fresh.LcgSeed;
    d.LastSeed = fresh.LastSeed;
    ranState = RanState{};
}
