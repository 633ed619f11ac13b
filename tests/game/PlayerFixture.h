// Seating players through the real add-player questions, for the tests of
// seats, passing the dice, the ATM and new sessions.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "core/SeatPorts.h"
#include "game/Seats.h"
#include "support/FakePorts.h"

// Records what the player routines ask of the windows.
struct FakeSeatWindows final : SeatWindowPort {
    std::vector<int> shown, hidden;
    std::vector<PlayerWindow> refreshed;
    bool configureActive = false;
    std::string chosenLogFile;   // "" cancels the file dialog
    int checksDrawn = 0;
    void ShowStatusBox(int seat) override { shown.push_back(seat); }
    void HideStatusBox(int seat) override { hidden.push_back(seat); }
    void ArrangeStatusBoxes() override {}
    void DrawStatusBoxes() override {}
    void BringStatusBoxToFront(int) override {}
    void RefreshWindow(PlayerWindow w) override { refreshed.push_back(w); }
    bool ConfigureWindowActive() override { return configureActive; }
    bool ChooseSessionsLogFile(std::string& path) override {
        path = chosenLogFile;
        return !path.empty();
    }
    void DrawCheckOnLayout(int, int, int) override { ++checksDrawn; }
};

class PlayerTest : public ::testing::Test {
protected:
    FakePorts fp;
    FakeSeatWindows windows;
    void SetUp() override {
        SetSeatWindowPort(&windows);
        SetDefaultSettings();
        g.core.AppFolder = "/nonexistent-rollwise/";
    }
    // Answers Yes, the name and the buy-in, then adds the player.
    void Seat(int seat, const std::string& name, Money buyIn = 500) {
        fp.messages.answers.push_back({kAnswerYes});
        fp.messages.answers.push_back({kAnswerOK, {}, {}, name});
        fp.messages.answers.push_back({kAnswerOK, buyIn});
        ASSERT_EQ(AddPlayer(seat), -1) << name;
    }
    void TearDown() override { SetSeatWindowPort(nullptr); }
    const ShownMessage& LastShown() { return fp.messages.shown.back(); }
};
