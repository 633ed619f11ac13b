/*
 * Checks the figures of the sessions log: sum, mean, median, mode, deviation, outcome classes, and
 * the histogram of 525 buckets with its two sliders. A test puts records in the log with ShowLog,
 * calls UpdateSessionsLog, then compares the returned texts and colours, the boxes and the state
 * left in g.stats. The slider functions work on that state, so they need an update before them to
 * fill the buckets. With true as its first argument UpdateSessionsLog sets the value boxes afresh,
 * normally to the log's range; with false it takes the band from what the boxes hold.
 */
#include <gtest/gtest.h>

#include "state/Globals.h"
#include "stats/SessionsFixture.h"
#include "stats/SessionsStats.h"
#include "support/FakeProgress.h"

namespace {

constexpr std::array<bool, 3> kAll{true, true, true};

struct SessionsStatsTest : SessionsFixture {
    // Passed to each update and written by it, so one call's box texts are still there for the
    // next call within a test.
    SessionsBoxes boxes;
    // The statistic (# Rolls) of sessions that all broke even.
    SessionsFigures Values(const std::vector<int>& values, std::array<bool, 3> include = kAll) {
        std::vector<SessionRecord> sessions;
        for (int v : values) sessions.push_back(Session(0, v));
        ShowLog(sessions);
        return UpdateSessionsLog(true, boxes, include);
    }
    // The tests below fix these places in current: 0 sum, 1 mean, 2 median, 3 mode, 4 highest, 5
    // midrange, 6 lowest, 7 range, 8 variance, 9 standard deviation, 12 sum of the money results,
    // 14 advantage, 15 sessions in the band, 16 their share.
    std::string Text(const SessionsFigures& f, int i) { return f.current[size_t(i)].text; }
};

// Player 0 means nobody is chosen. Figures and boxes then turn blank, unlike the zeros that a
// chosen player's empty log shows.
TEST_F(SessionsStatsTest, NoPlayerBlanksEverythingAndReadsNoFile) {
    g.stats.SessionsLogPlayer = 0;
    boxes.value = {"5", "6"};
    const SessionsFigures f = UpdateSessionsLog(true, boxes, kAll);
    EXPECT_FALSE(f.player);
    EXPECT_EQ(boxes.value[0], "");
    EXPECT_EQ(f.current[0].text, "");
}

TEST_F(SessionsStatsTest, ALogLongerThanABlockIsReadWholeAndCanBeCancelled) {
    std::vector<int> values;
    for (int v = 1; v <= 9001; ++v) values.push_back(v);
    FakeProgress progress;
    SessionsFigures f = Values(values);
    EXPECT_EQ(f.sessions[3].text, "9,001");
    EXPECT_EQ(Text(f, 0), "40,513,501.0");   // the sum of 1..9001
    EXPECT_EQ(Text(f, 1), "4,501.0");
    EXPECT_EQ(Text(f, 2), "4,501.0");
    EXPECT_EQ(Text(f, 4), "9,001.0");
    ASSERT_EQ(progress.work.size(), 1u);
    // Progress counts three units a record, 9001 * 3 = 27,003, and its last step has to land
    // exactly on the total.
    EXPECT_EQ(progress.work[0].total, 3 * 9001);
    EXPECT_EQ(progress.work[0].steps.back(), 3 * 9001);
    EXPECT_TRUE(progress.work[0].ended);

    progress.cancelAtStep = 2;
    f = UpdateSessionsLog(true, boxes, kAll);
    // A cancel sets failed but leaves the failure text empty; a refused log sets failed and brings
    // a message, so a caller can tell the two apart.
    EXPECT_TRUE(f.failed);
    EXPECT_EQ(f.failure, "") << "a cancel is no error";
}

// With no sessions there is nothing to divide by, so mean, deviation and shares must come out as
// plain zeros, without the decimals that real values get.
TEST_F(SessionsStatsTest, AnEmptyLogShowsZeros) {
    const SessionsFigures f = Values({});
    EXPECT_EQ(f.sessions[3].text, "0");
    EXPECT_EQ(f.sessionsPct[0].text, "0");
    for (int i : {0, 1, 2, 4, 9, 12}) EXPECT_EQ(Text(f, i), "0") << i;
    EXPECT_EQ(Text(f, 14), "0 %");
    EXPECT_EQ(Text(f, 15), "0 sessions");
    EXPECT_EQ(Text(f, 16), "0%");
    EXPECT_EQ(f.highGames, "0");
    EXPECT_EQ(f.medianTitle, "") << "the median's title stays";
    EXPECT_EQ(boxes.value, (std::array<std::string, 2>{"0", "0"}));
    EXPECT_EQ(boxes.sd, (std::array<std::string, 2>{"0", "0"}));
}

TEST_F(SessionsStatsTest, TheMedianOfOddAndEvenCounts) {
    // An even count averages the two middle values: {4, 9, 4, 9} gives (4 + 9) / 2 = 6.5, and the
    // starred title marks such a median. In {4, 5, 9, 5} both middle values are 5, so the median
    // is a real value and the title stays plain. In the last case one bucket spans about 200,000 /
    // 524 = 382, so the nine values from 100,000 to 100,008 fall together, and the sixth of eleven
    // is 100,004.
    const struct { std::vector<int> values; std::string median, title; } cases[] = {
        {{1, 3}, "2.0", "   Median *"},
        {{10, 1, 2}, "2.0", "Median"},
        {{4, 9, 4, 9}, "6.5", "   Median *"},
        {{4, 5, 9, 5}, "5.0", "Median"},
        {{7}, "7.0", "Median"},
        // Close values share a bucket and need refining rounds.
        {{0, 100000, 100001, 100002, 100003, 100004, 100005, 100006, 100007, 100008, 200000}, "100,004.0", "Median"},
    };
    for (const auto& c : cases) {
        const SessionsFigures f = Values(c.values);
        EXPECT_EQ(Text(f, 2), c.median) << c.values.size();
        EXPECT_EQ(f.medianTitle, c.title) << c.values.size();
    }
}

TEST_F(SessionsStatsTest, DescriptiveFigures) {
    // The squared distances from the mean of 5 add up to 32; divided by all 8 sessions, not by 7,
    // they give the variance 4 and the deviation 2. The midrange is (2 + 9) / 2 = 5.5.
    const SessionsFigures f = Values({2, 4, 4, 4, 5, 5, 7, 9});
    EXPECT_EQ(Text(f, 0), "40.0");
    EXPECT_EQ(Text(f, 1), "5.0");
    EXPECT_EQ(Text(f, 4), "9.0");
    EXPECT_EQ(Text(f, 5), "5.5");
    EXPECT_EQ(Text(f, 6), "2.0");
    EXPECT_EQ(Text(f, 7), "7.0");
    EXPECT_EQ(Text(f, 8), "4.0");
    EXPECT_EQ(Text(f, 9), "2.0");
    EXPECT_EQ(Text(f, 15), "8 sessions");
    EXPECT_EQ(Text(f, 16), "100.0%");
    EXPECT_EQ(boxes.value, (std::array<std::string, 2>{"2", "9"}));
    // The ends of the range in deviations from the mean: (2 - 5) / 2 = -1.5 and (9 - 5) / 2 = 2.
    EXPECT_EQ(boxes.sd, (std::array<std::string, 2>{"-1.5", "2"}));
    EXPECT_EQ(g.stats.SessionsMarkerBuckets[0], 0.0f);
    EXPECT_EQ(g.stats.SessionsMarkerBuckets[1], 524.0f);
    // The mean (5) at bucket 524 * 3 / 7 = 224.57; whole deviations at 3,
    // 7 and 9 (buckets 75, 374 and 524); 1 lies below the lowest bucket.
    EXPECT_EQ(g.stats.SessionsMeanBucket, 225);
    // Row 3 of a bucket holds the grey of a deviation mark, stored as an amount; row 0 holds the
    // number of sessions in the bucket.
    for (int b : {75, 374, 524}) EXPECT_EQ(SessionsBucket(b, 3), Money(int64_t(RGB(128, 128, 128)))) << b;
    EXPECT_EQ(SessionsBucket(0, 0), Money(1));
    EXPECT_EQ(SessionsBucket(524, 2), Money(9));
}

// The spread is zero, so a value cannot be placed by its share of the range. All sessions go to
// the middle bucket, 524 / 2 = 262, while the sliders still stand at the two ends, and no other
// bucket carries a mark.
TEST_F(SessionsStatsTest, AllValuesEqual) {
    const SessionsFigures f = Values({3, 3, 3});
    EXPECT_EQ(SessionsBucket(262, 0), Money(3));
    EXPECT_EQ(g.stats.SessionsMeanBucket, 262);
    EXPECT_EQ(g.stats.SessionsMarkerBuckets[1], 524.0f);
    EXPECT_EQ(Text(f, 7), "0");
    EXPECT_EQ(Text(f, 10), "0");
    EXPECT_EQ(boxes.sd, (std::array<std::string, 2>{"0", "0"}));
    for (int b = 0; b < 525; ++b)
        if (b != 262) { EXPECT_EQ(SessionsBucket(b, 3), Money()) << b; }
}

TEST_F(SessionsStatsTest, ClassesCoverTheWholeLogAndTheIncludeBoxesFilter) {
    ShowLog({Session(5, 1), Session(0, 2), Session(-3, 3), Session(-8, 4)});
    // The outcome classes count the whole log even with each include box off; only the figures and
    // the included count drop to zero.
    SessionsFigures f = UpdateSessionsLog(true, boxes, {false, false, false});
    EXPECT_EQ(f.sessions[2].text, "2");
    EXPECT_EQ(f.sessionsPct[2].text, "50.0");
    EXPECT_EQ(f.sessionsPct[3].text, "100");
    EXPECT_EQ(Text(f, 0), "0");
    EXPECT_EQ(g.stats.SessionsIncludedCount, Money());

    f = UpdateSessionsLog(true, boxes, {true, false, true});
    // The first and third boxes admit the results 5, -3 and -8. Their values add up to 1 + 3 + 4 =
    // 8 and their results to -6.
    EXPECT_EQ(Text(f, 0), "8.0") << "sessions 1, 3 and 4";
    EXPECT_EQ(Text(f, 12), "-6.0");

    g.stats.SessionsBreakPointLow = -5;
    g.stats.SessionsBreakPointHigh = 5;
    f = UpdateSessionsLog(true, boxes, kAll);
    EXPECT_EQ(f.sessions[0].text, "0");
    // Both break points belong to the middle class: 5, 0 and -3 fall in it, the 5 exactly on the
    // upper bound, and only -8 lies outside.
    EXPECT_EQ(f.sessions[1].text, "3");
}

TEST_F(SessionsStatsTest, TheValueBoxes) {
    ShowLog({Session(0, 2), Session(0, 4), Session(0, 6), Session(0, 8)});
    boxes.value = {"1", "30"};  // out of range: clamped, the deviations recomputed
    boxes.sd = {"9", "9"};
    UpdateSessionsLog(false, boxes, kAll);
    EXPECT_EQ(boxes.value, (std::array<std::string, 2>{"2", "8"}));
    // The deviation is the root of 5 kept to four decimals, 2.2361, so the box shows (2 - 5) /
    // 2.2361 = -1.34162157. The unrounded root would give -1.34164079.
    EXPECT_EQ(boxes.sd[0], "-1.34162157");

    boxes.value = {"", "4"};  // from one deviation below the mean
    boxes.sd = {"-1", ""};
    SessionsFigures f = UpdateSessionsLog(false, boxes, kAll);
    // An empty value box is filled from its deviation box: 5 - 1 * 2.2361 = 2.7639. The band up to
    // 4 then holds one session.
    EXPECT_EQ(boxes.value[0], "2.7639");
    EXPECT_EQ(Text(f, 15), "1 session");

    boxes = {{"7", "3"}, {"x", "x"}};  // reversed: outside the gap
    f = UpdateSessionsLog(false, boxes, kAll);
    // A lower bound above the upper one selects what lies outside: 2 is below 3 and 8 is above 7,
    // which makes 2 of 4 sessions. The x in the deviation boxes does no harm, since filled value
    // boxes take precedence.
    EXPECT_EQ(Text(f, 15), "2 sessions");
    EXPECT_EQ(Text(f, 16), "50.0%");
}

TEST_F(SessionsStatsTest, TheModeIsTheFirstFullestBar) {
    // 525 buckets in bars of 105 make five bars. Two of them hold three sessions each, and the tie
    // goes to the lower one. The text names the lowest and highest value found in the bar, not the
    // bar's own edges.
    g.stats.SessionsBarWidth = 105;
    SessionsFigures f = Values({0, 1, 2, 500, 501, 502, 1000});
    EXPECT_EQ(Text(f, 3), "0 to 2.0");
    EXPECT_EQ(f.current[3].color, RGB(255, 0, 255)) << "from zero to above";
    EXPECT_EQ(f.highGames, "3");
    g.stats.SessionsBarWidth = 1;
    f = Values({5, 5, 9});
    EXPECT_EQ(Text(f, 3), "5.0");
    EXPECT_EQ(f.highGames, "2");
}

TEST_F(SessionsStatsTest, LargeCountsAndTheAdvantage) {
    std::vector<int> many(1234, 1);
    SessionsFigures f = Values(many);
    EXPECT_EQ(f.sessions[1].text, "1,234");
    EXPECT_EQ(Text(f, 15), "1,234 sessions");
    EXPECT_EQ(Text(f, 14), "0 %") << "no handle";

    SessionRecord r = Session(-5);
    r[kHandleField] = 200;
    ShowLog({r});
    f = UpdateSessionsLog(true, boxes, kAll);
    // The result over the handle: -5 / 200 = -2.5 %. Without a handle the figure stays at zero, as
    // above.
    EXPECT_EQ(Text(f, 14), "-2.5 %");
    EXPECT_EQ(f.current[14].color, RGB(192, 0, 0));
}

TEST_F(SessionsStatsTest, ADarkValueBackgroundTakesItsTextColour) {
    Background(RGB(0, 0, 80));
    const SessionsFigures f = Values({-4, 4});
    EXPECT_EQ(f.current[6].color, g.table.FormsBg2TextColor);
    EXPECT_TRUE(f.countColored);
}

TEST_F(SessionsStatsTest, TheSlidersOverTheBars) {
    // 12 sessions: three in the bar of buckets 0..104.
    g.stats.SessionsBarWidth = 105;
    Values({0, 0, 1, 500, 500, 500, 500, 500, 500, 500, 500, 525});
    // HistogramPointer reports what moved: 0 nothing, 2 slider 1, 3 both sliders. It also keeps
    // active up to date for the arrow keys.
    int active = 0;
    // Shift over the first bar: the band is that bar.
    EXPECT_EQ(HistogramPointer(0, 1, 10, 5, 524, active), 3);
    EXPECT_EQ(g.stats.SessionsMarkerBuckets[0], 0.0f);
    EXPECT_EQ(g.stats.SessionsMarkerBuckets[1], 104.0f);
    std::string count, share;
    BandCountTexts(count, share);
    EXPECT_EQ(count, "3 sessions");
    EXPECT_EQ(share, "25.0%");
    // Shift and Ctrl: everything but the bar.
    HistogramPointer(0, 3, 10, 5, 524, active);
    // A low slider above the high one wraps the band round the bar. The two zeros in bucket 0
    // still count; the 1, in bucket 1, is the session left out.
    EXPECT_EQ(g.stats.SessionsMarkerBuckets[0], 105.0f);
    EXPECT_EQ(g.stats.SessionsMarkerBuckets[1], 0.0f);
    BandCountTexts(count, share);
    EXPECT_EQ(count, "11 sessions") << "buckets 105..524 and bucket 0";
    // No button, no Shift: nothing; the right button moves slider 1.
    EXPECT_EQ(HistogramPointer(0, 2, 10, 5, 524, active), 0);
    EXPECT_EQ(HistogramPointer(2, 0, 524, 5, 524, active), 2);
    EXPECT_EQ(active, 1);
    EXPECT_EQ(g.stats.SessionsMarkerBuckets[1], 524.0f);
    // The arrow keys move the active slider, clamped to the buckets.
    HistogramArrowKey(1, 0, active);
    EXPECT_EQ(g.stats.SessionsMarkerBuckets[1], 524.0f);
    HistogramArrowKey(-1, 2, active);
    EXPECT_EQ(g.stats.SessionsMarkerBuckets[1], 419.0f) << "one bar left, at its end";

    std::string value, sd;
    SliderBoxes(0, 0, {0, 525, 400, 100}, value, sd);
    EXPECT_EQ(value, "0") << "the lowest value of the bucket";
    EXPECT_EQ(sd, "-4");
    SliderBoxes(1, 300, {0, 525, 400, 0}, value, sd);
    // No session lies in bucket 300, so its value comes from the scale: 300 * 525 / 524 =
    // 300.5725. A deviation of 0 gives 0 instead of a division by it.
    EXPECT_EQ(value, "300.5725");
    EXPECT_EQ(sd, "0");
}

TEST_F(SessionsStatsTest, ValuesTooFarApartForAnAmountAreRefusedWithTheMessage) {
    // A damaged log: the spread of its values does not fit an amount.
    ShowLog({Session(0, Money::Max()), Session(0, 0), Session(0, Money::Min())});
    const SessionsFigures f = UpdateSessionsLog(true, boxes, kAll);
    EXPECT_TRUE(f.failed);
    EXPECT_NE(f.failure.find("# Rolls"), std::string::npos) << f.failure;
    // A refused log must leave no partly filled histogram behind.
    for (int b = 0; b < kSessionBuckets; ++b) EXPECT_EQ(SessionsBucket(b, 0), 0) << b;
}

TEST_F(SessionsStatsTest, TheDeviationMarksOfValuesNearTheEndsOfTheScale) {
    // Mean and standard deviation span the whole range: one deviation
    // either side reaches the ends, and nothing is marked past them.
    const Money low = Money::FromRaw(-4'000'000'000'000'000'000), high = Money::FromRaw(5'000'000'000'000'000'000);
    ShowLog({Session(0, low), Session(0, high)});
    const SessionsFigures f = UpdateSessionsLog(true, boxes, kAll);
    ASSERT_FALSE(f.failed);
    std::vector<int> marked;
    for (int b = 0; b < kSessionBuckets; ++b)
        if (SessionsBucket(b, 3) != 0) marked.push_back(b);
    // The mean is 0.5e18 raw and the deviation 4.5e18. Two deviations up would be 9.5e18, past the
    // 9.22e18 of a signed 64-bit number, and a wrapped sum could put a mark on a wrong bucket.
    EXPECT_EQ(marked, (std::vector<int>{0, 262, 524}));
}

TEST_F(SessionsStatsTest, NoIncludedSessionLeavesTheSlidersAlone) {
    Values({1, 2}, {false, false, false});
    int active = 0;
    // The records are in the log, but none is included, so a plain left click has no band to
    // change and reports 0.
    EXPECT_EQ(HistogramPointer(1, 0, 50, 5, 524, active), 0);
}

TEST_F(SessionsStatsTest, OutcomeCaptionsFollowTheBreakPoints) {
    // Words serve only when both break points are 0; equal points other than 0 shrink the middle
    // caption to one number.
    const struct { Money low, high; std::array<std::string, 3> captions; } cases[] = {
        {0, 0, {"Won", "Broke-even", "Lost"}},
        {-50, 50, {"> 50", "-50 - 50", "< -50"}},
        {25, 25, {"> 25", "25", "< 25"}},
    };
    for (const auto& c : cases) EXPECT_EQ(OutcomeCaptions(c.low, c.high), c.captions);
}

}  // namespace
