// How much a seat may have on a bet: the table maximum, lays limited by
// their win, odds by a multiple of the flat bet, propositions by their
// payoff, and the Fire bet's own maximum.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/Globals.h"
#include "core/Types.h"
#include "game/Payoffs.h"

// The largest amount allowed on the seat's bet, in whole smallest checks;
// also left in BetMaximum.
Money MaxBetAllowed(int seat, int bet);
// The odds maximum over `flat` for the payoff ratio q / r of the side worked
// on; sets OddsMultiple and BetMaximum.
void MaxOddsAllowed(int bet, Money flat, Money q, Money r);

namespace bet_limits_detail {

// The bytes of N at a that differ from those at b, folded into `differ`
// (sixteen at a time) and `rest` (a last part of eight or four): several
// runs folded together take one test at the end.
using DifferingLanes = int64_t __attribute__((vector_size(16)));
template <size_t N>
[[gnu::always_inline]] inline void FoldDifferingBytes(const void* a, const void* b, DifferingLanes& differ,
                                                      uint64_t& rest) {
    static_assert(N % 4 == 0);
    const auto* pa = static_cast<const unsigned char*>(a);
    const auto* pb = static_cast<const unsigned char*>(b);
    size_t at = 0;
#pragma GCC unroll 16
    for (; at + 16 <= N; at += 16) {
        DifferingLanes x, y;
        std::memcpy(&x, pa + at, 16);
        std::memcpy(&y, pb + at, 16);
        differ |= x ^ y;
    }
    if constexpr (N % 16 >= 8) {
        uint64_t x, y;
        std::memcpy(&x, pa + at, 8);
        std::memcpy(&y, pb + at, 8);
        rest |= x ^ y;
        at += 8;
    }
    if constexpr (N % 8 == 4) {
        uint32_t x, y;
        std::memcpy(&x, pa + at, 4);
        std::memcpy(&y, pb + at, 4);
        rest |= x ^ y;
    }
}
// Whether nothing was folded in as differing.
[[gnu::always_inline]] inline bool NoneDiffer(DifferingLanes differ, uint64_t rest) {
    return (uint64_t(differ[0] | differ[1]) | rest) == 0;
}

// Whether the N bytes at a and b are equal: compared sixteen bytes at a time
// (a last part of eight or four), every part folded into one test.
template <size_t N> [[gnu::always_inline]] inline bool SameBytes(const void* a, const void* b) {
    DifferingLanes differ{0, 0};
    uint64_t rest = 0;
    FoldDifferingBytes<N>(a, b, differ, rest);
    return NoneDiffer(differ, rest);
}

// How each bet's maximum is found.
enum class Limit : uint8_t { Table, Lay, DontOdds, DoOdds, Split, Prop, SevenPoint7, Fire };

constexpr std::array<Limit, kLastBet + 1> LimitKinds() {
    std::array<Limit, kLastBet + 1> kinds{};
    for (int bet = 0; bet <= kLastBet; ++bet) {
        Limit& k = kinds[size_t(bet)];
        if (bet >= 1 && bet <= 6) k = Limit::Lay;
        else if ((bet >= 13 && bet <= 18) || bet == 47) k = Limit::DontOdds;
        else if ((bet >= 25 && bet <= 30) || bet == 44) k = Limit::DoOdds;
        else if (bet >= 62 && bet <= 64) k = Limit::Split;
        else if ((bet >= 52 && bet <= 61) || (bet >= 65 && bet <= 88)) k = Limit::Prop;
        else if (bet == 89) k = Limit::SevenPoint7;
        else if (bet == 91) k = Limit::Fire;
        else k = Limit::Table;
    }
    return kinds;
}
inline constexpr std::array<Limit, kLastBet + 1> kLimitKinds = LimitKinds();

// The table maximum in whole smallest checks, kept with the placard and the
// check it was worked from: most bets ask for it on every re-check.
struct KeptTableMaximum {
    bool known = false;
    Money placard, check, maximum;
};
inline KeptTableMaximum keptTable;

[[gnu::always_inline]] inline bool TableMaximumKept() {
    const auto& b = g.bets;
    return keptTable.known && keptTable.placard == b.MaxPlacardBet && keptTable.check == b.Denominations[1];
}

// The limit of a proposition on its own payoff, kept per bet with what it
// was worked from (the payoff, the payoff limit, the table maximum it falls
// back on and the smallest check).
struct KeptPropLimit {
    bool known = false;
    Money amount, base, payoffLimit, table, check, limit;
};
inline std::array<KeptPropLimit, kLastBet + 1> keptProps;

[[gnu::always_inline]] inline bool PropLimitKept(int bet) {
    const auto& b = g.bets;
    const PayoffEntry& e = b.Payoffs[size_t(bet)];
    const KeptPropLimit& k = keptProps[size_t(bet)];
    return k.known && k.amount == e.Amount && k.base == e.Base && k.payoffLimit == b.MaxPropBetPayoff &&
           k.table == b.MaxPlacardBet && k.check == b.Denominations[1];
}

// For each odds bet's place among the kept odds maximums (BetLimits.cpp),
// the kept maximum that answered its last call: without a point the line
// odds look there first.
inline int8_t answeredOdds[14];
inline constexpr int kPassOddsSlot = 12, kDontPassOddsSlot = 13;

}  // namespace bet_limits_detail

// What MaxBetAllowed gives the bet (1..kLastBet) when the table maximum or
// the proposition limit it takes is found kept, read in place and written
// nowhere; false for every other bet and whenever a limit would be worked
// out.
[[gnu::always_inline]] inline bool KeptMaximum(int bet, Money& maximum) {
    using namespace bet_limits_detail;
    switch (kLimitKinds[size_t(bet)]) {
        case Limit::Table:
            if (!TableMaximumKept()) return false;
            maximum = keptTable.maximum;
            return true;
        case Limit::Prop:
            if (!PropLimitKept(bet)) return false;
            maximum = keptProps[size_t(bet)].limit;
            return true;
        default: return false;
    }
}

// Whether the bet's maximum is an odds maximum over its flat bet.
[[gnu::always_inline]] inline bool IsOddsLimit(int bet) {  // bet 1..kLastBet
    using namespace bet_limits_detail;
    const Limit kind = kLimitKinds[size_t(bet)];
    return kind == Limit::DoOdds || kind == Limit::DontOdds;
}

// What MaxBetAllowed gives the seat's odds bet (IsOddsLimit) when its odds
// maximum, and for a don't-side bet its lay, is found kept; false when one
// would be worked out. Sets OddsMultiple as MaxBetAllowed does, and no
// other state.
bool KeptOddsMaximum(int seat, int bet, Money& maximum);

// For an odds bet (IsOddsLimit): sets OddsMultiple as MaxBetAllowed of the
// bet does (its number's multiple, the point's, or without a point the
// previous call's; none without a payoff), and nothing else.
void SetOddsMultipleOnPlace(int bet);  // the bet takes a place's multiple
[[gnu::always_inline]] inline void SetOddsMultiple(int bet) {
    if ((bet == 44 || bet == 47) && PointIndex(g.dice.Point) < 0) return;  // the line odds without a point
    SetOddsMultipleOnPlace(bet);
}
// For an odds bet (IsOddsLimit), with OddsMultiple set as MaxBetAllowed of
// the bet sets it: what MaxBetAllowed gives the bet with `flat` under it,
// also left in BetMaximum. A caller that kept the flat bet works out the
// maximum of a bet whose flat bet has moved since.
Money OddsMaximumOver(int bet, Money flat);

// Notes, as MaxBetAllowed does, that the maximum of the line odds (44 or 47)
// under the point at `pointIndex` (PointIndex, 0 or more) answered a call:
// for a caller that answers the same call from what it kept.
[[gnu::always_inline]] inline void NoteLineOddsAnswered(int bet, int pointIndex) {
    using namespace bet_limits_detail;
    answeredOdds[bet == 44 ? kPassOddsSlot : kDontPassOddsSlot] = int8_t(pointIndex + 1);
}
