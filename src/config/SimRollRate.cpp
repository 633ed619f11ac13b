/*
 * Converts the simulation speed between RollsPerHour in the configuration and six display units.
 * ValidateSimRollRate stores a typed value with its unit and the resulting rate, and RollRateText
 * uses that record to show the typed figure again while unit and rate are unchanged.
 */
#include "config/SimRollRate.h"

#include "state/Globals.h"
#include "core/Numeric.h"
#include "core/TextHelpers.h"

namespace {

struct RollRateUnit {
    const char* name;
    // Time units in an hour: a rate is multiplied by it, an interval divides it, so 30 secs / roll
    // is 3600 / 30 = 120 rolls an hour.
    double factor;
    bool rate;       // a number of rolls per time, else a time per roll
    double largest;  // the largest value accepted
    const char* limitText;
};

const RollRateUnit kUnits[kRollRateUnits] = {
    {"Rolls / hr", 1, true, 36000000, " rate is 36,000,000."},
    {"Rolls / min", 60, true, 600000, " rate is 600,000."},
    {"Rolls / sec", 3600, true, 10000, " rate is 10,000."},
    {"Hrs / roll", 1, false, 10000, " rate is 10,000."},
    {"Mins / roll", 60, false, 600000, " rate is 600,000."},
    {"Secs / roll", 3600, false, 36000000, " rate is 36,000,000."},
};

const RollRateUnit& Unit(int index) { return kUnits[index >= 0 && index < kRollRateUnits ? index : 0]; }

}  // namespace

const char* RollRateUnitName(int index) { return Unit(index).name; }

std::string RollRateText(int index) {
    const auto& c = g.config;
    // Converting back would show rounding: 3 hrs / roll is stored as 0.3333 an hour and would read
    // 3.0003.
    if (index == c.TypedRollRateUnit && c.RollsPerHour == c.TypedRollsPerHour)
        return PlainMoney(Money::FromDouble(c.TypedRollRate));
    const RollRateUnit& u = Unit(index);
    const double perHour = c.RollsPerHour.ToDouble();
    const double v = u.rate ? perHour / u.factor : (perHour > 0 ? u.factor / perHour : 0);
    const std::string text = PlainMoney(Money::FromDouble(v));
    return text == "0" ? "<.0001" : text;
}

RollRateCheck ValidateSimRollRate(const std::string& text, int index) {
    const RollRateUnit& u = Unit(index);
    const double v = ValOfShown(text);   // "1,000" is a thousand
    // Refuses a NaN as well; a refusal leaves the configuration unchanged.
    if (!(v > 0)) return {false, "The simulated roll rate must be greater than zero."};
    if (v > u.largest) return {false, std::string("The maximum simulated ") + u.name + u.limitText};
    Money perHour = Money::FromDouble(u.rate ? v * u.factor : u.factor / v);
    // A rate that rounds to zero is raised to the smallest Money step, so the stored rate is above
    // 0.
    if (perHour == Money(0)) perHour = Money::FromRaw(1);
    auto& c = g.config;
    c.RollsPerHour = perHour;
    c.TypedRollRate = v;
    c.TypedRollRateUnit = index;
    c.TypedRollsPerHour = perHour;
    return {};
}
