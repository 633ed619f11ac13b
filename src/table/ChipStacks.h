// The check list: every check lying on the layout, in drawing order, and
// the stacks each seat's bets are shown as.
#pragma once
#include <cstdint>

// Check images: 1..5 the denominations, 6 the "$" check that stands for a
// whole bet the denominations cannot show, 7 the grey check of the rail.
inline constexpr int kDollarCheck = 6;
inline constexpr int kGreyCheck = 7;
// A bet shows at most this many checks; one more turns it into a "$" check.
inline constexpr int kMaxStackChecks = 12;

// The step (dx, dy), in layout units, from one check of a stack to the next.
struct StackStep { float dx, dy; };
StackStep ChipStackStep(int bet, int seat);

// Rebuilds `seat`'s checks on `bet` (1..200) from its amount, keeping the
// list compacted and in drawing order. Draws nothing.
void ArrangeBetChecks(int seat, int bet);
// ArrangeBetChecks on every seat's layout bets (1..91) and CheckStacks
// (100..199), seat by seat, each bet in turn: the list ends as those calls
// leave it. Bets that hold nothing and have no checks lying are passed over.
void ArrangeEverySeatsChecks();
// Appends one check of the selected kind at the layout point (x, y).
void AddLooseChip(int seat, int bet, int x, int y);
// Drops the entries marked removed (bet 0), keeping the order.
void CompactLooseChips();

// Whether an entry read from outside (a game file) is one the list can
// hold: seat 1..8, bet 0..200 and a check image 1..6.
bool IsValidLooseChip(int32_t seat, int32_t bet, int32_t kind);
