// The value of a variable token of the statement: bet amounts and bet
// statistics, bankrolls, hand and roll statistics, the point and dice,
// table and seat settings, the dice roll file, clocks and checkstacks.
#include <cmath>

#include "autobet/ScriptCodes.h"
#include "autobet/interpreter/Interpreter.h"
#include "autobet/interpreter/Internal.h"
#include "autobet/interpreter/Wagers.h"
#include "state/Globals.h"
#include "core/Ports.h"
#include "game/ProbabilityMatrix.h"
#include "game/Rng.h"
#include "rollfiles/DiceRollFile.h"
#include "stats/Advantage.h"

namespace {

double D(Money m) { return m.ToDouble(); }
// Roll count of one span, taken from the cell of seat 0 and event 0. The array is laid out as seat
// + 9 * span + 45 * event, and the span is the period less one, so T(2) belongs to period 3 and
// reads cell 18.
double T(int span) { return double(g.dice.RollEventCounts.at(size_t(9 * span))); }
// Rounds by way of Money, so that figures are cut to its decimals before they are combined.
double Round4(double v) { return D(ToMoney(v)); }

}  // namespace

// How many values behind the variable's token belong to it. DecodeVariable reads that many and
// AssignVariable returns the number to its caller, so a wrong count would shift what is taken for
// the next token.
int VariableModifierCount(int code) {
    if (code >= 1 && code <= 91) return 4;
    if (code >= 92 && code <= 999) return 1;
    if (code >= 1000 && code <= 1999) return 2;
    if (code >= 2000 && code <= 2999) return 3;
    if (code >= 3000 && code <= 3999) return 0;
    return code >= 4000 ? 4 : 0;
}

namespace {

// The roll event of a qualifier: a total 0..12 or a dice combination 1.1..6.6; -1 when neither.
int RollEvent(double v) {
    // Cell of each ordered pair of dice in the roll event counts: 1.2 is event 22 and 2.1 is event
    // 23. The pairs 1.1 and 6.6 share events 2 and 12 with the totals, since no other pair makes
    // those.
    static const int kGrid[6][6] = {{2, 22, 24, 27, 33, 39},  {23, 13, 29, 35, 41, 48}, {25, 30, 14, 43, 50, 54},
                                    {28, 36, 44, 15, 56, 60}, {34, 42, 51, 57, 16, 63}, {40, 49, 55, 61, 64, 12}};
    if (v == std::floor(v)) return v >= 0 && v <= 12 ? int(v) : -1;
    const double whole = std::floor(v);
    if (whole < 1 || whole > 6) return -1;
    // Rounded, not truncated: 1.2 - 1 comes out slightly below 0.2 in binary, and cutting it off
    // would make the second die a 1.
    const int first = int(whole), second = int(std::lround((v - whole) * 10));
    if (second < 1 || second > 6) return -1;
    // The combination is the number "first.second" exactly; a quotient of
    // two whole numbers is rounded as the reading of its decimal text is.
    if (v != double(10 * first + second) / 10) return -1;
    return kGrid[first - 1][second - 1];
}

// Works out one figure of one bet from the tables of decided, won and lost bets. The aspect picks
// the table or the combination: 2 is won, 3 lost, 4 won less lost, 5 that difference as a
// percentage, and 0, 1 and 10 the wagers, read from the decided table.
struct BetFigures {
    // s is the seat, c the seat plus nine times the period less one, b the bet code and q the
    // qualifier, already reduced by 20 from what the script's token holds.
    int s, c, b, period, aspect, q;
    // The cell of statistic k of the bet, the seat and the period's span.
    size_t Cell(int k) const { return BetResultTable::Index(s, c / kSeats, b, k); }
    double X(const BetResultTable& v, int k) const { return D(v.at(Cell(k))); }
    double Dk(int k) const { return X(g.stats.BetsDecidedStats, k); }
    double Wk(int k) const { return X(g.stats.BetsWonStats, k); }
    double Lk(int k) const { return X(g.stats.BetsLostStats, k); }
    const BetResultTable& Stats() const {
        return aspect == 2 ? g.stats.BetsWonStats : aspect == 3 ? g.stats.BetsLostStats : g.stats.BetsDecidedStats;
    }
    // The current roll number on the scale that statistic 5 is compared with. Period 2 normally
    // counts by T(2), but when T(2) is smaller than T(1) + T(0) the numbering carries on from
    // T(3): with T(0) = 3, T(1) = 8, T(2) = 5 and T(3) = 200 it gives 205.
    double N() const {
        switch (period) {
            case 2: return T(2) < T(1) + T(0) ? T(3) + T(2) : T(2);
            case 4: return T(3) + T(2);
            case 5: return T(4);
            default: return T(2);
        }
    }
    // The one recorded at roll number `last` fell on the period's latest roll.
    bool OnLastRoll(double last) const {
        double d = 0;
        switch (period) {
            // Period 2 ended before the T(0) rolls of period 1, so these come off as well. With
            // T(2) = 50, T(1) = 8 and T(0) = 3, its latest roll is number 47. The test must split
            // the cases as N() does.
            case 2: d = T(2) >= T(1) + T(0) ? T(2) - last - T(0) : T(3) + T(2) - last - T(0); break;
            case 4: d = T(3) - last; break;
            case 5: d = T(4) - last; break;
            default: d = T(2) - last; break;
        }
        return d == 0;
    }
    // Per simulated hour of statistic k of `v`, the money product first.
    double PerHour(const BetResultTable& v, int k) const {
        // Divides by the period's roll count, so the caller must first make sure that it is not
        // zero, as qualifiers 10 and 11 do. An amount of 250 over 50 rolls at 100 rolls per hour
        // gives 500.
        const Money m = v.at(Cell(k)) * g.config.RollsPerHour;
        return D(m) / T(period - 1);
    }
    // 1 when the bet won on the period's latest roll, -1 when it lost, 0 when neither or nothing
    // was decided. The win is tested first and decides if both were recorded on that roll.
    int NetLastRoll() const {
        if (Dk(6) <= 0) return 0;
        if (OnLastRoll(Wk(5))) return 1;
        if (OnLastRoll(Lk(5))) return -1;
        return 0;
    }

    // The bet as it stands (qualifiers 13 to 20), of the wagers only.
    double Wager() const { return IsStandingQualifier(q) ? StandingWager(b, s, q) : VigUpFront(); }

    // The vig paid up front on a lay or buy bet; any other bet has none.
    double VigUpFront() const {
        const auto& bets = g.bets;
        // Lay bets 1 to 6 and buy bets 37 to 42 each have their own array, numbered from the first
        // of the group: bet 38 for seat 3 is cell 3 + 9 = 12. Any other bet is reported as a
        // script error with the value 0.
        if (b >= 1 && b <= 6) return D(bets.LayVigUpFront.at(size_t(s + 9 * (b - 1))));
        if (b >= 37 && b <= 42) return D(bets.BuyVigUpFront.at(size_t(s + 9 * (b - 37))));
        g.autobet.RunErrorCode = rte::VigNotLayOrBuy;
        return 0;
    }

    bool Wagers() const { return aspect == 0 || aspect == 1 || aspect == 10; }
    // The qualifier names the bet as it stands, not a statistic of it.
    bool AsItStands() const { return q >= 13 && q <= 20; }

    double Value() const {
        // Only a wager can be read as it stands; for won, lost or net the qualifiers 13 to 20 give
        // 0.
        if (AsItStands()) return Wagers() ? Wager() : 0;
        return Figure();
    }

    // Every figure but the bet as it stands.
    double Figure() const {
        const bool wagers = Wagers();
        // A plain figure comes straight from one table. Aspects 4 and 5 need the won and lost
        // tables together, and an aspect outside these has the value 0.
        const bool plain = wagers || aspect == 2 || aspect == 3;
        if (!plain && aspect != 4 && aspect != 5) return 0;
        // Happens when the script's qualifier value was below 20, before the offset was taken off.
        if (q < 0) throw RunFault("Subscript out of range", 9);
        const BetResultTable& x = Stats();
        const auto Xk = [&](int k) { return X(x, k); };
        switch (q) {
            case 1: case 2: case 3: case 4:
                if (plain) return Xk(q);
                if (aspect == 4) return Wk(q) - Lk(q);
                // With 6 won, 4 lost and 10 decided this is 20 percent. Nothing decided gives 0
                // and avoids the division.
                return Dk(q) > 0 ? 100 * (Wk(q) - Lk(q)) / Dk(q) : 0;
            case 5: {
                if (plain) return Xk(1) > 0 ? Xk(2) / Xk(1) : 0;
                // The average win less the average loss, a side without entries counting as 0. For
                // the percentage it is set against the average decided bet: 10 wins of 120 in all
                // and 10 losses of 100 give 12 - 10 = 2, and 100 * 2 * 20 / 220 is about 18.18.
                double n = (Wk(1) > 0 ? Wk(2) / Wk(1) : 0) - (Lk(1) > 0 ? Lk(2) / Lk(1) : 0);
                if (aspect == 4) return n;
                if (Lk(1) > 0) n = Round4(n);
                return Dk(2) > 0 ? 100 * n * Dk(1) / Dk(2) : n;
            }
            case 6:
                if (plain) return Xk(6);
                if (aspect == 4) return Wk(6) - Lk(6);
                return Dk(6) > 0 ? 100 * (Wk(6) - Lk(6)) / Dk(6) : 0;
            case 7:
                if (!plain) return 0;
                // Without an entry there is no roll to count from, so the script gets an error
                // that fits the aspect. Otherwise the result is the number of rolls since the last
                // one.
                if (Xk(6) <= 0) {
                    g.autobet.RunErrorCode = aspect == 2 ? rte::NoWins : aspect == 3 ? rte::NoLosses : rte::NoWagers;
                    return 0;
                }
                return N() - Xk(5);
            case 8: case 9: {
                if (plain) {
                    // Qualifier 8 answers with 1 whether it happened on the latest roll, qualifier
                    // 9 with the amount; both give 0 when it did not.
                    const bool last = Xk(6) > 0 && OnLastRoll(Xk(5));
                    return !last ? 0 : q == 8 ? 1 : Xk(6);
                }
                const int net = NetLastRoll();
                if (q == 8) return aspect == 4 ? net : 100.0 * net;
                if (net == 0) return 0;
                if (aspect == 4) return net > 0 ? Wk(6) : -Lk(6);
                // The division needs no check of its own: NetLastRoll returns something other than
                // 0 only when Dk(6) is above zero.
                return net > 0 ? 100 * Wk(6) / Dk(6) : -100 * Lk(6) / Dk(6);
            }
            case 10: case 11: {
                const int k = q == 10 ? 1 : 2;
                // A period without rolls has no hourly rate; PerHour would divide by zero.
                if (T(period - 1) < 1) return 0;
                if (plain) return PerHour(x, k);
                // Each side is rounded before the subtraction, so the net equals the difference of
                // the two hourly figures as rounded amounts.
                const double net = Round4(PerHour(g.stats.BetsWonStats, k)) - Round4(PerHour(g.stats.BetsLostStats, k));
                if (aspect == 4) return net;
                return Dk(k) > 0 ? net * 100 / Round4(PerHour(g.stats.BetsDecidedStats, k)) : net;
            }
            case 12:
                if (plain) return 0;
                // The expected result of what was actually decided: the sum in statistic 2 times
                // the expectation per decision. Aspect 5 gives the expectation alone, as a
                // percentage, and needs no decided bets.
                if (aspect == 4) return Dk(2) * ExpectedValuePerDecision(b);
                return ExpectedValuePerDecision(b) * 100;
            default: break;
        }
        return q <= 20 && wagers ? Wager() : 0;  // a qualifier past 20 has no figure
    }
};

// Eleven totals of 45 cells make the 495 of one kind. Kind 1 counts all come-out rolls, 2 the
// passes and 3 the misses: c = 18, total 7, kind 2 is cell 18 + 225 + 495 = 738.
double ComeOut(int c, int total, int kind) {
    return double(g.dice.ComeOutResults.at(size_t(c + 45 * (total - 2) + 495 * (kind - 1))));
}

double ComeOutSum(int c, int kind, std::initializer_list<int> totals) {
    double sum = 0;
    for (int t : totals) sum += ComeOut(c, t, kind);
    return sum;
}

constexpr std::initializer_list<int> kAllTotals = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
constexpr std::initializer_list<int> kPoints = {4, 5, 6, 8, 9, 10};

// S(k): come-out results of kind k over the totals the qualifier selects.
double ComeOutSelected(int c, int kind, int q) {
    // Qualifier 0 takes all totals, 14 those that set no point, 15 the six points, and 2 to 12 a
    // single total. Others, such as 1 or 13, are faults, as they would index outside the kind's
    // cells.
    if (q == 0) return ComeOutSum(c, kind, kAllTotals);
    if (q == 14) return ComeOutSum(c, kind, {2, 3, 7, 11, 12});
    if (q == 15) return ComeOutSum(c, kind, kPoints);
    if (q < 2 || q > 12) throw RunFault("Subscript out of range", 9);
    return ComeOut(c, q, kind);
}

// With nothing to compare against, the part itself is returned in place of a division by zero.
double Percent(double part, double whole) { return whole > 0 ? 100 * part / whole : part; }

// True is -1, in the Basic manner. A condition only asks whether the value differs from 0.
double Flagged(bool b) { return b ? -1 : 0; }

double TableValue(int code) {
    auto& d = g.dice;
    const bool rollFileOpen = !g.rollfiles.DiceRollFilePath.empty();
    // The end-of-file test and both roll numbers mean nothing without an open roll file, so the
    // script gets an error and the value 0.
    if ((code >= 3005 && code <= 3007) && !rollFileOpen) {
        g.autobet.RunErrorCode = rte::RollFileNotOpen;
        return 0;
    }
    switch (code) {
        case 3000: return Flagged(g.table.HotKeyRunning || g.autobet.InitializingRun);
        case 3001: return Flagged(T(2) == 0);
        case 3002: return Flagged(T(0) == 0);
        case 3005: return Flagged(double(g.rollfiles.NextRollNumber) > double(DiceRollFileRolls()));
        case 3006: return double(g.rollfiles.NextRollNumber);
        case 3007: return double(DiceRollFileRolls());
        case 3200: return g.players.Shooter;
        case 3201: return g.players.LastShooter;
        case 3202: return g.players.HandStarter;
        case 3203: return g.players.Bettor;
        case 3204: return g.autobet.ScriptPlayer;
        case 3300:
            // Before the first roll there is neither a pass nor a miss, and both 3300 and 3301 are
            // false. After it, PointBeforeRoll tells which rule applies: 0 means the roll was a
            // come-out, otherwise the point or a 7 decides.
            if (T(2) == 0) return 0;
            return Flagged(d.PointBeforeRoll == 0 ? (d.DiceTotal == 7 || d.DiceTotal == 11) : d.DiceTotal == d.PointBeforeRoll);
        case 3301:
            if (T(2) == 0) return 0;
            return Flagged(d.PointBeforeRoll == 0 ? (d.DiceTotal == 2 || d.DiceTotal == 3 || d.DiceTotal == 12)
                                                  : (d.DiceTotal == 7 && d.PointBeforeRoll >= 1));
        case 3500: return d.Point;
        case 3501: return d.LastPoint;
        case 3502: return d.PointBeforeRoll;
        case 3510: return d.DiceTotal;
        // Dice 3 and 5 read as 3.5, the notation that RollEvent takes for a combination.
        case 3511: return d.Die1 + d.Die2 * 0.1;
        case 3512: return d.Die1;
        case 3513: return d.Die2;
        case 3603: return D(g.config.RollsPerHour);
        case 3610: return D(g.bets.MinPlacardBet);
        case 3611: return D(g.bets.MaxPlacardBet);
        case 3655: return d.LastSeed;
        case 3672: return d.RngChoice + 1;
        case 3691: return D(g.config.CompRate);
        case 3693: case 3696: return double(Clock().NowMs());
        case 3697: return g.core.MsgResult;
        case 3698: return Rnd();
        case 3704: return Flagged(d.Point == 0);
        case 3705: return Flagged(d.Point > 0);
        // Asks about the roll just made, unlike 3704, which looks at the point as it is now. The
        // roll count keeps it false while there has been no roll.
        case 3706: return Flagged(T(2) > 0 && d.PointBeforeRoll == 0);
        case 3707: return Flagged(d.PointBeforeRoll > 0);
        case 3708: return Flagged(d.DiceTotal == 7 && d.PointBeforeRoll > 0);
        // The point that stood before the roll is gone, whether it was made or lost to a 7.
        case 3709: return Flagged(d.Point == 0 && d.PointBeforeRoll > 0);
        case 3710: return Flagged(d.Point > 0);
        case 3711: return Flagged(d.Point == 0);
        default: return 0;
    }
}

double SeatValue(int code, int s) {
    const auto& ap = g.autoplay;
    const size_t i = size_t(s);
    switch (code) {
        // What the player still has to hand: the bankroll includes the bets on the table, so these
        // are taken off.
        case 651: return D(g.players.Bankroll.at(i) - g.bets.TotalBetsUp.at(i));
        case 655: return D(g.players.BankrollOffTable.at(i));
        case 670: return ap.HandleWinningBets.at(i) + 1;
        case 671: return ap.HandleLosingBets.at(i) + 1;
        case 700: return ap.AutoTakeFullOdds.at(i);
        case 701: return ap.AutoLayFullOdds.at(i);
        case 702: return ap.AutoDownPlaceBets.at(i);
        case 703: return ap.AutoPassDice.at(i);
        default: return 0;
    }
}

double PeriodValue(int code, int c) {
    const auto& d = g.dice;
    const auto& pl = g.players;
    const size_t i = size_t(c);
    const double hands = double(d.HandCount.at(i));
    // Averages are 0 until a hand has been counted.
    const auto perHand = [&](double v) { return hands < 1 ? 0 : v / hands; };
    switch (code) {
        case 1100: {
            double comp = 0, expected = 0;
            Money handle, action;
            int64_t bets = 0, rolls = 0;
            // Fills all its reference arguments in one pass; only the comp is wanted here.
            SumExpectedResults(comp, handle, bets, rolls, expected, action, c);
            return comp;
        }
        case 1200: {
            const double rph = D(g.config.RollsPerHour);
            if (rph == 0) throw RunFault("Division by zero", 11);
            // Simulated hours: 150 rolls at 100 rolls per hour are 1.5.
            return double(d.RollEventCounts.at(i)) / rph;
        }
        case 1300: return D(pl.BeginningBankroll.at(i));
        case 1301: return D(pl.Bankroll.at(i));
        case 1302: return D(pl.BankrollHigh.at(i));
        case 1303: return D(pl.BankrollLow.at(i));
        case 1500: return hands;
        case 1501: return double(d.MostRollsInHand.at(i));
        case 1502: return perHand(double(d.RollEventCounts.at(i)));
        case 1503: return double(d.MostComeOutRollsInHand.at(i));
        case 1504: return perHand(ComeOutSum(c, 1, kAllTotals));
        case 1505: return double(d.MostPassesInHand.at(i));
        case 1506: return perHand(ComeOutSum(c, 2, kAllTotals));
        case 1507: return double(d.MostMissesInHand.at(i));
        case 1508: return perHand(ComeOutSum(c, 3, kAllTotals));
        default: return 0;
    }
}

double EventValue(int code, int c, double qualifier) {
    const auto& d = g.dice;
    // A qualifier that is neither a total nor a combination ends here as a script error, before it
    // could be used as an index.
    const int e = RollEvent(qualifier);
    if (e < 0) {
        g.autobet.RunErrorCode = rte::RollsOutOfLimits;
        return 0;
    }
    // Event 0 is the count of all rolls, so the bare period cell gives the total and 45 * e leads
    // to the event's own count: c = 18 and event 7 is cell 333.
    const double rolls = double(d.RollEventCounts.at(size_t(c)));
    const double count = double(d.RollEventCounts.at(size_t(c + 45 * e)));
    const auto probable = [&](int matrix) { return double(EventProbabilityPercent(e, matrix)); };
    switch (code) {
        // 2501 and 2502 follow the probability setting in force, while 2506 and 2507 always use
        // matrix 0 and 2508 and 2509 matrix -1. The expected count is the percentage of the rolls
        // made: 25 percent of 60 rolls is 15.
        case 2501: return probable(g.dice.UseSkewedProbability);
        case 2502: return probable(g.dice.UseSkewedProbability) * rolls / 100;
        case 2503:
            if (rolls < 1) return 0;
            return 100 * count / rolls;
        case 2504: return count;
        // Kept per event only, so seat and period make no difference here.
        case 2505: return double(d.RollsSinceEvent.at(size_t(e)));
        case 2506: return probable(0);
        case 2507: return probable(0) * rolls / 100;
        case 2508: return probable(-1) * rolls / 100;
        case 2509: return probable(-1);
        default: return 0;
    }
}

// Codes 2600 to 2605 come in pairs of a count and its share of all come-out rolls. Codes 4606 and
// 4607 fall through the switch and count only rolls that set a point, with the kind taken from the
// aspect.
double ComeOutValue(int code, int c, int aspect, int q) {
    const double comeOuts = ComeOutSum(c, 1, kAllTotals);
    switch (code) {
        case 2600: return ComeOutSelected(c, 1, q);
        case 2601: return Percent(ComeOutSelected(c, 1, q), comeOuts);
        case 2602: return ComeOutSelected(c, 2, q);
        case 2603: return Percent(ComeOutSelected(c, 2, q), comeOuts);
        case 2604: return ComeOutSelected(c, 3, q);
        case 2605: return Percent(ComeOutSelected(c, 3, q), comeOuts);
        default: break;
    }
    // Aspects 6, 7 and 8 stand for kinds 1, 2 and 3.
    const int kind = aspect - 5;
    if (kind < 1 || kind > 3) throw RunFault("Subscript out of range", 9);
    double points = 0;
    if (q == 0) points = ComeOutSum(c, kind, kPoints);
    else if (q == 4 || q == 5 || q == 6 || q == 8 || q == 9 || q == 10) points = ComeOut(c, q, kind);
    else {
        g.autobet.RunErrorCode = rte::PointsOutOfLimits;
        return 0;
    }
    return code == 4606 ? points : Percent(points, comeOuts);
}

}  // namespace

// Sorts a variable's code into a family and reads its modifiers, which follow the token at
// position. It looks at no seat or game figure, so one result can be evaluated again later with
// whatever holds then.
VariableRef DecodeVariable(double code, const TokenArray& w, size_t position) {
    using F = VariableFamily;
    VariableRef v;
    v.code = ToInt32(code);
    v.count = VariableModifierCount(v.code);
    const auto slot = [&](size_t k) { return w.at(position + k).value; };
    if (v.count >= 1) v.player = ToInt32(slot(1));
    if (v.count >= 2) v.period = ToInt32(slot(2));
    const int c = v.code;
    if (c >= 1 && c <= 91) {
        v.aspect = ToInt32(slot(3));
        // The token carries the qualifier 20 higher than BetFigures uses it: 33 in the slot is
        // qualifier 13, the first of a bet as it stands.
        v.qualifier = ToInt32(slot(4)) - 20;
        // Built only to ask which family applies. Neither question looks at the seat or the period
        // cell, so zeros will do.
        const BetFigures figures{0, 0, c, v.period, v.aspect, v.qualifier};
        v.family = figures.AsItStands() && figures.Wagers() ? F::Wager : F::BetFigure;
    } else if (c >= 100 && c <= 199) {
        v.family = F::CheckStack;
    } else if (c >= 800 && c <= 899) {
        v.family = F::Text;
    } else if (c >= 600 && c <= 799) {
        v.family = F::Seat;
    } else if (c >= 1000 && c <= 1999) {
        v.family = F::Period;
    } else if (c >= 2501 && c <= 2509) {
        v.family = F::Event;
        // Stays a double, because a combination such as 3.5 would be lost in a whole number.
        v.event = slot(3);
    } else if (c >= 2600 && c <= 2605) {
        v.family = F::ComeOut;
        v.qualifier = ToInt32(slot(3));
    } else if (c == 4606 || c == 4607) {
        v.family = F::ComeOut;
        v.aspect = ToInt32(slot(3));
        v.qualifier = ToInt32(slot(4));
    } else if (c >= 3000 && c <= 3999) {
        v.family = F::Table;
    }
    return v;
}

// Works out a decoded variable from the present state of the game. The result starts as the number
// 0 and keeps that value when a fault is trapped, so the caller has a defined operand beside the
// error.
void AssignDecodedVariable(const VariableRef& v, int32_t& kind, double& value) {
    using F = VariableFamily;
    try {
        kind = tk::Number;
        value = 0;
        const int code = v.code;
        const int s = v.count >= 1 ? SelectorSeat(v.player) : 0;
        // The cell shared by the per-period arrays: seat 3 in period 3 is 3 + 18 = 21.
        const int c = s + 9 * (v.period - 1);
        switch (v.family) {
            case F::Wager: value = BetFigures{s, c, code, v.period, v.aspect, v.qualifier}.Wager(); break;
            case F::BetFigure: value = BetFigures{s, c, code, v.period, v.aspect, v.qualifier}.Value(); break;
            case F::CheckStack: value = D(g.bets.BetAmount.at(size_t(s + 9 * code))); break;
            case F::Text:
                kind = tk::String;
                // The text is not fetched here. Code and seat are packed into one negative number
                // that refers to it: code 803 of seat 2 becomes -2803.
                value = -(code + 1000.0 * s);
                break;
            case F::Seat: value = SeatValue(code, s); break;
            case F::Period: value = PeriodValue(code, c); break;
            case F::Event: value = EventValue(code, c, v.event); break;
            case F::ComeOut: value = ComeOutValue(code, c, v.aspect, v.qualifier); break;
            case F::Table: value = TableValue(code); break;
            case F::None: break;
        }
    } catch (const std::exception& e) {
        TrapRunFault("Auto-bet AssignVariable", e);
    }
}

// Replaces a variable token by its value. On entry value holds the variable's code, which must be
// copied before value is cleared. The return is the number of modifier values used; it is 0 only
// for a variable without any or when decoding itself fails.
int AssignVariable(int32_t& kind, double& value, int position) {
    try {
        const double code = value;
        kind = tk::Number;
        value = 0;
        const VariableRef v = DecodeVariable(code, g.autobet.WorkElements, size_t(position));
        AssignDecodedVariable(v, kind, value);
        return v.count;
    } catch (const std::exception& e) {
        TrapRunFault("Auto-bet AssignVariable", e);
        return 0;
    }
}
