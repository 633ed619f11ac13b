/*
 * Reads one player's sessions log in several passes and turns a chosen statistic into sums,
 * spread, median, mode, shape and a histogram, then lets sliders and arrow keys pick a band of
 * that histogram. UpdateSessionsLog leaves the bucket table, marker positions and included count
 * in g.stats; SliderBoxes, BandCountTexts and the pointer functions work from that state without
 * opening the log, so it has to run first. Each bucket keeps a count with its lowest and highest
 * value, so the median can be narrowed pass by pass without holding the sessions in memory.
 */
#include "stats/SessionsStats.h"

#include <algorithm>
#include <cmath>

#include "state/Globals.h"
#include "core/Numeric.h"
#include "core/Ports.h"
#include "core/TextHelpers.h"
#include "stats/SessionsLog.h"

namespace {

constexpr Color kBlue = RGB(0, 0, 255), kDarkRed = RGB(192, 0, 0), kBlack = 0, kMagenta = RGB(255, 0, 255);
constexpr Color kGrey = RGB(128, 128, 128);
// The three sections are for positive, negative and zero values.
constexpr char kFour[] = "#,##0.0###;-#,##0.0###;0", kTwo[] = "#,##0.0#;-#,##0.0#;0";
constexpr int kLast = kSessionBuckets - 1;

// Counts v in the bucket at b: b[0] is the count, b[1] the lowest and b[2] the highest value. A
// count of zero marks b[1] and b[2] as unset, so the count has to rise last; otherwise a first
// value of 7 would be compared with the cleared 0 and leave the lowest at 0.
void Put(Money* b, Money v) {
    if (v < b[1] || b[0] == Money()) b[1] = v;
    if (v > b[2] || b[0] == Money()) b[2] = v;
    b[0] += 1;
}

// A sum that refuses to wrap round.
void Add(Money& a, Money b) {
    int64_t r;
    if (__builtin_add_overflow(a.Raw(), b.Raw(), &r)) throw FileFault("Overflow", 6);
    a = Money::FromRaw(r);
}

// The spread of the values, refused (as a sum is) when it does not fit:
// every bucket is found from it.
Money Range(Money high, Money low) {
    int64_t r;
    if (__builtin_sub_overflow(high.Raw(), low.Raw(), &r)) throw FileFault("Overflow", 6);
    return Money::FromRaw(r);
}

// a - b, worked out in 128 bits: the mean and a typed value may lie
// anywhere, so their distance may not fit an amount.
double Apart(Money a, Money b) { return double(__int128(a.Raw()) - b.Raw()) / double(Money::kScale); }

// An amount near the ends of the scale: a sum that would not fit stops at
// the largest or smallest amount, as a rounded value does.
Money Saturated(__int128 raw) {
    if (raw > Money::Max().Raw()) return Money::Max();
    if (raw < Money::Min().Raw()) return Money::Min();
    return Money::FromRaw(int64_t(raw));
}
// The sum is formed in 128 bits, so it cannot wrap before Saturated limits it.
Money Shifted(Money a, Money b) { return Saturated(__int128(a.Raw()) + b.Raw()); }

// 524 x (v - low) / range, as a bucket position.
double Scaled(Money v, Money low, Money range) {
    // The product is taken in 128 bits because 524 times a large raw distance can pass 64 bits.
    // Range must not be zero, so callers deal with equal ends first. With low -100 and range 262,
    // the value 0 lands at 524 x 100 / 262 = 200.
    return std::fabs(double(524 * (__int128(v.Raw()) - low.Raw())) / double(range.Raw()));
}
int BucketOf(Money v, Money low, Money range) { return int(CLng(Scaled(v, low, range))); }

Money Rounded(double v) { return Money::FromDouble(v); }

// The sign colours are used only on a bright value background (170 or more); on a darker one the
// form's own text colour replaces them.
Color OnValueBack(Color rule) {
    return g.table.FormsBg2Brightness >= 170 ? rule : g.table.FormsBg2TextColor;
}
Color BySign(double v) { return OnValueBack(v < 0 ? kDarkRed : v > 0 ? kBlue : kBlack); }
Color AboveZero(double v) { return OnValueBack(v > 0 ? kBlue : kBlack); }

Figure Signed(Money v, std::string_view pattern) { return {FormatPattern(v, pattern), BySign(v.ToDouble())}; }
Figure Positive(Money v, std::string_view pattern) { return {FormatPattern(v, pattern), AboveZero(v.ToDouble())}; }

std::string SessionsWord(int64_t count) {
    return FormatPattern(double(count), "#,###;-#,###;0") + (count == 1 ? " session" : " sessions");
}

// The user cancelled the figures' passes over the log.
struct Cancelled {};

// Reads the log's sessions of the included classes in large blocks, each
// pass over the log stepping the window's progress.
class IncludedSessions {
public:
    // Keeps references to the log, the class choice and the progress scope, so all three must
    // outlive this object.
    IncludedSessions(SessionsLogFile& log, const std::array<bool, 3>& include, ProgressScope& progress)
        : log_(log), include_(include), progress_(progress) {}
    // Every session, whether included or not.
    template <class F> void ForEachSession(F f) {
        // Cancelling is noticed between blocks and leaves the pass by an exception, because the
        // log's ForEach ignores what this callback returns.
        log_.ForEach(f, [this](int64_t read) {
            // Three passes make the whole; refining the median may take more.
            if (!progress_.Step(std::min(done_ + read, 3 * log_.Count()))) throw Cancelled{};
        });
        // Moved on only after a whole pass, since `read` starts again from the first session in
        // the next one.
        done_ += log_.Count();
    }
    template <class F> void ForEach(F f) {
        const auto& st = g.stats;
        ForEachSession([&](const auto& r) {
            // Classes are worked out afresh in each pass, so the break points must stay the same
            // between passes for the counts to agree.
            if (include_[size_t(ClassOfSession(r[kNetField], st.SessionsBreakPointLow, st.SessionsBreakPointHigh))])
                f(r);
        });
    }

private:
    SessionsLogFile& log_;
    const std::array<bool, 3>& include_;
    ProgressScope& progress_;
    int64_t done_ = 0;   // sessions read by the passes before
};

// The median search over one table of buckets, continuing the running
// count c and the previous top p. Settles the median or narrows the range.
struct MedianSearch {
    // pos is the wanted rank and may end in a half; c counts the values below the part still
    // searched, p is the highest value of the last filled bucket passed, and lo and hi bound the
    // range to refine.
    Money pos, c, p, median, lo, hi;
    bool settled = false, starred = false;
    // With 5 values pos is 3: bucket counts 2 and 3 give c = 2, then 5, and the second bucket
    // starts at rank 3, so the median lies inside it. With 4 values pos is 2.5: counts 2 and 2
    // make the second bucket start at rank 3, past pos, so the median falls between the buckets
    // and is the average of p and that bucket's lowest value.
    void Scan(const Money* table) {
        for (int i = 0; i <= kLast; ++i) {
            const Money* b = table + 4 * i;
            c += b[0];
            if (c < pos) {
                // Empty buckets must not touch p, or a gap between two middle values would pull
                // the average towards 0.
                if (b[0] > Money()) p = b[2];
                continue;
            }
            // The rank of this bucket's first value.
            const Money t = c - b[0] + 1;
            if (t <= pos) {
                // When all values in the bucket are equal, the rank inside it does not matter.
                if (b[1] == b[2]) {
                    median = b[1];
                    settled = true;
                } else {
                    lo = b[1];
                    hi = b[2];
                    // Takes the bucket's values out of the count again, because the refined table
                    // will count them once more in finer buckets.
                    c -= b[0];
                }
            } else {
                median = Money::FromRaw(DivRoundHalfEven(__int128(b[1].Raw()) + p.Raw(), 2));
                settled = starred = true;
            }
            return;
        }
        settled = true;  // the middle lies past every bucket: nothing left to refine
    }
    // Spreads the values from lo to hi over a whole table. The two ends are pinned to the first
    // and last bucket, so no bucket can hold both and the next range is always smaller. hi - lo
    // cannot overflow, as it is no wider than the range already checked by Range.
    void PutRefined(Money* table, Money v) const {
        int b;
        // Cells 525 and 526 collect the values outside the range; Scan stops at kLast and never
        // reads them. The values below lo are already in c.
        if (v < lo) b = 525;
        else if (v > hi) b = 526;
        else if (v == lo) b = 0;
        else if (v == hi) b = kLast;
        else b = BucketOf(v, lo, hi - lo);
        Put(table + 4 * b, v);
    }
};

}  // namespace

// The table is flat, four cells to a bucket: count, lowest value, highest value and the colour of
// a mark. Neither index is checked, so callers keep b within 0 to kLast.
Money& SessionsBucket(int b, int c) { return g.stats.SessionsBuckets[size_t(b * 4 + c)]; }

Money BoxNumber(const std::string& text) { return Rounded(Val(text)); }

// With mean 10 and deviation 4, a value of 16 gives 1.5. A deviation of zero gives "0" instead of
// a division by zero.
std::string DeviationText(double value, Money mean, Money sd) {
    if (sd <= Money()) return "0";
    return FormatPattern(Apart(Rounded(value), mean) / sd.ToDouble(), "0.########;-0.########;0");
}

SessionsFigures UpdateSessionsLog(bool clearBoxes, SessionsBoxes& boxes, const std::array<bool, 3>& include) {
    auto& st = g.stats;
    SessionsFigures out;
    if (clearBoxes) boxes = {};
    // Emptied before the seat is checked, so that a call without a valid player leaves no old
    // histogram behind.
    std::fill(st.SessionsBuckets.begin(), st.SessionsBuckets.end(), Money());
    const int seat = st.SessionsLogPlayer;
    if (seat < 1 || seat > 8) return out;
    out.player = true;
    const int stat = std::clamp(st.SessionsStat, 0, kSessionFields - 1);
    const int width = st.SessionsBarWidth > 0 ? st.SessionsBarWidth : 5;
    // Set to zero before the log is opened, because `failed` uses it to tell a log that could not
    // be opened, which gets no message, from one that failed while being worked on.
    st.SessionsLogCount = Money();
    // A damaged log's refusals, and a figure that no amount or whole number
    // holds, end the figures with the error named.
    const auto failed = [&](const char* description, int number) {
        out.failed = true;
        if (st.SessionsLogCount > Money()) {
            SetLastError(description, number, "UpdateSessionsLog");
            std::fill(st.SessionsBuckets.begin(), st.SessionsBuckets.end(), Money());
            out.failure = std::string("An error has occurred in calculating the statistics for ") +
                          kSessionStatNames[size_t(stat)] + ". \rThis may have been due to excessive variance or "
                          "corruption in your data.\rYou should be able to view the actual data by selecting "
                          "\"Display Data\"";
        }
    };
    try {
        SessionsLogFile log(g.players.SessionsLogPaths[size_t(seat)]);
        st.SessionsLogCount = Money(log.Count());
        st.SessionsIncludedCount = Money();
        // The total is three passes' worth of sessions; further median passes leave the bar at its
        // end.
        ProgressScope progress("Sessions Log", "Working out the figures of the sessions log ...", 3 * log.Count());
        IncludedSessions sessions(log, include, progress);

        // Pass 1: classes over the whole log, and the included sessions' sums.
        std::array<int64_t, 3> classes{};
        int64_t n = 0;
        Money sum, high, low, net, handle;
        sessions.ForEachSession([&](const auto& r) {
            const SessionClass c = ClassOfSession(r[kNetField], st.SessionsBreakPointLow, st.SessionsBreakPointHigh);
            ++classes[size_t(c)];
            if (!include[size_t(c)]) return;
            const Money v = r[size_t(stat)];
            Add(handle, r[kHandleField]);
            Add(net, r[kNetField]);
            Add(sum, v);
            // The first included session sets both ends, so a statistic that is always negative
            // does not keep 0 as its highest value.
            if (n == 0 || v > high) high = v;
            if (n == 0 || v < low) low = v;
            ++n;
        });
        st.SessionsIncludedCount = Money(n);
        // Must come before the second pass, whose bucket positions divide by it.
        const Money range = Range(high, low);

        // Pass 2: spread and buckets.
        Money mean, sd;
        double variance = 0;
        if (n > 0) {
            mean = Rounded(sum.ToDouble() / double(n));
            double squares = 0;
            sessions.ForEach([&](const auto& r) {
                const Money v = r[size_t(stat)];
                const double d = Apart(v, mean);
                squares += d * d;
                // When all values are equal the range is zero, so they go to the middle bucket,
                // 262. The two ends are pinned, so that rounding cannot move them.
                const int b = low == high ? 262 : v == low ? 0 : v == high ? kLast : BucketOf(v, low, range);
                Put(&SessionsBucket(b, 0), v);
            });
            // Divided by n, not n - 1: the included sessions count as the whole population.
            variance = squares / double(n);
            sd = Rounded(std::sqrt(variance));
        }

        // The value boxes: an empty one from its partner, then into range.
        auto plain = [](Money v) { return PlainMoney(v); };
        auto deviation = [&](int k) { boxes.sd[size_t(k)] = DeviationText(Val(boxes.value[size_t(k)]), mean, sd); };
        // The order of these steps matters. Boxes with neither text take the lowest and highest
        // value, a value still missing comes from its deviation, and only then is a missing
        // deviation worked out from its value.
        if (boxes.value[0].empty() && boxes.sd[0].empty()) boxes.value[0] = plain(low);
        if (boxes.value[1].empty() && boxes.sd[1].empty()) boxes.value[1] = plain(high);
        for (int k = 0; k < 2; ++k)
            if (boxes.value[size_t(k)].empty())
                boxes.value[size_t(k)] = plain(Shifted(mean, Rounded(sd.ToDouble() * Val(boxes.sd[size_t(k)]))));
        for (int k = 0; k < 2; ++k)
            if (boxes.sd[size_t(k)].empty()) deviation(k);
        for (int k = 0; k < 2; ++k) {
            const double v = Val(boxes.value[size_t(k)]);
            // A value moved back into range gets a new deviation. With mean 10, deviation 4 and
            // highest value 14, a typed 1.5 first gives 16, then 14 and a deviation of 1.
            if (v < low.ToDouble()) {
                boxes.value[size_t(k)] = plain(low);
                deviation(k);
            } else if (v > high.ToDouble()) {
                boxes.value[size_t(k)] = plain(high);
                deviation(k);
            }
        }

        // Median, first level, over the histogram's buckets.
        MedianSearch median;
        // The buckets and the two cells for values outside the range, four amounts each.
        std::vector<Money> refined(527 * 4);
        if (n > 0) {
            // Ratio keeps the half: 4 sessions give 2.5, 5 give 3.
            median.pos = Money::Ratio(n + 1, 2);
            median.Scan(&SessionsBucket(0, 0));
        }

        // Pass 3: shape, the value count and the first refinement.
        Money skewSum, kurtSum, skew, kurtosis;
        int64_t valueCount = 0;
        if (n > 0) {
            // Read after the boxes were brought into range, so the count fits what they show.
            const double a = Val(boxes.value[0]), b = Val(boxes.value[1]);
            sessions.ForEach([&](const auto& r) {
                const Money v = r[size_t(stat)];
                if (sd > Money()) {
                    const double z = Apart(v, mean) / sd.ToDouble();
                    Add(skewSum, Rounded(z * z * z));
                    Add(kurtSum, Rounded(z * z * z * z));
                }
                const double x = v.ToDouble();
                // With the first value above the second, the band is the two tails: 100 and -50
                // count the sessions at 100 or more and at -50 or less.
                if (b >= a ? (a <= x && x <= b) : (x >= a || x <= b)) ++valueCount;
                if (!median.settled) median.PutRefined(refined.data(), v);
            });
            if (sd > Money()) {
                skew = Rounded(skewSum.ToDouble() / double(n));
                // Less 3, so that a normal distribution gives 0.
                kurtosis = Rounded(kurtSum.ToDouble() / double(n) - 3);
            }
            // Each round leaves out at least one end of the range before.
            for (int round = 0; !median.settled && round < 10000; ++round) {
                // The first round scans what the third pass collected; later ones scan a table
                // that was cleared and filled again for the narrower range.
                median.Scan(refined.data());
                if (median.settled) break;
                std::fill(refined.begin(), refined.end(), Money());
                sessions.ForEach([&](const auto& r) { median.PutRefined(refined.data(), r[size_t(stat)]); });
            }
            // The star marks a median averaged from two neighbouring values, which may be no
            // session's own value.
            out.medianTitle = median.starred ? "   Median *" : "Median";
        }

        // Mode: the fullest bar, the first of equal ones.
        int64_t best = 0;
        Money modeLow, modeHigh;
        for (int c = 0; c <= kLast; c += width) {
            int64_t count = 0;
            Money barLow, barHigh;
            bool any = false;
            for (int i = c; i < c + width && i <= kLast; ++i) {
                // An empty bucket's lowest and highest cells hold a plain 0 and must not widen the
                // bar.
                if (SessionsBucket(i, 0) <= Money()) continue;
                count += SessionsBucket(i, 0).Fix();
                if (!any || SessionsBucket(i, 1) < barLow) barLow = SessionsBucket(i, 1);
                if (!any || SessionsBucket(i, 2) > barHigh) barHigh = SessionsBucket(i, 2);
                any = true;
            }
            // Only a larger count replaces the best, which is what keeps the first of equal bars.
            if (count > best) {
                best = count;
                modeLow = barLow;
                modeHigh = barHigh;
            }
        }
        out.highGames = std::to_string(best);

        // Sliders, the mean's bucket and the marks.
        if (n > 0) {
            for (int k = 0; k < 2; ++k)
                st.SessionsMarkerBuckets[size_t(k)] =
                    range <= Money() ? float(k ? kLast : 0) : float(Scaled(BoxNumber(boxes.value[size_t(k)]), low, range));
            st.SessionsMeanBucket = low == high ? 262 : BucketOf(mean, low, range);
            const bool light = g.table.FormsBg1Brightness > 160;
            const Color meanColor = mean < Money()    ? (light ? RGB(255, 0, 0) : RGB(255, 195, 195))
                                    : mean == Money() ? g.table.FormsBg1TextColor
                                                      : (light ? kBlue : RGB(0, 255, 255));
            SessionsBucket(st.SessionsMeanBucket, 3) = Money(int64_t(meanColor));
            if (sd > Money()) {
                // The bucket of mean + i deviations (i may be negative), in
                // 128 bits: a few deviations may reach past every amount.
                const auto deviationBucket = [&](int64_t i) {
                    const __int128 at = __int128(mean.Raw()) + __int128(sd.Raw()) * i - low.Raw();
                    return CLng(double(524 * at) / double(range.Raw()));
                };
                // With low 0, range 524, mean 262 and deviation 100, the marks upwards are at 362
                // and 462, and 562 ends the loop; downwards they are at 162 and 62, and -38 ends
                // it.
                for (int64_t i = 1; i < 1000000; ++i) {
                    const int64_t b = deviationBucket(i);
                    if (b >= kSessionBuckets) break;
                    if (b >= 0) SessionsBucket(int(b), 3) = Money(int64_t(kGrey));
                }
                for (int64_t i = 1; i < 1000000; ++i) {
                    const int64_t b = deviationBucket(-i);
                    if (b < 0) break;
                    if (b < kSessionBuckets) SessionsBucket(int(b), 3) = Money(int64_t(kGrey));
                }
            }
        }

        // The labels.
        const Money total = st.SessionsLogCount;
        // Counts and shares cover the whole log, including classes left out of the other figures,
        // so the shares are of the total and not of the included sessions.
        for (int c = 0; c < 3; ++c) {
            const double count = double(classes[size_t(c)]);
            out.sessions[size_t(c)] = {FormatPattern(count, kCountPattern), AboveZero(count)};
            out.sessionsPct[size_t(c)] =
                total <= Money() ? Figure{"0", OnValueBack(kBlack)}
                                 : Figure{FormatPattern(100 * count / total.ToDouble(), "0.0#;-0.0#;0"), AboveZero(count)};
        }
        out.sessions[3] = Positive(total, kCountPattern);
        out.sessionsPct[3] = total <= Money() ? Figure{"0", OnValueBack(kBlack)} : Figure{"100", OnValueBack(kBlue)};

        auto& f = out.current;
        f[0] = Signed(sum, kFour);
        f[1] = Signed(mean, kTwo);
        f[2] = Signed(median.median, kFour);
        f[3].text = FormatPattern(modeLow, kFour);
        if (modeHigh != modeLow) f[3].text += " to " + FormatPattern(modeHigh, kFour);
        // Magenta is for a bar that is not wholly on one side of zero, such as -5 to 10 or 0 to
        // 10.
        f[3].color = OnValueBack(modeLow > Money() && modeHigh > Money()   ? kBlue
                                 : modeLow < Money() && modeHigh < Money() ? kDarkRed
                                 : modeLow == Money() && modeHigh == Money() ? kBlack
                                                                             : kMagenta);
        f[4] = Signed(high, kFour);
        // Added as doubles, because the sum of two large amounts might not fit an amount.
        const double mid = (low.ToDouble() + high.ToDouble()) / 2;
        f[5] = {FormatPattern(mid, kFour),
                OnValueBack(mid > 0 ? kBlue : low + range / int64_t(2) < Money() ? kDarkRed : kBlack)};
        f[6] = Signed(low, kFour);
        f[7] = Positive(range, kFour);
        f[8] = {FormatPattern(variance, kTwo), AboveZero(variance)};
        f[9] = Positive(sd, kTwo);
        f[10] = Signed(skew, kTwo);
        f[11] = Signed(kurtosis, kTwo);
        f[12] = Signed(net, kTwo);
        f[13] = Signed(handle, kTwo);
        // The ratio of net to handle is passed on as it is, not multiplied by 100 here as the
        // share of sessions is; a handle of zero gives 0 and avoids the division.
        const Money advantage = handle == Money() ? Money() : net / handle;
        f[14] = {FormatPattern(advantage, "#,##0.0# %;-#,##0.0# %;0 %"), BySign(advantage.ToDouble())};
        f[15].text = SessionsWord(valueCount);
        f[16].text = n == 0 ? "0%" : FormatPattern(100.0 * double(valueCount) / double(n), kTwo) + "%";
        out.countColored = g.table.FormsBg2Brightness < 170;
        if (out.countColored) f[15].color = f[16].color = g.table.FormsBg2TextColor;
    } catch (const Cancelled&) {
        // Nothing half worked out is shown; the window keeps its labels.
        out.failed = true;
        // `failure` stays empty here, which tells a cancelled run from one that has an error to
        // show.
        std::fill(st.SessionsBuckets.begin(), st.SessionsBuckets.end(), Money());
    } catch (const FileFault& e) {
        failed(e.what(), e.number);
    } catch (const NumberOverflow& e) {
        failed(e.what(), NumberOverflow::kNumber);
    }
    return out;
}

// Turns slider position q into a value: with low -100 and range 200, position 262 gives 0. If the
// bucket there holds sessions, the value becomes its lowest one for slider 0 and its highest one
// for the other, so that the band takes in the whole bucket.
void SliderBoxes(int k, float q, const SliderFigures& f, std::string& value, std::string& sd) {
    value = PlainMoney(Shifted(f.low, Rounded(f.range.ToDouble() * double(q) / 524)));
    const int b = std::clamp(int(CLng(q)), 0, kLast);
    if (SessionsBucket(b, 0) > Money()) value = PlainMoney(SessionsBucket(b, k == 0 ? 1 : 2));
    // Worked out from the text just made, so that the two boxes agree.
    sd = f.sd > 0 ? FormatPattern((Val(value) - f.mean) / f.sd, "0.########;-0.########;0") : "0";
}

// Adds up whole buckets between the markers, without reading the log. With the first marker at 400
// and the second at 100 the band wraps: 400 to the last bucket, and 0 to 100.
void BandCountTexts(std::string& count, std::string& share) {
    const auto& st = g.stats;
    // Clamped because HistogramPointer can put the second marker past the last bucket when the bar
    // width does not divide the table evenly.
    const int s0 = std::clamp(int(CLng(st.SessionsMarkerBuckets[0])), 0, kLast);
    const int s1 = std::clamp(int(CLng(st.SessionsMarkerBuckets[1])), 0, kLast);
    int64_t n = 0;
    auto add = [&](int from, int to) {
        for (int i = from; i <= to; ++i) n += SessionsBucket(i, 0).Fix();
    };
    if (s0 <= s1) add(s0, s1);
    else {
        add(s0, kLast);
        add(0, s1);
    }
    count = SessionsWord(n);
    const double included = st.SessionsIncludedCount.ToDouble();
    share = FormatPattern(included > 0 ? double(n) * 100 / included : 0.0, kTwo) + "%";
}

// Moves the markers and returns which ones: 1 for the first, 2 for the second, 3 for both. Button
// 1 or 2 moves its own slider and makes it the active one; shift 1 or 3 moves both, whatever the
// button.
int HistogramPointer(int button, int shift, double x, double y, double scaleWidth, int& activeSlider) {
    auto& st = g.stats;
    if (button == 0 && (shift == 0 || shift == 2)) return 0;
    if (st.SessionsIncludedCount <= Money()) return 0;
    const int w = st.SessionsBarWidth > 0 ? st.SessionsBarWidth : 5;
    double a;
    // A y of -999 means that x is already a bucket position, as the arrow keys send it, and
    // scaleWidth is not used.
    if (y == -999) a = std::clamp(x, 0.0, double(kLast));
    else a = std::floor(std::clamp(x, 0.0, scaleWidth) * 524 / scaleWidth);
    int moved = 0;
    if (button == 1) activeSlider = 0;
    if (shift == 1 || shift == 3 || button == 1) {
        double b = a;
        // Any shift snaps to bars. With width 5 and position 13, shift 1 selects the bar with
        // markers 10 and 14. Shift 3 gives 15 and 9, which wraps, so the band is everything except
        // that bar.
        if (shift > 0) b = std::floor(b / w) * w;
        if (shift == 3) b = std::min(b + w, double(kLast));
        st.SessionsMarkerBuckets[0] = float(b);
        moved |= 1;
    }
    if (button == 2) activeSlider = 1;
    if (shift == 1 || shift == 3 || button == 2) {
        if (shift > 0) a = std::floor(a / w) * w + w - 1;
        if (shift == 3) a = std::max(a - w, 0.0);
        st.SessionsMarkerBuckets[1] = float(a);
        moved |= 2;
    }
    return moved;
}

int HistogramArrowKey(int direction, int shift, int& activeSlider) {
    const auto& st = g.stats;
    // Moves the left-out bar to its neighbour. Markers 15 and 9 leave out 10 to 14; a step right
    // starts from 15 and gives 20 and 14, a step left starts from 9 and gives 10 and 4.
    if (shift == 3)
        return HistogramPointer(0, 3, st.SessionsMarkerBuckets[direction < 0 ? 1 : 0], -999, 1, activeSlider);
    const int step = shift > 0 ? (st.SessionsBarWidth > 0 ? st.SessionsBarWidth : 5) : 1;
    const int k = activeSlider;
    // The active slider's number plus one stands for the button, so the key moves the slider that
    // was last clicked.
    return HistogramPointer(k + 1, shift, st.SessionsMarkerBuckets[size_t(k)] + direction * step, -999, 1,
                            activeSlider);
}

// Break points other than two zeros are spelled out: -10 and 20 give "> 20", "-10 - 20" and "<
// -10". Equal ones show a single amount in the middle.
std::array<std::string, 3> OutcomeCaptions(Money low, Money high) {
    if (low == Money() && high == Money()) return {"Won", "Broke-even", "Lost"};
    return {"> " + PlainMoney(high), low == high ? PlainMoney(low) : PlainMoney(low) + " - " + PlainMoney(high),
            "< " + PlainMoney(low)};
}
