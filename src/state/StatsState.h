// Shared state of the statistics screens, the bankroll graph and the
// sessions screen (their options and colours).
#pragma once
#include <string>
#include <vector>

#include "core/BetRows.h"
#include "state/BetResultTable.h"
#include "core/Types.h"

struct StatsState {
    int32_t SummarySpan = 2, HandsSpan = 2, RollTotalsSpan = 2, BetResultsSpan = 2;

    float RollTotalsSplit = 0.36f;
    Color RollTotalsBackColor = 0;
    std::array<Color, 6> RollTotalsBarColors{RGB(255, 0, 255), RGB(0, 255, 0), RGB(255, 255, 0),
                                             RGB(85, 255, 255), RGB(0, 121, 221), RGB(255, 0, 0)};
    int32_t RollTotalsAreaWidth = 805, RollTotalsAreaHeight = 538;

    // Bankroll graph.
    Money GraphScale = 1, GraphBaseScale = 1, GraphTop = 150;
    int32_t GraphAdjustType = 3;
    int32_t GraphsPerPage = 0;
    int32_t GraphStyle = 1;
    Flag DisplayGridLines = kOn;
    int32_t RefLine1Point = 174, RefLine2Point = 349;
    int32_t BankrollAverageRolls = 120;
    Flag DisplayAverage = kOn;
    // BankrollHistory[point * 9 + seat]; point 0 is 1 for seats 1..8.
    std::vector<Money> BankrollHistory;
    std::vector<Money> BankrollAverageHistory = std::vector<Money>(526 * kSeats);  // point * 9 + seat
    PerSeat<Money> GraphHighBankroll{}, GraphLowBankroll{};
    // The bankroll each seat's high and low marks were last brought up to:
    // those of the hand, session and all-sessions spans and those of the
    // graph's page. A seat's bit (2^seat) stays set while nothing else has
    // written its marks since; a roll that leaves such a seat's bankroll
    // there cannot pass them.
    PerSeat<Money> BankrollMarksAt{}, GraphMarksAt{};
    uint32_t BankrollMarksHeld = 0, GraphMarksHeld = 0;
    int32_t GraphPoints = 0;             // current graph point, 0..525
    int32_t BankrollGraphPlayer = 0;     // seat the bankroll graph shows
    int32_t GraphPlotType = 0;           // 0 page plot, 1 scroll plot
    Flag BankrollWindowOpen = kOff;      // the bankroll graph window is open
    Flag BankrollAutoPrint = kOff;       // print each graph when it is full
    int32_t GraphColor = 0;              // colour scheme 0..9
    Flag DisplayRefLines = kOff;         // the two reference lines are shown
    Flag RefLine1OnAverage = kOff, RefLine2OnAverage = kOff;  // a line reads the comparison line
    Money RefLine1Value, RefLine2Value;  // what each reference line read when last drawn
    int32_t GraphsOnPage = 0;            // graphs drawn on the unfinished print page
    int64_t LastPrintedRoll = 0;         // session roll count at the last printed graph
    double GraphPointWidth = 1, GraphUnitHeight = 1;  // pixels per graph point and per scale unit
    Color RefLine1Color = 0, RefLine2Color = 0, GraphUpColor = 0, GraphDownColor = 0, GraphBackColor = 0;  // scheme colours
    Color GraphLineColor = 0;            // the bankroll line's colour in the scheme
    float BankrollWindowLeft = 0, BankrollWindowTop = 0, BankrollWindowWidth = 9600, BankrollWindowHeight = 6732;  // twips
    // Bet statistics, laid out as BetResultTable::Index says: bets 0..100, stats 1..6.
    BetResultTable BetsDecidedStats, BetsWonStats, BetsLostStats;
    std::array<Money, 45 * 6> ComePointResults{};  // Come point bets 19..24, laid out as ComePointResultIndex says
    int32_t SessionsLogPlayer = 0;       // seat the Sessions window shows
    // Player-selection masks: bit 2^seat for each chosen seat.
    int32_t BetResultsPlayerMask = 0, HandsPlayerMask = 0, SummaryPlayerMask = 0, RollTotalsPlayerMask = 0;

    int32_t SessionsDisplayFlags = 7;    // bits 1, 2, 4 include won, broke-even, lost; 8 raw data shown

    // Sessions window and its statistics.
    int32_t SessionsStat = 0;            // statistic shown, a field 0..31 of a session record
    int32_t SessionsBarWidth = 0;        // histogram buckets per bar: 1, 5, 25 or 105 (0 until first loaded)
    Money SessionsBreakPointLow, SessionsBreakPointHigh;  // net below Low lost, above High won
    Money SessionsLogCount;              // sessions in the log last read
    Money SessionsIncludedCount;         // sessions of the included classes
    std::vector<Money> SessionsBuckets = std::vector<Money>(525 * 4);  // bucket * 4 + column
    int32_t SessionsMeanBucket = 262;    // bucket that holds the mean
    std::array<float, 2> SessionsMarkerBuckets{0, 524};  // the two sliders, in buckets
    int32_t SessionsFirstShown = 1;      // session in the raw data's first row
    double HistogramPixelsPerBucket = 1;
    Flag SessionsWindowOpen = kOff;
    float SessionsWindowLeft = 0, SessionsWindowTop = 0, SessionsWindowWidth = 9600, SessionsWindowHeight = 7200;

    // Summary, Bet Results, Hands and Bet Trends windows: open flags and places (twips).
    Flag SummaryWindowOpen = kOff, BetResultsWindowOpen = kOff, HandsWindowOpen = kOff, BetTrendsWindowOpen = kOff;
    float SummaryWindowLeft = 0, SummaryWindowTop = 0;        // Summary window's place
    float BetResultsWindowLeft = 0, BetResultsWindowTop = 0;  // Bet Results window's place
    float HandsWindowLeft = 0, HandsWindowTop = 0;            // Hands window's place
    float BetTrendsWindowLeft = 0, BetTrendsWindowTop = 0, BetTrendsWindowWidth = 0, BetTrendsWindowHeight = 0;
    std::string BetResultsSelection;   // "S" or "0" per bet in list order; "" none chosen
    Flag HandsShowPercent = kOff;      // the come-out table shows percentages
    int32_t BetTrendsPlayer = 0;       // seat the Bet Trends window shows, 0 none

    // Roll Totals and Roll Frequencies windows.
    int32_t RollTotalsDisplay = 0;         // rows: 0 totals, 1 combinations, 2 ordered combinations, 3 die faces
    Flag HideProbabilityBars = kOff;       // the graph shows the actual bars only
    Flag RollTotalsShowSkew = kOff;        // probable percentages from the matrix while skewed dice are in use
    int32_t RollTotalsHScroll = 0, RollTotalsVScroll = 0;  // scroll offsets, pixels
    Flag RollTotalsWindowOpen = kOff, RollFreqsWindowOpen = kOff;
    float RollTotalsWindowLeft = 0, RollTotalsWindowTop = 0, RollTotalsWindowWidth = 0, RollTotalsWindowHeight = 0;
    int32_t RollFreqsNumber = 0;           // list position of the event the Roll Frequencies window shows
    float RollFreqsWindowLeft = 0, RollFreqsWindowTop = 0;
    // The Roll Totals rows as last laid out and filled; element 0 of the
    // events holds the row count N, rows are 1..N (the printout reads them).
    std::array<int32_t, 37> RollTotalsRowEvents{};
    std::array<std::string, 37> RollTotalsRowLabels{};
    std::array<Color, 37> RollTotalsRowColor{};
    Color RollTotalsProbBarColor = 0;      // grey of the probability bars, probable figures and grid lines
    std::array<double, 37> RollTotalsTimesRolled{}, RollTotalsActualPercent{}, RollTotalsProbPercent{};
    Money RollTotalsGraphScale;            // percentage at the right end of the graph's axis

    // House advantage.
    Flag IncludeZeroOutcomes = kOff;  // a roll that decides nothing still counts as a decision
    std::array<double, 7> FireBetPointsProbability{};  // chance a hand ends with exactly k points made
    double FireBetRollsPerHand = 0;   // expected rolls from a hand's first come-out to the seven-out
    Flag ShowMiscData = kOff;         // the advantage table shows each bet's pace, not percentages
};
