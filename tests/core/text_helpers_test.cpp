#include <gtest/gtest.h>

#include "state/Globals.h"
#include "core/Numeric.h"
#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "support/FakePorts.h"

TEST(FormatNumberWithCommas, Patterns) {
    const struct { Money in; const char* out; } cases[] = {
        {Money(100000000), "100,000,000"}, {Money(-5), "-5"}, {Money(0), "0"},
        {Money::FromRaw(15000), "1.50"}, {Money::FromRaw(23456), "2.3456"},
        {Money::FromRaw(2500), ".25"}, {Money::FromRaw(-5000), "-.50"},
        {Money::FromRaw(12345678), "1,234.5678"}, {Money::FromRaw(10001), "1.0001"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatNumberWithCommas(c.in), c.out) << c.out;
}

TEST(CurrencyConversionFunction, TextToMoney) {
    const struct { const char* in; Money out; } cases[] = {
        {"", 0}, {"abc", 0}, {"$5", 0}, {"10,000,000", 10000000}, {"0.00001", 0},
        {"12.5", Money::FromRaw(125000)}, {" -7 ", -7}, {"1.23455", Money::FromRaw(12346)},
        {"1.23445", Money::FromRaw(12344)}, {"0.00", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(CurrencyConversionFunction(c.in), c.out) << c.in;
}

// A "," of an amount only separates thousands: a text whose commas stand
// anywhere else is no amount at all, never the digits run together.
TEST(CurrencyConversionFunction, ACommaOnlySeparatesThousands) {
    const struct { const char* in; bool grouped; Money out; } cases[] = {
        {"1,000", true, 1000}, {"12,345,678.5", true, Money::FromRaw(123456785000)}, {"-1,234", true, -1234},
        {"999", true, 999}, {"2.5", true, Money::FromRaw(25000)},
        {"2,5", false, 0}, {"1,23", false, 0}, {",5", false, 0}, {"1,,000", false, 0}, {"1234,567", false, 0},
        {"1,0000", false, 0}, {"1.2,5", false, 0}, {"1,000,00", false, 0}, {"5,", false, 0},
        // A first group of thousands never starts with 0: these are decimal
        // commas ("0,250" a quarter), never read as $0.
        {"0,250", false, 0}, {"0,325", false, 0}, {"-0,457", false, 0}, {"00,006,006", false, 0},
        {"+0,250", false, 0}, {" 0,250", false, 0}, {"0,000", false, 0}, {"01,000", false, 0},
        {"0,250.5", false, 0},
        // Without a comma a leading 0 is as it always was.
        {"0", true, 0}, {"0.25", true, Money::FromRaw(2500)}, {"-0.457", true, Money::FromRaw(-4570)},
        {".5", true, Money::FromRaw(5000)}, {"00.5", true, Money::FromRaw(5000)}, {"007", true, 7},
        {"100,006,006", true, 100006006}, {"1,000.25", true, Money::FromRaw(10002500)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommasGroupThousands(c.in), c.grouped) << c.in;
        g.core.LastErrorText.clear();
        EXPECT_EQ(CurrencyConversionFunction(c.in), c.out) << c.in;
        // A refused text is a failed conversion, not an amount of 0.
        EXPECT_EQ(g.core.LastErrorText.empty(), c.grouped) << c.in;
    }
}

// Every amount box reads through one check: a text it refuses brings the one
// notice, naming the text and saying how amounts are typed; a text it takes
// brings none.
TEST(CurrencyConversionFunction, ARefusedAmountIsToldInOneNotice) {
    FakePorts fp;
    for (const char* text : {"2,5", "1,23", ",5", "0,250", "0,325", "-0,457", "00,006,006"}) {
        fp.messages.shown.clear();
        EXPECT_FALSE(AmountTextAccepted(text)) << text;
        ASSERT_EQ(fp.messages.shown.size(), 1u) << text;
        EXPECT_EQ(fp.messages.shown[0].title, "Amount Not Accepted");
        EXPECT_EQ(fp.messages.shown[0].text, "\"" + std::string(text) +
                                                 "\" is not an amount.\r\rType decimals with a point (2.5). "
                                                 "A comma only separates thousands (1,000).");
        EXPECT_EQ(fp.messages.shown[0].style, 513);
    }
    for (const char* text : {"1,000", "0", "0.25", "12,345.5", ""}) {
        fp.messages.shown.clear();
        EXPECT_TRUE(AmountTextAccepted(text)) << text;
        EXPECT_TRUE(fp.messages.shown.empty()) << text;
    }
}

TEST(CurrencyConversionFunction, BadTextGivesZeroAndRecordsTheError) {
    g.core.LastErrorText.clear();
    EXPECT_EQ(CurrencyConversionFunction("12abc"), Money());
    const std::string& e = g.core.LastErrorText;
    const std::string tail = "\r occurred at: Currency conversion function";
    ASSERT_GE(e.size(), tail.size());
    EXPECT_EQ(e.substr(e.size() - tail.size()), tail);
    EXPECT_NE(e.find("\r"), std::string::npos);
    g.core.LastErrorText.clear();
    EXPECT_EQ(CurrencyConversionFunction("99999999999999999999"), Money());
    EXPECT_FALSE(g.core.LastErrorText.empty());
}

namespace {
int Filter(const std::string& text, int caret, int key, int decimals, bool minus, int selLen = 0, int maxLen = 0) {
    NumericField box{text, caret, selLen, maxLen};
    FilterNumericKey(box, key, decimals, ToFlag(minus));
    return key;
}
}  // namespace

TEST(FilterNumericKey, Rules) {
    EXPECT_EQ(Filter("", 0, '-', 2, true), '-');
    EXPECT_EQ(Filter("-", 0, '5', 2, true), 0);          // nothing before the minus
    EXPECT_EQ(Filter("-", 1, '5', 2, true), '5');
    EXPECT_EQ(Filter("", 0, '-', 2, false), 0);          // minus refused
    EXPECT_EQ(Filter("-12", 3, '.', 2, true), '.');
    EXPECT_EQ(Filter("-12.34", 6, '5', 2, true), 0);     // decimals full
    EXPECT_EQ(Filter("-12.34", 3, '5', 2, true), '5');   // before the point
    EXPECT_EQ(Filter("12", 2, '.', 0, true), 0);         // no decimals allowed
    EXPECT_EQ(Filter("12", 2, 'a', 2, true), 0);
    EXPECT_EQ(Filter("12", 2, 8, 2, true), 8);           // backspace
    EXPECT_EQ(Filter("12345678901234", 14, '5', 2, true), 0);
    EXPECT_EQ(Filter("12345678901234", 14, '.', 2, true), '.');
    EXPECT_EQ(Filter("12345678901234.", 15, '5', 2, true), '5');
    EXPECT_EQ(Filter("12345", 0, '6', 2, true, 5, 5), '6');  // all selected at the limit
    EXPECT_EQ(Filter("12345", 5, '6', 2, true, 0, 5), 0);    // at the limit
    EXPECT_EQ(Filter("123", 0, '.', 2, true), 0);    // three would follow the point
    EXPECT_EQ(Filter("123", 1, '.', 2, true), '.');
}

TEST(TextHelpers, NamesAndEscapes) {
    EXPECT_EQ(EscapeAmpersands("a&b"), "a&&b");
    EXPECT_EQ(EscapeAmpersands(""), "");
    EXPECT_EQ(FileNameOf("  /home/ann/Games/My Table.CRP "), "My Table.CRP");
    EXPECT_EQ(FileNameOf("C:\\Games\\My Table.CRP"), "My Table.CRP");
    EXPECT_EQ(FileNameOf("dir/"), "");
    EXPECT_EQ(FileNameOf("plain.crp"), "plain.crp");
    EXPECT_EQ(ConvertNonPrintingCharactersFunction(std::string("a\tb\xe9~")), std::string("a\0b\0~", 5));
    EXPECT_EQ(ColorByValue("-1"), RGB(255, 0, 0));
    EXPECT_EQ(ColorByValue("2"), RGB(0, 0, 255));
    EXPECT_EQ(ColorByValue("x"), RGB(0, 0, 0));
}

TEST(TextHelpers, PlainMoneyMatchesTheGeneralFormat) {
    const struct { int64_t raw; const char* text; } cases[] = {
        {0, "0"},          {10000, "1"},        {-10000, "-1"},     {116667, "11.6667"}, {5000, "0.5"},
        {-5000, "-0.5"},   {500, "0.05"},       {1, "0.0001"},      {-1, "-0.0001"},     {123450000, "12345"},
        {99999999990000, "9999999999"},         {INT64_MAX, "922337203685477.5807"},
        {INT64_MIN, "-922337203685477.5808"},
        {90000, "9"},      {100000, "10"},      {990000, "99"},     {995000, "99.5"},    {1000000, "100"},
        {-990000, "-99"},  {990001, "99.0001"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlainMoney(Money::FromRaw(c.raw)), c.text) << c.raw;
        EXPECT_EQ(PlainMoney(Money::FromRaw(c.raw)), FormatDecimal(Money::FromRaw(c.raw), 0, 4, false, true)) << c.raw;
    }
    // Every whole amount below 100 and its neighbours, and the amounts between;
    // then each number of digits, whole and with one to four decimals.
    auto same = [](int64_t r) {
        EXPECT_EQ(PlainMoney(Money::FromRaw(r)), FormatDecimal(Money::FromRaw(r), 0, 4, false, true)) << r;
    };
    for (int64_t raw = -30000; raw <= 1030000; raw += 2500)
        for (const int64_t r : {raw - 1, raw, raw + 1}) same(r);
    for (int64_t power = 1; power <= 10'000'000'000; power *= 10)
        for (const int64_t whole : {power - 1, power, power + 1, 3 * power})
            for (const int64_t frac : {0, 1, 20, 300, 4000, 1234, 9999})
                for (const int64_t sign : {1, -1}) same(sign * (whole * 10000 + frac));
    // A spread of whole parts below 10^8, each digit place taking every value.
    for (int64_t whole = 0; whole < 100'000'000; whole += 104'729)
        for (const int64_t frac : {int64_t(0), whole % 10000, 10 * (whole % 1000)}) same(whole * 10000 + frac);
}

TEST(TextHelpers, PiecesAreAddedInOrderToWhatIsThere) {
    std::string line = "kept ";
    AppendText(line, "Roll #", int64_t(INT64_MIN), ' ', std::string("won $"), PlainAmount{Money::FromRaw(-5000)},
               std::string_view(" on "), 0, '/', -42, PlainAmount{Money(12)});
    EXPECT_EQ(line, "kept Roll #-9223372036854775808 won $-0.5 on 0/-4212");
    AssignText(line, 7, "x");
    EXPECT_EQ(line, "7x");
    AssignText(line);
    EXPECT_EQ(line, "");
}

TEST(TextHelpers, TextsOfEveryShortLengthAreCopiedWhole) {
    const std::string source = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ";
    for (size_t n = 0; n <= 40; ++n) {
        const std::string piece = source.substr(n % 5, n);
        std::string line = "[";
        AppendText(line, piece, ']', std::string_view(piece), "|");
        EXPECT_EQ(line, "[" + piece + "]" + piece + "|") << n;
    }
}

TEST(TextHelpers, KeptTextsAreCopiedWholeWhereverTheyStandAndHoweverTheyAreStored) {
    // Texts kept in strings of every short length, held in the string's own
    // buffer or in a larger block, as the last piece of a short line and in
    // a line too long to be put together on the stack.
    const std::string source = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ";
    const std::string longText(300, '-');
    for (size_t n = 0; n <= 40; ++n) {
        std::string own = source.substr(n % 5, n), inBlock;
        inBlock.reserve(100);
        inBlock = own;
        for (const std::string* piece : {&own, &inBlock}) {
            std::string line = "[";
            AppendText(line, *piece, '|', *piece);
            EXPECT_EQ(line, "[" + own + "|" + own) << n;
            AssignText(line, longText, *piece, *piece, '.');
            EXPECT_EQ(line, longText + own + own + ".") << n;
        }
    }
}
