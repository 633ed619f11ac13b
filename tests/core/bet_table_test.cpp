#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "core/BetTable.h"

namespace {

BetRows RowsOf(const std::vector<int>& rows) {
    BetRows set;
    for (int row : rows) set.Set(row);
    return set;
}

// The runs, joined back together, are exactly the rows, in order, and no
// two runs touch; First and Last are the ends of the set, and a walk
// through a row sees the rows up to it.
TEST(BetRowsTest, RunsCoverExactlyTheRowsOfTheSet) {
    const std::vector<std::vector<int>> cases = {
        {},
        {0},
        {kBets - 1},
        {1, 2, 3, 5, 7, 8},
        {62, 63, 64, 65},               // a run across a word boundary
        {63, 64, 127, 128, 129, 191, 192},
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
         28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52,
         53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 100},  // a whole word
    };
    std::vector<BetRows> sets;
    for (const auto& rows : cases) sets.push_back(RowsOf(rows));
    sets.push_back(BetRows::All());
    sets.push_back(BetRows::Through(91));
    for (const BetRows& set : sets) {
        std::vector<int> expected, got;
        set.ForEach([&](int row) { expected.push_back(row); });
        int previousLast = -2;
        set.ForEachRun([&](int first, int last) {
            EXPECT_LE(first, last);
            EXPECT_GT(first, previousLast + 1) << "runs " << previousLast << " and " << first << " touch";
            previousLast = last;
            for (int row = first; row <= last; ++row) got.push_back(row);
        });
        EXPECT_EQ(got, expected);
        EXPECT_EQ(set.First(), expected.empty() ? -1 : expected.front());
        EXPECT_EQ(set.Last(), expected.empty() ? -1 : expected.back());
        std::vector<int> upTo63, upToLastBet, through63, throughLastBet;
        for (int row : expected) {
            if (row <= 63) upTo63.push_back(row);
            if (row <= kLastBet) upToLastBet.push_back(row);
        }
        set.ForEachThrough<63>([&](int row) { through63.push_back(row); });
        set.ForEachThrough<kLastBet>([&](int row) { throughLastBet.push_back(row); });
        EXPECT_EQ(through63, upTo63);
        EXPECT_EQ(throughLastBet, upToLastBet);
    }
}

void ExpectSameMarks(const BetRows& x, const BetRows& y, const char* what) {
    for (size_t k = 0; k < std::size(x.words); ++k) EXPECT_EQ(x.words[k], y.words[k]) << what << " word " << k;
}

// Looking for the rows held and copying them into two tables in one walk
// leaves the source's marks, both tables (values and marks) and the rows
// held as Held() and two separate copies would, whatever each table held
// before.
void ExpectOneWalkAsTheFullWay(const SeatBetTable<Money>& src, const SeatBetTable<Money>& a,
                               const SeatBetTable<Money>& b) {
    auto src1 = src, a1 = a, b1 = b, src2 = src, a2 = a, b2 = b;
    const BetRows held = a1.CopyHeldRowsFrom<kLastBet>(src1, b1);
    const BetRows fullHeld = src2.Held();
    a2.CopyRowsFrom<kBets - 1>(src2, fullHeld);
    b2.CopyRowsFrom<kLastBet>(src2, fullHeld);
    EXPECT_EQ(a1.Cells(), a2.Cells());
    EXPECT_EQ(b1.Cells(), b2.Cells());
    ExpectSameMarks(held, fullHeld, "held");
    ExpectSameMarks(src1.Marked(), src2.Marked(), "source");
    ExpectSameMarks(a1.Marked(), a2.Marked(), "first table");
    ExpectSameMarks(b1.Marked(), b2.Marked(), "second table");
}

TEST(BetTableTest, CopyIntoTwoTablesMatchesTwoCopies) {
    SeatBetTable<Money> src, a, b;
    for (auto* t : {&src, &a, &b}) t->TakeMarked(0);
    src[size_t(BS(5, 3))] = Money::FromRaw(500);
    src[size_t(BS(150, 8))] = Money::FromRaw(700);
    src[size_t(BS(7, 1))] = Money::FromRaw(100);
    src[size_t(BS(7, 1))] = Money();                   // marked, empty again
    a[size_t(BS(20, 2))] = Money::FromRaw(300);      // to be emptied
    a[size_t(BS(120, 4))] = Money::FromRaw(900);     // beyond the rows the second table takes
    b[size_t(BS(40, 6))] = Money::FromRaw(200);
    b[size_t(BS(60, 0))] = Money::FromRaw(400);      // seat 0 is not copied
    ExpectOneWalkAsTheFullWay(src, a, b);
    a.CopyHeldRowsFrom<kLastBet>(src, b);
    EXPECT_EQ(std::as_const(a)[size_t(BS(150, 8))], Money::FromRaw(700));
    EXPECT_EQ(std::as_const(b)[size_t(BS(60, 0))], Money::FromRaw(400));

    // Many tables of writes, emptied rows and stale marks, row 0 and seat 0 among them.
    uint32_t seed = 12345;
    auto next = [&](uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    for (int round = 0; round < 300; ++round) {
        SeatBetTable<Money> s, x, y;
        for (auto* t : {&s, &x, &y}) {
            if (next(2)) t->TakeMarked(0);
            const int writes = int(next(40));
            for (int w = 0; w < writes; ++w) {
                const int bet = next(4) ? int(next(kBets)) : int(next(3));
                const size_t at = size_t(BS(bet, int(next(kSeats))));
                (*t)[at] = next(3) ? Money::FromRaw(int64_t(next(1000)) + 1) : Money();
            }
        }
        if (next(2)) (void)s.Held();  // marks already pruned
        SCOPED_TRACE(round);
        ExpectOneWalkAsTheFullWay(s, x, y);
    }
}

// The copies that look only at the rows written since they were last made
// leave every table, values and marks, as the full copies would, over a long
// run of writes to all four tables (emptied rows, row 0 and seat 0 among
// them), reads that mark, whole-table writes and looks at the rows held.
TEST(BetTableTest, CopiesOfTheWrittenRowsMatchTheFullCopies) {
    BetTable amounts[2], prev[2], established[2], after[2];  // [0] the written rows' way, [1] the full way
    BetTable* const tables[] = {amounts, prev, established, after};
    uint32_t seed = 777;
    auto next = [&](uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    for (int step = 0; step < 6000; ++step) {
        BetTable* const t = tables[next(3) ? 0 : next(4)];
        const int bet = next(4) ? int(next(kBets)) : int(next(3));
        const size_t at = size_t(BS(bet, int(next(kSeats))));
        switch (next(12)) {
        case 9:
            (void)t[0][at];  // reads that mark
            (void)t[1][at];
            break;
        case 10:
            if (next(20) == 0) {
                PerSeatBet<Money> cells = t[0].Cells();
                cells[at] = Money::FromRaw(31);
                t[0] = cells;
                t[1] = cells;
            } else {
                (void)amounts[0].Held();
                (void)amounts[1].Held();
            }
            break;
        case 11:
            if (next(2)) {
                prev[0].CopyWrittenHeldRowsFrom<kLastBet>(amounts[0], established[0], kWrittenSinceBeforeRoll,
                                                          kWrittenSinceBeforeRoll);
                prev[1].CopyHeldRowsFrom<kLastBet>(amounts[1], established[1]);
            } else {
                after[0].CopyWrittenRowsFrom<kBets - 1>(amounts[0], kWrittenSinceAfterRoll, kWrittenSinceAfterRoll);
                after[1].CopyRowsFrom<kBets - 1>(amounts[1], amounts[1].Marked());
            }
            for (BetTable* x : tables) {
                ASSERT_EQ(x[0].Cells(), x[1].Cells()) << "step " << step;
                for (size_t k = 0; k < BetRows::kWords; ++k)
                    ASSERT_EQ(x[0].Marked().words[k], x[1].Marked().words[k]) << "step " << step << " word " << k;
            }
            break;
        default: {
            const Money v = next(3) ? Money::FromRaw(int64_t(next(1000)) + 1) : Money();
            t[0][at] = v;
            t[1][at] = v;
        }
        }
    }
}

}  // namespace
