/*
 * Picks two dice from one number by walking the 36 combination cells of the matrix in g.dice, and
 * answers questions about roll events from one constant table. The draw is matched against running
 * sums of the cells, replaced if nothing matches, and the dice are written only once a cell is
 * found. The event functions find a code's row through an index derived from the table, then test
 * a roll against the row's items or add up their probability. Both sides share one cell layout:
 * the walk goes from cell to dice, CombinationColumn from dice back to column.
 */
#include "game/ProbabilityMatrix.h"

#include <array>
#include <cmath>

#include "state/Globals.h"
#include "core/Messages.h"
#include "game/Rng.h"

namespace {

// How a roll event reads the matrix: the column-1 cells of its totals, the
// cells of its ordered combinations (written die1 * 10 + die2), or one
// die's face (die * 10 + face).
enum class Reads : uint8_t { Totals, Combinations, Face };

// The same item number means different things under each reads value: 12 is the total 12 for event
// 12, the roll 1.2 for event 22 and a 2 on the first die for event 79.
struct RollEvent {
    int code;
    const char* name;
    Reads reads;
    // Shorter lists are padded with zeros, but event 21 fills all seven places and has no 0, so a
    // loop must also stop at the array's end.
    std::array<int8_t, 7> items;  // ends at the first 0
};

// The roll events with a probability, in the order of the roll-frequency
// list; one row per event.
const RollEvent kRollEvents[kRollFrequencyEvents] = {
    {2, "Number 2 (1.1)", Reads::Totals, {2}},
    {22, "Number 3 (1.2)", Reads::Combinations, {12}},
    {23, "Number 3 (2.1)", Reads::Combinations, {21}},
    {3, "Number 3 (1.2) or (2.1)", Reads::Totals, {3}},
    {24, "Number 4 (1.3)", Reads::Combinations, {13}},
    {25, "Number 4 (3.1)", Reads::Combinations, {31}},
    {13, "Hard 4 (2.2)", Reads::Combinations, {22}},
    {26, "Number 4 (1.3) or (3.1)", Reads::Combinations, {13, 31}},
    {4, "Any 4", Reads::Totals, {4}},
    {27, "Number 5 (1.4)", Reads::Combinations, {14}},
    {28, "Number 5 (4.1)", Reads::Combinations, {41}},
    {29, "Number 5 (2.3)", Reads::Combinations, {23}},
    {30, "Number 5 (3.2)", Reads::Combinations, {32}},
    {31, "Number 5 (1.4) or (4.1)", Reads::Combinations, {14, 41}},
    {32, "Number 5 (2.3) or (3.2)", Reads::Combinations, {23, 32}},
    {5, "Any 5", Reads::Totals, {5}},
    {33, "Number 6 (1.5)", Reads::Combinations, {15}},
    {34, "Number 6 (5.1)", Reads::Combinations, {51}},
    {35, "Number 6 (2.4)", Reads::Combinations, {24}},
    {36, "Number 6 (4.2)", Reads::Combinations, {42}},
    {14, "Hard 6 (3.3)", Reads::Combinations, {33}},
    {37, "Number 6 (1.5) or (5.1)", Reads::Combinations, {15, 51}},
    {38, "Number 6 (2.4) or (4.2)", Reads::Combinations, {24, 42}},
    {6, "Any 6", Reads::Totals, {6}},
    {39, "Number 7 (1.6)", Reads::Combinations, {16}},
    {40, "Number 7 (6.1)", Reads::Combinations, {61}},
    {41, "Number 7 (2.5)", Reads::Combinations, {25}},
    {42, "Number 7 (5.2)", Reads::Combinations, {52}},
    {43, "Number 7 (3.4)", Reads::Combinations, {34}},
    {44, "Number 7 (4.3)", Reads::Combinations, {43}},
    {45, "Number 7 (1.6) or (6.1)", Reads::Combinations, {16, 61}},
    {46, "Number 7 (2.5) or (5.2)", Reads::Combinations, {25, 52}},
    {47, "Number 7 (3.4) or (4.3)", Reads::Combinations, {34, 43}},
    {7, "Any 7", Reads::Totals, {7}},
    {48, "Number 8 (2.6)", Reads::Combinations, {26}},
    {49, "Number 8 (6.2)", Reads::Combinations, {62}},
    {50, "Number 8 (3.5)", Reads::Combinations, {35}},
    {51, "Number 8 (5.3)", Reads::Combinations, {53}},
    {15, "Hard 8 (4.4)", Reads::Combinations, {44}},
    {52, "Number 8 (2.6) or (6.2)", Reads::Combinations, {26, 62}},
    {53, "Number 8 (3.5) or (5.3)", Reads::Combinations, {35, 53}},
    {8, "Any 8", Reads::Totals, {8}},
    {54, "Number 9 (3.6)", Reads::Combinations, {36}},
    {55, "Number 9 (6.3)", Reads::Combinations, {63}},
    {56, "Number 9 (4.5)", Reads::Combinations, {45}},
    {57, "Number 9 (5.4)", Reads::Combinations, {54}},
    {58, "Number 9 (3.6) or (6.3)", Reads::Combinations, {36, 63}},
    {59, "Number 9 (4.5) or (5.4)", Reads::Combinations, {45, 54}},
    {9, "Any 9", Reads::Totals, {9}},
    {60, "Number 10 (4.6)", Reads::Combinations, {46}},
    {61, "Number 10 (6.4)", Reads::Combinations, {64}},
    {16, "Hard 10 (5.5)", Reads::Combinations, {55}},
    {62, "Number 10 (4.6) or (6.4)", Reads::Combinations, {46, 64}},
    {10, "Any 10", Reads::Totals, {10}},
    {63, "Number 11 (5.6)", Reads::Combinations, {56}},
    {64, "Number 11 (6.5)", Reads::Combinations, {65}},
    {11, "Number 11 (5.6) or (6.5)", Reads::Totals, {11}},
    {12, "Number 12 (6.6)", Reads::Totals, {12}},
    {21, "Numbers 2,3,4,9,10,11,12", Reads::Totals, {2, 3, 4, 9, 10, 11, 12}},
    {17, "Numbers 4,5,6,8,9,10", Reads::Totals, {4, 5, 6, 8, 9, 10}},
    {65, "Numbers 2,3,7,11,12", Reads::Totals, {2, 3, 7, 11, 12}},
    {66, "Numbers 2,3,11,12", Reads::Totals, {2, 3, 11, 12}},
    {18, "Numbers 5,6,8,9", Reads::Totals, {5, 6, 8, 9}},
    {19, "Numbers 4,5,9,10", Reads::Totals, {4, 5, 9, 10}},
    {20, "Numbers 2,3,12", Reads::Totals, {2, 3, 12}},
    {67, "Numbers 4,5,6", Reads::Totals, {4, 5, 6}},
    {68, "Numbers 8,9,10", Reads::Totals, {8, 9, 10}},
    {69, "Numbers 2,12", Reads::Totals, {2, 12}},
    {70, "Numbers 3,11", Reads::Totals, {3, 11}},
    {71, "Numbers 4,10", Reads::Totals, {4, 10}},
    {72, "Numbers 5,9", Reads::Totals, {5, 9}},
    {73, "Numbers 6,8", Reads::Totals, {6, 8}},
    {74, "Numbers 2,3", Reads::Totals, {2, 3}},
    {75, "Numbers 3,12", Reads::Totals, {3, 12}},
    {76, "Numbers 7,11", Reads::Totals, {7, 11}},
    {77, "Numbers 11,12", Reads::Totals, {11, 12}},
    {78, "Die 1, face 1", Reads::Face, {11}},
    {79, "Die 1, face 2", Reads::Face, {12}},
    {80, "Die 1, face 3", Reads::Face, {13}},
    {81, "Die 1, face 4", Reads::Face, {14}},
    {82, "Die 1, face 5", Reads::Face, {15}},
    {83, "Die 1, face 6", Reads::Face, {16}},
    {84, "Die 2, face 1", Reads::Face, {21}},
    {85, "Die 2, face 2", Reads::Face, {22}},
    {86, "Die 2, face 3", Reads::Face, {23}},
    {87, "Die 2, face 4", Reads::Face, {24}},
    {88, "Die 2, face 5", Reads::Face, {25}},
    {89, "Die 2, face 6", Reads::Face, {26}},
};

// Row of kRollEvents by event code, -1 for codes without a probability.
const std::array<int8_t, 90> kRowOfEvent = [] {
    std::array<int8_t, 90> rows{};
    rows.fill(-1);
    // Each code is used as an index, so codes must be unique and stay within 0..89. Code 22 stands
    // in row 1, so rows[22] becomes 1.
    for (int i = 0; i < kRollFrequencyEvents; ++i) rows[size_t(kRollEvents[i].code)] = int8_t(i);
    return rows;
}();

// Gives null for codes outside 0..89 and for 0 and 1, which have no row. Functions that give event
// 0 a meaning handle it before calling this.
const RollEvent* EventOf(int event) {
    if (event < 0 || event >= int(kRowOfEvent.size()) || kRowOfEvent[size_t(event)] < 0) return nullptr;
    return &kRollEvents[kRowOfEvent[size_t(event)]];
}

// One combination cell in the order of the draw's walk.
struct WalkCell {
    int16_t cell;
    int8_t die1, die2;
};

// The walk of the draw: columns 2..7, within a column c rows c-1..13-c.
const std::array<WalkCell, 36> kWalk = [] {
    std::array<WalkCell, 36> w{};
    int n = 0;
    // Column c has 15 - 2c rows, so the columns give 11 + 9 + 7 + 5 + 3 + 1 = 36 cells and fill
    // the array exactly.
    for (int c = 2; c <= 7; ++c)
        for (int r = c - 1; r <= 13 - c; ++r) {
            const int t = r + 1;
            // In column 3, row 3 is total 4 and gives 2.2, while row 9 is total 10 and gives 5.5.
            // CombinationColumn inverts this formula, so the two must change together.
            const int d1 = t <= 7 ? c - 1 : t - 8 + c;
            w[size_t(n++)] = {int16_t(ProbCell(1, c, r)), int8_t(d1), int8_t(t - d1)};
        }
    return w;
}();

inline int32_t Value(int column, int row) { return g.dice.ProbabilityMatrix[size_t(ProbCell(1, column, row))]; }

// The cell the draw falls in, or -1 when it lies above every running sum.
int MatchDraw(int64_t draw) {
    int64_t sum = 0;
    for (int i = 0; i < 36; ++i) {
        const int64_t prev = sum;
        sum += g.dice.ProbabilityMatrix[size_t(kWalk[size_t(i)].cell)];
        // A cell owns the draws above the previous sum, up to and including its own. With 2778 in
        // each cell, draw 2778 gives 1.1 and 2779 gives 1.2; a cell of 0 owns no draw.
        if (prev < draw && draw <= sum) return i;
    }
    return -1;
}

// The highest running sum of the walk: draws above it never match.
int64_t HighestReachableDraw() {
    int64_t sum = 0, high = 0;
    for (const WalkCell& w : kWalk) {
        sum += g.dice.ProbabilityMatrix[size_t(w.cell)];
        // The peak is kept rather than the final sum because a negative cell lowers the sum: after
        // 50 and -20 it is 30, yet draws up to 50 match the first cell. Every whole number from 1
        // to the peak has a match, which DiceFromMatrix relies on.
        if (sum > high) high = sum;
    }
    return high;
}

void RefuseEmptyMatrix() {
    if (g.autoplay.HyperDriveActive) {
        // A stop reason that is already set is kept, and no message is shown in this mode.
        if (g.autoplay.HyperDriveStopReason.empty())
            g.autoplay.HyperDriveStopReason = "Stopped because every dice combination of the probability matrix is 0.";
        return;
    }
    ShowMessage("Every dice combination of the probability matrix is 0, so no roll can be drawn from it.\r\r"
                "Enter the probabilities on the dice probabilities tab of the configuration, "
                "or stop using the probability matrix.",
                "Probability Matrix", 513, 0);
}

// The ways fall by one for each step away from 7: total 4 is three steps off and has 6 - 3 = 3.
// Valid for totals 2..12.
int WaysOfTotal(int t) { return 6 - (t > 7 ? t - 7 : 7 - t); }

}  // namespace

int CombinationColumn(int die1, int die2) {
    const int t = die1 + die2;
    // Above 7 this equals 8 - die2, so 5.6 lies in column 2.
    return t <= 7 ? die1 + 1 : die1 - t + 8;
}

void SetTrueOddsMatrix() {
    auto& m = g.dice.ProbabilityMatrix;
    static constexpr int32_t kTotals[11] = {2778, 5556, 8333, 11111, 13889, 16667, 13889, 11111, 8333, 5556, 2778};
    for (int r = 1; r <= 11; ++r) m[size_t(ProbCell(1, 1, r))] = kTotals[r - 1];
    // 36 cells of 2778 make 100008, so every draw from 1 to 100000 finds a cell; 2777 would make
    // only 99972 and leave a gap at the top.
    for (const WalkCell& w : kWalk) m[size_t(w.cell)] = 2778;
    for (int r = 12; r <= 13; ++r)
        for (int c = 2; c <= 7; ++c) m[size_t(ProbCell(1, c, r))] = 16667;
}

bool DiceFromMatrix(int32_t& draw) {
    int i = MatchDraw(draw);
    if (i < 0) {
        const int64_t reachable = HighestReachableDraw();
        // This test must come before the redraws: with no reachable draw, i would stay -1 and
        // index kWalk below.
        if (reachable < 1) {
            RefuseEmptyMatrix();
            return false;
        }
        // Redraw until a draw matches; a matrix that reaches only a few
        // draws is finished by drawing inside its reach, which gives the
        // same outcome the redraws would.
        for (int tries = 0; i < 0 && tries < 1000; ++tries) {
            draw = int32_t(Rnd() * 100000.0) + 1;
            i = MatchDraw(draw);
        }
        // With a reach of 50, a redraw hits once in 2000 tries, so 1000 misses in a row are quite
        // possible. Drawing within 1..reach then ensures a match. The caller gets the replacement
        // back through draw.
        if (i < 0) {
            draw = int32_t(Rnd() * double(reachable < 100000 ? reachable : 100000)) + 1;
            i = MatchDraw(draw);
        }
    }
    g.dice.Die1 = kWalk[size_t(i)].die1;
    g.dice.Die2 = kWalk[size_t(i)].die2;
    return true;
}

bool RollEventCovers(int event, int die1, int die2) {
    if (event == 0) return true;
    const RollEvent* e = EventOf(event);
    if (!e) return false;
    for (int item : e->items) {
        if (item == 0) break;
        switch (e->reads) {
            case Reads::Totals: if (die1 + die2 == item) return true; break;
            case Reads::Combinations: if (die1 * 10 + die2 == item) return true; break;
            // Item 23 splits into die 2 and face 3, so only the second die is compared.
            case Reads::Face: if ((item / 10 == 1 ? die1 : die2) == item % 10) return true; break;
        }
    }
    return false;
}

float EventProbabilityPercent(int event, int skewed) {
    if (event == 0) return 100.0f;
    const RollEvent* e = EventOf(event);
    if (!e) return 0.0f;
    if (!skewed) {
        int n = 0;
        // Items of one row must not overlap, as their ways are simply added. Event 65 has 1 + 2 +
        // 6 + 2 + 1 = 12 ways of 36, which rounds to 33.33.
        for (int item : e->items) n += item == 0 ? 0 : e->reads == Reads::Totals ? WaysOfTotal(item) : e->reads == Reads::Face ? 6 : 1;
        return float(std::nearbyint(10000.0 * n / 36.0) / 100.0);
    }
    int64_t sum = 0;
    for (int item : e->items) {
        if (item == 0) break;
        switch (e->reads) {
            // Reads the total's own cell, not its combinations. After SetTrueOddsMatrix total 4
            // holds 8333, while its three combinations add up to 8334.
            case Reads::Totals: sum += Value(1, item - 1); break;
            case Reads::Combinations: {
                const int d1 = item / 10, d2 = item % 10;
                sum += Value(CombinationColumn(d1, d2), CombinationRow(d1, d2));
                break;
            }
            // Item 23 reads column 4 of row 13, the cell for a 3 on the second die.
            case Reads::Face: sum += Value(item % 10 + 1, item / 10 == 1 ? 12 : 13); break;
        }
    }
    // Parts of 100000 become percent, so 16667 gives 16.667; unlike the true odds, this is not
    // rounded to two decimals.
    return float(double(sum) / 1000.0);
}

const char* RollEventName(int event) {
    const RollEvent* e = EventOf(event);
    return e ? e->name : "";
}

// An index outside the list gives 0, which RollEventCovers treats as every roll, so callers should
// keep to the valid range.
int RollFrequencyEvent(int index) {
    return index >= 0 && index < kRollFrequencyEvents ? kRollEvents[index].code : 0;
}
