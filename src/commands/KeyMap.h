// The table window's keyboard: one handler for every key, whichever window
// or control it came from, in Windows virtual-key codes with the shift
// state 1 Shift, 2 Ctrl, 4 Alt.
#pragma once

inline constexpr int kShiftMask = 1, kCtrlMask = 2, kAltMask = 4;
inline constexpr int kKeyTab = 9, kKeyShift = 16, kKeyCtrl = 17, kKeyAlt = 18, kKeyEsc = 27, kKeySpace = 32,
                     kKeyDel = 46, kKeyF1 = 112;
inline constexpr int KeyF(int n) { return kKeyF1 + n - 1; }

// The menu commands a key can stand for.
enum class TableCommand {
    RollDice, AutoPlay, AutoBet, BuyPlaceBet, CallBetOn, CallAllBetsOn, CallBetOff, CallAllBetsOff,
    DiceRollFiles, KeyInBetAmounts, DisplayBetAmounts, RollYourOwnNumbers, RemoveBet, RemoveAllBets,
    PassDice, TableMove, FlashBets, DisplayPropBets, SaveView, RestoreView,
};

// What the key map needs of the table window.
struct TableKeyTarget {
    virtual ~TableKeyTarget() = default;
    virtual void Command(TableCommand c, int index) = 0;  // runs the menu item's command
    virtual bool PadIsActive() = 0;       // the roll-your-own pad is the active window
    virtual bool TableIsActive() = 0;     // the table window is the active window
    virtual void FocusTable() = 0;
    virtual void FocusPadIfVisible() = 0;
    // Commits the amount typed in the entry box; false when refused.
    virtual bool CommitTypedBet() = 0;
    virtual void StopRollFile() = 0;
    virtual void PositionBetEntryBox() = 0;
};

// The handler. In key-in mode on a turned view the arrow in keyCode is
// rewritten by the view angle.
void TableKeyDown(int& keyCode, int shift, TableKeyTarget& target);
