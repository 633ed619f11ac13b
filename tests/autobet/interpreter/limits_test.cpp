// The bounds on what a script may hold while it runs: open GOSUBs and the
// length of a text. Past one the whole run stops with a trapped error and a
// message naming the line; within them, memory stays where it was.
#include <algorithm>

#include "InterpreterFixture.h"
#include "core/Ports.h"

namespace {

// Keeps the largest string table and GOSUB depth seen at the yields.
struct Watcher final : EventPort {
    size_t mostStrings = 0, mostRunTexts = 0;
    int32_t deepest = 0;
    void DoEvents() override {
        mostStrings = std::max(mostStrings, g.autobet.Linked.ProgramStrings().size());
        mostRunTexts = std::max(mostRunTexts, g.autobet.RunTexts.size());
        if (!g.autobet.GosubStack.empty()) deepest = std::max(deepest, g.autobet.GosubStack[0]);
    }
};

struct LimitsTest : InterpreterTest {
    Watcher watcher;
    void SetUp() override {
        InterpreterTest::SetUp();
        ports().events = &watcher;
    }
    void TearDown() override { ports().events = nullptr; }
    Money Cs(int n) const { return BetOf(1, 100 + n); }
    const std::string& Csn(int n) const { return g.players.CheckStackNames[size_t(1 + 9 * n)]; }
};

const std::string kStack = "Out of stack space, Error #28\r occurred at: Run auto-bet";
const std::string kText = "Out of string space, Error #14\r occurred at: Run auto-bet";
const std::string kGosubs =
    "\r\rMore than 10,000 subroutines were entered with GOSUB and not yet left with RETURN.";
const std::string kLong = "\r\rA text would have grown longer than 65,535 characters.";

TEST_F(LimitsTest, ScriptsPastABoundStopWithTheLineNamed) {
    const struct {
        std::vector<std::string> lines;  // one statement a line; the last sets cs9 unless the run stopped
        const char* error;               // "" when the script runs to its end
        const std::string* lastError;
        std::string told;
    } cases[] = {
        {{": \"deeper\"", "gosub \"deeper\"", "cs9 = 1"}, "stack", &kStack,
         "P1's auto-bet script was stopped in line 2." + kGosubs},
        {{"csn1 = \"x\"", "do", "csn1 = csn1 & csn1", "loop", "cs9 = 1"}, "text", &kText,
         "P1's auto-bet script was stopped in line 3." + kLong},
        {{"csn1 = space$(65536)", "cs9 = 1"}, "text", &kText, "P1's auto-bet script was stopped in line 1." + kLong},
        {{"csn1 = space$(65535)", "cs9 = 1"}, "", nullptr, ""},
        {{"csn1 = space$(65535)", "csn2 = \"x\" & csn1", "cs9 = 1"}, "text", &kText,
         "P1's auto-bet script was stopped in line 2." + kLong},
    };
    for (const auto& c : cases) {
        const std::string where = c.lines[1];
        SetUp();
        fp.messages.shown.clear();
        g.core.LastErrorText.clear();
        Run(c.lines);
        if (!*c.error) {
            EXPECT_EQ(Cs(9), 1) << where;
            EXPECT_TRUE(fp.messages.shown.empty()) << where;
            continue;
        }
        EXPECT_EQ(Cs(9), 0) << where << ": the run stops, not only the statement";
        EXPECT_EQ(g.core.LastErrorText, *c.lastError) << where;
        ASSERT_EQ(fp.messages.shown.size(), 1u) << where;
        EXPECT_EQ(fp.messages.shown[0].text, c.told) << where;
        EXPECT_EQ(fp.messages.shown[0].title, "Auto-Bet");
        EXPECT_LE(g.autobet.GosubStack.size(), 10021u) << where;
        EXPECT_EQ(g.autobet.AutoBetRunning, kOff);
    }
}

TEST_F(LimitsTest, TheDeepestGosubsAndLongestTextsThatFit) {
    Run({"gosub \"down\"", "goto \"end\"", ": \"down\"", "cs1 = cs1 + 1", "if cs1 < 10000 then", "gosub \"down\"",
         "endif", "return", ": \"end\"", "csn1 = \"x\"", "do", "csn1 = csn1 & csn1", "loop"});
    EXPECT_EQ(watcher.deepest, 10000);
    EXPECT_EQ(Csn(1).size(), 32768u) << "the last doubling that fits";
}

TEST_F(LimitsTest, TextsMadeInALoopDoNotPileUp) {
    Run({"cs1 = 0", "do", "csn2 = space$(1000) & \"x\"", "cs1 = cs1 + 1", "if cs1 >= 3000 then", "exitdo", "endif",
         "loop"});
    EXPECT_EQ(Cs(1), 3000);
    EXPECT_EQ(Csn(2).size(), 1001u);
    // The one literal stays the one string; the statement's two texts
    // are made again in the same two buffers at every turn of the loop.
    EXPECT_EQ(watcher.mostStrings, 2u);
    EXPECT_EQ(watcher.mostRunTexts, 2u);
    EXPECT_EQ(g.autobet.Linked.ProgramStrings().size(), 2u);
}

TEST_F(LimitsTest, InHyperDriveTheBoundStopsTheRunWithItsReason) {
    g.autoplay.AutoRollActive = g.autoplay.HyperDriveActive = kOn;
    Run({": \"deeper\"", "gosub \"deeper\""});
    EXPECT_EQ(g.autoplay.AutoRollActive, kOff);
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].title, "Hyper-Drive Stopped");
    EXPECT_EQ(fp.messages.shown[0].text, "P1's auto-bet script was stopped in line 2." + kGosubs);
}

}  // namespace
