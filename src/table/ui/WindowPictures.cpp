#include "table/ui/WindowPictures.h"

namespace {

constexpr Color kBlack = 0, kWhite = 0xFFFFFF;

struct PictureSpec {
    Pic pic;
    int width, height;
    Color back;
    bool exact;
};

constexpr PictureSpec kSpecs[] = {
    {Pic::Table, 1, 1, kBlack, false},      {Pic::LayoutHotspots, 1, 1, kBlack, true},
    {Pic::Layout, 1, 1, kBlack, false},     {Pic::Checks, 801, 210, kWhite, false},
    {Pic::Lammers, 400, 170, kWhite, false}, {Pic::Tools, 500, 500, kBlack, false},
    {Pic::Texture, 56, 16 * 56, kWhite, false}, {Pic::DiceStock, 233, 369, kBlack, false},
    {Pic::Dice, 800, 280, kWhite, false},   {Pic::DiceBackground1, 30, 30, kWhite, false},
    {Pic::DiceBackground2, 30, 30, kWhite, false}, {Pic::DiceBuild, 60, 60, kBlack, false},
    {Pic::DiceRotate, 88, 88, kBlack, false}, {Pic::DiceMask, 88, 88, kWhite, false},
};

}  // namespace

WindowPictures::WindowPictures() {
    for (const auto& s : kSpecs) pics_[size_t(s.pic)] = std::make_unique<QtSurface>(s.width, s.height, s.back, s.exact);
    // The visible layout writes in the window's font, "Arial" bold.
    Get(Pic::Layout).FontBold = true;
}

void WindowPictures::ResizeTable(int width, int height) {
    for (Pic p : {Pic::Table, Pic::LayoutHotspots, Pic::Layout})
        if (Get(p).Width() != width || Get(p).Height() != height) Get(p).Resize(width, height);
}
