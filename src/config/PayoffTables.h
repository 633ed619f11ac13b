// The payoff tables as the configuration window shows and edits them: the
// rows of the bet payoffs table and their codes, the Field rows, how an
// entry reads ("9 to 5", "14 for 5"), the cell editor's commit and its
// "to"/"for" switch, and the thirteen Field presets.
#pragma once
#include <array>
#include <optional>
#include <string>

#include "state/BetState.h"

// Rows of the bet payoffs table: 97 rows, 21 shown at a time.
inline constexpr int kPayoffRowCount = 97;
inline constexpr int kPayoffRowsShown = 21;
inline constexpr int kPayoffScrollMax = kPayoffRowCount - kPayoffRowsShown + 1;  // 77
inline constexpr int kFieldRows = 21;

// Codes of rows 1..97 (entry 0 unused): 1..105 without the bets that have
// no row of their own (43, 44, 46, 47, 49, 62, 63, 64).
const std::array<int, kPayoffRowCount + 1>& PayoffRowCodes();
// The row showing the code, 0 when none.
int PayoffRowOfCode(int code);
// Head rows of the multi-part bets, which have no entry.
inline constexpr bool IsPayoffHeadRow(int code) { return code == 89 || code == 92 || code == 98; }
// The label of a row code: "DP/DC 4", "Pass/Come 10 Odds", "  -- Comeout 7".
std::string PayoffRowLabel(int code);
// The entry a row code (or the editor's key) shows; nullptr for head rows.
const PayoffEntry* PayoffEntryOfCode(int code);
// The same entry to be written (a write bumps the settings generation);
// none for head rows.
std::optional<PayoffEntryRef> PayoffEntryToEdit(int code);
// The label of Field row 1..21: "2    (1.1)", "10   (4.6) (6.4)".
std::string FieldRowLabel(int row);

// What an entry's amount cell shows: the amount in the "to" form, the
// amount with the base in the "for" form.
Money ShownAmount(const PayoffEntry& e);
inline bool IsToForm(const PayoffEntry& e) { return e.Form != Money(0); }

// The cell editor's commit of a typed amount (stored as the net win).
void CommitPayoffAmount(PayoffEntry& e, const std::string& text);
// The commit of a typed base; false when the base is 0 or less and nothing
// was stored (the editor shows the stored base again).
bool CommitPayoffBase(PayoffEntry& e, const std::string& text);
// A key typed into a "to"/"for" cell: t/T, f/F or space switch the form
// and keep the number shown; true when the form changed.
bool SwitchPayoffForm(PayoffEntry& e, int key);
// Whether the amount cell of the key accepts a leading minus: Field cells
// and the 7 Point 7, Midway and Fire rows of the bet table.
inline bool PayoffAmountAllowsMinus(bool field, int key) { return field || key > 89; }

// The Field presets in menu order, their captions, and filling the Field
// table with one of them (values 1..3 of rows 1..21 only).
inline constexpr int kFieldPresetCount = 13;
const char* FieldPresetCaption(int preset);
void SetFieldPreset(int preset);
