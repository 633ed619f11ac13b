#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/BetLimits.h"
#include "game/Payoffs.h"

namespace {

class BetLimitsTest : public ::testing::Test {
protected:
    void SetUp() override { SetDefaultSettings(); }
    static void Flat(int bet, Money amount) { g.bets.BetAmount[size_t(BS(bet, 2))] = amount; }
};

TEST_F(BetLimitsTest, DefaultMaximums) {
    const struct { int bet; int max; } cases[] = {
        {1, 2000}, {3, 1200}, {5, 1500}, {53, 333}, {56, 100}, {58, 750}, {62, 428}, {63, 444},
        {64, 576}, {89, 1000}, {91, 5}, {33, 1000}, {49, 1000}, {43, 1000}, {39, 1000}, {90, 1000},
        {87, 3000}, {84, 88},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MaxBetAllowed(2, c.bet), c.max) << c.bet;
        EXPECT_EQ(g.bets.BetMaximum, c.max) << c.bet;
    }
}

TEST_F(BetLimitsTest, DivisorsOfZeroOrLessKeepTheTableMaximum) {
    using Edit = void (*)(std::array<PayoffEntry, 101>&);
    const struct { int bet; Edit edit; } cases[] = {
        {62, [](auto& p) { p[59].Amount = 1; p[61].Amount = 1; }},                      // L = 0
        {63, [](auto& p) { for (int b : {56, 57, 59, 60}) p[size_t(b)].Amount = 3; }},  // L = 0
        {63, [](auto& p) { for (int b : {56, 57, 59, 60}) p[size_t(b)].Amount = 2; }},  // L < 0
        {64, [](auto& p) { for (int b : {56, 57, 58, 59, 60}) p[size_t(b)].Amount = 4; }},
        {53, [](auto& p) { p[53].Amount = 0; }},
        {52, [](auto& p) { p[52].Base = 0; }},
        {1, [](auto& p) { p[1].Amount = -1; }},
        {13, [](auto& p) { p[13].Amount = 0; }},
        {27, [](auto& p) { p[27].Base = 0; }},
    };
    for (const auto& c : cases) {
        SetDefaultSettings();
        g.bets.MaxPlacardBet = 800;
        if (c.bet >= 13 && c.bet <= 30) Flat(c.bet - 6, 10);
        g.bets.Payoffs.Edit(c.edit);
        EXPECT_EQ(MaxBetAllowed(2, c.bet), 800) << c.bet;
    }
}

TEST_F(BetLimitsTest, LineOddsOverTheFlatBet) {
    g.dice.Point = 4;
    SetLineOddsPayoffs();
    Flat(43, 10);
    EXPECT_EQ(MaxBetAllowed(2, 44), 20);
    Flat(46, 10);
    EXPECT_EQ(MaxBetAllowed(2, 47), 40);

    // A new point brings its own multiple and payoff, and the old one back.
    g.dice.Point = 6;
    SetLineOddsPayoffs();
    EXPECT_EQ(MaxBetAllowed(2, 44), 25);
    g.dice.Point = 4;
    SetLineOddsPayoffs();
    EXPECT_EQ(MaxBetAllowed(2, 44), 20);
}

struct OddsCase {
    const char* name;
    int method;
    int bet;
    int flat;
    const char* multiple;  // the odds multiple for this number
    int maxOdds;
    int expected;
};
void PrintTo(const OddsCase& c, std::ostream* os) { *os << c.name; }


class OddsMethodTest : public BetLimitsTest, public ::testing::WithParamInterface<OddsCase> {};

TEST_P(OddsMethodTest, Maximum) {
    const OddsCase& c = GetParam();
    auto& b = g.bets;
    b.OddsCalcMethod = c.method;
    const Money m = Money::FromDouble(std::stod(c.multiple));
    b.OddsAllowed410 = b.OddsAllowed59 = b.OddsAllowed68 = m;
    b.MaxOddsBet = c.maxOdds;
    Flat(c.bet - 6, c.flat);
    EXPECT_EQ(MaxBetAllowed(2, c.bet), c.expected);
    EXPECT_EQ(b.OddsMultiple, m);
}

INSTANTIATE_TEST_SUITE_P(Methods, OddsMethodTest, ::testing::Values(
    OddsCase{"ColorPushFiveChecks", 0, 27, 10, "2", 3000, 25},
    OddsCase{"ColorPushTwentyFiveChecks", 0, 27, 100, "2", 3000, 250},
    OddsCase{"ColorPushOnFourIsRaw", 0, 25, 10, "2", 3000, 20},
    OddsCase{"AutoNotWholeIsNoPush", 0, 27, 10, "2.5", 3000, 25},
    OddsCase{"NoPush", 1, 27, 15, "2.5", 3000, 37},
    OddsCase{"MinorPushUp", 2, 27, 11, "2", 3000, 25},
    OddsCase{"MinorPushZeroUsesRaw", 2, 27, 1, "2", 3000, 2},
    OddsCase{"AutoSingleOdds", 0, 26, 15, "1", 3000, 20},
    OddsCase{"SingleOddsNoneAbove", 4, 27, 10, "1", 3000, 10},
    OddsCase{"FlatSingleOddsX", 5, 26, 15, "3", 3000, 60},
    OddsCase{"AutoThreeIsFlatSingleOddsX", 0, 26, 15, "3", 3000, 60},
    OddsCase{"UnknownMethod", 9, 27, 10, "2", 3000, 0},
    OddsCase{"CapOnTheWin", 0, 27, 100, "2", 150, 150},
    OddsCase{"DontOddsLayOnTheWin", 0, 13, 10, "2", 3000, 40},
    OddsCase{"DontOddsCapOnTheWin", 0, 13, 10, "2", 15, 30}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BetLimitsTest, LineOddsWithoutPointKeepThePreviousMultiple) {
    g.bets.OddsAllowed59 = 3;
    Flat(20, 10);
    MaxBetAllowed(2, 26);
    EXPECT_EQ(g.bets.OddsMultiple, 3);
    Flat(43, 10);
    MaxBetAllowed(2, 44);
    EXPECT_EQ(g.bets.OddsMultiple, 3);
}

// Without a point the line odds take the last call's multiple and their
// payoff as it was left: several such sets of inputs in turns (a player on
// several numbers), each answer as the one worked out afresh, the lay of the
// don't side included.
TEST_F(BetLimitsTest, LineOddsWithoutPointInTurnsAnswerAsWorkedOut) {
    auto& b = g.bets;
    g.dice.Point = 0;
    const struct { Money multiple, amount, base; } inputs[] = {
        {Money::FromRaw(25000), 3, 2}, {Money::FromRaw(25000), 2, 1}, {2, 3, 2}, {3, 6, 5}, {Money::FromRaw(25000), 6, 5},
    };
    std::mt19937 rng(5);
    for (int ask = 0; ask < 300; ++ask) {
        const auto& in = inputs[std::uniform_int_distribution<size_t>(0, ask < 100 ? 1 : std::size(inputs) - 1)(rng)];
        const int bet = ask % 3 == 2 ? 47 : 44;
        const Money flat = ask % 50 < 40 ? Money(10) : Money(25);
        Flat(bet - 1, flat);
        b.Payoffs[size_t(bet)].Amount = in.amount;
        b.Payoffs[size_t(bet)].Base = in.base;
        // The lay is worked on the win of the bet laid against.
        const Money q = bet == 44 ? in.amount : in.base, r = bet == 44 ? in.base : in.amount;
        b.OddsMultiple = in.multiple;
        MaxOddsAllowed(0, flat, q, r);  // worked out, kept nowhere
        const Money expected = bet == 44 ? b.BetMaximum : ChecksIn(b.BetMaximum, q, r);
        EXPECT_EQ(MaxBetAllowed(2, bet), expected) << ask;
        EXPECT_EQ(b.BetMaximum, expected) << ask;
        EXPECT_EQ(b.OddsMultiple, in.multiple) << ask;
    }
}

// Each odds bet is worked over its own flat bet at its own number's multiple
// (the line odds at the point's), the don't side turned into the lay; asked
// twice, so that the kept answer is checked as well as the worked-out one.
TEST_F(BetLimitsTest, EveryOddsBetTakesItsOwnFlatBetAndMultiple) {
    auto& b = g.bets;
    b.OddsCalcMethod = 1;  // no push: the multiple times the flat bet
    b.MaxOddsBet = 100000;
    b.OddsAllowed410 = 1;
    b.OddsAllowed59 = 2;
    b.OddsAllowed68 = 3;
    g.dice.Point = 9;
    SetLineOddsPayoffs();
    for (int flat : {7, 8, 9, 10, 11, 12, 19, 20, 21, 22, 23, 24, 43, 46}) Flat(flat, 10 + flat);
    const struct { int bet, maximum, multiple; } cases[] = {
        {25, 29, 1}, {26, 60, 2}, {27, 93, 3},  {28, 96, 3},  {29, 66, 2},  {30, 34, 1},  {44, 106, 2},
        {13, 34, 1}, {14, 54, 2}, {15, 68, 3},  {16, 72, 3},  {17, 63, 2},  {18, 44, 1},  {47, 168, 2},
    };
    for (int ask = 1; ask <= 2; ++ask)
        for (const auto& c : cases) {
            b.OddsMultiple = 7;
            EXPECT_EQ(MaxBetAllowed(2, c.bet), c.maximum) << c.bet << " " << ask;
            EXPECT_EQ(b.BetMaximum, c.maximum) << c.bet << " " << ask;
            EXPECT_EQ(b.OddsMultiple, c.multiple) << c.bet << " " << ask;
        }
}

// A maximum worked out once must not outlive a change of anything it
// depends on: each edit follows a first look at the same bet. A don't-side
// bet's lay is kept with its odds maximum and follows it, and its payoff.
TEST_F(BetLimitsTest, OddsMaximumFollowsEveryChangeOfItsInputs) {
    using Edit = void (*)();
    const struct { const char* what; int bet; Edit edit; int expected; } cases[] = {
        {"flat bet", 27, [] { Flat(21, 100); }, 250},
        {"multiple", 27, [] { g.bets.OddsAllowed68 = 3; }, 30},
        {"method", 27, [] { g.bets.OddsCalcMethod = 1; }, 20},
        {"odds cap", 27, [] { g.bets.MaxOddsBet = 15; }, 15},
        {"check denomination", 27, [] { g.bets.Denominations[2] = 2; }, 20},
        {"payoff", 27, [] { g.bets.Payoffs[27].Amount = 3; g.bets.Payoffs[27].Base = 2; }, 20},
        {"lay: flat bet", 13, [] { Flat(7, 25); }, 100},
        {"lay: multiple", 13, [] { g.bets.OddsAllowed410 = 1; }, 20},
        {"lay: method", 13, [] { g.bets.OddsCalcMethod = 9; }, 0},
        {"lay: odds cap", 13, [] { g.bets.MaxOddsBet = 15; }, 30},
        {"lay: smallest check", 13, [] { g.bets.Denominations[1] = 3; g.bets.MaxOddsBet = 16; }, 30},
        {"lay: payoff", 13, [] { g.bets.Payoffs[13].Amount = 1; g.bets.Payoffs[13].Base = 1; }, 20},
    };
    for (const auto& c : cases) {
        SetDefaultSettings();
        g.bets.OddsAllowed68 = 2;
        g.bets.OddsAllowed410 = 2;
        Flat(21, 10);
        Flat(7, 10);
        ASSERT_EQ(MaxBetAllowed(2, c.bet), c.bet == 27 ? 25 : 40) << c.what;
        c.edit();
        for (int ask = 1; ask <= 2; ++ask) {  // worked out, then found kept
            EXPECT_EQ(MaxBetAllowed(2, c.bet), c.expected) << c.what << " " << ask;
            EXPECT_EQ(g.bets.BetMaximum, c.expected) << c.what << " " << ask;
        }
    }
}

TEST_F(BetLimitsTest, PropositionLimitFollowsEveryChangeOfItsInputs) {
    using Edit = void (*)();
    const struct { const char* what; Edit edit; int expected; } cases[] = {
        {"payoff limit", [] { g.bets.MaxPropBetPayoff = 900; }, 100},
        {"payoff", [] { g.bets.Payoffs[53].Amount = 7; }, 428},
        {"no payoff: the table maximum", [] { g.bets.Payoffs[53].Amount = 0; g.bets.MaxPlacardBet = 800; }, 800},
        {"smallest check", [] { g.bets.Denominations[1] = 5; }, 330},
    };
    for (const auto& c : cases) {
        SetDefaultSettings();
        ASSERT_EQ(MaxBetAllowed(2, 53), 333) << c.what;
        c.edit();
        EXPECT_EQ(MaxBetAllowed(2, 53), c.expected) << c.what;
    }
}

// The odds settings a user may choose, drawn with a seed: the method, the
// three multiples, five checks, the cap and the payoffs of the Don't Come
// Odds (13..18) and the Come Odds (25..30), each one field.
struct OddsSettings {
    static constexpr int kFields = 1 + 3 + 5 + 1 + 12;
    int method = 0;
    Money multiples[3], checks[5], cap;
    int pays[12][2] = {};  // amount, base
    void Draw(std::mt19937& rng) {
        for (int field = 0; field < kFields; ++field) Draw(rng, field);
    }
    void Draw(std::mt19937& rng, int field) {
        const auto pick = [&](const auto& from) {
            return from[std::uniform_int_distribution<size_t>(0, std::size(from) - 1)(rng)];
        };
        const Money kMultiples[] = {1, 2, 3, 5, 10, Money::FromRaw(25000), Money::FromRaw(15000), Money::FromRaw(5000)};
        const Money kChecks[] = {Money::FromRaw(2500), 1, 2, 5, 10, 25, 100, 500, 0};
        const Money kCaps[] = {3000, 15, 40, 7, 100000};
        const std::array<int, 2> kPays[] = {{2, 1}, {3, 2}, {6, 5}, {1, 2}, {2, 3}, {5, 6}, {7, 5}, {0, 1}, {1, 0}};
        if (field == 0) method = std::uniform_int_distribution<int>(0, 6)(rng);
        else if (field < 4) multiples[field - 1] = pick(kMultiples);
        else if (field < 9) checks[field - 4] = pick(kChecks);
        else if (field == 9) cap = pick(kCaps);
        else std::tie(pays[field - 10][0], pays[field - 10][1]) = std::pair(pick(kPays)[0], pick(kPays)[1]);
    }
    // Drawn anew in every field, each different from `from`'s.
    void DrawApart(std::mt19937& rng, const OddsSettings& from) {
        for (int field = 0; field < kFields; ++field)
            for (int tries = 0; tries < 50 && Same(from, field); ++tries) Draw(rng, field);
    }
    bool Same(const OddsSettings& o, int field) const {
        if (field == 0) return method == o.method;
        if (field < 4) return multiples[field - 1] == o.multiples[field - 1];
        if (field < 9) return checks[field - 4] == o.checks[field - 4];
        if (field == 9) return cap == o.cap;
        return pays[field - 10][0] == o.pays[field - 10][0] && pays[field - 10][1] == o.pays[field - 10][1];
    }
    void Apply() const {
        for (int field = 0; field < kFields; ++field) Apply(field);
    }
    void Apply(int field) const {
        auto& b = g.bets;
        if (field == 0) b.OddsCalcMethod = method;
        else if (field == 1) b.OddsAllowed410 = multiples[0];
        else if (field == 2) b.OddsAllowed59 = multiples[1];
        else if (field == 3) b.OddsAllowed68 = multiples[2];
        else if (field < 9) b.Denominations[size_t(field - 3)] = checks[field - 4];
        else if (field == 9) b.MaxOddsBet = cap;
        else {
            const int i = field - 10, bet = i < 6 ? 13 + i : 19 + i;
            b.Payoffs[size_t(bet)] = PayoffEntry{std::as_const(b.Payoffs)[size_t(bet)].Unit, pays[i][0], -1, pays[i][1]};
        }
    }
};

// Every odds bet's maximum and multiple, the line odds' after the point's
// own odds have set the multiple.
std::vector<Money> OddsMaximums() {
    std::vector<Money> out;
    for (int bet : {13, 14, 15, 16, 17, 18, 25, 26, 27, 28, 29, 30, 44, 47}) {
        out.push_back(MaxBetAllowed(2, bet));
        out.push_back(g.bets.OddsMultiple);
    }
    return out;
}

// The odds maximums after one setting is changed are those of a table
// worked out under settings apart in every field and then set up with the
// changed settings, over generated settings and flat bets: what the limits
// derive from the settings follows each single change.
TEST_F(BetLimitsTest, OddsMaximumsAfterAChangeAreThoseOfTheChangedSettings) {
    std::mt19937 rng(4646);
    for (int round = 0; round < 200; ++round) {
        OddsSettings first;
        first.Draw(rng);
        OddsSettings changed = first;
        const int field = std::uniform_int_distribution<int>(0, OddsSettings::kFields - 1)(rng);
        changed.Draw(rng, field);
        const int point = std::array{0, 4, 5, 6, 8, 9, 10}[std::uniform_int_distribution<size_t>(0, 6)(rng)];
        const int flat = std::array{1, 5, 10, 15, 25, 100, 300}[std::uniform_int_distribution<size_t>(0, 6)(rng)];
        const auto setUp = [&](const OddsSettings& settings) {
            SetDefaultSettings();
            g.dice.Point = point;
            for (int f : {7, 8, 9, 10, 11, 12, 19, 20, 21, 22, 23, 24, 43, 46}) Flat(f, flat + f % 3);
            settings.Apply();
            if (point != 0) SetLineOddsPayoffs();
        };
        const auto maximums = [] {
            g.bets.OddsMultiple = 2;
            return OddsMaximums();
        };
        setUp(first);
        maximums();
        changed.Apply(field);
        if (point != 0) SetLineOddsPayoffs();
        const std::vector<Money> afterChange = maximums();
        OddsSettings apart = changed;
        apart.DrawApart(rng, changed);
        setUp(apart);
        maximums();
        changed.Apply();
        if (point != 0) SetLineOddsPayoffs();
        ASSERT_EQ(afterChange, maximums()) << "round " << round << " field " << field;
    }
}

TEST(PointIndex, PlacesThePointNumbersInOrder) {
    constexpr int kPoints[] = {4, 5, 6, 8, 9, 10};
    for (int total = -3; total <= 15; ++total) {
        const auto* at = std::find(std::begin(kPoints), std::end(kPoints), total);
        EXPECT_EQ(PointIndex(total), at == std::end(kPoints) ? -1 : int(at - std::begin(kPoints))) << total;
    }
}

}  // namespace
