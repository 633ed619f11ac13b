/*
 * Opens nine windows in turn, each at the size it gives itself, and fails for each one in which
 * ClippedControls finds a control cut off.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <memory>

#include "autoplay/ui/frmAutoPlay.h"
#include "config/ui/frmConfigure.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "core/ui/frmAbout.h"
#include "files/ui/frmPath.h"
#include "game/ui/frmNew.h"
#include "stats/ui/frmBetResults.h"
#include "stats/ui/frmHands.h"
#include "stats/ui/frmRollFreqs.h"
#include "stats/ui/frmSummary.h"
#include "support/FakePorts.h"
#include "support/WindowChecks.h"

namespace {

// Every window of a fixed size shows all its controls whole at that size.
TEST(FixedWindows, ShowEveryControlWhole) {
    // Stands before the loop, so it outlives every window opened there.
    FakePorts fp;
    SetDefaultSettings();
    g.players.PlayerNames[1] = "Ann";
    struct Case {
        const char* name;
        // Builds the window only when called, so each constructor runs after the defaults and the
        // name are set.
        std::function<QWidget*()> open;
    } cases[] = {
        {"About", [] { return new frmAbout(nullptr); }},
        {"New session", [] { return new frmNew; }},
        {"Summary", [] { return new frmSummary; }},
        {"Hands", [] { return new frmHands; }},
        {"Bet results", [] { return new frmBetResults; }},
        {"Roll frequencies", [] { return new frmRollFreqs; }},
        {"Auto-play", [] { return new frmAutoPlay; }},
        {"Configure", [] { return new frmConfigure; }},
        {"Folder", [] { return new frmPath; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Deletes the window at the end of its pass, even when the assertion below returns early.
        std::unique_ptr<QWidget> w(c.open());
        w->show();
        // A window that is never exposed ends the whole test, while clipped controls let the loop
        // go on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        EXPECT_EQ(ClippedControls(*w), QStringList());
        w->hide();
    }
}

}  // namespace
