/*
 * Plays rolls through the bet-deciding code and compares the calls it makes on a recording port
 * with the expected ones. The tests set bets and dice state in the global g; Roll then moves the
 * point history on, updates the marks, settles the point and decides the bets, in that order. The
 * recorder keeps just the latest roll, so checks must follow the roll they concern. The last test
 * uses a port of its own that hashes the calls and state of many rolls into one number.
 */
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/Decisions.h"
#include "game/RollStats.h"
#include "game/Settle.h"
#include "support/FakePorts.h"

namespace {

// Records what the roll decides.
struct RecordingDecisions final : BetDecisionPort {
    std::vector<std::pair<int, int>> calls;        // (bet, outcome) of every call, in order
    std::vector<std::pair<int, int>> moves;        // (from, to) for seat 1
    std::vector<int> positions;                    // positions of every call, in order
    void Resolve(int position, int outcome, int bet) override {
        positions.push_back(position);
        calls.emplace_back(bet, outcome);
    }
    void Move(int seat, int from, int to) override {
        if (seat == 1) moves.emplace_back(from, to);
    }
    // Outcome given to a bet on this roll, 0 when it was not decided.
    int OutcomeOf(int bet) const {
        for (auto [b, o] : calls)
            if (b == bet) return o;
        return 0;
    }
};

class DecisionsTest : public ::testing::Test {
protected:
    FakePorts fp;
    RecordingDecisions rec;
    BetDecisionPort* saved = nullptr;
    void SetUp() override {
        SetDefaultSettings();
        // rec dies with the fixture, so the port it replaces is kept and put back in TearDown;
        // otherwise later decisions would call a destroyed object.
        saved = SetDecisionPort(&rec);
    }
    void TearDown() override { SetDecisionPort(saved); }

    void HoldEverything(int seat = 1) {
        for (int bet = 1; bet <= 91; ++bet) g.bets.BetAmount[size_t(BS(bet, seat))] = 5;
    }
    // One roll as the driver makes it: marks, point, then the decisions.
    void Roll(int die1, int die2) {
        rec.calls.clear();
        rec.moves.clear();
        rec.positions.clear();
        auto& d = g.dice;
        d.Die1 = die1;
        d.Die2 = die2;
        d.DiceTotal = die1 + die2;
        // PointBeforeLastRoll must take the old PointBeforeRoll before that is overwritten. After
        // a come-out 6, the next roll has 0 and 6 in the two, which marks it as the one right
        // after the point was set.
        d.PointBeforeLastRoll = d.PointBeforeRoll;
        d.PointBeforeRoll = d.Point;
        UpdateMultiRollMarks();
        SettlePoint();
        DecideBets();
    }
};

TEST_F(DecisionsTest, ComeOutCrapsOnTheBarredNumber) {
    const struct { int die1, die2, bar; } cases[] = {{6, 6, 12}, {1, 1, 2}};
    for (const auto& c : cases) {
        SetDefaultSettings();
        HoldEverything();
        g.bets.BarDont = c.bar;
        Roll(c.die1, c.die2);
        const int total = c.die1 + c.die2;
        EXPECT_EQ(rec.OutcomeOf(43), -1) << total;
        EXPECT_EQ(rec.OutcomeOf(45), -1) << total;
        EXPECT_EQ(rec.OutcomeOf(46), 0) << total;  // Don't Pass stays
        EXPECT_EQ(rec.OutcomeOf(48), 0) << total;  // Don't Come stays
    }
}

TEST_F(DecisionsTest, HardSixWithAnotherPointOn) {
    HoldEverything();
    g.dice.Point = 4;
    Roll(3, 3);
    // The number bets come in runs of six with the 6 third in each: 19 + 2 = 21, 25 + 2 = 27, 13 +
    // 2 = 15. A 2 instead of a 1 marks the odds bets here. Pass Line and Don't Pass stay because
    // neither the point 4 nor a 7 came.
    const std::map<int, int> expected = {
        {53, +1}, {76, +1}, {50, +1}, {90, +1}, {33, +1}, {39, +1}, {21, +1}, {27, +2},
        {69, -1}, {73, -1}, {9, -1}, {15, -2}, {3, -1}, {49, +1},
        {43, 0}, {46, 0}, {19, 0}, {52, 0}, {51, 0},
    };
    for (auto [bet, outcome] : expected) EXPECT_EQ(rec.OutcomeOf(bet), outcome) << g.bets.BetName[size_t(bet)];
    // The Come and Don't Come boxes move after the number bets are decided.
    EXPECT_EQ(rec.moves, (std::vector<std::pair<int, int>>{{45, 21}, {48, 9}}));
}

TEST_F(DecisionsTest, ComeOutSeven) {
    HoldEverything();
    Roll(3, 4);
    std::map<int, int> expected = {{43, +1}, {58, +1}, {64, +1}, {90, +1}, {89, +1}, {46, -1}, {48, -1},
                                   {50, -1}, {51, -1}, {88, -1}, {84, -1}, {85, -1}, {86, -1}, {87, -1},
                                   {45, 0}, {44, 0}, {91, 0}, {47, 0}};
    // One pass fills two runs: bet 7 expects +1 and its odds in 13 expect +2, as a seven wins the
    // don't numbers. The loop over 19 to 24 does the reverse for the Come numbers.
    for (int bet = 7; bet <= 12; ++bet) expected[bet] = +1, expected[bet + 6] = +2;
    for (int bet = 1; bet <= 6; ++bet) expected[bet] = +1;
    for (int bet = 19; bet <= 24; ++bet) expected[bet] = -1, expected[bet + 6] = -2;
    for (int bet = 31; bet <= 42; ++bet) expected[bet] = -1;
    for (int bet = 52; bet <= 55; ++bet) expected[bet] = -1;
    for (auto [bet, outcome] : expected) EXPECT_EQ(rec.OutcomeOf(bet), outcome) << g.bets.BetName[size_t(bet)];
    EXPECT_TRUE(rec.moves.empty());
}

TEST_F(DecisionsTest, PointMadeDecidesTheDontSideFirst) {
    HoldEverything();
    g.dice.Point = 8;
    Roll(5, 3);
    ASSERT_GE(rec.calls.size(), 2u);
    EXPECT_EQ(rec.calls[0], std::make_pair(46, -1));
    EXPECT_EQ(rec.calls[1], std::make_pair(47, -2));
    EXPECT_EQ(rec.OutcomeOf(43), +1);
    EXPECT_EQ(rec.OutcomeOf(44), +2);
    EXPECT_EQ(g.dice.Point, 0);
    EXPECT_EQ(g.dice.LastPoint, 8);
}

TEST_F(DecisionsTest, EveryCallCoversThePositionsInOrderWithOddsAlongside) {
    for (int seat = 1; seat <= 8; ++seat) HoldEverything(seat);
    g.dice.Point = 6;
    Roll(4, 3);  // seven-out: Pass Line with its odds, one position after the other
    ASSERT_GE(rec.positions.size(), 16u);
    // Positions are turns in the settling order, not seats. Sixteen entries are eight positions
    // for Pass Line, each followed at once by its odds; settling the whole line before the odds
    // would read 1 to 8 twice.
    const std::vector<int> firstSixteen(rec.positions.begin(), rec.positions.begin() + 16);
    EXPECT_EQ(firstSixteen, (std::vector<int>{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8}));
}

TEST_F(DecisionsTest, BetsNobodyHoldsAreNotCalled) {
    g.bets.BetAmount[size_t(BS(49, 3))] = 5;  // only a Field bet, on seat 3
    Roll(2, 5);
    EXPECT_EQ(rec.calls, (std::vector<std::pair<int, int>>{{49, +1}}));
    EXPECT_EQ(rec.positions, std::vector<int>{5});  // seat 3 settles fifth
    // Every seat alone is called at the position the resolver settles it at.
    for (int seat = 1; seat <= 8; ++seat) {
        SetDefaultSettings();
        g.bets.BetAmount[size_t(BS(49, seat))] = 5;
        Roll(2, 5);
        ASSERT_EQ(rec.positions.size(), 1u) << seat;
        EXPECT_EQ(SettlingSeat(rec.positions[0]), seat);
    }
}

TEST_F(DecisionsTest, OneRollBetsAndHopsOverEveryRoll) {
    // Seventeen of the 21 pairs have a hop here. The missing 1-1, 1-2, 5-6 and 6-6 are each the
    // only way to their total, and bets 56, 57, 59 and 60 win on those totals.
    const struct { int bet, die1, die2; } hops[] = {
        {67, 1, 3}, {68, 1, 4}, {69, 1, 5}, {70, 1, 6}, {71, 2, 2}, {72, 2, 3}, {73, 2, 4}, {74, 2, 5}, {75, 2, 6},
        {76, 3, 3}, {77, 3, 4}, {78, 3, 5}, {79, 3, 6}, {80, 4, 4}, {81, 4, 5}, {82, 4, 6}, {83, 5, 5},
    };
    const struct { int bet; std::initializer_list<int> wins; } props[] = {
        {56, {2}}, {57, {3}}, {58, {7}}, {59, {11}}, {60, {12}}, {61, {2, 3, 12}}, {62, {2, 3, 11, 12}},
        {63, {2, 3, 11, 12}}, {64, {2, 3, 7, 11, 12}}, {65, {8, 9, 10, 11, 12}}, {66, {2, 3, 4, 5, 6}},
        {90, {6, 7, 8}},
    };
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) {
            SetDefaultSettings();
            HoldEverything();
            g.dice.Point = 10;
            Roll(a, b);
            for (const auto& h : hops) {
                const bool own = (a == h.die1 && b == h.die2) || (a == h.die2 && b == h.die1);
                EXPECT_EQ(rec.OutcomeOf(h.bet), own ? +1 : -1) << a << "-" << b << " " << g.bets.BetName[size_t(h.bet)];
            }
            for (const auto& p : props) {
                bool wins = false;
                for (int t : p.wins) wins |= t == a + b;
                EXPECT_EQ(rec.OutcomeOf(p.bet), wins ? +1 : -1) << a << "-" << b << " " << g.bets.BetName[size_t(p.bet)];
            }
        }
}

TEST_F(DecisionsTest, PointSevenAndSevenPointSeven) {
    // The size tells which seven decided bet 89: +1 on a come-out seven, as in ComeOutSeven, and
    // +2 on the seven right after a point.
    const struct { int die1, die2, point7, sevenPoint7; } second[] = {
        {3, 4, +1, +2},  // the seven right after the point
        {2, 2, -1, -1},  // any other total
        {3, 3, -1, -1},  // even the point itself
    };
    for (const auto& c : second) {
        SetDefaultSettings();
        HoldEverything();
        Roll(2, 4);  // come-out 6 decides neither
        EXPECT_EQ(rec.OutcomeOf(88), 0);
        EXPECT_EQ(rec.OutcomeOf(89), 0);
        Roll(c.die1, c.die2);
        EXPECT_EQ(rec.OutcomeOf(88), c.point7) << c.die1 + c.die2;
        EXPECT_EQ(rec.OutcomeOf(89), c.sevenPoint7) << c.die1 + c.die2;
    }
}

TEST_F(DecisionsTest, SpecialPropositionsStayWhenSwitchedOff) {
    g.bets.UseSpecialPropBets = kOff;
    HoldEverything();
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) {
            Roll(a, b);
            for (int bet = 84; bet <= 89; ++bet) EXPECT_EQ(rec.OutcomeOf(bet), 0) << a << "-" << b << " " << bet;
        }
}

TEST_F(DecisionsTest, AllSmallWinsAndStaysMarkedForMakeAll) {
    g.bets.BetAmount[size_t(BS(84, 1))] = 5;  // All Small
    g.bets.BetAmount[size_t(BS(86, 2))] = 5;  // Make All
    g.dice.Point = 0;
    // The totals are 2, 3, 4, 5, 5 and 6: a repeat does no harm, and the win comes on the roll
    // that fills the last gap.
    const int small[][2] = {{1, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 1}, {5, 1}};
    for (const auto& r : small) Roll(r[0], r[1]);
    EXPECT_EQ(rec.OutcomeOf(84), +1);
    // Bit n stands for total n, so 2 to 6 are 4 + 8 + 16 + 32 + 64 = 0x7C. They outlive the All
    // Small win because Make All needs them too.
    EXPECT_EQ(g.dice.AllSmallTallMask & 0x7C, 0x7C);
    const int tall[][2] = {{4, 4}, {4, 5}, {5, 5}, {6, 5}};
    for (const auto& r : tall) {
        Roll(r[0], r[1]);
        EXPECT_EQ(rec.OutcomeOf(86), 0);
    }
    Roll(6, 6);
    EXPECT_EQ(rec.OutcomeOf(86), +1);
    EXPECT_EQ(g.dice.AllSmallTallMask, 0);
}

TEST_F(DecisionsTest, FireAtTheSevenOut) {
    const struct { std::vector<int> points; int count, outcome; } cases[] = {
        {{4, 5, 6, 8}, 4, +1},
        {{4, 5, 4, 6, 6, 8}, 4, +1},  // a point made twice counts once
        {{4, 5, 6, 8, 9, 10}, 6, +1},
        {{4, 10}, 2, -1},
        {{}, 0, -1},
    };
    for (const auto& c : cases) {
        SetDefaultSettings();
        g.bets.BetAmount[size_t(BS(91, 1))] = 5;
        for (int point : c.points) {
            // Splits the point into two dice within 1 to 6: 5 is 1-4 and 10 is 4-6.
            const int die1 = point <= 6 ? 1 : 4, die2 = point - die1;
            Roll(die1, die2);  // the point
            Roll(die1, die2);  // made
        }
        EXPECT_EQ(g.dice.FirePointCount, c.count) << c.points.size();
        // Without this point the 3-4 below would be a come-out seven, which leaves Fire undecided.
        Roll(3, 3);  // a new point: Fire is not decided
        EXPECT_EQ(rec.OutcomeOf(91), 0);
        Roll(3, 4);
        EXPECT_EQ(rec.OutcomeOf(91), c.outcome) << c.points.size();
        EXPECT_EQ(g.dice.FirePointCount, 0);
        EXPECT_EQ(g.dice.FirePointsMade, 0);
    }
    // An entry of 0 for the count reached neither wins nor loses.
    SetDefaultSettings();
    g.bets.BetAmount[size_t(BS(91, 1))] = 5;
    g.bets.FirePayoffs[0].Amount = 0;
    Roll(3, 3);
    Roll(3, 4);
    EXPECT_EQ(rec.OutcomeOf(91), 0);
}

TEST_F(DecisionsTest, FourRollsNoSeven) {
    g.bets.BetAmount[size_t(BS(87, 1))] = 5;
    g.dice.Point = 9;
    // Totals 4, 11, 2 and 8: neither a seven nor the 9, and the fourth wins and resets the
    // counter. The 2-2 after them is the first of a new four, so the seven then loses.
    const int rolls[][2] = {{2, 2}, {5, 6}, {1, 1}, {6, 2}};
    for (const auto& r : rolls) Roll(r[0], r[1]);
    EXPECT_EQ(rec.OutcomeOf(87), +1);
    EXPECT_EQ(g.dice.RollsWithoutSeven, 0);
    Roll(2, 2);
    Roll(3, 4);
    EXPECT_EQ(rec.OutcomeOf(87), -1);
}

// A roll that found nothing to decide, made again once bets are on the
// table, decides them as a roll with those bets always has.
TEST_F(DecisionsTest, ARollThatDecidedNothingDecidesTheBetsMadeSince) {
    for (int point : {0, 4, 5, 6, 8, 9, 10})
        for (int die1 = 1; die1 <= 6; ++die1)
            for (int die2 = 1; die2 <= 6; ++die2) {
                auto rollOnPoint = [&] {
                    g.dice.Point = point;
                    Roll(die1, die2);
                    // Returned as a copy, because the next Roll clears the recorder's list.
                    return rec.calls;
                };
                g.bets.BetAmount = PerSeatBet<Money>{};
                (void)g.bets.BetAmount.Held();  // no row marked: nothing to decide
                // Must run before any bet is held: if this empty result were wrongly reused for
                // the same dice and point, the next roll would come out short.
                EXPECT_TRUE(rollOnPoint().empty());
                HoldEverything();
                const auto afterEmpty = rollOnPoint();
                EXPECT_FALSE(afterEmpty.empty());
                EXPECT_EQ(afterEmpty, rollOnPoint()) << point << ": " << die1 << "." << die2;
            }
}

}  // namespace

// Every pair of dice on every point, under each setting and state the
// conditions read, with every bet or a scattering of bets held: the calls
// and moves, in order, are those the table has always made.
TEST(DecisionsOverEveryRoll, MakeTheCallsTheyAlwaysHave) {
    struct Hashing final : BetDecisionPort {
        uint64_t hash = 1469598103934665603ull;
        int64_t calls = 0;
        // Multiplying after each XOR makes the hash depend on order as well as on values. The step
        // through uint32_t turns -1 into 0xFFFFFFFF without sign bits above it.
        void Add(int v) { hash = (hash ^ uint64_t(uint32_t(v))) * 1099511628211ull; }
        void Resolve(int position, int outcome, int bet) override {
            ++calls;
            Add(position), Add(outcome), Add(bet);
        }
        void Move(int seat, int from, int to) override {
            ++calls;
            // Seats become 101 to 108, so a move cannot read like a Resolve at position 1 to 8.
            Add(100 + seat), Add(from), Add(to);
        }
    } port;
    FakePorts fp;
    SetDefaultSettings();
    BetDecisionPort* saved = SetDecisionPort(&port);
    for (int pattern = 0; pattern < 2; ++pattern) {
        // Pattern 1 holds a bet when bet + seat divides by 3: bets 2, 5, 8 and so on for seat 1.
        for (int seat = 1; seat <= 8; ++seat)
            for (int bet = 1; bet <= 91; ++bet)
                g.bets.BetAmount[size_t(BS(bet, seat))] = pattern == 0 || (bet + seat) % 3 == 0 ? 5 : 0;
        // Six independent bits give 64 combinations; with two patterns, seven points and 36 pairs
        // of dice that is 32256 rolls.
        for (int setting = 0; setting < 64; ++setting) {
            auto& d = g.dice;
            g.bets.UseSpecialPropBets = ToFlag(setting & 1);
            g.bets.BarDont = setting & 2 ? 12 : 2;
            for (int point : {0, 4, 5, 6, 8, 9, 10})
                for (int die1 = 1; die1 <= 6; ++die1)
                    for (int die2 = 1; die2 <= 6; ++die2) {
                        // The marks and points are set again before each roll, or one roll's
                        // result would leak into the next. 0x0F has four bits set, to agree with
                        // the count of 4.
                        d.FirePointCount = setting & 4 ? 4 : 0;
                        d.FirePointsMade = setting & 4 ? 0x0F : 0;
                        // Has the bits of 2 to 12 except 4 and 7, so a single 4 completes both the
                        // small totals and the whole set.
                        d.AllSmallTallMask = setting & 8 ? 0x1F6C : 0;
                        d.RollsWithoutSeven = setting & 16 ? 3 : 0;
                        d.PointBeforeLastRoll = setting & 32 ? 6 : 0;
                        d.Point = d.PointBeforeRoll = point;
                        d.Die1 = die1;
                        d.Die2 = die2;
                        d.DiceTotal = die1 + die2;
                        UpdateMultiRollMarks();
                        SettlePoint();
                        DecideBets();
                        // State goes into the hash too, so a wrong mark shows even when it decides
                        // nothing yet. Add does not raise calls, so the count below is of Resolve
                        // and Move alone.
                        port.Add(d.AllSmallTallMask), port.Add(d.RollsWithoutSeven);
                        port.Add(d.FirePointCount), port.Add(d.FirePointsMade);
                    }
        }
    }
    SetDecisionPort(saved);
    EXPECT_EQ(port.calls, 8206960);
    EXPECT_EQ(port.hash, 8548349632316078947u);
}
