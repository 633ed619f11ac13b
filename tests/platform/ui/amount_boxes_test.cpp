#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "autoplay/ui/frmAutoPlay.h"
#include "config/ConfigValidation.h"
#include "config/ui/frmConfigure.h"
#include "core/TextHelpers.h"
#include "game/CheckStacks.h"
#include "game/HandlingChoices.h"
#include "game/ui/frmCheckStacks.h"
#include "program/Defaults.h"
#include "state/Globals.h"
#include "stats/ui/frmSessions.h"
#include "support/FakePorts.h"

namespace {

// Every box a user types money into, typed into and read as the user reads
// it: a text whose "," separates no thousands is refused with the one
// notice and leaves the amount in effect as it stood; a text that is an
// amount is taken.
struct AmountBox {
    const char* where;
    // Types `text` into the box, reads it the user's way (a button, Enter,
    // another tab, another cell, leaving the box) and gives the amount in
    // effect afterwards.
    std::function<Money(const char* text)> typeAndRead;
    const char* good;  // an amount the box takes
    Money taken;       // what it then holds
    Money kept;        // what it holds after a refused text
};

void Type(QLineEdit* box, const char* text) {
    box->setFocus();
    box->selectAll();
    box->del();
    QTest::keyClicks(box, text);
}

// The configuration window on `tab`, with Ann and Bob seated.
struct Configure {
    explicit Configure(int tab) {
        g.config.ConfigTab = tab;
        f.show();
        QApplication::processEvents();
    }
    frmConfigure f{nullptr};
    template <typename T>
    T* Child(const char* name) {
        return f.findChild<T*>(name);
    }
};

// Types into a configuration box and leaves its tab for Misc. The box's
// setting follows the typing, so a refused text keeps the window on the
// box's tab, the box to be typed again: the good amount typed then is the
// one in effect once the tab is left, never the refused text read another way.
Money OnLeavingTheTab(int tab, const char* box, const char* text, const char* good, const Money& setting) {
    Configure c(tab);
    QLineEdit* b = c.Child<QLineEdit>(box);
    EXPECT_NE(b, nullptr) << box;
    if (!b) return setting;
    Type(b, text);
    c.f.cmdAltKeys_Click(kTabMisc);
    if (CommasGroupThousands(text)) {
        EXPECT_EQ(g.config.ConfigTab, kTabMisc) << box << " " << text;
        return setting;
    }
    EXPECT_EQ(g.config.ConfigTab, tab) << "the tab is not left";
    EXPECT_EQ(c.f.focusWidget(), b) << "the refused box is typed again";
    Type(b, good);
    c.f.cmdAltKeys_Click(kTabMisc);
    EXPECT_EQ(g.config.ConfigTab, kTabMisc);
    return setting;
}

class AmountBoxesTest : public ::testing::Test {
protected:
    FakePorts fp;
    void SetUp() override { Reset(); }
    static void Reset() {
        SetDefaultSettings();
        for (int seat : {2, 3}) {
            g.players.PlayerNames[size_t(seat)] = seat == 2 ? "Ann" : "Bob";
            g.players.Bankroll[size_t(seat)] = 100;
            g.players.InvestedBankroll[size_t(seat)] = 100;
        }
        g.players.PlayerCount = 2;
        g.config.ConfigurePlayer = 2;
        g.players.CheckStacksPlayer = 2;
        g.autoplay.AutoPlayPlayerMask = 1 << 2;
    }
};

TEST_F(AmountBoxesTest, EveryAmountBoxRefusesACommaThatSeparatesNoThousands) {
    const AmountBox boxes[] = {
        {"the limits",
         [](const char* t) { return OnLeavingTheTab(kTabBets, "txtMaxPlacardBet", t, "1,000", g.bets.MaxPlacardBet); },
         "1,000", Money(1000), Money(1000)},
        {"the comp rate",
         [](const char* t) { return OnLeavingTheTab(kTabComps, "txtCompRate", t, "2.5", g.config.CompRate); }, "2.5",
         Money::FromDouble(2.5), Money::FromDouble(2.5)},
        {"a check's denomination",
         [](const char* t) {
             return OnLeavingTheTab(kTabChecksDice, "txtDenomination4", t, "1,000", g.bets.Denominations[5]);
         },
         "1,000", Money(1000), Money(1000)},
        {"the ATM",
         [](const char* t) {
             Configure c(kTabBankroll);
             Type(c.f.txtAddSub, t);
             c.f.cmdAddSub[0]->click();  // Withdraw
             return g.players.Bankroll[2];
         },
         "1,000", Money(1100), Money(100)},
        {"the starting bankroll",
         [](const char* t) {
             g.config.ConfigurePlayer = 2;
             Configure c(kTabBankroll);
             auto* box = c.Child<QLineEdit>("txtBankrollInitAmount");
             Type(box, t);
             auto* players = c.Child<QComboBox>("cmbPlayer");
             const int bob = players->findData(3);
             players->setCurrentIndex(bob);
             emit players->activated(bob);  // the next player's figures
             if (CommasGroupThousands(t)) return g.players.BankrollInitAmount[1];
             EXPECT_EQ(g.config.ConfigurePlayer, 2) << "Ann's figures stay up";
             EXPECT_EQ(players->currentIndex(), players->findData(2));
             EXPECT_EQ(c.f.focusWidget(), box);
             Type(box, "1,000");
             players->setCurrentIndex(bob);
             emit players->activated(bob);
             EXPECT_EQ(g.config.ConfigurePlayer, 3);
             return g.players.BankrollInitAmount[1];
         },
         "1,000", Money(1000), Money(1000)},
        {"a payoff",
         [](const char* t) {
             Configure c(kTabPayoffs);  // the editor stands on Lay 4's amount
             Type(c.f.txtPayoffs, t);
             QTest::keyClick(c.f.txtPayoffs, Qt::Key_Return);
             return g.bets.Payoffs[1].Amount;
         },
         "3", Money(3), Money(1)},
        {"a checkstack",
         [](const char* t) {
             frmCheckStacks w;
             w.show();
             w.SelectCell(4, false);
             Type(w.txtCheckStack, t);
             w.SelectCell(5, false);  // another stack
             return CheckStackValue(2, 4);
         },
         "1,000", Money(1000), Money()},
        {"an auto-play modifier",
         [](const char* t) {
             frmAutoPlay w;
             w.show();
             w.activateWindow();
             EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
             QLineEdit* box = w.txtModifyAmount[9];
             Type(box, t);
             w.lstPlayer->setFocus();  // the box is left
             QApplication::processEvents();
             if (!CommasGroupThousands(t)) {
                 EXPECT_NE(box->text(), t) << "the amount in effect is shown again";
             }
             return g.autoplay.HandleModifierAmount[ModifierIndex(2, 9)];
         },
         "1,000", Money(1000), Money()},
    };
    for (const AmountBox& box : boxes) {
        {
            SCOPED_TRACE(std::string(box.where) + ": " + box.good);
            fp.messages.shown.clear();
            Reset();
            EXPECT_EQ(box.typeAndRead(box.good), box.taken);
            EXPECT_TRUE(fp.messages.shown.empty());
        }
        for (const char* refused : {"2,5", "1,23", ",5"}) {
            SCOPED_TRACE(std::string(box.where) + ": " + refused);
            fp.messages.shown.clear();
            Reset();
            EXPECT_EQ(box.typeAndRead(refused), box.kept) << "no other amount is read";
            ASSERT_EQ(fp.messages.shown.size(), 1u);
            EXPECT_EQ(fp.messages.shown[0].title, "Amount Not Accepted");
            EXPECT_NE(fp.messages.shown[0].text.find("\"" + std::string(refused) + "\" is not an amount"),
                      std::string::npos);
        }
    }
}

// The sessions window's value and deviation boxes are read on Enter: a
// refused text leaves the figures as they were.
TEST_F(AmountBoxesTest, TheSessionsBoxesRefuseACommaThatSeparatesNoThousands) {
    frmSessions w;
    w.show();
    for (QLineEdit* box : {static_cast<QLineEdit*>(w.txtValueCount[0]), static_cast<QLineEdit*>(w.txtSDCount[1])}) {
        fp.messages.shown.clear();
        Type(box, "1,5");
        QTest::keyClick(box, Qt::Key_Return);
        ASSERT_EQ(fp.messages.shown.size(), 1u);
        EXPECT_EQ(fp.messages.shown[0].title, "Amount Not Accepted");
        EXPECT_EQ(box->text(), "1,5") << "typed again, not read";
        EXPECT_EQ(w.focusWidget(), box);
        Type(box, "1");
    }
}

}  // namespace
