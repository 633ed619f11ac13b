/*
 * Checks how one seat's check stacks are kept in the global state g: where values and names are
 * stored, which stacks go in the four rail slots, and how wiping them is confirmed. The fixture
 * restores the defaults and names seat 3 before each test. A fake message port records what is
 * shown and supplies the scripted answers.
 */
#include <gtest/gtest.h>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/CheckStacks.h"
#include "support/FakePorts.h"

namespace {

class CheckStacksTest : public ::testing::Test {
protected:
    FakePorts fp;
    void SetUp() override {
        SetDefaultSettings();
        g.players.PlayerNames[3] = "Ann";
    }
};

TEST_F(CheckStacksTest, ValuesLiveInTheBetAmounts) {
    // Stack n is bet row 100 + n, nine entries to a row, so stack 7 of seat 3 lands at 107 * 9 + 3
    // = 966.
    SetCheckStackValue(3, 7, -Money::FromRaw(255000));
    EXPECT_EQ(g.bets.BetAmount[size_t(107 * 9 + 3)], -Money::FromRaw(255000));
    CheckStackName(3, 8) = "Rent";
    // Stack 7 has only a value and stack 8 only a name, and either is enough; stack 9 has neither
    // and needs the zeros switch.
    const struct { int n; bool zeros; bool shown; } cases[] = {
        {7, false, true}, {8, false, true}, {9, false, false}, {9, true, true},
    };
    for (const auto& c : cases) EXPECT_EQ(CheckStackValueShown(3, c.n, c.zeros), c.shown) << c.n;
    EXPECT_EQ(g.players.CheckStackNames[size_t(3 + 9 * 8)], "Rent");
}

TEST_F(CheckStacksTest, SetVisibleRefusesEqualNumbers) {
    // The result is the place, from 1, of the first entry that repeats an earlier one: 1, 1, 2, 2
    // gives 2, not 4. Two zeros clash as well.
    const struct { std::array<int, 4> numbers; int focus; } cases[] = {
        {{7, 2, 7, 4}, 3}, {{1, 1, 2, 2}, 2}, {{0, 5, 6, 0}, 4},
    };
    for (const auto& c : cases) {
        fp.messages.shown.clear();
        EXPECT_EQ(SetVisibleCheckStacks(3, c.numbers), c.focus);
        ASSERT_EQ(fp.messages.shown.size(), 1u);
        EXPECT_EQ(fp.messages.shown[0].text, "Each CheckStack entry should be a different number.");
        EXPECT_EQ(fp.messages.shown[0].title, "Set Visible CheckStacks");
        EXPECT_EQ(g.players.CheckStackSlots[1][3], 101) << "nothing changes";
    }
}

TEST_F(CheckStacksTest, SetVisibleMovesTheRailSlots) {
    EXPECT_EQ(SetVisibleCheckStacks(3, {5, 6, 7, 8}), 0);
    for (int slot = 1; slot <= 4; ++slot) {
        // Slots hold bet rows, so stack 5 in slot 1 reads 105.
        EXPECT_EQ(g.players.CheckStackSlots[size_t(slot)][3], 104 + slot);
        EXPECT_EQ(g.bets.BetName[size_t(100 + slot)], "CheckStack # " + std::to_string(4 + slot));
    }
    EXPECT_EQ(g.players.CheckStackSlots[1][2], 101) << "other seats keep theirs";
}

TEST_F(CheckStacksTest, DeletingAll) {
    const struct { CheckStackWipe what; const char* question; const char* title; bool values, names; } cases[] = {
        {CheckStackWipe::All, "Are you sure you want to delete all the CheckStack values and names for Ann?",
         "Delete All", true, true},
        {CheckStackWipe::Values, "Are you sure you want to delete all the CheckStack values for Ann?",
         "Delete All Values", true, false},
        {CheckStackWipe::Names, "Are you sure you want to delete all the CheckStack names for Ann?",
         "Delete All Names", false, true},
    };
    for (const auto& c : cases) {
        // Filled again for each case, since the case before has wiped one or both.
        CheckStackValue(3, 40) = 12;
        CheckStackName(3, 40) = "Tips";
        fp.messages.answers = {{kAnswerNo}};
        EXPECT_FALSE(DeleteAllCheckStacks(3, c.what));
        EXPECT_EQ(CheckStackValue(3, 40), Money(12));
        fp.messages.answers = {{kAnswerYes}};
        EXPECT_TRUE(DeleteAllCheckStacks(3, c.what));
        EXPECT_EQ(fp.messages.shown.back().text, c.question);
        EXPECT_EQ(fp.messages.shown.back().title, c.title);
        EXPECT_EQ(fp.messages.shown.back().style, 9222);
        EXPECT_EQ(CheckStackValue(3, 40) == Money(), c.values);
        EXPECT_EQ(CheckStackName(3, 40).empty(), c.names);
    }
}

}  // namespace
