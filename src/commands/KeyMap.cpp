#include "commands/KeyMap.h"

#include <exception>

#include "commands/HotKeyPress.h"
#include "state/Globals.h"
#include "core/Ports.h"
#include "core/TextHelpers.h"
#include "table/KeyInNavigation.h"
#include "commands/TableCommands.h"

namespace {

// Function keys, Del and Esc (step 10 of the handler).
struct FunctionKey { int key; TableCommand command; };
constexpr FunctionKey kFunctionKeys[] = {
    {KeyF(2), TableCommand::RollDice},         {KeyF(3), TableCommand::AutoPlay},
    {KeyF(4), TableCommand::AutoBet},          {KeyF(5), TableCommand::BuyPlaceBet},
    {KeyF(6), TableCommand::CallBetOn},        {KeyF(7), TableCommand::CallBetOff},
    {KeyF(8), TableCommand::DiceRollFiles},    {KeyF(9), TableCommand::KeyInBetAmounts},
    {KeyF(11), TableCommand::DisplayBetAmounts}, {KeyF(12), TableCommand::RollYourOwnNumbers},
    {kKeyDel, TableCommand::RemoveBet},
};
// Letters and Space without a modifier (step 11).
constexpr FunctionKey kPlainKeys[] = {
    {'P', TableCommand::PassDice}, {'Z', TableCommand::TableMove},
    {kKeySpace, TableCommand::FlashBets}, {'C', TableCommand::DisplayPropBets},
};

void Handle(int& key, int shift, TableKeyTarget& t) {
    auto& tab = g.table;
    // 1, 2. A running Hyper-Drive or script: the key only asks to stop it.
    if (RunGuard(false)) return;
    // 3. Any key restarts the wait before the next automatic roll.
    if (g.autoplay.AutoRollActive) Runs().RestartAutoRollWait();
    // 4. A modifier alone.
    if (key == kKeyShift || key == kKeyCtrl || key == kKeyAlt) return;
    // 5. A key ends a pending click mode.
    if (tab.LayoutClickMode > 0) {
        tab.LayoutClickMode = 0;
        Screens().RefreshLayout();
    }
    // 6. Ctrl+Tab: between the table and the roll-your-own pad.
    if (key == kKeyTab && shift == kCtrlMask) {
        if (!t.TableIsActive()) t.FocusTable();
        else t.FocusPadIfVisible();
        return;
    }
    // 7. An amount being typed is committed first.
    if (tab.EnterBetVisible) {
        g.core.MsgText.clear();
        if (!t.CommitTypedBet() || !g.core.MsgText.empty()) return;
    }
    // 8. Tab: the betting seat.
    if (key == kKeyTab && g.players.PlayerCount > 1) {
        if (shift == 0) ChangeBettor(-1);
        else if (shift == kShiftMask) ChangeBettor(+1);
        Screens().RefreshLayout();
        t.PositionBetEntryBox();
        return;
    }
    // 9. Shift and Ctrl with the all-bets keys and the digits.
    if (shift == kShiftMask) {
        if (key == kKeyDel) return t.Command(TableCommand::RemoveAllBets, 0);
        if (key == KeyF(6)) return t.Command(TableCommand::CallAllBetsOn, 0);
        if (key == KeyF(7)) return t.Command(TableCommand::CallAllBetsOff, 0);
        if (key >= '0' && key <= '9') return t.Command(TableCommand::SaveView, key - '0');
    }
    if (shift == kCtrlMask && key >= '0' && key <= '9') return t.Command(TableCommand::RestoreView, key - '0');
    if (shift == kAltMask) return;
    // 10. Function keys, Del and Esc.
    for (const auto& f : kFunctionKeys)
        if (f.key == key) return t.Command(f.command, 0);
    if (key == kKeyEsc && g.rollfiles.RecorderState != 0) return t.StopRollFile();
    // 11. P, Z, Space and C.
    if (shift == 0)
        for (const auto& f : kPlainKeys)
            if (f.key == key) return t.Command(f.command, 0);
    // 12. Ctrl+letter hot-keys (not while one runs); without a match the key goes on.
    if (shift == kCtrlMask && RunHotKey(key)) return;
    // 13. The pad's own arrows and digits stay with the pad.
    if (t.PadIsActive()) return;
    const bool arrow = key >= kKeyLeft && key <= kKeyDown;
    if (!tab.EnterBetVisible) {
        // 14. The rail and the seat.
        if (key == kKeyLeft || key == kKeyRight) {
            g.bets.SelectedCheck = NextRailSelection(g.bets.SelectedCheck, key == kKeyLeft);
            Screens().RefreshLayout();
        } else if ((key == kKeyUp || key == kKeyDown) && g.players.PlayerCount >= 2) {
            ChangeBettor(key == kKeyUp ? +1 : -1);
            Screens().RefreshLayout();
        } else if (shift == 0 && key >= '1' && key <= '5') {
            g.bets.SelectedCheck = key - '0';
            Screens().RefreshLayout();
        }
        return;
    }
    // 15. Key-in mode: the arrows move the entry box.
    if (arrow) {
        key = TurnArrowWithView(key, tab.ViewAngle);
        tab.EnterBetTag = KeyInTarget(tab.EnterBetTag, key);
        Screens().RefreshLayout();
        t.PositionBetEntryBox();
    }
}

}  // namespace

void TableKeyDown(int& keyCode, int shift, TableKeyTarget& target) {
    try {
        Handle(keyCode, shift, target);
    } catch (const std::exception& e) {
        SetLastError(e.what(), 5, "picLayout_KeyDown");
        g.table.HotKeyRunning = kOff;
    }
}
