/*
 * Maps the statistics state to its places in the game file and puts that state in order when a
 * file is opened. kHead ties single fields to positions in shared records, while kSeat lays out
 * one seat's large tables by turning a running number into a table cell. The position numbers and
 * the order of the tables are the file format, so changing either makes existing files load into
 * the wrong fields. Check tests or corrects values, and Opened refreshes what is derived from
 * them; kStatsGameFile hands all four parts to the game file code.
 */
#include "stats/StatsRecords.h"

#include "game/BetStats.h"
#include "game/RollStats.h"
#include "stats/BankrollScale.h"

namespace {

using S = RecordStream;
using Strip = RecordStream::Strip;

constexpr int kGraphPoints = 1051;  // the bankroll history's points, per seat

constexpr GameRecordShare kHead[] = {
    {11, 0, [](S& s, Globals& G, GameFileRefs&, int) {  // the screens' players
         auto& st = G.stats;
         s.Long(22, st.SummaryPlayerMask);
         s.Long(23, st.BetResultsPlayerMask);
         s.Long(26, st.BankrollGraphPlayer);
         s.Long(28, st.SessionsLogPlayer);
         s.Long(29, st.HandsPlayerMask);
         s.Long(30, st.BetTrendsPlayer);
     }},
    {18, 0, [](S& s, Globals& G, GameFileRefs&, int) {  // the advantage table's options
         s.LongCur(0, G.stats.IncludeZeroOutcomes);
         s.LongCur(1, G.stats.ShowMiscData);
     }},
    {417, 0, [](S& s, Globals& G, GameFileRefs&, int) {  // the roll and statistics screens
         auto& st = G.stats;
         s.Long(1, st.RollTotalsDisplay);
         s.Long(2, st.RollTotalsBackColor);
         s.Long(3, st.RollTotalsAreaWidth);
         s.Long(4, st.RollTotalsHScroll);
         s.Long(5, st.RollTotalsVScroll);
         s.Long(6, st.RollTotalsShowSkew);
         s.Long(7, st.RollTotalsSpan);
         s.Long(8, st.RollTotalsPlayerMask);
         s.Long(9, st.BetResultsSpan);
         s.Long(13, st.HandsShowPercent);
         s.Long(14, st.HandsSpan);
         s.Long(15, st.SummarySpan);
         s.Long(16, st.HideProbabilityBars);
         for (int i = 0; i < 6; ++i) s.Long(17 + i, st.RollTotalsBarColors[size_t(i)]);
         s.Long(23, st.RollTotalsAreaHeight);
     }},
    {418, 1, [](S& s, Globals& G, GameFileRefs&, int) {  // the bet results selection, read back whole
         s.One([&] { s.Text(0, 256, G.stats.BetResultsSelection, Strip::None); });
     }},
    {419, 0, [](S& s, Globals& G, GameFileRefs&, int) {  // the roll frequencies, sessions and bankroll graph
         auto& st = G.stats;
         s.Long(10, st.RollFreqsNumber);
         s.Long(11, st.SessionsDisplayFlags);
         s.Long(12, st.SessionsStat);
         s.Long(24, st.GraphPoints);
         s.Long(25, st.BankrollAutoPrint);
         s.Long(26, st.DisplayRefLines);
         s.Long(27, st.GraphColor);
         s.Long(28, st.GraphPlotType);
         s.Long(29, st.GraphAdjustType);
         s.Long(30, st.GraphStyle);
         s.Long(31, st.DisplayGridLines);
         s.Long(32, st.DisplayAverage);
         s.Long(33, st.BankrollAverageRolls);
     }},
    {422, 0, [](S& s, Globals& G, GameFileRefs&, int) {  // the bankroll graph's scale
         s.Cur(0, G.stats.GraphScale);
         s.Cur(1, G.stats.GraphBaseScale);
         s.Cur(2, G.stats.GraphTop);
     }},
};

constexpr GameRecordShare kSeat[] = {
    {140, 33, [](S& s, Globals& G, GameFileRefs&, int seat) {
         auto& st = G.stats;
         // The history has to reach full size before cells are handed out by reference, or the
         // index would run past its end. Points are the outer index, so one seat's values lie
         // kSeats apart. At 32 to a record, 1051 values fill the 33 records claimed above.
         if (st.BankrollHistory.size() < size_t(kGraphPoints * kSeats)) st.BankrollHistory.resize(size_t(kGraphPoints * kSeats));
         s.PackedCur(32, kGraphPoints, [&](int v) -> Money& { return st.BankrollHistory[size_t(v * kSeats + seat)]; });
     }},
    {173, 3 * 94, [](S& s, Globals& G, GameFileRefs&, int seat) {
         auto& st = G.stats;
         for (auto* a : {&st.BetsDecidedStats, &st.BetsWonStats, &st.BetsLostStats})
             s.PackedCur(32, 3000, [&](int v) -> Money& {
                 // The running number counts statistics fastest, then bets, then spans: 5 spans of
                 // 100 bet slots of 6 statistics make 3000. For v = 1234 the span is 2, the
                 // remainder 34 gives bet 6, and the statistic is 5. Each of the three tables
                 // takes 94 records, in the order of the list above.
                 const int span = v / 600, bet = 1 + (v % 600) / 6, stat = 1 + v % 6;
                 return (*a)[BetStatIndex(seat, span, bet, stat)];
             });
     }},
    {455, 1, [](S& s, Globals& G, GameFileRefs&, int seat) {
         s.PackedCur(32, 30, [&](int v) -> Money& {
             // Five spans of six come points: v = 17 is span 2 and the sixth point, counted from
             // the first come point.
             return G.stats.ComePointResults[ComePointResultIndex(seat, v / 6, bets::kComePoints.first + v % 6)];
         });
     }},
};

void Check(Globals& G) {
    auto& st = G.stats;
    for (auto [v, what] : {std::pair{st.BankrollGraphPlayer, "BankrollGraphPlayer"},
                           {st.SessionsLogPlayer, "SessionsLogPlayer"}, {st.BetTrendsPlayer, "BetTrendsPlayer"}})
        CheckGameFileSeat(v, what);
    // The drawn points are limited to 525, although the history keeps 1051 for each seat.
    if (st.GraphPoints < 0 || st.GraphPoints > 525) GameFileOutOfRange("GraphPoints");
    for (int seat = 1; seat <= 8; ++seat) {
        if (!SeatHeld(G, seat)) continue;
        // Goes over the whole stored history of a held seat, not just the first GraphPoints
        // entries; the size test ends the loop early if the vector is shorter.
        for (size_t v = 0; v < size_t(kGraphPoints) && v * kSeats + size_t(seat) < st.BankrollHistory.size(); ++v)
            CheckGameFileAmount(st.BankrollHistory[v * kSeats + size_t(seat)], -kMostAmount, kMostAmount, "bankroll");
    }
    // Settings that fall back to a safe value.
    for (Flag* fl : {&st.IncludeZeroOutcomes, &st.ShowMiscData, &st.HandsShowPercent, &st.DisplayRefLines})
        *fl = ToFlag(*fl != 0);
    // A wrong scheme number is replaced by 0 here and not reported, and Opened passes GraphColor
    // on without a range test of its own.
    if (st.GraphColor < 0 || st.GraphColor > 9) st.GraphColor = 0;
}

void Opened(const GameFileRefs&) {
    auto& st = g.stats;
    MarkAllBetRowsHeld();  // the bet tables came from the file
    MarkAllHandRowsHeld();
    BankrollMarksChanged();
    SetBankrollGraphColors(st.GraphColor);  // the graph's colours follow its scheme
    // The scale is repaired before the base scale, which may copy it: if both are 0, both end at
    // raw 2000, while a positive base scale stays as it is.
    if (st.GraphScale.Raw() <= 0) st.GraphScale = Money::FromRaw(2000);
    if (st.GraphBaseScale.Raw() <= 0) st.GraphBaseScale = st.GraphScale;
}

}  // namespace

// Designated initialisers must stay in the order in which the struct declares its members.
const GameFileSubsystem kStatsGameFile = {.name = "statistics", .head = kHead, .seat = kSeat, .check = Check, .opened = Opened};
