// The checks the configuration window runs before a tab is left and before
// it closes: check values, table limits, payoffs, and the offer to copy a
// changed come-out standard to the seated players.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The control a refusal sends the user to.
enum class ConfigFocus {
    Denomination,      // check value box `index` (0 leftmost)
    MinPlacardBet,
    MinPlacardPropBet,
    MaxPlacardBet,
    MaxFireBet,
    PayoffRow,         // row `index` (1..97) of the bet payoffs table
    FieldRow,          // Field combination `index` (1..21)
};

// The configuration tabs.
inline constexpr int kTabChecksDice = 0, kTabColors = 1, kTabComps = 2, kTabSound = 3, kTabMisc = 4,
                     kTabBankroll = 5, kTabBets = 6, kTabPayoffs = 7, kTabProbability = 8, kTabAdvantage = 9;

struct ConfigRefusal {
    int tab = 0;
    ConfigFocus focus = ConfigFocus::Denomination;
    int index = 0;
    std::string title, text;
    int64_t style = 513;
};

// The first unacceptable value, checked in a fixed order whatever tab is
// shown; nothing when every value is acceptable.
std::optional<ConfigRefusal> FindConfigRefusal();

// Shows the refusal (help context 130).
void ShowConfigRefusal(const ConfigRefusal& r);

// The come-out standard of bets 1..90 (seat 0 of WorkOnComeOut), index = bet.
using ComeOutStandard = std::array<int32_t, 91>;
ComeOutStandard CurrentComeOutStandard();

// When players are seated and the house standard differs from `baseline`,
// asks whether to copy it to them, seat by seat; then `baseline` takes the
// current standard so the question is not repeated.
void OfferComeOutStandard(ComeOutStandard& baseline);
