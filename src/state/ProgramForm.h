// The linked program as it is run: for every statement, where it ends and,
// where its reduction can be worked out from the kinds of its elements
// alone, the steps of that reduction in the order the precedence passes
// make them, so that a run repeats the steps instead of walking the passes.
#pragma once
#include <cstdint>
#include <vector>

#include "state/Tokens.h"

// Which kind of value a variable's code names.
enum class VariableFamily : int32_t {
    None,        // a code that names no value: nought
    BetFigure,   // a bet's statistics (codes 1 to 91)
    Wager,       // a bet as it stands (codes 1 to 91, qualifiers 13 to 20 of the wagers)
    CheckStack,  // a checkstack's amount
    Text,        // a checkstack's name
    Seat,        // a seat's settings and money off the table
    Period,      // bankrolls, hands and rolls over a period
    Event,       // a roll event's counts and chances
    ComeOut,     // come-out results
    Table,       // the table, the dice and the clocks
};

// A variable as its modifier slots name it: the slots it reads taken as
// whole numbers, the roll event's as it stands.
struct VariableRef {
    VariableFamily family = VariableFamily::None;
    int32_t code = 0;
    int32_t count = 0;  // modifier slots after the variable
    int32_t player = 0, period = 1, aspect = 0, qualifier = 0;
    double event = 0;
};

// What a step of a prepared reduction does.
enum class StepKind : int32_t {
    Variable,    // values variable `b` of the program's variables
    Function,    // values the function at position `a` over its `n` arguments, refs from `b`
    Arithmetic,  // a op b
    Negate,      // unary minus on a
    Join,        // the texts of a and b joined
    Compare,     // a op b, a relation
    Not,         // not a
    Logic,       // a op b, "and", "or" or "xor"
};

// One step. Its operands are refs, indexes into the program's values: the
// slot of the value a step made, or an element of the statement as linked.
// Its result goes to slot `dst`.
struct ReductionStep {
    StepKind what = StepKind::Variable;
    int32_t op = 0;
    int32_t a = 0, b = 0;
    int32_t n = 0;
    int32_t dst = 0;
    bool check = false;  // the reduction is abandoned here when the step set a run-time error
};

struct StatementForm {
    int32_t end = 0;          // token of the statement's end
    bool prepared = false;    // the steps and results below stand for the reduction
    int32_t firstStep = 0, steps = 0;
    int32_t firstResult = 0, results = 0;  // refs of the reduced statement's elements, in order
};

struct ProgramForm {
    uint64_t generation = 0;              // of the linked program it was prepared from; 0 none
    std::vector<StatementForm> statements;  // by the token a statement starts at
    std::vector<ReductionStep> steps;
    std::vector<int32_t> refs;            // results and function arguments
    std::vector<VariableRef> variables;   // the variables the steps value
    TokenArray values;                    // each statement's slots, then the elements its steps read
};

// The linked program a run runs: every linked seat's tokens, their strings,
// and the form prepared from those tokens. LinkProgram, its one writer,
// makes the three together and gives each making a generation of its own,
// which the prepared form carries; everything else reads them.
class LinkedProgram {
public:
    const TokenArray& ProgramTokens() const { return tokens_; }
    const StringTable& ProgramStrings() const { return strings_; }
    const ProgramForm& Prepared() const { return prepared_; }
    uint64_t Generation() const { return generation_; }

private:
    friend void LinkProgram(TokenArray tokens, StringTable strings);
    TokenArray tokens_{1};    // element 0 unused
    StringTable strings_{1};  // element 0 the empty text
    ProgramForm prepared_;
    uint64_t generation_ = 0;
};
