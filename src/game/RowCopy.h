// Copies of small per-seat tables that the roll keeps every roll.
#pragma once
#include <cstddef>
#include <cstring>
#include <type_traits>

// Copies seats 1..8 of rows 1..lastRow, rows `stride` elements apart (seat 0
// of each row is left as it is).
template <class T>
void CopySeatRows(const T* src, T* dst, int lastRow, size_t stride) {
    static_assert(std::is_trivially_copyable_v<T>);
    for (size_t row = 1; row <= size_t(lastRow); ++row)
        std::memcpy(dst + row * stride + 1, src + row * stride + 1, 8 * sizeof(T));
}
