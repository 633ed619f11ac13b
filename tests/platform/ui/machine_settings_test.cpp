#include <gtest/gtest.h>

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

}  // namespace
