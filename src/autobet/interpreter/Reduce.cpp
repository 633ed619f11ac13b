// The reduction of one statement in place: bracketed groups innermost
// first, then each span by one left-to-right pass per precedence level.
// The passes whose operators the statement does not hold are left out:
// evaluating a value never makes an operator, so they would find nothing.
//
// Which elements the passes combine, and in which order, follows from the
// kinds of the elements alone wherever every function values to a number
// or a text and no Any/All list is compared. Such a statement is reduced
// once when the program is prepared, over stand-ins that record each step
// the passes take; a run takes the recorded steps over the real values,
// in the same order, with the same checks for a run-time error.
#include <array>

#include "autobet/interpreter/Interpreter.h"
#include "autobet/interpreter/Internal.h"
#include "autobet/interpreter/Wagers.h"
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

// The values of a run: each operator and value worked out on the
// statement's own elements.
struct LiveValues {
    static bool Failed() { return g.autobet.RunErrorCode != 0; }
    static void ComparesList() {}
    static int Variable(TokenArray&, AutoBetToken& x, int at) { return AssignVariable(x.kind, x.value, at); }
    static int Function(TokenArray& w, AutoBetToken& x, int at) { return AssignFunction(x.kind, x.value, w, at); }
    static void Arithmetic(AutoBetToken& l, int32_t op, AutoBetToken r) {
        ApplyArithmetic(l.kind, l.value, op, r.kind, r.value);
    }
    // x is the "-" itself: its value becomes nought less the operand after it.
    static void Negate(AutoBetToken& x, AutoBetToken r) {
        int32_t op = tk::Minus;
        x.value = 0;
        ApplyArithmetic(x.kind, x.value, op, r.kind, r.value);
    }
    // Written straight into a text of the statement's own, which keeps its
    // buffer from one statement to the next.
    static AutoBetToken Join(AutoBetToken l, AutoBetToken r) {
        const int index = NewRunText();
        std::string& text = RunText(index);
        AppendOperandText(text, l.kind, l.value);
        AppendOperandText(text, r.kind, r.value);
        CheckTextLength(text.size());
        return {tk::String, double(index)};
    }
    static AutoBetToken Compare(AutoBetToken l, int32_t op, AutoBetToken r) {
        return {tk::Number, double(CompareOperands(l.kind, l.value, op, r.kind, r.value))};
    }
    static AutoBetToken Not(AutoBetToken r) {
        return {tk::Number, double(CompareOperands(tk::Number, 0, tk::Not, r.kind, r.value))};
    }
    static AutoBetToken Logic(AutoBetToken l, int32_t op, AutoBetToken r) {
        return {tk::Number, double(ApplyLogicOperator(l.kind, l.value, op, r.kind, r.value))};
    }
};

// The passes over the elements of w in 1..count, with `values` working out
// what each pass combines.
template <class Values> class Reduction {
public:
    Reduction(TokenArray& w, int32_t& count, Values& values) : w_(w), count_(count), v_(values) {}

    void Statement() {
        uint32_t form = FormOf(1, count_ + 1);
        if (form & kGroups) {
            Groups(form);
            if (v_.Failed()) return;
            form = FormOf(1, count_ + 1);  // what the groups left
        }
        int close = count_ + 1;
        Span(0, close, form);
    }

private:
    TokenArray& w_;
    int32_t& count_;
    Values& v_;

    // The statement's elements. The passes stay inside 1..count + 1, which
    // the gathering keeps inside the array; the walks to a list's end
    // marker may not find one there, and look through ListAt.
    AutoBetToken& At(int i) { return w_[size_t(i)]; }
    AutoBetToken& ListAt(int i) { return w_.at(size_t(i)); }

    // Deletes n elements after position p; the span's end moves with them.
    void Delete(int p, int n, int& close) {
        for (int i = p + 1; i + n <= count_; ++i) At(i) = At(i + n);
        count_ -= n;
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
        v_.Arithmetic(At(j - 1), At(j).kind, At(j + 1));
        if (testError && v_.Failed()) return false;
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
        v_.ComparesList();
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
            const int32_t t =
                rightList ? CompareWithList(op, e, right) : CompareOperands(member.kind, member.value, op, r.kind, r.value);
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
                if (tk::IsOperand(rk)) {
                    At(left) = v_.Compare(At(left), At(j).kind, At(right));
                    Delete(left, 2, close);
                } else if (rk == tk::AnyAll) {
                    v_.ComparesList();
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
                n = v_.Variable(w_, x, from);
                if (v_.Failed()) return false;
            }
            At(to) = x;
            from += 1 + n;
        }
        const int dropped = close - to;
        if (dropped > 0) Delete(to - 1, dropped, close);
        return true;
    }

    void Span(int open, int& close, uint32_t form) {
        // Functions, then variables, each valued in place.
        for (int j = open + 1; (form & kFunctions) && j <= close - 2; ++j) {
            AutoBetToken& x = At(j);
            if (x.kind != tk::Function && x.kind != tk::FunctionTarget) continue;
            const int n = v_.Function(w_, x, j);
            if (v_.Failed()) return;
            Delete(j, n, close);
        }
        if ((form & kVariables) && !ValueVariables(open, close)) return;
        if (form & kPowers) BinaryPass(open, close, [](int32_t k) { return k == tk::Power; }, false);
        // Unary minus: a "-" with no value before it negates the value after it.
        for (int j = open + 1; (form & kMinus) && j <= close - 2; ++j) {
            if (At(j).kind != tk::Minus || tk::IsOperand(At(j - 1).kind)) continue;
            v_.Negate(At(j), At(j + 1));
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
            At(j - 1) = v_.Join(At(j - 1), At(j + 1));
            Delete(j - 1, 2, close);
        }
        if (!(form & (kRelations | kNots | kLogic))) return;
        if (form & kRelations) RelationPass(open, close);
        for (int j = open + 1; (form & kRelations) && j <= close - 1; ++j) {
            if (At(j).kind != tk::AnyAll) continue;
            const int t = TerminatorAfter(j);
            if (HoldsTarget(j, t)) continue;
            v_.ComparesList();
            At(j) = AutoBetToken{tk::Number, double(TestList(j))};
            Delete(j, t - j, close);
        }
        for (int j = open + 1; (form & kNots) && j <= close - 2;) {
            if (At(j).kind != tk::Not) {
                ++j;
                continue;
            }
            At(j) = v_.Not(At(j + 1));
            Delete(j, 1, close);
        }
        if (!(form & kLogic)) return;
        for (int32_t op : {tk::And, tk::Or, tk::Xor}) {
            for (int j = open + 2; j <= close - 2;) {
                if (At(j).kind != op) {
                    ++j;
                    continue;
                }
                At(j - 1) = v_.Logic(At(j - 1), op, At(j + 1));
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
    void Groups(uint32_t form) {
        int open = 0, close = 0;
        for (int i = 1; (form & kGroups) && i <= count_; ++i) {
            if (At(i).kind == tk::Open) open = i;
            if (At(i).kind == tk::Close) close = i;
            if (close > open) {
                Span(open, close, FormOf(open + 1, close));
                if (v_.Failed()) return;
                for (int h = open; h < close - 1; ++h) At(h) = At(h + 1);
                for (int h = close - 1; h + 2 <= count_; ++h) At(h) = At(h + 2);
                count_ -= 2;
                open = close = 0;
                i = 0;
            }
        }
    }
};

// A statement whose reduction depends on the values it meets.
struct NotPreparable {};

// The values of a statement being prepared. The stand-in of an operand is
// a number whose value is its ref: the slot of the step that made it, or
// minus the statement position of a literal. Every other element keeps
// its kind, its value being its statement position.
struct RecordedValues {
    const TokenArray& tokens;  // the linked program
    size_t base;               // its token before the statement's first
    ProgramForm& form;
    size_t firstStep;
    int32_t made = 0;  // slots given out

    static int32_t Ref(const AutoBetToken& t) { return tk::IsOperand(t.kind) ? int32_t(t.value) : -int32_t(t.value); }
    const AutoBetToken& Linked(const AutoBetToken& standIn) const { return tokens[base + size_t(standIn.value)]; }

    AutoBetToken Step(StepKind what, int32_t op, int32_t a, int32_t b = 0, int32_t n = 0) {
        form.steps.push_back(ReductionStep{what, op, a, b, n, made, false});
        return {tk::Number, double(made++)};
    }
    // The run checks for an error where the passes do: after the step last taken.
    bool Failed() {
        if (form.steps.size() > firstStep) form.steps.back().check = true;
        return false;
    }
    static void ComparesList() { throw NotPreparable{}; }
    int Variable(TokenArray&, AutoBetToken& x, int) {
        VariableRef v;
        try {
            v = DecodeVariable(Linked(x).value, tokens, base + size_t(x.value));
        } catch (const std::exception&) {
            throw NotPreparable{};  // its modifiers fault when read: the passes trap that at every run
        }
        form.variables.push_back(v);
        x = Step(StepKind::Variable, 0, int32_t(x.value), int32_t(form.variables.size() - 1));
        return v.count;
    }
    int Function(TokenArray& w, AutoBetToken& x, int at) {
        const int code = ToInt32(Linked(x).value);
        if (x.kind != tk::Function || !FunctionGivesValue(code)) throw NotPreparable{};
        const int n = FunctionSpan(code, w, at);
        const int32_t first = int32_t(form.refs.size());
        for (int i = 1; i <= n; ++i) form.refs.push_back(Ref(w.at(size_t(at + i))));
        x = Step(StepKind::Function, 0, int32_t(x.value), first, n);
        return n;
    }
    void Arithmetic(AutoBetToken& l, int32_t op, AutoBetToken r) { l = Step(StepKind::Arithmetic, op, Ref(l), Ref(r)); }
    void Negate(AutoBetToken& x, AutoBetToken r) { x = Step(StepKind::Negate, 0, Ref(r)); }
    AutoBetToken Join(AutoBetToken l, AutoBetToken r) { return Step(StepKind::Join, 0, Ref(l), Ref(r)); }
    AutoBetToken Compare(AutoBetToken l, int32_t op, AutoBetToken r) {
        return Step(StepKind::Compare, op, Ref(l), Ref(r));
    }
    AutoBetToken Not(AutoBetToken r) { return Step(StepKind::Not, 0, Ref(r)); }
    AutoBetToken Logic(AutoBetToken l, int32_t op, AutoBetToken r) { return Step(StepKind::Logic, op, Ref(l), Ref(r)); }
};

// The statement at tokens first..end - 1 reduced over stand-ins; its form
// holds the steps when the reduction could be recorded.
void PrepareReduction(const TokenArray& tokens, size_t first, size_t end, ProgramForm& program, StatementForm& form) {
    const size_t steps = program.steps.size(), refs = program.refs.size(), variables = program.variables.size();
    TokenArray standIns(end - first + 2);
    for (size_t i = first; i < end; ++i) {
        const int32_t kind = tokens[i].kind, position = int32_t(i - first + 1);
        standIns[size_t(position)] = {kind, double(tk::IsOperand(kind) ? -position : position)};
    }
    int32_t count = int32_t(end - first);
    RecordedValues values{tokens, first - 1, program, steps};
    try {
        Reduction<RecordedValues>(standIns, count, values).Statement();
    } catch (const NotPreparable&) {
        // Any/All comparisons and references: the run reduces the
        // statement by the passes themselves. Any other fault is one of the
        // preparation's own, and reaches the link.
        program.steps.resize(steps);
        program.refs.resize(refs);
        program.variables.resize(variables);
        return;
    }
    form.prepared = true;
    form.firstStep = int32_t(steps);
    form.steps = int32_t(program.steps.size() - steps);
    form.firstResult = int32_t(program.refs.size());
    for (int32_t k = 1; k <= count; ++k) program.refs.push_back(RecordedValues::Ref(standIns[size_t(k)]));
    form.results = count;

    // The steps work in one array of values: the statement's slots, then
    // the elements of it they read, placed there as linked. Each ref
    // becomes an index into that array.
    const int32_t base = int32_t(program.values.size());
    program.values.resize(size_t(base + values.made));
    std::vector<int32_t> placed(standIns.size(), -1);  // by statement position
    const auto place = [&](int32_t ref) {
        if (ref >= 0) return base + ref;
        int32_t& at = placed[size_t(-ref)];
        if (at < 0) {
            at = int32_t(program.values.size());
            program.values.push_back(tokens[first - 1 + size_t(-ref)]);
        }
        return at;
    };
    for (size_t k = steps; k < program.steps.size(); ++k) {
        ReductionStep& step = program.steps[k];
        step.dst += base;
        switch (step.what) {
            case StepKind::Variable: break;  // its value comes from its variable alone
            case StepKind::Function:
                step.a = place(-step.a);  // the function itself
                for (int32_t i = step.b; i < step.b + step.n; ++i) program.refs[size_t(i)] = place(program.refs[size_t(i)]);
                break;
            case StepKind::Negate: case StepKind::Not: step.a = place(step.a); break;
            default:
                step.a = place(step.a);
                step.b = place(step.b);
                break;
        }
    }
    for (int32_t k = form.firstResult; k < form.firstResult + form.results; ++k)
        program.refs[size_t(k)] = place(program.refs[size_t(k)]);
}

// The values the steps work in, as the program's form lays them out (the
// generation they were laid out for), and the arguments of a function.
TokenArray gSlots, gArguments;
uint64_t gSlotsGeneration = 0;

AutoBetToken Take(const ReductionStep& step, const ProgramForm& program, const AutoBetToken* v) {
    AutoBetToken result;
    // Nearly every condition is variables compared: those two steps are
    // told apart by a test each, which the processor foresees better than
    // a jump through the table.
    if (step.what == StepKind::Variable) {
        const VariableRef& variable = program.variables[size_t(step.b)];
        // A bet as it stands of a seat, as nearly every variable a script
        // reads is, read where it stands; every other by the variables'
        // own routine, which traps what faults.
        if (variable.family == VariableFamily::Wager && IsStandingQualifier(variable.qualifier)) {
            const int seat = SelectorSeat(variable.player);
            if (seat >= 0 && seat < kSeats) return {tk::Number, StandingWager(variable.code, seat, variable.qualifier)};
        }
        AssignDecodedVariable(variable, result.kind, result.value);
        return result;
    }
    if (step.what == StepKind::Compare) return LiveValues::Compare(v[step.a], step.op, v[step.b]);
    switch (step.what) {
        case StepKind::Variable: case StepKind::Compare: break;  // taken above
        case StepKind::Function: {
            gArguments.resize(size_t(step.n) + 1);
            gArguments[0] = v[step.a];
            const int32_t* ref = program.refs.data() + step.b;
            for (size_t i = 1; i <= size_t(step.n); ++i, ++ref) gArguments[i] = v[*ref];
            result = gArguments[0];
            ValueFunction(result.kind, result.value, gArguments, 0);
            break;
        }
        case StepKind::Arithmetic:
            result = v[step.a];
            LiveValues::Arithmetic(result, step.op, v[step.b]);
            break;
        case StepKind::Negate:
            result = {tk::Minus, 0};
            LiveValues::Negate(result, v[step.a]);
            break;
        case StepKind::Join: result = LiveValues::Join(v[step.a], v[step.b]); break;
        case StepKind::Not: result = LiveValues::Not(v[step.a]); break;
        case StepKind::Logic: result = LiveValues::Logic(v[step.a], step.op, v[step.b]); break;
    }
    return result;
}

}  // namespace

void ReduceStatement() {
    LiveValues values;
    Reduction<LiveValues>(g.autobet.WorkElements, g.autobet.WorkCount, values).Statement();
}

void ReducePrepared(const StatementForm& form) {
    auto& a = g.autobet;
    const ProgramForm& program = a.Linked.Prepared();
    if (gSlotsGeneration != program.generation) {
        gSlots = program.values;
        gSlotsGeneration = program.generation;
    }
    AutoBetToken* const values = gSlots.data();
    const ReductionStep* step = program.steps.data() + form.firstStep;
    for (const ReductionStep* last = step + form.steps; step != last; ++step) {
        values[step->dst] = Take(*step, program, values);
        if (step->check && LiveValues::Failed()) return;  // abandoned where the passes abandon it
    }
    TokenArray& w = a.WorkElements;
    if (size_t(form.results) + 1 >= w.size()) w.resize(size_t(form.results) + 100);
    const int32_t* ref = program.refs.data() + form.firstResult;
    for (size_t k = 1; k <= size_t(form.results); ++k, ++ref) w[k] = values[*ref];
    a.WorkCount = form.results;
}

namespace {

// The form of the program in `p`: where each statement ends, and the steps
// of each reduction that can be recorded.
ProgramForm Prepare(const TokenArray& p) {
    ProgramForm program;
    program.statements.assign(p.size(), StatementForm{});
    for (size_t first = 1; first < p.size();) {
        size_t end = first;
        while (end < p.size() && p[end].kind < tk::StatementEnd) ++end;
        if (end == p.size()) break;  // a statement without its end: the run finds it as it always has
        StatementForm& form = program.statements[first];
        form.end = int32_t(end);
        PrepareReduction(p, first, end, program, form);
        // A jump to a keyword goes on after it: where the keyword is all
        // its statement holds, at the statement's end, an empty statement.
        if (first != end && program.statements[end].end == 0) program.statements[end].end = int32_t(end);
        first = end + 1;
    }
    return program;
}

}  // namespace

void LinkProgram(TokenArray tokens, StringTable strings) {
    LinkedProgram& linked = g.autobet.Linked;
    linked.tokens_ = std::move(tokens);
    linked.strings_ = std::move(strings);
    // Generations count every making in the process, so that none repeats
    // when the shared state is set back to its defaults.
    static uint64_t made = 0;
    linked.generation_ = ++made;
    linked.prepared_ = ProgramForm{};
    linked.prepared_ = Prepare(linked.tokens_);
    linked.prepared_.generation = linked.generation_;
}
