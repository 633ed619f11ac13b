// What a decided bet pays or takes: picks the payoff entry that applies
// (the bet's own, the line bet's point, a part of a split proposition, or
// the entry the dice select), takes the vig of buys and lays, and rounds
// down to whole smallest checks.
#pragma once
#include <array>
#include <cstdint>

#include "state/Globals.h"
#include "core/Types.h"
#include "core/BetIds.h"
#include "game/Payoffs.h"
#include "game/Vig.h"

namespace payout_detail {

// Combination number of the dice 1..6 in either order.
inline constexpr auto kFieldCombinations = [] {
    std::array<std::array<int8_t, 7>, 7> t{};
    int n = 0;
    for (int total = 2; total <= 12; ++total)
        for (int lo = 1; lo <= 6; ++lo) {
            const int hi = total - lo;
            if (hi >= lo && hi <= 6) t[size_t(lo)][size_t(hi)] = t[size_t(hi)][size_t(lo)] = int8_t(++n);
        }
    return t;
}();

}  // namespace payout_detail

// Field dice combination 1..21 (by total, then the smaller die); 0 for dice
// that are not 1..6.
inline int FieldCombination(int die1, int die2) {
    using payout_detail::kFieldCombinations;
    if (unsigned(die1 - 1) > 5u || unsigned(die2 - 1) > 5u) return 0;
    return kFieldCombinations[size_t(die1)][size_t(die2)];
}

namespace payout_detail {

// Makes `e` the working entry (Payoffs entry 0), its unit excepted.
inline void SetWorkingEntry(const PayoffEntry& e) {
    PayoffEntry& work = g.bets.Payoffs.Play<0>();
    work.Amount = e.Amount;
    work.Form = e.Form;
    work.Base = e.Base;
}

// Pays `amount` through entry `e`: the entry becomes the working entry.
// Even money (amount equal to base) pays the bet itself, as the division
// would.
inline Money PayThrough(const PayoffEntry& e, Money amount) {
    SetWorkingEntry(e);
    if (e.Amount == e.Base && e.Base.Raw() != 0) return amount;
    return Money::MulDiv(amount, e.Amount, e.Base);
}

// Pays `amount` through the bet's own entry `own`: a win at the entry, a
// loss takes the bet (-1 for 1, which needs no division).
[[gnu::always_inline]] inline Money PayOwn(const PayoffEntry& own, int outcome, Money amount) {
    if (outcome > 0) return PayThrough(own, amount);
    PayoffEntry& work = g.bets.Payoffs.Play<0>();
    work.Amount = -1;
    work.Form = own.Form;
    work.Base = 1;
    return -amount;
}

// How a bet's payoff is found beyond its own entry, by bet number: the
// line bets and their odds win at the entry of the point.
enum class PayRule : uint8_t { Own, Lay, Buy, Field, OnWin, Line };
inline constexpr auto kPayRules = [] {
    std::array<PayRule, kBets> t{};
    for (int bet = bets::kLayBets.first; bet <= bets::kLayBets.last; ++bet) t[size_t(bet)] = PayRule::Lay;
    for (int bet = bets::kBuyBets.first; bet <= bets::kBuyBets.last; ++bet) t[size_t(bet)] = PayRule::Buy;
    t[size_t(bets::kField)] = PayRule::Field;
    for (int bet : {bets::kPassLine, bets::kPassLineOdds, bets::kDontPass, bets::kDontPassOdds})
        t[size_t(bet)] = PayRule::Line;
    for (int bet : {bets::kCAndE, bets::kHorn, bets::kWorld, bets::kSevenPoint7, bets::kMidway, bets::kFire})
        t[size_t(bet)] = PayRule::OnWin;
    return t;
}();

// The entry a win of a line bet (Pass Line, its odds, Don't Pass, its odds)
// is paid through, by the point before the roll 0..12: on the come-out the
// Come or Don't Come entry, with a point the Come, Come Odds, Don't Come or
// Don't Come Odds entry of the point; the bet's own entry where none
// applies.
inline constexpr auto kLineWinEntries = [] {
    using namespace bets;
    std::array<std::array<uint8_t, 13>, 5> t{};  // bets Pass Line .. Don't Pass Odds
    const auto row = [&t](int bet) -> std::array<uint8_t, 13>& { return t[size_t(bet - kPassLine)]; };
    for (int point = 0; point <= 12; ++point) {
        const int i = PointIndex(point);
        row(kPassLine)[size_t(point)] = uint8_t(point == 0 ? kCome : i < 0 ? kPassLine : kComePoints.first + i);
        row(kPassLineOdds)[size_t(point)] = uint8_t(i < 0 ? kPassLineOdds : kComeOdds.first + i);
        row(kDontPass)[size_t(point)] = uint8_t(point == 0 ? kDontCome : i < 0 ? kDontPass : kDontComePoints.first + i);
        row(kDontPassOdds)[size_t(point)] = uint8_t(i < 0 ? kDontPassOdds : kDontComeOdds.first + i);
    }
    return t;
}();
inline int LineWinEntry(int bet, int point) {
    return point >= 0 && point <= 12 ? kLineWinEntries[size_t(bet - bets::kPassLine)][size_t(point)] : bet;
}

// The Field pays through the entry of its dice combination, win or loss.
inline Money PayField(int bet, int outcome, Money amount) {
    const int c = FieldCombination(g.dice.Die1, g.dice.Die2);
    if (c == 0) return PayOwn(g.bets.Payoffs[size_t(bet)], outcome, amount);
    const PayoffEntry& e = g.bets.FieldPayoffs[size_t(c)];
    // The losing dice take the bet (minus the base), as the division would.
    if (e.Base.Raw() > 0 && e.Amount == -e.Base) {
        SetWorkingEntry(e);
        return -amount;
    }
    return PayThrough(e, amount);
}

// The exact payoff of a bet whose rule looks beyond its own entry: the vig
// of buys and lays, the dice combination of the Field, the entries a win of
// the line bets and the propositions is paid through. Pays through the
// bet's own entry only where no other entry applies.
Money PayByRule(int seat, int bet, int outcome, Money amount);

}  // namespace payout_detail

namespace payout_detail {

// The bet is paid through one entry, its own, the Field's dice combination
// or the point's: every bet but those whose rule looks further (the vig of
// buys and lays, the wins of the propositions).
inline bool PaysByEntry(PayRule rule, int outcome) {
    return rule == PayRule::Own || rule == PayRule::Field || rule == PayRule::Line ||
           (rule == PayRule::OnWin && outcome <= 0);
}
inline bool PaysByEntry(int bet, int outcome) { return PaysByEntry(kPayRules[size_t(bet)], outcome); }

// The exact payoff of a bet PaysByEntry says is paid through one entry;
// `rule` is the bet's entry of kPayRules.
[[gnu::always_inline]] inline Money PayByEntry(PayRule rule, int bet, int outcome, Money amount) {
    if (rule == PayRule::Field) return PayField(bet, outcome, amount);
    if (rule == PayRule::Line && outcome > 0)
        return PayThrough(g.bets.Payoffs[size_t(LineWinEntry(bet, g.dice.PointBeforeRoll))], amount);
    return PayOwn(g.bets.Payoffs[size_t(bet)], outcome, amount);
}
inline Money PayByEntry(int bet, int outcome, Money amount) {
    return PayByEntry(kPayRules[size_t(bet)], bet, outcome, amount);
}

}  // namespace payout_detail

// Sets ExactPayoff and NetPayoff, the exact payoff rounded down to whole
// smallest checks. With the usual smallest check of 1 a whole payoff needs
// no rounding, which a test by multiplication finds without a division.
// Where no amount holds the whole checks below (next to the lowest amount),
// the payoff is the lowest whole checks that an amount holds.
[[gnu::always_inline]] inline void SetPayoff(Money exact) {
    auto& b = g.bets;
    b.ExactPayoff = exact;
    const Money check = SmallestCheck();
    if (check == 1 && exact.IsWhole()) {
        b.NetPayoff = exact;
        return;
    }
    const int64_t times = WholeTimes(exact, check);
    int64_t raw;
    if (__builtin_mul_overflow(check.Raw(), times, &raw)) raw = check.Raw() * (times + 1);
    b.NetPayoff = Money::FromRaw(raw);
}

namespace payout_detail {

// The vig a buy or lay bet keeps on the table while it stands, which its
// loss takes with it: the seat's vig paid up front where it is charged on
// all bets; 0 for every other bet. `rule` is the bet's entry of kPayRules.
inline Money VigAtStake(int seat, PayRule rule, int bet) {
    const auto& b = g.bets;
    if (rule == PayRule::Lay) return b.LayVigAllBets ? b.LayVigUpFront[LayVigIndex(bet, seat)] : Money();
    if (rule == PayRule::Buy) return b.BuyVigAllBets ? b.BuyVigUpFront[BuyVigIndex(bet, seat)] : Money();
    return Money();
}

}  // namespace payout_detail

// Sets the payoff of a decided bet from its exact payoff: ExactPayoff, and
// NetPayoff rounded down to whole smallest checks but never taking more
// than `wager`, the bet plus the vig it keeps on the table (rounding a loss
// down to whole checks would otherwise take more than was ever put up).
// Rounding down by a positive check only takes more, so an exact payoff
// that takes the whole wager or more comes to minus the wager without a
// division.
[[gnu::always_inline]] inline void SetPayoffOfWager(Money exact, Money wager) {
    auto& b = g.bets;
    if (exact <= -wager && SmallestCheck() > 0) {
        b.ExactPayoff = exact;
        b.NetPayoff = -wager;
        return;
    }
    SetPayoff(exact);
    if (b.NetPayoff < -wager) b.NetPayoff = -wager;
}

// Outcome above 0 wins, 0 or below loses; for 7 Point 7 a win of 1 is a
// come-out seven and 2 a seven right after the point. Sets Payoffs entry 0,
// ExactPayoff and NetPayoff, which never loses more than the amount and the
// vig it keeps on the table. Inline: every decided bet of every roll comes
// here.
[[gnu::always_inline]] inline void ComputePayoff(int seat, int bet, int outcome, Money amount) {
    using namespace payout_detail;
    const PayRule rule = kPayRules[size_t(bet)];
    const Money exact = PaysByEntry(rule, outcome) ? PayByEntry(rule, bet, outcome, amount)
                                                   : PayByRule(seat, bet, outcome, amount);
    SetPayoffOfWager(exact, amount + VigAtStake(seat, rule, bet));
}
