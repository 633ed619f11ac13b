// What a key, a button or a roll asked for through the yield of a compile
// or of a script run may do: nothing that compiles, links, replaces or runs
// the program inside them.
#include <fstream>
#include <functional>

#include "InterpreterFixture.h"
#include "autobet/CompilerFixture.h"
#include "commands/HotKeyPress.h"
#include "autobet/hotkeys/HotKeyTable.h"
#include "core/Ports.h"
#include "game/RollDice.h"
#include "support/TempAppFolder.h"

namespace {

// The yield port: runs `during` once, on the first turn `when` holds.
struct YieldingEvents final : EventPort {
    // The default lets the first yield through; a test narrows it to reach a chosen point of a
    // run.
    std::function<bool()> when = [] { return true; };
    std::function<void()> during;
    void DoEvents() override {
        if (!during || !when()) return;
        const auto f = std::move(during);
        // Cleared before the call, because the callback may itself compile or run and so yield
        // again, and that inner yield must find nothing to do. The tests also read the null as
        // proof that the yield took place.
        during = nullptr;
        f();
    }
};

struct ReentryTest : InterpreterTest {
    YieldingEvents events;
    TempAppFolder folder{"reentry"};
    void SetUp() override {
        InterpreterTest::SetUp();
        g.core.AppFolder = folder.dir.string() + "/";
        ports().events = &events;
        g.players.Bettor = 3;
        // The seat needs money for the hot-key's bet; otherwise a missing bet on place6 would not
        // show that the hot-key was refused.
        g.players.Bankroll[3] = 1000;
        const std::string path = g.core.AppFolder + "hot.bet";
        std::ofstream(path, std::ios::binary) << "bet 10 on place6\r\n";
        InsertHKRow(1, "A", path, "");
    }
    // The port points at a member of this fixture, so it must be unset before the fixture is
    // destroyed.
    void TearDown() override { ports().events = nullptr; }
    Money& Cs(int n) { return g.bets.BetAmount[size_t(BS(100 + n, 1))]; }
    // The program the active seats link to, with no yield doing anything.
    std::string Linked() {
        // A pending callback is set aside and put back, so that taking the reference text neither
        // triggers it nor uses it up.
        const auto during = std::move(events.during);
        events.during = nullptr;
        CompileALLAutobets();
        events.during = during;
        return TokensText(g.autobet.Linked.ProgramTokens());
    }
};

TEST_F(ReentryTest, WhatIsPressedInsideTheDryRunYieldLeavesTheLinkAsAsked) {
    Script(1, {"bet 5 on field", "cs1 = 7", "cs2 = cs1 + 1"});
    Script(2, {"bet 3 on passline"});
    const std::string asked = Linked();
    const struct {
        const char* what;
        std::function<bool()> press;  // true when it did something
    } presses[] = {
        {"hot-key", [] { return RunHotKey('A'); }},
        {"link", [] {
             // A link returns nothing to judge, so the press reports false and the comparison of
             // the linked tokens afterwards decides; the run is judged the same way by its bets.
             CompileALLAutobets();
             return false;
         }},
        {"compile", [] {
             CompileSpan span;
             CompileAutobets(0, span);
             // A start line of 0 means the compile succeeded, so a refused one has to leave
             // another value here.
             return span.startLine == 0;
         }},
        {"run", [] {
             RunAutoBet();
             return false;
         }},
        {"roll", [] {
             RollDice();
             return g.dice.RollInProgress == kOn;
         }},
    };
    for (const auto& p : presses) {
        // Starts as true so that a callback that was never called fails the check below instead of
        // passing it.
        bool did = true;
        events.during = [&] { did = p.press(); };
        CompileALLAutobets();
        EXPECT_EQ(events.during, nullptr) << p.what << ": the dry run yields";
        EXPECT_FALSE(did) << p.what;
        EXPECT_EQ(g.autobet.ScriptsCompiled, kOn) << p.what;
        EXPECT_EQ(TokensText(g.autobet.Linked.ProgramTokens()), asked) << p.what;
        EXPECT_EQ(BetOf(3, 33), 0) << p.what << ": the hot-key's script did not run";
        EXPECT_EQ(BetOf(1, 49), 0) << p.what << ": nor the seats' scripts";
        EXPECT_EQ(g.autobet.CompileInProgress, kOff);
    }
    // Shows that the refusals above came from the link in progress and not from a hot-key that
    // could never have worked.
    EXPECT_TRUE(RunHotKey('A')) << "once the link has ended the hot-key runs";
    EXPECT_GT(BetOf(3, 33), Money());
}

TEST_F(ReentryTest, InsideARunsYieldTheProgramAndItsArraysStayTheRuns) {
    // The subroutine sets cs1 and then returns to the line that sets cs2. The yield waits for cs1
    // to be 1, so it fires while the GOSUB is still open, and cs2 can become 1 only if the return
    // position survives what the callback does.
    Script(1, {"gosub \"sub\"", "cs2 = 1", "goto \"end\"", ": \"sub\"", "cs1 = 1", "return", ": \"end\""});
    Script(2, {"cs3 = 1"});
    const std::string linked = Linked();
    // Taken before any run, to show later that strings added while running are gone again.
    const size_t strings = g.autobet.Linked.ProgramStrings().size();
    bool hotKey = true;
    events.when = [&] { return Cs(1) == 1; };
    events.during = [&] {
        // Check Script's compile, a link, a hot-key and a second run, all
        // inside the subroutine of the run.
        CompileSpan span;
        CompileAutobets(2, span);
        // Unlike in the dry run, a compile is allowed here: it must succeed and still leave the
        // linked program as it is.
        EXPECT_EQ(span.startLine, 0);
        CompileALLAutobets();
        hotKey = RunHotKey('A');
        RunAutoBet();
    };
    RunAutoBet();
    EXPECT_FALSE(hotKey);
    EXPECT_EQ(Cs(2), 1) << "RETURN found its GOSUB after the compile";
    EXPECT_EQ(BetOf(2, 103), 1);
    EXPECT_EQ(TokensText(g.autobet.Linked.ProgramTokens()), linked);
    EXPECT_EQ(g.autobet.ScriptsCompiled, kOn);
    EXPECT_EQ(BetOf(3, 33), 0);

    // Interrupted: until the run has returned, nothing links over it.
    Cs(1) = Cs(2) = 0;
    events.when = [&] { return Cs(1) == 1; };
    events.during = [&] {
        // Switching this off interrupts the run, but the run is still on the call stack below this
        // callback. AutoBetRunning alone therefore cannot tell whether the program may be
        // replaced, and the link and the run that follow must still be refused.
        g.autobet.AutoBetRunning = kOff;
        CompileALLAutobets();
        RunAutoBet();
    };
    RunAutoBet();
    EXPECT_EQ(Cs(2), 0) << "the run stopped at the interruption";
    EXPECT_EQ(TokensText(g.autobet.Linked.ProgramTokens()), linked);
    EXPECT_EQ(g.autobet.Linked.ProgramStrings().size(), strings) << "the linked strings are whole";
    EXPECT_EQ(g.autobet.ProgramInUse, kOff);
}

TEST_F(ReentryTest, ScriptsWithNothingToRunAreNotRun) {
    Slot(1, {"", "   ", "' a comment only"});
    CompileALLAutobets();
    EXPECT_EQ(g.autobet.ScriptsCompiled, kOn);
    // Only the unused entry 0 is left: a seat without statements does not even add its seat token.
    EXPECT_EQ(g.autobet.Linked.ProgramTokens().size(), 1u);
    RunAutoBet();
    EXPECT_EQ(fp.clock.slept, 0) << "no run, so no banner and no pause";
    EXPECT_EQ(fp.screens.layouts, 0);

    Script(4, {"cs1 = 1"});
    // Seat 1 is still active with its blank lines, yet the program starts at seat 4.
    CompileALLAutobets();
    EXPECT_EQ(TokensText(g.autobet.Linked.ProgramTokens()), "@4 |1.0 v101 P4 = 1 |2.0");
    RunAutoBet();
    EXPECT_EQ(BetOf(4, 101), 1);
}

}  // namespace
