// Every writer of a path a game file stores, raced by a second thread that
// swaps a symbolic link to a user's file outside in and out of the path
// while the program writes: each write lands in the program folder or is
// refused, and nothing outside changes, neither its bytes nor its time.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <thread>

#include "core/RollCode.h"
#include "game/EventsLog.h"
#include "game/EventsLogFile.h"
#include "game/RollStats.h"
#include "program/Defaults.h"
#include "rollfiles/DiceRollFile.h"
#include "stats/SessionsLog.h"
#include "support/FakePorts.h"
#include "support/FreshChoices.h"
#include "support/LinkSwapper.h"
#include "support/OutsideFolder.h"
#include "support/WritersAtRest.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWrites = 3000;

struct LinkRaceTest : testing::Test {
    FakePorts fp;
    std::unique_ptr<OutsideFolder> folders;
    std::string app, out;
    EventsLogFile writer;

    void SetUp() override {
        SetDefaultSettings();
        UseFreshStartChoices();
        folders = std::make_unique<OutsideFolder>("link-race");
        app = folders->app;
        out = folders->out;
        g.core.NoticeFlags = 0;
    }
    void TearDown() override {
        PutWritersToRest(writer, fp);
        folders.reset();
    }
    // Every entry outside with its bytes and its last-write time.
    std::map<std::string, std::string> Outside() const {
        std::map<std::string, std::string> seen = folders->Outside();
        for (auto& [path, bytes] : seen) {
            std::error_code ec;
            bytes += "@" + std::to_string(fs::last_write_time(path, ec).time_since_epoch().count());
        }
        return seen;
    }
    // Runs `write` kWrites times while a link to `outside` races into `path`;
    // `write` says whether its write landed, and some must (the race is run
    // against writes, not only against refusals).
    void Race(const std::string& path, const std::string& outside, const std::function<bool()>& write,
              bool putBackOwn = false) {
        const auto before = Outside();
        // Times written through a link would show as a new time.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        int landed = 0;
        {
            LinkSwapper swapper(path, outside, putBackOwn);
            for (int i = 0; i < kWrites; ++i) landed += write();
        }
        EXPECT_EQ(Outside(), before);
        EXPECT_GT(landed, 0);
    }
};

TEST_F(LinkRaceTest, TheSessionsLogAppendsOnlyToTheFileItChecked) {
    ASSERT_TRUE(WriteEmptySessionsLog(out + "their.slg"));   // a log of their own
    auto& p = g.players;
    p.PlayerNames[1] = "Ann";
    p.PlayerCount = 1;
    p.Bankroll[1] = 100000;
    p.SessionsLogPaths[1] = app + "ann.slg";
    g.dice.RollEventCounts[size_t(EventIndex(18, 0))] = 1;   // a session with a roll
    Race(app + "ann.slg", out + "their.slg", [] {
        AppendSessionToLog(1);
        return UnloggedSessions().empty();
    });
}

TEST_F(LinkRaceTest, TheEventsLogAppendsOnlyToTheFileItChecked) {
    Put(out + "their log.txt", "Roll 1: 7\r\n");
    ports().eventsLog = &writer;
    g.players.RecordEvents = kOn;
    const std::string path = app + "Events Log.txt";
    ChooseEventsLog(path);
    // Text and index raced in turn; a refused log is chosen again.
    for (const std::string& raced : {path, EventsLogIndexPath()})
        Race(raced, out + "their log.txt", [&] {
            const size_t told = fp.messages.shown.size();
            AppendEventsLog("    probe");
            if (fp.messages.shown.size() == told) return true;
            ChooseEventsLog(path);
            return false;
        });
}

TEST_F(LinkRaceTest, TheRollFileRecorderWritesOnlyTheFileItChecked) {
    Put(out + "their.rol", std::string(8, char(RollCode(3, 4))));   // rolls of their own
    const std::string path = app + "rolls.rol";
    // The recorder writes only a roll file it made or was given, so the
    // race puts the file it made back between the links.
    ASSERT_TRUE(OpenDiceRollFile(path, 1));
    CloseDiceRollFile();
    Race(path, out + "their.rol", [&] {
        if (!OpenDiceRollFile(path, 1)) return false;
        bool landed = WriteRollRecord(DiceRollFileRolls() + 1, RollCode(1, 2));
        UpdateDiceRollFile();   // the recorder opens the file again by its name
        landed = WriteRollRecord(DiceRollFileRolls() + 1, RollCode(2, 5)) && landed;
        CloseDiceRollFile();
        return landed;
    }, true);
}

}  // namespace
