// The one-byte code of a roll kept in dice roll files and the roll
// clipboard: first die in bits 2..4, second die in bits 5..7.
#pragma once
#include <cstdint>

constexpr uint8_t RollCode(int die1, int die2) { return uint8_t(die1 * 4 + die2 * 32); }

// Splits a code into its dice; false (dice untouched) when either field
// holds 0 or 7, which no die can show.
constexpr bool DecodeRollCode(uint8_t code, int& die1, int& die2) {
    const int d1 = (code & 28) / 4, d2 = (code & 224) / 32;
    if (d1 < 1 || d1 > 6 || d2 < 1 || d2 > 6) return false;
    die1 = d1;
    die2 = d2;
    return true;
}

// A code exactly as RollCode makes it: both dice 1 to 6 and the two low
// bits, which decoding ignores, clear.
constexpr bool IsExactRollCode(uint8_t code) {
    int d1 = 0, d2 = 0;
    return (code & 3) == 0 && DecodeRollCode(code, d1, d2);
}
