/*
 * Drives the auto-bet editor window through real Qt key, mouse and menu events and checks both its
 * widgets and the global editor state behind it. The fixture seats two players, gives the first a
 * three-line script and opens the window on request. Edits go into a line buffer in the globals
 * and are stored back as the seat's script when the seat is switched or the window closes. Further
 * tests cover the syntax pickers, the find and replace window and printing.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <filesystem>

#include "autobet/compiler/Compile.h"
#include "autobet/editor/EditorSeats.h"
#include "autobet/editor/FindReplace.h"
#include "autobet/ui/frmAutoBet.h"
#include "autobet/ui/frmFindReplace.h"
#include "support/TempAppFolder.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "core/Ports.h"
#include "platform/QtPorts.h"
#include "support/FakePorts.h"
#include "support/WindowChecks.h"

namespace {

// Seat 2 has a script and no file, seat 5 a file and no script here, so switching between them
// shows both forms of the window title. FakePorts collects messages and supplies the answers to
// questions.
class AutoBetWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetDefaultSettings();
        // The find and replace state outlives a window, so it is replaced by a fresh one;
        // otherwise texts searched for in one test would show up in the next.
        FindReplace() = FindReplaceState{};
        g.players.PlayerNames[2] = "Ann";
        g.players.PlayerNames[5] = "Bob";
        g.autobet.ScriptLines[2] = {"if 1 = 1 then", "bet 5 on passline", "endif"};
        g.autobet.AutoBetFilePaths[5] = "/scripts/Press.bet";
    }
    void TearDown() override {
        // A QPointer turns null when its object is deleted, so a test that has already closed the
        // window does not lead to a call on a dead one here.
        if (win) win->close();
        QApplication::processEvents();
    }
    frmAutoBet* Open() {
        win = new frmAutoBet(nullptr);
        win->show();
        QApplication::processEvents();
        return win.data();
    }
    std::vector<std::string> Buffer() const {
        const auto& a = g.autobet;
        return {a.EditorLines.begin() + 1, a.EditorLines.begin() + 1 + a.EditorLineCount};
    }
    // Whether any pixel of row `row` of the canvas has the colour.
    bool RowHas(int row, QColor c) const {
        const QImage& img = win->BuildImage();
        // Rows count from 0, so row 1 is the script's second line. The scan stops at the image's
        // foot if the row is cut off, and leaves out the rightmost 20 pixel columns.
        for (int y = row * win->LineHeight; y < (row + 1) * win->LineHeight && y < img.height(); ++y)
            for (int x = 0; x < img.width() - 20; ++x)
                if (img.pixelColor(x, y) == c) return true;
        return false;
    }
    FakePorts fp;
    QPointer<frmAutoBet> win;
};

TEST_F(AutoBetWindowTest, OpensOnTheFirstSeatWithItsScriptAndPickers) {
    Open();
    // Seat 2 is the lowest seat with a name. The player list holds just the seated ones, so its
    // index 1 is Bob in seat 5, not seat 1.
    EXPECT_EQ(g.autobet.AutoBetWindowOpen, kOn);
    EXPECT_EQ(g.autobet.AutoBetEditorPlayer, 2);
    ASSERT_EQ(win->cmbPlayer->count(), 2);
    EXPECT_EQ(win->cmbPlayer->itemText(1), "Bob");
    EXPECT_EQ(win->windowTitle(), "Auto-Bet");
    EXPECT_EQ(Buffer().size(), 3u);
    const char* pickers[] = {"If ", "Initializing script ", "playerX ", "Highest() ", "Bet X on Y "};
    const int counts[] = {19, 233, 68, 28, 46};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(win->families[size_t(i)].label->text(), pickers[i]);
        EXPECT_EQ(win->families[size_t(i)].list->count(), counts[i]);
    }
    win->cmbPlayer->setCurrentIndex(1);
    EXPECT_EQ(win->windowTitle(), "Auto-Bet (Press.bet)");
    SwitchEditorSeat(2);  // as a running script's steps switch the editor
    EXPECT_EQ(win->cmbPlayer->currentText(), "Ann");
    EXPECT_EQ(g.autobet.ScriptLines[2].size(), 3u);  // stored on the switch
    EXPECT_EQ(g.autobet.EditorFontSize, 9);
    EXPECT_TRUE(win->mnuFontSizeItem[1]->isChecked());
}

TEST_F(AutoBetWindowTest, AKeyReachingTheEditorInsideALinksDryRunLeavesTheScriptAsLinked) {
    // The real event port is needed here: with it the compiler's yield runs Qt's event loop, which
    // delivers the key posted below in the middle of the dry run.
    QtEventPort events;
    ports().events = &events;
    Open();
    g.autobet.ScriptActive[2] = g.autobet.ScriptActive[0] = kOn;
    win->picLoggedBets->setFocus();
    QApplication::processEvents();
    // postEvent only queues the key and takes ownership of the event object, so it must come from
    // new. Sending it directly would deliver it before compiling starts and miss the case under
    // test.
    QApplication::postEvent(win->picLoggedBets, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x"));
    CompileALLAutobets();  // its dry run yields, and the posted key is delivered there
    EXPECT_EQ(g.autobet.ScriptsCompiled, kOn);
    EXPECT_EQ(Buffer()[0], "if 1 = 1 then") << "no edit while the script is compiled";
    QTest::keyClick(win->picLoggedBets, Qt::Key_X);
    EXPECT_EQ(Buffer()[0], "xif 1 = 1 then") << "after the link the editor takes keys again";
    EXPECT_EQ(g.autobet.ScriptsCompiled, kOff);
    // The port is a local object, so the global pointer to it must be cleared before the test
    // returns. The checks above are all EXPECT, which do not leave the function early.
    ports().events = nullptr;
}

TEST_F(AutoBetWindowTest, KeywordsTurnBlueOnceTheCaretLeavesTheLine) {
    Open();
    win->picLoggedBets->setFocus();
    QApplication::processEvents();
    const QColor blue(0, 0, 255);
    EXPECT_FALSE(RowHas(1, blue));  // "bet 5 on passline" has no keyword
    EXPECT_TRUE(RowHas(2, blue));   // "endif"
    // The typed text stands directly before "if", so "and" is not yet a separate word. Enter then
    // splits the line after "x and" and moves the caret to the next line, which lets the first
    // line be redrawn with its keyword spelling.
    QTest::keyClicks(win->picLoggedBets, "x and");
    EXPECT_EQ(Buffer()[0], "x andif 1 = 1 then");  // the caret's line stays as typed
    QTest::keyClick(win->picLoggedBets, Qt::Key_Enter);
    EXPECT_EQ(Buffer()[0], "x And");  // spelled as a keyword once drawn away from the caret
    EXPECT_EQ(Buffer()[1], "if 1 = 1 then");
    EXPECT_EQ(g.autobet.ScriptModified[2], kOn);
    QTest::keyClick(win->picLoggedBets, Qt::Key_Minus, Qt::ControlModifier);  // the font, not the text
    EXPECT_EQ(g.autobet.EditorFontSize, 8);
    EXPECT_EQ(Buffer()[1], "if 1 = 1 then");
    QTest::keyClick(win->picLoggedBets, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(win->picLoggedBets->hasFocus());  // Ctrl+Tab stays in the script
    // Enter left the caret at column 0 of the second line, and Ctrl+Tab moves it to column 3.
    EXPECT_EQ(g.autobet.SelEndX, 3);
}

TEST_F(AutoBetWindowTest, APickedWordIsDroppedWhereTheButtonIsReleased) {
    Open();
    auto& logic = win->families[0];
    QTest::mousePress(logic.button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(QApplication::clipboard()->text(), "If ");
    EXPECT_TRUE(win->Placing());
    // Qt sends the release to the widget that took the press, so the point must be given in the
    // button's coordinates. The canvas point is mapped to the button's parent and the button's own
    // position is subtracted. The parent must be an ancestor of the canvas for mapTo to work.
    // Point (2, 2) lies before the first character, hence "If " in front of the line.
    const QPoint onCanvas = win->picLoggedBets->mapTo(logic.button->parentWidget(), QPoint(2, 2)) - logic.button->pos();
    QTest::mouseRelease(logic.button, Qt::LeftButton, {}, onCanvas);
    EXPECT_EQ(Buffer()[0], "If if 1 = 1 then");
    EXPECT_FALSE(win->Placing());
}

// At 1000 pixels the fourth family shares the row of the first. At 500 it starts a second row,
// below the first family and at the same x, and the canvas gives up height for it. Hiding the
// lists must still leave a page of at least one line.
TEST_F(AutoBetWindowTest, ANarrowWindowPutsThePanelInTwoRows) {
    Open();
    auto& f = win->families;
    win->resize(1000, 500);
    QApplication::processEvents();
    EXPECT_EQ(f[3].button->y(), f[0].button->y());
    const int tall = win->picLoggedBets->height();
    win->resize(500, 500);
    QApplication::processEvents();
    EXPECT_GT(f[3].button->y(), f[0].button->y());
    EXPECT_EQ(f[3].button->x(), f[0].button->x());
    EXPECT_LT(win->picLoggedBets->height(), tall);
    win->mnuShowSyntaxLists->trigger();
    EXPECT_FALSE(f[0].button->isVisible());
    EXPECT_GE(g.autobet.EditorVPage, 1);
}

TEST_F(AutoBetWindowTest, ClosingStoresTheScriptAndTheReopenedWindowShowsIt) {
    Open();
    win->picLoggedBets->setFocus();
    QTest::keyClick(win->picLoggedBets, Qt::Key_End);
    QTest::keyClicks(win->picLoggedBets, " 'c");
    win->close();
    QApplication::processEvents();
    EXPECT_EQ(g.autobet.AutoBetWindowOpen, kOff);
    EXPECT_EQ(g.autobet.ScriptLines[2][0], "if 1 = 1 then 'c");
    Open();
    EXPECT_EQ(Buffer()[0], "if 1 = 1 then 'c");
    // The line had 13 characters and three were typed at its end, so the caret was at 16 on
    // closing. The reopened window puts it back there.
    EXPECT_EQ(g.autobet.SelEndX, 16);
}

TEST_F(AutoBetWindowTest, NoPlayersLeavesAnEmptyDisabledEditor) {
    g.players.PlayerNames[2].clear();
    g.players.PlayerNames[5].clear();
    Open();
    EXPECT_EQ(g.autobet.AutoBetEditorPlayer, 0);
    EXPECT_FALSE(win->chkAutoBetsActive->isEnabled());
    EXPECT_FALSE(win->mnuActivateAllScripts->isEnabled());
    EXPECT_EQ(Buffer(), std::vector<std::string>{""});
}

}  // namespace

namespace {

TEST_F(AutoBetWindowTest, FindReplaceWindowKeepsItsTextsWhenClosed) {
    Open();
    g.autobet.SelStartY = g.autobet.SelEndY = 2;
    g.autobet.SelStartX = 6;
    g.autobet.SelEndX = 8;
    win->mnuFind->trigger();
    frmFindReplace* f = win->FindWindow();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(ClippedControls(*f), QStringList());  // down to the Help button
    EXPECT_EQ(f->cmbFind->currentText(), "on");
    EXPECT_EQ(f->cmbDirection->currentText(), "Down");
    f->cmbReplace->setEditText("to");
    f->cmdReplace->click();  // the selected occurrence
    EXPECT_EQ(Buffer()[1], "bet 5 to passline");
    // Replacing also searches on. No other "on" is left in the three lines, so the search ends
    // with this message.
    EXPECT_EQ(fp.messages.shown.back().text, "All text has been searched.");
    f->close();
    // Closing hides the window without deleting it, which is why the same pointer can still be
    // used below.
    EXPECT_FALSE(f->isVisible());
    win->mnuFind->trigger();  // the caret alone: an empty Find What, the lists kept
    EXPECT_EQ(f->cmbFind->currentText(), "");
    EXPECT_EQ(f->cmbFind->count(), 1);
    EXPECT_EQ(f->cmbReplace->itemText(0), "to");
}

TEST_F(AutoBetWindowTest, PrintWritesThePageWhenConfirmed) {
    TempAppFolder folder("editorprint");
    Open();
    fp.messages.answers = {{kAnswerNo}};
    // Triggering a disabled action does nothing in Qt, so it is enabled by hand to make sure the
    // command runs.
    win->mnuPrint->setEnabled(true);
    win->mnuPrint->trigger();
    EXPECT_FALSE(std::filesystem::exists(folder.dir / "Printouts"));
    fp.messages.answers = {{kAnswerYes}};
    win->mnuPrint->trigger();
    // directory_iterator throws on a folder that does not exist, so the test stops here if nothing
    // was printed.
    ASSERT_TRUE(std::filesystem::exists(folder.dir / "Printouts"));
    bool pdf = false;
    for (const auto& file : std::filesystem::directory_iterator(folder.dir / "Printouts"))
        pdf = pdf || (file.path().extension() == ".pdf" && file.file_size() > 0);
    EXPECT_TRUE(pdf);
}

}  // namespace
