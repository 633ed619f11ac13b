// A scripted settle dialog: records every showing and presses the buttons
// it is given (the default button when the script runs out).
#pragma once
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "game/SettleDialog.h"

struct FakeSettle final : SettlePort {
    struct Press {
        int button = -1;                 // -1 the default button
        std::string amount5, amount6;    // typed amounts, "" keeps what was shown
        int op = -1, units5 = -1, units6 = -1;
        Press(int b = -1, std::string a5 = "", std::string a6 = "", int o = -1)
            : button(b), amount5(std::move(a5)), amount6(std::move(a6)), op(o) {}
    };
    std::vector<SettleDialogState> shown;
    std::deque<Press> presses;
    int Settle(SettleDialogState& d) override {
        shown.push_back(d);
        Press p;
        if (!presses.empty()) { p = presses.front(); presses.pop_front(); }
        if (!p.amount5.empty()) d.amountText[0] = p.amount5;
        if (!p.amount6.empty()) d.amountText[1] = p.amount6;
        if (p.op >= 0) d.mathOperator = p.op;
        if (p.units5 >= 0) d.units[0] = p.units5;
        if (p.units6 >= 0) d.units[1] = p.units6;
        return p.button < 0 ? d.defaultChoice : p.button;
    }
    FakeSettle() { SetSettlePort(this); }
    ~FakeSettle() override { SetSettlePort(nullptr); }
};
