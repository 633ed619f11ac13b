// A temporary program folder with one open dice roll file.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "core/RollCode.h"
#include "rollfiles/DiceRollFile.h"
#include "support/FakePorts.h"

// Gives each test a fresh folder, default settings and fake ports. A derived fixture that
// overrides TearDown must still call this one, or the roll file stays open and the folder stays
// behind.
class RollFileFixture : public ::testing::Test {
protected:
    FakePorts fp;
    std::filesystem::path dir;

    void SetUp() override {
        SetDefaultSettings();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() / (std::string("rollwise_rf_") + info->test_suite_name() + "_" + info->name() + "_" +
                                                      std::to_string(::getpid()));
        // The process id can come round again, so leftovers of an earlier run under the same name
        // are cleared first.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        g.core.AppFolder = dir.string() + "/";
    }
    void TearDown() override {
        // The file is closed before its folder goes.
        CloseDiceRollFile();
        std::filesystem::remove_all(dir);
    }
    std::string Path(const char* name) const { return (dir / name).string(); }
    static void Write(const std::string& path, const std::vector<uint8_t>& bytes) {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    static std::vector<uint8_t> Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // n rolls cycling through the 36 combinations.
    static std::vector<uint8_t> Rolls(size_t n) {
        std::vector<uint8_t> v(n);
        // i = 0 gives 1.1, i = 5 gives 6.1, i = 6 gives 1.2, and i = 36 starts again at 1.1.
        for (size_t i = 0; i < n; ++i) v[i] = RollCode(int(i % 6) + 1, int(i / 6 % 6) + 1);
        return v;
    }
    // Opens `bytes` as the dice roll file with the mark and the other end of the selection.
    void Open(const std::vector<uint8_t>& bytes, int64_t next = 1, int64_t other = 0, const char* name = "in.rol") {
        Write(Path(name), bytes);
        // A failed assertion here leaves only this helper, so the marks below stay unset and the
        // test runs on.
        ASSERT_TRUE(OpenDiceRollFile(Path(name), 0));
        g.rollfiles.NextRollNumber = next;
        // 0 means "same as next", which selects one roll; a test that needs a real 0 must set the
        // field afterwards.
        g.rollfiles.RollSelectionEnd = other ? other : next;
    }
    std::vector<uint8_t> Contents() const { return Read(g.rollfiles.DiceRollFilePath); }
};
