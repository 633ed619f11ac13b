// Shared state of the players: names, bankrolls, who bets and who shoots,
// checkstack slots and the events log switches.
#pragma once
#include <string>

#include "core/Types.h"

struct PlayerState {
    PerSeat<std::string> PlayerNames{};  // "" for an empty seat
    PerSeat<Money> Bankroll{};           // money each seat has on the table and the rail
    int32_t Bettor = 0;                  // seat whose bets the mouse and keys make
    int32_t Shooter = 0;                 // seat holding the dice, 0 when none
    int32_t HandStarter = 0;             // seat that started the current hand
    int32_t PlayerCount = 0;

    Money AtmAmount = 500;               // amount in the ATM's box
    Flag ReseedNewSessions = kOff;
    // CheckStackSlots[slot 1..4][seat 1..8]: checkstack shown in each rail slot.
    std::array<std::array<int32_t, kSeats>, 5> CheckStackSlots{};

    Flag RecordEvents = kOff;            // the events log records
    std::string EventsLogPath;           // path of the events log in use
};
