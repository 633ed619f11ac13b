/*
 * Runs whole scripts and checks what happens between statements: condition blocks, loops, jumps,
 * subroutines, interruption, pauses and the step display. The fixture installs two fake ports
 * before each test and removes them afterwards; one records every step and lets the run go on, the
 * other can switch AutoBetRunning off at a yield. Results are mostly read back as checkstack bets,
 * which a script writes as cs1, cs2 and so on and which keep their values from one run to the
 * next. SingleStep has to be called before the run whose steps a test wants to read.
 */
#include "InterpreterFixture.h"

#include "autobet/interpreter/StepDisplay.h"
#include "core/Ports.h"

namespace {

// The steps window, pressing "&Next" at once; it keeps each step's text,
// caption and the editor's selection.
struct FakeSteps final : StepDisplayPort {
    std::vector<std::string> texts, captions, selections;
    void ShowStepsWindow(const std::string& caption, const std::string& text) override {
        const auto& a = g.autobet;
        captions.push_back(caption);
        texts.push_back(text);
        selections.push_back(std::to_string(a.SelStartY) + "." + std::to_string(a.SelStartX) + "-" +
                             std::to_string(a.SelEndY) + "." + std::to_string(a.SelEndX));
        g.autobet.StepWait = kOff;
    }
};

// The user interrupting the run at the first yield after checkstack 1 of
// seat 1 has been named "ab".
struct FakeEvents final : EventPort {
    bool interrupt = false;
    void DoEvents() override {
        // Names are stored at seat + 9 * checkstack, so 1 + 9 is checkstack 1 of seat 1.
        if (interrupt && g.players.CheckStackNames[1 + 9] == "ab") g.autobet.AutoBetRunning = kOff;
    }
};

struct RunLoopTest : InterpreterTest {
    FakeSteps steps;
    FakeEvents events;
    void SetUp() override {
        InterpreterTest::SetUp();
        SetStepDisplayPort(&steps);
        ports().events = &events;
    }
    // Both ports point at members of this fixture and must not outlive it.
    void TearDown() override {
        SetStepDisplayPort(nullptr);
        ports().events = nullptr;
    }
    // Single steps with the editor open on seat 1.
    void SingleStep() {
        g.autobet.ShowSteps = g.autobet.AutoBetWindowOpen = kOn;
        g.autobet.AutoBetEditorPlayer = 1;
    }
    Money Cs(int n) const { return BetOf(1, 100 + n); }
};

TEST_F(RunLoopTest, ConditionLinesOfABlockAreJoinedByOr) {
    // The first condition is false and the second true; joined by and, cs1 would stay 0.
    Run({"if", "1 = 2", "2 = 2", "then", "cs1 = 5", "endif"});
    EXPECT_EQ(Cs(1), 5);
    SingleStep();
    Run({"if", "1 = 2", "2 = 3", "then", "cs2 = 5", "endif"});
    EXPECT_EQ(Cs(2), 0);
    // Six lines give five steps, because the skipped action cs2 = 5 shows none.
    EXPECT_EQ(steps.texts, (std::vector<std::string>{
                               "Beginning of condition block.", "Condition is false.", "Condition is false.",
                               "End of condition block and beginning of action block.\rConditions were false, so next "
                               "action block will be skipped.",
                               "End of If/Then structure."}));
}

TEST_F(RunLoopTest, AConditionOfBlanksIsFalseAndTheTextZeroIsTrue) {
    SingleStep();
    // The & makes each condition a text. The first block gives four steps, 0 to 3, as its action
    // is skipped; the second gives five, 4 to 8. The two conditions are therefore steps 1 and 5 of
    // nine.
    Run({"if", "\"  \" & \"\"", "then", "cs1 = 1", "endif", "if", "\"0\" & \"\"", "then", "cs2 = 1", "endif"});
    ASSERT_EQ(steps.texts.size(), 9u);
    EXPECT_EQ(Cs(1), 0);
    EXPECT_EQ(Cs(2), 1);
    EXPECT_EQ(steps.texts[1], "Condition is false.");
    EXPECT_EQ(steps.texts[5], "Condition is true.");
}

TEST_F(RunLoopTest, ElseIfChainsPerformExactlyOneBlock) {
    const auto chain = [&](const char* first, const char* second) {
        // Bets outlive a run, so a block performed by the previous call would otherwise still show
        // its 1.
        g.bets.BetAmount[BS(101, 1)] = g.bets.BetAmount[BS(102, 1)] = g.bets.BetAmount[BS(103, 1)] = 0;
        Run({"if", first, "then", "cs1 = 1", "elseif", second, "then", "cs2 = 1", "else", "cs3 = 1", "endif"});
        // One digit for each block in order: 010 means that only the elseif block was performed.
        return std::to_string(Cs(1).Fix()) + std::to_string(Cs(2).Fix()) + std::to_string(Cs(3).Fix());
    };
    EXPECT_EQ(chain("1 = 1", "1 = 1"), "100");
    EXPECT_EQ(chain("1 = 2", "1 = 1"), "010");
    EXPECT_EQ(chain("1 = 2", "1 = 2"), "001");
}

TEST_F(RunLoopTest, LoopsJumpsAndSubroutines) {
    // EXITDO leaves the loop from inside an if block once cs1 reaches 3, and the jump then passes
    // over cs2 = 9. A line with just a quoted text is a label.
    Run({"do", "cs1 = cs1 + 1", "if", "cs1 >= 3", "then", "exitdo", "endif", "loop", "goto \"skip\"", "cs2 = 9",
         "\"skip\"", "cs3 = cs1"});
    EXPECT_EQ(Cs(1), 3);
    EXPECT_EQ(Cs(2), 0);
    EXPECT_EQ(Cs(3), 3);
    // A RETURN without a GOSUB does nothing; 25 nested GOSUBs grow the stack.
    std::vector<std::string> lines{"return", "gosub \"a1\"", "goto \"end\""};
    // Each label calls the next one, up to a25, which sets cs4. On the way back every level adds 1
    // to cs5, so 25 shows that no return was lost or taken twice.
    for (int i = 1; i <= 25; ++i) {
        lines.push_back("\"a" + std::to_string(i) + "\"");
        lines.push_back(i < 25 ? "gosub \"a" + std::to_string(i + 1) + "\"" : "cs4 = 9");
        lines.push_back("cs5 = cs5 + 1");
        lines.push_back("return");
    }
    // The goto in the opening lines leads here; without it the run would fall into the subroutines
    // after they had already returned.
    lines.push_back("\"end\"");
    lines.push_back("cs6 = 1");
    Run(lines);
    EXPECT_EQ(Cs(4), 9);
    EXPECT_EQ(Cs(5), 25);
    EXPECT_EQ(Cs(6), 1);
    EXPECT_GE(g.autobet.GosubStack.size(), 41u);
}

// A long sum runs by its prepared steps; a long Any/All comparison is
// gathered whole into the work array, which grows to hold it.
TEST_F(RunLoopTest, AStatementLongerThanTheWorkArrayRuns) {
    std::string sum = "cs1 = 0", list = "any(0";
    // The list is 126 zeros followed by a single 1, so the comparison is true only if the very
    // last member was gathered too.
    for (int i = 0; i < 125; ++i) sum += " + 1", list += ", 0";
    Run({sum, "if", list + ", 1) = 1", "then", "cs2 = 1", "endif"});
    EXPECT_EQ(Cs(1), 125);
    EXPECT_EQ(Cs(2), 1);
    EXPECT_GE(g.autobet.WorkElements.size(), 301u);
}

TEST_F(RunLoopTest, AnInterruptionStopsBeforeTheNextStatementAndEndsTheRunInFull) {
    events.interrupt = true;
    // The second statement builds the name that FakeEvents waits for, so the interruption falls
    // between it and cs2 = 1.
    Run({"cs1 = 1", "csn1 = \"a\" & \"b\"", "cs2 = 1"});
    EXPECT_EQ(Cs(1), 1);
    EXPECT_EQ(g.players.CheckStackNames[1 + 9], "ab");
    EXPECT_EQ(Cs(2), 0);
    EXPECT_EQ(g.autobet.AutoBetRunning, kOff);
    // Entry 0 and the linked "a" and "b": the "ab" built while running is dropped even though the
    // run was cut short.
    EXPECT_EQ(g.autobet.Linked.ProgramStrings().size(), 3u);
    EXPECT_GT(fp.screens.layouts, 0);
}

TEST_F(RunLoopTest, StepsAreShownInTheEditorOnTheRunningSeat) {
    g.autobet.ShowSteps = kOn;
    Run({"cs1 = 1"});
    EXPECT_TRUE(steps.texts.empty());  // the editor is closed
    // The failing statement is still shown as a step, with its reason, and does not end the run in
    // an error.
    Script(1, {"cs1 = 1", "cs2 = 1 / 0"});
    SingleStep();
    g.autobet.AutoBetEditorPlayer = 2;  // the seat's header switches the editor to it
    Run();
    EXPECT_EQ(g.autobet.AutoBetEditorPlayer, 1);
    EXPECT_EQ(steps.texts, (std::vector<std::string>{"Action taken.", "No action taken.\rDivision by zero."}));
    EXPECT_EQ(steps.captions[0], "Auto-Bet Steps (P1)");
}

TEST_F(RunLoopTest, AHotKeyScriptActsForTheBettor) {
    SingleStep();
    g.autobet.AutoBetEditorPlayer = 0;
    g.autobet.ScriptLines[0] = {"cs1 = 4"};
    const auto hotKey = [] {
        CompileSpan span;
        // Slot 0 holds the hot-key's script. It is compiled and linked on its own, without
        // CompileALLAutobets, so the seats' scripts take no part.
        CompileAutobets(0, span);
        // A failure here leaves only the lambda, not the test; the checks after each call still
        // run.
        ASSERT_EQ(span.startLine, 0);
        LinkProgram(g.autobet.ScriptTokens, g.autobet.ScriptStrings);
        RunAutoBet();
    };
    g.players.Bettor = 2;
    hotKey();
    EXPECT_EQ(BetOf(2, 101), 4);
    // Without a bettor the script acts for no seat, and the caption loses its player suffix.
    g.players.Bettor = 0;
    hotKey();
    EXPECT_EQ(g.autobet.ScriptPlayer, 0);
    EXPECT_EQ(steps.captions.back(), "Auto-Bet Steps");
}

TEST_F(RunLoopTest, ARunStartedDuringARunDoesNothing) {
    Script(1, {"cs1 = 1"});
    CompileALLAutobets();
    // Set by hand to stand for a run already going on.
    g.autobet.AutoBetRunning = kOn;
    RunAutoBet();
    EXPECT_EQ(Cs(1), 0);
    // The refused call must leave the flag on, since it belongs to the run that is still active.
    EXPECT_EQ(g.autobet.AutoBetRunning, kOn);
}

TEST_F(RunLoopTest, AVisibleRunLastsItsPauseAndHyperDriveDoesNot) {
    Run({"cs1 = 1"});
    EXPECT_GT(fp.clock.slept, 0);
    // The fake clock adds up over runs, so it is set back before the second one.
    fp.clock.slept = 0;
    g.autoplay.HyperDriveActive = kOn;
    Run({"cs1 = 1"});
    EXPECT_EQ(fp.clock.slept, 0);
}

TEST_F(RunLoopTest, TheStatementIsSelectedWithoutItsBlanksAndColons) {
    SingleStep();
    // Lines count from 1 and columns from 0. The first statement ends at column 7, before its
    // blank and colon, and the third starts at column 3, after its indent.
    Slot(1, {"cs1 = 1 :", "if", "   1 = 1", "then", "endif"});  // as the editor indents them
    Run();
    ASSERT_GE(steps.selections.size(), 3u);
    EXPECT_EQ(steps.selections[0], "1.0-1.7");  // cs1 = 1
    EXPECT_EQ(steps.selections[1], "2.0-2.2");  // if
    EXPECT_EQ(steps.selections[2], "3.3-3.8");  // 1 = 1
    // At the end the caret stands at the end of the last line.
    EXPECT_EQ(g.autobet.SelStartY, 5);
    EXPECT_EQ(g.autobet.SelStartX, 5);
}

}  // namespace
