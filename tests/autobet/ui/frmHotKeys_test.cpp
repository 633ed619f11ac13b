/*
 * Exercises the hot-key window: its grid of rows, the input boxes below it and its menu commands.
 * The rows live in a global table counted from 1, and the window edits that table directly, so
 * most checks read the globals after a simulated click or key. Adding takes two steps, a button
 * press that enters add mode and a press on the grid that picks the place. Fake ports stand in for
 * message boxes and the file dialog.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <filesystem>

#include "autobet/hotkeys/HotKeyTable.h"
#include "autobet/ui/frmHotKeys.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "commands/GameMenu.h"
#include "support/FakePorts.h"
#include "support/TempAppFolder.h"

namespace {

// Each test starts with three rows for the keys B, C and D, so row 4 is the place after the last
// one. The paths mix both slash styles and letter cases, and one description has an apostrophe.
class FrmHotKeysTest : public ::testing::Test {
protected:
    FakePorts fp;
    void SetUp() override {
        SetDefaultSettings();
        InsertHKRow(1, "B", "c:\\bets\\press.bet", "Press it");
        InsertHKRow(2, "C", "/bets/Come Out.BET", "Come");
        InsertHKRow(3, "D", "/bets/d.bet", "Don't");
    }
    // Shows the window and gives the grid the keyboard focus.
    void Show(frmHotKeys& w) {
        // Keyboard tests need an active window, since Qt gives key focus to a widget only inside
        // one. The assertion leaves just this helper, so a caller goes on even when activation
        // failed.
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        w.picHotKeys->setFocus();
    }
    // Gives the middle of a row, counted from 1 and with the grid not scrolled. With a row height
    // of 20, row 2 would be at y = 20 + 10 = 30.
    QPoint RowPoint(const frmHotKeys& w, int row) const { return {40, (row - 1) * w.RowHeight + w.RowHeight / 2}; }
};

TEST_F(FrmHotKeysTest, OpensWithTheKeyListAndTheFocusOnARow) {
    g.autobet.HotKeyFocusRow = 4;  // the place after the last row when it was closed
    // Closing deletes the window, so it has to come from new. The other tests keep theirs on the
    // stack and must not close them, or they would be deleted twice.
    auto* w = new frmHotKeys;
    EXPECT_EQ(w->windowTitle(), "Hot-Keys");
    ASSERT_EQ(w->cmbKey->count(), 26);
    EXPECT_EQ(w->cmbKey->itemText(0), " Ctrl A");
    EXPECT_EQ(w->cmbKey->itemText(25), " Ctrl Z");
    // Row 4 is past the last of the three rows, and opening moves the focus back to a row that
    // exists.
    EXPECT_EQ(g.autobet.HotKeyFocusRow, 1);
    EXPECT_EQ(g.autobet.HotKeysWindowOpen, kOn);
    EXPECT_EQ(g.files.GameModified, kOn);
    // Opening has already marked the game as changed, so the flag is cleared to show that closing
    // marks it again by itself.
    g.files.GameModified = kOff;
    w->close();  // deletes itself
    EXPECT_EQ(g.autobet.HotKeysWindowOpen, kOff);
    EXPECT_EQ(g.files.GameModified, kOn);
}

TEST_F(FrmHotKeysTest, AddAsksForAFileThenInsertsWhereTheGridIsPressed) {
    frmHotKeys w;
    Show(w);
    // The file box is still empty, so the press gives a message and does not enter add mode.
    QTest::mouseClick(w.cmdAddHotKey, Qt::LeftButton);
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].text, "Please enter an Auto-Bet filename to define this Hot-Key.");
    EXPECT_EQ(fp.messages.shown[0].title, "Hot-Key");
    EXPECT_EQ(fp.messages.shown[0].help, 110);
    EXPECT_FALSE(w.AddMode());

    w.cmbKey->setCurrentIndex(1);  // B, as row 1 already has
    w.txtAutoBetFile->setText("/bets/new.bet");
    w.txtDescription->setText("New");
    QTest::mouseClick(w.cmdAddHotKey, Qt::LeftButton);
    ASSERT_TRUE(w.AddMode());
    EXPECT_EQ(w.cursor().shape(), Qt::UpArrowCursor);
    // The press on row 2 inserts there and pushes C and D down to rows 3 and 4. A second row for
    // key B is accepted; keys need not be unique in the table.
    QTest::mouseClick(w.picHotKeys, Qt::LeftButton, {}, RowPoint(w, 2));
    EXPECT_FALSE(w.AddMode());
    ASSERT_EQ(g.autobet.HotKeyCount, 4);
    const HotKeyRow& row = g.autobet.HotKeys[2];
    EXPECT_EQ(row.key, "B");
    EXPECT_EQ(row.path, "/bets/new.bet");
    EXPECT_EQ(row.description, "New");
    EXPECT_EQ(w.txtAutoBetFile->text(), "/bets/new.bet");  // the inputs keep their text

    // A press in the file box ends add mode and adds nothing.
    QTest::mouseClick(w.cmdAddHotKey, Qt::LeftButton);
    ASSERT_TRUE(w.AddMode());
    QTest::mouseClick(w.txtAutoBetFile, Qt::LeftButton);
    EXPECT_FALSE(w.AddMode());
    EXPECT_EQ(g.autobet.HotKeyCount, 4);
}

TEST_F(FrmHotKeysTest, EditCommandsWorkOnTheRowsOrOnTheFocusedBox) {
    frmHotKeys w;
    Show(w);
    QTest::mouseClick(w.picHotKeys, Qt::LeftButton, {}, RowPoint(w, 1));
    // With Ctrl held, row 3 joins the selection, leaving rows 1 and 3 selected with row 2 between
    // them untouched.
    QTest::mouseClick(w.picHotKeys, Qt::LeftButton, Qt::ControlModifier, RowPoint(w, 3));
    // Brings the enabled states of the menu items up to date, as they depend on the selection and
    // on what was copied. It has to be called again after each change before the states are read.
    w.mnuEdit_Click();
    EXPECT_TRUE(w.mnuCopy->isEnabled());
    EXPECT_FALSE(w.mnuPaste->isEnabled());
    w.mnuCopy->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(),
              "Ctrl B   c:\\bets\\press.bet   Press it\r\nCtrl D   /bets/d.bet   Don't\r\n");
    w.mnuDelete->trigger();
    // Both selected rows go, and C stays as the single row. With nothing selected, Cut is then
    // off, while Paste is on because rows have been copied.
    EXPECT_EQ(g.autobet.HotKeyCount, 1);
    w.mnuEdit_Click();
    EXPECT_FALSE(w.mnuCut->isEnabled());
    EXPECT_TRUE(w.mnuPaste->isEnabled());

    // In a text box the same commands edit its text.
    QApplication::clipboard()->setText("abc");
    w.txtDescription->setText("hello");
    w.txtDescription->setFocus();
    // The selection starts at 1 and is 3 long, so it covers "ell". Pasting "abc" over it gives h +
    // abc + o, and the hot-key table keeps its one row.
    w.txtDescription->setSelection(1, 3);
    w.mnuPaste->trigger();
    EXPECT_EQ(w.txtDescription->text(), "habco");
    EXPECT_EQ(g.autobet.HotKeyCount, 1);
}

TEST_F(FrmHotKeysTest, DoubleClickLoadsTheRowAndKeysMoveTheFocus) {
    frmHotKeys w;
    Show(w);
    QTest::mouseDClick(w.picHotKeys, Qt::LeftButton, {}, RowPoint(w, 2));
    EXPECT_EQ(w.cmbKey->currentText(), " Ctrl C");
    EXPECT_EQ(w.txtAutoBetFile->text(), "/bets/Come Out.BET");
    EXPECT_EQ(w.txtDescription->text(), "Come");
    EXPECT_TRUE(w.picHotKeys->hasFocus());

    // The double click left the focus on row 2, so two steps down reach 3 and then 4. A third has
    // nowhere to go and changes nothing.
    QTest::keyClick(w.picHotKeys, Qt::Key_Down);
    QTest::keyClick(w.picHotKeys, Qt::Key_Down);
    EXPECT_EQ(g.autobet.HotKeyFocusRow, 4);  // the place after the last row
    QTest::keyClick(w.picHotKeys, Qt::Key_Down);
    EXPECT_EQ(g.autobet.HotKeyFocusRow, 4);
    QTest::keyClick(w.picHotKeys, Qt::Key_Space);  // a press there unselects every row
    EXPECT_FALSE(HotKeyRowSelected(2));
    // Space presses the focus row even while it is scrolled out of view.
    g.autobet.HotKeyFocusRow = 1;
    w.vsbHotKeys->setValue(3);
    QTest::keyClick(w.picHotKeys, Qt::Key_Space);
    EXPECT_TRUE(HotKeyRowSelected(1));
}

TEST_F(FrmHotKeysTest, PrintsTheTableOnlyAfterAYes) {
    TempAppFolder folder("hot-keys-print");
    frmHotKeys w;
    fp.messages.answers = {{kAnswerNo}};
    w.mnuPrint->trigger();
    EXPECT_EQ(fp.messages.shown.back().text, "Confirm ready to print?");
    EXPECT_FALSE(std::filesystem::exists(folder.dir / "Printouts"));
    fp.messages.answers = {{kAnswerYes}};
    w.mnuPrint->trigger();
    bool pdf = false;
    // The check avoids the exception directory_iterator throws for a missing folder, so a failed
    // print shows up as the expectation below.
    if (std::filesystem::exists(folder.dir / "Printouts"))
        for (const auto& f : std::filesystem::directory_iterator(folder.dir / "Printouts"))
            pdf = pdf || (f.path().extension() == ".pdf" && f.file_size() > 0);
    EXPECT_TRUE(pdf);
}

// The file dialog, answering OK with a chosen file.
struct ChoosingDialog final : GameMenuPort {
    FileDialogRequest asked;
    // The dialog returns nothing; its answer travels through the globals, the path in
    // FileDialogPath and 1 in MsgResult for OK. The request is kept so the test can check what the
    // window asked for.
    void ShowFileDialog(const FileDialogRequest& request) override {
        asked = request;
        g.files.FileDialogPath = "/bets/chosen.bet";
        g.core.MsgResult = 1;
    }
};

TEST_F(FrmHotKeysTest, DoubleClickInTheFileBoxChoosesTheFile) {
    ChoosingDialog dialog;
    SetGameMenuPort(&dialog);
    frmHotKeys w;
    Show(w);
    QTest::mouseDClick(w.txtAutoBetFile, Qt::LeftButton);
    EXPECT_STREQ(FileDialogCaption(dialog.asked.purpose), "Select Auto-Bet File for Hot-Key");
    EXPECT_EQ(dialog.asked.kind, "Auto-bet file");
    EXPECT_EQ(dialog.asked.filters, (std::vector<std::string>{"Auto-bet files (*.bet)", "Auto-bet & text files (*.bet;*.txt)",
                                                               "Text files (*.txt)", "All files (*.*)"}));
    EXPECT_EQ(w.txtAutoBetFile->text(), "/bets/chosen.bet");
    // The port is held as a pointer to a local object, so it is taken out before that object is
    // destroyed.
    SetGameMenuPort(nullptr);
}

TEST_F(FrmHotKeysTest, ASmallWindowKeepsTheGridOneRowHighAndWideEnoughForTheInputs) {
    frmHotKeys w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.resize(120, 90);
    QApplication::processEvents();
    // A window of 120 by 90 is smaller than the grid's least size. The width then stops at the
    // file button plus the key list, and the height at one row plus 2 pixels, so the page size
    // does not fall below 1.
    EXPECT_EQ(w.picHotKeys->width(), w.cmdSelectAutoBetFile->width() + w.cmbKey->width());
    EXPECT_EQ(w.picHotKeys->height(), w.RowHeight + 2);
    EXPECT_EQ(w.PageSize(), 1);
    w.resize(640, 440);
    QApplication::processEvents();
    EXPECT_GT(w.PageSize(), 5);
    // Qt's bottom() is the last pixel row inside the rectangle, so 1 is added to get below it. The
    // gap under the grid equals its left margin: with x = 8 and bottom 307 the box would start at
    // 307 + 1 + 8 = 316.
    EXPECT_EQ(w.txtAutoBetFile->y(), w.picHotKeys->geometry().bottom() + 1 + w.picHotKeys->x());
}

}  // namespace
