#pragma once

#include "platform/SoundPlayer.h"

#include <QString>

#include <chrono>
#include <memory>

namespace platform {

// Plays from a thread of its own, so that neither decoding nor a slow or
// missing sound server ever holds up the caller. Each file is decoded once.
// The sound server's client, and the reader of files other than WAVE, come in a
// module that the thread loads when it first needs it, so the program starts
// without their libraries. Sounds go to the server only while they play (one
// paused stream waits there, ready for the next click); a server that went
// away is looked for afresh at the next sound, so sounds come back by
// themselves.
class ThreadedSoundPlayer final : public SoundPlayer {
public:
    // `module` is the sound module's file; by default the program's own.
    explicit ThreadedSoundPlayer(QString module = {});
    ~ThreadedSoundPlayer() override;
    ThreadedSoundPlayer(const ThreadedSoundPlayer&) = delete;
    ThreadedSoundPlayer& operator=(const ThreadedSoundPlayer&) = delete;

    void play(const QString& path, const QString& title) override;
    void preload(const QString& path) override;
    bool close(std::chrono::milliseconds limit) override;

    // The sound module's file name, in the program's modules.
    static QString moduleFileName();

private:
    class Engine;
    std::shared_ptr<Engine> m_engine;
};

}  // namespace platform
