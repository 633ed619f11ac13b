// The table's settings as values that count their own writes: every write
// of a setting bumps one generation, so that what follows from the settings
// alone (limits, odds caps, payoff units, vig rates) is worked out again
// exactly when one has changed, and never compared field by field.
//
// A setting reads as its value, through any path, and a read never bumps.
// A write bumps after it is made: assignment to the setting or to an
// element of a table of settings (through SettingRef), fill(), or Edit(f),
// which hands f the value to change in place and bumps when f returns (or
// throws), so that whatever f did first (taking bets down through the gate,
// say, which works the derived tables out again) is followed by the bump.
// No writable reference, pointer or iterator to a setting leaves these
// types, and f may hand none back, so a write that skips the bump does not
// compile (tests/game/settings_generation_test.cpp holds each such form).
#pragma once
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

class SettingsGeneration {
public:
    // The generation now: it changes with every write of a setting.
    static uint64_t Now() { return now_; }
    // Out of line: writes are rare, and the readers' code stays small.
    [[gnu::noinline]] static void Bump() { ++now_; }

private:
    static inline uint64_t now_ = 1;
};

namespace setting_detail {
template <class T, class U> concept AssignsTo = requires(T& t, U&& u) { t = std::forward<U>(u); };

// An edit of a T: called with the T, handing back nothing that could reach
// it later (no reference, no pointer).
template <class F, class T> concept EditOf =
    std::invocable<F, T&> && !std::is_reference_v<std::invoke_result_t<F, T&>> &&
    !std::is_pointer_v<std::invoke_result_t<F, T&>>;

// Bumps the generation as it leaves its scope: after the write it guards.
class BumpAfter {
    bool counts_;

public:
    explicit BumpAfter(bool counts = true) : counts_(counts) {}
    BumpAfter(const BumpAfter&) = delete;
    BumpAfter& operator=(const BumpAfter&) = delete;
    ~BumpAfter() {
        if (counts_) SettingsGeneration::Bump();
    }
};

// Calls the edit on v, then bumps (when counts).
template <class T, class F> decltype(auto) EditThenBump(T& v, F&& edit, bool counts = true) {
    BumpAfter bump(counts);
    return std::invoke(std::forward<F>(edit), v);
}
}  // namespace setting_detail

// A setting or a writable element of a table of settings.
template <class S> concept IsSetting = requires { typename std::remove_cvref_t<S>::SettingOf; };

// Members of a Money setting that only read it are read through the value.
// (Requires-clauses name the member, declared first, so they see it.)
#define ROLLWISE_SETTING_READS(V)                                                   \
    constexpr auto Raw() const requires requires { V.Raw(); } { return V.Raw(); }   \
    constexpr bool IsWhole() const requires requires { V.IsWhole(); } { return V.IsWhole(); } \
    constexpr auto Abs() const requires requires { V.Abs(); } { return V.Abs(); }   \
    constexpr int Sign() const requires requires { V.Sign(); } { return V.Sign(); } \
    constexpr auto Int() const requires requires { V.Int(); } { return V.Int(); }   \
    constexpr auto Fix() const requires requires { V.Fix(); } { return V.Fix(); }   \
    auto ToDouble() const requires requires { V.ToDouble(); } { return V.ToDouble(); } \
    auto RoundToWhole() const requires requires { V.RoundToWhole(); } { return V.RoundToWhole(); }

// One setting of type T (a number, a flag, Money).
template <class T> class Setting {
    T v_{};

public:
    using SettingOf = T;
    constexpr Setting() = default;
    template <class U>
        requires std::is_constructible_v<T, U>
    constexpr explicit Setting(U&& v) : v_(std::forward<U>(v)) {}
    constexpr Setting(const Setting&) = default;

    Setting& operator=(const Setting& o) {
        v_ = o.v_;
        SettingsGeneration::Bump();
        return *this;
    }
    template <class U>
        requires setting_detail::AssignsTo<T, U>
    Setting& operator=(U&& v) {
        v_ = std::forward<U>(v);
        SettingsGeneration::Bump();
        return *this;
    }
    template <class U> Setting& operator+=(const U& u) {
        v_ += u;
        SettingsGeneration::Bump();
        return *this;
    }
    template <class U> Setting& operator-=(const U& u) {
        v_ -= u;
        SettingsGeneration::Bump();
        return *this;
    }
    // Changes the setting in place through edit(T&) (a file reader's read
    // of it, say), then bumps.
    template <class F>
        requires setting_detail::EditOf<F, T>
    decltype(auto) Edit(F&& edit) {
        return setting_detail::EditThenBump(v_, std::forward<F>(edit));
    }

    constexpr operator const T&() const { return v_; }
    constexpr const T& get() const { return v_; }
    ROLLWISE_SETTING_READS(v_)
};

// A writable element of a table of settings: reads as the element, and
// bumps the generation after it is written (unless it is one the play
// writes).
template <class T> class SettingRef {
    T& v_;
    bool counts_;

    void Wrote() const {
        if (counts_) SettingsGeneration::Bump();
    }

public:
    using SettingOf = T;
    explicit SettingRef(T& v, bool counts = true) : v_(v), counts_(counts) {}
    SettingRef(const SettingRef&) = default;
    SettingRef& operator=(const SettingRef& o) { return *this = o.get(); }
    template <class U>
        requires setting_detail::AssignsTo<T, U>
    SettingRef& operator=(U&& v) {
        v_ = std::forward<U>(v);
        Wrote();
        return *this;
    }
    template <class U> SettingRef& operator+=(const U& u) {
        v_ += u;
        Wrote();
        return *this;
    }
    template <class U> SettingRef& operator-=(const U& u) {
        v_ -= u;
        Wrote();
        return *this;
    }
    // Changes the element in place through edit(T&), then bumps.
    template <class F>
        requires setting_detail::EditOf<F, T>
    decltype(auto) Edit(F&& edit) const {
        return setting_detail::EditThenBump(v_, std::forward<F>(edit), counts_);
    }
    operator const T&() const { return v_; }
    const T& get() const { return v_; }
    ROLLWISE_SETTING_READS(v_)
};

// How an element of a table of settings is written: a number through a
// SettingRef; a record type declares its own (a payoff entry's, whose
// fields are SettingRefs).
template <class T> struct SettingRefOf {
    using type = SettingRef<T>;
};

// Elements of a table of settings that the play writes, not the user (a
// payoff table's working entry): writing them bumps nothing, and nothing
// derived from the settings reads them.
struct NoPlayEntries {
    static constexpr bool Has(size_t) { return false; }
};

// A table of N settings. Its elements read as themselves, through any
// path; a writable element (SettingRefOf) bumps the generation after it is
// written, unless PlayEntries names it. Only the const side iterates.
template <class T, size_t N, class PlayEntries = NoPlayEntries> class SettingArray {
public:
    using value_type = T;
    constexpr SettingArray() = default;
    constexpr explicit SettingArray(const std::array<T, N>& a) : a_(a) {}
    template <class... U>
        requires(sizeof...(U) > 1)
    constexpr SettingArray(U&&... v) : a_{T(std::forward<U>(v))...} {}
    constexpr SettingArray(const SettingArray&) = default;
    SettingArray& operator=(const SettingArray& o) {
        a_ = o.a_;
        SettingsGeneration::Bump();
        return *this;
    }
    // Changes the whole table in place through edit(std::array<T, N>&),
    // then bumps.
    template <class F>
        requires setting_detail::EditOf<F, std::array<T, N>>
    decltype(auto) Edit(F&& edit) {
        return setting_detail::EditThenBump(a_, std::forward<F>(edit));
    }

    constexpr const T& operator[](size_t i) const { return a_[i]; }
    typename SettingRefOf<T>::type operator[](size_t i) {
        return typename SettingRefOf<T>::type(a_[i], !PlayEntries::Has(i));
    }
    // An element the play writes in place: no setting, so no generation.
    template <size_t I>
        requires(I < N && PlayEntries::Has(I))
    T& Play() {
        return a_[I];
    }
    static constexpr size_t size() { return N; }
    const T* begin() const { return a_.data(); }
    const T* end() const { return a_.data() + N; }
    const T* data() const { return a_.data(); }
    void fill(const T& v) {
        a_.fill(v);
        SettingsGeneration::Bump();
    }
    operator const std::array<T, N>&() const { return a_; }
    const std::array<T, N>& get() const { return a_; }
    friend bool operator==(const SettingArray& a, const SettingArray& b) { return a.a_ == b.a_; }
    friend bool operator==(const SettingArray& a, const std::array<T, N>& b) { return a.a_ == b; }

private:
    std::array<T, N> a_{};
};

#undef ROLLWISE_SETTING_READS
