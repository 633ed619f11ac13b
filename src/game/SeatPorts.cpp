/*
 * Forwards seat code's calls to whichever window port and name check are installed, and falls back
 * on windows that do nothing and a check that refuses numeric names. Only the pointers are kept,
 * so an installed port must outlive its use, and passing null brings the fallback back.
 */
#include "game/SeatPorts.h"

#include "core/Globals.h"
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

// A name that reads whole as a number would be taken for one in a script.
bool ReadsAsNumber(const std::string& name) {
    std::string t = Trim(name);
    if (t.empty()) return false;
    size_t i = (t[0] == '+' || t[0] == '-') ? 1 : 0;
    bool digit = false, point = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9') digit = true;
        else if (t[i] == '.' && !point) point = true;
        else if (t[i] != ',') return false;
    }
    // At least one digit is needed: "-1,200.5" reads as a number, while "+" or "," alone does not,
    // nor "1.2.3" with its second point.
    return digit;
}

void NumericNameCheck(int, std::string& name) {
    if (!ReadsAsNumber(name)) return;
    g.core.MsgText = "Unfortunately, a player's name can't be all numeric because it would cause confusion in "
                     "auto-betting.\r\r";
    g.core.MsgStyle = 0x249;
    // This exact text is how AskPlayerName recognises a refusal; it then shows MsgText as the
    // reason.
    name = ">>>reserved word<<<";
}

PlayerNameCheck nameCheck = nullptr;

}  // namespace

void SetSeatWindowPort(SeatWindowPort* port) { seatWindows = port; }
SeatWindowPort& SeatWindows() { return seatWindows ? *seatWindows : noSeatWindows; }

void SetPlayerNameCheck(PlayerNameCheck check) { nameCheck = check; }
void CheckPlayerName(int seat, std::string& name) { (nameCheck ? nameCheck : NumericNameCheck)(seat, name); }
