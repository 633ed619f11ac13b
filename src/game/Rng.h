// The eight generator choices "RNG #1" to "RNG #8", their seeding, and the
// way each one turns its output into two dice or one matrix draw.
//
//   choice 0 RNG #1  genrand_real2 ("mt19937ar.dll")
//          1 RNG #2  randomMT ("cokus.dll")
//          2 RNG #3  LcgRandom
//          3 RNG #4  Ran2
//          4 RNG #5  Ran1
//          5 RNG #6  RNG #1 on odd session rolls, RNG #5 on even ones
//          6 RNG #7  RNG #2 on odd session rolls, RNG #4 on even ones
//          7 RNG #8  one genrand_real2 split into both dice
//
// Choices naming the same generator share its state. Nothing here
// allocates; a draw is a handful of integer steps.
#pragma once
#include <cstdint>
#include <string>

inline constexpr int kRngChoices = 8;
// Bits of MissingRngLibraries.
inline constexpr int kMissingMt19937ar = 1;
inline constexpr int kMissingCokus = 2;

// The private state of Ran1 and Ran2. Not saved with a game: SeedRNG
// restarts them, and start-up seeds both before the first roll.
struct RanState {
    bool ran1Started = false;
    uint32_t x1 = 0, x2 = 0, x3 = 0;  // below 259200, 134456, 243000
    float ran1Table[98] = {};          // slots 1..97
    bool ran2Started = false;
    uint32_t y = 0, h = 0;             // 0..714024
    uint32_t ran2Table[98] = {};       // slots 1..97
};
extern RanState ranState;

// Advances LcgSeed one step and returns a whole number 1..n.
int32_t LcgRandom(int32_t n);
// Three congruential recurrences behind a 97-slot shuffle table. A negative
// idum (or the first call ever) restarts from it and sets it to 1.
// Returns 0 <= u < 1.
float Ran1(int32_t& idum);
// One congruential recurrence behind a 97-slot shuffle table. A negative
// idum (or the first call ever) restarts from it. Returns 0 <= u < 1.
float Ran2(int32_t idum);

// Sets g.dice.Die1 and Die2 from the selected choice, or, with
// UseSkewedProbability on, from one draw of 1..100000 through the matrix.
// rollsThisSession is the table's count of rolls already made in the
// current session (the roll being drawn not counted); RNG #6 and #7 use
// its parity. Returns false when the matrix cannot give a roll (every
// combination 0): the user has been told, or the Hyper-Drive stop reason
// set, and the dice are unchanged.
bool DrawDiceFromGenerator(int64_t rollsThisSession);

// RNG #8's split of one value 0 <= u < 1 into two dice: k = Int(u * 36),
// die1 = k mod 6 + 1, die2 = Int(k / 6) + 1.
inline void SplitIntoDice(double u, int32_t& die1, int32_t& die2) {
    const int32_t k = int32_t(u * 36.0);
    die1 = k % 6 + 1;
    die2 = k / 6 + 1;
}

// Seeds the selected choice from the clock, from the user (UserSeedMode),
// or, with flag -1, from the caller's value in g.core.MsgInputValue (below
// 1: the clock). A refused seed sets flag to 0; success leaves it alone.
void SeedRNG(int32_t& flag);

// The start-of-roll fallback: a choice whose library is missing becomes
// RNG #4.
void ApplyRngFallback();
// Which libraries are missing (kMissing* bits), for start-up to store in
// MissingRngLibraries. Both are built in, so this is 0 unless simulated.
int DetectMissingRngLibraries();
// Makes DetectMissingRngLibraries report the given bits. The environment
// variable ROLLWISE_MISSING_RNG (1, 2 or 3) sets the same at start.
void SetSimulatedMissingRngLibraries(int bits);

// The name a choice is shown by: "RNG #1" .. "RNG #8 (#1 single call)".
const char* RngName(int choice);

// The platform's own uniform generator (not one of the eight choices):
// 0 <= u < 1. Used to redraw an unmatched matrix draw, to pick a pad
// total's combination and to pick random sound files.
double Rnd();
void Randomize(uint64_t seed);
