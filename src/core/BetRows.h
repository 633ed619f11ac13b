// A set of bet rows (bets 0..kBets-1), for the tables that track which
// bets hold anything so that per-roll work walks only those. A walk that
// only ever looks at the low rows can use a narrower set (rows 0..kRows-1),
// whose steps touch only the words those rows need.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

#include "core/Types.h"

template <int kRows> struct BasicBetRows {
    static_assert(kRows >= 1);
    using BetRows = BasicBetRows;
    static constexpr size_t kWords = (size_t(kRows) + 63) / 64;
    uint64_t words[kWords] = {};
    // Every row 0..kRows-1.
    static constexpr BetRows All() {
        BetRows r;
        for (auto& w : r.words) w = ~uint64_t(0);
        if (kRows % 64) r.words[std::size(r.words) - 1] = (uint64_t(1) << (kRows % 64)) - 1;
        return r;
    }
    // The same rows in a set of rows 0..kOther-1: rows beyond it are dropped,
    // rows it has beyond this one are empty.
    template <int kOther> constexpr BasicBetRows<kOther> Resized() const {
        BasicBetRows<kOther> r;
        for (size_t k = 0; k < std::size(r.words) && k < kWords; ++k) r.words[k] = words[k];
        if constexpr (kOther < kRows) return r & BasicBetRows<kOther>::All();
        else return r;
    }
    // The rows 1..last.
    static constexpr BetRows Through(int last) {
        BetRows r;
        for (size_t k = 0; k < std::size(r.words); ++k) {
            const int from = int(k * 64), to = from + 63;
            if (last >= to) r.words[k] = ~uint64_t(0);
            else if (last >= from) r.words[k] = (uint64_t(2) << (last - from)) - 1;
        }
        r.words[0] &= ~uint64_t(1);
        return r;
    }
    constexpr BetRows operator&(const BetRows& o) const {
        BetRows r;
        for (size_t k = 0; k < std::size(words); ++k) r.words[k] = words[k] & o.words[k];
        return r;
    }
    constexpr void Set(int row) { words[size_t(row) / 64] |= uint64_t(1) << (size_t(row) % 64); }
    constexpr void Reset(int row) { words[size_t(row) / 64] &= ~(uint64_t(1) << (size_t(row) % 64)); }
    constexpr bool Has(int row) const { return (words[size_t(row) / 64] >> (size_t(row) % 64)) & 1; }
    constexpr void Clear() {
        for (auto& w : words) w = 0;
    }
    constexpr BetRows operator|(const BetRows& o) const {
        BetRows r;
        for (size_t k = 0; k < std::size(words); ++k) r.words[k] = words[k] | o.words[k];
        return r;
    }
    constexpr BetRows& operator|=(const BetRows& o) {
        for (size_t k = 0; k < std::size(words); ++k) words[k] |= o.words[k];
        return *this;
    }
    constexpr BetRows operator~() const {
        BetRows r;
        for (size_t k = 0; k < std::size(words); ++k) r.words[k] = ~words[k];
        return r & All();
    }
    // The lowest and the highest row in the set; -1 when it is empty.
    constexpr int First() const {
        for (size_t k = 0; k < std::size(words); ++k)
            if (words[k]) return int(k * 64) + std::countr_zero(words[k]);
        return -1;
    }
    constexpr int Last() const {
        for (size_t k = std::size(words); k-- > 0;)
            if (words[k]) return int(k * 64) + 63 - std::countl_zero(words[k]);
        return -1;
    }
    // Calls f(row) for each row 0..Last in the set, in order; the words
    // above Last are not looked at.
    template <int Last, class F> void ForEachThrough(F f) const {
        static_assert(Last >= 0 && Last < kRows);
        for (size_t k = 0; k <= size_t(Last) / 64; ++k) {
            uint64_t w = words[k];
            if (k == size_t(Last) / 64 && Last % 64 != 63) w &= (uint64_t(2) << (Last % 64)) - 1;
            for (; w; w &= w - 1) f(int(k * 64 + size_t(std::countr_zero(w))));
        }
    }
    // Calls f(row) for each row in the set, in order.
    template <class F> void ForEach(F f) const {
        EachWord([&](size_t k) {
            for (uint64_t w = words[k]; w; w &= w - 1) f(int(k * 64 + size_t(std::countr_zero(w))));
        });
    }
    // Calls f(first, last) for each run of consecutive rows in the set, in
    // order; a run may cross from one word to the next.
    template <class F> void ForEachRun(F f) const {
        int first = -1, last = -2;
        EachWord([&](size_t k) {
            uint64_t w = words[k];
            while (w) {
                const int from = std::countr_zero(w);
                const int length = std::countr_one(w >> from);
                const int start = int(k * 64) + from;
                if (start == last + 1) {
                    last = start + length - 1;
                } else {
                    if (first >= 0) f(first, last);
                    first = start;
                    last = start + length - 1;
                }
                w = from + length >= 64 ? 0 : w & (~uint64_t(0) << (from + length));
            }
        });
        if (first >= 0) f(first, last);
    }

private:
    // Calls g(k) for each word k in order, written out word by word so that
    // an empty word costs a test and no loop.
    template <class G> static constexpr void EachWord(G g) {
        [&]<size_t... K>(std::index_sequence<K...>) { (g(K), ...); }(std::make_index_sequence<kWords>());
    }
};

using BetRows = BasicBetRows<kBets>;
