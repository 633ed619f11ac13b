#include "autobet/compiler/StageSupport.h"

#include <new>
#include <stdexcept>

#include "state/Globals.h"

void SetCompileMessage(const std::string& text) {
    g.core.MsgText = text;
    g.core.MsgHelpContext = 0;
}

std::string TrappedErrorText(const char* routine, const std::exception& e) {
    int number = 5;  // invalid procedure call
    if (dynamic_cast<const std::bad_alloc*>(&e)) number = 7;            // out of memory
    else if (dynamic_cast<const std::out_of_range*>(&e)) number = 9;    // subscript out of range
    else if (dynamic_cast<const std::overflow_error*>(&e)) number = 6;  // overflow
    return std::string(e.what()) + ", Error #" + std::to_string(number) + "\r occurred at: " + routine;
}

void TrapCompileError(const char* routine, const std::exception& e, CompileSpan& span) {
    g.core.LastErrorText = TrappedErrorText(routine, e);
    g.core.MsgText = g.core.LastErrorText;
    span.startLine = 1;
}

int NextStatementEnd(const TokenArray& tokens, int from) {
    for (int i = from < 1 ? 1 : from; i < int(tokens.size()); ++i)
        if (tk::IsEnd(tokens[size_t(i)].kind)) return i;
    return 0;
}

void SetSpanEnd(const TokenArray& tokens, int from, CompileSpan& span) {
    const int e = NextStatementEnd(tokens, from);
    span.endLine = e ? EndLine(tokens[size_t(e)]) : 0;
    span.endColumn = e ? EndColumn(tokens[size_t(e)]) : 0;
}

void InsertTokens(TokenArray& tokens, int at, int count, AutoBetToken t) {
    tokens.insert(tokens.begin() + at, size_t(count), t);
}
