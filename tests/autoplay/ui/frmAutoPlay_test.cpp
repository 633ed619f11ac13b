/*
 * Drives the Auto-Play window itself, with Qt test events or direct calls to its handlers, and
 * compares the widgets with the settings in g. The window edits the seats chosen in its player
 * list, and AutoPlayPlayerMask keeps that choice, one bit per seat, so it outlives the window.
 * Data goes both ways: a fill copies g into the widgets, and a user action stores into g for the
 * chosen seats. Where those seats disagree, the control is coloured as a mark, and showing the
 * mark must not write anything back.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "autoplay/ui/frmAutoPlay.h"
#include "core/Colors.h"
#include "table/FormColors.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/HandlingChoices.h"
#include "game/Payoffs.h"
#include "game/Seats.h"
#include "support/FakePorts.h"
#include "table/ScreenRefresh.h"

namespace {

QColor Q(Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
// The role matters: options and check boxes are read through WindowText, while edits, combo boxes
// and lists are read through Text, and the two can differ on one widget.
QColor Fore(const QWidget* w) { return w->palette().color(QPalette::WindowText); }
QColor TextOf(const QWidget* w) { return w->palette().color(QPalette::Text); }
QColor Base(const QWidget* w) { return w->palette().color(QPalette::Base); }
QColor Button(const QWidget* w) { return w->palette().color(QPalette::Button); }

const QColor kRed(230, 0, 0), kWhite(255, 255, 255), kGrey(192, 192, 192);

// Three players sit at seats 2, 5 and 7, which makes them rows 0, 1 and 2 of the player list, and
// the first two are selected. Seat 7 shows whether an unselected seat stays as it was.
class FrmAutoPlayTest : public ::testing::Test {
protected:
    FakePorts fp;
    void SetUp() override {
        SetDefaultSettings();
        g.table.TableColors[43] = RGB(0, 0, 128);     // dark: white text, red accent
        g.table.TableColors[44] = RGB(230, 230, 230); // light: black text
        // Has to follow the two table colours, since the text and accent colours that the tests
        // expect are worked out from them.
        UpdateFormColors();
        Seat(2, "Ann");
        Seat(5, "Bob");
        Seat(7, "Cy");
        g.autoplay.AutoPlayPlayerMask = (1 << 2) | (1 << 5);
    }
    static void Seat(int seat, const std::string& name) {
        // The reset comes first so that it cannot undo the name and bankroll. PlayerCount grows
        // with each call, so a seat is to be filled once.
        ResetPlayerSeat(seat);
        g.players.PlayerNames[size_t(seat)] = name;
        g.players.Bankroll[size_t(seat)] = 5000;
        ++g.players.PlayerCount;
    }
    // Rows are positions in the list, not seat numbers. Selecting from code raises no mouse event,
    // so the handler that stores the mask and refills the window is called by hand.
    static void Select(frmAutoPlay& w, std::initializer_list<int> rows) {
        w.lstPlayer->clearSelection();
        for (int r : rows) w.lstPlayer->item(r)->setSelected(true);
        w.lstPlayer_MouseUp();
    }
    // Sends the press without a release, which is enough for an option: it stores on the press.
    static void Press(QWidget* w) { QTest::mousePress(w, Qt::LeftButton); }
    static void HyperDrive() {
        g.autoplay.AutoRollActive = kOn;
        g.autoplay.HyperDriveActive = kOn;
    }
    static QStringList Entries(const QListWidget* l) {
        QStringList s;
        for (int i = 0; i < l->count(); ++i) s << l->item(i)->text();
        return s;
    }
    // The list leaves out some bet numbers, so a row cannot be worked out from the bet; the number
    // kept in the items is searched instead. A bet that is not listed gives -1.
    static int Row(const QListWidget* l, int bet) {
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->data(Qt::UserRole).toInt() == bet) return i;
        return -1;
    }
    // Looks at the last message, so earlier questions do not matter. The ASSERT ends this helper
    // but not the calling test.
    void ExpectAsked(const char* text) {
        ASSERT_FALSE(fp.messages.shown.empty());
        EXPECT_EQ(fp.messages.shown.back().text, text);
    }
};

TEST_F(FrmAutoPlayTest, ANewPlayersSettingsAsTheWindowShowsThem) {
    frmAutoPlay w;
    EXPECT_EQ(w.windowTitle(), "Auto-Play");
    EXPECT_EQ(g.autoplay.AutoPlayWindowOpen, kOn);
    EXPECT_EQ(g.files.GameModified, kOn);
    EXPECT_EQ(w.HeadingLine(0), "Settings for these 2");
    EXPECT_EQ(w.HeadingLine(1), "selected players:");
    ASSERT_EQ(w.lstPlayer->count(), 3);
    // isHidden is used since isVisible would be false for a child of a window that has not been
    // shown.
    EXPECT_FALSE(w.lstPlayer->isHidden());

    EXPECT_TRUE(w.optHandleWinningBets[0]->isChecked());
    EXPECT_EQ(w.optHandleWinningBets[0]->text(), " Manual");
    EXPECT_TRUE(w.optHandleLosingBets[1]->isChecked());
    EXPECT_EQ(w.optHandleLosingBets[1]->text(), " No Bet/Take Remainder (if any)");
    EXPECT_TRUE(w.optAutoAdjustBetAmounts[2]->isChecked());
    EXPECT_EQ(w.optAutoAdjustBetAmounts[2]->text(), " Auto w/ color correction");
    for (auto* o : {w.optHandleWinningBets[5], w.optHandleLosingBets[0], w.optAutoAdjustBetAmounts[0]})
        EXPECT_FALSE(o->isChecked()) << o->objectName().toStdString();
    EXPECT_EQ(w.cmbLayBias->currentText(), "Lay bets bias: nearest");
    EXPECT_EQ(w.cmbPlaceBias->currentText(), "Place bets bias: increase");
    EXPECT_EQ(w.cmbDoBias->currentText(), "\"Do\" odds bias: nearest");
    EXPECT_EQ(w.cmbDontBias->currentText(), "\"Don't\" odds bias: nearest");
    for (QCheckBox* c : w.chk) {
        EXPECT_FALSE(c->isChecked());
        EXPECT_EQ(Fore(c), Q(g.table.FormsBg1TextColor));
    }
    for (int row : {9, 10}) {
        EXPECT_EQ(w.cmdMathOperator[size_t(row)]->text(), "+");
        EXPECT_EQ(w.cmdUnits[size_t(row)]->text(), "$");
        EXPECT_EQ(Button(w.cmdMathOperator[size_t(row)]), kGrey);
    }
    for (int row = 9; row <= 12; ++row) {
        EXPECT_EQ(w.txtModifyAmount[size_t(row)]->text(), "0");
        EXPECT_EQ(Base(w.txtModifyAmount[size_t(row)]), kWhite);
        EXPECT_EQ(TextOf(w.txtModifyAmount[size_t(row)]), QColor(0, 0, 0));
    }
    ASSERT_EQ(w.lstWorkOnComeOut->count(), 66);
    EXPECT_EQ(w.lstWorkOnComeOut->item(0)->text(), "Lay 4 - Yes");
    EXPECT_EQ(w.lstWorkOnComeOut->item(Row(w.lstWorkOnComeOut, 31))->text(), QString::fromStdString(g.bets.BetName[31] + " - No"));
    EXPECT_EQ(TextOf(w.lstWorkOnComeOut), QColor(0, 0, 0));
}


TEST_F(FrmAutoPlayTest, TheSelectionDecidesWhatIsEditedAndTheHeading) {
    frmAutoPlay w;
    Select(w, {});
    EXPECT_EQ(w.HeadingLine(0), "No players selected");
    EXPECT_EQ(g.autoplay.AutoPlayPlayerMask, 0);
    for (QWidget* c : std::initializer_list<QWidget*>{w.chk[0], w.optHandleWinningBets[0], w.optAutoAdjustBetAmounts[2],
                                                      w.txtModifyAmount[11], w.cmbDontBias, w.lstWorkOnComeOut,
                                                      w.cmdSelectAll})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_FALSE(w.optHandleLosingBets[1]->isChecked()) << "options are cleared";
    EXPECT_EQ(w.cmbPlaceBias->currentText(), "Place bets bias: increase") << "entries stay as they were";
    EXPECT_TRUE(w.cmdMathOperator[9]->isEnabled());
    // The operator button still cycles, and stores nothing.
    QTest::mouseClick(w.cmdMathOperator[9], Qt::LeftButton);
    EXPECT_EQ(w.cmdMathOperator[9]->text(), "-");
    // With no seat selected the caption has moved to "-" but the stored operators are still 0, so
    // the next selection brings back "+".
    for (int seat : {2, 5, 7}) EXPECT_EQ(g.autoplay.HandleModifierOperator[ModifierIndex(seat, 9)], 0);

    Select(w, {2});
    EXPECT_EQ(w.HeadingLine(0), "Settings for");
    EXPECT_EQ(w.HeadingLine(1), "Cy");
    EXPECT_EQ(g.autoplay.AutoPlayPlayerMask, 1 << 7);
    EXPECT_TRUE(w.chk[0]->isEnabled());
    EXPECT_EQ(w.cmdMathOperator[9]->text(), "+") << "the seat's operator is shown again";

    // A double click on the heading selects every player.
    QTest::mouseDClick(w.picPlayer, Qt::LeftButton);
    EXPECT_EQ(w.HeadingLine(0), "Settings for these 3");
    EXPECT_EQ(g.autoplay.AutoPlayPlayerMask, (1 << 2) | (1 << 5) | (1 << 7));
}

TEST_F(FrmAutoPlayTest, OnePlayerAtTheTableIsChosenAndTheListHidden) {
    // Empties the table that SetUp filled. PlayerCount goes to 0 by hand because Seat adds to it,
    // and the name in seat 0 is not counted as a player.
    g.players.PlayerNames = {};
    g.players.PlayerCount = 0;
    g.players.PlayerNames[0] = "House";
    Seat(4, "Di");
    // No choice is stored, so the bit for seat 4 found below comes from the window picking the
    // sole player.
    g.autoplay.AutoPlayPlayerMask = 0;
    // On the heap because the window deletes itself on closing; the QPointer turns null then,
    // which the test relies on.
    QPointer<frmAutoPlay> w = new frmAutoPlay;
    EXPECT_TRUE(w->lstPlayer->isHidden());
    EXPECT_EQ(w->HeadingLine(0), "Settings for");
    EXPECT_EQ(w->HeadingLine(1), "Di");
    EXPECT_EQ(g.autoplay.AutoPlayPlayerMask, 1 << 4);
    // A second player joins while the window is open: the reload shows the
    // list again with the first player still chosen.
    Seat(6, "Ed");
    RefreshAllScreens();
    EXPECT_FALSE(w->lstPlayer->isHidden());
    EXPECT_EQ(w->SelectedSeats(), std::vector<int>{4});
    EXPECT_EQ(w->HeadingLine(1), "Di");
    // Closing and opening again brings back the same choice.
    Select(*w, {0, 1});
    w->close();
    // Deferred deletes wait for an event loop, and none runs here, so they are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(g.autoplay.AutoPlayWindowOpen, kOff);
    frmAutoPlay again;
    EXPECT_EQ(again.SelectedSeats(), (std::vector<int>{4, 6}));
    // No player at the table.
    g.players.PlayerNames[4].clear();
    g.players.PlayerNames[6].clear();
    g.players.PlayerCount = 0;
    again.Form_Load();
    EXPECT_EQ(again.HeadingLine(0), "No players present");
    EXPECT_TRUE(again.lstPlayer->isHidden());
    EXPECT_FALSE(again.chk[0]->isEnabled());
}

TEST_F(FrmAutoPlayTest, DifferingSeatsAreMarkedNotShown) {
    auto& a = g.autoplay;
    // Seats 2 and 5 hold modes 3 and 5, so those two options get the accent and none is checked.
    // Seat 7 holds 0 but is not selected yet, so option 0 stays plain until that seat joins.
    a.HandleWinningBets[2] = 3;
    a.HandleWinningBets[5] = 5;
    a.HandleWinningBets[7] = 0;
    a.HandleModifierAmount[ModifierIndex(2, 11)] = 4;
    a.HandleModifierAmount[ModifierIndex(5, 11)] = 6;
    a.HandleModifierOperator[ModifierIndex(5, 10)] = 2;
    a.DontBias[5] = 2;
    a.AutoPassDice[5] = kOn;
    g.bets.WorkOnComeOut[size_t(BS(50, 5))] = 0;
    frmAutoPlay w;
    // Options sit on the second form background and check boxes on the first, so they are compared
    // with the accents of their own background.
    const QColor text = Q(g.table.FormsBg2TextColor), accent = Q(g.table.FormsBg2AccentColor);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Fore(w.optHandleWinningBets[size_t(i)]), i == 3 || i == 5 ? accent : text) << i;
        EXPECT_FALSE(w.optHandleWinningBets[size_t(i)]->isChecked()) << i;
    }
    EXPECT_EQ(Base(w.txtModifyAmount[11]), kRed);
    EXPECT_EQ(w.txtModifyAmount[11]->text(), "0") << "the text stays as it was";
    EXPECT_EQ(TextOf(w.txtModifyAmount[11]), kWhite);
    EXPECT_EQ(Base(w.txtModifyAmount[9]), kWhite);
    EXPECT_EQ(Button(w.cmdMathOperator[10]), kRed);
    EXPECT_EQ(w.cmdMathOperator[10]->text(), "+");
    EXPECT_EQ(TextOf(w.cmbDontBias), kRed);
    EXPECT_EQ(TextOf(w.cmbLayBias), QColor(0, 0, 0));
    EXPECT_EQ(Fore(w.chkAutoPassDice), Q(g.table.FormsBg1AccentColor));
    EXPECT_FALSE(w.chkAutoPassDice->isChecked());
    // Showing a mixture must not store: seat 2 is still off here, and seat 5 is still on when it
    // is selected alone below.
    EXPECT_EQ(a.AutoPassDice[2], kOff) << "a marked box stores nothing";
    EXPECT_EQ(TextOf(w.lstWorkOnComeOut), kRed);
    EXPECT_TRUE(w.lstWorkOnComeOut->item(Row(w.lstWorkOnComeOut, 50))->text().endsWith(" - Yes")) << "the first seat's";

    Select(w, {0, 1, 2});   // the third seat holds " Manual"
    EXPECT_EQ(Fore(w.optHandleWinningBets[0]), accent);

    // Seat 5 alone: with nothing to disagree about, its own values appear and the marks go, such
    // as operator 2 shown as "x".
    Select(w, {1});
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Fore(w.optHandleWinningBets[size_t(i)]), text) << i;
    EXPECT_TRUE(w.optHandleWinningBets[5]->isChecked());
    EXPECT_EQ(w.txtModifyAmount[11]->text(), "6");
    EXPECT_EQ(Base(w.txtModifyAmount[11]), kWhite);
    EXPECT_EQ(w.cmdMathOperator[10]->text(), "x");
    EXPECT_EQ(Button(w.cmdMathOperator[10]), kGrey);
    EXPECT_EQ(w.cmbDontBias->currentText(), "\"Don't\" odds bias: decrease");
    EXPECT_TRUE(w.chkAutoPassDice->isChecked());
    EXPECT_TRUE(w.lstWorkOnComeOut->item(Row(w.lstWorkOnComeOut, 50))->text().endsWith(" - No"));
    EXPECT_EQ(TextOf(w.lstWorkOnComeOut), QColor(0, 0, 0));
    // Seat 5's settings themselves are untouched by showing them.
    EXPECT_EQ(a.HandleModifierAmount[ModifierIndex(5, 11)], 6);
    EXPECT_EQ(a.DontBias[5], 2);
}

TEST_F(FrmAutoPlayTest, AnOptionPressStoresForTheSelectedPlayers) {
    frmAutoPlay w;
    Press(w.optHandleWinningBets[5]);
    EXPECT_EQ(g.autoplay.HandleWinningBets[2], 5);
    EXPECT_EQ(g.autoplay.HandleWinningBets[5], 5);
    EXPECT_EQ(g.autoplay.HandleWinningBets[7], 0);
    EXPECT_EQ(g.autoplay.HandleLosingBets[2], 1);
    EXPECT_TRUE(w.optHandleWinningBets[5]->isChecked());
    EXPECT_FALSE(w.optHandleWinningBets[0]->isChecked());
    // During Hyper-Drive the press asks to stop and stores nothing; the next press stores.
    HyperDrive();
    fp.messages.answers.push_back({kAnswerYes, {}, {}, {}});
    Press(w.optHandleWinningBets[4]);
    ExpectAsked("Do you want to stop the Hyper-Drive?");
    EXPECT_EQ(g.autoplay.HyperDriveActive, kOff);
    // Still the 5 of the first press: the press that asked was used up by the question, even
    // though the answer was Yes.
    EXPECT_EQ(g.autoplay.HandleWinningBets[2], 5);
    Press(w.optHandleWinningBets[4]);
    EXPECT_EQ(g.autoplay.HandleWinningBets[5], 4);
    // An automatic adjust mode redraws the table; the keyboard chooses nothing.
    const int layouts = fp.screens.layouts;
    Press(w.optAutoAdjustBetAmounts[1]);
    EXPECT_EQ(g.autoplay.AutoAdjustBetAmounts[5], 1);
    EXPECT_GT(fp.screens.layouts, layouts);
    w.optAutoAdjustBetAmounts[0]->setFocus();
    // Space would normally check a focused radio button. Here it must not, or the window would
    // show mode 0 while the seats hold 1.
    QTest::keyClick(w.optAutoAdjustBetAmounts[0], Qt::Key_Space);
    EXPECT_EQ(g.autoplay.AutoAdjustBetAmounts[2], 1);
    EXPECT_FALSE(w.optAutoAdjustBetAmounts[0]->isChecked());
}

TEST_F(FrmAutoPlayTest, OperatorUnitsAndAmounts) {
    frmAutoPlay w;
    // The operator starts at 0, shown as "+", and a click adds 1 modulo 4, so the fourth click is
    // back at "+" and 0.
    const char* captions[] = {"-", "x", "/", "+"};
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(w.cmdMathOperator[9], Qt::LeftButton);
        EXPECT_EQ(w.cmdMathOperator[9]->text(), captions[i]);
        for (int seat : {2, 5}) EXPECT_EQ(g.autoplay.HandleModifierOperator[ModifierIndex(seat, 9)], (i + 1) % 4);
    }
    QTest::mouseClick(w.cmdUnits[10], Qt::LeftButton);
    EXPECT_EQ(w.cmdUnits[10]->text(), "%");
    EXPECT_EQ(g.autoplay.HandleModifierUnits[ModifierIndex(5, 10)], 1);
    QTest::mouseClick(w.cmdUnits[10], Qt::LeftButton);
    EXPECT_EQ(w.cmdUnits[10]->text(), "$");
    EXPECT_EQ(g.autoplay.HandleModifierUnits[ModifierIndex(2, 10)], 0);

    // The minus is set before typing because the amount's colour depends on it: red here, blue
    // once the next click makes it "x".
    QTest::mouseClick(w.cmdMathOperator[10], Qt::LeftButton);   // "-"
    QLineEdit* t = w.txtModifyAmount[10];
    t->setFocus();
    t->selectAll();
    // Both the minus sign and the third decimal are refused while typing, so 12.56 is stored,
    // which is 125600 in ten-thousandths.
    QTest::keyClicks(t, "-12.567");
    EXPECT_EQ(t->text(), "12.56") << "no minus sign, two decimals";
    EXPECT_EQ(g.autoplay.HandleModifierAmount[ModifierIndex(5, 10)], Money::FromRaw(125600));
    EXPECT_EQ(TextOf(t), QColor(192, 0, 0));
    QTest::mouseClick(w.cmdMathOperator[10], Qt::LeftButton);   // "x"
    EXPECT_EQ(TextOf(t), QColor(0, 0, 255));
    t->selectAll();
    // Clearing the field stores 0 at once but leaves the text empty, so the next digit typed does
    // not land beside a 0 put in by the window.
    QTest::keyClick(t, Qt::Key_Backspace);
    EXPECT_EQ(g.autoplay.HandleModifierAmount[ModifierIndex(2, 10)], 0);
    EXPECT_EQ(TextOf(t), QColor(0, 0, 0));
    EXPECT_EQ(t->text(), "") << "a number being typed is left as it stands";
    QTest::keyClicks(w.txtModifyAmount[12], "12.5");
    EXPECT_EQ(g.autoplay.HandleModifierAmount[ModifierIndex(2, 12)], Money::FromRaw(125000));
    EXPECT_EQ(TextOf(w.txtModifyAmount[12]), QColor(0, 0, 255));
    // A pasted text is read as far as it forms a number; one too large for an amount is 0.
    w.txtModifyAmount[11]->setText("7.25 dollars");
    EXPECT_EQ(g.autoplay.HandleModifierAmount[ModifierIndex(5, 11)], Money::FromRaw(72500));
    // Unlike an emptied field, this text is replaced by 0, so the field agrees with the amount
    // stored.
    w.txtModifyAmount[11]->setText("123456789012345678901234");
    EXPECT_EQ(g.autoplay.HandleModifierAmount[ModifierIndex(5, 11)], 0);
    EXPECT_EQ(w.txtModifyAmount[11]->text(), "0");
}

TEST_F(FrmAutoPlayTest, ABoxCheckedByTheFillActsAtOnce) {
    g.dice.Point = 6;
    SetLineOddsPayoffs();
    g.bets.OddsCalcMethod = 1;
    for (int seat : {2, 5}) {
        g.bets.BetAmount[size_t(BS(43, seat))] = 10;
        g.bets.EstablishedBets[size_t(BS(43, seat))] = 10;
        g.bets.TotalBetsUp[size_t(seat)] = 10;
        // The flag is written straight into g, so no odds go up yet; that waits for the window to
        // check the box.
        g.autoplay.AutoTakeFullOdds[size_t(seat)] = kOn;
    }
    // No seat is selected at first, so opening the window leaves the box clear, and the odds of 25
    // come from the selection further down.
    g.autoplay.AutoPlayPlayerMask = 0;
    frmAutoPlay w;
    EXPECT_FALSE(w.chkAutoTakeFullOdds->isChecked());
    g.files.GameModified = kOff;
    Select(w, {0, 1});
    EXPECT_TRUE(w.chkAutoTakeFullOdds->isChecked());
    for (int seat : {2, 5}) EXPECT_EQ(g.bets.BetAmount[size_t(BS(44, seat))], 25) << seat;
    // A fill that finds everything in line changes nothing.
    const int layouts = fp.screens.layouts;
    ShowAutoPlayData();
    EXPECT_EQ(fp.screens.layouts, layouts);
    // Unchecking only clears the setting.
    QTest::mouseClick(w.chkAutoTakeFullOdds, Qt::LeftButton);
    EXPECT_EQ(g.autoplay.AutoTakeFullOdds[2], kOff);
    EXPECT_EQ(g.autoplay.AutoTakeFullOdds[5], kOff);
    EXPECT_EQ(g.bets.BetAmount[size_t(BS(44, 5))], 25);
    // During Hyper-Drive the press asks first; the click follows whatever the answer.
    HyperDrive();
    fp.messages.answers.push_back({kAnswerNo, {}, {}, {}});
    QTest::mouseClick(w.chkAutoPassDice, Qt::LeftButton);
    ExpectAsked("Do you want to stop the Hyper-Drive?");
    EXPECT_EQ(g.autoplay.AutoPassDice[2], kOn);
    EXPECT_EQ(g.autoplay.AutoPassDice[5], kOn);
}

TEST_F(FrmAutoPlayTest, ComeOutButtonsAndDoubleClick) {
    frmAutoPlay w;
    QListWidget* l = w.lstWorkOnComeOut;
    const int lay4 = Row(l, 1), place6 = Row(l, 33), field = Row(l, 49);
    for (int r : {lay4, place6, field}) l->item(r)->setSelected(true);
    QTest::mouseClick(w.cmdYes, Qt::LeftButton);
    for (int seat : {2, 5})
        for (int bet : {1, 33, 49}) EXPECT_EQ(g.bets.WorkOnComeOut[size_t(BS(bet, seat))], 1) << seat << "/" << bet;
    EXPECT_EQ(g.bets.WorkOnComeOut[size_t(BS(33, 7))], 0);
    for (int r : {lay4, place6, field}) EXPECT_TRUE(l->item(r)->text().endsWith(" - Yes")) << r;

    // A double click turns each selected entry over.
    l->clearSelection();
    // Both seats are set to No and the list is refilled, so the double click has one entry to turn
    // on (31) and one to turn off (33, which the Yes button set).
    g.bets.WorkOnComeOut[size_t(BS(31, 2))] = 0;
    g.bets.WorkOnComeOut[size_t(BS(31, 5))] = 0;
    ShowAutoPlayData();
    l->item(Row(l, 31))->setSelected(true);
    l->item(place6)->setSelected(true);
    w.lstWorkOnComeOut_DblClick();
    EXPECT_EQ(g.bets.WorkOnComeOut[size_t(BS(31, 5))], 1);
    EXPECT_EQ(g.bets.WorkOnComeOut[size_t(BS(33, 5))], 0);
    EXPECT_TRUE(l->item(Row(l, 31))->text().endsWith(" - Yes"));

    // Default: the table's choice, Place bets off and Lay bets on.
    l->item(lay4)->setSelected(true);
    // Bet 31 is still selected from before the double click, so Default reaches it together with
    // Lay 4: 31 returns from Yes to No and Lay 4 stays Yes.
    QTest::mouseClick(w.cmdDefault, Qt::LeftButton);
    EXPECT_TRUE(l->item(Row(l, 31))->text().endsWith(" - No"));
    EXPECT_TRUE(l->item(lay4)->text().endsWith(" - Yes"));
    EXPECT_EQ(g.bets.WorkOnComeOut[size_t(BS(31, 2))], 0);

    // "No" and the double click ask during Hyper-Drive and change nothing.
    HyperDrive();
    for (int answer : {kAnswerYes, kAnswerNo}) {
        fp.messages.answers.push_back({answer, {}, {}, {}});
        QTest::mouseClick(w.cmdNo, Qt::LeftButton);
        ExpectAsked("Do you want to stop the Hyper-Drive?");
        EXPECT_EQ(g.bets.WorkOnComeOut[size_t(BS(1, 2))], 1);
        // Yes has ended the run, so it is marked active again for the next pass and for the double
        // click after the loop.
        HyperDrive();
    }
    fp.messages.answers.push_back({kAnswerNo, {}, {}, {}});
    w.lstWorkOnComeOut_DblClick();
    EXPECT_EQ(g.bets.WorkOnComeOut[size_t(BS(1, 2))], 1);
    // Select All asks nothing.
    const size_t asked = fp.messages.shown.size();
    QTest::mouseClick(w.cmdSelectAll, Qt::LeftButton);
    EXPECT_EQ(l->selectedItems().size(), 66);
    EXPECT_EQ(fp.messages.shown.size(), asked);

    // With no entry selected nothing changes, but the table is redrawn.
    g.autoplay.AutoRollActive = kOff;
    g.autoplay.HyperDriveActive = kOff;
    l->clearSelection();
    const int layouts = fp.screens.layouts;
    // Cleared so that the kOn below comes from this click, which marks the game even with an empty
    // selection.
    g.files.GameModified = kOff;
    QTest::mouseClick(w.cmdNo, Qt::LeftButton);
    EXPECT_EQ(g.bets.WorkOnComeOut[size_t(BS(1, 2))], 1);
    EXPECT_GT(fp.screens.layouts, layouts);
    EXPECT_EQ(g.files.GameModified, kOn);
}

TEST_F(FrmAutoPlayTest, BiasListsAndTheirColours) {
    frmAutoPlay w;
    g.files.GameModified = kOff;
    // Setting the index changes the entry on show; the click handler is what stores it. New
    // players have Place bias 1, so this choice changes nothing and leaves the game unmarked.
    w.cmbPlaceBias->setCurrentIndex(1);
    w.cmbBias_Click(BiasKind::Place);   // the entry both seats already hold
    EXPECT_EQ(g.files.GameModified, kOff);
    w.cmbLayBias->setCurrentIndex(2);
    w.cmbBias_Click(BiasKind::Lay);
    EXPECT_EQ(g.autoplay.LayBias[2], 2);
    EXPECT_EQ(g.autoplay.LayBias[5], 2);
    EXPECT_EQ(g.files.GameModified, kOn);
    // Opening a list colours it yellow when no run is in the way. During Hyper-Drive the question
    // comes instead, and after No the colour is not set.
    w.cmbBias_DropDown(BiasKind::Do);
    EXPECT_EQ(Button(w.cmbDoBias), QColor(255, 255, 0));
    HyperDrive();
    fp.messages.answers.push_back({kAnswerNo, {}, {}, {}});
    w.cmbBias_DropDown(BiasKind::Dont);
    ExpectAsked("Do you want to stop the Hyper-Drive?");
    EXPECT_NE(Button(w.cmbDontBias), QColor(255, 255, 0));
}

TEST_F(FrmAutoPlayTest, F3ClosesTheWindowAndTheRollKeepsItCurrent) {
    QPointer<frmAutoPlay> w = new frmAutoPlay;
    w->show();
    g.autoplay.HandleLosingBets[2] = 5;
    g.autoplay.HandleLosingBets[5] = 5;
    UpdateOpenScreens();
    EXPECT_TRUE(w->optHandleLosingBets[5]->isChecked());
    w->mnuHelp->trigger();
    EXPECT_EQ(fp.help.topics, std::vector<int32_t>{215});
    // The key goes to a list inside the window, so F3 has to take effect from a child widget too.
    QTest::keyClick(w->lstWorkOnComeOut, Qt::Key_F3);
    QCoreApplication::processEvents();
    // Closing leaves the deletion pending, and it is carried out here by hand; the null pointer
    // then shows that the window is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(g.autoplay.AutoPlayWindowOpen, kOff);
}

}  // namespace
