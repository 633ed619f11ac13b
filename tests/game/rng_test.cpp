#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <random>
#include <sstream>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/Mt19937.h"
#include "game/ProbabilityMatrix.h"
#include "game/Rng.h"
#include "support/FakePorts.h"

namespace {

ScriptedAnswer Answer(Money value) {
    ScriptedAnswer a;
    a.value = value;
    return a;
}

class RngTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetDefaultSettings();
        g.dice.MissingRngLibraries = 0;
        g.dice.LastSeed = 0;
    }
    // Seeds `choice` with `seed` the way a script does (flag -1).
    int32_t SeedWith(int choice, Money seed) {
        g.dice.RngChoice = choice;
        g.core.MsgInputValue = seed;
        int32_t flag = -1;
        SeedRNG(flag);
        return flag;
    }
    std::pair<int, int> Roll(int64_t rollsThisSession) {
        EXPECT_TRUE(DrawDiceFromGenerator(rollsThisSession));
        return {g.dice.Die1, g.dice.Die2};
    }
    FakePorts fp;
};

TEST_F(RngTest, LcgRandomSteps) {
    const struct { int32_t state; int32_t n; int32_t result; int32_t after; } cases[] = {
        {0, 6, 2, 150889},
        {150889, 6, 6, 626063},
        // Too large for the 32-bit step: cut by hundredths until it fits.
        {2000000000, 6, 5, 593339},
        {0, 100000, 21133, 150889},
    };
    for (const auto& c : cases) {
        g.dice.LcgSeed = c.state;
        EXPECT_EQ(LcgRandom(c.n), c.result) << c.state;
        EXPECT_EQ(g.dice.LcgSeed, c.after) << c.state;
    }
}

TEST_F(RngTest, ReferenceMersenneTwister) {
    init_genrand(5489);
    EXPECT_EQ(genrand_int32(), 3499211612u);
    init_genrand(5489);
    EXPECT_DOUBLE_EQ(genrand_real2(), 3499211612.0 / 4294967296.0);

    // The whole sequence agrees with the standard library's engine.
    init_genrand(20240601u);
    std::mt19937 ref(20240601u);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(genrand_int32(), ref()) << i;

    // Two outputs at once, from an unseeded twister and across refills
    // with an odd number taken before, are the stream's next two.
    for (int offset : {0, 1}) {
        Mt19937 mt;
        std::mt19937 stream(5489u);
        for (int i = 0; i < offset; ++i) ASSERT_EQ(mt.Next(), stream());
        for (int i = 0; i < 1500; ++i) {
            uint32_t first = 0, second = 0;
            mt.NextTwo(first, second);
            ASSERT_EQ(first, stream()) << offset << " " << i;
            ASSERT_EQ(second, stream()) << offset << " " << i;
        }
    }
}

TEST_F(RngTest, OlderSeedingMersenneTwister) {
    // State words: the seed made odd, then times 69069 word by word; the
    // standard engine loaded with those words must produce the same stream.
    for (uint32_t seed : {4356u, 4357u, 2147483647u}) {
        std::ostringstream words;
        uint32_t x = seed | 1u;
        for (int i = 0; i < 624; ++i, x *= 69069u) words << x << ' ';
        std::mt19937 ref;
        std::istringstream(words.str()) >> ref;
        srandMT(seed);
        for (int i = 0; i < 1500; ++i) ASSERT_EQ(randomMT32(), ref()) << seed << " " << i;
        srandMT(seed);
        ref.seed(0);
        std::istringstream(words.str()) >> ref;
        EXPECT_DOUBLE_EQ(randomMT(), ref() / 4294967296.0);
    }
}

TEST_F(RngTest, SingleCallSplit) {
    const struct { double u; int d1, d2; } cases[] = {
        {0.0, 1, 1}, {0.5, 1, 4}, {0.99, 6, 6}, {1.0 / 36, 2, 1}, {0.9999999999, 6, 6},
    };
    for (const auto& c : cases) {
        int32_t d1 = 0, d2 = 0;
        SplitIntoDice(c.u, d1, d2);
        EXPECT_EQ(d1, c.d1) << c.u;
        EXPECT_EQ(d2, c.d2) << c.u;
    }
}

TEST_F(RngTest, Ran1NeverReturnsOne) {
    // x1 stepping to m1 - 1 with x2 stepping to its maximum rounds the
    // table value to exactly 1 in single precision.
    uint32_t x1 = 0, x2 = 0;
    while ((7141u * x1 + 54773u) % 259200u != 259199u) ++x1;
    while ((8121u * x2 + 28411u) % 134456u != 134455u) ++x2;
    ranState.ran1Started = true;
    ranState.x1 = x1;
    ranState.x2 = x2;
    ranState.x3 = 0;  // steps to 51349: slot 21
    int32_t one = 1;
    Ran1(one);
    EXPECT_LT(ranState.ran1Table[21], 1.0f);
    EXPECT_GT(ranState.ran1Table[21], 0.9999f);
}

TEST_F(RngTest, RestartsRepeatTheirSequence) {
    for (int choice = 0; choice < kRngChoices; ++choice) {
        std::array<std::pair<int, int>, 6> first{};
        ASSERT_EQ(SeedWith(choice, 777), -1);
        for (int i = 0; i < 6; ++i) first[size_t(i)] = Roll(i);
        ASSERT_EQ(SeedWith(choice, 777), -1);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(Roll(i), first[size_t(i)]) << choice << " " << i;
    }
}

TEST_F(RngTest, AlternatingChoicesFollowTheSessionRollCount) {
    // RNG #6 draws from RNG #5 on an even session count and RNG #1 on an
    // odd one; RNG #7 from RNG #4 and RNG #2.
    const struct { int choice, even, odd; } cases[] = {{5, 4, 0}, {6, 3, 1}};
    for (const auto& c : cases) {
        SeedWith(c.choice, 4242);
        const auto a = Roll(0);
        const auto b = Roll(7);
        SeedWith(c.even, 4242);
        EXPECT_EQ(Roll(0), a) << c.choice;
        SeedWith(c.odd, 4242);
        EXPECT_EQ(Roll(0), b) << c.choice;
    }
}

TEST_F(RngTest, GeneratorCallsPerRoll) {
    // The reference stream from 5489: 3499211612, 581869302, 3890346734.
    const struct { int choice; Flag matrix; uint32_t next; } cases[] = {
        {0, kOff, 3890346734u}, {0, kOn, 581869302u}, {7, kOff, 581869302u}, {7, kOn, 581869302u},
    };
    for (const auto& c : cases) {
        g.dice.UseSkewedProbability = c.matrix;
        SeedWith(c.choice, 5489);
        Roll(0);
        EXPECT_EQ(genrand_int32(), c.next) << c.choice << " " << c.matrix;
    }
}

TEST_F(RngTest, TwisterDiceAreTheWholeSixthsOfTheirDraws) {
    // RNG #1 and #2 (and the choices that alternate onto them) make each die
    // from one generator value u as the whole part of u * 6, plus one.
    const struct { int choice; int64_t rollsThisSession; Mt19937* twister; } cases[] = {
        {0, 0, &referenceMt}, {1, 0, &cokusMt}, {5, 1, &referenceMt}, {6, 1, &cokusMt},
    };
    for (const auto& c : cases) {
        SeedWith(c.choice, 90210);
        Mt19937 same = *c.twister;
        for (int roll = 0; roll < 20000; ++roll) {
            const int die1 = int(same.NextReal() * 6.0) + 1;
            const int die2 = int(same.NextReal() * 6.0) + 1;
            ASSERT_EQ(Roll(c.rollsThisSession), std::make_pair(die1, die2)) << c.choice << " roll " << roll;
        }
    }
}

TEST_F(RngTest, SeedFromCaller) {
    fp.clock.now = 5000;
    const struct { int choice; Money value; int32_t flag; int32_t seed; } cases[] = {
        {3, Money::FromDouble(2.5), -1, 2},
        {3, Money::FromDouble(3.5), -1, 4},
        {3, Money::FromDouble(0.5), -1, 5000},   // below 1: the clock
        {2, Money::FromDouble(0.5), -1, 50},     // RNG #3 takes hundredths of a second
        {2, 999999, -1, 999999},
        {2, 3000000, 0, 0},                      // refused under RNG #3
        {0, 2147483647, -1, 2147483647},
        {4, 2147483647, -1, 2147483647},
    };
    for (const auto& c : cases) {
        g.dice.LastSeed = 0;
        g.dice.LcgSeed = 0;
        EXPECT_EQ(SeedWith(c.choice, c.value), c.flag) << c.choice << " " << c.seed;
        EXPECT_EQ(g.dice.LastSeed, c.seed) << c.choice << " " << c.seed;
        if (c.flag == -1 && c.choice != 2) {
            EXPECT_EQ(g.dice.LcgSeed, c.seed);
        }
    }
}

TEST_F(RngTest, RefusedSeedChangesNothing) {
    g.players.RecordEvents = kOn;
    SeedWith(3, 12345);
    const float next = [] { RanState saved = ranState; float u = Ran2(1); ranState = saved; return u; }();
    EXPECT_EQ(SeedWith(2, 3000000), 0);
    EXPECT_EQ(g.dice.LastSeed, 12345);
    EXPECT_EQ(fp.eventsLog.lines.size(), 1u);
    EXPECT_FLOAT_EQ(Ran2(1), next);
}

TEST_F(RngTest, SeedingIsLogged) {
    g.players.RecordEvents = kOn;
    SeedWith(3, 12345);
    ASSERT_EQ(fp.eventsLog.lines.size(), 1u);
    EXPECT_EQ(fp.eventsLog.lines[0], "    RNG #4 seeded: 12345");
    g.players.RecordEvents = kOff;
    SeedWith(3, 54321);
    EXPECT_EQ(fp.eventsLog.lines.size(), 1u);
}

TEST_F(RngTest, ClockSeedsStayInRange) {
    // Up for 200 days: the raw readings lie far beyond either limit.
    const int64_t longUp = 200LL * 24 * 3600 * 1000;
    for (int choice : {0, 2, 3}) {
        fp.clock.now = longUp + choice;
        int32_t flag = 1;
        g.dice.RngChoice = choice;
        SeedRNG(flag);
        EXPECT_EQ(flag, 1) << choice;
        EXPECT_GE(g.dice.LastSeed, 1) << choice;
        EXPECT_LE(g.dice.LastSeed, choice == 2 ? 999999 : 2147483647) << choice;
    }
    // Under a day the reading itself is the seed.
    fp.clock.now = 3600000;
    int32_t flag = 0;
    g.dice.RngChoice = 3;
    SeedRNG(flag);
    EXPECT_EQ(g.dice.LastSeed, 3600000);
}

TEST_F(RngTest, ClockSeedsInOneMillisecondDiffer) {
    fp.clock.now = 777777;
    g.dice.RngChoice = 4;
    int32_t flag = 0;
    SeedRNG(flag);
    SeedRNG(flag);
    EXPECT_EQ(g.dice.LastSeed, 777778);
}

TEST_F(RngTest, UserSeedPrompt) {
    g.dice.UserSeedMode = kOn;
    g.dice.RngChoice = 2;
    g.dice.LastSeed = 31;
    fp.messages.answers = {Answer(1000000), Answer(0), Answer(999999)};
    int32_t flag = 0;
    SeedRNG(flag);
    EXPECT_EQ(g.dice.LastSeed, 999999);
    ASSERT_EQ(fp.messages.shown.size(), 3u);
    const ShownMessage& ask = fp.messages.shown[0];
    EXPECT_EQ(ask.text, "Please enter a whole number between 1 and 999,999 to seed the random number generator:\r");
    EXPECT_EQ(ask.title, "RNG Seed");
    EXPECT_EQ(ask.style, 97);
    EXPECT_EQ(ask.help, 130);
    EXPECT_EQ(g.core.MsgInputPreset[0], "31") << "each box opens with the seed last applied";
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(fp.messages.shown[size_t(i)].text,
                  "Your seed value is out of limits.\r\rPlease enter a value between 1 and 999,999 to seed the "
                  "random number generator:\r");
        EXPECT_EQ(fp.messages.shown[size_t(i)].style, 609);
    }

    g.dice.RngChoice = 3;
    fp.messages.shown.clear();
    fp.messages.answers = {Answer(2147483647)};
    SeedRNG(flag);
    EXPECT_EQ(g.dice.LastSeed, 2147483647);
    EXPECT_EQ(fp.messages.shown[0].text,
              "Please enter a whole number between 1 and 2,147,483,647 to seed the random number generator:\r");
}

TEST_F(RngTest, MissingLibraryFallback) {
    const struct { int missing, choice, after; } cases[] = {
        {1, 0, 3}, {1, 5, 3}, {1, 7, 3}, {1, 1, 1}, {1, 6, 6}, {1, 4, 4},
        {2, 1, 3}, {2, 6, 3}, {2, 0, 0}, {2, 7, 7}, {3, 5, 3}, {3, 2, 2}, {0, 0, 0},
    };
    for (const auto& c : cases) {
        g.dice.MissingRngLibraries = c.missing;
        g.dice.RngChoice = c.choice;
        ApplyRngFallback();
        EXPECT_EQ(g.dice.RngChoice, c.after) << c.missing << " " << c.choice;
    }
}

TEST_F(RngTest, SeedingAMissingLibrarySeedsItsFallback) {
    g.players.RecordEvents = kOn;
    g.dice.MissingRngLibraries = kMissingCokus;
    EXPECT_EQ(SeedWith(6, 99), -1);
    EXPECT_EQ(g.dice.RngChoice, 3);
    EXPECT_EQ(fp.eventsLog.lines.back(), "    RNG #4 seeded: 99");
}

TEST_F(RngTest, SimulatedMissingLibraries) {
    for (int bits : {1, 2, 3, 0}) {
        SetSimulatedMissingRngLibraries(bits);
        EXPECT_EQ(DetectMissingRngLibraries(), bits);
    }
}

TEST_F(RngTest, ChoiceNames) {
    EXPECT_STREQ(RngName(0), "RNG #1");
    EXPECT_STREQ(RngName(5), "RNG #6 (#1 and #5)");
    EXPECT_STREQ(RngName(6), "RNG #7 (#2 and #4)");
    EXPECT_STREQ(RngName(7), "RNG #8 (#1 single call)");
    EXPECT_STREQ(RngName(8), "");
}

// Over a million rolls from a fixed seed each generator's 36 combinations
// are tested for evenness: chi-square with 35 degrees of freedom against
// the 0.001 critical value. RNG #5 does not pass: consecutive Ran1 values
// are correlated through its dominant recurrence (period 259,200), so some
// pairs come up measurably more often. That is the generator as defined;
// the row records it, so a change in either direction shows.
TEST_F(RngTest, ChiSquareOverAMillionRolls) {
    constexpr int kRolls = 1000000;
    constexpr double kCritical = 66.619;  // chi-square, 35 df, p = 0.001
    const struct { int choice; bool even; } cases[] = {
        {0, true}, {1, true}, {2, true}, {3, true}, {4, false}, {5, true}, {6, true}, {7, true},
    };
    for (const auto& c : cases) {
        SeedWith(c.choice, 20261218);
        std::array<int64_t, 36> counts{};
        for (int i = 0; i < kRolls; ++i) {
            DrawDiceFromGenerator(i);
            ++counts[size_t((g.dice.Die1 - 1) * 6 + g.dice.Die2 - 1)];
        }
        const double expected = kRolls / 36.0;
        double chi2 = 0;
        for (int64_t n : counts) chi2 += (double(n) - expected) * (double(n) - expected) / expected;
        std::printf("[ chi-square ] %-24s %8.2f\n", RngName(c.choice), chi2);
        EXPECT_EQ(chi2 < kCritical, c.even) << RngName(c.choice) << " chi-square " << chi2;
    }
}

}  // namespace
