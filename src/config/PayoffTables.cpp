/*
 * Maps the rows of the payoff table to entries in the global bet state and converts between what a
 * cell displays and what is stored. A row number becomes a code through PayoffRowCodes; the code
 * then picks a label or, through AtCode, an entry in one of four payoff arrays. The functions that
 * show and commit amounts share one rule: Amount is the net win in both forms, and only the
 * display adds Base in the "for" form. Field rows bypass the codes and go by their row number, 1
 * to 21.
 */
#include "config/PayoffTables.h"

#include <utility>

#include "state/Globals.h"
#include "core/Numeric.h"
#include "core/TextHelpers.h"

namespace {

// Entry 0 stays 0 so that rows count from 1. The skip list must leave exactly kPayoffRowCount
// codes, here 105 - 8 = 97: with fewer skips r would run past the array, with more the last rows
// would hold code 0.
std::array<int, kPayoffRowCount + 1> BuildRowCodes() {
    std::array<int, kPayoffRowCount + 1> codes{};
    int r = 0;
    for (int c = 1; c <= 105; ++c) {
        if (c == 43 || c == 44 || c == 46 || c == 47 || c == 49 || c == 62 || c == 63 || c == 64) continue;
        codes[size_t(++r)] = c;
    }
    return codes;
}

// The point number within a bet's name: the word after "Come " in
// "Don't Come 4" or "Come 10 Odds".
std::string PointOfName(const std::string& name) {
    // In "Don't Come 4" the match starts at 6 and the text five characters on is "4". "Come 10
    // Odds" leaves "10 Odds", which is cut at the blank. A name without "Come " comes back whole.
    const size_t at = name.find("Come ");
    if (at == std::string::npos) return name;
    std::string rest = name.substr(at + 5);
    const size_t blank = rest.find(' ');
    if (blank != std::string::npos) rest.resize(blank);
    return Trim(rest);
}

// Indexed by code - 90, so the order is fixed: 92 is the Midway head, 98 the Fire head and 105 the
// last entry. Code 89 gets its text in PayoffRowLabel.
const char* const kSubRowLabels[] = {
    "  -- Comeout 7", "  -- Point 7", "Midway", "  -- Hard 6", "  -- Easy 6", "  -- 7", "  -- Easy 8", "  -- Hard 8",
    "Fire", "  -- 0 points", "  -- 1 point", "  -- 2 points", "  -- 3 points", "  -- 4 points", "  -- 5 points",
    "  -- 6 points",
};

// Entry 0 is a filler for the 1-based row. The order must match the rows of kPresets, as only the
// position links the two.
const char* const kFieldCombos[kFieldRows + 1] = {
    "", "2    (1.1)", "3    (1.2) (2.1)", "4    (1.3) (3.1)", "4    (2.2)", "5    (1.4) (4.1)",
    "5    (2.3) (3.2)", "6    (1.5) (5.1)", "6    (2.4) (4.2)", "6    (3.3)", "7    (1.6) (6.1)",
    "7    (2.5) (5.2)", "7    (3.4) (4.3)", "8    (2.6) (6.2)", "8    (3.5) (5.3)", "8    (4.4)",
    "9    (3.6) (6.3)", "9    (4.5) (5.4)", "10   (4.6) (6.4)", "10   (5.5)", "11   (5.6) (6.5)", "12   (6.6)",
};

// One preset cell: amount / base, "for" form when forForm.
struct Cell {
    // amount is the net win in both forms, so -1 on 1 loses the bet and 0 leaves it even. F(27, 4)
    // is net 27 and is shown as 31 for 4.
    int amount, base;
    bool forForm = false;
};
struct Preset {
    const char* caption;
    // Zero-based, unlike the table it fills: Field row r is rows[r - 1].
    Cell rows[kFieldRows];
};
constexpr Cell F(int a, int b) { return {a, b, true}; }

// Rows 1..21 of each preset: 2, 3, 4 (1.3), 4 (2.2), 5, 5, 6, 6, 6 (3.3),
// 7, 7, 7, 8, 8, 8 (4.4), 9, 9, 10 (4.6), 10 (5.5), 11, 12.
const Preset kPresets[kFieldPresetCount] = {
    {"&Field w/ 2x on Two and Twelve",
     {{2, 1}, {1, 1}, {1, 1}, {1, 1}, {-1, 1}, {-1, 1}, {-1, 1}, {-1, 1}, {-1, 1}, {-1, 1}, {-1, 1},
      {-1, 1}, {-1, 1}, {-1, 1}, {-1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {2, 1}}},
    {"&Pass Line",
     {{-1, 1}, {-1, 1}, {-1, 3}, {-1, 3}, {-1, 5}, {-1, 5}, {-1, 11}, {-1, 11}, {-1, 11}, {1, 1}, {1, 1},
      {1, 1}, {-1, 11}, {-1, 11}, {-1, 11}, {-1, 5}, {-1, 5}, {-1, 3}, {-1, 3}, {1, 1}, {-1, 1}}},
    {"&Don't Pass (bar 12)",
     {{1, 1}, {1, 1}, {1, 3}, {1, 3}, {1, 5}, {1, 5}, {1, 11}, {1, 11}, {1, 11}, {-1, 1}, {-1, 1},
      {-1, 1}, {1, 11}, {1, 11}, {1, 11}, {1, 5}, {1, 5}, {1, 3}, {1, 3}, {-1, 1}, {0, 1}}},
    {"Place &6",
     {{0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {7, 6}, {7, 6}, {7, 6}, {-1, 1}, {-1, 1},
      {-1, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}}},
    {"Place to &Lose 8",
     {{0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {4, 5}, {4, 5},
      {4, 5}, {-5, 5}, {-5, 5}, {-5, 5}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}}},
    {"Buy &10 (5 % vig)",
     {{0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {-1, 1}, {-1, 1},
      {-1, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {39, 21}, {39, 21}, {0, 1}, {0, 1}}},
    {"Lay &4 (5% vig on win only)",
     {{0, 1}, {0, 1}, {-1, 1}, {-1, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {19, 40}, {19, 40},
      {19, 40}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}}},
    {"H&ard 8",
     {{0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {-1, 1}, {-1, 1},
      {-1, 1}, {-1, 1}, {-1, 1}, {9, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}}},
    {"&Horn",
     {F(27, 4), F(12, 4), {-1, 1}, {-1, 1}, {-1, 1}, {-1, 1}, {-1, 1}, {-1, 1}, {-1, 1}, {-1, 1}, {-1, 1},
      {-1, 1}, {-1, 1}, {-1, 1}, {-1, 1}, {-1, 1}, {-1, 1}, {-1, 1}, {-1, 1}, F(12, 4), F(27, 4)}},
    {"&World",
     {F(26, 5), F(11, 5), {-1, 1}, {-1, 1}, {-1, 1}, {-1, 1}, {-1, 1}, {-1, 1}, {-1, 1}, F(0, 5), F(0, 5),
      F(0, 5), {-1, 1}, {-1, 1}, {-1, 1}, {-1, 1}, {-1, 1}, {-1, 1}, {-1, 1}, F(11, 5), F(26, 5)}},
    {"H&op 13",
     {{-1, 1}, {-1, 1}, {15, 1}, {-1, 1}, {-1, 1}, {-1, 1}, {-1, 1}, {-1, 1}, {-1, 1}, {-1, 1}, {-1, 1},
      {-1, 1}, {-1, 1}, {-1, 1}, {-1, 1}, {-1, 1}, {-1, 1}, {-1, 1}, {-1, 1}, {-1, 1}, {-1, 1}}},
    {"&Midway",
     {{-1, 1}, {-1, 1}, {-1, 1}, {-1, 1}, {-1, 1}, {-1, 1}, {1, 1}, {1, 1}, {2, 1}, {1, 1}, {1, 1},
      {1, 1}, {1, 1}, {1, 1}, {2, 1}, {-1, 1}, {-1, 1}, {-1, 1}, {-1, 1}, {-1, 1}, {-1, 1}}},
    {"&Crapless Craps Pass Line",
     {{-5, 7}, {-1, 2}, {-1, 3}, {-1, 3}, {-1, 5}, {-1, 5}, {-1, 11}, {-1, 11}, {-1, 11}, {1, 1}, {1, 1},
      {1, 1}, {-1, 11}, {-1, 11}, {-1, 11}, {-1, 5}, {-1, 5}, {-1, 3}, {-1, 3}, {-1, 2}, {-5, 7}}},
};

}  // namespace

const std::array<int, kPayoffRowCount + 1>& PayoffRowCodes() {
    // Built once, on the first call, so the returned reference stays valid for later callers.
    static const auto codes = BuildRowCodes();
    return codes;
}

int PayoffRowOfCode(int code) {
    const auto& codes = PayoffRowCodes();
    // Starts at 1 so that the filler in entry 0 is not taken for a row. Code 43, for one, has no
    // row and gives 0.
    for (int r = 1; r <= kPayoffRowCount; ++r)
        if (codes[size_t(r)] == code) return r;
    return 0;
}

// Needs a code from 1 to 105, since the code becomes an array index without a check. Codes from 89
// up are settled first because their labels do not come from BetName.
std::string PayoffRowLabel(int code) {
    if (code >= 89) return code == 89 ? "7 Point 7" : kSubRowLabels[code - 90];
    if (code == 45) return "Passline/Come (c.o.)";
    if (code == 48) return "Don't Pass/Come (c.o.)";
    const std::string& name = g.bets.BetName[size_t(code)];
    if (code >= 7 && code <= 12) return "DP/DC " + PointOfName(name);
    if (code >= 13 && code <= 18) return "DP/DC " + PointOfName(name) + " Odds";
    if (code >= 19 && code <= 24) return "Pass/Come " + PointOfName(name);
    if (code >= 25 && code <= 30) return "Pass/Come " + PointOfName(name) + " Odds";
    return name;
}

namespace {
// at(table, entry) for the entry a row code names; `none` for head rows.
template <class B, class F, class R> R AtCode(B& b, int code, F at, R none) {
    // Head rows leave here, so the tests below need not deal with 89, 92 and 98, and the last line
    // is reached only by 1 to 88.
    if (code <= 0 || IsPayoffHeadRow(code) || code > 105) return none;
    // Entries count from 1 here and in the Midway array: code 91 is entry 2 and 97 is entry 5.
    // Fire counts from 0, its entries being numbers of points, so 99 is entry 0 and 105 is entry
    // 6.
    if (code > 89 && code < 92) return at(b.SevenPoint7Payoffs, size_t(code - 89));
    if (code > 92 && code < 98) return at(b.MidwayPayoffs, size_t(code - 92));
    if (code >= 99) return at(b.FirePayoffs, size_t(code - 99));
    return at(b.Payoffs, size_t(code));
}
}  // namespace

const PayoffEntry* PayoffEntryOfCode(int code) {
    // The const view keeps a lookup for display from handing out a writable reference. The cast is
    // needed because AtCode takes its return type from the last argument alone.
    return AtCode(std::as_const(g.bets), code, [](const auto& table, size_t i) { return &table[i]; },
                  static_cast<const PayoffEntry*>(nullptr));
}

std::optional<PayoffEntryRef> PayoffEntryToEdit(int code) {
    return AtCode(g.bets, code, [](auto& table, size_t i) { return std::optional<PayoffEntryRef>(table[i]); },
                  std::optional<PayoffEntryRef>());
}

std::string FieldRowLabel(int row) { return row >= 1 && row <= kFieldRows ? kFieldCombos[row] : ""; }

// Amount 9 with Base 5 reads 9 in "9 to 5" and 14 in "14 for 5", the same payoff either way.
Money ShownAmount(const PayoffEntry& e) { return IsToForm(e) ? e.Amount : e.Amount + e.Base; }

void CommitPayoffAmount(PayoffEntry& e, const std::string& text) {
    e.Amount = CurrencyConversionFunction(text);
    // Reverses ShownAmount: 14 typed into a "for" cell with base 5 is stored as 9.
    if (!IsToForm(e)) e.Amount -= e.Base;
}

bool CommitPayoffBase(PayoffEntry& e, const std::string& text) {
    if (Val(text) <= 0) return false;
    const Money base = CurrencyConversionFunction(text);
    // Holds the shown amount still while the base changes: "14 for 5" (Amount 9) given base 4
    // becomes 9 + 5 - 4 = 10, still shown as 14. This uses the old Base, so it must come before
    // the assignment below.
    if (!IsToForm(e)) e.Amount = e.Amount + e.Base - base;
    e.Base = base;
    return true;
}

bool SwitchPayoffForm(PayoffEntry& e, int key) {
    bool toForm;
    if (key == 't' || key == 'T') {
        if (e.Form == Money(-1)) return false;
        toForm = true;
    } else if (key == 'f' || key == 'F') {
        if (e.Form == Money(0)) return false;
        toForm = false;
    } else if (key == ' ') {
        toForm = !IsToForm(e);
    } else {
        return false;
    }
    e.Form = toForm ? Money(-1) : Money(0);
    // The number on screen stays and the payoff changes: "9 to 5" (Amount 9) becomes "9 for 5"
    // with Amount 4. The early returns above matter, since switching to a form already set would
    // shift Amount by Base once more.
    e.Amount = toForm ? e.Amount + e.Base : e.Amount - e.Base;
    return true;
}

const char* FieldPresetCaption(int preset) {
    return preset >= 0 && preset < kFieldPresetCount ? kPresets[preset].caption : "";
}

void SetFieldPreset(int preset) {
    if (preset < 0 || preset >= kFieldPresetCount) return;
    for (int r = 1; r <= kFieldRows; ++r) {
        const Cell& c = kPresets[preset].rows[r - 1];
        // The three values of a row change inside one Edit call, and an index outside the menu
        // never gets this far.
        g.bets.FieldPayoffs[size_t(r)].Edit([&](PayoffEntry& e) {
            e.Amount = c.amount;
            e.Form = c.forForm ? Money(0) : Money(-1);
            e.Base = c.base;
        });
    }
}
