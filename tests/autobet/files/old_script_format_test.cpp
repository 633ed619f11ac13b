/*
 * Checks the conversion of old auto-bet files into present script lines, one stage at a time.
 * IsOldScriptHeader decides by the header whether a file is in the old format, OldScriptRecords
 * cuts its bytes into records of text and kind, ConvertOldRecords turns these into lines and
 * closes blocks, and RewriteConvertedLines then mends the lines in place. The stages share no
 * state here, so each test feeds its stage directly. A text that a stage cannot work out raises
 * std::runtime_error instead of giving a half-converted line.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "autobet/files/OldScriptFormat.h"

namespace {

using Lines = std::vector<std::string>;

// Blank-fills the text to 128 characters, the width of a record's text field, and would cut a
// longer one. The cases therefore see the same trailing blanks a real record has.
OldScriptRecord Rec(int kind, std::string text) {
    text.resize(128, ' ');
    return {text, int16_t(kind)};
}
// Zero bytes instead of blanks, which is what sets an empty record apart from Rec(13, ""), a kind
// 13 record with blank text.
OldScriptRecord Empty(int kind) { return {std::string(128, '\0'), int16_t(kind)}; }

struct ConvertCase {
    const char* name;
    std::vector<OldScriptRecord> records;
    Lines lines;
};

TEST(OldScriptFormat, RecordsBecomeLinesWithBlocksClosed) {
    // Kinds 1 and 2 open a block. It is closed by kind 13, by the next opening record or by the
    // end of the records, so two kind 2 records give two EndIf lines, while a kind 13 with nothing
    // open gives none. Kind 99 loses only its trailing blanks, but kind 90 is trimmed on both
    // sides and quoted as a label. With three quotes in a line the outer two stay and the middle
    // one becomes an apostrophe, since it would otherwise end the string early.
    const ConvertCase cases[] = {
        {"header only", {}, {}},
        {"block closed by kind 13, empty record skipped",
         {Rec(1, "place 6"), Empty(13), Rec(13, "")}, {"Place6", " EndIf"}},
        {"two blocks in a row", {Rec(2, "a"), Rec(2, "b")}, {"a", " EndIf", "b", " EndIf"}},
        {"kind 13 without a block", {Rec(13, "x")}, {}},
        {"verbatim keeps leading blanks", {Rec(99, "   pass line   ")}, {"   pass line"}},
        {"label", {Rec(90, "   Start here  ")}, {" :\"Start here\":"}},
        {"kind 20 and kind 30", {Rec(20, "pass line"), Rec(30, "come")}, {"PassLine and", "come :"}},
        {"longer row first", {Rec(0, "total come bets number more than 3")}, {"Count(Come bets) is more than 3"}},
        {"a later row rewrites an earlier row's output", {Rec(0, "pass line odds")}, {"PassLineOdds"}},
        {"nothing from the first quote on", {Rec(0, "pass line \"pass line\"")}, {"PassLine \"pass line\""}},
        {"inner quote becomes an apostrophe", {Rec(0, "a \"b\" c\" d")}, {"a \"b' c\" d"}},
        {"quoted answer words", {Rec(0, "x = \"yes\"")}, {"x = YES"}},
        {"argument closed before from", {Rec(0, "highest of a from b")}, {"Highest(a) from b"}},
        {"checkstack reference closed at the next blank", {Rec(0, "bet 5 ref #3 now")}, {"bet 5(CheckStack3) now"}},
        {"checkstack reference at the line's end", {Rec(0, "bet ref #3")}, {"bet(CheckStack3)"}},
        {"named checkstack", {Rec(0, "chip stack 2 is named bob")}, {"CheckStackName 2 = bob"}},
        {"when and roll placeholders turned back", {Rec(0, "x when next roll is a 7 ")}, {"x If 'When Next roll is 7"}},
    };
    for (const auto& c : cases) EXPECT_EQ(ConvertOldRecords(c.records), c.lines) << c.name;
}

TEST(OldScriptFormat, FollowUpsWithNothingToWorkOnFail) {
    // Each text starts a rewrite whose second half finds nothing to act on. "highest of a from b"
    // converts because the parenthesis can be closed before "from"; "highest of a" offers no such
    // place and must raise an error.
    for (const char* text : {"highest of a", "average of b c", "stack 2 is named bob"})
        EXPECT_THROW(ConvertOldRecords({Rec(0, text)}), std::runtime_error) << text;
}

// Text after the version is allowed, so the header is matched as a prefix. The versions are not a
// range: 3.9 and 5.0 are accepted while 4.0 between them is not.
TEST(OldScriptFormat, HeadersAreExactAndCaseSensitive) {
    EXPECT_TRUE(IsOldScriptHeader("Rollwise AutoBets, Data Format 5.0 and more"));
    EXPECT_TRUE(IsOldScriptHeader("Rollwise AutoBets, Data Format 3.9"));
    EXPECT_TRUE(IsOldScriptHeader("Steadyroll AutoBets, Data Format 5.0"));
    EXPECT_FALSE(IsOldScriptHeader("rollwise autobets, data format 5.0"));
    EXPECT_FALSE(IsOldScriptHeader("Rollwise AutoBets, Data Format 4.0"));
}

TEST(OldScriptFormat, RecordsAreReadFromBytesAfterTheHeader) {
    // The header is plain blanks: cutting into records skips the first 256 bytes without checking
    // them, so the caller has to test the header first.
    std::string bytes(256, ' ');
    std::string r(256, ' ');
    r.replace(0, 4, "come");
    // The kind follows the 128 characters of text, low byte first: 0x5a and 0 make 90.
    r[128] = char(0x5a);  // kind 90, little-endian
    r[129] = 0;
    bytes += r;
    bytes += "tail";  // a last record cut short
    const auto records = OldScriptRecords(bytes);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].kind, 90);
    EXPECT_EQ(records[0].text.substr(0, 5), "come ");
    EXPECT_EQ(records[1].text.substr(0, 4), "tail");
    // The cut-off record has only four bytes, so its kind bytes are absent and read as 0, and its
    // text is still kept.
    EXPECT_EQ(records[1].kind, 0);
}

struct PassCase {
    const char* name;
    Lines in, out;
};

TEST(OldScriptFormat, RewritingPassesMendWhatSingleReplacementsCannot) {
    // In the roll counts "*3" becomes ">" and "*1" becomes "<=". With a list, "*3" also turns any
    // into sum, because the counts are added up before the comparison, while "*1" leaves any as it
    // is. Calls are merged only when the text after the parenthesis agrees: a and b, both "on x",
    // become one list, and c "on y" stays apart. A dangling "and" goes when the next line that is
    // no comment is "then", yet a script of a single line keeps it.
    const PassCase cases[] = {
        {"die face compared", {"Die1 Face5 = dice total"}, {"Die1 = 5"}},
        {"die face not equal, any becomes all", {"Die2 Face3 <> dice total or any x"}, {"Die2 <> 3 or all x"}},
        {"die pair", {"  2.2 = dice total"}, {"  dice combo = 2.2 "}},
        {"total", {"7 = dice total"}, {"dice total = 7 "}},
        {"comment untouched", {"' 7 = dice total *3 "}, {"' 7 = dice total *3 "}},
        {"roll count without a list", {"  Place6 *3 5"}, {"  # of rolls Place6 >  5"}},
        {"roll count with a list", {"any(4, 10) *3 5"}, {"sum(# of rolls 4,# of rolls  10) >  5"}},
        {"rolls since, the word any stays", {"any(4, 10) *1 3"}, {"any(# of rolls since 4,# of rolls since  10) <= 3"}},
        {"EndIf climbs over comments and labels",
         {"a", "' c1", " :\"L\":", " EndIf"}, {"a", " EndIf", "' c1", " :\"L\":"}},
        {"output separated", {"Output to file x", "Output to file y new line"},
         {"Output to file x & tab", "Output to file y new line"}},
        {"output before a colon", {"Output to file x :"}, {"Output to file x  & tab :"}},
        {"rounding reordered", {"round x to the nearest 5:"}, {"Round to the nearest 5 on x :"}},
        {"messages chained", {"Show Message \"a\"", "Show Message \"b\";", "Show Message \"c\""},
         {"Show Message \"a\" & cr &", "\"b\" &", "\"c\""}},
        {"message into an input", {"Show Message \"How much?\"", "Bet input()"},
         {"Bet input( \"How much?\" & cr", ")"}},
        {"calls merged into a list", {"Highest(a) on x", "Highest(b) on x", "Highest(c) on y"},
         {"Highest(a,b) on x", "Highest(c) on y"}},
        {"dangling and before then", {"If a and", "' note", "then"}, {"If a ", "' note", "then"}},
        {"dangling colon before a keyword, label kept", {"x :", " If y", " :\"L\":", " Else"},
         {"x ", " If y", " :\"L\":", " Else"}},
        {"commands without a counterpart", {"reset bets", "' reset bets"}, {"'Reset bets", "' reset bets"}},
        {"single line: backward passes idle", {"If a and"}, {"If a and"}},
    };
    for (const auto& c : cases) {
        // The passes change the lines in place, so they get a copy and the table keeps its input.
        Lines lines = c.in;
        RewriteConvertedLines(lines);
        EXPECT_EQ(lines, c.out) << c.name;
    }
}

TEST(OldScriptFormat, PassesThatCannotBeCarriedOutFail) {
    // Chaining keeps just the quoted text of the later message, as in the chained case above, and
    // here the second message has no quote to start from.
    Lines message{"Show Message \"a\"", "Show Message"};
    EXPECT_THROW(RewriteConvertedLines(message), std::runtime_error);
    // Both lines call the same function, so a merge is tried, but neither has the closing
    // parenthesis that would end its arguments.
    Lines merge{"Highest(", "Highest("};
    EXPECT_THROW(RewriteConvertedLines(merge), std::runtime_error);
}

}  // namespace
