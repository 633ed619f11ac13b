/*
 * Passes typed script lines to NormalizeScriptLine, which rewrites the string in place, and
 * compares the outcome with the expected text. One table covers spacing, signs, numbers and joined
 * words, the other quoted texts and comments.
 */
#include <gtest/gtest.h>

#include "autobet/compiler/Normalize.h"

namespace {

struct Case {
    const char* typed;
    const char* normalised;
};

template <size_t N>
void ExpectNormalised(const Case (&cases)[N]) {
    for (const Case& c : cases) {
        std::string line = c.typed;
        NormalizeScriptLine(line);
        EXPECT_EQ(line, c.normalised) << c.typed;
    }
}

TEST(NormalizeScriptLine, StandardSpacing) {
    // Two signs in a row fold into one, so 3 - -2 becomes 3 + 2, but after * or = the minus stays
    // with its number. A comma always separates: 1,000 is read as 1 and 000, and the second loses
    // its leading zeros.
    const Case cases[] = {
        {"x=5", "x = 5"},
        {"if x>=5 then bet $10 on place 6", "if x >= 5 then bet $10 on place 6"},
        {"x=-5", "x = -5"},
        {"x=y*-2", "x = y * -2"},
        {"x = 3 - -2", "x = 3 + 2"},
        {"x=3+-2", "x = 3 - 2"},
        {"x = +5", "x = 5"},
        {"bet $ 5", "bet $5"},
        {"if(x>3)then", "if (x > 3) then"},
        {"x = sqr (4)", "x = sqr(4)"},
        {"if x < > 5", "if x <> 5"},
        {"if x > < 5", "if x <> 5"},
        {"if x = > 5", "if x => 5"},
        {"end if", "endif"},
        {"End If", "Endif"},
        {"go to 10", "goto 10"},
        {"a: :b", "a : b"},
        {"x = 05.50", "x = 5.5"},
        {"x = 007", "x = 7"},
        {"Any[4,5,6]", "Any[4, 5, 6]"},
        {"call off place 6,place 8", "call off place 6, place 8"},
        {"x = a(1) , b", "x = a(1), b"},
        {"   indented   line", "   indented line"},
        {"x < - 5", "x < - 5"},
        {"x = 1,000", "x = 1, 0"},
        {"do (x)", "do (x)"},
        {"while (x)", "while (x)"},
        {"", ""},
        {"     ", ""},
    };
    ExpectNormalised(cases);
}

TEST(NormalizeScriptLine, QuotedTextAndCommentStayAsTyped) {
    // An open quote is closed at the end of the line. An apostrophe inside quotes starts no
    // comment, so the +y after "it's" is still spaced.
    const Case cases[] = {
        {"show message \"a  =b  05\"", "show message \"a  =b  05\""},
        {"show message \"open", "show message \"open\""},
        {"x=1 ' note  x=05  go to", "x = 1 ' note  x=05  go to"},
        {"x=\"it's\"+y", "x = \"it's\" + y"},
    };
    ExpectNormalised(cases);
}

}  // namespace
