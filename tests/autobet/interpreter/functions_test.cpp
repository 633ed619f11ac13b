/*
 * Checks the functions a script can call, mostly through tables that pair an expression with the
 * text it should yield. Value runs one expression and returns its result as text, or "<error n>"
 * when it fails, so good and failing calls can share a table. The other tests run whole scripts
 * where a function depends on money moved earlier, on typed answers, or on being the target of a
 * bet.
 */
#include "InterpreterFixture.h"

#include "game/Seats.h"

namespace {

using FunctionsTest = InterpreterTest;

// A filter holds for the members after it: sum(1, 2, > 2, 3, 1) keeps 1, 2 and 3 but drops the
// last 1, giving 6. Number functions give 0 when no member passes. Count leaves out members worth
// 0, such as "abc", and stddev divides by the full number of members, so 2 and 4 give 1.
TEST_F(FunctionsTest, ListFunctionsWithTheirFilters) {
    const std::pair<const char*, const char*> cases[] = {
        {"count(0, 5, \"abc\", \"7\")", "2"},
        {"highest(\"9\", 9) & \"\"", "9"},
        {"highest(> 100, 1, 2)", "0"},
        {"highest$(> \"x\", \"a\") & \"\"", ""},
        {"sum(1, 2, > 2, 3, 1)", "6"},
        {"stddev(2, 4)", "1"},
        {"stddev(5)", "0"},
        {"avg(> 9, 1)", "0"},
        {"lowest(3, 1, 2)", "1"},
        {"lowest$(\"b\", \"a\", \"c\")", "a"},
        {"avg(1, 2, 6)", "3"},
    };
    for (const auto& [expression, value] : cases) EXPECT_EQ(Value(expression), value) << expression;
}

// A hop may be written 1.3 or 13, with the lower die first: 31 is refused although it lies between
// 11 and 66.
TEST_F(FunctionsTest, BetAndCheckstackReferencesNameTheirVariables) {
    g.bets.BetAmount[BS(1, 1)] = 3;    // Lay 4
    g.bets.BetAmount[BS(6, 1)] = 4;    // Lay 10
    g.bets.BetAmount[BS(33, 1)] = 5;   // Place 6
    g.bets.BetAmount[BS(67, 1)] = 6;   // Hop 1-3
    g.bets.BetAmount[BS(83, 1)] = 7;   // Hop 5-5
    g.bets.BetAmount[BS(199, 1)] = 8;  // checkstack 99
    g.players.CheckStackNames[1 + 9 * 0] = "rail";
    const std::pair<const char*, const char*> cases[] = {
        {"lay(4)", "3"},       {"lay(10)", "4"},       {"place(6)", "5"},    {"hop(1.3)", "6"},
        {"hop(13)", "6"},      {"hop(5.5)", "7"},      {"cs(99)", "8"},      {"csn(0)", "rail"},
        {"lay(7)", "<error 1>"}, {"lay(11)", "<error 1>"}, {"big(7)", "<error 8>"}, {"hop(31)", "<error 10>"},
        {"cs(100)", "<error 21>"}, {"die(3)", "<error 190>"}, {"player name(9)", "<error 850>"},
        {"sqr(-1)", "<error 100>"}, {"avg bankroll(526)", "<error 110>"},
    };
    for (const auto& [expression, value] : cases) EXPECT_EQ(Value(expression), value) << expression;
}

// A seat whose script visits the ATM before the seat's first roll reads
// the averages of a seat that brought that money: seat 1 sits down with
// $1,000 and takes $250 and puts back $100, seat 2 brings $1,150.
TEST_F(FunctionsTest, AverageBankrollCountsAnAtmVisitBeforeTheFirstRoll) {
    SetBeginningBankroll(1, 1000);
    SetBeginningBankroll(2, 1150);
    const std::vector<std::string> reads = {"checkstackname1 = avg bankroll(0)", "checkstackname2 = avg bankroll(5)",
                                            "checkstackname3 = avg bankroll(120)"};
    std::vector<std::string> visiting = {"atm withdraw 250", "atm deposit 100"};
    visiting.insert(visiting.end(), reads.begin(), reads.end());
    Script(1, visiting);
    Script(2, reads);
    Run();
    // 1000 + 250 - 100 = 1150, the sum seat 2 sat down with, which makes the two seats comparable.
    ASSERT_EQ(g.players.Bankroll[1], 1150);
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(g.players.CheckStackNames[size_t(1 + 9 * n)], g.players.CheckStackNames[size_t(2 + 9 * n)]) << n;
    // Two equally wrong averages would pass the comparison above, so one of them is also held to
    // its actual value.
    EXPECT_EQ(g.players.CheckStackNames[1 + 9 * 1], "1150");
}

// Int rounds down, so -2.5 gives -3. Instr counts from the start of the text wherever the search
// begins, so the second "c" of "abcabc" is at 6. Lengths beyond the text are cut to it, but a mid$
// start past the end is an error.
TEST_F(FunctionsTest, ArithmeticAndTextFunctions) {
    g.dice.Die1 = 2, g.dice.Die2 = 5;
    const std::pair<const char*, const char*> cases[] = {
        {"int(-2.5)", "-3"},
        {"die(2)", "5"},
        {"player name(2)", "P2"},
        {"left$(\"abc\", 5)", "abc"},
        {"left$(\"abcd\", 2.5)", "ab"},
        {"left$(\"abc\", -1)", "<error 801>"},
        {"mid$(\"abc\", 2, 5)", "bc"},
        {"mid$(\"abc\", 4, 1)", "<error 805>"},
        {"mid$(\"\", 1, 0)", "<error 805>"},
        {"removemid$(\"abcdef\", 2, 3)", "aef"},
        {"removeleft$(\"abc\", 5)", ""},
        {"right$(\"abcd\", 2)", "cd"},
        {"removeright$(\"abcd\", 1)", "abc"},
        {"insert$(\"abc\", 9, \"x\")", "abcx"},
        {"insert$(\"abc\", 1, 12)", "12abc"},
        {"instr(0, \"abcabc\", \"c\")", "3"},
        {"instr(4, \"abcabc\", \"c\")", "6"},
        {"instr(1, \"abc\", \"C\")", "0"},
        {"str$(5)", "5"},
        {"chr$(65)", "A"},
        {"chr$(300)", "<error 10000>"},
        {"asc(\"A\")", "65"},
        {"len(123)", "3"},
        {"val(\"12abc\")", "12"},
        {"space$(3) & \"|\"", "   |"},
    };
    for (const auto& [expression, value] : cases) EXPECT_EQ(Value(expression), value) << expression;
    // The fault trapped in chr$(300) leaves this text behind, and the cases after it don't clear
    // it.
    EXPECT_NE(g.core.LastErrorText.find("occurred at: Auto-bet AssignFunction"), std::string::npos);
}

TEST_F(FunctionsTest, TheInputBoxAsksInTheScriptsNameAndReturnsWhatWasTyped) {
    // Answers are used in the order queued, one for each question. The empty third one reads as 0
    // because input returns a number.
    fp.messages.answers.push_back({1, Money(25), Money(), "25"});
    fp.messages.answers.push_back({1, Money(), Money(), "hello"});
    fp.messages.answers.push_back({1, Money(), Money(), ""});
    EXPECT_EQ(Value("input(\"How much?\")"), "25");
    EXPECT_EQ(Value("input$(\"Say\")"), "hello");
    EXPECT_EQ(Value("input(\"Again\")"), "0");
    ASSERT_EQ(fp.messages.shown.size(), 3u);
    EXPECT_EQ(fp.messages.shown[0].title, "Auto-Bet (P1)");
    EXPECT_EQ(fp.messages.shown[0].text, "How much?");
    EXPECT_EQ(fp.messages.shown[0].help, 550);
    EXPECT_EQ(fp.messages.shown[1].style, 1089);
}

TEST_F(FunctionsTest, ABetFunctionNamingATargetIsSettable) {
    // Used as a target, place(5) stands for the bet itself, number 32, rather than for the amount
    // on it.
    Run({"bet 10 on place(5)"});
    EXPECT_EQ(BetOf(1, 32), 10);
}

}  // namespace
