#include <gtest/gtest.h>

#include <QToolButton>

#include "core/Globals.h"
#include "table/Pictures.h"
#include "table/TableView.h"
#include "table/ui/WindowPictures.h"
#include "table/ui/frmMove.h"

namespace {

struct TablePad : ::testing::Test {
    WindowPictures pics;
    bool moveChecked = false;
    int autoSizeUnchecks = 0;
    std::vector<int> keys;
    frmMove* pad = nullptr;
    void SetUp() override {
        SetPicturePort(&pics);
        SetDefaultSettings();
        pics.ResizeTable(1200, 700);
        AutoSizeTable({1200, 700, 135, 62});
        pad = new frmMove(
            nullptr, [this](int& k, int) { keys.push_back(k); }, [this](bool on) { moveChecked = on; },
            [this] { ++autoSizeUnchecks; });
        pad->show();
    }
    void TearDown() override {
        pad->close();
        SetPicturePort(nullptr);
    }
};

}  // namespace

TEST_F(TablePad, OpensWithItsNineButtons) {
    EXPECT_EQ(pad->windowTitle(), "Table");
    EXPECT_TRUE(moveChecked);
    EXPECT_EQ(g.table.MoveWindowOpen, kOn);
    for (const char* name : {"cmdZoomIn", "cmdMoveUp", "cmdZoomOut", "cmdMoveLeft", "cmdCenter", "cmdMoveRight",
                             "cmdRotateCCW", "cmdMoveDown", "cmdRotateCW"})
        EXPECT_NE(pad->findChild<QToolButton*>(name), nullptr) << name;
    pad->close();
    EXPECT_FALSE(moveChecked);
    EXPECT_EQ(g.table.MoveWindowOpen, kOff);
    pad = new frmMove(nullptr, nullptr, nullptr, nullptr);  // for TearDown
}

TEST_F(TablePad, ButtonsRunTheViewCommands) {
    const int x0 = g.table.ViewOriginX;
    pad->findChild<QToolButton*>("cmdMoveLeft")->click();
    EXPECT_EQ(g.table.ViewOriginX, x0 + 50);
    EXPECT_EQ(g.table.AutoSizeChecked, kOff);
    EXPECT_EQ(autoSizeUnchecks, 1);
    EXPECT_EQ(g.files.GameModified, kOn);
    pad->Click("cmdRotateCCW", 3);
    EXPECT_EQ(g.table.ViewAngle, 180);
    pad->Click("cmdRotateCW", 1);
    EXPECT_EQ(g.table.ViewAngle, 90);
    pad->Click("cmdZoomIn", 3);
    EXPECT_EQ(g.table.ViewWidth, 5000);
    g.files.GameModified = kOff;
    pad->Click("cmdZoomIn", 0);             // at the limit a plain click does nothing more
    EXPECT_EQ(g.files.GameModified, kOff);
    pad->Click("cmdCenter", 3);
    EXPECT_EQ(g.table.ViewAngle, 0);
}
