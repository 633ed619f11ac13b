// The interpreter's routines as its parts call one another: the statement
// reduction, the operator evaluators, the values of variables and
// functions, the settable targets, the commands and the action dispatch.
// All work on the statement in WorkElements(1..WorkCount), where the
// reduction, by the passes or by the steps prepared for the statement,
// leaves it.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "state/ProgramForm.h"
#include "state/Tokens.h"

// A run-time fault with its error number (6 overflow, 9 subscript out of
// range, 5 invalid argument, 11 division by zero).
struct RunFault : std::runtime_error {
    int number;
    RunFault(const std::string& what, int n) : std::runtime_error(what), number(n) {}
};

// A script past a bound on the memory it may take: the whole run stops,
// not only the statement, with the text of a trapped fault. It is no
// std::exception, so the routines' own traps, which abandon a statement
// and let the run go on, let it pass.
struct RunLimit {
    const char* description;
    int number;
    const char* reason;  // what the user is told happened
};
constexpr int32_t kMostOpenGosubs = 10000;  // GOSUBs not yet returned from
constexpr size_t kLongestText = 65535;      // characters of one text value
// Raises RunLimit for a text value longer than kLongestText.
void CheckTextLength(size_t length);

// Records a trapped fault as the last error of `routine` and sets code 10000.
void TrapRunFault(const char* routine, const std::exception& e);
// The last-error text of a fault: description, ", Error #", number, CR,
// " occurred at: " routine.
std::string RunFaultText(const char* routine, const std::exception& e);

// Conversions: a text by its leading number; whole numbers and money round
// half to even; a value out of range raises the overflow fault.
double TextNumberOf(int32_t kind, double value);
inline double NumberOf(int32_t kind, double value) { return kind == tk::Number ? value : TextNumberOf(kind, value); }
[[noreturn]] void ThrowOverflow();
int32_t RoundToInt32(double v);
// Whole numbers, as nearly every modifier and code is, are taken as they
// are; the rest round half to even.
inline int32_t ToInt32(double v) {
    if (!(v > -2147483648.5 && v < 2147483647.5)) ThrowOverflow();
    const int32_t whole = int32_t(v);
    return double(whole) == v ? whole : RoundToInt32(v);
}
class Money;
Money ToMoney(double v);
// Keeps a text for the rest of the statement in the next of RunTexts; its
// string index. A text longer than kLongestText raises RunLimit.
int AppendRunString(const std::string& text);
// The next of RunTexts, empty, for the statement to write; its string index.
int NewRunText();
std::string& RunText(int index);
// The text of an operand: a view of the stored text, or of `scratch`
// holding the text made for it.
std::string_view OperandTextView(int32_t kind, double value, std::string& scratch);
void AppendOperandText(std::string& out, int32_t kind, double value);

// Operators (the left operand's kind decides how "=" compares).
// A relation of two values of one type: -1 true, 0 false.
template <class T> int32_t Relate(const T& l, int32_t op, const T& r) {
    bool result = false;
    switch (op) {
        case tk::Equal: result = l == r; break;
        case tk::NotEqual: result = l != r; break;
        case tk::Less: result = l < r; break;
        case tk::Greater: result = l > r; break;
        case tk::LessEq: result = l <= r; break;
        case tk::GreaterEq: result = l >= r; break;
        default: return 0;
    }
    return result ? -1 : 0;
}
// Two numbers related by the order they stand in, without a jump on the
// operator: each relation is true for some of less, equal and greater;
// "<>" alone is true too when the numbers have no order.
template <> inline int32_t Relate(const double& l, int32_t op, const double& r) {
    constexpr uint8_t kLess = 1, kEqual = 2, kGreater = 4;
    constexpr uint8_t kTrueWhen[] = {kEqual, 0, kLess, kGreater, kLess | kEqual, kGreater | kEqual};
    if (!tk::IsRelation(op)) return 0;
    if (op == tk::NotEqual) return l != r ? -1 : 0;
    const unsigned order = (l < r ? kLess : 0) | (l == r ? kEqual : 0) | (l > r ? kGreater : 0);
    return (kTrueWhen[op - tk::Equal] & order) != 0 ? -1 : 0;
}
int32_t CompareOperandsOf(int32_t lk, double lv, int32_t op, int32_t rk, double rv);
// Two numbers related, as nearly every comparison is, without a call.
inline int32_t CompareOperands(int32_t lk, double lv, int32_t op, int32_t rk, double rv) {
    if (lk == tk::Number && rk == tk::Number && tk::IsRelation(op)) return Relate(lv, op, rv);
    return CompareOperandsOf(lk, lv, op, rk, rv);
}
inline int32_t CompareNumbers(int32_t lk, double lv, int32_t op, int32_t rk, double rv) {
    return Relate(NumberOf(lk, lv), op, NumberOf(rk, rv));
}
int32_t CompareStrings(int32_t lk, double lv, int32_t op, int32_t rk, double rv);
// "not" of r, or l "and", "or", "xor" r, bit by bit.
inline int32_t Logic(int32_t l, int32_t op, int32_t r) {
    switch (op) {
        case tk::Not: return ~r;
        case tk::And: return l & r;
        case tk::Or: return l | r;
        case tk::Xor: return l ^ r;
        default: return 0;
    }
}
inline int32_t ApplyLogicOperator(int32_t lk, double lv, int32_t op, int32_t rk, double rv) {
    return Logic(ToInt32(NumberOf(lk, lv)), op, ToInt32(NumberOf(rk, rv)));
}
void ApplyArithmetic(int32_t& lk, double& lv, int32_t& op, int32_t& rk, double& rv);
int32_t CompareWithList(int32_t op, int left, int marker);
int32_t TestList(int marker);

// The reduction of the statement to its value (or, for an action, to its
// targets and amount): bracketed groups, then the whole.
void ReduceStatement();
// The same reduction by the steps prepared for the statement; what it is
// reduced to is left in WorkElements, as ReduceStatement leaves it.
void ReducePrepared(const StatementForm& form);

// Values: each writes the value over kind and value and returns how many
// following elements (modifier slots, arguments) the caller deletes.
// A variable's modifier slots follow it in WorkElements; a function's
// arguments follow it in `w`.
int AssignVariable(int32_t& kind, double& value, int position);
// A variable read from its code and the modifier slots after `position`
// of `w` (the reading faults as AssignVariable's does), then valued; a
// fault is trapped as AssignVariable traps it.
VariableRef DecodeVariable(double code, const TokenArray& w, size_t position);
void AssignDecodedVariable(const VariableRef& v, int32_t& kind, double& value);
int AssignFunction(int32_t& kind, double& value, TokenArray& w, int position);
// AssignFunction's value alone, for a caller that knows the span.
void ValueFunction(int32_t& kind, double& value, TokenArray& w, int position);
// The modifier slots that follow a variable of this code.
int VariableModifierCount(int code);
// The elements after the function at `position` of `w` that are its
// arguments (a list's up to its terminator).
int FunctionSpan(int code, const TokenArray& w, int position);
// The function values to a number or a text whenever it succeeds, never
// to a variable, a player or a qualifier it writes.
bool FunctionGivesValue(int code);

// Setting a target: replace (non-zero) or add; position moves past the
// target's modifier slots.
void TakeActionSetVar(double target, int32_t valueKind, double value, int32_t replace, int& position);
// A command statement that has no targets.
void TakeAction();
// The editor switched to the seat's script when its player list has it.
void ShowEditorSeat(int seat);
// An action statement: commands with targets, assignments, other commands.
void PerformAction();
