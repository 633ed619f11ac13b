/*
 * Seats, moves, renames and cashes out players by working on the many arrays that hold one
 * player's data. kSeatRecord describes those arrays row by row, and ResetRow and ExchangeRow walk
 * it, so a new per-seat array needs a row there or its own handling in both ClearSeatRecord and
 * MovePlayerToStick. The commands first ask their questions, then change the record, then log,
 * redraw and mark the game as modified. Seats run from 1 to 8; an empty name marks a free seat,
 * and PlayerCount has to be kept in step with the names.
 */
#include "game/Seats.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "state/Globals.h"
#include "core/Messages.h"
#include "core/SafeSave.h"
#include "core/Numeric.h"
#include "core/Ports.h"
#include "core/TextHelpers.h"
#include "core/BetIds.h"
#include "state/PathPolicy.h"
#include "game/EventsLog.h"
#include "game/PassDice.h"
#include "game/RollStats.h"
#include "core/SeatPorts.h"
#include "game/Stickman.h"
#include "game/SubsystemPorts.h"
#include "game/WorkingStates.h"
#include "table/ChipSpots.h"
#include "table/ChipStacks.h"
#include "table/DiceOnTable.h"

namespace {

// One array of the seat record, whatever its element type.
struct Column {
    // Col sets just one of these four pointers. ResetRow and ExchangeRow find the element type by
    // testing them in this order, with text as the untested last case.
    Money* money = nullptr;
    int32_t* int32 = nullptr;
    int64_t* int64 = nullptr;
    std::string* text = nullptr;
    size_t size = 0;
};
template <class C> Column Col(C& c) {
    Column col;
    col.size = c.size();
    using T = std::remove_cvref_t<decltype(std::as_const(c)[0])>;
    if constexpr (std::is_same_v<T, Money>) col.money = c.data();
    else if constexpr (std::is_same_v<T, int32_t>) col.int32 = c.data();
    else if constexpr (std::is_same_v<T, int64_t>) col.int64 = c.data();
    else col.text = c.data();
    return col;
}

// What is done to one column (a reset or an exchange of a seat's
// elements), called with it.
class ColumnWork {
    // Only the address of the callable is kept, never a copy, so a ColumnWork must not outlive the
    // full expression that creates its lambda. The erased type lets one plain function pointer in
    // SeatRow serve both resets and exchanges.
    const void* f_;
    void (*call_)(const void*, const Column&);

public:
    template <class F>
    explicit ColumnWork(const F& f)
        : f_(&f), call_([](const void* p, const Column& c) { (*static_cast<const F*>(p))(c); }) {}
    void operator()(const Column& c) const { call_(f_, c); }
};

// Does the work on the array; a table of settings is changed through its
// edit, which bumps the settings generation after.
template <class C> void WorkOn(C& c, const ColumnWork& work) {
    // The choice is made at compile time: a container with an Edit member hands its array out
    // inside that call, and any other container is worked on directly.
    if constexpr (requires { c.Edit([](auto&) {}); }) c.Edit([&](auto& a) { work(Col(a)); });
    else work(Col(c));
}

// Far larger than any k in use; the size test in ForSeatElements is what ends the loop.
constexpr int kToEnd = 1 << 30;   // every element of the seat
// Must be negative, because ForSeatElements returns at once when the first k is below 0.
constexpr int kNone = -1;         // a range that holds nothing

// A seat's elements are seat + base + 9 * k; Move exchanges k in
// [moveFirst, moveLast], a reset sets k in [resetFirst, resetLast] to
// resetValue (a whole amount or number; text rows become empty).
struct SeatRow {
    void (*column)(const ColumnWork& work);  // does the work on the row's array
    // 0 where seat 1 is element 1, and -1 where the array starts with seat 1 at element 0, as
    // BankrollInitAmount does.
    int base;
    // The move and reset ranges are separate because they can differ: BetAmount exchanges k from 0
    // but resets from 1, so its k = 0 element follows a moving player yet survives a reset.
    int moveFirst, moveLast;
    int resetFirst, resetLast;
    int resetValue;
    // The game file's table-wide records carry the row for every seat, a
    // seat nobody holds too.
    bool tableWide = false;
};

// The lambda captures nothing, so it converts to the plain function pointer in SeatRow, and g is
// reached when the row is used rather than when the table is built.
#define COL(member) [](const ColumnWork& work) { WorkOn(g.member, work); }
// clang-format off
const SeatRow kSeatRecord[] = {
    // column                                  base move        reset        value
    {COL(players.PlayerNames),                 0,  0, 0,        kNone, kNone, 0},  // the caller names the seat
    {COL(players.Bankroll),                    0,  0, kToEnd,   0, kToEnd,    0},
    {COL(players.BeginningBankroll),           0,  0, kToEnd,   0, kToEnd,    0},
    {COL(players.BankrollHigh),                0,  0, kToEnd,   0, kToEnd,    0},
    {COL(players.BankrollLow),                 0,  0, kToEnd,   0, kToEnd,    0},
    {COL(players.InvestedBankroll),            0,  0, 0,        0, 0,         0},
    {COL(players.BankrollRollSum),             0,  0, 0,        0, 0,         0},
    {COL(players.BankrollOffTable),            0,  0, 0,        0, 0,         0},
    {COL(players.BankrollBeforeRoll),          0,  0, 0,        0, 0,         0},
    {COL(players.BankrollLastLogged),          0,  0, 0,        0, 0,         0},
    {COL(bets.TotalBetsUp),                    0,  0, 0,        0, 0,         0},
    {COL(players.BankrollInitAmount),         -1,  0, 0,        0, 0,         0},
    {COL(players.BankrollInitType),           -1,  0, 0,        0, 0,         0},
    {COL(players.AllowNegBankroll),           -1,  0, 0,        0, 0,         0},
    {COL(players.SessionsLogPaths),            0,  0, 0,        0, 0,         0},
    {COL(bets.BetAmount),                      0,  0, 200,      1, 200,       0},
    {COL(bets.PrevBetAmount),                  0,  0, 200,      1, 200,       0},
    {COL(bets.BetAmountAfterRoll),             0,  0, 200,      1, 200,       0},
    {COL(bets.EstablishedBets),                0,  1, 91,       1, 91,        0},
    {COL(bets.LayVigUpFront),                  0,  0, 5,        0, 5,         0},
    {COL(bets.BuyVigUpFront),                  0,  0, 5,        0, 5,         0},
    {COL(bets.ComePointFlatAmount),            0,  0, 5,        0, 5,         0},
    {COL(bets.BetStreaks),                     0,  0, kToEnd,   0, kToEnd,    0},
    {COL(bets.WorkOnComeOut),                  0,  0, 100,      kNone, kNone, 0},  // reset from the table default
    {COL(bets.BetWorkingState),                0,  0, 100,      1, 91,        1},
    {COL(bets.LoggedWorkingState),             0,  0, 100,      kNone, kNone, 0},  // reset from BetWorkingState
    {COL(players.CheckStackNames),             0,  0, 99,       0, 99,        0},
    {COL(stats.BetsDecidedStats),              0,  0, kToEnd,   0, kToEnd,    0},
    {COL(stats.BetsWonStats),                  0,  0, kToEnd,   0, kToEnd,    0},
    {COL(stats.BetsLostStats),                 0,  0, kToEnd,   0, kToEnd,    0},
    {COL(stats.ComePointResults),              0,  0, kToEnd,   0, kToEnd,    0},
    {COL(dice.RollEventCounts),                0,  0, kToEnd,   0, kToEnd,    0, true},
    {COL(dice.ComeOutResults),                 0,  0, kToEnd,   0, kToEnd,    0, true},
    {COL(dice.HandCount),                      0,  0, kToEnd,   0, kToEnd,    0, true},
    {COL(dice.RollCount),                      0,  0, kToEnd,   0, kToEnd,    0, true},
    {COL(dice.MostRollsInHand),                0,  0, kToEnd,   0, kToEnd,    0, true},
    {COL(dice.MostComeOutRollsInHand),         0,  0, kToEnd,   0, kToEnd,    0, true},
    {COL(dice.MostPassesInHand),               0,  0, kToEnd,   0, kToEnd,    0, true},
    {COL(dice.MostMissesInHand),               0,  0, kToEnd,   0, kToEnd,    0, true},
    {COL(stats.BankrollHistory),               0,  0, kToEnd,   0, kToEnd,    0},
    {COL(stats.BankrollAverageHistory),        0,  0, kToEnd,   0, kToEnd,    0},
    {COL(stats.GraphHighBankroll),             0,  0, 0,        0, 0,         0},
    {COL(stats.GraphLowBankroll),              0,  0, 0,        0, 0,         0},
    {COL(bets.LastWinChoice),                  0,  0, 0,        0, 0,         0},
    {COL(bets.LastLoseChoice),                 0,  0, 0,        0, 0,         0},
    {COL(autoplay.HandleModifierOperator),     0,  0, 7,        0, 7,         0},
    {COL(autoplay.HandleModifierAmount),       0,  0, 7,        0, 7,         0},
    {COL(autoplay.HandleModifierUnits),        0,  0, 7,        0, 7,         0},
    {COL(autoplay.AutoAdjustBetAmounts),       0,  0, 0,        0, 0,         2},
    {COL(autoplay.AutoTakeFullOdds),           0,  0, 0,        0, 0,         0},
    {COL(autoplay.AutoLayFullOdds),            0,  0, 0,        0, 0,         0},
    {COL(autoplay.AutoDownPlaceBets),          0,  0, 0,        0, 0,         0},
    {COL(autoplay.AutoPassDice),               0,  0, 0,        0, 0,         0},
    {COL(autoplay.HandleWinningBets),          0,  0, 0,        0, 0,         0},
    {COL(autoplay.HandleLosingBets),           0,  0, 0,        0, 0,         1},
    {COL(autoplay.LayBias),                    0,  0, 0,        0, 0,         0},
    {COL(autoplay.PlaceBias),                  0,  0, 0,        0, 0,         1},
    {COL(autoplay.DoBias),                     0,  0, 0,        0, 0,         0},
    {COL(autoplay.DontBias),                   0,  0, 0,        0, 0,         0},
    {COL(autobet.ScriptActive),                0,  0, 0,        0, 0,         0},
    {COL(autobet.ScriptModified),              0,  0, 0,        kNone, kNone, 0},  // cleared by ClearAutoBets
    {COL(autobet.AutoBetFilePaths),            0,  0, 0,        kNone, kNone, 0},
    {COL(autobet.ScriptOutputFiles),           0,  0, 0,        kNone, kNone, 0},
    {COL(autobet.AllowReset),                  0,  0, 0,        0, 0,        -1, true},
    {COL(autobet.AllowActivateFiles),          0,  0, 0,        0, 0,        -1, true},
    {COL(autobet.AllowActForOthers),           0,  0, 0,        0, 0,         0, true},
};
// clang-format on
#undef COL

// Calls f(element) for the seat's elements k in [first, last].
template <class F> void ForSeatElements(const Column& c, int seat, int base, int first, int last, F f) {
    if (first < 0) return;
    for (int k = first; k <= last; ++k) {
        // Seat 3 with base 0 and k = 2 is element 21; seat 3 with base -1 and k = 0 is element 2.
        // The sum is 64-bit because 9 * kToEnd would not fit in an int.
        const int64_t e = int64_t(seat) + base + 9 * int64_t(k);
        // Elements rise with k, so the first one past the end finishes the row. This lets a range
        // name more elements than the array has.
        if (e < 0 || e >= int64_t(c.size)) break;
        f(size_t(e));
    }
}

void ResetRow(const SeatRow& r, int seat) {
    r.column(ColumnWork([&](const Column& c) {
        ForSeatElements(c, seat, r.base, r.resetFirst, r.resetLast, [&](size_t e) {
            if (c.money) c.money[e] = Money(r.resetValue);
            else if (c.int32) c.int32[e] = r.resetValue;
            else if (c.int64) c.int64[e] = r.resetValue;
            else c.text[e].clear();
        });
    }));
}

void ExchangeRow(const SeatRow& r, int a, int b) {
    r.column(ColumnWork([&](const Column& c) {
        ForSeatElements(c, a, r.base, r.moveFirst, r.moveLast, [&](size_t e) {
            // The partner element has the same k: for seats 2 and 5, element 11 pairs with 14.
            // With base -1 the subtraction may wrap below zero, but adding b brings it back, so
            // seat 3's element 2 pairs with seat 5's element 4.
            const size_t f = e - size_t(a) + size_t(b);
            // The array may end between the two seats' elements; the one without a partner then
            // stays where it is.
            if (f >= c.size) return;
            if (c.money) std::swap(c.money[e], c.money[f]);
            else if (c.int32) std::swap(c.int32[e], c.int32[f]);
            else if (c.int64) std::swap(c.int64[e], c.int64[f]);
            else std::swap(c.text[e], c.text[f]);
        });
    }));
}

// Returns a reference into the record, so the text changes when the seat is renamed, exchanged or
// cleared. Callers that need the earlier name take a copy.
const std::string& NameOf(int seat) { return g.players.PlayerNames[size_t(seat)]; }

// The five player-selection masks of the statistics and auto-play windows.
int32_t* const kPlayerMasks[] = {&g.autoplay.AutoPlayPlayerMask, &g.stats.BetResultsPlayerMask,
                                 &g.stats.HandsPlayerMask, &g.stats.SummaryPlayerMask,
                                 &g.stats.RollTotalsPlayerMask};

// The first seat in use whose name equals `name` in any case, `except`
// skipped; 0 when none.
int SeatNamed(const std::string& name, int except) {
    // Seats start at 1, so an `except` of 0 skips nobody. An empty `name` finds the first free
    // seat, which AskPlayerName has to allow for.
    for (int s = 1; s <= 8; ++s)
        if (s != except && EqualsNoCase(NameOf(s), name)) return s;
    return 0;
}

std::string DuplicateNameText(const std::string& shownName) {
    return "A player named " + shownName + " is already at the table.\r\rPlease enter a different name.\r\r";
}

// A script reads the seated names in seat order, each wherever its words
// stand: when one name holds the other's words, a shorter name seated
// first takes its words out of the longer one, which can then never be
// referenced. The refusal text when `name` and another seated name (seat
// `except` aside) are so placed; "" when none is.
std::string SharedWordsText(const std::string& name, int except) {
    const std::string words = Scripts().NamePhrase(name);
    for (int s = 1; s <= 8; ++s) {
        if (s == except || NameOf(s).empty()) continue;
        const std::string other = Scripts().NamePhrase(NameOf(s));
        // Equal phrases are caught by the first test and reported as "contains". Both wordings put
        // the new name first and the seated one second.
        const char* how = words.find(other) != std::string::npos   ? "\" contains the name of "
                          : other.find(words) != std::string::npos ? "\" is part of the name of "
                                                                    : nullptr;
        if (how)
            return "Unfortunately, \"" + name + how + NameOf(s) +
                   ", who is already at the table, and therefore can't be used as a player's name.\r\r";
    }
    return "";
}

// Asks for a name until one is free and allowed; "" when the user gave up.
// `except` is the seat whose own name may be kept (0 when adding).
std::string AskPlayerName(int seat, int except, const std::string& question, const std::string& title,
                          const std::string& preset) {
    std::string text;
    int64_t style = 0x449;
    for (;;) {
        // After a refusal `text` already holds the reason, ending in a blank line, and the
        // question is added below it. On the first round it is empty and the question stands
        // alone.
        text += question + "\r";
        g.core.MsgInputPreset[0] = preset;
        // An entry with no characters counts as giving up, just like Cancel. An entry of blanks
        // only is not empty yet; it is trimmed below and refused.
        if (ShowMessage(text, title, style, 180) == kAnswerCancel || g.core.MsgInputText.empty()) return "";
        std::string name = Trim(g.core.MsgInputText);
        const int same = SeatNamed(name, except);
        // A blank name matches an empty seat; with every other seat taken it
        // must still be refused, or a seat would be in use without a name.
        if (same || name.empty()) {
            // The message quotes the name as it is seated, so typing "bob" against a seated "Bob"
            // shows "Bob".
            text = DuplicateNameText(same ? NameOf(same) : name);
            style = 0x249;
            continue;
        }
        if (const std::string shared = SharedWordsText(name, except); !shared.empty()) {
            text = shared;
            style = 0x249;
            continue;
        }
        // The check refuses by writing its marker over the string it receives, so it gets a copy
        // and the trimmed name stays intact for the return.
        std::string checked = name;
        Scripts().CheckName(seat, checked);
        if (checked == ">>>reserved word<<<") {
            text = g.core.MsgText;
            style = 0x249;
            continue;
        }
        return name;
    }
}

void ClearMaskBit(int seat) {
    // Bit n stands for seat n, so seat 3 clears the value 8 in each mask.
    for (int32_t* m : kPlayerMasks) *m &= ~(int32_t(1) << seat);
}

}  // namespace

std::string StickName(int seat) {
    // Seats 1 to 4 count down towards the stick and 5 to 8 count up away from it: seat 1 is
    // "4-left", seat 4 "1-left", seat 8 "4-right". The range is not checked here.
    if (seat >= 1 && seat <= 4) return std::to_string(5 - seat) + "-left";
    return std::to_string(seat - 4) + "-right";
}

std::string DefaultSessionsLogPath(const std::string& playerName) {
    return PlayerSessionsLogPath(ToLower(playerName));
}

namespace {

// The seat's record as a new seat's (the table-wide rows too when asked),
// with its script slot, checkstack slots and the table's come-out defaults.
void ClearSeatRecord(int seat, bool tableWideRows) {
    // Rows with a reset range of kNone are left alone by this loop. PlayerNames is one of them, so
    // the name survives and its removal is up to the caller.
    for (const SeatRow& r : kSeatRecord)
        if (tableWideRows || !r.tableWide) ResetRow(r, seat);
    Scripts().ClearSlot(seat);
    // These are indexed by slot first and then seat, which a SeatRow can't describe, so they are
    // set by hand here and swapped by hand in MovePlayerToStick. Slots 1 to 4 get 101 to 104.
    for (int slot = 1; slot <= 4; ++slot) g.players.CheckStackSlots[size_t(slot)][size_t(seat)] = 100 + slot;
    SetCheckStackSpots(seat);
    auto& b = g.bets;
    // Seat 0's elements hold the table's come-out defaults, and every bet of the seat takes its
    // value from there.
    for (int bet = 1; bet <= kLastBet; ++bet) b.WorkOnComeOut[size_t(BS(bet, seat))] = b.WorkOnComeOut[size_t(BS(bet, 0))];
}

}  // namespace

void ResetPlayerSeat(int seat) {
    if (seat < 1 || seat > 8) return;
    ClearSeatRecord(seat, true);
    // The seat's loose chips are first marked with bet 0 and the list is compacted afterwards, so
    // it doesn't change while it is being walked.
    for (auto& chip : g.table.LooseChips)
        if (chip.seat == seat) chip.bet = 0;
    CompactLooseChips();
    auto& b = g.bets;
    // Has to run before the copy below, so that LoggedWorkingState ends up equal to the working
    // states the defaults leave.
    ApplyWorkingDefaults();
    for (int bet = 1; bet <= kLastBet; ++bet)
        b.LoggedWorkingState[size_t(BS(bet, seat))] = b.BetWorkingState[size_t(BS(bet, seat))];
    BankrollMarksChanged();
}

std::string BankrollLimitNote(Money bankroll) {
    // The limit itself is allowed: 9,999,999 gives no note, 10,000,000 does.
    if (bankroll > kBankrollLimit) return "The maximum player bankroll is $9,999,999\r\r";
    if (bankroll < -kBankrollLimit) return "The minimum player bankroll is -$9,999,999\r\r";
    return "";
}

void EmptyUnheldSeat(int seat) {
    // A seat with a name is left untouched, so this can be called for every seat after a game is
    // read.
    if (seat < 1 || seat > 8 || !g.players.PlayerNames[size_t(seat)].empty()) return;
    ClearSeatRecord(seat, false);
}

void SetBeginningBankroll(int seat, Money amount) {
    if (seat < 1 || seat > 8) return;
    // No bankroll beyond the largest amount the table holds (a script may
    // ask for any): the sums over seats and the saved game stay in range.
    amount = std::clamp(amount, -kMostAmount, kMostAmount);
    auto& p = g.players;
    const size_t s = size_t(seat);
    // A negative amount switches the permission on for the seat; a later positive amount does not
    // switch it off again. This array starts with seat 1 at element 0.
    if (amount < Money()) p.AllowNegBankroll[s - 1] = kOn;
    for (PerSeat<Money>* a : {&p.InvestedBankroll, &p.BankrollBeforeRoll, &p.BankrollLastLogged, &p.BankrollRollSum,
                              &p.BankrollOffTable, &g.stats.GraphHighBankroll, &g.stats.GraphLowBankroll})
        (*a)[s] = amount;
    // Spans 0, 2 and 4 are the current hand, the session and all sessions. The balance is the same
    // in all three.
    for (int span : {0, 2, 4}) p.Bankroll[size_t(SpanSeat(seat, span))] = amount;
    for (int span : {0, 2}) {
        const size_t e = size_t(SpanSeat(seat, span));
        p.BeginningBankroll[e] = p.BankrollHigh[e] = p.BankrollLow[e] = amount;
    }
    const size_t all = size_t(SpanSeat(seat, 4));
    // Before any roll is counted over all sessions, the amount starts those figures afresh.
    // Afterwards the beginning stays and the high and low only widen: with a high of 500 and a low
    // of 200, an amount of 800 moves just the high.
    if (g.dice.RollEventCounts[36] == 0) {
        p.BeginningBankroll[all] = p.BankrollHigh[all] = p.BankrollLow[all] = amount;
    } else {
        if (amount > p.BankrollHigh[all]) p.BankrollHigh[all] = amount;
        if (amount < p.BankrollLow[all]) p.BankrollLow[all] = amount;
    }
    BankrollMarksChanged();
}

// Expects a seat nobody holds, since it counts one more player and writes over the name. Giving up
// at any question returns 0 before the seat's record has been touched.
int AddPlayer(int seat) {
    if (seat < 1 || seat > 8) return 0;
    if (ShowMessage("Would you like to add a player here?", "Add New Player?", 0x2406, 180) != kAnswerYes) return 0;
    const std::string name = AskPlayerName(seat, 0, "What's the new player's name?", "Add New Player", "");
    if (name.empty()) return 0;

    std::string text;
    Money buyIn;
    for (;;) {
        // After a refused amount the limit note is still in `text`, so the question is repeated
        // below it.
        text += "How much would " + name + " like to buy-in for?\r";
        if (ShowMessage(text, "Bankroll", 0xA00469, 180) == kAnswerCancel) return 0;
        buyIn = g.core.MsgInputValue;
        text = BankrollLimitNote(buyIn);
        if (text.empty()) break;
    }

    auto& p = g.players;
    const size_t s = size_t(seat);
    ++p.PlayerCount;
    p.PlayerNames[s] = name;
    // The reset zeroes the bankroll figures and empties the log path, so it must come before those
    // are filled in. It keeps the name set just above.
    ResetPlayerSeat(seat);
    SetBeginningBankroll(seat, buyIn);
    const size_t all = size_t(SpanSeat(seat, 4));
    // SetBeginningBankroll only widens these once rolls have been counted. After the reset to 0, a
    // buy-in of 200 would leave a beginning and a low of 0, so all three are set outright, from
    // InvestedBankroll because that holds the clamped amount.
    p.BeginningBankroll[all] = p.BankrollHigh[all] = p.BankrollLow[all] = p.InvestedBankroll[s];
    p.BankrollInitAmount[s - 1] = p.InvestedBankroll[s];
    p.SessionsLogPaths[s] = DefaultSessionsLogPath(name);
    // Without a shooter the new player takes the dice, but counts as the one who started the hand
    // only if no roll of it has been made.
    if (p.Shooter == 0) {
        p.Shooter = seat;
        if (g.dice.RollEventCounts[0] == 0) p.HandStarter = seat;
    }
    LogEvent("    " + name + " joined the game at stick " + StickName(seat) + " with $" + PlainMoney(p.Bankroll[s]));
    SeatWindows().ShowStatusBox(seat);
    Screens().DrawTable();
    Screens().RefreshAllScreens();
    if (p.PlayerCount == 1 && g.dice.Point == 0) PlayComeOutCall();
    g.files.GameModified = kOn;
    return -1;
}

int MovePlayerToStick(int oldSeat, int newSeat) {
    if (oldSeat < 1 || oldSeat > 8 || newSeat < 1 || newSeat > 8) return -1;
    auto& p = g.players;
    // These fields hold seat numbers, so they have to follow the players. Both directions are
    // handled because the new seat may be occupied.
    for (int32_t* ref : {&p.Shooter, &p.HandStarter, &p.LastShooter, &g.autobet.AutoBetEditorPlayer,
                         &g.stats.BankrollGraphPlayer, &p.CheckStacksPlayer, &g.stats.SessionsLogPlayer}) {
        // The else matters: with two separate tests, a reference just changed to the new seat
        // would be changed straight back.
        if (*ref == oldSeat) *ref = newSeat;
        else if (*ref == newSeat) *ref = oldSeat;
    }
    if (oldSeat != newSeat) {
        // Names are exchanged along with everything else, so from here on newSeat holds the player
        // who moved and oldSeat holds the other player or nobody.
        for (const SeatRow& r : kSeatRecord) ExchangeRow(r, oldSeat, newSeat);
        ExchangeHandColumns(oldSeat, newSeat);
        BankrollMarksChanged();
        auto& a = g.autobet;
        std::swap(a.ScriptLines[size_t(oldSeat)], a.ScriptLines[size_t(newSeat)]);
        std::swap(a.ScriptLineIndent[size_t(oldSeat)], a.ScriptLineIndent[size_t(newSeat)]);
        std::swap(a.ScriptLineBlock[size_t(oldSeat)], a.ScriptLineBlock[size_t(newSeat)]);
        for (int slot = 1; slot <= 4; ++slot)
            std::swap(p.CheckStackSlots[size_t(slot)][size_t(oldSeat)], p.CheckStackSlots[size_t(slot)][size_t(newSeat)]);
        SetCheckStackSpots(newSeat);
        SetCheckStackSpots(oldSeat);
        // The bet amounts and checkstack slots have changed places by now, so the checks of every
        // bet are arranged again for both seats.
        for (int bet = 1; bet < kBets; ++bet) {
            ArrangeBetChecks(newSeat, bet);
            ArrangeBetChecks(oldSeat, bet);
        }
        for (int32_t* m : kPlayerMasks) {
            // Both bits are read before either is cleared, or one player's selection would be
            // lost. Moving from seat 2 to seat 5 with a mask of 4 gives 32.
            const int32_t bo = (*m >> oldSeat) & 1, bn = (*m >> newSeat) & 1;
            *m &= ~((int32_t(1) << oldSeat) | (int32_t(1) << newSeat));
            *m |= (bo << newSeat) | (bn << oldSeat);
        }
    }
    p.Bettor = newSeat;
    SeatWindows().ShowStatusBox(newSeat);
    // An empty name here means the player moved to a free seat, so the seat left behind loses its
    // status box and script slot. After a swap of two players both boxes stay.
    if (NameOf(oldSeat).empty()) {
        SeatWindows().HideStatusBox(oldSeat);
        Scripts().ClearSlot(oldSeat);
    }
    SeatWindows().ArrangeStatusBoxes();
    // Scripts read the seated names in seat order, which a move changes, so they have to be
    // compiled again.
    g.autobet.ScriptsCompiled = kOff;
    LogEvent("    " + NameOf(newSeat) + " moved to stick " + StickName(newSeat));
    Screens().DrawTable();
    Screens().RefreshAllScreens();
    g.files.GameModified = kOn;
    return -1;
}

void ShowAddPlayerHint() {
    ShowMessage("Click an open position on the rail to add a player.", "Add a Player", 0x1, 180);
}

bool RenameSessionsLog(int seat, const std::string& path) {
    namespace fs = std::filesystem;
    // A reference into the record. It is assigned only at the end, because the copy, the removal
    // and the bookkeeping still need the old path.
    std::string& current = g.players.SessionsLogPaths[size_t(seat)];
    std::error_code ec;
    if (SameFile(path, current)) return true;   // its own file: nothing moves
    // A log that has not been written yet leaves nothing to copy, and only the stored path
    // changes. The error code form does not throw, and a failed query counts as no file.
    if (fs::exists(current, ec)) {
        SaveFailure failure;
        if (!CopyFileSafely(current, path, &failure)) {
            SetLastError(failure.what, failure.number, "Rename sessions log");
            return false;
        }
        NoteWritten(StoredFile::SessionsLog, path);
        // The outcome of the removal is not checked: an old file that can't be deleted stays
        // behind while the new path takes effect.
        fs::remove(current, ec);
        ForgetFile(StoredFile::SessionsLog, current);
    }
    current = path;
    return true;
}

void RenameBettor() {
    auto& p = g.players;
    const int seat = p.Bettor;
    if (seat < 1 || seat > 8 || NameOf(seat).empty()) return;
    // This must be a copy, since the record is overwritten before the old and new names are
    // compared below.
    const std::string old = NameOf(seat);
    // The seat is its own `except`, so the player may keep the name or change just its capitals.
    const std::string name = AskPlayerName(seat, seat, "Enter a new name for " + old, "Rename Player", old);
    if (name.empty()) return;
    LogEvent("    " + old + "'s name changed to " + name);
    p.PlayerNames[size_t(seat)] = name;
    // The default log path is built from the lower-case name, so a change of capitals alone would
    // lead to the same file and the question is left out.
    if (!EqualsNoCase(name, old)) {
        const std::string q = "Would you also like to change " + name + "'s sessions log filename?\r\rCurrently:\r\r" +
                              p.SessionsLogPaths[size_t(seat)];
        std::string path;
        if (ShowMessage(q, "Rename Sessions Log", 0x406, 180) == kAnswerYes && SeatWindows().ChooseSessionsLogFile(path))
            RenameSessionsLog(seat, path);
    }
    Screens().RefreshAllScreens();
    Screens().RefreshLayout();
    g.autobet.ScriptsCompiled = kOff;
    g.files.GameModified = kOn;
}

void CashOutBettor() {
    auto& p = g.players;
    const int seat = p.Bettor;
    if (seat < 1 || seat > 8 || NameOf(seat).empty()) {
        ShowMessage("Please select a player to remove\rby clicking on the player's rail position.", "Cash out?", 0x1, 180);
        return;
    }
    const std::string name = NameOf(seat);
    const auto& b = g.bets;
    auto amount = [&](int bet) { return b.BetAmount[size_t(BS(bet, seat))]; };
    auto established = [&](int bet) { return b.EstablishedBets[size_t(BS(bet, seat))]; };

    // Bets that can't be taken down stay on the table.
    int comeBets = 0;
    Money abandoned;
    // A come bet counts as stuck only if it has both an amount and an established amount; one
    // placed but not yet established is not abandoned.
    for (int bet = bets::kComePoints.first; bet <= bets::kComePoints.last; ++bet)
        if (amount(bet) > Money() && established(bet) > Money()) { ++comeBets; abandoned += amount(bet); }
    // The Pass Line bet is stuck only while a point is set and the bet is established.
    const bool passLine = g.dice.Point != 0 && amount(43) > Money() && established(43) > Money();
    if (passLine) abandoned += amount(43);

    std::string q = "Would you like to remove " + name + "?";
    if (passLine || comeBets) {
        q += "\r\r" + name + " still has ";
        if (passLine) q += comeBets ? "an active Pass Line bet and " : "an active Pass Line bet ";
        if (comeBets == 1) q += "an active Come bet ";
        else if (comeBets > 1) q += std::to_string(comeBets) + " active Come bets ";
        q += "that can't be removed and will be abandoned.\r\rTotal to be abandoned: $" + PlainMoney(abandoned);
    }
    if (ShowMessage(q, "Cash out?", 0x2406, 180) != kAnswerYes) return;

    const Money bankroll = p.Bankroll[size_t(seat)];
    // The bankroll still includes money on the table, so the abandoned part is taken off. With a
    // bankroll of 500, a buy-in of 400 and 150 abandoned, the player leaves with 350 and a net
    // loss of 50. A net of exactly 0 adds no bracket to the line.
    const Money net = bankroll - p.InvestedBankroll[size_t(seat)] - abandoned;
    std::string line = "    " + name + " cashed out with $" + PlainMoney(bankroll - abandoned);
    if (net < Money()) {
        line += "(net loss: $" + PlainMoney(-net);
        line += abandoned != Money() ? " includes $" + PlainMoney(abandoned) + " abandoned)" : ")";
    } else if (net > Money()) {
        line += "(net win: $" + PlainMoney(net) + ")";
    }
    LogEvent(line);

    // Must come before the reset, which zeroes the seat's figures and empties its sessions log
    // path.
    SessionsLogs().AppendSession(seat, true);
    ResetPlayerSeat(seat);
    Scripts().UpdateAnyScriptActive();
    g.autobet.ScriptsCompiled = kOff;
    // The reset keeps the name, so it is cleared separately. Name and count are settled before the
    // dice are passed, so the seat is already free at that point.
    p.PlayerNames[size_t(seat)].clear();
    --p.PlayerCount;
    if (p.Shooter == seat) {
        PassTheDice(2);
        MoveDiceToShooter();
    }
    if (g.dice.RollEventCounts[0] > 0 && p.HandStarter == seat) p.HandStarter = 0;
    if (p.LastShooter == seat) p.LastShooter = 0;
    ClearMaskBit(seat);
    SeatWindows().HideStatusBox(seat);
    SeatWindows().ArrangeStatusBoxes();

    // The nearest occupied seat before this one becomes the bettor: from seat 3 the search goes 2,
    // 1, 8, 7, 6, 5, 4. With nobody left the bettor stays 0.
    p.Bettor = 0;
    for (int k = 1; k <= 7; ++k) {
        const int s = SeatBefore(seat, k);
        if (!NameOf(s).empty()) { p.Bettor = s; break; }
    }
    Screens().DrawTable();
    Screens().RefreshAllScreens();
    if (p.PlayerCount == 1 && g.dice.Point == 0) PlayComeOutCall();
    g.files.GameModified = kOn;
}

void StartMovingBettor() {
    // The click mode carries the seat to be moved as its number plus 10, so a bettor at seat 4
    // gives 14.
    g.table.LayoutClickMode = g.players.Bettor + 10;
    Screens().RefreshLayout();
    g.autobet.ScriptsCompiled = kOff;
}

bool AskToStopPlayFirst() {
    // During auto-roll the result is true whatever the user answers, so the calling command is
    // dropped and must be chosen again. Otherwise the answer comes from AskToStopPlay.
    if (g.autoplay.AutoRollActive) {
        Runs().AskToStopRun();
        return true;
    }
    return Runs().AskToStopPlay();
}

bool PlayersMenuOpening(PlayersMenuEnabling& entries) {
    if (AskToStopPlayFirst()) return false;
    const int n = g.players.PlayerCount;
    // The values follow the struct's field order: add, remove, move, rename. Adding needs a free
    // seat; the other three need only some player at the table, not a chosen bettor.
    entries = {n < 8, n >= 1, n >= 1, n >= 1};
    return true;
}

void PassDiceCommand() {
    if (AskToStopPlayFirst()) return;
    // The shooter has to change first, because the dice are then moved to whoever is the shooter.
    PassTheDice(1);
    MoveDiceToShooter();
}
