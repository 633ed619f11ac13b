/*
 * Compiles small scripts and compares what comes out. A script that passes must return a span with
 * startLine 0 and leave its tokens in g.autobet; a refused one must leave its message in
 * g.core.MsgText and the place at fault in the span. Slots, settings and results are globals that
 * get their defaults once before a test, so the cases of one test run on the same state and a
 * compile has to replace what the one before it left. Group codes are also looked up directly,
 * without a script.
 */
#include "CompilerFixture.h"

#include "autobet/compiler/Build.h"
#include "autobet/compiler/Distribute.h"
#include "autobet/compiler/Misc.h"
#include "autobet/compiler/Organize.h"

namespace {

// A script that must compile and its tokens in the notation of TokenText. Element 0 is left out
// there, so the first word printed is element 1, and links such as "then>15" are counted on that
// basis.
struct Script {
    std::vector<std::string> lines;
    const char* tokens;
};

// Block links are element numbers. In the do script "do" is element 3, "endif" 15 and "loop" 17:
// "then>15" skips to the endif, "do>17" and "exitdo>17" lead to the loop, and "loop>3" leads back.
// With several branches a "then" points at the next branch (20, then 37), while "elseif" and
// "else" point at the endif (48).
TEST_F(CompilerTest, CompiledScripts) {
    // Jump operands are replaced by the element number of their label: the label is element 4, so
    // goto "start" becomes S4 and gosub 100 becomes 4. A bet reference is followed by its P, H, X
    // and Y codes, with defaults for those the script leaves out; words such as "won last hand
    // total player3" change them even when they stand before the bet. A reference being set is
    // written with a small v, one being read with a capital V.
    const Script cases[] = {
        {{}, "@1 |1.0"},
        {{"bet 5 on passline"}, "@1 |1.0 A481 5 to v43 P1 H3 X1 Y34 |2.0"},
        {{"do", "if 1 = 1 then", "exitdo", "endif", "loop"},
         "@1 |1.0 do>17 |2.0 if |2.2 1 = 1 |2.9 then>15 |3.0 exitdo>17 |4.0 endif |5.0 loop>3 |6.0"},
        {{"if 1 = 1 then", "bet 1 on field", "elseif 2 = 2 then", "bet 2 on field", "else", "bet 3 on field", "endif"},
         "@1 |1.0 if |1.2 1 = 1 |1.9 then>20 |2.0 A481 1 to v49 P1 H3 X1 Y34 |3.0 elseif>48 |3.6 2 = 2 |3.13 then>37 "
         "|4.0 A481 2 to v49 P1 H3 X1 Y34 |5.0 else>48 |6.0 A481 3 to v49 P1 H3 X1 Y34 |7.0 endif |8.0"},
        {{": \"Start\" :", "bet 5 on field", "goto \"start\""},
         "@1 |1.0 |1.1 #1 |2.0 A481 5 to v49 P1 H3 X1 Y34 |3.0 goto S4 |4.0"},
        {{": 100 :", "gosub 100", "return"}, "@1 |1.0 |1.1 #1 |2.0 gosub 4 |3.0 return |4.0"},
        {{"cs1 = highest(place bets) + 1"},
         "@1 |1.0 v101 P1 = F126 (>1 V31 P1 H3 X1 Y34 , V32 P1 H3 X1 Y34 , V33 P1 H3 X1 Y34 , V34 P1 H3 X1 Y34 , "
         "V35 P1 H3 X1 Y34 , V36 P1 H3 X1 Y34 )>1 _ + 1 |2.0"},
        {{"take down inside place bets"},
         "@1 |1.0 A460 v32 P1 H3 X1 Y34 , v33 P1 H3 X1 Y34 , v34 P1 H3 X1 Y34 , v35 P1 H3 X1 Y34 |2.0"},
        {{"cs2 = # rolls(7) + # rolls 3.4 + # rolls since last 3.4"},
         "@1 |1.0 v102 P1 = F34 (>1 7 )>1 P0 H3 Y0 + V2504 P0 H3 Y3.4 + V2505 P0 H3 Y3.4 |2.0"},
        {{"cs2 = won last hand total player3 place6"}, "@1 |1.0 v102 P1 = V33 P3 H2 X2 Y22 |2.0"},
        {{"cs2 = # points 6 passed + shooter + player3"}, "@1 |1.0 v102 P1 = V4606 P0 H3 X7 Y6 + V3200 + 3 |2.0"},
        {{"cs2 = place6 expected value"}, "@1 |1.0 v102 P1 = V33 P1 H3 X5 Y32 |2.0"},
        {{"rolls per hour = 100"}, "@1 |1.0 v3603 = 100 |2.0"},
        {{"if all(field, passline) > 10 then", "endif"},
         "@1 |1.0 if |1.2 I3 (>1 V49 P1 H3 X1 Y34 , V43 P1 H3 X1 Y34 )>1 _ > 10 |1.29 then>25 |2.0 endif |3.0"},
        // Lists within lists, and groups side by side in one list: each
        // list's end slot right after its own bracket, each group's members
        // where the group stood.
        {{"if any(highest(big bets, lowest(hardway bets)), sum(big bets)) > 1 then", "endif"},
         "@1 |1.0 if |1.2 I2 (>1 F126 (>1 V50 P1 H3 X1 Y34 , V51 P1 H3 X1 Y34 , F127 (>1 V52 P1 H3 X1 Y34 , V53 P1 H3 X1 "
         "Y34 , V54 P1 H3 X1 Y34 , V55 P1 H3 X1 Y34 )>1 _ )>1 _ , F130 (>1 V50 P1 H3 X1 Y34 , V51 P1 H3 X1 Y34 )>1 _ )>1 _ "
         "> 1 |1.67 then>73 |2.0 endif |3.0"},
    };
    // The span is checked first, with the compiler's message in the output, because a token
    // mismatch alone would not tell why a script was refused.
    for (const Script& c : cases) {
        const CompileSpan span = Compile(c.lines);
        EXPECT_EQ(span.startLine, 0) << (c.lines.empty() ? "" : c.lines[0]) << ": " << g.core.MsgText;
        EXPECT_EQ(TokensText(g.autobet.ScriptTokens), c.tokens) << (c.lines.empty() ? "" : c.lines[0]);
    }
}

// Slot 0 keeps its own number in the header, "@0", but a bet without a named player goes to the
// current bettor: with Bettor 6 the bet carries P6, where a seat's script carries the seat's
// number.
TEST_F(CompilerTest, HotKeySlotTakesTheBettorAsItsPlayer) {
    g.players.Bettor = 6;
    Compile({"bet 5 on field"}, 0);
    EXPECT_EQ(TokensText(g.autobet.ScriptTokens), "@0 |1.0 A481 5 to v49 P6 H3 X1 Y34 |2.0");
}

// String entries start at 1, hence four elements for three strings. A label's labelIndex is its
// element number in the token array, while the entry used by goto keeps 0. "Start" is element 4;
// ten elements follow, the eight of the bet and two others, which puts label 20 at 15. A numbered
// label is stored as text, and the goto's spelling is kept as typed although upper and lower case
// match.
TEST_F(CompilerTest, LabelsKnowWhereTheyStand) {
    Compile({": \"Start\" :", "bet 5 on field", ": 20 :", "goto \"START\""});
    const auto& s = g.autobet.ScriptStrings;
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[1].text, "Start");
    EXPECT_EQ(s[1].labelIndex, 4);
    EXPECT_EQ(s[2].text, "START");
    EXPECT_EQ(s[2].labelIndex, 0);
    EXPECT_EQ(s[3].text, "20");
    EXPECT_EQ(s[3].labelIndex, 15);
}

struct Fault {
    std::vector<std::string> lines;
    CompileSpan span;
    const char* message;
};

// Compiles the cases in slot 1 and compares message and span exactly, so a trailing "\r" in a
// message counts. If a script unexpectedly passes, its startLine of 0 fails the comparison even
// when MsgText still holds an older text.
void ExpectFaults(CompilerTest& t, const std::vector<Fault>& cases) {
    for (const Fault& c : cases) {
        const CompileSpan span = t.Compile(c.lines);
        // Failures are labelled with the last line of the script, so a case needs at least one
        // line; for a block that label is often just "endif".
        const std::string where = c.lines.back();
        EXPECT_EQ(g.core.MsgText, c.message) << where;
        EXPECT_EQ(span.startLine, c.span.startLine) << where;
        EXPECT_EQ(span.endLine, c.span.endLine) << where;
        EXPECT_EQ(span.startColumn, c.span.startColumn) << where;
        EXPECT_EQ(span.endColumn, c.span.endColumn) << where;
    }
}

TEST_F(CompilerTest, BracketsListsAndLabels) {
    ExpectFaults(*this, {
        {{"bet 1 on field", "cs1 = (3 + 4"}, {1, 3, 0, 0}, "Missing or improperly placed parenthesis."},
        {{"cs1 = 3 + 4)"}, {1, 2, 0, 0}, "Missing or improperly placed parenthesis."},
        {{"bet 5 on place"}, {1, 2, 0, 0}, "Missing or inappropriate reference to \"Place\" bet."},
        {{"cs1 = player"}, {1, 2, 0, 0}, "Missing or inappropriate reference to \"Player\"."},
        {{"if any place6 > 1 then", "endif"}, {1, 1, 2, 18},
         "Lists defined by \"Any\" must be enclosed in brackets.\r\rFor example:\r\r      Any(Big6, Field, Checkstacks)\r"
         "      Any[4,5,6,8,9,10]"},
        {{": \"Start\" :", ": \"start \" :"}, {2, 3, 1, 0}, "A duplicate label exists in line 1"},
        {{": 10 :", "bet 1 on field", ": \"10\" :"}, {1, 2, 1, 0}, "A duplicate line number exists in line 3"},
    });
}

// Two references of the same kind in one place clash: two hands, two players, two results or two
// bets. Other cases pair a variable with a modifier that has no value for it, such as "working"
// with the last hand. The last script shows the span of a statement between colons: the colons
// stand at columns 15 and 32, and the span runs from 16 to 33, just past each.
TEST_F(CompilerTest, ModifiersThatDoNotApply) {
    const std::string amb = "Ambiguous variable references";
    // The joined messages are temporary strings, and the cases hold only pointers into them. They
    // live until this whole call ends, so the list must stay inside the call; moved to a variable
    // of its own, it would point at freed text.
    ExpectFaults(*this, {
        {{"cs1 = place6 last hand last session"}, {1, 2, 0, 0}, "Ambiguous hand references"},
        {{"cs1 = place6 player2 player3"}, {1, 2, 0, 0}, "Ambiguous player references"},
        {{"cs1 = place6 wins losses"}, {1, 2, 0, 0}, "Ambiguous variable modifiers"},
        {{"cs1 = place6 field"}, {1, 2, 0, 0}, amb.c_str()},
        {{"cs1 = wins"}, {1, 2, 0, 0}, amb.c_str()},
        {{"cs1 = bankroll won"}, {1, 2, 0, 0}, amb.c_str()},
        {{"cs1 = # rolls 13"}, {1, 2, 0, 0}, (amb + "\rReference to rolls out of limits.").c_str()},
        {{"cs1 = # rolls 3.7"}, {1, 2, 0, 0}, (amb + "\rReference to rolls out of limits.").c_str()},
        {{"cs1 = # rolls 7.5"}, {1, 2, 0, 0}, (amb + "\rReference to rolls out of limits.\r").c_str()},
        {{"cs1 = # passes 13"}, {1, 2, 0, 0}, amb.c_str()},
        {{"cs1 = # points 7"}, {1, 2, 0, 0}, amb.c_str()},
        {{"cs1 = # points naturals"}, {1, 2, 0, 0}, "Ambiguous variable references."},
        {{"cs1 = most rolls in a hand current hand"}, {1, 2, 0, 0},
         (amb + "\r\r\"Most rolls in a hand\" only applies to\rcurrent session, last session, or all sessions.").c_str()},
        {{"cs1 = # rolls since last 7 last session"}, {1, 2, 0, 0},
         (amb + "\r\r\"# of rolls since last\" only applies to\rcurrent session or all sessions.").c_str()},
        {{"cs1 = place6 working last hand"}, {1, 2, 0, 0},
         "Ambiguous variable references.\r\r'Working' only applies to current hand or session."},
        {{"cs1 = place6 current last session"}, {1, 2, 0, 0},
         (amb + "\r\r'Current' only applies to\rcurrent hand, current session, or all sessions.").c_str()},
        {{"cs1 = place6 high tendered"}, {1, 2, 0, 0}, (amb + "\r\r'High' only applies to resolved wagers.").c_str()},
        {{"cs1 = place6 wagered expected value"}, {1, 2, 0, 0},
         (amb + "\r\r'Expected value'\ronly available as net or net %").c_str()},
        {{"cs1 = place6 naturals"}, {1, 2, 0, 0}, "Ambiguous variable references."},
        {{"bet 1 on field : cs1 = place6 7 : bet 2 on field"}, {1, 1, 16, 33}, amb.c_str()},
    });
}

// These words are valid when read but not as the target of a statement; a past hand, for example,
// compiles on the right of an assignment. The spans here carry just the start line, and the other
// three numbers stay 0.
TEST_F(CompilerTest, TargetsThatCannotBeSet) {
    ExpectFaults(*this, {
        {{"point = 5"}, {1, 0, 0, 0}, "\"Point\" is a read-only variable and cannot be assigned a value."},
        {{"sqr(4) = 5"}, {1, 0, 0, 0}, "\"Sqr\" is a read-only function and cannot be assigned a value."},
        {{"bet 5 on place6 last hand"}, {1, 0, 0, 0},
         "Unable to set the value of a bet that is not in the current hand or session."},
        {{"bet 5 on place6 wins"}, {1, 0, 0, 0}, "Only able to set the value of current wagers."},
        {{"bet 5 on place6 high"}, {1, 0, 0, 0}, "Only able to set the current $ value of a bet."},
        {{"if : \"x\" : then", "endif"}, {1, 0, 0, 0},
         "Improper placement of label.\rLabels cannot appear within condition statements (between If and Then)."},
    });
}

TEST_F(CompilerTest, BlockStructure) {
    ExpectFaults(*this, {
        {{"bet 1 on field", "endif"}, {2, 3, 0, 0}, "Unassociated ENDIF."},
        {{"if 1 = 1 then", "do", "endif"}, {2, 4, 0, 0}, "Missing or out of position LOOP statement."},
        {{"if 1 = 1 then", "else", "else", "endif"}, {3, 4, 0, 0}, "Expected THEN before ELSE."},
        {{"if 1 = 1 then", "if 2 = 2 then", "else", "elseif 1 = 2 then", "endif", "endif"}, {4, 4, 0, 6},
         "ELSEIF out of position.\rCannot be placed after ELSE within the same IF/THEN statement."},
        {{"if 1 = 1"}, {1, 1, 0, 2}, "Missing THEN statement."},
        {{"if 1 = 1 then"}, {1, 1, 0, 2}, "Missing ENDIF statement."},
        {{"do"}, {1, 2, 0, 0}, "Missing LOOP statement."},
        {{"loop"}, {1, 2, 0, 0}, "Missing DO statement or LOOP statement out of position."},
        {{"exitdo"}, {1, 2, 0, 0}, "EXIT DO statement outside of DO/LOOP."},
        {{"goto \"nowhere\""}, {1, 2, 0, 0}, "Label \"nowhere\" not found."},
        {{"gosub"}, {1, 2, 0, 0}, "GOSUB missing reference."},
        {{"goto field"}, {1, 2, 0, 0}, "Improper reference after GOTO"},
        {{"if goto 10 then", "endif"}, {1, 1, 2, 11}, "GOTO out of position."},
    });
}

// These scripts are built from known words, but their elements do not add up to a statement. A
// mistake in a condition is marked between "if" and "then": in `if 1 "a" then` that is columns 2
// to 9. Elsewhere the whole statement is marked.
TEST_F(CompilerTest, DryRunOfStatements) {
    // The defaults leave the Fire bet on, so it has to be switched off for "bet 5 on fire" to be
    // refused.
    g.bets.UseFireBet = kOff;
    ExpectFaults(*this, {
        {{"if then", "endif"}, {1, 2, 2, 0}, "Missing expression between IF and THEN."},
        {{"if 1 \"a\" then", "endif"}, {1, 1, 2, 9}, "Unable to resolve expression."},
        {{": 10 :", "goto 10 \"x\""}, {2, 3, 0, 0},
         "Unable to resolve elements.\r\rThe GoTo command must be followed by the name of a single label. For "
         "example:\r\r      GoTo \"Make bets\""},
        {{"play sound"}, {1, 2, 0, 0}, "Missing argument."},
        {{"play sound 5"}, {1, 2, 0, 0}, "Improper argument."},
        {{"start new session 5"}, {1, 2, 0, 0}, "Unable to resolve elements."},
        {{"swap cs1"}, {1, 2, 0, 0},
         "Missing or improper arguments.\rThe swap command only works with two variables at a time."},
        {{"bet 5 on fire"}, {1, 2, 0, 0}, "Table not configured for Fire bets.\r\rCheck 'Bets' tab on Configuration screen."},
        {{"cs1 = 5 \"x\""}, {1, 2, 0, 0}, "Improper assignment or expression."},
        {{"add 5 from cs1"}, {1, 2, 0, 0}, "Improper assignment or expression."},
        {{"call off cs1"}, {1, 2, 0, 0}, "Improper assignment or expression."},
        {{"buy the place bet on passline"}, {1, 2, 0, 0},
         "Improper assignment or expression.\r\rEnter only names (and optional qualifiers)\rof Place bets to buy. For "
         "example:\r\rBuy the Place bet on Place10\rBuy the Place bet on Place4, Place(cs1)\rBuy the Place bet on > 10, "
         "Place bets"},
        {{"bet 5 on any(place6, place8)"}, {1, 2, 0, 0},
         "Improper use of list.\r\rLists defined by the keyword \"Any\"\rcannot be used to set or modify variables."},
    });
}

// The counterparts of the refused scripts: "all" may be the target of a bet where "any" may not, a
// minus sign may stand before a number or after another operator, and entries of count or highest
// may come with or without a comparison. Acceptance is all that is checked here, not the tokens.
TEST_F(CompilerTest, StatementsThatPassTheDryRun) {
    const std::vector<std::string> scripts[] = {
        {"activate probability file"},
        {"show message 5"},
        {"show message \"Bankroll: \" & bankroll & \" now\""},
        {"swap cs1, cs2"},
        {"subtract 5 from cs1"},
        {"bet 5 on all(place6, place8)"},
        {"buy the place bet on place6, place8"},
        {"playback dice roll file \"rolls.rll\" from roll 5"},
        {"if not 1 = 2 and 3 > 2 or 1 = 1 then", "endif"},
        {"cs1 = -5 * 2 ^ 2 - -1"},
        {"cs1 = left$(\"abc\", 2) & mid$(\"abc\", 1, 1)"},
        {"cs1 = count(> 5, 7) + highest(1, 2, > 3) + instr(1, \"a\", \"b\")"},
        {"if any(place6, place8) > 10 then", "endif"},
        {"cs1 = # rolls(naturals)"},
    };
    for (const auto& lines : scripts) {
        const CompileSpan span = Compile(lines);
        EXPECT_EQ(span.startLine, 0) << lines[0] << ": " << g.core.MsgText;
    }
}

// Statements that pass alone pass beside each other, whether a colon ends
// the first on its line or joins the two on one. Without the colon the two
// lines are one statement, as a line break writes no statement end, and
// that statement is refused.
TEST_F(CompilerTest, StatementsThatPassAlonePassTogether) {
    // Twenty statements give 380 ordered pairs, and each pair is compiled in two layouts. A
    // statement added here is therefore tried before and after the others, and must also pass
    // alone.
    const std::vector<std::string> statements = {
        "bet 10 on passline", "bet 6 on place6", "cs1 = 5", "cs2 = cs1 + 1", "take down place bets",
        "show message \"hi\"", "add 5 to cs1", "subtract 1 from cs2", "swap cs1, cs2", "call off place6",
        "buy the place bet on place8", "pass the dice", "csn1 = \"x\" & csn2", "bet 5 on all(place6, place8)",
        "round to the nearest 5 on cs1", "autotake full odds = true", "cs1 = highest(place bets)",
        "rolls per hour = 100", "bet 5 on field player2", "start new session",
    };
    for (const std::string& a : statements) {
        // Stops the test at a statement that does not pass alone, since its pairs would then say
        // nothing about joining.
        ASSERT_EQ(Compile({a}).startLine, 0) << a << ": " << g.core.MsgText;
        for (const std::string& b : statements) {
            if (a == b) continue;
            EXPECT_EQ(Compile({a + " : " + b}).startLine, 0) << a << " : " << b << ": " << g.core.MsgText;
            EXPECT_EQ(Compile({a + " :", b}).startLine, 0) << a << " / " << b << ": " << g.core.MsgText;
        }
    }
    ExpectFaults(*this, {
        {{"bet 10 on passline", "bet 6 on place6"}, {1, 3, 0, 0}, "Improper assignment or expression."},
        {{"cs1 = 5", "cs2 = 6"}, {1, 3, 0, 0}, "Ambiguous variable references"},
    });
    EXPECT_EQ(Compile({"bet 10 on passline", "if 1 = 1 then", "bet 6 on place6", "endif"}).startLine, 0)
        << "a keyword ends the statement before it";
}

// Operators need an operand on both sides, except that a minus may be a sign; "(+ 5)" is refused.
// Functions check the number of their arguments: Sqr takes one, and Instr with two strings lacks
// its first argument, as instr(1, "a", "b") passes. A comparison in a list needs an expression
// behind it, so "count(>, 5)" is refused while "count(> 5, 7)" passes.
TEST_F(CompilerTest, DryRunOfExpressions) {
    ExpectFaults(*this, {
        {{"show message 5 +"}, {1, 2, 0, 0}, "Improper use of arithmetic operator."},
        {{"show message (+ 5)"}, {1, 2, 0, 0}, "Improper use of arithmetic operator."},
        {{"show message \"a\" & field & all(field)"}, {1, 2, 0, 0}, "Unable to concatenate elements."},
        {{"if any(1 \"a\") then", "endif"}, {1, 1, 2, 14}, "Inappropriate expression in list."},
        {{"if and 1 then", "endif"}, {1, 1, 2, 9}, "Missing expression before logical \"AND\""},
        {{"if 1 and then", "endif"}, {1, 1, 2, 9}, "Missing expression after logical \"AND\""},
        {{"show message left$(\"a\")"}, {1, 2, 0, 0}, "Missing expression in \"Left$\" function."},
        {{"show message sqr(1, 2)"}, {1, 2, 0, 0}, "Too many expressions in \"Sqr\" function."},
        {{"show message instr(\"a\", \"b\")"}, {1, 2, 0, 0}, "Missing expression in \"Instr\" function."},
        {{"show message highest(1 \"a\")"}, {1, 2, 0, 0}, "Improper expression in \"Highest\" function."},
        {{"show message count(>, 5)"}, {1, 2, 0, 0},
         "Missing or improper qualifier in \"Count\" function.\r\rAcceptable qualifier format:\r    =, <>, <, >, <=, or "
         ">= followed by an expression.\r\rFor example:\r    > 5\r    = cs1 + 4"},
        {{"if not then", "endif"}, {1, 1, 2, 7}, "Result not true or false."},
    });
}

}  // namespace

namespace {

// The recorded level of a line counts the block it opens or closes, so "do" and "loop" have 2 like
// the lines between them. The text gets three blanks a level, with opening and closing lines one
// level less: "do" gets 3 blanks, "exitdo" 6. Blanks typed before a line are replaced, not added
// to, and an empty line is filled up to its level.
TEST_F(CompilerTest, EditorLinesAreIndentedByBlock) {
    const std::vector<std::string> lines = {"if 1 = 1 then", "bet 5 on field", "  do", "", "exitdo", "loop", "endif"};
    auto& a = g.autobet;
    a.AutoBetWindowOpen = kOn;
    a.AutoBetEditorPlayer = 1;
    // AutoIndent decides whether the text is rewritten; the levels are recorded either way. The
    // lines are set again on each pass because the first pass changes them.
    for (const Flag indent : {kOn, kOff}) {
        a.AutoIndent = indent;
        a.EditorLines = {""};
        a.EditorLines.insert(a.EditorLines.end(), lines.begin(), lines.end());
        a.EditorLineIndent.assign(a.EditorLines.size(), 0);
        EXPECT_EQ(Compile(lines).startLine, 0) << g.core.MsgText;
        EXPECT_EQ(a.EditorLineIndent, (std::vector<int32_t>{0, 1, 1, 2, 2, 2, 2, 1}));
        const std::vector<std::string> indented = {"", "if 1 = 1 then", "   bet 5 on field", "   do", "      ",
                                                   "      exitdo", "   loop", "endif"};
        std::vector<std::string> asTyped = {""};
        asTyped.insert(asTyped.end(), lines.begin(), lines.end());
        EXPECT_EQ(a.EditorLines, indent == kOn ? indented : asTyped);
    }
    // The editor now shows seat 2 while seat 1 is compiled, so the marker value 7 must survive.
    a.AutoBetEditorPlayer = 2;
    a.EditorLineIndent.assign(a.EditorLines.size(), 7);
    Compile(lines);
    EXPECT_EQ(a.EditorLineIndent[1], 7);
}

// A code that is no group, such as 43, gives an empty list. Code 4100 covers bets 1 to 91 under
// the default settings.
TEST_F(CompilerTest, GroupWordsListTheirMembers) {
    const struct {
        int code;
        std::vector<int> members;
    } cases[] = {
        {4051, {32, 33, 34, 35}}, {4062, {37, 38, 41, 42}}, {4002, {1, 2, 5, 6}}, {4010, {7, 8, 9, 10, 11, 12}},
        {4070, {50, 51}},         {4071, {52, 53, 54, 55}}, {43, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(GroupMembers(c.code), c.members) << c.code;
    std::vector<int> all;
    for (int b = 1; b <= 91; ++b) all.push_back(b);
    EXPECT_EQ(GroupMembers(4100), all);
    // The group follows the table's settings when it is asked: with these four off, bets 50, 51
    // and 84 to 91 drop out.
    g.bets.UseBig68 = g.bets.UseSpecialPropBets = g.bets.UseMidwayBet = g.bets.UseFireBet = kOff;
    std::vector<int> fewer;
    for (int b = 1; b <= 83; ++b)
        if (b != 50 && b != 51) fewer.push_back(b);
    EXPECT_EQ(GroupMembers(4100), fewer);
    EXPECT_EQ(GroupMembers(980).front(), 100);
    EXPECT_EQ(GroupMembers(990).back(), 899);
}

// A checkstack member takes three elements, its code, the player and a comma, without the H, X and
// Y codes of a bet. The list starts at element 6, so the hundredth member, V199, stands at 6 + 3 *
// 99 = 303.
TEST_F(CompilerTest, CheckstackGroupsCarryTheirPlayer) {
    Compile({"show message count(checkstacks player3)"});
    const TokenArray& t = g.autobet.ScriptTokens;
    std::string tail;
    for (size_t i = 6; i < 15; ++i) tail += TokenText(t[i]) + " ";
    EXPECT_EQ(tail, "V100 P3 , V101 P3 , V102 P3 , ");
    EXPECT_EQ(TokenText(t[6 + 3 * 99]), "V199");
}

// The message expression has 401 elements, 201 numbers and 200 plus signs. A last "+" without an
// operand shows that checking reaches the end, and the unchanged size of 201 shows that
// g.autobet.WorkElements was not used for it.
TEST_F(CompilerTest, LongStatementsGrowTheDryRunsOwnWorkArray) {
    std::string line = "show message 1";
    for (int i = 0; i < 200; ++i) line += " + 1";
    EXPECT_EQ(Compile({line}).startLine, 0) << g.core.MsgText;
    line += " +";
    EXPECT_EQ(Compile({line}).startLine, 1) << "the fault past element 400 is found";
    EXPECT_EQ(g.core.MsgText, "Improper use of arithmetic operator.");
    EXPECT_EQ(g.autobet.WorkElements.size(), 201u) << "the interpreter's array is not the compiler's";
}

// The first script leaves a label string and a longer token array. After the second compile the
// strings are down to the filler element and the tokens to three, so nothing of seat 2 remains.
TEST_F(CompilerTest, EveryStageDiscardsThePreviousSeat) {
    Compile({": \"A\" :", "bet 5 on field"}, 2);
    Compile({"betz"}, 3);
    EXPECT_EQ(g.autobet.ScriptTokens.size(), 3u);
    EXPECT_EQ(g.autobet.ScriptStrings.size(), 1u);
}

}  // namespace
