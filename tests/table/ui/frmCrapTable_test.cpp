/*
 * Drives the real main window with key clicks, menu triggers, resizes and close requests, and
 * checks the global state g, the menu marks and the messages it would have shown. The fixture puts
 * FakePorts behind the program, so message boxes are answered from a prepared list and recorded
 * along with help topics and event log lines. Each test starts from the default settings with the
 * window on screen. Effects that arrive through timers or the event loop are awaited with WaitFor
 * or processEvents, and the rest are checked at once.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "state/Globals.h"
#include "core/TextHelpers.h"
#include "program/Defaults.h"
#include "platform/KeyCodes.h"
#include "support/FakePorts.h"
#include "support/WaitFor.h"
#include "autoplay/AutoRoll.h"
#include "game/RollStats.h"
#include "game/ui/frmRYON.h"
#include "table/ui/LayoutPicture.h"
#include "table/ui/frmCrapTable.h"

namespace {

struct TableWindowTest : testing::Test {
    // Declared before the window: members are destroyed in reverse order, so the ports outlive the
    // window that uses them.
    FakePorts fp;
    std::unique_ptr<frmCrapTable> table;
    void SetUp() override {
        // The defaults go in before the window is built, so that it starts from a known state and
        // not from what an earlier test left in g.
        SetDefaultSettings();
        table = std::make_unique<frmCrapTable>();
        table->show();
        // Key clicks and visibility checks need a window that is really on screen. A failed
        // assertion here keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(table.get()));
    }
    void TearDown() override { table.reset(); }
    // The menu path of an item, captions joined by " > ".
    QString PathOf(QAction* a) {
        // Starts with the item's own caption and climbs the parents, putting each menu's title in
        // front. Parents that are not menus, such as the window, are passed over, so a nested item
        // reads "&Game > &Table Position > &Save > View &0" from the outside in.
        QStringList parts{a->text()};
        for (QObject* w = a->parent(); w; w = w->parent())
            if (auto* m = qobject_cast<QMenu*>(w)) parts.prepend(m->title());
        return parts.join(" > ");
    }
};

TEST_F(TableWindowTest, MenuItemsCaptionsAndShortcuts) {
    // Some captions carry a key after a tab while their shortcut is empty, such as P for passing
    // the dice. Qt shows that part as a hint only, and the key itself has to be handled by the
    // table's key map. Keys in the shortcut column, such as F2, are bound to the action.
    struct { const char* name; const char* path; const char* shortcut; bool enabled; } cases[] = {
        {"mnuNew", "&Game > &New", "", true},
        {"mnuOpen", "&Game > &Open ...", "", true},
        {"mnuSave", "&Game > &Save", "", true},
        {"mnuSaveAs", "&Game > Sa&ve As ...", "", true},
        {"mnuShowPath", "&Game > Show &Path ...", "", true},
        {"mnuHotKeys", "&Game > &Hot-Keys ...", "", true},
        {"mnuAutoSize", "&Game > &Table Position > &Auto-size/center", "", true},
        {"mnuTableMove", "&Game > &Table Position > &Zoom/rotate/move table\tZ", "", true},
        {"mnuSaveView0", "&Game > &Table Position > &Save > View &0\tShift+0", "", true},
        {"mnuSaveView9", "&Game > &Table Position > &Save > View &9\tShift+9", "", true},
        {"mnuRestoreView4", "&Game > &Table Position > &Restore > View &4\tCtrl+4", "", true},
        {"mnuConfigure", "&Game > &Configure ...", "", true},
        {"mnuExit", "&Game > E&xit", "", true},
        {"mnuPlayerAdd", "&Players > &Add (Buy in)", "", true},
        {"mnuPlayerDelete", "&Players > &Remove (Cash out)", "", true},
        {"mnuPlayerMove", "&Players > &Move", "", true},
        {"mnuPlayerRename", "&Players > Re&name", "", true},
        {"mnuStatusView0", "&Players > St&atus boxes > Align at &top of window", "", true},
        {"mnuStatusView1", "&Players > St&atus boxes > Align at &bottom of window", "", true},
        {"mnuStatusView2", "&Players > St&atus boxes > Align at &left-side of window", "", true},
        {"mnuStatusView3", "&Players > St&atus boxes > Align at &right-side of window", "", true},
        {"mnuStatusView4", "&Players > St&atus boxes > Place &near individual players", "", true},
        {"mnuStatusboxSize0", "&Players > &Size > &Extra small", "", true},
        {"mnuStatusboxSize1", "&Players > &Size > &Small", "", true},
        {"mnuStatusboxSize2", "&Players > &Size > &Medium", "", true},
        {"mnuStatusboxSize3", "&Players > &Size > &Large", "", true},
        {"mnuRollDice", "&Action > &Roll the dice  (Right mouse button)", "F2", true},
        {"mnuPassDice", "&Action > &Pass the dice\tP", "", true},
        {"mnuDiceRollFiles", "&Action > &Dice Roll Files ...", "F8", true},
        {"mnuAutoPlay", "&Action > Auto-&Play ...", "F3", true},
        {"mnuAutoBet", "&Action > Auto-&Bet ...", "F4", true},
        {"mnuBuyPlaceBet", "&Action > \"B&uy\" Place bet", "F5", true},
        {"mnuCallBetOn", "&Action > Call bet \"O&N\"", "F6", true},
        {"mnuCallAllBetsOn", "&Action > Call &all bets \"ON\"", "Shift+F6", true},
        {"mnuCallBetOff", "&Action > Call bet \"O&FF\"", "F7", true},
        {"mnuCallAllBetsOff", "&Action > Call a&ll bets \"OFF\"", "Shift+F7", true},
        {"mnuRemoveBet", "&Action > Re&move bet", "Del", true},
        {"mnuRemoveAllBets", "&Action > Remo&ve all bets", "Shift+Del", true},
        {"mnuFlashBets", "&Action > &Flash bets\tSpace bar", "", true},
        {"mnuKeyInBetAmounts", "&Action > &Key-in bet amounts", "F9", true},
        {"mnuDisplayBetAmounts", "&Action > D&isplay bets as numbers", "F11", true},
        {"mnuRollYourOwnNumbers", "&Action > Roll your o&wn numbers", "F12", true},
        {"mnuDisplayPropBets", "&Action > Display &center prop bets\tC", "", true},
        {"mnuSessionsLog", "&Statistics > &Sessions Log ...", "", true},
        {"mnuEventsLog", "&Statistics > E&vents Log ...", "", true},
        {"mnuSummary", "&Statistics > &Summary ...", "", true},
        {"mnuHands", "&Statistics > &Hands ...", "", true},
        {"mnuBankroll", "&Statistics > &Bankroll ...", "", true},
        {"mnuRollTotals", "&Statistics > Roll &Totals ...", "", true},
        {"mnuRollFreqs", "&Statistics > Roll &Frequencies ...", "", true},
        {"mnuBetResults", "&Statistics > Bet R&esults ...", "", true},
        {"mnuBetTrends", "&Statistics > Bet T&rends ...", "", true},
        {"mnuCheckStacks", "&Statistics > &CheckStacks ...", "", true},
        {"mnuContents", "&Help > &Contents ...", "", true},
        {"mnuAboutCraps", "&Help > &About Rollwise ...", "", true},
    };
    for (const auto& c : cases) {
        QAction* a = table->Item(c.name);
        // Stops here on a missing item, since PathOf would follow the null pointer.
        ASSERT_NE(a, nullptr) << c.name;
        EXPECT_EQ(PathOf(a), QString(c.path)) << c.name;
        EXPECT_EQ(a->shortcut().toString(), QString(c.shortcut)) << c.name;
        EXPECT_EQ(a->isEnabled(), c.enabled) << c.name;
    }
    QStringList top;
    for (QAction* a : table->menuBar()->actions()) top << a->text();
    EXPECT_EQ(top, (QStringList{"&Game", "&Players", "&Action", "&Statistics", "&Help"}));
    // Checked at design.
    EXPECT_TRUE(table->Item("mnuAutoSize")->isChecked());
    // The fresh window has the status boxes at the bottom, so the second placement item carries
    // the mark.
    EXPECT_TRUE(table->Item("mnuStatusView1")->isChecked());
    // The size items follow the boxes' size (extra small until a game sets one).
    EXPECT_TRUE(table->Item("mnuStatusboxSize0")->isChecked());
    EXPECT_FALSE(table->Item("mnuStatusboxSize1")->isChecked());
    EXPECT_EQ(table->windowTitle(), "Rollwise");
}

TEST_F(TableWindowTest, SeparatorsStandWhereTheyShould) {
    auto* action = qobject_cast<QMenu*>(table->Item("mnuAction")->menu());
    ASSERT_NE(action, nullptr);
    QStringList seq;
    // Separators have no name of their own, so a dash stands for each, and a single string
    // compares both the order of the items and their grouping.
    for (QAction* a : action->actions()) seq << (a->isSeparator() ? "-" : a->objectName());
    EXPECT_EQ(seq.join(","), "mnuRollDice,mnuPassDice,mnuDiceRollFiles,mnuAutoPlay,mnuAutoBet,-,mnuBuyPlaceBet,-,"
                             "mnuCallBetOn,mnuCallAllBetsOn,mnuCallBetOff,mnuCallAllBetsOff,-,mnuRemoveBet,"
                             "mnuRemoveAllBets,-,mnuFlashBets,mnuKeyInBetAmounts,mnuDisplayBetAmounts,"
                             "mnuRollYourOwnNumbers,mnuDisplayPropBets");
}

TEST(KeyCodes, QtKeysBecomeVirtualKeys) {
    // The expected values are Windows virtual-key codes. A digit differs by where it is typed: 5
    // on the main keyboard is '5', but on the keypad 101. With Shift held Qt reports the symbol,
    // so the exclamation mark must lead back to '1' and the right parenthesis to '0', and Backtab
    // to the same 9 as Tab.
    struct { int qt; bool shifted; bool keypad; int vk; } cases[] = {
        {Qt::Key_F2, false, false, 113}, {Qt::Key_F12, false, false, 123}, {Qt::Key_Tab, false, false, 9},
        {Qt::Key_Backtab, true, false, 9}, {Qt::Key_Left, false, false, 37}, {Qt::Key_Down, false, false, 40},
        {Qt::Key_Delete, false, false, 46}, {Qt::Key_Escape, false, false, 27}, {Qt::Key_Space, false, false, 32},
        {Qt::Key_P, false, false, 'P'}, {Qt::Key_5, false, false, '5'}, {Qt::Key_5, false, true, 101},
        {Qt::Key_Exclam, true, false, '1'}, {Qt::Key_ParenRight, true, false, '0'},
        {Qt::Key_Shift, false, false, 16}, {Qt::Key_Control, false, false, 17}, {Qt::Key_Alt, false, false, 18},
    };
    for (const auto& c : cases) EXPECT_EQ(VirtualKeyFromQt(c.qt, c.shifted, c.keypad), c.vk) << c.qt;
    // The state is a sum of bits, 1 for Shift, 2 for Ctrl and 4 for Alt, so Shift with Alt makes
    // 5.
    EXPECT_EQ(ShiftStateFromQt(Qt::ShiftModifier | Qt::AltModifier), 5);
    EXPECT_EQ(ShiftStateFromQt(Qt::ControlModifier), 2);
}

TEST_F(TableWindowTest, KeysOnTheLayoutReachTheKeyMap) {
    table->picLayout()->setFocus();
    QTest::keyClick(table->picLayout(), Qt::Key_3);
    EXPECT_EQ(g.bets.SelectedCheck, 3);
    // Seats 2 and 6 are taken and those between are empty, so Tab has to skip 3, 4 and 5 to reach
    // the next bettor.
    for (int s : {2, 6}) g.players.PlayerNames[size_t(s)] = "P";
    g.players.PlayerCount = 2;
    g.players.Bettor = 2;
    QTest::keyClick(table->picLayout(), Qt::Key_Tab);  // Tab is a table key, not focus movement
    EXPECT_EQ(g.players.Bettor, 6);
    QTest::keyClick(table->picLayout(), Qt::Key_C);
    EXPECT_EQ(g.table.PropPanel, 2);
    QTest::keyClick(table->picLayout(), Qt::Key_Space);
    EXPECT_TRUE(table->Item("mnuFlashBets")->isChecked());
    g.table.ViewWidth = 800;
    // Qt names this key by its symbol, so the window has to turn it back into the digit 2 before
    // it can pick the view to save. Entry 2 then holds the current width of 800.
    QTest::keyClick(table->picLayout(), Qt::Key_At, Qt::ShiftModifier);  // Shift+2 saves view 2
    EXPECT_EQ(g.table.SavedViews[2], 800);
}

TEST_F(TableWindowTest, KeysFromThePad) {
    QWidget pad;
    // A bare widget takes the place of the number pad, with nothing but the pad's object name to
    // be known by.
    pad.setObjectName("frmRYON");
    pad.show();
    pad.activateWindow();
    // The pad must be the active window before keys are passed on, as the table treats digits and
    // arrows differently while it has the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pad));
    g.bets.SelectedCheck = 1;
    int key = '4', shift = 0;
    table->Form_KeyDown(key, shift);  // digits stay with the pad
    key = 39;
    table->Form_KeyDown(key, shift);
    // Neither key may act: on the table's own map the digit 4 would select another check, and so
    // would the right arrow (39).
    EXPECT_EQ(g.bets.SelectedCheck, 1);
    key = 'C';
    table->Form_KeyDown(key, shift);  // the panel key acts
    EXPECT_EQ(g.table.PropPanel, 2);
}

TEST_F(TableWindowTest, HyperDriveCloseAsks) {
    g.autoplay.AutoRollActive = g.autoplay.HyperDriveActive = kOn;
    // Message box answers use the Windows values: 7 is No and 6 is Yes. With No the close is
    // refused and the window stays open; the second close, answered with Yes, goes through.
    fp.messages.answers = {{7}};
    table->close();
    EXPECT_TRUE(table->isVisible());
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].text, "Do you want to stop the Hyper-Drive?");
    EXPECT_EQ(fp.messages.shown[0].title, "Hyper-Drive Active");
    fp.messages.answers = {{6}};
    table->close();
    EXPECT_FALSE(table->isVisible());
}

TEST_F(TableWindowTest, CloseDuringARollWaitsForItsEnd) {
    g.dice.RollInProgress = kOn;
    // The close is put off, not dropped: the window stays while the roll runs, even when events
    // are processed, and then closes without a second request once RollInProgress is off.
    table->close();
    EXPECT_TRUE(table->isVisible());
    QCoreApplication::processEvents();
    EXPECT_TRUE(table->isVisible());  // still rolling
    g.dice.RollInProgress = kOff;     // the roll ends
    EXPECT_TRUE(WaitFor([&] { return !table->isVisible(); }));
}

TEST_F(TableWindowTest, ResizeTickSetsCaptionAndReportsTheStopReason) {
    // The caption takes the file name without its folder and in lower case, so this path gives
    // "big night.crp".
    g.files.GameFilePath = "/games/Big Night.crp";
    g.autoplay.HyperDriveStopReason = "Bankroll limit reached.";
    // Two resizes in quick succession share one single-shot timer, so the work is done once when
    // the size has settled. That is why one message is expected below.
    table->resize(900, 700);
    table->resize(910, 700);
    EXPECT_TRUE(table->tmrResize.isActive());
    EXPECT_TRUE(table->tmrResize.isSingleShot());
    EXPECT_TRUE(WaitFor([&] { return !table->tmrResize.isActive(); }));
    EXPECT_EQ(table->windowTitle(), "Rollwise (big night.crp)");
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].title, "Hyper-Drive Stopped");
    // The reason is emptied once it has been reported, or the next resize would report it again.
    EXPECT_TRUE(g.autoplay.HyperDriveStopReason.empty());
    EXPECT_EQ(g.files.GameModified, kOn);
}

TEST_F(TableWindowTest, StatusBoxMenus) {
    // The placement items work as switches within a group. The first trigger sets 94, the top of
    // the window, and takes the mark from the bottom item; triggering the same item again clears
    // the placement to 0.
    table->Item("mnuStatusView0")->trigger();
    EXPECT_EQ(g.table.StatusBoxPlacement, 94);
    EXPECT_TRUE(table->Item("mnuStatusView0")->isChecked());
    EXPECT_FALSE(table->Item("mnuStatusView1")->isChecked());
    table->Item("mnuStatusView0")->trigger();
    EXPECT_EQ(g.table.StatusBoxPlacement, 0);
    EXPECT_FALSE(table->Item("mnuStatusView0")->isChecked());
    // The sizes are a plain choice of one: picking a size stores its index and moves the mark.
    table->Item("mnuStatusboxSize3")->trigger();
    EXPECT_EQ(g.table.StatusBoxSize, 3);
    EXPECT_TRUE(table->Item("mnuStatusboxSize3")->isChecked());
    EXPECT_FALSE(table->Item("mnuStatusboxSize1")->isChecked());
}

}  // namespace

namespace {

TEST_F(TableWindowTest, F2RollsThroughTheRightButtonPath) {
    // With nobody seated the key must end in a message and not in a roll.
    QTest::keyClick(table->picLayout(), Qt::Key_F2);  // nobody at the table
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].title, "Bet Required");

    g.players.PlayerNames[1] = "Ann";
    g.players.Bankroll[1] = 500;
    // The count and the shooter are kept apart from the names, so seating a player by hand means
    // setting all of them to agree.
    g.players.PlayerCount = 1;
    g.players.Shooter = g.players.Bettor = 1;
    // No bet is on the table, so the requirement of one is switched off to let the roll go ahead.
    g.bets.BetNeededToShoot = 0;
    g.players.RecordEvents = g.players.RecordRolls = kOn;
    // Counts are compared with this starting value, so rolls already in the session do not matter.
    const int64_t before = SessionRollCount();
    QTest::keyClick(table->picLayout(), Qt::Key_F2);
    EXPECT_EQ(SessionRollCount(), before + 1);
    bool rollLine = false;
    // rfind from position 0 matches only at the start of the line, so the text elsewhere in a log
    // line does not count.
    for (const auto& line : fp.eventsLog.lines) rollLine |= line.rfind(" Roll #1:", 0) == 0;
    EXPECT_TRUE(rollLine);
    table->Item("mnuRollDice")->trigger();  // the menu item takes the same path
    EXPECT_EQ(SessionRollCount(), before + 2);
}

}  // namespace

namespace {

TEST_F(TableWindowTest, RealPadHandsItsKeysToTheTable) {
    // The item opens the pad on the first trigger and closes it on the second, and its mark
    // follows the pad's state.
    table->Item("mnuRollYourOwnNumbers")->trigger();
    frmRYON* pad = frmRYON::OpenPad();
    ASSERT_NE(pad, nullptr);
    EXPECT_TRUE(table->Item("mnuRollYourOwnNumbers")->isChecked());
    pad->activateWindow();
    // Unlike the bare widget above, this is the real pad, so the clicks also go through its own
    // key handling before they reach the table.
    ASSERT_TRUE(QTest::qWaitForWindowActive(pad));
    g.bets.SelectedCheck = 1;
    QTest::keyClick(pad, Qt::Key_3);
    QTest::keyClick(pad, Qt::Key_Right);
    EXPECT_EQ(g.bets.SelectedCheck, 1);  // the pad's digits and arrows stay with it
    QTest::keyClick(pad, Qt::Key_C);
    EXPECT_EQ(g.table.PropPanel, 2);     // the panel key reaches the table
    table->Item("mnuRollYourOwnNumbers")->trigger();
    // Closing is finished through the event loop, so events are processed before the pad is looked
    // for again.
    QApplication::processEvents();
    EXPECT_EQ(frmRYON::OpenPad(), nullptr);
    EXPECT_FALSE(table->Item("mnuRollYourOwnNumbers")->isChecked());
}

}  // namespace

namespace {

TEST_F(TableWindowTest, LendsItsCaptionAndTimersToARun) {
    // The run is handed no window here: RunDisplay has to lead to the table that the fixture
    // opened, which shows in that window's title and timers.
    RunDisplay().SetTableCaption("Rollwise Hyper-Drive Active");
    EXPECT_EQ(table->windowTitle(), "Rollwise Hyper-Drive Active");
    EXPECT_FALSE(RunDisplay().TableMinimized());
    // A run can halt the timers for its duration, and they must start again afterwards.
    RunDisplay().SetTableTimers(false);
    EXPECT_FALSE(table->tmrCheckRing.isActive());
    EXPECT_FALSE(table->tmrAmt.isActive());
    RunDisplay().SetTableTimers(true);
    EXPECT_TRUE(table->tmrCheckRing.isActive());
}

}  // namespace

namespace {

TEST_F(TableWindowTest, KeyInBetAmounts) {
    QTest::keyClick(table->picLayout(), Qt::Key_F9);  // nobody seated
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].title, "Key-in Bet Amounts");
    EXPECT_EQ(fp.messages.shown[0].text,
              "Unable to use this feature at this time because there are no players at the table.");
    EXPECT_EQ(fp.messages.shown[0].style, 513);
    EXPECT_FALSE(table->Item("mnuKeyInBetAmounts")->isChecked());
    EXPECT_FALSE(table->txtEnterBet->isVisible());

    g.players.PlayerNames[1] = "Ann";
    g.players.Bankroll[1] = 500;
    g.players.PlayerCount = 1;
    g.players.Shooter = g.players.Bettor = 1;
    // The tag says which bet the entry box stands on, so it has to be set before the box opens.
    g.table.EnterBetTag = 33;  // Place 6
    QTest::keyClick(table->picLayout(), Qt::Key_F9);
    EXPECT_TRUE(table->Item("mnuKeyInBetAmounts")->isChecked());
    ASSERT_TRUE(table->txtEnterBet->isVisible());
    EXPECT_EQ(table->txtEnterBet->text(), "0");
    // Selecting the whole text makes the first key replace the "0" and not extend it.
    table->txtEnterBet->selectAll();
    QTest::keyClicks(table->txtEnterBet, "12.345");
    // The third decimal is refused as it is typed, not rounded: 12.345 stays at 12.34.
    // EnterBetText follows the box key by key, before any commit.
    EXPECT_EQ(table->txtEnterBet->text(), "12.34");  // two decimals on a bet
    EXPECT_EQ(g.table.EnterBetText, "12.34");
    QTest::keyClick(table->txtEnterBet, Qt::Key_F9);  // goes to the key map: commits, then leaves key-in mode
    EXPECT_FALSE(table->txtEnterBet->isVisible());
    EXPECT_FALSE(table->Item("mnuKeyInBetAmounts")->isChecked());
}

// What is typed into the entry box, keys one by one, then Return: the
// comma stays in the box (from the main keyboard or the keypad's decimal
// key, which types it under a German layout), and the amount is read as
// every amount box reads one. A comma that separates no thousands is
// refused with the one notice: the bet stays as it was and the box still
// shows what was typed.
TEST_F(TableWindowTest, TheEntryBoxKeepsTheCommaAndReadsTheAmountAtTheCommit) {
    g.players.PlayerNames[1] = "Ann";
    // The bankroll and the limit are set well above the largest amount typed, 2,000, so a refusal
    // can come only from the way the amount is written.
    g.players.Bankroll[1] = 50000;
    g.players.PlayerCount = 1;
    g.players.Shooter = g.players.Bettor = 1;
    g.bets.MaxPlacardBet = 5000;
    g.table.EnterBetTag = 43;  // Pass Line
    QTest::keyClick(table->picLayout(), Qt::Key_F9);
    ASSERT_TRUE(table->txtEnterBet->isVisible());
    QLineEdit* box = table->txtEnterBet;
    const Money standing = 10;
    // A key as it comes: a comma from the keypad carries the keypad flag.
    struct Key {
        Qt::Key key;
        bool keypad;
    };
    // Turns a text into the keys that type it. A digit is reached by its distance from '0', so "2"
    // gives Key_0 + 2, and only commas take the keypad flag of the case.
    auto keys = [](const char* text, bool keypadComma) {
        std::vector<Key> out;
        for (const char* c = text; *c; ++c) {
            if (*c == ',') out.push_back({Qt::Key_Comma, keypadComma});
            else if (*c == '.') out.push_back({Qt::Key_Period, false});
            else if (*c == '-') out.push_back({Qt::Key_Minus, false});
            else out.push_back({Qt::Key(Qt::Key_0 + (*c - '0')), false});
        }
        return out;
    };
    // A comma counts as a thousands separator only when exactly three digits follow it and the
    // group before it has no leading zero: 1,000 passes, while 2,5 and 1,23 are too short, 1,0000
    // is too long and 0,250 starts with a zero. A refused row expects the standing bet of 10.
    const struct {
        const char* typed;
        bool keypadComma;
        bool refused;
        Money bet;  // after Return
    } cases[] = {
        {"1,000", false, false, 1000},  {"1,000", true, false, 1000}, {"2,000", true, false, 2000},
        {"25", false, false, 25},       {"2,5", false, true, standing}, {"2,5", true, true, standing},
        {"1,23", false, true, standing}, {",5", false, true, standing}, {",5", true, true, standing},
        {"0,250", false, true, standing}, {"0,325", true, true, standing}, {"00,006,006", false, true, standing},
        {"1,0000", false, true, standing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typed << (c.keypadComma ? " (keypad comma)" : ""));
        // The bet and the seat's total are cleared together, so that the two agree before 10 is
        // keyed in.
        g.bets.BetAmount[size_t(BS(43, 1))] = Money();
        g.bets.TotalBetsUp[1] = Money();
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, "10");
        QTest::keyClick(box, Qt::Key_Return);
        // A standing bet of 10 is put up first and confirmed, so that a refused amount can be told
        // from one that cleared or changed the bet.
        ASSERT_EQ(g.bets.BetAmount[size_t(BS(43, 1))], standing);
        // Forgets the messages of earlier rounds, so the counts below belong to this amount alone.
        fp.messages.shown.clear();
        box->selectAll();
        for (const Key& k : keys(c.typed, c.keypadComma))
            QTest::keyClick(box, k.key, k.keypad ? Qt::KeypadModifier : Qt::NoModifier);
        // The box itself must not filter the comma; judging the amount is left to the commit.
        EXPECT_EQ(box->text().toStdString(), c.typed) << "every key stays in the box";
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(g.bets.BetAmount[size_t(BS(43, 1))], c.bet);
        if (c.refused) {
            ASSERT_EQ(fp.messages.shown.size(), 1u);
            EXPECT_EQ(fp.messages.shown[0].title, "Amount Not Accepted");
            EXPECT_NE(fp.messages.shown[0].text.find("\"" + std::string(c.typed) + "\" is not an amount"),
                      std::string::npos);
            EXPECT_EQ(box->text().toStdString(), c.typed) << "the box still shows what was typed";
            EXPECT_TRUE(box->isVisible());
            // A key that moves the box or leaves key-in mode commits first:
            // refused, it does nothing more, and the text stays to be mended.
            for (Qt::Key k : {Qt::Key_Right, Qt::Key_F9}) {
                fp.messages.shown.clear();
                QTest::keyClick(box, k);
                EXPECT_EQ(fp.messages.shown.size(), 1u) << k;
                // An unchanged tag shows that the right arrow did not move the box on to another
                // bet, and the visible box that F9 did not leave key-in mode.
                EXPECT_EQ(g.table.EnterBetTag, 43) << k;
                EXPECT_TRUE(box->isVisible()) << k;
                EXPECT_EQ(box->text().toStdString(), c.typed) << k;
            }
        } else {
            EXPECT_TRUE(fp.messages.shown.empty());
            // After an accepted commit the box shows the bet as PlainMoney writes it, not
            // necessarily as it was typed.
            EXPECT_EQ(box->text().toStdString(), PlainMoney(c.bet));
        }
    }
}

}  // namespace

namespace {

TEST_F(TableWindowTest, OpeningAMenuEndsAClickModeAndTheGameMenuAsksFirst) {
    g.table.LayoutClickMode = 4;
    QMenu* action = table->Item("mnuAction")->menu();
    // popup returns at once, where exec would wait for the menu to close, so the effect of opening
    // can be checked on the next line.
    action->popup(QPoint(10, 10));
    EXPECT_EQ(g.table.LayoutClickMode, 0);
    action->close();

    g.autoplay.AutoRollActive = kOn;  // plain auto-roll
    // 7 is No. The question is asked while the menu opens, and refusing to stop the run has to
    // close the menu again.
    fp.messages.answers = {{7}};
    QMenu* game = table->Item("mnuGame")->menu();
    game->popup(QPoint(10, 10));
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].title, "Auto-Roll Active");
    // The menu goes away through the event loop, so its closing is awaited.
    EXPECT_TRUE(WaitFor([&] { return !game->isVisible(); }));
    EXPECT_EQ(g.autoplay.AutoRollActive, kOn);  // No: the run goes on
}

}  // namespace

namespace {

TEST_F(TableWindowTest, ZOpensAndClosesTheTablePad) {
    QTest::keyClick(table->picLayout(), Qt::Key_Z);
    EXPECT_TRUE(table->Item("mnuTableMove")->isChecked());
    EXPECT_EQ(g.table.MoveWindowOpen, kOn);
    QWidget* pad = nullptr;
    // The pad is found by its object name among the top-level windows, and hidden ones are left
    // out.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmMove" && w->isVisible()) pad = w;
    ASSERT_NE(pad, nullptr);
    g.bets.SelectedCheck = 1;
    QTest::keyClick(pad, Qt::Key_Left);  // the pad's keys act on the table (arrows too)
    // The arrow wraps round: left of check 1 is check 7. The number pad keeps its arrows, but this
    // pad passes them on.
    EXPECT_EQ(g.bets.SelectedCheck, 7);
    QTest::keyClick(table->picLayout(), Qt::Key_Z);
    // The second Z closes the pad, and its flag is cleared some events later.
    EXPECT_TRUE(WaitFor([&] { return g.table.MoveWindowOpen == kOff; }));
    EXPECT_FALSE(table->Item("mnuTableMove")->isChecked());
}

}  // namespace

namespace {

TEST_F(TableWindowTest, SecondaryWindowsOpenOnceAndComeBackFromMinimised) {
    table->Item("mnuCheckStacks")->trigger();
    QWidget* first = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmCheckStacks" && w->isVisible()) first = w;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(g.players.CheckStacksWindowOpen, kOn);
    // A minimised window still counts as visible in Qt, so the second trigger must find it and
    // bring it back instead of opening another. The count below would be 2 if it did not.
    first->showMinimized();
    table->Item("mnuCheckStacks")->trigger();
    int shown = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmCheckStacks" && w->isVisible()) ++shown;
    EXPECT_EQ(shown, 1);  // the same window again
    EXPECT_FALSE(first->isMinimized());
    table->Item("mnuEventsLog")->trigger();
    EXPECT_EQ(g.players.EventsLogWindowOpen, kOn);
    table->Item("mnuAutoPlay")->trigger();
    EXPECT_EQ(g.autoplay.AutoPlayWindowOpen, kOn);
}

}  // namespace

namespace {

TEST_F(TableWindowTest, F1OpensTheTopicUnderThePointer) {
    // The context number is set directly here in place of moving the pointer over the layout.
    g.table.TableHelpContext = 49;
    QTest::keyClick(table->picLayout(), Qt::Key_F1);
    // Comparing the whole list also shows that one key press opens the topic once.
    EXPECT_EQ(fp.help.topics, std::vector<int32_t>{49});
    EXPECT_TRUE(fp.messages.shown.empty());
}

}  // namespace
