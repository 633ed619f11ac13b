// The simulated roll rate: rolls per simulated hour, shown and typed in
// one of six units (three rates and three intervals), and the check that
// stores a typed value.
#pragma once
#include <string>

inline constexpr int kRollRateUnits = 6;
// The unit's caption ("Rolls / hr" .. "Secs / roll").
const char* RollRateUnitName(int index);

// RollsPerHour in unit `index`, as the box shows it: plain text with up to
// four decimals, "<.0001" for a value too small to show.
std::string RollRateText(int index);

// What the check of a typed value found.
struct RollRateCheck {
    bool ok = true;
    std::string text;  // the refusal, titled "Sim Roll Rate Out Of Limits"
};
// Checks the box's text in unit `index`; when acceptable stores it in
// RollsPerHour (at least 0.0001).
RollRateCheck ValidateSimRollRate(const std::string& text, int index);
