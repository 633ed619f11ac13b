#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "game/EventsLogFile.h"
#include "game/RollStats.h"
#include "settle_fixture.h"
#include "support/TempAppFolder.h"

namespace {

TEST_F(SettleTest, ResultLinesGatheredInHyperDriveMatchThoseHandedOneByOne) {
    // Wins and losses of many rolls, written straight into the gathered
    // block in Hyper-Drive and handed to the log one by one outside it,
    // make the same files: names of up to 16 characters and longer ones,
    // whole amounts below 100 and others, rolls scrolled to the top of the
    // viewer or not (a name starting "Roll" counts as a roll's line), and
    // more lines than one block holds.
    const std::string names[] = {"Rollo", "Bartholomew Jone", "Maximilian Augustus"};
    const int seats[] = {1, 2, 8};
    const Money amounts[] = {6, 12, 60, 90, 102, Money::FromRaw(66000), 1200};
    EventsLogFile writer;
    const Ports saved = ports();
    auto write = [&](bool hyperDrive) {
        const auto folder = std::make_unique<TempAppFolder>("resultlines");
        ports().eventsLog = &writer;
        g.autoplay.HyperDriveActive = hyperDrive ? kOn : kOff;
        auto& p = g.players;
        p.RecordEvents = p.RecordBetsWon = p.RecordBetsLost = kOn;
        p.EventsLogTopLine = 0;
        for (int k = 0; k < 3; ++k) {
            p.PlayerNames[size_t(seats[k])] = names[k];
            g.autoplay.HandleWinningBets[size_t(seats[k])] = g.autoplay.HandleLosingBets[size_t(seats[k])] = 1;
        }
        int32_t topLines = 0;
        for (int roll = 1; roll <= 1200; ++roll) {
            g.dice.RollEventCounts[size_t(EventIndex(18, 0))] = roll;
            p.EventsLogSection.clear();
            p.ScrollNewRollsToTop = roll % 5 == 0 ? kOn : kOff;
            for (int k = 0; k < 3; ++k) {
                Bet(seats[k], kPlace6, amounts[size_t(roll + k) % std::size(amounts)]);
                ResolveBet(k == 0 ? 1 : k == 1 ? 3 : 2, (roll + k) % 3 ? 1 : -1, kPlace6);
            }
            topLines += p.EventsLogTopLine;
        }
        writer.Flush();
        g.autoplay.HyperDriveActive = kOff;
        ports() = saved;
        auto bytes = [](const std::string& path) {
            std::ifstream f(path, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(f), {});
        };
        return std::make_pair(bytes(p.EventsLogPath) + bytes(EventsLogIndexPath()), topLines);
    };
    const auto handed = write(false), together = write(true);
    EXPECT_GT(handed.first.size(), size_t(1) << 17);   // more than a block of lines
    EXPECT_NE(handed.first.find("\r\n      Maximilian Augustus lost $6.6 on Place 6\r\n"), std::string::npos);
    EXPECT_GT(handed.second, 0);   // the viewer was scrolled
    EXPECT_EQ(together, handed);
}

}  // namespace
