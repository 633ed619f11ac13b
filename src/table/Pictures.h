// The pictures of the table window that the engine draws into. The window
// registers its own set; without one every picture is a NullSurface and
// drawing does nothing, so the engine runs headless.
#pragma once
#include "table/Surface.h"

enum class Pic {
    Table,            // picTable: the rendered table (hidden)
    LayoutHotspots,   // picLayoutHotspots: the hit-test map, scratch during a render (hidden)
    Layout,           // picLayout: the visible, composed table
    Checks,           // picChecks: check strip, 801 x 210, white
    Lammers,          // picLammers: lammer strip, 400 x 170, white
    Tools,            // picTools: scratch and tool images, black
    Texture,          // picTexture: 16 textures of 56 x 56, one under another
    DiceStock,        // picDiceStock: 233 x 369, black, the dice stock bitmap stored
    Dice,             // picDice: dice strip, 800 x 280, white
    DiceBackground1,  // picDiceBackground(1) and (2): what lies under each die
    DiceBackground2,
    DiceBuild,        // 60 x 60, black
    DiceRotate,       // 88 x 88, black
    DiceMask,         // 88 x 88, white
    Count
};

struct PicturePort {
    virtual ~PicturePort() = default;
    virtual Surface& Picture(Pic p) = 0;
};

// The set in use (nullptr: the silent default).
void SetPicturePort(PicturePort* port);
Surface& Picture(Pic p);
