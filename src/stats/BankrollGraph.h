// The bankroll graph as the roll feeds it, one point per roll (the game's
// BankrollGraphPort). Without a window the model still rescales the graph
// and computes the moving average; printing goes through the print surface
// of BankrollPrint.h. The window derives from the model and shows the graph.
#pragma once
#include "game/SubsystemPorts.h"

struct BankrollGraphModel : BankrollGraphPort {
    void Reset() override;
    Money Average(int seat, int newestPoint, int count) override;
    void Print(int seat) override;
};
BankrollGraphModel& TheBankrollGraph();
