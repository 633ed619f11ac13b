// Copies of the per-seat bet tables that the roll keeps every roll. Only a
// few rows (a bet's eight seats) of a table hold anything, so the copies
// write only the rows that can differ instead of rewriting whole tables.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "core/Types.h"

// A set of bet rows 0..kBets-1.
struct BetRows {
    uint64_t words[(kBets + 63) / 64] = {};
    static BetRows All() {
        BetRows r;
        for (auto& w : r.words) w = ~uint64_t(0);
        return r;
    }
    void Set(int row) { words[size_t(row) / 64] |= uint64_t(1) << (size_t(row) % 64); }
    bool Has(int row) const { return (words[size_t(row) / 64] >> (size_t(row) % 64)) & 1; }
    BetRows operator|(const BetRows& o) const {
        BetRows r;
        for (size_t k = 0; k < std::size(words); ++k) r.words[k] = words[k] | o.words[k];
        return r;
    }
    // Calls f(row) for each row in the set, in order.
    template <class F> void ForEach(F f) const {
        for (size_t k = 0; k < std::size(words); ++k)
            for (uint64_t w = words[k]; w; w &= w - 1) f(int(k * 64 + size_t(std::countr_zero(w))));
    }
};

// The rows 1..lastBet of a bet table with an amount on any of seats 1..8.
template <class T> BetRows RowsHolding(const PerSeatBet<T>& table, int lastBet) {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) == 8);
    BetRows rows;
    const auto* bytes = reinterpret_cast<const unsigned char*>(table.data());
    for (int bet = 1; bet <= lastBet; ++bet) {
        const unsigned char* row = bytes + size_t(BS(bet, 1)) * 8;
        uint64_t any = 0;
#pragma GCC unroll 8
        for (size_t k = 0; k < 64; k += 8) {
            uint64_t v;
            std::memcpy(&v, row + k, 8);
            any |= v;
        }
        if (any) rows.Set(bet);
    }
    return rows;
}

// Copies seats 1..8 of bets 1..lastBet from `src`, whose rows holding
// anything are `srcRows` (from RowsHolding with the same lastBet), to `dst`, whose rows outside `dstHeld` are known
// to be empty; `dstHeld` then names the rows `dst` holds.
template <class T>
void CopyHeldRows(const PerSeatBet<T>& src, PerSeatBet<T>& dst, const BetRows& srcRows, BetRows& dstHeld, int lastBet) {
    (srcRows | dstHeld).ForEach([&](int bet) {
        if (bet >= 1 && bet <= lastBet) std::memcpy(&dst[size_t(BS(bet, 1))], &src[size_t(BS(bet, 1))], 8 * sizeof(T));
    });
    dstHeld = srcRows;
}

// Copies seats 1..8 of rows 1..lastRow, rows `stride` elements apart, writing
// only the rows that differ (for small tables whose rows are mostly equal).
template <class T>
void CopyChangedRows(const T* src, T* dst, int lastRow, size_t stride) {
    static_assert(std::is_trivially_copyable_v<T>);
    constexpr size_t bytes = 8 * sizeof(T);
    for (size_t row = 1; row <= size_t(lastRow); ++row) {
        const auto* sb = reinterpret_cast<const unsigned char*>(src + row * stride + 1);
        auto* db = reinterpret_cast<unsigned char*>(dst + row * stride + 1);
        uint64_t diff = 0;
#pragma GCC unroll 8
        for (size_t k = 0; k < bytes; k += 8) {
            uint64_t x, y;
            std::memcpy(&x, sb + k, 8);
            std::memcpy(&y, db + k, 8);
            diff |= x ^ y;
        }
        if (diff) std::memcpy(db, sb, bytes);
    }
}
