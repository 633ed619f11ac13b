// Money and text helpers used by every window: typed text to money, money
// to text, the key filter of amount fields, and file-name preparation.
#pragma once
#include <cstdint>
#include <string>
#include <exception>
#include <string_view>
#include <type_traits>

#include "core/Types.h"

// Typed text to money: 0 when its leading number is 0 (empty, letters,
// "$5"); else the text read with "," thousands and "." decimals, rounded to
// four decimals half to even. Text that does not convert whole ("12abc",
// out of range) gives 0 and records LastErrorText.
Money CurrencyConversionFunction(const std::string& text);

// "#,#;-#,#;0" for whole amounts, "#,#.00##;-#,#.00##;0.00" otherwise
// (no leading 0: .25, -.50).
std::string FormatNumberWithCommas(Money amount);

// What FilterNumericKey needs to know of an amount field.
struct NumericField {
    std::string text;
    int selStart = 0;    // caret, 0 = before the first character
    int selLength = 0;
    int maxLength = 0;   // 0 = no limit
};
// Accepts or refuses a key typed into an amount field; a refused key is set
// to 0. Digits, one point with at most `decimals` after it, a leading minus
// when allowMinus, at most 14 digits before the point; backspace always.
void FilterNumericKey(const NumericField& box, int& key, int decimals, Flag allowMinus);

// Text colour of a signed amount field: red below 0, blue above, black at 0.
Color ColorByValue(const std::string& text);

// Money as the events log writes it: the plain decimal text, no grouping,
// decimals only when the amount has them, a minus sign when negative.
std::string PlainMoney(Money amount);
// The same text added to the end of `out`.
void AppendPlainMoney(std::string& out, Money amount);
// A whole number's decimal text added to the end of `out`.
void AppendNumber(std::string& out, int64_t value);

// A piece of text written as PlainMoney writes the amount.
struct PlainAmount {
    Money amount;
};

// Adds the pieces to the end of `out`, in order: text (anything a
// string_view takes), single characters, whole numbers in decimals and
// PlainAmount. Lines written many times a second are built this way into
// a kept string, so building them allocates nothing once it has grown.
template <class... Pieces>
std::string& AppendText(std::string& out, const Pieces&... pieces) {
    [[maybe_unused]] auto add = [&out](const auto& piece) {
        using T = std::decay_t<decltype(piece)>;
        if constexpr (std::is_same_v<T, char>) out += piece;
        else if constexpr (std::is_same_v<T, PlainAmount>) AppendPlainMoney(out, piece.amount);
        else if constexpr (std::is_integral_v<T>) AppendNumber(out, int64_t(piece));
        else out.append(std::string_view(piece));
    };
    (add(pieces), ...);
    return out;
}
// `out` made the pieces alone (its storage is kept).
template <class... Pieces>
std::string& AssignText(std::string& out, const Pieces&... pieces) {
    out.clear();
    return AppendText(out, pieces...);
}

// Doubles every "&" so a label shows it literally.
std::string EscapeAmpersands(std::string_view text);

// The last component of a path (after the last "/" or "\"), trimmed, with
// its case kept: file names on this system are case-sensitive. Callers that
// compare it with a fixed name use EqualsNoCase; callers that show it
// lower-cased lower-case the shown text.
std::string FileNameOf(std::string_view path);

// A copy in which every character below 32 or above 126 becomes NUL.
std::string ConvertNonPrintingCharactersFunction(const std::string& text);

// Records a trapped error: "<description>, Error #<n>" CR " occurred at: <where>".
void SetLastError(std::string_view description, int number, std::string_view where);

// Runs one step of a longer routine: a failure is recorded as the last error
// with the routine's name and error number, and the caller goes on with its
// next step. Returns false when the step failed.
template <class F>
bool TrapStep(std::string_view where, int number, F&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        SetLastError(e.what(), number, where);
    } catch (...) {
        SetLastError("Unexpected error", number, where);
    }
    return false;
}
