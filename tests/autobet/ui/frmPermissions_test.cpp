/*
 * Checks the permissions window, which shows three check boxes per seat backed by flags in the
 * global state. Seat 3 is the one occupied seat, and seat 4 stands for the empty ones.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>

#include "autobet/ui/frmPermissions.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "support/FakePorts.h"
#include "support/WindowChecks.h"

namespace {

class PermissionsWindowTest : public ::testing::Test {
protected:
    FakePorts fp;
    void SetUp() override {
        SetDefaultSettings();
        g.players.PlayerNames[3] = "Cy";
        // These two flags are set explicitly so that seat 3 shows one box on and one off.
        g.autobet.AllowActForOthers[3] = kOn;
        g.autobet.AllowReset[3] = kOff;
    }
};

TEST_F(PermissionsWindowTest, SeatedRowsShowTheirFlagsAndEmptyRowsAreBlankAndOff) {
    frmPermissions w;
    EXPECT_EQ(w.windowTitle(), "Auto-Bet Permissions");
    EXPECT_EQ(w.lblTitle[0]->text(), "Allowed to start new sessions");
    EXPECT_EQ(w.lblTitle[1]->text(), "Allowed to perform actions for other players");
    EXPECT_EQ(w.lblPlayer[3]->text(), "Cy");
    EXPECT_FALSE(w.chkAllowReset[3]->isChecked());
    EXPECT_TRUE(w.chkAllowActProb[3]->isChecked());
    EXPECT_TRUE(w.chkAllowAct4Others[3]->isChecked());
    EXPECT_TRUE(w.chkAllowReset[3]->isEnabled());
    EXPECT_EQ(w.lblPlayer[4]->text(), "");
    EXPECT_FALSE(w.chkAllowActProb[4]->isChecked());  // its flag is on, the seat empty
    EXPECT_FALSE(w.chkAllowActProb[4]->isEnabled());
    // Filling in the boxes must not count as a click, or just opening the window would mark the
    // game as changed.
    EXPECT_EQ(g.files.GameModified, kOff);  // showing them changes nothing
    EXPECT_EQ(ClippedControls(w), QStringList());  // the last row shows whole
}

TEST_F(PermissionsWindowTest, AClickStoresTheFlagAndMarksTheGame) {
    frmPermissions w;
    // Each click flips its box, so the first flag goes from off to on and the second from on to
    // off.
    w.chkAllowReset[3]->click();
    EXPECT_EQ(g.autobet.AllowReset[3], kOn);
    w.chkAllowAct4Others[3]->click();
    EXPECT_EQ(g.autobet.AllowActForOthers[3], kOff);
    EXPECT_EQ(g.files.GameModified, kOn);
}

}  // namespace
