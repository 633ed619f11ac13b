// The engine's numbers under a numeric locale with a decimal comma, as the
// windows' toolkit sets it from the environment on such a machine: every
// reading and writing of a number gives what it gives in the "C" locale.
#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <string>

#include "autobet/compiler/ScriptText.h"
#include "autobet/interpreter/InterpreterFixture.h"
#include "core/Numeric.h"
#include "core/TextHelpers.h"
#include "stats/MultiRollOdds.h"
#include "stats/RollFrequencies.h"
#include "stats/StatFormat.h"
#include "state/Tokens.h"

namespace {

constexpr const char* kCommaLocale = "de_DE.UTF-8";

// Runs the interpreter fixture under a comma locale. The locale belongs to the whole process, so
// TearDown puts the saved one back, or later tests in the same program would run with the comma.
struct CommaLocaleTest : InterpreterTest {
    std::string saved;
    void SetUp() override {
        InterpreterTest::SetUp();
        // The returned pointer may be overwritten by the next setlocale call, so the name is
        // copied into a string first.
        saved = std::setlocale(LC_ALL, nullptr);
        ASSERT_NE(std::setlocale(LC_ALL, kCommaLocale), nullptr)
            << kCommaLocale << " is not installed (scripts/setup.sh installs locales-all)";
        // Without this check a locale that still used a point would let each test pass while
        // proving nothing.
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    void TearDown() override { std::setlocale(LC_ALL, saved.c_str()); }

    // What `f` gives in the "C" locale, the comma locale restored after it.
    static std::string InC(const std::function<std::string()>& f) {
        std::setlocale(LC_ALL, "C");
        std::string r = f();
        std::setlocale(LC_ALL, kCommaLocale);
        return r;
    }
};

// Turns a number into text so that one string comparison serves each case.
std::string Text(double v) { return GeneralText(v, 15, false); }

}  // namespace

TEST_F(CommaLocaleTest, ValAndTheNumberHelpersReadAndWriteAPoint) {
    const struct {
        const char* name;
        std::function<std::string()> f;
        const char* expected;
    } cases[] = {
        {"Val 2.5", [] { return Text(Val("2.5")); }, "2.5"},
        {"Val -0.25x", [] { return Text(Val(" -0.25x")); }, "-0.25"},
        {"Val 1.5e3", [] { return Text(Val("1.5e3")); }, "1500"},
        {"Val 1,5", [] { return Text(Val("1,5")); }, "1"},
        {"ValOfShown", [] { return Text(ValOfShown("-2,778.500")); }, "-2778.5"},
        {"Val 1e400", [] { return Text(Val("1e400")); }, "inf"},
        {"ReadDecimal", [] { double v = 0; return ReadDecimal("+12.125", v) ? Text(v) : "refused"; }, "12.125"},
        {"GeneralText", [] { return GeneralText(1.0 / 3, 7); }, "0.3333333"},
        {"GeneralText large", [] { return GeneralText(2.5e20, 15); }, "2.5E+20"},
        {"FixedText", [] { return FixedText(2.3456, 2); }, "2.35"},
        {"FormatDecimal", [] { return FormatDecimal(2778.5, 3, 3, true, true); }, "2,778.500"},
        {"FormatDecimal money", [] { return FormatDecimal(Money::Ratio(1, 4), 2, 4, true, false); }, ".25"},
        {"FormatNumberWithCommas", [] { return FormatNumberWithCommas(Money::Ratio(23456, 10000)); }, "2.3456"},
        {"CurrencyConversionFunction", [] { return PlainMoney(CurrencyConversionFunction("10,000,000.25")); },
         "10000000.25"},
        {"FormatPattern", [] { return FormatPattern(0.25, "0.00"); }, "0.25"},
        {"RoundDecimals", [] { return Text(RoundDecimals(2.3456, 2)); }, "2.35"},
        {"ProbablePercentText", [] { return ProbablePercentText(7, false); }, nullptr},
    };
    // Each function runs twice, once per locale, and both texts must agree; a null expected means
    // that only the agreement is checked here. Val("1,5") must give 1 in both, where a reader
    // following the locale would take 1.5.
    for (const auto& c : cases) {
        const std::string inC = InC(c.f), here = c.f();
        EXPECT_EQ(here, inC) << c.name;
        if (c.expected) {
            EXPECT_EQ(here, c.expected) << c.name;
        }
    }
    // No fixed text is given for this one, so at least a comma in it is ruled out.
    EXPECT_EQ(ProbablePercentText(7, false).find(','), std::string::npos);
}

TEST_F(CommaLocaleTest, ScriptNumbersAndTheirTextAreTheSame) {
    double v = 0;
    ASSERT_TRUE(ReadsAsScriptNumber("2.5", v));
    EXPECT_EQ(v, 2.5);
    // D marks an exponent as E does, so 2.5D1 is 2.5 * 10 = 25.
    ASSERT_TRUE(ReadsAsScriptNumber("2.5D1", v));
    EXPECT_EQ(v, 25);
    // The comma is refused even though the current locale would accept it as the decimal sign.
    EXPECT_FALSE(ReadsAsScriptNumber("2,5"));
    EXPECT_EQ(GeneralNumberText(0.25), "0.25");
    EXPECT_EQ(OperandText(tk::Number, 1.5e-7), InC([] { return OperandText(tk::Number, 1.5e-7); }));
    for (const char* expression : {"1 / 4", "2.5 * 3", "val(\"7.75\") + 0", "1 / 3"})
        EXPECT_EQ(Value(expression), InC([&] { return Value(expression); })) << expression;
    EXPECT_EQ(Value("1 / 4"), "0.25");

    // A checkstack set to 2.5 holds 2.5.
    Run({"cs1 = 2.5"});
    // Ratio(5, 2) is exactly 2.5; a conversion that followed the locale would stop at the point
    // and leave 2.
    EXPECT_EQ(BetOf(1, 101), Money::Ratio(5, 2));
}
