#include "commands/TableCommands.h"

#include <cmath>
#include <filesystem>

#include "autobet/hotkeys/HotKeyFile.h"
#include "state/Globals.h"
#include "core/Messages.h"
#include "core/Numeric.h"
#include "core/Ports.h"
#include "core/TextHelpers.h"
#include "commands/GameFile.h"
#include "commands/GameMenu.h"
#include "stats/BankrollPrint.h"
#include "stats/SessionsLog.h"
#include "game/TableBets.h"
#include "game/WorkingStates.h"
#include "table/TableView.h"

bool RunGuard(bool anyAutoRoll) {
    if (anyAutoRoll && g.autoplay.AutoRollActive) {
        Runs().AskToStopRun();
        return true;
    }
    return Runs().AskToStopPlay();
}

bool StopPlayBeforeClose() {
    if (g.autoplay.AutoRollActive) return Runs().AskToStopRun();
    if (g.autobet.AutoBetRunning) {
        if (!Runs().AskToInterruptScript()) return false;
        g.autobet.AutoBetRunning = kOff;
    }
    return true;
}

void ChangeBettor(int dir) {
    auto& p = g.players;
    auto& t = g.table;
    int slot = 0;
    if (t.EnterBetTag > 99 && p.Bettor >= 1 && p.Bettor <= 8) {
        slot = 4;
        for (int s = 1; s <= 3; ++s)
            if (p.CheckStackSlots[size_t(s)][size_t(p.Bettor)] == t.EnterBetTag) { slot = s; break; }
    }
    for (int i = 0; i < 8; ++i) {
        p.Bettor += dir;
        if (p.Bettor < 1) p.Bettor = 8;
        if (p.Bettor > 8) p.Bettor = 1;
        if (!p.PlayerNames[size_t(p.Bettor)].empty()) break;
    }
    if (slot) t.EnterBetTag = p.CheckStackSlots[size_t(slot)][size_t(p.Bettor)];
}

int NextRailSelection(int sel, bool left) {
    // Left runs along these rings, Right the other way.
    static constexpr int kChecks[] = {5, 4, 3, 2, 1, 7, 8, 9, 10};
    static constexpr int kTools[] = {990, 991, 992};
    auto step = [&](const int* ring, int n) {
        for (int i = 0; i < n; ++i)
            if (ring[i] == sel) return ring[(i + (left ? 1 : n - 1)) % n];
        return sel;
    };
    if (sel >= 990) return step(kTools, 3);
    return step(kChecks, 9);
}

void SaveView(int n) {
    if (n < 0 || n > 9) return;
    auto& t = g.table;
    t.SavedViews[size_t(n)] = t.ViewWidth;
    t.SavedViews[size_t(n + 10)] = t.ViewAngle;
    t.SavedViews[size_t(n + 20)] = t.ViewOriginX;
    t.SavedViews[size_t(n + 30)] = t.ViewOriginY;
}

bool RestoreView(int n) {
    if (n < 0 || n > 9) return false;
    auto& t = g.table;
    if (t.SavedViews[size_t(n)] < kMinViewWidth) return false;
    t.AutoSizeChecked = kOff;
    // A view from a game file may be wider than any view a user can make:
    // it comes back within the widths, as a view entered does.
    t.ViewWidth = CheckedViewWidth(t.SavedViews[size_t(n)]);
    t.ViewOriginX = t.SavedViews[size_t(n + 20)];
    t.ViewOriginY = t.SavedViews[size_t(n + 30)];
    SetViewAngle(t.SavedViews[size_t(n + 10)]);
    UpdateViewScales();
    Screens().DrawTable();
    return true;
}

void NextPropPanel() {
    auto& t = g.table;
    const bool big68 = g.bets.UseBig68;
    t.PropPanel = t.PropPanel >= 3 || (t.PropPanel == 2 && !g.bets.UseSpecialPropBets) ? 1 : t.PropPanel + 1;
    int& b = t.EnterBetTag;
    switch (t.PropPanel) {
    case 1:
        if ((b >= 64 && b <= 89) || (b == 90 && big68)) b = 63;
        break;
    case 2:
        if ((b >= 52 && b <= 63 && b != 62) || (b >= 84 && b != 90 && b <= 91)) b = 64;
        break;
    case 3:
        if ((b >= 52 && b <= 83 && b != 62) || b == 91 || (b == 90 && big68)) b = 88;
        break;
    }
    Screens().DrawTable();
    g.files.GameModified = kOn;
}

bool ToggleStatusPlacement(int index) {
    if (index < 0 || index > 4) return false;
    auto& t = g.table;
    if (t.StatusBoxPlacement == index + 94) {
        t.StatusBoxPlacement = 0;  // unchecked: the boxes stay where they are
        return false;
    }
    t.StatusBoxPlacement = index + 94;
    g.files.GameModified = kOn;
    return true;
}

std::string TableCaption(bool minimised) {
    if (minimised) return g.autoplay.HyperDriveActive ? "Rollwise Hyper-Drive Active" : "Rollwise";
    const std::string name = FileNameOf(g.files.GameFilePath);
    if (g.files.GameFilePath.empty() || EqualsNoCase(name, "default.crp")) return "Rollwise";
    return "Rollwise (" + ToLower(name) + ")";
}

bool ReportHyperDriveStop() {
    auto& reason = g.autoplay.HyperDriveStopReason;
    if (reason.empty()) return false;
    const std::string shown = reason;
    reason.clear();
    ShowMessage(shown, "Hyper-Drive Stopped", 1, 540);
    return shown == "Stopped due to end of Dice Roll File reached.";
}

void NoteTableWindowPlace(double left, double top, double width, double height) {
    const auto& t = g.table;
    if (std::lround(top) != std::lround(t.TableWindowTop) || std::lround(left) != std::lround(t.TableWindowLeft) ||
        std::lround(height) != std::lround(t.TableWindowHeight) || std::lround(width) != std::lround(t.TableWindowWidth))
        g.files.GameModified = kOn;
}

bool RunShutdownSequence() {
    Events().DoEvents();
    // Each seat's unsaved script, the probabilities and the session are
    // offered for saving; a Cancel from any of them keeps the program open.
    // The whole game is then written to AppFolder + "default.crp" and the
    // hot-key table to "HotKeys.dta" (SaveHotKeys).
    if (!RunSavePrompts(true)) return false;
    // Finished sessions whose append failed get their last chance.
    if (!OfferUnloggedSessions()) return false;
    std::error_code folder;
    if (!g.core.AppFolder.empty() && std::filesystem::is_directory(g.core.AppFolder, folder)) {
        // A game that cannot be written (a full disk) is not lost without
        // the user's word: they may free space and try again, close without
        // it, or keep the program open.
        std::string failure;
        while (!SaveGameFile(g.core.AppFolder + "default.crp", &failure)) {
            const int answer = ShowMessage(failure + "\r\rDo you want to try again?\r\r"
                                                     "No closes the program without saving the game.",
                                           "Unable to Save Game File", 5134, 105);
            if (answer == kAnswerNo) break;
            if (answer != kAnswerYes) return false;
        }
        // A hot-key table that cannot be written is reported; the program
        // still closes and the old file stays as it was.
        if (!TrapStep("Save Hot-Keys", 75, [] { SaveHotKeys(); }))
            ShowMessage("The Hot-Keys could not be saved to:\r\r" + HotKeyFilePath() + "\r\r" + g.core.LastErrorText,
                        "Hot-Keys", 513, 0);
    }

    // The roll clipboard file goes.
    std::error_code ec;
    const std::string clip = g.core.AppFolder + "rollcopyfile.rll";
    if (std::filesystem::exists(clip, ec)) std::filesystem::remove(clip, ec);
    // A begun page of bankroll graphs goes to the printer.
    EndBankrollPrinting();
    return true;
}

bool CommitForCommand() {
    if (!g.table.EnterBetVisible) return true;
    g.core.MsgText.clear();
    CommitTypedBet();
    return g.core.MsgText.empty();
}

void CallAllBets(bool on) {
    const int seat = g.players.Bettor;
    if (seat < 1 || seat > 8) return;
    auto& b = g.bets;
    for (int bet = 1; bet <= kLastBet; ++bet) {
        if ((bet >= 7 && bet <= 12) || (bet >= 19 && bet <= 24) || bet == 43 || bet == 46 || bet == 48) continue;
        const size_t at = size_t(BS(bet, seat));
        if (b.BetAmount[at].Raw() == 0) continue;
        const int32_t calledOtherWay = on ? -1 : 2;
        if (b.BetWorkingState[at] == calledOtherWay) ResetBetWorking(seat, bet);
        else b.BetWorkingState[at] = on ? 2 : -1;
    }
    Screens().RefreshLayout();
    g.files.GameModified = kOn;
}

void RemoveAllBets() {
    const int seat = g.players.Bettor;
    if (seat < 1 || seat > 8) return;
    const int32_t kept = g.core.NoticeFlags;
    g.core.NoticeFlags = 0;
    for (int bet = 1; bet <= kLastBet; ++bet) RemoveBet(seat, bet);
    g.core.NoticeFlags = kept;
    Screens().RefreshLayout();
    g.files.GameModified = kOn;
}

namespace {
bool HasBet(int seat, int bet) { return g.bets.BetAmount[size_t(BS(bet, seat))].Raw() != 0; }
}  // namespace

int RemoveTargetOf(int area) {
    const int seat = g.players.Bettor;
    if (seat < 1 || seat > 8) return 0;
    if (area == 0 || (area > kLastBet && (area < 101 || area > 104))) return 0;
    if (area >= 13 && area <= 18 && !HasBet(seat, area)) return area - 6;
    if (area == 47 && !HasBet(seat, 47)) return 46;
    if (area >= 101) return g.players.CheckStackSlots[size_t(area - 100)][size_t(seat)];
    return area;
}

int BuyTargetOf(int area) {
    const int seat = g.players.Bettor;
    if (seat < 1 || seat > 8 || area < 1 || area > kLastBet) return 0;
    return area == 47 && !HasBet(seat, 47) ? 46 : area;
}
