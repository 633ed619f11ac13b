// The registry of the secondary screens: each screen registers itself as
// it is built, and the engine reloads or updates one by its id. A screen
// that is not open costs nothing. The windows implement the screens, as
// they implement the other ports.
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
// The screen registered for an id when it is open, else nullptr.
SecondaryScreen* OpenScreen(ScreenId id);
