/*
 * Links the control words of a script by writing token indexes into their values, and checks on
 * the way that blocks are properly nested. Run first records where the labels stand, then hands
 * each token to Step, which keeps open blocks on index stacks and fills in a link once its other
 * end is reached. If the script is the one open in the editor, the same pass also works out line
 * indents. The first fault leaves as a LogicFault, and CompileLogic turns it into a message and a
 * span.
 */
#include "autobet/compiler/Logic.h"

#include "autobet/compiler/ScriptText.h"
#include "autobet/compiler/StageSupport.h"
#include "state/Globals.h"
#include "core/Numeric.h"

namespace {

struct LogicFault {
    std::string text;
    int at;           // token where the fault was found; the span ends at the statement end after it
    int startAt = 0;  // token whose statement starts the span; 0: the last statement end passed
};

// A stack of token indexes whose empty top reads 0.
struct IndexStack {
    // Tokens count from 1, so the 0 at the bottom lies before every real index and tops can be
    // compared without asking whether a stack is empty.
    std::vector<int> v{0};
    int Top() const { return v.back(); }
    void Push(int i) { v.push_back(i); }
    void Pop() {
        if (v.size() > 1) v.pop_back();
    }
    bool Empty() const { return v.size() == 1; }
};

std::string TrimmedSpaces(const std::string& s) {
    const size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Serves one run: the block state starts clear with the object and is not reset afterwards.
class Linker {
public:
    Linker(int seat) {
        const auto& a = g.autobet;
        // Linking all seats also passes through here, and scripts other than the one shown must
        // leave the editor's lines alone.
        editor_ = a.AutoBetWindowOpen == kOn && seat == a.AutoBetEditorPlayer;
    }

    void Run() {
        auto& a = g.autobet;
        TokenArray& t = a.ScriptTokens;
        // Done before the main pass so that a jump can name a label further down.
        for (size_t i = 1; i < t.size(); ++i)
            if (t[i].kind == tk::Label && t[i].value >= 0 && t[i].value < double(a.ScriptStrings.size()))
                a.ScriptStrings[size_t(t[i].value)].labelIndex = double(i);
        if (editor_) {
            auto& indent = a.EditorLineIndent;
            indent.resize(a.EditorLines.size(), 0);
            // -1 marks a line that has no level yet.
            for (size_t j = 1; j < indent.size(); ++j) indent[j] = -1;
        }
        for (int i = 1; i < int(t.size()); ++i) Step(i);
        // A condition, branch or loop still open at the end is reported at the word that opened
        // it, not at the last line.
        if (condition_) throw LogicFault{"Missing THEN statement.", ifs_.Top(), ifs_.Top()};
        if (!elses_.Empty() || thenDepth_ > 0) throw LogicFault{"Missing ENDIF statement.", ifs_.Top(), ifs_.Top()};
        if (!dos_.Empty()) throw LogicFault{"Missing LOOP statement.", dos_.Top(), dos_.Top()};
    }

    int32_t lastLine = 0, lastColumn = 0;

private:
    // One slot per nesting depth, holding the latest THEN there; a later THEN at the same depth
    // overwrites it.
    int& ThenAtDepth() {
        if (int(thens_.size()) <= thenDepth_) thens_.resize(size_t(thenDepth_) + 1, 0);
        return thens_[size_t(thenDepth_)];
    }

    // Covers the lines from lastLine up to, but not including, endLine, and at least one line even
    // when both are equal.
    void PlaceEditorLines(int32_t endLine) {
        auto& a = g.autobet;
        const int count = int(a.EditorLines.size()) - 1;
        if (lastLine < 0 || lastLine > count) return;
        int j = lastLine;
        do {
            if (j <= count) {
                int32_t& indent = a.EditorLineIndent[size_t(j)];
                // A line that carries several statements keeps the lowest level among them.
                if (indent < 0 || indent > level_) {
                    if (a.AutoIndent == kOn && j >= 1) {
                        std::string& line = a.EditorLines[size_t(j)];
                        const std::string trimmed = TrimmedSpaces(line);
                        if (level_ >= 1) {
                            // The added space lets a word that stands alone on its line match,
                            // while a longer word that merely begins with it does not.
                            const std::string probe = ToLower(trimmed) + " ";
                            bool keyword = false;
                            for (const char* w : {"then ", "if ", "endif ", "else ", "elseif ", "do ", "loop "})
                                keyword = keyword || probe.rfind(w, 0) == 0;
                            line = std::string(size_t(3 * (keyword ? level_ - 1 : level_)), ' ') + trimmed;
                        } else {
                            line = trimmed;
                        }
                    }
                    indent = level_;
                }
            }
            // Lowered only after the first line is placed, so ENDIF and LOOP are still indented as
            // part of their block.
            level_ += close_;
            close_ = 0;
            ++j;
        } while (j < endLine && j <= count);
    }

    void Step(int i) {
        auto& a = g.autobet;
        TokenArray& t = a.ScriptTokens;
        AutoBetToken& x = t[size_t(i)];
        switch (x.kind) {
            case tk::If:
                ++level_;
                if (condition_) throw LogicFault{"IF out of position.\r", i};
                condition_ = true;
                ifs_.Push(i);
                return;
            case tk::Then:
                if (!condition_) throw LogicFault{"THEN out of position.", i};
                condition_ = false;
                ++thenDepth_;
                ThenAtDepth() = i;
                return;
            case tk::Else:
                if (condition_ || thenDepth_ < 1) throw LogicFault{"Expected THEN before ELSE.", i};
                // THEN points to the branch that follows it. For IF 2, THEN 6, ELSE 9, ENDIF 12,
                // token 6 gets 9 here and token 9 gets 12 at the ENDIF.
                t[size_t(ThenAtDepth())].value = i;
                --thenDepth_;
                elses_.Push(i);
                return;
            case tk::ElseIf:
                if (condition_ || thenDepth_ < 1) throw LogicFault{"ELSEIF out of position.", i};
                // An ELSE has already closed this IF's THEN, so the slot now shows an outer THEN,
                // which lies before the innermost IF.
                if (ThenAtDepth() < ifs_.Top())
                    throw LogicFault{"ELSEIF out of position.\rCannot be placed after ELSE within the same IF/THEN statement.", i};
                t[size_t(ThenAtDepth())].value = i;
                --thenDepth_;
                condition_ = true;
                elses_.Push(i);
                return;
            case tk::EndIf: {
                close_ = -1;
                if (condition_) throw LogicFault{"Missing THEN between IF and ENDIF.", i};
                // A DO opened after the innermost IF is still waiting for its LOOP.
                if (dos_.Top() > ifs_.Top()) throw LogicFault{"Missing or out of position LOOP statement.", i, dos_.Top()};
                const int then = thenDepth_ > 0 ? ThenAtDepth() : 0;
                // Also catches an ENDIF with no IF at all, since all three values are then 0.
                if (ifs_.Top() >= elses_.Top() && ifs_.Top() >= then) throw LogicFault{"Unassociated ENDIF.", i};
                if (then > ifs_.Top()) {
                    t[size_t(then)].value = i;
                    --thenDepth_;
                }
                // The ELSEIF and ELSE words of one IF all lead to the same ENDIF; those of outer
                // IFs have lower indexes and stay.
                while (elses_.Top() > ifs_.Top()) {
                    t[size_t(elses_.Top())].value = i;
                    elses_.Pop();
                }
                ifs_.Pop();
                return;
            }
            case tk::Goto:
            case tk::Gosub:
                Reference(i);
                return;
            case tk::Do:
                ++level_;
                if (condition_) throw LogicFault{"DO statement out of position.", i};
                dos_.Push(i);
                return;
            case tk::Loop:
                close_ = -1;
                if (dos_.Empty() || condition_)
                    throw LogicFault{"Missing DO statement or LOOP statement out of position.", i};
                x.value = dos_.Top();
                t[size_t(dos_.Top())].value = i;
                // Exits of inner loops are already gone, so those above this DO belong to it. DO
                // 2, EXIT DO 7, LOOP 11 gives token 7 the value 11.
                while (exits_.Top() > dos_.Top()) {
                    t[size_t(exits_.Top())].value = i;
                    exits_.Pop();
                }
                if (dos_.Top() < ifs_.Top())
                    throw LogicFault{"ENDIF missing or out of position, or \rLOOP statement out of position.", i};
                dos_.Pop();
                return;
            case tk::ExitDo:
                if (dos_.Empty()) throw LogicFault{"EXIT DO statement outside of DO/LOOP.", i};
                if (condition_) throw LogicFault{"EXIT DO statement out of position.", i};
                exits_.Push(i);
                return;
            default:
                if (tk::IsEnd(x.kind)) {
                    // Must run before lastLine moves on, as it starts from the previous statement
                    // end.
                    if (editor_) PlaceEditorLines(EndLine(x));
                    lastLine = EndLine(x);
                    lastColumn = EndColumn(x);
                }
                return;
        }
    }

    void Reference(int i) {
        auto& a = g.autobet;
        TokenArray& t = a.ScriptTokens;
        const std::string name = t[size_t(i)].kind == tk::Goto ? "GOTO" : "GOSUB";
        g.core.MsgText.clear();
        if (condition_) throw LogicFault{name + " out of position.", i};
        if (size_t(i + 1) >= t.size() || tk::IsEnd(t[size_t(i + 1)].kind)) throw LogicFault{name + " missing reference.", i};
        AutoBetToken& ref = t[size_t(i + 1)];
        if (ref.kind != tk::Number && ref.kind != tk::String) throw LogicFault{"Improper reference after " + name, i};
        const int32_t before = t[size_t(i - 1)].kind;
        // A jump that is not the first token must follow a statement end or a token of kind 1 to
        // 11.
        if (i > 1 && !tk::IsEnd(before) && (before <= 0 || before >= 12))
            throw LogicFault{name + " here should be preceded with a colon :", i};
        std::string text;
        // A number is compared as text, so GOTO 100 finds a label written 100.
        if (ref.kind == tk::Number) text = GeneralNumberText(ref.value);
        else if (ref.value > 0 && ref.value < double(a.ScriptStrings.size())) text = a.ScriptStrings[size_t(ref.value)].text;
        const std::string wanted = ToLower(text);
        for (size_t e = 1; e < a.ScriptStrings.size(); ++e) {
            const AutoBetStringEntry& entry = a.ScriptStrings[e];
            if (entry.labelIndex > 0 && ToLower(entry.text) == wanted) {
                // From here on the value is a token index, though the kind still says number or
                // string; LinkSeats therefore shifts the token after a jump by the token base, not
                // the string base.
                ref.value = entry.labelIndex;
                return;
            }
        }
        throw LogicFault{"Label \"" + text + "\" not found.", i};
    }

    bool editor_ = false;
    bool condition_ = false;
    int thenDepth_ = 0;
    int level_ = 0, close_ = 0;
    IndexStack ifs_, elses_, dos_, exits_;
    std::vector<int> thens_{0};
};

}  // namespace

void CompileLogic(int seat, CompileSpan& span) {
    Linker linker(seat);
    const TokenArray& t = g.autobet.ScriptTokens;
    // The outer try also traps exceptions thrown while the fault itself is being reported.
    try {
        try {
            linker.Run();
        } catch (const LogicFault& f) {
            SetCompileMessage(f.text);
            span.startLine = linker.lastLine;
            span.startColumn = linker.lastColumn;
            if (f.startAt > 0) {
                span.startLine = span.startColumn = 0;
                // Finds the last statement end before startAt, so that the span begins with the
                // statement that opened the block.
                for (int k = 1; k < f.startAt && k < int(t.size()); ++k)
                    if (tk::IsEnd(t[size_t(k)].kind)) {
                        span.startLine = EndLine(t[size_t(k)]);
                        span.startColumn = EndColumn(t[size_t(k)]);
                    }
            }
            SetSpanEnd(t, f.at, span);
        }
    } catch (const std::exception& e) {
        TrapCompileError("CompileLogic", e, span);
    }
}
