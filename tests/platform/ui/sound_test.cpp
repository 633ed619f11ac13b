#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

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
