// Texts the statistics windows show about what is chosen in them: the
// players label, the bets label, the kept bet selection and the streak of a
// bet on the Bet Trends rows.
#pragma once
#include <string>
#include <vector>

#include "stats/StatFormat.h"

// The span list's entries, in span order.
inline constexpr const char* kSpanNames[5] = {"Current hand", "Last hand", "Current session", "Last session",
                                              "All sessions"};

// Caption of the players label for `selected` of `present` players.
std::string SelectedPlayersText(int present, int selected);
// Head of the Summary's players column.
inline std::string PlayerTitleText(int selected) { return selected < 2 ? "Player" : "Players"; }
// Caption of the bets label for `selected` of `listed` bets.
std::string SelectedBetsText(int selected, int listed);

// The kept bet selection: "S" for a chosen bet, "0" for another, in list order.
std::string BetSelectionText(const std::vector<bool>& chosen);
// Whether bet `bet` (1..91) is chosen in a kept selection; positions past
// the 91st are ignored.
bool BetSelected(const std::string& selection, int bet);

// A streak on the Bet Trends rows: " 1,234" for wins, "-3" for losses, " "
// for none; and its colour.
std::string StreakText(int32_t streak);
Color StreakColor(int32_t streak);
