#include "game/Rng.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <random>

#include "state/Globals.h"
#include "core/Messages.h"
#include "core/Numeric.h"
#include "core/Ports.h"
#include "core/TextHelpers.h"
#include "game/Mt19937.h"
#include "game/ProbabilityMatrix.h"

RanState ranState;

namespace {

// The largest single below 1: Ran1's table can round to exactly 1, which
// would make a die of 7.
constexpr float kBelowOne = 0.99999994f;

constexpr int32_t kLcgA = 1366, kLcgC = 150889, kLcgM = 714025;

// Ran1's three recurrences; the scale factors are these decimals, not 1/m.
constexpr uint32_t kA1 = 7141, kC1 = 54773, kM1 = 259200;
constexpr uint32_t kA2 = 8121, kC2 = 28411, kM2 = 134456;
constexpr uint32_t kA3 = 4561, kC3 = 51349, kM3 = 243000;
constexpr double kK1 = 3.8580247E-06, kK2 = 7.4373773E-06;
// Ran2's scale factor.
constexpr double kK = 1.4005112E-06;

inline uint32_t Step1(uint32_t x) { return (kA1 * x + kC1) % kM1; }
inline uint32_t Step2(uint32_t x) { return (kA2 * x + kC2) % kM2; }
inline uint32_t Step3(uint32_t x) { return (kA3 * x + kC3) % kM3; }
inline uint32_t StepY(uint32_t y) { return (uint32_t(kLcgA) * y + uint32_t(kLcgC)) % uint32_t(kLcgM); }

// Remainder of a possibly negative value, taken non-negative.
inline int64_t PositiveMod(int64_t v, int64_t m) {
    const int64_t r = v % m;
    return r < 0 ? r + m : r;
}

inline float Ran1Value(uint32_t x1, uint32_t x2) {
    const float v = float((double(x2) * kK2 + double(x1)) * kK1);
    return v < 1.0f ? v : kBelowOne;
}

inline int32_t DieOf(double u) { return int32_t(u * 6.0) + 1; }
// DieOf(word / 2^32) without the doubles: both products are exact in a
// double, so the whole part of word * 6 / 2^32 is the same die.
inline int32_t DieOfWord(uint32_t word) { return int32_t((uint64_t(word) * 6) >> 32) + 1; }
inline int32_t DrawOf(double u) { return int32_t(u * 100000.0) + 1; }

int simulatedMissing = -1;  // -1: not yet read from the environment

const char* const kRngNames[kRngChoices] = {
    "RNG #1", "RNG #2", "RNG #3", "RNG #4", "RNG #5",
    "RNG #6 (#1 and #5)", "RNG #7 (#2 and #4)", "RNG #8 (#1 single call)",
};

// Splitmix64: the platform generator behind Rnd, started from the system's
// entropy source (or the clock where there is none).
uint64_t StartingRndState() {
    try {
        std::random_device device;
        return (uint64_t(device()) << 32) ^ device();
    } catch (...) {
        return uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    }
}
uint64_t rndState = StartingRndState();

}  // namespace

int32_t LcgRandom(int32_t n) {
    int32_t& s = g.dice.LcgSeed;
    // A state too large for the 32-bit step is cut down by hundredths first
    // (it can be left by a seed applied under another choice).
    constexpr int32_t kLargest = (2147483647 - kLcgC) / kLcgA;
    while (s > kLargest || s < -kLargest) s = int32_t(CLng(double(s) / 100.0));
    s = int32_t(PositiveMod(int64_t(s) * kLcgA + kLcgC, kLcgM));
    return int32_t(std::floor(double(n) * (double(s) / double(kLcgM)))) + 1;
}

float Ran1(int32_t& idum) {
    RanState& r = ranState;
    if (idum < 0 || !r.ran1Started) {
        r.ran1Started = true;
        r.x1 = uint32_t(PositiveMod(int64_t(kC1) - int64_t(idum), kM1));
        r.x1 = Step1(r.x1);
        r.x2 = r.x1 % kM2;
        r.x1 = Step1(r.x1);
        r.x3 = r.x1 % kM3;
        for (int j = 1; j <= 97; ++j) {
            r.x1 = Step1(r.x1);
            r.x2 = Step2(r.x2);
            r.ran1Table[j] = Ran1Value(r.x1, r.x2);
        }
        idum = 1;
    }
    r.x1 = Step1(r.x1);
    r.x2 = Step2(r.x2);
    r.x3 = Step3(r.x3);
    const uint32_t slot = r.x3 * 97 / kM3 + 1;
    const float u = r.ran1Table[slot];
    r.ran1Table[slot] = Ran1Value(r.x1, r.x2);
    return u;
}

float Ran2(int32_t idum) {
    RanState& r = ranState;
    if (idum < 0 || !r.ran2Started) {
        r.ran2Started = true;
        r.y = uint32_t(PositiveMod(int64_t(kLcgC) - int64_t(idum), kLcgM));
        for (int j = 1; j <= 97; ++j) r.ran2Table[j] = r.y = StepY(r.y);
        r.h = r.y = StepY(r.y);
    }
    const uint32_t slot = r.h * 97 / uint32_t(kLcgM) + 1;
    r.h = r.ran2Table[slot];
    float u = float(double(r.h) * kK);
    if (u >= 1.0f) u = kBelowOne;
    r.y = StepY(r.y);
    r.ran2Table[slot] = r.y;
    return u;
}

namespace {

// One value 0 <= u < 1 from the generator a single-generator choice uses.
inline double Uniform(int choice) {
    int32_t one = 1;
    switch (choice) {
        case 0: return referenceMt.NextReal();
        case 1: return cokusMt.NextReal();
        case 3: return Ran2(1);
        default: return Ran1(one);
    }
}

// The single generator behind a choice for this roll (RNG #6 and #7 split
// by the parity of the session's roll count; RNG #8 draws like RNG #1).
inline int BaseChoice(int choice, int64_t rollsThisSession) {
    const bool odd = (rollsThisSession & 1) != 0;
    switch (choice) {
        case 5: return odd ? 0 : 4;
        case 6: return odd ? 1 : 3;
        case 7: return 0;
        default: return choice;
    }
}

// Both dice from two outputs of one twister.
inline void DiceFromTwister(Mt19937& mt, DiceState& d) {
    uint32_t first, second;
    mt.NextTwo(first, second);
    d.Die1 = DieOfWord(first);
    d.Die2 = DieOfWord(second);
}

// Every choice but RNG #1 and #2 by themselves.
[[gnu::noinline]] bool DrawDiceOtherWays(int64_t rollsThisSession) {
    DiceState& d = g.dice;
    const int choice = d.RngChoice;
    const int base = BaseChoice(choice, rollsThisSession);
    if (d.UseSkewedProbability) {
        int32_t draw = base == 2 ? LcgRandom(100000) : DrawOf(Uniform(base));
        return DiceFromMatrix(draw);
    }
    if (choice == 7) {
        SplitIntoDice(referenceMt.NextReal(), d.Die1, d.Die2);
    } else if (base == 0 || base == 1) {
        DiceFromTwister(base == 0 ? referenceMt : cokusMt, d);
    } else if (base == 2) {
        d.Die1 = LcgRandom(6);
        d.Die2 = LcgRandom(6);
    } else {
        d.Die1 = DieOf(Uniform(base));
        d.Die2 = DieOf(Uniform(base));
    }
    return true;
}

}  // namespace

bool DrawDiceFromGenerator(int64_t rollsThisSession) {
    DiceState& d = g.dice;
    const int choice = d.RngChoice;
    // RNG #1 and #2 by themselves, the usual choices, without the look at
    // the session's parity.
    if ((choice == 0 || choice == 1) && !d.UseSkewedProbability) {
        DiceFromTwister(choice == 0 ? referenceMt : cokusMt, d);
        return true;
    }
    return DrawDiceOtherWays(rollsThisSession);
}

void ApplyRngFallback() {
    DiceState& d = g.dice;
    const int c = d.RngChoice;
    if ((d.MissingRngLibraries & kMissingMt19937ar) && (c == 0 || c == 5 || c == 7)) d.RngChoice = 3;
    if ((d.MissingRngLibraries & kMissingCokus) && (c == 1 || c == 6)) d.RngChoice = 3;
}

int DetectMissingRngLibraries() {
    if (simulatedMissing < 0) {
        const char* env = std::getenv("ROLLWISE_MISSING_RNG");
        simulatedMissing = env ? std::atoi(env) & 3 : 0;
    }
    return simulatedMissing;
}

void SetSimulatedMissingRngLibraries(int bits) { simulatedMissing = bits & 3; }

const char* RngName(int choice) {
    return choice >= 0 && choice < kRngChoices ? kRngNames[choice] : "";
}

namespace {

// A value in 1..limit: the clock's reading when it lies there, otherwise
// wrapped into the range, so a machine that has been up for weeks still
// seeds from its clock.
int64_t FitClockSeed(int64_t v, int64_t limit) {
    return v >= 1 && v <= limit ? v : 1 + PositiveMod(v, limit);
}

int64_t ClockSeed(int choice, int64_t limit) {
    int64_t v = Clock().NowMs();
    if (choice == 2) {
        // RNG #3 takes hundredths of a second, rounded half to even.
        v = Clock().NowMs();
        v = CLng(double(v) / 100.0);
    }
    v = FitClockSeed(v, limit);
    if (v == g.dice.LastSeed) v = v < limit ? v + 1 : 1;
    return v;
}

// The seed prompt; repeats until the answer lies in 1..limit. A port that
// never answers in range (a headless run) gets a refusal after many asks
// instead of an endless loop.
bool PromptSeed(int64_t limit, Money& v) {
    const std::string range = FormatNumberWithCommas(Money(limit));
    std::string text = "Please enter a whole number between 1 and " + range +
                       " to seed the random number generator:\r";
    int64_t style = 97;
    for (int ask = 0; ask < 1000; ++ask) {
        g.core.MsgInputPreset[0] = std::to_string(g.dice.LastSeed);
        ShowMessage(text, "RNG Seed", style, 130);
        v = g.core.MsgInputValue;
        if (v >= Money(1) && v <= Money(limit)) return true;
        text = "Your seed value is out of limits.\r\rPlease enter a value between 1 and " + range +
               " to seed the random number generator:\r";
        style = 609;
    }
    return false;
}

}  // namespace

void SeedRNG(int32_t& flag) {
    DiceState& d = g.dice;
    // A choice whose library is missing would fall back to RNG #4 at the
    // next roll; seed that one, so the seed reported is the seed in use.
    ApplyRngFallback();
    const int choice = d.RngChoice;
    const int64_t limit = choice == 2 ? 999999 : 2147483647;

    Money v;
    if (flag == -1) {
        v = g.core.MsgInputValue >= Money(1) ? g.core.MsgInputValue : Money(ClockSeed(choice, limit));
    } else if (d.UserSeedMode) {
        if (!PromptSeed(limit, v)) { flag = 0; return; }
    } else {
        v = Money(ClockSeed(choice, limit));
    }
    if (v < Money(1) || v > Money(limit)) { flag = 0; return; }

    const int32_t seed = int32_t(v.RoundToWhole());
    d.LcgSeed = seed;
    d.LastSeed = seed;
    if (g.players.RecordEvents)
        EventsLog().Append("    RNG #" + std::to_string(choice + 1) + " seeded: " + std::to_string(seed));

    int32_t idum = -seed;
    switch (choice) {
        case 0: case 7: init_genrand(uint32_t(seed)); break;
        case 1: srandMT(uint32_t(seed)); break;
        case 2: LcgRandom(6); break;
        case 3: Ran2(-seed); break;
        case 4: Ran1(idum); break;
        case 5: init_genrand(uint32_t(seed)); Ran1(idum); break;
        case 6: srandMT(uint32_t(seed)); Ran2(-seed); break;
        default: break;
    }
}

double Rnd() {
    uint64_t z = (rndState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return double(z >> 11) * (1.0 / 9007199254740992.0);
}

void Randomize(uint64_t seed) { rndState = seed; }
