/*
 * Rewrites one script line in three passes, each feeding the next. Spacing sets words and
 * operators apart with blanks, Numbers relies on those blanks to cut the line into words and
 * rewrites the numeric ones, and Joins then removes the blanks that do not belong. Each pass
 * tracks quotes and the comment for itself, character by character or word by word. Leading blanks
 * are kept throughout, so the line's indentation survives.
 */
#include "autobet/compiler/Normalize.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <string_view>

#include "autobet/compiler/ScriptText.h"

namespace {

// The test for 0 is needed because strchr also finds the terminating zero of its string.
bool IsOperatorChar(char c) { return c != 0 && std::strchr("()=^*/\\+-<>&", c) != nullptr; }
bool IsPunctuationChar(char c) { return IsOperatorChar(c) || (c != 0 && std::strchr("$:;,", c) != nullptr); }

bool HasNonBlank(const std::string& s) { return s.find_first_not_of(' ') != std::string::npos; }
bool EndsBlank(const std::string& s) { return !s.empty() && s.back() == ' '; }
bool EndsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
// Only s is folded to lower case, so tail must be given in lower case.
bool EndsWithNoCase(const std::string& s, std::string_view tail) {
    if (s.size() < tail.size()) return false;
    for (size_t i = 0; i < tail.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - tail.size() + i])) != tail[i]) return false;
    return true;
}
void TrimRight(std::string& s) {
    while (EndsBlank(s)) s.pop_back();
}

// Pass 1: single blanks after the first word, a blank before every
// operator and after every punctuation mark.
std::string Spacing(const std::string& line) {
    std::string out;
    bool quoted = false, comment = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        const char next = i + 1 < line.size() ? line[i + 1] : 0;
        auto place = [&](char ch) {
            out += ch;
            // Adds a blank only when another character follows directly, so no double blank arises
            // and none is added at the end of the line.
            if (next != 0 && next != ' ') out += ' ';
        };
        if (comment) {
            out += c;
        } else if (quoted) {
            if (c == '"') {
                quoted = false;
                place(c);
            } else {
                out += c;
            }
        } else if (c == '"' || c == '\'') {
            if (HasNonBlank(out) && !EndsBlank(out)) out += ' ';
            out += c;
            (c == '"' ? quoted : comment) = true;
        } else if (c == ':') {
            if (!out.empty()) {
                std::string t = out;
                TrimRight(t);
                // A colon whose last non-blank neighbour is also a colon is dropped, so "a : : b"
                // becomes "a : b".
                if (!t.empty() && t.back() == ':') continue;
                if (!EndsBlank(out)) out += ' ';
            }
            place(c);
        } else {
            // Until the first non-blank character nothing is collapsed, which keeps the
            // indentation.
            if (HasNonBlank(out)) {
                if (c == ' ' && EndsBlank(out)) continue;
                if (IsOperatorChar(c) && !EndsBlank(out)) out += ' ';
            }
            if (IsPunctuationChar(c)) place(c);
            else out += c;
        }
    }
    // A quote left open is closed here, so the later passes see quotes in pairs.
    if (quoted) out += '"';
    TrimRight(out);
    return out + ' ';
}

// Pass 2: every word that reads as a number in its general form.
std::string Numbers(const std::string& line) {
    std::string out;
    bool quoted = false, comment = false;
    size_t start = 0;
    while (start <= line.size()) {
        size_t stop = line.find(' ', start);
        if (stop == std::string::npos) stop = line.size();
        // Two blanks in a row give an empty word, which is written back with its blank;
        // indentation and quoted text so keep their width.
        std::string word = line.substr(start, stop - start);
        if (!comment && !quoted && !word.empty() && word[0] == '\'') comment = true;
        if (!comment) {
            for (char c : word)
                if (c == '"') quoted = !quoted;
            if (!quoted) {
                // Spacing puts no blank before a comma, so "5," arrives as one word and the comma
                // is set aside while the number is read.
                const bool comma = !word.empty() && word.back() == ',';
                std::string body = comma ? word.substr(0, word.size() - 1) : word;
                double v = 0;
                if (!body.empty() && ReadsAsScriptNumber(body, v) && std::isfinite(v)) word = GeneralNumberText(v) + (comma ? "," : "");
            }
        }
        if (stop == line.size()) {
            out += word;
            break;
        }
        out += word + ' ';
        start = stop + 1;
    }
    return out;
}

// Expects out to end in a blank. The word must be all of out or follow a blank, so "land " does
// not count as "and ".
bool IsBracketKeyword(const std::string& out) {
    static const char* const kWords[] = {"do", "or", "if", "xor", "and", "wend", "else", "then", "when", "while", "elseif"};
    for (const char* w : kWords) {
        const std::string word = std::string(w) + ' ';
        if (out.size() == word.size() && EndsWithNoCase(out, word)) return true;
        if (EndsWithNoCase(out, " " + word)) return true;
    }
    return false;
}

// Pass 3 rules 1 to 3 for one character outside quotes and comment; false
// when the character is dropped.
bool JoinRules(std::string& out, std::string& ch) {
    const char c = ch[0];
    // A blank after a minus is dropped when the minus is a sign: "x = - 5" gives "x = -5", while
    // "x - 5" matches no tail and keeps its blank.
    if (c == ' ' && EndsWith(out, "-")) {
        static const char* const kTails[] = {"= -", "  -", " (-", "( -", "^ -", "* -", "/ -", "\\ -", "& -"};
        bool join = out == "-" || (out.size() == 2 && (out == "(-" || out == " -"));
        if (out.size() >= 3)
            for (const char* t : kTails) join = join || EndsWith(out, t);
        if (join) return false;
    }
    bool bracketDecided = false;
    if (out.size() >= 2) {
        // Two signs in a row become one: "a - - 5" turns into "a + 5" and "a + - 5" into "a - 5".
        if (c == '-' && EndsWith(out, "- ")) {
            out.resize(out.size() - 2);
            ch = "+";
        } else if (c == '-' && EndsWith(out, "+ ")) {
            out.resize(out.size() - 2);
        }
        // A plus right after an operator is dropped together with the blank before it; the blank
        // that follows the plus takes that place, so "x = + 5" becomes "x = 5".
        if (ch[0] == '+') {
            static const char* const kOps[] = {"< ", "= ", "> ", "^ ", "* ", "/ ", "\\ ", "+ ", "- "};
            for (const char* op : kOps)
                if (EndsWith(out, op)) {
                    out.pop_back();
                    return false;
                }
        } else if (EndsWith(out, "$ ") && c >= '0' && c <= '9') {
            out.pop_back();
        } else if ((EndsWith(out, "< ") && c == '=') || (EndsWith(out, "> ") && c == '=') ||
                   (EndsWith(out, "= ") && c == '>') || (EndsWith(out, "< ") && c == '>') ||
                   (EndsWith(out, "= ") && c == '<')) {
            out.pop_back();
        } else if (EndsWith(out, "> ") && c == '<') {
            out.resize(out.size() - 2);
            ch = "<>";
        } else if (EndsBlank(out) && c == '(') {
            // Keeps the general blank rule below from undoing the choice made here: "if (" and "=
            // (" keep their blank, while a name before the bracket loses it.
            bracketDecided = true;
            const char before = out[out.size() - 2];
            if (!IsBracketKeyword(out) && std::strchr("=:^*/\\+-<>&", before) == nullptr) out.pop_back();
        }
    }
    if (!out.empty() && out.back() == '(') {
        if (ch == " ") return false;
    } else if (EndsBlank(out) && !bracketDecided && (c == ')' || c == '(' || c == ';' || c == ',')) {
        out.pop_back();
    }
    return true;
}

// Pass 4 of the character: "go to" and "end if" become one word.
bool KeywordJoin(std::string& out, char c) {
    if (out.size() > 3 && EndsWithNoCase(out, "go t") && (c == 'o' || c == 'O')) {
        // Replaces the blank and the "t" with "to", and the caller then skips the typed "o". The
        // letters before the blank keep their case.
        out.replace(out.size() - 2, 2, "to");
        return false;
    }
    if (out.size() > 4 && EndsWithNoCase(out, "end i") && (c == 'f' || c == 'F')) {
        out.replace(out.size() - 2, 2, "if");
        return false;
    }
    return true;
}

std::string Joins(const std::string& line) {
    std::string out;
    bool quoted = false, comment = false;
    for (char c : line) {
        if (comment || quoted) {
            if (quoted && c == '"') quoted = false;
            out += c;
            continue;
        }
        // Held as a string because a rule may replace it with another sign or with the two
        // characters "<>".
        std::string ch(1, c);
        if (c == '"' || c == '\'') {
            (c == '"' ? quoted : comment) = true;
        } else if (HasNonBlank(out) && !JoinRules(out, ch)) {
            continue;
        }
        if (KeywordJoin(out, ch[0])) out += ch;
    }
    TrimRight(out);
    return out;
}

}  // namespace

void NormalizeScriptLine(std::string& line) { line = Joins(Numbers(Spacing(line))); }
