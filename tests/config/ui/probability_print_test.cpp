/*
 * Prints the probability grid for display modes 0 to 3 and checks that a No to the confirmation
 * writes nothing while a Yes leaves a non-empty PDF in Printouts. FakePorts scripts the answers
 * and serves the whole loop, but the settings and the temporary folder are renewed for each case,
 * so one case's PDF cannot satisfy the next.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "config/ProbabilityGrid.h"
#include "config/ui/ProbabilityPrint.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "support/FakePorts.h"
#include "support/TempAppFolder.h"

namespace {

TEST(ProbabilityPrintTest, PrintsTheGridInEveryModeOnlyAfterAYes) {
    FakePorts fp;
    const struct { int mode; const char* n; const char* file; Flag colour; } cases[] = {
        {0, "36", "", kOn}, {1, "36", "/tmp/grid.prb", kOff}, {2, "9999999", "", kOn}, {3, "0", "", kOn},
    };
    for (const auto& c : cases) {
        TempAppFolder folder("probprint");
        SetDefaultSettings();
        g.config.ProbabilityDisplay = c.mode;
        g.dice.RollsOutOfN = 9999999;  // wide counts are cut to their boxes
        g.files.ProbFilePath = c.file;
        if (!c.colour) g.table.PrintPositiveColor = g.table.PrintNegativeColor = g.table.PrintAccentColor = 0;
        // Cell values are thousandths of a percent, so 20000 is 20 percent; it gives the grid a
        // figure of its own to print.
        ASSERT_TRUE(StoreProbabilityCell(1, 6, 20000, -1, ""));
        fp.messages.answers = {{kAnswerNo}};
        PrintProbabilityGrid(c.n);
        EXPECT_EQ(fp.messages.shown.back().text, "Confirm ready to print?");
        EXPECT_FALSE(std::filesystem::exists(folder.dir / "Printouts")) << c.mode;
        fp.messages.answers = {{kAnswerYes}};
        PrintProbabilityGrid(c.n);
        bool pdf = false;
        if (std::filesystem::exists(folder.dir / "Printouts"))
            for (const auto& f : std::filesystem::directory_iterator(folder.dir / "Printouts"))
                pdf = pdf || (f.path().extension() == ".pdf" && f.file_size() > 0);
        EXPECT_TRUE(pdf) << c.mode;
    }
}

}  // namespace
