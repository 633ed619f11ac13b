/*
 * Plays wave files through one QSoundEffect, made when first needed and reused for later sounds.
 * Play and PlayLooping both go through Start, which stops the old sound, checks the file and the
 * output device, then applies the current level. A synchronous Play goes on to wait in a local
 * event loop until the effect ends, fails or runs out of time.
 */
#include "platform/QtSound.h"

#include <QAudio>
#include <QAudioDevice>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <QtEndian>

#include "platform/Text.h"

namespace {

// How much longer than the file says a synchronous play may take before
// it is given up (a device that never reports the end).
constexpr int kSyncGraceMs = 2000;

}  // namespace

long long WaveDurationMs(const std::string& path) {
    QFile f(ToQt(path));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray head = f.read(64);
    // At least 44 bytes must be there, which also keeps the four-byte read at offset 28 inside the
    // buffer.
    if (head.size() < 44 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") return -1;
    // The fmt chunk follows the RIFF header in every wave file we play;
    // its byte rate sits 28 bytes into the file.
    const quint32 byteRate = qFromLittleEndian<quint32>(head.constData() + 28);
    if (byteRate == 0) return -1;
    // Everything past the first 44 bytes counts as sound: 88244 bytes at 88200 bytes a second give
    // 1000 ms.
    const long long data = f.size() - 44;
    return data <= 0 ? 0 : data * 1000 / byteRate;
}

QtSoundPort::QtSoundPort() = default;
QtSoundPort::~QtSoundPort() = default;

void QtSoundPort::Stop() {
    if (effect_) effect_->stop();
}

float QtSoundPort::Level() const {
    // Each 16-bit half is one channel: 0x8000FFFF gives (65535 + 32768) / 2 / 65535, about 0.75,
    // before conversion to the linear scale.
    const double mean = (double(volume_ & 0xFFFFu) + double(volume_ >> 16)) / 2 / 65535.0;
    return QAudio::convertVolume(float(mean), QAudio::LogarithmicVolumeScale, QAudio::LinearVolumeScale);
}

void QtSoundPort::SetVolume(uint32_t word) {
    SoundPort::SetVolume(word);
    if (effect_) effect_->setVolume(Level());
}

bool QtSoundPort::Start(const std::string& path, int loops) {
    Stop();
    if (path.empty() || !QFileInfo(ToQt(path)).isFile()) return false;
    if (QMediaDevices::audioOutputs().isEmpty()) return false;
    if (WaveDurationMs(path) < 0) return false;
    if (!effect_) effect_ = std::make_unique<QSoundEffect>();
    effect_->setSource(QUrl::fromLocalFile(ToQt(path)));
    effect_->setLoopCount(loops == 0 ? int(QSoundEffect::Infinite) : loops);
    effect_->setVolume(Level());
    effect_->play();
    return true;
}

void QtSoundPort::PlayLooping(const std::string& path) { Start(path, 0); }

void QtSoundPort::Play(const std::string& path, bool synchronous) {
    if (!Start(path, 1)) return;
    const long long length = WaveDurationMs(path);
    if (!synchronous) return;

    QEventLoop wait;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &wait, &QEventLoop::quit);
    QObject::connect(effect_.get(), &QSoundEffect::playingChanged, &wait, [&] {
        // An effect still loading is not playing yet, and that must not end the wait.
        if (!effect_->isPlaying() && effect_->status() != QSoundEffect::Loading) wait.quit();
    });
    QObject::connect(effect_.get(), &QSoundEffect::statusChanged, &wait, [&] {
        if (effect_->status() == QSoundEffect::Error) wait.quit();
    });
    // The ten-minute cap also keeps the value within int.
    limit.start(int(std::min<long long>(length + kSyncGraceMs, 600000)));
    // An effect that has already failed may send no further signal, so the wait is skipped.
    if (effect_->status() != QSoundEffect::Error) wait.exec(QEventLoop::ExcludeUserInputEvents);
    effect_->stop();
}
