// The refresh of the secondary screens after a change: each open screen is
// brought up to date (UpdateOpenScreens) or reloaded and then updated
// (RefreshAllScreens). Screens register themselves as they are built; a
// screen that is not open costs nothing.
#pragma once

enum class ScreenId {
    HotKeys, DiceRolls, Bankroll, Sessions, EventsLog, RollTotals, RollFreqs, CheckStacks, RollFiles,
    AutoBet, AutoPlay, Hands, Summary, BetResults, BetTrends,
    StatusBoxes,  // the eight status boxes of the table window
    Count
};

struct SecondaryScreen {
    virtual ~SecondaryScreen() = default;
    virtual bool IsOpen() const = 0;
    virtual void Update() {}   // bring the figures up to date
    virtual void Reload() {}   // fill afresh from the settings, colours, players and figures
};

// Registers (or, with nullptr, removes) the screen for an id.
void RegisterScreen(ScreenId id, SecondaryScreen* screen);

// Reloads and updates one screen when it is open.
void RefreshScreen(ScreenId id);
// Brings one screen's figures up to date when it is open.
void UpdateScreen(ScreenId id);
// Updates the open statistics screens and the status boxes (not during
// Hyper-Drive). During Hyper-Drive updates come at most every 50 ms; one
// held back is made by FlushScreenUpdates.
void UpdateOpenScreens();
// Recomputes the form colours, reloads every open screen and updates them.
void RefreshAllScreens();
// Makes an update held back during Hyper-Drive, once the run has stopped.
void FlushScreenUpdates();
bool ScreenUpdatePending();
