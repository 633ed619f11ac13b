// Setting one target of an action: a seat's bet or checkstack amount, a
// checkstack name, the automatic handling settings, the beginning bankroll
// and the table-wide rolls per hour, seed, generator and comp rate.
#include <cmath>

#include "autobet/ScriptCodes.h"
#include "autobet/interpreter/Interpreter.h"
#include "autobet/interpreter/Internal.h"
#include "state/Globals.h"
#include "core/Numeric.h"
#include "game/Rng.h"
#include "game/Seats.h"
#include "game/TableBets.h"

namespace {

// How many modifier values follow a target's token in the work array. Codes of 3000 and up are
// table-wide and carry none. TakeActionSetVar moves past this many, so for codes below 3000 the
// ranges must agree with VariableModifierCount, which does the same for reading.
int SlotCount(int code) {
    if (code >= 1 && code <= 91) return 4;
    if (code >= 92 && code <= 999) return 1;
    if (code >= 1000 && code <= 1999) return 2;
    if (code >= 2000 && code <= 2999) return 3;
    return 0;
}

// Turns a player selector into a seat. 1 to 8 name the seat itself, 10 to 14 are looked up at the
// moment of the action, and 0 means no seat. Anything else, 9 included, is a fault that
// TakeActionSetVar traps.
int TargetSeat(int32_t player) {
    const auto& pl = g.players;
    switch (player) {
        case 0: return 0;
        case 10: return pl.Shooter;
        case 11: return pl.LastShooter;
        case 12: return pl.HandStarter;
        case 13: return pl.Bettor;
        case 14: return g.autobet.ScriptPlayer;
        default:
            if (player >= 1 && player <= 8) return player;
            throw RunFault("Subscript out of range", 9);
    }
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// The text behind the first n characters, without leading blanks and one leading "$": "same bet +
// $5" with n = 10 gives "5".
std::string AfterPrefix(const std::string& s, size_t n) {
    std::string rest = n < s.size() ? s.substr(n) : "";
    const size_t b = rest.find_first_not_of(' ');
    rest = b == std::string::npos ? "" : rest.substr(b);
    if (!rest.empty() && rest[0] == '$') rest.erase(0, 1);
    return rest;
}

// The handling choice a text names (1..8; 0 when none), writing the rows
// behind "Same Bet" with an operator and "Bet" with an amount.
double HandlingChoice(const std::string& typed, bool winning, int seat) {
    auto& ap = g.autoplay;
    const std::string text = ToLower(Trim(typed));
    // The place in the table is the choice: the first row is 1, the sixth 6. Exact phrases are
    // tried before the prefixes below, so a bare "same bet" is choice 3 and never reaches the
    // operator part.
    static const std::vector<std::vector<std::string>> kWinning = {
        {"manual"}, {"take bet and winnings"}, {"same bet/take winnings", "same bet / take winnings", "same bet"},
        {"press 1 unit"}, {"press double"}, {"parlay"}};
    static const std::vector<std::vector<std::string>> kLosing = {
        {"manual"},
        {"no bet/take remainder (if any)", "no bet / take remainder (if any)", "no bet", "no bet/take remainder",
         "no bet / take remainder"},
        {"same bet"}, {"bet remainder (if any)", "bet remainder"}, {"same bet plus 1 unit"}, {"double bet"}};
    const auto& table = winning ? kWinning : kLosing;
    for (size_t i = 0; i < table.size(); ++i)
        for (const std::string& phrase : table[i])
            if (text == phrase) return double(i + 1);
    // The modifier arrays hold nine cells per row. The operator rows start at 36 for winning and
    // 45 for losing bets, so seat 3 uses cell 39 or 48; the "bet" amounts further down start at 54
    // and 63.
    const size_t row = size_t(seat + 9 * ((winning ? 9 : 10) - 5));
    if (StartsWith(text, "same bet")) {
        static const std::pair<const char*, int> kOperators[] = {
            {"same bet +", 0}, {"same bet -", 1}, {"same bet x", 2}, {"same bet *", 2}, {"same bet /", 3}};
        int op = -1;
        for (const auto& [prefix, value] : kOperators)
            if (StartsWith(text, prefix)) op = value;
        // "Same bet" followed by something other than an operator names no choice. The 0 returned
        // makes Apply report the error, and no modifier has been written yet.
        if (op < 0) return 0;
        ap.HandleModifierOperator.at(row) = op;
        const std::string rest = AfterPrefix(text, 10);
        const size_t dollar = rest.find('$'), percent = rest.find('%');
        if (rest.empty() || (dollar != std::string::npos && dollar == rest.size() - 1)) ap.HandleModifierUnits.at(row) = 0;
        else if (percent != std::string::npos && percent == rest.size() - 1) ap.HandleModifierUnits.at(row) = 1;
        ap.HandleModifierAmount.at(row) = ToMoney(Val(rest));
        return 7;
    }
    if (StartsWith(text, "bet")) {
        ap.HandleModifierAmount.at(size_t(seat + 9 * ((winning ? 11 : 12) - 5))) = ToMoney(Val(AfterPrefix(text, 3)));
        return 8;
    }
    // Other text is read as a number, so a quoted "3" picks choice 3. The caller checks the range.
    return Val(text);
}

// Removes the bets 19 to 24 that have an amount through RemoveBet codes 31 to 36, then does the
// same for bet 43 on the current point. Taking off point / 7 closes the gap the 7 leaves: point 6
// gives 33, point 8 gives 34.
void AutoDownPlaceBets(int seat) {
    for (int bet = 19; bet <= 24; ++bet)
        if (g.bets.BetAmount.at(size_t(BS(bet, seat))) > 0) RemoveBet(seat, bet + 12);
    const int point = g.dice.Point;
    if (g.bets.BetAmount.at(size_t(BS(43, seat))) > 0 && point > 0) RemoveBet(seat, point + 27 - point / 7);
}

void Apply(int code, int seat, int32_t valueKind, double value, bool replace) {
    auto& a = g.autobet;
    auto& b = g.bets;
    const auto number = [&] { return valueKind == tk::Number ? value : NumberOf(valueKind, value); };
    // The value of a bet, checkstack or bankroll; false when its text could
    // not be taken (an error of an earlier target of the statement aside).
    const auto amount = [&](double& v) {
        // The error code is cleared so that a failure of this value can be told from one left by
        // an earlier target. On success the earlier code is put back, so that it is still
        // reported; on failure the new one stands.
        const int32_t earlier = a.RunErrorCode;
        a.RunErrorCode = 0;
        v = number();
        if (a.RunErrorCode) return false;
        a.RunErrorCode = earlier;
        return true;
    };
    if ((code >= 1 && code <= 91) || (code >= 100 && code <= 199)) {
        double v = 0;
        if (!amount(v)) return;
        const size_t i = size_t(BS(code, seat));
        // Replacing first clears the old amount. Bets up to 91 are also counted in TotalBetsUp, so
        // their amount must come off that total before the cell is zeroed; checkstacks are not
        // part of it.
        if (replace) {
            if (code <= 91) b.TotalBetsUp.at(size_t(seat)) -= b.BetAmount.at(i);
            b.BetAmount.at(i) = 0;
        }
        // PlaceBetAt has no argument for the amount: it is left in MsgInputValue, which must be
        // set before either call.
        g.core.MsgInputValue = ToMoney(v);
        if (code <= 91) PlaceBetAt(seat, code, g.table.ChipSpotX.at(i), g.table.ChipSpotY.at(i));
        else PlaceBetAt(seat, code, 0, 0);
        return;
    }
    auto& ap = g.autoplay;
    const size_t s = size_t(seat);
    switch (code) {
        case 670: case 671: {
            const bool winning = code == 670;
            // A text goes through HandlingChoice, which may also write the modifier rows. A number
            // is taken as the choice directly and leaves those rows as they were. The choice 1 to
            // 8 is stored as 0 to 7, and SeatValue adds the 1 back on reading.
            const double choice = valueKind == tk::String ? HandlingChoice(OperandText(valueKind, value), winning, seat) : number();
            if (choice >= 1 && choice <= 8) (winning ? ap.HandleWinningBets : ap.HandleLosingBets).at(s) = ToInt32(choice - 1);
            else a.RunErrorCode = winning ? rte::WinningHandlingOutOfLimits : rte::LosingHandlingOutOfLimits;
            return;
        }
        case 700: case 701: case 702: case 703: {
            const Flag on = number() != 0 ? kOn : kOff;
            PerSeat<Flag>& flags = code == 700 ? ap.AutoTakeFullOdds : code == 701 ? ap.AutoLayFullOdds
                                 : code == 702 ? ap.AutoDownPlaceBets : ap.AutoPassDice;
            flags.at(s) = on;
            if (!on) return;
            // Switching a setting on also acts at once on the bets already there, except for the
            // dice passing of 703. Switching it off returned above and touches no bet.
            if (code == 700) TakeFullOdds(seat);
            if (code == 701) LayFullOdds(seat);
            if (code == 702) AutoDownPlaceBets(seat);
            return;
        }
        case 1300: case 1301: {
            // Cell 18 is the roll count that Variables.cpp reads as T(2). Once it is above zero
            // the bankroll can no longer be set.
            if (g.dice.RollEventCounts.at(18) > 0) {
                a.RunErrorCode = rte::BankrollOnlyAtStart;
                return;
            }
            double v = 0;
            if (!amount(v)) return;
            // The bankroll is read before SetBeginningBankroll and written after it, so
            // BankrollLastLogged ends up with the old figure whatever that call changes.
            const Money kept = g.players.Bankroll.at(s);
            SetBeginningBankroll(seat, ToMoney(v));
            g.players.BankrollLastLogged.at(s) = kept;
            return;
        }
        case 3603: {
            const double v = number();
            // Both bounds are themselves allowed. The lower one keeps out a rate of zero, by which
            // the reading of code 1200 would have to divide.
            if (v > 36000000 || v < 0.0001) a.RunErrorCode = rte::RollsPerHourOutOfLimits;
            else g.config.RollsPerHour = ToMoney(v);
            return;
        }
        case 3655: {
            g.core.MsgInputValue = ToMoney(number());
            // The mode is passed by reference: it goes in as -1, and a 0 coming back means that
            // the seed was refused.
            int32_t mode = -1;
            SeedRNG(mode);
            if (mode == 0) a.RunErrorCode = rte::SeedOutOfLimits;
            return;
        }
        case 3672: {
            const double v = number();
            // Choices 1 to 8 are stored as 0 to 7. The range is tested before and after the
            // conversion, so that a fraction near either end cannot become an index outside it.
            if (v > 0 && v < 9 && CLng(v - 1) >= 0 && CLng(v - 1) <= 7) g.dice.RngChoice = ToInt32(v - 1);
            else a.RunErrorCode = rte::RngOutOfLimits;
            return;
        }
        case 3691: {
            const double v = number();
            if (v < 0) a.RunErrorCode = rte::CompRateOutOfLimits;
            else g.config.CompRate = ToMoney(v * 100);
            return;
        }
        default: break;
    }
    // Checkstack names lie nine to a code: code 803 for seat 2 is cell 2 + 27 = 29. A code that
    // matched no case and is not in the 800s changes nothing.
    if (code >= 800 && code <= 899) g.players.CheckStackNames.at(s + 9 * size_t(code - 800)) = OperandText(valueKind, value);
}

}  // namespace

// Sets one target. On entry position stands at the target's token, with the player selector right
// behind it. Seat and permission are checked before Apply changes anything, and failures are left
// in RunErrorCode.
void TakeActionSetVar(double target, int32_t valueKind, double value, int32_t replace, int& position) {
    auto& a = g.autobet;
    try {
        const int code = ToInt32(target);
        const int slots = SlotCount(code);
        const int32_t player = slots ? ToInt32(a.WorkElements.at(size_t(position + 1)).value) : 0;
        // Moved before the checks, so that a refused target still leaves position on its last
        // modifier.
        position += slots;
        const int seat = TargetSeat(player);
        // Seat 0 has no player to look up and needs no permission. For a real seat, an empty name
        // means nobody sits there, and another player's seat may be changed only when the script's
        // own player has AllowActForOthers set.
        if (seat > 0) {
            if (g.players.PlayerNames.at(size_t(seat)).empty()) {
                a.RunErrorCode = rte::NoPlayerThere;
                return;
            }
            if (seat != a.ScriptPlayer && a.AllowActForOthers.at(size_t(a.ScriptPlayer)) == 0) {
                a.RunErrorCode = rte::NotForOthers;
                return;
            }
        }
        Apply(code, seat, valueKind, value, replace != 0);
    } catch (const std::exception& e) {
        TrapRunFault("Auto-bet TakeActionSetVar", e);
    }
}
