/*
 * Drives the dice roll files window with real clicks and keys, and checks its widgets against the
 * shared settings in g.rollfiles and the bytes of the open file. A test normally opens its file
 * and sets the marks first, then calls Show, since the window takes its title, counts and sizes
 * from them as it opens. Questions go to the fake message port, so their answers are queued before
 * the action that asks them. Layout and focus changes need the event loop, which the tests run by
 * hand before they read the result.
 */
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <memory>

#include "rollfiles/RollFileFixture.h"
#include "config/ColorPalette.h"
#include "rollfiles/RollList.h"
#include "rollfiles/ui/frmDiceRollFiles.h"

namespace {

using Bytes = std::vector<uint8_t>;

class RollFilesWindowTest : public RollFileFixture {
protected:
    std::unique_ptr<frmDiceRollFiles> w;
    void TearDown() override {
        // The window goes first, while the roll file, the folder and the ports it works with still
        // exist.
        w.reset();
        RollFileFixture::TearDown();
    }
    frmDiceRollFiles& Show(int width = 640, int height = 450) {
        w = std::make_unique<frmDiceRollFiles>();
        w->show();
        w->resize(width, height);
        // The resize reaches the window as an event. Without this call a test could read positions
        // from before the new size.
        QApplication::processEvents();
        return *w;
    }
    std::string Text(QLabel* l) const { return l->text().toStdString(); }
    std::string Text(QLineEdit* t) const { return t->text().toStdString(); }
};

TEST_F(RollFilesWindowTest, FirstOpeningShowsTheBasicListWithTheDefaults) {
    frmDiceRollFiles& win = Show();
    EXPECT_EQ(g.rollfiles.RollFilesWindowOpen, kOn);
    // Nothing was set before, so these sizes come from the defaults: 9 for the list, the second
    // entry of the font menu, and 6 for the printout.
    EXPECT_EQ(g.rollfiles.RollListFontSize, 9);
    EXPECT_TRUE(win.mnuFontSize[1]->isChecked());
    EXPECT_EQ(Text(win.txtFontSize), "6");
    EXPECT_EQ(g.rollfiles.RollPrintFontSize, 6);
    EXPECT_TRUE(win.mnuBasic->isChecked());
    EXPECT_FALSE(win.mnuMultiColumn->isChecked());
    // The basic list has a fixed make-up: its three parts are all shown, and their menu items are
    // locked so that none can be switched off.
    for (QAction* a : {win.mnuDisplayRollNums, win.mnuDisplayIndividualDice, win.mnuDisplayDiceTotal}) {
        EXPECT_TRUE(a->isChecked());
        EXPECT_FALSE(a->isEnabled());
    }
    EXPECT_EQ(g.rollfiles.RollColumns, 1);
    for (QLabel* t : win.lblTitle) EXPECT_TRUE(t->isVisible());
    EXPECT_TRUE(win.frameRecordRolls->isVisible());
    EXPECT_EQ(win.windowTitle().toStdString(), "Dice Roll Files");
    EXPECT_EQ(Text(win.lblTotalNumRolls), "0");
    // Without a file or a roll clipboard the Edit keys have nothing to act on.
    for (QAction* a : {win.mnuPaste, win.mnuCut, win.mnuCopy, win.mnuDelete, win.mnuSelectAll}) EXPECT_FALSE(a->isEnabled());
    // The list is placed right after the four title columns.
    EXPECT_EQ(win.frameRolls->x(), win.picDiceRolls->x() + win.picDiceRolls->width() + 16);

    // F8 closes the window, and the open flag has to follow.
    QTest::keyClick(&win, Qt::Key_F8);
    EXPECT_EQ(g.rollfiles.RollFilesWindowOpen, kOff);
}

TEST_F(RollFilesWindowTest, PadButtonsWriteAtTheMarkAndTheBoxesFollow) {
    Open(Rolls(10), 5);
    frmDiceRollFiles& win = Show();
    EXPECT_EQ(win.windowTitle().toStdString(), "Dice Roll Files (in.rol)");
    EXPECT_EQ(Text(win.lblTotalNumRolls), "10");
    win.cmdRollNumbers[15]->click();  // 3.4 over roll 5
    // The default entry mode types over, so roll 5 (index 4) is replaced and the total stays at 10
    // while the mark goes on to 6.
    EXPECT_EQ(Contents()[4], RollCode(3, 4));
    EXPECT_EQ(Text(win.txtNextRollNum), "6");
    EXPECT_EQ(Text(win.lblTotalNumRolls), "10");

    // The option's index is the entry mode it sets: 0 is insert. The next button then makes the
    // file longer.
    win.optInsertRolls[0]->click();
    win.cmdRollNumbers[1]->click();  // 1.2 inserted at 6
    EXPECT_EQ(Contents()[5], 68);
    EXPECT_EQ(Text(win.lblTotalNumRolls), "11");
    EXPECT_EQ(g.rollfiles.RollEntryMode, 0);
}

TEST_F(RollFilesWindowTest, KeysOnTheListMoveTheMarkAndShiftExtendsTheSelection) {
    Open(Rolls(30), 1);
    frmDiceRollFiles& win = Show();
    win.picDiceRolls->setFocus();
    QTest::keyClick(win.picDiceRolls, Qt::Key_Down);
    EXPECT_EQ(Text(win.txtNextRollNum), "2");
    // Without Shift both ends move together, so one roll stays selected.
    EXPECT_EQ(Text(win.lblNumRollsSelected), "1");
    QTest::keyClick(win.picDiceRolls, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(win.picDiceRolls, Qt::Key_PageDown, Qt::ShiftModifier);
    EXPECT_EQ(g.rollfiles.RollSelectionEnd, 2);
    // The page length depends on the window's height, so the count is worked out from the mark:
    // from 2 to the mark makes mark - 2 + 1 rolls.
    EXPECT_EQ(Text(win.lblNumRollsSelected), std::to_string(g.rollfiles.NextRollNumber - 1));

    // While auto-roll runs a key only asks to stop it.
    g.autoplay.AutoRollActive = kOn;
    fp.messages.answers.push_back({kAnswerNo, {}, {}, {}});
    // The mark is kept for comparison, because the key must not move it whatever the answer.
    const int64_t mark = g.rollfiles.NextRollNumber;
    QTest::keyClick(win.picDiceRolls, Qt::Key_Up);
    EXPECT_EQ(g.rollfiles.NextRollNumber, mark);
    ASSERT_FALSE(fp.messages.shown.empty());
    EXPECT_EQ(fp.messages.shown.back().text, "Do you want to stop Auto-Rolling?");
    g.autoplay.AutoRollActive = kOff;
}

TEST_F(RollFilesWindowTest, MultiColumnFitsWholeColumnsAndNamesTheirCount) {
    Open(Rolls(50));
    frmDiceRollFiles& win = Show(640, 450);
    win.mnuMultiColumn->trigger();
    EXPECT_TRUE(win.mnuDisplayRollNums->isEnabled());
    // How many columns fit depends on the font of the machine, so the test compares counts and
    // fixes none.
    const int columns = g.rollfiles.RollColumns;
    ASSERT_GE(columns, 1);
    const std::string caption = win.lblTitle[3]->text().toStdString();
    EXPECT_EQ(caption.rfind(" (Die1.Die2) Total", 0), 0u) << caption;
    // The title names the number of columns only from four on.
    EXPECT_EQ(caption.find("columns") != std::string::npos, columns > 3) << caption;
    // A wider window takes more columns; the panels stand at its right edge.
    win.resize(1200, 450);
    QApplication::processEvents();
    EXPECT_GT(g.rollfiles.RollColumns, columns);
    EXPECT_EQ(win.frameRolls->x() + win.frameRolls->width() + 16, win.centralWidget()->width());
    // The first roll shown must begin a row. The right side needs its own modulo for a single
    // column, where both sides are 0.
    EXPECT_EQ(g.rollfiles.FirstRollShown % g.rollfiles.RollColumns, 1 % g.rollfiles.RollColumns);
}

TEST_F(RollFilesWindowTest, FontKeysAndThePrintFontSizeBoxKeepTheirLimits) {
    g.rollfiles.RollListFontSize = 4;
    frmDiceRollFiles& win = Show();
    // A stored size of 4 is raised to 7, the smallest menu entry, on opening. The keys go one
    // lower: the first Ctrl+Minus gives 6 and the second changes nothing.
    EXPECT_EQ(g.rollfiles.RollListFontSize, 7);
    EXPECT_TRUE(win.mnuFontSize[0]->isChecked());
    QTest::keyClick(&win, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(&win, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(g.rollfiles.RollListFontSize, 6);
    // Ctrl+0 returns to 9, so the step up gives 10, the third menu entry.
    QTest::keyClick(&win, Qt::Key_0, Qt::ControlModifier);
    QTest::keyClick(&win, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(g.rollfiles.RollListFontSize, 10);
    EXPECT_TRUE(win.mnuFontSize[2]->isChecked());

    win.txtFontSize->setFocus();
    win.txtFontSize->selectAll();
    // The x is not accepted, which leaves 25, and Enter cuts that to the upper limit of 20.
    QTest::keyClicks(win.txtFontSize, "2x5");
    QTest::keyClick(win.txtFontSize, Qt::Key_Return);
    EXPECT_EQ(Text(win.txtFontSize), "20");
    EXPECT_EQ(g.rollfiles.RollPrintFontSize, 20);
    win.txtFontSize->selectAll();
    QTest::keyClicks(win.txtFontSize, "3");
    // Leaving the box takes the entry as well. The 3 is too small and comes out as 6, not as the
    // 20 that stood there before.
    win.txtNextRollNum->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(Text(win.txtFontSize), "6");
}

TEST_F(RollFilesWindowTest, TheTypedNextRollIsBroughtIntoTheFile) {
    Open(Rolls(10), 3);
    frmDiceRollFiles& win = Show();
    win.txtNextRollNum->setFocus();
    win.txtNextRollNum->selectAll();
    // The letter is dropped, so 999 is entered and brought down to 11, the append position of ten
    // rolls, where nothing is selected.
    QTest::keyClicks(win.txtNextRollNum, "9a99");
    QTest::keyClick(win.txtNextRollNum, Qt::Key_Return);
    EXPECT_EQ(Text(win.txtNextRollNum), "11");
    EXPECT_EQ(Text(win.lblNumRollsSelected), "0");
    // Typed and left without Enter: the old number comes back.
    QTest::keyClicks(win.txtNextRollNum, "4");
    // Unlike the print font size, a roll number counts only with Enter; losing the focus puts the
    // current mark back.
    win.picDiceRolls->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(Text(win.txtNextRollNum), "11");
}

TEST_F(RollFilesWindowTest, ThePrintoutFormatsTheChosenRollsAndMarksHighlights) {
    Bytes rolls = Rolls(45);
    rolls[39] = RollCode(3, 4);
    // The other end lies beyond the file. Rolls 40 to 45 are all there is to print, which makes
    // the six lines expected below.
    Open(rolls, 40, 48);
    SetHighlight(3, 4, true);
    frmDiceRollFiles& win = Show();
    std::vector<frmDiceRollFiles::PrintedLine> printed;
    // The hook receives the finished lines, so the test can read them without a printer.
    win.printedLines = [&printed](const auto& lines) { printed = lines; };
    // Not all rolls; renumbered from 1; ready.
    for (int a : {kAnswerNo, kAnswerYes, kAnswerYes}) fp.messages.answers.push_back({a, {}, {}, {}});
    win.cmdPrint->click();
    ASSERT_EQ(printed.size(), 6u);
    // Roll 40 was set to 3.4 at index 39 and is renumbered to 1. It is the highlighted
    // combination; the roll after it is 5.1 and is not.
    EXPECT_EQ(printed[0].text, "1 (3.4) 7    ");
    EXPECT_TRUE(printed[0].highlighted);
    EXPECT_FALSE(printed[1].highlighted);
    EXPECT_EQ(printed[5].text.rfind("6 (", 0), 0u);
    ASSERT_EQ(fp.messages.shown.size(), 3u);
    EXPECT_EQ(fp.messages.shown[2].text.rfind("Number of rolls to be printed:  6\r\r", 0), 0u);
    EXPECT_NE(fp.messages.shown[2].text.find("this should result in 1 page."), std::string::npos);

    // A format without dice is refused before anything else is asked.
    fp.messages.shown.clear();
    // This format has only the roll number and no dice, so one message appears and no answer needs
    // to be queued.
    g.rollfiles.RollOutputFormat = "Roll# only";
    win.cmdPrint->click();
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].title, "Print Dice Rolls");
}

TEST_F(RollFilesWindowTest, APaletteChangeRecoloursTheRollButtons) {
    frmDiceRollFiles& win = Show();
    // The colour dialog is modal and holds up trigger() until it is closed. The timer is therefore
    // set beforehand; it fires inside the dialog's own event loop, changes the colour, announces
    // it and closes the dialog.
    QTimer::singleShot(0, [] {
        g.rollfiles.RollButtonColors[10] = RGB(10, 20, 30);  // the sevens
        RedrawColorPaletteClient(2);
        if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
    });
    win.mnuColors->trigger();
    // Button 5 is 1.6, one of the sevens. The pixel is read next to the icon's corner, where the
    // button colour shows.
    const QImage seven = win.cmdRollNumbers[5]->icon().pixmap(win.cmdRollNumbers[5]->iconSize()).toImage();  // 1.6
    EXPECT_EQ(seven.pixelColor(1, 1), QColor(10, 20, 30));
}

}  // namespace
