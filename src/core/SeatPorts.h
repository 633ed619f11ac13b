// What the player routines need of the windows beyond the shared ports:
// the status boxes, the secondary windows they refresh, the file dialog of
// the sessions-log rename and the check shower of a broken bankroll limit.
// With no port set everything is silent, so the routines run headless.
#pragma once
#include <string>

// Secondary windows that the player routines bring up to date when open.
enum class PlayerWindow {
    EventsLog,       // reload the events-log viewer
    RollTotals,      // ShowRollTotals
    Hands,           // ShowHands
    Sessions,        // UpdateSessionsLog(-1)
    DiceRollsPad,    // repaint the roll-your-own pad
    BankrollGraph,   // ResetBankrollGraph(-1)
};

struct SeatWindowPort {
    virtual ~SeatWindowPort() = default;
    // Centres the seat's box in the table window, arranges every box and shows it.
    virtual void ShowStatusBox(int seat) = 0;
    virtual void HideStatusBox(int seat) = 0;
    virtual void ArrangeStatusBoxes() = 0;
    virtual void DrawStatusBoxes() = 0;
    virtual void BringStatusBoxToFront(int seat) = 0;
    // Refreshes the window when it is open; nothing otherwise.
    virtual void RefreshWindow(PlayerWindow w) = 0;
    // The configuration window is the active window.
    virtual bool ConfigureWindowActive() = 0;
    // The file dialog "Rename Sessions Log": true with the chosen path.
    virtual bool ChooseSessionsLogFile(std::string& path) = 0;
    // Draws check image 1..5 centred on the layout point and shows it.
    virtual void DrawCheckOnLayout(int x, int y, int image) = 0;
};

void SetSeatWindowPort(SeatWindowPort* port);  // nullptr restores the silent default
SeatWindowPort& SeatWindows();
