#pragma once

#include "SoundPlayer.h"

#include <chrono>
#include <memory>

namespace platform {

// Plays through SDL2_mixer from a thread of its own, so that neither decoding
// nor a slow or missing sound server ever holds up the caller. Each file is
// decoded once. The audio device is open only while sounds play and for a
// linger after the last one ends: an idle device costs CPU here and in the
// sound server. Every opening looks for a sound server afresh, so sounds come
// back by themselves when a server returns.
class SdlSoundPlayer final : public SoundPlayer {
public:
    static constexpr std::chrono::milliseconds DefaultLinger{3000};

    explicit SdlSoundPlayer(std::chrono::milliseconds linger = DefaultLinger);
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    void Play(const QString& path) override;
    void Preload(const QString& path) override;

private:
    class Engine;
    std::unique_ptr<Engine> engine_;
};

}  // namespace platform
