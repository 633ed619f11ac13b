/*
 * Ties the windows' places and open flags to records 2 and 3 of the game file and puts the windows
 * back after a game was read. One table of pointers into the state serves the record steps, the
 * open flags and the restoring. Before a save, the table window's place and the open flags are
 * gathered into the GameFileRefs, which the record steps write; on reading, the same steps fill
 * them. WindowsOpened then stores them in g as a pending restore, which RestoreGameWindows carries
 * out once a windows' port is set.
 */
#include "commands/GameWindows.h"

#include "commands/GameFile.h"
#include "core/Ports.h"
#include "core/TextHelpers.h"

namespace {

using S = RecordStream;

GameFilePort gSilentPort;
// constinit makes the compiler insist that the slot needs no start-up code, so it can be used
// while other files' static objects are still being built.
constinit PortSlot<GameFilePort> gPort{gSilentPort};

// A secondary window's entry in the window table and where records 2 and 3
// keep it: the open flag in `slot`, then Top, Left and, for a sizable
// window, Height and Width.
struct WindowEntry {
    GameWindow window;
    int record, slot;
    // These point into the Globals the table was built from, so an entry is good only as long as
    // that object lives.
    Flag* open;
    // Null height and width mark a window of fixed size; both must be tested before use.
    float *top, *left, *height = nullptr, *width = nullptr;
};

// The window table, in the order the windows are reopened.
std::array<WindowEntry, kGameWindows> WindowTable(Globals& G) {
    auto& st = G.stats;
    auto& p = G.players;
    auto& t = G.table;
    auto& ab = G.autobet;
    auto& rf = G.rollfiles;
    auto& ap = G.autoplay;
    using W = GameWindow;
    // The rows must stay in the order of GameWindow, because WindowOpenFlag uses the enum value as
    // the index. Slots are taken in steps of five even for windows without a size; slot 25 of
    // record 3 lies between two windows and holds the split of the roll totals.
    return {{
        {W::RollFiles, 2, 5, &rf.RollFilesWindowOpen, &rf.RollFilesWindowTop, &rf.RollFilesWindowLeft,
         &rf.RollFilesWindowHeight, &rf.RollFilesWindowWidth},
        {W::AutoPlay, 2, 10, &ap.AutoPlayWindowOpen, &ap.AutoPlayWindowTop, &ap.AutoPlayWindowLeft},
        {W::AutoBet, 2, 15, &ab.AutoBetWindowOpen, &ab.AutoBetWindowTop, &ab.AutoBetWindowLeft, &ab.AutoBetWindowHeight,
         &ab.AutoBetWindowWidth},
        {W::DiceRolls, 2, 20, &t.DiceRollsWindowOpen, &t.DiceRollsWindowTop, &t.DiceRollsWindowLeft,
         &t.DiceRollsWindowHeight, &t.DiceRollsWindowWidth},
        {W::Sessions, 3, 0, &st.SessionsWindowOpen, &st.SessionsWindowTop, &st.SessionsWindowLeft,
         &st.SessionsWindowHeight, &st.SessionsWindowWidth},
        {W::EventsLog, 3, 5, &p.EventsLogWindowOpen, &p.EventsLogWindowTop, &p.EventsLogWindowLeft,
         &p.EventsLogWindowHeight, &p.EventsLogWindowWidth},
        {W::Summary, 3, 10, &st.SummaryWindowOpen, &st.SummaryWindowTop, &st.SummaryWindowLeft},
        {W::Bankroll, 3, 15, &st.BankrollWindowOpen, &st.BankrollWindowTop, &st.BankrollWindowLeft,
         &st.BankrollWindowHeight, &st.BankrollWindowWidth},
        {W::RollTotals, 3, 20, &st.RollTotalsWindowOpen, &st.RollTotalsWindowTop, &st.RollTotalsWindowLeft,
         &st.RollTotalsWindowHeight, &st.RollTotalsWindowWidth},
        {W::RollFreqs, 3, 26, &st.RollFreqsWindowOpen, &st.RollFreqsWindowTop, &st.RollFreqsWindowLeft},
        {W::BetResults, 3, 31, &st.BetResultsWindowOpen, &st.BetResultsWindowTop, &st.BetResultsWindowLeft},
        {W::BetTrends, 3, 36, &st.BetTrendsWindowOpen, &st.BetTrendsWindowTop, &st.BetTrendsWindowLeft,
         &st.BetTrendsWindowHeight, &st.BetTrendsWindowWidth},
        {W::CheckStacks, 3, 41, &p.CheckStacksWindowOpen, &p.CheckStacksWindowTop, &p.CheckStacksWindowLeft,
         &p.CheckStacksWindowHeight, &p.CheckStacksWindowWidth},
        {W::Hands, 3, 46, &st.HandsWindowOpen, &st.HandsWindowTop, &st.HandsWindowLeft},
        {W::HotKeys, 3, 51, &ab.HotKeysWindowOpen, &ab.HotKeysWindowTop, &ab.HotKeysWindowLeft,
         &ab.HotKeysWindowHeight, &ab.HotKeysWindowWidth},
        {W::Move, 3, 61, &t.MoveWindowOpen, &t.MoveWindowTop, &t.MoveWindowLeft},
    }};
}

// The windows of one record: open flag, Top, Left, then Height and Width.
void WindowSlots(S& s, Globals& G, GameFileRefs& f, int record) {
    for (const WindowEntry& e : WindowTable(G)) {
        if (e.record != record) continue;
        // The flag goes through the refs and not through *e.open, which tells whether a window is
        // loaded now: reading a file must not claim a window is open before it has loaded.
        s.FlagSingle(e.slot, f.windowOpen[size_t(e.window)]);
        s.Single(e.slot + 1, *e.top);
        s.Single(e.slot + 2, *e.left);
        if (e.height) s.Single(e.slot + 3, *e.height);
        if (e.width) s.Single(e.slot + 4, *e.width);
    }
}

// The windows' names, by GameWindow.
constexpr const char* kWindowNames[kGameWindows] = {
    "frmDiceRollFiles", "frmAutoPlay", "frmAutoBet", "frmRYON", "frmSessions", "frmEventsLog", "frmSummary", "frmBankroll",
    "frmRollTotals", "frmRollFreqs", "frmBetResults", "frmBetTrends", "frmCheckStacks", "frmHands", "frmHotKeys", "frmMove"};

constexpr GameRecordShare kHead[] = {
    // Record 2: the table window, four secondary windows, the status boxes.
    {2, 1, [](S& s, Globals& G, GameFileRefs& f, int) {
         auto& t = G.table;
         // 15 stands in when the screen's scale is not known, which also keeps the division on
         // reading from dividing by zero.
         const double tx = G.core.TwipsPerPixelX > 0 ? G.core.TwipsPerPixelX : 15;
         const double ty = G.core.TwipsPerPixelY > 0 ? G.core.TwipsPerPixelY : 15;
         s.One([&] {
             s.LongSingle(0, f.table.state);
             s.Single(1, f.table.top);
             s.Single(2, f.table.left);
             s.Single(3, f.table.height);
             s.Single(4, f.table.width);
             WindowSlots(s, G, f, 2);
             for (int seat = 1; seat <= 8; ++seat) {
                 // The state counts pixels and the file twips. At 15 twips per pixel a left of 100
                 // is written as 1500 and read back as 100. Seats 1 to 8 use slots 30 to 37 for
                 // left and 38 to 45 for top.
                 float left = float(t.StatusBoxLeft[size_t(seat)] * tx), top = float(t.StatusBoxTop[size_t(seat)] * ty);
                 s.Single(29 + seat, left);
                 s.Single(37 + seat, top);
                 // Written back only on reading, so that a save does not alter the positions by a
                 // trip through float.
                 if (!s.Writing()) {
                     t.StatusBoxLeft[size_t(seat)] = left / tx;
                     t.StatusBoxTop[size_t(seat)] = top / ty;
                 }
             }
         });
     }},
    // Record 3: the other secondary windows and the file dialog.
    {3, 1, [](S& s, Globals& G, GameFileRefs& f, int) {
         s.One([&] {
             WindowSlots(s, G, f, 3);
             s.Single(25, G.stats.RollTotalsSplit);
             // Slots 56 to 60 lie between the hot keys window (51 to 55) and the move window (from
             // 61), so neither range can grow.
             s.Single(56, G.files.FileDialogTop);
             s.Single(57, G.files.FileDialogLeft);
             s.Single(58, G.files.FileDialogHeight);
             s.Single(59, G.files.FileDialogWidth);
             s.LongSingle(60, G.files.FileDialogFolderWidth);
         });
     }},
};

// Takes the live values just before the records are written. The secondary windows' places need no
// such step, as the record steps take them straight from the state.
void Saving(GameFileRefs& f) {
    f.table = GameFileWindows().CurrentTablePlace();
    for (const WindowEntry& e : WindowTable(g)) f.windowOpen[size_t(e.window)] = *e.open;
}

}  // namespace

const GameFileSubsystem kWindowsGameFile = {.name = "windows", .head = kHead, .saving = Saving};

void WindowsOpened(const GameFileRefs& f) {
    auto& t = g.table;
    t.TableWindowTop = f.table.top;
    t.TableWindowLeft = f.table.left;
    t.TableWindowHeight = f.table.height;
    t.TableWindowWidth = f.table.width;
    g.files.WindowsToRestore = kOn;
    // The window state has no field in the table's own settings, so it waits here with the open
    // flags until the restoring.
    g.files.RestoreTableState = f.table.state;
    for (int w = 0; w < kGameWindows; ++w) g.files.RestoreWindowOpen[size_t(w)] = ToFlag(f.windowOpen[size_t(w)] != 0);
    // Without a port this returns at once and everything stored above stays pending.
    RestoreGameWindows();
}

// With no real window to ask, the state is given as 0 and the place is the one last loaded.
TableWindowPlace GameFilePort::CurrentTablePlace() {
    const auto& t = g.table;
    return {0, t.TableWindowTop, t.TableWindowLeft, t.TableWindowHeight, t.TableWindowWidth};
}

GameFilePort& GameFileWindows() { return *gPort; }
void SetGameFilePort(GameFilePort* port) { gPort.Set(port); }

const char* GameWindowName(GameWindow w) { return kWindowNames[size_t(w)]; }

// The table is a temporary, but the pointer taken from it leads into g, so the reference stays
// good after the table is gone.
Flag& WindowOpenFlag(GameWindow w) { return *WindowTable(g)[size_t(w)].open; }

void RestoreGameWindows() {
    auto& files = g.files;
    if (!files.WindowsToRestore || !gPort.IsSet()) return;  // no windows yet
    // Cleared before any window is touched, so a call that comes in while the windows load finds
    // nothing waiting.
    files.WindowsToRestore = kOff;
    const auto& t = g.table;
    GameFilePort& port = *gPort;
    port.PlaceTableWindow({files.RestoreTableState, t.TableWindowTop, t.TableWindowLeft, t.TableWindowHeight,
                           t.TableWindowWidth});
    std::string failed;
    for (const WindowEntry& e : WindowTable(g)) {
        const bool open = files.RestoreWindowOpen[size_t(e.window)] != 0;
        // Called for closed windows too, so that those open from the game before are shut.
        port.RestoreWindow(e.window, open);
        // A window sets its open flag as it loads: one that did not is
        // closed again rather than left half made.
        if (open && !*e.open) {
            port.RestoreWindow(e.window, false);
            failed += std::string(failed.empty() ? "" : ", ") + GameWindowName(e.window);
        }
    }
    // Set only when a window failed, so a clean restore leaves the last-error text alone. Two
    // failures read like "frmSessions, frmHands".
    if (!failed.empty()) SetLastError("Windows that could not be reopened: " + failed, 0, "Restore Game Windows");
}
