// What every compile stage does the same way: report a fault, trap a
// run-time error, and find the statement ends round a token.
#pragma once
#include <cstddef>
#include <exception>
#include <string>
#include <vector>

#include "state/Tokens.h"

// Leaves the message of a script fault for the caller to show.
void SetCompileMessage(const std::string& text);

// A run-time error inside the stage `routine`: the last-error text and the
// message name the routine, and the start line becomes 1.
void TrapCompileError(const char* routine, const std::exception& e, CompileSpan& span);
// The last-error text of a trapped error, as every routine's trap writes it.
std::string TrappedErrorText(const char* routine, const std::exception& e);

// Line and column of a statement end.
inline int32_t EndLine(const AutoBetToken& t) { return t.kind - tk::StatementEnd; }
inline int32_t EndColumn(const AutoBetToken& t) { return int32_t(t.value); }
// Index of the first statement end at or after `from`, or 0 when none.
int NextStatementEnd(const TokenArray& tokens, int from);
// Writes the end of a span from the first statement end at or after `from` (0, 0 when none).
void SetSpanEnd(const TokenArray& tokens, int from, CompileSpan& span);
// Tokens a pass inserts into the array, gathered as the pass finds them
// and put in when it ends by one walk from the back, so that every token
// moves once however many insertions a script needs: a pass stays linear
// in the length of the script.
class TokenInsertions {
public:
    // `count` tokens, the next ones Add appends, to go before token `at`
    // of the array as it stands now.
    void Before(size_t at);
    void Add(AutoBetToken t) {
        tokens_.push_back(t);
        ++places_.back().count;
    }
    // Grows the array once and puts every insertion in its place; those at
    // one place keep the order they were gathered in.
    void Into(TokenArray& tokens);

private:
    struct Place {
        size_t at, first, count;
    };
    std::vector<Place> places_;
    TokenArray tokens_;
};
