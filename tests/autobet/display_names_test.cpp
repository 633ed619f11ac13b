/*
 * Checks the quoted names that messages use for codes. A code is looked up as a function or as a
 * variable, and the two tables are separate.
 */
#include <gtest/gtest.h>

#include "autobet/compiler/DisplayNames.h"
#include "state/Globals.h"
#include "program/Defaults.h"

namespace {

// Code 805 is "Mid$" as a function and "Checkstackname5" as a variable. Unknown functions give an
// empty text, unknown variables "Variable". A nullptr skips the variable check.
TEST(DisplayNames, FunctionsAndVariablesInQuotes) {
    SetDefaultSettings();
    const struct {
        int code;
        const char* function;
        const char* variable;
    } cases[] = {
        {4, "\"Come\"", nullptr},
        {999, "", "\"Variable\""},
        {35, "\"# of rolls since last\"", nullptr},
        {40, "", nullptr},
        {805, "\"Mid$\"", "\"Checkstackname5\""},
        {105, "", "\"Checkstack5\""},
        {899, "", "\"Checkstackname99\""},
        {900, "", "\"Variable\""},
        {1300, "", "\"Variable\""},
        {0, "", "\"Variable\""},
        {1501, "", "\"Most rolls in a hand\""},
        {3002, "", "\"Beginning new hand (new shooter)\""},
        {4607, "", "\"% of points\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FunctionDisplayName(c.code), c.function) << c.code;
        if (c.variable) { EXPECT_EQ(VariableDisplayName(c.code), c.variable) << c.code; }
    }
    // Bet names are read from the settings at the call, so a renamed bet shows its new name.
    g.bets.BetName[43] = "Pass Line (renamed)";
    EXPECT_EQ(VariableDisplayName(43), "\"Pass Line (renamed)\"");
}

}  // namespace
