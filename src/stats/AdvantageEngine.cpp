/*
 * Computes the expected result, spread and length of one bet from the dice probabilities and
 * payoffs in g. Evaluate builds a Grid of the dice and then goes one of two ways: bets judged on a
 * single roll get their net results written into the grid and summed by OneRoll, while the others
 * are worked out over their whole course, mostly as a Life that Closed turns into figures. Div
 * throws an EngineFault on a zero divisor, and the public FigureAdvantage catches it, so a fault
 * yields five zeros and not half a result.
 */
#include "stats/AdvantageEngine.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "state/Globals.h"
#include "core/TextHelpers.h"
#include "game/ProbabilityMatrix.h"
#include "stats/Advantage.h"
#include "stats/MultiRollOdds.h"

namespace {

constexpr int kPoints[6] = {4, 5, 6, 8, 9, 10};

// A run-time fault of the engine: ends the call with five zeros.
struct EngineFault {
    const char* description;
    int number;
};

// Plain floating-point division by zero would give infinity or NaN and carry it into later
// figures, so it is raised as a fault: 0/0 as number 6, any other dividend as number 11.
double Div(double a, double b) {
    if (b == 0) throw a == 0 ? EngineFault{"Overflow", 6} : EngineFault{"Division by zero", 11};
    return a / b;
}

double Ratio(const PayoffEntry& e) { return Div(e.Amount.ToDouble(), e.Base.ToDouble()); }
double BetRatio(int bet) { return Ratio(g.bets.Payoffs[size_t(bet)]); }

bool ZeroOutcomesCount() { return g.stats.IncludeZeroOutcomes != 0; }

// The dice in force and the outcome of a unit bet on every combination.
struct Grid {
    double total[13]{};   // P(T)
    double p[7][7]{};     // P(d1, d2)
    double x[7][7]{};     // net result of a unit bet on (d1, d2)

    void Fill(double v) {
        for (auto& row : x)
            for (double& c : row) c = v;
    }
    void Pair(int a, int b, double v) { x[a][b] = v; x[b][a] = v; }
    void Total(int t, double v) {
        for (int d1 = 1; d1 <= 6; ++d1)
            if (t - d1 >= 1 && t - d1 <= 6) x[d1][t - d1] = v;
    }
};

// Totals and combinations are filled separately, since LineBet and its like read total while
// OneRoll reads p. True dice give 3/36 for a 4 and 6/36 for a 7; the skewed table is in units of
// 1/100000.
Grid DiceModel() {
    Grid m;
    const bool skewed = g.dice.UseSkewedProbability != 0;
    const auto& cells = g.dice.ProbabilityMatrix;
    for (int t = 2; t <= 12; ++t)
        m.total[t] = skewed ? cells[size_t(ProbCell(1, 1, t - 1))] / 100000.0 : (6 - std::abs(7 - t)) / 36.0;
    for (int d1 = 1; d1 <= 6; ++d1)
        for (int d2 = 1; d2 <= 6; ++d2)
            m.p[d1][d2] = skewed ? cells[size_t(ProbCell(1, CombinationColumn(d1, d2), CombinationRow(d1, d2)))] /
                                       100000.0
                                 : 1 / 36.0;
    return m;
}

// Here p is the expected result of a roll, d the chance of a nonzero result, and p / d the result
// per decision. Winning 7 to 6 on the 6 and losing on the 7 with true dice gives p = (5 × 7/6 - 6)
// / 36 = -0.00463 and d = 11/36, so -0.01515 per decision and 3.27 rolls.
AdvantageFigures OneRoll(const Grid& m) {
    AdvantageFigures r;
    double p = 0, d = 0;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b)
            if (m.x[a][b] != 0) { p += m.x[a][b] * m.p[a][b]; d += m.p[a][b]; }
    // When zero outcomes count, every roll is a decision, so the per-decision figures equal the
    // per-roll ones.
    if (ZeroOutcomesCount()) d = 1;
    double q = 0;
    if (d != 0) {
        q = p / d;
        r.rollsPerDecision = RoundDecimals(1 / d, 2);
    }
    double varRoll = 0, varDecision = 0;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) {
            const double x = m.x[a][b];
            varRoll += (x - p) * (x - p) * m.p[a][b];
            if (d != 0 && (x != 0 || ZeroOutcomesCount())) varDecision += (x - q) * (x - q) * m.p[a][b] / d;
        }
    r.evPerRoll = p;
    r.evPerDecision = q;
    r.sdPerRoll = std::sqrt(varRoll);
    r.sdPerDecision = std::sqrt(varDecision);
    return r;
}

// A bet followed from placement to decision: its outcomes (value, weight),
// the chances it wins and loses, its expected result and rolls.
struct Life {
    // Weights are chances over one whole life of the bet. A push is not entered, so W + L can fall
    // short of 1.
    std::vector<std::pair<double, double>> outcomes;
    double W = 0, L = 0, E = 0, D = 0;
    void Win(double x, double w) { outcomes.push_back({x, w}); W += w; E += x * w; }
    void Lose(double w) { outcomes.push_back({-1, w}); L += w; E -= w; }
};

double Spread(const Life& life, double mean, double scale) {
    double v = 0;
    for (const auto& [x, w] : life.outcomes) v += (x - mean) * (x - mean) * w * scale;
    return v;
}

// The closed-form scheme; `normalised` divides every weight by W + L
// before the deviations (Don't Pass with zero outcomes not counted).
AdvantageFigures Closed(const Life& life, bool normalised = false) {
    AdvantageFigures r;
    // E and D cover the whole life, pushes included; dividing both by W + L restates them per win
    // or loss. True dice with 12 barred on the Don't Pass give D = 3.376 and W + L = 35/36, hence
    // 3.47 rolls per decision. In E / D that factor cancels.
    const double decided = life.W + life.L;
    if (ZeroOutcomesCount()) {
        r.evPerDecision = life.E;
        r.rollsPerDecision = life.D;
    } else {
        r.evPerDecision = Div(life.E, decided);
        r.rollsPerDecision = Div(life.D, decided);
    }
    r.evPerRoll = Div(life.E, life.D);
    const double scale = normalised && !ZeroOutcomesCount() ? Div(1, decided) : 1;
    r.sdPerDecision = std::sqrt(Spread(life, r.evPerDecision, scale));
    r.sdPerRoll = std::sqrt(Spread(life, r.evPerRoll, scale) / life.D);
    return r;
}

double Chance(const Grid& m, int n) { return m.total[n] + m.total[7]; }

// Pass Line, or the Don't Pass with `dont`, over the whole life of the
// bet; the barred number pushes the Don't Pass.
AdvantageFigures LineBet(const Grid& m, bool dont) {
    const double p7 = m.total[7];
    const double comeOut = BetRatio(dont ? 48 : 45);
    Life life;
    for (int t : {2, 3, 12}) {
        if (!dont) life.Lose(m.total[t]);
        else if (t != g.bets.BarDont) life.Win(comeOut, m.total[t]);
    }
    for (int t : {7, 11}) {
        if (dont) life.Lose(m.total[t]);
        else life.Win(comeOut, m.total[t]);
    }
    // Totals that end the bet on the come-out roll cost one roll each, the barred number too.
    life.D = m.total[2] + m.total[3] + m.total[12] + m.total[7] + m.total[11];
    for (int i = 0; i < 6; ++i) {
        const int n = kPoints[i];
        const double c = Chance(m, n), pn = m.total[n];
        if (c == 0) continue;
        // The point is set with chance pn, then made with chance pn / c. For the 4 with true dice
        // that is 3/36 × 3/9 = 1/36 made and 3/36 × 6/9 = 2/36 lost to the seven.
        const double made = pn * pn / c, sevenOut = pn * p7 / c;
        life.Win(BetRatio((dont ? 7 : 19) + i), dont ? sevenOut : made);
        life.Lose(dont ? made : sevenOut);
        // One roll sets the point and 1 / c more are expected to resolve it: the 4 has c = 1/4, so
        // 5 rolls weighted by 3/36.
        life.D += (1 + 1 / c) * pn;
    }
    return Closed(life, dont);
}

// The odds behind a point, from the moment it is set; `lay` for the
// Don't side, `first` the first entry of the odds payoffs.
AdvantageFigures LineOdds(const Grid& m, bool lay, int first) {
    const double p7 = m.total[7];
    double setsPoint = 0;
    for (int n : kPoints) setsPoint += m.total[n];
    Life life;
    for (int i = 0; i < 6; ++i) {
        const int n = kPoints[i];
        const double c = Chance(m, n), pn = m.total[n];
        if (c == 0) continue;
        // The bet starts with a point already set, so a number is weighted by its share among the
        // points, 3/24 for the 4 with true dice, not by its chance on a roll. Dice that roll
        // sevens but no point number fault here on 0/0.
        const double share = Div(pn, setsPoint);
        const double win = share * (lay ? p7 : pn) / c, lose = share * (lay ? pn : p7) / c;
        life.Win(BetRatio(first + i), win);
        life.Lose(lose);
        life.D += share / c;
    }
    return Closed(life);
}

// Settled within two rolls: 2, 3, 11 and 12 lose at once, a first-roll 7 wins or loses by the
// flag, and after a point only an immediate 7 wins. True dice give 12/36 + 2 × 24/36 = 1.67 rolls.
AdvantageFigures PointSeven(const Grid& m, bool sevenOnComeOut) {
    const double p7 = m.total[7];
    Life life;
    for (int t : {2, 3, 11, 12}) life.Lose(m.total[t]);
    if (sevenOnComeOut)
        life.Win(Ratio(g.bets.SevenPoint7Payoffs[1]), p7);
    else
        life.Lose(p7);
    const double afterPoint = sevenOnComeOut ? Ratio(g.bets.SevenPoint7Payoffs[2]) : BetRatio(88);
    life.D = m.total[2] + m.total[3] + m.total[11] + m.total[12] + p7;
    for (int n : kPoints) {
        life.Win(afterPoint, m.total[n] * p7);
        life.Lose((1 - p7) * m.total[n]);
        life.D += 2 * m.total[n];
    }
    return Closed(life);
}

// Wins when four rolls pass without a seven, (5/6)^4 = 0.482 with true dice, and loses at the
// first seven. It cannot push, so W + L is 1 and the zero-outcomes setting plays no part; Closed
// is not needed.
AdvantageFigures FourRollsNoSeven(const Grid& m) {
    const double p7 = m.total[7], miss = 1 - p7;
    const double r = BetRatio(87);
    Life life;
    life.Win(r, std::pow(miss, 4));
    for (int k = 0; k <= 3; ++k) life.Lose(std::pow(miss, k) * p7);
    // Win and Lose were called to fill the outcome list; L and E are set again from W so that W +
    // L is not off through rounding.
    life.L = 1 - life.W;
    life.E = r * life.W - life.L;
    // The last term is three rolls without a seven: the fourth settles the bet whatever it shows.
    // True dice give 3.11 rolls.
    life.D = p7 + 2 * p7 * miss + 3 * p7 * miss * miss + 4 * miss * miss * miss;
    AdvantageFigures f;
    f.evPerDecision = life.E;
    f.rollsPerDecision = life.D;
    f.evPerRoll = Div(life.E, life.D);
    f.sdPerDecision = std::sqrt(Spread(life, f.evPerDecision, 1));
    f.sdPerRoll = std::sqrt(Spread(life, f.evPerRoll, 1) / life.D);
    return f;
}

AdvantageFigures Collection(int bet) {
    double w = 0, l = 0, d = 0;
    if (bet == 84) CalcAllSmallOdds(w, l, d);
    else if (bet == 85) CalcAllTallOdds(w, l, d);
    else CalcMakeAllOdds(w, l, d);
    const double r = BetRatio(bet);
    AdvantageFigures f;
    f.rollsPerDecision = d;
    f.evPerDecision = r * w - l;
    if (d != 0) {
        f.evPerRoll = f.evPerDecision / d;
        const double e = f.evPerRoll;
        f.sdPerRoll = std::sqrt(((r - e) * (r - e) * w + (-1 - e) * (-1 - e) * l) / d);
    }
    const double e = f.evPerDecision;
    f.sdPerDecision = std::sqrt((r - e) * (r - e) * w + (-1 - e) * (-1 - e) * l);
    return f;
}

AdvantageFigures Fire() {
    // Has to run first, because the rolls per hand and the chances are read from g.stats
    // afterwards.
    ComputeFireBetProbabilities();
    const double rolls = g.stats.FireBetRollsPerHand;
    AdvantageFigures f;
    f.rollsPerDecision = rolls;
    if (!(rolls > 0)) return f;
    const auto& chance = g.stats.FireBetPointsProbability;
    double e = 0;
    // The ratio for k points is taken as the net result, with no stake subtracted, so a losing
    // count needs a negative Amount in the table.
    for (int k = 0; k <= 6; ++k) e += Ratio(g.bets.FirePayoffs[size_t(k)]) * chance[size_t(k)];
    double v = 0;
    for (int k = 0; k <= 6; ++k) {
        const double x = Ratio(g.bets.FirePayoffs[size_t(k)]);
        v += (x - e) * (x - e) * chance[size_t(k)];
    }
    f.evPerDecision = e;
    f.evPerRoll = e / rolls;
    f.sdPerDecision = std::sqrt(v);
    f.sdPerRoll = std::sqrt(v / rolls);
    if (ZeroOutcomesCount()) {
        f.evPerDecision = f.evPerRoll;
        f.sdPerDecision = f.sdPerRoll;
    }
    return f;
}

// Lay 4..10 (bets 1..6): the win less the lay vig, charged on the win.
double LayRatio(int bet) {
    const PayoffEntry& e = g.bets.Payoffs[size_t(bet)];
    const double r = Ratio(e);
    if (e.Amount <= Money()) return r;
    const double vig = g.bets.LayVigPct.ToDouble() * r;
    if (g.bets.LayVigAllBets != 0) {
        // With a win of 0.5 and a rate of 0.05 the vig is 0.025 per unit bet. Charged on every bet
        // it is part of the stake: f = 1/1.025, and a win brings 0.5f - (1 - f) = 0.463. Charged
        // on wins alone, it brings 0.475.
        const double f = 1 / (1 + vig);  // part of the stake that is the bet itself
        return f * r - (1 - f);
    }
    return r - vig;
}

// Buy 4..10 (bets 37..42): the win less the buy vig, charged on the bet.
double BuyRatio(int bet) {
    const PayoffEntry& e = g.bets.Payoffs[size_t(bet)];
    const double r = Ratio(e);
    if (e.Amount <= Money()) return r;
    const double pct = g.bets.BuyVigPct.ToDouble();
    if (g.bets.BuyVigAllBets != 0) {
        // The split of LayRatio with the vig on the bet: a win of 2 at 0.05 becomes 1.857, against
        // 1.95 when only wins are charged.
        const double f = 1 / (1 + pct);
        return f * r - (1 - f);
    }
    return Money::FromDouble(r).ToDouble() - pct;
}

// A bet on number n against the seven.
void NumberBet(Grid& m, int n, double onNumber, double onSeven) {
    m.Total(n, onNumber);
    m.Total(7, onSeven);
}

// Hop bets 67..83 in order, as their pairs.
constexpr int kHops[17][2] = {{1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6},
                              {3, 3}, {3, 4}, {3, 5}, {3, 6}, {4, 4}, {4, 5}, {4, 6}, {5, 5}};

// The Field's entry of a combination: by total, then by the smaller die.
int FieldEntry(int d1, int d2) {
    // Counts the combinations that sort before this one and adds 1, so entries run from 1 for 1-1
    // to 21 for 6-6. The 2-2 follows 1-1, 1-2 and 1-3 and is entry 4.
    const int lo = std::min(d1, d2), hi = std::max(d1, d2);
    int entry = 0;
    for (int a = 1; a <= 6; ++a)
        for (int b = a; b <= 6; ++b)
            if (a + b < lo + hi || (a + b == lo + hi && a < lo)) ++entry;
    return entry + 1;
}

// Fills the outcome grid of a one-roll bet; false for a closed-form bet.
bool FillOneRoll(int bet, Grid& m) {
    if (bet >= 1 && bet <= 42) {
        // Seven families of six share the order of kPoints: bet 40 is family 6, index 3, so the
        // number 8 with BuyRatio as its win.
        const int family = (bet - 1) / 6, n = kPoints[(bet - 1) % 6];
        switch (family) {
            case 0: NumberBet(m, n, -1, LayRatio(bet)); break;
            case 1: case 2: NumberBet(m, n, -1, BetRatio(bet)); break;
            case 3: case 4: case 5: NumberBet(m, n, BetRatio(bet), -1); break;
            default: NumberBet(m, n, BuyRatio(bet), -1); break;
        }
        return true;
    }
    switch (bet) {
        case 45: {
            const double rc = BetRatio(45);
            for (int t : {7, 11}) m.Total(t, rc);
            for (int t : {2, 3, 12}) m.Total(t, -1);
            return true;
        }
        case 48: {
            const double rd = BetRatio(48);
            for (int t : {7, 11}) m.Total(t, -1);
            m.Total(3, rd);
            // The barred total keeps its 0 and so pushes.
            m.Total(g.bets.BarDont == 2 ? 12 : 2, rd);
            return true;
        }
        case 49:
            for (int a = 1; a <= 6; ++a)
                for (int b = 1; b <= 6; ++b) m.x[a][b] = Ratio(g.bets.FieldPayoffs[size_t(FieldEntry(a, b))]);
            return true;
        case 50: NumberBet(m, 6, BetRatio(50), -1); return true;
        case 51: NumberBet(m, 8, BetRatio(51), -1); return true;
        case 52: case 53: case 54: case 55: {
            const int half = bet - 50;  // 2, 3, 4, 5
            // The whole total is marked lost before the double is written over it, so the order
            // matters: bet 53 loses on 1-5 and 2-4 but wins on 3-3.
            m.Total(2 * half, -1);
            m.Total(7, -1);
            m.x[half][half] = BetRatio(bet);
            return true;
        }
        case 56: m.x[1][1] = BetRatio(56); return true;
        case 57: m.Pair(1, 2, BetRatio(57)); return true;
        case 58: m.Total(7, BetRatio(58)); return true;
        case 59: m.Pair(5, 6, BetRatio(59)); return true;
        case 60: m.x[6][6] = BetRatio(60); return true;
        case 61:
            for (int t : {2, 3, 12}) m.Total(t, BetRatio(61));
            return true;
        case 62: {
            // The unit is split in halves, and when one wins the other loses: 7 to 1 gives 7 × 0.5
            // - 0.5 = 3.
            for (int t : {2, 3, 12}) m.Total(t, BetRatio(61) * 0.5 - 0.5);
            m.Pair(5, 6, BetRatio(59) * 0.5 - 0.5);
            return true;
        }
        case 63:
            m.x[1][1] = BetRatio(56) * 0.25 - 0.75;
            m.Pair(1, 2, BetRatio(57) * 0.25 - 0.75);
            m.Pair(5, 6, BetRatio(59) * 0.25 - 0.75);
            m.x[6][6] = BetRatio(60) * 0.25 - 0.75;
            return true;
        case 64:
            m.x[1][1] = BetRatio(56) * 0.2 - 0.8;
            m.Pair(1, 2, BetRatio(57) * 0.2 - 0.8);
            // At 4 to 1 the seven gives 4 × 0.2 - 0.8 = 0, which OneRoll treats as no decision
            // unless zero outcomes count.
            m.Total(7, BetRatio(58) * 0.2 - 0.8);
            m.Pair(5, 6, BetRatio(59) * 0.2 - 0.8);
            m.x[6][6] = BetRatio(60) * 0.2 - 0.8;
            return true;
        case 65:
            for (int t = 8; t <= 12; ++t) m.Total(t, BetRatio(65));
            return true;
        case 66:
            for (int t = 2; t <= 6; ++t) m.Total(t, BetRatio(66));
            return true;
        case 90: {
            const auto& mid = g.bets.MidwayPayoffs;
            // Totals go in before 3-3 and 4-4, whose own entries they would otherwise overwrite.
            m.Total(6, Ratio(mid[2]));
            m.x[3][3] = Ratio(mid[1]);
            m.Total(7, Ratio(mid[3]));
            m.Total(8, Ratio(mid[4]));
            m.x[4][4] = Ratio(mid[5]);
            return true;
        }
        default: break;
    }
    if (bet >= 67 && bet <= 83) {
        const auto& hop = kHops[bet - 67];
        m.Pair(hop[0], hop[1], BetRatio(bet));
        return true;
    }
    return false;
}

AdvantageFigures Evaluate(int bet) {
    if (bet < 0 || bet > 100) throw EngineFault{"Subscript out of range", 9};
    Grid m = DiceModel();
    // For these bets a roll loses unless it is named a winner, so this must come before
    // FillOneRoll, which writes just the winning cells. Lower bets start from 0, where a roll not
    // named leaves the bet undecided.
    if (bet >= 56 && bet <= 91) m.Fill(-1);
    switch (bet) {
        case 43: return LineBet(m, false);
        case 44: return LineOdds(m, false, 25);
        case 46: return LineBet(m, true);
        case 47: return LineOdds(m, true, 13);
        case 84: case 85: case 86: return Collection(bet);
        case 87: return FourRollsNoSeven(m);
        case 88: return PointSeven(m, false);
        case 89: return PointSeven(m, true);
        case 91: return Fire();
        default: break;
    }
    FillOneRoll(bet, m);
    return OneRoll(m);
}

}  // namespace

AdvantageFigures FigureAdvantage(int bet) {
    AdvantageFigures f;
    try {
        f = Evaluate(bet);
    } catch (const EngineFault& fault) {
        SetLastError(fault.description, fault.number, "Figure Advantage");
        return AdvantageFigures{};
    }
    f.evPerRoll = RoundDecimals(f.evPerRoll, 6);
    f.evPerDecision = RoundDecimals(f.evPerDecision, 6);
    f.sdPerRoll = RoundDecimals(f.sdPerRoll, 6);
    f.sdPerDecision = RoundDecimals(f.sdPerDecision, 6);
    return f;
}

void FigureAdvantage(int bet, double& evPerRoll, double& evPerDecision, double& rollsPerDecision,
                     double& sdPerRoll, double& sdPerDecision) {
    const AdvantageFigures f = FigureAdvantage(bet);
    evPerRoll = f.evPerRoll;
    evPerDecision = f.evPerDecision;
    rollsPerDecision = f.rollsPerDecision;
    sdPerRoll = f.sdPerRoll;
    sdPerDecision = f.sdPerDecision;
}

namespace {

struct Engine final : AdvantagePort {
    // The leading :: is required: the plain name would find this member and recurse without end.
    void FigureAdvantage(int bet, double& evPerRoll, double& evPerDecision, double& rollsPerDecision,
                         double& sdPerRoll, double& sdPerDecision) override {
        ::FigureAdvantage(bet, evPerRoll, evPerDecision, rollsPerDecision, sdPerRoll, sdPerDecision);
    }
};

}  // namespace

void UseAdvantageEngine() {
    // Static because the port slot goes on using this address after the function returns.
    static Engine engine;
    SetAdvantagePort(&engine);
}
