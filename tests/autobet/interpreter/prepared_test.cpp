// A linked program is prepared once: each statement whose reduction the
// kinds of its elements decide is recorded as steps, and a run takes the
// steps instead of the passes. Both ways must give the same value, the
// same run-time error, the same trapped fault and the same random draws,
// and the statements that cannot be recorded must still run by the passes.
#include "InterpreterFixture.h"

#include "autobet/compiler/ScriptText.h"
#include "game/Rng.h"

namespace {

struct PreparedTest : InterpreterTest {
    // What the script's lines leave behind, run with the prepared steps
    // or by the passes alone.
    std::string Outcome(const std::vector<std::string>& lines, bool prepared) {
        g.players.CheckStackNames[1 + 9] = "<none>";
        g.bets.BetAmount[BS(101, 1)] = 7;  // cs1
        g.core.LastErrorText.clear();
        Randomize(4242);
        Script(1, lines);
        CompileALLAutobets();
        if (!g.autobet.ScriptsCompiled) return "<not compiled>";
        SetPreparedStepsTaken(prepared);
        RunAutoBet();
        SetPreparedStepsTaken(true);
        return g.players.CheckStackNames[1 + 9] + " | " + std::to_string(g.autobet.RunErrorCode) + " | " +
               g.core.LastErrorText + " | cs1 " + GeneralNumberText(BetOf(1, 101).ToDouble()) + " | place6 " +
               GeneralNumberText(BetOf(1, 33).ToDouble()) + " | strings " +
               std::to_string(g.autobet.Linked.ProgramStrings().size());
    }
    // Whether the statement of the script's first line was recorded.
    bool FirstStatementPrepared() {
        const ProgramForm& form = g.autobet.Linked.Prepared();
        for (size_t i = 1; i < form.statements.size(); ++i)
            if (g.autobet.Linked.ProgramTokens()[i].kind != tk::SeatHeader && form.statements[i].end > int32_t(i))
                return form.statements[i].prepared;
        return false;
    }
};

TEST_F(PreparedTest, EveryStatementRunsAlikeByItsStepsAndByThePasses) {
    const std::vector<std::vector<std::string>> scripts = {
        {"checkstackname1 = 2 ^ 3 ^ 2 * -3 + 10 \\ 4 mod 3 - 5 / 2"},
        {"checkstackname1 = -2 ^ 2 & \"x\" & 1.5"},
        {"checkstackname1 = not cs1 = 7 or 1 = 1 and 2 <> 3 xor -1"},
        {"checkstackname1 = (cs1 + (2 * (3 - 1))) * (cs1 mod 3)"},
        {"checkstackname1 = count(cs1, 0, 5, > 4, 9, 3) + sum(1, cs1, 2) + highest(3, cs1, 1) + avg(> 0, 2, 4)"},
        {"checkstackname1 = left$(\"abcdef\", cs1 - 4) & mid$(\"hello\", 2, 3) & len(\"four\") + abs(-cs1)"},
        {"checkstackname1 = \"abc\" < \"abd\" & (\"4\" + 1) & (\"4.0\" = 4)"},
        // A division by nought in the products stops the statement before
        // the sums, which would overflow, are reached.
        {"checkstackname1 = 10 ^ 308 + 10 ^ 308 + 5 / 0"},
        {"checkstackname1 = (1 / 0) + 2", "cs1 = cs1 + 1"},
        {"checkstackname1 = 7 mod 0 = 1 and cs1 \\ 0.2 > 1"},
        // An overflow ends the run where it happens.
        {"cs1 = cs1 * 2", "checkstackname1 = 10 ^ 308 * 10", "cs1 = 99"},
        {"checkstackname1 = sqr(-1)", "cs1 = 3"},
        {"checkstackname1 = int(rnd * 1000) - int(rnd * 100) & \",\" & int(rnd * 10)"},
        {"add 12 - place6 to place6", "cs1 = place6 * 2 + cs1"},
        {"if", "cs1 > 5 and place6 = 0", "then", "checkstackname1 = \"yes\" & cs1", "else",
         "checkstackname1 = \"no\"", "endif"},
        // Any/All lists and references run by the passes.
        {"checkstackname1 = any(cs1, 3) > 5 & all(1, 2) < any(0, 3)"},
        {"checkstackname1 = place(6) + 1"},
    };
    const std::string nothing = Outcome({"cs9 = 0"}, true);
    for (const auto& lines : scripts) {
        const std::string byPasses = Outcome(lines, false);
        const std::string bySteps = Outcome(lines, true);
        EXPECT_EQ(bySteps, byPasses) << lines.front();
        EXPECT_NE(bySteps, nothing) << lines.front();
    }
}

TEST_F(PreparedTest, ListComparisonsAndReferencesAreLeftToThePasses) {
    const std::pair<const char*, bool> cases[] = {
        {"cs2 = cs1 * 2 - (3 + cs1) / 4", true},
        {"cs2 = count(cs1, 2) + len(\"ab\" & cs1)", true},
        {"add 5 - cs1 to cs2", true},
        {"cs2 = any(cs1, 2) > 1", false},
        {"cs2 = all(1, 2)", false},
        {"cs2 = place(6)", false},
        {"add 5 to place(8)", false},
    };
    for (const auto& [line, prepared] : cases) {
        Script(1, {line});
        CompileALLAutobets();
        ASSERT_EQ(g.autobet.ScriptsCompiled, kOn) << line;
        EXPECT_EQ(FirstStatementPrepared(), prepared) << line;
    }
}

}  // namespace

namespace {

// The steps a run takes are those prepared from the program as it was last
// linked, whatever program of the same length stood before it.
TEST_F(PreparedTest, EachLinkIsPreparedWithItsOwnGeneration) {
    Script(1, {"cs1 = 2 + 3"});
    CompileALLAutobets();
    const uint64_t first = g.autobet.Linked.Generation();
    EXPECT_EQ(g.autobet.Linked.Prepared().generation, first);
    Script(1, {"cs1 = 2 * 3"});
    CompileALLAutobets();
    const LinkedProgram& linked = g.autobet.Linked;
    EXPECT_GT(linked.Generation(), first);
    EXPECT_EQ(linked.Prepared().generation, linked.Generation());
    RunAutoBet();
    EXPECT_EQ(BetOf(1, 101), 6);
}

}  // namespace
