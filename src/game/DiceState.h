// Shared state of the dice and the roll: the dice shown, the point, the
// generators, the probability matrix and the sound sets.
#pragma once
#include <array>
#include <cstdint>
#include <string>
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

// Index of ProbabilityMatrix(kind 0..1, column 0..7, row 0..13).
inline constexpr int ProbCell(int kind, int column, int row) { return (kind * 8 + column) * 14 + row; }

// Bits 2^seat of every seat, the table's column 0 included.
inline constexpr uint32_t kAllSeatColumns = (uint32_t(1) << kSeats) - 1;

struct DiceState {
    int32_t Die1 = 3, Die2 = 4, DiceTotal = 7;  // the dice shown before the first roll
    int32_t Point = 0;                          // 0 on the come-out
    int32_t PointBeforeRoll = 0, PointBeforeLastRoll = 0;
    int32_t LastPoint = 0;                      // the point when it was last decided

    // Roll statistics, columns seat + 9 * span (see Types.h).
    std::vector<int64_t> RollEventCounts = std::vector<int64_t>(45 * 91);  // column + 45 * event
    std::vector<int64_t> ComeOutResults = std::vector<int64_t>(495 * 3);   // column + 45 * (total - 2) + 495 * (kind - 1)
    PerSpanSeat<int64_t> HandCount{}, RollCount{};
    PerSpanSeat<int64_t> MostRollsInHand{}, MostComeOutRollsInHand{}, MostPassesInHand{}, MostMissesInHand{};
    RollsSinceCounts RollsSinceEvent;                                       // event
    std::vector<int64_t> EventGapCounts = std::vector<int64_t>(91 * 201);   // event + 91 * gap
    int64_t ComeOutRollsThisHand = 0, PassesThisHand = 0, MissesThisHand = 0;
    // Rows that may hold figures in span 0 (this hand) and span 1 (the last
    // hand), any seat: the events of RollEventCounts and the come-out rows
    // of ComeOutResults (bit (total - 2) + 11 * (kind - 1)). The hand's end
    // moves only these; everything is marked until the first hand has ended.
    BetRows HandEventsThisHand = BetRows::All(), HandEventsLastHand = BetRows::All();
    uint64_t ComeOutRowsThisHand = ~uint64_t(0), ComeOutRowsLastHand = ~uint64_t(0);
    // The columns of RollEventCounts and of ComeOutResults that may hold
    // figures in span 0 and in span 1, bit 2^seat (the table's column is
    // seat 0): a roll counts only the table's and the hand starter's. Every
    // seat until the first hand has ended.
    uint32_t HandEventSeatsThisHand = kAllSeatColumns, HandEventSeatsLastHand = kAllSeatColumns;
    uint32_t ComeOutSeatsThisHand = kAllSeatColumns, ComeOutSeatsLastHand = kAllSeatColumns;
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
