/*
 * Builds the selection captions, the S/0 selection string with its lookup, and a streak's text and
 * colour.
 */
#include "stats/StatWindowTexts.h"

#include "state/Globals.h"

std::string SelectedPlayersText(int present, int selected) {
    if (present == 0) return "No players present";
    if (selected == 0) return "No players selected";
    // The exact counts come before the general test, so one selected of one present reads "1
    // player selected", not "All players selected".
    if (selected == 1) return "1 player selected";
    if (present == 2 && selected == 2) return "Both players selected";
    if (selected >= present) return "All players selected";
    return std::to_string(selected) + " players selected";
}

std::string SelectedBetsText(int selected, int listed) {
    if (selected == 0) return "No bets selected";
    if (selected == 1) return "1 bet selected";
    if (selected == listed) return "All bets selected";
    return std::to_string(selected) + " bets selected";
}

std::string BetSelectionText(const std::vector<bool>& chosen) {
    std::string s;
    for (bool c : chosen) s += c ? 'S' : '0';
    return s;
}

bool BetSelected(const std::string& selection, int bet) {
    // Bets count from 1 and characters from 0; a selection too short to reach the bet means not
    // chosen.
    return bet >= 1 && bet <= kLastBet && size_t(bet) <= selection.size() && selection[size_t(bet) - 1] == 'S';
}

// There is no zero section, so a streak of 0 prints just the first section's leading blank.
std::string StreakText(int32_t streak) { return FormatPattern(double(streak), " #,#;-#,#"); }

Color StreakColor(int32_t streak) { return FigureColor(kFigureBlue, streak < 0); }
