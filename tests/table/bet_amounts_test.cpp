/*
 * Puts amounts straight into the global bet table, has ShowBetAmounts print them, and reads the
 * result back from a recording of the layout picture. The fixture installs its own picture port
 * before setting the defaults and fixes the view at a scale of 1, so recorded positions compare
 * directly with chip spots. Labels come out seat by seat, and the expected lists depend on that
 * order.
 */
#include <gtest/gtest.h>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "table/BetAmounts.h"
#include "table/Pictures.h"
#include "table/RecordingSurface.h"

namespace {

// picLayout as a recording; every other picture draws nothing.
struct RecordedLayout final : PicturePort {
    RecordingSurface layout;
    NullSurface none;
    Surface& Picture(Pic p) override { return p == Pic::Layout ? static_cast<Surface&>(layout) : none; }
};

struct ShowBetAmountsTest : ::testing::Test {
    RecordedLayout pics;
    void SetUp() override {
        SetPicturePort(&pics);
        SetDefaultSettings();
        g.table.ViewWidth = 1248;
        g.table.ViewScaleCosX = g.table.ViewScaleCosY = 1;
    }
    // The port points at a member of this fixture, so it has to be taken back before the fixture
    // is destroyed.
    void TearDown() override { SetPicturePort(nullptr); }
    static void Bet(int seat, int bet, Money a) { g.bets.BetAmount[size_t(BS(bet, seat))] = a; }
    std::vector<DrawOp> Printed() const { return pics.layout.Ops("TextOut"); }
};

TEST_F(ShowBetAmountsTest, AmountsColoursAndSizes) {
    Bet(1, 33, 25);     // Place 6 under a Buy 6 bet: not printed
    Bet(1, 39, 50);
    Bet(2, 43, 99999);
    Bet(3, 43, 100000);
    Bet(4, 43, 1000);
    Bet(5, 43, -3);     // a bet of 0 or less is not printed
    Bet(6, 101, -5);    // a CheckStack below 0 in red
    Bet(7, 102, 0);
    ShowBetAmounts();
    const auto ops = Printed();
    struct Want { const char* text; double size; Color colour; };
    const Want want[] = {
        {"50", 10, RGB(0, 0, 255)}, {"99,999", 8, RGB(0, 0, 255)}, {"100,000", 7, RGB(0, 0, 255)},
        {"1,000", 9, RGB(0, 0, 255)}, {"-5", 10, RGB(255, 0, 0)},
    };
    ASSERT_EQ(ops.size(), std::size(want));
    for (size_t i = 0; i < ops.size(); ++i) {
        EXPECT_EQ(ops[i].text, want[i].text) << i;
        EXPECT_EQ(ops[i].font.pointSize, want[i].size) << i;
        EXPECT_EQ(ops[i].color, want[i].colour) << i;
    }
    // The last label was red at size 10, so 9 and 0 cannot be left over from it: ShowBetAmounts
    // has to end with both reset.
    EXPECT_EQ(pics.layout.FontSize, 9);
    EXPECT_EQ(pics.layout.ForeColor, 0u);
}

TEST_F(ShowBetAmountsTest, LabelsCentreOnTheChipSpot) {
    Bet(1, 43, 5);  // spot (127, 160)
    ShowBetAmounts();
    const auto ops = Printed();
    ASSERT_EQ(ops.size(), 1u);
    const TextExtent e = pics.layout.MeasureText("5", ops[0].font);
    EXPECT_NEAR(ops[0].v[0], 127 - e.width / 2, 0.5);
    EXPECT_NEAR(ops[0].v[1], 160 - e.height / 2, 0.5);
    // The white box behind it.
    const auto boxes = pics.layout.Ops("FillRect");
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().color, RGB(255, 255, 255));
}

TEST_F(ShowBetAmountsTest, FlashingHidesTheBettorsBetsButNotItsCheckStacks) {
    Bet(2, 43, 10);
    Bet(2, 101, 20);
    Bet(3, 43, 30);
    g.players.Bettor = 2;
    g.table.FlashBets = kOn;
    g.table.FlashPhase = kOn;
    ShowBetAmounts();
    std::vector<std::string> texts;
    for (const auto& op : Printed()) texts.push_back(op.text);
    // Seat 2 keeps only its CheckStack of 20, its 10 on bet 43 being hidden. 20 before 30 also
    // shows that a seat's CheckStacks are printed before the next seat's bets.
    EXPECT_EQ(texts, (std::vector<std::string>{"20", "30"}));
}

}  // namespace
