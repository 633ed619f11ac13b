// The vocabulary of the auto-bet language: one ordered table of phrases and
// the text codes that replace them. Row order is part of the language: a
// longer phrase comes before the shorter ones inside it, and a code written
// by one row may be matched by a later row.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

inline constexpr uint32_t kNoPair = 0x10000;

struct PhraseRow {
    std::string phrase;  // text searched for in a prepared line
    std::string code;    // its replacement
    uint32_t pair = kNoPair;  // two adjacent non-blank characters of the phrase, a quick test of absence
};

// The first two adjacent non-blank characters of `text` as one number, or kNoPair.
uint32_t CharacterPair(const std::string& text);

inline constexpr int kPhraseRowsMax = 1000;  // rows 1..1000 may be used

// Rows 1.. of the table (element 0 unused). With `withPlayers` one row per
// seated player follows the fixed rows, turning the name into its seat.
std::vector<PhraseRow> BuildPhraseTable(bool withPlayers);

// The phrase a seated player's name is read by: its words lower-cased with
// one blank between them, as a prepared line holds them, and one at each end.
std::string PlayerNamePhrase(const std::string& name);

// A code that the position copy keeps: " L" with a keyword number or the colon.
bool IsKeywordCode(const std::string& code);
