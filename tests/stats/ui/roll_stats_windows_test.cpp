/*
 * Checks the Roll Totals and Roll Frequencies windows: their figures, layout, scrolling, colours,
 * printouts and their opening and closing with a game file. Tests write counts straight into the
 * global state g, open a window and read its labels, its menus and the settings it writes back to
 * g.stats. A window takes the state in when it is constructed; later changes reach it through
 * UpdateOpenScreens for the figures or RefreshAllScreens for a full reload. Values meant to be
 * found on opening must therefore be set before the window is declared. Message boxes are answered
 * from the queue in the fake ports.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QWheelEvent>

#include <QComboBox>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <filesystem>

#include "core/Colors.h"
#include "config/ColorPalette.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "commands/GameFile.h"
#include "stats/ui/frmRollFreqs.h"
#include "stats/ui/frmRollTotals.h"
#include "support/FakePorts.h"
#include "support/TempAppFolder.h"
#include "table/ScreenRefresh.h"
#include "table/ui/frmCrapTable.h"
#include "stats/ui/StatsFamilyWindow.h"

namespace {

// Seats three players with gaps between their seats, so that a mix-up of list rows and seat
// numbers shows: rows 0, 1 and 2 of the player list are seats 2, 5 and 6.
class RollStatsWindowsTest : public ::testing::Test {
protected:
    FakePorts fp;
    void SetUp() override {
        // Comes first, because g outlives a single test and the names below must not be
        // overwritten by the defaults.
        SetDefaultSettings();
        auto& p = g.players;
        p.PlayerNames[2] = "Ann";
        p.PlayerNames[5] = "Cy";
        p.PlayerNames[6] = "Bob";
        p.PlayerCount = 3;
    }
    // Rolls of the current session: the table's and one seat's count of an event.
    static void Counts(int seat, int event, int64_t n) {
        // The table is one flat array with 45 entries for an event, within which SpanSeat finds
        // the span and seat. Seat 0 is the whole table, and event 0 counts the rolls themselves.
        g.dice.RollEventCounts[size_t(SpanSeat(seat, 2) + 45 * event)] = n;
    }
    // The folder need not exist before the first printout, and listing a missing one would throw,
    // so that case counts as 0. Empty files are not counted.
    static int PrintoutCount(const TempAppFolder& folder) {
        int n = 0;
        if (std::filesystem::exists(folder.dir / "Printouts"))
            for (const auto& f : std::filesystem::directory_iterator(folder.dir / "Printouts"))
                n += f.path().extension() == ".pdf" && f.file_size() > 0;
        return n;
    }
};

}  // namespace

TEST_F(RollStatsWindowsTest, RollTotalsFollowsTheSpanThePlayersAndTheDisplay) {
    Counts(0, 0, 100);
    Counts(0, 7, 17);
    Counts(2, 0, 10);
    Counts(2, 7, 3);
    Counts(6, 0, 30);
    Counts(6, 7, 2);
    frmRollTotals w;
    w.show();
    EXPECT_EQ(g.stats.RollTotalsWindowOpen, kOn);
    EXPECT_EQ(w.cmbHand->currentText(), "Current session");
    EXPECT_EQ(w.lblPlayer->text(), "No players selected");
    EXPECT_EQ(g.stats.RollTotalsRowEvents[0], 11);
    EXPECT_EQ(w.picTotalRolls->tag, "100");
    // Row 6 holds the sevens: 17 of the table's 100 rolls.
    EXPECT_FLOAT_EQ(g.stats.RollTotalsActualPercent[6], 17.0f);
    EXPECT_EQ(g.stats.RollTotalsGraphScale, Money(20));
    EXPECT_EQ(w.lblProbPct->text(), "% prob");

    // Two players: the sums of their seats.
    w.lstPlayer->item(0)->setSelected(true);
    w.lstPlayer->item(2)->setSelected(true);
    // The selection is made in code, so the test calls the mouse handler itself to have the window
    // take it over.
    w.lstPlayer_MouseUp();
    EXPECT_EQ(w.lblPlayer->text(), "2 players selected");
    EXPECT_EQ(g.stats.RollTotalsPlayerMask, (1 << 2) | (1 << 6));
    // Seats 2 and 6 rolled 10 and 30 times, with 3 and 2 sevens among them. The table's own 100 no
    // longer counts once players are selected.
    EXPECT_EQ(w.picTotalRolls->tag, "40");
    EXPECT_FLOAT_EQ(g.stats.RollTotalsTimesRolled[6], 5.0f);

    // A change of the game shows at the next update.
    Counts(6, 0, 60);
    UpdateOpenScreens();
    // Seat 6 went from 30 to 60, so the sum is now 10 + 60.
    EXPECT_EQ(w.picTotalRolls->tag, "70");

    w.mnuDisplayTotals[2]->trigger();
    EXPECT_EQ(g.stats.RollTotalsDisplay, 2);
    EXPECT_EQ(g.stats.RollTotalsRowEvents[0], 36);
    // Counting the checked items catches an old choice left checked beside the new one.
    int checked = 0;
    for (QAction* a : w.mnuDisplayTotals) checked += a->isChecked();
    EXPECT_EQ(checked, 1);
    EXPECT_TRUE(w.mnuDisplayTotals[2]->isChecked());

    w.mnuHideProbBars->trigger();
    EXPECT_EQ(g.stats.HideProbabilityBars, kOn);
    // Both axis captions go with the probability bars and come back with them.
    EXPECT_FALSE(w.lblHAxisProb->isVisible());
    EXPECT_FALSE(w.lblHAxisActual->isVisible());
    w.mnuHideProbBars->trigger();
    EXPECT_TRUE(w.lblHAxisProb->isVisible());

    w.close();
    EXPECT_EQ(g.stats.RollTotalsWindowOpen, kOff);
}

TEST_F(RollStatsWindowsTest, RollTotalsExplainsWhoTheHandIsCreditedTo) {
    auto& p = g.players;
    p.Shooter = 6;
    p.HandStarter = 2;
    // Span 0 is the current hand, the only span tried here that has an explanation to give.
    g.stats.RollTotalsSpan = 0;
    frmRollTotals w;
    w.show();
    EXPECT_EQ(w.lblExplain->text(), "The dice were passed during the current hand.\n\nAlthough Bob is presently "
                                    "shooting the dice, the current hand is being credited to Ann who started the hand.");
    // The session spans say nothing about a hand.
    w.cmbHand->setCurrentIndex(2);
    w.cmbHand_Click();
    EXPECT_EQ(g.stats.RollTotalsSpan, 2);
    EXPECT_EQ(w.lblExplain->text(), "");
}

TEST_F(RollStatsWindowsTest, RollTotalsSwitchesTrueAndSkewedOddsOnlyWithSkewedDice) {
    frmRollTotals w;
    w.show();
    QTest::mouseClick(w.lblProbPct, Qt::LeftButton);
    // The click flips the stored choice even without skewed dice; only the caption stays plain.
    // That is why the next click, with skewed dice on, turns it back to true odds and the one
    // after to skewed.
    EXPECT_EQ(g.stats.RollTotalsShowSkew, kOn);
    EXPECT_EQ(w.lblProbPct->text(), "% prob");
    g.dice.UseSkewedProbability = kOn;
    QTest::mouseClick(w.lblProbPct, Qt::LeftButton);
    EXPECT_EQ(w.lblProbPct->text(), "% prob true");
    QTest::mouseClick(w.lblProbPct, Qt::LeftButton);
    EXPECT_EQ(w.lblProbPct->text(), "% prob skew");
}

TEST_F(RollStatsWindowsTest, RollTotalsLayoutFollowsTheWindowAndItsScrollBars) {
    g.stats.RollTotalsAreaWidth = 700;
    frmRollTotals w;
    w.resize(900, 600);
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(g.stats.RollTotalsAreaWidth, 700) << "opening keeps the stored area";
    // 700 - 282 leaves 418, and 0.36 of that is 150.48, cut to 150. The 900-pixel window plays no
    // part yet.
    EXPECT_EQ(w.picRollGraph->width(), 150);   // 0.36 of 700 less 282
    EXPECT_FALSE(w.hsb->isVisible());
    w.resize(420, 600);
    QApplication::processEvents();
    // From the first resize after opening, the stored width follows the surface.
    EXPECT_EQ(g.stats.RollTotalsAreaWidth, w.surface->width());
    EXPECT_TRUE(w.hsb->isVisible()) << "the panels keep their 120-pixel minimum widths";
    EXPECT_EQ(w.picRollGraph->width(), 120);
    EXPECT_EQ(w.picRollData->width(), 120);
    // The horizontal bar moves everything but the left column's tops.
    const QPoint graph = w.picRollGraph->pos(), list = w.lstPlayer->pos();
    w.hsb->setValue(30);
    EXPECT_EQ(w.picRollGraph->pos(), graph - QPoint(30, 0));
    EXPECT_EQ(w.lstPlayer->pos(), list - QPoint(30, 0));
    // Dragging the splitter stops at the largest share.
    const int gap = w.picRollData->x() - 2;
    // Without a button the call only hovers, which shows the split cursor; with the left button it
    // drags. An x of 5000 lies far past the window and must end at the limit of 0.9.
    w.Splitter(Qt::NoButton, gap, w.picRollGraph->y() + 5);
    EXPECT_EQ(w.surface->cursor().shape(), Qt::SplitHCursor);
    w.Splitter(Qt::LeftButton, 5000, w.picRollGraph->y() + 5);
    EXPECT_FLOAT_EQ(g.stats.RollTotalsSplit, 0.9f);
    // The scroll offsets are kept with the place and come back.
    w.close();
    EXPECT_EQ(g.stats.RollTotalsHScroll, 30);
    // A second window, built from the stored settings alone. It gets its bar position back only if
    // the narrow area was stored too, since without a bar there is nothing to scroll.
    frmRollTotals again;
    again.show();
    EXPECT_EQ(again.hsb->value(), 30);
    EXPECT_TRUE(again.hsb->isVisible());
}

TEST_F(RollStatsWindowsTest, RollTotalsReloadKeepsOneDisplayItemChecked) {
    g.stats.RollTotalsDisplay = 7;   // as a damaged game file could leave it
    g.stats.RollTotalsSpan = 9;
    frmRollTotals w;
    w.show();
    // A span that does not exist becomes 2, the current session, and an unknown display becomes
    // item 0.
    EXPECT_EQ(g.stats.RollTotalsSpan, 2);
    EXPECT_TRUE(w.mnuDisplayTotals[0]->isChecked());
    g.stats.RollTotalsDisplay = 3;
    RefreshAllScreens();
    int checked = 0;
    for (QAction* a : w.mnuDisplayTotals) checked += a->isChecked();
    EXPECT_EQ(checked, 1);
    EXPECT_TRUE(w.mnuDisplayTotals[3]->isChecked());
    EXPECT_EQ(g.stats.RollTotalsRowEvents[0], 12);
}

TEST_F(RollStatsWindowsTest, RollFrequenciesShowsTheChosenEvent) {
    auto& d = g.dice;
    Counts(0, 0, 8);
    Counts(0, 7, 2);
    d.RollsSinceEvent.Set(7, 3);
    // The index is the event plus 91 times the gap in rolls: two gaps of 4. Slot 200 counts one
    // long gap, and slot 0 holds the 250 rolls that gap adds to the sum for the average.
    d.EventGapCounts[7 + 91 * 4] = 2;
    d.EventGapCounts[7 + 91 * 200] = 1;
    d.EventGapCounts[7] = 250;
    g.stats.RollFreqsNumber = 88;   // out of range: the first entry
    frmRollFreqs w;
    EXPECT_EQ(g.stats.RollFreqsWindowOpen, kOn);
    ASSERT_EQ(w.cmbFreqNum->count(), 88);
    EXPECT_EQ(w.cmbFreqNum->currentText(), "Number 2 (1.1)");
    EXPECT_EQ(g.stats.RollFreqsNumber, 0);
    // The window has not been shown, so isVisible would be false for any child. isVisibleTo tells
    // whether the button would show with the window.
    EXPECT_FALSE(w.cmdProbable->isVisibleTo(&w));
    // A 2 comes up in 1 of 36 ways, which is 2.78 percent; any 7 has 6 of 36, or 16.67.
    EXPECT_EQ(w.lblIdealPercent->text(), "2.78");

    // Here setting the index is enough to change the event; no handler has to be called.
    w.cmbFreqNum->setCurrentIndex(33);
    EXPECT_EQ(w.cmbFreqNum->currentText(), "Any 7");
    EXPECT_EQ(g.stats.RollFreqsNumber, 33);
    EXPECT_EQ(w.lblIdealPercent->text(), "16.67");
    EXPECT_EQ(w.lblTotalRollsAll->text(), "8");
    EXPECT_EQ(w.lblTotalRolls->text(), "2");
    // 2 sevens in 8 rolls.
    EXPECT_EQ(w.lblActualPercent->text(), "25.00");
    EXPECT_EQ(w.lblLastRolled->text(), "3");
    EXPECT_EQ(w.lblAverage->text(), "86.00");   // (4 + 4 + 250) / 3

    d.RollsSinceEvent.Set(7, 4);
    UpdateOpenScreens();
    EXPECT_EQ(w.lblLastRolled->text(), "4");
    w.close();
    EXPECT_EQ(g.stats.RollFreqsWindowOpen, kOff);
}

TEST_F(RollStatsWindowsTest, RollFrequenciesTogglesTrueAndSkewedWithSkewedDice) {
    g.dice.UseSkewedProbability = kOn;
    g.stats.RollFreqsNumber = 33;
    frmRollFreqs w;
    w.show();
    ASSERT_TRUE(w.cmdProbable->isVisible());
    EXPECT_EQ(w.cmdProbable->text(), "Skewed probable %:");
    // Kept as text and compared after two clicks, so the test needs no figure for the skewed odds.
    const QString skewed = w.lblIdealPercent->text();
    QTest::mouseClick(w.cmdProbable, Qt::LeftButton);
    EXPECT_EQ(w.cmdProbable->text(), "True probable %:");
    EXPECT_EQ(w.lblIdealPercent->text(), "16.67");
    QTest::mouseClick(w.cmdProbable, Qt::LeftButton);
    EXPECT_EQ(w.cmdProbable->text(), "Skewed probable %:");
    EXPECT_EQ(w.lblIdealPercent->text(), skewed);
    // A reload keeps the view.
    QTest::mouseClick(w.cmdProbable, Qt::LeftButton);
    RefreshAllScreens();
    EXPECT_EQ(w.cmdProbable->text(), "True probable %:");
    EXPECT_EQ(w.cmbFreqNum->currentText(), "Any 7");
}

TEST_F(RollStatsWindowsTest, EachPrintoutWritesOnePageOnlyAfterAYes) {
    TempAppFolder folder("rollstatsprint");
    Counts(0, 0, 100);
    Counts(0, 7, 17);
    g.dice.EventGapCounts[7 + 91 * 3] = 5;
    g.stats.RollTotalsPlayerMask = 1 << 5;
    frmRollTotals totals;
    totals.show();
    frmRollFreqs freqs;
    QAction* prints[] = {totals.mnuPrint, freqs.mnuPrint};
    int pages = 0;
    for (QAction* print : prints) {
        // Assigning the queue, rather than adding to it, drops answers left over from the round
        // before.
        fp.messages.answers = {{kAnswerNo}};
        print->trigger();
        EXPECT_EQ(fp.messages.shown.back().text, "Confirm ready to print?");
        EXPECT_EQ(PrintoutCount(folder), pages);
        fp.messages.answers = {{kAnswerYes}, {kAnswerOK}};
        print->trigger();
        // The count goes up by one for a Yes only; after the No it still equals the files of the
        // earlier rounds.
        EXPECT_EQ(PrintoutCount(folder), ++pages);
    }
}

TEST_F(RollStatsWindowsTest, TheDefaultGameFileOpensAndClosesTheWindows) {
    TempAppFolder folder("rollstatsgame");
    SetDefaultSettings();
    frmCrapTable table;   // its game-file port shows and closes the windows
    const std::string open = g.core.AppFolder + "default.crp", closed = g.core.AppFolder + "closed/default.crp";
    std::filesystem::create_directories(folder.dir / "closed");
    // Saved while both windows are marked closed, so opening this file later must close the one
    // that is open.
    ASSERT_TRUE(SaveGameFile(closed));
    g.stats.RollFreqsWindowOpen = kOn;   // as a game saved with the window open
    g.stats.RollFreqsWindowLeft = 1500;
    ASSERT_TRUE(SaveGameFile(open));
    // Clears the open flag from memory, so that what happens next can only come from the file.
    SetDefaultSettings();
    ASSERT_EQ(OpenGame(open), -1);
    QMainWindow* w = StatisticsWindow(ScreenId::RollFreqs);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(g.stats.RollFreqsWindowOpen, kOn);
    EXPECT_EQ(StatisticsWindow(ScreenId::RollTotals), nullptr);
    ASSERT_EQ(OpenGame(closed), -1);
    // The pointer is used again after the second game is loaded, so this relies on a closed window
    // being hidden, not deleted.
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(g.stats.RollFreqsWindowOpen, kOff);
}

TEST_F(RollStatsWindowsTest, RollTotalsRedrawsInTheColoursThePaletteGives) {
    frmRollTotals w;
    w.show();
    std::array<Color, 6> colors = ColorPaletteClientColors(3);
    colors[5] = RGB(1, 2, 3);
    ApplyColorPaletteColors(3, 5, colors);
    // Entry 5 of the six colours passed in lands on row 6 of the chart.
    EXPECT_EQ(g.stats.RollTotalsRowColor[6], RGB(1, 2, 3)) << "the row of the sevens";
    EXPECT_EQ(g.stats.RollTotalsProbBarColor, RGB(210, 210, 210));
    ApplyColorPaletteColors(4, 0, {RGB(240, 240, 240)});
    EXPECT_EQ(g.stats.RollTotalsBackColor, RGB(240, 240, 240));
    // The probability bars contrast with the background: with a near-white 240 behind them they
    // turn from light grey to dark grey.
    EXPECT_EQ(g.stats.RollTotalsProbBarColor, RGB(88, 88, 88));
    // Read from the chart's bitmap near its top right corner, to prove it was redrawn and not just
    // that the setting changed.
    EXPECT_EQ(w.graphBuild.GetPixel(w.graphBuild.Width() - 1, 1), RGB(240, 240, 240));
}

namespace {

// One notch of the wheel over `w` (negative turns it towards the user).
void Wheel(QWidget* w, int delta, bool sideways = false) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), sideways ? QPoint(delta, 0) : QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

}  // namespace

// The wheel over the chart scrolls it as its bars do: up and down while the
// vertical bar shows, across while only the horizontal one shows, and not
// at all while everything fits.
TEST_F(RollStatsWindowsTest, TheWheelScrollsTheRollTotalsChartAsItsBarsAllow) {
    g.stats.RollTotalsDisplay = 2;  // 36 rows
    frmRollTotals w;
    struct Case { QSize size; bool down, across; };
    const Case cases[] = {{{900, 300}, true, false}, {{360, 1100}, false, true}, {{1500, 1100}, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height());
        // One window serves all the sizes, so both bars go back to 0 before the next size is
        // tried.
        w.hsb->setValue(0);
        w.vsb->setValue(0);
        w.resize(c.size);
        w.show();
        QApplication::processEvents();
        ASSERT_EQ(w.vsb->isVisible(), c.down);
        ASSERT_EQ(w.hsb->isVisible(), c.across);
        const QPoint graph = w.picRollGraph->pos();
        Wheel(w.picRollGraph, -120);  // towards the user: further down or right
        EXPECT_EQ(w.vsb->value() > 0, c.down);
        EXPECT_EQ(w.hsb->value() > 0, c.across);
        // Holds in the last case too: both bars stay at 0 and the chart must not move.
        EXPECT_EQ(w.picRollGraph->pos(), graph - QPoint(w.hsb->value(), w.vsb->value()));
        Wheel(w.picRollData, 120);  // over the figures as over the bars
        EXPECT_EQ(w.vsb->value(), 0);
        EXPECT_EQ(w.hsb->value(), 0);
        if (c.down && !c.across) {
            Wheel(w.picRollGraph, -120, true);  // sideways: no bar across to move
            EXPECT_EQ(w.hsb->value(), 0);
        }
    }
}

// The span list of Roll Frequencies shows whole: no caption lies over it
// (the captions of the middle column start under its right end, as in the
// design, and stand behind it), and no caption's text runs under it.
TEST_F(RollStatsWindowsTest, TheRollFrequenciesListIsCoveredByNothing) {
    frmRollFreqs w;
    w.show();
    QApplication::processEvents();
    QWidget* list = w.cmbFreqNum;
    const QWidget* area = list->parentWidget();
    // Qt keeps child widgets in stacking order, the later ones on top, so a smaller index means
    // further behind.
    const QList<QObject*> siblings = area->children();
    const qsizetype at = siblings.indexOf(list);
    for (QLabel* l : area->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (!l->isVisible() || !l->geometry().intersects(list->geometry())) continue;
        SCOPED_TRACE(l->objectName().toStdString());
        EXPECT_LT(siblings.indexOf(l), at) << "the caption stands behind the list";
        const int middle = l->geometry().center().y();
        if (middle < list->y() || middle > list->geometry().bottom()) continue;  // a caption above or below it
        const int textW = l->fontMetrics().horizontalAdvance(l->text());
        // Right-aligned text ends at the label's right edge and starts its own width before it;
        // other text is taken to start at the label's x. The + 1 is there because QRect::right()
        // is the last pixel inside.
        const int textLeft = l->alignment() & Qt::AlignRight ? l->geometry().right() + 1 - textW : l->x();
        EXPECT_GE(textLeft, list->geometry().right() + 1) << "its text clear of the list";
    }
}
