#include <gtest/gtest.h>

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
