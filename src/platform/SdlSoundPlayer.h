#pragma once

#include "SoundPlayer.h"

#include <QString>

#include <chrono>
#include <memory>

namespace platform {

// Plays from a thread of its own, so that neither decoding nor a slow or
// missing sound server ever holds up the caller. Each file is decoded once.
// SDL comes in a module that the thread loads when it first needs it, so the
// program starts without SDL's libraries. The audio device is open only while
// sounds play and for a linger after the last one ends: an idle device costs
// CPU here and in the sound server. Every opening looks for a sound server
// afresh, so sounds come back by themselves when a server returns.
class SdlSoundPlayer final : public SoundPlayer {
public:
    static constexpr std::chrono::milliseconds DefaultLinger{3000};

    // `module` is the sound module's file; by default the one beside the program.
    explicit SdlSoundPlayer(std::chrono::milliseconds linger = DefaultLinger, QString module = {});
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    void play(const QString& path) override;
    void preload(const QString& path) override;
    bool close(std::chrono::milliseconds limit) override;

    // The sound module's file name, in the program's own directory.
    static QString moduleFileName();

private:
    class Engine;
    std::shared_ptr<Engine> m_engine;
};

}  // namespace platform
