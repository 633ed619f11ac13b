// A per-seat table by bet (element seat + 9 * bet) that knows which of its
// rows were written. Only a few of its 201 rows change or hold anything at
// a time, so the roll walks those instead of the whole table.
//
// Every way of writing an element goes through a non-const accessor, and
// each of those marks the row it reaches (data() and iteration mark every
// row). Reads through a const table mark nothing, so loops that only read
// should read through a const reference.
//
// For the amount tables a mark means "may hold an amount": it can outlive
// the amount, and Held() checks the marked rows and drops the marks of rows
// found empty. For the working states it means "written since the set was
// last taken" (TakeMarked).
//
// A table read by more than one such walk keeps one set of marks for each
// (kMarkSets): every write marks the row in all of them, set 0 is the one
// the members without a set number use, and each walk takes its own.
#pragma once
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>  // std::as_const, for reading a table without marking it

#include "core/BetRows.h"
#include "core/Money.h"
#include "core/Types.h"

template <class T, int kMarkSets = 1> class SeatBetTable {
    static_assert(kMarkSets >= 1);

public:
    using value_type = T;
    static constexpr size_t kCells = size_t(kBets) * kSeats;

    T& operator[](size_t i) {
        MarkRow(RowOf(i));
        return cells_[i];
    }
    const T& operator[](size_t i) const { return cells_[i]; }
    T& at(size_t i) {
        T& cell = cells_.at(i);
        MarkRow(RowOf(i));
        return cell;
    }
    // The element of the seat on the bet, for writing, as operator[] gives
    // it for BS(bet, seat) (bet 0..kBets-1, seat 0..8): the row marked is
    // the bet itself, not worked out again from the element.
    T& Element(int bet, int seat) {
        Mark(bet);
        return cells_[size_t(BS(bet, seat))];
    }
    const T& at(size_t i) const { return cells_.at(i); }

    T* data() {
        MarkAll();
        return cells_.data();
    }
    const T* data() const { return cells_.data(); }
    static constexpr size_t size() { return kCells; }
    T* begin() { return data(); }
    T* end() { return data() + kCells; }
    const T* begin() const { return cells_.data(); }
    const T* end() const { return cells_.data() + kCells; }

    // The plain array, for code that keeps or compares whole tables.
    const PerSeatBet<T>& Cells() const { return cells_; }
    operator const PerSeatBet<T>&() const { return cells_; }
    SeatBetTable& operator=(const PerSeatBet<T>& cells) {
        cells_ = cells;
        MarkAll();
        return *this;
    }
    friend bool operator==(const SeatBetTable& a, const SeatBetTable& b) { return a.cells_ == b.cells_; }
    friend bool operator==(const SeatBetTable& a, const PerSeatBet<T>& b) { return a.cells_ == b; }

    // The rows that may hold an amount: every row that does, and perhaps
    // some that no longer do. It follows the writes to the table.
    const BetRows& Marked() const { return marked_; }
    // The rows written since set `set` of the marks was last taken.
    const BetRows& Marked(int set) const { return set == 0 ? marked_ : more_[size_t(set - 1)]; }

    // The rows first..last for writing through a pointer: they are marked,
    // and the pointer is to seat 0 of row `first`.
    T* RowsForWriting(int first, int last) {
        for (int bet = first; bet <= last; ++bet) Mark(bet);
        return &cells_[size_t(BS(first, 0))];
    }

    // The rows in `rows` for writing through a pointer: they are marked, and
    // the pointer is to the table's first element.
    T* RowsForWriting(const BetRows& rows) {
        marked_ |= rows;
        for (BetRows& marks : more_) marks |= rows;
        return cells_.data();
    }

    // The rows written since set `set` of the marks was last taken, which
    // it then forgets.
    BetRows TakeMarked(int set) {
        BetRows& marks = set == 0 ? marked_ : more_[size_t(set - 1)];
        const BetRows rows = marks;
        marks.Clear();
        return rows;
    }

    // Whether any seat 1..8 has an amount on the bet.
    bool RowHolds(int bet) const { return marked_.Has(bet) && RowNonZero(bet); }

    // The rows 1..lastBet with an amount on any seat 1..8.
    BetRows Held(int lastBet = kBets - 1) const {
        BetRows rows;
        marked_.ForEach([&](int bet) {
            if (RowNonZero(bet)) {
                if (bet >= 1 && bet <= lastBet) rows.Set(bet);
            } else {
                marked_.Reset(bet);
            }
        });
        return rows;
    }

    // The copies below write the cells without marking them, so the marks
    // of sets 1 and up do not count them as written.

    // Copies seats 1..8 of the rows 1..LastBet from `src`, writing only the
    // rows either table may hold: `srcRows` must be src.Held(LastBet) or a
    // set containing it.
    template <int LastBet> void CopyRowsFrom(const SeatBetTable& src, const BetRows& srcRows) {
        CopyRows<LastBet>(src, srcRows, EveryRow, TakeNothing);
    }

    // src.Held() and the copy of CopyRowsFrom<kBets - 1>(src, held) into
    // this table and CopyRowsFrom<OtherLast>(src, held) into `other`, in one
    // walk that looks at each source row once for all three; returns the
    // rows held. As Held(), it drops the source's marks of rows found empty.
    // A row walked that one of the tables neither holds nor takes is empty
    // in both it and `src`, so copying it changes nothing.
    template <int OtherLast> BetRows CopyHeldRowsFrom(const SeatBetTable& src, SeatBetTable& other) {
        return CopyHeldRows<OtherLast, BetRows::kWords>(src, other, EveryRow, TakeNothing);
    }

    // CopyRowsFrom<LastBet>(src, src.Marked()) where, since the last such
    // copy, `src` has marked in set `srcSet` and this table in set `set`
    // every row either wrote: only those rows can differ, so only they are
    // copied. Takes both sets.
    template <int LastBet> void CopyWrittenRowsFrom(SeatBetTable& src, int srcSet, int set) {
        BetRows& srcWritten = src.Marks(srcSet);
        BetRows& written = Marks(set);
        CopyRows<LastBet>(
            src, src.marked_, [&](size_t k) { return srcWritten.words[k] | written.words[k]; },
            [&](size_t k) { srcWritten.words[k] = written.words[k] = 0; });
    }

    // CopyHeldRowsFrom<OtherLast>(src, other) where, since the last such
    // copy, `src` has marked in set `srcSet` and this table and `other` in
    // set `set` every row they wrote: only those rows can differ or have
    // emptied, so only they are looked at. Every mark ends as the full way
    // leaves it: a row marked in set 0 and not written since was found
    // holding last time and still holds. Takes the three sets.
    template <int OtherLast> void CopyWrittenHeldRowsFrom(SeatBetTable& src, SeatBetTable& other, int srcSet,
                                                          int set) {
        constexpr BetRows kOther = BetRows::Through(OtherLast);
        BetRows& srcWritten = src.Marks(srcSet);
        BetRows& written = Marks(set);
        BetRows& otherWritten = other.Marks(set);
        auto changed = [&](size_t k) {
            return srcWritten.words[k] | written.words[k] | (otherWritten.words[k] & kOther.words[k]);
        };
        auto take = [&](size_t k) { srcWritten.words[k] = written.words[k] = otherWritten.words[k] = 0; };
        // The words above those holding the rows `other` takes, when none of
        // the three wrote a row in them (the usual case: of the bets, they
        // hold only check stacks), have nothing to walk and nothing to take.
        constexpr size_t kOtherWords = size_t(OtherLast) / 64 + 1;
        uint64_t above = 0;
        for (size_t k = kOtherWords; k < BetRows::kWords; ++k)
            above |= srcWritten.words[k] | written.words[k] | otherWritten.words[k];
        if (above) {
            CopyHeldRows<OtherLast, BetRows::kWords>(src, other, changed, take);
            return;
        }
        // Nor, on most rolls that decide nothing, in the words below: no
        // row can differ or have emptied (each mark comes with a write), so
        // the sets are only taken.
        uint64_t below = 0;
        for (size_t k = 0; k < kOtherWords; ++k) below |= changed(k);
        if (below) CopyHeldRows<OtherLast, kOtherWords>(src, other, changed, take);
        else
            for (size_t k = 0; k < kOtherWords; ++k) take(k);
    }

private:
    // Word by word, the rows that may differ from the source's (`changed(k)`:
    // word k of them) and the taking of those marks once a word is done.
    static constexpr uint64_t EveryRow(size_t) { return ~uint64_t(0); }
    static constexpr void TakeNothing(size_t) {}
    BetRows& Marks(int set) { return set == 0 ? marked_ : more_[size_t(set - 1)]; }

    // The copy of CopyRowsFrom writing only the rows of `changed` (all the
    // others already hold what `src` holds), word by word: seats 1..8 of the
    // rows either table may hold are now as full or empty as the source's.
    template <int LastBet, class Changed, class Take>
    void CopyRows(const SeatBetTable& src, const BetRows& srcRows, Changed changed, Take take) {
        constexpr BetRows kCopied = BetRows::Through(LastBet);
#pragma GCC unroll 4
        for (size_t k = 0; k < BetRows::kWords; ++k) {
            const uint64_t may = (srcRows.words[k] | marked_.words[k]) & kCopied.words[k];
            // No row of the word either table may hold: its marks stay as they are.
            if (may) {
                const uint64_t rows = may & changed(k);
                marked_.words[k] = (marked_.words[k] & ~kCopied.words[k]) | (srcRows.words[k] & kCopied.words[k]);
                for (uint64_t w = rows; w; w &= w - 1) {
                    const size_t first = (k * 64 + size_t(std::countr_zero(w))) * kSeats + 1;
                    std::memcpy(&cells_[first], &src.cells_[first], 8 * sizeof(T));
                }
            }
            take(k);
        }
    }

    // The copy of CopyHeldRowsFrom looking only at the rows of `changed`
    // (all the others already hold in this table and `other` what `src`
    // holds): the rows walked, their copies and the marks they leave,
    // word by word in one pass, through word kWalked - 1 (the words above
    // it must have no row in `changed` and nothing to take). Row 0 is in
    // word 0 and keeps its marks.
    template <int OtherLast, size_t kWalked, class Changed, class Take>
    BetRows CopyHeldRows(const SeatBetTable& src, SeatBetTable& other, Changed changed, Take take) {
        static_assert(kWalked >= 1 && kWalked <= BetRows::kWords);
        static_assert(OtherLast >= 1 && OtherLast < kBets);
        constexpr BetRows kOther = BetRows::Through(OtherLast);
        // Row 0 is not copied, but Held() looks at it too.
        if (src.marked_.Has(0) && !src.RowNonZero(0)) src.marked_.Reset(0);
        BetRows held;
#pragma GCC unroll 4
        for (size_t k = 0; k < kWalked; ++k) {
            const uint64_t keep = k == 0 ? 1 : 0;
            uint64_t w = (src.marked_.words[k] | marked_.words[k] | (other.marked_.words[k] & kOther.words[k])) &
                         changed(k) & ~keep;
            // No row of the word walked: every mark in it stays as it is.
            if (w) {
                const uint64_t walked = w;
                uint64_t nonZero = 0;
                for (; w; w &= w - 1) {
                    const size_t bet = k * 64 + size_t(std::countr_zero(w));
                    const size_t first = bet * kSeats + 1;
                    // One read of the source row, in 16-byte lanes, serves
                    // both copies and the look at whether it holds anything.
                    const auto* from = reinterpret_cast<const unsigned char*>(&src.cells_[first]);
                    auto* to = reinterpret_cast<unsigned char*>(&cells_[first]);
                    auto* toOther = reinterpret_cast<unsigned char*>(&other.cells_[first]);
                    const bool copyToOther = bet <= size_t(OtherLast);
                    Lane any{};
#pragma GCC unroll 8
                    for (size_t l = 0; l < kRowLanes; ++l) {
                        Lane lane;
                        std::memcpy(&lane, from + l * sizeof(Lane), sizeof lane);
                        std::memcpy(to + l * sizeof(Lane), &lane, sizeof lane);
                        if (copyToOther) std::memcpy(toOther + l * sizeof(Lane), &lane, sizeof lane);
                        any |= lane;
                    }
                    if (any[0] | any[1]) nonZero |= w & -w;
                }
                held.words[k] = nonZero;
                src.marked_.words[k] = (src.marked_.words[k] & ~walked) | nonZero;
                marked_.words[k] = (marked_.words[k] & ~walked) | nonZero;
                other.marked_.words[k] =
                    (other.marked_.words[k] & ~(walked & kOther.words[k])) | (nonZero & kOther.words[k]);
            }
            take(k);
        }
        return held;
    }

    // Seats 1..8 of a row as 16-byte lanes (every value is all bits clear
    // at zero).
    using Lane = uint64_t __attribute__((vector_size(16)));
    static constexpr size_t kRowLanes = 8 * sizeof(T) / sizeof(Lane);
    static_assert(8 * sizeof(T) % sizeof(Lane) == 0);

    void Mark(int row) { MarkRow(size_t(row)); }
    void MarkRow(size_t row) {
        const size_t word = row / 64;
        const uint64_t bit = uint64_t(1) << (row % 64);
        marked_.words[word] |= bit;
        for (BetRows& marks : more_) marks.words[word] |= bit;
    }
    // The row of element i: every element lies below kCells, so the
    // division takes 32 bits.
    static size_t RowOf(size_t i) {
        static_assert(kCells <= UINT32_MAX);
        return uint32_t(i) / uint32_t(kSeats);
    }
    void MarkAll() {
        marked_ = BetRows::All();
        more_.fill(BetRows::All());
    }

    // Whether any of seats 1..8 of the row holds other than zero (every
    // value is all bits clear at zero).
    bool RowNonZero(int bet) const {
        static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % 4 == 0);
        const auto* row = reinterpret_cast<const unsigned char*>(&cells_[size_t(BS(bet, 1))]);
        uint64_t any = 0;
#pragma GCC unroll 8
        for (size_t k = 0; k < 8 * sizeof(T); k += 8) {
            uint64_t v;
            std::memcpy(&v, row + k, 8);
            any |= v;
        }
        return any != 0;
    }

    PerSeatBet<T> cells_{};
    mutable BetRows marked_ = BetRows::All();
    std::array<BetRows, size_t(kMarkSets - 1)> more_ = MoreMarks();
    static constexpr std::array<BetRows, size_t(kMarkSets - 1)> MoreMarks() {
        std::array<BetRows, size_t(kMarkSets - 1)> sets{};
        for (BetRows& marks : sets) marks = BetRows::All();
        return sets;
    }
};

// The amount tables. Marks: set 0 the rows that may hold an amount; set
// kWrittenSinceBeforeRoll the rows written since the copies before the roll
// (BetAmount into PrevBetAmount and EstablishedBets), set
// kWrittenSinceAfterRoll those written since the copy after the roll
// (BetAmount into BetAmountAfterRoll). A table takes the sets of the copies
// it is part of and leaves the other unused.
inline constexpr int kWrittenSinceBeforeRoll = 1, kWrittenSinceAfterRoll = 2;
using BetTable = SeatBetTable<Money, 3>;
