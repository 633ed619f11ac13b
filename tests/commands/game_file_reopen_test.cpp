// Every game the program saves opens again: games made from generated
// settings, bets and handling choices (fixed seeds) are saved, opened,
// rolled a few times and saved again, one after another in this one
// process, so that nothing left by an earlier game may decide whether a
// later one opens.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <random>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "core/BetIds.h"
#include "core/Records.h"
#include "commands/GameFile.h"
#include "game/BetGate.h"
#include "game/RollDice.h"
#include "game/Rng.h"
#include "support/FakePorts.h"
#include "support/FreshChoices.h"
#include "support/TempAppFolder.h"

namespace {

using namespace bets;

struct Game {
    std::mt19937 rng;
    explicit Game(uint32_t seed) : rng(seed) {}
    int Pick(int n) { return int(rng() % uint32_t(n)); }

    // A table of generated settings with a few players and their bets.
    void Make() {
        auto& b = g.bets;
        auto& p = g.players;
        auto& ap = g.autoplay;
        g.core.NoticeFlags = 0;
        b.BetNeededToShoot = Pick(3);
        b.OddsCalcMethod = Pick(6);
        b.OddsAllowed410 = 1 + Pick(100);
        b.OddsAllowed59 = 1 + Pick(100);
        b.OddsAllowed68 = 1 + Pick(100);
        b.MaxPlacardBet = Pick(2) ? Money(9999999) : Money(1000 * (1 + Pick(50)));
        b.MaxOddsBet = Pick(2) ? Money(9999999) : b.MaxPlacardBet;
        b.MaxPropBetPayoff = Pick(2) ? Money(9999999) : Money(10000);
        b.MaxFireBet = Money(5 * (1 + Pick(100)));
        b.UseBig68 = b.UseMidwayBet = b.UseSpecialPropBets = b.UseFireBet = kOn;
        b.LayVigAllBets = Pick(2) ? kOn : kOff;
        p.RecordEvents = kOff;
        const int players = 1 + Pick(8);
        for (int k = 0; k < players; ++k) {
            const int seat = 1 + Pick(8);
            if (!p.PlayerNames[size_t(seat)].empty()) continue;
            p.PlayerNames[size_t(seat)] = "Player " + std::to_string(seat);
            p.SessionsLogPaths[size_t(seat)] = g.core.AppFolder + "p" + std::to_string(seat) + ".slg";
            const Money bankroll = Pick(4) ? Money(100000) : Money(9999999);
            p.Bankroll[size_t(seat)] = p.BankrollLastLogged[size_t(seat)] = bankroll;
            p.AllowNegBankroll[size_t(seat - 1)] = Pick(2) ? kOn : kOff;
            ap.HandleWinningBets[size_t(seat)] = Pick(8);
            ap.HandleLosingBets[size_t(seat)] = Pick(8);
            ap.AutoTakeFullOdds[size_t(seat)] = Pick(2) ? kOn : kOff;
            ap.AutoLayFullOdds[size_t(seat)] = Pick(2) ? kOn : kOff;
            ++p.PlayerCount;
        }
        p.Shooter = p.HandStarter = FirstSeat();
        PlaceBets();
        if (Pick(3) == 0) PlantAmounts();
    }
    // Amounts as a stranger's game file may carry them, from a few dollars
    // to a tenth of the largest amount the program holds, no more up in
    // all: bankrolls at their limits, bets far past the table's maximum. A
    // game past what a file may carry is not saved; one that is saved must
    // open, and save and open again after any roll.
    bool planted = false;
    void PlantAmounts() {
        planted = true;
        g.bets.BetNeededToShoot = 0;
        auto& b = g.bets;
        for (int seat = 1; seat <= 8; ++seat) {
            if (g.players.PlayerNames[size_t(seat)].empty()) continue;
            g.players.Bankroll[size_t(seat)] = Pick(2) ? Money(9999999) : Money(-9999999);
            g.players.AllowNegBankroll[size_t(seat - 1)] = kOn;
            for (int k = Pick(12); k > 0; --k) {
                const int bet = Pick(2) ? 1 + Pick(kLastBet) : kTwo + Pick(kHop55 - kTwo + 1);   // props pay most
                Money amount = Money(8);
                for (int digits = Pick(2) ? 12 : Pick(13); digits > 0; --digits) amount = amount * 10;
                b.TotalBetsUp[size_t(seat)] += amount - b.BetAmount[size_t(BS(bet, seat))];
                b.BetAmount[size_t(BS(bet, seat))] = amount;
            }
        }
    }
    int FirstSeat() const {
        for (int seat = 1; seat <= 8; ++seat)
            if (!g.players.PlayerNames[size_t(seat)].empty()) return seat;
        return 0;
    }
    // Bets of every size up to what the table takes, through the gate.
    void PlaceBets() {
        for (int seat = 1; seat <= 8; ++seat) {
            if (g.players.PlayerNames[size_t(seat)].empty()) continue;
            for (int k = Pick(30); k > 0; --k) {
                const int bet = 1 + Pick(kLastBet);
                g.core.MsgInputValue = Pick(3) ? Money(5 * (1 + Pick(20))) : Money(9999999) * (1 + Pick(3));
                PlaceBet(seat, bet);
            }
        }
    }
    void Roll(int rolls) {
        for (int r = 0; r < rolls; ++r) {
            if (Pick(2)) PlaceBets();
            RollDice();
            ASSERT_EQ(g.dice.RollInProgress, kOff);
        }
    }
};

TEST(GameFileReopen, EverySavedGameOpensAgainAfterAnyRolls) {
    FakePorts fp;
    TempAppFolder folder("reopen");
    const std::string app = g.core.AppFolder;
    const auto name = [&](uint32_t seed) { return app + "game" + std::to_string(seed) + ".crp"; };
    constexpr uint32_t kGames = 60;
    for (uint32_t seed = 1; seed <= kGames; ++seed) {
        SCOPED_TRACE("made with seed " + std::to_string(seed));
        SetDefaultSettings();
        UseFreshStartChoices();
        g.core.AppFolder = app;
        g.players.EventsLogPath = app + "Events Log.txt";
        Game game(seed);
        game.Make();
        // A planted game past what a file may carry is not saved (and says so).
        fp.messages.shown.clear();
        const bool saved = SaveGameFile(name(seed));
        ASSERT_TRUE(saved || game.planted);
        ASSERT_EQ(saved, fp.messages.shown.empty());
    }
    // One game after another, as a long session opens them: each opened
    // over whatever the one before left, rolled, saved and opened again.
    Game dice(2026);
    int opened = 0;
    for (uint32_t round = 0; round < 3; ++round)
        for (uint32_t seed = 1; seed <= kGames; ++seed) {
            SCOPED_TRACE("game " + std::to_string(seed) + ", round " + std::to_string(round));
            if (!FileExists(name(seed))) continue;
            ASSERT_EQ(OpenGame(name(seed)), -1) << g.core.LastErrorText;
            ++opened;
            dice.Roll(3);
            ASSERT_TRUE(SaveGameFile(name(seed))) << g.core.LastErrorText;
            ASSERT_EQ(OpenGame(name(seed)), -1) << g.core.LastErrorText;
        }
    EXPECT_GE(opened, int(3 * kGames / 2));   // most games are saved and go on
}

// What a game saves comes from that game alone: the same game opened
// fresh, or opened after a game of eight players whose file held bytes of
// its own in the slots the program keeps but does not read, saves the
// same file once a player sits down where the earlier game had one.
TEST(GameFileReopen, AGameSavesTheSameWhateverGameWasOpenBefore) {
    FakePorts fp;
    TempAppFolder folder("alone");
    const std::string app = g.core.AppFolder;
    const auto fresh = [&] {
        SetDefaultSettings();
        UseFreshStartChoices();
        g.core.AppFolder = app;
        g.players.EventsLogPath = app + "Events Log.txt";
        g.files.ReservedHead.clear();
        for (auto& block : g.files.ReservedSeatBlocks) block.clear();
    };
    fresh();
    for (int seat = 1; seat <= 8; ++seat) g.players.PlayerNames[size_t(seat)] = "P" + std::to_string(seat);
    g.players.PlayerCount = 8;
    ASSERT_TRUE(SaveGameFile(app + "crowded.crp"));
    {
        // Bytes of another program's making in a slot the program keeps
        // but does not read, in every seat block.
        std::vector<Record> records = ReadRecordFile(app + "crowded.crp");
        for (int k = 0; k < 8; ++k) records[size_t(kGameHeadRecords + k * kSeatBlockRecords)][8 * 4] = 0x5a;   // slot 4
        WriteRecordFile(app + "crowded.crp", records);
    }
    fresh();
    g.players.PlayerNames[2] = "Ann";
    g.players.PlayerCount = 1;
    ASSERT_TRUE(SaveGameFile(app + "alone.crp"));

    std::string saved[2];
    for (int route = 0; route < 2; ++route) {
        fresh();
        if (route == 1) {
            ASSERT_EQ(OpenGame(app + "crowded.crp"), -1);
        }
        ASSERT_EQ(OpenGame(app + "alone.crp"), -1);
        g.players.PlayerNames[5] = "Eve";
        ++g.players.PlayerCount;
        ASSERT_TRUE(SaveGameFile(app + "after.crp"));
        std::ifstream in(app + "after.crp", std::ios::binary);
        saved[route] = {std::istreambuf_iterator<char>(in), {}};
    }
    EXPECT_TRUE(saved[0] == saved[1]);
}

}  // namespace
