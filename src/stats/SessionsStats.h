// The statistics of the sessions window: the logged sessions of one player
// split into won, broke-even and lost, and for the chosen statistic of the
// included sessions the descriptive figures, a histogram of 525 buckets and
// the count between the two value boxes. The log is read in large blocks
// in a few passes; the median comes from refining buckets, not sorting, so
// memory does not grow with the log.
#pragma once
#include <array>
#include <string>

#include "core/Types.h"
#include "stats/StatFormat.h"

inline constexpr int kSessionBuckets = 525;

// The two value boxes and their standard-deviation partners; an empty box
// is computed from its partner.
struct SessionsBoxes {
    std::array<std::string, 2> value, sd;
};

struct SessionsFigures {
    bool player = false;                    // false: no player, every label blank
    std::array<Figure, 4> sessions, sessionsPct;  // won, broke-even, lost, total
    std::array<Figure, 17> current;         // 0..14 the figures, 15 the value count, 16 its share
    bool countColored = false;              // 15 and 16 take their colour (else it stays)
    std::string highGames;                  // top of the histogram's scale
    std::string medianTitle;                // "" leaves the title as it is
    bool failed = false;                    // the passes stopped on an error
    std::string failure;                    // the box to show then ("" for none)
};

// Column c of bucket b of SessionsBuckets: 0 sessions, 1 lowest value,
// 2 highest value, 3 mark colour (0 none).
Money& SessionsBucket(int b, int c);

// Recomputes everything for SessionsLogPlayer's log and the statistic
// SessionsStat: fills the empty boxes (after emptying all four when
// `clearBoxes`), leaves the bucket, marker and count state in g.stats and
// returns the label texts. `include` holds the Won, Broke-even and Lost
// boxes.
SessionsFigures UpdateSessionsLog(bool clearBoxes, SessionsBoxes& boxes, const std::array<bool, 3>& include);

// "0.########" for a distance in standard deviations (value - mean) / sd,
// "0" when sd is 0 or less.
std::string DeviationText(double value, Money mean, Money sd);
// The plain text of a box's number (blanks skipped, leading number) as money.
Money BoxNumber(const std::string& text);

// The histogram's sliders. The figures come from the window's labels.
struct SliderFigures {
    Money low, range;   // read as money from the Low and Range labels
    double mean = 0, sd = 0;
};
// Texts of slider k's value and deviation boxes at bucket position q.
void SliderBoxes(int k, float q, const SliderFigures& f, std::string& value, std::string& sd);
// The sessions between the sliders (both ends whole buckets, crossing
// counts the two ends): "3 sessions" and "25.0%".
void BandCountTexts(std::string& count, std::string& share);
// The pointer or an arrow key over the histogram. Button 1 left, 2 right;
// shift 1 Shift, 2 Ctrl, 3 both; y == -999 means x is a bucket position
// from the keyboard. Moves the sliders in SessionsMarkerBuckets; returns
// which of them moved (bit 0 slider 0, bit 1 slider 1); activeSlider takes
// the slider a button chose.
int HistogramPointer(int button, int shift, double x, double y, double scaleWidth, int& activeSlider);
// An arrow key (left -1, right +1) over the histogram, as a pointer call.
int HistogramArrowKey(int direction, int shift, int& activeSlider);

// The Set Break-point command's outcome captions for the break points.
std::array<std::string, 3> OutcomeCaptions(Money low, Money high);
