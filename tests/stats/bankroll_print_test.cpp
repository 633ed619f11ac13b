/*
 * Prints bankroll graphs onto a recording surface instead of a printer and checks what was drawn,
 * how many documents ended and which messages appeared. The fixture installs the surface and puts
 * the previous one back afterwards. Pages are tracked by `GraphsOnPage`, which rises with each
 * graph on an unfinished page and returns to 0 when the page is sent out, so tests either print
 * several graphs in turn or set that count by hand. Questions are answered from the queue in `fp`,
 * filled before the call that asks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/RollDice.h"
#include "game/RollStats.h"
#include "stats/BankrollHistory.h"
#include "stats/BankrollPrint.h"
#include "stats/BankrollScale.h"
#include "support/FakePorts.h"

namespace {

// Text of fixed widths: every character 100 twips wide, lines 200 high.
struct RecordingSurface final : PrintSurface {
    // Texts are kept in drawing order without their positions, so the tests can tell what was
    // printed but not where.
    std::vector<std::string> texts;
    int documentsEnded = 0, dots = 0, lines = 0;
    std::vector<Color> barColors;
    int pen = 1;
    Color color = 0;
    // Font size is ignored, which keeps the measured widths and heights the same for headings and
    // labels.
    void SetFontSize(double) override {}
    double TextWidth(const std::string& t) override { return 100.0 * double(t.size()); }
    double TextHeight() override { return 200; }
    double PageWidth() override { return 12000; }
    void Text(double, double, const std::string& t) override { texts.push_back(t); }
    void SetColor(Color c) override { color = c; }
    void SetPen(int width, bool) override { pen = width; }
    void Line(double, double, double, double) override {
        ++lines;
        // Bars are told from the other lines by their pen width of 3. The colour is taken from the
        // last `SetColor` call, so it must be set before the line is drawn.
        if (pen == 3) barColors.push_back(color);
    }
    void Frame(double, double, double, double) override {}
    void Dot(double, double) override { ++dots; }
    void EndDocument() override { ++documentsEnded; }
    std::string DateTimeText() override { return "18-Dec-26, 21:00:00"; }
    // Matches whole strings: looking for "1" does not count "150".
    int Count(const std::string& t) const { return int(std::count(texts.begin(), texts.end(), t)); }
};

class BankrollPrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetDefaultSettings();
        g.players.PlayerNames[1] = "Ann";
        g.stats.BankrollGraphPlayer = 1;
        g.stats.GraphsPerPage = 3;
        // The surface in use before is kept so that it can be put back.
        previous = SetBankrollPrintSurface(&surface);
    }
    // The recording surface is a member of the fixture and is destroyed with it, so the printing
    // code must not keep pointing at it.
    void TearDown() override { SetBankrollPrintSurface(previous); }
    std::vector<std::string> Titles() const {
        std::vector<std::string> t;
        for (const auto& m : fp.messages.shown) t.push_back(m.title + ": " + m.text);
        return t;
    }
    FakePorts fp;
    RecordingSurface surface;
    PrintSurface* previous = nullptr;
};

TEST_F(BankrollPrintTest, ThreeGraphsToAPage) {
    // The third graph fills the page, which ends the document and sets the count back to 0. A
    // fourth then begins a new page and prints the heading a second time.
    for (int k = 0; k < 3; ++k) PrintBankrollGraph(1);
    EXPECT_EQ(surface.Count("Rollwise"), 1);  // only the first graph has the heading
    EXPECT_EQ(surface.documentsEnded, 1);
    EXPECT_EQ(g.stats.GraphsOnPage, 0);
    EXPECT_EQ(Titles().back(), "Bankroll Graph: Sending output to printer.\r\rStandby . . .");
    EXPECT_EQ(Titles().front(), "Bankroll Graph: Preparing output for printer.");
    PrintBankrollGraph(1);
    EXPECT_EQ(surface.Count("Rollwise"), 2);
    EXPECT_EQ(g.stats.GraphsOnPage, 1);
}

// Planted values come back as text: 2005 / 10 as 200.5, and 240 rolls at 120 an hour as 2.0 hours.
// Of the game file's path just the last part is printed, and 150 and -150 are the ends of the
// default scale.
TEST_F(BankrollPrintTest, HeadingLines) {
    g.files.GameFilePath = "/games/my table.crp";
    g.players.Bankroll[1] = -25;
    g.players.BankrollHigh[size_t(SpanSeat(1, 2))] = Money::Ratio(2005, 10);
    g.dice.RollEventCounts[size_t(EventIndex(18, 0))] = 240;
    PrintBankrollGraph(1);
    for (const char* t : {"Player:  Ann      ", "Game file:  my table.crp", "200.5", "-25",
                          "240 rolls @ 120 rolls/hr = 2.0 sim hrs", "ROLLS", "1", "525", "150", "-150"})
        EXPECT_EQ(surface.Count(t) >= 1, true) << t;
    g.files.GameFilePath.clear();
    surface.texts.clear();
    PrintBankrollGraph(1);
    for (const std::string& t : surface.texts) EXPECT_EQ(t.find("Game file"), std::string::npos);
}

TEST_F(BankrollPrintTest, BarsAndColours) {
    auto& st = g.stats;
    st.GraphPoints = 4;
    // With the average hidden, bars are compared with the invested bankroll of 400.
    st.DisplayAverage = kOff;
    g.players.InvestedBankroll[1] = 400;
    for (int p = 1; p <= 4; ++p) HistoryPoint(p, 1) = p % 2 ? 50 : 500;  // 400 and 500 lie beyond the top
    st.GraphStyle = 1;
    PrintBankrollGraph(1);
    ASSERT_EQ(surface.barColors.size(), 2u);  // even points only
    EXPECT_EQ(surface.barColors[0], PaletteColor(12));  // both beyond the top edge: negative
    // The recorded bars are cleared but the dots are not, so the dot count below covers both
    // printouts.
    surface.barColors.clear();
    st.GraphStyle = 0;
    PrintBankrollGraph(1);
    EXPECT_TRUE(surface.barColors.empty());
    EXPECT_EQ(surface.dots, 4 + 1 + 1);  // comparison dots and the line's first point, twice over
}

// A scale of 0 raises an error inside the printout. It is caught there: the scale is set to 1, the
// error text names the place, and the graph is not counted as being on the page.
TEST_F(BankrollPrintTest, ZeroScaleStopsThePrintout) {
    g.stats.GraphPoints = 2;
    g.stats.GraphScale = 0;
    PrintBankrollGraph(1);
    EXPECT_EQ(g.stats.GraphScale, Money(1));
    EXPECT_EQ(g.stats.GraphsOnPage, 0);
    EXPECT_NE(g.core.LastErrorText.find(" occurred at: Print Bankroll Graph"), std::string::npos);
}

TEST_F(BankrollPrintTest, PrintNowOffersToFinishThePage) {
    // Replies are the standard message box codes, 7 for No and 6 for Yes. The message counts the
    // graph just printed, so it already says 1.
    fp.messages.answers.push_back({7});  // No: the page stays begun
    PrintNow();
    EXPECT_EQ(fp.messages.shown.back().text,
              "3 graphs will fit on a page.\rSo far you've sent 1 to the current page.\r\rWould you like to finish "
              "printing now?");
    EXPECT_EQ(fp.messages.shown.back().style, 9222);
    EXPECT_EQ(g.stats.GraphsOnPage, 1);
    fp.messages.answers.push_back({6});
    PrintNow();
    EXPECT_EQ(surface.Count("Rollwise"), 1);  // the second graph went below the first
    EXPECT_EQ(surface.documentsEnded, 1);
    EXPECT_EQ(g.stats.GraphsOnPage, 0);
    g.stats.GraphsPerPage = 1;
    // Messages pile up over the whole test, so the count before the call is the baseline.
    const size_t asked = fp.messages.shown.size();
    PrintNow();  // the graph fills the page: no question
    EXPECT_EQ(fp.messages.shown.size(), asked + 2);  // preparing, sending, nothing more
}

TEST_F(BankrollPrintTest, NewAndOpenGameFinishTheAutoPrintPage) {
    auto& st = g.stats;
    // Two graphs out of three: one more fills the page, which the last step relies on.
    st.GraphsOnPage = 2;
    FinishAutoPrintPage();  // auto-print off: nothing is asked
    EXPECT_TRUE(fp.messages.shown.empty());
    st.BankrollAutoPrint = kOn;
    // Equal to the session's roll count, still 0 here, so there is nothing new to print.
    st.LastPrintedRoll = 0;
    FinishAutoPrintPage();  // no roll since the last graph: only the finishing question (No)
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(st.GraphsOnPage, 2);
    fp.messages.shown.clear();
    // Seven rolls against a last printed roll of 0 make a new graph due; once printed, the last
    // printed roll moves up to 7.
    g.dice.RollEventCounts[size_t(EventIndex(18, 0))] = 7;
    fp.messages.answers = {{6}, {6}};
    FinishAutoPrintPage();  // Yes to the last graph, which fills the page: no question follows
    EXPECT_EQ(fp.messages.shown.front().title, "Bankroll Graph Auto-Print Active");
    EXPECT_EQ(fp.messages.shown.front().style, 5126);
    EXPECT_EQ(st.GraphsOnPage, 0);
    EXPECT_EQ(st.LastPrintedRoll, 7);
    EXPECT_EQ(surface.documentsEnded, 1);
}

TEST_F(BankrollPrintTest, ClosingSendsTheBegunPageOut) {
    // What closing does depends on the begun page first: without one nothing is drawn or ended,
    // even with auto-print on. With one, auto-print adds a last graph before the document ends,
    // while without auto-print the document just ends.
    struct Case {
        Flag autoPrint;
        int onPage, graphsDrawn, ended;
    } cases[] = {{kOn, 1, 1, 1}, {kOff, 1, 0, 1}, {kOn, 0, 0, 0}};
    for (const Case& c : cases) {
        // Assigning a fresh recorder clears the counts and keeps the object's address, so the
        // installed pointer stays valid.
        surface = RecordingSurface();
        g.stats.BankrollAutoPrint = c.autoPrint;
        g.stats.GraphsOnPage = c.onPage;
        EndBankrollPrinting();
        EXPECT_EQ(surface.Count("ROLLS"), c.graphsDrawn);
        EXPECT_EQ(surface.documentsEnded, c.ended);
        EXPECT_EQ(g.stats.GraphsOnPage, 0);
    }
}

TEST_F(BankrollPrintTest, PrintMenuAsksToStopARun) {
    // Both flags are on, and the question names the Hyper-Drive rather than the auto-roll.
    // Answering No leaves the run going.
    g.autoplay.AutoRollActive = kOn;
    g.autoplay.HyperDriveActive = kOn;
    fp.messages.answers.push_back({7});
    PrintMenuOpened();
    EXPECT_EQ(Titles().back(), "Hyper-Drive Active: Do you want to stop the Hyper-Drive?");
    EXPECT_EQ(g.autoplay.AutoRollActive, kOn);
}

TEST_F(BankrollPrintTest, AutoPrintFromTheRoll) {
    g.bets.BetNeededToShoot = 0;
    g.stats.GraphsPerPage = 0;  // pages end only on request
    for (int plot : {0, 1}) {
        surface = RecordingSurface();
        // The points start again from none for the second plot type, so both runs reach the 525th
        // point on the same roll.
        g.stats.GraphPoints = 0;
        g.stats.GraphPlotType = plot;
        g.stats.BankrollAutoPrint = kOn;
        // Two rolls past a full graph tell the plots apart: the page plot prints at roll 525
        // alone, the scroll plot at 525, 526 and 527.
        for (int roll = 1; roll <= 527; ++roll) {
            // The dice are handed over again before every roll. A constant total of 5 sets a point
            // and then makes it, so the run never sevens out.
            g.dice.PadRollPending = kOn;
            g.dice.PadDie1 = 2;
            g.dice.PadDie2 = 3;
            RollDice();
        }
        // The page plot prints when its 525th point is stored; the scroll plot on every roll from then on.
        EXPECT_EQ(surface.Count("ROLLS"), plot == 0 ? 1 : 3) << "plot " << plot;
    }
}

}  // namespace
