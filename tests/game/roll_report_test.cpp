/*
 * Checks the lines WriteChangesBeforeRoll adds to the events log for what changed since the last
 * roll: scripts, bankrolls, bets, working states and CheckStacks. The fixture fills the global
 * tables, runs the report and compares the captured lines. Fixed cases pin the wording and the
 * rules for Come bets that moved; seeded random tables and a played session compare the report
 * with a second result, either a full model of the rule or the same report with all rows marked.
 * The tests rely on a report leaving the compared state alone, since several run it twice on one
 * state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "core/TextHelpers.h"
#include "game/BetGate.h"
#include "game/Rng.h"
#include "game/RollDice.h"
#include "game/RollReport.h"
#include "game/RollStats.h"
#include "support/FakePorts.h"
#include "support/FreshChoices.h"

namespace {

using Lines = std::vector<std::string>;

// The state under test is the global g, so SetUp doubles as a reset: the looping tests call it
// again at the start of each case or round. The fake ports live for the whole test and are not
// reset with it, which is why Report empties the captured log itself.
class RollReportTest : public ::testing::Test {
protected:
    FakePorts fp;
    void SetUp() override {
        SetDefaultSettings();
        auto& p = g.players;
        p.PlayerNames[1] = "Ann";
        p.PlayerNames[2] = "Bob";
        p.RecordEvents = p.RecordBankrollChanges = p.RecordBetChanges = p.RecordCheckStackChanges = kOn;
        // This count is also the roll number that LostOnLastRoll stores; the two must stay equal
        // for a loss to count as one of the last roll.
        g.dice.RollEventCounts[size_t(EventIndex(18, 0))] = 12;  // twelve rolls made this session
    }
    Money& Now(int bet, int seat = 1) { return g.bets.BetAmount[size_t(BS(bet, seat))]; }
    Money& Before(int bet, int seat = 1) { return g.bets.PrevBetAmount[size_t(BS(bet, seat))]; }
    void LostOnLastRoll(int bet, int seat = 1) {
        // The result statistics keep rows 0..100 only: a rail slot has no
        // losses, and a write there would land outside the table.
        if (bet >= BetResultTable::kBetRows) return;
        // A loss is recorded as the number of the roll it happened on, here 12, the count set in
        // SetUp. Any other number would be an older loss.
        g.stats.BetsLostStats[BetResultTable::Index(seat, 2, bet, kStatLastRoll)] = 12;
    }
    // Draws of 0..n-1 from a fixed seed, for varied tables.
    static auto Draws(uint32_t seed) {
        // The lambda carries its own copy of the seed, so a sequence depends on nothing but the
        // seed and the order of the calls. Adding or moving a draw changes all the tables after
        // it, and with them the counts the tests require at the end.
        return [seed](uint32_t n) mutable {
            seed = seed * 1103515245u + 12345u;
            return (seed >> 16 & 0x7fff) % n;
        };
    }
    // Clearing first drops what earlier reports, bets and rolls logged, so the result holds this
    // report's lines alone. It is a copy, and stays valid when the next call clears the log.
    Lines Report() {
        fp.eventsLog.lines.clear();
        WriteChangesBeforeRoll();
        return fp.eventsLog.lines;
    }
};

// Seat 2 is filled in before seat 1 in places, yet the lines must come out by seat and, within a
// seat, by row: Bob's row 31 precedes his row 49. Raw money counts ten-thousandths of a dollar, so
// 2125000 is $212.5, $12.5 above the 200 last logged. Row 107 is a rail slot and belongs under
// CheckStacks as #7, not under Bets.
TEST_F(RollReportTest, SectionsInOrderEachHeaderOnce) {
    auto& p = g.players;
    g.autobet.ScriptActive[2] = -1;
    g.autobet.AutoBetFilePaths[2] = "/home/u/press.bet";
    g.autobet.ScriptActive[1] = -1;
    p.Bankroll[1] = 90;
    p.BankrollLastLogged[1] = 100;
    p.Bankroll[2] = Money::FromRaw(2125000);
    p.BankrollLastLogged[2] = 200;
    Now(43) = 10;
    Now(49, 2) = 5;
    Now(31, 2) = 0;
    Before(31, 2) = 10;
    Now(107) = 25;
    EXPECT_EQ(Report(), (Lines{
                            "    AutoBets:",
                            "      Ann activated untitled auto-bets",
                            "      Bob activated (/home/u/press.bet)",
                            "    Bankroll:",
                            "      Ann decreased to $90 ($10 ATM deposit)",
                            "      Bob increased to $212.5 ($12.5 ATM withdrawal)",
                            "    Bets:",
                            "      Ann bet $10 on Pass Line",
                            "      Bob removed $10 bet on Place 4",
                            "      Bob bet $5 on Field",
                            "    CheckStacks:",
                            "      Ann increased CheckStack #7 to $25",
                        }));
    EXPECT_EQ(p.EventsLogSection, "");
    // Scripts are reported even with every other section switched off.
    p.RecordBankrollChanges = p.RecordBetChanges = p.RecordCheckStackChanges = kOff;
    // Both scripts are marked as already logged by hand. Ann's state then equals her logged one
    // and gives no line, while Bob's drop to 0 does.
    g.autobet.LoggedScriptActive[1] = -1;
    g.autobet.LoggedScriptActive[2] = -1;
    g.autobet.ScriptActive[2] = 0;
    EXPECT_EQ(Report(), (Lines{"    AutoBets:", "      Bob deactivated auto-bets"}));
}

// Each case gives one row's amounts now and at the last roll, the Come and Don't Come box bets of
// that roll, and its total. A total of 5 moves a Come bet to row 20, and a 9 moves a Don't Come
// bet to row 11, so those rows are compared with the box amount instead of their own earlier one.
TEST_F(RollReportTest, AmountLines) {
    const struct {
        const char* what;
        int bet;
        Money now, before, comeBefore, dontComeBefore;
        int lastTotal;
        bool lost;
        const char* line;  // nullptr: no line
    } cases[] = {
        {"lost and made again alike", 43, 10, 10, 0, 0, 8, true, "      Ann bet $10 on Pass Line"},
        {"unchanged", 43, 10, 10, 0, 0, 8, false, nullptr},
        {"raised", 33, 18, 12, 0, 0, 8, false, "      Ann increased Place 6 to $18"},
        {"lowered", 33, 6, 12, 0, 0, 8, false, "      Ann decreased Place 6 to $6"},
        {"taken down", 33, 0, 12, 0, 0, 8, false, "      Ann removed $12 bet on Place 6"},
        {"lost and not made again", 33, 0, 12, 0, 0, 7, true, nullptr},
        {"new come bet after one moved", 45, 5, 10, 10, 0, 5, false, "      Ann bet $5 on Come"},
        {"come bet moved to its number", 20, 10, 0, 10, 0, 5, false, nullptr},
        {"moved come bet raised", 20, 15, 0, 10, 0, 5, false, "      Ann increased Come 5 to $15"},
        {"come box emptied by the move", 45, 0, 10, 10, 0, 5, false, nullptr},
        {"moved don't come taken down", 11, 0, 0, 0, 10, 9, false, "      Ann removed $10 bet on Don't Come 9"},
        {"moved don't come lowered", 11, 4, 0, 0, 10, 9, false, "      Ann decreased Don't Come 9 to $4"},
        {"moved don't come kept", 11, 10, 0, 0, 10, 9, false, nullptr},
        {"don't come lost on the come line", 48, 0, 10, 0, 10, 7, true, nullptr},
        {"don't come won and left up", 48, 10, 10, 0, 10, 3, false, "      Ann bet $10 on Don't Come"},
    };
    for (const auto& c : cases) {
        // Without this reset, the bets and losses of the case before would add lines of their own.
        SetUp();
        g.players.RecordEvents = g.players.RecordBetChanges = kOn;
        Now(c.bet) = c.now;
        Before(c.bet) = c.before;
        // When the case is about a box itself, its earlier amount comes from before and must not
        // be overwritten here.
        if (c.bet != 45) Before(45) = c.comeBefore;
        if (c.bet != 48) Before(48) = c.dontComeBefore;
        g.dice.DiceTotal = c.lastTotal;
        if (c.lost) LostOnLastRoll(c.bet);
        const Lines got = Report();
        if (!c.line) {
            EXPECT_TRUE(got.empty()) << c.what << ": " << (got.empty() ? "" : got.back());
        } else {
            // Comparing the whole list also proves that the box bets set up beside the row add no
            // line of their own.
            EXPECT_EQ(got, (Lines{"    Bets:", c.line})) << c.what;
        }
    }
}

// A line appears when the working state differs from the logged one: 2 reads as called ON, 1 as
// working normally again and -1 as called OFF. The amount stays at 12 throughout the first three
// reports, so no amount line mixes in.
TEST_F(RollReportTest, WorkingStateLines) {
    const size_t place6 = size_t(BS(33, 1));
    Now(33) = 12;
    Before(33) = 12;
    g.bets.LoggedWorkingState[place6] = 1;
    g.bets.BetWorkingState[place6] = 2;
    EXPECT_EQ(Report(), (Lines{"    Bets:", "      Ann called ON Place 6 bet"}));
    g.bets.LoggedWorkingState[place6] = 2;
    // With state and amount both unchanged, not even the section header may be written.
    EXPECT_TRUE(Report().empty());
    g.bets.BetWorkingState[place6] = 1;
    EXPECT_EQ(Report(), (Lines{"    Bets:", "      Ann called Place 6 bet working normally again"}));
    g.bets.BetWorkingState[place6] = -1;
    // The amount line must come before the working-state line of the same bet.
    Before(33) = 0;  // a new bet made and called off at once
    EXPECT_EQ(Report(), (Lines{"    Bets:", "      Ann bet $12 on Place 6", "      Ann called OFF Place 6 bet"}));
}

TEST_F(RollReportTest, RowsMarkedButEmptyAddNothing) {
    // Varied tables (bets now and at the last roll, Come and Don't Come
    // bets, working states, losses, the last roll's total): the report is
    // the same whether only the rows holding bets are marked or every row is.
    auto& b = g.bets;
    auto next = Draws(2024u);
    static constexpr int kRows[] = {8, 21, 33, 43, 44, 45, 48, 49, 52, 107};
    int told = 0;
    for (int round = 0; round < 300; ++round) {
        SetUp();
        for (int k = 0; k < 12; ++k) {
            const int bet = kRows[next(10)], seat = int(next(8)) + 1;
            const size_t at = size_t(BS(bet, seat));
            (next(2) ? b.BetAmount : b.PrevBetAmount)[at] = Money(int(next(4)) * 5);
            // Draws a state from -1 to 2, whether or not the row holds a bet.
            if (next(3) == 0) b.BetWorkingState[at] = int32_t(next(4)) - 1;
            if (next(4) == 0) LostOnLastRoll(bet, seat);
        }
        // Spreads state 2 over every seventh row, 1, 8, 15 and so on, so that rows without bets
        // also carry a working state.
        for (int bet = 1; bet <= kLastBet; bet += 7) b.BetWorkingState[size_t(BS(bet, int(next(8)) + 1))] = 2;
        g.dice.DiceTotal = int(next(11)) + 2;
        b.BetAmount.data();
        b.PrevBetAmount.data();   // every row marked
        // This report has to be taken before Held drops the marks, since it is the reference for
        // the second one.
        const Lines everyRow = Report();
        told += everyRow.size() > 1;
        b.BetAmount.Held();
        b.PrevBetAmount.Held();   // the marks of the empty rows dropped
        EXPECT_EQ(Report(), everyRow) << "round " << round;
    }
    EXPECT_GT(told, 200);   // most rounds have lines to compare
}

TEST_F(RollReportTest, BetLinesAsEverySeatAndRowLookedAtInFull) {
    // The report looks only at the rows some seat changed, and at the Come
    // and Don't Come boxes only when they hold bets: over varied tables its
    // lines are those of every seat's every row looked at with the whole rule.
    auto& b = g.bets;
    auto next = Draws(77u);
    static constexpr int kRows[] = {8, 11, 20, 21, 33, 43, 45, 48, 49};
    const std::string names[] = {"", "Ann", "Bob", "Cy"};
    // A plain model of the rule for one seat and row, returning an empty string where no line is
    // due. The order of its tests matters: a box bet counts as new even at the same amount,
    // because the last roll moved or settled the old one, and a moved bet is measured against the
    // box before the row's own earlier amount is looked at.
    auto lineOf = [&](int seat, int bet) -> std::string {
        const size_t at = size_t(BS(bet, seat));
        const Money c = b.BetAmount[at], p = b.PrevBetAmount[at];
        const Money come = b.PrevBetAmount[size_t(BS(45, seat))], dontCome = b.PrevBetAmount[size_t(BS(48, seat))];
        // Maps the dice total to the Come row, with the Don't Come row 12 lower: a 9 gives 23 and
        // 11. Other totals give 0 for both, which matches no bet because rows start at 1.
        static constexpr int kComeOn[13] = {0, 0, 0, 0, 19, 20, 21, 0, 22, 23, 24, 0, 0};
        const int comeTo = kComeOn[g.dice.DiceTotal], dontComeTo = comeTo ? comeTo - 12 : 0;
        const bool lost = g.stats.BetsLostStats[BetResultTable::Index(seat, 2, bet, kStatLastRoll)] == 12;
        const bool comeMoved = bet == comeTo && come > 0, dontComeMoved = bet == dontComeTo && dontCome > 0;
        const bool hadBoxBet = (bet == 45 && come > 0) || (bet == 48 && dontCome > 0);
        const std::string who = "      " + names[seat], name = b.BetName[size_t(bet)];
        auto made = [&](Money m) { return who + " bet $" + PlainMoney(m) + " on " + name; };
        auto to = [&](const char* what) { return who + what + name + " to $" + PlainMoney(c); };
        if (c != 0) {
            if (hadBoxBet) return made(c);
            // A moved Don't Come bet is reported when lowered and a moved Come bet when raised.
            // With 10 moved from the Come box, 15 on the number reads as increased and 10 stays
            // silent.
            if (dontComeMoved) return c < dontCome ? to(" decreased ") : "";
            if (comeMoved) return c > come ? to(" increased ") : "";
            if (p == 0 || lost) return made(c);
            return c < p ? to(" decreased ") : c > p ? to(" increased ") : "";
        }
        // The row is empty now. Nothing is due if it was empty before too, unless a Don't Come bet
        // moved there and was then taken down; the box amount is then the sum removed.
        if ((p == 0 && !dontComeMoved) || lost || hadBoxBet) return "";
        if (p > 0) return who + " removed $" + PlainMoney(p) + " bet on " + name;
        return p == 0 ? who + " removed $" + PlainMoney(dontCome) + " bet on " + name : "";
    };
    int told = 0;
    for (int round = 0; round < 400; ++round) {
        SetUp();
        g.players.PlayerNames[3] = "Cy";
        for (int k = 0; k < 10; ++k) {
            const int bet = kRows[next(9)], seat = int(next(3)) + 1;
            const size_t at = size_t(BS(bet, seat));
            if (next(3)) b.PrevBetAmount[at] = Money(int(next(4)) * 5);
            // One time in three the amount is copied from the last roll, giving unchanged rows
            // that must stay silent. The earlier amount therefore has to be drawn first.
            b.BetAmount[at] = next(3) ? Money(int(next(4)) * 5) : std::as_const(b.PrevBetAmount)[at];
            if (next(4) == 0) LostOnLastRoll(bet, seat);
        }
        g.dice.DiceTotal = int(next(11)) + 2;
        Lines expected;
        // Seats outside and rows inside, the order in which the report must list its lines.
        for (int seat = 1; seat <= 3; ++seat)
            for (int bet = 1; bet <= kLastBet; ++bet)
                if (std::string line = lineOf(seat, bet); !line.empty()) expected.push_back(line);
        if (!expected.empty()) expected.insert(expected.begin(), "    Bets:");
        told += !expected.empty();
        // Working-state lines come with new bets: every bet here works as set.
        for (int bet : kRows)
            for (int seat = 1; seat <= 3; ++seat)
                b.LoggedWorkingState[size_t(BS(bet, seat))] = b.BetWorkingState[size_t(BS(bet, seat))] = 1;
        EXPECT_EQ(Report(), expected) << "round " << round;
    }
    EXPECT_GT(told, 300);   // most rounds have lines to compare
}

TEST_F(RollReportTest, ReportBetweenRollsAsWithEveryRowWritten) {
    // Between real rolls the report skips the rows neither amount table nor
    // the working states wrote since the last roll: over a varied session
    // its lines are those made with every row taken as written.
    auto& b = g.bets;
    auto& p = g.players;
    auto& a = g.autoplay;
    p.PlayerNames[3] = "Cy";
    p.PlayerCount = 3;
    p.Shooter = p.HandStarter = 1;
    p.RecordBetsWon = p.RecordBetsLost = kOn;
    g.core.NoticeFlags = 0;
    b.BetNeededToShoot = 0;
    b.AllowPutBets = kOn;
    for (int seat = 1; seat <= 3; ++seat) {
        // Equal values leave no bankroll change to report before the first roll.
        p.Bankroll[size_t(seat)] = p.BankrollLastLogged[size_t(seat)] = 100000;
        a.AutoTakeFullOdds[size_t(seat)] = seat == 1 ? kOn : kOff;
    }
    UseFreshStartChoices();
    // MsgInputValue holds the seed for this call; later the same field carries the amount for
    // PlaceBet, so it is set anew before each bet.
    g.core.MsgInputValue = 31337;
    int32_t fromValue = -1;
    SeedRNG(fromValue);
    // Separate from the game's generator, so choosing bets does not use up dice rolls.
    auto next = Draws(5u);
    static constexpr int kBets[] = {8, 33, 34, 43, 44, 45, 46, 48, 49, 52, 53, 60};
    int told = 0;
    for (int roll = 0; roll < 400; ++roll) {
        for (int seat = 1; seat <= 3; ++seat) {
            // Every automatic choice: bets taken down, left, pressed.
            a.HandleWinningBets[size_t(seat)] = int32_t(next(7)) + 1;
            a.HandleLosingBets[size_t(seat)] = int32_t(next(7)) + 1;
        }
        for (int k = 0; k < 4; ++k) {
            const int bet = kBets[next(12)], seat = int(next(3)) + 1;
            // One pick in five changes a working state instead of betting. Otherwise a bet goes on
            // an empty row, or one time in three on top of a standing one; as_const keeps that
            // look from being a write access.
            if (next(5) == 0) {
                b.BetWorkingState[size_t(BS(bet, seat))] = int32_t(next(4)) - 1;
            } else if (std::as_const(b.BetAmount)[size_t(BS(bet, seat))] == 0 || next(3) == 0) {
                g.core.MsgInputValue = Money(int(next(3)) * 5 + 5);
                PlaceBet(seat, bet);
            }
        }
        // Taken first, while the marks are still those left by the last roll and the bets since.
        // Once data() has marked all rows, the skipping can no longer be observed.
        const Lines asMarked = Report();
        b.BetAmount.data();
        b.PrevBetAmount.data();
        b.BetWorkingState.data();   // every row taken as written
        EXPECT_EQ(Report(), asMarked) << "roll " << roll;
        told += asMarked.size() > 1;
        // Rolling comes last, so both reports see the same table and the next pass starts from
        // what this roll changed.
        RollDice();
    }
    EXPECT_GT(told, 200);   // most rolls have lines to compare
}

}  // namespace
