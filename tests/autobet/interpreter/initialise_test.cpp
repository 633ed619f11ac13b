/*
 * Offers to initialise auto-bet scripts and checks which seats then run. The fixture gives seat 1
 * a script that bets only in an initialising run and seat 2 one that bets in any run, so the two
 * cs1 bets show who ran and how. An answer must be queued before each offer.
 */
#include "InterpreterFixture.h"

namespace {

struct InitialiseTest : InterpreterTest {
    void SetUp() override {
        InterpreterTest::SetUp();
        Script(1, {"if", "initializing script", "then", "cs1 = 1", "endif"});
        Script(2, {"cs1 = 2"});
    }
};

TEST_F(InitialiseTest, YesRunsTheActivatedSeatsScriptAloneOnce) {
    fp.messages.answers.push_back({kAnswerYes, {}, {}, {}});
    OfferScriptInitialise(1);
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].title, "Auto-Bet");
    EXPECT_EQ(fp.messages.shown[0].style, 5126);
    EXPECT_EQ(fp.messages.shown[0].text.rfind("P1's auto-bet script has been activated.\r\r", 0), 0u);
    EXPECT_EQ(BetOf(1, 101), 1);  // it ran as an initialising run
    EXPECT_EQ(BetOf(2, 101), 0);  // seat 2's script did not run
    // Seat 2 was left out of this run only; its script is still active afterwards.
    EXPECT_EQ(g.autobet.ScriptActive[2], kOn);
    EXPECT_EQ(g.autobet.InitializingRun, kOff);
}

TEST_F(InitialiseTest, NoRunsNothingAndAllSeatsRunTogether) {
    fp.messages.answers.push_back({kAnswerNo, {}, {}, {}});
    OfferScriptInitialise(0);
    EXPECT_EQ(BetOf(1, 101), 0);
    EXPECT_EQ(fp.screens.updates, 0);
    fp.messages.answers.push_back({kAnswerYes, {}, {}, {}});
    OfferScriptInitialise(0);
    EXPECT_EQ(fp.messages.shown.back().text.rfind("All players' auto-bet scripts have been activated.", 0), 0u);
    // Seat 1's bet sits behind its "initializing script" condition, so 1 here proves the run for
    // all seats was an initialising one too.
    EXPECT_EQ(BetOf(1, 101), 1);
    EXPECT_EQ(BetOf(2, 101), 2);
}

TEST_F(InitialiseTest, AScriptWithAnErrorIsReportedAndNothingRuns) {
    // Seat 1's script is still sound, yet its bet stays 0: one bad script holds back every seat.
    Script(2, {"if"});
    fp.messages.answers.push_back({kAnswerYes, {}, {}, {}});
    OfferScriptInitialise(0);
    EXPECT_EQ(fp.messages.shown.back().title, "Auto-bet script error");
    EXPECT_EQ(BetOf(1, 101), 0);
}

}  // namespace
