/*
 * Holds the current seat window port and falls back to a do-nothing one.
 */
#include "core/SeatPorts.h"

#include "core/Ports.h"

namespace {

// Both questions answer false, so callers see no active window and no chosen file, and the path
// stays as it was.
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
// constinit makes the slot ready before any dynamic initialiser runs.
constinit PortSlot<SeatWindowPort> seatWindows{noSeatWindows};

}  // namespace

void SetSeatWindowPort(SeatWindowPort* port) { seatWindows.Set(port); }
SeatWindowPort& SeatWindows() { return *seatWindows; }

