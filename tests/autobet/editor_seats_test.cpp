/*
 * Checks how the editor moves between the players' scripts, how scripts are made active, and how a
 * script fault is shown. Each seat has a slot in the Script arrays of g.autobet; switching stores
 * the buffer in the old seat's slot and loads the new one with its selection and scroll position.
 * Entry 0 of ScriptActive stands for any seat and has to follow the others. Offers to run a script
 * go through a hook, which the fixture points at a recorder.
 */
#include <gtest/gtest.h>

#include "autobet/EditorFixture.h"
#include "autobet/editor/EditorSeats.h"

namespace {

// The hook is a plain function with no object to write to, so the offered seats are collected here
// and cleared before each test.
std::vector<int> gOffered;
void RecordOffer(int seat) { gOffered.push_back(seat); }

class EditorSeats : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        gOffered.clear();
        SetOfferScriptInitialise(&RecordOffer);
        g.players.PlayerNames[2] = "Bob";
    }
    void TearDown() override {
        // The hook is taken out again, so that later tests don't call the recorder.
        SetOfferScriptInitialise(nullptr);
        EditorTest::TearDown();
    }
};

TEST_F(EditorSeats, SwitchingStoresTheShownScriptAndBringsBackTheOthersView) {
    auto& a = g.autobet;
    a.ScriptLines[2] = {"x = 1", "y = 2", "z = 3"};
    a.ScriptSelStartY[2] = a.ScriptSelEndY[2] = 3;
    a.ScriptSelEndX[2] = 2;
    a.ScriptVScroll[2] = 2;
    a.AutoBetFilePaths[2] = "/home/bob/Scripts/Press.bet";
    // Seat 2's script is already active, so switching there ticks the box. Loading that state must
    // not count as activating it: no run is offered, and the game isn't marked as modified.
    a.ScriptActive[2] = kOn;
    Script({"bet 5 on passline"}, {1, 3});
    g.files.GameModified = kOff;
    SwitchEditorSeat(2);
    EXPECT_EQ(a.ScriptLines[1], TextLines{"bet 5 on passline"});
    EXPECT_EQ(a.ScriptSelStartX[1], 3);
    EXPECT_EQ(Text(), (TextLines{"x = 1", "y = 2", "z = 3"}));
    EXPECT_EQ(Sel(), "3.0 3.2");
    EXPECT_EQ(a.EditorVScroll, 2);
    // The caption shows only the file name from the path; a script without a path leaves the plain
    // title.
    EXPECT_EQ(window.caption, "Auto-Bet (Press.bet)");
    EXPECT_TRUE(window.activeBox);
    SwitchEditorSeat(1);
    EXPECT_EQ(Text(), TextLines{"bet 5 on passline"});
    EXPECT_EQ(Sel(), "1.3 1.3");
    EXPECT_EQ(window.caption, "Auto-Bet");
    EXPECT_EQ(g.files.GameModified, kOff);
    EXPECT_TRUE(gOffered.empty());
}

TEST_F(EditorSeats, TheListNamesTheSeatedPlayersInSeatOrder) {
    g.players.PlayerNames[1].clear();
    g.players.PlayerNames[5] = "Eve";
    g.autobet.AutoBetEditorPlayer = 7;  // an empty seat: the first listed is chosen
    int chosen = -1;
    const auto list = EditorPlayerList(chosen);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].seat, 2);
    EXPECT_EQ(list[1].name, "Eve");
    // chosen is an index into the list and not a seat number: seat 5 is the second entry and gives
    // 1.
    EXPECT_EQ(chosen, 0);
    g.autobet.AutoBetEditorPlayer = 5;
    EditorPlayerList(chosen);
    EXPECT_EQ(chosen, 1);
}

TEST_F(EditorSeats, ActivationKeepsTheAnySeatEntryAndOffersARun) {
    auto& a = g.autobet;
    // With seat 2 active from the start, clearing seat 1 must leave entry 0 on. It goes off only
    // once both seats are cleared.
    a.ScriptActive[2] = kOn;
    SetShownScriptActive(true);
    EXPECT_EQ(gOffered, std::vector<int>{1});
    EXPECT_EQ(a.ScriptActive[0], kOn);
    SetShownScriptActive(false);  // clearing never offers
    EXPECT_EQ(gOffered.size(), 1u);
    EXPECT_EQ(a.ScriptActive[0], kOn);  // seat 2 is still active
    EXPECT_EQ(g.files.GameModified, kOn);
    a.ScriptsCompiled = kOn;
    ASSERT_TRUE(DeactivateAllScripts({1, 2}));
    EXPECT_EQ(a.ScriptActive[0], kOff);
    EXPECT_EQ(a.ScriptsCompiled, kOff);
    EXPECT_TRUE(fp.messages.shown.empty());
    ASSERT_TRUE(ActivateAllScripts({1, 2}));
    // Activating the whole list adds one offer, for seat 0, instead of one for each seat.
    EXPECT_EQ(gOffered, (std::vector<int>{1, 0}));
    EXPECT_TRUE(window.activeBox);

    a.AutoBetRunning = kOn;
    // Answering No makes the call return false with the scripts and the box unchanged.
    fp.messages.answers.push_back({kAnswerNo});
    EXPECT_FALSE(DeactivateAllScripts({1, 2}));
    EXPECT_EQ(a.ScriptActive[1], kOn);
    EXPECT_TRUE(window.activeBox);
    EXPECT_EQ(fp.messages.shown.back().text,
              "You can't deactivate scripts while auto-betting is active.\r\rDo you want to interrupt auto-betting?");
}

TEST_F(EditorSeats, AFaultIsSelectedWithoutBlanksCommentsOrEmptyLines) {
    struct Case {
        const char* name;
        TextLines lines;
        CompileSpan span;
        const char* sel;
        const char* title;
    } cases[] = {
        {"start column only, a comment at the end", {"   bet 5 on x 'why"}, {1, 0, 1, 0}, "1.3 1.18",
         "Auto-bet script error in line 1"},
        {"a comment line and an empty line at the end", {"", "", "", "", "x = 1 :: 'c", "", "   'only"},
         {5, 7, 0, 4}, "5.0 5.5", "Auto-bet script error in line 5"},
        {"past the last line", {"a", "b = 2  "}, {40, 0, 0, 0}, "2.0 2.5", "Auto-bet script error in line 2"},
        {"end beyond a comment", {"x = 1 ' note"}, {1, 1, 0, 11}, "1.0 1.5", "Auto-bet script error in line 1"},
        {"a quoted apostrophe", {"show \"it's\" x"}, {1, 1, 0, 13}, "1.0 1.13", "Auto-bet script error in line 1"},
        {"over lines", {"if x = 1 then", "y = 2"}, {1, 2, 0, 5}, "1.0 2.5", "Auto-bet script error in lines 1 thru 2"},
    };
    for (const Case& c : cases) {
        Script(c.lines);
        SelectFault(c.span);
        EXPECT_EQ(Sel(), c.sel) << c.name;
        EXPECT_EQ(FaultTitle(), c.title) << c.name;
    }
}

TEST_F(EditorSeats, CheckScriptConfirmsOrShowsTheFault) {
    auto& a = g.autobet;
    Script({""});
    CheckScript();
    EXPECT_EQ(fp.messages.shown.back().text,
              "This feature checks to see that your Auto-Bet script is properly structured, "
              "but presently your script is empty.");

    Script({"if 1 = 1 then", "bet 5 on passline", "endif", "bet 5 on field"});
    // Set beforehand to tell the outcomes apart: a check that succeeds turns the flag off, while
    // one that finds a fault leaves it on.
    a.ScriptsCompiled = kOn;
    CheckScript();
    EXPECT_EQ(fp.messages.shown.back().text, "Your script is properly structured.");
    EXPECT_EQ(fp.messages.shown.back().style, 257);
    EXPECT_EQ(a.ScriptsCompiled, kOff);
    EXPECT_EQ(a.EditorLineBlock[1], 1);
    EXPECT_NE(a.EditorLineBlock[4], a.EditorLineBlock[3]);
    EXPECT_EQ(Text()[1], "   bet 5 on passline");  // re-indented by the compiler

    Script({"bet 5 on passline", "if 1 = 1 then"});
    a.ScriptsCompiled = kOn;
    CheckScript();
    EXPECT_EQ(fp.messages.shown.back().title, "Auto-bet script error in line 2");
    EXPECT_EQ(fp.messages.shown.back().style, 513);
    EXPECT_EQ(a.SelStartY, 2);
    EXPECT_EQ(a.ScriptsCompiled, kOn);
}

}  // namespace
