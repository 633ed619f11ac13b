/*
 * Drives the configuration window through its widgets and handlers and checks what reaches the
 * global settings in g. A test first sets the globals, above all g.config.ConfigTab, because the
 * constructor reads them to choose the page and fill the controls; it then types, clicks or calls
 * a handler and compares the controls with the globals. Message boxes and sound go to the fake
 * ports in the fixture, which record the messages shown, supply the answers and hold the volume.
 * Changing page and closing the window both run checks that can refuse, so several tests look at
 * the page, the focus and the recorded messages together.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QApplication>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>
#include <functional>

#include "config/ConfigOptions.h"
#include "config/PayoffTables.h"
#include "config/ui/frmConfigure.h"
#include "core/Colors.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "platform/QtSurface.h"
#include "support/FakePorts.h"

namespace {

class FrmConfigureTest : public ::testing::Test {
protected:
    FakePorts fp;
    // The globals outlive a single test, so each one starts again from the defaults; what a test
    // needs beyond them it sets before building the window.
    void SetUp() override { SetDefaultSettings(); }
    // A press in the middle of a tab of the strip: row 0 back, 1 front.
    static void PressTab(frmConfigure& f, int row, int column) {
        // The back row starts 8 pixels further right than the front row (19 against 11); half a
        // tab is added to land in the middle.
        const int x = (row == 0 ? 19 : 11) + column * f.TabWidth() + f.TabWidth() / 2;
        const int y = 10 + row * f.TabHeight() + f.TabHeight() / 2;
        f.Form_MouseDown(x, y);
    }
    // Replaces the text of the box key by key, so its change handling runs after each key: "50"
    // passes through "5" first.
    static void Type(QLineEdit* box, const char* text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
};

TEST_F(FrmConfigureTest, OpensOnTheLastTabAndSwitchesByTheStrip) {
    g.config.ConfigTab = 2;
    frmConfigure f(nullptr);
    EXPECT_EQ(f.windowTitle(), "Configure");
    EXPECT_TRUE(f.pages[kTabComps]->isVisibleTo(&f));
    // A pressed back row comes to the front. Column 2 of 5..9 is page 7, Payoffs, and column 1 of
    // the same row, now in front, is page 6, Bets.
    PressTab(f, 0, 2);  // third tab of the back row: Payoffs
    EXPECT_EQ(g.config.ConfigTab, kTabPayoffs);
    EXPECT_TRUE(f.pages[kTabPayoffs]->isVisibleTo(&f));
    EXPECT_TRUE(f.mnuOptionsPayoffs->menuAction()->isVisible());
    PressTab(f, 1, 1);  // the front row now holds 5..9
    EXPECT_EQ(g.config.ConfigTab, kTabBets);
    EXPECT_FALSE(f.mnuOptionsPayoffs->menuAction()->isVisible());
    // The five front tabs are columns 0 to 4, so this x is the first one past them and must select
    // no page.
    f.Form_MouseDown(11 + 5 * f.TabWidth(), 10 + f.TabHeight() + 2);  // the right edge line
    EXPECT_EQ(g.config.ConfigTab, kTabBets);
    f.cmdAltKeys_Click(kTabMisc);
    EXPECT_EQ(g.config.ConfigTab, kTabMisc);
    f.cmdAltKeys_Click(kTabColors);
    EXPECT_EQ(g.config.ConfigTab, kTabColors);
    EXPECT_TRUE(f.pages[kTabColors]->isVisibleTo(&f));
}

TEST_F(FrmConfigureTest, AnUnavailableTabOpensOnBets) {
    g.config.ConfigTab = 12;  // no such page
    frmConfigure f(nullptr);
    EXPECT_EQ(g.config.ConfigTab, kTabBets);
    // The flag has to be off again once the constructor is done, also when it had to replace the
    // page number.
    EXPECT_EQ(g.config.SuppressControlEvents, kOff);
}

TEST_F(FrmConfigureTest, ARefusedLimitKeepsTheWindowOnBets) {
    g.config.ConfigTab = kTabBets;
    frmConfigure f(nullptr);
    f.show();
    Type(f.txtMinPlacardBet, "1.5");
    // The typed limit is stored at once; it is only refused when the page is left.
    EXPECT_EQ(g.bets.MinPlacardBet, Money::FromDouble(1.5));
    f.cmdAltKeys_Click(kTabPayoffs);
    EXPECT_EQ(g.config.ConfigTab, kTabBets);
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].title, "Configuration Limits");
    // The refusal puts the focus on the box at fault, so the user can correct it straight away.
    EXPECT_EQ(f.focusWidget(), f.txtMinPlacardBet);
    QTest::keyClicks(f.txtMinPlacardBet, "-");  // the minus sign is refused
    EXPECT_EQ(f.txtMinPlacardBet->text(), "1.5");
    // The refused limit holds back closing as well: the window stays up and the game is not marked
    // as modified.
    f.close();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(g.files.GameModified, kOff);
}

TEST_F(FrmConfigureTest, PayoffEditorCommitsAndSwitchesForm) {
    g.config.ConfigTab = kTabPayoffs;
    frmConfigure f(nullptr);
    f.show();
    // The editor starts on the amount of the first row, Lay 4 (1 to 2).
    EXPECT_EQ(f.txtPayoffs->property("tag").toInt(), 1);
    EXPECT_EQ(f.txtPayoffs->text(), "1");
    f.txtPayoffs->setFocus();
    f.txtPayoffs->selectAll();
    QTest::keyClicks(f.txtPayoffs, "3");
    // Return commits the typed amount to the entry; the steps that follow start from 3 to 2.
    QTest::keyClick(f.txtPayoffs, Qt::Key_Return);
    EXPECT_EQ(g.bets.Payoffs[1].Amount, Money(3));
    QTest::keyClick(f.txtPayoffs, Qt::Key_Right);  // to the to/for cell
    EXPECT_EQ(f.txtPayoffs->text(), "to");
    QTest::keyClicks(f.txtPayoffs, "f");
    EXPECT_EQ(f.txtPayoffs->text(), "for");
    // Form 0 stands for "for". The stored amount is the win without the stake, so 3 for 2 is kept
    // as 3 - 2 = 1, while the editor goes on showing 3.
    EXPECT_EQ(g.bets.Payoffs[1].Form, Money(0));
    EXPECT_EQ(g.bets.Payoffs[1].Amount, Money(1));  // 3 for 2
    QTest::keyClick(f.txtPayoffs, Qt::Key_Left);
    EXPECT_EQ(f.txtPayoffs->text(), "3");
    QTest::keyClicks(f.txtPayoffs, "-");  // no minus on an ordinary bet
    EXPECT_EQ(f.txtPayoffs->text(), "3");
    for (int i = 0; i < 3; ++i) QTest::keyClick(f.txtPayoffs, Qt::Key_Right);  // Field amount of row 1
    EXPECT_EQ(f.txtPayoffs->text(), "2");
    // A page is 20 rows: from row 1 to row 21 of the Field table.
    QTest::keyClick(f.txtPayoffs, Qt::Key_PageDown);
    EXPECT_EQ(f.txtPayoffs->property("tag").toInt(), 21);
}

// Painting the payoff tables only reads the entries: the settings
// generation stays, so nothing derived from the settings is worked out
// again at each repaint; a committed entry moves it.
TEST_F(FrmConfigureTest, ThePayoffTablesPaintWithoutWritingASetting) {
    g.config.ConfigTab = kTabPayoffs;
    frmConfigure f(nullptr);
    f.show();
    // Taken after the window is built and shown, so settings written while it opens do not count.
    const uint64_t before = SettingsGeneration::Now();
    for (int top : {1, 40, 77, 1}) {
        // Scrolls through the start, middle and end of the table and back to the first row, which
        // the key presses below work on.
        f.vsbPayoffs->setValue(top);
        // Grabbing renders the widget at once, so the paint code surely runs for each scroll
        // position.
        f.picPayoffs->grab();
    }
    EXPECT_EQ(SettingsGeneration::Now(), before);
    QTest::keyClick(f.txtPayoffs, Qt::Key_Right);  // to the to/for cell of the first row
    f.txtPayoffs->setFocus();
    QTest::keyClicks(f.txtPayoffs, " ");  // the to/for switch
    EXPECT_NE(SettingsGeneration::Now(), before);
}

TEST_F(FrmConfigureTest, BetTableNavigationStepsOverHeadRows) {
    g.config.ConfigTab = kTabPayoffs;
    frmConfigure f(nullptr);
    f.show();
    // With 21 rows in view, the top row 60 makes row 80 the last one visible, so a step down has
    // to scroll.
    f.vsbPayoffs->setValue(60);
    const int h = (f.vsbPayoffs->height() + 1) / 21;  // the row height
    // One pixel into the 21st visible row, 60 + 20 = 80. In this part of the table the tag is the
    // row plus 8, hence 88.
    f.picPayoffs_MouseDown(f.lblPayoffsTitle[1]->x() + 6, f.vsbPayoffs->y() + 20 * h + 1);
    ASSERT_EQ(f.txtPayoffs->property("tag").toInt(), 88);  // row 80, Point 7
    f.txtPayoffs_KeyDown(Qt::Key_Down);
    // Row 81 is a head row without an entry and is passed over. Row 82 becomes the last one in
    // view, so the top moves to 82 - 20 = 62.
    EXPECT_EQ(f.txtPayoffs->property("tag").toInt(), 90);  // row 82
    EXPECT_EQ(f.vsbPayoffs->value(), 62);
    f.txtPayoffs_KeyDown(Qt::Key_Up);
    EXPECT_EQ(f.txtPayoffs->property("tag").toInt(), 88);
    // A page down from row 80 would be row 100, but the table stops at row 97, whose tag is 97 + 8
    // = 105.
    f.txtPayoffs_KeyDown(Qt::Key_PageDown);  // 100 becomes 97
    EXPECT_EQ(f.txtPayoffs->property("tag").toInt(), 105);
    EXPECT_EQ(f.vsbPayoffs->value(), kPayoffScrollMax);
}

TEST_F(FrmConfigureTest, ABadPayoffIsSelectedAndNamed) {
    g.config.ConfigTab = kTabBets;
    // The bad entry is in place before the window opens, so it is found by the check on leaving a
    // page and not while typing.
    g.bets.Payoffs[9].Amount = 0;
    frmConfigure f(nullptr);
    f.show();
    f.cmdAltKeys_Click(kTabComps);
    // Neither the page left nor the page asked for is shown: the check leads to Payoffs, with the
    // bad entry in the editor and its row scrolled to.
    EXPECT_EQ(g.config.ConfigTab, kTabPayoffs);
    EXPECT_EQ(f.txtPayoffs->property("tag").toInt(), 9);
    EXPECT_EQ(f.vsbPayoffs->value(), 9);
    ASSERT_FALSE(fp.messages.shown.empty());
    EXPECT_EQ(fp.messages.shown.back().text, "The payoff on DP/DC 6 must be a positive amount.");
}

TEST_F(FrmConfigureTest, FieldPresetAndRestoreReloadTheEditor) {
    g.config.ConfigTab = kTabPayoffs;
    frmConfigure f(nullptr);
    f.show();
    // Puts the editor on the Field amount of the first row, the cell whose text must follow the
    // preset and the restore.
    f.picPayoffs_MouseDown(f.lblPayoffsTitle[3]->x() + 6, f.vsbPayoffs->y() + 1);
    QAction* horn = f.mnuSetSuperField->actions().at(8);
    // Guards the position used above: if the menu order changed, the test would trigger another
    // preset.
    EXPECT_EQ(horn->text(), "&Horn");
    horn->trigger();
    EXPECT_EQ(f.txtPayoffs->text(), "31");
    // The answer has to be ready beforehand, because the trigger asks its question and acts on the
    // reply before it returns.
    fp.messages.answers = {{kAnswerYes}};
    f.mnuRestoreDefaultPayoffs->trigger();
    EXPECT_EQ(fp.messages.shown.back().title, "Restore Default Payoffs");
    EXPECT_EQ(f.txtPayoffs->text(), "2");
}

TEST_F(FrmConfigureTest, ClosingCommits) {
    g.config.ConfigTab = kTabMisc;
    // Bits 1 and 4 belong to boxes 0 and 2. The extra 64 is gone after closing, which leaves 1 + 4
    // = 5.
    g.core.NoticeFlags = 5 | 64;
    frmConfigure f(nullptr);
    f.show();
    EXPECT_TRUE(f.chkNotify[0]->isChecked());
    EXPECT_FALSE(f.chkNotify[1]->isChecked());
    EXPECT_TRUE(f.chkNotify[2]->isChecked());
    f.close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(g.core.NoticeFlags, 5);
    EXPECT_EQ(g.files.GameModified, kOn);
    // A payoff cell position is kept on closing even though the Payoffs page was not the one in
    // view.
    EXPECT_GT(g.config.PayoffCellX, 0);
}

TEST_F(FrmConfigureTest, RefusedFireRemovalKeepsTheBox) {
    g.config.ConfigTab = kTabBets;
    g.players.PlayerNames[3] = "Cy";
    g.players.PlayerCount = 1;
    // Seat 3 has a fire bet up, so switching the bet off would take money off the table and needs
    // a yes.
    g.bets.BetAmount[size_t(BS(91, 3))] = 5;
    frmConfigure f(nullptr);
    f.show();
    fp.messages.answers = {{kAnswerNo}};
    // The click itself clears the box, so after a No the handler has to tick it again and keep the
    // limit box in view.
    QTest::mouseClick(f.chkUseFireBet, Qt::LeftButton);
    EXPECT_TRUE(f.chkUseFireBet->isChecked());
    EXPECT_EQ(g.bets.UseFireBet, kOn);
    EXPECT_TRUE(f.txtMaxFireBet->isVisible());
    // Without the No, the same click goes through: the box clears, its limit box hides and the
    // standing bet is taken down.
    QTest::mouseClick(f.chkUseFireBet, Qt::LeftButton);
    EXPECT_FALSE(f.chkUseFireBet->isChecked());
    EXPECT_FALSE(f.txtMaxFireBet->isVisible());
    EXPECT_EQ(g.bets.BetAmount[size_t(BS(91, 3))], Money(0));
}

TEST_F(FrmConfigureTest, ComeOutListEditsTheHouseStandard) {
    g.config.ConfigTab = kTabBets;
    frmConfigure f(nullptr);
    f.show();
    EXPECT_EQ(f.lstWorkOnComeOut->count(), 66);
    f.ToggleWorkOnComeOut(0);
    EXPECT_TRUE(f.WorkOnComeOutOpen());
    // Field (" - Yes") and Buy 4 (" - No") flip on a double-click.
    QListWidgetItem* field = f.lstWorkOnComeOut->item(30);
    QListWidgetItem* buy4 = f.lstWorkOnComeOut->item(24);
    ASSERT_TRUE(field->text().endsWith(" - Yes"));
    ASSERT_TRUE(buy4->text().endsWith(" - No"));
    field->setSelected(true);
    buy4->setSelected(true);
    // The double-click acts on the whole selection and flips each row by itself, so one goes to No
    // while the other goes to Yes.
    emit f.lstWorkOnComeOut->itemDoubleClicked(field);
    EXPECT_TRUE(field->text().endsWith(" - No"));
    EXPECT_TRUE(buy4->text().endsWith(" - Yes"));
    // Seat index 0 holds the house setting. List rows are not bet numbers, nor a fixed distance
    // from them: row 30 is bet 49 and row 24 is bet 37.
    EXPECT_EQ(g.bets.WorkOnComeOut[size_t(BS(49, 0))], 0);
    EXPECT_EQ(g.bets.WorkOnComeOut[size_t(BS(37, 0))], 1);
    // The point lies left of and above the tab strip, so the press changes no page.
    f.Form_MouseDown(2, 2);  // a press on the surface closes the panel
    EXPECT_FALSE(f.WorkOnComeOutOpen());
}

TEST_F(FrmConfigureTest, BankrollTabWithoutPlayers) {
    g.config.ConfigTab = kTabBankroll;
    g.config.ConfigurePlayer = 4;
    frmConfigure f(nullptr);
    f.show();
    // Seat 4 has no player and no other seat can replace it, so the choice falls back to 0.
    EXPECT_EQ(g.config.ConfigurePlayer, 0);
    Type(f.txtBankrollInitAmount, "5");
    // The typed figure is taken back, since there is no player to give it to; the check box below
    // is refused likewise.
    EXPECT_EQ(f.txtBankrollInitAmount->text(), "0");
    ASSERT_FALSE(fp.messages.shown.empty());
    EXPECT_EQ(fp.messages.shown.back().title, "No Players");
    QTest::mouseClick(f.chkAllowNegBankroll, Qt::LeftButton);
    EXPECT_FALSE(f.chkAllowNegBankroll->isChecked());
}

TEST_F(FrmConfigureTest, BankrollFiguresOfTheChosenPlayer) {
    g.config.ConfigTab = kTabBankroll;
    g.players.PlayerNames[2] = "Ann";
    g.players.PlayerNames[6] = "Bob";
    g.players.PlayerCount = 2;
    g.players.InvestedBankroll[6] = 1000;
    g.players.Bankroll[6] = 750;
    g.config.ConfigurePlayer = 6;
    frmConfigure f(nullptr);
    f.show();
    EXPECT_EQ(g.config.ConfigurePlayer, 6);
    EXPECT_EQ(f.lblInvestedBankroll->text(), "1,000.00");
    // The net is the current bankroll less the money invested: 750 - 1000 = -250.
    EXPECT_EQ(f.lblNet->text(), "-250.00");
    EXPECT_EQ(f.lblCurrentBankroll->text(), "750.00");
    EXPECT_EQ(f.lblWonLost->text(), "Lost:");
    // "#,#.00##;-#,#.00##;0.00": an even net shows 0.00, a fraction no leading zero.
    struct { int64_t raw; const char* shown; } nets[] = {{0, "0.00"}, {5000, ".50"}, {-12345, "-1.2345"}};
    for (const auto& n : nets) {
        // A raw unit is a ten-thousandth: 5000 is half a unit and shows as .50, and -12345 shows
        // as -1.2345.
        g.players.Bankroll[6] = Money(1000) + Money::FromRaw(n.raw);
        // Writing to the globals does not refresh an open window. The signal is sent by hand, as
        // the player chosen in the list stays the same.
        f.cmbPlayer->activated(f.cmbPlayer->currentIndex());
        EXPECT_EQ(f.lblNet->text(), n.shown) << n.raw;
    }
}

TEST_F(FrmConfigureTest, AnUnaffordableVigIsUndone) {
    g.config.ConfigTab = kTabBets;
    g.players.PlayerNames[1] = "Ann";
    g.players.PlayerCount = 1;
    // A bankroll of 41 against a bet of 40 leaves 1 for the vig: enough at the default rate, too
    // little at 50 percent.
    g.players.Bankroll[1] = 41;
    g.bets.BetAmount[size_t(BS(1, 1))] = 40;
    // Proves that the starting rate is affordable, so the later refusal can only come from the new
    // one.
    ASSERT_TRUE(RecomputeUpFrontVig(false));
    const Money total = g.bets.TotalBetsUp[1];
    frmConfigure f(nullptr);
    f.show();
    f.ToggleVigorish();
    ASSERT_TRUE(f.txtLayVigPct->isVisible());
    // The first key gives 5, the rate already in force, and the second gives 50, so only one
    // message is expected.
    Type(f.txtLayVigPct, "50");
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].title, "Lay Bet Vig");
    EXPECT_EQ(f.txtLayVigPct->text(), "5");
    // The rate is stored as a fraction: 5 percent is 0.05, or 500 raw units.
    EXPECT_EQ(g.bets.LayVigPct, Money::FromRaw(500));
    EXPECT_EQ(g.bets.TotalBetsUp[1], total);
    // With no vig due up front, the bets cost no more at 50 percent, so the same entry passes
    // without a second message.
    f.optLayVig[1]->click();  // charged on wins only, the higher rate stands
    Type(f.txtLayVigPct, "50");
    EXPECT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(g.bets.LayVigPct, Money::FromRaw(5000));
}

// A seat already short of its bets under the old setting refuses the old
// setting too: each refusal is told once and the old setting comes back.
TEST_F(FrmConfigureTest, AVigChangeRefusedWhileASeatIsShortIsToldOnce) {
    // Each case changes one vig setting through its own control, since each control has to undo
    // its own change.
    const struct { const char* name; void (*change)(frmConfigure&); } cases[] = {
        {"percentage", [](frmConfigure& f) { Type(f.txtLayVigPct, "6"); }},
        {"rounding", [](frmConfigure& f) { f.cmbRoundLayVig->setCurrentIndex(2); }},
        {"charge", [](frmConfigure& f) { f.optLayVig[0]->click(); }},
    };
    for (const auto& c : cases) {
        SetDefaultSettings();
        fp.messages.shown.clear();
        g.config.ConfigTab = kTabBets;
        g.players.PlayerNames[1] = "Ann";
        g.players.PlayerCount = 1;
        g.players.Bankroll[1] = 30;
        g.bets.BetAmount[size_t(BS(1, 1))] = 40;
        // The defaults already charge the vig on all bets; unless this is switched off first,
        // choosing option 0 would change nothing.
        if (std::string(c.name) == "charge") g.bets.LayVigAllBets = kOff;
        // The result is not checked, because the seat has 30 against a bet of 40. The call is
        // needed to work out the total that must come back.
        RecomputeUpFrontVig(false);
        const Money total = g.bets.TotalBetsUp[1];
        frmConfigure f(nullptr);
        f.show();
        f.ToggleVigorish();
        c.change(f);
        EXPECT_EQ(fp.messages.shown.size(), 1u) << c.name;
        EXPECT_EQ(f.txtLayVigPct->text(), "5") << c.name;
        EXPECT_EQ(f.cmbRoundLayVig->currentIndex(), 0) << c.name;
        // Option 1 is the charge on wins only, so it must be ticked just when the setting for all
        // bets is off.
        EXPECT_TRUE(f.optLayVig[1]->isChecked() == (g.bets.LayVigAllBets == kOff)) << c.name;
        EXPECT_EQ(g.bets.LayVigPct, Money::FromRaw(500)) << c.name;
        EXPECT_EQ(g.bets.RoundLayVig, 0) << c.name;
        EXPECT_EQ(g.bets.TotalBetsUp[1], total) << c.name;
    }
}

TEST_F(FrmConfigureTest, ThePayoffCellIsReselectedAtTheNextOpening) {
    g.config.ConfigTab = kTabPayoffs;
    {
        frmConfigure f(nullptr);
        f.show();
        // Two row heights and one pixel below the top is the third row of the Field column.
        f.picPayoffs_MouseDown(f.lblPayoffsTitle[3]->x() + 6, f.vsbPayoffs->y() + 2 * ((f.vsbPayoffs->height() + 1) / 21) + 1);
        EXPECT_EQ(f.txtPayoffs->property("tag").toInt(), 3);
        f.close();
    }
    // The first window is closed and destroyed by now. This one is not shown, so the cell must be
    // chosen during construction.
    frmConfigure again(nullptr);
    EXPECT_EQ(again.txtPayoffs->property("tag").toInt(), 3);
    EXPECT_EQ(again.txtPayoffs->text(), "1");
}

}  // namespace

namespace {

// The sound tab opens on the choices made before, and its slider sets the
// level of the program's own sound for both channels.
TEST_F(FrmConfigureTest, TheSoundTabKeepsTheChoicesAndSetsTheVolume) {
    auto& d = g.dice;
    d.StickPersonVoices = {"1", "Stickman"};
    // The first element is the number of names, so a choice is also an index into the list; one
    // past the last name, 3 + 1 = 4, means random.
    d.DiceSounds = {"3", "hard.dce", "soft.dce", "thud.dce"};
    d.CheckSounds = {"2", "Clack.chp", "Stack.chp"};
    d.WinSounds = {"2", "Bell.win", "Chips.win"};
    d.StickPersonVoice = 1;
    d.DiceSound = 4;  // < random >
    d.CheckSound = 2;
    d.WinSound = 2;
    fp.sound.SetVolume(0x40404040u);
    g.config.ConfigTab = kTabSound;
    {
        frmConfigure f(nullptr);
        f.show();
        // Filling the lists while the window opens must not store their passing selections over
        // the choices made before.
        EXPECT_EQ(d.StickPersonVoice, 1);
        EXPECT_EQ(d.DiceSound, 4);
        EXPECT_EQ(d.CheckSound, 2);
        EXPECT_EQ(d.WinSound, 2);
        EXPECT_EQ(f.cmbDiceSound->currentText(), "< random >");
        EXPECT_EQ(f.cmbWinSound->currentText(), "Chips");
        EXPECT_EQ(f.vsbVolume->value(), 0x40) << "the slider shows the level in use";
        // The level byte is repeated in all four bytes, two for each channel: 128 is 0x80 and
        // gives 0x80808080. The value 128 comes last and is the one the reopened window must show.
        for (auto [v, word] : {std::pair{255, 0xFFFFFFFFu}, {1, 0x01010101u}, {0, 0u}, {128, 0x80808080u}}) {
            f.vsbVolume->setValue(v);
            EXPECT_EQ(fp.sound.Volume(), word) << v;
        }
        f.cmbCheckSound->setCurrentIndex(1);
        EXPECT_EQ(d.CheckSound, 1) << "a choice made in the list is stored";
        f.close();
    }
    frmConfigure again(nullptr);
    EXPECT_EQ(again.vsbVolume->value(), 128) << "the level lasts for the run";
    EXPECT_EQ(d.CheckSound, 1);
    EXPECT_EQ(d.DiceSound, 4);
}

// The volume slider has its loudest end at the top: its upper arrow, the
// track above the thumb, the wheel turned up and the Up key all raise the
// level, and their opposites lower it.
TEST_F(FrmConfigureTest, TheVolumeSliderMovesTheWayItIsPushed) {
    fp.sound.SetVolume(0x80808080u);
    g.config.ConfigTab = kTabSound;
    frmConfigure f(nullptr);
    f.show();
    // The clicks below use the bar's size, which is final only once the window is laid out and on
    // screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QScrollBar* bar = f.vsbVolume;
    const int w = bar->width(), h = bar->height();
    // A delta of 120 is one notch of an ordinary wheel, positive when turned away from the user.
    auto wheel = [bar](int delta) {
        QWheelEvent e(QPointF(5, bar->height() / 2.0), bar->mapToGlobal(QPointF(5, bar->height() / 2.0)), QPoint(),
                      QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &e);
    };
    struct Push {
        const char* what;
        std::function<void()> up, down;
    } pushes[] = {
        {"arrow", [&] { QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(w / 2, 3)); },
         [&] { QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(w / 2, h - 3)); }},
        {"track", [&] { QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(w / 2, h / 2 - 40)); },
         [&] { QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(w / 2, h / 2 + 40)); }},
        {"wheel", [&] { wheel(120); }, [&] { wheel(-120); }},
        {"key", [&] { QTest::keyClick(bar, Qt::Key_Up); }, [&] { QTest::keyClick(bar, Qt::Key_Down); }},
    };
    for (const Push& p : pushes) {
        // Each push starts from the middle, so one result cannot carry over to the next and the
        // track clicks fall clear of the thumb.
        bar->setValue(128);
        p.up();
        EXPECT_GT(bar->value(), 128) << p.what << " up";
        // The low 16 bits are one channel, where a level v is v * 257: 128 gives 0x8080.
        EXPECT_GT(fp.sound.Volume() & 0xFFFFu, 128u * 257) << p.what;
        bar->setValue(128);
        p.down();
        EXPECT_LT(bar->value(), 128) << p.what << " down";
    }
    // The thumb stands near the top at the loudest level.
    bar->setValue(255);
    // The option is filled by hand, because the bar's own method for it is protected.
    QStyleOptionSlider o;
    o.initFrom(bar);
    o.orientation = Qt::Vertical;
    o.minimum = bar->minimum();
    o.maximum = bar->maximum();
    o.sliderPosition = o.sliderValue = bar->value();
    // The style must know that the bar is inverted, or it would place the thumb at the opposite
    // end.
    o.upsideDown = bar->invertedAppearance();
    o.pageStep = bar->pageStep();
    o.singleStep = bar->singleStep();
    o.subControls = QStyle::SC_All;
    const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSlider, bar);
    EXPECT_LT(thumb.center().y(), h / 2);

    // Clicked on its thumb (or reached by Tab), the slider has the keys:
    // Down lowers the level and Up raises it again, as typed at the window.
    bar->setValue(128);
    // The option still describes level 255; without this the click would aim at the old place of
    // the thumb.
    o.sliderPosition = o.sliderValue = bar->value();
    const QRect grip = bar->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSlider, bar);
    QTest::mouseClick(bar, Qt::LeftButton, {}, grip.center());
    ASSERT_EQ(bar->value(), 128);
    ASSERT_EQ(QApplication::focusWidget(), bar);
    // Sent to the window and not to the bar, so the key arrives only if the focus really is on the
    // bar.
    QTest::keyClick(f.windowHandle(), Qt::Key_Down);
    EXPECT_LT(bar->value(), 128);
    // One Up makes good the Down before it; the second takes the level above 128.
    QTest::keyClick(f.windowHandle(), Qt::Key_Up);
    QTest::keyClick(f.windowHandle(), Qt::Key_Up);
    EXPECT_GT(bar->value(), 128);
}

// An amount box takes "," only between groups of three digits: "2,5" typed
// into the ATM box under any locale is refused with a message, never
// withdrawn as 25; "1,000" is a thousand.
TEST_F(FrmConfigureTest, TheAtmBoxRefusesACommaThatSeparatesNoThousands) {
    g.config.ConfigTab = kTabBankroll;
    g.players.PlayerNames[2] = "Ann";
    g.players.PlayerCount = 1;
    g.players.Bankroll[2] = 100;
    g.players.InvestedBankroll[2] = 100;
    g.config.ConfigurePlayer = 2;
    frmConfigure f(nullptr);
    f.show();
    ASSERT_EQ(g.config.ConfigurePlayer, 2);
    // Groups of one or two digits, no digit before the comma, and a short group before a decimal
    // point.
    for (const char* text : {"2,5", "1,23", ",5", "12,34.5"}) {
        SCOPED_TRACE(text);
        f.txtAddSub->clear();
        QTest::keyClicks(f.txtAddSub, text);
        EXPECT_EQ(f.txtAddSub->text(), text) << "the comma is not dropped";
        // Cleared after typing, so the one message counted below comes from the button.
        fp.messages.shown.clear();
        f.cmdAddSub[0]->click();
        EXPECT_EQ(g.players.Bankroll[2], Money(100));
        ASSERT_EQ(fp.messages.shown.size(), 1u);
        EXPECT_EQ(fp.messages.shown[0].title, "Amount Not Accepted");
        EXPECT_NE(fp.messages.shown[0].text.find("A comma only separates thousands"), std::string::npos);
    }
    f.txtAddSub->clear();
    QTest::keyClicks(f.txtAddSub, "1,000");
    f.cmdAddSub[0]->click();
    // The same button adds to the bankroll: 100 + 1000 = 1100.
    EXPECT_EQ(g.players.Bankroll[2], Money(1100));
}

// Under a dark scheme the captions turn light, but every tick keeps the
// colour that shows on its box.
TEST_F(FrmConfigureTest, TicksShowUnderADarkScheme) {
    g.table.TableColors[43] = RGB(20, 20, 60);
    g.table.TableColors[44] = RGB(10, 10, 10);
    g.table.FormsBg1TextColor = g.table.FormsBg2TextColor = RGB(255, 255, 255);
    frmConfigure f(nullptr);
    f.show();
    int boxes = 0;
    for (QAbstractButton* b : f.findChildren<QAbstractButton*>()) {
        // The search also returns push buttons, which have no tick.
        if (!qobject_cast<QCheckBox*>(b) && !qobject_cast<QRadioButton*>(b)) continue;
        ++boxes;
        const QColor base = b->palette().color(QPalette::Base), tick = b->palette().color(QPalette::Text);
        // The expected colour is worked out from each box's own background, because the captions'
        // white would vanish on a light box.
        EXPECT_EQ(tick, ToQColor(ContrastTextColor(RGB(base.red(), base.green(), base.blue()))))
            << b->objectName().toStdString();
    }
    // Keeps the loop from passing without having found any boxes.
    EXPECT_GT(boxes, 10);
}

}  // namespace

// Keys reach only the page in sight: after a change of page the focus is on
// the page shown, so Down typed over the Sound page leaves the check set of
// the hidden Checks/Dice page as it was.
TEST_F(FrmConfigureTest, ACommandedPageTakesTheKeysFromTheHiddenOne) {
    g.config.ConfigTab = kTabChecksDice;
    frmConfigure f(nullptr);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QWidget* picker = f.findChild<QWidget*>("picChecksSelected");
    ASSERT_NE(picker, nullptr);
    // Gives the keys to the picker that changes the check set, so a focus left behind would show
    // in the style.
    picker->setFocus();
    QApplication::processEvents();
    const int32_t style = g.table.CheckStyle;
    // Typed at the window, so the page changes by its shortcut, as it would for a user.
    QTest::keyClick(f.windowHandle(), Qt::Key_S, Qt::AltModifier);  // the Sound page
    QApplication::processEvents();
    ASSERT_EQ(g.config.ConfigTab, kTabSound);
    // Without a focused widget the Down key would reach nothing and the last check would prove
    // nothing.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(QApplication::focusWidget()->isVisible()) << QApplication::focusWidget()->objectName().toStdString();
    QTest::keyClick(f.windowHandle(), Qt::Key_Down);
    EXPECT_EQ(g.table.CheckStyle, style);
}
