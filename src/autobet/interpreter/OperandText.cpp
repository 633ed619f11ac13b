/*
 * Gives operands their text, keeps the texts that statements make, and turns faults and error
 * codes into messages. A positive string value is an index: below the size of the linked program's
 * string table it names a program string, and from there on a slot of RunTexts. Zero and negative
 * values are codes that OperandText resolves when the text is wanted. A trapped fault is stored as
 * text with a code in the shared state, and RunTimeErrorText later returns that text for the code.
 */
#include <cmath>
#include <ctime>
#include <map>

#include "autobet/compiler/DisplayNames.h"
#include "autobet/compiler/ScriptText.h"
#include "autobet/ScriptCodes.h"
#include "autobet/interpreter/Interpreter.h"
#include "autobet/interpreter/Internal.h"
#include "state/Globals.h"
#include "core/Numeric.h"
#include "core/TextHelpers.h"
#include "core/Records.h"

namespace {

std::string TwoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

std::tm Now() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    // Fills the caller's own structure, so no static buffer is shared with other users of the time
    // functions.
    localtime_r(&t, &local);
    return local;
}

// Faults that carry a number keep it. A failed checked access from the standard library counts as
// 9, and any other exception as 5.
int FaultNumber(const std::exception& e) {
    if (auto* f = dynamic_cast<const RunFault*>(&e)) return f->number;
    if (auto* f = dynamic_cast<const FileFault*>(&e)) return f->number;
    if (dynamic_cast<const NumberOverflow*>(&e)) return NumberOverflow::kNumber;
    if (dynamic_cast<const std::out_of_range*>(&e)) return 9;
    return 5;
}

// The program's own fault types carry wording fit to show. Library exceptions get a fixed text,
// which must match the number FaultNumber gives them.
std::string FaultDescription(const std::exception& e) {
    if (dynamic_cast<const RunFault*>(&e) || dynamic_cast<const FileFault*>(&e) || dynamic_cast<const NumberOverflow*>(&e))
        return e.what();
    if (dynamic_cast<const std::out_of_range*>(&e)) return "Subscript out of range";
    return "Invalid procedure call or argument";
}

}  // namespace

std::string RunFaultText(const char* routine, const std::exception& e) {
    // A failed index in a function reads "Subscript out of range, Error #9", then a carriage
    // return and " occurred at: Auto-bet AssignFunction".
    return FaultDescription(e) + ", Error #" + std::to_string(FaultNumber(e)) + "\r occurred at: " + routine;
}

void TrapRunFault(const char* routine, const std::exception& e) {
    // RunTimeErrorText returns this text for the code set below, so the two are set together. A
    // later fault replaces it.
    g.core.LastErrorText = RunFaultText(routine, e);
    g.autobet.RunErrorCode = rte::TrappedFault;
}

// An operand without a text sets RunErrorCode as a side effect, since the text comes from
// OperandText.
double TextNumberOf(int32_t kind, double value) { return Val(OperandText(kind, value)); }

void ThrowOverflow() { throw RunFault("Overflow", 6); }

int32_t RoundToInt32(double v) { return int32_t(CLng(v)); }

Money ToMoney(double v) {
    // Written as a negated test so that a value that is not a number, for which every comparison
    // fails, raises the overflow too.
    if (!(std::fabs(v) < 922337203685477.0)) throw RunFault("Overflow", 6);
    return Money::FromDouble(v);
}

void CheckTextLength(size_t length) {
    // A text of exactly kLongestText characters still passes.
    if (length > kLongestText)
        throw RunLimit{"Out of string space", 14, "A text would have grown longer than 65,535 characters."};
}

int NewRunText() {
    auto& a = g.autobet;
    // A slot is added only when all are in use; otherwise an old one is cleared and reused. With
    // 40 program strings and 2 slots in use, the new index is 42 and the count becomes 3.
    if (a.RunTextsInUse == a.RunTexts.size()) a.RunTexts.emplace_back();
    a.RunTexts[a.RunTextsInUse].clear();
    return int(a.Linked.ProgramStrings().size() + a.RunTextsInUse++);
}

// An index that belongs to a program string wraps to a huge number in the subtraction, and the
// checked access rejects it.
std::string& RunText(int index) { return g.autobet.RunTexts.at(size_t(index) - g.autobet.Linked.ProgramStrings().size()); }

int AppendRunString(const std::string& text) {
    // Checked before a slot is claimed, so a text that is too long uses none.
    CheckTextLength(text.size());
    const int index = NewRunText();
    RunText(index).assign(text);
    return index;
}

// The view lasts only as long as the storage behind it, so scratch must outlive it and must not be
// changed meanwhile. OperandText calls back only for positive string values, which are settled in
// the first branch, so the two cannot recurse without end.
std::string_view OperandTextView(int32_t kind, double value, std::string& scratch) {
    const auto& a = g.autobet;
    if (kind == tk::String && value > 0) {
        const StringTable& strings = a.Linked.ProgramStrings();
        const size_t i = size_t(CLng(value)), linked = strings.size();
        if (i < linked) return strings[i].text;
        // Slots at or past RunTextsInUse may still hold old texts, so they count as out of range.
        // With 40 program strings and 2 slots in use, 41 is slot 1 and 42 throws.
        if (i - linked < a.RunTextsInUse) return a.RunTexts[i - linked];
        throw std::out_of_range("a text no statement has made");
    }
    scratch = OperandText(kind, value);
    return scratch;
}

void AppendOperandText(std::string& out, int32_t kind, double value) {
    std::string scratch;
    out.append(OperandTextView(kind, value, scratch));
}

std::string OperandText(int32_t kind, double value) {
    auto& a = g.autobet;
    if (kind == tk::Number) return GeneralNumberText(value);
    if (kind == tk::String) {
        if (value > 0) {
            std::string scratch;
            return std::string(OperandTextView(kind, value, scratch));
        }
        if (value == 0 || value == -15) return "";
        // The clock is read each time the text is asked for. The month counts from 0 and the year
        // from 1900, hence the additions.
        if (value == -1) {
            const std::tm t = Now();
            return TwoDigits(t.tm_mon + 1) + "-" + TwoDigits(t.tm_mday) + "-" + std::to_string(t.tm_year + 1900);
        }
        if (value == -2) {
            const std::tm t = Now();
            return TwoDigits(t.tm_hour) + ":" + TwoDigits(t.tm_min) + ":" + TwoDigits(t.tm_sec);
        }
        if (value <= -1800 && value >= -8899) {
            const int ref = int(-value);
            // The code packs seat and number as 1000 * seat + 800 + n. For -3807 the seat is 3 and
            // n is 7, so the name is at 3 + 9 * 7 = 66. Codes between the seats' blocks, such as
            // -2500 with n = -300, are rejected here.
            const int seat = ref / 1000, n = ref - 1000 * seat - 800;
            if (n < 0 || n > 99) throw RunFault("Subscript out of range", 9);
            return g.players.CheckStackNames.at(size_t(seat + 9 * n));
        }
        // These are the codes Evaluate makes for PlayerName: -903 is the name at index 3.
        if (value <= -901 && value >= -908) return g.players.PlayerNames[size_t(-value - 900)];
    } else if (kind == tk::VariableTarget && value >= 800 && value <= 899) {
        // A checkstack name variable used as a target has no seat in its code, so the seat of the
        // running script is taken.
        return g.players.CheckStackNames.at(size_t(a.ScriptPlayer + 9 * (int(value) - 800)));
    }
    // Not thrown: the caller carries on with an empty text, and the error shows only in
    // RunErrorCode.
    a.RunErrorCode = rte::NoText;
    return "";
}

std::string RunTimeErrorText(int32_t code) {
    static const std::string kBetValues = "\rAcceptable values 4,5,6,8,9,10";
    static const std::string kPermissions = "\rSee Options - Permissions.";
    static const std::string kOneToEight = "\rAcceptable values 1-8";
    // Built once, at the first call. Function codes and rte codes share this one key space,
    // because a refusing function reports its own code.
    static const std::map<int32_t, std::string> kTexts = {
        {fn::Lay, "Reference to Lay bet out of limits." + kBetValues},
        {fn::DontCome, "Reference to Don't Come bet out of limits." + kBetValues},
        {fn::DontComeOdds, "Reference to Don't Come Odds bet out of limits." + kBetValues},
        {fn::Come, "Reference to Come bet out of limits." + kBetValues},
        {fn::ComeOdds, "Reference to Come Odds bet out of limits." + kBetValues},
        {fn::Place, "Reference to Place bet out of limits." + kBetValues},
        {fn::Buy, "Reference to Buy bet out of limits." + kBetValues},
        {fn::Big, "Reference to Big bet out of limits.\rAcceptable values 6,8"},
        {fn::Hardway, "Reference to Hard bet out of limits.\rAcceptable values 4,6,8,10"},
        {fn::Hop, "Reference to Hop bet out of limits.\rAcceptable values 11-66 or 1.1-6.6"},
        {rte::NotAPlaceBet, "Inappropriate reference to Place bet.\rAcceptable values Place4, Place5, Place6, Place8, Place9, "
             "Place10"},
        {fn::Checkstack, "Reference to checkstack out of limits.\rAcceptable values 0-99"},
        {fn::Player, "Reference to player out of limits." + kOneToEight},
        {fn::Sqr, "Can't take square root of negative number."},
        {fn::AverageBankroll, "Reference to bankroll average out of limits.\rAcceptable values 0-525"},
        {fn::Die, "Reference to die out of limits.\rAcceptable values 1-2"},
        {fn::Instr, "Instr starting point out of limits."},
        {rte::NoWagers, "No resolved wagers recorded for selected timed period."},
        {rte::NoWins, "No wins recorded for selected timed period."},
        {rte::NoLosses, "No losses recorded for selected timed period."},
        {fn::CheckstackName, "Reference to checkstack name out of limits.\rAcceptable values 0-99"},
        {fn::PlayerName, "Reference to player name out of limits." + kOneToEight},
        {rte::NoPlayerThere, "No player at designated position."},
        {rte::NotForOthers, "Player not allowed to perform actions for other players." + kPermissions},
        {rte::NoNewSessions, "Player not allowed to start new sessions." + kPermissions},
        {rte::NoProbabilityFiles, "Player not allowed to activate/deactivate probability files." + kPermissions},
        {rte::NotTheShooter, "Player is not the shooter and not allowed to pass the dice for the shooter.  See Options - "
              "Permissions."},
        {rte::NoRollFiles, "Player not allowed to activate/deactivate roll files." + kPermissions},
        {rte::WinningHandlingOutOfLimits, "Reference to AutoHandle Winning Bets out of limits." + kOneToEight},
        {rte::LosingHandlingOutOfLimits, "Reference to AutoHandle Losing Bets out of limits." + kOneToEight},
        {rte::BankrollOnlyAtStart, "Bankroll can only be set at the beginning of a session.  To make adjustments later, use ATM deposits "
              "and/or withdrawals."},
        {rte::RollsPerHourOutOfLimits, "Rolls per hour value out of limits."},
        {rte::SeedOutOfLimits, "Seed value out of limits."},
        {rte::RngOutOfLimits, "Reference to RNG out of limits." + kOneToEight},
        {rte::CompRateOutOfLimits, "Comp rate out of limits."},
        {rte::MessagesOff, "Display of auto-bet messages turned off.\rSee Options menu."},
        {rte::SoundsOff, "Playing of sounds turned off.\rSee Configure - Sound."},
        {rte::NoText, "Error extracting string."},
        {rte::VigNotLayOrBuy, "Vig not referenced to Lay or Buy bet."},
        {rte::RollsOutOfLimits, "Reference to rolls out of limits.\rAcceptable values 1-12 or 1.1-6.6"},
        {rte::PointsOutOfLimits, "Reference to # of points out of limits."},
        {rte::RollFileNotOpen, "Dice roll file not open."},
        {rte::OutputFileNotOpen, "Output file not open."},
        {rte::FileNotFound, "File not found."},
        {rte::BadFileName, "Bad path and/or filename."},
        {rte::NotARollFile, "File is not a valid dice roll file."},
        {rte::NotAProbabilityFile, "File not found or file is not a valid probability file."},
        {rte::DivisionByZero, "Division by zero."},
    };
    // This message is made when the fault happens, so it comes from the stored text and not from
    // the table.
    if (code == rte::TrappedFault) return g.core.LastErrorText;
    // A text function that refuses its argument.
    if ((code >= fn::Left && code <= fn::RemoveMid) || (code >= fn::Insert && code <= fn::Space))
        return "Reference to " + FunctionDisplayName(code) + " function out of limits.";
    const auto it = kTexts.find(code);
    return it == kTexts.end() ? std::string() : it->second;
}
