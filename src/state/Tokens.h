// The compiled form of an auto-bet script: a flat array of tokens, each a
// kind and a value, and the table of string literals that goes with it.
// Every compile stage, the linker and the interpreter read and write this
// one shape.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct AutoBetToken {
    int32_t kind = 0;   // what the token is (TokenKind)
    double value = 0;   // payload: code, number, index or column, by kind
};

struct AutoBetStringEntry {
    std::string text;       // literal without its quotes, or a label's name
    double labelIndex = 0;  // index of the label token that defines it; 0 for a plain literal
};

// Token kinds. Kinds 1 to 19 are keywords; a statement end is 100 + line,
// its value the column. Keep in step with the phrase table's L codes.
namespace tk {
inline constexpr int32_t Empty = 0;
inline constexpr int32_t If = 1, Then = 9, Else = 10, ElseIf = 11, EndIf = 12, Return = 13, Goto = 14, Gosub = 15,
                         Do = 16, Loop = 17, ExitDo = 18;
inline constexpr int32_t LastKeyword = 19;
inline constexpr int32_t Open = 20, Close = 21;
inline constexpr int32_t Equal = 50, NotEqual = 51, Less = 52, Greater = 53, LessEq = 54, GreaterEq = 55;
inline constexpr int32_t To = 57, From = 59;
inline constexpr int32_t Power = 60, Times = 61, Divide = 62, IntDivide = 63, Mod = 64, Plus = 65, Minus = 66;
inline constexpr int32_t Not = 70, And = 71, Or = 72, Xor = 73, Concat = 74, Separator = 75;
inline constexpr int32_t StatementEnd = 100;  // 100 + line
inline constexpr int32_t Function = -1, FunctionTarget = -2, SeatHeader = -3;
inline constexpr int32_t Variable = -11, VariableTarget = -12;
inline constexpr int32_t Player = -13, Period = -14, Aspect = -15, Qualifier = -16;
inline constexpr int32_t Number = -31, String = -51, Command = -61, Label = -71, AnyAll = -81;

constexpr bool IsEnd(int32_t kind) { return kind >= StatementEnd; }
constexpr bool IsKeyword(int32_t kind) { return kind >= 1 && kind <= LastKeyword; }
constexpr bool IsOperand(int32_t kind) { return kind == Number || kind == String; }
constexpr bool IsRelation(int32_t kind) { return kind >= Equal && kind <= GreaterEq; }
constexpr bool IsModifier(int32_t kind) { return kind >= Qualifier && kind <= Player; }
}  // namespace tk

using TokenArray = std::vector<AutoBetToken>;
using StringTable = std::vector<AutoBetStringEntry>;

// The place of a compile fault: start line above 0 means there is one.
// Lines count from 1, columns from 0.
struct CompileSpan {
    int32_t startLine = 0;
    int32_t endLine = 0;
    int32_t startColumn = 0;
    int32_t endColumn = 0;
};
