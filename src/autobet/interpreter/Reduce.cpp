// The reduction of one statement in place: bracketed groups innermost
// first, then each span by one left-to-right pass per precedence level.
// The passes whose operators the statement does not hold are left out:
// evaluating a value never makes an operator, so they would find nothing.
#include <array>

#include "autobet/interpreter/Interpreter.h"
#include "autobet/interpreter/Internal.h"
#include "state/Globals.h"

namespace {

// The passes a statement needs, one bit each, from the kinds it holds.
enum Form : uint32_t {
    kFunctions = 1 << 0,  // a function may value to a variable: it brings kVariables
    kPowers = 1 << 1,
    kMinus = 1 << 2,      // unary minus and subtraction
    kProducts = 1 << 3,   // "*" and "/"
    kIntDivisions = 1 << 4,
    kMods = 1 << 5,
    kSums = 1 << 6,       // "+" and "-"
    kConcats = 1 << 7,
    kRelations = 1 << 8,  // comparisons and the Any/All lists
    kNots = 1 << 9,
    kLogic = 1 << 10,     // "and", "or", "xor"
    kGroups = 1 << 11,
    kVariables = 1 << 12,
};

constexpr uint32_t FormOfKind(int32_t kind) {
    switch (kind) {
        case tk::Function: case tk::FunctionTarget: return kFunctions | kVariables;
        case tk::Variable: return kVariables;
        case tk::Power: return kPowers;
        case tk::Minus: return kMinus | kSums;
        case tk::Times: case tk::Divide: return kProducts;
        case tk::IntDivide: return kIntDivisions;
        case tk::Mod: return kMods;
        case tk::Plus: return kSums;
        case tk::Concat: return kConcats;
        case tk::AnyAll: return kRelations;
        case tk::Not: return kNots;
        case tk::And: case tk::Or: case tk::Xor: return kLogic;
        case tk::Open: return kGroups;
        default: return tk::IsRelation(kind) ? uint32_t(kRelations) : 0;
    }
}

// FormOfKind for every kind below a statement end, looked up.
constexpr int32_t kLowestKind = tk::AnyAll;
constexpr auto kFormOfKind = [] {
    std::array<uint32_t, tk::StatementEnd - kLowestKind> forms{};
    for (int32_t k = kLowestKind; k < tk::StatementEnd; ++k) forms[size_t(k - kLowestKind)] = FormOfKind(k);
    return forms;
}();

TokenArray& W() { return g.autobet.WorkElements; }
// The statement's elements. The passes stay inside 1..WorkCount + 1, which
// the gathering keeps inside the array; the walks to a list's end marker
// may not find one there, and look through ListAt.
AutoBetToken& At(int i) { return W()[size_t(i)]; }
AutoBetToken& ListAt(int i) { return W().at(size_t(i)); }
bool Failed() { return g.autobet.RunErrorCode != 0; }

// Deletes n elements after position p; the span's end moves with them.
void Delete(int p, int n, int& close) {
    auto& a = g.autobet;
    for (int i = p + 1; i + n <= a.WorkCount; ++i) At(i) = At(i + n);
    a.WorkCount -= n;
    close -= n;
}

int TerminatorAfter(int p) {
    int t = p + 1;
    while (ListAt(t).kind != tk::Empty) ++t;
    return t;
}

bool HoldsTarget(int from, int to) {
    for (int i = from + 1; i < to; ++i)
        if (At(i).kind == tk::VariableTarget) return true;
    return false;
}

// Two-operand arithmetic at j on j - 1 and j + 1; false when the span must stop.
bool Arithmetic(int j, int& close, bool testError) {
    AutoBetToken& l = At(j - 1);
    AutoBetToken r = At(j + 1);
    int32_t op = At(j).kind;
    ApplyArithmetic(l.kind, l.value, op, r.kind, r.value);
    if (testError && Failed()) return false;
    Delete(j - 1, 2, close);
    return true;
}

// A pass over the two-operand operators `match` accepts; the walk stays
// after a reduction.
template <class Match> bool BinaryPass(int open, int& close, Match match, bool testError) {
    for (int j = open + 2; j <= close - 2;) {
        if (match(At(j).kind)) {
            if (!Arithmetic(j, close, testError)) return false;
        } else {
            ++j;
        }
    }
    return true;
}

// A relational operator at j whose left operand is an Any/All list ending
// at `left`: each member of that list compared with the right operand.
// Returns the position the walk goes on at.
int CompareLeftList(int j, int& close) {
    const int left = j - 1, right = j + 1;
    int m = left - 1;
    while (m > 0 && At(m).kind != tk::AnyAll) --m;
    if (m <= 0 || At(m).kind != tk::AnyAll || HoldsTarget(m, left)) return j + 1;
    const int32_t op = At(j).kind;
    const bool all = At(m).value == 3.0;
    const bool rightList = At(right).kind == tk::AnyAll;
    int32_t acc = all ? -1 : 0, filter = 0;
    AutoBetToken partner;
    for (int e = m + 1; ListAt(e).kind != tk::Empty; ++e) {
        const AutoBetToken member = At(e);
        if (tk::IsRelation(member.kind)) {
            filter = member.kind;
            partner = ListAt(++e);
            continue;
        }
        if (!tk::IsOperand(member.kind)) continue;
        if (filter && !CompareOperands(member.kind, member.value, filter, partner.kind, partner.value)) continue;
        const AutoBetToken r = At(right);
        const int32_t t = rightList ? CompareWithList(op, e, right) : CompareOperands(member.kind, member.value, op, r.kind, r.value);
        if (all) {
            acc &= t;
            if (acc == 0) break;
        } else {
            acc |= t;
            if (acc == -1) break;
        }
    }
    const int last = rightList ? TerminatorAfter(right) : right;
    At(m) = AutoBetToken{tk::Number, double(acc)};
    Delete(m, last - m, close);
    return m + 1;
}

void RelationPass(int open, int& close) {
    for (int j = open + 2; j <= close - 2;) {
        if (!tk::IsRelation(At(j).kind)) {
            ++j;
            continue;
        }
        const int left = j - 1, right = j + 1;
        const int32_t lk = At(left).kind, rk = At(right).kind;
        if (tk::IsOperand(lk)) {
            AutoBetToken& l = At(left);
            if (tk::IsOperand(rk)) {
                const AutoBetToken r = At(right);
                l = AutoBetToken{tk::Number, double(CompareOperands(l.kind, l.value, At(j).kind, r.kind, r.value))};
                Delete(left, 2, close);
            } else if (rk == tk::AnyAll) {
                const int t = TerminatorAfter(right);
                const int32_t result = CompareWithList(At(j).kind, left, right);
                At(left) = AutoBetToken{tk::Number, double(result)};
                Delete(left, t - left, close);
            } else {
                ++j;  // nothing to compare with: left for the action
            }
        } else if (lk == tk::Empty) {
            j = CompareLeftList(j, close);
        } else {
            ++j;  // a target, command or joining word keeps its operator
        }
    }
}

// Each variable of the span valued where it stands, its modifier slots
// dropped; the span is closed up behind the walk as it goes, and what
// follows the span once at the end. False when a variable failed.
bool ValueVariables(int open, int& close) {
    int to = open + 1;
    for (int from = open + 1; from <= close - 1; ++to) {
        AutoBetToken x = At(from);
        int n = 0;
        if (x.kind == tk::Variable) {
            n = AssignVariable(x.kind, x.value, from);
            if (Failed()) return false;
        }
        At(to) = x;
        from += 1 + n;
    }
    const int dropped = close - to;
    if (dropped > 0) Delete(to - 1, dropped, close);
    return true;
}

void ReduceSpan(int open, int& close, uint32_t form) {
    // Functions, then variables, each valued in place.
    for (int j = open + 1; (form & kFunctions) && j <= close - 2; ++j) {
        AutoBetToken& x = At(j);
        if (x.kind != tk::Function && x.kind != tk::FunctionTarget) continue;
        const int n = AssignFunction(x.kind, x.value, j);
        if (Failed()) return;
        Delete(j, n, close);
    }
    if ((form & kVariables) && !ValueVariables(open, close)) return;
    if (form & kPowers) BinaryPass(open, close, [](int32_t k) { return k == tk::Power; }, false);
    // Unary minus: a "-" with no value before it negates the value after it.
    for (int j = open + 1; (form & kMinus) && j <= close - 2; ++j) {
        if (At(j).kind != tk::Minus || tk::IsOperand(At(j - 1).kind)) continue;
        AutoBetToken& x = At(j);
        AutoBetToken r = At(j + 1);
        int32_t op = tk::Minus;
        x.value = 0;
        ApplyArithmetic(x.kind, x.value, op, r.kind, r.value);
        Delete(j, 1, close);
    }
    const auto pass = [&](uint32_t bit, auto match) { return !(form & bit) || BinaryPass(open, close, match, true); };
    if (!pass(kProducts, [](int32_t k) { return k == tk::Times || k == tk::Divide; })) return;
    if (!pass(kIntDivisions, [](int32_t k) { return k == tk::IntDivide; })) return;
    if (!pass(kMods, [](int32_t k) { return k == tk::Mod; })) return;
    if (!pass(kSums, [](int32_t k) { return k == tk::Plus || k == tk::Minus; })) return;
    for (int j = open + 2; (form & kConcats) && j <= close - 2;) {
        if (At(j).kind != tk::Concat) {
            ++j;
            continue;
        }
        const std::string text = OperandText(At(j - 1).kind, At(j - 1).value) + OperandText(At(j + 1).kind, At(j + 1).value);
        At(j - 1) = AutoBetToken{tk::String, double(AppendRunString(text))};
        Delete(j - 1, 2, close);
    }
    if (!(form & (kRelations | kNots | kLogic))) return;
    if (form & kRelations) RelationPass(open, close);
    for (int j = open + 1; (form & kRelations) && j <= close - 1; ++j) {
        if (At(j).kind != tk::AnyAll) continue;
        const int t = TerminatorAfter(j);
        if (HoldsTarget(j, t)) continue;
        At(j) = AutoBetToken{tk::Number, double(TestList(j))};
        Delete(j, t - j, close);
    }
    for (int j = open + 1; (form & kNots) && j <= close - 2;) {
        if (At(j).kind != tk::Not) {
            ++j;
            continue;
        }
        const AutoBetToken r = At(j + 1);
        At(j) = AutoBetToken{tk::Number, double(CompareOperands(tk::Number, 0, tk::Not, r.kind, r.value))};
        Delete(j, 1, close);
    }
    if (!(form & kLogic)) return;
    for (int32_t op : {tk::And, tk::Or, tk::Xor}) {
        for (int j = open + 2; j <= close - 2;) {
            if (At(j).kind != op) {
                ++j;
                continue;
            }
            AutoBetToken& l = At(j - 1);
            const AutoBetToken r = At(j + 1);
            l = AutoBetToken{tk::Number, double(ApplyLogicOperator(l.kind, l.value, op, r.kind, r.value))};
            Delete(j - 1, 2, close);
        }
    }
}

// The passes the elements from..to - 1 need.
uint32_t FormOf(int from, int to) {
    uint32_t form = 0;
    for (int i = from; i < to; ++i) {
        const int32_t kind = At(i).kind;
        if (kind >= kLowestKind && kind < tk::StatementEnd) form |= kFormOfKind[size_t(kind - kLowestKind)];
    }
    return form;
}

// Each bracketed group, innermost and leftmost first, by the passes its
// own elements need.
void ReduceGroups(uint32_t form) {
    auto& a = g.autobet;
    int open = 0, close = 0;
    for (int i = 1; (form & kGroups) && i <= a.WorkCount; ++i) {
        if (At(i).kind == tk::Open) open = i;
        if (At(i).kind == tk::Close) close = i;
        if (close > open) {
            ReduceSpan(open, close, FormOf(open + 1, close));
            if (Failed()) return;
            for (int h = open; h < close - 1; ++h) At(h) = At(h + 1);
            for (int h = close - 1; h + 2 <= a.WorkCount; ++h) At(h) = At(h + 2);
            a.WorkCount -= 2;
            open = close = 0;
            i = 0;
        }
    }
}

}  // namespace

void ReduceStatement() {
    auto& a = g.autobet;
    uint32_t form = FormOf(1, a.WorkCount + 1);
    if (form & kGroups) {
        ReduceGroups(form);
        if (Failed()) return;
        form = FormOf(1, a.WorkCount + 1);  // what the groups left
    }
    int close = a.WorkCount + 1;
    ReduceSpan(0, close, form);
}
