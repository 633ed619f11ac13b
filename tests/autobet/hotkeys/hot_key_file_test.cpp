/*
 * Writes the hot-key table to its file and reads it back, looking at the raw bytes as well as at
 * the table. The file is made of 256-byte records: a header with a title and the row count as
 * text, then one record a row. The count in the header, not the length of the file, decides how
 * many rows LoadHotKeys takes, so most tests edit that field or compare it with what lies behind
 * it. Table and count are shared through g.autobet, where row 0 is an unused place and HotKeys
 * holds one entry more than HotKeyCount.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "autobet/hotkeys/HotKeyFile.h"
#include "state/Globals.h"
#include "program/Defaults.h"
#include "core/Records.h"
#include "core/Numeric.h"
#include "support/FakePorts.h"
#include "support/TempAppFolder.h"
#include "commands/TableCommands.h"

namespace {

// Gives an empty string when the file cannot be opened, so a caller has to check the size before
// it looks at single bytes.
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class HotKeyFileTest : public ::testing::Test {
protected:
    void SetUp() override { SetDefaultSettings(); }
    FakePorts fp;
    TempAppFolder folder{"hotkeys"};
    // Puts the unused row 0 in first and sets the count to match, since rows are numbered from 1
    // and saving relies on both.
    void SetRows(std::initializer_list<HotKeyRow> rows) {
        g.autobet.HotKeys.assign(1, HotKeyRow{});
        g.autobet.HotKeys.insert(g.autobet.HotKeys.end(), rows);
        g.autobet.HotKeyCount = int32_t(rows.size());
    }
};

TEST_F(HotKeyFileTest, MissingFileStartsEmptyAndExitWritesTheHeader) {
    LoadHotKeys();
    EXPECT_EQ(g.autobet.HotKeyCount, 0);
    ASSERT_TRUE(std::filesystem::exists(HotKeyFilePath()));
    // Loading creates the missing file but writes nothing into it; the header comes with the first
    // save.
    EXPECT_EQ(std::filesystem::file_size(HotKeyFilePath()), 0u);
    SaveHotKeys();
    const std::string b = Bytes(HotKeyFilePath());
    ASSERT_EQ(b.size(), 256u);
    EXPECT_EQ(b.substr(1, 21), "Rollwise Hot-Key File");
    // The count fills the 100 bytes from offset 101 as text, with a blank in front of the digits.
    EXPECT_EQ(TrimTrailingSpaces(b.substr(101, 100)), " 0");
}

TEST_F(HotKeyFileTest, RowsComeBackBlankPaddedAndLongTextIsCut) {
    // 6 + 120 + 4 = 130 characters, 30 more than the path field holds.
    const std::string longPath = "/bets/" + std::string(120, 'p') + ".bet";
    SetRows({{"B", "/bets/press.bet", "Press it", "-1"}, {"C", longPath, "x", "0"}});
    SaveHotKeys();
    // Clears the table in memory, so the rows checked below can only have come from the file.
    SetDefaultSettings();
    LoadHotKeys();
    const auto& a = g.autobet;
    ASSERT_EQ(a.HotKeyCount, 2);
    EXPECT_EQ(a.HotKeys[1].key, "B");
    // The padding is not taken off on loading: 15 characters of path and 85 blanks fill the field
    // of 100.
    EXPECT_EQ(a.HotKeys[1].path, "/bets/press.bet" + std::string(100 - 15, ' '));
    EXPECT_EQ(a.HotKeys[1].description, "Press it" + std::string(92, ' '));
    EXPECT_EQ(a.HotKeys[1].mark, "");  // the selection is never saved
    EXPECT_EQ(a.HotKeys[2].path, longPath.substr(0, 100));
}

TEST_F(HotKeyFileTest, ShorterTableKeepsTheOldRecordsAfterIt) {
    SetRows({{"A", "1", "", ""}, {"B", "2", "", ""}, {"C", "3", "", ""}, {"D", "4", "", ""}, {"E", "5", "", ""},
             {"F", "6", "", ""}, {"G", "7", "", ""}, {"H", "8", "", ""}, {"I", "9", "", ""}});
    SaveHotKeys();
    // Header and five rows rewrite the first six records. The file keeps its ten, and the four
    // after them still hold F to I.
    SetRows({{"Q", "a", "", ""}, {"R", "b", "", ""}, {"S", "c", "", ""}, {"T", "d", "", ""}, {"U", "e", "", ""}});
    SaveHotKeys();
    const std::string b = Bytes(HotKeyFilePath());
    ASSERT_EQ(b.size(), 10 * 256u);
    EXPECT_EQ(b[6 * 256], 'F');  // record 7 as it was
    EXPECT_EQ(b[9 * 256], 'I');
    LoadHotKeys();
    // The old records are still in the file, but the header now says 5, so they are not loaded.
    EXPECT_EQ(g.autobet.HotKeyCount, 5);
    EXPECT_EQ(g.autobet.HotKeys[5].key, "U");
}

TEST_F(HotKeyFileTest, HeaderCountIsReadAsANumberRoundedHalfToEven) {
    SetRows({{"A", "1", "", ""}, {"B", "2", "", ""}, {"C", "3", "", ""}, {"D", "4", "", ""}});
    SaveHotKeys();
    const std::string saved = Bytes(HotKeyFilePath());
    // A half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Reading stops at the
    // first character that is no part of a number, and blank or negative counts mean no rows.
    const struct { const char* count; int rows; } cases[] = {
        {"2.5", 2}, {"3.5", 4}, {"3abc", 3}, {"", 0}, {"   ", 0}, {"-2", 0}, {" 6", 6},
    };
    // The case " 6" has to stay last, because the checks after the loop look at the table it
    // leaves.
    for (const auto& c : cases) {
        std::string b = saved;
        // Exactly 100 characters replace 100, so the row records behind the header do not shift.
        b.replace(101, 100, std::string(c.count) + std::string(100 - std::string(c.count).size(), ' '));
        WriteBytes(HotKeyFilePath(), b);
        LoadHotKeys();
        EXPECT_EQ(g.autobet.HotKeyCount, c.rows) << c.count;
        EXPECT_EQ(g.autobet.HotKeys.size(), size_t(c.rows) + 1) << c.count;
    }
    // Rows 5 and 6 lie past the file's end: empty.
    EXPECT_EQ(g.autobet.HotKeys[4].key, "D");
    EXPECT_EQ(g.autobet.HotKeys[6].key, "");
}

TEST_F(HotKeyFileTest, ACountBeyondTheTablesRangeIsRefusedWithAnEmptyTable) {
    std::string b(256, ' ');
    b.replace(101, 7, " 900000");
    WriteBytes(HotKeyFilePath(), b);
    EXPECT_THROW(LoadHotKeys(), FileFault);
    // The refusal comes with an empty table, so a caller that catches the fault does not meet a
    // count without its rows.
    EXPECT_EQ(g.autobet.HotKeyCount, 0);
    EXPECT_EQ(g.autobet.HotKeys.size(), 1u);
}

// A count that no whole number holds raises the overflow error, with the
// rows of the table before it gone, instead of loading some other count.
TEST_F(HotKeyFileTest, ACountNoWholeNumberHoldsRaisesTheOverflowError) {
    // The first two lie outside a signed 64-bit number, which ends near 9.22e18 on either side,
    // and 1e400 is beyond even a double.
    for (const char* count : {" 4.4e19", " -9.3e18", " 1e400"}) {
        // Two rows are in the table beforehand, so the size of 1 below proves that they were
        // dropped before the error was raised.
        g.autobet.HotKeys.assign(3, HotKeyRow{"A", "a.txt", "old", ""});
        g.autobet.HotKeyCount = 2;
        std::string b(256, ' ');
        b.replace(101, std::string(count).size(), count);
        WriteBytes(HotKeyFilePath(), b);
        try {
            LoadHotKeys();
            ADD_FAILURE() << count << " was taken";
        } catch (const NumberOverflow& e) {
            EXPECT_STREQ(e.what(), "Overflow");
        }
        EXPECT_EQ(g.autobet.HotKeyCount, 0) << count;
        EXPECT_EQ(g.autobet.HotKeys.size(), 1u) << count;
    }
}

TEST_F(HotKeyFileTest, ClosingTheProgramWritesTheTableOrSaysWhyNot) {
    SetRows({{"B", "/bets/press.bet", "", ""}});
    EXPECT_TRUE(RunShutdownSequence());
    // Byte 256 is the start of the second record, which is the key of row 1.
    EXPECT_EQ(Bytes(HotKeyFilePath())[256], 'B');
    EXPECT_TRUE(fp.messages.shown.empty());

    std::filesystem::remove(HotKeyFilePath());
    std::filesystem::create_directory(HotKeyFilePath());  // cannot be written as a file
    // The shutdown goes on and returns true although the table could not be written; the user only
    // gets the message.
    EXPECT_TRUE(RunShutdownSequence());
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].title, "Hot-Keys");
    EXPECT_TRUE(std::filesystem::is_directory(HotKeyFilePath()));
}

}  // namespace
