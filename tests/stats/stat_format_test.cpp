#include <gtest/gtest.h>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "stats/StatFormat.h"

TEST(StatFormat, PatternsOfTheScreens) {
    struct Case { double v; const char* pattern; const char* text; } cases[] = {
        {1234, "#,#;-#,#;0", "1,234"},
        {-1234, "#,#;-#,#;0", "-1,234"},
        {0, "#,#;-#,#;0", "0"},
        {0.4, "#,#;-#,#;0", "0"},            // rounds to nothing: the zero section
        {15.5, "#,0.##;-#,0.##;0", "15.5"},
        {-0.25, "#,0.##;-#,0.##;0", "-0.25"},
        {0.003, "#,0.0###%;-#,#%;0%", "0.3%"},
        {0.25, "#,0.0#%;-#,#%;0%", "25.0%"},
        {0, "#,0.0#%;-#,#%;0%", "0%"},
        {1.0 / 120, "#,0.0###;-#,#;0", "0.0083"},
        {0.00004, "#,0.0###;-#,#;0", "0"},
        {12.5, "#,#.00;-#,#;0", "12.50"},
        {0.5, "#,#.00;-#,#;0", ".50"},        // no leading zero
        {100, "#,#.00", "100.00"},
        {7.0 / 3, "#,0.##;-#,0.##;0", "2.33"},
        {16.666666, "#,0.####;-#,0.####;0", "16.6667"},
        {1234, " #,#;-#,#", " 1,234"},
        {-3, " #,#;-#,#", "-3"},
        {0, " #,#;-#,#", " "},                // two sections: zero shows the blank alone
        {-5, "#,#", "-5"},                    // one section keeps the minus sign
        {1234567.5, "#,0.0;-#,#;0", "1,234,567.5"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatPattern(c.v, c.pattern), c.text) << c.v << " " << c.pattern;
}

TEST(StatFormat, WholeValuesTakeTheCountPattern) {
    EXPECT_EQ(FormatFigure(3.0, "#,0.00;-#,0.00;0"), "3");
    EXPECT_EQ(FormatFigure(3.5, "#,0.00;-#,0.00;0"), "3.50");
    EXPECT_EQ(FormatFigure(Money(2500), "#,0.##;-#,0.##;0"), "2,500");
    EXPECT_EQ(FormatFigure(Money::FromRaw(25), "#,0.####;-#,0.####;0"), "0.0025");
}

// Figures print dark on white paper: a dark scheme's light figure text takes
// the print colour of the figure's sign instead, and black without colour.
TEST(StatFormat, FiguresPrintDarkOnWhitePaper) {
    SetDefaultSettings();
    const Color white = RGB(255, 255, 255), screenBlue = RGB(0, 0, 192);
    const Color blue = RGB(0, 0, 255), red = RGB(255, 0, 0), black = RGB(0, 0, 0);
    g.table.PrintPositiveColor = 9;
    g.table.PrintNegativeColor = 12;
    struct Case { int brightness; int positiveColour; Color onScreen; const char* text; Color printed; } cases[] = {
        {255, 9, screenBlue, "12", screenBlue},   // a light window's own colours print
        {40, 9, white, "12", blue},               // a dark window's white text does not
        {40, 9, white, "-3.50", red},
        {40, 9, white, "0", black},
        {40, 0, white, "-3.50", black},           // colour printing off
        {255, 0, screenBlue, "12", black},
    };
    for (const Case& c : cases) {
        g.table.FormsBg2Brightness = c.brightness;
        g.table.PrintPositiveColor = c.positiveColour;
        EXPECT_EQ(PrintedFigureColor(c.onScreen, c.text), c.printed) << c.brightness << " " << c.text;
    }
}
