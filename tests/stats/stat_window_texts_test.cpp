/*
 * Checks the short texts and colours of the statistics windows: how many players or bets are
 * selected, the kept selection of bets, and the streaks of the bet trends. The selection goes out
 * through BetSelectionText and is read back with BetSelected, so both must agree on the layout.
 */
#include "StatsFixture.h"
#include "stats/StatWindowTexts.h"

TEST(StatWindowTexts, PlayersAndBetsLabels) {
    // One of one reads as a count, not as "All"; two of two has its own wording, and "All" starts
    // with the larger tables.
    struct Case { int present, selected; const char* text; } players[] = {
        {0, 0, "No players present"}, {3, 0, "No players selected"}, {1, 1, "1 player selected"},
        {2, 2, "Both players selected"}, {5, 3, "3 players selected"}, {5, 5, "All players selected"},
        {3, 2, "2 players selected"},
    };
    for (const Case& c : players) EXPECT_EQ(SelectedPlayersText(c.present, c.selected), c.text);
    EXPECT_EQ(PlayerTitleText(1), "Player");
    EXPECT_EQ(PlayerTitleText(3), "Players");
    struct Bets { int selected; const char* text; } bets[] = {
        {0, "No bets selected"}, {1, "1 bet selected"}, {5, "5 bets selected"}, {91, "All bets selected"}};
    for (const Bets& c : bets) EXPECT_EQ(SelectedBetsText(c.selected, 91), c.text);
}

TEST(StatWindowTexts, KeptBetSelection) {
    std::vector<bool> chosen(91);
    chosen[0] = chosen[42] = chosen[90] = true;
    const std::string text = BetSelectionText(chosen);
    ASSERT_EQ(text.size(), 91u);
    // Bets count from 1 and characters from 0: bet 43 is character 42.
    EXPECT_EQ(text[42], 'S');
    for (int bet : {1, 43, 91}) EXPECT_TRUE(BetSelected(text, bet));
    EXPECT_FALSE(BetSelected(text, 2));
    // A game file keeps 256 characters; only the first 91 count.
    const std::string stored = (text + std::string(165, 'S'));
    EXPECT_FALSE(BetSelected(stored, 92));
    EXPECT_TRUE(BetSelected(stored, 91));
    // A text shorter than the bet's number reads as not selected.
    EXPECT_FALSE(BetSelected("SS", 3));
    EXPECT_FALSE(BetSelected("", 1));
}

TEST_F(StatsFixture, StreaksOfTheBetTrendsRows) {
    EXPECT_EQ(StreakText(1234), " 1,234");
    EXPECT_EQ(StreakText(-3), "-3");
    EXPECT_EQ(StreakText(0), " ");
    EXPECT_EQ(StreakColor(-3), g.table.NegativeAmountColor);
    EXPECT_EQ(StreakColor(2), RGB(0, 0, 255));
    Background(RGB(20, 20, 20));
    EXPECT_EQ(StreakColor(-3), g.table.FormsBg2TextColor);
}
