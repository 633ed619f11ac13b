// One table of bet result statistics (decided, won or lost bets), laid out
// seat + 9 * stat + 54 * span + 270 * bet (Index): seats 0..8, statistics
// 1..6 (number, total, highest, lowest, roll number of the last one, last
// amount), spans 0 this hand, 1 last hand, 2 this session, 3 last session,
// 4 all sessions, bets 0..100. A bet's figures for one span lie side by
// side, so a decided bet and the hand's end touch a few cache lines of one
// block, not cells a statistic's whole table apart.
//
// While bets are decided the number, total, highest, lowest and last amount
// of the all-sessions span are kept as a base (the figures from before) joined
// with the session's own figures (span 2): a decided bet is counted in
// spans 0 and 2 only, and the all-sessions cells of its row are brought up
// to date when anything reads them. Every read through this class sees the
// figures exactly as if span 4 were counted with the others. A writer from
// elsewhere (a game file, a new session, a seat move) reaches the cells
// through the non-const accessors; the base is then taken again from the
// figures as they were left at the next decided bet, or, where the session's
// figures could not have come from counting on top of the all-sessions
// ones, span 4 is counted like the others until the next such writer.
// While the base holds, each row's hand figures also sit within its
// session's (highest no higher, non-zero lowest no lower), so a decided bet
// looks at the session's highest and lowest only where it moves the hand's.
#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/BetRows.h"
#include "core/Money.h"

// Statistics of the result tables: number, total, highest, lowest, roll
// number of the last one, last amount.
enum BetStat { kStatCount = 1, kStatTotal, kStatHigh, kStatLow, kStatLastRoll, kStatLast };

class BetResultTable {
public:
    using value_type = Money;
    using size_type = size_t;
    using iterator = Money*;
    using const_iterator = const Money*;

    static constexpr int kBetRows = 101;
    // The distance between cells one statistic, span or bet apart.
    static constexpr size_t kStatStride = 9, kSpanStride = 6 * kStatStride, kBetStride = 5 * kSpanStride;
    static constexpr size_t kCells = kBetRows * kBetStride + kStatStride;
    // The cell of a seat 0..8, span 0..4, bet 0..100 and statistic 1..6.
    // Statistic 0 is no cell of its own (it is the last statistic of the
    // span before): it names the place a span's statistics are reached
    // from, kStatStride apart.
    static constexpr size_t Index(int seat, int span, int bet, int stat) {
        return size_t(seat) + kStatStride * size_t(stat) + kSpanStride * size_t(span) + kBetStride * size_t(bet);
    }
    // Whether a cell is one of span 4 (all sessions).
    static constexpr bool InAllSessions(size_t i) {
        return i >= kStatStride && (i - kStatStride) % kBetStride >= 4 * kSpanStride;
    }
    // A set of the table's bet rows 0..100.
    using Rows = BasicBetRows<kBetRows>;

    BetResultTable() : cells_(kCells) {}
    // A copy holds the figures as they read; it is a plain table of its own.
    BetResultTable(const BetResultTable& o)
        : HandRows(o.HeldRows()), LastHandRows(o.LastHandRows), cells_((o.Settle(), o.cells_)) {}
    BetResultTable(BetResultTable&& o) noexcept
        : HandRows(o.HeldRows()), LastHandRows(o.LastHandRows), cells_((o.Settle(), std::move(o.cells_))) {
        o.cells_.assign(kCells, Money());
        o.Opened();
    }
    BetResultTable& operator=(const BetResultTable& o) {
        if (this != &o) {
            o.Settle();
            cells_ = o.cells_;
            Replaced(o);
        }
        return *this;
    }
    BetResultTable& operator=(BetResultTable&& o) noexcept {
        if (this != &o) {
            o.Settle();
            cells_ = std::move(o.cells_);
            o.cells_.assign(kCells, Money());
            Replaced(o);
            o.Opened();
        }
        return *this;
    }

    size_t size() const { return kCells; }
    const Money* data() const {
        Settle();
        return cells_.data();
    }
    Money* data() {
        Open();
        return cells_.data();
    }
    const Money& operator[](size_t i) const {
        if (InAllSessions(i)) Settle();
        return cells_[i];
    }
    Money& operator[](size_t i) {
        Open();
        return cells_[i];
    }
    const Money& at(size_t i) const {
        if (i >= kCells) return cells_.at(i);
        return (*this)[i];
    }
    const Money* begin() const { return data(); }
    const Money* end() const { return data() + kCells; }
    Money* begin() { return data(); }
    Money* end() { return data() + kCells; }
    friend bool operator==(const BetResultTable& a, const BetResultTable& b) {
        a.Settle();
        b.Settle();
        return a.cells_ == b.cells_;
    }

    // --- The roll's own writers ---

    // The cells as the roll writes them, without settling or opening: spans
    // 0 and 1 freely (the hand's end, a seat's sums in bet 0), spans 2 and 4
    // only as a decided bet is counted.
    Money* CountingCells() { return cells_.data(); }

    // Bets whose rows may hold figures in span 0 (this hand) and span 1
    // (the last hand), any seat: the hand's end moves only those rows.
    // Anyone who fills the table from elsewhere than the roll marks all rows
    // (MarkAllBetRowsHeld). A bet decided in the hand is marked in the wins'
    // or the losses' table only: the game's wagers table takes in their
    // marks where it reads its own (HeldRows) and at the hand's end.
    Rows HandRows = Rows::All(), LastHandRows = Rows::All();
    // HandRows with the marks the table takes in from the wins' and losses'
    // tables.
    Rows HeldRows() const { return HandRows | MarkedElsewhere(); }

    // True when the three tables of the game count a decided bet's number,
    // total, highest, lowest and last amount in spans 0 and 2 only, the bet's row marked
    // in the wins' or losses' HandRows and Counted() called; while false a bet goes
    // through Resume and IsDerived.
    static bool Derived() { return derived_; }
    static void SetDerived(bool on) { derived_ = on; }
    // A decided bet was counted in a derived table.
    static void Counted() { ++counted_; }
    // After a writer from elsewhere, takes the base again from the figures
    // as they were left; where the session's figures could not have been
    // counted on top of the all-sessions ones, span 4 is counted in full.
    void Resume() {
        if (mode_ == Mode::kOpen) mode_ = TakeBase() ? Mode::kDerived : Mode::kCounted;
    }
    bool IsDerived() const { return mode_ == Mode::kDerived; }
    // At the hand's end, before HandRows passes on (the wagers table's
    // before the wins' and losses'): the marks taken in from elsewhere
    // (the wins' and losses' HandRows for the game's wagers table, none for
    // the others) join HandRows, and its rows stay among those whose
    // all-sessions cells may be behind.
    void HandEnding(const Rows& takenIn) {
        HandRows |= takenIn;
        behind_ |= HandRows;
    }

private:
    enum class Mode : uint8_t { kOpen, kDerived, kCounted };
    void Open() {
        Settle();
        Opened();
    }
    void Opened() {
        mode_ = Mode::kOpen;
        derived_ = false;
    }
    // After the cells were replaced by those of `o`.
    void Replaced(const BetResultTable& o) {
        HandRows = o.HeldRows();
        LastHandRows = o.LastHandRows;
        Opened();
    }
    // Brings the all-sessions cells of the rows counted since up to date.
    void Settle() const {
        if (mode_ == Mode::kDerived && settledAt_ != counted_) SettleRows();
    }
    void SettleRows() const;
    // The wins' and losses' marks of this hand for the game's wagers table;
    // none for any other.
    Rows MarkedElsewhere() const;
    bool TakeBase();

    mutable std::vector<Money> cells_;
    // The all-sessions number, total, highest, lowest and last amount from
    // before the session's figures: seat + 9 * statistic + 45 * bet.
    std::vector<Money> base_;
    // Rows counted in earlier hands whose all-sessions cells may be behind
    // (with HandRows), and the count of decided bets they were last brought
    // up to.
    mutable Rows behind_;
    mutable uint64_t settledAt_ = 0;
    Mode mode_ = Mode::kOpen;
    static inline bool derived_ = false;
    static inline uint64_t counted_ = 0;
};
