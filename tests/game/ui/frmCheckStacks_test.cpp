/*
 * Drives the checkstacks window through its own widgets and checks the global game state behind
 * it. Each test seats players in the globals first, then builds a window that reads them, and
 * types, clicks or triggers menu actions. Edits are expected in the globals without a save step,
 * except the set-stacks panel, which stores its numbers on an accepted OK. Message boxes go to the
 * fake ports, which record what was shown and supply queued answers.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <filesystem>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/CheckStacks.h"
#include "game/ui/frmCheckStacks.h"
#include "support/FakePorts.h"
#include "support/TempAppFolder.h"

namespace {

class FrmCheckStacksTest : public ::testing::Test {
protected:
    // As a fixture member it is built before SetUp and outlives the window, which is local to each
    // test body.
    FakePorts fp;
    void SetUp() override {
        SetDefaultSettings();
        g.players.PlayerNames[2] = "Ann";
        g.players.PlayerNames[3] = "Bob";
        // Must be set before a window is built, since the window picks its selected player from
        // it.
        g.players.CheckStacksPlayer = 3;
    }
};

TEST_F(FrmCheckStacksTest, ListsThePlayersAndEditsValuesAndNames) {
    frmCheckStacks w;
    w.resize(460, 420);
    EXPECT_EQ(w.windowTitle(), "CheckStacks");
    ASSERT_EQ(w.cmbPlayer->count(), 2);
    EXPECT_EQ(w.cmbPlayer->currentText(), "Bob");
    EXPECT_EQ(g.players.CheckStacksWindowOpen, kOn);

    w.SelectCell(7, false);
    QTest::keyClicks(w.txtCheckStack, "-25.5x");
    // Money holds ten thousandths, so -25.5 is raw -255000. The value is stored while typing, with
    // no Enter or change of cell.
    EXPECT_EQ(CheckStackValue(3, 7), -Money::FromRaw(255000)) << "letters are refused";
    EXPECT_EQ(w.txtCheckStack->text(), "-25.5");
    EXPECT_EQ(w.txtCheckStack->palette().color(QPalette::Text), QColor(255, 0, 0));

    QTest::keyClick(w.txtCheckStack, Qt::Key_Right);
    EXPECT_TRUE(w.EditingName());
    QTest::keyClicks(w.txtCheckStack, "Rent");
    EXPECT_EQ(CheckStackName(3, 7), "Rent");
    QTest::keyClick(w.txtCheckStack, Qt::Key_Down);
    EXPECT_EQ(w.EditedStack(), 8);

    // The list holds named seats only, so an index is not a seat number: index 0 is Ann in seat 2.
    w.cmbPlayer->setCurrentIndex(0);
    EXPECT_EQ(g.players.CheckStacksPlayer, 2);
}

TEST_F(FrmCheckStacksTest, ZeroValuesAndTheEditor) {
    CheckStackName(3, 0) = "Named";
    frmCheckStacks w;
    w.SelectCell(0, false);
    EXPECT_EQ(w.txtCheckStack->text(), "") << "a zero value shows empty in the editor";
    // The editor must refresh at once, without the cell being selected again.
    w.mnuDisplayZero->trigger();
    EXPECT_EQ(w.txtCheckStack->text(), "0");
    EXPECT_TRUE(CheckStackValueShown(3, 0, false)) << "a named row shows its 0 in the list";
}

TEST_F(FrmCheckStacksTest, PagingKeepsTheEditorInPlace) {
    frmCheckStacks w;
    w.resize(460, 420);
    w.show();
    const int page = w.VScroll1->pageStep();
    // The page depends on the window's size, so it is read from the bar. With a page of 10 the
    // maximum would be 89.
    EXPECT_EQ(w.VScroll1->maximum(), 100 - (page + 1));
    w.SelectCell(5, false);
    QTest::keyClick(w.txtCheckStack, Qt::Key_PageDown);
    EXPECT_EQ(w.VScroll1->value(), page);
    EXPECT_EQ(w.EditedStack(), 5 + page);
    // Row 99 is the last, so Down has nowhere to go and the editor stays.
    w.SelectCell(99, false);
    QTest::keyClick(w.txtCheckStack, Qt::Key_Down);
    EXPECT_EQ(w.EditedStack(), 99);
}

TEST_F(FrmCheckStacksTest, SetVisiblePanel) {
    frmCheckStacks w;
    w.show();
    w.ShowSetStacks();
    EXPECT_TRUE(w.picSetStacks->isVisible());
    EXPECT_EQ(w.txtStackNum[1]->text(), "1");
    const char* numbers[5] = {"", "5", "6", "7", "8"};
    for (int slot = 1; slot <= 4; ++slot) w.txtStackNum[slot]->setText(numbers[slot]);
    // Slot 3 now repeats the 5 of slot 1; OK must refuse it and put the focus on the later of the
    // two.
    w.txtStackNum[3]->setText("5");
    QTest::mouseClick(w.cmdOK, Qt::LeftButton);
    EXPECT_EQ(fp.messages.shown.back().text, "Each CheckStack entry should be a different number.");
    EXPECT_EQ(w.focusWidget(), w.txtStackNum[3]);
    // A refused OK stores nothing: slot 1 still holds 101 although its field reads 5.
    EXPECT_EQ(g.players.CheckStackSlots[1][3], 101);
    w.txtStackNum[3]->setText("7");
    QTest::mouseClick(w.cmdOK, Qt::LeftButton);
    EXPECT_FALSE(w.picSetStacks->isVisible());
    // A slot stores 100 plus the checkstack number, here 107, while the bet name below is indexed
    // by 100 plus the slot, here 103.
    EXPECT_EQ(g.players.CheckStackSlots[3][3], 107);
    EXPECT_EQ(g.bets.BetName[103], "CheckStack # 7");
}

TEST_F(FrmCheckStacksTest, PrintAsksForTheRangeThenPrints) {
    TempAppFolder folder("checkstacksprint");
    frmCheckStacks w;
    fp.messages.answers = {{kAnswerCancel}};
    w.mnuPrint->trigger();
    EXPECT_EQ(fp.messages.shown.back().text, "Enter the beginning and ending checkstacks that you'd like to print\r");
    EXPECT_EQ(fp.messages.shown.back().title, "Print Range");
    EXPECT_FALSE(std::filesystem::exists(folder.dir / "Printouts"));
    // Answers are used in order: the range 0 to 99, then Yes to the message that follows.
    fp.messages.answers = {{kAnswerOK, Money(0), Money(99)}, {kAnswerYes}};
    w.mnuPrint->trigger();
    EXPECT_TRUE(std::filesystem::exists(folder.dir / "Printouts"));
    EXPECT_EQ(fp.messages.shown.back().title, "Print") << "the message names the PDF";
}

TEST_F(FrmCheckStacksTest, FontSizesStayWithinTheirRange) {
    frmCheckStacks w;
    // Items 0 and 2 step the size by one and stop at 6 and 14; item 1 gives 9.
    const struct { int start, item, result; } cases[] = {{6, 0, 6}, {14, 2, 14}, {9, 2, 10}, {12, 1, 9}, {9, 0, 8}};
    for (const auto& c : cases) {
        g.players.CheckStacksFontSize = c.start;
        w.mnuFontSize_Click(3);
        w.mnuFontSize_Click(c.item);
        EXPECT_EQ(g.players.CheckStacksFontSize, c.result) << c.start << " " << c.item;
    }
}

}  // namespace

namespace {

// Closed and shown again, the window loads again from the game as it is
// then: the players seated meanwhile, the editor on checkstack 0's value.
TEST_F(FrmCheckStacksTest, ShownAgainAfterClosingItLoadsAgain) {
    frmCheckStacks w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Leaves the editor on a name in another row, so the checks after reopening prove a real
    // reset.
    w.SelectCell(12, true);
    QTest::keyClicks(w.txtCheckStack, "Rent");
    ASSERT_TRUE(w.close());
    EXPECT_EQ(g.players.CheckStacksWindowOpen, kOff);
    g.players.PlayerNames[5] = "Cy";
    SetCheckStackValue(3, 0, Money::FromRaw(70000));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(g.players.CheckStacksWindowOpen, kOn);
    EXPECT_EQ(w.cmbPlayer->count(), 3);
    EXPECT_EQ(w.cmbPlayer->currentText(), "Bob");
    EXPECT_EQ(w.EditedStack(), 0);
    EXPECT_FALSE(w.EditingName());
    EXPECT_EQ(w.txtCheckStack->text(), "7");
    EXPECT_EQ(CheckStackName(3, 12), "Rent");
}

}  // namespace
