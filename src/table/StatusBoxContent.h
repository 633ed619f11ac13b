// What each player's status box shows: the name, the Rail, Bets, Bankroll
// and Won/Lost/Even lines with their amounts and colours. The window draws
// these texts; working them out here keeps the rules testable.
#pragma once
#include <array>
#include <string>

#include "core/Types.h"

struct StatusLine {
    std::string label;    // with its two trailing blanks
    std::string amount;   // formatted amount
    bool red = false;     // red (negative) or blue
};

struct StatusBoxContent {
    bool seated = false;
    std::string name;
    StatusLine rail, bets, bankroll, result;
};

inline constexpr Color kStatusBettorBack = RGB(255, 255, 32), kStatusBettorBar = RGB(204, 204, 0);
inline constexpr Color kStatusOtherBack = RGB(96, 255, 255), kStatusOtherBar = RGB(0, 204, 204);
inline constexpr const char* kStatusFontTestText = "  Bankroll:  9,999,999 ";

// One pass over seats 1..8 (the two-decimal pattern, once taken, holds for
// every later seat of the pass). Element 0 is unused.
std::array<StatusBoxContent, 9> StatusBoxContents();
