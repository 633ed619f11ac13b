#include "game/WorkingStates.h"

#include <bit>
#include <cstring>
#include <utility>

#include "state/Globals.h"
#include "core/Messages.h"
#include "core/MessageStyle.h"
#include "core/Ports.h"
#include "core/BetIds.h"
#include "core/SeatPorts.h"

namespace {

constexpr int kCalledOn = 2, kCalledOff = -1;
constexpr int64_t kRefusalStyle = 0x10201;

// Off on the come-out by default: Come odds, Place, Buy, Pass Line Odds,
// Come, Don't Pass Odds and Don't Come.
bool OffOnComeOut(int bet) {
    return (bet >= bets::kComeOdds.first && bet <= bets::kBuyBets.last) || bet == bets::kPassLineOdds ||
           bet == bets::kCome || bet == bets::kDontPassOdds || bet == bets::kDontCome;
}

// Contract and multi-roll bets cannot be called ON or OFF.
bool Callable(int bet) {
    if (bets::kDontComePoints.Has(bet) || bets::kComePoints.Has(bet)) return false;
    if (bet == bets::kPassLine || bet == bets::kCome || bet == bets::kDontPass || bet == bets::kDontCome) return false;
    if ((bet >= bets::kAllSmall && bet <= bets::kSevenPoint7) || bet == bets::kFire) return false;
    return true;
}

}  // namespace

void SetDefaultWorking(int bet) { g.bets.WorkOnComeOut[size_t(BS(bet, 0))] = OffOnComeOut(bet) ? 0 : 1; }

// How the walk stays short. A row is "plain" when each of its seats 1..8
// holds the default the last walk gave it: the come-out default, or with a
// point on 1 where that is 0. It is "mixed" when some seat does not (a call
// ON or OFF), or when the row or its come-out defaults were written since
// the last walk (both tables mark the rows written). A plain row changes
// only when the point comes or goes, and then only if some seat's come-out
// default is 0: the walk rewrites those rows from the defaults, works the
// mixed ones out seat by seat, and leaves the rest, which a walk of every
// row would leave as they are. Only the rows that change are written, so
// the events log copies only those.
//
// The plain rows are copied from images of them (g.bets.WorkingPlainRows)
// that hold seat 0 as the states do, so a run of consecutive rows is one
// copy. An image row is brought up to date whenever its row is mixed: the
// seats 1..8 when its come-out defaults were written, seat 0 always (only
// a write to the row, which makes it mixed, changes seat 0). A plain row
// was neither written nor mixed since its image was last brought up to date.

namespace {

// Four side-by-side seats of a row at a time, so that each step is one
// vector step where the machine has them.

// Writes the plain defaults of seats 1..8 of a row.
template <bool PointOn> inline void WritePlain(int32_t* state, const int32_t* comeOut) {
    for (int at = 0; at < 8; at += 4) {
        int32_t w[4];
        std::memcpy(w, comeOut + at, sizeof w);
        if (PointOn)
            for (int k = 0; k < 4; ++k) w[k] |= int32_t(w[k] == 0);
        std::memcpy(state + at, w, sizeof w);
    }
}

struct RowOutcome {
    bool changed;  // some seat's state changed
    bool mixed;    // some seat is not at its plain default
};

// Seats 1..8 of a row as the walk leaves them, into `next`. With a point
// on, a bet off by default works; on the come-out, a bet not called ON or
// OFF takes its come-out default. The eight seats are worked out side by
// side and what they show is gathered once for all of them.
template <bool PointOn> inline RowOutcome Apply(int32_t* next, const int32_t* state, const int32_t* comeOut) {
    int32_t changed[4] = {}, mixed[4] = {};
#pragma GCC unroll 2
    for (int at = 0; at < 8; at += 4) {
        int32_t s[4], w[4], n[4];
        std::memcpy(s, state + at, sizeof s);
        std::memcpy(w, comeOut + at, sizeof w);
        for (int k = 0; k < 4; ++k) {
            int32_t plain = w[k];
            if (PointOn) {
                n[k] = s[k] | int32_t(s[k] == 0);
                plain |= int32_t(w[k] == 0);
            } else {
                const int32_t keep = -(int32_t(s[k] == kCalledOn) | int32_t(s[k] == kCalledOff));
                n[k] = (s[k] & keep) | (w[k] & ~keep);
            }
            changed[k] |= n[k] ^ s[k];
            mixed[k] |= n[k] ^ plain;
        }
        std::memcpy(next + at, n, sizeof n);
    }
    // The four lanes of each, read as two 64-bit words.
    uint64_t c[2], m[2];
    std::memcpy(c, changed, sizeof c);
    std::memcpy(m, mixed, sizeof m);
    return {(c[0] | c[1]) != 0, (m[0] | m[1]) != 0};
}

// The walk's sets hold rows 0..91 only, so each step is two words.
using WalkRows = BasicBetRows<kLastBet + 1>;

// Rows first..last of the states (`cells`, the table's first element) from
// a plain image, in one straight copy from seat 1 of `first` to seat 8 of
// `last`.
inline void CopyPlainRows(int32_t* cells, const int32_t* plain, int first, int last) {
    const size_t from = size_t(BS(first, 1)), to = size_t(BS(last, 8)) + 1;
    std::memcpy(cells + from, plain + from, (to - from) * sizeof(int32_t));
}

// Out of line: the usual change of the point (below) needs none of it.
template <bool PointOn> [[gnu::noinline]] void Walk() {
    auto& b = g.bets;
    auto& states = b.BetWorkingState;
    const int32_t* const comeOut = std::as_const(b.WorkOnComeOut).data();
    constexpr WalkRows kStates = WalkRows::Through(kLastBet);
    auto seat1 = [](int bet) { return size_t(BS(bet, 1)); };

    // Rows whose come-out defaults were written: their plain rows follow.
    // The marks are taken only when some row of 1..91 has one (nobody looks
    // at the marks of the others).
    WalkRows defaultsWritten;
    const BetRows& defaultsMarks = std::as_const(b.WorkOnComeOut).Marked();
    if ((defaultsMarks.words[0] & kStates.words[0]) | (defaultsMarks.words[1] & kStates.words[1])) {
        defaultsWritten = b.WorkOnComeOut.TakeMarked(0).Resized<kLastBet + 1>() & kStates;
        defaultsWritten.ForEachThrough<kLastBet>([&](int bet) {
            // The events log's states of the row may be kept as its images.
            b.LoggedWorkingState.BringIn(bet);
            int32_t zero = 0;
            for (int k = 0; k < 8; ++k) zero |= int32_t(comeOut[seat1(bet) + size_t(k)] == 0);
            if (zero) b.WorkingRowsOffByDefault.Set(bet);
            else b.WorkingRowsOffByDefault.Reset(bet);
            std::memcpy(b.WorkingPlainRows[0].data() + seat1(bet), comeOut + seat1(bet), 8 * sizeof(int32_t));
            WritePlain<true>(b.WorkingPlainRows[1].data() + seat1(bet), comeOut + seat1(bet));
        });
    }
    // The rows written since the last walk; their marks are taken at the
    // end, with those of the walk's own writes.
    const WalkRows mixed = (b.WorkingRowsMixed.Resized<kLastBet + 1>() |
                           std::as_const(states).Marked(kWorkingWalkMarks).Resized<kLastBet + 1>() | defaultsWritten) &
                          kStates;

    // With the point come or gone, the plain rows that change are written
    // from their images: rows first..last in straight copies, broken only
    // at the rows among them that keep a call of their own. The plain rows
    // between that keep their states are copied too, unmarked: their images
    // hold the states they have.
    int copyFrom = kBets, copyLast = -1;  // rows copyFrom..copyLast are still to copy
    int32_t* cells = nullptr;
    const int32_t* const plain = b.WorkingPlainRows[PointOn].data();
    if (PointOn != b.WorkingPointOn) {
        const WalkRows plainChanging = b.WorkingRowsOffByDefault.Resized<kLastBet + 1>() & ~mixed;
        copyFrom = plainChanging.First();
        copyLast = plainChanging.Last();
        cells = states.RowsForWriting(plainChanging.Resized<kBets>());
    }
    auto copyBefore = [&](int end) {  // rows copyFrom..end - 1
        if (end > copyFrom) CopyPlainRows(cells, plain, copyFrom, end - 1);
    };
    WalkRows stillMixed;
    const int32_t* const now = std::as_const(states).data();
    if (mixed.words[0] | mixed.words[1]) mixed.ForEachThrough<kLastBet>([&](int bet) {
        int32_t next[8];
        const RowOutcome row = Apply<PointOn>(next, now + seat1(bet), comeOut + seat1(bet));
        // A row written since the last walk may have a new seat 0.
        const size_t seat0 = size_t(BS(bet, 0));
        b.WorkingPlainRows[0][seat0] = b.WorkingPlainRows[1][seat0] = now[seat0];
        if (row.mixed) {
            stillMixed.Set(bet);
            // A row that keeps a call of its own breaks the copy.
            if (bet >= copyFrom && bet <= copyLast) {
                copyBefore(bet);
                copyFrom = bet + 1;
            }
        } else if (bet >= copyFrom && bet <= copyLast) {
            // Back at its defaults: its image holds the row as it now is,
            // and the copy writes it.
            if (row.changed) states.RowsForWriting(bet, bet);
            return;
        }
        if (row.changed) std::memcpy(states.RowsForWriting(bet, bet) + 1, next, sizeof next);
    });
    if (copyLast >= 0) copyBefore(copyLast + 1);
    // The walk's own writes are in line with what it now knows.
    states.TakeMarked(kWorkingWalkMarks);
    b.WorkingRowsMixed = stillMixed.Resized<kBets>();
    b.WorkingPointOn = PointOn;
}

// Whether each of seats 1..8 of a row holds one of its two plain defaults
// (`comeOut`, `pointOn`: the row's images). Such a row is plain once the
// walk is done, whichever the point: with a point on, 1 where the come-out
// default is 0; on the come-out, the come-out default.
inline bool AtPlainDefaults(const int32_t* state, const int32_t* comeOut, const int32_t* pointOn) {
    int32_t miss[8];
    for (int k = 0; k < 8; ++k) miss[k] = int32_t(state[k] != comeOut[k]) & int32_t(state[k] != pointOn[k]);
    uint64_t m[4];
    std::memcpy(m, miss, sizeof m);
    return (m[0] | m[1] | m[2] | m[3]) == 0;
}

// The usual walk at a change of the point: no row keeps a call, no come-out
// default was written since the last walk, and each row written since holds
// plain defaults in every seat (a state put back to its default), so every
// row ends plain and the walk is the copy of the plain rows that change,
// all of them from their images.
template <bool PointOn> void ChangeOfPoint() {
    auto& b = g.bets;
    auto& states = b.BetWorkingState;
    constexpr WalkRows kStates = WalkRows::Through(kLastBet);
    const BetRows& defaultsMarks = std::as_const(b.WorkOnComeOut).Marked();
    uint64_t walked = 0;
    for (size_t k = 0; k < 2; ++k) walked |= (b.WorkingRowsMixed.words[k] | defaultsMarks.words[k]) & kStates.words[k];
    if (walked || PointOn == b.WorkingPointOn) return Walk<PointOn>();
    const BetRows& marks = std::as_const(states).Marked(kWorkingWalkMarks);
    int32_t* const comeOut = b.WorkingPlainRows[0].data();
    int32_t* const pointOn = b.WorkingPlainRows[1].data();
    const int32_t* const now = std::as_const(states).data();
    // The rows written since, word by word (row = first + bit).
    auto plainRows = [&](uint64_t w, int first) {
        for (; w; w &= w - 1) {
            const size_t from = size_t(BS(first + std::countr_zero(w), 1));
            if (!AtPlainDefaults(now + from, comeOut + from, pointOn + from)) return false;
            // The write may have given the row a new seat 0.
            comeOut[from - 1] = pointOn[from - 1] = now[from - 1];
        }
        return true;
    };
    if (!plainRows(marks.words[0] & kStates.words[0], 0) || !plainRows(marks.words[1] & kStates.words[1], 64))
        return Walk<PointOn>();
    const WalkRows changing = b.WorkingRowsOffByDefault.Resized<kLastBet + 1>();
    if (changing.words[0] | changing.words[1])
        CopyPlainRows(states.RowsForWriting(changing.Resized<kBets>()), b.WorkingPlainRows[PointOn].data(),
                      changing.First(), changing.Last());
    // The walk's own writes are in line with what it now knows.
    states.TakeMarked(kWorkingWalkMarks);
    b.WorkingPointOn = PointOn;
}

}  // namespace

void ApplyWorkingDefaults() {
    // The point is read once: the states written cannot change it.
    if (g.dice.Point != 0) ChangeOfPoint<true>();
    else ChangeOfPoint<false>();
}

void KeepLoggedWorkingStates() {
    auto& b = g.bets;
    constexpr BetRows kStates = BetRows::Through(kLastBet);
    // Most rolls write no state: the marks are looked at before they are
    // taken (the marks of the rows beyond 91 count for nobody).
    static_assert(LoggedWorkingTable::kWords == 2);
    const BetRows& marks = b.BetWorkingState.Marked(0);
    const uint64_t rows[2] = {marks.words[0] & kStates.words[0], marks.words[1] & kStates.words[1]};
    if (!(rows[0] | rows[1])) return;
    b.BetWorkingState.TakeMarked(0);
    // A row is at the plain defaults of the last walk when that walk left it
    // plain and neither the row nor its come-out defaults were written since.
    const BetRows& walkMarks = b.BetWorkingState.Marked(kWorkingWalkMarks);
    const BetRows& defaultsMarks = b.WorkOnComeOut.Marked();
    uint64_t plain[2];
    for (size_t k = 0; k < 2; ++k)
        plain[k] = rows[k] & ~(b.WorkingRowsMixed.words[k] | walkMarks.words[k] | defaultsMarks.words[k]);
    b.LoggedWorkingState.Take(std::as_const(b.BetWorkingState).data(), rows, plain, b.WorkingPointOn ? 1 : 0);
}

void LoggedWorkingTable::BringInRow(int bet) const {
    for (int image = 0; image < 2; ++image)
        if (asImage_[image].Has(bet)) {
            const size_t from = size_t(BS(bet, 1));
            std::memcpy(&cells_[from], g.bets.WorkingPlainRows[size_t(image)].data() + from, 8 * sizeof(int32_t));
            asImage_[image].Reset(bet);
        }
}

void LoggedWorkingTable::BringInAll() const {
    for (int image = 0; image < 2; ++image) {
        const int32_t* const plain = g.bets.WorkingPlainRows[size_t(image)].data();
        asImage_[image].ForEachRun([&](int first, int last) {
            const size_t from = size_t(BS(first, 1)), to = size_t(BS(last, 8)) + 1;
            std::memcpy(&cells_[from], plain + from, (to - from) * sizeof(int32_t));
        });
        asImage_[image].Clear();
    }
    any_ = false;
}

void CallBetOnOff(int seat, int bet, int tool) {
    if (bet < 1 || bet > kLastBet) return;
    const size_t at = size_t(BS(bet, seat));
    if (g.bets.BetAmount[at].Raw() == 0) return;
    if (!Callable(bet)) {
        if (NoticeAllowed(kRefusalStyle))
            ShowMessage("You may not call the " + g.bets.BetName[size_t(bet)] + " bet ON or OFF.", "Action not allowed",
                        kRefusalStyle, 508);
        return;
    }
    const int call = tool == kOnLammer ? kCalledOn : kCalledOff;
    const int opposite = tool == kOnLammer ? kCalledOff : kCalledOn;
    int32_t& state = g.bets.BetWorkingState[at];
    if (g.autobet.AutoBetRunning) {
        state = call;
    } else {
        // The marker (or its absence) shows with the next composition.
        if (state == opposite) ResetBetWorking(seat, bet);
        else state = call;
        if (!g.autoplay.HyperDriveActive) Screens().RefreshLayout();
    }
    if (!g.autoplay.HyperDriveActive) SeatWindows().DrawStatusBoxes();
    g.files.GameModified = kOn;
}
