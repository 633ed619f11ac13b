/*
 * Arranges bets into stacks of checks and inspects the shared list g.table.LooseChips, where a
 * check is one entry with seat, bet, kind and position. The tests set amounts in g.bets, call
 * ArrangeBetChecks for a seat and bet, and read back the entries of that pair. List order matters
 * as well as content: stacks are placed by their ranks in ChipDrawOrder, which decides what lies
 * over what. An entry whose bet is 0 counts as removed but may stay in the list until a later
 * arrangement.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "table/ChipStacks.h"

namespace {

struct Chip { int kind, x, y; };

// The default table with the usual denominations 1, 5, 25, 100 and 500.
struct ChipStacks : ::testing::Test {
    void SetUp() override {
        SetDefaultSettings();
        // A check's kind is its index in Denominations, counted from 1, so kind 4 is worth 100.
        const int values[] = {1, 5, 25, 100, 500};
        for (int k = 1; k <= 5; ++k) g.bets.Denominations[size_t(k)] = values[k - 1];
    }
    static void Bet(int seat, int bet, Money amount) { g.bets.BetAmount[size_t(BS(bet, seat))] = amount; }
    static std::vector<Chip> ChipsOf(int seat, int bet) {
        std::vector<Chip> out;
        for (const auto& c : g.table.LooseChips)
            if (c.seat == seat && c.bet == bet) out.push_back({c.kind, c.x, c.y});
        return out;
    }
    static std::vector<int> KindsOf(int seat, int bet) {
        std::vector<int> out;
        for (const auto& c : ChipsOf(seat, bet)) out.push_back(c.kind);
        return out;
    }
    // A bet without checks gives the size of the list, which compares as later than every real
    // entry.
    static size_t FirstIndexOf(int seat, int bet) {
        const auto& list = g.table.LooseChips;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].seat == seat && list[i].bet == bet) return i;
        return list.size();
    }
};

TEST_F(ChipStacks, BreakDownIntoDenominations) {
    struct Case { Money amount; std::vector<int> kinds; };
    // The largest denomination is taken first: 137 is 100 + 25 + 5 + 5 + 1 + 1. 496 takes 4 + 3 +
    // 4 + 1 = 12 checks, the most a stack may have; one more turns the whole amount into a single
    // dollar check. The cases share one bet, so each arrangement also has to clear away the stack
    // before it.
    const Case cases[] = {
        {137, {4, 3, 2, 2, 1, 1}},
        {100, {4}},
        {496, {4, 4, 4, 4, 3, 3, 3, 2, 2, 2, 2, 1}},  // twelve checks
        {497, {kDollarCheck}},                         // would need thirteen
        {Money::FromRaw(25000), {kDollarCheck}},       // 2.50 leaves a remainder
        {1000, {5, 5}},
        {0, {}},
    };
    for (const auto& c : cases) {
        Bet(1, 49, c.amount);
        ArrangeBetChecks(1, 49);
        EXPECT_EQ(KindsOf(1, 49), c.kinds) << c.amount.ToDouble();
    }
}

TEST_F(ChipStacks, StackLeansFromTheSpot) {
    Bet(1, 33, 137);
    ArrangeBetChecks(1, 33);
    const auto chips = ChipsOf(1, 33);
    // The positions fit a step of (-1, -0.75) from the spot with the fraction dropped: the third
    // check is at 139 - 1.5 = 137.5, so 137, and the fourth at 136.75, so 136.
    const Chip expected[] = {{4, 375, 139}, {3, 374, 138}, {2, 373, 137}, {2, 372, 136}, {1, 371, 136}, {1, 370, 135}};
    ASSERT_EQ(chips.size(), std::size(expected));
    for (size_t i = 0; i < chips.size(); ++i) {
        EXPECT_EQ(chips[i].kind, expected[i].kind) << i;
        EXPECT_EQ(chips[i].x, expected[i].x) << i;
        EXPECT_EQ(chips[i].y, expected[i].y) << i;
    }
}

TEST_F(ChipStacks, DollarCheckLiesOnTheSpot) {
    Bet(5, 43, 497);
    ArrangeBetChecks(5, 43);
    const auto chips = ChipsOf(5, 43);
    ASSERT_EQ(chips.size(), 1u);
    EXPECT_EQ(chips[0].x, 823);
    EXPECT_EQ(chips[0].y, 410);
}

TEST_F(ChipStacks, SteppingTable) {
    struct Case { int bet, seat; float dx, dy; };
    const Case cases[] = {
        {1, 1, -1, -0.75f}, {42, 5, 1, -0.75f}, {43, 3, -2, 1.25f}, {47, 8, 2, -0.5f},
        {62, 4, -1.75f, 1.5f}, {64, 1, -0.5f, 1}, {66, 6, 0.5f, -1}, {78, 2, 0.25f, 1},
        {83, 7, -0.25f, 0.5f}, {85, 3, -0.5f, -0.25f}, {91, 6, 0.5f, -0.75f},
        {101, 3, -1.75f, 2}, {100, 6, 1.75f, 2}, {150, 8, 2, -1.25f},
        {92, 1, 1, 1},  // no stack of its own: (1, 1)
    };
    for (const auto& c : cases) {
        const StackStep s = ChipStackStep(c.bet, c.seat);
        EXPECT_EQ(s.dx, c.dx) << c.bet << "/" << c.seat;
        EXPECT_EQ(s.dy, c.dy) << c.bet << "/" << c.seat;
    }
    // The lean of bet 90 depends on Big 6/8, as its spots do; the step follows the setting at
    // once, with no other call in between.
    g.bets.UseBig68 = kOff;
    EXPECT_EQ(ChipStackStep(90, 3).dy, 0.75f);
    g.bets.UseBig68 = kOn;
    EXPECT_EQ(ChipStackStep(90, 3).dy, -1.0f);
}

TEST_F(ChipStacks, ZeroAmountRemovesTheBetAndCompacts) {
    Bet(2, 49, 30);
    Bet(3, 49, 7);
    ArrangeBetChecks(2, 49);
    ArrangeBetChecks(3, 49);
    // An entry marked removed elsewhere is squeezed out by the next arrangement.
    g.table.LooseChips.front().bet = 0;
    Bet(2, 49, 0);
    ArrangeBetChecks(2, 49);
    EXPECT_TRUE(ChipsOf(2, 49).empty());
    for (const auto& c : g.table.LooseChips) EXPECT_NE(c.bet, 0);
    // All three checks of seat 3 (5 + 1 + 1) remain, so compacting drops removed entries without
    // disturbing other stacks.
    EXPECT_EQ(KindsOf(3, 49), (std::vector<int>{2, 1, 1}));
}

TEST_F(ChipStacks, RearrangingReplacesTheOldChecks) {
    Bet(1, 43, 137);
    ArrangeBetChecks(1, 43);
    ArrangeBetChecks(1, 43);
    EXPECT_EQ(ChipsOf(1, 43).size(), 6u);
    Bet(1, 43, 5);
    ArrangeBetChecks(1, 43);
    EXPECT_EQ(KindsOf(1, 43), (std::vector<int>{2}));
}

TEST_F(ChipStacks, NewChecksGoBeforeTheFirstStrictlyLaterRank) {
    // Give three stacks ranks 10, 20 and 20, then insert one ranked 20 and one ranked 15.
    auto& order = g.bets.ChipDrawOrder;
    order[size_t(BS(49, 1))] = 10;
    order[size_t(BS(49, 2))] = 20;
    order[size_t(BS(49, 3))] = 20;
    order[size_t(BS(49, 4))] = 20;
    order[size_t(BS(49, 5))] = 15;
    // With one check per bet, an index in the list is also the position of the stack: seats 1, 2
    // and 3 hold 0, 1 and 2. The ranks have to be set beforehand because an arrangement places its
    // checks by them.
    for (int seat : {1, 2, 3}) { Bet(seat, 49, 1); ArrangeBetChecks(seat, 49); }
    Bet(4, 49, 1);
    ArrangeBetChecks(4, 49);  // equal rank: after both rank-20 stacks, last
    EXPECT_EQ(FirstIndexOf(4, 49), 3u);
    Bet(5, 49, 1);
    ArrangeBetChecks(5, 49);  // in front of the first rank-20 stack
    EXPECT_EQ(FirstIndexOf(5, 49), 1u);
    EXPECT_EQ(FirstIndexOf(2, 49), 2u);
}

TEST_F(ChipStacks, HiddenCheckStackKeepsItsRemovedEntries) {
    Bet(1, 101, 30);
    ArrangeBetChecks(1, 101);
    ASSERT_EQ(KindsOf(1, 101), (std::vector<int>{3, 2}));
    g.players.CheckStackSlots[1][1] = 105;  // slot 1 now shows CheckStack 5
    ArrangeBetChecks(1, 101);
    // For a CheckStack no longer in a slot the two entries are marked with bet 0 and left in the
    // list, unlike those of an emptied bet, which are squeezed out at once.
    EXPECT_EQ(g.table.LooseChips.size(), 2u);
    EXPECT_TRUE(ChipsOf(1, 101).empty());
    EXPECT_EQ(ChipsOf(1, 0).size(), 2u);
}

TEST_F(ChipStacks, LooseChecks) {
    g.table.AutoArrangeChips = kOff;
    struct Case { int selected, kind; };
    // Selections 3 and 5 become the kind directly; 0, 7 and 992 name no denomination and fall back
    // to the dollar check.
    const Case cases[] = {{3, 3}, {5, 5}, {0, kDollarCheck}, {7, kDollarCheck}, {992, kDollarCheck}};
    for (const auto& c : cases) {
        g.bets.SelectedCheck = c.selected;
        AddLooseChip(2, 49, 300, 320);
        EXPECT_EQ(g.table.LooseChips.back().kind, c.kind) << c.selected;
        EXPECT_EQ(g.table.LooseChips.back().x, 300);
    }
    // A later arrangement of the bet replaces the loose checks by its stack.
    Bet(2, 49, 25);
    ArrangeBetChecks(2, 49);
    EXPECT_EQ(KindsOf(2, 49), (std::vector<int>{3}));
}

TEST_F(ChipStacks, LooseChecksPastNineHundredTurnArrangingOn) {
    g.table.AutoArrangeChips = kOff;
    g.bets.SelectedCheck = 1;
    // The limit lies between the 900th and the 901st check: 900 leave arranging off and one more
    // switches it on.
    for (int i = 0; i < 900; ++i) AddLooseChip(1, 49, 10, 10);
    EXPECT_EQ(g.table.AutoArrangeChips, kOff);
    AddLooseChip(1, 49, 10, 10);
    EXPECT_EQ(g.table.AutoArrangeChips, kOn);
}

TEST_F(ChipStacks, FullTableNeverLosesChecks) {
    // Every seat with twelve checks on every layout bet and CheckStack:
    // more than the 2000 entries a fixed list would hold.
    for (int seat = 1; seat <= 8; ++seat)
        for (int bet = 1; bet <= 104; ++bet) {
            // Leaves out bets 92 to 100, so each seat has 104 - 9 = 95 bets and the list 8 * 95 *
            // 12 = 9120 entries.
            if (bet > 91 && bet < 101) continue;
            Bet(seat, bet, 496);
            ArrangeBetChecks(seat, bet);
        }
    EXPECT_EQ(g.table.LooseChips.size(), size_t(8 * 95 * 12));
    // Arranging again changes nothing.
    const size_t before = g.table.LooseChips.size();
    ArrangeBetChecks(4, 33);
    EXPECT_EQ(g.table.LooseChips.size(), before);
    EXPECT_EQ(ChipsOf(4, 33).size(), 12u);
}

TEST_F(ChipStacks, ArrangingEverySeatAtOnceLeavesWhatArrangingEachBetLeaves) {
    // Tables with a few bets held (Don't Pass and its odds among them), stale
    // checks, entries marked removed, checks on bets no arrangement touches,
    // CheckStacks shown or hidden and drawing ranks of their own.
    std::mt19937 rng(11);
    const auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const auto anyBet = [&] {
        // Bets 46 and 47, removed entries and untouched bets have places of their own in the draw,
        // so they turn up far more often than an even choice would give.
        const int bets[] = {pick(1, kLastBet), 46, 47, 100 + pick(0, 5), 0, pick(92, 99), 200};
        return bets[pick(0, 6)];
    };
    const auto entries = [](const std::vector<LooseChip>& list) {
        std::vector<std::array<int32_t, 5>> out;
        for (const auto& c : list) out.push_back({c.seat, c.bet, c.kind, c.x, c.y});
        return out;
    };
    for (int round = 0; round < 400; ++round) {
        SetUp();
        g.table.LooseChips.clear();
        // A Base of 0 is among the draws, which brings in the odds payoff that must not be divided
        // by.
        g.bets.Payoffs[47].Amount = pick(1, 3);
        g.bets.Payoffs[47].Base = pick(0, 3);
        for (int i = pick(0, 12); i > 0; --i) {
            const int bet = anyBet();
            if (bet >= 1 && bet < 200) Bet(pick(1, 8), bet, pick(0, 8) == 0 ? Money(-5) : Money(pick(0, 600)));
        }
        for (int i = pick(0, 16); i > 0; --i) g.bets.ChipDrawOrder[size_t(BS(anyBet(), pick(1, 8)))] = pick(0, 30);
        for (int i = pick(0, 6); i > 0; --i) g.players.CheckStackSlots[size_t(pick(1, 4))][size_t(pick(1, 8))] = 100 + pick(0, 5);
        for (int i = pick(0, 40); i > 0; --i) g.table.LooseChips.push_back({pick(0, 9), anyBet(), pick(1, 6), pick(0, 900), pick(0, 600)});
        // Both routes must start from the same state, ranks included, because arranging odds can
        // change ChipDrawOrder as well as the list.
        const auto chips = g.table.LooseChips;
        const auto order = g.bets.ChipDrawOrder;

        for (int seat = 1; seat <= 8; ++seat) {
            for (int bet = 1; bet <= kLastBet; ++bet) ArrangeBetChecks(seat, bet);
            for (int bet = 100; bet <= 199; ++bet) ArrangeBetChecks(seat, bet);
        }
        const auto eachChips = entries(g.table.LooseChips);
        const auto eachOrder = g.bets.ChipDrawOrder;
        g.table.LooseChips = chips;
        g.bets.ChipDrawOrder = order;
        g.table.ArrangeChipsOnce = kOn;
        ArrangeEverySeatsChecks();
        EXPECT_EQ(entries(g.table.LooseChips), eachChips) << round;
        EXPECT_EQ(g.bets.ChipDrawOrder, eachOrder) << round;
        EXPECT_EQ(g.table.ArrangeChipsOnce, kOff);
    }
}

TEST_F(ChipStacks, ValidEntries) {
    struct Case { int seat, bet, kind; bool ok; };
    // Seats run from 1 to 8, bets from 0 to 200 and kinds from 1 to 6; bet 0 is accepted because
    // it marks a removed entry.
    const Case cases[] = {
        {1, 43, 1, true}, {8, 200, 6, true}, {3, 0, 2, true},
        {0, 43, 1, false}, {9, 43, 1, false}, {1, -1, 1, false}, {1, 201, 1, false},
        {1, 43, 0, false}, {1, 43, 7, false}, {1, 43, 992, false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsValidLooseChip(c.seat, c.bet, c.kind), c.ok) << c.seat << "/" << c.bet << "/" << c.kind;
}

}  // namespace

namespace {

// Seat 1, Don't Pass 10 at (158, 170), its odds at (158, 144), the odds paying 1 for 2.
struct DontPassOdds : ChipStacks {
    void SetUp() override {
        ChipStacks::SetUp();
        auto& p = g.bets.Payoffs.Play<47>();
        p.Amount = 1;
        p.Base = 2;
        Bet(1, 46, 10);
    }
    static void ArrangeBoth() {
        ArrangeBetChecks(1, 46);
        ArrangeBetChecks(1, 47);
    }
    static void ExpectChips(const std::vector<Chip>& expected) {
        const auto chips = ChipsOf(1, 47);
        ASSERT_EQ(chips.size(), expected.size());
        for (size_t i = 0; i < chips.size(); ++i) {
            EXPECT_EQ(chips[i].kind, expected[i].kind) << i;
            EXPECT_EQ(chips[i].x, expected[i].x) << i;
            EXPECT_EQ(chips[i].y, expected[i].y) << i;
        }
    }
};

TEST_F(DontPassOdds, WinEqualToTheFlatBetStacksInTwoOverTheDontPass) {
    Bet(1, 47, 20);  // wins 10, the flat amount
    ArrangeBoth();
    // 20 at 1 for 2 wins 10. The first two checks step from the odds spot, and the next two lie 14
    // lower, 144 - 1 + 14 = 157, towards the Don't Pass at 170.
    ExpectChips({{2, 158, 144}, {2, 156, 143}, {2, 154, 157}, {2, 152, 156}});
    EXPECT_GT(FirstIndexOf(1, 47), FirstIndexOf(1, 46));
}

TEST_F(DontPassOdds, OtherWinLiesShiftedUnderTheDontPass) {
    Bet(1, 47, 40);  // wins 20
    ArrangeBoth();
    // The checks after the first sit 12 higher than their plain step: 143.5 - 12 = 131.5, so 131.
    // Coming before bet 46 in the list puts this stack underneath.
    ExpectChips({{3, 158, 144}, {2, 156, 131}, {2, 154, 131}, {2, 152, 130}});
    EXPECT_LT(FirstIndexOf(1, 47), FirstIndexOf(1, 46));
    // Back to an equal win: the ranks swap again.
    Bet(1, 47, 20);
    ArrangeBoth();
    EXPECT_GT(FirstIndexOf(1, 47), FirstIndexOf(1, 46));
}

TEST_F(DontPassOdds, PayoffBaseOfZeroDoesNotDivide) {
    g.bets.Payoffs[47].Base = Money::FromRaw(4000);  // 0.4 rounds to 0
    Bet(1, 47, 20);
    ArrangeBoth();
    EXPECT_EQ(ChipsOf(1, 47).size(), 4u);
    EXPECT_EQ(ChipsOf(1, 47)[1].y, 131);  // stacked as a win unlike the flat bet
}

}  // namespace
