// Statements generated from the script grammar (operators, groups, lists,
// list functions with filters, text and number functions, variables and
// texts), from fixed seeds, each run by its prepared steps and by the
// passes alone. Both ways must leave the same values, errors and draws;
// a statement the compiler's check accepts links whole and never meets a
// fault of the interpreter's own structure at run time. A second grammar
// mixes in terms that fail at run time, so that both ways must also stop
// a statement at the same step, with the same error, and go on alike.
#include <random>

#include "InterpreterFixture.h"

#include "autobet/ScriptCodes.h"
#include "autobet/compiler/ScriptText.h"
#include "autobet/interpreter/StepDisplay.h"
#include "game/Rng.h"

namespace {

class StatementGenerator {
public:
    // With `faults`, a term now and then is one that fails at run time.
    explicit StatementGenerator(uint32_t seed, bool faults = false) : random_(seed), faults_(faults) {}

    // One statement: an assignment of an expression, a condition, or an
    // amount added to a checkstack.
    std::vector<std::string> Statement() {
        switch (Pick(4)) {
            case 0: return {"checkstackname9 = " + Expression(3)};
            case 1: return {"cs9 = " + Expression(3)};
            case 2: return {"if", Expression(3), "then", "cs8 = 1", "else", "cs8 = 2", "endif"};
            default: return {"add " + Number(2) + " to cs7"};
        }
    }

private:
    std::mt19937 random_;
    bool faults_;

    int Pick(int n) { return int(random_() % uint32_t(n)); }
    template <size_t N> const char* OneOf(const char* const (&choices)[N]) { return choices[Pick(int(N))]; }

    std::string Expression(int depth) {
        std::string e = Term(depth);
        const int more = depth > 0 ? Pick(3) : 0;
        for (int i = 0; i < more; ++i) {
            static const char* const kOperators[] = {" ^ ", " * ", " / ", " \\ ", " mod ", " + ", " - ", " & ",
                                                     " = ", " <> ", " < ", " > ", " <= ", " >= ", " and ", " or ",
                                                     " xor "};
            e += OneOf(kOperators) + Term(depth - 1);
        }
        return e;
    }

    std::string Term(int depth) {
        if (faults_ && Pick(10) == 0) return Failing(depth);
        const int choice = depth > 0 ? Pick(12) : Pick(3);
        switch (choice) {
            case 0: return Number(Pick(3));
            case 1: return Variable();
            case 2: return Text();
            case 3: return "(" + Expression(depth - 1) + ")";
            case 4: return "-" + Term(depth - 1);
            case 5: return "not " + Term(depth - 1);
            case 6: return NumberFunction(depth - 1);
            case 7: return TextFunction(depth - 1);
            case 8: return ListFunction(depth - 1);
            case 9: return Term(depth - 1) + OneOf({" = ", " > ", " <= ", " <> "}) + AnyAll(depth - 1);
            case 10: return AnyAll(depth - 1) + OneOf({" < ", " >= ", " = "}) + Term(depth - 1);
            default: return AnyAll(depth - 1);
        }
    }

    std::string Number(int kind) {
        static const char* const kNumbers[] = {"0", "1", "2", "3", "7", "10", "0.5", "2.5", "3.5", "1000", "123.25"};
        return kind == 0 ? "rnd" : OneOf(kNumbers);
    }

    std::string Variable() {
        static const char* const kVariables[] = {"cs1", "cs2", "cs3", "cs4", "place6", "place8", "field", "bankroll",
                                                 "point", "dice total", "die1", "checkstackname1", "checkstackname2"};
        return OneOf(kVariables);
    }

    std::string Text() { return OneOf({"\"\"", "\"a\"", "\"Zb\"", "\"4\"", "\"4.5x\"", "\" 12 \"", "\"-3\""}); }

    std::string NumberFunction(int depth) {
        switch (Pick(6)) {
            case 0: return "sqr(" + Expression(depth) + ")";
            case 1: return "int(" + Expression(depth) + ")";
            case 2: return "abs(" + Expression(depth) + ")";
            case 3: return "len(" + Expression(depth) + ")";
            case 4: return "val(" + Expression(depth) + ")";
            default: return "instr(" + Number(1) + ", " + Expression(depth) + ", " + Text() + ")";
        }
    }

    std::string TextFunction(int depth) {
        switch (Pick(5)) {
            case 0: return "left$(" + Expression(depth) + ", " + Number(1) + ")";
            case 1: return "right$(" + Expression(depth) + ", " + Number(1) + ")";
            case 2: return "mid$(" + Expression(depth) + ", 1, " + Number(1) + ")";
            case 3: return "str$(" + Expression(depth) + ")";
            default: return "space$(" + Number(1) + ")";
        }
    }

    // A list's members, with a filter among them now and then.
    std::string Members(int depth) {
        std::string list;
        const int n = 1 + Pick(4);
        for (int i = 0; i < n; ++i) {
            if (i) list += ", ";
            if (Pick(4) == 0) list += std::string(OneOf({"> ", "< ", "<> ", ">= "})) + Number(1) + ", ";
            switch (Pick(5)) {
                case 0: list += OneOf({"place bets", "inside place bets", "hardway bets", "big bets"}); break;
                case 1: list += Variable(); break;
                case 2: list += Number(1); break;
                default: list += Expression(depth); break;
            }
        }
        return list;
    }

    std::string ListFunction(int depth) {
        static const char* const kLists[] = {"highest", "lowest", "avg", "stddev", "sum", "count", "highest$",
                                             "lowest$"};
        return std::string(OneOf(kLists)) + "(" + Members(depth) + ")";
    }

    std::string AnyAll(int depth) {
        const bool square = Pick(2) == 0;
        return std::string(OneOf({"any", "all"})) + (square ? "[" : "(") + Members(depth) + (square ? "]" : ")");
    }

    // A term that fails at run time as a script's own values make it fail:
    // a division by nought (the statement is dropped), a number or whole
    // number out of range or a power without a real result (the run ends),
    // a function's argument out of its limits (the statement is dropped
    // with the function's code, or with a trapped fault), a text longer
    // than a text may grow (the run stops), a subscript or a reference out
    // of range.
    std::string Failing(int depth) {
        const int d = depth > 0 ? depth - 1 : 0;
        switch (Pick(8)) {
            case 0: case 1: return Term(d) + OneOf({" / ", " \\ ", " mod "}) + Zero();
            case 2:
                switch (Pick(3)) {
                    case 0: return OneOf({"10 ^ 308 * 10", "2 ^ 1024", "-(10 ^ 308) - 10 ^ 308", "1e308 + 1e308"});
                    case 1: return "(" + Negative() + ") ^ 0.5";
                    default: return Pick(4) == 0 ? "not " + Huge() : Huge() + OneOf({" \\ 2", " mod 3", " and 1", " xor -1"});
                }
            case 3: case 4: case 5: return BadArgument(d);
            case 6: return LongText();
            default: return OutOfRange();
        }
    }

    // Values that divide by nought: nought itself, texts without a number,
    // and divisors that round to the whole number nought.
    std::string Zero() {
        return OneOf({"0", "0.4", "-0.5", "(cs1 - cs1)", "\"abc\"", "\"\"", "int(0.5)", "(die1 - 2)"});
    }
    std::string Negative() { return Pick(4) == 0 ? "-" + Number(1) + " - 1" : OneOf({"-1", "-0.5", "cs4"}); }
    std::string Huge() { return OneOf({"3000000000", "-2147483649", "2 ^ 40", "cs1 * 1e10"}); }

    std::string BadArgument(int depth) {
        switch (Pick(12)) {
            case 0: return "sqr(" + Negative() + ")";
            case 1: return std::string(OneOf({"left$(", "right$(", "removeleft$(", "removeright$("})) + Expression(depth) +
                           ", " + Negative() + ")";
            case 2: return "mid$(" + Expression(depth) + ", " + OneOf({"0", "-1", "99"}) + ", " + Number(1) + ")";
            case 3: return "removemid$(" + Expression(depth) + ", " + Negative() + ", 1)";
            case 4: return "insert$(" + Expression(depth) + ", " + OneOf({"0", "-2"}) + ", " + Text() + ")";
            case 5: return "space$(" + Negative() + ")";
            case 6: return std::string("chr$(") + OneOf({"256", "300", "-1"}) + ")";
            case 7: return std::string(OneOf({"asc(\"\")", "avg bankroll(526)"}));
            case 8: return std::string("die(") + OneOf({"0", "3", "1.5"}) + ")";
            case 9: return std::string("player name(") + OneOf({"0", "9"}) + ")";
            // Whole-number arguments out of range: a fault the function traps.
            case 10: return "left$(" + Expression(depth) + ", " + Huge() + ")";
            default: return "instr(" + Huge() + ", " + Expression(depth) + ", " + Text() + ")";
        }
    }

    std::string LongText() {
        switch (Pick(4)) {
            case 0: return "space$(65536)";
            case 1: return "(space$(40000) & space$(30000))";
            case 2: return "len(space$(65535) & " + Text() + ")";
            default: return "len(str$(space$(65535)) & " + Number(1) + ")";
        }
    }

    // Subscripts of the roll figures out of range, and references to bets
    // and checkstacks out of their limits; both run by the passes alone.
    std::string OutOfRange() {
        if (Pick(2) == 0) return std::string(OneOf({"# passes(", "# misses(", "# comeout rolls("})) + OneOf({"1", "13", "16"}) + ")";
        return OneOf({"lay(7)", "place(3)", "come(11)", "big(7)", "hard(5)", "hop(31)", "cs(100)", "csn(-1)"});
    }
};

// The steps window, with "&Next" pressed at once: the code and text of
// every step shown, an error's among them.
struct RecordedSteps final : StepDisplayPort {
    std::string shown;
    void ShowStepsWindow(const std::string&, const std::string& text) override {
        shown += " [" + std::to_string(g.autobet.RunErrorCode) + " " + text + "]";
        g.autobet.StepWait = kOff;
    }
};

struct GeneratedStatementsTest : InterpreterTest {
    RecordedSteps steps;
    void SetUp() override {
        InterpreterTest::SetUp();
        SetStepDisplayPort(&steps);
    }
    void TearDown() override { SetStepDisplayPort(nullptr); }

    // The table every statement starts from.
    void SetTable() {
        auto& b = g.bets;
        g.players.CheckStackNames[1 + 9] = "5 checks";
        g.players.CheckStackNames[1 + 9 * 2] = "";
        g.players.CheckStackNames[1 + 9 * 9] = "<none>";
        for (int n = 0; n <= 9; ++n) b.BetAmount[BS(100 + n, 1)] = 0;
        b.BetAmount[BS(101, 1)] = 7;
        b.BetAmount[BS(102, 1)] = Money::FromDouble(2.5);
        b.BetAmount[BS(103, 1)] = -3;
        b.BetAmount[BS(33, 1)] = 12;
        b.BetAmount[BS(34, 1)] = 0;
        b.BetAmount[BS(49, 1)] = 5;
        g.dice.Point = 6;
        g.dice.Die1 = 2;
        g.dice.Die2 = 3;
        g.dice.DiceTotal = 5;
        g.core.LastErrorText.clear();
        fp.messages.shown.clear();
        steps.shown.clear();
        Randomize(4242);
    }

    // What the lines leave behind, run single-stepped by the prepared steps
    // or by the passes alone: the values, the last statement's error code
    // and its text, the last error trapped, the messages shown, the code
    // and text of every step, and the next draw (the same when both ways
    // drew as often).
    std::string Outcome(const std::vector<std::string>& lines, bool prepared) {
        SetTable();
        Script(1, lines);
        CompileALLAutobets();
        if (!g.autobet.ScriptsCompiled) return "<not linked> " + g.core.LastErrorText;
        auto& a = g.autobet;
        SetPreparedStepsTaken(prepared);
        a.ShowSteps = a.AutoBetWindowOpen = kOn;
        a.AutoBetEditorPlayer = 1;
        RunAutoBet();
        a.ShowSteps = a.AutoBetWindowOpen = kOff;
        SetPreparedStepsTaken(true);
        std::string s = g.players.CheckStackNames[1 + 9 * 9] + " | " + std::to_string(a.RunErrorCode) + " " +
                        RunTimeErrorText(a.RunErrorCode) + " | " + g.core.LastErrorText;
        for (int n : {7, 8, 9}) s += " | cs" + std::to_string(n) + " " + GeneralNumberText(BetOf(1, 100 + n).ToDouble());
        for (const ShownMessage& m : fp.messages.shown) s += " | shown " + m.title + ": " + m.text;
        return s + " | next draw " + GeneralNumberText(Rnd()) + " | steps" + steps.shown;
    }

    // Counts the expression statements of the linked program that run by
    // their steps and those left to the passes.
    static void CountForms(int& bySteps, int& byPasses) {
        const LinkedProgram& linked = g.autobet.Linked;
        const std::vector<StatementForm>& forms = linked.Prepared().statements;
        for (size_t s = 1; s < forms.size(); ++s) {
            const int32_t kind = linked.ProgramTokens()[s].kind;
            if (forms[s].end <= int32_t(s) || tk::IsKeyword(kind) || kind == tk::SeatHeader) continue;
            ++(forms[s].prepared ? bySteps : byPasses);
        }
    }

    // Whether the compiler's check accepts the lines as seat 1's script.
    bool Accepted(const std::vector<std::string>& lines) {
        Script(1, lines);
        CompileSpan span;
        CompileAutobets(1, span);
        return span.startLine == 0;
    }

    // How far a grammar reached: the scripts made and accepted, and the
    // expression statements of those run by their steps and by the passes.
    struct Reach {
        int generated = 0, accepted = 0, bySteps = 0, byPasses = 0;
    };

    // From each seed, 250 scripts of one statement and now and then a
    // second (every `pairEvery`th, each prepared beside the other), each
    // the compiler's check accepts run both ways, which must agree;
    // `check` then sees the script, its outcome and whether its statements
    // all ran by their steps.
    template <class Check>
    void RunGenerated(std::initializer_list<uint32_t> seeds, bool faults, int pairEvery, Reach& reach, Check check) {
        for (uint32_t seed : seeds) {
            StatementGenerator generate(seed, faults);
            for (int i = 0; i < 250; ++i) {
                std::vector<std::string> lines = generate.Statement();
                if (i % pairEvery == 0) {
                    const std::vector<std::string> more = generate.Statement();
                    lines.insert(lines.end(), more.begin(), more.end());
                }
                ++reach.generated;
                if (!Accepted(lines)) continue;
                ++reach.accepted;
                const std::string statement = Joined(lines);
                const std::string steps = Outcome(lines, true);
                int bySteps = 0, byPasses = 0;
                CountForms(bySteps, byPasses);
                reach.bySteps += bySteps;
                reach.byPasses += byPasses;
                const std::string passes = Outcome(lines, false);
                ASSERT_EQ(steps.rfind("<not linked>", 0), std::string::npos) << statement << ": " << steps;
                ASSERT_EQ(steps, passes) << statement;
                check(statement, steps, byPasses == 0);
            }
        }
    }

    static std::string Joined(const std::vector<std::string>& lines) {
        std::string s;
        for (const std::string& l : lines) s += (s.empty() ? "" : " : ") + l;
        return s;
    }
};

TEST_F(GeneratedStatementsTest, PreparedStepsAndPassesAgreeOnEveryAcceptedStatement) {
    Reach reach;
    RunGenerated({1u, 2u, 3u, 20261228u}, false, 3, reach,
                 [](const std::string& statement, const std::string& steps, bool) {
                     // A fault that ends the run is an overflow of a value,
                     // never one of the interpreter's own indexes or arguments.
                     EXPECT_EQ(steps.find("Subscript out of range"), std::string::npos) << statement;
                     const bool endedRun = steps.find("occurred at: Run auto-bet") != std::string::npos;
                     if (endedRun) {
                         EXPECT_NE(steps.find("Overflow, Error #6"), std::string::npos) << statement;
                     }
                 });
    if (HasFatalFailure()) return;
    // The grammar reaches far enough: most statements compile, and many
    // are run each way.
    EXPECT_GT(reach.accepted, reach.generated / 2);
    EXPECT_GT(reach.bySteps, reach.accepted / 2);
    EXPECT_GT(reach.byPasses, reach.accepted / 4);
}

// What the run made of a statement, by the texts of its outcome.
struct FaultCounts {
    int divisions = 0, refused = 0, trapped = 0, runEnded = 0, stopped = 0, subscripts = 0;
    void Count(const std::string& outcome) {
        const auto has = [&](const char* text) { return outcome.find(text) != std::string::npos; };
        divisions += has("[9999 ");
        refused += has("out of limits") || has("Can't take square root");
        trapped += has("occurred at: Auto-bet Assign");
        runEnded += has("occurred at: Run auto-bet");
        stopped += has("Out of string space");
        subscripts += has("Subscript out of range");
    }
};

TEST_F(GeneratedStatementsTest, PreparedStepsAndPassesStopAndGoOnAlikeAfterEveryRunTimeError) {
    Reach reach;
    int failed = 0;
    FaultCounts faults, allBySteps;  // of every script, and of those whose statements all run by their steps
    // Often a second statement, to show what the first left behind.
    RunGenerated({5u, 6u, 7u, 20261229u}, true, 2, reach,
                 [&](const std::string& statement, const std::string& steps, bool bySteps) {
                     failed += steps.find("Unable to evaluate.") != std::string::npos ||
                               steps.find("No action taken.") != std::string::npos;
                     faults.Count(steps);
                     if (bySteps) allBySteps.Count(steps);
                     // A fault that ends the run is one of the values' own: a
                     // number out of range, a power without a real result, a
                     // text too long; never one of the interpreter's own indexes.
                     const std::string ends = "occurred at: Run auto-bet";
                     for (size_t at = steps.find(ends, steps.find(" | steps")); at != std::string::npos;
                          at = steps.find(ends, at + 1)) {
                         const size_t from = steps.rfind('[', at);
                         const std::string fault = steps.substr(from, at - from);
                         EXPECT_TRUE(fault.find("Overflow, Error #6") != std::string::npos ||
                                     fault.find("Invalid procedure call or argument, Error #5") != std::string::npos ||
                                     fault.find("Out of string space, Error #14") != std::string::npos)
                             << statement << ": " << fault;
                     }
                 });
    if (HasFatalFailure()) return;
    // The grammar leaves most statements compiled, most of them run by
    // their steps and a share of them failing, and reaches every kind of
    // run-time error, each but the subscripts (which only the passes
    // value) also in scripts that run by their steps alone.
    EXPECT_GT(reach.accepted, reach.generated / 2);
    EXPECT_GT(reach.bySteps, reach.byPasses);
    EXPECT_GT(failed, reach.accepted / 4);
    EXPECT_GT(faults.divisions, 30);
    EXPECT_GT(faults.refused, 40);
    EXPECT_GT(faults.trapped, 18);
    EXPECT_GT(faults.runEnded, 30);
    EXPECT_GT(faults.stopped, 20);
    EXPECT_GT(faults.subscripts, 10);
    EXPECT_GT(allBySteps.divisions, 12);
    EXPECT_GT(allBySteps.refused, 10);
    EXPECT_GT(allBySteps.trapped, 1);
    EXPECT_GT(allBySteps.runEnded, 15);
    EXPECT_GT(allBySteps.stopped, 8);
}

}  // namespace
