/*
 * Checks the rules behind the Auto-Play window without building the window: a call stores a choice
 * for a list of seats in the global g, and the tests then read g, the bets and the shown messages.
 * Some choices also act at once, as when an automatic adjust mode cuts a bet or a flag puts up
 * odds. A handling-mode press while Hyper-Drive runs stores nothing and asks to stop the run
 * instead. Because g outlives a test, the fixture puts it back to defaults before the next one.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "autoplay/AutoPlaySettings.h"
#include "core/Setting.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/HandlingChoices.h"
#include "game/Payoffs.h"
#include "support/FakePorts.h"

namespace {

// Seats 2 and 5 are the selected players here, and seat 3 serves as one that must stay untouched.
// Google Test builds a fresh fixture for each test, so the fakes in fp start empty, while g has to
// be reset in SetUp.
class AutoPlaySettingsTest : public ::testing::Test {
protected:
    FakePorts fp;
    void SetUp() override {
        SetDefaultSettings();
        for (int seat : {2, 5}) {
            g.players.PlayerNames[size_t(seat)] = seat == 2 ? "Ann" : "Bo";
            g.players.Bankroll[size_t(seat)] = 5000;
        }
        g.files.GameModified = kOff;
    }
    static Money& On(int seat, int bet) { return g.bets.BetAmount[size_t(BS(bet, seat))]; }
    // Keeps the seat's total in step with the single bet. The amount replaces the old one but is
    // added to the total, so the spot has to be empty beforehand: a 10 put over a 10 would count
    // 20.
    static void Put(int seat, int bet, Money amount) {
        On(seat, bet) = amount;
        g.bets.TotalBetsUp[size_t(seat)] += amount;
    }
    const std::vector<int> both{2, 5};
};

TEST(AutoPlayHeadingTest, ByPlayersPresentAndSelected) {
    // A sole player is to be selected whether or not they already are, so both rows with one
    // player expect true. With three players, one selected gives the name and two give the count.
    const struct { int players, selected; const char *line1, *line2; bool selectSole; } cases[] = {
        {0, 0, "No players present", "", false},
        {1, 0, "Settings for", "Ann", true},
        {1, 1, "Settings for", "Ann", true},
        {3, 0, "No players selected", "", false},
        {3, 1, "Settings for", "Ann", false},
        {3, 2, "Settings for these 2", "selected players:", false},
    };
    for (const auto& c : cases) {
        const AutoPlayHeading h = HeadingFor(c.players, c.selected, "Ann");
        EXPECT_EQ(h.line1, c.line1) << c.players << "/" << c.selected;
        EXPECT_EQ(h.line2, c.line2) << c.players << "/" << c.selected;
        EXPECT_EQ(h.selectSolePlayer, c.selectSole) << c.players << "/" << c.selected;
    }
}

TEST_F(AutoPlaySettingsTest, ComeOutListOffersTheSixtySixBetsThatCanBeSet) {
    const std::vector<int>& bets = ComeOutListBets();
    EXPECT_EQ(bets.size(), 66u);
    EXPECT_TRUE(std::is_sorted(bets.begin(), bets.end()));
    for (int never : {7, 12, 19, 24, 43, 44, 45, 46, 47, 48, 84, 89, 91})
        EXPECT_EQ(std::count(bets.begin(), bets.end(), never), 0) << never;
    // These numbers sit next to the gaps above, such as 6 before 7 and 13 after 12, so a range
    // that is off by one fails in one of the two loops.
    for (int offered : {1, 6, 13, 18, 25, 42, 49, 83, 90})
        EXPECT_EQ(std::count(bets.begin(), bets.end(), offered), 1) << offered;
    // The entry shows the seat's choice: Place bets are off on the come-out by default.
    g.bets.WorkOnComeOut[size_t(BS(31, 2))] = 0;
    g.bets.WorkOnComeOut[size_t(BS(1, 2))] = 1;
    EXPECT_EQ(ComeOutEntryText(31, 2), g.bets.BetName[31] + " - No");
    EXPECT_EQ(ComeOutEntryText(1, 2), "Lay 4 - Yes");
    g.bets.WorkOnComeOut[size_t(BS(1, 2))] = 7;   // anything but 1 reads No
    EXPECT_EQ(ComeOutEntryText(1, 2), "Lay 4 - No");
}

TEST_F(AutoPlaySettingsTest, OptionPressStoresForEverySelectedSeatOnly) {
    // Zeroed first, so the 0 read for the losing group below shows that the press stays in its own
    // group.
    g.autoplay.HandleLosingBets = {};
    ASSERT_TRUE(ChooseHandlingMode(HandlingGroup::Winning, 5, both));
    EXPECT_EQ(g.autoplay.HandleWinningBets[2], 5);
    EXPECT_EQ(g.autoplay.HandleWinningBets[5], 5);
    EXPECT_EQ(g.autoplay.HandleWinningBets[3], 0);
    EXPECT_EQ(g.autoplay.HandleLosingBets[2], 0);
    EXPECT_EQ(g.files.GameModified, kOn);
    EXPECT_TRUE(fp.messages.shown.empty());
}

TEST_F(AutoPlaySettingsTest, DuringHyperDriveAPressOnlyAsksToStop) {
    g.autoplay.AutoRollActive = kOn;
    g.autoplay.HyperDriveActive = kOn;
    fp.messages.answers.push_back({kAnswerYes, {}, {}, {}});
    EXPECT_FALSE(ChooseHandlingMode(HandlingGroup::Winning, 4, both));
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].text, "Do you want to stop the Hyper-Drive?");
    EXPECT_EQ(g.autoplay.AutoRollActive, kOff);
    EXPECT_EQ(g.autoplay.HandleWinningBets[2], 0);
    EXPECT_EQ(g.files.GameModified, kOff);
    // With the run stopped, the second press stores the mode.
    EXPECT_TRUE(ChooseHandlingMode(HandlingGroup::Winning, 4, both));
    EXPECT_EQ(g.autoplay.HandleWinningBets[5], 4);
}

TEST_F(AutoPlaySettingsTest, AnAutomaticAdjustModeRechecksTheBetsAndManualDoesNot) {
    g.bets.MaxPlacardBet = 500;
    Put(2, 49, 800);   // a Field bet over the table's limit
    // Mode 0 goes first because it must leave the 800 standing; mode 1 then cuts the same bet to
    // the limit of 500, without a message.
    ASSERT_TRUE(ChooseHandlingMode(HandlingGroup::Adjust, 0, {2}));
    EXPECT_EQ(On(2, 49), 800);
    EXPECT_EQ(g.autoplay.AutoAdjustBetAmounts[2], 0);
    ASSERT_TRUE(ChooseHandlingMode(HandlingGroup::Adjust, 1, {2}));
    EXPECT_EQ(On(2, 49), 500);
    EXPECT_TRUE(fp.messages.shown.empty());
}

TEST_F(AutoPlaySettingsTest, ABiasChoiceMarksTheGameOnlyWhenItChangesSomething) {
    g.autoplay.PlaceBias[2] = 2;
    g.autoplay.PlaceBias[5] = 2;
    StoreBias(BiasKind::Place, 2, both);
    EXPECT_EQ(g.files.GameModified, kOff);
    // One seat that differs is enough: seat 2 already holds 2, seat 5 goes from 1 to 2, and the
    // game is marked.
    g.autoplay.PlaceBias[5] = 1;
    StoreBias(BiasKind::Place, 2, both);
    EXPECT_EQ(g.autoplay.PlaceBias[5], 2);
    EXPECT_EQ(g.files.GameModified, kOn);
    EXPECT_EQ(BiasEntries(BiasKind::Do)[1], "\"Do\" odds bias: increase");
    EXPECT_EQ(BiasEntries(BiasKind::Dont)[2], "\"Don't\" odds bias: decrease");
    EXPECT_EQ(BiasEntries(BiasKind::Lay)[0], "Lay bets bias: nearest");
}

// The window reads every seat's modes and biases each time it is filled;
// only a choice the player makes is a change of the table's settings.
TEST_F(AutoPlaySettingsTest, ReadingModesAndBiasesWritesNoSettingAndStoringThemDoes) {
    g.autoplay.AutoAdjustBetAmounts[5] = 2;
    g.autoplay.DontBias[2] = 1;
    // Read after the two direct writes, so the equality below covers nothing but the reads in
    // between.
    const uint64_t before = SettingsGeneration::Now();
    for (int seat = 0; seat < kSeats; ++seat) {
        for (HandlingGroup group : {HandlingGroup::Winning, HandlingGroup::Losing, HandlingGroup::Adjust})
            (void)HandlingMode(group, seat);
        for (int kind = 0; kind < 4; ++kind) (void)Bias(BiasKind(kind), seat);
    }
    (void)DifferingOptions(HandlingGroup::Adjust, both);
    EXPECT_EQ(SettingsGeneration::Now(), before);
    EXPECT_EQ(HandlingMode(HandlingGroup::Adjust, 5), 2);
    EXPECT_EQ(Bias(BiasKind::Dont, 2), 1);

    StoreBias(BiasKind::Dont, 2, {2});
    EXPECT_GT(SettingsGeneration::Now(), before);
    EXPECT_EQ(g.autoplay.DontBias[2], 2);
    const uint64_t stored = SettingsGeneration::Now();
    ASSERT_TRUE(ChooseHandlingMode(HandlingGroup::Adjust, 0, {5}));
    EXPECT_GT(SettingsGeneration::Now(), stored);
    EXPECT_EQ(HandlingMode(HandlingGroup::Adjust, 5), 0);
}

TEST_F(AutoPlaySettingsTest, TakingFullOddsActsAtOnceForEverySeat) {
    g.dice.Point = 6;
    SetLineOddsPayoffs();
    g.bets.OddsCalcMethod = 1;
    for (int seat : both) {
        Put(seat, 43, 10);
        g.bets.EstablishedBets[size_t(BS(43, seat))] = 10;
        Put(seat, 21, 20);   // Come 6
    }
    // The flag is stored and the odds go up in the same call: 10 on the Pass Line gets 25 and 20
    // on Come 6 gets 50, both 2.5 times the bet.
    StoreAutoFlag(AutoFlagKind::TakeFullOdds, true, both);
    for (int seat : both) {
        EXPECT_EQ(g.autoplay.AutoTakeFullOdds[size_t(seat)], kOn);
        EXPECT_EQ(On(seat, 44), 25) << seat;
        EXPECT_EQ(On(seat, 27), 50) << seat;
    }
    EXPECT_EQ(g.files.GameModified, kOn);
}

TEST_F(AutoPlaySettingsTest, PlaceBetsComeDownUnderComeBetsAndThePoint) {
    // Mode 0 leaves amounts alone, so a change below comes from the flag under test.
    g.autoplay.AutoAdjustBetAmounts[2] = 0;
    Put(2, 21, 10);   // Come 6
    Put(2, 33, 12);   // Place 6
    Put(2, 39, 20);   // Buy 6
    Put(2, 43, 10);   // Pass Line
    Put(2, 35, 10);   // Place 9
    // On the come-out the Pass Line bet takes nothing down.
    StoreAutoFlag(AutoFlagKind::DownPlaceBets, true, {2});
    // Place 6 goes because Come 6 covers the same number. Buy 6 stays although it shares that
    // number, and Place 9 stays until the point is 9.
    EXPECT_EQ(On(2, 33), 0);
    EXPECT_EQ(On(2, 39), 20);
    EXPECT_EQ(On(2, 35), 10);
    g.dice.Point = 9;
    StoreAutoFlag(AutoFlagKind::DownPlaceBets, true, {2});
    EXPECT_EQ(On(2, 35), 0);
    // Unchecking a box changes no bet.
    Put(2, 36, 10);
    for (auto kind : {AutoFlagKind::TakeFullOdds, AutoFlagKind::LayFullOdds, AutoFlagKind::DownPlaceBets,
                      AutoFlagKind::PassDice})
        StoreAutoFlag(kind, false, {2});
    EXPECT_EQ(On(2, 36), 10);
    EXPECT_EQ(On(2, 39), 20);
    EXPECT_EQ(g.autoplay.AutoDownPlaceBets[2], kOff);
}

TEST_F(AutoPlaySettingsTest, ModifierRowsAndTheirAmountText) {
    StoreModifierOperator(9, 1, both);
    StoreModifierUnits(10, 1, both);
    StoreModifierAmount(12, Money::FromRaw(125000), both);
    for (int seat : both) {
        EXPECT_EQ(g.autoplay.HandleModifierOperator[ModifierIndex(seat, 9)], 1);
        EXPECT_EQ(g.autoplay.HandleModifierUnits[ModifierIndex(seat, 10)], 1);
        EXPECT_EQ(g.autoplay.HandleModifierAmount[ModifierIndex(seat, 12)], Money::FromRaw(125000));
    }
    EXPECT_EQ(g.autoplay.HandleModifierAmount[ModifierIndex(3, 12)], 0);
    EXPECT_EQ(g.autoplay.HandleModifierOperator[ModifierIndex(2, 10)], 0);

    // Text is read as far as it forms a number, so 7x gives 7. In 1e20 the exponent counts, as
    // stopping at the e would give 1, and an amount that is too large becomes 0, not the largest
    // one. Raw values are ten-thousandths: 125000 is 12.5.
    const struct { const char* text; Money amount; } amounts[] = {
        {"12.5", Money::FromRaw(125000)}, {"", 0}, {"abc", 0}, {"7x", 7}, {"1e20", 0}, {"999999999999999999", 0},
    };
    for (const auto& c : amounts) EXPECT_EQ(ModifierAmountOf(c.text), c.amount) << c.text;

    // Marked is decided first and gives white, then a zero or empty text gives black. For the
    // rest, row 10 turns red on a minus, while row 12 stays blue even then.
    const struct { bool marked; const char* text; int row; const char* op; Color color; } colors[] = {
        {false, "12.5", 10, "-", RGB(192, 0, 0)}, {false, "12.5", 10, "+", RGB(0, 0, 255)},
        {false, "0", 10, "-", RGB(0, 0, 0)},      {false, "", 9, "-", RGB(0, 0, 0)},
        {false, "12.5", 12, "-", RGB(0, 0, 255)}, {true, "12.5", 10, "-", RGB(255, 255, 255)},
        {true, "0", 11, "+", RGB(255, 255, 255)},
    };
    for (const auto& c : colors)
        EXPECT_EQ(ModifierAmountColor(c.marked, c.text, c.row, c.op), c.color) << c.text << " row " << c.row;
    EXPECT_EQ(NextUnitsTag(0), 1);
    EXPECT_EQ(NextUnitsTag(1), 0);
    EXPECT_EQ(OperatorCaption(4), nullptr);
}

TEST_F(AutoPlaySettingsTest, ComeOutChoicesForEverySelectedSeat) {
    const std::vector<int> bets{1, 31, 50};
    StoreComeOut(bets, 1, both);
    for (int seat : both)
        for (int bet : bets) EXPECT_EQ(g.bets.WorkOnComeOut[size_t(BS(bet, seat))], 1) << seat << "/" << bet;
    EXPECT_NE(g.bets.WorkOnComeOut[size_t(BS(31, 3))], 1);
    StoreComeOut(bets, -1, {5});   // the table's defaults: Place bets off, the rest on
    EXPECT_EQ(g.bets.WorkOnComeOut[size_t(BS(31, 5))], 0);
    EXPECT_EQ(g.bets.WorkOnComeOut[size_t(BS(1, 5))], 1);
    // Seat 2 still has bet 31 at 1 while seat 5 went back to 0. Setting seat 2 to 0 below ends the
    // difference, because bets 1 and 50 are on for both.
    EXPECT_TRUE(ComeOutDiffers(ComeOutListBets(), both));
    EXPECT_FALSE(ComeOutDiffers(ComeOutListBets(), {5}));
    StoreComeOut({31}, 0, {2});
    EXPECT_FALSE(ComeOutDiffers(ComeOutListBets(), both));
}

TEST_F(AutoPlaySettingsTest, DifferingOptionsMarkEveryHeldValue) {
    auto& w = g.autoplay.HandleWinningBets;
    w[2] = 3;
    w[5] = 3;
    EXPECT_EQ(DifferingOptions(HandlingGroup::Winning, both), 0u);
    w[5] = 5;
    // Bit n stands for mode n held by a seat, so modes 3 and 5 give 8 + 32 = 40. Agreement gives
    // 0, not the bit of the shared mode.
    EXPECT_EQ(DifferingOptions(HandlingGroup::Winning, both), (1u << 3) | (1u << 5));
    w[7] = 0;
    // Mode 0 gets bit 0, which keeps it apart from agreement: 1 + 8 + 32 = 41.
    EXPECT_EQ(DifferingOptions(HandlingGroup::Winning, {2, 5, 7}), (1u << 0) | (1u << 3) | (1u << 5));
    EXPECT_TRUE(SeatsAgree({2}, [](int seat) { return g.autoplay.HandleWinningBets[size_t(seat)]; }));
    EXPECT_FALSE(SeatsAgree(both, [](int seat) { return g.autoplay.HandleWinningBets[size_t(seat)]; }));
}

}  // namespace
