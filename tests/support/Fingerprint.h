// FNV-1a over the bytes of trivially copyable values and over texts: a
// short stand-in for long recorded results.
#pragma once
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>

#include "state/BetResultTable.h"

struct Fingerprint {
    uint64_t h = 1469598103934665603ULL;
    void Bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ULL;
    }
    template <class C> void Table(const C& c) { Bytes(std::data(c), std::size(c) * sizeof(*std::data(c))); }
    template <class T> void Value(const T& v) { Bytes(&v, sizeof v); }
    // A bet result table's cells seat by seat, then span, bet and statistic
    // (the order the tables were first kept in, which the recorded
    // fingerprints were taken in), whatever their order in memory. Those
    // tables kept a statistic 0 that never held a figure: it is taken as 0.
    void ResultTable(const BetResultTable& t) {
        for (int stat = 0; stat < 7; ++stat)
            for (int bet = 0; bet < BetResultTable::kBetRows; ++bet)
                for (int span = 0; span < 5; ++span)
                    for (int seat = 0; seat < 9; ++seat)
                        Value(stat == 0 ? Money() : t[BetResultTable::Index(seat, span, bet, stat)]);
    }
    void Text(const std::string& s) { Bytes(s.data(), s.size() + 1); }
    std::string Hex() const {
        char b[17];
        std::snprintf(b, sizeof b, "%016llx", (unsigned long long)h);
        return b;
    }
};
