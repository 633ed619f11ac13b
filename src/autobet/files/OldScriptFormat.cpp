/*
 * Converts scripts from a format of fixed-size binary records into lines of the present script
 * language. OldScriptRecords cuts the bytes into records, ConvertOldRecords turns these into lines
 * by way of the phrase table, and RewriteConvertedLines mends those lines in a fixed series of
 * passes. The passes depend on their order, since later ones work on text, markers and joining
 * words left by earlier steps. A line that a step cannot handle raises std::runtime_error, which
 * leaves the list passed to RewriteConvertedLines partly rewritten.
 */
#include "autobet/files/OldScriptFormat.h"

#include <algorithm>
#include <stdexcept>

#include "core/Numeric.h"
#include "core/Records.h"

namespace {

constexpr size_t npos = std::string::npos;
// The text fills the first half of a record and the kind follows in the next two bytes; the rest
// is not read.
constexpr size_t kOldRecordBytes = 256, kOldTextBytes = 128;

// A conversion step that cannot be carried out on the line it was given.
[[noreturn]] void CannotConvert() { throw std::runtime_error("Invalid procedure call or argument"); }

std::string Blanks(size_t n) { return std::string(n, ' '); }

// Double quotes strictly between the line's first and last one become
// apostrophes, so a text in quotes holds no further quote.
void ApplyQuoteRule(std::string& line) {
    size_t q = line.find('"');
    if (q == npos || q + 1 >= line.size()) return;
    for (;;) {
        const size_t p = line.find('"', q + 1);
        // Stops at the last quote. In "a"b" the middle quote has another one after it and becomes
        // an apostrophe, giving "a'b".
        if (p == npos || p + 1 == line.size() || line.find('"', p + 1) == npos) return;
        line[p] = '\'';
        q = p;
    }
}

// What some rows do to the rest of the line once their phrase is replaced;
// `after` is the position right after the inserted text.
void FollowUp(std::string& line, std::string_view oldText, size_t after) {
    if (oldText == "highest of " || oldText == "lowest of " || oldText == "average of ") {
        // The argument is closed before the word on, to or from.
        size_t f = line.find(" on ");
        if (f == npos) f = line.find(" to ");
        if (f == npos) f = line.find(" from ");
        if (f == npos) CannotConvert();
        // Just the blank before the word is replaced, so "a,b on x" becomes "a,b) on x".
        line.replace(f, 1, ") ");
    } else if (oldText == " ref #" || oldText == " ref#" || oldText == " ref ") {
        const size_t s = line.find(' ', after);
        // The reference number ends at the next blank or, if there is none, at the end of the
        // line.
        if (s == npos) line += ")";
        else line.replace(s, 1, ") ");
    } else if (oldText == "is named" || oldText == "is not named") {
        const size_t c = ToLower(line).find("checkstack");
        if (c == npos) CannotConvert();
        // Whatever stood before the word becomes blanks, which keeps its column. The 10 is the
        // length of "checkstack", so a number behind it survives: CheckStack5 becomes
        // CheckStackName5.
        line = Blanks(c) + "CheckStackName" + line.substr(c + 10);
    }
}

size_t Indentation(const std::string& line) {
    const size_t d = line.find_first_not_of(' ');
    // A blank line counts as all indentation, which keeps the substr in LowerStart within range
    // and makes it return an empty text.
    return d == npos ? line.size() : d;
}
std::string LowerStart(const std::string& line) { return ToLower(std::string_view(line).substr(Indentation(line))); }
bool StartsWith(const std::string& line, std::string_view prefix) { return LowerStart(line).starts_with(prefix); }
bool IsComment(const std::string& line) { return StartsWith(line, "'"); }
bool EndsWith(std::string_view s, std::string_view tail) { return s.ends_with(tail); }

// Passes 1 and 2: a value compared with the dice total, written value first.
void DiceComparisons(std::vector<std::string>& lines, bool notEqual) {
    const std::string_view phrase = notEqual ? "<> dice total" : "= dice total";
    const std::string op = notEqual ? " <> " : " = ";
    for (std::string& line : lines) {
        if (IsComment(line)) continue;
        const std::string lower = ToLower(line);
        const size_t i = lower.find(phrase);
        if (i == npos) continue;
        const size_t d = Indentation(line);
        const std::string rest = line.substr(i + phrase.size());
        if (lower.find("die1") == d || lower.find("die2") == d) {
            const std::string die = lower.find("die1") == d ? "Die1" : "Die2";
            // With a die in front, the value is the single character nine places after the
            // indentation; a shorter line adds none.
            line = Blanks(d) + die + op + (d + 9 < line.size() ? line.substr(d + 9, 1) : "") + rest;
        } else {
            // A point in the line marks a combination: " 3.4 = dice total" becomes " dice combo =
            // 3.4 ", while " 7 = dice total" becomes " dice total = 7 ".
            const std::string what = line.find('.') != npos ? "dice combo" : "dice total";
            const std::string value = notEqual ? line.substr(0, i) : line.substr(d, i - d);
            line = Blanks(d) + what + op + value + rest;
        }
        // Being unequal to a list means differing from all of its values, so the list word has to
        // change with the operator.
        if (notEqual) {
            const size_t a = ToLower(line).find("any");
            if (a != npos) line.replace(a, 3, "all");
        }
    }
}

// Passes 3 to 8: the roll-count markers the phrase table left behind.
struct RollMarker {
    // The marker's closing blank is matched but stays in the line; the comparison has two
    // characters because it takes the place of the star and digit.
    const char* marker;
    const char* comparison;
    const char* listWord;  // "" keeps the word any
    const char* inserted;
};
const RollMarker kRollMarkers[] = {
    {"*1 ", "<=", "", "# of rolls since "}, {"*2 ", "> ", "all", "# of rolls since "},
    {"*3 ", "> ", "sum", "# of rolls "},    {"*4 ", "< ", "sum", "# of rolls "},
    {"*5 ", "<>", "sum", "# of rolls "},    {"*6 ", "= ", "sum", "# of rolls "},
};

void RollCounts(std::vector<std::string>& lines, const RollMarker& m) {
    const std::string inserted = m.inserted;
    for (std::string& line : lines) {
        if (IsComment(line)) continue;
        const size_t i = line.find(m.marker);
        if (i == npos) continue;
        line.replace(i, 2, m.comparison);
        // With a list, "any(4,5) *3 10" ends as "sum(# of rolls 4,# of rolls 5) >  10". Without
        // one, the phrase goes in front of the whole line.
        const size_t a = ToLower(line).find("any(");
        if (a == npos) {
            line.insert(Indentation(line), inserted);
            continue;
        }
        if (*m.listWord) line.replace(a, 3, m.listWord);
        // The offset 4 points behind the bracket both before and after the word is exchanged,
        // because "any", "all" and "sum" are equally long.
        line.insert(a + 4, inserted);
        for (size_t c = line.find(',', a + 4 + inserted.size()); c != npos; c = line.find(',', c + 1 + inserted.size()))
            line.insert(c + 1, inserted);
    }
}

// Pass 9: an " EndIf" climbs above the comment and label lines before it.
void EndIfAboveComments(std::vector<std::string>& lines) {
    // Running from the bottom up lets one EndIf climb past a whole run of comments, as the next
    // step looks at the place it has just moved to.
    for (size_t k = lines.size(); k-- > 1;) {
        const std::string start = LowerStart(lines[k - 1]);
        if (StartsWith(lines[k], "endif") && (start.starts_with("'") || start.starts_with(":\"")))
            std::swap(lines[k], lines[k - 1]);
    }
}

// Pass 10: output lines are separated by tabs unless they end the line.
void OutputSeparators(std::vector<std::string>& lines) {
    for (std::string& line : lines) {
        if (!StartsWith(line, "output to file")) continue;
        const std::string trimmed = TrimTrailingSpaces(line), lower = ToLower(trimmed);
        // The second form is needed because ConvertOldRecords adds " :" to records of kind 30.
        if (EndsWith(lower, "new line") || EndsWith(lower, "new line :")) continue;
        if (EndsWith(trimmed, ":")) {
            line = trimmed.substr(0, trimmed.size() - 1) + " & tab :";
        } else {
            line += " & tab";
        }
    }
}

// Pass 11: "round x to the nearest y" becomes "Round to the nearest y on x".
void Rounding(std::vector<std::string>& lines) {
    for (std::string& line : lines) {
        if (!StartsWith(line, "round")) continue;
        const size_t d = Indentation(line);
        const std::string lower = ToLower(line);
        const size_t p = lower.find("round") + 5;
        // The longer phrases are tried first: they contain "to the nearest", and matching that
        // alone would leave "up" or "down" with the amount. " Round x to the nearest 5" becomes "
        // Round to the nearest 5 on x ".
        size_t t = lower.find("down to the nearest");
        if (t == npos) t = lower.find("up to the nearest");
        if (t == npos) t = lower.find("to the nearest");
        if (t == npos) continue;
        const bool colon = !line.empty() && line.back() == ':';
        if (colon) line.pop_back();
        line = Blanks(d) + "Round " + line.substr(t) + " on" + line.substr(p, t - p) + (colon ? ":" : "");
    }
}

// Passes 12 to 14: a message joined with the line after it into one statement.
enum class Joined { BetInput, ShowMessage, Question };
void JoinMessages(std::vector<std::string>& lines, Joined kind) {
    const std::string_view keyword = kind == Joined::BetInput ? "bet input("
                                     : kind == Joined::ShowMessage ? "show message" : "yes/no question";
    const std::string_view above = kind == Joined::Question ? "yes/no question" : "show message";
    // Bottom up, so that chains work: an upper line just turned into "Bet input(" is the lower
    // line of the next step and can join the message above it.
    for (size_t k = lines.size(); k-- > 1;) {
        std::string& line = lines[k];
        if (!StartsWith(line, keyword) || !StartsWith(lines[k - 1], above)) continue;
        std::string p = TrimTrailingSpaces(lines[k - 1]);
        if (EndsWith(p, ":")) p = TrimTrailingSpaces(p.substr(0, p.size() - 1));
        // A closing semicolon means no line break, so "& cr" is left out.
        if (EndsWith(p, ";")) {
            p.pop_back();
            if (kind != Joined::BetInput) p += " &";
        } else {
            p += kind == Joined::BetInput ? " & cr" : " & cr &";
        }
        if (kind == Joined::BetInput) {
            // For an empty "bet input()" just the closing bracket remains below, and an "&" would
            // have nothing to join.
            if (ToLower(line).find("bet input()") == npos) p += " &";
            const size_t s = ToLower(p).find("show message");
            p = Blanks(s) + "Bet input(" + p.substr(s + 12);
        }
        // The line below keeps its text without the keyword (and, for a
        // message or question, the character after it).
        const size_t s = ToLower(line).find(keyword);
        const size_t from = s + keyword.size() + (kind == Joined::BetInput ? 0 : 1);
        // This happens when a message or question keyword ends its line, with no character after
        // it to skip.
        if (from > line.size()) CannotConvert();
        line = Blanks(s) + line.substr(from);
        lines[k - 1] = p;
    }
}

// Passes 15 to 17: lines that differ only in the argument of the same
// function become one call with a list.
void MergeCalls(std::vector<std::string>& lines, std::string_view function) {
    const auto tail = [](const std::string& s) {
        const size_t r = s.find(')');
        return TrimSpaces(ToLower(r == npos ? s : s.substr(r + 1)));
    };
    // Comparing the first three characters as well keeps lines apart that start differently but
    // end alike.
    const auto head = [](const std::string& s) { return TrimSpaces(s.substr(0, 3)); };
    for (size_t k = lines.size(); k-- > 1;) {
        std::string& upper = lines[k - 1];
        const std::string& line = lines[k];
        if (line.find(function) == npos || upper.find(function) == npos) continue;
        if (tail(line) != tail(upper) || head(line) != head(upper)) continue;
        const size_t r = upper.find(')');
        if (r == npos) CannotConvert();
        // " Highest(a) > 5" above " Highest(b) > 5" becomes " Highest(a,b) > 5". Going upward, a
        // run of such lines folds into its first one with the arguments in order.
        upper = upper.substr(0, r) + "," + line.substr(line.find('(') + 1);
        lines.erase(lines.begin() + std::ptrdiff_t(k));
    }
}

// Passes 18 to 22: the nearest line above a keyword line, comment lines
// skipped, is mended; the pass goes on above the line it mended.
template <class Starts, class Mend>
void MendAbove(std::vector<std::string>& lines, Starts starts, Mend mend) {
    for (size_t k = lines.size(); k-- > 1;) {
        if (!starts(lines[k])) continue;
        size_t j = k;
        while (j > 0 && IsComment(lines[j - 1])) --j;
        // Just comments stand above the keyword, so there is nothing to mend here or further up.
        if (j == 0) break;
        mend(lines[j - 1]);
        k = j - 1;
    }
}

void DropDanglingAnd(std::string& line) {
    // ConvertOldRecords ends lines of kind 20 with " and"; before Then or another joining word
    // that one is surplus.
    const std::string trimmed = TrimTrailingSpaces(line);
    if (EndsWith(trimmed, "and")) line = trimmed.substr(0, trimmed.size() - 3);
}
void DropDanglingColon(std::string& line) {
    // Label lines, written as :"name":, need their closing colon.
    if (LowerStart(line).starts_with(":")) return;
    if (!line.empty() && line.back() == ':') line.pop_back();
}

// These rows turn a command into a comment by setting an apostrophe before it. The old texts must
// be lower case, as they are searched in a lowered copy of the line.
const OldPhraseRow kUnmatchedCommands[] = {
    {"reset ", "'Reset "}, {"close file", "'Close file"}, {"all flags", "'all flags"},
    {"any flag", "'any flag"}, {" flag ", "'flag "},
};

}  // namespace

std::vector<OldScriptRecord> OldScriptRecords(std::string_view bytes) {
    std::vector<OldScriptRecord> records;
    // The first 256 bytes are skipped, so input of that size or less gives no records. With 600
    // bytes, records start at 256 and 512; the second has 88 bytes, gets 40 blanks added and reads
    // as kind 0.
    for (size_t at = kOldRecordBytes; at < bytes.size(); at += kOldRecordBytes) {
        const std::string_view record = bytes.substr(at, kOldRecordBytes);
        const auto byte = [&](size_t i) { return i < record.size() ? uint8_t(record[i]) : uint8_t(0); };
        OldScriptRecord r;
        r.text = std::string(record.substr(0, kOldTextBytes));
        r.text.resize(kOldTextBytes, ' ');  // a record cut short reads as blanks and kind 0
        // The low byte comes first: the bytes 20 and 0 give kind 20.
        r.kind = int16_t(uint16_t(byte(kOldTextBytes)) | uint16_t(byte(kOldTextBytes + 1) << 8));
        records.push_back(std::move(r));
    }
    return records;
}

void ReplaceOldPhrase(std::string& line, std::string_view oldText, std::string_view newText) {
    ApplyQuoteRule(line);
    size_t pos = ToLower(line).find(oldText);
    while (pos != npos) {
        // From the first double quote on, the line is text and stays as it is.
        const size_t quote = line.find('"');
        // Matches come from left to right, so once one lies behind the first quote all later ones
        // do too.
        if (quote != npos && pos > quote) return;
        line = line.substr(0, pos) + std::string(newText) + line.substr(pos + oldText.size());
        const size_t after = pos + newText.size();
        FollowUp(line, oldText, after);
        // Searching on behind the inserted text keeps a row finite even when its new text contains
        // the old one.
        pos = ToLower(line).find(oldText, after);
    }
}

std::vector<std::string> ConvertOldRecords(const std::vector<OldScriptRecord>& records) {
    std::vector<std::string> lines;
    bool block = false;
    for (const OldScriptRecord& r : records) {
        if (!r.text.empty() && r.text[0] == '\0') continue;  // an empty record
        const bool opens = r.kind == 1 || r.kind == 2;
        // Blocks do not nest: a new opening record closes the open block first. Kinds 1, 1, 13
        // therefore give two lines, each followed by its EndIf, and kind 13 adds no line of its
        // own.
        if (block && (opens || r.kind == 13)) {
            lines.push_back(" EndIf");
            block = false;
        }
        if (opens) block = true;
        if (r.kind == 13) continue;
        std::string line;
        if (r.kind == 90) {
            line = " :\"" + TrimSpaces(r.text) + "\":";
            ReplaceOldPhrase(line, "~+", "~+");  // only the quote rule
        } else if (r.kind == 99) {
            line = TrimTrailingSpaces(r.text);
        } else {
            // The added blank lets phrases that end in a blank match at the end of the line; it is
            // trimmed again below.
            line = TrimTrailingSpaces(r.text) + " ";
            // Each row works on the result of the rows before it, so the table's order matters.
            for (const OldPhraseRow& row : OldPhraseTable()) ReplaceOldPhrase(line, row.oldText, row.newText);
        }
        line = TrimTrailingSpaces(line);
        if (r.kind == 20) line += " and";
        if (r.kind == 30) line += " :";
        lines.push_back(std::move(line));
    }
    if (block) lines.push_back(" EndIf");
    return lines;
}

void RewriteConvertedLines(std::vector<std::string>& lines) {
    DiceComparisons(lines, false);
    DiceComparisons(lines, true);
    // This needs the markers from the phrase table and must come before MergeCalls, which compares
    // whole line endings.
    for (const RollMarker& m : kRollMarkers) RollCounts(lines, m);
    EndIfAboveComments(lines);
    OutputSeparators(lines);
    Rounding(lines);
    JoinMessages(lines, Joined::BetInput);
    JoinMessages(lines, Joined::ShowMessage);
    JoinMessages(lines, Joined::Question);
    for (const char* f : {"Highest(", "Lowest(", "Average("}) MergeCalls(lines, f);
    MendAbove(lines, [](const std::string& l) { return StartsWith(l, "then"); }, DropDanglingAnd);
    MendAbove(lines,
              [](const std::string& l) {
                  return StartsWith(l, "and") || StartsWith(l, "or") || StartsWith(l, "xor");
              },
              DropDanglingAnd);
    // Runs after OutputSeparators, which puts "& tab" in front of a closing colon, so dropping the
    // colon here keeps the tab.
    for (const char* keyword : {"endif", "if", "else"})
        MendAbove(lines, [keyword](const std::string& l) { return StartsWith(l, keyword); }, DropDanglingColon);
    for (std::string& line : lines) {
        // Without this check a line that is already a comment would get a further apostrophe
        // inside its text.
        if (IsComment(line)) continue;
        for (const OldPhraseRow& row : kUnmatchedCommands) ReplaceOldPhrase(line, row.oldText, row.newText);
    }
}
