/*
 * Works out multi-roll chances exactly, by inclusion and exclusion over bit masks of numbers,
 * without simulating rolls. CombinationTotals supplies the chance of each total under the dice in
 * force, and both the Fire bet and the collection bets start from it. The three collection
 * functions differ only in the list they hand to CollectionOdds, which leans on FirstBeforeAll.
 * The Fire bet results go into g.stats, the others into the caller's references.
 */
#include "stats/MultiRollOdds.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "state/Globals.h"
#include "core/Numeric.h"
#include "game/ProbabilityMatrix.h"

namespace {

constexpr int kPoints[6] = {4, 5, 6, 8, 9, 10};

int Ways(int total) { return 6 - std::abs(7 - total); }

int Bits(unsigned mask) { return __builtin_popcount(mask); }

// Inclusion and exclusion over the non-empty subsets of `numbers`: the
// chance that `against` rolls before at least one of them has rolled.
double FirstBeforeAll(const TotalOdds& t, const std::vector<int>& numbers, double against) {
    // sums[s]: the chance of the numbers of subset s, each built from a
    // smaller subset and its lowest member.
    const unsigned all = (1u << numbers.size()) - 1;
    // Needs against > 0. For 2 and 3 against a true seven the terms are 6/7 + 6/8 - 6/9, about
    // 0.940. A number with no chance makes the result 1, since the other terms cancel in pairs.
    std::vector<double> sums(all + 1, 0.0);
    double q = 0;
    for (unsigned s = 1; s <= all; ++s) {
        // Clearing the lowest bit gives a smaller mask, which the ascending loop has already
        // filled.
        sums[s] = sums[s & (s - 1)] + t.t[numbers[size_t(__builtin_ctz(s))]];
        const double term = against / (against + sums[s]);
        q += (Bits(s) % 2 == 1) ? term : -term;
    }
    return q;
}

void CollectionOdds(const std::vector<int>& numbers, double& win, double& lose, double& rolls) {
    win = 0;
    lose = 0;
    rolls = 0;
    const TotalOdds t = CombinationTotals();
    const double t7 = t.t[7];
    if (t7 != 0) {
        const double q = FirstBeforeAll(t, numbers, t7);
        win = RoundDecimals(1 - q, 10);
        lose = q;
        // Every roll made while the bet is open is a seven with chance t7, so q = t7 * rolls. For
        // the number 2 alone, (6/7) / (1/6) = 36/7 rolls.
        rolls = q / t7;
        return;
    }
    // No seven: the bet wins once every number has rolled, if each can.
    std::vector<int> ascending = numbers;
    std::sort(ascending.begin(), ascending.end());
    for (int x : ascending)
        if (t.t[x] == 0) return;
    win = 1;
    double wait = 0;
    for (size_t i = 0; i < ascending.size(); ++i) {
        const int x = ascending[i];
        const std::vector<int> smaller(ascending.begin(), ascending.begin() + long(i));
        const double q = smaller.empty() ? 0 : FirstBeforeAll(t, smaller, t.t[x]);
        // Adding x costs a further 1 / t[x] rolls only if all smaller numbers came before it. Two
        // numbers of chance 1/2 each need 2 + 2 * 0.5 = 3 rolls.
        wait += (1 / t.t[x]) * (1 - q);
    }
    rolls = wait;
}

}  // namespace

double RoundDecimals(double value, int decimals) {
    double r = 0;
    ReadDecimal(FixedText(value, decimals), r);
    // Turns a negative zero into a plain 0.
    return r == 0 ? 0.0 : r;
}

TotalOdds CombinationTotals() {
    TotalOdds t;
    const bool skewed = g.dice.UseSkewedProbability != 0;
    for (int d1 = 1; d1 <= 6; ++d1)
        for (int d2 = 1; d2 <= 6; ++d2) {
            const int total = d1 + d2;
            // Matrix cells count in hundred-thousandths; both orders of an unequal pair are
            // visited and added.
            if (skewed)
                t.t[total] += g.dice.ProbabilityMatrix[size_t(
                                  ProbCell(1, CombinationColumn(d1, d2), CombinationRow(d1, d2)))] /
                              100000.0;
        }
    if (!skewed)
        for (int total = 2; total <= 12; ++total) t.t[total] = Ways(total) / 36.0;
    return t;
}

void ComputeFireBetProbabilities() {
    auto& f = g.stats.FireBetPointsProbability;
    // Cleared first, so that each early return below leaves zeros and not the figures of earlier
    // dice.
    f.fill(0);
    g.stats.FireBetRollsPerHand = 0;
    const TotalOdds t = CombinationTotals();
    const double t7 = t.t[7];

    // m[i]: chance that one point cycle ends with point kPoints[i] made.
    double m[6];
    if (g.dice.UseSkewedProbability == 0) {
        // Chance that the point is this number, given that a point is set, times the chance that
        // it repeats before a seven: 3/24 * 3/9 for 4 and 10.
        m[0] = m[5] = (3.0 / 24) * (3.0 / 9);
        m[1] = m[4] = (4.0 / 24) * (4.0 / 10);
        m[2] = m[3] = (5.0 / 24) * (5.0 / 11);
    } else {
        double d = 0;
        for (int x : kPoints) d += t.t[x];
        if (d == 0 || t7 == 0) return;
        for (int i = 0; i < 6; ++i) {
            const double tx = t.t[kPoints[i]];
            m[i] = (tx / (tx + t7)) * (tx / d);
        }
    }
    double made = 0;
    for (double v : m) made += v;
    const double s = 1 - made;  // a point cycle ends with the seven-out
    if (s == 0) return;

    f[0] = s;
    // The same point made once or more and then the seven-out: the series s * (v + v^2 + ...).
    for (double v : m) f[1] += s * v / (1 - v);
    // Exactly the points of a set S made, each at least once, then the
    // seven-out: inclusion and exclusion over the subsets of S.
    const auto massOf = [&](unsigned set) {
        double sum = 0;
        for (int i = 0; i < 6; ++i)
            if (set & (1u << i)) sum += m[i];
        return sum;
    };
    for (int k = 2; k <= 5; ++k) {
        double entry = 0;
        for (unsigned set = 1; set < 64; ++set) {
            if (Bits(set) != k) continue;
            const double ms = massOf(set);
            const double mk = std::pow(ms, k);
            const double other = 1 - ms - s;
            // Equals mk * s / (1 - ms), the form used for the subsets below: k different points
            // need at least k cycles, so the series starts at the power k.
            entry += mk - mk * other / (1 - ms);
            // Steps through the non-empty proper subsets of set in falling order.
            for (unsigned sub = (set - 1) & set; sub != 0; sub = (sub - 1) & set) {
                const double mt = massOf(sub);
                const double term = std::pow(mt, k) * s / (1 - mt);
                entry += ((k - Bits(sub)) % 2 == 0) ? term : -term;
            }
        }
        f[size_t(k)] = entry;
    }
    f[6] = 1 - (f[0] + f[1] + f[2] + f[3] + f[4] + f[5]);

    double cycleRolls = t.t[2] + t.t[3] + t7 + t.t[11] + t.t[12];
    double sevenOut = 0;
    for (int x : kPoints) {
        cycleRolls += t.t[x] * (1 + 1 / (t7 + t.t[x]));
        sevenOut += t7 * t.t[x] / (t7 + t.t[x]);
    }
    // Rolls per come-out cycle over the chance that a cycle ends in a seven-out; naturals count
    // here as cycles of one roll. True dice give about 8.53.
    g.stats.FireBetRollsPerHand = cycleRolls / sevenOut;
}

void CalcAllSmallOdds(double& winProbability, double& loseProbability, double& rollsPerDecision) {
    CollectionOdds({2, 3, 4, 5, 6}, winProbability, loseProbability, rollsPerDecision);
}

void CalcAllTallOdds(double& winProbability, double& loseProbability, double& rollsPerDecision) {
    CollectionOdds({8, 9, 10, 11, 12}, winProbability, loseProbability, rollsPerDecision);
}

void CalcMakeAllOdds(double& winProbability, double& loseProbability, double& rollsPerDecision) {
    CollectionOdds({12, 2, 11, 3, 10, 4, 9, 5, 8, 6}, winProbability, loseProbability, rollsPerDecision);
}
