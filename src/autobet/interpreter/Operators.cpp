// The operator evaluators: comparisons, logic and arithmetic on one pair of
// operands, and comparisons against an Any/All list in the work array.
#include <cmath>

#include "autobet/ScriptCodes.h"
#include "autobet/interpreter/Interpreter.h"
#include "autobet/interpreter/Internal.h"
#include "state/Globals.h"

namespace {

// Turns a result that is not finite into a run fault: pow(-8, 0.5) is NaN and raises 5, while an
// infinite product raises 6.
double Checked(double v) {
    if (std::isnan(v)) throw RunFault("Invalid procedure call or argument", 5);
    if (std::isinf(v)) throw RunFault("Overflow", 6);
    return v;
}

// The walk shared by the list comparisons: every member of the list at
// `marker` that passes the list's own filter, tested by `test`, combined
// by Any (or) or All (and) until the result is decided.
template <class Test> int32_t WalkList(int marker, Test test) {
    const TokenArray& w = g.autobet.WorkElements;
    const bool all = w.at(size_t(marker)).value == 3.0;
    // Each start value is neutral for its operator, so a list with no member left to test gives -1
    // for All and 0 for Any.
    int32_t result = all ? -1 : 0;
    int32_t filter = 0;
    AutoBetToken partner;
    for (size_t e = size_t(marker) + 1;; ++e) {
        const AutoBetToken& m = w.at(e);
        if (m.kind == tk::Empty) return result;
        // A relation inside the list is no member: it and the element after it become the filter
        // for the members that follow, until another relation replaces it. With "> 2" ahead of 1
        // and 5, only 5 is tested.
        if (tk::IsRelation(m.kind)) {
            filter = m.kind;
            partner = w.at(++e);
            continue;
        }
        if (!tk::IsOperand(m.kind)) continue;
        if (filter && !CompareOperands(m.kind, m.value, filter, partner.kind, partner.value)) continue;
        const int32_t t = test(m);
        if (all) {
            result &= t;
            if (result == 0) return 0;
        } else {
            result |= t;
            if (result == -1) return -1;
        }
    }
}

}  // namespace

// The left kind decides: a number on the left compares as numbers, converting text on the right,
// while any other left kind compares as text and gives 0 for a logic operator.
int32_t CompareOperandsOf(int32_t lk, double lv, int32_t op, int32_t rk, double rv) {
    if (lk == tk::Number) {
        const double r = rk == tk::String ? NumberOf(rk, rv) : rv;
        if (tk::IsRelation(op)) return Relate(lv, op, r);
        // The range test relies on tk numbering the logic operators consecutively from Not to Xor.
        if (op >= tk::Not && op <= tk::Xor) return Logic(ToInt32(lv), op, ToInt32(r));
        return 0;
    }
    if (!tk::IsRelation(op)) return 0;
    return CompareStrings(lk, lv, op, rk, rv);
}

int32_t CompareStrings(int32_t lk, double lv, int32_t op, int32_t rk, double rv) {
    std::string left, right;
    return Relate(OperandTextView(lk, lv, left), op, OperandTextView(rk, rv, right));
}

// The result replaces the left operand. A zero divisor only sets RunErrorCode and leaves lv
// unchanged, so callers must look there; NaN and overflow throw instead.
void ApplyArithmetic(int32_t& lk, double& lv, int32_t& op, int32_t& rk, double& rv) {
    if (lk == tk::String) lv = NumberOf(lk, lv);
    if (rk == tk::String) rv = NumberOf(rk, rv);
    switch (op) {
        case tk::Power: lv = Checked(std::pow(lv, rv)); break;
        case tk::Times: lv = Checked(lv * rv); break;
        case tk::Plus: lv = Checked(lv + rv); break;
        case tk::Minus: lv = Checked(lv - rv); break;
        case tk::Divide:
            if (rv == 0) g.autobet.RunErrorCode = rte::DivisionByZero;
            else lv = Checked(lv / rv);
            break;
        case tk::IntDivide:
        case tk::Mod: {
            // Tested ahead of the integer conversion, so a divisor of 0.5 or -0.5 already counts
            // as zero.
            if (rv == 0 || std::fabs(rv) <= 0.5) {
                g.autobet.RunErrorCode = rte::DivisionByZero;
                break;
            }
            const int64_t l = ToInt32(lv), r = ToInt32(rv);
            const int64_t v = op == tk::IntDivide ? l / r : l % r;
            if (v < INT32_MIN || v > INT32_MAX) throw RunFault("Overflow", 6);
            lv = double(v);
            break;
        }
        default: break;
    }
    lk = tk::Number;
}

// The single operand stays on the left of op and each member goes on the right, whereas the list's
// own filter puts the member on the left.
int32_t CompareWithList(int32_t op, int left, int marker) {
    const AutoBetToken l = g.autobet.WorkElements.at(size_t(left));
    return WalkList(marker, [&](const AutoBetToken& m) { return CompareOperands(l.kind, l.value, op, m.kind, m.value); });
}

// Without an operator, a member counts as true when it differs from 0 taken as its own kind: for 4
// and 0, Any holds and All does not.
int32_t TestList(int marker) {
    return WalkList(marker, [](const AutoBetToken& m) { return CompareOperands(m.kind, m.value, tk::NotEqual, m.kind, 0); });
}
