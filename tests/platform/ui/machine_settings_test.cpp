#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "config/ConfigValidation.h"
#include "config/ui/frmConfigure.h"
#include "platform/MachineSettings.h"
#include "platform/Text.h"
#include "program/Defaults.h"
#include "state/Globals.h"
#include "support/FakePorts.h"
#include "support/LinkSwapper.h"

namespace {

constexpr uint32_t kFull = 0xFFFFFFFFu;
constexpr uint32_t Word(uint32_t level) { return level * 257u | (level * 257u) << 16; }

// The volume the user sets is kept for this machine in AppFolder's
// Machine.ini, not in the game file, and comes back at the next start.
struct MachineSettingsTest : testing::Test {
    FakePorts fp;
    QTemporaryDir dir;
    void SetUp() override {
        SetDefaultSettings();
        g.core.AppFolder = FromQt(dir.path()) + "/";
        g.config.ConfigTab = kTabSound;
    }
    QString Ini() const { return dir.filePath("Machine.ini"); }
    // Moves the Sound tab's slider as the user does, then closes the window.
    static void SetSlider(int level) {
        frmConfigure f(nullptr);
        f.show();
        f.vsbVolume->setValue(level);
    }
    static int SliderShown() {
        frmConfigure f(nullptr);
        f.show();
        return f.vsbVolume->value();
    }
};

TEST_F(MachineSettingsTest, TheLevelSetLastComesBackAtTheNextStart) {
    RestoreKeptVolume();
    EXPECT_EQ(Sound().Volume(), kFull) << "full on a machine that kept none";
    EXPECT_EQ(SliderShown(), 255);
    EXPECT_FALSE(QFile::exists(Ini())) << "opening the window writes nothing";

    SetSlider(100);
    ASSERT_TRUE(QFile::exists(Ini()));
    EXPECT_EQ(Sound().Volume(), Word(100));
    g.files.GameModified = kOff;

    // The next start: a fresh run at full, then the level kept.
    Sound().SetVolume(kFull);
    SetDefaultSettings();
    g.core.AppFolder = FromQt(dir.path()) + "/";
    RestoreKeptVolume();
    EXPECT_EQ(Sound().Volume(), Word(100));
    EXPECT_EQ(SliderShown(), 100);
    SetSlider(0);
    Sound().SetVolume(kFull);
    RestoreKeptVolume();
    EXPECT_EQ(Sound().Volume(), 0u) << "silence is a level too";
}

TEST_F(MachineSettingsTest, ADamagedOrMissingFileGivesFullVolume) {
    const QByteArray damaged[] = {
        QByteArray("\x00\xff\xfe[Sound\nVolume", 17),
        "[Sound]\nVolume=loud\n",
        "[Sound]\nVolume=-5\n",
        "[Sound]\nVolume=99999999999\n",
        "[Sound]\n",
        "",
    };
    for (const QByteArray& bytes : damaged) {
        SCOPED_TRACE(bytes.toStdString());
        QFile f(Ini());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        Sound().SetVolume(0);
        RestoreKeptVolume();
        EXPECT_EQ(Sound().Volume(), kFull);
    }
    // A folder where the file should be: read as none, and keeping a level
    // fails quietly.
    ASSERT_TRUE(QFile::remove(Ini()));
    ASSERT_TRUE(QDir(dir.path()).mkdir("Machine.ini"));
    KeepVolume(Word(7));
    EXPECT_EQ(KeptVolume(), kFull);
    g.core.AppFolder.clear();  // no folder at all
    KeepVolume(Word(7));
    EXPECT_EQ(KeptVolume(), kFull);
}

// Keeping a level on a file that holds other lines, or is damaged, keeps
// those lines and reads back the level kept.
TEST_F(MachineSettingsTest, KeepingALevelKeepsTheFilesOtherLines) {
    const struct { const char* name; std::string before, after; } cases[] = {
        {"none", "", "[Sound]\nVolume=7\n"},
        {"the level replaced", "[Sound]\r\nVolume=5\r\nMute=0\r\n", "[Sound]\r\nVolume=7\nMute=0\r\n"},
        {"added to its section", "[Sound]\nMute=0\n[Other]\nVolume=9\n", "[Sound]\nMute=0\nVolume=7\n[Other]\nVolume=9\n"},
        {"a section added", "[Other]\nVolume=9", "[Other]\nVolume=9\n\n[Sound]\nVolume=7\n"},
        {"damaged", std::string("\x00\xff\xfe[Sound\nVolume", 16),
         std::string("\x00\xff\xfe[Sound\nVolume", 16) + "\n\n[Sound]\nVolume=7\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(Ini());
        if (!c.before.empty()) {
            QFile f(Ini());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.before.data(), qint64(c.before.size()));
        }
        KeepVolume(7);
        QFile f(Ini());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll().toStdString(), c.after);
        EXPECT_EQ(KeptVolume(), 7u);
    }
}

// A second thread swaps a link to a user's file in and out of the name
// while the level is kept again and again (each keep synced to the disk):
// the link is replaced, never written through, and the file outside keeps
// its bytes and its time.
TEST_F(MachineSettingsTest, ALinkAtTheNameIsNeverWrittenThrough) {
    constexpr uint32_t kKeeps = 300;
    namespace fs = std::filesystem;
    const std::string ini = FromQt(Ini()), outside = FromQt(dir.filePath("their.ini"));
    std::ofstream(outside) << "[Sound]\nVolume=1\n";
    const auto time = fs::last_write_time(outside);
    {
        LinkSwapper swapper(ini, outside);
        for (uint32_t i = 0; i < kKeeps; ++i) KeepVolume(Word(i % 256));
    }
    std::ifstream in(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "[Sound]\nVolume=1\n");
    EXPECT_EQ(fs::last_write_time(outside), time);
    // A link left at the name is read as no level, and replaced by the next keep.
    fs::remove(ini);
    fs::create_symlink(outside, ini);
    EXPECT_EQ(KeptVolume(), kFull);
    KeepVolume(Word(9));
    EXPECT_FALSE(fs::is_symlink(ini));
    EXPECT_EQ(KeptVolume(), Word(9));
}

}  // namespace
