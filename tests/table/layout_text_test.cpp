/*
 * Checks the words and numbers printed on the table: their positions, fonts, colours and turning,
 * and which of them appear under each option and panel. Tests change the global settings, draw on
 * recording pictures and read the TextOut operations back in drawing order. Much of the layout is
 * computed from the payoff tables, so tests write payoffs directly and draw again to see legends,
 * Field numbers, captions and rings follow. ClearOps has to come between two drawings that are
 * compared separately.
 */
#include <gtest/gtest.h>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/Payoffs.h"
#include "support/RecordingPictures.h"
#include "table/LayoutText.h"
#include "table/TableView.h"

namespace {

// The origin stays at (0, 0), so at width 1248 and angle 0 the recorded positions equal the layout
// units.
void SetView(int width, int angle) {
    g.table.ViewWidth = width;
    SetViewAngle(angle);
    g.table.ViewOriginX = 0;
    g.table.ViewOriginY = 0;
    UpdateViewScales();
}

struct Text {
    std::string text;
    double x, y;
    bool operator==(const Text&) const = default;
};
// Lets a failed comparison print the text and its place instead of raw bytes.
std::ostream& operator<<(std::ostream& o, const Text& t) { return o << t.text << "@" << t.x << "," << t.y; }

std::vector<Text> TextsOf(const RecordingSurface& s) {
    std::vector<Text> out;
    for (const auto& o : s.Ops("TextOut")) out.push_back({o.text, o.v[0], o.v[1]});
    return out;
}

std::vector<std::string> Words(const RecordingSurface& s) { return s.Texts(); }

bool Has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

}  // namespace

TEST(LayoutText, EscapementTurnsWithTheViewAndWrapsOnceAbove360) {
    SetDefaultSettings();
    struct Case { int view, angle, esc; };
    // The result is in tenths of a degree. View and text angle are added and 360 is taken off only
    // when the sum is above it: 100 + 270 = 370 gives 100, while 90 + 270 = 360 stays 3600 and
    // doesn't become 0.
    const Case cases[] = {{0, 270, 2700}, {0, 13, 130}, {0, 315, 3150}, {90, 270, 3600}, {90, 315, 450},
                          {100, 270, 100}, {100, 315, 550}, {300, 90, 300}, {270, 90, 3600}, {359, 0, 3590}};
    for (const auto& c : cases) {
        SetViewAngle(c.view);
        EXPECT_EQ(TextEscapement(c.angle), c.esc) << c.view << "+" << c.angle;
    }
}

TEST(LayoutText, EndTextsFollowTheCornerOptions) {
    SetDefaultSettings();
    SetView(1248, 0);
    RecordingPictures pics;
    auto& t = pics.Get(Pic::Table);
    struct Case { Flag big, midway; std::vector<Text> left, right; };
    // The first two rows expect the same texts because Big 6/8 takes the corner when Midway is on
    // as well. With both off, FIELD moves 18 units outwards at each end, from 311 to 293 on the
    // left and from 857 to 875 on the right.
    const Case cases[] = {
        {kOn, kOn,
         {{"6", 173, 311}, {"8", 206, 344}, {"FIELD", 311, 335}, {"Don't Pass  Bar", 270, 368}, {"Don't Pass Bar", 169, 124}},
         {{"6", 1022, 364}, {"8", 1056, 330}, {"FIELD", 857, 335}, {"Don't Pass  Bar", 790, 368}, {"Don't Pass Bar", 1079, 304}}},
        {kOn, kOff,
         {{"6", 173, 311}, {"8", 206, 344}, {"FIELD", 311, 335}, {"Don't Pass  Bar", 270, 368}, {"Don't Pass Bar", 169, 124}},
         {{"6", 1022, 364}, {"8", 1056, 330}, {"FIELD", 857, 335}, {"Don't Pass  Bar", 790, 368}, {"Don't Pass Bar", 1079, 304}}},
        {kOff, kOn,
         {{"Midway", 169, 313}, {"6 7 8", 162, 339}, {"FIELD", 311, 335}, {"Don't Pass  Bar", 270, 368}, {"Don't Pass Bar", 169, 124}},
         {{"Midway", 1023, 368}, {"6 7 8", 1050, 375}, {"FIELD", 857, 335}, {"Don't Pass  Bar", 790, 368}, {"Don't Pass Bar", 1079, 304}}},
        {kOff, kOff,
         {{"FIELD", 293, 335}, {"Don't Pass  Bar", 236, 368}, {"Don't Pass Bar", 170, 152}},
         {{"FIELD", 875, 335}, {"Don't Pass  Bar", 815, 368}, {"Don't Pass Bar", 1078, 336}}},
    };
    for (const auto& c : cases) {
        g.bets.UseBig68 = c.big;
        g.bets.UseMidwayBet = c.midway;
        for (bool left : {true, false}) {
            pics.ClearOps();
            if (left) DrawLeftEndTexts();
            else DrawRightEndTexts();
            auto texts = TextsOf(t);
            // Twenty texts stand at every end whatever the options.
            ASSERT_GE(texts.size(), 20u);
            // The first and last of the twenty fixed texts are checked as samples. The
            // option-dependent ones must start at index 20, since the comparison below takes
            // everything from there on.
            EXPECT_EQ(texts[0], (Text{"PASS LINE", left ? 267.0 : 848.0, 397}));
            EXPECT_EQ(texts[19], (Text{"Bar", left ? 182.0 : 1032.0, 168}));
            EXPECT_EQ(std::vector<Text>(texts.begin() + 20, texts.end()), left ? c.left : c.right)
                << c.big << c.midway << left;
        }
    }
}

TEST(LayoutText, EndTextsCarryTheirFontsAndColours) {
    SetDefaultSettings();
    SetView(2496, 0);
    RecordingPictures pics;
    DrawLeftEndTexts();
    const auto ops = pics.Get(Pic::Table).Ops("TextOut");
    // "PASS LINE" up the side: 26 units at scale 2, reading downwards, pass-line colour.
    EXPECT_EQ(ops[1].text, "PASS LINE");
    // Width 2496 doubles the scale, so the 26-unit font becomes 52 pixels high.
    EXPECT_DOUBLE_EQ(ops[1].font.cellHeight, 52);
    EXPECT_EQ(ops[1].font.escapement, 2700);
    EXPECT_EQ(ops[1].color, g.table.TableColors[13]);
    EXPECT_EQ(ops[1].font.face, g.core.TableFontName);
    EXPECT_EQ(ops[15].text, "SIX");
    EXPECT_TRUE(ops[15].font.italic);
    EXPECT_EQ(ops[15].font.escapement, 130);
    // Each operation keeps the colour it was drawn with, whereas the surface's own colour is what
    // the last change left behind.
    EXPECT_EQ(pics.Get(Pic::Table).ForeColor, g.table.TableColors[15]);
}

TEST(LayoutText, CentrePanelShowsOnlyItsOwnTexts) {
    SetDefaultSettings();
    SetView(1248, 0);
    RecordingPictures pics;
    auto& t = pics.Get(Pic::Table);
    struct Case { int panel; Flag fire, big, midway; std::vector<std::string> shown, absent; };
    // The absent words matter as much as the shown ones, because the three panels share one area
    // and a text of the wrong panel would be printed over the right one. Midway needs Big 6/8 in
    // panel 2, and the point numbers 4 and 10 vanish from panel 1 together with Fire. Panel 0
    // shows none of the bets listed.
    const Case cases[] = {
        {1, kOn, kOn, kOn, {"Fire", "Seven", "Any Craps", "Horn", "10"}, {"World", "Over 7", "Midway"}},
        {1, kOff, kOn, kOn, {"Seven", "Any Craps", "Horn"}, {"Fire", "4", "10"}},
        {2, kOn, kOn, kOn, {"Midway", "6 7 8", "Over 7", "Under 7", "World", "Hop 13", "Hop 55"}, {"Seven", "Horn"}},
        {2, kOn, kOff, kOn, {"Over 7", "World"}, {"Midway", "6 7 8"}},
        {3, kOn, kOn, kOn, {"All Small", "All Tall", "Make All", "4 Rolls No 7", "7 Point 7", "Point 7", "12"}, {"Seven", "World"}},
        {0, kOn, kOn, kOn, {}, {"Seven", "World", "All Small"}},
    };
    for (const auto& c : cases) {
        g.table.PropPanel = c.panel;
        g.bets.UseFireBet = c.fire;
        g.bets.UseBig68 = c.big;
        g.bets.UseMidwayBet = c.midway;
        pics.ClearOps();
        DrawCentrePanelTexts();
        const auto words = Words(t);
        for (const auto& w : c.shown) EXPECT_TRUE(Has(words, w)) << c.panel << " " << w;
        for (const auto& w : c.absent) EXPECT_FALSE(Has(words, w)) << c.panel << " " << w;
        // Guards the calls of back() below. The tab caption is drawn last even for panel 0, so the
        // list must not be empty.
        ASSERT_FALSE(words.empty());
        EXPECT_EQ(words.back(), "Prop Bets");
        const auto last = t.Ops("TextOut").back();
        EXPECT_EQ(last.font.face, "Arial");
        EXPECT_EQ(last.v, (std::vector<double>{602, 454}));
    }
    // The loop's last row left all options on, so Fire is offered here and its row comes first
    // among the texts.
    g.table.PropPanel = 1;
    pics.ClearOps();
    DrawCentrePanelTexts();
    const auto ops = t.Ops("TextOut");
    const auto anyCraps = std::find_if(ops.begin(), ops.end(), [](const DrawOp& o) { return o.text == "Any Craps"; });
    EXPECT_EQ(anyCraps->font.weight, 100);
    EXPECT_EQ(ops[0].font.weight, 300);  // the Fire row's numbers are light
}

TEST(LayoutText, LegendsFollowThePayoffTables) {
    SetDefaultSettings();
    SetView(1248, 0);
    RecordingPictures pics;
    auto& t = pics.Get(Pic::Table);
    // An odd colour serves as a marker: legendsOf picks out the payoff legends by it and drops the
    // tab caption by name.
    g.table.TableColors[42] = RGB(1, 2, 3);
    auto legendsOf = [&](int panel) {
        g.table.PropPanel = panel;
        pics.ClearOps();
        DrawCentrePanelTexts();
        std::vector<std::string> out;
        for (const auto& o : t.Ops("TextOut"))
            if (o.color == RGB(1, 2, 3) && o.text != "Prop Bets") out.push_back(o.text);
        return out;
    };
    // Hard 4, Hard 6, Hard 8, Hard 10, Two, Three, Seven, Eleven, Twelve, Craps.
    EXPECT_EQ(legendsOf(1), (std::vector<std::string>{"7 to 1", "9 to 1", "9 to 1", "7 to 1", "30 to 1", "15 to 1",
                                                      "4 to 1", "15 to 1", "30 to 1", "7 to 1"}));
    const auto special = legendsOf(3);
    ASSERT_EQ(special.size(), 7u);
    EXPECT_EQ(special[2], "175 to 1");
    EXPECT_EQ(special[5], "2 to 1");
    EXPECT_EQ(special[6], "3 to 1");

    struct Case { int64_t amount, form, base; const char* legend; };
    // Form -1 gives the winnings as "to"; form 0 gives the whole return as "for", with the base
    // added to the amount: 7 + 1 makes "8 for 1".
    const Case cases[] = {{7, -1, 1, "7 to 1"}, {7, 0, 1, "8 for 1"}, {30, 0, 1, "31 for 1"}};
    for (const auto& c : cases) {
        PayoffEntry e;
        e.Amount = c.amount;
        e.Form = c.form;
        e.Base = c.base;
        EXPECT_EQ(PayoffLegend(e), c.legend);
    }
    PayoffEntry half;
    // Raw money counts ten-thousandths, so 75000 is 7.5.
    half.Amount = Money::FromRaw(75000);
    half.Form = -1;
    half.Base = 2;
    EXPECT_EQ(PayoffLegend(half), "7.5 to 2");

    // A changed payoff changes the legend at the next render.
    g.bets.Payoffs[52].Amount = 8;
    EXPECT_EQ(legendsOf(1)[0], "8 to 1");
}

TEST(LayoutText, LegendsWiderThanTheLimitAreBlankExceptTheMultiRollBets) {
    SetDefaultSettings();
    SetView(1248, 0);
    RecordingPictures pics;
    auto& t = pics.Get(Pic::Table);
    // Ten characters measure over 57 units in the test surface's metrics.
    g.bets.Payoffs[58].Amount = 1234567;
    g.bets.Payoffs[84].Amount = 1234567;
    g.bets.SevenPoint7Payoffs[1].Amount = 1234567;
    auto words = [&](int panel) {
        g.table.PropPanel = panel;
        pics.ClearOps();
        DrawCentrePanelTexts();
        return Words(t);
    };
    auto p1 = words(1);
    EXPECT_FALSE(Has(p1, "1234567 to 1"));
    // A legend that is too wide is still drawn, but as an empty text.
    EXPECT_TRUE(Has(p1, ""));
    auto p3 = words(3);
    EXPECT_EQ(std::count(p3.begin(), p3.end(), "1234567 to 1"), 1);  // All Small drawn, 7 Point 7 blank
}

TEST(LayoutText, LegendsHangOnTheChipSpotsOfSeatOneAndSeatFour) {
    SetDefaultSettings();
    SetView(1248, 0);
    RecordingPictures pics;
    auto& t = pics.Get(Pic::Table);
    g.table.PropPanel = 1;
    DrawCentrePanelTexts();
    auto find = [&](const std::string& s) {
        for (const auto& o : t.Ops("TextOut"))
            if (o.text == s) return o.v;
        return std::vector<double>{};
    };
    EXPECT_EQ(find("4 to 1")[1], 205);  // Seven
    // The legend follows seat 1's spot for bet 58, from 205 to 205 + 10 = 215. Seat 2's spot is
    // moved by a different amount so that reading the wrong seat would show.
    g.table.ChipSpotY[size_t(BS(58, 1))] += 10;
    g.table.ChipSpotY[size_t(BS(58, 2))] += 50;
    pics.ClearOps();
    DrawCentrePanelTexts();
    EXPECT_EQ(find("4 to 1")[1], 215);
}

namespace {

// Field payoffs that win on the given totals, each row paying 1 to 1.
void FieldWinsOn(const std::vector<int>& totals) {
    constexpr int kFirst[13] = {0, 0, 1, 2, 3, 5, 7, 10, 13, 16, 18, 20, 21};
    constexpr int kRows[13] = {0, 0, 1, 1, 2, 2, 3, 3, 3, 2, 2, 1, 1};
    for (int row = 1; row <= 21; ++row) {
        g.bets.FieldPayoffs[size_t(row)].Amount = -1;
        g.bets.FieldPayoffs[size_t(row)].Base = 1;
    }
    for (int t : totals)
        for (int r = kFirst[t]; r < kFirst[t] + kRows[t]; ++r) g.bets.FieldPayoffs[size_t(r)].Amount = 1;
}

}  // namespace

TEST(FieldNumbers, CountStepAndFirstX) {
    SetDefaultSettings();
    struct Case { std::vector<int> totals; int step, cornerX, plainX; };
    // The step is 248 divided by the count and rounded: 248 / 3 gives 83. The first number stands
    // half a step in from 219 with a corner box or from 200 without, halves going to even: 219 +
    // 41.5 = 260.5 gives 260, and 200 + 41.5 = 241.5 gives 242. With no winning total the step is
    // 0, so nothing is divided by zero.
    const std::vector<Case> cases = {
        {{2}, 248, 343, 324},
        {{2, 3}, 124, 281, 262},
        {{2, 3, 4}, 83, 260, 242},
        {{2, 3, 4, 9, 10, 11, 12}, 35, 236, 218},
        {{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 23, 230, 212},
        {{}, 0, 219, 200},
    };
    for (const auto& c : cases) {
        FieldWinsOn(c.totals);
        for (bool corner : {true, false}) {
            g.bets.UseBig68 = kOff;
            g.bets.UseMidwayBet = ToFlag(corner);  // Midway alone moves the numbers as Big 6 and 8 do
            const FieldSpacing f = ComputeFieldSpacing();
            EXPECT_EQ(f.count, int(c.totals.size()));
            EXPECT_EQ(f.step, c.step);
            EXPECT_EQ(f.firstX, corner ? c.cornerX : c.plainX) << c.step;
        }
    }
}

TEST(FieldNumbers, DefaultFieldAtBothEnds) {
    SetDefaultSettings();
    SetView(1248, 0);
    RecordingPictures pics;
    auto& t = pics.Get(Pic::Table);
    DrawFieldNumbers();
    // Seven totals win by default, so the step is 35 and 2, 3, 4 and 9 stand at 236, 271, 306 and
    // 341. The right end repeats all nine texts 546 units further on, at the same heights.
    const std::vector<Text> want = {
        {"2", 236, 322}, {"Double", 216, 297}, {"3", 271, 311}, {"4", 306, 304}, {"9", 341, 302},
        {"10", 370, 304}, {"11", 409, 310}, {"12", 446, 322}, {"Double", 435, 297},
        {"2", 782, 322}, {"Double", 762, 297}, {"3", 817, 311}, {"4", 852, 304}, {"9", 887, 302},
        {"10", 916, 304}, {"11", 955, 310}, {"12", 992, 322}, {"Double", 981, 297},
    };
    EXPECT_EQ(TextsOf(t), want);
    const auto rings = t.Ops("Circle");
    // One ring each for 2 and 12 at both ends. The size must be certain before rings[3] is read.
    ASSERT_EQ(rings.size(), 4u);
    EXPECT_EQ(rings[0].v[0], 243);
    EXPECT_EQ(rings[0].v[1], 335);
    EXPECT_EQ(rings[0].v[2], 20);
    EXPECT_EQ(rings[3].v[0], 1008);
    EXPECT_EQ(t.ForeColor, 0u);

    g.bets.UseBig68 = kOff;
    g.bets.UseMidwayBet = kOff;
    pics.ClearOps();
    DrawFieldNumbers();
    const auto plain = TextsOf(t);
    EXPECT_EQ(plain[0], (Text{"2", 218, 322}));
    // Index 9 is the right end's first text. Without corner boxes that end lies 580 units further
    // on, not 546, and its 2 stands one unit lower.
    EXPECT_EQ(plain[9], (Text{"2", 798, 323}));
}

TEST(FieldNumbers, LabelsRingsAndCaptions) {
    SetDefaultSettings();
    SetView(1248, 0);
    RecordingPictures pics;
    auto& t = pics.Get(Pic::Table);
    auto& fp = g.bets.FieldPayoffs;
    // Both ends draw the same number of texts, so the first half of the list is the left end.
    auto leftTexts = [&] {
        pics.ClearOps();
        DrawFieldNumbers();
        auto all = Words(t);
        return std::vector<std::string>(all.begin(), all.begin() + long(all.size() / 2));
    };
    // 2-2 pays 2 to 1 beside 1-3 at 1 to 1: labels in place of "4".
    fp[4].Amount = 2;
    // Rows 3 and 4 are 1-3 and 2-2. The changes to them below build on one another, so the order
    // of these steps matters.
    auto w = leftTexts();
    EXPECT_TRUE(Has(w, "13"));
    EXPECT_TRUE(Has(w, "22"));
    EXPECT_FALSE(Has(w, "4"));
    // 2-2 losing: "13" alone.
    fp[4].Amount = -1;
    w = leftTexts();
    EXPECT_TRUE(Has(w, "13"));
    EXPECT_FALSE(Has(w, "22"));
    // Equal ratios in other words: "4".
    fp[3].Amount = 3;
    fp[3].Base = 3;
    fp[4].Amount = 1;
    EXPECT_TRUE(Has(leftTexts(), "4"));
    // Twelve paying 3 to 1: "Triple" at (x - 11, y - 30).
    fp[21].Amount = 3;
    pics.ClearOps();
    DrawFieldNumbers();
    const auto texts = TextsOf(t);
    const auto triple = std::find_if(texts.begin(), texts.end(), [](const Text& x) { return x.text == "Triple"; });
    ASSERT_NE(triple, texts.end());
    EXPECT_EQ(triple->x, 450 - 11);  // "12" itself stands 4 units left of its x
    // An eighth total: no captions, no rings.
    fp[5].Amount = 1;
    pics.ClearOps();
    DrawFieldNumbers();
    EXPECT_FALSE(Has(Words(t), "Double"));
    EXPECT_TRUE(t.Ops("Circle").empty());
}

TEST(FieldNumbers, ABaseOfZeroShowsTheTotalAndItsCaption) {
    SetDefaultSettings();
    SetView(1248, 0);
    RecordingPictures pics;
    auto& t = pics.Get(Pic::Table);
    // A base of zero gives no ratio to work out, yet the row must still count as shown. That makes
    // eight totals, so 12 loses its caption, and the two "Double" texts are the one for 2 at each
    // end.
    g.bets.FieldPayoffs[13].Base = 0;  // 2-6: total 8 now counts as shown, as its number
    g.bets.FieldPayoffs[1].Base = 0;   // 2: "Double" whatever the count; 12 none in eight totals
    DrawFieldNumbers();
    const auto w = Words(t);
    EXPECT_TRUE(Has(w, "8"));
    EXPECT_EQ(std::count(w.begin(), w.end(), "Double"), 2);
    EXPECT_EQ(g.core.LastErrorText, "");
}
