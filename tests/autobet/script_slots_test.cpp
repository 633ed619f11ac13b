/*
 * Saves and clears the script slots and compares the file bytes, the slot's fields and the
 * editor's lines. Slots 1 and up belong to seats, while slot 0 is the hot-key's and is treated
 * differently: it is never saved, and clearing it keeps its lines. Every field lives in the global
 * auto-bet state, indexed by slot.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "autobet/ScriptSlots.h"
#include "autobet/editor/EditorBuffer.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "support/FakePorts.h"
#include "support/TempAppFolder.h"

namespace {

std::string Bytes(const std::string& path) {
    // Binary mode keeps each carriage return, which the expected bytes contain.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ScriptSlotsTest : public ::testing::Test {
protected:
    FakePorts fp;
    TempAppFolder folder{"script-slots"};
    void SetUp() override { SetDefaultSettings(); }
};

TEST_F(ScriptSlotsTest, SavingWritesExactlyTheSlotsLines) {
    const std::string path = g.core.AppFolder + "s.bet";
    // The file starts out longer than anything saved below, so a save that did not cut it off
    // would leave a tail of x.
    std::ofstream(path, std::ios::binary) << std::string(5000, 'x');
    // Every line is written as it stands, blanks included, and ends in a carriage return and line
    // feed. Three lines, two of them empty, thus give three line ends, and no lines give an empty
    // file.
    const struct { std::vector<std::string> lines; std::string bytes; } cases[] = {
        {{"a", "", ""}, "a\r\n\r\n\r\n"},
        {{"  bet 5 on field  ", "\tx"}, "  bet 5 on field  \r\n\tx\r\n"},
        {{}, ""},
    };
    for (const auto& c : cases) {
        g.autobet.ScriptLines[4] = c.lines;
        g.autobet.AutoBetFilePaths[4] = path;
        ASSERT_TRUE(SaveAutoBets(4));
        EXPECT_EQ(Bytes(path), c.bytes);
    }
}

TEST_F(ScriptSlotsTest, OnlyASeatsSlotIsSaved) {
    const std::string path = g.core.AppFolder + "keep.bet";
    std::ofstream(path, std::ios::binary) << "kept";
    for (int slot : {0, 9, -1}) {
        // 9 and -1 lie outside the arrays and may only be passed to the call, not used as an
        // index.
        if (slot >= 0 && slot < kSeats) {
            g.autobet.ScriptLines[size_t(slot)] = {"new"};
            g.autobet.AutoBetFilePaths[size_t(slot)] = path;
        }
        EXPECT_FALSE(SaveAutoBets(slot)) << slot;
    }
    EXPECT_EQ(Bytes(path), "kept");
}

TEST_F(ScriptSlotsTest, ClearingResetsTheSlotAndTheHotKeySlotKeepsItsLines) {
    auto& a = g.autobet;
    for (int slot : {0, 3}) {
        const size_t s = size_t(slot);
        a.ScriptLines[s] = {"bet 5 on field"};
        a.ScriptLineIndent[s] = {1};
        a.AutoBetFilePaths[s] = "/bets/x.bet";
        a.ScriptOutputFiles[s] = "out.txt";
        a.ScriptModified[s] = kOn;
        a.ScriptVScroll[s] = 7;
        a.ScriptHScroll[s] = 2;
        a.ScriptSelStartX[s] = a.ScriptSelEndX[s] = 4;
        a.ScriptSelStartY[s] = a.ScriptSelEndY[s] = 5;
        ClearAutoBets(slot);
        // For slot 0 the right side is false, so its lines must still be there; for seat 3 they
        // must be gone.
        EXPECT_EQ(a.ScriptLines[s].empty(), slot != 0) << slot;
        EXPECT_EQ(a.ScriptLineIndent[s].empty(), slot != 0) << slot;
        EXPECT_EQ(a.AutoBetFilePaths[s], "");
        EXPECT_EQ(a.ScriptOutputFiles[s], "");
        EXPECT_EQ(a.ScriptModified[s], kOff);
        // Lines count from 1 and columns from 0, so the cleared positions differ between the
        // vertical and horizontal fields.
        EXPECT_EQ(a.ScriptVScroll[s], 1);
        EXPECT_EQ(a.ScriptHScroll[s], 0);
        EXPECT_EQ(a.ScriptSelStartX[s] + a.ScriptSelEndX[s], 0);
        EXPECT_EQ(a.ScriptSelStartY[s], 1);
        EXPECT_EQ(a.ScriptSelEndY[s], 1);
    }
}

TEST_F(ScriptSlotsTest, ClearingASlotTheEditorDoesNotShowLeavesTheEditorAlone) {
    auto& a = g.autobet;
    a.ScriptLines[5] = {"one", "two"};
    a.AutoBetEditorPlayer = 5;
    LoadEditorScript(5);
    // The editor shows slot 5, so its two lines must remain.
    ClearAutoBets(3);
    EXPECT_EQ(a.EditorLineCount, 2);
    ClearAutoBets(5);
    // Two empty strings but a count of 1: entry 0 is not a line, as lines are numbered from 1.
    EXPECT_EQ(a.EditorLines, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(a.EditorLineCount, 1);
}

}  // namespace
