#include "game/BetGate.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>

#include "state/Globals.h"
#include "core/BetIds.h"
#include "core/Messages.h"
#include "core/MessageStyle.h"
#include "core/TextHelpers.h"
#include "game/AdjustBet.h"
#include "game/BetLimits.h"
#include "game/Payoffs.h"
#include "game/Vig.h"
#include "game/WorkingStates.h"
#include "core/Screens.h"

namespace {

using namespace bets;

constexpr int64_t kRuleStyle = 0x10201;   // rule refusals and the contract-bet notice
constexpr int64_t kLimitStyle = 0x20001;  // limit and bankroll notices
constexpr int64_t kVigStyle = 0x40001;    // vig notices
const std::string CR = "\r";

// What a refused rule does to the request.
enum class Outcome {
    Refuse,           // nothing changes
    Restore,          // back to the established amount at once, no limits
    RestoreAndCheck,  // back to the established amount, then the limits
};

// When a rule's message ends with the note that the bet may be restored.
enum class Note { None, WhenEstablished, WhenBelowEstablished };

enum class Direction { Increase, Decrease, Recheck };

// The request as the rules see it.
struct Request {
    int seat, bet;
    Money amount;       // on the bet now
    Money established;  // EstablishedBets
    Money total;        // amount + change
    Money flatUnder;    // the flat bet under an odds bet, 0 for others
};

bool PointOn() { return g.dice.Point > 0; }
constexpr int kPointTotals = 13;  // the point: 0 (none) or a dice total
// The bet may not go below its established amount under `point` (see IsContractNow).
constexpr bool IsContractAt(int bet, int point) {
    return (bet == kPassLine && point > 0) || kComePoints.Has(bet) || bet == kSevenPoint7;
}
// The seat's amount on the bet, read through the const table so that the
// row is not marked as written.
Money AmountOn(int seat, int bet) { return std::as_const(g.bets.BetAmount)[size_t(BS(bet, seat))]; }
// The flat bet under an odds bet, 0 for other bets.
int FlatBetUnder(int bet) {
    if (kComeOdds.Has(bet)) return bet - kToComeOdds;
    if (kDontComeOdds.Has(bet)) return bet - kToDontComeOdds;
    if (bet == kPassLineOdds) return kPassLine;
    if (bet == kDontPassOdds) return kDontPass;
    return 0;
}
// The request for the seat's bet at amount + change.
Request MakeRequest(int seat, int bet, Money amount, Money established, Money change) {
    Request req{seat, bet, amount, established, amount + change, Money()};
    if (const int flat = FlatBetUnder(bet)) req.flatUnder = AmountOn(seat, flat);
    return req;
}
bool HyperDrive() { return g.autoplay.HyperDriveActive != 0; }
const std::string& Name(int bet) { return g.bets.BetName[size_t(bet)]; }
std::string Prefix(int seat) { return g.players.PlayerNames[size_t(seat)] + "," + CR + CR; }
std::string Title(int bet) { return Name(bet) + " Bet"; }
// Established amounts are written as plain numbers.
std::string Plain(Money v) { return PlainMoney(v); }
std::string Dollars(Money v) { return FormatNumberWithCommas(v); }

std::string PutBetHint() {
    return CR + CR + "(Unless you check \"Allow Put Bets\" on the" + CR + "Configuration screen.)";
}

using Test = bool (*)(const Request&);
using Text = std::string (*)(const Request&);

// One row of the rules: on `first`..`last` in `direction`, when `refused`
// holds, the message (none when `text` is null) and the outcome.
struct Rule {
    int first, last;
    Direction direction;
    Test refused;
    Text text;
    int help;
    Outcome outcome;
    Note note;
};

std::string OddsNeedFlat(const Request& r) {
    return "You may not make a " + Name(r.bet) + " bet " + CR + "until you've established a " + Name(FlatBetUnder(r.bet)) +
           " bet.";
}
std::string MayNotIncrease(const Request& r, const char* article, const std::string& why) {
    return std::string("You may not make or increase ") + article + " " + Name(r.bet) + " bet " + CR + why;
}
bool Raised(const Request& r) { return r.total > r.established; }
// The odds bets need their flat bet under them, the line odds a point too.
bool WithoutFlat(const Request& r) { return r.flatUnder.Raw() == 0; }
bool WithoutFlatOrPoint(const Request& r) { return r.flatUnder.Raw() == 0 || g.dice.Point == 0; }

// clang-format off
constexpr Rule kRules[] = {
    // Increases.
    {kPassLine, kPassLine, Direction::Increase, [](const Request& r) { return PointOn() && r.total < r.established; },
     [](const Request&) { return "You may not decrease or remove a Pass Line bet " + CR + "while a point is established."; },
     250, Outcome::Restore, Note::None},
    {kPassLine, kPassLine, Direction::Increase, [](const Request& r) { return PointOn() && Raised(r) && !g.bets.AllowPutBets; },
     [](const Request&) { return "You may not make or increase a Pass Line bet " + CR + "while a point is established." + PutBetHint(); },
     510, Outcome::Restore, Note::None},
    {kPassLine, kPassLine, Direction::Increase, [](const Request& r) { return PointOn() && r.total == r.established && !g.bets.AllowPutBets; },
     nullptr, 0, Outcome::Restore, Note::None},
    {kCome, kCome, Direction::Increase, [](const Request&) { return g.dice.Point == 0; },
     [](const Request&) { return "You may not make a Come bet " + CR + "until a point is established."; },
     45, Outcome::Refuse, Note::None},
    {kDontPass, kDontPass, Direction::Increase, [](const Request& r) { return PointOn() && Raised(r); },
     [](const Request&) { return "You may not make or increase a Don't Pass bet " + CR + "while a point is established."; },
     46, Outcome::Restore, Note::WhenEstablished},
    {kDontCome, kDontCome, Direction::Increase, [](const Request&) { return g.dice.Point == 0; },
     [](const Request&) { return "You may not make a Don't Come bet " + CR + "until a point is established."; },
     48, Outcome::Refuse, Note::None},
    {kPassLineOdds, kPassLineOdds, Direction::Increase, WithoutFlatOrPoint,
     [](const Request&) { return "You may not make a Pass Line Odds bet unless " + CR + "you also have a Pass Line bet and a point is established."; },
     43, Outcome::Refuse, Note::None},
    {kDontPassOdds, kDontPassOdds, Direction::Increase, WithoutFlatOrPoint,
     [](const Request&) { return "You may not make a Don't Pass Odds bet unless " + CR + "you also have a Don't Pass bet and a point is established."; },
     46, Outcome::Refuse, Note::None},
    {kComePoints.first, kComePoints.last, Direction::Increase, [](const Request& r) { return !g.bets.BetMoveInProgress && Raised(r) && !g.bets.AllowPutBets; },
     [](const Request&) { return "You may not make or increase a Come bet " + CR + "directly on a point number." + PutBetHint(); },
     510, Outcome::Restore, Note::None},
    {kComePoints.first, kComePoints.last, Direction::Increase, [](const Request& r) { return !g.bets.BetMoveInProgress && r.total < r.established; },
     [](const Request&) { return "You may not decrease or remove a Come bet " + CR + "which is established on a point."; },
     250, Outcome::Restore, Note::None},
    {kComePoints.first, kComePoints.last, Direction::Increase, [](const Request& r) { return !g.bets.BetMoveInProgress && r.total == r.established; },
     nullptr, 0, Outcome::Restore, Note::None},
    {kComeOdds.first, kComeOdds.last, Direction::Increase, WithoutFlat, OddsNeedFlat,
     45, Outcome::Refuse, Note::None},
    {kDontComePoints.first, kDontComePoints.last, Direction::Increase, [](const Request& r) { return !g.bets.BetMoveInProgress && Raised(r); },
     [](const Request&) { return "You may not make or increase a Don't Come bet " + CR + "directly on a point number."; },
     48, Outcome::Restore, Note::WhenEstablished},
    {kDontComeOdds.first, kDontComeOdds.last, Direction::Increase, WithoutFlat, OddsNeedFlat,
     48, Outcome::Refuse, Note::None},
    {kAllSmall, kAllSmall, Direction::Increase, [](const Request& r) { return (g.dice.AllSmallTallMask & 124) != 0 && Raised(r); },
     [](const Request& r) { return MayNotIncrease(r, "an", "while any small numbers are marked."); },
     510, Outcome::Restore, Note::WhenBelowEstablished},
    {kAllTall, kAllTall, Direction::Increase, [](const Request& r) { return (g.dice.AllSmallTallMask & 7936) != 0 && Raised(r); },
     [](const Request& r) { return MayNotIncrease(r, "an", "while any tall numbers are marked."); },
     510, Outcome::Restore, Note::WhenBelowEstablished},
    {kMakeAll, kMakeAll, Direction::Increase, [](const Request& r) { return g.dice.AllSmallTallMask > 0 && Raised(r); },
     [](const Request& r) { return MayNotIncrease(r, "a", "while any numbers are marked."); },
     510, Outcome::Restore, Note::WhenBelowEstablished},
    {kFourRollsNo7, kFourRollsNo7, Direction::Increase, [](const Request& r) { return g.dice.RollsWithoutSeven > 0 && Raised(r); },
     [](const Request& r) { return MayNotIncrease(r, "a", "if the count is in progress."); },
     510, Outcome::Restore, Note::WhenBelowEstablished},
    {kPoint7, kSevenPoint7, Direction::Increase, [](const Request& r) { return PointOn() && Raised(r); },
     [](const Request& r) { return MayNotIncrease(r, "a", "unless the shooter is on a come-out roll."); },
     510, Outcome::Restore, Note::WhenBelowEstablished},
    {kFire, kFire, Direction::Increase, [](const Request& r) { return g.dice.RollEventCounts[0] > 0 && Raised(r); },
     [](const Request&) { return "You may not make or increase a Fire bet " + CR + "after the shooter has started a hand."; },
     510, Outcome::Restore, Note::WhenBelowEstablished},

    // Decreases of a contract bet: refused at its established amount,
    // otherwise they stop there without a word.
    {kPassLine, kPassLine, Direction::Decrease, [](const Request& r) { return PointOn() && r.amount == r.established; },
     [](const Request&) { return "You may not decrease or remove a Pass Line bet " + CR + "while a point is established."; },
     250, Outcome::Refuse, Note::None},
    {kComePoints.first, kComePoints.last, Direction::Decrease, [](const Request& r) { return r.amount == r.established; },
     [](const Request&) { return "You may not decrease or remove a Come bet " + CR + "which is established on a point."; },
     250, Outcome::Refuse, Note::None},
    {kSevenPoint7, kSevenPoint7, Direction::Decrease, [](const Request& r) { return r.amount == r.established; },
     [](const Request& r) { return "You may not decrease or remove a " + Name(r.bet) + " bet " + CR + "which is established on a point."; },
     250, Outcome::Refuse, Note::None},
    {kPassLine, kPassLine, Direction::Decrease, [](const Request& r) { return PointOn() && r.total < r.established; },
     nullptr, 0, Outcome::Restore, Note::None},
    {kComePoints.first, kComePoints.last, Direction::Decrease, [](const Request& r) { return r.total < r.established; },
     nullptr, 0, Outcome::Restore, Note::None},
    {kSevenPoint7, kSevenPoint7, Direction::Decrease, [](const Request& r) { return r.total < r.established; },
     nullptr, 0, Outcome::Restore, Note::None},

    // Re-checks of a contract bet found below its established amount (the
    // only re-checks the rules look at). A Come bet on a number is one on
    // the come-out as well.
    {kPassLine, kPassLine, Direction::Recheck, [](const Request&) { return PointOn(); },
     [](const Request&) { return "You may not decrease or remove your Pass Line bet " + CR + "while a point is established."; },
     250, Outcome::RestoreAndCheck, Note::None},
    {kComePoints.first, kComePoints.last, Direction::Recheck, [](const Request&) { return true; },
     [](const Request&) { return std::string("You may not decrease or remove an established Come bet."); },
     250, Outcome::RestoreAndCheck, Note::None},
    {kSevenPoint7, kSevenPoint7, Direction::Recheck, [](const Request&) { return true; },
     [](const Request&) { return std::string("You may not decrease or remove an established Come bet."); },
     250, Outcome::RestoreAndCheck, Note::None},
};
// clang-format on

// The rows of kRules that apply to each direction and bet, in table order,
// ended by -1: the gate tries only those.
constexpr int kRulesPerBet = 4;
struct RuleIndex {
    int8_t rows[3][kLastBet + 1][kRulesPerBet];
};

constexpr RuleIndex IndexRules() {
    RuleIndex index{};
    for (auto& direction : index.rows)
        for (auto& bet : direction)
            for (auto& row : bet) row = -1;
    for (int i = 0; i < int(std::size(kRules)); ++i) {
        const Rule& rule = kRules[i];
        for (int bet = rule.first; bet <= rule.last; ++bet) {
            int8_t* rows = index.rows[int(rule.direction)][bet];
            int n = 0;
            while (rows[n] >= 0) ++n;
            if (n + 1 >= kRulesPerBet) throw "too many rules on one bet";  // stops the compile
            rows[n] = int8_t(i);
        }
    }
    return index;
}

constexpr RuleIndex kRuleIndex = IndexRules();

// No rule re-checks an odds bet: what a re-check of one leaves never
// depends on its established amount (see StandingNow).
constexpr bool NoRecheckRuleOnOdds() {
    for (int bet = 0; bet <= kLastBet; ++bet)
        if (bet_limits_detail::kFlatElements[size_t(bet)] >= 0 && kRuleIndex.rows[int(Direction::Recheck)][bet][0] >= 0)
            return false;
    return true;
}
static_assert(NoRecheckRuleOnOdds());

// The first rule of the direction on the request's bet (1..kLastBet) that
// refuses it. A re-check meets the rules only when the bet is found below
// its established amount.
const Rule* FindRule(Direction d, const Request& r) {
    if (d == Direction::Recheck && !(r.amount < r.established)) return nullptr;
    for (const int8_t* row = kRuleIndex.rows[int(d)][r.bet]; *row >= 0; ++row)
        if (kRules[*row].refused(r)) return &kRules[*row];
    return nullptr;
}

std::string RestoreNote(const Request& r) {
    return CR + CR + "However, you're allowed to restore up to $" + Plain(r.established) +
           " here because it was previously established and the dice have not rolled since you " +
           (r.amount.Raw() > 0 ? "partially " : "") + "removed it.";
}

void SetText(const std::string& text) {
    if (!HyperDrive()) g.core.MsgText = text;
}
void ClearText() {
    if (!HyperDrive()) g.core.MsgText.clear();
}

std::string MinimumText(int bet) { return "The minimum " + Name(bet) + " bet is $" + Dollars(g.bets.BetMinimum); }
std::string MaximumText(int bet) { return "The maximum " + Name(bet) + " bet is $" + Dollars(g.bets.BetMaximum); }

// The limit notes are kept only while messages can show: no text is built
// in Hyper-Drive, where nobody reads it.
void SetMinimumText(int bet) {
    if (!HyperDrive()) g.core.MsgText = MinimumText(bet);
}
void SetMaximumText(int bet) {
    if (!HyperDrive()) g.core.MsgText = MaximumText(bet);
}

// The vig up front on the seat's Buy or Lay bet after a change, and its notice.
void ChargeVig(int seat, int bet) {
    auto& b = g.bets;
    const bool buy = IsBuyBet(bet);
    Money& kept = buy ? b.BuyVigUpFront[BuyVigIndex(bet, seat)] : b.LayVigUpFront[LayVigIndex(bet, seat)];
    const Money amount = AmountOn(seat, bet);
    const Money previous = kept;
    if (buy) ComputeBuyVig(bet, amount);
    else ComputeLayVig(bet, amount);
    const Money vig = buy ? b.LastBuyVig.get() : b.LastLayVig.get();
    const bool allBets = (buy ? b.BuyVigAllBets : b.LayVigAllBets) != 0;
    kept = vig;
    if (allBets) b.TotalBetsUp[size_t(seat)] += vig - previous;

    if (HyperDrive() || vig == previous || !NoticeAllowed(kVigStyle)) return;
    std::string text = (allBets ? "Total vig charge $" : "If you win, the vig charge will be $") + Dollars(vig);
    if (previous.Raw() > 0) {
        if (vig.Raw() == 0 && allBets) text = "Vig charge returned $" + Dollars(previous);
        else if (vig > previous) text = "Vig increased by $" + Dollars(vig - previous) + CR + CR + text;
        else text = "Vig decreased by $" + Dollars(previous - vig) + CR + CR + text;
    }
    if (vig.Raw() > 0 || allBets) ShowMessage(text, Title(bet), kVigStyle, buy ? 225 : 1);
}

// The gate put the bet's working state back to its default (recorded for
// the re-checks found standing, as GateOutputsWritten records the rest).
bool workingResetByGate = false;
void ResetWorking(int seat, int bet) {
    ResetBetWorking(seat, bet);
    workingResetByGate = true;
}

void Apply(int seat, int bet) {
    auto& b = g.bets;
    if (b.BetChange.Raw() == 0) {
        if (AmountOn(seat, bet).Raw() == 0) ResetWorking(seat, bet);
        // The amount stays, but a Buy or Lay bet's vig up front is worked
        // out again: a decision released it, and a bet left up is charged
        // as if it were placed anew.
        if (IsLayBet(bet) || IsBuyBet(bet)) ChargeVig(seat, bet);
        return;
    }
    Money& amount = b.BetAmount[size_t(BS(bet, seat))];
    amount += b.BetChange;
    if (bet <= kLastBet) b.TotalBetsUp[size_t(seat)] += b.BetChange;
    if (amount.Raw() == 0) ResetWorking(seat, bet);
    if (IsLayBet(bet) || IsBuyBet(bet)) ChargeVig(seat, bet);
    if (!HyperDrive()) {  // the open screens that show bets follow the change
        if (bet >= kCheckStackBets.first) RefreshScreen(ScreenId::CheckStacks);
        UpdateScreen(ScreenId::BetResults);
    }
}

// CheckStack values: only their limits.
void PlaceCheckStack(int seat, int bet) {
    auto& b = g.bets;
    ClearText();
    b.BetMaximum = kMostAmount;
    const Money amount = AmountOn(seat, bet);
    const __int128 total = __int128(amount.Raw()) + b.BetChange.Raw();
    if ((total < 0 ? -total : total) > b.BetMaximum.Raw()) {
        if (b.BetChange.Raw() < 0) {
            b.BetChange = -b.BetMaximum - amount;
            SetText("The minimum CheckStack value is: $" + Dollars(-b.BetMaximum));
        } else {
            b.BetChange = b.BetMaximum - amount;
            SetText("The maximum CheckStack value is: $" + Dollars(b.BetMaximum));
        }
    }
    if (!g.core.MsgText.empty() && NoticeAllowed(kLimitStyle))
        ShowMessage(Prefix(seat) + g.core.MsgText + CR +
                        (b.BetChange.Raw() == 0 ? "which is already stacked." : "which is being stacked."),
                    "CheckStack #" + std::to_string(bet - 100), kLimitStyle, 130);
    Apply(seat, bet);
}

// Need of the seat's rail for the bet at amount + change, with the vig up front.
[[gnu::always_inline]] inline bool Affordable(int seat, int bet, Money amount, Money change, Money previousBuyVig,
                                              Money previousLayVig) {
    auto& b = g.bets;
    b.LastBuyVig = Money();
    b.LastLayVig = Money();
    if (b.BuyVigAllBets && IsBuyBet(bet)) ComputeBuyVig(bet, amount + change);
    if (b.LayVigAllBets && IsLayBet(bet)) ComputeLayVig(bet, amount + change);
    // Summed in 128 bits, so that no amounts, however large, carry the need
    // out of range.
    const __int128 need = __int128(b.TotalBetsUp[size_t(seat)].Raw()) + change.Raw() + b.LastBuyVig.Raw() -
                          previousBuyVig.Raw() + b.LastLayVig.Raw() - previousLayVig.Raw();
    return need <= g.players.Bankroll[size_t(seat)].Raw();
}

// Every way through the gate starts its limits from a cleared note and the
// bet's minimum.
void StartLimits(int bet) {
    ClearText();
    g.bets.BetMinimum = bet >= kHardways.first ? g.bets.MinPlacardPropBet : g.bets.MinPlacardBet;  // the propositions
}

// The vig kept up front on the seat's bet that the bankroll check counts.
Money PreviousBuyVig(int seat, int bet) {
    const auto& b = g.bets;
    return IsBuyBet(bet) && b.BuyVigAllBets ? b.BuyVigUpFront[BuyVigIndex(bet, seat)] : Money();
}
Money PreviousLayVig(int seat, int bet) {
    const auto& b = g.bets;
    return IsLayBet(bet) && b.LayVigAllBets ? b.LayVigUpFront[LayVigIndex(bet, seat)] : Money();
}

// One request as it goes through the gate: what it works from and the
// bounds the change must keep. BetChange holds the change as it stands.
struct Work {
    int seat, bet;
    Money requested;    // as the caller asked
    Money amount;       // on the bet now
    Money established;  // EstablishedBets
    Money check;        // the smallest check
    Money lowest;       // the lowest change allowed: the whole bet off, or down to a contract's floor
    std::string limitNote;  // the limits' note, kept while messages can show
};

Work StartWork(int seat, int bet, Money requested) {
    const size_t at = size_t(BS(bet, seat));
    const auto& bets = g.bets;  // read without marking the rows as written
    // The bounds are worked out from the amounts as read, not from the
    // record: read back at once, its two amounts would be one wide load of
    // two narrow stores still in flight, which stalls.
    const Money amount = bets.BetAmount[at], established = bets.EstablishedBets[at];
    // A contract bet never comes below what is established, whatever cuts it.
    const Money floor = IsContractNow(bet) ? std::min(established - amount, Money()) : -amount;
    return Work{seat, bet, requested, amount, established, SmallestCheck(), std::max(floor, -amount), {}};
}

// Step 1: the change in whole smallest checks, away from zero; never below nothing.
void RoundToChecks(const Work& w) {
    auto& b = g.bets;
    if (w.check.Raw() > 0 && !IsWholeMultiple(b.BetChange, w.check)) {
        const int64_t whole = WholeTimes(b.BetChange, w.check);
        b.BetChange = w.check * (b.BetChange.Raw() > 0 ? whole + 1 : whole);
    }
    if (b.BetChange < -w.amount) b.BetChange = -w.amount;
}

// Step 2: the table's rules. False when a rule settled the request (refused
// it, or put the bet back to its established amount); the rest of the gate
// then does not run.
bool PassesRules(const Work& w) {
    auto& b = g.bets;
    const Request req = MakeRequest(w.seat, w.bet, w.amount, w.established, b.BetChange);
    const Direction direction = b.BetChange.Raw() > 0   ? Direction::Increase
                                : b.BetChange.Raw() < 0 ? Direction::Decrease
                                                        : Direction::Recheck;
    const Rule* rule = FindRule(direction, req);
    if (!rule) return true;
    if (rule->text && NoticeAllowed(kRuleStyle)) {
        std::string text = Prefix(w.seat) + rule->text(req);
        if ((rule->note == Note::WhenEstablished && w.established.Raw() > 0) ||
            (rule->note == Note::WhenBelowEstablished && w.amount < w.established))
            text += RestoreNote(req);
        ShowMessage(text, Title(w.bet), kRuleStyle, rule->help);
    }
    if (rule->outcome == Outcome::Refuse) {
        b.BetChange = Money();
        return false;
    }
    b.BetChange = w.established - w.amount;
    if (b.BetChange.Raw() == 0) return false;
    if (rule->outcome == Outcome::Restore) {
        Apply(w.seat, w.bet);
        return false;
    }
    return true;  // restored, and the limits still apply
}

// Step 3: the minimum and maximum, against the total the caller asked for.
// False when a contract bet established above a lowered maximum was left
// as it is (and told so).
bool WithinLimits(Work& w) {
    auto& b = g.bets;
    const Money asked = w.amount + w.requested;
    StartLimits(w.bet);
    if (asked.Raw() > 0 && asked < b.BetMinimum) {
        if (b.BetChange.Raw() > 0) {
            b.BetChange = b.BetMinimum - w.amount;
            SetMinimumText(w.bet);
        } else {
            b.BetChange = w.lowest;
        }
    }
    MaxBetAllowed(w.seat, w.bet);
    // A minimum above the maximum must not lift the bet over it either.
    if (asked > b.BetMaximum || w.amount + b.BetChange > b.BetMaximum) {
        SetMaximumText(w.bet);
        if ((w.bet == kPassLine || kComePoints.Has(w.bet)) && w.established > b.BetMaximum) {
            b.BetChange = w.established - w.amount;
            if (NoticeAllowed(kRuleStyle))
                ShowMessage(Prefix(w.seat) + MaximumText(w.bet) + CR + CR + "However, because the " + Name(w.bet) +
                                " is a contract bet and you established it at $" + Plain(w.established) +
                                " before you recently lowered the maximum allowed on the Configuration screen, it "
                                "must remain unchanged until it resolves.",
                            Title(w.bet), kRuleStyle, 250);
            Apply(w.seat, w.bet);
            return false;
        }
        if (b.BetChange > b.BetMaximum - w.amount) b.BetChange = std::max(b.BetMaximum - w.amount, w.lowest);
    }
    if (!HyperDrive()) w.limitNote = g.core.MsgText;
    return true;
}

// Step 4: the seat's auto-adjust to whole payoffs, never below the lowest change.
void AdjustToPayoffs(Work& w) {
    auto& b = g.bets;
    if (std::as_const(g.autoplay).AutoAdjustBetAmounts[size_t(w.seat)] > 0) AutoAdjustBetForOddsPayoff(w.seat, w.bet);
    if (b.BetChange < w.lowest) b.BetChange = w.lowest;
}

// Step 5: the bankroll, with the vig up front. A seat that cannot cover the
// change has it cut to what it can, the limits and adjustment looked at
// again, and is told; false then, the cut change applied.
bool Covered(Work& w) {
    auto& b = g.bets;
    if (g.players.AllowNegBankroll[size_t(w.seat - 1)]) return true;
    const Money previousBuyVig = PreviousBuyVig(w.seat, w.bet);
    const Money previousLayVig = PreviousLayVig(w.seat, w.bet);
    if (Affordable(w.seat, w.bet, w.amount, b.BetChange, previousBuyVig, previousLayVig)) return true;

    // Never more than was asked, even when a smaller vig frees money.
    b.BetChange = std::min(g.players.Bankroll[size_t(w.seat)] - b.TotalBetsUp[size_t(w.seat)], b.BetChange.get());
    if (b.BetChange < w.lowest) b.BetChange = w.lowest;
    while (b.BetChange > w.lowest &&
           !Affordable(w.seat, w.bet, w.amount, b.BetChange, previousBuyVig, previousLayVig))
        b.BetChange = std::max(b.BetChange - w.check, w.lowest);
    b.BetMaximum = w.amount + b.BetChange;
    SetText(w.limitNote);
    AdjustToPayoffs(w);
    if ((w.amount + b.BetChange).Raw() > 0 && w.amount + b.BetChange < b.BetMinimum) {
        SetMinimumText(w.bet);
        b.BetChange = w.lowest;
    }
    if (NoticeAllowed(kLimitStyle)) {
        std::string text = Prefix(w.seat);
        if (!g.core.MsgText.empty()) text += g.core.MsgText + CR;
        text += "You don't have enough bankroll remaining to bet the full amount requested." + CR + CR +
                "Your options are: " + CR;
        if (b.TotalBetsUp[size_t(w.seat)] - w.amount > 0) text += "      - Bet less on other bets." + CR;
        text += "      - Make a withdrawal from the ATM." + CR + "      - Allow negative bankroll.";
        ShowMessage(text, Title(w.bet), kLimitStyle, 130);
    }
    Apply(w.seat, w.bet);
    return false;
}

// Step 6: the note the limits or the adjustment left, if any.
void ShowLimitNote(const Work& w) {
    if (g.core.MsgText.empty() || !NoticeAllowed(kLimitStyle)) return;
    std::string text = g.core.MsgText;
    if (text.find("Unable") == std::string::npos)
        text = Prefix(w.seat) + text + CR + (g.bets.BetChange.Raw() != 0 ? "which is being bet." : "which is already bet.");
    ShowMessage(text, Title(w.bet), kLimitStyle, 130);
}

// The gate: the request through the rules, the limits, the adjustment, the
// bankroll and the vig, then applied, each step in its turn.
[[gnu::always_inline]] inline void Gate(int seat, int bet, Money requested) {
    auto& b = g.bets;
    // Only the eight player seats bet, on bets 1..200: anything else changes nothing.
    if (seat < 1 || seat > 8 || bet < 1 || bet >= kBets) {
        b.BetChange = Money();
        return;
    }
    if (bet > kLastBet) {
        b.BetChange = requested;
        PlaceCheckStack(seat, bet);
        return;
    }
    // No bet holds more than the largest amount, so a request beyond it
    // (a script may ask for any amount) asks for that: the sums below then
    // stay in range.
    requested = std::clamp(requested, -kMostAmount, kMostAmount);
    b.BetChange = requested;

    Work w = StartWork(seat, bet, requested);
    RoundToChecks(w);
    if (PassesRules(w) && WithinLimits(w)) {
        AdjustToPayoffs(w);
        if (Covered(w)) {
            ShowLimitNote(w);
            Apply(seat, bet);
        }
    }
}

}  // namespace

bool IsContractNow(int bet) { return IsContractAt(bet, g.dice.Point); }

namespace {

// The re-checks of the decisions of a roll. In Hyper-Drive, where nothing is
// shown, a bet that stays on the table is re-checked on every roll it wins
// or loses, and a re-check that found it standing finds it standing again
// while nothing it reads has changed. The key of everything the gate reads
// for such a re-check is explicit:
// - the table's settings (limits, vig and odds, checks, payoffs) and the
//   seats' adjustment and bankroll settings: the settings generation, which
//   every write of one bumps (core/Setting.h);
// - the bet's own amount, its established amount (but for an odds bet),
//   the flat bet under an odds bet (where MaxBetReadsOf says its maximum
//   reads it) and the payoff entry of a bet whose entry the play writes
//   (the line odds'), compared at each re-check;
// - what the point decides for the bet (whether it is a contract bet now,
//   the entry its unit is taken from, the place whose odds multiple it
//   takes): a bet for which the point decides any of them keeps a re-check
//   under each point, the others one under every point;
// - the bankroll covering the seat's bets, tested at each re-check.
// Buy and Lay bets (their vig) and the line odds without a point (they take
// the last odds multiple set) are always worked out.

bool passInHyperDrive = false;

// A re-check that left the bet standing, under the settings of
// `generation`, and the states its steps wrote: the key and the values its
// steps wrote first, in the record's first cache line.
struct alignas(64) StandingRecheck {
    uint64_t generation = 0;  // 0: none kept
    // The key: the bet's amount and what lies under it, the flat bet (at
    // flatAt) for an odds bet, else (flatAt -1) its established amount.
    Money amount, under;
    int32_t flatAt = -1;
    // What the steps wrote: GateOutputsWritten's mask of the outputs, each
    // in the table's own bet state, and their values; an output left
    // unwritten goes to `unwritten`, so that leaving them takes no branch.
    // And whether the working state was put back.
    uint8_t written = 0;
    bool resetWorking = false;
    std::array<Money, GateOutputsWritten::kCount> values{};
    // The rest of the key: the bet's payoff entry, where the play writes it.
    PayoffEntry pay;
};
static_assert(GateOutputsWritten::kCount <= 8 && sizeof(StandingRecheck) == 128);

// Whether what the point decides for a bet (its unit's entry, the place
// whose odds multiple an odds bet takes, whether it is a contract bet) is
// the same under every point.
constexpr bool PointFree(int bet) {
    const bool odds = bet_limits_detail::kFlatElements[size_t(bet)] >= 0;
    for (int point = 0; point < kPointTotals; ++point)
        if (UnitEntryAt(bet, point) != UnitEntryAt(bet, 0) || IsContractAt(bet, point) != IsContractAt(bet, 0) ||
            (odds && OddsPlaceAt(bet, point) != OddsPlaceAt(bet, 0)))
            return false;
    return true;
}
// Where each bet's kept re-checks lie: a point-free bet's one per seat
// among the first records, any other bet's one per seat and point total
// after them.
struct RecheckPlaces {
    std::array<int32_t, kLastBet + 1> first{};
    std::array<bool, kLastBet + 1> byPoint{};
    int32_t count = 0;
};
constexpr RecheckPlaces PlaceRechecks() {
    RecheckPlaces places;
    for (int bet = 0; bet <= kLastBet; ++bet) {
        places.byPoint[size_t(bet)] = !PointFree(bet);
        places.first[size_t(bet)] = places.count;
        places.count += kSeats * (places.byPoint[size_t(bet)] ? kPointTotals : 1);
    }
    return places;
}
constexpr RecheckPlaces kRecheckPlaces = PlaceRechecks();
std::array<StandingRecheck, size_t(kRecheckPlaces.count)> standingRechecks;

// The kept re-check of the seat's bet under the point now.
StandingRecheck& RecheckOf(int seat, int bet) {
    const size_t first = size_t(kRecheckPlaces.first[size_t(bet)]);
    if (!kRecheckPlaces.byPoint[size_t(bet)]) return standingRechecks[first + size_t(seat)];
    return standingRechecks[first + size_t(seat) * kPointTotals + size_t(g.dice.Point)];
}

bool SamePayoff(const PayoffEntry& a, const PayoffEntry& b) {
    return a.Amount == b.Amount && a.Base == b.Base && a.Unit == b.Unit && a.Form == b.Form;
}
// The seat's bankroll covers its bets, as the bankroll step tests at no change.
bool BankrollCovers(int seat) {
    return std::as_const(g.players).AllowNegBankroll[size_t(seat - 1)] ||
           g.bets.TotalBetsUp[size_t(seat)] <= g.players.Bankroll[size_t(seat)];
}
// Whether a re-check of the seat's bet may be kept or found kept now: in a
// pass in Hyper-Drive (HyperDrive() when the pass opened), a player seat, a
// bet on the table and a point total.
bool StandingMayBeKept(int seat, int bet) {
    return passInHyperDrive && unsigned(seat - 1) < 8u && unsigned(bet - 1) < unsigned(kLastBet) &&
           unsigned(g.dice.Point) < unsigned(kPointTotals);
}

// The kept re-check of the seat's bet if its key holds now.
StandingRecheck* StandingNow(int seat, int bet) {
    if (!StandingMayBeKept(seat, bet)) return nullptr;
    const auto& b = std::as_const(g.bets);
    const size_t at = size_t(BS(bet, seat));
    StandingRecheck& k = RecheckOf(seat, bet);
    // An odds bet (the one kind with a flat bet under it) is no contract
    // bet, and no rule on it looks at its established amount: its re-check
    // reads that amount nowhere, and a returned odds bet, which keeps it,
    // is found standing as a decided one, which does not.
    if (k.generation != SettingsGeneration::Now() || b.BetAmount[at] != k.amount ||
        (k.flatAt < 0 ? b.EstablishedBets[at] : b.BetAmount[size_t(k.flatAt)]) != k.under ||
        (PayoffPlayEntries::Has(size_t(bet)) && !SamePayoff(b.Payoffs[size_t(bet)], k.pay)) || !BankrollCovers(seat))
        return nullptr;
    return &k;
}

Money unwritten;  // where a kept re-check leaves an output its steps did not write

// The states the gate leaves for a re-check that finds the bet standing:
// those its steps wrote when it was worked out.
void LeaveStanding(int seat, int bet, const StandingRecheck& k) {
    const auto homes = GateOutputHomes(g.bets);
#pragma GCC unroll 8
    for (size_t n = 0; n < GateOutputsWritten::kCount; ++n) *(k.written >> n & 1u ? homes[n] : &unwritten) = k.values[n];
    if (k.resetWorking) ResetBetWorking(seat, bet);
}

// Keeps the re-check the gate just worked out, when it left the bet
// standing and its key says everything it read.
void KeepIfStanding(int seat, int bet) {
    if (!StandingMayBeKept(seat, bet)) return;
    const auto& b = std::as_const(g.bets);
    const size_t at = size_t(BS(bet, seat));
    const Money amount = b.BetAmount[at];
    const MaxBetReads reads = MaxBetReadsOf(seat, bet);
    if (b.BetChange.Raw() != 0 || amount.Raw() < 0 || IsBuyBet(bet) || IsLayBet(bet) || reads.readsMultiple ||
        !BankrollCovers(seat))
        return;
    // Outputs are left where the table's own bet state holds them.
    const auto homes = GateOutputHomes(g.bets);
    for (size_t n = 0; n < GateOutputsWritten::kCount; ++n)
        if ((GateOutputsWritten::mask >> n & 1u) && GateOutputsWritten::where[n] != homes[n]) return;
    StandingRecheck& k = RecheckOf(seat, bet);
    k.generation = SettingsGeneration::Now();
    k.amount = amount;
    k.flatAt = reads.flatAt;
    k.under = reads.flatAt < 0 ? b.EstablishedBets[at] : b.BetAmount[size_t(reads.flatAt)];
    k.pay = b.Payoffs[size_t(bet)];
    k.written = uint8_t(GateOutputsWritten::mask);
    for (size_t n = 0; n < GateOutputsWritten::kCount; ++n) k.values[n] = k.written >> n & 1u ? *homes[n] : Money();
    k.resetWorking = workingResetByGate;
}

}  // namespace

SettlementPass::SettlementPass() { passInHyperDrive = HyperDrive(); }
SettlementPass::~SettlementPass() { passInHyperDrive = false; }

namespace {

// The request worked out through the gate's steps, which record what they
// write; a re-check that leaves the bet standing is kept.
[[gnu::noinline]] void WorkOut(int seat, int bet, Money requested) {
    GateOutputsWritten::mask = 0;
    workingResetByGate = false;
    Gate(seat, bet, requested);
    g.core.MsgInputValue = requested;
    if (requested.Raw() == 0) KeepIfStanding(seat, bet);
}

}  // namespace

void PlaceBet(int seat, int bet) {
    // Every close of the message box rewrites the inputs; the request stays
    // the caller's.
    const Money requested = g.core.MsgInputValue;
    if (requested.Raw() == 0) {
        if (const StandingRecheck* kept = StandingNow(seat, bet)) return LeaveStanding(seat, bet, *kept);
    }
    WorkOut(seat, bet, requested);
}

void RecheckBet(int seat, int bet) {
    g.core.MsgInputValue = Money();
    PlaceBet(seat, bet);
}

void RecheckAndRaise(int seat, int bet, Money raise) {
    RecheckBet(seat, bet);
    g.core.MsgInputValue = raise;
    PlaceBet(seat, bet);
}
