/*
 * Routes questions about a bet's expected value to whichever engine is registered, and turns a
 * seat's decided bets into comp figures. The slot starts on a default that answers zeros, so there
 * is a port to ask before any engine is set. SumExpectedResults weights the decided total of each
 * comp bet by the value it gets through that port and adds to the caller's totals, so a fresh sum
 * must start from zeros.
 */
#include "stats/Advantage.h"

#include "core/Ports.h"
#include "state/Globals.h"
#include "game/BetStats.h"

namespace {

struct NoAdvantage final : AdvantagePort {
    void FigureAdvantage(int, double& a, double& b, double& c, double& d, double& e) override { a = b = c = d = e = 0; }
};
NoAdvantage silent;
constinit PortSlot<AdvantagePort> current{silent};

// Each word holds 31 bets from bit 0 up: bet 32 is bit 0 of w[2], bet 63 bit 0 of w[3].
bool IsCompBet(int bet) {
    const auto& w = g.config.CompBets;
    if (bet <= 31) return (w[1] >> (bet - 1)) & 1u;
    if (bet <= 62) return (w[2] >> (bet - 32)) & 1u;
    return (w[3] >> (bet - 63)) & 1u;
}

}  // namespace

AdvantagePort& Advantage() { return *current; }
void SetAdvantagePort(AdvantagePort* port) { current.Set(port); }

double ExpectedValuePerDecision(int bet) {
    double evRoll = 0, evDecision = 0, rolls = 0, sdRoll = 0, sdDecision = 0;
    Advantage().FigureAdvantage(bet, evRoll, evDecision, rolls, sdRoll, sdDecision);
    return evDecision;
}

void SumExpectedResults(double& compValue, Money& compHandle, int64_t& compBets, int64_t& rolls,
                        double& expectedResult, Money& actionTime, int column) {
    // Comps may be figured with true dice whatever the table rolls.
    const Flag skewed = g.dice.UseSkewedProbability;
    if (g.config.CompsUseTrueProbs) g.dice.UseSkewedProbability = kOff;
    const int seat = column % kSeats, span = column / kSeats;
    const auto& decided = g.stats.BetsDecidedStats;
    for (int bet = 1; bet <= kLastBet; ++bet) {
        if (!IsCompBet(bet)) continue;
        const Money total = decided[BetStatIndex(seat, span, bet, kStatTotal)];
        if (total <= 0) continue;
        compHandle += total;
        compBets += decided[BetStatIndex(seat, span, bet, kStatCount)].Fix();
        expectedResult += total.ToDouble() * ExpectedValuePerDecision(bet);
    }
    rolls += g.dice.RollCount[size_t(column)];
    // Average bet times hours played: 600 over 60 bets, with 200 rolls at 100 an hour, gives 10 ×
    // 2 = 20.
    actionTime = compBets < 1 ? Money(0)
                              : Money::FromDouble(compHandle.ToDouble() *
                                                  (double(rolls) / g.config.RollsPerHour.ToDouble()) / double(compBets));
    // An expected loss is negative, so its sign is turned: -14 makes a base of 14, and a rate of
    // 40 then gives 5.6.
    const double base = g.config.BaseComps == 0   ? -expectedResult
                        : g.config.BaseComps == 1 ? compHandle.ToDouble()
                                                  : actionTime.ToDouble();
    compValue = g.config.CompRate.ToDouble() / 100 * base;
    g.dice.UseSkewedProbability = skewed;
}
