#include "game/Mt19937.h"

namespace {

constexpr int kM = 397;
constexpr uint32_t kMatrixA = 0x9908b0dfu;
constexpr uint32_t kUpper = 0x80000000u;
constexpr uint32_t kLower = 0x7fffffffu;

inline uint32_t Twist(uint32_t a, uint32_t b, uint32_t m) {
    const uint32_t y = (a & kUpper) | (b & kLower);
    return m ^ (y >> 1) ^ ((0u - (y & 1u)) & kMatrixA);
}

}  // namespace

void Mt19937::Reload() {
    if (mti_ == kN + 1) InitGenrand(5489u);
    // Straight passes whose lengths are whole multiples of four words, so
    // that the compiler can twist four words at a time; each word reads
    // only words not yet twisted in this pass or twisted 227 words before.
    static_assert((kN - kM) % 4 == 3 && (kN - 1 - (kN - kM)) % 4 == 0);
    int k = 0;
    for (; k < kN - kM - 3; ++k) mt_[k] = Twist(mt_[k], mt_[k + 1], mt_[k + kM]);
    for (; k < kN - kM; ++k) mt_[k] = Twist(mt_[k], mt_[k + 1], mt_[k + kM]);
    for (; k < kN - 1; ++k) mt_[k] = Twist(mt_[k], mt_[k + 1], mt_[k + kM - kN]);
    mt_[kN - 1] = Twist(mt_[kN - 1], mt_[0], mt_[kM - 1]);
    // The outputs of the whole pass, tempered in one straight loop that the
    // compiler does four words at a time.
    for (int i = 0; i < kN; ++i) {
        uint32_t y = mt_[i];
        y ^= y >> 11;
        y ^= (y << 7) & 0x9d2c5680u;
        y ^= (y << 15) & 0xefc60000u;
        y ^= y >> 18;
        out_[i] = y;
    }
    mti_ = 0;
}

Mt19937 referenceMt;
Mt19937 cokusMt;

void init_genrand(uint32_t seed) { referenceMt.InitGenrand(seed); }
uint32_t genrand_int32() { return referenceMt.Next(); }
double genrand_real2() { return referenceMt.NextReal(); }
void srandMT(uint32_t seed) { cokusMt.SeedOld(seed); }
uint32_t randomMT32() { return cokusMt.Next(); }
double randomMT() { return cokusMt.NextReal(); }
