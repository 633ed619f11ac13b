/*
 * Checks the statistics windows as a family: what they show for the chosen players and spans, what
 * they store, and how they print, scroll and refresh. Tests fill the global state g, build a
 * window and then act on it by click, menu or a direct handler call. Two ways of bringing windows
 * up to date are kept apart: UpdateOpenScreens or a placed bet renews the figures, while
 * RefreshAllScreens loads the windows again from the stored settings. Player choices are stored as
 * bit masks with one bit for a seat.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QWheelEvent>

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "core/Colors.h"
#include "table/FormColors.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/BetGate.h"
#include "game/BetStats.h"
#include "stats/ui/frmBankroll.h"
#include "stats/ui/frmBetResults.h"
#include "stats/ui/frmBetTrends.h"
#include "stats/ui/frmHands.h"
#include "stats/ui/frmRollFreqs.h"
#include "stats/ui/frmRollTotals.h"
#include "stats/ui/frmSummary.h"
#include "support/FakePorts.h"
#include "support/TempAppFolder.h"
#include "table/ScreenRefresh.h"

namespace {

// Seats Ann on 2 and Bob on 6, so list rows 0 and 1 differ from the seat numbers. The defaults are
// set first, as they would otherwise undo the names and the colour, and UpdateFormColors comes
// last so that it works from the colour just set.
class StatsWindowsTest : public ::testing::Test {
protected:
    FakePorts fp;
    void SetUp() override {
        SetDefaultSettings();
        auto& p = g.players;
        p.PlayerNames[2] = "Ann";
        p.PlayerNames[6] = "Bob";
        p.PlayerCount = 2;
        g.table.TableColors[44] = RGB(230, 230, 230);
        UpdateFormColors();
    }
};

void DoubleClick(QWidget* w) { QTest::mouseDClick(w, Qt::LeftButton); }

}  // namespace

TEST_F(StatsWindowsTest, SummaryChoosesPlayersAndFollowsTheGame) {
    g.config.BaseComps = 1;
    frmSummary w;
    EXPECT_EQ(g.stats.SummaryWindowOpen, kOn);
    EXPECT_EQ(w.lblPlayer->text(), "No players selected");
    EXPECT_EQ(w.lblPlayerTitle->text(), "Player");
    EXPECT_EQ(w.Label39[0]->text(), "* Total comp action $");
    EXPECT_EQ(w.Label39[3]->text(), "Theoretical vig $");
    EXPECT_EQ(w.cmbHand->currentText(), "Current session");
    EXPECT_EQ(w.lblPercent->text(), "100%");   // no roll yet: the design text stays

    // A double click on the player caption selects the whole list; for two players the caption
    // says "Both".
    DoubleClick(w.lblPlayer);
    EXPECT_EQ(w.lblPlayer->text(), "Both players selected");
    EXPECT_EQ(w.lblPlayerTitle->text(), "Players");
    EXPECT_EQ(g.stats.SummaryPlayerMask, (1 << 2) | (1 << 6));

    // Slot 18 is the table's own entry for the current session, the same place in both arrays.
    // Ann's 2 rolls of these 8 give the 25.0%.
    g.dice.RollCount[18] = g.dice.RollEventCounts[18] = 8;
    g.dice.RollEventCounts[SpanSeat(2, 2)] = 2;
    g.players.Bankroll[SpanSeat(6, 2)] = -40;
    UpdateOpenScreens();
    EXPECT_EQ(w.lblTotalRollsTable->text(), "8");
    EXPECT_EQ(w.lblTotalRollsPlayer->text(), "2");
    EXPECT_EQ(w.lblPercent->text(), "25.0%");
    EXPECT_EQ(w.lblBankrollCurrent->text(), "-40");
    // A negative bankroll is written in red.
    EXPECT_EQ(w.lblBankrollCurrent->palette().color(QPalette::WindowText), QColor(230, 0, 0));

    w.cmbHand->setCurrentIndex(3);
    // The index is set in code, so the test calls the handler as a user's choice would.
    w.cmbHand_Click();
    EXPECT_EQ(g.stats.SummarySpan, 3);
    EXPECT_EQ(w.lblSummary[6]->text(), "Ending bankroll");
    // Span 3 has an ending bankroll but no average, which is shown as dashes and not as 0.
    EXPECT_EQ(w.lblBankrollAverage->text(), "---");
    w.close();
    EXPECT_EQ(g.stats.SummaryWindowOpen, kOff);
}

TEST_F(StatsWindowsTest, BetResultsKeepsTheBetSelection) {
    RecordBetResult(2, 43, 10, 10);
    g.stats.BetResultsPlayerMask = 1 << 2;
    {
        frmBetResults w;
        EXPECT_EQ(w.lblBets->text(), "No bets selected");
        EXPECT_EQ(w.lstBets->count(), 91);
        EXPECT_EQ(w.lblPlayer->text(), "1 player selected");
        // Bets are numbered from 1 and list rows from 0, so bet 43 is row 42, both here and in the
        // stored string.
        for (int bet : {43, 44, 49}) w.lstBets->item(bet - 1)->setSelected(true);
        w.lstBets_MouseUp();
        EXPECT_EQ(w.lblBets->text(), "3 bets selected");
        EXPECT_EQ(w.lblWagers[kRowCount]->text(), "1");
        EXPECT_EQ(w.lblWins[kRowTotal]->text(), "10");
        // No roll has followed a loss because there was no loss, so the field shows dashes.
        EXPECT_EQ(w.lblLosses[kRowRollsSince]->text(), "---");
        fp.messages.answers.push_back({7});
        w.mnuPrint->trigger();   // a No to the confirmation prints nothing
        EXPECT_EQ(fp.messages.shown.back().title, "Print");
        // The block ends the first window's life here, so the selection checked below can only
        // come from the stored string.
        w.close();
    }
    ASSERT_EQ(g.stats.BetResultsSelection.size(), 91u);
    EXPECT_EQ(g.stats.BetResultsSelection[42], 'S');
    // 91 + 165 makes 256 characters. Those past the 91 bets must be ignored, or the caption would
    // count more than three.
    g.stats.BetResultsSelection += std::string(165, 'S');   // as a game file keeps it
    frmBetResults again;
    EXPECT_EQ(again.lblBets->text(), "3 bets selected");
    DoubleClick(again.lblBets);
    EXPECT_EQ(again.lblBets->text(), "All bets selected");
}

TEST_F(StatsWindowsTest, BetResultsRefusesToPrintWithoutBets) {
    frmBetResults w;
    w.mnuPrint->trigger();
    // The single message shows that the refusal comes before the confirmation question.
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].text, "You need to select one or more bets to print.");
    EXPECT_EQ(fp.messages.shown[0].title, "Print Bet Results");
}

TEST_F(StatsWindowsTest, HandsUnitsAndSpans) {
    // The index is the seat's slot plus 45 for each number above 2, so this records three sevens
    // and the next line one six.
    g.dice.ComeOutResults[SpanSeat(0, 2) + (7 - 2) * 45] = 3;
    g.dice.ComeOutResults[SpanSeat(0, 2) + (6 - 2) * 45] = 1;
    frmHands w;
    EXPECT_EQ(w.cmdUnits->text(), "#");
    EXPECT_EQ(w.lblNumComeoutRolls[7]->text(), "3");
    EXPECT_EQ(w.lblNumPasses[2]->text(), "--");
    QTest::mouseClick(w.cmdUnits, Qt::LeftButton);
    EXPECT_EQ(w.cmdUnits->text(), "%");
    // 3 of 4 come-out rolls is 75 percent. Entry 13 is the total, so it reads 100.
    EXPECT_EQ(w.lblNumComeoutRolls[7]->text(), "75.00");
    EXPECT_EQ(w.lblNumComeoutRolls[13]->text(), "100.00");
    QTest::mouseClick(w.cmdUnits, Qt::LeftButton);
    EXPECT_EQ(w.lblNumComeoutRolls[7]->text(), "3");

    g.players.Shooter = 6;
    g.players.HandStarter = 2;
    w.cmbHand->setCurrentIndex(0);
    w.cmbHand_Click();
    EXPECT_EQ(w.lblHands[0]->text(), "Total rolls");
    // isHidden is asked because the window has not been shown: isVisible would be false for any
    // label in it.
    EXPECT_TRUE(w.lblHands[3]->isHidden());
    EXPECT_TRUE(w.lblExplain->text().endsWith("credited to Ann who started the hand."));
    w.cmbHand->setCurrentIndex(4);
    w.cmbHand_Click();
    EXPECT_EQ(w.lblHands[0]->text(), "Total hands");
    EXPECT_FALSE(w.lblHands[3]->isHidden());
}

TEST_F(StatsWindowsTest, BetTrendsScrollsToTheLastBet) {
    g.stats.BetTrendsPlayer = 6;
    frmBetTrends w;
    w.show();
    EXPECT_EQ(g.stats.BetTrendsPlayer, 6);
    EXPECT_EQ(w.cmbPlayer->currentText(), "Bob");
    const int rows = w.picBetTrends->height() / w.RowPitch();
    // The bar's value is the first bet shown, counted from 1. With 20 rows, for example, the
    // highest value is 72, and rows 72 to 91 end on the last bet.
    EXPECT_EQ(w.vsbBetTrends->maximum(), 92 - rows);
    // A page keeps one row of the page before in view.
    EXPECT_EQ(w.vsbBetTrends->pageStep(), rows - 1);
    w.resize(w.width(), 2000);
    EXPECT_EQ(w.vsbBetTrends->maximum(), 1);   // every bet fits
    w.resize(w.width(), 60);
    // The list never gets lower than one row and its border. The page step would then be 1 - 1 =
    // 0, so it is held at 1.
    EXPECT_EQ(w.picBetTrends->height(), w.RowPitch() + 2);
    EXPECT_EQ(w.vsbBetTrends->pageStep(), 1);

    g.players.PlayerNames[6].clear();   // the stored player left: the first is chosen
    g.players.PlayerCount = 1;
    // A full reload is needed here, because the stored player is checked when the window loads.
    RefreshAllScreens();
    EXPECT_EQ(g.stats.BetTrendsPlayer, 2);
    w.close();
    EXPECT_EQ(g.stats.BetTrendsWindowOpen, kOff);
}

TEST_F(StatsWindowsTest, APlacedBetUpdatesTheOpenBetResults) {
    g.stats.BetResultsPlayerMask = 1 << 2;
    // 42 unselected bets and then a selected one, which is bet 43, the bet placed below.
    g.stats.BetResultsSelection = std::string(42, '0') + "S";
    g.players.Bankroll[2] = 500;
    g.bets.BetNeededToShoot = 0;
    frmBetResults w;
    // Set after the window was built, as a marker: if placing the bet reloaded the window, the
    // span list would jump from 2 to 4.
    g.stats.BetResultsSpan = 4;   // a reload would take this span
    // The amount PlaceBet takes for the bet, found again in the dollar field.
    g.core.MsgInputValue = 10;
    PlaceBet(2, 43);
    EXPECT_EQ(w.lblCurrentNum->text(), "1");
    EXPECT_EQ(w.lblCurrentDollar->text(), "10");
    EXPECT_EQ(w.cmbHand->currentIndex(), 2);   // the figures only: the window is not reloaded
}

TEST_F(StatsWindowsTest, EachPrintoutWritesOnePageWithoutAPrinter) {
    TempAppFolder folder("statscreens");
    g.stats.SummaryPlayerMask = g.stats.BetResultsPlayerMask = g.stats.HandsPlayerMask = 1 << 6;
    // Without a selected bet the Bet Results window would refuse to print.
    g.stats.BetResultsSelection = std::string(42, '0') + "S";
    g.bets.BetStreaks[size_t(6 + 9 * 43 + 909)] = -4;
    g.stats.BetTrendsPlayer = 6;
    frmSummary summary;
    frmBetResults results;
    frmHands hands;
    frmBetTrends trends;
    QAction* prints[] = {summary.mnuPrint, results.mnuPrint, hands.mnuPrint, trends.mnuPrint};
    for (QAction* print : prints) {
        // Only the question needs an answer here; the queue is filled again for each window.
        fp.messages.answers = {{kAnswerYes}};
        print->trigger();
        // The closing message names the file the page went to.
        const std::string& text = fp.messages.shown.back().text;
        EXPECT_EQ(fp.messages.shown.back().title, "Print");
        // The path stands at the end of the message, so the text from the folder's name onwards is
        // the file's full path.
        const size_t at = text.find(folder.dir.string());
        ASSERT_NE(at, std::string::npos) << text;
        EXPECT_TRUE(std::filesystem::exists(text.substr(at))) << text;
    }
    fp.messages.answers = {{kAnswerNo}};
    const size_t asked = fp.messages.shown.size();
    hands.mnuPrint->trigger();   // a No prints nothing more
    // Just the question was added: no closing message follows a No.
    EXPECT_EQ(fp.messages.shown.size(), asked + 1);
}

// Opening a window changes its stored open flag and so the game; loading
// it again while it is open (a refresh of all screens) changes nothing, so
// closing the program does not ask to save a game nobody changed.
TEST_F(StatsWindowsTest, ReloadingAnOpenWindowLeavesTheGameUnmodified) {
    frmSummary summary;
    frmBetResults results;
    frmHands hands;
    frmBetTrends trends;
    frmBankroll bankroll;
    frmRollFreqs freqs;
    frmRollTotals totals;
    // The windows have different types, so the list has to name QWidget* as the common one.
    for (QWidget* w : std::initializer_list<QWidget*>{&summary, &results, &hands, &trends, &bankroll, &freqs, &totals})
        w->show();
    EXPECT_EQ(g.files.GameModified, kOn);
    // Opening has already marked the game as changed. The mark is cleared so that the refresh
    // alone is tested.
    g.files.GameModified = kOff;
    RefreshAllScreens();
    EXPECT_EQ(g.files.GameModified, kOff);
    for (QWidget* w : std::initializer_list<QWidget*>{&summary, &results, &hands, &trends, &bankroll, &freqs, &totals})
        w->close();
    EXPECT_EQ(g.files.GameModified, kOn);  // closing one is a change
}

// The wheel over the Bet Trends list scrolls it by three bets a notch, as
// over its own bar, and stops at either end.
TEST_F(StatsWindowsTest, TheWheelScrollsTheBetTrendsList) {
    g.stats.BetTrendsPlayer = 6;
    frmBetTrends w;
    w.show();
    QApplication::processEvents();
    auto wheel = [&](int delta) {
        // Inside the list itself and away from its bar, so the list has to pass the wheel on.
        const QPointF at(w.picBetTrends->width() / 3.0, w.picBetTrends->height() / 2.0);
        QWheelEvent e(at, w.picBetTrends->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(w.picBetTrends, &e);
    };
    // An assertion that stops the test, since the steps below count from the first bet.
    ASSERT_EQ(w.vsbBetTrends->value(), 1);
    wheel(-120);
    // Taken from the system's setting and the bar's step instead of a fixed 3, so the test also
    // holds where the wheel is set differently.
    const int notch = QApplication::wheelScrollLines() * w.vsbBetTrends->singleStep();
    EXPECT_EQ(w.vsbBetTrends->value(), 1 + notch) << "the first row is a later bet";
    wheel(120);
    EXPECT_EQ(w.vsbBetTrends->value(), 1);
    wheel(120);
    EXPECT_EQ(w.vsbBetTrends->value(), 1) << "no bet before the first";
    // At three bets a notch this asks for 180, well past the 91 there are, so the bar must stop at
    // its maximum.
    for (int i = 0; i < 60; ++i) wheel(-120);
    EXPECT_EQ(w.vsbBetTrends->value(), w.vsbBetTrends->maximum());
}

// Each statistics window's caption is its name alone, with no blank at
// either end.
TEST_F(StatsWindowsTest, CaptionsAreTheWindowsNames) {
    // Returns the title by value, so the text can be kept without the window it came from.
    auto caption = [](auto&& window) { return window.windowTitle(); };
    const std::pair<QString, QString> cases[] = {
        {caption(frmSummary()), "Summary"},          {caption(frmHands()), "Hands"},
        {caption(frmBetResults()), "Bet Results"},   {caption(frmBetTrends()), "Bet Trends"},
        {caption(frmRollTotals()), "Roll Totals"},   {caption(frmRollFreqs()), "Roll Frequencies"},
    };
    for (const auto& [shown, name] : cases) EXPECT_EQ(shown, name);
}

// A long player name (150 characters) leaves the player list of the Roll
// Totals, Hands, Bet Results and Summary windows at its height for the
// players, with no scroll bar: the name shows its start, the rest elided,
// and its whole text is the row's tip.
TEST_F(StatsWindowsTest, ALongPlayerNameKeepsThePlayerListWhole) {
    std::string name;
    while (name.size() < 150) name += "Bartholomew Longname ";
    // The loop adds 21 characters at a time and stops at 168; this cuts the name to exactly 150.
    name.resize(150);
    g.players.PlayerNames[2] = name;
    // Takes the common base class, so one check serves the four windows. A failed ASSERT leaves
    // only this lambda, and the remaining windows are still checked.
    auto check = [&](StatsFamilyWindow& w) {
        w.show();
        // The row and scroll bar geometry is read only once the window is on the screen and its
        // layout events have been handled.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        QApplication::processEvents();
        QListWidget* list = w.lstPlayer;
        SCOPED_TRACE(w.windowTitle().toStdString());
        ASSERT_EQ(list->count(), 2);
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(list->verticalScrollBar()->isVisible());
        for (int i = 0; i < list->count(); ++i) {
            const QRect row = list->visualItemRect(list->item(i));
            // The whole row must lie in the viewport; a row cut off at the bottom would fail even
            // with no scroll bar showing.
            EXPECT_TRUE(list->viewport()->rect().contains(row)) << i;
        }
        EXPECT_EQ(list->item(0)->toolTip().toStdString(), name);
    };
    frmRollTotals totals;
    check(totals);
    frmHands hands;
    check(hands);
    frmBetResults results;
    check(results);
    frmSummary summary;
    check(summary);
}
