// A small table for the settlement tests: three named seats with a
// bankroll of 1000, literal bet requests (no payoff adjustment) and the
// payoffs the cases below rely on.
#pragma once
#include <gtest/gtest.h>

#include <ostream>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "core/Numeric.h"
#include "game/BetStats.h"
#include "game/HandlingChoices.h"
#include "game/Settle.h"
#include "support/FakePorts.h"
#include "support/FakeSettle.h"

inline void PrintTo(const Money& m, std::ostream* os) { *os << FormatDecimal(m, 0, 4, false, true); }

enum : int {
    kLay6 = 3, kDontCome6 = 9, kCome6 = 21, kCome6Odds = 27, kPlace5 = 32, kPlace6 = 33,
    kBuy4 = 37, kBuy6 = 39, kCome = 45, kDontCome = 48, kSeven = 58, kWorld = 64
};

class SettleTest : public ::testing::Test {
protected:
    FakePorts fp;
    FakeSettle dialog;

    void SetUp() override {
        SetDefaultSettings();
        const Money denoms[6] = {0, 1, 5, 25, 100, 500};
        for (int i = 0; i < 6; ++i) g.bets.Denominations[size_t(i)] = denoms[i];
        const char* names[9] = {"", "Ann", "Bob", "", "", "", "", "", "Cy"};
        for (int s = 1; s <= 8; ++s) {
            g.players.PlayerNames[size_t(s)] = names[s];
            g.players.Bankroll[size_t(s)] = 1000;
            g.autoplay.AutoAdjustBetAmounts[size_t(s)] = 0;
        }
        // The entries the cases use, as the default tables hold them.
        SetPayoff(kPlace6, 6, 7, 6);
        SetPayoff(kPlace5, 5, 7, 5);
        SetPayoff(kBuy4, 1, 2, 1);
        SetPayoff(kLay6, 6, 5, 6);
        SetPayoff(kCome6, 1, 1, 1);
        SetPayoff(kDontCome6, 1, 1, 1);
        SetPayoff(kCome6Odds, 5, 6, 5);
        SetPayoff(kSeven, 1, 4, 1);
        g.dice.Point = 6;
        g.dice.DiceTotal = 6;
        g.dice.Die1 = 2, g.dice.Die2 = 4;
    }
    static void SetPayoff(int bet, Money unit, Money amount, Money base) {
        g.bets.Payoffs[size_t(bet)] = PayoffEntry{unit, amount, -1, base};
    }
    // A bet that stood when the dice were rolled.
    static void Bet(int seat, int bet, Money amount, Money vig = 0) {
        const size_t i = size_t(BS(bet, seat));
        g.bets.BetAmount[i] = g.bets.PrevBetAmount[i] = g.bets.EstablishedBets[i] = amount;
        g.bets.BetWorkingState[i] = 1;
        g.bets.TotalBetsUp[size_t(seat)] += amount + vig;
        if (Money* v = VigUpFront(seat, bet)) *v = vig;
    }
    static Money Amount(int seat, int bet) { return g.bets.BetAmount[size_t(BS(bet, seat))]; }
    static Money Stat(const BetResultTable& t, int seat, int span, int bet, int stat) {
        return t[BetStatIndex(seat, span, bet, stat)];
    }
    // The settlement context of a decided bet, for calling a choice directly.
    static void Deciding(int bet, Money net, Money pressUnit = 0) {
        g.bets.BetInSettlement = bet;
        g.bets.NetPayoff = net;
        g.bets.PressUnit = pressUnit;
        g.bets.BetCannotStay = kOff;
    }
    std::vector<std::string> Titles() const {
        std::vector<std::string> t;
        for (const auto& m : fp.messages.shown) t.push_back(m.title);
        return t;
    }
};
