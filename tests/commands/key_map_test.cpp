/*
 * Sends key codes with modifier masks through TableKeyDown and checks which command, question or
 * state change follows. A key first has to get past whatever is active, such as an automatic run,
 * a script, a click mode or an open entry box, and may end there; otherwise it becomes a command
 * on the target or changes g directly. The recording target keeps commands with their index and
 * counts the other calls, and its three switches set the focus and whether a typed bet is
 * accepted.
 */
#include <gtest/gtest.h>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "support/FakePorts.h"
#include "table/KeyInNavigation.h"
#include "commands/KeyMap.h"
#include "commands/TableCommands.h"

namespace {

struct RecordingTarget final : TableKeyTarget {
    std::vector<std::pair<TableCommand, int>> commands;
    // Set by a test before the press; as they stand, the table has the focus and a typed amount is
    // accepted.
    bool padActive = false, tableActive = true, commitOk = true;
    int focusTable = 0, focusPad = 0, stops = 0, placed = 0;
    void Command(TableCommand c, int index) override { commands.push_back({c, index}); }
    bool PadIsActive() override { return padActive; }
    bool TableIsActive() override { return tableActive; }
    void FocusTable() override { ++focusTable; }
    void FocusPadIfVisible() override { ++focusPad; }
    bool CommitTypedBet() override { return commitOk; }
    void StopRollFile() override { ++stops; }
    void PositionBetEntryBox() override { ++placed; }
};

struct KeyMapTest : testing::Test {
    FakePorts fp;
    RecordingTarget t;
    void SetUp() override { SetDefaultSettings(); }
    void Press(int key, int shift = 0) { TableKeyDown(key, shift, t); }
    // Names the given seats and makes the first one the bettor, so the list must not be empty. The
    // order given matters only for that first seat.
    void Seat(std::initializer_list<int> seats) {
        for (int s : seats) g.players.PlayerNames[size_t(s)] = "P" + std::to_string(s);
        g.players.PlayerCount = int(seats.size());
        g.players.Bettor = *seats.begin();
    }
};

// F2 gives the same command plain, with Shift or with Ctrl, while for F6, F7 and Del the Shift key
// widens the command to all bets. The index is 0 except for the views, where it is the digit
// pressed.
TEST_F(KeyMapTest, KeysToCommands) {
    struct { int key, shift; TableCommand command; int index; } cases[] = {
        {KeyF(2), 0, TableCommand::RollDice, 0},          {KeyF(2), kShiftMask, TableCommand::RollDice, 0},
        {KeyF(2), kCtrlMask, TableCommand::RollDice, 0},  {KeyF(3), 0, TableCommand::AutoPlay, 0},
        {KeyF(4), 0, TableCommand::AutoBet, 0},           {KeyF(5), 0, TableCommand::BuyPlaceBet, 0},
        {KeyF(6), 0, TableCommand::CallBetOn, 0},         {KeyF(6), kShiftMask, TableCommand::CallAllBetsOn, 0},
        {KeyF(7), kCtrlMask, TableCommand::CallBetOff, 0}, {KeyF(7), kShiftMask, TableCommand::CallAllBetsOff, 0},
        {KeyF(8), 0, TableCommand::DiceRollFiles, 0},     {KeyF(9), 0, TableCommand::KeyInBetAmounts, 0},
        {KeyF(11), 0, TableCommand::DisplayBetAmounts, 0}, {KeyF(12), 0, TableCommand::RollYourOwnNumbers, 0},
        {kKeyDel, 0, TableCommand::RemoveBet, 0},         {kKeyDel, kShiftMask, TableCommand::RemoveAllBets, 0},
        {'P', 0, TableCommand::PassDice, 0},              {'Z', 0, TableCommand::TableMove, 0},
        {kKeySpace, 0, TableCommand::FlashBets, 0},       {'C', 0, TableCommand::DisplayPropBets, 0},
        {'3', kShiftMask, TableCommand::SaveView, 3},     {'7', kCtrlMask, TableCommand::RestoreView, 7},
    };
    for (const auto& c : cases) {
        t.commands.clear();
        Press(c.key, c.shift);
        // Exactly one command per press; the list is emptied before each case.
        ASSERT_EQ(t.commands.size(), 1u) << c.key << " " << c.shift;
        EXPECT_EQ(t.commands[0].first, c.command) << c.key << " " << c.shift;
        EXPECT_EQ(t.commands[0].second, c.index);
    }
}

TEST_F(KeyMapTest, KeysThatDoNothing) {
    struct { int key, shift; } cases[] = {
        {KeyF(2), kAltMask}, {KeyF(1), 0}, {KeyF(10), 0}, {'P', kShiftMask}, {'Q', kCtrlMask},
        {'0', 0}, {'7', 0}, {kKeyEsc, 0}, {kKeyShift, kShiftMask}, {'X', 0},
    };
    // The list is not emptied between these presses, since it has to stay empty throughout.
    for (const auto& c : cases) {
        Press(c.key, c.shift);
        EXPECT_TRUE(t.commands.empty()) << c.key << " " << c.shift;
    }
    // Esc did nothing in the loop above, and it stops the roll file now that the recorder state is
    // set. The count of 1 covers both presses.
    g.rollfiles.RecorderState = 1;
    Press(kKeyEsc);
    EXPECT_EQ(t.stops, 1);
}

TEST_F(KeyMapTest, HyperDriveKeyOnlyAsks) {
    g.autoplay.AutoRollActive = g.autoplay.HyperDriveActive = kOn;
    // The first answer declines, so the run goes on and the next key asks again; the second answer
    // accepts.
    fp.messages.answers = {{7}, {6}};
    Press(KeyF(2));
    Press('1');
    EXPECT_EQ(g.autoplay.AutoRollActive, kOff);  // the Yes stopped the run
    EXPECT_TRUE(t.commands.empty());
    ASSERT_EQ(fp.messages.shown.size(), 2u);
    EXPECT_EQ(fp.messages.shown[0].text, "Do you want to stop the Hyper-Drive?");
    EXPECT_EQ(fp.messages.shown[0].title, "Hyper-Drive Active");
    EXPECT_EQ(fp.messages.shown[0].style, 9222);
    EXPECT_EQ(fp.messages.shown[0].help, 540);
    // The digit 1 would select a check if the question had not taken the key.
    EXPECT_EQ(g.bets.SelectedCheck, 0);
}

TEST_F(KeyMapTest, ScriptKeyAsksAndYesStopsTheScript) {
    Seat({2});
    // The question names the seat whose script is running, so this seat needs a player.
    g.autobet.ScriptPlayer = 2;
    g.autobet.AutoBetRunning = kOn;
    fp.messages.answers = {{6}};
    Press(KeyF(2));
    EXPECT_TRUE(t.commands.empty());
    EXPECT_EQ(g.autobet.AutoBetRunning, kOff);
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].text, "P2's script processing.\r\rDo you want to interrupt auto-betting?");
    EXPECT_EQ(fp.messages.shown[0].title, "Auto-Bet Active");
    EXPECT_EQ(fp.messages.shown[0].help, 640);
}

TEST_F(KeyMapTest, PlainAutoRollKeysActAndRestartTheWait) {
    g.autoplay.AutoRollActive = kOn;
    fp.clock.now = 5000;
    Press(KeyF(2));
    EXPECT_EQ(t.commands.size(), 1u);
    // The wait starts again from the fake clock's time, so the next automatic roll is counted from
    // the key press.
    EXPECT_EQ(g.autoplay.AutoRollWaitStart, 5000);
}

TEST_F(KeyMapTest, ClickModeEndsBeforeTheKeyActs) {
    g.table.LayoutClickMode = 2;
    Press(KeyF(6));
    // The mode is dropped and the layout updated once, and the same press still carries out its
    // own command.
    EXPECT_EQ(g.table.LayoutClickMode, 0);
    EXPECT_EQ(fp.screens.layouts, 1);
    ASSERT_EQ(t.commands.size(), 1u);
    EXPECT_EQ(t.commands[0].first, TableCommand::CallBetOn);
}

TEST_F(KeyMapTest, SeatKeys) {
    // With gaps between the seats, each step has to skip the empty ones: up from 1 goes to 3, and
    // back from 1 wraps round to 8.
    Seat({1, 3, 8});
    Press(kKeyTab);  // previous seat: 8 after 1
    EXPECT_EQ(g.players.Bettor, 8);
    Press(kKeyTab, kShiftMask);  // next: 1 after 8
    EXPECT_EQ(g.players.Bettor, 1);
    Press(kKeyUp);
    EXPECT_EQ(g.players.Bettor, 3);
    Press(kKeyDown, kCtrlMask);
    EXPECT_EQ(g.players.Bettor, 1);
    Press(kKeyTab, kCtrlMask | kShiftMask);  // other modifiers: the seat stays
    EXPECT_EQ(g.players.Bettor, 1);

    SetDefaultSettings();
    Seat({4});
    // With one player each step comes round to the same seat.
    for (int key : {kKeyTab, kKeyUp, kKeyDown}) Press(key);
    EXPECT_EQ(g.players.Bettor, 4);
}

TEST_F(KeyMapTest, EntryBoxOnACheckStackFollowsTheSeat) {
    Seat({1, 2});
    g.players.Bettor = 2;
    // The first index is the slot and the second the seat: slot 3 holds 117 for seat 2 and 140 for
    // seat 1. When the bettor moves from 2 to 1, the box stays on slot 3 and takes the new seat's
    // number.
    g.players.CheckStackSlots[3][2] = 117;
    g.players.CheckStackSlots[3][1] = 140;
    g.table.EnterBetTag = 117;
    g.table.EnterBetVisible = kOn;
    Press(kKeyTab);
    EXPECT_EQ(g.players.Bettor, 1);
    EXPECT_EQ(g.table.EnterBetTag, 140);
    EXPECT_EQ(t.placed, 1);
}

TEST_F(KeyMapTest, RailRingsAndChecks) {
    // Two separate rings. In the first, 10 follows 5 and the ring closes from 7 to 1; in the
    // other, 991, 990 and 992 lie side by side. With nothing selected, an arrow changes nothing.
    struct { int from; int key; int to; } cases[] = {
        {1, kKeyLeft, 7}, {5, kKeyRight, 10}, {10, kKeyLeft, 5}, {7, kKeyRight, 1}, {3, kKeyLeft, 2},
        {992, kKeyLeft, 990}, {990, kKeyLeft, 991}, {990, kKeyRight, 992}, {0, kKeyLeft, 0},
    };
    for (const auto& c : cases) {
        g.bets.SelectedCheck = c.from;
        Press(c.key);
        EXPECT_EQ(g.bets.SelectedCheck, c.to) << c.from;
    }
    Press('4');
    EXPECT_EQ(g.bets.SelectedCheck, 4);
    // The digit 6 selects no check, so the earlier choice stands.
    Press('6');
    EXPECT_EQ(g.bets.SelectedCheck, 4);
}

TEST_F(KeyMapTest, PadKeysActExceptArrowsAndDigits) {
    t.padActive = true;
    g.bets.SelectedCheck = 1;
    Press(kKeyLeft);
    Press('3');
    EXPECT_EQ(g.bets.SelectedCheck, 1);
    Press(KeyF(2));
    Press('5', kCtrlMask);
    // The function key and the digit with Ctrl still arrive while the pad has the focus; the plain
    // digit before them did not count.
    EXPECT_EQ(t.commands.size(), 2u);
}

TEST_F(KeyMapTest, KeyInModeCommitsFirstAndMovesTheBox) {
    g.table.EnterBetVisible = kOn;
    g.table.EnterBetTag = 43;
    t.commitOk = false;
    Press(KeyF(2));
    EXPECT_TRUE(t.commands.empty());  // the refused amount stops the key
    t.commitOk = true;
    Press(kKeyRight);
    EXPECT_EQ(t.placed, 1);
    // Checks only that the box has left 43, not which bet comes next.
    EXPECT_NE(g.table.EnterBetTag, 43);
}

TEST_F(KeyMapTest, CtrlTabSwitchesFocus) {
    Press(kKeyTab, kCtrlMask);
    EXPECT_EQ(t.focusPad, 1);
    // The same key goes the other way when the table does not have the focus.
    t.tableActive = false;
    Press(kKeyTab, kCtrlMask);
    EXPECT_EQ(t.focusTable, 1);
}

}  // namespace
