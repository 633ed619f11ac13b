/*
 * Walks the token list once and changes the kind of the functions and variables that a statement
 * writes to, so that writes and reads can be told apart later. Convert keeps the state of the walk
 * and passes over conditions, the words before an action's bets and the right side of an
 * assignment. Bets are checked by CheckBetTarget, other variables by SettableVariable. A refusal
 * travels as a ConvertFault to CompileConvertToAction, which turns it into a message and a start
 * line, and a start line above 0 ends the stage loop.
 */
#include "autobet/compiler/ConvertToAction.h"

#include "autobet/compiler/DisplayNames.h"
#include "autobet/compiler/StageSupport.h"
#include "state/Globals.h"
#include "core/Numeric.h"

namespace {

struct ConvertFault {
    std::string text;
};

// Bets, codes 1 to 91, do not come here: Convert sends them to CheckBetTarget first.
bool SettableVariable(int v) {
    if ((v >= 100 && v <= 199) || (v >= 800 && v <= 999)) return true;
    // 3603 is "rolls per hour", which the interpreter sets.
    static const int kSettable[] = {603, 670, 671, 700, 701, 702, 703, 704, 1300, 1301, 3603, 3655, 3672, 3691};
    for (int s : kSettable)
        if (s == v) return true;
    return false;
}

// A bet as a target must be a current wager of this hand or session.
void CheckBetTarget(const TokenArray& t, size_t i) {
    // The player takes one token or an expression in parentheses. With the bet at 10 and a Player
    // token at 11, the period is at 12; with parentheses from 12 to 14 instead, it is at 15.
    size_t period = i + 2;
    if (i + 1 < t.size() && t[i + 1].kind != tk::Player) {
        int depth = 0;
        for (size_t k = i + 2; k < t.size(); ++k) {
            if (t[k].kind == tk::Open) ++depth;
            else if (t[k].kind == tk::Close) --depth;
            if (depth <= 0) {
                period = k + 1;
                break;
            }
        }
    }
    // Reading past the last token gives -1, which fails each of the three checks below.
    auto value = [&](size_t k) { return k < t.size() ? t[k].value : -1; };
    const double p = value(period), a = value(period + 1), q = value(period + 2);
    if (p != 1 && p != 3) throw ConvertFault{"Unable to set the value of a bet that is not in the current hand or session."};
    if (a != 0 && a != 1) throw ConvertFault{"Only able to set the value of current wagers."};
    if (q != 34) throw ConvertFault{"Only able to set the current $ value of a bet."};
}

void Convert() {
    auto& a = g.autobet;
    TokenArray& t = a.ScriptTokens;
    bool setAction = false, restIgnored = false, targetSeen = false, actionMode = true;
    int depth = 0;
    for (size_t i = 1; i < t.size(); ++i) {
        AutoBetToken& x = t[i];
        const int32_t k = x.kind;
        if (tk::IsEnd(k)) {
            a.CompileLine = EndLine(x);
            setAction = restIgnored = targetSeen = false;
        } else if (setAction) {
            if (k >= tk::To && k <= tk::From) setAction = false;
        } else if (k == tk::Equal && depth == 0) {
            // Reached only outside parentheses; what follows up to the statement end is read, not
            // written.
            restIgnored = true;
        } else if (k == tk::Label && !actionMode) {
            throw ConvertFault{"Improper placement of label.\rLabels cannot appear within condition statements (between If "
                               "and Then)."};
        } else if (k == tk::AnyAll || restIgnored) {
        } else if (k == tk::If || k == tk::ElseIf) {
            actionMode = false;
        } else if (k == tk::Then) {
            actionMode = true;
        } else if (k == tk::Command) {
            const int64_t c = CLng(x.value);
            // Codes 450 to 480 are followed by their targets at once; 481 to 489 wait for a token
            // in the range To to From. After other commands, 300 excepted, nothing in the
            // statement counts as a target.
            if (c >= 450 && c <= 489) setAction = c >= 481;
            else if (c != 300) restIgnored = true;
        } else if (tk::IsKeyword(k)) {
        } else if (k == tk::Open || k == tk::Close) {
            depth += k == tk::Open ? 1 : -1;
        } else if (!actionMode) {
        } else if (k == tk::Separator) {
            // Each item of a list has a target of its own.
            targetSeen = false;
        } else if (tk::IsRelation(k)) {
            targetSeen = true;
        } else if (targetSeen) {
        } else if (k == tk::Function) {
            targetSeen = true;
            const int code = int(x.value);
            if (code >= 100 && code != 800)
                throw ConvertFault{FunctionDisplayName(code) + " is a read-only function and cannot be assigned a value."};
            x.kind = tk::FunctionTarget;
            int count = 0;
            size_t j = i + 1;
            for (; j < t.size(); ++j) {
                // Skips to the closing parenthesis, so that variables among the arguments keep
                // their kind as reads.
                if (t[j].kind == tk::Open) ++count;
                else if (t[j].kind == tk::Close) --count;
                if (count == 0) break;
            }
            i = j;
        } else if (k == tk::Variable) {
            targetSeen = true;
            const int v = int(x.value);
            if (v >= 1 && v <= 91) CheckBetTarget(t, i);
            else if (!SettableVariable(v))
                throw ConvertFault{VariableDisplayName(v) + " is a read-only variable and cannot be assigned a value."};
            x.kind = tk::VariableTarget;
        }
    }
}

}  // namespace

void CompileConvertToAction(int, CompileSpan& span) {
    try {
        Convert();
    } catch (const ConvertFault& f) {
        SetCompileMessage(f.text);
        span.startLine = g.autobet.CompileLine;
    } catch (const std::exception& e) {
        TrapCompileError("CompileConvertToAction", e, span);
    }
}
