/*
 * Keeps a matrix of dice probabilities consistent when one cell is changed by hand. Column 1 of
 * rows 1 to 11 holds the totals, columns 2 to 7 their combinations, and rows 12 and 13 the faces
 * of the two dice, in parts of 100000. StoreProbabilityCell converts an entry, locks its cell,
 * marks what the locks hold, lets one of four helpers share out the remainder, then rebuilds the
 * sums and clears the marks. The helpers depend on that order, as they read the marks and expect
 * the edited cell to be zeroed. Other functions format cells, move the editor and find the cell
 * under a point.
 */
#include "config/ProbabilityGrid.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "state/Globals.h"
#include "core/Numeric.h"
#include "game/ProbabilityMatrix.h"

namespace {

// One ordered combination: its cell and its two dice.
struct Combo {
    int column, row, die1, die2;
};

// Lists the 36 ordered throws, so 1-2 and 2-1 are separate cells. The helpers loop over this list
// instead of the grid, which keeps them off places that are no combination.
const std::array<Combo, 36> kCombos = [] {
    std::array<Combo, 36> all{};
    int n = 0;
    for (int d1 = 1; d1 <= 6; ++d1)
        for (int d2 = 1; d2 <= 6; ++d2) all[size_t(n++)] = {CombinationColumn(d1, d2), CombinationRow(d1, d2), d1, d2};
    return all;
}();

int32_t& Flag(const Combo& k) { return ProbFlag(k.column, k.row); }
int32_t& Value(const Combo& k) { return ProbValue(k.column, k.row); }

// Whether the combination shows face column f (2..7) on the die of face row 12 or 13.
bool Shows(const Combo& k, int faceColumn, int faceRow) {
    // Face column f stands for face f - 1: column 2 is a one, column 7 a six.
    return (faceRow == 12 ? k.die1 : k.die2) == faceColumn - 1;
}

// Row r is the total r + 1: row 1 (total 2) has one combination, row 6 (total 7) has six, row 11
// (total 12) one.
int CombosInRow(int row) { return 6 - std::abs(6 - row); }

// The true probability of a cell in parts of 100000.
double TrueParts(int column, int row) {
    if (column == 1) return CombosInRow(row) * 100000.0 / 36.0;
    if (row > 11) return 600000.0 / 36.0;
    return 100000.0 / 36.0;
}

int32_t Round(double v) { return int32_t(CLng(v)); }

// Both sections of a signed display pattern: "+" before a positive number.
std::string SignedText(double x) {
    const std::string plain = FormatDecimal(x, 3, 3, true, true);
    // A value that rounds to zero has no digit from 1 to 9 in its text. It is written as plain
    // zero so that no "-0.000" or "+0.000" appears.
    if (plain.find_first_not_of("-0.,") == std::string::npos) return FormatDecimal(0.0, 3, 3, true, true);
    return x > 0 ? "+" + plain : plain;
}

// Drops the held marks and keeps the lock bit. Marks left behind would make the next store count
// free cells as held, since the helpers test flags with > 0.
void ClearMarks() {
    for (int c = 1; c <= 7; ++c)
        for (int r = 1; r <= 13; ++r) ProbFlag(c, r) = (ProbFlag(c, r) & kCellLocked) ? kCellLocked : 0;
}

// Marks are bits and add up. A combination that is locked itself and lies in a locked row has 128
// + 4 = 132, while exactly 4 means that only the total holds it; the helpers rely on that
// difference.
void MarkHeldCombinations() {
    for (int r = 1; r <= 11; ++r)
        if (ProbFlag(1, r) > 0)
            for (const Combo& k : kCombos)
                if (k.row == r) Flag(k) |= kHeldByTotal;
    for (int faceRow = 12; faceRow <= 13; ++faceRow)
        for (int f = 2; f <= 7; ++f)
            if (ProbFlag(f, faceRow) > 0)
                for (const Combo& k : kCombos)
                    if (Shows(k, f, faceRow)) Flag(k) |= faceRow == 12 ? kHeldByFirstDie : kHeldBySecondDie;
}

int32_t RoomBelowWhole(double held) {
    const double room = 100000.0 - held;
    // One part or less is a rounding remnant and counts as no room.
    return room <= 1 ? 0 : int32_t(room);
}

// Each rebalancing returns false to refuse the entry; x comes back limited.
bool StoreTotal(int r0, double& x) {
    ProbFreeForm() = -1;
    const int n = CombosInRow(r0);
    int fo = 0, fr = 0;
    int64_t so = 0, sr = 0;
    for (const Combo& k : kCombos) {
        if (Flag(k) <= 0) continue;
        if (k.row != r0) ++fo, so += Value(k);
        else if (Flag(k) != kHeldByTotal) ++fr, sr += Value(k);
    }
    // The edited total is locked by now, so its combinations all carry kHeldByTotal, and those
    // with no other mark can still move. If the row or the rest of the grid has no movable cell,
    // the entry is refused before a value changes.
    const int freeRow = n - fr, freeOut = 36 - n - fo;
    if (freeRow == 0 || freeOut == 0) return false;
    // Held cells outside the row cap x; held cells inside it then raise x to at least their sum,
    // so the lower bound wins when the two conflict.
    const double room = RoomBelowWhole(double(so));
    if (x > room) x = room;
    if (x < double(sr)) x = double(sr);
    for (const Combo& k : kCombos)
        if (k.row == r0 && (Flag(k) == 0 || Flag(k) == kHeldByTotal)) Value(k) = Round((x - double(sr)) / freeRow);
    // With nothing else locked, 40000 for row 6 gives its six combinations 6667 each and the other
    // thirty 60000 / 30 = 2000 each.
    int64_t rest = CLng(room - x);
    if (rest <= 1) rest = 0;
    for (const Combo& k : kCombos)
        if (k.row != r0 && Flag(k) == 0) Value(k) = Round(double(rest) / freeOut);
    return true;
}

bool StorePercentageFace(int c0, int r0, double& x) {
    ProbFreeForm() = 0;
    int f = 0;
    int64_t s = 0;
    for (int c = 2; c <= 7; ++c)
        if (ProbFlag(c, r0) > 0) ++f, s += ProbValue(c, r0);
    // The edited face is locked with value 0 at this point, so f counts it while s gains nothing.
    // An entry of 25000 with no other face locked leaves 75000 / 5 = 15000 for each of the rest.
    const int free = 6 - f;
    if (free == 0) return false;
    const double room = RoomBelowWhole(double(s));
    if (x > room) x = room;
    ProbValue(c0, r0) = Round(x);
    for (int c = 2; c <= 7; ++c)
        if (ProbFlag(c, r0) == 0) ProbValue(c, r0) = Round((100000.0 - x - double(s)) / free);
    // The dice are independent in this kind, so a combination is the product of its two faces,
    // scaled back to parts of 100000: 20000 and 15000 give 3000. All 36 are rewritten whatever
    // their marks.
    for (const Combo& k : kCombos)
        Value(k) = Round(double(ProbValue(k.die1 + 1, 12)) * double(ProbValue(k.die2 + 1, 13)) * 0.00001);
    return true;
}

bool StoreFreeFormFace(int c0, int r0, double& x) {
    ProbFreeForm() = -1;
    // The mark of the edited die. A combination on the edited face that carries just this mark is
    // still free to move.
    const int32_t own = r0 == 12 ? kHeldByFirstDie : kHeldBySecondDie;
    int fo = 0, ff = 0;
    int64_t so = 0, sf = 0;
    for (const Combo& k : kCombos) {
        if (Flag(k) <= 0) continue;
        if (!Shows(k, c0, r0)) ++fo, so += Value(k);
        else if (Flag(k) != own) ++ff, sf += Value(k);
    }
    const int freeFace = 6 - ff, freeOut = 30 - fo;
    if (freeFace == 0 || freeOut == 0) return false;
    const double room = RoomBelowWhole(double(so));
    if (x > room) x = room;
    if (x < double(sf)) x = double(sf);
    for (const Combo& k : kCombos)
        if (Shows(k, c0, r0) && (Flag(k) == 0 || Flag(k) == own)) Value(k) = Round((x - double(sf)) / freeFace);
    int64_t rest = CLng(100000.0 - double(so) - x);
    if (rest <= 1) rest = 0;
    // The six combinations of the edited face carry its mark, so a zero flag already means one
    // outside it. With a single combination locked outside at 5000 and x = 30000, the face's six
    // cells get 5000 each and the 29 others 65000 / 29 = 2241 each.
    for (const Combo& k : kCombos)
        if (Flag(k) == 0) Value(k) = Round(double(rest) / freeOut);
    return true;
}

// The cells one constraint of a combination store holds: the row of a
// locked total, or the six combinations of a locked face.
struct Constraint {
    bool active = false;
    int32_t mark = 0;
    int32_t limit = 0;  // the locked total or face
    int count = 0;      // combinations held otherwise
    int64_t sum = 0;
    int free = 0;
};

template <class Member>
Constraint Measure(bool active, int32_t mark, int32_t limit, int slots, Member member) {
    Constraint k;
    k.active = active;
    if (!active) return k;
    k.mark = mark;
    k.limit = limit;
    for (const Combo& m : kCombos)
        if (member(m) && Flag(m) > 0 && Flag(m) != mark) ++k.count, k.sum += Value(m);
    // The edited combination has the lock bit besides the mark, so it is in count with value 0,
    // and free covers only the other members.
    k.free = slots - k.count;
    return k;
}

bool StoreCombination(int c0, int r0, double& x) {
    ProbFreeForm() = -1;
    const Combo* self = nullptr;
    // Must be given the cell of a combination, because self is used without a check;
    // StoreProbabilityCell sends totals and faces elsewhere.
    for (const Combo& k : kCombos)
        if (k.column == c0 && k.row == r0) self = &k;
    const int f1 = self->die1 + 1, f2 = self->die2 + 1;
    auto inRow = [r0](const Combo& k) { return k.row == r0; };
    auto onFirst = [f1](const Combo& k) { return Shows(k, f1, 12); };
    auto onSecond = [f2](const Combo& k) { return Shows(k, f2, 13); };
    const Constraint t = Measure(ProbFlag(1, r0) > 0, kHeldByTotal, ProbValue(1, r0), CombosInRow(r0), inRow);
    if (t.active && t.free == 0) return false;
    // A locked total or face cannot grow, so x is cut to what its other held members leave. The
    // three limits and refusals come before the first write, so a refusal leaves the other values
    // alone.
    if (t.active && x > double(t.limit - t.sum)) x = double(t.limit - t.sum);
    const Constraint a = Measure(ProbFlag(f1, 12) > 0, kHeldByFirstDie, ProbValue(f1, 12), 6, onFirst);
    if (a.active && a.free == 0) return false;
    if (a.active && x > double(a.limit - a.sum)) x = double(a.limit - a.sum);
    const Constraint b = Measure(ProbFlag(f2, 13) > 0, kHeldBySecondDie, ProbValue(f2, 13), 6, onSecond);
    if (b.active && b.free == 0) return false;
    if (b.active && x > double(b.limit - b.sum)) x = double(b.limit - b.sum);

    auto spread = [&x](const Constraint& k, auto member) {
        if (!k.active) return;
        // Members that something else holds too keep their values, which are in sum already. With
        // a total of 7 locked at 30000 and another of its combinations locked at 6000, x = 4000
        // leaves 20000 for four cells, 5000 each.
        for (const Combo& m : kCombos)
            if (member(m) && (Flag(m) == 0 || Flag(m) == k.mark))
                Value(m) = Round((double(k.limit) - x - double(k.sum)) / k.free);
    };
    spread(t, inRow);
    spread(a, onFirst);
    spread(b, onSecond);

    int held = 0;
    int64_t s = 0;
    // Counted after the spreads, so s has their new values, while the edited cell still adds 0.
    // Combinations under no lock share what is left; if there are none, x stays as limited above.
    for (const Combo& k : kCombos)
        if (Flag(k) > 0) ++held, s += Value(k);
    const int free = 36 - held;
    const double room = s > 100000 ? 0.0 : double(100000 - s);
    if (free > 0) {
        if (x > room) x = room;
        for (const Combo& k : kCombos)
            if (Flag(k) == 0) Value(k) = Round((room - x) / free);
    }
    return true;
}

}  // namespace

// Flags and values are two halves of one array, picked by the first argument of ProbCell. These
// accessors return references into the global state, so assigning to one is the store.
int32_t& ProbFlag(int column, int row) { return g.dice.ProbabilityMatrix[size_t(ProbCell(0, column, row))]; }
int32_t& ProbValue(int column, int row) { return g.dice.ProbabilityMatrix[size_t(ProbCell(1, column, row))]; }
int32_t& ProbFreeForm() { return ProbFlag(0, 0); }
int32_t& ProbEditorColumn() { return ProbFlag(0, 1); }
int32_t& ProbEditorRow() { return ProbFlag(0, 2); }

const char* PercentageDiceCaption() { return ProbFreeForm() != 0 ? "Free Form Dice" : "Percentage Dice"; }

int LastColumnOfRow(int row) { return 7 - std::abs(6 - row); }

bool IsProbabilityCell(int column, int row) {
    if (row >= 1 && row <= 11) return column >= 1 && column <= LastColumnOfRow(row);
    return (row == 12 || row == 13) && column >= 2 && column <= 7;
}

std::string FormatProbabilityCell(int column, int row, int& textColor, int& backColor) {
    backColor = ProbFlag(column, row) > 0 ? 14 : 15;
    const double v = ProbValue(column, row);
    const double n = g.dice.RollsOutOfN;
    const double truePercent = TrueParts(column, row) / 1000.0;
    double x = 0;
    bool signedPattern = false;
    // For the total 7 at 20000 with N = 36, modes 0 to 3 give 20.000, +3.333, 7.200 and +1.200;
    // the true share is 16.667 percent, or 6 rolls.
    switch (g.config.ProbabilityDisplay) {
        case 0: x = v / 1000.0; break;
        case 1: x = v / 1000.0 - truePercent, signedPattern = true; break;
        case 2: x = v * n / 100000.0; break;
        case 3: x = v * n / 100000.0 - truePercent * n / 100.0, signedPattern = true; break;
        default: break;
    }
    // The colour follows the rounded figure, so a difference of 0.0002 is coloured as zero, in
    // line with its text.
    const double shown = std::nearbyint(x * 1000.0) / 1000.0;
    textColor = shown < 0 ? 12 : shown > 0 ? 9 : 0;
    return signedPattern ? SignedText(x) : FormatDecimal(x, 3, 3, true, true);
}

bool NoCellsLocked() {
    for (int r = 1; r <= 11; ++r)
        for (int c = 1; c <= LastColumnOfRow(r); ++c)
            if (ProbFlag(c, r) & kCellLocked) return false;
    return true;
}

void UnlockAllCells() {
    // Starts at column 1 because column 0 holds control values, not flags.
    for (int c = 1; c <= 7; ++c)
        for (int r = 1; r <= 13; ++r) ProbFlag(c, r) = 0;
}

bool StoreProbabilityCell(int c0, int r0, double x, int raw, const std::string& rollsOutOfText) {
    if (!IsProbabilityCell(c0, r0)) return false;
    if (raw != -1) {
        const int mode = g.config.ProbabilityDisplay;
        const double t = TrueParts(c0, r0);
        // x is the typed number times 1000, so a percentage is already in parts of 100000. Five
        // rolls out of 36 arrive as 5000 and become 5000 * 100 / 36 = 13889. The two difference
        // modes add the true share back.
        if (mode == 2 || mode == 3) {
            const double n = Val(rollsOutOfText);
            if (!(n > 0)) return false;
            x = x * 100.0 / n + (mode == 3 ? t : 0.0);
        } else if (mode == 1) {
            x += t;
        }
    }
    if (!(x >= 0)) x = 0;  // negatives and a NaN count as nothing

    // The lock comes before the marking so that an edited total or face marks its own
    // combinations. The value is zeroed to keep the old figure out of the helpers' sums.
    ProbFlag(c0, r0) = kCellLocked;
    const int32_t old = ProbValue(c0, r0);
    ProbValue(c0, r0) = 0;
    MarkHeldCombinations();

    bool stored;
    // A face is stored as percentage dice only while no total or combination is locked, since the
    // product rule would overwrite the locked cells.
    if (c0 == 1) stored = StoreTotal(r0, x);
    else if (r0 >= 12) stored = NoCellsLocked() ? StorePercentageFace(c0, r0, x) : StoreFreeFormFace(c0, r0, x);
    else stored = StoreCombination(c0, r0, x);
    // An entry that no limit caught must still fit the cell.
    if (stored && !(x < double(std::numeric_limits<int32_t>::max()))) stored = false;
    // The helpers refuse before they change other values, so this cell's is the only one to put
    // back.
    if (!stored) {
        ProbValue(c0, r0) = old;
        ClearMarks();
        return false;
    }

    // A locked total keeps the entered figure, say 40000, even where its rounded combinations add
    // up to 40002; only unlocked totals are summed anew.
    ProbValue(c0, r0) = Round(x);
    for (int r = 1; r <= 11; ++r)
        if (!(ProbFlag(1, r) & kCellLocked)) {
            int64_t sum = 0;
            // Runs over all six columns in short rows too, so places beyond a row's last
            // combination must hold 0.
            for (int c = 2; c <= 7; ++c) sum += ProbValue(c, r);
            ProbValue(1, r) = int32_t(sum);
        }
    // With percentage dice the faces are the source of the combinations and are final by now. In
    // free form they follow from the combinations instead.
    if (ProbFreeForm() == -1)
        for (int faceRow = 12; faceRow <= 13; ++faceRow)
            for (int f = 2; f <= 7; ++f)
                if (!(ProbFlag(f, faceRow) & kCellLocked)) {
                    int64_t sum = 0;
                    for (const Combo& k : kCombos)
                        if (Shows(k, f, faceRow)) sum += Value(k);
                    ProbValue(f, faceRow) = int32_t(sum);
                }
    ClearMarks();
    g.files.ProbModified = kOn;
    return true;
}

void ResetProbabilityGrid() {
    UnlockAllCells();
    SetTrueOddsMatrix();
    // UnlockAllCells leaves column 0 alone, so the kind is set here.
    ProbFreeForm() = 0;
    g.files.ProbModified = kOff;
    g.files.ProbFilePath.clear();
}

void NextEditorCell(int key, int& c, int& r) {
    const bool faces = r >= 12;
    switch (key) {
        case 37:  // left
            if (faces) c = c <= 2 ? 7 : c - 1;
            else c = c <= 1 ? LastColumnOfRow(r) : c - 1;
            break;
        case 39:  // right
            if (faces) c = c >= 7 ? 2 : c + 1;
            else c = c >= LastColumnOfRow(r) ? 1 : c + 1;
            break;
        case 38:  // up
            // Totals wrap within column 1. Combination column c spans rows c - 1 to 13 - c, so
            // column 4 has rows 3 to 9: up from row 3 goes to the second die in row 13, and up
            // from row 12 goes to row 9.
            if (c == 1) r = r <= 1 ? 11 : r - 1;
            else if (r == 12) r = 13 - c;
            else if (r == 13) r = 12;
            else r = r <= c - 1 ? 13 : r - 1;
            break;
        case 40:  // down
            if (c == 1) r = r >= 11 ? 1 : r + 1;
            else if (r == 12) r = 13;
            else if (r == 13) r = c - 1;
            else r = r >= 13 - c ? 12 : r + 1;
            break;
        default: break;
    }
}

bool ProbCellAt(const ProbGridGeometry& geo, double& x, double& y, int& column, int& row) {
    const int w = geo.cellWidth, h = geo.cellHeight;
    const int64_t a = CLng(geo.left + 30.0);
    int c = 0, r = 0;
    for (int k = 1; k <= 7 && c == 0; ++k) {
        // Only the part to the right of the 30 pixel label strip counts. With left 0 and width 80,
        // column 2 runs from 30 + 82 = 112 to 162, both edges excluded.
        const double from = double(a + (k - 1) * (w + 2));
        if (from < x && x < from + w - 30) c = k;
    }
    for (int k = 1; k <= 13 && r == 0; ++k) {
        const double top = geo.CellTop(k);
        if (top < y && y < top + h) r = k;
    }
    // The caller's variables stay as they were unless a cell is found.
    if (c == 0 || r == 0 || !IsProbabilityCell(c, r)) return false;
    column = c;
    row = r;
    x = double(a + (c - 1) * (w + 2));
    y = geo.CellTop(r);
    return true;
}

void StoreAxisDie(int row, double effectiveness, int axis) {
    // Written as a negated test so that a NaN becomes 0 too.
    if (!(effectiveness >= 0)) effectiveness = 0;
    if (effectiveness > 100) effectiveness = 100;
    if (axis < 0 || axis > 2) axis = 0;
    const float share = float(effectiveness) / 100.0f;
    // An effectiveness of 40 gives 0.6 / 6 * 100000 = 10000 for each axis face.
    const int32_t p = Round(double((1.0f - share) / 6.0f * 100000.0f));
    const int direct = 2 + axis, stored = 7 - axis;  // faces 1 and 6, 2 and 5, or 3 and 4
    // This face must be set and locked before the call below, which then counts it as held. That
    // call locks the opposite face and, if the four others are unlocked, gives each (100000 -
    // 20000) / 4 = 20000.
    ProbValue(direct, row) = p;
    ProbFlag(direct, row) = kCellLocked;
    StoreProbabilityCell(stored, row, p, -1, "");
}
