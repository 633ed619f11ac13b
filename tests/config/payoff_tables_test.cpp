/*
 * Covers the payoff list and its editing. Rows of the list lead to codes, and codes lead to a
 * label and to an entry in one of several tables in g.bets. An entry stores its amount as net
 * winnings, while the number shown depends on its form: form -1 (to) shows the amount itself, form
 * 0 (for) shows amount plus base. The commit, switch and preset tests all rest on that difference.
 */
#include <gtest/gtest.h>

#include "config/PayoffTables.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/Payoffs.h"

namespace {

class PayoffTablesTest : public ::testing::Test {
protected:
    void SetUp() override { SetDefaultSettings(); }
};

TEST_F(PayoffTablesTest, RowsAndLabels) {
    const auto& codes = PayoffRowCodes();
    // Row and code agree up to row 30 in these cases and then drift apart: row 43 has code 45, row
    // 45 has code 50, and from row 81 the gap is 8.
    const struct { int row, code; const char* label; } cases[] = {
        {1, 1, "Lay 4"},          {7, 7, "DP/DC 4"},           {12, 12, "DP/DC 10"},
        {13, 13, "DP/DC 4 Odds"}, {19, 19, "Pass/Come 4"},     {30, 30, "Pass/Come 10 Odds"},
        {43, 45, "Passline/Come (c.o.)"}, {44, 48, "Don't Pass/Come (c.o.)"},
        {45, 50, "Big 6"},        {81, 89, "7 Point 7"},       {82, 90, "  -- Comeout 7"},
        {84, 92, "Midway"},       {87, 95, "  -- 7"},          {90, 98, "Fire"},
        {92, 100, "  -- 1 point"}, {97, 105, "  -- 6 points"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(codes[size_t(c.row)], c.code) << c.row;
        EXPECT_EQ(PayoffRowLabel(c.code), c.label) << c.code;
        EXPECT_EQ(PayoffRowOfCode(c.code), c.row);
    }
    // Code 49 has no row in this list and gives 0, which is free because rows start at 1.
    EXPECT_EQ(PayoffRowOfCode(49), 0);
    EXPECT_EQ(FieldRowLabel(1), "2    (1.1)");
    EXPECT_EQ(FieldRowLabel(18), "10   (4.6) (6.4)");
}

TEST_F(PayoffTablesTest, CodesReachTheirTables) {
    const auto& b = g.bets;
    EXPECT_EQ(PayoffEntryOfCode(33), &b.Payoffs[33]);
    // The sub-tables are reached by offset: 91 - 89 = 2, 93 - 92 = 1, 105 - 99 = 6. Heading rows
    // 89, 92 and 98 carry no payoff.
    EXPECT_EQ(PayoffEntryOfCode(91), &b.SevenPoint7Payoffs[2]);
    EXPECT_EQ(PayoffEntryOfCode(93), &b.MidwayPayoffs[1]);
    EXPECT_EQ(PayoffEntryOfCode(105), &b.FirePayoffs[6]);
    for (int head : {89, 92, 98, 0}) EXPECT_EQ(PayoffEntryOfCode(head), nullptr);
}

TEST_F(PayoffTablesTest, CommitKeepsTheShownNumber) {
    PayoffEntry e{0, 8, 0, 1};  // 9 for 1
    EXPECT_EQ(ShownAmount(e), Money(9));
    // In the for form the base is taken off what was typed: 8 - 1 = 7. A second commit starts from
    // the text again, so nothing is subtracted twice.
    CommitPayoffAmount(e, "8");
    EXPECT_EQ(e.Amount, Money(7));
    CommitPayoffAmount(e, "8");  // Enter and the next move commit the same text
    EXPECT_EQ(e.Amount, Money(7));
    // Changing the base keeps the shown 8, so the stored amount moves from 7 to 8 - 2 = 6.
    EXPECT_TRUE(CommitPayoffBase(e, "2"));
    EXPECT_EQ(e.Base, Money(2));
    EXPECT_EQ(e.Amount, Money(6));
    EXPECT_EQ(ShownAmount(e), Money(8));
    for (const char* bad : {"0", "", "-3"}) {
        EXPECT_FALSE(CommitPayoffBase(e, bad));
        EXPECT_EQ(e.Base, Money(2));
        EXPECT_EQ(e.Amount, Money(6));
    }
    PayoffEntry to{0, 9, -1, 5};
    CommitPayoffAmount(to, "");
    EXPECT_EQ(to.Amount, Money(0));
}

TEST_F(PayoffTablesTest, ToAndForSwitch) {
    PayoffEntry e{0, 8, -1, 1};  // 8 to 1
    // The steps share one entry, so each starts where the last ended. A switch keeps the shown 8:
    // to stores 8, for stores 8 - 1 = 7. Space toggles; a key for the current form, or any other
    // key here, changes nothing.
    const struct { int key; bool changed; int amount; int form; } steps[] = {
        {'t', false, 8, -1}, {'f', true, 7, 0}, {'F', false, 7, 0}, {' ', true, 8, -1},
        {'5', false, 8, -1}, {8, false, 8, -1}, {'T', false, 8, -1},
    };
    for (const auto& s : steps) {
        EXPECT_EQ(SwitchPayoffForm(e, s.key), s.changed) << char(s.key);
        EXPECT_EQ(e.Amount, Money(s.amount)) << char(s.key);
        EXPECT_EQ(e.Form, Money(s.form)) << char(s.key);
    }
}

TEST_F(PayoffTablesTest, FieldPresets) {
    struct Row { int row, amount, base; bool forForm; };
    // Amounts are net of the whole wager. Horn puts 1 on each of four numbers, so a two wins 30 -
    // 3 = 27 on 4. Buy 10 risks 20 plus 1 vig and wins 40 - 1 = 39 on 21.
    const struct { int preset; const char* caption; std::vector<Row> rows; } cases[] = {
        {0, "&Field w/ 2x on Two and Twelve", {{1, 2, 1, false}, {5, -1, 1, false}, {21, 2, 1, false}}},
        {8, "&Horn", {{1, 27, 4, true}, {2, 12, 4, true}, {5, -1, 1, false}, {20, 12, 4, true}}},
        {9, "&World", {{10, 0, 5, true}, {12, 0, 5, true}, {21, 26, 5, true}}},
        {5, "Buy &10 (5 % vig)", {{18, 39, 21, false}, {19, 39, 21, false}, {11, -1, 1, false}, {1, 0, 1, false}}},
        {2, "&Don't Pass (bar 12)", {{21, 0, 1, false}, {9, 1, 11, false}}},
        {12, "&Crapless Craps Pass Line", {{1, -5, 7, false}, {20, -1, 2, false}}},
    };
    for (const auto& c : cases) {
        // Marker values: a preset must leave entry 0 and the Unit member alone.
        g.bets.FieldPayoffs[0].Amount = 99;
        g.bets.FieldPayoffs[3].Unit = 7;
        SetFieldPreset(c.preset);
        EXPECT_STREQ(FieldPresetCaption(c.preset), c.caption);
        for (const Row& r : c.rows) {
            const PayoffEntry& e = g.bets.FieldPayoffs[size_t(r.row)];
            EXPECT_EQ(e.Amount, Money(r.amount)) << c.caption << " row " << r.row;
            EXPECT_EQ(e.Base, Money(r.base)) << c.caption << " row " << r.row;
            EXPECT_EQ(e.Form, Money(r.forForm ? 0 : -1)) << c.caption << " row " << r.row;
        }
        EXPECT_EQ(g.bets.FieldPayoffs[0].Amount, Money(99));
        EXPECT_EQ(g.bets.FieldPayoffs[3].Unit, Money(7));
    }
}

TEST_F(PayoffTablesTest, DefaultFieldTableIsTheFieldPreset) {
    const auto defaults = g.bets.FieldPayoffs;
    // Another preset goes in first, so a preset 0 that wrote nothing would leave those rows to be
    // compared.
    SetFieldPreset(3);
    SetFieldPreset(0);
    for (int r = 1; r <= 21; ++r) {
        EXPECT_EQ(g.bets.FieldPayoffs[size_t(r)].Amount, defaults[size_t(r)].Amount) << r;
        EXPECT_EQ(g.bets.FieldPayoffs[size_t(r)].Base, defaults[size_t(r)].Base) << r;
        EXPECT_EQ(g.bets.FieldPayoffs[size_t(r)].Form, defaults[size_t(r)].Form) << r;
    }
}

}  // namespace
