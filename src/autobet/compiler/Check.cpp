/*
 * Dry-runs a compiled script one statement at a time to find faults before it is run: only the
 * kinds of tokens are reduced, and no result is worked out. CompileCheck copies the tokens between
 * two statement ends into its own work array, and DryRun folds brackets from the inside out until
 * values, targets and commands remain, which it then checks. The condition flag and marker pass
 * from statement to statement, because IF, its expression and THEN arrive as separate ones. The
 * first fault is thrown as a CheckFault, which CompileCheck turns into the compile message and
 * span.
 */
#include "autobet/compiler/Check.h"

#include <algorithm>

#include "autobet/ScriptCodes.h"
#include "autobet/compiler/DisplayNames.h"
#include "autobet/compiler/Organize.h"
#include "autobet/compiler/StageSupport.h"
#include "state/Globals.h"
#include "core/Ports.h"

namespace {

struct CheckFault {
    std::string text;
};

constexpr const char* kImproperAssignment = "Improper assignment or expression.";
const std::string kQualifierFormat =
    "Acceptable qualifier format:\r    =, <>, <, >, <=, or >= followed by an expression.\r\rFor example:\r    > 5\r"
    "    = cs1 + 4";

bool Operand(const AutoBetToken& t) { return tk::IsOperand(t.kind); }

// One statement at 1..count of the dry run's own work array, reduced in
// place.
class DryRun {
public:
    DryRun(TokenArray& w, int32_t& count) : w_(w), n_(count) {}

    // `condition` is on from IF or ELSEIF to THEN. `marker` is kOpened until an expression in
    // between has reduced to one value, which makes it kSatisfied; THEN finding kOpened therefore
    // means that nothing stood between.
    void Statement(bool& condition, int& marker) {
        const int32_t first = w_[1].kind;
        if (first == tk::If || first == tk::ElseIf) {
            condition = true;
            marker = kOpened;
            return;
        }
        if (first == tk::Then) {
            condition = false;
            if (marker == kOpened) throw CheckFault{"Missing expression between IF and THEN."};
            marker = kOpened;
            return;
        }
        if (first == tk::Label || first == tk::SeatHeader) return;
        if (first == tk::Goto) {
            if (n_ == 2 && Operand(w_[2])) return;
            throw CheckFault{"Unable to resolve elements.\r\rThe GoTo command must be followed by the name of a single "
                             "label. For example:\r\r      GoTo \"Make bets\""};
        }
        if (tk::IsKeyword(first)) return;
        ReduceGroups();
        if (condition) {
            if (n_ > 1) throw CheckFault{"Unable to resolve expression."};
            if (!Operand(w_[1])) throw CheckFault{"Result not true or false."};
            marker = kSatisfied;
            return;
        }
        if (w_[1].kind != tk::Command) {
            Targets(0);
            return;
        }
        const int c = int(w_[1].value);
        Command(c);
        if (c >= 450 && c <= 499) Targets(c);
    }

    static constexpr int kOpened = 1, kSatisfied = 2;

private:
    // Removes `m` elements after index x.
    void Remove(int x, int m, int& e) {
        m = std::min(m, n_ - x);
        for (int h = x + 1; h <= n_ - m; ++h) w_[size_t(h)] = w_[size_t(h + m)];
        n_ -= m;
        e -= m;
    }
    // A list reaches up to its Empty element. Without one the last element stands in, so the list
    // takes the rest of the statement.
    int FirstEmptyAfter(int x) const {
        for (int j = x + 1; j <= n_; ++j)
            if (w_[size_t(j)].kind == tk::Empty) return j;
        return n_;
    }

    void ReduceGroups() {
        for (;;) {
            int open = 0, close = 0;
            // Stops at the first Close behind an Open, which makes the pair an innermost one: in
            // "( a + ( b ) )" the scan ends with open 4 and close 6.
            for (int j = 1; j <= n_; ++j) {
                if (w_[size_t(j)].kind == tk::Open) open = j;
                else if (w_[size_t(j)].kind == tk::Close) close = j;
                if (close > open) break;
            }
            if (close <= open) break;
            int e = close;
            Reduce(open, e);
            // Drops the two brackets: the group's content moves down one place over the Open, and
            // what follows the Close moves down two. The example becomes "( a + b )" with 5
            // elements.
            for (int h = open; h < e - 1; ++h) w_[size_t(h)] = w_[size_t(h + 1)];
            for (int h = e - 1; h <= n_ - 2; ++h) w_[size_t(h)] = w_[size_t(h + 2)];
            n_ -= 2;
        }
        int e = n_ + 1;
        Reduce(0, e);
    }

    // s and e are the places of the brackets, and the group lies between them. The order of calls
    // is the order of binding: signs before arithmetic, relations before NOT and the logical
    // words. Arguments comes last, when each argument has come down to one value. It looks at the
    // function in front of this group, whereas Functions folds those inside it, whose own brackets
    // are already gone.
    void Reduce(int s, int& e) {
        Functions(s, e);
        Variables(s, e);
        UnaryMinus(s, e);
        Arithmetic(s, e);
        Concatenation(s, e);
        Lists(s, e);
        Relations(s, e);
        Nots(s, e);
        Logic(s, e);
        Arguments(s, e);
    }

    void Functions(int s, int& e) {
        for (int k = s + 1; k <= e - 2; ++k) {
            AutoBetToken& x = w_[size_t(k)];
            if (x.kind != tk::Function && x.kind != tk::FunctionTarget) continue;
            const bool target = x.kind == tk::FunctionTarget;
            const int f = int(x.value);
            const int32_t variable = target ? tk::VariableTarget : tk::Variable;
            // Number of elements after the function that go with it. With the brackets gone, one
            // argument is 1, two with their separator are 3, and three with two separators are 5.
            int m = 1;
            if (fn::IsList(f)) {
                x.kind = fn::IsTextList(f) ? tk::String : tk::Number;
                m = FirstEmptyAfter(k) - k;
            } else if (f == fn::Instr) {
                x.kind = tk::Number;
                m = 5;
            } else if (f == fn::Checkstack || f == fn::CheckstackName) {
                // The number chosen decides the type later: Variables makes 800 a string and 100 a
                // number. A target stays a target.
                x = {variable, double(f == fn::Checkstack ? 100 : 800)};
            } else if (f >= fn::FirstRollFigure && f <= fn::LastEventFigure) {
                x = {tk::Variable, double(f + fn::EventFigureVariables)};
            } else if (f > fn::LastEventFigure && f <= fn::LastComeOutFigure) {
                x = {tk::Variable, double(f + fn::ComeOutFigureVariables)};
            } else if (f > fn::LastComeOutFigure && f <= fn::LastRollFigure) {
                x = {tk::Variable, double(f + fn::PointsFigureVariables)};
            } else if (f >= fn::Left && f <= 999) {  // the text functions
                x.kind = target ? tk::VariableTarget : tk::String;
                m = fn::IsTextEnd(f) ? 3 : (f == fn::Mid || f == fn::RemoveMid || f == fn::Insert) ? 5 : 1;
            } else if (f == fn::Player) {
                x.kind = tk::Player;
            } else if (f >= 100) {
                x.kind = tk::Number;
            } else {
                x.kind = variable;
            }
            Remove(k, m, e);
        }
    }

    void Variables(int s, int& e) {
        const auto& b = g.bets;
        for (int k = s + 1; k <= e - 1; ++k) {
            AutoBetToken& x = w_[size_t(k)];
            if (x.kind != tk::Variable && x.kind != tk::VariableTarget) continue;
            const int v = int(x.value);
            // Numbers that belong to optional bets are refused while the option is off, for values
            // read and for targets alike: 90 needs UseMidwayBet, 91 needs UseFireBet.
            const bool offered = !((v == 50 || v == 51) && b.UseBig68 != kOn) &&
                                 !(v >= 84 && v <= 89 && b.UseSpecialPropBets != kOn) &&
                                 !(v == 90 && b.UseMidwayBet != kOn) && !(v == 91 && b.UseFireBet != kOn);
            if (!offered)
                throw CheckFault{"Table not configured for " + b.BetName[size_t(v)] +
                                 " bets.\r\rCheck 'Bets' tab on Configuration screen."};
            // A target stays as it is, since Targets still needs its number; a variable that is
            // read becomes a plain value and swallows the elements bound to it.
            if (x.kind == tk::Variable) {
                x.kind = (v >= 800 && v <= 999) ? tk::String : tk::Number;
                Remove(k, std::min(VariableBindingClass(v), n_ - k), e);
            }
        }
    }

    void UnaryMinus(int s, int& e) {
        for (int k = s + 1; k <= e - 2; ++k) {
            // A minus behind a number is a subtraction and is left for Arithmetic. In "x = - 3"
            // the element before is the equal sign, so the minus merges into the value.
            if (w_[size_t(k)].kind == tk::Minus && w_[size_t(k - 1)].kind != tk::Number && Operand(w_[size_t(k + 1)])) {
                w_[size_t(k)].kind = tk::Number;
                Remove(k, 1, e);
            }
        }
    }

    void Arithmetic(int s, int& e) {
        for (int i = s + 1; i <= e - 1;) {
            const int32_t kind = w_[size_t(i)].kind;
            if (kind < tk::Power || kind > tk::Minus) {
                ++i;
                continue;
            }
            if (i > e - 2 || w_[size_t(i - 1)].kind > 0 || w_[size_t(i + 1)].kind > 0)
                throw CheckFault{"Improper use of arithmetic operator."};
            if (!Operand(w_[size_t(i - 1)]) || !Operand(w_[size_t(i + 1)]))
                throw CheckFault{"Unable to perform requested math."};
            // The left value stands for the result and i stays, as the next operator has moved to
            // this place: "2 * 3 + 4" becomes "2 + 4" with the plus at i. Only kinds count here,
            // so precedence among the operators does not matter.
            Remove(i - 1, 2, e);
        }
    }

    void Concatenation(int s, int& e) {
        for (int i = s + 2; i <= e - 2;) {
            if (w_[size_t(i)].kind != tk::Concat) {
                ++i;
                continue;
            }
            if (!Operand(w_[size_t(i - 1)]) || !Operand(w_[size_t(i + 1)]))
                throw CheckFault{"Unable to concatenate elements."};
            w_[size_t(i - 1)].kind = tk::String;
            Remove(i - 1, 2, e);
        }
    }

    bool ItemStart(int j) const {
        const int32_t before = w_[size_t(j - 1)].kind;
        return before == tk::AnyAll || before == tk::Separator;
    }

    // Checks the items only and removes nothing, because Relations still needs the whole list. An
    // item is a value, a target with its bound elements, or a relation and the value after it, and
    // has to follow the list word or a separator.
    void Lists(int s, int e) {
        for (int i = s + 1; i <= e - 1; ++i) {
            if (w_[size_t(i)].kind != tk::AnyAll) continue;
            for (int j = i + 1; j <= n_ && w_[size_t(j)].kind != tk::Empty;) {
                const AutoBetToken& x = w_[size_t(j)];
                if (tk::IsRelation(x.kind)) {
                    if (!ItemStart(j) || j + 1 > n_ || !Operand(w_[size_t(j + 1)]))
                        throw CheckFault{"Improper qualifier in list.\r\r" + kQualifierFormat};
                    j += 2;
                } else if (Operand(x) || x.kind == tk::VariableTarget) {
                    if (!ItemStart(j)) throw CheckFault{"Inappropriate expression in list."};
                    j += 1 + (x.kind == tk::VariableTarget ? VariableBindingClass(int(x.value)) : 0);
                } else {
                    if (x.kind != tk::Separator) throw CheckFault{"Inappropriate expression in list."};
                    ++j;
                }
            }
        }
    }

    // A list that holds a target is being assigned to, so Relations leaves it whole for Targets to
    // check.
    bool TargetBetween(int from, int to) const {
        for (int j = from; j <= to; ++j)
            if (w_[size_t(j)].kind == tk::VariableTarget) return true;
        return false;
    }

    void Relations(int s, int& e) {
        for (int i = s + 1; i <= e - 1;) {
            if (!tk::IsRelation(w_[size_t(i)].kind)) {
                ++i;
                continue;
            }
            const int l = i - 1, r = i + 1;
            // A relation at the start of a group is a qualifier, as in a list function's argument
            // "> 5"; Arguments or Targets judges it.
            if (l == s) {
                ++i;
                continue;
            }
            if (r >= e) throw CheckFault{"Improper use of relational operator\r"};
            const AutoBetToken& left = w_[size_t(l)];
            const AutoBetToken& right = w_[size_t(r)];
            if (Operand(left)) {
                if (Operand(right)) {
                    w_[size_t(l)].kind = tk::Number;
                    Remove(l, 2, e);
                } else if (right.kind == tk::AnyAll) {
                    // Value compared with a list: everything up to and including the list's Empty
                    // folds into the one result.
                    const int t = FirstEmptyAfter(r);
                    w_[size_t(l)].kind = tk::Number;
                    Remove(l, t - l, e);
                } else {
                    ++i;
                }
            } else if (left.kind == tk::Empty) {
                // An Empty on the left means that a list ended there, so its start is searched for
                // backwards inside the group. For "all x , y Empty > 5" the whole list and the 5
                // fold into one number, unless the list holds targets and is being assigned to.
                int a = l;
                while (a > s && w_[size_t(a)].kind != tk::AnyAll) --a;
                if (a <= s || TargetBetween(a, l)) {
                    ++i;
                } else if (right.kind == tk::AnyAll) {
                    const int t = FirstEmptyAfter(r);
                    w_[size_t(a)].kind = tk::Number;
                    Remove(a, t - a, e);
                    i = a + 1;
                } else if (Operand(right)) {
                    w_[size_t(a)].kind = tk::Number;
                    Remove(a, r - a, e);
                    i = a + 1;
                } else {
                    ++i;
                }
            } else if (tk::IsModifier(left.kind)) {
                // Steps back over the modifiers to what they modify; only a target may carry them
                // up to a relation.
                int below = l;
                while (below > 0 && tk::IsModifier(w_[size_t(below)].kind)) --below;
                if (w_[size_t(below)].kind != tk::VariableTarget) throw CheckFault{"Improper use of relational operator\r"};
                ++i;
            } else {
                ++i;
            }
        }
        // Lists without a relation are folded last, when no relation can need them any more.
        for (int i = s + 1; i <= e - 1; ++i) {
            if (w_[size_t(i)].kind != tk::AnyAll) continue;
            const int t = FirstEmptyAfter(i);
            if (!TargetBetween(i, t)) {
                w_[size_t(i)].kind = tk::Number;
                Remove(i, t - i, e);
            }
        }
    }

    // Runs after Relations, so NOT applies to the outcome of a comparison: "not x > 5" has already
    // become NOT and one value.
    void Nots(int s, int& e) {
        for (int i = s + 1; i <= e - 2; ++i) {
            if (w_[size_t(i)].kind != tk::Not) continue;
            if (!Operand(w_[size_t(i + 1)])) throw CheckFault{"Improper argument for NOT operation.\r"};
            w_[size_t(i)].kind = tk::Number;
            Remove(i, 1, e);
        }
    }

    void Logic(int s, int& e) {
        static const std::pair<int32_t, const char*> kOps[] = {{tk::And, "AND"}, {tk::Or, "OR"}, {tk::Xor, "XOR"}};
        // One pass for each word makes AND bind before OR and OR before XOR: "a or b and c"
        // becomes "a or b" in the first pass and "a" in the second.
        for (const auto& [op, word] : kOps) {
            const std::string name = std::string("\"") + word + "\"";
            for (int i = s + 1; i <= e - 1;) {
                if (w_[size_t(i)].kind != op) {
                    ++i;
                    continue;
                }
                if (i == s + 1) throw CheckFault{"Missing expression before logical " + name};
                if (i == e - 1) throw CheckFault{"Missing expression after logical " + name};
                if (!Operand(w_[size_t(i - 1)])) throw CheckFault{"Missing or inappropriate expression before logical " + name};
                if (!Operand(w_[size_t(i + 1)])) throw CheckFault{"Missing or inappropriate expression after logical " + name};
                Remove(i - 1, 2, e);
            }
        }
    }

    // Arguments at s+1, s+3, ... with separators between, `count` of them.
    void FixedArguments(int s, int e, int count, const std::string& name) {
        // Arguments and separators fill 2 * count - 1 places, so the Close must stand at s + 2 *
        // count: for three arguments with s at 2 that is 8. Odd offsets hold arguments, even ones
        // separators.
        const int want = s + 2 * count;
        if (e < want) throw CheckFault{"Missing expression in " + name + " function."};
        if (e > want) throw CheckFault{"Too many expressions in " + name + " function."};
        for (int k = 1; k < 2 * count; ++k) {
            const bool ok = k % 2 ? Operand(w_[size_t(s + k)]) : w_[size_t(s + k)].kind == tk::Separator;
            if (!ok) throw CheckFault{"Inappropriate expression in " + name + " function."};
        }
    }

    void Arguments(int s, int e) {
        // A function would stand at s - 1, and that has to be 1 or more. The pass without brackets
        // has s at 0 and so checks no function.
        if (s < 2) return;
        const AutoBetToken& fn = w_[size_t(s - 1)];
        if (fn.kind != tk::Function && fn.kind != tk::FunctionTarget) return;
        const int f = int(fn.value);
        const std::string name = FunctionDisplayName(f);
        if (fn::IsList(f)) {
            for (int k = 1; s + k <= n_ && w_[size_t(s + k)].kind != tk::Empty;) {
                const AutoBetToken& x = w_[size_t(s + k)];
                const bool afterSeparator = k == 1 || w_[size_t(s + k - 1)].kind == tk::Separator;
                if (tk::IsRelation(x.kind)) {
                    if (!afterSeparator)
                        throw CheckFault{"Missing or improper qualifier in " + name +
                                         " function.\r\rExpected qualifier format:\r>, <, or = followed by number or "
                                         "non-string variable\r" + kQualifierFormat};
                    if (s + k + 1 > n_ || !Operand(w_[size_t(s + k + 1)]))
                        throw CheckFault{"Missing or improper qualifier in " + name + " function.\r\r" + kQualifierFormat};
                    k += 2;
                } else if (Operand(x)) {
                    if (!afterSeparator) throw CheckFault{"Improper expression in " + name + " function."};
                    ++k;
                } else if (x.kind == tk::Open || x.kind == tk::Close || x.kind == tk::Separator) {
                    ++k;
                } else {
                    throw CheckFault{"Improper expression in " + name + " function."};
                }
            }
        } else if (f == 203 || f == 805 || f == 806 || f == 809) {
            FixedArguments(s, e, 3, name);
        } else if (f >= 801 && f <= 804) {
            FixedArguments(s, e, 2, name);
        } else {
            if (e < s + 2) throw CheckFault{"Missing expression in " + name + " function."};
            if (e > s + 2) throw CheckFault{"Too many expressions in " + name + " function."};
            const AutoBetToken& x = w_[size_t(s + 1)];
            bool ok = Operand(x);
            // These functions also take a qualifier with one of three values where a single value
            // would stand.
            if (f >= 31 && f <= 47)
                ok = ok || (x.kind == tk::Qualifier && (x.value == 0 || x.value == 14 || x.value == 15));
            if (!ok) throw CheckFault{"Inappropriate expression in " + name + " function."};
        }
    }

    void Command(int c) {
        // n counts the command itself, so 1 means that it has no argument. A command that none of
        // the branches below covers passes through.
        const int n = n_;
        if (c >= 100 && c <= 199) {
            if (n > 1) throw CheckFault{"Unable to resolve elements."};
        } else if (c >= 200 && c <= 299) {
            if (n == 1 && c != cmd::ActivateProbabilityFile) throw CheckFault{"Missing argument."};
            if (n > 2) throw CheckFault{"Unable to resolve elements."};
            if (n == 2) {
                const bool stringOnly = c == cmd::PlaySound || c == cmd::ActivateProbabilityFile ||
                                        c == cmd::OpenOutputToAppend || c == cmd::OpenOutputCleared;
                const bool either = c == cmd::ShowMessage || c == cmd::AskQuestion || c == cmd::OutputToFile ||
                                    c == cmd::AtmDeposit || c == cmd::AtmWithdraw || c == cmd::SeedRngWith;
                if ((stringOnly && w_[2].kind != tk::String) || (either && !Operand(w_[2])))
                    throw CheckFault{"Improper argument."};
            }
        } else if (c == cmd::Swap) {
            // Counts targets only, so elements bound to them do not disturb the count of two.
            int targets = 0;
            for (int k = 2; k <= n; ++k) {
                if (w_[size_t(k)].kind == tk::Command) throw CheckFault{"Unable to resolve elements."};
                targets += w_[size_t(k)].kind == tk::VariableTarget;
            }
            if (targets != 2)
                throw CheckFault{"Missing or improper arguments.\rThe swap command only works with two variables at a time."};
        } else if (c == cmd::PlaybackRollFile) {
            // A string token of value -15 is the mark that goes before the roll. Accepted are no
            // argument, a string, the mark with a value, or a string, the mark and a value.
            const auto fromRoll = [&](int k) { return w_[size_t(k)].kind == tk::String && w_[size_t(k)].value == -15; };
            if (n == 1) return;
            if (n == 2) {
                if (w_[2].kind != tk::String) throw CheckFault{"Improper argument."};
            } else if (n == 3) {
                if (!fromRoll(2)) throw CheckFault{"Improper argument.\r"};
                if (!Operand(w_[3])) throw CheckFault{"Improper argument."};
            } else if (n == 4) {
                if (w_[2].kind != tk::String || !fromRoll(3) || !Operand(w_[4])) throw CheckFault{"Improper argument."};
            } else {
                throw CheckFault{"Unable to resolve elements."};
            }
        }
    }

    void Targets(int c) {
        const int n = n_;
        // Places of the targets and of the value, set here for an assignment: "x = 5" has n = 3,
        // so the target is at 1 and the value at 3. "Add 5 to x" has the amount at 2, the joining
        // word at 3 and targets from 4. Commands from FirstOnTargets on list their targets from 2
        // and have no value, shown by 0.
        int first = 1, last = n - 2, value = n;
        if (cmd::TakesAmount(c)) {
            first = 4;
            last = n;
            value = 2;
            const int32_t join = n >= 4 ? w_[3].kind : 0;
            if (n < 4 || !(join == tk::To || (c == cmd::Subtract && join == tk::From))) throw CheckFault{kImproperAssignment};
        } else if (c >= cmd::FirstOnTargets) {
            first = 2;
            last = n;
            value = 0;
        } else if (n < 3 || w_[size_t(n - 1)].kind != tk::Equal) {
            throw CheckFault{kImproperAssignment};
        }
        if (value && !Operand(w_[size_t(value)])) throw CheckFault{kImproperAssignment};
        const std::string placeBet =
            "Improper assignment or expression.\r\rEnter only names (and optional qualifiers)\rof Place bets to buy. For "
            "example:\r\rBuy the Place bet on Place10\rBuy the Place bet on Place4, Place(cs1)\rBuy the Place bet on > "
            "10, Place bets";
        // o is stepped inside the body as well, to skip the value after a relation and the
        // elements bound to a target.
        for (int o = 0; first + o <= last; ++o) {
            const int x = first + o;
            const AutoBetToken& t = w_[size_t(x)];
            if (t.kind == tk::AnyAll) {
                // Value 2 marks an ANY list, which may be compared but not set; other lists pass.
                if (t.value == 2)
                    throw CheckFault{"Improper use of list.\r\rLists defined by the keyword \"Any\"\rcannot be used to set "
                                     "or modify variables."};
            } else if (tk::IsRelation(t.kind)) {
                const int32_t before = w_[size_t(x - 1)].kind;
                if (o != 0 && before != tk::Separator && before != tk::AnyAll) throw CheckFault{kImproperAssignment};
                ++o;
                if (!Operand(w_[size_t(first + o)])) throw CheckFault{kImproperAssignment};
            } else if (t.kind == tk::VariableTarget) {
                const int v = int(t.value);
                if (c == 450 && !(v >= 31 && v <= 36)) throw CheckFault{placeBet};
                if (c >= 451 && c <= 453 && !(v >= 1 && v <= 91)) throw CheckFault{kImproperAssignment};
                o += VariableBindingClass(v);
            } else if (t.kind != tk::Separator && t.kind != tk::Empty) {
                throw CheckFault{c == 450 ? placeBet : kImproperAssignment};
            }
        }
    }

    // Both belong to CompileCheck. Elements count from 1; element 0 is not part of the statement,
    // though a look at the left neighbour can read it.
    TokenArray& w_;
    int32_t& n_;
};

}  // namespace

void CompileCheck(int, CompileSpan& span) {
    auto& a = g.autobet;
    const TokenArray& t = a.ScriptTokens;
    int32_t startLine = 0, startColumn = 0, statementLine = 0, statementColumn = 0;
    bool condition = false;
    int marker = 0;
    // Its own work array, not the interpreter's: a run interrupted during
    // a yield may still be working in that one.
    TokenArray w(201);
    int32_t count = 0;
    try {
        size_t i = 1;
        for (;;) {
            count = 0;
            while (i < t.size() && !tk::IsEnd(t[i].kind)) {
                if (size_t(count + 1) >= w.size()) w.resize(w.size() + 100);
                w[size_t(++count)] = t[i++];
            }
            if (count > 0 && i < t.size()) {
                statementLine = EndLine(t[i]);
                statementColumn = EndColumn(t[i]);
                try {
                    DryRun(w, count).Statement(condition, marker);
                } catch (const CheckFault& f) {
                    SetCompileMessage(f.text);
                    span.startLine = startLine;
                    span.startColumn = startColumn;
                    span.endLine = statementLine;
                    span.endColumn = statementColumn;
                    return;
                }
            }
            // Only what cannot compile or run scripts itself; keys and clicks
            // wait until the compile has ended.
            Events().DoEventsExceptInput();
            if (i + 1 >= t.size()) return;
            startLine = statementLine;
            startColumn = statementColumn;
            ++i;
        }
    } catch (const std::exception& e) {
        // Takes failures of the check itself, as faults in the script have already returned above.
        TrapCompileError("CompileCheck", e, span);
    }
}
