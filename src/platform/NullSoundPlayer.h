#pragma once

#include "SoundPlayer.h"

namespace platform {

// Plays nothing: stands in until the audio backend is wired.
class NullSoundPlayer final : public SoundPlayer {
public:
    void Play(const QString&) override {}
};

}  // namespace platform
