/*
 * Checks the phrase lists offered by the script editor: how many entries of each kind a family
 * holds, the order of the entries generated for bets, and what picking or copying an entry yields.
 * Entries are plain strings whose beginning tells their kind. The default settings are loaded
 * before the lists are built.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "autobet/editor/SyntaxLists.h"
#include "state/Globals.h"
#include "program/Defaults.h"

namespace {

struct Census {
    int phrases = 0, separators = 0, headings = 0;
};

Census Count(SyntaxFamily f) {
    Census c;
    for (const std::string& e : SyntaxListEntries(f)) {
        // Three dashes mark a separator and three blanks a heading; everything else counts as a
        // phrase.
        if (e.rfind("---", 0) == 0) ++c.separators;
        else if (e.rfind("   ", 0) == 0) ++c.headings;
        else ++c.phrases;
    }
    return c;
}

TEST(SyntaxLists, EveryListHoldsItsGroups) {
    SetDefaultSettings();
    struct Case {
        SyntaxFamily family;
        int phrases, separators, headings;
        const char* first;
    } cases[] = {
        {SyntaxFamily::Logic, 17, 2, 0, "If "},
        {SyntaxFamily::Variables, 212, 21, 0, "Initializing script "},
        {SyntaxFamily::Actions, 39, 7, 0, "Bet X on Y "},
        {SyntaxFamily::Modifiers, 52, 12, 4, "playerX "},
        {SyntaxFamily::Functions, 27, 1, 0, "Highest() "},
    };
    for (const Case& c : cases) {
        const Census n = Count(c.family);
        EXPECT_EQ(n.phrases, c.phrases) << c.first;
        EXPECT_EQ(n.separators, c.separators) << c.first;
        EXPECT_EQ(n.headings, c.headings) << c.first;
        // The first entry is compared with its trailing blank, which is part of the phrase.
        EXPECT_EQ(SyntaxListEntries(c.family).front(), c.first);
    }
}

TEST(SyntaxLists, GeneratedBetEntries) {
    SetDefaultSettings();
    const auto v = SyntaxListEntries(SyntaxFamily::Variables);
    // The entry must be in the list and must not be the last one, as the result is read one place
    // behind it without a check.
    auto after = [&](const std::string& e) { return *(std::find(v.begin(), v.end(), e) + 1); };
    EXPECT_EQ(after("Place6 "), "Place8 ");  // no 7 in the numbered families
    EXPECT_EQ(after("Hop bets "), "Hop13");   // hop entries without a blank
    EXPECT_EQ(after("Hop46"), "Hop55");
    EXPECT_EQ(after("Three "), "Seven ");     // one-roll names with one
    EXPECT_EQ(after("Hardway bets "), "Hard4 ");
    const auto actions = SyntaxListEntries(SyntaxFamily::Actions);
    EXPECT_NE(std::find(actions.begin(), actions.end(), "Playback dice roll file \"filename.rol\" from roll # X "),
              actions.end());
    EXPECT_EQ(v[v.size() - 1], "Hop() ");
    // Counts only separators of exactly 61 dashes, not every separator in the list.
    EXPECT_EQ(std::count(v.begin(), v.end(), std::string(61, '-')), 2);
}

TEST(SyntaxLists, PickingAnEntry) {
    using F = SyntaxFamily;
    // Separators and headings only divide the list and cannot be picked.
    EXPECT_FALSE(SyntaxEntryChoosable(F::Logic, std::string(47, '-')));
    EXPECT_FALSE(SyntaxEntryChoosable(F::Modifiers, "        Bets"));
    EXPECT_TRUE(SyntaxEntryChoosable(F::Modifiers, "current $ <def> "));
    // The <def> mark is shown in the list but removed from the inserted text, leaving a single
    // blank behind the word.
    EXPECT_EQ(SyntaxPickerText(F::Modifiers, "autobettor <def> "), "autobettor ");
    EXPECT_EQ(SyntaxPickerText(F::Modifiers, "bettor "), "bettor ");
    // A structure written with slashes is copied as separate lines, with a line holding one blank
    // between the keywords for the user's own text. An ordinary phrase is copied unchanged.
    EXPECT_EQ(SyntaxClipboardText(F::Logic, "If/Then/EndIf"), "If\r\n \r\nThen\r\n \r\nEndIf\r\n");
    EXPECT_EQ(SyntaxClipboardText(F::Logic, "If/Then/Else/EndIf"), "If\r\n \r\nThen\r\n \r\nElse\r\n \r\nEndIf\r\n");
    EXPECT_EQ(SyntaxClipboardText(F::Actions, "Bet X on Y "), "Bet X on Y ");
}

}  // namespace
