// A default table with a light value background and the statistics of a
// few seats set by hand.
#pragma once
#include <gtest/gtest.h>

#include "core/Colors.h"
#include "table/FormColors.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/BetStats.h"
#include "stats/Advantage.h"

// Base for the statistics tests. Its helpers write straight into the globals that SetUp has just
// put back to the defaults, without playing any rolls.
struct StatsFixture : ::testing::Test {
    void SetUp() override {
        SetDefaultSettings();
        Background(RGB(230, 230, 230));
    }
    // Drops a port set by a test, so that no pointer to the test's own object is left behind.
    void TearDown() override { SetAdvantagePort(nullptr); }
    static void Background(Color valueColor) {
        g.table.TableColors[44] = valueColor;
        UpdateFormColors();
    }
    static Money& Stat(BetResultTable& a, int seat, int span, int bet, int stat) {
        return a[BetStatIndex(seat, span, bet, stat)];
    }
    // One decided bet written straight into a span's statistics.
    static void Decide(int seat, int span, int bet, Money wager, Money net, int64_t rollNumber) {
        // Adds one amount to a table. A low of 0 stands for none yet: wagers of 10 and then 5
        // leave count 2, total 15, high 10 and low 5.
        auto put = [&](BetResultTable& a, Money amount) {
            Stat(a, seat, span, bet, kStatCount) += 1;
            Stat(a, seat, span, bet, kStatTotal) += amount;
            if (amount > Stat(a, seat, span, bet, kStatHigh)) Stat(a, seat, span, bet, kStatHigh) = amount;
            Money& low = Stat(a, seat, span, bet, kStatLow);
            if (low == 0 || amount < low) low = amount;
            Stat(a, seat, span, bet, kStatLastRoll) = rollNumber;
            Stat(a, seat, span, bet, kStatLast) = amount;
        };
        put(g.stats.BetsDecidedStats, wager);
        // A net of -7 goes into the lost table as 7, and a net of 0 counts as a loss of 0.
        put(net > 0 ? g.stats.BetsWonStats : g.stats.BetsLostStats, net.Abs());
    }
    static void Rolls(int span, int64_t tableRolls) {
        g.dice.RollCount[size_t(SpanSeat(0, span))] = tableRolls;
        g.dice.RollEventCounts[size_t(SpanSeat(0, span))] = tableRolls;
    }
};

// Expected values per decision set per bet.
struct FixedAdvantage final : AdvantagePort {
    // Indexed by bet, 0 to 100. The other four results are left as the caller had them.
    std::array<double, 101> ev{};
    void FigureAdvantage(int bet, double&, double& perDecision, double&, double&, double&) override {
        perDecision = ev[size_t(bet)];
    }
};
