#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <unistd.h>

#include "autobet/ui/frmHotKeys.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "files/ui/frmFile.h"
#include "game/ui/frmCheckStacks.h"
#include "platform/WindowHelpers.h"
#include "support/FakePorts.h"
#include "table/ui/frmMove.h"

namespace {

struct WindowPlaces : testing::Test {
    FakePorts fp;
    void SetUp() override {
        SetDefaultSettings();
        ResetCascade();
    }

    // Opens a window `times` times, each time showing it and closing it as
    // the user does; returns the outer corner and inner size of every opening
    // (the first one after `firstTime` acted on it).
    static std::vector<QRect> Reopen(const std::function<QWidget*()>& open, int times,
                                     const std::function<void(QWidget&)>& firstTime = {}) {
        std::vector<QRect> seen;
        for (int i = 0; i < times; ++i) {
            std::unique_ptr<QWidget> w(open());
            w->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
            if (i == 0 && firstTime) firstTime(*w);
            seen.push_back(QRect(w->pos(), w->size()));
            w->close();
        }
        return seen;
    }
    static QRect Work() { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

// A window reopened again and again comes back where and as large as it was
// left: what is stored is what is restored.
TEST_F(WindowPlaces, ReopenedWindowsKeepTheirPlaceAndSize) {
    struct Case {
        const char* name;
        std::function<QWidget*()> open;
        bool sizable;
    } cases[] = {
        {"check stacks", [] { return new frmCheckStacks; }, true},
        {"hot keys", [] { return new frmHotKeys; }, true},
        {"table pad", [] { return new frmMove(nullptr, [](int&, int) {}, [](bool) {}, [] {}); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect moved(Work().left() + 150, Work().top() + 120, 0, 0);
        const std::vector<QRect> seen = Reopen(c.open, 11, [&](QWidget& w) {
            // The user moves the window and, where it can be, sizes it.
            w.move(moved.topLeft());
            if (c.sizable) w.resize(w.width() + 37, w.height() + 23);
        });
        EXPECT_EQ(seen[0].topLeft(), moved.topLeft());
        for (size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i], seen[0]) << "opening " << i;
    }
}

// Windows that were never placed open inside the work area, cascaded: each
// further one a step lower and to the right, none at the same spot.
TEST_F(WindowPlaces, NeverPlacedWindowsCascadeInsideTheWorkArea) {
    g.autobet.HotKeysWindowLeft = g.autobet.HotKeysWindowTop = 0;
    g.table.MoveWindowLeft = g.table.MoveWindowTop = 0;
    std::vector<std::unique_ptr<QWidget>> open;
    open.emplace_back(new frmCheckStacks);
    open.emplace_back(new frmHotKeys);
    open.emplace_back(new frmMove(nullptr, [](int&, int) {}, [](bool) {}, [] {}));
    for (size_t i = 0; i < open.size(); ++i) {
        const QRect outer = open[i]->frameGeometry();
        EXPECT_TRUE(Work().contains(outer.topLeft())) << i;
        EXPECT_LE(outer.right(), Work().right()) << i;
        EXPECT_LE(outer.bottom(), Work().bottom()) << i;
        if (i > 0) {
            EXPECT_GT(open[i]->pos().x(), open[i - 1]->pos().x()) << i;
            EXPECT_GT(open[i]->pos().y(), open[i - 1]->pos().y()) << i;
        }
    }
}

// Over a shown table window a window comes no higher than the table's
// client area: cascaded below its menu bar, and a remembered place on the
// bar (the designed places of the pads) brought down to the client area.
TEST_F(WindowPlaces, NoWindowCoversTheTablesMenuBar) {
    QMainWindow table;
    table.setObjectName("frmCrapTable");
    table.menuBar()->addMenu("&Game");
    table.setCentralWidget(new QWidget);
    table.setGeometry(Work().left() + 10, Work().top() + 10, 600, 400);
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    const QPoint client = table.centralWidget()->mapToGlobal(QPoint(0, 0));
    ASSERT_GT(client.y(), table.frameGeometry().top());

    g.players.CheckStacksWindowLeft = g.players.CheckStacksWindowTop = 0;
    frmCheckStacks never;  // cascaded onto the client area
    EXPECT_GE(never.pos().y(), client.y());
    EXPECT_GE(never.pos().x(), client.x());
    EXPECT_LE(never.pos().x(), client.x() + 40);

    // The pad's designed place: its corner on the table's menu bar.
    g.table.MoveWindowLeft = float((table.frameGeometry().left() + 6) * g.core.TwipsPerPixelX);
    g.table.MoveWindowTop = float((client.y() - 4) * g.core.TwipsPerPixelY);
    frmMove pad(nullptr, [](int&, int) {}, [](bool) {}, [] {});
    EXPECT_EQ(pad.pos().y(), client.y());
    EXPECT_EQ(pad.pos().x(), table.frameGeometry().left() + 6);

    // Below the bar a remembered place is kept as it is.
    g.table.MoveWindowTop = float((client.y() + 30) * g.core.TwipsPerPixelY);
    frmMove lower(nullptr, [](int&, int) {}, [](bool) {}, [] {});
    EXPECT_EQ(lower.pos().y(), client.y() + 30);
}

// The table window at a first start fills the work area with its frame, so
// its inside (and the status boxes at its foot) stays on the screen.
TEST_F(WindowPlaces, FillingTheWorkAreaLeavesRoomForTheFrame) {
    QWidget w;
    FitFormToWorkArea(&w, 3);
    EXPECT_EQ(w.pos(), Work().topLeft());
    EXPECT_LT(w.height(), Work().height());
    EXPECT_LT(w.width(), Work().width());
    EXPECT_LE(w.pos().y() + w.height(), Work().bottom() + 1);
}

// The file dialog keeps the width of its folder column and its own size
// however often it is opened.
TEST_F(WindowPlaces, TheFileDialogKeepsItsSizeAndItsFolderColumn) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("rollwise-places-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    g.core.AppFolder = dir.string() + "/";
    const FileDialogRequest request{"Session file", "", FileDialogPurpose::OpenSession, {"Session files (*.crp)"}, 105};
    std::vector<int> folderWidths;
    const std::vector<QRect> seen = Reopen(
        [&] {
            folderWidths.push_back(g.files.FileDialogFolderWidth);
            return new frmFile(request);
        },
        11,
        [](QWidget& w) {
            w.resize(w.width() + 60, w.height() + 40);
            auto* split = w.findChild<QSplitter*>();
            ASSERT_NE(split, nullptr);
            split->setSizes({180, split->width() - 180});
        });
    for (size_t i = 2; i < folderWidths.size(); ++i) EXPECT_EQ(folderWidths[i], folderWidths[1]) << "opening " << i;
    EXPECT_EQ(g.files.FileDialogFolderWidth, folderWidths[1]);
    for (size_t i = 2; i < seen.size(); ++i) EXPECT_EQ(seen[i], seen[1]) << "opening " << i;
    fs::remove_all(dir);
}

}  // namespace
