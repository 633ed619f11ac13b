/*
 * Drives the events log window as a player would, through its menu actions, scroll bar, wheel and
 * keys, and checks the results in the shared state g, in the window's public members and on disk.
 * Lines reach the log through EventsLog(), with the fixture's own writer set as the port behind
 * it, and the window works them out again on Refresh. Questions, file choices and the search
 * prompt are answered by fakes or replaced callbacks, so nothing waits for a person. Settings that
 * the constructor reads, such as the log's path for the caption, have to be in g before the window
 * is made.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QScrollBar>
#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/EventsLogFile.h"
#include "game/ui/frmEventsLog.h"
#include "support/FakePorts.h"
#include "support/TempAppFolder.h"

namespace {

namespace fs = std::filesystem;

class FrmEventsLogTest : public ::testing::Test {
protected:
    FakePorts fp;
    EventsLogFile writer;
    std::unique_ptr<TempAppFolder> folder;
    fs::path dir;
    void SetUp() override {
        SetDefaultSettings();
        folder = std::make_unique<TempAppFolder>("eventsview");
        dir = folder->dir;
        // The port takes a plain pointer, so the writer stays owned by the fixture and lives as
        // long as the test body.
        ports().eventsLog = &writer;
    }
    void TearDown() override {
        // Flushed while the folder still exists; the other way round, lines still held by the
        // writer would have no folder to go to.
        writer.Flush();
        folder.reset();
    }
    // Shows the window at 500 x 300 pixels, laid out and painted.
    static void Show(frmEventsLog& w) {
        w.resize(500, 300);
        w.show();
        // A failed ASSERT returns from Show only, so the calling test goes on to its own checks.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        w.Refresh();
    }
    void Log(int lines) {
        for (int i = 1; i <= lines; ++i) EventsLog().Append("    line " + std::to_string(i));
    }
};

TEST_F(FrmEventsLogTest, CaptionFollowsTheLogsFileName) {
    {
        // This window is gone before the path changes. The default log gives the bare caption, and
        // the open flag is set by construction alone, without a show.
        frmEventsLog w;
        EXPECT_EQ(w.windowTitle(), "Events Log");
        EXPECT_EQ(g.players.EventsLogWindowOpen, kOn);
    }
    g.players.EventsLogPath = g.core.AppFolder + "My Night.TXT";
    frmEventsLog w;
    EXPECT_EQ(w.windowTitle(), "Events Log (my night.txt)");
}

TEST_F(FrmEventsLogTest, PaintClampsTheTopLineAndSizesTheBar) {
    Log(5);
    // 0 lies below the valid range of 1 to LineCount, and the paint raises it to 1.
    g.players.EventsLogTopLine = 0;
    frmEventsLog w;
    Show(w);
    EXPECT_EQ(w.LineCount, 5);
    EXPECT_EQ(g.players.EventsLogTopLine, 1);
    EXPECT_EQ(w.vsbEventsLog->maximum(), 1);  // all five lines fit: nothing to scroll
    // Past the end, the paint clamps to the last line, 5, and not to the bar's maximum, which is 1
    // here.
    g.players.EventsLogTopLine = 9;
    w.Refresh();
    EXPECT_EQ(g.players.EventsLogTopLine, 5);
}

// The bar runs from the first line at the top to the last line at the foot
// of a full pane, and the wheel scrolls three lines a notch within it.
TEST_F(FrmEventsLogTest, TheBarsEndShowsAFullPaneAndTheWheelScrolls) {
    Log(100);
    g.players.EventsLogTopLine = 1;
    frmEventsLog w;
    Show(w);
    const int rows = (w.picEventsLog->height() - w.hsbEventslog->height()) / w.LineHeight;
    ASSERT_GT(rows, 3);
    EXPECT_EQ(w.vsbEventsLog->maximum(), 100 - rows + 1);
    // Qt emits sliderMoved only while the slider is held down, so pressing it first makes the move
    // a drag and not just a new value.
    w.vsbEventsLog->setSliderDown(true);
    w.vsbEventsLog->setSliderPosition(w.vsbEventsLog->maximum());  // dragged to the end
    w.vsbEventsLog->setSliderDown(false);
    EXPECT_EQ(g.players.EventsLogTopLine, 100 - rows + 1);

    // An angle delta of 120 is one notch, positive towards the top of the log. sendEvent delivers
    // at once, so the top line can be checked straight after the call.
    auto wheel = [&](int delta) {
        const QPointF at(20, 20);
        QWheelEvent e(at, w.picEventsLog->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w.picEventsLog, &e);
    };
    wheel(-120);  // at the end already: stays
    EXPECT_EQ(g.players.EventsLogTopLine, 100 - rows + 1);
    wheel(120);
    EXPECT_EQ(g.players.EventsLogTopLine, 100 - rows + 1 - 3);
    // Set behind the bar's back: the wheel has to count from this value, not from the bar's old
    // position. Two notches down give 2 + 6 = 8; three notches up would give 8 - 9 = -1, which is
    // held at 1, and the bar follows.
    g.players.EventsLogTopLine = 2;
    wheel(-240);
    EXPECT_EQ(g.players.EventsLogTopLine, 8);
    wheel(360);
    EXPECT_EQ(g.players.EventsLogTopLine, 1);
    EXPECT_EQ(w.vsbEventsLog->value(), 1);
}

TEST_F(FrmEventsLogTest, RollTotalIsBoxedInCyan) {
    EventsLog().Append(" Roll #57:  12 (6.6) from RNG #4");
    frmEventsLog w;
    // The window is never shown; a size and a Refresh are enough for BuildImage to draw the log.
    w.resize(600, 300);
    w.Refresh();
    const QImage& img = w.BuildImage();
    bool cyan = false;
    // The only log line is drawn at the top, so pixel row 2 crosses its box. The colour must match
    // exactly, and one such pixel is enough.
    for (int x = 0; x < img.width() && !cyan; ++x)
        cyan = img.pixelColor(x, 2) == QColor(0, 255, 255);
    EXPECT_TRUE(cyan);
}

TEST_F(FrmEventsLogTest, FindMovesTheHitToTheTopOrSaysNotFound) {
    Log(20);
    frmEventsLog w;
    w.resize(500, 300);
    w.Refresh();
    // Takes the place of the prompt; returning true accepts the answer. The capitals show that
    // case is ignored, as the window keeps the search text in lower case.
    w.askFindText = [](const QString&, QString& answer) { answer = "LINE 17"; return true; };
    w.mnuFind->trigger();
    EXPECT_EQ(g.players.EventsLogTopLine, 17);
    EXPECT_EQ(w.SearchText, "line 17");
    // Setting the text directly skips the prompt, so this search runs on a text that no line
    // holds.
    w.SearchText = "nowhere";
    w.Find(1);
    ASSERT_FALSE(fp.messages.shown.empty());
    EXPECT_EQ(fp.messages.shown.back().text, "Text not found.");
    EXPECT_EQ(fp.messages.shown.back().title, "Search Results");
}

TEST_F(FrmEventsLogTest, NewAsksAboutTheDefaultLog) {
    Log(3);
    frmEventsLog w;
    // Cancel has to leave the file alone, because the second half of the test needs it still there
    // for No to delete.
    fp.messages.answers = {{kAnswerCancel}};
    w.mnuNew->trigger();
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].text,
              "This log needs to be re-named if you want to save it.\r\rDo you want to re-name it now?");
    EXPECT_EQ(fp.messages.shown[0].title, "Save Events Log?");
    EXPECT_TRUE(fs::exists(g.players.EventsLogPath)) << "Cancel changes nothing";

    fp.messages.answers = {{kAnswerNo}};
    w.mnuNew->trigger();
    EXPECT_FALSE(fs::exists(g.players.EventsLogPath));
    EXPECT_EQ(w.LineCount, 0);
}

TEST_F(FrmEventsLogTest, NewOnAnotherLogKeepsIt) {
    const std::string other = g.core.AppFolder + "keep.txt";
    g.players.EventsLogPath = other;
    Log(2);
    frmEventsLog w;
    // Drops messages from before the menu action, so the check for none covers New alone. Only the
    // default log brings the question; a log under another name is kept and the path goes back to
    // the default.
    fp.messages.shown.clear();
    w.mnuNew->trigger();
    EXPECT_TRUE(fp.messages.shown.empty());
    EXPECT_TRUE(fs::exists(other));
    EXPECT_EQ(g.players.EventsLogPath, g.core.AppFolder + "Events Log.txt");
    EXPECT_EQ(w.windowTitle(), "Events Log");
}

TEST_F(FrmEventsLogTest, SaveAsAndOpen) {
    Log(4);
    frmEventsLog w;
    const std::string moved = g.core.AppFolder + "Saved.txt";
    // One callback serves both menu items: `save` tells them apart, and the chosen path is handed
    // back through the reference.
    w.chooseFile = [&](const QString& caption, bool save, std::string& path) {
        EXPECT_EQ(caption, save ? "Save Events Log As" : "Open Events Log");
        path = moved;
        return true;
    };
    w.mnuSaveAs->trigger();
    EXPECT_EQ(g.players.EventsLogPath, moved);
    EXPECT_TRUE(fs::exists(moved));
    EXPECT_EQ(w.windowTitle(), "Events Log (saved.txt)");
    // Source and target are now the same file, and saving must not remove it on the way.
    w.mnuSaveAs->trigger();   // onto its own path
    EXPECT_TRUE(fs::exists(moved));

    // Moves the path away from the saved file, so that only Open can bring it back.
    g.players.EventsLogPath = g.core.AppFolder + "Events Log.txt";
    w.mnuOpen->trigger();
    EXPECT_EQ(g.players.EventsLogPath, moved);
    EXPECT_EQ(g.players.EventsLogTopLine, 1);
    w.Refresh();
    EXPECT_EQ(w.LineCount, 4);
}

TEST_F(FrmEventsLogTest, PrintWithTheLogDeleted) {
    Log(2);
    frmEventsLog w;
    w.Refresh();
    // Removed after the window has counted its lines, so Print has to notice the missing file and
    // not rely on that count.
    fs::remove(g.players.EventsLogPath);
    w.mnuPrint->trigger();
    ASSERT_FALSE(fp.messages.shown.empty());
    EXPECT_EQ(fp.messages.shown.back().text, "There are no logged events to print.");
    EXPECT_EQ(fp.messages.shown.back().title, "Print Events Log");
}

TEST_F(FrmEventsLogTest, PrintWithoutAPrinterWritesAPdf) {
    Log(3);
    frmEventsLog w;
    fp.messages.answers = {{kAnswerYes}};
    w.mnuPrint->trigger();
    bool pdf = false;
    // directory_iterator throws on a missing folder, so without this check a run that printed
    // nothing would end in an exception instead of a failed expectation.
    if (fs::exists(dir / "Printouts"))
        for (const auto& e : fs::directory_iterator(dir / "Printouts")) pdf = pdf || e.path().extension() == ".pdf";
    EXPECT_TRUE(pdf);
    EXPECT_EQ(fp.messages.shown.back().title, "Print");
}

TEST_F(FrmEventsLogTest, SwitchesAndFontSizes) {
    frmEventsLog w;
    w.mnuRecordAll->trigger();
    EXPECT_EQ(g.players.RecordRolls, kOn);
    EXPECT_EQ(g.players.RecordBankrollChanges, kOn);
    // Choosing every kind of event does not start the recording itself; RecordEvents has its own
    // menu item.
    EXPECT_EQ(g.players.RecordEvents, kOff);
    w.mnuDeselectAllEvents->trigger();
    EXPECT_EQ(g.players.RecordBetsWon, kOff);
    w.mnuRecordEventsActive->trigger();
    EXPECT_EQ(g.players.RecordEvents, kOn);

    w.mnuFontSize_Click(2);
    EXPECT_EQ(g.players.EventsLogFontSize, 10);
    EXPECT_TRUE(w.mnuFontSizeItem[2]->isChecked());
    // Ctrl+0 goes back to 9 points, the entry at index 1, and the check mark moves with it.
    QTest::keyClick(&w, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(g.players.EventsLogFontSize, 9);
    EXPECT_TRUE(w.mnuFontSizeItem[1]->isChecked());
}

}  // namespace

namespace {

// Closed and shown again, the window loads again: it is open, its menu
// marks follow switches changed meanwhile (a script or another game), and
// the caption names the log in use.
TEST_F(FrmEventsLogTest, ShownAgainAfterClosingItLoadsAgain) {
    frmEventsLog w;
    Show(w);
    ASSERT_TRUE(w.close());
    EXPECT_EQ(g.players.EventsLogWindowOpen, kOff);
    g.players.RecordEvents = kOn;
    g.players.RecordBetsLost = kOn;
    g.players.EventsLogFontBold = kOn;
    g.players.EventsLogPath = g.core.AppFolder + "Other.txt";
    // Cleared so that the later check proves that showing the window marks the game as modified.
    g.files.GameModified = kOff;
    Show(w);
    EXPECT_EQ(g.players.EventsLogWindowOpen, kOn);
    EXPECT_EQ(g.files.GameModified, kOn);
    EXPECT_TRUE(w.mnuRecordEventsActive->isChecked());
    // Item 3 is the mark for lost bets: among the kinds of event, that switch is the one turned on
    // above, and item 0 stays unmarked.
    EXPECT_TRUE(w.mnuRecordItem[3]->isChecked());
    EXPECT_FALSE(w.mnuRecordItem[0]->isChecked());
    EXPECT_TRUE(w.mnuFontBold->isChecked());
    EXPECT_EQ(w.windowTitle(), "Events Log (other.txt)");
}

}  // namespace
