// The table window's pictures as drawing surfaces: the three that follow the
// window's size (rendered table, hit-test map, visible layout) and the fixed
// strips and work pictures of the check, lammer and dice drawing.
#pragma once
#include <array>
#include <memory>

#include "platform/QtSurface.h"
#include "table/Pictures.h"

class WindowPictures final : public PicturePort {
public:
    WindowPictures();
    Surface& Picture(Pic p) override { return *pics_[size_t(p)]; }
    QtSurface& Get(Pic p) { return *pics_[size_t(p)]; }
    // picTable, picLayoutHotspots and picLayout take the window's client size.
    void ResizeTable(int width, int height);

private:
    std::array<std::unique_ptr<QtSurface>, size_t(Pic::Count)> pics_;
};
