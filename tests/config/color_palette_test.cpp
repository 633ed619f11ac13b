/*
 * Applies and restores palette colours and checks which globals change and which screen is told to
 * reload. A caller takes a working copy of a palette's colours, alters it and hands it back for
 * one group or for all of them.
 */
#include <gtest/gtest.h>

#include "config/ColorPalette.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "support/FakePorts.h"
#include "table/ScreenRefresh.h"

namespace {

struct CountingScreen final : SecondaryScreen {
    int reloads = 0;
    bool IsOpen() const override { return true; }
    void Reload() override { ++reloads; }
};

class ColorPaletteTest : public ::testing::Test {
protected:
    FakePorts fp;
    void SetUp() override { SetDefaultSettings(); }
};

TEST_F(ColorPaletteTest, GroupsTakeTheirColourAndTheRollButtonsAReadableText) {
    std::array<Color, 6> working = ColorPaletteClientColors(2);
    working[4] = RGB(20, 20, 60);
    // Group 4 owns the pair 8 and 9: the button colour at twice its number, and the text colour
    // chosen to suit it right after.
    ApplyColorPaletteColors(2, 4, working);
    EXPECT_EQ(g.rollfiles.RollButtonColors[8], RGB(20, 20, 60));
    EXPECT_EQ(g.rollfiles.RollButtonColors[9], RGB(255, 255, 255));
    working[4] = RGB(250, 250, 200);
    ApplyColorPaletteColors(2, 4, working);
    EXPECT_EQ(g.rollfiles.RollButtonColors[9], RGB(0, 0, 0));
    EXPECT_EQ(g.rollfiles.RollButtonColors[0], RGB(255, 0, 255));  // other groups untouched
    EXPECT_EQ(g.files.GameModified, kOn);

    working.fill(RGB(1, 2, 3));
    ApplyColorPaletteColors(1, kPaletteAllGroups, working);
    for (Color c : g.rollfiles.RyonButtonColors) EXPECT_EQ(c, RGB(1, 2, 3));
    // Restoring group 3 must leave its neighbours with the applied colour.
    RestoreColorPaletteDefaults(1, 3);
    EXPECT_EQ(g.rollfiles.RyonButtonColors[3], RGB(85, 255, 255));
    EXPECT_EQ(g.rollfiles.RyonButtonColors[2], RGB(1, 2, 3));
}

TEST_F(ColorPaletteTest, TheRollTotalsScreenIsReloadedUnlessItRedrawsItself) {
    CountingScreen screen;
    RegisterScreen(ScreenId::RollTotals, &screen);
    ApplyColorPaletteColors(4, 0, {RGB(0, 0, 90)});
    EXPECT_EQ(g.stats.RollTotalsBackColor, RGB(0, 0, 90));
    RestoreColorPaletteDefaults(4, 0);
    EXPECT_EQ(g.stats.RollTotalsBackColor, RGB(0, 0, 0));
    // One reload for the apply and one for the restore.
    EXPECT_EQ(screen.reloads, 2);
    int own = 0;
    // A redraw callback takes the place of the reload, so the count stays at 2.
    SetColorPaletteRedraw(3, [&] { ++own; });
    ApplyColorPaletteColors(3, 0, ColorPaletteClientColors(3));
    EXPECT_EQ(own, 1);
    EXPECT_EQ(screen.reloads, 2);
    // The callback refers to a local counter, so it is removed before the test returns.
    SetColorPaletteRedraw(3, nullptr);
    RegisterScreen(ScreenId::RollTotals, nullptr);
}

}  // namespace
