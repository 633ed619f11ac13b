// Every table picture as a RecordingSurface, installed for one scope, so a
// test can read back what the drawing routines drew and in what order.
#pragma once
#include <array>
#include <memory>

#include "table/Pictures.h"
#include "table/RecordingSurface.h"

struct RecordingPictures final : PicturePort {
    std::array<std::unique_ptr<RecordingSurface>, size_t(Pic::Count)> pics;
    explicit RecordingPictures(int width = 1300, int height = 620) {
        for (auto& p : pics) p = std::make_unique<RecordingSurface>(8, 8);
        for (Pic p : {Pic::Table, Pic::LayoutHotspots, Pic::Layout}) Get(p).Resize(width, height);
        Get(Pic::Checks).Resize(801, 210);
        Get(Pic::Lammers).Resize(400, 170);
        ClearOps();
        SetPicturePort(this);
    }
    ~RecordingPictures() override { SetPicturePort(nullptr); }
    Surface& Picture(Pic p) override { return *pics[size_t(p)]; }
    RecordingSurface& Get(Pic p) { return *pics[size_t(p)]; }
    void ClearOps() {
        for (auto& p : pics) p->ClearOps();
    }
};
