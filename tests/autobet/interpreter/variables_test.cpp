#include "InterpreterFixture.h"

#include <clocale>
#include <string>

#include "autobet/interpreter/Internal.h"

namespace {

struct VariablesTest : InterpreterTest {
    // The value of variable `code` with its modifier slot values, as the
    // statement reduction asks for it; the statement's error in `error`.
    double Var(int code, std::vector<double> slots = {}, int* error = nullptr) {
        auto& a = g.autobet;
        a.RunErrorCode = 0;
        a.WorkElements.assign(20, AutoBetToken{});
        a.WorkElements[1] = {tk::Variable, double(code)};
        for (size_t i = 0; i < slots.size(); ++i) a.WorkElements[i + 2] = {tk::Player - int32_t(i), slots[i]};
        int32_t kind = tk::Variable;
        double value = code;
        AssignVariable(kind, value, 1);
        if (error) *error = a.RunErrorCode;
        return value;
    }
    int Error(int code, std::vector<double> slots) {
        int error = 0;
        Var(code, std::move(slots), &error);
        return error;
    }
    void SetStat(BetResultTable& stats, int column, int bet, int k, Money v) {
        stats[BetResultTable::Index(column % kSeats, column / kSeats, bet, k)] = v;
    }
};

TEST_F(VariablesTest, BetStatisticsOfAPeriod) {
    const int session = 1 + 9 * 2;
    SetStat(g.stats.BetsWonStats, session, 43, 1, 3);
    SetStat(g.stats.BetsWonStats, session, 43, 2, 40);
    SetStat(g.stats.BetsDecidedStats, session, 43, 1, 5);
    SetStat(g.stats.BetsDecidedStats, session, 43, 2, 50);
    SetStat(g.stats.BetsLostStats, session, 43, 2, 10);
    // player 1, current session, aspect (2 wins, 4 net, 5 net %), qualifier 20 + q
    EXPECT_EQ(Var(43, {1, 3, 2, 22}), 40);
    EXPECT_EQ(Var(43, {1, 3, 2, 21}), 3);
    EXPECT_DOUBLE_EQ(Var(43, {1, 3, 2, 25}), 40.0 / 3);
    EXPECT_EQ(Var(43, {1, 3, 4, 22}), 30);
    EXPECT_EQ(Var(43, {1, 3, 5, 22}), 60);
    EXPECT_EQ(Error(43, {1, 3, 2, 27}), 301);  // rolls since the last win: none recorded
    EXPECT_EQ(Error(43, {1, 3, 3, 27}), 302);
}

TEST_F(VariablesTest, TheLastRollQualifiersLookAtTheTablesLatestRoll) {
    const int session = 1 + 9 * 2;
    g.dice.RollEventCounts[18] = 12;  // the session's rolls
    SetStat(g.stats.BetsDecidedStats, session, 49, 5, 12);
    SetStat(g.stats.BetsDecidedStats, session, 49, 6, 5);
    EXPECT_EQ(Var(49, {1, 3, 1, 28}), 1);
    EXPECT_EQ(Var(49, {1, 3, 1, 29}), 5);
    EXPECT_EQ(Var(49, {1, 3, 1, 27}), 0);  // rolls since the last
    g.dice.RollEventCounts[18] = 13;
    EXPECT_EQ(Var(49, {1, 3, 1, 28}), 0);
    EXPECT_EQ(Var(49, {1, 3, 1, 27}), 1);
}

TEST_F(VariablesTest, TheLiveBetQualifiers) {
    g.bets.BetAmount[BS(33, 1)] = 12;
    g.bets.BetWorkingState[BS(33, 1)] = -1;
    g.bets.BuyVigUpFront[1 + 9 * (39 - 37)] = Money::FromRaw(5000);
    EXPECT_EQ(Var(33, {1, 1, 0, 33}), 1);     // current #
    EXPECT_EQ(Var(33, {1, 1, 0, 34}), 12);    // current $
    EXPECT_EQ(Var(33, {1, 1, 0, 37}), 0);     // working
    EXPECT_EQ(Var(33, {1, 1, 0, 39}), -1);    // called off
    EXPECT_EQ(Error(33, {1, 1, 0, 40}), 1000);  // vig of a Place bet
    EXPECT_EQ(Var(39, {1, 1, 0, 40}), 0.5);   // vig paid on Buy 6
    EXPECT_EQ(Var(33, {2, 1, 0, 34}), 0);     // another seat
}

TEST_F(VariablesTest, RollEventQualifiers) {
    const int session = 9 * 2;  // all players
    g.dice.RollEventCounts[size_t(session)] = 10;
    g.dice.RollEventCounts[size_t(session + 45 * 43)] = 2;  // 3 then 4
    g.dice.RollEventCounts[size_t(session + 45 * 2)] = 1;   // total 2
    EXPECT_EQ(Var(2504, {15, 3, 3.4}), 2);
    EXPECT_EQ(Var(2504, {15, 3, 1.1}), 1);
    EXPECT_EQ(Var(2503, {15, 3, 0}), 100);
    EXPECT_EQ(Var(2503, {15, 3, 3.4}), 20);
    for (double bad : {3.45, 7.1, 13.0}) EXPECT_EQ(Error(2504, {15, 3, bad}), 1001) << bad;
    // A process locale with a decimal comma changes nothing.
    const std::string kept = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
        EXPECT_EQ(Var(2504, {15, 3, 3.4}), 2);
        EXPECT_EQ(Var(2504, {15, 3, 6.6}), 0);
        std::setlocale(LC_NUMERIC, kept.c_str());
    }
    // Counts far past what 32 bits hold, as a session runs to.
    g.dice.RollEventCounts[size_t(session)] = 400000000;
    g.dice.RollEventCounts[size_t(session + 45 * 43)] = 100000001;
    EXPECT_DOUBLE_EQ(Var(2503, {15, 3, 3.4}), 25.00000025);
    EXPECT_EQ(Var(2504, {15, 3, 3.4}), 100000001);
    g.dice.RollEventCounts[size_t(session)] = 0;
    EXPECT_EQ(Var(2503, {15, 3, 2}), 0);
}

TEST_F(VariablesTest, TheTableState) {
    g.dice.Die1 = 5, g.dice.Die2 = 2, g.dice.DiceTotal = 7;
    g.dice.RngChoice = 3;
    EXPECT_DOUBLE_EQ(Var(3511), 5.2);
    EXPECT_EQ(Var(3510), 7);
    EXPECT_EQ(Var(3672), 4);
    // After New, before any roll: a new session, a new hand, a come-out next.
    EXPECT_EQ(Var(3001), -1);
    EXPECT_EQ(Var(3002), -1);
    EXPECT_EQ(Var(3704), -1);
    EXPECT_EQ(Var(3300), 0);
    g.dice.RollEventCounts[18] = g.dice.RollEventCounts[0] = 1;
    const auto passesAndMisses = [&](int pointBefore, int total) {
        g.dice.PointBeforeRoll = pointBefore, g.dice.DiceTotal = total;
        return std::to_string(int(Var(3300))) + std::to_string(int(Var(3301)));
    };
    EXPECT_EQ(passesAndMisses(0, 11), "-10");
    EXPECT_EQ(passesAndMisses(0, 12), "0-1");
    EXPECT_EQ(passesAndMisses(6, 7), "0-1");
    EXPECT_EQ(passesAndMisses(6, 6), "-10");
    EXPECT_EQ(Error(3006, {}), 1003);  // no dice roll file open
}

TEST_F(VariablesTest, SeatsAndCheckstacks) {
    g.players.Bankroll[0] = 77;
    g.players.Bankroll[1] = 100;
    g.bets.TotalBetsUp[1] = 30;
    g.autoplay.HandleWinningBets[1] = 2;
    EXPECT_EQ(Var(1301, {15, 1}), 77);  // all players: the house's column
    EXPECT_EQ(Var(651, {1}), 70);
    EXPECT_EQ(Var(670, {1}), 3);
    // A checkstack name of seat 0 has no text.
    int32_t kind = tk::Variable;
    double ref = Var(803, {15});
    kind = tk::String;
    g.autobet.RunErrorCode = 0;
    EXPECT_EQ(OperandText(kind, ref), "");
    EXPECT_EQ(g.autobet.RunErrorCode, 998);
    g.players.CheckStackNames[2 + 9 * 3] = "savings";
    EXPECT_EQ(OperandText(tk::String, Var(803, {2})), "savings");
}

TEST_F(VariablesTest, AFaultInsideIsTrappedWithTheRoutinesName) {
    EXPECT_EQ(Error(1301, {9, 5}), 10000);  // no seat 9 in the all-sessions column
    EXPECT_NE(g.core.LastErrorText.find("occurred at: Auto-bet AssignVariable"), std::string::npos);
    g.config.RollsPerHour = 0;
    EXPECT_EQ(Error(1200, {1, 3}), 10000);
}

}  // namespace
