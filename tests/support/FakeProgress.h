// A progress port that records what long work showed and cancels at the
// step asked for; installed while the object lives.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Ports.h"

struct FakeProgress final : ProgressPort {
    struct Work { std::string title; int64_t total = 0; std::vector<int64_t> steps; bool ended = false; };
    std::vector<Work> work;
    int64_t cancelAtStep = 0;   // the step (1, 2, ...) that answers "cancelled"; 0 never
    std::function<void()> duringStep;   // what window events run inside a step, if any
    ProgressPort* saved = nullptr;
    FakeProgress() : saved(ports().progress) { ports().progress = this; }
    ~FakeProgress() override { ports().progress = saved; }
    void Begin(const std::string& title, const std::string&, int64_t total) override { work.push_back({title, total, {}, false}); }
    bool Step(int64_t done) override {
        work.back().steps.push_back(done);
        if (duringStep) duringStep();
        return cancelAtStep == 0 || int64_t(work.back().steps.size()) < cancelAtStep;
    }
    void End() override { work.back().ended = true; }
};
