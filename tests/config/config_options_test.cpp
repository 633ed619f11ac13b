/*
 * Runs the configuration option functions against the global state g and checks both what they
 * leave there and which message boxes they raise. SetUp restores the default settings, and the
 * tests then seat players and place bets by writing straight into g. The FakePorts member records
 * the boxes shown and feeds back scripted answers, so a question can be declined or accepted
 * without a user. Several tests change g step by step, so the order of their calls matters.
 */
#include <gtest/gtest.h>

#include "config/ConfigOptions.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/Rng.h"
#include "game/Vig.h"
#include "support/FakePorts.h"

namespace {

class ConfigOptionsTest : public ::testing::Test {
protected:
    FakePorts fp;
    void SetUp() override { SetDefaultSettings(); }
    // Seats are used as direct indexes and may leave gaps. Seating the same number twice would
    // count that player twice.
    void Seat(int seat, const char* name, Money bankroll) {
        g.players.PlayerNames[size_t(seat)] = name;
        g.players.Bankroll[size_t(seat)] = bankroll;
        ++g.players.PlayerCount;
    }
    // Returns a reference, so one helper both places and reads a wager. BS takes the bet first and
    // the seat second, the reverse of this helper.
    Money& Bet(int seat, int bet) { return g.bets.BetAmount[size_t(BS(bet, seat))]; }
};

TEST_F(ConfigOptionsTest, ClosingSetsBankrollMarks) {
    Seat(1, "Ann", 700);
    // Marks on both sides of 700 are planted, so the commit has to overwrite the high one as well
    // as the low one.
    g.players.BankrollHigh[size_t(SpanSeat(1, 2))] = 900;
    g.players.BankrollLow[size_t(SpanSeat(1, 2))] = 100;
    CommitConfiguration(0);  // no roll yet: every mark is the bankroll
    for (int span : {0, 2, 4}) {
        EXPECT_EQ(g.players.BankrollHigh[size_t(SpanSeat(1, span))], Money(700));
        EXPECT_EQ(g.players.BankrollLow[size_t(SpanSeat(1, span))], Money(700));
    }
    // Once rolls are counted, a commit widens the marks instead of resetting them: a bankroll of
    // 800 lifts the high mark from 700 to 800, while the low mark stays at 700.
    g.dice.RollEventCounts[size_t(SpanSeat(0, 2))] = 5;
    g.players.Bankroll[1] = 800;
    CommitConfiguration(0);
    EXPECT_EQ(g.players.BankrollHigh[size_t(SpanSeat(1, 4))], Money(800));
    EXPECT_EQ(g.players.BankrollLow[size_t(SpanSeat(1, 4))], Money(700));
    EXPECT_EQ(g.files.GameModified, kOn);
    EXPECT_EQ(g.autobet.ScriptsCompiled, kOff);
    EXPECT_EQ(fp.screens.tables, 2);
}

TEST_F(ConfigOptionsTest, ClosingDerivesTheFieldBaseAndNotices) {
    // Rows 2 to 4 get an amount of 1 with these bases. The mixed set {1, 1, 2} must give 1, so
    // neither the largest nor the last base is simply taken.
    const struct { int bases[3]; int expected; } cases[] = {{{1, 1, 2}, 1}, {{2, 2, 2}, 2}};
    for (const auto& c : cases) {
        for (int r = 1; r <= 21; ++r) g.bets.FieldPayoffs[size_t(r)] = {0, 0, -1, 3};  // zero rows are skipped
        for (int i = 0; i < 3; ++i) g.bets.FieldPayoffs[size_t(2 + i)] = {0, 1, -1, c.bases[i]};
        CommitConfiguration(0);
        EXPECT_EQ(g.bets.Payoffs[49].Base, Money(c.expected));
    }
    g.core.NoticeFlags = 0xFF;
    // Bits that are clear in the argument end up clear, and bits from 0x20 up do not get through:
    // 0xF5 & 0x1F = 0x15.
    CommitConfiguration(0xF5);
    EXPECT_EQ(g.core.NoticeFlags, 0x15);
}

TEST_F(ConfigOptionsTest, TakingABetGroupOffAsksFirst) {
    Seat(3, "Cy", 100);
    Bet(3, 91) = 5;
    fp.messages.answers = {{kAnswerNo}};
    // The question comes before any change, so a refusal leaves both the switch and the wager as
    // they were.
    EXPECT_FALSE(SetBetGroupInPlay(BetGroup::Fire, false));
    EXPECT_EQ(g.bets.UseFireBet, kOn);
    EXPECT_EQ(Bet(3, 91), Money(5));
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].title, "Remove Fire Bets");
    EXPECT_EQ(fp.messages.shown[0].text,
              "There are presently wagers on the Fire bet which will be removed if you continue with this "
              "operation.  Would you like to continue?");
    EXPECT_EQ(fp.messages.shown[0].style, 1030);

    // The one scripted answer is used up, so this second question gets the fake's default reply,
    // which lets the removal go ahead.
    EXPECT_TRUE(SetBetGroupInPlay(BetGroup::Fire, false));
    EXPECT_EQ(g.bets.UseFireBet, kOff);
    EXPECT_EQ(Bet(3, 91), Money(0));
    EXPECT_TRUE(SetBetGroupInPlay(BetGroup::Fire, true));  // putting it back asks nothing
    EXPECT_EQ(fp.messages.shown.size(), 2u);
}

TEST_F(ConfigOptionsTest, SpecialPropsOffClearsTheirRecordAndPanel) {
    // A leftover mask and panel 3 make the cleanup visible. It must happen even though no wager of
    // the group is up and so nothing is asked.
    g.dice.AllSmallTallMask = 0x1C;
    g.table.PropPanel = 3;
    Bet(2, 89) = 5;  // 7 Point 7 is not one of the group
    EXPECT_TRUE(SetBetGroupInPlay(BetGroup::SpecialProps, false));
    EXPECT_TRUE(fp.messages.shown.empty());
    EXPECT_EQ(g.dice.AllSmallTallMask, 0);
    EXPECT_EQ(g.table.PropPanel, 1);
    EXPECT_EQ(Bet(2, 89), Money(5));
}

TEST_F(ConfigOptionsTest, UpFrontVigTotalsAndAffordability) {
    // With 40 laid, a bankroll of 41 leaves just 1 for the vig. Raw 500 is 5 %, which fits; the 50
    // % set later does not.
    Seat(1, "Ann", 41);
    Bet(1, 1) = 40;  // Lay 4
    g.bets.LayVigPct = Money::FromRaw(500);
    ASSERT_TRUE(RecomputeUpFrontVig(false));
    const Money vig = g.bets.LayVigUpFront[LayVigIndex(1, 1)];
    EXPECT_GT(vig, Money(0));
    EXPECT_EQ(g.bets.TotalBetsUp[1], Money(40) + vig);
    g.bets.LayVigPct = Money::FromRaw(5000);  // 50 %: more vig than the bankroll covers
    EXPECT_FALSE(RecomputeUpFrontVig(false));
    g.bets.LayVigAllBets = kOff;  // charged on wins only: it does not count
    EXPECT_TRUE(RecomputeUpFrontVig(false));
    EXPECT_EQ(g.bets.TotalBetsUp[1], Money(40));
    g.bets.LayVigAllBets = kOn;
    // The permission is set in slot 0, not at Ann's seat 1, and the totals are still accepted.
    g.players.AllowNegBankroll[0] = kOn;
    EXPECT_TRUE(TotalAllSeats());
}

TEST_F(ConfigOptionsTest, UpFrontVigRefusalText) {
    const std::string tail = "\r -- Make a withdrawal from the ATM\r -- Reduce the amount on current bets\r"
                             " -- Check \"Allow negative bankroll\"";
    // The player count alone selects the singular or plural wording, and the argument selects the
    // Lay or Buy title. No seat needs filling.
    g.players.PlayerCount = 1;
    WarnUpFrontVigUnaffordable(false);
    g.players.PlayerCount = 2;
    WarnUpFrontVigUnaffordable(true);
    ASSERT_EQ(fp.messages.shown.size(), 2u);
    EXPECT_EQ(fp.messages.shown[0].title, "Lay Bet Vig");
    EXPECT_EQ(fp.messages.shown[0].text,
              "You're not allowed to change this setting at this time because you don't have enough bankroll "
              "remaining to pay the added up-front vig that would be required.\r\r"
              "You can remedy this by doing one or more of the following:\r" + tail);
    EXPECT_EQ(fp.messages.shown[1].title, "Buy Bet Vig");
    EXPECT_EQ(fp.messages.shown[1].text.substr(0, 108),
              "You're not allowed to change this setting at this time because one or more players doesn't have "
              "enough bankr");
    EXPECT_EQ(fp.messages.shown[1].style, 513);
}

TEST_F(ConfigOptionsTest, CompBetBits) {
    // Each word holds 31 bets, and words are used from index 1: word = 1 + (bet - 1) / 31, bit =
    // (bet - 1) % 31. Bet 83 gives 1 + 82 / 31 = 3 and bit 20.
    const struct { int bet; int word; int bit; } cases[] = {{1, 1, 0}, {31, 1, 30}, {32, 2, 0}, {62, 2, 30},
                                                            {63, 3, 0}, {83, 3, 20}, {91, 3, 28}};
    for (const auto& c : cases) {
        g.config.CompBets = {0, 0, 0, 0};
        SetCompBetCounts(c.bet, true);
        EXPECT_EQ(g.config.CompBets[size_t(c.word)], 1u << c.bit) << c.bet;
        EXPECT_TRUE(CompBetCounts(c.bet));
        SetCompBetCounts(c.bet, false);
        EXPECT_EQ(g.config.CompBets[size_t(c.word)], 0u);
    }
    SetDefaultSettings();
    for (int bet = 1; bet <= 91; ++bet) EXPECT_EQ(CompBetCounts(bet), CompBetCountsByDefault(bet)) << bet;
}

TEST_F(ConfigOptionsTest, ComeOutListBets) {
    // The step from row to bet is not constant: it is 1 at rows 0 and 5, 7 at row 6, 13 at rows 12
    // and 29, 19 at rows 30 and 64, and 25 at row 65.
    const struct { int row, bet; } cases[] = {{0, 1}, {5, 6}, {6, 13}, {12, 25}, {29, 42}, {30, 49}, {64, 83}, {65, 90}};
    for (const auto& c : cases) EXPECT_EQ(ComeOutListBet(c.row), c.bet) << c.row;
    EXPECT_EQ(YesNoRow(49, true), g.bets.BetName[49] + " - Yes");
}

TEST_F(ConfigOptionsTest, NegativeBankrollCannotBeDisallowedWhileNeeded) {
    Seat(1, "Ann", 100);
    // Bets of 125 against a bankroll of 100 leave the shortfall of 25 that the message quotes.
    g.bets.TotalBetsUp[1] = 125;
    EXPECT_FALSE(MayDisallowNegativeBankroll(1));
    EXPECT_EQ(fp.messages.shown.back().title, "Bankroll");
    EXPECT_EQ(fp.messages.shown.back().text,
              "The amount of Ann's current bets exceeds his/her current bankroll.\r\r"
              "Therefore, before you can un-check this box, Ann must either:\r\r"
              " -- Reduce the amount of his/her current bets, or \r -- Make at least a $25 withdrawal from the ATM.");
    // The bets still exceed the bankroll here, but a negative bankroll is reported first.
    g.players.Bankroll[1] = -1;
    EXPECT_FALSE(MayDisallowNegativeBankroll(1));
    EXPECT_EQ(fp.messages.shown.back().text,
              "Before you can un-check this box, Ann must have a non-negative bankroll. Some options:\r\r"
              " -- Win some more money, or\r -- Make a withdrawal from the ATM.");
    // Bets equal to the bankroll are covered, so the limit itself passes.
    g.players.Bankroll[1] = 125;
    EXPECT_TRUE(MayDisallowNegativeBankroll(1));
    WarnNoPlayers();
    EXPECT_EQ(fp.messages.shown.back().title, "No Players");
    EXPECT_EQ(fp.messages.shown.back().help, 180);
    EXPECT_EQ(fp.messages.shown.back().text,
              "You need to add one or more players before you can set bankroll parameters.\r\r"
              "To add a player return to the main table and click on the \"Players\" menu.");
}

TEST_F(ConfigOptionsTest, GeneratorChoiceWithMissingLibraries) {
    // Only a choice whose library is missing falls back to 3: 5 without Mt19937ar, 6 without
    // Cokus, 7 under mask 3. Other choices are stored unchanged.
    const struct { int missing, chosen, stored; } cases[] = {
        {kMissingMt19937ar, 5, 3}, {kMissingMt19937ar, 1, 1}, {kMissingCokus, 0, 0}, {kMissingCokus, 6, 3},
        {3, 7, 3}, {3, 2, 2}, {3, 4, 4}, {0, 7, 7},
    };
    for (const auto& c : cases) {
        g.dice.MissingRngLibraries = c.missing;
        EXPECT_EQ(ChooseRng(c.chosen), c.stored);
        EXPECT_EQ(g.dice.RngChoice, c.stored);
    }
}

TEST_F(ConfigOptionsTest, ColorPrintAndSoundSamples) {
    SetColorPrint(false);
    EXPECT_EQ(g.table.PrintPositiveColor + g.table.PrintNegativeColor + g.table.PrintAccentColor, 0);
    SetColorPrint(true);
    EXPECT_EQ(g.table.PrintPositiveColor, 9);
    EXPECT_EQ(g.table.PrintNegativeColor, 12);
    EXPECT_EQ(g.table.PrintAccentColor, 13);

    g.core.AppFolder = "/app/";
    // The first element is the number of files, as text. Choice 0 is silence, 1 to 3 name a file,
    // and 4, one past the count, picks by the random number: 0.99 * 3 truncates to 2, the third
    // file.
    const std::vector<std::string> dice{"3", "a.dce", "b.dce", "c.dce"};
    EXPECT_EQ(SoundSampleFile(dice, 0, 0.5), "");
    EXPECT_EQ(SoundSampleFile(dice, 2, 0.5), "/app/b.dce");
    EXPECT_EQ(SoundSampleFile(dice, 4, 0.0), "/app/a.dce");
    EXPECT_EQ(SoundSampleFile(dice, 4, 0.99), "/app/c.dce");
    // With no files, choice 1 is already one past the count, and it must give no name rather than
    // index past the list.
    EXPECT_EQ(SoundSampleFile({"0"}, 1, 0.5), "");
}

}  // namespace
