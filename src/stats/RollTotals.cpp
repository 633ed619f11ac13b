/*
 * Lists, counts and paints the roll totals in four display modes, each a fixed table of labels and
 * event numbers. FillRollTotalsRows copies the chosen mode into g.stats, FigureRollTotals fills
 * the counts, percentages and graph scale for those rows, and the two drawing functions read them
 * back, so they have to run in that order. Slot 0 of the row events holds the number of rows and
 * the rows start at 1. The panel height, row unit and label pitch come from the same mode table,
 * which keeps bars, rules and labels in step.
 */
#include "stats/RollTotals.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/Colors.h"
#include "state/Globals.h"
#include "core/Numeric.h"
#include "game/ProbabilityMatrix.h"
#include "stats/StatFormat.h"

namespace {

// One line of the display: its printed label and the event number that indexes the roll counters.
struct Row {
    const char* label;
    int event;
};

// The rows of each display mode, top to bottom.
constexpr Row kTotals[] = {{"2", 2}, {"3", 3}, {"4", 4},   {"5", 5},   {"6", 6},  {"7", 7},
                           {"8", 8}, {"9", 9}, {"10", 10}, {"11", 11}, {"12", 12}};
constexpr Row kPairs[] = {{"1.1", 2},  {"1.2", 3},  {"1.3", 26}, {"2.2", 13}, {"1.4", 31}, {"2.3", 32}, {"1.5", 37},
                          {"2.4", 38}, {"3.3", 14}, {"1.6", 45}, {"2.5", 46}, {"3.4", 47}, {"2.6", 52}, {"3.5", 53},
                          {"4.4", 15}, {"3.6", 58}, {"4.5", 59}, {"4.6", 62}, {"5.5", 16}, {"5.6", 11}, {"6.6", 12}};
// All 36 ordered results, so 1.2 and 2.1 have events of their own here.
constexpr Row kOrdered[] = {
    {"1.1", 2},  {"1.2", 22}, {"2.1", 23}, {"1.3", 24}, {"3.1", 25}, {"2.2", 13}, {"1.4", 27}, {"4.1", 28}, {"2.3", 29},
    {"3.2", 30}, {"1.5", 33}, {"5.1", 34}, {"2.4", 35}, {"4.2", 36}, {"3.3", 14}, {"1.6", 39}, {"6.1", 40}, {"2.5", 41},
    {"5.2", 42}, {"3.4", 43}, {"4.3", 44}, {"2.6", 48}, {"6.2", 49}, {"3.5", 50}, {"5.3", 51}, {"4.4", 15}, {"3.6", 54},
    {"6.3", 55}, {"4.5", 56}, {"5.4", 57}, {"4.6", 60}, {"6.4", 61}, {"5.5", 16}, {"5.6", 63}, {"6.5", 64}, {"6.6", 12}};
// The first six rows belong to one die and the last six to the other; the labels repeat, so only
// the event tells them apart.
constexpr Row kFaces[] = {{"1", 78}, {"2", 79}, {"3", 80}, {"4", 81}, {"5", 82}, {"6", 83},
                          {"1", 84}, {"2", 85}, {"3", 86}, {"4", 87}, {"5", 88}, {"6", 89}};

// Sizes of a display mode. With n rows the base is 9n + 1 and the step 2n, so each step adds one
// pixel to both bars of every row, and the minimum is one step over the base. The pitch values are
// n - 1 and n. A change in the number of rows has to change all of them.
struct Mode {
    const Row* rows;
    int count;
    int base, step, minimum;  // panel height: whole steps over a base, at least the minimum
    int a, b;                 // label pitch: (height - a) / b
};
constexpr Mode kModes[4] = {
    {kTotals, 11, 100, 22, 122, 10, 11},
    {kPairs, 21, 190, 42, 232, 20, 21},
    {kOrdered, 36, 325, 72, 397, 35, 36},
    {kFaces, 12, 109, 24, 133, 11, 12},
};
// Null for an unknown mode; callers either give up or fall back to the first mode.
const Mode* ModeOf(int display) { return display >= 0 && display <= 3 ? &kModes[display] : nullptr; }

// The dice total of the combination events 22..64, in code order.
constexpr int kComboTotals[] = {3, 3, 4, 4, 4, 5, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 7, 7, 7, 7, 7,
                                7, 7, 7, 7, 8, 8, 8, 8, 8, 8, 9, 9, 9, 9, 9, 9, 10, 10, 10, 11, 11};

constexpr std::string_view kPercentPattern = "#,#.00;-#,#;0";

std::string Count(double v) { return FormatPattern(v, kCountPattern); }

// Sizes from 12 points down in half points until `fits` holds; `lowest`
// when it never does.
void SearchFontSize(Surface& s, double lowest, const std::function<bool()>& fits) {
    // Leaves the surface at the size it settles on, so later measurements of the same surface
    // depend on it. The lowest size is taken without a test.
    for (double size = 12; size > lowest; size -= 0.5) {
        s.FontSize = size;
        if (fits()) return;
    }
    s.FontSize = lowest;
}

// Serves as the line height of the surface's current font, so it has to be read again after each
// change of size.
double Blank(const Surface& s) { return s.TextHeight(" "); }

void Centred(Surface& s, double x, double y, const std::string& text, Color c) {
    s.TextOut(x - s.TextWidth(text) / 2, y, text, s.PictureFont(), c);
}

// The horizontal rule closing each row.
void RowRules(Surface& s, int pitch, Color c) {
    const double bottom = double(CLng(s.Height()));
    // Each rule takes the last pixel line of its row: a pitch of 35 gives 34, 69, 104. The test on
    // pitch keeps a zero or negative step from looping without end.
    for (int y = pitch - 1; pitch > 0 && y <= bottom; y += pitch) s.Line(0, y, s.Width(), y, c);
}

}  // namespace

int RollTotalsRowCount(int display) {
    const Mode* m = ModeOf(display);
    return m ? m->count : 0;
}

// Picks one of six colour groups, 0 to 5. Faces go by their number; everything else goes by its
// total's distance from seven, so 7 gives 5 while 2 and 12 give 0. Unlisted events take 0.
int RollTotalsGroup(int event) {
    if (event >= 78 && event <= 83) return event - 78;
    if (event >= 84 && event <= 89) return event - 84;
    int total = 0;
    // Events 13 to 16 are the equal pairs with totals 4, 6, 8 and 10: event 14 has total 6 and so
    // group 4.
    if (event >= 2 && event <= 12) total = event;
    else if (event >= 13 && event <= 16) total = 4 + 2 * (event - 13);
    else if (event >= 22 && event <= 64) total = kComboTotals[event - 22];
    else return 0;
    return 5 - std::abs(7 - total);
}

bool FillRollTotalsRows(int display) {
    const Mode* m = ModeOf(display);
    // An unknown mode leaves the rows of the previous one in place.
    if (!m) return false;
    auto& s = g.stats;
    s.RollTotalsRowEvents[0] = m->count;
    for (int k = 1; k <= m->count; ++k) {
        const Row& r = m->rows[k - 1];
        s.RollTotalsRowEvents[size_t(k)] = r.event;
        s.RollTotalsRowLabels[size_t(k)] = r.label;
        s.RollTotalsRowColor[size_t(k)] = s.RollTotalsBarColors[size_t(RollTotalsGroup(r.event))];
    }
    return true;
}

Color ProbabilityBarColor(Color background) {
    // Light grey on a dark background and dark grey on a light one, so the bars stand out on
    // either.
    return ColorBrightness(background) <= 130 ? RGB(210, 210, 210) : RGB(88, 88, 88);
}

// Skewed odds are used only when skewed dice are on and the display asks for them as well.
bool RollTotalsSkewed() { return g.dice.UseSkewedProbability != 0 && g.stats.RollTotalsShowSkew != 0; }

std::string ProbableCaption() {
    if (g.dice.UseSkewedProbability == 0) return "% prob";
    return g.stats.RollTotalsShowSkew != 0 ? "% prob skew" : "% prob true";
}

float ClampedSplit(float split) { return std::clamp(split, 0.15f, 0.9f); }

RollTotalsPanels RollTotalsPanelSizes(int display, float split, int areaWidth, int areaHeight, int m, int w) {
    const Mode& mode = ModeOf(display) ? *ModeOf(display) : kModes[0];
    RollTotalsPanels p;
    // The width left for the graph and data panels together.
    const int c = int(CLng(double(areaWidth) - (5 * m + w + 53)));
    int d = int(CLng(double(ClampedSplit(split)) * c));
    // Keeps both panels at 120 pixels or more. Of 800 pixels a split of 0.9 asks for 720, which
    // leaves too little, so the graph gets 671 and the data 129. When 200 remain both get 120 and
    // together exceed the space.
    if (d + 120 > c) d = c - 129;
    if (d < 120) d = 120;
    p.graphWidth = d;
    p.dataWidth = std::max(120, c - d);
    // Whole steps only, so that every row has the same height. In mode 0 an area 500 high with m =
    // 5 leaves 300, which is 13 steps of 22, and the panel becomes 386.
    const double steps = std::floor(double(areaHeight - m - 95 - mode.base) / mode.step);
    p.height = std::max(mode.minimum, int(CLng(steps * mode.step + mode.base)));
    return p;
}

int LabelPitch(int display, int panelHeight) {
    const Mode& mode = ModeOf(display) ? *ModeOf(display) : kModes[0];
    return int(std::floor(double(panelHeight - mode.a) / mode.b));
}

int RollTotalsRowUnit(int display, int panelHeight) {
    const Mode* m = ModeOf(display);
    if (!m) return 0;
    // The height of one bar; a row holds two of them and 9 more pixels. The panel of 386 with 11
    // rows gives (386 - 98) / 22, so 13.
    return int(std::floor(double(panelHeight - (9 * m->count - 1)) / (2 * m->count)));
}

// Rounds up to a multiple of 4 up to 20 and of 20 above, which makes the quarter marks of the axis
// whole numbers: 13.9 becomes 16 and 41.2 becomes 60. The result is positive for any input, which
// the bars rely on when they divide by it.
Money RoundedGraphScale(Money largest) {
    if (largest <= Money(0)) return Money(100);
    const int64_t step = (largest <= Money(20) ? 4 : 20) * Money::kScale;
    const int64_t raw = largest.Raw();
    // Works on the raw fixed-point value, so a figure already on a step is recognised exactly and
    // stays as it is.
    return raw % step == 0 ? largest : Money::FromRaw((raw / step + 1) * step);
}

int64_t FigureRollTotals(int span, const std::vector<int>& seats) {
    auto& s = g.stats;
    const auto& counts = g.dice.RollEventCounts;
    s.RollTotalsTimesRolled.fill(0);
    s.RollTotalsActualPercent.fill(0);
    const int n = s.RollTotalsRowEvents[0];
    const int base = SpanSeat(0, span);
    auto count = [&](int seat, int event) { return counts[size_t(base + seat + 45 * event)]; };
    // With no seats chosen, column 0 of the span stands for the whole table.
    std::vector<int> columns = seats.empty() ? std::vector<int>{0} : seats;
    int64_t total = 0;
    for (int seat : columns) {
        total += count(seat, 0);
        for (int r = 1; r <= n; ++r) s.RollTotalsTimesRolled[size_t(r)] += double(count(seat, s.RollTotalsRowEvents[size_t(r)]));
    }
    const int skewed = RollTotalsSkewed() ? -1 : 0;
    Money largest;
    for (int r = 1; r <= n; ++r) {
        // Without rolls the percentage is 0 and the division is skipped.
        const double actual = total != 0 ? s.RollTotalsTimesRolled[size_t(r)] / double(total) * 100 : 0.0;
        s.RollTotalsActualPercent[size_t(r)] = actual;
        if (actual > largest.ToDouble()) largest = Money::FromDouble(actual);
        const float probable = EventProbabilityPercent(s.RollTotalsRowEvents[size_t(r)], skewed);
        s.RollTotalsProbPercent[size_t(r)] = probable;
        // Hidden probability bars must not stretch the scale, though their percentage is still
        // stored for the data panel.
        if (s.HideProbabilityBars == 0 && probable > largest.ToDouble()) largest = Money::FromDouble(probable);
    }
    s.RollTotalsGraphScale = RoundedGraphScale(largest);
    return total;
}

void DrawRollTotalsLabels(Surface& form, const RollTotalsLabelPlace& at) {
    const auto& s = g.stats;
    const int display = s.RollTotalsDisplay, n = s.RollTotalsRowEvents[0];
    if (!ModeOf(display) || n <= 0) return;
    // Row height from the panel and the number of rows; the labels are centred on the same rows.
    const double p = std::floor(double(at.graphHeight) / n);
    // A wide enough scroll repeats caption and labels at the right edge of the data panel.
    const bool twice = at.hScroll > 21;
    // The caption, one letter a line, centred on a height.
    form.FontSize = 12;
    const double t = Blank(form);
    auto caption = [&](const std::string& text, double c) {
        const double L = double(text.size());
        for (size_t i = 0; i < text.size(); ++i) {
            const std::string letter(1, text[i]);
            // The column of letters is L * t high and starts half of that above c: six letters of
            // 20 pixels around 200 begin at 140.
            const double top = c - L * t / 2 + double(i) * t, half = form.TextWidth(letter) / 2;
            form.TextOut(at.graphLeft - 53 - half, top, letter, form.PictureFont(), form.ForeColor);
            if (twice) form.TextOut(at.dataRight + 53 - half, top, letter, form.PictureFont(), form.ForeColor);
        }
    };
    if (display == 3) {
        // Twelve rows split into two halves, whose middles lie 3 and 9 rows down.
        caption("DIE1", at.graphTop + 3 * p);
        caption("DIE2", at.graphTop + 9 * p);
    } else {
        caption(display == 0 ? "NUMBER" : "COMBINATIONS", at.graphTop + at.graphHeight / 2.0);
    }
    form.FontSize = at.labelPoints;
    const double lt = Blank(form);
    for (int k = 1; k <= n; ++k) {
        const std::string& label = s.RollTotalsRowLabels[size_t(k)];
        const double top = at.graphTop + (k - 0.5) * p - lt / 2;
        form.TextOut(at.graphLeft - 8 - form.TextWidth(label), top, label, form.PictureFont(), form.ForeColor);
        if (twice) form.TextOut(at.dataRight + 8, top, label, form.PictureFont(), form.ForeColor);
    }
}

// Paints the total box, axis, graph and data panels from the figures in g.stats and returns the
// total's text. Font sizes are settled before anything is drawn, since the centring measures with
// them. The caption size found on the way is left in v.captionPoints for the caller.
std::string DrawRollTotalsFigures(RollTotalsView& v, int span, int64_t total) {
    const auto& s = g.stats;
    Surface &graph = *v.graph, &data = *v.data, &axis = *v.axis, &box = *v.totalBox;
    const int n = s.RollTotalsRowEvents[0];
    const int u = RollTotalsRowUnit(s.RollTotalsDisplay, graph.Height()), p = 2 * u + 9;
    const std::string totalText = Count(double(total));

    // The total box: the largest size at which a blank fits its height and
    // as many nines as the total has characters its width.
    const std::string nines(totalText.size(), '9');
    for (double size = 12;; size -= 0.5) {
        box.FontSize = size;
        // From 4 points down only the height still counts, and at 1 point the search ends whatever
        // the fit.
        if (box.Height() - 2 >= Blank(box) && (box.TextWidth(nines) <= box.Width() - 2 || size <= 4)) break;
        if (size <= 1) break;
    }
    box.Clear(box.BackColor);
    box.TextOut(box.Width() / 2.0 - box.TextWidth(totalText) / 2, box.Height() / 2.0 - Blank(box) / 2 - 1, totalText,
                box.PictureFont(), box.ForeColor);

    const double q = v.graphOuterWidth / 4.0;
    SearchFontSize(axis, 4, [&] { return axis.TextWidth("99.99") <= q; });
    FontSpec caption{"Arial"};
    caption.weight = 700;
    double captionPoints = 3;
    for (double size = 12; size > 3; size -= 0.5) {
        caption.pointSize = size;
        if (data.MeasureText("% rolled", caption).width <= v.actualWidth) {
            captionPoints = size;
            break;
        }
    }
    v.captionPoints = captionPoints;
    SearchFontSize(data, 4, [&] {
        // The limit 2 * u + 8 is the row pitch less the pixel of its rule.
        return Blank(data) <= 2 * u + 8 && data.TextWidth("Actual%") <= v.actualWidth &&
               data.TextWidth(totalText) <= v.rollsWidth - 6;
    });

    // Axis labels under the grid lines.
    axis.SetBackColor(v.windowBack);
    axis.ForeColor = v.textColor;
    const Money scale = s.RollTotalsGraphScale;
    // Five labels, one for each quarter of the scale: a scale of 16 reads 0, 4, 8, 12, 16.
    for (int k = 0; k <= 4; ++k) Centred(axis, q * k + 10, 0, FormatDecimal(scale * k / 4, 0, 4, false, true), axis.ForeColor);

    const Color grey = s.RollTotalsProbBarColor;
    graph.SetBackColor(s.RollTotalsBackColor);
    // The grid comes before the bars, so the bars cover it.
    for (int k = 1; k <= 3; ++k) graph.Line(q * k, 0, q * k, graph.Height(), grey);
    RowRules(graph, p, grey);
    data.SetBackColor(s.RollTotalsBackColor);
    const int wP = v.probWidth, wA = v.actualWidth, wN = v.rollsWidth;
    for (int x : {wP, wP + wA + 1, wP + wA + wN + 2}) data.Line(x, 0, x, data.Height(), grey);
    RowRules(data, p, grey);

    const bool hide = s.HideProbabilityBars != 0;
    const double scaleValue = scale.ToDouble();
    // The full graph width stands for the graph scale: 16.67 on a scale of 20 ends at 333 of 400
    // pixels.
    auto barEnd = [&](double percent) { return int(CLng(graph.Width() * percent / scaleValue)); };
    const double blank = Blank(data);
    for (int r = 1; r <= n; ++r) {
        const int y0 = (r - 1) * p;
        const double actual = s.RollTotalsActualPercent[size_t(r)], probable = s.RollTotalsProbPercent[size_t(r)];
        const Color color = s.RollTotalsRowColor[size_t(r)];
        // The probable bar takes the upper half of the row and the actual bar the lower. With u =
        // 13 they run from 4 to 16 and from 17 to 29; when probabilities are hidden the actual bar
        // fills 4 to 29.
        if (actual > 0) graph.FillBox(0, hide ? y0 + 4 : y0 + u + 4, barEnd(actual), y0 + 2 * u + 3, color);
        if (!hide && probable > 0) graph.FillBox(0, y0 + 4, barEnd(probable), y0 + u + 3, grey);
        const double top = y0 + p / 2.0 - blank / 2;
        Centred(data, wP / 2.0, top, FormatPattern(double(probable), kPercentPattern), grey);
        Centred(data, v.actualLeft + wA / 2.0, top, FormatPattern(double(actual), kPercentPattern), color);
        Centred(data, v.rollsLeft + wN / 2.0, top, Count(s.RollTotalsTimesRolled[size_t(r)]), color);
        const int event = s.RollTotalsRowEvents[size_t(r)];
        // The rolls since an event are one running count without a span, so they are shown only
        // for spans 2 and 4.
        const std::string since = span == 2 || span == 4 ? Count(double(g.dice.RollsSinceEvent[size_t(event)])) : "---";
        Centred(data, v.sinceLeft + v.sinceWidth / 2.0, top, since, color);
    }
    return totalText;
}
