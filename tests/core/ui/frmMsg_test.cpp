/*
 * Drives the real message box through its Qt port and checks its layout, its answers and what it
 * leaves in the global state. Most tests go through Show, which queues an action and then blocks
 * in the modal box; the action runs inside the box's event loop and has to end the box, or the
 * test never gets its answer. The pressed button comes back as the return value, while typed text
 * and amounts come back in g.core. The fixture puts the real port into the shared ports for each
 * test and restores them afterwards.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "core/Messages.h"
#include "core/ui/frmMsg.h"
#include "platform/Text.h"
#include "support/FakePorts.h"
#include "support/WaitFor.h"

namespace {

// Shows a message through the real box and acts on it once it is open.
struct MsgBoxTest : testing::Test {
    QtMessagePort port;
    Ports saved = ports();
    void SetUp() override {
        SetDefaultSettings();
        g.core.SnapMouse = kOff;
        ports().messages = &port;
    }
    // Restores the whole set, so no pointer to this fixture's port, or to one a test body put in
    // its place, outlives the test.
    void TearDown() override { ports() = saved; }

    int Show(const std::string& text, int64_t style, const std::function<void(frmMsg&)>& act,
             const std::string& title = "Title") {
        // Must be queued before ShowMessage, which does not return until the box is answered. The
        // timer fires once the box's own event loop runs, when Current() is the open box. The
        // action is captured by value, so it stays valid whenever the timer fires.
        QTimer::singleShot(0, [act] {
            frmMsg* box = frmMsg::Current();
            ASSERT_NE(box, nullptr);
            if (const char* dir = std::getenv("ROLLWISE_SHOTS")) box->grab().save(QString(dir) + "/frmMsg.png");
            act(*box);
        });
        return ShowMessage(text, title, style, 0);
    }
};

TEST_F(MsgBoxTest, YesNoWithNoAsDefault) {
    const int answer = Show("Do you want to leave the table?", 0x2406, [](frmMsg& box) {
        EXPECT_TRUE(box.cmdButton[kBtnYes]->isVisible());
        EXPECT_TRUE(box.cmdButton[kBtnNo]->isVisible());
        EXPECT_FALSE(box.cmdButton[kBtnOK]->isVisible());
        EXPECT_TRUE(box.picDisplay->isVisible());
        EXPECT_TRUE(box.cmdButton[kBtnNo]->isDefault());
        EXPECT_EQ(box.cmdButton[kBtnNo]->x() - box.cmdButton[kBtnYes]->x(), 64);
        EXPECT_EQ(box.windowTitle(), "Title");
        // Return presses the default button, here No, whose answer is 7.
        QTest::keyClick(&box, Qt::Key_Return);
    });
    EXPECT_EQ(answer, 7);
}

TEST_F(MsgBoxTest, NumericInputWithDecimalsRefusingMinus) {
    const int answer = Show("How much?", 0xC00479, [](frmMsg& box) {
        EXPECT_TRUE(box.cmdButton[kBtnOK]->isVisible());
        EXPECT_TRUE(box.cmdButton[kBtnCancel]->isVisible());
        EXPECT_TRUE(box.cmdButton[kBtnHelp]->isVisible());
        EXPECT_TRUE(box.txtInput[0]->isVisible());
        EXPECT_FALSE(box.txtInput[1]->isVisible());
        EXPECT_EQ(box.focusWidget(), box.txtInput[0]);
        // The field filters key by key: the minus is refused, four decimals fit, and then both the
        // 7 and the x are dropped, leaving 12.3456. Money counts ten-thousandths, so the stored
        // amount is raw 123456.
        QTest::keyClicks(box.txtInput[0], "-12.34567x");
        EXPECT_EQ(box.txtInput[0]->text(), "12.3456");
        QTest::keyClick(box.txtInput[0], Qt::Key_Return);
    });
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(g.core.MsgInputValue, Money::FromRaw(123456));
    EXPECT_EQ(g.core.MsgInputText, "12.3456");
}

TEST_F(MsgBoxTest, CancelStillLeavesTheTypedAmount) {
    const int answer = Show("Bet?", 0xA00469, [](frmMsg& box) {
        QTest::keyClicks(box.txtInput[0], "7.255");
        // This style takes two decimals. The last 5 is refused as it is typed, not rounded in, so
        // the text is 7.25 and not 7.26.
        EXPECT_EQ(box.txtInput[0]->text(), "7.25");
        box.cmdButton[kBtnCancel]->click();
    });
    EXPECT_EQ(answer, 2);
    // The amount is filled in even though the answer is 2, Cancel, so a caller has to look at the
    // answer before using the value.
    EXPECT_EQ(g.core.MsgInputValue, Money::FromRaw(72500));
}

TEST_F(MsgBoxTest, TwoInputsAndAPreset) {
    g.core.MsgInputPreset = {"5", "9"};
    Show("Range?", 0xE9, [](frmMsg& box) {
        EXPECT_TRUE(box.txtInput[1]->isVisible());
        // The preset comes up selected, so typing would replace it.
        EXPECT_EQ(box.txtInput[0]->selectedText(), "5");
        EXPECT_LT(box.txtInput[0]->x(), box.txtInput[1]->x());
        box.cmdButton[kBtnOK]->click();
    });
    EXPECT_EQ(g.core.MsgInputValue, Money(5));
    EXPECT_EQ(g.core.MsgInputValue2, Money(9));
    // A preset serves one box only: it is emptied here so that it cannot turn up in the next
    // question.
    EXPECT_TRUE(g.core.MsgInputPreset[0].empty());
}

TEST_F(MsgBoxTest, HideSwitchesTheCategoryOff) {
    // Each style clears one bit of the flags and leaves the others: 15 - 4 = 11 for the first, 15
    // - 1 = 14 for the second. The flags go back to 15 before each case, so the cases do not add
    // up.
    struct { int64_t style; int32_t after; } cases[] = {{0x40001, 11}, {0x10001, 14}};
    for (const auto& c : cases) {
        g.core.NoticeFlags = 15;
        Show("Vig charged.", c.style, [](frmMsg& box) {
            ASSERT_TRUE(box.chkHide->isVisible());
            EXPECT_EQ(box.chkHide->text(), "Hide");
            box.chkHide->setChecked(true);
            box.cmdButton[kBtnOK]->click();
        });
        EXPECT_EQ(g.core.NoticeFlags, c.after);
    }
}

TEST_F(MsgBoxTest, WidthFollowsTheText) {
    Show("Short.", 0x1, [](frmMsg& box) {
        // At 15 twips to the pixel, 2445 / 15 = 163; the long text below gives 6300 / 15 = 420.
        EXPECT_EQ(box.width(), 163);  // 2445 twips
        EXPECT_FALSE(box.chkHide->isVisible());
        box.cmdButton[kBtnOK]->click();
    });
    std::string longText(200, 'x');
    // A blank in every tenth place makes words of nine letters, so the text has places to wrap.
    for (size_t i = 9; i < longText.size(); i += 10) longText[i] = ' ';
    Show(longText, 0x1, [](frmMsg& box) {
        EXPECT_EQ(box.width(), 420);  // 6300 twips
        EXPECT_TRUE(box.lblMsg->wordWrap());
        EXPECT_EQ(box.lblMsg->width(), 333);
        box.cmdButton[kBtnOK]->click();
    });
}

// Esc and the close box answer as the default button does, and a box whose
// style has no button shows OK, so no modal box can hold the program.
TEST_F(MsgBoxTest, EscAndTheCloseBoxAnswerAsTheDefaultButton) {
    // 0x2406 and 0x1406 show the same Yes and No buttons but differ in the default, so Esc gives 7
    // for one and 6 for the other. The styles 0x0 and 0x200 name no button and must answer 1, as
    // OK does.
    struct { int64_t style; bool viaClose; int answer; } cases[] = {
        {0x2406, false, 7}, {0x1406, false, 6}, {0x1406, true, 6}, {0x49, false, 1},
        {0x6, true, 7},     {0x0, false, 1},    {0x0, true, 1},    {0x200, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "style 0x" << c.style << (c.viaClose ? " close" : " Esc"));
        // Cleared so that an answer left by the case before cannot pass for this one.
        g.core.MsgResult = 0;
        const bool viaClose = c.viaClose;
        const int64_t style = c.style;
        const int answer = Show("Seeded.", style, [viaClose, style](frmMsg& box) {
            // The low five bits choose the buttons. With none set, OK must be visible and the box
            // tall enough to hold it.
            if ((style & 0x1F) == 0) {
                EXPECT_TRUE(box.cmdButton[kBtnOK]->isVisible());
                EXPECT_GT(box.height(), box.cmdButton[kBtnOK]->y() + box.cmdButton[kBtnOK]->height());
            }
            if (viaClose) box.close();
            else QTest::keyClick(&box, Qt::Key_Escape);
        });
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(frmMsg::Current(), nullptr);
    }
}

TEST_F(MsgBoxTest, ModelessNoticeStaysUntilHidden) {
    g.core.MsgText = "Printing ...";
    g.core.MsgTitle = "Print";
    g.core.MsgStyle = 0;
    // This form takes its text, title and style from g.core, and with 0 it returns while the box
    // is still open. That is why the test can go on without a queued action and has to close the
    // box through HideMessage.
    ShowMessage(0);
    frmMsg* box = frmMsg::Current();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    const int f = box->frame();
    EXPECT_TRUE(WaitFor([&] { return box->frame() != f; }));  // animated while open
    HideMessage();
    QApplication::processEvents();
    // The pointer is used again after hiding, so the box object has to outlive HideMessage and the
    // events run after it.
    EXPECT_FALSE(box->isVisible());
}

TEST_F(MsgBoxTest, ClickOnAScriptMessageAsksToInterrupt) {
    FakeMessages yesNo;  // answers the plain Yes/No question
    // Splits the port: messages open in the real box, while Yes/No questions go to the fake, which
    // answers from its list. A real question would block the click until someone answered it.
    struct Mixed final : MessagePort {
        QtMessagePort* box;
        FakeMessages* plain;
        void Show(CoreState& m) override { box->Show(m); }
        bool AskYesNo(const std::string& t, const std::string& x) override { return plain->AskYesNo(t, x); }
    } mixed;
    mixed.box = &port;
    mixed.plain = &yesNo;
    ports().messages = &mixed;
    g.players.PlayerNames[2] = "Bo";
    g.autobet.ScriptPlayer = 2;
    g.autobet.AutoBetRunning = kOn;
    yesNo.yesNoAnswers = {false, true};
    // Nothing here presses a button. The first click is answered No and changes nothing; the
    // second is answered Yes, which stops the auto-bet and ends the box with result 6.
    Show("Hello from the script", 0x80001, [](frmMsg& box) {
        QTest::mouseClick(box.lblMsg, Qt::LeftButton);
        EXPECT_TRUE(box.isVisible());  // No: stays open
        QTest::mouseClick(box.lblMsg, Qt::LeftButton);
    }, "Auto-Bet (Bo)");
    EXPECT_EQ(g.autobet.AutoBetRunning, kOff);
    EXPECT_EQ(g.core.MsgResult, 6);
    ASSERT_EQ(yesNo.yesNoAsked.size(), 2u);
}

}  // namespace

namespace {

// An amount typed into the box's own field is read only as an amount: "2,5"
// brings the amount notice over the box, which then still asks its own
// question and takes the amount typed next.
TEST_F(MsgBoxTest, AnAmountWithAMisplacedCommaIsTypedAgainInTheSameBox) {
    std::string notice;
    const int answer = Show("How much?", 0xC00479, [&](frmMsg& box) {
        QTest::keyClicks(box.txtInput[0], "2,5");
        // Queued before Return is pressed, because that key press opens the notice and does not
        // come back until it is closed. By the time the timer fires, Current() is the notice and
        // no longer the question beneath it.
        QTimer::singleShot(0, [&] {
            frmMsg* over = frmMsg::Current();
            ASSERT_NE(over, nullptr);
            notice = FromQt(over->windowTitle());
            QTest::keyClick(over, Qt::Key_Return);
        });
        QTest::keyClick(box.txtInput[0], Qt::Key_Return);
        EXPECT_TRUE(box.isVisible()) << "the question is still open";
        EXPECT_EQ(box.windowTitle(), "Title");
        EXPECT_EQ(box.focusWidget(), box.txtInput[0]);
        // Without the selection the new keys would be added to the refused "2,5" instead of
        // replacing it.
        box.txtInput[0]->selectAll();
        QTest::keyClicks(box.txtInput[0], "2.5");
        QTest::keyClick(box.txtInput[0], Qt::Key_Return);
    });
    EXPECT_EQ(notice, "Amount Not Accepted");
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(g.core.MsgInputValue, Money::FromDouble(2.5));
    // The notice had a title of its own, so this checks that the question's title is the one left
    // in the global state.
    EXPECT_EQ(g.core.MsgTitle, "Title");
}

}  // namespace

namespace {

// A long name and path (no blank to wrap at) still show whole inside the
// box: the text wraps inside the path and stays within its label, which
// stays within the box, clear of the buttons.
TEST_F(MsgBoxTest, ALongPathWrapsInsideTheBox) {
    const std::string path = "/home/someone/Rollwise/Sessions Logs/A_Rather_Long_Folder_Name_That_Goes_On/"
                             "Bartholomew_Fitzgerald_Winterbottom_the_Third.slg";
    const std::string text = "The following Sessions Log for Bartholomew_Fitzgerald_Winterbottom_the_Third was not found: "
                             "\r\r" + path + "\r\rThe following new Sessions Log will be created and opened instead:\r\r" +
                             "/tmp/" + std::string(120, 'x') + ".slg";
    Show(text, 513, [&](frmMsg& box) {
        const QRect label = box.lblMsg->geometry();
        // Measures the text wrapped at the label's width with height to spare. A piece that cannot
        // be broken makes the result wider than the label, and too many lines make it taller.
        const QRect needs = box.lblMsg->fontMetrics().boundingRect(QRect(0, 0, label.width(), 100000),
                                                                   Qt::TextWordWrap, box.lblMsg->text());
        EXPECT_LE(needs.width(), label.width()) << "no line runs past the box";
        EXPECT_LE(needs.height(), label.height());
        EXPECT_TRUE(box.rect().contains(label));
        EXPECT_FALSE(label.intersects(box.cmdButton[kBtnOK]->geometry()));
        QString shown = box.lblMsg->text();
        // Zero-width spaces can give a long path places to break. They are taken out first, as one
        // inside the path would make the search fail.
        shown.remove(QChar(0x200B));
        EXPECT_TRUE(shown.contains(QString::fromStdString(path))) << "the whole path is there";
        box.cmdButton[kBtnOK]->click();
    }, "Sessions Log Not Found");
}

}  // namespace

namespace {

// A box shown before any window of the program is up (the start-up
// notices) stands in the middle of the screen the table opens on, not in
// its corner; a box over a window stands in the middle of that window.
TEST_F(MsgBoxTest, ABoxWithoutAnOwnerIsCentredOnTheScreen) {
    // With an active window the box would be placed over that window, and the screen check below
    // would mean nothing.
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    Show("The following Dice Roll file was not found:\r\r/tmp/rolls.rol", 1, [&](frmMsg& box) {
        // Placed before any frame is known, the box allows for a usual one.
        const QPoint off = box.frameGeometry().center() - screen.center();
        EXPECT_LE(std::abs(off.x()), 4) << off.x();
        EXPECT_LE(std::abs(off.y()), 16) << off.y();
        box.cmdButton[kBtnOK]->click();
    }, "Missing Dice Roll File");

    QWidget owner;
    // The owner's middle lies about 40 + 250 = 290 across and 30 + 200 = 230 down, well away from
    // the middle of a usual screen, so a box centred on the screen would fail here.
    owner.setGeometry(screen.left() + 40, screen.top() + 30, 500, 400);
    owner.show();
    owner.activateWindow();
    // Activation may take effect later than the call, so the box must not open until the owner
    // really is the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
    Show("Over the owner.", 1, [&](frmMsg& box) {
        const QPoint off = box.frameGeometry().center() - owner.frameGeometry().center();
        EXPECT_LE(std::abs(off.x()), 1) << off.x();
        EXPECT_LE(std::abs(off.y()), 1) << off.y();
        box.cmdButton[kBtnOK]->click();
    });
}

}  // namespace
