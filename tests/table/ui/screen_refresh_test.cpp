#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <vector>

#include "core/Screens.h"
#include "game/RollStats.h"
#include "platform/QtSurface.h"
#include "program/Defaults.h"
#include "state/Globals.h"
#include "stats/ui/frmBankroll.h"
#include "stats/ui/frmBetResults.h"
#include "stats/ui/frmBetTrends.h"
#include "stats/ui/frmHands.h"
#include "stats/ui/frmRollFreqs.h"
#include "stats/ui/frmRollTotals.h"
#include "stats/ui/frmSummary.h"
#include "support/FakePorts.h"
#include "table/ScreenRefresh.h"

namespace {

// An open screen as the refresh sees it, counting its updates; each one
// takes `cost` ms of the clock, as a slow window on a slow machine does.
struct CountedScreen final : SecondaryScreen {
    SecondaryScreen* real;
    FakeClock& clock;
    int64_t cost;
    int updates = 0;
    CountedScreen(SecondaryScreen* r, FakeClock& c, int64_t ms) : real(r), clock(c), cost(ms) {}
    bool IsOpen() const override { return real->IsOpen(); }
    void Update() override {
        ++updates;
        real->Update();
        clock.now += cost;
    }
    void Reload() override { real->Reload(); }
};

}  // namespace

// With every statistics and roll screen open during a long Hyper-Drive run,
// the screens are refreshed at most every 50 ms counted from the end of the
// last refresh, even when a refresh itself takes longer than that; and a
// refresh costs no more at roll 10,000,000 than at roll 10: no font is looked
// up again once each has been resolved.
TEST(ScreenRefreshTest, HyperDriveRefreshesEveryOpenScreenAtMostEvery50Ms) {
    FakePorts fp;
    SetDefaultSettings();
    g.players.PlayerNames[2] = "Ann";
    g.players.PlayerCount = 1;
    g.players.Bankroll[2] = g.players.InvestedBankroll[2] = 500;
    g.stats.BankrollGraphPlayer = 2;
    std::vector<std::pair<ScreenId, std::unique_ptr<QWidget>>> windows;
    windows.emplace_back(ScreenId::RollTotals, std::make_unique<frmRollTotals>());
    windows.emplace_back(ScreenId::RollFreqs, std::make_unique<frmRollFreqs>());
    windows.emplace_back(ScreenId::Bankroll, std::make_unique<frmBankroll>());
    windows.emplace_back(ScreenId::Summary, std::make_unique<frmSummary>());
    windows.emplace_back(ScreenId::Hands, std::make_unique<frmHands>());
    windows.emplace_back(ScreenId::BetResults, std::make_unique<frmBetResults>());
    windows.emplace_back(ScreenId::BetTrends, std::make_unique<frmBetTrends>());
    std::vector<std::unique_ptr<CountedScreen>> counted;
    for (auto& [id, w] : windows) {
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        auto* screen = dynamic_cast<SecondaryScreen*>(w.get());
        ASSERT_NE(screen, nullptr);
        counted.push_back(std::make_unique<CountedScreen>(screen, fp.clock, 10));
        RegisterScreen(id, counted.back().get());
    }
    auto rollsMade = [](int64_t n) {
        for (int seat = 0; seat <= 2; seat += 2)
            for (int span = 0; span <= 4; span += 2) g.dice.RollEventCounts[size_t(SpanSeat(seat, span) + 45 * 18)] = n;
    };
    g.autoplay.HyperDriveActive = kOn;
    rollsMade(10);
    UpdateOpenScreens();
    UpdateOpenScreens();  // the fonts of every screen are resolved now
    const int64_t lookups = QtSurface::FontLookups();
    const int before = counted[0]->updates;

    // 20,000 rolls of 1 ms each; seven screens of 10 ms make a 70 ms refresh.
    const int64_t start = fp.clock.now;
    constexpr int kRolls = 20000;
    for (int roll = 0; roll < kRolls; ++roll) {
        rollsMade(10 + roll);
        fp.clock.now += 1;
        UpdateOpenScreens();
    }
    const int64_t elapsed = fp.clock.now - start;
    for (const auto& c : counted) {
        EXPECT_GT(c->updates, before + 100);
        // At most one refresh per 50 ms of rolling after the end of the
        // last: 50 rolls between two refreshes, though each takes 70 ms
        // (counted from their start, every roll would refresh).
        const int64_t rolling = elapsed - 70 * (c->updates - before);
        EXPECT_EQ(rolling, kRolls);
        EXPECT_LE(c->updates - before, rolling / 50 + 1);
    }
    rollsMade(10000000);
    fp.clock.now += 1000;
    UpdateOpenScreens();
    EXPECT_EQ(QtSurface::FontLookups(), lookups) << "no font is looked up again, at any roll count";
    g.autoplay.HyperDriveActive = kOff;
    for (auto& [id, w] : windows) {
        RegisterScreen(id, nullptr);
        w->close();
    }
}
