#include "game/BetGate.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <type_traits>
#include <utility>

#include "core/Globals.h"
#include "core/Messages.h"
#include "core/MessageStyle.h"
#include "core/TextHelpers.h"
#include "game/AdjustBet.h"
#include "game/HandlingChoices.h"
#include "game/BetLimits.h"
#include "game/Payoffs.h"
#include "game/Vig.h"
#include "game/WorkingStates.h"
#include "table/ScreenRefresh.h"

namespace {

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
    Money flatUnder;    // the flat bet under an odds bet (bet - 6), 0 for others
};

bool PointOn() { return g.dice.Point > 0; }
// The seat's amount on the bet, read through the const table so that the
// row is not marked as written.
Money AmountOn(int seat, int bet) { return std::as_const(g.bets.BetAmount)[size_t(BS(bet, seat))]; }
// The request for the seat's bet at amount + change.
[[gnu::always_inline]] inline Request MakeRequest(int seat, int bet, Money amount, Money established, Money change) {
    Request req{seat, bet, amount, established, amount + change, Money()};
    if ((bet >= 13 && bet <= 18) || (bet >= 25 && bet <= 30)) req.flatUnder = AmountOn(seat, bet - 6);
    if (bet == 44 || bet == 47) req.flatUnder = AmountOn(seat, bet - 1);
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
    return "You may not make a " + Name(r.bet) + " bet " + CR + "until you've established a " + Name(r.bet - 6) +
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
    {43, 43, Direction::Increase, [](const Request& r) { return PointOn() && r.total < r.established; },
     [](const Request&) { return "You may not decrease or remove a Pass Line bet " + CR + "while a point is established."; },
     250, Outcome::Restore, Note::None},
    {43, 43, Direction::Increase, [](const Request& r) { return PointOn() && Raised(r) && !g.bets.AllowPutBets; },
     [](const Request&) { return "You may not make or increase a Pass Line bet " + CR + "while a point is established." + PutBetHint(); },
     510, Outcome::Restore, Note::None},
    {43, 43, Direction::Increase, [](const Request& r) { return PointOn() && r.total == r.established && !g.bets.AllowPutBets; },
     nullptr, 0, Outcome::Restore, Note::None},
    {45, 45, Direction::Increase, [](const Request&) { return g.dice.Point == 0; },
     [](const Request&) { return "You may not make a Come bet " + CR + "until a point is established."; },
     45, Outcome::Refuse, Note::None},
    {46, 46, Direction::Increase, [](const Request& r) { return PointOn() && Raised(r); },
     [](const Request&) { return "You may not make or increase a Don't Pass bet " + CR + "while a point is established."; },
     46, Outcome::Restore, Note::WhenEstablished},
    {48, 48, Direction::Increase, [](const Request&) { return g.dice.Point == 0; },
     [](const Request&) { return "You may not make a Don't Come bet " + CR + "until a point is established."; },
     48, Outcome::Refuse, Note::None},
    {44, 44, Direction::Increase, WithoutFlatOrPoint,
     [](const Request&) { return "You may not make a Pass Line Odds bet unless " + CR + "you also have a Pass Line bet and a point is established."; },
     43, Outcome::Refuse, Note::None},
    {47, 47, Direction::Increase, WithoutFlatOrPoint,
     [](const Request&) { return "You may not make a Don't Pass Odds bet unless " + CR + "you also have a Don't Pass bet and a point is established."; },
     46, Outcome::Refuse, Note::None},
    {19, 24, Direction::Increase, [](const Request& r) { return !g.bets.BetMoveInProgress && Raised(r) && !g.bets.AllowPutBets; },
     [](const Request&) { return "You may not make or increase a Come bet " + CR + "directly on a point number." + PutBetHint(); },
     510, Outcome::Restore, Note::None},
    {19, 24, Direction::Increase, [](const Request& r) { return !g.bets.BetMoveInProgress && r.total < r.established; },
     [](const Request&) { return "You may not decrease or remove a Come bet " + CR + "which is established on a point."; },
     250, Outcome::Restore, Note::None},
    {19, 24, Direction::Increase, [](const Request& r) { return !g.bets.BetMoveInProgress && r.total == r.established; },
     nullptr, 0, Outcome::Restore, Note::None},
    {25, 30, Direction::Increase, WithoutFlat, OddsNeedFlat,
     45, Outcome::Refuse, Note::None},
    {7, 12, Direction::Increase, [](const Request& r) { return !g.bets.BetMoveInProgress && Raised(r); },
     [](const Request&) { return "You may not make or increase a Don't Come bet " + CR + "directly on a point number."; },
     48, Outcome::Restore, Note::WhenEstablished},
    {13, 18, Direction::Increase, WithoutFlat, OddsNeedFlat,
     48, Outcome::Refuse, Note::None},
    {84, 84, Direction::Increase, [](const Request& r) { return (g.dice.AllSmallTallMask & 124) != 0 && Raised(r); },
     [](const Request& r) { return MayNotIncrease(r, "an", "while any small numbers are marked."); },
     510, Outcome::Restore, Note::WhenBelowEstablished},
    {85, 85, Direction::Increase, [](const Request& r) { return (g.dice.AllSmallTallMask & 7936) != 0 && Raised(r); },
     [](const Request& r) { return MayNotIncrease(r, "an", "while any tall numbers are marked."); },
     510, Outcome::Restore, Note::WhenBelowEstablished},
    {86, 86, Direction::Increase, [](const Request& r) { return g.dice.AllSmallTallMask > 0 && Raised(r); },
     [](const Request& r) { return MayNotIncrease(r, "a", "while any numbers are marked."); },
     510, Outcome::Restore, Note::WhenBelowEstablished},
    {87, 87, Direction::Increase, [](const Request& r) { return g.dice.RollsWithoutSeven > 0 && Raised(r); },
     [](const Request& r) { return MayNotIncrease(r, "a", "if the count is in progress."); },
     510, Outcome::Restore, Note::WhenBelowEstablished},
    {88, 89, Direction::Increase, [](const Request& r) { return PointOn() && Raised(r); },
     [](const Request& r) { return MayNotIncrease(r, "a", "unless the shooter is on a come-out roll."); },
     510, Outcome::Restore, Note::WhenBelowEstablished},
    {91, 91, Direction::Increase, [](const Request& r) { return g.dice.RollEventCounts[0] > 0 && Raised(r); },
     [](const Request&) { return "You may not make or increase a Fire bet " + CR + "after the shooter has started a hand."; },
     510, Outcome::Restore, Note::WhenBelowEstablished},

    // Decreases of a contract bet: refused at its established amount,
    // otherwise they stop there without a word.
    {43, 43, Direction::Decrease, [](const Request& r) { return PointOn() && r.amount == r.established; },
     [](const Request&) { return "You may not decrease or remove a Pass Line bet " + CR + "while a point is established."; },
     250, Outcome::Refuse, Note::None},
    {19, 24, Direction::Decrease, [](const Request& r) { return r.amount == r.established; },
     [](const Request&) { return "You may not decrease or remove a Come bet " + CR + "which is established on a point."; },
     250, Outcome::Refuse, Note::None},
    {89, 89, Direction::Decrease, [](const Request& r) { return r.amount == r.established; },
     [](const Request& r) { return "You may not decrease or remove a " + Name(r.bet) + " bet " + CR + "which is established on a point."; },
     250, Outcome::Refuse, Note::None},
    {43, 43, Direction::Decrease, [](const Request& r) { return PointOn() && r.total < r.established; },
     nullptr, 0, Outcome::Restore, Note::None},
    {19, 24, Direction::Decrease, [](const Request& r) { return r.total < r.established; },
     nullptr, 0, Outcome::Restore, Note::None},
    {89, 89, Direction::Decrease, [](const Request& r) { return r.total < r.established; },
     nullptr, 0, Outcome::Restore, Note::None},

    // Re-checks of a contract bet found below its established amount (the
    // only re-checks the rules look at). A Come bet on a number is one on
    // the come-out as well.
    {43, 43, Direction::Recheck, [](const Request&) { return PointOn(); },
     [](const Request&) { return "You may not decrease or remove your Pass Line bet " + CR + "while a point is established."; },
     250, Outcome::RestoreAndCheck, Note::None},
    {19, 24, Direction::Recheck, [](const Request&) { return true; },
     [](const Request&) { return std::string("You may not decrease or remove an established Come bet."); },
     250, Outcome::RestoreAndCheck, Note::None},
    {89, 89, Direction::Recheck, [](const Request&) { return true; },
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

constexpr bool HasRules(Direction d, int bet) { return kRuleIndex.rows[int(d)][bet][0] >= 0; }

// What the re-check needs to know of each bet, read in one byte.
enum BetTrait : uint8_t { kRecheckRules = 1, kBuyVig = 2, kLayVig = 4 };
constexpr std::array<uint8_t, kLastBet + 1> BetTraits() {
    std::array<uint8_t, kLastBet + 1> traits{};
    for (int bet = 1; bet <= kLastBet; ++bet)
        traits[size_t(bet)] = uint8_t((HasRules(Direction::Recheck, bet) ? kRecheckRules : 0) |
                                      (IsBuyBet(bet) ? kBuyVig : 0) | (IsLayBet(bet) ? kLayVig : 0));
    return traits;
}
constexpr std::array<uint8_t, kLastBet + 1> kBetTraits = BetTraits();

// The rules a raise of each bet meets, when they are only one of the odds
// bets' (taken in place, without a search); Others for any other rules.
enum class IncreaseRules : uint8_t { None, Flat, FlatOrPoint, Others };
constexpr std::array<IncreaseRules, kLastBet + 1> IncreaseRulesOfBets() {
    std::array<IncreaseRules, kLastBet + 1> kinds{};
    for (int bet = 0; bet <= kLastBet; ++bet) {
        const int8_t* rows = kRuleIndex.rows[int(Direction::Increase)][bet];
        IncreaseRules& kind = kinds[size_t(bet)];
        if (rows[0] < 0) kind = IncreaseRules::None;
        else if (rows[1] >= 0) kind = IncreaseRules::Others;
        else if (kRules[rows[0]].refused == &WithoutFlat) kind = IncreaseRules::Flat;
        else if (kRules[rows[0]].refused == &WithoutFlatOrPoint) kind = IncreaseRules::FlatOrPoint;
        else kind = IncreaseRules::Others;
    }
    return kinds;
}
constexpr std::array<IncreaseRules, kLastBet + 1> kIncreaseRules = IncreaseRulesOfBets();

// The first rule of the direction on the request's bet (1..kLastBet) that
// refuses it. A re-check meets the rules only when the bet is found below
// its established amount.
const Rule* FindRule(Direction d, const Request& r) {
    if (d == Direction::Recheck && !(r.amount < r.established)) return nullptr;
    for (const int8_t* row = kRuleIndex.rows[int(d)][r.bet]; *row >= 0; ++row)
        if (kRules[*row].refused(r)) return &kRules[*row];
    return nullptr;
}

// Whether a rule refuses the raise in the request (bet 1..kLastBet): an odds
// bet's one rule is tried in place, any other bet's rules searched.
[[gnu::always_inline]] inline bool RaiseRefused(const Request& r) {
    switch (kIncreaseRules[size_t(r.bet)]) {
        case IncreaseRules::None: return false;
        case IncreaseRules::Flat: return WithoutFlat(r);
        case IncreaseRules::FlatOrPoint: return WithoutFlatOrPoint(r);
        default: return FindRule(Direction::Increase, r) != nullptr;
    }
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
    const Money vig = buy ? b.LastBuyVig : b.LastLayVig;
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

inline void Apply(int seat, int bet) {
    auto& b = g.bets;
    if (b.BetChange.Raw() == 0) {  // nothing changes: the kept vig stays as it is too
        if (AmountOn(seat, bet).Raw() == 0) ResetBetWorking(seat, bet);
        return;
    }
    Money& amount = b.BetAmount[size_t(BS(bet, seat))];
    amount += b.BetChange;
    if (bet <= kLastBet) b.TotalBetsUp[size_t(seat)] += b.BetChange;
    if (amount.Raw() == 0) ResetBetWorking(seat, bet);
    if (IsLayBet(bet) || IsBuyBet(bet)) ChargeVig(seat, bet);
    if (!HyperDrive()) {  // the open screens that show bets follow the change
        if (bet > 99) RefreshScreen(ScreenId::CheckStacks);
        UpdateScreen(ScreenId::BetResults);
    }
}

// CheckStack values: only their limits.
void PlaceCheckStack(int seat, int bet) {
    auto& b = g.bets;
    ClearText();
    b.BetMaximum = Money::FromRaw(999999999999999999);  // 99,999,999,999,999.9999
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
inline bool Affordable(int seat, int bet, Money amount, Money change, Money previousBuyVig, Money previousLayVig) {
    auto& b = g.bets;
    b.LastBuyVig = Money();
    b.LastLayVig = Money();
    if (b.BuyVigAllBets && IsBuyBet(bet)) ComputeBuyVig(bet, amount + change);
    if (b.LayVigAllBets && IsLayBet(bet)) ComputeLayVig(bet, amount + change);
    const Money need = b.TotalBetsUp[size_t(seat)] + change + b.LastBuyVig - previousBuyVig + b.LastLayVig -
                       previousLayVig;
    return need <= g.players.Bankroll[size_t(seat)];
}

// Every way through the gate starts its limits from a cleared note and the
// bet's minimum.
inline void StartLimits(int bet) {
    ClearText();
    g.bets.BetMinimum = bet >= 52 ? g.bets.MinPlacardPropBet : g.bets.MinPlacardBet;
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

bool quietRechecks = true;  // off only where tests compare with the full gate

// Whether a request may take a short way: they are on, and the seat and the
// bet are ones the gate works on (a player seat, a bet 1..kLastBet).
bool QuietWayOpen(int seat, int bet) { return quietRechecks && seat >= 1 && seat <= 8 && bet >= 1 && bet <= kLastBet; }

// Whether a rule refuses the re-check of the seat's bet: a call of its own,
// as few re-checks meet the rules.
[[gnu::noinline]] bool RecheckRefused(int seat, int bet) {
    const auto& bets = g.bets;
    const size_t at = size_t(BS(bet, seat));
    return FindRule(Direction::Recheck,
                    MakeRequest(seat, bet, bets.BetAmount[at], bets.EstablishedBets[at], Money())) != nullptr;
}

// A re-check (a change of 0) of a bet that no rule refuses, within its
// minimum and maximum, left as it is by the auto-adjust and covered by the
// bankroll ends with nothing changed and nothing shown. This does only what
// the full gate does on that way (the cleared note, the limits, the
// adjustment steps, the vig worked out by the bankroll check, the working
// state of an empty bet) and returns true. It returns false as soon as a step
// could change the bet or show a notice; the full gate then writes the same
// states again from the same inputs. BetChange is 0 on entry and stays so
// when it returns true.
[[gnu::always_inline]] inline bool QuietRecheck(int seat, int bet) {
    auto& b = g.bets;
    const auto& bets = g.bets;  // read without marking the rows as written
    const unsigned traits = kBetTraits[size_t(bet)];
    const size_t at = size_t(BS(bet, seat));
    const Money amount = bets.BetAmount[at];
    if (amount.Raw() < 0) return false;
    if ((traits & kRecheckRules) && amount < bets.EstablishedBets[at] && RecheckRefused(seat, bet)) return false;

    StartLimits(bet);
    if (amount.Raw() > 0 && amount < b.BetMinimum) return false;
    if (amount > MaxBetAllowed(seat, bet)) return false;
    // Only the adjustment proper can move the change or add a note: the
    // note was cleared above and nothing since writes it.
    if (g.autoplay.AutoAdjustBetAmounts[size_t(seat)] > 0 && NeedsWholePayoffs(bet, amount, Money())) {
        AdjustToWholePayoffs(seat, bet, amount);
        if (b.BetChange.Raw() != 0 || (!HyperDrive() && !g.core.MsgText.empty())) return false;
    }
    if (!g.players.AllowNegBankroll[size_t(seat - 1)]) {
        // The bankroll check at no change: only a Buy or Lay bet brings its vig in.
        Money need = b.TotalBetsUp[size_t(seat)];
        b.LastBuyVig = Money();
        b.LastLayVig = Money();
        if (traits & (kBuyVig | kLayVig)) {
            if (traits & kBuyVig) {
                if (b.BuyVigAllBets) {
                    ComputeBuyVig(bet, amount);
                    need = need + b.LastBuyVig - b.BuyVigUpFront[BuyVigIndex(bet, seat)];
                }
            } else if (b.LayVigAllBets) {
                ComputeLayVig(bet, amount);
                need = need + b.LastLayVig - b.LayVigUpFront[LayVigIndex(bet, seat)];
            }
        }
        if (need > g.players.Bankroll[size_t(seat)]) return false;
    }
    // Apply with no change: only an empty bet has its working state put back.
    if (amount.Raw() == 0) ResetBetWorking(seat, bet);
    return true;
}

// The quiet re-check of a bet on the table whose maximum is found kept (the
// table's own, a proposition's, an odds bet's), that the auto-adjust leaves
// as it is and that brings no vig into the bankroll check, worked out in the
// caller's own steps with no call but the odds bets' lookup: the steps of
// QuietRecheck, writing the same states (the kept maximum is looked up
// first; it writes nothing, or the OddsMultiple every way of the gate writes
// alike). It returns false before a step it does not take itself (a rule to
// try, a limit to work out, the adjustment proper, the vig, the working
// state of an empty bet), or where the bet could change or a notice show;
// QuietRecheck then writes the same states again from the same inputs.
// BetChange is 0 on entry. `kept(maximum)` gives what MaxBetAllowed would,
// when it finds it kept.
template <class KeptLimit>
[[gnu::always_inline]] inline bool QuickRecheck(int seat, int bet, KeptLimit kept) {
    auto& b = g.bets;
    const auto& bets = g.bets;  // read without marking the rows as written
    const unsigned traits = kBetTraits[size_t(bet)];
    const size_t at = size_t(BS(bet, seat));
    const Money amount = bets.BetAmount[at];
    if (amount.Raw() <= 0) return false;
    if ((traits & kRecheckRules) && amount < bets.EstablishedBets[at]) return false;
    Money maximum;
    if (!kept(maximum)) return false;

    StartLimits(bet);
    if (amount < b.BetMinimum) return false;
    b.BetMaximum = maximum;  // as MaxBetAllowed leaves it
    if (amount > maximum) return false;
    if (g.autoplay.AutoAdjustBetAmounts[size_t(seat)] > 0 && NeedsWholePayoffs(bet, amount, Money())) return false;
    if (!g.players.AllowNegBankroll[size_t(seat - 1)]) {
        if (traits & (kBuyVig | kLayVig)) return false;
        b.LastBuyVig = Money();
        b.LastLayVig = Money();
        if (b.TotalBetsUp[size_t(seat)] > g.players.Bankroll[size_t(seat)]) return false;
    }
    return true;
}

// The re-checks of the decisions of a roll. A bet that stays on the table
// is re-checked on every roll it wins or loses; while the settings a quick
// re-check reads stand as they were, one found to hold at an amount holds
// again at that amount, with the same limits, as long as what it was worked
// from on the bet's own rows stands too (the flat bet under odds, the
// payoff, the unit the auto-adjust tests, the point of a line bet) and the
// bankroll still covers the seat's bets. The settings are compared once per
// pass over the decisions, as it opens (and again at its first re-check if
// they were found changed): nothing the decisions do writes them.

// The table's settings a quick re-check reads, besides those on the bet's
// own rows, as they lie in the state: the run of the placard limits
// (MinPlacardBet to MaxOddsBet), the run of the odds (OddsAllowed410 to
// OddsCalcMethod), the denominations, the seats' auto-adjust and their
// negative bankroll; and whether Hyper-Drive runs, which says whether the
// note is cleared.
constexpr size_t kLimitsFrom = offsetof(BetState, MinPlacardBet), kOddsFrom = offsetof(BetState, OddsAllowed410);
constexpr size_t kLimitsRun = offsetof(BetState, MaxOddsBet) + sizeof(Money) - kLimitsFrom;
constexpr size_t kOddsRun = offsetof(BetState, OddsCalcMethod) + sizeof(int32_t) - kOddsFrom;
// Each run holds its settings and nothing else.
static_assert(kLimitsRun == 5 * sizeof(Money) && kOddsRun == 3 * sizeof(Money) + sizeof(int32_t));
static_assert(offsetof(BetState, MinPlacardPropBet) - kLimitsFrom < kLimitsRun &&
              offsetof(BetState, MaxPlacardBet) - kLimitsFrom < kLimitsRun &&
              offsetof(BetState, MaxPropBetPayoff) - kLimitsFrom < kLimitsRun &&
              offsetof(BetState, OddsAllowed59) - kOddsFrom < kOddsRun &&
              offsetof(BetState, OddsAllowed68) - kOddsFrom < kOddsRun);
static_assert(std::has_unique_object_representations_v<Money>);

struct alignas(16) RecheckSettings {
    unsigned char limits[kLimitsRun];
    alignas(16) unsigned char odds[kOddsRun];
    alignas(16) std::array<Money, 6> denominations;
    alignas(16) PerSeat<int32_t> autoAdjust;
    alignas(16) std::array<Flag, 8> allowNeg;
    Flag hyperDrive;
};

const unsigned char* LimitsRun() { return reinterpret_cast<const unsigned char*>(&g.bets) + kLimitsFrom; }
const unsigned char* OddsRun() { return reinterpret_cast<const unsigned char*>(&g.bets) + kOddsFrom; }

[[gnu::noinline]] void KeepRecheckSettings(RecheckSettings& kept) {
    std::memcpy(kept.limits, LimitsRun(), kLimitsRun);
    std::memcpy(kept.odds, OddsRun(), kOddsRun);
    kept.denominations = g.bets.Denominations;
    kept.autoAdjust = g.autoplay.AutoAdjustBetAmounts;
    kept.allowNeg = g.players.AllowNegBankroll;
    kept.hyperDrive = g.autoplay.HyperDriveActive;
}

// Whether the settings stand as `kept` holds them: every byte compared, with
// no branch on each.
[[gnu::always_inline]] inline bool SettingsStand(const RecheckSettings& kept) {
    using namespace bet_limits_detail;
    DifferingLanes differ{0, 0};
    uint64_t rest = 0;
    FoldDifferingBytes<kLimitsRun>(LimitsRun(), kept.limits, differ, rest);
    FoldDifferingBytes<kOddsRun>(OddsRun(), kept.odds, differ, rest);
    FoldDifferingBytes<sizeof kept.denominations>(&g.bets.Denominations, &kept.denominations, differ, rest);
    FoldDifferingBytes<sizeof kept.autoAdjust>(&g.autoplay.AutoAdjustBetAmounts, &kept.autoAdjust, differ, rest);
    FoldDifferingBytes<sizeof kept.allowNeg>(&g.players.AllowNegBankroll, &kept.allowNeg, differ, rest);
    FoldDifferingBytes<sizeof kept.hyperDrive>(&g.autoplay.HyperDriveActive, &kept.hyperDrive, differ, rest);
    return NoneDiffer(differ, rest);
}

// Whether the settings were ever kept, and whether a pass over the
// decisions is open.
bool settingsKept = false;
bool passOpen = false;
RecheckSettings keptSettings;

// What a kept re-check checks again, besides its amount, and writes.
enum KeptFlag : uint32_t {
    kKeepsUnit = 1,         // the auto-adjust: the unit it tested (AdjustUp and AdjustDown are written)
    kKeepsBankroll = 2,     // no negative bankroll: the bankroll covers (the vig kept is written)
    kKeepsEstablished = 4,  // a bet with rules: not below its established amount
    kKeepsPoint = 8,        // a line bet or line odds: the point (its unit's entry, the odds multiple)
    kKeepsFlat = 16,        // an odds bet: the flat bet under it (OddsMultiple is written)
    kKeepsPayoff = 32,      // a proposition or an odds bet: its payoff
    kClearsText = 64,       // kept outside Hyper-Drive: the note is cleared
    kKeptWays = 128,
};

// The "same bet" choice of the bet kept at `at` as `k` says: a bet found at
// the amount kept has the rest checked, the states written and the change
// reported; any other goes on to ReportNotKept.
struct KeptRecheck;
using KeptReport = void (*)(int seat, int bet, size_t at, const KeptRecheck& k);
void ReportAfterKeptMiss(int seat, int bet);
void ReportNotKept(int seat, int bet, size_t at, const KeptRecheck& k);

// A re-check found to hold at `amount` (above nothing) under the settings
// kept: what it left, the report made for what it checks and what it was
// worked from on the bet's own rows (the entries of its unit and payoff
// found where they lie). An entry that holds nothing has the report of a
// re-check not kept (and an amount of 0). What every kept bet
// reads lies in the first 64 bytes; the flat bet and the payoff, which few
// need, in the next.
struct alignas(64) KeptRecheck {
    Money amount;
    KeptReport report = &ReportNotKept;
    const PayoffEntry* unitAt = nullptr;
    Money unit, minimum, maximum, multiple;
    int32_t point = 0;
    const PayoffEntry* payAt = nullptr;
    Money payAmount, payBase, flat;
    size_t flatAt = 0;
};
static_assert(sizeof(KeptRecheck) == 128 && offsetof(KeptRecheck, payAt) == 64);
constexpr size_t kKeptSlots = size_t((kLastBet + 1) * kSeats);
// The re-checks kept, and a table in which none is: a "same bet" looks its
// bet up in `keptHeld`, the kept ones once a pass has its settings compared
// and found standing, the empty one otherwise and outside a pass.
std::array<KeptRecheck, kKeptSlots> keptRechecks, noneKept;
const KeptRecheck* keptHeld = noneKept.data();
bool KeptHeld() { return keptHeld == keptRechecks.data(); }

// The states a kept report leaves are written once, when anything could
// next read or write them: the gate's every way in (and the miss of a kept
// report) and the end of the pass. Only the gate reads or writes BetChange,
// BetMinimum, BetMaximum, OddsMultiple, AdjustUp, AdjustDown, LastBuyVig
// and LastLayVig (and those it calls: the limits, the auto-adjust, the vig,
// each from inside it), so nothing sees them unwritten. Every kept report
// writes BetChange (0) and the limits, the last one's standing; AdjustUp
// and AdjustDown (0) those of `kKeepsUnit`, the vig worked out (0) those of
// `kKeepsBankroll`, OddsMultiple the odds bets, the last one's standing.
const KeptRecheck* pendingKept = nullptr;  // the last kept report whose states wait
const KeptRecheck* pendingOdds = nullptr;  // the last odds bet among them
uint32_t pendingWays = 0;                  // every report's KeptFlag since the last write

// A take-down of a decided odds bet (TakeBetDown) leaves its maximum
// waiting the same way: `pendingKept` is then `takenDownMark`, nothing else
// waits, and what the maximum is worked out from that may move before it is
// written (the flat bet under it) is kept here; the point, which may move
// too, only says where a kept maximum is looked for first. A later report
// or take-down writes BetMaximum anew, so the maximum is then never worked
// out at all.
struct TakenDown {
    int bet = 0;
    Money flat;
};
TakenDown takenDown;
const KeptRecheck takenDownMark;
[[gnu::noinline]] void WriteTakenDownMaximum() {
    pendingKept = nullptr;
    OddsMaximumOver(takenDown.bet, takenDown.flat);
}

// The kept reports' states in two parts: the change and the limits, which
// every gate way writes again, and the rest, after which nothing waits.
[[gnu::always_inline]] inline void WriteKeptLimits() {
    auto& b = g.bets;
    b.BetChange = Money();
    b.BetMinimum = pendingKept->minimum;
    b.BetMaximum = pendingKept->maximum;
}
[[gnu::always_inline]] inline void WriteKeptRest() {
    auto& b = g.bets;
    if (pendingWays & kKeepsUnit) b.AdjustUp = b.AdjustDown = Money();
    if (pendingWays & kKeepsBankroll) b.LastBuyVig = b.LastLayVig = Money();
    if (pendingOdds) b.OddsMultiple = pendingOdds->multiple;
    pendingKept = pendingOdds = nullptr;
    pendingWays = 0;
}
[[gnu::always_inline]] inline void WriteKeptStatesHere() {
    if (pendingKept == &takenDownMark) return WriteTakenDownMaximum();
    WriteKeptLimits();
    WriteKeptRest();
}
[[gnu::noinline]] void WriteKeptStates() { WriteKeptStatesHere(); }
// Writes what kept reports left waiting, if anything.
[[gnu::always_inline]] inline void SettleKeptStates() {
    if (pendingKept) WriteKeptStates();
}

// The report of the "same bet" choice when its re-check changed the bet.
[[gnu::always_inline]] inline void ReportIfChanged(int seat, int bet) {
    const auto& b = g.bets;
    const size_t at = size_t(BS(bet, seat));
    if (b.BetAmount[at] != b.PrevBetAmount[at]) ReportSameBetChanged(seat);
}
// The report of a kept bet that the last roll changed: its states written first.
[[gnu::noinline]] void ReportKeptChange(int seat) {
    WriteKeptStates();
    ReportSameBetChanged(seat);
}

// The kept report for the checks of `F`, each a few compares in its own
// steps: the states the quick re-check writes, from what it left, wait for
// SettleKeptStates.
template <uint32_t F> void ReportKept(int seat, int bet, size_t at, const KeptRecheck& k) {
    const auto& bets = g.bets;  // read without marking the rows as written
    if (bets.BetAmount[at] != k.amount) return ReportNotKept(seat, bet, at, k);
    // A bet that checks its payoff and follows no point (a proposition, the
    // odds on a come number) finds its unit on that same entry.
    constexpr bool kUnitOnPayoff = (F & kKeepsPayoff) != 0 && (F & kKeepsPoint) == 0;
    if constexpr ((F & kKeepsUnit) != 0)
        if ((kUnitOnPayoff ? k.payAt : k.unitAt)->Unit != k.unit) return ReportAfterKeptMiss(seat, bet);
    if constexpr ((F & kKeepsBankroll) != 0)
        if (bets.TotalBetsUp[size_t(seat)] > g.players.Bankroll[size_t(seat)]) return ReportAfterKeptMiss(seat, bet);
    if constexpr ((F & kKeepsEstablished) != 0)
        if (k.amount < bets.EstablishedBets[at]) return ReportAfterKeptMiss(seat, bet);
    if constexpr ((F & kKeepsPoint) != 0)
        if (g.dice.Point != k.point) return ReportAfterKeptMiss(seat, bet);
    if constexpr ((F & kKeepsFlat) != 0)
        if (bets.BetAmount[k.flatAt] != k.flat) return ReportAfterKeptMiss(seat, bet);
    if constexpr ((F & kKeepsPayoff) != 0)
        if (k.payAt->Amount != k.payAmount || k.payAt->Base != k.payBase) return ReportAfterKeptMiss(seat, bet);
    if constexpr ((F & kClearsText) != 0) g.core.MsgText.clear();
    pendingKept = &k;
    if constexpr ((F & (kKeepsUnit | kKeepsBankroll)) != 0) pendingWays |= F & (kKeepsUnit | kKeepsBankroll);
    if constexpr ((F & kKeepsFlat) != 0) pendingOdds = &k;
    if (bets.PrevBetAmount[at] != k.amount) ReportKeptChange(seat);
}

template <size_t... F> constexpr std::array<KeptReport, sizeof...(F)> KeptReports(std::index_sequence<F...>) {
    return {&ReportKept<uint32_t(F)>...};
}
constexpr std::array<KeptReport, kKeptWays> kKeptReports = KeptReports(std::make_index_sequence<kKeptWays>{});

// The flat bet under an odds bet (IsOddsLimit).
constexpr int FlatUnder(int bet) { return bet == 44 || bet == 47 ? bet - 1 : bet - 6; }

// Keeps the quick re-check of the seat's bet that just held (QuickRecheck
// true), while a pass over the decisions has its settings compared. Line
// odds without a point take the multiple of the last call, which no
// setting holds: they are not kept. Nothing waits in SettleKeptStates.
void KeepRecheck(int seat, int bet) {
    if (!KeptHeld()) return;
    const auto& b = g.bets;
    const bool odds = IsOddsLimit(bet);
    if (odds && (bet == 44 || bet == 47) && g.dice.Point == 0) return;
    const size_t at = size_t(BS(bet, seat));
    KeptRecheck& k = keptRechecks[at];
    k.amount = b.BetAmount[at];
    k.minimum = b.BetMinimum;
    k.maximum = b.BetMaximum;
    k.multiple = b.OddsMultiple;
    k.point = g.dice.Point;
    uint32_t f = 0;
    if (kBetTraits[size_t(bet)] & kRecheckRules) f |= kKeepsEstablished;
    if (bet >= 43 && bet <= 47) f |= kKeepsPoint;
    if (odds) {
        f |= kKeepsFlat | kKeepsPayoff;
        k.flatAt = size_t(BS(FlatUnder(bet), seat));
        k.flat = b.BetAmount[k.flatAt];
    }
    if (bet_limits_detail::kLimitKinds[size_t(bet)] == bet_limits_detail::Limit::Prop) f |= kKeepsPayoff;
    k.payAt = &b.Payoffs[size_t(bet)];
    k.payAmount = k.payAt->Amount;
    k.payBase = k.payAt->Base;
    if (g.autoplay.AutoAdjustBetAmounts[size_t(seat)] > 0) {
        f |= kKeepsUnit;
        // Off the line bets (those without kKeepsPoint) that is the bet's own entry.
        k.unitAt = &b.Payoffs[size_t(UnitEntry(bet))];
        k.unit = k.unitAt->Unit;
    }
    if (!g.players.AllowNegBankroll[size_t(seat - 1)]) f |= kKeepsBankroll;
    if (!HyperDrive()) f |= kClearsText;
    k.report = kKeptReports[f];
}

// A request that takes a whole bet of whole smallest checks down, that no
// rule stops (nor so a contract floor) and the bankroll covers, under a
// maximum of at least nothing, takes the bet off with nothing shown: no step
// of the full gate can move such a change (the rounding keeps it, nothing is
// asked above the maximum, the auto-adjust leaves a bet coming off alone).
// This does only what the full gate does on that way (the cleared note, the
// limits, the vig worked out by the bankroll check, the change applied) and
// returns true; otherwise it returns false before anything changes, and the
// full gate writes the same states again from the same inputs. BetChange is
// -amount on entry.
inline bool QuietRemoval(int seat, int bet, Money amount) {
    const auto& bets = g.bets;  // read without marking the rows as written
    const size_t at = size_t(BS(bet, seat));
    const Money check = SmallestCheck();
    if (check.Raw() > 0 && !IsWholeMultiple(amount, check)) return false;
    // A contract bet established above nothing is held up by its rules.
    if (HasRules(Direction::Decrease, bet) &&
        FindRule(Direction::Decrease, MakeRequest(seat, bet, amount, bets.EstablishedBets[at], -amount)))
        return false;

    StartLimits(bet);
    if (MaxBetAllowed(seat, bet).Raw() < 0) return false;
    if (!g.players.AllowNegBankroll[size_t(seat - 1)]) {
        if (kBetTraits[size_t(bet)] & (kBuyVig | kLayVig)) {
            if (!Affordable(seat, bet, amount, -amount, PreviousBuyVig(seat, bet), PreviousLayVig(seat, bet)))
                return false;
        } else {
            // Affordable for a bet without vig: no vig worked out, the rest of the seat's bets covered.
            auto& b = g.bets;
            b.LastBuyVig = Money();
            b.LastLayVig = Money();
            if (b.TotalBetsUp[size_t(seat)] + -amount > g.players.Bankroll[size_t(seat)]) return false;
        }
    }
    Apply(seat, bet);
    return true;
}

// A request that raises a bet no contract holds, in whole smallest checks,
// that no rule stops, the bankroll covers and nothing would be shown about
// (the raise to the maximum of a bet just taken down): the full gate's own
// steps on that way (the cleared note, the limits, the maximum's note, the
// auto-adjust, the vig worked out by the bankroll check, the change
// applied), without its general part. It returns false before the bet
// changes as soon as a step leaves that way; the full gate then writes the
// same states again from the same inputs. BetChange is the request on entry.
// `maximumKnown`: BetMaximum and OddsMultiple hold what MaxBetAllowed gives
// for the bet now (a quiet re-check just left them), so it is not asked again.
[[gnu::noinline]] bool QuietRaise(int seat, int bet, Money requested, bool maximumKnown = false) {
    auto& b = g.bets;
    const auto& bets = g.bets;  // read without marking the rows as written
    const size_t at = size_t(BS(bet, seat));
    const Money amount = bets.BetAmount[at];
    if (amount.Raw() < 0 || bet == 43 || (bet >= 19 && bet <= 24) || bet == 89) return false;
    const Money check = SmallestCheck();
    if (check.Raw() > 0 && !IsWholeMultiple(requested, check)) return false;
    if (RaiseRefused(MakeRequest(seat, bet, amount, bets.EstablishedBets[at], requested))) return false;

    // Without a contract, nothing holds the bet above taking it all down.
    const Money lowest = -amount;
    const Money asked = amount + requested;
    StartLimits(bet);
    if (asked < b.BetMinimum) return false;
    if (!maximumKnown) MaxBetAllowed(seat, bet);
    if (asked > b.BetMaximum) {
        SetMaximumText(bet);
        b.BetChange = std::max(b.BetMaximum - amount, lowest);
    }
    if (g.autoplay.AutoAdjustBetAmounts[size_t(seat)] > 0) {
        AutoAdjustBetForOddsPayoff(seat, bet);
        if (b.BetChange < lowest) b.BetChange = lowest;
    }
    if (!g.players.AllowNegBankroll[size_t(seat - 1)] &&
        !Affordable(seat, bet, amount, b.BetChange, PreviousBuyVig(seat, bet), PreviousLayVig(seat, bet)))
        return false;
    if (!g.core.MsgText.empty() && NoticeAllowed(kLimitStyle)) return false;
    Apply(seat, bet);
    return true;
}

}  // namespace

bool IsContractNow(int bet) { return (bet == 43 && PointOn()) || (bet >= 19 && bet <= 24) || bet == 89; }

namespace {

// The whole gate, for every request the quiet re-check does not settle.
[[gnu::noinline]] void Gate(int seat, int bet, Money requested) {
    auto& b = g.bets;
    // Only the eight player seats bet, on bets 1..200: anything else changes nothing.
    if (seat < 1 || seat > 8 || bet < 1 || bet >= kBets) {
        b.BetChange = Money();
        return;
    }
    b.BetChange = requested;
    if (bet > kLastBet) {
        PlaceCheckStack(seat, bet);
        return;
    }

    const size_t at = size_t(BS(bet, seat));
    const auto& bets = g.bets;  // read without marking the rows as written
    const Money amount = bets.BetAmount[at];
    const Money established = bets.EstablishedBets[at];
    const Money check = SmallestCheck();

    // Whole smallest checks, away from zero; never below nothing.
    if (check.Raw() > 0 && !IsWholeMultiple(b.BetChange, check)) {
        const int64_t whole = WholeTimes(b.BetChange, check);
        b.BetChange = check * (b.BetChange.Raw() > 0 ? whole + 1 : whole);
    }
    if (b.BetChange < -amount) b.BetChange = -amount;

    // A contract bet never comes below what is established, whatever cuts it.
    const Money floor = IsContractNow(bet) ? std::min(established - amount, Money()) : -amount;
    const Money lowest = std::max(floor, -amount);

    const Request req = MakeRequest(seat, bet, amount, established, b.BetChange);
    const Direction direction = b.BetChange.Raw() > 0   ? Direction::Increase
                                : b.BetChange.Raw() < 0 ? Direction::Decrease
                                                        : Direction::Recheck;
    if (const Rule* rule = FindRule(direction, req)) {
        if (rule->text && NoticeAllowed(kRuleStyle)) {
            std::string text = Prefix(seat) + rule->text(req);
            if ((rule->note == Note::WhenEstablished && established.Raw() > 0) ||
                (rule->note == Note::WhenBelowEstablished && amount < established))
                text += RestoreNote(req);
            ShowMessage(text, Title(bet), kRuleStyle, rule->help);
        }
        if (rule->outcome == Outcome::Refuse) {
            b.BetChange = Money();
            return;
        }
        b.BetChange = established - amount;
        if (b.BetChange.Raw() == 0) return;
        if (rule->outcome == Outcome::Restore) {
            Apply(seat, bet);
            return;
        }
    }

    // Limits, against the total the caller asked for.
    const Money asked = amount + requested;
    StartLimits(bet);
    if (asked.Raw() > 0 && asked < b.BetMinimum) {
        if (b.BetChange.Raw() > 0) {
            b.BetChange = b.BetMinimum - amount;
            SetMinimumText(bet);
        } else {
            b.BetChange = lowest;
        }
    }
    MaxBetAllowed(seat, bet);
    // A minimum above the maximum must not lift the bet over it either.
    if (asked > b.BetMaximum || amount + b.BetChange > b.BetMaximum) {
        SetMaximumText(bet);
        if ((bet == 43 || (bet >= 19 && bet <= 24)) && established > b.BetMaximum) {
            b.BetChange = established - amount;
            if (NoticeAllowed(kRuleStyle))
                ShowMessage(Prefix(seat) + MaximumText(bet) + CR + CR + "However, because the " + Name(bet) +
                                " is a contract bet and you established it at $" + Plain(established) +
                                " before you recently lowered the maximum allowed on the Configuration screen, it "
                                "must remain unchanged until it resolves.",
                            Title(bet), kRuleStyle, 250);
            Apply(seat, bet);
            return;
        }
        if (b.BetChange > b.BetMaximum - amount) b.BetChange = std::max(b.BetMaximum - amount, lowest);
    }
    std::string limitNote;  // only kept while messages can show
    if (!HyperDrive()) limitNote = g.core.MsgText;

    const bool adjusts = g.autoplay.AutoAdjustBetAmounts[size_t(seat)] > 0;
    if (adjusts) AutoAdjustBetForOddsPayoff(seat, bet);
    if (b.BetChange < lowest) b.BetChange = lowest;

    const Money previousBuyVig = PreviousBuyVig(seat, bet);
    const Money previousLayVig = PreviousLayVig(seat, bet);

    if (!g.players.AllowNegBankroll[size_t(seat - 1)] &&
        !Affordable(seat, bet, amount, b.BetChange, previousBuyVig, previousLayVig)) {
        // Never more than was asked, even when a smaller vig frees money.
        b.BetChange = std::min(g.players.Bankroll[size_t(seat)] - b.TotalBetsUp[size_t(seat)], b.BetChange);
        if (b.BetChange < lowest) b.BetChange = lowest;
        while (b.BetChange > lowest && !Affordable(seat, bet, amount, b.BetChange, previousBuyVig, previousLayVig))
            b.BetChange = std::max(b.BetChange - check, lowest);
        b.BetMaximum = amount + b.BetChange;
        SetText(limitNote);
        if (adjusts) {
            AutoAdjustBetForOddsPayoff(seat, bet);
            if (b.BetChange < lowest) b.BetChange = lowest;
        }
        if ((amount + b.BetChange).Raw() > 0 && amount + b.BetChange < b.BetMinimum) {
            SetMinimumText(bet);
            b.BetChange = lowest;
        }
        if (NoticeAllowed(kLimitStyle)) {
            std::string text = Prefix(seat);
            if (!g.core.MsgText.empty()) text += g.core.MsgText + CR;
            text += "You don't have enough bankroll remaining to bet the full amount requested." + CR + CR +
                    "Your options are: " + CR;
            if (b.TotalBetsUp[size_t(seat)] - amount > 0) text += "      - Bet less on other bets." + CR;
            text += "      - Make a withdrawal from the ATM." + CR + "      - Allow negative bankroll.";
            ShowMessage(text, Title(bet), kLimitStyle, 130);
        }
        Apply(seat, bet);
        return;
    }

    if (!g.core.MsgText.empty() && NoticeAllowed(kLimitStyle)) {
        std::string text = g.core.MsgText;
        if (text.find("Unable") == std::string::npos)
            text = Prefix(seat) + text + CR + (b.BetChange.Raw() != 0 ? "which is being bet." : "which is already bet.");
        ShowMessage(text, Title(bet), kLimitStyle, 130);
    }
    Apply(seat, bet);
}

}  // namespace

void SetQuietRechecks(bool on) {
    SettleKeptStates();
    quietRechecks = on;
}

namespace {

// The re-check of every bet the quick way does not settle. `open`: the short
// ways are open to the seat's bet.
[[gnu::noinline]] void RecheckFurther(int seat, int bet, bool open) {
    if (open && QuietRecheck(seat, bet)) return;  // nothing shown: the inputs stand
    Gate(seat, bet, Money());
    g.core.MsgInputValue = Money();
}

// The re-check of an odds bet, the short ways open: its kept maximum is
// looked up in a call of its own.
[[gnu::always_inline]] inline void RecheckOdds(int seat, int bet) {
    if (QuickRecheck(seat, bet, [seat, bet](Money& maximum) { return KeptOddsMaximum(seat, bet, maximum); })) return;
    RecheckFurther(seat, bet, true);
}

// The quick way of a re-check, the short ways open: every bet but the odds
// bets, whose maximum is found kept in place.
[[gnu::always_inline]] inline bool RecheckedQuickly(int seat, int bet) {
    return !IsOddsLimit(bet) && QuickRecheck(seat, bet, [bet](Money& maximum) { return KeptMaximum(bet, maximum); });
}

// Every re-check the quick way did not settle.
[[gnu::always_inline]] inline void RecheckFurtherThanQuickly(int seat, int bet, bool open) {
    if (open && IsOddsLimit(bet)) return RecheckOdds(seat, bet);
    RecheckFurther(seat, bet, open);
}
[[gnu::noinline]] void RecheckSlowly(int seat, int bet, bool open) { RecheckFurtherThanQuickly(seat, bet, open); }

}  // namespace

void RecheckBet(int seat, int bet) {
    SettleKeptStates();
    g.core.MsgInputValue = Money();
    const bool open = QuietWayOpen(seat, bet);
    if (open) {
        g.bets.BetChange = Money();
        if (RecheckedQuickly(seat, bet)) return;
    }
    RecheckSlowly(seat, bet, open);
}

namespace {

// The "same bet" choice of a bet whose re-check was not found kept: the
// settings compared if the pass has not yet, the quick ways kept when they
// hold, the slow ways otherwise.
[[gnu::noinline]] void ReportAfterKeptMiss(int seat, int bet) {
    SettleKeptStates();
    const bool open = QuietWayOpen(seat, bet);
    if (open) {
        g.bets.BetChange = Money();
        const bool quick =
            IsOddsLimit(bet)
                ? QuickRecheck(seat, bet, [seat, bet](Money& maximum) { return KeptOddsMaximum(seat, bet, maximum); })
                : QuickRecheck(seat, bet, [bet](Money& maximum) { return KeptMaximum(bet, maximum); });
        if (quick) {
            KeepRecheck(seat, bet);
            return ReportIfChanged(seat, bet);
        }
    }
    RecheckFurther(seat, bet, open);
    ReportIfChanged(seat, bet);
}

// The opening of a pass whose settings were found changed (or never kept):
// the settings kept anew, every re-check kept before dropped, and the bet's
// re-check worked out.
[[gnu::noinline]] void ReportAfterSettingsKept(int seat, int bet) {
    SettleKeptStates();  // (nothing waits at the first report of a pass)
    KeepRecheckSettings(keptSettings);
    settingsKept = true;
    for (KeptRecheck& k : keptRechecks) {
        k.amount = Money();
        k.report = &ReportNotKept;
    }
    keptHeld = keptRechecks.data();
    ReportAfterKeptMiss(seat, bet);
}

// The first "same bet" choice of a pass over the decisions that opened
// without the kept re-checks (the settings not found standing, or never
// kept): the settings are compared, and kept re-checks hold from here on if
// they stand as they were (none held before otherwise); then the kept
// re-check is looked for again. With the short ways off nothing is kept. Nothing
// waits in SettleKeptStates: no kept report has run in the pass. Takes seat
// and bet in range and the bet's element `at`; every way ends with its one
// call.
[[gnu::noinline]] void ReportOpeningPass(int seat, int bet, size_t at) {
    if (!quietRechecks) return ReportAfterKeptMiss(seat, bet);
    if (!settingsKept || !SettingsStand(keptSettings)) return ReportAfterSettingsKept(seat, bet);
    keptHeld = keptRechecks.data();
    const KeptRecheck& k = keptRechecks[at];
    k.report(seat, bet, at, k);
}

// The "same bet" choice of a bet whose re-check is not kept at its amount
// in `keptHeld`: the first of an open pass that holds none compares the
// settings.
void ReportNotKept(int seat, int bet, size_t at, const KeptRecheck&) {
    if (passOpen && !KeptHeld()) return ReportOpeningPass(seat, bet, at);
    ReportAfterKeptMiss(seat, bet);
}

}  // namespace

SettlementPass::SettlementPass() {
    passOpen = true;
    // Every pass over the decisions compares the settings once (nothing in
    // the decisions writes them), here before its first "same bet": while
    // they stand, the re-checks kept hold from the start. Otherwise the first
    // "same bet" of the pass finds them changed (ReportOpeningPass).
    keptHeld = quietRechecks && settingsKept && SettingsStand(keptSettings) ? keptRechecks.data() : noneKept.data();
}
SettlementPass::~SettlementPass() {
    if (pendingKept) WriteKeptStatesHere();
    passOpen = false;
    keptHeld = noneKept.data();
}

// The "same bet" choice is the re-check of the bet in settlement, made here
// beside the gate so that a bet that stays and was found to hold before
// takes the kept way in the choice's own steps.
void ReportBetChange(int seat) {
    const int bet = g.bets.BetInSettlement;
    if (unsigned(seat - 1) <= 7u && unsigned(bet - 1) <= unsigned(kLastBet - 1))
        return SameBetAfterDecision(seat, bet, size_t(BS(bet, seat)));
    // No seat or bet the gate works on: nothing is kept for it.
    g.core.MsgInputValue = Money();
    ReportAfterKeptMiss(seat, bet);
}

// The bet's entry reports it, kept or not.
void SameBetAfterDecision(int seat, int bet, size_t at) {
    g.core.MsgInputValue = Money();
    const KeptRecheck& k = keptHeld[at];
    k.report(seat, bet, at, k);
}

namespace {

// Everything the raise of an empty odds bet reads that the bankroll, the
// working state and the notices do not: the request, the flat bet under it,
// the unit the auto-adjust tests, the table's limits, the odds multiples and
// method, the checks, the bet's payoff, the seat's auto-adjust and negative
// bankroll. The settings that lie side by side in BetState are kept as they
// lie there (a few more than are read), so that they are compared sixteen
// bytes at a time. No padding: equal inputs are equal bytes.
struct RaiseInputs {
    Money raise, flat, unit;
    Money limits[5];     // MinPlacardBet .. MaxOddsBet
    Money multiples[3];  // OddsAllowed410 .. OddsAllowed68
    int32_t method;      // OddsCalcMethod, right after them
    int32_t adjust;
    std::array<Money, 6> denominations;
    PayoffEntry pay;
    int32_t allowNeg, unused = 0;
};
static_assert(std::has_unique_object_representations_v<RaiseInputs>);
static_assert(offsetof(BetState, MaxOddsBet) - offsetof(BetState, MinPlacardBet) == 4 * sizeof(Money) &&
              offsetof(BetState, OddsCalcMethod) - offsetof(BetState, OddsAllowed410) == 3 * sizeof(Money) &&
              offsetof(RaiseInputs, method) - offsetof(RaiseInputs, multiples) == 3 * sizeof(Money));
constexpr size_t kLimitBytes = sizeof(RaiseInputs::limits), kMultipleBytes = 3 * sizeof(Money) + sizeof(int32_t);

// The raise RaiseEmptyBet made of an empty odds bet, with its inputs and
// what it worked out from them. An entry never made holds a raise of
// nothing, which no raise it is asked for has.
struct alignas(64) KeptRaise {
    RaiseInputs inputs{};
    Money maximum, multiple, change;
    // Where the flat bet and the unit lie for the seat's bet at the point
    // the entry is kept under (an entry never made points at a stand-in).
    const Money* flatAt = &g.bets.BetMaximum;
    const PayoffEntry* unitAt = &g.bets.Payoffs[0];
    int32_t point = -1;  // the line odds: the point's PointIndex (-1 for the other odds)
};

// Where a seat's kept raises of each odds bet lie among its 24 under each
// point (the dice total 0..12): the Don't Come odds 0..5 and the Come odds
// 6..11 take their own number's whatever the point, the line odds 12..17
// and 18..23 the point's; -1 for every other bet, and for the line odds
// without a point (whose multiple is the last one asked for).
constexpr int kKeptRaisesPerSeat = 24;
constexpr int kPointTotals = 13;
using PlacesByPoint = std::array<int8_t, 16>;  // (16: a row is found by a shift)
constexpr std::array<PlacesByPoint, kLastBet + 1> KeptRaisePlaces() {
    std::array<PlacesByPoint, kLastBet + 1> places{};
    for (int bet = 0; bet <= kLastBet; ++bet)
        for (int total = 0; total < kPointTotals; ++total) {
            const int point = PointIndex(total);
            places[size_t(bet)][size_t(total)] = bet >= 13 && bet <= 18   ? int8_t(bet - 13)
                                                 : bet >= 25 && bet <= 30 ? int8_t(bet - 19)
                                                 : point < 0              ? -1
                                                 : bet == 44              ? int8_t(12 + point)
                                                 : bet == 47              ? int8_t(18 + point)
                                                                          : -1;
        }
    return places;
}
constexpr auto kKeptRaisePlaces = KeptRaisePlaces();
std::array<KeptRaise, size_t(8 * kKeptRaisesPerSeat)> keptRaises;

// The kept raise of the seat's bet (1..8, 1..kLastBet) under the point now,
// null for a bet that keeps none.
[[gnu::always_inline]] inline KeptRaise* KeptRaiseOf(int seat, int bet) {
    const unsigned total = unsigned(g.dice.Point);
    if (total >= unsigned(kPointTotals)) return nullptr;
    const int place = kKeptRaisePlaces[size_t(bet)][total];
    if (place < 0) return nullptr;
    return &keptRaises[size_t((seat - 1) * kKeptRaisesPerSeat + place)];
}

// The inputs of the raise of the seat's odds bet by `raise`, as they stand.
RaiseInputs CurrentRaiseInputs(int seat, int bet, Money raise) {
    const auto& b = g.bets;
    RaiseInputs in;
    in.raise = raise;
    in.flat = std::as_const(b.BetAmount)[size_t(BS(FlatUnder(bet), seat))];
    in.unit = b.Payoffs[size_t(UnitEntry(bet))].Unit;
    std::memcpy(static_cast<void*>(in.limits), &b.MinPlacardBet, kLimitBytes);
    std::memcpy(static_cast<void*>(in.multiples), &b.OddsAllowed410, kMultipleBytes);
    in.adjust = g.autoplay.AutoAdjustBetAmounts[size_t(seat)];
    in.denominations = b.Denominations;
    in.pay = b.Payoffs[size_t(bet)];
    in.allowNeg = g.players.AllowNegBankroll[size_t(seat - 1)];
    return in;
}

// Whether the inputs of the raise of the seat's odds bet by `raise` stand as
// `k` holds them: compared where they lie, with no branch on each.
[[gnu::always_inline]] inline bool RaiseInputsStand(const KeptRaise& kept, int seat, int bet, Money raise) {
    using namespace bet_limits_detail;
    const auto& b = g.bets;
    const RaiseInputs& k = kept.inputs;
    const auto differs = [](Money a, Money kept) { return uint64_t(a.Raw() ^ kept.Raw()); };
    uint64_t rest = differs(raise, k.raise) | differs(*kept.flatAt, k.flat) | differs(kept.unitAt->Unit, k.unit) |
                    uint32_t(g.autoplay.AutoAdjustBetAmounts[size_t(seat)] ^ k.adjust) |
                    uint32_t(g.players.AllowNegBankroll[size_t(seat - 1)] ^ k.allowNeg);
    DifferingLanes differ{0, 0};
    FoldDifferingBytes<kLimitBytes>(&b.MinPlacardBet, k.limits, differ, rest);
    FoldDifferingBytes<kMultipleBytes>(&b.OddsAllowed410, k.multiples, differ, rest);
    FoldDifferingBytes<sizeof k.denominations>(&b.Denominations, &k.denominations, differ, rest);
    FoldDifferingBytes<sizeof k.pay>(&b.Payoffs[size_t(bet)], &k.pay, differ, rest);
    return NoneDiffer(differ, rest);
}

// The states the raise of an empty bet leaves once it holds, from the
// maximum and multiple MaxBetAllowed gave and the change worked out: as
// QuietRecheck at nothing and QuietRaise leave them.
[[gnu::always_inline]] inline void RaiseEmptyBetTo(int seat, int bet, Money raise, Money maximum, Money change,
                                                   bool coversAll, bool adjusts) {
    auto& b = g.bets;
    StartLimits(bet);
    if (!coversAll) {
        b.LastBuyVig = Money();
        b.LastLayVig = Money();
    }
    ResetBetWorking(seat, bet);
    if (raise > maximum) SetMaximumText(bet);
    if (adjusts && change.Raw() > 0) b.AdjustUp = b.AdjustDown = change;
    b.BetChange = change;
    // Apply of the change (0 or more) to the empty bet, its working state
    // already put back: a bet 1..kLastBet that brings no vig (RaiseEmptyBet
    // takes no other; a kept raise is an odds bet's, OddsComeDownFreely).
    if (change.Raw() == 0) return;
    b.BetAmount.Element(bet, seat) = change;
    b.TotalBetsUp[size_t(seat)] += change;
    if (!HyperDrive()) UpdateScreen(ScreenId::BetResults);
}

// The re-check and raise of an empty bet that no contract holds and that
// brings no vig (the automatic full odds of a new point or of a come bet
// that moved), when nothing stops it and nothing shows: the steps of
// QuietRecheck at nothing and of QuietRaise with the limits it left, each
// state written once, as the two leave it. It returns false, having written
// nothing but what MaxBetAllowed writes (which the two write first alike),
// as soon as a step would leave that way; the two then run from the same
// inputs. BetChange is 0 on entry.
// An odds bet raised this way keeps its raise (RaisedAsKept).
[[gnu::noinline]] bool RaiseEmptyBet(int seat, int bet, Money raise) {
    auto& b = g.bets;
    const auto& bets = g.bets;  // read without marking the rows as written
    const size_t at = size_t(BS(bet, seat));
    if (bets.BetAmount[at].Raw() != 0) return false;
    if ((kBetTraits[size_t(bet)] & (kRecheckRules | kBuyVig | kLayVig)) || bet == 43 || (bet >= 19 && bet <= 24) ||
        bet == 89)
        return false;
    const Money check = SmallestCheck();
    if (check.Raw() > 0 && !IsWholeMultiple(raise, check)) return false;
    const bool coversAll = g.players.AllowNegBankroll[size_t(seat - 1)] != 0;
    if (!coversAll && b.TotalBetsUp[size_t(seat)] > g.players.Bankroll[size_t(seat)]) return false;
    if (RaiseRefused(MakeRequest(seat, bet, Money(), bets.EstablishedBets[at], raise))) return false;
    const Money minimum = bet >= 52 ? b.MinPlacardPropBet : b.MinPlacardBet;
    if (raise < minimum) return false;
    const Money maximum = MaxBetAllowed(seat, bet);
    if (maximum.Raw() < 0) return false;
    const Money change = raise > maximum ? maximum : raise;
    const bool adjusts = g.autoplay.AutoAdjustBetAmounts[size_t(seat)] > 0;
    if (adjusts && change.Raw() > 0 && !PaysWholeUnits(bet, change)) return false;
    if (!coversAll && b.TotalBetsUp[size_t(seat)] + change > g.players.Bankroll[size_t(seat)]) return false;
    if (raise > maximum && !HyperDrive() && NoticeAllowed(kLimitStyle)) return false;

    // Without a payoff to work on (a divisor of 0 or less) the maximum is the
    // table's, which the inputs do not hold: nothing is kept.
    if (KeptRaise* const kept = KeptRaiseOf(seat, bet)) {
        const PayoffEntry& pay = b.Payoffs[size_t(bet)];
        const bool lays = bet_limits_detail::kLimitKinds[size_t(bet)] == bet_limits_detail::Limit::DontOdds;
        if ((lays ? pay.Amount : pay.Base).Raw() > 0)
            *kept = {CurrentRaiseInputs(seat, bet, raise),
                     maximum,
                     b.OddsMultiple,
                     change,
                     &std::as_const(b.BetAmount)[size_t(BS(FlatUnder(bet), seat))],
                     &b.Payoffs[size_t(UnitEntry(bet))],
                     bet == 44 || bet == 47 ? PointIndex(g.dice.Point) : -1};
    }
    RaiseEmptyBetTo(seat, bet, raise, maximum, change, coversAll, adjusts);
    return true;
}

// RaiseEmptyBet of an empty odds bet whose raise was kept from the same
// inputs: the same maximum, multiple and change, with only the bankroll and
// the notices looked at again. False, having written nothing, where it was
// not kept or does not hold; RaiseEmptyBet then works it out.
[[gnu::always_inline]] inline bool RaisedAsKept(int seat, int bet, Money raise) {
    auto& b = g.bets;
    const KeptRaise* const kept = KeptRaiseOf(seat, bet);
    if (!kept || std::as_const(b.BetAmount)[size_t(BS(bet, seat))].Raw() != 0 ||
        !RaiseInputsStand(*kept, seat, bet, raise))
        return false;
    const Money maximum = kept->maximum, change = kept->change;
    const bool coversAll = kept->inputs.allowNeg != 0;
    const Money up = b.TotalBetsUp[size_t(seat)], bankroll = g.players.Bankroll[size_t(seat)];
    if (!coversAll && (up > bankroll || up + change > bankroll)) return false;
    if (raise > maximum && !HyperDrive() && NoticeAllowed(kLimitStyle)) return false;
    b.BetMaximum = maximum;
    b.OddsMultiple = kept->multiple;
    if (kept->point >= 0) NoteLineOddsAnswered(bet, kept->point);
    RaiseEmptyBetTo(seat, bet, raise, maximum, change, coversAll, kept->inputs.adjust > 0);
    return true;
}

}  // namespace

namespace {

// RecheckAndRaise of every bet that RaiseEmptyBet does not settle: the
// re-check and the raise each their own way. `open`: the short ways are
// open to the bet and the raise is one, and RaiseEmptyBet was tried.
[[gnu::noinline]] void RecheckThenRaise(int seat, int bet, Money raise, bool open) {
    if (!open) {
        PlaceBet(seat, bet);
        g.core.MsgInputValue = raise;
        PlaceBet(seat, bet);
        return;
    }
    const bool quiet = QuietRecheck(seat, bet);
    if (!quiet) Gate(seat, bet, Money());
    // The raise finds the limits the re-check left: nothing between writes them
    // or what they are worked from.
    g.core.MsgInputValue = raise;
    g.bets.BetChange = raise;
    if (!QuietRaise(seat, bet, raise, quiet)) Gate(seat, bet, raise);
    g.core.MsgInputValue = raise;
}

}  // namespace

void RecheckAndRaise(int seat, int bet, Money raise) {
    SettleKeptStates();
    g.core.MsgInputValue = Money();
    const bool open = QuietWayOpen(seat, bet) && raise.Raw() > 0;
    if (open) {
        g.bets.BetChange = Money();
        if (RaisedAsKept(seat, bet, raise) || RaiseEmptyBet(seat, bet, raise)) {
            g.core.MsgInputValue = raise;
            return;
        }
    }
    RecheckThenRaise(seat, bet, raise, open);
}

namespace {

// Every odds bet may come down whole: no rule holds it, no vig is kept on it.
constexpr bool OddsComeDownFreely() {
    using bet_limits_detail::Limit;
    for (int bet = 1; bet <= kLastBet; ++bet) {
        const Limit kind = bet_limits_detail::kLimitKinds[size_t(bet)];
        if ((kind == Limit::DoOdds || kind == Limit::DontOdds) &&
            (HasRules(Direction::Decrease, bet) || IsLayBet(bet) || IsBuyBet(bet)))
            return false;
    }
    return true;
}
static_assert(OddsComeDownFreely());

}  // namespace

// The "take down" choice (declared in HandlingChoices.h) is made here beside
// the gate, so that an odds bet taken down by the decisions of a roll in
// Hyper-Drive, covered by the bankroll, takes a short way in the choice's
// own steps: the states PlaceBet's own take-down leaves, with the maximum
// left waiting (TakenDown), and the choice's own (nothing to rearrange in
// Hyper-Drive). An odds bet comes down freely (OddsComeDownFreely). Nothing
// is shown in Hyper-Drive, so what sends PlaceBet the full way here changes
// nothing: a maximum below nothing cuts the change to the whole bet again,
// and so does the rounding to whole smallest checks of an amount that is
// not. Every other take-down is TakeBetDownThroughGate, nothing written
// before. The short way makes no call but its last, so that it saves no
// registers.
void TakeBetDown(int seat) {
    const int bet = g.bets.BetInSettlement;
    if (!passOpen || !HyperDrive() || !QuietWayOpen(seat, bet) || !IsOddsLimit(bet))
        return TakeBetDownThroughGate(seat);
    auto& b = g.bets;
    const auto& bets = g.bets;  // read without marking the rows as written
    const size_t at = size_t(BS(bet, seat));
    const Money amount = bets.BetAmount[at];
    if (amount.Raw() <= 0) return TakeBetDownThroughGate(seat);
    const bool coversAll = g.players.AllowNegBankroll[size_t(seat - 1)] != 0;
    if (!coversAll && b.TotalBetsUp[size_t(seat)] + -amount > g.players.Bankroll[size_t(seat)])
        return TakeBetDownThroughGate(seat);

    // What waits is written but for the change and the limits, written anew
    // here (a maximum waiting too); the multiple the bet keeps without a
    // point is the one the states waiting leave.
    if (pendingKept == &takenDownMark) pendingKept = nullptr;
    else if (pendingKept) WriteKeptRest();
    g.core.MsgInputValue = -amount;
    b.BetChange = -amount;
    b.BetMinimum = b.MinPlacardBet;
    takenDown = {bet, bets.BetAmount[size_t(BS(FlatUnder(bet), seat))]};
    pendingKept = &takenDownMark;
    if (!coversAll) b.LastBuyVig = b.LastLayVig = Money();
    // Apply of the change: the bet empty, its money back on the seat's rail,
    // its working state put back; no vig, nothing to refresh in Hyper-Drive.
    b.BetAmount[at] = Money();
    b.TotalBetsUp[size_t(seat)] -= amount;
    ResetBetWorking(seat, bet);
    b.BetCannotStay = kOff;
    SetOddsMultiple(bet);
}

void PlaceBet(int seat, int bet) {
    SettleKeptStates();
    // Every close of the message box rewrites the inputs; the request stays
    // the caller's.
    const Money requested = g.core.MsgInputValue;
    // Most requests are re-checks of a bet on the table that change nothing,
    // and many of the others take a whole bet down.
    if (requested.Raw() == 0) return RecheckBet(seat, bet);
    if (QuietWayOpen(seat, bet)) {
        g.bets.BetChange = requested;
        if (requested.Raw() < 0) {
            const Money amount = std::as_const(g.bets.BetAmount)[size_t(BS(bet, seat))];
            if (requested == -amount && QuietRemoval(seat, bet, amount)) {
                g.core.MsgInputValue = requested;  // a vig notice may have closed a box
                return;
            }
        } else if (QuietRaise(seat, bet, requested)) {
            g.core.MsgInputValue = requested;
            return;
        }
    }
    Gate(seat, bet, requested);
    g.core.MsgInputValue = requested;
}
