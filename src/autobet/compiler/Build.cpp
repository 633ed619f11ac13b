/*
 * Turns a slot's script text into tokens in two passes over its lines. PrepareLine moves quoted
 * texts out and rewrites phrases as letter codes, while a position copy of the line keeps the
 * columns where keywords stood. AppendWord then turns each word into tokens and takes the
 * statement ends' columns from that copy. A fault stores its message and line and unwinds to
 * CompileBuild by exception. Given a name, CompileBuild only tests it against the phrase table.
 */
#include "autobet/compiler/Build.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <cstdlib>

#include "autobet/compiler/Normalize.h"
#include "autobet/compiler/PhraseTable.h"
#include "autobet/compiler/ScriptText.h"
#include "autobet/compiler/StageSupport.h"
#include "state/Globals.h"
#include "core/Numeric.h"

namespace {

constexpr const char* kReserved = ">>>reserved word<<<";
constexpr int64_t kNameRefusedStyle = 585;

// Keyword codes and the words whose columns mark their statement ends.
const char* KeywordName(int code) {
    switch (code) {
        case tk::If: return "if";
        case tk::Then: return "then";
        case tk::Else: return "else";
        case tk::ElseIf: return "elseif";
        case tk::EndIf: return "endif";
        case tk::Return: return "return";
        case tk::Goto: return "goto";
        case tk::Gosub: return "gosub";
        case tk::Do: return "do";
        case tk::Loop: return "loop";
        case tk::ExitDo: return "exitdo";
        default: return "";
    }
}

// The kind each letter of a text code makes.
int32_t KindOfLetter(char c) {
    switch (c) {
        case 'F': return tk::Function;
        case 'V': return tk::Variable;
        case 'P': return tk::Player;
        case 'H': return tk::Period;
        case 'X': return tk::Aspect;
        case 'Y': return tk::Qualifier;
        case 'I': return tk::AnyAll;
        case 'A': return tk::Command;
        case 'S': return tk::String;
        case 'L': return 1;
        default: return 0;
    }
}

void ReplaceAll(std::string& s, const std::string& what, const std::string& with) {
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
}
void SqueezeBlanks(std::string& s) {
    for (size_t at = s.find("  "); at != std::string::npos; at = s.find("  ", at)) s.erase(at, 1);
}
void DeleteWhileFound(std::string& s, const std::string& what, const std::string& with) {
    // Starts over from the front because neighbours share a blank: in " the the " the first
    // removal leaves " the ", which the next search finds. `with` must not contain `what`, or the
    // loop would not end.
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what)) s.replace(at, what.size(), with);
}

// A number the line's standard form writes with a signed exponent
// ("1e+15", "1e-05") in plain digits of the same value: the sign would
// otherwise be read as an operator and split the number. Other words, and
// numbers past every double, stay as they are.
std::string PlainDigits(const std::string& word) {
    const bool comma = !word.empty() && word.back() == ',';
    const std::string body = comma ? word.substr(0, word.size() - 1) : word;
    const size_t e = body.find('e');
    double value = 0;
    if (e == std::string::npos || e + 1 >= body.size() || (body[e + 1] != '+' && body[e + 1] != '-') ||
        !ReadsAsScriptNumber(body, value) || !std::isfinite(value))
        return word;
    const bool negative = body[0] == '-';
    const std::string mantissa = body.substr(negative ? 1 : 0, e - (negative ? 1 : 0));
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::string digits = mantissa.substr(0, point) + mantissa.substr(std::min(point + 1, mantissa.size()));
    // `at` is where the decimal point falls among the digits. For "1.25e+1" the digits are 125 and
    // the point moves from 1 to 2, giving 12.5; "1.5e+3" gives 4, so two zeros are added for 1500;
    // "1e-05" gives -4, so four zeros follow "0." for 0.00001.
    const long at = long(point) + std::atol(body.c_str() + e + 1);
    std::string plain;
    if (at <= 0) plain = "0." + std::string(size_t(-at), '0') + digits;
    else if (size_t(at) >= digits.size()) plain = digits + std::string(size_t(at) - digits.size(), '0');
    else plain = digits.substr(0, size_t(at)) + "." + digits.substr(size_t(at));
    return (negative ? "-" : "") + plain + (comma ? "," : "");
}

void PlainExponents(std::string& line) {
    if (line.find('e') == std::string::npos) return;
    std::string out, word;
    for (char c : line) {
        if (c != ' ') {
            word += c;
            continue;
        }
        out += PlainDigits(word) + ' ';
        word.clear();
    }
    line = out + PlainDigits(word);
}

struct FaultRaised {};

// The line comes from CompileLine, so the caller must have set it before any step that can fault.
void Fault(CompileSpan& span, const std::string& text) {
    SetCompileMessage(text);
    g.core.MsgStyle = 1;
    span.startLine = g.autobet.CompileLine;
    throw FaultRaised{};
}

// Phase one for one line: the working line and its position copy.
void PrepareLine(std::string& line, std::string& position, const std::vector<PhraseRow>& table, CompileSpan& span) {
    auto& a = g.autobet;
    NormalizeScriptLine(line);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        else if (line[i] == '\'' && !quoted) {
            line.resize(i);
            break;
        }
    }
    // Copied before quotes and phrases are replaced, since the columns of keywords can only be
    // found in text that keeps its length.
    position = line;
    if (line.find_first_not_of(' ') == std::string::npos) {
        line.clear();
        return;
    }
    if (line.find('"') != std::string::npos) {
        std::string built;
        size_t from = 0;
        for (size_t open = line.find('"'); open != std::string::npos; open = line.find('"', from)) {
            const size_t close = line.find('"', open + 1);
            if (close == std::string::npos) Fault(span, "Missing quotation mark.");
            built += ToLower(line.substr(from, open - from));
            if (close == open + 1) {
                built += " S0 ";
            } else {
                // The text keeps its case in ScriptStrings and leaves an index such as S007 in the
                // line. The rest is lowered, so a capital at the head of a word marks a code.
                a.ScriptStrings.push_back({line.substr(open + 1, close - open - 1), 0});
                std::string index = std::to_string(a.ScriptStrings.size() - 1);
                while (index.size() < 3) index = "0" + index;
                built += " S" + index + " ";
            }
            // Blanked, so a colon or keyword inside the quotes is not taken for a real one when
            // columns are looked up.
            for (size_t k = open; k <= close; ++k) position[k] = ' ';
            from = close + 1;
        }
        line = built + ToLower(line.substr(from));
    } else {
        line = ToLower(line);
    }
    // The outer blanks let phrases bounded by blanks match at either end of the line. They also
    // shift each column of the position copy by one, which AppendWord takes back off.
    position = " " + ToLower(position) + " ";
    line = " " + line + " ";
    PlainExponents(line);
    SqueezeBlanks(line);
    // Which character pairs the two texts hold: a phrase whose pair is in
    // neither is in neither, and needs no search.
    static std::bitset<kNoPair + 1> linePairs, positionPairs;
    const auto pairsOf = [](const std::string& text, std::bitset<kNoPair + 1>& pairs) {
        pairs.reset();
        pairs.set(kNoPair);
        for (size_t i = 0; i + 1 < text.size(); ++i) pairs.set(CharacterPair(text.substr(i, 2)));
    };
    pairsOf(line, linePairs);
    pairsOf(position, positionPairs);
    // Rows are applied in table order: text taken by an earlier row is already a code when a later
    // one is tried.
    for (size_t r = 1; r < table.size(); ++r) {
        const PhraseRow& row = table[r];
        if (row.phrase.empty() || (!linePairs[row.pair] && !positionPairs[row.pair])) continue;
        size_t at = line.find(row.phrase);
        if (at == std::string::npos) {
            if (position.find(row.phrase) == std::string::npos) continue;
        } else {
            for (; at != std::string::npos; at = line.find(row.phrase)) line.replace(at, row.phrase.size(), row.code);
            SqueezeBlanks(line);  // only a replacement can leave two blanks together
            pairsOf(line, linePairs);
        }
        // Overwritten with as many blanks as the phrase is long, so columns stay put and a
        // keyword's letters inside a longer phrase are not found. Keywords stay, as AppendWord
        // looks for them.
        if (!IsKeywordCode(row.code)) ReplaceAll(position, row.phrase, std::string(row.phrase.size(), ' '));
    }
    DeleteWhileFound(line, " the ", " ");
    DeleteWhileFound(line, " a ", " ");
    // These signs go wherever they stand; quoted texts are already out of the line and keep
    // theirs.
    DeleteWhileFound(line, "$", "");
    DeleteWhileFound(line, "#", "");
}

AutoBetToken End(int line, double column) { return {tk::StatementEnd + line, column}; }

// One word of a prepared line becomes its token, or two or three for a keyword.
void AppendWord(const std::string& word, int n, std::string& position, CompileSpan& span) {
    // The token list must not be empty, since the keyword branch looks at its last token;
    // CompileBuild puts the seat header in first.
    auto& tokens = g.autobet.ScriptTokens;
    double number = 0;
    if (ReadsAsScriptNumber(word, number)) {
        tokens.push_back({tk::Number, number});
        return;
    }
    const int32_t kind = KindOfLetter(word[0]);
    if (kind == 0) {
        if (word == "playername")
            Fault(span, "Unknown player\r\rPlease enter actual name of player or refer to player's position such as "
                        "player1, player2, etc.");
        if (word == "session") Fault(span, "Please specify:\r\rcurrent session, last session, or all sessions.");
        if (word == "hand") Fault(span, "Please specify:\r\rcurrent hand, last hand, or all hands.");
        Fault(span, "Unknown or misplaced element:\r\r" + word + "\r");
    }
    std::string rest = word.substr(1);
    // Only the part before a point is the code: "V12.3" gives 12.
    if (kind == tk::Function || kind == tk::Variable) rest = rest.substr(0, rest.find('.'));
    const double code = Val(rest);
    if (kind != 1) {
        tokens.push_back({kind, code});
        return;
    }
    const int c = int(code);
    // A colon is blanked once its column is read, so the next statement end on this line finds the
    // next colon.
    if (c == tk::StatementEnd) {
        const size_t colon = position.find(':');
        int column = 0;
        if (colon != std::string::npos) {
            column = int(colon);  // 1-based place less one
            position[colon] = ' ';
        }
        tokens.push_back(End(n, column));
    } else if (c >= 1 && c <= tk::LastKeyword) {
        const std::string name = KeywordName(c);
        // The copy's leading blank makes p - 2 the count of characters before the keyword. In "if
        // 5 then", THEN is found at 6, so p is 7, the end before it gets column 5 and the one
        // after it 5 + 4 = 9. A keyword that is not found gives column 0.
        const size_t found = name.empty() ? std::string::npos : position.find(name);
        int p = 0;
        if (found != std::string::npos) {
            p = int(found) + 1;
            for (size_t k = 0; k < name.size(); ++k) position[found + k] = ' ';
        }
        // The keyword starts a new statement, so an end goes before it unless one is there
        // already.
        if (!tk::IsEnd(tokens.back().kind)) tokens.push_back(End(n, p ? p - 2 : 0));
        tokens.push_back({c, 0});
        // GOTO and GOSUB get no end here, because the label that follows belongs to the same
        // statement.
        if (c != tk::Goto && c != tk::Gosub) tokens.push_back(End(n, p ? p - 2 + int(name.size()) : 0));
    } else {
        tokens.push_back({c, 0});
    }
}

void CheckName(std::string& name) {
    const std::vector<PhraseRow> table = BuildPhraseTable(false);
    auto refuse = [&](const std::string& text) {
        g.core.MsgText = text + "\r\r";
        g.core.MsgStyle = kNameRefusedStyle;
        name = kReserved;
    };
    if (ReadsAsScriptNumber(name)) {
        refuse("Unfortunately, a player's name can't be all numeric because it would cause confusion in auto-betting.");
        return;
    }
    const std::string padded = " " + ToLower(name) + " ";
    for (size_t r = 1; r < table.size(); ++r) {
        if (!table[r].phrase.empty() && padded.find(table[r].phrase) != std::string::npos) {
            refuse("Unfortunately, \"" + name +
                   "\" contains a word, phrase, or symbol used in auto-betting and therefore can't be used as a "
                   "player's name.");
            return;
        }
    }
    // A script loses its quotes' and apostrophes' meaning to such a name:
    // the name's row would never be met, the rest of the line being a text
    // or a comment.
    if (name.find_first_of("\"'") != std::string::npos) {
        refuse("Unfortunately, \"" + name +
               "\" contains a quotation mark or an apostrophe, which begin a text or a comment in auto-betting, and "
               "therefore can't be used as a player's name.");
        return;
    }
    // "the" and "a" are dropped from a script after its phrases are read; a
    // player named by them alone would stand in for every one of them.
    std::string rest = padded;
    DeleteWhileFound(rest, " the ", " ");
    DeleteWhileFound(rest, " a ", " ");
    if (rest.find_first_not_of(' ') == std::string::npos)
        refuse("Unfortunately, \"" + name + "\" is passed over in auto-betting and therefore can't be used as a "
               "player's name.");
}

}  // namespace

void CompileBuild(int seat, CompileSpan& span, std::string& name) {
    if (!name.empty()) {
        CheckName(name);
        return;
    }
    auto& a = g.autobet;
    const std::vector<PhraseRow> table = BuildPhraseTable(true);
    std::vector<std::string> lines = a.ScriptLines[size_t(seat)];
    std::vector<std::string> positions(lines.size());
    const int count = int(lines.size());
    // A fault in either pass ends the build, with message and line already stored and the tokens
    // made so far left in place.
    try {
        for (int n = 1; n <= count; ++n) {
            a.CompileLine = n;
            PrepareLine(lines[size_t(n - 1)], positions[size_t(n - 1)], table, span);
        }
        a.ScriptTokens.push_back({tk::SeatHeader, double(seat)});
        a.ScriptTokens.push_back(End(0, 0));
        for (int n = 1; n <= count; ++n) {
            a.CompileLine = n;
            const std::string& line = lines[size_t(n - 1)];
            if (line.find_first_not_of(' ') != std::string::npos && tk::IsEnd(a.ScriptTokens.back().kind))
                a.ScriptTokens.back() = End(n, 0);
            std::string word;
            for (char c : line) {
                if (c != ' ') {
                    word += c;
                } else if (!word.empty()) {
                    AppendWord(word, n, positions[size_t(n - 1)], span);
                    word.clear();
                }
            }
        }
        if (tk::IsEnd(a.ScriptTokens.back().kind)) a.ScriptTokens.back() = End(count + 1, 0);
        else a.ScriptTokens.push_back(End(count + 1, 0));
    } catch (const FaultRaised&) {
    }
}

void CheckNameAgainstVocabulary(int seat, std::string& name) {
    // With an empty name CompileBuild would compile the seat instead; the span is dropped because
    // a name check leaves it alone.
    CompileSpan unused;
    CompileBuild(seat, unused, name);
}
