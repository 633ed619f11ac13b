/*
 * Turns the engine's figures into the strings of the advantage table. AdvantagePercentCells and
 * AdvantagePaceCells each build one row of five cells, and AdvantageTitles gives the headings in
 * the same order, so a column moved in one must be moved in the other. The engine's fractions
 * become percentages here and nowhere earlier.
 */
#include "stats/AdvantageTable.h"

#include <cmath>
#include <cstdio>

#include "state/Globals.h"
#include "core/Numeric.h"

namespace {

constexpr int kPoints[6] = {4, 5, 6, 8, 9, 10};

std::string PointOf(int bet) { return std::to_string(kPoints[(bet - 1) % 6]); }

// "0.00" when the rolls per decision are 0 (the bet is never decided).
std::string PerDecision(double perDecision, double rollsPerDecision) {
    return rollsPerDecision == 0 ? "0.00" : AdvantageNumber(perDecision / rollsPerDecision);
}

}  // namespace

std::string AdvantageRowLabel(int bet) {
    // Each range covers six bets in the order of kPoints: bet 15 has index 2, the number 6, and
    // reads "DP/DC 6 Odds".
    if (bet >= 7 && bet <= 12) return "DP/DC " + PointOf(bet);
    if (bet >= 13 && bet <= 18) return "DP/DC " + PointOf(bet) + " Odds";
    if (bet >= 19 && bet <= 24) return "Pass/Come " + PointOf(bet);
    if (bet >= 25 && bet <= 30) return "Pass/Come " + PointOf(bet) + " Odds";
    switch (bet) {
        case 43: return "Passline/Come";
        case 44: return "Passline/Come Odds";
        case 45: return "Passline/Come (c.o.)";
        case 46: return "Don't Pass/Come";
        case 47: return "Don't Pass/Come Odds";
        case 48: return "Don't Pass/Come (c.o.)";
        default: break;
    }
    return bet >= 0 && bet < int(g.bets.BetName.size()) ? g.bets.BetName[size_t(bet)] : std::string();
}

std::string AdvantageNumber(double value) {
    const std::string text = FormatDecimal(value, 2, 2, false, true);
    // A small loss such as -0.004 rounds to "-0.00"; the sign is dropped.
    return text == "-0.00" ? "0.00" : text;
}

std::string TimePerDecisionText(double rollsPerDecision, double rollsPerHour, bool printed) {
    // At 100 rolls an hour, 3.38 rolls are 0.0338 hours: 2 whole minutes and 1.68 seconds, so
    // "0:02:01.7", or " 0:02:01.68" when printed.
    const double hours = rollsPerDecision / rollsPerHour;
    const double wholeHours = std::floor(hours);
    const double minutes = (hours - wholeHours) * 60;
    const double wholeMinutes = std::floor(minutes);
    const double seconds = (minutes - wholeMinutes) * 60;
    char mm[8];
    std::snprintf(mm, sizeof mm, "%02d", int(wholeMinutes));
    std::string ss = FormatDecimal(seconds, 1, printed ? 2 : 1, false, true);
    // A point at index 1 means a single digit of seconds, which needs a zero in front.
    if (ss.find('.') < 2) ss.insert(0, "0");
    return (printed ? " " : "") + std::to_string(int64_t(wholeHours)) + ":" + mm + ":" + ss;
}

std::array<std::string, 5> AdvantagePercentCells(const AdvantageFigures& f, double rollsPerHour) {
    return {AdvantageNumber(f.evPerRoll * 100), AdvantageNumber(f.sdPerRoll * 100),
            AdvantageNumber(f.evPerDecision * 100), AdvantageNumber(f.sdPerDecision * 100),
            AdvantageNumber(rollsPerHour * f.evPerRoll * 100)};
}

std::array<std::string, 5> AdvantagePaceCells(const AdvantageFigures& f, double rollsPerHour) {
    // At 3.38 rolls per decision and 100 rolls an hour the cells read 3.38, 0.30, 29.59 and 0.49,
    // then the time.
    const double pd = f.rollsPerDecision;
    return {AdvantageNumber(pd), PerDecision(1, pd), PerDecision(rollsPerHour, pd), PerDecision(rollsPerHour / 60, pd),
            TimePerDecisionText(pd, rollsPerHour)};
}

std::array<const char*, 5> AdvantageTitles(bool pace) {
    if (pace) return {"Rolls/Dec", "Decs/Roll", "Decs/Hour", "Decs/Min", "Time/Dec"};
    return {"EV/Roll", "StDev/Roll", "EV/Dec", "StDev/Dec", "EV/Hour"};
}
