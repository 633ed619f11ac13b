// Each seat's hundred checkstacks: named amounts kept beside the bets.
// Checkstack n of a seat is worth BetAmount of bet 100 + n and is named by
// CheckStackNames(seat + 9 n); the four rail slots show the checkstacks
// CheckStackSlots holds (as 100 + n).
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/Types.h"

inline constexpr int kCheckStacks = 100;

Money& CheckStackValue(int seat, int n);
std::string& CheckStackName(int seat, int n);
// The row shows its value when it has a name, a value, or zeros are shown.
bool CheckStackValueShown(int seat, int n, bool displayZero);

// The list's font size for a stored one: 9 for none (0 or less), otherwise
// held within the sizes the window opens with, 6 to 12.
int32_t CheckStacksFontSizeToShow(int32_t stored);

// A value typed into the list: the text's amount (0 when it reads as
// none); the stack's rail checks are rebuilt and the layout redrawn.
void SetCheckStackValue(int seat, int n, Money value);

// Puts checkstacks numbers[0..3] on rail slots 1..4. Two equal numbers
// are refused with a message: the result is then the higher slot (2..4)
// of the first equal pair, else 0.
int SetVisibleCheckStacks(int seat, const std::array<int, 4>& numbers);

// "Delete all" (values and names), "Delete all values", "Delete all names".
enum class CheckStackWipe { All, Values, Names };
// Asks first; true when the checkstacks were wiped.
bool DeleteAllCheckStacks(int seat, CheckStackWipe what);
