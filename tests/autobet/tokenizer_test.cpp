/*
 * Feeds short scripts to the compiler's build stage and compares the token stream, rendered as
 * text, with the expected one. Scripts go into slot 1 of the global state, CompileBuild turns them
 * into tokens and a table of string literals, and a fault comes back as a line in the span plus a
 * message text. Most tests are tables of cases run through the Tokens helper, while the fault
 * cases call the compiler themselves because that helper expects success. The last two tests check
 * names against the vocabulary and the layout of the phrase table behind it.
 */
#include "CompilerFixture.h"

#include "autobet/compiler/Build.h"
#include "autobet/compiler/PhraseTable.h"

namespace {

struct TokenizerTest : CompilerTest {
    // Runs the tokenizer alone on `lines` in slot 1.
    std::string Tokens(const std::vector<std::string>& lines, CompileSpan* spanOut = nullptr) {
        g.autobet.ScriptLines[1] = lines;
        g.autobet.ScriptTokens.assign(1, {});
        // One blank entry is put in first, so the first literal stored gets index 1 and shows as
        // S1 in the token text. Resetting both tables here keeps the cases of one test independent
        // of each other.
        g.autobet.ScriptStrings.assign(1, {});
        CompileSpan span;
        std::string name;
        CompileBuild(1, span, name);
        if (spanOut) *spanOut = span;
        // A start line of 0 means no fault. On a fault the check fails and prints the compiler's
        // message, but the tokens built so far are still returned for the caller's comparison.
        EXPECT_EQ(span.startLine, 0) << g.core.MsgText;
        return TokensText(g.autobet.ScriptTokens);
    }
};

struct Script {
    std::vector<std::string> lines;
    const char* tokens;
};

TEST_F(TokenizerTest, StatementEndsAndKeywords) {
    // A mark such as |1.18 gives a line and the count of characters passed on it. In "if bankroll
    // > 100 then bet 5 on passline" the word "if" ends after 2 characters, 18 stand before "then"
    // and 22 are passed at its end, hence |1.2, |1.18 and |1.22. The closing mark stands at column
    // 0 of the line after the last one. Blank and comment lines leave just that mark, and two
    // plain bets on successive lines get no mark between them, while a colon does add one.
    const Script cases[] = {
        {{}, "@1 |1.0"},
        {{"", "   ", "' only a comment"}, "@1 |4.0"},
        {{"if bankroll > 100 then bet 5 on passline"},
         "@1 |1.0 if |1.2 V1301 > 100 |1.18 then |1.22 A481 5 to V43 |2.0"},
        {{"do", "if 1 = 1 then", "exitdo", "endif", "loop"},
         "@1 |1.0 do |2.0 if |2.2 1 = 1 |2.9 then |3.0 exitdo |4.0 endif |5.0 loop |6.0"},
        {{"if", "bankroll > 100", "then"}, "@1 |1.0 if |2.0 V1301 > 100 |3.0 then |4.0"},
        {{"goto 10", "go to \"Start\"", "gosub 20"}, "@1 |1.0 goto 10 |2.0 goto S1 |3.0 gosub 20 |4.0"},
        {{"bet 5 on field : the : bet 5 on passline"}, "@1 |1.0 A481 5 to V49 |1.16 |1.22 A481 5 to V43 |2.0"},
        {{"bet 1 on field", "bet 2 on field"}, "@1 |1.0 A481 1 to V49 A481 2 to V49 |3.0"},
    };
    for (const Script& c : cases) EXPECT_EQ(Tokens(c.lines), c.tokens) << (c.lines.empty() ? "" : c.lines[0]);
}

TEST_F(TokenizerTest, NumbersTheStandardFormWritesWithAnExponentStayWhole) {
    // The standard form writes these as 1E+15 and 1E-05; each is one number.
    const Script cases[] = {
        {{"cs1 = 1000000000000000 + 2"}, "@1 |1.0 V101 = 1E+15 + 2 |2.0"},
        {{"cs1 = 0.00001, -0.000025"}, "@1 |1.0 V101 = 1E-05 , - 2.5E-05 |2.0"},
        {{"cs1 = 1234567890123456789"}, "@1 |1.0 V101 = 1.23456789012346E+18 |2.0"},
    };
    for (const Script& c : cases) EXPECT_EQ(Tokens(c.lines), c.tokens) << c.lines[0];
}

TEST_F(TokenizerTest, PhrasesOfTheVocabulary) {
    // Longer phrases must win over their parts: "% of rolls" is one variable, V2503, while "50% of
    // bankroll" falls back to the percent sign and becomes 50 * 0.01 * V1301. A following
    // parenthesis also changes the choice, since "# of rolls" gives V2504 but "# rolls(7)" gives
    // the function F34. Numbered names are computed, so checkstack5, cs#5 and cs5 all give 100 + 5
    // = V105. Filler such as "the" and "$" leaves no token.
    const Script cases[] = {
        {{"two"}, "@1 |1.0 V56 |2.0"},
        {{"once + twice"}, "@1 |1.0 1 + 2 |2.0"},
        {{"hours"}, "@1 |1.0 V1200 |2.0"},
        {{"checkstack5 cs#5 cs5 cs5.total cs5."}, "@1 |1.0 V105 V105 V105 V105 V105 |2.0"},
        {{"checkstacks"}, "@1 |1.0 V980 |2.0"},
        {{"checkstack names"}, "@1 |1.0 V990 |2.0"},
        {{"number of rolls"}, "@1 |1.0 V2504 |2.0"},
        {{"# of rolls"}, "@1 |1.0 V2504 |2.0"},
        {{"# rolls(7)"}, "@1 |1.0 F34 ( 7 ) |2.0"},
        {{"50% of bankroll"}, "@1 |1.0 50 * 0.01 * V1301 |2.0"},
        {{"% of rolls"}, "@1 |1.0 V2503 |2.0"},
        {{"% of rolls(7)"}, "@1 |1.0 F33 ( 7 ) |2.0"},
        {{"input()"}, "@1 |1.0 F125 ( S0 ) |2.0"},
        {{"# rolls since last seven > 10"}, "@1 |1.0 Y27 V58 > 10 |2.0"},
        {{"total wagered on place6 last session"}, "@1 |1.0 Y0 X1 to V33 H4 |2.0"},
        {{"point is established"}, "@1 |1.0 V3710 |2.0"},
        {{"all(inside place bets)"}, "@1 |1.0 I3 ( V4051 ) |2.0"},
        {{"bet $10 on the come"}, "@1 |1.0 A481 10 to V45 |2.0"},
        {{"show message cr"}, "@1 |1.0 A210 F811 ( 13 ) & F811 ( 10 ) |2.0"},
    };
    for (const Script& c : cases) EXPECT_EQ(Tokens(c.lines), c.tokens) << c.lines[0];
}

TEST_F(TokenizerTest, StringLiteralsAndComments) {
    // The apostrophe inside "It's " belongs to the literal, and the one after the closing quotes
    // starts the comment. The empty literal is written as S0 and takes no new entry, so "Two" on
    // the next line becomes S2.
    EXPECT_EQ(Tokens({"show message \"It's \" & \"\" ' it's a comment", "show message \"Two\""}),
              "@1 |1.0 A210 S1 & S0 A210 S2 |3.0");
    // Three entries are the blank one at index 0 plus the two literals that have text. The
    // assertion stops the test before the indexing below could run past the end.
    ASSERT_EQ(g.autobet.ScriptStrings.size(), 3u);
    EXPECT_EQ(g.autobet.ScriptStrings[1].text, "It's ");
    EXPECT_EQ(g.autobet.ScriptStrings[2].text, "Two");
    EXPECT_EQ(g.autobet.ScriptStrings[1].labelIndex, 0);
}

TEST_F(TokenizerTest, SeatedPlayersReadAsTheirSeat) {
    g.players.PlayerNames[3] = "Joe";
    g.players.PlayerNames[5] = "Jo  Lee";
    // Matching ignores case and the length of a run of spaces: "jo   lee" with three spaces finds
    // "Jo  Lee" with two, in seat 5, and gives P5. "of" before a player turns into a
    // multiplication sign in the tokens.
    EXPECT_EQ(Tokens({"bankroll of JOE + bankroll of jo   lee"}), "@1 |1.0 V1301 * P3 + V1301 * P5 |2.0");
}

struct Fault {
    std::vector<std::string> lines;
    int line;
    const char* message;
};

// Each case compiles directly, since Tokens would report the expected fault as a failure. The
// message quotes just the first element not understood: "betz 5" names betz, and "c&e" names c.
// The name joe is unknown here because no seat is given that name, unlike in the test above.
TEST_F(TokenizerTest, FaultsNameTheLineOnly) {
    const Fault cases[] = {
        {{"bet 5 on passline", "betz 5"}, 2, "Unknown or misplaced element:\r\rbetz\r"},
        {{"c&e"}, 1, "Unknown or misplaced element:\r\rc\r"},
        {{"joe"}, 1, "Unknown or misplaced element:\r\rjoe\r"},
        {{"bet 5 on field", "bet bankroll of playername on field"}, 2,
         "Unknown player\r\rPlease enter actual name of player or refer to player's position such as player1, "
         "player2, etc."},
        {{"wins session"}, 1, "Please specify:\r\rcurrent session, last session, or all sessions."},
        {{"wins hand"}, 1, "Please specify:\r\rcurrent hand, last hand, or all hands."},
    };
    for (const Fault& c : cases) {
        g.autobet.ScriptLines[1] = c.lines;
        g.autobet.ScriptTokens.assign(1, {});
        g.autobet.ScriptStrings.assign(1, {});
        CompileSpan span;
        std::string name;
        CompileBuild(1, span, name);
        EXPECT_EQ(span.startLine, c.line) << c.lines.back();
        // The three fields are tested by their sum, so a fault carries a line number but no end
        // line or columns.
        EXPECT_EQ(span.endLine + span.startColumn + span.endColumn, 0) << c.lines.back();
        EXPECT_EQ(g.core.MsgText, c.message) << c.lines.back();
    }
}

// The line normaliser closes a literal left open, so the literal runs to the
// end of its line and nothing after the quote is read as script.
TEST_F(TokenizerTest, LiteralLeftOpenRunsToTheEndOfItsLine) {
    EXPECT_EQ(Tokens({"show message \"open : bet 5"}), "@1 |1.0 A210 S1 |2.0");
    EXPECT_EQ(g.autobet.ScriptStrings[1].text, "open : bet 5");
}

// A refused name is overwritten in place with a fixed marker and a message is set; an accepted one
// is left as it was with no message. Articles are refused when nothing else remains, so "the  A"
// fails but "The Rock" passes. Vocabulary is matched by whole words, which is why "Anna" passes
// although it starts with a refused "A".
TEST_F(TokenizerTest, PlayerNameCheck) {
    const struct {
        const char* name;
        const char* message;  // "" when accepted
    } cases[] = {
        {"7", "Unfortunately, a player's name can't be all numeric because it would cause confusion in "
              "auto-betting.\r\r"},
        {"1.5", "Unfortunately, a player's name can't be all numeric because it would cause confusion in "
                "auto-betting.\r\r"},
        {"Ann-Marie", "Unfortunately, \"Ann-Marie\" contains a word, phrase, or symbol used in auto-betting and "
                      "therefore can't be used as a player's name.\r\r"},
        {"Big Joe", "Unfortunately, \"Big Joe\" contains a word, phrase, or symbol used in auto-betting and "
                    "therefore can't be used as a player's name.\r\r"},
        {"A", "Unfortunately, \"A\" is passed over in auto-betting and therefore can't be used as a player's "
              "name.\r\r"},
        {"The", "Unfortunately, \"The\" is passed over in auto-betting and therefore can't be used as a player's "
                "name.\r\r"},
        {"the  A", "Unfortunately, \"the  A\" is passed over in auto-betting and therefore can't be used as a "
                   "player's name.\r\r"},
        {"O'Brien", "Unfortunately, \"O'Brien\" contains a quotation mark or an apostrophe, which begin a text or a "
                    "comment in auto-betting, and therefore can't be used as a player's name.\r\r"},
        {"Al \"Ace\"", "Unfortunately, \"Al \"Ace\"\" contains a quotation mark or an apostrophe, which begin a text "
                       "or a comment in auto-betting, and therefore can't be used as a player's name.\r\r"},
        {"Joe", ""},
        {"The Rock", ""},
        {"Anna", ""},
    };
    for (const auto& c : cases) {
        // Accepted names are expected to leave the text empty, so a message left by the previous
        // case has to be cleared first.
        g.core.MsgText.clear();
        g.core.MsgStyle = 0;
        std::string name = c.name;
        CheckNameAgainstVocabulary(1, name);
        if (*c.message) {
            EXPECT_EQ(name, ">>>reserved word<<<");
            EXPECT_EQ(g.core.MsgStyle, 585);
        } else {
            EXPECT_EQ(name, c.name);
        }
        EXPECT_EQ(g.core.MsgText, c.message);
    }
}

TEST(PhraseTable, FixedRowsStandWhereTheScriptsRelyOnThem) {
    const std::vector<PhraseRow> rows = BuildPhraseTable(false);
    // The rows run from 0 to 982. A different size has to end the test here, because the last
    // check reads row 982 directly.
    ASSERT_EQ(rows.size(), 983u);
    EXPECT_EQ(rows[1].phrase, "(");
    EXPECT_EQ(rows[190].phrase, " csn#");
    // Row 191 holds checkstack 99, whose code is 100 + 99 = V199. Its place, straight after the "
    // csn#" row, is part of what is checked, so inserting a row earlier in the table breaks these
    // expectations.
    EXPECT_EQ(rows[191].phrase, " cs99 ");
    EXPECT_EQ(rows[191].code, " V199 ");
    EXPECT_EQ(rows[594].phrase, " csn0.");
    EXPECT_EQ(rows[594].code, " V800.");
    EXPECT_EQ(rows[595].phrase, " initializing script ");
    EXPECT_EQ(rows[982].code, " F825 L020 S000 L021 ");
}

}  // namespace
