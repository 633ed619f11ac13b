/*
 * Runs a two-action script with single-stepping on and checks how the step window, the editor and
 * the run affect each other. The run blocks at each step while the event port keeps Qt's loop
 * going, and a timer uses that time to call the test's own code with the step window. That code
 * presses Next, closes the window or stops the run, and the checkstack values afterwards show how
 * far the script got.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "autobet/compiler/Compile.h"
#include "autobet/interpreter/Interpreter.h"
#include "autobet/ui/frmAutoBet.h"
#include "autobet/ui/frmSteps.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "core/Ports.h"
#include "platform/QtPorts.h"
#include "support/FakePorts.h"

namespace {

class StepsWindowTest : public ::testing::Test {
protected:
    FakePorts fp;
    QtEventPort events;  // the step waits let the timer below press the buttons
    QtStepDisplay steps;
    QPointer<frmAutoBet> editor;
    void SetUp() override {
        SetDefaultSettings();
        g.players.PlayerNames[2] = "Ann";
        // Each line sets one checkstack, so a full run has two steps and a broken-off run can be
        // told from a complete one by the second value.
        g.autobet.ScriptLines[2] = {"cs1 = 1 :", "cs2 = 2 :"};
        g.autobet.ScriptActive[2] = g.autobet.ScriptActive[0] = kOn;
        g.autobet.ShowSteps = kOn;
        SetStepDisplayPort(&steps);
        ports().events = &events;
        editor = new frmAutoBet(nullptr);
        editor->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        // Both ports point at members of this fixture, so the globals let go of them before those
        // members are destroyed.
        SetStepDisplayPort(nullptr);
        ports().events = nullptr;
        if (editor) editor->close();
        QApplication::processEvents();
    }
    // Runs the scripts; `atStep` is called at every step the window shows.
    void Run(std::function<void(frmSteps*)> atStep) {
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            // The timer fires every millisecond, also while compiling and between steps. Both
            // conditions are needed so that the callback runs just when a step is waiting and its
            // window exists.
            if (g.autobet.StepWait && steps.Window()) atStep(steps.Window());
        });
        timer.start(1);
        CompileALLAutobets();
        // RunAutoBet needs compiled scripts. A failed assertion leaves this helper but not the
        // test that called it.
        ASSERT_EQ(g.autobet.ScriptsCompiled, kOn);
        RunAutoBet();
        QApplication::processEvents();
    }
    // Checkstack n of seat 2 is stored under number 100 + n, so Cs(2) reads entry 102.
    Money Cs(int n) const { return g.bets.BetAmount[BS(100 + n, 2)]; }
};

TEST_F(StepsWindowTest, EachStepWaitsForNextWithTheEditorsControlsOff) {
    std::vector<QString> texts;
    Run([&](frmSteps* w) {
        texts.push_back(w->lblStatus->text());
        EXPECT_EQ(w->windowTitle(), "Auto-Bet Steps (Ann)");
        EXPECT_FALSE(editor->cmbPlayer->isEnabled());
        EXPECT_FALSE(editor->cmdCheckScript->isEnabled());
        w->cmdNextAutoBet->click();
    });
    EXPECT_EQ(texts, (std::vector<QString>{"Action taken.", "Action taken."}));
    EXPECT_EQ(Cs(2), 2);
    EXPECT_FALSE(steps.Window());  // unloaded at the end of the run
    EXPECT_TRUE(editor->cmbPlayer->isEnabled());
    EXPECT_EQ(g.autobet.ShowSteps, kOn);
}

TEST_F(StepsWindowTest, ClosingItEndsSingleSteppingAndTheRunGoesOn) {
    int shown = 0;
    Run([&](frmSteps* w) {
        ++shown;
        w->close();
    });
    // Closing the window lets the second action run without a step, so the callback is called once
    // yet checkstack 2 is still set. Stepping also stays off for later runs.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Cs(2), 2);
    EXPECT_EQ(g.autobet.ShowSteps, kOff);
    EXPECT_FALSE(editor->mnuShowSteps->isChecked());
    EXPECT_TRUE(editor->cmbPlayer->isEnabled());
}

TEST_F(StepsWindowTest, TheHiddenStopItemInterruptsAutoBetting) {
    fp.messages.answers.push_back({kAnswerYes, {}, {}, {}});
    Run([&](frmSteps* w) { w->mnuStopAutobetting->trigger(); });
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].title, "Auto-Bet Active");
    EXPECT_EQ(fp.messages.shown[0].style, 9222);
    // A step is shown after its action is done. Stopping at the first one therefore leaves
    // checkstack 1 set and checkstack 2 at 0.
    EXPECT_EQ(Cs(1), 1);
    EXPECT_EQ(Cs(2), 0);
    EXPECT_EQ(g.autobet.AutoBetRunning, kOff);
}

// The window opens over the foot of the editor: the player list and the
// Active box of its top row, which say whose script is stepped, and the
// start of the script in its log pane stay in sight.
TEST_F(StepsWindowTest, ItOpensOverTheEditorsFootLeavingItsTopRowInSight) {
    editor->move(60, 40);
    QApplication::processEvents();
    int shown = 0;
    Run([&](frmSteps* w) {
        ++shown;
        QApplication::processEvents();
        const QRect steps = w->frameGeometry();
        // The widgets have different parents, so their rectangles are turned into screen
        // coordinates before they are compared with the window frames.
        auto global = [](const QWidget* c) { return QRect(c->mapToGlobal(QPoint(0, 0)), c->size()); };
        EXPECT_FALSE(steps.intersects(global(editor->cmbPlayer)));
        EXPECT_FALSE(steps.intersects(global(editor->chkAutoBetsActive)));
        const QRect pane = global(editor->picLoggedBets);
        EXPECT_FALSE(steps.contains(pane.topLeft() + QPoint(4, 4))) << "the script's first line";
        EXPECT_EQ(steps.left(), pane.left());
        EXPECT_TRUE(editor->frameGeometry().contains(steps)) << "over the editor";
        w->cmdNextAutoBet->click();
    });
    // The position checks sit inside the callback, so this count also proves that they were run,
    // once for each of the two steps.
    EXPECT_EQ(shown, 2);
}

}  // namespace
