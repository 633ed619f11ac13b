#include "game/BetRecords.h"

#include <utility>

#include "game/Payoffs.h"
#include "game/WorkingStates.h"

namespace {

using S = RecordStream;

SettingRef<Money> Item(const PayoffEntryRef& e, int item) { return item == 1 ? e.Amount : item == 2 ? e.Form : e.Base; }

// The working flags of one seat (0: the table's defaults), bets 0 to 100.
template <class Table> void WorkingRecord(S& s, Table& table, int seat) {
    s.One([&] {
        for (int bet = 0; bet <= 100; ++bet) s.Int16(bet, table[size_t(BS(bet, seat))]);
    });
}

constexpr GameRecordShare kHead[] = {
    {16, 0, [](S& s, Globals& G, GameFileRefs&, int) { s.LongCur(1, G.bets.SelectedCheck); }},
    {17, 0, [](S& s, Globals& G, GameFileRefs&, int) {  // table rules and limits
         auto& b = G.bets;
         s.Cur(0, b.MinPlacardBet);
         s.Cur(1, b.MinPlacardPropBet);
         s.Cur(2, b.MaxPlacardBet);
         s.Cur(3, b.MaxPropBetPayoff);
         s.Cur(4, b.MaxOddsBet);
         s.Cur(5, b.OddsAllowed410);
         s.Cur(6, b.OddsAllowed59);
         s.Cur(7, b.OddsAllowed68);
         s.LongCur(8, b.OddsCalcMethod);
         s.LongCur(9, b.BarDont);
         s.Cur(10, b.LayVigPct);
         s.LongCur(11, b.RoundLayVig);
         s.LongCur(12, b.LayVigAllBets);
         s.Cur(13, b.BuyVigPct);
         s.LongCur(14, b.RoundBuyVig);
         s.LongCur(15, b.BuyVigAllBets);
         s.LongCur(16, b.AllowPutBets);
         s.LongCur(17, b.BetNeededToShoot);
         s.LongCur(18, b.UseBig68);
         s.LongCur(19, b.UseMidwayBet);
         s.LongCur(20, b.UseSpecialPropBets);
         s.LongCur(21, b.UseFireBet);
         s.Cur(22, b.MaxFireBet);
     }},
    {18, 0, [](S& s, Globals& G, GameFileRefs&, int) {  // check denominations
         for (int i = 1; i <= 5; ++i) s.Cur(3 + i, G.bets.Denominations[size_t(i)]);
     }},
    // Records 19 to 33: the payoff tables, items 1 to 3 of each entry.
    {19, 15, [](S& s, Globals& G, GameFileRefs&, int) {
         auto& b = G.bets;
         s.PackedCur(32, 300, [&](int v) { return Item(b.Payoffs[size_t(1 + v % 100)], 1 + v / 100); });
         s.PackedCur(32, 6, [&](int v) { return Item(b.SevenPoint7Payoffs[size_t(1 + v % 2)], 1 + v / 2); });
         s.PackedCur(32, 15, [&](int v) { return Item(b.MidwayPayoffs[size_t(1 + v % 5)], 1 + v / 5); });
         s.PackedCur(32, 18, [&](int v) { return Item(b.FirePayoffs[size_t(1 + v % 6)], 1 + v / 6); });
         s.PackedCur(32, 63, [&](int v) { return Item(b.FieldPayoffs[size_t(1 + v % 21)], 1 + v / 21); });
     }},
    {36, 1, [](S& s, Globals& G, GameFileRefs&, int) { WorkingRecord(s, G.bets.WorkOnComeOut, 0); }},
};

constexpr GameRecordShare kSeat[] = {
    {0, 0, [](S& s, Globals& G, GameFileRefs&, int seat) { s.Cur(1, G.bets.TotalBetsUp[size_t(seat)]); }},
    // The bets, the bets before the roll and after it. Element 0 (no bet)
    // of the two kept arrays carries the bankrolls the events log compares
    // with.
    {6, 21, [](S& s, Globals& G, GameFileRefs&, int seat) {
         auto& b = G.bets;
         auto& p = G.players;
         const size_t ss = size_t(seat);
         if (s.Writing()) {
             b.PrevBetAmount[size_t(BS(0, seat))] = p.BankrollBeforeRoll[ss];
             b.BetAmountAfterRoll[size_t(BS(0, seat))] = p.BankrollLastLogged[ss];
         }
         for (BetTable* a : {&b.BetAmount, &b.PrevBetAmount, &b.BetAmountAfterRoll})
             s.PackedCur(32, kBets, [&](int v) -> Money& { return (*a)[size_t(BS(v, seat))]; });
         if (!s.Writing()) {
             p.BankrollBeforeRoll[ss] = b.PrevBetAmount[size_t(BS(0, seat))];
             p.BankrollLastLogged[ss] = b.BetAmountAfterRoll[size_t(BS(0, seat))];
         }
     }},
    {27, 3, [](S& s, Globals& G, GameFileRefs&, int seat) {
         s.PackedCur(32, 88, [&](int v) -> Money& { return G.bets.EstablishedBets[size_t(BS(1 + v, seat))]; });
     }},
    {30, 1, [](S& s, Globals& G, GameFileRefs&, int seat) {  // vig paid up front
         auto& b = G.bets;
         s.One([&] {
             for (int n = 1; n <= 6; ++n) {
                 s.Cur(n, b.LayVigUpFront[size_t((n - 1) * kSeats + seat)]);
                 s.Cur(6 + n, b.BuyVigUpFront[size_t((n - 1) * kSeats + seat)]);
             }
         });
     }},
    {31, 7, [](S& s, Globals& G, GameFileRefs&, int seat) {
         s.PackedLong(32, 200,
                      [&](int v) -> int32_t& { return G.bets.BetStreaks[size_t(seat + 9 * (1 + v % 100) + 909 * (v / 100))]; });
     }},
    {38, 2, [](S& s, Globals& G, GameFileRefs&, int seat) {
         WorkingRecord(s, G.bets.WorkOnComeOut, seat);
         WorkingRecord(s, G.bets.BetWorkingState, seat);
     }},
    {456, 1, [](S& s, Globals& G, GameFileRefs&, int seat) {
         s.One([&] {
             for (int bet = 19; bet <= 24; ++bet)
                 s.Cur(bet - 18, G.bets.ComePointFlatAmount[size_t((bet - 19) * kSeats + seat)]);
         });
     }},
};

// How many times the largest limit a bet may hold at most: room for bets
// placed before the limits or payoffs were lowered.
constexpr int kLoweredLimitRoom = 100;

Money MostOnABet(const BetState& b) {
    const Money stake = std::max(PayoffReachOf(b).stake, Money(kLoweredLimitRoom));
    const __int128 most = __int128(kMostTyped.Raw()) * stake.Raw() / Money::kScale;
    return most > kMostAmount.Raw() ? kMostAmount : Money::FromRaw(int64_t(most));
}

// The table's rules, limits and payoffs lie within what their
// configuration boxes take, bets within what the table can put on one.
// Anything else is a damaged file: taken, it would carry sums past the
// range of Money.
void CheckAmounts(const Globals& G) {
    const auto& b = G.bets;
    const auto& within = CheckGameFileAmount;
    // The odds multiples' boxes hold four characters, the vig percentages'
    // three, the payoffs' five.
    const Money kMostOdds = 9999, kMostVig = Money::Ratio(999, 100), kMostFive = 99999;
    for (Money v : {b.MinPlacardBet, b.MinPlacardPropBet, b.MaxPlacardBet, b.MaxPropBetPayoff, b.MaxOddsBet, b.MaxFireBet})
        within(v, 0, kMostTyped, "table limit");
    for (Money v : {b.OddsAllowed410, b.OddsAllowed59, b.OddsAllowed68}) within(v, 0, kMostOdds, "odds allowed");
    for (Money v : {b.LayVigPct, b.BuyVigPct}) within(v, 0, kMostVig, "vig");
    const auto payoffs = [&](const auto& table, int first, int last) {
        for (int i = first; i <= last; ++i) {
            const PayoffEntry& e = table[size_t(i)];
            within(e.Amount, -kMostFive, kMostFive, "payoff");
            within(e.Base, 0, kMostFive, "payoff base");
        }
    };
    payoffs(b.Payoffs, 1, 100);
    payoffs(b.SevenPoint7Payoffs, 1, 2);
    payoffs(b.MidwayPayoffs, 1, 5);
    payoffs(b.FirePayoffs, 1, 6);
    payoffs(b.FieldPayoffs, 1, 21);  // the dice combinations

    const auto held = [&](Money v, const char* what) { within(v, -kMostAmount, kMostAmount, what); };
    // A layout bet holds at most what the table can put on one: the largest
    // limit its configuration takes, as far past it as the file's payoffs
    // let a lay or a proposition go, with room for bets placed before the
    // limits or payoffs were lowered. Within that, every roll the table
    // makes keeps the amounts within what a saved game holds.
    const Money onABet = MostOnABet(b);
    const auto bet = [&](Money v) { within(v, -onABet, onABet, "bet amount"); };
    for (int seat = 1; seat <= 8; ++seat) {
        if (!SeatHeld(G, seat)) continue;
        held(b.TotalBetsUp[size_t(seat)], "bets up");
        for (int n = 0; n < kBets; ++n)
            for (const BetTable* a : {&b.BetAmount, &b.PrevBetAmount, &b.BetAmountAfterRoll}) {
                // Element 0 of the kept tables carries a bankroll; the check
                // stacks hold any amount the table holds.
                const Money v = std::as_const(*a)[size_t(BS(n, seat))];
                if (n >= 1 && n <= kLastBet) bet(v);
                else held(v, "bet amount");
            }
        // The seat's bets up, by which a roll weighs what it could win, hold
        // at least its layout bets, as the table keeps them.
        __int128 layout = 0;
        for (int n = 1; n <= kLastBet; ++n) layout += std::as_const(b.BetAmount)[size_t(BS(n, seat))].Raw();
        if (layout > b.TotalBetsUp[size_t(seat)].Raw()) GameFileAmountOutOfRange("bets up");
        for (int n = 1; n <= 88; ++n) bet(b.EstablishedBets[size_t(BS(n, seat))]);
        for (int n = 0; n < 6; ++n) {
            bet(b.LayVigUpFront[size_t(n * kSeats + seat)]);
            bet(b.BuyVigUpFront[size_t(n * kSeats + seat)]);
            bet(b.ComePointFlatAmount[size_t(n * kSeats + seat)]);
        }
    }
}

void Check(Globals& G) {
    auto& b = G.bets;
    if (!(b.SelectedCheck >= 0 && b.SelectedCheck <= 10 && b.SelectedCheck != 6) && !InList(b.SelectedCheck, {990, 991, 992}))
        GameFileOutOfRange("SelectedCheck");
    for (int seat = 1; seat <= 8; ++seat) {
        if (!SeatHeld(G, seat)) continue;
        // Only a CheckStack may hold less than nothing; the gate steps a
        // layout bet down from what it holds.
        for (int bet = 1; bet <= kLastBet; ++bet)
            if (std::as_const(b.BetAmount)[size_t(BS(bet, seat))] < Money()) GameFileOutOfRange("bet amount");
        for (int bet = 0; bet <= 100; ++bet) {
            if (!InList(b.BetWorkingState[size_t(BS(bet, seat))], {-1, 0, 1, 2})) GameFileOutOfRange("working state");
            if (!InList(b.WorkOnComeOut[size_t(BS(bet, seat))], {-1, 0, 1})) GameFileOutOfRange("working default");
        }
    }
    CheckAmounts(G);
    // Settings that fall back to a safe value.
    if (b.BarDont != 2 && b.BarDont != 12) b.BarDont = 12;
    if (b.BetNeededToShoot < 0 || b.BetNeededToShoot > 2) b.BetNeededToShoot = 1;
    if (b.RoundBuyVig < 0 || b.RoundBuyVig > 2) b.RoundBuyVig = 0;
    if (b.RoundLayVig < 0 || b.RoundLayVig > 2) b.RoundLayVig = 0;
}

void Opened(const GameFileRefs&) {
    auto& b = g.bets;
    // Check values the configuration window would refuse (not above zero,
    // out of order, not whole multiples of the smallest, beyond what their
    // boxes take) go back to the defaults: the window's tab for them is where
    // the user would have to mend them.
    {
        const auto& d = b.Denominations;
        bool usable = true;
        for (int i = 1; i <= 5; ++i) {
            if (d[size_t(i)].Raw() <= 0 || d[size_t(i)] > kMostTyped) usable = false;
            else if (i > 1 && (d[size_t(i)] < d[size_t(i - 1)] || !IsWholeMultiple(d[size_t(i)], d[1]))) usable = false;
        }
        if (!usable) RestoreDefaultDenominations();
    }
    // The whole-payoff units follow the payoff tables and the smallest check
    // the file brought.
    ComputePayoffUnits();
    // The seats' working states as the file holds them, over the defaults
    // that follow their working flags.
    if (g.players.PlayerCount > 0) {
        const PerSeatBet<int32_t> working = b.BetWorkingState;
        ApplyWorkingDefaults();
        for (int seat = 1; seat <= 8; ++seat)
            if (SeatHeld(g, seat))
                for (int bet = 0; bet <= 100; ++bet) b.BetWorkingState[size_t(BS(bet, seat))] = working[size_t(BS(bet, seat))];
    }
    // The next roll logs no working-state change.
    for (int seat = 1; seat <= 8; ++seat)
        for (int bet = 1; bet <= kLastBet; ++bet)
            b.LoggedWorkingState[size_t(BS(bet, seat))] = b.BetWorkingState[size_t(BS(bet, seat))];
}

}  // namespace

const GameFileSubsystem kBetsGameFile = {.name = "bets", .head = kHead, .seat = kSeat, .check = Check, .opened = Opened};
