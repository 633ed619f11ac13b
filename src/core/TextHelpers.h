// Money and text helpers used by every window: typed text to money, money
// to text, the key filter of amount fields, and file-name preparation.
#pragma once
#include <array>
#include <cstdint>
#include <cstring>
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
// True unless a "," of the amount text stands anywhere but between groups
// of three digits of its whole part, the first group not starting with 0
// ("1,234" and "12,345.5" are grouped; "2,5", "1,23", ",5", "1.2,5",
// "0,250" and "00,006,006" are not). A text that fails is no amount.
bool CommasGroupThousands(std::string_view text);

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
// when allowMinus, at most 14 digits before the point, "," before the point
// (for thousands; CommasGroupThousands judges them); backspace always.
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

namespace text_pieces {
// Longest texts of an amount and of a whole number.
inline constexpr size_t kMoneyRoom = 24, kNumberRoom = 20;
// Writes PlainMoney's text at `at`, using room for kMoneyRoom characters
// (its text is at most 21); returns the end of the text.
char* PutPlainMoney(char* at, Money amount);
char* PutNumber(char* at, int64_t value);

// A text kept in a std::string. Its storage always holds at least 16
// characters (the string's own buffer for short texts, a larger block for
// long ones), so a text of up to 16 characters is copied as 16 bytes in one
// step: what is copied past its end is written over by the pieces after it,
// or lies past the end of the line.
struct HeldText {
    const char* data;
    size_t size;
};
static_assert(std::string().capacity() >= 15, "a std::string holds 16 characters");

// Every piece in one of five forms, so texts are measured only once.
inline std::string_view Form(std::string_view text) { return text; }
inline std::string_view Form(const char* text) { return text; }
inline HeldText Form(const std::string& text) { return {text.data(), text.size()}; }
inline char Form(char c) { return c; }
inline PlainAmount Form(PlainAmount amount) { return amount; }
template <class T>
    requires std::is_integral_v<T> && (!std::is_same_v<T, char>) && (!std::is_same_v<T, bool>)
int64_t Form(T value) { return int64_t(value); }

inline size_t Room(std::string_view text) { return text.size(); }
inline size_t Room(HeldText text) { return text.size + 16; }
inline size_t Room(char) { return 1; }
inline size_t Room(PlainAmount) { return kMoneyRoom; }
inline size_t Room(int64_t) { return kNumberRoom; }

// Short texts (names) are copied in two overlapping words or halves,
// reading and writing only their own characters; longer ones by the library.
inline char* Put(char* at, std::string_view text) {
    const size_t n = text.size();
    const char* from = text.data();
    auto copyEnds = [&](auto word) {
        std::memcpy(&word, from, sizeof word);
        std::memcpy(at, &word, sizeof word);
        std::memcpy(&word, from + n - sizeof word, sizeof word);
        std::memcpy(at + n - sizeof word, &word, sizeof word);
    };
    if (n > 16) std::memcpy(at, from, n);
    else if (n >= 8) copyEnds(uint64_t());
    else if (n >= 4) copyEnds(uint32_t());
    else if (n > 0) {
        // One to three characters: the first, the middle and the last.
        at[0] = from[0];
        at[n / 2] = from[n / 2];
        at[n - 1] = from[n - 1];
    }
    return at + n;
}
inline char* Put(char* at, HeldText text) {
    if (text.size <= 16) std::memcpy(at, text.data, 16);
    else std::memcpy(at, text.data, text.size);
    return at + text.size;
}
inline char* Put(char* at, char c) {
    *at = c;
    return at + 1;
}
// The texts of the whole amounts 0..99: two characters (the second unused
// below 10) and the length.
inline constexpr auto kWholeTexts = [] {
    std::array<std::array<char, 4>, 100> texts{};
    for (int n = 0; n < 100; ++n)
        texts[size_t(n)] = n < 10 ? std::array<char, 4>{char('0' + n), 0, 1, 0}
                                  : std::array<char, 4>{char('0' + n / 10), char('0' + n % 10), 2, 0};
    return texts;
}();
// The table's text of a whole amount below 100; nullptr for other amounts.
inline const std::array<char, 4>* WholeTextOf(Money amount) {
    const uint64_t raw = uint64_t(amount.Raw()), whole = raw / uint64_t(Money::kScale);
    return whole < 100 && whole * uint64_t(Money::kScale) == raw ? &kWholeTexts[whole] : nullptr;
}
// A whole amount below 100 as a piece: its table text (not nullptr).
struct WholeText {
    const std::array<char, 4>* text;
};
inline WholeText Form(WholeText text) { return text; }
inline size_t Room(WholeText) { return 2; }
inline char* Put(char* at, WholeText text) {
    std::memcpy(at, text.text->data(), 2);
    return at + (*text.text)[2];
}
inline char* Put(char* at, PlainAmount amount) {
    // Whole amounts below 100, the most common in the log, from their table.
    if (const std::array<char, 4>* text = WholeTextOf(amount.amount)) return Put(at, WholeText{text});
    return PutPlainMoney(at, amount.amount);
}
inline char* Put(char* at, int64_t value) { return PutNumber(at, value); }

// Room for a line put together on the stack.
inline constexpr size_t kLineRoom = 256;

// The longest text the pieces can make.
template <class... Formed> [[gnu::always_inline]] inline size_t RoomFor(const Formed&... pieces) {
    return (size_t(0) + ... + Room(pieces));
}

// Writes the pieces at `at`, which has RoomFor(pieces...) characters of
// room; returns the end of their text. Built inline where the text is
// made, so that fixed texts are copied as the constants they are.
template <class... Formed> [[gnu::always_inline]] inline char* PutAll(char* at, const Formed&... pieces) {
    ((at = Put(at, pieces)), ...);
    return at;
}

template <class... Formed>
[[gnu::always_inline]] inline std::string& AppendFormed(std::string& out, const Formed&... pieces) {
    const size_t room = RoomFor(pieces...);
    if (room <= kLineRoom) {
        // Put together on the stack and added in one step.
        char line[kLineRoom];
        return out.append(line, size_t(PutAll(line, pieces...) - line));
    }
    // Room for the longest text the pieces can make, then cut to what they made.
    const size_t start = out.size();
    out.resize(start + room);
    out.resize(size_t(PutAll(out.data() + start, pieces...) - out.data()));
    return out;
}
}  // namespace text_pieces

// Adds the pieces to the end of `out`, in order: text (anything a
// string_view takes), single characters, whole numbers in decimals and
// PlainAmount. Lines written many times a second are built this way into
// a kept string, so building them allocates nothing once it has grown.
template <class... Pieces>
[[gnu::always_inline]] inline std::string& AppendText(std::string& out, const Pieces&... pieces) {
    return text_pieces::AppendFormed(out, text_pieces::Form(pieces)...);
}
// `out` made the pieces alone (its storage is kept).
template <class... Pieces>
[[gnu::always_inline]] inline std::string& AssignText(std::string& out, const Pieces&... pieces) {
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
