#include "table/ui/WindowPictures.h"

#include <algorithm>
#include <cmath>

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

constexpr double kTau = 6.283185307179586;
constexpr int kTile = 56;

// A repeatable pseudo-random value 0..1 for a pixel of a texture.
double Grain(int x, int y, int t) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(t) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return double((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
}

// How much texture t darkens pixel (x, y) of its 56-pixel tile, 0..1. Every
// pattern repeats every 56 pixels, so the tiles join without a seam.
double Shade(int t, int x, int y) {
    const double u = kTau * x / kTile, v = kTau * y / kTile;
    switch (t % 5) {
    case 0: return Grain(x, y, t);                                               // speckle
    case 1: return 0.5 + 0.5 * std::sin(4 * v + 0.8 * std::sin(u)) * 0.8 + 0.1 * Grain(x, y, t);  // grain
    case 2: return 0.5 + 0.5 * std::sin(7 * (u + v));                            // twill
    case 3: return ((x % 7) < 2 && (y % 7) < 2) ? 1.0 : 0.15 * Grain(x, y, t);   // dots
    default: return ((x + y) % 8 == 0 || (x - y + kTile) % 8 == 0) ? 1.0 : 0.1 * Grain(x, y, t);  // hatch
    }
}

// Sixteen textures one under another; texture 0 stays white and is never used.
void PaintTextures(Surface& strip) {
    for (int t = 1; t < 16; ++t) {
        const double depth = 30 + 6 * (t % 4);
        for (int y = 0; y < kTile; ++y)
            for (int x = 0; x < kTile; ++x) {
                const int grey = 255 - int(std::lround(depth * std::clamp(Shade(t, x, y), 0.0, 1.0)));
                strip.SetPixel(x, kTile * t + y, RGB(grey, grey, grey));
            }
    }
}

// The dice roll file marks the table shows while a file records or plays.
void PaintRecorderMarks(Surface& tools) {
    struct Mark { int y; Color back; const char* text; };
    for (const Mark& m : {Mark{428, RGB(200, 0, 0), "REC"}, Mark{403, RGB(0, 150, 0), "PLAY"}}) {
        tools.FillRect(403, m.y, 51, 26, 0);
        tools.FillRect(404, m.y + 1, 49, 24, m.back);
        tools.FillDisc(416, m.y + 12.5, 6, RGB(255, 255, 255));
        FontSpec f;
        f.face = "Arial";
        f.cellHeight = 14;
        f.weight = 700;
        tools.TextOut(424, m.y + 6, m.text, f, RGB(255, 255, 255));
    }
    tools.StorePicture();
}

}  // namespace

WindowPictures::WindowPictures() {
    for (const auto& s : kSpecs) pics_[size_t(s.pic)] = std::make_unique<QtSurface>(s.width, s.height, s.back, s.exact);
    // The visible layout writes in the window's font, "Arial" bold.
    Get(Pic::Layout).FontBold = true;
    PaintTextures(Get(Pic::Texture));
    PaintRecorderMarks(Get(Pic::Tools));
}

void WindowPictures::ResizeTable(int width, int height) {
    for (Pic p : {Pic::Table, Pic::LayoutHotspots, Pic::Layout})
        if (Get(p).Width() != width || Get(p).Height() != height) Get(p).Resize(width, height);
}
