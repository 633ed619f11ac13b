// Statements generated from the script grammar (operators, groups, lists,
// list functions with filters, text and number functions, variables and
// texts), from fixed seeds, each run by its prepared steps and by the
// passes alone. Both ways must leave the same values, errors and draws;
// a statement the compiler's check accepts links whole and never meets a
// fault of the interpreter's own structure at run time.
#include <random>

#include "InterpreterFixture.h"

#include "autobet/compiler/ScriptText.h"
#include "game/Rng.h"

namespace {

class StatementGenerator {
public:
    explicit StatementGenerator(uint32_t seed) : random_(seed) {}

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
};

struct GeneratedStatementsTest : InterpreterTest {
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
        Randomize(4242);
    }

    // What the lines leave behind, run by the prepared steps or by the
    // passes alone.
    std::string Outcome(const std::vector<std::string>& lines, bool prepared) {
        SetTable();
        Script(1, lines);
        CompileALLAutobets();
        if (!g.autobet.ScriptsCompiled) return "<not linked> " + g.core.LastErrorText;
        SetPreparedStepsTaken(prepared);
        RunAutoBet();
        SetPreparedStepsTaken(true);
        std::string s = g.players.CheckStackNames[1 + 9 * 9] + " | " + std::to_string(g.autobet.RunErrorCode) +
                        " | " + g.core.LastErrorText;
        for (int n : {7, 8, 9}) s += " | cs" + std::to_string(n) + " " + GeneralNumberText(BetOf(1, 100 + n).ToDouble());
        return s;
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
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += (s.empty() ? "" : " : ") + l;
    return s;
}

TEST_F(GeneratedStatementsTest, PreparedStepsAndPassesAgreeOnEveryAcceptedStatement) {
    int generated = 0, accepted = 0, bySteps = 0, byPasses = 0;
    for (uint32_t seed : {1u, 2u, 3u, 20261228u}) {
        StatementGenerator generate(seed);
        for (int i = 0; i < 250; ++i) {
            std::vector<std::string> lines = generate.Statement();
            if (i % 3 == 0) {  // now and then two statements, each prepared beside the other
                const std::vector<std::string> more = generate.Statement();
                lines.insert(lines.end(), more.begin(), more.end());
            }
            ++generated;
            if (!Accepted(lines)) continue;
            ++accepted;
            const std::string statement = Joined(lines);
            const std::string steps = Outcome(lines, true);
            CountForms(bySteps, byPasses);
            const std::string passes = Outcome(lines, false);
            ASSERT_EQ(steps.rfind("<not linked>", 0), std::string::npos) << statement << ": " << steps;
            ASSERT_EQ(steps, passes) << statement;
            // A fault that ends the run is an overflow of a value, never
            // one of the interpreter's own indexes or arguments.
            EXPECT_EQ(steps.find("Subscript out of range"), std::string::npos) << statement;
            const bool endedRun = steps.find("occurred at: Run auto-bet") != std::string::npos;
            if (endedRun) {
                EXPECT_NE(steps.find("Overflow, Error #6"), std::string::npos) << statement;
            }
        }
    }
    // The grammar reaches far enough: most statements compile, and many
    // are run each way.
    EXPECT_GT(accepted, generated / 2);
    EXPECT_GT(bySteps, accepted / 2);
    EXPECT_GT(byPasses, accepted / 4);
}

}  // namespace
