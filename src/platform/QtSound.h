// The engine's sound port over Qt Multimedia: wave files, played
// synchronously or not. Silent, without error, when the file does not
// exist or the machine has no audio output.
#pragma once
#include <memory>

#include "core/Ports.h"

class QSoundEffect;

class QtSoundPort final : public SoundPort {
public:
    QtSoundPort();
    ~QtSoundPort() override;
    // Stops any sound playing, then plays the file. A synchronous play
    // returns when the sound has ended; meanwhile only non-input events
    // are handled, so no click or key reaches the windows.
    void Play(const std::string& path, bool synchronous) override;
    void PlayLooping(const std::string& path) override;
    void Stop() override;
    // Sets the level of the program's sound from the volume word: the two
    // channels' mean, on the ear's scale.
    void SetVolume(uint32_t word) override;

private:
    // Starts the file (`loops` times, 0 for ever); false when there is
    // nothing to play.
    bool Start(const std::string& path, int loops);
    float Level() const;

    std::unique_ptr<QSoundEffect> effect_;
};

// The length of a wave file in milliseconds from its header; -1 when the
// file is not a readable wave file.
long long WaveDurationMs(const std::string& path);
