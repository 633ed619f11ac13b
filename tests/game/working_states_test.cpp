#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/Seats.h"
#include "game/WorkingStates.h"
#include "support/FakePorts.h"

namespace {

constexpr int kSeat = 2;

class WorkingTest : public ::testing::Test {
protected:
    FakePorts fp;
    void SetUp() override {
        SetDefaultSettings();
        for (int bet = 1; bet <= kLastBet; ++bet)  // the seat takes the table's defaults
            g.bets.WorkOnComeOut[size_t(BS(bet, kSeat))] = g.bets.WorkOnComeOut[size_t(BS(bet, 0))];
    }
    static int32_t& State(int bet) { return g.bets.BetWorkingState[size_t(BS(bet, kSeat))]; }
    static void Hold(int bet, Money amount) { g.bets.BetAmount[size_t(BS(bet, kSeat))] = amount; }
};

TEST_F(WorkingTest, TableDefaults) {
    const struct { int bet; int works; } cases[] = {
        {1, 1}, {7, 1}, {13, 1}, {19, 1}, {24, 1}, {25, 0}, {30, 0}, {31, 0}, {36, 0}, {37, 0}, {42, 0},
        {43, 1}, {44, 0}, {45, 0}, {46, 1}, {47, 0}, {48, 0}, {49, 1}, {53, 1}, {62, 1}, {84, 1}, {90, 1}, {91, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(g.bets.WorkOnComeOut[size_t(BS(c.bet, 0))], c.works) << c.bet;
}

TEST_F(WorkingTest, CallingOnAndOffOnTheComeOut) {
    Hold(33, 12);
    ResetBetWorking(kSeat, 33);
    EXPECT_EQ(State(33), 0);
    const struct { int tool; int state; } steps[] = {
        {kOnLammer, 2}, {kOnLammer, 2}, {kOffLammer, 0}, {kOffLammer, -1}, {kOnLammer, 0},
    };
    for (const auto& s : steps) {
        CallBetOnOff(kSeat, 33, s.tool);
        EXPECT_EQ(State(33), s.state) << s.tool;
    }
    EXPECT_EQ(g.files.GameModified, kOn);
    EXPECT_GT(fp.screens.layouts, 0);
    EXPECT_TRUE(fp.messages.shown.empty());
}

TEST_F(WorkingTest, ContractAndMultiRollBetsCannotBeCalled) {
    for (int bet : {43, 21, 91, 45, 86}) {
        Hold(bet, 10);
        CallBetOnOff(kSeat, bet, kOnLammer);
        ASSERT_FALSE(fp.messages.shown.empty());
        EXPECT_EQ(fp.messages.shown.back().text, "You may not call the " + g.bets.BetName[size_t(bet)] + " bet ON or OFF.");
        EXPECT_EQ(fp.messages.shown.back().title, "Action not allowed");
        EXPECT_EQ(fp.messages.shown.back().help, 508);
        EXPECT_EQ(State(bet), 0);
    }
    Hold(90, 10);  // Midway can be called
    CallBetOnOff(kSeat, 90, kOffLammer);
    EXPECT_EQ(State(90), -1);
    CallBetOnOff(kSeat, 32, kOnLammer);  // no amount: nothing
    EXPECT_EQ(State(32), 0);
}

TEST_F(WorkingTest, ScriptCallsSetTheStateWithoutDrawing) {
    Hold(33, 12);
    State(33) = -1;
    g.autobet.AutoBetRunning = kOn;
    CallBetOnOff(kSeat, 33, kOnLammer);
    EXPECT_EQ(State(33), 2);
    EXPECT_EQ(fp.screens.layouts, 0);
}

TEST_F(WorkingTest, DefaultsFollowThePoint) {
    g.dice.Point = 6;
    ResetBetWorking(kSeat, 33);
    EXPECT_EQ(State(33), 1);
    State(34) = 2;
    State(35) = -1;
    ApplyWorkingDefaults();
    EXPECT_EQ(State(36), 1);
    g.dice.Point = 0;
    ApplyWorkingDefaults();
    EXPECT_EQ(State(33), 0);
    EXPECT_EQ(State(36), 0);
    EXPECT_EQ(State(49), 1);
    EXPECT_EQ(State(34), 2);
    EXPECT_EQ(State(35), -1);
}

// The states every row takes when the defaults are applied, worked out seat
// by seat over the whole table.
PerSeatBet<int32_t> EveryRowWalked(PerSeatBet<int32_t> states, const PerSeatBet<int32_t>& comeOut, bool pointOn) {
    for (int bet = 1; bet <= kLastBet; ++bet)
        for (int seat = 1; seat <= 8; ++seat) {
            int32_t& s = states[size_t(BS(bet, seat))];
            if (pointOn) s = s == 0 ? 1 : s;
            else if (s != 2 && s != -1) s = comeOut[size_t(BS(bet, seat))];
        }
    return states;
}

// One random write of any kind to the working states, their come-out
// defaults or the point: kNothing (and nothing written) on three draws in
// ten, the seat when it was reset, else kWritten.
constexpr int kNothing = -1, kWritten = 0;
int WriteAtRandom(std::mt19937& rng) {
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    const auto& b = std::as_const(g.bets);
    const int bet = 1 + pick(kLastBet), seat = pick(9);
    const size_t at = size_t(BS(bet, seat));
    switch (pick(10)) {
    case 0: case 1: g.bets.BetWorkingState[at] = pick(4) - 1; break;
    case 2: g.bets.WorkOnComeOut[at] = pick(3) - 1; break;
    case 3:
        g.bets.BetAmount[at] = 5;
        CallBetOnOff(seat, bet, pick(2) ? kOnLammer : kOffLammer);
        break;
    case 4: ResetBetWorking(seat, bet); break;
    case 5: g.dice.Point = pick(2) ? 0 : 4 + pick(7); break;
    case 6:
        if (pick(50) == 0) g.bets.BetWorkingState = EveryRowWalked(b.BetWorkingState, b.WorkOnComeOut, true);
        if (pick(50) == 0) {
            const int reset = 1 + pick(8);
            ResetPlayerSeat(reset);
            return reset;
        }
        break;
    default: return kNothing;
    }
    return kWritten;
}

// Every row whose states differ between `before` and `after` is marked as
// written for the events log.
::testing::AssertionResult ChangedRowsMarked(const PerSeatBet<int32_t>& before, const PerSeatBet<int32_t>& after) {
    for (int row = 1; row <= kLastBet; ++row)
        for (int s = 1; s <= 8; ++s)
            if (before[size_t(BS(row, s))] != after[size_t(BS(row, s))] &&
                !std::as_const(g.bets.BetWorkingState).Marked().Has(row))
                return ::testing::AssertionFailure() << "bet " << row << " changed unmarked";
    return ::testing::AssertionSuccess();
}

// Random writes of every kind between applies: each apply must leave every
// row as a walk of every row would, and mark each row it changes for the
// events log.
TEST_F(WorkingTest, TheWalkLeavesEveryRowAsAWalkOfEveryRowWould) {
    std::mt19937 rng(20261219u);
    const auto& b = std::as_const(g.bets);
    for (int step = 0; step < 20000; ++step) {
        if (WriteAtRandom(rng) != kNothing) continue;
        const PerSeatBet<int32_t> before = b.BetWorkingState;
        const PerSeatBet<int32_t> expected = EveryRowWalked(before, b.WorkOnComeOut, g.dice.Point != 0);
        g.bets.BetWorkingState.TakeMarked(0);
        ApplyWorkingDefaults();
        ASSERT_EQ(b.BetWorkingState.Cells(), expected) << "step " << step;
        ASSERT_TRUE(ChangedRowsMarked(before, expected)) << "step " << step;
    }
}

// Changes of the point with few calls, each soon put back: the walk then
// often finds every row plain and nothing written since it last ran. Each
// apply must still leave every row as a walk of every row would, mark each
// row it changes, and leave the events log's copy reading as a full copy.
TEST_F(WorkingTest, ChangesOfThePointWithFewCallsLeaveEveryRowAsAWalkOfEveryRowWould) {
    std::mt19937 rng(20261221u);
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    const auto& b = std::as_const(g.bets);
    std::vector<std::pair<int, int>> calls;  // (seat, bet) called ON or OFF, put back a few changes later
    for (int step = 0; step < 6000; ++step) {
        const int bet = 1 + pick(kLastBet), seat = 1 + pick(8);
        switch (pick(9)) {
        case 0: ResetBetWorking(seat, bet); break;
        case 4: g.bets.BetWorkingState[size_t(BS(bet, 0))] = pick(4) - 1; break;  // seat 0 is no seat's
        case 1: g.bets.WorkOnComeOut[size_t(BS(bet, seat))] = pick(2); break;
        case 2:
            g.bets.BetAmount[size_t(BS(bet, seat))] = 5;
            CallBetOnOff(seat, bet, pick(2) ? kOnLammer : kOffLammer);
            calls.emplace_back(seat, bet);
            break;
        case 3:
            for (const auto& [s, called] : calls) ResetBetWorking(s, called);
            calls.clear();
            break;
        default: g.dice.Point = g.dice.Point != 0 ? 0 : 4 + pick(7);
        }
        // The roll applies the defaults when the point changes; other writes
        // mostly come between.
        if ((g.dice.Point != 0) == b.WorkingPointOn && pick(4) != 0) continue;
        const PerSeatBet<int32_t> before = b.BetWorkingState;
        const PerSeatBet<int32_t> expected = EveryRowWalked(before, b.WorkOnComeOut, g.dice.Point != 0);
        ApplyWorkingDefaults();
        ASSERT_EQ(b.BetWorkingState.Cells(), expected) << "step " << step;
        ASSERT_TRUE(ChangedRowsMarked(before, expected)) << "step " << step;
        KeepLoggedWorkingStates();
        for (int row = 1; row <= kLastBet; ++row)
            for (int s = 1; s <= 8; ++s) {
                const size_t at = size_t(BS(row, s));
                ASSERT_EQ(b.LoggedWorkingState[at], expected[at]) << "step " << step << " bet " << row;
            }
    }
}

// The events log's copy of the states, taken after the walk as at the end of
// a roll, must read as a full copy taken then would, whatever is written to
// the states, the defaults or the point before it is read (a seat reset
// takes that seat's states then, as it always has).
TEST_F(WorkingTest, TheLoggedStatesReadAsAFullCopyTakenAtTheirLastTake) {
    std::mt19937 rng(20261220u);
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    const auto& b = std::as_const(g.bets);
    PerSeatBet<int32_t> taken{};
    for (size_t at = 0; at < taken.size(); ++at) taken[at] = b.LoggedWorkingState[at];
    for (int step = 0; step < 20000; ++step) {
        const int written = WriteAtRandom(rng);
        if (written > 0)  // a seat reset takes its states as they now are
            for (int row = 1; row <= kLastBet; ++row)
                taken[size_t(BS(row, written))] = b.BetWorkingState[size_t(BS(row, written))];
        if (written != kNothing) continue;
        switch (pick(3)) {
        case 0: ApplyWorkingDefaults(); break;
        case 1:
            if (pick(2)) ApplyWorkingDefaults();
            KeepLoggedWorkingStates();
            taken = b.BetWorkingState.Cells();
            break;
        default:
            for (int row = 1; row <= kLastBet; ++row)
                for (int seat = 1; seat <= 8; ++seat) {
                    const size_t at = size_t(BS(row, seat));
                    ASSERT_EQ(b.LoggedWorkingState[at], taken[at]) << "step " << step << " bet " << row;
                }
        }
    }
}

}  // namespace
