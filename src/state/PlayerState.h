// Shared state of the players: names, bankrolls, who bets and who shoots,
// checkstack slots and the events log switches.
#pragma once
#include <string>

#include "core/Setting.h"
#include "core/Types.h"

struct PlayerState {
    PerSeat<std::string> PlayerNames{};  // "" for an empty seat
    PerSpanSeat<Money> Bankroll{};       // seat + 9 * span: money on the table and the rail
    PerSpanSeat<Money> BeginningBankroll{};  // bankroll at the start of each span
    PerSpanSeat<Money> BankrollHigh{};   // highest bankroll of each span
    PerSpanSeat<Money> BankrollLow{};    // lowest bankroll of each span
    PerSeat<Money> InvestedBankroll{};   // beginning bankroll plus ATM withdrawals less deposits
    PerSeat<Money> BankrollRollSum{};    // sum of the bankroll over the rolls
    PerSeat<Money> BankrollOffTable{};   // bankroll less the bets, taken at the start of each roll
    PerSeat<Money> BankrollBeforeRoll{}; // bankroll before the roll was resolved
    PerSeat<Money> BankrollLastLogged{}; // bankroll as last written to the events log
    std::array<Money, 8> BankrollInitAmount{};   // [seat - 1] amount a new session starts with
    std::array<int32_t, 8> BankrollInitType{};   // [seat - 1] 0 the amount, 1 ask, 2 carry forward
    SettingArray<Flag, 8> AllowNegBankroll{};    // [seat - 1] the bankroll may go below 0 (a setting, see core/Setting.h)
    PerSeat<std::string> SessionsLogPaths{};     // each seat's sessions-log file
    std::array<std::string, kSeats * 100> CheckStackNames{};  // seat + 9 * n, checkstacks 0..99
    int32_t LastShooter = 0;             // starter of the hand that just ended
    int32_t CheckStacksPlayer = 0;       // seat the CheckStacks window shows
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
    Flag RecordRolls = kOff;             // events-log switches: roll lines
    Flag RecordBetChanges = kOff;        // bets made, changed, moved, called on or off
    Flag RecordBetsWon = kOff;
    Flag RecordBetsLost = kOff;
    Flag RecordCheckStackChanges = kOff;
    Flag RecordPassesMisses = kOff;
    Flag RecordShooterChanges = kOff;
    Flag RecordBankrollChanges = kOff;
    Flag ClearLogOnNewSession = kOff;    // a new session deletes the log first
    Flag ScrollNewRollsToTop = kOff;     // each new roll line becomes the viewer's top line
    int32_t EventsLogTopLine = 0;        // line shown at the top of the viewer (0 shown as 1)
    std::string EventsLogSection;        // section header last written
    std::string EventsLogLine;           // scratch line of the writers
    int32_t EventsLogFontSize = 0;       // viewer font points (0 or less: 9)
    Flag EventsLogFontBold = kOff, EventsLogFontItalic = kOff;
    std::string EventsLogFolder;         // folder the log's file dialogs start in
    Flag EventsLogWindowOpen = kOff;
    float EventsLogWindowLeft = 0, EventsLogWindowTop = 0, EventsLogWindowWidth = 0, EventsLogWindowHeight = 0;  // twips

    // The CheckStacks window.
    Flag CheckStacksDisplayZero = kOff;  // show values of 0
    int32_t CheckStacksScroll = 0;       // first row shown
    int32_t CheckStacksFontSize = 9;
    Flag CheckStacksFontBold = kOff, CheckStacksFontItalic = kOff;
    Flag CheckStacksWindowOpen = kOff;
    float CheckStacksWindowLeft = 0, CheckStacksWindowTop = 0, CheckStacksWindowWidth = 0, CheckStacksWindowHeight = 0;
};
