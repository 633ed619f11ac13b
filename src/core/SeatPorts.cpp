#include "core/SeatPorts.h"

#include "autobet/compiler/Build.h"

#include "state/Globals.h"
#include "core/Numeric.h"

namespace {

struct NoSeatWindows final : SeatWindowPort {
    void ShowStatusBox(int) override {}
    void HideStatusBox(int) override {}
    void ArrangeStatusBoxes() override {}
    void DrawStatusBoxes() override {}
    void BringStatusBoxToFront(int) override {}
    void RefreshWindow(PlayerWindow) override {}
    bool ConfigureWindowActive() override { return false; }
    bool ChooseSessionsLogFile(std::string&) override { return false; }
    void DrawCheckOnLayout(int, int, int) override {}
};

NoSeatWindows noSeatWindows;
SeatWindowPort* seatWindows = nullptr;

PlayerNameCheck nameCheck = nullptr;

}  // namespace

void SetSeatWindowPort(SeatWindowPort* port) { seatWindows = port; }
SeatWindowPort& SeatWindows() { return seatWindows ? *seatWindows : noSeatWindows; }

void SetPlayerNameCheck(PlayerNameCheck check) { nameCheck = check; }
void CheckPlayerName(int seat, std::string& name) { (nameCheck ? nameCheck : CheckNameAgainstVocabulary)(seat, name); }
