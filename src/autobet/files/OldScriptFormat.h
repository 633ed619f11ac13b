// Script files of the older record format: 256-byte records, one script
// element a record, in an earlier wording of the script language. They are
// recognised by the header of record 1 and converted line by line into the
// present language while they are read; they are never written.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Records.h"

// One record: its 128-character text field and its 16-bit kind.
struct OldScriptRecord {
    std::string text;
    int16_t kind = 0;
};

// IsOldScriptHeader, the test of the first record's text, lies with the
// other files' signatures in core/Records.h.

// The script records (record 2 onward) of a file's bytes; a last record cut
// short reads as if padded with blanks (its kind then 0).
std::vector<OldScriptRecord> OldScriptRecords(std::string_view bytes);

// The lines the records give: each record one line (labels, verbatim lines,
// the rest through the phrase table), " EndIf" closing each block. Throws
// std::runtime_error when a phrase's follow-up finds nothing to work on.
std::vector<std::string> ConvertOldRecords(const std::vector<OldScriptRecord>& records);

// The rewriting passes over the converted lines; merges shorten the list.
// Throws std::runtime_error where a pass cannot be carried out.
void RewriteConvertedLines(std::vector<std::string>& lines);

// One row of the phrase table: the old text (lower case) and its present form.
struct OldPhraseRow {
    const char* oldText;
    const char* newText;
};
std::span<const OldPhraseRow> OldPhraseTable();

// Replaces every old in the line (ignoring the line's case) by new, except
// from the line's first double quote on; double quotes between the first
// and the last of the line become apostrophes first. Throws where a
// follow-up of the phrase finds nothing to work on.
void ReplaceOldPhrase(std::string& line, std::string_view oldText, std::string_view newText);
