/*
 * Draws, erases and moves the two dice straight on the layout picture. Drawing a die overwrites
 * layout pixels, so the code keeps a copy of what lies under each die: save the backgrounds, draw
 * both dice, and erase them before their positions change. The positions in g.table link these
 * steps, since saving and erasing both work out their pixels from them. A roll runs this cycle for
 * five frames and ends with the dice at rest before the shooter.
 */
#include "table/DiceOnTable.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "state/Globals.h"
#include "core/Resources.h"
#include "core/Numeric.h"
#include "core/Ports.h"
#include "table/CheckArt.h"
#include "table/Pictures.h"
#include "table/Surface.h"

namespace {

struct DiePair { int x1, y1, x2, y2; };
// Resting spots before seats 1..8, and the centre spot (index 0).
const DiePair kRestingSpots[9] = {
    {601, 97, 647, 97},
    {140, 91, 100, 123}, {84, 340, 94, 386}, {154, 443, 200, 453}, {470, 453, 516, 453},
    {732, 453, 778, 453}, {1048, 453, 1094, 443}, {1154, 386, 1164, 340}, {1149, 123, 1109, 91},
};
// A thrown die that fails to find a free spot this often lands where the last try fell.
constexpr int kThrowTries = 200;

std::mt19937& TableRandom() {
    static std::mt19937 gen{std::random_device{}()};
    return gen;
}
double Uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(TableRandom()); }

PixelCorner DieCorner(int x, int y) { return SquareCorner(x, y, g.table.DiceSize / 2.0); }

// Whether a die at layout (x, y) would cover the bet entry box.
bool OnEntryBox(int x, int y) {
    // The box counts as a die-sized square: with DiceSize 32, corners 31 pixels apart on both axes
    // overlap, while 32 apart on either one is free.
    const auto& t = g.table;
    if (t.EnterBetVisible == 0) return false;
    const PixelCorner c = DieCorner(x, y);
    return std::abs(c.x - t.EnterBetLeft) < t.DiceSize && std::abs(c.y - t.EnterBetTop) < t.DiceSize;
}

// Draws random spots until one is free. Shooters 5 to 8 get x from 100 to about 504, others from
// 750 to about 1154, and y runs from 50 to about 399. A null apartX means there is no other die to
// avoid.
void ThrowOne(int& x, int& y, const int* apartX, const int* apartY) {
    const int base = g.players.Shooter >= 5 ? 100 : 750;
    const int size = g.table.DiceSize;
    for (int tries = 0; tries < kThrowTries; ++tries) {
        x = int(std::floor(Uniform() * 405)) + base;
        y = int(std::floor(Uniform() * 350)) + 50;
        const bool onOther = apartX && std::abs(x - *apartX) < size && std::abs(y - *apartY) < size;
        if (!onOther && !OnEntryBox(x, y)) return;
    }
}

}  // namespace

void DrawDieOnTable(Surface& dc, int x, int y, int face, int die) {
    const int D = g.table.DiceSize;
    const PixelCorner c = DieCorner(x, y);
    const int style = CheckedDiceStyle(g.table.DiceStyle);
    // Clamping keeps the source cell inside the strip even when no valid face is set, so face 0
    // shows as 1.
    face = std::clamp(face, 1, 6);
    die = std::clamp(die, 1, 2);
    // The And with the style's mask cell must come before the Xor that lays the face into the
    // result. Style 3 takes its mask from (192, 64); face 4 of die 2 at D = 32 comes from (96,
    // 32).
    dc.StretchBlit(c.x, c.y, D, D, Picture(Pic::DiceStock), 192, 32 * (style - 1), 32, 32, RasterOp::And);
    dc.Blit(c.x, c.y, D, D, Picture(Pic::Dice), (face - 1) * D, (die - 1) * D, RasterOp::Xor);
}

// Must run before either die is drawn, or a copy could include a die and leave it behind on
// erasing.
void SaveDiceBackground() {
    const Surface& layout = Picture(Pic::Layout);
    const int D = g.table.DiceSize;
    const PixelCorner c1 = DieCorner(g.table.Die1X, g.table.Die1Y), c2 = DieCorner(g.table.Die2X, g.table.Die2Y);
    Picture(Pic::DiceBackground1).Blit(0, 0, D, D, layout, c1.x, c1.y, RasterOp::Copy);
    Picture(Pic::DiceBackground2).Blit(0, 0, D, D, layout, c2.x, c2.y, RasterOp::Copy);
}

void EraseDice() {
    Surface& layout = Picture(Pic::Layout);
    const int D = g.table.DiceSize;
    const PixelCorner c1 = DieCorner(g.table.Die1X, g.table.Die1Y), c2 = DieCorner(g.table.Die2X, g.table.Die2Y);
    layout.Blit(c1.x, c1.y, D, D, Picture(Pic::DiceBackground1), 0, 0, RasterOp::Copy);
    layout.Blit(c2.x, c2.y, D, D, Picture(Pic::DiceBackground2), 0, 0, RasterOp::Copy);
}

void PlaceDiceAtRest() {
    const int shooter = g.players.Shooter;
    // DiceAction 2, or a shooter outside 1..8, selects the centre spot.
    const DiePair& s = kRestingSpots[shooter >= 1 && shooter <= 8 && g.table.DiceAction != 2 ? shooter : 0];
    g.table.Die1X = s.x1, g.table.Die1Y = s.y1, g.table.Die2X = s.x2, g.table.Die2Y = s.y2;
}

void MoveDiceToShooter() {
    // Erasing comes first because DrawDiceAtRest overwrites the positions that locate the saved
    // backgrounds.
    if (g.table.Die1X > 0) EraseDice();
    DrawDiceAtRest();
}

void DrawDiceAtRest() {
    PlaceDiceAtRest();
    SaveDiceBackground();
    DrawDieOnTable(Picture(Pic::Layout), g.table.Die1X, g.table.Die1Y, g.dice.Die1, 1);
    DrawDieOnTable(Picture(Pic::Layout), g.table.Die2X, g.table.Die2Y, g.dice.Die2, 2);
}

void ThrowDice() {
    auto& t = g.table;
    ThrowOne(t.Die1X, t.Die1Y, nullptr, nullptr);
    ThrowOne(t.Die2X, t.Die2Y, &t.Die1X, &t.Die1Y);
}

void AnimateDiceRoll() {
    auto& t = g.table;
    const auto& d = g.dice;
    // The dice sound plays on while the dice tumble; the stickman's call ends it.
    const int files = int(Val(d.DiceSounds.empty() ? "0" : d.DiceSounds[0]));
    // Entry 0 holds the number of sounds as text, and the size test keeps every pick a valid
    // index. A DiceSound above that number picks one at random.
    if (d.DiceSound > 0 && d.DisableAllSound == 0 && files > 0 && int(d.DiceSounds.size()) > files) {
        const int pick = d.DiceSound <= files ? d.DiceSound : int(std::floor(Uniform() * files)) + 1;
        g.dice.SoundFilePath = ResourcePath(d.DiceSounds[size_t(pick)]);
        Sound().Stop();
        Sound().Play(g.dice.SoundFilePath, false);
    }
    Surface& layout = Picture(Pic::Layout);
    const int start[4] = {t.Die1X, t.Die1Y, t.Die2X, t.Die2Y};
    for (int frame = 1; frame <= 5; ++frame) {
        const int64_t t0 = Clock().NowMs();
        if (t.Die1X > 0) EraseDice();
        if (t.DiceAction > 0) {
            // The shift is taken from the start, not the last frame, so a die at x 601 stands at
            // 603 in all five frames.
            t.Die1X = start[0] + 2, t.Die1Y = start[1] - 2, t.Die2X = start[2] + 2, t.Die2Y = start[3] - 2;
        } else {
            ThrowDice();
        }
        SaveDiceBackground();
        // Four frames show random faces; the fifth shows the real result.
        const int face1 = frame < 5 ? int(std::floor(Uniform() * 6)) + 1 : d.Die1;
        const int face2 = frame < 5 ? int(std::floor(Uniform() * 6)) + 1 : d.Die2;
        DrawDieOnTable(layout, t.Die1X, t.Die1Y, face1, 1);
        DrawDieOnTable(layout, t.Die2X, t.Die2Y, face2, 2);
        // Painted now: no window events run meanwhile, the frame simply waits
        // out its 100 ms.
        layout.RepaintNow();
        const int64_t left = 100 - (Clock().NowMs() - t0);
        if (left > 0) Clock().SleepMs(left);
    }
    MoveDiceToShooter();
}
