/*
 * Leaves the message and error texts of the compile stages in `g.core`, finds the statement ends
 * that close a span, and merges the tokens a pass has gathered into the token array.
 */
#include "autobet/compiler/StageSupport.h"

#include <algorithm>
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

// The search never looks at index 0, which leaves 0 free to mean that there is no end.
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

// `first` is where this group starts in `tokens_`. Before has to come ahead of its Add calls,
// since Add counts into the latest place.
void TokenInsertions::Before(size_t at) { places_.push_back({at, tokens_.size(), 0}); }

void TokenInsertions::Into(TokenArray& tokens) {
    if (tokens_.empty()) return;
    std::stable_sort(places_.begin(), places_.end(), [](const Place& x, const Place& y) { return x.at < y.at; });
    size_t from = tokens.size();
    tokens.resize(tokens.size() + tokens_.size());
    size_t to = tokens.size();
    // With tokens a b c and X to go before index 1, c and b move to 3 and 2, X lands at 1 and a is
    // not touched.
    for (auto place = places_.rbegin(); place != places_.rend(); ++place) {
        while (from > place->at) tokens[--to] = tokens[--from];
        to -= place->count;
        std::copy_n(tokens_.begin() + std::ptrdiff_t(place->first), place->count, tokens.begin() + std::ptrdiff_t(to));
    }
    places_.clear();
    tokens_.clear();
}
