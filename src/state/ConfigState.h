// Shared state of the configuration: comps and the simulated roll rate.
#pragma once
#include "core/Types.h"

struct ConfigState {
    Money RollsPerHour = 120;
    // The simulated roll rate as last typed and its unit, which the rate box
    // shows again in that unit while RollsPerHour holds the rate it gave: an
    // interval such as 120 hours a roll has no exact rate in four decimals.
    double TypedRollRate = 0;
    int32_t TypedRollRateUnit = -1;
    Money TypedRollsPerHour;
    Money CompRate = 30;
    // CompBets[1..3]: bet b in 1..31 is bit b-1 of word 1, 32..62 bit b-32
    // of word 2, 63..91 bit b-63 of word 3. Word 0 is not used.
    std::array<uint32_t, 4> CompBets{0, 0xC0FC0FFFu, 0xFFFF6FFFu, 0xFFFFFFFFu};
    Flag CompsUseTrueProbs = kOn;
    Flag ReturnAbandonedBets = kOff;  // a new session returns the contract bets left on the table
    int32_t ConfigurePlayer = 0;      // player chosen on the bankroll tab, 0 none
    int32_t BaseComps = 0;            // comps figured on 0 house vig, 1 total action, 2 average action and time
    int32_t ConfigTab = 0;            // tab the configuration window shows, 0..9
    Flag SuppressControlEvents = kOff;  // code, not the user, is filling the configuration controls
    int32_t PayoffCellX = 0, PayoffCellY = 0;  // payoff cell editor's place when the window last closed; not saved
    int32_t PayoffsScroll = 0;        // first visible row of the bet payoffs table
    int32_t AdvantageScroll = 0;      // first visible row of the advantage table

    // Dice probabilities, checks and colours.
    int32_t ProbabilityDisplay = 0;   // probability grid shows 0 percent, 1 +/- true %, 2 rolls out of N, 3 +/- true rolls
    int32_t ColorPaletteClient = 0;   // colour set the palette window edits: 1 pad, 2 roll buttons, 3 bars, 4 graph back
};
