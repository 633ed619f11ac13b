// Shared state of the dice and the roll: the dice shown, the point, the
// generators, the probability matrix and the sound sets.
#pragma once
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/BetRows.h"
#include "core/Types.h"

// The rolls since each roll event (0..90) last happened. Each event keeps
// the roll on which it did, so that a roll moves one clock instead of
// every event's count; the counts are worked out when read.
class RollsSinceCounts {
public:
    static constexpr size_t kEvents = 91;
    int64_t operator[](size_t event) const { return int64_t(clock_ - at_[event]); }
    int64_t at(size_t event) const { return int64_t(clock_ - at_.at(event)); }
    void Set(size_t event, int64_t rolls) { at_[event] = clock_ - uint64_t(rolls); }
    std::array<int64_t, kEvents> Values() const {
        std::array<int64_t, kEvents> v{};
        for (size_t e = 0; e < kEvents; ++e) v[e] = (*this)[e];
        return v;
    }
    void Assign(const std::array<int64_t, kEvents>& v) {
        for (size_t e = 0; e < kEvents; ++e) Set(e, v[e]);
    }
    void Clear() { *this = RollsSinceCounts(); }
    // The clock: the rolls counted since the counts were cleared.
    uint64_t Clock() const { return clock_; }
    // One more roll for every event; the clock after it.
    uint64_t Tick() { return ++clock_; }
    // The rolls since the event, which starts again from none; `now` is the
    // clock as Tick left it, passed in so that the events of one roll read
    // it once.
    int64_t Restart(size_t event, uint64_t now) {
        const int64_t rolls = int64_t(now - at_[event]);
        at_[event] = now;
        return rolls;
    }

private:
    // Unsigned, so that any count set keeps its value through the clock's wrap.
    uint64_t clock_ = 0;
    std::array<uint64_t, kEvents> at_{};
};

// A table of counts (column seat + 9 * span, 45 columns a row) to which the
// roll may owe adds: the roll counts part of its figures straight into
// Live() and leaves the rest owed (Owed), and every other access pays what
// is owed first, so that every reader sees each count as it stands. The
// first kFirstOwed entries are never owed: reading them pays nothing.
template <class Cells, class Owed, size_t kFirstOwed = 0> class OwedCounts {
public:
    using value_type = int64_t;
    using iterator = typename Cells::iterator;
    using const_iterator = typename Cells::const_iterator;

    OwedCounts() = default;
    explicit OwedCounts(Cells cells) : cells_(std::move(cells)) {}

    int64_t& operator[](size_t i) {
        if (i >= kFirstOwed) Pay();
        return cells_[i];
    }
    const int64_t& operator[](size_t i) const {
        if (i >= kFirstOwed) Pay();
        return cells_[i];
    }
    int64_t& at(size_t i) {
        if (i >= kFirstOwed) Pay();
        return cells_.at(i);
    }
    const int64_t& at(size_t i) const {
        if (i >= kFirstOwed) Pay();
        return cells_.at(i);
    }
    // The counts with everything owed paid, for code that walks a plain
    // table (valid until the next roll).
    Cells& Settled() { return Paid(); }
    int64_t* data() { return Paid().data(); }
    const int64_t* data() const { return Paid().data(); }
    size_t size() const { return cells_.size(); }
    iterator begin() { return Paid().begin(); }
    iterator end() { return Paid().end(); }
    const_iterator begin() const { return Paid().begin(); }
    const_iterator end() const { return Paid().end(); }
    operator const Cells&() const { return Paid(); }
    friend bool operator==(const OwedCounts& a, const Cells& b) { return a.Paid() == b; }
    friend bool operator==(const OwedCounts& a, const OwedCounts& b) { return a.Paid() == b.Paid(); }

    // The counts as they stand in memory, the owed adds left out: for the
    // roll's own adds (which commute with what is owed) and for the hand's
    // end, which moves the cells and what is owed to them alike (a cell may
    // then stand below zero, by what is owed to it).
    int64_t* Live() { return cells_.data(); }
    Owed& Owing() { return owed_; }

private:
    void Pay() const {
        if (owed_.Any()) owed_.PayInto(cells_.data());
    }
    Cells& Paid() const {
        Pay();
        return cells_;
    }
    mutable Cells cells_{};
    mutable Owed owed_{};
};

// The rolls owed to every seat's roll count, spans 0, 2 and 4.
struct OwedRolls {
    int64_t rolls = 0;
    bool Any() const { return rolls != 0; }
    void PayInto(int64_t* counts) {
        for (int seat = 0; seat < kSeats; ++seat) {
            counts[seat] += rolls;
            counts[seat + 2 * kSeats] += rolls;
            counts[seat + 4 * kSeats] += rolls;
        }
        rolls = 0;
    }
};

// Bits 2^seat of every seat, the table's column 0 included.
inline constexpr uint32_t kAllSeatColumns = (uint32_t(1) << kSeats) - 1;

// Counts of N kinds (pairs of dice, come-out rows) by the hand starter of
// the roll (0: none), with a mark of the starters that have any.
template <size_t N> struct StarterCounts {
    std::array<std::array<int64_t, N>, kSeats> counts{};
    uint32_t starters = 0;  // bit starter: some counts[starter][kind] != 0
    void Add(int starter, size_t kind) {
        ++counts[size_t(starter)][kind];
        starters |= 1u << starter;
    }
    void Clear() {
        for (uint32_t s = starters; s; s &= s - 1) counts[size_t(std::countr_zero(s))] = {};
        starters = 0;
    }
};
// Rolls of each pair of dice (6 * (die1 - 1) + die2 - 1).
using PairRolls = StarterCounts<36>;

// This hand's counts and the last hand's. A hand's end passes this hand's on
// to the last hand's by flipping which of the two is which.
template <class Counts> struct ThisAndLastHand {
    std::array<Counts, 2> hands;
    unsigned thisHand = 0;  // hands[thisHand]: this hand, the other: the last hand
    bool AnyInHands() const { return (hands[0].starters | hands[1].starters) != 0; }
    void HandEnds() {
        hands[thisHand ^ 1].Clear();
        thisHand ^= 1;
    }
};

// What the roll owes to the event counts (events 1..90), in the table's and
// the starter's columns: the rolls of each pair since the last payment to
// the session and all-sessions spans (2 and 4), and the rolls of each pair in
// this hand and in the last one to spans 0 and 1. A hand's end passes this
// hand's rolls on to the last hand's by flipping which of the two is which.
// Paid in RollStats.cpp, which knows each pair's events.
struct OwedPairs : ThisAndLastHand<PairRolls> {
    PairRolls sessions;
    // The rows (events) and columns (bit 2^seat) of the cells that may hold
    // figures in span 0 and in span 1, what is owed left out; every row and
    // column until the first hand has ended.
    BetRows rowsThisHand = BetRows::All(), rowsLastHand = BetRows::All();
    uint32_t seatsThisHand = kAllSeatColumns, seatsLastHand = kAllSeatColumns;

    bool Any() const { return sessions.starters != 0 || AnyInHands(); }
    void Owe(int starter, size_t pair) {
        sessions.Add(starter, pair);
        hands[thisHand].Add(starter, pair);
    }
    void PayInto(int64_t* counts);
};

// What the hand's results owe to spans 0 and 1 of the come-out results (rows
// (total - 2) + 11 * (kind - 1)), in the table's and the starter's columns:
// each row's results in this hand and in the last one. A hand's end passes
// this hand's on to the last hand's by flipping which is which. Paid in
// RollStats.cpp.
struct OwedComeOuts : ThisAndLastHand<StarterCounts<33>> {
    // The rows (bit row) and columns (bit 2^seat) of the cells that may hold
    // figures in span 0 and in span 1, what is owed left out; every row and
    // column until the first hand has ended.
    uint64_t rowsThisHand = ~uint64_t(0), rowsLastHand = ~uint64_t(0);
    uint32_t seatsThisHand = kAllSeatColumns, seatsLastHand = kAllSeatColumns;

    bool Any() const { return AnyInHands(); }
    void Owe(int starter, size_t row) { hands[thisHand].Add(starter, row); }
    // Pays what is owed of the starters (bit 2^starter) into the cells.
    void PayStarters(int64_t* counts, uint32_t starters);
    void PayInto(int64_t* counts) { PayStarters(counts, kAllSeatColumns); }
};

// Index of ProbabilityMatrix(kind 0..1, column 0..7, row 0..13).
inline constexpr int ProbCell(int kind, int column, int row) { return (kind * 8 + column) * 14 + row; }

struct DiceState {
    int32_t Die1 = 3, Die2 = 4, DiceTotal = 7;  // the dice shown before the first roll
    int32_t Point = 0;                          // 0 on the come-out
    int32_t PointBeforeRoll = 0, PointBeforeLastRoll = 0;
    int32_t LastPoint = 0;                      // the point when it was last decided

    // Roll statistics, columns seat + 9 * span (see Types.h).
    // column + 45 * event; event 0 (the rolls) is never owed.
    OwedCounts<std::vector<int64_t>, OwedPairs, 45> RollEventCounts{std::vector<int64_t>(45 * 91)};
    // column + 45 * (total - 2) + 495 * (kind - 1)
    OwedCounts<std::vector<int64_t>, OwedComeOuts> ComeOutResults{std::vector<int64_t>(495 * 3)};
    PerSpanSeat<int64_t> HandCount{};
    OwedCounts<PerSpanSeat<int64_t>, OwedRolls> RollCount;
    PerSpanSeat<int64_t> MostRollsInHand{}, MostComeOutRollsInHand{}, MostPassesInHand{}, MostMissesInHand{};
    RollsSinceCounts RollsSinceEvent;                                       // event
    std::vector<int64_t> EventGapCounts = std::vector<int64_t>(91 * 201);   // event + 91 * gap
    int64_t ComeOutRollsThisHand = 0, PassesThisHand = 0, MissesThisHand = 0;
    int32_t AllSmallTallMask = 0;               // bit n: total n rolled since the last seven
    int32_t RollsWithoutSeven = 0;
    int32_t FirePointsMade = 0;                 // bit m: point m (4, 5, 6, 8, 9, 10) made
    int32_t FirePointCount = 0;
    Flag RollInProgress = kOff;                 // set for the whole length of a roll

    int32_t RngChoice = 0;            // selected generator, RNG #1..#8
    int32_t MissingRngLibraries = 0;  // 1 mt19937ar missing, 2 cokus missing
    Flag UserSeedMode = kOff;         // SeedRNG asks the user for the seed
    int32_t LcgSeed = 0;              // seed last applied, and the running state of LcgRandom
    int32_t LastSeed = 0;             // seed last applied, shown and offered again

    double RollsOutOfN = 36;
    // ProbabilityMatrix(kind, column, row) at ProbCell(kind, column, row):
    // kind 1 holds parts of 100000, kind 0 the probability editor's marks.
    std::array<int32_t, 2 * 8 * 14> ProbabilityMatrix{};
    Flag UseSkewedProbability = kOff;  // generator rolls go through the matrix

    // Sound-set lists: element 0 holds the count as text, entries 1..count.
    std::vector<std::string> StickPersonVoices{"0"};
    std::vector<std::string> DiceSounds{"0"};
    std::vector<std::string> WinSounds{"0"};
    std::vector<std::string> CheckSounds{"0"};
    int32_t StickPersonVoice = 0, DiceSound = 0, WinSound = 0, CheckSound = 0;
    Flag DisableAllSound = kOff;
    Flag DisableAutoBetSounds = kOff;
    std::array<std::string, 21> StickmanCalls{};  // wave files of the chosen stick person's calls 0..20
    Flag PadRollPending = kOff;                   // the roll pad picked the next roll
    int32_t PadDie1 = 1, PadDie2 = 1;             // the dice picked on the pad
    std::string SoundFilePath;        // path of the sound file last played
};
