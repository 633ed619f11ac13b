// One pass over a record file in the writer's order. The same transfer
// code reads and writes: each accessor either stores the value into the
// current record or takes it from there, so the reader always follows the
// writer's order exactly.
#pragma once
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/Money.h"
#include "core/Records.h"
#include "core/Setting.h"

class RecordStream {
public:
    RecordStream(bool writing, std::vector<Record>& records) : writing_(writing), records_(records) {}
    bool Writing() const { return writing_; }
    size_t Position() const { return writing_ ? records_.size() : next_; }

    // Records of fields this program does not keep: while reading, every
    // record read is appended to `reserved`; while writing, each record
    // starts as the next one kept there (zeros past its end), so what the
    // file held in those slots is written back unchanged.
    void UseReserved(std::vector<Record>* reserved) {
        reserved_ = reserved;
        reservedAt_ = 0;
        if (!writing_ && reserved_) reserved_->clear();
    }

    void Begin() {
        if (writing_) {
            cur_ = reserved_ && reservedAt_ < reserved_->size() ? (*reserved_)[reservedAt_] : Record{};
            return;
        }
        if (next_ >= records_.size()) throw FileFault("Input past end of file", 62);
        cur_ = records_[next_++];
        if (reserved_) reserved_->push_back(cur_);
    }
    void End() {
        if (writing_) records_.push_back(cur_);
        ++reservedAt_;
    }
    template <class F> void One(F&& f) { Begin(); f(); End(); }

    // 32-bit slot of a LongRecord.
    void Long(int slot, int32_t& v) {
        if (writing_) PutLong(cur_, slot, v);
        else v = GetLong(cur_, slot);
    }
    void Long(int slot, uint32_t& v) {
        int32_t x = int32_t(v);
        Long(slot, x);
        v = uint32_t(x);
    }
    // A 64-bit counter kept in a 32-bit slot: a value that does not fit
    // stops the save instead of wrapping.
    void Long(int slot, int64_t& v) {
        int32_t x = 0;
        if (writing_) x = Narrow(v);
        Long(slot, x);
        if (!writing_) v = x;
    }
    // Money slot of a CurrencyRecord.
    void Cur(int slot, Money& v) {
        if (writing_) PutCurrency(cur_, slot, v.Raw());
        else v = Money::FromRaw(GetCurrency(cur_, slot));
    }
    // A 32-bit integer kept in a money slot as that amount.
    template <class T>
        requires(!IsSetting<T>)
    void LongCur(int slot, T& v) {
        Money m = writing_ ? Money(int64_t(Narrow(int64_t(v)))) : Money();
        Cur(slot, m);
        if (!writing_) {
            if (!m.IsWhole() || m.Fix() < std::numeric_limits<int32_t>::min() || m.Fix() > std::numeric_limits<int32_t>::max())
                throw FileFault("Overflow", 6);
            v = T(m.Fix());
        }
    }
    // The same slots holding a setting (core/Setting.h) or an element of a
    // table of settings: written from its value, read in through its edit
    // (which bumps the settings generation after).
    template <class S>
        requires IsSetting<S>
    void Cur(int slot, S&& setting) {
        Transfer(setting, [&](Money& v) { Cur(slot, v); });
    }
    template <class S>
        requires IsSetting<S>
    void LongCur(int slot, S&& setting) {
        Transfer(setting, [&](auto& v) { LongCur(slot, v); });
    }
    // 16-bit slot of an IntegerRecord.
    void Int16(int slot, int32_t& v) {
        if (writing_) {
            if (v < -32768 || v > 32767) throw FileFault("Overflow", 6);
            PutInteger(cur_, slot, int16_t(v));
        } else {
            v = GetInteger(cur_, slot);
        }
    }
    // Slots of a MixedRecord.
    void Single(int slot, float& v) {
        if (writing_) PutSingle(cur_, slot, v);
        else v = Finite(GetSingle(cur_, slot));
    }
    void FlagSingle(int slot, int32_t& v) {
        float f = v ? -1.0f : 0.0f;
        Single(slot, f);
        if (!writing_) v = f != 0 ? -1 : 0;
    }
    void LongSingle(int slot, int32_t& v) {
        float f = float(v);
        Single(slot, f);
        if (!writing_) {
            if (std::fabs(f) > 2.0e9f) throw FileFault("Overflow", 6);
            v = int32_t(std::lround(f));
        }
    }
    // A text field: written padded (a longer value cut to the width), read
    // back whole, trimmed or with its trailing blanks removed.
    enum class Strip { None, Both, Trailing };
    void Text(int offset, int width, std::string& v, Strip strip) {
        if (writing_) {
            PutText(cur_, offset, width, v);
            return;
        }
        const std::string t = GetText(cur_, offset, width);
        v = strip == Strip::Both ? TrimSpaces(t) : strip == Strip::Trailing ? TrimTrailingSpaces(t) : t;
    }
    // A path field keeps its width: a longer path stops the save.
    void Path(int offset, int width, std::string& v) {
        if (writing_ && v.size() > size_t(width))
            throw FileFault("The path " + v + " is longer than the " + std::to_string(width) +
                                " characters the file can store", 52);
        Text(offset, width, v, Strip::Both);
    }

    // An array packed K values to a record, from slot 0 of a record of its
    // own; `at(v)` gives the v-th value in file order.
    template <class F> void PackedLong(int K, int n, F&& at) {
        for (int v = 0; v < n; ++v) {
            if (v % K == 0) Begin();
            Long(v % K, at(v));
            if (v % K == K - 1 || v == n - 1) End();
        }
    }
    template <class F> void PackedCur(int K, int n, F&& at) {
        for (int v = 0; v < n; ++v) {
            if (v % K == 0) Begin();
            Cur(v % K, at(v));
            if (v % K == K - 1 || v == n - 1) End();
        }
    }

    Record& Current() { return cur_; }

private:
    template <class S, class F> void Transfer(S& setting, F&& io) {
        if (writing_) {
            auto v = setting.get();
            io(v);
        } else {
            setting.Edit([&](typename std::remove_cvref_t<S>::SettingOf& v) { io(v); });
        }
    }
    static int32_t Narrow(int64_t v) {
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
            throw FileFault("Overflow", 6);
        return int32_t(v);
    }
    static float Finite(float f) {
        if (!std::isfinite(f)) throw FileFault("Overflow", 6);
        return f;
    }

    bool writing_;
    std::vector<Record>& records_;
    size_t next_ = 0;
    Record cur_{};
    std::vector<Record>* reserved_ = nullptr;
    size_t reservedAt_ = 0;
};
