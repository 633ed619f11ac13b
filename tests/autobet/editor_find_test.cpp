/*
 * Checks finding and replacing text in the shown script. The functions take their settings from
 * the state behind FindReplace() and their starting point from the current selection, and they
 * report a match by selecting it, so consecutive calls in a test build on each other. A search
 * without a match leaves the selection alone and shows a message, which the tests read from
 * fp.messages.
 */
#include <gtest/gtest.h>

#include "autobet/EditorFixture.h"
#include "autobet/editor/FindReplace.h"

namespace {

class FindReplaceTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // FindReplace() hands out a reference to state that outlives a test. Without this reset, a
        // search text, direction or case setting from one test would steer the next.
        FindReplace() = FindReplaceState{};
    }
    void TearDown() override {
        FindReplace() = FindReplaceState{};
        EditorTest::TearDown();
    }
};

TEST_F(FindReplaceTest, ForwardSearchWrapsAndFindsAMatchAtTheCaret) {
    Script({"bet 5 on place6", "x = place", "aaa"}, {1, 9});
    FindReplace().findWhat = "place";
    const char* expected[] = {"1.9 1.14", "2.4 2.9", "1.9 1.14"};
    for (const char* sel : expected) {
        EXPECT_TRUE(FindNext());
        EXPECT_EQ(Sel(), sel);
    }
    FindReplace().findWhat = "aa";  // overlapping: only the first, then on to the next line
    Select({3, 0}, {3, 0});
    FindNext();
    EXPECT_EQ(Sel(), "3.0 3.2");
    FindNext();
    EXPECT_EQ(Sel(), "3.0 3.2");  // around the script and back to it
}

TEST_F(FindReplaceTest, BackwardSearchEndsBeforeTheSelectionAndWraps) {
    Script({"place", "", "x place place"}, {3, 8}, {3, 13});
    FindReplace().findWhat = "place";
    EXPECT_TRUE(FindPrevious());
    EXPECT_EQ(Sel(), "3.2 3.7");
    EXPECT_TRUE(FindPrevious());
    EXPECT_EQ(Sel(), "1.0 1.5");
    EXPECT_TRUE(FindPrevious());  // from the first line on to the last
    EXPECT_EQ(Sel(), "3.8 3.13");
}

TEST_F(FindReplaceTest, MatchCaseAndMisses) {
    Script({"bet 5 on PassLine"}, {1, 0});
    auto& f = FindReplace();
    f.findWhat = "passline";
    EXPECT_TRUE(FindNext());
    f.matchCase = true;
    // The search before this one moved the selection onto the word, so the caret is put back to
    // search the whole line again.
    Select({1, 0}, {1, 0});
    EXPECT_FALSE(FindNext());
    EXPECT_EQ(Sel(), "1.0 1.0");
    EXPECT_EQ(fp.messages.shown.back().text, "All text has been searched.");
    // This text is longer than the only line and can't fit at any column; that has to count as a
    // plain miss.
    f.findWhat = "bet 5 on PassLine and more";
    EXPECT_FALSE(FindPrevious());
    const size_t shown = fp.messages.shown.size();
    f.findWhat.clear();
    EXPECT_FALSE(FindNext());
    EXPECT_EQ(fp.messages.shown.size(), shown);  // an empty text searches nothing
}

TEST_F(FindReplaceTest, ReplaceSelectsFirstThenReplacesIgnoringCase) {
    Script({"Place6 place8"}, {1, 0});
    auto& f = FindReplace();
    f.findWhat = "place";
    f.replaceWith = "buy";
    // Case counts for the search but not for the test of what is already selected. The first call
    // therefore skips "Place6" and selects "place8", while the second replaces the selected
    // "Place" all the same. That shortens the line by two, so the next match moves from column 7
    // to 5.
    f.matchCase = true;
    ReplaceSelected();  // not selected yet: only found
    EXPECT_EQ(Text(), TextLines{"Place6 place8"});
    EXPECT_EQ(Sel(), "1.7 1.12");
    Select({1, 0}, {1, 5});
    ReplaceSelected();  // "Place" differs only in case and is replaced
    EXPECT_EQ(Text(), TextLines{"buy6 place8"});
    EXPECT_EQ(Sel(), "1.5 1.10");
    EXPECT_EQ(g.autobet.ScriptModified[1], kOn);
    // The same texts have been used twice by now, yet each history holds them once.
    EXPECT_EQ(f.findHistory, std::vector<std::string>{"place"});
    EXPECT_EQ(f.replaceHistory, std::vector<std::string>{"buy"});
    f.down = false;
    ReplaceSelected();
    EXPECT_EQ(Text(), TextLines{"buy6 buy8"});
    EXPECT_EQ(fp.messages.shown.back().text, "All text has been searched.");  // no earlier one left
}

TEST_F(FindReplaceTest, ReplaceWithNothingToFindInsertsAtTheCaret) {
    // With nothing to find, the empty selection counts as the match: the X goes in at column 1 and
    // the caret ends behind it.
    Script({"ab"}, {1, 1});
    FindReplace().replaceWith = "X";
    ReplaceSelected();
    EXPECT_EQ(Text(), TextLines{"aXb"});
    EXPECT_EQ(Sel(), "1.2 1.2");
}

TEST_F(FindReplaceTest, ReplaceAllCountsAndNeverSearchesWhatItInserted) {
    Script({"a b a", "ba"}, {1, 0});
    g.autobet.EditorLineBlock = {0, 1, 2};
    auto& f = FindReplace();
    f.findWhat = "a";
    f.replaceWith = "aa";
    EXPECT_EQ(ReplaceAll(), 3);
    EXPECT_EQ(Text(), (TextLines{"aa b aa", "baa"}));
    EXPECT_EQ(g.autobet.EditorLineBlock, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(fp.messages.shown.back().text, "All text has been searched.\r\r3 replacements were made.");
    f.findWhat = "zz";
    // Cleared by hand, because the replacements above set it and a run without any must leave it
    // off.
    g.autobet.ScriptModified[1] = kOff;
    EXPECT_EQ(ReplaceAll(), 0);
    EXPECT_EQ(fp.messages.shown.back().text, "All text has been searched.\r\r0 replacements were made.");
    EXPECT_EQ(g.autobet.ScriptModified[1], kOff);
    f.findWhat = "b";
    f.replaceWith = "";
    ReplaceAll();
    EXPECT_EQ(Text(), (TextLines{"aa  aa", "aa"}));
    EXPECT_EQ(fp.messages.shown.back().text, "All text has been searched.\r\r2 replacements were made.");
}

TEST_F(FindReplaceTest, OpeningProposesTheSelectedText) {
    Script({"bet 5 on place6", "x"}, {1, 4}, {1, 5});
    EXPECT_EQ(ProposedFindText(), "5");
    Select({2, 1}, {1, 9});
    EXPECT_EQ(ProposedFindText(), "place6");
    Select({1, 2}, {1, 2});
    EXPECT_EQ(ProposedFindText(), "");
}

}  // namespace
