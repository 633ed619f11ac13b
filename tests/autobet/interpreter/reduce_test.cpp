/*
 * Evaluates expressions and short scripts through the interpreter and compares the results,
 * covering operator order, any/all lists, division by zero and texts built by concatenation. A
 * comparison gives -1 for true and 0 for false, and not, and, or work bit by bit on whole numbers,
 * so one table can hold both logic and arithmetic.
 */
#include "InterpreterFixture.h"

namespace {

using ReduceTest = InterpreterTest;

TEST_F(ReduceTest, OperatorsBindInTheirOrderAndLeftToRight) {
    const std::pair<const char*, const char*> cases[] = {
        {"2 ^ 3 ^ 2", "64"},        {"-2 ^ 2", "-4"},          {"2 * -3", "-6"},
        {"5 - -3", "8"},            {"10 - 2 - 3", "5"},       {"8 mod 3 \\ 2", "0"},
        {"7 \\ 2 mod 3", "0"},      {"1 + 2 & 3", "33"},       {"2.5 & \"x\"", "2.5x"},
        {"not 1 = 2", "-1"},        {"1 = 1 and 2 = 3", "0"},  {"-1 or 0 and 0", "-1"},
        {"-1 xor -1 or -1", "0"},   {"(2 + 3) * 4", "20"},     {"((1))", "1"},
        {"10 / 4", "2.5"},          {"10 \\ 4", "2"},          {"-10 mod 4", "-2"},
        {"7 mod -2", "1"},          {"5.5 mod 3", "0"},        {"-7 \\ 2", "-3"},
        {"\"3\" + 4", "7"},         {"\"abc\" * 2", "0"},      {"not 5", "-6"},
        {"6 and 3", "2"},           {"1 / 3", "0.333333333333333"},
        {"4 = \"4.0\"", "-1"},      {"\"4.0\" = 4", "0"},      {"\"Z\" < \"a\"", "-1"},
        {"\"\" < \"a\"", "-1"},     {"\"ab\" = \"AB\"", "0"},  {"0.1 + 0.2 = 0.3", "0"},
    };
    for (const auto& [expression, value] : cases) EXPECT_EQ(Value(expression), value) << expression;
}

TEST_F(ReduceTest, AnyAndAllListsCompareMemberByMember) {
    g.dice.DiceTotal = 6;
    g.bets.BetAmount[BS(100, 1)] = 1;  // cs0
    g.bets.BetAmount[BS(101, 1)] = 5;  // cs1
    // In all(6, 7) > any(6, 7) the member 6 exceeds neither right-hand member, so the whole
    // comparison is false.
    const std::pair<const char*, const char*> cases[] = {
        {"dice total = any(4, 5, 6, 8, 9, 10)", "-1"},
        {"dice total = any(4, 5, 8)", "0"},
        {"6 > all(2, 3, 7)", "0"},
        {"any(cs0, cs1) > 3", "-1"},
        {"all(cs0, cs1) > 3", "0"},
        {"all(6, 7) > any(5, 9)", "-1"},
        {"all(6, 7) > any(6, 7)", "0"},
        {"any(0, \"\", 0)", "0"},
        {"all(1, \"x\")", "-1"},
        {"any(> 10, 1, 2) = 1", "0"},
        {"all(> 10, 1, 2) = 1", "-1"},
    };
    for (const auto& [expression, value] : cases) EXPECT_EQ(Value(expression), value) << expression;
}

TEST_F(ReduceTest, DivisionByZeroDropsOnlyItsStatement) {
    EXPECT_EQ(Value("(1 / 0) + 2"), "<error 9999>");
    // The divisor is rounded to a whole number first: 0.4 becomes 0.
    EXPECT_EQ(Value("10 \\ 0.4"), "<error 9999>");
    Run({"cs1 = 5", "cs2 = 1 / 0", "cs3 = 7"});
    EXPECT_EQ(BetOf(1, 101), 5);
    EXPECT_EQ(BetOf(1, 102), 0);
    EXPECT_EQ(BetOf(1, 103), 7);
}

TEST_F(ReduceTest, ConcatenatedTextsLastUntilTheRunEnds) {
    Run({"csn1 = \"a\" & \"b\" & 1"});
    EXPECT_EQ(g.players.CheckStackNames[1 + 9], "ab1");
    EXPECT_EQ(g.autobet.Linked.ProgramStrings().size(), 3u);  // the linked "a" and "b" only
}

}  // namespace
