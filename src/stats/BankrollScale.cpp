/*
 * Turns bankroll amounts into pixels: it settles the money scale and the top of the graph, then
 * builds the list of strokes that make up the picture. The graph is 300 scale units high, in six
 * bands of 50. ResetBankrollGraph has to settle GraphScale and GraphTop before strokes are built,
 * because heights are worked out from both; strokes built earlier no longer fit after a change. A
 * new roll can be added with the strokes of the newest point alone, unless NewestPointStep asks
 * for a reset or a full redraw.
 */
#include "stats/BankrollScale.h"

#include <algorithm>
#include <stdexcept>

#include "state/Globals.h"
#include "core/Numeric.h"
#include "core/TextHelpers.h"
#include "game/RollStats.h"
#include "stats/BankrollGraph.h"
#include "stats/BankrollHistory.h"

namespace {

constexpr int kDivisionByZero = 11;
constexpr int kBandUnits = 50;   // scale units between grid lines
constexpr int kGraphUnits = 300; // scale units from top to bottom

struct DivisionByZero : std::runtime_error {
    DivisionByZero() : std::runtime_error("Division by zero") {}
};

Money Band() { return g.stats.GraphScale * kBandUnits; }

// Whole bands from a to b (a <= b), rounded down.
int64_t BandsBetween(Money a, Money b, Money band) {
    if (band <= Money()) throw DivisionByZero();
    return (b.Raw() - a.Raw()) / band.Raw();
}

// The top that puts a value in the band just above the middle grid line.
Money TopAround(Money centre) {
    const Money band = Band();
    if (band == Money()) throw DivisionByZero();
    int64_t k = centre.Raw() / band.Raw();
    // Division truncates towards zero, so k is lowered by one for a negative amount between two
    // lines. With a band of 50, 120 gives k = 2 and top 250, the middle line being 100; -20 gives
    // k = -1 and top 100, the middle line being -50.
    if (centre.Raw() % band.Raw() != 0 && (centre.Raw() < 0) != (band.Raw() < 0)) --k;
    return band * (k + 3);
}

Money Bottom() { return g.stats.GraphTop - g.stats.GraphScale * kGraphUnits; }

// Raises the top by whole bands until `value` lies below it.
void RaiseAbove(Money value) {
    auto& st = g.stats;
    // The extra band also covers a value exactly on the top. Top 150, band 50 and value 230 give
    // 80 / 50 = 1, plus 1, so the top rises by two bands to 250.
    if (value >= st.GraphTop) st.GraphTop += Band() * (BandsBetween(st.GraphTop, value, Band()) + 1);
}
// Lowers the top by whole bands until `value` lies above the bottom.
void LowerBelow(Money value) {
    auto& st = g.stats;
    // A value exactly on the bottom line also moves the graph down, by one band.
    if (value <= Bottom()) st.GraphTop -= Band() * (BandsBetween(value, Bottom(), Band()) + 1);
}

// Values of the series as 10^a times 1, 2 or 4, a from -2 to 4, then 100000.
constexpr Money kScaleSeries[] = {
    Money::FromRaw(100),      Money::FromRaw(200),      Money::FromRaw(400),       // 0.01 0.02 0.04
    Money::FromRaw(1000),     Money::FromRaw(2000),     Money::FromRaw(4000),      // 0.1
    Money(1), Money(2), Money(4), Money(10), Money(20), Money(40), Money(100), Money(200), Money(400),
    Money(1000), Money(2000), Money(4000), Money(10000), Money(20000), Money(40000), Money(100000)};
constexpr int kSeriesLength = int(std::size(kScaleSeries));

// Looks for an exact match. A scale outside the series gives -1 and can then be stepped neither up
// nor down.
int SeriesIndex(Money scale) {
    for (int i = 0; i < kSeriesLength; ++i)
        if (kScaleSeries[i] == scale) return i;
    return -1;
}

void StepScaleTo(std::optional<Money> next) {
    auto& st = g.stats;
    if (next) st.GraphScale = *next;
    // The base is the scale that adjust type 3 goes back to in ResetBankrollGraph, so it must be
    // stored before the reset. Without a next scale the old one stays, and the graph is still
    // recentred.
    st.GraphBaseScale = st.GraphScale;
    ResetBankrollGraph(-1);
}

int ClampPixel(int64_t v) { return int(std::clamp<int64_t>(v, -1000000000, 1000000000)); }

void AddStroke(GraphStrokes& out, GraphStroke::Kind kind, int x1, int y1, int x2, int y2, Color c, bool dotted = false) {
    out.push_back({kind, x1, y1, x2, y2, c, dotted});
}

// The columns between two points for the Plain and Solid styles: the fill
// from the bankroll line to the comparison line, or the comparison line alone.
void AddColumns(GraphStrokes& out, int prevX, int x, int prevBank, int bank, int prevComp, int comp) {
    const auto& st = g.stats;
    // Starts one column after prevX, which belongs to the stretch before; with x equal to prevX
    // the loop does not run, so t never divides by zero. From 100 at column 0 to 60 at column 4,
    // column 2 gets 100 + 0.5 * (60 - 100) = 80.
    for (int j = prevX + 1; j <= x; ++j) {
        const double t = double(j - prevX) / double(x - prevX);
        const int f = int(CLng(prevBank + t * (bank - prevBank)));
        const int h = int(CLng(prevComp + t * (comp - prevComp)));
        const Color c = h < f ? st.GraphDownColor : st.GraphUpColor;
        if (st.GraphStyle == 2) AddStroke(out, GraphStroke::Segment, j, f, j, h, c);
        else AddStroke(out, GraphStroke::Dot, j, h, j, h, c);
    }
}

void AddStripe(GraphStrokes& out, int x, int bank, int comp) {
    const auto& st = g.stats;
    AddStroke(out, GraphStroke::Segment, x, bank, x, comp, bank < comp ? st.GraphUpColor : st.GraphDownColor);
}

void AddRefLine(GraphStrokes& out, int line, int width, int height) {
    const auto& st = g.stats;
    const RefLineView v = ReadRefLine(line, line == 1 ? st.RefLine1Point : st.RefLine2Point);
    const Color c = line == 1 ? st.RefLine1Color : st.RefLine2Color;
    if (v.filled) {
        const int y = MoneyY(v.value);
        AddStroke(out, GraphStroke::Segment, 0, y, width, y, c, true);
    }
    const int x = PointX(v.point);
    AddStroke(out, GraphStroke::Segment, x, 0, x, height, c, true);
}

// Filled by position from the table in SetBankrollGraphColors, so the order of these fields must
// match the rows there.
struct Scheme {
    Color ref1, ref2, up, down, back, line;
};

}  // namespace

std::optional<Money> LargerScale(Money scale) {
    const int i = SeriesIndex(scale);
    if (i < 0 || i + 1 >= kSeriesLength) return std::nullopt;
    return kScaleSeries[i + 1];
}

std::optional<Money> SmallerScale(Money scale) {
    const int i = SeriesIndex(scale);
    if (i <= 1) return std::nullopt;  // 0.02 is the smallest reached by stepping down
    return kScaleSeries[i - 1];
}

void StepScaleUp() { StepScaleTo(LargerScale(g.stats.GraphScale)); }
void StepScaleDown() { StepScaleTo(SmallerScale(g.stats.GraphScale)); }

// A recentre other than 0 places the top anew; 0 keeps the top and moves it just as far as the
// adjust type needs. The two steps are trapped separately, so when the first fails on a zero scale
// the second still runs, with scale 1.
void ResetBankrollGraph(int recentre) {
    auto& st = g.stats;
    const int s = st.BankrollGraphPlayer;
    const Money bankroll = g.players.Bankroll[size_t(s)];
    auto trapped = [&](auto&& step) {
        if (!TrapStep("Reset Bankroll Graph", kDivisionByZero, step)) st.GraphScale = 1;
    };
    // The loop further down can only enlarge the scale; going back to the base here lets type 3
    // shrink it again.
    if (st.GraphAdjustType == 3 && (st.GraphPlotType == 1 || st.GraphPoints == 0)) st.GraphScale = st.GraphBaseScale;
    Money centre = bankroll;
    if (recentre != 0) {
        trapped([&] {
            if (st.DisplayRefLines) {
                const bool first = st.RefLine1Point <= st.GraphPoints, second = st.RefLine2Point <= st.GraphPoints;
                const Money a = first ? HistoryPoint(st.RefLine1Point, s) : Money();
                const Money b = second ? HistoryPoint(st.RefLine2Point, s) : Money();
                // Two reached lines centre the graph between them: 100 and 300 give 200. A line
                // beyond the last point has no amount yet and does not count.
                if (first && second) centre = (a + b) / int64_t(2);
                else if (first) centre = a;
                else if (second) centre = b;
            }
            st.GraphTop = TopAround(centre);
        });
    }
    trapped([&] {
        switch (st.GraphAdjustType) {
        case 1:
            if (Band() <= Money()) throw DivisionByZero();
            RaiseAbove(bankroll);
            LowerBelow(bankroll);
            break;
        case 2:
        case 3: {
            const Money high = st.GraphHighBankroll[size_t(s)], low = st.GraphLowBankroll[size_t(s)];
            if (Band() <= Money()) throw DivisionByZero();
            // 250 units are five of the six bands, which leaves one band for placing the top on a
            // band line. High 900 and low 100 need 800: scale 1 allows 250, 2 allows 500 and 4
            // allows 1000, so the loop stops at 4. Each new scale changes the band, so the top is
            // worked out afresh.
            while (high - low > st.GraphScale * 250) {
                const std::optional<Money> next = LargerScale(st.GraphScale);
                if (!next) break;  // the largest scale shows what fits
                st.GraphScale = *next;
                st.GraphTop = TopAround(recentre != 0 ? centre : bankroll);
            }
            // The low is handled last, so it stays in view when high and low do not both fit at
            // the largest scale.
            RaiseAbove(high);
            LowerBelow(low);
            break;
        }
        default: break;
        }
    });
    if (st.BankrollWindowOpen) BankrollGraph().ShowGraph();
}

std::string ScaleLabel(int i) { return WholeAmountText(g.stats.GraphTop - Band() * i); }

// Point 0 of the history holds the roll number of point 1, kept as Money, and not a bankroll.
std::string FirstRollLabel() { return WholeAmountText(HistoryPoint(0, g.stats.BankrollGraphPlayer)); }
std::string LastRollLabel() { return WholeAmountText(HistoryPoint(0, g.stats.BankrollGraphPlayer) + Money(524)); }

int PointX(int point) { return ClampPixel(CLng((point - 1) * g.stats.GraphPointWidth + 0.5)); }

// Heights count down from the top and turn negative for a bankroll above it. Top 250, bankroll
// 100, scale 1 and unit height 1.25 give 187.5 + 0.5 = 188. The clamp comes before CLng so that a
// far-off amount cannot become too large to convert.
int MoneyY(Money bankroll) {
    const auto& st = g.stats;
    if (st.GraphScale == Money()) return 0;
    const double units = (st.GraphTop - bankroll).ToDouble() / st.GraphScale.ToDouble();
    return ClampPixel(CLng(std::clamp(units * st.GraphUnitHeight + 0.5, -1e9, 1e9)));
}

Money ComparisonAt(int seat, int point) {
    return g.stats.DisplayAverage ? AveragePoint(point, seat) : g.players.InvestedBankroll[size_t(seat)];
}

GraphStrokes BuildBankrollGraph(int width, int height) {
    const auto& st = g.stats;
    const int s = st.BankrollGraphPlayer;
    GraphStrokes out;
    if (st.DisplayGridLines) {
        // Palette entry 8 is the same grey as RGB(128, 128, 128), so on that background the grid
        // takes the lighter entry 7 to stay visible.
        const Color grid = PaletteColor(st.GraphBackColor == RGB(128, 128, 128) ? 7 : 8);
        for (int k = 1; k <= 5; ++k) {
            const int y = k * height / 6 - 1;
            AddStroke(out, GraphStroke::Segment, 0, y, width, y, grid);
        }
    }
    if (st.GraphPoints < 1) {
        const int y = MoneyY(g.players.Bankroll[size_t(s)]);
        AddStroke(out, GraphStroke::Dot, 0, y, 0, y, st.GraphLineColor);
    } else {
        // Starting at -1 makes AddColumns begin at column 0, and the repeated first values keep
        // that stretch level.
        int prevX = -1, prevBank = MoneyY(HistoryPoint(1, s)), prevComp = MoneyY(ComparisonAt(s, 1));
        for (int i = 1; i <= st.GraphPoints; ++i) {
            const int x = PointX(i), bank = MoneyY(HistoryPoint(i, s)), comp = MoneyY(ComparisonAt(s, i));
            if (st.GraphStyle == 1) {
                if (i % 2 == 0) AddStripe(out, x, bank, comp);
            } else {
                AddColumns(out, prevX, x, prevBank, bank, prevComp, comp);
            }
            AddStroke(out, GraphStroke::Segment, prevX, prevBank, x, bank, st.GraphLineColor);
            prevX = x;
            prevBank = bank;
            prevComp = comp;
        }
        AddStroke(out, GraphStroke::Dot, prevX, prevBank, prevX, prevBank, st.GraphLineColor);
    }
    if (st.DisplayRefLines) {
        AddRefLine(out, 1, width, height);
        AddRefLine(out, 2, width, height);
    }
    return out;
}

NewestPoint NewestPointStep(int height) {
    const auto& st = g.stats;
    if (SessionRollCount() <= 0) return NewestPoint::Nothing;
    const int d = MoneyY(g.players.Bankroll[size_t(st.BankrollGraphPlayer)]);
    if (st.GraphAdjustType > 0 && (d >= height || d < 0)) return NewestPoint::Reset;
    // When the newest point reaches a reference line, the line's horizontal part becomes due, so
    // the whole graph has to be drawn again.
    if (st.DisplayRefLines && (st.GraphPoints == st.RefLine1Point || st.GraphPoints == st.RefLine2Point))
        return NewestPoint::Redraw;
    return NewestPoint::Draw;
}

GraphStrokes NewestPointStrokes() {
    const auto& st = g.stats;
    const int s = st.BankrollGraphPlayer, n = st.GraphPoints;
    GraphStrokes out;
    if (n < 1) return out;
    const int d = MoneyY(g.players.Bankroll[size_t(s)]);
    const int x = PointX(n), prevX = PointX(n - 1);
    const int prevBank = n >= 2 ? MoneyY(HistoryPoint(n - 1, s)) : d;
    const int comp = MoneyY(ComparisonAt(s, n));
    const int prevComp = st.DisplayAverage && n >= 2 ? MoneyY(AveragePoint(n - 1, s)) : comp;
    if (st.GraphStyle == 1) {
        if (n % 2 == 0) AddStripe(out, x, d, comp);
    } else {
        AddColumns(out, prevX, x, prevBank, d, prevComp, comp);
    }
    if (n > 1) AddStroke(out, GraphStroke::Segment, prevX, prevBank, x, d, st.GraphLineColor);
    AddStroke(out, GraphStroke::Dot, x, d, x, d, st.GraphLineColor);
    return out;
}

// Clamps the point to 1 to 525 and stores point and value in g.stats, so drawing a line through
// AddRefLine changes them too. Beyond the last point filled is false and valueText stays empty,
// but the roll number is still given: first roll 101 and point 25 give 125.
RefLineView ReadRefLine(int line, int point) {
    auto& st = g.stats;
    const int s = st.BankrollGraphPlayer;
    point = std::clamp(point, 1, kGraphWidth);
    (line == 1 ? st.RefLine1Point : st.RefLine2Point) = point;
    const Flag onAverage = line == 1 ? st.RefLine1OnAverage : st.RefLine2OnAverage;
    RefLineView v;
    v.point = point;
    v.value = onAverage ? ComparisonAt(s, point) : HistoryPoint(point, s);
    (line == 1 ? st.RefLine1Value : st.RefLine2Value) = v.value;
    v.filled = st.GraphPoints >= point;
    if (v.filled) v.valueText = WholeAmountText(v.value);
    v.rollText = WholeAmountText(HistoryPoint(0, s) + Money(point - 1));
    return v;
}

// The order matches the schemes in SetBankrollGraphColors: position 2 here is the scheme with the
// white background there.
const std::array<const char*, 10> kGraphColorNames = {"&Black", "&Cyan", "&White", "&Red",  "&Green",
                                                      "&Yellow", "Bl&ue", "Gr&ay", "&Tan", "Br&own"};

Color PaletteColor(int n) {
    static constexpr Color kPalette[16] = {
        RGB(0, 0, 0),     RGB(0, 0, 128),   RGB(0, 128, 0),   RGB(0, 128, 128),
        RGB(128, 0, 0),   RGB(128, 0, 128), RGB(128, 128, 0), RGB(192, 192, 192),
        RGB(128, 128, 128), RGB(0, 0, 255), RGB(0, 255, 0),   RGB(0, 255, 255),
        RGB(255, 0, 0),   RGB(255, 0, 255), RGB(255, 255, 0), RGB(255, 255, 255)};
    return kPalette[n >= 0 && n < 16 ? n : 0];
}

void SetBankrollGraphColors(int scheme) {
    const Scheme schemes[10] = {
        {RGB(255, 0, 0), RGB(255, 255, 0), PaletteColor(3), PaletteColor(5), RGB(0, 0, 0), RGB(0, 255, 0)},
        {RGB(0, 0, 0), PaletteColor(13), RGB(0, 0, 255), RGB(255, 0, 0), RGB(0, 255, 255), RGB(0, 0, 0)},
        {PaletteColor(3), PaletteColor(5), RGB(0, 0, 255), RGB(255, 0, 0), RGB(255, 255, 255), RGB(0, 0, 0)},
        {PaletteColor(11), RGB(255, 255, 0), RGB(0, 0, 255), RGB(0, 0, 0), RGB(255, 0, 0), RGB(255, 255, 255)},
        {RGB(0, 0, 0), RGB(255, 255, 255), RGB(0, 0, 255), RGB(255, 0, 0), RGB(0, 255, 128), PaletteColor(1)},
        {PaletteColor(2), RGB(255, 0, 0), RGB(0, 0, 255), RGB(255, 0, 0), RGB(255, 255, 0), RGB(0, 0, 0)},
        {RGB(255, 0, 0), RGB(255, 255, 0), PaletteColor(11), RGB(0, 0, 0), RGB(0, 0, 255), RGB(255, 255, 255)},
        {RGB(0, 0, 255), RGB(128, 0, 0), PaletteColor(3), RGB(0, 0, 0), RGB(128, 128, 128), RGB(255, 255, 255)},
        {RGB(255, 0, 0), PaletteColor(3), PaletteColor(6), RGB(0, 0, 0), RGB(200, 180, 119), RGB(255, 255, 255)},
        {RGB(255, 0, 0), RGB(255, 255, 0), RGB(185, 159, 83), RGB(0, 0, 0), RGB(138, 91, 56), RGB(255, 255, 255)},
    };
    // An unknown scheme becomes 0, and GraphColor stores that corrected number. Nothing is redrawn
    // here.
    if (scheme < 0 || scheme > 9) scheme = 0;
    auto& st = g.stats;
    const Scheme& c = schemes[scheme];
    st.RefLine1Color = c.ref1;
    st.RefLine2Color = c.ref2;
    st.GraphUpColor = c.up;
    st.GraphDownColor = c.down;
    st.GraphBackColor = c.back;
    st.GraphLineColor = c.line;
    st.GraphColor = scheme;
}
