/*
 * Checks how an operand, given as a kind and a number, becomes text, and how run-time error codes
 * become messages. For strings the number is a reference, and an empty result can be valid or a
 * failure, so RunErrorCode is checked beside the text.
 */
#include "InterpreterFixture.h"

namespace {

using OperandTextTest = InterpreterTest;

TEST_F(OperandTextTest, NumbersAndStringReferences) {
    g.players.CheckStackNames[2 + 9 * 3] = "stack";
    const std::pair<std::pair<int32_t, double>, const char*> cases[] = {
        {{tk::Number, 7}, "7"},         {{tk::Number, -2.5}, "-2.5"},
        {{tk::Number, 1.0 / 3}, "0.333333333333333"},
        {{tk::String, 0}, ""},          {{tk::String, -15}, ""},
        {{tk::String, -2803}, "stack"}, {{tk::String, -901}, "P1"},
    };
    for (const auto& [operand, text] : cases) {
        g.autobet.RunErrorCode = 0;
        EXPECT_EQ(OperandText(operand.first, operand.second), text);
        EXPECT_EQ(g.autobet.RunErrorCode, 0);
    }
    // The date and time change between runs, so only their lengths are checked.
    EXPECT_EQ(OperandText(tk::String, -1).size(), 10u);  // mm-dd-yyyy
    EXPECT_EQ(OperandText(tk::String, -2).size(), 8u);   // hh:mm:ss
    for (double noText : {-900.0, -1000.0, -850.0}) {
        // Cleared each turn, or the 998 left by the previous reference would let the next one pass
        // unproved.
        g.autobet.RunErrorCode = 0;
        EXPECT_EQ(OperandText(tk::String, noText), "");
        EXPECT_EQ(g.autobet.RunErrorCode, 998) << noText;
    }
}

TEST_F(OperandTextTest, ErrorMessages) {
    EXPECT_EQ(RunTimeErrorText(801), "Reference to \"Left$\" function out of limits.");
    EXPECT_EQ(RunTimeErrorText(852), "Player not allowed to perform actions for other players.\rSee Options - Permissions.");
    EXPECT_EQ(RunTimeErrorText(855).find('\r'), std::string::npos);
    EXPECT_EQ(RunTimeErrorText(11), "");
    // Code 10000 has no wording of its own: it returns the last trapped error's text unchanged.
    g.core.LastErrorText = "Overflow, Error #6\r occurred at: Auto-bet AssignVariable";
    EXPECT_EQ(RunTimeErrorText(10000), g.core.LastErrorText);
}

}  // namespace
