// Shared state of the bets: every seat's amounts, the table's rules and
// limits, payoffs, check denominations and the settlement in progress.
#pragma once
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <string>

#include "core/BetTable.h"
#include "core/Setting.h"
#include "core/Types.h"

// One payoff: a win on x pays x * Amount / Base.
struct PayoffEntry {
    Money Unit;    // smallest bet (multiple of the smallest check) paying a whole number of checks
    Money Amount;  // net win per Base; negative is a loss, 0 returns the bet
    Money Form;    // -1 shown as "Amount to Base", 0 as "Amount+Base for Base"
    Money Base;
};

// A writable payoff entry of a table of settings: its fields are written
// as settings, and the whole entry as one; each write bumps after it is
// made.
class PayoffEntryRef {
    PayoffEntry& e_;
    bool counts_;

public:
    SettingRef<Money> Unit, Amount, Form, Base;
    PayoffEntryRef(PayoffEntry& e, bool counts)
        : e_(e), counts_(counts), Unit(e.Unit, counts), Amount(e.Amount, counts), Form(e.Form, counts),
          Base(e.Base, counts) {}
    PayoffEntryRef(const PayoffEntryRef&) = default;
    PayoffEntryRef& operator=(const PayoffEntry& v) {
        e_ = v;
        if (counts_) SettingsGeneration::Bump();
        return *this;
    }
    PayoffEntryRef& operator=(const PayoffEntryRef& o) { return *this = static_cast<const PayoffEntry&>(o); }
    // Changes the entry in place through edit(PayoffEntry&), then bumps.
    template <class F>
        requires setting_detail::EditOf<F, PayoffEntry>
    decltype(auto) Edit(F&& edit) const {
        return setting_detail::EditThenBump(e_, std::forward<F>(edit), counts_);
    }
    operator const PayoffEntry&() const { return e_; }
};
template <> struct SettingRefOf<PayoffEntry> {
    using type = PayoffEntryRef;
};

// The set of BetWorkingState's marks that ApplyWorkingDefaults takes (set 0
// is the events log's).
inline constexpr int kWorkingWalkMarks = 1;

// The working states as the events log last took them (seats 1..8 of rows
// 1..91; seat 0 unused). After a roll, a row that ApplyWorkingDefaults left
// at its plain defaults is not copied: the table notes that the row is as
// the walk's image of it holds it (BetState::WorkingPlainRows), and any
// access first brings those rows in, so that every reader sees the states
// as a full copy would have left them. The walk brings a row in before it
// rewrites the row's images.
class LoggedWorkingTable {
public:
    int32_t& operator[](size_t i) {
        BringIn();
        return cells_[i];
    }
    const int32_t& operator[](size_t i) const {
        BringIn();
        return cells_[i];
    }
    int32_t* data() {
        BringIn();
        return cells_.data();
    }
    const int32_t* data() const {
        BringIn();
        return cells_.data();
    }
    static constexpr size_t size() { return size_t(kBets) * kSeats; }

    // The words of a BetRows that hold rows 1..91.
    static constexpr size_t kWords = size_t(kLastBet) / 64 + 1;

    // Takes seats 1..8 of `rows` (words of a BetRows, within 1..91) as
    // `states` holds them: those of `plain` (within `rows`) are kept as image
    // `image` (0 on the come-out, 1 with a point on), which holds them as
    // `states` does; the rest are copied.
    void Take(const int32_t* states, const uint64_t (&rows)[kWords], const uint64_t (&plain)[kWords], int image) {
        BetRows& kept = asImage_[image];
        BetRows& other = asImage_[1 - image];
        uint64_t anyPlain = 0;
#pragma GCC unroll 2
        for (size_t k = 0; k < kWords; ++k) {
            kept.words[k] = (kept.words[k] & ~rows[k]) | plain[k];
            other.words[k] &= ~rows[k];
            anyPlain |= plain[k];
            for (uint64_t w = rows[k] & ~plain[k]; w; w &= w - 1) {
                const size_t from = size_t(BS(int(k * 64) + std::countr_zero(w), 1));
                std::memcpy(&cells_[from], states + from, 8 * sizeof(int32_t));
            }
        }
        if (anyPlain) any_ = true;
    }
    // Brings in the row if it is kept as an image, before the walk rewrites
    // its images.
    void BringIn(int bet) const {
        if (any_) BringInRow(bet);
    }
    void BringIn() const {
        if (any_) BringInAll();
    }

private:
    void BringInAll() const;
    void BringInRow(int bet) const;
    mutable PerSeatBet<int32_t> cells_{};
    mutable BetRows asImage_[2];
    mutable bool any_ = false;  // some row is kept as an image
};

// The states the bet gate's steps leave for their callers to read (the
// change, the limits, the odds multiple, the whole-payoff steps, the vig).
// Every write of one is recorded: the gate reads which it wrote, and where,
// so that a re-check found standing leaves exactly what the worked-out
// re-check left, from what the steps wrote rather than from a list of them.
struct GateOutputsWritten {
    static constexpr int kCount = 8;
    static inline uint32_t mask = 0;             // bit n: output n written since the mask was cleared
    static inline Money* where[kCount] = {};     // where output n was written last
};
template <int N> class GateOutput {
    static_assert(N >= 0 && N < GateOutputsWritten::kCount);
    Money v_;

public:
    static constexpr int kIndex = N;
    constexpr GateOutput() = default;
    constexpr explicit GateOutput(Money v) : v_(v) {}
    constexpr GateOutput(const GateOutput&) = default;
    GateOutput& operator=(const GateOutput& o) { return *this = o.v_; }
    GateOutput& operator=(Money v) {
        v_ = v;
        GateOutputsWritten::mask |= 1u << N;
        GateOutputsWritten::where[N] = &v_;
        return *this;
    }
    GateOutput& operator+=(Money v) { return *this = v_ + v; }
    GateOutput& operator-=(Money v) { return *this = v_ - v; }
    constexpr operator Money() const { return v_; }
    constexpr Money get() const { return v_; }
    // Where the output's value lives.
    Money* Where() { return &v_; }
    constexpr int64_t Raw() const { return v_.Raw(); }
    constexpr bool IsWhole() const { return v_.IsWhole(); }
    constexpr Money Abs() const { return v_.Abs(); }
    constexpr int Sign() const { return v_.Sign(); }
    friend constexpr bool operator==(const GateOutput& a, const GateOutput& b) { return a.v_ == b.v_; }
    friend constexpr bool operator==(const GateOutput& a, Money b) { return a.v_ == b; }
    friend constexpr auto operator<=>(const GateOutput& a, Money b) { return a.v_ <=> b; }
    friend Money operator-(const GateOutput& a) { return -a.v_; }
    friend Money operator+(const GateOutput& a, Money b) { return a.v_ + b; }
    friend Money operator+(Money a, const GateOutput& b) { return a + b.v_; }
    friend Money operator-(const GateOutput& a, Money b) { return a.v_ - b; }
    friend Money operator-(Money a, const GateOutput& b) { return a - b.v_; }
};

// The payoff entries the play writes (see BetState::Payoffs).
struct PayoffPlayEntries {
    static constexpr bool Has(size_t entry) { return entry == 0 || entry == 44 || entry == 47; }
};

struct BetState {
    // The amount tables know which rows hold bets (see BetTable).
    BetTable BetAmount;        // amount on each (bet, seat)
    BetTable EstablishedBets;  // amount at the start of the last roll / carried by a come bet
    BetTable PrevBetAmount;    // amounts kept from the last roll for the events-log report
    // 2 ON, -1 OFF, 1 working by default, 0 not. Marks: set 0 the rows written since the roll last logged them,
    // set kWorkingWalkMarks those written since ApplyWorkingDefaults last walked them.
    SeatBetTable<int32_t, 2> BetWorkingState;
    PerSeat<Money> TotalBetsUp{};         // money each seat has on the table (bets plus vig up front)
    BetTable BetAmountAfterRoll;  // BetAmount as it stood at the end of the last roll
    std::array<Money, 6 * kSeats> LayVigUpFront{};  // (bet - 1) * 9 + seat, Lay bets 1..6
    std::array<Money, 6 * kSeats> BuyVigUpFront{};  // (bet - 37) * 9 + seat, Buy bets 37..42
    std::array<Money, 6 * kSeats> ComePointFlatAmount{};  // (bet - 19) * 9 + seat, flat part of a moved come bet
    std::array<int32_t, 2 * 909> BetStreaks{};  // seat + 9 * bet + 909 * k: k 1 now, 0 before the roll
    BetRows StreakRowsWritten = BetRows::All();  // rows (bets) of the streaks now written since the roll kept them
    SeatBetTable<int32_t> WorkOnComeOut;  // the bet works on the come-out; seat 0 the table default; rows written since ApplyWorkingDefaults last read them
    // What ApplyWorkingDefaults left in rows 1..91, seats 1..8 (see WorkingStates.cpp).
    BetRows WorkingRowsMixed = BetRows::All();  // rows perhaps not at their plain defaults (a call ON or OFF)
    BetRows WorkingRowsOffByDefault;            // rows where some seat's come-out default is 0
    bool WorkingPointOn = false;                // the plain defaults it left are those with a point on
    // Rows 0..91 as ApplyWorkingDefaults writes a plain row: [0] on the come-out, [1] with a point on. Seats 1..8
    // hold the plain defaults, seat 0 BetWorkingState's own, so runs of rows are copied whole. Kept up to date for
    // the rows that are not mixed.
    std::array<std::array<int32_t, (kLastBet + 1) * kSeats>, 2> WorkingPlainRows{};
    LoggedWorkingTable LoggedWorkingState;  // working state last written to the events log (seats 1..8; seat 0 unused)
    PerSeat<int32_t> LastWinChoice{};     // settle-dialog button last used for a won bet
    PerSeat<int32_t> LastLoseChoice{};    // and for a lost bet

    // Bet change request result and the settlement context.
    GateOutput<0> BetChange;  // change applied by the last PlaceBet, 0 when refused
    Flag BetMoveInProgress = kOff;  // a come bet is being placed on its number
    int32_t BetInSettlement = 0;
    Money ExactPayoff;
    Money NetPayoff;
    Money PressUnit;
    Flag BetCannotStay = kOff;

    // The table's settings, from kFirstSetting to kLastSetting: every write
    // of one bumps the settings generation (core/Setting.h), under which
    // the gate's tables derived from them are rebuilt. Nothing else lies
    // between the two (see the static_asserts below).

    // Table rules and limits.
    Setting<Money> MinPlacardBet{1};
    Setting<Money> MinPlacardPropBet{1};
    Setting<Money> MaxPlacardBet{1000};
    Setting<Money> MaxPropBetPayoff{3000};
    Setting<Money> MaxOddsBet{3000};
    Setting<Money> MaxFireBet{5};
    Setting<int32_t> BarDont{12};            // number barred on Don't Pass and Don't Come
    Setting<int32_t> BetNeededToShoot{1};    // 0 none, 1 a line bet, 2 any bet
    Setting<Flag> AllowPutBets{kOn};
    Setting<Flag> UseBig68{kOn};
    Setting<Flag> UseMidwayBet{kOn};
    Setting<Flag> UseSpecialPropBets{kOn};
    Setting<Flag> UseFireBet{kOn};

    // Vig and odds.
    Setting<Money> LayVigPct{Money::FromRaw(500)};  // 0.05
    Setting<Flag> LayVigAllBets{kOn};
    Setting<Money> BuyVigPct{Money::FromRaw(500)};  // 0.05
    Setting<Flag> BuyVigAllBets{kOn};
    Setting<int32_t> RoundBuyVig{0};            // 0 rounded normally, 1 down, 2 up
    Setting<int32_t> RoundLayVig{0};
    Setting<Money> OddsAllowed410{2};
    Setting<Money> OddsAllowed59{2};
    Setting<Money> OddsAllowed68{Money::FromRaw(25000)};  // 2.5
    Setting<int32_t> OddsCalcMethod{0};      // 0 "Auto select"

    // Checks: the five denominations (1..5).
    SettingArray<Money, 6> Denominations{};

    // Payoff tables; entry 0 of Payoffs is the working entry of the bet
    // being paid and entries 44 and 47 the line odds' copies of the point's
    // odds: the play writes those three (in place through Payoffs.Play<N>()),
    // their writes bump nothing, and nothing derived reads them.
    SettingArray<PayoffEntry, 101, PayoffPlayEntries> Payoffs{};  // by bet number 1..91
    SettingArray<PayoffEntry, 22> FieldPayoffs{};       // Field dice combinations 1..21
    SettingArray<PayoffEntry, 3> SevenPoint7Payoffs{};  // 1 come-out seven, 2 seven right after the point
    SettingArray<PayoffEntry, 6> MidwayPayoffs{};       // 1 hard 6, 2 easy 6, 3 seven, 4 easy 8, 5 hard 8
    SettingArray<PayoffEntry, 7> FirePayoffs{};         // by number of different points made 0..6
    // (kLastSetting)

    int32_t SelectedCheck = 0;  // the check the betting seat's rail has selected

    // Limits and whole-payoff adjustment of the bet being changed.
    GateOutput<1> BetMaximum;     // largest amount allowed on the bet last examined
    GateOutput<2> BetMinimum;     // smallest amount the gate allows on the bet being changed
    GateOutput<3> OddsMultiple;   // odds multiple of the odds bet last examined
    GateOutput<4> AdjustUp;       // change up to the next whole-payoff amount
    GateOutput<5> AdjustDown;     // change down to the previous whole-payoff amount

    // Vig on buy and lay bets.
    GateOutput<6> LastBuyVig;           // vig last worked out by ComputeBuyVig
    GateOutput<7> LastLayVig;           // vig last worked out by ComputeLayVig

    // Shared tables built at start-up.
    std::array<std::string, 105> BetName{};   // display name of bets 1..91 and 101..104
    PerSeatBet<int32_t> ChipDrawOrder{};      // rank of each (bet, seat) stack of checks
};

// Where each of the gate's outputs lives in a bet state, by its index.
inline std::array<Money*, GateOutputsWritten::kCount> GateOutputHomes(BetState& b) {
    std::array<Money*, GateOutputsWritten::kCount> homes{};
    auto home = [&homes](auto& output) { homes[size_t(output.kIndex)] = output.Where(); };
    home(b.BetChange);
    home(b.BetMaximum);
    home(b.BetMinimum);
    home(b.OddsMultiple);
    home(b.AdjustUp);
    home(b.AdjustDown);
    home(b.LastBuyVig);
    home(b.LastLayVig);
    return homes;
}

// The settings' range in BetState: its first and last fields, and the
// fields on either side lie outside it.
inline constexpr size_t kFirstSetting = offsetof(BetState, MinPlacardBet);
inline constexpr size_t kLastSetting = offsetof(BetState, FirePayoffs);
inline constexpr size_t kSettingsEnd = kLastSetting + sizeof(BetState::FirePayoffs);
static_assert(offsetof(BetState, BetCannotStay) + sizeof(Flag) <= kFirstSetting);
static_assert(offsetof(BetState, SelectedCheck) >= kSettingsEnd);
