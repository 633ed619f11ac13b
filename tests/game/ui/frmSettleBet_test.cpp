/*
 * Checks the window that asks what to do with a winning bet, by settling bets through ResolveBet
 * with the real Qt port in place. ResolveBet does not return until a choice is made, so each test
 * hands Resolve a function that runs while the window is up, checks it and then makes that choice.
 * What the choice did is checked afterwards in g: the bet, the bankroll, the remembered choice and
 * the modifiers.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>

#include "core/Colors.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/HandlingChoices.h"
#include "game/Settle.h"
#include "game/ui/frmSettleBet.h"
#include "support/FakePorts.h"

// GoogleTest finds PrintTo by the argument's namespace, so it has to stand in Qt's, which is a
// named one in some builds. With it, a failed comparison prints the string as text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

QColor Shown(const QWidget* w) { return w->palette().color(QPalette::WindowText); }

struct SettleWindowTest : testing::Test {
    FakePorts fp;
    QtSettlePort port;
    void SetUp() override {
        SetDefaultSettings();
        SetSettlePort(&port);
        g.core.SnapMouse = kOff;
        g.table.FormsBg2Brightness = ColorBrightness(g.table.TableColors[44]);
        const Money denoms[6] = {0, 1, 5, 25, 100, 500};
        for (int i = 0; i < 6; ++i) g.bets.Denominations[size_t(i)] = denoms[i];
        g.players.PlayerNames[1] = "Ann";
        g.players.Bankroll[1] = 1000;
        g.autoplay.AutoAdjustBetAmounts[1] = 0;
        // The first number is the stake and the second what it pays, so {6, 7} returns 7 for each
        // 6 bet.
        g.bets.Payoffs[37] = PayoffEntry{1, 2, -1, 1};  // Buy 4: 2 to 1
        g.bets.Payoffs[9] = PayoffEntry{1, 1, -1, 1};   // Don't Come 6: even
        g.bets.Payoffs[33] = PayoffEntry{6, 7, -1, 6};  // Place 6: 7 to 6
    }
    // The port is a member of the fixture, so it is taken out of use before the fixture is
    // destroyed.
    void TearDown() override { SetSettlePort(nullptr); }
    // Puts a bet up for player 1 without charging the bankroll, which therefore shows only what
    // the settling adds. The total includes the vig.
    static void Bet(int bet, Money amount, Money vig = 0) {
        const size_t i = size_t(BS(bet, 1));
        g.bets.BetAmount[i] = g.bets.PrevBetAmount[i] = amount;
        g.bets.BetWorkingState[i] = 1;
        g.bets.TotalBetsUp[1] += amount + vig;
        // VigUpFront gives null for a bet with no place for a vig, and then there is nothing to
        // store.
        if (Money* v = VigUpFront(1, bet)) *v = vig;
    }
    // Decides the bet with the real window and acts on it once it shows.
    void Resolve(int outcome, int bet, const std::function<void(frmSettleBet&)>& act) {
        bool acted = false;
        // Queued before ResolveBet is called, since that call blocks; the window's own event loop
        // then runs it. `act` has to end with a choice that closes the window, or ResolveBet never
        // returns. A failed ASSERT leaves only the lambda, so `acted` stays false.
        QTimer::singleShot(0, [&] {
            frmSettleBet& w = frmSettleBet::Instance();
            ASSERT_TRUE(w.isVisible());
            // With the variable set, a picture of the window is saved to that folder; the checks
            // do not depend on it.
            if (const char* dir = std::getenv("ROLLWISE_SHOTS")) w.grab().save(QString(dir) + "/frmSettleBet.png");
            acted = true;
            act(w);
        });
        ResolveBet(1, outcome, bet);
        EXPECT_TRUE(acted);
    }
};

TEST_F(SettleWindowTest, WinningBuyBetShowsItsVigLines) {
    g.dice.DiceTotal = 4;
    Bet(37, 20, 1);
    Resolve(1, 37, [](frmSettleBet& w) {
        EXPECT_EQ(w.windowTitle(), "Ann wins!");
        const char* texts[] = {"Buy 4 bet:", "Payoff at 2 to 1:", "-5% vig:", "Net payoff: "};
        const char* amounts[] = {"$20", "$40", "$-1", "$39"};
        // 20 at 2 to 1 pays 40, and the vig of 1 leaves 39. Four lines are in use, so the fifth
        // stays hidden.
        for (int r = 0; r < 4; ++r) {
            EXPECT_TRUE(w.lblWonBet[size_t(r)]->isVisible()) << r;
            EXPECT_EQ(w.lblWonBet[size_t(r)]->text(), texts[r]);
            EXPECT_EQ(w.lblWonBetType[size_t(r)]->text(), amounts[r]);
        }
        EXPECT_FALSE(w.lblWonBet[4]->isVisible());
        EXPECT_EQ(Shown(w.lblWonBetType[2]), QColor(192, 0, 0));
        EXPECT_EQ(Shown(w.lblWonBetType[3]), QColor(0, 0, 192));
        // Buttons stack under the fourth line; the window ends under the last.
        EXPECT_EQ(w.cmdHandle[0]->y(), w.lblWonBet[3]->geometry().bottom() + 1 + 13);
        EXPECT_EQ(w.cmdHandle[6]->y() - w.cmdHandle[5]->y(), w.cmdHandle[0]->height() + 7);
        EXPECT_EQ(w.txtModifyAmount[1]->y(), w.cmdHandle[6]->y());
        EXPECT_EQ(w.height(), w.cmdHandle[6]->y() + w.cmdHandle[6]->height() + 7);
        EXPECT_EQ(w.cmdHandle[2]->text(), "Press &1 Unit - Add $5 to Bet");
        EXPECT_TRUE(w.cmdHandle[0]->isDefault());
        QTest::mouseClick(w.cmdHandle[1], Qt::LeftButton);
    });
    // This choice leaves the 20 up, and only the net 39 reaches the bankroll: 1000 + 39 = 1039.
    EXPECT_EQ(g.bets.BetAmount[size_t(BS(37, 1))], 20);
    EXPECT_EQ(g.bets.LastWinChoice[1], 1);
    EXPECT_EQ(g.players.Bankroll[1], 1039);
}

TEST_F(SettleWindowTest, DontComePointOnlyTakesDown) {
    g.dice.DiceTotal = 7;
    // Choice 3 would be the remembered default, but its button is disabled for this bet, so the
    // default has to fall back to button 0 for Return to work.
    g.bets.LastWinChoice[1] = 3;
    Bet(9, 10);
    Resolve(1, 9, [](frmSettleBet& w) {
        EXPECT_TRUE(w.cmdHandle[0]->isEnabled());
        for (int i = 1; i < kSettleButtons; ++i) EXPECT_FALSE(w.cmdHandle[size_t(i)]->isEnabled()) << i;
        EXPECT_FALSE(w.txtModifyAmount[0]->isEnabled());
        EXPECT_TRUE(w.cmdHandle[0]->isDefault());
        EXPECT_EQ(w.height(), w.cmdHandle[0]->y() + w.cmdHandle[0]->height() + 7);
        QTest::keyClick(&w, Qt::Key_Return);
    });
    EXPECT_EQ(g.bets.BetAmount[size_t(BS(9, 1))], 0);
}

TEST_F(SettleWindowTest, ModifierRowsStepAndFilterTheirInput) {
    g.dice.DiceTotal = 6;
    Bet(33, 12);
    Resolve(1, 33, [](frmSettleBet& w) {
        // The "Bet" row steps "$", then the five check units, never "%".
        const char* bet[] = {"$6 Units", "$30 Units", "$150 Units", "$600 Units", "$3000 Units", "$"};
        EXPECT_EQ(w.cmdUnits[1]->text(), "$");
        for (const char* caption : bet) {
            QTest::mouseClick(w.cmdUnits[1], Qt::LeftButton);
            EXPECT_EQ(w.cmdUnits[1]->text(), caption);
        }
        QTest::mouseClick(w.cmdUnits[0], Qt::LeftButton);
        EXPECT_EQ(w.cmdUnits[0]->text(), "%");
        QTest::mouseClick(w.cmdMathOperator, Qt::LeftButton);
        EXPECT_EQ(w.cmdMathOperator->text(), "-");
        w.txtModifyAmount[0]->clear();
        // The minus sign and the "x" are dropped, and so is the third decimal, which turns the
        // keys into 50.12.
        QTest::keyClicks(w.txtModifyAmount[0], "-5x0.125");
        EXPECT_EQ(w.txtModifyAmount[0]->text(), "50.12");
        EXPECT_EQ(Shown(w.txtModifyAmount[0]), QColor(255, 0, 0));  // red while "-"
        QTest::mouseClick(w.cmdHandle[5], Qt::LeftButton);
    });
    // Same bet minus 50.12 %: the choice used what was typed.
    EXPECT_EQ(g.autoplay.HandleModifierOperator[ModifierIndex(1, 5)], 1);
    // Operator 1 stands for "-" and unit 1 for "%". Money keeps four decimals, so 50.12 is 501200
    // in raw form.
    EXPECT_EQ(g.autoplay.HandleModifierUnits[ModifierIndex(1, 5)], 1);
    EXPECT_EQ(g.autoplay.HandleModifierAmount[ModifierIndex(1, 5)], Money::FromRaw(501200));
    EXPECT_EQ(g.bets.LastWinChoice[1], 5);
}

TEST_F(SettleWindowTest, F2AsksToStopAutoRollAndKeepsWaiting) {
    g.autoplay.AutoRollActive = kOn;
    g.autoplay.HandleWinningBets[1] = 0;
    g.dice.DiceTotal = 6;
    Bet(33, 12);
    // Only the first question, from F2, has a scripted No. The second, from the right click, gets
    // Yes from the fake; that ends the run but not the dialog, so a button still has to be
    // clicked.
    fp.messages.yesNoAnswers.push_back(false);
    Resolve(1, 33, [&](frmSettleBet& w) {
        QTest::keyClick(w.cmdHandle[0], Qt::Key_F2);
        QTest::mouseClick(w.lblWonBet[0], Qt::RightButton);
        EXPECT_TRUE(w.isVisible());
        QTest::mouseClick(w.cmdHandle[0], Qt::LeftButton);
    });
    ASSERT_EQ(fp.messages.yesNoAsked.size(), 2u);
    EXPECT_EQ(fp.messages.yesNoAsked[0], "Auto-Roll Active|Do you want to stop Auto-Rolling?");
    EXPECT_EQ(g.core.MsgResult, kAnswerYes);
    EXPECT_EQ(g.autoplay.AutoRollActive, kOff);  // Yes stopped the run
}

}  // namespace

// The modifier amount is read with the choice: "2,5" is refused with the
// amount notice and the dialog waits for an amount; "2.5" then settles.
TEST_F(SettleWindowTest, AModifierAmountWithAMisplacedCommaIsTypedAgain) {
    g.dice.DiceTotal = 6;
    Bet(33, 12);
    Resolve(1, 33, [&](frmSettleBet& w) {
        w.txtModifyAmount[0]->clear();
        QTest::keyClicks(w.txtModifyAmount[0], "2,5");
        QTest::mouseClick(w.cmdHandle[5], Qt::LeftButton);
        EXPECT_TRUE(w.isVisible()) << "the bet is not settled on another amount";
        ASSERT_EQ(fp.messages.shown.size(), 1u);
        EXPECT_EQ(fp.messages.shown[0].title, "Amount Not Accepted");
        // The refused choice puts the cursor back in the amount box, and ResolveBet is still
        // waiting; the second click settles the bet.
        EXPECT_EQ(w.focusWidget(), w.txtModifyAmount[0]);
        w.txtModifyAmount[0]->clear();
        QTest::keyClicks(w.txtModifyAmount[0], "2.5");
        QTest::mouseClick(w.cmdHandle[5], Qt::LeftButton);
    });
    EXPECT_EQ(g.autoplay.HandleModifierAmount[ModifierIndex(1, 5)], Money::FromDouble(2.5));
    EXPECT_EQ(g.bets.LastWinChoice[1], 5);
}
