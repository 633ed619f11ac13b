// The re-checks of the decisions of a roll in Hyper-Drive that find a bet
// standing as on an earlier roll must leave exactly what the worked-out
// re-check leaves, whatever changed in between. Outside a pass over the
// decisions every re-check is worked out, so the same rolls played without
// passes are the reference.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/BetGate.h"
#include "game/HandlingChoices.h"
#include "game/Payoffs.h"
#include "support/FakePorts.h"

namespace {

// Numbers drawn from a fixed seed: pick(n) is one of 0..n-1.
struct Draws {
    uint32_t x;
    uint32_t operator()(uint32_t n) {
        x = x * 1664525u + 1013904223u;
        return (x >> 8) % n;
    }
};

// What the gate leaves for its callers to read, and every bet's amount and
// working state on the seats that play.
struct GateStates {
    Money change, minimum, maximum, oddsMultiple, adjustUp, adjustDown, lastBuyVig, lastLayVig, input;
    std::vector<Money> amounts;
    std::vector<int32_t> working;
    bool operator==(const GateStates&) const = default;
};
GateStates StatesNow() {
    const auto& b = g.bets;
    GateStates s{b.BetChange, b.BetMinimum, b.BetMaximum, b.OddsMultiple, b.AdjustUp,
                 b.AdjustDown, b.LastBuyVig, b.LastLayVig, g.core.MsgInputValue, {}, {}};
    for (int seat = 1; seat <= 3; ++seat)
        for (int bet = 1; bet <= kLastBet; ++bet) {
            s.amounts.push_back(b.BetAmount[size_t(BS(bet, seat))]);
            s.working.push_back(b.BetWorkingState[size_t(BS(bet, seat))]);
        }
    return s;
}

struct Held {
    int seat, bet, amount;
};
// Bets of every kind on three seats: flat, odds on the line and on come
// points, contract bets, propositions, the Fire bet, an empty bet, empty
// line odds over a pass line bet (as the full odds of a new point find them).
constexpr Held kTable[] = {
    {1, 33, 12}, {1, 52, 5},  {1, 19, 10}, {1, 25, 20}, {1, 49, 5},  {1, 91, 5},  {1, 62, 5},  {2, 34, 12},
    {2, 43, 10}, {2, 44, 20}, {2, 55, 5},  {2, 89, 5},  {3, 46, 10}, {3, 47, 24}, {3, 22, 10}, {3, 28, 20},
    {3, 16, 30}, {3, 10, 10}, {3, 35, 0},  {1, 43, 10}, {1, 44, 0},
};

// One input of the re-checks changed between rolls: each setting or input
// the gate reads, the bet's own amounts and the point among them.
using Edit = void (*)(const Held& h, uint32_t n);
constexpr Edit kEdits[] = {
    [](const Held&, uint32_t) {},
    [](const Held&, uint32_t) {},
    [](const Held& h, uint32_t n) {
        g.bets.BetAmount[size_t(BS(h.bet, h.seat))] += n % 2 ? 1 : 5;
        g.bets.TotalBetsUp[size_t(h.seat)] += n % 2 ? 1 : 5;
    },
    [](const Held& h, uint32_t n) { g.bets.EstablishedBets[size_t(BS(h.bet, h.seat))] += n % 2 ? 5 : -5; },
    [](const Held&, uint32_t n) { g.dice.Point = std::array{0, 4, 5, 6, 8, 9, 10}[n % 7]; },
    [](const Held&, uint32_t n) {
        g.dice.Point = std::array{4, 5, 6, 8, 9, 10}[n % 6];
        SetLineOddsPayoffs();
    },
    [](const Held&, uint32_t n) { g.bets.BetAmount[size_t(BS(std::array{43, 19, 22, 46, 10}[n % 5], 1 + n % 3))] += 5; },
    [](const Held& h, uint32_t n) { g.bets.Payoffs[size_t(h.bet)].Amount += n % 2 ? 1 : -1; },
    [](const Held& h, uint32_t n) { g.bets.Payoffs[size_t(h.bet)].Unit = int(n % 3) * 2 + 1; },
    [](const Held&, uint32_t n) { g.bets.Payoffs[size_t(25 + n % 6)].Unit = int(n % 4) + 1; },
    [](const Held&, uint32_t n) { g.bets.MaxPlacardBet = std::array{15, 20, 500, 3000}[n % 4]; },
    [](const Held&, uint32_t n) { g.bets.MinPlacardBet = g.bets.MinPlacardPropBet = std::array{1, 5, 11}[n % 3]; },
    [](const Held&, uint32_t n) { g.bets.MaxPropBetPayoff = std::array{20, 3000}[n % 2]; },
    [](const Held&, uint32_t n) { g.bets.MaxOddsBet = std::array{15, 23, 3000}[n % 3]; },
    [](const Held&, uint32_t n) { g.bets.OddsAllowed68 = int(n % 3) + 1; },
    [](const Held&, uint32_t n) { g.bets.OddsCalcMethod = int32_t(n % 6); },
    [](const Held&, uint32_t n) { g.bets.Denominations[1 + n % 2] = n % 3 ? 5 : 7; },
    [](const Held&, uint32_t n) { g.bets.MaxFireBet = std::array{2, 5, 10}[n % 3]; },
    [](const Held& h, uint32_t n) { g.autoplay.AutoAdjustBetAmounts[size_t(h.seat)] = int32_t(n % 3); },
    [](const Held& h, uint32_t n) { g.autoplay.PlaceBias[size_t(h.seat)] = int32_t(n % 3); },
    [](const Held& h, uint32_t n) { g.autoplay.DoBias[size_t(h.seat)] = int32_t(n % 3); },
    [](const Held& h, uint32_t) {
        g.players.AllowNegBankroll[size_t(h.seat - 1)] = ToFlag(!g.players.AllowNegBankroll[size_t(h.seat - 1)]);
    },
    [](const Held& h, uint32_t n) { g.players.Bankroll[size_t(h.seat)] = n % 2 ? 50 : 100000; },
    [](const Held&, uint32_t) { g.autoplay.HyperDriveActive = ToFlag(!g.autoplay.HyperDriveActive); },
};

// Eight rolls' decisions: in each, "same bet" choices on drawn bets, some
// twice, between which another bet may be raised through the gate; an input
// edited between rolls. The states are taken after every choice.
std::vector<GateStates> PlayRolls(uint32_t seed, bool inPasses) {
    FakePorts fp;
    SetDefaultSettings();
    Draws pick{seed * 2654435761u + 7u};
    g.autoplay.HyperDriveActive = kOn;
    g.core.NoticeFlags = 0;
    g.dice.Point = 6;
    SetLineOddsPayoffs();
    for (int seat = 1; seat <= 3; ++seat) {
        g.players.PlayerNames[size_t(seat)] = "P" + std::to_string(seat);
        g.players.Bankroll[size_t(seat)] = 100000;
        g.autoplay.AutoAdjustBetAmounts[size_t(seat)] = int32_t(pick(3));
    }
    for (const Held& h : kTable) {
        const size_t at = size_t(BS(h.bet, h.seat));
        g.bets.BetAmount[at] = g.bets.PrevBetAmount[at] = g.bets.EstablishedBets[at] = h.amount;
        g.bets.TotalBetsUp[size_t(h.seat)] += h.amount;
        g.bets.BetWorkingState[at] = kOn;
    }
    std::vector<GateStates> states;
    for (int roll = 0; roll < 8; ++roll) {
        const Held& edited = kTable[pick(std::size(kTable))];
        kEdits[pick(std::size(kEdits))](edited, pick(1000));
        const auto decide = [&] {
            for (int step = 0; step < 12; ++step) {
                const Held& h = kTable[pick(std::size(kTable))];
                if (pick(6) == 0) {
                    g.core.MsgInputValue = Money(5);
                    PlaceBet(h.seat, 37);
                }
                g.bets.BetInSettlement = h.bet;
                ReportBetChange(h.seat);
                states.push_back(StatesNow());
            }
        };
        if (inPasses) {
            const SettlementPass pass;
            decide();
        } else {
            decide();
        }
    }
    return states;
}

}  // namespace

TEST(StandingRecheck, LeavesWhatTheWorkedOutRecheckLeavesWhateverChanged) {
    for (uint32_t seed = 0; seed < 400; ++seed) {
        const std::vector<GateStates> kept = PlayRolls(seed, true);
        const std::vector<GateStates> worked = PlayRolls(seed, false);
        ASSERT_EQ(kept.size(), worked.size());
        for (size_t i = 0; i < kept.size(); ++i)
            ASSERT_TRUE(kept[i] == worked[i]) << "seed " << seed << ", choice " << i << ": maximum "
                                              << kept[i].maximum.Raw() << " vs " << worked[i].maximum.Raw()
                                              << ", minimum " << kept[i].minimum.Raw() << " vs "
                                              << worked[i].minimum.Raw() << ", multiple "
                                              << kept[i].oddsMultiple.Raw() << " vs "
                                              << worked[i].oddsMultiple.Raw();
    }
}
