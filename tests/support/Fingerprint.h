// FNV-1a over the bytes of trivially copyable values and over texts: a
// short stand-in for long recorded results.
#pragma once
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>

struct Fingerprint {
    uint64_t h = 1469598103934665603ULL;
    void Bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ULL;
    }
    template <class C> void Table(const C& c) { Bytes(std::data(c), std::size(c) * sizeof(*std::data(c))); }
    template <class T> void Value(const T& v) { Bytes(&v, sizeof v); }
    void Text(const std::string& s) { Bytes(s.data(), s.size() + 1); }
    std::string Hex() const {
        char b[17];
        std::snprintf(b, sizeof b, "%016llx", (unsigned long long)h);
        return b;
    }
};
