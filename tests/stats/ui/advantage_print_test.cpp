/*
 * Checks that PrintAdvantageOrPayoffs asks before it prints and then writes a PDF for the chosen
 * tab. The answers come from the fake message port, so no dialog waits for a user. Each case runs
 * twice, first with No, which must leave no Printouts folder, then with Yes, which must leave a
 * PDF that is not empty.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "stats/ui/AdvantagePrint.h"
#include "support/FakePorts.h"
#include "support/TempAppFolder.h"

namespace {

class AdvantagePrintTest : public ::testing::Test {
protected:
    FakePorts fp;
    void SetUp() override { SetDefaultSettings(); }
};

TEST_F(AdvantagePrintTest, PrintsTheReportOfTheTabShownOnlyAfterAYes) {
    const struct { int tab; Flag skewed; const char* gameFile; } cases[] = {
        {7, kOff, ""}, {7, kOff, "/tmp/table.crp"}, {9, kOff, ""}, {9, kOn, ""},
    };
    for (const auto& c : cases) {
        // A folder for each case keeps an earlier case's printout from upsetting the No check or
        // passing for this one's PDF.
        TempAppFolder folder("advantageprint");
        SetDefaultSettings();
        g.config.ConfigTab = c.tab;
        g.dice.UseSkewedProbability = c.skewed;
        g.files.GameFilePath = c.gameFile;
        fp.messages.answers = {{kAnswerNo}};
        PrintAdvantageOrPayoffs();
        EXPECT_EQ(fp.messages.shown.back().text, "Confirm ready to print?") << c.tab;
        EXPECT_FALSE(std::filesystem::exists(folder.dir / "Printouts")) << c.tab;
        fp.messages.answers = {{kAnswerYes}};
        PrintAdvantageOrPayoffs();
        ASSERT_TRUE(std::filesystem::exists(folder.dir / "Printouts")) << c.tab;
        bool pdf = false;
        for (const auto& f : std::filesystem::directory_iterator(folder.dir / "Printouts"))
            pdf = pdf || (f.path().extension() == ".pdf" && f.file_size() > 0);
        EXPECT_TRUE(pdf) << c.tab;
        EXPECT_EQ(fp.messages.shown.back().title, "Print") << "the message names the PDF";
    }
}

}  // namespace
