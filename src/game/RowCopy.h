// Copies of small per-seat tables that the roll keeps every roll.
#pragma once
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "core/Types.h"

// Copies seats 1..8 of bets 1..lastBet of a table laid out seat + 9 * bet.
// Seat 0 of the tables copied this way (streaks, working states) is never
// written, so it is equal in both and the rows go over in one block (by
// the library's block copy: kept out of line so that it is not unrolled).
template <class T>
[[gnu::noinline]] void CopySeatRows(const T* src, T* dst, int lastBet) {
    static_assert(std::is_trivially_copyable_v<T>);
    const size_t first = size_t(BS(1, 1)), last = size_t(BS(lastBet, 8));
    std::memcpy(dst + first, src + first, (last - first + 1) * sizeof(T));
}
