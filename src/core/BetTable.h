// A per-seat table of amounts by bet (element seat + 9 * bet) that knows
// which of its rows may hold anything. Only a few of its 201 rows hold an
// amount at a time, so the roll walks those instead of the whole table.
//
// Every way of writing an element goes through a non-const accessor, and
// each of those marks the row it reaches (data() and iteration mark every
// row). A mark can outlive its amount; Held() checks the marked rows and
// drops the marks of rows found empty. Reads through a const table mark
// nothing, so loops that only read should read through a const reference.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "core/BetRows.h"
#include "core/Money.h"
#include "core/Types.h"

class BetTable {
public:
    using value_type = Money;
    static constexpr size_t kCells = size_t(kBets) * kSeats;

    Money& operator[](size_t i) {
        marked_.Set(int(i / kSeats));
        return cells_[i];
    }
    const Money& operator[](size_t i) const { return cells_[i]; }
    Money& at(size_t i) {
        Money& cell = cells_.at(i);
        marked_.Set(int(i / kSeats));
        return cell;
    }
    const Money& at(size_t i) const { return cells_.at(i); }

    Money* data() {
        marked_ = BetRows::All();
        return cells_.data();
    }
    const Money* data() const { return cells_.data(); }
    static constexpr size_t size() { return kCells; }
    Money* begin() { return data(); }
    Money* end() { return data() + kCells; }
    const Money* begin() const { return cells_.data(); }
    const Money* end() const { return cells_.data() + kCells; }

    // The plain array, for code that keeps or compares whole tables.
    const PerSeatBet<Money>& Cells() const { return cells_; }
    operator const PerSeatBet<Money>&() const { return cells_; }
    BetTable& operator=(const PerSeatBet<Money>& cells) {
        cells_ = cells;
        marked_ = BetRows::All();
        return *this;
    }
    friend bool operator==(const BetTable& a, const BetTable& b) { return a.cells_ == b.cells_; }
    friend bool operator==(const BetTable& a, const PerSeatBet<Money>& b) { return a.cells_ == b; }

    // The rows that may hold an amount: every row that does, and perhaps
    // some that no longer do. It follows the writes to the table.
    const BetRows& Marked() const { return marked_; }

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

    // Copies seats 1..8 of the rows 1..lastBet from `src`, writing only the
    // rows either table may hold: `srcRows` must be src.Held(lastBet) or a
    // set containing it.
    void CopyRowsFrom(const BetTable& src, const BetRows& srcRows, int lastBet) {
        ((srcRows | marked_) & BetRows::Through(lastBet)).ForEach([&](int bet) {
            std::memcpy(&cells_[size_t(BS(bet, 1))], &src.cells_[size_t(BS(bet, 1))], 8 * sizeof(Money));
            if (srcRows.Has(bet)) marked_.Set(bet);
            else marked_.Reset(bet);  // seats 1..8 of the row are now as empty as the source's
        });
    }

private:
    bool RowNonZero(int bet) const {
        static_assert(sizeof(Money) == 8 && std::is_trivially_copyable_v<Money>);
        const auto* row = reinterpret_cast<const unsigned char*>(&cells_[size_t(BS(bet, 1))]);
        uint64_t any = 0;
#pragma GCC unroll 8
        for (size_t k = 0; k < 64; k += 8) {
            uint64_t v;
            std::memcpy(&v, row + k, 8);
            any |= v;
        }
        return any != 0;
    }

    PerSeatBet<Money> cells_{};
    mutable BetRows marked_ = BetRows::All();
};
