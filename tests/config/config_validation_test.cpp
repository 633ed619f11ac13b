/*
 * Checks the validation that looks through the settings in g and returns either nothing or one
 * refusal, which names the tab, the control, its index and the message to show. Each test starts
 * from defaults that pass, spoils one or a few values and compares the refusal, so the cases also
 * pin down which rule is tested first. The last two tests cover the offer to copy a changed house
 * standard for come-out bets to the seated players. That offer works from a baseline the caller
 * takes before the change and passes in again on each call.
 */
#include <gtest/gtest.h>

#include <functional>

#include "config/ConfigValidation.h"
#include "config/PayoffTables.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "support/FakePorts.h"

namespace {

class ConfigValidationTest : public ::testing::Test {
protected:
    FakePorts fp;
    void SetUp() override { SetDefaultSettings(); }
    // Fills slots 1 to 5 and pulls both minimum bets down to the smallest check, so that the table
    // limits don't cause a refusal of their own in the cases meant to pass.
    void Checks(double a, double b, double c, double d, double e) {
        const double v[] = {a, b, c, d, e};
        for (int i = 0; i < 5; ++i) g.bets.Denominations[size_t(i + 1)] = Money::FromDouble(v[i]);
        g.bets.MinPlacardBet = g.bets.MinPlacardPropBet = g.bets.Denominations[1];
    }
};

// The other tests lean on this: since the defaults pass, a refusal comes from the values they
// change.
TEST_F(ConfigValidationTest, DefaultsPass) { EXPECT_FALSE(FindConfigRefusal().has_value()); }

TEST_F(ConfigValidationTest, CheckValuesAreTakenBoxByBox) {
    const char* zero = "Check values must be greater than zero.";
    const char* order = "Checks must be listed in ascending order with the smallest valued check in the leftmost position.";
    const char* divisible = "All checks must be wholly divisible by the smallest check.";
    // Boxes count from 0 at the left, and the first faulty box is reported: {5, 1, 0, ...} stops
    // at box 1 for its order, before the zero in box 2. Within a box zero is tested before order,
    // as {1, 5, 0, 2, 100} shows. Equal neighbours pass. 10.10 / 0.25 = 40.4 is not whole, while
    // 0.30 / 0.10 must come out as exactly 3 despite binary fractions.
    const struct { double v[5]; int box; const char* text; int64_t style; } cases[] = {
        {{1, 5, 5, 25, 100}, -1, nullptr, 0},
        {{1, 5, 25, 10, 100}, 3, order, 529},
        {{0.10, 0.30, 0.50, 1, 5}, -1, nullptr, 0},
        {{0.25, 1, 2, 5, 10.10}, 4, divisible, 529},
        {{5, 1, 0, 25, 100}, 1, order, 529},
        {{1, 5, 0, 2, 100}, 2, zero, 513},
        {{0, 5, 10, 25, 100}, 0, zero, 513},
    };
    for (const auto& c : cases) {
        Checks(c.v[0], c.v[1], c.v[2], c.v[3], c.v[4]);
        const auto r = FindConfigRefusal();
        if (c.box < 0) {
            EXPECT_FALSE(r.has_value()) << c.v[3];
            continue;
        }
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->tab, kTabChecksDice);
        EXPECT_EQ(r->focus, ConfigFocus::Denomination);
        EXPECT_EQ(r->index, c.box);
        EXPECT_EQ(r->title, "Check Values");
        EXPECT_EQ(r->text, c.text);
        EXPECT_EQ(r->style, c.style);
    }
}

TEST_F(ConfigValidationTest, TableLimitsAgainstTheSmallestCheck) {
    const std::string tail = "the smallest check denomination, such as 0.25,  0.5,  0.75,  etc.";
    // An empty text marks a case that passes. 0.80 / 0.25 = 3.2 is no multiple. 0.20 breaks both
    // rules, and the one about being too small is reported. A prop minimum of 0 is refused as too
    // small although it divides evenly. A maximum equal to the minimum is allowed.
    const struct { double min, prop, max; ConfigFocus focus; std::string text; } cases[] = {
        {0.75, 0.25, 10, ConfigFocus::MinPlacardBet, ""},
        {0.80, 0.25, 10, ConfigFocus::MinPlacardBet, "The minimum bet must be some multiple of " + tail},
        {0.20, 0.25, 10, ConfigFocus::MinPlacardBet,
         "The minimum bet cannot be less than the smallest check denomination of 0.25"},
        {1, 0, 10, ConfigFocus::MinPlacardPropBet,
         "The minimum prop bet cannot be less than the smallest check denomination of 0.25"},
        {1, 0.3, 10, ConfigFocus::MinPlacardPropBet, "The minimum prop bet must be some multiple of " + tail},
        {5, 1, 5, ConfigFocus::MaxPlacardBet, ""},
        {5, 1, 4, ConfigFocus::MaxPlacardBet, "The maximum bet must be greater than or equal to the minimum bet."},
    };
    for (const auto& c : cases) {
        // Must run before the three limits are set, because Checks overwrites both minimum bets.
        Checks(0.25, 1, 5, 25, 100);
        g.bets.MinPlacardBet = Money::FromDouble(c.min);
        g.bets.MinPlacardPropBet = Money::FromDouble(c.prop);
        g.bets.MaxPlacardBet = Money::FromDouble(c.max);
        const auto r = FindConfigRefusal();
        if (c.text.empty()) {
            EXPECT_FALSE(r.has_value()) << c.min;
            continue;
        }
        ASSERT_TRUE(r.has_value()) << c.text;
        EXPECT_EQ(r->tab, kTabBets);
        EXPECT_EQ(r->focus, c.focus);
        EXPECT_EQ(r->title, "Configuration Limits");
        EXPECT_EQ(r->text, c.text);
        EXPECT_EQ(r->style, 513);
    }
}

TEST_F(ConfigValidationTest, PayoffRefusalsNameTheirRow) {
    auto& b = g.bets;
    // Writing through the returned PayoffEntryRef has to reach the table in g. The expected index
    // is the row in the payoff list, not the table index: Payoffs[45] is row 43, MidwayPayoffs[5]
    // is 84 + 5 = 89 and FirePayoffs[3] is 91 + 3 = 94. Field entries have their own list, so
    // index 7 stays 7.
    const struct { const char* what; std::function<PayoffEntryRef()> entry; Money amount; int tab; ConfigFocus focus; int index;
                   const char* title; std::string text; } cases[] = {
        {"DP/DC 6", [&] { return b.Payoffs[9]; }, 0, kTabPayoffs, ConfigFocus::PayoffRow, 9, "Payoff ratio error",
         "The payoff on DP/DC 6 must be a positive amount."},
        {"Come c.o.", [&] { return b.Payoffs[45]; }, -1, kTabPayoffs, ConfigFocus::PayoffRow, 43, "Payoff ratio error",
         "The payoff on Passline/Come (c.o.) must be a positive amount."},
        {"Place 6", [&] { return b.Payoffs[33]; }, 0, kTabPayoffs, ConfigFocus::PayoffRow, 33, "Payoff ratio error",
         "The payoff on " + b.BetName[33] + " must be a positive amount."},
        {"7 Point 7", [&] { return b.SevenPoint7Payoffs[2]; }, 0, kTabPayoffs, ConfigFocus::PayoffRow, 83, "Payoff ratio error",
         "The payoffs on SevenPoint7 must be positive amounts."},
        {"Midway", [&] { return b.MidwayPayoffs[5]; }, 0, kTabPayoffs, ConfigFocus::PayoffRow, 89, "Payoff ratio error",
         "The payoffs on Midway must be positive amounts."},
        {"Fire", [&] { return b.FirePayoffs[3]; }, -2, kTabPayoffs, ConfigFocus::PayoffRow, 94, "Payoff ratio error",
         "The loss on any Fire bet payoff cannot exceed the amount wagered."},
        {"Field", [&] { return b.FieldPayoffs[7]; }, -2, kTabPayoffs, ConfigFocus::FieldRow, 7, "Payoff ratio error",
         "The loss on any Field bet payoff cannot exceed the amount wagered."},
    };
    for (const auto& c : cases) {
        // Without this the bad payoff of the previous case would still be in g and could be
        // reported instead.
        SetDefaultSettings();
        // With a base of 1, an amount of -2 loses more than was wagered, which is what the Fire
        // and Field rules refuse.
        c.entry().Base = 1;
        c.entry().Amount = c.amount;
        const auto r = FindConfigRefusal();
        ASSERT_TRUE(r.has_value()) << c.what;
        EXPECT_EQ(r->tab, c.tab) << c.what;
        EXPECT_EQ(r->focus, c.focus) << c.what;
        EXPECT_EQ(r->index, c.index) << c.what;
        EXPECT_EQ(r->title, c.title) << c.what;
        EXPECT_EQ(r->text, c.text) << c.what;
        EXPECT_EQ(r->style, 529) << c.what;
    }
}

TEST_F(ConfigValidationTest, FireAndFieldNeedOnePositivePayoff) {
    // Each entry loses exactly its base, which is allowed for a single row, so only the rule
    // asking for one positive payoff can refuse. The first Fire row, 91, gets the focus.
    for (int n = 0; n <= 6; ++n) g.bets.FirePayoffs[size_t(n)] = {0, -1, -1, 1};
    auto r = FindConfigRefusal();
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->title, "Payoff error");
    EXPECT_EQ(r->text, "At least one of the Fire bet payoffs must be positive.");
    EXPECT_EQ(r->index, 91);

    // The losing Fire table has to go first, or it would be refused again and hide the Field
    // result.
    SetDefaultSettings();
    for (int c = 1; c <= 21; ++c) g.bets.FieldPayoffs[size_t(c)] = {0, -1, -1, 1};
    r = FindConfigRefusal();
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->text, "At least one of the Field bet payoffs must be postiive.");
    EXPECT_EQ(r->focus, ConfigFocus::FieldRow);
    EXPECT_EQ(r->index, 1);
}

TEST_F(ConfigValidationTest, MaxFireBetOnlyWhileTheFireBetIsInUse) {
    // A zero maximum breaks its rule only while the bet is in use, so this first check passes.
    g.bets.MaxFireBet = 0;
    g.bets.UseFireBet = kOff;
    EXPECT_FALSE(FindConfigRefusal().has_value());
    g.bets.FirePayoffs[0] = {0, -2, -1, 1};  // tested even with the bet out of play
    ASSERT_TRUE(FindConfigRefusal().has_value());
    EXPECT_EQ(FindConfigRefusal()->index, 91);
    g.bets.FirePayoffs[0].Amount = -1;  // the whole bet lost is allowed
    EXPECT_FALSE(FindConfigRefusal().has_value());

    // Only the switch changes here, so the refusal must come from the zero maximum set at the
    // start.
    g.bets.UseFireBet = kOn;
    const auto r = FindConfigRefusal();
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->tab, kTabBets);
    EXPECT_EQ(r->focus, ConfigFocus::MaxFireBet);
    EXPECT_EQ(r->title, "Max Fire Bet");
    EXPECT_EQ(r->text, "The max Fire bet must be greater than zero.");
}

TEST_F(ConfigValidationTest, ComeOutStandardIsOfferedToSeatedPlayersOnce) {
    ComeOutStandard baseline = CurrentComeOutStandard();
    g.players.PlayerNames[2] = "Ann";
    g.players.PlayerNames[5] = "Bob";
    g.players.PlayerCount = 2;
    // Seat 0 holds the house standard; the seated players have their own settings under their seat
    // numbers.
    g.bets.WorkOnComeOut[size_t(BS(33, 0))] = 1;
    // The first answer accepts the general question, the next two are for Ann and Bob in seat
    // order.
    fp.messages.answers = {{kAnswerYes}, {kAnswerNo}, {kAnswerYes}};
    OfferComeOutStandard(baseline);
    ASSERT_EQ(fp.messages.shown.size(), 3u);
    EXPECT_EQ(fp.messages.shown[0].title, "Work On Come-out Roll");
    EXPECT_EQ(fp.messages.shown[0].style, 5126);
    EXPECT_EQ(fp.messages.shown[0].help, 130);
    EXPECT_EQ(fp.messages.shown[0].text.substr(0, 76),
              "You've changed the house standard for bets that work on the come-out roll.\r\r");
    EXPECT_EQ(fp.messages.shown[1].text, "Would you like to make Ann's settings match the house standard?");
    EXPECT_EQ(fp.messages.shown[2].text, "Would you like to make Bob's settings match the house standard?");
    EXPECT_EQ(g.bets.WorkOnComeOut[size_t(BS(33, 2))], 0);
    EXPECT_EQ(g.bets.WorkOnComeOut[size_t(BS(33, 5))], 1);
    // The first call brought the baseline up to date, so the same change is not offered again.
    OfferComeOutStandard(baseline);
    EXPECT_EQ(fp.messages.shown.size(), 3u);
}

TEST_F(ConfigValidationTest, ComeOutChangeWithNobodySeatedIsRememberedSilently) {
    ComeOutStandard baseline = CurrentComeOutStandard();
    g.bets.WorkOnComeOut[size_t(BS(33, 0))] = 1;
    // Nobody is seated, so nothing is asked, but the baseline still moves on. Otherwise Ann,
    // seated later, would be asked about an old change.
    OfferComeOutStandard(baseline);
    g.players.PlayerNames[1] = "Ann";
    g.players.PlayerCount = 1;
    OfferComeOutStandard(baseline);
    EXPECT_TRUE(fp.messages.shown.empty());

    g.bets.WorkOnComeOut[size_t(BS(34, 0))] = 1;
    // A No to the general question ends the offer without asking about Ann, and the change still
    // counts as offered: the second call stays silent.
    fp.messages.answers = {{kAnswerNo}};
    OfferComeOutStandard(baseline);
    OfferComeOutStandard(baseline);
    EXPECT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(g.bets.WorkOnComeOut[size_t(BS(34, 1))], 0);
}

}  // namespace
