// Copies of the per-seat bet tables that the roll keeps every roll. Only a
// few rows (a bet's eight seats) of a table hold anything, so the copies
// write only the rows that can differ instead of rewriting whole tables.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "core/BetRows.h"
#include "core/Types.h"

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
// anything are `srcRows` (rows past lastBet are ignored), to `dst`, whose
// rows outside `dstHeld` are known to be empty; `dstHeld` then names the
// rows `dst` holds.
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
