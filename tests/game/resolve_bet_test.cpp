#include <stdexcept>

#include "game/Payout.h"
#include "settle_fixture.h"

using ResolveBetTest = SettleTest;

TEST_F(ResolveBetTest, SeatsAreSettledOneEightTwoSeven) {
    const int expected[] = {0, 1, 8, 2, 7, 3, 6, 4, 5};
    for (int pos = 1; pos <= 8; ++pos) EXPECT_EQ(SettlingSeat(pos), expected[pos]);
    EXPECT_EQ(SettlingSeat(0), 0);

    for (int s : {2, 8, 1}) Bet(s, kPlace6, 12);
    for (int pos = 1; pos <= 8; ++pos) ResolveBet(pos, 1, kPlace6);
    ASSERT_EQ(dialog.shown.size(), 3u);
    EXPECT_EQ(dialog.shown[0].seat, 1);
    EXPECT_EQ(dialog.shown[1].seat, 8);
    EXPECT_EQ(dialog.shown[2].seat, 2);
    EXPECT_EQ(dialog.shown[1].caption, "Cy wins!");
    // Each seat is paid, recorded and taken down by its default button.
    for (int s : {1, 2, 8}) {
        EXPECT_EQ(g.players.Bankroll[size_t(s)], 1014);
        EXPECT_EQ(g.players.Bankroll[size_t(SpanSeat(s, 2))], 1014);
        EXPECT_EQ(g.players.Bankroll[size_t(SpanSeat(s, 4))], 1014);
        EXPECT_EQ(g.bets.BetStreaks[size_t(s + 9 * kPlace6 + 909)], 1);
        EXPECT_EQ(g.bets.EstablishedBets[size_t(BS(kPlace6, s))], 0);
        EXPECT_EQ(Amount(s, kPlace6), 0);
    }
}

TEST_F(ResolveBetTest, BetsNotWorking) {
    // A Place bet called off when its number rolls: untouched.
    g.players.RecordEvents = g.players.RecordBetsWon = kOn;
    Bet(1, kPlace6, 12);
    g.bets.BetWorkingState[size_t(BS(kPlace6, 1))] = -1;
    ResolveBet(1, 1, kPlace6);
    EXPECT_EQ(Amount(1, kPlace6), 12);
    EXPECT_EQ(g.players.Bankroll[1], 1000);
    EXPECT_EQ(Stat(g.stats.BetsDecidedStats, 1, 0, kPlace6, kStatCount), 0);
    EXPECT_TRUE(fp.eventsLog.lines.empty());
    EXPECT_TRUE(dialog.shown.empty());

    // Come odds off when their point wins come back to the player.
    Bet(1, kCome6, 10);
    Bet(1, kCome6Odds, 25);
    g.bets.BetWorkingState[size_t(BS(kCome6Odds, 1))] = 0;
    g.bets.BetStreaks[size_t(1 + 9 * kCome6 + 909)] = 1;
    ResolveBet(1, 2, kCome6Odds);
    ASSERT_EQ(dialog.shown.size(), 1u);
    EXPECT_EQ(dialog.shown[0].caption, "Ann");
    EXPECT_EQ(dialog.shown[0].lines[1].text, "wasn't working!");
    EXPECT_EQ(dialog.shown[0].buttons[0], "&No Bet/Take Back");
    EXPECT_EQ(dialog.shown[0].buttons[4], "Take M&ax Odds");
    EXPECT_FALSE(dialog.shown[0].cannotStay);
    EXPECT_EQ(g.players.Bankroll[1], 1000);
    EXPECT_TRUE(fp.eventsLog.lines.empty());
}

TEST_F(ResolveBetTest, ReturnedOddsWithoutPutBetsComeDown) {
    g.bets.AllowPutBets = kOff;
    Bet(1, kCome6, 10);
    Bet(1, kCome6Odds, 25);
    g.bets.BetWorkingState[size_t(BS(kCome6Odds, 1))] = 0;
    g.bets.BetStreaks[size_t(1 + 9 * kCome6 + 909)] = 1;  // the flat bet won: the winning (Manual) set
    ResolveBet(1, 2, kCome6Odds);
    ASSERT_EQ(dialog.shown.size(), 1u);
    EXPECT_TRUE(dialog.shown[0].cannotStay);
    EXPECT_EQ(dialog.shown[0].buttons[0], "&Take Returned Bet");
    EXPECT_EQ(Amount(1, kCome6Odds), 0);

    // An automatic choice that would leave it still takes it down.
    Bet(2, kCome6, 10);
    Bet(2, kCome6Odds, 25);
    g.bets.BetWorkingState[size_t(BS(kCome6Odds, 2))] = 0;
    g.autoplay.HandleLosingBets[2] = 4;
    ResolveBet(3, 2, kCome6Odds);
    EXPECT_EQ(Amount(2, kCome6Odds), 0);
    EXPECT_EQ(g.bets.BetCannotStay, kOff);
}

TEST_F(ResolveBetTest, WorldOnSevenPushes) {
    g.dice.DiceTotal = 7, g.dice.Die1 = 3, g.dice.Die2 = 4;
    g.dice.WinSound = 1;
    g.dice.WinSounds = {"1", "bell.win"};
    g.players.RecordEvents = g.players.RecordBetsWon = g.players.RecordBetsLost = kOn;
    Bet(1, kWorld, 10);
    ResolveBet(1, 1, kWorld);
    EXPECT_EQ(g.bets.NetPayoff, 0);
    EXPECT_EQ(g.players.Bankroll[1], 1000);
    EXPECT_EQ(Stat(g.stats.BetsDecidedStats, 1, 0, kWorld, kStatCount), 0);
    EXPECT_EQ(g.bets.BetStreaks[size_t(1 + 9 * kWorld + 909)], 0);
    EXPECT_EQ(fp.eventsLog.lines, std::vector<std::string>{"    Wins/losses:"});
    ASSERT_EQ(dialog.shown.size(), 1u);
    EXPECT_EQ(dialog.shown[0].caption, "Ann pushes");
    ASSERT_EQ(fp.sound.played.size(), 1u);
    EXPECT_FALSE(fp.sound.played[0].synchronous);
}

TEST_F(ResolveBetTest, EventsLogLines) {
    struct Case { Flag won, lost; int outcome; std::vector<std::string> lines; } cases[] = {
        {kOn, kOn, 1, {"    Wins/losses:", "      Ann won $14 on Place 6"}},
        {kOn, kOff, -1, {"    Wins:"}},
        {kOff, kOn, -1, {"    Losses:", "      Ann lost $12 on Place 6"}},
        {kOff, kOff, 1, {}},
    };
    for (const Case& c : cases) {
        SetUp();
        fp.eventsLog.lines.clear();
        g.players.RecordEvents = kOn;
        g.players.RecordBetsWon = c.won, g.players.RecordBetsLost = c.lost;
        Bet(1, kPlace6, 12);
        ResolveBet(1, c.outcome, kPlace6);
        EXPECT_EQ(fp.eventsLog.lines, c.lines);
    }
    // A seat with nothing on the bet writes nothing, not even the header.
    SetUp();
    fp.eventsLog.lines.clear();
    g.players.RecordEvents = g.players.RecordBetsWon = kOn;
    ResolveBet(1, 1, kPlace6);
    EXPECT_TRUE(fp.eventsLog.lines.empty());
}

TEST_F(ResolveBetTest, LosingChoices) {
    // A lost 25 doubled: it still stands at 25 after the loss, then 50.
    g.dice.DiceTotal = 7;
    g.autoplay.HandleLosingBets[1] = 5;
    Bet(1, kPlace6, 25);
    ResolveBet(1, -1, kPlace6);
    EXPECT_EQ(g.players.Bankroll[1], 975);
    EXPECT_EQ(Amount(1, kPlace6), 50);
    EXPECT_EQ(g.bets.BetStreaks[size_t(1 + 9 * kPlace6 + 909)], -1);

    // "Same Bet" on a Don't Come point that lost: it cannot stay.
    g.autoplay.HandleLosingBets[2] = 2;
    Bet(2, kDontCome6, 10);
    ResolveBet(3, -1, kDontCome6);
    EXPECT_EQ(Amount(2, kDontCome6), 0);
    EXPECT_EQ(g.bets.BetCannotStay, kOff);
}

TEST_F(ResolveBetTest, HyperDriveTakesManualBetsDownSilently) {
    g.autoplay.AutoRollActive = g.autoplay.HyperDriveActive = kOn;
    g.autoplay.HandleLosingBets[1] = 0;
    g.dice.WinSound = 1;
    g.dice.WinSounds = {"1", "bell.win"};
    Bet(1, kPlace6, 12);
    Bet(1, kPlace5, 10);
    ResolveBet(1, 1, kPlace6);
    ResolveBet(1, -1, kPlace5);
    EXPECT_EQ(Amount(1, kPlace6), 0);
    EXPECT_EQ(Amount(1, kPlace5), 0);
    EXPECT_EQ(g.players.Bankroll[1], 1004);
    EXPECT_TRUE(dialog.shown.empty());
    EXPECT_TRUE(fp.sound.played.empty());
}

TEST_F(ResolveBetTest, AutomaticWinsWaitForTheirSound) {
    g.dice.WinSound = 1;
    g.dice.WinSounds = {"1", "bell.win"};
    g.core.AppFolder = "/r/";
    g.autoplay.HandleWinningBets[1] = 2;
    Bet(1, kPlace6, 12);
    ResolveBet(1, 1, kPlace6);
    ASSERT_EQ(fp.sound.played.size(), 1u);
    EXPECT_EQ(fp.sound.played[0].path, "/r/bell.win");
    EXPECT_TRUE(fp.sound.played[0].synchronous);
    EXPECT_EQ(Amount(1, kPlace6), 12);  // same bet
}

TEST_F(ResolveBetTest, LayVigIsReleasedOnAWin) {
    // Lay 6 of 60 with 3 of vig up front wins 50 less the vig.
    g.autoplay.HandleWinningBets[1] = 5;  // parlay the whole payoff
    g.dice.DiceTotal = 7;
    Bet(1, kLay6, 60, 3);
    ResolveBet(1, 1, kLay6);
    EXPECT_EQ(g.players.Bankroll[1], 1047);
    EXPECT_EQ(g.bets.NetPayoff, 50);  // the handling sees the whole payoff
    EXPECT_EQ(Amount(1, kLay6), 110);
    // The old vig left the table; the gate charged the new bet's own.
    EXPECT_EQ(*VigUpFront(1, kLay6), 5);
    EXPECT_EQ(g.bets.TotalBetsUp[1], 115);
}

TEST_F(ResolveBetTest, LossNeverTakesMoreThanTheBet) {
    // A bet that is not a whole number of the smallest check loses only
    // itself, not the next whole check.
    g.bets.Denominations[1] = 5;
    g.dice.DiceTotal = 7;
    Bet(1, kPlace6, 12);
    ResolveBet(1, -1, kPlace6);
    EXPECT_EQ(g.bets.NetPayoff, -12);
    EXPECT_EQ(g.players.Bankroll[1], 988);
    EXPECT_EQ(Stat(g.stats.BetsLostStats, 1, 0, kPlace6, kStatTotal), 12);

    // A Lay bet with its vig charged up front loses both, and no more.
    g.dice.DiceTotal = 6;
    Bet(2, kLay6, 40, 2);
    ResolveBet(3, -1, kLay6);
    EXPECT_EQ(g.bets.NetPayoff, -42);
    EXPECT_EQ(g.players.Bankroll[2], 958);
    EXPECT_EQ(Stat(g.stats.BetsDecidedStats, 2, 0, kLay6, kStatTotal), 42);
    EXPECT_EQ(Stat(g.stats.BetsLostStats, 2, 0, kLay6, kStatTotal), 42);
    EXPECT_EQ(g.bets.TotalBetsUp[2], 0);
}

namespace {
struct FailingLog final : EventsLogPort {
    void Append(const std::string&) override { throw std::runtime_error("disk full"); }
    void Flush() override {}
};
}  // namespace

TEST_F(ResolveBetTest, FailingLogLeavesThePaymentWhole) {
    FailingLog log;
    ports().eventsLog = &log;
    g.players.RecordEvents = g.players.RecordBetsWon = kOn;
    Bet(1, kPlace6, 12);
    EXPECT_THROW(ResolveBet(1, 1, kPlace6), std::runtime_error);
    // Paid and counted together, or neither.
    EXPECT_EQ(g.players.Bankroll[1], 1014);
    EXPECT_EQ(g.players.Bankroll[size_t(SpanSeat(1, 4))], 1014);
    EXPECT_EQ(Stat(g.stats.BetsWonStats, 1, 0, kPlace6, kStatTotal), 14);
    EXPECT_EQ(g.bets.BetStreaks[size_t(1 + 9 * kPlace6 + 909)], 1);
    ports().eventsLog = &fp.eventsLog;
}

namespace {
struct FailingDialog final : SettlePort {
    int Settle(SettleDialogState&) override { throw std::runtime_error("window gone"); }
};
}  // namespace

TEST_F(ResolveBetTest, FailingDialogLeavesNoStaleCannotStay) {
    FailingDialog failing;
    SetSettlePort(&failing);
    g.dice.DiceTotal = 7;
    Bet(1, kDontCome6, 10);
    EXPECT_THROW(ResolveBet(1, 1, kDontCome6), std::runtime_error);
    EXPECT_EQ(g.players.Bankroll[1], 1010);
    EXPECT_EQ(g.bets.BetCannotStay, kOff);

    // The four lines of a Buy bet do not outlive a failed showing.
    g.dice.DiceTotal = 4;
    Bet(2, kBuy4, 20, 1);
    EXPECT_THROW(ResolveBet(3, 1, kBuy4), std::runtime_error);
    EXPECT_FALSE(SettleDialog().lines[3].last);
    EXPECT_FALSE(SettleDialog().lines[3].visible);

    // Nor does a returned bet's: odds that cannot stay without put bets.
    g.bets.AllowPutBets = kOff;
    Bet(3, kCome6, 10);
    Bet(3, kCome6Odds, 25);
    g.bets.BetWorkingState[size_t(BS(kCome6Odds, 3))] = 0;
    g.autoplay.HandleLosingBets[3] = 0;  // Manual: the dialog
    EXPECT_THROW(ResolveBet(5, 2, kCome6Odds), std::runtime_error);
    EXPECT_EQ(Amount(3, kCome6Odds), 25);
    EXPECT_EQ(g.bets.BetCannotStay, kOff);
    SetSettlePort(&dialog);
}

TEST_F(ResolveBetTest, OutOfRangeArgumentsChangeNothing) {
    Bet(1, kPlace6, 12);
    for (auto [pos, bet] : {std::pair<int, int>{9, kPlace6}, {0, kPlace6}, {1, 0}, {1, 92}, {-3, kPlace6}})
        ResolveBet(pos, 1, bet);
    EXPECT_EQ(g.players.Bankroll[1], 1000);
    EXPECT_EQ(Amount(1, kPlace6), 12);
}

// A seat's automatic choice may settle a decided bet straight away, logged
// or not; the whole way (sound, dialog, then the choice) is what
// SettleWonBet / SettleLostBet do once the money has moved, which an
// unknown choice leaves undone. Every way leaves the table, the sounds and
// the dialogs alike.
TEST_F(ResolveBetTest, TheChoiceAloneSettlesAsTheWholeWayDoes) {
    struct After {
        Money bankroll, amount, net, totalUp, won, lost;
        int32_t streak;
        Flag cannotStay;
        size_t dialogs, sounds;
        bool operator==(const After&) const = default;
    };
    enum Way { kAlone, kLogged, kWhole };
    auto run = [&](int bet, int outcome, int32_t choice, bool hyper, bool sound, Way way) {
        const bool logged = way == kLogged;
        SetUp();
        auto& p = g.players;
        p.RecordEvents = p.RecordBetsWon = p.RecordBetsLost = logged ? kOn : kOff;
        g.autoplay.HyperDriveActive = g.autoplay.AutoRollActive = hyper ? kOn : kOff;
        g.dice.WinSound = sound ? 1 : 0;
        g.dice.WinSounds = {"1", "bell.win"};
        g.autoplay.HandleWinningBets[1] = g.autoplay.HandleLosingBets[1] = choice;
        g.bets.AllowPutBets = kOff;  // a come point bet cannot stay
        g.bets.TotalBetsUp[1] = 0;
        int32_t& streak = g.bets.BetStreaks[size_t(1 + 9 * bet + 909)];
        streak = 0;
        const size_t dialogs = dialog.shown.size(), sounds = fp.sound.played.size();
        const Money won = Stat(g.stats.BetsWonStats, 1, 0, bet, kStatTotal);
        const Money lost = Stat(g.stats.BetsLostStats, 1, 0, bet, kStatTotal);
        Bet(1, bet, 12, bet == kLay6 ? 1 : 0);
        if (way == kWhole) {
            g.autoplay.HandleWinningBets[1] = g.autoplay.HandleLosingBets[1] = 99;
            ResolveBet(1, outcome, bet);
            g.autoplay.HandleWinningBets[1] = g.autoplay.HandleLosingBets[1] = choice;
            (g.bets.NetPayoff < 0 ? SettleLostBet : SettleWonBet)(1);
        } else {
            ResolveBet(1, outcome, bet);
        }
        return After{p.Bankroll[1], Amount(1, bet), g.bets.NetPayoff, g.bets.TotalBetsUp[1],
                     Stat(g.stats.BetsWonStats, 1, 0, bet, kStatTotal) - won,
                     Stat(g.stats.BetsLostStats, 1, 0, bet, kStatTotal) - lost, streak, g.bets.BetCannotStay,
                     dialog.shown.size() - dialogs, fp.sound.played.size() - sounds};
    };
    constexpr int kPassLine = 43;  // paid by the point
    for (int bet : {int(kPlace6), int(kCome6), int(kLay6), kPassLine})
        for (int outcome : {1, -1})
            for (int32_t choice = -1; choice <= 8; ++choice)
                for (bool hyper : {false, true})
                    for (bool sound : {false, true}) {
                        SCOPED_TRACE(::testing::Message() << "bet " << bet << " outcome " << outcome << " choice "
                                                          << choice << " hyper " << hyper << " sound " << sound);
                        const After alone = run(bet, outcome, choice, hyper, sound, kAlone);
                        EXPECT_EQ(alone, run(bet, outcome, choice, hyper, sound, kLogged));
                        // A win sound would play twice the whole way by hand.
                        if (outcome > 0 && sound && !hyper) continue;
                        EXPECT_EQ(alone, run(bet, outcome, choice, hyper, sound, kWhole));
                    }
}

TEST_F(ResolveBetTest, PayoffsRoundDownToChecksAndNeverTakeMoreThanTheWager) {
    // The Field pays through the entry of its dice (2 and 4 here), win or
    // loss, so its entry sets any exact payoff: the result is the exact
    // payoff rounded down to whole smallest checks, never below minus the
    // wager, whatever the check (none or below none rounds to nothing).
    constexpr int kField = 49;
    const int combination = FieldCombination(2, 4);
    const Money checks[] = {Money(), Money::FromRaw(-10000), Money::FromRaw(2500), 1, 5};
    const Money amounts[] = {12, Money::FromRaw(75000), Money::FromRaw(3)};
    const std::pair<Money, Money> entries[] = {{-3, 1}, {-1, 1}, {-5, 6}, {0, 1}, {1, 1}, {7, 6}, {2, 1}};
    for (Money check : checks)
        for (Money amount : amounts)
            for (auto [win, base] : entries) {
                SetUp();
                SCOPED_TRACE(::testing::Message() << "check " << check.Raw() << " amount " << amount.Raw()
                                                  << " entry " << win.Raw() << " to " << base.Raw());
                g.bets.Denominations[1] = check;
                g.bets.FieldPayoffs[size_t(combination)] = PayoffEntry{0, win, -1, base};
                Bet(1, kField, amount);
                ResolveBet(1, +1, kField);
                const Money exact = Money::MulDiv(amount, win, base);
                Money net = check * WholeTimes(exact, check);
                if (net < -amount) net = -amount;
                EXPECT_EQ(g.bets.ExactPayoff, exact);
                EXPECT_EQ(g.bets.NetPayoff, net);
                EXPECT_EQ(g.players.Bankroll[1], 1000 + net);
            }
    // A Lay bet's loss takes its vig with it where the vig counts on every
    // bet, and the bet alone otherwise (a result of nothing would count as
    // a win and hand the vig back, so the checks are positive here).
    for (Money check : {Money::FromRaw(2500), Money(1), Money(5)})
        for (Flag allBets : {kOn, kOff}) {
            SetUp();
            SCOPED_TRACE(::testing::Message() << "check " << check.Raw() << " all bets " << allBets);
            g.bets.Denominations[1] = check;
            g.bets.LayVigAllBets = allBets;
            Bet(1, kLay6, Money::FromRaw(405000), 2);
            ResolveBet(1, -1, kLay6);
            const Money wager = Money::FromRaw(405000) + (allBets ? 2 : 0);
            const Money exact = allBets ? -wager : Money::FromRaw(-405000);
            Money net = check * WholeTimes(exact, check);
            if (net < -wager) net = -wager;
            EXPECT_EQ(g.bets.ExactPayoff, exact);
            EXPECT_EQ(g.bets.NetPayoff, net);
        }
}
