/*
 * Checks what an ATM visit does to a seat's money and records, and how bankrolls beyond the
 * table's limits are found and announced. Seats are filled through the real add-player questions
 * of PlayerTest, so the message list already holds three boxes per seated player unless a test
 * clears it. A withdrawal (0) raises the bankroll and a deposit (1) lowers it, since the bankroll
 * is the money at the table. The tests then compare the bankroll with its high and low marks,
 * averages and graph points, which follow a visit differently before and after the first roll.
 */
#include <gtest/gtest.h>
#include <cstdint>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "core/TextHelpers.h"
#include "game/Atm.h"
#include "game/PlayerFixture.h"
#include "game/RollStats.h"
#include "game/Seats.h"
#include "stats/BankrollHistory.h"

namespace {

using AtmTest = PlayerTest;

// A visit is clipped to what the limits leave, not refused. Withdrawing 600 at 9,999,500 moves
// 499, up to 9,999,999. Depositing 300 from 1,000 with 800 wagered moves 200. With a negative
// bankroll allowed, 100 can fall to -9,999,999, so at most 10,000,099 is moved.
TEST_F(AtmTest, ClippedTransactions) {
    const std::string head = "The full amount of this transaction was not allowed because ";
    const struct {
        int deposit; Money bankroll, wagered, amount; bool allowNeg; bool fromConfigure; Money allowed; std::string why;
    } cases[] = {
        {0, Money(9999500), Money(), Money(600), false, false, Money(499),
         "it would've caused Ann's bankroll to exceed the max bank limit of $9,999,999"},
        {1, Money(1000), Money(800), Money(300), false, false, Money(200),
         "Ann's bankroll would've dropped below the amount currently wagered.\r\rYou can deposit more by checking the "
         "box marked, \"Allow negative bankroll\" on the Configuration screen, and/or by reducing the amount currently "
         "wagered."},
        {1, Money(1000), Money(800), Money(300), false, true, Money(200),
         "Ann's bankroll would've dropped below the amount currently wagered.\r\rYou can deposit more by checking the "
         "box marked, \"Allow negative bankroll\", and/or by reducing the amount currently wagered."},
        {1, Money(200), Money(), Money(300), false, false, Money(200),
         "Ann's bankroll would've become negative.\r\rYou can deposit more by checking the box marked, \"Allow "
         "negative bankroll\" on the Configuration screen."},
        {1, Money(-9999000), Money(), Money(5000), true, false, Money(999),
         "it would've caused Ann's bankroll to drop below the negative bank limit of $-9,999,999"},
        {0, Money(100), Money(), Money(50), false, false, Money(50), ""},
        // A negative amount moves nothing either way; an amount beyond any
        // bankroll is clipped to the limit like any other.
        {0, Money(100), Money(), Money(-500), false, false, Money(), "an ATM amount can't be negative."},
        {1, Money(100), Money(), Money(-500), true, false, Money(), "an ATM amount can't be negative."},
        {0, Money(100), Money(), Money::FromRaw(INT64_MAX), false, false, Money(9999899),
         "it would've caused Ann's bankroll to exceed the max bank limit of $9,999,999"},
        {1, Money(100), Money(), Money::FromRaw(INT64_MAX), true, false, Money(10000099),
         "it would've caused Ann's bankroll to drop below the negative bank limit of $-9,999,999"},
    };
    for (const auto& c : cases) {
        SetDefaultSettings();
        Seat(1, "Ann", c.bankroll);
        // This array counts seats from 0, so seat 1 is entry 0, while Bankroll and TotalBetsUp are
        // indexed by the seat number itself.
        g.players.AllowNegBankroll[0] = ToFlag(c.allowNeg);
        g.bets.TotalBetsUp[1] = c.wagered;
        // An open Configuration screen shortens the advice: the text then leaves out "on the
        // Configuration screen".
        windows.configureActive = c.fromConfigure;
        // Drops the three seating questions, so that the checks below count only the box the visit
        // itself shows.
        fp.messages.shown.clear();
        // Read after seating, so the difference measured later is the visit alone and not the
        // buy-in.
        const Money invested = g.players.InvestedBankroll[1];
        AtmTransaction(1, c.deposit, c.amount);
        const Money moved = c.deposit ? -c.allowed : c.allowed;
        EXPECT_EQ(g.players.Bankroll[1], c.bankroll + moved) << c.why;
        EXPECT_EQ(g.players.Bankroll[size_t(SpanSeat(1, 4))], c.bankroll + moved);
        EXPECT_EQ(g.players.InvestedBankroll[1], invested + moved);
        // An empty reason marks a visit carried out in full, which must show no box at all.
        if (c.why.empty()) { EXPECT_TRUE(fp.messages.shown.empty()); continue; }
        ASSERT_EQ(fp.messages.shown.size(), 1u) << c.why;
        EXPECT_EQ(fp.messages.shown[0].text, "Requested amount:  $" + FormatNumberWithCommas(c.amount) +
                                                 "\rAllowed amount:  $" + FormatNumberWithCommas(c.allowed) + "\r\r" +
                                                 head + c.why);
        EXPECT_EQ(fp.messages.shown[0].title, c.deposit ? "ATM Deposit" : "ATM Withdrawal");
        EXPECT_EQ(fp.messages.shown[0].style, 0x10001);
        EXPECT_EQ(fp.messages.shown[0].help, 130);
    }
}

TEST_F(AtmTest, SilentClipAndHighLowMarks) {
    Seat(1, "Ann", 9999500);
    g.autoplay.HyperDriveActive = kOn;
    AtmTransaction(1, 0, 600);
    EXPECT_TRUE(fp.messages.shown.size() == 3u) << "only the three questions of seating";
    EXPECT_EQ(g.players.Bankroll[1], Money(9999999));
    EXPECT_EQ(g.players.BankrollHigh[size_t(SpanSeat(1, 2))], Money(9999999));

    // The withdrawal above came before any roll and lifted the low mark too, from the buy-in of
    // 9,999,500 to 9,999,999. With a roll counted, the deposit of 9,999 leaves that mark alone and
    // lowers only the graph's low, to 9,990,000.
    g.autoplay.HyperDriveActive = kOff;
    g.dice.RollEventCounts[18] = 1;   // the session has rolled
    AtmTransaction(1, 1, 9999);
    EXPECT_EQ(g.players.BankrollLow[size_t(SpanSeat(1, 0))], Money(9999999)) << "marks stay after the first roll";
    EXPECT_EQ(g.stats.GraphLowBankroll[1], Money(9990000));
}

// Before a seat's own first roll of the session, seated at its start or
// later, an ATM visit is money the seat brought: its whole-session average
// is a seat's that sat down with it. After the seat's first roll the
// average counts the new bankroll from the next roll on, as a visit is
// counted at any later roll.
TEST_F(AtmTest, AVisitBeforeTheSeatsFirstRollIsMoneyItBrought) {
    auto wholeSession = [](int seat) { return AverageBankroll(seat, kOn, g.stats.GraphPoints, 0); };
    // With 0 the seats are filled at the start of a session, with 40 they join one already under
    // way. The count is set before seating, because a seat's records may depend on the rolls made
    // by then.
    for (int64_t sessionRolls : {0, 40}) {
        SCOPED_TRACE(testing::Message() << sessionRolls << " session rolls");
        SetDefaultSettings();
        g.dice.RollEventCounts[size_t(EventIndex(18, 0))] = sessionRolls;
        Seat(1, "Ann", 1000);
        Seat(2, "Bob", 1200);
        AtmTransaction(1, 0, 300);  // takes 300
        AtmTransaction(1, 1, 100);  // puts back 100
        EXPECT_EQ(g.players.Bankroll[1], g.players.Bankroll[2]);
        EXPECT_EQ(wholeSession(1), wholeSession(2));
        // The equality above would also hold if both averages were wrong alike, so the value is
        // pinned as well: 1000 + 300 - 100 = 1200.
        EXPECT_EQ(wholeSession(1), Money(1200));

        // Once the seat has rolled, a visit leaves the sum of its rolls.
        g.dice.RollCount[size_t(SpanSeat(1, 2))] = 1;
        g.players.BankrollRollSum[1] = 1200 + 1210;
        AtmTransaction(1, 0, 500);
        EXPECT_EQ(g.players.BankrollRollSum[1], Money(1200 + 1210));
    }
}

TEST_F(AtmTest, BankrollLimits) {
    Seat(1, "Ann");
    Seat(2, "Bob");
    fp.sound.played.clear();
    const std::string hint = "\r\rSelect \"New\" from the \"Game\" menu to reset the table.";
    EXPECT_EQ(SeatBeyondBankrollLimits(), 0);
    g.players.Bankroll[2] = Money(9999999);
    EXPECT_EQ(SeatBeyondBankrollLimits(), 0);
    // The limit itself is still allowed. Money holds four decimals, so 100 raw units are one cent,
    // the smallest whole-cent step beyond it.
    g.players.Bankroll[2] = Money(9999999) + Money::FromRaw(100);
    EXPECT_EQ(SeatBeyondBankrollLimits(), 2);

    g.autoplay.HyperDriveActive = kOn;
    CheckBankrollLimits(2);
    EXPECT_EQ(g.autoplay.HyperDriveStopReason, "Stopped by breaking the max bankroll limit of $9,999,999" + hint);
    // The minus sign stands before the dollar sign in these limit texts, but after it in the ATM's
    // clipping text. Both spellings are compared exactly.
    g.players.Bankroll[2] = Money(-10000000);
    CheckBankrollLimits(2);
    EXPECT_EQ(g.autoplay.HyperDriveStopReason, "Stopped by exceeding the negative bankroll limit of -$9,999,999" + hint);
    EXPECT_TRUE(fp.sound.played.empty());

    g.autoplay.HyperDriveActive = kOff;
    fp.messages.shown.clear();
    CheckBankrollLimits(2);
    EXPECT_EQ(fp.messages.shown.back().text, "Sorry ... \r\rBob has exceeded the negative bankroll limit of -$9,999,999" + hint);
    g.players.Bankroll[2] = Money(10000000);
    g.dice.WinSound = 1;
    CheckBankrollLimits(2);
    EXPECT_EQ(fp.messages.shown.back().text, "Congratulations!\r\rBob broke the max bankroll limit of $9,999,999" + hint);
    EXPECT_EQ(fp.messages.shown.back().title, "Rollwise");
    // The count runs over the whole test, so it also shows that the Hyper-Drive stops and the loss
    // box added no checks to the celebration's 1000.
    EXPECT_EQ(windows.checksDrawn, 1000);
    ASSERT_EQ(fp.sound.played.size(), 1u);
    EXPECT_EQ(fp.sound.played[0].path, g.core.AppFolder + "Chips.win");
    EXPECT_TRUE(fp.sound.played[0].looping) << "the win sound loops until the box closes";
    EXPECT_GE(fp.sound.stops, 2) << "stopped before it starts and when the box closes";
    EXPECT_EQ(g.players.Bankroll[2], Money(10000000)) << "the bankroll is left alone";
}

// The look at all eight seats at once must find the first seat beyond the
// limits exactly as a look seat by seat does, around every edge.
TEST_F(AtmTest, TheFirstSeatBeyondTheLimitsIsFoundWhateverTheBankrolls) {
    const int64_t limit = kBankrollLimit.Raw();
    const int64_t edges[] = {0, 1, -1, limit, -limit, limit + 1, -limit - 1, limit - 1,
                             int64_t(1) << 36, -(int64_t(1) << 36), (int64_t(1) << 37) - limit - 1,
                             -((int64_t(1) << 37) - limit - 1), -((int64_t(1) << 37) - limit), int64_t(1) << 37,
                             INT64_MAX, INT64_MIN, INT64_MAX - limit, INT64_MIN + limit, Money(5000000).Raw(),
                             Money(8000000).Raw()};
    constexpr size_t kEdges = sizeof(edges) / sizeof(edges[0]);
    // A fixed seed gives the same bankrolls on every run, so a failing round can be repeated. The
    // unsigned product wraps by definition, and the shift drops the low bits, which repeat soonest
    // in such a generator.
    uint32_t seed = 4242;
    auto next = [&](uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    for (int round = 0; round < 20000; ++round) {
        int expected = 0;
        for (int seat = 1; seat <= 8; ++seat) {
            // Mostly bankrolls within the limits, some at an edge.
            const int64_t raw = next(4) ? edges[next(kEdges)] : int64_t(next(2000000)) * 100000 - limit;
            // Nobody is seated here, so the search has to judge the bankrolls alone. The random
            // branch runs from -limit upward in steps of ten dollars and ends at 9,999,991, inside
            // the limits; values beyond them come only from the list of edges.
            g.players.Bankroll[size_t(seat)] = Money::FromRaw(raw);
            // Both bounds are compared directly, because negating INT64_MIN to get its size would
            // overflow. Only the first seat beyond a limit is kept, and 0 means there is none.
            if (expected == 0 && (raw > limit || raw < -limit)) expected = seat;
        }
        ASSERT_EQ(SeatBeyondBankrollLimits(), expected) << "round " << round;
    }
}

}  // namespace

// The graph's point 0 holds the session roll of its first point: an ATM
// visit before the first roll leaves it, and one later moves the newest point.
TEST_F(AtmTest, TheGraphFollowsAVisitOnlyAtAPointItHolds) {
    Seat(1, "Ann", 700);
    // The 1 is a marker no visit would produce: a bankroll written here by mistake would show as
    // 800 or 750.
    g.stats.BankrollHistory[1] = 1;  // the session's first roll is graph point 1
    AtmTransaction(1, 0, 100);
    EXPECT_EQ(g.stats.BankrollHistory[1], Money(1));
    g.stats.GraphPoints = 3;
    AtmTransaction(1, 1, 50);
    // A graph point is a row of kSeats entries, so point 3 of seat 1 is at 3 * kSeats + 1. It
    // takes the bankroll after both visits, 700 + 100 - 50 = 750.
    EXPECT_EQ(g.stats.BankrollHistory[3 * kSeats + 1], Money(750));
    EXPECT_EQ(g.stats.BankrollHistory[1], Money(1));
}
