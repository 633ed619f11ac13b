// The Mersenne Twister MT19937 (period 2^19937 - 1), written from the
// published algorithm, and the two generator libraries the table has always
// offered on top of it. Both are built in, so both are always present;
// SetSimulatedMissingRngLibraries (Rng.h) can still make either one look
// missing, so that the fallback paths stay exercised.
#pragma once
#include <cstddef>
#include <cstdint>

class Mt19937 {
public:
    static constexpr int kN = 624;

    // The reference initialisation of 2002 (multiplier 1812433253).
    void InitGenrand(uint32_t seed) {
        mt_[0] = seed;
        for (int i = 1; i < kN; ++i) mt_[i] = 1812433253u * (mt_[i - 1] ^ (mt_[i - 1] >> 30)) + uint32_t(i);
        mti_ = kN;
    }
    // The older seeding: the seed made odd, then each word the previous
    // times 69069.
    void SeedOld(uint32_t seed) {
        uint32_t x = seed | 1u;
        mt_[0] = x;
        for (int i = 1; i < kN; ++i) mt_[i] = (x *= 69069u);
        mti_ = kN;
    }
    // The next 32-bit output.
    uint32_t Next() {
        if (mti_ >= kN) Reload();
        return out_[mti_++];
    }
    // The next two outputs, as two calls of Next would give them.
    void NextTwo(uint32_t& first, uint32_t& second) {
        if (mti_ <= kN - 2) {
            const size_t i = size_t(mti_);
            first = out_[i];
            second = out_[i + 1];
            mti_ += 2;
            return;
        }
        const uint64_t two = NextTwoAcrossReload();
        first = uint32_t(two);
        second = uint32_t(two >> 32);
    }
    // The output divided by 2^32: 0 <= u < 1, never 1.
    double NextReal() { return double(Next()) * (1.0 / 4294967296.0); }

private:
    // The two outputs (the first in the low half) when a reload comes
    // before or between them; out of line, so that the usual draw needs no
    // frame of its own.
    [[gnu::noinline]] uint64_t NextTwoAcrossReload() {
        const uint32_t first = Next();
        return first | uint64_t(Next()) << 32;
    }
    // Twists the state and tempers all of its words into out_ at once.
    void Reload();
    uint32_t mt_[kN] = {};
    uint32_t out_[kN] = {};  // the tempered outputs of the state's words
    int mti_ = kN + 1;  // not yet seeded
};

// "mt19937ar.dll": seeded by the reference initialisation.
void init_genrand(uint32_t seed);
uint32_t genrand_int32();
double genrand_real2();  // genrand_int32() / 2^32
// "cokus.dll": the same generator seeded the older way.
void srandMT(uint32_t seed);
uint32_t randomMT32();
double randomMT();       // randomMT32() / 2^32

// The two library generators themselves, for code that draws in a hot loop.
// An unseeded generator starts from seed 5489, as the reference code does.
extern Mt19937 referenceMt;
extern Mt19937 cokusMt;
