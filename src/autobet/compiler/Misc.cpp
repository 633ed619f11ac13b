/*
 * Checks and prepares the script's token array in five passes, run in a fixed order by
 * CompileMisc: bracket balance, function arguments, Any/All lists, labels, duplicate labels. The
 * first fault stores its message and span in shared state and throws MiscFault, so the later
 * passes do not run. Balance comes first because the passes that look for the end of a group count
 * brackets. Labels come after the passes that insert tokens because a label records its token's
 * index, which an earlier insertion point would shift.
 */
#include "autobet/compiler/Misc.h"

#include "autobet/ScriptCodes.h"
#include "autobet/compiler/DisplayNames.h"
#include "autobet/compiler/ScriptText.h"
#include "autobet/compiler/StageSupport.h"
#include "state/Globals.h"
#include "core/Numeric.h"

namespace {

// Carries no data: Fail has stored the message and span before it throws, so the catcher only has
// to stop the stage.
struct MiscFault {};

// The place of the statement a pass stands in.
struct Place {
    // Read from the end token in front of the statement; both stay 0 until such a token has been
    // met.
    int32_t line = 0, column = 0;
    void From(const AutoBetToken& end) {
        line = EndLine(end);
        column = EndColumn(end);
    }
};

[[noreturn]] void Fail(CompileSpan& span, const std::string& text, const Place& start, int32_t endLine,
                       int32_t endColumn, bool style = true) {
    SetCompileMessage(text);
    // FailAt passes false for style and so leaves MsgStyle as it was.
    if (style) g.core.MsgStyle = 1;
    span.startLine = start.line;
    span.startColumn = start.column;
    span.endLine = endLine;
    span.endColumn = endColumn;
    throw MiscFault{};
}

// A fault of a function or list at token i: the span runs to the next statement end.
[[noreturn]] void FailAt(CompileSpan& span, const std::string& text, const Place& start, int i) {
    const TokenArray& t = g.autobet.ScriptTokens;
    const int e = NextStatementEnd(t, i);
    // A result of 0 is taken as "no end found": CompileLine then keeps its value and the span ends
    // at 0, 0.
    if (e) g.autobet.CompileLine = EndLine(t[size_t(e)]);
    Fail(span, text, start, e ? EndLine(t[size_t(e)]) : 0, e ? EndColumn(t[size_t(e)]) : 0, false);
}

void BracketBalance(CompileSpan& span) {
    auto& a = g.autobet;
    a.CompileLine = 0;
    Place current, statement;
    // Must be back at 0 at every statement end, so a group cannot run on into the next statement.
    int depth = 0;
    for (size_t i = 1; i < a.ScriptTokens.size(); ++i) {
        const AutoBetToken& t = a.ScriptTokens[i];
        if (tk::IsEnd(t.kind)) {
            current.From(t);
            a.CompileLine = current.line;
            if (depth != 0)
                Fail(span, "Missing or improperly placed parenthesis.", statement, current.line, current.column);
        } else if (t.kind == tk::Open) {
            if (depth == 0) statement = current;
            ++depth;
        } else if (t.kind == tk::Close) {
            if (depth == 0) {
                statement = current;
                // With the decrement below this gives -99, which keeps the count away from 0 until
                // the statement ends. For ")(" a plain count would go -1, 0 and look balanced;
                // here it goes -99, -98 and is reported.
                depth = -98;
            }
            --depth;
        }
    }
}

// Calls `visit(i, statement)` for every token of `kind`, with the place of
// the statement it stands in.
template <class Visit>
void EachToken(int32_t kind, Visit visit) {
    auto& a = g.autobet;
    a.CompileLine = 0;
    Place statement;
    for (size_t i = 1; i < a.ScriptTokens.size(); ++i) {
        const AutoBetToken& t = a.ScriptTokens[i];
        if (tk::IsEnd(t.kind)) statement.From(t);
        else if (t.kind == kind) visit(int(i), statement);
    }
}

bool GroupFollows(int i) {
    const TokenArray& t = g.autobet.ScriptTokens;
    return size_t(i + 1) < t.size() && t[size_t(i + 1)].kind == tk::Open;
}

// A pass that puts an empty slot after groups: the slots it finds go in
// when it ends, or when it stops at a fault.
template <class Pass> void PutSlots(Pass pass) {
    // Slots are only gathered while the pass walks the array; inserting at once would shift the
    // indexes it is working with.
    TokenInsertions slots;
    try {
        pass(slots);
    } catch (const MiscFault&) {
        slots.Into(g.autobet.ScriptTokens);
        throw;
    }
    slots.Into(g.autobet.ScriptTokens);
}

void FunctionArguments(CompileSpan& span) {
    PutSlots([&](TokenInsertions& slots) {
        EachToken(tk::Function, [&](int i, const Place& statement) {
            const int code = int(g.autobet.ScriptTokens[size_t(i)].value);
            if (!GroupFollows(i))
                FailAt(span,
                       "Missing or inappropriate reference to " + FunctionDisplayName(code) + (code < 20 ? " bet." : "."),
                       statement, i);
            if (fn::IsList(code)) InsertSlotAfterGroup(i + 1, slots);
        });
    });
}

void AnyAllLists(CompileSpan& span) {
    PutSlots([&](TokenInsertions& slots) {
        EachToken(tk::AnyAll, [&](int i, const Place& statement) {
            if (GroupFollows(i)) {
                InsertSlotAfterGroup(i + 1, slots);
                return;
            }
            const bool any = g.autobet.ScriptTokens[size_t(i)].value == 2;
            FailAt(span,
                   std::string("Lists defined by \"") + (any ? "Any" : "All") +
                       "\" must be enclosed in brackets.\r\rFor example:\r\r" +
                       (any ? "      Any(Big6, Field, Checkstacks)\r      Any[4,5,6,8,9,10]"
                            : "      All(inside place bets)\r      All[Field, PassLine, Hard4]"),
                   statement, i);
        });
    });
}

void Labels() {
    auto& a = g.autobet;
    // Stops one short of the last token, so that i + 1 stays in range.
    const int n = int(a.ScriptTokens.size()) - 1;
    for (int i = 1; i < n; ++i) {
        AutoBetToken& t = a.ScriptTokens[size_t(i)];
        // A label is a statement of exactly one token, with a statement end on both sides.
        if (!tk::IsEnd(a.ScriptTokens[size_t(i - 1)].kind) || !tk::IsEnd(a.ScriptTokens[size_t(i + 1)].kind)) continue;
        if (t.kind == tk::String) {
            t.kind = tk::Label;
            if (t.value >= 0 && t.value < double(a.ScriptStrings.size()))
                a.ScriptStrings[size_t(t.value)].labelIndex = i;
        } else if (t.kind == tk::Number) {
            // A number has no text entry yet, so one is made from its general form. With 6 entries
            // already in the table the new one has index 6, and the token's value becomes 6.
            a.ScriptStrings.push_back({GeneralNumberText(t.value), double(i)});
            t = {tk::Label, double(a.ScriptStrings.size() - 1)};
        }
    }
}

// Compares every pair of label entries, ignoring case and outer blanks, so "Start" and " start"
// clash. A labelIndex of 0 or less marks text that is not a label.
void DuplicateLabels(CompileSpan& span) {
    const auto& a = g.autobet;
    const int m = int(a.ScriptStrings.size()) - 1;
    for (int x = 1; x < m; ++x) {
        const AutoBetStringEntry& first = a.ScriptStrings[size_t(x)];
        if (first.labelIndex <= 0) continue;
        for (int y = x + 1; y <= m; ++y) {
            const AutoBetStringEntry& second = a.ScriptStrings[size_t(y)];
            if (second.labelIndex <= 0 || ToLower(Trim(first.text)) != ToLower(Trim(second.text))) continue;
            const TokenArray& t = a.ScriptTokens;
            // The message names the line of the first label, while the span marks the second.
            const int firstEnd = NextStatementEnd(t, int(first.labelIndex) - 1);
            const int32_t firstLine = firstEnd ? EndLine(t[size_t(firstEnd)]) : 0;
            Place start;
            const int before = int(second.labelIndex) - 1;
            if (before >= 1 && tk::IsEnd(t[size_t(before)].kind)) start.From(t[size_t(before)]);
            const int after = NextStatementEnd(t, int(second.labelIndex) + 1);
            Fail(span,
                 std::string(ReadsAsScriptNumber(second.text) ? "A duplicate line number exists "
                                                              : "A duplicate label exists ") +
                     "in line " + std::to_string(firstLine),
                 start, after ? EndLine(t[size_t(after)]) : 0, after ? EndColumn(t[size_t(after)]) : 0);
        }
    }
}

}  // namespace

// Counts depth up to the matching close: with the group opening at token 5 and closing at 9, the
// slot goes before token 10. Nested groups do not end the walk, since only depth 0 does.
void InsertSlotAfterGroup(int index, TokenInsertions& slots) {
    const TokenArray& t = g.autobet.ScriptTokens;
    int at = index;
    if (t[size_t(index)].kind == tk::Open) {
        int depth = 0;
        for (int i = index; i < int(t.size()); ++i) {
            if (t[size_t(i)].kind == tk::Open) ++depth;
            else if (t[size_t(i)].kind == tk::Close) --depth;
            if (depth == 0) {
                at = i + 1;
                break;
            }
        }
    }
    slots.Before(size_t(at));
    slots.Add(AutoBetToken{});
}

void CompileMisc(int, CompileSpan& span) {
    // A MiscFault has already been reported and is swallowed; other standard exceptions go to
    // TrapCompileError.
    try {
        BracketBalance(span);
        FunctionArguments(span);
        AnyAllLists(span);
        Labels();
        DuplicateLabels(span);
    } catch (const MiscFault&) {
    } catch (const std::exception& e) {
        TrapCompileError("CompileMisc", e, span);
    }
}
