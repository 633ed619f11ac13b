// An action statement after its reduction: the targets of a bet command or
// an assignment, with an optional filter, each acted on in turn; commands
// without targets go whole to TakeAction.
#include <cmath>

#include "autobet/ScriptCodes.h"
#include "autobet/interpreter/Interpreter.h"
#include "autobet/interpreter/Internal.h"
#include "state/Globals.h"
#include "game/TableBets.h"
#include "game/WorkingStates.h"

namespace {

AutoBetToken& At(int i) { return g.autobet.WorkElements.at(size_t(i)); }

// How one statement acts on its targets: the kind of its first element, its command code (0 for an
// assignment) and the position of the amount. PerformAction fills it once and calls On for each
// target that passes the filter.
struct Action {
    int32_t firstKind;
    int code;
    int amountPosition;

    // The current value of the target at k (the element itself unchanged).
    AutoBetToken Current(int k) const {
        // Works on a copy, because AssignVariable writes the current value over the kind and value
        // it is given.
        AutoBetToken t = At(k);
        AssignVariable(t.kind, t.value, k);
        return t;
    }

    void On(int& k) const {
        auto& a = g.autobet;
        const AutoBetToken target = At(k);
        const AutoBetToken amount = At(amountPosition);
        // An assignment and a plain bet both set the target to the amount as it stands, so they
        // share this path.
        if (firstKind == tk::VariableTarget || firstKind == tk::AnyAll || code == cmd::Bet) {
            TakeActionSetVar(target.value, amount.kind, amount.value, -1, k);
            return;
        }
        switch (code) {
            case cmd::MultiplyBy: case cmd::DivideBy: {
                int32_t kind = target.kind;
                double current = target.value;
                // The target's value is fetched into locals and the arithmetic leaves its result
                // in current; an error in either step returns before anything is stored.
                AssignVariable(kind, current, k);
                if (a.RunErrorCode) return;
                int32_t op = code == cmd::MultiplyBy ? tk::Times : tk::Divide;
                int32_t rk = amount.kind;
                double rv = amount.value;
                ApplyArithmetic(kind, current, op, rk, rv);
                if (a.RunErrorCode) return;
                TakeActionSetVar(target.value, amount.kind, current, -1, k);
                return;
            }
            // Add and Subtract hand over the change itself with 0 as fourth argument, while the
            // other cases hand over a finished value with -1.
            case cmd::Add: TakeActionSetVar(target.value, amount.kind, amount.value, 0, k); return;
            case cmd::Subtract: TakeActionSetVar(target.value, amount.kind, -amount.value, 0, k); return;
            case cmd::RoundToNearest: case cmd::RoundDown: case cmd::RoundUp: {
                const double unit = amount.value;
                // A unit of 0 would be a division by zero, so the target is left alone.
                if (unit == 0) return;
                const AutoBetToken current = Current(k);
                const Money q = ToMoney(NumberOf(current.kind, current.value) / unit);
                // A value already on a multiple stays; without this, RoundUp would lift 10 to 15
                // for a unit of 5.
                if (q.IsWhole()) return;
                const double qd = q.ToDouble();
                // For 12 and a unit of 5 the quotient is 2.4: nearest gives 10, down 10 and up 15.
                // For -12 down gives -15, as floor goes towards the lower number.
                const double n = code == cmd::RoundToNearest ? std::floor(qd + 0.5)
                                 : code == cmd::RoundDown    ? std::floor(qd)
                                                             : std::floor(qd) + 1;
                TakeActionSetVar(target.value, amount.kind, ToMoney(n * unit).ToDouble(), -1, k);
                return;
            }
            case cmd::Clear:
                if (target.value < 800) TakeActionSetVar(target.value, tk::Number, 0, -1, k);
                else TakeActionSetVar(target.value, tk::String, 0, -1, k);
                return;
            case cmd::BuyPlaceBet:
                if (target.value >= 31 && target.value <= 36) BuyPlaceBet(a.ScriptPlayer, ToInt32(target.value));
                else a.RunErrorCode = rte::NotAPlaceBet;
                return;
            case cmd::CallOff: CallBetOnOff(a.ScriptPlayer, ToInt32(target.value), kOffLammer); return;
            case cmd::CallOn: CallBetOnOff(a.ScriptPlayer, ToInt32(target.value), kOnLammer); return;
            case cmd::ResetWorking: ResetBetWorking(a.ScriptPlayer, ToInt32(target.value)); return;
            default: TakeActionSetVar(target.value, amount.kind, amount.value, -1, k); return;
        }
    }
};

}  // namespace

void PerformAction() {
    auto& a = g.autobet;
    const int close = a.WorkCount + 1;
    const AutoBetToken first = At(1);
    // Without a leading command the amount is the last element. With 3 elements close is 4, the
    // amount is at 3 and the limit is 2, so the element just before the amount is never taken as a
    // target.
    Action action{first.kind, 0, close - 1};
    int k = first.kind == tk::AnyAll ? 2 : 1, limit = close - 2;
    if (first.kind == tk::Command) {
        action.code = ToInt32(first.value);
        if (cmd::TakesAmount(action.code)) {
            // Here the amount comes second and the targets begin at 4, with position 3 passed
            // over.
            action.amountPosition = 2, k = 4, limit = close;
        } else if (cmd::TakesTargets(action.code)) {
            // These commands have no amount; position 0 merely gives On an element it can read.
            action.amountPosition = 0, k = 2, limit = close;
        } else {
            TakeAction();
            return;
        }
    }
    int32_t filter = 0;
    AutoBetToken partner;
    const auto passes = [&](const AutoBetToken& v) {
        return !filter || CompareOperands(v.kind, v.value, filter, partner.kind, partner.value);
    };
    for (; k < limit; ++k) {
        const AutoBetToken& e = At(k);
        // A relation and the operand after it form a filter that holds for the targets that
        // follow, until another relation replaces it. Stepping over the operand keeps it from
        // being acted on as a target.
        if (tk::IsRelation(e.kind)) {
            filter = e.kind;
            partner = At(++k);
        } else if (e.kind == tk::VariableTarget) {
            // A variable is compared by its current value, while the operands below are compared
            // as they stand.
            if (!filter || passes(action.Current(k))) action.On(k);
        } else if (tk::IsOperand(e.kind)) {
            if (passes(e)) action.On(k);
        }
    }
}
