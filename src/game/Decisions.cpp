#include "game/Decisions.h"

#include <array>
#include <bit>
#include <cstdint>
#include <iterator>

#include "core/BetIds.h"
#include "core/Ports.h"
#include "state/Globals.h"
#include "game/BetGate.h"
#include "game/Settle.h"

namespace {

// Bit set of totals 2..12.
constexpr uint16_t T(std::initializer_list<int> totals) {
    uint16_t m = 0;
    for (int t : totals) m |= uint16_t(1u << t);
    return m;
}
constexpr uint16_t kAny = 0x1FFC;
constexpr uint16_t Not(std::initializer_list<int> totals) { return uint16_t(kAny & ~T(totals)); }

// What a row needs besides its totals. The conditions up to PointMade read
// only the dice and the point before the roll; those from Bar12 on read the
// table's settings and state as well.
enum class When : uint8_t {
    Always,
    ComeOut,            // no point before the roll
    PointOn,
    Hard,               // both dice alike
    NotHard,
    Shows1, Shows2, Shows3, NoOne, NoThree,
    PointMade,              // the total is the point that was on
    Bar12, Bar2,        // BarDont
    ComeOutBar12, ComeOutBar2,
    Special,            // the multi-roll propositions are in play
    SpecialComeOut,
    SpecialFirstPointRoll,  // a point on, set by the roll before
    SpecialComeOutNoPoint,  // a come-out roll that set no point
    FireLoses, FireWins,    // a point on and the Fire entry for the points made is below / above 0
};
constexpr When kFirstOnTable = When::Bar12;

enum class Do : uint8_t {
    Resolve,    // bets bet..last, each for every position, with the row's outcome
    WithOdds,   // bets bet..last, each with its odds (bet + odds) at twice the outcome, per position
    Move,       // seats 1..8: bet to last
    HopLoss,    // bet loses unless the total is `last` with Die1 in the bit set `odds`
    ClearAllSmallTall,
    FirePointMade,
    FireReset,
};

struct Row {
    uint16_t totals;
    When when;
    Do what;
    int8_t outcome;
    uint8_t bet, last, odds;
};

using namespace bets;

// The bet of a point in each range of the points.
constexpr int Lay(int point) { return kLayBets.AtPoint(point); }
constexpr int DontCome(int point) { return kDontComePoints.AtPoint(point); }
constexpr int DontComeOdds(int point) { return kDontComeOdds.AtPoint(point); }
constexpr int Come(int point) { return kComePoints.AtPoint(point); }
constexpr int ComeOdds(int point) { return kComeOdds.AtPoint(point); }
constexpr int Place(int point) { return kPlaceBets.AtPoint(point); }
constexpr int Buy(int point) { return kBuyBets.AtPoint(point); }

constexpr Row R(uint16_t totals, When w, int bet, int outcome) { return {totals, w, Do::Resolve, int8_t(outcome), uint8_t(bet), uint8_t(bet), 0}; }
constexpr Row Range(uint16_t totals, When w, int bet, int last, int outcome) { return {totals, w, Do::Resolve, int8_t(outcome), uint8_t(bet), uint8_t(last), 0}; }
constexpr Row Range(uint16_t totals, When w, BetRange range, int outcome) { return Range(totals, w, range.first, range.last, outcome); }
constexpr Row Odds(uint16_t totals, When w, int bet, int odds, int outcome) { return {totals, w, Do::WithOdds, int8_t(outcome), uint8_t(bet), uint8_t(bet), uint8_t(odds - bet)}; }
// Each bet of a range of the points with its odds in the range of their odds.
constexpr Row OddsRange(uint16_t totals, When w, BetRange points, BetRange odds, int outcome) {
    return {totals, w, Do::WithOdds, int8_t(outcome), uint8_t(points.first), uint8_t(points.last), uint8_t(odds.first - points.first)};
}
constexpr Row Mv(int total, int from, int to) { return {T({total}), When::Always, Do::Move, 0, uint8_t(from), uint8_t(to), 0}; }
constexpr Row Hop(int bet, int total, std::initializer_list<int> die1) {
    return {kAny, When::Always, Do::HopLoss, -1, uint8_t(bet), uint8_t(total), uint8_t(T(die1))};
}
constexpr Row Act(uint16_t totals, When w, Do what) { return {totals, w, what, 0, 0, 0, 0}; }

using W = When;
// Every decision of a roll, in the order the calls are made.
constexpr Row kDecisions[] = {
    // Point made: the don't side loses first.
    Odds(kAny, W::PointMade, kDontPass, kDontPassOdds, -1),

    // Losing bets by total.
    R(T({2, 3, 12}), W::ComeOut, kPassLine, -1),
    R(T({2, 3, 12}), W::Always, kCome, -1),
    Odds(T({4}), W::Always, DontCome(4), DontComeOdds(4), -1),
    R(T({4}), W::Always, Lay(4), -1),
    R(T({4}), W::NotHard, kHard4, -1),
    Odds(T({5}), W::Always, DontCome(5), DontComeOdds(5), -1),
    R(T({5}), W::Always, Lay(5), -1),
    Odds(T({6}), W::Always, DontCome(6), DontComeOdds(6), -1),
    R(T({6}), W::Always, Lay(6), -1),
    R(T({6}), W::NotHard, kHard6, -1),
    Odds(T({7}), W::PointOn, kPassLine, kPassLineOdds, -1),
    R(T({7}), W::FireLoses, kFire, -1),
    R(T({7}), W::ComeOut, kDontPass, -1),
    OddsRange(T({7}), W::Always, kComePoints, kComeOdds, -1),
    R(T({7}), W::Always, kDontCome, -1),
    R(T({7}), W::Always, kBig6, -1),
    R(T({7}), W::Always, kBig8, -1),
    Range(T({7}), W::Always, kHardways, -1),
    Range(T({7}), W::Always, Place(4), Buy(10), -1),
    Act(T({7}), W::Special, Do::ClearAllSmallTall),
    Range(T({7}), W::Special, kAllSmall, kFourRollsNo7, -1),
    Odds(T({8}), W::Always, DontCome(8), DontComeOdds(8), -1),
    R(T({8}), W::Always, Lay(8), -1),
    R(T({8}), W::NotHard, kHard8, -1),
    Odds(T({9}), W::Always, DontCome(9), DontComeOdds(9), -1),
    R(T({9}), W::Always, Lay(9), -1),
    Odds(T({10}), W::Always, DontCome(10), DontComeOdds(10), -1),
    R(T({10}), W::Always, Lay(10), -1),
    R(T({10}), W::NotHard, kHard10, -1),
    R(T({11}), W::ComeOut, kDontPass, -1),
    R(T({11}), W::Always, kDontCome, -1),

    // Field: its payoff of the dice decides win or loss.
    R(kAny, W::Always, kField, +1),

    // One-roll bets.
    R(Not({6, 7, 8}), W::Always, kMidway, -1),
    R(Not({2}), W::Always, kTwo, -1),
    R(Not({3}), W::Always, kThree, -1),
    R(Not({7}), W::Always, kSeven, -1),
    R(Not({11}), W::Always, kEleven, -1),
    R(Not({12}), W::Always, kTwelve, -1),
    R(T({4, 5, 6, 7, 8, 9, 10, 11}), W::Always, kCraps, -1),
    R(T({4, 5, 6, 7, 8, 9, 10}), W::Always, kCAndE, -1),
    R(T({4, 5, 6, 7, 8, 9, 10}), W::Always, kHorn, -1),
    R(T({4, 5, 6, 8, 9, 10}), W::Always, kWorld, -1),
    R(T({2, 3, 4, 5, 6, 7}), W::Always, kOver7, -1),
    R(T({8, 9, 10, 11, 12}), W::Always, kOver7, +1),
    R(T({7, 8, 9, 10, 11, 12}), W::Always, kUnder7, -1),
    R(T({2, 3, 4, 5, 6}), W::Always, kUnder7, +1),
    // Hop bets lose unless the roll is their own pair (total and first die).
    Hop(kHop13, 4, {1, 3}),
    Hop(kHop22, 4, {2}),
    Hop(kHop14, 5, {1, 4}),
    Hop(kHop23, 5, {2, 3}),
    Hop(kHop15, 6, {1, 5}),
    Hop(kHop24, 6, {2, 4}),
    Hop(kHop33, 6, {3}),
    Hop(kHop16, 7, {1, 6}),
    Hop(kHop25, 7, {2, 5}),
    Hop(kHop34, 7, {3, 4}),
    Hop(kHop26, 8, {2, 6}),
    Hop(kHop35, 8, {3, 5}),
    Hop(kHop44, 8, {4}),
    Hop(kHop36, 9, {3, 6}),
    Hop(kHop45, 9, {4, 5}),
    Hop(kHop46, 10, {4, 6}),
    Hop(kHop55, 10, {5}),

    // Point 7 and 7 Point 7 losses.
    R(Not({7}), W::SpecialFirstPointRoll, kPoint7, -1),
    R(Not({7}), W::SpecialFirstPointRoll, kSevenPoint7, -1),
    R(kAny, W::SpecialComeOutNoPoint, kPoint7, -1),
    R(Not({7}), W::SpecialComeOutNoPoint, kSevenPoint7, -1),

    // Point made: the do side wins.
    Odds(kAny, W::PointMade, kPassLine, kPassLineOdds, +1),
    Act(kAny, W::PointMade, Do::FirePointMade),

    // Winning bets and moves by total.
    R(T({2}), W::ComeOutBar12, kDontPass, +1),
    R(T({2}), W::Always, kTwo, +1),
    Range(T({2}), W::Always, kCraps, kWorld, +1),
    R(T({2}), W::Bar12, kDontCome, +1),
    R(T({3}), W::ComeOut, kDontPass, +1),
    R(T({3}), W::Always, kThree, +1),
    Range(T({3}), W::Always, kCraps, kWorld, +1),
    R(T({3}), W::Always, kDontCome, +1),
    Odds(T({4}), W::Always, Come(4), ComeOdds(4), +1),
    R(T({4}), W::Always, Place(4), +1),
    R(T({4}), W::Always, Buy(4), +1),
    R(T({4}), W::Hard, kHard4, +1),
    R(T({4}), W::Hard, kHop22, +1),
    R(T({4}), W::NotHard, kHop13, +1),
    Mv(4, kCome, Come(4)),
    Mv(4, kDontCome, DontCome(4)),
    Odds(T({5}), W::Always, Come(5), ComeOdds(5), +1),
    R(T({5}), W::Always, Place(5), +1),
    R(T({5}), W::Always, Buy(5), +1),
    R(T({5}), W::Shows1, kHop14, +1),
    R(T({5}), W::NoOne, kHop23, +1),
    Mv(5, kCome, Come(5)),
    Mv(5, kDontCome, DontCome(5)),
    Odds(T({6}), W::Always, Come(6), ComeOdds(6), +1),
    R(T({6}), W::Always, Place(6), +1),
    R(T({6}), W::Always, Buy(6), +1),
    R(T({6}), W::Always, kBig6, +1),
    R(T({6}), W::Always, kMidway, +1),
    R(T({6}), W::Hard, kHard6, +1),
    R(T({6}), W::Hard, kHop33, +1),
    R(T({6}), W::Shows1, kHop15, +1),
    R(T({6}), W::Shows2, kHop24, +1),
    Mv(6, kCome, Come(6)),
    Mv(6, kDontCome, DontCome(6)),
    R(T({7}), W::PointOn, kCome, +1),
    Odds(T({7}), W::PointOn, kDontPass, kDontPassOdds, +1),
    R(T({7}), W::ComeOut, kPassLine, +1),
    OddsRange(T({7}), W::Always, kDontComePoints, kDontComeOdds, +1),
    Range(T({7}), W::Always, kLayBets, +1),
    R(T({7}), W::Always, kMidway, +1),
    R(T({7}), W::Always, kSeven, +1),
    R(T({7}), W::Always, kWorld, +1),
    R(T({7}), W::Shows1, kHop16, +1),
    R(T({7}), W::Shows2, kHop25, +1),
    R(T({7}), W::Shows3, kHop34, +1),
    R(T({7}), W::SpecialComeOut, kSevenPoint7, +1),
    R(T({7}), W::SpecialFirstPointRoll, kPoint7, +1),
    R(T({7}), W::SpecialFirstPointRoll, kSevenPoint7, +2),
    R(T({7}), W::FireWins, kFire, +1),
    Act(T({7}), W::PointOn, Do::FireReset),
    Odds(T({8}), W::Always, Come(8), ComeOdds(8), +1),
    R(T({8}), W::Always, Place(8), +1),
    R(T({8}), W::Always, Buy(8), +1),
    R(T({8}), W::Always, kBig8, +1),
    R(T({8}), W::Always, kMidway, +1),
    R(T({8}), W::Hard, kHard8, +1),
    R(T({8}), W::Hard, kHop44, +1),
    R(T({8}), W::Shows2, kHop26, +1),
    R(T({8}), W::Shows3, kHop35, +1),
    Mv(8, kCome, Come(8)),
    Mv(8, kDontCome, DontCome(8)),
    Odds(T({9}), W::Always, Come(9), ComeOdds(9), +1),
    R(T({9}), W::Always, Place(9), +1),
    R(T({9}), W::Always, Buy(9), +1),
    R(T({9}), W::Shows3, kHop36, +1),
    R(T({9}), W::NoThree, kHop45, +1),
    Mv(9, kCome, Come(9)),
    Mv(9, kDontCome, DontCome(9)),
    Odds(T({10}), W::Always, Come(10), ComeOdds(10), +1),
    R(T({10}), W::Always, Place(10), +1),
    R(T({10}), W::Always, Buy(10), +1),
    R(T({10}), W::Hard, kHard10, +1),
    R(T({10}), W::Hard, kHop55, +1),
    R(T({10}), W::NotHard, kHop46, +1),
    Mv(10, kCome, Come(10)),
    Mv(10, kDontCome, DontCome(10)),
    R(T({11}), W::ComeOut, kPassLine, +1),
    R(T({11}), W::Always, kEleven, +1),
    R(T({11}), W::Always, kCAndE, +1),
    R(T({11}), W::Always, kCome, +1),
    R(T({11}), W::Always, kHorn, +1),
    R(T({11}), W::Always, kWorld, +1),
    R(T({12}), W::ComeOutBar2, kDontPass, +1),
    R(T({12}), W::Always, kTwelve, +1),
    Range(T({12}), W::Always, kCraps, kWorld, +1),
    R(T({12}), W::Bar2, kDontCome, +1),
};

// The rows of each total 2..12, in table order: a roll visits only its own.
struct RowsOfTotal {
    uint8_t count = 0;
    uint8_t rows[sizeof(kDecisions) / sizeof(kDecisions[0])] = {};
};
constexpr auto kRowsOfTotal = [] {
    std::array<RowsOfTotal, 13> byTotal{};
    for (int total = 2; total <= 12; ++total)
        for (size_t i = 0; i < sizeof(kDecisions) / sizeof(kDecisions[0]); ++i)
            if (kDecisions[i].totals & (1u << total)) {
                RowsOfTotal& r = byTotal[size_t(total)];
                r.rows[r.count++] = uint8_t(i);
            }
    return byTotal;
}();

// For each total, its rows (by their place in kRowsOfTotal) that decide or
// move each bet, and those that act on the marks and always run: a roll
// visits only the rows whose bets can be on the table.
struct TotalRowMasks {
    uint64_t always = 0;
    std::array<uint64_t, kLastBet + 1> ofBet{};
};
constexpr auto kTotalRowMasks = [] {
    std::array<TotalRowMasks, 13> masks{};
    for (int total = 2; total <= 12; ++total) {
        const RowsOfTotal& rows = kRowsOfTotal[size_t(total)];
        TotalRowMasks& m = masks[size_t(total)];
        for (uint8_t k = 0; k < rows.count; ++k) {
            const Row& row = kDecisions[rows.rows[k]];
            const uint64_t bit = uint64_t(1) << k;
            switch (row.what) {
                case Do::Move:
                case Do::HopLoss: m.ofBet[row.bet] |= bit; break;
                case Do::Resolve:
                case Do::WithOdds:
                    for (int bet = row.bet; bet <= row.last; ++bet) {
                        m.ofBet[size_t(bet)] |= bit;
                        if (row.what == Do::WithOdds) m.ofBet[size_t(bet + row.odds)] |= bit;
                    }
                    break;
                default: m.always |= bit; break;
            }
        }
    }
    return masks;
}();
static_assert([] {
    for (const RowsOfTotal& r : kRowsOfTotal)
        if (r.count > 64) return false;
    return true;
}(), "a total's rows must fit one word");

// The rows found for the marks (the first two words of the set) last seen
// with each total and standing of the point (as in kRowsOnDice): from one
// roll to the next the marks seldom change, so a roll mostly finds its rows
// here. Each starts as every row marked, which a new table is.
struct RowsOfMarks {
    uint64_t marked[2];
    uint64_t rows;
};
std::array<std::array<RowsOfMarks, 3>, 13> rowsOfMarks = [] {
    std::array<std::array<RowsOfMarks, 3>, 13> kept{};
    for (size_t total = 0; total < kept.size(); ++total) {
        uint64_t rows = kTotalRowMasks[total].always;
        for (uint64_t ofBet : kTotalRowMasks[total].ofBet) rows |= ofBet;
        for (RowsOfMarks& k : kept[total]) k = {{~uint64_t(0), ~uint64_t(0)}, rows};
    }
    return kept;
}();

// The rows of a total that always run or whose bets may be on the table,
// kept through the walk of one roll. A decision can put a bet on the table
// (a come bet moved to its number), so the bets marked since the last look
// add their rows; a row kept after its bets have gone decides nothing.
class RowsToVisit {
public:
    RowsToVisit(int total, size_t where)
        : masks_(kTotalRowMasks[size_t(total)]), kept_(rowsOfMarks[size_t(total)][where]), rows_(masks_.always) {}
    // Every row to visit.
    uint64_t All() {
        const BetRows& marked = g.bets.BetAmount.Marked();
        if (marked.words[0] == kept_.marked[0] && marked.words[1] == kept_.marked[1]) {
            seen_[0] |= marked.words[0];
            seen_[1] |= marked.words[1];
            rows_ = kept_.rows;
        } else {
            Refresh();
            kept_ = {{marked.words[0], marked.words[1]}, rows_};
        }
        return rows_;
    }
    // The rows after place `after` (0..63).
    uint64_t After(int after) {
        Refresh();
        return rows_ & (~uint64_t(1) << after);
    }

private:
    // The decided bets 1..kLastBet lie in the first two words of a set.
    static_assert(kLastBet < 128);
    static constexpr BetRows kDecidedBets = BetRows::Through(kLastBet);
    // Adds the rows of the bets marked since the last look.
    void Refresh() {
        const BetRows& marked = g.bets.BetAmount.Marked();
        for (size_t w = 0; w < 2; ++w) {
            uint64_t fresh = marked.words[w] & ~seen_[w];
            if (!fresh) continue;
            seen_[w] |= fresh;
            for (; fresh; fresh &= fresh - 1) rows_ |= masks_.ofBet[w * 64 + size_t(std::countr_zero(fresh))];
        }
    }
    const TotalRowMasks& masks_;
    RowsOfMarks& kept_;
    uint64_t rows_;
    // Bets (as in BetRows) whose rows are in rows_; those beyond the
    // decided bets count as seen from the start.
    uint64_t seen_[2] = {~kDecidedBets.words[0], ~kDecidedBets.words[1]};
};

// Whether any seat 1..8 has an amount on the bet.
bool AnyoneHolds(int bet) { return g.bets.BetAmount.RowHolds(bet); }

// Whether the seat settling at the position has an amount on the bet.
// The order is read from its table, known at compile time, so that the walk
// over the positions reads fixed places of a bet's row.
bool PositionHolds(int position, int bet) {
    const BetTable& amounts = g.bets.BetAmount;
    // The seat added after the row's index is widened, so that each
    // position reads at a fixed offset from the row.
    return amounts[size_t(BS(bet, 0)) + size_t(settle_detail::kSettlingOrder[position])] != Money();
}

// Sign of the Fire payoff entry for the number of points made.
int FireEntrySign() {
    const int count = g.dice.FirePointCount;
    if (count < 0 || count >= int(g.bets.FirePayoffs.size())) return 0;
    return g.bets.FirePayoffs[size_t(count)].Amount.Sign();
}

// The part of a condition read from the dice and the point before the roll
// (true for a condition that reads neither).
constexpr bool HoldsOnDice(When w, int die1, int die2, bool comeOut, bool pointMade) {
    auto shows = [&](int face) { return die1 == face || die2 == face; };
    switch (w) {
        case When::ComeOut:
        case When::ComeOutBar12:
        case When::ComeOutBar2:
        case When::SpecialComeOut:
        case When::SpecialComeOutNoPoint: return comeOut;
        case When::PointOn:
        case When::SpecialFirstPointRoll:
        case When::FireLoses:
        case When::FireWins: return !comeOut;
        case When::Hard: return die1 == die2;
        case When::NotHard: return die1 != die2;
        case When::Shows1: return shows(1);
        case When::Shows2: return shows(2);
        case When::Shows3: return shows(3);
        case When::NoOne: return !shows(1);
        case When::NoThree: return !shows(3);
        case When::PointMade: return pointMade;
        default: return true;
    }
}

// The part of a condition read from the table's settings and state, for
// the conditions from kFirstOnTable on.
bool HoldsOnTable(When w) {
    const auto& d = g.dice;
    const bool special = g.bets.UseSpecialPropBets != 0;
    switch (w) {
        case When::Bar12:
        case When::ComeOutBar12: return g.bets.BarDont == 12;
        case When::Bar2:
        case When::ComeOutBar2: return g.bets.BarDont == 2;
        case When::Special:
        case When::SpecialComeOut: return special;
        case When::SpecialFirstPointRoll: return special && d.PointBeforeLastRoll == 0;
        case When::SpecialComeOutNoPoint: return special && d.Point == 0;
        case When::FireLoses: return FireEntrySign() < 0;
        case When::FireWins: return FireEntrySign() > 0;
        default: return true;
    }
}

// The rows of the total whose part read from the dice and the point holds
// (a hop bet's row only when the roll is not its own pair), by their place
// in kRowsOfTotal.
constexpr uint64_t RowsOnDice(int total, int die1, int die2, bool comeOut, bool pointMade) {
    const RowsOfTotal& rows = kRowsOfTotal[size_t(total)];
    uint64_t mask = 0;
    for (uint8_t k = 0; k < rows.count; ++k) {
        const Row& row = kDecisions[rows.rows[k]];
        if (!HoldsOnDice(row.when, die1, die2, comeOut, pointMade)) continue;
        if (row.what == Do::HopLoss && total == row.last && ((row.odds >> die1) & 1)) continue;
        mask |= uint64_t(1) << k;
    }
    return mask;
}

// RowsOnDice of every pair of dice, by where the point stands: on the
// come-out (0), made by the roll (1), on and not made (2).
constexpr auto kRowsOnDice = [] {
    std::array<std::array<std::array<uint64_t, 3>, 6>, 6> masks{};
    for (int die1 = 1; die1 <= 6; ++die1)
        for (int die2 = 1; die2 <= 6; ++die2) {
            auto& m = masks[size_t(die1 - 1)][size_t(die2 - 1)];
            m[0] = RowsOnDice(die1 + die2, die1, die2, true, false);
            m[1] = RowsOnDice(die1 + die2, die1, die2, false, true);
            m[2] = RowsOnDice(die1 + die2, die1, die2, false, false);
        }
    return masks;
}();

// Where the point stands for this roll, as in kRowsOnDice.
size_t PointStanding() {
    const auto& d = g.dice;
    // Worked out without a branch: the point's standing is as random as the dice.
    const size_t on = d.PointBeforeRoll != 0;
    return on + (on & size_t(d.DiceTotal != d.PointBeforeRoll));
}

// Whether the bet's row may hold an amount: an unmarked row holds none, and
// a marked one is looked at position by position (each position checks its
// own seat anyway, so a row that turns out empty just calls nobody).
bool MayHold(int bet) { return g.bets.BetAmount.Marked().Has(bet); }

// The rows of bets decided with their odds lie in one word of the marks.
constexpr bool OddsRangesInOneWord() {
    for (const Row& row : kDecisions)
        if (row.what == Do::WithOdds && (row.bet / 64 != row.last / 64 || row.bet / 64 != (row.last + row.odds) / 64))
            return false;
    return true;
}
static_assert(OddsRangesInOneWord());

// The first bet from `bet` on whose row, or the row `odds` on from it, may
// hold an amount, from the marks as they stand (a decision may mark more);
// beyond the bet's word of the marks when none.
int NextMayHold(int bet, int odds) {
    const BetRows& marked = g.bets.BetAmount.Marked();
    const size_t k = size_t(bet) / 64;
    const uint64_t w = (marked.words[k] | (marked.words[k] >> odds)) & (~uint64_t(0) << (bet % 64));
    return w ? int(k * 64) + std::countr_zero(w) : int(k * 64) + 64;
}

// Inlined where it is called, so that the walk over the positions needs no
// call of its own.
[[gnu::always_inline]] inline void ResolveEveryPosition(BetDecisionPort& port, int outcome, int bet) {
#pragma GCC unroll 8
    for (int position = 1; position <= 8; ++position)
        if (PositionHolds(position, bet)) port.Resolve(position, outcome, bet);
}
[[gnu::always_inline]] inline void ResolveForEveryPosition(BetDecisionPort& port, int outcome, int bet) {
    if (MayHold(bet)) ResolveEveryPosition(port, outcome, bet);
}
[[gnu::always_inline]] inline void ResolveWithOdds(BetDecisionPort& port, int outcome, int bet, int odds) {
#pragma GCC unroll 8
    for (int position = 1; position <= 8; ++position) {
        if (PositionHolds(position, bet)) port.Resolve(position, outcome, bet);
        if (PositionHolds(position, odds)) port.Resolve(position, 2 * outcome, odds);
    }
}

void Run(BetDecisionPort& port, const Row& row) {
    auto& d = g.dice;
    switch (row.what) {
        case Do::Resolve:
            if (row.bet == row.last) {
                ResolveForEveryPosition(port, row.outcome, row.bet);
                break;
            }
            if (row.bet / 64 != row.last / 64) {
                // Across two words of the marks: bet by bet.
                for (int bet = row.bet; bet <= row.last; ++bet) ResolveForEveryPosition(port, row.outcome, bet);
                break;
            }
            // A range: only its bets that may be held.
            for (int bet = row.bet - 1; (bet = NextMayHold(bet + 1, 0)) <= row.last;)
                ResolveEveryPosition(port, row.outcome, bet);
            break;
        case Do::WithOdds:
            if (row.bet == row.last) {
                if (MayHold(row.bet) || MayHold(row.bet + row.odds))
                    ResolveWithOdds(port, row.outcome, row.bet, row.bet + row.odds);
                break;
            }
            for (int bet = row.bet - 1; (bet = NextMayHold(bet + 1, row.odds)) <= row.last;)
                ResolveWithOdds(port, row.outcome, bet, bet + row.odds);
            break;
        case Do::Move: {
            const BetTable& amounts = g.bets.BetAmount;
            for (int seat = 1; seat <= 8; ++seat)
                if (amounts[size_t(BS(row.bet, 0)) + size_t(seat)] != Money()) port.Move(seat, row.bet, row.last);
            break;
        }
        case Do::HopLoss:  // a roll not the hop's own pair (RowsOnDice)
            ResolveForEveryPosition(port, -1, row.bet);
            break;
        case Do::ClearAllSmallTall:
            d.AllSmallTallMask = 0;
            break;
        case Do::FirePointMade: {
            static constexpr int8_t kFireBit[11] = {0, 0, 0, 0, 1, 2, 4, 0, 8, 16, 32};
            const int bit = d.PointBeforeRoll >= 4 && d.PointBeforeRoll <= 10 ? kFireBit[d.PointBeforeRoll] : 0;
            if (bit && !(d.FirePointsMade & bit)) ++d.FirePointCount;
            d.FirePointsMade |= bit;
            break;
        }
        case Do::FireReset:
            d.FirePointsMade = 0;
            d.FirePointCount = 0;
            break;
    }
}

// Made when the program loads, from the default bound before anything runs.
PortSlot<BetDecisionPort> gDecisions{decisions_detail::settleDecisions};

constexpr int32_t kSmall = 0x7C, kTall = 0x1F00;
// The rows of the multi-roll propositions, 84..87, in one word of a set.
constexpr size_t kMultiRollWord = 84 / 64;
static_assert(87 / 64 == kMultiRollWord);
constexpr uint64_t kMultiRollBits = uint64_t(0xF) << (84 % 64);

// The rows to run found for the marks (the first two words of the set)
// last seen with each pair of dice (6 x (Die1 - 1) + Die2 - 1) and standing
// of the point (as in kRowsOnDice): the rows of the total found for the
// marks whose part read from the dice and the point holds. They depend on
// nothing else, so a roll whose pair, standing and marks are those kept
// with no row runs none. Each starts as "not known yet".
struct RowsOfPair {
    uint64_t marked[2] = {};
    uint64_t rows = ~uint64_t(0);
};
std::array<std::array<RowsOfPair, 3>, 36> rowsOfPairs;

// The rows of the roll's total from `todo` on (rows found for the marks
// by `visit`, whose part read from the dice and the point holds: `onDice`).
// A decision can put a bet on the table, so the rows left are found again
// after each one.
[[gnu::always_inline]] inline void DecideRows(BetDecisionPort& port, RowsToVisit& visit, int total,
                                              uint64_t onDice, uint64_t todo) {
    const RowsOfTotal& rows = kRowsOfTotal[size_t(total)];
    while (todo) {
        const int k = std::countr_zero(todo);
        const Row& row = kDecisions[rows.rows[k]];
        if (row.when < kFirstOnTable || HoldsOnTable(row.when)) {
            Run(port, row);
            todo = visit.After(k) & onDice;
        } else {
            todo &= todo - 1;
        }
    }
}

// Whether the roll completes one of the multi-roll propositions; most
// rolls complete none.
bool MultiRollCompleted() {
    if (!g.bets.UseSpecialPropBets) return false;
    const auto& d = g.dice;
    const int32_t marks = d.AllSmallTallMask;
    if (!(marks & (kSmall | kTall))) return d.RollsWithoutSeven == 4;
    return (marks & kSmall) == kSmall || (marks & kTall) == kTall || d.RollsWithoutSeven == 4;
}

// The multi-roll propositions the roll completed.
void CompleteMultiRoll(BetDecisionPort& port) {
    auto& d = g.dice;
    const int32_t marks = d.AllSmallTallMask;
    if ((marks & (kSmall | kTall)) == (kSmall | kTall)) {
        d.AllSmallTallMask = 0;
        for (int bet : {84, 85, 86}) ResolveForEveryPosition(port, +1, bet);
    } else {
        // While a seat holds Make All a completed half stays marked.
        if ((d.AllSmallTallMask & kSmall) == kSmall) {
            if (!AnyoneHolds(86)) d.AllSmallTallMask &= ~kSmall;
            ResolveForEveryPosition(port, +1, 84);
        }
        if ((d.AllSmallTallMask & kTall) == kTall) {
            if (!AnyoneHolds(86)) d.AllSmallTallMask &= ~kTall;
            ResolveForEveryPosition(port, +1, 85);
        }
    }
    if (d.RollsWithoutSeven == 4) {
        d.RollsWithoutSeven = 0;
        ResolveForEveryPosition(port, +1, 87);
    }
}

// The multi-roll propositions the roll completed, in a pass of their own.
[[gnu::noinline]] void DecideMultiRoll() {
    const SettlementPass pass;  // the re-checks may find bets standing as on earlier rolls
    CompleteMultiRoll(Decisions());
}

// The decisions of a roll of DiceTotal 2..12 with the point standing at
// `where`; for dice of a known pair, the rows found to run are kept in
// `kept`, their pair's entry.
[[gnu::noinline]] void DecideRolled(size_t where, RowsOfPair* kept) {
    const auto& d = g.dice;
    const int total = d.DiceTotal;
    // The rows of the total whose part read from the dice and the point holds.
    const uint64_t onDice = kept ? kRowsOnDice[size_t(d.Die1 - 1)][size_t(d.Die2 - 1)][where]
                                 : RowsOnDice(total, d.Die1, d.Die2, where == 0, where == 1);
    RowsToVisit visit(total, where);
    const uint64_t todo = visit.All() & onDice;
    if (kept) {
        const BetRows& marked = g.bets.BetAmount.Marked();
        *kept = {{marked.words[0], marked.words[1]}, todo};
    }
    if (todo) {
        const SettlementPass pass;  // the re-checks may find bets standing as on earlier rolls
        BetDecisionPort& port = Decisions();
        DecideRows(port, visit, total, onDice, todo);
        if (MultiRollCompleted()) CompleteMultiRoll(port);
        return;
    }
    if (MultiRollCompleted()) DecideMultiRoll();
}

}  // namespace

BetDecisionPort& Decisions() { return *gDecisions; }

BetDecisionPort* SetDecisionPort(BetDecisionPort* port) { return gDecisions.Set(port); }

void UpdateMultiRollMarks() {
    auto& d = g.dice;
    if (!g.bets.UseSpecialPropBets) return;
    // With no row of All Small, All Tall, Make All or 4 Rolls No 7 marked,
    // nobody holds one: both halves and the count start again.
    if (!(g.bets.BetAmount.Marked().words[kMultiRollWord] & kMultiRollBits)) {
        d.AllSmallTallMask &= ~(kSmall | kTall);
        d.RollsWithoutSeven = 0;
        return;
    }
    const bool makeAll = AnyoneHolds(86);
    if (!makeAll && !AnyoneHolds(84)) d.AllSmallTallMask &= ~kSmall;
    else if (d.DiceTotal < 7) d.AllSmallTallMask |= 1 << d.DiceTotal;
    if (!makeAll && !AnyoneHolds(85)) d.AllSmallTallMask &= ~kTall;
    else if (d.DiceTotal > 7) d.AllSmallTallMask |= 1 << d.DiceTotal;
    if (d.DiceTotal == 7 || !AnyoneHolds(87)) d.RollsWithoutSeven = 0;
    else ++d.RollsWithoutSeven;
}

void DecideBets() {
    const auto& d = g.dice;
    const int die1 = d.Die1, die2 = d.Die2;
    if (unsigned(die1 - 1) < 6 && unsigned(die2 - 1) < 6 && die1 + die2 == d.DiceTotal) {
        const size_t where = PointStanding();
        RowsOfPair& kept = rowsOfPairs[size_t(6 * die1 + die2 - 7)][where];
        const BetRows& marked = g.bets.BetAmount.Marked();
        if (kept.rows == 0 && marked.words[0] == kept.marked[0] && marked.words[1] == kept.marked[1]) {
            // Most rolls end here, deciding nothing, so they open no pass (a
            // pass decides nothing of its own: only the bets decided in it
            // see it).
            if (MultiRollCompleted()) DecideMultiRoll();
            return;
        }
        DecideRolled(where, &kept);
        return;
    }
    if (d.DiceTotal >= 2 && d.DiceTotal <= 12) {
        DecideRolled(PointStanding(), nullptr);
        return;
    }
    if (MultiRollCompleted()) DecideMultiRoll();
}
