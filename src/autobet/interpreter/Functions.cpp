// The value of a function element of the statement: list statistics, bet,
// checkstack and player references, arithmetic, text handling and the
// input box. Arguments stand at p+1, p+3 and p+5, already reduced.
#include <cmath>
#include <iterator>
#include <stdexcept>

#include "autobet/ScriptCodes.h"
#include "autobet/interpreter/Interpreter.h"
#include "autobet/interpreter/Internal.h"
#include "state/Globals.h"
#include "core/BetIds.h"
#include "core/Messages.h"
#include "core/Numeric.h"
#include "stats/BankrollHistory.h"

namespace {

// Elements p+2, p+4 and so on are separators, so argument n lies at p+2n-1. The checked access
// makes an argument missing from w an out_of_range fault, which ValueFunction and AssignFunction
// trap as error 9.
const AutoBetToken& Arg(const TokenArray& w, int p, int n) { return w.at(size_t(p + 2 * n - 1)); }
double ArgNumber(const TokenArray& w, int p, int n) { return NumberOf(Arg(w, p, n).kind, Arg(w, p, n).value); }
std::string ArgText(const TokenArray& w, int p, int n) { return OperandText(Arg(w, p, n).kind, Arg(w, p, n).value); }

// Writes straight into the caller's kind and value. Until one of these calls is made they still
// hold the function's own kind and code, which is how a refused call leaves them.
struct Result {
    int32_t& kind;
    double& value;
    void Number(double v) { kind = tk::Number, value = v; }
    void Text(const std::string& s) { kind = tk::String, value = AppendRunString(s); }
    void Reference(double code) { kind = tk::Variable, value = code; }
};

// The entries of the list after p up to its terminator: a relation and
// the partner after it set the filter, an operand is a member. Returns the
// position of the terminator.
template <class Filter, class Member> int ForEachListEntry(const TokenArray& w, int p, Filter filter, Member member) {
    // Plain pointers into w, so the callbacks must not grow or shrink it during the walk.
    const AutoBetToken* const first = w.data() + p + 1;
    const AutoBetToken* const end = w.data() + w.size();
    // Each step is tested before the element is read, so a list that lacks its terminator raises a
    // fault and does not run past w.
    const auto next = [&](const AutoBetToken* e) {
        if (e >= end) throw std::out_of_range("a list without its end");
        return e;
    };
    const AutoBetToken* e = next(first);
    for (; e->kind != tk::Empty; e = next(e + 1)) {
        if (tk::IsRelation(e->kind)) {
            const int32_t relation = e->kind;
            // The partner is consumed here together with its relation, so it is never taken for a
            // member.
            e = next(e + 1);
            filter(relation, *e);
            continue;
        }
        // Anything that is neither relation nor operand is stepped over.
        if (tk::IsOperand(e->kind)) member(*e);
    }
    // With p = 2 and three elements before the terminator, e - first is 3 and the result is 6.
    return p + 1 + int(e - first);
}

// One walk over a list function's members with its filter.
template <class Use> void WalkMembers(const TokenArray& w, int p, bool textCompare, int32_t filter, Use use) {
    // The partner starts as the number 0, so a starting filter of NotEqual tests members against 0
    // until the list names a relation of its own. A relation governs only the members after it,
    // and a later one replaces it. A filter of 0 lets every member through.
    AutoBetToken partner{tk::Number, 0};
    ForEachListEntry(
        w, p,
        [&](int32_t relation, const AutoBetToken& with) {
            filter = relation;
            partner = with;
        },
        [&](const AutoBetToken& m) {
            if (filter) {
                const int32_t pass = textCompare ? CompareStrings(m.kind, m.value, filter, partner.kind, partner.value)
                                                 : CompareNumbers(m.kind, m.value, filter, partner.kind, partner.value);
                if (!pass) return;
            }
            use(m);
        });
}

// Gathers count, sum and best member in one walk, then picks the figure the code asks for. Only
// the standard deviation needs a second walk.
void ListFunction(int code, const TokenArray& w, int p, Result r) {
    const bool text = fn::IsTextList(code);
    const int32_t startFilter = code == fn::Count ? tk::NotEqual : 0;  // counts what is not nought
    int count = 0;
    double sum = 0;
    AutoBetToken best{tk::Number, 0};
    // With no member left after the filter, a text list gives text 0, which OperandText reads as
    // empty, and a number list gives 0.
    if (text) best = {tk::String, 0};
    const bool wantHigh = code == fn::Highest || code == fn::HighestText;
    const bool ranks = code == fn::Highest || code == fn::Lowest || text;
    WalkMembers(w, p, text, startFilter, [&](const AutoBetToken& m) {
        if (ranks) {
            // The first member is taken unconditionally. Otherwise the starting 0 would win over
            // -5 and -3, whose highest is -3. Later members must be strictly better, so the first
            // of equals stays.
            bool better = count == 0;
            if (!better) {
                const int32_t op = wantHigh ? tk::Greater : tk::Less;
                better = text ? CompareStrings(m.kind, m.value, op, best.kind, best.value)
                              : CompareNumbers(m.kind, m.value, op, best.kind, best.value);
            }
            if (better) best = m;
        }
        sum += NumberOf(m.kind, m.value);
        ++count;
    });
    switch (code) {
        case fn::Highest: case fn::Lowest: case fn::HighestText: case fn::LowestText:
            // The winner keeps its own kind: a text member that ranks highest by its number is
            // returned as text.
            r.kind = best.kind, r.value = best.value;
            break;
        case fn::Average: r.Number(count ? sum / count : 0); break;
        // The mean must be known before the squares are summed, hence the second walk. It starts
        // with filter 0 as the first did, so both see the same members. The divisor is the full
        // count: 2 and 6 have mean 4, squares 4 + 4, and 8 / 2 gives a deviation of 2.
        case fn::StdDev: {
            const double mean = count ? sum / count : 0;
            double squares = 0;
            int n = 0;
            WalkMembers(w, p, false, 0, [&](const AutoBetToken& m) {
                const double d = NumberOf(m.kind, m.value) - mean;
                squares += d * d;
                ++n;
            });
            r.Number(n ? std::sqrt(squares / n) : 0);
            break;
        }
        case fn::Sum: r.Number(sum); break;
        default: r.Number(count); break;
    }
}

// Point functions 1..7: 4, 5, 6, 8, 9, 10 as 0..5; -1 otherwise.
int PointIndex(double n) {
    if (n < 4 || n > 10 || n == 7) return -1;
    const int v = ToInt32(n);
    // The extra 1 closes the gap left by 7: 6 gives 2, 8 gives 3 and 10 gives 5.
    return v - 4 - (v > 7 ? 1 : 0);
}

// The hop bets' dice, in the order of their bets.
constexpr int kHopDice[] = {13, 14, 15, 16, 22, 23, 24, 25, 26, 33, 34, 35, 36, 44, 45, 46, 55};
// HopBet adds a table index to the first hop bet, so table and bet range must stay equally long
// and in the same order.
static_assert(std::size(kHopDice) == size_t(bets::kHops.last - bets::kHops.first + 1));

// Takes the dice as 23 or as 2.3, which is multiplied to 23. That stands at index 5, so the result
// is the first hop bet plus 5. A value the table lacks gives 0, which Evaluate refuses.
int HopBet(double n) {
    if (n != std::floor(n)) n *= 10;
    for (int i = 0; i < int(std::size(kHopDice)); ++i)
        if (n == kHopDice[i]) return bets::kHops.first + i;
    return 0;
}

// The bets of the point functions' families, fn::Lay .. fn::Buy.
constexpr bets::BetRange kPointFamilies[] = {bets::kLayBets,   bets::kDontComePoints, bets::kDontComeOdds,
                                             bets::kComePoints, bets::kComeOdds,       bets::kPlaceBets,
                                             bets::kBuyBets};
// Evaluate indexes this table by code - fn::Lay. The assertion holds the length; the order of the
// entries has to follow the order of the codes.
static_assert(std::size(kPointFamilies) == size_t(fn::Buy - fn::Lay + 1));

// A start at or past the end gives an empty text here, where substr would throw for a start past
// the end. A count beyond the end is cut by substr itself.
std::string Chars(const std::string& s, int from, int count) {
    if (from >= int(s.size()) || count <= 0) return "";
    return s.substr(size_t(from), size_t(count));
}

// The input box of Input and Input$.
void InputBox(const TokenArray& w, int p, bool numeric) {
    // The request goes through the message fields of g.core, so all of them are set before the
    // call. Evaluate then reads the answer from the same object.
    auto& c = g.core;
    c.MsgText = ArgText(w, p, 1);
    c.MsgTitle = "Auto-Bet (" + g.players.PlayerNames.at(size_t(g.autobet.ScriptPlayer)) + ")";
    c.MsgHelpContext = 550;
    c.MsgStyle = 1 + 64 + 1024 + (numeric ? 32 + (4 << 20) : 0);
    c.MsgInputMaxLength = 19;
    ShowMessage(1);
}

// Tries the families of codes first, then the single codes, then the text functions with several
// arguments. Each branch reads its arguments, checks them, and either writes r or refuses. Values
// that cannot be converted leave by an exception.
void Evaluate(int code, TokenArray& w, int p, Result r) {
    auto& a = g.autobet;
    // The function's own code serves as the error code, and RunTimeErrorText finds the message by
    // it. This does not throw, so a branch must skip its own write to r after refusing.
    const auto refuse = [&] { a.RunErrorCode = code; };
    if (fn::IsList(code)) {
        ListFunction(code, w, p, r);
        return;
    }
    if (fn::IsPointBet(code)) {
        // For 6 the index is 2, so the reference is the family's first bet plus 2.
        const int m = PointIndex(ArgNumber(w, p, 1));
        if (m < 0) refuse();
        else r.Reference(kPointFamilies[code - fn::Lay].first + m);
        return;
    }
    if (code == fn::Big || code == fn::Hardway || code == fn::Hop) {
        const double n = ArgNumber(w, p, 1);
        int bet = 0;
        using namespace bets;
        if (code == fn::Big) bet = n == 6 ? kBig6 : n == 8 ? kBig8 : 0;
        if (code == fn::Hardway) bet = n == 4 ? kHard4 : n == 6 ? kHard6 : n == 8 ? kHard8 : n == 10 ? kHard10 : 0;
        if (code == fn::Hop) bet = HopBet(n);
        // 0 stands for no matching bet in all three functions.
        if (bet == 0) refuse();
        else r.Reference(bet);
        return;
    }
    if (code == fn::Checkstack || code == fn::CheckstackName) {
        // Name 7 becomes variable 807. As a target, OperandText reads that as name 7 of the seat
        // whose script is running.
        const double n = ArgNumber(w, p, 1);
        if (n < 0 || n >= 100) refuse();
        // Checkstack amounts are their bets; the names are variables 800..
        else r.Reference((code == fn::Checkstack ? bets::kCheckStackBets.first : 800) + ToInt32(n));
        return;
    }
    if (fn::IsRollFigure(code)) {
        const double n = ArgNumber(w, p, 1);
        const bool points = code > fn::LastComeOutFigure;
        // The code is shifted into the variables of its own group of figures, and the reference
        // takes the place of the call.
        r.Reference(code + (code <= fn::LastEventFigure       ? fn::EventFigureVariables
                            : code <= fn::LastComeOutFigure ? fn::ComeOutFigureVariables
                                                            : fn::PointsFigureVariables));
        // The argument has to travel with the variable, so it is put in the first Qualifier slot
        // after the call. The search starts one element later for the points figures. This write
        // into w is why FunctionGivesValue does not count roll figures as plain values.
        for (size_t i = size_t(p + (points ? 5 : 4)); i < w.size(); ++i) {
            if (w[i].kind == tk::Qualifier) {
                w[i].value = n;
                break;
            }
        }
        return;
    }
    if (code == fn::Player || code == fn::PlayerName) {
        const double n = ArgNumber(w, p, 1);
        // A player must be a whole number, while a name's number is rounded, so 2.4 names player
        // 2. The name is returned as text code -(900 + n): player 3 gives -903, which OperandText
        // turns into the name when the text is needed.
        const bool ok = code == fn::Player ? (n == std::floor(n) && n >= 1 && n <= 8) : (n >= 1 && n <= 8);
        if (!ok) refuse();
        else if (code == fn::Player) r.kind = tk::Player, r.value = n;
        else r.kind = tk::String, r.value = -(900 + ToInt32(n));
        return;
    }
    if (code == fn::Die) {
        const double n = ArgNumber(w, p, 1);
        if (n == 1) r.Number(g.dice.Die1);
        else if (n == 2) r.Number(g.dice.Die2);
        else refuse();
        return;
    }
    switch (code) {
        case fn::Sqr: {
            const double n = ArgNumber(w, p, 1);
            if (n < 0) refuse();
            else r.Number(std::sqrt(n));
            return;
        }
        // Rounds down, not towards zero: -2.5 gives -3.
        case fn::Int: r.Number(std::floor(ArgNumber(w, p, 1))); return;
        case fn::Abs: r.Number(std::fabs(ArgNumber(w, p, 1))); return;
        case fn::Asc: {
            const std::string s = ArgText(w, p, 1);
            // An empty text has no first character to read, so this is a fault with number 5 and
            // not a refusal.
            if (s.empty()) throw RunFault("Invalid procedure call or argument", 5);
            // The unsigned cast keeps codes above 127 positive where char is signed.
            r.Number(double(uint8_t(s[0])));
            return;
        }
        case fn::Val: r.Number(Val(ArgText(w, p, 1))); return;
        case fn::Len: r.Number(double(ArgText(w, p, 1).size())); return;
        case fn::AverageBankroll: {
            const double n = ArgNumber(w, p, 1);
            if (n > 525) refuse();
            else r.Number(AverageBankroll(a.ScriptPlayer, kOn, g.stats.GraphPoints, ToInt32(n)).ToDouble());
            return;
        }
        case fn::Input: case fn::InputText:
            // The box has to close before the answer is read: Input takes the number field, Input$
            // the text field.
            InputBox(w, p, code == fn::Input);
            if (code == fn::Input) r.Number(g.core.MsgInputValue.ToDouble());
            else r.Text(g.core.MsgInputText);
            return;
        case fn::Str: r.Text(ArgText(w, p, 1)); return;
        case fn::Chr: case fn::Space: {
            const double n = ArgNumber(w, p, 1);
            if (n < 0) {
                refuse();
                return;
            }
            const int k = ToInt32(n);
            // A character code must fit one byte. Too large a code faults with number 5, whereas a
            // negative one was refused above.
            if (code == fn::Chr && k > 255) throw RunFault("Invalid procedure call or argument", 5);
            if (code == fn::Space) CheckTextLength(size_t(k));  // before the blanks are made
            r.Text(code == fn::Chr ? std::string(1, char(k)) : std::string(size_t(k), ' '));
            return;
        }
        default: break;
    }
    if (fn::IsTextEnd(code)) {
        const std::string s = ArgText(w, p, 1);
        const double n = ArgNumber(w, p, 2);
        if (n < 0) {
            refuse();
            return;
        }
        // Capping k at the length keeps every substr position below inside the text. For "CRAPS"
        // and 2, the four give "CR", "PS", "APS" and "CRA"; for 9, k is 5 and the removals leave
        // nothing.
        const int len = int(s.size()), k = std::min(ToInt32(n), len);
        if (code == fn::Left) r.Text(s.substr(0, size_t(k)));
        if (code == fn::Right) r.Text(s.substr(size_t(len - k)));
        if (code == fn::RemoveLeft) r.Text(s.substr(size_t(k)));
        if (code == fn::RemoveRight) r.Text(s.substr(0, size_t(len - k)));
        return;
    }
    if (code == fn::Mid || code == fn::RemoveMid) {
        const std::string s = ArgText(w, p, 1);
        const double start = ArgNumber(w, p, 2), count = ArgNumber(w, p, 3);
        const int len = int(s.size());
        // Positions count from 1, so an empty text refuses every start.
        if (start < 1 || start > len || count < 0) {
            refuse();
            return;
        }
        // For "CRAPS", start 2 and count 3, n is the smaller of 3 and 4. Mid gives "RAP" and
        // RemoveMid joins "C" and "S".
        const int from = ToInt32(start), n = std::min(ToInt32(count), len - from + 1);
        if (code == fn::Mid) r.Text(Chars(s, from - 1, n));
        else r.Text(s.substr(0, size_t(from - 1)) + Chars(s, from - 1 + n, len));
        return;
    }
    if (code == fn::Insert) {
        const std::string s = ArgText(w, p, 1);
        const double at = ArgNumber(w, p, 2);
        const std::string t = ArgText(w, p, 3);
        if (at < 1) {
            refuse();
            return;
        }
        // A position past the end appends: for a text of five characters k is at most 6. At 3, "x"
        // put into "CRAPS" gives "CRxAPS".
        const int k = std::min(ToInt32(at), int(s.size()) + 1);
        r.Text(s.substr(0, size_t(k - 1)) + t + s.substr(size_t(k - 1)));
        return;
    }
    if (code == fn::Instr) {
        // A start below 1 searches from the first character. A start beyond the text finds nothing
        // and gives 0; otherwise the result counts from 1, so "P" in "CRAPS" is 4.
        const int start = std::max(1, ToInt32(ArgNumber(w, p, 1)));
        const std::string s = ArgText(w, p, 2), f = ArgText(w, p, 3);
        size_t found = std::string::npos;
        if (size_t(start - 1) <= s.size()) found = s.find(f, size_t(start - 1));
        r.Number(found == std::string::npos ? 0 : double(found + 1));
        return;
    }
    // A code that no branch above handles is worth the number 0.
    r.Number(0);
}

// The function's value over kind and value; a function target naming a
// variable names it as a target.
void ValueOf(int code, int32_t& kind, double& value, TokenArray& w, int position) {
    // Must be read before Evaluate, which overwrites kind through the Result.
    const bool target = kind == tk::FunctionTarget;
    Evaluate(code, w, position, Result{kind, value});
    if (target && kind == tk::Variable) kind = tk::VariableTarget;
}

}  // namespace

// The counts must agree with where Arg looks: two arguments with one separator make 3, three with
// two make 5. A list is walked with idle callbacks, and its terminator is included in the span.
int FunctionSpan(int code, const TokenArray& w, int position) {
    if (fn::IsList(code))
        return ForEachListEntry(w, position, [](int32_t, const AutoBetToken&) {}, [](const AutoBetToken&) {}) - position;
    // Arguments and the separators between them.
    if (fn::IsTextEnd(code)) return 3;
    if (code == fn::Mid || code == fn::RemoveMid || code == fn::Insert || code == fn::Instr) return 5;
    return 1;
}

// Lists the codes for which Evaluate writes a variable or a player. A new branch that gives a
// reference must be added here too. PlayerName is absent because it gives text.
bool FunctionGivesValue(int code) {
    const bool reference = fn::IsPointBet(code) || code == fn::Big || code == fn::Hardway || code == fn::Hop ||
                           code == fn::Checkstack || code == fn::CheckstackName || fn::IsRollFigure(code) ||
                           code == fn::Player;
    return !reference;
}

void ValueFunction(int32_t& kind, double& value, TokenArray& w, int position) {
    try {
        // The code is converted inside the try, so one out of range is trapped as well.
        ValueOf(ToInt32(value), kind, value, w, position);
    } catch (const std::exception& e) {
        TrapRunFault("Auto-bet AssignFunction", e);
    }
}

int AssignFunction(int32_t& kind, double& value, TokenArray& w, int position) {
    try {
        // Kept apart because ValueOf overwrites value, and the span still depends on the code.
        const int code = ToInt32(value);
        ValueOf(code, kind, value, w, position);
        // A refused call also gets here, so its arguments are still counted for deletion. Only a
        // trapped fault returns 0.
        return FunctionSpan(code, w, position);
    } catch (const std::exception& e) {
        TrapRunFault("Auto-bet AssignFunction", e);
        return 0;
    }
}
