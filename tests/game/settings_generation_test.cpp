// The settings generation: every write of a setting moves it, after the
// write; the play's own writes and every read leave it; a write that would
// skip it does not compile; and a Hyper-Drive run under unchanged settings
// writes none (so what is derived from them is worked out once).
#include <gtest/gtest.h>

#include <array>
#include <concepts>
#include <string>
#include <type_traits>
#include <utility>

#include "autoplay/AutoRoll.h"
#include "config/ConfigOptions.h"
#include "config/PayoffTables.h"
#include "game/Seats.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/BetGate.h"
#include "game/BetLimits.h"
#include "game/HandlingChoices.h"
#include "game/Payoffs.h"
#include "game/RollStats.h"
#include "support/FakePorts.h"

namespace {

using Step = void (*)();

// One write of each kind of setting the gate's tables and its guard follow.
constexpr Step kWrites[] = {
    [] { g.bets.MaxPlacardBet = 500; },
    [] { g.bets.MinPlacardPropBet += 1; },
    [] { g.bets.OddsAllowed68 = 3; },
    [] { g.bets.OddsCalcMethod = 2; },
    [] { g.bets.RoundLayVig = 1; },
    [] { g.bets.BuyVigAllBets = kOff; },
    [] { g.bets.Denominations[1] = 5; },
    [] { g.bets.Payoffs[33].Amount = 8; },
    [] { g.bets.Payoffs[52] = PayoffEntry{0, 8, -1, 1}; },
    [] { g.bets.FieldPayoffs[1].Base = 2; },
    [] { g.bets.SevenPoint7Payoffs[2].Amount = 4; },
    [] { g.bets.FirePayoffs[6].Amount -= 1; },
    [] { g.bets.MaxOddsBet -= 1; },
    [] { g.bets.Denominations[2] += 5; },
    [] { g.bets.Denominations[2] -= 1; },
    [] { g.bets.Payoffs[60].Edit([](PayoffEntry& e) { e.Base = 2; }); },
    [] { g.bets.MaxOddsBet.Edit([](Money& v) { v = 20; }); },
    [] { g.bets.Denominations[3].Edit([](Money& v) { v = 20; }); },
    [] { g.bets.Denominations.Edit([](std::array<Money, 6>& d) { d[4] = 200; }); },
    [] { g.bets.FirePayoffs.fill(PayoffEntry{0, 1, -1, 1}); },
    [] { PayoffEntryToEdit(33)->Amount = 8; },
    [] { SetFieldPreset(1); },
    [] { ComputePayoffUnits(); },
    [] { SetBetGroupInPlay(BetGroup::Fire, false); },
    [] {
        g.players.PlayerNames[1] = "Ann";
        MovePlayerToStick(1, 2);  // the seat's settings move with it
    },
    [] { g.autoplay.AutoAdjustBetAmounts[3] = 1; },
    [] { g.autoplay.DontBias[2] = 2; },
    [] { g.players.AllowNegBankroll[0] = kOn; },
    [] {
        BetState copy = g.bets;
        g.bets = copy;  // a whole table of settings put back
    },
};

// The play's own writes, and reads through writable paths.
constexpr Step kNoWrites[] = {
    [] { g.bets.Payoffs[0].Amount = 3; },  // the working entry of the bet being paid
    [] {
        g.dice.Point = 6;
        SetLineOddsPayoffs();  // the line odds' copies of the point's odds
    },
    [] { g.bets.Payoffs.Play<47>().Unit = 2; },
    [] { g.bets.Payoffs[44].Edit([](PayoffEntry& e) { e.Unit = 2; }); },
    [] {
        volatile int64_t sink = g.bets.MaxPlacardBet.Raw() + g.bets.Denominations[1].Raw() +
                                g.bets.Payoffs[33].Amount.Raw() + g.autoplay.PlaceBias[1];
        const PayoffEntry& e = g.bets.FieldPayoffs[4];
        sink = sink + e.Base.Raw();
        for (int code = 1; code <= 105; ++code)  // the payoff editor's paint and the advantage printout
            if (const PayoffEntry* shown = PayoffEntryOfCode(code)) sink = sink + shown->Amount.Raw();
        for (const Money& d : g.bets.Denominations) sink = sink + d.Raw();
    },
    [] {
        g.players.PlayerNames[1] = "Ann";
        g.bets.BetAmount[size_t(BS(33, 1))] = 60;
        ComputePressUnit(1, 33);
    },
    [] {
        g.players.PlayerNames[1] = "Ann";
        g.players.Bankroll[1] = 1000;
        MaxBetAllowed(1, 33);
        g.core.MsgInputValue = 12;
        PlaceBet(1, 33);
        RecheckBet(1, 33);
    },
};

TEST(SettingsGeneration, EveryWriteOfASettingMovesItAndNothingElseDoes) {
    FakePorts fp;
    for (size_t i = 0; i < std::size(kWrites); ++i) {
        SetDefaultSettings();
        const uint64_t before = SettingsGeneration::Now();
        kWrites[i]();
        EXPECT_NE(SettingsGeneration::Now(), before) << "write " << i;
    }
    for (size_t i = 0; i < std::size(kNoWrites); ++i) {
        SetDefaultSettings();
        const uint64_t before = SettingsGeneration::Now();
        kNoWrites[i]();
        EXPECT_EQ(SettingsGeneration::Now(), before) << "step " << i;
    }
}

// An edit bumps after the write: what was worked out from the settings
// inside it (as the gate does when a bet group's bets are taken down before
// the group's flag is written) is worked out again after it.
TEST(SettingsGeneration, AnEditBumpsAfterItsWrite) {
    FakePorts fp;
    SetDefaultSettings();
    const uint64_t before = SettingsGeneration::Now();
    g.bets.MaxPlacardBet.Edit([&](Money& v) {
        EXPECT_EQ(MaxBetAllowed(1, 33), 1000);
        v = 700;
        EXPECT_EQ(SettingsGeneration::Now(), before);
    });
    EXPECT_EQ(MaxBetAllowed(1, 33), 700);
    g.bets.Payoffs[53].Edit([](PayoffEntry& e) {
        EXPECT_EQ(MaxBetAllowed(1, 53), 333);
        e.Amount = 29;
    });
    EXPECT_EQ(MaxBetAllowed(1, 53), 103);
    g.bets.Denominations.Edit([](std::array<Money, 6>& d) {
        EXPECT_EQ(MaxBetAllowed(1, 53), 103);
        d[1] = 5;
    });
    EXPECT_EQ(MaxBetAllowed(1, 53), 100);
    // An edit that stops with an error has still written what it wrote.
    try {
        g.bets.MaxFireBet.Edit([](Money& v) {
            EXPECT_EQ(MaxBetAllowed(1, 91), 5);
            v = 12;
            throw 1;
        });
    } catch (int) {
    }
    EXPECT_EQ(MaxBetAllowed(1, 91), 10);
}

// A limit follows a write of the setting it comes from, through the table
// derived from the settings.
TEST(SettingsGeneration, TheLimitsFollowEachWrite) {
    FakePorts fp;
    SetDefaultSettings();
    EXPECT_EQ(MaxBetAllowed(1, 33), 1000);
    g.bets.MaxPlacardBet = 700;
    EXPECT_EQ(MaxBetAllowed(1, 33), 700);
    EXPECT_EQ(MaxBetAllowed(1, 53), 333);  // Hard 6 at 9 to 1 under a 3000 payoff limit
    g.bets.Payoffs[53].Amount = 29;
    EXPECT_EQ(MaxBetAllowed(1, 53), 103);
    g.bets.Denominations[1] = 5;
    EXPECT_EQ(MaxBetAllowed(1, 53), 100);
    g.bets.MaxFireBet = 12;
    EXPECT_EQ(MaxBetAllowed(1, 91), 10);
}

// Hyper-Drive rolls of a table of Same Bet players with full odds write no
// setting: the tables derived from them stand for the whole run.
TEST(SettingsGeneration, AHyperDriveRunWritesNoSetting) {
    FakePorts fp;
    SetDefaultSettings();
    g.autoplay.Throttle = 0;
    g.autoplay.AutoStopRolls = 300;
    g.core.NoticeFlags = 0;
    for (int seat = 1; seat <= 3; ++seat) {
        g.players.PlayerNames[size_t(seat)] = "P" + std::to_string(seat);
        g.players.Bankroll[size_t(seat)] = 1'000'000;
        g.autoplay.HandleWinningBets[size_t(seat)] = g.autoplay.HandleLosingBets[size_t(seat)] = 2;  // Same Bet
        g.autoplay.AutoTakeFullOdds[size_t(seat)] = g.autoplay.AutoLayFullOdds[size_t(seat)] = kOn;
    }
    g.players.PlayerCount = 3;
    g.players.Shooter = g.players.HandStarter = 1;
    for (int seat = 1; seat <= 3; ++seat)
        for (const auto& [bet, amount] : {std::pair{43, 10}, {46, 10}, {33, 12}, {49, 5}, {52, 5}, {36, 10}}) {
            g.core.MsgInputValue = amount;
            PlaceBet(seat, bet);
        }
    const uint64_t before = SettingsGeneration::Now();
    ToggleAutoRoll();
    EXPECT_EQ(SessionRollCount(), 300);
    EXPECT_EQ(SettingsGeneration::Now(), before);
}

// The forms that would change a setting without bumping the generation, or
// read one through a writable path, do not compile. Each check is a concept
// over the settings' types, beside a plain type that has the form (so each
// concept is seen to hold where the form exists).
namespace forms {

// A plain table with every form the settings' types refuse.
struct Open {
    using value_type = Money;
    Money v;
    Money& Write() { return v; }
    Money& operator[](size_t) { return v; }
    Money* begin() { return &v; }
    Money* end() { return &v + 1; }
    Money* data() { return &v; }
    template <size_t I> Money& Play() { return v; }
    template <class F> decltype(auto) Edit(F&& f) { return f(v); }
};

// A writable reference handed out, to be written after other work (a flag
// taken, bets taken down through the gate, then the flag written).
template <class S> concept HandsOutAWrite = requires(S& s) { s.Write(); };
static_assert(HandsOutAWrite<Open>);
static_assert(!HandsOutAWrite<Setting<Money>>);
static_assert(!HandsOutAWrite<Setting<Flag>>);
static_assert(!HandsOutAWrite<SettingRef<Money>>);
static_assert(!HandsOutAWrite<PayoffEntryRef>);
static_assert(!HandsOutAWrite<SettingArray<Money, 6>>);
static_assert(!HandsOutAWrite<decltype(BetState::Payoffs)>);

// A setting bound to a writable reference of its value, or a table to one
// of its array, kept and written later.
static_assert(std::is_convertible_v<Open&, Open&>);
static_assert(!std::is_convertible_v<Setting<Money>&, Money&>);
static_assert(!std::is_convertible_v<Setting<Flag>&, Flag&>);
static_assert(!std::is_convertible_v<SettingRef<Money>, Money&>);
static_assert(!std::is_convertible_v<PayoffEntryRef, PayoffEntry&>);
static_assert(!std::is_convertible_v<SettingArray<Money, 6>&, std::array<Money, 6>&>);
static_assert(!std::is_convertible_v<decltype(BetState::Payoffs)&, std::array<PayoffEntry, 101>&>);
template <class S> concept GivesAWritableValue = requires(S& s) {
    { s.get() } -> std::same_as<typename S::SettingOf&>;
};
static_assert(!GivesAWritableValue<Setting<Money>> && !GivesAWritableValue<SettingRef<Money>>);

// An element's address kept: `&b.Payoffs[...]` (a PayoffEntry* written
// later), `&b.Denominations[...]`.
template <class A> concept AddressOfAnElement = requires(A& a) { &a[1]; };
static_assert(AddressOfAnElement<Open>);
static_assert(!AddressOfAnElement<decltype(BetState::Payoffs)>);
static_assert(!AddressOfAnElement<decltype(BetState::FieldPayoffs)>);
static_assert(!AddressOfAnElement<SettingArray<Money, 6>>);
template <class A> concept AddressOfAField = requires(A& a) { &a[1].Amount; };
static_assert(!AddressOfAField<decltype(BetState::Payoffs)>);
// Read through a const table, the address is a reader's.
static_assert(std::is_same_v<decltype(&std::declval<const BetState&>().Payoffs[1]), const PayoffEntry*>);

// Writing through the non-const begin(), end() or data().
template <class A> concept WritesThroughBegin = requires(A& a, typename A::value_type v) { *a.begin() = v; };
template <class A> concept WritesThroughEnd = requires(A& a, typename A::value_type v) { *(a.end() - 1) = v; };
template <class A> concept WritesThroughData = requires(A& a, typename A::value_type v) { *a.data() = v; };
static_assert(WritesThroughBegin<Open> && WritesThroughEnd<Open> && WritesThroughData<Open>);
static_assert(!WritesThroughBegin<SettingArray<Money, 6>> && !WritesThroughEnd<SettingArray<Money, 6>> &&
              !WritesThroughData<SettingArray<Money, 6>>);
static_assert(!WritesThroughBegin<decltype(BetState::Payoffs)> && !WritesThroughEnd<decltype(BetState::Payoffs)> &&
              !WritesThroughData<decltype(BetState::Payoffs)>);

// An edit that hands the value, or its address, out of the edit.
struct KeepsTheValue {
    template <class T> T& operator()(T& v) const { return v; }
};
struct KeepsItsAddress {
    template <class T> T* operator()(T& v) const { return &v; }
};
struct Changes {
    template <class T> bool operator()(T&) const { return true; }
};
template <class S, class F> concept EditsWith = requires(S& s, F f) { s.Edit(f); };
static_assert(EditsWith<Open, KeepsTheValue> && EditsWith<Open, KeepsItsAddress>);
static_assert(EditsWith<Setting<Money>, Changes> && EditsWith<SettingRef<Money>, Changes> &&
              EditsWith<PayoffEntryRef, Changes> && EditsWith<SettingArray<Money, 6>, Changes>);
static_assert(!EditsWith<Setting<Money>, KeepsTheValue> && !EditsWith<Setting<Money>, KeepsItsAddress>);
static_assert(!EditsWith<SettingRef<Money>, KeepsTheValue> && !EditsWith<SettingRef<Money>, KeepsItsAddress>);
static_assert(!EditsWith<PayoffEntryRef, KeepsTheValue> && !EditsWith<PayoffEntryRef, KeepsItsAddress>);
static_assert(!EditsWith<SettingArray<Money, 6>, KeepsTheValue> &&
              !EditsWith<SettingArray<Money, 6>, KeepsItsAddress>);

// The play writes its own entries in place, and those only.
template <class A, size_t I> concept PlayWritesAt = requires(A& a) { a.template Play<I>(); };
static_assert(PlayWritesAt<Open, 33>);
static_assert(PlayWritesAt<decltype(BetState::Payoffs), 0> && PlayWritesAt<decltype(BetState::Payoffs), 44> &&
              PlayWritesAt<decltype(BetState::Payoffs), 47>);
static_assert(!PlayWritesAt<decltype(BetState::Payoffs), 33> && !PlayWritesAt<decltype(BetState::Payoffs), 101>);
static_assert(!PlayWritesAt<SettingArray<Money, 6>, 1>);

// A reader gets a reader's pointer: showing an entry writes nothing.
static_assert(std::is_same_v<decltype(PayoffEntryOfCode(33)), const PayoffEntry*>);

}  // namespace forms

}  // namespace
