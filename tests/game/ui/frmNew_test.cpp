/*
 * Checks the new session dialog: which choices it offers, and what its OK and Cancel buttons do to
 * the session. The dialog reads the dice roll file's path and the recorder's state while it is
 * constructed, so the tests set both first and make a new dialog for each case.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "game/Seats.h"
#include "game/ui/frmNew.h"
#include "support/FakePorts.h"

namespace {

class FrmNewTest : public ::testing::Test {
protected:
    FakePorts fp;
    void SetUp() override {
        SetDefaultSettings();
        g.core.AppFolder = "/nonexistent-rollwise/";
    }
};

TEST_F(FrmNewTest, WithoutADiceRollFileTheFileChoicesHideAndTheBoxShrinks) {
    g.rollfiles.DiceRollFilePath.clear();
    frmNew without(nullptr);
    // isHidden tells whether the box itself was hidden; isVisible would be false for it anyway, as
    // the dialog is never shown.
    EXPECT_TRUE(without.chkPreserveDiceRollFile->isHidden());
    EXPECT_FALSE(without.chkPreserveDiceRollFile->isChecked());
    EXPECT_TRUE(without.optRewind[0]->isHidden());
    EXPECT_LT(without.height(), 300);
    // QRect::bottom() is y + height - 1, hence the extra 1. The gap below OK equals its left
    // margin: a bottom of 224 in a height of 240 leaves 15.
    EXPECT_EQ(without.height() - without.cmdOK->geometry().bottom() - 1, without.cmdOK->x());
    EXPECT_EQ(without.windowTitle(), "New Session");
    EXPECT_EQ(without.chkPreserveGames->text(), " Preserve previous sessions data");
}

TEST_F(FrmNewTest, ContinueCaptionFollowsTheRecorder) {
    const struct { int recorder; const char* caption; bool continueSelected; } cases[] = {
        {2, " Continue playback as is", false},
        {1, " Continue recording as is", false},
        {0, " Continue inactive", true},
    };
    for (const auto& c : cases) {
        g.rollfiles.DiceRollFilePath = "rolls.rol";
        g.rollfiles.RecorderState = c.recorder;
        frmNew dlg(nullptr);
        EXPECT_FALSE(dlg.chkPreserveDiceRollFile->isHidden());
        EXPECT_EQ(dlg.optRewind[1]->text().toStdString(), c.caption);
        EXPECT_EQ(dlg.optRewind[1]->isChecked(), c.continueSelected);
    }
}

TEST_F(FrmNewTest, OkStartsTheSessionCancelDoesNot) {
    g.rollfiles.DiceRollFilePath = "rolls.rol";
    g.rollfiles.RecorderState = 1;
    g.bets.BetAmount[size_t(BS(43, 1))] = 10;
    {
        frmNew dlg(nullptr);
        // A marker value: Cancel must overwrite it, while OK must leave it as it is.
        g.core.MsgResult = 1;
        QTest::mouseClick(dlg.cmdCancel, Qt::LeftButton);
        EXPECT_EQ(g.core.MsgResult, kAnswerCancel);
        EXPECT_EQ(g.bets.BetAmount[size_t(BS(43, 1))], Money(10));
    }
    frmNew dlg(nullptr);
    g.core.MsgResult = 1;
    QTest::mouseClick(dlg.cmdOK, Qt::LeftButton);
    EXPECT_EQ(g.core.MsgResult, 1) << "OK leaves the result alone";
    EXPECT_EQ(g.bets.BetAmount[size_t(BS(43, 1))], Money());
    EXPECT_EQ(g.rollfiles.RecorderState, 2) << "rewind and playback, also from recording";
    EXPECT_EQ(g.rollfiles.NextRollNumber, 1);
}

}  // namespace
