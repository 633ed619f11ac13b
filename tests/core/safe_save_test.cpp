/*
 * Checks that a save either replaces a file completely or leaves the old one as it was.
 * SaveFileSafely hands a callback the stream to write to, and a false return or a system error
 * ends the save and fills in a SaveFailure. Each test works in a temporary application folder of
 * its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/SafeSave.h"
#include "support/FileSizeLimit.h"
#include "support/TempAppFolder.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string Bytes(const std::string& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

bool WriteText(const std::string& path, const std::string& text, SaveFailure* failure = nullptr) {
    return SaveFileSafely(path, [&](std::FILE* out) { return PutBytes(out, text.data(), text.size()); }, failure);
}

TEST(SafeSave, ReplacesTheFileAndRemovesATemporaryFileLeftByACrash) {
    TempAppFolder folder("safesave");
    const std::string path = g.core.AppFolder + "game.crp";
    std::ofstream(path, std::ios::binary) << "old";
    // Longer than the new content, so a save that wrote over it without truncating would leave x's
    // at the end.
    std::ofstream(SaveTempPath(path), std::ios::binary) << std::string(5000, 'x');   // a crash's left-over
    ASSERT_TRUE(WriteText(path, "new content"));
    EXPECT_EQ(Bytes(path), "new content");
    EXPECT_FALSE(fs::exists(SaveTempPath(path)));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.dir), fs::directory_iterator()), 1);
}

TEST(SafeSave, AFailedSaveLeavesTheOldFileAndNoTemporaryFile) {
    TempAppFolder folder("safesave");
    const std::string path = g.core.AppFolder + "game.crp";
    std::ofstream(path, std::ios::binary) << "old";
    SaveFailure failure;
    // A callback can fail without any system error behind it, and a reason must still be given.
    EXPECT_FALSE(SaveFileSafely(path, [](std::FILE*) { return false; }, &failure));
    EXPECT_FALSE(failure.what.empty());
    {
        FileSizeLimit full(64);   // a disk with room for 64 bytes a file
        EXPECT_FALSE(WriteText(path, std::string(100000, 'y'), &failure));
        EXPECT_EQ(failure.number, EFBIG);
    }
    SaveFailure copyFailure;
    EXPECT_FALSE(CopyFileSafely(g.core.AppFolder + "missing", path, &copyFailure));
    EXPECT_EQ(copyFailure.number, ENOENT);
    fs::create_directories(g.core.AppFolder + "folder");
    EXPECT_FALSE(WriteText(g.core.AppFolder + "folder", "x"));   // a folder is never replaced
    EXPECT_EQ(Bytes(path), "old");
    EXPECT_FALSE(fs::exists(SaveTempPath(path)));
}

TEST(SafeSave, CopyingOntoItselfKeepsTheFile) {
    TempAppFolder folder("safesave");
    const std::string path = g.core.AppFolder + "log.slg";
    const std::string content(200000, 'z');
    std::ofstream(path, std::ios::binary) << content;
    // Opening the target for writing before the source was read would empty the only copy.
    ASSERT_TRUE(CopyFileSafely(path, path));
    EXPECT_EQ(Bytes(path), content);
    ASSERT_TRUE(CopyFileSafely(path, g.core.AppFolder + "copy.slg"));
    EXPECT_EQ(Bytes(g.core.AppFolder + "copy.slg"), content);
}

}  // namespace
