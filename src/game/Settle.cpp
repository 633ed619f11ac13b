#include "game/Settle.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "core/BetIds.h"
#include "state/Globals.h"
#include "core/Resources.h"
#include "core/Numeric.h"
#include "core/TextHelpers.h"
#include "core/Ports.h"
#include "game/BetGate.h"
#include "game/BetStats.h"
#include "game/EventsLog.h"
#include "game/HandlingChoices.h"
#include "game/Payoffs.h"
#include "game/Payout.h"
#include "game/Rng.h"
#include "game/RollStats.h"
#include "game/SettleDialog.h"
#include "game/TableBets.h"
#include "table/ChipStacks.h"

namespace {

Money& AmountOf(int seat, int bet) { return g.bets.BetAmount[size_t(BS(bet, seat))]; }
// The streak and come point flat amount of a seat's bet, by the bet's
// element `at` = BS(bet, seat) of the bet tables.
constexpr size_t kStreakOffset = 909, kComePointFlatOffset = size_t(BS(bets::kComePoints.first, 0));
size_t StreakIndex(int seat, int bet) { return size_t(BS(bet, seat)) + kStreakOffset; }
Money& ComePointFlat(int seat, int bet) { return g.bets.ComePointFlatAmount[size_t(BS(bet, seat)) - kComePointFlatOffset]; }

// What makes a bet just decided leave its spot, by bet number.
enum class Leaves : uint8_t { Never, Always, OnSeven, UnlessPutAllowed, WithoutFlat, OnSmall, OnTall, WithPoint };
constexpr auto kLeaves = [] {
    std::array<Leaves, kBets> t{};
    for (int bet = bets::kDontComePoints.first; bet <= bets::kDontComeOdds.last; ++bet) t[size_t(bet)] = Leaves::Always;
    for (int bet = bets::kComePoints.first; bet <= bets::kComePoints.last; ++bet) t[size_t(bet)] = Leaves::UnlessPutAllowed;
    for (int bet = bets::kComeOdds.first; bet <= bets::kComeOdds.last; ++bet) t[size_t(bet)] = Leaves::WithoutFlat;
    t[bets::kPassLineOdds] = t[bets::kDontPassOdds] = Leaves::Always;
    t[bets::kCome] = t[bets::kDontCome] = Leaves::OnSeven;
    t[bets::kAllSmall] = Leaves::OnSmall;
    t[bets::kAllTall] = Leaves::OnTall;
    t[bets::kPoint7] = t[bets::kSevenPoint7] = Leaves::WithPoint;
    return t;
}();

// Whether the bet just decided must leave its spot. Inline: a quarter of
// the decided bets have a rule that looks at the table.
[[gnu::always_inline]] inline bool CannotStay(int bet, size_t at) {
    const auto& d = g.dice;
    switch (kLeaves[size_t(bet)]) {
        case Leaves::Never: return false;
        case Leaves::Always: return true;
        case Leaves::OnSeven: return d.DiceTotal == 7;
        case Leaves::UnlessPutAllowed: return !g.bets.AllowPutBets;
        case Leaves::WithoutFlat: return std::as_const(g.bets).BetAmount[at - size_t(BS(bets::kToComeOdds, 0))] == 0;
        case Leaves::OnSmall: return (d.AllSmallTallMask & 0x7C) != 0;
        case Leaves::OnTall: return (d.AllSmallTallMask & 0x1F00) != 0;
        case Leaves::WithPoint: return d.Point > 0;
    }
    return false;
}

// Adds the win or loss line of the decided bet through `add`, which takes
// the line's pieces; false when there is no line to add.
template <class Add> [[gnu::always_inline]] inline bool AddResultLine(int seat, int bet, Add add) {
    const auto& p = g.players;
    const Money net = g.bets.NetPayoff;
    const std::string& name = p.PlayerNames[size_t(seat)];
    const std::string& betName = g.bets.BetName[size_t(bet)];
    if (p.RecordBetsWon && net > 0) add("      ", name, " won $", PlainAmount{net}, " on ", betName);
    else if (p.RecordBetsLost && net < 0) add("      ", name, " lost $", PlainAmount{-net}, " on ", betName);
    else return false;
    return true;
}

// AddResultLine's ways of adding the line: whatever the log's gathered
// lines hold, or straight into them when PutLineIfRoom can (`put`).
struct AddLine {
    EventsLogLines& lines;
    template <class... Pieces> [[gnu::always_inline]] void operator()(const Pieces&... pieces) const {
        lines.Add(pieces...);
    }
};
struct PutLine {
    EventsLogFile& file;
    bool& put;
    template <class... Pieces> [[gnu::always_inline]] void operator()(const Pieces&... pieces) const {
        put = PutLineIfRoom(file, pieces...);
    }
};

// The win or loss line with the section header first when no section is
// open, whatever the log's gathered lines hold.
[[gnu::noinline]] void WriteResultLinesFully(int seat, int bet) {
    auto& p = g.players;
    EventsLogLines lines(EventsLogLines::ThisRoll());
    if (p.EventsLogSection.empty()) {
        p.EventsLogSection = p.RecordBetsWon && p.RecordBetsLost ? "    Wins/losses:"
                             : p.RecordBetsWon                   ? "    Wins:"
                                                                 : "    Losses:";
        lines.Add(p.EventsLogSection);
    }
    AddResultLine(seat, bet, AddLine{lines});
}

// The win or loss line of the events log, with the section header first
// when no section is open. Between the results of a roll only the handling
// choices run, and they never choose another log: the log is checked once
// for the roll. The caller has found the log recording wins or losses.
// Once the roll's section is open, most lines go straight into the
// gathered lines; the rest take the full way.
[[gnu::noinline]] void WriteResultLines(int seat, int bet) {
    const auto& p = g.players;
    EventsLogFile* const file = EventsLogFile::CheckedInRoll(EventsLogLines::ThisRoll().roll);
    if (file && !p.EventsLogSection.empty() && !p.ScrollNewRollsToTop) {
        bool put = false;
        if (!AddResultLine(seat, bet, PutLine{*file, put}) || put) return;
    }
    WriteResultLinesFully(seat, bet);
}

// Whether the events log records wins or losses.
inline bool ResultsLogged() {
    const auto& p = g.players;
    return p.RecordEvents && (p.RecordBetsWon || p.RecordBetsLost);
}

// Every decided bet comes here: the test whether the log records results is
// made in place, the lines out of line.
[[gnu::always_inline]] inline void LogResult(int seat, int bet) {
    if (ResultsLogged()) WriteResultLines(seat, bet);
}

// Plays the chosen win sound, or one at random past the last: asynchronously
// while the dialog will wait anyway, synchronously under automatic handling
// so each win holds the roll.
[[gnu::noinline]] void PlayChosenWinSound(int seat) {
    auto& d = g.dice;
    const int count = std::atoi(d.WinSounds[0].c_str());
    int pick = d.WinSound;
    if (pick > count) pick = int(Rnd() * count) + 1;
    if (pick < 1 || pick >= int(d.WinSounds.size())) return;
    d.SoundFilePath = ResourcePath(d.WinSounds[size_t(pick)]);
    Sound().Play(d.SoundFilePath, g.autoplay.HandleWinningBets[size_t(seat)] != 0);
}

// No win sound plays: sounds are off, none is chosen, or Hyper-Drive runs.
inline bool WinSoundsSilent() {
    const auto& d = g.dice;
    return g.autoplay.HyperDriveActive || d.DisableAllSound || d.WinSound <= 0 || d.WinSounds.empty();
}

// The win sound, unless sounds are off or Hyper-Drive runs.
inline void PlayWinSound(int seat) {
    if (!WinSoundsSilent()) PlayChosenWinSound(seat);
}

// The vig paid up front no longer counts as money on the table; a win
// hands it back to the winnings the handling choices work with.
// `vig` is VigUpFront(seat, bet).
[[gnu::always_inline]] inline void ReleaseVig(int seat, int bet, Money* vig, bool addToWinnings) {
    if (!vig) return;
    const bool allBets = IsLayBet(bet) ? g.bets.LayVigAllBets : g.bets.BuyVigAllBets;
    if (allBets) g.bets.TotalBetsUp[size_t(seat)] -= *vig;
    if (addToWinnings) g.bets.NetPayoff += *vig;
    *vig = 0;
}

// The automatic choices 1..7 of each set (0 is Manual, the dialog); choice 1
// is "take down" in every set. Press 1 Unit works out the press unit first.
using Handler = void (*)(int seat);
void PressUnitOnce(int seat) {
    ComputePressUnit(seat, g.bets.BetInSettlement);
    PressOneUnit(seat);
}
constexpr Handler kWonChoices[8] = {nullptr, TakeBetDown, ReportBetChange, PressUnitOnce, PressDouble, ParlayBet,
                                    [](int s) { ModifySameBet(s, 9); }, [](int s) { SetBetToAmount(s, 11); }};
constexpr Handler kLostChoices[8] = {nullptr, TakeBetDown, ReportBetChange, BetRemainder, PressUnitOnce, PressDouble,
                                     [](int s) { ModifySameBet(s, 10); }, [](int s) { SetBetToAmount(s, 12); }};
constexpr Handler kReturnedChoices[8] = {nullptr, TakeBetDown, ReportBetChange, PressUnitOnce, PressDouble, PressDouble,
                                         [](int s) { ModifySameBet(s, 10); }, [](int s) { SetBetToAmount(s, 12); }};

// Runs the seat's choice: Manual shows the dialog, and
// counts as "take down" while Hyper-Drive runs; a bet that cannot stay is
// taken down whatever else was chosen. The press unit is worked out only
// where it is used: the dialog's press button and Press 1 Unit.
[[gnu::always_inline]] inline void Handle(int seat, int32_t choice, const Handler (&choices)[8], SettleKind kind) {
    if (uint32_t(choice - 1) > 6) {
        if (choice != 0) return;
        if (!g.autoplay.HyperDriveActive) {
            ComputePressUnit(seat, g.bets.BetInSettlement);
            FillSettleModifiers(seat, kind);
            ArrangeSettleBetButtons(seat);
            return;
        }
        choice = 1;
    }
    (g.bets.BetCannotStay ? TakeBetDown : choices[choice])(seat);
}

// The settlement of a won and of a lost bet, inline in the resolution of
// every decided bet.
[[gnu::always_inline]] inline void SettleWon(int seat, Money* vig) {
    const int bet = g.bets.BetInSettlement;
    PlayWinSound(seat);
    ReleaseVig(seat, bet, vig, true);
    Handle(seat, g.autoplay.HandleWinningBets[size_t(seat)], kWonChoices, SettleKind::Won);
}

[[gnu::always_inline]] inline void SettleLost(int seat, Money* vig) {
    const int bet = g.bets.BetInSettlement;
    const int32_t choice = g.autoplay.HandleLosingBets[size_t(seat)];
    // Every showing of the dialog has the lines of its own bet, also a bet
    // made since the dice were rolled: without them it showed the rows of
    // the showing before.
    if (choice == 0 && !g.autoplay.HyperDriveActive) FillLostBetLines(seat);
    ReleaseVig(seat, bet, vig, false);
    Handle(seat, choice, kLostChoices, SettleKind::Lost);
}

}  // namespace

Money* VigUpFront(int seat, int bet) {
    if (IsLayBet(bet)) return &g.bets.LayVigUpFront[LayVigIndex(bet, seat)];
    if (IsBuyBet(bet)) return &g.bets.BuyVigUpFront[BuyVigIndex(bet, seat)];
    return nullptr;
}

namespace {

// Moves the money of a decided bet whose payoff is set (SetPayoffOfWager),
// with its statistics and streak, before anything that can fail (the log
// file, sounds, the dialog). `wager` is the bet plus the vig it keeps on the
// table, `at` the bet's element BS(bet, seat). Says whether the spot is settled.
[[gnu::always_inline]] inline bool MoveMoney(int seat, int bet, size_t at, Money wager) {
    auto& b = g.bets;
    const Money net = b.NetPayoff;
    // A result (not 0) always settles; a push settles unless its entry pays nothing.
    const bool settles = !(net == 0 && b.Payoffs[0].Amount == 0);
    if (settles) {
        if (kLeaves[size_t(bet)] != Leaves::Never && CannotStay(bet, at)) b.BetCannotStay = kOn;
        b.EstablishedBets.RowsForWriting(bet, bet)[seat] = 0;
        // The hand, session and all-sessions spans of the seat's bankroll,
        // reached from the hand's element.
        Money* const bank = &g.players.Bankroll[size_t(seat)];
        const Money now = CheckedSum(bank[0], net);
        bank[0] = bank[SpanSeat(0, 2)] = bank[SpanSeat(0, 4)] = now;
        b.StreakRowsWritten.Set(bet);
        int32_t& streak = b.BetStreaks[at + kStreakOffset];
        if (net > 0) streak = streak < 0 ? 1 : streak + 1;
        else if (net < 0) streak = streak > 0 ? -1 : streak - 1;
    }
    if (bets::kComePoints.Has(bet)) {
        Money& flat = b.ComePointFlatAmount[at - kComePointFlatOffset];
        if (net != 0) bet_stats_detail::CountComePointFlat(seat, bet, flat);
        flat = 0;
    }
    // The result statistics come last: they touch nothing above, and little
    // is left to keep once they are counted.
    if (net != 0) bet_stats_detail::CountBetResult(seat, bet, wager, net);
    return settles;
}

// The settlement of the spot the whole way: the dialog's lines, the win
// sound, the seat's choice. `vig` is VigUpFront(seat, bet).
[[gnu::noinline]] void SettleFully(int seat, Money amount, Money* vig) {
    // A failure while the spot is settled leaves the bet standing and
    // paid; it must not leave the next bet marked as unable to stay.
    try {
        if (g.bets.NetPayoff < 0) {
            SettleLost(seat, vig);
            return;
        }
        if (g.autoplay.HandleWinningBets[size_t(seat)] == 0 && !g.autoplay.HyperDriveActive && amount > 0)
            FillWonBetLines(seat);
        SettleWon(seat, vig);
    } catch (...) {
        g.bets.BetCannotStay = kOff;
        throw;
    }
}

// A bet that cannot stay is taken down whatever was chosen; a failure must
// not leave the next bet marked as unable to stay.
[[gnu::noinline]] void TakeDownCannotStay(int seat) {
    try {
        TakeBetDown(seat);
    } catch (...) {
        g.bets.BetCannotStay = kOff;
        throw;
    }
}

// The choice 1..7 that settles the spot when nothing but the choice is
// left to do for it (no sound, no dialog); 0 when something is.
[[gnu::always_inline]] inline int32_t ChoiceAlone(int seat, Money net) {
    const auto& ap = g.autoplay;
    const int32_t choice = (net < 0 ? ap.HandleLosingBets : ap.HandleWinningBets)[size_t(seat)];
    if (uint32_t(choice - 1) <= 6) return net < 0 || WinSoundsSilent() ? choice : 0;
    // Manual counts as "take down" while Hyper-Drive runs (no sound then).
    return choice == 0 && ap.HyperDriveActive ? 1 : 0;
}

// After the money moved: the log line, then the settlement of the spot,
// straight by the seat's automatic choice when nothing else is left to do,
// the whole way otherwise. `vig` is VigUpFront(seat, bet).
[[gnu::always_inline]] inline void SettleSpot(int seat, int bet, Money amount, Money* vig, bool settles) {
    auto& b = g.bets;
    LogResult(seat, bet);
    if (!settles) return;
    const Money net = b.NetPayoff;
    const int32_t choice = ChoiceAlone(seat, net);
    if (choice == 0) return SettleFully(seat, amount, vig);
    ReleaseVig(seat, bet, vig, net >= 0);
    if (b.BetCannotStay) return TakeDownCannotStay(seat);
    (net < 0 ? kLostChoices : kWonChoices)[choice](seat);
}

// The resolution of a working bet whose payoff takes its rule's own steps
// (the vig of buys and lays, the entries the wins of the propositions are
// paid through).
[[gnu::noinline]] void ResolveByRule(int seat, int outcome, int bet, Money amount) {
    const Money exact = payout_detail::PayByRule(seat, bet, outcome, amount);
    // The wager counts the vig paid up front where it stays on the table.
    // Lay and Buy bets, and only they, keep a vig: their payout rule says so.
    using payout_detail::PayRule;
    const PayRule rule = payout_detail::kPayRules[size_t(bet)];
    Money* vig = rule == PayRule::Lay || rule == PayRule::Buy ? VigUpFront(seat, bet) : nullptr;
    const Money wager = amount + payout_detail::VigAtStake(seat, rule, bet);
    SetPayoffOfWager(exact, wager);
    const size_t at = size_t(BS(bet, seat));
    SettleSpot(seat, bet, amount, vig, MoveMoney(seat, bet, at, wager));
}

}  // namespace

void ResolveBet(int position, int outcome, int bet) {
    // Positions 1..8 settle seats 1..8, any other position no seat.
    if (position < 1 || position > 8 || bet < 1 || bet > kLastBet) return;
    const int seat = SettlingSeat(position);
    auto& b = g.bets;
    const auto& held = std::as_const(b);
    const size_t at = size_t(BS(bet, seat));
    const Money amount = held.BetAmount[at];
    if (amount == 0) return;
    b.BetInSettlement = bet;
    if (held.BetWorkingState[at] <= 0) {
        if (std::abs(outcome) > 1) SettleReturnedBet(seat);
        return;
    }
    // Most decided bets: paid through one entry (most through their own), no vig.
    using payout_detail::PayRule;
    const PayRule rule = payout_detail::kPayRules[size_t(bet)];
    if (rule != PayRule::Own && !payout_detail::PaysByEntry(rule, outcome))
        return ResolveByRule(seat, outcome, bet, amount);
    SetPayoffOfWager(payout_detail::PayByEntry(rule, bet, outcome, amount), amount);
    SettleSpot(seat, bet, amount, nullptr, MoveMoney(seat, bet, at, amount));
}

void SettleWonBet(int seat) { SettleWon(seat, VigUpFront(seat, g.bets.BetInSettlement)); }

void SettleLostBet(int seat) { SettleLost(seat, VigUpFront(seat, g.bets.BetInSettlement)); }

void SettleReturnedBet(int seat) {
    auto& b = g.bets;
    const int bet = b.BetInSettlement;
    b.NetPayoff = 0;
    // The flat bet the odds belong to: the point's bet the odds stand above
    // for the come and don't come odds, the line bet for the line odds;
    // 7 Point 7 stands alone.
    using namespace bets;
    static_assert(kToComeOdds == kToDontComeOdds);
    const int flat = bet == kPassLineOdds   ? kPassLine
                     : bet == kDontPassOdds ? kDontPass
                     : bet == kSevenPoint7  ? kSevenPoint7
                                            : bet - kToComeOdds;
    const bool lineOdds = bet == kPassLineOdds || bet == kDontPassOdds;
    if (lineOdds || (bet == kSevenPoint7 && g.dice.Point > 0) || flat < 1 ||
        std::as_const(b).BetAmount[size_t(BS(flat, seat))] == 0 || !b.AllowPutBets)
        b.BetCannotStay = kOn;
    // The flat bet's result on this roll picks the set: won, the winning
    // choice; lost (or no result), the losing one.
    const bool flatWon = flat >= 1 && b.BetStreaks[StreakIndex(seat, flat)] >= 1;
    const auto& ap = g.autoplay;
    const int32_t choice = flatWon ? ap.HandleWinningBets[size_t(seat)] : ap.HandleLosingBets[size_t(seat)];
    // As for a decided bet, a failure must not leave the next bet marked as
    // unable to stay.
    try {
        if (choice == 0 && !ap.HyperDriveActive) FillReturnedBetLines(seat);
        Handle(seat, choice, kReturnedChoices, SettleKind::Returned);
    } catch (...) {
        b.BetCannotStay = kOff;
        throw;
    }
}

void MoveBet(int seat, int fromBet, int toBet) {
    if (seat < 1 || seat > 8 || fromBet < 1 || fromBet > kLastBet || toBet < 1 || toBet > kLastBet) return;
    const Money amount = AmountOf(seat, fromBet);
    if (amount <= 0) return;
    auto& d = g.dice;
    // The move makes no chip sound; the switch and the move flag are put
    // back however the placing ends.
    struct Restore {
        Flag sound;
        ~Restore() {
            g.dice.DisableAllSound = sound;
            g.bets.BetMoveInProgress = kOff;
        }
    } restore{d.DisableAllSound};
    d.DisableAllSound = kOn;
    g.core.MsgInputValue = -amount;
    PlaceBet(seat, fromBet);
    if (!g.autoplay.HyperDriveActive) ArrangeBetChecks(seat, fromBet);
    g.bets.BetMoveInProgress = kOn;
    g.core.MsgInputValue = amount;
    const size_t spot = size_t(BS(toBet, seat));
    PlaceBetAt(seat, toBet, g.table.ChipSpotX[spot], g.table.ChipSpotY[spot]);
    g.bets.BetMoveInProgress = kOff;
    g.bets.EstablishedBets[spot] = amount;
    if (bets::kComePoints.Has(toBet)) {
        // The Place and Buy bets on the come bet's point.
        constexpr int kToPlace = bets::kPlaceBets.first - bets::kComePoints.first;
        ComePointFlat(seat, toBet) = amount;
        if (g.autoplay.AutoDownPlaceBets[size_t(seat)]) {
            RemoveBet(seat, toBet + kToPlace);
            RemoveBet(seat, toBet + kToPlace + bets::kToBuy);
        }
    }
    auto& p = g.players;
    if (p.RecordEvents && p.RecordBetChanges) {
        AssignText(p.EventsLogLine, "    ", p.PlayerNames[size_t(seat)], "'s ", g.bets.BetName[size_t(fromBet)],
                   " bet moved to ", g.bets.BetName[size_t(toBet)]);
        EventsLog().Append(p.EventsLogLine);
    }
}
