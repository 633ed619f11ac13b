// The table's settings as values that count their own writes: every write
// of a setting bumps one generation, so that what follows from the settings
// alone (limits, odds caps, payoff units, vig rates) is worked out again
// exactly when one has changed, and never compared field by field.
//
// A setting reads as its value, through any path. Writing one goes through
// an accessor that bumps the generation: assignment to the setting or to an
// element of a table of settings (through SettingRef), or Write(), which
// hands out a writable reference for a write that follows at once (a file
// reader's). Nothing else converts a setting to a writable reference, so a
// write that bypasses the generation does not compile.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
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
}  // namespace setting_detail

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

    constexpr operator const T&() const { return v_; }
    constexpr const T& get() const { return v_; }
    // The setting to be written in place (by a file reader, say).
    T& Write() {
        SettingsGeneration::Bump();
        return v_;
    }
    ROLLWISE_SETTING_READS(v_)
};

// A writable element of a table of settings: reads as the element, and
// bumps the generation when written (unless it is one the play writes).
template <class T> class SettingRef {
    T& v_;
    bool counts_;

public:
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
    operator const T&() const { return v_; }
    const T& get() const { return v_; }
    // The element to be written in place (by a file reader, say).
    T& Write() const {
        Wrote();
        return v_;
    }
    void Wrote() const {
        if (counts_) SettingsGeneration::Bump();
    }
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
// path; a writable element (SettingRefOf) bumps the generation when
// written, unless PlayEntries names it.
template <class T, size_t N, class PlayEntries = NoPlayEntries> class SettingArray {
public:
    using value_type = T;
    constexpr SettingArray() = default;
    constexpr explicit SettingArray(const std::array<T, N>& a) : a_(a) {}
    template <class... U>
        requires(sizeof...(U) > 1)
    constexpr SettingArray(U&&... v) : a_{T(std::forward<U>(v))...} {}
    // The whole table, to be written in place.
    std::array<T, N>& Write() {
        SettingsGeneration::Bump();
        return a_;
    }
    constexpr SettingArray(const SettingArray&) = default;
    SettingArray& operator=(const SettingArray& o) {
        a_ = o.a_;
        SettingsGeneration::Bump();
        return *this;
    }

    constexpr const T& operator[](size_t i) const { return a_[i]; }
    typename SettingRefOf<T>::type operator[](size_t i) {
        return typename SettingRefOf<T>::type(a_[i], !PlayEntries::Has(i));
    }
    static constexpr size_t size() { return N; }
    const T* begin() const { return a_.data(); }
    const T* end() const { return a_.data() + N; }
    const T* data() const { return a_.data(); }
    // Every element writable at once: a write of the whole table.
    T* begin() {
        SettingsGeneration::Bump();
        return a_.data();
    }
    T* end() { return a_.data() + N; }
    T* data() {
        SettingsGeneration::Bump();
        return a_.data();
    }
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
