// The game file's window port for tests: records each window it is asked
// to open or close, and plays the window's part by setting or clearing its
// open flag (a window named in `refuse` does not open).
#pragma once
#include <set>
#include <utility>
#include <vector>

#include "commands/GameFile.h"

struct FakeGameWindows final : GameFilePort {
    std::vector<std::pair<GameWindow, bool>> calls;
    std::vector<TableWindowPlace> placed;
    std::set<GameWindow> refuse;
    FakeGameWindows() { SetGameFilePort(this); }
    ~FakeGameWindows() override { SetGameFilePort(nullptr); }
    void PlaceTableWindow(const TableWindowPlace& p) override { placed.push_back(p); }
    // The table window stands where it was put last.
    TableWindowPlace CurrentTablePlace() override { return placed.empty() ? GameFilePort::CurrentTablePlace() : placed.back(); }
    void RestoreWindow(GameWindow w, bool open) override {
        calls.emplace_back(w, open);
        if (!open || !refuse.count(w)) WindowOpenFlag(w) = open ? -1 : 0;
    }
    // The windows asked open, in order.
    std::vector<GameWindow> Opened() const {
        std::vector<GameWindow> v;
        for (auto [w, open] : calls)
            if (open) v.push_back(w);
        return v;
    }
};
