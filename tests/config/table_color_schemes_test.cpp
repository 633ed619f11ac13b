/*
 * Checks the table's colour schemes, the palette picture, the linked colour bars and the texture
 * setter. The scheme and texture tests write to the shared global g.table and read the result back
 * from it, so the fixture puts the defaults back before each test. The palette and bar tests look
 * only at return values and at the array passed in.
 */
#include <gtest/gtest.h>

#include "config/TableColorSchemes.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "support/FakePorts.h"

namespace {

class TableColorSchemesTest : public ::testing::Test {
protected:
    FakePorts fp;
    void SetUp() override { SetDefaultSettings(); }
};

TEST_F(TableColorSchemesTest, SchemesSetColoursTexturesAndSpotlightButNotTheFormColours) {
    const Color bg1 = RGB(1, 2, 3), bg2 = RGB(4, 5, 6);
    struct Case { int scheme; Color felt, fire, bigSix; std::array<int32_t, 5> textures; int spot; };
    const Case cases[] = {
        {0, RGB(27, 120, 74), RGB(255, 255, 255), RGB(255, 255, 255), {8, 0, 6, 6, 0}, 0},
        {1, RGB(155, 0, 33), RGB(255, 158, 205), RGB(255, 125, 164), {0, 0, 6, 6, 8}, 1},
        {4, RGB(255, 128, 0), RGB(255, 0, 0), RGB(255, 255, 255), {0, 0, 6, 6, 0}, 2},
        {5, RGB(46, 113, 185), RGB(255, 255, 0), RGB(255, 255, 255), {8, 0, 6, 0, 2}, 0},
        {7, RGB(0, 0, 0), RGB(117, 0, 204), RGB(128, 0, 221), {0, 0, 8, 8, 0}, 0},
    };
    for (const Case& c : cases) {
        // Marker colours go into slots 43 and 44 before each scheme, so a scheme that wrote to
        // either slot would be caught.
        g.table.TableColors[43] = bg1;
        g.table.TableColors[44] = bg2;
        SetTableColorScheme(c.scheme);
        EXPECT_EQ(g.table.TableColors[0], c.felt) << c.scheme;
        EXPECT_EQ(g.table.TableColors[41], c.fire) << c.scheme;
        EXPECT_EQ(g.table.TableColors[31], c.bigSix) << c.scheme;
        EXPECT_EQ(g.table.TableTextures, c.textures) << c.scheme;
        EXPECT_EQ(g.table.SpotlightLevel, c.spot) << c.scheme;
        EXPECT_EQ(g.table.TableColors[43], bg1);
        EXPECT_EQ(g.table.TableColors[44], bg2);
    }
    // Blue jeans is the start-up scheme.
    SetDefaultSettings();
    const auto colours = g.table.TableColors;
    // Going through scheme 0 first makes scheme 6 rewrite the colours; straight from the defaults,
    // a call that did nothing would pass too.
    SetTableColorScheme(0);
    SetTableColorScheme(6);
    EXPECT_EQ(g.table.TableColors, colours);
}

TEST_F(TableColorSchemesTest, PaletteRunsFromWhiteThroughTheHueToBlack) {
    EXPECT_EQ(PalettePictureColorAt(0, 0), RGB(255, 255, 255));
    EXPECT_EQ(PalettePictureColorAt(5, 92), RGB(255, 0, 0));        // row 15: the hue
    EXPECT_EQ(PalettePictureColorAt(13, 92), RGB(255, 128, 0));
    EXPECT_EQ(PalettePictureColorAt(168, 189), RGB(0, 0, 0));
    EXPECT_EQ(PalettePictureColorAt(160, 92), RGB(127, 127, 127));  // the grey column
    EXPECT_EQ(PalettePictureColorAt(0, 91), PalettePictureColor(0, 14));   // just above row 15
    EXPECT_EQ(PalettePictureColor(8, 20), RGB(0, 0, 170));          // 255 * 10 / 15
}

TEST_F(TableColorSchemesTest, LinkedBarsMoveTogetherWithinTheirRange) {
    std::array<int, 3> bars{110, 250, 0};
    // The last argument is the bar's value before the move: bar 0 went from 100 to 110, so the
    // others get +10, and 250 + 10 stops at 255.
    MoveLinkedBars(bars, 0, 100);
    EXPECT_EQ(bars, (std::array<int, 3>{110, 255, 10}));
    bars = {0, 5, 200};
    // Here the change is 200 - 220 = -20, and 5 - 20 stops at 0.
    MoveLinkedBars(bars, 2, 220);
    EXPECT_EQ(bars, (std::array<int, 3>{0, 0, 200}));
}

TEST_F(TableColorSchemesTest, ATextureOnEitherRailGoesToBoth) {
    // Slots 2 and 3 stay equal whichever of them is named, while slot 0 changes alone.
    ApplyTableTexture(2, 9);
    EXPECT_EQ(g.table.TableTextures, (std::array<int32_t, 5>{0, 0, 9, 9, 0}));
    ApplyTableTexture(3, 4);
    EXPECT_EQ(g.table.TableTextures, (std::array<int32_t, 5>{0, 0, 4, 4, 0}));
    ApplyTableTexture(0, 7);
    EXPECT_EQ(g.table.TableTextures, (std::array<int32_t, 5>{7, 0, 4, 4, 0}));
}

}  // namespace
