/*
 * Drives the pages of the configuration window and the palette window with simulated keys, clicks
 * and widget calls, then compares what the widgets show with what lands in the global state g. The
 * configuration tests set g.config first, then build and show frmConfigure, because the window
 * takes its starting tab from there, and reach the page through a member pointer. The steps within
 * a test build on one another, so moving one changes what later checks see. FakePorts supplies the
 * answers to message boxes and records the boxes shown.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "config/ColorPalette.h"
#include "config/ProbabilityGrid.h"
#include "config/ui/ChecksDiceTab.h"
#include "config/ui/ColorsTab.h"
#include "config/ui/ProbabilityTab.h"
#include "config/ui/frmColorPal.h"
#include "config/ui/frmConfigure.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "core/Numeric.h"
#include "core/TextHelpers.h"
#include "platform/Text.h"
#include "support/FakePorts.h"

namespace {

// Settings live in the global g, so SetUp resets them before each test, or one test's edits would
// leak into the next.
class ConfigPagesTest : public ::testing::Test {
protected:
    FakePorts fp;
    void SetUp() override { SetDefaultSettings(); }
    // Sends key events instead of calling setText, so the box's key handling runs as for a user;
    // selecting the text first makes the keys replace it. An empty text sends no keys and leaves
    // the old content selected, so emptying a box takes a separate clear().
    static void Type(QLineEdit* box, const char* text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    static QColor Back(QLineEdit* box) { return box->palette().color(QPalette::Base); }
};

TEST_F(ConfigPagesTest, TheCellEditorStoresLocksAndMoves) {
    g.config.ConfigTab = kTabProbability;
    frmConfigure f(nullptr);
    f.show();
    ProbabilityTab& t = *f.probability_;
    ASSERT_EQ(ProbEditorColumn(), 1);
    ASSERT_EQ(ProbEditorRow(), 6);
    EXPECT_EQ(t.txtPercent->text(), "16.667");
    EXPECT_EQ(t.lblPrbFileName->text(), "untitled");

    Type(t.txtPercent, "20");
    QTest::keyClick(t.txtPercent, Qt::Key_Return);
    // A typed percent is stored in thousandths, 20 as 20000. The rest shrinks to keep the total at
    // 100 percent: one chance in 36, 2.778 percent, times 80 / 83.333 gives the 2667 below.
    EXPECT_EQ(ProbValue(1, 6), 20000);
    EXPECT_EQ(ProbValue(2, 1), 2667);
    EXPECT_EQ(t.txtPercent->text(), "20.000");
    EXPECT_EQ(Back(t.txtPercent), QColor(255, 255, 0));
    EXPECT_EQ(t.lblPercentageDice->text(), "Free Form Dice");
    QTest::keyClicks(t.txtPercent, "5");  // refused on a locked cell
    EXPECT_EQ(t.txtPercent->text(), "20.000");
    // Return locked the cell as it stored it, hence the yellow fill and the refused 5. L lifts the
    // lock, without which the 25 typed next would be refused as well.
    QTest::keyClick(t.txtPercent, Qt::Key_L);
    EXPECT_EQ(ProbFlag(1, 6), 0);
    EXPECT_EQ(Back(t.txtPercent), QColor(Qt::white));

    // A changed text is stored before the editor moves on.
    Type(t.txtPercent, "25");
    QTest::keyClick(t.txtPercent, Qt::Key_Down);
    EXPECT_EQ(ProbValue(1, 6), 25000);
    EXPECT_EQ(ProbEditorRow(), 7);
    QTest::keyClick(t.txtPercent, Qt::Key_Down);  // unchanged: nothing stored
    EXPECT_EQ(ProbFlag(1, 7), 0);
    EXPECT_EQ(ProbEditorRow(), 8);

    // A right press on a cell moves there and locks it in one action.
    const ProbGridGeometry& geo = t.Geometry();
    // The press goes to the tab itself, which works out the cell from the position, so the point
    // is built from the tab's own geometry: 50 pixels right and 5 down from the cell's corner.
    QTest::mouseClick(&t, Qt::RightButton, {}, QPoint(geo.CellLeft(3) + 50, geo.CellTop(4) + 5));
    EXPECT_EQ(ProbEditorColumn(), 3);
    EXPECT_EQ(ProbEditorRow(), 4);
    EXPECT_EQ(ProbFlag(3, 4), kCellLocked);
    // The header cell of the first die is no cell.
    QTest::mouseClick(&t, Qt::LeftButton, {}, QPoint(geo.CellLeft(1) + 50, geo.CellTop(12) + 5));
    EXPECT_EQ(ProbEditorColumn(), 3);

    // The display mode redraws the editor's text.
    t.optProbability[2]->click();
    EXPECT_EQ(g.config.ProbabilityDisplay, 2);
    EXPECT_EQ(t.txtPercent->text(), ToQt(FormatDecimal(ProbValue(3, 4) * 36 / 100000.0, 3, 3, true, true)));
    Type(t.txtRollsOutOf, "360");
    QTest::keyClick(t.txtRollsOutOf, Qt::Key_Return);
    EXPECT_EQ(g.dice.RollsOutOfN, 360);
}

// Shown as rolls out of a large N, a cell's text has thousands separators;
// storing that text as it stands stores the same figure.
TEST_F(ConfigPagesTest, TheCellEditorReadsBackItsOwnGroupedText) {
    g.config.ConfigTab = kTabProbability;
    g.config.ProbabilityDisplay = 2;
    g.dice.RollsOutOfN = 100000;
    frmConfigure f(nullptr);
    f.show();
    ProbabilityTab& t = *f.probability_;
    // With N at 100000 the shown figure equals the stored thousandths, 16667, which is large
    // enough to be grouped. A reader that stopped at the comma would store 16 in place of 16667.
    ASSERT_EQ(t.txtPercent->text(), "16,667.000");
    const int32_t before = ProbValue(1, 6);
    t.txtPercent->setFocus();
    QTest::keyClick(t.txtPercent, Qt::Key_Return);
    EXPECT_EQ(ProbValue(1, 6), before);
    EXPECT_EQ(t.txtPercent->text(), "16,667.000");
}

TEST_F(ConfigPagesTest, AxisAcceptStoresBothDiceAndDrawsOnce) {
    g.config.ConfigTab = kTabProbability;
    frmConfigure f(nullptr);
    f.show();
    ProbabilityTab& t = *f.probability_;
    ASSERT_TRUE(StoreProbabilityCell(1, 6, 30000, -1, ""));
    t.mnuAxes->trigger();
    EXPECT_TRUE(t.picAxis->isVisible());
    t.txtDie1SE->setText("150");
    t.txtDie2SE->setText("10");
    t.optDie2Axis[1]->setChecked(true);
    t.cmdAxisOK->click();
    EXPECT_FALSE(t.picAxis->isVisible());
    EXPECT_EQ(t.txtDie1SE->text(), "100");
    // Row 12 holds the first die and row 13 the second. At 100 the first die's axis faces drop to
    // nothing; at 10 the second's get (100 - 10) / 6 = 15 percent each, stored as 15000.
    EXPECT_EQ(ProbValue(2, 12), 0);
    EXPECT_EQ(ProbValue(7, 12), 0);
    EXPECT_EQ(ProbValue(3, 13), 15000);
    EXPECT_EQ(ProbFlag(1, 6), 0);
    EXPECT_EQ(t.lblPercentageDice->text(), "Percentage Dice");
    EXPECT_EQ(t.cmdAxisOK->property("tag").toString(), "");
    // Cancel changes nothing.
    const auto before = g.dice.ProbabilityMatrix;
    t.mnuAxes->trigger();
    t.txtDie1SE->setText("50");
    t.cmdAxisCancel->click();
    EXPECT_EQ(g.dice.ProbabilityMatrix, before);
}

TEST_F(ConfigPagesTest, DenominationsAndRollRateAreCheckedBeforeTheTabIsLeft) {
    g.config.ConfigTab = kTabChecksDice;
    frmConfigure f(nullptr);
    f.show();
    ChecksDiceTab& c = *f.checksDice_;
    EXPECT_EQ(c.txtDenomination[2]->text(), "25");
    EXPECT_EQ(c.txtRollsPerHour->text(), "120");
    Type(c.txtDenomination[3], "");
    c.txtDenomination[3]->clear();
    // Boxes count from 0 but g.bets.Denominations from 1, so box 3 is entry 4. An emptied box
    // stores zero at once; the refusal comes only when the tab is left.
    EXPECT_EQ(g.bets.Denominations[4], Money(0));
    f.cmdAltKeys_Click(kTabBets);
    EXPECT_EQ(g.config.ConfigTab, kTabChecksDice);
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].text, "Check values must be greater than zero.");
    EXPECT_EQ(f.focusWidget(), c.txtDenomination[3]);
    Type(c.txtDenomination[3], "100");

    // The restore question answered No keeps the boxes.
    Type(c.txtDenomination[0], "5");
    fp.messages.answers = {{kAnswerNo}};
    c.mnuRestoreDefaultDenoms->trigger();
    EXPECT_EQ(g.bets.Denominations[1], Money(5));

    Type(c.txtDenomination[0], "1");
    c.cmbRollsPerTime->setCurrentIndex(5);
    // Unit 5 is seconds per roll, so 120 rolls an hour show as 3600 / 120 = 30. The 60 typed
    // further down is likewise 3600 / 60 = 60 rolls an hour.
    EXPECT_EQ(c.txtRollsPerHour->text(), "30");
    Type(c.txtRollsPerHour, "0");
    fp.messages.shown.clear();
    f.cmdAltKeys_Click(kTabBets);
    EXPECT_EQ(g.config.ConfigTab, kTabChecksDice);
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].title, "Sim Roll Rate Out Of Limits");
    EXPECT_EQ(fp.messages.shown[0].style, 0x211);
    Type(c.txtRollsPerHour, "60");
    f.cmdAltKeys_Click(kTabBets);
    EXPECT_EQ(g.config.ConfigTab, kTabBets);
    EXPECT_EQ(g.config.RollsPerHour, Money(60));

    // A typed rate stays what was typed when the unit is switched with the
    // keyboard, in whichever unit it is shown; one that cannot be stored
    // keeps its unit.
    f.cmdAltKeys_Click(kTabChecksDice);
    c.cmbRollsPerTime->setCurrentIndex(0);
    Type(c.txtRollsPerHour, "120");
    c.cmbRollsPerTime->setFocus();
    QTest::keyClick(c.cmbRollsPerTime, Qt::Key_Down);
    QTest::keyClick(c.cmbRollsPerTime, Qt::Key_Down);
    QTest::keyClick(c.cmbRollsPerTime, Qt::Key_Down);
    ASSERT_EQ(c.cmbRollsPerTime->currentIndex(), 3);
    // Unit 3 is hours per roll: 1 / 120 = 0.00833, shown as 0.0083. Reading that text back would
    // give about 120.48, so the exact 120 expected below needs the typed rate to be kept.
    EXPECT_EQ(c.txtRollsPerHour->text(), "0.0083");
    f.cmdAltKeys_Click(kTabBets);
    EXPECT_EQ(g.config.RollsPerHour, Money(120));
    f.cmdAltKeys_Click(kTabChecksDice);
    c.cmbRollsPerTime->setCurrentIndex(0);
    EXPECT_EQ(c.txtRollsPerHour->text(), "120");
    Type(c.txtRollsPerHour, "0");
    fp.messages.shown.clear();
    // Zero cannot be stored, so the switch is undone: the list goes back to unit 0, one message is
    // shown and the earlier 120 stays.
    c.cmbRollsPerTime->setCurrentIndex(2);
    EXPECT_EQ(c.cmbRollsPerTime->currentIndex(), 0);
    EXPECT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(g.config.RollsPerHour, Money(120));
}

// The roll-rate box reads amounts as every amount box does: "2,5" is told
// and stored as no rate, even when the unit is switched; "1,000" is a
// thousand.
TEST_F(ConfigPagesTest, TheRollRateBoxTakesACommaOnlyBetweenThousands) {
    g.config.ConfigTab = kTabChecksDice;
    frmConfigure f(nullptr);
    f.show();
    ChecksDiceTab& c = *f.checksDice_;
    Type(c.txtRollsPerHour, "2,5");
    fp.messages.shown.clear();
    c.cmbRollsPerTime->setCurrentIndex(2);
    EXPECT_EQ(c.cmbRollsPerTime->currentIndex(), 0);
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].title, "Amount Not Accepted");
    EXPECT_EQ(g.config.RollsPerHour, Money(120));
    // The refused switch left the list at unit 0, rolls per hour, so the 1,000 is stored without
    // conversion.
    Type(c.txtRollsPerHour, "1,000");
    f.cmdAltKeys_Click(kTabBets);
    EXPECT_EQ(g.config.ConfigTab, kTabBets);
    EXPECT_EQ(g.config.RollsPerHour, Money(1000));
}

TEST_F(ConfigPagesTest, StyleSelectorsWrapAndTheListChoosesByHeight) {
    g.config.ConfigTab = kTabChecksDice;
    frmConfigure f(nullptr);
    f.show();
    ChecksDiceTab& c = *f.checksDice_;
    g.table.CheckStyle = 1;
    QTest::keyClick(c.picChecksSelected, Qt::Key_Up);
    EXPECT_EQ(g.table.CheckStyle, 7);
    QTest::keyClick(c.picChecksSelected, Qt::Key_Down);
    EXPECT_EQ(g.table.CheckStyle, 1);
    g.table.DiceStyle = 5;
    QTest::keyClick(c.picDiceSelected, Qt::Key_Down);
    EXPECT_EQ(g.table.DiceStyle, 1);
    g.table.CheckStyle = 9;  // from an old game file
    QTest::keyClick(c.picChecksSelected, Qt::Key_Space);
    ASSERT_TRUE(c.picChecks->isVisible());
    EXPECT_EQ(g.table.CheckStyle, 1);
    // The press picks the style from the height at which it falls, the last pixel row meaning
    // style 7 and the top style 1; the release only closes the list.
    QTest::mousePress(c.picChecks, Qt::LeftButton, {}, QPoint(100, c.picChecks->height() - 1));
    EXPECT_EQ(g.table.CheckStyle, 7);
    QTest::mouseRelease(c.picChecks, Qt::LeftButton, {}, QPoint(100, c.picChecks->height() - 1));
    EXPECT_FALSE(c.picChecks->isVisible());
    QTest::keyClick(c.picChecksSelected, Qt::Key_Return);
    QTest::mousePress(c.picChecks, Qt::LeftButton, {}, QPoint(100, 1));
    EXPECT_EQ(g.table.CheckStyle, 1);
}

TEST_F(ConfigPagesTest, ColoursFromThePaletteBarsSwatchesAndSchemes) {
    g.config.ConfigTab = kTabColors;
    frmConfigure f(nullptr);
    f.show();
    ColorsTab& c = *f.colors_;
    c.optTableColors[23]->click();  // Field
    EXPECT_EQ(c.ColorElement(), 23);
    QTest::mouseClick(&c, Qt::LeftButton, {}, c.picColorpal->geometry().topLeft() + QPoint(3, 2));
    EXPECT_EQ(g.table.TableColors[23], RGB(255, 255, 255));
    c.hsbColor[0]->setValue(10);
    EXPECT_EQ(g.table.TableColors[23], RGB(10, 255, 255));
    EXPECT_EQ(c.lblRGB->text(), "Red 10   Green 255   Blue 255");
    // A press on the swatch of Don't Pass copies its colour.
    QRadioButton* dontPass = c.optTableColors[15];
    // The swatch lies to the left of its button, so a press 15 pixels before the button's edge
    // misses the button and Field stays the element being coloured.
    QTest::mouseClick(&c, Qt::LeftButton, {}, QPoint(dontPass->x() - 15, dontPass->y() + 5));
    EXPECT_EQ(g.table.TableColors[23], g.table.TableColors[15]);

    // Textures: the bar previews, a press on the sample applies, to both rails.
    c.optTableColors[2]->click();
    ASSERT_TRUE(c.picTextures->isVisible());
    c.hsbTextures->setValue(9);
    EXPECT_EQ(g.table.TableTextures[2], 6);
    QTest::mouseClick(&c, Qt::LeftButton, {}, c.picTextures->geometry().topLeft() + QPoint(20, 10));
    EXPECT_EQ(g.table.TableTextures[2], 9);
    EXPECT_EQ(g.table.TableTextures[3], 9);
    c.optTableColors[1]->click();
    EXPECT_FALSE(c.picTextures->isVisible());

    // Plain dice carry no colours: their elements cannot be chosen.
    g.table.DiceStyle = 3;
    c.optTableColors_Click(8);
    EXPECT_TRUE(c.optTableColors[8]->isEnabled());
    g.table.DiceStyle = 1;
    // Shown() checks the dice style again: with style 1 it disables element 8 and, as that was the
    // chosen one, moves the choice to element 0.
    c.Shown();
    EXPECT_FALSE(c.optTableColors[8]->isEnabled());
    EXPECT_EQ(c.ColorElement(), 0);

    const Color bg1 = g.table.TableColors[43];
    c.mnuScheme[4]->trigger();  // sunrise
    EXPECT_EQ(g.table.TableColors[0], RGB(255, 128, 0));
    EXPECT_EQ(g.table.SpotlightLevel, 2);
    EXPECT_TRUE(c.optSpotlight[2]->isChecked());
    EXPECT_EQ(g.table.TableColors[43], bg1);
}

// The first argument picks the group of colours to edit: 2 for the roll buttons, 3 for the roll
// total bars, 4 for their single background. Each block closes its window before the next opens.
TEST_F(ConfigPagesTest, ThePaletteWindowPaintsOneGroupOrAll) {
    {
        frmColorPal w(2, nullptr);
        EXPECT_EQ(w.windowTitle(), "Color Pallette");
        EXPECT_EQ(w.optColor[4]->text(), " 6, 8");
        w.optColor[6]->click();  // "Set all"
        QTest::mouseClick(&w, Qt::LeftButton, {}, w.picColorpal->geometry().bottomLeft() - QPoint(-2, 2));
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(g.rollfiles.RollButtonColors[size_t(2 * i)], RGB(0, 0, 0));
            EXPECT_EQ(g.rollfiles.RollButtonColors[size_t(2 * i + 1)], RGB(255, 255, 255));
        }
        EXPECT_EQ(g.files.GameModified, kOn);
    }
    {
        int redraws = 0;
        SetColorPaletteRedraw(3, [&] { ++redraws; });
        frmColorPal w(3, nullptr);
        w.optColor[0]->click();
        w.hsbColor[1]->setValue(200);
        EXPECT_EQ(g.stats.RollTotalsBarColors[0], RGB(255, 200, 255));
        EXPECT_EQ(g.stats.RollTotalsBarColors[1], RGB(0, 255, 0));
        g.stats.RollTotalsBarColors[3] = RGB(1, 2, 3);
        w.optColor[3]->click();
        w.cmdLoadDefaults->click();
        // Loading defaults touches the chosen element alone: entry 3 returns to its default while
        // entry 0 keeps the 200 set above.
        EXPECT_EQ(g.stats.RollTotalsBarColors[3], RGB(85, 255, 255));
        EXPECT_EQ(g.stats.RollTotalsBarColors[0], RGB(255, 200, 255));
        EXPECT_GT(redraws, 0);
        // The callback refers to the local redraws, so it must be removed before that variable
        // goes out of scope.
        SetColorPaletteRedraw(3, nullptr);
    }
    {
        frmColorPal w(4, nullptr);
        // This window is never shown, so isVisible() would be false for each child; isVisibleTo()
        // tells whether it would appear once the window does.
        EXPECT_FALSE(w.optColor[0]->isVisibleTo(&w));
        EXPECT_TRUE(w.picColorSelect->isVisibleTo(&w));
        w.hsbColor[2]->setValue(90);
        EXPECT_EQ(g.stats.RollTotalsBackColor, RGB(0, 0, 90));
    }
}

}  // namespace
