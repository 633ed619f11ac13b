// The vocabulary of the auto-bet language: one ordered table of phrases and
// the text codes that replace them. Row order is part of the language: a
// longer phrase comes before the shorter ones inside it, and a code written
// by one row may be matched by a later row.
#pragma once
#include <string>
#include <vector>

struct PhraseRow {
    std::string phrase;  // text searched for in a prepared line
    std::string code;    // its replacement
};

inline constexpr int kPhraseRowsMax = 1000;  // rows 1..1000 may be used

// Rows 1.. of the table (element 0 unused). With `withPlayers` one row per
// seated player follows the fixed rows, turning the name into its seat.
std::vector<PhraseRow> BuildPhraseTable(bool withPlayers);

// A code that the position copy keeps: " L" with a keyword number or the colon.
bool IsKeywordCode(const std::string& code);
