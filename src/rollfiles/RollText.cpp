/*
 * Turns rolls into text by a format with placeholders, for the printout and for text files. The
 * format is prepared once by PrepareOutputFormat, because FormatRollPieces compares with
 * lower-case placeholders, and is then applied to roll after roll. FormatRollLine joins the same
 * pieces into one string, so both outputs read alike.
 */
#include "rollfiles/RollText.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "state/Globals.h"
#include "core/Messages.h"
#include "core/Numeric.h"
#include "core/SafeSave.h"
#include "core/RollCode.h"
#include "rollfiles/DiceRollFile.h"

namespace {

struct Token {
    const char* text;
    size_t length;
};
// Tested in this order at every position of the format.
constexpr Token kTokens[] = {{"roll#", 5}, {"die1", 4}, {"die2", 4}, {"total", 5}};

}  // namespace

std::string PrepareOutputFormat(const std::string& format) { return ToLower(Trim(format)) + "    "; }

bool FormatHasDiceInfo(const std::string& format) {
    const std::string f = ToLower(Trim(format));
    return f.find("die1") != std::string::npos || f.find("die2") != std::string::npos ||
           f.find("total") != std::string::npos;
}

bool FormatHasRollNumber(const std::string& format) {
    return ToLower(Trim(format)).find("roll#") != std::string::npos;
}

std::vector<RollTextPiece> FormatRollPieces(const std::string& prepared, int64_t rollNumber, int die1, int die2) {
    std::vector<RollTextPiece> pieces;
    // Plain characters join the last piece unless that one is a roll number, which must stay a
    // piece of its own for its colour.
    const auto literal = [&pieces](char c) {
        if (pieces.empty() || pieces.back().rollNumber) pieces.push_back({});
        pieces.back().text += c;
    };
    for (size_t i = 0; i < prepared.size();) {
        int token = -1;
        for (int t = 0; t < 4 && token < 0; ++t)
            if (prepared.compare(i, kTokens[t].length, kTokens[t].text) == 0) token = t;
        if (token < 0) {
            literal(prepared[i++]);
            continue;
        }
        i += kTokens[token].length;
        // For roll 12 with dice 3 and 4, "roll# (die1.die2) total" gives the number piece "12" and
        // the plain piece " (3.4) 7".
        const int64_t value = token == 0 ? rollNumber : token == 1 ? die1 : token == 2 ? die2 : die1 + die2;
        if (token == 0) pieces.push_back({std::to_string(value), true});
        else for (char c : std::to_string(value)) literal(c);
    }
    return pieces;
}

std::string FormatRollLine(const std::string& prepared, int64_t rollNumber, int die1, int die2) {
    std::string line;
    for (const auto& piece : FormatRollPieces(prepared, rollNumber, die1, die2)) line += piece.text;
    return line;
}

std::string SetRollOutputFormat(const std::string& typed) {
    auto& r = g.rollfiles;
    // Only the blank test uses the trimmed text; what was typed is stored with its blanks and
    // capitals.
    r.RollOutputFormat = Trim(typed).empty() ? kDefaultRollOutputFormat : typed;
    return r.RollOutputFormat;
}

bool CopyRollsToTextFile(const std::string& path) {
    const auto& r = g.rollfiles;
    const std::string prepared = PrepareOutputFormat(r.RollOutputFormat);
    // The mark may lie before or after the selection's other end, and it may stand one past the
    // last roll, so both ends are ordered and then held within the file.
    const int64_t first = std::max<int64_t>(1, std::min(r.NextRollNumber, r.RollSelectionEnd));
    const int64_t last = std::min(std::max(r.NextRollNumber, r.RollSelectionEnd), DiceRollFileRolls());
    bool renumber = false;
    if (FormatHasRollNumber(r.RollOutputFormat) && first >= 2)
        renumber = ShowMessage("The rolls you've selected do not begin with roll #1.  Would you like to renumber them "
                               "in the output starting with #1?",
                               "Copy Dice Rolls To Text File", 5126, 640) == kAnswerYes;
    return SaveFileSafely(path, [&](std::FILE* out) {
        int64_t count = 0;
        for (int64_t n = first; n <= last; ++n) {
            if (!ReadRollRecord(n)) return false;
            // ReadRollRecord leaves the roll in the shared RollByte. Die 1 sits in bits 2 to 4 and
            // die 2 in bits 5 to 7: code 140 gives 12 / 4 = 3 and 128 / 32 = 4.
            const uint8_t code = g.rollfiles.RollByte;
            ++count;
            const std::string line =
                FormatRollLine(prepared, renumber ? count : n, (code & 28) / 4, (code & 224) / 32) + "\r\n";
            // A failed read or write ends the copy with false, which tells SaveFileSafely that the
            // text is incomplete.
            if (!PutBytes(out, line.data(), line.size())) return false;
        }
        return true;
    });
}

int64_t RollPrintPages(int64_t count, int64_t columns, int64_t rows) {
    const int64_t perPage = columns * rows;
    if (perPage <= 0) return 0;
    // A part page counts as a page: 100 rolls at 30 a page need 4. With no room for a column or a
    // line the result is 0.
    return count / perPage + (count % perPage ? 1 : 0);
}
