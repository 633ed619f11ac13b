#include <gtest/gtest.h>

#include "config/SimRollRate.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "core/TextHelpers.h"
#include "support/FakePorts.h"

namespace {

class SimRollRateTest : public ::testing::Test {
protected:
    FakePorts fp;
    void SetUp() override { SetDefaultSettings(); }
};

TEST_F(SimRollRateTest, TheStoredRateShowsInEveryUnit) {
    const char* shown[kRollRateUnits] = {"120", "2", "0.0333", "0.0083", "0.5", "30"};
    for (int i = 0; i < kRollRateUnits; ++i) EXPECT_EQ(RollRateText(i), shown[i]) << RollRateUnitName(i);
}

TEST_F(SimRollRateTest, TypedValuesAreCheckedAndStored) {
    struct Case { const char* text; int unit; bool ok; const char* message; const char* perHour; };
    const Case cases[] = {
        {"36000000", 0, true, "", "36000000"},
        {"36000001", 0, false, "The maximum simulated Rolls / hr rate is 36,000,000.", "120"},
        {"600001", 1, false, "The maximum simulated Rolls / min rate is 600,000.", "120"},
        {"10000", 3, true, "", "0.0001"},
        {"10000.5", 3, false, "The maximum simulated Hrs / roll rate is 10,000.", "120"},
        {"30", 5, true, "", "120"},
        {"", 0, false, "The simulated roll rate must be greater than zero.", "120"},
        {"0", 2, false, "The simulated roll rate must be greater than zero.", "120"},
        {"35000000", 5, true, "", "0.0001"},  // rounds to nothing: the least rate stands
        {"1,000", 0, true, "", "1000"},       // a grouped thousand, not 1
    };
    for (const Case& c : cases) {
        SetDefaultSettings();
        const RollRateCheck r = ValidateSimRollRate(c.text, c.unit);
        EXPECT_EQ(r.ok, c.ok) << c.text;
        EXPECT_EQ(r.text, c.message) << c.text;
        EXPECT_EQ(PlainMoney(g.config.RollsPerHour), c.perHour) << c.text;
    }
}

// An interval that no rate of four decimals holds shows as it was typed, in
// its own unit, while the rate it gave stands.
TEST_F(SimRollRateTest, TheTypedValueShowsAgainInItsUnit) {
    ASSERT_TRUE(ValidateSimRollRate("120", 3).ok);
    EXPECT_EQ(PlainMoney(g.config.RollsPerHour), "0.0083");
    EXPECT_EQ(RollRateText(3), "120");
    EXPECT_EQ(RollRateText(4), "7228.9157");  // other units show the stored rate
    ASSERT_TRUE(ValidateSimRollRate("7", 5).ok);
    EXPECT_EQ(RollRateText(5), "7");
    EXPECT_EQ(RollRateText(3), "0.0019");
    g.config.RollsPerHour = 240;  // set by a script or a game file
    EXPECT_EQ(RollRateText(5), "15");
}

TEST_F(SimRollRateTest, TheSlowestRateShowsAsTooSmallInFastUnits) {
    ASSERT_TRUE(ValidateSimRollRate("10000", 3).ok);
    EXPECT_EQ(RollRateText(0), "0.0001");
    EXPECT_EQ(RollRateText(1), "<.0001");
    EXPECT_EQ(RollRateText(2), "<.0001");
}

}  // namespace
