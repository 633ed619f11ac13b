#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include "state/Globals.h"
#include "program/Defaults.h"
#include "program/Tables.h"
#include "platform/QtSound.h"
#include "platform/Text.h"

namespace {

// A short mono 8 kHz 8-bit wave file of `ms` milliseconds.
std::string WriteWave(const QTemporaryDir& dir, int ms) {
    const quint32 rate = 8000, data = rate * quint32(ms) / 1000;
    QByteArray b;
    auto u32 = [&](quint32 v) { char c[4]; qToLittleEndian(v, c); b.append(c, 4); };
    auto u16 = [&](quint16 v) { char c[2]; qToLittleEndian(v, c); b.append(c, 2); };
    b.append("RIFF"); u32(36 + data); b.append("WAVE");
    b.append("fmt "); u32(16); u16(1); u16(1); u32(rate); u32(rate); u16(1); u16(8);
    b.append("data"); u32(data); b.append(QByteArray(int(data), char(128)));
    const QString path = dir.filePath("call01.stk");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(b);
    return FromQt(path);
}

TEST(SoundTest, MissingFilesAndOddFilesAreSilent) {
    QTemporaryDir dir;
    QtSoundPort sound;
    sound.Play("", true);
    sound.Play(FromQt(dir.filePath("none18.stk")), true);
    QFile junk(dir.filePath("junk.stk"));
    junk.open(QIODevice::WriteOnly);
    junk.write("not a wave file");
    junk.close();
    sound.Play(FromQt(junk.fileName()), true);
    sound.Play(FromQt(junk.fileName()), false);
    sound.Stop();
    EXPECT_EQ(WaveDurationMs(FromQt(junk.fileName())), -1);
}

TEST(SoundTest, WaveFilesPlayAndEnd) {
    QTemporaryDir dir;
    const std::string wave = WriteWave(dir, 50);
    EXPECT_EQ(WaveDurationMs(wave), 50);
    QtSoundPort sound;
    sound.Play(wave, true);   // returns when the sound has ended (at once without a device)
    sound.Play(wave, false);
    sound.Play(wave, false);  // cuts off the one before
    sound.PlayLooping(wave);  // until the next sound or Stop
    sound.Play(wave, true);
    sound.PlayLooping(wave);
    sound.Stop();
}

TEST(SoundTest, TheVolumeIsKeptForTheRunWithOrWithoutADevice) {
    QTemporaryDir dir;
    const std::string wave = WriteWave(dir, 20);
    QtSoundPort sound;
    EXPECT_EQ(sound.Volume(), 0xFFFFFFFFu) << "full at start";
    sound.SetVolume(0x40004000u);
    EXPECT_EQ(sound.Volume(), 0x40004000u);
    sound.Play(wave, false);
    sound.SetVolume(0);  // while a sound plays
    EXPECT_EQ(sound.Volume(), 0u);
    sound.Stop();
}

}  // namespace

namespace {

// The sound sets the program ships lie beside it after the build: the
// stickman's eighteen calls, "soft.dce" and the other dice sounds, the
// checks and "Chips.win", each a wave file that plays, the whole set small;
// a new game picks them as its defaults.
TEST(SoundTest, TheShippedSoundSetsLieBesideTheProgramAndAreTheDefaults) {
    const std::string folder = std::string(ROLLWISE_PROGRAM_FOLDER) + "/";
    long long bytes = 0;
    std::vector<std::string> files;
    for (const char* ext : {".stk", ".dce", ".chp", ".win"})
        for (const std::string& name : ListFolder(folder, ext)) files.push_back(name);
    for (const std::string& name : files) {
        EXPECT_GT(WaveDurationMs(folder + name), 0) << name;
        bytes += QFileInfo(ToQt(folder + name)).size();
    }
    EXPECT_LT(bytes, 2LL << 20);
    for (int n = 1; n <= 18; ++n) {
        const QString call = QString("Stickman%1.stk").arg(n, 2, 10, QChar('0'));
        EXPECT_TRUE(QFileInfo(ToQt(folder) + call).isFile()) << call.toStdString();
    }
    SetDefaultSettings();
    BuildSoundLists({folder});
    const auto& d = g.dice;
    ASSERT_GE(d.StickPersonVoices.size(), 2u);
    EXPECT_EQ(d.StickPersonVoices[size_t(d.StickPersonVoice)], "Stickman");
    EXPECT_EQ(d.DiceSounds[size_t(d.DiceSound)], "soft.dce");
    ASSERT_GT(d.CheckSound, 0);
    EXPECT_EQ(d.WinSounds[size_t(d.WinSound)], "Chips.win");
}

}  // namespace
