// Shared state of the dice and the roll: the dice shown, the point, the
// generators, the probability matrix and the sound sets.
#pragma once
#include <string>
#include <vector>

#include "core/Types.h"

struct DiceState {
    int32_t Die1 = 3, Die2 = 4, DiceTotal = 7;  // the dice shown before the first roll
    int32_t Point = 0;                          // 0 on the come-out
    Flag RollInProgress = kOff;                 // set for the whole length of a roll

    int32_t RngChoice = 0;            // selected generator, RNG #1..#8
    int32_t MissingRngLibraries = 0;  // 1 mt19937ar missing, 2 cokus missing

    double RollsOutOfN = 36;
    // ProbabilityMatrix(plane, column, row); plane 0 holds editor flags.
    // Sized and filled by the probability code; element (0,0,1) = 1 and
    // (0,0,2) = 6 by default.
    std::vector<double> ProbabilityMatrix;

    // Sound-set lists: element 0 holds the count as text, entries 1..count.
    std::vector<std::string> StickPersonVoices{"0"};
    std::vector<std::string> DiceSounds{"0"};
    std::vector<std::string> WinSounds{"0"};
    std::vector<std::string> CheckSounds{"0"};
    int32_t StickPersonVoice = 0, DiceSound = 0, WinSound = 0, CheckSound = 0;
    Flag DisableAllSound = kOff;
    Flag DisableAutoBetSounds = kOff;
};
